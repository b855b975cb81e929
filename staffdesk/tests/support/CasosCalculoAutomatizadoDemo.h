/*
 * Starts the host program as a separate process and judges each run by its exit code, its two
 * output streams and the rows it leaves in the database. The fixture adds a ready-made June
 * command and a reader that flattens the step log to one line of text; the macro builds the tests
 * on them. A test typically runs a command, checks the code first, then the messages, then the
 * stored steps and periods. State passes from one run to the next only through the demo database,
 * so the order of the commands inside a test is part of the test.
 */
#pragma once
// The demo's automated run through the host's command line, as a clerk
// starts it: configuration 1 for 06/2025 calculates both companies through
// the calculation screen and records what the main job records.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "staffdesk/tests/support/CasosFolhaDemo.h"
#include "platform/core/Sinais.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/tests/support/CasosLeitoresAoLadoDoCalculo.h"
#include "staffdesk/tests/support/CasosSucessaoeSocialDemo.h"

namespace teste_calcauto_demo {

// Relies on the inherited fixture for running commands, opening the database and reading results,
// and adds only what the automated run needs. The tests tell the outcomes apart by exit code: 0
// for a finished run, 2 for a request refused beforehand, such as configuration 9 or
// --sem-executar without a button, and 3 for a run stopped by a signal or by a configuration
// finding. Since 3 covers two causes, those tests also compare the message. A new test should do
// the same and not rest on the code alone.
class CasosCalculoAutomatizadoDemo : public teste_demo::CasosFolhaDemo {
 protected:
  // Builds the one command line that two tests share, so that the June run and the run with a
  // changed step list differ only in what the database holds. The blanks inside the literals
  // separate the arguments: one follows --db, one precedes pCodigoConfig and one follows --yes, so
  // extra needs no leading blank. The selection names CodigoEmpresa=1 and CodigoPerCalculo=2, yet
  // the steps and results checked afterwards cover companies 1 and 2. Runs for July and December
  // write out their own command, because the month is fixed here.
  teste_demo::TSaida RodarConfig(const std::string& extra = {}) {
    return Rodar("run TnMoxDPCalculoAutomatizadoFolha --db " + Especificacao() +
                 " pCodigoConfig=1 pDataInicial=06/2025 --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 "
                 "--yes " +
                 extra);
  }
  // Turns the step log of configuration 1 into text, one "company/step:status " group per row, so
  // that a whole run can be compared with a single EXPECT_EQ and a failure prints every step at
  // once. A row with company 1, step 2 and status 4 becomes "1/2:4 ". Each group ends in a blank,
  // the last one too, so expected strings must keep their trailing blank. Ordering by the first
  // two selected columns makes the text independent of the order in which the run wrote its rows.
  // Other configurations are left out by the WHERE clause.
  std::string Etapas() {
    std::string r;
    // The query is made and read to its end inside the callback, and only the finished string
    // leaves it, through the reference capture. Keeping the dataset local means that nothing tied
    // to the database is used after Ler returns. The other readers in these tests, for periods,
    // debits and pending events, follow the same pattern, and a new one should too. What a test
    // learns here was written by another process, so the call belongs after that process has
    // ended: the stop test calls it only once Terminar() has returned.
    Ler([&] {
      auto ds = pl::ExecutarSQL(
          "SELECT CODIGOEMPRESA, ETAPA, STATUS FROM CALCAUTOETAPAEMP WHERE CODIGOCONFIG = 1 ORDER BY 1, 2");
      // Fields are read by position, counting from zero, so changing the column list of the SELECT
      // changes the text without any error. With no rows the loop body never runs and the result
      // is the empty string. The test of configuration findings uses exactly that: after the run
      // refused for the missing GPS setup it expects "", meaning that the refusal came before any
      // step was logged.
      for (ds->First(); !ds->Eof(); ds->Next())
        r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + ":" + ds->Fields(2)->AsString() + " ";
    });
    // The expected strings show how to read the status. In the stop held at the period creation,
    // company 1 gives "1/1:4 1/2:3 1/3:0 1/9:0 ": step 1 finished with 4, step 2 was interrupted
    // with 3, and steps 3 and 9 were not reached and keep 0. In June the creation step gives 2,
    // its warning that the periods exist already, while July, emptied first, gives 4. The resumed
    // December run shows 2 again for the same reason, as the interrupted run had already created
    // the period.
    return r;
  }
};

// The two stops in the December test build on each other. The first undoes its period, leaving "",
// so the second can create it and reach the calculation, leaving "1:2 2:0 "; the pending run ends
// at "1:7 2:3 ". In the held case the FIFO is closed only after "interrompendo (" appears,
// otherwise the statement could go on before the signal is noticed. In the last test
// HasFatalFailure is checked because a fatal assertion in a helper returns only from that helper.
// Expected debits pass through FormatFloat like the stored ones, so both sides share one decimal
// separator.
#define CASOS_CALCULO_AUTOMATIZADO_DEMO(Fixture)                                                              \
  TEST_F(Fixture, DemoRunCalculatesJuneAsTheMainJob) {                                                        \
    const teste_demo::TSaida s = RodarConfig();                                                              \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    EXPECT_NE(s.Out.find("Cálculo de Normal concluído."), std::string::npos) << s.Out;                       \
    /* June's periods exist already: period creation ends with its warning */                                 \
    EXPECT_EQ(Etapas(), "1/1:4 1/2:2 1/3:4 1/9:4 2/1:4 2/2:2 2/3:4 2/9:4 ");                                   \
    const auto r = Resultados();                                                                              \
    EXPECT_EQ(r.size(), std::size(teste_demo::kCasosDemo));                                                   \
    for (const teste_demo::TCasoDemo& k : teste_demo::kCasosDemo) {                                           \
      SCOPED_TRACE("empresa " + std::to_string(k.Empresa) + ", contrato " + std::to_string(k.Contrato));      \
      auto it = r.find({k.Empresa, k.Contrato});                                                              \
      ASSERT_NE(it, r.end());                                                                                 \
      EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);                                                          \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);                                                            \
      EXPECT_NEAR(it->second.IRRF, k.IRRF, 0.001);                                                            \
      EXPECT_NEAR(it->second.FGTS, k.FGTS, 0.001);                                                            \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);                                                      \
    }                                                                                                         \
  }                                                                                                           \
                                                                                                              \
  /* July from an empty month through the host: both companies' periods   */                                \
  /* are created (paid on the fifth working day of August) and calculated. */                                \
  TEST_F(Fixture, DemoRunCreatesAndCalculatesJulyFromAnEmptyMonth) {                                         \
    Ler([] {                                                                                                  \
      pl::ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE (CODIGOTIPOCALC = 1 AND COMPET = DATE "         \
                            "'2025-07-01') OR COMPET > DATE '2025-07-01'");                                   \
    });                                                                                                       \
    const teste_demo::TSaida s =                                                                              \
        Rodar("run TnMoxDPCalculoAutomatizadoFolha --db " + Especificacao() +                               \
              " pCodigoConfig=1 pDataInicial=07/2025 --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 " \
              "--yes");                                                                                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    EXPECT_NE(s.Out.find("Criação de Período de Cálculo - 07/2025"), std::string::npos) << s.Out;            \
    EXPECT_EQ(Etapas(), "1/1:4 1/2:4 1/3:4 1/9:4 2/1:4 2/2:4 2/3:4 2/9:4 ");                                   \
    std::string periodos;                                                                                     \
    Ler([&] {                                                                                                 \
      auto ds = pl::ExecutarSQL(                                                                              \
          "SELECT P.CODIGOEMPRESA, P.DATAINICIALFOLHA, P.DATAFINALFOLHA, P.DATAPGTO, (SELECT COUNT(*) FROM "  \
          "FUNCPERCALCULO F WHERE F.CODIGOEMPRESA = P.CODIGOEMPRESA AND F.CODIGOPERCALCULO = "                \
          "P.CODIGOPERCALCULO) FROM PERIODOCALCULO P WHERE P.CODIGOTIPOCALC = 1 AND P.COMPET = DATE "         \
          "'2025-07-01' ORDER BY 1");                                                                         \
      for (ds->First(); !ds->Eof(); ds->Next())                                                               \
        periodos += ds->Fields(0)->AsString() + " " +                                                        \
                    pl::FormatDateTime("dd/mm/yyyy", ds->Fields(1)->AsDateTime()) + "-" +                     \
                    pl::FormatDateTime("dd/mm/yyyy", ds->Fields(2)->AsDateTime()) + " " +                     \
                    pl::FormatDateTime("dd/mm/yyyy", ds->Fields(3)->AsDateTime()) + " " +                     \
                    (ds->Fields(4)->AsInteger() > 0 ? "calculado" : "vazio") + "; ";                          \
    });                                                                                                       \
    EXPECT_EQ(periodos, "1 01/07/2025-31/07/2025 06/08/2025 calculado; "                                      \
                        "2 01/07/2025-31/07/2025 06/08/2025 calculado; ");                                    \
    /* the driver's REVERTER pressed without running the driver: July goes */                                \
    const teste_demo::TSaida r =                                                                              \
        Rodar("run TnMoxDPCalculoAutomatizadoFolha --db " + Especificacao() +                               \
              " pCodigoConfig=1 pDataInicial=07/2025 --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 " \
              "--sem-executar --botao REVERTER --yes");                                                      \
    ASSERT_EQ(r.Codigo, 0) << r.Out << r.Err;                                                                 \
    EXPECT_NE(r.Out.find("Exclusão de Período de Cálculo - 07/2025"), std::string::npos) << r.Out;           \
    EXPECT_EQ(r.Out.find("Cálculo de Normal concluído."), std::string::npos) << r.Out; /* nothing calculated */ \
    int julho = -1, resultados = -1;                                                                          \
    Ler([&] {                                                                                                 \
      julho = pl::ExecutarSQL("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOTIPOCALC = 1 AND COMPET = "    \
                              "DATE '2025-07-01'")->Fields(0)->AsInteger();                                   \
      resultados = pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPERCALCULO F WHERE NOT EXISTS (SELECT 1 FROM "   \
                                   "PERIODOCALCULO P WHERE P.CODIGOEMPRESA = F.CODIGOEMPRESA AND "            \
                                   "P.CODIGOPERCALCULO = F.CODIGOPERCALCULO)")->Fields(0)->AsInteger();        \
    });                                                                                                       \
    EXPECT_EQ(julho, 0);                                                                                      \
    EXPECT_EQ(resultados, 0); /* no result row left without its period */                                    \
    /* pressing nothing without running is refused */                                                        \
    const teste_demo::TSaida nada = Rodar("run TnMoxDPCalculoAutomatizadoFolha --db " + Especificacao() +     \
                                          " pCodigoConfig=1 --selecao CodigoEmpresa=1 --sem-executar --yes"); \
    EXPECT_EQ(nada.Codigo, 2) << nada.Out << nada.Err;                                                        \
  }                                                                                                           \
                                                                                                              \
  /* A stop of the run of 12/2025 names the steps it kept and never says */                                   \
  /* undone of them: held at the period creation's write (FOLHA_PARADA), */                                    \
  /* the initial verification stays and the creation is undone; held */                                       \
  /* before the calculation's third employee (FOLHA_TESTE_ESPERA), the */                                      \
  /* period 13 created stays with the two employees calculated. Each */                                        \
  /* step it stopped in is logged as interrupted; "pending only" ends the */                                   \
  /* month. */                                                                                                 \
  TEST_F(Fixture, AStopNamesTheStepsItKeptAndPendingStepsFinishTheRun) {                                       \
    const std::string rodada = "run TnMoxDPCalculoAutomatizadoFolha --db " + Especificacao() +                 \
                               " pCodigoConfig=1 pDataInicial=12/2025 --selecao CodigoEmpresa=1 --yes";        \
    auto dezembro = [&] {                                                                                      \
      std::string r;                                                                                           \
      Ler([&] {                                                                                                \
        auto ds = pl::ExecutarSQL(                                                                             \
            "SELECT P.CODIGOEMPRESA, (SELECT COUNT(*) FROM FUNCPERCALCULO F WHERE F.CODIGOEMPRESA = "          \
            "P.CODIGOEMPRESA AND F.CODIGOPERCALCULO = P.CODIGOPERCALCULO) FROM PERIODOCALCULO P WHERE "        \
            "P.CODIGOTIPOCALC = 1 AND P.COMPET = DATE '2025-12-01' ORDER BY 1");                               \
        for (ds->First(); !ds->Eof(); ds->Next())                                                              \
          r += ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString() + " ";                             \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    const std::string feitas = "As etapas concluídas antes da interrupção ficaram gravadas: Verificação "     \
                               "Inicial, Criar Período de Cálculo (12/2025) e Carregar Período de Cálculo "    \
                               "Base, com o registro das etapas do cálculo automatizado. ";                    \
    const std::string seguir = "Para seguir das etapas que faltam, execute de novo com \"Executar Apenas "    \
                               "Pendentes\" (pExecPendentes=1).";                                              \
    struct Caso {                                                                                              \
      const char* nome;                                                                                        \
      const char* parada; /* the statement held at, or */                                                      \
      const char* ponto;  /* the seam */                                                                       \
      int sinal;                                                                                               \
      std::string mantido, arvore, etapas, periodos;                                                           \
    };                                                                                                         \
    const Caso casos[] = {                                                                                     \
        {"criação", "INSERT INTO PERIODOCALCULO", "", SIGTERM,                                                 \
         "A etapa concluída antes da interrupção ficou gravada: Verificação Inicial, com o registro das "      \
         "etapas do cálculo automatizado. A etapa Criar Período de Cálculo (12/2025) foi interrompida: o "    \
         "que ela fazia foi desfeito. " + seguir,                                                              \
         "[Aviso] Execução interrompida na etapa Criar Período de Cálculo (12/2025): o que ela gravou foi "    \
         "desfeito (as etapas anteriores ficaram gravadas).",                                                  \
         "1/1:4 1/2:3 1/3:0 1/9:0 2/1:4 2/2:3 2/3:0 2/9:0 ", ""},                                              \
        {"cálculo", "", "calculo-funcionario-3", SIGINT,                                                       \
         feitas + "A etapa Cálculo Folha foi interrompida: Foram calculados e gravados os resultados "         \
                  "completos de 2 funcionários; os demais funcionários não foram calculados. " + seguir,       \
         "", "1/1:4 1/2:4 1/3:3 1/9:4 2/1:4 2/2:4 2/3:3 2/9:4 ", "1:2 2:0 "},                                  \
    };                                                                                                         \
    int n = 0;                                                                                                 \
    for (const Caso& c : casos) {                                                                              \
      SCOPED_TRACE(c.nome);                                                                                    \
      std::string espera;                                                                                      \
      const std::filesystem::path fifo = pasta_ / ("parada-auto" + std::to_string(++n));                       \
      if (*c.parada) {                                                                                         \
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                                                            \
        espera = "FOLHA_PARADA='" + std::string(c.parada) + "|" + fifo.string() + "' ";                       \
      }                                                                                                        \
      teste_demo::TProcessoFolha p(pasta_, "auto" + std::to_string(n), ambiente_ + espera, rodada, c.ponto);  \
      int fd = -1;                                                                                             \
      if (*c.parada) {                                                                                         \
        fd = p.AbrirParada(fifo);                                                                              \
        ASSERT_GE(fd, 0) << p.Terminar().Err;                                                                  \
      } else {                                                                                                 \
        ASSERT_TRUE(p.Chegou()) << p.Terminar().Err;                                                           \
      }                                                                                                        \
      p.Sinal(c.sinal);                                                                                        \
      EXPECT_TRUE(p.Escreveu("interrompendo ("));                                                              \
      if (fd >= 0) ::close(fd);                                                                                \
      const teste_demo::TSaida fim = p.Terminar();                                                             \
      EXPECT_EQ(fim.Codigo, 3) << fim.Out << fim.Err;                                                          \
      EXPECT_NE(fim.Err.find("comando interrompido (" + std::string(pl::NomeSinal(c.sinal)) + "). " +         \
                             c.mantido),                                                                       \
                std::string::npos)                                                                             \
          << fim.Err;                                                                                          \
      for (const char* falso : {"o que estava em andamento foi desfeito", "RollBack", "Stack", "[Erro]",       \
                                "terminou com erros", "nada do que ela gravou foi mantido"})                   \
        EXPECT_EQ((fim.Out + fim.Err).find(falso), std::string::npos) << falso << "\n" << fim.Out << fim.Err; \
      if (!c.arvore.empty()) {                                                                                 \
        EXPECT_NE(fim.Out.find(c.arvore), std::string::npos) << fim.Out;                                       \
      }                                                                                                        \
      EXPECT_EQ(Etapas(), c.etapas);                                                                           \
      EXPECT_EQ(dezembro(), c.periodos);                                                                       \
    }                                                                                                          \
    const teste_demo::TSaida s = Rodar(rodada + " pExecPendentes=1");                                          \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_EQ(Etapas(), "1/1:4 1/2:2 1/3:4 1/9:4 2/1:4 2/2:2 2/3:4 2/9:4 ");                                   \
    EXPECT_EQ(dezembro(), "1:7 2:3 ");                                                                         \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, UnknownConfigurationAndConfigurationFindingsStopTheRun) {                                   \
    teste_demo::TSaida s =                                                                                    \
        Rodar("run TnMoxDPCalculoAutomatizadoFolha --db " + Especificacao() +                               \
              " pCodigoConfig=9 pDataInicial=06/2025 --selecao CodigoEmpresa=1 --yes");                     \
    EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                                 \
    EXPECT_NE((s.Out + s.Err).find("A configuração \"9\" não está cadastrada. Acesse o menu configurações " \
                                   "e confira o código."),                                                    \
              std::string::npos)                                                                              \
        << s.Out << s.Err;                                                                                    \
    Ler([] { pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PASSOSEXECUCAO = 'CALCULO;GPS'"); });      \
    s = RodarConfig();                                                                                        \
    EXPECT_EQ(s.Codigo, 3) << s.Out << s.Err;                                                                 \
    EXPECT_NE((s.Out + s.Err).find("É necessário configurar a GPS para execução!"), std::string::npos)       \
        << s.Out << s.Err;                                                                                    \
    EXPECT_EQ(Etapas(), "");                                                                                  \
    EXPECT_EQ(Gravado(), "0;0;0;0;");                                                                         \
  }                                                                                                            \
                                                                                                               \
  /* Reverting the automated run takes its periods' employer charges with */                                   \
  /* them, and the apuração declares what a copy that never ran it */                                          \
  /* declares; the month's periodic eSocial events never sent that */                                          \
  /* declared the payroll reverted are withdrawn. The demo calculated to */                                    \
  /* its 13th (12/2025, paid 19/12): 12/2025's monthly apuração of company */                                  \
  /* 1 declares the 13th's IRRF, 561 369.81, and its FGTS, 558.12, and */                                      \
  /* nothing of the INSS (the 13th's is the annual apuração's). The */                                         \
  /* automated run of 12/2025 calculates the month (period 13), its */                                         \
  /* apuração declares it, and the month's S-1200 (the 7 contracts of */                                       \
  /* company 1 active in December) and the closing after them are */                                           \
  /* recorded; reverted, period 13 goes with its 63 charges, each of the */                                    \
  /* 7 S-1200 and the closing is withdrawn and named, and the apuração */                                      \
  /* declares the 561 and the 13th's FGTS only again. */                                                       \
  TEST_F(Fixture, ARevertedRunTakesItsChargesAndWithdrawsItsPendingEvents) {                                   \
    CASOS_SUCESSAO_CARGA_EMPRESA_1();                                                                          \
    CalcularTiposAte(7);                                                                                       \
    if (HasFatalFailure()) return;                                                                             \
    const std::string recordsdesk = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN);                     \
    const std::string apurar = recordsdesk + " run TnDPGerarImpostoFederal --db " + Especificacao() +          \
                               " pCompet=12/2025 pIndApuracao=1 pCodigoEmpresa=1 --yes";                       \
    auto debitos = [&] {                                                                                       \
      std::vector<std::string> r;                                                                              \
      Ler([&] {                                                                                                \
        for (const char* sql : {"SELECT CODIGOIMPOSTO, VALORDEBITO FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 AND "\
                                "DATALCTOCTR = DATE '2025-12-01' AND FORMAPAGAMENTO = 1 ORDER BY 1, 2",        \
                                "SELECT CODIGOIMPOSTO, VALORDEBITO FROM DEBITOFGTS WHERE CODIGOEMPRESA = 1 AND "\
                                "DATALCTOCTR = DATE '2025-12-01' ORDER BY 1, 2"}) {                            \
          auto d = pl::ExecutarSQL(sql);                                                                       \
          for (d->First(); !d->Eof(); d->Next())                                                               \
            r.push_back(d->Fields(0)->AsString() + " " + pl::FormatFloat("0.00", d->Fields(1)->AsFloat()));    \
        }                                                                                                      \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    s = Rodar(apurar);                                                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const std::vector<std::string> antes = debitos();                                                          \
    EXPECT_EQ(antes, (std::vector<std::string>{"561 " + pl::FormatFloat("0.00", 369.81),                       \
                                               "1000 " + pl::FormatFloat("0.00", 558.12)}));                   \
    const std::string rodada = "run TnMoxDPCalculoAutomatizadoFolha --db " + Especificacao() +                 \
                               " pCodigoConfig=1 pDataInicial=12/2025 --selecao CodigoEmpresa=1 "              \
                               "--selecao CodigoPerCalculo=2 --yes";                                           \
    s = Rodar(rodada);                                                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    s = Rodar(apurar);                                                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(debitos(), antes);                                                                               \
    for (const char* eventos : {"12001", "12991"}) {                                                           \
      s = Rodar(recordsdesk + " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +    \
                " pCodigoEmpresa=1 pCompet=12/2025 --yes pEventoInicialPeriodico=" + eventos);                 \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    }                                                                                                          \
    auto pendentes = [&](const char* evento) {                                                                 \
      int n = 0;                                                                                               \
      Ler([&] {                                                                                                \
        n = pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = '") +\
                            evento + "' AND STATUS = " +                                                       \
                            std::to_string(static_cast<int>(pl::TneSocialStatusTransacao::nstAgendada)) +      \
                            " AND CODIGOESOCIALTRANSACAO IN (SELECT D.CODIGOESOCIALTRANSACAO FROM " +          \
                            (std::string(evento) == "S-1200" ? "ESOCIALDADOSS1200" : "ESOCIALDADOSS1299") +    \
                            " D WHERE D.CODIGOEMPRESA = 1 AND D.COMPET = DATE '2025-12-01')")                  \
                ->Fields(0)                                                                                    \
                ->AsInteger();                                                                                 \
      });                                                                                                      \
      return n;                                                                                                \
    };                                                                                                         \
    EXPECT_EQ(pendentes("S-1200"), 7);                                                                         \
    EXPECT_EQ(pendentes("S-1299"), 1);                                                                         \
    s = Rodar("run TnMoxDPCalculoAutomatizadoFolha --db " + Especificacao() +                                  \
              " --selecao CodigoEmpresa=1 pCodigoConfig=1 pDataInicial=12/2025 --sem-executar --botao REVERTER --yes");\
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(s.Out.find("Exclusão de Período de Cálculo - 12/2025"), std::string::npos) << s.Out;             \
    std::size_t retirados = 0;                                                                                 \
    for (std::size_t p = s.Out.find("declarava os resultados excluídos e não declara mais nada: retirado");    \
         p != std::string::npos; p = s.Out.find("declarava os resultados excluídos e não declara mais nada: retirado", p + 1))\
      ++retirados;                                                                                             \
    EXPECT_EQ(retirados, 7u) << s.Out;                                                                         \
    EXPECT_NE(s.Out.find(", ainda não enviado, fecharia a competência com os eventos acima: retirado"),        \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    EXPECT_EQ(pendentes("S-1200"), 0);                                                                         \
    EXPECT_EQ(pendentes("S-1299"), 0);                                                                         \
    Ler([] {                                                                                                   \
      EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CALCULOENCARGOS C WHERE NOT EXISTS (SELECT 1 FROM PERIODOCALCULO "\
                                "P WHERE P.CODIGOEMPRESA = C.CODIGOEMPRESA AND P.CODIGOPERCALCULO = "          \
                                "C.CODIGOPERCALCULO)")                                                         \
                    ->Fields(0)                                                                                \
                    ->AsInteger(),                                                                             \
                0);                                                                                            \
    });                                                                                                        \
    s = Rodar(apurar);                                                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_EQ(debitos(), antes);                                                                               \
  }

}  // namespace teste_calcauto_demo
