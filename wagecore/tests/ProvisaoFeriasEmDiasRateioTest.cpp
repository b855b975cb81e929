// Apportionment of the vacation provision in days: shares per combination,
// their month, paid, adjustment and payment-difference values, and the
// shares of a complementary termination.
#include "wagecore/tests/ProvisaoFeriasEmDiasRateioApoio.h"

namespace teste_rateio {
namespace {

using teste_container::Cursor;

constexpr const char* cRem = "03.01.01.01";
constexpr const char* cTerco = "03.01.50.01";
constexpr const char* cFGTS = "98.01.03.01";
constexpr const char* cPIS = "98.04.02.01";

class Rateio : public Funcionario {};

// Every row of the range makes its pair's share, valid or not; only valid
// rows (value above 0, not a base event of procedure 090) add their amounts,
// each to the value its structure and event type call for.
TEST_F(Rateio, LinhasFazemUmaParteporParEAcumulamPelaEstrutura) {
  Linhas({{101, 5, 0, 1000, cRem},
          {101, 5, 0, 200, cRem, 1, 3},  // another class type: same share
          {101, 6, 0, 0, cRem},          // value 0: share made, nothing added
          {102, 5, 0, 300, cTerco},
          {102, 6, 3, 50, cTerco, 2},  // neither earning nor discount
          {103, 6, 0, 80, cFGTS, 2},   // FGTS whatever the event type
          {104, 5, 0, 30, cPIS},
          {105, 8, 0, 700, cRem}});  // base event of procedure 090
  eventoBase_ = Cursor({{"CODIGOEVENTOUTIL"}, {"CODIGOPROCEDREF"}}, {{105, 90}, {101, 91}},
                       "CODIGOEVENTOUTIL;CODIGOPROCEDREF");
  auto r = Novo();
  EXPECT_FALSE(r->ModoRescisaoComplementar());
  r->CalcularRateio();
  const auto partes = r->DadosRateioNormal();
  ASSERT_EQ(partes.size(), 4u);
  struct Esperado {
    double cc;
    int oe;
    int seq;
    double rem, terco, fgts, pis;
  } esperados[] = {{5, 0, 1, 1200, 300, 0, 30}, {6, 0, 2, 0, 0, 80, 0}, {6, 3, 3, 0, 0, 0, 0}, {8, 0, 4, 0, 0, 0, 0}};
  for (std::size_t i = 0; i < partes.size(); ++i) {
    const TRateio& p = *partes[i];
    const Esperado& x = esperados[i];
    EXPECT_EQ(CentroCusto(p), x.cc) << i;
    EXPECT_EQ(OutEmp(p), x.oe) << i;
    EXPECT_EQ(p.Seq, x.seq) << i;
    EXPECT_DOUBLE_EQ(p.ProvisaoMesRemuneracao(), x.rem) << i;
    EXPECT_DOUBLE_EQ(p.ProvisaoMesTercoFerias(), x.terco) << i;
    EXPECT_DOUBLE_EQ(p.ProvisaoMesFGTS(), x.fgts) << i;
    EXPECT_DOUBLE_EQ(p.ProvisaoMesPIS(), x.pis) << i;
  }
}

// Rows of events before the first calculated event are not walked; without
// calculated events every row is.
TEST_F(Rateio, FaixaComecaNoPrimeiroEventoCalculado) {
  Linhas({{101, 5, 0, 100, cRem}, {200, 6, 0, 100, cRem}});
  c_.FEventoCalculado.erase(c_.FEventoCalculado.begin());
  EXPECT_EQ(Novo()->FaixaLinhasRateio(), std::make_pair(1, 2));
  EXPECT_EQ(Novo()->DadosRateioNormal().size(), 1u);
  c_.FEventoCalculado.clear();
  EXPECT_EQ(Novo()->FaixaLinhasRateio(), std::make_pair(0, 2));
}

// Month values: the share's amount for 30 days times the days acquired in
// the competence; 0 in every share when the employee has none. Shares are
// written in the order of the list, after the rounding list got them all.
TEST_F(Rateio, ProvisaoDoMesPelosDiasAdquiridos) {
  Linhas({{101, 5, 0, 1000, cRem}, {101, 6, 0, 500, cRem}, {102, 5, 0, 333, cTerco}, {103, 6, 0, 90, cFGTS}});
  e_.SetProvisaoMesRemuneracao(125);
  e_.SetProvisaoMesTercoFerias(0);
  e_.SetProvisaoMesFGTS(7.5);
  auto r = Novo();
  r->CalcularRateio();
  r->Ratear();
  const auto p = r->DadosRateioNormal();
  EXPECT_DOUBLE_EQ(p[0]->ProvisaoMesRemuneracao(), 83.33);  // 1000 / 30 * 2.5
  EXPECT_DOUBLE_EQ(p[1]->ProvisaoMesRemuneracao(), 41.67);
  EXPECT_DOUBLE_EQ(p[0]->ProvisaoMesTercoFerias(), 0);
  EXPECT_DOUBLE_EQ(p[1]->ProvisaoMesFGTS(), 7.5);
  EXPECT_DOUBLE_EQ(r->Totais().ProvisaoMesRemuneracao, 125);
  EXPECT_EQ(r->ListaDadosArredondamentoRateio().size(), 2u);
  r->GravarRateio();
  EXPECT_EQ(gravados_, (std::vector<int>{1, 2}));
}

// The month PIS of the employee split by the shares' PIS amounts adds up to
// it; without PIS amounts the competence's earnings split it.
TEST_F(Rateio, PISDoMesSomaOPISDoFuncionario) {
  struct Caso {
    double pis1, pis2;
    double esperado1, esperado2;
  } casos[] = {{10, 20, 3.33, 6.67}, {0, 0, 2.5, 7.5}, {15, 0, 10, 0}};
  for (const auto& k : casos) {
    Linhas({{101, 5, 0, 100, cRem}, {104, 5, 0, k.pis1, cPIS}, {104, 6, 0, k.pis2, cPIS}, {101, 6, 0, 300, cRem}});
    Ganhos({{5, 0, 100}, {6, 0, 300}});
    e_.SetProvisaoMesPIS(10);
    auto r = Novo();
    r->CalcularRateio();
    r->Ratear();
    const auto p = r->DadosRateioNormal();
    EXPECT_DOUBLE_EQ(p[0]->ProvisaoMesPIS(), k.esperado1) << k.pis1;
    EXPECT_DOUBLE_EQ(p[1]->ProvisaoMesPIS(), k.esperado2) << k.pis1;
  }
}

// Not terminated: each share holds the negated paid amount of its own
// events, and the differences follow the share's paid part. Terminated: the
// employee's paid values and differences times the share's part of the
// competence's earnings.
TEST_F(Rateio, PagoEDiferencaComESemDemissao) {
  Linhas({{101, 5, 0, 100, cRem}, {101, 6, 0, 300, cRem}});
  Ganhos({{5, 0, 100}, {6, 0, 300}});
  e_.SetPagoRemuneracao(-1000);
  e_.SetPagoTercoFerias(-300);
  e_.SetPagoFGTS(-80);
  e_.SetPagoPIS(-10);
  e_.SetDiferencaPagamentoRemuneracao(40);
  e_.SetDiferencaPagamentoTercoFerias(13.33);
  e_.SetDiferencaPagamentoFGTS(3.2);
  e_.SetDiferencaPagamentoPIS(0.4);
  const std::string rem = "03.01.01;03.01.02;03.02.01;03.02.02;03.01.07;03.02.07;03.01.08;03.01.09;03.02.08;03.02.09;"
                          "03.01.11;03.01.13;03.02.11;03.02.13";
  pago_ = {{{rem, 5}, 400}, {{rem, 6}, 600}, {{"03.01.50;03.02.50", 5}, 100}, {{"03.01.50;03.02.50", 6}, 200},
           {{"98.01.03;98.01.12", 6}, 80}, {{"98.04.02", 5}, 10}};
  {
    auto r = Novo();
    r->CalcularRateio();
    r->Ratear();
    const auto p = r->DadosRateioNormal();
    EXPECT_DOUBLE_EQ(p[0]->PagoRemuneracao(), -400);
    EXPECT_DOUBLE_EQ(p[1]->PagoRemuneracao(), -600);
    EXPECT_DOUBLE_EQ(p[0]->PagoTercoFerias(), -100);
    EXPECT_DOUBLE_EQ(p[0]->PagoFGTS(), 0);
    EXPECT_DOUBLE_EQ(p[1]->PagoFGTS(), -80);
    EXPECT_DOUBLE_EQ(p[0]->PagoPIS(), -10);
    EXPECT_DOUBLE_EQ(p[0]->DiferencaPagamentoRemuneracao(), 16);  // 400 / 1000 * 40
    EXPECT_DOUBLE_EQ(p[0]->DiferencaPagamentoTercoFerias(), 4.44);  // 13.33 / 3, cut
    EXPECT_DOUBLE_EQ(p[1]->DiferencaPagamentoTercoFerias(), 8.88);
    EXPECT_DOUBLE_EQ(p[1]->DiferencaPagamentoFGTS(), 3.2);
    // no paid FGTS of its own: by the month FGTS (none), then by the paid remuneration
    EXPECT_DOUBLE_EQ(p[0]->DiferencaPagamentoFGTS(), 1.28);
    EXPECT_DOUBLE_EQ(r->Totais().PagoRemuneracao, -1000);
  }
  c_.FDataDemFunc = pl::EncodeDate(2024, 5, 20);
  auto r = Novo();
  r->CalcularRateio();
  r->Ratear();
  const auto p = r->DadosRateioNormal();
  EXPECT_DOUBLE_EQ(p[0]->PagoRemuneracao(), -250);
  EXPECT_DOUBLE_EQ(p[1]->PagoTercoFerias(), -225);
  EXPECT_DOUBLE_EQ(p[1]->PagoFGTS(), -60);
  EXPECT_DOUBLE_EQ(p[0]->PagoPIS(), -2.5);
  EXPECT_DOUBLE_EQ(p[0]->DiferencaPagamentoRemuneracao(), 10);
  EXPECT_DOUBLE_EQ(p[1]->DiferencaPagamentoTercoFerias(), 10);  // 13.33 * 0.75
  EXPECT_DOUBLE_EQ(p[1]->DiferencaPagamentoPIS(), 0.3);
  EXPECT_DOUBLE_EQ(r->PercentualRateio(), 0.75);
}

// The difference of remuneration follows the paid part, else the month
// part, else the adjustment part; 0 when all three are 0.
TEST_F(Rateio, DiferencaDeRemuneracaoCaiDoPagoParaOMesEDepoisParaOAjuste) {
  struct Caso {
    double pagoFunc, mesFunc, ajusteFunc;
    double esperado;
  } casos[] = {{-200, 10, 5, 25}, {0, 40, 5, 50}, {0, 0, 8, 50}, {0, 0, 0, 0}};
  for (const auto& k : casos) {
    Linhas({{101, 5, 0, 240, cRem}});
    Ganhos({{5, 0, 100}, {6, 0, 100}});
    e_.SetPagoRemuneracao(k.pagoFunc);
    e_.SetProvisaoMesRemuneracao(k.mesFunc);
    e_.SetAjusteRemuneracao(k.ajusteFunc);
    e_.SetDiferencaPagamentoRemuneracao(100);
    pago_ = {{{"03.01.01;03.01.02;03.02.01;03.02.02;03.01.07;03.02.07;03.01.08;03.01.09;03.02.08;03.02.09;03.01.11;"
               "03.01.13;03.02.11;03.02.13",
               5},
              50}};
    auto r = Novo();
    r->CalcularRateio();
    r->Ratear();
    // the share: paid 50, month 240 / 30 * 2.5 = 20 (when the employee has one),
    // adjustment half of the employee's (by the earnings)
    EXPECT_DOUBLE_EQ(r->DadosRateioNormal()[0]->DiferencaPagamentoRemuneracao(), k.esperado) << k.mesFunc;
  }
}

// Adjustments: the employee's adjustment by the share's month part, cut to
// cents; without a month part, by the share's part of the earnings (cut for
// remuneration, FGTS and PIS; only rounded for the one-third).
TEST_F(Rateio, AjusteCortadoOuPelaParteDosGanhos) {
  Linhas({{101, 5, 0, 120, cRem}, {101, 6, 0, 240, cRem}});
  Ganhos({{5, 0, 1}, {6, 0, 2}});
  e_.SetProvisaoMesRemuneracao(30);
  e_.SetAjusteRemuneracao(10);
  e_.SetAjusteTercoFerias(10);
  e_.SetAjusteFGTS(-10);
  auto r = Novo();
  r->CalcularRateio();
  r->Ratear();
  const auto p = r->DadosRateioNormal();
  EXPECT_DOUBLE_EQ(p[0]->AjusteRemuneracao(), 3.33);  // 10 / 30 * 10
  EXPECT_DOUBLE_EQ(p[1]->AjusteRemuneracao(), 6.66);
  EXPECT_DOUBLE_EQ(p[0]->AjusteTercoFerias(), 3.33);
  EXPECT_DOUBLE_EQ(p[1]->AjusteTercoFerias(), 6.67);
  EXPECT_DOUBLE_EQ(p[0]->AjusteFGTS(), -3.33);
  EXPECT_DOUBLE_EQ(p[1]->AjusteFGTS(), -6.66);
  EXPECT_DOUBLE_EQ(r->Totais().AjusteRemuneracao, 9.99);
}

// A complementary termination: one share per other company whatever its
// cost centres, one per cost centre of rows without one; an other company
// and a cost centre of the same code stay apart. Values are the employee's
// times the share's fraction; differences other than INSS only when
// terminated.
TEST_F(Rateio, RescisaoComplementarUmaPartePorOutraEmpresaOuCentroDeCusto) {
  rescCompl_ = true;
  listaRescCompl_ = Cursor({{"CodigoOutEmp", pl::ftFloat}, {"CodigoCentroCusto", pl::ftFloat}},
                           {{5.0, 11.0}, {5.0, 12.0}, {0.0, 5.0}, {0.0, 0.0}, {0.0, 5.0}});
  percRescCompl_ = {{1, 0.5}, {2, 0.3}, {3, 0.2}};
  e_.SetPagoRemuneracao(-100);
  e_.SetPagoTercoFerias(-33.33);
  e_.SetProvisaoMesRemuneracao(90);
  e_.SetProvisaoMesINSS(25);
  e_.SetDiferencaPagamentoINSS(9);
  e_.SetDiferencaPagamentoFGTS(8);
  auto r = Novo();
  ASSERT_TRUE(r->ModoRescisaoComplementar());
  const auto p = r->DadosRateioRescCompl();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(OutEmp(*p[0]), 5);
  EXPECT_EQ(CentroCusto(*p[0]), 11);
  EXPECT_EQ(OutEmp(*p[1]), 0);
  EXPECT_EQ(CentroCusto(*p[1]), 5);
  EXPECT_TRUE(p[2]->CodigoOutEmpEmp.IsClear());
  EXPECT_TRUE(p[2]->CodigoCentroCusto.IsClear());
  EXPECT_EQ(p[2]->Seq, 3);
  r->CalcularRateioRescisaoComplementar();
  EXPECT_EQ(estruturasRescCompl_.substr(0, 17), "05.10.01;05.10.02");
  EXPECT_DOUBLE_EQ(p[0]->PagoRemuneracao(), -50);
  EXPECT_DOUBLE_EQ(p[1]->PagoTercoFerias(), -10);
  EXPECT_DOUBLE_EQ(p[2]->ProvisaoMesRemuneracao(), 18);
  EXPECT_DOUBLE_EQ(p[0]->ProvisaoMesINSS(), 12.5);
  EXPECT_DOUBLE_EQ(p[1]->DiferencaPagamentoINSS(), 2.7);
  EXPECT_DOUBLE_EQ(p[1]->DiferencaPagamentoFGTS(), 0);
  EXPECT_DOUBLE_EQ(p[0]->AjusteRemuneracao(), 0);
  EXPECT_DOUBLE_EQ(r->Totais().PagoTercoFerias, -33.34);  // each share rounded
  r->GravarRateioRescisaoComplementar();
  EXPECT_EQ(gravados_, (std::vector<int>{1, 2, 3}));

  c_.FDataDemFunc = pl::EncodeDate(2024, 5, 2);
  auto demitido = Novo();
  demitido->CalcularRateioRescisaoComplementar();
  EXPECT_DOUBLE_EQ(demitido->DadosRateioRescCompl()[1]->DiferencaPagamentoFGTS(), 2.4);
}

// The system's combination list: one share per (other company, cost
// centre) pair, numbered in the order the pairs first come; a pair found
// only by both codes; the rows of a pair add to its share.
TEST_F(Rateio, ListaDeCombinacoesDoSistemaNumeraUmaPartePorPar) {
  Linhas({{101, 5, 0, 1000, cRem}, {101, 6, 3, 500, cRem}, {102, 5, 0, 300, cTerco}, {102, 6, 3, 100, cTerco}});
  auto s = Servicos();
  s.NovaListaCombinacaoCentroCusto = PadraoServicosRateioProvisaoFeriasEmDias().NovaListaCombinacaoCentroCusto;
  TCalculo r(c_, e_, cur_, s);
  r.CalcularRateio();
  const auto p = r.DadosRateioNormal();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]->Seq, 1);
  EXPECT_EQ(CentroCusto(*p[0]), 5);
  EXPECT_TRUE(p[0]->CodigoOutEmpEmp.IsClear());
  EXPECT_EQ(p[1]->Seq, 2);
  EXPECT_EQ(CentroCusto(*p[1]), 6);
  EXPECT_EQ(OutEmp(*p[1]), 3);
  EXPECT_DOUBLE_EQ(p[0]->ProvisaoMesRemuneracao(), 1000);
  EXPECT_DOUBLE_EQ(p[1]->ProvisaoMesTercoFerias(), 100);
  EXPECT_EQ(r.FindDadosRateioOutraEmpresa(TDadosRateio(101, 6, 3, 0)), p[1]);
  EXPECT_EQ(r.FindDadosRateioOutraEmpresa(TDadosRateio(101, 6, 0, 0)), nullptr);
}

}  // namespace
}  // namespace teste_rateio
