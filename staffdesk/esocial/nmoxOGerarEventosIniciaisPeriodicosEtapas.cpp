// The event steps of the periodic events generator: what each step checks,
// which writer it calls with which values and which notices it adds.
#include <set>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/esocial/nmoxOGerarEventosIniciaisPeriodicos.h"

namespace staffdesk {

namespace {

using Geral = pl::TnMoxeSocialControleEventosGeral;

}  // namespace

// The arguments are always the company and then the competence as mm/yyyy, so a text passed here
// needs %d first and %s second. For company 7 in March 2024, "Empresa %d competência %s." becomes
// "Empresa 7 competência 03/2024.".
std::string TnmoxOGerarEventosIniciaisPeriodicos::Msg(const char* formato) const {
  return pl::Format(formato, {FCodigoEmpresa, pl::FormatDateTime("mm/yyyy", FCompetAtual)});
}

// 1 passes in every month; any other value, such as the annual 2, passes in December only.
bool TnmoxOGerarEventosIniciaisPeriodicos::PermiteApuracao(int a) const {
  return a == 1 || pl::MonthOf(FCompetAtual) == 12;
}

// 2 answers true without a lookup, as TemPeriodoDecimoTerceiro does for 1. A step can therefore
// run both tests in a row for either apuração, and only the one that concerns it can fail.
bool TnmoxOGerarEventosIniciaisPeriodicos::TemPeriodoMensal(int a) const {
  return a == 2 || Geral::TemPeriodoCalculo(FCodigoEmpresa, 1, pl::StartOfTheMonth(FCompetAtual));
}

// Either calculation type is enough, and both are looked up by the first day of the month,
// whatever day FCompetAtual holds.
bool TnmoxOGerarEventosIniciaisPeriodicos::TemPeriodoDecimoTerceiro(int a) const {
  // The 13th salary is held by its full calculation (11) or its second
  // instalment (21), which pays the whole of it.
  return a == 1 || Geral::TemPeriodoCalculo(FCodigoEmpresa, 11, pl::StartOfTheMonth(FCompetAtual)) ||
         Geral::TemPeriodoCalculo(FCodigoEmpresa, 21, pl::StartOfTheMonth(FCompetAtual));
}

// False in one case only: the setting is 1 and no FILPROCAMBIENTEDISTINTO row starts on the very
// date of FCompetAtual.
bool TnmoxOGerarEventosIniciaisPeriodicos::ValidarEventoEspecificoS1299() const {
  // The date condition stands in the join, not in the WHERE, so the company's row comes back with
  // a null DATADISTINTA when no date matches. In the WHERE, a missing date would give an empty
  // result, which the next test accepts. The parameters follow their order in the text: date, then
  // company.
  auto ds = pl::ExecutarSQL(
      "SELECT CFG.CODIGOEMPRESA, CFG.EVESPECIFICOESOCIAL1299, COALESCE(DIS.DATAINICIAL, NULL) DATADISTINTA FROM "
      "CFGEMPRESAMOX CFG LEFT JOIN FILPROCAMBIENTEDISTINTO DIS ON DIS.CODIGOEMPRESA = CFG.CODIGOEMPRESA AND "
      "DIS.DATAINICIAL = :PDATAATUAL WHERE CFG.CODIGOEMPRESA = :PCODIGOEMPRESA ",
      pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(FCompetAtual)), FCodigoEmpresa}));
  if (ds->IsEmpty()) return true;
  // A null setting falls back to 0 and so demands nothing.
  return !(pl::VarToIntDef(ds->FieldByName("EVESPECIFICOESOCIAL1299")->AsVariant(), 0) == 1 &&
           ds->FieldByName("DATADISTINTA")->IsNull());
}

