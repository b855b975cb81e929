#pragma once
// The workers' half of the monitor: the worker process of each service
// instance (started from the monitor's own program folder), the orders
// relayed to it, the kill of a silent one, and the per-type log lists.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "relaymon/monitor/EscrituracaoService.h"
#include "relaymon/monitor/GerenciadorServicos.h"

namespace relaymon {

// "socialjob", "retentionjob", "autoeventsjob"; empty for an unknown type.
std::string ExecutavelTrabalhador(int tipoServico);

// The worker's command line after its program name: the connection text
// with "/Auto" turned into "/ /Auto" (case-sensitive), then
// " /CodigoPerso:<n> /EmpIni:<a> /EmpFim:<b>".
std::string MontarLinhaComando(const std::string& textoConexao, unsigned codigoPerso, int empresaIni,
                               int empresaFim);

// The writer of the lines a log list drops into the monitor's log file
// (appended, one a line); raises when the file cannot be opened.
std::function<void(const std::string&)> EscritorArquivoLog(const std::string& caminho);

// One log list: at more than 9999 lines its 9000 oldest go (to the file
// writer, oldest first, when one is set).
class TListaLog {
 public:
  static constexpr size_t kLimite = 9999;
  static constexpr size_t kRemover = 9000;
  bool Visivel = true;
  std::function<void(const std::string&)> GravarArquivo;
  // False when the list is hidden (the line is lost).
  bool Adicionar(const std::string& linha);
  const std::deque<std::string>& Linhas() const { return linhas_; }

 private:
  std::deque<std::string> linhas_;
};

class TControleTrabalhadores {
 public:
  // `pastaProgramas`: where the worker programs lie (the monitor's own
  // folder); `textoConexao`: the connection text handed to the workers.
  TControleTrabalhadores(TnMoxEscrituracaoGerenciadorServicos& gerenciador, TEscrituracaoService& servico,
                         std::string pastaProgramas, std::string textoConexao, unsigned codigoPerso,
                         TRelogio relogio = {});

  std::array<TListaLog, 3> Logs;
  // The monitor's own messages (failures); empty: standard error only.
  std::function<void(const std::string&)> OnLogMonitor;
  // Service id to the process id of its last worker, and to its type.
  std::map<int, int> FHandleServico;
  std::map<int, TnTipoServico> FTipoServico;

  // Starts the worker when the instance is in 3; otherwise nothing. False
  // when the worker could not be started (the row stays 0, the failure is
  // logged).
  bool IniciarClient(int idServico, TnTipoServico tipo, int empresaIni, int empresaFim);
  void ContinuarClient(int idServico, TnTipoServico tipo, int empresaIni, int empresaFim);
  void PausarClient(int idServico, TnTipoServico tipo, int empresaIni, int empresaFim);
  void EncerrarClient(int idServico, TnTipoServico tipo, int empresaIni, int empresaFim);
  void EncerrarAplicacao();
  // Kills the recorded worker of a silent instance and sets it 3; nothing
  // when none is recorded or it is already gone.
  void EncerrarProcessoServico(int idServico);
  // At shutdown: type by type (eSocial, EFD-Reinf, automatic events), each
  // recorded worker still running is asked to end (SIGTERM) and killed when
  // it has not ended within `esperaMs`; `aguardar` runs while waiting (the
  // main loop's work). The workers ended.
  int EncerrarClientNaoRespondendo(int esperaMs = 5000, const std::function<void(int ms)>& aguardar = {});
  // A line for the type's list; raises for a type without a list.
  void AdicionarLog(TnTipoServico tipo, const std::string& texto);

 private:
  bool CriarClient(int idServico, TnTipoServico tipo, int empresaIni, int empresaFim);
  void LogMonitor(const std::string& msg);
  static std::string Faixa(int ini, int fim);
  TnMoxEscrituracaoGerenciadorServicos& ger_;
  TEscrituracaoService& servico_;
  std::string pasta_;
  std::string textoConexao_;
  unsigned codigoPerso_;
  TRelogio relogio_;
};

}  // namespace relaymon
