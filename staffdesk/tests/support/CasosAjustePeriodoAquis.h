/*
 * Seeds two contracts with a correct and a wrong acquisition period, runs the
 * TnMoxDPAjustePeriodoAquis screen and checks that the vacation data move from the wrong start day
 * to the correct one. The fixture is abstract: a derived class names the database through Tipo,
 * and the macro at the end stamps the same four tests onto it. Ajustar prepares the dialog answer
 * and runs the screen, while perguntas_ collects the questions asked. Linhas, Valores and
 * Fotografia read the tables back, the last as a before-and-after picture for runs that must
 * change nothing.
 */
#pragma once
// The acquisition-period start correction, run unchanged on Firebird and on
// PostgreSQL through the screen. Fixture: company 1, contracts 15 and 16
// with a vacation right of 30 days; each has the correct period starting
// 01/01/2020 and the wrong one 10/01/2020; contract 15 has one row under
// the wrong day in every vacation table (three memory lines, two vouchers
// of one date, two movement lines), contract 16 a receipt and a memory
// line that must stay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"

namespace teste_ajuste_pa {

// Table, rows expected under the correct day for contract 15 afterwards.
struct TnTabelaMovida {
  // Spliced as it stands into SQL text by Linhas and Fotografia, so the table needs
  // CODIGOFUNCCONTR, DATAINICIAL and SEQRECIBOFERIAS columns, and CODIGOEMPRESA as well for the
  // count.
  const char* Tabela;
  // A total, not the number of rows moved: rows that were already under the correct day before the
  // run count too.
  int Linhas;
};
inline const TnTabelaMovida kTabelas[] = {
    {"RECIBOFERIAS", 2},       {"FERIASEVDCTO", 1},   {"CALCULOEVENTODIF", 1}, {"CALCULOFUNCPLANOSAUDE", 1},
    {"CALCULOPENSAO", 1},      {"CALCULOPROF", 1},    {"CALCULOPROFREINT", 1}, {"CALCULOPROFSIMUL", 1},
    {"DEBITOFOLHA", 1},        {"FERIASEVENTO", 1},   {"FERIASMOVIM", 2},      {"HISTCALCULOMENSAL", 1},
    {"IRRFFOLHA", 1},          {"MEMORIACALCULO", 3}, {"RECIBOFERIASDIASDESCON", 1}, {"VALE", 2},
    {"PROGFERIAS", 1},         {"PROGFERIASDIASDESCON", 1}, {"ADTOFERIAS", 1},
};

// Holds the data and helpers but no tests, since Tipo is still pure virtual. A concrete fixture
// overrides it and is then handed to CASOS_AJUSTE_PERIODO_AQUIS.
class CasosAjustePeriodoAquis : public ::testing::Test {
 protected:
  // Called from SetUp and not from a constructor, so the override of the derived fixture is the
  // one that answers.
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // Leaves SetUp before the plugin is loaded and before the dialog recorder is set. TearDown
    // still runs afterwards and has to cope with a null modulo_.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // W is the wrong start day and C the correct one, both as complete SQL date literals that can
    // be dropped straight into a VALUES list. They match the defaults of Ajustar, 10/01/2020 and
    // 01/01/2020, which are written day first.
    const std::string W = "DATE '2020-01-10'", C = "DATE '2020-01-01'";
    // The 30 days reach the contracts indirectly: both are of type 77, which points to vacation
    // right 7, whose MAXDIASDIREITO is 30.
    std::vector<std::string> sqls = {
        "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
        "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (1)",
        "INSERT INTO DIREITOFERIAS (CODIGODIRFERIAS, MAXDIASDIREITO) VALUES (7, 30)",
        "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, CODIGODIRFERIAS) VALUES (77, 7)",
    };
    // Both contracts get the same periods, receipt and memory line. Only 15 is corrected, so 16
    // shows whether a statement in the process forgets to filter by contract.
    for (int c : {15, 16}) {
      const std::string f = std::to_string(c);
      sqls.push_back("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (" + f + ", 'P', '000" + f +
                     "')");
      // The contract number doubles as the person code, so contract 15 belongs to person 15 and
      // contract 16 to person 16.
      sqls.push_back("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                     "DATAADM) VALUES (1, " + f + ", " + f + ", 77, DATE '2020-01-01')");
      // The correct period starts with 5 days paid, none sold and a payment limit of 2021-11-30.
      // After the merge the limit is expected to be 2020-12-01, which is 30 days before the
      // period's end on 2020-12-31; the seeded date differs so that an untouched limit would show.
      sqls.push_back("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, "
                     "DIASJAPAGOS, DIASABONO, DATALIMPGTO) VALUES (1, " + f + ", " + C +
                     ", DATE '2020-12-31', 1, 5, 0, DATE '2021-11-30')");
      // The wrong period carries 15 days paid and 10 in DIASABONO. Added to the 5 and 0 of the
      // correct one they give the expected 20 and 10, the full right of 30 days, while this row
      // ends at 0 and 0.
      sqls.push_back("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, "
                     "DIASJAPAGOS, DIASABONO) VALUES (1, " + f + ", " + W + ", DATE '2021-01-09', 1, 15, 10)");
      // Receipt 1 of the wrong period, for a vacation starting on 2021-02-01. The rows seeded
      // below for contract 15 repeat this vacation start and receipt number wherever their table
      // has those columns, so they belong together when the receipt is renumbered.
      sqls.push_back("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
                     "SEQRECIBOFERIAS, DIASFERIAS) VALUES (1, " + f + ", " + W + ", DATE '2021-02-01', 1, 15)");
      // SEQ is derived from the contract so that the two never share a number: 15 * 100 + 5 gives
      // 1505 and 16 * 100 + 5 gives 1605. Contract 15 receives 1506 and 1507 further down, which
      // makes its three lines.
      sqls.push_back("INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, DATAINICIAL, "
                     "SEQRECIBOFERIAS) VALUES (1, " + f + ", " + std::to_string(c * 100 + 5) + ", 100, " + W + ", 1)");
    }
    // Company 1 and contract 15, the opening values of most inserts below. DEBITOFOLHA has its own
    // key as the first column and therefore spells out 1, 1, 15 instead.
    const std::string k = "1, 15, ";
    // The first insert is the exception: receipt 4 under the correct day. It makes the next free
    // number there 5, which the moved receipt and the rows tied to it must take, whereas
    // CALCULOPROFREINT is expected to keep 1. The two vouchers share one date and must come out
    // with SEQ 3 and 4 in place of 1 and 2, still in the order of their values 50 and 60. The
    // elements of this braced list must all be std::string, so a statement made of a bare literal
    // has to be wrapped, or the loop no longer compiles.
    for (const std::string& s : {
             "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
             "SEQRECIBOFERIAS) VALUES (" + k + C + ", DATE '2020-11-01', 4)",
             "INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
             "CODIGOEVENTO, VALOREVENTO) VALUES (" + k + W + ", DATE '2021-02-01', 1, 100, 10)",
             "INSERT INTO CALCULOEVENTODIF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
             "CODIGOEVENTOBASE, DATAINICIAL, SEQRECIBOFERIAS) VALUES (" + k + "1001, 3, 100, 100, " + W + ", 1)",
             "INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAINICIAL, SEQRECIBOFERIAS) "
             "VALUES (" + k + "1, " + W + ", 1)",
             "INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOBENEF, DATAINICIAL, SEQRECIBOFERIAS) "
             "VALUES (" + k + "1, 1, " + W + ", 1)",
             "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
             "CODIGOPROFTIPOAULA, DATAINICIAL, SEQRECIBOFERIAS) VALUES (" + k + "1001, 3, 100, 1, " + W + ", 1)",
             "INSERT INTO CALCULOPROFREINT (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAINICIAL, SEQRECIBOFERIAS) "
             "VALUES (" + k + "1, " + W + ", 1)",
             "INSERT INTO CALCULOPROFSIMUL (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAINICIAL, SEQRECIBOFERIAS) "
             "VALUES (" + k + "1, " + W + ", 1)",
             "INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQRECIBOFERIAS) "
             "VALUES (1, 1, 15, " + W + ", 1)",
             "INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
             "CODIGOEVENTO, VALOREVENTO) VALUES (" + k + W + ", DATE '2021-02-01', 1, 100, 99.5)",
             "INSERT INTO FERIASMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
             "CODIGOEVENTO, SEQ) VALUES (" + k + W + ", DATE '2021-02-01', 1, 100, 1)",
             "INSERT INTO FERIASMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
             "CODIGOEVENTO, SEQ) VALUES (" + k + W + ", DATE '2021-02-01', 1, 100, 2)",
             "INSERT INTO HISTCALCULOMENSAL (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAINICIAL, DATAINICIALFERIAS, "
             "SEQRECIBOFERIAS) VALUES (" + k + "1001, " + W + ", DATE '2021-02-01', 1)",
             "INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAINICIAL, SEQRECIBOFERIAS) VALUES (" + k +
                 "1, " + W + ", 1)",
             "INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, DATAINICIAL, "
             "SEQRECIBOFERIAS) VALUES (" + k + "1506, 100, " + W + ", 1)",
             "INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, DATAINICIAL, "
             "SEQRECIBOFERIAS) VALUES (" + k + "1507, 100, " + W + ", 1)",
             "INSERT INTO RECIBOFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
             "SEQRECIBOFERIAS, DATA) VALUES (" + k + W + ", DATE '2021-02-01', 1, DATE '2021-02-05')",
             "INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, VALORBRUTO, DATAINICIAL, SEQRECIBOFERIAS) "
             "VALUES (" + k + "DATE '2021-01-15', 1, 50, " + W + ", 1)",
             "INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, VALORBRUTO, DATAINICIAL, SEQRECIBOFERIAS) "
             "VALUES (" + k + "DATE '2021-01-15', 2, 60, " + W + ", 1)",
             "INSERT INTO PROGFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, INICPROGFERIAS, SEQRECIBOFERIAS) "
             "VALUES (" + k + W + ", DATE '2021-02-01', 1)",
             "INSERT INTO PROGFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, INICPROGFERIAS, "
             "SEQRECIBOFERIAS, DATA) VALUES (" + k + W + ", DATE '2021-02-01', 1, DATE '2021-02-03')",
             "INSERT INTO ADTOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAADTO, VALORADTO, SEQRECIBOFERIAS) "
             "VALUES (" + k + W + ", DATE '2021-01-20', 100, 1)",
         })
      sqls.push_back(s);
    // The statements run in the order they were added, so company, contract, periods and receipts
    // exist before the rows that refer to them. New inserts should keep to that order.
    for (const auto& s : sqls) pl::ExecutarSQLDireto(s);
    // Keeps the text of the dialogs reported to the recorder, so that a test can check what was
    // asked and not only the outcome. The callback holds a pointer to this fixture and must not
    // outlive it.
    pl::TnRespostasDialogo::Instancia().SetRegistro([this](const pl::TnRegistroDialogo& r) {
      perguntas_.push_back(r.Texto);
    });
  }

