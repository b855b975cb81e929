// Amounts the event takes from elsewhere: earlier termination complements and
// earlier calculations of the period, its add-on bases, and the resilições of
// a teacher integrated into the monthly or termination calculation.
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackPassos.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackPredicados.h"

using container_busca::Localizar;
using container_linhas::Int;
using container_linhas::Texto;

namespace {

// Short-circuit order matters: the pointer is tested before the dataset is touched, and a closed
// dataset is never asked whether it is empty.
bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

// Columns of the termination movement.
enum ColunaRescisaoMovim : int { rmComplementar = 4, rmTipoAula = 10, rmBuscarUlt = 12 };
// Columns of the earlier termination results.
enum ColunaRescisaoEvento : int { reEvento = 4, reBase = 6, reRefer = 7, reValor = 8 };
// Columns of the variable launches.
enum ColunaVariavel : int { evTipoAula = 10, evCompet = 13, evBuscarUlt = 14 };
// Columns of the earlier calculated events.
enum ColunaCalculoEvento : int {
  ceEvento = 1,
  cePeriodo = 3,
  ceBase = 4,
  ceRefer = 5,
  ceValor = 6,
  ceSeq = 14
};
// Columns of the resilição results.
enum ColunaResilicao : int { rsTipoAula = 4, rsBase = 7, rsRefer = 8, rsValor = 9, rsData = 11 };

// Base and Valor accumulate while Referencia is overwritten, so the last row read decides the
// reference. Two rows with value 100 and reference 10, then value 50 and reference 5, leave Valor
// 150 and Referencia 5.
void Somar(TDadosEvento& e, double base, double referencia, double valor, bool gravar) {
  e.Base += base;
  e.Referencia = referencia;
  e.Valor += valor;
  e.Gravar = gravar;
}

// Scope guard that puts the class type back to 0 when the scope ends, also when an exception
// leaves it. It does not remember the previous code, so use it only where 0 is the right state
// afterwards.
class TRestaurarTipoAula {
 public:
  explicit TRestaurarTipoAula(TmoxOProcedBasePack& p) : p_(p) {}
  ~TRestaurarTipoAula() { p_.SetCodigoProfTipoAula(0); }
  TRestaurarTipoAula(const TRestaurarTipoAula&) = delete;
  TRestaurarTipoAula& operator=(const TRestaurarTipoAula&) = delete;

 private:
  TmoxOProcedBasePack& p_;
};

// Class types to take: the launch's own, or every class type of the contracts.
std::vector<int> TiposAula(TCalculoContainer& c, int doLancamento) {
  // Callers turn a null class type on the launch into 0, which selects the second branch. The list
  // is empty when FContratosTipoAula is empty, and the callers' loops then do nothing.
  std::vector<int> r;
  if (doLancamento > 0) {
    r.push_back(doLancamento);
  } else {
    for (const auto& [codigo, contrato] : c.FContratosTipoAula) r.push_back(contrato->CodigoProfTipoAula);
  }
  return r;
}

// Writes the reference and the value as separate trace lines under their own parent nodes; a zero
// amount leaves no line.
void Memoria(const std::string& rotulo, double referencia, double valor) {
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  if (referencia != 0) m.AddMemCalc(0, rotulo, referencia, 1, m.IdReferencia, pl::tnMCTpValor, 1, 1);
  if (valor != 0) m.AddMemCalc(0, rotulo, valor, 1, m.IdValor, pl::tnMCTpValor, 1, 1);
}

// Both ends of the period count as inside, and a row with a null date is outside.
bool ResilicaoNoPeriodo(TCalculoContainer& c, pl::TnClientDataSet& ds) {
  const pl::TDateTime d = ds.Fields(rsData)->AsDateTime();
  return !ds.Fields(rsData)->IsNull() && d >= c.FDataInicial && d <= c.FDataFinal;
}

}  // namespace

