#pragma once
// The run of a portal import: its step codes and display names, the status
// of each step of the run, the page scripts the steps call, and small
// helpers.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace staffdesk {

// Step codes of a portal import.
enum class TnImpPortaleSocialEtapas : std::uint8_t {
  Iniciar = 2,
  S1000 = 3,
  S1005 = 4,
  S1020 = 6,
  S1030 = 7,
  S1040 = 9,
  Finalizar = 48,
};
inline constexpr std::uint8_t kUltimaEtapaPortaleSocial = 48;

class TnImpPortaleSocialEtapasEnum {
 public:
  // Display name of a code ("" for a code without a step).
  static std::string GetName(std::uint8_t codigo);
  // The codes that have a step, in order.
  static std::vector<std::uint8_t> GetValues();
};

enum class TnStatusEtapaImpPortaleSocial : std::uint8_t {
  Pendente = 0,
  Selecionada = 1,
  Executando = 2,
  Erro = 3,
  Concluida = 4,
};

// Status and sequence of each step of the current run.
class TnMoxImpPortaleSocialEtapa {
 public:
  struct Etapa {
    int Sequencia = 0;
    TnStatusEtapaImpPortaleSocial Status = TnStatusEtapaImpPortaleSocial::Pendente;
    std::string Mensagem;
  };
  // Starts a new run: every step gets a new sequence number.
  void NovaExecucao();
  // Starts the run of a company: the steps whose code is among `eventos`
  // (";"-separated) are selected, except, with only-pending on, those the
  // company's last run finished.
  void IniciarControleEtapas(int codigoEmpresa, std::string_view eventos);
  // The run may go to the step: it was selected and has not run yet.
  bool PodeIrProximaEtapa(std::uint8_t codigo) const;
  // Stores the status of every step of the run for the company
  // (IMPPORTALESOCIALETAPAS, one row per company and step), in one transaction.
  void GravarControleEtapas();
  void SetApenasPendentes(bool v) { apenasPendentes_ = v; }
  bool GetApenasPendentes() const { return apenasPendentes_; }
  int CodigoEmpresa() const { return empresa_; }
  void AtualizarStatusEtapa(std::uint8_t codigo, TnStatusEtapaImpPortaleSocial status, std::string_view mensagem = "");
  // The run's sequence number of the step (given on first use).
  int PegarSeqEtapa(std::uint8_t codigo);
  const Etapa* PegarEtapa(std::uint8_t codigo) const;
  const std::map<std::uint8_t, Etapa>& Etapas() const { return etapas_; }

 private:
  std::map<std::uint8_t, Etapa> etapas_;
  int proximaSeq_ = 1;
  int empresa_ = 0;
  bool apenasPendentes_ = false;
};
TnMoxImpPortaleSocialEtapa& ControleImpPortaleSocialEtapa();
// Ends a run: the step controller and the run's utility start afresh (the
// sequences keep rising).
void LiberarControleImpPortaleSocial();

// The mark "being imported from the portal" of a company (the payroll is
// not calculated meanwhile), kept in IMPPORTALESOCIALIMPORTANDO and
// committed at once so every session sees it.
void ImportandoPortaleSocial(int codigoEmpresa, bool importando);
// True when none of the companies (a selection text: "1;3..5") is marked.
bool ValidarImportacaoPortaleSocial(std::string_view empresas);
// The serial of the power-of-attorney certificate registered for the
// company (IMPPORTALESOCIALOUTORGA); "" when none is.
std::string PegarCertificadoOutorga(int codigoEmpresa);

class TnMoxImportacaoeSocialUtil {
 public:
  // Removes the first ";"-separated entry of `lista` and returns it.
  static std::string Pop(std::string& lista);
  // Federal inscription of the company, as the import screen gives it for
  // the run (raises when it gave none).
  std::string PegarInscricaoFederalEmpresa(int codigoEmpresa) const;
  // The company's inscription in its data: its first establishment with one;
  // "" when none has.
  static std::string LerInscricaoFederalEmpresa(int codigoEmpresa);
  void DefinirInscricaoFederalEmpresa(int codigoEmpresa, std::string inscricao);

 private:
  std::map<int, std::string> inscricoes_;
};
TnMoxImportacaoeSocialUtil& ControleImpPortaleSocialUtil();

// Addresses of the portal (settings PortaleSocialHost, PortaleSocialHostLogin).
std::string HostPortaleSocial();
std::string HostLoginPortaleSocial();

// The page scripts of the steps. Each reports back through
// external.Notificar with a "|"-separated text.
class TnMoxConstJSImpPortaleSocialEventos {
 public:
  static std::string GetJSContinuarIniciar();
  static std::string GetJSClicarCertificadoIniciar();
  static std::string GetJSClicarAlterarPerfilIniciar();
  static std::string GetJSTrocarPerfilIniciar(std::string_view inscricao);
  static std::string GetJSNotificarFimEvento();
  // The page's time limit: "TEMPOESTOURADO|" when the page stays too long.
  static std::string GetJSTempoLimiteEvento();

  // Buttons of the record pages.
  static std::string GetJSBotaoExibirCompleto();
  static std::string GetJSBotaoEditar();
  static std::string GetJSBotaoCancelar();
  static std::string GetJSBotaoVoltar();

  // S-1000, the employer.
  static std::string GetJSAcessarGrupoS1000();
  static std::string GetJSGrupoS1000();
  static std::string GetJSAcessarInicioS1000();
  static std::string GetJSBotaoHistoricoS1000();
  static std::string GetJSQuantidadeRegistrosS1000();
  static std::string GetJSProximoRegistroS1000(std::string_view indice);
  static std::string GetJSDadosS1000();

  // S-1005, establishments and works.
  static std::string GetJSAcessarInicioS1005();
  static std::string GetJSAcessarTodosCNPJS1005();
  static std::string GetJSAcessarTodosCNOS1005();
  static std::string GetJSQuantidadeRegistrosS1005();
  static std::string GetJSProximoRegistroS1005(std::string_view indice);
  static std::string GetJSDadosS1005();

  // S-1020, tax allocations.
  static std::string GetJSFiltrarCodigosS1020(std::string_view caractere);
  static std::string GetJSGetCodigosS1020();
  static std::string GetJSAcessarInicioS1020();
  static std::string GetJSFiltrarRegistroS1020(std::string_view codigo);
  static std::string GetJSQuantidadeRegistrosS1020();
  static std::string GetJSProximoRegistroS1020(std::string_view indice);
  static std::string GetJSDadosS1020();

  // S-1030, job positions.
  static std::string GetJSFiltrarCodigosS1030(std::string_view caractere);
  static std::string GetJSGetCodigosS1030();
  static std::string GetJSAcessarInicioS1030();
  static std::string GetJSFiltrarRegistroS1030(std::string_view codigo);
  static std::string GetJSProximoRegistroS1030();
  static std::string GetJSDadosS1030();

  // S-1040, functions.
  static std::string GetJSFiltrarCodigosS1040(std::string_view caractere);
  static std::string GetJSGetCodigosS1040();
  static std::string GetJSAcessarInicioS1040();
  static std::string GetJSFiltrarRegistroS1040(std::string_view codigo);
  static std::string GetJSQuantidadeRegistrosS1040();
  static std::string GetJSProximoRegistroS1040(std::string_view indice);
  static std::string GetJSDadosS1040();
};

// A text as a JavaScript string literal: quotes, backslashes, markup and
// control characters escaped, so a value read from a page or the database
// cannot change the script it is written into.
std::string TextoJS(std::string_view texto);

}  // namespace staffdesk
