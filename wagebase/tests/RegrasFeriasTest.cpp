// Vacation entry checks (partial vacations before the acquisition period is
// complete, minimum lengths of split vacations) and the zero one-third
// movements of a receipt.
#include "platform/core/DireitosUsuario.h"
#include "platform/core/ExternalVars.h"
#include "wagebase/shared-rules/nMoxUtilFerias.h"
#include "wagebase/shared-rules/nMoxUtilFeriasUmTerco.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {
namespace {

// Runs the vacation rule classes against a few rows in a real database and compares the refusal
// text, where no text stands for acceptance. The Ferias fixture stores one open acquisition
// period; its tests add receipts, an external variable or a rights service and then call a freshly
// filled validator. The UmTerco fixture stores events and movements, executes the SQL texts built
// by TnMoxUtilFeriasUmTerco and reads the table back as one string. The external variable and the
// rights service live outside the fixture, so they are undone after each test.
const char* const kMsg5 = "Dias de Férias é menor que o Permitido de 5 dias. Verifique!";
// The balance message depends on whether some part of the period already has 14 days. Without one,
// the rest must still hold 14 (20 - 10 = 10 is refused with this text); with one, 5 are enough and
// kSaldo5 is the text for less.
const char* const kSaldo14 = "Saldo de Férias é menor que o permitido de 14 dias. Verifique!";
const char* const kSaldo5 = "Saldo de Férias é menor que o permitido de 5 dias. Verifique!";

class Ferias : public BancoRegras {
 protected:
  // A skip raised in the base SetUp only leaves that function, so the derived one must test
  // IsSkipped itself before it touches the database.
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    // SITPERIODO 1 is an open period and both day counters start at zero. The tests rely on this
    // start: the refusal in PartialVacationBeforeThePeriodIsComplete needs an open period with
    // nothing paid yet.
    Inserir("PERIODOAQUIS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, DIASJAPAGOS, DIASABONO",
            {1, 5, D(2024, 1, 1), D(2024, 12, 31), 1, 0.0, 0.0});
  }
  // Runs after each test, also those that never set the variable or a service. Without it a
  // granted right or a switched-on minimum would leak into the next test. The base TearDown comes
  // last.
  void TearDown() override {
    pl::RemoverExternalVar("gUtilLimiteMinFerias");
    pl::RegistrarServicoDireitos({});
    BancoRegras::TearDown();
  }
  // Ties the receipt to the period of SetUp through DATAINICIAL. SEQRECIBOFERIAS is fixed at 1, so
  // two receipts in the same case are told apart only by their vacation start.
  static void Recibo(const pl::Variant& inicio, double dias, double abono) {
    Inserir("RECIBOFERIAS",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DIASFERIAS, DIASABONO",
            {1, 5, D(2024, 1, 1), inicio, 1, dias, abono});
  }
};

