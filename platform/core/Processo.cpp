#include "platform/core/Processo.h"

#include <pwd.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/DateUtils.h"

namespace pl {

namespace {

// When process `pid` started, as seconds since the epoch; 0 when unknown.
std::time_t InicioProcesso(int pid) try {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string linha;
  if (!std::getline(stat, linha)) return 0;
  // The name in parentheses may hold blanks: the fields follow its last ')'.
  const auto fim = linha.rfind(')');
  if (fim == std::string::npos) return 0;
  std::istringstream campos(linha.substr(fim + 1));
  std::string campo;
  unsigned long long ticks = 0;
  // Field 22 (start time, in clock ticks after boot) is the 20th after the name.
  for (int i = 0; i < 20 && campos >> campo; ++i)
    if (i == 19) ticks = std::stoull(campo);
  std::ifstream geral("/proc/stat");
  unsigned long long boot = 0;
  for (std::string l; std::getline(geral, l);)
    if (l.rfind("btime ", 0) == 0) boot = std::stoull(l.substr(6));
  const long porSegundo = ::sysconf(_SC_CLK_TCK);
  if (boot == 0 || ticks == 0 || porSegundo <= 0) return 0;
  return static_cast<std::time_t>(boot + ticks / static_cast<unsigned long long>(porSegundo));
} catch (const std::exception&) {
  return 0;  // a field that is not a number
}

TDateTime HoraLocal(std::time_t t) {
  std::tm tm{};
  ::localtime_r(&t, &tm);
  return EncodeDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

}  // namespace

std::string NomeMaquina() {
  char nome[256] = {};
  if (::gethostname(nome, sizeof nome - 1) != 0) return {};
  return nome;
}

namespace {
std::string& LoginDefinido() {
  static std::string login;
  return login;
}
}  // namespace

void DefinirLoginUsuarioSistema(std::string login) { LoginDefinido() = std::move(login); }

std::string LoginUsuarioSistema() {
  if (!LoginDefinido().empty()) return LoginDefinido();
  const uid_t uid = ::geteuid();
  passwd pw{};
  passwd* achado = nullptr;
  char buf[4096];
  if (::getpwuid_r(uid, &pw, buf, sizeof buf, &achado) == 0 && achado != nullptr &&
      achado->pw_name != nullptr)
    return achado->pw_name;
  return std::to_string(uid);
}

int ProcessoAtual() { return static_cast<int>(::getpid()); }

bool ProcessoExiste(int pid, TDateTime desde) {
  if (pid <= 0) return false;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
  if (desde == 0) return true;
  const std::time_t inicio = InicioProcesso(pid);
  // Two seconds of slack for the rounding of both times.
  return inicio == 0 || HoraLocal(inicio) <= desde + 2.0 / 86400;
}

}  // namespace pl
