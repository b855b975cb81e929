// Records of the vacation provision in days: roundings of the setters, the
// copy, the reset between passes and a new apportionment share.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxTiposProvisaoFeriasEmDias.h"

namespace {

using D = TnMoxDadosProvisaoFeriasEmDias;

// One row of the setter table. The member pointers let a single loop drive fields of different
// names. Since C++17 noexcept belongs to the pointer type, so a getter not declared noexcept
// cannot be listed here.
struct CasoSetter {
  const char* nome;
  void (D::*set)(double);
  double (D::*get)() const noexcept;
  double entrada;
  double esperado;
};

// The expected values fix both the number of places and the direction of a half. PercentualEmpresa
// keeps four places, while PercentualTerceiros keeps two, so 5.8049 becomes 5.8. Halves go away
// from zero: -10.125, exact in binary, gives -10.13, where rounding half to even would give
// -10.12. The double nearest 2.505 lies just below it, yet 2.51 is expected, so rounding the exact
// binary value would fail.
TEST(ProvisaoFeriasEmDiasDados, SettersArredondamComAsCasasDeCadaCampo) {
  const CasoSetter casos[] = {
      {"PercentualEmpresa", &D::SetPercentualEmpresa, &D::PercentualEmpresa, 20.123456, 20.1235},
      {"PercentualRateFap", &D::SetPercentualRateFap, &D::PercentualRateFap, 2.3456, 2.3456},
      {"PercentualTerceiros", &D::SetPercentualTerceiros, &D::PercentualTerceiros, 5.8049, 5.8},
      {"PercentualEntidadeFinan", &D::SetPercentualEntidadeFinan, &D::PercentualEntidadeFinan, 2.505, 2.51},
      {"PercentualAposentadoriaEspecial", &D::SetPercentualAposentadoriaEspecial,
       &D::PercentualAposentadoriaEspecial, 6.004, 6.0},
      {"SaldoFinalPis", &D::SetSaldoFinalPis, &D::SaldoFinalPis, -10.125, -10.13},
      {"DiasPagosCompet", &D::SetDiasPagosCompet, &D::DiasPagosCompet, 12.3456, 12.35},
      {"BaseInssEmpresa", &D::SetBaseInssEmpresa, &D::BaseInssEmpresa, 1234.565, 1234.57},
      // plain fields keep every decimal
      {"DiasAdquiridosCompet", &D::SetDiasAdquiridosCompet, &D::DiasAdquiridosCompet, 2.123456, 2.123456},
      {"ProvisaoRemuneracao", &D::SetProvisaoRemuneracao, &D::ProvisaoRemuneracao, 3000.129, 3000.129},
      {"DiasSaldoCompet", &D::SetDiasSaldoCompet, &D::DiasSaldoCompet, 17.5555, 17.5555},
  };
  for (const auto& c : casos) {
    // A new record for each row, so no setter can lean on a value left by the row before.
    D d;
    (d.*c.set)(c.entrada);
    EXPECT_DOUBLE_EQ((d.*c.get)(), c.esperado) << c.nome;
  }
}

// The numbers set here all differ, so a field that Assign skips or swaps with another shows up as
// a wrong value. A field added to the record is covered only once it is both set and compared
// here.
TEST(ProvisaoFeriasEmDiasDados, AssignCopiaTudoInclusiveAuditoria) {
  D origem;
  origem.SetCodigoEmpresa(3);
  origem.SetCodigoEstab(5);
  origem.SetCodigoFuncContr(77);
  origem.SetDataInicial(pl::EncodeDate(2023, 2, 10));
  origem.SetCompet(pl::EncodeDate(2024, 1, 1));
  origem.SetClassifOrgan("01.02");
  origem.SetFecharTotais(true);
  origem.SetCalcularINSSeSocialCP(true);
  origem.SetStatus(spQuitadoRescisao);
  origem.SetAvos(7);
  // Already at four places, so the setter's rounding leaves it alone and the comparison tests the
  // copy only.
  origem.SetPercentualEmpresa(20.1235);
  origem.SetBasePIS(100.5);
  origem.SetBaseInssEmpresa13(200.25);
  origem.SetProvisaoBaseInssPatronaleSocial(300.75);
  origem.SetSaldoFinalRemuneracao(4321.09);
  origem.SetTotalDiasFeriasNoMes(12.5);
  origem.SetOrigemDado(1);
  origem.SetCodigoUsuario(42);
  // Day plus time of day in one value, so a copy that kept only the date would fail the exact
  // comparison below.
  origem.SetDataHoraLancamento(pl::EncodeDate(2024, 1, 31) + pl::EncodeTime(10, 20, 30, 0));

  D copia;
  copia.Assign(origem);
  EXPECT_EQ(copia.CodigoEmpresa(), 3);
  EXPECT_EQ(copia.CodigoEstab(), 5);
  EXPECT_EQ(copia.CodigoFuncContr(), 77);
  EXPECT_EQ(copia.DataInicial(), origem.DataInicial());
  EXPECT_EQ(copia.Compet(), origem.Compet());
  EXPECT_EQ(copia.ClassifOrgan(), "01.02");
  EXPECT_TRUE(copia.FecharTotais());
  EXPECT_TRUE(copia.CalcularINSSeSocialCP());
  EXPECT_EQ(copia.Status(), spQuitadoRescisao);
  EXPECT_EQ(copia.Avos(), 7);
  EXPECT_DOUBLE_EQ(copia.PercentualEmpresa(), 20.1235);
  EXPECT_DOUBLE_EQ(copia.BasePIS(), 100.5);
  EXPECT_DOUBLE_EQ(copia.BaseInssEmpresa13(), 200.25);
  EXPECT_DOUBLE_EQ(copia.ProvisaoBaseInssPatronaleSocial(), 300.75);
  EXPECT_DOUBLE_EQ(copia.SaldoFinalRemuneracao(), 4321.09);
  EXPECT_DOUBLE_EQ(copia.TotalDiasFeriasNoMes(), 12.5);
  EXPECT_EQ(copia.OrigemDado(), 1);
  EXPECT_EQ(copia.CodigoUsuario(), 42);
  EXPECT_EQ(copia.DataHoraLancamento(), origem.DataHoraLancamento());

  // The copy is independent of its source.
  origem.SetSaldoFinalRemuneracao(1);
  EXPECT_DOUBLE_EQ(copia.SaldoFinalRemuneracao(), 4321.09);
}

// The company, contract and dates come from the container, while the establishment and the
// classification are constructor arguments.
TEST(ProvisaoFeriasEmDiasDados, CriadoDoContainerTomaIdentidadeEZeraValores) {
  TCalculoContainer c;
  c.FCodigoEmpresa = 9;
  c.FCodigoFuncContr = 123;
  c.FDataInicioPerAquis = pl::EncodeDate(2023, 5, 2);
  c.FCompet = pl::EncodeDate(2024, 3, 1);
  // Read before the construction; together with a second reading afterwards it brackets the
  // record's timestamp, which cannot be known exactly.
  const pl::TDateTime antes = pl::Now();
  D d(c, 4, "1.1");
  EXPECT_EQ(d.CodigoEmpresa(), 9);
  EXPECT_EQ(d.CodigoEstab(), 4);
  EXPECT_EQ(d.CodigoFuncContr(), 123);
  // The record's initial date is the start of the acquisition period, not the competence.
  EXPECT_EQ(d.DataInicial(), c.FDataInicioPerAquis);
  EXPECT_EQ(d.Compet(), c.FCompet);
  EXPECT_EQ(d.ClassifOrgan(), "1.1");
  EXPECT_EQ(d.OrigemDado(), 1);
  EXPECT_EQ(d.CodigoUsuario(), 0);  // no connection open
  EXPECT_GE(d.DataHoraLancamento(), antes);
  EXPECT_LE(d.DataHoraLancamento(), pl::Now());
  EXPECT_EQ(d.Status(), spAberto);
  EXPECT_DOUBLE_EQ(d.SaldoFinalInss(), 0);
}

// A complementary pass zeroes the record again: every base goes, the four
// working bases included, so the earlier pass's bases do not reach it.
TEST(ProvisaoFeriasEmDiasDados, ZerarLimpaTodasAsBasesEMantemIdentidade) {
  // Every field checked for zero further down first gets a nonzero value, each one different. If
  // the loop fails, the leftover value tells which field was missed: 13, for example, points to
  // ProvisaoBaseInssPatronaleSocial.
  D d;
  d.SetCodigoEmpresa(1);
  d.SetCodigoEstab(2);
  d.SetCodigoFuncContr(3);
  d.SetDataInicial(pl::EncodeDate(2023, 1, 1));
  d.SetCompet(pl::EncodeDate(2024, 1, 1));
  d.SetClassifOrgan("9");
  // This flag and the three audit fields after it must outlive the reset, so they are given values
  // that a wiped record would not show.
  d.SetFecharTotais(true);
  d.SetOrigemDado(1);
  d.SetCodigoUsuario(8);
  d.SetDataHoraLancamento(45000.5);
  d.SetBasePIS(10);
  d.SetBaseTercoPIS(11);
  d.SetBaseInssEmpresa13(12);
  d.SetProvisaoBaseInssPatronaleSocial(13);
  d.SetBaseFGTS(14);
  d.SetBaseInssEmpresa(15);
  d.SetPercentualEmpresa(20);
  d.SetStatus(spQuitadoNormal);
  d.SetDiasSaldoCompet(5);
  d.SetSaldoFinalTercoFerias(99.99);
  d.SetPagoAntUmTerco(1);

  d.ZerarValoresProvisaoFeriasEmDias();

  for (double v : {d.BasePIS(), d.BaseTercoPIS(), d.BaseInssEmpresa13(), d.ProvisaoBaseInssPatronaleSocial(),
                   d.BaseFGTS(), d.BaseInssEmpresa(), d.PercentualEmpresa(), d.DiasSaldoCompet(),
                   d.SaldoFinalTercoFerias(), d.PagoAntUmTerco()})
    EXPECT_DOUBLE_EQ(v, 0);
  // The status is cleared with the amounts: the record was settled and is open again for the next
  // pass.
  EXPECT_EQ(d.Status(), spAberto);
  EXPECT_EQ(d.CodigoEmpresa(), 1);
  EXPECT_EQ(d.CodigoEstab(), 2);
  EXPECT_EQ(d.CodigoFuncContr(), 3);
  EXPECT_EQ(d.ClassifOrgan(), "9");
  EXPECT_TRUE(d.FecharTotais());
  EXPECT_EQ(d.OrigemDado(), 1);
  EXPECT_EQ(d.CodigoUsuario(), 8);
  EXPECT_DOUBLE_EQ(d.DataHoraLancamento(), 45000.5);
}

// A share built from a provision takes over its five identity fields but none of its amounts.
TEST(ProvisaoFeriasEmDiasDados, RateioNovoTemCodigosNulosSeqZeroEOrigemUm) {
  D d;
  d.SetCodigoEmpresa(1);
  d.SetCodigoEstab(2);
  d.SetCodigoFuncContr(3);
  d.SetDataInicial(pl::EncodeDate(2023, 1, 1));
  d.SetCompet(pl::EncodeDate(2024, 1, 1));
  // Nonzero on purpose: the share's own balance must still start at zero, which proves that the
  // provision's balance is not carried over.
  d.SetSaldoFinalInss(50);
  TnMoxDadosProvisaoFeriasEmDiasRateio r(d);
  EXPECT_EQ(r.CodigoEmpresa(), 1);
  EXPECT_EQ(r.CodigoEstab(), 2);
  EXPECT_EQ(r.CodigoFuncContr(), 3);
  EXPECT_EQ(r.DataInicial(), d.DataInicial());
  EXPECT_EQ(r.Compet(), d.Compet());
  EXPECT_EQ(r.Seq, 0);
  EXPECT_TRUE(r.CodigoOutEmpEmp.IsNull());
  EXPECT_TRUE(r.CodigoCentroCusto.IsNull());
  EXPECT_EQ(r.OrigemDado, 1);
  EXPECT_DOUBLE_EQ(r.SaldoFinalINSS(), 0);
  EXPECT_DOUBLE_EQ(r.PercentualRateio(), 0);
  // null and 0 stay apart
  r.CodigoCentroCusto = 0;
  // Assigning 0 makes the code a real value, which a test for null must no longer match.
  EXPECT_FALSE(r.CodigoCentroCusto.IsNull());
  r.SetPercentualRateio(0.33333);
  // The share is a fraction kept to two places, so one third is held as 0.33 and three such shares
  // add up to 0.99, not 1.
  EXPECT_DOUBLE_EQ(r.PercentualRateio(), 0.33);
  r.SetPagoINSS(-12.345);
  // Negative amounts also round away from zero at the half cent.
  EXPECT_DOUBLE_EQ(r.PagoINSS(), -12.35);
}

}  // namespace
