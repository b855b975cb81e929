#pragma once
// Steps of the procedure pack that procedures call through the base's
// forwarders and that have no callback field of their own.
class TmoxOProcedBasePack;

namespace pack_passos {

// Adds the event's add-on bases, references and values to the pack's result.
void IntegraValorAcrescentar(TmoxOProcedBasePack& p, int ACodigoEvento);

}  // namespace pack_passos
