// Remunerations of a termination: the salaries of the months before it and
// the termination remuneration.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/results/nmoxOGravacaoRescisaoRemun.h"

namespace {

using pl::EncodeDate;

// The month formula is checked first on plain numbers, then through UltimosSalarios, which sums
// the events of the three months before the competence into an array, oldest first, and returns
// the leave days through its last argument. The SQL tests only look at the statement text for each
// database, so no connection is needed.
TEST(RemuneracaoRescisao, MesPelosDiasDeAfastamento) {
  struct TCaso {
    double integral, proporcional;
    int dias;
    double esperado;
  };
  // The proportional part is scaled to 30 days over the days not on leave: with 10 days, 1000 +
  // 200 x 30 / 20 = 1300. From 30 days on the month is worth 0, which also keeps the divisor from
  // reaching zero.
  const TCaso casos[] = {{1000, 200, 0, 1200}, {1000, 200, 10, 1300}, {1000, 200, 30, 0}, {1000, 200, 31, 0}};
  for (const auto& caso : casos)
    EXPECT_DOUBLE_EQ(RemuneracaoMes(caso.integral, caso.proporcional, caso.dias), caso.esperado) << caso.dias;
  // Here the days are days worked, not leave: 1000 + 440 / 22 x 30 = 1600.
  EXPECT_DOUBLE_EQ(RemuneracaoRescisao(1000, 440, 22), 1600);
  EXPECT_DOUBLE_EQ(RemuneracaoRescisao(1000, 440, 0), 1000);  // no days worked: the integral part only
}

TEST(RemuneracaoRescisao, CadaMesNaSuaPosicao) {
  // With June as the competence, March, April and May fill positions 0, 1 and 2. The 999 of June
  // itself is left out, and a month without events stays 0 rather than shifting the others.
  const pl::TDateTime compet = EncodeDate(2024, 6, 1);
  auto ev = [](int mes, int codigo, int remun, double valor) {
    return TEventoMesRescisao{EncodeDate(2024, mes, 1), codigo, remun, valor};
  };
  struct TCaso {
    const char* nome;
    std::vector<TEventoMesRescisao> eventos;
    std::array<double, 3> esperado;
  };
  // In the repeated-event case 80 is 70 + 5 + 5: of the two 5001 rows the 70 counts and the 50
  // does not, while both rows of event 10 are added.
  const TCaso casos[] = {
      {"tres meses", {ev(3, 1, 2, 100), ev(4, 1, 2, 200), ev(5, 1, 2, 300), ev(6, 1, 2, 999)}, {100, 200, 300}},
      {"so o mes anterior", {ev(5, 1, 2, 300)}, {0, 0, 300}},
      // The first and the third month back: each in its own place.
      {"primeiro e terceiro meses", {ev(3, 1, 2, 100), ev(5, 1, 2, 300)}, {100, 0, 300}},
      {"evento integral acima de 5000 repetido conta uma vez",
       {ev(5, 5001, 2, 50), ev(5, 5001, 2, 70), ev(5, 10, 2, 5), ev(5, 10, 2, 5)},
       {0, 0, 80}},
      {"nenhum", {}, {0, 0, 0}},
  };
  for (const auto& caso : casos) {
    // Starts at -1 so that the 0 expected below proves the function wrote it.
    int dias = -1;
    EXPECT_EQ(UltimosSalarios(caso.eventos, {}, compet, EncodeDate(2020, 1, 1), false, dias), caso.esperado)
        << caso.nome;
    EXPECT_EQ(dias, 0) << caso.nome;
  }
}

TEST(RemuneracaoRescisao, AfastamentosEAdmissaoNoMes) {
  // The third field of an event separates the parts: 1 is proportional and 2 integral. With 10
  // days of leave, May gives 1000 + 200 x 30 / 20 = 1300.
  const pl::TDateTime compet = EncodeDate(2024, 6, 1);
  // May: 10 days of leave (11th to 20th); proportional 200, integral 1000.
  const std::vector<TEventoMesRescisao> eventos{{EncodeDate(2024, 5, 1), 1, 1, 200}, {EncodeDate(2024, 5, 1), 2, 2, 1000}};
  const std::vector<TAfastamentoMesRescisao> afast{{EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 11),
                                                    EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 20),
                                                    EncodeDate(2024, 5, 31)}};
  int dias = 0;
  EXPECT_EQ(UltimosSalarios(eventos, afast, compet, EncodeDate(2020, 1, 1), false, dias),
            (std::array<double, 3>{0, 0, 1300}));
  EXPECT_EQ(dias, 10);
  // Admitted on 10 May: 10 days count as leave.
  EXPECT_EQ(UltimosSalarios(eventos, {}, compet, EncodeDate(2024, 5, 10), false, dias),
            (std::array<double, 3>{0, 0, 1300}));
  EXPECT_EQ(dias, 10);
  // The new teacher calculation leaves event 5002 out.
  EXPECT_EQ(UltimosSalarios({{EncodeDate(2024, 5, 1), 5002, 2, 40}, {EncodeDate(2024, 5, 1), 7, 2, 60}}, {}, compet,
                            EncodeDate(2020, 1, 1), true, dias),
            (std::array<double, 3>{0, 0, 60}));
}

// Each database needs its own day count, so the PostgreSQL text must have the interval form and no
// TIMESTAMPDIFF, which the Firebird text must contain.
TEST(RemuneracaoRescisao, ContagemDeDiasPorBanco) {
  EXPECT_NE(SQLRemunRescisao(pl::TTipoCon::PostgreSQL).find("INTERVAL '1 DAY')::DATE"), std::string::npos);
  EXPECT_EQ(SQLRemunRescisao(pl::TTipoCon::PostgreSQL).find("TIMESTAMPDIFF"), std::string::npos);
  EXPECT_NE(SQLRemunRescisao(pl::TTipoCon::FireBird).find("{TIMESTAMPDIFF(DAY, PC.DATAINICIALFOLHA, "
                                                          "PC.DATAFINALFOLHA)} +1"),
            std::string::npos);
  EXPECT_NE(SQLRemunResilicao(pl::TTipoCon::FireBird).find("from CALCULOPROF CP"), std::string::npos);
}

}  // namespace
