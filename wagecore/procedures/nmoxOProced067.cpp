/*
 * Adds up the salary bonus rows already calculated for the current competence and makes the sum
 * the value of structure 01.04.02. For another structure the value is left as it was, and both
 * cases end in IntegraValorAcrescentar.
 */
#include "wagecore/procedures/nmoxOProced067.h"

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

bool TmoxOProced067::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (GetEstruturaEvento() == "01.04.02") {
    SetResultadoValor(0);
    auto& ds = c.FcurCalculoEvento;
    if (container_busca::Localizar(ds, {pl::Variant("01.04.01")})) {
      // These references follow the cursor, so each Next changes what they read.
      const pl::TField& estrut = *ds->FieldByName("CodigoEstrut");
      const pl::TField& compet = *ds->FieldByName("Compet");
      const pl::TField& periodo = *ds->FieldByName("CodigoPerCalculo");
      const pl::TField& valor = *ds->FieldByName("ValorEvento");
      const pl::TField& tipo = *ds->FieldByName("CodigoTipoCalc");
      // The walk stops at the first row of another structure, so rows of one structure must lie
      // together. Rows of another competence or payroll kind are passed over without ending it.
      for (; !ds->Eof() && estrut.AsString() == "01.04.01"; ds->Next()) {
        if (!pl::SameDate(compet.AsDateTime(), c.FCompet) || tipo.AsInteger() != tncfAbonoSal) continue;
        SetResultadoValor(GetResultadoValor() + valor.AsFloat());
        if (c.FUtilMemCalc) {
          pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
          m.AddMemCalc(0, "Per Calc: " + periodo.AsString() + ", Compet: " + pl::DateToStr(compet.AsDateTime()),
                       valor.AsFloat(), 1, m.IdValor);
        }
      }
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced067);
