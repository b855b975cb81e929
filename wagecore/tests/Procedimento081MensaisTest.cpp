// Income tax: bases of earlier calculations paid in the payment month, other
// contracts and multiple employment.
#include <gtest/gtest.h>

#include <climits>

#include "wagecore/procedures/nmoxIRRFSimplificado.h"
#include "wagecore/tests/support/Irrf081Apoio.h"

namespace {

using teste::Dt;
using teste::TCalcAnterior;
using teste::TIrrf081;
using teste::TValores;
// Periodo writes this code in its IRRF rows and the tests pass it to AcumularBasesMensais, so both
// sides stay in step through the constant.
constexpr int kEvento = 810;
// Competences are written as the first day of their month. kPgto lies in the same month as kMar,
// so with these defaults a row paid in March 2024 is in the payment month and one paid in February
// is not.
const pl::TDateTime kMar = pl::EncodeDate(2024, 3, 1);
const pl::TDateTime kFev = pl::EncodeDate(2024, 2, 1);
const pl::TDateTime kPgto = pl::EncodeDate(2024, 3, 28);

using Irrf081Mensais = teste::TesteProcedimentos;

// The recorded base of a period (event 5031 under the base-information
// structure) beside its IRRF row.
std::vector<TCalcAnterior> Periodo(int per, pl::TDateTime compet, double base, double irrf, int tipo,
                                   pl::TDateTime pgto, int seq) {
  // The two rows share period, dates and sequence. The IRRF row carries the base and the tax in
  // its own columns, while the 5031 row has 0 as its base and carries the amount in the value
  // column, where the IRRF row has the tax.
  return {
      {"98.03.01", kEvento, compet, per, base, irrf, tipo, pgto, seq, compet, pl::EndOfTheMonth(compet)},
      {"99.02.01.03.013", 5031, compet, per, 0, base, tipo, pgto, seq, compet, pl::EndOfTheMonth(compet)}};
}

// Parts are appended in the order given, so the two rows of each period stay next to each other.
std::vector<TCalcAnterior> Juntar(std::initializer_list<std::vector<TCalcAnterior>> partes) {
  std::vector<TCalcAnterior> r;
  for (const auto& p : partes) r.insert(r.end(), p.begin(), p.end());
  return r;
}

TEST_F(Irrf081Mensais, CalculosAnterioresDaCompetenciaPagosNoMesSomamBaseEImposto) {
  TIrrf081 t(tncfNormal, kMar, "98.03.01", kPgto);
  // Both periods have the competence of the current calculation and payment dates in March, so
  // they add straight to the result: 1200 + 800 = 2000 of base and 15 + 5.5 = 20.5 of tax.
  t.Calculos(Juntar({Periodo(11, kMar, 1200, 15, tncfNormal, pl::EncodeDate(2024, 3, 10), 1),
                     Periodo(12, kMar, 800, 5.5, tncfNormal, pl::EncodeDate(2024, 3, 20), 2)}));
  t.p.AcumularBasesMensais(kEvento);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 2000);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 20.5);
  // Each period leaves its own line, in period order, and the amounts of the lines add up to the
  // accumulated base.
  EXPECT_EQ(t.LinhasBase(),
            (std::vector<std::string>{"Bs Calc IRRF, Per Calc: 11, Compet: 01/03/2024 = 1200",
                                      "Bs Calc IRRF, Per Calc: 12, Compet: 01/03/2024 = 800"}));
  // The two buckets are for other competences paid in the month. Rows of the current competence
  // must not reach them, or the same base would be held twice.
  EXPECT_DOUBLE_EQ(t.p.FBaseOutrosNoMesAntesMensal + t.p.FBaseOutrosNoMesAposMensal, 0);
}

TEST_F(Irrf081Mensais, SemCalculoAnteriorNadaMuda) {
  TIrrf081 t(tncfNormal, kMar, "98.03.01", kPgto);
  // An empty set is loaded on purpose, so the accumulation runs over a cursor that has no rows.
  t.Calculos({});
  t.p.AcumularBasesMensais(kEvento);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 0);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 0);
  EXPECT_DOUBLE_EQ(t.p.FBaseOriginalNoMes + t.p.FBaseOutrosNoMesAntesMensal + t.p.FBaseOutrosNoMesAposMensal +
                       t.p.FBaseComplAntMesmaCompet + t.p.FBaseAdtoNoMes + t.p.FBaseOriginalForaMes,
                   0);
}

