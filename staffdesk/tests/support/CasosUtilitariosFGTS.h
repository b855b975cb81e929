/*
 * Drives the correction screens through pl::ExecutarTela against a seeded test database and
 * compares table contents as plain text. CasosUtilitariosFGTS is an abstract fixture that owns the
 * database, plugin, output folder and recorded dialog texts; its helpers write rows or read them
 * back as one string. CASOS_UTILITARIOS_FGTS holds the test bodies for a derived fixture, so one
 * set of cases serves several kinds of database. A case seeds rows, calls Rodar, then checks the
 * result code, the messages and the rows. Expected strings are worked out from the seeded amounts,
 * so a changed seed changes them too.
 */
#pragma once
// The FGTS and INSS correction utilities, run as the host runs them, on
// both databases: the FGTS bases of terminations, the FGTS events of
// terminations, the missing FGTS debits, the INSS incidences of notice,
// 13th-salary and maternity events and the vacation cash-bonus events.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"

namespace teste {

// GoogleTest builds a new object of this class for each case, so the members below start afresh.
// The external variables, the nConfig values, the dialog answers and ConfigSaida are process-wide
// instead and would leak from one case into the next, which is why SetUp and TearDown handle them
// by hand. The helpers insert fixed keys and count on a database that starts without those rows.
class CasosUtilitariosFGTS : public ::testing::Test {
 protected:
  // Picks the database kind and is the one thing a derived fixture must supply. It is called from
  // SetUp and not from a constructor, where the derived override could not be reached yet.
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null database skips the case instead of failing it, so a machine without that server can
    // still run the suite. GTEST_SKIP returns from SetUp here, so nothing below has happened when
    // TearDown runs.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // External variables and queued answers belong to the process, so leftovers of an earlier case
    // are dropped before this one sets its own.
    pl::LimparExternalVars();
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The process id keeps parallel runs of the test program apart, and the test name keeps the
    // cases of one run apart. Two fixtures that expand the same macro share test names, which
    // works because a case removes its folder before the next one starts.
    dir_ = std::filesystem::temp_directory_path() /
           ("utilfgts-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // The copy must be taken before Pasta is changed on the next line; TearDown writes it back,
    // and a copy taken later would keep the temporary folder as the setting.
    saida_ = pl::ConfigSaida();
    pl::ConfigSaida().Pasta = dir_.string();
    // Both companies exist for every case. Company 2 lets a case prove that a run filtered by
    // company leaves the rows of company 1 alone, and it plays the company without apportionment
    // in the FGTS debit scenario.
    for (int e : {1, 2})
      Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:E, :N)",
          pl::VarArrayOf({e, "Empresa " + std::to_string(e)}));
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    // The recorder appends each dialog text followed by "|", so a case can search dialogos_ for a
    // question or a completion message, or prove that one was not shown.
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& d) { dialogos_ += d.Texto + "|"; });
  }
  // GoogleTest calls this after a skipped SetUp as well, so each step has to cope with members
  // that still hold their initial values.
  void TearDown() override {
    // The recorder captured this fixture by pointer. It has to go before the object is destroyed,
    // or a later dialog would write into a dead dialogos_.
    pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);
    pl::ConfigSaida() = saida_;
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::nConfig().LimparValores();
    pl::LimparExternalVars();
    // modulo_ is a plain handle that nothing else releases, and it is null after a skip. The
    // database outlives the unloading, since banco_ is released only when the fixture object is
    // destroyed, after TearDown.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // The overload with an error code does not throw, so a file that cannot be deleted does not
    // turn a passed case into a failed one.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Values are matched to the named parameters in the order in which the names first appear in the
  // statement, and a repeated name takes one value. The default empty Variant is for statements
  // without parameters, such as the ALTER TABLE ones.
  static void Sql(const std::string& s, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(s, v); }
  // The rows of a query as "a:b:c;" with numbers in their shortest form.
  static std::string Texto(const std::string& sql) {
    // A query without rows gives an empty string, since a row adds its text only inside the loop.
    // Row order is that of the query, so a query that can return several rows needs an ORDER BY to
    // compare equal from run to run.
    auto ds = pl::ExecutarSQL(sql);
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const pl::TField* f = ds->Fields(i);
        // A null becomes "-" so that it differs from 0 and from empty text. This is how a case
        // tells a column that was left alone from one that was written with 0. Trimming removes
        // padding that would make the same value differ between databases.
        std::string v = f->IsNull() ? std::string("-") : pl::Trim(f->AsString());
        // Only text with a decimal point and nothing but digits, signs and points is shortened.
        // Without the test for the point, 1000 would become 1; a date such as 01/06/2024 is left
        // alone because of its slashes. Databases may return different numbers of decimals for one
        // amount, and this makes them equal.
        if (!f->IsNull() && v.find('.') != std::string::npos && v.find_first_not_of("-0123456789.") == std::string::npos) {
          while (v.back() == '0') v.pop_back();
          // The loop above stops at the point at the latest, so the text cannot run empty: 80.00
          // becomes "80." and then "80", 0.00 becomes "0", and 12.50 stays "12.5".
          if (v.back() == '.') v.pop_back();
        }
        // The colon goes before each field except the first, so a row has no trailing colon, even
        // when its last field is empty.
        l += (i ? ":" : "") + v;
      }
      r += l + ";";
    }
    return r;
  }
  // Dates are written day first, as in "31/03/2024", and passed as date values, so no statement
  // depends on the date format of the database.
  static pl::Variant Data(const char* d) { return pl::Variant::FromDate(pl::StrToDate(d)); }
  // The three flags say whether the event is levied for FGTS in the month, in the 13th salary and
  // in vacations; left at 0, the event adds to no base. The structure code is what the utilities
  // go by, and it is repeated in the description. proced matters where several events share a
  // structure, as with 98.01.10.
  static void Evento(int codigo, const char* estrut, int fgtsMensal = 0, int fgts13 = 0, int fgtsFerias = 0,
                     int proced = 0) {
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, FGTSMENSAL, FGTS13, FGTSFERIAS, CODIGOPROCED) "
        "VALUES (:C, :D, :S, :M, :T, :F, :P)",
        pl::VarArrayOf({codigo, std::string("Evento ") + estrut, estrut, fgtsMensal, fgts13, fgtsFerias, proced}));
  }
  // The final date also serves as the payment date and the code also as SEQ, because :F and :C
  // occur twice. That is why six values fill eight columns.
  static void Periodo(int empresa, int codigo, int tipo, const char* compet, const char* ini, const char* fim) {
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, DATAPGTO, SEQ) VALUES (:E, :C, :T, :M, :I, :F, :F, :C)",
        pl::VarArrayOf({empresa, codigo, tipo, Data(compet), Data(ini), Data(fim)}));
  }
  // emite is text, not a number: "1" for a cause that issues the guide and "0" for one that does
  // not.
  static void Causa(int codigo, const char* emite) {
    Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC) VALUES (:C, :D, :E)",
        pl::VarArrayOf({codigo, "Causa " + std::to_string(codigo), emite}));
  }
  // compl_ is 0 for the main termination and 1 for a complementary one of the same contract. The
  // FGTS columns read by ColunasFGTS are not in the insert, so they start as null and print as "-"
  // until a run fills them.
  static void Rescisao(int empresa, int contrato, int compl_, int tipo, int causa, const char* resc, const char* pgto,
                       double saldo = 0) {
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, CODIGOCAUSA, DATARESC, "
        "DATAPGTORESC, SALDOFGTS) VALUES (:E, :C, :K, :T, :A, :R, :P, :S)",
        pl::VarArrayOf({empresa, contrato, compl_, tipo, causa, Data(resc), Data(pgto), saldo}));
  }
  // The value comes before the base in the arguments, while the array follows the statement, where
  // the base comes first. A base not given is 0, so a base that a run computes shows up as a
  // change.
  static void RescEvento(int empresa, int contrato, int compl_, int evento, double valor, double base = 0) {
    Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (:E, :C, :K, :V, :B, 0, :X, 1)",
        pl::VarArrayOf({empresa, contrato, compl_, evento, base, valor}));
  }
  // Here the period comes before the contract in the arguments, the reverse of the statement; both
  // are plain integers, so a swapped call would compile. The array puts them back in the order of
  // the columns.
  static void CalcEvento(int empresa, int periodo, int contrato, int evento, double valor, double base = 0) {
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOUSUARIO) VALUES (:E, :C, :P, :V, :B, 0, :X, 1, 0)",
        pl::VarArrayOf({empresa, contrato, periodo, evento, base, valor}));
  }
  // valores holds pairs of a screen parameter and its text, such as {"pCodigoPerCalculo", "5"}. A
  // parameter that is left out differs from one given as "", and the cases use both. The result
  // carries the code, the message, the alias of a refused parameter and the message tree.
  pl::TnResultadoExecucao Rodar(const std::string& tela, std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    p.ConferirSelecao = false;
    return pl::ExecutarTela(p);
  }
  // Searches the whole message tree as one text, so a match may sit at any depth or in the middle
  // of a line.
  static bool Tem(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return r.Arvore.ParaTexto().find(texto) != std::string::npos;
  }

  // Terminations of March 2024 (period 5, February is period 4):
  // contract 100 main (cause issuing the guide, FGTS balance 5,000.00) and
  // its complementary termination, contract 200 whose cause does not issue
  // the guide, contract 300 without levied events.
  void TerminacoesDeMarco() {
    // Each levied event feeds a base of its own: 1 the month, 2 the notice, 3 the 13th salary and
    // 4 the vacations. The amounts seeded for them differ (1000, 3000, 500, 600), so a sum that
    // takes the wrong event shows in the expected text.
    Evento(1, "01.01.01", 1, 0, 0);
    Evento(2, "05.08.01", 1, 0, 0);
    Evento(3, "04.01.01", 0, 1, 0);
    Evento(4, "03.01.01", 0, 0, 1);
    // Events 10 to 17 hold the FGTS results and carry no flag of their own, so they cannot enter
    // the bases they receive. Their codes do not follow the order of the structures: 14 is
    // 98.01.07 while 15 is 98.01.03.
    Evento(10, "98.01.01");
    Evento(11, "98.01.02");
    Evento(12, "98.01.08");
    Evento(13, "98.02.01");
    Evento(14, "98.01.07");
    Evento(15, "98.01.03");
    Evento(16, "98.01.09");
    Evento(17, "98.01.04");
    Causa(1, "1");
    Causa(2, "0");
    Periodo(1, 4, 1, "01/02/2024", "01/02/2024", "29/02/2024");
    Periodo(1, 5, 1, "01/03/2024", "01/03/2024", "31/03/2024");
    // February supplies the figures of the previous month: 2000 becomes the base of event 12 and
    // 300 that of event 16. The 160 of event 10 in this period is not added to the termination,
    // whose previous-month value is 160 + 24 = 184 from its own events 12 and 16.
    CalcEvento(1, 4, 100, 1, 2000);
    CalcEvento(1, 4, 100, 3, 300);
    CalcEvento(1, 4, 100, 10, 160);
    // The balance of 5000 is the starting point of the base of event 14: 5000 + 80 + 240 + 160 +
    // 48 + 24 + 40 = 5592. Event 13 is left out of that sum because its structure is 98.02.01, not
    // 98.01.
    Rescisao(1, 100, 0, 1, 1, "15/03/2024", "25/03/2024", 5000);
    // Only values are given, so the bases start at 0. After the run the month has the base 1000 +
    // 600 = 1600 and the value 80 + 48 + 40 = 168, from events 10, 15 and 17. The 13th salary
    // keeps its 500 in a column of its own, and the 2200 of event 14 is carried over as it stands.
    for (auto [ev, v] : std::vector<std::pair<int, double>>{{1, 1000}, {2, 3000}, {3, 500}, {4, 600}, {10, 80},
                                                            {11, 240}, {12, 160}, {13, 40}, {14, 2200}, {15, 48},
                                                            {16, 24}, {17, 40}})
      RescEvento(1, 100, 0, ev, v);
    // The complementary termination has no levied events, so its event 10 can get a base of 1000
    // only from the main termination. Its own value of 8 is kept, which gives 1000 and 8 in its
    // month columns.
    Rescisao(1, 100, 1, 2, 1, "15/03/2024", "20/03/2024");
    RescEvento(1, 100, 1, 10, 8);
    Rescisao(1, 200, 0, 1, 2, "10/03/2024", "20/03/2024");
    RescEvento(1, 200, 0, 1, 900);
    // The base of 1 is wrong on purpose. Were contract 200 processed, it would become 900, the
    // value of its levied event, so an unchanged 1 proves that the cause kept the contract out.
    RescEvento(1, 200, 0, 10, 72, 1);
    Rescisao(1, 300, 0, 1, 1, "12/03/2024", "22/03/2024");
    // Nothing is levied here, so the computed base is 0. The old base of 7 stays in the row, while
    // the month columns of the termination get the base 0 and the value 5.
    RescEvento(1, 300, 0, 10, 5, 7);
  }
  // Returns the eleven columns in a fixed order: three for the previous month, three for the
  // current month, three for the notice and two for the fine. A termination that no run has
  // touched gives "-" in all of them.
  static std::string ColunasFGTS(int contrato, int compl_) {
    return Texto(
        "SELECT REMMESANT, REMMESANT13, VALORMESANT, REMMES, REMMES13, VALORMES, REMINDEN, REMINDEN13, VALORINDEN, "
        "REMMULTA, VALORMULTA FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
        std::to_string(contrato) + " AND COMPLEMENTAR = " + std::to_string(compl_));
  }
  // Reads event and base only, so a case can check the recomputed bases without repeating the
  // values, which this utility leaves as they are.
  static std::string Bases(int contrato, int compl_) {
    return Texto("SELECT CODIGOEVENTO, BASEEVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                 std::to_string(contrato) + " AND COMPLEMENTAR = " + std::to_string(compl_) + " ORDER BY 1");
  }

  // Terminations of March 2024 with FGTS rows on the wrong family: 100
  // issues the guide, 200 does not, 300 is of kind 4 (counts as not
  // issuing whatever its cause says), 400 is already right.
  void FamiliasFGTSDeMarco() {
    Evento(20, "98.01.01");
    Evento(21, "98.01.10", 0, 0, 0, 82);
    // Two events share 98.01.10, and the one with procedure 82 must be chosen although 22 has the
    // lower code 10. Values of event 21 are seeded below 100 so that one case can add a table
    // constraint at that limit; only the merged row, 80 + 40 = 120, then breaks it.
    Evento(22, "98.01.10", 0, 0, 0, 10);
    Evento(23, "98.01.03");
    Evento(24, "98.01.12", 0, 0, 0, 5);
    // No event of 98.01.12 has procedure 82, so the lowest code decides: 24 with 5 wins over 25
    // with 7.
    Evento(25, "98.01.12", 0, 0, 0, 7);
    Evento(26, "98.01.02");
    // Event 26 shares its target with 98.01.10 when the guide is not issued, which makes two rows
    // meet in one. Event 27 would need an event of 98.01.11; there is none, so its row has to stay
    // where it is.
    Evento(27, "98.01.04");
    Evento(1, "01.01.01", 1);
    Causa(1, "1");
    Causa(2, "0");
    Periodo(1, 7, 1, "01/03/2024", "01/03/2024", "31/03/2024");
    // Period 8 has the same month as period 7 but another calculation type. Its rows must not
    // move, which the row of event 20 with base 900 and value 70 checks.
    Periodo(1, 8, 2, "01/03/2024", "01/03/2024", "31/03/2024");
    Rescisao(1, 100, 0, 1, 1, "15/03/2024", "25/03/2024");
    // Events 20 and 21 end as one row, with base 1000 + 500 = 1500 and value 80 + 40 = 120. The
    // target row exists already, so changing only the event code would collide with it; the
    // amounts have to be added.
    RescEvento(1, 100, 0, 20, 80, 1000);
    RescEvento(1, 100, 0, 21, 40, 500);
    RescEvento(1, 100, 0, 23, 24, 300);
    RescEvento(1, 100, 0, 27, 8, 100);
    // An ordinary salary event in the same termination, which must come through with its base and
    // value unchanged.
    RescEvento(1, 100, 0, 1, 1000, 0);
    CalcEvento(1, 7, 100, 20, 80, 1000);
    CalcEvento(1, 8, 100, 20, 70, 900);
    // The two shares add up to the row of event 20: 600 + 400 = 1000 and 50 + 30 = 80. The second
    // has a CODIGOPROFTIPOAULA of 9, which shows whether the other columns travel with a moved
    // row. The tuple lists the value before the base, and the array turns them round for the
    // statement.
    for (auto [seq, v, b, aula] : std::vector<std::tuple<int, double, double, int>>{{1, 50, 600, 0}, {2, 30, 400, 9}})
      Sql("INSERT INTO RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, BASEEVENTO, "
          "VALOREVENTO, REFEREVENTO, CODIGOPROFTIPOAULA, ORIGEMDADO) VALUES (1, 100, 0, 20, :S, :B, :V, 0, :A, 1)",
          pl::VarArrayOf({seq, b, v, aula}));
    // One row in a third table that refers to the event by code; it has to follow event 20 to
    // event 21 like the others.
    Sql("INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, VALOREVENTO, "
        "REFEREVENTO) VALUES (1, 100, 0, 20, 1, 80, 0)");
    // With a cause that does not issue the guide, the move goes the other way: events 21 and 26
    // merge into event 20 with base 900 + 100 = 1000 and value 72 + 8 = 80.
    Rescisao(1, 200, 0, 1, 2, "10/03/2024", "20/03/2024");
    RescEvento(1, 200, 0, 21, 72, 900);
    RescEvento(1, 200, 0, 26, 8, 100);
    // Kind 4 outweighs cause 1, which would issue the guide, so event 21 moves to event 20. The
    // termination is dated February but paid in March, and the report is expected to list it under
    // period 7 marked as Complementar, although its COMPLEMENTAR column is 0.
    Rescisao(1, 300, 0, 4, 1, "01/02/2024", "20/03/2024");
    RescEvento(1, 300, 0, 21, 16, 200);
    // This contract already has the right event, so its row must stay the same in every column and
    // its number must not appear in the report.
    Rescisao(1, 400, 0, 1, 1, "05/03/2024", "20/03/2024");
    RescEvento(1, 400, 0, 21, 24, 300);
  }
  // Reads all columns, so a change in any of them shows, including ones that no case names. The
  // sort goes by column position and so depends on the column order of the table.
  static std::string Linhas(const char* tabela, int contrato) {
    return Texto(std::string("SELECT * FROM ") + tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                 std::to_string(contrato) + " ORDER BY 1, 2, 3, 4");
  }
  // extra is pasted into the column list and must begin with a comma, as in ", CODIGOPERCALCULO".
  // It becomes column 4, so sorting by 4 is added only when extra is given; without it the query
  // has three columns and the position would be invalid.
  static std::string Ev(const char* tabela, int contrato, const char* extra = "") {
    return Texto(std::string("SELECT CODIGOEVENTO, BASEEVENTO, VALOREVENTO") + extra + " FROM " + tabela +
                 " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + std::to_string(contrato) + " ORDER BY 1" +
                 (std::string(extra).empty() ? "" : ", 4"));
  }

  // Tax results of June and August 2024. Company 1 apportions (its other
  // company 50 has the code 999); company 2 does not and already has the
  // June debit (key 7), a May debit of 1,000.00 without employee debits
  // (key 3) and one of 0 (key 4).
  void ImpostosJunhoAgosto() {
    // Apportionment decides whether a debit takes the tax code of the other company. In company 1
    // it does, and 999 leads to code 150; company 2 gets no row here, so its debit keeps code 115
    // although it has the same other company.
    Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, UTILRATEIO) VALUES (1, 1)");
    for (int e : {1, 2})
      Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, CODIGOIMPOSTO) VALUES (:E, 50, 1, 999)",
          pl::Variant(e));
    // A local variant of Periodo that also fills TIPODCTOCOMPL, where 0 stands for null, meaning
    // no complementary document. The competence also serves as the first day of the period, since
    // :M occurs twice.
    auto periodo = [](int e, int c, const char* compet, const char* fim, int dcto) {
      Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
          "DATAFINALFOLHA, DATAPGTO, SEQ, TIPODCTOCOMPL) VALUES (:E, :C, 1, :M, :M, :F, :F, :C, :D)",
          pl::VarArrayOf({e, c, Data(compet), Data(fim), dcto == 0 ? pl::Variant() : pl::Variant(dcto)}));
    };
    periodo(1, 1, "01/06/2024", "30/06/2024", 0);
    periodo(1, 2, "01/06/2024", "30/06/2024", 0);
    // The document type 3 marks August as complementary, and its employee debit is expected with
    // TIPOFGTS 5 instead of 1.
    periodo(1, 3, "01/08/2024", "31/08/2024", 3);
    // September lies after the competence 08/2024 that the cases ask for, so its 900 must not show
    // up in any debit.
    periodo(1, 4, "01/09/2024", "30/09/2024", 0);
    periodo(2, 1, "01/06/2024", "30/06/2024", 0);
    // Contract 10 is the only one with a 13th-salary part. Both periods of June go into one
    // company debit: 1000 + 200 + 500 = 1700 and 80 + 16 + 40 = 136. The employee gets two debits,
    // 1200 with 96 as type 1 and 500 with 40 as type 2. They share company, contract, date and
    // SEQ, which the case with the extra unique index relies on.
    Imposto(1, 1, 10, 0, 1000, 80, 500, 40);
    Imposto(1, 2, 10, 0, 200, 16, 0, 0);
    // The other company 50 puts this amount into a debit of its own, 300 with 24, instead of the
    // 1700 of the same month.
    Imposto(1, 1, 11, 50, 300, 24, 0, 0);
    // All amounts are 0, so contract 12 must get no employee debit.
    Imposto(1, 1, 12, 0, 0, 0, 0, 0);
    // Only COMPROCESSO "0" sets this row apart; its 700 with 56 must be missing from the June
    // debit and from the employee debits.
    Imposto(1, 1, 13, 0, 700, 56, 0, 0, "0");
    Imposto(1, 3, 10, 0, 400, 32, 0, 0);
    Imposto(1, 4, 10, 0, 900, 72, 0, 0);
    Imposto(2, 1, 20, 50, 100, 8, 0, 0);
    // The June debit is there before the run, so no second one may be created; the new employee
    // debit of contract 20 has to refer to key 7. As 100 and 8 agree on both sides, it must not be
    // listed as a difference.
    Debito(2, 7, "01/06/2024", 100, 8);
    // May has no tax results, so nothing explains the 1000 and the run must list this debit by its
    // key 3.
    Debito(2, 3, "01/05/2024", 1000, 80);
    // With 0 on both sides there is no difference to list, even though this debit has no employee
    // debits either.
    Debito(2, 4, "01/04/2024", 0, 0);
  }
  // SEQ and the establishment are fixed at 1 and the additional amounts at 0, which is why the
  // employee debits are expected with 0 in VALORADICDEVIDO. comProcesso comes last in the
  // arguments so that it can have a default, but stands before the amounts in the statement.
  static void Imposto(int e, int per, int contrato, int outEmp, double baseN, double valN, double base13,
                      double val13, const char* comProcesso = "1") {
    Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, CODIGOOUTEMP, "
        "COMPROCESSO, BASEFGTSNORM, VALORFGTSNORM, BASEFGTS13, VALORFGTS13, VALORADICFGTSNORM, VALORADICFGTS13) "
        "VALUES (:E, :P, :C, 1, 1, :O, :X, :BN, :VN, :B13, :V13, 0, 0)",
        pl::VarArrayOf({e, per, contrato, outEmp, comProcesso, baseN, valN, base13, val13}));
  }
  // ORIGEMDADO is not filled in, which keeps these seeded debits out of the text that Debitos
  // returns.
  static void Debito(int e, int chave, const char* compet, double base, double valor) {
    Sql("INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, CODIGOIMPOSTO, DATALCTOCTR, BASECALCULO, "
        "VALORDEBITO) VALUES (:E, :K, 1, 115, :D, :B, :V)",
        pl::VarArrayOf({e, chave, Data(compet), base, valor}));
  }
  // Reads only rows of origin 3, the ones the utility writes. The due dates expected in the cases
  // are 05/07/2024 and 06/09/2024: the 7th of the following month was a Sunday and a Saturday, and
  // the date falls on the Friday before.
  static std::string Debitos() {
    return Texto(
        "SELECT CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, DATAFINAL, "
        "BASECALCULO, VALORDEBITO, DATAVENCIMENTO, OBSERVDEBITO, FORMADEBITO, SITUACAODEBITO, CHAVEORIGEM, "
        "ORIGEMDADO FROM DEBITOFGTS WHERE ORIGEMDADO = 3 ORDER BY 1, 2");
  }
  // The last column is the key of the company debit, so the text also proves which debit each
  // employee row belongs to.
  static std::string DebitosFunc() {
    return Texto(
        "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, MODALIDADEARQUIVO, "
        "BASECALCULO, VALORDEVIDO, VALORADICDEVIDO, CHAVEDEBITOFGTS FROM DEBITOFGTSFUNC ORDER BY 1, 2, 3, 4, 5");
  }

  // Events of the INSS incidence families, all without incidence.
  void EventosIncidencia() {
    // The utility also renumbers the calculation order of the events and needs this options row
    // for it. One case deletes the row to make that step fail and checks that the incidence
    // changes are undone with it.
    Sql("INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, VERSAOEVENTOMOX, ORDEMEVENTO) VALUES (1, 1, 0)");
    // Codes follow the order of the list, from 30 for 02.04.01 to 39 for 04.05.01. A new entry
    // belongs at the end, and the range in Incidencias has to grow with it.
    int c = 30;
    for (const char* e : {"02.04.01", "04.04.01", "05.14.01", "04.03.01.02", "04.03.01.01", "02.08.01", "05.08.01.01",
                          "05.80.01.01", "05.13.01", "04.05.01"}) {
      Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, INSSMENSAL, INSSMENSALEMP, BASESALFAMILIA, "
          "SALCONTRIB, INSS13, INSS13EMP, ORIGEMDADO) VALUES (:C, :D, :E, 0, 0, 0, 0, 0, 0, 0)",
          pl::VarArrayOf({c, std::string("Evento ") + e, e}));
      ++c;
    }
  }
  // ORIGEMDADO comes last: it starts at 0 and becomes 1 on changed events. With all options given,
  // event 36 is expected as 36:1:1:1:1:0:0:1, its four monthly columns set and the two of the 13th
  // salary still 0.
  static std::string Incidencias() {
    return Texto(
        "SELECT CODIGOEVENTO, INSSMENSAL, INSSMENSALEMP, BASESALFAMILIA, SALCONTRIB, INSS13, INSS13EMP, ORIGEMDADO "
        "FROM EVENTO WHERE CODIGOEVENTO BETWEEN 30 AND 39 ORDER BY 1");
  }
  // Replaces the answers for the next run; each pair is a piece of the dialog text and the button
  // to press. The order of the pairs counts: to decline a question, a case puts its "Não" pair
  // before the "Sim" pair for the same text, so the first match has to win.
  void Responder(std::initializer_list<std::pair<const char*, const char*>> r) {
    pl::TnRespostasDialogo::Instancia().Limpar();
    // Set again after clearing, so that recording does not depend on whether Limpar keeps the
    // recorder.
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& d) { dialogos_ += d.Texto + "|"; });
    for (auto [p, b] : r) pl::TnRespostasDialogo::Instancia().Adicionar(p, b);
    // Drops the texts of earlier runs. Without this, a case that expects no completion message
    // could find the one of the run before.
    dialogos_.clear();
  }

  // Grows through the recorder while a screen runs; Responder empties it between runs.
  std::string dialogos_;
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::filesystem::path dir_;
  // Holds the output settings found by SetUp until TearDown restores them.
  pl::TnConfigSaida saida_;
};