// Worked rows, entitlement 30: 26 days leave 4, under 5. After an earlier 14, taking 12 leaves 4
// and is refused, while 11 leaves exactly 5 and passes. After an earlier 10, taking 10 leaves 10
// with no part of 14, so the 14-day text appears; taking 15 leaves 5 and passes, and taking 20
// leaves nothing, which is accepted too. A part under 5 days is refused with its own text before
// the balance matters, as 10 + 3 shows.
TEST_P(Ferias, MinimumLengthsOfSplitVacations) {
  pl::SetarValorExternalVar("gUtilLimiteMinFerias", "1");
  struct Caso {
    double direito;
    double anterior;  // days of an earlier receipt of the period (0: none)
    int dias;
    // Bonus days are not simply taken off the balance that must reach 14: 12 days plus 6 of bonus
    // leave 12 by subtraction and are still accepted.
    double abono;
    // Kept equal to `anterior` in the table, since the validator gets the paid days from its
    // caller and looks up the earlier receipts itself.
    double jaPago;
    const char* msg;
  } casos[] = {
      {30, 0, 30, 0, 0, ""},       {30, 0, 4, 0, 0, kMsg5},      {30, 0, 10, 0, 0, ""},
      {30, 0, 20, 0, 0, ""},       {30, 0, 12, 6, 0, ""},        {30, 0, 13, 0, 0, ""},
      {30, 0, 14, 2, 0, ""},       {30, 0, 26, 0, 0, kSaldo5},   {20, 0, 10, 0, 0, kSaldo14},
      {30, 0, 0, 0, 0, kMsg5},     {30, 14, 12, 0, 14, kSaldo5}, {30, 10, 10, 0, 10, kSaldo14},
      {30, 14, 11, 0, 14, ""},     {30, 10, 20, 0, 10, ""},      {30, 10, 3, 0, 10, kMsg5},
      {30, 10, 8, 0, 10, kSaldo14}, {30, 10, 15, 0, 10, ""},
  };
  for (const auto& c : casos) {
    // Each case starts from an empty receipt table; a receipt left by the case before would count
    // as an earlier part.
    pl::ExecutarSQLDireto("DELETE FROM RECIBOFERIAS");
    if (c.anterior > 0) Recibo(D(2024, 3, 1), c.anterior, 0);
    Recibo(D(2024, 8, 1), c.dias, c.abono);  // the receipt being entered never counts as earlier
    TnMoxUtilValidaDiasFerias v;
    v.CodigoEmpresa = 1;
    v.CodigoFuncContr = 5;
    v.DataInicial = pl::EncodeDate(2024, 1, 1);
    v.DataInicialFerias = pl::EncodeDate(2024, 8, 1);
    v.DiasDireito = c.direito;
    v.DiasFerias = c.dias;
    v.DiasAbono = c.abono;
    v.DiasJaPago = c.jaPago;
    EXPECT_EQ(MensagemDe([&] { v.ValidarQtdeDiasFerias(); }), c.msg)
        << c.direito << " anterior " << c.anterior << " dias " << c.dias << "+" << c.abono;
  }

  // the receipt of this vacation's start is the one being entered, not an
  // earlier part (counted, its 14 days would leave a balance of 4)
  pl::ExecutarSQLDireto("DELETE FROM RECIBOFERIAS");
  // Same figures as the refused case 30/14/12, except that the 14-day receipt starts on 1 August,
  // the start being validated, instead of 1 March. Only that date turns the refusal into
  // acceptance.
  Recibo(D(2024, 8, 1), 14, 0);
  {
    TnMoxUtilValidaDiasFerias v;
    v.CodigoEmpresa = 1;
    v.CodigoFuncContr = 5;
    v.DataInicial = pl::EncodeDate(2024, 1, 1);
    v.DataInicialFerias = pl::EncodeDate(2024, 8, 1);
    v.DiasDireito = 30;
    v.DiasFerias = 12;
    v.DiasJaPago = 14;
    EXPECT_NO_THROW(v.ValidarQtdeDiasFerias());
  }

  // only while the host asks for the minimums
  pl::SetarValorExternalVar("gUtilLimiteMinFerias", "0");
  // Four days would give the 5-day text if the variable were still "1", so acceptance here can
  // come only from the switch.
  TnMoxUtilValidaDiasFerias v;
  v.CodigoEmpresa = 1;
  v.CodigoFuncContr = 5;
  v.DataInicial = pl::EncodeDate(2024, 1, 1);
  v.DiasDireito = 30;
  v.DiasFerias = 4;
  EXPECT_NO_THROW(v.ValidarQtdeDiasFerias());
  // A variable that does not exist must act like "0": hosts that never define it get no minimum
  // checks.
  pl::RemoverExternalVar("gUtilLimiteMinFerias");
  EXPECT_NO_THROW(v.ValidarQtdeDiasFerias());
}

// The refusal needs several conditions at once: an open period, nothing paid from it, a start
// before its last day, fewer days than the whole entitlement and no granted right. Each later call
// changes one of them and expects the refusal to go away, so a wrong result points at a single
// condition.
TEST_P(Ferias, PartialVacationBeforeThePeriodIsComplete) {
  const char* recusa = "Usuário Não Possui Direito de Acesso Para Incluir Férias Parciais com Período Não Vencido!";
  auto verifica = [](pl::TDateTime inicioFerias, double dias) {
    TnMoxUtilFeriasPeriodoAquisitivo p;
    p.CodigoEmpresa = 1;
    p.CodigoFuncContr = 5;
    p.DataInicial = pl::EncodeDate(2024, 1, 1);
    p.DataInicialFerias = inicioFerias;
    p.DiasDireitoTotal = 30;
    p.DiasFerias = dias;
    return MensagemDe([&] { p.ObterDireitoInserirFeriasAntesPeriodoVencido(); });
  };
  const pl::TDateTime junho = pl::EncodeDate(2024, 6, 1);
  // No rights service is registered at this point, and a missing service counts as a right not
  // granted.
  EXPECT_EQ(verifica(junho, 10), recusa);
  EXPECT_EQ(verifica(junho, 30), "");                          // the whole entitlement
  EXPECT_EQ(verifica(pl::EncodeDate(2025, 1, 2), 10), "");     // period complete
  EXPECT_EQ(verifica(pl::EncodeDate(2024, 12, 31), 10), "");   // its last day
  // An answer of 1 is not a grant: the result is compared with pl::kDireitoConcedido, not merely
  // tested for being non-zero.
  pl::RegistrarServicoDireitos([](std::string_view) { return 1; });
  EXPECT_EQ(verifica(junho, 10), recusa);
  // Grants only the one named right, which also proves that the rule asks for exactly that name.
  pl::RegistrarServicoDireitos([](std::string_view nome) {
    return nome == kDireitoFeriasParciaisPeriodoNaoVencido ? pl::kDireitoConcedido : 0;
  });
  EXPECT_EQ(verifica(junho, 10), "");
  // Takes the right away again; otherwise the two period checks below would pass because of it and
  // prove nothing.
  pl::RegistrarServicoDireitos({});
  pl::ExecutarSQLDireto("UPDATE PERIODOAQUIS SET DIASJAPAGOS = 10");  // part of it already paid
  EXPECT_EQ(verifica(junho, 10), "");
  // DIASJAPAGOS goes back to 0 in the same statement, so that only the changed status can explain
  // the acceptance.
  pl::ExecutarSQLDireto("UPDATE PERIODOAQUIS SET DIASJAPAGOS = 0, SITPERIODO = 2");  // not an open period
  EXPECT_EQ(verifica(junho, 10), "");
}

