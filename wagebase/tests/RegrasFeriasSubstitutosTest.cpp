// The vacation routines shared by the termination's pre-calculation and both
// vacation provisions, with each caller's cases.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagebase/shared-rules/nMoxRegrasFerias.h"

namespace {

using pl::EncodeDate;
namespace rf = regras_ferias;

// The result is the earlier of the period's end and the competence's end. Without a period end, 1
// August 2023 gives 31 July 2024, which is then compared in the same way.
TEST(RegrasFerias, DataFinalAtualDoPeriodoAquisitivo) {
  const pl::TDateTime inicio = EncodeDate(2023, 8, 1);
  // the competence's end inside the period, the period's end before it
  EXPECT_EQ(rf::GetDataFinalAtual(inicio, EncodeDate(2024, 7, 31), EncodeDate(2024, 5, 31)),
            EncodeDate(2024, 5, 31));
  EXPECT_EQ(rf::GetDataFinalAtual(inicio, EncodeDate(2024, 7, 31), EncodeDate(2024, 9, 30)),
            EncodeDate(2024, 7, 31));
  // a period without end ends a year after its start
  EXPECT_EQ(rf::GetDataFinalAtual(inicio, 0, EncodeDate(2024, 9, 30)), EncodeDate(2024, 7, 31));
  EXPECT_EQ(rf::GetDataFinalAtual(inicio, 0, EncodeDate(2024, 5, 31)), EncodeDate(2024, 5, 31));
}

// Both the first and the last day count. 1 January to 14 March 2024 is 74 days, or 2 x 30 + 14,
// and gives 2; one more day leaves 15 over and gives 3. A limit of 0 behaves like 15, and one day
// of leave turns the 75 days back into 74. Counting per day returns the days themselves, 31 for
// January.
TEST(RegrasFerias, AvosPeloLimiteDoSindicatoEAfastamentos) {
  struct Caso {
    const char* nome;
    pl::TDateTime inicio, fim;
    int diasAvo;
    bool porDia;
    int afastamento, avos;
  } casos[] = {
      {"provisão: 305 dias, 5 a menos que o limite de 15", EncodeDate(2023, 8, 1), EncodeDate(2024, 5, 31),
       15, false, 0, 10},
      {"rescisão: 14 dias de sobra não fazem avo", EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 14), 0, false,
       0, 2},
      {"rescisão: 15 dias de sobra fazem avo", EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 15), 0, false, 0,
       3},
      {"limite do sindicato de 10 dias", EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 10), 10, false, 0, 3},
      {"afastamento empurra o fim", EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 15), 0, false, 1, 2},
      {"por dia", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31), 15, true, 0, 31},
      {"no máximo 12", EncodeDate(2022, 1, 1), EncodeDate(2024, 1, 1), 15, false, 0, 12},
      {"fim antes do início", EncodeDate(2024, 1, 1), EncodeDate(2023, 12, 31), 15, false, 0, 0},
      {"sem início", 0, EncodeDate(2024, 1, 31), 15, false, 0, 0},
  };
  // The case name goes into the failure message, since the numbers alone would not tell which rule
  // broke.
  for (const auto& k : casos)
    EXPECT_EQ(rf::CalcularAvosFerias(k.inicio, k.fim, k.diasAvo, k.porDia, k.afastamento), k.avos) << k.nome;
}

// The legal cases sit on both sides of each step: 5 and 6, 14 and 15, 23 and 24, 32 and 33
// absences.
TEST(RegrasFerias, DiasDireitoPelaTabelaDoTipoDeContratoAntesDaLegal) {
  struct Caso {
    int faltas, dias;
  } legal[] = {{0, 30}, {5, 30}, {6, 24}, {14, 24}, {15, 18}, {23, 18}, {24, 12}, {32, 12}, {33, 0}};
  for (const auto& k : legal) {
    const rf::TnDiasDirFerias r = rf::DiasDirFerias(k.faltas);
    EXPECT_EQ(r.DiasDireito, k.dias) << k.faltas;
    EXPECT_EQ(r.MaxDiasDireito, 30);
    EXPECT_TRUE(r.ConsideraFaltas);
  }
  // Six absences would give 24 days by the legal table, so 25 shows that the contract type's own
  // table takes precedence.
  rf::TnDiasDirFerias r = rf::DiasDirFerias(6, {25, 30});
  EXPECT_EQ(r.DiasDireito, 25);
  EXPECT_EQ(r.MaxDiasDireito, 30);
  EXPECT_TRUE(r.ConsideraFaltas);
  // a table without a maximum: the absences do not count
  r = rf::DiasDirFerias(6, {20, 0});
  EXPECT_EQ(r.DiasDireito, 20);
  EXPECT_FALSE(r.ConsideraFaltas);
}

}  // namespace
