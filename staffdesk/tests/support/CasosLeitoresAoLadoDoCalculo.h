/*
 * Checks what happens when two runs of the payroll program overlap on one database, using real
 * child processes instead of calls inside the test. TProcessoFolha starts such a run and tells the
 * test when it has paused; the test then starts a rival run or sends a signal, lets the first one
 * go and collects its exit code and output. The inline functions turn tables and folders into
 * strings or maps, taken before and after, so that "changed nothing" becomes a plain equality. The
 * macro at the end holds the tests and is expanded with a fixture. Throughout, the order is: build
 * the process, wait for its pause, act, release, wait for its end, and then compare.
 */
#pragma once
// Two clerks on one company: the periodic eSocial generation and the bank
// export beside a recalculation, each a `folha` process of its own, the
// order forced by holding one of them at a named point of its work
// (FOLHA_TESTE_ESPERA) while the other runs. A generation or an export
// started under a running calculation is refused with the calculation
// mark's message; a calculation or a second generation started under a
// generation is refused naming the generation, and a calculation that
// commits under an export makes the export say so; the refused one changes
// nothing, and the payroll that reaches eSocial
// and the bank is the one calculated last.
// Also what the bank export says after a stop or a kill at its last steps.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/core/Sinais.h"
#include "platform/files/FileUtils.h"
#include "platform/ledger/eSocialUtil.h"
#include "staffdesk/tests/support/CasosExportSalDemo.h"
#include "staffdesk/tests/support/CasosFolhaDemoRecusas.h"
#include "staffdesk/tests/support/CasosSucessaoeSocialDemo.h"

namespace teste_demo {

// A `folha` process started with its output in files, held at `ponto`
// (FOLHA_TESTE_ESPERA) when one is given.
class TProcessoFolha {
 public:
  // Builds one shell line and starts it without waiting, so the object exists while the program is
  // still loading; Chegou or AbrirParada is what brings test and process into step. ambiente is
  // pasted straight before the program's path and must therefore be empty or end in a blank, as in
  // the tests that append FOLHA_PARADA='...' followed by one. args is read by the shell too, so
  // anything in it that the shell would split or interpret has to come already quoted. nome must
  // differ between processes of one folder, since it names their output files.
  TProcessoFolha(const fs::path& pasta, const std::string& nome, const std::string& ambiente,
                 const std::string& args, const std::string& ponto = {})
      : pasta_(pasta), nome_(nome), ponto_(ponto) {
    // What an earlier process held at the same point left.
    std::error_code ec;
    // Has to happen before the process starts. A leftover .chegou would make Chegou answer true
    // while the new process is still loading, and a leftover .segue would release it as soon as it
    // paused, so the rival run would no longer fall inside the pause. The same point is used more
    // than once in a test, for example calculo-marcado by two recalculations of the bank export
    // test. A file that is not there is the usual case and no error; ec takes any other failure
    // without an exception.
    for (const char* ext : {".chegou", ".segue"}) fs::remove(pasta / (ponto + ext), ec);
    // With ponto calculo-marcado and folder /tmp/x this gives
    // FOLHA_TESTE_ESPERA=calculo-marcado:/tmp/x and a closing blank, which keeps it apart from the
    // next word of the shell line. Without a point the text is empty and the variable is not set
    // for the child here, which is how the processes held by a FOLHA_PARADA fifo are started. The
    // folder is handed over because the two sides meet there through files named after the point.
    const std::string espera = ponto.empty() ? std::string() : "FOLHA_TESTE_ESPERA=" + ponto + ":" + pasta.string() + " ";
    // exec replaces the shell by env, and env replaces itself by the program, so the pid returned
    // by the spawn is the program's own and Sinal reaches it directly. Without exec a signal could
    // stop at the shell and leave the program running. The shell opens both redirections before
    // the exec and empties files of the same name, which is one more reason for a nome of its own
    // per process: until that moment an older .err could still be read by Escreveu. Each process
    // also gets its own --out folder, nome plus _saida.
    const std::string linha = "exec env " + espera + ambiente + pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
                              pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + (pasta / (nome + "_saida")).string() +
                              " " + args + " >" + Arquivo(".out").string() + " 2>" + Arquivo(".err").string();
    // A shell is needed because the line holds redirections, variable assignments and quoted
    // values. FOLHA_PARADA values contain the bar, which the shell would take for a pipe if the
    // caller did not put them in single quotes. The closing null pointer marks the end of the list
    // for posix_spawn.
    const char* argv[] = {"/bin/sh", "-c", linha.c_str(), nullptr};
    // posix_spawn returns an error number and does not set errno, so anything but 0 means that no
    // child exists, and pid_ goes back to 0 for the destructor. Success only says that the shell
    // was started: a program that cannot be found shows later, as an exit code of env or the
    // shell. The two null pointers leave descriptors and signal settings as inherited, and environ
    // passes on the test's own environment beneath what the line sets. The cast is there because
    // the parameter's type lacks const.
    if (::posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) pid_ = 0;
  }
  // Covers the tests that leave early: a failed ASSERT returns from the test body with the process
  // still paused, perhaps holding a company's mark or an open transaction that the next test would
  // run into. After Terminar pid_ is 0 and nothing is left to do. Blocks in the tests limit the
  // object's life, so a process of one scenario is gone before the next scenario starts.
  ~TProcessoFolha() {
    // A value of 0 must not get past this test: kill with pid 0 addresses every process of the
    // caller's group, the test program included, and a negative pid addresses a group as well.
    if (pid_ <= 0) return;
    // The release comes first, but the kill follows at once, so the process is not expected to
    // finish its work here. SIGKILL cannot be caught, which makes the wait below certain to end
    // even when the process ignores other signals or is blocked at a fifo.
    Liberar();
    ::kill(pid_, SIGKILL);
    // The status is not looked at; the wait itself is what matters. It removes the ended child
    // from the process table, and it makes sure the process is gone, with its connections closed
    // on its side, before the test continues.
    int st = 0;
    ::waitpid(pid_, &st, 0);
  }
  // Waits for the process to reach its point (false: it ended or did not
  // reach it in two minutes).
  bool Chegou() const {
    // A limit keeps a renamed or never reached point from hanging the whole test run: the ASSERT
    // around the call fails instead. The steady clock is used because a change of the system time
    // cannot shorten or stretch the wait.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < limite) {
      // For the point geracao-lida the file is geracao-lida.chegou in the test's folder. It is
      // looked for before the child's end is, so a process that arrived and then died still counts
      // as arrived; true therefore means that the point was reached, not that the process is
      // alive. A process built without a point has no such file to wait for, so this method
      // belongs to those built with one.
      if (fs::exists(pasta_ / (ponto_ + ".chegou"))) return true;
      // WNOHANG makes waitpid return at once: 0 while the child runs, its pid once it has ended.
      // Without this look a run refused or crashed before the point would cost the full two
      // minutes. The tests then print the error output of the process, which says why it never got
      // there.
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return false;
      // At 5 ms a round the two minutes allow about 24,000 looks. Arriving late does no harm to
      // the order the test wants, because the process stays at its point until the .segue file
      // appears.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Here the child is still running, unlike in the return inside the loop. The caller's ASSERT
    // message calls Terminar, which is evaluated on failure only; it releases the process and
    // waits for it, so that its error output is complete when printed.
    return false;
  }
  // Waits until its error output holds `texto` (two minutes at most).
  bool Escreveu(const std::string& texto) const {
    // The tests call this right after Sinal and before they release the process. The words on the
    // error output prove that the signal was heard while the process was still held; released
    // without that proof, it could run past the very step the test wants to stop, and the exit
    // code would depend on timing. The child's end is not watched here, so a process that ends
    // without writing the words uses up the whole limit.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < limite) {
      // The file is read from its start each time, so a message that the process wrote in two
      // pieces is found on a later round. Only the error output is searched: the same words on the
      // standard output would not be seen. The match is a plain substring, with accents and
      // punctuation as the program writes them.
      if (Ler(".err").find(texto) != std::string::npos) return true;
      // The pause leaves the processor to the process being watched, since each round opens and
      // reads the whole file again.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // False means the time ran out, not that the process failed. What it did write can be read
    // afterwards through Terminar.
    return false;
  }
  // Opens the write end of the FOLHA_PARADA fifo once the process waits at
  // the seam (-1: it ended or did not reach it in two minutes); closing it
  // lets the process go on.
  int AbrirParada(const fs::path& fifo) const {
    // The same bound as for the other waits, here for a process held by a fifo and not by a file.
    // The fifo must already exist, made with mkfifo before the process is started: the open below
    // does not create it, and a missing one would simply be tried again until the time is up.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < limite) {
      // Opening a fifo for writing with O_NONBLOCK fails while nobody has it open for reading, so
      // the first success is itself the sign that the process stands at the seam. Without the flag
      // the open would block, and a process that never came to the seam would hang the test. The
      // descriptor belongs to the caller, who closes it exactly once. It is inherited by children
      // started meanwhile, so such a rival run must have ended before closing it can let the
      // reader go on, as the employer step's test does by waiting for its apuração first.
      if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) return fd;
      // The child ended without opening the fifo. For the employer step this is a failure, caught
      // by ASSERT_GE(fd, 0); for the test that stops the apuração at statement 1, 2, 3 and so on
      // it is the planned way out of the loop, reached when n exceeds the number of statements the
      // run executes.
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return -1;
      // The process stays blocked at the fifo until the test closes its end, so finding it some
      // milliseconds late changes nothing in the order of events.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The same -1 as for an ended child, so callers cannot tell the two apart. The loop over the
    // statements takes either as its end, and its later check that more than 100 stops were undone
    // is what notices a loop that ended far too early.
    return -1;
  }
  // Returns as soon as the signal is sent, without waiting for it to take effect; for SIGINT and
  // SIGTERM the tests follow it with Escreveu. It goes to the one process and not to its group, so
  // the test program is not hit. It has to be called before Terminar, which sets pid_ to 0, a
  // value with which kill would address the test's own group.
  void Sinal(int sinal) const { ::kill(pid_, sinal); }
  // The program's process (the shell execs it).
  pid_t Pid() const { return pid_; }
  // The temporary stream creates the file, writes one line end and closes it at the end of the
  // statement, so the file is complete at once. Calling it again only rewrites the same file. The
  // name carries the point and not the process: an export held at exportacao-lida can be let go
  // while a recalculation stays held at calculo-marcado in the same folder, but two processes held
  // at one point in one folder would be released together.
  void Liberar() const { std::ofstream(pasta_ / (ponto_ + ".segue")) << "\n"; }
  // Releases it and waits for its end: its exit code (-1 killed) and output.
  TSaida Terminar() {
    // Without the release the wait below would not end, since it has no time limit and the process
    // is still standing at its point. A process held by a fifo has no point and is not released
    // here: the test must close the descriptor from AbrirParada first. A process that was sent a
    // signal while held needs the release too, because it goes on to its next step and ends there
    // with its own exit code.
    if (!ponto_.empty()) Liberar();
    // waitpid stores an encoded status here, not the exit code, so the macros below have to take
    // it apart.
    int st = 0;
    ::waitpid(pid_, &st, 0);
    // Done straight after the wait: from then on the system may give the number to an unrelated
    // process, which the destructor would otherwise kill. It also makes the destructor do nothing
    // for a process that was ended properly.
    pid_ = 0;
    // Filled only after the process has ended, so both texts are whole; a read during the run, as
    // Escreveu does, may see just the beginning.
    TSaida s;
    // WEXITSTATUS has a meaning only when the process ended by itself. The tests expect 0 for a
    // run that finished, 1 for a refusal and 3 for a run stopped by a signal it handled; a process
    // that a signal simply killed gives -1 and cannot pass for any of them. That is how exit code
    // 3 also proves that the program ended in its own way after SIGINT or SIGTERM.
    s.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    // Many tests search Out and Err joined together, because a refusal may be told on either;
    // those that care where a message goes look at one of them alone.
    s.Out = Ler(".out");
    s.Err = Ler(".err");
    return s;
  }

