// Execution frame of one event: preparation, launched values, the
// procedure's own step, limits of the result and its storage in the
// container, per teacher class type when the procedure asks for it.
#include <cmath>
#include <exception>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"

using container_busca::Localizar;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// A loaded cursor with rows: a key search on it is worth making.
inline bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) {
  return ds && ds->Active() && !ds->IsEmpty();
}

// Columns of the event cursor.
enum ColunaEvento : int { ceProced = 2, ceEstrut = 3, ceRefer = 4, ceMinimo = 7, ceMaximo = 8 };
// Column of the contract-type cursor: the 13th salary is proportional by days.
constexpr int ctProporcCalculo13Dia = 12;
// Columns of the teacher-contract cursor.
enum ColunaContratoProf : int { cpTipoAula = 2, cpDescrTipoAula = 10 };

bool Entre(int v, int de, int ate) { return v >= de && v <= ate; }

// True when v equals one of the listed values: Um(proced, 8, 40) holds for 8 and for 40.
template <class... T>
bool Um(int v, T... valores) {
  return ((v == valores) || ...);
}

// Sets the class type back to none when a loop over class types ends.
class TRestaurarTipoAula {
 public:
  // With descricao set, the class type's description is cleared as well; loops that do not change
  // the description leave it out.
  explicit TRestaurarTipoAula(TmoxOProcedBasePack& p, bool descricao = false)
      : p_(p), descricao_(descricao) {}
  ~TRestaurarTipoAula() {
    p_.SetCodigoProfTipoAula(0);
    if (descricao_) p_.FDescrTipoAula.clear();
  }
  TRestaurarTipoAula(const TRestaurarTipoAula&) = delete;
  TRestaurarTipoAula& operator=(const TRestaurarTipoAula&) = delete;

 private:
  TmoxOProcedBasePack& p_;
  bool descricao_;
};

}  // namespace

// A pack without a container counts as having the memory off, so callers need no null test of
// their own.
bool TmoxOProcedBasePack::MemoriaLigada() const { return FContainer != nullptr && FContainer->FUtilMemCalc; }

// Keeps the memory lines of an event that ended with a value, negative ones included, and drops
// those of an event that ended at 0.
void TmoxOProcedBasePack::ValidarOuExcluirMemoria() {
  if (!MemoriaLigada()) return;
  if (FResultadoValor != 0)
    ValidarMemCalcEvento();
  else
    ExcluirMemCalcEvento();
}

// ---- Frame ------------------------------------------------------------------------

void TmoxOProcedBasePack::_Executar(int ACodigoEvento) {
  // Checked before the try block, since the error message built below reads the container.
  if (FContainer == nullptr) throw pl::Exception("Procedimento executado sem o contêiner do cálculo");
  TCalculoContainer& c = *FContainer;
  // Clears the class type an earlier run may have left, so the event starts as a whole.
  SetCodigoProfTipoAula(0);
  FDescrTipoAula.clear();
  FCodigoEvento = ACodigoEvento;
  SetEstruturaEventoPack(Texto(c.FcurEvento, ceEstrut));
  // Both flags start on; the later steps turn them off for events that must not be recorded or
  // accumulated.
  FGravar = true;
  FAcumular = true;
  try {
    // The divisor of the 13th salary is 365 when the contract type asks for proportion by days,
    // otherwise 12 for months.
    FDividir13 = pl::Trim(Texto(c.FcurTipoContrato, ctProporcCalculo13Dia)) == "1" ? 365 : 12;
    if (MemoriaLigada()) IniciarMemCalcEvento();
    // Only this event's formulas are seen by the formula step.
    if (container_busca::Aberto(c.FcurEventoFormula) && !c.FcurEventoFormula->GetIndexFieldNames().empty())
      c.FcurEventoFormula->SetRange({pl::Variant(ACodigoEvento)}, {pl::Variant(ACodigoEvento)});

    // A false return means that nothing is left to calculate: the event was filtered out, or its
    // launched values were already stored. The memory is dropped only if there is no value.
    if (!FAntesExecutar(ACodigoEvento)) {
      if (FResultadoValor == 0 && MemoriaLigada()) ExcluirMemCalcEvento();
      return;
    }
    // The per-class-type path builds the bases, applies the limits and stores the result itself,
    // so the steps below must not run after it.
    if (c.FUtilCalcProfNovo && FEventoTipoAulaSeparado()) {
      ExecutarPorTipoAula(ACodigoEvento);
      return;
    }
    // The bases come first because the procedure's own step works from their totals; limits and
    // storage follow in FDepoisExecutar.
    FMontarBase(ACodigoEvento);
    if (FExecutarInterno(ACodigoEvento)) {
      FDepoisExecutar(ACodigoEvento);
      if (MemoriaLigada()) {
        // Tax events keep their memory even when the result is 0.
        if (Int(c.FcurEvento, ceRefer) == treImposto || FResultadoValor != 0)
          ValidarMemCalcEvento();
        else
          ExcluirMemCalcEvento();
      }
    } else if (FResultadoValor == 0 && MemoriaLigada()) {
      ExcluirMemCalcEvento();
    }
  } catch (const EmoxOProcedBase&) {
    // The procedure gave the event up: it ends here, the run goes on.
  } catch (const std::exception& e) {
    // Other errors go on to the caller with the event and procedure codes in front and the
    // original text on the next line.
    throw pl::Exception("Código Evento: " + std::to_string(ACodigoEvento) + " Código Procedimento: " +
                        std::to_string(Int(c.FcurEvento, ceProced)) + " Erro: " + "\r\n" + e.what());
  }
}

