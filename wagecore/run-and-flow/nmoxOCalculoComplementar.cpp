// Complementary payroll, agreement, vacation and intermittent calculations:
// every event is calculated in full and, just before the net pay, loses what
// the earlier calculations of the same competence already paid; the closing
// totals are rebuilt from the differences and the apportioned parts are
// reduced in the same way.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculoComplementarApoio.h"

using container_busca::Aberto;
using container_busca::Localizar;
using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;

namespace {

bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return Aberto(ds) && !ds->IsEmpty(); }

// Plain substring test, so the part may sit anywhere in the code: "98.02.04" contains "98.02", and
// so would a longer code with it in the middle.
bool Contem(const std::string& estrut, const char* parte) { return estrut.find(parte) != std::string::npos; }

bool FgtsOuPis(int proced) { return proced == 82 || proced == 83; }

// The 13th-salary part of the employer INSS base is not taken back when the
// payment falls in another year than the competence.
bool ExcecaoAnoPagamento(const TCalculoContainer& c, int codigoEvento) {
  // A December competence paid in January differs in year and exempts these two events; the same
  // competence paid in December is reduced as usual.
  return pl::YearOf(c.FDataPgto) != pl::YearOf(c.FCompet) && (codigoEvento == 5043 || codigoEvento == 5082);
}

// Employee INSS of a company that calculates the employer contribution by
// the eSocial rules: the complement keeps it in full.
bool EhINSSSemTipo6(const TCalculoContainer& c, const TDadosEvento& e) {
  // The procedure is tested first, so the company configuration is consulted for procedure 80
  // alone.
  return e.CodigoProced == 80 &&
         TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(c.FCodigoEmpresa, c.FCompetAgrupador);
}

// Rows of the period cursor that belong to the current company.
template <class F>
void PercorrerPeriodos(TCalculoContainer& c, const std::unique_ptr<pl::TnClientDataSet>& periodos, F&& f) {
  // With no earlier period the callback never runs and the event keeps its full value. The walk
  // moves the cursor itself, so a callback must not reposition it.
  if (!Tem(periodos)) return;
  for (periodos->First(); !periodos->Eof(); periodos->Next()) {
    // Period codes repeat between companies: another company's period
    // would take the same earlier rows twice.
    if (periodos->Fields(0)->AsInteger() != c.FCodigoEmpresa) continue;
    f(periodos->Fields(1)->AsInteger(), periodos->Fields(2)->AsInteger());
  }
}

// Selects the period cursor to walk and the period type that counts as the INSS one: 1 for Folha,
// 6 for Dissidio.
enum class TTipoCompl { Folha, Dissidio };

