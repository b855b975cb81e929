/*
 * Gives bank-export tests their screen arguments, net queries, file reader and fixture base; the
 * closing macro expands the test cases onto a fixture that supplies these members. A case
 * calculates through the program's command line, exports into a folder of its own, then compares
 * the amounts parsed from the file with those queried from the database, both as sorted cents.
 * Cases in a table share one database, so NovaDemo rebuilds it before each case after the first.
 * Order matters: nets are read after the calculation they belong to, and file numbers on both
 * sides of an export that must leave them untouched.
 */
#pragma once
// What the bank files pay beside the monthly road, on the demo: a vacation
// receipt or a termination is paid by one recorded file only, whatever the
// items, the account or the period typed (a second file of it is asked
// for, and refused unanswered); a calculation that changes or removes the
// net of a receipt, a termination or a payroll a recorded file pays names
// the file with its re-send, whatever screen ran it; a re-send takes the
// record of its number. Every file is read back by FEBRABAN's positions
// and against the nets the calculation stored.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <functional>

#include "staffdesk/tests/support/CasosColetivasCatalogo.h"
#include "staffdesk/tests/support/CasosExportSalDemo.h"
#include "staffdesk/tests/support/CasosFolhaDemoCorrecoes.h"

namespace teste_fontes {

namespace fs = std::filesystem;

// The payments of a CNAB 240 file by FEBRABAN's positions (section 3.1.2):
// each segment A's amount (120-134) in cents, sorted; every batch trailer's
// record count (18-23) and sum (24-41) and the file trailer's counts (18-23
// batches, 24-29 records) checked against the records read.
inline std::vector<long long> PagamentosCnab240(const std::string& bytes) {
  // The whole file is split before any record is judged, because the file trailer's record count
  // is compared with the number of lines read, its own line and the file header included.
  std::vector<std::string> linhas;
  // The header has no step: the body moves i just past each line break. With "AB\nCD" the first
  // pass takes f=2 and i=3; the second finds no break, takes f=5 and i=6, and the loop ends as 6
  // is beyond the size. Empty content never enters the loop and gives an empty result.
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t f = bytes.find('\n', i);
    // A last line without a break ends at the end of the content. The replacement must come before
    // i is advanced: npos + 1 wraps round to 0, and the loop would start the file over without
    // end.
    if (f == std::string::npos) f = bytes.size();
    std::string l = bytes.substr(i, f - i);
    // Accepts both line endings. The carriage return has to go before the length check, or a
    // correct record of 240 characters would measure 241.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // Blank lines are no records: kept, they would fail the length check and raise the count
    // compared with the file trailer. This comes after the carriage return is cut, so that a line
    // holding just "\r" is dropped as well.
    if (!l.empty()) linhas.push_back(l);
    i = f + 1;
  }
  // One entry for each segment A, with equal amounts kept side by side, so a payment written twice
  // or left out changes the list and shows in the comparison with the stored nets.
  std::vector<long long> r;
  // registros and soma belong to the current batch and restart at its header; lotes runs through
  // the whole file and is checked at the file trailer.
  long long registros = 0, soma = 0, lotes = 0;
  for (const std::string& l : linhas) {
    // An expectation and not an assertion: gtest's fatal assertions return without a value, which
    // a function returning a vector cannot do. The line itself is printed on failure.
    EXPECT_EQ(l.size(), 240u) << l;
    // Stops before a record of another length is read by position, since l[7], l[13] and the
    // substrings below count on 240 characters. The amounts gathered so far are dropped, so the
    // caller's comparison with a list of nets fails too instead of matching by chance.
    if (l.size() != 240) return {};
    // Positions in the layout count from 1 and indexes from 0, so l[7] is position 8, the record
    // type. A type without a case, such as the file header's 0, passes through here but is still
    // counted in linhas.
    switch (l[7]) {
      case '1':
        ++lotes;
        // Starts at 1 because the batch header is itself a record of the batch. A batch of a
        // header, two detail records and a trailer goes 1, 2, 3 here, and the trailer must state
        // 4.
        registros = 1;
        // The sum restarts with the batch: carried over from an earlier one, it would make the
        // second batch trailer fail although its own total is right.
        soma = 0;
        break;
      case '3':
        // Counted before the segment is looked at, because the batch trailer counts detail records
        // of every segment, while an amount is taken from segment A alone.
        ++registros;
        // Index 13 is position 14, the segment letter. Details of other segments count as records
        // without adding a payment, so one payee described by several records still gives one
        // amount.
        if (l[13] == 'A') {
          // Fifteen digits with two implied decimals: 000000000296625 reads as 296625 cents, the
          // 2,966.25 of contract 2/2's termination. Index 119 is position 120. A field that does
          // not start with a number makes std::stoll throw, which gtest reports as a failed test.
          r.push_back(std::stoll(l.substr(119, 15)));
          // Adds the amount just stored. Whole cents keep the sum exact, so it can be compared for
          // equality with the trailer, which a sum of fractions could not promise.
          soma += r.back();
        }
        break;
      case '5':
        // The + 1 is the trailer being read, which no earlier step has counted: a batch with one
        // segment A and one segment B reaches this line with registros at 3 and must state 4.
        EXPECT_EQ(std::stoll(l.substr(17, 6)), registros + 1) << l;
        // Eighteen digits from position 24, in cents like the amounts. The largest such number is
        // below 10 to the 18th, which long long holds.
        EXPECT_EQ(std::stoll(l.substr(23, 18)), soma) << l;
        break;
      case '9':
        // Compared with the batch headers met so far, so the check relies on the file trailer
        // coming after the last batch, as the layout orders it.
        EXPECT_EQ(std::stoll(l.substr(17, 6)), lotes) << l;
        // Covers the complete file: file header, batches with their headers and trailers, and this
        // line. The cast makes both sides signed, as gtest would otherwise compare a signed number
        // with an unsigned one and draw a compiler warning.
        EXPECT_EQ(std::stoll(l.substr(23, 6)), static_cast<long long>(linhas.size())) << l;
        break;
    }
  }
  // Puts the amounts in ascending order so that the result does not depend on the order in which
  // the program wrote the payees. Liquidos sorts the same way, which is what allows the cases to
  // compare the two vectors directly.
  std::sort(r.begin(), r.end());
  return r;
}

// The export screen's items of the demo's payments (before the folder and
// the answer): company 1's vacation receipts paid on 27/06 through its Banco
// do Brasil agreement, and the same with June's salaries; company 2's
// terminations of August through its Caixa and its Bradesco PIX agreements.
inline const std::string kFerias =
    "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 CodigoEstab=1 Banco=1 "
    "AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 'Funcs=1;7' GerarVlr=2 DataGerac=26/06/2025 "
    "DataPgto=27/06/2025 DataInicial=01/06/2025 DataFinal=30/06/2025";
