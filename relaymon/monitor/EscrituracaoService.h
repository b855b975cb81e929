#pragma once
// IEscrituracaoService: what the workers call on the monitor (register, read
// the order, log, deregister) and the orders the monitor gives them.
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "relaymon/monitor/GerenciadorServicos.h"

namespace relaymon {

// Orders a worker reads with Status: 0 resume, 1 go on, 2 pause, 3 end.
class TEscrituracaoService {
 public:
  // Hooks the server fills; an empty one makes the call do nothing more.
  std::function<void(int)> OnRegistrarServico;
  std::function<void(int)> OnDesregistrarServico;
  std::function<void(int, TStatusServico)> OnStatusServico;
  std::function<void(TnTipoServico, const std::string&)> OnLogar;

  TStatusServico Status(int idServico);
  void RegistrarServico(int idServico);
  void DesregistrarServico(int idServico);
  void Logar(TnTipoServico tipo, const std::string& log);
  void ContinuarClient(int idServico);
  void PararClient(int idServico);
  void EncerrarClient(int idServico);
  void EncerrarAplicacao();

  // The stored order of an id (1 when none), for the monitor's display.
  TStatusServico Ordem(int idServico) const;
  bool TemOrdem(int idServico) const;

 private:
  void DefinirOrdem(int idServico, TStatusServico s);
  mutable std::mutex m_;        // the order table
  std::recursive_mutex chamada_;  // service calls one at a time
  std::map<int, TStatusServico> FControleStatus;
};

}  // namespace relaymon
