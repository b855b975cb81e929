/*
 * Drives the salary export screen against a demo database and reads back what it left behind: the
 * bank file, the stored sequence number, the message tree and the bank letter. One helper runs the
 * screen directly and flattens its messages; another passes the same panel to the host's runner
 * and returns its result. Small readers turn fixed file positions, amounts and table rows into
 * values the tests can compare. The tests form one macro, expanded for a fixture that supplies the
 * database, calculation and temporary folder. The runs share process-wide dialog answers and the
 * plug-in, so the order of loading, clearing and unloading matters.
 */
#pragma once
// The bank salary export screen paying the demo payroll of June 2025 (June
// calculated through the host): the layout the bank and layout number
// choose writes its file, a layout that uses more sequence numbers than
// the panel's leaves the last one stored, a layout that fails leaves the
// stored numbers as they were, and a run that paid someone prints the bank
// letter.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <map>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/automated-calculation/nMoxMiddleManExportSalCalcAuto.h"
#include "staffdesk/tests/support/CasosFolhaDemo.h"

namespace teste_demo {

// Runs the export screen in this process on the demo agreement of the
// company for the bank and layout; `pasta` is where the file goes. Returns
// the message the run raised ("" when none); `linhas` gets the tree.
inline std::string ExportarDemo(int empresa, const std::string& banco, const std::string& agencia,
                                const std::string& conta, const std::string& seq, const std::string& pasta,
                                std::vector<std::string>& linhas, bool carta = false) {
  // The plug-in is loaded before the screen is asked for by its class name, and the handle is kept
  // so that this call undoes its own load at the end. The test with simultaneous exports holds a
  // load of its own around all its runs; without it, one thread finishing here could unload the
  // code another thread is still executing.
  const pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
  // Runs in one process share these variables, so they are cleared before the screen is created
  // and filled. Doing it later could wipe something the new screen had already set. The dialog
  // answers are not touched here: an answer the caller registered beforehand, such as the one
  // confirming a re-send, is still there when the screen asks.
  pl::LimparExternalVars();
  // These cases export the period again on purpose: the clerk confirms.
  pl::TnRespostasDialogo::Instancia().Adicionar("já foi exportado", "Sim");
  // Declared outside the block because it has to outlive the screen and the plug-in. It stays ""
  // unless the run raises, and the cases that expect success compare the return value with exactly
  // that.
  std::string erro;
  {
    // The inner block holds everything that touches the screen: creation, filling, running,
    // reading the tree and destruction. Nothing of the screen may be used after it, since the
    // plug-in is unloaded right behind it. Each call works on its own screen, so a second export
    // in the same test has its whole panel set again from the list below.
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPExportSal");
    // `t` is a second view of the object in `dm`, needed for the calls that set values, run and
    // read messages. It owns nothing: the screen is destroyed once, through `dm`.
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    // The values are set as text, one by one in the order written, starting with the company. The
    // bank choice also picks the layout: "1" and "10001" both use the account stored under bank 1,
    // and "30237" uses the one under bank 237. An empty `seq` leaves the number to the screen,
    // which proposes the one after the stored number: with 2 stored for bank 104, the next run
    // stores 3. Dates are day/month/year. The host variant further down has the same list, so a
    // change here usually belongs there too.
    for (auto [a, v] : std::vector<std::pair<const char*, std::string>>{
             {"CodigoEmpresa", std::to_string(empresa)}, {"CodigoEstab", "1"}, {"Banco", banco},
             {"AgenciaEmpresa", agencia}, {"NumeroConta1", conta}, {"QualBanco", "2"}, {"GerarVlr", "1"},
             {"CodigoPerCalc", "2"}, {"Funcs", "1.."}, {"DataGerac", "03/07/2025"}, {"DataPgto", "05/07/2025"},
             {"DataInicial", "03/07/2025"}, {"DataFinal", "31/07/2025"}, {"NumeroSeqArq", seq},
             {"PastaArq", pasta}, {"pImprimirRel", carta ? "1" : "0"}})
      t->SetControlValues(a, v);
    // A run that raises is an expected result here, not the end of the helper. Catching it lets
    // the code below still collect the messages, destroy the screen and unload the plug-in. The
    // cases depend on that: when Caixa leaves a payee out, they check both the returned text and
    // the tree line that names bank 341.
    try {
      // A message raised here does not mean that nothing was written. When some payees cannot be
      // paid by the layout, the file is written with the others, its number is stored, and the run
      // then fails with the count and total left out. When the caller has a transaction open, even
      // a successful run leaves the file under a temporary name until that caller commits.
      t->Executar();
    } catch (const std::exception& e) {
      // The text is copied while the exception still exists, so it remains valid after the handler
      // ends and after the plug-in is unloaded. The cases compare it in full, accents and amounts
      // included, so a change in the screen's wording shows up as a failed comparison.
      erro = e.what();
    }
    // This is a reference into the screen's own tree, not a copy. It has to be read before the
    // screen is destroyed, which is why the lines are gathered first. Messages added during the
    // destruction, when the letter is printed, therefore do not appear in `linhas`; the letter is
    // checked through the files recorded as written.
    const pl::TnListaMensagem& a = t->MsgTreeProprio();
    // The walk has to call itself, and a lambda stored in an `auto` variable cannot name itself in
    // its own initialiser, so it is held in a std::function and captured by reference. It is used
    // within this block only, so the captured references to the tree, to `linhas` and to itself
    // stay valid.
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      // A node without children gives an empty loop, and that is what ends the recursion. No
      // separate test for leaves is needed.
      for (pl::TnNoMsg f : a.Filhos(id)) {
        // The text goes in before the node's descendants, so the list keeps the order in which the
        // tree reads from top to bottom: a node A with a child A1, followed by B, gives A, A1, B.
        // The lines are appended and the vector is never cleared here, so a caller that reuses it
        // must clear it first or it will also find the messages of the earlier run.
        linhas.push_back(a.No(f)->Texto);
        // Depth is lost in the flat list. The cases search it for a text at any level, for example
        // "Arquivo sem remessa bancária.", so moving a message under another parent does not
        // disturb them.
        visitar(f);
      }
    };
    // Node 0 is the starting point and its own text is not added; only what hangs below it is. A
    // run that left no messages gives an unchanged `linhas`.
    visitar(0);
    // Destroying the screen ends its run (the bank letter comes here).
    pl::DestruirDMDefinitivo(dm);
  }
  // Comes after the destruction of the screen, because the screen's code, its destructor included,
  // belongs to the plug-in. It is reached after a failed run too, since the exception was caught
  // above; otherwise the load made at the top would stay in place for the following cases.
  pl::DescarregarPlugin(modulo);
  // Both the message and the lines are plain strings by now, so the caller may use them with the
  // plug-in gone.
  return erro;
}

