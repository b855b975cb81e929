// Income tax: look-ups of vacation, intermittent and complementary payments,
// the collection window, terminations paid in several steps and the amounts
// already paid in the month.
#include <gtest/gtest.h>

#include "wagecore/tests/support/Irrf081Apoio.h"

namespace {

using teste::Dt;
using teste::TCalcAnterior;
using teste::TIrrf081;
using teste::TValores;
const pl::TDateTime kMar = pl::EncodeDate(2024, 3, 1);
// The default payment date. Most look-ups below compare months with it, so rows paid in March
// belong to the month and rows paid in other months serve as the counter-example.
const pl::TDateTime kPgto = pl::EncodeDate(2024, 3, 28);

using Irrf081Consultas = teste::TesteProcedimentos;

// ---- Collection window --------------------------------------------------------

struct TCasoJanela {
  const char* Nome;
  int Forma;  // how the company generates the tax collection
  // The payment date given and the two bounds expected for it. For the weekly form the bounds are
  // the days just outside the week.
  pl::TDateTime Pgto, Inicial, Final;
};

TEST_F(Irrf081Consultas, JanelaDeRecolhimentoPelaDataDePagamento) {
  using pl::EncodeDate;
  // 15 May 2024 is a Wednesday: its week runs from Sunday 12 to Saturday 18, so the bounds are 11
  // and 19. 20 December 2005 gives 17 and 25 in the same way, although the form is 1, because the
  // date comes before the change of 31/12/2005. The December rows of 2006 and 2007 start at day 1,
  // 11 or 21 and all end on the 31st.
  for (const TCasoJanela& k :
       {TCasoJanela{"semanal, quarta-feira", 0, EncodeDate(2024, 5, 15), EncodeDate(2024, 5, 11),
                    EncodeDate(2024, 5, 19)},
        TCasoJanela{"decêndio de dezembro de 2007", 1, EncodeDate(2007, 12, 15), EncodeDate(2007, 12, 11),
                    EncodeDate(2007, 12, 31)},
        TCasoJanela{"primeiro decêndio de 2006", 6, EncodeDate(2006, 12, 10), EncodeDate(2006, 12, 1),
                    EncodeDate(2006, 12, 31)},
        TCasoJanela{"último decêndio de 2006", 1, EncodeDate(2006, 12, 21), EncodeDate(2006, 12, 21),
                    EncodeDate(2006, 12, 31)},
        TCasoJanela{"mensal", 1, EncodeDate(2010, 3, 15), EncodeDate(2010, 3, 1), EncodeDate(2010, 3, 31)},
        TCasoJanela{"antes de 31/12/2005: semanal", 1, EncodeDate(2005, 12, 20), EncodeDate(2005, 12, 17),
                    EncodeDate(2005, 12, 25)},
        TCasoJanela{"31/12/2005: mensal", 1, EncodeDate(2005, 12, 31), EncodeDate(2005, 12, 1),
                    EncodeDate(2005, 12, 31)}}) {
    TIrrf081 t(tncfNormal, kMar, "98.03.01", kPgto);
    // Column 21 of the company settings holds the form of collection that the window depends on.
    t.h.CfgEmpresa({{21, k.Forma}});
    pl::TDateTime l = 0, u = 0;
    // Dates count in days, so 0.5 adds twelve hours. The results are compared exactly, which means
    // that the bounds must come back as whole days with no fraction left over from the payment.
    t.p.PegarDataIRRF(k.Pgto + 0.5, l, u);  // the time of day is ignored
    EXPECT_EQ(l, k.Inicial) << k.Nome;
    EXPECT_EQ(u, k.Final) << k.Nome;
  }
}

// The monthly and ten-day windows count their first and last days; the
// weekly window's bounds lie outside the week.
TEST_F(Irrf081Consultas, PagamentoNosLimitesDaJanela) {
  using pl::EncodeDate;
  TIrrf081 t(tncfNormal, kMar, "98.03.01", kPgto);
  t.h.CfgEmpresa({{21, 1}});
  // The first argument is the payment that fixes the window, the second the date being tested. The
  // first and last of March count as inside, the last day of February does not.
  EXPECT_TRUE(t.p.DentroJanelaIRRF(EncodeDate(2010, 3, 15), EncodeDate(2010, 3, 1)));
  EXPECT_TRUE(t.p.DentroJanelaIRRF(EncodeDate(2010, 3, 15), EncodeDate(2010, 3, 31)));
  EXPECT_FALSE(t.p.DentroJanelaIRRF(EncodeDate(2010, 3, 15), EncodeDate(2010, 2, 28)));
  EXPECT_TRUE(t.p.DentroJanelaIRRF(EncodeDate(2007, 12, 15), EncodeDate(2007, 12, 11)));
  EXPECT_FALSE(t.p.DentroJanelaIRRF(EncodeDate(2007, 12, 15), EncodeDate(2007, 12, 10)));
  // The company is switched to weekly collection on the same object, so the form must be read at
  // each call and not kept from the checks above.
  t.h.CfgEmpresa({{21, 0}});
  // The window for 15 May has the bounds 11 and 19, and here both must be refused while 12 and 18
  // are accepted. A comparison that counts the bounds, as the monthly form needs, would let in a
  // day on each side.
  EXPECT_FALSE(t.p.DentroJanelaIRRF(EncodeDate(2024, 5, 15), EncodeDate(2024, 5, 11)));
  EXPECT_TRUE(t.p.DentroJanelaIRRF(EncodeDate(2024, 5, 15), EncodeDate(2024, 5, 12)));
  EXPECT_TRUE(t.p.DentroJanelaIRRF(EncodeDate(2024, 5, 15), EncodeDate(2024, 5, 18)));
  EXPECT_FALSE(t.p.DentroJanelaIRRF(EncodeDate(2024, 5, 15), EncodeDate(2024, 5, 19)));
}

TEST_F(Irrf081Consultas, RateioPelaEstrutura) {
  // Acumulador and Flag mean something only when Rateia is true; the rows without apportionment
  // fill them with zero and false, and they are not compared.
  struct TCaso {
    const char* Estrut;
    bool Rateia;
    int Acumulador;
    bool Flag;
  };
  for (const TCaso k : {TCaso{"98.03.01", true, 12014, false}, TCaso{"96.01.03", true, 12014, false},
                        TCaso{"96.01.04", true, 12015, false}, TCaso{"98.03.08", true, 12025, false},
                        TCaso{"98.03.04", true, 12016, false}, TCaso{"98.03.05", true, 12017, true},
                        TCaso{"98.03.02", true, 12018, false}, TCaso{"96.01.05", false, 0, false},
                        TCaso{"98.06.01", false, 0, false}}) {
    int acum = 0;
    bool flag = false;
    // The function needs no object: it maps a structure to its accumulator and reports through the
    // return value whether there is one. Two structures may share an accumulator, as 98.03.01 and
    // 96.01.03 do with 12014.
    EXPECT_EQ(TmoxOProced081::AcumuladorRateio(k.Estrut, acum, flag), k.Rateia) << k.Estrut;
    if (k.Rateia) {
      EXPECT_EQ(acum, k.Acumulador) << k.Estrut;
      EXPECT_EQ(flag, k.Flag) << k.Estrut;
    }
  }
  // No apportionment at all for a structure without an accumulator: with the
  // shares of every accumulator at hand, the event gets neither base shares
  // nor apportioned rows; the monthly IRRF copies those of its accumulator.
  for (const char* estrut : {"96.01.05", "98.03.01"}) {
    SCOPED_TRACE(estrut);
    TIrrf081 t(tncfNormal, kMar, estrut, kPgto);
    // Shares are prepared for all six accumulators, so an event that wrongly falls back on some
    // accumulator would find data to copy and be caught.
    for (int acumulador : {12014, 12015, 12016, 12017, 12018, 12025}) {
      TDadosRateioBase* b = nullptr;
      // With true as the last argument a missing share is created, so the pointer can be filled
      // straight away. The search further down passes false and must not add a row, or the count
      // at the end would be wrong.
      t.h.c.EncontrarRateioBase(acumulador, 1, 0, 0, b, true);
      b->ValorEvento = 100;
      b->BaseEvento = 1000;
      b->Percentual = 100;
    }
    ASSERT_NO_THROW(t.p.CalcularRateio(810));
    TDadosRateioBase* b = nullptr;
    const bool rateia = std::string(estrut) == "98.03.01";
    // The pointer is set only when the search succeeds, which is why the base is read under the
    // same condition.
    EXPECT_EQ(t.h.c.EncontrarRateioBase(810, 1, 0, 0, b, false), rateia);
    if (rateia) { EXPECT_DOUBLE_EQ(b->BaseEvento, 1000); }
    if (!rateia) { EXPECT_TRUE(t.h.c.FRateioCalculado.empty()); }
    // The six prepared shares stay as they were. The monthly IRRF adds one of its own for event
    // 810, which makes seven; 96.01.05 adds none.
    EXPECT_EQ(t.h.c.FRateioBase.size(), rateia ? 7u : 6u);
  }
  // These two answers come from a bare object, with no container or event behind it.
  TmoxOProced081 p;
  EXPECT_EQ(p.GetPropBaseFerias(), tpfSempre);
  EXPECT_EQ(p.GetPropRefernciaFerias(), tpfFerias);
}

// ---- Vacation ---------------------------------------------------------------------

std::unique_ptr<pl::TnClientDataSet> AdtosFerias(const std::vector<TValores>& l) {
  // Builds a cursor of eight columns from rows given as column and value pairs. Only the key
  // columns get a name, as the index needs them; the base in column 3 and the value in column 4
  // are left without one.
  return TIrrf081::Cursor(8, l, {{0, "CODIGOEMPRESA"}, {1, "CODIGOFUNCCONTR"}, {2, "PARCELAIRRF"}},
                          "CODIGOEMPRESA;CODIGOFUNCCONTR;PARCELAIRRF");
}

TEST_F(Irrf081Consultas, AdiantamentoDeFeriasDoMes) {
  TIrrf081 t(tncfRescisao, kMar, "98.03.05", kPgto);
  // Only the rows with PARCELAIRRF 2 are counted: 1000 + 500 = 1500 and 0 + 12.5 = 12.5. The first
  // row has large amounts so that taking it in by mistake would show at once.
  t.h.c.FcurAdtoFerias = AdtosFerias({{{0, 1}, {1, 7}, {2, 1}, {3, 999.0}, {4, 99.0}},
                                      {{0, 1}, {1, 7}, {2, 2}, {3, 1000.0}, {4, 0.0}},
                                      {{0, 1}, {1, 7}, {2, 2}, {3, 500.0}, {4, 12.5}}});
  t.p.CarregarAdtoFerias();
  EXPECT_DOUBLE_EQ(t.p.FBaseAdtoFerias, 1500);
  EXPECT_DOUBLE_EQ(t.p.FValorAdtoFerias, 12.5);
  EXPECT_EQ(t.LinhasValor(), (std::vector<std::string>{"Adiantamento Férias = 0"}));
  // The heading line is the first child of the value section, and its own children carry the base
  // and the value. The text uses the decimal comma.
  const int bloco = pl::MemCalc()->Filhos(pl::MemCalc()->IdValor)[0];
  EXPECT_EQ(TIrrf081::Linhas(bloco), (std::vector<std::string>{"Base Cálculo = 1500", "Valor = 12,5"}));

  // With parcel 1 alone nothing matches. Base and value stay zero and no heading is written, so
  // the memory does not show an empty advance.
  TIrrf081 sem(tncfRescisao, kMar, "98.03.05", kPgto);
  sem.h.c.FcurAdtoFerias = AdtosFerias({{{0, 1}, {1, 7}, {2, 1}, {3, 999.0}, {4, 99.0}}});
  sem.p.CarregarAdtoFerias();
  EXPECT_DOUBLE_EQ(sem.p.FBaseAdtoFerias + sem.p.FValorAdtoFerias, 0);
  EXPECT_TRUE(sem.LinhasValor().empty());
}

// Vacation-receipt events: structure, vacation start, sequence, payment,
// base, value, share of the receipt.
TValores Recibo(const char* estrut, pl::TDateTime inicio, int seq, pl::TDateTime pgto, double base,
                double valor, double perc = 0) {
  // Company 1 and contract 7 are fixed, as in the other row builders of these tests, and must
  // match the contract that the harness calculates. A payment date of 0 stands for a receipt that
  // has not been paid.
  return {{0, 1},
          {1, 7},
          {2, std::string(estrut)},
          {4, pl::Variant::FromDate(inicio)},
          {5, seq},
          {8, pl::Variant::FromDate(pgto)},
          {9, base},
          {11, valor},
          {22, perc}};
}
std::unique_ptr<pl::TnClientDataSet> Recibos(const std::vector<TValores>& l) {
  return TIrrf081::Cursor(24, l, {{0, "CODIGOEMPRESA"}, {1, "CODIGOFUNCCONTR"}, {2, "CODIGOESTRUT"}},
                          "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT");
}

TEST_F(Irrf081Consultas, BaseDoReciboAnteriorDaFeriasParcelada) {
  const pl::TDateTime ini = pl::EncodeDate(2024, 3, 4);
  const pl::TDateTime pgto = pl::EncodeDate(2024, 3, 1);
  auto recibos = [&] {
    // The first two rows count: the base of 2000 and the vacation INSS of 180, added back to give
    // 2180. The others each fail on one point: the third is the current sequence 2, the fourth is
    // unpaid and the fifth has a share of 50.
    return Recibos({Recibo("98.03.02", ini, 1, pgto, 2000, 80), Recibo("98.02.03", ini, 1, pgto, 0, 180),
                    Recibo("98.03.02", ini, 2, pgto, 900, 10), Recibo("98.03.02", ini, 1, 0, 3000, 0),
                    Recibo("98.03.02", ini, 1, pgto, 4000, 0, 50)});
  };
  TIrrf081 t(tncfFerias, kMar, "98.03.02", pgto);
  // Receipts before this sequence are wanted. Sequence 2 therefore looks at sequence 1 and not at
  // itself.
  t.h.c.FSeqReciboFerias = 2;
  t.h.c.FcurFeriasEvento = recibos();
  t.p.BuscarBaseIRRFSeqAntCalcFerias();
  EXPECT_DOUBLE_EQ(t.p.FBaseSeqAntFerias, 2180);

  t.h.c.FSeqReciboFerias = 1;  // the first receipt: none before it
  // The second call runs on an object that still holds 2180, so it also checks that the method
  // clears the old base when there is nothing to add.
  t.p.BuscarBaseIRRFSeqAntCalcFerias();
  EXPECT_DOUBLE_EQ(t.p.FBaseSeqAntFerias, 0);
}

// ---- Intermittent work ---------------------------------------------------------------

std::unique_ptr<pl::TnClientDataSet> Convocacoes(const std::vector<TValores>& l, const std::string& indice) {
  // The index is a parameter because the two intermittent cursors differ: the one of the month is
  // indexed, the accumulated one comes without an index and depends on the order of its rows.
  return TIrrf081::Cursor(14, l,
                          {{0, "CodigoEmpresa"},
                           {1, "CodigoFuncContr"},
                           {2, "CodigoEstrut"},
                           {6, "CodigoEvento"},
                           {7, "CodigoConvocacao"},
                           {8, "DataPgto"},
                           {9, "BaseEvento"},
                           {11, "ValorEvento"}},
                          indice);
}
TValores Convocacao(int conv, pl::TDateTime pgto, double base, double valor) {
  // Structure and event are the same in each row, so the tests vary only call number, payment
  // date, base and value.
  return {{0, 1},    {1, 7},     {2, std::string("98.03.01")},
          {6, 810},  {7, conv},  {8, pl::Variant::FromDate(pgto)},
          {9, base}, {11, valor}};
}

TEST_F(Irrf081Consultas, ConvocacoesIntermitentesDoMes) {
  TIrrf081 t(tncfNormal, kMar, "98.03.01", kPgto);
  // The bases are not added up: the result is 1500 and not 2300. Both March calls still get a line
  // in the memory, and the call paid in February appears in neither the results nor the lines.
  t.h.c.FcurIntermitenteEvento = Convocacoes({Convocacao(1, pl::EncodeDate(2024, 3, 5), 800, 0),
                                              Convocacao(2, pl::EncodeDate(2024, 3, 20), 1500, 42.5),
                                              Convocacao(3, pl::EncodeDate(2024, 2, 20), 3000, 99)},
                                             "CodigoEmpresa;CodigoFuncContr;CodigoEstrut");
  EXPECT_DOUBLE_EQ(t.p.PegarBaseIntermitente(), 1500);
  EXPECT_DOUBLE_EQ(t.p.PegarValorIntermitente(), 42.5);
  EXPECT_EQ(t.LinhasValor(), (std::vector<std::string>{
                                 "810 IRRF, Cálculo Intermitente convocação = 1 Pgto: 05/03/2024 = 800",
                                 "810 IRRF, Cálculo Intermitente convocação = 2 Pgto: 20/03/2024 = 1500",
                                 "810 IRRF, Cálculo Intermitente convocação = 1 Pgto: 05/03/2024 = 0",
                                 "810 IRRF, Cálculo Intermitente convocação = 2 Pgto: 20/03/2024 = 42,5"}));

  // As loaded: ordered by company, contract and structure, no index.
  TValores outraEstrut = Convocacao(4, pl::EncodeDate(2024, 3, 21), 5000, 500);
  // A row of another structure right after the wanted ones. If the scan ran past its structure,
  // the base would become 5000 and the value 552.5.
  outraEstrut[2] = std::string("98.03.03");
  t.h.c.FcurIntermitenteEventoAcum =
      Convocacoes({Convocacao(1, pl::EncodeDate(2024, 1, 5), 800, 10),
                   Convocacao(2, pl::EncodeDate(2024, 3, 20), 1500, 42.5), outraEstrut},
                  "");
  EXPECT_DOUBLE_EQ(t.p.PegarBaseIntermitenteAcum(), 1500);
  // The value is a sum here: 10 from January plus 42.5 from March. The earlier month counts,
  // unlike in the look-up of the month above.
  EXPECT_DOUBLE_EQ(t.p.PegarValorIntermitenteAcum(), 52.5);
  // A range left on the cursor would hide rows from the next reader, so the method must remove the
  // one it sets or do without.
  EXPECT_FALSE(t.h.c.FcurIntermitenteEventoAcum->IsRanged());
}

// ---- Collective-agreement complements --------------------------------------------------

TEST_F(Irrf081Consultas, INSSDasComplementaresDeDissidio) {
  TIrrf081 normal(tncfNormal, kMar, "98.03.01", kPgto);
  normal.h.Evento(810, "98.03.01", 81);
  EXPECT_DOUBLE_EQ(normal.p.BuscarValorINSSDescontadoNaComplDissidio(), 0);
  TDadosEvento* e = nullptr;
  // The look-up must not create accumulator 13965 as a side effect in a normal payroll, nor write
  // a memory line about it.
  EXPECT_FALSE(normal.h.c.GetEvento(13965, e));
  EXPECT_TRUE(normal.LinhasBase().empty());

  TIrrf081 t(tncfFolhaCompl, kMar, "98.03.01", kPgto);
  // The amount is stored as a negative number and is returned with its sign, ready to be added to
  // the base.
  t.h.Calculado(13965, 0, -212.34);
  EXPECT_DOUBLE_EQ(t.p.BuscarValorINSSDescontadoNaComplDissidio(), -212.34);
  EXPECT_EQ(t.LinhasBase(),
            (std::vector<std::string>{"INSS Pago Em Complementares Anteriores Per. Calc. = -212,34"}));
}

TEST_F(Irrf081Consultas, BaseDaComplementarDeDissidioPagaNaCompetencia) {
  TIrrf081 t(tncfFolhaCompl, kMar, "98.03.01", kPgto);
  t.h.c.FCodigoSindDissidioEmp = 3;
  // The amount is taken from the value column, as the bases are all 0. Only the first row counts.
  // The second is paid in March too but has type 8, the third is paid in April, and the fourth
  // belongs to the February competence although it was paid in March.
  t.Calculos(
      {{"99.02.01.03.013", 5031, kMar, 11, 0, 1000, 1, pl::EncodeDate(2024, 3, 10)},
       {"99.02.01.03.013", 5031, kMar, 12, 0, 300, 8, pl::EncodeDate(2024, 3, 15)},
       {"99.02.01.03.013", 5031, kMar, 13, 0, 200, 7, pl::EncodeDate(2024, 4, 2)},
       {"99.02.01.03.013", 5031, pl::EncodeDate(2024, 2, 1), 14, 0, 50, 1, pl::EncodeDate(2024, 3, 2)}});
  EXPECT_DOUBLE_EQ(t.p.PegarBaseIRRFDataPgtoDentroCompet(), 1000);
  // Same rows without a union code: the look-up returns zero, so the code is what turns it on.
  t.h.c.FCodigoSindDissidioEmp = 0;
  EXPECT_DOUBLE_EQ(t.p.PegarBaseIRRFDataPgtoDentroCompet(), 0);
}

// ---- Terminations --------------------------------------------------------------------------

TEST_F(Irrf081Consultas, BasesDasComplementaresAnterioresDaRescisao) {
  // The earlier bases are subtracted, so the expected totals are negative. What changes between
  // the two cases is only the month in which complement 2 was paid.
  struct TCaso {
    const char* Nome;
    pl::TDateTime PgtoCompl2;
    double Base;
    std::vector<std::string> Linhas;
  };
  const pl::TDateTime jan = pl::EncodeDate(2024, 1, 20);
  // A base of the same month already contains the one before it, so only the growth is taken: 1400
  // - 1000 = 400, in total -1400. When complement 2 is paid in a month of its own, its full 1400
  // is taken as well: -1000 - 1400 = -2400.
  for (const TCaso& k : {TCaso{"complementar 2 no mês da 1",
                               pl::EncodeDate(2024, 1, 25),
                               -1400,
                               {"Base Rescisão Seq: 1 Pgto: 20/01/2024 = -1000",
                                "Base Rescisão Seq: 2 Pgto: 25/01/2024 = -400"}},
                         TCaso{"complementar 2 em mês próprio",
                               pl::EncodeDate(2024, 2, 25),
                               -2400,
                               {"Base Rescisão Seq: 1 Pgto: 20/01/2024 = -1000",
                                "Base Rescisão Seq: 2 Pgto: 25/02/2024 = -1400"}}}) {
    TIrrf081 t(tncfRescisaoCompl, pl::EncodeDate(2024, 1, 1), "98.03.01", kPgto);
    // Sequence 3 is the running termination. Its own row with base 9999 is in the data and must
    // not be subtracted from itself.
    t.h.c.FRescisaoComplementar = 3;
    t.RescisaoCalcs({1, 2, 3});
    t.RescisaoEventos({{1, "98.03.01", 810, 1000, 0, jan, 1},
                       {2, "98.03.01", 810, 1400, 0, k.PgtoCompl2, 2},
                       {3, "98.03.01", 810, 9999, 0, kPgto, 2}});
    t.p.AcumularBasesRescisaoComplementar();
    EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), k.Base) << k.Nome;
    EXPECT_EQ(t.LinhasBase(), k.Linhas) << k.Nome;
  }
  // A first termination changes nothing.
  TIrrf081 primeira(tncfRescisao, pl::EncodeDate(2024, 1, 1), "98.03.01", kPgto);
  primeira.RescisaoCalcs({1});
  primeira.RescisaoEventos({{1, "98.03.01", 810, 1000, 0, jan, 1}, {1, "98.02.01", 800, 0, 300, jan, 1}});
  // The INSS and pension look-ups are checked on the same data as the bases, so the 300 of INSS in
  // sequence 1 must not be picked up either.
  primeira.p.AcumularBasesRescisaoComplementar();
  EXPECT_DOUBLE_EQ(primeira.p.GetResultadoBase(), 0);
  EXPECT_DOUBLE_EQ(primeira.p.PegarValorINSSRescisaoCompl(), 0);
  EXPECT_DOUBLE_EQ(primeira.p.PegarPensaoJud13Salario(), 0);
}

