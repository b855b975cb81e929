#pragma once
// Child processes of the web host: `folha` started again with a command line
// of its own (no shell between), as run --paralelo starts its companies.
#include <sys/types.h>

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