// The reference dates of the walked competence: the run's own dates when
// it walks one competence (the screens and the automated run set them), the
// walked month otherwise, so that each competence is recorded as itself.
namespace {
// Of the steps below only GerarS1210 reads final; the others that take these dates use inicial.
struct TDatas {
  pl::TDateTime inicial, final;
};
// A run dated 10/03 to 20/03 gives those two dates while March is walked; when the walk reaches
// April the result is 01/04 and 30/04.
TDatas DatasDaCompetencia(pl::TDateTime compet, pl::TDateTime dataInicial, pl::TDateTime dataFinal) {
  const pl::TDateTime mes = pl::StartOfTheMonth(compet);
  // 0 means a date that was not set. The months are compared, not the days, so a run may start on
  // any day of the competence.
  if (dataInicial != 0 && pl::StartOfTheMonth(dataInicial) == mes)
    return {dataInicial, dataFinal != 0 ? dataFinal : pl::EndOfTheMonth(mes)};
  // DateOf leaves the last day of the month without a time of day.
  return {mes, pl::DateOf(pl::EndOfTheMonth(mes))};
}
}  // namespace

// Takes over the dataset and calls gravar once per row, with the cursor on that row. The loop
// moves the cursor itself, so gravar must only read fields, not navigate. With no rows gravar is
// never called, yet the lote is still opened and concluded.
template <class F>
void TnmoxOGerarEventosIniciaisPeriodicos::PercorrerLinhas(std::unique_ptr<pl::TnClientDataSet> ds,
                                                           const std::string& titulo, F&& gravar) {
  FProgresso->ConfigurarProgressoParcial(ds->RecordCount(), titulo);
  // Created before the first write, so that every gravar call of the walk happens while this lote
  // exists.
  pl::TnLoteGravacaoeSocial lote;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    gravar(*ds);
    FProgresso->IncProgressoParcial();
  }
  // Reached only when all rows went through; an exception out of gravar leaves the method without
  // it.
  lote.Concluir();
}

// For one value of a only one of the two period tests can fail: the monthly one for 1, the 13th
// salary's for 2. On failure GerarS1200Vigentes gets its chance first, and the notice is added
// only when it finds nothing.
void TnmoxOGerarEventosIniciaisPeriodicos::GerarS1200(int a) {
  // Counted before any return, so that a step which ends early still moves the total progress.
  FProgresso->IncProgressoTotal();
  if (!PermiteApuracao(a)) return;
  // Without the period no remuneration is generated; those eSocial holds
  // of it are mended all the same (the period deleted after processing).
  if (!TemPeriodoMensal(a)) {
    // The count may come from an earlier call for the same company, month and apuração. A second
    // establishment then gets the same positive number and ends here too, without a notice that
    // would contradict the first.
    if (GerarS1200Vigentes(a) > 0) return;
    AddMensagem(pl::ntMsgIncosistencia,
                Msg("Não foi localizado um período de cálculo Mensal para gerar o evento S-1200. Empresa %d "
                    "competência %s."));
    return;
  }
  if (!TemPeriodoDecimoTerceiro(a)) {
    if (GerarS1200Vigentes(a) > 0) return;
    AddMensagem(pl::ntMsgIncosistencia,
                Msg("Não foi localizado um período de cálculo de 13° salário integral para gerar o evento S-1200. "
                    "Empresa %d competência %s."));
    return;
  }
  const TDatas d = DatasDaCompetencia(FCompetAtual, FDataInicial, FDataFinal);
  auto linhas = FEventoS1200->PrepararIniciaisS1200(FCodigoEmpresa, FCodigoEstab, FCompetAtual,
                                                    FCodigoFuncContr, FCodigoTerc, a);
  // Stands between the two halves of the step: the rows are already read and none is written yet.
  pl::PontoDeEspera("geracao-lida");
  PercorrerLinhas(std::move(linhas),
                  "S-1200 | Empresa " + std::to_string(FCodigoEmpresa) + " | Filial " +
                      std::to_string(FCodigoEstab),
                  [&](pl::TnClientDataSet& ds) {
                    // The row supplies only the worker's CPF; company, date, operation and
                    // apuração are those of the run.
                    FEventoS1200->GravarEventoS1200(FCodigoEmpresa, d.inicial, ds.FieldByName("CPFFUNC")->AsString(),
                                                    FOperacao, a, false);
                  });
  // recusasS1200_ is a member that outlives the call, so a later establishment or competence goes
  // on after the refusals already told instead of repeating them.
  AvisarRecusas(FEventoS1200->Recusas(), recusasS1200_);
  // The remunerations left out for a rubric eSocial would not know: errors,
  // told as they come (the automated calculation lists nothing at the end).
  for (const auto& r = FEventoS1200->RubricasNaoDeclaradas(); rubricasS1200_ < r.size(); ++rubricasS1200_)
    AddMensagem(pl::ntMsgErro, r[rubricasS1200_]);
}