// Another competence paid in the month goes to the bucket of its sequence
// against the complemented period's payroll.
TEST_F(Irrf081Mensais, OutraCompetenciaPagaNoMesPelaSequencia) {
  // Antes and Apos are the amounts expected in the two buckets. In each case one of them gets the
  // whole 700 and the other stays at zero.
  struct TCaso {
    const char* Nome;
    int Tipo;
    int Seq;
    double Antes, Apos;
  };
  for (const TCaso k : {TCaso{"sequência acima da original", tncfNormal, 9, 0, 700},
                        TCaso{"sequência até a original", tncfNormal, 5, 700, 0},
                        TCaso{"rescisão: sequência original máxima", tncfRescisao, 9, 700, 0}}) {
    TIrrf081 t(k.Tipo, kMar, "98.03.01", kPgto);
    // The single row belongs to company 1, contract 7, the employee the other cursors here also
    // use. Without such a row a normal calculation would take INT_MAX as the original sequence,
    // and sequence 9 could not land in the later bucket.
    t.h.c.FcurFuncPerCalculo =
        TIrrf081::Cursor(4, {{{0, 1}, {1, 7}, {2, 5}, {3, 6}}},
                         {{0, "CODIGOEMPRESA"}, {1, "CODIGOFUNCCONTR"}}, "CODIGOEMPRESA;CODIGOFUNCCONTR");
    t.Calculos(Periodo(11, kFev, 700, 30, tncfNormal, pl::EncodeDate(2024, 3, 5), k.Seq));
    t.p.AcumularBasesMensais(kEvento);
    EXPECT_DOUBLE_EQ(t.p.FBaseOutrosNoMesAntesMensal, k.Antes) << k.Nome;
    EXPECT_DOUBLE_EQ(t.p.FBaseOutrosNoMesAposMensal, k.Apos) << k.Nome;
    // Base and tax part ways here: the 700 of February is held only in a bucket and leaves the
    // result base at 0, while the 30 withheld goes into the result value whichever bucket was
    // chosen.
    EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 0) << k.Nome;
    EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 30) << k.Nome;
    if (k.Tipo == tncfRescisao) {
      // A termination ignores the sequence in the employee's row and takes the maximum. That is
      // why sequence 9 counts as earlier here, although the same 9 counts as later in the first
      // case.
      EXPECT_EQ(t.p.PegarSeqOriginal(), INT_MAX);
    }
  }
}

// With no row for the employee the default depends on the calculation type. INT_MAX puts every
// sequence at or below the original, while 0 puts every positive sequence above it.
TEST_F(Irrf081Mensais, SequenciaOriginalSemLinhaDoFuncionario) {
  TIrrf081 normal(tncfNormal, kMar, "98.03.01", kPgto);
  EXPECT_EQ(normal.p.PegarSeqOriginal(), INT_MAX);
  TIrrf081 compl_(tncfFolhaCompl, kMar, "98.03.01", kPgto);
  EXPECT_EQ(compl_.p.PegarSeqOriginal(), 0);
}

TEST_F(Irrf081Mensais, ComplementarNaoSomaMesmaCompetenciaEGuardaAnteriorDeOutroMes) {
  // Payment is in April for a March competence, so the payment month and the competence differ,
  // and the rows below can match one without matching the other.
  TIrrf081 t(tncfFolhaCompl, kMar, "98.03.01", pl::EncodeDate(2024, 4, 10));
  // Period 11 is paid in April: its 1500 is not added, because it has the complement's own
  // competence, but its tax of 40 is. Period 12 is an earlier complement paid in March: its 300 is
  // kept apart and its tax of 9 is left out.
  t.Calculos(Juntar({Periodo(11, kMar, 1500, 40, tncfNormal, pl::EncodeDate(2024, 4, 5), 1),
                     Periodo(12, kMar, 300, 9, tncfFolhaCompl, pl::EncodeDate(2024, 3, 29), 2)}));
  t.p.AcumularBasesMensais(kEvento);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoBase(), 0);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 40);  // only the tax withheld in the payment month
  EXPECT_DOUBLE_EQ(t.p.FBaseComplAntMesmaCompet, 300);
}

TEST_F(Irrf081Mensais, PeriodoComplementadoPagoEmOutroMes) {
  TIrrf081 t(tncfFolhaCompl, kMar, "98.03.01", pl::EncodeDate(2024, 4, 10));
  // This names period 11 as the one being complemented, which is the period loaded below. It is
  // paid in March while the complement is paid in April, so its base goes to FBaseOriginalForaMes.
  t.h.c.FCodigoPerCalcCompl = 11;
  // INSS of the complemented period in multiple employment: asked only for
  // rows paid in another month, where it counts nothing.
  t.h.c.FTemMultiploVinculo = true;
  // The 98.02.01 row gives period 11 an INSS amount of 310. With that row present, the zero
  // expected below comes from the rule and not from a lack of data.
  t.Calculos(Juntar({Periodo(11, kMar, 1500, 40, tncfNormal, pl::EncodeDate(2024, 3, 28), 1),
                     {{"98.02.01", 800, kMar, 11, 0, 310, tncfNormal, pl::EncodeDate(2024, 3, 28), 1}}}));
  t.p.AcumularBasesMensais(kEvento);
  EXPECT_DOUBLE_EQ(t.p.FBaseOriginalForaMes, 1500);
  EXPECT_DOUBLE_EQ(t.p.FVlrINSSNormalPagoPeridoCalculo, 0);
  // The field keeps the base as a positive 1500, but the line shows it with a minus sign. A change
  // to the sign of one must not be carried over to the other.
  EXPECT_EQ(t.LinhasBase(),
            (std::vector<std::string>{"Bs Calc IRRF, Per Calc: 11, Compet: 01/03/2024 = -1500"}));
}

