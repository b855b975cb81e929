#pragma once
// Client types of the revenue-declaration web service: a company's monthly
// revenues (services, products) and payroll totals declared per competence,
// through the one operation insereFaturamentoSimples. Nothing calls it yet;
// the types serialise to and from the service's XML elements (the property
// names) so a caller can be built on them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace staffdesk::wef {

class competencia {
 public:
  int competencia_ano_mes = 0;  // yyyymm
  double receita_servico = 0;
  double receita_produto = 0;
  double folha_pagamento = 0;
  std::string observacao;
};
using listaCompetencia = std::vector<std::unique_ptr<competencia>>;

class faturamento {
 public:
  std::string cpf_cnpj_empresa;
  listaCompetencia competencias;  // owned
};
using listaFaturamento = std::vector<std::unique_ptr<faturamento>>;

class entrada {
 public:
  listaFaturamento faturamentos;  // owned
};

class retornoCompetencia {
 public:
  int retorno_competencia_ano_mes = 0;
  std::string retorno_mensagem;
  int retorno_sucesso = 0;
};
using listaRetornoCompetencia = std::vector<std::unique_ptr<retornoCompetencia>>;

class retorno_empresa {
 public:
  std::string retorno_cpf_cnpj_empresa;
  listaRetornoCompetencia retorno_competencias;  // owned
};
using listaRetorno_empresa = std::vector<std::unique_ptr<retorno_empresa>>;

// The port type: one return record per company, one per competence.
class WEFFaturamentoSimplesPortType {
 public:
  virtual ~WEFFaturamentoSimplesPortType() = default;
  virtual listaRetorno_empresa insereFaturamentoSimples(const entrada& e) = 0;
};

// The service's namespace and address (settings "FaturamentoSimplesNamespace",
// "urn:WEFFaturamentoSimples" when not set, and "FaturamentoSimplesURL").
std::string NamespaceFaturamento();
std::string EnderecoFaturamento();
// The default SOAP action of the operation: the namespace + "#insereFaturamentoSimples".
std::string SoapActionFaturamento();
inline constexpr char kEncodingFaturamento[] = "ISO-8859-1";

// The request body (element insereFaturamentoSimples of the namespace) and
// the response; reading raises on a text that is not the element.
std::string SerializarEntrada(const entrada& e);
entrada LerEntrada(std::string_view xml);
std::string SerializarRetorno(const listaRetorno_empresa& r);
listaRetorno_empresa LerRetorno(std::string_view xml);

// Registers the interface and the types with the SOAP run time (once per
// load; a second call replaces the same entries).
void RegistrarTiposFaturamento();

}  // namespace staffdesk::wef
