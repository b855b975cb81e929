/*
 * Computes the amount that rounds net pay up and, in a later calculation, the amount to take back.
 * ExecutarInterno picks TrocoAtual or TrocoCalculoAnterior by event structure; each sets the value
 * and tells by its return whether integration and the vacation share still run. Event kTransporte
 * links the carry events: the main one leaves its amount in that event's base, and the transport
 * one reads it so that the same change is not taken twice.
 */
#include "wagecore/procedures/nmoxOProced027.h"

#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/ArredondarPorCentavos.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/nmoxOProcedLiquidoAnterior.h"

using container_busca::Localizar;
namespace la = liquido_anterior;

namespace {

constexpr int kProventos = 5021, kVantagens = 5022, kDescontos = 5023;
constexpr int kTransporte = 13967;  // its base carries the change taken back
constexpr int kCfgValorArred = 9;
constexpr int kFuncDataDem = 5;
constexpr int kReciboDataParcela = 14;
constexpr int kFeValor = 11;
constexpr int kRescValor = 8;
constexpr int kCeEstrut = 0, kCeValor = 6, kCeTipoCalc = 7;

bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

}  // namespace

// Codes above 4999 are calculated without asking the base class, whose own test decides for the
// rest.
bool TmoxOProced027::CalcularEvento(int ACodigoEvento) {
  return ACodigoEvento > 4999 || TmoxOProcedBase::CalcularEvento(ACodigoEvento);
}

void TmoxOProced027::MontarBase(int ACodigoEvento) { MontarRateio(ACodigoEvento); }

bool TmoxOProced027::AntesExecutar(int ACodigoEvento) {
  const bool r = TmoxOProcedBase::AntesExecutar(ACodigoEvento);
  // The flag lasts for one event. Left set, it would make the next event's walk in
  // TrocoCalculoAnterior refuse the earlier change as already taken.
  FGravouTrocoMesAnteriorProfessor = false;
  return r;
}

bool TmoxOProced027::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const int tipo = c.FCodigoTipoCalc;
  // Dismissed employees get no change in complementary payrolls outside a
  // collective agreement.
  if ((tipo == 5 || tipo == 6 || tipo == 7 || tipo == 9) && c.FCodigoSindDissidioEmp == 0 &&
      container_linhas::Data(c.FcurFuncionario, kFuncDataDem) != 0) {
    SetResultadoValor(0);
    return true;
  }
  const std::string estrut = GetEstruturaEvento();
  // Stays true for a structure that matches neither branch, so the closing steps run with the
  // value as it stands.
  bool fechar = true;
  if (estrut == "01.01.16.01" || estrut == "03.01.16.01")
    fechar = TrocoAtual(ACodigoEvento, estrut);
  else if ((estrut == "01.01.16.02" || estrut == "99.02.01.02.020") && tipo != tncfFerias && tipo != tncfFeriasColet)
    fechar = TrocoCalculoAnterior(ACodigoEvento, estrut);
  if (fechar) {
    IntegraValorAcrescentar(ACodigoEvento);
    CalcularPropFerias(ACodigoEvento);
  }
  return true;
}

