#pragma once
// Salary row of a collective-agreement calculation: every row of the
// agreement's code, or the row of the latest effective date of the
// homologation month; run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

class CasosSalarioDissidio : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2023, 12, 1));
  }
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  // A salary row of contract `contrato` (effective date and agreement code
  // when not 0).
  static void Salario(int contrato, pl::TDateTime inicio, int seq, double valor, pl::TDateTime efeito = 0,
                      int dissidio = 0) {
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
        "DATAEFEITO, CODIGOSINDDISSIDIOEMP) VALUES (1, :F, :D, :S, 1, :V, :E, :C)",
        pl::VarArrayOf({contrato, pl::Variant::FromDate(inicio), seq, valor,
                        efeito == 0 ? pl::Variant::Null() : pl::Variant::FromDate(efeito),
                        dissidio == 0 ? pl::Variant::Null() : pl::Variant(dissidio)}));
  }

  // An agreement trial of December 2023 for contracts 1 and 2.
  TmoxOCalculo& Calculo() {
    calculo_ = std::make_unique<TmoxOCalculo>();
    calculo_->FIDCalculo = 300;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = tncfFolhaApurDifSalRascunhoCalc;
    c.FTipoDctoCompl = 3;
    c.FCompet = c.FDataInicial = pl::EncodeDate(2023, 12, 1);
    c.FDataFinal = pl::EncodeDate(2023, 12, 31);
    c.FDataPgto = pl::EncodeDate(2024, 1, 5);
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    for (int contrato : {1, 2})
      pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (300, 1, :F)",
                            pl::Variant(contrato));
    calculo_->InstanciarSQLCursores();
    return *calculo_;
  }

  // Value of each row by contract and start date.
  static std::vector<std::string> Linhas(pl::TnClientDataSet& ds) {
    std::vector<std::string> r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r.push_back(std::to_string(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger()) + " " +
                  pl::DateToStr(ds.FieldByName("DATAINICIAL")->AsDateTime()) + " " +
                  std::to_string(static_cast<int>(ds.FieldByName("VALORSAL")->AsFloat() * 100)));
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
};

TEST_P(CasosSalarioDissidio, AgreementCodeReadsEveryRowOfThatAgreement) {
  Salario(1, pl::EncodeDate(2023, 11, 1), 1, 3100, 0, 3);
  Salario(1, pl::EncodeDate(2023, 12, 1), 1, 3200, 0, 3);
  Salario(1, pl::EncodeDate(2023, 12, 5), 1, 3300, 0, 4);
  TmoxOCalculo& calc = Calculo();
  calc.Container().FCodigoSindDissidioEmp = 3;
  calc.CarregarCursorFuncSalario();
  EXPECT_EQ(Linhas(*calc.Container().FcurFuncSalario),
            (std::vector<std::string>{"1 " + pl::DateToStr(pl::EncodeDate(2023, 11, 1)) + " 310000",
                                      "1 " + pl::DateToStr(pl::EncodeDate(2023, 12, 1)) + " 320000"}));
}

TEST_P(CasosSalarioDissidio, EffectiveDateChoosesTheLatestEffectOfTheHomologationMonth) {
  // Contract 1: two rows of November with effective dates, a later row of
  // December without; contract 2: no row of November with an effective date.
  Salario(1, pl::EncodeDate(2023, 11, 5), 1, 3300, pl::EncodeDate(2023, 9, 1));
  Salario(1, pl::EncodeDate(2023, 11, 5), 2, 3400, pl::EncodeDate(2023, 10, 1));
  Salario(1, pl::EncodeDate(2023, 12, 10), 1, 3500);
  Salario(2, pl::EncodeDate(2023, 12, 10), 1, 16);
  TmoxOCalculo& calc = Calculo();
  TCalculoContainer& c = calc.Container();
  c.FConsiderarHistoricoSalario = 1;
  c.FDataHomolog = pl::EncodeDate(2023, 11, 20);
  c.FDataAlteracao = pl::EncodeDate(2023, 9, 15);
  ASSERT_TRUE(c.CalcularHistoricoPelaDataEfeito());
  calc.CarregarCursorFuncSalario();
  calc.CarregarCursorFuncSalarioReducao();
  const std::string nov = pl::DateToStr(pl::EncodeDate(2023, 11, 5));
  const std::string dez = pl::DateToStr(pl::EncodeDate(2023, 12, 10));
  EXPECT_EQ(Linhas(*c.FcurFuncSalario), (std::vector<std::string>{"1 " + nov + " 340000", "2 " + dez + " 1600"}));
  // Without reductions, the agreement trial limits the effect by the change
  // date.
  EXPECT_EQ(Linhas(*c.FcurFuncSalarioSemReducao),
            (std::vector<std::string>{"1 " + nov + " 330000", "2 " + dez + " 1600"}));
}

}  // namespace teste
