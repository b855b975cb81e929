#pragma once
// Internal: the watcher of the sessions' statements (see EsperaTrava.h).
// Included only by pldb's own sources.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/db/Conexao.h"

typedef struct pg_cancel PGcancel;

namespace pl::detail {

// A session as the watcher sees it: how to reach its database from a
// connection of the watcher's own, who it is there (the Firebird
// attachment, the PostgreSQL server process) and how to cancel its
// statement. Registered while it lives.
class TVigiado {
 public:
  // `dbFb`: the session's Firebird database handle; `cancelPg`: its
  // PostgreSQL cancel object (taken over).
  TVigiado(const TConfigConexao& cfg, long long id, unsigned int* dbFb, PGcancel* cancelPg);
  ~TVigiado();
  TVigiado(const TVigiado&) = delete;
  TVigiado& operator=(const TVigiado&) = delete;

  // A statement of the session starts or ends (the outermost call counts).
  void Comecar() noexcept {
    if (profundidade_++ == 0)
      inicio_.store(std::chrono::steady_clock::now().time_since_epoch().count(), std::memory_order_relaxed);
  }
  void Terminar() noexcept {
    if (--profundidade_ == 0) inicio_.store(0, std::memory_order_relaxed);
  }

  const TConfigConexao cfg;
  const long long id;
  unsigned int* const dbFb;
  PGcancel* const cancelPg;
  std::atomic<std::int64_t> inicio_{0};  // the statement's start, 0 when none runs
  // Under the watcher's lock.
  std::int64_t sondado_ = 0, avisado_ = 0;
  std::chrono::steady_clock::time_point proximaSonda_{};

 private:
  int profundidade_ = 0;  // the session's own thread only
};

// Marks a session call as a statement in progress (nothing when `v` is null).
class TComandoVigiado {
 public:
  explicit TComandoVigiado(TVigiado* v) noexcept : v_(v) {
    if (v_) v_->Comecar();
  }
  ~TComandoVigiado() {
    if (v_) v_->Terminar();
  }
  TComandoVigiado(const TComandoVigiado&) = delete;
  TComandoVigiado& operator=(const TComandoVigiado&) = delete;

 private:
  TVigiado* v_;
};

// True once a second signal cancelled a waiting statement: its error is the
// stop the first signal asked for.
bool EsperaEncerrada() noexcept;

// What the connections of this process say of themselves: "PROCESSO@MÁQUINA".
std::string IdentidadeDoPrograma();

}  // namespace pl::detail
