// Expired vacation of a termination paid per receipt: each expired receipt
// takes the hour average of its own acquisition period over its share of the
// expired-vacation hours.
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/averages/nmoxOProcedBaseMediaHora.h"
#include "wagecore/calculation-input/CalculoContainer.h"

// The caller must have loaded the day and night hours, since they are read here and not fetched.
// FReciboFeriasVencido must be assigned as well, because calling an empty std::function throws.
void TmoxOProcedBaseMediaHora::CalcularFeriasVencidasPerAquis(int ALinha, int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool noturno = ALinha == 22;
  SetResultadoBase(0);
  SetResultadoReferencia(0);
  SetResultadoValor(0);

  // The days of all expired receipts are summed in a pass of their own, since each share needs the
  // total. The filter must be the same in both loops, or the shares would not add up to the hours.
  double totalDias = 0;
  for (const auto& r : c.FDadosFeriasRecibo)
    if (FReciboFeriasVencido(*r)) totalDias += r->DiasFerias;

  const double cm = GetCargaMensal();
  const double vh = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  const double vc = FValorCalculo;
  const double perc = SindicatoFloat(22);
  const double horas = double(FHorasDiurnas) + double(FHorasNoturnas);
  auto n = [this](double v) { return pl::FormatarTipoData(FTipoData, double(pl::Round(v))); };

  const bool memoria = c.FUtilMemCalc;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  int paiRefer = 0, paiValor = 0;
  if (memoria) {
    // With lesson types kept apart, the lines hang under a node named after the type; otherwise
    // they go directly under the reference and value nodes.
    const bool porTipoAula = c.FUtilCalcProfNovo && BasePack().FEventoTipoAulaSeparado();
    auto pai = [&](int linha) {
      return porTipoAula ? m.AddMemCalc(0, GetDescrTipoAula(), 0, 0, linha, pl::tnMCTpValor, 1, 1) : linha;
    };
    paiRefer = pai(m.IdReferencia);
    m.AddMemCalc(0,
                 "Fórmula: (Base do Período / Carga Hor Mensal * (Horas Período / Total Dias Ferias * Dias Ferias "
                 "Período))",
                 0, 0, paiRefer, pl::tnMCTpValor, 1, 1);
    paiValor = pai(m.IdValor);
    m.AddMemCalc(0,
                 noturno ? "Fórmula: (Base Vlr Hr * Referencia / 60 * Valor Calculo * % Adc Not / 100 )"
                         : "Fórmula: (Base Vlr Hr * Referencia / 60 * Valor Calculo)",
                 0, 0, paiValor, pl::tnMCTpValor, 1, 1);
    SetFormulaRefer(std::string());
    SetFormulaValor(std::string());
  }

  double base = 0, refer = 0, valor = 0;
  for (const auto& r : c.FDadosFeriasRecibo) {
    if (!FReciboFeriasVencido(*r)) continue;
    // The average is fetched by the start date of the receipt's own period. With 8800 minutes over
    // 40 days, a receipt of 30 days takes 6600, and an average of 600 over workload 13200 makes
    // its reference 300.
    const double basePer = GetTotalTipoPerAquisBase(ACodigoEvento, tbMediasHora, r->DataInicialPerAquis);
    // Receipts without vacation days share no hours (no division by zero).
    const double referPer = pl::Dividir(basePer, cm) * (pl::Dividir(horas, totalDias) * r->DiasFerias);
    // Neither the reference nor the money is rounded per receipt; only the memory text shows whole
    // minutes.
    double valorPer = vh * referPer / 60 * vc;
    if (noturno) valorPer = valorPer * perc / 100;
    base += basePer;
    refer += referPer;
    valor += valorPer;
    if (memoria) {
      m.AddMemCalc(0,
                   "Cálculo: (" + n(basePer) + " / " + n(cm) + " * ( " + n(horas) + " / " + pl::FloatToStr(totalDias) +
                       " * " + pl::FloatToStr(r->DiasFerias) + ")) ",
                   referPer, 1, paiRefer, pl::tnMCTpHora, 1, 1);
      const std::string fim = noturno ? " * " + pl::FloatToStr(perc) + "/100 )" : ")";
      m.AddMemCalc(0,
                   "Cálculo: (" + pl::FloatToStr(vh) + " * " + n(referPer) + " / 60 * " + pl::FloatToStr(vc) + fim,
                   valorPer, 1, paiValor, pl::tnMCTpValor, 1, 1);
      SetCalculoValor(std::string());
      SetCalculoRefer(std::string());
    }
  }
  if (noturno) valor += GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  // The stored base is the sum of the averages of the periods, so the total reference cannot be
  // recomputed from it when the receipts differ.
  SetResultadoBase(base);
  SetResultadoReferencia(refer);
  SetResultadoValor(valor);
}