TEST_F(Irrf081Mensais, BaseNegativaGravadaDaPeriodoENegativa) {
  TIrrf081 t(tncfNormal, kMar, "98.03.01", kPgto);
  // Both amounts start at zero, so the only figure in the period is the one set next in the base
  // column of the 5031 row, the second row Periodo returns.
  std::vector<TCalcAnterior> l = Periodo(11, kMar, 0, 0, tncfNormal, pl::EncodeDate(2024, 3, 10), 1);
  l[1].Base = 250;  // negative base kept as a positive amount
  t.Calculos(l);
  // PegarBasePeriodo is called directly here, without AcumularBasesMensais walking the rows, so
  // the cursor is first placed on the period's first row.
  t.h.c.curCalculoEventoSeq->First();
  EXPECT_DOUBLE_EQ(t.p.PegarBasePeriodo(), -250);
}

TEST_F(Irrf081Mensais, DecimoTerceiroDeRescisaoComplementarDeDezembroPagaEmJaneiro) {
  const pl::TDateTime dez = pl::EncodeDate(2023, 12, 1);
  // A December competence paid in January makes the payment year differ from the year of the
  // competence, which is the situation this 13th salary amount depends on.
  TIrrf081 t(tncfRescisaoCompl, dez, "98.03.03", pl::EncodeDate(2024, 1, 10));
  // The termination was paid in December: its complement is paid in another month.
  t.RescisaoEventos({{1, "98.03.03", 830, 0, 0, pl::EncodeDate(2023, 12, 20)}});
  t.h.c.curRescisaoEvento->First();
  t.h.c.FCloneCurEventoEstrut = TIrrf081::Cursor(2, {{{0, std::string("04.03.01.01")}, {1, 431}}},
                                                 {{0, "CODIGOESTRUT"}, {1, "CODIGOEVENTO"}}, "CODIGOESTRUT");
  t.Calculos({{"98.03.03", 830, dez, 11, 0, 0, tncfNormal, pl::EncodeDate(2023, 12, 20), 1},
              {"99.02.01.03.013", 5031, dez, 11, 0, 0, tncfNormal, pl::EncodeDate(2023, 12, 20), 1},
              {"99.02.01.03.015", 5033, dez, 11, 0, 900, tncfNormal, pl::EncodeDate(2023, 12, 20), 1},
              {"04.03.01.01", 431, dez, 11, 0, 120, tncfNormal, pl::EncodeDate(2023, 12, 20), 1}});
  t.h.c.curCalculoEventoSeq->First();
  // The total is 900 from the 99.02.01.03.015 row, the information structure that goes with
  // 98.03.03, plus 120 from event 431. The 5031 row holds zero and adds nothing.
  EXPECT_DOUBLE_EQ(t.p.PegarBasePeriodo(), 1020);
  // The loaded rows are unchanged and only the competence moves, so the zero shows that the 120
  // above was accepted because the competence was December.
  t.h.c.FCompet = pl::EncodeDate(2023, 11, 1);  // another competence: no 13th of the earlier year
  EXPECT_DOUBLE_EQ(t.p.PegarValor13ComplementarAnoAnterior(), 0);
}

TEST_F(Irrf081Mensais, EstruturasDeInformacaoPelaEstruturaDoEvento) {
  struct TCaso {
    const char* Estrut;
    const char* Outro;
    const char* Vale;
  };
  // 98.03.02 and 98.03.04 share one information structure, only 98.03.01 also has a second one,
  // and 98.03.08 has neither, so both of its fields stay empty.
  for (const TCaso k :
       {TCaso{"98.03.01", "99.02.01.03.013", "99.02.01.03.028"}, TCaso{"98.03.02", "99.02.01.03.014", ""},
        TCaso{"98.03.04", "99.02.01.03.014", ""}, TCaso{"98.03.03", "99.02.01.03.015", ""},
        TCaso{"98.03.06", "99.02.01.03.016", ""}, TCaso{"98.03.08", "", ""}}) {
    TIrrf081 t(tncfNormal, kMar, k.Estrut, kPgto);
    // The fields are read right after the fixture is built, with no accumulation run before, so
    // they must already be filled from the event's structure by then.
    EXPECT_EQ(t.p.FEstrutOutro, k.Outro) << k.Estrut;
    EXPECT_EQ(t.p.FEstrutVale, k.Vale) << k.Estrut;
  }
}

TEST_F(Irrf081Mensais, DataPgtoOriginalPeloTipo) {
  TIrrf081 t(tncfRescisaoCompl, kMar, "98.03.01", kPgto);
  // For a complementary termination the original payment date comes from the termination row, 15
  // February, and not from the calculation's own date of 28 March.
  t.RescisaoEventos({{1, "98.03.01", 810, 0, 0, pl::EncodeDate(2024, 2, 15)}});
  EXPECT_EQ(t.p.PegarDataPgtoOriginal(), pl::EncodeDate(2024, 2, 15));
  t.h.c.FCodigoTipoCalc = tncfFolhaComplAgrup;
  // For the grouped complementary payroll the date comes from column 12 of the period cursor, 31
  // January.
  t.h.c.FcurPeriodoCalculo = TIrrf081::Cursor(13, {{{12, Dt(2024, 1, 31)}}}, {}, "");
  EXPECT_EQ(t.p.PegarDataPgtoOriginal(), pl::EncodeDate(2024, 1, 31));
  // The termination row and the period row are both still loaded. A normal calculation ignores
  // them and returns its own payment date, so the type alone decides the source.
  t.h.c.FCodigoTipoCalc = tncfNormal;
  EXPECT_EQ(t.p.PegarDataPgtoOriginal(), kPgto);
}

