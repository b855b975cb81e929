#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"

#include <exception>

#include "platform/db/Conexao.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

bool TnMoxImportacaoESocialRegistro::GravarEmTransacao(const std::function<void()>& gravar) {
  std::string causa;
  try {
    pl::TTransacao t(pl::nDMConexao(), 1);
    gravar();
    t.Commit();
    return true;
  } catch (const std::exception& e) {
    causa = e.what();
  } catch (...) {
    causa = "erro desconhecido";
  }
  MensagemErro = "Não foi possível importar o XML: " + NomeArquivo + " Evento: " + Evento + " " + causa;
  if (Avisos) Avisos->AddInformacao(MensagemErro);
  return false;
}

}  // namespace staffdesk
