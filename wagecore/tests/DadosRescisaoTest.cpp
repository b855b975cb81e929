/*
 * Runs the shared termination-data cases on Firebird and PostgreSQL and adds plain tests that open
 * no connection themselves. These follow the worked days of a leave week, where a compensated
 * Saturday puts the total one above the real count, and the merging of amounts into the lines of a
 * rubric. They also cover the shift of weekend dates and the error about later payrolls. That
 * error depends on a process-wide test mode, which its test must put back.
 */
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "wagecore/services/termination/DadosRescisao.h"
#include "wagecore/tests/support/CasosDadosRescisao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosDadosRescisao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosDadosRescisao, ::testing::Values(pl::TTipoCon::PostgreSQL));

namespace {

// Builds a schedule day of March 2025. Ownership passes to AddDiaEscala, which returns null when
// it keeps the day and the object itself when it refuses it.
std::unique_ptr<TDadosEscala> Dia(int d, TTipoHorarios tipo) {
  return std::make_unique<TDadosEscala>(pl::EncodeDate(2025, 3, d), 1, 1, 1, tipo);
}

}  // namespace

// The extra day needs both the full journey and the compensated Saturday. A total of 5 then means
// 4 real days, and setting 2 real days gives a total of 3.
TEST(DiasTrab, SabadoCompensadoSomaUmDiaAoTotal) {
  TDiasTrab d(pl::EncodeDate(2025, 3, 14), true, true, false);
  d.SetDiasTrabTotal(5);
  EXPECT_EQ(d.DiasTrabReal(), 4);
  EXPECT_TRUE(d.AdicionarDiaTrab());
  // Clearing the journey clears the Saturday and the extra day.
  d.SetCumpriuJornadaIntegral(false);
  EXPECT_FALSE(d.SabadoCompensadoSemanaAfast());
  EXPECT_EQ(d.DiasTrabTotal(), 4);
  EXPECT_EQ(d.DiasTrabReal(), 4);
  // Setting both again brings the extra day back.
  d.SetCumpriuJornadaIntegral(true);
  // Restoring the journey alone is not enough, because clearing it also cleared the Saturday.
  EXPECT_EQ(d.DiasTrabTotal(), 4);
  d.SetSabadoCompensadoSemanaAfast(true);
  EXPECT_EQ(d.DiasTrabTotal(), 5);
  d.SetDiasTrabReal(2);
  EXPECT_EQ(d.DiasTrabTotal(), 3);
  // Without the Saturday the total is the real count.
  TDiasTrab s(pl::EncodeDate(2025, 3, 14), true, false, false);
  s.SetDiasTrabTotal(5);
  EXPECT_EQ(s.DiasTrabReal(), 5);
}

// When the schedule is required but has no days, the extra day is not granted, so a total of 5 is
// 5 real days. A null day is ignored and does not count as a schedule.
TEST(DiasTrab, EscalaExigidaSemDiasNaoAdicionaDia) {
  TDiasTrab d(pl::EncodeDate(2025, 3, 10), true, true, true);
  EXPECT_FALSE(d.AdicionarDiaTrab());
  d.SetDiasTrabTotal(5);
  EXPECT_EQ(d.DiasTrabReal(), 5);
  EXPECT_EQ(d.AddDiaEscala(nullptr), nullptr);
  EXPECT_FALSE(d.AdicionarDiaTrab());
  // Days up to and including the first rest day; later ones are handed back.
  EXPECT_EQ(d.AddDiaEscala(Dia(10, thNormal)), nullptr);
  EXPECT_TRUE(d.AdicionarDiaTrab());
  EXPECT_EQ(d.AddDiaEscala(Dia(15, thSabado)), nullptr);
  EXPECT_EQ(d.AddDiaEscala(Dia(16, thDomingo)), nullptr);
  // Sunday the 16th was the first rest day and closed the list, so Monday the 17th comes back to
  // the caller and the size stays at 3.
  auto devolvido = d.AddDiaEscala(Dia(17, thNormal));
  ASSERT_NE(devolvido, nullptr);
  EXPECT_EQ(devolvido->DataEscala, pl::EncodeDate(2025, 3, 17));
  EXPECT_EQ(d.DiasEscala().size(), 3u);
}

