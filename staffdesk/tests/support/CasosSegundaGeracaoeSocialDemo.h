/*
 * Expands into test cases that generate events, alter the data through SQL or a screen, generate
 * again and check what the receiver accepts and holds as paid. The preamble macro gives a case its
 * local lambdas, built on those of the reception preamble; its closing (void) lines avoid warnings
 * in cases that leave some unused. Calculation comes before the events that declare it,
 * remunerations before their payments, and an empty recusas means nothing was refused. The queries
 * take STATUS 0 as pending and 8 as processed. Transaction numbers grow, so "after" is tested by
 * comparing them.
 */
#pragma once
// The demo's eSocial events generated a second time after a change (an
// event withdrawn, a salary raised, a payment date moved, a register set
// right), through the screens a clerk uses, then sent in transaction order
// to a reader of eSocial's reception rules that did not write them
// (RecepcaoeSocial.h). What the second generation leaves is what one
// generation of the corrected data writes: nothing refused, nothing
// declared twice.
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "platform/ledger/eSocialUtil.h"
#include "staffdesk/tests/support/CasosRecepcaoeSocialDemo.h"

// What the cases share beside the reception's preamble: a worker's CPF,
// the stored XML of a transaction without its Id, and the company's
// calculations of the demo.
#define CASOS_SEGUNDA_GERACAO_PREAMBULO()                                                                  \
  CASOS_RECEPCAO_PREAMBULO();                                                                              \
  auto cpfDe = [&](int empresa, int contrato) {                                                            \
    return linhas(                                                                                         \
               "SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "           \
               "F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = " +                                             \
               std::to_string(empresa) + " AND F.CODIGOFUNCCONTR = " + std::to_string(contrato))           \
        .at(0);                                                                                            \
  };                                                                                                       \
  auto conteudo = [&](int empresa, const std::string& transacao) {                                         \
    std::string x;                                                                                         \
    Ler([&] {                                                                                              \
      auto d =                                                                                             \
          pl::ExecutarSQL("SELECT XML FROM ESOCIALXML WHERE CODIGOEMPRESA = " + std::to_string(empresa) +  \
                          " AND CODIGOESOCIALTRANSACAO = " + transacao);                                   \
      if (!d->IsEmpty()) x = pl::DescompactarXML(d->Fields(0)->AsString());                                \
    });                                                                                                    \
    return std::regex_replace(x, std::regex(" Id=\"[^\"]*\""), "");                                        \
  };                                                                                                       \
  /* The pending transaction of a worker's S-1200 (apuração 1 or 2) or */                                \
  /* S-1210 (0) of a competence ("yyyy-mm-01"); "" when none. */                                           \
  auto pendente = [&](int empresa, const std::string& evento, const std::string& cpf,                      \
                      const std::string& compet, int ind) {                                                \
    const auto r = linhas(                                                                                 \
        "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS" + evento.substr(2) +  \
        " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO " \
        "WHERE T.CODIGOEMPRESA = " +                                                                       \
        std::to_string(empresa) + " AND T.EVENTO = '" + evento + "' AND T.STATUS = 0 AND D.CPFFUNC = '" +  \
        cpf + "' AND D.COMPET = DATE '" + compet + "'" +                                                   \
        (ind > 0 ? " AND COALESCE(D.INDAPURACAO, 1) = " + std::to_string(ind) : std::string()));           \
    return r.empty() ? std::string() : r.back();                                                           \
  };                                                                                                       \
  /* as the demo's main job: July's payroll takes 1/7 too, whose vacation */                               \
  /* paid on 27/06 its payslip declares */                                                                 \
  auto calcularDemo = [&](int empresa) {                                                                   \
    for (const teste_demo::TTipoDemo& k : teste_demo::kTiposDemo) {                                        \
      const std::string funcs = empresa == 1 && k.Periodo == 5 ? "1;2;5;7" : k.Funcs[empresa - 1];         \
      if (funcs != "-") calcular(empresa, k.Periodo, funcs);                                               \
    }                                                                                                      \
  };                                                                                                       \
  /* Company 2 as a new client: no rubric registered for it (EVENTOEMP) but */                             \
  /* what June used, sent by its initial load; the 13th calculated. */                                     \
  auto clienteNovo = [&] {                                                                                 \
    sql("DELETE FROM EVENTOEMP WHERE CODIGOEMPRESA = 2");                                                  \
    calcular(2, 2);                                                                                        \
    carga(2);                                                                                              \
    ASSERT_EQ(recusas(enviar(2, "S-1000;S-1005;S-1010;S-1020;S-2200")), "");                               \
    calcular(2, 6, "4");                                                                                   \
    calcular(2, 7, "4");                                                                                   \
  };                                                                                                       \
  (void)cpfDe;                                                                                             \
  (void)conteudo;                                                                                          \
  (void)pendente;                                                                                          \
  (void)calcularDemo;                                                                                      \
  (void)clienteNovo

