#include "relaymon/monitor/MonitorServicos.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <iostream>
#include <thread>
#include <vector>

#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace relaymon {

namespace {
struct TLinhaTabela {
  int id = 0, servico = 0, ini = 0, fim = 0, status = -1;
  bool valida = true;
};

std::vector<TLinhaTabela> LerTabela(pl::TnDMConexao* con, const char* ordem) {
  pl::TnDMConexao* c = con ? con : pl::nDMConexao();
  pl::TTransacaoRO ro(c);
  auto cur = pl::ExecutarSQL(std::string("select IDSERVICO, SERVICO, CODIGOEMPRESAINICIAL, CODIGOEMPRESAFINAL, "
                                         "STATUSSERVICOESCRITURACAO from INSTANCIASERVICOESOCIALREINF order by ") +
                                 ordem,
                             pl::Variant(), true, false, -1, {}, c);
  std::vector<TLinhaTabela> r;
  for (cur->First(); !cur->Eof(); cur->Next()) {
    TLinhaTabela l;
    l.id = cur->FieldByName("IDSERVICO")->AsInteger();
    for (const char* campo : {"SERVICO", "CODIGOEMPRESAINICIAL", "CODIGOEMPRESAFINAL", "STATUSSERVICOESCRITURACAO"})
      if (cur->FieldByName(campo)->IsNull()) l.valida = false;
    if (l.valida) {
      l.servico = cur->FieldByName("SERVICO")->AsInteger();
      l.ini = cur->FieldByName("CODIGOEMPRESAINICIAL")->AsInteger();
      l.fim = cur->FieldByName("CODIGOEMPRESAFINAL")->AsInteger();
      l.status = cur->FieldByName("STATUSSERVICOESCRITURACAO")->AsInteger();
    }
    r.push_back(l);
  }
  ro.Commit();
  return r;
}
}  // namespace

TMonitorServicos::TMonitorServicos(TnMoxEscrituracaoGerenciadorServicos& ger, TControleTrabalhadores& ctl,
                                   pl::TnDMConexao* con)
    : ger_(ger), ctl_(ctl), con_(con) {}

void TMonitorServicos::Log(const std::string& msg) {
  std::cerr << "relaymon: " << msg << std::endl;
  if (OnLog) OnLog(msg);
}

void TMonitorServicos::CriarClients() {
  for (const auto& l : LerTabela(con_, "SERVICO")) {
    if (!l.valida) {
      Log("Serviço " + std::to_string(l.id) + " ignorado: linha com coluna vazia.");
      continue;
    }
    try {
      ctl_.IniciarClient(l.id, static_cast<TnTipoServico>(l.servico), l.ini, l.fim);
    } catch (const std::exception& e) {
      Log("Serviço " + std::to_string(l.id) + ": " + e.what());
    }
  }
}

int TMonitorServicos::SincronizarServicos() {
  int reportadas = 0;
  try {
    for (const auto& l : LerTabela(con_, "IDSERVICO")) {
      if (!l.valida || l.servico < 0 || l.servico > 2) {
        Log("Serviço " + std::to_string(l.id) + " ignorado nesta verificação: linha com coluna vazia ou inválida.");
        ++reportadas;
        continue;
      }
      const TStatusServico memoria = ger_.Status(l.id);
      if (static_cast<int>(memoria) == l.status) continue;
      const auto tipo = static_cast<TnTipoServico>(l.servico);
      try {
        switch (l.status) {
          case 0:
            if (ctl_.IniciarClient(l.id, tipo, l.ini, l.fim)) ger_.DefinirStatus(l.id, TStatusServico::Executando);
            break;
          case 1: {
            bool ok = true;
            if (memoria == TStatusServico::Pausado)
              ctl_.ContinuarClient(l.id, tipo, l.ini, l.fim);
            else
              ok = ctl_.IniciarClient(l.id, tipo, l.ini, l.fim);
            if (ok) ger_.DefinirStatus(l.id, TStatusServico::Executando);
            break;
          }
          case 2:
            ctl_.PausarClient(l.id, tipo, l.ini, l.fim);
            ger_.DefinirStatus(l.id, TStatusServico::Pausado);
            break;
          case 3:
            ctl_.EncerrarClient(l.id, tipo, l.ini, l.fim);
            ger_.DefinirStatus(l.id, TStatusServico::Finalizado);
            break;
          default:
            break;
        }
      } catch (const std::exception& e) {
        Log("Serviço " + std::to_string(l.id) + ": " + e.what());
        ++reportadas;
      }
    }
  } catch (const std::exception& e) {
    Log(std::string("Falha ao verificar os serviços: ") + e.what());
    ++reportadas;
  }
  try {
    ger_.Executar();
  } catch (const std::exception& e) {
    Log(e.what());
    ++reportadas;
  }
  return reportadas;
}

void TMonitorServicos::EncerrarMonitor(TnMoxEscrituracaoServer& srv, TFilaUI& fila, int esperaSegundos,
                                       int fecharSegundos) {
  ctl_.EncerrarAplicacao();
  const auto inicio = std::chrono::steady_clock::now();
  const auto limite = inicio + std::chrono::seconds(esperaSegundos);
  bool fechados = false;
  while (srv.ConnectionCount() != 0 && std::chrono::steady_clock::now() < limite) {
    fila.Processar(100);
    if (!fechados && std::chrono::steady_clock::now() - inicio >= std::chrono::seconds(fecharSegundos)) {
      fechados = true;
      ctl_.EncerrarClientNaoRespondendo(5000, [&fila](int ms) { fila.Processar(ms); });
    }
  }
  // Our own workers still running (an ended one is reaped here).
  std::vector<pid_t> restantes;
  for (const auto& [id, pid] : ctl_.FHandleServico) {
    int st = 0;
    if (::waitpid(pid, &st, WNOHANG) == 0) restantes.push_back(pid);
  }
  // With every connection closed they have said goodbye and are closing
  // their own database connections: a moment for that before a signal.
  const auto graca = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!restantes.empty() && srv.ConnectionCount() == 0 && std::chrono::steady_clock::now() < graca) {
    fila.Processar(50);
    std::erase_if(restantes, [](pid_t pid) {
      int st = 0;
      return ::waitpid(pid, &st, WNOHANG) != 0;
    });
  }
  // Whatever still runs: asked to end, then killed.
  std::vector<pid_t> vivos;
  for (pid_t pid : restantes) {
    int st = 0;
    const pid_t w = ::waitpid(pid, &st, WNOHANG);
    if (w == 0 && ::kill(pid, SIGTERM) == 0) vivos.push_back(pid);
  }
  const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(5000);
  for (pid_t pid : vivos) {
    int st = 0;
    while (::waitpid(pid, &st, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= fim) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &st, 0);
        break;
      }
      fila.Processar(50);
    }
  }
}

}  // namespace relaymon
