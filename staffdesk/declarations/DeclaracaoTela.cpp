#include "staffdesk/declarations/DeclaracaoTela.h"

#include <exception>

#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Painel.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

namespace staffdesk {

TnDMDeclaracao::TnDMDeclaracao() { SetNaoCriarTrans(true); }
TnDMDeclaracao::~TnDMDeclaracao() = default;

int TnDMDeclaracao::Inteiro(std::string_view alias) const {
  return pl::StrToIntDef(pl::Trim(Param(alias)), 0);
}

void TnDMDeclaracao::AjustarEmpresasPeloGrupo(bool mudarHabilitado, std::string_view aliasGrupo,
                                              std::string_view aliasEmpresas) {
  const bool semGrupo = pl::Trim(Param(aliasGrupo)).empty() || Inteiro(aliasGrupo) == 0;
  if (mudarHabilitado) EdEnabledField(aliasEmpresas, semGrupo);
  SetControlValues(aliasEmpresas, semGrupo ? pl::PegarValorExternalVar("gCodigoEmpresa") : std::string());
}

std::string TnDMDeclaracao::EmpresasDaSelecao(std::string_view aliasGrupo, std::string_view aliasEmpresas) const {
  return pl::EmpresasGrupoCalculo(Inteiro(aliasGrupo), pl::Trim(Param(aliasEmpresas)));
}

void CriarPastaDeclaracao(std::string_view pasta) {
  try {
    pl::CriarPasta(pl::NormalizarCaminho(pasta));
  } catch (const std::exception&) {
    throw pl::Exception("Não foi possível criar a pasta!");
  }
  if (!pl::PastaExiste(pl::NormalizarCaminho(pasta))) throw pl::Exception("Não foi possível criar a pasta!");
}

std::string CaminhoDeclaracao(std::string_view pasta, std::string_view nome) {
  std::string p = pl::NormalizarCaminho(pasta);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return pl::JuntarCaminho(p, nome);
}

std::string NomeDoArquivo(std::string_view caminho) {
  const std::string p = pl::NormalizarCaminho(caminho);
  const auto barra = p.find_last_of('/');
  return barra == std::string::npos ? p : p.substr(barra + 1);
}

// ---------------------------------------------------------------- transaction

TnTransacaoDeclaracao::TnTransacaoDeclaracao() : con_(pl::nDMConexao()) {
  if (!con_) return;
  con_->StartTransaction(1);
  aberta_ = true;
}

TnTransacaoDeclaracao::~TnTransacaoDeclaracao() {
  if (!aberta_ || !con_) return;
  try {
    con_->RollBack(1);
  } catch (...) {
  }
}

bool TnTransacaoDeclaracao::Desfeita() const { return aberta_ && con_ && con_->NivelTransacao(1) == 0; }

void TnTransacaoDeclaracao::Reabrir() {
  if (!con_) return;
  if (aberta_) con_->RollBack(1);
  aberta_ = false;
  con_->StartTransaction(1);
  aberta_ = true;
}

void TnTransacaoDeclaracao::Commit() {
  if (!aberta_ || !con_) return;
  aberta_ = false;
  con_->Commit(1);
}

// ---------------------------------------------------------------- file

TnArquivoDeclaracao::TnArquivoDeclaracao(std::string caminho)
    : caminho_(std::move(caminho)),
      arquivo_(std::make_unique<TnArquivoLeiaute>("Arquivo " + NomeDoArquivo(caminho_), caminho_, 0)) {
  // The declarations' receivers take their own characters; each record cleans its texts.
  arquivo_->SetTextoBancario(false);
}

TnArquivoDeclaracao::~TnArquivoDeclaracao() = default;

void TnArquivoDeclaracao::SetContexto(std::string contexto) { arquivo_->SetContexto(std::move(contexto)); }

TnLinhaLeiaute TnArquivoDeclaracao::Linha(const TnRegistroLeiaute& registro) const {
  return arquivo_->Linha(registro);
}

void TnArquivoDeclaracao::Gravar(TnLinhaLeiaute& linha) { arquivo_->Gravar(linha); }

int TnArquivoDeclaracao::LinhasGravadas() const { return arquivo_->LinhasGravadas(); }

void TnArquivoDeclaracao::Concluir() { arquivo_->Concluir(); }

}  // namespace staffdesk
