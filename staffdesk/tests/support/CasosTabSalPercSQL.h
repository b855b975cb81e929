/*
 * Seeds a small payroll database before each test and stamps out the same three tests for
 * whichever database a derived fixture picks. SetUp asks the derived class for the database kind,
 * opens the database and inserts the rows; the tests then run the texts built by
 * TnMoxTabSalPercSQL and check row counts, field values and, in places, the text itself. The
 * expected numbers follow from the seeded rows, so a changed date, amount or code in SetUp must be
 * carried into the macro. To use it, derive a fixture that overrides Tipo and pass its name to the
 * macro.
 */
#pragma once
// The texts of the adjustment drafts run against a database, unchanged on
// Firebird and on PostgreSQL. Company 1: contract 1 ordinary (salary rows on
// 01/01/2025 and on the alteration date 01/07/2025, location changed on
// 01/03/2025 only), contract 2 a teacher (rows on the same dates, with
// class-type salaries).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/salaryhistory/nMoxTabSalPercSQL.h"

namespace teste {

// Abstract, since Tipo has no body here, so tests can only be registered on a derived fixture. The
// members are protected rather than private because the class that TEST_F generates derives from
// the fixture and calls them directly.
class CasosTabSalPercSQL : public ::testing::Test {
 protected:
  // Read in SetUp and not in a constructor: while the base part is being constructed, a virtual
  // call would not reach the override in the derived fixture.
  virtual pl::TTipoCon Tipo() const = 0;
  using SQL = staffdesk::TnMoxTabSalPercSQL;