// Walks the teacher contracts twice. The first walk calculates and stores each class type and
// gathers the event totals; the limits are then applied to the sum, and the second walk spreads
// the limited value back and finishes each class type.
void TmoxOProcedBasePack::ExecutarPorTipoAula(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  const int proced = Int(c.FcurEvento, ceProced);
  const int refer = Int(c.FcurEvento, ceRefer);
  double refTotal = 0, valTotal = 0, baseTotal = 0;
  bool executou = false;
  auto& prof = c.FcurFuncContratoProf;
  // Runs the step on each contract row of the employee. It stops at the first row of another
  // employee, so the cursor must keep the rows of one employee together.
  auto percorrer = [&](auto&& passo) {
    if (!Localizar(prof, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) return;
    for (; !prof->Eof() && c.MesmoFuncionario(*prof, 0, 1); prof->Next()) passo();
  };
  {
    // The inner block ends this guard before the totals are handled, so the limits below are
    // applied with class type 0, to the event as a whole.
    TRestaurarTipoAula restaurar(*this, true);
    percorrer([&] {
      SetCodigoProfTipoAula(Int(prof, cpTipoAula));
      FDescrTipoAula = Texto(prof, cpDescrTipoAula);
      FMontarBase(ACodigoEvento);
      TEventoTipoAula* e = nullptr;
      // Figures already stored for this class type become the starting result of the procedure's
      // step.
      if (c.EncontrarEventoTipoAula(ACodigoEvento, FCodigoProfTipoAula, e, false)) {
        FResultadoReferencia = e->Referencia;
        SetResultadoValorPack(e->Valor);
      }
      // Returning from the lambda moves on to the next contract: a refused class type is not
      // stored and adds nothing to the totals.
      if (!FExecutarInterno(ACodigoEvento)) return;
      executou = true;
      c.EncontrarEventoTipoAula(ACodigoEvento, FCodigoProfTipoAula, e, true);
      // Amounts and references are stored with two decimals, bases with nine.
      e->Valor = pl::RoundValor(FResultadoValor, 2);
      e->Referencia = pl::RoundValor(FResultadoReferencia, 2);
      e->Base = pl::RoundValor(FResultadoBase, 9);
      e->DiferencaBase = pl::RoundValor(FDiferencaBase, 9);
      e->DiferencaReferencia = pl::RoundValor(FDiferencaReferencia, 2);
      e->DiferencaValor = pl::RoundValor(FDiferencaValor, 2);
      // Done before the totals are gathered, so a class type that pays nothing does not contribute
      // its reference.
      if (e->Valor + e->DiferencaValor <= 0) e->Referencia = 0;
      // References are summed only for hour and average events outside structure 04: 40 and 20
      // hours give 60. Elsewhere the largest one stands, so 30 and 30 days remain 30. Procedures 8
      // and 40 take the largest even when measured in hours.
      if (Um(proced, 8, 40))
        refTotal = std::max(refTotal, e->Referencia);
      else if ((refer == treHora || refer == treMedia) && !FEstruturaEvento.starts_with("04"))
        refTotal += e->Referencia;
      else
        refTotal = std::max(refTotal, e->Referencia);
      // For these events each class type replaces the total, so the last one calculated gives the
      // value of the event.
      if (Um(ACodigoEvento, 5001, 5015, 5016, 5017))
        valTotal = e->Valor;
      else
        valTotal += e->Valor;
      // The base follows the same idea with its own list: these procedures and event 5020 keep the
      // base of the last class type instead of a sum.
      if (Um(proced, 23, 24, 25, 26, 48, 49, 89, 92) || ACodigoEvento == 5020)
        baseTotal = e->Base;
      else
        baseTotal += e->Base;
    });
  }
  // A tax event with value 0 keeps its memory as long as it has a reference; when both totals are
  // 0, its memory goes too.
  if ((refer != treImposto && valTotal == 0) || (refTotal == 0 && valTotal == 0)) ExcluirMemCalcEvento();
  if (!executou) {
    if (FResultadoValor == 0 && MemoriaLigada()) ExcluirMemCalcEvento();
    return;
  }
  FResultadoReferencia = refTotal;
  // Here the reference is the number of twelfths instead of the total gathered above. With FAvos13
  // at 10, FAvos13LicMat at 0, and one each for app and api, it is 12. Those two count only when
  // positive and when their own setting is on.
  if (FEstruturaEvento.starts_with("04") && proced == 25 && !FEstruturaEvento.starts_with("04.04.07.01") &&
      !FEstruturaEvento.starts_with("04.05.07.01") && !FEstruturaEvento.starts_with("04.07.07.01")) {
    const int app = c.FAvos13APP > 0 && c.GetConsiderarAPPCalcINSS() ? c.FAvos13APP : 0;
    const int api = c.FAvos13API > 0 && c.GetConsiderarAPICalcINSS() ? c.FAvos13API : 0;
    FResultadoReferencia = app + c.FAvos13 + c.FAvos13LicMat + api;
  }
  SetResultadoValorPack(valTotal);
  FResultadoBase = baseTotal;
  // Applies the limits to the sum and leaves the value from before them in FResultadoDifMaxMin,
  // which the next step divides by.
  FValidaResultadoEvento(ACodigoEvento);
  // The limited total is spread back over the class types in proportion.
  const double razao = pl::Dividir(FResultadoValor, FResultadoDifMaxMin);
  if (c.FUtilCalcProfNovo && FEventoTipoAulaSeparado()) {
    TRestaurarTipoAula restaurar(*this);
    percorrer([&] {
      SetCodigoProfTipoAula(Int(prof, cpTipoAula));
      TEventoTipoAula* e = nullptr;
      c.EncontrarEventoTipoAula(ACodigoEvento, FCodigoProfTipoAula, e, false);
      // With vacations present, the differences held by the pack at this point replace the ones
      // stored in the first walk.
      if (c.FTemFerias) {
        e->DiferencaBase = pl::RoundValor(FDiferencaBase, 9);
        e->DiferencaReferencia = pl::RoundValor(FDiferencaReferencia, 2);
        e->DiferencaValor = pl::RoundValor(FDiferencaValor, 2);
      }
      e->Valor = e->Valor * razao;
      // A class type is set here, so FDepoisExecutar takes its branch for a single one and does
      // not loop over them again.
      FDepoisExecutar(ACodigoEvento);
      if (MemoriaLigada()) {
        if (refer == treImposto || FResultadoValor != 0)
          ValidarMemCalcEvento();
        else
          ExcluirMemCalcEvento();
      }
    });
  }
  // Comes after both walks, when the lines of each class type have been kept or dropped.
  ValidarMemCalcEventoTotais();
}

// Passes the event through a chain of tests, where the first refusal ends it. True means that the
// bases and the procedure's own step still have to run.
bool TmoxOProcedBasePack::_AntesExecutar(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  // The results live in the pack and outlast an event, so they are zeroed here before any test can
  // return.
  FValorTotal13Adto = FValorTotal13Int = FValorTotalAnual = FValorAcrescentar = 0;
  FResultadoBase = FResultadoReferencia = FResultadoValor = 0;
  FDiferencaBase = FDiferencaReferencia = FDiferencaValor = 0;
  pl::MemCalc()->SetIdFiltro(0);
  // The tax filter looks only at codes below 5000; events from 5000 up go on regardless of it.
  if (c.FOpcoesFiltroImpostos > 0 && ACodigoEvento < 5000 && !FRecalcularImpostos(ACodigoEvento))
    return false;
  if (!FCalcular13AdtoFerias(ACodigoEvento)) return false;
  if (!FCalcularValorAnterior(ACodigoEvento)) return false;
  if (FCalcularEvento(ACodigoEvento)) {
    TDadosEvento* evento = nullptr;
    c.EncontrarEvento(ACodigoEvento, evento, true);
    // A salary advance records and accumulates only its own events.
    if (c.FCodigoTipoCalc == tncfAdiantSal && !Um(evento->CodigoProced, 12, 27, 28, 55, 81) &&
        ACodigoEvento != 5002 && !Entre(ACodigoEvento, 5020, 5023) && !Entre(ACodigoEvento, 5031, 5058)) {
      FGravar = false;
      FAcumular = false;
    }
    if (FChecarEventoLancamento(ACodigoEvento)) return true;
    ValidarOuExcluirMemoria();
    return false;
  }
  // An event that is not to be calculated can still receive integrated values under the teacher
  // calculation in these calculation types. They are stored here at once, and the return stays
  // false because the procedure's own step must not run.
  if (c.FUtilCalcProfNovo && Um(c.FCodigoTipoCalc, 1, 5, 6, 7, 60, 61) && !c.FCalculandoResilicao) {
    FIntegrarResilicao(ACodigoEvento);
    FDepoisExecutarTipoAula(ACodigoEvento);
    ValidarOuExcluirMemoria();
  }
  return false;
}

// False means that the launched values are the result and have been stored here; true sends the
// event on to its own calculation.
bool TmoxOProcedBasePack::_ChecarEventoLancamento(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  FTemValoresLancamento = FPegarValoresLancamento(ACodigoEvento);
  TDadosEvento* evento = nullptr;
  c.EncontrarEvento(ACodigoEvento, evento, true);
  // Launched values normally replace the calculation, except for hour events and procedures 73 and
  // 91, which still calculate. In a complementary payroll with a union adjustment code and
  // FTipoDctoCompl 3, the launched values stand even for those.
  const bool usarLancados =
      (FTemValoresLancamento && evento->ReferEvento != treHora && !Um(evento->CodigoProced, 73, 91)) ||
      (c.FCodigoTipoCalc == tncfFolhaCompl && c.FCodigoSindDissidioEmp > 0 && c.FTipoDctoCompl == 3 &&
       FTemValoresLancamento);
  if (!usarLancados) return true;
  const std::string estrutura = evento->CodigoEstrut;
  const bool variavel =
      Localizar(c.curEventoVariavel, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                      pl::Variant(FEstruturaEvento), pl::Variant(ACodigoEvento)});
  // A structure 03 event found among the variable events keeps its launched amount without the
  // vacation proportion.
  if (!(variavel && FEstruturaEvento.starts_with("03"))) FCalcularPropFerias(ACodigoEvento);
  // Structure 04.02 is recorded only in calculation types 21 and 23. A provision run accumulates
  // it without recording it.
  if (estrutura.starts_with("04.02")) {
    const bool decimo = Um(c.FCodigoTipoCalc, 21, 23);
    FGravar = decimo;
    FAcumular = decimo || c.FCalculandoProvisao;
  }
  if (c.FUtilCalcProfNovo && FCodigoProfTipoAula == 0)
    FDepoisExecutarTipoAula(ACodigoEvento);
  else
    FDepoisExecutar(ACodigoEvento);
  // Comes after the storage step because the limits or a substitution can still change the result
  // that decides whether the memory is kept.
  ValidarOuExcluirMemoria();
  return false;
}

