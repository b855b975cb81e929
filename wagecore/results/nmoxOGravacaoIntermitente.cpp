/*
 * Turns one calculated intermittent receipt into database rows. GravarIntermitente walks the
 * calculated events once, queues their rows in blocks and gathers the IRRF and debit totals on the
 * way; the blocks are sent after that, followed by the steps that need the finished totals. The
 * day rows share out the worked hours of the same event list. Steps that belong to the calculation
 * come in as functions of the support record, whose alimony and health plan flags the event walk
 * sets. Once the rows are concluded, the launched entries are compared with what was calculated
 * and the differences become warnings.
 */
#include "wagecore/results/nmoxOGravacaoIntermitente.h"

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/GrupoGravacao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOIntermitenteHorasDiarias.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxOGravacaoNormal.h"

namespace {

// Values are matched to these names by position, so the AddValues list in GravarIntermitente must
// keep this order; OrigemDado is sent as null there.
const char* const kColunasIntermitenteEvento =
    "CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, Compet, CodigoTipoCalc, SeqReciboIntermitente, CodigoEvento, "
    "BaseEvento, ReferEvento, ValorEvento, OrigemDado, CODIGOUSUARIO, DATAHORALCTO";
const char* const kColunasDiaTrab =
    "CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, Compet, CodigoTipoCalc, SeqReciboIntermitente";
// The first six columns repeat the key of kColunasDiaTrab, which ties each day to its receipt row.
const char* const kColunasDiaTrabDet =
    "CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, Compet, CodigoTipoCalc, SeqReciboIntermitente, Dia, hrsTrab";

// Hands back the function by reference for an immediate call. The test happens at the point of
// use, so an empty step whose condition does not arise raises nothing.
template <class F>
const F& Passo(const F& f, const char* nome) {
  if (!f) NaoDisponivel((std::string("TmoxOCalculo.") + nome).c_str());
  return f;
}

bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

// A missing column and a null both read as 0, so callers cannot tell them from a stored 0.
int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}

std::string Texto(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// Cuts the time of day, so that date columns compare equal whatever hour the value carried.
pl::Variant DataSQL(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }
pl::Variant NuloSeZero(double v) { return v == 0 ? pl::Variant::Null() : pl::Variant(static_cast<long long>(v)); }

// Competence of the receipt in hand: the receipt cursor's, else the run's.
pl::TDateTime CompetRecibo(const TCalculoContainer& c) {
  // Each condition guards the next: the field is read only when the map is bound, the cursor has
  // rows and stands on one, and the value is not null.
  if (MapReciboIntermitente != nullptr && MapReciboIntermitente->Compet.Bound() && Aberto(c.FcurReciboIntermitente.get()) &&
      !c.FcurReciboIntermitente->Eof() && !MapReciboIntermitente->Compet->IsNull())
    return MapReciboIntermitente->Compet->AsDateTime();
  return c.FCompet;
}

// The employee's launched entries, from the first row of company and
// contract, while they last.
template <class F>
void ParaCadaLancamento(TCalculoContainer& c, F&& f) {
  // The walk stops at the first row of another employee, so it relies on an employee's rows lying
  // together. The callback returns false to end it early. The cursor stays where the walk ended.
  pl::TnClientDataSet* movim = c.FcurIntermitenteMovim.get();
  if (!Aberto(movim) ||
      !movim->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr})))
    return;
  for (; !movim->Eof(); movim->Next()) {
    if (Inteiro(*movim, "CODIGOEMPRESA") != c.FCodigoEmpresa || Inteiro(*movim, "CODIGOFUNCCONTR") != c.FCodigoFuncContr)
      break;
    if (!f(*movim)) break;
  }
}

bool ConferirLancamentoManualIntermitenteMovim(TCalculoContainer& c) {
  // Stops at the first entry of a worked-hours structure; with no entries the answer is false.
  bool manual = false;
  ParaCadaLancamento(c, [&](const pl::TnClientDataSet& m) {
    manual = ConfereEstruturaParaCalcular(pl::Trim(Texto(m, "CODIGOESTRUT")));
    return !manual;
  });
  return manual;
}

