/*
 * Runs the eSocial flag update once per table case and compares the flags of all five period rows,
 * so a row changed by mistake fails the case just as a missed one does. SetUp builds the periods
 * and one row per period for contract 1. The test then resets the flags, fills the input record,
 * runs the update and reads the result back through Flags(). The cases share one database, so each
 * starts by undoing what the previous one wrote.
 */
#pragma once
// The eSocial generation flag written on the period rows of an employee
// after the recording, on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/services/nMoxORedefinirGerarEsocialFuncPerCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste_gerar_esocial {

// Company 1, contract 1 with rows in the March 2024 periods 10 (monthly),
// 11 (advance), 12 (13th salary), 14 (profit sharing) and in the April
// monthly period 13.
class CasosGerarESocialFuncPerCalculo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp, and the test body is not run. TearDown still is, with db_
    // null.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    teste::TFabricaDadosFolha f;
    f.Empresa({.Codigo = 1});
    const pl::TDateTime marco = pl::EncodeDate(2024, 3, 1);
    f.Periodo({.Codigo = 10, .TipoCalc = 1, .Compet = marco});
    f.Periodo({.Codigo = 11, .TipoCalc = 8, .Compet = marco});
    f.Periodo({.Codigo = 12, .TipoCalc = 21, .Compet = marco});
    f.Periodo({.Codigo = 13, .TipoCalc = 1, .Compet = pl::EncodeDate(2024, 4, 1)});
    f.Periodo({.Codigo = 14, .TipoCalc = 10, .Compet = marco});
    // 9 is a marker that none of the expected updates writes, so a 9 read later means the row was
    // left alone.
    for (int p : {10, 11, 12, 13, 14})
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, GERARESOCIAL) VALUES (1, 1, :P, 9)",
          pl::Variant(p));
  }
  void TearDown() override {
    // The connection is closed before the database object behind it is released.
    pl::FecharConexao();
    db_.reset();
  }
  // Flag of each period row, "period=flag ...".
  static std::string Flags() {
    // Every pair ends in a space, the last one too, so the expected strings need the trailing
    // space. ORDER BY 1 fixes the order of the periods.
    std::string r;
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOPERCALCULO, GERARESOCIAL FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 1 ORDER BY 1");
    for (ds->First(); !ds->Eof(); ds->Next()) r += ds->Fields(0)->AsString() + "=" + ds->Fields(1)->AsString() + " ";
    return r;
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosGerarESocialFuncPerCalculo, FlagPorTipoDeCalculoEDemissao) {
  const pl::TDateTime marco = pl::EncodeDate(2024, 3, 1);
  struct Caso {
    const char* nome;
    int tipo;
    int periodo;
    // 0 stands for an employee with no dismissal date.
    pl::TDateTime demissao;
    bool eventosESocial;
    bool dissidio;
    std::string esperado;
  } casos[] = {
      {"mensal: a competência menos 13º e PLR", 1, 10, 0, true, false, "10=1 11=1 12=9 13=9 14=9 "},
      {"mensal sem evento para o eSocial", 1, 10, 0, false, false, "10=0 11=9 12=9 13=9 14=9 "},
      {"mensal com demissão no mês: só a folha", 1, 10, pl::EncodeDate(2024, 3, 20), true, false,
       "10=2 11=9 12=9 13=9 14=9 "},
      {"demissão no mês com dissídio calculado", 1, 10, pl::EncodeDate(2024, 3, 20), true, true,
       "10=1 11=9 12=9 13=9 14=9 "},
      {"demissão em mês anterior", 1, 10, pl::EncodeDate(2024, 2, 10), true, false, "10=1 11=9 12=9 13=9 14=9 "},
      {"participação nos lucros", 10, 14, 0, true, false, "10=9 11=9 12=9 13=9 14=0 "},
      {"13º salário", 21, 12, 0, true, false, "10=9 11=9 12=1 13=9 14=9 "},
      {"rescisão sem período próprio: adiantamentos da competência", 60, 0, pl::EncodeDate(2024, 3, 20), true, false,
       "10=9 11=2 12=9 13=9 14=9 "},
  };
  // In the first case, type 1 on period 10 sets 10 and 11 to 1, while 12 and 14 (same month, other
  // types) and 13 (April) keep 9. With a dismissal on 20 March the same call touches only period
  // 10, with 2, or with 1 once a dissídio row exists.
  for (const Caso& c : casos) {
    pl::ExecutarSQLDireto("UPDATE FUNCPERCALCULO SET GERARESOCIAL = 9");
    // Without this delete, the row inserted by the dissídio case would still be there for the
    // cases after it and change their flags.
    pl::ExecutarSQLDireto("DELETE FROM SINDDISSIDIOCALCULOPARCDET");
    if (c.dissidio)
      pl::ExecutarSQLDireto(
          "INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOSINDDISSIDIOEMP, SEQ)"
          " VALUES (1, 1, 3, 1)");
    TDadosGerarEsocialFuncPerCalculo d;
    d.FCodigoTipoCalc = c.tipo;
    d.FCodigoEmpresa = "1";
    d.FCodigoFuncionario = 1;
    d.FCodigoPerCalc = c.periodo;
    d.FCompet = marco;
    d.FDataDemFunc = c.demissao;
    d.FTemEventoEnviarParaeSocial = c.eventosESocial;
    TnValidarGerarEsocialFuncPerCalculo(d).UpdateGerarEsocialFuncPerCalculo();
    // The case name is printed on failure, since all cases share this one assertion.
    EXPECT_EQ(Flags(), c.esperado) << c.nome;
  }
}

}  // namespace teste_gerar_esocial
