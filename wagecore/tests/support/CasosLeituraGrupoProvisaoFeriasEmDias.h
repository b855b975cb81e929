/*
 * Seeds a fresh test database with four contracts' leaves, vacation balances, receipts and absence
 * bands, and supplies the comparison that decides whether a cursor is right. SetUp writes the rows
 * through the small insert helpers, one per table. Params builds the values of a statement, and
 * Igual runs that statement directly and holds the given cursor against the result. Rows are
 * chosen so that neighbours differ in a single key column, and some contracts have none in a
 * table, so a mixed-up key or a wrongly shared row changes the comparison.
 */
#pragma once
// The group's one reading of a statement of the employee's own rows: each
// contract of the group gets the cursor its own reading gives (layout, rows
// and their order, index), refreshed case after case as the loader does; a
// contract outside the group, or no group in hand, reads the database. Run
// unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxLeituraGrupoProvisaoFeriasEmDias.h"

namespace teste {

class CasosLeituraGrupoProvisaoFeriasEmDias : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  using Leitura = TnMoxLeituraGrupoProvisaoFeriasEmDias;
  using Sql = TnMoxSQLCalcularProvisaoFeriasEmDias;
  // IDCALCULO under which the group's contracts are written to CLCFOLHA; contract 13 goes under 7,
  // so a selection by this number does not find it.
  static constexpr int kGrupo = -41;