  // Runs again for every test, on a new fixture object. The inserts use fixed codes, and the first
  // test expects the next batch code to be 1, so each test needs a database that holds none of
  // these rows and no drafts when it starts.
  void SetUp() override {
    // The result may be null, which is handled as "this database is not available here" and not as
    // a failure.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp at once, so nothing below touches the null pointer, and the
    // framework then leaves out the test body as well. A run without the setting therefore reports
    // skipped tests, not passed ones.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // The statements below are given no connection, so the database has to be open before the
    // first of them runs.
    banco_->Abrir();
    // Parents go in before the rows that refer to them: company and people first, then the
    // contracts. Ana holds contract 1 and Bruno contract 2, and the draft list is expected to show
    // the name "Ana" for contract 1. The monthly load of 13200 is read back unchanged by the same
    // test. Dates are written as DATE 'yyyy-mm-dd' literals, a form both databases accept.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (2, 'Bruno')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 1, 1, 1, DATE '2020-01-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 2, 2, 1, DATE '2020-01-01')",
             "INSERT INTO ESCALA (CODIGOESCALA, CARGAHORMENSAL) VALUES (1, 13200)",
             "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (4, 'Sindicato')",
             "INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) VALUES (3, 'Regular')",
         })
      pl::ExecutarSQLDireto(sql);
    // Both contracts get an identical history here. What sets the teacher apart is added after the
    // loop, so a differing result between contracts 1 and 2 comes from the class-type rows and not
    // from other data.
    for (int c : {1, 2}) {
      // One value serves as the :C parameter of all seven inserts of this pass.
      const pl::Variant v(c);
      // First of two locations. With a single one, a query that ignored the dates would still find
      // the right establishment.
      pl::ExecutarSQLDireto("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES "
                            "(1, :C, DATE '2020-01-01', 1)", v);
      // The location in force on 01/07/2025 is this one, although no location row starts on that
      // day. The third test depends on the gap: it expects the period using the salary of
      // 01/07/2025 to be listed with establishment 2. A location row dated 01/07/2025 would let a
      // text that joins on equal dates pass too.
      pl::ExecutarSQLDireto("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES "
                            "(1, :C, DATE '2025-03-01', 2)", v);
      // Union 4 is the code the by-range test filters on, and the code stored in the calculation
      // period of the removal test.
      pl::ExecutarSQLDireto("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
                            "VALUES (1, :C, DATE '2020-01-01', 4)", v);
      // Position 9 exists so that the removal test can pass an extra condition on CODIGOCARGO and
      // still get its row.
      pl::ExecutarSQLDireto("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) "
                            "VALUES (1, :C, DATE '2020-01-01', 9)", v);
      // Links the contract to schedule 1, through which the draft list reaches the monthly load of
      // 13200.
      pl::ExecutarSQLDireto("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) "
                            "VALUES (1, :C, DATE '2020-01-01', 1)", v);
      // Source row of the drafts and, for contract 1, the row the by-range text must fall back to:
      // asked for 01/07/2025, it skips the row on that very date and returns this one of
      // 01/01/2025. Reason 5 is the one the removal test asks for.
      pl::ExecutarSQLDireto("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
                            "VALORSAL, CODIGOMOTIVO) VALUES (1, :C, DATE '2025-01-01', 1, 1, 1000, 5)", v);
      // The threshold tests rest on 1000 and 1100: a minimum of 1050 lies between them and is
      // expected to give one row, while 40 gives two. With two dates for two contracts, the
      // history text returns four rows. SEQ is 1 again because sequences count within one contract
      // and date; the second test checks this with a contract 3 that has SEQ 1 in September and
      // SEQ 9 in October, and must still find the September row.
      pl::ExecutarSQLDireto("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
                            "VALORSAL, CODIGOMOTIVO) VALUES (1, :C, DATE '2025-07-01', 1, 1, 1100, 5)", v);
    }
    // These rows make contract 2 a teacher, and they come after the loop because they refer to its
    // salary rows by contract, date and sequence 1. The class value of 01/07/2025 is 44, and the
    // by-range text must return it, since a teacher's row on the alteration date is not skipped.
    // The same row protects its salary in the removal test: two salary rows match that date, but
    // only the one of contract 1 is deleted, so the count is 1.
    for (const char* sql : {
             "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, STATUS) "
             "VALUES (1, 2, 3, DATE '2020-01-01', 0)",
             "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
             "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 2, DATE '2025-01-01', 1, 3, 40)",
             "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
             "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 2, DATE '2025-07-01', 1, 3, 44)",
         })
      pl::ExecutarSQLDireto(sql);
  }

  // Reads the first field of the first row as a number. No row, a null and a stored 0 all come
  // back as 0, so a caller that must tell them apart has to count rows instead. The null case is
  // what gives the first batch code: MAX over an empty table yields one row holding null, read as
  // 0, and 0 + 1 = 1.
  static int Inteiro(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    // Eof is tested first, so the field is not read when there is no current row.
    return ds->Eof() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
  }
  // A draft row of contract `c` with the salary row of 01/01/2025 as its source.
  void InserirRascunho(int dissidio, int lote, int c, int seq) {
    // The columns and aliases form the source record that the insert text reads. The class type is
    // null because this is an ordinary salary, and the cast gives that column an integer type on
    // both databases. The first test expects it to be stored as 0, not as null.
    auto origem = pl::ExecutarSQL(
        "SELECT FS.CODIGOEMPRESA, 1 AS CODIGOESTAB, FS.CODIGOFUNCCONTR, FS.TIPOSALARIO, "
        "CAST(NULL AS INTEGER) AS CODIGOPROFTIPOAULA, FS.VALORSAL, FS.ANTECSAL, FS.COMPLSAL FROM FUNCSALARIO FS "
        "WHERE FS.CODIGOFUNCCONTR = :C AND FS.DATAINICIAL = DATE '2025-01-01'",
        pl::Variant(c));
    // The amounts agree with the source: 1000 plus 10 percent is 1100. The effect date is left
    // empty and must arrive as null. The first test makes batches 1, 2 and 3, so the next code is
    // 4. Batches 1 and 2 hold the same contract and date with sequences 2 and 3, so listing batch
    // 1 gives no rows and batch 2 gives one; the row of batch 1 still exists and can be deleted.
    pl::ExecutarSQLDireto(SQL::InsertReajusteSalConf(dissidio, lote, 1, 5, pl::EncodeDate(2025, 8, 1), 10, 1100, 0, 0,
                                                     1, seq, pl::Variant(), *origem, 1));
  }

  // Stays null when the test is skipped. Otherwise it lives as long as the fixture object, and so
  // outlasts the datasets that a test body holds as local variables.
  std::unique_ptr<pl::TBancoTeste> banco_;
};

