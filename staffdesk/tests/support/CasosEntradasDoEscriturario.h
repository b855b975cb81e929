/*
 * Drives the `folha` program from outside and judges each scenario by exit code, by the words on
 * its output streams and by the rows read back from the database through Ler. The helpers write
 * small CSV inputs and build command lines; the macro at the end turns them into five tests for a
 * given fixture class. What passes from one run to the next sits in the fixture's database and
 * folder, not in memory, so the order of runs inside a test matters: an effect needs a draft made
 * before it, and a refused second import needs a first one that was stored.
 */
#pragma once
// The clerk's entries on the demo, each a `folha` process as the clerk runs
// it: Ctrl+C or SIGTERM while the sheet import, a grid's save button or the
// salary adjustment waits at its first write (the FOLHA_PARADA seam) stops
// it with nothing stored and true words; the same sheet imported twice is
// said and refused under --yes; a June entry for a contract dismissed in
// August goes in, by the panel and by the sheet, and the calculation pays
// it; amounts past what the calculation holds are refused where typed.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/Sinais.h"
#include "staffdesk/tests/support/CasosLeitoresAoLadoDoCalculo.h"

namespace teste_entradas {

// Puts three fixed lines before the caller's rows: the first carries event code 40 over the third
// column, the second marks that column V for an amount, the third holds the captions. Each row
// gives contract, name and amount, and has to bring its own CR LF, as nothing is added after
// `linhas`; an empty argument leaves a sheet with headings alone. With "1;Ana;99.999.999,99\r\n"
// the import stores the amount, while "100.000.000,00" in the same place is refused as "coluna 3".
// A sheet of hours can't come from here, since 40 and V are fixed: the last test writes its own
// with 20 and H.
inline std::string Planilha(const std::string& linhas) {
  return "Contrato;Nome;40\r\n;;V\r\nContrato;Nome;Valor\r\n" + linhas;
}

// What the writers' cases give the clerk's runs, written into a folder: the
// sheet of contract 1's commission of 1.500,00, the grid's row of event 40
// in 02/2025 and the bands of a salary adjustment; and the run that drafts
// company 1's adjustment of 01/08/2025 from those bands.
struct TEntradas {
  // The three members have the same type and EscreverEntradas fills them by position, so changing
  // their order here without changing it there would still compile and hand the wrong file to a
  // run. They hold paths only: copying or destroying the struct leaves the files on disk as they
  // are. The first test binds references to Planilha and Eventos, so its TEntradas has to stay
  // alive as long as they are used. Inside the struct the name Planilha means this path and hides
  // the function of the same name in the namespace.
  std::filesystem::path Planilha, Eventos, Faixas;
  std::string Rascunho(const std::string& especificacao) const {
    // Builds the command line and runs nothing; the caller hands it to Rodar, so one TEntradas can
    // serve any database given in `especificacao`. The second test edits this text instead of
    // building its own: it swaps the path of the bands for another file's, and replaces the 16
    // characters of "pData=01/08/2025" with "pData=01/09/2025 pFuncs=1" to draft one contract in
    // September. Both edits search for the exact text, so a change to the date or to how the path
    // is written here has to be made there too: a search that finds nothing makes
    // std::string::replace throw std::out_of_range.
    return "run TnMoxDPWizardReajustePercent --db " + especificacao +
           " pTipoReajuste=1 pData=01/08/2025 pCodigoMotivo=1 pEmpresas=1 pOndeAtu=1 --grade cdsIntervalo=" +
           Faixas.string() + " --botao nActEfetivarReajustesIntervalo --yes";
  }
};

// "T n; " for each table: the rows it holds, read on the open connection.
inline std::string Contagens(const std::vector<std::string>& tabelas) {
  // Starts empty, so an empty list of tables gives an empty string without a query. The text
  // follows the order of the list, which means that two results can be compared only when they
  // come from the same list, as the first test does with each case's `linhas`. For a list of
  // FUNCSALARIO and REAJUSTESALCONF holding 8 and 7 rows the result is "FUNCSALARIO 8;
  // REAJUSTESALCONF 7; ", with the trailing blank kept.
  std::string r;
  // One query for each table, its name joined into the SQL because a table name can't be passed as
  // a bound parameter; the names come from the literals in the test's cases. COUNT(*) without
  // GROUP BY gives exactly one row even for an empty table, so the first field can be read with no
  // check for an empty result. A table named twice is counted twice and appears twice in the text.
  for (const std::string& t : tabelas)
    r += t + " " + pl::ExecutarSQL("SELECT COUNT(*) FROM " + t)->Fields(0)->AsString() + "; ";
  // The first test takes this text before the run and again after it was stopped, and expects the
  // two to be equal. The comparison rests on the number of rows, so a case has to list tables in
  // which its run inserts or deletes. That is how a stop at a later statement is checked: held at
  // "DELETE FROM FERIASMOVIM", the run is past its deletions in EVENTOVARIAVEL, and that table's
  // count shows whether they were undone; held at "REAJUSTESALCONF SET", an update, it is
  // FUNCSALARIO's count that shows whether the raises were undone.
  return r;
}

// Writes the files before returning, so the paths in the result can go straight into a command
// line. The folder has to exist already, because std::ofstream creates files but not directories;
// files of the same names in it are overwritten. Each stream is a temporary that is destroyed at
// the end of its statement, which flushes and closes the file: a `folha` process started
// afterwards reads it whole. Holding the streams in named variables would leave the text in their
// buffers until the end of the function. The first two tests call this; the other three write
// their own sheets.
inline TEntradas EscreverEntradas(const std::filesystem::path& pasta) {
  // Filled by position: sheet, grid rows, bands, in the order the struct declares them. The names
  // are fixed, so a test that needs a second file of the same kind in this folder gives it another
  // name, as the second test does with "faixas-b.csv"; reusing "faixas.csv" would change the bands
  // under the drafts still to be made from it.
  TEntradas e{pasta / "comissao.csv", pasta / "eventos.csv", pasta / "faixas.csv"};
  // The dot in "1.500" separates thousands and is no decimal point: the third test imports the
  // same row and expects the month to pay 1500,00, and 3000,00 once the sheet has been added a
  // second time. Binary mode writes the CR LF pairs that Planilha builds just as they are, with no
  // translation of line ends by the stream. In the first test this sheet feeds the "importação"
  // case, which is stopped, so none of its amount may remain in EVENTOVARIAVEL.
  std::ofstream(e.Planilha, std::ios::binary) << Planilha("1;Ana;1.500\r\n");
  std::ofstream(e.Eventos) << "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO\n"
                              "1;01/02/2025;40;0;33\n";
  // The second band starts one cent above the end of the first, so an amount with two decimals up
  // to 20000 falls in exactly one of them. The second test depends on these percentages. Its
  // August effect leaves Ana at 5.044,00 by the other file's 4 %; its September draft uses this
  // file, where 5.044,00 falls in the 5 % band and becomes 5.044,00 x 1,05 = 5.296,20. The
  // 5.000,00 typed after that draft does not enter the sum, or the effect would give 5.250,00.
  // Changing a limit or a percentage here means working out those amounts again.
  std::ofstream(e.Faixas) << "SalInicial;SalFinal;PercSal\n0;3000;10\n3000,01;20000;5\n";
  // Only the paths go back to the caller. The files stay in the folder after the local struct is
  // gone, which the tests need, as they run several commands over the same files.
  return e;
}

}  // namespace teste_entradas

