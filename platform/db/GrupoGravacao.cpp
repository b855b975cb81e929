#include "platform/db/GrupoGravacao.h"

#include <utility>

#include "platform/db/Conexao.h"
#include "platform/db/detail/ConexaoImpl.h"

namespace pl {

TGrupoGravacao::TGrupoGravacao(TnDMConexao* con, std::size_t unidadesPorEnvio)
    : con_(con), porEnvio_(unidadesPorEnvio < 1 ? 1 : unidadesPorEnvio) {}

TGrupoGravacao::~TGrupoGravacao() {
  if (!con_) return;
  auto& d = con_->impl();
  d.profundidadeUnidade = -1;
}

void TGrupoGravacao::IniciarUnidade(std::int64_t id) {
  atual_.clear();
  if (!con_) return;
  auto& d = con_->impl();
  d.profundidadeUnidade = -1;
  if (d.cfg.Tipo != TTipoCon::PostgreSQL || d.savepoints < 1) return;
  // TSavePoint names PostgreSQL's save points by a running count.
  atual_ = "PL_SP" + std::to_string(d.proximoSavepoint);
  ids_[atual_] = id;
  d.profundidadeUnidade = d.savepoints;
}

void TGrupoGravacao::ConcluirPassagem() {
  if (!con_) return;
  auto& d = con_->impl();
  std::string unidade = std::move(atual_);
  atual_.clear();
  d.profundidadeUnidade = -1;
  if (!unidade.empty() && d.sessao->FecharUnidade(unidade)) {
    atual_ = unidade;  // a further part of it reopens it (RetomarUnidade)
    if (++fechadas_ >= porEnvio_) Enviar();
    return;
  }
  ids_.erase(unidade);
  d.EnviarAdiados();
}

void TGrupoGravacao::RetomarUnidade() {
  if (!con_ || atual_.empty()) return;
  auto& d = con_->impl();
  // Its rows of the part before go first: a failure there fails it now.
  Enviar();
  d.sessao->ReabrirUnidade(atual_);
  d.profundidadeUnidade = d.savepoints;
}

void TGrupoGravacao::Enviar() {
  if (!con_) return;
  fechadas_ = 0;
  con_->impl().EnviarAdiados();
  // Nothing of the closed units waits now: only the one in progress may fail later.
  Recolher();
  if (atual_.empty()) {
    ids_.clear();
  } else {
    const auto it = ids_.find(atual_);
    const std::int64_t id = it != ids_.end() ? it->second : 0;
    const bool tem = it != ids_.end();
    ids_.clear();
    if (tem) ids_[atual_] = id;
  }
}

void TGrupoGravacao::Recolher() {
  for (auto& [ponto, mensagem] : con_->impl().sessao->RetirarFalhasUnidades()) {
    const auto it = ids_.find(ponto);
    if (it == ids_.end()) continue;
    pendentes_.push_back({it->second, std::move(mensagem)});
    ids_.erase(it);
  }
}

std::vector<TGrupoGravacao::TFalha> TGrupoGravacao::Falhas() {
  if (!con_) return {};
  Recolher();
  return std::exchange(pendentes_, {});
}

TRotuloGravacao::TRotuloGravacao(TnDMConexao* con, const char* rotulo) : con_(con) {
  if (con_) con_->impl().sessao->EmpilharRotulo(rotulo);
}

TRotuloGravacao::~TRotuloGravacao() {
  if (con_) con_->impl().sessao->DesempilharRotulo();
}

}  // namespace pl
