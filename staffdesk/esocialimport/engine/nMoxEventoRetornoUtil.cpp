/*
 * Separates a downloaded event from the return envelope around it and reads the receipt data that
 * stands beside it. SetXML decides which envelope the text has, parses it or takes the document
 * already parsed, and keeps nodes of that document for the getters, so it must run before them.
 * Without an envelope the whole file is the event and there is no receipt to read.
 */
#include "staffdesk/esocialimport/engine/nMoxEventoRetornoUtil.h"

#include <utility>

#include "platform/core/StrUtils.h"

namespace staffdesk {

TnMoxEventoRetornoUtil& TnMoxEventoRetornoUtil::SetXML(const std::string& xml) { return SetXML(xml, nullptr); }

TnMoxEventoRetornoUtil& TnMoxEventoRetornoUtil::SetXML(const std::string& xml,
                                                       std::shared_ptr<const pl::TnXMLDocument> lido) {
  // The words are looked for in the text itself: they hold no blank, so the
  // text's outer blanks change nothing.
  retorno_ = xml.find("retornoProcessamentoDownload") != std::string::npos;
  completo_ = xml.find("retornoEventoCompleto") != std::string::npos;
  pl::RecusarDoctypeXML(xml);
  if (!lido) {
    auto d = std::make_shared<pl::TnXMLDocument>();
    d->LoadFromText(xml);
    lido = std::move(d);
  }
  doc_ = std::move(lido);
  // The object can be given another file, and nodes and text kept from the earlier one would
  // answer for the wrong event.
  eventoNo_ = recibo_ = pl::TnXMLNode();
  evento_.reset();
  // A text that holds both words is read as a download envelope.
  const char* raiz = retorno_ ? "eSocial/retornoProcessamentoDownload"
                     : completo_ ? "eSocial/retornoEventoCompleto"
                                 : nullptr;
  if (raiz) {
    const pl::TnXMLNode envelope = doc_->Node(raiz);
    const pl::TnXMLNode evento = envelope.ChildNode("evento");
    recibo_ = envelope.ChildNode("recibo");
    // The event element inside the envelope's event node.
    if (!evento.IsNull())
      for (const pl::TnXMLNode& filho : evento.ChildNodes())
        if (filho.LocalName() == "eSocial") {
          eventoNo_ = filho;
          break;
        }
    // An envelope without event gets an empty text, so the getters have no null node to print.
    if (eventoNo_.IsNull()) evento_.emplace();
  } else {
    evento_ = xml;
  }
  return *this;
}

std::string TnMoxEventoRetornoUtil::ValorRecibo(const char* elemento) const {
  const pl::TnXMLNode n = recibo_.FindElement(elemento);
  return n.IsNull() ? std::string() : n.Text();
}

std::string TnMoxEventoRetornoUtil::GetNumeroRecibo() const {
  const std::string r = pl::Trim(ValorRecibo("nrRecibo"));
  return r.empty() ? "0" : r;
}

pl::Variant TnMoxEventoRetornoUtil::GetDataHoraProcessamento() const {
  return pl::GetDateTimeFromXML(pl::Variant(pl::Trim(ValorRecibo("dhProcessamento"))));
}

std::string TnMoxEventoRetornoUtil::GetCBOCargo() const { return pl::Trim(ValorRecibo("codCBO")); }

const std::string& TnMoxEventoRetornoUtil::GetXMLEventoTexto() const {
  // The element is printed once and kept; SetXML drops the text with the document it came from.
  if (!evento_) evento_ = eventoNo_.Xml();
  return *evento_;
}

std::unique_ptr<pl::TnXMLDocument> TnMoxEventoRetornoUtil::GetXMLEvento() const {
  auto d = std::make_unique<pl::TnXMLDocument>();
  if (!eventoNo_.IsNull())
    d->LoadFromNode(eventoNo_);  // the tree a print and parse of the element gives
  else if (doc_ && !retorno_ && !completo_)
    d->LoadFromNode(doc_->DocumentElement());  // the file is the event
  else
    d->LoadFromText(GetXMLEventoTexto());  // an envelope without event: the parse's own error
  return d;
}

std::shared_ptr<const pl::TnXMLDocument> TnMoxEventoRetornoUtil::GetXMLEventoLido() const {
  // An event taken out of an envelope is a new document at each call.
  if (eventoNo_.IsNull() && doc_ && !retorno_ && !completo_) return doc_;
  return GetXMLEvento();
}

}  // namespace staffdesk
