#include "wagecore/procedures/nmoxOProced069.h"

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Num;

namespace {

// Private-pension record of the employee.
constexpr int kPpPercentualReg = 2;
constexpr int kPpValorExtra = 5;
constexpr int kPpPercPatrocina = 6;
// Launched bases: company, contract, event, base.
constexpr int kPpvBaseEvento = 3;
// Earlier calculations of the employee.
constexpr int kCeEstrut = 0;
constexpr int kCeEvento = 1;
constexpr int kCePerCalculo = 3;
constexpr int kCeValor = 6;
constexpr int kCeDataPgto = 8;
constexpr int kCeDataInicialFolha = 9;

// Group of a structure "97.10.NN": 0 regular, 1 optional, 2 special, 3 extra
// value, 4 sponsor.
int Grupo(const std::string& estrut) {
  if (estrut.size() < 8 || !estrut.starts_with("97.10.")) return 4;
  const int n = std::atoi(estrut.c_str() + 6);
  if (n >= 1 && n <= 20) return (n - 1) / 5;
  return 4;
}

bool BaseLancada(const std::string& e) {
  return e == "97.10.05" || e == "97.10.10" || e == "97.10.15" || e == "97.10.20";
}
bool DescontaIRRF(const std::string& e) { return e == "97.10.21" || e == "97.10.22"; }

}  // namespace

bool TmoxOProced069::AntesExecutar(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (!container_busca::Localizar(c.FcurFuncPrevPrivada,
                                  {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
    return false;
  return TmoxOProcedBaseImpostos::AntesExecutar(ACodigoEvento);
}

TTipoPropFerias TmoxOProced069::GetPropRefernciaFerias() { return tpfFerias; }

double TmoxOProced069::PegarIRRFPagoPeriodoAnteriores() {
  TCalculoContainer& c = *Container;
  if (!DescontaIRRF(GetEstruturaEvento()) || !container_busca::Aberto(c.FcurCalculoEvento)) return 0;
  pl::TnClientDataSet& ds = *c.FcurCalculoEvento;
  if (ds.IsEmpty() || !ds.GotoKeyAproximado(pl::gkaMAIG, {pl::Variant("98.03")})) return 0;
  double r = 0;
  for (; !ds.Eof() && ds.Fields(kCeEstrut)->AsString().substr(0, 5) == "98.03"; ds.Next()) {
    if (!(ds.Fields(kCeDataPgto)->AsDateTime() < c.FDataPgto) ||
        !pl::SameDate(ds.Fields(kCeDataInicialFolha)->AsDateTime(), c.FDataInicial) ||
        ds.Fields(kCePerCalculo)->AsInteger() != c.FCodigoPerCalcCompl)
      continue;
    const double v = ds.Fields(kCeValor)->AsFloat();
    r += v;
    if (c.FUtilMemCalc) {
      pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
      m.AddMemCalc(0, ds.Fields(kCeEvento)->AsString() + " - IRRF (1: Valor do Evento)", v, 2, m.IdBase, 1, 1, 1);
    }
  }
  return r;
}

void TmoxOProced069::MontarBase(int ACodigoEvento) {
  TmoxOProcedBaseImpostos::MontarBase(ACodigoEvento);
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  const std::string estrut = GetEstruturaEvento();
  if (BaseLancada(estrut)) {
    double base = 0;
    if (c.FCodigoTipoCalc == tncfNormal &&
        container_busca::Localizar(c.FcurFuncPrevPrivadaVar, {pl::Variant(c.FCodigoEmpresa),
                                                              pl::Variant(c.FCodigoFuncContr),
                                                              pl::Variant(ACodigoEvento)}))
      base = Num(c.FcurFuncPrevPrivadaVar, kPpvBaseEvento);
    SetResultadoBase(base);
    if (memoria) {
      SetFormulaBase("Base Evento Lançada");
      SetCalculoBase(pl::FloatToStr(base));
    }
    return;
  }
  double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) * GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) / 60 -
                PegarIRRFPagoPeriodoAnteriores();
  const bool temBases = container_busca::Localizar(c.FcurEventoBase, {pl::Variant(ACodigoEvento)});
  if (base == 0 && !temBases && !DescontaIRRF(estrut)) {
    const int tipo = c.FCodigoTipoCalc;
    const int inss = tipo == tncfFerias || tipo == tncfFeriasColet                               ? 5042
                     : tipo == tncfDecTerAdiant || tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif ? 5043
                                                                                                      : 5041;
    TDadosEvento* e = nullptr;
    // The employer INSS must come first in the calculation order; a base of 0
    // in its place would hide the wrong order.
    if (!c.GetEvento(inss, e))
      throw pl::Exception("O evento " + std::to_string(ACodigoEvento) + " usa como base o INSS Empresa (evento " +
                          std::to_string(inss) + "), que ainda não foi calculado. Ordene o cálculo do evento " +
                          std::to_string(inss) + " antes do evento " + std::to_string(ACodigoEvento) + ".");
    base = e->Valor;
    if (memoria) {
      SetFormulaBase("INSS Empresa");
      SetCalculoBase(pl::FloatToStr(base));
    }
  }
  SetResultadoBase(base);
}

bool TmoxOProced069::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  const int grupo = Grupo(GetEstruturaEvento());
  if (grupo == 3) {
    SetResultadoValor(Num(c.FcurFuncPrevPrivada, kPpValorExtra));
    if (memoria) {
      SetFormulaValor("Valor Extra");
      SetCalculoValor(pl::FloatToStr(GetResultadoValor()));
    }
  } else {
    static const char* const rotulos[] = {"Percentual Regular", "Percentual Facultativa", "Percentual Especial", "",
                                          "Percentual Patrocinadora"};
    const int coluna = grupo == 4 ? kPpPercPatrocina : kPpPercentualReg + grupo;
    const double ref = Num(c.FcurFuncPrevPrivada, coluna);
    SetResultadoReferencia(ref);
    SetResultadoValor(GetResultadoBase() * ref / 100);
    if (memoria) {
      SetFormulaRefer(rotulos[grupo]);
      SetCalculoRefer(container_linhas::Texto(c.FcurFuncPrevPrivada, coluna));
      TipoFormulaValor(23);
      TipoCalculoValor(23);
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced069);
