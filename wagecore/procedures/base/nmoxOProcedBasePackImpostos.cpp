// Tax recalculation of a recorded payroll: the ordinary events take back
// their recorded results (optionally with a corrected reference) and only
// the tax events, the totals and the events the options name run again.
#include <cmath>
#include <string>

#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackPassos.h"

using container_busca::Localizar;
using container_linhas::Int;

namespace {

bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

bool Complementar(int tipo) { return tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15; }

// The IRRF table's column of the simplified deduction.
constexpr int kTabelaIRRFDeducaoSimplificada = 21;

// The earlier value of a period counts for the event.
bool ContaAnterior(int proced, bool flagInss, const std::string& estrut) {
  // Procedure 80 counts only in periods whose flag is set, and 81 never counts. Every other
  // procedure counts whatever the flag, except for the two structures excluded here.
  return (proced == 80 && flagInss) ||
         (proced != 80 && proced != 81 && estrut != "01.01.16.02" && estrut != "01.01.16.04");
}

// An unknown event yields 0, which is neither a tax procedure nor procedure 68, so it is handled
// as an ordinary event.
int ProcedEvento(TCalculoContainer& c, int evento) {
  return Localizar(c.FCloneCurEvento, {pl::Variant(evento)}) ? Int(c.FCloneCurEvento, 2) : 0;
}

}  // namespace

// Treats the base as the price of one hour and returns the reference in minutes: a value of 50
// over a base of 20 is 2.5 hours, that is 150. A zero base gives 0 instead of a division by zero.
double pack_passos::CalcularRefPelaBase(double AValor, double ABase) {
  if (ABase == 0) return 0;
  return ArredondarMinutos(AValor / ABase * 60);
}

// Adds to the event what the earlier calculations of the same competence recorded for it, one
// period at a time. The entry is accumulated, not replaced, so a second call for the same event
// would count those periods twice.
void pack_passos::SomarCalculoComplementar(TmoxOProcedBasePack& p, TDadosEvento& E) {
  TCalculoContainer& c = *p.FContainer;
  const std::string& estrut = E.CodigoEstrut;
  if (estrut == "01.01.16.01" || estrut == "01.01.16.03") return;
  const int proced = E.CodigoProced;
  auto& per = c.FcurPerCalculoCalcs;
  if (Tem(per)) {
    for (per->First(); !per->Eof(); per->Next()) {
      if (!Localizar(c.FcurCalculoEvento, {pl::Variant(estrut), pl::Variant(E.CodigoEvento),
                                           pl::Variant::FromDate(c.FCompet), per->Fields(1)->AsVariant()}))
        continue;
      if (!(E.CodigoEvento < 5000 || E.CodigoEvento == 5047)) continue;
      if (!ContaAnterior(proced, per->Fields(2)->AsInteger() == 1, estrut)) continue;
      // Structure 97.02.03 never takes the earlier value, though the base test that follows is
      // still made for it.
      if (estrut != "97.02.03") E.Valor += c.FcurCalculoEvento->Fields(6)->AsFloat();
      // The earlier base is added only for procedures 80, 82 and 83, and only when the tax bases
      // are being recalculated in a complementary calculation.
      if ((proced == 80 || proced == 82 || proced == 83) && c.FRecalcBaseImpostos &&
          Complementar(c.FCodigoTipoCalc))
        E.Base += c.FcurCalculoEvento->Fields(4)->AsFloat();
    }
  }
  // The floor comes after all periods, so a negative period can still be offset by a later one:
  // -50 and then 80 leave 30.
  if (E.Valor < 0) E.Valor = 0;
  if ((estrut == "98.03.02" || estrut == "98.02.03") && c.FTemFerias) E.Valor = E.Base = 0;
  // Here only the value is dropped. The base summed above stays, unlike the case before it, which
  // clears both.
  if (c.FTipoDctoCompl == 2 && (proced == 80 || proced == 82 || proced == 83)) E.Valor = 0;
}