// Takes from the event what the earlier payrolls (or agreement payrolls) of
// the competence paid for it.
void ReduzirPorPeriodos(TCalculoContainer& c, TDadosEvento& e, TTipoCompl tipo) {
  // An event left out here keeps its full value but still goes through FecharEvento, and so is
  // passed on to the totals.
  if (!complementar::CodigoParticipa(e.CodigoEvento)) return;
  const std::unique_ptr<pl::TnClientDataSet>& periodos =
      tipo == TTipoCompl::Folha ? c.FcurPerCalculoCalcs : c.curPerCalculoDissidio;
  auto& ce = c.FcurCalculoEvento;
  if (!Tem(ce)) return;
  const std::string& estrut = e.CodigoEstrut;
  const int proced = e.CodigoProced;
  const int tipoCalc = c.FCodigoTipoCalc;
  const int periodoInss = tipo == TTipoCompl::Folha ? 1 : 6;
  // The December case keeps the 98.02.04 value whole for calculation types 5 and 7 in both modes,
  // but for type 6 in Folha mode only; an agreement of type 6 is still reduced.
  const bool dezembro =
      pl::MonthOf(c.FCompet) == 12 && proced == 80 && estrut == "98.02.04" &&
      (tipoCalc == 5 || tipoCalc == 7 || (tipo == TTipoCompl::Folha && tipoCalc == 6));
  // The exception protects the value and the class-type entries. The base reductions further down
  // stand outside it and still apply.
  const bool excecao = dezembro || ExcecaoAnoPagamento(c, e.CodigoEvento);
  const bool multiploVinculo = c.FTemMultiploVinculo && (Contem(estrut, "98.02.01") || Contem(estrut, "98.02.04")) &&
                               c.FCompet >= pl::EncodeDate(2020, 3, 1);
  // Requires FOpcoesFiltroImpostos to be nonzero, while the ordinary value reduction requires it
  // to be zero, so the same earlier value cannot be subtracted by both.
  const bool recalculoRateio = tipo == TTipoCompl::Folha && c.FOpcoesFiltroImpostos != 0 &&
                               tipoCalc == tncfFolhaCompl && c.FRecalcBaseImpostos && c.EmpresaUtilizaRateio();
  // The answer depends on the event and the company, not on the period, so it is worked out for
  // the first period that needs it and reused for the others.
  bool inssSemTipo6 = false, inssSemTipo6Lido = false;
  const auto entradas = complementar::EntradasTipoAula(c, e.CodigoEvento);

  // Reductions add up over the periods: an event of 1000 with 600 and 250 paid earlier ends at
  // 150. No floor is applied here; AjustarValorEGravar receives the raw difference.
  PercorrerPeriodos(c, periodos, [&](int periodo, int tipoPeriodo) {
    // The return leaves only the callback, so this period is skipped and the walk goes on with the
    // next one.
    if (!complementar::ProcedParticipa(proced, estrut, tipoPeriodo == periodoInss)) return;
    if (!Localizar(*ce, {pl::Variant(estrut), pl::Variant(e.CodigoEvento), pl::Variant::FromDate(c.FCompet),
                         pl::Variant(periodo)}))
      return;
    // An agreement's complement is taken by the agreement calculation.
    if (tipo == TTipoCompl::Folha && tipoCalc == tncfFolhaApurDifSalRascunhoCalc && Int(ce, 7) == 7 &&
        Int(ce, 17) != 0)
      return;
    // This structure keeps its value, its base and its class-type entries, because the return
    // comes before all the subtractions.
    if (estrut == "97.02.03") return;
    const double valor = Num(ce, 6);
    const double base = Num(ce, 4);
    if (!excecao) {
      if (!inssSemTipo6Lido) {
        inssSemTipo6 = EhINSSSemTipo6(c, e);
        inssSemTipo6Lido = true;
      }
      // Any one of the three conditions keeps the event value whole, yet the class-type entries
      // and the base below are still reduced.
      if (c.FOpcoesFiltroImpostos == 0 && !multiploVinculo && !inssSemTipo6) e.Valor -= valor;
      // The search must succeed before the hours cursor is read, since value and base come from
      // its current row. Structures containing 98.02 have no class-type reduction in this path.
      if (!Contem(estrut, "98.02"))
        for (const auto& [tipoAula, entrada] : entradas) {
          if (!c.EncontrarEventoProfessor(tipoAula)) continue;
          entrada->Valor -= Num(c.FcurFuncContratoProfHoras, 5);
          if (FgtsOuPis(proced)) entrada->Base -= Num(c.FcurFuncContratoProfHoras, 3);
        }
    }
    if (FgtsOuPis(proced)) e.Base -= base;
    // Procedure 80 is not covered by the base reduction above, so its base is taken once. A type 1
    // event of procedure 80 loses both value and base here.
    if (recalculoRateio) {
      if (e.TipoEvento == 1) e.Valor -= valor;
      if (proced == 80) e.Base -= base;
    }
  });
}

