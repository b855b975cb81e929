#pragma once
// The union's normative floor of a contract at an alteration date, shared by
// the percentage adjustment screen and its band strategy: the contracts'
// data it reads and the floor itself.
#include <memory>
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

// CODIGOEMPRESA, CODIGOFUNCCONTR, DATAADM, DATADEM, CATEGORIA, DATANASC and
// the union in force (CODIGOSIND) of the selected contracts, indexed by
// company and contract.
std::unique_ptr<pl::TnClientDataSet> FuncionariosReajuste(std::string_view empresas, std::string_view contratos,
                                                          pl::TDateTime data);

// The floor of the contract at `data` (0 without normative rows), in the unit
// of its salary type; `funcionario` positioned on the contract's row.
double PisoNormativoContrato(const pl::TnClientDataSet& funcionario, int empresa, int contrato, pl::TDateTime data,
                             int tipoSalario);

}  // namespace staffdesk
