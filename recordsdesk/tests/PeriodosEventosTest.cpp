// The period, vacation, voucher, event and structure look-ups on Firebird
// and PostgreSQL: the competence text, the companies listed per edition,
// the collective-agreement variants, the open acquisition periods and
// advances kept in view, the vacation-movement events and their page-wise
// fill, and the structure text.
#include <string>
#include <vector>

#include "platform/core/ModeFlags.h"
#include "platform/data/DMCatalogo.h"
#include "recordsdesk/catalog/nMoxDCEventos.h"
#include "recordsdesk/catalog/nMoxDCPeriodos.h"
#include "recordsdesk/tests/support/CadastroGradeTeste.h"

namespace {

class PeriodosEventos : public teste::CadastroGradeTeste {
 protected:
  static std::vector<std::string> Coluna(pl::TnDMClientDataSetCadastro& m, const std::string& c) {
    std::vector<std::string> r;
    for (const auto& l : Linhas(m, {c})) r.push_back(l[0]);
    return r;
  }
};

TEST_P(PeriodosEventos, CalculationPeriodsPerEditionAndCollectiveAgreements) {
  Executar({
      "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (1, 'Folha Mensal')",
      "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (5, 'Dissídio Rascunho')",
      "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (7, 'Dissídio')",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, CODIGOTIPOCALC) VALUES (1, 1, DATE "
      "'2024-03-01', 1)",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, CODIGOTIPOCALC, CODIGOSINDDISSIDIOEMP) "
      "VALUES (1, 2, DATE '2024-03-01', 5, 3)",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, CODIGOTIPOCALC, CODIGOSINDDISSIDIOEMP) "
      "VALUES (1, 3, DATE '2024-03-01', 7, 3)",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, CODIGOTIPOCALC) VALUES (1, 4, DATE "
      "'2024-04-01', 5)",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, CODIGOTIPOCALC) VALUES (2, 1, DATE "
      "'2024-11-01', 1)",
  });
  pl::SetarValorExternalVar("gCODIGOEMPRESA", "1");
  auto& todos = Abrir("TnMoxDCPeriodoCalculo");
  EXPECT_EQ(todos.nClientDataSet().RecordCount(), 5) << "every company outside the cloud edition";
  ASSERT_TRUE(todos.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOPERCALCULO", pl::VarArrayOf({1, 1})));
  EXPECT_EQ(todos.nClientDataSet().FieldByName("COMPETDESCRTIPOCALC")->AsString(), "03/2024 - Folha Mensal");
  EXPECT_FALSE(todos.nClientDataSet().FieldByName("COMPETDESCRTIPOCALC")->Visible);
  EXPECT_FALSE(todos.nClientDataSet().FieldByName("TIPODCTOCOMPL")->Visible);
  ASSERT_TRUE(todos.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOPERCALCULO", pl::VarArrayOf({2, 1})));
  EXPECT_EQ(todos.nClientDataSet().FieldByName("COMPETDESCRTIPOCALC")->AsString(), "11/2024 - Folha Mensal");

  pl::SetEhCloud(true);
  EXPECT_EQ(Abrir("TnMoxDCPeriodoCalculo").nClientDataSet().RecordCount(), 4) << "the selected company's";
  EXPECT_EQ(Abrir("TnMoxDCPeriodoCalculo2").nClientDataSet().RecordCount(), 5) << "always every company";
  pl::SetEhCloud(false);

  EXPECT_EQ(Coluna(Abrir("TnMoxDCPeriodoCalculoRascunho"), "CODIGOPERCALCULO"), (std::vector<std::string>{"2"}));
  EXPECT_EQ(Coluna(Abrir("TnMoxDCPeriodoCalculoEfetivado"), "CODIGOPERCALCULO"), (std::vector<std::string>{"3"}));

  // The period correction screens read the periods through the catalogue.
  pl::TnDMCatalogo* cat = pl::CriarDMCatalogo("TnMoxDCPeriodoCalculo2");
  ASSERT_NE(cat, nullptr);
  pl::TnClientDataSet& ds = cat->DataSet();
  ds.SetIndexFieldNames("CODIGOEMPRESA;CODIGOPERCALCULO");
  ASSERT_TRUE(ds.FindKey({pl::Variant(1), pl::Variant(3)}));
  EXPECT_EQ(ds.FieldByName("DESCRTIPOCALC")->AsString(), "Dissídio");
}

TEST_P(PeriodosEventos, OpenAcquisitionPeriodsAndTheirAdvancesStayInView) {
  Executar({
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '1')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(1, 1, 1, 1, DATE '2020-01-01')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
      "VALUES (1, 2, 1, 1, DATE '2020-01-01', DATE '2023-12-31')",
      "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO) VALUES (1, 1, "
      "DATE '2021-01-01', DATE '2021-12-31', 1)",
      "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO) VALUES (1, 1, "
      "DATE '2022-01-01', DATE '2022-12-31', 2)",
      "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO) VALUES (1, 1, "
      "DATE '2024-01-01', DATE '2024-12-31', 2)",
      "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO) VALUES (1, 2, "
      "DATE '2024-01-01', DATE '2024-12-31', 1)",
      "INSERT INTO ADTOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAADTO, VALORADTO) VALUES (1, 1, DATE "
      "'2021-01-01', DATE '2022-05-01', 100)",
      "INSERT INTO ADTOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAADTO, VALORADTO) VALUES (1, 1, DATE "
      "'2022-01-01', DATE '2023-05-01', 200)",
      "INSERT INTO ADTOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAADTO, VALORADTO) VALUES (1, 1, DATE "
      "'2024-01-01', DATE '2025-02-01', 300)",
  });
  pl::SetarValorExternalVar("gCODIGOEMPRESA", "1");
  pl::SetarValorExternalVar("gDATADEM_MAIORIGUAL", "01/01/2024");
  pl::SetarValorExternalVar("gDATAFINAL_MAIORIGUAL", "01/01/2024");
  pl::SetarValorExternalVar("gDATAADTO_MAIORIGUAL", "01/01/2024");
  // The open 2021 period although it ended before the date; not the closed
  // 2022 one, nor the dismissed contract's.
  auto& aquis = Abrir("TnMoxDCPeriodoAquis");
  EXPECT_EQ(Linhas(aquis, {"CODIGOFUNCCONTR", "SITPERIODO", "NOMEFUNC"}),
            (std::vector<std::vector<std::string>>{{"1", "1", "Ana"}, {"1", "2", "Ana"}}));
  // The advance of the open period whatever its date, not the closed one's.
  auto& adto = Abrir("TnMoxDCAdtoFerias");
  EXPECT_EQ(Coluna(adto, "VALORADTO"), (std::vector<std::string>{"100", "300"}));
}