// Returns true when no earlier amount replaces the calculation, and false when one was taken.
// Termination types read the results of earlier complements, types 5, 6, 7 and 9 read earlier
// calculated events, and other types return true untouched. On false, the rateio and the
// accumulators have already been run here for the event.
bool TmoxOProcedBasePack::_CalcularValorAnterior(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  bool r = true;
  const pl::Variant empresa(c.FCodigoEmpresa), contrato(c.FCodigoFuncContr);
  const int tipo = c.FCodigoTipoCalc;
  TDadosEvento* evento = nullptr;

  if (tipo == 60 || tipo == 61) {
    auto& mov = c.curRescisaoMovim;
    if (Tem(mov) &&
        Localizar(mov, {empresa, contrato, pl::Variant(FEstruturaEvento), pl::Variant(ACodigoEvento)})) {
      // The walk depends on rows being grouped by employee, structure and event, with the
      // complement ascending, because the first row beyond the current complement ends it.
      while (!mov->Eof() && c.MesmoFuncionario(*mov, 0, 1) &&
             mov->Fields(2)->AsString() == FEstruturaEvento && mov->Fields(3)->AsInteger() == ACodigoEvento &&
             mov->Fields(rmComplementar)->AsInteger() <= c.FRescisaoComplementar) {
        // Only a movement flagged "1" asks for earlier amounts. Next must be called before
        // continue, or the loop would stay on the same row.
        if (mov->Fields(rmBuscarUlt)->AsString() != "1") {
          mov->Next();
          continue;
        }
        const int tipoAulaLancto =
            mov->Fields(rmTipoAula)->IsNull() ? 0 : mov->Fields(rmTipoAula)->AsInteger();
        // Visits the complements before the current one: with FRescisaoComplementar at 3 it reads
        // 1 and 2, and at 1 or 0 it reads none, so r stays true.
        for (int i = 1; i < c.FRescisaoComplementar; ++i) {
          auto& re = c.curRescisaoEvento;
          if (Tem(re) && Localizar(re, {empresa, contrato, pl::Variant(i), pl::Variant(FEstruturaEvento)})) {
            while (!re->Eof() && c.MesmoFuncionario(*re, 0, 1) && re->Fields(2)->AsInteger() == i &&
                   re->Fields(3)->AsString() == FEstruturaEvento) {
              // The search key stops at the structure, so rows of other events sharing it come
              // through the loop and have to be filtered here.
              if (re->Fields(reEvento)->AsInteger() == ACodigoEvento) {
                r = false;
                c.EncontrarEvento(ACodigoEvento, evento, true);
                Somar(*evento, re->Fields(reBase)->AsFloat(), re->Fields(reRefer)->AsFloat(),
                      re->Fields(reValor)->AsFloat(), true);
              }
              re->Next();
            }
          }
          // The class type amounts are added beside the event total, not into it. They do not
          // change r; only a match in curRescisaoEvento does that.
          if (c.FUtilCalcProfNovo) {
            c.EncontrarEvento(ACodigoEvento, evento, true);
            for (int t : TiposAula(c, tipoAulaLancto)) {
              if (!Localizar(c.FcurRescisaoEventoProf,
                             {empresa, contrato, pl::Variant(i), pl::Variant(ACodigoEvento), pl::Variant(t)}))
                continue;
              TEventoTipoAula* ta = nullptr;
              c.EncontrarEventoTipoAula(ACodigoEvento, t, ta, true);
              auto& rp = c.FcurRescisaoEventoProf;
              // The class type record takes its Gravar flag from the event, so it is marked for
              // saving only if the event already is.
              Somar(*ta, rp->Fields(5)->AsFloat(), rp->Fields(6)->AsFloat(), rp->Fields(7)->AsFloat(),
                    evento->Gravar);
            }
          }
          // The trace shows the running total up to complement i, not that complement's own share:
          // 100 from the first and 50 from the second appear as 100 and then 150.
          if (MemoriaLigada() && c.EncontrarEvento(ACodigoEvento, evento, false))
            Memoria("Movimento Rescisão Anterior, Compl = " + std::to_string(i), evento->Referencia,
                    evento->Valor);
        }
        mov->Next();
      }
    }
  } else if (tipo == 5 || tipo == 6 || tipo == 7 || tipo == 9) {
    // Sequence of the earlier calculation to read, taken from column 3 for type 9 and column 2 for
    // the others. It stays 0 when the employee has no row, and the loop below then matches only
    // sequence 0.
    int seq = 0;
    if (Localizar(c.FcurFuncPerCalculo, {empresa, contrato}))
      seq = Int(c.FcurFuncPerCalculo, tipo == 9 ? 3 : 2);
    auto& var = c.curEventoVariavel;
    if (Tem(var) &&
        Localizar(var, {empresa, contrato, pl::Variant(FEstruturaEvento), pl::Variant(ACodigoEvento)})) {
      while (!var->Eof() && c.MesmoFuncionario(*var, 0, 1) && var->Fields(3)->AsInteger() == ACodigoEvento) {
        // Launches dated after the current competence, or not flagged "1", are passed over without
        // affecting r.
        if (var->Fields(evCompet)->AsDateTime() > c.FCompet || var->Fields(evBuscarUlt)->AsString() != "1") {
          var->Next();
          continue;
        }
        // One qualifying launch is enough to report false, even if no earlier result is then found
        // and nothing is added.
        r = false;
        const int tipoAulaLancto =
            var->Fields(evTipoAula)->IsNull() ? 0 : var->Fields(evTipoAula)->AsInteger();
        auto& ce = c.FcurCalculoEvento;
        // The approximate search can land on another structure, so the loop condition checks
        // column 0 before any row is used. Event and sequence are filtered inside, since the key
        // holds only the structure.
        if (Tem(ce) && ce->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(FEstruturaEvento)})) {
          while (!ce->Eof() && ce->Fields(0)->AsString() == FEstruturaEvento) {
            if (ce->Fields(ceEvento)->AsInteger() == ACodigoEvento && ce->Fields(ceSeq)->AsInteger() == seq) {
              c.EncontrarEvento(ACodigoEvento, evento, true);
              Somar(*evento, ce->Fields(ceBase)->AsFloat(), ce->Fields(ceRefer)->AsFloat(),
                    ce->Fields(ceValor)->AsFloat(), true);
              // Class type amounts come from FcurFuncContratoProfHoras, read after
              // EncontrarEventoProfessor succeeds for the type; types it does not find are
              // skipped.
              if (c.FUtilCalcProfNovo) {
                for (int t : TiposAula(c, tipoAulaLancto)) {
                  if (!c.EncontrarEventoProfessor(t)) continue;
                  auto& ph = c.FcurFuncContratoProfHoras;
                  TEventoTipoAula* ta = nullptr;
                  c.EncontrarEventoTipoAula(ph->Fields(0)->AsInteger(), t, ta, true);
                  Somar(*ta, ph->Fields(3)->AsFloat(), ph->Fields(4)->AsFloat(), ph->Fields(5)->AsFloat(),
                        evento->Gravar);
                }
              }
              if (MemoriaLigada())
                Memoria("Evento Variável", ce->Fields(ceRefer)->AsFloat(), ce->Fields(ceValor)->AsFloat());
            }
            ce->Next();
          }
        }
        var->Next();
      }
    }
  }

  // Rateio runs before the accumulators in both branches. With class types the pair runs once per
  // contract, with that contract's code set, and the guard returns the code to 0 at the end of
  // each turn.
  if (!r) {
    if (c.FUtilCalcProfNovo) {
      for (const auto& [codigo, contratoAula] : c.FContratosTipoAula) {
        TRestaurarTipoAula restaurar(*this);
        SetCodigoProfTipoAula(contratoAula->CodigoProfTipoAula);
        if (c.FUtilRateio) FCalcularRateio(ACodigoEvento);
        FCalcularAcumuladores(ACodigoEvento);
      }
    } else {
      if (c.FUtilRateio) FCalcularRateio(ACodigoEvento);
      FCalcularAcumuladores(ACodigoEvento);
    }
  }
  return r;
}

