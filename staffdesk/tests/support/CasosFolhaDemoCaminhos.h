/*
 * Declares payroll scenarios as GoogleTest macros, so that one text can be expanded for several
 * fixtures, with two helpers for entering leaves and comparing results. A scenario changes the
 * demo's rows with SQL inside `Ler`, runs the calculation with `Calcular`, then reads back what
 * was recorded and compares it with figures worked by hand. Calculations leave rows that later
 * ones read, so the order of periods is part of each scenario, and in several loops a case builds
 * on the rows of the case before it unless `RecriarDemo` starts afresh. Comments inside the macros
 * must stay in block form, because a line comment would swallow the continued lines.
 */
#pragma once
// The year's less common roads, worked by hand on copies of the demo: a
// sickness in the months of the 13th, one person's two contracts. Included by the Firebird and
// PostgreSQL programs after CasosFolhaDemoLei13.h.
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "staffdesk/tests/support/CasosFolhaDemoFerias.h"
#include "staffdesk/tests/support/CasosFolhaDemoLei.h"
#include "staffdesk/tests/support/CasosFolhaMultiploVinculo.h"

namespace teste_demo {

// What a kind recorded for the contracts of `casos`, each with its values
// (other contracts of the period are not looked at).
inline void ConferirContratos(const std::map<std::pair<int, int>, TResultado>& r,
                              std::span<const TCasoTipoDemo> casos) {
  // The loop walks the expected cases, not the recorded results, so the caller's slice decides
  // what is checked, and an empty slice checks nothing. The macros cut slices from shared tables
  // by position: `first(3)` of the two 13th tables stands for contracts 1, 2 and 6 of company 1,
  // `subspan(3, 1)` for contract 7, and in `kCasosRescisao` the first entry is 2/2 and the rest
  // begin at 2/3. Inserting or reordering rows in those tables therefore changes which contracts
  // these tests compare, without any compile error.
  for (const TCasoTipoDemo& k : casos) {
    // The five comparisons below report bare numbers, so this trace is what ties a failure to its
    // contract, for example "empresa 1, contrato 9". It lives for one turn of the loop and stacks
    // on the traces the caller has open, such as the name of the scenario or the list in `funcs`;
    // a failure in a repeated calculation then shows both which round it was and whose figures
    // differ.
    SCOPED_TRACE("empresa " + std::to_string(k.Empresa) + ", contrato " + std::to_string(k.Contrato));
    // The key is company first, contract second, the same order as in the test data, because
    // contract numbers repeat between companies: {1, 3} and {2, 3} are different people's results.
    // `find` is used since the map is const and has no `operator[]`; it also keeps a contract with
    // nothing recorded apart from one recorded with zeros, which an inserted default entry would
    // blur.
    auto it = r.find({k.Empresa, k.Contrato});
    // This has to be a fatal check, because the lines below dereference `it`, and doing so with
    // `end()` is undefined behaviour. On failure it returns from this function alone: the
    // remaining cases of the span are not compared, while the calling test carries on with its
    // next statement unless it asks `HasFatalFailure`. The fatal form also obliges the function to
    // return void, so giving it a result would stop it compiling.
    ASSERT_NE(it, r.end());
    // These five comparisons are non-fatal, so one run shows every figure that differs for the
    // contract. The tolerance of 0.001 absorbs the rounding of binary doubles but is well under a
    // cent, so 834.74 against 834.75 fails. The gross is taken before any discount: contract 9's
    // second instalment expects the whole 3,000.00 although 1,500.00 was advanced earlier, and its
    // termination expects 1,500.00 of balance plus 3,000.00 of 13th, 4,500.00.
    EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);
    // One total covers the month and the 13th, even where a termination computes them separately.
    // For contract 9's termination 112.50 + 352.37 = 464.87 is expected, and for contract 8's
    // 75.00 + 157.23 = 232.23. A cent moved from one part to the other would leave this total
    // unchanged, which is why the termination tests of contract 9 also look at the single events,
    // 802 with 352.37 among them.
    EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);
    // An expected zero is a real assertion here, not a field left out: the advances of contracts 8
    // and 9 must record no IRRF, and so must contract 8's second instalment, while contract 9's
    // must record 312.89. That pair of values is what shows the tax of the sum falling wholly on
    // the contract calculated second; if the tax were split between the two, both lines would fail
    // even though their total still agreed.
    EXPECT_NEAR(it->second.IRRF, k.IRRF, 0.001);
    // The FGTS is checked by itself because it is not taken from the employee's pay, so an error
    // in it would not show in the net. It also shows whether the advance was left out of the later
    // base: contract 9 expects (3,000.00 - 1,500.00) x 8 % = 120.00 in the second instalment,
    // where the full 13th would give 240.00. In its termination 240.00 is right, being 120.00 on
    // the balance plus 120.00 on the rest of the 13th.
    EXPECT_NEAR(it->second.FGTS, k.FGTS, 0.001);
    // The net can't be worked out from the four figures above when an advance is discounted, so
    // this line is the one that catches a missing or doubled discount. For contract 7's second
    // instalment 3,181.55 - 275.20 - 10.92 = 2,895.43, and less the 1,580.00 already paid 1,315.43
    // is expected. With no discount the first three checks would still pass and this one would be
    // off by exactly the advance; discounted twice, the net would be negative, -264.57.
    EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);
  }
}

