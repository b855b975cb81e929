#pragma once
// Internal: the statement summary of PerfilSQL.h, measured by the session.
// Included only by pldb's own sources.
#include <atomic>
#include <chrono>
#include <string>

namespace pl::detail {

extern std::atomic<bool> perfilSqlLigado;
void SomarPerfilSql(const char* tipo, const std::string& sql, long linhas, double ms);

// One call of a session entry point, summed at its end when it is the
// outermost one running (the others are part of it). Costs a load when off.
class TMedidaSQL {
 public:
  TMedidaSQL(const char* tipo, const std::string& sql, long linhas) {
    if (!perfilSqlLigado.load(std::memory_order_relaxed)) return;
    contado_ = true;
    if (profundidade_++ > 0) return;
    tipo_ = tipo;
    sql_ = &sql;
    linhas_ = linhas;
    inicio_ = std::chrono::steady_clock::now();
  }
  ~TMedidaSQL() {
    if (!contado_) return;
    --profundidade_;
    if (sql_ == nullptr) return;
    SomarPerfilSql(tipo_, *sql_, linhas_,
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio_).count());
  }
  TMedidaSQL(const TMedidaSQL&) = delete;
  TMedidaSQL& operator=(const TMedidaSQL&) = delete;

 private:
  static thread_local int profundidade_;
  bool contado_ = false;
  const char* tipo_ = nullptr;
  const std::string* sql_ = nullptr;
  long linhas_ = 0;
  std::chrono::steady_clock::time_point inicio_;
};

}  // namespace pl::detail
