/*
 * Decides which steps a payroll run takes, which dates it uses and whether its type and payment
 * date are acceptable, then runs the step procedures. The list, date and check functions depend
 * only on their arguments. The runner works through callbacks: one decides whether a later
 * procedure may start, another confirms each finished one. It also polls the platform's stop
 * request around each procedure, so a stop and an ordinary failure leave it as different
 * exceptions.
 */
#include "staffdesk/automated-calculation/CalculoAutomatizadoRegras.h"

#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/StrUtils.h"

namespace staffdesk {

namespace {

bool Ligado(const TnCfgEtapasCalcAuto& cfg, pl::TnPassoCalcAuto passo) {
  return pl::BitLigado(cfg.PassosExecucao, pl::ChavePassoCalcAuto(passo));
}

// DayOfWeek counts from Sunday = 1 to Saturday = 7, so a Saturday goes back one day and a Sunday
// two, both to Friday. Holidays are not considered.
pl::TDateTime RecuarFimDeSemana(pl::TDateTime d) {
  while (pl::DayOfWeek(d) == 1 || pl::DayOfWeek(d) == 7) d = pl::IncDay(d, -1);
  return d;
}

}  // namespace

std::string MontarListaEtapas(const TnCfgEtapasCalcAuto& cfg) {
  // Steps are appended in the order of the tests below, not by number: with only pcaCalculo and
  // pcaGPS on, and no events to generate, the result is ";1;2;9;3;4;11".
  std::string r = ";1;2;9";
  auto add = [&r](int etapa) { r += ";" + std::to_string(etapa); };
  const bool proLabore = pl::GetPerfilCalculoProLabore(cfg.PerfilCalculo);
  if (Ligado(cfg, pl::pcaCalculo)) add(3);
  if (Ligado(cfg, pl::pcaGPS)) {
    add(4);
    add(11);
  }
  if (Ligado(cfg, pl::pcaGuiasFederais)) add(5);
  if (Ligado(cfg, pl::pcaGuiasFederais) && !proLabore && !pl::Trim(cfg.CodigoImpostoPIS).empty() &&
      !pl::Trim(cfg.VariacaoImpostoPIS).empty())
    add(6);
  if (Ligado(cfg, pl::pcaSEFIP)) add(8);
  // The provisions text is searched for the characters '1' and '2', so either of them anywhere in
  // it is enough.
  if (Ligado(cfg, pl::pcaGerContabeis) && !proLabore &&
      (cfg.CalculoProvisoes.find('1') != std::string::npos || cfg.CalculoProvisoes.find('2') != std::string::npos))
    add(16);
  if (Ligado(cfg, pl::pcaGerContabeis) && cfg.UtilizaContabilizacao == 1) add(10);
  if (Ligado(cfg, pl::pcaHolerite)) add(12);
  if (Ligado(cfg, pl::pcaExportSal)) add(15);
  if (!cfg.EventosCalcAutoGerar.empty()) add(14);
  if (Ligado(cfg, pl::pcaSindical)) {
    add(7);
    add(13);
  }
  return r;
}

pl::TDateTime DataVctoGFIP(pl::TDateTime compet) {
  // Counts from the day given, so the competence must be the first of its month: 01/03/2024 gives
  // 07/04/2024, a Sunday, and then Friday 05/04/2024.
  return RecuarFimDeSemana(pl::IncDay(pl::IncMonth(pl::DateOf(compet), 1), 6));
}

pl::TDateTime DataRecolGPS(pl::TDateTime compet) {
  // From 01/03/2024 this reaches 20/04/2024, a Saturday, and returns 19/04/2024.
  return RecuarFimDeSemana(pl::IncDay(pl::IncMonth(pl::DateOf(compet), 1), 19));
}

pl::TDateTime DataLancamento(pl::TDateTime compet, int regra, int dia, bool diaNulo) {
  int ano, mes, d;
  pl::DecodeDate(compet, ano, mes, d);
  const int ultimo = pl::DaysInAMonth(ano, mes);
  if (regra == 2) {
    if (diaNulo) return pl::DateOf(compet);
    // Keeps the day inside the month so that EncodeDate gets a valid date: in April, 31 becomes 30
    // and 0 becomes 1.
    return pl::EncodeDate(ano, mes, dia < 1 ? 1 : (dia > ultimo ? ultimo : dia));
  }
  return pl::EncodeDate(ano, mes, ultimo);
}

std::string ValidarTipoCompetencia(int tipo, int mes) {
  if (tipo != 1 && tipo != 8 && tipo != 20 && tipo != 21) return "Tipo de Cálculo Inválido.";
  if (tipo == 20 && (mes == 1 || mes == 12))
    return "Para o cálculo do 13º salário adiantamento é necessário informar uma competência entre fevereiro e "
           "novembro. Revise!";
  if (tipo == 21 && mes != 12)
    return "Para o cálculo do 13º salário integral é necessário informar a competência dezembro. Revise!";
  return {};
}

std::string ValidarDataPagamento(int tipo, pl::TDateTime compet, pl::TDateTime dataPgto) {
  if (tipo != 8 && tipo != 20 && tipo != 21) return {};
  if (dataPgto == 0) return "Parâmetro 'Data de Pagamento' requerido.";
  // Compares whole months, so any day of the competence's own month is accepted, even one before
  // the competence's day.
  if (tipo == 8 && pl::StartOfTheMonth(dataPgto) < pl::StartOfTheMonth(compet))
    return "A competência da data de pagamento deve ser igual ou maior que a competência do período.";
  return {};
}

std::vector<std::string> ExecutarProcedimentos(const std::vector<TProcedure>& lista,
                                               const std::function<bool()>& podeSeguir,
                                               const std::function<void()>& confirmar,
                                               std::vector<const TProcedure*>* confirmados) {
  std::vector<std::string> executados;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const TProcedure& p = lista[i];
    // Skips this procedure without leaving the loop, so the gate is asked again for each one that
    // follows.
    if (i > 0 && !podeSeguir()) continue;
    // No step starts after a stop.
    pl::VerificarInterrupcao();
    try {
      p.AProcedure();
    } catch (const pl::EAbort& e) {
      // An abort raised while no stop was requested is reported as a failure of the step, like any
      // other exception.
      if (pl::InterrupcaoSolicitada()) throw;
      throw pl::Exception("Ocorreu um erro na Etapa: " + p.ANomeProcedure + ". Erro: " + e.what() +
                          ". Stack");
    } catch (const std::exception& e) {
      // What a step raises on its way out of a stop (a transaction the stop
      // undid) is the stop, in its own words.
      if (pl::InterrupcaoSolicitada()) throw pl::EAbort("Operação interrompida.");
      throw pl::Exception("Ocorreu um erro na Etapa: " + p.ANomeProcedure + ". Erro: " + e.what() + ". Stack");
    }
    // A step that heard the stop and went on to its end (told it as its own
    // error) is not confirmed: what it left open is undone.
    pl::VerificarInterrupcao();
    executados.push_back(p.ANomeProcedure);
    // Runs outside the try, so a failure to confirm leaves without the step's name in its message
    // and the procedure does not enter `confirmados`.
    confirmar();
    // Stores a pointer into `lista`, so the caller must keep that vector alive and unchanged while
    // it uses the result.
    if (confirmados) confirmados->push_back(&p);
  }
  return executados;
}

}  // namespace staffdesk
