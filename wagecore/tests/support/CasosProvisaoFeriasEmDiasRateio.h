#pragma once
// The apportionment of the vacation provision in days with the rules that
// read the database (the employee's registered apportionment, the
// complementary-termination check); run unchanged on Firebird and on
// PostgreSQL.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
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

}  // namespace teste
