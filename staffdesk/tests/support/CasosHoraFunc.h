#pragma once
// Cases of the employee hours consultation over the demo data, run
// unchanged on Firebird and on PostgreSQL: the engine's pre-calculation
// shown per day and per situation, nothing written.
#include "staffdesk/tests/support/CasosConsultaEvento13.h"

namespace teste {

class CasosHoraFunc : public CasosConsultaEvento13 {
 protected:
  pl::TnResultadoExecucao ConsultarHoras(std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = "actTnmoxDPHoraFunc";
    p.Valores = {{"CodigoEmpresa", "1"}};
    for (auto& v : valores) p.Valores.push_back(std::move(v));
    return pl::ExecutarTela(p);
  }
};

#define CASOS_HORA_FUNC(Fixture)                                                                              \
  TEST_F(Fixture, HoraFuncJuneOfAnOrdinaryEmployeeDayBySituationAndNothingWritten) {                         \
    pl::SetarValorExternalVar("gHoraCent", "0");                                                             \
    const auto antes = Rastros13();                                                                          \
    pl::TnResultadoExecucao r = ConsultarHoras({{"CodigoFuncContr", "1"}, {"CodigoPerCalculo", "2"}});        \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Rastros13(), antes);                                                                           \
    const auto dias = Tabela(r, "_GridEscala", {"Data", "TipoHorario", "TipoSituacao", "HrsNormaisDiurnas", "DSRDiurno"}); \
    ASSERT_EQ(dias.size(), 30u) << ::testing::PrintToString(dias);                                           \
    EXPECT_EQ(dias.front().substr(0, 10), "01/06/2025");                                                     \
    EXPECT_EQ(dias.back().substr(0, 10), "30/06/2025");                                                      \
    const auto sit = Tabela(r, "_GridSit", {"Situacao", "HorasDiurnas", "TotalHoras"});                      \
    ASSERT_FALSE(sit.empty());                                                                               \
    EXPECT_EQ(sit.back().substr(0, 12), "Total Geral|") << ::testing::PrintToString(sit);                    \
    /* the holiday of 19/06 is weekly rest; Saturdays work 4 h: 20 days x 8 h + 4 x 4 h and 6 rests */      \
    EXPECT_EQ(dias[0], "01/06/2025|DSR|1||07:20");                                                          \
    EXPECT_EQ(dias[1], "02/06/2025|Normal|1|08:00|");                                                       \
    EXPECT_EQ(dias[6], "07/06/2025|Normal|1|04:00|");                                                       \
    EXPECT_EQ(dias[18], "19/06/2025|Feriado|1||07:20");                                                     \
    EXPECT_EQ(sit, (std::vector<std::string>{"Trabalhando|176:00|176:00", "DSR Normal|44:00|44:00",          \
                                             "Total Geral|220:00|220:00"}));                                 \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, HoraFuncTerminationRunsThirtyOneDaysFromTheComputedStart) {                                \
    pl::TnResultadoExecucao r = ConsultarHoras({{"CodigoEmpresa", "2"}, {"CodigoFuncContr", "3"},             \
                                                {"TipoTesteCalculo", "2"}, {"Complementar", "1"},             \
                                                {"CodigoPerCalculo", "2"}});                                  \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto dias = Tabela(r, "_GridEscala", {"Data"});                                                       \
    /* dismissed on 15/08/2025: from the 1st of the month, 31 days on, whatever period the panel holds */  \
    ASSERT_EQ(dias.size(), 32u) << ::testing::PrintToString(dias);                                           \
    EXPECT_EQ(dias.front(), "01/08/2025");                                                                   \
    EXPECT_EQ(dias.back(), "01/09/2025");                                                                    \
  }

}  // namespace teste
