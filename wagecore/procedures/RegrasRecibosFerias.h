#pragma once
// Shared rules of the procedure frame on the vacation receipts settled in a
// termination and on the base of the procedure-090 events.
class TCalculoContainer;
class TDadosFerias;

namespace regras_proced {

// The receipt is settled in the termination: kind 3, or kind 7 while an
// agreement termination is calculated.
bool ReciboFeriasRescisao(const TCalculoContainer& c, const TDadosFerias& recibo);
// Settled receipt whose acquisition period ends before the termination date.
bool ReciboFeriasVencido(const TCalculoContainer& c, const TDadosFerias& recibo);
// Settled receipt whose acquisition period starts on or after the termination date.
bool ReciboFeriasInd(const TCalculoContainer& c, const TDadosFerias& recibo);
// Settled receipt whose acquisition period ends on or after the termination date.
bool ReciboFeriasProporcionalInd(const TCalculoContainer& c, const TDadosFerias& recibo);
// The event is in the base of some event of procedure 090.
bool HeBaseProced90(TCalculoContainer& c, int ACodigoEvento);

}  // namespace regras_proced
