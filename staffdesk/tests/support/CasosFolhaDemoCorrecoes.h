/*
 * Compares what a payroll calculation leaves in the database before and after its data is
 * disturbed and put right. The macro at the end expands to two tests for the fixture it is given,
 * and relies on the including program for Ler, Rodar, Calcular, Resultados and Especificacao. Both
 * tests calculate, take a snapshot, change the data, calculate, restore the data, calculate once
 * more and compare snapshots. Steps share one database, so order matters: in the vacation cases
 * the third expects the IRRF of 579.39 because the dependant inserted by the second is still
 * there.
 */
#pragma once
// The clerk's second try on copies of the demo: a vacation receipt
// calculated again after a correction, a dismissal date moved out of its
// termination period and back. Each ends as one calculation of the corrected
// data does. Included by the Firebird and PostgreSQL programs after
// CasosFolhaDemoFerias.h.
#include <set>
#include <string>
#include <vector>

#include "staffdesk/tests/support/CasosFolhaDemoFerias.h"

namespace teste_demo {

// Every row a calculation leaves for a contract in the tables its vacation
// receipts and terminations write, column by column, without the numbering
// the recording draws anew on each run (SEQ) nor who and when.
inline std::multiset<std::string> FotografiaDoContrato(int empresa, int contrato) {
  // A multiset sorts its entries, so two snapshots compare equal whatever order the database
  // returned the rows in. It also keeps repeated lines: two rows that differ just in a skipped
  // column become the same text and still count as two. With a plain set, a calculation that
  // recorded the same row twice would look the same as one that recorded it once.
  std::multiset<std::string> r;
  // Some of these tables also hold input that the tests change: RECIBOFERIAS has the receipt's
  // dates and RESCISAO the dismissal and payment dates. The second snapshot can match the first
  // only after those dates are put back, which is why the tests restore the data and calculate
  // before they take it. FUNCSALARIO, DEPENDENTE, AFASTAMENTO and FUNCCONTRATO are not read here,
  // so a change in them shows just through the results. A table added to the list must have both
  // CODIGOEMPRESA and CODIGOFUNCCONTR, since the same filter is used for each name.
  for (const char* tabela :
       {"FERIASEVENTO", "FERIASEVDCTO", "HISTCALCULOMENSAL", "MEMORIACALCULO", "IRRFFOLHA", "DEBITOFOLHA",
        "CALCULOEVENTODIF", "ADTOFERIAS", "PERIODOAQUIS", "RECIBOFERIAS", "CALCULOPENSAO", "VALE", "RESCISAO",
        "RESCISAOEVENTO", "RESCISAORATEIO", "CAGEDREMUN", "CALCULORESCISAOESOCIAL"}) {
    // For VALE and contract 3 of company 2 this gives SELECT * FROM VALE WHERE CODIGOEMPRESA = 2
    // AND CODIGOFUNCCONTR = 3. The star brings a column added to a table later into the comparison
    // with no change here; if its value is drawn anew on each run, it has to join the skipped
    // names below. No ORDER BY is needed, because the multiset does the ordering. The filter names
    // no period, so rows the contract has from other periods are in the snapshot too and must also
    // stay as they were.
    auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + tabela + " WHERE CODIGOEMPRESA = " +
                              std::to_string(empresa) + " AND CODIGOFUNCCONTR = " + std::to_string(contrato));
    // A table with no rows for the contract is at Eof at once and adds nothing. Rows that a
    // calculation removed are therefore noticed by their absence when the other snapshot still has
    // them.
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // The table name opens the line so that rows of two tables with the same columns and values
      // stay distinct, and so that a failure message tells where the row is.
      std::string linha = tabela;
      // Columns are taken in the order the dataset gives them. The text is comparable between two
      // snapshots of the same database in one run, which is how the tests use it; it is not a form
      // to store as an expected value or to compare between Firebird and PostgreSQL.
      for (int i = 0; i < ds->FieldCount(); ++i) {
        // The name serves both the skip test and the label in the line, so a failure message shows
        // which column changed and not just a value.
        const std::string nome = ds->Fields(i)->FieldName();
        // rfind with position 0 can match only at the start of the name, which makes it a prefix
        // test: a name that begins with DATAHORA is skipped, while DATAINICIALFERIAS, which shares
        // just the first four letters, is kept. The comparison is case-sensitive and expects names
        // in upper case. If SEQ were kept, a second calculation with identical amounts would
        // differ in each row that was numbered again. A column skipped here is no longer checked
        // by either test, so the list should stay short.
        if (nome == "SEQ" || nome == "CODIGOUSUARIO" || nome.rfind("DATAHORA", 0) == 0) continue;
        // NULL is written as a dash so that it differs from an empty text: the first gives NAME=-
        // and the second NAME= with nothing after it. IsNull is asked first, so the result does
        // not depend on what AsString returns for NULL. Numbers are compared as text with no
        // tolerance, unlike the totals checked with EXPECT_NEAR, so a difference of one cent in a
        // recorded amount makes the snapshots unequal.
        linha += " " + nome + "=" + (ds->Fields(i)->IsNull() ? std::string("-") : ds->Fields(i)->AsString());
      }
      // The whole row is one entry, so a change in a single column makes the old line disappear
      // and a new one appear.
      r.insert(linha);
    }
  }
  // The snapshot is plain text that no longer depends on the dataset. The tests rely on this: they
  // fill it inside a Ler callback, run further calculations, and compare it afterwards.
  return r;
}

