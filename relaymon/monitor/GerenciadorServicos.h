#pragma once
// The service instances of INSTANCIASERVICOESOCIALREINF as the monitor keeps
// them: the in-memory list, its loading, the status rules with the write
// back, and the watchdog that marks a silent worker as not responding.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "relaymon/monitor/FilaUI.h"

namespace pl {
class TnDMConexao;
}

namespace relaymon {

enum class TStatusServico : int { Iniciando = 0, Executando = 1, Pausado = 2, Finalizado = 3, NaoRespondendo = 4 };
enum class TnTipoServico : int { eSocial = 0, EFDReinf = 1, EventosAutomaticos = 2 };

const char* NomeStatus(TStatusServico s);
const char* NomeTipoServico(TnTipoServico t);

using TRelogio = std::function<std::chrono::system_clock::time_point()>;

// One row of the service list.
struct TMapCdsServicos {
  int IdServico = 0;
  int Servico = 0;
  int EmpresaIni = 0;
  int EmpresaFim = 0;
  TStatusServico Status = TStatusServico::Finalizado;
  std::chrono::system_clock::time_point DataHoraAtu;
};

// The service list, ordered by IdServico; owned by the monitor's main loop.
class TListaServicos {
 public:
  TMapCdsServicos* Localizar(int idServico);
  const TMapCdsServicos* Localizar(int idServico) const;
  std::vector<TMapCdsServicos>& Linhas() { return linhas_; }
  const std::vector<TMapCdsServicos>& Linhas() const { return linhas_; }
  void Incluir(TMapCdsServicos linha);

 private:
  std::vector<TMapCdsServicos> linhas_;
};

// The watchdog thread: every 180 s hands the check to the main loop.
class TrelaymonMonitorExecucaoServico {
 public:
  static constexpr int kIntervaloSegundos = 180;
  TrelaymonMonitorExecucaoServico(TListaServicos& cdsServicos, TFilaUI& fila, TRelogio relogio,
                                  bool iniciar = true);
  ~TrelaymonMonitorExecucaoServico();
  // The check itself (main loop): a row not in 3 whose status has not
  // changed for more than 180 whole seconds becomes 4, in memory only.
  void Verificar();
  void Terminar();

 private:
  void Execute();
  TListaServicos& cds_;
  TFilaUI& fila_;
  TRelogio relogio_;
  std::atomic<bool> terminar_{false};
  std::thread thread_;
};

class TnMoxEscrituracaoGerenciadorServicos {
 public:
  // `con` nullptr: the process's connection. `iniciarWatchdog` false leaves
  // the watchdog's thread off (its check can still be run by hand).
  TnMoxEscrituracaoGerenciadorServicos(TListaServicos& cdsServicos, TFilaUI& fila, pl::TnDMConexao* con = nullptr,
                                       TRelogio relogio = {}, bool iniciarWatchdog = true);
  ~TnMoxEscrituracaoGerenciadorServicos();

  // Loads the table into the list: new rows enter as 3, finished rows whose
  // id left the table go.
  void Executar();
  void DefinirStatus(int idServico, TStatusServico status);
  TStatusServico Status(int idServico) const;
  TrelaymonMonitorExecucaoServico& Monitor() { return *FMonitorExecucaoServico; }

 private:
  void GravarStatus(int idServico, TStatusServico status);
  pl::TnDMConexao& Con() const;
  TListaServicos& cdsServicos_;
  pl::TnDMConexao* con_;
  TRelogio relogio_;
  std::unique_ptr<TrelaymonMonitorExecucaoServico> FMonitorExecucaoServico;
};

}  // namespace relaymon