// Collects the add-on totals of the event by kind and adds them to the pack's result. The three
// Acrescentar fields are reassigned first, so amounts from a previous event do not carry over,
// unless the early return leaves everything as it was.
void pack_passos::IntegraValorAcrescentar(TmoxOProcedBasePack& p, int ACodigoEvento) {
  TCalculoContainer& c = *p.FContainer;
  if (p.FTemValoresLancamento && pack_predicados::EhCalcFeriasParcelamentoOUumTerco(c)) return;
  auto g = [&](TTipoBase t) { return p.FGetTotalTipoBase(ACodigoEvento, 0, t); };
  auto gr = [&](TTipoBase t, TTipoRetorno r) { return p.FGetTotalTipoBaseRet(ACodigoEvento, 0, t, r); };
  p.FBaseAcrescentar = g(tbBasesAcrescentar);
  p.FReferenciaAcrescentar = g(tbReferenciasAcrescentar);
  p.FValorAcrescentar =
      g(tbValoresAcrescentar) + g(tbValoresAcrescentarSemDesc13) + g(tbValoresAcrescentarPropAdto13);
  // Each combined kind counts only if its leading amount is not zero. A total with value 0 and
  // base 200 therefore adds nothing to the base.
  double v = gr(tbValoresRefBaseAcrescentar, trValor);
  if (v != 0) {
    p.FValorAcrescentar += v;
    p.FBaseAcrescentar += gr(tbValoresRefBaseAcrescentar, trBase);
    p.FReferenciaAcrescentar += gr(tbValoresRefBaseAcrescentar, trReferencia);
  }
  v = gr(tbValoresBaseAcrescentar, trValor);
  if (v != 0) {
    p.FValorAcrescentar += v;
    p.FBaseAcrescentar += gr(tbValoresBaseAcrescentar, trBase);
  }
  v = gr(tbValoresRefAcrescentar, trValor);
  if (v != 0) {
    p.FValorAcrescentar += v;
    p.FReferenciaAcrescentar += gr(tbValoresRefAcrescentar, trReferencia);
  }
  // This kind carries no value, so its base acts as the leading amount.
  v = gr(tbBaseRefAcrescentar, trBase);
  if (v != 0) {
    p.FBaseAcrescentar += v;
    p.FReferenciaAcrescentar += gr(tbBaseRefAcrescentar, trReferencia);
  }
  p.FResultadoBase += p.FBaseAcrescentar;
  p.FResultadoReferencia += p.FReferenciaAcrescentar;
  // The value is held at zero or above: a result of 100 with an add-on of -150 becomes 0. Base and
  // reference have no such floor, and FValorAcrescentar keeps the -150 that the trace shows.
  const double valor = p.FResultadoValor + p.FValorAcrescentar;
  p.SetResultadoValorPack(valor < 0 ? 0 : valor);
  if (c.FUtilMemCalc) {
    if (p.FBaseAcrescentar != 0) {
      p.FFormulaBase += " + ( Bs Acrescentar )";
      p.FCalculoBase += " + (" + pl::FloatToStr(p.FBaseAcrescentar) + ")";
    }
    if (p.FReferenciaAcrescentar != 0) {
      p.FFormulaRefer += " + ( Ref Acrescentar )";
      p.FCalculoRefer += " + (" + pl::FloatToStr(p.FReferenciaAcrescentar) + ")";
    }
    if (p.FValorAcrescentar != 0) {
      p.FFormulaValor += " + ( Vlr Acrescentar )";
      p.FCalculoValor += " + (" + pl::FloatToStr(p.FValorAcrescentar) + ")";
    }
  }
}