// A sick leave as the guide enters it: the employer's first 15 days under
// situation 10, then the sickness benefit (situation 3) to `fimAuxilio`.
inline std::vector<std::string> LicencaMedica(int empresa, int contrato, const char* inicio,
                                              const char* fimEmpresa, const char* inicioAuxilio,
                                              const char* fimAuxilio) {
  // Both rows of the leave belong to the same contract, so the first two values are built once, as
  // plain numbers: contract 6 of company 1 gives "1, 6". The order must follow the first two
  // columns of the list below. If they were swapped, the statement would still be valid SQL, as
  // both are integers, and the leave would be asked for contract 1 of company 6.
  const std::string chave = std::to_string(empresa) + ", " + std::to_string(contrato);
  // The statement is left open on purpose: it names nine columns but supplies just the company and
  // the contract, and each of the two strings returned below adds the other seven values and the
  // closing parenthesis. A column added here therefore needs its value in both endings, at the
  // same position, or the database refuses the insert. The adjacent literals are joined by the
  // compiler into one string before `chave` is appended, so the breaks between them have no effect
  // on the SQL.
  const std::string colunas =
      "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, "
      "PERDEDSR, "
      "PERDEFERIAS, PERDE13) VALUES (" +
      chave;
  // The statements are only built here; `AplicarSql` runs them. Dates go into SQL DATE literals,
  // so they are passed as year-month-day. Nothing checks that the two stretches meet: the caller
  // ends the first the day before the second begins, as in 08-22/10 (15 days) and 23/10-15/11.
  // Both rows carry SEQ 1 and differ by start date. The three loss flags stay '0', so a lost
  // twelfth must come from counting days: the benefit takes 9 days of October and 15 of November,
  // leaving 22 and 15, and both months count.
  return {colunas + ", DATE '" + inicio + "', 1, 10, DATE '" + fimEmpresa + "', '0', '0', '0')",
          colunas + ", DATE '" + inicioAuxilio + "', 1, 3, DATE '" + fimAuxilio + "', '0', '0', '0')"};
}

}  // namespace teste_demo

// clang-format off
#define CASOS_FOLHA_DEMO_CAMINHOS_AUXILIO_DOENCA(Fixture)                                                    \
  /* A sickness takes from the 13th only the benefit's days (Lei 8.213/1991 */                              \
  /* art. 40: the social security pays their share); the employer's first   */                              \
  /* 15 days are days of work (art. 60 par. 3), and a month with 15 days of */                              \
  /* work gives its twelfth (Lei 4.090/1962 art. 1 par. 2). Leaves entered  */                              \
  /* as the guide enters them, each leaving 15 days of work or more in      */                              \
  /* every month it touches, so each contract's 13th is the demo's own (the */                              \
  /* twelfths of the demo's cases):                                         */                              \
  /* - 1/1 from 17/08: the employer's 17-31/08, the benefit 01-10/09, 21    */                              \
  /*   days of work in September: 12/12;                                    */                              \
  /* - 1/2 from 08/10: the employer's 08-22/10, the benefit 23/10-15/11,    */                              \
  /*   October 22 days of work, November 15: 12/12;                         */                              \
  /* - 1/6 from 01/09: the employer's 01-15/09, the benefit 16-30/09, 15    */                              \
  /*   days of work: 7/12 (June to December), the advance 6/12;             */                              \
  /* - 2/3, dismissed on 15/08, from 08/07: the employer's 08-22/07, the    */                              \
  /*   benefit 23-31/07, 22 days of work: the termination's 13th 8/12.      */                              \
  /* The benefit's first month lost its days twice (11/12, 6/12, 7/12).     */                              \
  TEST_F(Fixture, ASicknessLeavesThe13thOnlyTheBenefitsDays) {                                              \
    Ler([] {                                                                                                  \
      for (const auto& sql : {teste_demo::LicencaMedica(1, 1, "2025-08-17", "2025-08-31", "2025-09-01",        \
                                                        "2025-09-10"),                                        \
                              teste_demo::LicencaMedica(1, 2, "2025-10-08", "2025-10-22", "2025-10-23",        \
                                                        "2025-11-15"),                                        \
                              teste_demo::LicencaMedica(1, 6, "2025-09-01", "2025-09-15", "2025-09-16",        \
                                                        "2025-09-30"),                                        \
                              teste_demo::LicencaMedica(2, 3, "2025-07-08", "2025-07-22", "2025-07-23",        \
                                                        "2025-07-31")})                                       \
        teste_demo::AplicarSql(sql);                                                                          \
    });                                                                                                       \
    for (int periodo : {6, 7}) {                                                                              \
      const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=1;2;6'");                                     \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
    }                                                                                                         \
    const teste_demo::TSaida s = Calcular(2, 8, "'Funcs=3'");                                                 \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    {                                                                                                         \
      SCOPED_TRACE("1ª parcela");                                                                             \
      teste_demo::ConferirContratos(Resultados(6), std::span(teste_demo::kCasos13Adiantamento).first(3));     \
    }                                                                                                         \
    {                                                                                                         \
      SCOPED_TRACE("2ª parcela");                                                                             \
      teste_demo::ConferirContratos(Resultados(7), std::span(teste_demo::kCasos13Salario).first(3));          \
    }                                                                                                         \
    {                                                                                                         \
      SCOPED_TRACE("rescisão");                                                                               \
      teste_demo::ConferirContratos(Resultados(8, "ResultadoFolhaDemo03"),                                    \
                                    std::span(teste_demo::kCasosRescisao).subspan(1));                        \
    }                                                                                                         \
    Ler([] {                                                                                                  \
      teste_demo::ConferirEventos(teste_demo::EventosRescisao(2, 3), std::map<int, double>{{402, 2400.00}});  \
      EXPECT_EQ(teste_demo::ValorEReferencia(1, 6, 7, 310), (std::pair<double, double>{1750.00, 7}));        \
    });                                                                                                       \
  }
