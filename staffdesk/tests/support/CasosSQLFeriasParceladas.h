/*
 * Runs the SQL text built by two statement classes against a handful of receipts and compares the
 * rows, in order, as one short string. SetUp gathers the inserts in a list and then executes them
 * in that order, so the company, establishment and contracts precede the rows that refer to them.
 * In the tests ComFiltro puts a filter into a statement's placeholder, Janela supplies the two
 * dates that some statements take, and Linhas executes the result and flattens it. The expected
 * strings follow directly from the fixture's percentages, events and advances, so a change to one
 * receipt can move several expectations.
 */
#pragma once
// The statements of the vacation paid in instalments and of the separate
// one-third bonus, run on a small fixture: company 1 with three contracts in
// establishment 1. Contract 1: a main receipt, an instalment with a
// percentage and a one-third receipt; contract 2: a main receipt with an
// untied advance dated inside its vacation; contract 3: a main receipt with
// an untied advance dated before it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/reduction-agreements/agreements/nMoxSQLFeriasMultiplosPagamentos.h"
#include "staffdesk/reduction-agreements/agreements/nmoxSQLUmTercoFerias.h"

namespace teste_sql_ferias_parc {

using pl::Variant;
using MP = TnSQLFeriasMultiplosPagamentos;
using UT = TnSQLUmTercoFerias;

// The comparisons are on exact strings, so the fixture keeps to the few rows that tell one list
// from another: a new receipt or event here is likely to show up in several of them.
class SQLFeriasParceladas : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    std::vector<std::string> sql = {
        "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB) VALUES (1, 1)",
        "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN) VALUES (1, 1, '01')",
        "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (500, 'Um terço', '03.01.50.01')",
        "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (501, 'Férias', '03.01.01.01')",
    };
    // One number serves as contract and person, so contract 2 is person 2. All three share the
    // establishment, organisation unit 01 and union 1, which is why filters on those columns keep
    // the rows and filters on the contract narrow them.
    for (int c = 1; c <= 3; ++c) {
      const std::string s = std::to_string(c);
      sql.push_back("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + s + ", 'Pessoa " + s + "')");
      sql.push_back("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                    "DATAADM, FORMACALCULO) VALUES (1, " + s + ", " + s + ", 1, DATE '2020-01-01', 1)");
      sql.push_back("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
                    "VALUES (1, " + s + ", DATE '2020-01-01', 1, '01')");
      sql.push_back("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, " +
                    s + ", DATE '2020-01-01', 1)");
    }
    // perc is pasted in as SQL text, without quotes, so "NULL" becomes a real NULL and "50" a
    // number. That value sorts the receipts into lists: NULL for a main receipt, a positive
    // percentage for an instalment, 0 for a one-third receipt. aquis goes to DATAINICIAL and ini
    // to DATAINICIALFERIAS; swapping them would still be valid SQL. PAGAUMTERCO starts at '1'
    // everywhere, which the last check of the suite relies on.
    auto recibo = [&](int c, const char* aquis, int seq, const char* ini, const char* fim, const char* perc,
                      int dias) {
      sql.push_back(
          "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQRECIBOFERIAS, DATAINICIALFERIAS, "
          "DATAFINALFERIAS, PERCENTUALRECIBOFERIAS, TIPORECIBO, DIASFERIAS, DIASABONO, PAGAUMTERCO) VALUES (1, " +
          std::to_string(c) + ", DATE '" + aquis + "', " + std::to_string(seq) + ", DATE '" + ini + "', DATE '" + fim +
          "', " + perc + ", 1, " + std::to_string(dias) + ", 0, '1')");
    };
    // Ties an event to a receipt by the same contract, dates and sequence that recibo wrote; the
    // arguments have to repeat those of the receipt.
    auto evento = [&](int c, const char* aquis, int seq, const char* ini, int ev) {
      sql.push_back("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
                    "SEQRECIBOFERIAS, CODIGOEVENTO, VALOREVENTO) VALUES (1, " + std::to_string(c) + ", DATE '" + aquis +
                    "', DATE '" + ini + "', " + std::to_string(seq) + ", " + std::to_string(ev) + ", 100)");
    };
    // These three receipts share contract and both dates, and differ in sequence and percentage,
    // so a statement that tells them apart has to look at one of those two.
    recibo(1, "2024-01-01", 1, "2025-03-10", "2025-03-29", "NULL", 20);
    recibo(1, "2024-01-01", 2, "2025-03-10", "2025-03-29", "50", 10);
    recibo(1, "2024-01-01", 3, "2025-03-10", "2025-03-29", "0", 20);
    evento(1, "2024-01-01", 1, "2025-03-10", 501);
    evento(1, "2024-01-01", 2, "2025-03-10", 501);
    evento(1, "2024-01-01", 3, "2025-03-10", 500);
    // Contract 2 gets no event row, which keeps 2/1 out of the event list whatever its advance
    // does.
    recibo(2, "2024-02-01", 1, "2025-03-05", "2025-03-24", "NULL", 20);
    recibo(3, "2024-03-01", 1, "2025-03-01", "2025-03-20", "NULL", 20);
    evento(3, "2024-03-01", 1, "2025-03-01", 501);
    // 10 March falls between 5 and 24 March, inside the vacation of contract 2. The row names the
    // acquisition period but no receipt, so the date is what links it to the vacation.
    sql.push_back("INSERT INTO ADTOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAADTO) "
                  "VALUES (1, 2, DATE '2024-02-01', DATE '2025-03-10')");
    // 1 February comes before the vacation of 1 to 20 March, so this advance must leave 3/1 in the
    // main list.
    sql.push_back("INSERT INTO ADTOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAADTO) "
                  "VALUES (1, 3, DATE '2024-03-01', DATE '2025-02-01')");
    for (const auto& s : sql) pl::ExecutarSQLDireto(s);
  }

  // The two bounds, in the order the statements take them. The window covers all of 2025 and so
  // every receipt and advance of the fixture.
  static Variant Janela() { return Variant({Variant(pl::EncodeDate(2025, 1, 1)), Variant(pl::EncodeDate(2025, 12, 31))}); }
  // "contract/sequence" of each row, in the statement's order.
  static std::string Linhas(const std::string& sql, const Variant& valores = Variant(), const char* extra = nullptr) {
    auto ds = pl::ExecutarSQL(sql, valores);
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // The space goes in before each row but the first, so no rows give an empty string, which is
      // what the tests compare with.
      if (!r.empty()) r += " ";
      r += ds->FieldByName("CODIGOFUNCCONTR")->AsString();
      // FindField probes for the column because not all the statements return it: receipts read as
      // "1/1 3/1", the advance list as "2 3". With an extra column a row reads "1/3:PAGO".
      if (ds->FindField("SEQRECIBOFERIAS")) r += "/" + ds->FieldByName("SEQRECIBOFERIAS")->AsString();
      if (extra) r += ":" + ds->FieldByName(extra)->AsString();
    }
    return r;
  }
  // The filter lands inside the WHERE clause, so it has to start with " AND " and use the aliases
  // of that statement. An empty filter leaves nothing in its place.
  static std::string ComFiltro(const std::string& texto, const std::string& filtro) {
    return pl::Format(texto, {Variant(filtro)});
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
};

