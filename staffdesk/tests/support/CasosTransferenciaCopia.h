/*
 * Seeds one contract with rows in many history and calculation tables, runs the transfer on it and
 * counts what arrives at the destination. The inline functions write the origin's rows, and
 * NoDestino counts rows of the destination contract. The tests are the body of a macro, so
 * including the header defines none until a source expands it with a fixture. Each test follows
 * one path: seed rows, take the Tela from Valida, call Carregar, override fields of the Tela, then
 * require Transferir to return an empty string before reading the tables. Rows are seeded before
 * Valida and Carregar, and overrides of F fields come after Carregar.
 */
#pragma once
// The copy of a transferred contract's remaining histories, calculation
// data, documents, health plans, union guides and previous employment into
// the destination, on the fixture of CasosTransferencia (contract 4 of
// company 1 to contract 11 of company 2 on 16/07/2025; company 1's July
// period is 1, company 2's is 3).
#include <tuple>

#include "staffdesk/tests/support/CasosTransferenciaExecucao.h"

namespace teste {

// Company 1's June period 2 has no counterpart in company 2; period 4 is a
// July agreement effectuation (type 7) in both.
inline void HistoricosCopiaContrato4() {
  // The base histories come first and the rows below only add to them, all for company 1, contract
  // 4. The keys are fixed literals, so a second call in the same transaction would insert the same
  // keys again. Tests on accounting locations, health plans and previous employment call
  // HistoricosContrato4 directly, because their expected counts don't need the extra rows.
  HistoricosContrato4();
  // The arguments are company, period code, calculation type and competence. Being of type 1 like
  // an ordinary month, this period is left out of the copy only because company 2 has no June
  // match. A period of type 1 in June for company 2 would break each expectation that June rows
  // stay behind.
  CasosTransferencia::Periodo(1, 2, 1, pl::EncodeDate(2025, 6, 1));
  // Shares the competence of July period 1 and differs from it by type. Matching by month alone
  // would therefore send its rows to company 2's period 3 as well, and the count of one GRCS row
  // at the destination would fail.
  CasosTransferencia::Periodo(1, 4, 7, pl::EncodeDate(2025, 7, 1));
  // Gives type 7 a real match in company 2, same type and same month as period 4. Without it the
  // rows of period 4 would stay behind merely for lack of a counterpart, and the tests couldn't
  // tell that from the exclusion of the type itself. The check that CALCULOEVENTO has no rows in
  // periods 4 and 6 relies on this pair.
  CasosTransferencia::Periodo(2, 6, 7, pl::EncodeDate(2025, 7, 1));
  // Its start date, a month after the 2024-02-01 used by many rows here, must arrive unchanged.
  // The test matches sequence, kind and date together, so a copy that replaced the date with the
  // transfer date would count 0 instead of 1.
  Sql("INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, DATAINICIAL) VALUES "
      "(1, 4, 1, 2, DATE '2024-03-01')");
  // Read by two tests. The transfer between companies expects it at company 2, contract 11; the
  // branch transfer expects exactly one row at company 1, contract 10. The second shows that the
  // general copies also run when origin and destination share the company, although union guides
  // and previous employment are skipped there.
  Sql("INSERT INTO FUNCQUALIF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOQUALIF) VALUES "
      "(1, 4, DATE '2024-05-01', 3)");
  // The test looks for this row by its selection code alone, so a change of the code 2 here has to
  // be repeated in the table of expected cases.
  Sql("INSERT INTO FUNCSELECAO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOSELECAO, COMPETINICIAL) VALUES "
      "(1, 4, 2, DATE '2025-01-01')");
  // The amount 500 is what the test searches for at the destination. DATAINICIAL carries the same
  // 2024-02-01 as the vacation rows below, while DATAADTO is a separate date two days before the
  // vacation that starts on 2025-03-03.
  Sql("INSERT INTO ADTOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAADTO, VALORADTO) VALUES "
      "(1, 4, DATE '2024-02-01', DATE '2025-03-01', 500)");
  // The dates 2024-02-01 and 2025-03-03 with receipt 1 are repeated by both FERIASEVDCTO rows
  // below, so that all three describe the same vacation receipt. Change them together. The event
  // row has no calculation period, so its copy doesn't depend on finding a counterpart in company
  // 2.
  Sql("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "CODIGOEVENTO, VALOREVENTO) VALUES (1, 4, DATE '2024-02-01', DATE '2025-03-03', 1, 300, 1000)");
  // No date or period is involved: the blood group and the phone have to arrive exactly as
  // written. The test asks for both in one condition, so losing either column makes the count 0.
  Sql("INSERT INTO FUNCCOMPL (CODIGOEMPRESA, CODIGOFUNCCONTR, GRUPOSANGUINEO, FONECELULAR) VALUES "
      "(1, 4, 'O', '11999990000')");
  // Calculation data: July (to period 3), June (no counterpart), the
  // agreement effectuation (never copied).
  for (int p : {1, 2, 4}) {
    // The one value passed fills both places of :P, so each row names itself as company 1 and its
    // own period in the CODIGOEMPRESAIMP and CODIGOPERCALCIMP pair. The copy has to translate that
    // pair too: the row of period 1 arrives as period 3 with the pair 2 and 3, and DATALOCAL
    // changes from 2024-02-01 to 2025-07-16. SEQCALCULO 7 is kept. Destination rows in periods of
    // type 80 are tolerated by the test, since its zero count excludes them.
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, CODIGOEMPRESAIMP, "
        "CODIGOPERCALCIMP, SEQCALCULO) VALUES (1, 4, :P, DATE '2024-02-01', 1, :P, 7)",
        pl::Variant(p));
    // The same event and amount go into all three periods, so the amount can't show which one was
    // copied. The test separates them by period instead: one row of 3000 in period 3, and none in
    // periods 1, 2, 4, 5 or 6. A row that kept its origin period code would be caught by that
    // second count.
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, 4, :P, 1, 3000)",
        pl::Variant(p));
    // Three guides are seeded and exactly one may arrive, the one of period 1, now in period 3.
    // Union 5, the contribution of 100 and ORIGEMDADO 1 are kept, but CHAVEDEBITOSIND 77 has to be
    // null at the destination. The key is filled here so that the test can see it being cleared.
    // In a branch transfer none of the three is copied.
    Sql("INSERT INTO GRCS (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, TIPOGRCS, CODIGOSIND, CODIGOESTAB, "
        "TOTALREM, VALORCONTRIB, ORIGEMDADO, CHAVEDEBITOSIND) VALUES (1, 4, :P, 1, 5, 1, 3000, 100, 1, 77)",
        pl::Variant(p));
  }
  // Alimony results: July with the June complementary period (no
  // counterpart: left empty), and a vacation receipt's row without period.
  Sql("INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOBENEF, VALORPENSAO, "
      "CODIGOPERCALCCOMPL) VALUES (1, 4, 1, 1, 1, 450, 2)");
  // Here the period is absent from the start, which is a different case from a period without a
  // counterpart. The row must be copied with CODIGOPERCALCULO still null and its vacation date
  // intact. A copy that joined the periods of both companies without allowing for null would lose
  // it.
  Sql("INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOBENEF, VALORPENSAO, "
      "DATAINICIALFERIAS) VALUES (1, 4, 2, 1, 150, DATE '2025-03-03')");
  // Differs from sequence 1 in where June appears. There June is only the complementary period, so
  // the row is copied and that column becomes null; here June is the row's own period, so the
  // whole row stays behind. Of the three origin rows, sequences 1 and 2 arrive and 3 doesn't, and
  // the origin must still hold all three afterwards.
  Sql("INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOBENEF, VALORPENSAO) "
      "VALUES (1, 4, 3, 2, 1, 450)");
  // Has a calculation period, so the copy must translate it: period 1 becomes 3. The event code
  // 300 is the same as in FERIASEVENTO above, and the test tells this row from the next one by
  // that code.
  Sql("INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "CODIGOEVENTO, VALOREVENTO, CODIGOPERCALCULO, SEQ) VALUES (1, 4, DATE '2024-02-01', DATE '2025-03-03', 1, "
      "300, 200, 1, 1)");
  // The counterpart of the row above without a period: event 301 has to arrive with
  // CODIGOPERCALCULO null, not dropped and not given period 3. Sequence 2 and a different event
  // keep the two rows of the same receipt apart.
  Sql("INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "CODIGOEVENTO, VALOREVENTO, SEQ) VALUES (1, 4, DATE '2024-02-01', DATE '2025-03-03', 1, 301, 20, 2)");
  // Documents, annuities and meal schedule.
  Sql("INSERT INTO FUNCDOCUMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DESCRICAO) VALUES "
      "(1, 4, DATE '2024-02-01', 'Admissão')");
  // Hangs on the document above through company, contract and the date 2024-02-01, so that date
  // has to be the same in both rows. The test checks the delivery date and the delivered flag,
  // which shows that the items follow their document with their contents.
  Sql("INSERT INTO FUNCDOCITEM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGODOC, DATAENTREGA, ENTREGOU) "
      "VALUES (1, 4, DATE '2024-02-01', 8, DATE '2024-02-05', '1')");
  // The date column is DATAINICIO here, not DATAINICIAL as in the neighbouring tables, and the
  // sequence is part of what the test matches. Date, sequence and the percentage 3 all have to
  // arrive as they are.
  Sql("INSERT INTO FUNCHISTANUIDADE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIO, SEQ, ANUIDADE, SITUACAO, "
      "PERCGARANTIDO) VALUES (1, 4, DATE '2025-02-01', 1, 1, 1, 3)");
  // Starts before the transfer and is still expected at the destination, as with the other dated
  // histories in this function. Only the schedule code 2 is checked there, not the date.
  Sql("INSERT INTO FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALAREFEICAO) "
      "VALUES (1, 4, DATE '2024-02-01', 2)");
  // Class values and shares of a teacher.
  Sql("INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
      "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 4, DATE '2024-02-01', 1, 1, 45)");
  // One share tied to July, which must arrive in period 3 with the amount 900 when the employee is
  // a teacher. The rows are seeded in every use of this function, so the test with no teacher flag
  // can require zero rows in CALCULOPROF and FUNCSALARIOPROF. The teacher test sets
  // FFuncEhProfessor to true after Carregar and then expects them.
  Sql("INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
      "CODIGOPROFTIPOAULA, VALOREVENTO) VALUES (1, 4, 1, 1, 1, 1, 900)");
  // The vacation form of a share: the period is written as NULL and the vacation date stands in
  // its place. For a teacher it must arrive with the period still null and the amount 100, by the
  // same rule as the alimony row of sequence 2.
  Sql("INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
      "CODIGOPROFTIPOAULA, VALOREVENTO, DATAINICIALFERIAS) VALUES (1, 4, 2, NULL, 300, 1, 100, DATE '2025-03-03')");
}