// --- one-third movements ------------------------------------------------------------

class UmTerco : public BancoRegras {
 protected:
  // Two events, 101 and 103, share the vacation one-third structure, so a merge has to produce a
  // row for each of them and not just for the first. Event 102 is the bonus third, and 200 belongs
  // to neither structure and must survive all statements.
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", {101, kEstrutUmTercoFerias});
    Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", {103, kEstrutUmTercoFerias});
    Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", {102, kEstrutUmTercoAbono});
    Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", {200, "01.01.01"});
  }
  // Writes ORIGEMDADO 0, while rows added by the merge carry 1; that is how the test tells
  // inserted rows from those already there. The receipt number is a parameter so that a row of
  // another payment can be stored.
  static void Movim(int seqRecibo, int evento, int seq, double valor, double refer = 0) {
    Inserir("FERIASMOVIM",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, SEQ, "
            "ORIGEMDADO, REFEREVENTO, VALOREVENTO",
            {1, 5, D(2024, 1, 1), D(2024, 8, 1), seqRecibo, evento, seq, 0, refer, valor});
  }
  // Always describes payment 1 of the same contract and dates that Movim uses; a difference in any
  // of them would make the statements miss the rows.
  static TnMoxUtilFeriasUmTerco Recibo(const pl::Variant& pagaUmTerco, int dias, int abono) {
    return TnMoxUtilFeriasUmTerco(1, 5, 1, pagaUmTerco, dias, abono, pl::EncodeDate(2024, 1, 1),
                                  pl::EncodeDate(2024, 8, 1));
  }
  // The caller's order of statements, run in one transaction.
  static void Gravar(const TnMoxUtilFeriasUmTerco& r) {
    // When the receipt pays the third, no zero rows may remain, so both deletes run. Otherwise
    // each part is decided alone: merge if it has days, delete if not. The Paga... tests are
    // needed because the merge text is empty for a part without days. The bonus statement comes
    // first, and that fixes which new row gets the lower SEQ.
    pl::TTransacao t;
    if (r.PagaUmTerco() == pl::TnNaoSim::nsSim) {
      pl::ExecutarSQLDireto(r.GetSQLDeleteAbono());
      pl::ExecutarSQLDireto(r.GetSQLDeleteFerias());
    } else {
      pl::ExecutarSQLDireto(r.PagaAbono() ? r.GetSQLMergeAbonoFeriasMovim() : r.GetSQLDeleteAbono());
      pl::ExecutarSQLDireto(r.PagaFerias() ? r.GetSQLMergeFeriasFeriasMovim() : r.GetSQLDeleteFerias());
    }
    t.Commit();
  }
  // "evento:valor" of the receipt's movements (payment 1), by event.
  static std::string Movimentos() {
    // ORDER BY makes the string comparable, since row order is otherwise up to the database. Each
    // row appears as event:value/reference, with both numbers cut to whole ones, so 1500 with
    // reference 30 reads "200:1500/30;".
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEVENTO, VALOREVENTO, REFEREVENTO, ORIGEMDADO FROM FERIASMOVIM WHERE SEQRECIBOFERIAS = 1 "
        "ORDER BY CODIGOEVENTO");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += std::to_string(ds->FieldByName("CODIGOEVENTO")->AsInteger()) + ":" +
           std::to_string(static_cast<int>(ds->FieldByName("VALOREVENTO")->AsFloat())) + "/" +
           std::to_string(static_cast<int>(ds->FieldByName("REFEREVENTO")->AsFloat())) + ";";
    return r;
  }
};