// The apportioned parts lose what the earlier periods apportioned.
void ReduzirRateio(TCalculoContainer& c, TTipoCompl tipo) {
  if (c.FRateioCalculado.empty()) return;
  const std::unique_ptr<pl::TnClientDataSet>& periodos =
      tipo == TTipoCompl::Folha ? c.FcurPerCalculoCalcs : c.curPerCalculoDissidio;
  auto& rc = c.FcurCalculoRateioCompl;
  const int periodoInss = tipo == TTipoCompl::Folha ? 1 : 6;
  // Codes below 5001 take part without asking CodigoParticipa. The same test guards both passes,
  // so a part excluded here is left untouched to the end.
  auto participa = [](const TDadosRateio& r) {
    return (r.CodigoEvento < 5001 || complementar::CodigoParticipa(r.CodigoEvento)) &&
           !complementar::EstruturaTrocoEstouro(r.CodigoEstrut);
  };
  if (Tem(rc)) {
    PercorrerPeriodos(c, periodos, [&](int periodo, int tipoPeriodo) {
      for (auto& parte : c.FRateioCalculado) {
        TDadosRateio& r = *parte;
        if (!participa(r)) continue;
        const bool conta = complementar::ProcedParticipa(r.CodigoProced, r.CodigoEstrut, tipoPeriodo == periodoInss);
        // The search stops on the first row of the company, period, contract and event; the loop
        // then reads on while those four fields match, which relies on such rows being adjacent.
        if (Localizar(*rc, {pl::Variant(c.FCodigoEmpresa), pl::Variant(periodo), pl::Variant(c.FCodigoFuncContr),
                            pl::Variant(r.CodigoEvento)})) {
          for (; !rc->Eof() && Int(rc, 0) == c.FCodigoEmpresa && Int(rc, 1) == periodo &&
                 Int(rc, 2) == c.FCodigoFuncContr && Int(rc, 3) == r.CodigoEvento;
               rc->Next()) {
            // Each part loses only its own earlier share. A part of 300 in cost centre 10, with
            // earlier rows of 200 for centre 10 and 100 for centre 20, ends at 100.
            if (!conta || Int(rc, 5) != r.CodigoOutEmp || Num(rc, 6) != r.CodigoCentroCusto ||
                Int(rc, 9) != r.CodigoProfTipoAula)
              continue;
            // Structure 97.02.03 keeps its value here, but its base is still reduced under
            // procedures 82 and 83.
            if (r.CodigoEstrut != "97.02.03") r.Valor -= Num(rc, 8);
            if (FgtsOuPis(r.CodigoProced)) r.Base -= Num(rc, 7);
          }
        }
        // The floor works after each period, not once at the end, so the order matters: 100 less
        // 150 becomes 0, and a later row of -30 then gives 30, where a single final floor would
        // give 0.
        if (r.Valor < 0) r.Valor = 0;
      }
    });
  }
  // A part of an event that has nothing left to pay has nothing either.
  for (auto& parte : c.FRateioCalculado) {
    TDadosRateio& r = *parte;
    if (!participa(r)) continue;
    TDadosEvento* e = nullptr;
    // Needs the final event value, so the callers run this after closing the events. It applies
    // even when there are no earlier apportionment rows, and it clears the value but not the base.
    if (c.GetEvento(r.CodigoEvento, e) && e->Valor == 0) r.Valor = 0;
  }
}

}  // namespace

// Steps 4.2 to 4.7 of every event of a complement, after its reduction.
static void FecharEvento(TCalculoContainer& c, TDadosEvento& e, complementar::TTotais& totais) {
  if (c.FOpcoesFiltroImpostos != 0) e.Acumular = true;
  // Must follow the reduction and precede Acumular, so that the totals are built from the adjusted
  // difference rather than the full amount.
  complementar::AjustarValorEGravar(e);
  if ((e.CodigoEstrut == "98.03.02" || e.CodigoEstrut == "98.02.03") && c.FTemFerias) complementar::Anular(e);
  // A salary-advance complement pays no INSS, FGTS or PIS.
  if (c.FTipoDctoCompl == 2 && (e.CodigoProced == 80 || e.CodigoProced == 82 || e.CodigoProced == 83)) {
    // Comes after AjustarValorEGravar so that nothing set there for value or Gravar survives. The
    // base is not cleared and reaches Acumular as it stands.
    e.Valor = 0;
    e.Gravar = false;
  }
  complementar::Acumular(c, e, totais);
}