TEST_F(Irrf081Consultas, INSSEPensaoDasRescisoes) {
  const pl::TDateTime d = pl::EncodeDate(2024, 1, 20);
  TIrrf081 t(tncfRescisaoCompl, pl::EncodeDate(2024, 1, 1), "98.03.01", kPgto);
  t.h.c.FRescisaoComplementar = 3;
  // The rows mix three sequences and several structures, so each look-up has to choose. The last
  // column separates the termination proper (1) from the complements (2). Sequence 3 is the
  // running one, and its 111 is counted nowhere.
  t.RescisaoEventos({{1, "98.02.01", 800, 0, 250, d, 1},
                     {1, "98.02.04", 801, 0, 90, d, 1},
                     {1, "98.02.05", 802, 0, 10, d, 1},
                     {1, "98.02.07", 803, 0, 77, d, 1},
                     {1, "97.02.03", 970, 0, 40, d, 1},
                     {2, "98.02.01", 800, 0, 300, d, 2},
                     {2, "98.02.06", 804, 0, 5, d, 2},
                     {2, "97.02.03", 970, 0, 60, d, 2},
                     {3, "98.02.01", 800, 0, 111, d, 2}});
  // The 300 comes from complement 2 and is negative because it reduces the base. PegarINSSRescisao
  // looks at the termination proper instead and returns its 250 as a positive number.
  EXPECT_DOUBLE_EQ(t.p.PegarValorINSSRescisaoCompl(), -300);
  EXPECT_DOUBLE_EQ(t.p.PegarINSSRescisao(), 250);
  EXPECT_DOUBLE_EQ(t.p.PegarPensaoJud13Salario(), 0);  // not the 13th salary

  TIrrf081 d13(tncfRescisaoCompl, pl::EncodeDate(2024, 1, 1), "98.03.03", kPgto);
  d13.h.c.FRescisaoComplementar = 3;
  // The cursor is moved to the second object, so the first one no longer has its rows. All checks
  // on the first object must come before this line.
  d13.h.c.curRescisaoEvento = std::move(t.h.c.curRescisaoEvento);
  EXPECT_DOUBLE_EQ(d13.p.PegarINSSRescisao(), 100);  // 98.02.04-98.02.06 of the termination proper
  // The pension rows of sequences 1 and 2 are added, 40 + 60 = 100. The event is the 13th-salary
  // tax (98.03.03), which is why the same rows gave zero for 98.03.01.
  EXPECT_DOUBLE_EQ(d13.p.PegarPensaoJud13Salario(), 100);
  // Only 98.02.06 of complement 2 belongs to the 13th-salary INSS; its 300 under 98.02.01 is the
  // monthly kind and stays out.
  EXPECT_DOUBLE_EQ(d13.p.PegarValorINSSRescisaoCompl(), -5);
  EXPECT_EQ(d13.p.PegarEstruturaINSS(), "98.02.04;98.02.05;98.02.06;");
}

