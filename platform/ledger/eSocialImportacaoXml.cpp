/*
 * Checks eSocial XML against schemas on disk, strips signatures from it, loads return documents,
 * and supplies the lookups and code conversions an import uses. Structural validation and
 * signature removal share one path: LerDocumento parses the text into a DocPtr, EhAssinatura finds
 * the signatures, and the tree is freed on leaving scope. Return documents go through
 * TnXMLDocument instead, after a scan of their prolog. The parsed schemas are the state kept
 * between validations, behind a mutex. An unknown code raises in some converters and gives a
 * neutral value (0, -1 or empty text) in others, so callers must know which kind they call.
 */
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialControleXML.h"
#include "platform/ledger/eSocialUtil.h"

namespace pl {

namespace {

const char* const kNsAssinatura = "http://www.w3.org/2000/09/xmldsig#";

// Lets DocPtr free the tree on every exit, including the exceptions thrown once parsing has
// succeeded.
struct LiberarDoc {
  void operator()(xmlDoc* d) const noexcept { xmlFreeDoc(d); }
};
using DocPtr = std::unique_ptr<xmlDoc, LiberarDoc>;

// Callback for libxml2's schema messages: ctx is the std::string given to xmlSchemaSetValidErrors,
// and messages accumulate there. One longer than 1023 characters is cut by vsnprintf.
void Coletar(void* ctx, const char* fmt, ...) {
  char b[1024];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(b, sizeof b, fmt, ap);
  va_end(ap);
  static_cast<std::string*>(ctx)->append(b);
}

// Parses without network, DTD loading or entity expansion; a DOCTYPE is
// refused.
DocPtr LerDocumento(std::string_view xml) {
  std::string erro;
  xmlParserCtxtPtr ctx = xmlNewParserCtxt();
  if (!ctx) throw Exception("Sem memória para ler o XML.");
  xmlDoc* d = xmlCtxtReadMemory(ctx, xml.data(), static_cast<int>(xml.size()), "evento.xml", "UTF-8",
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  // The error belongs to the parser context, so its text is copied out before the context is
  // freed. The document is not owned by the context and outlives it.
  if (!d) {
    if (const xmlError* e = xmlCtxtGetLastError(ctx); e && e->message)
      erro = Trim(e->message) + " (linha " + std::to_string(e->line) + ")";
  }
  xmlFreeParserCtxt(ctx);
  if (!d) throw Exception("XML inválido: " + (erro.empty() ? std::string("documento mal formado") : erro));
  DocPtr doc(d);
  if (doc->intSubset || doc->extSubset) throw Exception("XML inválido: o documento declara um DOCTYPE");
  return doc;
}

// Serialises the tree as UTF-8. libxml2 allocates the buffer, so it is copied to a string and
// released with xmlFree.
std::string Gravar(xmlDoc* d) {
  xmlChar* buf = nullptr;
  int n = 0;
  xmlDocDumpMemoryEnc(d, &buf, &n, "UTF-8");
  std::string r(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
  xmlFree(buf);
  return r;
}

// Matches on namespace and local name, so the prefix doesn't matter: both Signature and
// ds:Signature qualify when bound to the XML signature namespace, and a Signature element of
// another namespace does not.
bool EhAssinatura(const xmlNode* n) {
  return n->type == XML_ELEMENT_NODE && n->ns && n->ns->href &&
         xmlStrEqual(n->ns->href, reinterpret_cast<const xmlChar*>(kNsAssinatura)) &&
         xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>("Signature"));
}

// Removes signatures at any depth below n. The node n itself is not tested, so a caller must check
// the root separately.
void RemoverAssinaturas(xmlNode* n) {
  for (xmlNode* c = n->children; c;) {
    // Taken before the node may be freed, since c->next could not be read afterwards.
    xmlNode* prox = c->next;
    if (EhAssinatura(c)) {
      xmlUnlinkNode(c);
      xmlFreeNode(c);
    } else if (c->type == XML_ELEMENT_NODE) {
      RemoverAssinaturas(c);
    }
    c = prox;
  }
}

bool TemAssinatura(const xmlNode* n) {
  for (const xmlNode* c = n->children; c; c = c->next)
    if (EhAssinatura(c) || (c->type == XML_ELEMENT_NODE && TemAssinatura(c))) return true;
  return false;
}

// Schema folder of a layout version; 7 and 8 share one. Empty text means there is no folder for
// the version, which ValidarEstruturaXML turns into an exception.
std::string PastaDoLeiaute(TneSocialVersaoLeiaute v) {
  switch (static_cast<int>(v)) {
    case 7:
    case 8: return "v_S_01_00_00";
    case 9: return "v_S_01_01_00";
    case 11: return "v_S_01_02_00";
    case 12: return "v_S_01_03_00";
    default: return {};
  }
}

}  // namespace

// Skips comments and processing instructions and decides at the first other '<'. In "<?xml
// ...?><!-- a --><eSocial>" it passes the first two and returns at eSocial. Text without any
// element returns quietly, leaving the complaint to the parser.
void RecusarDoctypeXML(std::string_view xml) {
  // Only the prolog may hold a document type: before the first element.
  std::size_t i = 0;
  while (true) {
    i = xml.find('<', i);
    if (i == std::string_view::npos) return;
    if (xml.substr(i, 4) == "<!--") {
      i = xml.find("-->", i);
      if (i == std::string_view::npos) return;
      continue;
    }
    if (xml.substr(i, 2) == "<?") {
      ++i;
      continue;
    }
    if (xml.substr(i, 9) == "<!DOCTYPE" || xml.substr(i, 8) == "<!ENTITY")
      throw Exception("XML inválido: o documento declara um DOCTYPE");
    return;
  }
}

// The configured folder wins; the environment variable is read only when the setting is empty. The
// result is empty when neither is given.
std::string PastaEsquemasXSDeSocial() {
  std::string p = nConfig().GetString("PastaXSDeSocial");
  if (p.empty())
    if (const char* e = std::getenv("FOLHA_XSD_ESOCIAL"); e && *e) p = e;
  return p;
}

// Returns empty text when the structure is valid and the schema messages when it is not. It raises
// when the check cannot be made: unreadable XML, no event under the root, a layout without a
// folder, or a schema missing or unparsable.
std::string TnControleXMLeSocial::ValidarEstruturaXML() const {
  DocPtr doc = LerDocumento(xml_);
  xmlNode* raiz = xmlDocGetRootElement(doc.get());
  xmlNode* evento = nullptr;
  if (raiz && xmlStrEqual(raiz->name, reinterpret_cast<const xmlChar*>("eSocial")))
    for (xmlNode* c = raiz->children; c && !evento; c = c->next)
      if (c->type == XML_ELEMENT_NODE && !EhAssinatura(c)) evento = c;
  if (!evento) throw Exception("O XML não é um evento do eSocial.");
  const std::string versao = PastaDoLeiaute(leiaute_);
  if (versao.empty())
    throw Exception("Não há esquema do eSocial para validar a estrutura do leiaute " +
                    TneSocialVersaoLeiauteEnum::GetName(leiaute_, 1) + ".");
  const std::string pasta = PastaEsquemasXSDeSocial();
  // The event's element name picks the schema: layout 12 with evtRemun gives
  // <pasta>/v_S_01_03_00/evtRemun.xsd.
  const std::string arquivo =
      pasta + "/" + versao + "/" + reinterpret_cast<const char*>(evento->name) + ".xsd";
  if (pasta.empty() || !std::filesystem::exists(arquivo))
    throw Exception("O esquema do eSocial " + arquivo + " não foi encontrado.");

  // Parsed schemas are kept for the process's life and freed at its end.
  struct TEsquemas {
    std::map<std::string, xmlSchemaPtr> mapa;
    ~TEsquemas() {
      for (auto& [arquivo, e] : mapa)
        if (e) xmlSchemaFree(e);
    }
  };
  static std::mutex m;
  static TEsquemas cache;
  auto& esquemas = cache.mapa;
  // Held to the end of the method, so validations run one at a time, and two threads cannot parse
  // the same schema twice.
  std::lock_guard<std::mutex> g(m);
  // A new key starts as null. If parsing fails the null stays, so the next call tries the file
  // again, and the destructor has to skip null entries.
  xmlSchemaPtr& schema = esquemas[arquivo];
  if (!schema) {
    xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(arquivo.c_str());
    schema = xmlSchemaParse(p);
    xmlSchemaFreeParserCtxt(p);
    if (!schema) throw Exception("O esquema do eSocial " + arquivo + " é inválido.");
  }
  // An unsigned event is checked with a placeholder signature, as the
  // schemas require one.
  if (!TemAssinatura(raiz)) {
    static const char kAssinatura[] =
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
        "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><Reference URI=\"\"><DigestMethod "
        "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AA==</DigestValue></Reference>"
        "</SignedInfo><SignatureValue>AA==</SignatureValue></Signature>";
    DocPtr ass(xmlReadMemory(kAssinatura, sizeof kAssinatura - 1, "assinatura.xml", "UTF-8", XML_PARSE_NONET));
    // The signature is copied into the event's document because ass frees its own tree at the end
    // of this block. Only the parsed copy changes; xml_ stays unsigned.
    if (ass) xmlAddChild(raiz, xmlDocCopyNode(xmlDocGetRootElement(ass.get()), doc.get(), 1));
  }
  std::string erros;
  xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(schema);
  xmlSchemaSetValidErrors(v, Coletar, Coletar, &erros);
  const int r = xmlSchemaValidateDoc(v, doc.get());
  xmlSchemaFreeValidCtxt(v);
  // A nonzero result may come without a message, as on an internal error; the code is then
  // reported, so that empty text keeps meaning valid.
  if (r != 0 && erros.empty()) erros = "estrutura inválida (" + std::to_string(r) + ")";
  return r == 0 ? std::string() : Trim(erros);
}

// The new document replaces doc_ only after loading, so an exception leaves the earlier one in
// place.
void TneSocialXmlRetorno::LoadXML(std::string_view xml) {
  RecusarDoctypeXML(xml);
  auto d = std::make_unique<TnXMLDocument>();
  d->LoadFromText(xml);
  doc_ = std::move(d);
}

// Before any successful LoadXML this gives an empty node.
TnXMLNode TneSocialXmlRetorno::PegarNode(std::string_view caminho) const {
  if (!doc_) return {};
  return doc_->Node(caminho);
}

// --- TneSocialUtil: the import's helpers ----------------------------------------------

TDateTime TneSocialUtil::PegarProximaDataInicialEnvio(int, TDateTime dataHora, std::string_view) { return dataHora; }

// The result is serialised again from the tree, so its bytes may differ from the input even when
// there was no signature to remove.
std::string TneSocialUtil::GetXMLSemTagAssinatura(std::string_view xml) {
  DocPtr doc = LerDocumento(xml);
  if (xmlNode* raiz = xmlDocGetRootElement(doc.get())) {
    if (EhAssinatura(raiz)) throw Exception("XML inválido: o documento é só uma assinatura");
    RemoverAssinaturas(raiz);
  }
  return Gravar(doc.get());
}

// Null equals nothing, not even another null. Two numbers compare by value, so "007" matches "7";
// otherwise the texts are compared without regard to case, accents or outer spaces.
bool TneSocialUtil::CompararCamposRelacAutomatico(const TnClientDataSet& a, std::string_view campoA,
                                                  const TnClientDataSet& b, std::string_view campoB) {
  const TField* fa = a.FieldByName(campoA);
  const TField* fb = b.FieldByName(campoB);
  if (fa->IsNull() || fb->IsNull()) return false;
  const std::string ta = UpperCase(LimparAcentuacao(Trim(fa->AsString())));
  const std::string tb = UpperCase(LimparAcentuacao(Trim(fb->AsString())));
  // NaN as the default tells text that is not a number from a genuine zero.
  const double nan = std::nan("");
  const double na = StrToFloatDef(ta, nan), nb = StrToFloatDef(tb, nan);
  if (!std::isnan(na) && !std::isnan(nb)) return std::fabs(na - nb) < 1e-9;
  return ta == tb;
}

int TneSocialUtil::GetEscalaImportacaoeSocial() {
  const int escala = nConfig().GetInteger("EscalaImportacaoeSocial");
  if (escala <= 0) throw Exception("A escala das admissões importadas do eSocial não foi configurada (EscalaImportacaoeSocial).");
  return escala;
}

// One more than the highest code in either table: 41 in FUNCCONTRATO and 57 in FUNCCONTRATOPRE
// give 58. Nothing is reserved, so two calls without an insert between them return the same code.
int TneSocialUtil::PegarProximoCodigoFuncContr(int empresa) {
  auto ds = ExecutarSQL(
      "SELECT MAX(C) AS ULTIMO FROM (SELECT MAX(CODIGOFUNCCONTR) AS C FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E "
      "UNION ALL SELECT MAX(CODIGOFUNCCONTR) AS C FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = :E) T",
      Variant(empresa));
  return (ds->Eof() ? 0 : ds->FieldByName("ULTIMO")->AsInteger()) + 1;
}

// Types without a mapping, such as 5, 7 and 8, give empty text instead of raising. The codes are
// text because the leading zero counts.
std::string TneSocialUtil::PegarParentescoXML(int tipoDependente) {
  switch (tipoDependente) {
    case 1: return "02";
    case 2: return "16";
    case 3: return "01";
    case 4: return "17";
    case 6: return "19";
    case 9: return "03";
    case 10: return "15";
    case 11: return "18";
    case 12: return "22";
    case 99: return "14";
    default: return {};
  }
}

// --- converters ------------------------------------------------------------------------

int TnESocialTrabalhadorBaseDePara::RacaCorDeParaTovaris(int racaCor) const {
  switch (racaCor) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 8;
    case 4: return 6;
    case 5: return 1;
    case 6: return 9;
    default: throw Exception("O valor para raça/cor não foi encontrado!");
  }
}

// 1 to 5 pass unchanged; anything else becomes 0, with no exception, unlike the race conversion
// above.
int TnESocialTrabalhadorBaseDePara::EstadoCivilDeParaTovaris(int estadoCivil) const {
  return estadoCivil >= 1 && estadoCivil <= 5 ? estadoCivil : 0;
}

int TnESocialRemuneracaoBaseDePara::UndSalFixoDeParaTovaris(int undSalFixo) const {
  // The reverse of the generation's table (payroll 1 hour, 2 day, 3 week,
  // 4 fortnight, 5 month, 6 task; anything else is sent as 7).
  switch (undSalFixo) {
    case 1: return 5;
    case 2: return 4;
    case 3: return 3;
    case 4: return 2;
    case 5: return 1;
    case 6: return 6;
    case 7: return 7;
    default: throw Exception("O valor para unidade salarial " + std::to_string(undSalFixo) + " não foi encontrado!");
  }
}

// -1 marks an unknown type, since 0 is itself a valid one.
int TnMoxeSocialexMedOcupDePara::TipoExameMedDeParaTovaris(int tpExameOcup) const {
  switch (tpExameOcup) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 9: return tpExameOcup;
    default: return -1;
  }
}

}  // namespace pl