  void TearDown() override {
    // Replaces the callback with an empty one before the fixture is destroyed; the dialog object
    // is shared, and a later dialog would otherwise write into a perguntas_ that is gone.
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The refusal test takes the administrator flag away from the shared user control. Restoring
    // it here, and not at the end of that test, also covers a test that stops early on a failed
    // assertion.
    if (pl::ControleUsuario()) pl::ControleUsuario()->Restaurar();
    // banco_ is not reset here; it is released with the fixture object, after TearDown, so the
    // plugin is unloaded first.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // The defaults describe the correction that succeeds, and a refusal case replaces only the
  // values it is about. Dates are passed as the text a user would type, day first. The result
  // comes back unchecked, because the same helper serves runs that must finish and runs that must
  // be refused.
  pl::TnResultadoExecucao Ajustar(const std::string& resposta = "Sim", const std::string& contrato = "15",
                                  const std::string& errada = "10/01/2020",
                                  const std::string& correta = "01/01/2020", const std::string& empresa = "1") {
    // A refused run ends before the question and leaves its prepared answer unused, so the answers
    // are emptied before a new one is added. The recorder is set again after the clearing to be
    // sure it is in place. perguntas_ is not emptied: it adds up over the calls of one test, which
    // lets the refusal test check just once, at its end, that no question was asked.
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro([this](const pl::TnRegistroDialogo& r) {
      perguntas_.push_back(r.Texto);
    });
    // Only the opening of the question is given here; the full text recorded by the tests goes on
    // with ". Deseja Continuar?". A change to the opening words on the screen has to be repeated
    // here.
    pl::TnRespostasDialogo::Instancia().Adicionar("Este processo é Irreversível", resposta);
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPAjustePeriodoAquis";
    p.Valores = {{"pCodigoEmpresa", empresa},
                 {"pCodigoFuncContrato", contrato},
                 {"pDataInicialErrada", errada},
                 {"pDataInicialCorreta", correta}};
    // The selection stays on company 1 even when empresa is something else, so the refusal for
    // company 0 comes from the parameter and not from the selection.
    p.Selecao = {{"CODIGOEMPRESA", "1"}};
    return pl::ExecutarTela(p);
  }

  // Counts the rows of company 1 for one contract under one start day. Here dia is in ISO form, as
  // in "2020-01-10", unlike the day-first text that Ajustar takes. COUNT(*) returns exactly one
  // row, so the first field is read without testing for an empty result.
  static int Linhas(const std::string& tabela, const std::string& dia, int contrato = 15) {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM " + tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                           std::to_string(contrato) + " AND DATAINICIAL = DATE '" + dia + "'")
        ->Fields(0)
        ->AsInteger();
  }
  // Fields are joined with "|" and a ";" closes each row, the last one too: rows (20, 10) and (0,
  // 0) give "20|10;0|0;", and no rows give "". The text of a date depends on how the field is
  // formatted, so the tests compare dates with a second call that selects the expected DATE
  // literal.
  static std::string Valores(const std::string& sql) {
    std::string r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) r += (i ? "|" : "") + ds->Fields(i)->AsString();
      r += ";";
    }
    return r;
  }
  // Every table's rows of both contracts under both days, to compare.
  static std::string Fotografia() {
    // Two pictures are equal only if contract, start day and receipt number match row by row in
    // the tables of kTabelas. The failure test relies on this: the copy breaks on a key near the
    // end, and rows already handled by then must be back under their old day.
    std::string r;
    // Sorting by the three selected columns makes the text independent of the order in which the
    // database returns rows, and the table name in front shows where a difference lies when a
    // comparison fails.
    for (const TnTabelaMovida& t : kTabelas)
      r += std::string(t.Tabela) + ":" + Valores(std::string("SELECT CODIGOFUNCCONTR, DATAINICIAL, SEQRECIBOFERIAS FROM ") +
                                                 t.Tabela + " ORDER BY 1, 2, 3") + "\n";
    // The periods are added with their day counts and payment limit, since the merge changes those
    // and not the keys.
    return r + Valores("SELECT CODIGOFUNCCONTR, DATAINICIAL, DIASJAPAGOS, DIASABONO, DATALIMPGTO FROM PERIODOAQUIS "
                       "ORDER BY 1, 2");
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // Dialog texts in the order they appeared, over the whole test: exactly one after a successful
  // run, none after the refusals.
  std::vector<std::string> perguntas_;
};

