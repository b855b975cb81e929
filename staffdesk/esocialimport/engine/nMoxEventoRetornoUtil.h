#pragma once
// The government's return envelopes around a downloaded event
// ("retornoProcessamentoDownload", "retornoEventoCompleto"): the bare eSocial
// event inside, and the receipt number, processing time and CBO of the
// return. A file without envelope is the event itself.
#include <memory>
#include <optional>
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
  // The same, `lido` being that very text already parsed (the Bind's
  // document): the DOCTYPE check runs, the parse is not repeated. A null
  // `lido` parses the text.
  TnMoxEventoRetornoUtil& SetXML(const std::string& xml, std::shared_ptr<const pl::TnXMLDocument> lido);
  bool IsEventoRetorno() const { return retorno_; }    // a download envelope (tested first)
  bool IsEventoCompleto() const { return completo_; }  // a complete-event envelope
  // "0" when the file carries no receipt.
  std::string GetNumeroRecibo() const;
  // Empty when the file carries none.
  pl::Variant GetDataHoraProcessamento() const;
  // "" when the file carries none.
  std::string GetCBOCargo() const;
  // The bare event's text: the part of the envelope's event from "<eSocial"
  // to its end, or the whole file without envelope.
  const std::string& GetXMLEventoTexto() const;
  // The bare event as a document.
  std::unique_ptr<pl::TnXMLDocument> GetXMLEvento() const;
  // The same, read-only: without envelope the file's own document, shared
  // rather than copied.
  std::shared_ptr<const pl::TnXMLDocument> GetXMLEventoLido() const;

 private:
  std::string ValorRecibo(const char* elemento) const;

  bool retorno_ = false, completo_ = false;
  std::shared_ptr<const pl::TnXMLDocument> doc_;
  // Inside an envelope: its bare event and receipt elements (nodes of doc_).
  pl::TnXMLNode eventoNo_, recibo_;
  // The bare event's text: the whole file without envelope, else printed
  // from eventoNo_ when first asked for.
  mutable std::optional<std::string> evento_;
};

}  // namespace staffdesk