// Gives the last sequence number stored for the paying account of a company at a bank, as text, or
// "-" when there is none. The bank is the account's own number, not the layout choice: an export
// run with "30237" is checked with 237. The query runs on the caller's current session, so inside
// an open transaction it already sees the number just taken. In the transaction case it gives "2"
// before the end, then "1" after a rollback or "2" after a commit.
inline std::string SeqArqDemo(int empresa, int banco) {
  // The array supplies the parameters in the order in which their names first appear, company and
  // then bank, so swapping either side would silently ask about another account. Establishment and
  // account number are not part of the filter: the answer is the first row returned, which relies
  // on the demo data having one paying account for the pair.
  auto ds = pl::ExecutarSQL("SELECT NUMEROSEQARQ FROM ESTABAGENCIA WHERE CODIGOEMPRESA = :E AND CODIGOBANCO = :B",
                            pl::VarArrayOf({empresa, banco}));
  // The emptiness test comes first, so the field is looked at only when there is a row. A missing
  // row and a null number both give "-", which cannot be confused with a stored "0". The letter
  // case depends on this mark: it counts "-" as 0 before adding one, so the first number it
  // expects is 1.
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? "-" : ds->Fields(0)->AsString();
}

// An amount as the screen's summary writes it ("1.234,56").
inline std::string Reais(double valor) {
  // Room for 31 characters and the terminator. With the point and two decimals taken off, that
  // leaves 28 digits for the integer part, far beyond a payroll total.
  char b[32];
  // Rounding to cents happens here, before the digits are grouped, so a carry reaches the integer
  // part in time: 999.999 becomes "1000.00" and ends as "1.000,00". It also removes the small
  // binary error left by adding several net pays as doubles, as the Sicoob case does with six
  // contracts. The search for '.' below needs a numeric locale that writes the decimal separator
  // as a point.
  std::snprintf(b, sizeof b, "%.2f", valor);
  // `inteiro` takes the characters from the start of the buffer up to, but not including, the
  // point: "1234.56" gives "1234". `r` starts empty and receives the grouped digits.
  std::string inteiro(b, std::strchr(b, '.')), r;
  // Goes from the most significant digit to the least, so the result is built by appending alone.
  // The position of each separator is worked out from the digits still to come, not from those
  // already written.
  for (std::size_t i = 0; i < inteiro.size(); ++i) {
    // A dot goes in wherever the number of digits left, this one included, is a multiple of three.
    // For "1234567" that is at i = 1 (six left) and i = 4 (three left), giving "1.234.567". The
    // test on i keeps a dot from the front when the length itself is a multiple of three: "123"
    // has three left at i = 0 and must stay "123".
    if (i > 0 && (inteiro.size() - i) % 3 == 0) r += '.';
    // The digit follows its separator, so the dot decided for position i stands in front of digit
    // i.
    r += inteiro[i];
  }
  // The decimals are read from the same buffer, one character past the point, so they belong to
  // the same rounding as the integer part. The parentheses make the + 1 a step of the pointer;
  // without them it would be a number added to a string. For 1234.56 the pieces are "1.234", ","
  // and "56". The cases place this text in a message compared character by character.
  return r + "," + (std::strchr(b, '.') + 1);
}

// The segments A of a CNAB-240 file: payee key (74-93, trimmed) -> amount
// in cents (120-134), read by position.
inline std::map<std::string, long long> SegmentosA(const std::string& bytes) {
  // Keyed by payee, so the order of the batches in the file does not matter to the caller. If a
  // key occurs twice, the later amount replaces the earlier one and the two are not added. A
  // caller can ask whether a contract is present, as is done for "F000003", or go through every
  // credit found.
  std::map<std::string, long long> r;
  // Byte offset of the current record. Records are found by offset alone and the line ends are not
  // searched for, so the reader depends on every record having its exact length.
  std::size_t i = 0;
  // Asks for the 240 bytes of data and not for the line end, so a last record without one is still
  // read. Two complete records take 484 bytes: the loop runs at 0 and 242 and stops at 484. An
  // empty text, or a tail shorter than a record, adds nothing and never reaches the fixed
  // positions below.
  while (i + 240 <= bytes.size()) {
    // A copy of the record without its line end. Its indexes start at 0 while the layout counts
    // positions from 1, so position p of the layout is l[p - 1].
    const std::string l = bytes.substr(i, 240);
    // Index 7 is position 8, the record type, where '3' marks a detail record; index 13 is
    // position 14, the segment letter. Both are needed, because headers and trailers may hold any
    // character at position 14. The key is trimmed since its field is padded to 20 characters. The
    // amount is 15 digits without a decimal point, so "000000000123456" gives 123456 cents, that
    // is 1,234.56; leading zeros do not change the base. A field that does not begin with a number
    // makes the conversion throw, and the test fails there.
    if (l[7] == '3' && l[13] == 'A') r[pl::Trim(l.substr(73, 20))] = std::stoll(l.substr(119, 15));
    // 240 characters of data plus the two of the line end. The step is taken for every record,
    // whether or not it was a segment A, so the offset stays at the start of a record. A file with
    // single-character line ends would drift by one byte per record and the positions would no
    // longer match.
    i += 242;
  }
  // A file with headers and trailers but no credits gives an empty map. A caller that only loops
  // over the result would then check nothing, which is why the automated case first asks for a
  // contract it knows must be there.
  return r;
}

// FEBRABAN CNAB-240 positions the demo tests read (first, last; 1-based).
inline constexpr int kNsaDe = 158, kNsaAte = 163;  // file header, G018

// The file sequence number in the header of a CNAB-240 file.
inline std::string NsaDoArquivo(const std::string& caminho) {
  // The file header is the first record, so its positions are also positions of the whole file and
  // no splitting is needed. Positions 158 to 163 become substr(157, 6): one less for the start,
  // and 163 - 158 + 1 for the length. The zeros in front are kept, so number 2 has to be compared
  // as "000002". A file shorter than 157 bytes makes substr throw instead of giving an empty
  // number.
  return pl::LerArquivo(caminho).substr(kNsaDe - 1, kNsaAte - kNsaDe + 1);
}

