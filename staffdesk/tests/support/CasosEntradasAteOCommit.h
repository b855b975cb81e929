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
  /* before the period (1, naming the dismissal). */                                                                 \
  TEST_F(Fixture, ASheetNoCalculationWouldPayIsRefused) {                                                            \
    Ler([] {                                                                                                         \
      pl::TTransacao t;                                                                                              \
      pl::ExecutarSQLDireto(                                                                                         \
          "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "                    \
          "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (2, 13, 1, DATE '2025-09-01', DATE '2025-09-01', "               \
          "DATE '2025-09-30')");                                                                                     \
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
            "Os lançamentos foram substituídos, como pedido em \"Lançamentos variáveis fora da grade\"."),           \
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
  /* June closed in eSocial (its S-1299 processed): the sheet, the panel and */                                      \
  /* the posting grid still store what the clerk entered and warn, naming */                                         \
  /* the closing. */                                                                                                 \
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
    };                                                                                                               \
    for (const Caso& c : casos) {                                                                                    \
      SCOPED_TRACE(c.oque);                                                                                          \
      int antes = 0, depois = 0;                                                                                     \
      auto contar = [&] {                                                                                            \
        int r = 0;                                                                                                   \
        Ler([&] {                                                                                                    \
          r = pl::ExecutarSQL("SELECT COUNT(*) FROM EVENTOVARIAVEL")->Fields(0)->AsInteger() +                       \
              pl::ExecutarSQL("SELECT COUNT(*) FROM CALCULOEVENTO")->Fields(0)->AsInteger();                         \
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
