#pragma once
// The government's return envelopes around a downloaded event
// ("retornoProcessamentoDownload", "retornoEventoCompleto"): the bare eSocial
// event inside, and the receipt number, processing time and CBO of the
// return. A file without envelope is the event itself.
#include <memory>
#include <string>

#include "platform/core/Variant.h"
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialControleXML.h"

namespace staffdesk {

class TnMoxEventoRetornoUtil {
 public:
  static std::shared_ptr<TnMoxEventoRetornoUtil> New() { return std::make_shared<TnMoxEventoRetornoUtil>(); }
  // Reads the file's text; a document that is not well-formed, or declares a
  // DOCTYPE, raises.
  TnMoxEventoRetornoUtil& SetXML(const std::string& xml);
  bool IsEventoRetorno() const;   // a download envelope (tested first)
  bool IsEventoCompleto() const;  // a complete-event envelope
  // "0" when the file carries no receipt.
  std::string GetNumeroRecibo() const;
  // Empty when the file carries none.
  pl::Variant GetDataHoraProcessamento() const;
  // "" when the file carries none.
  std::string GetCBOCargo() const;
  // The bare event's text: the part of the envelope's event from "<eSocial"
  // to its end, or the whole file without envelope.
  const std::string& GetXMLEventoTexto() const { return evento_; }
  // The bare event as a document.
  std::unique_ptr<pl::TnXMLDocument> GetXMLEvento() const;

 private:
  std::string ValorRecibo(const char* elemento) const;

  std::string texto_;
  std::string evento_;
  std::unique_ptr<pl::TnXMLDocument> recibo_;
  pl::TneSocialXmlRetorno FXML{"ID"};
};

}  // namespace staffdesk