TEST(RubricaItem, ArmazenarPorCampo) {
  TRubricaItem r10(10);
  EXPECT_EQ(r10.EventoRefer, -1);
  EXPECT_EQ(r10.Armazenar("Saldo de Salário", 10, 100, TipoRubricaNormal), 0);
  EXPECT_EQ(r10.Armazenar("SALDO DE SALÁRIO", 5, 50.5, TipoRubricaDissidio), 0);
  ASSERT_EQ(r10.Count(), 1);
  EXPECT_DOUBLE_EQ(r10.FList[0]->Valor, 150.5);
  EXPECT_DOUBLE_EQ(r10.FList[0]->Referencia, 15);
  EXPECT_EQ(r10.FList[0]->TipoRubrica, TipoRubricaDissidio);
  EXPECT_EQ(r10.Armazenar("Outro", 1, 1, TipoRubricaNormal), 1);

  TRubricaItem r55(55);
  EXPECT_FALSE(r55.AcumulaReferencia);
  EXPECT_FALSE(r55.SepararEvHoraExtra);
  r55.Armazenar("Horas", 10, 100, TipoRubricaNormal);
  // Field 55 adds the values but replaces the reference: 120 with reference 3, not 13.
  EXPECT_EQ(r55.Armazenar("horas", 3, 20, TipoRubricaNormal), 0);
  EXPECT_DOUBLE_EQ(r55.FList[0]->Valor, 120);
  EXPECT_DOUBLE_EQ(r55.FList[0]->Referencia, 3);

  TRubricaItem r56(56);
  EXPECT_EQ(r56.Armazenar("Hora extra 50%", 2, 30, TipoRubricaNormal), 0);
  EXPECT_EQ(r56.Armazenar("Hora extra 50%", 2, 30, TipoRubricaNormal), 1);
  EXPECT_EQ(r56.Count(), 2);
  // While the separation is on, equal overtime descriptions get lines of their own. Once it is
  // off, the entry joins the first match: 30 + 10 = 40.
  r56.SepararEvHoraExtra = false;
  EXPECT_EQ(r56.Armazenar("Hora extra 50%", 1, 10, TipoRubricaNormal), 0);
  EXPECT_DOUBLE_EQ(r56.FList[0]->Valor, 40);

  TSubItem s;
  EXPECT_EQ(s.AddEventoUtilizado(std::make_unique<TEventoUtilizado>()), 0);
  EXPECT_EQ(s.AddEventoUtilizado(std::make_unique<TEventoUtilizado>()), 1);
}

TEST(DadosRescisao, FinalDeSemanaEAviso) {
  // The sign gives the direction: -1 moves Sunday the 16th back to Friday, 1 moves Saturday the
  // 15th on to Monday, and a weekday stays as it is.
  EXPECT_EQ(TDadosRescisao::AntecipaFinalDeSemana(pl::EncodeDate(2025, 3, 16), -1), pl::EncodeDate(2025, 3, 14));
  EXPECT_EQ(TDadosRescisao::AntecipaFinalDeSemana(pl::EncodeDate(2025, 3, 15), 1), pl::EncodeDate(2025, 3, 17));
  EXPECT_EQ(TDadosRescisao::AntecipaFinalDeSemana(pl::EncodeDate(2025, 3, 13), 1), pl::EncodeDate(2025, 3, 13));

  const bool modo = pl::ModoTeste();
  pl::SetModoTeste(false);
  TDadosRescisao r(0, 0, 0, 0, 0, 0, false);
  try {
    r.AvisarCompetenciaSuperiorCalculada();
    // ADD_FAILURE lets the test go on to restore the mode; FAIL would return at once.
    ADD_FAILURE() << "no error";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.Message(),
              "Existem Períodos de Cálculo com competências superiores à competência da Rescisão.\n"
              "Para Alterar/Excluir/Calcular esta Rescisão é necessário excluir os Cálculos com competências "
              "superiores.");
  }
  // Each exemption is tried alone: first reintegration with test mode off, then test mode without
  // reintegration.
  r.SetEhReintegracao(true);
  EXPECT_NO_THROW(r.AvisarCompetenciaSuperiorCalculada());
  pl::SetModoTeste(true);
  r.SetEhReintegracao(false);
  EXPECT_NO_THROW(r.AvisarCompetenciaSuperiorCalculada());
  pl::SetModoTeste(modo);
}

}  // namespace teste