// The export screen run as the host runs it, on the demo agreement of
// company 1 at Banco do Brasil: the run's exit code and message.
inline pl::TnResultadoExecucao ExportarBBComoOHost(const std::string& seq, const std::string& pasta,
                                                   bool carta = false) {
  // As in the direct run, the plug-in has to be in place before the screen is requested by name.
  // Here the host's runner creates, fills and runs the screen, so this function never holds a
  // pointer to it and has no destruction of its own to put in order.
  const pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
  pl::TnPedidoExecucao p;
  // The same class that the direct helper creates. What differs is who turns the outcome into a
  // result: there an exception's text, here an exit code, a message, the panel field at fault and
  // the message tree.
  p.Tela = "TnmoxDPExportSal";
  // The request carries panel values and no record selection, so the check of the selection is
  // turned off. A `folha` process, as started by the test with simultaneous exports, passes its
  // selection on the command line instead.
  p.ConferirSelecao = false;
  // Company 1's account at Banco do Brasil, with the same bank, dates and period as the direct
  // helper uses for it. Keep the two lists in step, or the cases that mix both ways of running
  // would export different payrolls into what they treat as one sequence. An empty `seq` asks for
  // the proposed number: the letter case relies on it and expects the stored number plus one.
  // `carta` turns the letter on, which brings in the check of its layout before the file.
  p.Valores = {{"CodigoEmpresa", "1"}, {"CodigoEstab", "1"}, {"Banco", "1"}, {"AgenciaEmpresa", "1234"},
               {"NumeroConta1", "56789"}, {"QualBanco", "2"}, {"GerarVlr", "1"}, {"CodigoPerCalc", "2"},
               {"Funcs", "1.."}, {"DataGerac", "03/07/2025"}, {"DataPgto", "05/07/2025"},
               {"DataInicial", "03/07/2025"}, {"DataFinal", "31/07/2025"}, {"NumeroSeqArq", seq},
               {"PastaArq", pasta}, {"pImprimirRel", carta ? "1" : "0"}};
  // The period has usually been exported already by the time this runs, and the screen asks before
  // doing it again. The answer is added to a list shared by the whole process and is not taken out
  // here, so it stays for later runs until a test calls Limpar. Answers the test added earlier
  // also stay, which is how the refused re-send of number 3 is tried with its confirmation already
  // given.
  pl::TnRespostasDialogo::Instancia().Adicionar("já foi exportado", "Sim");
  // The failure comes back as a code, not as an exception, and the codes tell apart what happened
  // to the file. csParametro is a refusal with nothing written or numbered, as for an unused lower
  // number or a letter without layout. csFalha can come with a file that was written but left
  // payees out. 5 means the file is in place and recorded but the letter failed. Read the message
  // together with the code before concluding that a number is still free.
  pl::TnResultadoExecucao r = pl::ExecutarTela(p);
  // The runner has returned, so its screen is finished with before the code behind it goes away.
  // The result is read by the callers after this point: code, message, field name and the text of
  // the tree.
  pl::DescarregarPlugin(modulo);
  return r;
}

// How many statements of other sessions wait on the paying accounts' rows.
inline int EsperandoEstabAgencia() {
  // The catalogue of running statements differs between the two databases, so the query is chosen
  // by the connection in use, which is the one bound to the calling thread. The test with
  // simultaneous exports first leaves the session that holds the row, by binding none for a
  // moment, and asks from the main one; the open transaction is neither used nor ended by the
  // polling.
  const bool pg = pl::nDMConexao()->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
  // Both queries leave out the asking session, and they must: their own text contains 'UPDATE
  // ESTABAGENCIA' and would count itself. PostgreSQL reports the lock wait directly. In Firebird a
  // blocked update shows as an active statement, so state 1 with that text is what is counted.
  // Neither looks at the account, so any other session updating the table adds to the count. The
  // export's statement has to keep this wording, single space included, though upper or lower case
  // does not matter. Firebird's monitoring tables are fixed for a transaction, so a repeated count
  // needs a new one to change.
  auto ds = pl::ExecutarSQL(pg ? "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' "
                                 "AND pid <> pg_backend_pid() AND query ILIKE '%UPDATE ESTABAGENCIA%'"
                               : "SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                                 "MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SQL_TEXT CONTAINING "
                                 "'UPDATE ESTABAGENCIA'");
  // COUNT(*) gives a row even when nothing matches, so the field can be read without an emptiness
  // test, and 0 means that nobody is waiting yet. The caller polls up to 600 times with 100 ms
  // between tries, about a minute, and then requires the exact number of exports it started before
  // committing.
  return ds->Fields(0)->AsInteger();
}

}  // namespace teste_demo

