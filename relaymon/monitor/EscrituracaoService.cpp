#include "relaymon/monitor/EscrituracaoService.h"

namespace relaymon {

void TEscrituracaoService::DefinirOrdem(int idServico, TStatusServico s) {
  std::lock_guard<std::mutex> l(m_);
  FControleStatus[idServico] = s;
}

TStatusServico TEscrituracaoService::Ordem(int idServico) const {
  std::lock_guard<std::mutex> l(m_);
  auto it = FControleStatus.find(idServico);
  return it == FControleStatus.end() ? TStatusServico::Executando : it->second;
}

bool TEscrituracaoService::TemOrdem(int idServico) const {
  std::lock_guard<std::mutex> l(m_);
  return FControleStatus.count(idServico) != 0;
}

TStatusServico TEscrituracaoService::Status(int idServico) {
  std::lock_guard<std::recursive_mutex> c(chamada_);
  const TStatusServico ordem = Ordem(idServico);
  if (OnStatusServico) OnStatusServico(idServico, ordem);
  if (ordem == TStatusServico::Iniciando) DefinirOrdem(idServico, TStatusServico::Executando);
  return ordem;
}

void TEscrituracaoService::RegistrarServico(int idServico) {
  std::lock_guard<std::recursive_mutex> c(chamada_);
  DefinirOrdem(idServico, TStatusServico::Executando);
  if (OnRegistrarServico) OnRegistrarServico(idServico);
}

void TEscrituracaoService::DesregistrarServico(int idServico) {
  std::lock_guard<std::recursive_mutex> c(chamada_);
  if (OnDesregistrarServico) OnDesregistrarServico(idServico);
}

void TEscrituracaoService::Logar(TnTipoServico tipo, const std::string& log) {
  std::lock_guard<std::recursive_mutex> c(chamada_);
  if (OnLogar) OnLogar(tipo, log);
}

void TEscrituracaoService::ContinuarClient(int idServico) { DefinirOrdem(idServico, TStatusServico::Iniciando); }
void TEscrituracaoService::PararClient(int idServico) { DefinirOrdem(idServico, TStatusServico::Pausado); }
void TEscrituracaoService::EncerrarClient(int idServico) { DefinirOrdem(idServico, TStatusServico::Finalizado); }

void TEscrituracaoService::EncerrarAplicacao() {
  std::lock_guard<std::mutex> l(m_);
  for (auto& [id, s] : FControleStatus) s = TStatusServico::Finalizado;
}

}  // namespace relaymon
