#pragma once
// A termination in a month a vacation receipt paid or ends in shows the
// month's share of the receipt as the month's payroll does: it discounts
// what the receipt already paid (event 850) and deposits the share's FGTS
// (821), once (CLT art. 145: the vacation is paid before it; Lei 8.036/1990
// art. 15). Worked by hand on copies of the demo; the update page's
// statements carry the termination kind's events to an earlier database.
// Included by the Firebird and PostgreSQL programs after
// CasosFolhaDemoUmaPassagem.h.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "staffdesk/tests/support/CasosFolhaDemoUmaPassagem.h"

namespace teste_demo {

// A resignation of a contract of company 1 on `data`, paid on `pagamento`,
// with the 13th's twelfths and no vacation due (the balance of `dias`
// days), its notice and the contract's dismissal date.
inline std::vector<std::string> Demissao1(int contrato, const char* data, const char* pagamento, int dias,
                                          const char* aviso) {
  const std::string k = std::to_string(contrato);
  return {"INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
          "DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, PERCMULTAFGTS, SALDOFGTS, "
          "PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, PAGA13MENOSANO, PAGA13MAISANO, "
          "PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, "
          "AVISOPROPFERIAS) VALUES (1, " +
              k + ", 0, DATE '" + data + "', DATE '" + pagamento + "', 1, " + std::to_string(dias) +
              ", 0, 0, 0, DATE '" + aviso + "', 0, 0, '0', '0', '0', '1', '1', '0', '0', 3, '0', 0, 0, 0)",
          "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, DATAAVPREVIO, "
          "CODIGOCAUSA, SEQ, DATARESC) VALUES (1, " +
              k + ", 0, 1, DATE '" + aviso + "', 3, 1, DATE '" + data + "')",
          "UPDATE FUNCCONTRATO SET DATADEM = DATE '" + std::string(data) +
              "' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + k};
}

// The statements the office installation page gives an earlier version's
// database for the termination kind's vacation events.
inline std::vector<std::string> ComandosRescisaoFeriasDaPagina() {
  std::ifstream f(fs::path(FOLHA_SOURCE_DIR) / "docs" / "guia" / "instalacao-escritorio.md", std::ios::binary);
  std::stringstream t;
  t << f.rdbuf();
  const std::string texto = t.str();
  const std::size_t marca = texto.find("A rescisão no mês de umas férias");
  const std::size_t ini = texto.find("```sql\n", marca);
  const std::size_t fim = texto.find("```", ini + 7);
  if (marca == std::string::npos || ini == std::string::npos || fim == std::string::npos) return {};
  return pl::SepararComandos(texto.substr(ini + 7, fim - ini - 7));
}

}  // namespace teste_demo

// clang-format off
#define CASOS_FOLHA_DEMO_RESCISAO_FERIAS(Fixture)                                                               \
  /* 1/7 (2,860.00 + 300.00 of allowance) on vacation 01/07-30/07/2025,     */                                 \
  /* paid 27/06 with the 13th's advance (1,580.00): receipt net 5,267.51;   */                                 \
  /* she resigns on 31/07, paid 08/08, in a termination period of 07/2025.  */                                 \
  /* The termination shows the receipt (4,242.07 of vacation, its INSS      */                                 \
  /* 403.49 and IRRF 151.07) and discounts its net, 850 = 5,267.51; it pays */                                 \
  /* the 13th 7/12 x 3,160.00 = 1,843.33 less the advance 1,580.00 and the  */                                 \
  /* 13th's INSS 113.85 + 325.33 x 9 % = 143.13: net 120.20 (it paid the     */                                 \
  /* receipt's 5,267.51 again). FGTS: the 13th 1,843.33 x 8 % = 147.47 and  */                                 \
  /* the vacation of July 4,242.07 x 8 % = 339.37 (no July payroll          */                                 \
  /* deposits it): 486.84. The same on a database without the kind's events */                                 \
  /* once the update page's statements run (twice: harmless).               */                                 \
  TEST_F(Fixture, ATerminationInTheMonthOfAPaidVacationDiscountsTheReceiptOnce) {                               \
    Ler([] {                                                                                                    \
      teste_demo::AplicarSql({"UPDATE RECIBOFERIAS SET PAGAADTO13 = '1' WHERE CODIGOEMPRESA = 1 AND "           \
                              "CODIGOFUNCCONTR = 7"});                                                          \
    });                                                                                                         \
    for (int periodo : {2, 4}) {                                                                                \
      const teste_demo::TSaida s = Calcular(1, periodo, "Funcs=7");                                             \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    }                                                                                                           \
    Ler([] { teste_demo::AplicarSql(teste_demo::Demissao1(7, "2025-07-31", "2025-08-08", 31, "2025-07-31")); });\
    teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +           \
                                 " pCodigoTipoCalc=60 pCompetencia=07/2025 pEmpresas=1");                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    int periodo = 0;                                                                                            \
    Ler([&] { periodo = teste_demo::PeriodoDoTipo(1, 60, "07/2025"); });                                        \
    ASSERT_GT(periodo, 0);                                                                                      \
    for (bool pagina : {false, true}) {                                                                         \
      SCOPED_TRACE(pagina ? "banco anterior e as instruções da página" : "catálogo da versão");                 \
      if (pagina) {                                                                                             \
        const auto comandos = teste_demo::ComandosRescisaoFeriasDaPagina();                                     \
        ASSERT_FALSE(comandos.empty());                                                                         \
        Ler([&] {                                                                                               \
          teste_demo::AplicarSql({"DELETE FROM EVENTOTIPOCALC WHERE CODIGOTIPOCALC = 60 AND CODIGOEVENTO IN "   \
                                  "(821, 850, 851)"});                                                          \
          teste_demo::AplicarSql(comandos);                                                                     \
          teste_demo::AplicarSql(comandos);                                                                     \
        });                                                                                                     \
      }                                                                                                         \
      s = Calcular(1, periodo);                                                                                 \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      const auto r = Resultados(periodo, "ResultadoFolhaDemo03");                                               \
      ASSERT_EQ(r.count({1, 7}), 1u);                                                                           \
      EXPECT_NEAR(r.at({1, 7}).Liquido, 120.20, 0.001);                                                         \
      EXPECT_NEAR(r.at({1, 7}).FGTS, 486.84, 0.001);                                                            \
      Ler([] {                                                                                                  \
        const std::pair<int, double> esperados[] = {                                                            \
            {850, 5267.51}, {402, 1843.33}, {320, 1580.00}, {802, 143.13}, {821, 339.37}, {825, 147.47}};       \
        teste_demo::ConferirEventos(teste_demo::EventosRescisao(1, 7), esperados);                       \
      });                                                                                                       \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* 1/2 at 5,600.00 on vacation 16/03-14/04/2026 (paid 13/03), back on     */                                 \
  /* 15/04, resigns 30/04 (notice worked), paid 08/05. April's share of the */                                 \
  /* receipt is shown (200 2,613.33, 201 871.11, its INSS 395.20, IRRF      */                                 \
  /* 376.81) and its net discounted: 850 = 2,613.33 + 871.11 - 395.20 -     */                                 \
  /* 376.81 = 2,712.43. Balance 16 days 2,986.67, 13th 4/12 1,866.67: gross */                                 \
  /* 8,337.78; the month's INSS on 2,986.67 + 3,484.44 = 6,471.11 (2026     */                                 \
  /* bands) 707.47 less the share's 395.20 = 312.27; the 13th's 121.575 +   */                                 \
  /* 245.67 x 9 % = 143.69; net 8,337.78 - 2,712.43 - 395.20 - 376.81 -     */                                 \
  /* 312.27 - 143.69 = 4,397.38. FGTS 2,986.67 x 8 % = 238.93, the share    */                                 \
  /* 3,484.44 x 8 % = 278.76 (no April payroll deposits it), the 13th        */                                 \
  /* 149.33: 667.02.                                                          */                                \
  TEST_F(Fixture, ATerminationInTheMonthAVacationEndsDepositsTheSharesFGTS) {                                   \
    Ler([] { teste_demo::AplicarSql(teste_demo::FeriasDeMarco()); });                                           \
    for (const auto& [tipo, competencia] : std::vector<std::pair<int, const char*>>{{50, "03/2026"},            \
                                                                                   {1, "03/2026"}}) {           \
      teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +         \
                                   " pCodigoTipoCalc=" + std::to_string(tipo) + " pCompetencia=" + competencia + \
                                   " pEmpresas=1");                                                             \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      int periodo = 0;                                                                                          \
      Ler([&] { periodo = teste_demo::PeriodoDoTipo(1, tipo, competencia); });                                  \
      s = Calcular(1, periodo, "Funcs=2");                                                                      \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    }                                                                                                           \
    Ler([] { teste_demo::AplicarSql(teste_demo::Demissao1(2, "2026-04-30", "2026-05-08", 30, "2026-03-31")); });\
    teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +           \
                                 " pCodigoTipoCalc=60 pCompetencia=04/2026 pEmpresas=1");                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    int periodo = 0;                                                                                            \
    Ler([&] { periodo = teste_demo::PeriodoDoTipo(1, 60, "04/2026"); });                                        \
    s = Calcular(1, periodo);                                                                                   \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    const auto r = Resultados(periodo, "ResultadoFolhaDemo03");                                                 \
    teste_demo::ConferirTotais(r, {1, 2}, 8337.78, 851.16, 376.81, 4397.38);                                    \
    EXPECT_NEAR(r.at({1, 2}).FGTS, 667.02, 0.001);                                                              \
    Ler([] {                                                                                                    \
      const std::pair<int, double> esperados[] = {{850, 2712.43}, {821, 278.76}, {800, 312.27}, {802, 143.69}}; \
      teste_demo::ConferirEventos(teste_demo::EventosRescisao(1, 2), esperados);                         \
    });                                                                                                         \
  }
// clang-format on