// Returns how many rows were found, not how many were recorded. 0 tells GerarS1200 that nothing is
// held and that its notice is due.
std::size_t TnmoxOGerarEventosIniciaisPeriodicos::GerarS1200Vigentes(int a) {
  if (!PermiteApuracao(a)) return 0;
  // the company's, once: its establishments are named together
  const auto chave = std::make_tuple(FCodigoEmpresa, pl::StartOfTheMonth(FCompetAtual), a);
  if (const auto it = FVigentesMendados.find(chave); it != FVigentesMendados.end()) return it->second;
  // The establishment goes as 0, in line with the key above, which holds none: one pass covers the
  // company.
  auto linhas = FEventoS1200->PrepararVigentesS1200(FCodigoEmpresa, 0, FCompetAtual, FCodigoFuncContr, a);
  // Counted now because linhas is moved into PercorrerLinhas below and cannot be asked afterwards.
  const std::size_t n = static_cast<std::size_t>(linhas->RecordCount());
  // Stored before the writing and for 0 as well, so a repeated call neither queries nor writes
  // again.
  FVigentesMendados[chave] = n;
  if (n == 0) return 0;
  PercorrerLinhas(
      std::move(linhas),
      "S-1200 | Empresa " + std::to_string(FCodigoEmpresa) + " | Filial " + std::to_string(FCodigoEstab),
      [&](pl::TnClientDataSet& ds) {
        FEventoS1200->GravarEventoS1200(FCodigoEmpresa, pl::StartOfTheMonth(FCompetAtual),
                                        ds.FieldByName("CPFFUNC")->AsString(), FOperacao, a, false);
      });
  // The same two counters as in GerarS1200, so whatever is told here is not told again there.
  AvisarRecusas(FEventoS1200->Recusas(), recusasS1200_);
  for (const auto& r = FEventoS1200->RubricasNaoDeclaradas(); rubricasS1200_ < r.size(); ++rubricasS1200_)
    AddMensagem(pl::ntMsgErro, r[rubricasS1200_]);
  return n;
}

// Lets GerarS1299 close the annual apuração when the 13th's period is gone. Outside December the
// month test fails first and neither lookup is made.
bool TnmoxOGerarEventosIniciaisPeriodicos::ApuracaoAnualPendente() const {
  const pl::TDateTime c = pl::StartOfTheMonth(FCompetAtual);
  return pl::MonthOf(c) == 12 &&
         (pl::TnMoxeSocialGravarEventoS1299::TemEventoPeriodicoCompetencia(FCodigoEmpresa, c, 2) ||
          pl::TnMoxeSocialGravarEventoS1298::PegarReaberturaVigente(FCodigoEmpresa, c, 2) != 0);
}

// The refusals of a writer not told yet (an earlier event of the worker
// waiting for its return), one notice each.
void TnmoxOGerarEventosIniciaisPeriodicos::AvisarRecusas(const std::vector<std::string>& recusas,
                                                         std::size_t& avisadas) {
  // avisadas is a reference to the caller's counter and ends equal to the size of the list. With
  // five refusals and three told, the entries at 3 and 4 are added and the counter becomes 5.
  for (; avisadas < recusas.size(); ++avisadas) AddMensagem(pl::ntMsgIncosistencia, recusas[avisadas]);
}

// The 13th's period is the only condition, and it always holds for a equal to 1, so the monthly
// apuração goes straight to the rows. No establishment is passed: the rows are prepared for the
// whole company.
void TnmoxOGerarEventosIniciaisPeriodicos::GerarS1202(int a) {
  FProgresso->IncProgressoTotal();
  if (!TemPeriodoDecimoTerceiro(a)) {
    AddMensagem(pl::ntMsgIncosistencia,
                Msg("Não foi localizado um período de cálculo de 13° salário integral para gerar o evento S-1202. "
                    "Empresa %d competência %s."));
    return;
  }
  const TDatas d = DatasDaCompetencia(FCompetAtual, FDataInicial, FDataFinal);
  PercorrerLinhas(FEventoS1202->PrepararIniciaisS1202(FCodigoEmpresa, FCompetAtual, FCodigoFuncContr, a), "S-1202",
                  [&](pl::TnClientDataSet& ds) {
                    FEventoS1202->GravarEventoS1202(FCodigoEmpresa, d.inicial, ds.FieldByName("CPFFUNC")->AsString(),
                                                    FOperacao, a, false);
                  });
}