// Merges the resilição amounts of an event into the current result. If a value already exists the
// resilição is subtracted from it; otherwise the resilição amount becomes the value. Events with a
// code of 5000 or more, or whose column 3 text does not start with "98", are left alone.
void TmoxOProcedBasePack::_IntegrarResilicao(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  if (ACodigoEvento >= 5000) return;
  if (!Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEvento)}) ||
      !Texto(c.FCloneCurEvento, 3).starts_with("98"))
    return;
  auto& ds = c.FcurResilicaoEvento;
  if (!Tem(ds)) return;
  std::vector<pl::Variant> chave{pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                 pl::Variant(FEstruturaEvento), pl::Variant(ACodigoEvento)};
  // The class type joins the key only when one is selected, and the loop condition below repeats
  // the same rule. The two must change together.
  if (FCodigoProfTipoAula > 0) chave.emplace_back(FCodigoProfTipoAula);
  if (!Localizar(ds, chave) || !ResilicaoNoPeriodo(c, *ds)) return;
  const int tipoEvento = Int(c.FcurEvento, 5);
  const std::string descricao = Texto(c.FCloneCurEvento, 42);
  while (!ds->Eof() && c.MesmoFuncionario(*ds, 0, 1) && ds->Fields(3)->AsInteger() == ACodigoEvento &&
         (FCodigoProfTipoAula == 0 || ds->Fields(rsTipoAula)->AsInteger() == FCodigoProfTipoAula)) {
    const int tipoAula = ds->Fields(rsTipoAula)->AsInteger();
    const double base = ds->Fields(rsBase)->AsFloat(), refer = ds->Fields(rsRefer)->AsFloat(),
                 valor = ds->Fields(rsValor)->AsFloat();
    TEventoTipoAula* ta = nullptr;
    if (FCodigoProfTipoAula > 0) {
      // With a class type selected, a result of 500 and a resilição of 200 leave 300 and keep base
      // and reference. A result of 0 takes base, reference and value from the row, and the class
      // type record is filled to match.
      if (FResultadoValor != 0) {
        SetResultadoValorPack(FResultadoValor - valor);
      } else {
        c.EncontrarEventoTipoAula(ACodigoEvento, FCodigoProfTipoAula, ta, true);
        ta->Base = base;
        ta->Referencia = refer;
        ta->Valor = valor;
        FResultadoBase = base;
        FResultadoReferencia = refer;
        SetResultadoValorPack(valor);
      }
    } else {
      c.EncontrarEventoTipoAula(ACodigoEvento, tipoAula, ta, true);
      // Without a selected class type, the decision is made for each row's own type. With a result
      // of 500, of which type 1 has 300, a row of 100 for type 1 leaves 200 and 400; a row of 50
      // for a type still at 0 then gives 50 and 450.
      if (ta->Valor != 0) {
        ta->Valor -= valor;
        SetResultadoValorPack(FResultadoValor - valor);
      } else {
        ta->Base = base;
        ta->Referencia = refer;
        ta->Valor = valor;
        SetResultadoValorPack(FResultadoValor + ta->Valor);
      }
      // Base and reference are replaced, not summed, so after the loop they hold those of the last
      // row's class type.
      FResultadoBase = ta->Base;
      FResultadoReferencia = ta->Referencia;
    }
    // Event 13964 gathers the earnings less the deductions integrated.
    if (tipoEvento == 1 || tipoEvento == 2 || tipoEvento == 3) {
      // Type 3 is subtracted and types 1 and 2 are added, in the event total and in its class type
      // alike. An earning of 1000 and a deduction of 120 leave a Base of 880.
      const double sinal = tipoEvento == 3 ? -1 : 1;
      TDadosEvento* total = nullptr;
      c.EncontrarEvento(13964, total, true);
      total->Base += sinal * valor;
      TEventoTipoAula* totalTipo = nullptr;
      c.EncontrarEventoTipoAula(13964, tipoAula, totalTipo, true);
      totalTipo->Base += sinal * valor;
      if (MemoriaLigada()) {
        pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
        // The header id is remembered per thread together with its root, so events integrated
        // under the same root share one header. A change of IdRaiz forces a new header; otherwise
        // lines would hang from a node of the previous trace.
        thread_local int idCabecalho = 0;
        thread_local int idRaiz = -1;
        if (idRaiz != m.IdRaiz || idCabecalho == 0) {
          idCabecalho = m.AddMemCalc(13964, "13964", 0, 3, m.IdRaiz, pl::tnMCTpValor, 1, 1);
          idRaiz = m.IdRaiz;
        }
        m.AddMemCalc(0,
                     std::to_string(ACodigoEvento) + " - " + descricao + "(" + std::to_string(tipoAula) + ")",
                     valor, tipoEvento == 3 ? 2 : 1, idCabecalho, FTpVlrBase, 1, 1);
      }
    }
    ds->Next();
  }
}