TEST_P(PeriodosEventos, VacationMovementEventsAndTheirPages) {
  std::vector<std::string> sqls = {
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO, TIPOEVENTO) VALUES (1, "
      "'Fim da faixa', '03.01.50.99', 1, 0, 1)",
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO, TIPOEVENTO) VALUES (2, "
      "'Fora da faixa', '03.01.51.02', 1, 0, 1)",
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO, TIPOEVENTO) VALUES (3, "
      "'Grupo 04.01', '04.01.77', 1, 0, 2)",
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO, TIPOEVENTO) VALUES (4, "
      "'Da lista', '98.02.03', 1, 0, 2)",
  };
  for (int i = 100; i < 135; ++i)
    sqls.push_back("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO, TIPOEVENTO) "
                   "VALUES (" + std::to_string(i) + ", 'Férias " + std::to_string(i) + "', '03.02.10.01', 2, 0, 1)");
  Executar(sqls);
  auto& ev = Abrir<recordsdesk::TnMoxDCEvento>("TnMoxDCEvento");
  EXPECT_EQ(ev.nClientDataSet().RecordCount(), 39);
  EXPECT_EQ(ev.MontarNomeTabelaVinculadaComEmpresa("EVENTO"), "EVENTOEMP");
  auto& ferias = Abrir("TnMoxDCEventoFeriasMovim");
  std::vector<std::string> c = Coluna(ferias, "CODIGOEVENTO");
  ASSERT_GE(c.size(), 3u);
  EXPECT_EQ((std::vector<std::string>{c[0], c[1], c[2]}), (std::vector<std::string>{"1", "3", "4"}));
  EXPECT_EQ(c.size(), 38u) << "03.01.51.02 is not a vacation-movement structure";

  auto& pag = Abrir<recordsdesk::TnMoxDCOFEventoFeriasMovim>("TnMoxDCOFEventoFeriasMovim");
  EXPECT_EQ(pag.ChecarPerfCadNaoTrazNada(), 2);
  pag.FetchRegistros("", "", "", "", "", "", "", 10, 20);
  auto codigos = [&] {
    std::vector<int> r;
    for (pag.Tabela().First(); !pag.Tabela().Eof(); pag.Tabela().Next())
      r.push_back(pag.Tabela().FieldByName("CODIGOEVENTO")->AsInteger());
    return r;
  };
  std::vector<int> pagina = codigos();
  ASSERT_EQ(pagina.size(), 10u);
  std::vector<int> todos;
  for (const auto& x : c) todos.push_back(std::stoi(x));
  // A blank filter leaves the query unordered; the table is kept by code.
  EXPECT_EQ(pag.SQLPagina().find("ORDER BY"), std::string::npos);
  for (int v : pagina) EXPECT_TRUE(std::find(todos.begin(), todos.end(), v) != todos.end());
  pag.FetchRegistros("t_t.TIPOEVENTO = 1 AND t_t.CODIGOPROCED = 2", "", "", "", "", "", "", 10, 20);
  EXPECT_EQ(codigos(), (std::vector<int>{120, 121, 122, 123, 124, 125, 126, 127, 128, 129}));
  EXPECT_NE(pag.SQLPagina().find("  and t_t.TIPOEVENTO = 1  and  t_t.CODIGOPROCED = 2 ORDER BY t_t.CODIGOEVENTO"),
            std::string::npos)
      << pag.SQLPagina();
  pag.FetchRegistros("t_t.CODIGOPROCED = 2 and t_t.DESCREVENTO <> 'Grand'", "", "", "", "", "", "", 0, 20);
  EXPECT_EQ(codigos().size(), 15u) << "from the 21st on; \"Grand\" is not split";
  EXPECT_EQ(pag.Tabela().FieldByName("DESCREVENTO")->AsString(), "Férias 134");
}

