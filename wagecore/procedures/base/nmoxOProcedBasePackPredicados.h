#pragma once
// One-line questions of the procedure pack about the calculation, the
// employee's leaves and what was calculated before.
#include <string>

#include "platform/core/DateUtils.h"

class TCalculoContainer;

namespace pack_predicados {

// Vacation parcel or one-third calculation (types 50 and 52 after the first
// receipt).
bool EhCalcFeriasParcelamentoOUumTerco(const TCalculoContainer& c);
// Complementary payroll of a collective agreement.
bool EhFolhaComplComDissidio(const TCalculoContainer& c);
// An event whose structure begins with the prefix was calculated in the
// current period of the competence year.
bool FoiCalculadaEstruturas(TCalculoContainer& c, const std::string& APrefixo);
// The current leave row has no end date and counts for the 13th salary.
bool ValidarAfastamentoSemDataTerminoNoCalculoDeAvos13(TCalculoContainer& c);
// The employee's latest leave of the kind covers the competence.
bool EstaEmAfastamento(TCalculoContainer& c, int ATipo);
// Start of the employee's latest leave of the kind; 0 when none.
pl::TDateTime DataInicioAfastamento(TCalculoContainer& c, int ATipo);
// End date of the employee's last vacation receipt; 0 when none.
pl::TDateTime PegarDataFinalReciboFerias(TCalculoContainer& c);

}  // namespace pack_predicados