// Expands to five TEST_F, so it can be used once for each fixture class; names such as pasta_,
// ambiente_, Especificacao, Rodar, Ler and Calcular have to resolve there. Comments in the body
// must be block comments: the backslash joins lines first, so a // would swallow the rest. In the
// first test the order is fixed: wait at the FIFO, send the signal, see "interrompendo (", and
// only then close the descriptor, since closing it earlier could release the run before the signal
// is noticed. Its last run takes casos[2] by position, so new cases go after "reajuste".
#define CASOS_ENTRADAS_DO_ESCRITURARIO(Fixture)                                                               \
  /* Each writer held at its first write (or at a later statement of its */                                  \
  /* transaction) and sent the signal there: it ends with 3, all its rows */                                  \
  /* undone, and says so without claiming anything kept. */                                                   \
  TEST_F(Fixture, ASignalAtTheFirstWriteStopsTheImportTheGridAndTheAdjustment) {                              \
    const teste_entradas::TEntradas entradas = teste_entradas::EscreverEntradas(pasta_);                      \
    const std::filesystem::path &planilha = entradas.Planilha, &eventos = entradas.Eventos;                   \
    const std::filesystem::path salarios = pasta_ / "salarios.csv";                                           \
    std::ofstream(salarios) << "CodigoFuncContr;CodigoMotivo;VALORSAL\n1;1;5000\n";                          \
    const teste_demo::TSaida rascunho = Rodar(entradas.Rascunho(Especificacao()));                            \
    ASSERT_EQ(rascunho.Codigo, 0) << rascunho.Out << rascunho.Err;                                            \
    const std::string efetivar = "run TnMoxDPReajustePercentRascunho --db " + Especificacao() +               \
                                 " --botao nActEfetivarReajustesRascunho --yes";                              \
    const std::string excluir =                                                                               \
        "run TnmoxDPEventoVarExclui --db " + Especificacao() + " Ano=2026 pCodigoEmpresa=1 --yes";             \
    struct Caso {                                                                                             \
      const char* nome; /* one word: it names the run's files */                                              \
      std::string args;                                                                                       \
      int sinal;                                                                                              \
      std::vector<std::string> linhas; /* what the run would store */                                         \
      const char* sucesso;             /* words of a done run, never said */                                  \
      const char* parada = "INSERT";   /* the statement it is held at */                                      \
    };                                                                                                        \
    const Caso casos[] = {                                                                                    \
        {"importação",                                                                                        \
         "run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                                    \
             " CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + planilha.string() + " --yes",                   \
         SIGINT,                                                                                              \
         {"EVENTOVARIAVEL"},                                                                                  \
         "registro(s) importado(s)"},                                                                         \
        {"grade",                                                                                             \
         "run TnMoxDPGerarLctoHoras --db " + Especificacao() +                                                \
             " pCodigoTipoCalc=1 pCompetIni=01/2025 pCompetFim=03/2025 pCodigoEmpresa=1 "                     \
             "pCodigoFuncContr=1-5 --grade TnMoxDPLctoEvento=" +                                              \
             eventos.string() + " --botao actGravar --yes",                                                   \
         SIGTERM,                                                                                             \
         {"CALCULOEVENTO", "FUNCPERCALCULO", "PERIODOCALCULO", "EVENTOVARIAVEL"},                             \
         "Dados gravados com sucesso"},                                                                       \
        {"reajuste",                                                                                          \
         "run TnMoxDPReajustePercentRascunho --db " + Especificacao() +                                       \
             " --botao nActEfetivarReajustesRascunho --yes",                                                  \
         SIGINT,                                                                                              \
         {"FUNCSALARIO", "REAJUSTESALCONF"},                                                                  \
         "[Confirmação] (Empresa"},                                                                           \
        /* The effect past its raises, saving the draft rows left: the raises */                              \
        /* are undone with them. */                                                                           \
        {"reajuste-restante", efetivar, SIGTERM, {"FUNCSALARIO", "REAJUSTESALCONF"},                \
         "[Confirmação] (Empresa", "REAJUSTESALCONF SET"},                                                    \
        {"rascunho",                                                                                          \
         "run TnMoxDPWizardReajustePercent --db " + Especificacao() +                                         \
             " pTipoReajuste=1 pData=01/09/2025 pCodigoMotivo=1 pEmpresas=1 pOndeAtu=1 --grade cdsIntervalo=" + \
             entradas.Faixas.string() + " --botao nActEfetivarReajustesIntervalo --yes",                      \
         SIGINT, {"REAJUSTESALCONF"}, "cdsRascunho"},                                                         \
        {"salarios",                                                                                          \
         "run TnMoxDPLancSalario --db " + Especificacao() +                                                   \
             " --selecao CodigoEmpresa=1 pDataOpcao=01/09/2025 pCodigoEmpresa=1 --grade SALARIOS=" +          \
             salarios.string() + " --botao actGravar --yes",                                                  \
         SIGTERM, {"FUNCSALARIO"}, "com sucesso"},                                                            \
        {"eventos-fixos",                                                                                     \
         "run TnMoxDPEventoFixoMultiplo --db " + Especificacao() +                                            \
             " Tipo=1 AtualizarIncluir=1 Eventos=40 ValorRef=100 Empresas=1 Funcs=2 CompetInicial=06/2025 --yes", \
         SIGINT, {"EVENTOFIXO"}, "com sucesso"},                                                              \
        /* The old variable events' deletion at its first table and at the */                                 \
        /* next: the first one's deletions are undone with the rest. */                                       \
        {"exclusao", excluir, SIGTERM,                                          \
         {"EVENTOVARIAVEL", "FERIASMOVIM", "RESCISAOMOVIM"}, "Excluídos ", "DELETE FROM EVENTOVARIAVEL"},     \
        {"exclusao-ferias", excluir, SIGINT,                                                   \
         {"EVENTOVARIAVEL", "FERIASMOVIM", "RESCISAOMOVIM"}, "Excluídos ", "DELETE FROM FERIASMOVIM"},        \
    };                                                                                                        \
    int n = 0;                                                                                                \
    for (const Caso& c : casos) {                                                                             \
      SCOPED_TRACE(c.nome);                                                                                   \
      auto contar = [&] {                                                                                     \
        std::string r;                                                                                        \
        Ler([&] { r = teste_entradas::Contagens(c.linhas); });                                                \
        return r;                                                                                             \
      };                                                                                                      \
      const std::string antes = contar();                                                                     \
      const std::filesystem::path fifo = pasta_ / ("parada" + std::to_string(++n));                           \
      ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                                                             \
      teste_demo::TProcessoFolha p(pasta_, std::string("sinal-") + c.nome,                                    \
                                   ambiente_ + "FOLHA_PARADA='" + c.parada + "|" + fifo.string() + "' ",     \
                                   c.args);                                                                   \
      /* The write end opens once the run waits at the seam. */                                               \
      const int fd = p.AbrirParada(fifo);                                                                     \
      ASSERT_GE(fd, 0) << p.Terminar().Err;                                                                   \
      p.Sinal(c.sinal);                                                                                       \
      EXPECT_TRUE(p.Escreveu("interrompendo (")) << c.nome;                                                   \
      ::close(fd);                                                                                            \
      const teste_demo::TSaida fim = p.Terminar();                                                            \
      EXPECT_EQ(fim.Codigo, 3) << fim.Out << fim.Err;                                                         \
      const std::string nome = pl::NomeSinal(c.sinal);                                                        \
      EXPECT_NE(                                                                                              \
          fim.Err.find("comando interrompido (" + nome + "); o que estava em andamento foi desfeito."),       \
          std::string::npos)                                                                                  \
          << fim.Err;                                                                                         \
      EXPECT_NE(fim.Err.find("Execução interrompida: Operação interrompida."), std::string::npos)             \
          << fim.Err;                                                                                         \
      for (const char* falso : {"nada foi desfeito", "falhou", "permanece", "terminou com erros"})            \
        EXPECT_EQ(fim.Err.find(falso), std::string::npos) << falso << "\n" << fim.Err;                        \
      EXPECT_EQ(fim.Out.find(c.sucesso), std::string::npos) << fim.Out;                                       \
      EXPECT_EQ(fim.Out.find("[Erro]"), std::string::npos) << fim.Out;                                        \
      EXPECT_EQ(contar(), antes);                                                                             \
    }                                                                                                         \
    /* Not stopped, each goes through: the draft is still there to effect. */                                 \
    const teste_demo::TSaida reajuste = Rodar(casos[2].args);                                                 \
    EXPECT_EQ(reajuste.Codigo, 0) << reajuste.Out << reajuste.Err;                                            \
    EXPECT_NE(reajuste.Out.find("[Confirmação] (Empresa: 1, Contrato: 1)"), std::string::npos)                \
        << reajuste.Out;                                                                                      \
  }                                                                                                           \
                                                                                                              \
  /* Company 1's adjustment of 01/08/2025 drafted twice, 10 %/5 % then */                                     \
  /* 8 %/4 %: the second draft takes the first one's rows out, saying so, */                                  \
  /* and the effect applies it alone (Ana 4.850,00 x 1,04 = 5.044,00); an */                                  \
  /* effect with nothing left ends 1. A salary typed at a draft's date */                                     \
  /* after the draft is replaced by its effect, which says so. */                                             \
  TEST_F(Fixture, ASecondDraftOfADateReplacesTheFirstAndAnEffectSaysWhatItReplaces) {                        \
    const teste_entradas::TEntradas entradas = teste_entradas::EscreverEntradas(pasta_);                      \
    const std::filesystem::path outras = pasta_ / "faixas-b.csv", salarios = pasta_ / "salarios.csv";         \
    std::ofstream(outras) << "SalInicial;SalFinal;PercSal\n0;3000;8\n3000,01;20000;4\n";                      \
    std::ofstream(salarios) << "CodigoFuncContr;CodigoMotivo;VALORSAL\n1;1;5000\n";                          \
    const std::string efetivar = "run TnMoxDPReajustePercentRascunho --db " + Especificacao() +               \
                                 " --botao nActEfetivarReajustesRascunho --yes";                              \
    auto lotes = [&] {                                                                                        \
      std::string r;                                                                                          \
      Ler([&] {                                                                                               \
        auto ds = pl::ExecutarSQL("SELECT CODIGOREAJUSTESALCONF, COUNT(*) FROM REAJUSTESALCONF GROUP BY 1 "   \
                                  "ORDER BY 1");                                                              \
        for (ds->First(); !ds->Eof(); ds->Next())                                                             \
          r += ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString() + " ";                             \
      });                                                                                                     \
      return r;                                                                                               \
    };                                                                                                        \
    teste_demo::TSaida s = Rodar(entradas.Rascunho(Especificacao()));                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    ASSERT_EQ(lotes(), "1:7 ");                                                                               \
    std::string segundo = entradas.Rascunho(Especificacao());                                                 \
    segundo.replace(segundo.find(entradas.Faixas.string()), entradas.Faixas.string().size(), outras.string()); \
    s = Rodar(segundo);                                                                                       \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    EXPECT_NE(s.Out.find("O lote 1, pendente de efetivação, já tinha reajustes de 01/08/2025 para 7 "         \
                         "contrato(s) deste rascunho: eles saíram do lote 1 e ficam os deste rascunho (lote "  \
                         "2), porque efetivar os dois gravaria dois salários na mesma data."),                \
              std::string::npos)                                                                              \
        << s.Out;                                                                                             \
    EXPECT_EQ(lotes(), "2:7 ");                                                                               \
    s = Rodar(efetivar);                                                                                      \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    auto salario = [&](const char* data) {                                                                    \
      std::string r;                                                                                          \
      Ler([&] {                                                                                               \
        auto ds = pl::ExecutarSQL(std::string("SELECT COUNT(*), MAX(VALORSAL) FROM FUNCSALARIO WHERE "        \
                                              "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND DATAINICIAL = "  \
                                              "DATE '") + data + "'");                                        \
        r = ds->Fields(0)->AsString() + "|" + pl::FormatFloat("0.00", ds->Fields(1)->AsFloat());              \
      });                                                                                                     \
      return r;                                                                                               \
    };                                                                                                        \
    EXPECT_EQ(salario("2025-08-01"), "1|5044,00");                                                            \
    EXPECT_EQ(lotes(), "");                                                                                   \
    s = Rodar(efetivar);                                                                                      \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                 \
    EXPECT_NE(s.Err.find("Nenhum reajuste pendente de efetivação no rascunho: nada foi efetivado."),          \
              std::string::npos)                                                                              \
        << s.Err;                                                                                             \
    EXPECT_EQ(salario("2025-08-01"), "1|5044,00");                                                            \
    /* September's draft of Ana, then her salary typed at that date: the */                                   \
    /* effect replaces it and names both amounts. */                                                          \
    std::string setembro = entradas.Rascunho(Especificacao());                                                \
    setembro.replace(setembro.find("pData=01/08/2025"), 16, "pData=01/09/2025 pFuncs=1");                     \
    s = Rodar(setembro);                                                                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    s = Rodar("run TnMoxDPLancSalario --db " + Especificacao() +                                              \
              " --selecao CodigoEmpresa=1 pDataOpcao=01/09/2025 pCodigoEmpresa=1 --grade SALARIOS=" +         \
              salarios.string() + " --botao actGravar --yes");                                                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    s = Rodar(efetivar);                                                                                      \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    EXPECT_NE(s.Out.find("O contrato 1 já tinha salário em 01/09/2025 (5.000,00, gravado antes desta "        \
                         "efetivação): ele foi substituído pelo do reajuste (5.296,20)."),                    \
              std::string::npos)                                                                              \
        << s.Out;                                                                                             \
    EXPECT_EQ(salario("2025-09-01"), "1|5296,20");                                                            \
  }                                                                                                           \
                                                                                                              \
  /* The sheet imported twice into June: the second run says what the */                                      \
  /* period holds and is refused under --yes (exit 2), totals before and */                                   \
  /* after; with JaLancados=1 it adds, and the calculation pays both; */                                      \
  /* "Excluir" is the way back. */                                                                            \
  TEST_F(Fixture, TheSameSheetImportedTwiceIsSaidAndRefusedUnderYes) {                                        \
    const std::filesystem::path planilha = pasta_ / "comissao.csv";                                           \
    std::ofstream(planilha, std::ios::binary) << teste_entradas::Planilha("1;Ana;1.500\r\n");                 \
    const std::string importar = "run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +            \
                                 " CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + planilha.string() +         \
                                 " --yes";                                                                    \
    auto comissao = [&] {                                                                                     \
      std::string r;                                                                                          \
      Ler([&] {                                                                                               \
        r = pl::ExecutarSQL(                                                                                  \
                "SELECT COUNT(*) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 "       \
                "AND CODIGOEVENTO = 40")                                                                      \
                ->Fields(0)                                                                                   \
                ->AsString();                                                                                 \
        auto v = pl::ExecutarSQL(                                                                             \
            "SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "                              \
            "CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 40");                            \
        r += "|" + (v->IsEmpty() ? std::string("-") : pl::FormatFloat("0.00", v->Fields(0)->AsFloat()));      \
      });                                                                                                     \
      return r;                                                                                               \
    };                                                                                                        \
    teste_demo::TSaida s = Rodar(importar);                                                                   \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    s = Rodar(importar);                                                                                      \
    EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                                 \
    EXPECT_NE(                                                                                                \
        s.Err.find("Parâmetro JaLancados: O período de cálculo 2 da empresa 1 já tem eventos variáveis"),     \
        std::string::npos)                                                                                    \
        << s.Err;                                                                                             \
    EXPECT_NE(                                                                                                \
        s.Err.find("Evento 40 (valor): 1 lançamento(s) de 1 contrato(s) da planilha, total 1.500,00; com a " \
                   "planilha, 3.000,00."),                                                                    \
        std::string::npos)                                                                                    \
        << s.Err;                                                                                             \
    EXPECT_EQ(s.Out.find("registro(s) importado(s)"), std::string::npos) << s.Out;                            \
    EXPECT_EQ(comissao(), "1|-");                                                                             \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                         \
    EXPECT_EQ(comissao(), "1|1500,00");                                                                       \
    s = Rodar(importar + " JaLancados=1");                                                                    \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    EXPECT_NE(s.Out.find("Os lançamentos da planilha foram acrescentados"), std::string::npos) << s.Out;      \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                         \
    EXPECT_EQ(comissao(), "2|3000,00");                                                                       \
    s = Rodar("run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                               \
              " CodigoEmpresa=1 CodigoPerCalculo=2 SelecaoProcesso=2 Eventos=40 --yes");                      \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                         \
    EXPECT_EQ(comissao(), "0|-");                                                                             \
    s = Rodar(importar);                                                                                      \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    EXPECT_EQ(comissao(), "1|-");                                                                             \
  }                                                                                                           \
                                                                                                              \
  /* Company 2's contracts 2 and 3 were dismissed on 15/08/2025: June's */                                    \
  /* entry goes in by the panel (contract 2) and by the sheet (contract */                                    \
  /* 3), and June's calculation pays both; the panel's look-up names */                                       \
  /* company 2's contract 2, not company 1's, whatever the selection. */                                      \
  TEST_F(Fixture, AJuneEntryForAContractDismissedInAugustGoesInAndIsPaid) {                                   \
    const teste_demo::TSaida painel = Rodar(                                                                  \
        "run TnmoxDPEventoVarMultiplo --db " + Especificacao() +                                              \
        " --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=2 CodigoEmpresa=2 Tipo=1 AtualizarIncluir=1 "  \
        "Funcs=2 Eventos=40 ValorRef=123,45 --yes");                                                          \
    EXPECT_EQ(painel.Codigo, 0) << painel.Out << painel.Err;                                                  \
    EXPECT_NE(painel.Out.find("Operação realizada com sucesso!"), std::string::npos) << painel.Out;           \
    const std::filesystem::path planilha = pasta_ / "demitido.csv";                                           \
    std::ofstream(planilha, std::ios::binary) << teste_entradas::Planilha("3;Gustavo;234,56\r\n");            \
    const teste_demo::TSaida importacao =                                                                     \
        Rodar("run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                               \
              " CodigoEmpresa=2 CodigoPerCalculo=2 NomeArq=" + planilha.string() + " --yes");                 \
    EXPECT_EQ(importacao.Codigo, 0) << importacao.Out << importacao.Err;                                      \
    ASSERT_EQ(Calcular(2).Codigo, 0);                                                                         \
    std::map<int, double> pagos;                                                                              \
    std::string nome2, nome1;                                                                                 \
    Ler([&] {                                                                                                 \
      auto ds = pl::ExecutarSQL(                                                                              \
          "SELECT CODIGOFUNCCONTR, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 2 "                   \
          "AND CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 40");                                                  \
      for (ds->First(); !ds->Eof(); ds->Next())                                                               \
        pagos[ds->Fields(0)->AsInteger()] = ds->Fields(1)->AsFloat();                                         \
      auto nome = [](int empresa) {                                                                           \
        return pl::ExecutarSQL(                                                                               \
                   "SELECT P.NOMEFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA "           \
                   "= F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = 2",               \
                   pl::Variant(empresa))                                                                      \
            ->Fields(0)                                                                                       \
            ->AsString();                                                                                     \
      };                                                                                                      \
      nome2 = nome(2);                                                                                        \
      nome1 = nome(1);                                                                                        \
    });                                                                                                       \
    EXPECT_EQ(pagos, (std::map<int, double>{{2, 123.45}, {3, 234.56}}));                                      \
    for (const char* selecao : {"1", "2"}) {                                                                  \
      SCOPED_TRACE(std::string("seleção da empresa ") + selecao);                                             \
      const teste_demo::TSaida p = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +              \
                                         " params TnmoxDPEventoVarMultiplo --db " + Especificacao() +         \
                                         " --json --pesquisa Funcs --selecao CodigoEmpresa=" + selecao +      \
                                         " --selecao CodigoPerCalculo=2 -p CodigoEmpresa=2 --codigo=2");      \
      ASSERT_EQ(p.Codigo, 0) << p.Out << p.Err;                                                               \
      const nlohmann::json j = nlohmann::json::parse(p.Out);                                                  \
      ASSERT_EQ(j["linhas"].size(), 1u) << p.Out;                                                             \
      EXPECT_EQ(j["linhas"][0]["descricao"], nome2) << p.Out;                                                 \
      EXPECT_NE(nome1, nome2);                                                                                \
    }                                                                                                         \
  }                                                                                                           \
                                                                                                              \
  /* One bound for the amounts, what the calculation holds, on both */                                        \
  /* databases: past it the grid and the sheet refuse naming the column */                                    \
  /* or the cell; at it the sheet stores and the month calculates (and */                                     \
  /* takes 744:00 hours, what a month holds). */                                                              \
  TEST_F(Fixture, AmountsPastWhatTheCalculationHoldsAreRefusedWhereTyped) {                                   \
    const std::filesystem::path eventos = pasta_ / "grande.csv";                                              \
    std::ofstream(eventos) << "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO\n"          \
                              "1;01/02/2025;40;0;1.000.000.000.000,00\n";                                     \
    auto contar = [&](const char* sql) {                                                                      \
      int r = 0;                                                                                              \
      Ler([&] { r = pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); });                                         \
      return r;                                                                                               \
    };                                                                                                        \
    const char* const lancados = "SELECT COUNT(*) FROM CALCULOEVENTO WHERE VALOREVENTO > 99999999.99";        \
    teste_demo::TSaida s =                                                                                    \
        Rodar("run TnMoxDPGerarLctoHoras --db " + Especificacao() +                                           \
              " pCodigoTipoCalc=1 pCompetIni=01/2025 pCompetFim=03/2025 pCodigoEmpresa=1 "                    \
              "pCodigoFuncContr=1-5 --grade TnMoxDPLctoEvento=" +                                             \
              eventos.string() + " --botao actGravar --yes");                                                 \
    EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                                 \
    EXPECT_NE(                                                                                                \
        s.Err.find("linha 2: Valor inválido para a coluna ValorEvento: \"1.000.000.000.000,00\" é grande "  \
                   "demais (o maior aceito é 99.999.999,99)."),                                               \
        std::string::npos)                                                                                    \
        << s.Err;                                                                                             \
    EXPECT_EQ(s.Err.find("overflow"), std::string::npos) << s.Err;                                            \
    EXPECT_EQ(contar(lancados), 0);                                                                           \
    const std::filesystem::path planilha = pasta_ / "limite.csv";                                             \
    for (const char* celula : {"99.999.999.999,99", "100.000.000,00"}) {                                      \
      std::ofstream(planilha, std::ios::binary)                                                               \
          << teste_entradas::Planilha(std::string("1;Ana;") + celula + "\r\n");                               \
      s = Rodar("run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                             \
                " CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + planilha.string() + " --yes");               \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                               \
      EXPECT_NE(s.Err.find(std::string("coluna 3 da planilha tem \"") + celula + "\", que é grande demais"),  \
                std::string::npos)                                                                            \
          << s.Err;                                                                                           \
    }                                                                                                         \
    EXPECT_EQ(contar("SELECT COUNT(*) FROM EVENTOVARIAVEL WHERE ORIGEMDADO = 11"), 0);                        \
    std::ofstream(planilha, std::ios::binary) << teste_entradas::Planilha("1;Ana;99.999.999,99\r\n");         \
    s = Rodar("run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                               \
              " CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + planilha.string() + " --yes");                 \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    s = Calcular(1);                                                                                          \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    EXPECT_EQ(                                                                                                \
        contar("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "      \
               "CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 40 AND VALOREVENTO = 99999999.99"),                   \
        1);                                                                                                   \
    /* 744:00 hours, what a month holds, is taken: stored as 44.640 minutes. */                               \
    std::ofstream(planilha, std::ios::binary)                                                                 \
        << "Contrato;Nome;20\r\n;;H\r\nContrato;Nome;Horas\r\n1;Ana;744\r\n";                                 \
    s = Rodar("run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                               \
              " CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + planilha.string() + " --yes");                 \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    EXPECT_EQ(contar("SELECT COUNT(*) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 "  \
                     "AND CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 20 AND REFEREVENTO = 44640"),               \
              1);                                                                                             \
    /* What an update would store is bounded as a typed amount: 10 % over the bound is refused on both */     \
    /* panels, naming the entry (99.999.999,99 x 1,1 = 109.999.999,989), and nothing is updated. */            \
    s = Rodar("run TnMoxDPEventoFixoMultiplo --db " + Especificacao() +                                       \
              " Tipo=1 AtualizarIncluir=1 Eventos=40 ValorRef=99.999.999,99 Empresas=1 Funcs=1 "              \
              "CompetInicial=06/2025 --yes");                                                                 \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    const std::string maior = ": o valor seria 109.999.999,99, que é grande demais (o maior aceito é "        \
                              "99.999.999,99). Nada foi atualizado.";                                         \
    const std::pair<std::string, std::string> atualizacoes[] = {                                              \
        {"run TnmoxDPEventoVarMultiplo --db " + Especificacao() +                                             \
             " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 Tipo=2 "                \
             "AtualizarIncluir=1 Funcs=1 Eventos=40 PercentualAumento=10 --yes",                              \
         "Parâmetro PercentualAumento: Contrato 1, evento 40" + maior},                                        \
        {"run TnMoxDPEventoFixoMultiplo --db " + Especificacao() +                                            \
             " Tipo=2 AtualizarIncluir=1 Eventos=40 PercentualAumento=10 Empresas=1 Funcs=1 "                 \
             "CompetInicial=06/2025 --yes",                                                                   \
         "Parâmetro PercentualAumento: Empresa 1, contrato 1, evento 40" + maior},                             \
    };                                                                                                        \
    for (const auto& [linha, recusa] : atualizacoes) {                                                        \
      s = Rodar(linha);                                                                                       \
      EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                               \
      EXPECT_NE(s.Err.find(recusa), std::string::npos) << s.Err;                                              \
      EXPECT_EQ(s.Out.find("sucesso"), std::string::npos) << s.Out;                                           \
    }                                                                                                         \
    EXPECT_EQ(contar("SELECT COUNT(*) FROM EVENTOVARIAVEL WHERE VALOREVENTO > 99999999.99"), 0);              \
    EXPECT_EQ(contar("SELECT COUNT(*) FROM EVENTOFIXO WHERE VALOREVENTO > 99999999.99"), 0);                  \
    EXPECT_EQ(contar("SELECT COUNT(*) FROM EVENTOFIXO WHERE VALOREVENTO = 99999999.99"), 1);                  \
  }