TEST_P(PeriodosEventos, StructureTextReadAndSynchronised) {
  Executar({"INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES ('01.01', 1, 'Proventos')",
            "INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES ('01.01.01', 2, 'Salário')"});
  auto& m = Abrir<recordsdesk::TnMoxDCEstrutura>("TnMoxDCEstrutura");
  EXPECT_EQ(Coluna(m, "DESCRESTRUT"), (std::vector<std::string>{"01.01     Proventos", "01.01.01  .  Salário"}));
  pl::TnClientDataSet origem;
  origem.AddField("CODIGOESTRUT", pl::ftString, 20);
  origem.AddField("TIPOCONTA", pl::ftSmallint);
  origem.AddField("DESCRESTRUT", pl::ftString, 100);
  origem.CreateDataSet();
  origem.AppendRecord({pl::Variant("02.01"), pl::Variant(2), pl::Variant("Descontos")});
  m.SincroCopiarDados(origem);
  ASSERT_TRUE(m.nClientDataSet().Locate("CODIGOESTRUT", pl::Variant("02.01")));
  EXPECT_EQ(m.nClientDataSet().FieldByName("DESCRESTRUT")->AsString(), "02.01  .  Descontos");
}

INSTANTIATE_TEST_SUITE_P(Firebird, PeriodosEventos, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PeriodosEventos, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