// Works by dates and not by apuração, so no calculation period is asked for. Both ends of the
// range count: a run from 10/03 to 20/03 prepares its rows with those days.
void TnmoxOGerarEventosIniciaisPeriodicos::GerarS1210() {
  FProgresso->IncProgressoTotal();
  const TDatas d = DatasDaCompetencia(FCompetAtual, FDataInicial, FDataFinal);
  PercorrerLinhas(FEventoS1210->PrepararIniciaisS1210(FCodigoEmpresa, FCodigoEstab, d.inicial, d.final,
                                                      FCodigoFuncContr, FCodigoTerc),
                  "S-1210 | Empresa " + std::to_string(FCodigoEmpresa) + " | Filial " + std::to_string(FCodigoEstab),
                  [&](pl::TnClientDataSet& ds) {
                    // The range picks the rows, but the event is recorded under the first day of
                    // the month, so runs over different days of March all record under 01/03.
                    FEventoS1210->GravarEventoS1210(FCodigoEmpresa, pl::StartOfTheMonth(d.inicial),
                                                    ds.FieldByName("CPFFUNC")->AsString(), FOperacao, false);
                  });
  // S-1210 has its own writer and its own counter, independent of those of S-1200.
  AvisarRecusas(FEventoS1210->Recusas(), recusasS1210_);
}

void TnmoxOGerarEventosIniciaisPeriodicos::GerarS1250() {
  FProgresso->IncProgressoTotal();
  // Both branches of DatasDaCompetencia give a date within the walked month, so
  // StartOfTheMonth(d.inicial) is the first day of the competence whether the run has its own
  // dates or not.
  const TDatas d = DatasDaCompetencia(FCompetAtual, FDataInicial, FDataFinal);
  PercorrerLinhas(pl::TnMoxeSocialGravarEventoS1250::PrepararIniciaisS1250(FCodigoEmpresa, FCompetAtual), "S-1250",
                  [&](pl::TnClientDataSet& ds) {
                    // The establishment comes from the row and not from FCodigoEstab. The writer
                    // is called statically, so there is no list of refusals to tell afterwards.
                    pl::TnMoxeSocialGravarEventoS1250::GravarEventoS1250(
                        FCodigoEmpresa, pl::StartOfTheMonth(d.inicial), ds.FieldByName("CODIGOESTAB")->AsInteger(),
                        FOperacao);
                  });
}

void TnmoxOGerarEventosIniciaisPeriodicos::GerarS1260() {
  FProgresso->IncProgressoTotal();
  const TDatas d = DatasDaCompetencia(FCompetAtual, FDataInicial, FDataFinal);
  // The row's fields are not read: the rows only decide whether and how often the writer is
  // called, and an empty result records nothing.
  PercorrerLinhas(pl::TnMoxeSocialGravarEventoS1260::PrepararIniciaisS1260(FCodigoEmpresa, FCompetAtual), "S-1260",
                  [&](pl::TnClientDataSet&) {
                    pl::TnMoxeSocialGravarEventoS1260::GravarEventoS1260(FCodigoEmpresa,
                                                                         pl::StartOfTheMonth(d.inicial), FOperacao);
                  });
}

void TnmoxOGerarEventosIniciaisPeriodicos::GerarS1270() {
  FProgresso->IncProgressoTotal();
  const TDatas d = DatasDaCompetencia(FCompetAtual, FDataInicial, FDataFinal);
  // As in GerarS1260, the dataset only drives the walk, and the values recorded are those of the
  // run.
  PercorrerLinhas(pl::TnMoxeSocialGravarEventoS1270::PrepararIniciaisS1270(FCodigoEmpresa, FCompetAtual), "S-1270",
                  [&](pl::TnClientDataSet&) {
                    pl::TnMoxeSocialGravarEventoS1270::GravarEventoS1270(FCodigoEmpresa,
                                                                         pl::StartOfTheMonth(d.inicial), FOperacao);
                  });
}

