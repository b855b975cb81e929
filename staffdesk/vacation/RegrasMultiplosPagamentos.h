#pragma once
// Vacation rules of the payroll package that the screen of the vacation paid
// in instalments uses: the checks that decide whether an adjusted main
// receipt may take the monthly payroll with it, and their notices.
#include <string>

#include "platform/core/Variant.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

// Whether the contract has a receipt of sequence `seqRecibo` whose vacation
// starts after this vacation's start (`inicio`): a later vacation already
// calculated over the one being adjusted.
bool ExisteReciboFeriasSuperior(int empresa, int contrato, pl::TDateTime inicio, pl::TDateTime fim,
                                pl::TDateTime pgto, int seqRecibo, int tipo);

// Whether the monthly payroll of the competence can no longer be
// recalculated for the contract: a payroll debit of its monthly period
// written off (situation 2) or under a protocol, or the worker's S-1200
// remuneration of the competence sent to eSocial (a protocol or a receipt).
bool TemProtocoloOuReciboBaixado(int empresa, int contrato, pl::TDateTime inicio, pl::TDateTime compet);

// The structures whose instalment value is 0 when the main receipt is
// adjusted: change (03.01.16.01), vacation alimony (97.02.02) and vacation
// income tax (98.03.02), the ones the adjustment removes from the receipt.
// Substituto: the outside structure enumeration, where the three structures stand at fixed positions — these
// codes are our reading of the screen's own hint, to be checked against the enumeration.
bool EstruturaZeradaNoAjuste(const std::string& estrutura);

// Substituto: the package's vacation checks — their notices, in words of this screen.
void NotificarReciboSuperior(pl::TnAviso& aviso, int empresa, int contrato);
void NotificarCalculoSuperior(pl::TnAviso& aviso, int empresa, int contrato);
void NotificarDebitoBaixado(pl::TnAviso& aviso, int empresa, int contrato);

}  // namespace staffdesk