void TmoxOProcedBasePack::_DepoisExecutar(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  // Rounded before the limits, so the minimum and maximum are compared with the amount in cents:
  // 1234.567 is tested as 1234.57.
  SetResultadoValorPack(pl::RoundValor(FResultadoValor, 2));
  // The apportionment follows the limits, so it divides the final value.
  auto validarERatear = [&] {
    FValidaResultadoEvento(ACodigoEvento);
    if (c.FUtilRateio) FCalcularRateio(ACodigoEvento);
  };
  if (!c.FUtilCalcProfNovo) {
    validarERatear();
  } else if (FCodigoProfTipoAula < 1) {
    TRestaurarTipoAula restaurar(*this);
    for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
      SetCodigoProfTipoAula(contrato->CodigoProfTipoAula);
      // Read while the class type is set, so each class type gets its own hour value and not the
      // sum.
      const double valorHora = FGetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
      TEventoTipoAula* e = nullptr;
      c.EncontrarEventoTipoAula(ACodigoEvento, FCodigoProfTipoAula, e, true);
      e->ValorHora = valorHora;
      validarERatear();
    }
  } else {
    // The caller is already going through the class types, so only the current one is stored.
    const double valorHora = FGetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
    TEventoTipoAula* e = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEvento, FCodigoProfTipoAula, e, true);
    e->ValorHora = valorHora;
    validarERatear();
  }
  // Comes last because the value and the accumulate flag are final only after the limits and the
  // substitution.
  FCalcularAcumuladores(ACodigoEvento);
}

