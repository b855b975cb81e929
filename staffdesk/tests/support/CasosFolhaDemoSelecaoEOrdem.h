/*
 * Packs five gtest cases into one macro, so that a fixture class passed as its argument runs them
 * all; that fixture has to supply Calcular, CalcularTiposAte, Ler, ConferirRegistrados,
 * ConferirTipo and Resultados. Each case prepares rows with SQL, runs a calculation and then
 * compares the exit code, the run's text or the recorded figures. SQL sent directly by the cases
 * goes inside a Ler callback, while the calculations are started outside it, and new code here
 * should keep that separation. The helper and the SQL list above the macro serve its first two
 * cases and stay ordinary inline definitions, so several sources can include them.
 */
#pragma once
// Which contracts a run takes and in which order it calculates the events,
// on copies of the demo run through the host: a termination period takes
// only the terminations of it, events written after the first calculation
// are ordered before they run, and a CPF with two unregistered contracts in
// one company is named.
#include "staffdesk/tests/support/CasosFolhaDemo.h"
#include "staffdesk/tests/support/CasosFolhaDemoLei.h"
#include "staffdesk/tests/support/CasosFolhaDemoRecusas.h"

namespace teste_demo {

// Rows a termination period's run writes for a contract of company 2.
inline int LinhasDeRescisao(int contrato) {
  // Adds the counts of both tables into one total. COUNT(*) without GROUP BY yields exactly one
  // row even when nothing matches, so Fields(0) can be read without an end-of-data test and a
  // contract with no rows simply adds 0. The filter has company and contract but no period, so the
  // total covers whatever those tables hold for the contract, not one run's rows. The contract
  // number is an int, so joining it to the text can only add a number to the statement.
  int n = 0;
  for (const char* t : {"RESCISAOEVENTO", "CAGEDREMUN"})
    n += pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + t +
                         " WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = " + std::to_string(contrato))
             ->Fields(0)
             ->AsInteger();
  // Zero means that neither table has a row for the contract, which is how the first case shows
  // that a refused run wrote nothing for contracts 1 to 5. A positive total shows only that at
  // least one of the two tables was written: 1 row in one and 0 in the other gives 1 and satisfies
  // the EXPECT_GT used for contracts 2 and 3. A check that both were filled would need separate
  // counts.
  return n;
}

// Company 1's "Horas Extras 100%" (event 22), the union's overtime as the
// demo's 50 % (event 20): at the contract salary's hour with the function
// allowance's (base type 16), with the nature and the eSocial incidences of
// the 50 %'s, and 1 h of it posted for 1/7 in June.
inline const std::vector<std::string> kHorasExtras100 = {
    "INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES ('01.01.03.03', 2, 'Horas Extras 100%')",
    "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, ORDEMCALCULO, CODIGOPROCED, "
    "REFEREVENTO, TIPOEVENTO, VALORCALCULO, VALORMIN, VALORMAX, GRAVAREVENTO, GERARESOCIAL, ORIGEMDADO, INSSMENSAL, "
    "INSS13, INSSFERIAS, INSSMENSALEMP, INSS13EMP, INSSFERIASEMP, FGTSMENSAL, FGTS13, FGTSFERIAS, IRRFMENSAL, IRRF13, "
    "IRRFFERIAS, IRRFLUCRO, PISMENSAL, PIS13, PISFERIAS, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALIRRF, "
    "INCIDESOCIALFGTS, CODINCPISPASEP, TETOREMUN) VALUES (22, DATE '2000-01-01', 'Horas Extras 100%', "
    "'01.01.03.03', 0, 2, 1, 1, 100, 0, 0, '1', '1', 1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1003, 11, 11, "
    "11, '11', 'S')",
    "INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (22, 1, 5002, 16)",
    "INSERT INTO EVENTOFORMULA (CODIGOEVENTO, CODIGOTIPO, FORMULA) VALUES (22, 16, "
    "'EventoTipo(40; 8) / (vCargaHoraMensal / 60)')",
    "INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (22, 1)",
    "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, 22, DATE '2000-01-01', 1)",
    "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, REFEREVENTO, "
    "VALOREVENTO) VALUES (1, 7, 2, 22, 1, 60, 0)",
};

}  // namespace teste_demo