void AddDadosDiaTrabIntermitente(TCalculoContainer& c, TnBlocosIntermitente& inter, const pl::Variant& compet) {
  // Without the list of worked days neither the receipt row nor the day rows are queued.
  if (!c.FPreCalculo || !c.FPreCalculo->FListaDiasTrabalhadosIntermitente) return;
  auto& dias = *c.FPreCalculo->FListaDiasTrabalhadosIntermitente;
  const int tipo = c.FCodigoTipoCalcReciboIntermitente;
  inter.DiaTrabIntermitente.AddValues(
      {c.FCodigoEmpresa, c.FCodigoFuncContr, c.FcodigoConvocacao, compet, tipo, c.FSeqReciboIntermitente});
  // Sums the references of the day and night hours: 40 and 8 give 48. Gravar and GravarEvento are
  // not consulted here.
  double total = 0;
  for (const auto& ev : c.FEventoCalculado)
    if (ConfereEstruturaParaCalcular(ev->CodigoEstrut)) total += ev->Referencia;
  // The list, the total and the manual-entry flag are handed over before
  // CalcularHorasProporcionais; the loop below reads each day's result after it.
  TnmoxOIntermitenteHorasDiarias horas;
  horas.ListaDiasTrabalhadosIntermitente(dias)
      .TotalHorasEventoCalculado(total)
      .CalcularProporcaoAPartirDoLancamentoManual(ConferirLancamentoManualIntermitenteMovim(c))
      .CalcularHorasProporcionais();
  for (const TDataHoraTrabalhadaIntermitente& dia : dias)
    inter.DiaTrabIntermitenteDet.AddValues({c.FCodigoEmpresa, c.FCodigoFuncContr, c.FcodigoConvocacao, compet, tipo,
                                            c.FSeqReciboIntermitente, DataSQL(dia.DiaTrabalhado),
                                            static_cast<int>(horas.HoraMinutoFinal(dia))});
}

void GravarIntermitenteRateio(TCalculoContainer& c, pl::TnDMConexao* con) {
  // Other categories leave without rows; a null or missing category reads as 0 and leaves too.
  if (Inteiro(*c.FcurFuncionario, "CATEGESOCIAL") != 111) return;
  int seq = 0, eventoAnterior = 0;
  for (const auto& r : c.FRateioCalculado) {
    // Skipped parts change neither the sequence nor the previous event, so numbering follows the
    // recorded parts alone.
    if (!r->GetGravar() || !r->GetGravarEvento()) continue;
    seq = ProximaSeqRateio(seq, eventoAnterior, r->CodigoEvento);
    eventoAnterior = r->CodigoEvento;
    // Sent as one statement per part, not through a block. Centre, other company and class type of
    // 0 go as null.
    pl::ExecutarSQLDireto(
        "IntermitenteRateioIns",
        pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr, r->CodigoEvento, pl::RoundValor(r->Base, 9),
                     pl::RoundValor(r->Referencia, 2), pl::RoundValor(r->Valor, 2), 1, c.FcodigoConvocacao,
                     DataSQL(c.FCompet), seq, NuloSeZero(r->CodigoCentroCusto), NuloSeZero(r->CodigoOutEmp),
                     NuloSeZero(r->CodigoProfTipoAula), static_cast<int>(c.FCodigoTipoCalcReciboIntermitente),
                     c.FSeqReciboIntermitente}),
        con);
  }
}

