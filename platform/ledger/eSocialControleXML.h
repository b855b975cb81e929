#pragma once
// Checks on eSocial event XMLs read by the import: the structure of an event
// against the official schema of its layout, and the reading of a return
// envelope by path.
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialEnums.h"

namespace pl {

// The folder of the official eSocial schemas: the setting "PastaXSDeSocial",
// else the environment variable FOLHA_XSD_ESOCIAL; "" when neither is set.
std::string PastaEsquemasXSDeSocial();

class TnControleXMLeSocial {
 public:
  explicit TnControleXMLeSocial(TneSocialVersaoLeiaute leiaute) : leiaute_(leiaute) {}
  void SetXML(std::string xml) { xml_ = std::move(xml); }
  // The schema errors of the event ("" when valid), the signature element
  // accepted as missing. Raises when the XML is not well-formed or declares
  // a DOCTYPE, when it is not an eSocial event, and when the layout has no
  // schema here (the 2.x layouts) or the schemas are not found.
  std::string ValidarEstruturaXML() const;

 private:
  TneSocialVersaoLeiaute leiaute_;
  std::string xml_;
};

// A return or download envelope read by dotted path.
class TneSocialXmlRetorno {
 public:
  explicit TneSocialXmlRetorno(std::string atributoId = "ID") : atributoId_(std::move(atributoId)) {}
  // Raises with the line of the fault for a document that is not well-formed
  // and refuses one that declares a DOCTYPE.
  void LoadXML(std::string_view xml);
  // The element at the path of names separated by "." ("eSocial.
  // retornoProcessamentoDownload.evento"), names matched without their
  // prefix; null when absent.
  TnXMLNode PegarNode(std::string_view caminho) const;
  const std::string& AtributoId() const { return atributoId_; }

 private:
  std::string atributoId_;
  std::unique_ptr<TnXMLDocument> doc_;
};

// Raises "XML inválido: o documento declara um DOCTYPE" for a text whose
// prolog declares a document type (entities are never expanded).
void RecusarDoctypeXML(std::string_view xml);

}  // namespace pl