// ---- Other contracts and multiple employment ----------------------------------

std::unique_ptr<pl::TnClientDataSet> OutrosContratos(const std::vector<TValores>& linhas) {
  std::vector<TValores> l;
  for (auto v : linhas) {
    // Company 1 and contract 7 are the employee under test. emplace does not replace a key that is
    // already there, so a caller may still give its own values for these two columns.
    v.emplace(0, 1);
    v.emplace(1, 7);
    l.push_back(v);
  }
  auto ds = TIrrf081::Cursor(8, l,
                             {{0, "CODIGOEMPRESA"},
                              {1, "CODIGOFUNCCONTR"},
                              {2, "TIPOOUTRO"},
                              {3, "CODIGOEMPRESAOUTRO"},
                              {4, "CODIGOFUNCCONTROUTRO"},
                              {5, "TIPOOUTROFORA"},
                              {6, "DATADEM"},
                              {7, "ORDEMCALCULO"}},
                             "CODIGOEMPRESA;CODIGOFUNCCONTR;ORDEMCALCULO");
  // No outside contract of its own and no dismissal unless given.
  for (ds->First(); !ds->Eof(); ds->Next())
    for (int i : {5, 6})
      if (ds->Fields(i)->AsFloat() == 0) {
        // A zero in column 5 or 6 is turned into null, because a zero date would be a value and
        // not the absence of one. Neither column is part of the index key, so posting does not
        // move the row during the walk.
        ds->Edit();
        ds->Fields(i)->Clear();
        ds->Post();
      }
  // The loop above ends at Eof, so the cursor is put back on the first row before it is handed
  // over.
  ds->First();
  return ds;
}

// Bases typed for an outside contract: window and the monthly IRRF base and tax.
TValores BaseFora(pl::TDateTime ini, pl::TDateTime fim, double base, double retido, double plr = 0) {
  // The column numbers must agree with the names given in BasesFora. The profit-sharing base in
  // column 13 defaults to zero, so the monthly tests can leave it out.
  return {{0, 1},      {1, 7},    {2, pl::Variant::FromDate(ini)}, {7, base},
          {8, retido}, {13, plr}, {15, pl::Variant::FromDate(fim)}};
}
// The index ends in the starting competence, so the bases of one contract are walked from the
// earliest window to the latest.
std::unique_ptr<pl::TnClientDataSet> BasesFora(const std::vector<TValores>& l) {
  return TIrrf081::Cursor(18, l,
                          {{0, "CODIGOEMPRESA"},
                           {1, "CODIGOFUNCCONTR"},
                           {2, "COMPETINICIAL"},
                           {7, "IRRFBASEMENSAL"},
                           {8, "IRRFRETIDOMENSAL"},
                           {13, "PARTICLUCROBASE"},
                           {15, "COMPETFINAL"}},
                          "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPETINICIAL");
}

TEST_F(Irrf081Mensais, ContratoForaComDuasBasesDoMesSomaSoAPrimeira) {
  TIrrf081 t(tncfNormal, kMar, "98.03.01", kPgto);
  t.h.c.FcurFuncOutroContr = OutrosContratos({{{2, 2}, {3, 1}, {4, 50}, {7, 1}}});
  // Both windows contain March: February to June, and March alone. Only the first in index order
  // is used, giving 2000 and 100 and not 2500 and 120. The line is dated with the start of that
  // window, 01/02/2024.
  t.h.c.FcurBaseOutroContr = BasesFora({BaseFora(kFev, pl::EncodeDate(2024, 6, 1), 2000, 100),
                                        BaseFora(kMar, pl::EncodeDate(2024, 3, 1), 500, 20)});
  t.p.AcumularValoresOutrosContratosMultiploVinculo();
  EXPECT_DOUBLE_EQ(t.p.FBaseOutro, 2000);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 100);
  EXPECT_EQ(t.LinhasBase(), (std::vector<std::string>{"Outro Contrato Fora Tovaris: 01/02/2024 = 2000"}));
}

// The outside base is the 2000 row that counts in the previous test. The contract's order of 2 is
// what keeps it out, since only contracts up to the current one's place in the order contribute.
TEST_F(Irrf081Mensais, ContratoForaDeOrdemPosteriorNaoEntra) {
  TIrrf081 t(tncfNormal, kMar, "98.03.01", kPgto);
  t.h.c.FcurFuncOutroContr = OutrosContratos({{{2, 2}, {3, 1}, {4, 50}, {7, 2}}});  // own order is 1
  t.h.c.FcurBaseOutroContr = BasesFora({BaseFora(kFev, pl::EncodeDate(2024, 6, 1), 2000, 100)});
  t.p.AcumularValoresOutrosContratosMultiploVinculo();
  EXPECT_DOUBLE_EQ(t.p.FBaseOutro, 0);
}

