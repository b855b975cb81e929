#pragma once
// The files an import reads from a folder: every file of the folder and its
// subfolders whose extension is one of the list (letter case ignored),
// leaving out the subfolders of the names to skip (letter case ignored), as
// full paths in sorted order so that runs repeat.
#include <string>
#include <vector>

namespace pl {

struct TnRequisicaoListaArquivos {
  std::string Diretorio;
  std::vector<std::string> Extensoes;     // ".xml"
  std::vector<std::string> PastasIgnorar;  // "importados"
};

class TnGeradorListaArquivosImportacao {
 public:
  // A folder that does not exist or cannot be read raises naming it.
  std::vector<std::string> Exec(const TnRequisicaoListaArquivos& requisicao);
  // The lister keeps nothing of its own to remove.
  void Clear() {}
};

}  // namespace pl