void TnmoxOGerarEventosIniciaisPeriodicos::GerarS1300() {
  FProgresso->IncProgressoTotal();
  const TDatas d = DatasDaCompetencia(FCompetAtual, FDataInicial, FDataFinal);
  // Follows the pattern of GerarS1260 and GerarS1270: no rows, no event.
  PercorrerLinhas(pl::TnMoxeSocialGravarEventoS1300::PrepararIniciaisS1300(FCodigoEmpresa, FCompetAtual), "S-1300",
                  [&](pl::TnClientDataSet&) {
                    pl::TnMoxeSocialGravarEventoS1300::GravarEventoS1300(FCodigoEmpresa,
                                                                         pl::StartOfTheMonth(d.inicial), FOperacao);
                  });
}

// Records one event for the company and apuração without walking rows, so neither a lote nor the
// partial progress is involved. A missing monthly period does not stop it; only the 13th's period
// is asked for.
void TnmoxOGerarEventosIniciaisPeriodicos::GerarS1280(int a) {
  FProgresso->IncProgressoTotal();
  if (!PermiteApuracao(a)) return;
  if (!TemPeriodoDecimoTerceiro(a)) {
    AddMensagem(pl::ntMsgIncosistencia,
                Msg("Não foi localizado um período de cálculo de 13° salário integral para gerar o evento 1280. "
                    "Empresa %d competência %s."));
    return;
  }
  const pl::TDateTime data = pl::StartOfTheMonth(DatasDaCompetencia(FCompetAtual, FDataInicial, FDataFinal).inicial);
  // A negative answer ends the step with no notice added here, unlike the missing period above.
  if (!pl::TnMoxeSocialGravarEventoS1280::ValidarGeracaoS1280(FCodigoEmpresa, data)) return;
  pl::TnMoxeSocialGravarEventoS1280::GravarEventoS1280(FCodigoEmpresa, data, FOperacao, a);
}

// The fallback for a closing that cannot go by S-1299: PodeGravarEventoS1295 must allow it for
// this company, month and apuração, or the clerk gets the notice that explains when it applies.
void TnmoxOGerarEventosIniciaisPeriodicos::GerarS1295(int a) {
  FProgresso->IncProgressoTotal();
  if (a == 2 && !TemPeriodoDecimoTerceiro(a)) {
    AddMensagem(pl::ntMsgIncosistencia,
                Msg("Não foi localizado um período de cálculo de 13° salário integral para gerar o evento de "
                    "fechamento. Empresa %d competência %s."));
    return;
  }
  const pl::TDateTime data = pl::StartOfTheMonth(DatasDaCompetencia(FCompetAtual, FDataInicial, FDataFinal).inicial);
  if (!pl::TnMoxeSocialGravarEventoS1295::PodeGravarEventoS1295(FCodigoEmpresa, data, a)) {
    AddMensagem(pl::ntMsgIncosistencia,
                "Não foi gerado o evento S-1295. Este evento somente é gerado quando não for possível enviar o "
                "fechamento dos eventos periódicos pelo S-1299. Códigos de ocorrência 691 ou 162; ");
    return;
  }
  // This date equals data, since both are the first day of the walked month; the permission and
  // the event concern the same competence.
  pl::TnMoxeSocialGravarEventoS1295::GravarEventoS1295(FCodigoEmpresa, pl::StartOfTheMonth(FCompetAtual), FOperacao,
                                                       a);
}