TEST_F(Irrf081Consultas, ComplementarAposRescisao) {
  const pl::TDateTime d = pl::EncodeDate(2024, 3, 10);
  // The rows are the same for both sequences. Only after a complementary termination (sequence 2)
  // are they added: 1000 + 200 = 1200 and 75 + 5 = 80. The 500 of structure 98.03.03 does not take
  // part.
  for (int seq : {1, 2}) {
    TIrrf081 t(tncfFolhaCompl, kMar, "98.03.01", kPgto);
    t.h.c.FRescisaoComplementar = static_cast<std::int16_t>(seq);
    t.RescisaoEventos({{1, "98.03.01", 810, 1000, 75, d, 1},
                       {1, "98.03.01", 811, 200, 5, d, 1},
                       {1, "98.03.03", 830, 500, 0, d, 1}});
    t.p.AcumulaBaseRescisaoComplementarNaComplementar();
    EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), seq > 1 ? 1200 : 0) << seq;
    EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), seq > 1 ? 80 : 0) << seq;
    // The memory lines are written for both sequences and show the bases with a minus sign,
    // although the result grows by 1200. The lines alone do not tell whether the amounts were
    // counted.
    EXPECT_EQ(t.LinhasBase(), (std::vector<std::string>{"Base Rescisão Seq: 1 Pgto: 10/03/2024 = -1000",
                                                        "Base Rescisão Seq: 1 Pgto: 10/03/2024 = -200"}))
        << seq;
  }
}

