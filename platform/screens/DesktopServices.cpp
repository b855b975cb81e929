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
bool TnDesktopServicesIndisponivel::ProcurarJanelaPIN(std::string_view) {
  RecursoIndisponivel("janela do PIN do certificado");
}
void TnDesktopServicesIndisponivel::PreencherPIN(std::string_view) {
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

bool TnDesktopServicesFake::ProcurarJanelaPIN(std::string_view titulo) {
  JanelasProcuradas.emplace_back(titulo);
  return JanelaPINVisivel;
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
