#pragma once
// The table set of an employee contract for the table-copy engine.
#include <initializer_list>
#include <string>

namespace pl {
class TnCopiarTabelas;
}

namespace staffdesk {

// The contract's table set shared by the deletion and the change of code:
// FUNCCONTRATO with its dependants and the tables tied to the contract by
// company and contract alone.
void MontarTabelasContrato(pl::TnCopiarTabelas& ec, std::initializer_list<const char*> soPorContrato);
// Writes the set's description into "<classe>.txt" in the internal-use
// installation (outside test mode and the cloud edition).
void GravarDescricaoTabelas(const pl::TnCopiarTabelas& ec, const std::string& classe);

// The company has the contract in FUNCCONTRATO.
bool ContratoCadastrado(int empresa, int contrato);

}  // namespace staffdesk
