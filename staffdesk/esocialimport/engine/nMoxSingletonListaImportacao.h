#pragma once
// The admissions read by an admission import (S-2200, S-2300), kept in
// memory by key for the review screens.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "staffdesk/esocialimport/engine/nMoxCacheLeituraImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnMoxSingletonListaImportacao {
 public:
  TnMoxSingletonListaImportacao() = default;
  TnMoxSingletonListaImportacao(const TnMoxSingletonListaImportacao&) = delete;
  TnMoxSingletonListaImportacao& operator=(const TnMoxSingletonListaImportacao&) = delete;
  ~TnMoxSingletonListaImportacao();

  // Removes, with a notice in `avisosPasso1`, the listed admissions of the
  // same CPF and admission day processed earlier than `value`; refuses
  // (notice, `value` left with the caller, false) an admission the database
  // already holds; otherwise adds or replaces it under the key (true).
  bool Add(const std::string& key, std::unique_ptr<TnMoxImportacaoESocialAdmissao>& value,
           pl::TnAviso* avisosPasso1);
  TnMoxImportacaoESocialAdmissao& Items(const std::string& key) const;
  std::vector<TnMoxImportacaoESocialAdmissao*> GetValues() const;
  int Count() const { return static_cast<int>(FListaAdmissao.size()); }
  pl::TnAviso* Avisos() const { return FAvisos; }
  void SetAvisos(pl::TnAviso* avisos);

  // A contract with the admission's company, CPF, admission date and eSocial
  // registration exists among the employees or the pre-admissions.
  static bool FuncionarioExiste(const TnMoxImportacaoESocialAdmissao& adm);
  // What the read looks up per file, read once for this list (see
  // TnMoxCacheLeituraImportacao); Add answers FuncionarioExiste from it.
  TnMoxCacheLeituraImportacao& CacheLeitura();
  void LimparCacheLeitura() { FCacheLeitura.reset(); }

 private:
  // The listed keys by CPF and admission day (as listed), so that an Add
  // finds the earlier files of the same worker without a scan.
  using TChavePessoa = std::pair<std::string, long long>;
  static TChavePessoa ChavePessoa(const TnMoxImportacaoESocialAdmissao& adm);
  void Remover(std::map<std::string, std::unique_ptr<TnMoxImportacaoESocialAdmissao>>::iterator it);

  std::map<std::string, std::unique_ptr<TnMoxImportacaoESocialAdmissao>> FListaAdmissao;
  std::multimap<TChavePessoa, std::string> FPorPessoa;
  pl::TnAviso* FAvisos = nullptr;
  std::unique_ptr<TnMoxCacheLeituraImportacao> FCacheLeitura;
};

TnMoxSingletonListaImportacao& nMoxSingletonListaImportacao();
// Frees the list (an admission read starts with an empty one).
void LiberarSingletonListaImportacao();
// The read cache of the list when there is one, else nullptr.
TnMoxCacheLeituraImportacao* CacheLeituraImportacaoAtual();
// Drops the read cache of the list, if any (a folder read starts with
// fresh look-ups even when the list is kept).
void LimparCacheLeituraImportacao();

}  // namespace staffdesk
