#pragma once
// Child processes of the web host: `folha` started again with a command line
// of its own (no shell between), as run --paralelo starts its companies.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace web {

struct TSaidaProcesso {
  int Codigo = 1;  // exit code; 3 when ended by a signal
  std::string Saida;
  std::string Erros;
};

// Runs the program with `argumentos` to its end; standard input is empty.
// Raises when it cannot be started.
TSaidaProcesso RodarProcesso(const std::string& programa, const std::vector<std::string>& argumentos);

// A child whose standard output is read as it comes, standard error kept
// (its first `maximoErros` bytes) meanwhile; standard input is empty. Dropped
// before its end, it is stopped (SIGTERM, as Ctrl+C stops it) and waited for.
// Raises when it cannot be started.
class TFilhoEmLeitura {
 public:
  TFilhoEmLeitura(const std::string& programa, const std::vector<std::string>& argumentos,
                  std::size_t maximoErros = 1024 * 1024);
  ~TFilhoEmLeitura();
  TFilhoEmLeitura(const TFilhoEmLeitura&) = delete;
  TFilhoEmLeitura& operator=(const TFilhoEmLeitura&) = delete;
  // Appends to `destino` up to `maximo` more bytes of its standard output,
  // waiting for them; false at the output's end (nothing appended).
  bool Ler(std::string& destino, std::size_t maximo);
  // Once the output ended: waits for the child; its exit code (3 when a
  // signal ended it).
  int Terminar();
  const std::string& Erros() const { return erros_; }

 private:
  pid_t pid_ = -1;
  int saida_ = -1, erro_ = -1;
  std::size_t maximoErros_;
  std::string erros_;
  int codigo_ = -1;
};

// A run's process: standard input a pipe the host writes the answers into,
// descriptor 3 a pipe the run writes its channel into (host/Canal.h),
// standard output and error into files.
struct TProcessoExecucao {
  pid_t Pid = -1;
  int Respostas = -1;  // write end of the child's standard input
  int Canal = -1;      // read end of the child's descriptor 3
};
TProcessoExecucao IniciarExecucao(const std::string& programa, const std::vector<std::string>& argumentos,
                                  const std::string& arquivoSaida, const std::string& arquivoErros);
// Waits for the process; its exit code (3 when a signal ended it).
int EsperarProcesso(pid_t pid);

}  // namespace web