 private:
  // A process named antes writes antes.out and antes.err. The constructor already calls this while
  // it builds the shell line, which works because pasta_ and nome_ are set before its body runs.
  // Files of a point and files of a process share the folder and are kept apart by their endings;
  // a fifo called parada-1 likewise does not clash with parada-1.out.
  fs::path Arquivo(const char* ext) const { return pasta_ / (nome_ + ext); }
  // Returns the whole content byte by byte. A file that does not exist yet gives an empty string
  // and no error, so Escreveu may start to look before the shell has created it.
  std::string Ler(const char* ext) const {
    std::ifstream f(Arquivo(ext), std::ios::binary);
    std::stringstream t;
    // Inserting an empty or unopened file sets the failure flag of t, but nothing else is read
    // from or written to t, and str() still returns the empty text.
    t << f.rdbuf();
    return t.str();
  }
  // The test's own folder, shared by all its processes: outputs, point files and usually the fifos
  // lie in it. It is kept as a copy, so the object does not depend on the path passed in.
  fs::path pasta_;
  // nome_ starts the names of the output files and ponto_ those of the two point files. An empty
  // ponto_ means that the process is not held through files, and Terminar then skips the release.
  std::string nome_, ponto_;
  // Above 0 while there is a child to signal or wait for. It is 0 before the spawn, after a failed
  // spawn and after Terminar, and the destructor relies on that to know that nothing is left to
  // end.
  pid_t pid_ = 0;
};

// Every debit and credit of company 1 the apuração writes, row by row.
inline std::string ApuracaoGravadaEmpresa1() {
  // Gives one text for the whole declared state of the company, so that a single string comparison
  // finds a row added, removed or altered in any of the seven tables. The tests take it before a
  // run is stopped and again after; equal texts mean that the stopped run kept nothing. Only
  // committed work of the other process shows here, so it is read after Terminar.
  std::string r;
  // The list is walked in this fixed order, which makes two texts comparable line by line. A table
  // missing from it would be a blind spot: a run could leave rows there and the comparison would
  // still be equal, so a table that the apuração starts to write has to be added here.
  for (const char* t : {"DEBITOFEDERAL", "CREDITOFEDERAL", "DEBITOFGTS", "DEBITOFGTSFUNC", "IRRFFOLHADEBITO",
                        "TOTALCPPRESTADOS", "EFDPISPASEPFOLHA"}) {
    // All columns are taken, so the time stamp of a debit counts as much as its value; together
    // with CarimbarDebitosAntigos this uncovers rows rewritten with the same amounts. The query
    // asks for no order, and the database may return the same rows in a different one the next
    // time. The filter leaves out other companies, whose rows may differ without failing the test.
    auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + t + " WHERE CODIGOEMPRESA = 1");
    // Declared inside the loop, so each table is sorted by itself and its lines stay together in
    // the text.
    std::vector<std::string> linhas;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // The table's name begins each line, which shows in a failed comparison where the difference
      // lies. The bar after it matters to one test: it searches for "DEBITOFGTS|", which a line of
      // DEBITOFGTSFUNC does not contain.
      std::string l = t;
      // Columns follow in the order the database reports them, each after a bar. A debit of
      // company 1 thus becomes a line such as DEBITOFEDERAL|1|..., and the bars keep neighbouring
      // values from running together: 1 and 12 read |1|12, while 11 and 2 read |11|2.
      for (int i = 0; i < ds->FieldCount(); ++i) l += "|" + pl::VarToStr(ds->Fields(i)->AsVariant());
      linhas.push_back(l);
    }
    // Without the sort the same rows returned in another order would look like a change. The lines
    // are kept in a vector, not a set, so a row stored twice appears twice and a run that doubled
    // its rows is noticed.
    std::sort(linhas.begin(), linhas.end());
    // One row per line keeps the printed difference readable, since the tests output this text
    // when a comparison fails.
    for (const std::string& l : linhas) r += l + "\n";
  }
  // Empty tables add nothing, so a company without any declared rows gives an empty text, and two
  // empty texts would compare equal for no good reason. The test that stops each step guards
  // against this by first requiring a DEBITOFGTS line in the text it compares with.
  return r;
}

// The debits stamped long ago: any the apuração writes again is stamped now.
inline void CarimbarDebitosAntigos() {
  // One transaction for both updates. The order at the call matters: first the stamp, then the
  // text of ApuracaoGravadaEmpresa1 that later runs are compared with, otherwise the stamping
  // itself would appear as a difference. After a run that did write, the stamp must be set again
  // before the next comparison, as the loop over the statements does.
  pl::TTransacao t;
  // A repeated apuração of an unchanged month writes the same amounts, so company 1's code 1082 is
  // 2,621.76 before and after, and values alone could not tell a kept row from a rewritten one.
  // With the stamp set to the year 2000, a debit written by a run carries a recent time and
  // differs. There is no company filter: all rows of both tables are stamped, though only company
  // 1's are compared.
  for (const char* tabela : {"DEBITOFEDERAL", "DEBITOFGTS"})
    pl::ExecutarSQLDireto(std::string("UPDATE ") + tabela +
                          " SET DATAHORADEBITO = TIMESTAMP '2000-01-01 00:00:00'");
  // The apuração runs in another process on its own connection and sees the new stamps only once
  // they are committed; updates left open could also make it wait for the rows.
  t.Commit();
}