// The origin's branch row of transfer kind 1 with its activity, and the
// contract's eSocial registration number (what the previous employment reads).
inline void DadosContratoAnterior() {
  // The previous employment shows the description from this table, not the code: the tests expect
  // 'Comércio varejista' in ATIVIDADE. The row is inserted before the branch is pointed at it by
  // the next statement.
  Sql("INSERT INTO ATIVFEDERAL (CODIGOATIVFEDERAL, DESCRATIVFEDERAL) VALUES ('4711302', 'Comércio varejista')");
  // Filtered by company only, so every branch of company 1 gets the activity and it doesn't matter
  // which one the contract is in. The test of a branch without activity calls this function and
  // then sets the column back to NULL with the same filter; it still expects one previous
  // employment row, with ATIVIDADE null.
  Sql("UPDATE ESTAB SET CODIGOATIVFEDERAL = '4711302' WHERE CODIGOEMPRESA = 1");
  // This and the next statement are UPDATEs, so the contract and its branch rows must already
  // exist; with no matching row they would change nothing and raise no error. That is why the
  // tests call one of the history functions before this one. All branch rows of contract 4 receive
  // kind 1, not just the latest.
  Sql("UPDATE FUNCLOCAL SET TIPOTRANSF = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");
  // Arrives as MATRICULA of the previous employment, where the tests expect 'M4'. The text differs
  // from the contract code 4, so a copy that used the contract code instead would be noticed.
  Sql("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = 'M4' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");
}

