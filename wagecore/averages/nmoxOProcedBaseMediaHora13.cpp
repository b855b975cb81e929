// Rows of the hour-average dispatch that pay the hour average on the 13th
// salary: the advance, the full 13th and the 13th paid in a termination.
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "wagecore/averages/nmoxOProcedBaseMediaHora.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace {

// The two DiasLicMat kinds take a count of days from the container. The others take a count of
// twelfths from FPegarAvosCalculado.
enum class TBase13 { ComLicMat, LicMat, DiasLicMat, DiasLicMatProrrog, API, APP };
// Integral demands FRescisao13 "Complem", but only inside a termination. Proporcional demands
// "Proporc" under every calculation type, and Nenhuma makes no such test.
enum class TCondicao13 { Integral, Proporcional, Nenhuma };

struct TLinha13 {
  bool Noturno;
  TCondicao13 Condicao;
  int AuxMatern;  // 0: any
  TBase13 Base;
  // Both settings give the same reference and differ in the base that is stored. With an average
  // of 1200 minutes, divisor 12 and 60 days, false stores base 2 and gives 1200 / 12 * 2 = 200,
  // while true stores 60 and gives 1200 / 12 / 30 * 60 = 200.
  bool DiasNaReferencia;  // days/30 in the reference instead of in the base
  bool TotalEhValor;      // the annual total is the value itself
  int MemRefer, MemValor;
};

// An unknown row returns false and leaves r untouched, so the caller must test the result before
// reading it. Rows 13 and 34 are absent because the caller computes them before the lookup.
bool Linha13(int linha, TLinha13& r) {
  using enum TBase13;
  using enum TCondicao13;
  switch (linha) {
    case 14: r = {true, Integral, 0, ComLicMat, false, true, 3, 12}; return true;
    case 15: r = {true, Integral, 0, LicMat, false, false, 3, 12}; return true;
    case 16: r = {true, Integral, 0, DiasLicMat, false, false, 3, 12}; return true;
    case 17: r = {true, Integral, 0, DiasLicMatProrrog, false, false, 3, 12}; return true;
    case 24: r = {true, Proporcional, 0, ComLicMat, false, false, 3, 12}; return true;
    case 25: r = {true, Nenhuma, 0, API, false, false, 3, 12}; return true;
    case 26: r = {true, Proporcional, 2, LicMat, false, false, 3, 12}; return true;
    case 27: r = {true, Proporcional, 1, DiasLicMat, false, false, 3, 12}; return true;
    case 29: r = {true, Nenhuma, 0, APP, false, false, 3, 12}; return true;
    case 32: r = {true, Nenhuma, 0, DiasLicMatProrrog, false, false, 3, 12}; return true;
    case 35: r = {false, Integral, 0, ComLicMat, false, false, 3, 2}; return true;
    case 36: r = {false, Integral, 1, DiasLicMat, true, false, 13, 2}; return true;
    case 37: r = {false, Integral, 1, DiasLicMatProrrog, true, false, 15, 2}; return true;
    case 38: r = {false, Integral, 2, LicMat, false, false, 3, 2}; return true;
    case 39: r = {false, Proporcional, 0, ComLicMat, false, false, 3, 2}; return true;
    case 40: r = {false, Nenhuma, 0, API, false, false, 3, 2}; return true;
    case 41: r = {false, Proporcional, 1, DiasLicMat, true, false, 13, 2}; return true;
    case 42: r = {false, Proporcional, 1, DiasLicMatProrrog, true, false, 15, 2}; return true;
    case 43: r = {false, Proporcional, 2, LicMat, false, false, 3, 2}; return true;
    default: return false;
  }
}

}  // namespace

