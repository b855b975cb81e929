#pragma once
// Steps of the procedure pack that procedures call through the base's
// forwarders and that have no callback field of their own.
class TmoxOProcedBasePack;

namespace pack_passos {

// Adds the event's add-on bases, references and values to the pack's result.
void IntegraValorAcrescentar(TmoxOProcedBasePack& p, int ACodigoEvento);

}  // namespace pack_passos

namespace pack_passos {

// Additional percentage of the event's structure as a fraction; 1 when there
// is none (then FTemPercentualAdd is 0).
double PegaPercAdicional(TmoxOProcedBasePack& p);
// The additional percentage in percent; 0 when there is none.
double PegaPercentual(TmoxOProcedBasePack& p);
// Assiduity award as a fraction; 0 when absences pass the tolerance.
double PegaPercAssiduidade(TmoxOProcedBasePack& p);
// Cash-break percentage as a fraction, by the source in force.
double PegaPercQuebraCaixa(TmoxOProcedBasePack& p);
// Additional of the termination structures into the pack's result.
void CalcularAPP(TmoxOProcedBasePack& p, int ACodigoEvento);

}  // namespace pack_passos

namespace pack_passos {

// Change paid back on parcelled vacations: the employee's parcelled rows of
// the vacation-plus-abono structure.
double PegarValorTrocoFeriasParceladas(TmoxOProcedBasePack& p);

}  // namespace pack_passos

class TDadosEvento;
class TDadosRateio;

namespace pack_passos {

// What the earlier calculations of the competence already paid, added into
// the event (complementary calculations).
void SomarCalculoComplementar(TmoxOProcedBasePack& p, TDadosEvento& AEvento);
void SomarCalculoComplementarRateio(TmoxOProcedBasePack& p, TDadosRateio& ARateio);
// Reference in whole minutes from a value and its base (0 without base).
double CalcularRefPelaBase(double AValor, double ABase);

}  // namespace pack_passos
