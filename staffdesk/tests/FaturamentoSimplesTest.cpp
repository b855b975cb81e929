// The revenue-declaration service types: written and read back, and their
// registration with the SOAP run time.
#include <gtest/gtest.h>

#include "platform/core/Config.h"
#include "platform/core/RegistroSOAP.h"
#include "staffdesk/frame/WEFFaturamentoSimples.h"

namespace {

using namespace staffdesk::wef;

TEST(FaturamentoSimples, AnInputAndAResponseAreWrittenAndReadBack) {
  entrada e;
  for (const char* cnpj : {"12.345.678/0001-90", "98.765.432/0001-10"}) {
    auto f = std::make_unique<faturamento>();
    f->cpf_cnpj_empresa = cnpj;
    for (int mes : {202401, 202402}) {
      auto c = std::make_unique<competencia>();
      c->competencia_ano_mes = mes;
      c->receita_servico = 1500.25;
      c->receita_produto = mes == 202401 ? 0 : 99.5;
      c->folha_pagamento = 12345.67;
      c->observacao = "Revisão & ajuste <março>";
      f->competencias.push_back(std::move(c));
    }
    e.faturamentos.push_back(std::move(f));
  }
  const std::string xml = SerializarEntrada(e);
  EXPECT_NE(xml.find("<insereFaturamentoSimples xmlns=\"" + NamespaceFaturamento() + "\"><entrada><faturamentos>"),
            std::string::npos)
      << xml;
  const entrada lida = LerEntrada(xml);
  ASSERT_EQ(lida.faturamentos.size(), 2u);
  EXPECT_EQ(lida.faturamentos[1]->cpf_cnpj_empresa, "98.765.432/0001-10");
  ASSERT_EQ(lida.faturamentos[1]->competencias.size(), 2u);
  const competencia& c = *lida.faturamentos[1]->competencias[1];
  EXPECT_EQ(c.competencia_ano_mes, 202402);
  EXPECT_DOUBLE_EQ(c.receita_servico, 1500.25);
  EXPECT_DOUBLE_EQ(c.receita_produto, 99.5);
  EXPECT_DOUBLE_EQ(c.folha_pagamento, 12345.67);
  EXPECT_EQ(c.observacao, "Revisão & ajuste <março>");
  EXPECT_EQ(SerializarEntrada(lida), xml);

  listaRetorno_empresa r;
  auto emp = std::make_unique<retorno_empresa>();
  emp->retorno_cpf_cnpj_empresa = "12.345.678/0001-90";
  auto rc = std::make_unique<retornoCompetencia>();
  rc->retorno_competencia_ano_mes = 202401;
  rc->retorno_mensagem = "Competência já declarada";
  rc->retorno_sucesso = 2;
  emp->retorno_competencias.push_back(std::move(rc));
  r.push_back(std::move(emp));
  const listaRetorno_empresa lido = LerRetorno(SerializarRetorno(r));
  ASSERT_EQ(lido.size(), 1u);
  ASSERT_EQ(lido[0]->retorno_competencias.size(), 1u);
  EXPECT_EQ(lido[0]->retorno_competencias[0]->retorno_mensagem, "Competência já declarada");
  EXPECT_EQ(lido[0]->retorno_competencias[0]->retorno_sucesso, 2);

  EXPECT_THROW(LerRetorno("não é xml <"), std::exception);
  EXPECT_THROW(LerRetorno(xml), std::exception);  // a request is not a response
}

TEST(FaturamentoSimples, InterfaceAndTypesAreRegisteredUnderTheConfiguredNamespace) {
  pl::nConfig().SetValor("FaturamentoSimplesNamespace", "urn:br.exemplo.faturamento");
  RegistrarTiposFaturamento();
  RegistrarTiposFaturamento();  // once per name
  const auto i = pl::InvRegistry().Interface("WEFFaturamentoSimplesPortType");
  ASSERT_TRUE(i.has_value());
  EXPECT_EQ(i->Namespace, "urn:br.exemplo.faturamento");
  EXPECT_EQ(i->Encoding, "ISO-8859-1");
  EXPECT_EQ(i->SoapAction, "urn:br.exemplo.faturamento#insereFaturamentoSimples");
  EXPECT_EQ(SoapActionFaturamento(), "urn:br.exemplo.faturamento#insereFaturamentoSimples");
  int arrays = 0, classes = 0;
  for (const pl::TnTipoSOAP& t : pl::InvRegistry().Tipos()) {
    EXPECT_EQ(t.Namespace, "urn:br.exemplo.faturamento") << t.Nome;
    EXPECT_EQ(t.NomeXML, t.Nome);
    (t.Array ? arrays : classes)++;
  }
  EXPECT_EQ(arrays, 4);
  EXPECT_EQ(classes, 5);
  EXPECT_TRUE(pl::InvRegistry().Tipo("listaRetorno_empresa")->Array);
  EXPECT_FALSE(pl::InvRegistry().Tipo("retornoCompetencia")->Array);
  pl::nConfig().SetValor("FaturamentoSimplesNamespace", "");
}

}  // namespace
