#pragma once
// The embedded web browser as the screens see it: open an address, run a
// script in the loaded page, read, fill and click the page's elements by id,
// name or class, and the page's events (page loaded with its address, the
// "|"-separated messages its scripts send to Notificar, a file downloaded).
// The desktop's browser engine is not on this machine: TnWebHostIndisponivel
// raises "recurso indisponível"; the tests drive the screens through
// TnWebHostFake, which records what was asked and replays page events.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// How an element of the page is found.
enum class TnBuscaElemento { Id, Nome, Classe };

class TnWebHost {
 public:
  virtual ~TnWebHost() = default;
  virtual void AbrirBowser(std::string_view endereco, bool aguardar) = 0;
  virtual void ExecutarJS(std::string_view script, bool aguardar) = 0;
  // The certificate the browser presents to the sites (its subject name).
  virtual void SetCertificado(std::string_view certificado) = 0;

  // Elements of the loaded page (the first one found); "" when there is none.
  virtual std::string PegarValor(TnBuscaElemento busca, std::string_view chave) = 0;
  virtual void DefinirValor(TnBuscaElemento busca, std::string_view chave, std::string_view valor) = 0;
  virtual void Clicar(TnBuscaElemento busca, std::string_view chave) = 0;

  // Shows the browser until Fechar: the page events are delivered meanwhile.
  virtual void Exibir() = 0;
  virtual void Fechar() = 0;

  // Set by the screen that hosts the browser.
  std::function<void(const std::string& endereco)> AoCarregarPagina;
  std::function<void(const std::vector<std::string>& textos)> AoNotificar;
  // A file the page downloaded, with its full name.
  std::function<void(const std::string& arquivo)> AoBaixarArquivo;

  // Splits a page message on "|" (an empty last field is kept out).
  static std::vector<std::string> SepararMensagem(std::string_view mensagem);
};

// Substituto: the desktop suite's embedded browser — nothing here renders pages.
class TnWebHostIndisponivel : public TnWebHost {
 public:
  void AbrirBowser(std::string_view endereco, bool aguardar) override;
  void ExecutarJS(std::string_view script, bool aguardar) override;
  void SetCertificado(std::string_view) override {}
  std::string PegarValor(TnBuscaElemento, std::string_view) override;
  void DefinirValor(TnBuscaElemento, std::string_view, std::string_view) override;
  void Clicar(TnBuscaElemento, std::string_view) override;
  void Exibir() override;
  void Fechar() override {}
};

// Records the addresses, scripts, values and clicks asked for and lets a
// test play page events as the browser would deliver them: at once
// (CarregarPagina, Notificar) or queued and delivered by Exibir, as the
// browser's message loop does. A test's responders (AoAbrir, AoExecutar,
// AoClicar) may queue the events a page would answer with.
class TnWebHostFake : public TnWebHost {
 public:
  void AbrirBowser(std::string_view endereco, bool) override;
  void ExecutarJS(std::string_view script, bool) override;
  void SetCertificado(std::string_view certificado) override { Certificado = certificado; }
  std::string PegarValor(TnBuscaElemento busca, std::string_view chave) override;
  void DefinirValor(TnBuscaElemento busca, std::string_view chave, std::string_view valor) override;
  void Clicar(TnBuscaElemento busca, std::string_view chave) override;
  // Delivers the queued events until the queue is empty or Fechar is called.
  void Exibir() override;
  void Fechar() override { Fechado = true; }

  void CarregarPagina(const std::string& endereco) {
    if (AoCarregarPagina) AoCarregarPagina(endereco);
  }
  void Notificar(std::string_view mensagem) {
    if (AoNotificar) AoNotificar(SepararMensagem(mensagem));
  }
  void BaixarArquivo(const std::string& arquivo) {
    if (AoBaixarArquivo) AoBaixarArquivo(arquivo);
  }
  void EnfileirarPagina(std::string endereco) { fila_.push_back({true, std::move(endereco)}); }
  void EnfileirarMensagem(std::string mensagem) { fila_.push_back({false, std::move(mensagem)}); }
  std::size_t Pendentes() const { return fila_.size(); }

  // "id:x", "name:x" or "class:x".
  static std::string Chave(TnBuscaElemento busca, std::string_view chave);

  std::function<void(TnWebHostFake&, const std::string& endereco)> AoAbrir;
  std::function<void(TnWebHostFake&, const std::string& script)> AoExecutar;
  std::function<void(TnWebHostFake&, const std::string& chave)> AoClicar;
  // A failure of a page event delivered by Exibir (the browser reports it
  // and goes on).
  std::vector<std::string> ErrosEventos;

  std::vector<std::string> Enderecos, Scripts, Cliques;
  std::map<std::string, std::string> Valores;
  std::string Certificado;
  bool Fechado = false;
  int Exibicoes = 0;

 private:
  struct Evento {
    bool pagina;
    std::string texto;
  };
  std::deque<Evento> fila_;
};

// The browser the screens use: the one set (a test's fake), else the
// unavailable one.
TnWebHost& WebHostAtual();
void DefinirWebHost(TnWebHost* host);

}  // namespace pl
