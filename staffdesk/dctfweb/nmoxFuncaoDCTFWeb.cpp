/*
 * Reads values out of a loaded return XML and sorts contribution codes into groups for the
 * consultation's queries. Short dotted paths are turned into XPath that compares local names, and
 * every read goes through that translation. The code rules are plain lookups in fixed lists that
 * keep no state. The loaded document is the shared state: a read answers from the last XML loaded.
 */
#include "staffdesk/dctfweb/nmoxFuncaoDCTFWeb.h"

#include <algorithm>
#include <initializer_list>

#include "platform/core/Utilitarios.h"

namespace {

bool Em(std::int32_t v, std::initializer_list<std::int32_t> lista) {
  return std::find(lista.begin(), lista.end(), v) != lista.end();
}

// At namespace scope the array behind an initializer_list lives as long as the list, so these
// tables stay valid for the whole run. The three group lists have no code in common.
const std::initializer_list<std::int32_t> kGrupo1 = {108201, 108202, 108203, 108204, 108221,
                                                     108222, 108223, 108224, 109901, 109902};
const std::initializer_list<std::int32_t> kGrupo2 = {113801, 113802, 113803, 113804, 113805, 113806, 113807,
                                                     113808, 113821, 113822, 113823, 113827, 113828, 114101,
                                                     114102, 114121, 114122, 116201, 164601, 164602, 164609,
                                                     164621, 164622, 164629, 165601};
const std::initializer_list<std::int32_t> kGrupo3 = {
    117001, 117021, 117601, 117602, 117621, 117622, 118101, 118121, 118401, 118421, 119101,
    119121, 119601, 119621, 120001, 120002, 120021, 120022, 120501, 120521, 120901, 120921,
    121306, 121323, 121801, 121802, 121821, 122101, 122102, 122121, 122501, 122521};
// A subset of the first group: 109901 belongs to group 1 above but is not in this list.
const std::initializer_list<std::int32_t> kSegurados = {108201, 108202, 108221, 108222};
const std::initializer_list<std::int32_t> kTovarisGrupo1 = {108201, 108202, 108221, 108222, 109901, 109902};
// Not the same set as kGrupo2: 164603 is listed only here and 113802 only there. A new code has to
// be considered for both.
const std::initializer_list<std::int32_t> kTovarisGrupo2 = {113801, 113803, 113804, 113805, 113806, 113807,
                                                            116201, 114101, 164601, 164602, 164603, 165601,
                                                            113821, 114121, 164621, 113822, 113823, 113827};
// First four digits of a code, tried only after the two full lists above have failed.
const std::initializer_list<std::int32_t> kTovarisPrefixos3 = {1141, 1646, 1170, 1176, 1181, 1184, 1191, 1196,
                                                               1200, 1205, 1209, 1213, 1218, 1221, 1225};
const std::initializer_list<std::int32_t> kCategoriasEmpregado = {101, 103, 105, 106, 107, 108, 201, 202};
const std::initializer_list<std::int32_t> kClassifExcluidas = {3, 4, 13, 80};

}  // namespace

// The object registers its own address, which is why copying is deleted and the destructor takes
// the registration back.
TnmoxFuncaoDCTFWeb::TnmoxFuncaoDCTFWeb() : FXMLDocument(std::make_unique<pl::TnXMLDocument>()) {
  pl::RegistrarUtilitarios(this);
}

TnmoxFuncaoDCTFWeb::~TnmoxFuncaoDCTFWeb() { pl::DesRegistrarUtilitarios(this); }

// The leading "/" and the first step's own "/" join into "//", so the first name is found at any
// depth while the following names must be direct children. A path without a dot yields a single
// step.
std::string TnmoxFuncaoDCTFWeb::MontarPath(std::string_view path) {
  std::string r = "/";
  std::size_t ini = 0;
  while (true) {
    const std::size_t p = path.find('.', ini);
    r += "/*[local-name()=\"";
    r += path.substr(ini, p == std::string_view::npos ? std::string_view::npos : p - ini);
    r += "\"]";
    if (p == std::string_view::npos) break;
    ini = p + 1;
  }
  return r;
}

