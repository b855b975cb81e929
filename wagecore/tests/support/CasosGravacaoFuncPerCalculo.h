/*
 * Runs GravarFuncPerCalculo against a test database and reads FUNCPERCALCULO back to check what
 * was stored. The fixture fills one calculation container with in-memory cursors for contract 7 of
 * company 1 in March 2024, and the cases alter a few fields of it before saving. Each case opens
 * transaction 1 on the shared connection, saves, and commits or rolls back before it queries. The
 * suite is parameterised by database type, so a source file that includes it has to instantiate
 * it.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the employee's period
// row with the history entries in force at the period's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoFuncPerCalculo.h"

namespace teste {

class CasosGravacaoFuncPerCalculo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // The arguments run year, month, day: D(2024, 3, 10) is 10 March 2024.
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  // Values in a row are matched to campos by position, so both lists must keep the same order. The
  // fields have to exist before CreateDataSet, and First() leaves the cursor on the first row for
  // code that reads the current record.
  static std::unique_ptr<pl::TnClientDataSet> Cursor(const std::vector<std::pair<std::string, pl::TFieldType>>& campos,
                                                     const std::vector<std::vector<pl::Variant>>& linhas) {
    auto ds = std::make_unique<pl::TnClientDataSet>();
    for (const auto& [nome, tipo] : campos) ds->AddField(nome, tipo);
    ds->CreateDataSet();
    for (const auto& l : linhas) ds->AppendRecord(l);
    ds->First();
    return ds;
  }
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp and the test body is not run, but TearDown still is, with db_
    // null.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoPerCalc = 3;
    c.FCodigoTipoCalc = tncfNormal;
    c.FDataInicial = pl::EncodeDate(2024, 3, 1);
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = pl::EncodeDate(2024, 4, 5);
    // Larger than a 32-bit integer can hold (2147483647), so a narrowing anywhere on the way to
    // SEQCALCULO shows up in the comparison.
    c.FSeqCalculo = 5000000000LL;
    c.FIndicadorINSS = 2;
    const std::pair<std::string, pl::TFieldType> emp{"CODIGOEMPRESA", pl::ftInteger}, con{"CODIGOFUNCCONTR",
                                                                                           pl::ftInteger};
    c.FcurFuncCargo = Cursor({emp, con, {"DATAINICIAL", pl::ftDate}}, {{1, 7, D(2023, 5, 1)}});
    // Contract 7 has three entries: January 2023, 10 March and 5 April 2024. With the period
    // ending on 31 March, 10 March is the latest one in force. The 20 March row of contract 6 is
    // later still and would win if the contract were not compared.
    c.FcurFuncEscala = Cursor({emp, con, {"DATAINICIAL", pl::ftDate}},
                              {{1, 6, D(2024, 3, 20)}, {1, 7, D(2023, 1, 1)}, {1, 7, D(2024, 3, 10)},
                               {1, 7, D(2024, 4, 5)}, {1, 8, D(2024, 3, 1)}});
    c.FcurFuncLocal = Cursor({emp, con, {"DATATRANSF", pl::ftDate}}, {{1, 6, D(2024, 1, 1)}});  // none of 7
    c.FcurFuncSalario =
        Cursor({emp, con, {"DATAINICIAL", pl::ftDate}, {"SEQ", pl::ftInteger}}, {{1, 7, D(2024, 2, 1), 2}});
    c.curSindicato = Cursor({{"CODIGOSIND", pl::ftInteger}, {"DATASINDCONVENCAO", pl::ftDate},
                             {"DATASINDCONTRIB1", pl::ftDate}, {"DATASINDCONTRIB2", pl::ftDate},
                             {"DATASINDCONTRIB3", pl::ftDate}, {"DATASINDCONTRIB4", pl::ftDate},
                             {"DATASINDCONTRIB5", pl::ftDate}, {"DATASINDCONTRIB6", pl::ftDate}},
                            {{12, D(2024, 1, 1), D(2024, 3, 1), pl::Variant::Null(), pl::Variant::Null(),
                              pl::Variant::Null(), pl::Variant::Null(), pl::Variant::Null()}});
    c.FcurFuncionario = Cursor({emp, con, {"DATAFUNCSINDICATO", pl::ftDate}}, {{1, 7, pl::Variant::Null()}});
    // Event 5021 with a value makes EMITEENVEL come out as "1"; the complementary case clears the
    // list and expects "0".
    auto liquido = std::make_unique<TDadosEvento>(5021);
    liquido->Valor = 2500;
    c.FEventoCalculado.push_back(std::move(liquido));
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  static int Contar() {
    return pl::ExecutarSQL("SELECT COUNT(*) AS N FROM FUNCPERCALCULO")->FieldByName("N")->AsInteger();
  }
  // User 42 ends up in CODIGOUSUARIO. The 0.25 added to the date is a quarter of a day, 06:00.
  void Gravar() { GravarFuncPerCalculo(c, tiNenhum, false, 42, pl::EncodeDate(2024, 3, 31) + 0.25); }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c;
};

TEST_P(CasosGravacaoFuncPerCalculo, LinhaComOsHistoricosEmVigorNoFimDoPeriodo) {
  pl::nDMConexao()->StartTransaction(1);
  Gravar();
  pl::nDMConexao()->Commit(1);
  auto ds = pl::ExecutarSQL("SELECT * FROM FUNCPERCALCULO");
  ASSERT_EQ(ds->RecordCount(), 1);
  auto data = [&](const char* campo) { return ds->FieldByName(campo)->AsDateTime(); };
  EXPECT_EQ(ds->FieldByName("CODIGOPERCALCULO")->AsInteger(), 3);
  EXPECT_DOUBLE_EQ(data("DATACARGO"), pl::EncodeDate(2023, 5, 1));
  EXPECT_DOUBLE_EQ(data("DATAESCALA"), pl::EncodeDate(2024, 3, 10));  // not the April row
  EXPECT_TRUE(ds->FieldByName("DATALOCAL")->IsNull());  // only another contract's transfer
  EXPECT_DOUBLE_EQ(data("DATASALARIO"), pl::EncodeDate(2024, 2, 1));
  EXPECT_EQ(ds->FieldByName("SEQFUNCSALARIO")->AsInteger(), 2);
  EXPECT_DOUBLE_EQ(data("DATAPGTOFOLHA"), pl::EncodeDate(2024, 4, 5));
  EXPECT_EQ(ds->FieldByName("SEQCALCULO")->AsLargeInt(), 5000000000LL);
  // An ordinary payroll is its own tax company and period, so these two repeat the row's 1 and 3;
  // the complementary case below expects both null.
  EXPECT_EQ(ds->FieldByName("CODIGOEMPRESAIMP")->AsInteger(), 1);
  EXPECT_EQ(ds->FieldByName("CODIGOPERCALCIMP")->AsInteger(), 3);
  EXPECT_EQ(ds->FieldByName("EMITEENVEL")->AsString(), "1");
  EXPECT_EQ(ds->FieldByName("CODIGOSIND")->AsInteger(), 12);
  EXPECT_DOUBLE_EQ(data("DATASINDCONVENCAO"), pl::EncodeDate(2024, 1, 1));
  EXPECT_DOUBLE_EQ(data("DATASINDCONTRIB1"), pl::EncodeDate(2024, 3, 1));
  EXPECT_TRUE(ds->FieldByName("DATASINDCONTRIB2")->IsNull());
  EXPECT_TRUE(ds->FieldByName("DATAFUNCSINDICATO")->IsNull());
  EXPECT_TRUE(ds->FieldByName("DATAESCALAVALETRANSP")->IsNull());
  // Same number as the fixture's FIndicadorINSS.
  EXPECT_EQ(ds->FieldByName("INDMV")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("GERARESOCIAL")->AsInteger(), 0);
  EXPECT_EQ(ds->FieldByName("CODIGOUSUARIO")->AsInteger(), 42);
}

TEST_P(CasosGravacaoFuncPerCalculo, ComplementoPorAcordoSemEmpresaEPeriodoDeImposto) {
  c.FCodigoTipoCalc = tncfFolhaCompl;
  // Together with the complementary type, the value 2 is what leaves the tax company and period
  // empty.
  c.FTipoDctoCompl = 2;
  c.FEventoCalculado.clear();  // no net pay: no payslip
  pl::nDMConexao()->StartTransaction(1);
  Gravar();
  pl::nDMConexao()->Commit(1);
  auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESAIMP, CODIGOPERCALCIMP, EMITEENVEL FROM FUNCPERCALCULO");
  EXPECT_TRUE(ds->FieldByName("CODIGOEMPRESAIMP")->IsNull());
  EXPECT_TRUE(ds->FieldByName("CODIGOPERCALCIMP")->IsNull());
  EXPECT_EQ(ds->FieldByName("EMITEENVEL")->AsString(), "0");
}

// In a company with processes the pass without them writes the row once.
TEST_P(CasosGravacaoFuncPerCalculo, EmpresaComProcessosUmaLinhaPorPeriodo) {
  c.FEmpresaTemProcessos = true;
  pl::nDMConexao()->StartTransaction(1);
  // Both passes share one transaction and one key. A second insert would raise an exception, as
  // the next case shows, so reaching the count already means that one pass wrote nothing.
  c.FCalculoComProcessos = false;
  Gravar();
  c.FCalculoComProcessos = true;
  Gravar();
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Contar(), 1);
}

TEST_P(CasosGravacaoFuncPerCalculo, FalhaNomeiaOsValoresENadaFica) {
  pl::nDMConexao()->StartTransaction(1);
  Gravar();
  // Stays empty when the second save does not throw, and both searches below then fail.
  std::string msg;
  try {
    Gravar();  // same key
  } catch (const pl::Exception& e) {
    msg = e.what();
  }
  // The rollback has to precede the count: PostgreSQL refuses further statements in a transaction
  // after an error. It also removes the first, successful row, hence the expected 0.
  pl::nDMConexao()->RollBack(1);
  // The line end is part of the search, so that 3 does not match a longer number such as 30.
  EXPECT_NE(msg.find("CODIGOPERCALCULO = 3\r\n"), std::string::npos) << msg;
  EXPECT_NE(msg.find("EMITEENVEL = 1\r\n"), std::string::npos) << msg;
  EXPECT_EQ(Contar(), 0);
}

}  // namespace teste
