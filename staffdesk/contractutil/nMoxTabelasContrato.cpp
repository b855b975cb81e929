/*
 * Builds the table set the copy engine uses for one employee contract, writes that set out as
 * text, and tests whether a contract row exists.
 */
#include "staffdesk/contractutil/nMoxTabelasContrato.h"

#include <fstream>

#include "platform/core/ModeFlags.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"

using namespace pl;

namespace staffdesk {

void MontarTabelasContrato(TnCopiarTabelas& ec, std::initializer_list<const char*> soPorContrato) {
  ec.AddEntityByTable("FUNCCONTRATO", false);
  for (const char* t : soPorContrato) {
    // The entry is changed in place through the returned reference: its relation list is emptied,
    // leaving company and contract as its tie to the contract.
    TnCopiarTabelas::TEntidade& e = ec.AddEntity(t, {"CODIGOEMPRESA", "CodigoFuncContr"});
    e.Relacoes.clear();
    e.Entidade = false;
  }
}

void GravarDescricaoTabelas(const TnCopiarTabelas& ec, const std::string& classe) {
  if (!EhUsoInterno() || ModoTeste() || EhCloud()) return;
  std::ofstream out(classe + ".txt", std::ios::binary | std::ios::trunc);
  out << ec.AsDisplayText() << "\r\n" << ec.TextoComandos();
}

bool ContratoCadastrado(int empresa, int contrato) {
  return !ExecutarSQL("SELECT 1 FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                      VarArrayOf({empresa, contrato}))
              ->IsEmpty();
}

}  // namespace staffdesk