std::unique_ptr<pl::TnClientDataSet> Resilicoes(const std::vector<TValores>& l) {
  return TIrrf081::Cursor(13, l, {{0, "CODIGOEMPRESA"}, {1, "CODIGOFUNCCONTR"}},
                          "CODIGOEMPRESA;CODIGOFUNCCONTR");
}

TEST_F(Irrf081Consultas, BasesDaResilicao) {
  auto linha = [](int evento, int seq, pl::TDateTime pgto, double base, double valor) {
    // Columns 3, 6, 7, 9 and 10 hold event, sequence, base, value and payment date. The numbers
    // must match the positions that the procedure reads.
    return TValores{
        {0, 1}, {1, 7}, {3, evento}, {6, seq}, {7, base}, {9, valor}, {10, pl::Variant::FromDate(pgto)}};
  };
  TIrrf081 t(tncfNormal, kMar, "98.03.01", kPgto);
  t.h.c.FRescisaoComplementar = 2;
  // Base already counted from other payments of the month. It is taken off what is found, 900 -
  // 100 = 800, so the same money does not enter twice. The value of 30 is not reduced.
  t.p.FBaseOutrosNoMesAntesMensal = 100;
  // The first row is the one that counts. The others differ from it in one point each: sequence 0,
  // event 811 and payment in February.
  t.h.c.FcurResilicaoEvento = Resilicoes(
      {linha(810, 1, pl::EncodeDate(2024, 3, 5), 900, 30), linha(810, 0, pl::EncodeDate(2024, 3, 5), 50, 1),
       linha(811, 1, pl::EncodeDate(2024, 3, 5), 70, 2), linha(810, 1, pl::EncodeDate(2024, 2, 5), 60, 3)});
  t.p.AcumularBasesResilicao(810);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 800);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 30);
  EXPECT_EQ(t.LinhasBase(), (std::vector<std::string>{"Base Resilição 05/03/2024 = -900"}));

  TIrrf081 sem(tncfNormal, kMar, "98.03.01", kPgto);
  // With 5 as the complementary number, the row of sequence 1 no longer matches. The result must
  // then be exactly zero: the 100 may not be subtracted when there is no base to take it from, or
  // the base would turn negative.
  sem.h.c.FRescisaoComplementar = 5;
  sem.p.FBaseOutrosNoMesAntesMensal = 100;
  sem.h.c.FcurResilicaoEvento = Resilicoes({linha(810, 1, pl::EncodeDate(2024, 3, 5), 900, 30)});
  sem.p.AcumularBasesResilicao(810);
  EXPECT_DOUBLE_EQ(sem.p.GetResultadoBase(), 0);
}

