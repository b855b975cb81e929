// Rules of the vacation provision in days that read only the record and the
// container: limits of the period, leave days, apportionment share.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using F = TnMoxFuncoesProvisaoFeriasEmDias;
using teste_container::Cursor;
using teste_container::D;

TEST(ProvisaoFeriasEmDiasFuncoes, LimitesDoPeriodoSaoEstritos) {
  struct Caso {
    int licenca, afastamento, faltas;
    bool valido;
  } casos[] = {{30, 183, 30, true}, {31, 0, 0, false}, {0, 184, 0, false}, {0, 0, 31, false}, {0, 0, 0, true}};
  for (const auto& c : casos) {
    TnMoxDadosProvisaoFeriasEmDias d;
    d.SetDiasLicencaRemunerada(c.licenca);
    d.SetDiasAfastamento(c.afastamento);
    d.SetDiasFaltasAcumuladas(c.faltas);
    EXPECT_EQ(F::IsValidDiasFaltasAcumuladasEDiasAfastamentoEDiasLicenca(d), c.valido)
        << c.licenca << " " << c.afastamento << " " << c.faltas;
  }
  TnMoxDadosProvisaoFeriasEmDias d;
  EXPECT_TRUE(F::IsProvisaoAberta(d));
  d.SetStatus(2);
  EXPECT_FALSE(F::IsProvisaoAberta(d));
}

class DiasAfastamento : public ::testing::Test {
 protected:
  void SetUp() override {
    c_.FCompet = pl::EncodeDate(2024, 5, 1);
    c_.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c_.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
  }
  int Dias(const std::vector<std::vector<pl::Variant>>& linhas) {
    auto ds = Cursor({{"DATAAFAST", pl::ftDate}, {"DATATERMINO", pl::ftDate}, {"DATAPREVTERMINO", pl::ftDate},
                      {"DIASLICMEDICA", pl::ftInteger}},
                     linhas);
    return F::GetDiasAfastamentoeLicencaRemunerada(ds.get(), c_);
  }
  static pl::Variant Dt(int a, int m, int d) { return D(pl::EncodeDate(a, m, d)); }
  TCalculoContainer c_;
};

TEST_F(DiasAfastamento, ContaDoFimDaLicencaMedicaAteOTermino) {
  const pl::Variant nulo = pl::Variant::Null();
  EXPECT_EQ(Dias({}), 0);
  // from the 10th of April with 15 days paid by the employer, still open:
  // 25 April to the end of May
  EXPECT_EQ(Dias({{Dt(2024, 4, 10), nulo, nulo, 15}}), 37);
  // ended on 20 May: 25 April to 20 May
  EXPECT_EQ(Dias({{Dt(2024, 4, 10), Dt(2024, 5, 20), nulo, 15}}), 26);
  // the expected end wins over a later real end
  EXPECT_EQ(Dias({{Dt(2024, 5, 1), Dt(2024, 5, 25), Dt(2024, 5, 10), 0}}), 10);
  // cut at the end of the competence's month
  EXPECT_EQ(Dias({{Dt(2024, 5, 20), nulo, Dt(2024, 6, 30), 0}}), 12);
  // started before the acquisition period
  EXPECT_EQ(Dias({{Dt(2023, 7, 20), Dt(2023, 8, 10), nulo, 0}}), 10);
  // after the competence, or ended before the period
  EXPECT_EQ(Dias({{Dt(2024, 6, 1), Dt(2024, 6, 10), nulo, 0}}), 0);
  EXPECT_EQ(Dias({{Dt(2023, 6, 1), Dt(2023, 6, 10), Dt(2023, 6, 10), 0}}), 0);
  // an open leave from before the period counts from its start; one open
  // past the period's end stops at it
  EXPECT_EQ(Dias({{Dt(2023, 1, 10), nulo, nulo, 15}}), 305);
  c_.FCompet = pl::EncodeDate(2024, 9, 1);
  EXPECT_EQ(Dias({{Dt(2024, 7, 1), nulo, nulo, 0}}), 31);
  c_.FCompet = pl::EncodeDate(2024, 5, 1);
  // the rows add up
  EXPECT_EQ(Dias({{Dt(2024, 5, 1), Dt(2024, 5, 2), nulo, 0}, {Dt(2024, 5, 10), Dt(2024, 5, 12), nulo, 0}}), 5);
}