// The apurações to reopen are taken from the closings found, and each is judged by itself: one
// that is refused does not keep the next from being reopened.
void TnmoxOGerarEventosIniciaisPeriodicos::GerarS1298(int a) {
  // Both conditions end the step silently. The confirmation has to be set before the call.
  if (!PermiteApuracao(a) || !FConfirmadaGeracaoS1298) return;
  const std::vector<pl::TEventoFechamento> fechamentos =
      pl::TnMoxeSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(FCodigoEmpresa, FCompetAtual, FCompetAtual,
                                                                          a, "CODIGOESOCIALTRANSACAO");
  if (fechamentos.empty()) {
    AddMensagem(pl::ntMsgIncosistencia,
                pl::Format("Não será possível gerar o evento de reabertura S-1298 para a empresa %d pois não foi "
                           "encontrado evento de fechamento S-1299 na competência %s.",
                           {FCodigoEmpresa, pl::FormatDateTime("mm/yyyy", FCompetAtual)}));
    return;
  }
  std::set<int> reabertas;  // one reopening per apuração, however many closings
  for (const pl::TEventoFechamento& f : fechamentos) {
    // insert reports false for a value already in the set. Closings with IndApuracao 1, 2 and 1
    // handle 1 and 2 and skip the third. The value is marked before the checks below, so a refusal
    // is told once as well.
    if (!reabertas.insert(f.IndApuracao).second) continue;
    // the annual apuração reopens where its generation and closing find it
    if (f.IndApuracao == 2 && !TemPeriodoDecimoTerceiro(2)) {
      AddMensagem(pl::ntMsgIncosistencia,
                  Msg("Não foi localizado um período de cálculo de 13° salário integral para gerar o evento de "
                      "reabertura. Empresa %d competência %s."));
      continue;
    }
    // Reopened already and not closed again: nothing recorded, the clerk
    // told which reopening stands (eSocial refuses a second one).
    if (const std::int64_t vigente = pl::TnMoxeSocialGravarEventoS1298::PegarReaberturaVigente(
            FCodigoEmpresa, pl::StartOfTheMonth(FCompetAtual), f.IndApuracao);
        vigente != 0) {
      // The transaction number is joined as text because Msg fills in only the company and the
      // competence. Digits add no placeholder, so the format still holds one %d and one %s.
      const std::string texto = "Empresa %d competência %s já reaberta pelo evento S-1298 (transação " +
                                std::to_string(vigente) +
                                "), sem fechamento (S-1299) depois dele: o eSocial recusa uma segunda "
                                "reabertura. Para reabri-la novamente, feche-a antes (S-1299).";
      AddMensagem(pl::ntMsgIncosistencia, Msg(texto.c_str()));
      continue;
    }
    // Recorded with the apuração of the closing, not with the parameter a.
    pl::TnMoxeSocialGravarEventoS1298::GravarEventoS1298(FCodigoEmpresa, pl::StartOfTheMonth(FCompetAtual), FOperacao,
                                                         f.IndApuracao);
  }
}