// June's salaries are period 2, paid on 04/07, so the date range is July's: the range is held
// against the payment date, not the month worked. A case that moves the payment to 30/06 therefore
// finds nothing to pay with these same items. "Funcs=1.." is a range left open at its end, from
// contract 1 on.
inline const std::string kMensal =
    "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 CodigoEstab=1 Banco=1 "
    "AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 Funcs=1.. GerarVlr=1 CodigoPerCalc=2 "
    "DataGerac=03/07/2025 DataPgto=04/07/2025 DataInicial=01/07/2025 DataFinal=31/07/2025";
// Two kinds of payment in one run: receipts paid on 27/06 and July's salaries paid on 06/08, which
// is why the range runs from 01/06 to 31/08. One case searches for the exact text
// "DataFinal=31/08/2025" and replaces its 20 characters by 31/07, leaving the salaries outside the
// range; reworded here, the search would fail and std::string::replace would throw.
inline const std::string kJulhoComFerias =
    "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=5 CodigoEmpresa=1 CodigoEstab=1 Banco=1 "
    "AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 'Funcs=1;2;5;7' 'GerarVlr=1;2' CodigoPerCalc=5 "
    "DataGerac=26/06/2025 DataPgto=06/08/2025 DataInicial=01/06/2025 DataFinal=31/08/2025";
// Builds the items of a termination export of company 2 for one month of 2025. mes is the month as
// two digits and pagamento is "dd/mm", the year being added here. With "3", "09" and "25/09" it
// selects contract 3, generated on 20/09/2025, paid on 25/09/2025, in the range 01/09/2025 to
// 30/09/2025. The period in the selection stays 8 whatever the month, as terminations are found by
// their payment date.
inline std::string Rescisoes(const char* banco, const char* agencia, const char* conta, const char* funcs,
                             const char* mes, const char* pagamento) {
  // The first piece is made a std::string because two plain literals or pointers cannot be added;
  // from there on each + appends text. mes is turned into a string for the same reason in the
  // comparison with "09", which would otherwise compare addresses. The last day is 30 for
  // September and 31 for July and August, the months the cases use.
  return std::string("--selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=8 CodigoEmpresa=2 CodigoEstab=1 ") +
         "Banco=" + banco + " AgenciaEmpresa=" + agencia + " NumeroConta1=" + conta + " QualBanco=2 'Funcs=" +
         funcs + "' Estabs=1..2 GerarVlr=3 DataGerac=20/" + mes + "/2025 DataPgto=" + pagamento +
         "/2025 DataInicial=01/" + mes + "/2025 DataFinal=" + (std::string(mes) == "09" ? "30" : "31") + "/" +
         mes + "/2025";
}
// August's terminations of contracts 2 and 3, the first file in several cases. Banco=10104 is what
// the screen takes, while the file is numbered under bank 104: the cases pass 104 to Ultimo after
// this export.
inline const std::string kRescisoesCaixa = Rescisoes("10104", "610", "30001", "2;3", "08", "25/08");
// 2/3's complementary termination (the guide's, paid on 10/09) through the
// Caixa agreement, and its stored net.
inline const std::string kComplementarCaixa =
    "--selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=8 CodigoEmpresa=2 CodigoEstab=1 Banco=10104 "
    "AgenciaEmpresa=610 NumeroConta1=30001 QualBanco=2 Funcs=3 Estabs=1..2 GerarVlr=3 DataGerac=08/09/2025 "
    "DataPgto=10/09/2025 DataInicial=01/09/2025 DataFinal=30/09/2025";
// Contract 3 also has the net of its first termination in the same table, under the same event.
// The COMPLEMENTAR condition picks the later one, so the query gives the single amount that
// kComplementarCaixa's file must pay.
inline const char* const kLiquidoComplementar =
    "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2 "
    "AND CODIGOEVENTO = 5020";
// 1/7's vacation of its acquisition period from 01/03/2024 split in two
// receipts: 14 days from 01/07/2025 (paid 27/06, July's vacation period)
// and 10 days from 04/08/2025 (paid 01/08, a vacation period of August);
// the file of August's receipt, and its stored net.
inline const std::vector<std::string> kFeriasEmDoisRecibos = {
    "UPDATE RECIBOFERIAS SET DATAFINALFERIAS = DATE '2025-07-14', DIASFERIAS = 14 WHERE CODIGOEMPRESA = 1 AND "
    "CODIGOFUNCCONTR = 7",
    "UPDATE AFASTAMENTO SET DATATERMINO = DATE '2025-07-14' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND "
    "DATAAFAST = DATE '2025-07-01'",
    "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
    "DATAFINALFERIAS, DIASFERIAS, DIASABONO, DATAABONO, DIASREMUN, DATAPGTO, PAGAUMTERCO, TIPORECIBO, PAGAADTO13) "
    "VALUES (1, 7, DATE '2024-03-01', DATE '2025-08-04', 1, DATE '2025-08-13', 10, 0, NULL, 0, DATE '2025-08-01', "
    "'1', 1, '0')",
    "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, PERDEDSR, "
    "PERDEFERIAS, PERDE13) VALUES (1, 7, DATE '2025-08-04', 1, 2, DATE '2025-08-13', '0', '0', '0')"};
// Contract 7 alone, with a range starting on the very day of the payment, 01/08. July's receipt of
// the same contract, paid on 27/06, falls outside it, so this file must hold one payment even
// though both receipts belong to one acquisition period. The case expects it to be written without
// a question after July's receipt has been paid.
inline const std::string kFeriasAgosto =
    "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 CodigoEstab=1 Banco=1 "
    "AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 Funcs=7 GerarVlr=2 DataGerac=30/07/2025 "
    "DataPgto=01/08/2025 DataInicial=01/08/2025 DataFinal=31/08/2025";
// The start date of the vacation tells the two receipts of contract 7 apart; contract and event
// alone would return both nets once August's receipt is calculated.
inline const char* const kLiquidoFeriasAgosto =
    "SELECT VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND "
    "DATAINICIALFERIAS = DATE '2025-08-04' AND CODIGOEVENTO = 5020";
// Same contracts, month and payment day as kRescisoesCaixa, through another agreement of the
// company. It serves as the second run that must be refused although the account, and so the file
// numbering, is a different one.
inline const std::string kRescisoesPix = Rescisoes("60237", "3456", "40002", "2;3", "08", "25/08");

// The stored nets (event 5020) the demo's payments pay, in cents, sorted
// (June's of the contracts paid by bank credit).
inline const char* const kLiquidosFerias =
    "SELECT VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 7) AND "
    "DATAINICIALFERIAS = DATE '2025-07-01' AND CODIGOEVENTO = 5020";
// There is no condition on COMPLEMENTAR, so once 2/3's complementary termination is calculated its
// net would come back as well. The case that has one reads this query right after the first file,
// before the complementary calculation runs.
inline const char* const kLiquidosRescisoes =
    "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR IN (2, 3) AND "
    "CODIGOEVENTO = 5020";
