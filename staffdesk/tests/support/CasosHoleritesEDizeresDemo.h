/*
 * Checks the payroll program from outside, by running its command lines and looking at exit codes,
 * printed text, files left on disk and database rows. The cases live in one macro, so that a
 * fixture can take them all by naming itself. Two of them need something to happen in the middle
 * of a run: the program is told through FOLHA_PARADA to stop at a given SQL text on a fifo, the
 * test waits for it with AbrirParada, acts, and closes the descriptor to let it go on. That order
 * of wait, act and close is what makes these cases repeatable instead of dependent on timing.
 */
#pragma once
// The payslips beside a calculation of their company, and what the screens
// say when they refuse or stop: payslips asked for while a calculation
// holds the company name it and print nothing, as do payslips whose read
// a calculation's commit came between; an accounting export stopped between
// its companies names no work file, and the accounting of a vacation month
// books the payroll's FGTS; a base year that is no year, and a
// sheet without event columns, are refused naming the item the clerk typed.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "staffdesk/tests/support/CasosLeitoresAoLadoDoCalculo.h"

namespace teste_demo {

// Opens the write end of a FOLHA_PARADA fifo once its process holds at the
// seam (-1: it did not within two minutes).
inline int AbrirParada(const fs::path& fifo) {
  // Starts negative so that the loop runs at least until the first open, and so that running out
  // of time returns -1 without a separate flag.
  int fd = -1;
  // The limit is computed once, in the loop's initialiser, on the steady clock, so a change of the
  // system time neither shortens nor extends the wait. There is no increment: the loop ends when
  // an open succeeds or the limit passes.
  for (const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
       fd < 0 && std::chrono::steady_clock::now() < limite;) {
    // Opening a fifo for writing with O_NONBLOCK fails at once while no process has it open for
    // reading, so a successful open is itself the proof that the other process reached the seam.
    // Without the flag the call would block until a reader came, and the two-minute limit would
    // never be looked at. Other failures, such as a path that does not exist, are not told apart
    // and are also retried until the limit.
    fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    // Pauses between attempts so the wait does not keep a processor busy while the other process
    // is working its way to the seam. A successful open skips the pause.
    if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The caller owns the descriptor and must close it: nothing is written to the fifo, so the close
  // is what releases the held process. Callers check for -1 first, and their failure message calls
  // Terminar on the process; gtest evaluates that streamed part only when the assertion fails, so
  // a passing check does not end the process early.
  return fd;
}

}  // namespace teste_demo

#define CASOS_HOLERITES_E_DIZERES(Fixture)                                                                   \
  /* Payslips asked for while a calculation of their company holds it are */                                 \
  /* refused naming the holder; another company's print; once the       */                                   \
  /* calculation ended they print. Payslips whose reading a calculation  */                                  \
  /* committed into say so and print nothing.                            */                                  \
  TEST_F(Fixture, PayslipsBesideACalculationOfTheirCompanyNameItAndPrintNothing) {                           \
    for (int empresa : {1, 2}) ASSERT_EQ(Calcular(empresa).Codigo, 0);                                       \
    const std::string calcular = "run TnmoxDPCalculo --db " + Especificacao() +                              \
                                 " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes";            \
    auto holerites = [&](int empresa, const std::string& pdf) {                                              \
      const std::string e = std::to_string(empresa);                                                         \
      return "run TnMoxDPHoleriteRelGrafico --db " + Especificacao() + " pEmpresaAtiva=" + e +               \
             " pCodigoEmpresa=" + e + " pCodigoPerCalculo=2 pModeloLayout=0 --pdf " +                        \
             (pasta_ / pdf).string();                                                                        \
    };                                                                                                       \
    {                                                                                                        \
      teste_demo::TProcessoFolha recalculo(pasta_, "recalculo", ambiente_, calcular, "calculo-marcado");     \
      ASSERT_TRUE(recalculo.Chegou()) << recalculo.Terminar().Err;                                           \
      const teste_demo::TSaida h = Rodar(holerites(1, "durante.pdf"));                                       \
      EXPECT_EQ(h.Codigo, 1) << h.Out << h.Err;                                                              \
      EXPECT_NE((h.Out + h.Err).find(teste_demo::kMarcaDeCalculo), std::string::npos) << h.Out << h.Err;     \
      EXPECT_NE((h.Out + h.Err).find("processo " + std::to_string(recalculo.Pid())), std::string::npos)      \
          << h.Out << h.Err;                                                                                 \
      EXPECT_NE((h.Out + h.Err).find("Nenhum holerite foi impresso: imprima-os quando o cálculo terminar."), \
                std::string::npos)                                                                           \
          << h.Out << h.Err;                                                                                 \
      EXPECT_FALSE(std::filesystem::exists(pasta_ / "durante.pdf"));                                         \
      const teste_demo::TSaida outra = Rodar(holerites(2, "outra.pdf"));                                     \
      EXPECT_EQ(outra.Codigo, 0) << outra.Out << outra.Err;                                                  \
      EXPECT_TRUE(std::filesystem::exists(pasta_ / "outra.pdf"));                                            \
      const teste_demo::TSaida c = recalculo.Terminar();                                                     \
      EXPECT_EQ(c.Codigo, 0) << c.Out << c.Err;                                                              \
    }                                                                                                        \
    /* Held after reading the contracts, before their events: a */                                           \
    /* calculation commits in between. */                                                                    \
    const std::filesystem::path fifo = pasta_ / "parada";                                                    \
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                                                              \
    teste_demo::TProcessoFolha leitura(                                                                      \
        pasta_, "leitura",                                                                                   \
        ambiente_ + "FOLHA_PARADA='CE.VALOREVENTO, EV.DESCREVENTO, EV.CODIGOPROCED|" + fifo.string() + "' ", \
        holerites(1, "misturado.pdf"));                                                                      \
    const int fd = teste_demo::AbrirParada(fifo);                                                            \
    ASSERT_GE(fd, 0) << leitura.Terminar().Err;                                                              \
    const teste_demo::TSaida c = Rodar(calcular);                                                            \
    EXPECT_EQ(c.Codigo, 0) << c.Out << c.Err;                                                                \
    ::close(fd);                                                                                             \
    const teste_demo::TSaida h = leitura.Terminar();                                                         \
    EXPECT_EQ(h.Codigo, 1) << h.Out << h.Err;                                                                \
    EXPECT_NE((h.Out + h.Err)                                                                                \
                  .find("Os resultados do cálculo mudaram durante a leitura dos holerites (um "             \
                        "cálculo gravou novos resultados): nenhum holerite foi impresso."),                  \
              std::string::npos)                                                                             \
        << h.Out << h.Err;                                                                                   \
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "misturado.pdf"));                                         \
    const teste_demo::TSaida depois = Rodar(holerites(1, "depois.pdf"));                                     \
    EXPECT_EQ(depois.Codigo, 0) << depois.Out << depois.Err;                                                 \
    EXPECT_TRUE(std::filesystem::exists(pasta_ / "depois.pdf"));                                             \
  }                                                                                                          \
                                                                                                             \
  /* The accounting file of two companies stopped (Ctrl+C) after the     */                                  \
  /* first company's part: 3, no file of the run, the earlier one whole, */                                  \
  /* and the closing line names no work file.                            */                                  \
  TEST_F(Fixture, AnAccountingExportStoppedBetweenCompaniesNamesNoWorkFile) {                                \
    for (int empresa : {1, 2}) ASSERT_EQ(Calcular(empresa).Codigo, 0);                                       \
    const std::filesystem::path ctb = pasta_ / "ctb";                                                        \
    const std::string exportar = "run TnmoxDPContabilizacao --db " + Especificacao() +                       \
                                 " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 \"Empresas=1;2\" " \
                                 "TipoCtb=2 TipoArqTexto=2 PastaArq=" +                                      \
                                 ctb.string() + " --yes";                                                    \
    const teste_demo::TSaida antes = Rodar(exportar);                                                        \
    ASSERT_EQ(antes.Codigo, 0) << antes.Out << antes.Err;                                                    \
    const std::string gravado = pl::LerArquivo((ctb / "ctb0002.mox").string());                              \
    ASSERT_FALSE(gravado.empty());                                                                           \
    /* Held at the second company's establishments. */                                                       \
    const std::filesystem::path fifo = pasta_ / "parada";                                                    \
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                                                              \
    teste_demo::TProcessoFolha parada(                                                                       \
        pasta_, "parada",                                                                                    \
        ambiente_ + "FOLHA_PARADA='SELECT E.INSCRFEDERAL, E.CODIGOESTAB, E.NOMEESTAB|" + fifo.string() +     \
            "|2' ",                                                                                          \
        exportar);                                                                                           \
    const int fd = teste_demo::AbrirParada(fifo);                                                            \
    ASSERT_GE(fd, 0) << parada.Terminar().Err;                                                               \
    parada.Sinal(SIGINT);                                                                                    \
    EXPECT_TRUE(parada.Escreveu("interrompendo (SIGINT, Ctrl+C)"));                                          \
    ::close(fd);                                                                                             \
    const teste_demo::TSaida fim = parada.Terminar();                                                        \
    EXPECT_EQ(fim.Codigo, 3) << fim.Out << fim.Err;                                                          \
    EXPECT_NE(                                                                                               \
        fim.Err.find("comando interrompido (SIGINT, Ctrl+C); o que estava em andamento foi desfeito."),      \
        std::string::npos)                                                                                   \
        << fim.Err;                                                                                          \
    EXPECT_EQ(fim.Err.find("contabilizacao-"), std::string::npos) << fim.Err;                                \
    EXPECT_EQ(pl::LerArquivo((ctb / "ctb0002.mox").string()), gravado);                                      \
  }                                                                                                          \
                                                                                                             \
  /* The accounting file of July, the vacation month, books the FGTS the   */                                 \
  /* payroll's FGTS events hold, company by company (the text layout 2:    */                                 \
  /* inscription, establishment, date, debit 3002, credit 2103, amount).   */                                 \
  /* 1/1 5,927.78 x 8 % = 474.2224 -> 474.22 (its events 129.33 of the     */                                 \
  /* days and 344.89 of the vacation; 8 % of each part cut to the cent     */                                 \
  /* booked 129.33 + 344.88 = 474.21); 2/1 7,577.78 -> 606.22 (165.33 +    */                                 \
  /* 440.89; cut, 440.88 and 606.21).                                      */                                 \
  TEST_F(Fixture, TheBooksOfAVacationMonthCarryThePayrollsFgts) {                                            \
    CalcularTiposAte(5);                                                                                     \
    if (HasFatalFailure()) return;                                                                           \
    const std::filesystem::path ctb = pasta_ / "ctb";                                                        \
    const teste_demo::TSaida s = Rodar("run TnmoxDPContabilizacao --db " + Especificacao() +                 \
                                       " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=5 "            \
                                       "\"Empresas=1;2\" TipoCtb=2 TipoArqTexto=2 PastaArq=" +               \
                                       ctb.string() + " --yes");                                             \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    std::map<std::string, long long> livros;                                                                 \
    std::istringstream linhas(pl::LerArquivo((ctb / "ctb0005.mox").string()));                              \
    for (std::string l; std::getline(linhas, l);) {                                                          \
      std::vector<std::string> c;                                                                            \
      std::istringstream campos(l);                                                                          \
      for (std::string x; std::getline(campos, x, ',');) c.push_back(pl::Trim(x));                           \
      if (c.size() >= 6 && c[3] == "3002" && c[4] == "2103")                                                 \
        livros[c[0]] += std::llround(std::stod(c[5]) * 100);                                                 \
    }                                                                                                        \
    std::map<std::string, long long> folha;                                                                  \
    Ler([&] {                                                                                                \
      auto ds = pl::ExecutarSQL(                                                                             \
          "SELECT EM.INSCRFEDERAL, SUM(CE.VALOREVENTO) FROM CALCULOEVENTO CE JOIN EVENTO E ON "               \
          "E.CODIGOEVENTO = CE.CODIGOEVENTO JOIN ESTAB EM ON EM.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "        \
          "EM.CODIGOESTAB = 1 WHERE CE.CODIGOPERCALCULO = 5 AND E.CODIGOPROCED = 82 GROUP BY EM.INSCRFEDERAL"); \
      for (ds->First(); !ds->Eof(); ds->Next())                                                              \
        folha[ds->Fields(0)->AsString()] = std::llround(ds->Fields(1)->AsFloat() * 100);                     \
    });                                                                                                      \
    EXPECT_EQ(folha.size(), 2u);                                                                             \
    EXPECT_EQ(livros, folha);                                                                                \
    Ler([] {                                                                                                 \
      auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, VALORFGTSNORM FROM IMPOSTOCALCULO WHERE "             \
                                "CODIGOPERCALCULO = 5 AND CODIGOFUNCCONTR = 1 ORDER BY 1");                  \
      ASSERT_EQ(ds->RecordCount(), 2);                                                                       \
      EXPECT_NEAR(ds->Fields(1)->AsFloat(), 474.22, 0.001);                                                  \
      ds->Next();                                                                                            \
      EXPECT_NEAR(ds->Fields(1)->AsFloat(), 606.22, 0.001);                                                  \
    });                                                                                                      \
  }                                                                                                          \
                                                                                                             \
  /* A base year that reads as no year is refused with 2 naming the item, */                                 \
  /* nothing written; a year of four digits and a whole date are taken.   */                                 \
  TEST_F(Fixture, TheIncomeStatementsRefuseABaseYearThatIsNoYear) {                                          \
    const std::filesystem::path pasta = pasta_ / "dirf";                                                     \
    struct TCaso {                                                                                           \
      const char* ano;                                                                                       \
      int codigo;                                                                                            \
    } casos[] = {{"abc", 2},   {"2O25", 2}, {"25", 2},   {"20255", 2},                                       \
                 {"-2025", 2}, {"1899", 2}, {"2025", 0}, {"31/12/2024", 0}};                                 \
    for (const TCaso& k : casos) {                                                                           \
      SCOPED_TRACE(k.ano);                                                                                   \
      const teste_demo::TSaida s = Rodar("run TnMoxDPComprovanteEletroRendimento --db " + Especificacao() +  \
                                         " pAnoBase=" + k.ano + " pDiretorio=" + pasta.string() + " --yes"); \
      EXPECT_EQ(s.Codigo, k.codigo) << s.Out << s.Err;                                                       \
      if (k.codigo == 2) {                                                                                   \
        EXPECT_NE(s.Err.find(std::string("Parâmetro pAnoBase: \"") + k.ano +                                 \
                             "\" não é um ano: informe o Ano Base com quatro algarismos"),                   \
                  std::string::npos)                                                                         \
            << s.Err;                                                                                        \
        EXPECT_FALSE(std::filesystem::exists(pasta));                                                        \
      } else {                                                                                               \
        EXPECT_EQ((s.Out + s.Err).find("1899"), std::string::npos) << s.Out << s.Err;                        \
      }                                                                                                      \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  /* A sheet without event columns (blank lines, empty cells) is refused */                                  \
  /* with 2 naming the clerk's item and the sheet, nothing stored.       */                                  \
  TEST_F(Fixture, ASheetWithoutEventColumnsIsRefusedNamingTheSheet) {                                        \
    auto variaveis = [&] {                                                                                   \
      std::string r;                                                                                         \
      Ler([&] { r = pl::ExecutarSQL("SELECT COUNT(*) FROM EVENTOVARIAVEL")->Fields(0)->AsString(); });       \
      return r;                                                                                              \
    };                                                                                                       \
    const std::string antes = variaveis();                                                                   \
    for (const char* conteudo : {"\n\n\n\n", ";;\n;;\n;;\n;;\n"}) {                                          \
      const std::filesystem::path planilha = pasta_ / "planilha.csv";                                        \
      std::ofstream(planilha, std::ios::binary) << conteudo;                                                 \
      const teste_demo::TSaida s =                                                                           \
          Rodar("run TnmoxDPImportacaoEventosVariaveis --db " + Especificacao() +                            \
                " CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + planilha.string() + " --yes");              \
      EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                              \
      EXPECT_NE(s.Err.find("Parâmetro NomeArq: A planilha " + planilha.string() +                            \
                           " não tem nenhuma coluna de evento"),                                             \
                std::string::npos)                                                                           \
          << s.Err;                                                                                          \
      EXPECT_EQ((s.Out + s.Err).find("pLeiaute"), std::string::npos) << s.Out << s.Err;                      \
    }                                                                                                        \
    EXPECT_EQ(variaveis(), antes);                                                                           \
  }