// The counterpart of the sum above for one apportionment entry. The search finds the event's rows
// in each period, and the inner loop keeps those with the entry's other company, cost centre and
// class type.
void pack_passos::SomarCalculoComplementarRateio(TmoxOProcedBasePack& p, TDadosRateio& R) {
  TCalculoContainer& c = *p.FContainer;
  const std::string& estrut = R.CodigoEstrut;
  if ((R.CodigoEvento > 5000 && R.CodigoEvento != 5047) || estrut == "01.01.16.01" || estrut == "01.01.16.03")
    return;
  auto& per = c.FcurPerCalculoCalcs;
  auto& rc = c.FcurCalculoRateioCompl;
  if (!Tem(per) || !Tem(rc)) return;
  const int proced = R.CodigoProced;
  for (per->First(); !per->Eof(); per->Next()) {
    const int periodo = per->Fields(1)->AsInteger();
    if (!Localizar(rc, {pl::Variant(c.FCodigoEmpresa), pl::Variant(periodo), pl::Variant(c.FCodigoFuncContr),
                        pl::Variant(R.CodigoEvento)}))
      continue;
    // The walk depends on the rows being ordered by company, period, contract and event, since it
    // stops at the first row where one of them differs.
    while (!rc->Eof() && rc->Fields(0)->AsInteger() == c.FCodigoEmpresa &&
           rc->Fields(1)->AsInteger() == periodo && rc->Fields(2)->AsInteger() == c.FCodigoFuncContr &&
           rc->Fields(3)->AsInteger() == R.CodigoEvento) {
      if (rc->Fields(5)->AsInteger() == R.CodigoOutEmp && rc->Fields(6)->AsFloat() == R.CodigoCentroCusto &&
          rc->Fields(9)->AsInteger() == R.CodigoProfTipoAula &&
          ContaAnterior(proced, per->Fields(2)->AsInteger() == 1, estrut)) {
        if (estrut != "97.02.03") R.Valor += rc->Fields(8)->AsFloat();
        if ((proced == 82 || proced == 83) && c.FRecalcBaseImpostos && Complementar(c.FCodigoTipoCalc))
          R.Base += rc->Fields(7)->AsFloat();
        // The floor applies after each row added here, so an entry that falls below zero starts
        // the next row from zero.
        if (R.Valor < 0) R.Valor = 0;
      }
      rc->Next();
    }
    if (rc->Eof()) rc->LimparBuffers();
  }
}

// The item's procedure run for its base alone: the recorded reference and
// value stay (the imported ones win).
void TmoxOProcedBasePack::BaseDoItemGravado(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  TDadosEvento* E = nullptr;
  c.EncontrarEvento(ACodigoEvento, E, true);
  // Kept before the procedure runs, because the run writes its own results and the recorded
  // reference and value have to be put back afterwards.
  const double valor = E->Valor, referencia = E->Referencia;
  double base = E->Base;
  if (E->CodigoEstrut.rfind("98.06", 0) == 0) {
    // The IRRF's simplified deduction records the table's deduction as its
    // base with any amount it deducts. Its procedure is not run: it would
    // add the recorded INSS of this very payroll to the one it holds.
    auto& tabela = c.curTabelaIRRF;
    base = 0;
    // With no value deducted, or with the table closed or empty, the base stays 0.
    if (valor > 0 && tabela && tabela->Active() && !tabela->IsEmpty()) {
      tabela->CancelRange();
      tabela->SetRange({pl::Variant(1)}, {pl::Variant(1)});
      if (tabela->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(1), pl::Variant(0.0)}) && !tabela->Eof())
        base = container_linhas::Num(tabela, kTabelaIRRFDeducaoSimplificada);
    }
    E->Base = base;
    E->Gravar = true;
    return;
  }
  try {
    // The base has to be assembled first, since the hourly value is then read from its totals. The
    // event is looked up again after the call instead of relying on the earlier pointer.
    FMontarBase(ACodigoEvento);
    c.EncontrarEvento(ACodigoEvento, E, true);
    E->ValorHora = FGetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
    // A procedure that prices a reference (the hours of overtime or
    // absences, entered as variable events the import does not write) takes
    // the recorded one.
    FResultadoReferencia = referencia;
    // Only a run that reports success replaces the base. Otherwise the recorded one is written
    // back below.
    if (FExecutarInterno(ACodigoEvento)) base = FResultadoBase;
  } catch (const EmoxOProcedBase&) {
    // The procedure gave the event up: its base stays as recorded.
  }
  // Reached after a normal run and after a caught exception alike. The result fields are set
  // together with the event, so code that reads them next sees the recorded reference and value
  // and not those of the run.
  c.EncontrarEvento(ACodigoEvento, E, true);
  E->Base = base;
  E->Referencia = referencia;
  E->Valor = valor;
  E->Gravar = true;
  FResultadoBase = base;
  FResultadoReferencia = referencia;
  FResultadoValor = valor;
}