TEST(ProvisaoFeriasEmDiasFuncoes, CamposPorteTiramAIsencaoSoNoPorte1) {
  EXPECT_DOUBLE_EQ(F::GetPercentualCamposPorte(20, 100, 1), 0);
  EXPECT_DOUBLE_EQ(F::GetPercentualCamposPorte(20, 50, 1), 10);
  EXPECT_DOUBLE_EQ(F::GetPercentualCamposPorte(20, 50, 10), 20);
  EXPECT_DOUBLE_EQ(F::GetPercentualCamposPorte(20, 0, 1), 20);
}

// The share of a cost centre in the competence's events of type 1; the
// cursor's own filter is given back afterwards.
TEST(ProvisaoFeriasEmDiasFuncoes, PercentualRateioDaCompetenciaDevolveOFiltro) {
  TCalculoContainer c;
  c.FCompet = pl::EncodeDate(2024, 5, 1);
  const pl::Variant maio = D(pl::EncodeDate(2024, 5, 1)), abril = D(pl::EncodeDate(2024, 4, 1));
  c.FcurCalculoRateio =
      Cursor({{"COMPET", pl::ftDate}, {"CODIGOCENTROCUSTO"}, {"CODIGOOUTEMP"}, {"TIPOEVENTO"}, {"VALOREVENTO", pl::ftFloat}},
             {{maio, 9, pl::Variant::Null(), 1, 30.0},
              {maio, 8, 0, 1, 90.0},
              {maio, 9, 0, 2, 500.0},  // a discount: not counted
              {abril, 9, 0, 1, 1000.0}});
  TnMoxDadosProvisaoFeriasEmDias d;
  d.SetCompet(c.FCompet);
  TnMoxDadosProvisaoFeriasEmDiasRateio r(d);
  r.CodigoCentroCusto = 9;
  r.CodigoOutEmpEmp = pl::Variant::Null();
  EXPECT_DOUBLE_EQ(F::GetPercentualRateio(c, r), 0.25);
  EXPECT_FALSE(c.FcurCalculoRateio->Filtered());
  EXPECT_EQ(c.FcurCalculoRateio->RecordCount(), 4);

  c.FcurCalculoRateio->SetFilter("TIPOEVENTO=1");
  c.FcurCalculoRateio->SetFiltered(true);
  r.CodigoCentroCusto = 8;
  r.CodigoOutEmpEmp = 0;
  EXPECT_DOUBLE_EQ(F::GetPercentualRateio(c, r), 0.75);
  EXPECT_TRUE(c.FcurCalculoRateio->Filtered());
  EXPECT_EQ(c.FcurCalculoRateio->GetFilter(), "TIPOEVENTO=1");
  EXPECT_EQ(c.FcurCalculoRateio->RecordCount(), 3);
}

TEST(ProvisaoFeriasEmDiasFuncoes, DemitidoERateadoPelasDatasDoContainer) {
  TCalculoContainer c;
  c.FDataInicial = pl::EncodeDate(2024, 5, 1);
  c.FDataFinal = pl::EncodeDate(2024, 5, 31);
  c.FDataDemFunc = pl::EncodeDate(2024, 5, 31);
  EXPECT_TRUE(F::IsFuncDemitido(c));
  c.FDataDemFunc = pl::EncodeDate(2024, 4, 30);
  EXPECT_FALSE(F::IsFuncDemitido(c));
  EXPECT_FALSE(F::IsFuncRateado(c));
  c.FRateioCalculado.push_back(std::make_unique<TDadosRateio>());
  EXPECT_TRUE(F::IsFuncRateado(c));
}

}  // namespace
