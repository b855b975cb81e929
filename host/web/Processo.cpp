/*
 * Starts child programs with posix_spawn, without a shell, and joins them to the server by pipes.
 * RodarProcesso and TFilhoEmLeitura share IniciarComSaidas: the first gathers both outputs to
 * their end, the second hands standard output over piece by piece through Ler, and Terminar then
 * gives the exit code. IniciarExecucao instead leaves the caller two open pipe ends and a pid that
 * EsperarProcesso has to collect. In each path the parent closes the child's pipe ends right after
 * the spawn, since the end of a pipe is seen only when no writer is left.
 */
#include "host/web/Processo.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/core/Exceptions.h"

extern char** environ;

namespace web {

namespace {

// The pointers lead into `programa` and `argumentos`, not into copies, so both must outlive the
// vector and stay unchanged until posix_spawn returns. The closing null is how the child finds the
// end of its arguments.
std::vector<char*> Argv(const std::string& programa, const std::vector<std::string>& argumentos) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programa.c_str()));
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// A group of its own (a Ctrl+C on the server's terminal reaches the server,
// which stops its runs), every signal unblocked (the host blocks them in
// its threads).
void Atributos(posix_spawnattr_t& attr) {
  posix_spawnattr_init(&attr);
  posix_spawnattr_setpgroup(&attr, 0);
  sigset_t vazio;
  sigemptyset(&vazio);
  posix_spawnattr_setsigmask(&attr, &vazio);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
}

void Fechar(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// `n` bytes of `b` appended to `t`, which holds no more than `maximo`.
void GuardarAte(std::string& t, const char* b, std::size_t n, std::size_t maximo) {
  // The inner min keeps the unsigned subtraction from wrapping once `t` is at or past `maximo`.
  // With maximo 10, 8 bytes held and n 5, 10 - 8 leaves room for 2; with 10 held, nothing is
  // appended.
  t.append(b, std::min(n, maximo - std::min(maximo, t.size())));
}

// The child started with its standard input empty and its output and
// errors on pipes: `out[0]` and `err[0]` are left open for the caller.
pid_t IniciarComSaidas(const std::string& programa, const std::vector<std::string>& argumentos, int out[2],
                       int err[2]) {
  // All four start at -1 so that, when the second pipe2 fails, the clean-up closes the first pipe
  // and passes over the ends never opened.
  out[0] = out[1] = err[0] = err[1] = -1;
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    Fechar(out[0]), Fechar(out[1]), Fechar(err[0]), Fechar(err[1]);
    throw pl::Exception("Não foi possível iniciar o processo da interface web (pipe).");
  }
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The copies made by dup2 stay open across the exec, while the pipes' own descriptors, opened
  // with O_CLOEXEC, close there and do not leak into other children started meanwhile.
  posix_spawn_file_actions_adddup2(&acoes, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&acoes, err[1], STDERR_FILENO);
  posix_spawnattr_t attr;
  Atributos(attr);
  std::vector<char*> argv = Argv(programa, argumentos);
  pid_t pid = -1;
  // posix_spawn returns the error number itself; errno is not consulted.
  const int erro = posix_spawn(&pid, programa.c_str(), &acoes, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  posix_spawnattr_destroy(&attr);
  // While the parent held a write end, reading `out[0]` or `err[0]` would never reach the end,
  // even after the child exits.
  Fechar(out[1]);
  Fechar(err[1]);
  if (erro != 0) {
    Fechar(out[0]), Fechar(err[0]);
    throw pl::Exception("Não foi possível iniciar o processo da interface web.");
  }
  return pid;
}

}  // namespace

// Repeats the wait when a signal interrupts it. Gives the child's own code, 3 when it did not exit
// normally, and 1 when waitpid fails, as for a pid already collected; so each pid is to be waited
// for once.
int EsperarProcesso(pid_t pid) {
  int st = 0;
  pid_t r;
  do {
    r = ::waitpid(pid, &st, 0);
  } while (r < 0 && errno == EINTR);
  if (r != pid) return 1;
  if (WIFEXITED(st)) return WEXITSTATUS(st);
  return 3;
}

TSaidaProcesso RodarProcesso(const std::string& programa, const std::vector<std::string>& argumentos) {
  int out[2], err[2];
  const pid_t pid = IniciarComSaidas(programa, argumentos, out, err);
  TSaidaProcesso r;
  // Both pipes are watched together: reading one to its end first could leave the child blocked on
  // the other, full one, with neither side moving.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* destino[2] = {&r.Saida, &r.Erros};
  int abertos = 2;
  char buf[65536];
  while (abertos > 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // A closed entry has descriptor -1, which poll ignores. POLLHUP leads to a read as well,
      // because bytes written before the child exited may still be in the pipe; the end is known
      // by read giving 0.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        destino[i]->append(buf, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --abertos;
      }
    }
  }
  // Some are still open here only when poll itself failed.
  for (pollfd& p : fds)
    if (p.fd >= 0) ::close(p.fd);
  r.Codigo = EsperarProcesso(pid);
  return r;
}

