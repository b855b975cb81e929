// Vacation of an hourly worker whose union pays it by the averages of the
// hour events of the acquisition period.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;

const pl::TDateTime kJunho = EncodeDate(2024, 6, 1);
const pl::TDateTime kFimJunho = EncodeDate(2024, 6, 30);

// Union: night hours, the hourly workers' vacation option and the abono rule.
std::unique_ptr<pl::TnClientDataSet> SindicatoFerias(int opcaoHorista, int regraAbono) {
  return Largo(121,
               {{4, {"TIPOPGTOFERIASHORISTA"}}, {71, {"INTEGABONOFERIAS"}}, {84, {"CONTINUANOTURNO", pl::ftString}}},
               {{1, 1320}, {2, 300}, {4, opcaoHorista}, {71, regraAbono}, {84, "0"}});
}

// A receipt of the acquisition period 02/01/2023 to 01/01/2024.
std::unique_ptr<pl::TnClientDataSet> Recibo(pl::TDateTime inicio, double dias, double diasAbono, pl::TDateTime dataAbono) {
  return Largo(31,
               {{0, {"CODIGOEMPRESA"}}, {1, {"CODIGOFUNCCONTR"}}, {4, {"DATAINICIALFERIAS", pl::ftDateTime}},
                {5, {"DATAINICIAL", pl::ftDateTime}}, {7, {"DIASABONO", pl::ftFloat}},
                {8, {"DATAABONO", pl::ftDateTime}}, {9, {"DATAFINALFERIAS", pl::ftDateTime}},
                {13, {"DIASFERIAS", pl::ftFloat}}, {16, {"DATAFINAL", pl::ftDateTime}}},
               {{0, kEmpresa}, {1, kFunc}, {4, D(inicio)}, {5, D(EncodeDate(2023, 1, 2))}, {6, 1}, {7, diasAbono},
                {8, dataAbono ? D(dataAbono) : Variant()}, {9, D(inicio + dias + diasAbono - 1)}, {13, dias},
                {15, 1}, {16, D(EncodeDate(2024, 1, 1))}});
}

struct TLinha {
  const char* estrut;
  int evento;
  pl::TDateTime compet;
  int periodo;
  double refer;
  int tipoCalc = 1;
  int perCompl = 0;
};

