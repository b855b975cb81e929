#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

#include <filesystem>
#include <system_error>

#include "platform/files/FileUtils.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"

namespace staffdesk {

namespace fs = std::filesystem;

std::string MoverArquivoPastaImportados(const std::string& diretorio, const std::string& nomeArquivo) {
  const fs::path pasta(pl::NormalizarCaminho(diretorio));
  const fs::path origem = pasta / nomeArquivo;
  // A name with a subfolder (a file of a subfolder of the folder read) goes
  // into "Importados" beside it.
  const fs::path destinoPasta = origem.parent_path() / "Importados";
  const fs::path nome = fs::path(nomeArquivo).filename();
  fs::path destino = destinoPasta / nome;
  std::error_code ec;
  for (int i = 1; fs::exists(destino, ec); ++i)
    destino = destinoPasta / (nome.stem().string() + "_" + std::to_string(i) + nome.extension().string());
  pl::MoverArquivo(origem.string(), destino.string(), false);
  return destino.string();
}

void RegistrarXmlErroDownload(const std::string& diretorio, const std::string& nomeArquivo,
                              const std::string& evento, const std::string& mensagem) {
  if (auto* d = nMoxSingletonDownloadArquivosXMLImportacaoAtual())
    d->AddXmlErro(pl::JuntarCaminho(diretorio, nomeArquivo), evento, mensagem);
}

}  // namespace staffdesk