// The receipt lists: an untied advance inside the vacation drops its main
// receipt; the filter narrows each list and an empty one keeps it valid.
TEST_P(SQLFeriasParceladas, FeriasParcListasDeRecibos) {
  // 2/1 is missing because of its advance of 10 March; 3/1 stays because its own is dated before
  // the vacation. 1/2 and 1/3 are out since their percentage is not NULL.
  EXPECT_EQ(Linhas(ComFiltro(MP::BuscarSQLRecibosPrincipais(), ""), Janela()), "1/1 3/1");
  // Also fixes the aliases RF and ES as names that a caller's filter may use; renaming them in the
  // statement breaks this line.
  EXPECT_EQ(Linhas(ComFiltro(MP::BuscarSQLRecibosPrincipais(), " AND RF.CODIGOFUNCCONTR = 3 AND ES.CODIGOESTAB = 1"),
                   Janela()),
            "3/1");
  // Takes the receipts with a percentage, 50 and 0 alike, so the one-third receipt 1/3 appears
  // beside the instalment 1/2.
  EXPECT_EQ(Linhas(ComFiltro(MP::BuscarSQLRecibosParcelado(), ""), Janela()), "1/2 1/3");
  // Every contract has unit 01 and union 1, so the result is the same as without a filter; what
  // this proves is that the aliases O and FSI can be used.
  EXPECT_EQ(Linhas(ComFiltro(MP::BuscarSQLRecibosParcelado(), " AND O.CLASSIFORGAN = '01' AND FSI.CODIGOSIND = 1"),
                   Janela()),
            "1/2 1/3");
  // Takes no dates. 1/2 and 1/3 have events too but are not main receipts, and 2/1 has no event at
  // all.
  EXPECT_EQ(Linhas(ComFiltro(MP::BuscarSQLEventosFerias(), ""), Variant()), "1/1 3/1");
  EXPECT_EQ(Linhas(ComFiltro(MP::BuscarSQLEventosFerias(), " AND FE.CODIGOEVENTO = 501 AND RF.CODIGOFUNCCONTR = 1"),
                   Variant()),
            "1/1");
  // Both advances are listed, inside the vacation or not, since each is dated within 2025.
  EXPECT_EQ(Linhas(ComFiltro(MP::BuscarSQLAdtoFerias(), ""), Janela()), "2 3");
  EXPECT_EQ(Linhas(ComFiltro(MP::BuscarSQLAdtoFerias(), " AND CODIGOFUNCCONTR = 2"), Janela()), "2");
  // Outside the window nothing.
  EXPECT_EQ(Linhas(ComFiltro(MP::BuscarSQLRecibosPrincipais(), ""),
                   Variant({Variant(pl::EncodeDate(2026, 1, 1)), Variant(pl::EncodeDate(2026, 12, 31))})),
            "");
  // These two are just executed, to show that the engine accepts the text; nothing is said about
  // their rows.
  EXPECT_NO_THROW(pl::ExecutarSQL(MP::BuscarEvento()));
  EXPECT_NO_THROW(pl::ExecutarSQL(MP::BuscaPeriodoCalcNormalNaCompet(), Variant(1)));
}