// clang-format on

// clang-format off
#define CASOS_FOLHA_DEMO_CAMINHOS_IRRF13_OUTRO_CONTRATO(Fixture)                                             \
  /* The 13th's IRRF of one person's two contracts, the second registering  */                              \
  /* the first as its other contract (FUNCOUTROCONTR kind 1), or both       */                              \
  /* employments of her CPF (MULTIPLOVINCULOFUNC, 8 first): one paying      */                              \
  /* source withholds on the sum of what it pays in the month (Lei          */                              \
  /* 7.713/1988 art. 7 par. 1), the 13th taxed apart from the other income, */                              \
  /* on its whole (art. 26), as the INSS is on the sum (2025 tables):       */                              \
  /* - 13th of 8, 2,000.00: INSS 113.85 + 482.00 x 9 % = 43.38: 157.23;     */                              \
  /*   IRRF (2,000.00 - 607.20) exempt;                                     */                              \
  /* - 13th of 9, 3,000.00 on top of 2,000.00: INSS of 5,000.00 509.60 less */                              \
  /*   157.23 = 352.37; IRRF of the sum: 5,000.00 - 607.20 (above 509.60) = */                              \
  /*   4,392.80 x 22.5 % - 675.49 = 312.89, all the second's (alone: 0, and */                              \
  /*   607.20 weighed against its own INSS: 277.51).                        */                              \
  /* The advance (28/11) 1,000.00 and 1,500.00, FGTS 80.00 and 120.00; the  */                              \
  /* second instalment FGTS on the rest, 80.00 and 120.00; nets 2,000.00 -  */                              \
  /* 1,000.00 - 157.23 = 842.77 and 3,000.00 - 1,500.00 - 352.37 - 312.89 = */                              \
  /* 834.74, in one run, and 9 calculated again alone (by either           */                              \
  /* registration).                                                         */                              \
  /* 9 resigning on 15/12 (notice worked from 15/11, paid on 22/12, the    */                              \
  /* termination's own date) after 8's second instalment, registered as     */                              \
  /* the other contract: balance 1,500.00, 13th 12/12 3,000.00 less the     */                              \
  /* advance; the month's INSS 112.50 and IRRF none (1,500.00 - 607.20),    */                              \
  /* the 13th's INSS 352.37 and IRRF 312.89 as above; FGTS 120.00 + 120.00; */                              \
  /* net 4,500.00 - 1,500.00 - 112.50 - 352.37 - 312.89 = 2,222.24.         */                              \
  TEST_F(Fixture, The13thsIRRFOfAPersonsTwoContractsIsOnTheirSum) {                                         \
    const teste_demo::TCasoTipoDemo adiantamento[] = {{1, 8, 1000.00, 0, 0, 80.00, 1000.00},                   \
                                                      {1, 9, 1500.00, 0, 0, 120.00, 1500.00}};                 \
    const teste_demo::TCasoTipoDemo segunda[] = {{1, 8, 2000.00, 157.23, 0, 80.00, 842.77},                    \
                                                 {1, 9, 3000.00, 352.37, 312.89, 120.00, 834.74}};             \
    const teste_demo::TCasoTipoDemo rescisao[] = {{1, 9, 4500.00, 464.87, 312.89, 240.00, 2222.24}};          \
    for (const auto& [nome, outroContrato] : {std::pair{"outro contrato", true},                              \
                                              std::pair{"múltiplos vínculos", false}}) {                      \
      SCOPED_TRACE(nome);                                                                                     \
      if (!outroContrato) RecriarDemo();                                                                      \
      if (::testing::Test::HasFatalFailure()) return;                                                         \
      Ler([&] {                                                                                               \
        if (outroContrato)                                                                                    \
          teste_demo::InserirOutroContratoDaPessoa("2000.00", "3000.00");                                     \
        else                                                                                                  \
          teste_demo::InserirDoisContratosMesmaPessoa();                                                      \
      });                                                                                                     \
      teste_demo::TSaida s = Calcular(1, 6, "'Funcs=8;9'");                                                   \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
      teste_demo::ConferirContratos(Resultados(6), adiantamento);                                             \
      for (const char* funcs : {"'Funcs=8;9'", "'Funcs=9'"}) {                                                \
        SCOPED_TRACE(funcs);                                                                                  \
        s = Calcular(1, 7, funcs);                                                                            \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
        teste_demo::ConferirContratos(Resultados(7), segunda);                                                \
      }                                                                                                       \
      if (!outroContrato) continue;                                                                           \
      Ler([] {                                                                                                \
        teste_demo::AplicarSql(                                                                               \
            {"DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9 AND CODIGOPERCALCULO = 7", \
             "DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9 AND CODIGOPERCALCULO = 7", \
             "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "    \
             "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, "   \
             "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "        \
             "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, "           \
             "AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (1, 9, 0, DATE "      \
             "'2025-12-15', DATE '2025-12-22', 1, 15, 0, 0, 0, DATE '2025-11-15', 0, 0, '0', '0', '0', '1', "  \
             "'1', '0', '0', 3, '0', 0, 0, 0)",                                                               \
             "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, "        \
             "DATAAVPREVIO, CODIGOCAUSA, SEQ, DATARESC) VALUES (1, 9, 0, 1, DATE '2025-11-15', 3, 1, DATE "   \
             "'2025-12-15')",                                                                                 \
             "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-12-15' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " \
             "9"});                                                                                           \
      });                                                                                                     \
      s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +                          \
                " pCodigoTipoCalc=60 pCompetencia=12/2025 pEmpresas=1");                                      \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
      s = Calcular(1, 13, "'Funcs=9'");                                                                       \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
      teste_demo::ConferirContratos(Resultados(13, "ResultadoFolhaDemo03"), rescisao);                        \
      Ler([] {                                                                                                \
        teste_demo::ConferirEventos(teste_demo::EventosRescisao(1, 9),                                        \
                                    std::map<int, double>{{320, 1500.00}, {802, 352.37}, {812, 312.89}});     \
      });                                                                                                     \
    }                                                                                                         \
  }                                                                                                           \
  /* The termination first: 8 resigning on 15/12 (notice worked from 15/11, */                              \
  /* paid on 17/12) before 9's second instalment (paid on 19/12). The        */                              \
  /* termination pays the balance 15 days 1,000.00 (INSS 75.00) and the 13th */                              \
  /* 12/12 2,000.00 less the advance (INSS 157.23, IRRF none, its IRRF base  */                              \
  /* 1,842.77 recorded), FGTS 80.00 + (2,000.00 - 1,000.00) x 8 % = 80.00,  */                              \
  /* net 3,000.00 - 1,000.00 - 232.23 = 1,767.77; 9's second instalment     */                              \
  /* after it takes the sum as with 8's second instalment: INSS 352.37,     */                              \
  /* IRRF 312.89 (it saw no dismissed contract: 253.41 and none).           */                              \
  TEST_F(Fixture, The13thOfAPersonsContractAfterHerOtherContractsTerminationIsOnTheirSum) {                \
    Ler([] { teste_demo::InserirOutroContratoDaPessoa("2000.00", "3000.00"); });                              \
    teste_demo::TSaida s = Calcular(1, 6, "'Funcs=8;9'");                                                     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    Ler([] {                                                                                                  \
      teste_demo::AplicarSql(                                                                                 \
          {"INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "      \
           "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, "     \
           "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "          \
           "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, "             \
           "AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (1, 8, 0, DATE "        \
           "'2025-12-15', DATE '2025-12-17', 1, 15, 0, 0, 0, DATE '2025-11-15', 0, 0, '0', '0', '0', '1', '1', " \
           "'0', '0', 3, '0', 0, 0, 0)",                                                                      \
           "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, "          \
           "DATAAVPREVIO, CODIGOCAUSA, SEQ, DATARESC) VALUES (1, 8, 0, 1, DATE '2025-11-15', 3, 1, DATE "     \
           "'2025-12-15')",                                                                                   \
           "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-12-15' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 8"}); \
    });                                                                                                       \
    const int periodo = AbrirPeriodo(60, "12/2025");                                                          \
    ASSERT_GT(periodo, 0);                                                                                    \
    s = Calcular(1, periodo, "'Funcs=8'");                                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    const teste_demo::TCasoTipoDemo rescisao[] = {{1, 8, 3000.00, 232.23, 0, 160.00, 1767.77}};               \
    teste_demo::ConferirContratos(Resultados(periodo, "ResultadoFolhaDemo03"), rescisao);                     \
    Ler([] {                                                                                                  \
      teste_demo::ConferirEventos(teste_demo::EventosRescisao(1, 8), std::map<int, double>{{5033, 1842.77}}); \
    });                                                                                                       \
    s = Calcular(1, 7, "'Funcs=9'");                                                                          \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    const teste_demo::TCasoTipoDemo segunda[] = {{1, 9, 3000.00, 352.37, 312.89, 120.00, 834.74}};            \
    teste_demo::ConferirContratos(Resultados(7), segunda);                                                    \
  }