// ---- Amounts already paid in the month -------------------------------------------------------

TEST_F(Irrf081Consultas, BasesNegativasDasOutrasSequencias) {
  TIrrf081 t(tncfRescisaoCompl, pl::EncodeDate(2024, 1, 1), "98.03.01", kPgto);
  t.h.c.FRescisaoComplementar = 3;
  t.RescisaoCalcs({1, 2, 3, 4});
  // Paid in January and February, 300 and -50 add up to 250. The 700 is left out because it was
  // paid in March, the month of the current payment. The negative row lowers the base but gets no
  // memory line.
  t.RescisaoEventos({{1, "99.02.01.03.013", 5031, 300, 0, pl::EncodeDate(2024, 1, 20)},
                     {2, "99.02.01.03.013", 5031, -50, 0, pl::EncodeDate(2024, 2, 20)},
                     {4, "99.02.01.03.013", 5031, 700, 0, pl::EncodeDate(2024, 3, 2)}});
  t.p.SomarBasesNegativasRescisao();
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 250);  // the sequence paid in this month adds nothing
  EXPECT_EQ(t.LinhasBase(),
            (std::vector<std::string>{"Base Negativa Rescisão Seq: 1 Pgto: 20/01/2024 = 300"}));
}

TEST_F(Irrf081Consultas, PLRDoAnoSoComBaseMaior) {
  TIrrf081 t(tncfParticLucroResult, kMar, "98.03.08", kPgto);
  // Only the first row adds to the result. The second has a smaller base than the 3000 already
  // found, so neither its base nor its tax of 50 is added. The others are left out for type 6, for
  // the year 2023 and for being paid on the current payment date.
  t.Calculos({{"98.03.08", 880, pl::EncodeDate(2024, 1, 1), 11, 3000, 100, 12, pl::EncodeDate(2024, 1, 10)},
              {"98.03.08", 880, pl::EncodeDate(2024, 2, 1), 12, 2000, 50, 12, pl::EncodeDate(2024, 2, 10)},
              {"98.03.08", 880, pl::EncodeDate(2024, 2, 1), 13, 9000, 900, 6, pl::EncodeDate(2024, 2, 11)},
              {"98.03.08", 880, pl::EncodeDate(2023, 2, 1), 14, 8000, 800, 12, pl::EncodeDate(2023, 2, 11)},
              {"98.03.08", 880, pl::EncodeDate(2024, 3, 1), 15, 5000, 500, 12, kPgto}});
  // An arbitrary value left in the field, to show that the method sets it back to zero.
  t.p.FBaseOutro = 123;
  t.p.SomarPLRDoAno();
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 3000);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 100);
  EXPECT_DOUBLE_EQ(t.p.FBaseOutro, 0);
  EXPECT_EQ(t.LinhasBase().size(), 1u);
}

