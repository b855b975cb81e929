// Rules of the procedure base shared by the numbered procedures: the
// class-type hours of a situation.
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

// Adds the day or night hours of ATipoSit to the event's entry for each class-type contract and
// returns the sum of those entries. With the memory of calculation on, each contract also gets a
// line showing its reference.
double TmoxOProcedBase::CarregarHoraSituacaoTipoAula(int ACodigoEvento, TnTipoSit ATipoSit, bool ANoturno) {
  TCalculoContainer& c = *Container;
  double total = 0;
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    TEventoTipoAula* e = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, e, true);
    const TDadosSituacao* h = GetHorasPreCalcTipoAula(ATipoSit, contrato->CodigoProfTipoAula);
    // Adds to what the entry already holds: 120 there plus 60 here gives 180, and total then takes
    // the whole 180.
    if (h != nullptr) e->Referencia += ANoturno ? h->HorasNoturnas : h->HorasDiurnas;
    total += e->Referencia;
    if (c.FUtilMemCalc) {
      pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
      m.AddMemCalc(0, std::to_string(contrato->CodigoProfTipoAula) + " - " + contrato->DescrTipoAula, e->Referencia,
                   1, m.IdReferencia, 1, 1, 1);
    }
  }
  return total;
}