// Calculated events: day-time overtime of 100 minutes from July to December
// 2023, a supplementary December calculation of 130 (30 more), one night-time
// entry of 60 in July and an entry outside the window.
std::unique_ptr<pl::TnClientDataSet> CalculoEvento() {
  std::vector<TLinha> linhas;
  for (int mes = 7; mes <= 12; ++mes) linhas.push_back({"02.01.01.01", 300, EncodeDate(2023, mes, 1), mes, 100});
  linhas.push_back({"02.01.01.01", 300, EncodeDate(2023, 12, 1), 20, 130, 7, 12});
  linhas.push_back({"02.01.01.01", 300, EncodeDate(2022, 12, 1), 30, 999});
  linhas.push_back({"02.01.02.01", 301, EncodeDate(2023, 7, 1), 7, 60});
  linhas.push_back({"05.01.01.01", 302, EncodeDate(2023, 8, 1), 8, 500});
  std::vector<std::vector<Variant>> l;
  for (const auto& x : linhas)
    l.push_back({x.estrut, x.evento, D(x.compet), x.periodo, 0.0, x.refer, 0.0, x.tipoCalc, Variant(), Variant(),
                 Variant(), x.perCompl});
  return Cursor({{"CodigoEstrut", pl::ftString}, {"CodigoEvento"}, {"Compet", pl::ftDate}, {"CodigoPerCalculo"},
                 {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat},
                 {"CodigoTipoCalc"}, {"DataPgto", pl::ftDate}, {"DataInicialFolha", pl::ftDate},
                 {"DataFinalFolha", pl::ftDate}, {"CodigoPerCalcCompl"}},
                l, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
}

TDadosSituacao H(TCenario& cen, TnTipoSit t) { return *cen.c.GetHorasPreCalc(t); }

TEST(PreCalculoFeriasMedia, FeriasDoHoristaPelasMediasDoPeriodoAquisitivo) {
  const struct {
    const char* caso;
    int tipoCalc;
    int opcao;
    pl::TDateTime inicio;
    double dias, diasAbono;
    bool abonoNoInicio;
    int feriasD, feriasN, abonoD, abonoN;
  } casos[] = {
      // 630 day minutes (600 + the supplement's 30) and 60 night minutes over
      // 6 competences, 30 vacation days in June.
      {"mês inteiro de férias", tncfNormal, 2, kJunho, 30, 0, false, 105, 10, 0, 0},
      // The vacation follows a 10-day abono taken at its start: 20 days.
      {"abono no início", tncfNormal, 2, kJunho, 20, 10, true, 70, 7, 35, 3},
      // Only the days inside June count.
      {"férias até julho", tncfNormal, 2, EncodeDate(2024, 6, 21), 30, 0, false, 35, 3, 0, 0},
      {"recibo em mãos no cálculo de férias", tncfFerias, 2, kJunho, 30, 0, false, 105, 10, 0, 0},
      // From the schedule: the vacation minutes stay.
      {"pela escala", tncfNormal, 1, kJunho, 30, 0, false, 4800, 0, 0, 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    TCenario cen(kJunho, kFimJunho, k.tipoCalc, 5);
    cen.c.curSindicato = SindicatoFerias(k.opcao, 0);
    cen.c.curReciboFerias = Recibo(k.inicio, k.dias, k.diasAbono, k.abonoNoInicio ? k.inicio : pl::TDateTime(0));
    cen.c.FcurCalculoEvento = CalculoEvento();
    cen.Preparar();
    TDadosSituacao* ferias = nullptr;
    cen.c.EncontrarTipoSit(ferias, tntsFerias, true);
    ferias->HorasDiurnas = 4800;
    cen.Pre().FCargaHoraMensal = 13200;
    cen.Pre().FCargaReal = 10000;
    cen.Pre().CalcularFerias();
    EXPECT_EQ(H(cen, tntsFerias).HorasDiurnas, k.feriasD);
    EXPECT_EQ(H(cen, tntsFerias).HorasNoturnas, k.feriasN);
    EXPECT_EQ(H(cen, tntsAbonoFerias).HorasDiurnas, k.abonoD);
    EXPECT_EQ(H(cen, tntsAbonoFerias).HorasNoturnas, k.abonoN);
    if (k.opcao != 2) continue;
    // The vacation replaces the schedule's; the working minutes are the rest
    // of the month in the vacation's day and night shares.
    const double total = k.feriasD + k.feriasN;
    const int trabD = ArredondarMinutos((13200 - total) * k.feriasD / total);
    const int trabN = ArredondarMinutos((13200 - total) * k.feriasN / total);
    EXPECT_TRUE(H(cen, tntsFerias).TemLctoDiur);
    EXPECT_EQ(H(cen, tntsTrabalhando).HorasDiurnas, trabD);
    EXPECT_EQ(H(cen, tntsTrabalhando).HorasNoturnas, trabN);
    EXPECT_EQ(cen.Pre().FCargaReal, 10000 + static_cast<int>(total) - 4800 + trabD + trabN);
  }
}

// A termination of an hourly worker paid by the average: each receipt settled
// in it gets the averages of its window; the receipts are not paid by the
// schedule.
TEST(PreCalculoFeriasMedia, RescisaoDoHoristaPelaMedia) {
  const struct {
    const char* caso;
    int tipoRecibo;
    int diurnas, noturnas;
  } casos[] = {
      // Hours of September to December 2023 (4 competences): 16 000 and 400
      // minutes; 15 overdue days.
      {"recibo da rescisão", 3, 2000, 50},
      {"recibo que a rescisão não quita", 1, 0, 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const pl::TDateTime fim = EncodeDate(2024, 6, 28);
    TCenario cen(kJunho, fim, tncfRescisao, 5);
    cen.c.FcurFuncionario = Funcionario(EncodeDate(2020, 1, 6), 1);
    cen.c.FcurEscala = Escala(Semana(1, EncodeDate(2024, 1, 1), 13200, 480));
    // Terminated on 20 August, after the acquisition period of the receipt
    // ended (14 August): overdue vacation, paid; the union pays hourly
    // workers by the average and asks 30 notice days to move overdue days.
    cen.c.curRescisao = Largo(49, {{8, {"DATARESC", pl::ftDateTime}}, {9, {"DATAAVISOPREVIO", pl::ftDateTime}},
                                   {24, {"PAGAFERIASVENC", pl::ftString}}},
                              {{0, kEmpresa}, {1, kFunc}, {8, D(EncodeDate(2024, 8, 20))}, {9, D(fim)}, {24, "1"}});
    cen.c.curSindicato = Largo(121, {{84, {"CONTINUANOTURNO", pl::ftString}}},
                               {{1, 1320}, {2, 300}, {4, 2}, {81, 30}, {84, "0"}});
    cen.c.curReciboFerias = Largo(31,
        {{0, {"CODIGOEMPRESA"}}, {1, {"CODIGOFUNCCONTR"}}, {4, {"DATAINICIALFERIAS", pl::ftDateTime}},
         {5, {"DATAINICIAL", pl::ftDateTime}}, {13, {"DIASFERIAS", pl::ftFloat}}, {16, {"DATAFINAL", pl::ftDateTime}}},
        {{0, kEmpresa}, {1, kFunc}, {4, D(EncodeDate(2024, 7, 5))}, {5, D(EncodeDate(2023, 8, 15))}, {6, 1},
         {13, 15.0}, {15, k.tipoRecibo}, {16, D(EncodeDate(2024, 8, 14))}});
    std::vector<std::vector<Variant>> l;
    for (int mes = 9; mes <= 12; ++mes)
      l.push_back({"01.01.01.01", 1, D(EncodeDate(2023, mes, 1)), mes, 0.0, 4000.0, 0.0, 1, Variant(), Variant(),
                   Variant(), 0});
    l.push_back({"01.01.02.01", 2, D(EncodeDate(2023, 9, 1)), 9, 0.0, 400.0, 0.0, 1, Variant(), Variant(), Variant(), 0});
    l.push_back({"01.01.01.01", 1, D(EncodeDate(2023, 7, 1)), 7, 0.0, 9999.0, 0.0, 1, Variant(), Variant(), Variant(), 0});
    cen.c.FcurCalculoEvento = Cursor({{"CodigoEstrut", pl::ftString}, {"CodigoEvento"}, {"Compet", pl::ftDate},
                                      {"CodigoPerCalculo"}, {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat},
                                      {"ValorEvento", pl::ftFloat}, {"CodigoTipoCalc"}, {"DataPgto", pl::ftDate},
                                      {"DataInicialFolha", pl::ftDate}, {"DataFinalFolha", pl::ftDate},
                                      {"CodigoPerCalcCompl"}},
                                     l, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
    cen.Preparar();
    cen.Pre().FEscalaMensalHor = 1;
    ASSERT_EQ(MensagemDe([&] { cen.Pre().CalcularHorasRescisao(); }), "");
    EXPECT_EQ(H(cen, tntsFeriasVencidasRescisao).HorasDiurnas, k.diurnas);
    EXPECT_EQ(H(cen, tntsFeriasVencidasRescisao).HorasNoturnas, k.noturnas);
  }
}

}  // namespace
