#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the selection of a run's
// employees into CLCFOLHA.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// The other-contract part is left to its own tests.
class TCalculoSelecao : public TmoxOCalculo {
 public:
  bool CalcularOutrosContratos() override { return false; }
};

// Company 1, March 2024, monthly period 5: contract 1 active, 2 terminated in
// February, 3 transferred to a group company on 15 March, 4 already
// calculated in the period, 5 terminated on 10 March without transfer,
// 6 intermittent (category 111), 7 without 13th salary, 8 transferred on
// the 1st of March.
class CasosSelecaoFuncionarios : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    pl::RestaurarModosPadrao();
    pl::SetModoTeste(true);
    TFabricaDadosFolha f;
    f.Empresa();
    const auto d = [](int m, int dia) { return pl::EncodeDate(2024, m, dia); };
    f.Contrato({.Contrato = 1});
    f.Contrato({.Contrato = 2, .DataDem = d(2, 20)});
    f.Contrato({.Contrato = 3, .DataDem = d(3, 15)});
    f.Contrato({.Contrato = 4});
    f.Contrato({.Contrato = 5, .DataDem = d(3, 10)});
    f.Contrato({.Contrato = 6, .CategeSocial = 111});
    f.Contrato({.Contrato = 7});
    f.Contrato({.Contrato = 8, .DataDem = d(3, 1)});
    f.Periodo({.Codigo = 5, .TipoCalc = 1, .Compet = d(3, 1)});
    f.Periodo({.Codigo = 6, .TipoCalc = 21, .Compet = d(3, 1), .Seq = 2});
    pl::TTransacao t;
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET RECEBE13SAL = '0' WHERE CODIGOFUNCCONTR = 7");
    pl::ExecutarSQLDireto("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (1, 'Transferência', '11')");
    pl::ExecutarSQLDireto("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (2, 'Pedido', '01')");
    for (auto [contrato, causa, data] : {std::tuple{3, 1, d(3, 15)}, std::tuple{5, 2, d(3, 10)},
                                         std::tuple{8, 1, d(3, 1)}})
      pl::ExecutarSQLDireto(
          "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA) "
          "VALUES (1, :F, 0, :D, 1, :C)",
          pl::VarArrayOf({contrato, pl::Variant::FromDate(data), causa}));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 4, 5)");
    t.Commit();
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    pl::FecharConexao();
    db_.reset();
  }

  static void Preparar(TmoxOCalculo& calc, int tipo, int periodo, const std::string& funcs = "") {
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    c.FCodigoPerCalc = periodo;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FEmpresas = "1";
    c.FFuncs = funcs;
  }

  // Contract and whether DATADEM is set, of the rows of the run.
  static std::vector<std::pair<int, bool>> Linhas(int idCalculo) {
    std::vector<std::pair<int, bool>> r;
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, DATADEM FROM CLCFOLHA WHERE IDCALCULO = :I ORDER BY CODIGOFUNCCONTR",
        pl::Variant(idCalculo));
    for (ds->First(); !ds->Eof(); ds->Next())
      r.emplace_back(ds->Fields(0)->AsInteger(), !ds->Fields(1)->IsNull());
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
};

// Monthly run: the active contract, the one terminated in the period, the
// one transferred to a group company mid-month with no termination date;
// not the one terminated before, nor the one already calculated, nor the
// one transferred on the first of the month, whose termination stands.
TEST_P(CasosSelecaoFuncionarios, CalculoMensal) {
  TCalculoSelecao calc;
  Preparar(calc, tncfNormal, 5);
  calc.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Linhas(calc.IdCalculo()), (std::vector<std::pair<int, bool>>{
                                          {1, false}, {3, false}, {5, true}, {6, false}, {7, false}, {8, true}}));
}

// With recalculation the contract already calculated comes back.
TEST_P(CasosSelecaoFuncionarios, RecalcularIncluiJaCalculado) {
  TCalculoSelecao calc;
  Preparar(calc, tncfNormal, 5, "4");
  calc.Container().FRecalcular = true;
  calc.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Linhas(calc.IdCalculo()), (std::vector<std::pair<int, bool>>{{4, false}}));
}

// 13th salary: no intermittent worker, nobody without 13th salary.
TEST_P(CasosSelecaoFuncionarios, DecimoTerceiroSemIntermitenteNemSemDireito) {
  TCalculoSelecao calc;
  Preparar(calc, tncfDecTerSal, 6, "1;6;7");
  calc.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Linhas(calc.IdCalculo()), (std::vector<std::pair<int, bool>>{{1, false}}));
}

// Two runs side by side, each under its own id, never see each other's rows.
TEST_P(CasosSelecaoFuncionarios, DuasExecucoesLadoALado) {
  TCalculoSelecao a, b;
  ASSERT_NE(a.IdCalculo(), b.IdCalculo());
  Preparar(a, tncfNormal, 5, "1");
  Preparar(b, tncfNormal, 5, "1;3");
  a.CadastrarFuncionarioParaCalc();
  b.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Linhas(a.IdCalculo()), (std::vector<std::pair<int, bool>>{{1, false}}));
  EXPECT_EQ(Linhas(b.IdCalculo()), (std::vector<std::pair<int, bool>>{{1, false}, {3, false}}));
}

// A selection text that is not codes and ranges never reaches the database.
TEST_P(CasosSelecaoFuncionarios, SelecaoInvalidaRecusada) {
  TCalculoSelecao calc;
  Preparar(calc, tncfNormal, 5, "1) or (1=1");
  EXPECT_ANY_THROW(calc.CadastrarFuncionarioParaCalc());
  EXPECT_TRUE(Linhas(calc.IdCalculo()).empty());
  EXPECT_FALSE(pl::nDMConexao()->InTransaction(1));
}

}  // namespace teste