// The companies whose "calculating" mark is set.
inline std::string EmpresasMarcadas() {
  // Each code is followed by a blank: with companies 1 and 2 marked the result is "1 2 ", and with
  // none it is the empty string, which is what the test expects after every stop. A mark left
  // behind by an ended run would make later runs be refused as if someone were still at work.
  std::string r;
  // The mark is a user code in CODIGOUSUARIOCALCULANDO, and null means that the company is free.
  // No company is filtered out, so a run for company 1 that left another company marked is caught
  // as well. ORDER BY 1 sorts by the first selected column, which makes the text the same from one
  // call to the next.
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA FROM CFGEMPRESAMOX WHERE CODIGOUSUARIOCALCULANDO IS NOT NULL ORDER BY 1");
  // The text names the companies, not just their number, so that a failed check shows which of
  // them stayed marked.
  for (ds->First(); !ds->Eof(); ds->Next()) r += ds->Fields(0)->AsString() + " ";
  return r;
}

// The tests look for this as part of the output, so what follows it may vary; one of them adds "
// Usuário: " to check that the holder is named too. It is what a generation, an export, an
// apuração or an accounting file started under a running calculation has to answer. Wording,
// accents and the final full stop must match the program's message exactly, and a change there has
// to be repeated here.
inline constexpr const char kMarcaDeCalculo[] = "Há outro usuário efetuando cálculo na empresa neste momento.";
// Expected when a calculation or the employer step is started while an apuração holds the company.
// The text stops after "Usuário: ", which leaves the user's name open but still requires that one
// is introduced. The two literals join without anything between them, so the blank after "nenhum"
// belongs to the message.
inline constexpr const char kMarcaDeApuracao[] =
    "Há outro usuário executando a apuração dos impostos e contribuições na empresa neste momento (nenhum "
    "cálculo está em andamento). Usuário: ";

// Company 1's DCTFWeb debits of 06/2025 written from the employer charges,
// value by revenue code.
inline std::map<int, double> DebitosJunhoEmpresa1() {
  // For the demonstration month the tests expect 1082 with 2,621.76 and 1138 with 5,598.51, and
  // after the salary correction 2,635.76 and 5,618.51. They fetch these with at(), which throws
  // for a missing code, so a debit that was not written fails the test and is not mistaken for a
  // zero. An empty map means that no such debit is recorded, which is how the employer step's test
  // sees that the refused apuração wrote nothing.
  std::map<int, double> r;
  // The key MOX-DCTFWEB restricts the sum to debits of that origin; others of the same month and
  // company stay out. Grouping by code adds up several rows of one code, so two rows of 100.00 and
  // 50.00 would come back as a single 150.00. The month is fixed by its first day, the date these
  // debits are found under.
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOIMPOSTO, SUM(VALORDEBITO) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 AND "
      "DATALCTOCTR = DATE '2025-06-01' AND CHAVEORIGEM = 'MOX-DCTFWEB' GROUP BY CODIGOIMPOSTO");
  // The grouping returns each code once, so the assignment cannot overwrite an earlier sum.
  // Expected figures are compared within 0.001 because the values are floating point, while two
  // maps read from unchanged rows are compared directly.
  for (ds->First(); !ds->Eof(); ds->Next()) r[ds->Fields(0)->AsInteger()] = ds->Fields(1)->AsFloat();
  return r;
}

// The files of a folder with their contents.
inline std::map<std::string, std::string> ArquivosDaPasta(const fs::path& pasta) {
  // A copy of the folder's state for before and after comparisons: a file added, removed, renamed
  // or changed in content makes two maps differ, while one rewritten with the same bytes does not.
  // The accounting test uses both directions, equal after a refusal and different once the month
  // has been recalculated and exported again.
  std::map<std::string, std::string> r;
  // With an error code the listing does not throw for a folder that does not exist; the result is
  // then an empty map. The accounting test asks for exactly one file before it compares, so that
  // two empty maps cannot pass as "unchanged".
  std::error_code ec;
  // Goes through the folder itself and not through folders below it. The order in which the system
  // lists the entries does not matter, because the map sorts them by name.
  for (const auto& e : fs::directory_iterator(pasta, ec)) {
    // Opened as binary so that the comparison is one of bytes, line ends included.
    std::ifstream f(e.path(), std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    // The key is the name without its folder, which is unique within one folder and keeps the maps
    // of two folders comparable.
    r[e.path().filename().string()] = t.str();
  }
  // Contents are held in memory whole, which suits the few small files a test writes, and it lets
  // a comparison be made after the files on disk have been replaced.
  return r;
}
// Expected from a calculation or a second generation started while a generation holds the company.
// It mentions a calculation only to say that none is under way, and it does not contain "efetuando
// cálculo"; the test searches for these words as well and requires them to be absent, so a refusal
// that blamed a calculation would fail. As with the apuração's text, it ends where the user's name
// begins.
inline constexpr const char kMarcaDeGeracao[] =
    "Há outro usuário executando a geração dos eventos periódicos do eSocial na empresa neste momento (nenhum "
    "cálculo está em andamento). Usuário: ";

}  // namespace teste_demo