// Multiple employment of the employee (CPF "111"): rows of company 1.
struct TVinculo {
  int Contrato;
  int Tipo;
  int Ordem;
  // Null stands for an employment with no dismissal. Vinculos then leaves the column out of the
  // row and makes sure that it reads as null.
  pl::Variant DataDemVinculo = pl::Variant::Null();
};
std::unique_ptr<pl::TnClientDataSet> Vinculos(const std::vector<TVinculo>& v) {
  std::vector<TValores> l;
  for (const auto& x : v) {
    TValores r{{0, 1}, {1, std::string("111")}, {2, x.Contrato}, {5, x.Tipo}, {6, x.Ordem}};
    // Only DATADEMVINCULO, the dismissal of the employment itself, is filled. DATADEM in column 7
    // gets no value from this helper, so a test cannot set it through TVinculo.
    if (!x.DataDemVinculo.IsNull()) r[9] = x.DataDemVinculo;
    l.push_back(r);
  }
  auto ds = TIrrf081::Cursor(10, l,
                             {{0, "CODIGOEMPRESA"},
                              {1, "INSCRFEDERAL"},
                              {2, "CODIGOFUNCCONTR"},
                              {7, "DATADEM"},
                              {9, "DATADEMVINCULO"}},
                             "CODIGOEMPRESA;INSCRFEDERAL;CODIGOFUNCCONTR");
  // A walked employment without dismissal has a null date.
  for (ds->First(); !ds->Eof(); ds->Next())
    if (ds->Fields(9)->AsFloat() == 0) {
      // A column left at zero becomes null here, so that an employment without dismissal is not
      // taken as dismissed on date zero.
      ds->Edit();
      ds->Fields(9)->Clear();
      ds->Post();
    }
  ds->First();
  return ds;
}

// Other contracts' calculated events and terminations of the payment month.
std::unique_ptr<pl::TnClientDataSet> CalculosOutros(const std::vector<TValores>& l) {
  // CalcOutro sets no SeqCalculo, so several rows may share contract, structure and sequence. The
  // tests depend on all of them being kept, for example two payments in different months.
  return TIrrf081::Cursor(
      11, l, {{0, "CodigoEmpresa"}, {1, "CodigoFuncContr"}, {2, "CodigoEstrut"}, {3, "SeqCalculo"}},
      "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;SeqCalculo");
}
TValores CalcOutro(int contrato, const char* estrut, double valor, pl::TDateTime pgto, int tipo = 1) {
  // The amount goes in column 5, the payment date in 7 and the calculation type in 10. Column 4
  // stays unset, and the profit-sharing test fills it with the base.
  return {{0, 1},    {1, contrato}, {2, std::string(estrut)}, {5, valor}, {7, pl::Variant::FromDate(pgto)},
          {10, tipo}};
}
std::unique_ptr<pl::TnClientDataSet> RescisoesOutros(const std::vector<TValores>& l) {
  return TIrrf081::Cursor(
      7, l, {{0, "CODIGOEMPRESA"}, {1, "CODIGOFUNCCONTR"}, {2, "CODIGOESTRUT"}, {5, "DATARESC"}},
      "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT");
}
TValores RescOutro(int contrato, const char* estrut, double valor, pl::TDateTime pgto) {
  // The same date fills both DATARESC and column 6, so a termination built here is dated and paid
  // on the same day.
  return {{0, 1},
          {1, contrato},
          {2, std::string(estrut)},
          {4, valor},
          {5, pl::Variant::FromDate(pgto)},
          {6, pl::Variant::FromDate(pgto)}};
}

// The CPF must equal the one Vinculos writes in its rows, since it is what ties the employee to
// those employments.
void MultiploVinculo(TIrrf081& t) { t.h.Funcionario({{47, std::string("111")}}); }

// A termination found in one employment leaves the normal calculations of
// the employments walked after it in the base.
TEST_F(Irrf081Mensais, RescisaoDeUmVinculoNaoTiraOsCalculosDosOutros) {
  TIrrf081 t(tncfRescisao, kMar, "98.03.01", kPgto);
  MultiploVinculo(t);
  // The index walks the contracts in the order 7, 20, 30. Employment 20, which has the
  // termination, therefore comes before 30, and a termination flag carried over from it would
  // wrongly drop the 600 of employment 30.
  t.h.c.FcurMultVinculoFunc = Vinculos({{7, 1, 1}, {20, 1, 2}, {30, 1, 3}});
  t.h.c.curRescisaoEventoOutro =
      RescisoesOutros({RescOutro(20, "98.03.01", 50, pl::EncodeDate(2024, 3, 15)),
                       RescOutro(20, "99.02.01.03.013", 900, pl::EncodeDate(2024, 3, 15))});
  t.h.c.FcurCalculoEventoOutro =
      CalculosOutros({CalcOutro(20, "98.03.01", 11, pl::EncodeDate(2024, 3, 5)),
                      CalcOutro(20, "99.02.01.03.013", 400, pl::EncodeDate(2024, 3, 5)),
                      CalcOutro(30, "98.03.01", 7, pl::EncodeDate(2024, 3, 5)),
                      CalcOutro(30, "99.02.01.03.013", 600, pl::EncodeDate(2024, 3, 5)),
                      CalcOutro(30, "99.02.01.03.013", 80, pl::EncodeDate(2024, 3, 5), 6)});
  t.p.AcumularValoresOutrosContratosMultiploVinculo();
  EXPECT_DOUBLE_EQ(t.p.FBaseOutro, 900);       // termination of employment 20
  EXPECT_DOUBLE_EQ(t.p.FBaseOutroContr, 600);  // employment 30 still counts (type 6 skipped)
  // The tax is 50 from the termination of employment 20 plus 7 from the calculation of employment
  // 30. The 11 of employment 20 is left out, as its termination takes the place of its
  // calculations.
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 57);
}

