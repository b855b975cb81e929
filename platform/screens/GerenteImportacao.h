#pragma once
// The import manager of registration files: the screen adds the data
// modules to import by class name, switches their options and hands over a
// folder; every module reads its own fixed-width file from it (one record a
// line, a blank in front, the fields without separators) and stores the rows
// through its table. One transaction per file: a line that cannot be stored
// undoes that file and stops the import with the file and line named.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/ImportarDados.h"

namespace pl {

enum class TnTipoCampoFixo { Texto, Inteiro, Data, DataHora };

// One field of the file: its column and characters.
struct TnCampoFixo {
  std::string Nome;
  int Tamanho = 0;
  TnTipoCampoFixo Tipo = TnTipoCampoFixo::Texto;
};

using TnValoresLinha = std::vector<std::pair<std::string, Variant>>;

// A data module the manager can import into.
class TnDMImportacaoCadastro : public TnDMDestinoImportacao {
 public:
  // The file read from the folder ("FuncCargo.txt").
  virtual std::string ArquivoImportacao() const = 0;
  virtual std::vector<TnCampoFixo> CamposImportacao() const = 0;
  // Columns that find an existing row (it is then changed).
  virtual std::vector<std::string> IndiceImportacao() const = 0;
  // The table's own checks of a row, and values it completes; raise to
  // refuse the row.
  virtual void ValidarLinha(TnValoresLinha& valores) {}
  // Import mode: the rows come from a file, without questions to the user.
  bool Importacao = false;
};

// One import of the manager.
struct TnItemImportacao {
  std::string Classe;
  bool ModoImportacao = false;  // sets the module's Importacao
  int Gravados = 0;             // rows stored by the last Importar
};

class TnGerenteImportacao {
 public:
  // A new item for the data module of that class; its index.
  int Add(std::string_view classe);
  TnItemImportacao& GetItems(int indice);
  int Count() const noexcept { return static_cast<int>(itens_.size()); }
  // Imports every item from the folder, in order. Raises naming the file
  // (and line) that failed; the files before it stay imported.
  void Importar(std::string_view pasta);
  // One line per imported file: "<file>: <n> registro(s) importado(s).".
  const std::vector<std::string>& Mensagens() const noexcept { return mensagens_; }

  // The values of one line of a module's file (without the leading blank).
  static TnValoresLinha LerLinha(std::string_view linha, const std::vector<TnCampoFixo>& campos);

 private:
  std::vector<TnItemImportacao> itens_;
  std::vector<std::string> mensagens_;
};

}  // namespace pl
