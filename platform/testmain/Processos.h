#pragma once
// Tests: the programs a test starts: a shell command line run to its end,
// and one run in the background held by the FOLHA_PARADA seam at a
// statement of its work (docs/desenvolvimento/build-e-testes.md), so that
// the test acts while it waits there.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace teste {

struct TSaidaComando {
  int codigo = -1;    // exit code, -1 when killed
  std::string texto;  // standard output and error
};
// Runs `linha` (sh -c) to its end.
TSaidaComando RodarComando(const std::string& linha);

class TProcessoParado {
 public:
  // Runs `linha` (sh -c) with FOLHA_PARADA="parada|fifo" ("TRECHO" or
  // "TRECHO|N"); `fifo` is made here, absent before.
  TProcessoParado(const std::string& linha, const std::string& parada, const std::filesystem::path& fifo);
  ~TProcessoParado();
  TProcessoParado(const TProcessoParado&) = delete;
  TProcessoParado& operator=(const TProcessoParado&) = delete;
  // Waits until it holds at the seam; false when it ended first.
  bool Parado();
  // Lets it go on and waits for its end: its exit code (-1 when killed).
  int Terminar();
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  int status_ = 0;
  bool terminou_ = false;
  std::filesystem::path fifo_;
};

}  // namespace teste
