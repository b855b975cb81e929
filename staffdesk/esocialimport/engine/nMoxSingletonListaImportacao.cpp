#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

namespace {

TnMoxSingletonListaImportacao* gListaImportacao = nullptr;

std::string SoDigitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

}  // namespace

TnMoxSingletonListaImportacao& nMoxSingletonListaImportacao() { return *pl::CriarUtilitarios(gListaImportacao); }

void LiberarSingletonListaImportacao() {
  TnMoxSingletonListaImportacao* l = gListaImportacao;
  gListaImportacao = nullptr;
  delete l;
}

TnMoxCacheLeituraImportacao* CacheLeituraImportacaoAtual() {
  return gListaImportacao ? &gListaImportacao->CacheLeitura() : nullptr;
}

void LimparCacheLeituraImportacao() {
  if (gListaImportacao) gListaImportacao->LimparCacheLeitura();
}

TnMoxCacheLeituraImportacao& TnMoxSingletonListaImportacao::CacheLeitura() {
  if (!FCacheLeitura) FCacheLeitura = std::make_unique<TnMoxCacheLeituraImportacao>();
  return *FCacheLeitura;
}

TnMoxSingletonListaImportacao::~TnMoxSingletonListaImportacao() {
  pl::DesRegistrarUtilitarios(this);
  if (gListaImportacao == this) gListaImportacao = nullptr;
}

bool TnMoxSingletonListaImportacao::FuncionarioExiste(const TnMoxImportacaoESocialAdmissao& adm) {
  // FUNCPESSOA keeps the CPF formatted, FUNCCONTRATOPRE its digits.
  static const char* const kSql =
      "SELECT FC.CODIGOEMPRESA, FP.CPFFUNC, FC.DATAADM, FC.MATRICULAESOCIAL FROM FUNCCONTRATO FC "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "WHERE FC.CODIGOEMPRESA = :PEMPRESA AND FP.CPFFUNC = :PCPFFORMATADO AND FC.DATAADM = :PDATAADM "
      "AND FC.MATRICULAESOCIAL = :PMATRICULA "
      "UNION ALL "
      "SELECT CP.CODIGOEMPRESA, CP.CPFFUNC, CP.DATAADM, CP.MATRICULAESOCIAL FROM FUNCCONTRATOPRE CP "
      "WHERE CP.CODIGOEMPRESA = :PEMPRESA AND CP.CPFFUNC = :PCPF AND CP.DATAADM = :PDATAADM "
      "AND CP.MATRICULAESOCIAL = :PMATRICULA";
  const std::string digitos = SoDigitos(adm.CPFFuncionario);
  auto ds = pl::ExecutarSQL(
      kSql, pl::Variant(std::vector<pl::Variant>{adm.CodigoEmpresa, pl::FormatarInscrFederal(0, digitos), 
                                                 pl::Variant::FromDate(std::floor(adm.DataAdmissao)),
                                                 adm.MatriculaESocial, digitos}));
  return !ds->Eof();
}

TnMoxSingletonListaImportacao::TChavePessoa TnMoxSingletonListaImportacao::ChavePessoa(
    const TnMoxImportacaoESocialAdmissao& adm) {
  return {adm.CPFFuncionario, static_cast<long long>(std::floor(adm.DataAdmissao))};
}

void TnMoxSingletonListaImportacao::Remover(
    std::map<std::string, std::unique_ptr<TnMoxImportacaoESocialAdmissao>>::iterator it) {
  auto [i, f] = FPorPessoa.equal_range(ChavePessoa(*it->second));
  while (i != f && i->second != it->first) ++i;
  if (i == f) {
    // The record's CPF or day was changed after listing: find it by key.
    i = std::find_if(FPorPessoa.begin(), FPorPessoa.end(), [&](const auto& e) { return e.second == it->first; });
  }
  if (i != FPorPessoa.end()) FPorPessoa.erase(i);
  FListaAdmissao.erase(it);
}

bool TnMoxSingletonListaImportacao::Add(const std::string& key, std::unique_ptr<TnMoxImportacaoESocialAdmissao>& value,
                                        pl::TnAviso* avisosPasso1) {
  if (!value) throw pl::Exception("TnMoxSingletonListaImportacao.Add: registro vazio");
  // The earlier files of the same CPF and admission day, in key order (the
  // order of their notices).
  std::vector<std::string> anteriores;
  auto [i, f] = FPorPessoa.equal_range(ChavePessoa(*value));
  for (; i != f; ++i) {
    auto it = FListaAdmissao.find(i->second);
    if (it == FListaAdmissao.end()) continue;
    const TnMoxImportacaoESocialAdmissao& listado = *it->second;
    if (ChavePessoa(listado) == i->first && listado.DataHoraProcessamento < value->DataHoraProcessamento)
      anteriores.push_back(i->second);
  }
  std::sort(anteriores.begin(), anteriores.end());
  for (const std::string& chave : anteriores) {
    auto it = FListaAdmissao.find(chave);
    if (avisosPasso1)
      avisosPasso1->AddInformacao("O Arquivo " + it->second->NomeArquivo +
                                  " não foi importado, pois foi identificado outro XML  para este empregado com  "
                                  "data/hora de processamento superior.");
    Remover(it);
  }
  if (CacheLeitura().FuncionarioExiste(*value)) {
    if (avisosPasso1)
      avisosPasso1->AddInformacao("O Arquivo " + value->NomeArquivo +
                                  " não foi importado, pois foi identificado que o funcionário já existe na base de "
                                  "dados!");
    return false;
  }
  if (auto it = FListaAdmissao.find(key); it != FListaAdmissao.end()) Remover(it);
  FPorPessoa.emplace(ChavePessoa(*value), key);
  FListaAdmissao[key] = std::move(value);
  return true;
}

TnMoxImportacaoESocialAdmissao& TnMoxSingletonListaImportacao::Items(const std::string& key) const {
  auto it = FListaAdmissao.find(key);
  if (it == FListaAdmissao.end()) throw pl::Exception("Item não encontrado na lista: " + key);
  return *it->second;
}

std::vector<TnMoxImportacaoESocialAdmissao*> TnMoxSingletonListaImportacao::GetValues() const {
  std::vector<TnMoxImportacaoESocialAdmissao*> r;
  for (const auto& [k, v] : FListaAdmissao) r.push_back(v.get());
  return r;
}

void TnMoxSingletonListaImportacao::SetAvisos(pl::TnAviso* avisos) {
  FAvisos = avisos;
  for (auto& [k, v] : FListaAdmissao) v->Avisos = avisos;
}

}  // namespace staffdesk