bool TmoxOProcedBasePack::EventoLancadoVariavel(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  if (!container_busca::Aberto(c.curEventoVariavel)) return false;
  pl::TnClientDataSet& ds = *c.curEventoVariavel;
  // The cursor is shared, so its position is saved and put back: asking the question does not
  // disturb a caller that is reading it.
  const auto posicao = ds.GetBookmark();
  const bool achou = Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                    pl::Variant(FEstruturaEvento), pl::Variant(ACodigoEvento)});
  if (ds.BookmarkValid(posicao)) ds.GotoBookmark(posicao);
  return achou;
}

// Settles the event in a fixed order: substitution, limits, negative results, storage, and last
// the recording flags. The late rules on the flags deliberately override the earlier ones, so
// their order matters.
void TmoxOProcedBasePack::_ValidaResultadoEvento(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  // Substitution: another event of the employee already paid takes its place.
  if (Tem(c.FcurEventoSubst) && Localizar(c.FcurEventoSubst, {pl::Variant(ACodigoEvento)})) {
    pl::TnClientDataSet& subst = *c.FcurEventoSubst;
    for (; !subst.Eof() && subst.Fields(0)->AsInteger() == ACodigoEvento; subst.Next()) {
      TDadosEvento* outro = nullptr;
      // The other event must already have a positive value in the container, so it has to be
      // calculated before this one for the substitution to work.
      if (c.GetEvento(subst.Fields(1)->AsInteger(), outro) && outro->Valor > 0) {
        FResultadoValor = 0;
        FResultadoReferencia = 0;
        FResultadoBase = 0;
        FGravar = false;
        FAcumular = false;
        break;
      }
    }
  }
  // This complementary payroll turns the flags on again, even after a substitution. A result with
  // no value and no base is still switched off further down.
  if (!FAcumular && c.FCodigoSindDissidioEmp > 0 && c.FCodigoTipoCalc == tncfFolhaCompl &&
      c.FTipoDctoCompl == 3) {
    FGravar = true;
    FAcumular = true;
  }
  // Limits: a value of 0 or below is never raised to the minimum.
  FResultadoDifMaxMin = FResultadoValor;
  // With a minimum of 100, a result of 80 becomes 100; with a maximum of 500, a result of 620
  // becomes 500. A maximum of 0 means no maximum. The minimum is tested first, and a result raised
  // to it is not compared with the maximum.
  if (FResultadoValor > 0) {
    const double minimo = Num(c.FcurEvento, ceMinimo);
    const double maximo = Num(c.FcurEvento, ceMaximo);
    if (minimo > FResultadoValor)
      SetResultadoValorPack(minimo);
    else if (maximo < FResultadoValor && maximo != 0)
      SetResultadoValorPack(maximo);
  }
  TDadosEvento* r = nullptr;
  c.EncontrarEvento(ACodigoEvento, r, true);
  // A negative result clears the related totals too, so none of them is stored without its value.
  // Event 5020 is allowed to stay negative.
  if (FResultadoValor < 0 && ACodigoEvento != 5020) {
    FResultadoValor = 0;
    FResultadoBase = FResultadoReferencia = 0;
    FValorTotal13Adto = FValorTotal13Int = FValorTotalAnual = 0;
    FValorAcrescentar = 0;
    FResultadoDifMaxMin = 0;
  }
  r->Base = FResultadoBase;
  r->Referencia = FResultadoReferencia;
  r->Valor = FResultadoValor;
  // A 13th-salary total of 0 counts as not supplied and takes the result of the event: with a
  // result of 500 and no separate total, 500 is stored.
  r->ValorTotal13Adto = FValorTotal13Adto != 0 ? FValorTotal13Adto : FResultadoValor;
  r->ValorTotal13Int = FValorTotal13Int != 0 ? FValorTotal13Int : FResultadoValor;
  r->ValorTotalAnual = FValorTotalAnual != 0 ? FValorTotalAnual : FValorTotal13Int;
  r->ReferInterna = FReferInterna;
  r->Gravar = FGravar;
  r->Acumular = FAcumular;
  // An event without a positive value or base is not recorded, apart from event 5020, and neither
  // is one with a code above 13000. The two exceptions at the end can still turn recording back
  // on.
  if ((r->Valor <= 0 && r->Base <= 0 && r->CodigoEvento != 5020) || ACodigoEvento > 13000) {
    r->Gravar = false;
    r->Acumular = false;
  }
  // Marks that the run has at least one ordinary event to record. Once on, the flag is not turned
  // off here; events from 5000 up, structure 99 and procedures 27, 80 and 81 do not raise it.
  if (!c.FGravarEv && r->Gravar && !Um(r->CodigoProced, 27, 80, 81) && !FEstruturaEvento.starts_with("99") &&
      r->CodigoEvento < 5000)
    c.FGravarEv = true;
  // An event of procedure 50 is recorded even at 0 if it was launched as a variable event or the
  // employee was admitted in December.
  if (r->CodigoProced == 50 &&
      (EventoLancadoVariavel(ACodigoEvento) || ContribuicaoSindicalEmpregadoAdmitidoDezembro())) {
    c.FGravarEv = true;
    r->Gravar = true;
  }
  // Launched events of these two structures are recorded and accumulated even when both value and
  // base are 0.
  if ((FEstruturaEvento.starts_with("07.01") || FEstruturaEvento.starts_with("07.02")) && r->Valor <= 0 &&
      r->Base <= 0 && EventoLancadoVariavel(ACodigoEvento)) {
    r->Gravar = true;
    r->Acumular = true;
  }
}

