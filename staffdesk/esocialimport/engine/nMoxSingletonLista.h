#pragma once
// Process-wide keyed lists of import records: the readers add the records
// they filled under a key; after a batch the list persists them in key
// order, moves the file of each record written into the folder "Importados"
// beside it and registers the file of each record that failed with the
// download run (when one is going on) for the archive of failed XMLs.
#include <algorithm>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Utilitarios.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

// Moves `diretorio`/`nomeArquivo` into the folder "Importados" beside the
// file (`nomeArquivo` may name a subfolder of `diretorio`), creating
// that folder; a file of the same name already there is kept and the moved
// one gets "_1", "_2" ... before its extension. Raises when the move fails.
// Returns the path the file now has.
std::string MoverArquivoPastaImportados(const std::string& diretorio, const std::string& nomeArquivo);

// A batch whose rows commit together: while one is open, the files of the
// records written are only noted. Registrar, inside the batch's
// transaction, writes the noted files into IMPXMLARQUIVOLOTE; Concluir,
// once the transaction committed, moves them into "Importados" and deletes
// their rows. A batch left without Concluir (its transaction undone) moves
// nothing: its files stay in the folder for the next run. A run stopped
// after the commit leaves the rows, and ConcluirPendentes finishes the
// moves. Batches do not nest.
class TnLoteArquivosImportados {
 public:
  TnLoteArquivosImportados();
  ~TnLoteArquivosImportados();
  TnLoteArquivosImportados(const TnLoteArquivosImportados&) = delete;
  TnLoteArquivosImportados& operator=(const TnLoteArquivosImportados&) = delete;
  void Registrar();
  // Moves the noted files; returns how many moved, their names (as noted) in
  // `movidos`. A file that cannot be moved is named in `falhas` (its rows are
  // committed; it stays where it is).
  int Concluir(std::vector<std::string>* falhas = nullptr, std::vector<std::string>* movidos = nullptr);
  // Files noted so far.
  int Pendentes() const { return static_cast<int>(pendentes_.size()); }
  // The open batch, if any.
  static TnLoteArquivosImportados* Atual();
  void Anotar(const std::string& diretorio, const std::string& nomeArquivo);
  // Moves the files of `diretorio` (with its trailing "/") that a committed
  // batch left behind; returns how many it moved.
  static int ConcluirPendentes(const std::string& diretorio, std::vector<std::string>* falhas = nullptr,
                               std::vector<std::string>* movidos = nullptr);

 private:
  std::vector<std::pair<std::string, std::string>> pendentes_;
  TnLoteArquivosImportados* anterior_ = nullptr;
};

// The file of a written record into "Importados": noted in the open batch,
// else moved now.
void ArquivoImportado(const std::string& diretorio, const std::string& nomeArquivo);
// Registers a failed record's file with the download run, when one exists.
void RegistrarXmlErroDownload(const std::string& diretorio, const std::string& nomeArquivo,
                              const std::string& evento, const std::string& mensagem);

// The files (folder, name) of the records a block wrote.
using TnArquivosBloco = std::vector<std::pair<std::string, std::string>>;

// Runs `gravar`, which writes records together and returns their files, so
// that it takes effect whole or not at all: under a save point inside an
// open transaction (the files then go as ArquivoImportado sends them), else
// in a transaction of its own, the files moved into "Importados" after the
// commit (those that could not be moved named in `naoMovidos`). False when
// it raised: nothing written, nothing moved. False also without a
// connection, or with a batch of files open outside a transaction.
bool GravarBlocoImportacao(const std::function<TnArquivosBloco()>& gravar, std::vector<std::string>& naoMovidos);

template <class T>
class TnMoxSingletonLista {
 public:
  TnMoxSingletonLista() = default;
  TnMoxSingletonLista(const TnMoxSingletonLista&) = delete;
  TnMoxSingletonLista& operator=(const TnMoxSingletonLista&) = delete;
  virtual ~TnMoxSingletonLista() { pl::DesRegistrarUtilitarios(this); }

  // Adds or replaces (freeing the earlier) the record under the key.
  virtual void Add(const std::string& key, std::unique_ptr<T> value, pl::TnAviso* /*avisosPasso1*/) {
    FLista[key] = std::move(value);
  }
  void Clear() { FLista.clear(); }
  // The record under the key; raises for a missing key.
  T& Items(const std::string& key) const {
    auto it = FLista.find(key);
    if (it == FLista.end()) throw pl::Exception("Item não encontrado na lista: " + key);
    return *it->second;
  }
  bool Contem(const std::string& key) const { return FLista.count(key) != 0; }
  std::vector<T*> GetValues() const {
    std::vector<T*> r;
    r.reserve(FLista.size());
    for (const auto& [k, v] : FLista) r.push_back(v.get());
    return r;
  }
  int Count() const { return static_cast<int>(FLista.size()); }

  pl::TnAviso* Avisos() const { return FAvisos; }
  void SetAvisos(pl::TnAviso* avisos) {
    FAvisos = avisos;
    for (auto& [k, v] : FLista) AtribuirAvisos(avisos, *v);
  }

