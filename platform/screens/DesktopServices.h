#pragma once
// What the screens ask of the user's desktop: the digital certificate chosen
// by its serial number (its inscription and subject name), the operating
// system's certificate PIN dialog (found and filled), opening a file with the
// desktop's program for it, and the Windows version.
// TnDesktopServicesIndisponivel raises "recurso indisponível" for all of it
// (a module may answer the certificate operations from its own reader);
// TnDesktopServicesFake answers from what a test sets and records the rest.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class TnDesktopServices {
 public:
  virtual ~TnDesktopServices() = default;
  // Makes the certificate of that serial the current one; false when none has it.
  virtual bool CarregarCertificadoPeloSerial(std::string_view serial) = 0;
  // Of the current certificate: the federal inscription (CNPJ or CPF, as the
  // certificate gives it) and the subject name.
  virtual std::string PegarInscricaoFederalCertificado() = 0;
  virtual std::string PegarNomeCertificado() = 0;
  // The certificate PIN dialog of the operating system, by its window class
  // and title: its handle, 0 when none is shown.
  virtual std::uint64_t ProcurarJanelaPIN(std::string_view classe, std::string_view titulo) = 0;
  virtual void MinimizarJanela(std::uint64_t janela) = 0;
  // Types the PIN into that dialog only, never into the window that has the
  // focus, and confirms it; false when the dialog is gone.
  virtual bool PreencherPIN(std::uint64_t janela, std::string_view pin) = 0;
  // Opens the file with the desktop's program for its kind.
  virtual void AbrirArquivo(std::string_view arquivo) = 0;
  // "10.0", "6.1"...
  virtual std::string VersaoWindows() = 0;
};

// Substituto: the desktop shell, the certificate store and its PIN dialog — the host binds them; without them
// each call raises.
class TnDesktopServicesIndisponivel : public TnDesktopServices {
 public:
  bool CarregarCertificadoPeloSerial(std::string_view) override;
  std::string PegarInscricaoFederalCertificado() override;
  std::string PegarNomeCertificado() override;
  std::uint64_t ProcurarJanelaPIN(std::string_view, std::string_view) override;
  void MinimizarJanela(std::uint64_t) override;
  bool PreencherPIN(std::uint64_t, std::string_view) override;
  void AbrirArquivo(std::string_view) override;
  std::string VersaoWindows() override;
};

class TnDesktopServicesFake : public TnDesktopServices {
 public:
  struct Certificado {
    std::string Inscricao, Nome;
  };
  bool CarregarCertificadoPeloSerial(std::string_view serial) override;
  std::string PegarInscricaoFederalCertificado() override { return atual_.Inscricao; }
  std::string PegarNomeCertificado() override { return atual_.Nome; }
  // The dialog appears at the search numbered JanelaPINNaBusca (0: never)
  // and stays open after the PIN when PINRecusado.
  std::uint64_t ProcurarJanelaPIN(std::string_view classe, std::string_view titulo) override;
  void MinimizarJanela(std::uint64_t janela) override { JanelasMinimizadas.push_back(janela); }
  // Records that a PIN was typed, never the PIN itself.
  bool PreencherPIN(std::uint64_t janela, std::string_view pin) override;
  void AbrirArquivo(std::string_view arquivo) override { ArquivosAbertos.emplace_back(arquivo); }
  std::string VersaoWindows() override { return Versao; }

  std::map<std::string, Certificado> Certificados;  // by serial
  std::vector<std::string> SeriaisPedidos, JanelasProcuradas, ArquivosAbertos;
  std::vector<std::uint64_t> JanelasMinimizadas;
  int JanelaPINNaBusca = 1;
  bool PINRecusado = false;
  int PINsPreenchidos = 0;
  // The PIN went to the dialog found (checked, never kept).
  bool PINNaJanelaCerta = true;
  std::string Versao = "10.0";

 private:
  Certificado atual_;
};

// The services the screens use: the one set (a test's fake, a module's own),
// else the unavailable one.
TnDesktopServices& DesktopServicesAtual();
void DefinirDesktopServices(TnDesktopServices* servicos);
// The one set, or nullptr (a module then uses its own).
TnDesktopServices* DesktopServicesDefinido();

}  // namespace pl