// Union contribution of an employee admitted in the December of a monthly payroll.
bool TmoxOProcedBasePack::ContribuicaoSindicalEmpregadoAdmitidoDezembro() {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfNormal || pl::MonthOf(c.FCompet) != 12) return false;
  // Dropping the time of day makes an admission on the first day of the period count, whatever
  // hour is stored with it.
  const pl::TDateTime admissao = std::floor(container_linhas::Data(c.FcurFuncionario, 4));
  return container_linhas::Bool(c.FcurFuncionario, 39) && admissao >= std::floor(c.FDataInicial) &&
         admissao <= c.FDataFinal && pl::Trim(Texto(c.FcurFuncionario, 45)) == "1";
}

bool TmoxOProcedBasePack::TemEscalaReducao() {
  TCalculoContainer& c = *FContainer;
  return Localizar(c.FcurFuncEscalaSemReducao,
                   {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)});
}

// ---- Hours and workload --------------------------------------------------------------

TDadosSituacao* TmoxOProcedBasePack::_GetHorasPreCalc(TnTipoSit ATipoSit) {
  TCalculoContainer& c = *FContainer;
  // Without the teacher calculation the container's hours serve directly; with a class type
  // chosen, the hours of that one are read.
  if (!c.FUtilCalcProfNovo) return c.GetHorasPreCalc(ATipoSit);
  if (FCodigoProfTipoAula > 0) return c.GetHorasPreCalcTipoAula(ATipoSit, FCodigoProfTipoAula);
  // Class type 0: the first request keeps the sum over the class types.
  TDadosSituacao* horas = nullptr;
  // A total that already exists is returned as it is. Otherwise the call has just added one, which
  // is filled below.
  if (c.EncontrarTipoSit(horas, ATipoSit, true)) return horas;
  std::int32_t diurnas = 0, noturnas = 0;
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    const TDadosSituacaoTipoAula* t = c.GetHorasPreCalcTipoAula(ATipoSit, contrato->CodigoProfTipoAula);
    // A class type without hours in this situation is left out of the sum.
    if (t == nullptr) continue;
    diurnas += t->HorasDiurnas;
    noturnas += t->HorasNoturnas;
  }
  horas->SetHorasDiurnas(diurnas);
  horas->SetHorasNoturnas(noturnas);
  // With no hours at all the situation type becomes 0, so the entry no longer carries the
  // requested type.
  if (diurnas + noturnas < 1) horas->SetTipoSit(static_cast<TnTipoSit>(0));
  return horas;
}

