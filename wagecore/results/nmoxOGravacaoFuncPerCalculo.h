#pragma once
// The employee's period row: the payslip flag and the net value of each
// instalment of a split payment.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

#include "platform/core/Enums.h"
#include "wagebase/payroll-records/TiposFolha.h"

namespace pl {
class TnDMConexao;
}

class TCalculoContainer;

// Value of the instalment paid on that date (the key is the whole date);
// 0 when the date has none.
double PegarValorParcela(const std::map<int, double>& valorParcelamento, pl::TDateTime dataPgto);

// Value of the event of structure "04.06.01.03" (other 13th-salary events), else 0.
double PegarValorOutrosEventos13(TCalculoContainer& c);

// Net pay shown by the totals: event 5021, or 5022 when 5021 is 0 or missing.
bool TemValorProventoOuVantagem(TCalculoContainer& c);

// "1" when a payslip is issued for the employee, else "0". The agreement
// question is asked only for a complementary payroll (type 7).
std::string EmiteEnvelope(TCalculoContainer& c, TnIntegrando integrando, bool temIntegracaoRescisaoNoDissidio);

// Writes one FuncPerCalculoPgto row per instalment date of the period with a
// positive value. A negative instalment raises before any row is written.
void GravarFuncPerCalculoPgto(TCalculoContainer& c, const std::map<int, double>& valorParcelamento,
                              pl::TnDMConexao* con = nullptr);

// True when the period row is not written in this pass: a company with
// processes, in the pass with them, of a monthly, agreement, complementary or
// 13th-salary calculation (types 1, 5, 6, 7, 21) in a plain run, a
// termination or an intermittent integration; the pass without processes
// already wrote it.
bool PularFuncPerCalculo(const TCalculoContainer& c, TnIntegrando integrando);

// Columns of the period row and their values, in the order written.
struct TColunaFuncPerCalculo {
  std::string nome;
  pl::Variant valor;
};
std::vector<TColunaFuncPerCalculo> MontarFuncPerCalculo(TCalculoContainer& c, TnIntegrando integrando,
                                                        bool temIntegracaoRescisaoNoDissidio, int codigoUsuario,
                                                        pl::TDateTime dataHora);

// Writes the employee's FUNCPERCALCULO row of the period in the caller's
// transaction (nothing in the pass that PularFuncPerCalculo skips). A
// failure raises with the columns and values appended.
void GravarFuncPerCalculo(TCalculoContainer& c, TnIntegrando integrando, bool temIntegracaoRescisaoNoDissidio,
                          int codigoUsuario, pl::TDateTime dataHora, pl::TnDMConexao* con = nullptr);