  // Persists every record in ascending key order (character codes); the
  // records stay in the list. A failing record does not stop the others.
  // The records a kind can write together (GravarJuntos) go first, in one
  // round of statements; the others one by one.
  void Persistir() {
    std::vector<std::string> chaves;
    chaves.reserve(FLista.size());
    for (const auto& [k, v] : FLista) chaves.push_back(k);
    std::sort(chaves.begin(), chaves.end());
    std::vector<std::string> naoMovidos;
    const std::set<std::string> juntos = chaves.size() > 1 ? GravarJuntos(chaves, naoMovidos) : std::set<std::string>{};
    for (const std::string& k : chaves) {
      if (juntos.count(k)) continue;
      if (PersistirItem(k))
        MoverArquivosPastaImportados(GetDiretorio(k), GetNomeArquivo(k));
      else
        RegistrarXmlErroDownload(GetDiretorio(k), GetNomeArquivo(k), GetEvento(k), GetMensagemErro(k));
    }
    if (!naoMovidos.empty()) {
      std::string nomes;
      for (const std::string& n : naoMovidos) nomes += (nomes.empty() ? "" : "; ") + n;
      throw pl::Exception("Arquivo XML gravado, mas não movido para \"Importados\": " + nomes);
    }
  }

  void MoverArquivosPastaImportados(const std::string& diretorio, const std::string& nomeArquivo) {
    ArquivoImportado(diretorio, nomeArquivo);
  }

 protected:
  virtual void AtribuirAvisos(pl::TnAviso* /*avisos*/, T& /*item*/) {}
  virtual bool PersistirItem(const std::string& /*key*/) { return true; }
  virtual std::string GetNomeArquivo(const std::string& /*key*/) { return {}; }
  virtual std::string GetMensagemErro(const std::string& /*key*/) { return {}; }
  virtual std::string GetEvento(const std::string& /*key*/) { return {}; }
  virtual std::string GetDiretorio(const std::string& /*key*/) { return {}; }
  // Writes together the records it can among those of `chaves` (in that
  // order), their files handled as Persistir handles a written record's;
  // returns their keys (none by default). The others are left untouched.
  virtual std::set<std::string> GravarJuntos(const std::vector<std::string>& /*chaves*/,
                                             std::vector<std::string>& /*naoMovidos*/) {
    return {};
  }

  std::map<std::string, std::unique_ptr<T>> FLista;
  pl::TnAviso* FAvisos = nullptr;
};

// A record kind that writes many records together: GravarEmBloco writes,
// in the open transaction, those it can write exactly as each would have
// been written on its own (a new row, say), and returns them, raising on
// any failure; the others it leaves to their one-by-one persisting.
template <class T>
concept CGravaEmBloco = requires(const std::vector<T*>& registros) {
  { T::GravarEmBloco(registros) } -> std::same_as<std::vector<T*>>;
};

// The list of a record kind derived from TnMoxImportacaoESocialRegistro:
// the record's own fields answer the slots, and `Persistir` is the record's
// persisting operation.
template <class T, bool (T::*PersistirRegistro)()>
class TnMoxSingletonListaRegistro : public TnMoxSingletonLista<T> {
 protected:
  std::set<std::string> GravarJuntos(const std::vector<std::string>& chaves,
                                     std::vector<std::string>& naoMovidos) override {
    if constexpr (CGravaEmBloco<T>) {
      std::vector<T*> registros;
      registros.reserve(chaves.size());
      for (const std::string& k : chaves) registros.push_back(&this->Items(k));
      std::set<const T*> gravados;
      if (!GravarBlocoImportacao(
              [&] {
                gravados.clear();
                TnArquivosBloco arquivos;
                for (T* r : T::GravarEmBloco(registros)) {
                  gravados.insert(r);
                  arquivos.emplace_back(r->Diretorio, r->NomeArquivo);
                }
                return arquivos;
              },
              naoMovidos))
        return {};
      std::set<std::string> r;
      for (const std::string& k : chaves)
        if (gravados.count(&this->Items(k))) r.insert(k);
      return r;
    } else {
      (void)chaves;
      (void)naoMovidos;
      return {};
    }
  }
  void AtribuirAvisos(pl::TnAviso* avisos, T& item) override { item.Avisos = avisos; }
  bool PersistirItem(const std::string& key) override { return (this->Items(key).*PersistirRegistro)(); }
  std::string GetNomeArquivo(const std::string& key) override { return this->Items(key).NomeArquivo; }
  std::string GetMensagemErro(const std::string& key) override { return this->Items(key).MensagemErro; }
  std::string GetEvento(const std::string& key) override { return this->Items(key).Evento; }
  std::string GetDiretorio(const std::string& key) override { return this->Items(key).Diretorio; }
};

// The single instance of a list class L, created on first use and kept in
// the utility registry; Liberar frees it (the folder reader does at the start
// of every batch) and the next Get creates a new one.
template <class L>
struct TnInstanciaLista {
  static L& Get() { return *pl::CriarUtilitarios(holder); }
  static L* Atual() { return holder; }
  static void Liberar() {
    L* l = holder;
    holder = nullptr;
    delete l;
  }
  static inline L* holder = nullptr;
};

}  // namespace staffdesk