TDadosSituacaoTipoAula* TmoxOProcedBasePack::_GetHorasPreCalcTipoAula(TnTipoSit ATipoSit,
                                                                      int ACodigoProfTipoAula) {
  return FContainer->GetHorasPreCalcTipoAula(ATipoSit, ACodigoProfTipoAula);
}

namespace {
double HorasTipoAula(TCalculoContainer& c, TnTipoSit tipo, int tipoAula, bool prof) {
  const TDadosSituacaoTipoAula* t = c.GetHorasPreCalcTipoAula(tipo, tipoAula);
  // A missing situation means 0 hours, so the workload getters below can return 0.
  if (t == nullptr) return 0;
  return prof ? t->GetTotalHorasProf() : t->GetTotalHoras();
}
}  // namespace

std::int32_t TmoxOProcedBasePack::_GetCargaMensal() {
  TCalculoContainer& c = *FContainer;
  // The teacher calculation takes the workload from the class type's own hours, and the cast drops
  // any fraction.
  if (c.FUtilCalcProfNovo)
    return static_cast<std::int32_t>(
        HorasTipoAula(c, tntsCargaHorariaProfessores, FCodigoProfTipoAula, false));
  // The reduced workload applies to structure 04.02 in December, when the employee has a scale
  // row. That search moves a cursor, so it comes after the cheaper tests.
  if (pl::MonthOf(c.FCompet) == 12 && FEstruturaEvento.starts_with("04.02") && TemEscalaReducao())
    return c.FPreCalculo->FCargaHoraMensalReducao;
  return c.FPreCalculo->FCargaHoraMensal;
}