// Passes a chain of checks, each of which ends the step, and records the closing only at the
// bottom. The order matters to the clerk, who is told of the first obstacle alone.
void TnmoxOGerarEventosIniciaisPeriodicos::GerarS1299(int a) {
  FProgresso->IncProgressoTotal();
  if (!FConfirmadaGeracaoS1299) return;
  // Runs once the closing is confirmed and before the other checks, so it takes effect even when
  // no S-1299 is recorded in the end.
  pl::TnMoxeSocialGravarEventoS2240::AtualizarLaudos(FCodigoEmpresa, true, false, pl::StartOfTheMonth(FCompetAtual));
  if (!ValidarEventoEspecificoS1299()) {
    AddMensagem(pl::ntMsgIncosistencia,
                Msg("Empresa configurada para Geração \"S-1299 Eventos Específicos\", porém não existem as "
                    "informações cadastradas, por favor revise. Empresa %d competência %s."));
    return;
  }
  if (!PermiteApuracao(a)) return;
  // A month without a monthly period (only terminations, or payments of
  // earlier periods) closes too once it holds a periodic event.
  if (!TemPeriodoMensal(a) &&
      !pl::TnMoxeSocialGravarEventoS1299::TemEventoPeriodicoCompetencia(FCodigoEmpresa,
                                                                        pl::StartOfTheMonth(FCompetAtual))) {
    // contracts in force make it no month without movement
    const std::string recusa = ContratosEmVigorSemMovimento();
    // A refusal over contracts in force is a finished text and goes out as it is; the general
    // notice serves only when that refusal is empty.
    AddMensagem(pl::ntMsgIncosistencia,
                !recusa.empty()
                    ? recusa
                    : Msg("Não foi localizado um período de cálculo Mensal para gerar o evento S-1299. "
                          "Empresa %d competência %s."));
    return;
  }
  // The annual apuração that holds events, or stands reopened, closes
  // without the 13th's period too (deleted after processing).
  if (!TemPeriodoDecimoTerceiro(a) && !ApuracaoAnualPendente()) {
    AddMensagem(pl::ntMsgIncosistencia,
                Msg("Não foi localizado um período de cálculo de 13° salário integral para gerar o evento de "
                    "fechamento. Empresa %d competência %s."));
    return;
  }
  // A negative answer ends the step with no notice added at this point.
  if (!pl::TnMoxeSocialGravarEventoS1299::ValidarGeracaoEventoS1299Matriz(FCodigoEmpresa)) return;
  // Closed already and not reopened: nothing recorded, the clerk told why.
  if (const std::int64_t vigente = pl::TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(
          FCodigoEmpresa, pl::StartOfTheMonth(FCompetAtual), a);
      vigente != 0) {
    // The closing this run recorded (a payment of the month recorded first
    // closed the month again after it): told where it was recorded.
    if (GravadaNestaExecucao(vigente)) return;
    // A closing eSocial processed (one sent, or one imported with its
    // receipt) is no closing to send again: counted, told once at the end.
    auto st = pl::ExecutarSQL(
        "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
        pl::VarArrayOf({FCodigoEmpresa, static_cast<long long>(vigente)}));
    // -1 stands for a transaction whose row was not found, so no field is read from an empty
    // result.
    const int status = st->IsEmpty() ? -1 : st->Fields(0)->AsInteger();
    if (status == static_cast<int>(pl::TneSocialStatusTransacao::nstProcessado) ||
        status == static_cast<int>(pl::TneSocialStatusTransacao::nstProcessadoAdvertencia)) {
      // Only collected here, not added as a notice. For company 7 in December 2024 the entry is "7
      // 13º/12/2024" for the annual apuração and "7 12/2024" for the monthly one.
      FFechamentosProcessados.push_back(Msg(a == 2 ? "%d 13º/%s" : "%d %s"));
      return;
    }
    // A reopening (S-1298) reopens only what eSocial closed: the advice
    // follows where this closing is.
    using St = pl::TneSocialStatusTransacao;
    // These three statuses lead to the advice to process the return; every other status that gets
    // this far leads to the advice to remove the closing first.
    const bool aguardando = status == static_cast<int>(St::nstEmLote) ||
                            status == static_cast<int>(St::nstAgendadaFalhaComunicacao) ||
                            status == static_cast<int>(St::nstErroDesconhecidoServidor);
    // The choice needs its parentheses because + binds tighter than ?:. Both endings begin by
    // closing the bracket opened before the transaction number.
    const std::string texto =
        "Empresa %d competência %s já fechada pelo evento S-1299 (transação " + std::to_string(vigente) +
        (aguardando
             ? "), enviado ao eSocial e aguardando o retorno: processe o retorno antes de gerar outro "
               "fechamento."
             : "), ainda não enviado: ele fecha a competência quando for enviado, e um evento periódico "
               "gravado depois o substitui por um novo. Para gerá-lo de novo, retire-o antes (Excluir "
               "Transações Não Processadas).");
    AddMensagem(pl::ntMsgIncosistencia, Msg(texto.c_str()));
    return;
  }
  // Asked again although the period check above uses the same refusal: there it only words the
  // notice for a month with neither period nor events, while here it can stop any monthly closing.
  // The annual one is not subject to it.
  if (a == 1) {
    if (const std::string recusa = ContratosEmVigorSemMovimento(); !recusa.empty()) {
      AddMensagem(pl::ntMsgIncosistencia, recusa);
      return;
    }
  }
  pl::TnMoxeSocialGravarEventoS1299::GravarEventoS1299(FCodigoEmpresa, pl::StartOfTheMonth(FCompetAtual), FOperacao,
                                                       a, FExclusaoApuracaoS1250, FTransDCTFWeb);
}

// An empty text means no objection; anything else is the reason to show. The callers depend on
// this and test empty().
std::string TnmoxOGerarEventosIniciaisPeriodicos::ContratosEmVigorSemMovimento() const {
  return pl::TnMoxeSocialGravarEventoS1299::RecusaSemMovimento(FCodigoEmpresa,
                                                               pl::StartOfTheMonth(FCompetAtual));
}

}  // namespace staffdesk