// clang-format on

// 1/7's vacation receipt of July 2025 paying the 13th's advance, calculated
// after June's payroll (the overtime its averages read); in a test body.
// clang-format off
#define CASOS_FOLHA_DEMO_CAMINHOS_FERIAS_COM_ADTO13()                                                        \
  Ler([] {                                                                                                    \
    teste_demo::AplicarSql(                                                                                   \
        {"UPDATE RECIBOFERIAS SET PAGAADTO13 = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7"});        \
  });                                                                                                         \
  for (int periodo : {2, 4}) {                                                                                \
    const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=7'");                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
  }                                                                                                           \
  Ler([] {                                                                                                    \
    teste_demo::ConferirEventos(teste_demo::EventosFerias(1, 7, "2024-03-01"),                                \
                                std::map<int, double>{{300, 1580.00}, {822, 126.40}, {5020, 5267.51}});       \
  })
// clang-format on

// clang-format off
#define CASOS_FOLHA_DEMO_CAMINHOS_ADTO13_FERIAS(Fixture)                                                     \
  /* The 13th's advance paid with the vacation (Lei 4.749/1965 art. 2 par.  */                              \
  /* 2): 1/7's receipt of July pays 3,160.00 (2,860.00 and the allowance    */                              \
  /* 300.00 by twelfths) x 50 % = 1,580.00, its FGTS 126.40. The advance    */                              \
  /* paid in the year is one figure, whatever paid it: November's is not    */                              \
  /* due (art. 2), the second instalment discounts it (art. 3), and the     */                              \
  /* 13th's FGTS is taken once: December gives the demo's own 1/7 (3,181.55 */                              \
  /* with June's average, INSS 275.20, IRRF 10.92, FGTS (3,181.55 -         */                              \
  /* 1,580.00) x 8 % = 128.12, net 1,315.43) whether December comes alone,  */                              \
  /* after November, or after July's payroll (which carries the receipt's   */                              \
  /* advance into its own results). November paid it again, and December    */                              \
  /* alone discounted nothing.                                              */                              \
  TEST_F(Fixture, The13thsAdvancePaidWithTheVacationIsPaidOnce) {                                           \
    CASOS_FOLHA_DEMO_CAMINHOS_FERIAS_COM_ADTO13();                                                            \
    const struct {                                                                                            \
      const char* Nome;                                                                                       \
      std::vector<int> Periodos;                                                                              \
    } casos[] = {{"dezembro sozinho", {7}},                                                                   \
                 {"novembro e dezembro", {6, 7}},                                                             \
                 {"a folha de julho, novembro e dezembro", {5, 6, 7}}};                                       \
    for (const auto& k : casos) {                                                                             \
      SCOPED_TRACE(k.Nome);                                                                                   \
      for (int periodo : k.Periodos) {                                                                        \
        const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=7'");                                       \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
      }                                                                                                       \
      teste_demo::ConferirContratos(Resultados(7), std::span(teste_demo::kCasos13Salario).subspan(3, 1));     \
      Ler([] {                                                                                                \
        teste_demo::ConferirEventos(teste_demo::EventosCalculados(1, 7, 7),                                   \
                                    std::map<int, double>{{310, 3160.00}, {320, 1580.00}, {822, 128.12}});    \
        teste_demo::ConferirEventos(teste_demo::EventosCalculados(1, 7, 6),                                   \
                                    std::map<int, double>{{300, 0}, {822, 0}});                               \
      });                                                                                                     \
    }                                                                                                         \
  }                                                                                                           \
  /* 1/7 resigning on 15/09/2025 (notice worked from 16/08, paid on 25/09)  */                              \
  /* after that receipt: balance 15 days 1,580.00, 13th 9/12 (September 15 */                              \
  /* days) 2,370.00 less the advance 1,580.00 (art. 3); INSS 113.85 + 62.00 */                              \
  /* x 9 % = 119.43 and 113.85 + 852.00 x 9 % = 190.53, IRRF none (each     */                              \
  /* less 607.20 exempt); FGTS 126.40 and (2,370.00 - 1,580.00) x 8 % =     */                              \
  /* 63.20; net 3,950.00 - 1,580.00 - 119.43 - 190.53 = 2,060.04 (3,640.04  */                              \
  /* with no discount and FGTS 189.60 on the 13th), before and after July's */                              \
  /* payroll. Without the discount's event in the terminations the contract */                              \
  /* stops, naming the advance the receipt paid.                            */                              \
  TEST_F(Fixture, ATerminationDiscountsThe13thsAdvancePaidWithTheVacation) {                                \
    CASOS_FOLHA_DEMO_CAMINHOS_FERIAS_COM_ADTO13();                                                            \
    Ler([] {                                                                                                  \
      teste_demo::AplicarSql(                                                                                 \
          {"INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "     \
           "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, "    \
           "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "         \
           "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, "            \
           "AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (1, 7, 0, DATE "       \
           "'2025-09-15', DATE '2025-09-25', 1, 15, 0, 0, 0, DATE '2025-08-16', 0, 0, '0', '0', '0', '1', '1', " \
           "'0', '0', 3, '0', 0, 0, 0)",                                                                      \
           "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, "          \
           "DATAAVPREVIO, CODIGOCAUSA, SEQ, DATARESC) VALUES (1, 7, 0, 1, DATE '2025-08-16', 3, 1, DATE "     \
           "'2025-09-15')",                                                                                   \
           "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-09-15' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7", \
           "DELETE FROM EVENTOTIPOCALC WHERE CODIGOEVENTO = 320 AND CODIGOTIPOCALC = 60"});                   \
    });                                                                                                       \
    teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +         \
                                 " pCodigoTipoCalc=60 pCompetencia=09/2025 pEmpresas=1");                     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    Ler([] {                                                                                                  \
      teste_demo::AplicarSql({"UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2025-09-25' WHERE CODIGOEMPRESA = " \
                              "1 AND CODIGOPERCALCULO = 13"});                                                \
    });                                                                                                       \
    s = Calcular(1, 13, "'Funcs=7'");                                                                         \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                 \
    EXPECT_NE(s.Out.find("Contrato 7 da empresa 1: recebeu o adiantamento do 13º salário em 2025 (evento 300 " \
                         "\"Adiantamento 13º Salário\", 1580,00), mas a rescisão não tem evento de desconto"), \
              std::string::npos)                                                                              \
        << s.Out;                                                                                             \
    Ler([] {                                                                                                  \
      EXPECT_TRUE(teste_demo::EventosRescisao(1, 7).empty());                                                 \
      teste_demo::AplicarSql({"INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (320, 60)"}); \
    });                                                                                                       \
    const teste_demo::TCasoTipoDemo rescisao[] = {{1, 7, 3950.00, 309.96, 0, 189.60, 2060.04}};               \
    for (const auto& [nome, antes] : {std::pair{"sem a folha de julho", 0}, std::pair{"depois da folha de julho", 5}}) { \
      SCOPED_TRACE(nome);                                                                                     \
      if (antes != 0) {                                                                                       \
        s = Calcular(1, antes, "'Funcs=7'");                                                                  \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
      }                                                                                                       \
      s = Calcular(1, 13, "'Funcs=7'");                                                                       \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
      teste_demo::ConferirContratos(Resultados(13, "ResultadoFolhaDemo03"), rescisao);                        \
      Ler([] {                                                                                                \
        teste_demo::ConferirEventos(teste_demo::EventosRescisao(1, 7),                                        \
                                    std::map<int, double>{{400, 1580.00}, {402, 2370.00}, {320, 1580.00},     \
                                                          {820, 126.40}, {825, 63.20}});                      \
      });                                                                                                     \
    }                                                                                                         \
  }                                                                                                           \
  /* The same receipt paid in two payments of 50 % (27/06 and 25/07, by the */                              \
  /* multiple-payments screen: sequences 2 and 3 of the receipt of 01/07    */                              \
  /* beside the first): the advance it paid is still one, 1,580.00, and     */                              \
  /* December discounts it once; 1/7's second instalment as the demo's.     */                              \
  TEST_F(Fixture, The13thsAdvanceOfAReceiptPaidInInstalmentsIsDiscountedOnce) {                             \
    CASOS_FOLHA_DEMO_CAMINHOS_FERIAS_COM_ADTO13();                                                            \
    const std::filesystem::path pagamentos = pasta_ / "pagamentos.csv";                                       \
    std::ofstream(pagamentos) << "Data;Percentual\n27/06/2025;50\n25/07/2025;50\n";                          \
    teste_demo::TSaida s = Rodar("run actTnMoxDPFeriasMultiplosPagamentos --db " + Especificacao() +          \
                                 " pInicioFeriasDE=01/07/2025 pInicioFeriasATE=31/07/2025 "                   \
                                 "pAjutaReciboOriginalFerias=0 pCodigoFuncContr=7 pDataPgto=@" +              \
                                 pagamentos.string());                                                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    Ler([] {                                                                                                  \
      EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND "              \
                                "CODIGOFUNCCONTR = 7 AND DATAINICIALFERIAS = DATE '2025-07-01'")              \
                    ->Fields(0)                                                                               \
                    ->AsInteger(),                                                                            \
                3);                                                                                           \
    });                                                                                                       \
    s = Calcular(1, 7, "'Funcs=7'");                                                                          \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    teste_demo::ConferirContratos(Resultados(7), std::span(teste_demo::kCasos13Salario).subspan(3, 1));       \
    Ler([] {                                                                                                  \
      teste_demo::ConferirEventos(teste_demo::EventosCalculados(1, 7, 7),                                     \
                                  std::map<int, double>{{310, 3160.00}, {320, 1580.00}, {822, 128.12}});      \
    });                                                                                                       \
  }                                                                                                           \
  /* The advance paid by a receipt of the termination's own period: 1/7's   */                              \
  /* vacation moved to 01/09-30/09/2025 (paid on 29/08) paying the advance  */                              \
  /* 3,160.00 x 50 % = 1,580.00 (June's payroll not calculated: no average),*/                              \
  /* then a resignation on 30/09 (notice worked from 31/08, paid on 08/10). */                              \
  /* The termination's 13th 9/12 2,370.00 discounts the advance once (Lei   */                              \
  /* 4.749/1965 art. 3), whether the receipt is read as the year's advance  */                              \
  /* or as the period's: without September's payroll, and with it         */                              \
  /* calculated before the resignation was entered (it shows the receipt    */                              \
  /* and its advance again).                                                */                              \
  TEST_F(Fixture, ATerminationInTheVacationsMonthDiscountsItsAdvanceOnce) {                                 \
    for (const auto& [nome, mes] : {std::pair{"sem a folha de setembro", false},                              \
                                    std::pair{"depois da folha de setembro", true}}) {                        \
      SCOPED_TRACE(nome);                                                                                     \
      if (mes) RecriarDemo();                                                                                 \
      if (::testing::Test::HasFatalFailure()) return;                                                         \
      Ler([] {                                                                                                \
        teste_demo::AplicarSql(                                                                               \
            {"UPDATE RECIBOFERIAS SET DATAINICIALFERIAS = DATE '2025-09-01', DATAFINALFERIAS = DATE "         \
             "'2025-09-30', DATAPGTO = DATE '2025-08-29', PAGAADTO13 = '1' WHERE CODIGOEMPRESA = 1 AND "       \
             "CODIGOFUNCCONTR = 7",                                                                           \
             "UPDATE AFASTAMENTO SET DATAAFAST = DATE '2025-09-01', DATATERMINO = DATE '2025-09-30' WHERE "   \
             "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND CODIGOSIT = 2"});                                 \
      });                                                                                                     \
      const int periodos[3] = {AbrirPeriodo(50, "09/2025"), AbrirPeriodo(1, "09/2025"),                        \
                               AbrirPeriodo(60, "09/2025")};                                                  \
      for (int periodo : periodos) ASSERT_GT(periodo, 0);                                                     \
      /* The receipt, and September's payroll before the resignation. */                                     \
      for (int i : mes ? std::vector<int>{0, 1} : std::vector<int>{0}) {                                      \
        const teste_demo::TSaida s = Calcular(1, periodos[i], "'Funcs=7'");                                   \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
      }                                                                                                       \
      Ler([&] {                                                                                               \
        teste_demo::ConferirEventos(teste_demo::EventosFerias(1, 7, "2024-03-01"),                            \
                                    std::map<int, double>{{300, 1580.00}});                                   \
        if (mes) {                                                                                            \
          teste_demo::ConferirEventos(teste_demo::EventosCalculados(1, 7, periodos[1]),                       \
                                      std::map<int, double>{{300, 1580.00}});                                 \
        }                                                                                                     \
        teste_demo::AplicarSql(teste_demo::PedidoDeDemissao(7, "2025-09-30", "2025-10-08", "2025-08-31", 30,  \
                                                            7, "2025-03-01", "2025-10-01", "2025-10-17", 17.5)); \
      });                                                                                                     \
      const teste_demo::TSaida s = Calcular(1, periodos[2], "'Funcs=7'");                                     \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
      Ler([] {                                                                                                \
        teste_demo::ConferirEventos(teste_demo::EventosRescisao(1, 7),                                        \
                                    std::map<int, double>{{402, 2370.00}, {320, 1580.00}});                   \
      });                                                                                                     \
    }                                                                                                         \
  }