std::int32_t TmoxOProcedBasePack::_GetCargaMensalFerias() {
  TCalculoContainer& c = *FContainer;
  if (c.FUtilCalcProfNovo)
    return static_cast<std::int32_t>(
        HorasTipoAula(c, tntsCargaHorariaProfessores, FCodigoProfTipoAula, false));
  return c.FPreCalculo->FCargaHoraMensalFerias;
}

std::int32_t TmoxOProcedBasePack::_GetCargaMensalReal() {
  TCalculoContainer& c = *FContainer;
  // Rounds to the nearest whole number instead of cutting, with halves going to the even
  // neighbour: 100.5 gives 100 and 101.5 gives 102.
  if (c.FUtilCalcProfNovo) return static_cast<std::int32_t>(std::nearbyint(FGetCargaMensalRealProfessor()));
  return c.FPreCalculo->FCargaHoraMensalReal;
}

double TmoxOProcedBasePack::_GetCargaMensalProfessor() {
  // The teacher figure is returned as a double, without the whole-number conversion made by
  // _GetCargaMensal.
  return HorasTipoAula(*FContainer, tntsCargaHorariaProfessores, FCodigoProfTipoAula, true);
}

double TmoxOProcedBasePack::_GetCargaMensalRealProfessor() {
  return HorasTipoAula(*FContainer, tntsCargaHorariaRealProfessores, FCodigoProfTipoAula, true);
}

std::int32_t TmoxOProcedBasePack::_GetTotalHorasDiurnas() {
  TmoxOPreCalculo& p = *FContainer->FPreCalculo;
  return FContainer->FUtilCalcProfNovo ? p.GetTotalHorasDiurnasTipoAula(FCodigoProfTipoAula)
                                       : p.GetTotalHorasDiurnas();
}

