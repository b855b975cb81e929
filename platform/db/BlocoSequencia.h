#pragma once
#include <cstdint>
#include <string>

namespace pl {

class TnDMConexao;

// Values of a sequence drawn a block at a time: one round trip per block
// instead of one per value. Each value is unique as a single draw's is;
// those of a block left unused (the object gone) are skipped, as the value
// of a draw whose work was rolled back is.
class TBlocoSequencia {
 public:
  explicit TBlocoSequencia(std::string sequencia, int bloco = 100, TnDMConexao* con = nullptr);
  std::int64_t Proximo();
  // The size of the blocks drawn after this (at least 1).
  void SetBloco(int bloco) { bloco_ = bloco < 1 ? 1 : bloco; }

 private:
  std::string sequencia_;
  int bloco_;
  TnDMConexao* con_;
  std::int64_t proximo_ = 0, ultimo_ = -1;  // the block left: proximo_..ultimo_
};

}  // namespace pl
