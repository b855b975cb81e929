#pragma once
// The working-day search by a holiday table; the same cases run on Firebird
// and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/DiaUtil.h"
#include "platform/db/ExecutarSQL.h"

namespace pl::teste {

class CasosDiaUtil : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // Table 1: Friday 14/03/2025 and Monday 03/03/2025; table 2: Tuesday 04/03/2025.
    for (auto [t, d] : {std::pair{1, EncodeDate(2025, 3, 14)}, {1, EncodeDate(2025, 3, 3)}, {2, EncodeDate(2025, 3, 4)}})
      ExecutarSQLDireto("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (:T, :D)",
                        VarArrayOf({t, Variant::FromDate(d)}));
  }
  void TearDown() override {
    FecharConexao();
    db_.reset();
  }
  std::unique_ptr<TBancoTeste> db_;
};

TEST_P(CasosDiaUtil, DiaUtilPorTabelaDeFeriados) {
  struct Caso {
    TDateTime data;
    bool avancar;
    int tabela;
    bool semSabado;
    int n;
    TDateTime esperado;
    const char* oque;
  } casos[] = {
      {EncodeDate(2025, 3, 12), true, 1, false, 1, EncodeDate(2025, 3, 12), "a working day is its own first"},
      {EncodeDate(2025, 3, 14), false, 1, false, 1, EncodeDate(2025, 3, 13), "holiday, backward"},
      {EncodeDate(2025, 3, 14), true, 1, false, 1, EncodeDate(2025, 3, 15), "holiday, forward to Saturday"},
      {EncodeDate(2025, 3, 14), true, 1, true, 1, EncodeDate(2025, 3, 17), "holiday, forward past the weekend"},
      {EncodeDate(2025, 3, 16), false, 1, true, 1, EncodeDate(2025, 3, 13), "Sunday back past the Friday holiday"},
      {EncodeDate(2025, 3, 14), true, 2, true, 1, EncodeDate(2025, 3, 14), "another table's holiday"},
      {EncodeDate(2025, 3, 1), true, 1, true, 5, EncodeDate(2025, 3, 10), "fifth working day after a holiday"},
      {EncodeDate(2025, 3, 1), true, 1, false, 5, EncodeDate(2025, 3, 7), "Saturdays counted"},
      {EncodeDate(2025, 3, 1), true, 9, true, 40, EncodeDate(2025, 4, 25), "beyond the first window"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PegarDiaUtil(c.data, c.avancar, c.tabela, c.semSabado, c.n), c.esperado) << c.oque;
  // The same inside a run that keeps the holidays read (each window twice:
  // the second answered from what the first kept), and after it.
  {
    TFeriadosDaExecucao execucao;
    for (int vez = 1; vez <= 2; ++vez)
      for (const Caso& c : casos)
        EXPECT_EQ(PegarDiaUtil(c.data, c.avancar, c.tabela, c.semSabado, c.n), c.esperado) << c.oque << ", vez " << vez;
  }
  // What the run kept is gone with it: a holiday recorded after it counts.
  ExecutarSQLDireto("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (1, :D)",
                    Variant::FromDate(EncodeDate(2025, 3, 12)));
  EXPECT_EQ(PegarDiaUtil(EncodeDate(2025, 3, 12), true, 1, false, 1), EncodeDate(2025, 3, 13));
}

}  // namespace pl::teste