// The rows of one snapshot the other does not have, for the message.
inline std::string DiferencaFotografias(const std::multiset<std::string>& a,
                                        const std::multiset<std::string>& b) {
  // The verdict comes from comparing the two multisets with ==; this text just helps to read a
  // failure and is not a test of equality by itself.
  std::string r;
  // The tests pass the earlier snapshot as the first argument, so lines under this label are rows
  // that the last calculation lost or recorded with other values.
  for (const std::string& l : a)
    if (!b.count(l)) r += "  só na primeira: " + l + "\n";
  // The second pass is needed because a row found just in the later snapshot, such as one left
  // over from the wrong dates, is never met while walking the first. A row with one changed column
  // is listed twice, once under each label, and the two lines can be read against each other.
  for (const std::string& l : b)
    if (!a.count(l)) r += "  só na segunda: " + l + "\n";
  return r;
}

// The statements that move 2/3's dismissal (RESCISAO and the contract's
// DATADEM) and its payment ten days after it.
inline std::vector<std::string> MoverDesligamento23(const char* data, const char* pagamento) {
  // Called with 2025-09-15 and 2025-09-25, it puts the first date in both RESCISAO.DATARESC and
  // FUNCCONTRATO.DATADEM and the second in DATAPGTORESC. The two tables must move together to
  // describe one dismissal. The payment date is not worked out here, so the caller keeps the ten
  // days. Dates are pasted into DATE literals and must be written year-month-day. Each call sets
  // all three columns, so calling it again with 2025-08-15 and 2025-08-25 undoes the move, which
  // the final comparison needs because RESCISAO is part of the snapshot. It only returns the
  // statements; AplicarSql runs them.
  return {"UPDATE RESCISAO SET DATARESC = DATE '" + std::string(data) + "', DATAPGTORESC = DATE '" +
              pagamento + "' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
          "UPDATE FUNCCONTRATO SET DATADEM = DATE '" + std::string(data) +
              "' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
}

}  // namespace teste_demo

