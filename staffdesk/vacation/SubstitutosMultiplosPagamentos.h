#pragma once
// Vacation services of the platform's payroll package that the screen of
// the vacation paid in instalments uses and that have no registration yet.
#include <string>

#include "platform/core/Variant.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

// Substituto: whether the contract has a vacation receipt after this one
// (a receipt of a later vacation start); the package's own rule is not
// registered.
bool ExisteReciboFeriasSuperior(int empresa, int contrato, pl::TDateTime inicio, pl::TDateTime fim,
                                pl::TDateTime pgto, int seqRecibo, int tipo);

// Substituto: whether the contract has, in the monthly period of the
// competence, a payroll debit already settled or sent under a protocol (the
// debits the calculation itself refuses to recalculate).
bool TemProtocoloOuReciboBaixado(int empresa, int contrato, pl::TDateTime inicio, pl::TDateTime compet);

// Substituto: the structures whose proportional value an instalment zeroes
// when the main receipt is adjusted are named by positions of the package's
// structure enumeration, which is not available: none is zeroed.
bool EstruturaZeradaNoAjuste(const std::string& estrutura);

// Substituto: the notices of the package's vacation checks, in words of
// this screen.
void NotificarReciboSuperior(pl::TnAviso& aviso, int empresa, int contrato);
void NotificarCalculoSuperior(pl::TnAviso& aviso, int empresa, int contrato);
void NotificarDebitoBaixado(pl::TnAviso& aviso, int empresa, int contrato);

}  // namespace staffdesk