// Works in two phases: first the recorded results are put back into the event, its apportionment
// and its class types and then accumulated; after that, tax or total events run again if the
// options ask for it. Every path returns false, so the outcome is to be read from the event and
// not from the return value.
bool TmoxOProcedBasePack::_RecalcularImpostos(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  const int proced = ProcedEvento(c, ACodigoEvento);
  const bool imposto = proced >= 80 && proced <= 83;
  const bool proced68 = proced == 68;
  TDadosEvento* E = nullptr;
  c.EncontrarEvento(ACodigoEvento, E, true);
  if (!c.ValidaConfiguracaoEvento(*E)) return false;
  // Must come before the recorded amounts, which are then added on top of the earlier periods'
  // sums.
  if (Complementar(c.FCodigoTipoCalc)) pack_passos::SomarCalculoComplementar(*this, *E);

  const pl::Variant empresa(c.FCodigoEmpresa), contrato(c.FCodigoFuncContr), evento(ACodigoEvento);
  auto& rec = c.curCalculoEventoRecalcImp;
  const bool achou = Localizar(rec, {empresa, contrato, evento});
  // An ordinary event without a record has nothing to put back and only feeds the accumulators. A
  // tax event or procedure 68 goes on, because it may still be run below.
  if (!achou && !imposto && !proced68) {
    FCalcularAcumuladores(ACodigoEvento);
    if (c.FUtilRateio && ACodigoEvento > 13000) FCalcularRateio(ACodigoEvento);
    return false;
  }
  double baseGravada = 0, referGravada = 0, valorGravado = 0;
  if (achou) {
    baseGravada = rec->Fields(3)->AsFloat();
    referGravada = rec->Fields(4)->AsFloat();
    valorGravado = rec->Fields(5)->AsFloat();
    // The dependants' deduction is filled by its IRRF event, calculated
    // before it in this run: it holds the dependants counted now, and the
    // recorded base and value would count them twice.
    const bool preenchidoPeloIRRF =
        proced == 81 && E->CodigoEstrut.rfind("98.07", 0) == 0 && (E->Base != 0 || E->Valor != 0);
    if (preenchidoPeloIRRF) {
      E->Valor = valorGravado;
    } else {
      E->Base += baseGravada;
      E->Valor += valorGravado;
    }
    // Base and value accumulate, but the reference is replaced by the recorded one.
    E->Referencia = referGravada;
    E->Gravar = true;

    // Only references held as hours or percentages, or averages of procedures 23 and 24, can be
    // corrected.
    const bool tipoRefer = E->ReferEvento == treHora || E->ReferEvento == trePercentual ||
                           (E->ReferEvento == treMedia && (E->CodigoProced == 23 || E->CodigoProced == 24));
    if (c.FRecalcBaseReferImpostos && tipoRefer &&
        Localizar(c.curEventoRecalcImp, {empresa, contrato, evento})) {
      const bool minutos = Int(c.curEventoRecalcImp, 3) == 3;
      switch (c.FTipoCorrecaoRecalImp) {
        case tcriTransfCentesimalParaSexagesimal:
          if (minutos) {
            // Reads the decimal part of the hours as minutes: 750 is 12.50 hours, taken as 12
            // hours and 50 minutes, which gives 770.
            const double h = E->Referencia / 60;
            E->Referencia = pl::Frac(h) * 100 + std::trunc(h) * 60;
          }
          break;
        case tcriMultiplPor60:
          if (minutos) E->Referencia = E->Referencia / 60;
          break;
        case tcriDivValorPelaBase:
          // Unless existing references may be changed, only a record that has a base and no
          // reference gets one.
          if (c.FAlterarValorExistenteRecalImp || (baseGravada > 0 && referGravada == 0))
            E->Referencia = pack_passos::CalcularRefPelaBase(E->Valor, E->Base);
          break;
        case tcriGerarNovaReferencia:
          if ((c.FAlterarValorExistenteRecalImp || (baseGravada == 0 && referGravada == 0)) &&
              FChecarEventoLancamento(ACodigoEvento)) {
            // Runs the event's procedure to obtain a base and a reference. Only a successful run
            // touches the entry.
            FMontarBase(ACodigoEvento);
            c.EncontrarEvento(ACodigoEvento, E, true);
            E->ValorHora = FGetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
            if (FExecutarInterno(ACodigoEvento)) {
              E->Base = FResultadoBase;
              if (E->ReferEvento == treHora)
                FResultadoReferencia = pack_passos::CalcularRefPelaBase(E->Valor, E->Base);
              // The recorded value becomes the result again before the validation, so the value
              // worked out by the run does not take its place.
              SetResultadoValorPack(valorGravado);
              FValidaResultadoEvento(ACodigoEvento);
            }
          }
          break;
        default:
          break;
      }
    }
    // Events below 5000 outside group 98, plus structure 98.06, may next have their base worked
    // out again. This comes after the reference correction, so the corrected reference is the one
    // preserved.
    c.EncontrarEvento(ACodigoEvento, E, true);
    // (the IRRF's simplified deduction, which the tax recalculation leaves
    // as recorded, among them)
    if (c.FRecalcBaseItensGravados && ACodigoEvento < 5000 &&
        (E->CodigoEstrut.rfind("98", 0) != 0 || E->CodigoEstrut.rfind("98.06", 0) == 0))
      BaseDoItemGravado(ACodigoEvento);
    // Follows the event's own rule: the complementary sum comes first, then base and value are
    // added and the reference is replaced.
    container_linhas::PercorrerFuncionario(c, c.curCalculoRateioRecalcImp, [&](pl::TnClientDataSet& r) {
      if (r.Fields(2)->AsInteger() != ACodigoEvento) return;
      TDadosRateio* entrada = c.EncontrarRateio(ACodigoEvento, r.Fields(6)->AsFloat(),
                                                r.Fields(7)->AsInteger(), r.Fields(8)->AsInteger());
      if (Complementar(c.FCodigoTipoCalc)) pack_passos::SomarCalculoComplementarRateio(*this, *entrada);
      entrada->Base += r.Fields(3)->AsFloat();
      entrada->Referencia = r.Fields(4)->AsFloat();
      entrada->Valor += r.Fields(5)->AsFloat();
    });
    if (c.FUtilCalcProfNovo) {
      for (const auto& [codigo, contratoAula] : c.FContratosTipoAula) {
        const int tipoAula = contratoAula->CodigoProfTipoAula;
        TEventoTipoAula* ta = nullptr;
        c.EncontrarEventoTipoAula(ACodigoEvento, tipoAula, ta, true);
        auto& prof = c.curCalculoEventoRecalcImpProf;
        // A class type without a recorded row keeps its entry as it was.
        if (Localizar(prof, {empresa, contrato, evento, pl::Variant(tipoAula)})) {
          ta->Base += prof->Fields(4)->AsFloat();
          ta->Referencia = prof->Fields(5)->AsFloat();
          ta->Valor += prof->Fields(6)->AsFloat();
          ta->Gravar = E->Gravar;
        }
      }
    }
    // Runs only after the recorded amounts are in place, since the accumulators have to see them.
    FCalcularAcumuladores(ACodigoEvento);
  }

  c.EncontrarEvento(ACodigoEvento, E, true);
  const std::string estrut = E->CodigoEstrut;
  const bool grupo98 = estrut.substr(0, 2) == "98";
  // The second phase: group 98 runs when tax bases are recalculated, and events above 5000 when
  // the accumulators are. FCalcularEvento has the last word.
  if (((c.FRecalcBaseImpostos && grupo98) || (c.FRecalcAcumuladores && ACodigoEvento > 5000)) &&
      FCalcularEvento(ACodigoEvento)) {
    FExecutarInterno(ACodigoEvento);
    c.EncontrarEvento(ACodigoEvento, E, true);
    if (c.FRecalcBaseImpostos && grupo98) {
      if (imposto) {
        const bool especial = estrut == "98.01.04" || estrut == "98.01.17" || estrut == "98.01.05";
        // The three special structures are written only with a positive value. For the other tax
        // events a positive base is enough, so a base with no tax due is still recorded.
        E->Gravar = (!especial && (FResultadoBase > 0 || E->Valor > 0)) || (especial && E->Valor > 0);
      }
      E->Base = FResultadoBase;
      E->Referencia = FResultadoReferencia;
      // The new base and reference are kept but a recorded value wins: 300 stays 300 even if the
      // run gives 320. Without a record the run's value is not copied here.
      if (achou) E->Valor = valorGravado;
    } else if (c.FRecalcAcumuladores && ACodigoEvento > 5000) {
      E->Valor = FResultadoValor;
    }
    if (c.FUtilRateio && imposto) FCalcularRateio(ACodigoEvento);
  }
  // Procedure 68 runs only for an event that has a record, and it runs after the tax block.
  if (proced68 && achou) FExecutarInterno(ACodigoEvento);
  if (achou) {
    rec->Next();
    if (rec->Eof()) rec->LimparBuffers();
  }
  return false;
}
