#pragma once
// Process-wide keyed lists of import records: the readers add the records
// they filled under a key; after a batch the list persists them in key
// order, moves the file of each record written into the folder "Importados"
// beside it and registers the file of each record that failed with the
// download run (when one is going on) for the archive of failed XMLs.
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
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
  void Persistir() {
    std::vector<std::string> chaves;
    chaves.reserve(FLista.size());
    for (const auto& [k, v] : FLista) chaves.push_back(k);
    std::sort(chaves.begin(), chaves.end());
    for (const std::string& k : chaves) {
      if (PersistirItem(k))
        MoverArquivosPastaImportados(GetDiretorio(k), GetNomeArquivo(k));
      else
        RegistrarXmlErroDownload(GetDiretorio(k), GetNomeArquivo(k), GetEvento(k), GetMensagemErro(k));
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

  std::map<std::string, std::unique_ptr<T>> FLista;
  pl::TnAviso* FAvisos = nullptr;
};

// The list of a record kind derived from TnMoxImportacaoESocialRegistro:
// the record's own fields answer the slots, and `Persistir` is the record's
// persisting operation.
template <class T, bool (T::*PersistirRegistro)()>
class TnMoxSingletonListaRegistro : public TnMoxSingletonLista<T> {
 protected:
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
