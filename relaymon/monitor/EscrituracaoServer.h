#pragma once
// The monitor's server: IEscrituracaoService over HTTP/1.1 with JSON bodies,
// one path per operation ("/root/IEscrituracaoService/<Operação>"), keep-alive
// connections (one per worker, counted). Every request must carry the shared
// key of the settings in the header "X-Chave-Servico"; others get 401. Up to
// 64 connections that showed the key are served at once (beyond, 503), and
// apart from them 32 that have not yet: a newer one closes the oldest of
// these, and each of their requests must arrive whole within 5 seconds.
#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include <thread>

#include "relaymon/monitor/EscrituracaoService.h"
#include "relaymon/monitor/FilaUI.h"
#include "relaymon/monitor/GerenciadorServicos.h"

namespace relaymon {

inline constexpr const char* kPortaPadraoServico = "8085";
inline constexpr const char* kEnderecoPadraoServico = "127.0.0.1";
inline constexpr const char* kCabecalhoChave = "X-Chave-Servico";

// The connection INI's section of the active configuration: key
// "PortaApprelaymon" (default port when absent; a value saved empty stays
// empty) and "EnderecoApprelaymon" (loopback when absent).
std::string LerPortaServico(const std::string& arquivoIni, const std::string& secao);
std::string LerEnderecoServico(const std::string& arquivoIni, const std::string& secao);
// The shared key of the product's settings ([Configuracao]
// ChaveServicoMonitor); raises when absent or not 8 hex digits, a hyphen and
// 12 hex digits. The key itself never appears in a message.
std::string LerChaveServico();
bool ChaveServicoValida(const std::string& chave);

struct TOpcoesServidor {
  std::string Porta = kPortaPadraoServico;
  std::string Endereco = kEnderecoPadraoServico;
  std::string Chave;
};

class TnMoxEscrituracaoServer {
 public:
  // Starts listening; raises "Encontrado problema ao configurar o servidor de
  // serviços! ..." naming the port on any failure.
  TnMoxEscrituracaoServer(TFilaUI& fila, TnMoxEscrituracaoGerenciadorServicos* gerenciador,
                          const TOpcoesServidor& opcoes);
  ~TnMoxEscrituracaoServer();
  TnMoxEscrituracaoServer(const TnMoxEscrituracaoServer&) = delete;
  TnMoxEscrituracaoServer& operator=(const TnMoxEscrituracaoServer&) = delete;

  TEscrituracaoService& Servico() { return servico_; }
  int ConnectionCount() const { return FConnectionCount.load(); }
  unsigned short PortaEmUso() const { return portaEmUso_; }
  // Runs DefinirStatus of the manager in the main loop.
  void AtualizarStatusServico(int idServico, TStatusServico status);

  // A log line of a worker (main loop); empty: the line is dropped.
  std::function<void(TnTipoServico, const std::string&)> OnLinhaLog;
  // The status bar's refresh after a connection opened or closed (main loop).
  std::function<void(int)> OnConexoes;
  // The lines of a type's log list, read in the main loop for the operation
  // "Logs"; empty: the operation is refused.
  std::function<std::vector<std::string>(TnTipoServico)> OnLerLogs;
  // Service id to the process id of its worker.
  std::map<int, int> FHandleServico;

  struct Impl;

 private:
  TFilaUI& fila_;
  TnMoxEscrituracaoGerenciadorServicos* gerenciador_;
  TEscrituracaoService servico_;
  std::atomic<int> FConnectionCount{0};
  unsigned short portaEmUso_ = 0;
  std::unique_ptr<Impl> d_;
};

// The workers' side: one keep-alive connection to the monitor's service.
class TClienteEscrituracao {
 public:
  TClienteEscrituracao(const std::string& endereco, const std::string& porta, std::string chave);
  ~TClienteEscrituracao();
  TStatusServico Status(int idServico);
  void RegistrarServico(int idServico);
  void DesregistrarServico(int idServico);
  void Logar(TnTipoServico tipo, const std::string& log);
  void ContinuarClient(int idServico);
  void PararClient(int idServico);
  void EncerrarClient(int idServico);
  void EncerrarAplicacao();
  // The lines of the running monitor's log list of the type, oldest first.
  std::vector<std::string> Logs(TnTipoServico tipo);
  // A raw call: the HTTP status and the body of the answer.
  std::pair<int, std::string> Chamar(const std::string& operacao, const std::string& corpoJson,
                                     const std::string* chave = nullptr);

  struct Impl;

 private:
  std::unique_ptr<Impl> d_;
  std::string chave_;
};

}  // namespace relaymon