// July's nets of the contracts whose payment mode is bank credit. Zero nets are left out because
// they are no payment to find in a file. One case uses the rows in two ways: first as the salaries
// that must be named as left out, three of them, then as the amounts July's own file must pay.
inline const char* const kLiquidosJulho =
    "SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 5 AND "
    "CODIGOEVENTO = 5020 AND VALOREVENTO <> 0 AND CODIGOFUNCCONTR IN (SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO "
    "WHERE CODIGOEMPRESA = 1 AND MODOPGTO = 3)";
// Summed by contract because the file pays one amount for each contract, while the period may
// store the event more than once for it. Without the grouping the rows could not be matched one to
// one with the segment A amounts.
inline const char* const kLiquidosJunho =
    "SELECT SUM(VALOREVENTO) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND "
    "CODIGOEVENTO = 5020 AND CODIGOFUNCCONTR IN (SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 "
    "AND MODOPGTO = 3) GROUP BY CODIGOFUNCCONTR";

// Base for the fixture given to the macro. The test bodies call these helpers without
// qualification, so that fixture has to derive from this class, and protected access is enough
// because TEST_F makes each test a class derived from its fixture. Connection settings and program
// runs come from the base class; the only state added here is the last output kept by
// AbrirECalcular.
class CasosExportSalFontes : public teste_demo::CasosFolhaDemo {
 protected:
  // The demo afresh, for the next case of a table.
  void NovaDemo() {
    // The connection goes first, because the database under it is about to be replaced: an open
    // one would keep hold of the old file and later queries could still speak to it.
    pl::FecharConexao();
    // A Firebird demo is a single file that can be deleted and created again; the other connection
    // types have their database rebuilt on the server by the base class.
    if (Tipo() == pl::TTipoCon::FireBird) {
      std::error_code ec;
      // The overload with an error code does not throw, and a file that is already absent is no
      // error to it. The code is not looked at: what decides is whether the creation that follows
      // succeeds.
      fs::remove(cfg_.Banco, ec);
      // The new demo takes the same path, cfg_.Banco, so the connection settings and the
      // specification passed to the program stay valid without being rebuilt.
      const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), cfg_.Banco);
      // A fatal assertion leaves this method only, not the test that called it. For that reason
      // the cases ask HasFatalFailure() right after NovaDemo and return, or they would go on
      // against a missing database.
      ASSERT_EQ(demo.codigo, 0) << demo.saida;
    } else {
      // Any fatal failure raised in this call likewise reaches the test through the
      // HasFatalFailure() check after NovaDemo.
      CriarDemoServidor();
    }
  }
  // A calculation through the calculation screen: company, period and its
  // contracts item ("" all).
  struct TCalculo {
    // The tables fill this type by position, as in {1, 4, "'Funcs=1;7'"}: company 1, its period 4,
    // then the contracts. Both numbers are int, so exchanging these two fields would still compile
    // and silently calculate something else.
    int Empresa, Periodo;
    // Holds the whole item as it goes on the command line, name and quotes included, and not a
    // bare list. The quotes keep a list with semicolons in one argument.
    std::string Funcs;
  };
  // Runs the calculations a case needs before its first export. An empty list is valid and does
  // nothing, which the case of a month without terminations uses.
  void CalcularTodos(const std::vector<TCalculo>& calculos) {
    // The order of the list is kept, so a case decides which calculation comes first: its vacation
    // period 4 before July's salaries in period 5, or June's salaries in period 2 before the
    // vacation.
    for (const TCalculo& c : calculos) {
      // Each calculation is a separate run of the program, so nothing but the database carries
      // over from one to the next.
      const teste_demo::TSaida s = Calcular(c.Empresa, c.Periodo, c.Funcs);
      // The first failure ends the loop, as later calculations and the export would only fail in
      // less clear ways. It is printed with its company and period, "1/4" for example, and both
      // outputs. Callers must check HasFatalFailure() themselves before they go on.
      ASSERT_EQ(s.Codigo, 0) << c.Empresa << "/" << c.Periodo << "\n" << s.Out << s.Err;
    }
  }
  // Runs the export screen once and hands back its exit code and outputs unjudged, because a
  // refusal with code 1 is what many cases expect. itens is appended as it is, so a caller can add
  // to a constant: " NumeroSeqArq=" with a number makes a re-send, " CodigoPerCalc=4" types a
  // period. resposta is the answer to a confirmation, "--no" or "--yes"; with "--no" a file
  // already paid elsewhere is refused.
  teste_demo::TSaida Exportar(const std::string& itens, const fs::path& pasta, const char* resposta) {
    // The folder is a separate argument and not part of the constants, so that each run writes
    // into one of its own. Arquivo can then tell what this run wrote, and an earlier file stays in
    // place to be read back.
    return Rodar("run TnmoxDPExportSal --db " + Especificacao() + " " + itens + " PastaArq=" + pasta.string() +
                 " pImprimirRel=0 " + resposta);
  }
  // The file a folder holds ("" none; more than one fails).
  static std::string Arquivo(const fs::path& pasta) {
    // Full paths are gathered, not bare names: the cases look for the same path in the program's
    // messages and compare it with the name recorded in the database.
    std::vector<std::string> r;
    std::error_code ec;
    // Looks at the folder itself, not below it, and skips names starting with a dot. With the
    // error code given, a folder that does not exist yields an iterator already at its end, so a
    // refused export that never created its folder gives "" like an empty one.
    for (const auto& e : fs::directory_iterator(pasta, ec))
      if (e.is_regular_file() && e.path().filename().string()[0] != '.') r.push_back(e.path().string());
    // Each export has its own folder, so a second file means the run wrote more than it should.
    // The check does not stop the method, which still returns a path to the caller.
    EXPECT_LE(r.size(), 1u);
    // The empty text is the sign of no file and is compared directly by the refused cases. It also
    // guards front(), which must not be called on an empty vector.
    return r.empty() ? std::string() : r.front();
  }
  // Returns the first column of a query's rows as sorted cents, the same form PagamentosCnab240
  // gives. A query without rows gives an empty vector. It reads the state at the moment of the
  // call, so a case that wants the nets from before a correction has to keep the result before it
  // recalculates.
  std::vector<long long> Liquidos(const char* sql) {
    std::vector<long long> r;
    Ler([&] {
      // The data set lives inside the callback only. The amounts are copied to r, captured by
      // reference, so nothing of the query is needed once the callback returns.
      auto ds = pl::ExecutarSQL(sql);
      // Rounded and not cut: an amount such as 5,892.09 has no exact binary form, and times 100 it
      // may land a hair under 589209, which a plain cast would turn into 589208. One cent of
      // difference would fail the comparison with the file.
      for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(std::llround(ds->Fields(0)->AsFloat() * 100));
    });
    // Ascending like the file's amounts. Without it the comparison would hang on the row order of
    // the database, as the queries have no ORDER BY.
    std::sort(r.begin(), r.end());
    return r;
  }
  // Every agreement's last file number, and every recorded file.
  std::string Numeros() {
    // Makes a text snapshot to be compared before and after a run: equal texts mean that no number
    // was taken and no file was recorded or removed. A re-send under its old number leaves the
    // text as it was, since name and time are not in it; Registro shows those.
    std::string r;
    Ler([&] {
      // Both tables are needed: the first tells whether an agreement's counter moved, the second
      // whether a file was recorded, and a run could do one without the other. ORDER BY on the
      // three columns fixes the row order, without which two readings of unchanged tables might
      // give different texts.
      for (const char* sql : {"SELECT CODIGOEMPRESA, CODIGOBANCO, NUMEROSEQARQ FROM ESTABAGENCIA ORDER BY 1, 2, 3",
                              "SELECT CODIGOEMPRESA, CODIGOBANCO, NUMEROSEQARQ FROM REMESSASALARIO ORDER BY 1, 2, 3"}) {
        // A new data set for each of the two queries, both within one callback, so the pair is
        // read in one go between two runs of the program.
        auto ds = pl::ExecutarSQL(sql);
        // Each row becomes company/bank:number. With a counter at 3 and files 2 and 3 recorded for
        // agreement 1/1, the complete text is "1/1:3 | 1/1:2 1/1:3 | ".
        for (ds->First(); !ds->Eof(); ds->Next())
          r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + ":" + ds->Fields(2)->AsString() + " ";
        // Closes the part of one table, so that a row missing from the first cannot be made up for
        // by an equal one in the second.
        r += "| ";
      }
    });
    return r;
  }
  // The record of the account's file `numero`: its name and time.
  std::pair<std::string, double> Registro(int empresa, int banco, int numero) {
    // Starts as an empty name and time 0, which is also the answer when no such record exists. A
    // case that compares the name with the exported path thus fails by itself if the export
    // recorded nothing.
    std::pair<std::string, double> r;
    Ler([&] {
      // The three values are given in the order in which :e, :b and :n appear in the text. All are
      // numbers, so a change of order would raise no type error, just look for another record.
      auto ds = pl::ExecutarSQL(
          "SELECT NOMEARQUIVO, DATAGERACAO FROM REMESSASALARIO WHERE CODIGOEMPRESA = :e AND CODIGOBANCO = :b AND "
          "NUMEROSEQARQ = :n",
          pl::VarArrayOf({empresa, banco, numero}));
      // The first row is enough, as a file is identified by company, bank and number. The time
      // comes as a number, so two readings can be compared: after a re-send the name must be that
      // of the new folder's file and the time not earlier than before.
      if (!ds->Eof()) r = {ds->Fields(0)->AsString(), ds->Fields(1)->AsDateTime()};
    });
    return r;
  }
  // Opens the company's period of the kind for the competence ("MM/AAAA")
  // and calculates it (its contracts `funcs`, "" all).
  void AbrirECalcular(int empresa, int tipo, const std::string& compet, const std::string& funcs = "") {
    // The period does not exist in the demo yet, so the program's own screen opens it.
    // AbrirECalcular(1, 50, "08/2025", "'Funcs=7'") runs it with type 50, competence 08/2025 and
    // company 1, and then calculates contract 7 alone in the period found.
    teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +
                                 " pCodigoTipoCalc=" + std::to_string(tipo) + " pCompetencia=" + compet +
                                 " pEmpresas=" + std::to_string(empresa));
    // Must hold before the period is looked up: if the opening had failed, the query below could
    // find an older period of the same kind and the calculation would run on the wrong one.
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    // Stays 0 unless the query finds a period, and 0 is what the assertion below refuses.
    int periodo = 0;
    Ler([&] {
      // The screen's answer is not parsed for the new code; the highest one of the company and
      // kind is taken instead. The competence is no part of the query, so this relies on the
      // period just opened having the highest code of its kind.
      auto ds = pl::ExecutarSQL(
          "SELECT MAX(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :e AND CODIGOTIPOCALC = :t",
          pl::VarArrayOf({empresa, tipo}));
      // MAX gives one row even when nothing matches, holding a null, so the end-of-data check
      // alone would not notice a missing period. The assertion after the callback covers that
      // case.
      periodo = ds->Eof() ? 0 : ds->Fields(0)->AsInteger();
    });
    // Placed after the callback and not in it: a fatal assertion inside the lambda would leave the
    // lambda only, and the calculation would go on with period 0.
    ASSERT_GT(periodo, 0);
    // funcs is a complete item, as in TCalculo, and left empty it calculates all contracts of the
    // period.
    s = Calcular(empresa, periodo, funcs);
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    // Kept only after success. A test reaches this method through a callback without a result, so
    // the member is how it gets the output, in which it checks that no bank file was called
    // outdated. A later call replaces the text.
    ultimaSaida_ = s.Out;
  }
  // The standard output of the last calculation AbrirECalcular ran.
  std::string ultimaSaida_;
  // The last file number of the agreement, 0 if it has none. Read directly after an export, it is
  // the number that export took, which the cases then look for in messages and pass back as
  // NumeroSeqArq. A re-send must leave it unchanged.
  int Ultimo(int empresa, int banco) {
    std::string s;
    // The text is taken out of the callback first and converted afterwards, with the connection
    // work already done.
    Ler([&] { s = teste_demo::SeqArqDemo(empresa, banco); });
    // "-" stands for no number yet and has to be caught here, because std::stoi throws on text
    // without digits. The 0 returned for it is distinct from the numbers of written files, which
    // begin at 1.
    return s == "-" ? 0 : std::stoi(s);
  }
};

}  // namespace teste_fontes