void TmoxOProcedBaseMediaHora::CalcularLinha13Salario(int ALinha, int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const TInformAvos avos = BasePack().FPegarAvosCalculado();
  // The references show the average in whole minutes; the money is valued
  // on the hours as averaged and rounded once.
  const double mh = double(pl::Round(GetTotalTipoBase(ACodigoEvento, 0, tbMediasHora)));
  const double mhValor = GetTotalMediasHoraExatas(ACodigoEvento);
  const double vh = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  const double v = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const double vc = FValorCalculo;
  const double d13 = GetDividir13();
  const double noturno = SindicatoFloat(22);
  const double adto = SindicatoFloat(12);
  const int tipo = c.FCodigoTipoCalc;

  if (ALinha == 13 || ALinha == 34) {
    // December, or no twelfths earned, pays no advance and turns off the discount of amounts
    // already paid. Row 34 also writes a zero value, while row 13 leaves the result as it was.
    if (pl::MonthOf(c.FCompet) == 12 || avos.Avos13 <= 0) {
      FDescontar13 = false;
      if (ALinha == 34) SetResultadoValor(0);
      return;
    }
    const double base = avos.Avos13 + (c.FAuxMatern == 1 ? avos.Avos13LicMat : 0);
    SetResultadoBase(base);
    // With an average of 1200 minutes, divisor 12 and base 6 the reference is 600 minutes. Row 34
    // then pays, at 50 percent, hour value 20 and FValorCalculo 1, 600 / 60 * 0.5 * 20 = 100.
    SetResultadoReferencia(mh / d13 * base);
    const double refer = mhValor / d13 * base;
    if (ALinha == 13) {
      SetResultadoValor((refer / 60 * adto / 100 * vh + v) * vc * noturno / 100);
      SetValorTotalAnual((mhValor / 60 * vh + v) * vc * noturno / 100);
      MemoriaLinha(3, 15);
    } else {
      // The annual total uses the whole average, the integral total only the earned share, and the
      // paid value applies the advance percentage to that share.
      SetValorTotalAnual(mhValor / 60 * vh * vc);
      SetValorTotal13Int(refer / 60 * vh * vc);
      const double valor = refer / 60 * adto / 100 * vh * vc;
      SetResultadoValor(valor);
      SetValorTotal13Adto(valor);
      MemoriaLinha(3, 3);
    }
    return;
  }

  TLinha13 l;
  if (!Linha13(ALinha, l)) return;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  if (l.Condicao == TCondicao13::Integral && rescisao && c.FRescisao13 != "Complem") return;
  if (l.Condicao == TCondicao13::Proporcional && c.FRescisao13 != "Proporc") return;
  // A row bound to one FAuxMatern value leaves without touching the results when the container
  // holds another.
  if (l.AuxMatern != 0 && c.FAuxMatern != l.AuxMatern) return;

  double base = 0;
  bool dias = false;
  switch (l.Base) {
    case TBase13::ComLicMat: base = avos.Avos13ComLicMat; break;
    case TBase13::LicMat: base = avos.Avos13LicMat; break;
    case TBase13::API: base = avos.Avos13API; break;
    case TBase13::APP: base = avos.Avos13APP; break;
    case TBase13::DiasLicMat: base = c.FDiasLicMat; dias = true; break;
    case TBase13::DiasLicMatProrrog: base = c.FDiasLicMatProrrog; dias = true; break;
  }
  // Days become months only when the divisor is 12. With another divisor the day count is
  // multiplied by media / d13 as it stands.
  const bool por30 = dias && d13 == 12;
  if (por30 && !l.DiasNaReferencia) base = base / 30;
  SetResultadoBase(base);
  // Called once with the rounded average for the shown reference and once with the exact one for
  // the money. Row 39 rounds in both calls, so its money also rests on whole minutes.
  const auto referencia = [&](double media) {
    double r = media / d13 * base;
    if (por30 && l.DiasNaReferencia) r = media / d13 / 30 * base;
    return ALinha == 39 ? double(pl::Round(r)) : r;
  };
  SetResultadoReferencia(referencia(mh));
  const double refer = referencia(mhValor);
  double valor, anual;
  if (l.Noturno) {
    valor = (refer / 60 * vh + v) * vc * noturno / 100;
    anual = (mhValor / 60 * vh + v) * vc * noturno / 100;
  } else {
    valor = refer / 60 * vh * vc;
    anual = mhValor / 60 * vh * vc;
  }
  SetResultadoValor(valor);
  // Must follow SetResultadoValor, because row 14 reads the stored value back as its annual total.
  SetValorTotalAnual(l.TotalEhValor ? GetResultadoValor() : anual);
  // The full 13th is marked for recording only in the two 13th-salary calculation types. A
  // provision may still accumulate it, and the other calculation types get the value with both
  // marks off.
  if (l.Condicao == TCondicao13::Integral) {
    const bool integral = tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif;
    SetGravar(integral);
    SetAcumular(integral || c.FCalculandoProvisao);
  }
  MemoriaLinha(l.MemRefer, l.MemValor);
}
