/*
 * Runs the salary export as a separate process and judges it by its exit code and messages, the
 * files left in its folder and the rows left in the database. Each test first calculates the
 * payroll, reads the account's last number and builds its command lines from that number upwards.
 * It then lets an export finish or has it killed at a named point, and compares what was recorded
 * with what reached the folder. The exports of one test share a database, so every step depends on
 * the numbers and payees recorded by the steps before it, and their order cannot be changed
 * freely. The helpers live in a fixture class, and the cases in a macro that takes the fixture as
 * its argument.
 */
#pragma once
// What the bank export records and publishes, on the demo payroll of June
// 2025: a number the bank never got (a run killed between the commit that
// records it and the move of its file, at a held point) named by the
// account's next export wherever it writes, with what to tell the bank; a
// number that skips others named; a run that ends with 1 writes no file
// and takes no number unless it names the payees it left out; a month
// exported twice told for one payee in both; the branches given before the
// branch on the command line kept.
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "staffdesk/tests/support/CasosLeitoresAoLadoDoCalculo.h"

namespace teste_registro {

namespace fs = std::filesystem;

// Adds helpers to the demo payroll fixture and holds no state of its own: the working folder, the
// environment, the database name and the means to calculate, run and read all come from the base
// class. The helpers are protected because TEST_F makes each test a subclass, which can then call
// them directly. Those that look just at folders or format a number are static, while those that
// need the database or start a process are not. The command builders return text and run nothing,
// so the same line can go to Rodar, to finish, or to Matar, to be cut short.
class CasosExportSalRegistro : public teste_demo::CasosFolhaDemo {
 protected:
  // The last sequence number of company 1's Banco do Brasil account.
  int SeqBB() {
    // Declared outside the lambda and captured by reference, because the value has to outlive the
    // read. The same pattern serves the other queries: the lambda fills a local, and the method
    // uses it once Ler has returned.
    std::string s;
    // The arguments are the company and then the bank, as in the Bradesco tests, which ask for (2,
    // 237). What comes back is the last number recorded, not the last one delivered. After an
    // export of n + 1 that finished and one of n + 2 killed before its file was moved, this gives
    // n + 2, although the file in the folder still carries n + 1. The tests rely on that
    // difference.
    Ler([&] { s = teste_demo::SeqArqDemo(1, 1); });
    // A dash means that no number is on record yet and becomes 0, so a test that asks for n + 1
    // starts at 1. With "7" on record the result is 7 and the next export asks for 8. Any other
    // text that does not start with a number makes std::stoi throw, which fails the test instead
    // of passing for an unused account.
    return s == "-" ? 0 : std::stoi(s);
  }
  // REMESSASALARIO.PUBLICADO of that account's number ("-": no row).
  std::string Publicado(int numero) {
    // Filled inside the lambda below and returned after it. It ends up as the column's text or as
    // the dash that stands for a missing row, so a test can tell a number that was never recorded
    // from one recorded but not published.
    std::string v;
    // The dataset is opened, checked and read within the lambda, and plain text is all that leaves
    // it. Keep it so when adding columns: nothing here uses the dataset after Ler has returned.
    Ler([&] {
      // The row is picked by company, bank and sequence number, without the branch or the account,
      // and just the first row is read. That is enough while company 1 has a single account at
      // this bank in the demo data. The number is an int turned into digits, so it needs no quotes
      // in the statement.
      auto ds = pl::ExecutarSQL(
          "SELECT PUBLICADO FROM REMESSASALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOBANCO = 1 "
          "AND NUMEROSEQARQ = " +
          std::to_string(numero));
      // Eof is tested before the field is touched, since a number that was never taken has no row
      // to read. Trim lets the tests compare with a bare "S" or "N" even if the column's text
      // comes padded with blanks.
      v = ds->Eof() ? "-" : pl::Trim(ds->Fields(0)->AsString());
    });
    // The tests expect "N" from the moment the number is committed, and still "N" when the run
    // dies after its file got its final name but before that was recorded. They expect "S" after
    // an export that finished, after a re-send of a lost number, and once a later export has found
    // the file in place with its number. A number whose file was lost and not sent again stays
    // "N", even when later files are published.
    return v;
  }
  // Company 1's export of June through Banco do Brasil.
  std::string ExportarBB(int numero, const fs::path& pasta, const std::string& funcs,
                         const char* resposta) const {
    // The sequence number is passed explicitly, so a test can ask for the next one, repeat a lost
    // one as a re-send or jump ahead: with n + 2 on record, asking for n + 9 skips n + 3 to n + 8.
    // The employee range decides which payees two files share. A lost file for "1..2" followed by
    // one for "2.." has employee 2 in common, hence "paga 1 dos 2", with employee 1 left to be
    // paid in another way. The answer goes last: "--yes" accepts the questions, and "--no" makes a
    // run that has to ask end with 1.
    return "run TnmoxDPExportSal --db " + Especificacao() +
           " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 CodigoEstab=1 Banco=1 "
           "AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 GerarVlr=1 CodigoPerCalc=2 Funcs=" +
           funcs +
           " DataGerac=03/07/2025 DataPgto=05/07/2025 DataInicial=03/07/2025 DataFinal=31/07/2025 "
           "NumeroSeqArq=" +
           std::to_string(numero) + " PastaArq=" + pasta.string() + " pImprimirRel=0 " + resposta;
  }
  // Company 2's export of June through its Bradesco account, in a layout
  // (Banco) of that bank.
  std::string ExportarBradesco(int banco, int numero, const fs::path& pasta, const std::string& itens,
                               const char* resposta) const {
    // The layout code is a parameter because different layouts draw on one sequence: the tests
    // export with 50237 and 60237, yet read the last number under bank 237. Branches and employees
    // are not added here but come whole in `itens`, since one test depends on their order:
    // "CodigoEstab=1 Estabs=1..2" and "Estabs=1..2 CodigoEstab=1" must pay the same four people.
    // Moving CodigoEstab into the fixed text would take that test's subject away. The folder may
    // also be the path of a regular file, which is how a folder that cannot be created is
    // obtained.
    return "run TnmoxDPExportSal --db " + Especificacao() +
           " --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=2 CodigoEmpresa=2 Banco=" +
           std::to_string(banco) +
           " AgenciaEmpresa=3456 NumeroConta1=40002 QualBanco=2 GerarVlr=1 CodigoPerCalc=2 "
           "DataGerac=03/07/2025 "
           "DataPgto=04/07/2025 DataInicial=01/07/2025 DataFinal=31/07/2025 NumeroSeqArq=" +
           std::to_string(numero) + " PastaArq=" + pasta.string() + " pImprimirRel=0 " + itens + " " +
           resposta;
  }
  // The export `args` killed (SIGKILL) where it waits at `ponto`.
  void Matar(const std::string& args, const char* ponto) {
    // Starts the export with the name of a point where it is to wait, so the kill falls at a known
    // step and not after a guessed delay. At "publicacao-arquivos" the number is committed and the
    // file still has its hidden temporary name. At "arquivos-publicados" the file has its final
    // name, but its row still says "N". The two leave different remains: the first is a number the
    // bank never got, the second a delivered file that the next export must recognise.
    teste_demo::TProcessoFolha e(pasta_, "morto", ambiente_, args, ponto);
    // Stops here if the process did not reach the point, for instance because it ended earlier
    // with an error; a kill would then prove nothing. The text after << is evaluated on failure
    // alone, so Terminar runs here just to fetch the error output. A failed ASSERT returns from
    // this method and not from the test that called it, so the caller goes on to its next line. It
    // also requires the method to return void.
    ASSERT_TRUE(e.Chegou()) << e.Terminar().Err;
    // SIGKILL cannot be caught or ignored, so no handler, destructor or clean-up code of the
    // export gets to run. That is what leaves the temporary file and the unpublished row behind as
    // a crash would. A signal the program could handle might let it tidy up, and the tests that
    // count the hidden file or expect "N" would no longer see the case they are about.
    e.Sinal(SIGKILL);
    // The outcome is dropped on purpose: a process killed by a signal has no exit code of its own
    // to compare. The tests judge the kill by what it left in the database and in the folder.
    e.Terminar();
  }
  // Gives the path where the tests look for Banco do Brasil's file in a folder. It builds the path
  // without checking that anything is there, so it also serves for the path expected inside a
  // message and for the file that a test removes.
  static std::string ArquivoBB(const fs::path& pasta) {
    // The name does not change with the sequence number. A second export into the same folder
    // therefore replaces the first one's file, as when n + 4 goes into the folder that held n + 1
    // and the message says which number was replaced. For the same reason the name cannot tell
    // which export wrote a file: the tests read the number from its contents, and use separate
    // folders when two files must exist side by side.
    return pl::JuntarCaminho(pasta.string(), "BB0001.0001");
  }
  // Writes a number the way it is read back from inside the file, so that both can be compared as
  // text: 7 becomes "000007". Messages show the number without the zeros, so the tests use
  // std::to_string for those and this for file contents.
  static std::string Nsa(int n) {
    // Sixteen bytes hold any 32-bit int: the longest, -2147483648, takes 11 characters plus the
    // closing zero byte.
    char b[16];
    // Six is a minimum width, not a limit. A number with seven digits would come out whole, with
    // seven characters, and not be cut. The size passed to snprintf keeps the write inside the
    // buffer.
    std::snprintf(b, sizeof b, "%06d", n);
    // The return type turns the characters into a std::string before the local buffer goes away,
    // so the caller receives its own copy.
    return b;
  }
  // The files a folder holds (none when it is missing).
  static std::vector<fs::path> Arquivos(const fs::path& pasta) {
    // Collects paths of regular files directly inside the folder, without entering subfolders.
    // Hidden files are included on purpose: when a test finds the list empty after a refused
    // export, that also shows that no temporary file stayed behind, and a count of 1 shows a
    // finished file with nothing next to it.
    std::vector<fs::path> r;
    // Passing an error code selects the form of directory_iterator that does not throw when the
    // folder cannot be opened. The iterator is then already at its end and the loop does not run.
    // The code is not looked at, so a missing folder and an empty one give the same answer, which
    // suits a refused export whichever of the two it leaves.
    std::error_code ec;
    // Entries that are not regular files, such as subfolders, are passed over and do not count as
    // output of the export. The paths kept include the folder, so a caller can open them as they
    // are.
    for (const auto& e : fs::directory_iterator(pasta, ec))
      if (e.is_regular_file()) r.push_back(e.path());
    // The order is whatever the file system gives and is not sorted. The tests that take element 0
    // first assert that the list has exactly one file; keep that check before indexing, because a
    // missing folder also ends here with an empty list.
    return r;
  }
  // The hidden files a folder holds (a writer's temporary files).
  static std::vector<std::string> Ocultos(const fs::path& pasta) {
    // Holds bare file names without their folder, as they are meant for counting and for failure
    // messages. A test may stream front() of this list after asserting that it is empty, because
    // that part is evaluated just when the assertion failed, and so when there is an element to
    // show.
    std::vector<std::string> r;
    // With a start position of 0, rfind can match at the first character and nowhere else, so this
    // asks whether the name begins with a dot. "BB0001.0001" has its dot at index 6 and is not
    // matched, while a plain find would scan on, return 6 and cost more for the same answer.
    for (const fs::path& p : Arquivos(pasta))
      if (p.filename().string().rfind('.', 0) == 0) r.push_back(p.filename().string());
    // An empty result means that no temporary file is left, but also that the folder may not
    // exist. One test therefore first checks for exactly one hidden file after the kill, and
    // expects none after the next export, so the second check shows a removal and not just an
    // absence.
    return r;
  }
};

}  // namespace teste_registro