// clang-format on

// clang-format off
#define CASOS_FOLHA_DEMO_CAMINHOS_DEZEMBRO_ANTES_DO_13(Fixture)                                              \
  /* December's payroll pays the difference of the 13th's average to what   */                              \
  /* the 13th paid (Decreto 57.155/1965 art. 2 sole paragraph; event 311):  */                              \
  /* before the 13th is calculated there is none, and paying the whole      */                              \
  /* average (28.73 with December's 4 h) beside the 13th's 309 paid it      */                              \
  /* twice. December before the 13th stops for the contract, naming the     */                              \
  /* 13th's period, nothing recorded; after the 13th it gives what the      */                              \
  /* straight order gives (the revision's case: the average over the 12     */                              \
  /* months with December's 4 h, (720 + 240) / 12 = 80 min, 28.73, less the */                              \
  /* 21.55 the 13th paid = 7.18; gross 3,253.36, INSS 283.82, FGTS 260.27,  */                              \
  /* net 2,969.54), and again the same when calculated once more.           */                              \
  TEST_F(Fixture, DecemberBeforeThe13thPaysNoDifferenceOfItsAverage) {                                      \
    Ler([] {                                                                                                  \
      teste_demo::AplicarSql(                                                                                 \
          {"INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "            \
           "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (1, 14, 1, DATE "     \
           "'2025-12-01', DATE '2025-12-01', DATE '2025-12-31', DATE '2026-01-06', 1, '0')",                  \
           "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, " \
           "REFEREVENTO, VALOREVENTO) VALUES (1, 7, 14, 20, 1, 240, 0)"});                                    \
    });                                                                                                       \
    for (int periodo : {2, 6}) {                                                                              \
      const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=7'");                                         \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
    }                                                                                                         \
    teste_demo::TSaida s = Calcular(1, 14, "'Funcs=7'");                                                      \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                 \
    EXPECT_NE(s.Out.find("Contrato 7 da empresa 1: a folha de 12/2025 paga a diferença do 13º salário ao que " \
                         "ele pagou (evento 311 \"Diferença Média Horas Extras 13º Salário\"), mas o 13º "     \
                         "salário de 2025 do contrato ainda não foi calculado. O cálculo do contrato foi "     \
                         "interrompido para não pagar a média do 13º duas vezes; calcule antes o 13º "         \
                         "salário do contrato (período de cálculo 7) e depois a folha de dezembro."),          \
              std::string::npos)                                                                              \
        << s.Out;                                                                                             \
    Ler([] { EXPECT_TRUE(teste_demo::EventosCalculados(1, 7, 14).empty()); });                                \
    const teste_demo::TCasoTipoDemo dezembro[] = {{1, 7, 3253.36, 283.82, 0, 260.27, 2969.54}};               \
    for (int periodo : {7, 14, 14}) {                                                                         \
      s = Calcular(1, periodo, "'Funcs=7'");                                                                  \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
      if (periodo != 14) continue;                                                                            \
      teste_demo::ConferirContratos(Resultados(14), dezembro);                                                \
      Ler([] {                                                                                                \
        teste_demo::ConferirEventos(teste_demo::EventosCalculados(1, 7, 14),                                  \
                                    std::map<int, double>{{311, 7.18}, {321, 0}, {802, 0.86}});               \
        teste_demo::ConferirEventos(teste_demo::EventosCalculados(1, 7, 7), std::map<int, double>{{309, 21.55}}); \
      });                                                                                                     \
    }                                                                                                         \
  }
