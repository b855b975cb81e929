#include "platform/screens/DesktopServices.h"

#include "platform/screens/Substitutos.h"

namespace pl {

bool TnDesktopServicesIndisponivel::CarregarCertificadoPeloSerial(std::string_view) {
  RecursoIndisponivel("certificado digital");
}
std::string TnDesktopServicesIndisponivel::PegarInscricaoFederalCertificado() {
  RecursoIndisponivel("certificado digital");
}
std::string TnDesktopServicesIndisponivel::PegarNomeCertificado() { RecursoIndisponivel("certificado digital"); }
std::uint64_t TnDesktopServicesIndisponivel::ProcurarJanelaPIN(std::string_view, std::string_view) {
  RecursoIndisponivel("janela do PIN do certificado");
}
void TnDesktopServicesIndisponivel::MinimizarJanela(std::uint64_t) { RecursoIndisponivel("janela do PIN do certificado"); }
bool TnDesktopServicesIndisponivel::PreencherPIN(std::uint64_t, std::string_view) {
  RecursoIndisponivel("janela do PIN do certificado");
}
void TnDesktopServicesIndisponivel::AbrirArquivo(std::string_view) { RecursoIndisponivel("abrir arquivo na área de trabalho"); }
std::string TnDesktopServicesIndisponivel::VersaoWindows() { RecursoIndisponivel("versão do Windows"); }

bool TnDesktopServicesFake::CarregarCertificadoPeloSerial(std::string_view serial) {
  SeriaisPedidos.emplace_back(serial);
  const auto it = Certificados.find(std::string(serial));
  if (it == Certificados.end()) return false;
  atual_ = it->second;
  return true;
}

namespace {
constexpr std::uint64_t kJanelaPINFalsa = 0x5150;
}

std::uint64_t TnDesktopServicesFake::ProcurarJanelaPIN(std::string_view classe, std::string_view titulo) {
  JanelasProcuradas.push_back(std::string(classe) + "|" + std::string(titulo));
  const int busca = static_cast<int>(JanelasProcuradas.size());
  if (JanelaPINNaBusca <= 0 || busca < JanelaPINNaBusca) return 0;
  // Once the PIN went in, the dialog is gone unless it refused it.
  if (PINsPreenchidos > 0 && !PINRecusado) return 0;
  return kJanelaPINFalsa;
}

bool TnDesktopServicesFake::PreencherPIN(std::uint64_t janela, std::string_view) {
  if (janela != kJanelaPINFalsa) {
    PINNaJanelaCerta = false;
    return false;
  }
  ++PINsPreenchidos;
  return true;
}

namespace {
TnDesktopServices* g_servicos = nullptr;
}

TnDesktopServices& DesktopServicesAtual() {
  static TnDesktopServicesIndisponivel indisponivel;
  return g_servicos ? *g_servicos : indisponivel;
}

void DefinirDesktopServices(TnDesktopServices* servicos) { g_servicos = servicos; }
TnDesktopServices* DesktopServicesDefinido() { return g_servicos; }

}  // namespace pl
