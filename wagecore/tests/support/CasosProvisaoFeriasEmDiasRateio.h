#pragma once
// The apportionment of the vacation provision in days with the rules that
// read the database (the employee's registered apportionment, the
// complementary-termination check); run unchanged on Firebird and on
// PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/tests/ProvisaoFeriasEmDiasRateioApoio.h"

namespace teste {

class CasosRateioProvisaoFeriasEmDias : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
    c_.FCodigoEmpresa = 1;
    c_.FCodigoFuncContr = 10;
    c_.FCompet = pl::EncodeDate(2024, 5, 1);
    c_.FDataInicial = pl::EncodeDate(2024, 5, 1);
    c_.FDataFinal = pl::EncodeDate(2024, 5, 31);
    c_.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    e_.SetCodigoEmpresa(1);
    e_.SetCodigoEstab(2);
    e_.SetCodigoFuncContr(10);
    e_.SetDataInicial(c_.FDataInicioPerAquis);
    e_.SetCompet(c_.FCompet);
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  static void Sql(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  void Linha(int evento, double centroCusto, double valor) {
    auto r = std::make_unique<TDadosRateio>(evento, centroCusto, 0, 0);
    r->Valor = valor;
    r->CodigoEstrut = "98.02.05.01";
    r->TipoEvento = 2;
    c_.FRateioCalculado.push_back(std::move(r));
    if (c_.FEventoCalculado.empty()) c_.FEventoCalculado.push_back(std::make_unique<TDadosEvento>(evento));
  }
  // A row of an event of that structure and type; rows go in event order.
  void LinhaEstrutura(int evento, double centroCusto, double valor, const std::string& estrut, int tipo) {
    auto r = std::make_unique<TDadosRateio>(evento, centroCusto, 0, 0);
    r->Valor = valor;
    r->CodigoEstrut = estrut;
    r->TipoEvento = tipo;
    c_.FRateioCalculado.push_back(std::move(r));
    if (c_.FEventoCalculado.empty() || c_.FEventoCalculado.back()->CodigoEvento != evento)
      c_.FEventoCalculado.push_back(std::make_unique<TDadosEvento>(evento));
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c_;
  TnMoxDadosProvisaoFeriasEmDias e_;
  TnMoxCarregarCursoresProvisaoFeriasEmDias cur_{c_};
};

// Without a complementary termination the shares are those of the rows;
// a share without earnings in the competence takes its INSS part from the
// employee's registered percentage of its cost centre (none: 0).
TEST_P(CasosRateioProvisaoFeriasEmDias, ParteSemGanhosUsaOPercentualCadastrado) {
  Sql("insert into FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOOUTEMP, CODIGOCENTROCUSTO, PERCENTUAL) "
      "values (1, 10, 1, 0, 9, 40)");
  Linha(TnMoxCalcularProvisaoFeriasEmDiasRateio::cEventoINSSProvisao, 8, 10);
  Linha(TnMoxCalcularProvisaoFeriasEmDiasRateio::cEventoINSSProvisao, 9, 10);
  e_.SetProvisaoMesINSS(50);
  e_.SetDiasAdquiridosCompet(2.5);
  TnServicosRateioProvisaoFeriasEmDias s = PadraoServicosRateioProvisaoFeriasEmDias();
  s.NovaListaCombinacaoCentroCusto = [] { return std::make_unique<teste_rateio::TListaCombinacao>(); };
  TnMoxCalcularProvisaoFeriasEmDiasRateio r(c_, e_, cur_, s);
  ASSERT_FALSE(r.ModoRescisaoComplementar());
  r.CalcularRateio();
  r.Ratear();
  const auto p = r.DadosRateioNormal();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_DOUBLE_EQ(p[0]->ProvisaoMesINSS(), 0);
  EXPECT_DOUBLE_EQ(p[1]->ProvisaoMesINSS(), 20);
  EXPECT_DOUBLE_EQ(r.Totais().ProvisaoMesINSS, 20);
}

// One employee apportioned between two cost centres with the steps of the
// system: the shares are written as rows of PROVISAOFERIASEMDIASRATEIO whose
// amounts add up to the employee's row, the cent left by the shares going to
// the greatest one, and the INSS totals are written back into that row.
TEST_P(CasosRateioProvisaoFeriasEmDias, RateioCompletoGravaPartesQueSomamALinhaDoFuncionario) {
  LinhaEstrutura(101, 5, 1000, "03.01.01.01", 1);
  LinhaEstrutura(101, 6, 500, "03.01.01.01", 1);
  LinhaEstrutura(102, 5, 333, "03.01.50.01", 1);
  LinhaEstrutura(102, 6, 167, "03.01.50.01", 1);
  LinhaEstrutura(103, 5, 80, "98.01.03.01", 2);
  LinhaEstrutura(103, 6, 40, "98.01.03.01", 2);
  e_.SetDiasAdquiridosCompet(2.5);
  e_.SetProvisaoMesRemuneracao(125.01);  // the shares give 83.33 + 41.67
  e_.SetProvisaoMesTercoFerias(41.67);
  e_.SetProvisaoMesFGTS(10);
  e_.SetAjusteRemuneracao(10);
  TnMoxGravarDadosProvisaoFeriasEmDiasUtil(e_).GravarDados();

  TnMoxCalcularProvisaoFeriasEmDiasRateio r(c_, e_, cur_);
  ASSERT_FALSE(r.ModoRescisaoComplementar());
  r.CalcularRateio();
  r.Ratear();
  r.AplicarArredondamentoRateio();
  r.GravarRateio();
  r.AtualizarValoresINSSEmpresa();

  auto partes = pl::ExecutarSQL(
      "select SEQ, CODIGOCENTROCUSTO, CODIGOOUTEMPEMP, PROVISAOMESREMUNERACAO, PROVISAOMESTERCOFERIAS, "
      "PROVISAOMESFGTS from PROVISAOFERIASEMDIASRATEIO where CODIGOEMPRESA = 1 and CODIGOFUNCCONTR = 10 order by SEQ");
  ASSERT_EQ(partes->RecordCount(), 2);
  struct Esperado {
    int seq;
    double centro, rem, terco, fgts;
  } esperados[] = {{1, 5, 83.34, 27.75, 6.67}, {2, 6, 41.67, 13.92, 3.33}};
  partes->First();
  for (const Esperado& x : esperados) {
    EXPECT_EQ(partes->FieldByName("SEQ")->AsInteger(), x.seq);
    EXPECT_DOUBLE_EQ(partes->FieldByName("CODIGOCENTROCUSTO")->AsFloat(), x.centro) << x.seq;
    EXPECT_TRUE(partes->FieldByName("CODIGOOUTEMPEMP")->IsNull()) << x.seq;
    EXPECT_DOUBLE_EQ(partes->FieldByName("PROVISAOMESREMUNERACAO")->AsFloat(), x.rem) << x.seq;
    EXPECT_DOUBLE_EQ(partes->FieldByName("PROVISAOMESTERCOFERIAS")->AsFloat(), x.terco) << x.seq;
    EXPECT_DOUBLE_EQ(partes->FieldByName("PROVISAOMESFGTS")->AsFloat(), x.fgts) << x.seq;
    partes->Next();
  }

  const char* colunas[] = {"PROVISAOMESREMUNERACAO", "PROVISAOMESTERCOFERIAS", "PROVISAOMESFGTS",
                           "PROVISAOMESPIS",         "PROVISAOMESINSS",        "PAGOREMUNERACAO",
                           "PAGOTERCOFERIAS",        "PAGOINSS",               "PAGOFGTS",
                           "AJUSTEREMUNERACAO",      "AJUSTETERCOFERIAS",      "AJUSTEINSS",
                           "AJUSTEFGTS",             "DIFERENCAPAGAMENTOINSS", "SALDOFINALINSS"};
  auto funcionario = pl::ExecutarSQL(
      "select * from PROVISAOFERIASEMDIAS where CODIGOEMPRESA = 1 and CODIGOFUNCCONTR = 10 and CODIGOESTAB = 2");
  ASSERT_EQ(funcionario->RecordCount(), 1);
  for (const char* coluna : colunas) {
    auto soma = pl::ExecutarSQL(std::string("select sum(") + coluna +
                                ") as TOTAL from PROVISAOFERIASEMDIASRATEIO where CODIGOEMPRESA = 1 and "
                                "CODIGOFUNCCONTR = 10");
    EXPECT_NEAR(soma->FieldByName("TOTAL")->AsFloat(), funcionario->FieldByName(coluna)->AsFloat(), 1e-9) << coluna;
  }
  EXPECT_DOUBLE_EQ(funcionario->FieldByName("AJUSTEREMUNERACAO")->AsFloat(), 10);
  EXPECT_DOUBLE_EQ(funcionario->FieldByName("PROVISAOMESREMUNERACAO")->AsFloat(), 125.01);
}

}  // namespace teste