std::string TnmoxFuncaoDCTFWeb::ValorNode(std::string_view path) const {
  return FXMLDocument->DocumentElement().SelectSingleNode(MontarPath(path)).Text();
}

std::string TnmoxFuncaoDCTFWeb::ValorNode(const pl::TnXMLNode& node, std::string_view path) const {
  // The dot ties the search to the descendants of the given node; without it "//" would search the
  // whole document again.
  return node.SelectSingleNode("." + MontarPath(path)).Text();
}

std::vector<pl::TnXMLNode> TnmoxFuncaoDCTFWeb::CarregarNodes(std::string_view path) const {
  return FXMLDocument->SelectNodes(MontarPath(path));
}

std::vector<pl::TnXMLNode> TnmoxFuncaoDCTFWeb::CarregarNodes(const pl::TnXMLNode& node,
                                                             std::string_view path) const {
  return node.SelectNodes("." + MontarPath(path));
}

TRecordGrupo TnmoxFuncaoDCTFWeb::PegarGrupo(std::int32_t codigo, std::int32_t categESocial) const {
  TRecordGrupo r;
  r.Limpar();
  if (Em(codigo, kGrupo1))
    r.Codigo = 1;
  else if (Em(codigo, kGrupo2))
    r.Codigo = 2;
  else if (Em(codigo, kGrupo3))
    r.Codigo = 3;
  // Applies to a missing code as well: code 0 with category 101 gives group 1, code 0 with
  // category 0 stays 0 and gets no description.
  if (r.Codigo == 0 && categESocial > 0) r.Codigo = 1;
  switch (r.Codigo) {
    case 1: r.Descricao = "Contribuição Previdenciária Segurados"; break;
    case 2: r.Descricao = "Contribuição Previdenciária Patronal"; break;
    case 3: r.Descricao = "Contribuição para Outras Entidades e Fundos"; break;
    default: break;
  }
  return r;
}

int TnmoxFuncaoDCTFWeb::PegarGrupoSegurado(std::int32_t codigo) const { return Em(codigo, kSegurados) ? 1 : 2; }

// Full codes win over prefixes: 114101 is listed and gives 2, whereas 117099 is in neither list
// and gives 3 through 1170. A code that fits nothing gives 0.
int TnmoxFuncaoDCTFWeb::PegarGrupoSeguradoTovaris(std::int32_t codigo) const {
  if (Em(codigo, kTovarisGrupo1)) return 1;
  if (Em(codigo, kTovarisGrupo2)) return 2;
  const std::string texto = std::to_string(codigo);
  // The length and sign tests guarantee four digits to stoi, which would otherwise raise or read a
  // shorter number.
  if (texto.size() >= 4 && texto[0] != '-' && Em(std::stoi(texto.substr(0, 4)), kTovarisPrefixos3)) return 3;
  return 0;
}

// The order of the tests decides. For tipo 1 and monthly calculation, category 101 with
// classification 1 gives 108201, category 102 with classification 3 gives 109901, and category 101
// with classification 80 gives 109902. Combinations that match no branch leave Codigo as the
// record was built.
TRecordGrupo TnmoxFuncaoDCTFWeb::PegarCodigoReceita(std::int32_t tipo, std::int32_t categESocial,
                                                     std::int32_t classifTrib, std::uint8_t indApuracao) const {
  TRecordGrupo r;
  const bool mensal = indApuracao == 1;
  const bool empregado = Em(categESocial, kCategoriasEmpregado);
  const bool permitida = !Em(classifTrib, kClassifExcluidas);
  if (tipo == 1) {
    if (empregado && permitida)
      r.Codigo = mensal ? 108201 : 108221;
    else if (categESocial == 102 && permitida)
      r.Codigo = mensal ? 108202 : 108222;
    else if (categESocial == 102)
      r.Codigo = 109901;
    else if (classifTrib == 80)
      r.Codigo = 109902;
  } else if (tipo == 2) {
    // Classification 13 is one of the excluded ones, so it always misses this test and reaches the
    // branch below, whatever the category.
    if (empregado && permitida)
      r.Codigo = mensal ? 113801 : 113821;
    else if (classifTrib == 13)
      r.Codigo = mensal ? 113802 : 113822;
  }
  return r;
}
