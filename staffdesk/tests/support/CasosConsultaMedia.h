/*
 * Sends averages requests for company 1 through the general screen runner and checks the tables
 * and messages that come back, and also calls the maternity rule directly. The helper class builds
 * the request, while the macro holds the cases, so that a fixture for each database can take them
 * all by naming itself. Two of the cases compare the traces read by Rastros13 before and after the
 * request to show that it left nothing behind. The remaining case plants leaves one after another
 * and depends on their order.
 */
#pragma once
// Cases of the averages consultation over the demo payroll, run unchanged on
// Firebird and on PostgreSQL: the averages the engine computes in a
// simulated calculation that keeps nothing.
#include "staffdesk/consultations/nmoxDPConsultaMedia.h"
#include "staffdesk/tests/support/CasosConsultaEvento13.h"

namespace teste {

// Adds only the request helper to the thirteenth-salary cases' class; CalcularJunho, Rastros13 and
// Tabela, which the macro uses, must come from that base or from the concrete fixture. The member
// is protected, which is enough because TEST_F derives a class of its own from the fixture.
class CasosConsultaMedia : public CasosConsultaEvento13 {
 protected:
  // Takes the parameters by value because they are moved into the request; the caller's list is
  // left untouched. The type of consultation, the contract and the dates have no default here, so
  // a case that needs one must pass it.
  pl::TnResultadoExecucao ConsultarMedias(std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = "actTnmoxDPConsultaMedia";
    // The company comes first and the case's own pairs follow. The vacation case passes four
    // pairs, so its request carries five.
    p.Valores = {{"pCodigoEmpresa", "1"}};
    // A name that is already in the list is appended again and not replaced, so repeating
    // pCodigoEmpresa would send it twice.
    for (auto& v : valores) p.Valores.push_back(std::move(v));
    // A refused parameter is reported in the result and not thrown: for types 4 and 5 with
    // CodigoPerCalculo 6 the cases read csParametro in Codigo, the offending field in Alias and
    // the text in Mensagem. Check Codigo before reading tables, as the vacation case does with
    // ASSERT_EQ, since a refused run need not have filled them.
    return pl::ExecutarTela(p);
  }
};

#define CASOS_CONSULTA_MEDIA(Fixture)                                                                         \
  TEST_F(Fixture, MediaVacationAveragesOfTheJuneOvertimeAndNothingKept) {                                    \
    CalcularJunho();                                                                                         \
    pl::SetarValorExternalVar("gHoraCent", "0");                                                             \
    const auto antes = Rastros13();                                                                          \
    pl::TnResultadoExecucao r = ConsultarMedias({{"TipoConsultaMedias", "2"}, {"pCodigoFuncContr", "7"},     \
                                                 {"DataInicial", "01/03/2024"}, {"DataInicialFerias", "01/07/2025"}}); \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Rastros13(), antes);                                                                           \
    /* June's 12 h (720 min) over 12 months: 60 min, an hour event shown in hours */                        \
    EXPECT_EQ(Tabela(r, "ConsultaMedia", {"CodigoEvento", "ValorEvento", "Valor", "TipoEventoRef", "ValorTexto"}), \
              (std::vector<std::string>{"199|21,55|60|1|01:00"}));                                            \
    EXPECT_EQ(Tabela(r, "_mtbPeriodoAquis", {"CodigoEvento", "TipoMedia", "Meses", "Divisor", "Utilizado"}), \
              (std::vector<std::string>{"199|Últimos Meses|12|12|Sim"}));                                   \
    EXPECT_EQ(Tabela(r, "_mtbEventoUtil", {"CodigoEventoUtil", "DescrEvento", "Refer", "UtilizadoCalculo", "ReferTexto"}), \
              (std::vector<std::string>{"20|Horas Extras 50%|720|Sim|12:00"}));                              \
    EXPECT_EQ(Tabela(r, "_mtbCompet", {"CodigoEventoUtil", "Seq", "Compet", "UtilizadoMedia", "PerCalculo"}), \
              (std::vector<std::string>{"20|1|01/06/2025|Sim|2"}));                                          \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, MediaMaternityGroupEventsNeedTheLatestLeaveToBeMaternity) {                                \
    pl::ExecutarSQLDireto("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (906, 'Maternidade', '06')"); \
    pl::ExecutarSQLDireto("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (926, 'Prorrogação', '26')"); \
    pl::ExecutarSQLDireto("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (907, 'Doença', '03')"); \
    const pl::TDateTime fimJunho = Data("30/06/2025");                                                       \
    auto maternidade = [&] {                                                                                 \
      auto ds = staffdesk::AbrirFuncionarioMedia(1, 7, fimJunho);                                            \
      ds->First();                                                                                           \
      return ds->FieldByName("DATAAFASTMATERNIDADE")->IsNull() ? 0.0                                         \
                                                               : ds->FieldByName("DATAAFASTMATERNIDADE")->AsDateTime(); \
    };                                                                                                       \
    auto afastar = [](const char* data, int sit) {                                                           \
      pl::ExecutarSQLDireto(std::string("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, "  \
                                        "CODIGOSIT) VALUES (1, 7, DATE '") + data + "', 1, :S)",             \
                            pl::VarArrayOf({sit}));                                                          \
    };                                                                                                       \
    /* the demo's July vacation leave comes after the end of June */                                        \
    EXPECT_EQ(maternidade(), 0);                                                                             \
    EXPECT_TRUE(staffdesk::IgnorarEventoMaternidade("05.14.01.01", maternidade()));                          \
    EXPECT_FALSE(staffdesk::IgnorarEventoMaternidade("03.01.08.01", maternidade()));                         \
    afastar("2023-01-02", 906);                                                                              \
    EXPECT_EQ(maternidade(), Data("02/01/2023"));                                                            \
    EXPECT_FALSE(staffdesk::IgnorarEventoMaternidade("05.14.01.01", maternidade()));                         \
    afastar("2023-08-01", 907);                                                                              \
    EXPECT_EQ(maternidade(), 0) << "the latest leave is not a maternity one";                                \
    afastar("2024-02-01", 926);                                                                              \
    EXPECT_EQ(maternidade(), Data("01/02/2024"));                                                            \
    for (const char* e : {"02.04.08.01", "02.08.01.01", "02.11.01.01", "04.04.01.01", "04.05.01.01",         \
                          "05.15.01.01", "05.21.01.01"}) {                                                   \
      EXPECT_TRUE(staffdesk::IgnorarEventoMaternidade(e, 0)) << e;                                           \
      EXPECT_FALSE(staffdesk::IgnorarEventoMaternidade(e, Data("01/02/2024"))) << e;                         \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, MediaProvisionOverANonMonthlyPeriodIsRefused) {                                            \
    const auto antes = Rastros13();                                                                          \
    for (const char* tipo : {"4", "5"}) {                                                                    \
      pl::TnResultadoExecucao r = ConsultarMedias({{"TipoConsultaMedias", tipo}, {"pCodigoFuncContr", "7"},  \
                                                   {"CodigoPerCalculo", "6"}, {"DataInicial", "01/03/2024"}}); \
      EXPECT_EQ(r.Codigo, pl::csParametro) << tipo << " " << r.Mensagem;                                     \
      EXPECT_EQ(r.Alias, "CodigoPerCalculo");                                                                \
      EXPECT_NE(r.Mensagem.find("Selecione um cálculo mensal ou complementar"), std::string::npos) << r.Mensagem; \
    }                                                                                                        \
    EXPECT_EQ(Rastros13(), antes);                                                                           \
  }

}  // namespace teste
