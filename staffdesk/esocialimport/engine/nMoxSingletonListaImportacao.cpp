#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"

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

bool TnMoxSingletonListaImportacao::Add(const std::string& key, std::unique_ptr<TnMoxImportacaoESocialAdmissao>& value,
                                        pl::TnAviso* avisosPasso1) {
  if (!value) throw pl::Exception("TnMoxSingletonListaImportacao.Add: registro vazio");
  for (auto it = FListaAdmissao.begin(); it != FListaAdmissao.end();) {
    const TnMoxImportacaoESocialAdmissao& listado = *it->second;
    if (listado.CPFFuncionario == value->CPFFuncionario &&
        std::floor(listado.DataAdmissao) == std::floor(value->DataAdmissao) &&
        listado.DataHoraProcessamento < value->DataHoraProcessamento) {
      if (avisosPasso1)
        avisosPasso1->AddInformacao("O Arquivo " + listado.NomeArquivo +
                                    " não foi importado, pois foi identificado outro XML  para este empregado com  "
                                    "data/hora de processamento superior.");
      it = FListaAdmissao.erase(it);
    } else {
      ++it;
    }
  }
  if (FuncionarioExiste(*value)) {
    if (avisosPasso1)
      avisosPasso1->AddInformacao("O Arquivo " + value->NomeArquivo +
                                  " não foi importado, pois foi identificado que o funcionário já existe na base de "
                                  "dados!");
    return false;
  }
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