TEST_F(Irrf081Consultas, FeriasParceladasPagasNoMes) {
  auto linha = [](pl::TDateTime pgto, pl::TDateTime inicio, double base, double valor) {
    // Event 820 and structure 98.03.02 are fixed. Each row differs only in payment date, start of
    // the vacation, base and tax.
    return TValores{{0, 1},
                    {1, 7},
                    {2, std::string("98.03.02")},
                    {3, 820},
                    {4, pl::Variant::FromDate(inicio)},
                    {8, pl::Variant::FromDate(pgto)},
                    {9, base},
                    {11, valor}};
  };
  const pl::TDateTime pgto = pl::EncodeDate(2024, 3, 15);
  TIrrf081 t(tncfFerias, kMar, "98.03.02", pgto);
  // The running vacation starts on the 18th. Among receipts paid on the same day, this date
  // separates the earlier part from the current one.
  t.h.c.FDataInicial = pl::EncodeDate(2024, 3, 18);
  t.h.c.FcurFeriasEventoPgtoParc = TIrrf081::Cursor(
      24,
      {linha(pl::EncodeDate(2024, 3, 14), pl::EncodeDate(2024, 3, 18), 100, 1),  // the day before
       linha(pgto, pl::EncodeDate(2024, 3, 4), 200, 2),                          // same day, begun before
       linha(pgto, pl::EncodeDate(2024, 3, 18), 400, 4),                         // same day, this period
       linha(pl::EncodeDate(2024, 2, 28), pl::EncodeDate(2024, 3, 4), 800, 8)},  // another month
      {{0, "CodigoEmpresa"},
       {1, "CodigoFuncContr"},
       {2, "CodigoEstrut"},
       {3, "CodigoEvento"},
       {4, "DataInicialFerias"},
       {8, "DataPgto"},
       {9, "BaseEvento"},
       {11, "ValorEvento"}},
      "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;CodigoEvento");
  TTrabalhoIRRF w;
  w.M = 2;
  t.p.SomarFeriasParceladas(820, w);
  // 100 + 200: the receipt of the day before, and the one of the same day whose vacation began
  // earlier. Each amount is double the one before, so any other mix of rows would give a different
  // total.
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 300);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 3);
  EXPECT_TRUE(w.W);
  EXPECT_EQ(t.LinhasBase().size(), 2u);
}

TEST_F(Irrf081Consultas, DiferencasDeFeriasAnterioresSemTipo6) {
  TIrrf081 t(tncfFerias, kMar, "98.03.04", kPgto);
  t.h.c.FDataInicial = pl::EncodeDate(2024, 3, 20);
  // Period 12 is the one being complemented. Its base counts, but its tax of 30 does not, which
  // leaves 20 from period 11.
  t.h.c.FCodigoPerCalcCompl = 12;
  t.h.CfgEmpresa({{21, 1}});  // monthly collection
  t.Calculos({{"98.03.04", 840, kMar, 11, 1500, 20, 1, pl::EncodeDate(2024, 3, 5), 1, kMar},
              {"98.03.04", 840, kMar, 12, 1800, 30, 1, pl::EncodeDate(2024, 3, 6), 2, kMar},
              {"98.03.04", 840, kMar, 13, 9000, 90, 6, pl::EncodeDate(2024, 3, 7), 3, kMar},
              {"98.03.04", 840, kMar, 100, 7000, 70, 1, pl::EncodeDate(2024, 3, 7), 4, kMar}});
  TTrabalhoIRRF w;
  w.M = 25;
  t.p.SomarDiferencasFerias(w);
  // The base is that of one row, not the sum 1500 + 1800 = 3300. The rows with type 6 and with
  // period 100 have larger bases and would show if they were used.
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 1800);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 20);  // the complemented period's tax is not added
  EXPECT_TRUE(w.W);
  EXPECT_EQ(t.LinhasBase().size(), 2u);
}

