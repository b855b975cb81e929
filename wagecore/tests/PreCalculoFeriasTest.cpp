// Vacation hours: the day walk of a vacation run and the allowance (abono)
// minutes of a monthly run.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainerFerias.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;

// A vacation receipt in the loader's layout: 4 vacation start, 5 acquisition
// start, 6 sequence, 7 abono days, 8 abono date, 9 vacation end, 13 vacation
// days, 15 receipt kind.
std::unique_ptr<pl::TnClientDataSet> Recibo(pl::TDateTime inicio, pl::TDateTime fim, double dias, double diasAbono,
                                            pl::TDateTime dataAbono, int tipoRecibo = 1) {
  return Largo(31,
               {{0, {"CODIGOEMPRESA"}}, {1, {"CODIGOFUNCCONTR"}}, {4, {"DATAINICIALFERIAS", pl::ftDateTime}},
                {5, {"DATAINICIAL", pl::ftDateTime}}, {7, {"DIASABONO", pl::ftFloat}},
                {8, {"DATAABONO", pl::ftDateTime}}, {9, {"DATAFINALFERIAS", pl::ftDateTime}},
                {13, {"DIASFERIAS", pl::ftFloat}}},
               {{0, kEmpresa}, {1, kFunc}, {4, D(inicio)}, {5, D(EncodeDate(2023, 1, 2))}, {6, 1}, {7, diasAbono},
                {8, dataAbono ? D(dataAbono) : Variant()}, {9, D(fim)}, {13, dias}, {15, tipoRecibo}});
}

TDadosSituacao H(TCenario& cen, TnTipoSit t) { return *cen.c.GetHorasPreCalc(t); }

struct TJunho : TCenario {
  TJunho(pl::TDateTime inicio, pl::TDateTime fim, int tipoCalc) : TCenario(inicio, fim, tipoCalc) {
    c.FCompet = EncodeDate(2024, 6, 1);
    c.FcurEscala = Escala(Semana(1, EncodeDate(2024, 1, 1), 13200, 480));
  }
};

TEST(PreCalculoFerias, DiasDasFeriasEAbonoNoFimDoCalculo) {
  struct TCaso {
    double diasAbono;
    int ferias;  // day minutes of type 2
    int abono;   // day minutes of type 90
  };
  // 15 days from Monday the 3rd; every day of the vacation takes the daily
  // workload. An abono at the end turns the last days into type 90.
  const TCaso casos[] = {{0, 15 * 480, 0}, {5, 10 * 480, 5 * 480}};
  for (const auto& caso : casos) {
    const pl::TDateTime inicio = EncodeDate(2024, 6, 3), fim = EncodeDate(2024, 6, 17);
    TJunho cen(inicio, fim, tncfFerias);
    cen.c.curReciboFerias = Recibo(inicio, fim, 15, caso.diasAbono,
                                   caso.diasAbono ? fim - caso.diasAbono + 1 : pl::TDateTime(0));
    ASSERT_EQ(MensagemDe([&] { cen.Pre().Calcular(); }), "") << caso.diasAbono;
    EXPECT_EQ(H(cen, tntsFerias).HorasDiurnas, caso.ferias) << caso.diasAbono;
    EXPECT_EQ(H(cen, tntsAbonoFerias).HorasDiurnas, caso.abono) << caso.diasAbono;
    EXPECT_EQ(cen.Pre().GetDados(1, 0)->TipoSit, tntsFerias);
    EXPECT_EQ(cen.Pre().GetDados(15, 0)->TipoSit, caso.diasAbono ? tntsAbonoFerias : tntsFerias);
    EXPECT_EQ(cen.Pre().GetDados(15, 0)->CodigoSit, 2);
  }
}

TEST(PreCalculoFerias, AbonoDeDezDiasEMeioNoMesNormal) {
  // 10.5 abono days from Monday the 10th: 11 days, the last with half of
  // the daily workload.
  TJunho cen(EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30), tncfNormal);
  cen.c.curReciboFerias = Recibo(EncodeDate(2024, 6, 10), EncodeDate(2024, 6, 29), 20, 10.5, EncodeDate(2024, 6, 10));
  cen.Preparar();
  cen.Pre().CalcularFerias();
  EXPECT_EQ(H(cen, tntsAbonoFerias).HorasDiurnas, 10 * 480 + 240);
  EXPECT_EQ(H(cen, tntsAbonoFerias).HorasNoturnas, 0);
  // Monthly-paid without vacation minutes: nothing else.
  EXPECT_EQ(cen.c.GetHorasPreCalc(tntsTrabalhando)->TipoSit, tntsSemTipoSitDefinido);

  // A receipt of another kind gives no abono.
  TJunho outro(EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30), tncfNormal);
  outro.c.curReciboFerias =
      Recibo(EncodeDate(2024, 6, 10), EncodeDate(2024, 6, 29), 20, 10.5, EncodeDate(2024, 6, 10), 3);
  outro.Preparar();
  outro.Pre().CalcularFerias();
  EXPECT_EQ(H(outro, tntsAbonoFerias).GetTotalHoras(), 0);
}

// The sold days outside the receipt's recorded dates (CLT arts. 143 and
// 145): the run's window covers them (right after the vacation's last day,
// or right before its first) and the walk pays them as abono.
TEST(PreCalculoFerias, OsDiasVendidosForaDasDatasDoReciboSaoAbono) {
  struct TCaso {
    const char* nome;
    pl::TDateTime inicio, fim, dataAbono;  // the receipt's dates
    pl::TDateTime janelaInicio, janelaFim;
    TnTipoSit primeiro, ultimo;  // the kinds of the walk's first and last day
  };
  const pl::TDateTime d3 = EncodeDate(2024, 6, 3), d8 = EncodeDate(2024, 6, 8),
                      d12 = EncodeDate(2024, 6, 12), d13 = EncodeDate(2024, 6, 13), d17 = EncodeDate(2024, 6, 17);
  const TCaso casos[] = {
      {"depois do último dia das férias", d3, d12, d13, d3, d17, tntsFerias, tntsAbonoFerias},
      {"antes do primeiro dia das férias", d8, d17, d3, d3, d17, tntsAbonoFerias, tntsFerias},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.nome);
    ASSERT_EQ(k.janelaInicio, container_ferias::JanelaReciboFerias(k.inicio, k.fim, 5, k.dataAbono).Inicio);
    TJunho cen(k.janelaInicio, k.janelaFim, tncfFerias);
    cen.c.curReciboFerias = Recibo(k.inicio, k.fim, 10, 5, k.dataAbono);
    ASSERT_EQ(MensagemDe([&] { cen.Pre().Calcular(); }), "");
    // 10 vacation days and 5 sold, 480 minutes each.
    EXPECT_EQ(H(cen, tntsFerias).HorasDiurnas, 10 * 480);
    EXPECT_EQ(H(cen, tntsAbonoFerias).HorasDiurnas, 5 * 480);
    EXPECT_EQ(cen.Pre().GetDados(1, 0)->TipoSit, k.primeiro);
    EXPECT_EQ(cen.Pre().GetDados(15, 0)->TipoSit, k.ultimo);
  }
}

}  // namespace
