#pragma once
// "Importar recibos portal eSocial": hosts the browser during a portal
// import and runs its steps one after the other (log-in, the selected table
// events, finish), handing each the loaded pages and the page scripts'
// messages. The import screen opens it and shows it until the run closes it.
#include <cstdint>
#include <fstream>
#include <memory>
#include <span>
#include <string>

#include "platform/screens/DM.h"
#include "platform/screens/WebHost.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialEventos.h"

namespace staffdesk {

class TnMoxDPImportacaoeSocialGerenciaEventos : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  // Starts the run: the log-in step and the portal's log-in page.
  void Executar() override;
  // Shows the browser until the run closes it.
  void ExibirModal();

  void DocumentComplete(const std::string& endereco);
  void Notificar(const TnTextosNotificacao& textos);
  void AbrirBowser(const std::string& endereco, bool aguardar);
  void ExecutarScriptProtegido(const std::string& script);

  const TnMoxDPImportacaoeSocialEventoBase* EventoAtual() const { return FEventoExecutor.get(); }
  std::uint8_t TipoEventoAtual() const { return FTipoEventoAtual; }
  bool FormFechado() const { return FFormFechado; }
  // The run's log ("chrome" in the run's output folder).
  static std::string ArquivoLog();

 private:
  void AvancarEtapa();
  bool PodeContinuar();
  bool ProximaEtapa();
  void FinalizarComErro();
  void CriarEtapa(std::uint8_t codigo);
  void Log(const std::string& linha);
  int Empresa() const;

  std::unique_ptr<TnMoxDPImportacaoeSocialEventoBase> FEventoExecutor;
  TnMoxFabricaEventosImportacaoDadosPortaleSocial FFabricaEtapas;
  std::uint8_t FTipoEventoAtual = 0;
  pl::TnWebHost* FWeb = nullptr;
  bool FFormFechado = false;
  std::ofstream FLog;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
