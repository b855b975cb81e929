// Vacation hours of a teacher under the class-type calculation.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;

const pl::TDateTime kJunho = EncodeDate(2024, 6, 1);
const pl::TDateTime kFimJunho = EncodeDate(2024, 6, 30);
const pl::TDateTime kPerAquis = EncodeDate(2023, 1, 2);

// A receipt in the loader's layout.
std::unique_ptr<pl::TnClientDataSet> Recibo(pl::TDateTime inicio, double dias, double diasAbono, pl::TDateTime dataAbono,
                                            int tipoRecibo) {
  return Largo(31,
               {{0, {"CODIGOEMPRESA"}}, {1, {"CODIGOFUNCCONTR"}}, {4, {"DATAINICIALFERIAS", pl::ftDateTime}},
                {5, {"DATAINICIAL", pl::ftDateTime}}, {7, {"DIASABONO", pl::ftFloat}},
                {8, {"DATAABONO", pl::ftDateTime}}, {9, {"DATAFINALFERIAS", pl::ftDateTime}},
                {10, {"PAGAADTO13", pl::ftString}}, {13, {"DIASFERIAS", pl::ftFloat}},
                {14, {"DATAPGTO", pl::ftDateTime}}, {16, {"DATAFINAL", pl::ftDateTime}},
                {20, {"DIASREMUN", pl::ftFloat}}, {28, {"DATAINICIALFERIASORIG", pl::ftDateTime}}},
               {{0, kEmpresa}, {1, kFunc}, {4, D(inicio)}, {5, D(kPerAquis)}, {6, 1}, {7, diasAbono},
                {8, dataAbono ? D(dataAbono) : Variant()}, {9, D(inicio + dias - 1)}, {10, "0"}, {13, dias},
                {14, D(inicio - 2)}, {15, tipoRecibo}, {16, D(EncodeDate(2024, 1, 1))}, {20, dias},
                {28, D(inicio)}});
}

// Class type 3: 600 day and 120 night weekly minutes, weekly index with rest 5.
std::unique_ptr<pl::TnClientDataSet> ContratoProf() {
  return Largo(17, {{2, {"CODIGOPROFTIPOAULA"}}, {13, {"INDICESEMANALDSR", pl::ftFloat}}},
               {{0, kEmpresa}, {1, kFunc}, {2, 3}, {7, 600}, {8, 120}, {11, 4.0}, {12, 1.0}, {13, 5.0}});
}

TEST(PreCalculoFeriasProfessor, FeriasEAbonoPelasHorasSemanaisDoTipoDeAula) {
  const struct {
    const char* caso;
    int tipoRecibo;
    double diasAbono;
    int feriasD, feriasN, abonoD;
  } casos[] = {
      // 20 days in June: 600 × 5 / 30 × 20 and 120 × 5 / 30 × 20.
      {"férias", 1, 0, 2000, 400, 0},
      // An abono of the 10 days after the vacation.
      {"férias com abono", 1, 10, 2000, 400, 1000},
      // A receipt settled in a termination adds nothing.
      {"recibo da rescisão", 3, 0, 0, 0, 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    TCenario cen(kJunho, kFimJunho, tncfFerias);
    TCalculoContainer& c = cen.c;
    c.FUtilCalcProfNovo = true;
    c.FDataInicioPerAquis = kPerAquis;
    const pl::TDateTime abono = EncodeDate(2024, 6, 21);
    const pl::TDateTime inicio = k.diasAbono > 0 ? kJunho : EncodeDate(2024, 6, 10);
    c.curReciboFerias = Recibo(inicio, 20, k.diasAbono, k.diasAbono > 0 ? abono : 0, k.tipoRecibo);
    c.ClonecurReciboFerias = Recibo(inicio, 20, k.diasAbono, k.diasAbono > 0 ? abono : 0, k.tipoRecibo);
    c.CloneCurReciboFeriasCalcHrs = Recibo(inicio, 20, k.diasAbono, k.diasAbono > 0 ? abono : 0, k.tipoRecibo);
    c.FcurFuncContratoProf = ContratoProf();
    cen.Preparar();
    cen.Pre().CalcularFerias();
    const TDadosSituacaoTipoAula* real = c.GetHorasPreCalcTipoAula(tntsCargaHorariaRealProfessores, 3);
    ASSERT_NE(real, nullptr);
    const double diasProf = c.PegarDiasDoMesProf(kJunho, false);
    EXPECT_NEAR(real->HorasDiurnasProf, k.feriasD ? 600 * 5 / diasProf * 20 : 0, 1e-9);
    EXPECT_NEAR(real->HorasNoturnasProf, k.feriasD ? 120 * 5 / diasProf * 20 : 0, 1e-9);
    const TDadosSituacaoTipoAula* ferias = c.GetHorasPreCalcTipoAula(tntsFerias, 3);
    EXPECT_EQ(ferias ? ferias->HorasDiurnas : 0, k.feriasD);
    EXPECT_EQ(ferias ? ferias->HorasNoturnas : 0, k.feriasN);
    const TDadosSituacaoTipoAula* ab = c.GetHorasPreCalcTipoAula(tntsAbonoFerias, 3);
    EXPECT_EQ(ab ? ab->HorasDiurnas : 0, k.abonoD);
  }
}

}  // namespace