std::int32_t TmoxOProcedBasePack::_GetTotalHorasDiurnasIndenizadas() {
  TmoxOPreCalculo& p = *FContainer->FPreCalculo;
  return FContainer->FUtilCalcProfNovo ? p.GetTotalHorasDiurnasIndenizadasTipoAula(FCodigoProfTipoAula)
                                       : p.GetTotalHorasDiurnasIndenizadas();
}

std::int32_t TmoxOProcedBasePack::_GetTotalHorasNoturnas() {
  TmoxOPreCalculo& p = *FContainer->FPreCalculo;
  return FContainer->FUtilCalcProfNovo ? p.GetTotalHorasNoturnasTipoAula(FCodigoProfTipoAula)
                                       : p.GetTotalHorasNoturnas();
}

std::int32_t TmoxOProcedBasePack::_GetTotalHorasNoturnasIndenizadas() {
  TmoxOPreCalculo& p = *FContainer->FPreCalculo;
  return FContainer->FUtilCalcProfNovo ? p.GetTotalHorasNoturnasIndenizadasTipoAula(FCodigoProfTipoAula)
                                       : p.GetTotalHorasNoturnasIndenizadas();
}

int TmoxOProcedBasePack::_GetTipoPgtoFeriasMensal() { return FContainer->GetTipoPgtoFeriasMensal(); }

// ---- Split vacation: the result kept in the vacation movement ---------------------------

void TmoxOProcedBasePack::_GravarValorEmMemoriaNoEventoVariavel(const std::string& ACodigoEstrut) {
  TCalculoContainer& c = *FContainer;
  // Only a vacation paid in parts or a one-third payment.
  if (!(Um(c.FCodigoTipoCalc, tncfFerias, tncfFeriasColet) && c.FSeqReciboFerias > 1)) return;
  auto& clone = c.FCloneCurEventoEstrut;
  if (!container_busca::Aberto(clone)) return;
  bool achou = false;
  // An index on the structure column allows a direct key search; without it the row is located by
  // field name.
  if (pl::SameText(clone->GetIndexFieldNames(), clone->Fields(ceEstrut)->FieldName()))
    achou = clone->FindKey({pl::Variant(ACodigoEstrut)});
  else
    achou = clone->Locate(clone->Fields(ceEstrut)->FieldName(), pl::Variant(ACodigoEstrut));
  if (!achou || !container_busca::Aberto(c.FcurFeriasMovim)) return;
  const int evento = clone->Fields(1)->AsInteger();
  pl::TnClientDataSet& movim = *c.FcurFeriasMovim;
  // The six key values decide between changing the existing movement and adding one, so a second
  // call for the same receipt does not create a second row.
  if (Localizar(movim, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                        pl::Variant(ACodigoEstrut), pl::Variant(evento), pl::Variant(c.FSeqReciboFerias),
                        pl::Variant::FromDate(c.FDataInicial)}))
    movim.Edit();
  else
    movim.Append();
  // The key fields are written in both cases, because an appended row starts without them.
  movim.Fields(0)->SetAsInteger(c.FCodigoEmpresa);
  movim.Fields(1)->SetAsInteger(c.FCodigoFuncContr);
  movim.Fields(2)->SetAsString(ACodigoEstrut);
  movim.Fields(3)->SetAsInteger(evento);
  movim.Fields(4)->SetAsInteger(c.FSeqReciboFerias);
  movim.Fields(5)->SetAsDateTime(c.FDataInicial);
  movim.Fields(9)->SetAsFloat(0);
  movim.Fields(10)->SetAsFloat(0);
  // Reference and value are added to what the row holds, with null read as 0. Two calls with
  // values of 100 and 50 leave 150, so repeating a call for the same result would count it twice.
  movim.Fields(8)->SetAsFloat((movim.Fields(8)->IsNull() ? 0.0 : movim.Fields(8)->AsFloat()) +
                              FResultadoReferencia);
  movim.Fields(7)->SetAsFloat((movim.Fields(7)->IsNull() ? 0.0 : movim.Fields(7)->AsFloat()) +
                              FResultadoValor);
  // The class type is not part of the key searched above, so several class types add to one row
  // and this field keeps the last one written.
  movim.Fields(13)->SetAsInteger(FCodigoProfTipoAula);
  movim.Fields(14)->SetAsString(" ");
  movim.Fields(11)->SetAsDateTime(c.FDataFinal);
  movim.Fields(12)->SetAsDateTime(0);
  movim.Post();
}
