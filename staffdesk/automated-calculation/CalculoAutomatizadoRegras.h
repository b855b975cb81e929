#pragma once
// Rules of the automated payroll run that need no database: the step list of
// a configuration, the dates of the run, the checks of type and competence,
// and the runner of the step procedures with its gate.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ModeFlags.h"
#include "platform/core/Variant.h"

namespace staffdesk {

// The automatic SQL conversion of the data layer off for a scope.
class TSemConversaoSQL {
 public:
  TSemConversaoSQL() : anterior_(pl::PodeOnSQLConverte()) { pl::SetPodeOnSQLConverte(false); }
  ~TSemConversaoSQL() { pl::SetPodeOnSQLConverte(anterior_); }
  TSemConversaoSQL(const TSemConversaoSQL&) = delete;
  TSemConversaoSQL& operator=(const TSemConversaoSQL&) = delete;

 private:
  bool anterior_;
};

// What the step list reads of a configuration row.
struct TnCfgEtapasCalcAuto {
  std::string PassosExecucao{};
  int PerfilCalculo = 0;
  std::string CodigoImpostoPIS{}, VariacaoImpostoPIS{};
  std::string CalculoProvisoes{};
  int UtilizaContabilizacao = 0;
  std::string EventosCalcAutoGerar{};
};

// ";1;2;9" followed by the steps of the sections switched on.
std::string MontarListaEtapas(const TnCfgEtapasCalcAuto& cfg);

// The 7th of the month after the competence, moved back over a weekend.
pl::TDateTime DataVctoGFIP(pl::TDateTime compet);
// The 20th of the month after the competence, moved back over a weekend.
pl::TDateTime DataRecolGPS(pl::TDateTime compet);
// Rule 2: day `dia` of the competence's month (the month's last day when the
// month is shorter; the competence when `diaNulo`); any other rule: the
// month's last day.
pl::TDateTime DataLancamento(pl::TDateTime compet, int regra, int dia, bool diaNulo);

// The message refusing a calculation type and competence month, "" when
// they fit (types 1, 8, 20, 21; 20 between February and November; 21 in
// December).
std::string ValidarTipoCompetencia(int tipo, int mes);
// The message refusing a payment date (types 8, 20, 21 outside the job
// executor), "" when it fits; `dataPgto` 0 is an empty item.
std::string ValidarDataPagamento(int tipo, pl::TDateTime compet, pl::TDateTime dataPgto);

// One step procedure of a run; `Etapa` the step it records (0: a procedure
// of the run's own bookkeeping).
struct TProcedure {
  std::string ANomeProcedure;
  std::function<void()> AProcedure;
  int Etapa = 0;
};

// Runs the procedures in order: the first always, every later one only while
// `podeSeguir` answers true; `confirmar` after each one that ran. A failure
// ends the list with "Ocorreu um erro na Etapa: <name>. Erro: <message>.
// Stack" (no stack trace is kept). A stop asked for (Ctrl+C, SIGTERM) ends
// it with EAbort, whatever the procedure raised on its way out, and a
// procedure that went on to its end meanwhile is not confirmed. Returns the
// names that ran; `confirmados`, when given, takes each procedure once its
// confirmation went through (those a stop leaves stored).
std::vector<std::string> ExecutarProcedimentos(const std::vector<TProcedure>& lista,
                                               const std::function<bool()>& podeSeguir,
                                               const std::function<void()>& confirmar,
                                               std::vector<const TProcedure*>* confirmados = nullptr);

}  // namespace staffdesk
