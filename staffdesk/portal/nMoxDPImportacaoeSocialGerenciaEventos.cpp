/*
 * Runs a portal import as a chain of steps driven by browser callbacks. Executar installs the
 * callbacks, creates the log-in step and opens the portal; from then on control comes back through
 * DocumentComplete for a loaded page and Notificar for a script's message. Both call AvancarEtapa,
 * which keeps the current step or, once it has ended, has ProximaEtapa pick the next selected one.
 * FEventoExecutor owns the step at work and FTipoEventoAtual holds its code; CriarEtapa sets the
 * two together. After the last step the browser is closed and no step remains.
 */
#include "staffdesk/portal/nMoxDPImportacaoeSocialGerenciaEventos.h"

#include <filesystem>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Saidas.h"

using namespace pl;

namespace staffdesk {

namespace {
// Count of failed tries at which Notificar ends the step with an error instead of passing the
// message on.
constexpr int kLimiteTentativas = 5;
}

// The import screen fills these items by alias through SetControlValues, the two hidden ones
// included, so an alias changed here has to change there too.
const ParamItemDef TnMoxDPImportacaoeSocialGerenciaEventos::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true, .Requerid = true},
    {.Alias = "pTempoProcessamento", .Caption = "tempo de espera"},
    {.Alias = "pEventos", .Caption = "Eventos", .Visible = false},
    {.Alias = "SerialCertificado", .Caption = "Serial Certificado", .Visible = false},
    {.Alias = "pUtilizarOutorga", .Caption = "Utiliza Outorga", .Dicionario = "DICSIMNAO"},
};

std::span<const ParamItemDef> TnMoxDPImportacaoeSocialGerenciaEventos::FormParams() const { return Form; }

void TnMoxDPImportacaoeSocialGerenciaEventos::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                              const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial";
  a.SetCaption("Importar recibos portal eSocial");
  a.SetControlaDireito(false);
  a.CriarHTTP = false;
}

void TnMoxDPImportacaoeSocialGerenciaEventos::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  GetForm().Caption = "Importar dados portal eSocial";
  // Each step runs its statements in a transaction of its own.
  SetNaoCriarTrans(true);
}

void TnMoxDPImportacaoeSocialGerenciaEventos::DataModuleDestroy() {
  // The callbacks hold this object's address and the browser host is not owned here, so they are
  // cleared before the object goes. FWeb is null if Executar never ran.
  if (FWeb) {
    FWeb->AoCarregarPagina = nullptr;
    FWeb->AoNotificar = nullptr;
  }
  FEventoExecutor.reset();
  TnDMDovodOroza::DataModuleDestroy();
}

int TnMoxDPImportacaoeSocialGerenciaEventos::Empresa() const {
  return StrToIntDef(Trim(Param("pCodigoEmpresa")), 0);
}

std::string TnMoxDPImportacaoeSocialGerenciaEventos::ArquivoLog() {
  // In the run's output folder, not at a fixed name of the shared temporary folder.
  return pl::JuntarCaminho(pl::ConfigSaida().Pasta.empty() ? "." : pl::ConfigSaida().Pasta, "chrome");
}

void TnMoxDPImportacaoeSocialGerenciaEventos::Log(const std::string& linha) {
  // Without an open file the line is dropped, so logging never stops a run. Each line is flushed,
  // which keeps the file current if the run breaks off.
  if (FLog.is_open()) FLog << DateTimeToStr(Now()) << " " << linha << '\n' << std::flush;
}

void TnMoxDPImportacaoeSocialGerenciaEventos::CriarEtapa(std::uint8_t codigo) {
  // The old step is destroyed before the factory builds the new one, so two steps never hold the
  // browser together.
  FEventoExecutor.reset();
  FEventoExecutor = FFabricaEtapas.CriarEtapa(codigo, FWeb, Empresa());
  FTipoEventoAtual = codigo;
  ControleImpPortaleSocialEtapa().AtualizarStatusEtapa(codigo, TnStatusEtapaImpPortaleSocial::Executando);
  Log("Etapa: " + TnImpPortaleSocialEtapasEnum::GetName(codigo));
}

void TnMoxDPImportacaoeSocialGerenciaEventos::Executar() {
  TnDMDovodOroza::Executar();
  FWeb = &WebHostAtual();
  // The callbacks are in place before AbrirBowser below, since the first page load already has to
  // reach DocumentComplete.
  FWeb->AoCarregarPagina = [this](const std::string& endereco) { DocumentComplete(endereco); };
  FWeb->AoNotificar = [this](const std::vector<std::string>& textos) { Notificar(textos); };
  FFormFechado = false;
  FWeb->SetCertificado(Param("SerialCertificado"));
  // The step must exist before the next line sets its option and before the log-in page can report
  // to it.
  CriarEtapa(static_cast<std::uint8_t>(TnImpPortaleSocialEtapas::Iniciar));
  FEventoExecutor->SetUtilizaOutorga(Param("pUtilizarOutorga") == "1");
  AbrirBowser(HostLoginPortaleSocial() + "/login.aspx", false);
  // A file stream that is still open refuses a second open, so a repeated run closes it first.
  // Append mode then keeps the lines of earlier runs.
  FLog.close();
  const std::string log = ArquivoLog();
  std::error_code ec;
  // A link standing at the log's name is not followed: it is replaced.
  if (std::filesystem::is_symlink(log, ec)) std::filesystem::remove(log, ec);
  FLog.open(log, std::ios::out | std::ios::app);
}