// Defines the cases for the fixture named by the argument, which must offer the helpers above,
// normally by deriving from the class. Expand it once per fixture in a source file: TEST_F defines
// classes, so a repeat with the same name would clash. The body is one logical line, so every line
// but the last needs its backslash, and comments must use the block form, since a // would swallow
// the rest. Failures are reported at the line of the expansion, which is why the checks stream the
// program's output. Numbers are relative to the last one recorded, never fixed.
#define CASOS_EXPORT_SAL_REGISTRO(Fixture)                                                                   \
  /* A run killed between the commit that records its number and the move of */                              \
  /* its file; the account's next export writes into another folder (every */                                \
  /* web run has one of its own) and names the number the bank never got: */                                 \
  /* this file pays that month, so the bank is only warned, and the notice of */                             \
  /* the month exported twice cites the file the bank got, not the lost one. */                              \
  /* Named once: the first folder later, its file replaced, names nothing. */                                \
  TEST_F(Fixture, ANumberTheBankNeverGotIsNamedByTheAccountsNextExportWhereverItWrites) {                    \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                        \
    const int n = SeqBB();                                                                                   \
    const std::filesystem::path a = pasta_ / "a", b = pasta_ / "web-b";                                      \
    teste_demo::TSaida s = Rodar(ExportarBB(n + 1, a, "1..", "--yes"));                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    Matar(ExportarBB(n + 2, a, "1..", "--yes"), "publicacao-arquivos");                                      \
    EXPECT_EQ(SeqBB(), n + 2);                                                                               \
    EXPECT_EQ(Publicado(n + 2), "N");                                                                        \
    EXPECT_EQ(teste_demo::NsaDoArquivo(ArquivoBB(a)), Nsa(n + 1));                                           \
    EXPECT_EQ(Ocultos(a).size(), 1u) << "o arquivo que a exportação morta deixou sob o nome temporário";     \
    const std::string perdido = std::to_string(n + 2);                                                       \
    s = Rodar(ExportarBB(n + 3, b, "1..", "--yes"));                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    /* Its folder is written no more: the export that names the lost number takes it away. */               \
    EXPECT_TRUE(Ocultos(a).empty()) << Ocultos(a).front();                                                   \
    const std::size_t pagos = teste_demo::SegmentosA(pl::LerArquivo(ArquivoBB(b))).size();                   \
    EXPECT_NE(s.Out.find("O número seqüencial " + perdido + " desta conta foi registrado em "),              \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    EXPECT_NE(s.Out.find("para o arquivo " + ArquivoBB(a) + ", mas o arquivo não chegou à pasta (a " +       \
                         "exportação parou entre o registro do número e a gravação do arquivo): o " +        \
                         "arquivo que está com esse nome tem o número " + std::to_string(n + 1) +            \
                         ". O banco não recebeu o número " + perdido + ". Este arquivo, de número " +        \
                         std::to_string(n + 3) + ", paga os " + std::to_string(pagos) +                      \
                         " favorecidos do número " + perdido + ": antes de enviá-lo, avise o banco " +       \
                         "de que o número " + perdido + " não será enviado. Não gere o número " + perdido +  \
                         " de novo: o banco pagaria esses favorecidos duas vezes."),                         \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    EXPECT_EQ(s.Out.find("exportando de novo"), std::string::npos) << s.Out;                                 \
    EXPECT_NE(s.Out.find("já estão no arquivo " + std::to_string(n + 1) + " ("), std::string::npos)          \
        << s.Out;                                                                                            \
    EXPECT_EQ(s.Out.find("já estão no arquivo " + perdido + " ("), std::string::npos) << s.Out;              \
    /* The clerk took file n + 3 to the bank: a file gone from its folder is no */                           \
    /* sign, the records tell. */                                                                            \
    std::filesystem::remove(ArquivoBB(b));                                                                   \
    s = Rodar(ExportarBB(n + 4, a, "1..", "--yes"));                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("substituído: ele tinha o número seqüencial " + std::to_string(n + 1) + "."),       \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    EXPECT_EQ(s.Out.find("não chegou à pasta"), std::string::npos) << s.Out;                                 \
    EXPECT_NE(s.Out.find("já estão no arquivo " + std::to_string(n + 3) + " ("), std::string::npos)          \
        << s.Out;                                                                                            \
    for (int k : {n + 1, n + 3, n + 4}) EXPECT_EQ(Publicado(k), "S") << k;                                   \
    EXPECT_EQ(Publicado(n + 2), "N");                                                                        \
  }                                                                                                          \
                                                                                                             \
  /* What to tell the bank follows the payees of the number lost: a file */                                  \
  /* that pays some of them says who is left; one that pays none of them */                                  \
  /* offers its re-send, which delivers it. An earlier number lost is not */                                 \
  /* named again once a later file reached the bank, nor cited as exported. */                               \
  TEST_F(Fixture, WhatToTellTheBankFollowsThePayeesOfTheNumberLostAndItsReSendDeliversIt) {                  \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                        \
    const int n = SeqBB();                                                                                   \
    auto exportar = [&](int numero, const char* pasta, const char* funcs) {                                  \
      return ExportarBB(numero, pasta_ / pasta, funcs, "--yes");                                             \
    };                                                                                                       \
    Matar(exportar(n + 1, "a", "1..2"), "publicacao-arquivos");                                              \
    teste_demo::TSaida s = Rodar(exportar(n + 2, "b", "2.."));                                               \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    const std::string p1 = std::to_string(n + 1);                                                            \
    EXPECT_NE(s.Out.find("Este arquivo, de número " + std::to_string(n + 2) + ", paga 1 dos 2 " +            \
                         "favorecidos do número " + p1 + ": antes de enviá-lo, avise o banco de que o " +    \
                         "número " + p1 + " não será enviado, e pague de outra forma o outro " +             \
                         "favorecido (R$ "),                                                                 \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    EXPECT_EQ(s.Out.find("já estão no arquivo " + p1 + " ("), std::string::npos) << s.Out;                   \
    Matar(exportar(n + 3, "c", "1"), "publicacao-arquivos");                                                 \
    s = Rodar(exportar(n + 4, "d", "2.."));                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    const std::string p3 = std::to_string(n + 3);                                                            \
    EXPECT_NE(s.Out.find("Este arquivo, de número " + std::to_string(n + 4) + ", não paga os " +             \
                         "favorecidos dele: antes de enviá-lo, avise o banco de que o número " + p3 +        \
                         " não será enviado, ou gere o arquivo de número " + p3 + " exportando de novo " +   \
                         "com o Número Seqüencial " + p3 + " (um reenvio, confirmado) em outra pasta e " +   \
                         "envie-o antes deste."),                                                            \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    EXPECT_EQ(s.Out.find("O número seqüencial " + p1 + " desta conta"), std::string::npos) << s.Out;         \
    s = Rodar(exportar(n + 3, "e", "1"));                                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("O banco não recebeu o número " + p3 + ". Este reenvio o entrega."),                \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    EXPECT_EQ(s.Out.find("já estão no arquivo " + p1 + " ("), std::string::npos) << s.Out;                   \
    EXPECT_EQ(teste_demo::NsaDoArquivo(ArquivoBB(pasta_ / "e")), Nsa(n + 3));                                \
    EXPECT_EQ(Publicado(n + 3), "S");                                                                        \
    s = Rodar(exportar(n + 5, "f", "1.."));                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_EQ(s.Out.find("não chegou à pasta"), std::string::npos) << s.Out;                                 \
  }                                                                                                          \
                                                                                                             \
  /* A kill after the file reached its name and before its publishing was */                                 \
  /* recorded: the next export finds the file the record names with its */                                   \
  /* number, takes it as delivered (cited as exported, recorded so) and */                                   \
  /* names no gap. A number asked above the next one names those it skips. */                                \
  TEST_F(Fixture, AFileInPlaceWhosePublishingWentUnrecordedIsNoGapAndAJumpIsNamed) {                         \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                        \
    const int n = SeqBB();                                                                                   \
    auto exportar = [&](int numero, const char* pasta, const char* resposta) {                               \
      return ExportarBB(numero, pasta_ / pasta, "1..", resposta);                                            \
    };                                                                                                       \
    Matar(exportar(n + 1, "a", "--yes"), "arquivos-publicados");                                             \
    EXPECT_EQ(teste_demo::NsaDoArquivo(ArquivoBB(pasta_ / "a")), Nsa(n + 1));                                \
    EXPECT_EQ(Publicado(n + 1), "N");                                                                        \
    teste_demo::TSaida s = Rodar(exportar(n + 2, "b", "--no"));                                              \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    EXPECT_NE((s.Out + s.Err).find("já estão no arquivo " + std::to_string(n + 1) + " ("),                   \
              std::string::npos)                                                                             \
        << s.Out << s.Err;                                                                                   \
    EXPECT_EQ((s.Out + s.Err).find("não chegou à pasta"), std::string::npos) << s.Out << s.Err;              \
    s = Rodar(exportar(n + 2, "b", "--yes"));                                                                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_EQ(s.Out.find("não chegou à pasta"), std::string::npos) << s.Out;                                 \
    EXPECT_EQ(Publicado(n + 1), "S");                                                                        \
    s = Rodar(exportar(n + 9, "c", "--yes"));                                                                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("O número seqüencial " + std::to_string(n + 9) + " pula os números " +              \
                         std::to_string(n + 3) + " a " + std::to_string(n + 8) + " desta conta (o último " + \
                         "é " + std::to_string(n + 2) + "): o banco espera o número " +                      \
                         std::to_string(n + 3) + " e pode recusar este arquivo; antes de enviá-lo, " +       \
                         "avise o banco de que esses " + "números não serão enviados."),                     \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    s = Rodar(exportar(n + 11, "d", "--yes"));                                                               \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("pula o número " + std::to_string(n + 10) + " desta conta"), std::string::npos)     \
        << s.Out;                                                                                            \
    EXPECT_NE(s.Out.find("de que esse número não será enviado."), std::string::npos) << s.Out;               \
    s = Rodar(exportar(n + 12, "e", "--yes"));                                                               \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_EQ(s.Out.find(" pula "), std::string::npos) << s.Out;                                             \
  }                                                                                                          \
                                                                                                             \
  /* A run that ends with 1 writes no file and takes no number: a layout */                                  \
  /* that reports its own failure (Bradesco 250, a folder that cannot be */                                  \
  /* made), a layout that writes no file for the payees it read (Banco do */                                 \
  /* Brasil's spreadsheet, same), and a refusal after a generator's file */                                  \
  /* was made (the month exported twice, unanswered). */                                                     \
  TEST_F(Fixture, ARunThatEndsWithOneWritesNoFileAndTakesNoNumber) {                                         \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                        \
    ASSERT_EQ(Calcular(2).Codigo, 0);                                                                        \
    const std::filesystem::path arquivo = pasta_ / "um-arquivo";                                             \
    std::ofstream(arquivo) << "x";                                                                           \
    std::string seq;                                                                                         \
    Ler([&] { seq = teste_demo::SeqArqDemo(2, 237); });                                                      \
    const int b = seq == "-" ? 0 : std::stoi(seq), bb = SeqBB();                                             \
    auto remessas = [&](int empresa) {                                                                       \
      std::string r;                                                                                         \
      Ler([&] {                                                                                              \
        r = pl::ExecutarSQL("SELECT COUNT(*) FROM REMESSASALARIO WHERE CODIGOEMPRESA = " +                   \
                            std::to_string(empresa))                                                         \
                ->Fields(0)                                                                                  \
                ->AsString();                                                                                \
      });                                                                                                    \
      return r;                                                                                              \
    };                                                                                                       \
    const std::string antes1 = remessas(1), antes2 = remessas(2);                                            \
    const std::string nada = "Nenhum arquivo foi gravado e nenhum número seqüencial foi usado.";             \
    teste_demo::TSaida s =                                                                                   \
        Rodar(ExportarBradesco(50237, b + 1, arquivo, "CodigoEstab=1 Funcs=1..", "--yes"));                  \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    EXPECT_NE((s.Out + s.Err).find("Houve problemas na geração do arquivo: "), std::string::npos) << s.Err;  \
    EXPECT_NE((s.Out + s.Err).find(nada), std::string::npos) << s.Out << s.Err;                              \
    s = Rodar("run TnmoxDPExportSal --db " + Especificacao() +                                               \
              " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 CodigoEstab=1 "       \
              "Banco=20001 AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 GerarVlr=1 CodigoPerCalc=2 "   \
              "Funcs=1.. DataGerac=03/07/2025 DataPgto=04/07/2025 DataInicial=01/07/2025 "                   \
              "DataFinal=31/07/2025 NumeroSeqArq=" +                                                         \
              std::to_string(bb + 1) + " PastaArq=" + arquivo.string() + " pImprimirRel=0 --yes");           \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    EXPECT_NE((s.Out + s.Err).find(nada), std::string::npos) << s.Out << s.Err;                              \
    EXPECT_EQ(SeqBB(), bb);                                                                                  \
    Ler([&] { EXPECT_EQ(teste_demo::SeqArqDemo(2, 237), seq); });                                            \
    EXPECT_EQ(remessas(1), antes1);                                                                          \
    EXPECT_EQ(remessas(2), antes2);                                                                          \
    const std::filesystem::path x = pasta_ / "x", y = pasta_ / "y";                                          \
    s = Rodar(ExportarBradesco(50237, b + 1, x, "CodigoEstab=1 Funcs=1..", "--yes"));                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_EQ(Arquivos(x).size(), 1u);                                                                       \
    s = Rodar(ExportarBradesco(50237, b + 2, y, "CodigoEstab=1 Funcs=1..", "--no"));                         \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    EXPECT_NE((s.Out + s.Err).find("O período 2 já foi exportado"), std::string::npos) << s.Out << s.Err;    \
    EXPECT_TRUE(Arquivos(y).empty());                                                                        \
    Ler([&] { EXPECT_EQ(teste_demo::SeqArqDemo(2, 237), std::to_string(b + 1)); });                          \
  }                                                                                                          \
                                                                                                             \
  /* A month exported twice is told when a single payee is in both files. */                                 \
  TEST_F(Fixture, AMonthExportedTwiceIsToldWhenOnePayeeIsInBothFiles) {                                      \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                        \
    const int p = SeqBB() + 1;                                                                               \
    teste_demo::TSaida s = Rodar(ExportarBB(p, pasta_ / "x", "1", "--yes"));                                 \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    s = Rodar(ExportarBB(p + 1, pasta_ / "y", "1..", "--no"));                                               \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    const std::string t = s.Out + s.Err;                                                                     \
    EXPECT_NE(t.find("O período 2 já foi exportado: 1 dos "), std::string::npos) << t;                       \
    EXPECT_NE(t.find(" favorecidos deste arquivo já estão no arquivo " + std::to_string(p) + " ("),          \
              std::string::npos)                                                                             \
        << t;                                                                                                \
    EXPECT_TRUE(Arquivos(pasta_ / "y").empty());                                                             \
    EXPECT_EQ(SeqBB(), p);                                                                                   \
  }                                                                                                          \
                                                                                                             \
  /* The branches given before the branch on the command line stay: the PIX */                               \
  /* file of company 2 pays its branch's employees in either order. */                                       \
  TEST_F(Fixture, TheBranchesGivenBeforeTheBranchOnTheCommandLineStay) {                                     \
    ASSERT_EQ(Calcular(2).Codigo, 0);                                                                        \
    std::string seq;                                                                                         \
    Ler([&] { seq = teste_demo::SeqArqDemo(2, 237); });                                                      \
    const int n = seq == "-" ? 0 : std::stoi(seq);                                                           \
    const std::filesystem::path depois = pasta_ / "depois", antes = pasta_ / "antes";                        \
    teste_demo::TSaida s =                                                                                   \
        Rodar(ExportarBradesco(60237, n + 1, depois, "Funcs=2..5 CodigoEstab=1 Estabs=1..2", "--yes"));      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    s = Rodar(ExportarBradesco(60237, n + 2, antes, "Funcs=2..5 Estabs=1..2 CodigoEstab=1", "--yes"));       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    ASSERT_EQ(Arquivos(depois).size(), 1u);                                                                  \
    ASSERT_EQ(Arquivos(antes).size(), 1u);                                                                   \
    const auto pagos = teste_demo::SegmentosA(pl::LerArquivo(Arquivos(depois)[0].string()));                 \
    EXPECT_EQ(pagos.size(), 4u);                                                                             \
    EXPECT_EQ(teste_demo::SegmentosA(pl::LerArquivo(Arquivos(antes)[0].string())), pagos);                   \
  }                                                                                                             \
                                                                                                             \
  /* An agreement whose own account lacks its digit, or whose digit or */                                    \
  /* agency digit Banco do Brasil's rule does not give (56789: 130, */                                       \
  /* remainder 9, digit 2; agency 1234: 30, remainder 8, digit 3), is */                                     \
  /* refused naming it: exit 1, no file, no number taken, nothing recorded. */                               \
  /* Corrected, the same export writes its file with the next number. */                                     \
  TEST_F(Fixture, AnAgreementWithoutItsDigitsOrWithWrongOnesIsRefusedAndTakesNoNumber) {                     \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                        \
    const int n = SeqBB();                                                                                   \
    auto gravar = [&](const std::string& sql) {                                                              \
      Ler([&] {                                                                                              \
        pl::TTransacao t;                                                                                    \
        pl::ExecutarSQLDireto(sql);                                                                          \
        t.Commit();                                                                                          \
      });                                                                                                    \
    };                                                                                                       \
    const std::string conta = "UPDATE ESTABAGENCIA SET DIGITOCONTA = ";                                      \
    const std::string onde = " WHERE CODIGOEMPRESA = 1 AND CODIGOBANCO = 1";                                 \
    const std::string agencia = "UPDATE AGENCIA SET DIGITOAGENCIA = ";                                       \
    const std::string daAgencia = " WHERE CODIGOBANCO = 1 AND NUMEROAGENCIA = 1234";                         \
    const struct {                                                                                           \
      std::string antes, depois;                                                                             \
      const char* motivo;                                                                                    \
    } casos[] = {                                                                                            \
        {conta + "NULL" + onde, conta + "'2'" + onde,                                                        \
         "a conta 1234/56789 do banco 1 não tem o dígito verificador cadastrado"},                           \
        {conta + "''" + onde, conta + "'2'" + onde,                                                          \
         "a conta 1234/56789 do banco 1 não tem o dígito verificador cadastrado"},                           \
        {conta + "'4'" + onde, conta + "'2'" + onde,                                                         \
         "a conta 1234/56789 do banco 1: o dígito da conta \"4\" não confere: pela regra do banco 1, o "     \
         "da conta 56789 é 2"},                                                                              \
        {agencia + "''" + daAgencia, agencia + "'3'" + daAgencia,                                            \
         "a agência 1234 do banco 1 não tem o dígito verificador cadastrado em Agências Bancárias"},         \
        {agencia + "'9'" + daAgencia, agencia + "'3'" + daAgencia,                                           \
         "a agência 1234 do banco 1: o dígito da agência \"9\" não confere: pela regra do banco 1, o da "    \
         "agência 1234 é 3 (Agências Bancárias)"},                                                           \
    };                                                                                                       \
    std::string remessas;                                                                                    \
    Ler([&] {                                                                                                \
      remessas = pl::ExecutarSQL("SELECT COUNT(*) FROM REMESSASALARIO")->Fields(0)->AsString();             \
    });                                                                                                      \
    int i = 0;                                                                                               \
    for (const auto& c : casos) {                                                                            \
      SCOPED_TRACE(c.antes);                                                                                 \
      const std::filesystem::path pasta = pasta_ / ("c" + std::to_string(++i));                              \
      gravar(c.antes);                                                                                       \
      teste_demo::TSaida s = Rodar(ExportarBB(n + 1, pasta, "1..", "--yes"));                                \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                              \
      const std::string recusa = std::string("Estabelecimento 1 - Comércio Demonstração Ltda - Matriz: ") +  \
                                 c.motivo +                                                                  \
                                 "; por ele o banco identifica a conta a debitar, e recusaria o arquivo. "   \
                                 "Arquivo não gerado.";                                                      \
      EXPECT_NE((s.Out + s.Err).find(recusa), std::string::npos)                                             \
          << s.Out << s.Err;                                                                                 \
      EXPECT_TRUE(Arquivos(pasta).empty());                                                                  \
      EXPECT_EQ(SeqBB(), n);                                                                                 \
      Ler([&] {                                                                                              \
        EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM REMESSASALARIO")->Fields(0)->AsString(), remessas);  \
      });                                                                                                    \
      gravar(c.depois);                                                                                      \
    }                                                                                                        \
    teste_demo::TSaida s = Rodar(ExportarBB(n + 1, pasta_ / "certo", "1..", "--yes"));                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_EQ(teste_demo::NsaDoArquivo(ArquivoBB(pasta_ / "certo")), Nsa(n + 1));                            \
    EXPECT_EQ(SeqBB(), n + 1);                                                                               \
  }