bool TmoxOProced027::TrocoAtual(int ACodigoEvento, const std::string& AEstrut) {
  TCalculoContainer& c = *Container;
  const int tipo = c.FCodigoTipoCalc;
  if (AEstrut == "03.01.16.01" && (c.FTemFerias || c.TemReciboFeriasParcelas())) {
    // These calculation types give no vacation change, yet return true so that the closing steps
    // run with 0.
    if (tipo == 5 || (tipo == tncfFolhaCompl && !c.EhEventoTipoCalculo())) {
      SetResultadoValor(0);
      return true;
    }
    // The change of the vacation receipts, in the share of their days that
    // falls in the period.
    double valor = PegarValorTrocoFeriasParceladas();
    // Receipts with no stored event row add nothing. A change of 3.00 on a receipt of 20 vacation
    // and 10 allowance days, 12 of them in the month, adds 3.00 / 30 * 12 = 1.20.
    for (const auto& recibo : c.FDadosFeriasRecibo) {
      if (!Tem(c.FcurFeriasEvento) ||
          !Localizar(c.FcurFeriasEvento, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                          pl::Variant(AEstrut), pl::Variant(ACodigoEvento),
                                          pl::Variant::FromDate(recibo->DataInicialFerias)}))
        continue;
      valor += pl::Dividir(c.FcurFeriasEvento->Fields(kFeValor)->AsFloat(), recibo->DiasFerias + recibo->DiasAbono) *
               (recibo->DiasMesFerias + recibo->DiasMesAbono);
    }
    SetResultadoValor(valor);
    return true;
  }
  // With several class types, the first one to get a positive change keeps it; the others get 0
  // and skip the closing steps.
  if (c.FUtilCalcProfNovo && JaCalculouTrocoParaProfessor(ACodigoEvento)) {
    SetResultadoValor(0);
    return false;
  }
  // From the second vacation receipt on, one with an installment date gets no change of its own.
  if (tipo == tncfFerias && AEstrut == "03.01.16.01" && c.FSeqReciboFerias > 1 &&
      container_linhas::Data(c.curReciboFerias, kReciboDataParcela) != 0) {
    SetResultadoValor(0);
    return false;
  }

  const double proventos = la::ValorEvento(*this, kProventos);
  const double vantagens = la::ValorEvento(*this, kVantagens);
  const double descontos = la::ValorEvento(*this, kDescontos);
  const double liquido = proventos + vantagens - descontos;
  // Change is given on a positive net only; a zero or negative one ends with 0.
  if (liquido <= 0) {
    SetResultadoValor(0);
    return true;
  }
  const double arred = container_linhas::Num(c.FcurCfgEmpresaMox, kCfgValorArred);
  // With a rounding amount of 10, a net of 1234.56 leaves 4.56 and the change is 5.44; a net of
  // 1230 leaves 0 and gets no change rather than 10. Rounding the difference to 2 places matters,
  // because a tiny floating-point remainder would count as nonzero and pay almost the full amount.
  // The draft test forces the remainder to 0, which also gives no change.
  const double resto =
      TemIRRFFolhaApurDifSalRascunhoCalc() ? 0 : pl::RoundValor(liquido - ArredondarPorCentavos(liquido, arred, 2), 2);
  SetResultadoValor(resto != 0 ? arred - resto : 0);
  if (c.FUtilMemCalc) {
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    if (proventos != 0) m.AddMemCalc(0, "Proventos", proventos, 3, m.IdValor);
    if (vantagens != 0) m.AddMemCalc(0, "Vantagens", vantagens, 1, m.IdValor);
    if (descontos != 0) m.AddMemCalc(0, "Descontos", descontos, 2, m.IdValor);
    m.AddMemCalc(0,
                 "Fórmula: Valor Arred - ((Proventos + Vantagens - Descontos) - (Valor Arred * Truncar(Proventos + "
                 "Vantagens - Descontos / Valor Arred)))",
                 0, 0, m.IdValor);
    const std::string r = container_linhas::Texto(c.FcurCfgEmpresaMox, kCfgValorArred);
    const std::string n = pl::FloatToStr(liquido);
    m.AddMemCalc(0, "Cálculo: " + r + " - ((" + n + ") - (" + r + " * Truncar(" + n + " / " + r + ")))",
                 arred - resto, 3, m.IdValor);
  }
  return true;
}

