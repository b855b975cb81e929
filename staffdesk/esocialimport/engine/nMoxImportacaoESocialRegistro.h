#pragma once
// What every import record offers the keyed lists: its notice list, the
// file it came from, its event and the text of its last failure, and a
// persisting step that runs in its own database transaction.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnMoxImportacaoESocialRegistro {
 public:
  virtual ~TnMoxImportacaoESocialRegistro() = default;

  pl::TnAviso* Avisos = nullptr;  // not owned
  std::string Diretorio;          // folder of the file
  std::string NomeArquivo;
  std::string Evento;             // event name for messages ("S-2206")
  std::string MensagemErro;
  int SequenciaImportacao = 0;

 protected:
  // The company whose staging lock (TravarImportacaoEmpresa) the record's own
  // transaction takes; 0: none.
  virtual int EmpresaDaTrava() const { return 0; }
  // Runs `gravar` in transaction 1 (after the company's staging lock) and commits; inside an open transaction
  // (a batch of the folder reader) under a save point instead, so that a
  // failure undoes this record only. On failure it rolls back,
  // sets MensagemErro to "Não foi possível importar o XML: <file> Evento:
  // <event> <cause>", adds it as an information notice and answers false;
  // it never raises.
  bool GravarEmTransacao(const std::function<void()>& gravar);
};

// A key text as either database may compare it: trailing blanks dropped,
// upper case. Matching more keys than the database does only sends a record
// the one-by-one way.
std::string ChaveComparavel(std::string_view texto);

// The (company, ChaveComparavel of column 0) of the rows `sql` finds, run per
// company of `porEmpresa` over its key texts: `sql` ends in "IN (" and binds
// the company first ("... WHERE CODIGOEMPRESA = :E AND COLUNA IN ("); on
// Firebird it runs once per key, "IN (" turned into "= :K".
std::set<std::pair<int, std::string>> ChavesGravadas(std::string_view sql,
                                                    const std::map<int, std::vector<std::string>>& porEmpresa);

// The records of a block that get a new row: their (company, key text) is
// neither staged already (one query per company and few hundred keys) nor
// shared by another record of the block. `chaves` gives each record's
// (company, key text), `sql` is as for ChavesGravadas.
template <class T, class FChave>
std::vector<T*> RegistrosNovos(const std::vector<T*>& registros, std::string_view sql, FChave chaves) {
  std::map<int, std::vector<std::string>> porEmpresa;
  std::map<std::pair<int, std::string>, int> vezes;
  for (T* r : registros) {
    std::set<std::pair<int, std::string>> doRegistro;
    for (const auto& [empresa, texto] : chaves(*r)) {
      porEmpresa[empresa].push_back(texto);
      doRegistro.insert({empresa, ChaveComparavel(texto)});
    }
    for (const auto& c : doRegistro) ++vezes[c];
  }
  const auto gravadas = ChavesGravadas(sql, porEmpresa);
  std::vector<T*> novos;
  for (T* r : registros) {
    bool novo = true;
    for (const auto& [empresa, texto] : chaves(*r)) {
      const std::pair<int, std::string> c{empresa, ChaveComparavel(texto)};
      if (vezes[c] > 1 || gravadas.count(c)) novo = false;
    }
    if (novo) novos.push_back(r);
  }
  return novos;
}

}  // namespace staffdesk