void TmoxOCalculo::CalcularComplementar() {
  TCalculoContainer& c = *FContainer;
  c.FGravarEv = false;
  // The totals are cleared before the loop because the closing of each event adds its difference
  // to them; amounts left from the full calculation would otherwise be counted too.
  complementar::TTotais totais = complementar::ZerarTotais(c);
  FBaseMesAntNormal = FBaseMesAnt13 = FValorMesAnt = 0;
  for (auto& item : c.FEventoCalculado) {
    TDadosEvento& e = *item;
    // Skips the closing as well as the reduction, so these events are not accumulated by this
    // loop.
    if (complementar::EstruturaTrocoEstouro(e.CodigoEstrut)) continue;
    ReduzirPorPeriodos(c, e, TTipoCompl::Folha);
    FecharEvento(c, e, totais);
  }
  // Has to wait for the whole loop, because it compares the reduced event values with zero.
  ReduzirRateio(c, TTipoCompl::Folha);
}

void TmoxOCalculo::CalcularComplementarDissidio() {
  // When this returns true the method ends before clearing any total or reducing any event.
  if (CalculaDissidioSemTipo6()) return;
  TCalculoContainer& c = *FContainer;
  c.FGravarEv = false;
  complementar::TTotais totais = complementar::ZerarTotais(c);
  FBaseMesAntNormal = FBaseMesAnt13 = FValorMesAnt = 0;
  for (auto& item : c.FEventoCalculado) {
    TDadosEvento& e = *item;
    if (complementar::EstruturaTrocoEstouro(e.CodigoEstrut)) continue;
    ReduzirPorPeriodos(c, e, TTipoCompl::Dissidio);
    FecharEvento(c, e, totais);
  }
  ReduzirRateio(c, TTipoCompl::Dissidio);
}