TEST_F(Irrf081Consultas, ReciboDeFeriasPagoNaRescisao) {
  const pl::TDateTime pgto = pl::EncodeDate(2024, 3, 20);
  TIrrf081 t(tncfRescisao, kMar, "98.03.05", pgto);
  t.h.c.FDataInicial = pl::EncodeDate(2024, 3, 1);
  t.h.c.FcurFeriasEvento =
      Recibos({Recibo("98.03.02", pl::EncodeDate(2024, 2, 10), 1, pl::EncodeDate(2024, 2, 8), 5000, 500),
               Recibo("98.03.02", pl::EncodeDate(2024, 2, 26), 1, pl::EncodeDate(2024, 3, 5), 2000, 60)});
  t.Calculos(
      {{"98.03.02", 820, kMar, 11, 9000, 900, 1, pl::EncodeDate(2024, 3, 2), 1, pl::EncodeDate(2024, 2, 1)}});
  TTrabalhoIRRF w;
  t.p.SomarFeriasRescisao(w);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 2000);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(),
                   60);  // a receipt was found: earlier 98.03.02 calculations stay out
  EXPECT_EQ(t.LinhasBase(), (std::vector<std::string>{"Recibo Pago 05/03/2024 = 2000"}));
}

TEST_F(Irrf081Consultas, AdiantamentosSalariaisDoMes) {
  TIrrf081 t(tncfNormal, kMar, "98.03.01", kPgto);
  t.h.c.FDataInicial = kMar;
  t.Calculos({{"99.02.01.03.028", 5034, kMar, 11, 0, 600, 8, pl::EncodeDate(2024, 3, 5), 1,
               pl::EncodeDate(2024, 2, 20)},
              {"99.02.01.03.028", 5034, kMar, 12, 0, 650, 8, pl::EncodeDate(2024, 3, 6), 3,
               pl::EncodeDate(2024, 2, 20)},
              {"99.02.01.03.028", 5034, kMar, 13, 0, 990, 6, pl::EncodeDate(2024, 3, 7), 9,
               pl::EncodeDate(2024, 2, 20)}});
  // Only period 12 is listed, so only its 650 enters the base. The 600 of period 11 was also paid
  // in March but stays out.
  t.h.c.FcurPerCalculoCalcs = TIrrf081::Cursor(2, {{{1, 12}}}, {{1, "CODIGOPERCALCULO"}}, "");
  t.h.Vales({{{2, 2}, {8, true}, {9, 400.0}, {10, 12.0}, {13, Dt(2023, 3, 5)}}});
  // Columns without a name are reached as C and their number, so C2 is the third column. The index
  // has to be set after the cursor is filled by the line above.
  t.h.c.FcurVale->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;C2");
  TTrabalhoIRRF w;
  t.p.SomarAdiantamentos(w);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 650);  // only the period of the competence paid before
  EXPECT_DOUBLE_EQ(w.A, 650);                     // the latest advance (type 6 skipped)
  EXPECT_DOUBLE_EQ(w.V, 400);                     // month numbers only
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 12);
}

TEST_F(Irrf081Consultas, PLRDasOutrasSequenciasDaRescisao) {
  TIrrf081 t(tncfRescisaoCompl, pl::EncodeDate(2024, 1, 1), "98.03.08", kPgto);
  t.h.c.FRescisaoComplementar = 2;
  t.RescisaoCalcs({1, 2, 3, 4});
  // Sequence 2 is the running one. Sequence 3 has a tax of 5 but no base and is passed over, and
  // sequence 4 was paid in the year before. That leaves the 20 of sequence 1.
  t.RescisaoEventos({{1, "98.03.08", 880, 500, 20, pl::EncodeDate(2024, 1, 15)},
                     {2, "98.03.08", 880, 900, 90, pl::EncodeDate(2024, 3, 15)},
                     {3, "98.03.08", 880, 0, 5, pl::EncodeDate(2024, 2, 1)},
                     {4, "98.03.08", 880, 700, 7, pl::EncodeDate(2023, 12, 20)}});
  t.p.SomarPLRRescisoes();
  // The base of the other sequence is only noted in the memory line with its 500; it does not go
  // into the result, while its tax does.
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 0);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 20);
  EXPECT_EQ(t.LinhasBase(), (std::vector<std::string>{"Base Rescisão Seq: 1 Pgto: 15/01/2024 = 500"}));
}

