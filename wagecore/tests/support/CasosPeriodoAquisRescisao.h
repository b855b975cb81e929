/*
 * Runs PegarDataPerAquisRescisao through a table of cases, once for each database kind given as
 * test parameter. SetUp opens a test database with the default scenario of December 2023, and the
 * test adds acquisition periods to it. The employee, termination and union rows are built in
 * memory instead, so a result joins stored periods with in-memory rows through the company and
 * contract codes set on the container.
 */
#pragma once
// End of the acquisition period open at a termination, projected by the
// notice days; run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

class CasosPeriodoAquisRescisao : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // GTEST_SKIP leaves SetUp at once, so the lines below never touch an empty db_. TearDown still
  // runs after a skip.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2023, 12, 1));
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
};

TEST_P(CasosPeriodoAquisRescisao, EndOfTheAcquisitionPeriodOfTheProjectedTermination) {
  using teste_container::Cursor;
  using teste_container::D;
  // The periods follow one another without a gap, and these rows belong to contract 1 alone; the
  // case on contract 2 relies on that.
  for (int ano : {2022, 2023, 2024})
    pl::ExecutarSQLDireto("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) "
                          "VALUES (1, 1, :I, :F)",
                          pl::VarArrayOf({D(pl::EncodeDate(ano, 1, 6)), D(pl::EncodeDate(ano + 1, 1, 5))}));
  struct TCaso {
    const char* nome;
    int tipo;
    int contrato;
    std::string aviso;
    bool somaExtra;
    pl::TDateTime esperado;
  };
  const pl::TDateTime rescisao = pl::EncodeDate(2023, 12, 20);
  // A notice that is not a number adds no days, so 20/12/2023 itself selects the period ending
  // 05/01/2024. An expected 0 means no date.
  const TCaso casos[] = {
      // 20/12/2023 + 30 days of notice + 3 extra days: 22/01/2024.
      {"aviso projetado para o período seguinte", tncfRescisao, 1, "30", true, pl::EncodeDate(2025, 1, 5)},
      {"aviso não numérico", tncfRescisao, 1, "x", false, pl::EncodeDate(2024, 1, 5)},
      // 04/01/2024, or 07/01/2024 when the union adds the 3 extra days.
      {"sem os dias extras", tncfRescisaoCompl, 1, "15", false, pl::EncodeDate(2024, 1, 5)},
      {"com os dias extras", tncfRescisaoCompl, 1, "15", true, pl::EncodeDate(2025, 1, 5)},
      {"sem período aquisitivo: a data da rescisão", tncfRescisao, 2, "30", true, rescisao},
      {"fora da rescisão", tncfNormal, 1, "30", true, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // A new container for each case keeps anything computed for one from reaching the next.
    TCalculoContainer c;
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = caso.contrato;
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    std::vector<teste_container::TColuna> func;
    for (int i = 0; i < 12; ++i) func.push_back({"C" + std::to_string(i)});
    func[4].Tipo = pl::ftDateTime;
    std::vector<pl::Variant> linhaFunc(12, pl::Variant(0));
    linhaFunc[4] = D(pl::EncodeDate(2020, 1, 6));
    c.FcurFuncionario = Cursor(func, {linhaFunc});
    std::vector<teste_container::TColuna> resc;
    for (int i = 0; i < 41; ++i) resc.push_back({"C" + std::to_string(i)});
    resc[4].Tipo = pl::ftString;
    resc[8].Tipo = pl::ftDateTime;
    resc[40].Tipo = pl::ftString;
    std::vector<pl::Variant> linhaResc(41, pl::Variant(0));
    linhaResc[4] = caso.aviso;
    // Stays 3 in every case; column 5 of the union row decides whether the days count.
    linhaResc[5] = 3;
    linhaResc[8] = D(rescisao);
    linhaResc[40] = "0";
    c.curRescisao = Cursor(resc, {linhaResc});
    std::vector<teste_container::TColuna> sind;
    for (int i = 0; i < 90; ++i) sind.push_back({"C" + std::to_string(i)});
    std::vector<pl::Variant> linhaSind(90, pl::Variant(0));
    linhaSind[5] = caso.somaExtra ? 1 : 0;
    c.curSindicato = Cursor(sind, {linhaSind});
    EXPECT_EQ(c.PegarDataPerAquisRescisao(), caso.esperado);
  }
}

}  // namespace teste