#define CASOS_TAB_SAL_PERC_SQL(Fixture)                                                                         \
  TEST_F(Fixture, BatchCodesDraftRowsAndTheHighestSequenceAmongBatches) {                                      \
    /* Empty table: one row with a null code, next batch 1. */                                                 \
    EXPECT_EQ(Inteiro(SQL::ConsultarMaxCodigoReajusteSalConf()) + 1, 1);                                       \
    InserirRascunho(0, 1, 1, 2);                                                                                \
    InserirRascunho(0, 2, 1, 3);                                                                                \
    InserirRascunho(7, 3, 2, 2);                                                                                \
    EXPECT_EQ(Inteiro(SQL::ConsultarMaxCodigoReajusteSalConf()) + 1, 4);                                       \
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM REAJUSTESALCONF WHERE DATAEFEITO IS NULL AND CODIGOPROFTIPOAULA = 0"), 3); \
    /* Two batches of one contract and date: only the highest SEQFUNCSALARIO shows. */                         \
    EXPECT_EQ(pl::ExecutarSQL(SQL::ConsultarReajusteSalConf(0, 1, ""))->RecordCount(), 0);                      \
    auto lote2 = pl::ExecutarSQL(SQL::ConsultarReajusteSalConf(0, 2, "1..3"));                                  \
    ASSERT_EQ(lote2->RecordCount(), 1);                                                                         \
    EXPECT_EQ(lote2->FieldByName("NOMEFUNC")->AsString(), "Ana");                                               \
    EXPECT_EQ(lote2->FieldByName("CARGAHORMENSAL")->AsInteger(), 13200);                                        \
    EXPECT_EQ(pl::ExecutarSQL(SQL::ConsultarReajusteSalConf(0, 2, "5"))->RecordCount(), 0);                     \
    EXPECT_EQ(pl::ExecutarSQL(SQL::ConsultarEmpresaReajusteSalConf("", pl::EncodeDate(2025, 8, 1)))->RecordCount(), 2); \
    EXPECT_EQ(pl::ExecutarSQL(SQL::ConsultarEmpresaReajusteSalConfDissidio(" AND CODIGOEMPRESA = 1", 7,          \
                                                                           pl::EncodeDate(2025, 8, 1)))          \
                  ->RecordCount(), 1);                                                                          \
    /* The grid's edit: origin 10 saved as 2; agreement 0 has no agreement condition. */                        \
    auto g = pl::ExecutarSQL(SQL::ConsultarReajusteSalConf(0, 2, ""));                                          \
    pl::TnClientDataSet grade;                                                                                  \
    for (const char* c : {"CODIGOSINDDISSIDIO", "CODIGOREAJUSTESALCONF", "CODIGOEMPRESA", "CODIGOFUNCCONTR",     \
                          "SEQUENCIAL", "ORIGEMDADO"})                                                          \
      grade.AddField(c, pl::ftInteger);                                                                         \
    for (const char* c : {"PERCENTUAL", "SALARIOATUAL", "ANTECIPACAOATUAL", "COMPLEMENTOATUAL"})                \
      grade.AddField(c, pl::ftFloat);                                                                           \
    grade.CreateDataSet();                                                                                      \
    grade.AppendRecord({0, 2, 1, 1, 3, 10, 12.5, 1125.0, 0.0, 0.0});                                            \
    const std::string upd = SQL::UpdateReajusteSalConf(grade);                                                  \
    EXPECT_EQ(upd.find("AND CODIGOSINDDISSIDIO"), std::string::npos) << upd;                                    \
    EXPECT_EQ(pl::ExecutarSQLDireto(upd), 1);                                                                   \
    EXPECT_EQ(Inteiro("SELECT ORIGEMDADO FROM REAJUSTESALCONF WHERE CODIGOREAJUSTESALCONF = 2"), 2);             \
    grade.Edit();                                                                                               \
    grade.FieldByName("CODIGOSINDDISSIDIO")->SetAsInteger(7);                                                   \
    grade.Post();                                                                                               \
    EXPECT_NE(SQL::UpdateReajusteSalConf(grade).find("AND CODIGOSINDDISSIDIO = 7"), std::string::npos);         \
    EXPECT_EQ(pl::ExecutarSQLDireto(SQL::DeleteReajusteSalConf(7, 3, 1, 2)), 1);                                \
    EXPECT_EQ(pl::ExecutarSQLDireto(SQL::DeleteReajusteSalConf(0, 1)), 1);                                      \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, SalaryRowsOfAgreementZeroAndSevenAndEmptyEffectDate) {                                        \
    pl::TnClientDataSet g;                                                                                      \
    for (const char* c : {"CODIGOSINDDISSIDIO", "CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOMOTIVO", "TIPOSALARIO", \
                          "SEQUENCIAL"})                                                                        \
      g.AddField(c, pl::ftInteger);                                                                             \
    g.AddField("DATAINICIAL", pl::ftDate);                                                                      \
    g.AddField("DATAEFEITO", pl::ftDate);                                                                       \
    for (const char* c : {"SALARIOATUAL", "COMPLEMENTOATUAL", "ANTECIPACAOATUAL", "PERCENTUAL"})                \
      g.AddField(c, pl::ftFloat);                                                                               \
    g.CreateDataSet();                                                                                          \
    const struct {                                                                                              \
      int dissidio, contrato;                                                                                   \
      bool comEfeito;                                                                                           \
    } casos[] = {{0, 1, false}, {7, 2, true}};                                                                  \
    for (const auto& c : casos) {                                                                               \
      g.AppendRecord({c.dissidio, 1, c.contrato, 1, 1, 1, pl::Variant::FromDate(pl::EncodeDate(2025, 8, 1)),     \
                      c.comEfeito ? pl::Variant::FromDate(pl::EncodeDate(2025, 5, 1)) : pl::Variant::Null(),    \
                      1200.0, 0.0, 0.0, 9.09});                                                                 \
      const std::string ins = SQL::InsertFuncSalario(g, "Reajuste");                                            \
      EXPECT_EQ(ins.find("CODIGOSINDDISSIDIOEMP") != std::string::npos, c.dissidio > 0) << ins;                 \
      pl::ExecutarSQLDireto(ins);                                                                               \
      const std::string w = " FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = " + std::to_string(c.contrato) +          \
                            " AND DATAINICIAL = DATE '2025-08-01'";                                              \
      EXPECT_EQ(Inteiro("SELECT COALESCE(CODIGOSINDDISSIDIOEMP, 0)" + w), c.dissidio);                           \
      EXPECT_EQ(Inteiro("SELECT COUNT(*)" + w + " AND DATAEFEITO IS NULL"), c.comEfeito ? 0 : 1);               \
      const std::string upd = SQL::UpdateFuncSalario(g);                                                        \
      EXPECT_EQ(upd.find("AND CODIGOSINDDISSIDIOEMP = 7") != std::string::npos, c.dissidio == 7) << upd;        \
      EXPECT_EQ(pl::ExecutarSQLDireto(upd), 1);                                                                 \
    }                                                                                                           \
    EXPECT_EQ(pl::ExecutarSQL(SQL::ConsultarFuncSalario(7, 1, pl::EncodeDate(2025, 8, 1)))->RecordCount(), 1);   \
    /* A contract's row at the date is found by its own highest SEQ, */                                          \
    /* whatever sequences other dates carry. */                                                                   \
    for (const char* sql : {"INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, "         \
                            "TIPOSALARIO, VALORSAL) VALUES (1, 3, DATE '2025-09-01', 1, 1, 1000)",               \
                            "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, "         \
                            "TIPOSALARIO, VALORSAL) VALUES (1, 3, DATE '2025-10-01', 9, 1, 1000)"})              \
      pl::ExecutarSQLDireto(sql);                                                                               \
    auto achados = pl::ExecutarSQL(SQL::ConsultarFuncSalario(0, 1, pl::EncodeDate(2025, 9, 1)));                 \
    ASSERT_EQ(achados->RecordCount(), 1);                                                                       \
    EXPECT_EQ(achados->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 3);                                         \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, PorFaixaIgnoresARowOnTheAlterationDateOnlyForNonTeachers) {                                   \
    const pl::TDateTime d = pl::EncodeDate(2025, 7, 1), di = pl::EncodeDate(1900, 1, 1), df = d;                 \
    auto ds = pl::ExecutarSQL(SQL::PorFaixa(d, di, df, " AND FS.CODIGOEMPRESA = 1 AND FSI.CODIGOSIND = 4"));     \
    ASSERT_EQ(ds->RecordCount(), 2);                                                                            \
    ds->First();                                                                                                \
    EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 1);                                              \
    EXPECT_EQ(ds->FieldByName("DATAINICIAL")->AsDateTime(), pl::EncodeDate(2025, 1, 1));                        \
    ds->Next();                                                                                                 \
    EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 2);                                              \
    EXPECT_EQ(ds->FieldByName("DATAINICIAL")->AsDateTime(), d);                                                 \
    EXPECT_DOUBLE_EQ(ds->FieldByName("VALORAULA")->AsFloat(), 44);                                              \
    /* The other texts run on both databases and take the rows on or before the date. */                        \
    EXPECT_EQ(pl::ExecutarSQL(SQL::GetSqlSubstituirPorFaixas(d, di, df, ""))->RecordCount(), 2);                \
    EXPECT_EQ(pl::ExecutarSQL(SQL::Substituir(d, di, df, "", " >= 40.00"))->RecordCount(), 2);                  \
    EXPECT_EQ(pl::ExecutarSQL(SQL::Substituir(d, di, df, "", " >= 1050.00"))->RecordCount(), 1);                 \
    EXPECT_EQ(pl::ExecutarSQL(SQL::Historico(d, di, df, ""))->RecordCount(), 4);                                \
    EXPECT_EQ(pl::ExecutarSQL(SQL::FuncContratoProf(""))->RecordCount(), 1);                                    \
  }                                                                                                             \
                                                                                                                \
  /* A period that uses the salary row is listed although the location did not change on its date. */         \
  TEST_F(Fixture, RemovalGuardListsPeriodsWithoutALocationChangeOnTheSalaryDate) {                              \
    pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATASALARIO, " \
                          "SEQFUNCSALARIO, DATALOCAL, DATAESCALA, CODIGOSIND) VALUES (1, 1, 10, DATE '2025-07-01', 1, " \
                          "DATE '2025-03-01', DATE '2020-01-01', 4)");                                          \
    auto ds = pl::ExecutarSQL(SQL::RemoverDados(0, 5, pl::EncodeDate(2025, 7, 1), " AND FC.CODIGOCARGO = 9"));    \
    ASSERT_EQ(ds->RecordCount(), 1);                                                                            \
    EXPECT_EQ(ds->FieldByName("CODIGOPERCALCULO")->AsInteger(), 10);                                            \
    EXPECT_EQ(ds->FieldByName("CODIGOESTAB")->AsInteger(), 2);                                                  \
    EXPECT_EQ(pl::ExecutarSQL(SQL::RemoverDados(7, 5, pl::EncodeDate(2025, 7, 1), ""))->RecordCount(), 0);        \
    /* Removal keeps the teacher's row, which still has class-type salaries. */                                 \
    EXPECT_EQ(pl::ExecutarSQLDireto(SQL::RemoverFuncSalario("WHERE FS.DATAINICIAL = DATE '2025-07-01'")), 1);   \
  }

}  // namespace teste