void TnMoxDPImportacaoeSocialGerenciaEventos::ExibirModal() {
  // The run may have ended already while Executar was working; FFormFechado then keeps a closed
  // browser from being shown again.
  if (FWeb && !FFormFechado) FWeb->Exibir();
}

void TnMoxDPImportacaoeSocialGerenciaEventos::AbrirBowser(const std::string& endereco, bool aguardar) {
  FWeb->AbrirBowser(endereco, aguardar);
}

void TnMoxDPImportacaoeSocialGerenciaEventos::ExecutarScriptProtegido(const std::string& script) {
  // The desktop lets its interface process pending messages before and
  // after; here the browser's own loop delivers them.
  FWeb->ExecutarJS("try { " + script + " } catch (e) { external.Notificar('ERROJS|' + e.message); }", false);
}

void TnMoxDPImportacaoeSocialGerenciaEventos::DocumentComplete(const std::string& endereco) {
  Log("Página: " + endereco);
  // A new page drops whatever was set in the previous one, so both scripts are run again at each
  // load. The empty alert keeps a page's message box from halting the run.
  ExecutarScriptProtegido("alert = function(){};");
  ExecutarScriptProtegido(TnMoxConstJSImpPortaleSocialEventos::GetJSTempoLimiteEvento());
  // Advancing comes first so that a step that has ended does not receive this page; its successor
  // does. After the last step there is none left, hence the test that follows.
  AvancarEtapa();
  if (FEventoExecutor) FEventoExecutor->DocumentComplete(endereco);
}

void TnMoxDPImportacaoeSocialGerenciaEventos::FinalizarComErro() {
  // A step that has ended already is not ended again: its statements would
  // run twice and a second end notice would start the next step twice.
  if (!FEventoExecutor || FEventoExecutor->Finalizou()) return;
  try {
    FEventoExecutor->NotificarFimDoEventoComErro();
  } catch (const std::exception& e) {
    // If the step's own error handling fails, its status would stay at Executando; the error and
    // its text are recorded here before the exception goes on.
    ControleImpPortaleSocialEtapa().AtualizarStatusEtapa(FEventoExecutor->TipoEvento(),
                                                         TnStatusEtapaImpPortaleSocial::Erro, e.what());
    throw;
  }
}

void TnMoxDPImportacaoeSocialGerenciaEventos::Notificar(const TnTextosNotificacao& textos) {
  const std::string tipo = textos.empty() ? std::string() : textos[0];
  // Only the kind: the values may hold personal data.
  Log("Mensagem: " + tipo);
  if (!FEventoExecutor) return;
  if (tipo == "ERROJS") {
    // The step is closed with an error before the throw, because the exception leaves this method
    // without reaching the calls to AvancarEtapa below.
    FinalizarComErro();
    throw Exception("Erro na execução do JavaScript");
  }
  if (tipo == "TEMPOESTOURADO") FEventoExecutor->AddQuantidadeTentativasErro();
  if (FEventoExecutor->QuantidadeTentativasErro() >= kLimiteTentativas) {
    FinalizarComErro();
  } else {
    // As for a loaded page, an ended step is replaced before the message is handed over.
    AvancarEtapa();
    if (FEventoExecutor) FEventoExecutor->Notificar(textos);
  }
  // Handling the message may have ended the step. Advancing again starts the next one at once
  // instead of waiting for another page or message.
  AvancarEtapa();
}

void TnMoxDPImportacaoeSocialGerenciaEventos::AvancarEtapa() {
  if (!PodeContinuar()) return;
  // When PodeContinuar has just moved to a new step, CriarEtapa has already made the codes equal,
  // so the step is not created twice.
  if (!FEventoExecutor || FEventoExecutor->TipoEvento() != FTipoEventoAtual) CriarEtapa(FTipoEventoAtual);
}

bool TnMoxDPImportacaoeSocialGerenciaEventos::PodeContinuar() {
  if (FEventoExecutor && !FEventoExecutor->Finalizou()) return true;
  return ProximaEtapa();
}

bool TnMoxDPImportacaoeSocialGerenciaEventos::ProximaEtapa() {
  const std::uint8_t ultima = kUltimaEtapaPortaleSocial;
  // With the last step done, or no step at all, the run is over: the flag is set before the
  // browser closes, and false tells AvancarEtapa to create nothing.
  if (!FEventoExecutor || FEventoExecutor->TipoEvento() == ultima) {
    FEventoExecutor.reset();
    FFormFechado = true;
    if (FWeb) FWeb->Fechar();
    return false;
  }
  const std::string eventos = Param("pEventos");
  const TnMoxImpPortaleSocialEtapa& controle = ControleImpPortaleSocialEtapa();
  for (std::uint8_t codigo : TnImpPortaleSocialEtapasEnum::GetValues()) {
    if (codigo <= FEventoExecutor->TipoEvento()) continue;
    // Takes the first selected code above the current one that the step control allows. With 3, 7
    // and the last step selected and 3 just ended, 7 follows; if the control refuses 7, the last
    // step is taken, as it needs only to be selected.
    if (BitLigado(eventos, codigo) && (controle.PodeIrProximaEtapa(codigo) || codigo == ultima)) {
      CriarEtapa(codigo);
      break;
    }
  }
  return true;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialGerenciaEventos);
