#pragma once
// Upkeep of the database's generators (sequences) and the list of the other
// user attachments of the database, for the administrator utilities that
// must run alone.
#include <string>
#include <vector>

namespace pl {

class TnDMConexao;

// A generator and the column whose values it hands out.
struct TnDonoGenerator {
  const char* Generator;
  const char* Tabela;
  const char* Coluna;
};
// Every generator of the schema with its owning column.
const std::vector<TnDonoGenerator>& DonosGenerators();

// Brings each generator of the schema that is behind its column up to the
// column's greatest value, so its next value is free; a generator already
// ahead is left as it is. One transaction; `Executar` returns one line per
// change ("GEN_X: 5 -> 12").
class TnCorrigeGenerators {
 public:
  explicit TnCorrigeGenerators(TnDMConexao* con = nullptr) : con_(con) {}
  std::vector<std::string> Executar();

 private:
  TnDMConexao* con_;
};

// One user attachment of the database.
struct TnEstacao {
  std::string Usuario;
  std::string Endereco;
  std::string Programa;
};
// The user attachments of the database other than this connection's own
// (system attachments left out).
std::vector<TnEstacao> PegarUsuarios(TnDMConexao* con = nullptr);
// One line per attachment: user, remote address and program.
std::string PegarUsuariosResumoStr(const std::vector<TnEstacao>& estacoes);

}  // namespace pl
