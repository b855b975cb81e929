#pragma once
// Look-ups repeated with the same values across a batch (the same
// establishment row checked for each of thousands of files read one after
// another) sent to the server once per batch. While a TLeiturasMemorizadas
// scope is open on the connection, PrimeiroValorMemorizado and
// PrimeiraLinhaMemorizada keep the answer of each text and values; the answers are forgotten when the connection
// writes (any statement other than a query, a batch of rows), undoes (a
// rollback, a save point undone), and when the outermost scope closes.
// Outside a scope the query simply runs. Writes by other connections during
// the scope are not seen: a scope spans one batch of one run.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

class TnDMConexao;
class TLeiturasDaExecucao;

class TLeiturasMemorizadas {
 public:
  explicit TLeiturasMemorizadas(TnDMConexao* con = nullptr);
  // An outermost scope of a run: it starts with the answers the run's
  // earlier scopes kept (unless the connection wrote since) and hands its
  // answers back to the run when it closes. Nested in another scope it is
  // a plain nested scope.
  explicit TLeiturasMemorizadas(TLeiturasDaExecucao& execucao, TnDMConexao* con = nullptr);
  ~TLeiturasMemorizadas();
  TLeiturasMemorizadas(const TLeiturasMemorizadas&) = delete;
  TLeiturasMemorizadas& operator=(const TLeiturasMemorizadas&) = delete;

 private:
  TnDMConexao* con_;
  TLeiturasDaExecucao* execucao_ = nullptr;
};

// The answers of one run of a screen kept between its steps: a screen that
// steps through contracts opens a TLeiturasMemorizadas with it at each step,
// so the period and company look-ups of its first step serve the later
// ones. The run ends with Esquecer (the clerk's new run) or the object's
// end; a write of the connection forgets the answers as in a scope; writes
// of other connections during the run are not seen.
class TLeiturasDaExecucao {
 public:
  TLeiturasDaExecucao();
  ~TLeiturasDaExecucao();
  TLeiturasDaExecucao(const TLeiturasDaExecucao&) = delete;
  TLeiturasDaExecucao& operator=(const TLeiturasDaExecucao&) = delete;
  void Esquecer();

 private:
  friend class TLeiturasMemorizadas;
  struct TGuardadas;
  std::unique_ptr<TGuardadas> guardadas_;
};

// The first column of the query's first row (nullopt: no row; a null
// column gives a Null variant), kept inside a scope as said above.
std::optional<Variant> PrimeiroValorMemorizado(std::string_view sql, const Variant& valores = Variant(),
                                               TnDMConexao* con = nullptr);

// The query's first row (nullopt: no row), kept inside a scope the same way.
std::optional<std::vector<Variant>> PrimeiraLinhaMemorizada(std::string_view sql, const Variant& valores = Variant(),
                                                            TnDMConexao* con = nullptr);

// Every row of the query (none: empty), kept inside a scope the same way.
std::vector<std::vector<Variant>> LinhasMemorizadas(std::string_view sql, const Variant& valores = Variant(),
                                                    TnDMConexao* con = nullptr);

// How many times PrimeiroValorMemorizado, PrimeiraLinhaMemorizada or LinhasMemorizadas went to
// the server (for tests).
std::uint64_t LeiturasMemorizadasNoServidor() noexcept;

}  // namespace pl
