#pragma once
// Cases of the termination and intermittent integrations over the cursors the
// run loads from recorded terminations and receipts, run unchanged on
// Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/IntegracaoApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

class CasosIntegracao : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2023, 12, 1));
    // Company 2 has a contract of the same code.
    fab_.Empresa({2, "Outra Empresa", 1, "11222333000181"});
    TContratoTeste outro;
    outro.Empresa = 2;
    outro.Contrato = 1;
    outro.Pessoa = 9;
    fab_.Contrato(outro);
    Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC) VALUES (1, 'Sem justa causa', '1')");
  }
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }

  // A monthly run of December 2023 over contract 1 of companies 1 and 2, its
  // recorded results loaded, positioned on company 1.
  teste_integracao::TCalculoIntegracao& Calculo() {
    calculo_ = std::make_unique<teste_integracao::TCalculoIntegracao>();
    calculo_->FIDCalculo = 51;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = tncfNormal;
    c.FCompet = pl::EncodeDate(2023, 12, 1);
    c.FCompetAgrupador = c.FCompet;
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2023, 12, 31);
    c.FDataPgto = pl::EncodeDate(2024, 1, 5);
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1,2";
    for (int empresa : {1, 2})
      Sql("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (51, :E, 1)",
          pl::VarArrayOf({empresa}));
    calculo_->InstanciarSQLCursores();
    calculo_->CarregarSQLAposLimparCalculo();
    teste_integracao::Registro(*calculo_, {{10, 1, 1, "01.01.01.01", 2, true, 1, 1},
                                           {30, 500, 80, "98.02.01"},
                                           {31, 502, 82, "98.01.01"},
                                           {40, 600, 0, "97.08.01"},
                                           {90, 5020, 99, "99.01.01"}});
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 1;
    return *calculo_;
  }

  TFabricaDadosFolha fab_;
  std::unique_ptr<pl::TBancoTeste> db_;
  std::unique_ptr<teste_integracao::TCalculoIntegracao> calculo_;
};

TEST_P(CasosIntegracao, TerminationOfTheCompanyWithItsOwnApportionment) {
  for (int empresa : {1, 2}) {
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
        "CODIGOCAUSA) VALUES (:E, 1, 1, :R, :P, 1, 1)",
        pl::VarArrayOf({empresa, D(2023, 12, 10), D(2023, 12, 15)}));
    const double fator = empresa;  // company 2's amounts differ
    for (auto [evento, base, valor] : std::vector<std::tuple<int, double, double>>{
             {1, 1000, 1000}, {500, 1000, 90}, {502, 1000, 80}, {5020, 1000, 830}})
      Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, "
          "VALOREVENTO) VALUES (:E, 1, 1, :V, :B, :X)",
          pl::VarArrayOf({empresa, evento, base * fator, valor * fator}));
  }
  int seq = 0;
  for (auto [empresa, cc, valor] :
       std::vector<std::tuple<int, int, double>>{{1, 10, 600}, {1, 20, 400}, {2, 30, 2000}})
    Sql("INSERT INTO RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, "
        "CODIGOCENTROCUSTO, BASEEVENTO, VALOREVENTO) VALUES (:E, 1, 1, 1, :S, :C, :B, :V)",
        pl::VarArrayOf({empresa, ++seq, cc, valor, valor}));

  teste_integracao::TCalculoIntegracao& calc = Calculo();
  calc.IntegrarRescisao();

  EXPECT_DOUBLE_EQ(calc.Valor(1), 1000);
  EXPECT_DOUBLE_EQ(calc.Valor(600), 830);
  EXPECT_DOUBLE_EQ(calc.Evento(502)->Base, 1000);
  ASSERT_NE(calc.Parte(1, 10), nullptr);
  EXPECT_DOUBLE_EQ(calc.Parte(1, 10)->Valor, 600);
  EXPECT_DOUBLE_EQ(calc.Parte(1, 20)->Valor, 400);
  EXPECT_EQ(calc.Parte(1, 30), nullptr);  // company 2's part of its own contract 1
  ASSERT_EQ(calc.gravacoes.size(), 1u);
  EXPECT_EQ(calc.gravacoes[0].Integrando, tiRescisao);
}

TEST_P(CasosIntegracao, IntermittentReceiptsOfTheCompetenceOnly) {
  struct TRecibo {
    int convocacao;
    pl::Variant compet;
    double salario;
  };
  for (const TRecibo& r : {TRecibo{1, D(2023, 12, 1), 500}, TRecibo{2, D(2023, 12, 1), 700},
                           TRecibo{3, D(2023, 11, 1), 999}}) {
    Sql("INSERT INTO RECIBOINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
        "SEQRECIBOINTERMITENTE, CODIGOTIPOCALC, DATAPGTO) VALUES (1, 1, :C, :M, 1, 40, :P)",
        pl::VarArrayOf({r.convocacao, r.compet, D(2024, 1, 5)}));
    for (auto [evento, base, valor] : std::vector<std::tuple<int, double, double>>{
             {1, r.salario, r.salario}, {502, r.salario, r.salario * 0.08}, {500, r.salario, r.salario * 0.09}})
      Sql("INSERT INTO INTERMITENTEEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
          "SEQRECIBOINTERMITENTE, CODIGOEVENTO, BASEEVENTO, VALOREVENTO) VALUES (1, 1, :C, :M, 1, :E, :B, :V)",
          pl::VarArrayOf({r.convocacao, r.compet, evento, base, valor}));
  }
  Sql("INSERT INTO INTERMITENTERATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, CODIGOTIPOCALC, "
      "SEQRECIBOINTERMITENTE, CODIGOEVENTO, SEQ, CODIGOCENTROCUSTO, BASEEVENTO, VALOREVENTO) "
      "VALUES (1, 1, 2, :M, 40, 1, 1, 1, 10, 700, 700)",
      pl::VarArrayOf({D(2023, 12, 1)}));

  teste_integracao::TCalculoIntegracao& calc = Calculo();
  calc.IntegrarIntermitente();

  EXPECT_DOUBLE_EQ(calc.Valor(1), 1200);  // November's receipt stays out
  EXPECT_DOUBLE_EQ(calc.Evento(1)->Base, 700);
  EXPECT_DOUBLE_EQ(calc.Evento(502)->Base, 1200);
  EXPECT_DOUBLE_EQ(calc.Valor(502), 96);
  EXPECT_DOUBLE_EQ(calc.Evento(500)->Base, 700);
  ASSERT_NE(calc.Parte(1, 10), nullptr);
  EXPECT_DOUBLE_EQ(calc.Parte(1, 10)->Valor, 700);
  ASSERT_EQ(calc.gravacoes.size(), 1u);
  EXPECT_EQ(calc.gravacoes[0].Integrando, tiIntermitente);
}

}  // namespace teste
