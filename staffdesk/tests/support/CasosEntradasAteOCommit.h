#pragma once
// The clerk's entry screens on the demo, each a `folha` process as the clerk
// runs it: a stop at any read before a writer's transaction ends it with 3
// and nothing stored; a long sheet stops at the line where the stop came;
// two imports of one sheet held at their check store it once; a sheet no
// calculation would pay (an unregistered period, a period of another kind,
// a contract dismissed before it) stores nothing; a posting-grid row that
// replaces another screen's entry says so and asks; an entry into a
// competence closed in eSocial is warned; a full disk in the middle of a
// long sheet is one sentence and stores nothing.
#include <sys/wait.h>

#include <cstdint>

#include "staffdesk/tests/support/CasosEntradasDoEscriturario.h"

namespace teste_entradas {

// A shell command line run with its error output in its output.
inline teste_demo::TSaida RodarLinha(const std::string& linha) {
  teste_demo::TSaida s;
  FILE* p = ::popen(linha.c_str(), "r");
  if (!p) return s;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.Out.append(buf.data(), n);
  const int st = ::pclose(p);
  s.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

// The process has ended (not reaped: its parent still waits for it).
inline bool Terminou(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

}  // namespace teste_entradas

#define CASOS_ENTRADAS_ATE_O_COMMIT(Fixture)                                                                         \
  /* Every writer held at each read before its write transaction (a seam, */                                         \
  /* FOLHA_TESTE_ESPERA) and sent the signal there: it ends with 3, nothing */                                       \
  /* stored, and says so; not stopped, each stores. */                                                               \
  TEST_F(Fixture, AStopAtAnyReadBeforeAWritersTransactionStoresNothing) {                                            \
    const teste_entradas::TEntradas entradas = teste_entradas::EscreverEntradas(pasta_);                             \
    const std::filesystem::path &planilha = entradas.Planilha, &eventos = entradas.Eventos;                          \
    const std::filesystem::path afastamentos = pasta_ / "afastamentos.csv";                                          \
    std::ofstream(afastamentos) << "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;SEQ;CODIGOSIT;DATATERMINO\n"             \
                                   "1;2;10/02/2025;1;10;12/02/2025\n";                                               \
    const std::filesystem::path salarios = pasta_ / "salarios.csv";                                                  \
    std::ofstream(salarios) << "CodigoFuncContr;CodigoMotivo;VALORSAL\n1;1;5000\n";                                 \
    const teste_demo::TSaida rascunho = Rodar(entradas.Rascunho(Especificacao()));                                   \
    ASSERT_EQ(rascunho.Codigo, 0) << rascunho.Out << rascunho.Err;                                                   \
    struct Caso {                                                                                                    \
      const char* nome;                                                                                              \
      std::string args;                                                                                              \
      std::vector<const char*> pontos;                                                                               \
      std::vector<std::string> linhas; /* what the run stores */                                                     \
    };                                                                                                               \
    const Caso casos[] = {                                                                                           \
        {"importação",                                                                                               \
         "run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                                           \
             " CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + planilha.string() + " --yes",                          \
         {"planilha-lida", "planilha-conferida"},                                                                    \
         {"EVENTOVARIAVEL"}},                                                                                        \
        {"exclusão da planilha",                                                                                     \
         "run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                                           \
             " CodigoEmpresa=1 CodigoPerCalculo=2 SelecaoProcesso=2 Eventos=40 --yes",                               \
         {"painel-lido"},                                                                                            \
         {"EVENTOVARIAVEL"}},                                                                                        \
        {"grade de eventos",                                                                                         \
         "run TnMoxDPGerarLctoHoras --db " + Especificacao() +                                                       \
             " pCodigoTipoCalc=1 pCompetIni=01/2025 pCompetFim=03/2025 pCodigoEmpresa=1 "                            \
             "pCodigoFuncContr=1-5 "                                                                                 \
             "--grade TnMoxDPLctoEvento=" +                                                                          \
             eventos.string() + " --botao actGravar --yes",                                                          \
         {"lancamentos-carregados", "lancamentos-conferidos"},                                                       \
         {"CALCULOEVENTO", "FUNCPERCALCULO", "PERIODOCALCULO", "EVENTOVARIAVEL"}},                                   \
        {"grade de afastamentos",                                                                                    \
         "run TnMoxDPLctoAfast --db " + Especificacao() +                                                            \
             " pCompetIni=02/2025 pCompetFim=02/2025 pCodigoEmpresa=1 --grade " + afastamentos.string() +            \
             " --botao actGravar --yes",                                                                             \
         {"afastamentos-carregados"},                                                                                \
         {"AFASTAMENTO"}},                                                                                           \
        {"reajuste",                                                                                                 \
         "run TnMoxDPReajustePercentRascunho --db " + Especificacao() +                                              \
             " --botao nActEfetivarReajustesRascunho --yes",                                                         \
         {"rascunho-lido"},                                                                                          \
         {"FUNCSALARIO", "REAJUSTESALCONF"}},                                                                        \
        {"painel",                                                                                                   \
         "run TnmoxDPEventoVarMultiplo --db " + Especificacao() +                                                    \
             " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 Tipo=1 "                       \
             "AtualizarIncluir=1 "                                                                                   \
             "Funcs=2 Eventos=40 ValorRef=12,34 --yes",                                                              \
         {"painel-lido"},                                                                                            \
         {"EVENTOVARIAVEL"}},                                                                                        \
        /* A draft of September: its salaries and bands read (the band check's */                                   \
        /* reads before them, held at their statements, in the next table). */                                      \
        {"rascunho do reajuste",                                                                                     \
         "run TnMoxDPWizardReajustePercent --db " + Especificacao() +                                                \
             " pTipoReajuste=1 pData=01/09/2025 pCodigoMotivo=1 pEmpresas=1 pOndeAtu=1 --grade cdsIntervalo=" +      \
             entradas.Faixas.string() + " --botao nActEfetivarReajustesIntervalo --yes",                             \
         {"reajuste-calculado"},                                                                                     \
         {"REAJUSTESALCONF"}},                                                                                       \
        {"grade de salários",                                                                                        \
         "run TnMoxDPLancSalario --db " + Especificacao() +                                                          \
             " --selecao CodigoEmpresa=1 pDataOpcao=01/09/2025 pCodigoEmpresa=1 --grade SALARIOS=" +                 \
             salarios.string() + " --botao actGravar --yes",                                                         \
         {"salarios-carregados"},                                                                                    \
         {"FUNCSALARIO"}},                                                                                           \
        {"painel de eventos fixos",                                                                                  \
         "run TnMoxDPEventoFixoMultiplo --db " + Especificacao() +                                                   \
             " Tipo=1 AtualizarIncluir=1 Eventos=40 ValorRef=100 Empresas=1 Funcs=2 CompetInicial=06/2025 --yes",    \
         {"eventos-fixos-lidos"},                                                                                    \
         {"EVENTOFIXO"}},                                                                                            \
        {"exclusão dos eventos variáveis antigos",                                                                   \
         "run TnmoxDPEventoVarExclui --db " + Especificacao() + " Ano=2026 pCodigoEmpresa=1 --yes",                  \
         {"exclusao-lida"},                                                                                          \
         {"EVENTOVARIAVEL", "FERIASMOVIM", "RESCISAOMOVIM"}},                                                        \
    };                                                                                                               \
    int n = 0;                                                                                                       \
    for (const Caso& c : casos) {                                                                                    \
      auto contar = [&] {                                                                                            \
        std::string r;                                                                                               \
        Ler([&] { r = teste_entradas::Contagens(c.linhas); });                                                       \
        return r;                                                                                                    \
      };                                                                                                             \
      const std::string antes = contar();                                                                            \
      for (const char* ponto : c.pontos) {                                                                           \
        SCOPED_TRACE(std::string(c.nome) + " em " + ponto);                                                          \
        const int sinal = ++n % 2 ? SIGINT : SIGTERM;                                                                \
        teste_demo::TProcessoFolha p(pasta_, "leitura" + std::to_string(n), ambiente_, c.args, ponto);               \
        ASSERT_TRUE(p.Chegou()) << p.Terminar().Err;                                                                 \
        p.Sinal(sinal);                                                                                              \
        EXPECT_TRUE(p.Escreveu("interrompendo ("));                                                                  \
        const teste_demo::TSaida fim = p.Terminar();                                                                 \
        EXPECT_EQ(fim.Codigo, 3) << fim.Out << fim.Err;                                                              \
        EXPECT_NE(fim.Err.find("comando interrompido (" + std::string(pl::NomeSinal(sinal)) +                        \
                               "); o que estava em andamento foi desfeito."),                                        \
                  std::string::npos)                                                                                 \
            << fim.Err;                                                                                              \
        for (const char* falso : {"nada foi desfeito", "permanece", "terminou com erros"})                           \
          EXPECT_EQ(fim.Err.find(falso), std::string::npos) << falso << "\n" << fim.Err;                             \
        EXPECT_EQ(fim.Out.find("[Erro]"), std::string::npos) << fim.Out;                                             \
        EXPECT_EQ(contar(), antes);                                                                                  \
      }                                                                                                              \
      /* Not stopped, the same run stores. */                                                                        \
      const teste_demo::TSaida s = Rodar(c.args);                                                                    \
      EXPECT_EQ(s.Codigo, 0) << c.nome << "\n" << s.Out << s.Err;                                                    \
      EXPECT_NE(contar(), antes) << c.nome;                                                                          \
    }                                                                                                                \
  }                                                                                                                  \
                                                                                                                     \
  /* The salary grid held after its commit (its grid read again, the 2nd */                                         \
  /* read of its salaries) and sent SIGINT there: the salary stays, the run */                                       \
  /* ends 0, and neither line of the signal says anything was undone. */                                             \
  TEST_F(Fixture, ASignalPastTheLastCommitKeepsTheWorkAndSaysSoTruly) {                                              \
    const std::filesystem::path salarios = pasta_ / "depois.csv", fifo = pasta_ / "depois-fifo";                     \
    std::ofstream(salarios) << "CodigoFuncContr;CodigoMotivo;VALORSAL\n1;1;5000\n";                                 \
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                                                                      \
    teste_demo::TProcessoFolha p(                                                                                    \
        pasta_, "depois", ambiente_ + "FOLHA_PARADA='FS.SALCARNE, FS.DATAEFEITO|" + fifo.string() + "|2' ",          \
        "run TnMoxDPLancSalario --db " + Especificacao() +                                                           \
            " --selecao CodigoEmpresa=1 pDataOpcao=01/09/2025 pCodigoEmpresa=1 --grade SALARIOS=" +                  \
            salarios.string() + " --botao actGravar --yes");                                                         \
    const int fd = p.AbrirParada(fifo);                                                                              \
    ASSERT_GE(fd, 0) << p.Terminar().Err;                                                                            \
    p.Sinal(SIGINT);                                                                                                 \
    EXPECT_TRUE(p.Escreveu("interrompendo ("));                                                                      \
    ::close(fd);                                                                                                     \
    const teste_demo::TSaida fim = p.Terminar();                                                                     \
    EXPECT_EQ(fim.Codigo, 0) << fim.Out << fim.Err;                                                                  \
    EXPECT_NE(fim.Err.find(std::string("interrompendo (SIGINT, Ctrl+C); ") + pl::kAvisoInterrupcao),                 \
              std::string::npos)                                                                                     \
        << fim.Err;                                                                                                  \
    EXPECT_NE(fim.Err.find("depois do último passo que o comando podia interromper: nada foi desfeito"),             \
              std::string::npos)                                                                                     \
        << fim.Err;                                                                                                  \
    for (const char* falso : {"desfazendo", "foi desfeito.", "interrompido"})                                        \
      EXPECT_EQ(fim.Err.find(falso), std::string::npos) << falso << "\n" << fim.Err;                                 \
    EXPECT_NE(fim.Out.find("Inclusão realizado com sucesso"), std::string::npos) << fim.Out;                         \
    int gravados = -1;                                                                                               \
    Ler([&] {                                                                                                        \
      gravados = pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND "                     \
                                 "CODIGOFUNCCONTR = 1 AND DATAINICIAL = DATE '2025-09-01'")                          \
                     ->Fields(0)                                                                                     \
                     ->AsInteger();                                                                                  \
    });                                                                                                              \
    EXPECT_EQ(gravados, 1);                                                                                          \
  }                                                                                                                  \
                                                                                                                     \
  /* A sheet of 100.000 lines of one contract held at its 1.000th line and */                                        \
  /* stopped there: it ends at that line (the next one is never reached), */                                         \
  /* with 3 and nothing stored. */                                                                                   \
  TEST_F(Fixture, ALongSheetStopsAtTheLineWhereTheStopCame) {                                                        \
    const std::filesystem::path planilha = pasta_ / "longa.csv";                                                     \
    {                                                                                                                \
      std::ofstream f(planilha, std::ios::binary);                                                                   \
      f << "Contrato;Nome;40\r\n;;V\r\nContrato;Nome;Valor\r\n";                                                     \
      for (int i = 1; i <= 100000; ++i) f << "1;Ana;" << 1 + i % 9 << ",00\r\n";                                     \
    }                                                                                                                \
    const std::filesystem::path seguinte = pasta_ / "seguinte";                                                      \
    std::filesystem::create_directories(seguinte);                                                                   \
    const std::string espera = "FOLHA_TESTE_ESPERA='importacao-linha-1003:" + pasta_.string() +                      \
                               ";importacao-linha-1004:" + seguinte.string() + "' ";                                 \
    teste_demo::TProcessoFolha p(pasta_, "longa", ambiente_ + espera,                                                \
                                 "run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                   \
                                     " CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + planilha.string() +            \
                                     " --yes",                                                                       \
                                 "importacao-linha-1003");                                                           \
    ASSERT_TRUE(p.Chegou()) << p.Terminar().Err;                                                                     \
    p.Sinal(SIGTERM);                                                                                                \
    EXPECT_TRUE(p.Escreveu("interrompendo ("));                                                                      \
    p.Liberar();                                                                                                     \
    /* Either it ends, or it reaches the next line: that one fails the test. */                                      \
    for (const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);                             \
         std::chrono::steady_clock::now() < limite && !teste_entradas::Terminou(p.Pid()) &&                          \
         !std::filesystem::exists(seguinte / "importacao-linha-1004.chegou");)                                       \
      std::this_thread::sleep_for(std::chrono::milliseconds(5));                                                     \
    EXPECT_FALSE(std::filesystem::exists(seguinte / "importacao-linha-1004.chegou"))                                 \
        << "a linha seguinte foi lida";                                                                              \
    std::ofstream(seguinte / "importacao-linha-1004.segue") << "\n";                                                 \
    const teste_demo::TSaida fim = p.Terminar();                                                                     \
    EXPECT_EQ(fim.Codigo, 3) << fim.Out << fim.Err;                                                                  \
    EXPECT_NE(fim.Err.find("comando interrompido (SIGTERM); o que estava em andamento foi desfeito."),               \
              std::string::npos)                                                                                     \
        << fim.Err;                                                                                                  \
    int linhas = -1;                                                                                                 \
    Ler([&] {                                                                                                        \
      linhas = pl::ExecutarSQL("SELECT COUNT(*) FROM EVENTOVARIAVEL WHERE CODIGOEVENTO = 40")                        \
                   ->Fields(0)                                                                                       \
                   ->AsInteger();                                                                                    \
    });                                                                                                              \
    EXPECT_EQ(linhas, 0);                                                                                            \
  }                                                                                                                  \
                                                                                                                     \
  /* Two imports of one sheet, both held once they found nothing of it in */                                         \
  /* the period: the first stores it, the second is refused with the totals */                                       \
  /* as a sheet imported twice is (exit 2); the same when the second comes */                                        \
  /* while the first holds its transaction open. The sheet is stored once. */                                        \
  TEST_F(Fixture, TwoImportsOfOneSheetHeldAtTheCheckStoreItOnce) {                                                   \
    const std::filesystem::path outra = pasta_ / "outra";                                                            \
    std::filesystem::create_directories(outra);                                                                      \
    struct Caso {                                                                                                    \
      const char* nome;                                                                                              \
      int contrato;                                                                                                  \
      const char* pontoDaPrimeira;                                                                                   \
      const char* valor;                                                                                             \
    };                                                                                                               \
    const Caso casos[] = {                                                                                           \
        {"as duas na conferência", 1, "planilha-conferida", "1.500,00"},                                             \
        {"a segunda com a primeira gravando", 2, "importacao-linha-4", "2.500,00"},                                  \
    };                                                                                                               \
    for (const Caso& c : casos) {                                                                                    \
      SCOPED_TRACE(c.nome);                                                                                          \
      const std::filesystem::path planilha = pasta_ / ("concorrente" + std::to_string(c.contrato) + ".csv");         \
      std::ofstream(planilha, std::ios::binary)                                                                      \
          << teste_entradas::Planilha(std::to_string(c.contrato) + ";Contrato;" + c.valor + "\r\n");                 \
      const std::string importar = "run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                 \
                                   " CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + planilha.string() +              \
                                   " --yes";                                                                         \
      teste_demo::TProcessoFolha primeira(pasta_, "primeira" + std::to_string(c.contrato), ambiente_,                \
                                          importar, c.pontoDaPrimeira);                                              \
      ASSERT_TRUE(primeira.Chegou()) << primeira.Terminar().Err;                                                     \
      teste_demo::TProcessoFolha segunda(outra, "segunda" + std::to_string(c.contrato), ambiente_, importar,         \
                                         "planilha-conferida");                                                      \
      ASSERT_TRUE(segunda.Chegou()) << segunda.Terminar().Err;                                                       \
      teste_demo::TSaida s1, s2;                                                                                     \
      if (std::string(c.pontoDaPrimeira) == "planilha-conferida") {                                                  \
        s1 = primeira.Terminar();                                                                                    \
        s2 = segunda.Terminar();                                                                                     \
      } else {                                                                                                       \
        /* The second waits for the first's transaction, which then ends. */                                         \
        segunda.Liberar();                                                                                           \
        s1 = primeira.Terminar();                                                                                    \
        s2 = segunda.Terminar();                                                                                     \
      }                                                                                                              \
      EXPECT_EQ(s1.Codigo, 0) << s1.Out << s1.Err;                                                                   \
      EXPECT_EQ(s2.Codigo, 2) << s2.Out << s2.Err;                                                                   \
      EXPECT_NE(                                                                                                     \
          s2.Err.find("Parâmetro JaLancados: Enquanto esta importação conferia a planilha, outra gravação"),         \
          std::string::npos)                                                                                         \
          << s2.Err;                                                                                                 \
      EXPECT_NE(s2.Err.find("Evento 40 (valor): 1 lançamento(s) de 1 contrato(s) da planilha, total " +              \
                            std::string(c.valor) + "; com a planilha, "),                                            \
                std::string::npos)                                                                                   \
          << s2.Err;                                                                                                 \
      EXPECT_EQ(s2.Out.find("registro(s) importado(s)"), std::string::npos) << s2.Out;                               \
      std::string gravado;                                                                                           \
      Ler([&] {                                                                                                      \
        auto ds = pl::ExecutarSQL(                                                                                   \
            "SELECT COUNT(*), SUM(VALOREVENTO) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND "                     \
            "CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 40 AND CODIGOFUNCCONTR = :F",                                   \
            pl::Variant(c.contrato));                                                                                \
        gravado = ds->Fields(0)->AsString() + "|" + pl::FormatFloat("#,##0.00", ds->Fields(1)->AsFloat());           \
      });                                                                                                            \
      EXPECT_EQ(gravado, std::string("1|") + c.valor);                                                               \
    }                                                                                                                \
  }                                                                                                                  \
                                                                                                                     \
  /* A sheet no calculation would pay stores nothing: a period the company */                                        \
  /* does not have (2, as every screen), a period whose kind does not */                                             \
  /* calculate the sheet's event (2, naming both), a contract dismissed */                                           \
  /* before the period (1, naming the dismissal), one dismissed inside it */                                         \
  /* (its termination, period 8, pays August) or admitted after it (1); the */                                       \
  /* bulk panel refuses the same contract named, storing nothing. */                                                 \
  TEST_F(Fixture, ASheetNoCalculationWouldPayIsRefused) {                                                            \
    Ler([] {                                                                                                         \
      pl::TTransacao t;                                                                                              \
      pl::ExecutarSQLDireto(                                                                                         \
          "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "                    \
          "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (2, 13, 1, DATE '2025-09-01', DATE '2025-09-01', "               \
          "DATE '2025-09-30')");                                                                                     \
      /* August's monthly period of company 2, as the period screen creates it. */                                   \
      pl::ExecutarSQLDireto(                                                                                         \
          "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "                    \
          "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (2, 15, 1, DATE '2025-08-01', DATE '2025-08-01', "               \
          "DATE '2025-08-31')");                                                                                     \
      t.Commit();                                                                                                    \
    });                                                                                                              \
    struct Caso {                                                                                                    \
      int empresa, periodo;                                                                                          \
      const char* linha;                                                                                             \
      int codigo;                                                                                                    \
      const char* mensagem;                                                                                          \
    };                                                                                                               \
    const Caso casos[] = {                                                                                           \
        {1, 99, "1;Ana;100,00", 2,                                                                                   \
         "Parâmetro CodigoPerCalculo: Período de cálculo 99 não cadastrado na empresa 1."},                          \
        {1, 14, "1;Ana;100,00", 2,                                                                                   \
         "Parâmetro CodigoPerCalculo: Período de cálculo 14 não cadastrado na empresa 1."},                          \
        {1, 3, "1;Ana;100,00", 2,                                                                                    \
         "O período de cálculo 3 (07/2025) da empresa 1 é de Adiantamento Salarial, que não calcula o "          \
         "evento 40 "                                                                                                \
         "(Gratificação de Função) da planilha: o cálculo do período não pagaria esses lançamentos, e nada " \
         "foi "                                                                                                      \
         "importado."},                                                                                              \
        {1, 4, "1;Ana;100,00", 2, "(07/2025) da empresa 1 é de Férias, que não calcula o evento 40"},                \
        {1, 7, "1;Ana;100,00", 2, "(12/2025) da empresa 1 é de 13º Salário, que não calcula o evento 40"},           \
        {2, 13, "1;Ricardo;100,00\r\n3;Gustavo;200,00", 1,                                                           \
         "um contrato dela foi demitido antes do período de cálculo 13 (09/2025), e um contrato demitido "         \
         "não "                                                                                                     \
         "recebe eventos de um período depois da demissão; tire-os da planilha e importe-a de novo. Nada "         \
         "foi "                                                                                                      \
         "gravado.\r\nContrato 3 (linha 5 da planilha): demitido em 15/08/2025."},                                   \
        {2, 15, "1;Ricardo;100,00\r\n2;Rafael;500,00", 1,                                                             \
         "o cálculo do período de cálculo 15 (08/2025) da empresa 2 não paga um contrato dela (demitido antes "     \
         "ou dentro do período, ou admitido depois dele), e os lançamentos ficariam sem pagar; tire-os da "         \
         "planilha e importe-a de novo. Nada foi gravado.\r\nContrato 2 (linha 5 da planilha): demitido em "        \
         "15/08/2025, dentro do período: o mês da demissão é pago pela rescisão (período de cálculo 8), e o "       \
         "lançamento é feito nela."},                                                                                \
        {1, 1, "6;Juliana;100,00", 1, "Contrato 6 (linha 4 da planilha): admitido em 16/06/2025, depois do período."}, \
    };                                                                                                               \
    auto gravados = [&] {                                                                                            \
      int r = -1;                                                                                                    \
      Ler([&] { r = pl::ExecutarSQL("SELECT COUNT(*) FROM EVENTOVARIAVEL")->Fields(0)->AsInteger(); });              \
      return r;                                                                                                      \
    };                                                                                                               \
    const int antes = gravados();                                                                                    \
    const std::filesystem::path planilha = pasta_ / "recusada.csv";                                                  \
    for (const Caso& c : casos) {                                                                                    \
      SCOPED_TRACE(std::to_string(c.empresa) + "/" + std::to_string(c.periodo));                                     \
      std::ofstream(planilha, std::ios::binary) << teste_entradas::Planilha(std::string(c.linha) + "\r\n");          \
      const teste_demo::TSaida s = Rodar("run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +           \
                                         " CodigoEmpresa=" + std::to_string(c.empresa) +                             \
                                         " CodigoPerCalculo=" + std::to_string(c.periodo) +                          \
                                         " NomeArq=" + planilha.string() + " --yes");                                \
      EXPECT_EQ(s.Codigo, c.codigo) << s.Out << s.Err;                                                               \
      EXPECT_NE((s.Out + s.Err).find(c.mensagem), std::string::npos) << s.Out << s.Err;                              \
      EXPECT_EQ(s.Out.find("registro(s) importado(s)"), std::string::npos) << s.Out;                                 \
      EXPECT_EQ(gravados(), antes);                                                                                  \
    }                                                                                                                \
    const teste_demo::TSaida painel =                                                                                \
        Rodar("run TnmoxDPEventoVarMultiplo --db " + Especificacao() +                                               \
              " --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=15 CodigoEmpresa=2 Tipo=1 AtualizarIncluir=1 "  \
              "Funcs=3 Eventos=40 ValorRef=250 --yes");                                                              \
    EXPECT_EQ(painel.Codigo, 1) << painel.Out << painel.Err;                                                         \
    EXPECT_NE(painel.Out.find("Contrato 3, período de cálculo 15 (08/2025): demitido em 15/08/2025, dentro do "     \
                              "período: o mês da demissão é pago pela rescisão (período de cálculo 8), e o "         \
                              "lançamento é feito nela. Nenhum evento foi lançado para ele."),                       \
              std::string::npos)                                                                                     \
        << painel.Out;                                                                                               \
    EXPECT_EQ(gravados(), antes);                                                                                    \
  }                                                                                                                  \
                                                                                                                     \
  /* 777,00 entered for contract 3, event 40, June through the panel and */                                          \
  /* 50,00 for contract 4; the posting grid (both screens that run it) with */                                       \
  /* a new row of event 40 for each, the first marked variable: under --yes */                                       \
  /* it is refused saying what it would replace and remove (exit 2, nothing */                                       \
  /* stored); asked to replace, it stores and says what it replaced. */                                              \
  TEST_F(Fixture, AGridRowThatReplacesAnotherScreensEntrySaysItAndAsks) {                                            \
    for (const char* entrada : {"Funcs=3 ValorRef=777", "Funcs=4 ValorRef=50"}) {                                    \
      const teste_demo::TSaida s =                                                                                   \
          Rodar("run TnmoxDPEventoVarMultiplo --db " + Especificacao() +                                             \
                " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 "                           \
                "Tipo=1 AtualizarIncluir=1 Eventos=40 " +                                                            \
                entrada + " --yes");                                                                                 \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                      \
    }                                                                                                                \
    const std::filesystem::path grade = pasta_ / "grade.csv";                                                        \
    std::ofstream(grade) << "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO;VARIAVEL\n"          \
                            "3;01/06/2025;40;0;1500;1\n4;01/06/2025;40;0;60;0\n";                                    \
    const std::string telas[] = {                                                                                    \
        "run TnMoxDPGerarLctoHoras --db " + Especificacao() +                                                        \
            " pCodigoTipoCalc=1 pCompetIni=06/2025 pCompetFim=06/2025 pCodigoEmpresa=1 "                             \
            "pCodigoFuncContr=1-5 "                                                                                  \
            "--grade TnMoxDPLctoEvento=" +                                                                           \
            grade.string() + " --botao actGravar --yes",                                                             \
        "run TnMoxDPLctoEvento --db " + Especificacao() +                                                            \
            " pCodigoTipoCalc=1 pCompetIni=06/2025 pCompetFim=06/2025 pCodigoEmpresa=1 --grade " +                   \
            grade.string() + " --botao actGravar --yes",                                                             \
    };                                                                                                               \
    auto estado = [&] {                                                                                              \
      std::string r;                                                                                                 \
      Ler([&] {                                                                                                      \
        auto ds = pl::ExecutarSQL(                                                                                   \
            "SELECT CODIGOFUNCCONTR, VALOREVENTO, ORIGEMDADO FROM EVENTOVARIAVEL WHERE "                             \
            "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 40 ORDER BY 1");                          \
        for (ds->First(); !ds->Eof(); ds->Next())                                                                    \
          r += ds->Fields(0)->AsString() + ":" + pl::FormatFloat("0.00", ds->Fields(1)->AsFloat()) + ":" +           \
               ds->Fields(2)->AsString() + " ";                                                                      \
        r += "| resultados " + pl::ExecutarSQL(                                                                      \
                                   "SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "                 \
                                   "CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 40")                                     \
                                   ->Fields(0)                                                                       \
                                   ->AsString();                                                                     \
      });                                                                                                            \
      return r;                                                                                                      \
    };                                                                                                               \
    const std::string antes = estado();                                                                              \
    EXPECT_EQ(antes, "3:777,00:2 4:50,00:2 | resultados 0");                                                         \
    const char* const substitui =                                                                                    \
        "A gravação substitui ou exclui lançamentos variáveis que a grade não mostra (lançados em outra "      \
        "tela, ou "                                                                                                  \
        "ainda não calculados):\r\nContrato 3, competência 06/2025, evento 40: o lançamento variável de "        \
        "777,00 "                                                                                                    \
        "(\"Múltiplos Eventos Variáveis\") passa a 1.500,00.\r\nContrato 4, competência 06/2025, evento "         \
        "40: o "                                                                                                     \
        "lançamento variável de 50,00 (\"Múltiplos Eventos Variáveis\") é excluído.";                                \
    for (const std::string& tela : telas) {                                                                          \
      SCOPED_TRACE(tela.substr(0, 24));                                                                              \
      const teste_demo::TSaida s = Rodar(tela);                                                                      \
      EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                                      \
      EXPECT_NE(s.Err.find(std::string("Parâmetro pSubstituirVariaveis: ") + substitui), std::string::npos)          \
          << s.Err;                                                                                                  \
      EXPECT_NE(                                                                                                     \
          s.Err.find(                                                                                                \
              "Nada foi gravado. Para substituí-los, grave com \"Lançamentos variáveis fora da grade\" = "        \
              "Substituir (pSubstituirVariaveis=1)."),                                                               \
          std::string::npos)                                                                                         \
          << s.Err;                                                                                                  \
      EXPECT_EQ(s.Out.find("sucesso"), std::string::npos) << s.Out;                                                  \
      EXPECT_EQ(estado(), antes);                                                                                    \
    }                                                                                                                \
    const teste_demo::TSaida s = Rodar(telas[0] + " pSubstituirVariaveis=1");                                        \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                        \
    EXPECT_NE(                                                                                                       \
        s.Out.find(                                                                                                  \
            "Os lançamentos foram substituídos e excluídos, como pedido em \"Lançamentos variáveis fora da "         \
            "grade\"."),                                                                                             \
        std::string::npos)                                                                                           \
        << s.Out;                                                                                                    \
    EXPECT_EQ(estado(), "3:1500,00:3 | resultados 2");                                                               \
    /* Now the grid shows them: saved again, nothing is said to be replaced. */                                      \
    const teste_demo::TSaida de_novo = Rodar(telas[1]);                                                              \
    EXPECT_EQ(de_novo.Codigo, 0) << de_novo.Out << de_novo.Err;                                                      \
    EXPECT_EQ((de_novo.Out + de_novo.Err).find("não mostra"), std::string::npos)                                     \
        << de_novo.Out << de_novo.Err;                                                                               \
  }                                                                                                                  \
                                                                                                                     \
  /* Contract 3's commission of June entered twice, 777,00 by the panel and */                                      \
  /* 500,00 by a sheet added to it, then replaced in the posting grid by */                                          \
  /* 1.500,00: the words name each screen's entry, and June then holds and */                                        \
  /* pays what one fresh grid entry of 1.500,00 leaves (one entry, paid */                                            \
  /* once); a row with "Variável" 0 over the same entries says they were */                                          \
  /* deleted. */                                                                                                     \
  TEST_F(Fixture, AReplacedEntryOfTwoScreensIsPaidOnceAsAFreshEntryWouldBe) {                                        \
    const std::filesystem::path planilha = pasta_ / "quinhentos.csv";                                                \
    std::ofstream(planilha, std::ios::binary) << teste_entradas::Planilha("3;Márcia;500,00\r\n");                   \
    const std::filesystem::path grade = pasta_ / "substitui.csv", zero = pasta_ / "zero.csv";                         \
    std::ofstream(grade) << "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO;VARIAVEL\n"          \
                            "3;01/06/2025;40;0;1500;1\n";                                                            \
    std::ofstream(zero) << "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO;VARIAVEL\n"           \
                           "3;01/06/2025;40;0;1500;0\n";                                                             \
    const std::string lancar = "run TnMoxDPLctoEvento --db " + Especificacao() +                                     \
                               " pCodigoTipoCalc=1 pCompetIni=06/2025 pCompetFim=06/2025 pCodigoEmpresa=1 "          \
                               "pSubstituirVariaveis=1 --botao actGravar --yes --grade ";                            \
    auto entrar = [&] {                                                                                              \
      teste_demo::TSaida s = Rodar("run TnmoxDPEventoVarMultiplo --db " + Especificacao() +                          \
                                   " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 "        \
                                   "Tipo=1 AtualizarIncluir=1 Funcs=3 Eventos=40 ValorRef=777 --yes");               \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                      \
      s = Rodar("run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                                    \
                " CodigoEmpresa=1 CodigoPerCalculo=2 JaLancados=1 NomeArq=" + planilha.string() + " --yes");         \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                      \
    };                                                                                                               \
    /* Contract 3's June: its entries of event 40 (amount and screen, */                                             \
    /* without their sequence) and every result June records for it. */                                             \
    auto junho = [&] {                                                                                               \
      std::string r;                                                                                                 \
      Ler([&] {                                                                                                      \
        auto ds = pl::ExecutarSQL(                                                                                   \
            "SELECT VALOREVENTO, ORIGEMDADO FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND "                        \
            "CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = 3 AND CODIGOEVENTO = 40 ORDER BY 1, 2");                     \
        for (ds->First(); !ds->Eof(); ds->Next())                                                                    \
          r += pl::FormatFloat("0.00", ds->Fields(0)->AsFloat()) + "/" + ds->Fields(1)->AsString() + " ";            \
        r += "|";                                                                                                    \
        ds = pl::ExecutarSQL(                                                                                        \
            "SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "                       \
            "CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = 3 ORDER BY 1");                                              \
        for (ds->First(); !ds->Eof(); ds->Next())                                                                    \
          r += " " + ds->Fields(0)->AsString() + "=" + pl::FormatFloat("0.00", ds->Fields(1)->AsFloat());            \
      });                                                                                                            \
      return r;                                                                                                      \
    };                                                                                                               \
    entrar();                                                                                                        \
    teste_demo::TSaida s = Rodar(lancar + grade.string());                                                           \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                        \
    EXPECT_NE(s.Out.find("Contrato 3, competência 06/2025, evento 40: 2 lançamentos variáveis, total 1.277,00 "     \
                         "(777,00 de \"Múltiplos Eventos Variáveis\" e 500,00 de \"Importação Planilha\") dão "     \
                         "lugar a um lançamento de 1.500,00.\r\nOs lançamentos foram substituídos, como pedido"    \
                         " em \"Lançamentos variáveis fora da grade\"."),                                            \
              std::string::npos)                                                                                     \
        << s.Out;                                                                                                    \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                                \
    const std::string corrigido = junho();                                                                           \
    /* The same June from one fresh entry of the corrected amount. */                                                \
    auto limpar = [&] {                                                                                              \
      Ler([] {                                                                                                       \
        pl::TTransacao t;                                                                                            \
        pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND "     \
                              "CODIGOFUNCCONTR = 3 AND CODIGOEVENTO = 40");                                          \
        pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND "      \
                              "CODIGOFUNCCONTR = 3 AND CODIGOEVENTO = 40");                                          \
        t.Commit();                                                                                                  \
      });                                                                                                            \
    };                                                                                                               \
    limpar();                                                                                                        \
    s = Rodar(lancar + grade.string());                                                                              \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                        \
    EXPECT_EQ(s.Out.find("substitui"), std::string::npos) << s.Out;                                                  \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                                \
    EXPECT_EQ(corrigido, junho());                                                                                   \
    EXPECT_EQ(corrigido.substr(0, corrigido.find('|')), "1500,00/3 ");                                               \
    EXPECT_NE(corrigido.find(" 40=1500,00"), std::string::npos) << corrigido;                                        \
    /* The grid's row not variable over two entries of other screens: deleted, and said so. */                       \
    limpar();                                                                                                        \
    entrar();                                                                                                        \
    s = Rodar(lancar + zero.string());                                                                               \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                        \
    EXPECT_NE(s.Out.find("2 lançamentos variáveis, total 1.277,00 (777,00 de \"Múltiplos Eventos Variáveis\" e "    \
                         "500,00 de \"Importação Planilha\") são excluídos.\r\nOs lançamentos foram excluídos, "    \
                         "como pedido"),                                                                             \
              std::string::npos)                                                                                     \
        << s.Out;                                                                                                    \
    EXPECT_EQ(junho().substr(0, 1), "|");                                                                            \
  }                                                                                                                  \
                                                                                                                     \
  /* June closed in eSocial (its S-1299 processed): the sheet, the panel, */                                         \
  /* the posting grid, the absence grid, the salary grid and the fixed-event */                                      \
  /* panel still store what the clerk entered and warn, naming the closing. */                                       \
  TEST_F(Fixture, AnEntryIntoACompetenceClosedInESocialIsWarnedNamingTheClosing) {                                   \
    Ler([] {                                                                                                         \
      pl::TTransacao t;                                                                                              \
      pl::ExecutarSQLDireto(                                                                                         \
          "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "                    \
          "VALUES (1, 1, 'S-1299', 8)");                                                                             \
      pl::ExecutarSQLDireto(                                                                                         \
          "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "              \
          "VALUES (1, 1, DATE '2025-06-01', 1)");                                                                    \
      t.Commit();                                                                                                    \
    });                                                                                                              \
    const std::filesystem::path planilha = pasta_ / "fechada.csv";                                                   \
    std::ofstream(planilha, std::ios::binary) << teste_entradas::Planilha("1;Ana;100,00\r\n");                       \
    const std::filesystem::path grade = pasta_ / "fechada-grade.csv";                                                \
    std::ofstream(grade) << "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO\n"                   \
                            "5;01/06/2025;40;0;300\n";                                                               \
    const std::filesystem::path afastamentos = pasta_ / "fechada-afastamentos.csv";                                  \
    std::ofstream(afastamentos) << "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;SEQ;CODIGOSIT;DATATERMINO\n"             \
                                   "1;2;10/06/2025;1;10;12/06/2025\n";                                               \
    const std::filesystem::path salarios = pasta_ / "fechada-salarios.csv";                                          \
    std::ofstream(salarios) << "CodigoFuncContr;CodigoMotivo;VALORSAL\n1;1;5000\n";                                 \
    struct Caso {                                                                                                    \
      std::string args;                                                                                              \
      const char* oque;                                                                                              \
    };                                                                                                               \
    const Caso casos[] = {                                                                                           \
        {"run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                                           \
             " CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + planilha.string() + " --yes",                          \
         "Os eventos variáveis importados"},                                                                         \
        {"run TnmoxDPEventoVarMultiplo --db " + Especificacao() +                                                    \
             " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 Tipo=1 "                       \
             "AtualizarIncluir=1 "                                                                                   \
             "Funcs=2 Eventos=40 ValorRef=200 --yes",                                                                \
         "Os eventos variáveis gravados"},                                                                           \
        {"run TnMoxDPLctoEvento --db " + Especificacao() +                                                           \
             " pCodigoTipoCalc=1 pCompetIni=06/2025 pCompetFim=06/2025 pCodigoEmpresa=1 --grade " +                  \
             grade.string() + " --botao actGravar --yes",                                                            \
         "Os resultados e os lançamentos gravados pela grade"},                                                      \
        {"run TnMoxDPLctoAfast --db " + Especificacao() +                                                            \
             " pCompetIni=06/2025 pCompetFim=06/2025 pCodigoEmpresa=1 --grade " + afastamentos.string() +            \
             " --botao actGravar --yes",                                                                             \
         "Os afastamentos gravados"},                                                                                \
        {"run TnMoxDPLancSalario --db " + Especificacao() +                                                          \
             " --selecao CodigoEmpresa=1 pDataOpcao=15/06/2025 pCodigoEmpresa=1 --grade SALARIOS=" +                 \
             salarios.string() + " --botao actGravar --yes",                                                         \
         "Os salários gravados"},                                                                                    \
        {"run TnMoxDPEventoFixoMultiplo --db " + Especificacao() +                                                   \
             " Tipo=1 AtualizarIncluir=1 Eventos=40 ValorRef=100 Empresas=1 Funcs=2 CompetInicial=06/2025 "          \
             "CompetFinal=06/2025 --yes",                                                                            \
         "Os eventos fixos gravados"},                                                                               \
    };                                                                                                               \
    for (const Caso& c : casos) {                                                                                    \
      SCOPED_TRACE(c.oque);                                                                                          \
      int antes = 0, depois = 0;                                                                                     \
      auto contar = [&] {                                                                                            \
        int r = 0;                                                                                                   \
        Ler([&] {                                                                                                    \
          for (const char* t : {"EVENTOVARIAVEL", "CALCULOEVENTO", "AFASTAMENTO", "FUNCSALARIO", "EVENTOFIXO"})      \
            r += pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + t)->Fields(0)->AsInteger();                  \
        });                                                                                                          \
        return r;                                                                                                    \
      };                                                                                                             \
      antes = contar();                                                                                              \
      const teste_demo::TSaida s = Rodar(c.args);                                                                    \
      EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                      \
      EXPECT_NE(                                                                                                     \
          s.Out.find("A competência 06/2025 da empresa 1 está fechada no eSocial: o fechamento S-1299 "            \
                     "(transação 1) foi processado. " +                                                              \
                     std::string(c.oque) + " não chegam ao eSocial enquanto ela estiver fechada"),                   \
          std::string::npos)                                                                                         \
          << s.Out;                                                                                                  \
      depois = contar();                                                                                             \
      EXPECT_GT(depois, antes);                                                                                      \
    }                                                                                                                \
  }                                                                                                                  \
                                                                                                                     \
  /* The database's disk fills in the middle of a long sheet: one sentence */                                        \
  /* about the disk, exit 1, nothing stored. The small disk is a memory file */                                      \
  /* system mounted in a mount namespace of this test only (Firebird's file */                                       \
  /* in it); where none can be made the case is skipped. */                                                          \
  TEST_F(Fixture, AFullDiskDuringALongSheetIsOneSentenceAndStoresNothing) {                                          \
    if (Tipo() != pl::TTipoCon::FireBird) GTEST_SKIP() << "o disco cheio é o do arquivo do Firebird";                \
    const std::filesystem::path planilha = pasta_ / "disco.csv";                                                     \
    {                                                                                                                \
      std::ofstream f(planilha, std::ios::binary);                                                                   \
      f << "Contrato;Nome;40\r\n;;V\r\nContrato;Nome;Valor\r\n";                                                     \
      for (int i = 1; i <= 150000; ++i) f << 1 + i % 7 << ";Contrato;1,00\r\n";                                      \
    }                                                                                                                \
    const std::filesystem::path disco = pasta_ / "disco", copia = pasta_ / "depois.fdb";                             \
    std::filesystem::create_directories(disco);                                                                      \
    const std::uintmax_t tamanho = std::filesystem::file_size(cfg_.Banco);                                           \
    const std::string mb = std::to_string(tamanho / (1024 * 1024) + 2) + "m";                                        \
    const std::string banco = (disco / "demo.fdb").string();                                                         \
    const std::string linha = std::string(::geteuid() == 0 ? "unshare -m" : "unshare -rm") +                         \
                              " sh -c 'mount -t tmpfs -o size=" + mb + " tmpfs " + disco.string() +                  \
                              " || exit 99; cp " + cfg_.Banco + " " + banco + " || exit 98; " + ambiente_ +          \
                              pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +                                        \
                              pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + pasta_.string() +                  \
                              " run TnmoxDPImportacaoEventosVariaveis --db fb:" + banco +                            \
                              " CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + planilha.string() +                   \
                              " --yes 2>&1; c=$?; cp " + banco + " " + copia.string() + "; exit $c'";                \
    int antes = -1;                                                                                                  \
    Ler([&] { antes = pl::ExecutarSQL("SELECT COUNT(*) FROM EVENTOVARIAVEL")->Fields(0)->AsInteger(); });            \
    const teste_demo::TSaida s = teste_entradas::RodarLinha(linha);                                                  \
    if (s.Codigo == 99 || s.Codigo == 98 || s.Out.find("unshare:") != std::string::npos)                             \
      GTEST_SKIP() << s.Out;                                                                                         \
    EXPECT_EQ(s.Codigo, 1) << s.Out;                                                                                 \
    EXPECT_NE(s.Out.find("O disco do banco de dados ficou cheio durante a importação de " +                          \
                         planilha.string() + " (na linha "),                                                         \
              std::string::npos)                                                                                     \
        << s.Out.substr(0, 4000);                                                                                    \
    EXPECT_NE(                                                                                                       \
        s.Out.find(                                                                                                  \
            "a importação parou e nada foi gravado. Libere espaço no disco do banco de dados e importe o "        \
            "arquivo de novo."),                                                                                     \
        std::string::npos)                                                                                           \
        << s.Out.substr(0, 4000);                                                                                    \
    for (const char* porLinha : {"Registro não importado", "Corrija os recusados"})                                  \
      EXPECT_EQ(s.Out.find(porLinha), std::string::npos) << porLinha << "\n" << s.Out.substr(0, 4000);               \
    cfg_.Banco = copia.string();                                                                                     \
    int linhas = -1;                                                                                                 \
    Ler([&] { linhas = pl::ExecutarSQL("SELECT COUNT(*) FROM EVENTOVARIAVEL")->Fields(0)->AsInteger(); });           \
    EXPECT_EQ(linhas, antes);                                                                                        \
  }
