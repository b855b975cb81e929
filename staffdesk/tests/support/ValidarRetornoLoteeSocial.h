#pragma once
// Validation of a returned batch of eSocial events against the official
// schemas: the batch against the lot return schema, and each embedded
// document (the event's return and its totals) against its own schema,
// with a signature placeholder where the event schemas require one.
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <string>

#include "platform/files/XmlDocument.h"

namespace teste_retorno_esocial {

inline void ColetarErroXSD(void* ctx, const char* fmt, ...) {
  char b[1024];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(b, sizeof b, fmt, ap);
  va_end(ap);
  static_cast<std::string*>(ctx)->append(b);
}

// Errors of `xml` against the schema file ("" when valid).
inline std::string ValidarContraXSD(const std::string& xml, const std::string& xsd) {
  // Parsed schemas, kept for the program's life and freed at its end.
  struct TCache {
    std::map<std::string, xmlSchemaPtr> esquemas;
    ~TCache() {
      for (auto& [nome, e] : esquemas)
        if (e != nullptr) xmlSchemaFree(e);
    }
  };
  static TCache cache;
  xmlSchemaPtr& schema = cache.esquemas[xsd];
  if (schema == nullptr) {
    xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(xsd.c_str());
    schema = xmlSchemaParse(p);
    xmlSchemaFreeParserCtxt(p);
    if (schema == nullptr) return "esquema inválido: " + xsd;
  }
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "retorno.xml", "UTF-8", XML_PARSE_NONET);
  if (doc == nullptr) return "XML mal formado";
  std::string erros;
  xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(schema);
  xmlSchemaSetValidErrors(v, ColetarErroXSD, ColetarErroXSD, &erros);
  const int r = xmlSchemaValidateDoc(v, doc);
  xmlSchemaFreeValidCtxt(v);
  xmlFreeDoc(doc);
  if (r != 0 && erros.empty()) erros = "inválido";
  return erros;
}

inline std::string ComAssinatura(std::string xml) {
  const auto pos = xml.rfind("</");
  xml.insert(pos,
             "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
             "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
             "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><Reference URI=\"\"><DigestMethod "
             "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AA==</DigestValue></Reference>"
             "</SignedInfo><SignatureValue>AA==</SignatureValue></Signature>");
  return xml;
}

// Every error of the batch and of its embedded documents ("" when valid).
inline std::string ValidarRetornoLote(const std::string& xml) {
  const std::string pasta = std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/";
  std::string erros = ValidarContraXSD(xml, pasta + "comunicacao/RetornoProcessamentoLote-v1_3_0.xsd");
  pl::TnXMLDocument doc;
  doc.LoadFromText(xml);
  for (const pl::TnXMLNode& ev : doc.Node("eSocial/retornoProcessamentoLoteEventos/retornoEventos").ChildNodes("evento")) {
    for (const pl::TnXMLNode& d : ev.ChildNode("retornoEvento").ChildNodes())
      erros += ValidarContraXSD(ComAssinatura(d.Xml()), pasta + "comunicacao/RetornoEvento-v1_2_1.xsd");
    for (const pl::TnXMLNode& tot : ev.ChildNodes("tot")) {
      const std::string tipo = tot.Attribute("tipo");
      const std::string xsd = tipo == "S5001"   ? "evtBasesTrab"
                              : tipo == "S5011" ? "evtCS"
                              : tipo == "S5012" ? "evtIrrf"
                              : tipo == "S5003" ? "evtBasesFGTS"
                              : tipo == "S5002" ? "evtIrrfBenef"
                              : tipo == "S5013" ? "evtFGTS"
                                                : "";
      if (xsd.empty()) {
        erros += "total sem esquema conhecido: " + tipo;
        continue;
      }
      for (const pl::TnXMLNode& d : tot.ChildNodes())
        erros += ValidarContraXSD(ComAssinatura(d.Xml()), pasta + "v_S_01_03_00/" + xsd + ".xsd");
    }
  }
  return erros;
}

}  // namespace teste_retorno_esocial
