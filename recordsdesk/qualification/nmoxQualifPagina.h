#pragma once
// What the qualification needs of a browser showing the government's
// cadastral-qualification page: navigate, find inputs by id or name, click,
// type, read the error text and the CAPTCHA image, and hand the document to
// the result converter. A real driver reaches the page only with the
// platform's TLS defaults (TLS 1.2 or later, certificates and host names
// verified) and changes no setting of the machine or the user.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/files/HtmlTabelas.h"

namespace qualif {

enum class TnResultadoNavegacao { Completo, Erro404, SemConexao };

class ITnPaginaQualificacao {
 public:
  virtual ~ITnPaginaQualificacao() = default;
  virtual void LimparCookies() = 0;
  // Loads the address and waits until the document is complete.
  virtual TnResultadoNavegacao Navegar(const std::string& endereco) = 0;
  // True when an input element with that id exists.
  virtual bool ExisteInput(const std::string& id) const = 0;
  // Clicks every input with that id and waits for the page; false when none.
  virtual bool Clicar(const std::string& id) = 0;
  // Sets the value of every input whose name attribute is `nome`; false when none.
  virtual bool Preencher(const std::string& nome, const std::string& valor) = 0;
  // Fires an event ("onblur") on the element with that id.
  virtual void DispararEvento(const std::string& id, const std::string& evento) = 0;
  // Inner text of the last element whose class is `classe` (case ignored); "" when none.
  virtual std::string TextoClasse(const std::string& classe) const = 0;
  // The image of the img element "captcha_challenge" (id case ignored), or nothing.
  virtual std::optional<std::string> ImagemCaptcha() = 0;
  virtual void ExecutarScript(const std::string& script, const std::string& linguagem) = 0;
  // The current document, for the result converter.
  virtual const pl::IDocumentoHtml& Documento() const = 0;
};

using TnFabricaPaginaQualificacao = std::function<std::unique_ptr<ITnPaginaQualificacao>()>;

// The browser the qualification opens; none is set by default.
void SetFabricaPaginaQualificacao(TnFabricaPaginaQualificacao fabrica);
// A new driver; raises "TfrmeSocialQualifOnline.Navegador: não disponível
// ainda" while no browser is available on this system.
std::unique_ptr<ITnPaginaQualificacao> CriarPaginaQualificacao();

// The page's address: the host of the setting "HostQualificacaoCadastral"
// (https only) and the fixed path "/Esocial/pages/index.xhtml".
std::string EnderecoPaginaQualificacao();

}  // namespace qualif