// A launched entry whose event the calculation did not record is a warning
// of the employee and of the automated step.
void VerificaEventoLancadoNaoCalc(TCalculoContainer& c, const TnApoioGravacaoIntermitente& apoio) {
  // The callback returns true on both paths, so every launched entry is looked at and each one
  // without a recorded event gets its own warning.
  ParaCadaLancamento(c, [&](const pl::TnClientDataSet& m) {
    const int codigo = Inteiro(m, "CODIGOEVENTO");
    TDadosEvento* ev = nullptr;
    if (c.EncontrarEvento(codigo, ev, false) && ev != nullptr && ev->Gravar) return true;
    std::string descricao;
    // The description is an extra: if the event table is closed or lacks the code, the warning
    // goes out with the code and an empty text.
    if (pl::TnClientDataSet* cad = c.FCloneCurEvento.get();
        Aberto(cad) && cad->Locate("CODIGOEVENTO", pl::Variant(codigo)) && cad->FindField("DESCREVENTO") != nullptr)
      descricao = cad->FieldByName("DESCREVENTO")->AsString();
    const std::string mensagem =
        "Evento lançado não presente no cálculo : " + std::to_string(codigo) + " - " + descricao;
    // Both receivers are optional, so they are tested plainly instead of through Passo, which
    // would raise.
    if (c.FGerenteAviso != nullptr) c.FGerenteAviso->AddAviso(mensagem, c.FCodigoEmpresa, c.FCodigoFuncContr);
    if (apoio.AtualizarEtapaCalcAutoComAdvertencia) apoio.AtualizarEtapaCalcAutoComAdvertencia(c.FCodigoEmpresa, mensagem);
    return true;
  });
}

}  // namespace

TnBlocosIntermitente::TnBlocosIntermitente(pl::TTipoCon tipoCon)
    : IntermitenteEvento("INTERMITENTEEVENTO", kColunasIntermitenteEvento, tipoCon),
      EventoTipoAulaIntermitente("CALCULOPROF", ColunasEventoTipoAula(TnBlocoTipoAula::Intermitente), tipoCon),
      DiaTrabIntermitente("DIATRABINTERMITENTE", kColunasDiaTrab, tipoCon),
      DiaTrabIntermitenteDet("DIATRABINTERMITENTEDET", kColunasDiaTrabDet, tipoCon) {}

// Drops queued rows, so that those of a failed receipt are not sent with the next one.
void TnBlocosIntermitente::Limpar() {
  IntermitenteEvento.LimparValues();
  EventoTipoAulaIntermitente.LimparValues();
  DiaTrabIntermitente.LimparValues();
  DiaTrabIntermitenteDet.LimparValues();
}

// Compares the whole text: a trailing blank would make it fail, which is why the launched entries
// are trimmed before they come here.
bool ConfereEstruturaParaCalcular(std::string_view codigoEstrut) {
  // Worked hours, day and night.
  return codigoEstrut == "01.01.01.01" || codigoEstrut == "01.01.02.01";
}

namespace {
// Shared by the label object and the catch block, so that an error reads the same whether it is
// raised at once or later.
constexpr const char* kRotuloIntermitente = "Inserção dados Intermitente erro: \r\n";
}  // namespace

