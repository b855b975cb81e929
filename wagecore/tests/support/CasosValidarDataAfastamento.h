/*
 * Runs the leave-date check for an employee with a work schedule and for one without.
 * CarregarDados looks for the monthly period that holds the date and prepares the consultation,
 * and ExecutarValidacao then runs it. A consultation that fails becomes a question to the user,
 * whose answer decides between going on and aborting. The fixture records the questions, so the
 * tests can also tell that none was asked.
 */
#pragma once
// The leave-date check through the calculation consultation; shared by the
// Firebird and the PostgreSQL programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/services/consultation/CalculoConsulta.h"
#include "wagecore/services/vacation/nMoxUtilValidarDataAfastamento.h"
#include "wagecore/tests/support/ConsultaHorasApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

class CasosValidarDataAfastamento : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));  // company 1, contracts 1 and 2, period 1 of 03/2024
    EscalaSemanal();
    NaEscala(1, 1);  // contract 2 has no schedule
    auto& r = pl::TnRespostasDialogo::Instancia();
    r.Limpar();
    r.SetRegistro([this](const pl::TnRegistroDialogo& d) { perguntas_.push_back(d.Texto); });
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The recorder captures this fixture, so it is taken out before the object is destroyed.
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    pl::FecharConexao();
    db_.reset();
  }
  std::vector<std::string> perguntas_;
  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
};

TEST_P(CasosValidarDataAfastamento, PeriodoDaDataEConsulta) {
  TnMoxUtilValidarDataAfastamento v;
  v.CodigoEmpresa = 1;
  v.CodigoFuncContr = 1;
  v.DataAfastamento = pl::EncodeDate(2024, 4, 10);  // no monthly period holds it
  v.CarregarDados();
  EXPECT_FALSE(v.ExistePerCalc());
  EXPECT_EQ(v.CodigoPerCalc(), 0);
  // Without a period there is nothing to consult, and the check ends with no exception and no
  // question.
  EXPECT_NO_THROW(v.ExecutarValidacao());
  v.DataAfastamento = pl::EncodeDate(2024, 3, 10);
  // The results belong to the last load, so a new date takes effect only after loading again.
  v.CarregarDados();
  EXPECT_TRUE(v.ExistePerCalc());
  EXPECT_EQ(v.CodigoPerCalc(), 1);
  // The competence is held as the last day of the month, not the first.
  EXPECT_EQ(v.CalculoConsulta().Compet, pl::EncodeDate(2024, 3, 31));
  EXPECT_EQ(v.CalculoConsulta().CodigoPerCalc, 1);
  EXPECT_NO_THROW(v.ExecutarValidacao());
  EXPECT_TRUE(perguntas_.empty());
}

TEST_P(CasosValidarDataAfastamento, ConsultaQueFalhaViraPergunta) {
  for (const char* resposta : {"Não", "Sim"}) {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro([this](const pl::TnRegistroDialogo& d) { perguntas_.push_back(d.Texto); });
    // The answer is given to the question containing this text. "Sim" means changing the entry, so
    // the check aborts; "Não" keeps it and the check ends normally.
    pl::TnRespostasDialogo::Instancia().Adicionar("Alterar este lançamento", resposta);
    perguntas_.clear();
    TnMoxUtilValidarDataAfastamento v;
    v.CodigoEmpresa = 1;
    // The contract without a schedule is what makes the consultation fail.
    v.CodigoFuncContr = 2;
    v.DataAfastamento = pl::EncodeDate(2024, 3, 10);
    v.CarregarDados();
    if (std::string(resposta) == "Sim")
      EXPECT_THROW(v.ExecutarValidacao(), pl::EAbort);
    else
      EXPECT_NO_THROW(v.ExecutarValidacao());
    ASSERT_EQ(perguntas_.size(), 1u);
    EXPECT_NE(perguntas_[0].find("Horário previsto é das "), std::string::npos) << perguntas_[0];
    EXPECT_NE(perguntas_[0].find(", o funcionário poderá não ser calculado.\nAlterar este lançamento?"),
              std::string::npos)
        << perguntas_[0];
  }
}

}  // namespace teste