// The dismissal of the walked employment decides, not the current contract's.
TEST_F(Irrf081Mensais, DemissaoDoProprioVinculoDecideSeOsCalculosEntram) {
  TIrrf081 t(tncfNormal, kMar, "98.03.01", kPgto);
  MultiploVinculo(t);
  t.h.Funcionario({{47, std::string("111")}, {5, Dt(2024, 3, 31)}});  // the current contract is dismissed
  // Employment 20 was dismissed on 10 February, before the payment month, so its 400 is left out.
  // Employment 30 has no dismissal and its 600 counts, even though the current contract is
  // dismissed on 31 March.
  t.h.c.FcurMultVinculoFunc = Vinculos({{7, 1, 1}, {20, 1, 2, Dt(2024, 2, 10)}, {30, 1, 3}});
  t.h.c.FcurCalculoEventoOutro =
      CalculosOutros({CalcOutro(20, "99.02.01.03.013", 400, pl::EncodeDate(2024, 3, 5)),
                      CalcOutro(30, "99.02.01.03.013", 600, pl::EncodeDate(2024, 3, 5))});
  t.p.AcumularValoresOutrosContratosMultiploVinculo();
  EXPECT_DOUBLE_EQ(t.p.FBaseOutroContr, 600);
}

TEST_F(Irrf081Mensais, VinculoForaDoSistemaComDuasBasesValidasSomaAmbas) {
  TIrrf081 t(tncfNormal, kMar, "98.03.01", kPgto);
  MultiploVinculo(t);
  // The only employment in the system is contract 7 itself, so the whole base expected below has
  // to come from the outside rows.
  t.h.c.FcurMultVinculoFunc = Vinculos({{7, 1, 1}});
  auto linha = [](double base, double retido) {
    return TValores{{0, 1},
                    {1, 7},
                    {2, pl::Variant::FromDate(kFev)},
                    {3, pl::Variant::FromDate(pl::EncodeDate(2024, 12, 1))},
                    {4, 0},
                    {5, 0},
                    {11, base},
                    {12, retido}};
  };
  // Both rows have the same key and a window from February to December 2024, so both are valid in
  // March. Unlike the bases of an outside contract, they are added up: 1000 + 700 = 1700 and 10 +
  // 4 = 14, with one line each.
  t.h.c.FcurMultVinculoForaTovarisBase = TIrrf081::Cursor(19, {linha(1000, 10), linha(700, 4)},
                                                          {{0, "CODIGOEMPRESA"},
                                                           {1, "CODIGOFUNCCONTR"},
                                                           {2, "COMPETINICIAL"},
                                                           {3, "COMPETFINAL"},
                                                           {4, "ORDEMCALCULO"},
                                                           {5, "ORDEMCALCULOFORATOVARIS"},
                                                           {11, "IRRFBASEMENSAL"},
                                                           {12, "IRRFRETIDOMENSAL"}},
                                                          "CODIGOEMPRESA;CODIGOFUNCCONTR");
  t.p.AcumularValoresOutrosContratosMultiploVinculo();
  EXPECT_DOUBLE_EQ(t.p.FBaseOutro, 1700);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 14);
  EXPECT_EQ(t.LinhasBase().size(), 2u);
}

TEST_F(Irrf081Mensais, PLRDeContratoForaFicaComAMaiorBaseEUmaLinha) {
  TIrrf081 t(tncfParticLucroResult, kMar, "98.03.08", kPgto);
  t.h.c.FcurFuncOutroContr = OutrosContratos({{{2, 2}, {3, 1}, {4, 50}, {7, 1}}});
  // The amounts sit in the profit-sharing column and the monthly ones are zero. The larger base is
  // kept, so 1000 followed by 1500 gives 1500 and not 2500.
  t.h.c.FcurBaseOutroContr = BasesFora({BaseFora(kFev, pl::EncodeDate(2024, 6, 1), 0, 0, 1000),
                                        BaseFora(kMar, pl::EncodeDate(2024, 3, 1), 0, 0, 1500)});
  int id = -1;
  t.p.BuscarBaseOutrosContrato(id);
  // The second search runs after the first with the same id, and the result must still be a single
  // line.
  t.p.BuscarBaseMultiploVinculo(id);
  EXPECT_DOUBLE_EQ(t.p.FBaseOutro, 1500);
  // The line names the employee's first base row, as every outside-base line does.
  EXPECT_EQ(t.LinhasBase(), (std::vector<std::string>{"Outro Contrato Fora Tovaris: 01/02/2024 = 1500"}));
}