// The one-third lists: paid, open, both with the filter in each half of the
// union; an instalment with a positive percentage is no one-third receipt.
TEST_P(SQLFeriasParceladas, FeriasParcUmTerco) {
  // Contract 1 has the receipt with percentage 0, sequence 3, and so counts as paid; contract 3
  // has a main receipt and an event but no such receipt, and so is open. 2/1, without an event, is
  // expected in neither list.
  EXPECT_EQ(Linhas(UT::SQLConsultaStatusPago("")), "1/3");
  EXPECT_EQ(Linhas(UT::SQLConsultaStatusAberto("")), "3/1");
  // A union promises no row order, so one is appended; the column is given by position, which
  // works on the combined result whatever the aliases of the halves.
  EXPECT_EQ(Linhas(UT::SQLTodos("") + " ORDER BY 1", Variant(), "STATUS"), "1/3:PAGO 3/1:ABERTO");
  // These statements name the establishment and union through FL and FHS, not through ES and FSI
  // as the instalment ones do, so a filter cannot be moved from one class to the other unchanged.
  const std::string filtro = " AND RF.CODIGOFUNCCONTR = 1 AND FL.CODIGOESTAB = 1 AND FHS.CODIGOSIND = 1";
  const std::string todos = UT::SQLTodos(filtro);
  // The search is case-sensitive and includes the spaces, so the statement has to keep a
  // lower-case union on one line.
  const auto meio = todos.find(" union ");
  // Fatal on purpose: with npos, the second substr below would throw out_of_range.
  ASSERT_NE(meio, std::string::npos);
  // Each half is looked at separately, because a filter present in one half alone would let
  // unwanted rows of the other through, and the result shows that for just the contracts tried.
  EXPECT_NE(todos.substr(0, meio).find(filtro), std::string::npos);
  EXPECT_NE(todos.substr(meio).find(filtro), std::string::npos);
  EXPECT_EQ(Linhas(todos, Variant(), "STATUS"), "1/3:PAGO");
  EXPECT_EQ(Linhas(UT::SQLConsultaReciboFeriasUmTerco("")), "1/3");
  // Contract 3 has a main receipt alone, so the list is empty although the filter matches it.
  EXPECT_EQ(Linhas(UT::SQLConsultaReciboFeriasUmTerco(" AND RF.CODIGOFUNCCONTR = 3")), "");

  // The arguments name the company, the contract and the two start dates, which receipts 1/1, 1/2
  // and 1/3 all share. The statement itself has to pick the main one.
  pl::ExecutarSQLDireto(UT::SQLUpdateReciboOriginal(1, 1, pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2025, 3, 10)));
  // Reads every receipt back, so an update that reaches too far shows as well: 1/1 alone turns to
  // 0, and the others keep the '1' that recibo wrote.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, SEQRECIBOFERIAS, PAGAUMTERCO FROM RECIBOFERIAS ORDER BY 1, 2", Variant(),
                   "PAGAUMTERCO"),
            "1/1:0 1/2:1 1/3:1 2/1:1 3/1:1");
}

}  // namespace teste_sql_ferias_parc