  // A skip returns from here before anything is opened, yet gtest still calls TearDown, which
  // therefore has to cope with a null db_.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // Contracts 10, 11 and 12 in the group; 13 only in the run.
    for (int f : {10, 11, 12})
      Exec("insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (:G, 1, :F)",
           pl::VarArrayOf({kGrupo, f}));
    Exec("insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (7, 1, 13)");
    // 90 and 92 share TIPOSIT '03' and differ in PERDEFERIAS (3 and 1), so neither column alone
    // identifies the situation.
    Exec("insert into SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) values (90, 'Doença', '03', 3)");
    Exec("insert into SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) values (91, 'Licença', '10', 0)");
    Exec("insert into SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) values (92, 'Acidente', '03', 1)");
    // Leaves: two of contract 10 on one day, two of 12, one of 13.
    Afastamento(10, D(2023, 5, 2), 1, 90, D(2023, 9, 1));
    // Same contract and day as the row above: only SEQ separates them. The null DATATERMINO also
    // puts a leave without an end date through the comparison.
    Afastamento(10, D(2023, 5, 2), 2, 91, pl::Variant::Null());
    Afastamento(10, D(2024, 1, 10), 1, 90, D(2024, 2, 10));
    // Contract 11 gets no leave, which leaves one member of the group with an empty reading.
    Afastamento(12, D(2022, 11, 3), 1, 91, D(2022, 12, 3));
    Afastamento(12, D(2022, 12, 5), 1, 92, D(2022, 12, 20));
    Afastamento(13, D(2024, 1, 5), 1, 90, D(2024, 1, 20));
    // Balances: contract 10 in two branches and two periods, 11 in one.
    Provisao(10, 1, D(2023, 3, 15), D(2024, 3, 1), 100.5);
    // Each of the next three rows changes one key of the 100.5 row: the branch here, then the
    // start of the period, then COMPET.
    Provisao(10, 2, D(2023, 3, 15), D(2024, 3, 1), 7.25);
    Provisao(10, 1, D(2022, 3, 15), D(2024, 3, 1), 55);
    Provisao(10, 1, D(2023, 3, 15), D(2024, 2, 1), 90);
    Provisao(11, 1, D(2023, 6, 1), D(2024, 3, 1), 12);
    Provisao(11, 1, D(2023, 6, 1), D(2024, 4, 1), 13);
    // Receipts: contract 10 in two periods, 12 in one (closed by a type 7).
    Periodo(10, D(2022, 3, 15), D(2023, 3, 14));
    Periodo(10, D(2023, 3, 15), D(2024, 3, 14));
    Periodo(12, D(2023, 1, 1), D(2023, 12, 31));
    Recibo(10, D(2022, 3, 15), D(2023, 4, 3), 1, 1);
    // Second receipt of the same period, with SEQ 2; contract 12 below has two receipts that both
    // carry SEQ 1 and are told apart by their start date.
    Recibo(10, D(2022, 3, 15), D(2023, 7, 3), 2, 1);
    Recibo(10, D(2023, 3, 15), D(2024, 4, 8), 1, 1);
    Recibo(12, D(2023, 1, 1), D(2024, 2, 1), 1, 1);
    Recibo(12, D(2023, 1, 1), D(2024, 3, 1), 1, 7);
    // Vacation right of contracts 10 and 11 by the number of absences.
    Exec("insert into TIPOCONTRATO (CODIGOTIPOCONTR, CODIGODIRFERIAS) values (1, 1)");
    Exec("insert into DIREITOFERIAS (CODIGODIRFERIAS, MAXDIASDIREITO, AVODIASFERIAS) values (1, 30, 2.5)");
    // Absences and days of right: 5 gives 30, 14 gives 24, 23 gives 18, 32 gives 12. All belong to
    // right 1, which contracts 10 and 11 reach through contract type 1.
    for (auto [faltas, dias] : {std::pair{5, 30}, {14, 24}, {23, 18}, {32, 12}})
      Exec("insert into DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) values (1, :F, :D)",
           pl::VarArrayOf({faltas, dias}));
    for (int f : {10, 11})
      Exec("insert into FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
           "values (1, :F, :F, 1, :D)",
           pl::VarArrayOf({f, D(2020, 2, 3)}));
  }
  void TearDown() override {
    // The connection is closed while the test database object still exists.
    pl::FecharConexao();
    db_.reset();
  }

  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Exec(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }
  static void Afastamento(int f, const pl::Variant& inicio, int seq, int sit, const pl::Variant& fim) {
    Exec("insert into AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
         "values (1, :F, :D, :S, :C, :T)",
         pl::VarArrayOf({f, inicio, seq, sit, fim}));
  }
  // The array follows the order of the names in the statement, branch before contract, unlike the
  // arguments. The third is derived from the balance: 100.5 stores 33.5.
  static void Provisao(int f, int estab, const pl::Variant& perAquis, const pl::Variant& compet, double saldo) {
    Exec("insert into PROVISAOFERIASEMDIAS (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, COMPET, "
         "SALDOFINALREMUNERACAO, SALDOFINALTERCOFERIAS) values (1, :E, :F, :I, :C, :S, :T)",
         pl::VarArrayOf({estab, f, perAquis, compet, saldo, saldo / 3}));
  }
  static void Periodo(int f, const pl::Variant& inicio, const pl::Variant& fim) {
    Exec("insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, :F, :I, :D)",
         pl::VarArrayOf({f, inicio, fim}));
  }
  static void Recibo(int f, const pl::Variant& perAquis, const pl::Variant& inicio, int seq, int tipo) {
    Exec("insert into RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
         "DATAFINALFERIAS, DIASFERIAS, TIPORECIBO) values (1, :F, :P, :I, :S, :I, 20, :T)",
         pl::VarArrayOf({f, perAquis, inicio, seq, tipo}));
  }

  struct TValor {
    const char* nome;
    pl::Variant valor;
  };
  // Parameters are added in the order of the list.
  static pl::TParams Params(std::initializer_list<TValor> valores) {
    pl::TParams p;
    for (const TValor& v : valores) p.Add(v.nome).SetValue(v.valor);
    return p;
  }

  // The cursor equals the statement's own reading with the same values.
  static void Igual(pl::TnClientDataSet& cursor, const std::string& sql, const pl::TParams& params,
                    const std::string& caso) {
    SCOPED_TRACE(caso);
    auto proprio = pl::ExecutarSQL(sql, params);
    // The ASSERT leaves this helper at once, so the loops below never index a column that one of
    // the cursors lacks.
    ASSERT_EQ(cursor.FieldCount(), proprio->FieldCount());
    for (int i = 0; i < proprio->FieldCount(); ++i) {
      EXPECT_EQ(cursor.Fields(i)->FieldName(), proprio->Fields(i)->FieldName());
      EXPECT_EQ(cursor.Fields(i)->DataType(), proprio->Fields(i)->DataType()) << proprio->Fields(i)->FieldName();
      EXPECT_EQ(cursor.Fields(i)->Size(), proprio->Fields(i)->Size()) << proprio->Fields(i)->FieldName();
    }
    EXPECT_EQ(cursor.GetIndexFieldNames(), proprio->GetIndexFieldNames());
    ASSERT_EQ(cursor.RecordCount(), proprio->RecordCount());
    // Checked before First moves both cursors: the one under test must stand where a newly opened
    // reading stands.
    EXPECT_EQ(cursor.RecNo(), proprio->RecNo());
    // Rows are paired by position, so a different order fails even with equal contents. Equal
    // record counts let the end of one cursor stop both. The cursor under test is left at its end.
    for (cursor.First(), proprio->First(); !proprio->Eof(); cursor.Next(), proprio->Next())
      for (int i = 0; i < proprio->FieldCount(); ++i)
        EXPECT_EQ(cursor.Fields(i)->AsString(), proprio->Fields(i)->AsString())
            << "linha " << proprio->RecNo() << ", " << proprio->Fields(i)->FieldName();
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c_;
};

}  // namespace teste