TFilhoEmLeitura::TFilhoEmLeitura(const std::string& programa, const std::vector<std::string>& argumentos,
                                 std::size_t maximoErros)
    : maximoErros_(maximoErros) {
  int out[2], err[2];
  // A failure to start raises from here, so the destructor does not run; IniciarComSaidas has by
  // then closed its pipes.
  pid_ = IniciarComSaidas(programa, argumentos, out, err);
  saida_ = out[0];
  erro_ = err[0];
}

TFilhoEmLeitura::~TFilhoEmLeitura() {
  if (pid_ <= 0) return;
  // Not read to its end: its output is no longer wanted.
  Fechar(saida_);
  Fechar(erro_);
  // A code already set means Terminar collected the child; its pid may since belong to another
  // process and must not be signalled.
  if (codigo_ < 0) {
    ::kill(pid_, SIGTERM);
    EsperarProcesso(pid_);
  }
}

// Returns after the first read that brings output, which may be fewer than `maximo` bytes. A
// failing poll or read closes `saida_` too, so it looks like the end of the output, and later
// calls return false at once.
bool TFilhoEmLeitura::Ler(std::string& destino, std::size_t maximo) {
  char buf[65536];
  while (saida_ >= 0) {
    pollfd fds[2] = {{saida_, POLLIN, 0}, {erro_, POLLIN, 0}};
    if (::poll(fds, erro_ >= 0 ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      Fechar(saida_);
      break;
    }
    // Standard error drained first: a child blocked on it writes no output.
    if (erro_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t n = ::read(erro_, buf, sizeof buf);
      if (n > 0)
        GuardarAte(erros_, buf, static_cast<std::size_t>(n), maximoErros_);
      else if (n == 0 || errno != EINTR)
        Fechar(erro_);
    }
    // Only standard error had something to read: wait again.
    if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    // At least 1 byte is asked for, since a read of 0 bytes returns 0 and would pass for the end
    // of the output. A `maximo` of 0 thus reads up to 1 byte, and 100000 is held to the buffer's
    // 65536.
    const ssize_t n = ::read(saida_, buf, std::min(sizeof buf, std::max<std::size_t>(maximo, 1)));
    if (n > 0) {
      destino.append(buf, static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    Fechar(saida_);
  }
  return false;
}

int TFilhoEmLeitura::Terminar() {
  // A second call returns the code kept by the first, without waiting again.
  if (codigo_ >= 0 || pid_ <= 0) return codigo_;
  // Output not yet taken is read and thrown away: a child blocked on a full pipe would never exit,
  // and the wait below would not return.
  std::string resto;
  while (Ler(resto, 65536)) resto.clear();
  // The rest of standard error, to its end.
  char buf[65536];
  // Plain blocking reads are enough now that one pipe is left.
  while (erro_ >= 0) {
    const ssize_t n = ::read(erro_, buf, sizeof buf);
    if (n > 0)
      GuardarAte(erros_, buf, static_cast<std::size_t>(n), maximoErros_);
    else if (n == 0 || errno != EINTR)
      Fechar(erro_);
  }
  codigo_ = EsperarProcesso(pid_);
  return codigo_;
}

TProcessoExecucao IniciarExecucao(const std::string& programa, const std::vector<std::string>& argumentos,
                                  const std::string& arquivoSaida, const std::string& arquivoErros) {
  int entrada[2] = {-1, -1}, canal[2] = {-1, -1};
  if (::pipe2(entrada, O_CLOEXEC) != 0 || ::pipe2(canal, O_CLOEXEC) != 0) {
    Fechar(entrada[0]), Fechar(entrada[1]), Fechar(canal[0]), Fechar(canal[1]);
    throw pl::Exception("Não foi possível iniciar a execução (pipe).");
  }
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  // The actions run in this order in the child. If `entrada[0]` happens to be descriptor 3, it
  // must be copied to standard input before the channel takes over number 3.
  posix_spawn_file_actions_adddup2(&acoes, entrada[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&acoes, canal[1], 3);
  posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, arquivoSaida.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, arquivoErros.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawnattr_t attr;
  Atributos(attr);
  std::vector<char*> argv = Argv(programa, argumentos);
  TProcessoExecucao p;
  const int erro = posix_spawn(&p.Pid, programa.c_str(), &acoes, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  posix_spawnattr_destroy(&attr);
  // With the child's ends closed here, `p.Canal` reaches its end once the run's side is closed,
  // and a write to `p.Respostas` with no reader left fails instead of filling the pipe.
  Fechar(entrada[0]);
  Fechar(canal[1]);
  if (erro != 0) {
    Fechar(entrada[1]), Fechar(canal[0]);
    throw pl::Exception("Não foi possível iniciar o processo da execução.");
  }
  // An answer written after the run ended must not kill the server.
  ::signal(SIGPIPE, SIG_IGN);
  // The struct closes nothing by itself: both descriptors now belong to the caller.
  p.Respostas = entrada[1];
  p.Canal = canal[0];
  return p;
}

}  // namespace web