// clang-format on

// clang-format off
#define CASOS_FOLHA_DEMO_CAMINHOS_FERIAS_VENCIDAS_SEM_RECIBO(Fixture)                                        \
  /* Vested vacation is due on any termination (CLT art. 146); the          */                              \
  /* termination pays it through the receipts of its periods (type 3). 2/3  */                              \
  /* dismissed on 15/08/2025 paying the vested vacation, its period         */                              \
  /* 03/07/2024-02/07/2025 open with none of its 30 days taken and no       */                              \
  /* receipt: the termination paid nothing of it (net 11,820.54), exit 0.   */                              \
  /* It now stops for 2/3 naming the period and its days (2/2 calculated);  */                              \
  /* with a second period of 10 absences (24 days, CLT art. 130 II) both    */                              \
  /* are named; with the receipts, 410 pays 3,600.00 (and 2,880.00 for the  */                              \
  /* 24 days), 411 the third 1,200.00 (960.00): net 11,820.54 + 4,800.00 =  */                              \
  /* 16,620.54; a lost period (SITPERIODO 4, CLT art. 133) is owed nothing  */                              \
  /* and named by none. Not paying the vested vacation (PAGAFERIASVENC '0') */                              \
  /* is calculated as before.                                               */                              \
  TEST_F(Fixture, ATerminationPayingVestedVacationNamesAPeriodWithoutItsReceipt) {                         \
    using teste_demo::ReciboRescisao;                                                                         \
    Ler([] {                                                                                                  \
      teste_demo::AplicarSql(                                                                                 \
          {"UPDATE RESCISAO SET PAGAFERIASVENC = '1' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",         \
           "UPDATE PERIODOAQUIS SET SITPERIODO = 1, DIASJAPAGOS = 0 WHERE CODIGOEMPRESA = 2 AND "             \
           "CODIGOFUNCCONTR = 3 AND DATAINICIAL = DATE '2024-07-03'"});                                       \
    });                                                                                                       \
    const struct {                                                                                            \
      const char* Nome;                                                                                       \
      std::vector<std::string> Sql;                                                                           \
      const char* Periodos;                                                                                   \
      double Liquido;                                                                                         \
    } casos[] = {                                                                                             \
        {"um período vencido sem recibo", {},                                                                 \
         "o período aquisitivo de 03/07/2024 a 02/07/2025 (30 dias), vencido antes do desligamento em "       \
         "15/08/2025, tem férias a pagar e nenhum recibo de férias.",                                        \
         0},                                                                                                  \
        {"dois períodos vencidos sem recibo",                                                                 \
         {"INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DATALIMPGTO, "   \
          "SITPERIODO, DIASJAPAGOS, DIASABONO, DIASFALTAS) VALUES (2, 3, DATE '2023-07-03', DATE "            \
          "'2024-07-02', DATE '2025-07-02', 1, 0, 0, 10)"},                                                    \
         "os períodos aquisitivos de 03/07/2023 a 02/07/2024 (24 dias) e de 03/07/2024 a 02/07/2025 (30 "    \
         "dias), vencidos antes do desligamento em 15/08/2025, têm férias a pagar e nenhum recibo de férias.", \
         0},                                                                                                  \
        {"os recibos dos dois períodos",                                                                      \
         {ReciboRescisao(3, "2024-07-03", 30), ReciboRescisao(3, "2023-07-03", 24)}, nullptr,                \
         11820.54 + 3600.00 + 1200.00 + 2880.00 + 960.00},                                                    \
        {"e um período perdido, sem recibo",                                                                  \
         {"INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DATALIMPGTO, "   \
          "SITPERIODO, DIASJAPAGOS, DIASABONO, DIASFALTAS) VALUES (2, 3, DATE '2022-07-03', DATE "            \
          "'2023-07-02', DATE '2024-07-02', 4, 0, 0, 0)"},                                                     \
         nullptr, 11820.54 + 3600.00 + 1200.00 + 2880.00 + 960.00},                                           \
        {"sem pagar as férias vencidas",                                                                      \
         {"DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND DATAINICIAL < DATE "  \
          "'2025-07-03'",                                                                                     \
          "UPDATE RESCISAO SET PAGAFERIASVENC = '0' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"},         \
         nullptr, 11820.54},                                                                                  \
    };                                                                                                        \
    for (const auto& k : casos) {                                                                             \
      SCOPED_TRACE(k.Nome);                                                                                   \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                            \
      const teste_demo::TSaida s = Calcular(2, 8, "'Funcs=2;3'");                                             \
      const auto r = Resultados(8, "ResultadoFolhaDemo03");                                                   \
      teste_demo::ConferirContratos(r, std::span(teste_demo::kCasosRescisao).first(1));                       \
      if (k.Periodos != nullptr) {                                                                            \
        EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                             \
        EXPECT_NE(s.Out.find(std::string("Contrato 3 da empresa 2: a rescisão paga as férias vencidas "       \
                                         "(PAGAFERIASVENC '1'), mas ") + k.Periodos + " As férias vencidas "  \
                             "de cada período são pagas pelo recibo de férias da rescisão"),                  \
                  std::string::npos)                                                                          \
            << s.Out;                                                                                         \
        EXPECT_EQ(r.count({2, 3}), 0u);                                                                       \
        continue;                                                                                             \
      }                                                                                                       \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
      ASSERT_EQ(r.count({2, 3}), 1u);                                                                         \
      EXPECT_NEAR(r.at({2, 3}).Liquido, k.Liquido, 0.001);                                                    \
    }                                                                                                         \
  }
// clang-format on