// Defines the four tests for one concrete fixture, which must derive from CasosAjustePeriodoAquis
// because the bodies call its helpers by bare name. The type and table list are written with their
// namespace, so the macro can be used outside it. Every line but the last ends in a backslash,
// which is why comments inside use the block form: a line comment would swallow the rest of the
// macro. The queries on RDB$DATABASE yield one row of literals, and both databases have to accept
// that name. The refusal test deletes its extra receipt before comparing pictures.
#define CASOS_AJUSTE_PERIODO_AQUIS(Fixture)                                                                    \
  TEST_F(Fixture, AjustePAMovesEveryTableAndMergesTheDays) {                                                   \
    const std::string antes16 = Valores("SELECT DATAINICIAL, SEQ FROM MEMORIACALCULO WHERE CODIGOFUNCCONTR = 16"); \
    pl::TnResultadoExecucao r = Ajustar();                                                                     \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    EXPECT_EQ(perguntas_, (std::vector<std::string>{"Este processo é Irreversível. Deseja Continuar?"}));      \
    EXPECT_NE(r.Arvore.ParaTexto().find("Processo concluído com sucesso."), std::string::npos);                \
    for (const teste_ajuste_pa::TnTabelaMovida& t : teste_ajuste_pa::kTabelas) {                               \
      EXPECT_EQ(Linhas(t.Tabela, "2020-01-10"), 0) << t.Tabela;                                                \
      EXPECT_EQ(Linhas(t.Tabela, "2020-01-01"), t.Linhas) << t.Tabela;                                         \
    }                                                                                                          \
    /* receipt 4 in the correct period: the moved data take 5 */                                               \
    EXPECT_EQ(Valores("SELECT SEQRECIBOFERIAS, DATAINICIALFERIAS FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 15 "  \
                      "ORDER BY 1"),                                                                           \
              Valores("SELECT 4, DATE '2020-11-01' FROM RDB$DATABASE UNION ALL SELECT 5, DATE '2021-02-01' "   \
                      "FROM RDB$DATABASE"));                                                                   \
    for (const char* t : {"FERIASEVENTO", "FERIASEVDCTO", "CALCULOPROF", "MEMORIACALCULO", "VALE", "DEBITOFOLHA", \
                          "IRRFFOLHA", "ADTOFERIAS", "PROGFERIAS"})                                            \
      EXPECT_EQ(Valores(std::string("SELECT DISTINCT SEQRECIBOFERIAS FROM ") + t +                             \
                        " WHERE CODIGOFUNCCONTR = 15"),                                                        \
                "5;")                                                                                          \
          << t;                                                                                                \
    /* rows that keep their own receipt number */                                                              \
    EXPECT_EQ(Valores("SELECT SEQRECIBOFERIAS FROM CALCULOPROFREINT"), "1;");                                  \
    /* movement lines keep their numbers; memory lines and vouchers get distinct keys */                       \
    EXPECT_EQ(Valores("SELECT SEQ FROM FERIASMOVIM ORDER BY SEQ"), "1;2;");                                    \
    EXPECT_EQ(Valores("SELECT COUNT(DISTINCT SEQ) FROM MEMORIACALCULO WHERE CODIGOFUNCCONTR = 15"), "3;");     \
    EXPECT_EQ(Valores("SELECT SEQ, VALORBRUTO FROM VALE ORDER BY SEQ"), "3|50;4|60;");                         \
    EXPECT_EQ(Valores("SELECT SEQ FROM CALCULOPROFREINT"), "2;");                                              \
    EXPECT_EQ(Valores("SELECT DATAINICIALFERIAS FROM HISTCALCULOMENSAL"), Valores("SELECT DATE '2021-02-01' "  \
                                                                                  "FROM RDB$DATABASE"));       \
    /* the days: the wrong period zeroed, the correct one with both sums and its limit */                      \
    EXPECT_EQ(Valores("SELECT DIASJAPAGOS, DIASABONO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 15 "            \
                      "ORDER BY DATAINICIAL"),                                                                 \
              "20|10;0|0;");                                                                                   \
    EXPECT_EQ(Valores("SELECT DATALIMPGTO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 15 AND "                   \
                      "DATAINICIAL = DATE '2020-01-01'"),                                                      \
              Valores("SELECT DATE '2020-12-01' FROM RDB$DATABASE"));                                          \
    /* the other contract is left alone */                                                                     \
    EXPECT_EQ(Linhas("RECIBOFERIAS", "2020-01-10", 16), 1);                                                    \
    EXPECT_EQ(Valores("SELECT DATAINICIAL, SEQ FROM MEMORIACALCULO WHERE CODIGOFUNCCONTR = 16"), antes16);      \
    EXPECT_EQ(Valores("SELECT DIASJAPAGOS FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 16 ORDER BY DATAINICIAL"),  \
              "5;15;");                                                                                        \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, AjustePANoReceiptInTheCorrectPeriodGivesOne) {                                               \
    pl::ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE DATAINICIAL = DATE '2020-01-01'");                   \
    pl::TnResultadoExecucao r = Ajustar();                                                                     \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    EXPECT_EQ(Valores("SELECT SEQRECIBOFERIAS FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 15"), "1;");           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, AjustePANoAnswerOrAFailureChangesNothing) {                                                  \
    const std::string antes = Fotografia();                                                                    \
    pl::TnResultadoExecucao r = Ajustar("Não");                                                                \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    EXPECT_EQ(r.Arvore.ParaTexto(), "");                                                                       \
    EXPECT_EQ(Fotografia(), antes);                                                                            \
    /* a discounted day of the schedule already under the correct day: its copy, near the end, */             \
    /* fails on the key, and every table stays as it was */                                                    \
    pl::ExecutarSQLDireto("INSERT INTO PROGFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "    \
                          "INICPROGFERIAS, DATA) VALUES (1, 15, DATE '2020-01-01', DATE '2021-02-01', "        \
                          "DATE '2021-02-03')");                                                               \
    const std::string antes2 = Fotografia();                                                                   \
    r = Ajustar();                                                                                             \
    EXPECT_NE(r.Codigo, pl::csConcluido);                                                                      \
    EXPECT_EQ(r.Mensagem.rfind("Não foi possível inserir os dados! ", 0), 0u) << r.Mensagem;                  \
    EXPECT_GT(r.Mensagem.size(), std::string("Não foi possível inserir os dados! ").size());                   \
    EXPECT_EQ(Fotografia(), antes2);                                                                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, AjustePARefusesBeforeTheQuestion) {                                                          \
    struct Caso {                                                                                              \
      const char* contrato;                                                                                    \
      const char* errada;                                                                                      \
      const char* correta;                                                                                     \
      const char* empresa;                                                                                     \
      const char* mensagem;                                                                                    \
    } casos[] = {                                                                                              \
        {"15", "10/01/2020", "01/01/2020", "0", "Código da empresa inválido!"},                                \
        {"", "10/01/2020", "01/01/2020", "1", "Informe um único contrato do empregado da empresa!"},           \
        {"15..16", "10/01/2020", "01/01/2020", "1", "Informe um único contrato do empregado da empresa!"},     \
        {"99", "10/01/2020", "01/01/2020", "1", "Contrato do Empregado: nenhum contrato cadastrado em 99 na empresa 1"}, \
        {"15", "", "01/01/2020", "1", "Data inicial do período aquisitivo incorreto inválida!"},               \
        {"15", "10/01/2020", "", "1", "Data inicial do período aquisitivo correto inválida!"},       \
        {"15", "01/01/2020", "01/01/2020", "1",                                                                \
         "A data inicial do período correto deve ser diferente da do período incorreto!"},                     \
        {"15", "10/01/2020", "05/01/2020", "1", "Período aquisitivo correto não encontrado para o contrato!"},  \
    };                                                                                                         \
    const std::string antes = Fotografia();                                                                    \
    for (const Caso& c : casos) {                                                                              \
      pl::TnResultadoExecucao r = Ajustar("Sim", c.contrato, c.errada, c.correta, c.empresa);                  \
      EXPECT_NE(r.Codigo, pl::csConcluido) << c.mensagem;                                                      \
      EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << c.mensagem << " / " << r.Mensagem;          \
    }                                                                                                          \
    /* receipts of two vacation starts in the wrong period */                                                  \
    pl::ExecutarSQLDireto("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "            \
                          "DATAINICIALFERIAS, SEQRECIBOFERIAS) VALUES (1, 15, DATE '2020-01-10', "             \
                          "DATE '2021-03-01', 2)");                                                            \
    pl::TnResultadoExecucao r = Ajustar();                                                                     \
    EXPECT_NE(r.Mensagem.find("mais de um recibo de férias"), std::string::npos) << r.Mensagem;                \
    pl::ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE SEQRECIBOFERIAS = 2");                               \
    /* a user without the administrator flag */                                                                \
    pl::ControleUsuario()->SetAdministrador(false);                                                            \
    r = Ajustar();                                                                                             \
    EXPECT_NE(r.Mensagem.find("O usuário deve ser administrador para executar o processo."), std::string::npos) \
        << r.Mensagem;                                                                                         \
    EXPECT_TRUE(perguntas_.empty());                                                                           \
    EXPECT_EQ(Fotografia(), antes);                                                                            \
  }

}  // namespace teste_ajuste_pa