namespace {

// One earlier receipt of the vacation being paid again.
struct TReciboAnterior {
  pl::TDateTime Inicio = 0;     // DataInicialFerias
  int Seq = 0;                  // SeqReciboFerias
  pl::TDateTime DataPgto = 0;   // DataPgto
  pl::TDateTime InicioOri = 0;  // DataInicialFeriasOri
};

// Collects the receipts once, before the events are walked, so that one list serves all of them.
// An empty list leaves the events unreduced.
std::vector<TReciboAnterior> RecibosAnteriores(TCalculoContainer& c) {
  std::vector<TReciboAnterior> r;
  auto& rf = c.curReciboFerias;
  if (!Tem(rf)) return r;
  // The receipt being calculated stays the current row.
  const int linha = rf->RecNo();
  container_linhas::PercorrerFuncionario(c, rf, [&](pl::TnClientDataSet& ds) {
    const int seq = ds.Fields(6)->AsInteger();
    // Strictly lower numbers count as earlier: while receipt 3 is calculated, receipts 1 and 2 are
    // collected and 3 itself is not.
    if (seq >= c.FSeqReciboFerias) return;
    // A cursor without field 28 yields 0 as the first start, which MesmaData later matches with a
    // null field.
    r.push_back({Data(rf, 4), seq, Data(rf, 14), ds.FieldCount() > 28 ? Data(rf, 28) : 0.0});
  });
  // A record number of zero or less means there was no row to go back to.
  if (linha > 0) rf->SetRecNo(linha);
  return r;
}

bool MesmaData(const pl::TField* f, pl::TDateTime d) {
  // Compares whole days, so 08:00 and 17:30 of one day are equal. An absent or null field matches
  // only the date 0.
  return f != nullptr && !f->IsNull() ? pl::DateOf(f->AsDateTime()) == pl::DateOf(d) : d == 0;
}

void ReduzirPorRecibos(TCalculoContainer& c, TDadosEvento& e, const std::vector<TReciboAnterior>& recibos) {
  if (!complementar::CodigoParticipa(e.CodigoEvento)) return;
  const std::string& estrut = e.CodigoEstrut;
  if (!complementar::ProcedParticipa(e.CodigoProced, estrut, true)) return;
  auto& fe = c.FcurFeriasEvento;
  if (!Tem(fe)) return;
  const pl::Variant empresa(c.FCodigoEmpresa), contrato(c.FCodigoFuncContr);
  const auto entradas = complementar::EntradasTipoAula(c, e.CodigoEvento);
  for (const TReciboAnterior& r : recibos) {
    if (!Localizar(*fe, {empresa, contrato, pl::Variant(estrut), pl::Variant(e.CodigoEvento),
                         pl::Variant::FromDate(r.Inicio), pl::Variant(r.Seq)}))
      continue;
    for (; !fe->Eof() && Int(fe, 0) == c.FCodigoEmpresa && Int(fe, 1) == c.FCodigoFuncContr &&
           container_linhas::Texto(fe, 2) == estrut && Int(fe, 3) == e.CodigoEvento &&
           MesmaData(fe->Fields(4), r.Inicio) && Int(fe, 5) == r.Seq;
         fe->Next()) {
      // The continue still advances the cursor through the loop header. These structures lose
      // neither value, base nor class-type entries.
      if (estrut == "97.02.02" || estrut == "97.02.03" || estrut == "98.02.03") continue;
      if (c.FOpcoesFiltroImpostos == 0) {
        // A later instalment of the vacation pays no salary of its own.
        if (estrut == "03.01.01.01")
          e.Valor = 0;
        else
          e.Valor -= Num(fe, 11);
      }
      // Runs whatever the tax filter options are, unlike the event value above. It searches a
      // separate cursor, so the position in the event rows is kept.
      for (const auto& [tipoAula, entrada] : entradas) {
        auto& fp = c.FcurFeriasEventoProf;
        if (!Tem(fp) || !Localizar(*fp, {empresa, contrato, pl::Variant(estrut), pl::Variant(e.CodigoEvento),
                                         pl::Variant::FromDate(r.Inicio), pl::Variant(r.Seq)}))
          continue;
        // The earlier receipt's own row of the class type (its number, payment
        // date and first vacation start).
        for (; !fp->Eof() && Int(fp, 0) == c.FCodigoEmpresa && Int(fp, 1) == c.FCodigoFuncContr &&
               container_linhas::Texto(fp, 2) == estrut && Int(fp, 3) == e.CodigoEvento &&
               MesmaData(fp->Fields(4), r.Inicio) && Int(fp, 5) == r.Seq;
             fp->Next()) {
          if (!MesmaData(fp->Fields(8), r.DataPgto) || Int(fp, 21) != tipoAula ||
              (fp->FieldCount() > 23 && !MesmaData(fp->Fields(23), r.InicioOri)))
            continue;
          entrada->Valor -= Num(fp, 11);
          if (FgtsOuPis(e.CodigoProced)) entrada->Base -= Num(fp, 9);
          // At most one row is taken per class type for each event row; reading on could subtract
          // a second match.
          break;
        }
      }
      if (FgtsOuPis(e.CodigoProced)) e.Base -= Num(fe, 9);
    }
  }
}

}  // namespace

void TmoxOCalculo::CalcularComplementarFerias() {
  TCalculoContainer& c = *FContainer;
  c.FGravarEv = false;
  complementar::TTotais totais = complementar::ZerarTotais(c);
  FBaseMesAntNormal = FBaseMesAnt13 = FValorMesAnt = 0;
  // Read before the loop because the walk moves the receipt cursor and the list does not change
  // from event to event.
  const std::vector<TReciboAnterior> recibos = RecibosAnteriores(c);
  for (auto& item : c.FEventoCalculado) {
    TDadosEvento& e = *item;
    if (complementar::EstruturaTrocoEstouro(e.CodigoEstrut)) continue;
    ReduzirPorRecibos(c, e, recibos);
    FecharEvento(c, e, totais);
  }
}