bool TmoxOProced027::TrocoCalculoAnterior(int ACodigoEvento, const std::string& AEstrut) {
  TCalculoContainer& c = *Container;
  const int tipo = c.FCodigoTipoCalc;
  const long long ultima = la::UltimaSeqCalculo(c);
  const bool habilitado = la::EstruturaHabilitada(c, "01.01.16.02");
  const bool transporte = AEstrut == "99.02.01.02.020";
  // When the main carry structure is enabled it does the work, so the transport event yields 0 and
  // skips the closing steps.
  if (habilitado && transporte) {
    SetResultadoValor(0);
    return false;
  }
  double valor = la::PercorrerEstrutura(*this, "03.01.16.01", ultima);
  // A complementary termination takes the change from the termination just before it, number minus
  // 1, and returns without touching the transport event.
  if (tipo == tncfRescisaoCompl) {
    SetResultadoValor(valor + SomarRescisao(c.FRescisaoComplementar - 1, "01.01.16.01"));
    return true;
  }
  if (tipo < 40 || tipo > 42) {
    if (tipo == tncfFolhaCompl) {
      // A positive amount already recorded under the carry structure in the termination rows
      // settles the matter: it is added, and the payroll rows below are not read.
      const double t = SomarRescisao(c.FRescisaoComplementar, "01.01.16.02");
      if (t > 0) {
        SetResultadoValor(valor + t);
        return false;
      }
    }
    if (GetCodigoProfTipoAula() > 0) {
      // Only the first class type takes the change back.
      bool tomado = false;
      // The callback accepts a row once per event and then refuses, so a second class type of the
      // same event adds nothing from this walk.
      const double v = la::PercorrerEstrutura(*this, "01.01.16.01", ultima, [&] {
        if (FGravouTrocoMesAnteriorProfessor) return false;
        FGravouTrocoMesAnteriorProfessor = tomado = true;
        return true;
      });
      // Outside a tax recalculation the row sets the value; inside it adds.
      if (c.FOpcoesFiltroImpostos <= 0 && tomado)
        valor = v;
      else
        valor += v;
    } else {
      valor += la::PercorrerEstrutura(*this, "01.01.16.01", ultima);
    }
    // With the main carry structure disabled, the last change may sit under the transport
    // structure, so that is added as well.
    if (!habilitado && c.FOpcoesFiltroImpostos == 0)
      valor += la::SomarUltimoCalculo(*this, "99.02.01.02.020", ultima, false);
  }
  TDadosEvento* carregado = nullptr;
  if (!transporte) {
    valor += PegarValorTrocoCalculoIntermitenteAnterior();
    valor += la::SomarUltimoCalculo(*this, "99.02.01.02.020", ultima, true);
    SetResultadoValor(valor);
    // The amount is parked in the base of kTransporte for the transport event, which has to run
    // after this one to see it. A base above 0 there turns the transport value into 0.
    c.EncontrarEvento(kTransporte, carregado, true);
    carregado->Base = GetResultadoValor();
  } else {
    SetResultadoValor(c.EncontrarEvento(kTransporte, carregado, false) && carregado->Base > 0 ? 0 : valor);
  }
  return true;
}

// Looks through the class types of the contracts for this same event and answers true at the first
// positive value; a stored 0 does not count.
bool TmoxOProced027::JaCalculouTrocoParaProfessor(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    TEventoTipoAula* e = nullptr;
    if (c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, e, false) && e->Valor > 0)
      return true;
  }
  return false;
}

double TmoxOProced027::PegarValorTrocoCalculoIntermitenteAnterior() {
  return la::ValorIntermitenteAnterior(*Container, "01.01.16.01");
}

// Applies to a complementary termination under a collective agreement. One positive row of the
// draft calculation type is enough, and TrocoAtual then gives no change. The loop needs rows of
// the same structure to be adjacent.
bool TmoxOProced027::TemIRRFFolhaApurDifSalRascunhoCalc() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfRescisaoCompl || c.FCodigoSindDissidioEmp <= 0) return false;
  auto& ds = c.FcurCalculoEvento;
  if (!Tem(ds) || !Localizar(ds, {pl::Variant(std::string("01.01.16.09"))})) return false;
  for (; !ds->Eof() && ds->Fields(kCeEstrut)->AsString() == "01.01.16.09"; ds->Next())
    if (ds->Fields(kCeTipoCalc)->AsInteger() == tncfFolhaApurDifSalRascunhoCalc && ds->Fields(kCeValor)->AsFloat() > 0)
      return true;
  return false;
}

// Adds the rows of one termination number and structure, or gives 0 when there are none. The loop
// stops at the first row with another key, so the cursor must be ordered by company, contract,
// number and structure. Callers choose the number: the current termination or the one before.
double TmoxOProced027::SomarRescisao(int AComplementar, const std::string& AEstrut) {
  TCalculoContainer& c = *Container;
  auto& re = c.curRescisaoEvento;
  if (!Tem(re) || !Localizar(re, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                  pl::Variant(AComplementar), pl::Variant(AEstrut)}))
    return 0;
  double r = 0;
  for (; !re->Eof() && c.MesmoFuncionario(*re, 0, 1) && re->Fields(2)->AsInteger() == AComplementar &&
         re->Fields(3)->AsString() == AEstrut;
       re->Next())
    r += re->Fields(kRescValor)->AsFloat();
  return r;
}

PL_REGISTER_CLASS(TmoxOProced027);
