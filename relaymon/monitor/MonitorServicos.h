#pragma once
// The monitor's driver: the first start of every worker, the 10-second poll
// of the table's command column, and the shutdown.
#include <functional>
#include <string>

#include "relaymon/monitor/EscrituracaoServer.h"
#include "relaymon/monitor/GerenciadorServicos.h"
#include "relaymon/monitor/Trabalhadores.h"

namespace pl {
class TnDMConexao;
}

namespace relaymon {

class TMonitorServicos {
 public:
  static constexpr int kIntervaloPollSegundos = 10;
  static constexpr int kEsperaEncerrarSegundos = 60;
  static constexpr int kSegundosFecharTrabalhadores = 15;

  TMonitorServicos(TnMoxEscrituracaoGerenciadorServicos& ger, TControleTrabalhadores& ctl,
                   pl::TnDMConexao* con = nullptr);
  // The monitor's own messages (also to standard error).
  std::function<void(const std::string&)> OnLog;

  // Starts the worker of every row, by service type.
  void CriarClients();
  // Applies what the table asks for where it differs from memory, then
  // reloads the list. A row that cannot be read or acted on is reported
  // and skipped; the poll goes on with the others. Returns the rows
  // reported.
  int SincronizarServicos();
  // Orders every worker to end and waits (running the main loop's work) for
  // the last connection to close: after `fecharSegundos` the workers still
  // running are ended type by type (EncerrarClientNaoRespondendo); after
  // `esperaSegundos` the wait stops and the recorded workers that remain
  // (given 2 s to end on their own when every connection has closed) are
  // ended (SIGTERM, SIGKILL after 5 s).
  void EncerrarMonitor(TnMoxEscrituracaoServer& srv, TFilaUI& fila, int esperaSegundos = kEsperaEncerrarSegundos,
                       int fecharSegundos = kSegundosFecharTrabalhadores);

 private:
  void Log(const std::string& msg);
  TnMoxEscrituracaoGerenciadorServicos& ger_;
  TControleTrabalhadores& ctl_;
  pl::TnDMConexao* con_;
};

}  // namespace relaymon
