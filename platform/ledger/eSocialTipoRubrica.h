#pragma once
// The S-1010 rubric type (tpRubr) of a payroll event type (TIPOEVENTO of
// EVENTO), one rule for the rubric table writer and the import's relation:
// earnings 1 and 2 are paid (1), deductions 3 are deducted (2), every other
// kind only informs (3). Going back, a tpRubr matches the event types that
// map to it (tpRubr 1: types 1 and 2; 2: type 3; 3: the others); no event
// type maps to 4 (an informative deduction).
namespace pl {

int TpRubrDoTipoEvento(int tipoEvento);

}  // namespace pl