namespace {

void ReduzirPorReciboIntermitente(TCalculoContainer& c, TDadosEvento& e) {
  if (!complementar::CodigoParticipa(e.CodigoEvento)) return;
  auto& ie = c.FcurIntermitenteEvento;
  if (!Tem(ie)) return;
  const std::string& estrut = e.CodigoEstrut;
  const pl::Variant compet = pl::Variant::FromDate(c.FCompet);
  // The eight search keys follow fields 0 to 7, and the loop below repeats them to stop at the
  // first row of another receipt, event or convocation.
  if (!Localizar(*ie, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(estrut), compet,
                       pl::Variant(1), pl::Variant(c.FSeqReciboIntermitente), pl::Variant(e.CodigoEvento),
                       pl::Variant(c.FcodigoConvocacao)}))
    return;
  // Narrower than the payroll exception: only event 5043 is kept here, while 5082 is reduced.
  const bool excecao = pl::YearOf(c.FDataPgto) != pl::YearOf(c.FCompet) && e.CodigoEvento == 5043;
  const auto entradas = complementar::EntradasTipoAula(c, e.CodigoEvento);
  for (; !ie->Eof() && Int(ie, 0) == c.FCodigoEmpresa && Int(ie, 1) == c.FCodigoFuncContr &&
         container_linhas::Texto(ie, 2) == estrut && MesmaData(ie->Fields(3), c.FCompet) && Int(ie, 4) == 1 &&
         Int(ie, 5) == c.FSeqReciboIntermitente && Int(ie, 6) == e.CodigoEvento &&
         Int(ie, 7) == c.FcodigoConvocacao;
       ie->Next()) {
    if (!complementar::ProcedParticipa(e.CodigoProced, estrut, Int(ie, 4) == 1)) continue;
    if (estrut == "97.02.03") continue;
    const double valor = Num(ie, 11);
    const double base = Num(ie, 9);
    if (!excecao) {
      if (c.FOpcoesFiltroImpostos == 0) e.Valor -= valor;
      for (const auto& [tipoAula, entrada] : entradas) {
        if (!c.EncontrarEventoProfessor(tipoAula)) continue;
        entrada->Valor -= valor;
        if (FgtsOuPis(e.CodigoProced)) entrada->Base -= base;
      }
    }
    // Outside the exception, so the base of procedures 82 and 83 falls even when the value is
    // kept.
    if (FgtsOuPis(e.CodigoProced)) e.Base -= base;
  }
}

}  // namespace

void TmoxOCalculo::CalcularComplementarIntermitente() {
  TCalculoContainer& c = *FContainer;
  c.FGravarEv = false;
  complementar::TTotais totais = complementar::ZerarTotais(c);
  FBaseMesAntNormal = FBaseMesAnt13 = FValorMesAnt = 0;
  // The monthly receipt of the same convocation; without it nothing is taken.
  const bool temRecibo =
      Localizar(c.FcurReciboIntermitente,
                {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(c.FcodigoConvocacao),
                 pl::Variant::FromDate(c.FCompet), pl::Variant(1), pl::Variant(c.FSeqReciboIntermitente)});
  for (auto& item : c.FEventoCalculado) {
    TDadosEvento& e = *item;
    if (complementar::EstruturaTrocoEstouro(e.CodigoEstrut)) continue;
    // Without the receipt the events are still closed below, so the totals are rebuilt from their
    // full values.
    if (temRecibo) ReduzirPorReciboIntermitente(c, e);
    FecharEvento(c, e, totais);
  }
}