// clang-format off
#define CASOS_FOLHA_DEMO_CORRECOES(Fixture)                                                                     \
  /* A receipt calculated, its data corrected (a salary, a dependant, the    */                                 \
  /* dates, as docs/guia/ferias.md tells the clerk) and calculated again     */                                 \
  /* leaves what one calculation of the corrected data leaves: the same      */                                 \
  /* rows, and no row of the wrong dates. 1/5's receipt of 30 days from      */                                 \
  /* 16/03/2026 (not the period's first day) at 5,000.00: 6,666.67, INSS     */                                 \
  /* 734.85, IRRF 631.53 (as EveryMonthAVacationTouchesRecordsItsShare       */                                 \
  /* works them); with a dependant the IRRF base is 6,666.67 - 734.85 -      */                                 \
  /* 189.59 = 5,742.23: x 27.5 % - 908.73 = 670.38, less the reduction 90.99 */                                 \
  /* = 579.39, net 5,352.43. The demo's 1/1 of 01/07/2025 (the period's      */                                 \
  /* first day, sold days first) as the demo's.                              */                                 \
  TEST_F(Fixture, AReceiptCalculatedAgainAfterACorrectionIsAsOneCalculationOfIt) {                              \
    const char* dependente =                                                                                    \
        "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, "          \
        "PARENTESCO, IDADELIMSALFAM, IDADELIMIR, FORMACONTROLEIR, ENTREGACERT) VALUES (1, 5, 1, 'Rita Rocha', " \
        "DATE '2015-05-10', 3, 14, 21, 1, DATE '2016-01-04')";                                                  \
    auto datas = [](const char* inicio, const char* fim) {                                                      \
      return std::vector<std::string>{                                                                          \
          "UPDATE RECIBOFERIAS SET DATAINICIALFERIAS = DATE '" + std::string(inicio) +                          \
              "', DATAFINALFERIAS = DATE '" + fim + "' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5",        \
          "UPDATE AFASTAMENTO SET DATAAFAST = DATE '" + std::string(inicio) + "', DATATERMINO = DATE '" + fim + \
              "' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5 AND CODIGOSIT = 2"};                           \
    };                                                                                                          \
    Ler([] {                                                                                                    \
      teste_demo::AplicarSql(                                                                                   \
          teste_demo::ReciboFerias(5, "2024-10-14", "2026-03-16", "2026-04-14", 30, "2026-03-13"));             \
    });                                                                                                         \
    teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +           \
                                 " pCodigoTipoCalc=50 pCompetencia=03/2026 pEmpresas=1");                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    int marco = 0;                                                                                              \
    Ler([&] { marco = teste_demo::PeriodoDaEmpresa1(50, "2026-03-01"); });                                      \
    struct TCaso {                                                                                              \
      const char* Nome;                                                                                         \
      int Contrato, Periodo;                                                                                    \
      std::vector<std::string> Certo, Errado;                                                                   \
      double Bruto, INSS, IRRF, Liquido;                                                                        \
    };                                                                                                          \
    const TCaso casos[] = {                                                                                     \
        {"o salário", 5, marco,                                                                                 \
         {"UPDATE FUNCSALARIO SET VALORSAL = 5000 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5"},            \
         {"UPDATE FUNCSALARIO SET VALORSAL = 4000 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5"},            \
         6666.67, 734.85, 631.53, 5300.29},                                                                     \
        {"um dependente", 5, marco, {dependente},                                                               \
         {"DELETE FROM DEPENDENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5"},                            \
         6666.67, 734.85, 579.39, 5352.43},                                                                     \
        {"as datas", 5, marco, datas("2026-03-16", "2026-04-14"), datas("2026-03-17", "2026-04-15"),            \
         6666.67, 734.85, 579.39, 5352.43},                                                                     \
        {"o salário de um recibo do primeiro dia", 1, 4,                                                        \
         {"UPDATE FUNCSALARIO SET VALORSAL = 4850 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"},            \
         {"UPDATE FUNCSALARIO SET VALORSAL = 4500 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"},            \
         6466.67, 413.15, 161.43, 5892.09},                                                                     \
    };                                                                                                          \
    for (const TCaso& k : casos) {                                                                              \
      SCOPED_TRACE(k.Nome);                                                                                     \
      const std::string funcs = "Funcs=" + std::to_string(k.Contrato);                                          \
      Ler([&] { teste_demo::AplicarSql(k.Certo); });                                                            \
      s = Calcular(1, k.Periodo, funcs);                                                                        \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      teste_demo::ConferirTotais(Resultados(k.Periodo, "ResultadoFolhaDemo02"), {1, k.Contrato}, k.Bruto,       \
                                 k.INSS, k.IRRF, k.Liquido);                                                    \
      std::multiset<std::string> primeira;                                                                      \
      Ler([&] { primeira = teste_demo::FotografiaDoContrato(1, k.Contrato); });                                 \
      Ler([&] { teste_demo::AplicarSql(k.Errado); });                                                           \
      s = Calcular(1, k.Periodo, funcs);                                                                        \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      Ler([&] { teste_demo::AplicarSql(k.Certo); });                                                            \
      s = Calcular(1, k.Periodo, funcs);                                                                        \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      std::multiset<std::string> depois;                                                                        \
      Ler([&] { depois = teste_demo::FotografiaDoContrato(1, k.Contrato); });                                   \
      EXPECT_TRUE(depois == primeira) << teste_demo::DiferencaFotografias(primeira, depois);                    \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* A dismissal moved out of its termination period leaves it: 2/3's of     */                                 \
  /* 15/08/2025 moved to 15/09/2025, August's period calculated again        */                                 \
  /* removes 2/3's results and says so (2/2's stay as the demo's), so no     */                                 \
  /* S-2299 of the new date finds August's amounts; September's calculates   */                                 \
  /* it: balance 15 days 1,800.00, notice 3,600.00 + 24 days 2,880.00 (to    */                                 \
  /* 08/11/2025), 13th 9/12 2,700.00 and 1/12 on the notice (October)        */                                 \
  /* 300.00, vacation as its row's twelfths 300.00 + 100.00 + 600.00 +       */                                 \
  /* 200.00: 12,480.00; INSS 139.23 on the balance and 113.85 + 114.8292 +   */                                 \
  /* 206.12 x 12 % = 24.7344: 253.41 on the 13th's 3,000.00 (2025 bands):    */                                 \
  /* 392.64; FGTS (1,800.00 + 2,880.00) x 8 % + 288.00 + 216.00 + 24.00 =    */                                 \
  /* 902.40, fine 40 % of 18,902.40 = 7,560.96; net 12,087.36. Moved back,   */                                 \
  /* September's calculation removes it again and August's records what the  */                                 \
  /* first calculation did, row for row.                                     */                                 \
  TEST_F(Fixture, ADismissalMovedOutOfItsPeriodLeavesItsResultsThere) {                                         \
    teste_demo::TSaida s = Calcular(2, 8, "'Funcs=2;3'");                                                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    std::multiset<std::string> primeira, de22;                                                                  \
    Ler([&] {                                                                                                   \
      primeira = teste_demo::FotografiaDoContrato(2, 3);                                                        \
      de22 = teste_demo::FotografiaDoContrato(2, 2);                                                            \
    });                                                                                                         \
    auto aviso = [](const char* calculada, const char* agora) {                                                 \
      return "[Aviso] Contrato 3 da empresa 2: a rescisão foi calculada neste período com o desligamento em " + \
             std::string(calculada) + ", e o desligamento está agora em " + agora +                             \
             ", fora do período: os resultados gravados dessa rescisão foram removidos. Calcule-a no período "  \
             "de rescisão do mês do desligamento.";                                                             \
    };                                                                                                          \
    Ler([] { teste_demo::AplicarSql(teste_demo::MoverDesligamento23("2025-09-15", "2025-09-25")); });           \
    s = Calcular(2, 8);                                                                                         \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    EXPECT_NE(s.Out.find(aviso("15/08/2025", "15/09/2025")), std::string::npos) << s.Out;                       \
    Ler([&] {                                                                                                   \
      EXPECT_TRUE(teste_demo::EventosRescisao(2, 3).empty());                                                   \
      auto ferias = pl::ExecutarSQL("SELECT COUNT(*) FROM FERIASEVENTO WHERE CODIGOEMPRESA = 2 AND "            \
                                    "CODIGOFUNCCONTR = 3 AND DATAINICIALFERIAS = DATE '2025-08-16'");           \
      EXPECT_EQ(ferias->Fields(0)->AsInteger(), 0);                                                             \
      const auto agora22 = teste_demo::FotografiaDoContrato(2, 2);                                              \
      EXPECT_TRUE(agora22 == de22) << teste_demo::DiferencaFotografias(de22, agora22);                          \
    });                                                                                                         \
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
    const auto r = Resultados(setembro, "ResultadoFolhaDemo03");                                                \
    EXPECT_EQ(r.size(), 1u);                                                                                    \
    teste_demo::ConferirTotais(r, {2, 3}, 12480.00, 392.64, 0, 12087.36);                                       \
    EXPECT_NEAR(r.at({2, 3}).FGTS, 902.40, 0.001);                                                              \
    Ler([] {                                                                                                    \
      const std::pair<int, double> esperados[] = {{402, 2700.00}, {403, 300.00}, {823, 7560.96}};               \
      teste_demo::ConferirEventos(teste_demo::EventosRescisao(2, 3), esperados);                                \
    });                                                                                                         \
                                                                                                                \
    Ler([] { teste_demo::AplicarSql(teste_demo::MoverDesligamento23("2025-08-15", "2025-08-25")); });           \
    s = Calcular(2, setembro);                                                                                  \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    EXPECT_NE(s.Out.find(aviso("15/09/2025", "15/08/2025")), std::string::npos) << s.Out;                       \
    Ler([] { EXPECT_TRUE(teste_demo::EventosRescisao(2, 3).empty()); });                                        \
    s = Calcular(2, 8);                                                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    EXPECT_EQ(s.Out.find("[Aviso] Contrato 3 da empresa 2: a rescisão foi calculada"), std::string::npos);      \
    Ler([&] {                                                                                                   \
      const auto depois = teste_demo::FotografiaDoContrato(2, 3);                                               \
      EXPECT_TRUE(depois == primeira) << teste_demo::DiferencaFotografias(primeira, depois);                    \
    });                                                                                                         \
  }
// clang-format on
