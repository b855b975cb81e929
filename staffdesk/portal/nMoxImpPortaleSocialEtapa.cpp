#include "staffdesk/portal/nMoxImpPortaleSocialEtapa.h"

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"

namespace staffdesk {

std::string TnImpPortaleSocialEtapasEnum::GetName(std::uint8_t codigo) {
  switch (codigo) {
    case 2: return "Iniciar";
    case 3: return "S-1000 - Empregador";
    case 4: return "S-1005 - Estabelecimentos e Obras";
    case 6: return "S-1020 - Lotações Tributárias";
    case 7: return "S-1030 - Cargos";
    case 9: return "S-1040 - Funções";
    case 48: return "Finalizar";
    default: return "";
  }
}

std::vector<std::uint8_t> TnImpPortaleSocialEtapasEnum::GetValues() { return {2, 3, 4, 6, 7, 9, 48}; }

void TnMoxImpPortaleSocialEtapa::NovaExecucao() {
  // Sequences keep rising across runs of the process, so staged rows of two
  // runs never share one.
  etapas_.clear();
}

void TnMoxImpPortaleSocialEtapa::AtualizarStatusEtapa(std::uint8_t codigo, TnStatusEtapaImpPortaleSocial status,
                                                      std::string_view mensagem) {
  PegarSeqEtapa(codigo);
  auto& e = etapas_[codigo];
  e.Status = status;
  e.Mensagem = std::string(mensagem);
}

int TnMoxImpPortaleSocialEtapa::PegarSeqEtapa(std::uint8_t codigo) {
  auto [it, novo] = etapas_.try_emplace(codigo);
  if (novo) it->second.Sequencia = proximaSeq_++;
  return it->second.Sequencia;
}

const TnMoxImpPortaleSocialEtapa::Etapa* TnMoxImpPortaleSocialEtapa::PegarEtapa(std::uint8_t codigo) const {
  const auto it = etapas_.find(codigo);
  return it == etapas_.end() ? nullptr : &it->second;
}

TnMoxImpPortaleSocialEtapa& ControleImpPortaleSocialEtapa() {
  static TnMoxImpPortaleSocialEtapa controle;
  return controle;
}

std::string TnMoxImportacaoeSocialUtil::Pop(std::string& lista) {
  const auto p = lista.find(';');
  std::string primeiro = lista.substr(0, p);
  lista = p == std::string::npos ? std::string() : lista.substr(p + 1);
  return primeiro;
}

std::string TnMoxImportacaoeSocialUtil::PegarInscricaoFederalEmpresa(int codigoEmpresa) const {
  const auto it = inscricoes_.find(codigoEmpresa);
  if (it == inscricoes_.end())
    throw pl::Exception("TnMoxImportacaoeSocialUtil.PegarInscricaoFederalEmpresa: não disponível ainda");
  return it->second;
}

void TnMoxImportacaoeSocialUtil::DefinirInscricaoFederalEmpresa(int codigoEmpresa, std::string inscricao) {
  inscricoes_[codigoEmpresa] = std::move(inscricao);
}

TnMoxImportacaoeSocialUtil& ControleImpPortaleSocialUtil() {
  static TnMoxImportacaoeSocialUtil util;
  return util;
}

std::string HostPortaleSocial() { return pl::nConfig().GetString("PortaleSocialHost", "https://login.esocial.gov.br"); }
std::string HostLoginPortaleSocial() {
  return pl::nConfig().GetString("PortaleSocialHostLogin", "https://login.esocial.gov.br");
}

namespace {
std::string Notificar(std::string_view corpo) { return "external.Notificar(" + std::string(corpo) + ");"; }
// Only digits reach a script: the inscription is written into its text.
std::string SoDigitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}
}  // namespace

std::string TnMoxConstJSImpPortaleSocialEventos::GetJSContinuarIniciar() {
  return "(function(){var b=document.querySelector('.botao-continuar,#btnContinuar');"
         "if(b){b.click();}else{" + Notificar("'ERROJS|Botão Continuar não encontrado'") + "}})();";
}
std::string TnMoxConstJSImpPortaleSocialEventos::GetJSClicarCertificadoIniciar() {
  return "(function(){var b=document.getElementById('login-certificate');"
         "if(b){b.click();}else{" + Notificar("'ERROJS|Login por certificado não encontrado'") + "}})();";
}
std::string TnMoxConstJSImpPortaleSocialEventos::GetJSClicarAlterarPerfilIniciar() {
  return "(function(){var b=document.getElementById('btnTrocarPerfil');"
         "if(b){b.click();}else{" + Notificar("'ERROJS|Troca de perfil não encontrada'") + "}})();";
}
std::string TnMoxConstJSImpPortaleSocialEventos::GetJSTrocarPerfilIniciar(std::string_view inscricao) {
  return "(function(){var c=document.getElementById('procuradorCnpj');var b=document.getElementById('btn-verificar-"
         "procuracao-cnpj');if(c&&b){c.value='" + SoDigitos(inscricao) + "';b.click();}else{" +
         Notificar("'ERROJS|Seleção de perfil não encontrada'") + "}})();";
}
std::string TnMoxConstJSImpPortaleSocialEventos::GetJSNotificarFimEvento() { return Notificar("'FIM_EVENTO|'"); }

}  // namespace staffdesk