#define CASOS_UTILITARIOS_FGTS(Classe)                                                                             \
  TEST_F(Classe, CorrecaoFGTSRescRecalculaBasesEAsOnzeColunas) {                                                 \
    TerminacoesDeMarco();                                                                                        \
    const std::string antes200 = Bases(200, 0) + ColunasFGTS(200, 0);                                            \
    const auto r = Rodar("TnMoxDPCorrecaoFGTSResc", {{"pCodigoPerCalculo", "5"}, {"pSobrepor", "1"}});           \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    EXPECT_TRUE(Tem(r, "Processo concluído.")) << r.Arvore.ParaTexto();                                          \
    /* 98.01.01: levied non-notice events of the main termination; 98.01.02 the notice; 98.01.08 and       */   \
    /* 98.01.09 the calculations of February; 98.01.07 balance plus the other 98.01 values; 98.02.01 as  */   \
    /* 98.01.01 (rewritten, summed nowhere).                                                               */   \
    EXPECT_EQ(Bases(100, 0), "1:0;2:0;3:0;4:0;10:1000;11:3000;12:2000;13:1000;14:5592;15:600;16:300;17:500;");    \
    EXPECT_EQ(ColunasFGTS(100, 0), "2000:300:184:1600:500:168:3000:0:240:5592:2200;");                            \
    /* The complementary termination takes its bases from the main one. */                                   \
    EXPECT_EQ(Bases(100, 1), "10:1000;");                                                                        \
    EXPECT_EQ(ColunasFGTS(100, 1), "0:0:0:1000:0:8:0:0:0:0:0;");                                                 \
    /* A cause that does not issue the guide is never read. */                                               \
    EXPECT_EQ(Bases(200, 0) + ColunasFGTS(200, 0), antes200);                                                    \
    /* A computed base of 0 is not written but is what the sums get. */                                     \
    EXPECT_EQ(Bases(300, 0), "10:7;");                                                                           \
    EXPECT_EQ(ColunasFGTS(300, 0), "0:0:0:0:0:5:0:0:0:0:0;");                                                    \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, CorrecaoFGTSRescSemAlterarNadaMudaEOContratoFiltra) {                                           \
    TerminacoesDeMarco();                                                                                        \
    const std::string antes = Texto("SELECT * FROM RESCISAOEVENTO ORDER BY 1,2,3,4") + ColunasFGTS(100, 0);      \
    for (const char* sobrepor : {"2", ""}) {                                                                     \
      const auto r = Rodar("TnMoxDPCorrecaoFGTSResc", {{"pCodigoPerCalculo", "4..5"}, {"pSobrepor", sobrepor}}); \
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
      EXPECT_TRUE(Tem(r, "Processo concluído.")) << r.Arvore.ParaTexto();                                        \
      EXPECT_EQ(Texto("SELECT * FROM RESCISAOEVENTO ORDER BY 1,2,3,4") + ColunasFGTS(100, 0), antes);            \
    }                                                                                                            \
    const auto r = Rodar("TnMoxDPCorrecaoFGTSResc",                                                              \
                         {{"pCodigoPerCalculo", "5"}, {"pSobrepor", "1"}, {"pCodigoFuncContr", "300"}});          \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    EXPECT_EQ(ColunasFGTS(100, 0), "-:-:-:-:-:-:-:-:-:-:-;");                                                    \
    EXPECT_EQ(ColunasFGTS(300, 0), "0:0:0:0:0:5:0:0:0:0:0;");                                                    \
  }                                                                                                                 \
  TEST_F(Classe, CorrecaoFGTSRescEventoMoveAsLinhasParaAFamiliaDaCausa) {                                        \
    FamiliasFGTSDeMarco();                                                                                       \
    const std::string antes400 = Linhas("RESCISAOEVENTO", 400);                                                  \
    const auto r = Rodar("TnMoxDPCorrecaoFGTSRescEvento", {{"pCompetInicial", "03/2024"}, {"pCompetFinal", "03/2024"}}); \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    /* Issuing the guide: 98.01.01 and 98.01.10 end as one row of the 82 event, summed; 98.01.03 goes to */    \
    /* the lowest procedure code; 98.01.04 keeps its event (98.01.11 has none). */                             \
    EXPECT_EQ(Ev("RESCISAOEVENTO", 100), "1:0:1000;21:1500:120;24:300:24;27:100:8;");                            \
    EXPECT_EQ(Ev("CALCULOEVENTO", 100, ", CODIGOPERCALCULO"), "20:900:70:8;21:1000:80:7;");                      \
    /* Every sequence of the apportionment moves, with its other columns. */                                     \
    EXPECT_EQ(Texto("SELECT CODIGOEVENTO, SEQ, BASEEVENTO, VALOREVENTO, CODIGOPROFTIPOAULA FROM RESCISAORATEIO "  \
                    "ORDER BY 1, 2"),                                                                            \
              "21:1:600:50:0;21:2:400:30:9;");                                                                   \
    EXPECT_EQ(Texto("SELECT CODIGOEVENTO, SEQ, VALOREVENTO FROM RESCISAOMOVIM"), "21:1:80;");                    \
    /* Not issuing: 98.01.10 and 98.01.02 end on 98.01.01; kind 4 counts as not issuing. */                      \
    EXPECT_EQ(Ev("RESCISAOEVENTO", 200), "20:1000:80;");                                                         \
    EXPECT_EQ(Ev("RESCISAOEVENTO", 300), "20:200:16;");                                                          \
    EXPECT_EQ(Linhas("RESCISAOEVENTO", 400), antes400);                                                          \
    const std::string t = r.Arvore.ParaTexto();                                                                  \
    EXPECT_NE(t.find("Emp: 1, Funcionário: 100, Per. Cálculo: 7\n"), std::string::npos) << t;                   \
    EXPECT_NE(t.find("Evento: 20 - (98.01.01), Seq: 2, alterado para 21 - (98.01.10)"), std::string::npos) << t; \
    EXPECT_NE(t.find("Evento: 23 - (98.01.03), alterado para 24 - (98.01.12)"), std::string::npos) << t;         \
    EXPECT_NE(t.find("Emp: 1, Funcionário: 300, Per. Cálculo: 7 - Complementar"), std::string::npos) << t;      \
    EXPECT_NE(t.find("RescisaoRateio"), std::string::npos) << t;                                                 \
    EXPECT_EQ(t.find("Funcionário: 400"), std::string::npos) << t;                                               \
    /* A second run finds nothing left to move. */                                                               \
    const std::string depois = Linhas("RESCISAOEVENTO", 100) + Linhas("CALCULOEVENTO", 100);                     \
    const auto s = Rodar("TnMoxDPCorrecaoFGTSRescEvento", {{"pCompetInicial", "01/2024"}, {"pCompetFinal", "12/2024"}, \
                                                           {"pCodigoEmpresa", "1"}});                            \
    ASSERT_EQ(s.Codigo, pl::csConcluido) << s.Mensagem;                                                          \
    EXPECT_TRUE(s.Arvore.IsEmpty()) << s.Arvore.ParaTexto();                                                     \
    EXPECT_EQ(Linhas("RESCISAOEVENTO", 100) + Linhas("CALCULOEVENTO", 100), depois);                             \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, CorrecaoFGTSRescEventoFalhaDesfazATerminacaoInteira) {                                           \
    FamiliasFGTSDeMarco();                                                                                       \
    /* The merged row of contract 100 (value 120) is refused by the table. */                                   \
    Sql("ALTER TABLE RESCISAOEVENTO ADD CONSTRAINT CK_RESCISAOEVENTO_TESTE CHECK (VALOREVENTO < 100 OR "          \
        "CODIGOEVENTO <> 21)");                                                                                  \
    const std::string antes100 = Linhas("RESCISAOEVENTO", 100) + Linhas("CALCULOEVENTO", 100);                   \
    const auto r = Rodar("TnMoxDPCorrecaoFGTSRescEvento", {{"pCompetInicial", "03/2024"}, {"pCompetFinal", "03/2024"}}); \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    /* Its calculation rows, rewritten before, are undone with it; the next terminations go on. */             \
    EXPECT_EQ(Linhas("RESCISAOEVENTO", 100) + Linhas("CALCULOEVENTO", 100), antes100);                           \
    EXPECT_EQ(Ev("RESCISAOEVENTO", 200), "20:1000:80;");                                                         \
    const std::string t = r.Arvore.ParaTexto();                                                                  \
    EXPECT_NE(t.find("(x) [Confirmação] Emp: 1, Funcionário: 100, Per. Cálculo: 7"), std::string::npos) << t;   \
    EXPECT_NE(t.find("[Erro] RescisaoEvento não foi possível corrigir. "), std::string::npos) << t;              \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, CorrecaoFGTSRescEventoForaDaFaixaOuDeOutraEmpresaNaoMuda) {                                     \
    FamiliasFGTSDeMarco();                                                                                       \
    const std::string antes = Linhas("RESCISAOEVENTO", 100) + Linhas("RESCISAOEVENTO", 200);                     \
    for (auto v : {std::vector<std::pair<std::string, std::string>>{{"pCompetInicial", "04/2024"},                \
                                                                    {"pCompetFinal", "05/2024"}},                \
                   std::vector<std::pair<std::string, std::string>>{                                             \
                       {"pCompetInicial", "03/2024"}, {"pCompetFinal", "03/2024"}, {"pCodigoEmpresa", "2"}}}) {   \
      const auto r = Rodar("TnMoxDPCorrecaoFGTSRescEvento", v);                                                  \
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
      EXPECT_EQ(Linhas("RESCISAOEVENTO", 100) + Linhas("RESCISAOEVENTO", 200), antes);                           \
    }                                                                                                            \
  }                                                                                                                 \
  TEST_F(Classe, CorrecaoSaldoFGTSCriaOsDebitosQueFaltamEListaAsDiferencas) {                                    \
    ImpostosJunhoAgosto();                                                                                       \
    const auto r = Rodar("TnMoxDPCorrecaoSaldoFGTS", {{"pCompet", "08/2024"}});                                  \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    /* June: the two periods sum into one debit; the other company with apportionment and code 999 gets */      \
    /* 150; August comes from a complementary document. September is after the competence. */                  \
    EXPECT_EQ(Debitos(),                                                                                         \
              "1:1:1:115:71:01/06/2024:30/06/2024:1700:136:05/07/2024:Correções Diversas:0:1:MOX-FGTS:3;"        \
              "1:2:1:150:71:01/06/2024:30/06/2024:300:24:05/07/2024:Correções Diversas:0:1:MOX-FGTS:3;"          \
              "1:3:1:115:71:01/08/2024:31/08/2024:400:32:06/09/2024:Correções Diversas:0:1:MOX-FGTS:3;");        \
    /* Company 2 keeps its June debit (code 115 without apportionment) and its employee points to it. */        \
    EXPECT_EQ(DebitosFunc(),                                                                                     \
              "1:10:01/06/2024:1:1:1:0:1200:96:0:1;1:10:01/06/2024:2:1:1:0:500:40:0:1;"                          \
              "1:10:01/08/2024:5:1:1:0:400:32:0:3;1:11:01/06/2024:1:1:1:0:300:24:0:2;"                           \
              "2:20:01/06/2024:1:1:1:0:100:8:0:7;");                                                             \
    /* The May debit without employee debits differs by its whole amount; the one of 0 does not. */            \
    const std::string t = r.Arvore.ParaTexto();                                                                  \
    EXPECT_NE(t.find("Número do Débito: 3 - Competência: 01/05/2024"), std::string::npos) << t;                  \
    EXPECT_EQ(t.find("Número do Débito: 4"), std::string::npos) << t;                                            \
    EXPECT_EQ(t.find("Número do Débito: 7"), std::string::npos) << t;                                            \
    EXPECT_NE(t.find("Acesse no menu Utilitários e faça o Recalculo dos Impostos"), std::string::npos) << t;     \
    /* A second run finds nothing missing; company 1 alone is consistent. */                                     \
    const std::string antes = Debitos() + DebitosFunc();                                                         \
    const auto s = Rodar("TnMoxDPCorrecaoSaldoFGTS", {{"pCompet", "08/2024"}, {"pCodigoEmpresa", "1"}});         \
    ASSERT_EQ(s.Codigo, pl::csConcluido) << s.Mensagem;                                                          \
    EXPECT_EQ(Debitos() + DebitosFunc(), antes);                                                                 \
    EXPECT_NE(s.Arvore.ParaTexto().find("Concluído com sucesso!"), std::string::npos) << s.Arvore.ParaTexto();   \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, CorrecaoSaldoFGTSRecusaCompetenciaInvalidaENaoDeixaMeiaGravacao) {                              \
    ImpostosJunhoAgosto();                                                                                       \
    const std::string antes = Debitos() + DebitosFunc();                                                         \
    for (const char* c : {"", "13/2024", "abc"}) {                                                               \
      const auto r = Rodar("TnMoxDPCorrecaoSaldoFGTS", {{"pCompet", c}});                                        \
      EXPECT_EQ(r.Codigo, pl::csParametro) << c << " " << r.Mensagem;                                            \
      EXPECT_EQ(r.Alias, "pCompet") << c;                                                                        \
      if (!*c) { EXPECT_EQ(r.Mensagem, "Competência inválida."); }                                                 \
    }                                                                                                            \
    EXPECT_EQ(Debitos() + DebitosFunc(), antes);                                                                 \
    /* August's company debit is refused after June's was written: nothing of the run stays. */               \
    Sql("ALTER TABLE DEBITOFGTS ADD CONSTRAINT CK_DEBITOFGTS_TESTE CHECK (BASECALCULO < 1000 OR ORIGEMDADO <> 3)"); \
    Imposto(1, 3, 14, 0, 5000, 400, 0, 0);                                                                       \
    const auto r = Rodar("TnMoxDPCorrecaoSaldoFGTS", {{"pCompet", "08/2024"}});                                  \
    EXPECT_EQ(r.Codigo, pl::csFalha) << r.Mensagem;                                                               \
    EXPECT_EQ(r.Mensagem.rfind("Erro durante atualização FGTS\r\n", 0), 0u) << r.Mensagem;                       \
    EXPECT_EQ(Debitos() + DebitosFunc(), antes);                                                                 \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, CorrecaoSaldoFGTSRelataODebitoDeFuncionarioRecusado) {                                          \
    ImpostosJunhoAgosto();                                                                                       \
    Sql("CREATE UNIQUE INDEX UX_DEBITOFGTSFUNC_TESTE ON DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, "          \
        "DATALCTOCTR, SEQ)");                                                                                    \
    const auto r = Rodar("TnMoxDPCorrecaoSaldoFGTS", {{"pCompet", "08/2024"}});                                  \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    /* The 13th-salary debit of contract 10 collides with its normal one; the rest is committed. */             \
    EXPECT_EQ(DebitosFunc(),                                                                                     \
              "1:10:01/06/2024:1:1:1:0:1200:96:0:1;1:10:01/08/2024:5:1:1:0:400:32:0:3;"                          \
              "1:11:01/06/2024:1:1:1:0:300:24:0:2;2:20:01/06/2024:1:1:1:0:100:8:0:7;");                          \
    const std::string t = r.Arvore.ParaTexto();                                                                  \
    EXPECT_NE(t.find("Funcionário já possui o Débito FGTS"), std::string::npos) << t;                            \
    EXPECT_NE(t.find("Competência: junho, 2024 - 13º Salário"), std::string::npos) << t;                         \
    EXPECT_NE(t.find("Número do Débito: 1 - Competência: 01/06/2024"), std::string::npos) << t;                  \
  }                                                                                                                 \
  TEST_F(Classe, CorrecaoIncidenciasINSSPorFamiliaEReordena) {                                                   \
    EventosIncidencia();                                                                                         \
    const std::string antes = Incidencias();                                                                     \
    const std::vector<std::pair<std::string, std::string>> v = {                                                 \
        {"pAlterarEventoINSSLicMaternidade", "1"}, {"pAlterarEventoINSSLicMaternidadeDeducao", "-1"},             \
        {"pAlterarEventoINSSAvisoPrevioInden", "1"}};                                                            \
    /* Declining either question changes nothing and shows no completion. */                                    \
    for (const char* recusa : {"ATENÇÃO", "atualização no banco"}) {                                             \
      Responder({{recusa, "Não"}, {"ATENÇÃO", "Sim"}, {"atualização no banco", "Sim"}, {"Processo", "OK"}});      \
      const auto r = Rodar("TnMoxDPCorrecaoEstrAvis13Inden", v);                                                 \
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
      EXPECT_EQ(Incidencias(), antes);                                                                           \
      EXPECT_EQ(dialogos_.find("Processo concluído"), std::string::npos) << dialogos_;                           \
    }                                                                                                            \
    Responder({{"ATENÇÃO", "Sim"}, {"atualização no banco", "Sim"}, {"Processo", "OK"}});                         \
    const auto r = Rodar("TnMoxDPCorrecaoEstrAvis13Inden", v);                                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    EXPECT_NE(dialogos_.find("Processo concluído"), std::string::npos) << dialogos_;                             \
    /* 02.04 monthly, 04.04, 05.14 and 04.03.01.02 13th; 05.08.xx by the notice option, 05.80.xx not; */        \
    /* 04.03.01.01 and the GPS-deduction family untouched. */                                                    \
    EXPECT_EQ(Incidencias(),                                                                                     \
              "30:0:1:0:0:0:0:1;31:0:0:0:0:0:1:1;32:0:0:0:0:0:1:1;33:0:0:0:0:0:1:1;34:0:0:0:0:0:0:0;"              \
              "35:0:0:0:0:0:0:0;36:1:1:1:1:0:0:1;37:0:0:0:0:0:0:0;38:0:0:0:0:0:0:0;39:0:0:0:0:0:0:0;");            \
    EXPECT_EQ(Texto("SELECT COUNT(DISTINCT DATAHORALCTO) FROM EVENTO WHERE ORIGEMDADO = 1"), "1;");              \
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM EVENTO WHERE ORDEMCALCULO IS NULL"), "0;");                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, CorrecaoIncidenciasINSSSemAlterarReordenaEFalhaDesfaz) {                                        \
    EventosIncidencia();                                                                                         \
    const std::string antes = Incidencias();                                                                     \
    Responder({{"ATENÇÃO", "Sim"}, {"atualização no banco", "Sim"}, {"Processo", "OK"}, {"Erro no processo", "OK"}}); \
    auto r = Rodar("TnMoxDPCorrecaoEstrAvis13Inden", {});                                                        \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    EXPECT_EQ(Incidencias(), antes);                                                                             \
    EXPECT_NE(dialogos_.find("Processo concluído"), std::string::npos) << dialogos_;                             \
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM EVENTO WHERE ORDEMCALCULO IS NULL"), "0;");                            \
    /* Without system options the ordering refuses: every change of the run is undone. */                      \
    Sql("DELETE FROM OPCAOSISTEMA");                                                                             \
    Responder({{"ATENÇÃO", "Sim"}, {"atualização no banco", "Sim"}, {"Processo", "OK"}, {"Erro no processo", "OK"}}); \
    r = Rodar("TnMoxDPCorrecaoEstrAvis13Inden", {{"pAlterarEventoINSSAvisoPrevioInden", "1"}});                  \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    EXPECT_EQ(Incidencias(), antes);                                                                             \
    EXPECT_NE(dialogos_.find("Erro no processo"), std::string::npos) << dialogos_;                               \
    EXPECT_EQ(dialogos_.find("Processo concluído"), std::string::npos) << dialogos_;                             \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, CorrecaoAbonoPecuniarioNumaInstrucao) {                                                         \
    int c = 40;                                                                                                  \
    for (const char* e : {"03.02", "03.02.01", "03.01.01", "03.20.01"})                                          \
      Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, IRRFFERIAS, LOCALINFORMEDIRF, ORIGEMDADO) "  \
          "VALUES (:C, 'Abono', :E, 1, 3, 0)",                                                                   \
          pl::VarArrayOf({c++, e}));                                                                             \
    const auto linhas = [] {                                                                                     \
      return Texto("SELECT CODIGOEVENTO, IRRFFERIAS, LOCALINFORMEDIRF, DESCRRENDISENTOOUT, ORIGEMDADO FROM EVENTO " \
                   "ORDER BY 1");                                                                                \
    };                                                                                                           \
    const std::string antes = linhas();                                                                          \
    Responder({{"Deseja fazer a atualização", "Não"}, {"Processo concluido", "OK"}});                            \
    auto r = Rodar("TnMoxDPCorrecaoEstruAbonoPec", {});                                                          \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    EXPECT_EQ(linhas(), antes);                                                                                  \
    EXPECT_EQ(dialogos_.find("Processo concluido"), std::string::npos) << dialogos_;                             \
    Responder({{"Deseja fazer a atualização", "Sim"}, {"Processo concluido", "OK"}});                            \
    r = Rodar("TnMoxDPCorrecaoEstruAbonoPec", {});                                                               \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    EXPECT_NE(dialogos_.find("Processo concluido"), std::string::npos) << dialogos_;                             \
    EXPECT_EQ(linhas(), "40:0:12:Abono Pecuniário:1;41:0:12:Abono Pecuniário:1;42:1:3:-:0;43:1:3:-:0;");          \
  }

}  // namespace teste
