/*
 * Moves net vacation and bonus amounts from internal events into payroll events, with one branch
 * per structure code. The 97.07.01 and 97.07.02 branches read an internal event's value, adjust
 * it, and hand a negative remainder to TransportarNegativo, which stores it in that event's base.
 * The 96.07.01 branch later reads those bases, so it depends on the other two having run first. In
 * teacher mode the amounts are kept per class type, and the lookups go to those records instead.
 */
#include "wagecore/procedures/nmoxOProced059.h"

#include <cmath>

#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/nmoxOProced082Apoio.h"

using container_linhas::Int;

namespace {

constexpr int kFeriasLiquido = 13979;
constexpr int kAbonoLiquido = 13953;
constexpr int kRateioFerias = 12036;
// Vacation events: structure, vacation start, receipt, payment date, value,
// class type.
constexpr int kFeEstrut = 2;
constexpr int kFeDataInicialFerias = 4;
constexpr int kFeSeqRecibo = 5;
constexpr int kFeDataPgto = 8;
constexpr int kFeValor = 11;
constexpr int kFeTipoAula = 21;
// Substituto: the product base's enumeration naming the paid-vacation structure, whose text is not available
// — the teacher branch reads the same place under "97.06.02".
constexpr const char* kEstrutFeriasPagas = "97.06.02";

// Calls f for the employee's rows under the paid-vacation structure and does nothing when none is
// found. The loop ends at the first row of another employee or structure, so it needs rows ordered
// by them. It advances the cursor itself; f must leave the position alone.
template <class F>
void PercorrerFeriasEvento(TCalculoContainer& c, const std::unique_ptr<pl::TnClientDataSet>& ds, F&& f) {
  if (!container_busca::Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                       pl::Variant(kEstrutFeriasPagas)}))
    return;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1) && ds->Fields(kFeEstrut)->AsString() == kEstrutFeriasPagas;
       ds->Next())
    f(*ds);
}

}  // namespace

// Teacher mode needs both the container's switch and a class type above 0; otherwise the ordinary
// event records are used.
bool TmoxOProced059::ModoProfessor() { return Container->FUtilCalcProfNovo && GetCodigoProfTipoAula() > 0; }

// The record is read directly after the lookup, so the event must be one the container can supply.
double TmoxOProced059::ValorDe(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (ModoProfessor()) {
    TEventoTipoAula* e = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEvento, GetCodigoProfTipoAula(), e, false);
    return e->Valor;
  }
  TDadosEvento* e = nullptr;
  c.GetEvento(ACodigoEvento, e);
  return e->Valor;
}

double TmoxOProced059::BaseDe(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (ModoProfessor()) {
    TEventoTipoAula* e = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEvento, GetCodigoProfTipoAula(), e, false);
    return e->Base;
  }
  TDadosEvento* e = nullptr;
  c.GetEvento(ACodigoEvento, e);
  return e->Base;
}

// Turns a value of -50 into a base of 50 on the internal event and a value of 0 here. Zero and
// positive values pass unchanged.
void TmoxOProced059::TransportarNegativo(int ACodigoEventoInterno) {
  TCalculoContainer& c = *Container;
  if (GetResultadoValor() >= 0) return;
  TDadosEvento* e = nullptr;
  bool existia;
  if (ModoProfessor()) {
    TEventoTipoAula* t = nullptr;
    existia = c.EncontrarEventoTipoAula(ACodigoEventoInterno, GetCodigoProfTipoAula(), t, true);
    e = t;
  } else {
    existia = c.EncontrarEvento(ACodigoEventoInterno, e, true);
  }
  // An event that did not exist before this call is marked to be neither saved nor accumulated, as
  // it merely holds the carried amount. One that already existed keeps its flags.
  if (!existia) {
    e->Gravar = false;
    e->Acumular = false;
  }
  e->Base = std::abs(GetResultadoValor());
  SetResultadoValor(0);
}

// Returns the first event under 97.02.10 that is calculated by procedure 55, or 0 when the
// dataset, a field or such an event is missing.
int TmoxOProced059::ObterCodigoEventoPensaoJudicialAbonoFerias() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FCloneCurEventoEstrut;
  if (!container_busca::Aberto(ds) || ds->IsEmpty() || !ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant("97.02.10")}))
    return 0;
  const pl::TField* estrut = ds->FindField("CODIGOESTRUT");
  const pl::TField* proced = ds->FindField("CODIGOPROCED");
  const pl::TField* evento = ds->FindField("CODIGOEVENTO");
  if (!estrut || !proced || !evento) return 0;
  // The approximate search may land on another structure, so the prefix is tested before the first
  // row is used. The scan relies on the rows being ordered by structure.
  for (; !ds->Eof() && estrut->AsString().starts_with("97.02.10"); ds->Next())
    if (proced->AsInteger() == 55) return evento->AsInteger();
  return 0;
}

