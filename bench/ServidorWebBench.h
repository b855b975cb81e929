#pragma once
// `folha web` for the benchmarks: the host with the staffdesk plug-in
// (FOLHA_BIN, STAFFDESK_PLUGIN), a server started on a free port of the
// loopback (exec: the process is the server) and stopped with SIGTERM, its
// memory read from /proc, a shell-quoted text.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/core/Processo.h"

extern char** environ;

namespace bench_web {

inline std::string Citar(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

inline std::string Host() {
  return pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN);
}

// A line of /proc/PID/status ("VmHWM", "VmRSS") in MB; -1 when unread.
inline double MemoriaMb(pid_t pid, const std::string& campo) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string linha;
  while (std::getline(f, linha))
    if (linha.rfind(campo + ":", 0) == 0) return std::atof(linha.c_str() + campo.size() + 1) / 1024.0;
  return -1;
}

// The server of `db`, its runs under `pasta`/web, its log `pasta`/web.log.
struct TServidor {
  pid_t pid = -1;
  int porta = 0;
  TServidor(const std::string& db, const std::filesystem::path& pasta) {
    const std::filesystem::path log = pasta / "web.log";
    const std::string linha = "exec " + Host() + " web --porta 0 --db " + Citar(db) + " --out " +
                              (pasta / "web").string() + " >>" + log.string() + " 2>&1";
    const std::streamoff antes = std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0;
    const char* argv[] = {"/bin/sh", "-c", linha.c_str(), nullptr};
    if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
      pid = -1;
    const std::string marca = "://127.0.0.1:";
    for (int i = 0; i < 600 && porta == 0 && pid > 0; ++i) {
      std::ifstream f(log);
      f.seekg(antes);
      std::stringstream t;
      t << f.rdbuf();
      if (const auto p = t.str().find(marca); p != std::string::npos)
        porta = std::atoi(t.str().c_str() + p + marca.size());
      if (porta == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~TServidor() {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int st = 0;
    ::waitpid(pid, &st, 0);
  }
  TServidor(const TServidor&) = delete;
  TServidor& operator=(const TServidor&) = delete;
};

}  // namespace bench_web