TEST_F(Irrf081Consultas, RecibosDeFeriasDoMes) {
  const pl::TDateTime pgto = pl::EncodeDate(2024, 3, 15);
  const pl::TDateTime ini = pl::EncodeDate(2024, 3, 1);
  const pl::TDateTime depois = pl::EncodeDate(2024, 3, 20);
  // Builds a fresh cursor at each call, because each scenario takes ownership of the one it
  // receives.
  auto recibos = [&] {
    // The rows serve both scenarios. The first row carries the recorded IRRF base in its value
    // column, the receipt that begins on the 20th lies after the running vacation, and the last
    // row was paid in February.
    return Recibos({Recibo("99.02.01.03.014", ini, 1, pl::EncodeDate(2024, 3, 2), 0, 1800),
                    Recibo("98.03.02", ini, 1, pl::EncodeDate(2024, 3, 2), 2500, 45),
                    Recibo("98.03.02", depois, 2, pl::EncodeDate(2024, 3, 3), 9000, 900),
                    Recibo("98.03.01", ini, 1, pl::EncodeDate(2024, 3, 2), 2500, 70),
                    Recibo("98.03.01", pl::EncodeDate(2024, 3, 5), 1, pl::EncodeDate(2024, 3, 3), 2000, 30),
                    Recibo("98.03.01", ini, 1, pl::EncodeDate(2024, 2, 28), 7000, 700)});
  };
  TIrrf081 ferias(tncfFerias, kMar, "98.03.02", pgto);
  // The vacation in calculation starts on the 18th. The receipt that begins on the 20th is left
  // out although it was paid on the 3rd, or 9000 would enter the base.
  ferias.h.c.FDataInicial = pl::EncodeDate(2024, 3, 18);
  ferias.h.c.FcurFeriasEvento = recibos();
  TTrabalhoIRRF w;
  ferias.p.SomarRecibosFeriasDoMes(w);
  EXPECT_DOUBLE_EQ(ferias.p.GetResultadoBase(), 1800);  // the recorded IRRF base of the earlier receipt
  EXPECT_DOUBLE_EQ(ferias.p.GetResultadoValor(), 45);

  TIrrf081 outra(tncfFerias, kMar, "98.03.01", pgto);
  outra.h.c.FDataInicial = pl::EncodeDate(2024, 3, 18);
  outra.h.CfgEmpresa({{21, 1}});
  outra.h.c.FcurFeriasEvento = recibos();
  TTrabalhoIRRF w2;
  w2.M = 50;
  outra.p.SomarRecibosFeriasDoMes(w2);
  // The base is 2500 and not 4500, since the bases of the two March receipts are not added. Their
  // tax is: 70 + 30 = 100. Only the receipt whose base was used gets a memory line.
  EXPECT_DOUBLE_EQ(outra.p.GetResultadoBase(), 2500);
  EXPECT_DOUBLE_EQ(outra.p.GetResultadoValor(), 100);
  EXPECT_TRUE(w2.W);
  EXPECT_EQ(outra.LinhasBase(), (std::vector<std::string>{"Base do Mês Já Calculado 02/03/2024 = 2500"}));
}

TEST_F(Irrf081Consultas, FeriasDentroDoMes) {
  TIrrf081 t(tncfNormal, kMar, "98.03.04", kPgto);
  t.h.c.FTemFerias = true;
  // The original payment month differs from the current one on purpose: it sends amounts of the
  // other contract to a separate field.
  t.p.FCompetPgtoOriginal = pl::EncodeDate(2024, 2, 1);
  t.Calculos({{"03.01.51.02", 351, kMar, 11, 0, 1000, 1, pl::EncodeDate(2024, 3, 5)},
              {"03.01.51.02", 351, kMar, 12, 0, 500, 6, pl::EncodeDate(2024, 3, 6)},
              {"03.01.51.02", 351, pl::EncodeDate(2023, 3, 1), 13, 0, 400, 1, pl::EncodeDate(2023, 3, 6)},
              {"98.03.04", 840, kMar, 11, 0, 25, 1, pl::EncodeDate(2024, 3, 5)},
              {"98.03.04", 840, kMar, 12, 0, 90, 6, pl::EncodeDate(2024, 3, 6)}});
  // Links contract 7 to contract 20 of the same company. The rows of the other contract below
  // carry 20, and without this link they would not be looked up.
  auto outros = TIrrf081::Cursor(8, {{{0, 1}, {1, 7}, {2, 1}, {3, 1}, {4, 20}, {7, 1}}},
                                 {{0, "CODIGOEMPRESA"},
                                  {1, "CODIGOFUNCCONTR"},
                                  {2, "TIPOOUTRO"},
                                  {3, "CODIGOEMPRESAOUTRO"},
                                  {4, "CODIGOFUNCCONTROUTRO"},
                                  {7, "ORDEMCALCULO"}},
                                 "CODIGOEMPRESA;CODIGOFUNCCONTR;ORDEMCALCULO");
  t.h.c.FcurFuncOutroContr = std::move(outros);
  auto outro = [](double valor, pl::TDateTime pgto) {
    return TValores{
        {0, 1}, {1, 20}, {2, std::string("03.01.51.02")}, {5, valor}, {7, pl::Variant::FromDate(pgto)}};
  };
  t.h.c.FcurCalculoEventoOutro =
      TIrrf081::Cursor(11,
                       {outro(300, pl::EncodeDate(2024, 3, 5)), outro(200, pl::EncodeDate(2024, 2, 5)),
                        outro(100, pl::EncodeDate(2024, 1, 5))},
                       {{0, "CodigoEmpresa"}, {1, "CodigoFuncContr"}, {2, "CodigoEstrut"}},
                       "CodigoEmpresa;CodigoFuncContr;CodigoEstrut");
  t.p.SomarFeriasNoMes();
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 1000);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 25);
  EXPECT_DOUBLE_EQ(t.p.FBaseOutro, 300);
  EXPECT_DOUBLE_EQ(t.p.FBaseOutroContr, 200);
  EXPECT_EQ(t.LinhasBase(),
            (std::vector<std::string>{"Base Calc IRRF, Per Calc: 11, Compet: 01/03/2024 = 1000",
                                      "Cálculo Normal Outro Contrato = 300",
                                      "Cálculo Normal Outro Contrato = 200"}));
}

TEST_F(Irrf081Consultas, RescisaoSemReciboNemDiferencaUsaCalculosDeFerias) {
  const pl::TDateTime pgto = pl::EncodeDate(2024, 3, 20);
  TIrrf081 t(tncfRescisao, kMar, "98.03.05", pgto);
  t.h.c.FDataInicial = pl::EncodeDate(2024, 3, 1);
  t.h.CfgEmpresa({{21, 1}});
  // An empty cursor, so that the search for receipts finds nothing. The test above shows the
  // opposite case, where one receipt is enough to keep the calculations out.
  t.h.c.FcurFeriasEvento = Recibos({});
  // The first calculation began before the period, in February. The second began in March but is
  // of the complementary type, which lets it in.
  t.Calculos(
      {{"98.03.02", 820, kMar, 11, 3000, 150, 1, pl::EncodeDate(2024, 3, 2), 1, pl::EncodeDate(2024, 2, 1)},
       {"98.03.02", 820, kMar, 12, 3500, 80, tncfFolhaCompl, pl::EncodeDate(2024, 3, 3), 2, kMar}});
  TTrabalhoIRRF w;
  w.M = 100;
  t.p.SomarFeriasRescisao(w);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(),
                   3500);  // a complementary calculation counts though begun in the period
  // The taxes of both calculations are added, 150 + 80 = 230, whereas the base is the 3500 of one
  // row and not 6500.
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 230);
  EXPECT_TRUE(w.W);
}

}  // namespace
