#include "relaymon/monitor/Trabalhadores.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <thread>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace relaymon {

std::string ExecutavelTrabalhador(int tipoServico) {
  switch (tipoServico) {
    case 0: return "socialjob";
    case 1: return "retentionjob";
    case 2: return "autoeventsjob";
    default: return {};
  }
}

std::string MontarLinhaComando(const std::string& textoConexao, unsigned codigoPerso, int empresaIni,
                               int empresaFim) {
  std::string r;
  r.reserve(textoConexao.size() + 64);
  for (size_t i = 0; i < textoConexao.size();) {
    if (textoConexao.compare(i, 5, "/Auto") == 0) {
      r += "/ /Auto";
      i += 5;
    } else {
      r += textoConexao[i++];
    }
  }
  r += " /CodigoPerso:" + std::to_string(codigoPerso) + " /EmpIni:" + std::to_string(empresaIni) +
       " /EmpFim:" + std::to_string(empresaFim);
  return r;
}

std::function<void(const std::string&)> EscritorArquivoLog(const std::string& caminho) {
  auto arq = std::make_shared<std::ofstream>(caminho, std::ios::app);
  if (!*arq) throw std::runtime_error("Não foi possível abrir o arquivo de log: " + caminho);
  return [arq](const std::string& linha) { *arq << linha << '\n' << std::flush; };
}

bool TListaLog::Adicionar(const std::string& linha) {
  if (!Visivel) return false;
  linhas_.push_back(linha);
  if (linhas_.size() > kLimite) {
    for (size_t i = 0; i < kRemover; ++i) {
      if (GravarArquivo) GravarArquivo(linhas_.front());
      linhas_.pop_front();
    }
  }
  return true;
}

TControleTrabalhadores::TControleTrabalhadores(TnMoxEscrituracaoGerenciadorServicos& gerenciador,
                                               TEscrituracaoService& servico, std::string pastaProgramas,
                                               std::string textoConexao, unsigned codigoPerso, TRelogio relogio)
    : ger_(gerenciador),
      servico_(servico),
      pasta_(std::move(pastaProgramas)),
      textoConexao_(std::move(textoConexao)),
      codigoPerso_(codigoPerso),
      relogio_(std::move(relogio)) {
  if (!relogio_) relogio_ = [] { return std::chrono::system_clock::now(); };
}

std::string TControleTrabalhadores::Faixa(int ini, int fim) {
  return "[Emp: " + std::to_string(ini) + " - " + std::to_string(fim) + "]";
}

void TControleTrabalhadores::LogMonitor(const std::string& msg) {
  std::cerr << "relaymon: " << msg << std::endl;
  if (OnLogMonitor) OnLogMonitor(msg);
}

void TControleTrabalhadores::AdicionarLog(TnTipoServico tipo, const std::string& texto) {
  const int t = static_cast<int>(tipo);
  if (t < 0 || t >= static_cast<int>(Logs.size()))
    throw std::invalid_argument("Tipo de serviço sem lista de log: " + std::to_string(t));
  const std::time_t tt = std::chrono::system_clock::to_time_t(relogio_());
  std::tm tm{};
  localtime_r(&tt, &tm);
  char data[32];
  std::strftime(data, sizeof data, "%d/%m/%Y %H:%M:%S", &tm);
  Logs[t].Adicionar(std::string(data) + " - " + NomeTipoServico(tipo) + ": " + texto);
}

bool TControleTrabalhadores::IniciarClient(int idServico, TnTipoServico tipo, int empresaIni, int empresaFim) {
  if (ger_.Status(idServico) != TStatusServico::Finalizado) return true;
  return CriarClient(idServico, tipo, empresaIni, empresaFim);
}

