/*
 * Adds to the summed values the 13th-salary share of the notice period, measured in twelfths or in
 * days, and records both value and reference. The reference must be set before the value, which is
 * computed from it.
 */
#include "wagecore/procedures/nmoxOProced044.h"

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace {
constexpr int kTcProporcCalculo13Dia = 12;  // contract type: 13th by days of the year
constexpr int kRescDiasAviso = 4;
constexpr int kRescDiasAvisoAdic = 5;
constexpr int kSindConsideraAvisoAdic = 5;
constexpr int kFormaEmDias = 2;
}  // namespace

bool TmoxOProced044::ExecutarInterno(int ACodigoEvento) {
  using namespace container_linhas;
  TCalculoContainer& c = *Container;
  const double avos = GetTotalTipoBase(ACodigoEvento, 0, tbAvos);
  const double valores = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const int avosAPI = PegarAvosCalculado().Avos13API;
  SetResultadoValor(valores);
  if (GetEstruturaEvento().substr(0, 5) == "05.13") SetResultadoReferencia(avosAPI);
  const bool emDias = c.FFormaCalcFer13Sal == kFormaEmDias;
  // By days, the additional notice days count only if the union's setting allows it. With a base
  // of 3600 and 30 days, 3600 / 360 * 30 adds 300.
  if (emDias && pl::Trim(Texto(c.FcurTipoContrato, kTcProporcCalculo13Dia)) == "0") {
    double dias = Num(c.curRescisao, kRescDiasAviso);
    if (Bool(c.curSindicato, kSindConsideraAvisoAdic)) dias += Num(c.curRescisao, kRescDiasAvisoAdic);
    SetResultadoReferencia(dias);
    SetResultadoValor(valores + avos / 360 * GetResultadoReferencia());
  } else {
    // By twelfths, a base of 2400, a divisor of 12 and one twelfth add 200; a zero divisor leaves
    // the summed values alone.
    const int d13 = GetDividir13();
    SetResultadoValor(d13 != 0 ? valores + avos / d13 * GetResultadoReferencia() : valores);
  }
  if (c.FUtilMemCalc) {
    if (emDias) {
      SetFormulaRefer("Dias 13º API");
      SetCalculoRefer(pl::FloatToStr(GetResultadoReferencia()));
    } else {
      SetFormulaRefer("Avos 13º API");
      SetCalculoRefer(pl::IntToStr(avosAPI));
    }
    TipoFormulaValor(22);
    TipoCalculoValor(22);
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced044);
