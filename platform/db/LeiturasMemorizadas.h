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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

class TnDMConexao;

class TLeiturasMemorizadas {
 public:
  explicit TLeiturasMemorizadas(TnDMConexao* con = nullptr);
  ~TLeiturasMemorizadas();
  TLeiturasMemorizadas(const TLeiturasMemorizadas&) = delete;
  TLeiturasMemorizadas& operator=(const TLeiturasMemorizadas&) = delete;

 private:
  TnDMConexao* con_;
};

// The first column of the query's first row (nullopt: no row; a null
// column gives a Null variant), kept inside a scope as said above.
std::optional<Variant> PrimeiroValorMemorizado(std::string_view sql, const Variant& valores = Variant(),
                                               TnDMConexao* con = nullptr);

// The query's first row (nullopt: no row), kept inside a scope the same way.
std::optional<std::vector<Variant>> PrimeiraLinhaMemorizada(std::string_view sql, const Variant& valores = Variant(),
                                                            TnDMConexao* con = nullptr);

// How many times PrimeiroValorMemorizado or PrimeiraLinhaMemorizada went to
// the server (for tests).
std::uint64_t LeiturasMemorizadasNoServidor() noexcept;

}  // namespace pl
