#pragma once
// The company share's plan and band rows read from the database, unchanged
// on Firebird and PostgreSQL: plans in force at the competence, the
// dependants' latest plans, the bands of the latest competence.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/providerfiles/coparticipation/RateioCoparticipacao.h"

namespace teste {

class RateioCoparticipacaoBanco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
  }
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

TEST_P(RateioCoparticipacaoBanco, CarregaPlanosVigentesEFaixasDaUltimaCompetencia) {
  // Contract 1: an ended plan at 90 % and the plan in force at 30 %.
  Sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, DATAFINAL, "
      "CODIGOTIPOPLANOSAUDE, PERCEMPMENSALTIT) VALUES (1, 1, 10, DATE '2023-01-01', DATE '2023-12-31', 2, 90)");
  Sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGOTIPOPLANOSAUDE, "
      "PERCEMPMENSALTIT) VALUES (1, 1, 10, DATE '2024-01-01', 2, 30)");
  // Contract 2: percentage left open; its dependant's plan of 2024 replaces 2023's.
  Sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGOTIPOPLANOSAUDE) "
      "VALUES (1, 2, 10, DATE '2024-01-01', 2)");
  Sql("INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGODEPEND, "
      "PERCEMPOUTDEP) VALUES (1, 2, 10, DATE '2023-01-01', 1, 5)");
  Sql("INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGODEPEND, "
      "PERCEMPOUTDEP) VALUES (1, 2, 10, DATE '2024-01-01', 1, 40)");
  // Bands of 2024 (0/19/29 at 10/20/30 %) replace those of 2023; 2026's are not in force yet.
  auto faixa = [](const char* compet, int ini, int fim, int perc) {
    Sql(std::string("INSERT INTO OPERTPPLANOSAUDEDET (CODIGOEMPRESA, CODIGOOUTEMPEMP, CODIGOTIPOPLANOSAUDE, COMPET, "
                    "IDADEINICIO, IDADEFIM, PERCEMPMENSALTIT) VALUES (1, 10, 2, DATE '") +
        compet + "', " + std::to_string(ini) + ", " + std::to_string(fim) + ", " + std::to_string(perc) + ")");
  };
  faixa("2023-01-01", 0, 200, 50);
  faixa("2024-01-01", 0, 18, 10);
  faixa("2024-01-01", 19, 28, 20);
  faixa("2024-01-01", 29, 200, 30);
  faixa("2026-01-01", 0, 200, 70);

  copart::TnRateioCoparticipacao r;
  r.Carregar(1, pl::EncodeDate(2025, 3, 1));
  const copart::TRateio t = r.CalcularRateio({1, 1, 10, 0, 2, 100.0, 0, 40, 0, false});
  EXPECT_DOUBLE_EQ(t.Empresa, 30.0);
  EXPECT_DOUBLE_EQ(t.Funcionario, 70.0);
  EXPECT_DOUBLE_EQ(r.Percentual({1, 2, 10, 0, 2, 100.0, 0, 25, 0, false}), 20.0);
  EXPECT_DOUBLE_EQ(r.Percentual({1, 2, 10, 1, 3, 100.0, 0, 25, 10, false}), 40.0);
}

}  // namespace teste
