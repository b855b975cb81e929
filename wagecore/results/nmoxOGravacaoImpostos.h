#pragma once
// Tax rows of a recorded employee (IMPOSTOCALCULO, IRRFFOLHA): the names of
// the positions of their parameter lists and the rules that decide what a
// row holds. The recordings themselves are members of TmoxOCalculo.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "wagebase/payroll-records/TiposFolha.h"

namespace pl {
class TParams;
class TnClientDataSet;
}  // namespace pl

class TCalculoContainer;
class TDadosImpostoCalculo;

// Item names of the IMPOSTOCALCULO list, by position (64) and of the IRRFFOLHA
// list (30); the lists are made with them on first use.
const std::vector<std::string>& ItensImpostoCalculo();
const std::vector<std::string>& ItensIRRFFolha();
// The list of that name with those items, made on first use.
pl::TParams& ListaComItens(pl::TParams& lista, const std::vector<std::string>& itens);

// Sum of the record's money fields except SEST, SENAT and the Verde-Amarelo
// base, rounded to 2 decimals, is 0.
bool ImpostoCalculoSemValores(const TDadosImpostoCalculo& imposto);
// A monthly calculation of an employee whose sick leave ends in the period,
// or whose working-time reduction starts or ends in it, records the tax row
// even with no amounts.
bool GravaImpostoCalculoSemValores(TCalculoContainer& c);
// Whether the FGTS amounts go into the row: off for an integrated
// termination unless its termination row allows them.
bool GravaFGTSImpostoCalculo(TCalculoContainer& c, TnIntegrando integrando);
// The code and variation of the revenue code of an IRRF paid on that date,
// from the current row of the IRRF table cursor (the row of the IRRF kind).
// `tipoContr` is the contract type ("06" domestic, "11" self-employed,
// "09"/"99" the cooperative columns).
std::pair<int, int> CodigoImpostoIRRF(const pl::TnClientDataSet& tabela, const std::string& tipoContr,
                                      pl::TDateTime dataPgto);