// Counts of a table's rows of the destination contract under a condition.
inline int NoDestino(const std::string& tabela, const std::string& condicao = "1 = 1") {
  // The condition is joined as plain text after AND, so one with an OR at its top level needs its
  // own parentheses; otherwise the OR would escape the company and contract filter and count other
  // contracts' rows. The default 1 = 1 counts every row of the contract in the table. Company 2
  // and contract 11 are fixed, which is why the branch transfer test, whose destination is
  // contract 10 of company 1, calls Contar directly.
  return Contar("SELECT COUNT(*) FROM " + tabela + " WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 11 AND " +
                condicao);
}

}  // namespace teste

// Comments inside must use the block form, since a line comment would swallow the joined lines
// after it. Tests that loop open a pl::TTransacao per case and seed the same keys again, so each
// case relies on the former one's rows being gone; destroying dm_ and setting it to nullptr ends
// the case. Example for accounting locations: with rows of 2024-02-01, 2025-01-01 and 2025-08-01
// and a transfer on 2025-07-01, only location 20 is copied. If company 2 lacks 20, it is still
// copied, with a warning beside the success message.
#define CASOS_TRANSFERENCIA_COPIA(Fixture)                                                                       \
  TEST_F(Fixture, RemainingHistoriesAndCalculationDataReachTheDestination) {                                    \
    HistoricosCopiaContrato4();                                                                                  \
    Tela& t = Valida();                                                                                          \
    Carregar(t);                                                                                                 \
    RunnerVazio();                                                                                               \
    ASSERT_EQ(Transferir(t), "");                                                                                \
    struct Caso {                                                                                                \
      const char *tabela, *condicao;                                                                             \
      int esperado;                                                                                              \
    };                                                                                                           \
    const Caso casos[] = {                                                                                       \
        {"FUNCOUTROCONTR", "SEQ = 1 AND TIPOOUTRO = 2 AND DATAINICIAL = DATE '2024-03-01'", 1},                  \
        {"FUNCQUALIF", "CODIGOQUALIF = 3", 1},                                                                   \
        {"FUNCSELECAO", "CODIGOSELECAO = 2", 1},                                                                 \
        {"ADTOFERIAS", "VALORADTO = 500", 1},                                                                    \
        {"FERIASEVENTO", "CODIGOEVENTO = 300 AND VALOREVENTO = 1000", 1},                                        \
        {"FUNCCOMPL", "GRUPOSANGUINEO = 'O' AND FONECELULAR = '11999990000'", 1},                                \
        /* July goes to the destination's July period with the transfer's branch date; June has no */           \
        /* counterpart and the agreement effectuation stays behind. */                                         \
        {"FUNCPERCALCULO",                                                                                       \
         "CODIGOPERCALCULO = 3 AND DATALOCAL = DATE '2025-07-16' AND CODIGOEMPRESAIMP = 2 AND CODIGOPERCALCIMP = 3 " \
         "AND SEQCALCULO = 7",                                                                                   \
         1},                                                                                                     \
        {"FUNCPERCALCULO", "CODIGOPERCALCULO <> 3 AND CODIGOPERCALCULO NOT IN (SELECT CODIGOPERCALCULO FROM "    \
                           "PERIODOCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOTIPOCALC = 80)",                      \
         0},                                                                                                     \
        {"CALCULOEVENTO", "CODIGOPERCALCULO = 3 AND CODIGOEVENTO = 1 AND VALOREVENTO = 3000", 1},                \
        {"CALCULOEVENTO", "CODIGOPERCALCULO IN (1, 2, 4, 5, 6)", 0},                                                   \
        {"CALCULOPENSAO", "SEQ = 1 AND CODIGOPERCALCULO = 3 AND CODIGOPERCALCCOMPL IS NULL AND VALORPENSAO = 450", \
         1},                                                                                                     \
        {"CALCULOPENSAO", "SEQ = 2 AND CODIGOPERCALCULO IS NULL AND DATAINICIALFERIAS = DATE '2025-03-03'", 1},   \
        {"CALCULOPENSAO", "SEQ = 3", 0},                                                                         \
        {"FERIASEVDCTO", "CODIGOEVENTO = 300 AND CODIGOPERCALCULO = 3", 1},                                      \
        {"FERIASEVDCTO", "CODIGOEVENTO = 301 AND CODIGOPERCALCULO IS NULL", 1},                                  \
        {"FUNCDOCUMENTO", "DESCRICAO = 'Admissão'", 1},                                                          \
        {"FUNCDOCITEM", "CODIGODOC = 8 AND DATAENTREGA = DATE '2024-02-05' AND ENTREGOU = '1'", 1},              \
        {"FUNCHISTANUIDADE", "DATAINICIO = DATE '2025-02-01' AND SEQ = 1 AND PERCGARANTIDO = 3", 1},             \
        {"FUNCESCALAVALEREFEICAO", "CODIGOESCALAREFEICAO = 2", 1},                                               \
        /* A union guide moves to the period of the same type and competence with the destination branch; */  \
        /* type 7 and June stay behind. */                                                                      \
        {"GRCS", "CODIGOPERCALCULO = 3 AND CODIGOESTAB = 1 AND CODIGOSIND = 5 AND VALORCONTRIB = 100 AND "      \
                 "ORIGEMDADO = 1 AND CHAVEDEBITOSIND IS NULL",                                                   \
         1},                                                                                                     \
        {"GRCS", "1 = 1", 1},                                                                                    \
        /* Not a teacher: no class values or shares. */                                                         \
        {"FUNCSALARIOPROF", "1 = 1", 0},                                                                         \
        {"CALCULOPROF", "1 = 1", 0},                                                                             \
    };                                                                                                           \
    for (const Caso& c : casos) EXPECT_EQ(NoDestino(c.tabela, c.condicao), c.esperado) << c.tabela << ": " << c.condicao; \
    /* The origin keeps its rows. */                                                                            \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOPENSAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4"), 3);   \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, TeacherClassValuesAndSharesAreCopiedOnlyForTeachers) {                                        \
    HistoricosCopiaContrato4();                                                                                  \
    Tela& t = Valida();                                                                                          \
    Carregar(t);                                                                                                 \
    t.FFuncEhProfessor = true;                                                                                   \
    RunnerVazio();                                                                                               \
    ASSERT_EQ(Transferir(t), "");                                                                                \
    EXPECT_EQ(NoDestino("FUNCSALARIOPROF", "DATAINICIAL = DATE '2024-02-01' AND SEQFUNCSALARIO = 1 AND VALORAULA = 45"), 1); \
    EXPECT_EQ(NoDestino("CALCULOPROF", "SEQ = 1 AND CODIGOPERCALCULO = 3 AND VALOREVENTO = 900"), 1);            \
    EXPECT_EQ(NoDestino("CALCULOPROF", "SEQ = 2 AND CODIGOPERCALCULO IS NULL AND VALOREVENTO = 100"), 1);        \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, AccountingLocationValidAtTheTransferIsCopiedAndWarnedWhenMissing) {                           \
    /* 0: the origin has no location; 1: the destination has it; 2: it lacks it. */                           \
    for (const int caso : {0, 1, 2}) {                                                                           \
      pl::TTransacao tr;                                                                                         \
      HistoricosContrato4();                                                                                     \
      if (caso != 0) {                                                                                           \
        /* The row valid at the transfer is the one of 2025-01-01; the others are not copied. */               \
        Sql("INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB, "             \
            "LOCALCTBRATEIO) VALUES (1, 4, DATE '2024-02-01', 10, 0)");                                          \
        Sql("INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB, "             \
            "LOCALCTBRATEIO) VALUES (1, 4, DATE '2025-01-01', 20, 1)");                                          \
        Sql("INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB) VALUES "       \
            "(1, 4, DATE '2025-08-01', 30)");                                                                    \
      }                                                                                                          \
      Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB) VALUES (2, :L)", pl::Variant(caso == 1 ? 20 : 10)); \
      Tela& t = Valida();                                                                                        \
      Carregar(t);                                                                                               \
      t.FDataTransfDest = pl::EncodeDate(2025, 7, 1);                                                            \
      ASSERT_EQ(Transferir(t), "") << caso;                                                                      \
      EXPECT_EQ(NoDestino("FUNCLOCALCTB"), caso == 0 ? 0 : 1) << caso;                                           \
      EXPECT_EQ(NoDestino("FUNCLOCALCTB", "DATAOPCAO = DATE '2025-01-01' AND CODIGOLOCALCTB = 20 AND "           \
                                          "LOCALCTBRATEIO = 1"),                                                 \
                caso == 0 ? 0 : 1)                                                                               \
          << caso;                                                                                               \
      EXPECT_EQ(TemMensagem(t, "Local contábil não encontrado na empresa destino. Deverá ser ajustado Manualmente " \
                               "no histórico de Local Contábil "),                                              \
                caso == 2)                                                                                       \
          << caso;                                                                                               \
      EXPECT_EQ(TemMensagem(t, "Avisos"), caso == 2) << caso;                                                    \
      EXPECT_TRUE(TemMensagem(t, "Transferência efetuada com sucesso")) << caso;                                \
      pl::DestruirDMDefinitivo(dm_);                                                                             \
      dm_ = nullptr;                                                                                             \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, HealthPlansWhoseOperatorIsInTheDestinationAreCopiedWithTheirDependants) {                     \
    HistoricosContrato4();                                                                                       \
    /* Operator 50 (kind 7) exists in both companies, 51 (kind 9) only in the origin. */                       \
    for (const auto& [e, o, k] : std::vector<std::tuple<int, int, int>>{{1, 50, 7}, {1, 51, 9}, {2, 50, 7}})     \
      Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (:E, :O, :K)",              \
          pl::VarArrayOf({e, o, k}));                                                                            \
    Sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, VALOR, "          \
        "VALORBENFEMP, DESCRICAO, FORMAENVIO) VALUES (1, 4, 50, DATE '2025-01-01', 200, 50, 'Plano', 1)");       \
    Sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, DATAFINAL) VALUES " \
        "(1, 4, 50, DATE '2024-02-01', DATE '2024-12-31')");                                                     \
    Sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL) VALUES "          \
        "(1, 4, 51, DATE '2025-01-01')");                                                                        \
    for (const auto& [o, i, d] : std::vector<std::tuple<int, const char*, int>>{                                 \
             {50, "2025-01-01", 1}, {50, "2025-01-01", 2}, {50, "2024-02-01", 1}, {51, "2025-01-01", 1}})          \
      Sql(std::string("INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, "         \
                      "DATAINICIAL, CODIGODEPEND, VALOR) VALUES (1, 4, :O, DATE '") +                            \
              i + "', :D, 30)",                                                                                  \
          pl::VarArrayOf({o, d}));                                                                               \
    for (const bool transferir : {false, true}) {                                                                \
      pl::TTransacao tr;                                                                                         \
      Tela& t = Valida();                                                                                        \
      t.Item("pTransfPlanoSaude").SetValue(transferir ? "1" : "0");                                              \
      Carregar(t);                                                                                               \
      t.FDataTransfDest = pl::EncodeDate(2025, 7, 1);                                                            \
      ASSERT_EQ(Transferir(t), "") << transferir;                                                                \
      EXPECT_EQ(NoDestino("FUNCPLANOSAUDE", "1 = 1"), transferir ? 1 : 0);                                       \
      EXPECT_EQ(NoDestino("FUNCPLANOSAUDE", "CODIGOOUTEMP = 50 AND DATAINICIAL = DATE '2025-01-01' AND VALOR = " \
                                            "200 AND VALORBENFEMP = 50 AND DESCRICAO = 'Plano' AND FORMAENVIO = 1"), \
                transferir ? 1 : 0);                                                                             \
      EXPECT_EQ(NoDestino("FUNCPLANOSAUDEDEPEND", "1 = 1"), transferir ? 2 : 0);                                 \
      EXPECT_EQ(NoDestino("FUNCPLANOSAUDEDEPEND", "CODIGOOUTEMP = 50 AND DATAINICIAL = DATE '2025-01-01' AND "   \
                                                  "CODIGODEPEND IN (1, 2) AND VALOR = 30"),                      \
                transferir ? 2 : 0);                                                                             \
      pl::DestruirDMDefinitivo(dm_);                                                                             \
      dm_ = nullptr;                                                                                             \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, PreviousEmploymentDescribesTheOriginAndUpdatesARowOfTheSameKey) {                             \
    HistoricosContrato4();                                                                                       \
    DadosContratoAnterior();                                                                                     \
    struct Caso {                                                                                                \
      const char* nome;                                                                                          \
      std::function<void()> preparar;                                                                            \
      int seq, linhas;                                                                                           \
    };                                                                                                           \
    const std::vector<Caso> casos = {                                                                            \
        {"sem anterior", [] {}, 1, 1},                                                                           \
        /* An employment of the origin starting on the same date is copied and the new one follows it. */     \
        {"anterior na origem",                                                                                   \
         [] {                                                                                                    \
           Sql("INSERT INTO FUNCCONTRANT (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, NOMEEMP, SEQ) "  \
               "VALUES (1, 4, DATE '2024-02-01', DATE '2024-06-30', 'Outra', 1)");                                \
         },                                                                                                      \
         2, 2},                                                                                                  \
        /* A destination row of the same key is updated, not duplicated. */                                    \
        {"mesma chave no destino",                                                                               \
         [] {                                                                                                    \
           Sql("INSERT INTO FUNCCONTRANT (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, NOMEEMP, SEQ) "  \
               "VALUES (2, 11, DATE '2024-02-01', DATE '2025-01-31', 'Antiga', 1)");                              \
         },                                                                                                      \
         1, 1},                                                                                                  \
    };                                                                                                           \
    for (const Caso& c : casos) {                                                                                \
      pl::TTransacao tr;                                                                                         \
      c.preparar();                                                                                              \
      Tela& t = Valida();                                                                                        \
      t.Item("TipoAdm").SetValue("3");                                                                           \
      Carregar(t);                                                                                               \
      t.FDataTransfDest = pl::EncodeDate(2025, 7, 1);                                                            \
      ASSERT_EQ(Transferir(t), "") << c.nome;                                                                    \
      EXPECT_EQ(NoDestino("FUNCCONTRANT"), c.linhas) << c.nome;                                                  \
      auto r = pl::ExecutarSQL(                                                                                  \
          "SELECT DATAFINAL, NOMEEMP, ATIVIDADE, REGIMEATIV, INSCRFEDERAL, MATRICULA, TIPOINSCR, FORMADESLIG, "   \
          "CODIGOAGENTENOCIVO, OBS FROM FUNCCONTRANT WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 11 AND "      \
          "DATAINICIAL = DATE '2024-02-01' AND SEQ = :S",                                                        \
          pl::Variant(c.seq));                                                                                   \
      ASSERT_FALSE(r->IsEmpty()) << c.nome;                                                                      \
      EXPECT_EQ(pl::FormatDateTime("yyyy-mm-dd", r->Fields(0)->AsDateTime()), "2025-07-01") << c.nome;           \
      EXPECT_EQ(r->Fields(1)->AsString(), "Empresa 1") << c.nome;                                                \
      EXPECT_EQ(r->Fields(2)->AsString(), "Comércio varejista") << c.nome;                                       \
      EXPECT_EQ(r->Fields(3)->AsInteger(), 1) << c.nome;                                                         \
      EXPECT_EQ(r->Fields(4)->AsString(), "11222333000181") << c.nome;                                           \
      EXPECT_EQ(r->Fields(5)->AsString(), "M4") << c.nome;                                                       \
      EXPECT_EQ(r->Fields(6)->AsInteger(), 2) << c.nome;                                                         \
      EXPECT_EQ(r->Fields(7)->AsInteger(), 3) << c.nome;                                                         \
      EXPECT_TRUE(r->Fields(8)->IsNull()) << c.nome;                                                             \
      EXPECT_TRUE(r->Fields(9)->IsNull()) << c.nome;                                                             \
      pl::DestruirDMDefinitivo(dm_);                                                                             \
      dm_ = nullptr;                                                                                             \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  /* Without the branch's activity the row is still written: the monthly  */                                  \
  /* payroll starts the destination contract at its end, the transfer date. */                                  \
  TEST_F(Fixture, PreviousEmploymentIsWrittenWhenTheOriginBranchHasNoActivity) {                                \
    HistoricosContrato4();                                                                                       \
    DadosContratoAnterior();                                                                                     \
    Sql("UPDATE ESTAB SET CODIGOATIVFEDERAL = NULL WHERE CODIGOEMPRESA = 1");                                    \
    Tela& t = Valida();                                                                                          \
    t.Item("TipoAdm").SetValue("3");                                                                             \
    Carregar(t);                                                                                                 \
    t.FDataTransfDest = pl::EncodeDate(2025, 7, 1);                                                              \
    ASSERT_EQ(Transferir(t), "");                                                                                \
    auto r = pl::ExecutarSQL(                                                                                    \
        "SELECT DATAFINAL, NOMEEMP, ATIVIDADE, INSCRFEDERAL FROM FUNCCONTRANT WHERE CODIGOEMPRESA = 2 AND "      \
        "CODIGOFUNCCONTR = 11");                                                                                 \
    ASSERT_EQ(r->RecordCount(), 1);                                                                              \
    EXPECT_EQ(pl::FormatDateTime("yyyy-mm-dd", r->Fields(0)->AsDateTime()), "2025-07-01");                       \
    EXPECT_EQ(r->Fields(1)->AsString(), "Empresa 1");                                                            \
    EXPECT_TRUE(r->Fields(2)->IsNull());                                                                         \
    EXPECT_EQ(r->Fields(3)->AsString(), "11222333000181");                                                       \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, BranchTransferWritesNoUnionGuideNorPreviousEmployment) {                                      \
    HistoricosCopiaContrato4();                                                                                  \
    DadosContratoAnterior();                                                                                     \
    Tela& t = Valida();                                                                                          \
    Carregar(t);                                                                                                 \
    t.FCodigoEmpresaDest = "1";                                                                                  \
    t.FCodigoFuncContrDest = "10";                                                                               \
    t.FCodigoEstabDest = "2";                                                                                    \
    t.Item("pTransferencia").SetValue("2");                                                                      \
    RunnerVazio();                                                                                               \
    ASSERT_EQ(Transferir(t), "");                                                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM GRCS WHERE CODIGOFUNCCONTR = 10"), 0);                               \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCCONTRANT WHERE CODIGOFUNCCONTR = 10"), 0);                       \
    /* The other copies still run within the company. */                                                       \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCQUALIF WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 10"), 1);     \
  }
