#pragma once
// The transaction of a simulated calculation, undone on leaving, on success
// and failure alike: the connection's control and its timed commit come
// back, and everything written inside it is rolled back. While it is open
// the timed commit of long runs is held off: it would store part of the
// simulation.
#include <cstdint>
#include <limits>

#include "platform/db/Conexao.h"

class TTransacaoSimulacao {
 public:
  explicit TTransacaoSimulacao(pl::TnDMConexao* con) : con_(con) {
    if (con_ == nullptr) return;
    con_->StartTransaction(1);
    controle_ = con_->ControleConexao(false);
    limite_ = con_->TempoForceCommitStartTransactionLimite;
    con_->TempoForceCommitStartTransactionLimite = std::numeric_limits<std::int64_t>::max();
  }
  ~TTransacaoSimulacao() {
    if (con_ == nullptr) return;
    con_->TempoForceCommitStartTransactionLimite = limite_;
    con_->ControleConexao(controle_);
    try {
      con_->RollBack(1);
    } catch (...) {
    }
  }
  TTransacaoSimulacao(const TTransacaoSimulacao&) = delete;
  TTransacaoSimulacao& operator=(const TTransacaoSimulacao&) = delete;

 private:
  pl::TnDMConexao* con_;
  bool controle_ = true;
  std::int64_t limite_ = 0;
};