TEST_F(Irrf081Mensais, PLRDeOutroContratoDoSistemaNaoMaiorNaoMuda) {
  TIrrf081 t(tncfParticLucroResult, kMar, "98.03.08", kPgto);
  // A base already found is set by hand, so the 1800 of the other contract has something larger to
  // be compared with.
  t.p.FBaseOutro = 2000;
  t.h.c.FcurFuncOutroContr = OutrosContratos({{{2, 1}, {3, 1}, {4, 20}, {7, 1}}});
  auto l = CalcOutro(20, "98.03.08", 30, pl::EncodeDate(2024, 3, 5));
  l[4] = 1800.0;
  t.h.c.FcurCalculoEventoOutro = CalculosOutros({l});
  int id = -1;
  t.p.BuscarBaseOutrosContrato(id);
  EXPECT_DOUBLE_EQ(t.p.FBaseOutro, 2000);
  // Only the base depends on the comparison. The tax of 30 withheld in the other contract is added
  // even though its 1800 does not replace the 2000, and no line is written because the base did
  // not change.
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 30);
  EXPECT_TRUE(t.LinhasBase().empty());
}

TEST_F(Irrf081Mensais, RetidoDeOutroContratoForaNaRescisao) {
  TIrrf081 t(tncfRescisao, kMar, "98.03.01", kPgto);
  t.h.c.FcurFuncOutroContr = OutrosContratos({{{2, 2}, {3, 1}, {4, 50}, {7, 1}}});
  // In a termination, the tax comes from the calculated events even for a contract of type 2. The
  // 33 paid in March counts and the 44 paid in February does not.
  t.h.c.FcurCalculoEventoOutro = CalculosOutros({CalcOutro(50, "98.03.01", 33, pl::EncodeDate(2024, 3, 5)),
                                                 CalcOutro(50, "98.03.01", 44, pl::EncodeDate(2024, 2, 5))});
  // The employee's own calculations are empty, so the 33 found by AcumularBasesMensais can only
  // come from the other contract.
  t.Calculos({});
  t.p.AcumularBasesMensais(kEvento);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 33);
}

TEST_F(Irrf081Mensais, FeriasDeOutroContratoDoSistemaNoMes) {
  const pl::TDateTime pgto = pl::EncodeDate(2024, 3, 15);
  TIrrf081 t(tncfFerias, kMar, "98.03.02", pgto);
  t.h.c.FcurFuncOutroContr = OutrosContratos({{{2, 1}, {3, 1}, {4, 20}, {7, 1}}});
  auto linha = [](const char* estrut, double valor, pl::TDateTime pgto) {
    return TValores{{0, 1},
                    {1, 20},
                    {2, std::string(estrut)},
                    {4, valor},
                    {5, Dt(2024, 3, 1)},
                    {6, pl::Variant::FromDate(pgto)}};
  };
  t.h.c.FcurFeriasEventoOutro = TIrrf081::Cursor(
      7,
      {linha("98.03.02", 40, pl::EncodeDate(2024, 3, 10)), linha("98.03.02", 99, pl::EncodeDate(2024, 3, 20)),
       linha("99.02.01.03.014", 2100, pl::EncodeDate(2024, 3, 10)),
       linha("99.02.01.03.014", 900, pl::EncodeDate(2024, 2, 27))},
      {{0, "CODIGOEMPRESA"}, {1, "CODIGOFUNCCONTR"}, {2, "CODIGOESTRUT"}, {5, "DATAINICIALFERIAS"}},
      "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT");
  t.p.AcumularValoresOutrosContratosMultiploVinculo();
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 40);
  EXPECT_DOUBLE_EQ(t.p.FBaseOutro, 2100);
  // The date in the line is the start of the vacation, 01/03/2024, and not its payment on the
  // 10th.
  EXPECT_EQ(t.LinhasBase(),
            (std::vector<std::string>{
                "Férias Outro Contrato, Empresa: 1 Funcionário: 20 Data: 01/03/2024 = 2100"}));
}