// Expand this once for each fixture, at namespace scope. The fixture must supply Calcular,
// Resultados, Ler, Tipo, Especificacao, pasta_, cfg_ and ambiente_, and the build must define
// STAFFDESK_PLUGIN and FOLHA_BIN. Inside the body a comment has to be of the block kind: the lines
// are joined into one, and a line comment would swallow the rest. Payroll is calculated before Ler
// opens the work on the database. Expected numbers follow from the number stored at the start, so
// exports within a test cannot be reordered: after 2 and 5, a request for 3 is refused because it
// was never used.
#define CASOS_EXPORT_SAL_DEMO(Fixture)                                                                           \
  TEST_F(Fixture, TheExportScreenPaysTheDemoPayrollInTheLayoutOfItsBankAndNumber) {                             \
    for (int empresa : {1, 2}) {                                                                                \
      const teste_demo::TSaida s = Calcular(empresa);                                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    }                                                                                                           \
    const std::string pasta = pasta_.string();                                                                 \
    const std::string saida = pl::ConfigSaida().Pasta;                                                         \
    pl::ConfigSaida().Pasta = pasta;                                                                           \
    Ler([&] {                                                                                                   \
      pl::ArquivosGravados();                                                                                   \
      /* Banco do Brasil: layout 1 its default file, 10001 the 200-position one */                             \
      /* (each file of the account takes the next sequence number) */                                          \
      for (auto [banco, arquivo, seq] : {std::tuple{"1", "BB0001.0001", "3"}, {"10001", "BB20001.0001", "4"}}) { \
        SCOPED_TRACE(banco);                                                                                    \
        std::vector<std::string> linhas;                                                                        \
        EXPECT_EQ(teste_demo::ExportarDemo(1, banco, "1234", "56789", seq, pasta, linhas, true), "");           \
        EXPECT_TRUE(std::filesystem::exists(pl::JuntarCaminho(pasta, arquivo)));                               \
        EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), seq);                                                           \
        /* the letter of a run that paid someone, with the panel's values */                                  \
        const std::vector<std::string> cartas = pl::ArquivosGravados();                                        \
        ASSERT_EQ(cartas.size(), 1u);                                                                           \
        const std::string carta = pl::LerArquivo(cartas[0]);                                                    \
        for (const char* par : {"pCodigoBanco;1", "pAgenciaEmpresa;1234", "pCodigoContaBanco;56789",           \
                                "pDataPgto;05/07/2025", "pRPAs;"})                                             \
          EXPECT_NE(carta.find(par), std::string::npos) << par << "\n" << carta;                               \
        EXPECT_EQ(linhas.end(), std::find(linhas.begin(), linhas.end(), "Arquivo sem remessa bancária."));     \
      }                                                                                                         \
      /* Bradesco PagFor numbers each payment from the file's sequence */                                     \
      /* number: 5 given, two payments (5 and 6), 6 stored after the run */                                   \
      std::vector<std::string> linhas;                                                                          \
      EXPECT_EQ(teste_demo::ExportarDemo(2, "30237", "3456", "40002", "5", pasta, linhas), "");                 \
      EXPECT_EQ(teste_demo::SeqArqDemo(2, 237), "6");                                                           \
      /* the same layout failing (its folder is a file): no file, and the */                                  \
      /* stored number stays for the file that will reach the bank */                                         \
      const std::string naoPasta = pl::JuntarCaminho(pasta, "BB0001.0001");                                   \
      linhas.clear();                                                                                           \
      EXPECT_NE(teste_demo::ExportarDemo(2, "30237", "3456", "40002", "12", naoPasta, linhas), "");             \
      EXPECT_EQ(teste_demo::SeqArqDemo(2, 237), "6");                                                           \
    });                                                                                                         \
    pl::ConfigSaida().Pasta = saida;                                                                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ALayoutWithoutPayeeBankLeavesOtherBanksOutAndTheAutomatedStepWritesItsFile) {                \
    for (int empresa : {1, 2}) {                                                                               \
      const teste_demo::TSaida s = Calcular(empresa);                                                          \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    }                                                                                                          \
    const auto resultados = Resultados();                                                                      \
    const std::string pasta = pasta_.string();                                                                 \
    Ler([&] {                                                                                                  \
      /* Caixa 150 has no payee bank: contract 4 of company 2 (bank 341, TED) is */                            \
      /* left out, named with its bank; the file pays the others; the run fails */                             \
      std::vector<std::string> linhas;                                                                         \
      const std::string erro = teste_demo::ExportarDemo(2, "104", "610", "30001", "2", pasta, linhas);         \
      const double fora = resultados.at({2, 4}).Liquido;                                                       \
      ASSERT_GT(fora, 0);                                                                                      \
      EXPECT_EQ(erro, "Favorecidos não incluídos no arquivo: 1, total de R$ " + teste_demo::Reais(fora) +      \
                          "; pague-os de outra forma.");                                                       \
      EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [](const std::string& l) {                         \
        return l.find("Banco: 341") != std::string::npos && l.find("Empresa: 2") != std::string::npos;         \
      })) << ::testing::PrintToString(linhas);                                                                 \
      const std::string cef = pl::LerArquivo(pl::JuntarCaminho(pasta, "CEF0002.rem"));                         \
      EXPECT_EQ(cef.find("88002"), std::string::npos); /* the other bank's account */                          \
      EXPECT_NE(cef.find("20021"), std::string::npos); /* an own-bank account */                               \
      EXPECT_EQ(teste_demo::SeqArqDemo(2, 104), "2");                                                          \
      /* run as the host runs it: the file written and the exit code a failure */                              \
      {                                                                                                        \
        const pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));                 \
        pl::TnPedidoExecucao p;                                                                                \
        p.Tela = "TnmoxDPExportSal";                                                                           \
        p.ConferirSelecao = false;                                                                             \
        p.Valores = {{"CodigoEmpresa", "2"}, {"CodigoEstab", "1"}, {"Banco", "104"}, {"AgenciaEmpresa", "610"},\
                     {"NumeroConta1", "30001"}, {"QualBanco", "2"}, {"GerarVlr", "1"}, {"CodigoPerCalc", "2"}, \
                     {"Funcs", "1.."}, {"DataGerac", "03/07/2025"}, {"DataPgto", "05/07/2025"},                \
                     {"DataInicial", "03/07/2025"}, {"DataFinal", "31/07/2025"}, {"NumeroSeqArq", ""},         \
                     {"PastaArq", pl::JuntarCaminho(pasta, "host")}, {"pImprimirRel", "0"}};                   \
        const pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                 \
        EXPECT_EQ(r.Codigo, pl::csFalha);                                                                      \
        EXPECT_EQ(r.Mensagem, "Favorecidos não incluídos no arquivo: 1, total de R$ " + teste_demo::Reais(fora) + \
                                  "; pague-os de outra forma.");                                               \
        pl::DescarregarPlugin(modulo);                                                                         \
      }                                                                                                        \
      EXPECT_EQ(teste_demo::SeqArqDemo(2, 104), "3"); /* the proposal, kept with the file */                   \
      /* Bradesco 200 for the same company: every payee is of another bank */                                  \
      linhas.clear();                                                                                          \
      EXPECT_NE(teste_demo::ExportarDemo(2, "237", "3456", "40002", "", pasta, linhas).find(                   \
                    "Favorecidos não incluídos no arquivo: "),                                                 \
                std::string::npos);                                                                            \
      EXPECT_TRUE(std::find(linhas.begin(), linhas.end(), "Arquivo sem remessa bancária.") != linhas.end());   \
      EXPECT_EQ(teste_demo::SeqArqDemo(2, 237), "1"); /* nothing paid, no number taken */                      \
      /* Sicoob/Bancoob 200 for company 1, whose six bank-paid employees are at */                             \
      /* Banco do Brasil and Bradesco: every one is left out, with their total */                              \
      double total = 0;                                                                                        \
      for (int contrato : {1, 2, 3, 4, 5, 7}) total += resultados.at({1, contrato}).Liquido;                   \
      linhas.clear();                                                                                          \
      EXPECT_EQ(teste_demo::ExportarDemo(1, "756", "3001", "98765", "", pasta, linhas),                        \
                "Favorecidos não incluídos no arquivo: 6, total de R$ " + teste_demo::Reais(total) +           \
                    "; pague-os de outra forma.");                                                             \
      EXPECT_EQ(teste_demo::SeqArqDemo(1, 756), "1");                                                          \
                                                                                                               \
      /* the automated step: the company's agreement, its June period and the */                               \
      /* proposed sequence (stored 1, so 2) give Banco do Brasil's file */                                     \
      auto empresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY 1");                         \
      pl::SetEhCalcAutoFolha(true);                                                                            \
      auto& controle = pl::ControleCalcAutoEtapaEmp();                                                         \
      controle.CodigoConfig = 1;                                                                               \
      controle.IniciarControleEtapas(*empresas, ";15");                                                        \
      const std::string pastaAuto = pl::JuntarCaminho(pasta, "auto");                                          \
      std::filesystem::create_directories(pastaAuto);                                                          \
      pl::TnListaMensagem arvore;                                                                              \
      const pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));                   \
      {                                                                                                        \
        staffdesk::TMoxMiddleManExportSalCalcAuto ponte;                                                       \
        ponte.MsgTreeLista = &arvore;                                                                          \
        ponte.GrupoProcessamento = "0";                                                                        \
        ponte.CodigoEmpresa = "1";                                                                             \
        ponte.DataInicial = "01/06/2025";                                                                      \
        ponte.DataFinal = "30/06/2025";                                                                        \
        ponte.DataPgto = "04/07/2025";                                                                         \
        ponte.Banco = "1";                                                                                     \
        ponte.GerarSepFilial = "0";                                                                            \
        ponte.PastaArq = pastaAuto;                                                                            \
        pl::SetDataHoraFixa(pl::EncodeDateTime(2025, 7, 3, 9, 0, 0)); /* the run's day */                    \
        ponte.ExecutarExportacao();                                                                            \
        pl::SetDataHoraFixa(0);                                                                                \
      }                                                                                                        \
      pl::DescarregarPlugin(modulo);                                                                           \
      pl::SetEhCalcAutoFolha(false);                                                                           \
      auto status = pl::ExecutarSQL("SELECT STATUS FROM CALCAUTOETAPAEMP WHERE CODIGOCONFIG = 1 AND "          \
                                    "CODIGOEMPRESA = 1 AND ETAPA = 15");                                       \
      ASSERT_FALSE(status->IsEmpty());                                                                         \
      EXPECT_EQ(status->Fields(0)->AsInteger(), 4);                                                            \
      const std::string bb = pl::LerArquivo(pl::JuntarCaminho(pastaAuto, "BB0001.0001"));                      \
      EXPECT_EQ(bb.substr(157, 6), "000002"); /* file sequence, header 158-163 */                              \
      EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), "2");                                                            \
      /* every credit is the contract's net pay; the TED payee (contract 3) is in */                           \
      const auto creditos = teste_demo::SegmentosA(bb);                                                        \
      EXPECT_TRUE(creditos.count("F000003")) << bb;                                                            \
      for (const auto& [chave, centavos] : creditos)                                                           \
        EXPECT_EQ(centavos, std::llround(resultados.at({1, std::stoi(chave.substr(1))}).Liquido * 100)) << chave; \
      pl::LiberarControleCalcAutoEtapaEmp();                                                                   \
    });                                                                                                        \
  } \
                                                                                                               \
  /* The export inside a caller's transaction (as the automated calculation */                                 \
  /* runs it): its file waits under a temporary name until the caller's     */                                 \
  /* commit, which records its number; the caller's rollback removes it and */                                 \
  /* leaves the number free for the next export.                           */                                  \
  TEST_F(Fixture, InsideACallersTransactionTheFileIsPublishedByTheCallersCommit) {                             \
    const teste_demo::TSaida s = Calcular(1);                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    Ler([&] {                                                                                                  \
      for (const bool confirmar : {false, true}) {                                                             \
        SCOPED_TRACE(confirmar ? "chamador confirma" : "chamador desfaz");                                     \
        const std::string pasta = (pasta_ / (confirmar ? "confirmada" : "desfeita")).string();                 \
        const std::string bb = pl::JuntarCaminho(pasta, "BB0001.0001");                                        \
        {                                                                                                      \
          pl::TTransacao chamador;                                                                             \
          std::vector<std::string> linhas;                                                                     \
          ASSERT_EQ(teste_demo::ExportarDemo(1, "1", "1234", "56789", "2", pasta, linhas), "")                 \
              << ::testing::PrintToString(linhas);                                                             \
          /* written, recorded in the open transaction, not in place yet */                                    \
          EXPECT_FALSE(std::filesystem::exists(bb));                                                           \
          EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), "2");                                                        \
          std::size_t temporarios = 0;                                                                         \
          for (const auto& e : std::filesystem::directory_iterator(pasta)) temporarios += e.is_regular_file(); \
          EXPECT_EQ(temporarios, 1u);                                                                          \
          if (confirmar) chamador.Commit();                                                                    \
        }                                                                                                      \
        if (confirmar) {                                                                                       \
          ASSERT_TRUE(std::filesystem::exists(bb));                                                            \
          EXPECT_EQ(teste_demo::NsaDoArquivo(bb), "000002");                                                   \
          EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), "2");                                                        \
        } else {                                                                                               \
          /* nothing left in the folder, the number free */                                                    \
          EXPECT_TRUE(std::filesystem::is_empty(pasta));                                                       \
          EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), "1");                                                        \
        }                                                                                                      \
      }                                                                                                        \
    });                                                                                                        \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, AReSendWritesTheNumberAskedAndOnlyAUsedNumberCanBeSentAgain) {                              \
    const teste_demo::TSaida s = Calcular(1);                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const std::string pasta = pasta_.string();                                                                 \
    Ler([&] {                                                                                                  \
      auto exportar = [&](const std::string& seq, const std::string& sub, std::vector<std::string>& linhas) {  \
        return teste_demo::ExportarDemo(1, "1", "1234", "56789", seq, pl::JuntarCaminho(pasta, sub), linhas);  \
      };                                                                                                       \
      /* the account (stored 1) sends file 2, then file 5: numbers 3 and 4 never used */                       \
      for (auto [seq, sub] : {std::pair{"2", "a"}, {"5", "b"}}) {                                              \
        std::vector<std::string> linhas;                                                                       \
        ASSERT_EQ(exportar(seq, sub, linhas), "") << ::testing::PrintToString(linhas);                         \
        EXPECT_EQ(teste_demo::NsaDoArquivo(pl::JuntarCaminho(pl::JuntarCaminho(pasta, sub), "BB0001.0001")),    \
                  std::string("00000") + seq);                                                                 \
      }                                                                                                        \
      EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), "5");                                                            \
      /* the re-send of file 2, confirmed: the header carries 2, the account keeps 5 */                        \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
      pl::TnRespostasDialogo::Instancia().Adicionar("Trata-se do reenvio do arquivo de número 2", "Sim");      \
      {                                                                                                        \
        std::vector<std::string> linhas;                                                                       \
        EXPECT_EQ(exportar("2", "c", linhas), "");                                                             \
        EXPECT_EQ(teste_demo::NsaDoArquivo(pl::JuntarCaminho(pl::JuntarCaminho(pasta, "c"), "BB0001.0001")),    \
                  "000002");                                                                                   \
        EXPECT_TRUE(std::find(linhas.begin(), linhas.end(),                                                    \
                              "Reenvio do arquivo de número seqüencial 2; o último número da conta continua 5.") != \
                    linhas.end())                                                                              \
            << ::testing::PrintToString(linhas);                                                               \
        EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), "5");                                                          \
      }                                                                                                        \
      /* 3 was never a file of the account: refused as a lower number, even */                                \
      /* confirmed, exit 2, nothing written and nothing stored */                                              \
      pl::TnRespostasDialogo::Instancia().Adicionar("Trata-se do reenvio", "Sim");                             \
      const pl::TnResultadoExecucao r = teste_demo::ExportarBBComoOHost("3", pl::JuntarCaminho(pasta, "d"));    \
      EXPECT_EQ(r.Codigo, pl::csParametro);                                                                    \
      EXPECT_EQ(r.Mensagem, "Número seqüencial do arquivo 3 não foi usado por nenhum arquivo desta conta e é "  \
                            "menor que o último (5): informe um número maior que 5.");                        \
      EXPECT_FALSE(std::filesystem::exists(pl::JuntarCaminho(pl::JuntarCaminho(pasta, "d"), "BB0001.0001")));  \
      EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), "5");                                                            \
      /* 1, sent before the account's files were recorded, can still be sent again */                         \
      {                                                                                                        \
        std::vector<std::string> linhas;                                                                       \
        EXPECT_EQ(exportar("1", "e", linhas), "");                                                             \
        EXPECT_EQ(teste_demo::NsaDoArquivo(pl::JuntarCaminho(pl::JuntarCaminho(pasta, "e"), "BB0001.0001")),    \
                  "000001");                                                                                   \
      }                                                                                                        \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
      EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), "5");                                                            \
    });                                                                                                        \
  } \
                                                                                                               \
  TEST_F(Fixture, ASecondExportIntoTheFolderReplacesTheFirstFileOnlyWhenTheClerkConfirms) {                    \
    const teste_demo::TSaida s = Calcular(1);                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const std::string pasta = pasta_.string();                                                                 \
    const std::string bb = pl::JuntarCaminho(pasta, "BB0001.0001"); /* the name carries no number */           \
    Ler([&] {                                                                                                  \
      std::vector<std::string> linhas;                                                                         \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
      ASSERT_EQ(teste_demo::ExportarDemo(1, "1", "1234", "56789", "2", pasta, linhas), "");                    \
      EXPECT_EQ(teste_demo::NsaDoArquivo(bb), "000002");                                                       \
      /* the number is recorded with the file it was published as */                                          \
      auto remessa = pl::ExecutarSQL("SELECT NOMEARQUIVO FROM REMESSASALARIO WHERE CODIGOEMPRESA = 1 AND "       \
                                     "CODIGOBANCO = 1 AND NUMEROSEQARQ = 2");                                  \
      ASSERT_FALSE(remessa->Eof());                                                                            \
      EXPECT_EQ(remessa->Fields(0)->AsString(), bb);                                                           \
      remessa.reset();                                                                                         \
      /* file 3 into the same folder, unattended or not confirmed: file 2 */                                  \
      /* stays as it was (maybe not sent yet), nothing written, number 3 free */                               \
      for (const char* resposta : {"", "Não"}) {                                                               \
        SCOPED_TRACE(resposta);                                                                                \
        pl::TnRespostasDialogo::Instancia().Limpar();                                                          \
        if (*resposta) pl::TnRespostasDialogo::Instancia().Adicionar("já existe. Deseja substituí-lo", resposta); \
        linhas.clear();                                                                                        \
        EXPECT_EQ(teste_demo::ExportarDemo(1, "1", "1234", "56789", "3", pasta, linhas),                       \
                  "Arquivo " + bb + " não gerado: já existe um arquivo com esse nome e ele não foi substituído."); \
        EXPECT_EQ(teste_demo::NsaDoArquivo(bb), "000002");                                                     \
        EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), "2");                                                          \
      }                                                                                                        \
      /* confirmed, naming the file: file 3 replaces it and takes the number */                               \
      std::vector<std::string> perguntas;                                                                      \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
      pl::TnRespostasDialogo::Instancia().SetRegistro(                                                         \
          [&](const pl::TnRegistroDialogo& r) { perguntas.push_back(r.Texto); });                              \
      pl::TnRespostasDialogo::Instancia().Adicionar("já existe. Deseja substituí-lo", "Sim");                 \
      linhas.clear();                                                                                          \
      EXPECT_EQ(teste_demo::ExportarDemo(1, "1", "1234", "56789", "3", pasta, linhas), "");                    \
      pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);                                                \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
      EXPECT_TRUE(std::find(perguntas.begin(), perguntas.end(),                                               \
                            "O arquivo " + bb + " já existe. Deseja substituí-lo?") != perguntas.end())        \
          << ::testing::PrintToString(perguntas);                                                              \
      EXPECT_EQ(teste_demo::NsaDoArquivo(bb), "000003");                                                       \
      EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), "3");                                                            \
      /* the run's notices name the file replaced and the number it held */                                   \
      EXPECT_TRUE(std::find(linhas.begin(), linhas.end(),                                                      \
                            "Arquivo " + bb + " substituído: ele tinha o número seqüencial 2.") != linhas.end()) \
          << ::testing::PrintToString(linhas);                                                                 \
      /* and that the replaced file, maybe sent already, paid the same */                                     \
      /* payees: sending both pays them twice */                                                              \
      EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [](const std::string& l) {                         \
        return l.rfind("O arquivo substituído era o arquivo 2 (", 0) == 0 &&                                   \
               l.find(" favorecidos deste estavam nele: se ele já foi enviado ao banco,") != std::string::npos && \
               l.find("enviar este paga esses favorecidos duas vezes. Avise o banco de que o número 2 não vale " \
                      "mais, ou não envie este arquivo.") != std::string::npos;                                \
      })) << ::testing::PrintToString(linhas);                                                                 \
      /* file 2 sent again over file 3: a re-send records no row, so the */                                   \
      /* next replacement names the number in the replaced file's header */                                   \
      /* (2), not the highest recorded under its name (3)                  */                                   \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
      pl::TnRespostasDialogo::Instancia().Adicionar("Trata-se do reenvio do arquivo de número 2", "Sim");      \
      pl::TnRespostasDialogo::Instancia().Adicionar("já existe. Deseja substituí-lo", "Sim");                 \
      linhas.clear();                                                                                          \
      EXPECT_EQ(teste_demo::ExportarDemo(1, "1", "1234", "56789", "2", pasta, linhas), "");                    \
      EXPECT_EQ(teste_demo::NsaDoArquivo(bb), "000002");                                                       \
      EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), "3");                                                            \
      EXPECT_TRUE(std::find(linhas.begin(), linhas.end(),                                                      \
                            "Arquivo " + bb + " substituído: ele tinha o número seqüencial 3.") != linhas.end()) \
          << ::testing::PrintToString(linhas);                                                                 \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
      pl::TnRespostasDialogo::Instancia().Adicionar("já existe. Deseja substituí-lo", "Sim");                 \
      linhas.clear();                                                                                          \
      EXPECT_EQ(teste_demo::ExportarDemo(1, "1", "1234", "56789", "4", pasta, linhas), "");                    \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
      EXPECT_EQ(teste_demo::NsaDoArquivo(bb), "000004");                                                       \
      EXPECT_TRUE(std::find(linhas.begin(), linhas.end(),                                                      \
                            "Arquivo " + bb + " substituído: ele tinha o número seqüencial 2.") != linhas.end()) \
          << ::testing::PrintToString(linhas);                                                                 \
    });                                                                                                        \
  } \
                                                                                                               \
  /* The bank letter with a PDF output and no layout for it: refused before */                               \
  /* anything is written or numbered. A letter that fails once the file is  */                               \
  /* in place says the file was written and recorded, with its own exit     */                               \
  /* code (5), never that nothing was written.                              */                               \
  TEST_F(Fixture, TheLetterIsCheckedBeforeTheFileAndItsFailureAfterwardsSaysWhatWasRecorded) {                \
    const teste_demo::TSaida s = Calcular(1);                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const std::string pasta = (pasta_ / "carta").string();                                                     \
    std::filesystem::create_directories(pasta);                                                                \
    const std::string bb = pl::JuntarCaminho(pasta, "BB0001.0001");                                            \
    auto remessas = [](int numero) {                                                                           \
      auto ds = pl::ExecutarSQL("SELECT COUNT(*) FROM REMESSASALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOBANCO = 1 " \
                                "AND NUMEROSEQARQ = :N", pl::VarArrayOf({numero}));                            \
      return ds->Fields(0)->AsInteger();                                                                       \
    };                                                                                                         \
    Ler([&] {                                                                                                  \
      pl::TnRespostasDialogo::Instancia().Limpar();                                                            \
      const std::string antes = teste_demo::SeqArqDemo(1, 1);                                                  \
      const int proximo = (antes == "-" ? 0 : std::stoi(antes)) + 1;                                           \
      pl::TnReportSinkPdf pdf(pl::JuntarCaminho(pasta, "carta.pdf"));                                          \
      pl::SetReportSink(&pdf);                                                                                 \
      pl::TnResultadoExecucao r = teste_demo::ExportarBBComoOHost("", pasta, true);                            \
      EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                      \
      EXPECT_EQ(r.Alias, "pImprimirRel");                                                                      \
      EXPECT_NE(r.Mensagem.find("não há leiaute cadastrado para a carta ao banco"), std::string::npos)         \
          << r.Mensagem;                                                                                       \
      EXPECT_NE(r.Mensagem.find("nenhum arquivo foi gerado e nenhum número seqüencial foi usado"),             \
                std::string::npos);                                                                            \
      /* what the clerk can do: no screen registers the letter's layout */                                     \
      EXPECT_NE(r.Mensagem.find("Exporte sem a carta (Imprimir Relatório = Não) ou sem o PDF (--pdf): a carta sai" \
                                " então como dados, no arquivo CSV nmoxRRCartaBancaria_parametros da pasta de"  \
                                " saída."),                                                                    \
                std::string::npos)                                                                             \
          << r.Mensagem;                                                                                       \
      EXPECT_TRUE(std::filesystem::is_empty(pasta));                                                           \
      EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), antes);                                                          \
      EXPECT_EQ(remessas(proximo), 0);                                                                         \
      /* the letter's layout registered, its printing failing */                                              \
      pl::RegistrarFormularioRelatorio("nmoxRRCartaBancaria", [](pl::TnDocumentoPdf&, const pl::TnDadosRelatorio&) { \
        throw pl::Exception("impressora indisponível");                                                        \
      });                                                                                                      \
      r = teste_demo::ExportarBBComoOHost("", pasta, true);                                                    \
      pl::RemoverFormularioRelatorio("nmoxRRCartaBancaria");                                                   \
      pl::SetReportSink(nullptr);                                                                              \
      EXPECT_EQ(r.Codigo, 5);                                                                                  \
      EXPECT_EQ(r.Mensagem, "arquivo BB0001.0001 gerado e registrado com o número " + std::to_string(proximo) + \
                                "; a carta ao banco não foi impressa: Relatório nmoxRRCartaBancaria: "         \
                                "impressora indisponível");                                                    \
      /* the folder, the file's number and the account's record agree */                                      \
      ASSERT_TRUE(std::filesystem::exists(bb));                                                                \
      char nsa[16];                                                                                            \
      std::snprintf(nsa, sizeof nsa, "%06d", proximo);                                                         \
      EXPECT_EQ(teste_demo::NsaDoArquivo(bb), nsa);                                                            \
      EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), std::to_string(proximo));                                        \
      EXPECT_EQ(remessas(proximo), 1);                                                                         \
      EXPECT_FALSE(std::filesystem::exists(pl::JuntarCaminho(pasta, "carta.pdf")));                            \
      /* the web prints no letter: the file is written and numbered, and the  */                               \
      /* notices say that the letter was not printed                          */                               \
      {                                                                                                        \
        pl::TnModoSaver web(pl::TnModo::EhHttpExe, true);                                                      \
        pl::TnReportSinkPdf pdfWeb(pl::JuntarCaminho(pasta, "carta.pdf"));                                     \
        pl::SetReportSink(&pdfWeb);                                                                            \
        r = teste_demo::ExportarBBComoOHost("", pl::JuntarCaminho(pasta, "web"), true);                        \
        pl::SetReportSink(nullptr);                                                                            \
      }                                                                                                        \
      EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
      EXPECT_NE(r.Arvore.ParaTexto().find("Imprimir Relatório: a carta ao banco não é impressa pela interface " \
                                          "web; o arquivo foi gerado sem ela."),                               \
                std::string::npos)                                                                             \
          << r.Arvore.ParaTexto();                                                                             \
      EXPECT_TRUE(std::filesystem::exists(pl::JuntarCaminho(pl::JuntarCaminho(pasta, "web"), "BB0001.0001")));  \
      EXPECT_EQ(remessas(proximo + 1), 1);                                                                     \
      EXPECT_FALSE(std::filesystem::exists(pl::JuntarCaminho(pasta, "carta.pdf")));                            \
    });                                                                                                        \
  } \
                                                                                                               \
  /* Exports of one account at once: this test plays the first one, taking */                                \
  /* the next number in a transaction it keeps open, as an export keeps it */                                 \
  /* while it writes; one or two exports run meanwhile, each a `folha`     */                                 \
  /* process of its own as a clerk's is (a thread each would share the     */                                 \
  /* process's plug-in and variables), wait for the account's row and,     */                                 \
  /* once the first commits, are refused with the screen's message (exit 1 */                                 \
  /* as a failure, not a parameter error), no number shared, no file.      */                                 \
  TEST_F(Fixture, ExportsOfOneAccountAtOnceShareNoNumberAndTheOthersAreToldToRunAgain) {                      \
    const teste_demo::TSaida s = Calcular(1);                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    /* loaded once for the threads' exports, so none unloads it under another */                               \
    const pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));                     \
    for (int outras : {1, 2}) {                                                                                \
      SCOPED_TRACE(std::to_string(outras + 1) + " exportações ao mesmo tempo");                                \
      Ler([&] {                                                                                                \
        const int proximo = std::stoi(teste_demo::SeqArqDemo(1, 1)) + 1;                                       \
        auto primeira = std::make_unique<pl::TnDMConexao>(cfg_);                                               \
        std::vector<teste_demo::TSaida> saidas(static_cast<std::size_t>(outras));                              \
        std::vector<std::unique_ptr<pl::TnDMConexao>> sessoes;                                                 \
        std::vector<std::string> pastas;                                                                       \
        std::vector<std::thread> fios;                                                                         \
        {                                                                                                      \
          const pl::TConexaoDaThread sessao(primeira.get());                                                   \
          pl::TTransacao t;                                                                                    \
          ASSERT_EQ(pl::ExecutarSQLDireto("UPDATE ESTABAGENCIA SET NUMEROSEQARQ = :N WHERE CODIGOEMPRESA = 1 "  \
                                          "AND CODIGOESTAB = 1 AND CODIGOBANCO = 1 AND NUMEROSEQARQ < :N",       \
                                          pl::VarArrayOf({proximo})),                                          \
                    1);                                                                                        \
          for (int k = 0; k < outras; ++k) {                                                                   \
            const std::string nome = "concorrente" + std::to_string(outras) + "_" + std::to_string(k);         \
            pastas.push_back((pasta_ / nome).string());                                                        \
            const std::string linha =                                                                          \
                ambiente_ + pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +                                    \
                pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + (pasta_ / (nome + "_saida")).string() +    \
                " run TnmoxDPExportSal --db " + Especificacao() +                                              \
                " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 CodigoEstab=1 "       \
                "Banco=1 AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 GerarVlr=1 CodigoPerCalc=2 "       \
                "Funcs=1.. DataGerac=03/07/2025 DataPgto=05/07/2025 DataInicial=03/07/2025 "                   \
                "DataFinal=31/07/2025 NumeroSeqArq=" + std::to_string(proximo) + " PastaArq=" +               \
                pastas.back() + " pImprimirRel=0 2>&1";                                                         \
            if (Tipo() == pl::TTipoCon::FireBird) {                                                            \
              /* The test process's embedded engine holds the file in a mode  */                               \
              /* a `folha` process cannot share: a thread with a session each. */                              \
              sessoes.push_back(std::make_unique<pl::TnDMConexao>(cfg_));                                      \
              fios.emplace_back([&saidas, &sessoes, pasta = pastas.back(), k, proximo] {                                     \
                const pl::TConexaoDaThread dela(sessoes[static_cast<std::size_t>(k)].get());                   \
                std::vector<std::string> linhas;                                                               \
                teste_demo::TSaida& r = saidas[static_cast<std::size_t>(k)];                                   \
                r.Out = teste_demo::ExportarDemo(1, "1", "1234", "56789", std::to_string(proximo),             \
                                                 pasta, linhas);                                                 \
                r.Codigo = r.Out.empty() ? 0 : 1;                                                              \
              });                                                                                              \
              continue;                                                                                        \
            }                                                                                                  \
            fios.emplace_back([&saidas, k, linha] {                                                            \
              teste_demo::TSaida& r = saidas[static_cast<std::size_t>(k)];                                     \
              FILE* p = ::popen(linha.c_str(), "r");                                                           \
              if (!p) return;                                                                                  \
              std::array<char, 4096> buf;                                                                      \
              size_t n;                                                                                        \
              while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.Out.append(buf.data(), n);          \
              const int st = ::pclose(p);                                                                      \
              r.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;                                                 \
            });                                                                                                \
          }                                                                                                    \
          /* the first commits once every other export waits for the row */                                   \
          {                                                                                                    \
            const pl::TConexaoDaThread principal(nullptr);                                                     \
            for (int i = 0; i < 600 && teste_demo::EsperandoEstabAgencia() < outras; ++i)                      \
              std::this_thread::sleep_for(std::chrono::milliseconds(100));                                     \
            EXPECT_EQ(teste_demo::EsperandoEstabAgencia(), outras);                                            \
          }                                                                                                    \
          t.Commit();                                                                                          \
        }                                                                                                      \
        for (std::thread& f : fios) f.join();                                                                  \
        sessoes.clear();                                                                                       \
        primeira.reset();                                                                                      \
        for (int k = 0; k < outras; ++k) {                                                                     \
          const teste_demo::TSaida& r = saidas[static_cast<std::size_t>(k)];                                   \
          EXPECT_EQ(r.Codigo, 1) << r.Out;                                                                     \
          EXPECT_NE(r.Out.find("Número seqüencial do arquivo " + std::to_string(proximo) +                     \
                               " já usado por outra exportação desta conta: execute novamente."),              \
                    std::string::npos)                                                                         \
              << r.Out;                                                                                        \
          EXPECT_FALSE(std::filesystem::exists(pl::JuntarCaminho(pastas[static_cast<std::size_t>(k)], "BB0001.0001"))); \
        }                                                                                                      \
        EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), std::to_string(proximo));                                      \
      });                                                                                                      \
    }                                                                                                          \
    pl::DescarregarPlugin(modulo);                                                                             \
  } \
                                                                                                               \
  /* Payees of another bank in an own-bank account type, in Banco do Brasil's */                             \
  /* file: a checking account goes in the file's batch for other banks (TED), */                             \
  /* read back by the FEBRABAN positions; a salary card of another bank      */                             \
  /* cannot be paid by the file: left out, named with its total, run failed. */                             \
  TEST_F(Fixture, AnotherBanksAccountNeverGoesInAnOwnBankBatch) {                                              \
    Ler([&] {                                                                                                  \
      pl::TTransacao t;                                                                                        \
      pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOBANCO = 237, NUMEROAGENCIA = 3456, TIPOCONTA = 1, "  \
                            "NUMEROCONTA = '77002', DIGITOCONTA = '7' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"); \
      pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOBANCO = 237, NUMEROAGENCIA = 3456, TIPOCONTA = 4 "   \
                            "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5");                                \
      t.Commit();                                                                                              \
    });                                                                                                        \
    const teste_demo::TSaida s = Calcular(1);                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const auto resultados = Resultados();                                                                      \
    const std::string pasta = pasta_.string();                                                                 \
    Ler([&] {                                                                                                  \
      std::vector<std::string> linhas;                                                                         \
      const std::string erro = teste_demo::ExportarDemo(1, "1", "1234", "56789", "2", pasta, linhas);          \
      EXPECT_EQ(erro, "Favorecidos não incluídos no arquivo: 1, total de R$ " +                                \
                          teste_demo::Reais(resultados.at({1, 5}).Liquido) + "; pague-os de outra forma.");     \
      const std::string bytes = pl::LerArquivo(pl::JuntarCaminho(pasta, "BB0001.0001"));                       \
      /* FEBRABAN positions: batch header 12-13 form; segment A 14 segment, */                                 \
      /* 18-20 clearing house, 21-23 payee bank, 74-93 payee key */                                            \
      std::string forma;                                                                                       \
      bool achou = false;                                                                                      \
      for (std::size_t i = 0; i + 240 <= bytes.size(); i += 242) {                                             \
        const std::string l = bytes.substr(i, 240);                                                            \
        if (l[7] == '1') forma = l.substr(11, 2);                                                              \
        if (l[7] == '3' && l[13] == 'A') {                                                                     \
          const std::string chave = pl::Trim(l.substr(73, 20));                                                \
          EXPECT_NE(chave, "F000005"); /* the salary card is not in the file */                                \
          if (l.substr(20, 3) != "001") {                                                                      \
            EXPECT_EQ(forma, "41") << chave; /* no other bank's account in an own-bank batch */                \
            EXPECT_EQ(l.substr(17, 3), "018") << chave;                                                        \
          }                                                                                                    \
          if (chave == "F000002") {                                                                            \
            achou = true;                                                                                      \
            EXPECT_EQ(l.substr(20, 3), "237");                                                                 \
          }                                                                                                    \
        }                                                                                                      \
      }                                                                                                        \
      EXPECT_TRUE(achou) << bytes;                                                                             \
      EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [](const std::string& l) {                         \
        return l.find("Favorecidos não incluídos no arquivo: cartão salário de outro banco") == 0; \
      })) << ::testing::PrintToString(linhas);                                                                 \
    });                                                                                                        \
  }