// Expanded once for each fixture that is to run these tests. The fixture supplies what the bodies
// use unqualified: pasta_, ambiente_, Especificacao, Rodar, Calcular, Ler and Resultados. Database
// reads go through Ler, while the payroll runs are processes of their own, so they share committed
// data and files but no memory. Every line but the last must end in a backslash, and comments
// inside must use the block form: the lines are joined before comments are removed, so a // would
// swallow the rest of the macro. Tests change salaries and compare against hand-worked figures, so
// each relies on its fixture's starting data.
#define CASOS_LEITORES_AO_LADO_DO_CALCULO(Fixture)                                                             \
  /* Two companies calculated at once record the same statements' texts  */                                \
  /* (their key is the text's digest): the run held after finding a text */                                   \
  /* missing writes it after the other run committed it, and ends well,   */                                  \
  /* its results' reads recorded.                                          */                                 \
  TEST_F(Fixture, TwoRunsRecordingTheSameStatementTextAtOnceBothEndWell) {                                     \
    Ler([] {                                                                                                   \
      pl::TTransacao t;                                                                                        \
      pl::ExecutarSQLDireto("DELETE FROM LEITURACOMANDO");                                                     \
      t.Commit();                                                                                              \
    });                                                                                                        \
    auto calcular = [&](int empresa) {                                                                         \
      return "run TnmoxDPCalculo --db " + Especificacao() + " --selecao CodigoEmpresa=" +                      \
             std::to_string(empresa) + " --selecao CodigoPerCalculo=2 --yes";                                  \
    };                                                                                                         \
    teste_demo::TProcessoFolha primeiro(pasta_, "primeiro", ambiente_, calcular(1), "comando-conferido");      \
    ASSERT_TRUE(primeiro.Chegou()) << primeiro.Terminar().Err;                                                 \
    const teste_demo::TSaida segundo = Rodar(calcular(2));                                                     \
    EXPECT_EQ(segundo.Codigo, 0) << segundo.Out << segundo.Err;                                                \
    const teste_demo::TSaida p = primeiro.Terminar();                                                          \
    EXPECT_EQ(p.Codigo, 0) << p.Out << p.Err;                                                                  \
    Ler([] {                                                                                                   \
      for (int empresa : {1, 2}) {                                                                             \
        auto pend = pl::ExecutarSQL("SELECT COUNT(*) FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = :E AND "     \
                                    "CODIGOPERCALCULO = 2 AND SEQ = -1", pl::Variant(empresa));                \
        EXPECT_EQ(pend->Fields(0)->AsInteger(), 0) << "empresa " << empresa;                                  \
        auto lidas = pl::ExecutarSQL("SELECT COUNT(*) FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = :E AND "    \
                                     "CODIGOPERCALCULO = 2 AND SEQ > 0", pl::Variant(empresa));                \
        EXPECT_GT(lidas->Fields(0)->AsInteger(), 0) << "empresa " << empresa;                                 \
      }                                                                                                        \
    });                                                                                                        \
  }                                                                                                            \
                                                                                                               \
  /* A generation reading the month while the clerk recalculates, and the */                                 \
  /* other order: the second one is refused with the mark's message; the */                                  \
  /* next generation records the payroll calculated last. */                                                 \
  TEST_F(Fixture, AGenerationBesideARecalculationNeverMarksWhatItDidNotGenerate) {                             \
    CASOS_SUCESSAO_CARGA_EMPRESA_1();                                                                          \
    const std::string gerar = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                         \
                              " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +    \
                              " pCodigoEmpresa=1 pCompet=06/2025 pEventoInicialPeriodico=12001 --yes";        \
    const std::string calcular = "run TnmoxDPCalculo --db " + Especificacao() +                               \
                                 " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes";             \
    auto consultar = [&](const std::string& sql) {                                                             \
      std::string r;                                                                                           \
      Ler([&] { r = pl::ExecutarSQL(sql)->Fields(0)->AsString(); });                                          \
      return r;                                                                                                \
    };                                                                                                         \
    const std::string s1200 = "SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-1200'"; \
    const std::string salario = "SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "          \
                                "CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 1";         \
    /* The clerk corrects contract 1's salary; the month is not calculated again yet. */                      \
    Ler([] {                                                                                                   \
      pl::TTransacao t;                                                                                        \
      pl::ExecutarSQLDireto("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND "    \
                            "CODIGOFUNCCONTR = 1");                                                            \
      t.Commit();                                                                                              \
    });                                                                                                        \
    const std::string antigo = consultar(salario);                                                             \
    {                                                                                                          \
      SCOPED_TRACE("a geração lê primeiro");                                                                   \
      teste_demo::TProcessoFolha geracao(pasta_, "geracao", ambiente_, gerar, "geracao-lida");                \
      ASSERT_TRUE(geracao.Chegou()) << geracao.Terminar().Err;                                                 \
      /* the calculation and a second generation are refused naming the */                                   \
      /* generation that holds the company: no one is calculating */                                          \
      const teste_demo::TSaida recalculo = Rodar(calcular);                                                    \
      EXPECT_EQ(recalculo.Codigo, 1) << recalculo.Out << recalculo.Err;                                        \
      const teste_demo::TSaida outra = Rodar(gerar);                                                           \
      EXPECT_EQ(outra.Codigo, 1) << outra.Out << outra.Err;                                                    \
      for (const teste_demo::TSaida* r : {&recalculo, &outra}) {                                               \
        EXPECT_NE((r->Out + r->Err).find(teste_demo::kMarcaDeGeracao), std::string::npos) << r->Out << r->Err; \
        EXPECT_EQ((r->Out + r->Err).find("efetuando cálculo"), std::string::npos) << r->Out << r->Err;         \
      }                                                                                                        \
      const teste_demo::TSaida g = geracao.Terminar();                                                         \
      EXPECT_EQ(g.Codigo, 0) << g.Out << g.Err;                                                                \
    }                                                                                                          \
    EXPECT_EQ(consultar(salario), antigo) << "o recálculo recusado não gravou nada";                           \
    const std::string geradas = consultar(s1200);                                                              \
    EXPECT_NE(geradas, "0");                                                                                   \
    {                                                                                                          \
      SCOPED_TRACE("o cálculo marca primeiro");                                                                \
      teste_demo::TProcessoFolha recalculo(pasta_, "recalculo", ambiente_, calcular, "calculo-marcado");       \
      ASSERT_TRUE(recalculo.Chegou()) << recalculo.Terminar().Err;                                             \
      const teste_demo::TSaida g = Rodar(gerar);                                                               \
      EXPECT_EQ(g.Codigo, 1) << g.Out << g.Err;                                                                \
      EXPECT_NE((g.Out + g.Err).find(teste_demo::kMarcaDeCalculo), std::string::npos) << g.Out << g.Err;       \
      const teste_demo::TSaida c = recalculo.Terminar();                                                       \
      EXPECT_EQ(c.Codigo, 0) << c.Out << c.Err;                                                                \
    }                                                                                                          \
    EXPECT_NE(consultar(salario), antigo) << "o recálculo gravou o salário corrigido";                         \
    EXPECT_EQ(consultar(s1200), geradas) << "a geração recusada não gravou nada";                              \
    /* The corrected payroll reaches eSocial: contract 1's S-1200 recorded */                                 \
    /* again, with the new salary, and its rows marked. */                                                    \
    const teste_demo::TSaida g = Rodar(gerar);                                                                 \
    EXPECT_EQ(g.Codigo, 0) << g.Out << g.Err;                                                                  \
    EXPECT_EQ((g.Out + g.Err).find("Nenhum evento gravado"), std::string::npos) << g.Out << g.Err;             \
    EXPECT_EQ(consultar("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 " \
                        "AND CODIGOFUNCCONTR = 1 AND COALESCE(GEROUTRANSACAOESOCIAL1200, 0) = 0"),             \
              "0");                                                                                            \
    const std::string xml = consultar(                                                                         \
        "SELECT X.XML FROM ESOCIALXML X WHERE X.CODIGOEMPRESA = 1 AND X.CODIGOESOCIALTRANSACAO = (SELECT "     \
        "MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1200 D ON D.CODIGOEMPRESA = " \
        "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO JOIN FUNCCONTRATO F ON "      \
        "F.CODIGOEMPRESA = T.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = 1 JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = " \
        "F.CODIGOFUNCPESSOA AND P.CPFFUNC = D.CPFFUNC WHERE T.CODIGOEMPRESA = 1)");                            \
    char novo[32];                                                                                             \
    std::snprintf(novo, sizeof novo, "%.2f", std::stod(consultar(salario)));                                   \
    EXPECT_NE(pl::DescompactarXML(xml).find("<vrRubr>" + std::string(novo) + "</vrRubr>"), std::string::npos)  \
        << novo << "\n" << pl::DescompactarXML(xml);                                                           \
  }                                                                                                            \
                                                                                                               \
  /* The bank export beside a recalculation, both orders: an export that */                                  \
  /* read the net amounts before a recalculation committed says so, and one */                               \
  /* started while a calculation runs is refused with the mark's message; */                                 \
  /* neither writes a file or takes a number. The next export pays the    */                                 \
  /* amounts recalculated: its file differs from the one before by what   */                                 \
  /* the recorded net amounts differ by.                                   */                                \
  TEST_F(Fixture, ABankExportBesideARecalculationPaysThePayrollRecorded) {                                     \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                          \
    const std::string calcular = "run TnmoxDPCalculo --db " + Especificacao() +                               \
                                 " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes";             \
    std::string seq;                                                                                           \
    Ler([&] { seq = teste_demo::SeqArqDemo(1, 1); });                                                          \
    const int proximo = (seq == "-" ? 0 : std::stoi(seq)) + 1;                                                 \
    auto exportar = [&](const std::string& pasta, int numero) {                                                \
      return "run TnmoxDPExportSal --db " + Especificacao() +                                                  \
             " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 CodigoEstab=1 Banco=1 "   \
             "AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 GerarVlr=1 CodigoPerCalc=2 Funcs=1.. "         \
             "DataGerac=03/07/2025 DataPgto=05/07/2025 DataInicial=03/07/2025 DataFinal=31/07/2025 "           \
             "NumeroSeqArq=" + std::to_string(numero) + " PastaArq=" + pasta + " pImprimirRel=0 --yes";        \
    };                                                                                                         \
    /* The net amounts recorded for company 1, in cents. */                                                   \
    auto liquido = [&] {                                                                                       \
      long long total = 0;                                                                                     \
      for (const auto& [k, r] : Resultados())                                                                  \
        if (k.first == 1) total += std::llround(r.Liquido * 100);                                              \
      return total;                                                                                            \
    };                                                                                                         \
    auto pago = [](const std::string& arquivo) {                                                               \
      long long total = 0;                                                                                     \
      for (const auto& [favorecido, centavos] : teste_demo::SegmentosA(pl::LerArquivo(arquivo))) total += centavos; \
      return total;                                                                                            \
    };                                                                                                         \
    const std::string antes = (pasta_ / "antes").string(), primeira = (pasta_ / "primeira").string();          \
    const std::string segunda = (pasta_ / "segunda").string();                                                 \
    const teste_demo::TSaida base = Rodar(exportar(antes, proximo));                                           \
    ASSERT_EQ(base.Codigo, 0) << base.Out << base.Err;                                                         \
    const long long gravado = liquido();                                                                       \
    {                                                                                                          \
      SCOPED_TRACE("a exportação lê primeiro");                                                                \
      teste_demo::TProcessoFolha exportacao(pasta_, "exportacao", ambiente_, exportar(primeira, proximo + 1), \
                                            "exportacao-lida");                                                \
      ASSERT_TRUE(exportacao.Chegou()) << exportacao.Terminar().Err;                                           \
      /* With the nets read, the clerk enters 10 hours of overtime of \
         contract 1 and recalculates (entered before, the stale result \
         would refuse the export itself). */ \
      const teste_demo::TSaida horas = Rodar(                                                                  \
          "run TnmoxDPEventoVarMultiplo --db " + Especificacao() +                                             \
          " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 Tipo=1 AtualizarIncluir=1 " \
          "Funcs=1 Eventos=40 ValorRef=10 --yes");                                                             \
      ASSERT_EQ(horas.Codigo, 0) << horas.Out << horas.Err;                                                    \
      const teste_demo::TSaida recalculo = Rodar(calcular);                                                    \
      EXPECT_EQ(recalculo.Codigo, 0) << recalculo.Out << recalculo.Err;                                        \
      const teste_demo::TSaida e = exportacao.Terminar();                                                      \
      EXPECT_EQ(e.Codigo, 1) << e.Out << e.Err;                                                                \
      EXPECT_NE(e.Err.find("Os resultados do cálculo da empresa 1 mudaram durante a exportação (um cálculo "   \
                           "gravou novos resultados depois da leitura dos líquidos): nenhum arquivo foi gravado " \
                           "e nenhum número seqüencial foi usado. Exporte de novo."),                          \
                std::string::npos)                                                                             \
          << e.Out << e.Err;                                                                                   \
      /* A file refused after its check was never said to be written. */                                     \
      EXPECT_EQ((e.Out + e.Err).find("Arquivo gerado com sucesso"), std::string::npos) << e.Out << e.Err;      \
    }                                                                                                          \
    EXPECT_FALSE(std::filesystem::exists(pl::JuntarCaminho(primeira, "BB0001.0001")));                         \
    Ler([&] { EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), std::to_string(proximo)); });                           \
    const long long recalculado = liquido();                                                                   \
    EXPECT_NE(recalculado, gravado);                                                                           \
    {                                                                                                          \
      SCOPED_TRACE("o cálculo marca primeiro");                                                                \
      teste_demo::TProcessoFolha recalculo(pasta_, "recalculo", ambiente_, calcular, "calculo-marcado");       \
      ASSERT_TRUE(recalculo.Chegou()) << recalculo.Terminar().Err;                                             \
      const teste_demo::TSaida e = Rodar(exportar(segunda, proximo + 1));                                      \
      EXPECT_EQ(e.Codigo, 1) << e.Out << e.Err;                                                                \
      EXPECT_NE((e.Out + e.Err).find(teste_demo::kMarcaDeCalculo), std::string::npos) << e.Out << e.Err;       \
      const teste_demo::TSaida c = recalculo.Terminar();                                                       \
      EXPECT_EQ(c.Codigo, 0) << c.Out << c.Err;                                                                \
    }                                                                                                          \
    {                                                                                                          \
      SCOPED_TRACE("o cálculo marca durante a exportação");                                                    \
      teste_demo::TProcessoFolha exportacao(pasta_, "exportacao2", ambiente_, exportar(segunda, proximo + 1), \
                                            "exportacao-lida");                                                \
      ASSERT_TRUE(exportacao.Chegou()) << exportacao.Terminar().Err;                                           \
      teste_demo::TProcessoFolha recalculo(pasta_, "recalculo2", ambiente_, calcular, "calculo-marcado");      \
      ASSERT_TRUE(recalculo.Chegou()) << recalculo.Terminar().Err;                                             \
      const teste_demo::TSaida e = exportacao.Terminar();                                                      \
      EXPECT_EQ(e.Codigo, 1) << e.Out << e.Err;                                                                \
      EXPECT_NE((e.Out + e.Err).find(teste_demo::kMarcaDeCalculo), std::string::npos) << e.Out << e.Err;       \
      const teste_demo::TSaida c = recalculo.Terminar();                                                       \
      EXPECT_EQ(c.Codigo, 0) << c.Out << c.Err;                                                                \
    }                                                                                                          \
    EXPECT_FALSE(std::filesystem::exists(pl::JuntarCaminho(segunda, "BB0001.0001")));                          \
    Ler([&] { EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), std::to_string(proximo)); });                           \
    const teste_demo::TSaida e = Rodar(exportar(segunda, proximo + 1));                                        \
    ASSERT_EQ(e.Codigo, 0) << e.Out << e.Err;                                                                  \
    EXPECT_NE(e.Out.find("Arquivo gerado com sucesso"), std::string::npos) << e.Out;                           \
    EXPECT_EQ(pago(pl::JuntarCaminho(segunda, "BB0001.0001")) - pago(pl::JuntarCaminho(antes, "BB0001.0001")), \
              recalculado - gravado);                                                                          \
  }                                                                                                            \
                                                                                                               \
  /* A month exported twice into two folders is told: the second export names */                               \
  /* the recorded file (its number, date and total, read back from the file) */                                \
  /* and is refused unless the clerk confirms. A recalculation that moves a */                                 \
  /* net such a file pays names the file, its number and the contract; the */                                  \
  /* next export of the period says the recorded file is stale, and its */                                     \
  /* re-send under the same number pays the new nets. */                                                       \
  TEST_F(Fixture, AMonthExportedTwiceIsToldAndARecalculationNamesTheStaleFile) {                               \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                          \
    const std::string calcular = "run TnmoxDPCalculo --db " + Especificacao() +                                \
                                 " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes";              \
    std::string seq;                                                                                           \
    Ler([&] { seq = teste_demo::SeqArqDemo(1, 1); });                                                          \
    const int p = (seq == "-" ? 0 : std::stoi(seq)) + 1;                                                       \
    auto exportar = [&](const std::string& pasta, int numero, const char* resposta) {                          \
      return "run TnmoxDPExportSal --db " + Especificacao() +                                                  \
             " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 CodigoEstab=1 Banco=1 "  \
             "AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 GerarVlr=1 CodigoPerCalc=2 Funcs=1.. "        \
             "DataGerac=03/07/2025 DataPgto=05/07/2025 DataInicial=03/07/2025 DataFinal=31/07/2025 "           \
             "NumeroSeqArq=" + std::to_string(numero) + " PastaArq=" + pasta + " pImprimirRel=0 " + resposta;  \
    };                                                                                                         \
    const std::string x = (pasta_ / "outX").string(), y = (pasta_ / "outY").string(),                          \
                      z = (pasta_ / "outZ").string();                                                          \
    const std::string arqX = pl::JuntarCaminho(x, "BB0001.0001"), arqY = pl::JuntarCaminho(y, "BB0001.0001");  \
    teste_demo::TSaida s = Rodar(exportar(x, p, "--yes"));                                                     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const auto pagosX = teste_demo::SegmentosA(pl::LerArquivo(arqX));                                          \
    long long totalX = 0;                                                                                      \
    for (const auto& [favorecido, centavos] : pagosX) totalX += centavos;                                      \
    const std::string fato = "O período 2 já foi exportado: " + std::to_string(pagosX.size()) + " dos " +      \
                             std::to_string(pagosX.size()) + " favorecidos deste arquivo já estão no arquivo " + \
                             std::to_string(p) + " (" + arqX + "), gerado em ";                                \
    const std::string total = "total de R$ " + teste_demo::Reais(totalX / 100.0) + ".";                        \
    /* Unanswered, the second export writes nothing and takes no number. */                                    \
    s = Rodar(exportar(y, p + 1, "--no"));                                                                     \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                  \
    EXPECT_NE((s.Out + s.Err).find(fato), std::string::npos) << s.Out << s.Err;                                \
    EXPECT_NE((s.Out + s.Err).find(total), std::string::npos) << s.Out << s.Err;                               \
    EXPECT_NE((s.Out + s.Err).find("o banco paga esses favorecidos duas vezes"), std::string::npos) << s.Err;  \
    EXPECT_FALSE(std::filesystem::exists(arqY));                                                               \
    Ler([&] { EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), std::to_string(p)); });                                  \
    /* Confirmed, it is written and says so. */                                                                \
    s = Rodar(exportar(y, p + 1, "--yes"));                                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(s.Out.find("Gerado mesmo assim, por confirmação."), std::string::npos) << s.Out;                 \
    EXPECT_EQ(teste_demo::SegmentosA(pl::LerArquivo(arqY)), pagosX);                                           \
    /* The clerk corrects contract 1's salary and recalculates: both files */                                  \
    /* pay the old net. */                                                                                     \
    Ler([&] {                                                                                                  \
      pl::TTransacao t;                                                                                        \
      pl::ExecutarSQLDireto("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND "    \
                            "CODIGOFUNCCONTR = 1");                                                            \
      t.Commit();                                                                                              \
    });                                                                                                        \
    s = Rodar(calcular);                                                                                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(s.Out.find("Arquivos bancários desatualizados: o cálculo mudou líquidos que eles pagam"),        \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    for (auto [n, arq] : {std::pair{p, arqX}, std::pair{p + 1, arqY}})                                         \
      EXPECT_NE(s.Out.find("O arquivo " + std::to_string(n) + " (" + arq + "), gerado em "), std::string::npos)\
          << s.Out;                                                                                            \
    EXPECT_NE(s.Out.find("paga os líquidos anteriores do contrato 1 da empresa 1: não o envie; gere-o de novo com "\
                         "o número seqüencial " + std::to_string(p) + " (reenvio)."),                          \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    /* The next export of the period says the recorded file is stale. */                                       \
    s = Rodar(exportar(z, p + 2, "--no"));                                                                     \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                  \
    EXPECT_NE((s.Out + s.Err).find("os líquidos do contrato 1 da empresa 1 mudaram depois dele: o arquivo registrado "\
                                   "está desatualizado"),                                                      \
              std::string::npos)                                                                               \
        << s.Out << s.Err;                                                                                     \
    /* The re-send of number p pays the new nets and says what it mends; */                                    \
    /* file p + 1 is still recorded with the old ones (confirmed again). */                                    \
    s = Rodar(exportar(x, p, "--yes"));                                                                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(s.Out.find("O arquivo registrado com o número " + std::to_string(p) + " estava desatualizado"),  \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    EXPECT_NE(teste_demo::SegmentosA(pl::LerArquivo(arqX)), pagosX);                                           \
    s = Rodar(calcular);                                                                                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_EQ(s.Out.find("O arquivo " + std::to_string(p) + " ("), std::string::npos) << s.Out;                \
    EXPECT_NE(s.Out.find("O arquivo " + std::to_string(p + 1) + " ("), std::string::npos) << s.Out;            \
  }                                                                                                            \
                                                                                                               \
  /* A stop at the bank export's last steps, each told as what happened: */                                  \
  /* before the commit everything is undone (no file, no number); during */                                  \
  /* the commit and the file's move the step goes to its end (the file in */                                 \
  /* place with its number). A kill between the commit and the move leaves */                                \
  /* the number recorded and the earlier file in place: the next export */                                   \
  /* that replaces it names the number that file carries, and the number */                                  \
  /* recorded and never delivered. */                                                                        \
  TEST_F(Fixture, TheBankExportsLastStepsAreToldAsWhatHappened) {                                              \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                          \
    std::string seq;                                                                                           \
    Ler([&] { seq = teste_demo::SeqArqDemo(1, 1); });                                                          \
    int numero = (seq == "-" ? 0 : std::stoi(seq));                                                            \
    const std::string pasta = (pasta_ / "banco").string();                                                     \
    const std::string arquivo = pl::JuntarCaminho(pasta, "BB0001.0001");                                       \
    auto exportarEm = [&](int n, const std::string& destino) {                                                 \
      return "run TnmoxDPExportSal --db " + Especificacao() +                                                  \
             " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 CodigoEstab=1 Banco=1 "   \
             "AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 GerarVlr=1 CodigoPerCalc=2 Funcs=1.. "         \
             "DataGerac=03/07/2025 DataPgto=05/07/2025 DataInicial=03/07/2025 DataFinal=31/07/2025 "           \
             "NumeroSeqArq=" + std::to_string(n) + " PastaArq=" + destino + " pImprimirRel=0 --yes";           \
    };                                                                                                         \
    auto exportar = [&](int n) { return exportarEm(n, pasta); };                                               \
    auto nsa = [&](int n) {                                                                                    \
      char b[16];                                                                                              \
      std::snprintf(b, sizeof b, "%06d", n);                                                                   \
      return std::string(b);                                                                                   \
    };                                                                                                         \
    {                                                                                                          \
      SCOPED_TRACE("SIGTERM antes da confirmação");                                                            \
      teste_demo::TProcessoFolha e(pasta_, "antes", ambiente_, exportar(numero + 1), "exportacao-lida");      \
      ASSERT_TRUE(e.Chegou()) << e.Terminar().Err;                                                             \
      e.Sinal(SIGTERM);                                                                                        \
      ASSERT_TRUE(e.Escreveu(std::string("interrompendo (SIGTERM); ") + pl::kAvisoInterrupcao));               \
      const teste_demo::TSaida s = e.Terminar();                                                               \
      EXPECT_EQ(s.Codigo, 3) << s.Out << s.Err;                                                                \
      EXPECT_NE(s.Err.find("comando interrompido (SIGTERM); o que estava em andamento foi desfeito."),        \
                std::string::npos)                                                                             \
          << s.Err;                                                                                            \
      EXPECT_FALSE(std::filesystem::exists(arquivo));                                                          \
      Ler([&] { EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), seq); });                                              \
    }                                                                                                          \
    {                                                                                                          \
      SCOPED_TRACE("SIGTERM durante a confirmação e a gravação");                                              \
      teste_demo::TProcessoFolha e(pasta_, "durante", ambiente_, exportar(++numero), "publicacao-arquivos");  \
      ASSERT_TRUE(e.Chegou()) << e.Terminar().Err;                                                             \
      e.Sinal(SIGTERM);                                                                                        \
      ASSERT_TRUE(e.Escreveu("sinal recebido (SIGTERM) durante a gravação do arquivo bancário; ela vai até o fim")); \
      const teste_demo::TSaida s = e.Terminar();                                                               \
      EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
      EXPECT_EQ(s.Err.find(pl::kAvisoInterrupcao), std::string::npos) << s.Err;                               \
      ASSERT_TRUE(std::filesystem::exists(arquivo));                                                           \
      EXPECT_EQ(teste_demo::NsaDoArquivo(arquivo), nsa(numero));                                               \
      Ler([&] { EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), std::to_string(numero)); });                          \
    }                                                                                                          \
    {                                                                                                          \
      SCOPED_TRACE("morto entre a confirmação e a gravação");                                                  \
      teste_demo::TProcessoFolha e(pasta_, "morto", ambiente_, exportar(numero + 1), "publicacao-arquivos");  \
      ASSERT_TRUE(e.Chegou()) << e.Terminar().Err;                                                             \
      e.Sinal(SIGKILL);                                                                                        \
      e.Terminar();                                                                                            \
      Ler([&] { EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), std::to_string(numero + 1)); });                      \
      EXPECT_EQ(teste_demo::NsaDoArquivo(arquivo), nsa(numero)) << "o arquivo anterior ficou no lugar";        \
    }                                                                                                          \
    /* The next export names the number recorded and never delivered, the */                                   \
    /* number the file under its name carries, and what to tell the bank: this */                              \
    /* file pays the month of the number lost, which is not to be sent again. */                               \
    const std::string perdido = std::to_string(numero + 1);                                                    \
    const teste_demo::TSaida s = Rodar(exportar(numero + 2));                                                  \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(s.Out.find("Arquivo " + arquivo + " substituído: ele tinha o número seqüencial " +               \
                         std::to_string(numero) + "."),                                                        \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    EXPECT_NE(s.Out.find(" desta conta foi registrado em "), std::string::npos) << s.Out;                      \
    EXPECT_NE(s.Out.find("para o arquivo " + arquivo + ", mas o arquivo não chegou à pasta (a " +              \
                         "exportação parou entre o registro do número e a gravação do arquivo): o " +          \
                         "arquivo que está com esse nome tem o número " + std::to_string(numero) +             \
                         ". O banco não recebeu o número " + perdido + ". Este arquivo, de número " +          \
                         std::to_string(numero + 2) + ", paga os "),                                           \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    EXPECT_NE(s.Out.find(" favorecidos do número " + perdido + ": antes de enviá-lo, avise o banco " +         \
                         "de que o número " + perdido + " não será enviado. Não gere o número " +              \
                         perdido + " de novo: o banco pagaria esses favorecidos duas vezes."),                 \
              std::string::npos)                                                                               \
        << s.Out;                                                                                              \
    EXPECT_EQ(s.Out.find("exportando de novo"), std::string::npos) << s.Out;                                   \
    EXPECT_EQ(teste_demo::NsaDoArquivo(arquivo), nsa(numero + 2));                                             \
    /* Named once: the next file follows one the bank got. */                                                  \
    const teste_demo::TSaida depois = Rodar(exportar(numero + 3));                                             \
    EXPECT_EQ(depois.Codigo, 0) << depois.Out << depois.Err;                                                   \
    EXPECT_NE(depois.Out.find("substituído: ele tinha o número seqüencial " + std::to_string(numero + 2) +     \
                              "."),                                                                            \
              std::string::npos)                                                                               \
        << depois.Out;                                                                                         \
    EXPECT_EQ(depois.Out.find("não chegou à pasta"), std::string::npos) << depois.Out;                         \
    EXPECT_EQ(teste_demo::NsaDoArquivo(arquivo), nsa(numero + 3));                                             \
  }                                                                                                            \
                                                                                                               \
  /* The apuração and the accounting file read what a calculation records:  */                                 \
  /* beside a recalculation of the company (held once its companies are     */                                 \
  /* marked) each is refused naming the holder, exit 1, and writes nothing  */                                 \
  /* (the debits and the file of the month as they were); after it, they    */                                 \
  /* write the recalculated month. By hand, company 1's June: the bases     */                                 \
  /* 27,992.55, 1138 20 % 5,598.51, the INSS withheld 1082 2,621.76; 1/1's  */                                 \
  /* salary 4,850.00 corrected by 100.00: its INSS 488.60 + 100.00 x 14 % = */                                 \
  /* 502.60, so 1082 2,635.76 and 1138 20 % of 28,092.55 = 5,618.51. The    */                                 \
  /* other order: a recalculation started while the apuração holds the      */                                 \
  /* company is refused naming the apuração and changes nothing (a second  */                                 \
  /* correction of the salary stays uncalculated).                          */                                 \
  TEST_F(Fixture, TheApuracaoAndTheAccountingFileBesideARecalculationAreRefused) {                             \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                       \
    const std::filesystem::path ctb = pasta_ / "contabilidade";                                                \
    std::filesystem::create_directories(ctb);                                                                  \
    const std::string apurar = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                         \
                               " run TnDPGerarImpostoFederal --db " + Especificacao() +                        \
                               " pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=1 --yes";                       \
    const std::string contabilizar = "run TnmoxDPContabilizacao --db " + Especificacao() +                     \
                                     " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 Empresas=1 TipoCtb=2 " \
                                     "TipoArqTexto=2 PastaArq=" + ctb.string() + " --yes";                     \
    const std::string calcular = "run TnmoxDPCalculo --db " + Especificacao() +                                \
                                 " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes";              \
    auto debitos = [&] {                                                                                       \
      std::map<int, double> d;                                                                                 \
      Ler([&] { d = teste_demo::DebitosJunhoEmpresa1(); });                                                    \
      return d;                                                                                                \
    };                                                                                                         \
    for (const std::string* r : {&apurar, &contabilizar}) {                                                    \
      const teste_demo::TSaida s = Rodar(*r);                                                                  \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    }                                                                                                          \
    const std::map<int, double> antes = debitos();                                                             \
    EXPECT_NEAR(antes.at(1082), 2621.76, 0.001);                                                               \
    EXPECT_NEAR(antes.at(1138), 5598.51, 0.001);                                                               \
    const auto arquivos = teste_demo::ArquivosDaPasta(ctb);                                                    \
    ASSERT_EQ(arquivos.size(), 1u);                                                                            \
    Ler([] {                                                                                                   \
      pl::TTransacao t;                                                                                        \
      pl::ExecutarSQLDireto("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND "    \
                            "CODIGOFUNCCONTR = 1");                                                            \
      t.Commit();                                                                                              \
    });                                                                                                        \
    {                                                                                                          \
      SCOPED_TRACE("o cálculo marca primeiro");                                                                \
      teste_demo::TProcessoFolha recalculo(pasta_, "recalculo", ambiente_, calcular, "calculo-marcado");       \
      ASSERT_TRUE(recalculo.Chegou()) << recalculo.Terminar().Err;                                             \
      for (const std::string* r : {&apurar, &contabilizar}) {                                                  \
        const teste_demo::TSaida s = Rodar(*r);                                                                \
        EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                              \
        EXPECT_NE((s.Out + s.Err).find(std::string(teste_demo::kMarcaDeCalculo) + " Usuário: "), std::string::npos) \
            << s.Out << s.Err;                                                                                 \
        EXPECT_NE((s.Out + s.Err).find("Operação abortada: nada foi alterado."), std::string::npos) << s.Out << s.Err; \
      }                                                                                                        \
      EXPECT_EQ(teste_demo::ArquivosDaPasta(ctb), arquivos);                                                   \
      const teste_demo::TSaida c = recalculo.Terminar();                                                       \
      EXPECT_EQ(c.Codigo, 0) << c.Out << c.Err;                                                                \
      EXPECT_EQ(debitos(), antes);                                                                             \
    }                                                                                                          \
    {                                                                                                          \
      SCOPED_TRACE("a apuração marca primeiro");                                                               \
    /* The tax of contract 1 as calculated, and its dependant entered (a result                                \
       that read a salary changed since would refuse the apuração itself). */                                  \
    const std::string irrf = "SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "           \
                                "CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 810";         \
    double calculado = 0;                                                                                      \
    Ler([&] {                                                                                                  \
      calculado = pl::ExecutarSQL(irrf)->Fields(0)->AsFloat();                                              \
      pl::TTransacao t;                                                                                        \
      pl::ExecutarSQLDireto(                                                                                   \
          "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, "      \
          "PARENTESCO, IDADELIMSALFAM, IDADELIMIR, FORMACONTROLEIR, ENTREGACERT) VALUES (1, 1, 1, "            \
          "'Rita Souza', "                                                                                     \
          "DATE '2015-05-10', 3, 14, 21, 1, DATE '2016-01-04')");                                              \
      t.Commit();                                                                                              \
    });                                                                                                        \
    EXPECT_GT(calculado, 0);                                                                                   \
    teste_demo::TProcessoFolha apuracao(pasta_, "apuracao", ambiente_, apurar, "apuracao-lida");               \
    ASSERT_TRUE(apuracao.Chegou()) << apuracao.Terminar().Err;                                                 \
    const teste_demo::TSaida c = Rodar(calcular);                                                              \
    EXPECT_EQ(c.Codigo, 1) << c.Out << c.Err;                                                                  \
    EXPECT_NE((c.Out + c.Err).find(teste_demo::kMarcaDeApuracao), std::string::npos) << c.Out << c.Err;        \
    const teste_demo::TSaida a = apuracao.Terminar();                                                          \
    EXPECT_EQ(a.Codigo, 0) << a.Out << a.Err;                                                                  \
    Ler([&] { EXPECT_NEAR(pl::ExecutarSQL(irrf)->Fields(0)->AsFloat(), calculado, 0.001); });               \
  }                                                                                                            \
  const std::map<int, double> novos = debitos();                                                               \
    EXPECT_NEAR(novos.at(1082), 2635.76, 0.001);                                                               \
    EXPECT_NEAR(novos.at(1138), 5618.51, 0.001);                                                               \
    /* The dependant left the month stale: calculated again, as the list asks, \
       before the accounting file. */ \
    const teste_demo::TSaida r = Rodar(calcular);                                                              \
    ASSERT_EQ(r.Codigo, 0) << r.Out << r.Err;                                                                  \
    const teste_demo::TSaida s = Rodar(contabilizar);                                                          \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    EXPECT_NE(teste_demo::ArquivosDaPasta(ctb), arquivos) << "o arquivo traz o mês recalculado";               \
  }                                                                                                            \
                                                                                                               \
  /* The employer step on its own and the apuração hold each other off, as */                                  \
  /* the apuração and a calculation do: each rewrites or reads the charges */                                  \
  /* of the company. With the apuração held once it read the charges (seam */                                  \
  /* apuracao-lida), the employer step is refused naming it and changes */                                     \
  /* nothing, and the apuração ends with the charges it read, one apuração */                                  \
  /* of one month: company 1's June, 1082 2,621.76, 1138 5,598.51. With */                                     \
  /* the employer step held at its first charge written (FOLHA_PARADA), */                                     \
  /* the apuração is refused naming it and writes nothing; after the step */                                   \
  /* it runs. */                                                                                               \
  TEST_F(Fixture, TheEmployerStepAndTheApuracaoHoldEachOtherOff) {                                             \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                       \
    const std::string apurar = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                         \
                               " run TnDPGerarImpostoFederal --db " + Especificacao() +                        \
                               " pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=1 --yes";                       \
    const std::string patronal = "run TnMoxDPCalculoPatronaleSocial --db " + Especificacao() +                 \
                                 " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 Empresas=1 --yes";\
    auto debitos = [&] {                                                                                       \
      std::map<int, double> d;                                                                                 \
      Ler([&] { d = teste_demo::DebitosJunhoEmpresa1(); });                                                    \
      return d;                                                                                                \
    };                                                                                                         \
    auto encargos = [&] {                                                                                      \
      std::string r;                                                                                           \
      Ler([&] {                                                                                                \
        r = pl::ExecutarSQL("SELECT COUNT(*), MAX(DATAHORALCTO) FROM CALCULOENCARGOS WHERE CODIGOEMPRESA = 1") \
                ->Fields(1)                                                                                    \
                ->AsString();                                                                                  \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    {                                                                                                          \
      SCOPED_TRACE("a apuração lê primeiro");                                                                  \
      const std::string gravados = encargos();                                                                 \
      teste_demo::TProcessoFolha apuracao(pasta_, "apuracao", ambiente_, apurar, "apuracao-lida");             \
      ASSERT_TRUE(apuracao.Chegou()) << apuracao.Terminar().Err;                                               \
      const teste_demo::TSaida p = Rodar(patronal);                                                            \
      EXPECT_EQ(p.Codigo, 1) << p.Out << p.Err;                                                                \
      EXPECT_NE((p.Out + p.Err).find(teste_demo::kMarcaDeApuracao), std::string::npos) << p.Out << p.Err;      \
      const teste_demo::TSaida a = apuracao.Terminar();                                                        \
      EXPECT_EQ(a.Codigo, 0) << a.Out << a.Err;                                                                \
      EXPECT_EQ(encargos(), gravados) << "o cálculo patronal recusado não gravou nada";                        \
      const std::map<int, double> d = debitos();                                                               \
      EXPECT_NEAR(d.at(1082), 2621.76, 0.001);                                                                 \
      EXPECT_NEAR(d.at(1138), 5598.51, 0.001);                                                                 \
    }                                                                                                          \
    {                                                                                                          \
      SCOPED_TRACE("o cálculo patronal grava primeiro");                                                       \
      const std::map<int, double> antes = debitos();                                                           \
      Ler([] { pl::ExecutarSQLDireto("DELETE FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1"); });                \
      const std::filesystem::path fifo = pasta_ / "parada-patronal";                                           \
      ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                                                              \
      teste_demo::TProcessoFolha passo(pasta_, "patronal", ambiente_ + "FOLHA_PARADA='INSERT INTO CALCULOENCARGOS|" +\
                                                            fifo.string() + "' ",                              \
                                       patronal);                                                              \
      const int fd = passo.AbrirParada(fifo);                                                                  \
      ASSERT_GE(fd, 0) << passo.Terminar().Err;                                                                \
      const teste_demo::TSaida a = Rodar(apurar);                                                              \
      EXPECT_EQ(a.Codigo, 1) << a.Out << a.Err;                                                                \
      EXPECT_NE((a.Out + a.Err).find("Há outro usuário executando o cálculo patronal eSocial na empresa neste "\
                                     "momento (nenhum cálculo está em andamento)."),                           \
                std::string::npos)                                                                             \
          << a.Out << a.Err;                                                                                   \
      ::close(fd);                                                                                             \
      const teste_demo::TSaida p = passo.Terminar();                                                           \
      EXPECT_EQ(p.Codigo, 0) << p.Out << p.Err;                                                                \
      EXPECT_TRUE(debitos().empty()) << "a apuração recusada não gravou nada";                                 \
      const teste_demo::TSaida depois = Rodar(apurar);                                                         \
      EXPECT_EQ(depois.Codigo, 0) << depois.Out << depois.Err;                                                 \
      EXPECT_EQ(debitos(), antes);                                                                             \
    }                                                                                                          \
  }                                                                                                          \
                                                                                                             \
  /* The apuração stopped (SIGINT) before any of its writing steps, the steps */                             \
  /* before it done: one transaction, so the run ends 3 saying that what it */                               \
  /* had under way was undone, and every debit and credit of the company is */                               \
  /* what the run before it left, row by row (the earlier debits stamped */                                  \
  /* long ago: a step that kept its work stamped its own now). Company 1's June */                           \
  /* declared, then declared again and stopped at each step in turn; the */                                  \
  /* stop at the FGTS step is heard before its first read. A run not stopped */                              \
  /* then writes the month. */                                                                               \
  TEST_F(Fixture, AnApuracaoStoppedAtAnyStepKeepsNothing) {                                                  \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                     \
    const std::string apurar = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                       \
                               " run TnDPGerarImpostoFederal --db " + Especificacao() +                      \
                               " pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=1 --yes";                     \
    auto gravado = [&] {                                                                                     \
      std::string r;                                                                                         \
      Ler([&] { r = teste_demo::ApuracaoGravadaEmpresa1(); });                                               \
      return r;                                                                                              \
    };                                                                                                       \
    teste_demo::TSaida s = Rodar(apurar);                                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    /* The debits stamped long ago: any rewritten is stamped now. */                                         \
    Ler([] { teste_demo::CarimbarDebitosAntigos(); });                                                       \
    const std::string antes = gravado();                                                                     \
    ASSERT_NE(antes.find("DEBITOFGTS|"), std::string::npos) << antes;                                        \
    for (const char* etapa :                                                                                 \
         {"federais", "retencao", "compensacao", "fgts", "irrf-folha", "irrf-terceiros", "pis"}) {           \
      SCOPED_TRACE(etapa);                                                                                   \
      teste_demo::TProcessoFolha apuracao(pasta_, std::string("apuracao-") + etapa, ambiente_, apurar,       \
                                          std::string("apuracao-etapa-") + etapa);                           \
      ASSERT_TRUE(apuracao.Chegou()) << apuracao.Terminar().Err;                                             \
      apuracao.Sinal(SIGINT);                                                                                \
      ASSERT_TRUE(apuracao.Escreveu("interrompendo (SIGINT, Ctrl+C)"));                                      \
      s = apuracao.Terminar();                                                                               \
      EXPECT_EQ(s.Codigo, 3) << s.Out << s.Err;                                                              \
      EXPECT_NE(                                                                                             \
          s.Err.find("comando interrompido (SIGINT, Ctrl+C); o que estava em andamento foi desfeito."),      \
          std::string::npos)                                                                                 \
          << s.Err;                                                                                          \
      EXPECT_EQ(gravado(), antes);                                                                           \
      /* Its words: nothing written, no step told done. */                                                   \
      EXPECT_NE(s.Out.find("[Aviso] Apuração dos Impostos e Contribuições de 06/2025 interrompida: nada foi " \
                           "gravado; os débitos e créditos da competência ficaram como estavam."),           \
                std::string::npos)                                                                           \
          << s.Out;                                                                                          \
      EXPECT_EQ(s.Out.find("com sucesso"), std::string::npos) << s.Out;                                      \
    }                                                                                                        \
    s = Rodar(apurar);                                                                                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    const std::string depois = gravado();                                                                    \
    EXPECT_NE(depois, antes);                                                                                \
    Ler([&] {                                                                                                \
      const std::map<int, double> d = teste_demo::DebitosJunhoEmpresa1();                                    \
      EXPECT_NEAR(d.at(1082), 2621.76, 0.001);                                                               \
      EXPECT_NEAR(d.at(1138), 5598.51, 0.001);                                                               \
    });                                                                                                      \
  } \
                                                                                                             \
  /* The same apuração held at each statement it runs, one after the other */                                \
  /* (FOLHA_PARADA's Nth statement, any text), and stopped there (SIGINT): */                                \
  /* up to its commit each stop undoes all (exit 3), every debit and */                                      \
  /* credit as it was, and says nothing was written, no step told done; */                                   \
  /* after its commit only the release of the companies' mark is left, */                                    \
  /* and a stop there keeps the written month (exit 0). The mark is never */                                 \
  /* left set. */                                                                                            \
  TEST_F(Fixture, AnApuracaoStoppedAtAnyStatementKeepsNothingAndSaysSo) {                                    \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                     \
    const std::string apurar = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                       \
                               " run TnDPGerarImpostoFederal --db " + Especificacao() +                      \
                               " pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=1 --yes";                     \
    teste_demo::TSaida s = Rodar(apurar);                                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    std::string antes;                                                                                       \
    Ler([&] {                                                                                                \
      teste_demo::CarimbarDebitosAntigos();                                                                  \
      antes = teste_demo::ApuracaoGravadaEmpresa1();                                                         \
    });                                                                                                      \
    int desfeitas = 0, mantidas = 0;                                                                         \
    for (int n = 1; n < 2000; ++n) {                                                                         \
      SCOPED_TRACE("instrução " + std::to_string(n));                                                        \
      const std::filesystem::path fifo = pasta_ / ("parada-" + std::to_string(n));                           \
      ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                                                            \
      teste_demo::TProcessoFolha p(pasta_, "parada-" + std::to_string(n),                                    \
                                   ambiente_ + "FOLHA_PARADA=' |" + fifo.string() + "|" +                    \
                                       std::to_string(n) + "' ",                                             \
                                   apurar);                                                                  \
      const int fd = p.AbrirParada(fifo);                                                                    \
      if (fd < 0) {                                                                                          \
        /* No Nth statement: the run went to its end untouched. */                                           \
        s = p.Terminar();                                                                                    \
        EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                            \
        break;                                                                                               \
      }                                                                                                      \
      p.Sinal(SIGINT);                                                                                       \
      ASSERT_TRUE(p.Escreveu("interrompendo (SIGINT, Ctrl+C)"));                                             \
      ::close(fd);                                                                                           \
      s = p.Terminar();                                                                                      \
      std::string depois, marcadas;                                                                          \
      Ler([&] {                                                                                              \
        depois = teste_demo::ApuracaoGravadaEmpresa1();                                                      \
        marcadas = teste_demo::EmpresasMarcadas();                                                           \
      });                                                                                                    \
      EXPECT_EQ(marcadas, "");                                                                               \
      if (s.Codigo == 3) {                                                                                   \
        EXPECT_EQ(mantidas, 0) << "uma parada antes do commit depois de uma depois dele";                    \
        ++desfeitas;                                                                                         \
        EXPECT_EQ(depois, antes);                                                                            \
        EXPECT_EQ(s.Out.find("com sucesso"), std::string::npos) << s.Out;                                    \
        /* Stopped before the screen began, nothing of it is told. */                                        \
        if (!s.Out.empty()) {                                                                                \
          EXPECT_NE(s.Out.find("interrompida: nada foi gravado"), std::string::npos) << s.Out;               \
        }                                                                                                    \
        EXPECT_NE(s.Err.find("o que estava em andamento foi desfeito"), std::string::npos) << s.Err;         \
        continue;                                                                                            \
      }                                                                                                      \
      /* After the commit: the month written, and said so. */                                                \
      EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      ++mantidas;                                                                                            \
      EXPECT_NE(depois, antes);                                                                              \
      EXPECT_NE(s.Err.find("depois do último passo que o comando podia interromper"), std::string::npos)     \
          << s.Err;                                                                                          \
      Ler([&] {                                                                                              \
        teste_demo::CarimbarDebitosAntigos();                                                                \
        antes = teste_demo::ApuracaoGravadaEmpresa1();                                                       \
      });                                                                                                    \
    }                                                                                                        \
    EXPECT_GT(desfeitas, 100);                                                                               \
    /* The release of the mark, and on PostgreSQL its locks. */                                              \
    EXPECT_LE(mantidas, 3);                                                                                  \
  }