bool TControleTrabalhadores::CriarClient(int idServico, TnTipoServico tipo, int empresaIni, int empresaFim) {
  ger_.DefinirStatus(idServico, TStatusServico::Iniciando);
  const std::string exe = ExecutavelTrabalhador(static_cast<int>(tipo));
  AdicionarLog(tipo, Faixa(empresaIni, empresaFim) + " - Serviço Iniciado.");
  // Only the program of the monitor's own folder runs, never one found in
  // the current folder.
  const std::string caminho = pasta_ + "/" + exe;
  struct stat st {};
  if (exe.empty() || ::stat(caminho.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(caminho.c_str(), X_OK) != 0) {
    const std::string msg = "Não foi possível iniciar o serviço " + std::to_string(idServico) +
                            ": programa não encontrado ou não executável: " + caminho;
    AdicionarLog(tipo, msg);
    LogMonitor(msg);
    return false;
  }
  // Arguments split at the spaces of the command line, as the workers read it.
  std::vector<std::string> args{caminho};
  std::istringstream in(MontarLinhaComando(textoConexao_, codigoPerso_, empresaIni, empresaFim));
  for (std::string a; in >> a;) args.push_back(a);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The monitor keeps SIGINT, SIGTERM and SIGHUP blocked for its signal
  // thread: the worker starts with none blocked, as a program expects.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t vazio;
  sigemptyset(&vazio);
  posix_spawnattr_setsigmask(&attr, &vazio);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, caminho.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    const std::string msg = "Não foi possível iniciar o serviço " + std::to_string(idServico) + " (" + caminho +
                            "): " + std::strerror(rc);
    AdicionarLog(tipo, msg);
    LogMonitor(msg);
    return false;
  }
  FHandleServico[idServico] = pid;
  FTipoServico[idServico] = tipo;
  return true;
}

void TControleTrabalhadores::ContinuarClient(int idServico, TnTipoServico tipo, int empresaIni, int empresaFim) {
  AdicionarLog(tipo, Faixa(empresaIni, empresaFim) + " - Serviço Continuado.");
  servico_.ContinuarClient(idServico);
}

void TControleTrabalhadores::PausarClient(int idServico, TnTipoServico tipo, int empresaIni, int empresaFim) {
  AdicionarLog(tipo, Faixa(empresaIni, empresaFim) + " - Serviço Pausado.");
  servico_.PararClient(idServico);
}

void TControleTrabalhadores::EncerrarClient(int idServico, TnTipoServico tipo, int empresaIni, int empresaFim) {
  AdicionarLog(tipo, Faixa(empresaIni, empresaFim) + " - Serviço Finalizado.");
  if (ger_.Status(idServico) == TStatusServico::NaoRespondendo)
    EncerrarProcessoServico(idServico);
  else
    servico_.EncerrarClient(idServico);
}

void TControleTrabalhadores::EncerrarAplicacao() { servico_.EncerrarAplicacao(); }

void TControleTrabalhadores::EncerrarProcessoServico(int idServico) {
  auto it = FHandleServico.find(idServico);
  if (it == FHandleServico.end()) return;
  const pid_t pid = it->second;
  // Our own child: reap it if it already ended, so a reused id is never hit.
  int estado = 0;
  const pid_t w = ::waitpid(pid, &estado, WNOHANG);
  if (w == pid || w < 0) return;
  if (::kill(pid, SIGKILL) != 0) return;
  ::waitpid(pid, &estado, 0);
  ger_.DefinirStatus(idServico, TStatusServico::Finalizado);
}

int TControleTrabalhadores::EncerrarClientNaoRespondendo(int esperaMs, const std::function<void(int ms)>& aguardar) {
  int encerrados = 0;
  for (const TnTipoServico tipo : {TnTipoServico::eSocial, TnTipoServico::EFDReinf, TnTipoServico::EventosAutomaticos})
    for (const auto& [id, pid] : FHandleServico) {
      const auto t = FTipoServico.find(id);
      if (t == FTipoServico.end() || t->second != tipo) continue;
      int estado = 0;
      // Only a child of ours still running: an ended one is reaped here.
      if (::waitpid(pid, &estado, WNOHANG) != 0 || ::kill(pid, SIGTERM) != 0) continue;
      ++encerrados;
      const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(esperaMs);
      bool terminou = false;
      while (!(terminou = ::waitpid(pid, &estado, WNOHANG) == pid) && std::chrono::steady_clock::now() < limite) {
        if (aguardar)
          aguardar(50);
        else
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      if (!terminou) {
        LogMonitor("Serviço " + std::to_string(id) + " não encerrou em " + std::to_string(esperaMs) +
                   " ms: processo " + std::to_string(pid) + " finalizado.");
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &estado, 0);
      }
    }
  return encerrados;
}

}  // namespace relaymon
