#pragma once
// Payroll debits, vouchers and union-contribution slips of a recorded
// employee: column lists and the rules the recordings follow. The
// recordings themselves are members of TmoxOCalculo.
#include <vector>

#include "platform/core/Variant.h"

class TCalculoContainer;

// The 26 columns of the DEBITOFOLHA block, in the order of its rows.
extern const char* const kColunasDebitoFolha;
// Control posting date of a debit: its payment date for terminations (60,
// 61), the period end for types 1, 5, 6, 7 and 9, else the period start.
pl::TDateTime PegarDataLctoCtr(const TCalculoContainer& c, pl::TDateTime dataPgto);
// Whether the company keeps payroll debits (GERARDEBITOFOLHACTR).
bool EmpresaGeraDebitoFolha(TCalculoContainer& c);
// Instalments of a voucher of `valor` in `parcelas`: each rounded to 2
// decimals, the last one taking what makes them add up to the value.
std::vector<double> ParcelasVale(double valor, int parcelas);
// Competence of instalment i: i months after the first for voucher type 99,
// else i days after it.
pl::TDateTime CompetParcelaVale(int codigoTipoVale, pl::TDateTime competInicial, int i);