// The answer does not depend on the event passed in: it looks up the employee's resilição and
// tests the date of the row found against the period.
bool TmoxOProcedBasePack::_CalculoEstaIntegralizandoResilicao(int) {
  TCalculoContainer& c = *FContainer;
  auto& ds = c.FcurResilicaoEvento;
  if (!Tem(ds) || !Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
    return false;
  return ResilicaoNoPeriodo(c, *ds);
}

// Totals the origin event's resilição values into the Base of the destination event and of its
// class types. Rows of 100 for type 1 and 40 for type 2 give type bases of 100 and 40 and an event
// Base of 140, while Valor stays 0.
void TmoxOProcedBasePack::_CarregaResilicaoEventoTipoAula(int ACodigoEventoOrigem, int ACodigoEventoDestino) {
  TCalculoContainer& c = *FContainer;
  if (!c.FUtilCalcProfNovo) return;
  TDadosEvento* destino = nullptr;
  c.EncontrarEvento(ACodigoEventoDestino, destino, true);
  // Clearing the event and each contract's class type first keeps a second call from doubling the
  // sums. Referencia is not reset.
  destino->Base = 0;
  destino->Valor = 0;
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    TEventoTipoAula* ta = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEventoDestino, contrato->CodigoProfTipoAula, ta, true);
    ta->Base = 0;
    ta->Valor = 0;
  }
  container_linhas::PercorrerFuncionario(c, c.FcurResilicaoEvento, [&](pl::TnClientDataSet& ds) {
    // The walk covers the employee's rows for all events, so those of other origins are dropped
    // here.
    if (ds.Fields(3)->AsInteger() != ACodigoEventoOrigem) return;
    const double valor = ds.Fields(rsValor)->AsFloat();
    TEventoTipoAula* ta = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEventoDestino, ds.Fields(rsTipoAula)->AsInteger(), ta, true);
    ta->Base += valor;
    TDadosEvento* d = nullptr;
    c.EncontrarEvento(ACodigoEventoDestino, d, true);
    d->Base += valor;
  });
}