void TmoxOProced059::CarregarValorFeriasPrevidencia() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfNormal) return;
  PercorrerFeriasEvento(c, c.FcurFeriasEvento, [&](pl::TnClientDataSet& f) {
    // Deducts vacations paid up to this payroll's payment date that begin before the period's last
    // day; one beginning on that day is left out.
    if (f.Fields(kFeDataPgto)->AsDateTime() <= c.FDataPgto && f.Fields(kFeDataInicialFerias)->AsDateTime() < c.FDataFinal)
      SetResultadoValor(GetResultadoValor() - f.Fields(kFeValor)->AsFloat());
  });
}

void TmoxOProced059::CalcularRateio(int ACodigoEvento) {
  GerarRateio(ACodigoEvento, kRateioFerias, false);
  TmoxOProcedBase::CalcularRateio(ACodigoEvento);
}

bool TmoxOProced059::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  if (estrut == "96.07.02") {
    // If several calculated events carry 97.05.04, the last one wins, because each match
    // overwrites the value.
    if (c.FCodigoTipoCalc == tncfNormal)
      for (const auto& e : c.FEventoCalculado)
        if (e->CodigoEstrut == "97.05.04") SetResultadoValor(e->Valor);
  } else if (estrut == "97.07.01") {
    // Starting from a net of 1000, an instalment of 100 brings it to 1100, and 1150 already paid
    // leaves -50. TransportarNegativo at the end of the branch then leaves value 0 and base 50, so
    // it must follow all the adjustments.
    SetResultadoValor(ValorDe(kFeriasLiquido));
    // Instalments of type-99 vouchers of the competence.
    auto& vale = c.FcurVale;
    // From the employee's current row on; a cursor left on another employee
    // starts at the employee's first row.
    if (container_busca::Aberto(vale) && !vale->IsEmpty() && (vale->Eof() || !c.MesmoFuncionario(*vale, 0, 1)))
      container_busca::Localizar(*vale, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)});
    if (container_busca::Aberto(vale) && !vale->IsEmpty() && !vale->Eof()) {
      const pl::TField* tipo = vale->FindField("IRRFVALE");
      const pl::TField* compet = vale->FindField("COMPET");
      const pl::TField* parcela = vale->FindField("VALORPARCELA");
      if (tipo && compet && parcela)
        for (; !vale->Eof() && c.MesmoFuncionario(*vale, 0, 1); vale->Next())
          if (tipo->AsInteger() == 3 && pl::SameDate(compet->AsDateTime(), c.FCompet))
            SetResultadoValor(GetResultadoValor() + parcela->AsFloat());
    }
    if (!ModoProfessor()) {
      CarregarValorFeriasPrevidencia();
    } else {
      // For teachers the deduction is tied to the class type and the current receipt, with no test
      // on dates or calculation type.
      PercorrerFeriasEvento(c, c.FcurFeriasEventoProf, [&](pl::TnClientDataSet& f) {
        if (f.Fields(kFeTipoAula)->AsInteger() == GetCodigoProfTipoAula() &&
            f.Fields(kFeSeqRecibo)->AsInteger() == c.FSeqReciboFerias)
          SetResultadoValor(GetResultadoValor() - f.Fields(kFeValor)->AsFloat());
      });
    }
    TransportarNegativo(kFeriasLiquido);
  } else if (estrut == "97.07.02") {
    double valor = ValorDe(kAbonoLiquido);
    // The judicial pension on the bonus is taken off before the sign is tested, so it can itself
    // cause the carry-over.
    if (c.FTemFerias) valor -= ValorDe(ObterCodigoEventoPensaoJudicialAbonoFerias());
    SetResultadoValor(valor);
    TransportarNegativo(kAbonoLiquido);
  } else if (estrut == "96.07.01") {
    // Gathers the amounts that the two net branches carried into the internal events' bases.
    SetResultadoValor(BaseDe(kFeriasLiquido) + BaseDe(kAbonoLiquido));
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced059);