// PagaFerias and PagaAbono are true for what this receipt does not pay: the third must be unpaid
// (0 or "N") and that part must have days. With 0 and 20/10 both are true; with "S" both are false
// whatever the days; with 0/10 only the bonus is. The merge texts follow the same answers. No
// database is needed, as only texts are built.
TEST(UmTercoRecibo, WhatTheReceiptLeavesForLater) {
  struct Caso {
    pl::Variant paga;
    int dias, abono;
    bool ferias, abonoPago;
  } casos[] = {
      {0, 20, 10, true, true}, {"N", 20, 0, true, false}, {1, 20, 10, false, false},
      {"S", 20, 10, false, false}, {0, 0, 10, false, true},
  };
  for (const auto& c : casos) {
    TnMoxUtilFeriasUmTerco r(1, 5, 1, c.paga, c.dias, c.abono, pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2024, 8, 1));
    EXPECT_EQ(r.PagaFerias(), c.ferias) << c.paga.AsString() << " " << c.dias << "/" << c.abono;
    EXPECT_EQ(r.PagaAbono(), c.abonoPago) << c.paga.AsString() << " " << c.dias << "/" << c.abono;
    EXPECT_EQ(r.GetSQLMergeFeriasFeriasMovim().empty(), !c.ferias);
    EXPECT_EQ(r.GetSQLMergeAbonoFeriasMovim().empty(), !c.abonoPago);
  }
}

TEST_P(UmTerco, ZeroRowsAreMergedOnceAndRemovedWhenTheThirdIsPaid) {
  // Sequences 1 and 2 are taken here, so the first merge must number its new rows 3 (event 102)
  // and 4 (event 103), while event 101 keeps 2 and has its reference 5 reset to 0.
  Movim(1, 200, 1, 1500, 30);  // the vacation event itself
  Movim(1, 101, 2, 0, 5);      // a zero one-third row already there, stale reference
  Gravar(Recibo(0, 20, 10));
  EXPECT_EQ(Movimentos(), "101:0/0;102:0/0;103:0/0;200:1500/30;");
  EXPECT_EQ(Contar("FERIASMOVIM", "CODIGOEVENTO = 101 AND SEQ = 2"), 1);  // updated in place
  // new rows take the receipt's next sequence (the bonus statement runs first)
  EXPECT_EQ(Contar("FERIASMOVIM", "CODIGOEVENTO = 102 AND SEQ = 3 AND ORIGEMDADO = 1"), 1);
  EXPECT_EQ(Contar("FERIASMOVIM", "CODIGOEVENTO = 103 AND SEQ = 4 AND ORIGEMDADO = 1"), 1);

  // running again updates the rows instead of adding new ones
  Gravar(Recibo(0, 20, 10));
  EXPECT_EQ(Movimentos(), "101:0/0;102:0/0;103:0/0;200:1500/30;");
  // Four rows are the vacation event plus one for each of the three one-third events; a merge that
  // failed to match would have added more.
  EXPECT_EQ(Contar("FERIASMOVIM"), 4);

  // no bonus days any more: the bonus zero row goes, the vacation ones stay
  Gravar(Recibo(0, 30, 0));
  EXPECT_EQ(Movimentos(), "101:0/0;103:0/0;200:1500/30;");

  // the receipt pays the third: zero rows go, a third actually paid and
  // another payment's rows stay
  pl::ExecutarSQLDireto("UPDATE FERIASMOVIM SET VALOREVENTO = 500 WHERE CODIGOEVENTO = 103");
  // Same event and same zero value as the row about to be deleted, but under receipt number 2, so
  // a delete lacking the receipt number would take it too.
  Movim(2, 101, 1, 0);
  // Event 101 is zero and goes; event 103 now holds 500 and stays, so the delete looks at the
  // value and not only at the event's structure.
  Gravar(Recibo("S", 30, 0));
  EXPECT_EQ(Movimentos(), "103:500/0;200:1500/30;");
  EXPECT_EQ(Contar("FERIASMOVIM", "SEQRECIBOFERIAS = 2"), 1);
}

// TEST_P bodies run only through these lines, once per database. The plain TEST above needs none.
INSTANTIATE_TEST_SUITE_P(Bancos, Ferias, ::testing::Values(pl::TTipoCon::FireBird, pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Bancos, UmTerco, ::testing::Values(pl::TTipoCon::FireBird, pl::TTipoCon::PostgreSQL));

}  // namespace
}  // namespace teste_regras
