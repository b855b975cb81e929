#pragma once
// What one paying source pays a person in a month, taxed on the sum: a
// termination paid after the month's payroll, one person's two contracts on
// vacation. Worked by hand on copies of the demo. Included by the Firebird
// and PostgreSQL programs after CasosFolhaDemoFerias.h.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "staffdesk/tests/support/CasosFolhaDemoCaminhos.h"
#include "staffdesk/tests/support/CasosFolhaDemoFerias.h"
#include "staffdesk/tests/support/CasosFolhaDemoLei.h"

namespace teste_demo {

// How one person's two contracts are registered.
enum class TRegistroDosContratos { OutroContrato, CadaUmOOutro, MultiplosVinculos };

// 1/1 (3,000.00) and 1/6 (4,000.00), or at the salaries given (nullptr:
// the demo's 4,850.00 and 3,000.00), made one person's two contracts: 1/6
// registering 1/1 as its other contract (FUNCOUTROCONTR kind 1), each the
// other, or both as employments of the person's CPF in the company
// (MULTIPLOVINCULOFUNC from `desde`, 1/1 first).
inline std::vector<std::string> UmaPessoaEmDoisContratos(TRegistroDosContratos registro,
                                                         const char* salario1 = "3000",
                                                         const char* salario6 = "4000",
                                                         const char* desde = "2025-01-01") {
  std::vector<std::string> sql = {
      "UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6"};
  for (const auto& [contrato, salario] : {std::pair{"1", salario1}, std::pair{"6", salario6}})
    if (salario != nullptr)
      sql.push_back(std::string("UPDATE FUNCSALARIO SET VALORSAL = ") + salario +
                    " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + contrato);
  if (registro != TRegistroDosContratos::MultiplosVinculos) {
    const char* outro =
        "INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, "
        "CODIGOEMPRESAOUTRO, CODIGOFUNCCONTROUTRO) VALUES ";
    sql.push_back(std::string(outro) + "(1, 6, 1, 1, 1, 1)");
    if (registro == TRegistroDosContratos::CadaUmOOutro)
      sql.push_back(std::string(outro) + "(1, 1, 1, 1, 1, 6)");
    return sql;
  }
  // The person's CPF, read by the statements themselves.
  const std::string cpf = "(SELECT CPFFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 1)";
  sql.push_back(
      "INSERT INTO MULTIPLOVINCULO (TIPOMULTVINCULO, INSCRFEDERAL) SELECT 1, CPFFUNC FROM FUNCPESSOA "
      "WHERE CODIGOFUNCPESSOA = 1");
  for (const char* contrato : {"1, 1", "1, 6"})
    sql.push_back(
        "INSERT INTO MULTIPLOVINCULOFUNC (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, CODIGOFUNCCONTR, "
        "COMPETINI, TIPOVINCULO, COMPETFIM, ORDEMCALCULO) VALUES (1, " +
        cpf + ", " + contrato + ", DATE '" + desde + "', 1, NULL, " +
        (std::string(contrato) == "1, 1" ? "1" : "2") + ")");
  return sql;
}

}  // namespace teste_demo

// clang-format off
#define CASOS_FOLHA_DEMO_SOMA_DO_MES(Fixture)                                                                   \
  /* 1/5 (9,500.00, admitted 14/10/2019) resigns with the notice worked     */                                  \
  /* 16/07-15/08/2025, paid on 25/08, after July's payroll paid on 06/08    */                                  \
  /* (base 9,500.00 - 951.63 = 8,548.37, IRRF 1,442.07). Balance 15 days    */                                  \
  /* 4,750.00; 13th 8/12 6,333.33; vacation 10/12 of the period from        */                                  \
  /* 14/10/2024 (25 days) 7,916.67 + one-third 2,638.89; gross 21,638.89.   */                                  \
  /* INSS of the month 113.85 + 114.8292 + 167.634 + 559.17 x 14 % =        */                                  \
  /* 78.2838: 474.60; of the 13th 396.3132 + 2,142.50 x 14 % = 299.95:      */                                  \
  /* 696.26; 1,170.86. The tax of the month is on what the source paid in   */                                  \
  /* it, less what it withheld on it (Lei 7.713/1988 art. 7 par. 1), with   */                                  \
  /* the deductions, not the simplified discount, as their INSS 1,426.23 is */                                  \
  /* above 607.20 (Lei 9.250/1995 art. 4): (8,548.37 + 4,750.00 - 474.60 =  */                                  \
  /* 12,823.77) x 27.5 % - 908.73 = 2,617.81 less 1,442.07 = 1,175.74; the  */                                  \
  /* 13th apart (6,333.33 - 696.26) x 27.5 % - 908.73 = 641.46. FGTS 380.00 */                                  \
  /* + 506.67; net 21,638.89 - 1,170.86 - 1,817.20 = 18,650.83. The period  */                                  \
  /* the automatic screen opens is paid on 05/09: by it the termination     */                                  \
  /* summed July's base without crediting its tax and took the simplified   */                                  \
  /* rest 607.20 - 474.60 on top of the INSS (IRRF 3,222.80); the IRRF rows */                                  \
  /* are of the termination's own payment date.                             */                                  \
  TEST_F(Fixture, ATerminationPaidAfterTheMonthsPayrollTaxesTheMonthsSum) {                                    \
    for (int periodo : {3, 5}) {                                                                                \
      const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=5'");                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    }                                                                                                           \
    teste_demo::ConferirContratos(Resultados(5), std::span(teste_demo::kCasosFolhaFerias).subspan(2, 1));       \
    Ler([] {                                                                                                    \
      teste_demo::AplicarSql(teste_demo::PedidoDeDemissao(5, "2025-08-15", "2025-08-25", "2025-07-16", 15, 10,  \
                                                          "2024-10-14", "2025-08-16", "2025-09-09", 25));       \
    });                                                                                                         \
    const int periodo = AbrirPeriodo(60, "08/2025");                                                            \
    ASSERT_GT(periodo, 0);                                                                                      \
    const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=5'");                                             \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    const teste_demo::TCasoTipoDemo rescisao[] = {{1, 5, 21638.89, 1170.86, 1817.20, 886.67, 18650.83}};        \
    teste_demo::ConferirContratos(Resultados(periodo, "ResultadoFolhaDemo03"), rescisao);                       \
    Ler([&] {                                                                                                   \
      teste_demo::ConferirEventos(teste_demo::EventosRescisao(1, 5),                                            \
                                  std::map<int, double>{{810, 1175.74}, {812, 641.46}, {860, 0}});              \
      auto ds = pl::ExecutarSQL("SELECT DATAPGTO, VALORIRRF FROM IRRFFOLHA WHERE CODIGOEMPRESA = 1 AND "        \
                                "CODIGOFUNCCONTR = 5 AND ORIGEMIRRF = 8 ORDER BY VALORIRRF");                   \
      ds->First();                                                                                              \
      for (double irrf : {641.46, 1175.74}) {                                                                   \
        ASSERT_FALSE(ds->Eof());                                                                                \
        EXPECT_EQ(pl::DateOf(ds->Fields(0)->AsDateTime()), pl::EncodeDate(2025, 8, 25));                        \
        EXPECT_NEAR(ds->Fields(1)->AsFloat(), irrf, 0.001);                                                     \
        ds->Next();                                                                                             \
      }                                                                                                         \
      EXPECT_TRUE(ds->Eof());                                                                                   \
    });                                                                                                         \
  }                                                                                                             \
                                                                                                                \
  /* 1/1 and 1/6, one person's two contracts (above), on vacation           */                                  \
  /* 16/07-14/08/2026, paid on 14/07, by either registration; 2026 tables   */                                  \
  /* (INSS bands 1,621.00, 2,902.84, 4,354.27, 8,475.55: ceiling 121.575 +  */                                  \
  /* 115.3656 + 174.1716 + 576.9792 = 988.09; the IRRF reduction of Lei     */                                  \
  /* 15.270/2025 up to an income of 7,350.00). One ceiling over both        */                                  \
  /* contracts (Lei 8.212/1991 art. 28 par. 5) and the tax of the sum (Lei  */                                  \
  /* 7.713/1988 art. 7 par. 1), the second taking what the first left:      */                                  \
  /* - receipts: 1/1 3,000.00 + 1,000.00 = 4,000.00, INSS 121.575 +         */                                  \
  /*   115.3656 + 1,097.16 x 12 % = 131.6592: 368.60, IRRF (4,000.00 -      */                                  \
  /*   607.20) x 15 % - 394.16 = 114.76 reduced to none (income up to       */                                  \
  /*   5,000.00), net 3,631.40; 1/6 4,000.00 + 1,333.33 = 5,333.33, INSS of */                                  \
  /*   9,333.33 the ceiling 988.09 less 368.60 = 619.49, IRRF (9,333.33 -   */                                  \
  /*   988.09 = 8,345.24) x 27.5 % - 908.73 = 1,386.21 (no reduction) less  */                                  \
  /*   0, net 3,327.63;                                                     */                                  \
  /* - July, 14 days worked and 16/30 of each receipt: 1/1 1,400.00 +       */                                  \
  /*   2,133.33 = 3,533.33, INSS alone 121.575 + 115.3656 + 630.49 x 12 % = */                                  \
  /*   75.6588: 312.60 (196.59 of the receipt), FGTS 282.67, net 1,400.00 - */                                  \
  /*   116.01 = 1,283.99; 1/6 1,866.67 + 2,844.44 = 4,711.11, INSS of       */                                  \
  /*   8,244.44: ... + 3,890.17 x 14 % = 544.6238: 955.74 less 312.60 =     */                                  \
  /*   643.14 (330.39 of the receipt), IRRF 739.31 shown (the month's own   */                                  \
  /*   on an income of 3,266.67 reduced to none), FGTS 376.89, net          */                                  \
  /*   1,866.67 - 312.75 = 1,553.92;                                        */                                  \
  /* - August, 16 days worked and 14/30: 1/1 1,600.00 + 1,866.67 =          */                                  \
  /*   3,466.67, INSS 121.575 + 115.3656 + 563.83 x 12 % = 67.6596: 304.60  */                                  \
  /*   (172.01 of the receipt), FGTS 277.33, net 1,467.41; 1/6 2,133.33 +   */                                  \
  /*   2,488.89 = 4,622.22, INSS of 8,088.89: ... + 3,734.62 x 14 % =       */                                  \
  /*   522.8468: 933.96 less 304.60 = 629.36 (289.10 of the receipt), IRRF  */                                  \
  /*   646.90 shown, FGTS 369.78, net 2,133.33 - 340.26 = 1,793.07.         */                                  \
  /* Each registration gave 1/6's receipt 179.58 or 548.18 of INSS and      */                                  \
  /* 122.45 of IRRF; the other contract's months 988.09, its vacation share */                                  \
  /* counted twice.                                                         */                                  \
  /* Both at 4,000.00, the receipts 5,333.33 each: 1/1 INSS 121.575 +       */                                  \
  /*   115.3656 + 174.1716 + 979.06 x 14 % = 137.0684: 548.18, IRRF         */                                  \
  /*   (5,333.33 - 607.20 above it) x 27.5 % - 908.73 = 390.96 less the     */                                  \
  /*   reduction 978.62 - 0.133145 x 5,333.33 = 268.51: 122.45, net         */                                  \
  /*   4,662.70; 1/6 INSS 988.09 - 548.18 = 439.91, IRRF of the sum: the    */                                  \
  /*   INSS 988.09 is above 607.20 and replaces it (Lei 9.250/1995 art. 4): */                                  \
  /*   (10,666.66 - 988.09) x 27.5 % - 908.73 = 1,752.88 less 122.45 =      */                                  \
  /*   1,630.43, no simplified discount (861); net 3,262.99. The second     */                                  \
  /*   took 607.20 - 439.91 = 167.29 off as well (1,584.42).                */                                  \
  TEST_F(Fixture, APersonsTwoContractsOnVacationPayOneCeilingAndTheTaxOfTheirSum) {                            \
    using teste_demo::TRegistroDosContratos;                                                                    \
    const std::vector<teste_demo::TMesFerias> meses = {                                                         \
        {50, "07/2026", "'Funcs=1;6'",                                                            \
         {{1, 4000.00, 368.60, 0, 0, 3631.40}, {6, 5333.33, 619.49, 1386.21, 0, 3327.63}}},                     \
        {1, "07/2026", "'Funcs=1;6'",                                                             \
         {{1, 3533.33, 312.60, 0, 282.67, 1283.99}, {6, 4711.11, 643.14, 739.31, 376.89, 1553.92}}},            \
        {1, "08/2026", "'Funcs=1;6'",                                                             \
         {{1, 3466.67, 304.60, 0, 277.33, 1467.41}, {6, 4622.22, 629.36, 646.90, 369.78, 1793.07}}},            \
    };                                                                                                          \
    const std::vector<teste_demo::TMesFerias> iguais = {                                                        \
        {50, "07/2026", "'Funcs=1;6'",                                                            \
         {{1, 5333.33, 548.18, 122.45, 0, 4662.70}, {6, 5333.33, 439.91, 1630.43, 0, 3262.99}}},                \
    };                                                                                                          \
    const struct {                                                                                              \
      const char* Nome;                                                                                         \
      TRegistroDosContratos Registro;                                                                           \
      const char* Salario1;                                                                                     \
      const std::vector<teste_demo::TMesFerias>& Meses;                                                         \
    } casos[] = {{"outro contrato", TRegistroDosContratos::OutroContrato, "3000", meses},                       \
                 {"múltiplos vínculos", TRegistroDosContratos::MultiplosVinculos, "3000", meses},               \
                 {"outro contrato, 4.000,00 cada", TRegistroDosContratos::OutroContrato, "4000", iguais},       \
                 {"múltiplos vínculos, 4.000,00 cada", TRegistroDosContratos::MultiplosVinculos, "4000", iguais}}; \
    bool primeiro = true;                                                                                       \
    for (const auto& [nome, registro, salario1, meses] : casos) {                                               \
      SCOPED_TRACE(nome);                                                                                       \
      if (!primeiro) RecriarDemo();                                                                             \
      primeiro = false;                                                                                         \
      if (::testing::Test::HasFatalFailure()) return;                                                           \
      Ler([&] {                                                                                                 \
        std::vector<std::string> sql = teste_demo::UmaPessoaEmDoisContratos(registro, salario1);                \
        for (const auto& [contrato, aquisitivo] : {std::pair{1, "2025-02-01"}, std::pair{6, "2025-06-16"}}) {   \
          const auto r = teste_demo::ReciboFerias(contrato, aquisitivo, "2026-07-16", "2026-08-14", 30,          \
                                                  "2026-07-14");                                                \
          sql.insert(sql.end(), r.begin(), r.end());                                                            \
        }                                                                                                       \
        teste_demo::AplicarSql(sql);                                                                            \
      });                                                                                                       \
      CASOS_FOLHA_DEMO_FERIAS_MESES(meses);                                                                     \
      Ler([] {                                                                                                  \
        teste_demo::ConferirEventos(teste_demo::EventosFerias(1, 6, "2025-06-16"), std::map<int, double>{{861, 0}}); \
      });                                                                                                       \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* The same person, each contract registering the other: 1/6 resigns on   */                                  \
  /* 30/04/2026 (notice worked from 31/03, paid on 08/05) while 1/1 works   */                                  \
  /* April (3,000.00). The termination: balance 30 days 4,000.00, 13th 4/12 */                                  \
  /* 1,333.33 (INSS 7.5 %: 100.00, IRRF none), vacation 11/12 of the period */                                  \
  /* from 16/06/2025 (27.5 days) 3,666.67 + 1,222.22: gross 10,222.22, FGTS */                                  \
  /* 320.00 + 106.67. April's INSS is on the month's 7,000.00, one ceiling  */                                  \
  /* (Lei 8.212/1991 art. 28 par. 5): 121.575 + 115.3656 + 174.1716 +       */                                  \
  /* 2,645.73 x 14 % = 370.4022: 781.51. The termination comes before the  */                                   \
  /* month's payroll in the order of calculation and reads none of it:     */                                   \
  /* 4,000.00 alone 368.60; April takes the rest, 781.51 - 368.60 = 412.91. */                                  \
  /* April calculated first pays 248.60 alone and, having read no          */                                   \
  /* termination, is on the stale list: calculated again, it takes the rest. */                                 \
  /* The IRRF of May's payments (April's payroll and the termination) is on */                                  \
  /* their sum (Lei 7.713/1988 art. 7 par. 1): (7,000.00 - 781.51 =        */                                   \
  /* 6,218.49) x 27.5 % - 908.73 = 801.35 less the reduction 978.62 -      */                                   \
  /* 0.133145 x 7,000.00 = 46.61: 754.74, withheld by April (the termination */                                 \
  /* alone is exempt). The                                                 */                                   \
  /* month calculated after the termination did not see it (INSS 248.60,    */                                  \
  /* 617.20 in all). Both as employments of her CPF from 01/2026 (1/6 the   */                                  \
  /* second in the order of calculation) with the termination paid on 30/04 */                                  \
  /* the INSS is the same; the IRRF of April's payments (the termination    */                                  \
  /* alone, 4,000.00 - 607.20 above its INSS = 3,392.80 x 15 % - 394.16 =   */                                  \
  /* 114.76, reduced to none) is apart from May's (April's payroll,         */                                  \
  /* 3,000.00 - 607.20 exempt). Her April after the termination paid 248.60 */                                  \
  /* by that registration, with no word.                                    */                                  \
  TEST_F(Fixture, APersonsMonthAndTerminationOfHerOtherContractPayOneCeilingInEitherOrder) {                   \
    using teste_demo::TRegistroDosContratos;                                                                    \
    const struct {                                                                                              \
      const char* Nome;                                                                                         \
      TRegistroDosContratos Registro;                                                                           \
      const char* Pagamento;                                                                                    \
      bool RescisaoPrimeiro;                                                                                    \
      teste_demo::TCasoTipoDemo Mes, Rescisao;                                                                  \
    } casos[] = {                                                                                               \
        {"a rescisão antes da folha", TRegistroDosContratos::CadaUmOOutro, "2026-05-08", true,                  \
         {1, 1, 3000.00, 412.91, 754.74, 240.00, 1832.35}, {1, 6, 10222.22, 468.60, 0, 426.67, 9753.62}},       \
        {"a folha antes da rescisão e de novo", TRegistroDosContratos::CadaUmOOutro, "2026-05-08", false,       \
         {1, 1, 3000.00, 412.91, 754.74, 240.00, 1832.35}, {1, 6, 10222.22, 468.60, 0, 426.67, 9753.62}},       \
        {"múltiplos vínculos, a rescisão paga em 30/04 antes da folha", TRegistroDosContratos::MultiplosVinculos, \
         "2026-04-30", true, {1, 1, 3000.00, 412.91, 0, 240.00, 2587.09},                                       \
         {1, 6, 10222.22, 468.60, 0, 426.67, 9753.62}},                                                         \
        {"múltiplos vínculos, a folha antes da rescisão paga em 30/04 e de novo",                                \
         TRegistroDosContratos::MultiplosVinculos, "2026-04-30", false, {1, 1, 3000.00, 412.91, 0, 240.00, 2587.09}, \
         {1, 6, 10222.22, 468.60, 0, 426.67, 9753.62}},                                                         \
    };                                                                                                          \
    bool primeiro = true;                                                                                       \
    for (const auto& k : casos) {                                                                               \
      SCOPED_TRACE(k.Nome);                                                                                     \
      if (!primeiro) RecriarDemo();                                                                             \
      primeiro = false;                                                                                         \
      if (::testing::Test::HasFatalFailure()) return;                                                           \
      Ler([&] {                                                                                                 \
        std::vector<std::string> sql =                                                                          \
            teste_demo::UmaPessoaEmDoisContratos(k.Registro, "3000", "4000", "2026-01-01");                     \
        const auto r = teste_demo::PedidoDeDemissao(6, "2026-04-30", k.Pagamento, "2026-03-31", 30, 11,          \
                                                    "2025-06-16", "2026-05-01", "2026-05-28", 27.5);            \
        sql.insert(sql.end(), r.begin(), r.end());                                                              \
        teste_demo::AplicarSql(sql);                                                                            \
      });                                                                                                       \
      const int periodos[2] = {AbrirPeriodo(1, "04/2026"), AbrirPeriodo(60, "04/2026")};                       \
      ASSERT_GT(periodos[0], 0);                                                                                \
      ASSERT_GT(periodos[1], 0);                                                                                \
      const std::pair<int, const char*> ordem[] = {{periodos[1], "'Funcs=6'"}, {periodos[0], "'Funcs=1'"}};     \
      /* April first: again after the termination, as the stale list says. */                                  \
      for (int i : k.RescisaoPrimeiro ? std::vector<int>{0, 1} : std::vector<int>{1, 0, 1}) {                   \
        const teste_demo::TSaida s = Calcular(1, ordem[i].first, ordem[i].second);                              \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
      }                                                                                                         \
      teste_demo::ConferirContratos(Resultados(periodos[0]), std::span(&k.Mes, 1));                             \
      teste_demo::ConferirContratos(Resultados(periodos[1], "ResultadoFolhaDemo03"), std::span(&k.Rescisao, 1)); \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* The demo's 1/1 (4,850.00) and 1/6 (3,000.00, admitted 16/06/2025), one  */                                \
  /* person, each contract registering the other or both employments of her */                                 \
  /* CPF; the 13th's advance of both paid 28/11. 1/6 resigns on 12/12/2025  */                                  \
  /* (notice worked from 13/11, paid 22/12): balance 12 days 1,200.00, 13th */                                  \
  /* 6/12 (June to November; December 12 days) 1,500.00 less the advance    */                                  \
  /* 750.00, vacation 6/12 1,500.00 + 500.00: gross 4,700.00, FGTS 96.00 +  */                                  \
  /* 60.00. The 13ths paid in December by one source are taxed on their sum */                                  \
  /* 6,350.00 (2025 tables): INSS 113.85 + 114.8292 + 167.634 + 2,159.17 x */                                  \
  /* 14 % = 302.2838: 698.60; IRRF (698.60 above 607.20) 5,651.40 x 27.5 %  */                                  \
  /* - 908.73 = 645.41 (Lei 7.713/1988 art. 7 par. 1). Alone, 1/1's 13th    */                                  \
  /* pays 488.60 and 279.14 ((4,850.00 - 607.20) x 22.5 % - 675.49), the    */                                  \
  /* termination's 112.50 and none. The 13th comes before the termination   */                                  \
  /* in the order of calculation, which takes the rest:                     */                                  \
  /* - The 13th (19/12) first: the termination's 13th INSS 698.60 - 488.60  */                                  \
  /* = 210.00, IRRF 645.41 - 279.14 = 366.27; net 4,700.00 - 750.00 - 90.00 */                                  \
  /* - 210.00 - 366.27 = 3,283.73.                                          */                                  \
  /* - The termination first: 1/1's 13th reads none of it, 488.60 and       */                                  \
  /* 279.14 alone, net 4,850.00 - 2,425.00 - 488.60 - 279.14 = 1,657.26     */                                  \
  /* (the termination, which read no 13th, is on the stale list); December  */                                  \
  /* revises the 13th's INSS on the sum (Decreto 3.048/1999 art. 214 par.   */                                  \
  /* 6), 698.60 - 488.60 - 112.50 = 97.50 on top of its 566.60: 664.10, net */                                  \
  /* 4,283.40 - 97.50 = 4,185.90.                                           */                                  \
  /* The month's INSS is of the competence's sum (Lei 8.212/1991 art. 28    */                                  \
  /* par. 5): 1/1's December 4,850.00 + 1,200.00 = 6,050.00, INSS 656.60    */                                  \
  /* (... + 1,859.17 x 14 %); after the termination's 90.00 December pays   */                                  \
  /* 566.60. December paid in January 2026 is taxed apart from December's   */                                  \
  /* payments: (4,850.00 - 607.20) x 22.5 % - 675.49 = 279.14 reduced to    */                                  \
  /* none (Lei 15.270/2025, income up to 5,000.00). Paid on 30/12, December */                                  \
  /* still comes after the termination, which reads none of it: calculated */                                   \
  /* first December pays INSS 488.60 and IRRF 279.14 (2025 table) alone, the */                                 \
  /* termination 90.00 and IRRF none ((1,200.00 - 607.20) below 2,428.80), */                                   \
  /* net 4,700.00 - 750.00 - 90.00 - 112.50 = 3,747.50; December, having   */                                   \
  /* read no termination, again after it: 656.60 - 90.00 = 566.60 and the  */                                   \
  /* IRRF of December's payments, (6,050.00 - 656.60 above 607.20) x 27.5 % */                                  \
  /* - 908.73 = 574.46, net 4,850.00 - 566.60 - 574.46 = 3,708.94; the same */                                  \
  /* with the termination calculated first. (The termination that read the */                                   \
  /* stored December took 168.00 and 295.32, and December again 488.60 and */                                   \
  /* 279.14.) The multiple-links                                           */                                   \
  /* registration paid back 278.60 of the 13th's INSS and withheld no 13th  */                                  \
  /* IRRF in the first order, saw no termination in the others, and its     */                                  \
  /* termination saw no December paid in December.                          */                                  \
  /* The order of calculation changes none of these. With 1/6 first         */                                  \
  /* (ORDEMCALCULO 1 on either registration) the termination after the 13th */                                  \
  /* withheld 112.50 of 13th INSS and 391.40 of 13th IRRF (none by each     */                                  \
  /* other's contract); December after it 728.87 by multiple links (the     */                                  \
  /* termination's 1,200.00 laid twice under it) and 664.10 by the other    */                                  \
  /* registration; December again after a termination on top of it 566.60   */                                  \
  /* by multiple links (the termination's 168.00 not taken off the sum's    */                                  \
  /* 656.60).                                                               */                                  \
  TEST_F(Fixture, APersonsTerminationBesideHerOtherContracts13thAndDecemberInEveryOrder) {                     \
    using teste_demo::TRegistroDosContratos;                                                                    \
    enum TPasso { k13, kRescisao, kDezembro };                                                                  \
    struct TPassoEsperado {                                                                                     \
      TPasso Passo;                                                                                             \
      teste_demo::TCasoTipoDemo Figuras;                                                                        \
      std::map<int, double> Eventos = {};                                                                       \
    };                                                                                                          \
    const teste_demo::TCasoTipoDemo dezembroDepois{1, 1, 4850.00, 566.60, 0, 388.00, 4283.40};                  \
    const teste_demo::TCasoTipoDemo dezembroRevisado{1, 1, 4850.00, 664.10, 0, 388.00, 4185.90};                \
    const teste_demo::TCasoTipoDemo dezembroPagoDepois{1, 1, 4850.00, 566.60, 574.46, 388.00, 3708.94};         \
    const teste_demo::TCasoTipoDemo rescisaoAntes{1, 6, 4700.00, 202.50, 0, 156.00, 3747.50};                   \
    const struct {                                                                                              \
      const char* Nome;                                                                                         \
      std::vector<TPassoEsperado> Passos;                                                                       \
      const char* PagamentoDezembro = nullptr; /* the period screen's, in January */                            \
      bool RescindidoPrimeiro = false; /* 1/6 first in the order of calculation */                              \
    } ordens[] = {                                                                                              \
        {"o 13º, a rescisão e dezembro",                                                                        \
         {{k13, {1, 1, 4850.00, 488.60, 279.14, 194.00, 1657.26}},                                              \
          {kRescisao, {1, 6, 4700.00, 300.00, 366.27, 156.00, 3283.73},                                         \
           {{800, 90.00}, {802, 210.00}, {812, 366.27}, {962, 0}, {320, 750.00}}},                              \
          {kDezembro, dezembroDepois}}},                                                                        \
        {"a rescisão, o 13º e dezembro",                                                                        \
         {{kRescisao, {1, 6, 4700.00, 202.50, 0, 156.00, 3747.50}, {{800, 90.00}, {802, 112.50}, {812, 0}}},    \
          {k13, {1, 1, 4850.00, 488.60, 279.14, 194.00, 1657.26}},                                              \
          {kDezembro, dezembroRevisado}}},                                                                      \
        {"dezembro pago em 30/12, a rescisão e dezembro de novo",                                               \
         {{kDezembro, {1, 1, 4850.00, 488.60, 279.14, 388.00, 4082.26}},                                        \
          {kRescisao, rescisaoAntes, {{800, 90.00}, {802, 112.50}, {810, 0}, {812, 0}}},                        \
          {kDezembro, dezembroPagoDepois}},                                                                     \
         "2025-12-30"},                                                                                         \
        {"a rescisão e dezembro pago em 30/12",                                                                 \
         {{kRescisao, rescisaoAntes, {{800, 90.00}, {802, 112.50}, {810, 0}, {812, 0}}},                        \
          {kDezembro, dezembroPagoDepois}},                                                                     \
         "2025-12-30"},                                                                                         \
        {"1/6 primeiro na ordem: o 13º, a rescisão e dezembro",                                                 \
         {{k13, {1, 1, 4850.00, 488.60, 279.14, 194.00, 1657.26}},                                              \
          {kRescisao, {1, 6, 4700.00, 300.00, 366.27, 156.00, 3283.73},                                         \
           {{800, 90.00}, {802, 210.00}, {812, 366.27}, {962, 0}, {320, 750.00}}},                              \
          {kDezembro, dezembroDepois}},                                                                         \
         nullptr, true},                                                                                        \
        {"1/6 primeiro na ordem: a rescisão, o 13º e dezembro",                                                 \
         {{kRescisao, {1, 6, 4700.00, 202.50, 0, 156.00, 3747.50}, {{800, 90.00}, {802, 112.50}, {812, 0}}},    \
          {k13, {1, 1, 4850.00, 488.60, 279.14, 194.00, 1657.26}},                                              \
          {kDezembro, dezembroRevisado}},                                                                       \
         nullptr, true},                                                                                        \
        {"1/6 primeiro na ordem: dezembro pago em 30/12, a rescisão e dezembro de novo",                        \
         {{kDezembro, {1, 1, 4850.00, 488.60, 279.14, 388.00, 4082.26}},                                        \
          {kRescisao, rescisaoAntes, {{800, 90.00}, {802, 112.50}, {810, 0}, {812, 0}}},                        \
          {kDezembro, dezembroPagoDepois}},                                                                     \
         "2025-12-30", true},                                                                                   \
        {"1/6 primeiro na ordem: a rescisão e dezembro pago em 30/12",                                          \
         {{kRescisao, rescisaoAntes, {{800, 90.00}, {802, 112.50}, {810, 0}, {812, 0}}},                        \
          {kDezembro, dezembroPagoDepois}},                                                                     \
         "2025-12-30", true},                                                                                   \
    };                                                                                                          \
    bool primeiro = true;                                                                                       \
    for (const auto& [nome, registro] :                                                                         \
         {std::pair{"cada um o outro contrato", TRegistroDosContratos::CadaUmOOutro},                           \
          std::pair{"múltiplos vínculos", TRegistroDosContratos::MultiplosVinculos}}) {                         \
      for (const auto& k : ordens) {                                                                            \
        SCOPED_TRACE(std::string(nome) + ": " + k.Nome);                                                        \
        if (!primeiro) RecriarDemo();                                                                           \
        primeiro = false;                                                                                       \
        if (::testing::Test::HasFatalFailure()) return;                                                         \
        Ler([&] {                                                                                               \
          std::vector<std::string> sql = teste_demo::UmaPessoaEmDoisContratos(registro, nullptr, nullptr);      \
          if (k.RescindidoPrimeiro)                                                                             \
            for (const char* t : {"FUNCCONTRATO", "MULTIPLOVINCULOFUNC"})                                       \
              sql.push_back(std::string("UPDATE ") + t +                                                        \
                            " SET ORDEMCALCULO = CASE CODIGOFUNCCONTR WHEN 6 THEN 1 ELSE 2 END WHERE "          \
                            "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 6)");                                 \
          teste_demo::AplicarSql(sql);                                                                          \
        });                                                                                                     \
        teste_demo::TSaida s = Calcular(1, 6, "'Funcs=1;6'");                                                   \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
        Ler([] {                                                                                                \
          teste_demo::AplicarSql(teste_demo::PedidoDeDemissao(6, "2025-12-12", "2025-12-22", "2025-11-13", 12,  \
                                                              6, "2025-06-16", "2025-12-13", "2025-12-27", 15)); \
        });                                                                                                     \
        for (const TPassoEsperado& p : k.Passos) {                                                              \
          const int periodo = p.Passo == k13         ? 7                                                        \
                              : p.Passo == kRescisao ? AbrirPeriodo(60, "12/2025")                              \
                                                     : AbrirPeriodo(1, "12/2025");                              \
          ASSERT_GT(periodo, 0);                                                                                \
          if (p.Passo == kDezembro && k.PagamentoDezembro != nullptr)                                           \
            Ler([&] {                                                                                           \
              teste_demo::AplicarSql({std::string("UPDATE PERIODOCALCULO SET DATAPGTO = DATE '") +              \
                                      k.PagamentoDezembro + "' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + \
                                      std::to_string(periodo)});                                                \
            });                                                                                                 \
          s = Calcular(1, periodo, p.Passo == kRescisao ? "'Funcs=6'" : "'Funcs=1'");                           \
          ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
          SCOPED_TRACE("período " + std::to_string(periodo));                                                   \
          teste_demo::ConferirContratos(                                                                        \
              Resultados(periodo, p.Passo == kRescisao ? "ResultadoFolhaDemo03" : "ResultadoFolhaDemo01"),      \
              std::span(&p.Figuras, 1));                                                                        \
          if (p.Passo == kRescisao)                                                                             \
            Ler([&] { teste_demo::ConferirEventos(teste_demo::EventosRescisao(1, 6), p.Eventos); });            \
        }                                                                                                       \
      }                                                                                                         \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* 1/1 and 1/6 made one person's two contracts after the 13th was paid,   */                                  \
  /* each contract's 13th INSS withheld alone (1/1 12/12, 1/6 7/12 of its   */                                  \
  /* salary): December's revision takes the 13th's INSS on the sum as due   */                                  \
  /* (Decreto 3.048/1999 art. 214 par. 6; Lei 8.212/1991 art. 28 par. 5,    */                                  \
  /* one ceiling), pays back (962) only what exceeds it, on the contract    */                                  \
  /* that withheld it, and withholds (802) what is missing:                 */                                  \
  /* - 7,000.00 and 4,000.00: 113.85 + 114.8292 + 167.634 + 2,809.17 x 14 % */                                  \
  /*   = 789.60 and, on 2,333.33, 113.85 + 815.33 x 9 % = 187.23; the sum   */                                  \
  /*   9,333.33 pays the ceiling 951.63: 976.83 - 951.63 = 25.20 back;      */                                  \
  /* - 9,000.00 and 1,600.00: 1/1 the ceiling, 1/6 933.33 x 7.5 % = 70.00,  */                                  \
  /*   all of it back;                                                      */                                  \
  /* - 2,420.00 and 1,600.00: 113.85 + 902.00 x 9 % = 195.03 and 70.00; the */                                  \
  /*   sum 3,353.33, 113.85 + 114.8292 + 559.45 x 12 % = 295.81: 1/6        */                                  \
  /*   withholds 30.78 more, nothing is paid back.                          */                                  \
  TEST_F(Fixture, APersonsTwo13thsWithheldApartPayBackOnlyWhatExceedsTheSumsContribution) {                    \
    using teste_demo::TRegistroDosContratos;                                                                    \
    const struct {                                                                                              \
      const char *Salario1, *Salario6;                                                                          \
      double Retido1, Retido6, Devolvido6, Descontado6;                                                         \
    } casos[] = {                                                                                               \
        {"7000", "4000", 789.60, 187.23, 25.20, 0},                                                             \
        {"9000", "1600", 951.63, 70.00, 70.00, 0},                                                              \
        {"2420", "1600", 195.03, 70.00, 0, 30.78},                                                              \
    };                                                                                                          \
    bool primeiro = true;                                                                                       \
    for (const auto& [nome, registro] :                                                                         \
         {std::pair{"outro contrato", TRegistroDosContratos::OutroContrato},                                    \
          std::pair{"cada um o outro contrato", TRegistroDosContratos::CadaUmOOutro},                           \
          std::pair{"múltiplos vínculos", TRegistroDosContratos::MultiplosVinculos}})                           \
      for (const auto& k : casos) {                                                                             \
        SCOPED_TRACE(std::string(nome) + ": 1/1 a " + k.Salario1 + ", 1/6 a " + k.Salario6);                   \
        if (!primeiro) RecriarDemo();                                                                           \
        primeiro = false;                                                                                       \
        if (::testing::Test::HasFatalFailure()) return;                                                         \
        /* The person and the salaries first, the registration after the 13th. */                              \
        const std::vector<std::string> sql =                                                                    \
            teste_demo::UmaPessoaEmDoisContratos(registro, k.Salario1, k.Salario6);                             \
        Ler([&] { teste_demo::AplicarSql({sql.begin(), sql.begin() + 3}); });                                   \
        for (int periodo : {6, 7}) {                                                                            \
          const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=1;6'");                                     \
          ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
        }                                                                                                       \
        Ler([&] { teste_demo::AplicarSql({sql.begin() + 3, sql.end()}); });                                     \
        const int dezembro = AbrirPeriodo(1, "12/2025");                                                        \
        ASSERT_GT(dezembro, 0);                                                                                 \
        const teste_demo::TSaida s = Calcular(1, dezembro, "'Funcs=1;6'");                                      \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
        Ler([&] {                                                                                               \
          teste_demo::ConferirEventos(teste_demo::EventosCalculados(1, 1, 7), std::map<int, double>{{802, k.Retido1}}); \
          teste_demo::ConferirEventos(teste_demo::EventosCalculados(1, 6, 7), std::map<int, double>{{802, k.Retido6}}); \
          teste_demo::ConferirEventos(teste_demo::EventosCalculados(1, 1, dezembro),                            \
                                      std::map<int, double>{{962, 0}, {802, 0}});                               \
          teste_demo::ConferirEventos(teste_demo::EventosCalculados(1, 6, dezembro),                            \
                                      std::map<int, double>{{962, k.Devolvido6}, {802, k.Descontado6}});        \
        });                                                                                                     \
      }                                                                                                         \
  }                                                                                                             \
                                                                                                                \
  /* The demo's July vacation (period 4) calculated for the whole company,    */                                \
  /* with 1/1 and 1/6 one person's two contracts, or for 1/2 (no receipt) and */                                \
  /* 1/7: the run goes through the receipts only, whatever contract the order */                                \
  /* puts first (multiple links put those without one, 1/2 first, ahead of    */                                \
  /* 1/1), and ends without an error. 1/6 has no receipt, and a vacation is   */                                \
  /* taxed apart from the month's other pay, so the figures are those without */                                \
  /* the registration:                                                        */                                \
  /* - 1/1 (4,850.00) 20 days and 10 sold, paid 27/06: 3,233.33 + 1,077.78 +  */                                \
  /*   1,616.67 + 538.89 = 6,466.67; INSS on 4,311.11 (the sold days are      */                                \
  /*   not a base): 113.85 + 114.8292 + 167.634 + 120.28 x 14 % = 413.15;     */                                \
  /*   IRRF with the simplified discount (607.20 above the INSS): 3,703.91 x  */                                \
  /*   15 % - 394.16 = 161.43; net 5,892.09;                                  */                                \
  /* - 1/7 (2,860.00 + 300.00 a month) 30 days: 3,160.00 + 1,053.33 =         */                                \
  /*   4,213.33; INSS 396.3132 + 22.50 x 14 % = 399.46; IRRF 3,606.13 x       */                                \
  /*   15 % - 394.16 = 146.76; net 3,667.11.                                  */                                \
  TEST_F(Fixture, AWholeCompanysVacationGoesThroughTheReceiptsInAnyOrderOfAPersonsContracts) {                  \
    using teste_demo::TRegistroDosContratos;                                                                    \
    const teste_demo::TCasoTipoDemo r1{1, 1, 6466.67, 413.15, 161.43, 0, 5892.09},                              \
        r7{1, 7, 4213.33, 399.46, 146.76, 0, 3667.11};                                                          \
    const struct {                                                                                              \
      const char* Nome;                                                                                         \
      std::vector<std::string> Dados;                                                                           \
      const char* Funcs;                                                                                        \
      std::vector<teste_demo::TCasoTipoDemo> Recibos;                                                           \
    } casos[] = {                                                                                               \
        {"sem registro", {}, "", {r1, r7}},                                                                     \
        {"sem registro, 1/2 sem recibo e 1/7", {}, "'Funcs=2;7'", {r7}},                                        \
        {"outro contrato",                                                                                      \
         teste_demo::UmaPessoaEmDoisContratos(TRegistroDosContratos::OutroContrato, nullptr, nullptr), "",      \
         {r1, r7}},                                                                                             \
        {"cada um o outro contrato",                                                                            \
         teste_demo::UmaPessoaEmDoisContratos(TRegistroDosContratos::CadaUmOOutro, nullptr, nullptr), "",       \
         {r1, r7}},                                                                                             \
        {"múltiplos vínculos",                                                                                  \
         teste_demo::UmaPessoaEmDoisContratos(TRegistroDosContratos::MultiplosVinculos, nullptr, nullptr), "",  \
         {r1, r7}},                                                                                             \
    };                                                                                                          \
    bool primeiro = true;                                                                                       \
    for (const auto& k : casos) {                                                                               \
      SCOPED_TRACE(k.Nome);                                                                                     \
      if (!primeiro) RecriarDemo();                                                                             \
      primeiro = false;                                                                                         \
      if (::testing::Test::HasFatalFailure()) return;                                                           \
      if (!k.Dados.empty()) Ler([&] { teste_demo::AplicarSql(k.Dados); });                                      \
      const teste_demo::TSaida s = Calcular(1, 4, k.Funcs);                                                     \
      EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      EXPECT_EQ((s.Out + s.Err).find("Funcionário sem Recibo de Férias"), std::string::npos) << s.Out << s.Err; \
      ConferirRegistrados(4, k.Recibos);                                                                        \
    }                                                                                                           \
  }                                                                                                            \
                                                                                                               \
  /* The guide's collectives of 20 days from 01/09/2025 (paid 29/08) of 1/2,    */                             \
  /* 1/4 and 1/6, calculated again (TipoColet=2) for contracts with and       */                               \
  /* without a receipt: the run goes through the receipts only, also after    */                               \
  /* the receipts' last one (by contract code) when the contracts' order puts */                               \
  /* one without a receipt after it (1/7, or 1/1 after 1/6 as a person's      */                               \
  /* links), and ends without an error. A day is the month's salary / 30 and  */                               \
  /* the third a third of it:                                                 */                               \
  /* - 1/2 (3,900.00): 2,600.00 + 866.67 = 3,466.67; INSS 113.85 + 114.8292  */                                \
  /*   + 672.79 x 12 % = 309.41; IRRF with the two dependants (2 x 189.59)  */                                 \
  /*   below the simplified discount's 34.76: (3,466.67 - 309.41 - 379.18)  */                                 \
  /*   = 2,778.08 x 7.5 % - 182.16 = 26.20; net 3,131.06;                   */                                 \
  /* - 1/4 (1,518.00): 1,012.00 + 337.33 = 1,349.33; INSS 7.5 % = 101.20;  */                                  \
  /* - 1/6 (admitted 16/06/2025, CLT art. 140): 3/12 x 30 = 7.5 days of    */                                  \
  /*   3,000.00 / 30, 750.00 + 250.00 = 1,000.00; INSS 7.5 % = 75.00.       */                                 \
  TEST_F(Fixture, ACollectiveRunGoesThroughTheReceiptsInAnyOrderOfTheContracts) {                              \
    const std::vector<teste_demo::TCasoTipoDemo> recibos = {{1, 2, 3466.67, 309.41, 26.20, 0, 3131.06},        \
                                                            {1, 4, 1349.33, 101.20, 0, 0, 1248.13},            \
                                                            {1, 6, 1000.00, 75.00, 0, 0, 925.00}};             \
    std::vector<std::string> vinculos = teste_demo::UmaPessoaEmDoisContratos(                                  \
        teste_demo::TRegistroDosContratos::MultiplosVinculos, nullptr, nullptr);                               \
    vinculos.push_back("UPDATE MULTIPLOVINCULOFUNC SET ORDEMCALCULO = 3 - ORDEMCALCULO WHERE CODIGOEMPRESA = 1");\
    const struct {                                                                                             \
      const char* Nome;                                                                                        \
      std::vector<std::string> Dados;                                                                          \
      const char* Funcs;                                                                                       \
    } casos[] = {                                                                                              \
        {"a empresa toda", {}, ""},                                                                            \
        {"1/7 sem recibo depois do último", {}, "'Funcs=2;4;6;7'"},                                            \
        {"múltiplos vínculos, 1/6 antes de 1/1, a empresa toda", vinculos, ""},                                \
        {"múltiplos vínculos, 1/6 antes de 1/1", vinculos, "'Funcs=1;2;4;6'"},                                 \
    };                                                                                                         \
    const std::string coletivas = " DataInicialFerias=01/09/2025 DataPgto=29/08/2025 DataAviso=01/08/2025 "    \
                                  "DiasFerias=20 DiasAbono=0 DataRetornoFerias=21/09/2025 TpCalc=0 "           \
                                  "FormaGeracao=1 Empresas=1 --yes ";                                          \
    bool primeiro = true;                                                                                      \
    for (const auto& k : casos) {                                                                              \
      SCOPED_TRACE(k.Nome);                                                                                    \
      if (!primeiro) RecriarDemo();                                                                            \
      primeiro = false;                                                                                        \
      if (::testing::Test::HasFatalFailure()) return;                                                          \
      if (!k.Dados.empty()) Ler([&] { teste_demo::AplicarSql(k.Dados); });                                     \
      const int periodo = AbrirPeriodo(52, "09/2025");                                                         \
      ASSERT_GT(periodo, 0);                                                                                   \
      teste_demo::TSaida s = Rodar("run TnmoxDPCalcFerColet --db " + Especificacao() + " TipoColet=1" + coletivas +\
                                   "'Funcs=2;4;6'");                                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      s = Rodar("run TnmoxDPCalcFerColet --db " + Especificacao() + " TipoColet=2" + coletivas + k.Funcs);     \
      EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      EXPECT_EQ((s.Out + s.Err).find("Funcionário sem Recibo de Férias"), std::string::npos) << s.Out << s.Err;\
      const auto r = Resultados(periodo, "ResultadoFolhaDemo02");                                              \
      EXPECT_EQ(r.size(), recibos.size());                                                                     \
      for (const teste_demo::TCasoTipoDemo& e : recibos) {                                                     \
        SCOPED_TRACE("contrato " + std::to_string(e.Contrato));                                                \
        const auto it = r.find({e.Empresa, e.Contrato});                                                       \
        ASSERT_NE(it, r.end());                                                                                \
        EXPECT_NEAR(it->second.Bruto, e.Bruto, 0.001);                                                         \
        EXPECT_NEAR(it->second.INSS, e.INSS, 0.001);                                                           \
        EXPECT_NEAR(it->second.IRRF, e.IRRF, 0.001);                                                           \
        EXPECT_NEAR(it->second.Liquido, e.Liquido, 0.001);                                                     \
      }                                                                                                        \
    }                                                                                                          \
  }
// clang-format on