// clang-format off
#define CASOS_EXPORT_SAL_FONTES(Fixture)                                                                          \
  /* A receipt or a termination paid by a recorded file is not paid by       */                                 \
  /* another, whatever the second run's items: the same ones, the period of  */                                 \
  /* the receipts typed, July's salaries with the receipts, another          */                                 \
  /* account. Unanswered, the second run writes nothing and takes no number, */                                 \
  /* naming the first file and what it pays; confirmed, it is written. A     */                                 \
  /* vacation file given June's period is no second payment of June's        */                                 \
  /* salaries. Each file read back pays its sources' stored nets: 1/1        */                                 \
  /* 5,892.09 and 1/7's receipt (1/7's June overtime not calculated here);   */                                 \
  /* 2/2 2,966.25 and 2/3 11,820.54.                                         */                                 \
  TEST_F(Fixture, AReceiptOrATerminationIsPaidByOneFileWhateverTheItems) {                                      \
    using namespace teste_fontes;                                                                               \
    struct TSeguinte {                                                                                          \
      std::string Itens;                                                                                        \
      bool Repete;                                                                                              \
      const char* Liquidos; /* of a file written (nullptr: the first's) */                                     \
    };                                                                                                          \
    struct TCaso {                                                                                              \
      const char* Nome;                                                                                         \
      std::vector<TCalculo> Calculos;                                                                           \
      std::string Primeira;                                                                                     \
      const char* Liquidos;                                                                                     \
      int Empresa, Banco;                                                                                       \
      std::vector<TSeguinte> Seguintes;                                                                         \
      const char* OQue; /* what the first file pays, as named */                                               \
      std::function<void()> Antes = nullptr; /* before the calculations */                                     \
      std::function<void()> Entre = nullptr; /* a calculation after the first file, which stales none */      \
    };                                                                                                          \
    const TCaso casos[] = {                                                                                     \
        {"recibos de férias", {{1, 4, "'Funcs=1;7'"}}, kFerias, kLiquidosFerias, 1, 1,                          \
         {{kFerias, true, nullptr}, {kFerias + " CodigoPerCalc=4", true, nullptr}},                             \
         "são os pagamentos do recibo de férias de 01/07/2025 (período aquisitivo de 01/03/2024) do contrato 7 " \
         "da empresa 1; do recibo de férias de 01/07/2025 (período aquisitivo de 01/02/2024) do contrato 1 da " \
         "empresa 1."},                                                                                         \
        {"recibos de férias e a folha de julho", {{1, 4, "'Funcs=1;7'"}, {1, 5, "'Funcs=1;2;5'"}}, kFerias,     \
         kLiquidosFerias, 1, 1, {{kJulhoComFerias, true, nullptr}},                                             \
         "2 dos 5 pagamentos deste arquivo já estão no arquivo"},                                               \
        {"rescisões", {{2, 8, "'Funcs=2;3'"}}, kRescisoesCaixa, kLiquidosRescisoes, 2, 104,                     \
         {{kRescisoesPix, true, nullptr}, {kRescisoesCaixa, true, nullptr}},                                    \
         "são os pagamentos da rescisão do contrato 2 da empresa 2; da rescisão do contrato 3 da empresa 2."},  \
        {"férias depois da folha do mês", {{1, 2, ""}, {1, 4, "'Funcs=1;7'"}}, kMensal, kLiquidosJunho, 1, 1,   \
         {{kFerias + " CodigoPerCalc=2", false, kLiquidosFerias}}, ""},                                         \
        /* each receipt of one acquisition period is its own payment */                                         \
        {"férias de um período aquisitivo em dois recibos", {{1, 4, "'Funcs=7'"}}, kFerias, kLiquidosFerias, 1,   \
         1, {{kFeriasAgosto, false, kLiquidoFeriasAgosto}, {kFerias, true, nullptr}},                          \
         "são os pagamentos do recibo de férias de 01/07/2025 (período aquisitivo de 01/03/2024) do contrato 7 " \
         "da empresa 1. Se",                                                                                    \
         [this] { Ler([] { teste_demo::AplicarSql(kFeriasEmDoisRecibos); }); },                                 \
         [this] { AbrirECalcular(1, 50, "08/2025", "'Funcs=7'"); }},                                            \
        /* the complementary termination is its own payment, and calculating */                                 \
        /* it changes nothing the termination's file pays */                                                    \
        {"rescisão complementar depois da rescisão", {{2, 8, "'Funcs=2;3'"}}, kRescisoesCaixa,                  \
         kLiquidosRescisoes, 2, 104,                                                                            \
         {{kComplementarCaixa, false, kLiquidoComplementar}, {kRescisoesCaixa, true, nullptr}},                 \
         "são os pagamentos da rescisão do contrato 2 da empresa 2; da rescisão do contrato 3 da empresa 2.",   \
         nullptr, [this] {                                                                                      \
           Ler([] { teste_coletivas::AplicarSql(teste_coletivas::Complementar()); });                           \
           AbrirECalcular(2, 61, "09/2025");                                                                    \
         }},                                                                                                    \
    };                                                                                                          \
    int n = 0;                                                                                                  \
    for (const TCaso& c : casos) {                                                                              \
      SCOPED_TRACE(c.Nome);                                                                                     \
      if (n++ > 0) NovaDemo();                                                                                  \
      if (HasFatalFailure()) return;                                                                                 \
      if (c.Antes) c.Antes();                                                                                   \
      CalcularTodos(c.Calculos);                                                       \
      if (HasFatalFailure()) return;                                                   \
      const fs::path primeira = pasta_ / ("primeira" + std::to_string(n));                                      \
      teste_demo::TSaida s = Exportar(c.Primeira, primeira, "--no");                                            \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      const std::string arquivo = Arquivo(primeira);                                                            \
      ASSERT_FALSE(arquivo.empty());                                                                            \
      EXPECT_EQ(PagamentosCnab240(pl::LerArquivo(arquivo)), Liquidos(c.Liquidos));                              \
      const int numero = Ultimo(c.Empresa, c.Banco);                                                            \
      if (c.Entre) {                                                                                            \
        c.Entre();                                                                                              \
        if (HasFatalFailure()) return;                                                                          \
        EXPECT_EQ(ultimaSaida_.find("Arquivos bancários desatualizados"), std::string::npos) << ultimaSaida_;   \
      }                                                                                                         \
      int i = 0;                                                                                                \
      for (const TSeguinte& x : c.Seguintes) {                                                                  \
        SCOPED_TRACE(x.Itens);                                                                                  \
        const fs::path pasta = pasta_ / ("seguinte" + std::to_string(n) + "-" + std::to_string(++i));           \
        const std::string antes = Numeros();                                                                    \
        s = Exportar(x.Itens, pasta, "--no");                                                                   \
        const std::string t = s.Out + s.Err;                                                                    \
        if (!x.Repete) {                                                                                        \
          EXPECT_EQ(s.Codigo, 0) << t;                                                                          \
          EXPECT_EQ(t.find("já estão no arquivo"), std::string::npos) << t;                                    \
          EXPECT_EQ(PagamentosCnab240(pl::LerArquivo(Arquivo(pasta))), Liquidos(x.Liquidos)) << t;              \
          continue;                                                                                             \
        }                                                                                                       \
        EXPECT_EQ(s.Codigo, 1) << t;                                                                            \
        EXPECT_NE(t.find("já estão no arquivo " + std::to_string(numero) + " (" + arquivo + "), gerado em "),   \
                  std::string::npos)                                                                            \
            << t;                                                                                               \
        EXPECT_NE(t.find(c.OQue), std::string::npos) << t;                                                      \
        EXPECT_EQ(t.find("desatualizado"), std::string::npos) << t;                                             \
        EXPECT_NE(t.find("Nenhum arquivo foi gravado e nenhum número seqüencial foi usado."), std::string::npos) \
            << t;                                                                                               \
        EXPECT_EQ(Arquivo(pasta), "");                                                                          \
        EXPECT_EQ(Numeros(), antes);                                                                            \
      }                                                                                                         \
      if (!c.Seguintes.back().Repete) continue;                                                                 \
      /* Confirmed, the second file is written and says so. */                                                 \
      const fs::path confirmada = pasta_ / ("confirmada" + std::to_string(n));                                  \
      s = Exportar(c.Seguintes.back().Itens, confirmada, "--yes");                                             \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      EXPECT_NE(s.Out.find("Gerado mesmo assim, por confirmação."), std::string::npos) << s.Out;               \
      EXPECT_FALSE(Arquivo(confirmada).empty());                                                                \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* A calculation that changes or removes the net a recorded file pays     */                                  \
  /* names the file, its number and what it pays, with its re-send; the     */                                  \
  /* run's exit code stays 0, and one that changes nothing names nothing.   */                                  \
  /* The file, read back, still pays the old net: 1/1's receipt after a     */                                  \
  /* raise to 5,000.00; 2/3's termination with its dismissal on 22/08 (paid */                                  \
  /* 29/08); 2/3's dismissal moved to 15/09 (August removes it); June's     */                                  \
  /* salaries after a raise of 1/4, recalculated by the automated           */                                  \
  /* calculation screen.                                                    */                                  \
  TEST_F(Fixture, ARecalculationNamesTheFileThatPaysTheOldNetWhateverScreenRanIt) {                             \
    using namespace teste_fontes;                                                                               \
    /* The screens, their database given at each run (a case's own demo). */                                \
    const std::string automatizado = "TnMoxDPCalculoAutomatizadoFolha pCodigoConfig=1 pDataInicial=06/2025 "   \
                                     "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes";            \
    const std::string calcular = "TnmoxDPCalculo --yes ";                                                       \
    struct TCaso {                                                                                              \
      const char* Nome;                                                                                         \
      std::vector<TCalculo> Calculos;                                                                           \
      std::string Exportacao;                                                                                   \
      int Empresa, Banco;                                                                                       \
      std::vector<std::string> Correcao;                                                                        \
      std::string Recalculo;                                                                                    \
      const char* Liquido; /* the net now of what was corrected */                                             \
      const char* Paga;                                                                                         \
      /* another payee's correction, recalculated before this one's */                                         \
      std::vector<std::string> CorrecaoAntes = {};                                                              \
      std::string RecalculoAntes = "";                                                                          \
    };                                                                                                          \
    const TCaso casos[] = {                                                                                     \
        {"recibo de férias após um aumento", {{1, 4, "'Funcs=1;7'"}}, kFerias, 1, 1,                            \
         {"UPDATE FUNCSALARIO SET VALORSAL = 5000 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"},            \
         calcular + "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=4 Funcs=1",                           \
         "SELECT VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "            \
         "CODIGOEVENTO = 5020",                                                                                 \
         "paga os líquidos anteriores do recibo de férias de 01/07/2025 (período aquisitivo de 01/02/2024) do " \
         "contrato 1 da empresa 1: "},                                                                          \
        {"desligamento movido dentro de agosto", {{2, 8, "'Funcs=2;3'"}}, kRescisoesCaixa, 2, 104,              \
         teste_demo::MoverDesligamento23("2025-08-22", "2025-08-29"),                                           \
         calcular + "--selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=8 'Funcs=2;3'",                       \
         "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "          \
         "CODIGOEVENTO = 5020",                                                                                 \
         "paga os líquidos anteriores da rescisão do contrato 3 da empresa 2: "},                               \
        {"desligamento movido para setembro", {{2, 8, "'Funcs=2;3'"}}, kRescisoesCaixa, 2, 104,                 \
         teste_demo::MoverDesligamento23("2025-09-15", "2025-09-25"),                                           \
         calcular + "--selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=8",                                   \
         "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "          \
         "CODIGOEVENTO = 5020",                                                                                 \
         "paga a rescisão do contrato 3 da empresa 2, que o cálculo removeu: "},                               \
        {"folha pelo cálculo automatizado", {{1, 2, ""}}, kMensal, 1, 1,                                        \
         {"UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4"},  \
         automatizado,                                                                                          \
         "SELECT SUM(VALOREVENTO) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4 AND "      \
         "CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 5020",                                                        \
         "paga os líquidos anteriores do contrato 4 da empresa 1: "},                                           \
        /* a file of two contracts is named for this run's change only, */                                    \
        /* not for the other payee's earlier one */                                                             \
        {"folha de dois contratos, o outro mudado antes", {{1, 2, ""}}, kMensal, 1, 1,                           \
         {"UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5"},  \
         calcular + "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 Funcs=5",                           \
         "SELECT SUM(VALOREVENTO) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5 AND "      \
         "CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 5020",                                                        \
         "paga os líquidos anteriores do contrato 5 da empresa 1: ",                                           \
         {"UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4"},  \
         calcular + "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 Funcs=4"},                          \
    };                                                                                                          \
    int n = 0;                                                                                                  \
    for (const TCaso& c : casos) {                                                                              \
      SCOPED_TRACE(c.Nome);                                                                                     \
      if (n++ > 0) NovaDemo();                                                                                  \
      if (HasFatalFailure()) return;                                                                                 \
      CalcularTodos(c.Calculos);                                                       \
      if (HasFatalFailure()) return;                                                   \
      const fs::path pasta = pasta_ / ("arquivo" + std::to_string(n));                                          \
      teste_demo::TSaida s = Exportar(c.Exportacao, pasta, "--no");                                             \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      const std::string arquivo = Arquivo(pasta);                                                               \
      const std::vector<long long> pagos = PagamentosCnab240(pl::LerArquivo(arquivo));                          \
      const std::vector<long long> antes = Liquidos(c.Liquido);                                                 \
      ASSERT_EQ(antes.size(), 1u);                                                                              \
      EXPECT_NE(std::find(pagos.begin(), pagos.end(), antes.front()), pagos.end());                             \
      const int numero = Ultimo(c.Empresa, c.Banco);                                                            \
      const std::string recalcular = "run " + c.Recalculo + " --db " + Especificacao();                         \
      if (!c.RecalculoAntes.empty()) {                                                                          \
        Ler([&] { teste_demo::AplicarSql(c.CorrecaoAntes); });                                                  \
        s = Rodar("run " + c.RecalculoAntes + " --db " + Especificacao());                                      \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
        EXPECT_NE(s.Out.find("O arquivo " + std::to_string(numero) + " ("), std::string::npos) << s.Out;        \
      }                                                                                                         \
      /* Nothing changed: nothing named. */                                                                     \
      s = Rodar(recalcular);                                                                                    \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      EXPECT_EQ(s.Out.find("Arquivos bancários desatualizados"), std::string::npos) << s.Out;                  \
      Ler([&] { teste_demo::AplicarSql(c.Correcao); });                                                         \
      s = Rodar(recalcular);                                                                                    \
      EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      EXPECT_NE(s.Out.find("[Aviso] Arquivos bancários desatualizados: o cálculo mudou líquidos que eles pagam"), \
                std::string::npos)                                                                              \
          << s.Out;                                                                                             \
      EXPECT_NE(s.Out.find("O arquivo " + std::to_string(numero) + " (" + arquivo + "), gerado em "),           \
                std::string::npos)                                                                              \
          << s.Out;                                                                                             \
      EXPECT_NE(s.Out.find(std::string(c.Paga) + "não o envie; gere-o de novo com o número seqüencial " +       \
                           std::to_string(numero) + " (reenvio)."),                                             \
                std::string::npos)                                                                              \
          << s.Out;                                                                                             \
      /* The file still pays the old net, which the calculation changed or removed. */                         \
      EXPECT_EQ(PagamentosCnab240(pl::LerArquivo(arquivo)), pagos);                                             \
      EXPECT_NE(Liquidos(c.Liquido), antes);                                                                    \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* 2/3's dismissal moved from 15/08 to 15/09 after August's file (2/2     */                                  \
  /* 2,966.25 and 2/3 11,820.54): September's termination file is refused   */                                  \
  /* naming August's, which pays it; August's file sent again without it    */                                  \
  /* (the re-send of its number pays 2/2 alone), September's pays 2/3's new */                                  \
  /* net (12,087.36): one payment of each termination in the two files.     */                                  \
  TEST_F(Fixture, ADismissalMovedToTheNextMonthIsPaidByOneFile) {                                               \
    using namespace teste_fontes;                                                                               \
    CalcularTodos({{2, 8, "'Funcs=2;3'"}});                                           \
    if (HasFatalFailure()) return;                                                    \
    teste_demo::TSaida s = Exportar(kRescisoesCaixa, pasta_ / "agosto", "--no");                                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    const std::string agosto = Arquivo(pasta_ / "agosto");                                                      \
    EXPECT_EQ(PagamentosCnab240(pl::LerArquivo(agosto)), (std::vector<long long>{296625, 1182054}));            \
    const int numero = Ultimo(2, 104);                                                                          \
    Ler([] { teste_demo::AplicarSql(teste_demo::MoverDesligamento23("2025-09-15", "2025-09-25")); });           \
    s = Calcular(2, 8);                                                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +                              \
              " pCodigoTipoCalc=60 pCompetencia=09/2025 pEmpresas=2");                                          \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    int setembro = 0;                                                                                           \
    Ler([&] {                                                                                                   \
      auto ds = pl::ExecutarSQL("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 AND "      \
                                "CODIGOTIPOCALC = 60 AND COMPET = DATE '2025-09-01'");                          \
      setembro = ds->Eof() ? 0 : ds->Fields(0)->AsInteger();                                                    \
    });                                                                                                         \
    ASSERT_GT(setembro, 0);                                                                                     \
    s = Calcular(2, setembro);                                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    const std::string daSetembro = Rescisoes("10104", "610", "30001", "3", "09", "25/09");                       \
    s = Exportar(daSetembro, pasta_ / "setembro", "--no");                                                      \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                   \
    EXPECT_NE((s.Out + s.Err).find("1 dos 1 pagamentos deste arquivo já estão no arquivo " +                    \
                                   std::to_string(numero) + " (" + agosto + ")"),                               \
              std::string::npos)                                                                                \
        << s.Out << s.Err;                                                                                      \
    EXPECT_NE((s.Out + s.Err).find("são os pagamentos da rescisão do contrato 3 da empresa 2"),                 \
              std::string::npos)                                                                                \
        << s.Out << s.Err;                                                                                      \
    EXPECT_EQ(Arquivo(pasta_ / "setembro"), "");                                                                \
    /* August's file re-sent (its record paid 2/3's old net): it pays 2/2 alone. */                          \
    s = Exportar(kRescisoesCaixa + " NumeroSeqArq=" + std::to_string(numero), pasta_ / "reenvio", "--yes");      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    EXPECT_NE(s.Out.find("O arquivo registrado com o número " + std::to_string(numero) + " estava "             \
                         "desatualizado (os líquidos da rescisão do contrato 3 da empresa 2 mudaram depois "    \
                         "dele): este reenvio paga os atuais."),                                                \
              std::string::npos)                                                                                \
        << s.Out;                                                                                               \
    EXPECT_EQ(PagamentosCnab240(pl::LerArquivo(Arquivo(pasta_ / "reenvio"))), (std::vector<long long>{296625})); \
    s = Exportar(daSetembro, pasta_ / "setembro", "--no");                                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    EXPECT_EQ(PagamentosCnab240(pl::LerArquivo(Arquivo(pasta_ / "setembro"))), (std::vector<long long>{1208736})); \
    EXPECT_EQ(Liquidos("SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "  \
                       "AND CODIGOEVENTO = 5020"),                                                              \
              (std::vector<long long>{1208736}));                                                               \
  }                                                                                                             \
                                                                                                                \
  /* June's file, a raise of 1/4 and June calculated again (the file         */                                 \
  /* named), then its advised re-send into its own folder: the record of     */                                 \
  /* its number names the re-sent file and its time, as one export of the    */                                 \
  /* corrected month records it; the next export of June names that file,    */                                 \
  /* with the total it pays (read back), and the recalculation names none.   */                                 \
  TEST_F(Fixture, AReSendIsRecordedAsTheFileThatPaysTheCorrectedNets) {                                         \
    using namespace teste_fontes;                                                                               \
    CalcularTodos({{1, 2, ""}});                                                      \
    if (HasFatalFailure()) return;                                                    \
    teste_demo::TSaida s = Exportar(kMensal, pasta_ / "o1", "--no");                                            \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    const int numero = Ultimo(1, 1);                                                                            \
    const auto primeiro = Registro(1, 1, numero);                                                               \
    EXPECT_EQ(primeiro.first, Arquivo(pasta_ / "o1"));                                                         \
    Ler([] {                                                                                                    \
      teste_demo::AplicarSql(                                                                                   \
          {"UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4"}); \
    });                                                                                                         \
    s = Calcular(1);                                                                                            \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    EXPECT_NE(s.Out.find("O arquivo " + std::to_string(numero) + " ("), std::string::npos) << s.Out;            \
    s = Exportar(kMensal + " NumeroSeqArq=" + std::to_string(numero), pasta_ / "o2", "--yes");                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    const std::string reenviado = Arquivo(pasta_ / "o2");                                                       \
    const std::vector<long long> pagos = PagamentosCnab240(pl::LerArquivo(reenviado));                          \
    EXPECT_EQ(pagos, Liquidos(kLiquidosJunho));                                                                 \
    const auto segundo = Registro(1, 1, numero);                                                                \
    EXPECT_EQ(segundo.first, reenviado);                                                                        \
    EXPECT_GE(segundo.second, primeiro.second);                                                                 \
    EXPECT_EQ(Ultimo(1, 1), numero);                                                                            \
    long long total = 0;                                                                                        \
    for (long long c : pagos) total += c;                                                                       \
    s = Exportar(kMensal, pasta_ / "o3", "--no");                                                               \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                   \
    EXPECT_NE((s.Out + s.Err).find("já estão no arquivo " + std::to_string(numero) + " (" + reenviado +        \
                                   "), gerado em "),                                                            \
              std::string::npos)                                                                                \
        << s.Out << s.Err;                                                                                      \
    EXPECT_NE((s.Out + s.Err).find("total de R$ " + teste_demo::Reais(total / 100.0) + "."), std::string::npos) \
        << s.Out << s.Err;                                                                                      \
    EXPECT_EQ((s.Out + s.Err).find("desatualizado"), std::string::npos) << s.Out << s.Err;                      \
    s = Calcular(1);                                                                                            \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    EXPECT_EQ(s.Out.find("Arquivos bancários desatualizados"), std::string::npos) << s.Out;                    \
  }                                                                                                             \
                                                                                                                \
  /* The period given is the one whose net the file pays. A combined export  */                                 \
  /* whose dates miss its payment date (July's, paid 06/08) writes the       */                                 \
  /* receipts, names each of July's salaries left out with its date and net, */                                 \
  /* and fails, the file kept and recorded; those salaries are not recorded  */                                 \
  /* as paid: July's own file afterwards pays them. An export that finds     */                                 \
  /* nothing to pay writes nothing, takes no number and fails saying why:    */                                 \
  /* June's salaries paid on 30/06 with July's dates (each named), and the   */                                 \
  /* terminations of a month without any. Files read back by FEBRABAN's     */                                 \
  /* positions against the stored nets.                                      */                                 \
  TEST_F(Fixture, SalariesOutsideTheFilesDatesAreNamedAndAnExportWithNothingToPayFails) {                       \
    using namespace teste_fontes;                                                                               \
    std::string julhoAte31 = kJulhoComFerias;                                                                   \
    julhoAte31.replace(julhoAte31.find("DataFinal=31/08/2025"), 20, "DataFinal=31/07/2025");                    \
    const std::string junhoEm30 =                                                                               \
        "UPDATE FUNCPERCALCULO SET DATAPGTOFOLHA = DATE '2025-06-30' WHERE CODIGOEMPRESA = 1 AND "              \
        "CODIGOPERCALCULO = 2";                                                                                 \
    struct TCaso {                                                                                              \
      const char* Nome;                                                                                         \
      std::vector<TCalculo> Calculos;                                                                           \
      std::vector<std::string> Correcao;                                                                        \
      std::string Itens;                                                                                        \
      const char* Pagos;  /* the nets the file pays (nullptr: no file) */                                      \
      const char* Fora;   /* the salaries named as left out (nullptr: none) */                                 \
      const char* Pagamento; /* their payment date */                                                          \
      std::string Mensagem;  /* of the failure, before its amounts */                                          \
    };                                                                                                          \
    const TCaso casos[] = {                                                                                     \
        {"julho fora das datas das férias", {{1, 4, "'Funcs=1;7'"}, {1, 5, "'Funcs=1;2;5;7'"}}, {}, julhoAte31, \
         kLiquidosFerias, kLiquidosJulho, "06/08/2025",                                                         \
         "Salários do período fora das datas do arquivo: 3, total de R$ "},                                     \
        {"junho pago em 30/06 com as datas de julho", {{1, 2, ""}}, {junhoEm30}, kMensal, nullptr,              \
         kLiquidosJunho, "30/06/2025",                                                                          \
         "Arquivo sem remessa bancária: nenhum pagamento de salários do período 2 a gravar com data de "        \
         "pagamento de 01/07/2025 a 31/07/2025 nos contratos, filiais e bancos escolhidos: 6 salários do "     \
         "período têm data de pagamento fora das datas do arquivo (R$ "},                                       \
        {"rescisões de julho, que não há", {}, {}, Rescisoes("10104", "610", "30001", "2;3", "07", "25/07"),    \
         nullptr, nullptr, "",                                                                                  \
         "Arquivo sem remessa bancária: nenhum pagamento de rescisões a gravar com data de pagamento de "       \
         "01/07/2025 a 31/07/2025 nos contratos, filiais e bancos escolhidos. Nenhum arquivo foi gravado e "    \
         "nenhum número seqüencial foi usado."},                                                                \
    };                                                                                                          \
    int n = 0;                                                                                                  \
    for (const TCaso& c : casos) {                                                                              \
      SCOPED_TRACE(c.Nome);                                                                                     \
      if (n++ > 0) NovaDemo();                                                                                  \
      if (HasFatalFailure()) return;                                                                            \
      CalcularTodos(c.Calculos);                                                                                \
      if (HasFatalFailure()) return;                                                                            \
      Ler([&] { teste_demo::AplicarSql(c.Correcao); });                                                         \
      const std::string antes = Numeros();                                                                      \
      const fs::path pasta = pasta_ / ("datas" + std::to_string(n));                                            \
      const teste_demo::TSaida s = Exportar(c.Itens, pasta, "--no");                                            \
      const std::string t = s.Out + s.Err;                                                                      \
      EXPECT_EQ(s.Codigo, 1) << t;                                                                              \
      long long fora = 0;                                                                                       \
      if (c.Fora)                                                                                               \
        for (long long v : Liquidos(c.Fora)) {                                                                  \
          fora += v;                                                                                            \
          EXPECT_NE(t.find(std::string("Pagamento: ") + c.Pagamento + " - Valor: " +                            \
                           teste_demo::Reais(v / 100.0)),                                                       \
                    std::string::npos)                                                                          \
              << v << "\n" << t;                                                                                \
        }                                                                                                       \
      const std::string mensagem =                                                                              \
          c.Mensagem + (c.Fora ? teste_demo::Reais(fora / 100.0) : std::string());                              \
      EXPECT_NE(t.find(mensagem), std::string::npos) << mensagem << "\n" << t;                                  \
      if (!c.Pagos) {                                                                                           \
        EXPECT_EQ(Arquivo(pasta), "");                                                                          \
        EXPECT_EQ(Numeros(), antes);                                                                            \
        continue;                                                                                               \
      }                                                                                                         \
      /* The file pays the receipts alone, and is recorded; the run's last */                                   \
      /* words say so, then what it left out: it did not fail, undone. */                                       \
      EXPECT_EQ(PagamentosCnab240(pl::LerArquivo(Arquivo(pasta))), Liquidos(c.Pagos));                          \
      EXPECT_NE(s.Err.find("erro: A execução de TnmoxDPExportSal terminou com erros: Arquivo BB0001.0001 "      \
                           "gravado e registrado com o número "),                                               \
                std::string::npos)                                                                              \
          << s.Err;                                                                                             \
      EXPECT_NE(s.Err.find("salários do período ficaram fora das datas do arquivo"), std::string::npos) << s.Err; \
      EXPECT_EQ(s.Err.find("falhou"), std::string::npos) << s.Err;                                              \
      EXPECT_NE(Numeros(), antes);                                                                              \
      /* July's salaries, left out, are paid by July's own file. */                                             \
      const fs::path julho = pasta_ / ("julho" + std::to_string(n));                                            \
      const teste_demo::TSaida j = Exportar(                                                                    \
          "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=5 CodigoEmpresa=1 CodigoEstab=1 Banco=1 "       \
          "AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 Funcs=1.. GerarVlr=1 CodigoPerCalc=5 "            \
          "DataGerac=05/08/2025 DataPgto=06/08/2025 DataInicial=01/08/2025 DataFinal=31/08/2025",               \
          julho, "--no");                                                                                       \
      ASSERT_EQ(j.Codigo, 0) << j.Out << j.Err;                                                                 \
      EXPECT_EQ(PagamentosCnab240(pl::LerArquivo(Arquivo(julho))), Liquidos(c.Fora));                           \
    }                                                                                                           \
  }
// clang-format on
