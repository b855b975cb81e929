#pragma once
// An embedded web page as the screens drive it: navigate to an address,
// the document-complete and progress events, and the loaded document's
// elements (by tag, name and id) with their attributes, value, ticked state,
// inner text and click. The real browser is bound by the host through
// RegistrarFabricaPaginaWeb; without one CriarPaginaWeb refuses.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class IWebElement {
 public:
  virtual ~IWebElement() = default;
  virtual std::string TagName() const = 0;
  virtual std::string Id() const = 0;
  virtual std::string Name() const = 0;
  // "" when the element has no such attribute.
  virtual std::string GetAttribute(std::string_view nome) const = 0;
  virtual void SetAttribute(std::string_view nome, std::string_view valor) = 0;
  virtual std::string Value() const = 0;
  virtual void SetValue(std::string_view valor) = 0;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool marcado) = 0;
  virtual std::string InnerText() const = 0;
  virtual std::string InnerHtml() const = 0;
  virtual void Click() = 0;
  // Fires one of the element's events ("onchange", "onkeyup", "onblur").
  virtual void DispararEvento(std::string_view evento) = 0;
  // nullptr for the document's root.
  virtual IWebElement* Parent() const = 0;
};

class IWebDocument {
 public:
  virtual ~IWebDocument() = default;
  virtual std::string Title() const = 0;
  virtual IWebElement* Body() = 0;
  // Tag names compare without case.
  virtual std::vector<IWebElement*> ElementsByTagName(std::string_view tag) = 0;
  virtual std::vector<IWebElement*> ElementsByName(std::string_view nome) = 0;
  // nullptr when no element has the id.
  virtual IWebElement* ElementById(std::string_view id) = 0;
  // The elements whose class attribute holds the class (compared without case).
  virtual std::vector<IWebElement*> ElementsByClassName(std::string_view classe) = 0;
};

class IWebPage {
 public:
  virtual ~IWebPage() = default;
  // Script errors of the page are not shown.
  virtual void SetSilent(bool silencioso) = 0;
  virtual void Navigate(std::string_view endereco) = 0;
  // The address of the loaded document.
  virtual std::string Url() const = 0;
  // Runs a script of the page's own ("javascript:avancar();") in its window.
  virtual void ExecutarScript(std::string_view script) = 0;
  // Saves the resource at the address as `pasta`/`nome` with the page's
  // cookies (the logged-in site serves it); false when nothing was saved.
  virtual bool BaixarArquivo(std::string_view endereco, std::string_view nome, std::string_view pasta) = 0;
  // The loaded document; nullptr before the first one completes.
  virtual IWebDocument* Document() = 0;
  // Lets the page's pending events run (no waiting beyond that).
  virtual void ProcessarMensagens() = 0;

  // A document finished loading (the page itself or a frame of it).
  std::function<void(IWebPage&)> OnDocumentComplete;
  // A navigation failed with the HTTP status (404...).
  std::function<void(IWebPage&, int status)> OnErroNavegacao;
  // The page started a file download of its own (the address of the file).
  std::function<void(IWebPage&, const std::string& endereco)> OnAntesBaixarArquivo;
  // Download progress; 0 of 0 when loading has ended.
  std::function<void(IWebPage&, long progresso, long maximo)> OnProgressChange;
};

using TnFabricaPaginaWeb = std::function<std::unique_ptr<IWebPage>()>;

// The host's (or a test's) browser; an empty function removes it.
void RegistrarFabricaPaginaWeb(TnFabricaPaginaWeb fabrica);
// A new page of the registered browser; refuses when none is registered.
std::unique_ptr<IWebPage> CriarPaginaWeb();

}  // namespace pl