// Keep a backslash on every line but the last, and block comments inside, since a // comment would
// swallow the joined lines after it. A fatal assertion in a helper leaves only that helper, hence
// the HasFatalFailure tests after the calls. The CPF cases share one database across their loops,
// so each entry's changes must be covered by the undo SQL run at the end of the pass. There,
// outros(3, 1) registers contracts 2 and 3 with SEQ 1, so the duplicate row for 3 takes SEQ 2; the
// last undo sets each CPF to the person's own code, making them distinct.
#define CASOS_FOLHA_DEMO_SELECAO_E_ORDEM(Fixture)                                                           \
  /* A termination period (company 2's period 8, 08/2025) calculates the   */                            \
  /* contracts whose termination falls in it (2/2 and 2/3, dismissed on    */                            \
  /* 15/08), never an active contract: run with no contract named it takes */                            \
  /* those two, with the demo's figures; a named contract without a        */                            \
  /* termination in it is refused by name before the work (exit 2, nothing */                            \
  /* written), the others named with it too.                               */                            \
  TEST_F(Fixture, ATerminationPeriodCalculatesOnlyTheTerminationsThatFallInIt) {                          \
    CalcularTiposAte(7);                                                                                  \
    if (::testing::Test::HasFatalFailure()) return;                                                       \
    const std::string prefixo =                                                                           \
        "Parâmetro Funcs: Funcionários: o período de cálculo 8 é de rescisão e calcula só os contratos com " \
        "rescisão de 01/08/2025 a 31/08/2025; sem rescisão nele: ";                                       \
    const struct {                                                                                        \
      const char* Funcs;                                                                                  \
      std::string Recusa;                                                                                 \
    } recusas[] = {                                                                                       \
        {"1", prefixo + "empresa 2, contrato 1 (Roberto Nunes Farias). Nada foi calculado."},              \
        {"1;3", prefixo + "empresa 2, contrato 1 (Roberto Nunes Farias). Nada foi calculado."},            \
        {"2;4..5", prefixo + "empresa 2, contrato 4 (Helena Vasconcelos Dias); empresa 2, contrato 5 (Marcos "\
                             "Antônio Teixeira). Nada foi calculado."},                                    \
    };                                                                                                    \
    std::string antes;                                                                                    \
    Ler([&] { antes = teste_demo::ContagemTabelas(); });                                                  \
    for (const auto& r : recusas) {                                                                       \
      SCOPED_TRACE(r.Funcs);                                                                              \
      const teste_demo::TSaida s = Calcular(2, 8, std::string("'Funcs=") + r.Funcs + "'");               \
      EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                           \
      EXPECT_NE(s.Err.find(r.Recusa), std::string::npos) << s.Out << s.Err;                              \
      Ler([&] {                                                                                           \
        EXPECT_EQ(teste_demo::ContagemTabelas(), antes);                                                  \
        for (int contrato = 1; contrato <= 5; ++contrato) EXPECT_EQ(teste_demo::LinhasDeRescisao(contrato), 0); \
      });                                                                                                 \
    }                                                                                                     \
    const teste_demo::TSaida s = Calcular(2, 8);                                                          \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    EXPECT_NE(s.Out.find("Total Funcionários: 2"), std::string::npos) << s.Out;                          \
    ConferirRegistrados(8, teste_demo::kCasosRescisao);                                                   \
    Ler([] {                                                                                              \
      for (int contrato : {1, 4, 5}) EXPECT_EQ(teste_demo::LinhasDeRescisao(contrato), 0) << contrato;    \
      for (int contrato : {2, 3}) EXPECT_GT(teste_demo::LinhasDeRescisao(contrato), 0) << contrato;       \
    });                                                                                                   \
  }                                                                                                       \
                                                                                                          \
  /* An event written after the first calculation (ORDEMCALCULO 0, the      */                           \
  /* order still marked current) is ordered before it runs: the union's    */                           \
  /* 100 % overtime added after June was calculated, 1 h for 1/7 at the     */                           \
  /* hour of the salary and the allowance (CLT art. 59 par. 1; TST Súmula   */                           \
  /* 264): (2,860.00 + 300.00) / 220 = 14.363636 x 2 = 28.7272 -> 28.73;     */                           \
  /* earnings 3,418.55 + 28.73 = 3,447.28, less the absence 104.00: bases   */                           \
  /* 3,343.28; INSS 228.6792 + 549.40 x 12 % = 65.928: 294.6072 -> 294.61;  */                           \
  /* IRRF (3,343.28 - 607.20 = 2,736.08) x 7.5 % = 205.206 - 182.16 =       */                           \
  /* 23.046 -> 23.05; FGTS 267.4624 -> 267.46; net 3,447.28 - 104.00 -      */                           \
  /* 294.61 - 23.05 = 3,025.62. Without the ordering it ran before the      */                           \
  /* salary it reads and paid the allowance's share alone (2.73).           */                           \
  TEST_F(Fixture, AnEventAddedAfterTheFirstMonthIsOrderedBeforeItRuns) {                                   \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                  \
    Ler([] {                                                                                              \
      EXPECT_EQ(pl::ExecutarSQL("SELECT ORDEMEVENTO FROM OPCAOSISTEMA")->Fields(0)->AsInteger(), 1);      \
      teste_demo::AplicarSql(teste_demo::kHorasExtras100);                                                \
    });                                                                                                   \
    const teste_demo::TSaida s = Calcular(1, 2, "'Funcs=7'");                                             \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    Ler([] {                                                                                              \
      const std::pair<int, double> esperados[] = {{22, 28.73}, {20, 258.55}, {5021, 3447.28}, {800, 294.61}, \
                                                  {810, 23.05}, {820, 267.46},  {5020, 3025.62}};         \
      teste_demo::ConferirEventos(teste_demo::EventosCalculados(1, 7, 2), esperados);                     \
      auto ordem = [](int evento) {                                                                       \
        return pl::ExecutarSQL("SELECT ORDEMCALCULO FROM EVENTO WHERE CODIGOEVENTO = " + std::to_string(evento)) \
            ->Fields(0)                                                                                   \
            ->AsInteger();                                                                                \
      };                                                                                                  \
      EXPECT_GT(ordem(22), ordem(40));                                                                    \
      EXPECT_EQ(pl::ExecutarSQL("SELECT ORDEMEVENTO FROM OPCAOSISTEMA")->Fields(0)->AsInteger(), 1);      \
    });                                                                                                   \
  }                                                                                                       \
                                                                                                          \
  /* The vacation, 13th and termination events copied into a database      */                            \
  /* after its first month, as the client page tells (the rows of          */                            \
  /* db/demo/07-calculos.sql, ORDEMCALCULO 0, the order marked current):   */                            \
  /* every later kind records the demo's figures.                          */                            \
  TEST_F(Fixture, EventsCopiedAfterTheFirstMonthCalculateEveryLaterKind) {                                \
    CalcularTiposAte(2);                                                                                  \
    if (::testing::Test::HasFatalFailure()) return;                                                       \
    Ler([] {                                                                                              \
      teste_demo::AplicarSql({"UPDATE EVENTO SET ORDEMCALCULO = 0 WHERE CODIGOEVENTO BETWEEN 100 AND 4999 AND " \
                              "CODIGOEVENTO NOT IN (800, 810, 820, 860, 870)"});                          \
    });                                                                                                   \
    const std::pair<int, std::span<const teste_demo::TCasoTipoDemo>> tipos[] = {                          \
        {3, teste_demo::kCasosAdiantamento},   {4, teste_demo::kCasosFerias},                             \
        {5, teste_demo::kCasosFolhaFerias},    {6, teste_demo::kCasos13Adiantamento},                     \
        {7, teste_demo::kCasos13Salario},      {8, teste_demo::kCasosRescisao},                           \
    };                                                                                                    \
    for (const auto& [periodo, casos] : tipos) {                                                          \
      SCOPED_TRACE("período " + std::to_string(periodo));                                                 \
      ConferirTipo(periodo, casos, true);                                                                 \
      if (::testing::Test::HasFatalFailure()) return;                                                     \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  /* One CPF holding two active contracts of one company with no           */                            \
  /* other-contract or multiple-employment row between them: each is taxed */                            \
  /* alone, with its own INSS bands and ceiling, where one insured person's */                           \
  /* links pay on the sum up to one ceiling; only the office knows whether */                            \
  /* they are one person's, so the run names both and sums nothing (1/1    */                            \
  /* keeps the demo's June figures). Registered, dismissed before the      */                            \
  /* period or in another company: no notice.                              */                            \
  TEST_F(Fixture, OneCpfWithTwoUnregisteredContractsInACompanyIsNamed) {                                 \
    const std::string aviso =                                                                             \
        "[Aviso] Os contratos 1 (Ana Beatriz Souza) e 2 (João Carlos Pereira) da empresa 1 são do mesmo CPF, " \
        "529.982.247-25, e não têm registro de outro contrato nem de múltiplos vínculos entre eles: o INSS " \
        "(faixas e teto) e o IRRF de cada um foram calculados à parte. Se são vínculos da mesma pessoa, "     \
        "registre-os e calcule de novo. (Empresa: 1, Contrato: 1)";                                        \
    const struct {                                                                                        \
      const char* Nome;                                                                                   \
      std::vector<std::string> Sql, Desfazer;                                                             \
      bool Avisa;                                                                                         \
    } casos[] = {                                                                                         \
        {"sem registro", {}, {}, true},                                                                   \
        {"outro contrato registrado",                                                                     \
         {"INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, CODIGOEMPRESAOUTRO, "  \
          "CODIGOFUNCCONTROUTRO) VALUES (1, 2, 1, 1, 1, 1)"},                                              \
         {"DELETE FROM FUNCOUTROCONTR"},                                                                  \
         false},                                                                                          \
        {"múltiplos vínculos registrados",                                                                \
         {"INSERT INTO MULTIPLOVINCULOFUNC (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, CODIGOFUNCCONTR, "  \
          "COMPETINI, TIPOVINCULO, ORDEMCALCULO) SELECT 1, '52998224725', 1, CODIGOFUNCCONTR, DATE "         \
          "'2025-01-01', 1, CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN " \
          "(1, 2)"},                                                                                      \
         {"DELETE FROM MULTIPLOVINCULOFUNC"},                                                             \
         false},                                                                                          \
        {"o outro demitido antes do período",                                                             \
         {"UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-05-31' WHERE CODIGOEMPRESA = 1 AND "              \
          "CODIGOFUNCCONTR = 2"},                                                                         \
         {"UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"},      \
         false},                                                                                          \
        {"o mesmo CPF em outra empresa",                                                                  \
         {"UPDATE FUNCPESSOA SET CPFFUNC = '11144477735' WHERE CODIGOFUNCPESSOA = 2",                     \
          "UPDATE FUNCPESSOA SET CPFFUNC = '52998224725' WHERE CODIGOFUNCPESSOA = 8"},                     \
         {"UPDATE FUNCPESSOA SET CPFFUNC = '52998224725' WHERE CODIGOFUNCPESSOA = 2",                     \
          "UPDATE FUNCPESSOA SET CPFFUNC = '60591827476' WHERE CODIGOFUNCPESSOA = 8"},                     \
         false},                                                                                          \
    };                                                                                                    \
    Ler([] { teste_demo::AplicarSql({"UPDATE FUNCPESSOA SET CPFFUNC = '52998224725' WHERE CODIGOFUNCPESSOA = 2"}); }); \
    for (const auto& k : casos) {                                                                         \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                        \
      const teste_demo::TSaida s = Calcular(1, 2, "'Funcs=1'");                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      EXPECT_EQ(s.Out.find(aviso) != std::string::npos, k.Avisa) << s.Out;                               \
      EXPECT_EQ(s.Out.find("são do mesmo CPF") != std::string::npos, k.Avisa) << s.Out;                  \
      if (k.Avisa) {                                                                                      \
        const auto r = Resultados(2);                                                                     \
        const auto it = r.find({1, 1});                                                                   \
        ASSERT_NE(it, r.end());                                                                           \
        EXPECT_NEAR(it->second.INSS, 488.60, 0.001);                                                      \
        EXPECT_NEAR(it->second.Liquido, 4082.26, 0.001);                                                  \
      }                                                                                                   \
      Ler([&] { teste_demo::AplicarSql(k.Desfazer); });                                                   \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  /* One CPF in all seven contracts of company 1, the run of contract 1    */                            \
  /* (with the contracts it registers as its others or its multiple        */                            \
  /* employment's, which the run takes along): each contract named that    */                            \
  /* has a partner (one of the pair in the run) with no other-contract row */                            \
  /* either way and not both in multiple employment; a contract dismissed  */                            \
  /* before the month and a CPF left blank or missing name nobody.         */                            \
  TEST_F(Fixture, OneCpfOfManyContractsNamesThoseWithAnUnregisteredPartner) {                             \
    const std::string depois =                                                                            \
        " da empresa 1 são do mesmo CPF, 529.982.247-25, e não têm registro de outro contrato nem de "      \
        "múltiplos vínculos entre eles";                                                                  \
    auto outros = [](int ate, int seq) {                                                                  \
      std::vector<std::string> r;                                                                         \
      for (int de = 2; de <= ate; ++de)                                                                   \
        r.push_back("INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, "        \
                    "CODIGOEMPRESAOUTRO, CODIGOFUNCCONTROUTRO) VALUES (1, " + std::to_string(de) + ", " +   \
                    std::to_string(seq) + ", 1, 1, 1)");                                                  \
      return r;                                                                                           \
    };                                                                                                    \
    auto juntar = [](std::vector<std::string> a, const std::vector<std::string>& b) {                     \
      a.insert(a.end(), b.begin(), b.end());                                                              \
      return a;                                                                                           \
    };                                                                                                    \
    const std::string cpf =                                                                               \
        "UPDATE FUNCPESSOA SET CPFFUNC = '52998224725' WHERE CODIGOFUNCPESSOA BETWEEN 1 AND 7";           \
    const struct {                                                                                        \
      const char* Nome;                                                                                   \
      std::vector<std::string> Sql;                                                                       \
      std::string Contratos; /* the notice's list; empty: no notice */                                   \
    } casos[] = {                                                                                         \
        {"sem registro", {cpf},                                                                           \
         "1 (Ana Beatriz Souza), 2 (João Carlos Pereira), 3 (Márcia Lima Gonçalves), 4 (Pedro Henrique "   \
         "Alves), 5 (Luíza Fernandes Rocha), 6 (Carlos Eduardo Lima) e 7 (Fernanda Costa Ribeiro)"},       \
        {"2 e 3 registram o do cálculo (o 3 duas vezes), o 7 demitido antes do mês",                      \
         juntar(juntar({cpf}, outros(3, 1)),                                                              \
                {"INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, "           \
                 "CODIGOEMPRESAOUTRO, CODIGOFUNCCONTROUTRO) VALUES (1, 3, 2, 1, 1, 1)",                   \
                 "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-05-31' WHERE CODIGOEMPRESA = 1 AND "       \
                 "CODIGOFUNCCONTR = 7"}),                                                                 \
         "1 (Ana Beatriz Souza), 4 (Pedro Henrique Alves), 5 (Luíza Fernandes Rocha) e 6 (Carlos Eduardo " \
         "Lima)"},                                                                                        \
        {"todos registram o do cálculo", juntar({cpf}, outros(7, 1)), ""},                               \
        {"o do cálculo e o 7 em múltiplos vínculos, os demais registram o do cálculo",                    \
         juntar(juntar({cpf}, outros(6, 1)),                                                              \
                {"INSERT INTO MULTIPLOVINCULOFUNC (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, "        \
                 "CODIGOFUNCCONTR, COMPETINI, TIPOVINCULO, ORDEMCALCULO) SELECT 1, '52998224725', 1, "    \
                 "CODIGOFUNCCONTR, DATE '2025-01-01', 1, CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE "        \
                 "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 7)"}),                                     \
         "2 (João Carlos Pereira), 3 (Márcia Lima Gonçalves), 4 (Pedro Henrique Alves), 5 (Luíza Fernandes " \
         "Rocha), 6 (Carlos Eduardo Lima) e 7 (Fernanda Costa Ribeiro)"},                                  \
        {"sem CPF",                                                                                       \
         {"UPDATE FUNCPESSOA SET CPFFUNC = '' WHERE CODIGOFUNCPESSOA BETWEEN 1 AND 4",                    \
          "UPDATE FUNCPESSOA SET CPFFUNC = '   ' WHERE CODIGOFUNCPESSOA = 5",                             \
          "UPDATE FUNCPESSOA SET CPFFUNC = NULL WHERE CODIGOFUNCPESSOA BETWEEN 6 AND 7"},                  \
         ""},                                                                                             \
    };                                                                                                    \
    const std::vector<std::string> desfazer = {                                                           \
        "DELETE FROM FUNCOUTROCONTR", "DELETE FROM MULTIPLOVINCULOFUNC",                                  \
        "UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7",         \
        "UPDATE FUNCPESSOA SET CPFFUNC = CAST(CODIGOFUNCPESSOA AS VARCHAR(14)) WHERE CODIGOFUNCPESSOA "   \
        "BETWEEN 1 AND 7"};                                                                               \
    for (const auto& k : casos) {                                                                         \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                        \
      const teste_demo::TSaida s = Calcular(1, 2, "'Funcs=1'");                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      if (k.Contratos.empty())                                                                            \
        EXPECT_EQ(s.Out.find("são do mesmo CPF"), std::string::npos) << s.Out;                           \
      else                                                                                                \
        EXPECT_NE(s.Out.find("[Aviso] Os contratos " + k.Contratos + depois), std::string::npos) << s.Out; \
      Ler([&] { teste_demo::AplicarSql(desfazer); });                                                     \
    }                                                                                                     \
  }
