#include "wagecore/procedures/nmoxOProced071.h"

#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Num;
using container_linhas::Texto;

namespace {

constexpr int kEvValorCalculo = 6;
// Event-base rows: event, sign, base event, base type.
constexpr int kEbEvento = 0;
constexpr int kEbUtil = 2;
constexpr int kEbTipo = 3;

bool Um(const std::string& s, std::initializer_list<const char*> l) {
  for (const char* x : l)
    if (s == x) return true;
  return false;
}

}  // namespace

// The reference shown for events of procedures 94 and 71.
void TmoxOProced071::AlterarResultadoReferenciaProced9471(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  TDadosEvento* evento = nullptr;
  c.EncontrarEvento(ACodigoEvento, evento, true);
  if (evento->ReferEvento != treHora && evento->ReferEvento != treDia) {
    SetResultadoReferencia(Num(c.FcurEvento, kEvValorCalculo));
    if (c.FUtilMemCalc) SetFormulaRefer("(Valor Cálculo)");
    return;
  }
  double ref = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias);
  std::string formula = "(Bs Calc Refer)";
  if (ref <= 0 && container_busca::Localizar(c.FcurEventoBase, {pl::Variant(ACodigoEvento)})) {
    pl::TnClientDataSet& base = *c.FcurEventoBase;
    for (; !base.Eof() && base.Fields(kEbEvento)->AsInteger() == ACodigoEvento; base.Next()) {
      const int tipo = base.Fields(kEbTipo)->AsInteger();
      if (tipo < 1 || tipo > 10) continue;
      const int util = base.Fields(kEbUtil)->AsInteger();
      TDadosEvento* e = nullptr;
      c.GetEvento(util, e);
      ref = e->Referencia;
      formula = "(Bs Calc Refer Evento : " + std::to_string(util);
      break;
    }
  }
  SetResultadoReferencia(ref);
  if (c.FUtilMemCalc) SetFormulaRefer(formula);
}

bool TmoxOProced071::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string p5 = GetEstruturaEvento().substr(0, 5);
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  bool calcular = true;
  if (Um(p5, {"04.02", "04.04", "04.05", "04.06", "04.07"})) {
    calcular = !rescisao || c.FRescisao13 == "Complem";
    const bool decimo = tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif;
    SetGravar(decimo);
    SetAcumular(decimo || c.FCalculandoProvisao);
  } else if (Um(p5, {"05.12", "05.14", "05.15", "05.21", "05.13", "05.16"})) {
    calcular = Um(p5, {"05.13", "05.16"}) || c.FRescisao13 == "Proporc";
    SetGravar(tipo == tncfRescisao);
    SetAcumular(tipo == tncfRescisao || c.FCalculandoProvisao);
  }
  if (!calcular) return true;

  const double valorCalculo = Num(c.FcurEvento, kEvValorCalculo);
  TDadosEvento* evento = nullptr;
  c.EncontrarEvento(ACodigoEvento, evento, true);
  FEventoReferEvento = evento->ReferEvento;
  double vc = valorCalculo;
  std::string d = "1";
  if (FEventoReferEvento == trePercentual) {
    vc /= 100;
    d = "100";
  }
  const std::string vcTexto = Texto(c.FcurEvento, kEvValorCalculo);
  double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  double valor = base * vc;
  bool porHora = false;
  if (valor <= 0) {
    base = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
    const double ref = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias);
    SetResultadoReferencia(ref);
    valor = base * ref * vc / 60;
    porHora = valor > 0;
    if (valor <= 0) {
      valor = base * vc;
      if (valor <= 0) SetResultadoReferencia(0);
    }
  }
  SetResultadoBase(base);
  SetResultadoValor(valor);
  if (c.FUtilMemCalc) {
    if (porHora) {
      SetFormulaValor("(Bs Calc Vlrs * Bs Calc Refer * Valor Cálculo /" + d + " / 60)");
      SetCalculoValor("(" + pl::FloatToStr(base) + " * " + pl::FloatToStr(GetResultadoReferencia()) + " * " +
                      vcTexto + "/" + d + " / 60)");
    } else {
      SetFormulaValor("(Bs Calc Vlrs * Valor Cálculo /" + d + ")");
      SetCalculoValor("(" + pl::FloatToStr(base) + " * " + vcTexto + "/" + d + ")");
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  if (GetResultadoValor() > 0) AlterarResultadoReferenciaProced9471(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced071);
