#pragma once
// Contracts and dependants found by CPF, always within one company, and
// their birth dates.
#include <string>
#include <string_view>

#include "platform/core/DateUtils.h"

namespace pl {

// The contracts of the company whose person has exactly this CPF text, as a
// selection list ("1;5"); "" when there is none.
std::string BuscarContratosPorCPF(int empresa, std::string_view cpf, bool somenteAtivos = false);
// The dependant of the contract with exactly this CPF text; 0 when none.
int BuscarDependentePorCPF(int empresa, int contrato, std::string_view cpf);
// Birth dates (0 when not registered).
TDateTime BuscarDataNascContrato(int empresa, int contrato);
TDateTime BuscarDataNascDependente(int empresa, int contrato, int dependente);
// The CPF of the contract's person ("" when none).
std::string BuscarCPFPeloContrato(int empresa, int contrato);

}  // namespace pl
