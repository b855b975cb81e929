/*
 * Converts the revenue declaration's request and answer between C++ objects and XML text with
 * pugixml, and registers their types with the SOAP run time. Each Serializar function has a Ler
 * function that walks the same tree, with the element names written out on both sides, so a
 * renamed or moved element must change in both. The namespace comes from the configuration and is
 * shared by the documents, the action text and the registration.
 */
#include "staffdesk/frame/WEFFaturamentoSimples.h"

#include <pugixml.hpp>

#include <sstream>

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/RegistroSOAP.h"
#include "platform/core/StrUtils.h"

namespace staffdesk::wef {

namespace {

constexpr char kOperacao[] = "insereFaturamentoSimples";
constexpr char kResposta[] = "insereFaturamentoSimplesResponse";

// Each call appends a new child, so the order of the calls is the order of the elements. pugixml
// escapes characters such as "&" when saving, so callers pass plain text.
void Texto(pugi::xml_node pai, const char* nome, const std::string& v) { pai.append_child(nome).text().set(v.c_str()); }
void Inteiro(pugi::xml_node pai, const char* nome, int v) { pai.append_child(nome).text().set(v); }
void Real(pugi::xml_node pai, const char* nome, double v) { pai.append_child(nome).text().set(v); }

std::string Gravar(const pugi::xml_document& doc) {
  std::ostringstream out;
  // The raw format adds no indentation or line breaks; pugixml still puts the XML declaration in
  // front.
  doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

// The returned node is only a handle into the document, so the caller owns the document and must
// keep it alive while reading.
pugi::xml_node Raiz(pugi::xml_document& doc, std::string_view xml, const char* nome) {
  if (!doc.load_buffer(xml.data(), xml.size()))
    throw pl::Exception("Retorno do serviço de faturamento inválido: o texto não é XML.");
  // pugixml's default parsing drops the declaration and comments, so the first child is the root
  // element.
  pugi::xml_node r = doc.first_child();
  const std::string n = r.name();
  const std::size_t dois = n.find(':');
  // Only the part after a prefix is compared: in "ns1:insereFaturamentoSimplesResponse" the colon
  // is at 3 and the name is taken from 4. The namespace itself is not checked.
  if ((dois == std::string::npos ? n : n.substr(dois + 1)) != nome)
    throw pl::Exception(std::string("Retorno do serviço de faturamento inválido: esperado o elemento ") + nome + ".");
  return r;
}

}  // namespace

std::string NamespaceFaturamento() {
  // A blank setting counts as absent and gives the default name.
  const std::string ns = pl::Trim(pl::nConfig().GetString("FaturamentoSimplesNamespace"));
  return ns.empty() ? "urn:WEFFaturamentoSimples" : ns;
}
std::string EnderecoFaturamento() { return pl::nConfig().GetString("FaturamentoSimplesURL"); }
// With the default namespace this gives "urn:WEFFaturamentoSimples#insereFaturamentoSimples".
std::string SoapActionFaturamento() { return NamespaceFaturamento() + "#" + kOperacao; }

std::string SerializarEntrada(const entrada& e) {
  pugi::xml_document doc;
  pugi::xml_node op = doc.append_child(kOperacao);
  op.append_attribute("xmlns").set_value(NamespaceFaturamento().c_str());
  // Both wrappers are written even for an empty list, so the receiver finds an empty list and not
  // a missing element.
  pugi::xml_node fats = op.append_child("entrada").append_child("faturamentos");
  // The pointers in both lists are followed without a test, so neither may hold a null entry.
  for (const auto& f : e.faturamentos) {
    pugi::xml_node nf = fats.append_child("faturamento");
    Texto(nf, "cpf_cnpj_empresa", f->cpf_cnpj_empresa);
    pugi::xml_node comps = nf.append_child("competencias");
    for (const auto& c : f->competencias) {
      pugi::xml_node nc = comps.append_child("competencia");
      Inteiro(nc, "competencia_ano_mes", c->competencia_ano_mes);
      Real(nc, "receita_servico", c->receita_servico);
      Real(nc, "receita_produto", c->receita_produto);
      Real(nc, "folha_pagamento", c->folha_pagamento);
      Texto(nc, "observacao", c->observacao);
    }
  }
  return Gravar(doc);
}

entrada LerEntrada(std::string_view xml) {
  pugi::xml_document doc;
  pugi::xml_node op = Raiz(doc, xml, kOperacao);
  entrada e;
  // A missing wrapper yields a null node in pugixml, whose children are an empty range; the result
  // is then an empty list and no exception.
  for (pugi::xml_node nf : op.child("entrada").child("faturamentos").children("faturamento")) {
    auto f = std::make_unique<faturamento>();
    f->cpf_cnpj_empresa = nf.child("cpf_cnpj_empresa").text().as_string();
    for (pugi::xml_node nc : nf.child("competencias").children("competencia")) {
      auto c = std::make_unique<competencia>();
      // A missing or non-numeric element reads as 0, so the caller cannot tell it from a real
      // zero.
      c->competencia_ano_mes = nc.child("competencia_ano_mes").text().as_int();
      c->receita_servico = nc.child("receita_servico").text().as_double();
      c->receita_produto = nc.child("receita_produto").text().as_double();
      c->folha_pagamento = nc.child("folha_pagamento").text().as_double();
      c->observacao = nc.child("observacao").text().as_string();
      f->competencias.push_back(std::move(c));
    }
    // Ownership moves to the list only after the periods are filled in; the local pointer is empty
    // afterwards.
    e.faturamentos.push_back(std::move(f));
  }
  return e;
}

std::string SerializarRetorno(const listaRetorno_empresa& r) {
  pugi::xml_document doc;
  pugi::xml_node resp = doc.append_child(kResposta);
  resp.append_attribute("xmlns").set_value(NamespaceFaturamento().c_str());
  pugi::xml_node lista = resp.append_child("return");
  // As in SerializarEntrada, the entries of both levels must not be null.
  for (const auto& emp : r) {
    pugi::xml_node ne = lista.append_child("retorno_empresa");
    Texto(ne, "retorno_cpf_cnpj_empresa", emp->retorno_cpf_cnpj_empresa);
    pugi::xml_node comps = ne.append_child("retorno_competencias");
    for (const auto& c : emp->retorno_competencias) {
      pugi::xml_node nc = comps.append_child("retornoCompetencia");
      Inteiro(nc, "retorno_competencia_ano_mes", c->retorno_competencia_ano_mes);
      Texto(nc, "retorno_mensagem", c->retorno_mensagem);
      Inteiro(nc, "retorno_sucesso", c->retorno_sucesso);
    }
  }
  return Gravar(doc);
}

listaRetorno_empresa LerRetorno(std::string_view xml) {
  pugi::xml_document doc;
  pugi::xml_node resp = Raiz(doc, xml, kResposta);
  listaRetorno_empresa r;
  for (pugi::xml_node ne : resp.child("return").children("retorno_empresa")) {
    auto emp = std::make_unique<retorno_empresa>();
    emp->retorno_cpf_cnpj_empresa = ne.child("retorno_cpf_cnpj_empresa").text().as_string();
    for (pugi::xml_node nc : ne.child("retorno_competencias").children("retornoCompetencia")) {
      auto c = std::make_unique<retornoCompetencia>();
      c->retorno_competencia_ano_mes = nc.child("retorno_competencia_ano_mes").text().as_int();
      c->retorno_mensagem = nc.child("retorno_mensagem").text().as_string();
      // An answer without this element reads as 0, the same as one that states 0.
      c->retorno_sucesso = nc.child("retorno_sucesso").text().as_int();
      emp->retorno_competencias.push_back(std::move(c));
    }
    r.push_back(std::move(emp));
  }
  return r;
}

void RegistrarTiposFaturamento() {
  // One read of the namespace serves the interface, the lists and the classes, so they are all
  // registered under the same name.
  const std::string ns = NamespaceFaturamento();
  pl::TnRegistroSOAP& reg = pl::InvRegistry();
  reg.RegisterInterface({"WEFFaturamentoSimplesPortType", ns, kEncodingFaturamento, SoapActionFaturamento()});
  for (const char* a : {"listaFaturamento", "listaCompetencia", "listaRetornoCompetencia", "listaRetorno_empresa"})
    reg.RegisterXSInfo(a, ns, a);
  for (const char* c : {"entrada", "faturamento", "competencia", "retorno_empresa", "retornoCompetencia"})
    reg.RegisterXSClass(c, ns, c);
}

}  // namespace staffdesk::wef