void GravarIntermitente(TCalculoContainer& c, TnBlocosIntermitente& inter, TnBlocosGravacao& blocos,
                        TnApoioGravacaoIntermitente& apoio, pl::TnDMConexao* con) {
  if (!c.FCalculoComProcessos) return;
  try {
    // The worker's rows go to the server together (one round trip on
    // PostgreSQL), at the latest when the scope ends; a failing one raises
    // inside this block, or, waiting for the run's group of employees, with
    // this block's label.
    pl::TRotuloGravacao rotulo(con != nullptr ? con : pl::nDMConexao(), kRotuloIntermitente);
    // Declared after the label, hence destroyed before it: rows still waiting when the scope ends
    // go out while the label is in force.
    pl::TAdiamentoGravacao adiamento(con != nullptr ? con : pl::nDMConexao());
    if (c.FSimulado == tsIntermitente) Passo(apoio.CalcularINSSEmpIntermitente, "CalcularINSSEmpIntermitente")(0);
    // Taken once, so that the event rows and the day rows of the receipt carry the same
    // competence.
    const pl::Variant compet = DataSQL(CompetRecibo(c));
    const pl::Variant usuario(apoio.CodigoUsuario);
    const pl::Variant agora = pl::Variant::FromDate(apoio.DataHora);
    TDadoIRRF irrf{};
    TDadoDebitoFolha debito{};

    for (auto& ptr : c.FEventoCalculado) {
      TDadosEvento& ev = *ptr;
      if (ev.Gravar && ev.GravarEvento) {
        // The last recorded event of the procedure decides, and a zero value turns the flag off.
        // With no such event the flag keeps what the caller left in it.
        if (ev.CodigoProced == 55) apoio.InsPensaoJud = ev.Valor != 0;
        if (ev.CodigoProced == 68) apoio.InsPlanoSaude = ev.Valor != 0;
        if (ev.CodigoProced == 81) Passo(apoio.AcumularIRRF, "AcumularIRRF")(ev, irrf);
        Passo(apoio.AcumularDebitoFolha, "AcumularDebitoFolha")(ev, debito);
        GravarEventoTipoAula(c, inter.EventoTipoAulaIntermitente, ev.CodigoEvento, con);
        GravarMemoriaCalculo(c, blocos.MemoriaCalculo, ev.CodigoEvento, 0, con, &blocos.SeqMemoriaCalculo);
        inter.IntermitenteEvento.AddValues({c.FCodigoEmpresa, c.FCodigoFuncContr, c.FcodigoConvocacao, compet,
                                            static_cast<int>(c.FCodigoTipoCalcReciboIntermitente),
                                            c.FSeqReciboIntermitente, ev.CodigoEvento, pl::RoundValor(ev.Base, 9),
                                            pl::RoundValor(ev.Referencia, 2), pl::RoundValor(ev.Valor, 2),
                                            pl::Variant::Null(), usuario, agora});
      }
      // Outside the condition above: events that are not recorded go through this step too.
      Passo(apoio.AtualizarContrSind, "AtualizarContrSind")(ev);
    }
    // Sends its own block, so DiferencaCalculoEvento is absent from the list below.
    InserirEventoDiferenca(c, blocos.DiferencaCalculoEvento, con);
    AddDadosDiaTrabIntermitente(c, inter, compet);
    GravarBlocoCommandInsert(inter.IntermitenteEvento, con);
    // The receipt's row goes ahead of its days, which repeat its key.
    GravarBlocoCommandInsert(inter.DiaTrabIntermitente, con);
    GravarBlocoCommandInsert(inter.DiaTrabIntermitenteDet, con);
    GravarBlocoCommandInsert(blocos.MemoriaCalculo, con);
    GravarBlocoCommandInsert(inter.EventoTipoAulaIntermitente, con);

    Passo(apoio.GravarPensaoJud, "GravarPensaoJud")(apoio.InsPensaoJud);
    // The flag is passed negated, unlike the alimony one above.
    Passo(apoio.GravarPlanoSaude, "GravarPlanoSaude")(!apoio.InsPlanoSaude);
    GravarIntermitenteRateio(c, con);
    Passo(apoio.AtualizarHistoricoCalculoIntermitente, "AtualizarHistoricoCalculoIntermitente")();
    // Normal IRRF goes as kind 7 here, where the monthly recording uses 1; the 13th salary is kind
    // 3 in both.
    if (irrf.AInsIRRFNorm) Passo(apoio.GravarIRRF, "GravarIRRF")(irrf.ABaseIRRFNormal, irrf.AValorIRRFNormal, 7, 16);
    if (irrf.AInsIRRF13) Passo(apoio.GravarIRRF, "GravarIRRF")(irrf.ABaseIRRF13, irrf.AValorIRRF13, 3, 16);
    // Type and date are filled in just before recording; the loop only accumulated into the debit.
    debito.TipoMovimento = 23;
    debito.DataPgto = c.FDataPgto;
    Passo(apoio.GravarDebitoFolha, "GravarDebitoFolha")(debito);
    // Last statement of the try block, so that a failure among the waiting rows still reaches the
    // catch and clears the blocks.
    adiamento.Concluir();
  } catch (const std::exception& e) {
    inter.Limpar();
    blocos.Limpar();
    throw pl::Exception(std::string(kRotuloIntermitente) + e.what());
  }
  // Runs after the try block: an error raised here carries no recording label and leaves the
  // blocks as they are.
  if (!c.FCalculandoReciboFeriasResc) VerificaEventoLancadoNaoCalc(c, apoio);
}
