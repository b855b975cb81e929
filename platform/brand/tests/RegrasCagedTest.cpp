// CAGED rules of the brand library: unemployment-insurance admissions and the
// drivers' occupations.
#include <gtest/gtest.h>

#include "platform/brand/RegrasCaged.h"
#include "platform/core/DateUtils.h"

namespace {

using namespace pl;

TEST(RegrasCaged, PercepcaoTramiteSeguroDesemprego) {
  const TDateTime inicio = EncodeDate(2024, 3, 1);
  struct C {
    int flag, tipoMov;
    TDateTime adm;
    bool esperado;
  } casos[] = {
      {1, 20, EncodeDate(2024, 3, 5), true},    // re-employment in the period
      {1, 10, EncodeDate(2024, 3, 1), true},    // first job on the first day
      {1, 25, EncodeDate(2024, 3, 31), true},
      {1, 20, EncodeDate(2024, 2, 29), false},  // admitted in an earlier month
      {0, 20, EncodeDate(2024, 3, 5), false},   // not receiving the insurance
      {1, 70, EncodeDate(2024, 3, 5), false},   // a transfer-in is no admission
      {1, 31, EncodeDate(2024, 3, 5), false},   // a termination
      {1, 20, 0, false},                        // no admission date
  };
  for (const C& c : casos)
    EXPECT_EQ(EhPercepcaoTramiteSD(c.flag, c.tipoMov, c.adm, inicio), c.esperado)
        << c.flag << " " << c.tipoMov << " " << c.adm;
}

TEST(RegrasCaged, OcupacoesDeMotoristaComExameToxicologico) {
  for (const char* cbo : {"782310", "782405", "7825-10", "7825"}) EXPECT_TRUE(CboObrigadoAoExameToxicologicoMotorista(cbo)) << cbo;
  for (const char* cbo : {"782205", "782", "", "252210", "07823"}) EXPECT_FALSE(CboObrigadoAoExameToxicologicoMotorista(cbo)) << cbo;
}

}  // namespace