// Defines the cases on the given fixture; each starts with the preamble, whose lambdas capture
// that case's locals by reference. Comments inside must stay block comments: the backslashes join
// the body into one line, so a // would swallow the rest. Payslips are looked up as
// "period-contract": 5-2 is calculation period 5 of contract 2, while terminations use names such
// as RESC-2-0. Net amounts are doubles and are compared within 0.005, half a cent. XML is compared
// without its Id, and a regenerated event must have a higher transaction number than the withdrawn
// one.
#define CASOS_SEGUNDA_GERACAO_ESOCIAL_DEMO(Fixture)                                                              \
  /* A pending event withdrawn and generated again, nothing changed: the */                                      \
  /* annual S-1200 of the 13th (its payroll rows are the full 13th's and */                                      \
  /* the year's instalments, 20 and 21) with the payments of 11 and 12/2025 */                                   \
  /* it takes along, and a July S-1210 that pays June's payroll (a row of */                                     \
  /* another competence): each comes back as it was, after what it needs. */                                     \
  TEST_F(Fixture, AWithdrawnEventIsGeneratedAgainAsItWas) {                                                      \
    CASOS_SEGUNDA_GERACAO_PREAMBULO();                                                                           \
    calcularDemo(1);                                                                                             \
    carga(1);                                                                                                    \
    for (const char* c : {"06/2025", "07/2025"}) periodicos(1, c, "12001");                                      \
    periodicos(1, "12/2025", "12002");                                                                           \
    for (const char* c : {"06/2025", "07/2025", "08/2025", "11/2025", "12/2025"}) periodicos(1, c, "1210");      \
    const std::string cpf = cpfDe(1, 1);                                                                         \
    struct TCaso {                                                                                               \
      const char* Evento;                                                                                        \
      const char* Compet;                                                                                        \
      int Ind;                                                                                                   \
      std::vector<std::pair<const char*, const char*>> Geracoes;                                                 \
    };                                                                                                           \
    const TCaso casos[] = {                                                                                      \
        {"S-1200", "2025-12-01", 2, {{"12/2025", "12002"}, {"11/2025", "1210"}, {"12/2025", "1210"}}},           \
        {"S-1210", "2025-07-01", 0, {{"07/2025", "1210"}}},                                                      \
    };                                                                                                           \
    for (const TCaso& k : casos) {                                                                               \
      SCOPED_TRACE(std::string(k.Evento) + " " + k.Compet);                                                      \
      const std::string antes = pendente(1, k.Evento, cpf, k.Compet, k.Ind);                                     \
      ASSERT_FALSE(antes.empty());                                                                               \
      const std::string xml = conteudo(1, antes);                                                                \
      rodar("run TnMoxDPExclusaoESocialTransacao --selecao CodigoEmpresa=1" + db +                               \
            " pCodigoEmpresa=1 --yes pCodigoeSocialTransacao=" + antes);                                         \
      EXPECT_EQ(pendente(1, k.Evento, cpf, k.Compet, k.Ind), "");                                                \
      for (const auto& [compet, eventos] : k.Geracoes) {                                                         \
        const teste_demo::TSaida s = periodicos(1, compet, eventos);                                             \
        EXPECT_EQ(s.Out.find("Nenhum evento gravado."), std::string::npos) << compet << "\n" << s.Out;           \
      }                                                                                                          \
      const std::string depois = pendente(1, k.Evento, cpf, k.Compet, k.Ind);                                    \
      ASSERT_FALSE(depois.empty());                                                                              \
      EXPECT_GT(std::stoll(depois), std::stoll(antes));                                                          \
      EXPECT_EQ(conteudo(1, depois), xml);                                                                       \
    }                                                                                                            \
    EXPECT_EQ(recusas(enviar(1)), "");                                                                           \
  }                                                                                                              \
                                                                                                                 \
  /* Company 2's 08/2025 with its monthly payroll calculated beside the */                                       \
  /* terminations of 2/2 and 2/3 (15/08, paid 25/08 in August's S-1210): */                                      \
  /* their monthly rows carry the terminations' pay (GERARESOCIAL 2) with a */                                   \
  /* net of 0,00, so September's S-1210 (the payroll paid 05/09) pays only */                                    \
  /* 2/1, 2/4 and 2/5, and what eSocial holds paid of each termination is */                                     \
  /* its net once: 2/2 2.966,25, 2/3 11.820,54. */                                                               \
  TEST_F(Fixture, ATerminationsNetIsPaidOnceBesideItsMonthlyPayroll) {                                           \
    CASOS_SEGUNDA_GERACAO_PREAMBULO();                                                                           \
    calcularDemo(2);                                                                                             \
    rodar("run TnMoxDPCriarPeriodoCalculoAutomatico" + db +                                                      \
          " pCodigoTipoCalc=1 pCompetencia=08/2025 pEmpresas=2");                                                \
    const std::string agosto = linhas(                                                                           \
        "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOTIPOCALC = 1 AND "        \
        "COMPET = DATE '2025-08-01'")[0];                                                                        \
    calcular(2, std::stoi(agosto));                                                                              \
    carga(2);                                                                                                    \
    rodar("run TnMoxDPeSocialGerarEventosIniciais" + db +                                                        \
          " pCodigoEmpresa=2 pTipoEvento=2 pEventoInicialNaoPeriodico=2299 pDataLimite=01/06/2025 --yes");       \
    for (const char* c : {"06/2025", "07/2025", "08/2025"}) periodicos(2, c, "12001");                           \
    for (const char* c : {"06/2025", "07/2025", "08/2025", "09/2025"}) periodicos(2, c, "1210");                 \
    const auto r = enviar(2);                                                                                    \
    EXPECT_EQ(recusas(r), "");                                                                                   \
    const std::vector<std::string> setembro = linhas(                                                            \
        "SELECT D.CPFFUNC FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON D.CODIGOEMPRESA = "                \
        "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 2 "     \
        "AND T.STATUS = 8 AND D.COMPET = DATE '2025-09-01' ORDER BY 1");                                         \
    std::vector<std::string> esperados = {cpfDe(2, 1), cpfDe(2, 4), cpfDe(2, 5)};                                \
    std::sort(esperados.begin(), esperados.end());                                                               \
    EXPECT_EQ(setembro, esperados);                                                                              \
    const std::pair<int, double> rescisoes[] = {{2, 2966.25}, {3, 11820.54}};                                    \
    for (const auto& [contrato, liquido] : rescisoes) {                                                          \
      double pago = 0;                                                                                           \
      for (const char* perRef : {"2025-07", "2025-08"})                                                          \
        for (const std::string& dm :                                                                             \
             {"RESC-" + std::to_string(contrato) + "-0", agosto + "-" + std::to_string(contrato)})               \
          pago += esocial.Pago(cpfDe(2, contrato), perRef, dm);                                                  \
      EXPECT_NEAR(pago, liquido, 0.005) << "contrato 2/" << contrato;                                            \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  /* A raise of 1/2 after the remunerations and payments were generated, */                                      \
  /* not sent: July's payroll (its advance of 20/07 paid by July's pending */                                    \
  /* S-1210, unchanged) and the 13th's second instalment (its first paid by */                                   \
  /* November's). The remuneration generated again goes before the pending */                                    \
  /* payments of its payslips, recorded again after it, and eSocial takes */                                     \
  /* them all; generating anything again writes nothing. */                                                      \
  TEST_F(Fixture, ARemunerationGeneratedAgainGoesBeforeThePaymentsOfItsPayslips) {                               \
    CASOS_SEGUNDA_GERACAO_PREAMBULO();                                                                           \
    calcularDemo(1);                                                                                             \
    carga(1);                                                                                                    \
    const std::vector<std::pair<const char*, const char*>> geracoes = {                                          \
        {"06/2025", "12001"}, {"07/2025", "12001"}, {"12/2025", "12002"}, {"06/2025", "1210"},                   \
        {"07/2025", "1210"},  {"08/2025", "1210"},  {"11/2025", "1210"},  {"12/2025", "1210"}};                  \
    for (const auto& [compet, eventos] : geracoes) periodicos(1, compet, eventos);                               \
    struct TCaso {                                                                                               \
      int Periodo;                                                                                               \
      const char* Compet;                                                                                        \
      const char* Evento;                                                                                        \
      const char* Pagamento;                                                                                     \
    };                                                                                                           \
    const TCaso casos[] = {{5, "07/2025", "12001", "07/2025"}, {7, "12/2025", "12002", "11/2025"}};              \
    for (const TCaso& k : casos) {                                                                               \
      SCOPED_TRACE(k.Compet);                                                                                    \
      sql("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 300 WHERE CODIGOEMPRESA = 1 AND "                        \
          "CODIGOFUNCCONTR = 2");                                                                                \
      calcular(1, k.Periodo, "2");                                                                               \
      const teste_demo::TSaida s = periodicos(1, k.Compet, k.Evento);                                            \
      EXPECT_NE(s.Out.find("ainda não enviado(s) que paga(m) uma remuneração (S-1200) gravada agora, "        \
                           "gravado(s) de novo depois dela"),                                                    \
                std::string::npos)                                                                               \
          << s.Out;                                                                                              \
      EXPECT_NE(s.Out.find("S-1210 do CPF " + cpfDe(1, 2) + " de " + k.Pagamento), std::string::npos)            \
          << s.Out;                                                                                              \
    }                                                                                                            \
    for (const auto& [compet, eventos] : geracoes) periodicos(1, compet, eventos);                               \
    EXPECT_EQ(recusas(enviar(1)), "");                                                                           \
    /* what eSocial holds paid of the raised payslips is their new net */                                        \
    const std::pair<int, const char*> pagos[] = {{5, "2025-07"}, {7, "2025"}};                                   \
    for (const auto& [periodo, perRef] : pagos)                                                                  \
      EXPECT_NEAR(esocial.Pago(cpfDe(1, 2), perRef, std::to_string(periodo) + "-2"),                             \
                  Resultados(periodo).at({1, 2}).Liquido, 0.005)                                                 \
          << perRef;                                                                                             \
    for (const auto& [compet, eventos] : geracoes) {                                                             \
      const teste_demo::TSaida s = periodicos(1, compet, eventos);                                               \
      EXPECT_NE(s.Out.find("Nenhum evento gravado."), std::string::npos) << compet << " " << eventos << "\n"     \
                                                                         << s.Out;                               \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  /* Company 1's August holds only July's payment (S-1210, no calculation */                                     \
  /* period of 08/2025) and its closing, all processed. A raise of 1/2 in */                                     \
  /* July: by the reopening screen from 07/2025 on, August is reopened as */                                     \
  /* July is; and by the generation alone, with only July reopened, the */                                       \
  /* August payment's rectification goes after a reopening of August the */                                      \
  /* generation records, and a new closing after it. eSocial takes it all. */                                    \
  TEST_F(Fixture, ARectificationIntoAMonthClosedWithPaymentsOnlyGoesAfterItsReopening) {                         \
    CASOS_SEGUNDA_GERACAO_PREAMBULO();                                                                           \
    calcular(1, 2);                                                                                              \
    calcular(1, 3);                                                                                              \
    calcular(1, 4, "1;7");                                                                                       \
    calcular(1, 5, "1;2;5;7");                                                                                   \
    carga(1);                                                                                                    \
    for (const char* c : {"06/2025", "07/2025"}) periodicos(1, c, "12001");                                      \
    for (const char* c : {"06/2025", "07/2025", "08/2025"}) periodicos(1, c, "1210");                            \
    for (const char* c : {"06/2025", "07/2025", "08/2025"}) periodicos(1, c, "12991");                           \
    ASSERT_EQ(recusas(enviar(1)), "");                                                                           \
    const auto aumentar = [&] {                                                                                  \
      sql("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 300 WHERE CODIGOEMPRESA = 1 AND "                        \
          "CODIGOFUNCCONTR = 2");                                                                                \
      calcular(1, 5, "2");                                                                                       \
    };                                                                                                           \
    const auto ultimos = [&](const std::string& desde) {                                                         \
      return linhas(                                                                                             \
          "SELECT EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND STATUS = 0 AND "                      \
          "CODIGOESOCIALTRANSACAO > " +                                                                          \
          desde + " ORDER BY CODIGOESOCIALTRANSACAO");                                                           \
    };                                                                                                           \
    /* the reopening screen: 08/2025, with payments only, reopened too */                                        \
    teste_demo::TSaida s = rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                         \
                                 " run TnMoxDPeSocialGerarEventosAberturaFechamento" + db +                      \
                                 " pTipoEvento=1 pCompetIni=07/2025 pEmpresas=1 "                                \
                                 "pEventoInicialPeriodico=12981 --yes");                                         \
    EXPECT_EQ(s.Out.find("cálculo na competência 08/2025"), std::string::npos) << s.Out;                         \
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND STATUS = 0 AND "         \
                     "EVENTO = 'S-1298'")[0],                                                                    \
              "2");                                                                                              \
    /* the calculation waits for eSocial to take the reopening */                                                \
    ASSERT_EQ(recusas(enviar(1)), "");                                                                           \
    aumentar();                                                                                                  \
    periodicos(1, "07/2025", "12001");                                                                           \
    periodicos(1, "08/2025", "1210");                                                                            \
    for (const char* c : {"07/2025", "08/2025"}) periodicos(1, c, "12991");                                      \
    ASSERT_EQ(recusas(enviar(1)), "");                                                                           \
    /* the generation alone: July reopened, August reopened by the payment */                                    \
    periodicos(1, "07/2025", "12981");                                                                           \
    ASSERT_EQ(recusas(enviar(1)), "");                                                                           \
    aumentar();                                                                                                  \
    periodicos(1, "07/2025", "12001");                                                                           \
    const std::string antes = linhas("SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO")[0];             \
    s = periodicos(1, "08/2025", "1210");                                                                        \
    EXPECT_EQ(ultimos(antes), (std::vector<std::string>{"S-1298", "S-1210", "S-1299"}));                         \
    EXPECT_NE(s.Out.find("período 08/2025: fechado pelo S-1299 processado"), std::string::npos) << s.Out;        \
    periodicos(1, "07/2025", "12991");                                                                           \
    ASSERT_EQ(recusas(enviar(1)), "");                                                                           \
    /* what eSocial holds paid of 1/2's July payslip is its new net */                                           \
    EXPECT_NEAR(esocial.Pago(cpfDe(1, 2), "2025-07", "5-2"), Resultados(5).at({1, 2}).Liquido, 0.005);           \
  }                                                                                                              \
                                                                                                                 \
  /* Company 2 as a new client (its initial load sends what June used): */                                       \
  /* the 13th's annual remuneration names rubric 310 (13th salary) whose */                                      \
  /* nature was taken away. The remuneration is refused naming it, exit 1, */                                    \
  /* nothing recorded; with the nature set again the same generation */                                          \
  /* declares the rubrics (S-1010) and then the remuneration, and eSocial */                                     \
  /* takes them. */                                                                                              \
  TEST_F(Fixture, ARemunerationNamingARubricWithoutNatureIsRefusedUntilTheNatureIsSet) {                         \
    CASOS_SEGUNDA_GERACAO_PREAMBULO();                                                                           \
    clienteNovo();                                                                                               \
    sql("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = NULL WHERE CODIGOEVENTO = 310");                                \
    const std::string anual = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                            \
                              " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos" + db +                         \
                              " pCodigoEmpresa=2 pCompet=12/2025 pEventoInicialPeriodico=12002 --yes";           \
    const std::string antes = linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2")[0];        \
    teste_demo::TSaida s = rodar(anual, 1);                                                                      \
    EXPECT_NE(s.Out.find("[Erro] Empresa 2: o evento S-1200 do CPF " + cpfDe(2, 4) +                             \
                         " de 2025 não foi gravado: a rubrica 310 (13º Salário) não pôde ser declarada ao " \
                         "eSocial (S-1010): sem a natureza da rubrica do eSocial"),                              \
              std::string::npos)                                                                                 \
        << s.Out;                                                                                                \
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2")[0], antes);                \
    sql("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = 5001 WHERE CODIGOEVENTO = 310");                                \
    s = rodar(anual);                                                                                            \
    EXPECT_NE(s.Out.find("rubrica 310 (13º Salário) declarada (S-1010, transação "), std::string::npos)          \
        << s.Out;                                                                                                \
    const auto r = enviar(2);                                                                                    \
    EXPECT_EQ(recusas(r), "");                                                                                   \
    ASSERT_FALSE(r.empty());                                                                                     \
    EXPECT_EQ(r.back().Evento, "evtRemun");                                                                      \
  }                                                                                                              \
                                                                                                                 \
  /* An export of the month's events by type (S-1200, S-1210, S-1299, */                                         \
  /* S-2299) after generations that declared rubrics of their own (S-1010 */                                     \
  /* of the terminations' and the 13th's rubrics, company 2 as a new */                                          \
  /* client) names the S-1010 recorded before them, which eSocial needs */                                       \
  /* first; the guide's export of what is still to be sent writes them, and */                                   \
  /* eSocial takes the folder as it is. */                                                                       \
  TEST_F(Fixture, AnExportByEventTypesNamesThePendingTransactionsBeforeThem) {                                   \
    CASOS_SEGUNDA_GERACAO_PREAMBULO();                                                                           \
    clienteNovo();                                                                                               \
    periodicos(2, "06/2025", "12001");                                                                           \
    periodicos(2, "12/2025", "12002");                                                                           \
    for (const char* c : {"07/2025", "11/2025", "12/2025"}) periodicos(2, c, "1210");                            \
    const std::vector<std::string> declaradas = linhas(                                                          \
        "SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND EVENTO = "              \
        "'S-1010' AND STATUS = 0 ORDER BY 1");                                                                   \
    ASSERT_FALSE(declaradas.empty());                                                                            \
    const teste_demo::TSaida s =                                                                                 \
        rodar("run TnMoxDPeSocialExportacaoXML" + db +                                                           \
              " pEmpresas=2 pTipoXml=1 'pEventos=S-1200;S-1210;S-1299;S-2299' pPastaDestino=" +                  \
              (pasta_ / "tipos").string());                                                                      \
    EXPECT_NE(s.Out.find("[Aviso] "), std::string::npos) << s.Out;                                               \
    EXPECT_NE(s.Out.find("de outros eventos, gravada(s) antes das exportadas, ficou(aram) fora da pasta: "       \
                         "S-1010 " +                                                                             \
                         std::to_string(declaradas.size()) + " (transaç"),                                       \
              std::string::npos)                                                                                 \
        << s.Out;                                                                                                \
    EXPECT_NE(s.Out.find(declaradas.front()), std::string::npos) << s.Out;                                       \
    /* what is still to be sent, as the guide exports it */                                                      \
    const std::filesystem::path pasta = pasta_ / "guia";                                                         \
    const teste_demo::TSaida g = rodar("run TnMoxDPeSocialExportacaoXML" + db +                                  \
                                       " pEmpresas=2 pTipoXml=1 pPastaDestino=" + pasta.string());               \
    EXPECT_EQ(g.Out.find("fora da pasta"), std::string::npos) << g.Out;                                          \
    const auto r = esocial.ReceberPasta(pasta);                                                                  \
    EXPECT_EQ(recusas(r), "");                                                                                   \
    std::size_t rubricas = 0;                                                                                    \
    for (const auto& a : r) rubricas += a.Evento == "evtTabRubrica";                                             \
    EXPECT_EQ(rubricas, declaradas.size());                                                                      \
  }                                                                                                              \
                                                                                                                 \
  /* Rubrics without their eSocial nature: 35 (maternity pay, which no demo */                                   \
  /* payroll calculated) and 1 (normal hours, which June's did). The */                                          \
  /* initial load and the new-validity screen leave both out and go on */                                        \
  /* with the other tables; the unused one is a warning, the one the */                                          \
  /* remunerations name leaves the load incomplete (exit 1). With the */                                         \
  /* nature set again the next load writes what is missing. */                                                   \
  TEST_F(Fixture, RubricsWithoutNatureAreLeftOutNamedAndTheUsedOnesLeaveTheLoadIncomplete) {                     \
    CASOS_SEGUNDA_GERACAO_PREAMBULO();                                                                           \
    calcular(2, 2);                                                                                              \
    sql("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = NULL WHERE CODIGOEVENTO = 1");                                  \
    teste_demo::TSaida s = carga(2, 1);                                                                          \
    EXPECT_NE(s.Out.find("[Erro] Empresa 2: evento(s) da carga inicial não gravado(s): S-1010 da rubrica 1 "    \
                         "(evento(s) calculado(s) pela folha sem a natureza da rubrica do eSocial"),             \
              std::string::npos)                                                                                 \
        << s.Out;                                                                                                \
    EXPECT_NE(                                                                                                   \
        s.Out.find("S-1010 (evento(s) sem a natureza da rubrica do eSocial (EVENTO.CODIGOEVENTOESOCIAL))"),      \
        std::string::npos)                                                                                       \
        << s.Out;                                                                                                \
    const auto rubricas = [&] {                                                                                  \
      return linhas(                                                                                             \
          "SELECT D.CODIGOEVENTO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1010 D ON "                           \
          "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "           \
          "WHERE T.CODIGOEMPRESA = 2 AND T.STATUS = 0 AND D.CODIGOEVENTO IN (1, 2, 35) ORDER BY 1");             \
    };                                                                                                           \
    EXPECT_EQ(rubricas(), std::vector<std::string>{"2"});                                                        \
    ASSERT_EQ(recusas(enviar(2)), "");                                                                           \
    /* the new validity renews the others, names both */                                                         \
    s = rodar(                                                                                                   \
        "run TnMoxDPeSocialGerarNovaValidadeEventoTabela" + db +                                                 \
            " pCodigoEmpresa=2 'pEventos=S-1000;S-1005;S-1010;S-1020' pDataInicioValidade=01/09/2025 --yes",     \
        1);                                                                                                      \
    EXPECT_NE(                                                                                                   \
        s.Out.find("[Erro] S-1010: 1 rubrica(s) calculada(s) pela folha sem a natureza da rubrica do "           \
                   "eSocial (EVENTO.CODIGOEVENTOESOCIAL), não incluída(s) com a nova validade: rubrica "       \
                   "1 (Horas Normais) da empresa 2"),                                                            \
        std::string::npos)                                                                                       \
        << s.Out;                                                                                                \
    EXPECT_NE(s.Out.find("[Aviso] S-1010: 1 rubrica(s) sem a natureza da rubrica do eSocial "                    \
                         "(CODIGOEVENTOESOCIAL), não incluída(s) com a nova validade: rubrica 35 "             \
                         "(Salário-Maternidade) da empresa 2"),                                                  \
              std::string::npos)                                                                                 \
        << s.Out;                                                                                                \
    EXPECT_NE(s.Out.find("cadastro(s) já em vigor no eSocial com os mesmos dados a partir de 09/2025"),          \
              std::string::npos)                                                                                 \
        << s.Out;                                                                                                \
    EXPECT_EQ(s.Out.find("Ocorreu um erro"), std::string::npos) << s.Out;                                        \
    /* the nature set again: the load writes the rubric it left out */                                           \
    sql("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = 1000 WHERE CODIGOEVENTO = 1");                                  \
    s = carga(2);                                                                                                \
    EXPECT_NE(s.Out.find("Empresa 2: 1 evento(s) gravado(s): S-1010 1."), std::string::npos) << s.Out;           \
    EXPECT_EQ(rubricas(), std::vector<std::string>{"1"});                                                        \
    EXPECT_EQ(recusas(enviar(2)), "");                                                                           \
  }                                                                                                              \
                                                                                                                 \
  /* The contract change of 1/1 dated 01/09/2025 (S-2206), recorded and */                                       \
  /* processed: the screen run again records no second original and says */                                      \
  /* it is recorded; after a raise it says what to do with it. */                                                \
  TEST_F(Fixture, AContractChangeRecordedIsNotRecordedASecondTime) {                                             \
    CASOS_SEGUNDA_GERACAO_PREAMBULO();                                                                           \
    calcular(1, 2);                                                                                              \
    carga(1);                                                                                                    \
    ASSERT_EQ(recusas(enviar(1)), "");                                                                           \
    const std::string alteracao = "run TnMoxDPeSocialGerarEventosAlteracaoContratual" + db +                     \
                                  " pDataAlteracao=01/09/2025 pEvento=S-2206 pCodigoEmpresa=1 "                  \
                                  "pCodigoFuncContr=1";                                                          \
    const auto s2206 = [&] {                                                                                     \
      return linhas(                                                                                             \
          "SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-2206'")[0];             \
    };                                                                                                           \
    teste_demo::TSaida s = rodar(alteracao);                                                                     \
    EXPECT_NE(s.Out.find("Empresa 1: 1 evento(s) gravado(s): S-2206 1."), std::string::npos) << s.Out;           \
    const auto r = enviar(1, "S-2206");                                                                          \
    ASSERT_EQ(r.size(), 1u);                                                                                     \
    EXPECT_EQ(recusas(r), "");                                                                                   \
    s = rodar(alteracao);                                                                                        \
    EXPECT_NE(s.Out.find("[Aviso] Nenhum evento gravado: a alteração contratual (S-2206/S-2306) de "           \
                         "01/09/2025 já está gravada para o(s) contrato(s) 1/1 (transação " +                    \
                         r.front().Transacao.substr(r.front().Transacao.find_first_not_of('0'))),                \
              std::string::npos)                                                                                 \
        << s.Out;                                                                                                \
    EXPECT_EQ(s2206(), "1");                                                                                     \
    sql("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 300 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");     \
    s = rodar(alteracao);                                                                                        \
    EXPECT_NE(s.Out.find("retifique-a (TnMoxDPRetificacaoESocialTransacao)"), std::string::npos) << s.Out;       \
    EXPECT_EQ(s2206(), "1");                                                                                     \
  }
