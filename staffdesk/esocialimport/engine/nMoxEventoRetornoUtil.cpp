#include "staffdesk/esocialimport/engine/nMoxEventoRetornoUtil.h"

#include "platform/core/StrUtils.h"

namespace staffdesk {

TnMoxEventoRetornoUtil& TnMoxEventoRetornoUtil::SetXML(const std::string& xml) {
  texto_ = pl::Trim(xml);
  FXML.LoadXML(xml);
  evento_ = xml;
  recibo_.reset();
  const char* raiz = IsEventoRetorno() ? "eSocial.retornoProcessamentoDownload"
                     : IsEventoCompleto() ? "eSocial.retornoEventoCompleto"
                                          : nullptr;
  if (raiz) {
    const std::string base(raiz);
    const pl::TnXMLNode evento = FXML.PegarNode(base + ".evento");
    const pl::TnXMLNode recibo = FXML.PegarNode(base + ".recibo");
    // The event element inside the envelope's event node.
    evento_.clear();
    if (!evento.IsNull())
      for (const pl::TnXMLNode& filho : evento.ChildNodes())
        if (filho.LocalName() == "eSocial") {
          evento_ = filho.Xml();
          break;
        }
    if (!recibo.IsNull()) {
      recibo_ = std::make_unique<pl::TnXMLDocument>();
      recibo_->LoadFromText(recibo.Xml());
    }
  }
  return *this;
}

bool TnMoxEventoRetornoUtil::IsEventoRetorno() const {
  return texto_.find("retornoProcessamentoDownload") != std::string::npos;
}

bool TnMoxEventoRetornoUtil::IsEventoCompleto() const {
  return texto_.find("retornoEventoCompleto") != std::string::npos;
}

std::string TnMoxEventoRetornoUtil::ValorRecibo(const char* elemento) const {
  if (!recibo_) return {};
  const pl::TnXMLNode n = recibo_->SelectSingleNode(std::string("//*[local-name()=\"") + elemento + "\"]");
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

std::unique_ptr<pl::TnXMLDocument> TnMoxEventoRetornoUtil::GetXMLEvento() const {
  auto d = std::make_unique<pl::TnXMLDocument>();
  d->LoadFromText(evento_);
  return d;
}

}  // namespace staffdesk