TEST_F(Irrf081Mensais, RescisaoDeOutroContratoNoMesDeixaSeusCalculosDeFora) {
  TIrrf081 t(tncfRescisao, kMar, "98.03.01", kPgto);
  t.h.c.FcurFuncOutroContr = OutrosContratos({{{2, 1}, {3, 1}, {4, 20}, {7, 1}}});
  t.h.c.curRescisaoEventoOutro =
      RescisoesOutros({RescOutro(20, "98.03.01", 50, pl::EncodeDate(2024, 3, 15)),
                       RescOutro(20, "99.02.01.03.013", 900, pl::EncodeDate(2024, 3, 15))});
  t.h.c.FcurCalculoEventoOutro =
      CalculosOutros({CalcOutro(20, "98.03.01", 11, pl::EncodeDate(2024, 3, 5)),
                      CalcOutro(20, "99.02.01.03.013", 400, pl::EncodeDate(2024, 3, 5))});
  t.p.AcumularValoresOutrosContratosMultiploVinculo();
  // The termination's 900 and 50 stand in for the contract's 400 and 11. Adding both would give a
  // base of 1300 and a tax of 61.
  EXPECT_DOUBLE_EQ(t.p.FBaseOutro, 900);
  EXPECT_DOUBLE_EQ(t.p.FBaseOutroContr, 0);
  EXPECT_DOUBLE_EQ(t.p.GetResultadoValor(), 50);

  TIrrf081 sem(tncfRescisao, kMar, "98.03.01", kPgto);  // no termination of the other contract
  sem.h.c.FcurFuncOutroContr = OutrosContratos({{{2, 1}, {3, 1}, {4, 20}, {7, 1}}});
  sem.h.c.FcurCalculoEventoOutro =
      CalculosOutros({CalcOutro(20, "98.03.01", 11, pl::EncodeDate(2024, 3, 5)),
                      CalcOutro(20, "99.02.01.03.013", 400, pl::EncodeDate(2024, 3, 5))});
  sem.p.AcumularValoresOutrosContratosMultiploVinculo();
  // The current calculation is again a termination, but the other contract has none, so its
  // ordinary calculations count and their base goes to FBaseOutroContr instead of FBaseOutro.
  EXPECT_DOUBLE_EQ(sem.p.FBaseOutroContr, 400);
  EXPECT_DOUBLE_EQ(sem.p.GetResultadoValor(), 11);
}

// The INSS the other contracts in the system withheld in the payment month,
// weighed with this contract's own in the simplified discount, comes from
// the same rows whose IRRF bases the monthly tax adds: their calculations
// of the month (no collective-agreement differences, type 6), or their
// termination paid in the month when this is a termination; nothing from a
// dismissed contract, one calculated later, one outside the system, nor
// with a multiple-employment row (the links give it then).
TEST_F(Irrf081Mensais, OINSSDosOutrosContratosPesaNaDeducaoSimplificada) {
  const pl::TDateTime mar = pl::EncodeDate(2024, 3, 5), fev = pl::EncodeDate(2024, 2, 5);
  struct TCaso {
    const char* Nome;
    int TipoCalc;
    int TipoOutro;
    int Ordem;
    bool Demitido;
    bool RescisaoOutro;
    bool Vinculo;
    double INSS;
  };
  // The plain payroll case gives 157.23: of the 98.02.01 rows, the 140 was paid in February and
  // the 12 has type 6, while 1842.77 is an IRRF base under another structure.
  const TCaso casos[] = {{"folha", tncfNormal, 1, 1, false, false, false, 157.23},
                         {"outro demitido", tncfNormal, 1, 1, true, false, false, 0},
                         {"outro calculado depois", tncfNormal, 1, 2, false, false, false, 0},
                         {"contrato fora do sistema", tncfNormal, 2, 1, false, false, false, 0},
                         {"vínculos múltiplos", tncfNormal, 1, 1, false, false, true, 0},
                         {"férias", tncfFerias, 1, 1, false, false, false, 0},
                         {"rescisão, o outro sem rescisão", tncfRescisao, 1, 1, false, false, false, 157.23},
                         {"rescisão do outro no mês", tncfRescisao, 1, 1, false, true, false, 30}};
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.Nome);
    TIrrf081 t(k.TipoCalc, kMar, "98.03.01", kPgto);
    TValores linha{{2, k.TipoOutro}, {3, 1}, {4, 20}, {7, k.Ordem}};
    if (k.Demitido) linha[6] = Dt(2024, 2, 10);
    t.h.c.FcurFuncOutroContr = OutrosContratos({linha});
    t.h.c.FcurCalculoEventoOutro = CalculosOutros(
        {CalcOutro(20, "98.02.01", 157.23, mar), CalcOutro(20, "98.02.01", 140, fev),
         CalcOutro(20, "98.02.01", 12, mar, 6), CalcOutro(20, "99.02.01.03.013", 1842.77, mar)});
    // The termination replaces the calculated events and is not added to them, so the result is 30
    // and not 187.23. The 25 was paid in February, and 370 is a base and not INSS.
    if (k.RescisaoOutro)
      t.h.c.curRescisaoEventoOutro =
          RescisoesOutros({RescOutro(20, "98.02.01", 30, pl::EncodeDate(2024, 3, 15)),
                           RescOutro(20, "98.02.01", 25, pl::EncodeDate(2024, 2, 15)),
                           RescOutro(20, "99.02.01.03.013", 370, pl::EncodeDate(2024, 3, 15))});
    if (k.Vinculo) {
      MultiploVinculo(t);
      // The only row is the current contract's own, which shows that the presence of a
      // multiple-employment row is enough to bring the result to zero.
      t.h.c.FcurMultVinculoFunc = Vinculos({{7, 1, 1}});
    }
    TmoxIRRFSimplificado s;
    // The procedure works on the fixture's own container, so all the cursors above are set before
    // it is loaded, and t has to outlive s.
    s.AddContainer(&t.h.c).CarregarParametros("98.06.01", 0);
    EXPECT_NEAR(s.INSSOutrosContratos("98.02.01"), k.INSS, 1e-9);
  }
}

}  // namespace
