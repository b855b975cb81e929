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
  void AtualizarStatusEtapa(std::uint8_t codigo, TnStatusEtapaImpPortaleSocial status, std::string_view mensagem = "");
  // The run's sequence number of the step (given on first use).
  int PegarSeqEtapa(std::uint8_t codigo);
  const Etapa* PegarEtapa(std::uint8_t codigo) const;
  const std::map<std::uint8_t, Etapa>& Etapas() const { return etapas_; }

 private:
  std::map<std::uint8_t, Etapa> etapas_;
  int proximaSeq_ = 1;
};
TnMoxImpPortaleSocialEtapa& ControleImpPortaleSocialEtapa();

class TnMoxImportacaoeSocialUtil {
 public:
  // Removes the first ";"-separated entry of `lista` and returns it.
  static std::string Pop(std::string& lista);
  // Federal inscription of the company, as the import screen gives it for
  // the run.
  std::string PegarInscricaoFederalEmpresa(int codigoEmpresa) const;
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
};

}  // namespace staffdesk
