#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"

#include <exception>

#include "platform/db/Conexao.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

bool TnMoxImportacaoESocialRegistro::GravarEmTransacao(const std::function<void()>& gravar) {
  std::string causa;
  try {
    pl::TnDMConexao* con = pl::nDMConexao();
    if (con && con->InTransaction(1)) {
      // Inside a batch: this record's rows under a save point of their own,
      // so its failure undoes them only and the batch goes on.
      pl::TSavePoint ponto(con);
      gravar();
      ponto.Liberar();
      return true;
    }
    pl::TTransacao t(con, 1);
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
