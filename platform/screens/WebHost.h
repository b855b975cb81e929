#pragma once
// The embedded web browser as the screens see it: open an address, run a
// script in the loaded page, and the page's events (page loaded with its
// address, the "|"-separated messages its scripts send to Notificar).
// The desktop's browser engine is not on this machine: TnWebHostIndisponivel
// raises "recurso indisponível"; the tests drive the screens through
// TnWebHostFake, which records what was asked and replays page events.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class TnWebHost {
 public:
  virtual ~TnWebHost() = default;
  virtual void AbrirBowser(std::string_view endereco, bool aguardar) = 0;
  virtual void ExecutarJS(std::string_view script, bool aguardar) = 0;

  // Set by the screen that hosts the browser.
  std::function<void(const std::string& endereco)> AoCarregarPagina;
  std::function<void(const std::vector<std::string>& textos)> AoNotificar;

  // Splits a page message on "|" (an empty last field is kept out).
  static std::vector<std::string> SepararMensagem(std::string_view mensagem);
};

// Substituto: the desktop suite's embedded browser; nothing here renders pages.
class TnWebHostIndisponivel : public TnWebHost {
 public:
  void AbrirBowser(std::string_view endereco, bool aguardar) override;
  void ExecutarJS(std::string_view script, bool aguardar) override;
};

// Records the addresses and scripts asked for and lets a test play page
// events as the browser would deliver them.
class TnWebHostFake : public TnWebHost {
 public:
  void AbrirBowser(std::string_view endereco, bool) override { Enderecos.emplace_back(endereco); }
  void ExecutarJS(std::string_view script, bool) override { Scripts.emplace_back(script); }
  void CarregarPagina(const std::string& endereco) {
    if (AoCarregarPagina) AoCarregarPagina(endereco);
  }
  void Notificar(std::string_view mensagem) {
    if (AoNotificar) AoNotificar(SepararMensagem(mensagem));
  }
  std::vector<std::string> Enderecos, Scripts;
};

}  // namespace pl
