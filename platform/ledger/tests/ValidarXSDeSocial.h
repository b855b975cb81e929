#pragma once
// Validation of an eSocial event against the official schema of its layout
// (libxml2). The stored events are unsigned: a signature placeholder goes in
// before the end of the document, as the schemas require one.
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace pl::teste {

// The folder of the official schemas ("" when not found): FOLHA_XSD_ESOCIAL,
// else the copy kept in the repository.
inline std::string PastaXSDeSocial() {
  if (const char* e = std::getenv("FOLHA_XSD_ESOCIAL"); e != nullptr && *e) return e;
  for (const char* p : {FOLHA_FONTES "/reference/esocial-xsd"})
    if (std::filesystem::exists(std::string(p) + "/v_S_01_03_00")) return p;
  return {};
}

namespace detalhe {
inline void ColetarErro(void* ctx, const char* fmt, ...) {
  char b[1024];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(b, sizeof b, fmt, ap);
  va_end(ap);
  static_cast<std::string*>(ctx)->append(b);
}
}  // namespace detalhe

// Validates `xml` against `<pasta>/<versao>/<elemento>.xsd` ("v_S_01_03_00",
// "evtRemun"); returns the errors ("" when valid).
inline std::string ValidarXMLeSocial(std::string xml, const std::string& versao, const std::string& elemento) {
  // Parsed schemas, kept for the program's life and freed at its end.
  struct TCache {
    std::map<std::string, xmlSchemaPtr> esquemas;
    ~TCache() {
      for (auto& [nome, e] : esquemas)
        if (e != nullptr) xmlSchemaFree(e);
    }
  };
  static std::mutex m;
  static TCache dados;
  auto& cache = dados.esquemas;
  std::lock_guard<std::mutex> g(m);
  const std::string pasta = PastaXSDeSocial();
  if (pasta.empty()) return "esquemas do eSocial não encontrados";
  const std::string arquivo = pasta + "/" + versao + "/" + elemento + ".xsd";
  xmlSchemaPtr& schema = cache[arquivo];
  std::string erros;
  if (schema == nullptr) {
    xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(arquivo.c_str());
    schema = xmlSchemaParse(p);
    xmlSchemaFreeParserCtxt(p);
    if (schema == nullptr) return "esquema inválido: " + arquivo;
  }
  const std::string fim = "</eSocial>";
  const auto pos = xml.rfind(fim);
  if (pos == std::string::npos) return "documento sem </eSocial>";
  xml.insert(pos,
             "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
             "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
             "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><Reference URI=\"\"><DigestMethod "
             "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AA==</DigestValue></Reference>"
             "</SignedInfo><SignatureValue>AA==</SignatureValue></Signature>");
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "evento.xml", "UTF-8", XML_PARSE_NONET);
  if (doc == nullptr) return "XML mal formado";
  xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(schema);
  xmlSchemaSetValidErrors(v, detalhe::ColetarErro, detalhe::ColetarErro, &erros);
  const int r = xmlSchemaValidateDoc(v, doc);
  xmlSchemaFreeValidCtxt(v);
  xmlFreeDoc(doc);
  if (r != 0 && erros.empty()) erros = "inválido (" + std::to_string(r) + ")";
  return erros;
}

}  // namespace pl::teste
