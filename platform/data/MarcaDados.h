#pragma once
// A mark of the rows a dataset shows: equal marks mean the same rows with the
// same values, so a reading taken from them (a small table read into memory)
// may be kept while the mark stays. Position, index, range and filter are not
// part of it.
#include <cstdint>

namespace pl {

class TnClientDataSet;

struct TMarcaDados {
  std::uint64_t identidade = 0;  // of the row store (shared by clones); 0: no mark
  std::uint64_t alteracoes = 0;  // rows added, changed or removed in it so far
  bool Valida() const noexcept { return identidade != 0; }
  friend bool operator==(const TMarcaDados&, const TMarcaDados&) = default;
};

// The mark of the rows; invalid (nothing to keep) for a dataset without a
// current row.
TMarcaDados MarcaDasLinhas(const TnClientDataSet& ds);

}  // namespace pl
