// Teacher class-type hours: contract dates, schedule minutes, weekly-rest
// share and the monthly workload of a class type.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;

const pl::TDateTime kJulho = EncodeDate(2024, 7, 1);
const pl::TDateTime kFimJulho = EncodeDate(2024, 7, 31);

// A class-type contract row: 2 class type, 3 start, 4 end, 7/8 weekly day
// and night minutes, 10 description, 11 weekly index, 12 rest index, 13 both.
std::unique_ptr<pl::TnClientDataSet> ContratoProf(pl::TDateTime inicio, pl::TDateTime fim, int diurnas = 600,
                                                  int noturnas = 300) {
  return Largo(17,
               {{0, {"CODIGOEMPRESA"}}, {1, {"CODIGOFUNCCONTR"}}, {2, {"CODIGOPROFTIPOAULA"}},
                {3, {"DATAINICIAL", pl::ftDateTime}}, {4, {"DATAFINAL", pl::ftDateTime}},
                {10, {"DESCRPROFTIPOAULA", pl::ftString}}, {11, {"INDICESEMANAL", pl::ftFloat}},
                {12, {"INDICEDSR", pl::ftFloat}}, {13, {"INDICESEMANALDSR", pl::ftFloat}}},
               {{0, kEmpresa}, {1, kFunc}, {2, 5}, {3, D(inicio)}, {4, fim ? D(fim) : Variant()}, {7, diurnas},
                {8, noturnas}, {10, "Ensino Médio"}, {11, 4.5}, {12, 0.75}, {13, 5.25}});
}

// Teacher schedule detail of class type 5: Monday 120/60 and Wednesday 90/0.
std::unique_ptr<pl::TnClientDataSet> EscalaDet(int tipoAula = 5) {
  return teste_container::Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoProfTipoAula"},
                                  {"DataInicial", pl::ftDateTime}, {"DiaSemana"}, {"QtdeHoraDiurna"},
                                  {"QtdeHoraNoturna"}, {"CodigoHorario"}},
                                 {{kEmpresa, kFunc, tipoAula, D(EncodeDate(2024, 1, 1)), 2, 120, 60, 1},
                                  {kEmpresa, kFunc, tipoAula, D(EncodeDate(2024, 1, 1)), 4, 90, 0, 1}});
}

TEST(PreCalculoProfessor, DiasDoContratoNoMes) {
  struct TCaso {
    pl::TDateTime inicio;
    pl::TDateTime fim;
    int tipoCalc;
    int escalaMensalProf;
    int dias;
  };
  const TCaso casos[] = {
      {EncodeDate(2024, 7, 10), 0, tncfNormal, 0, 22},
      {EncodeDate(2024, 7, 10), 0, tncfNormal, 3, 22},  // started inside the period
      {EncodeDate(2024, 1, 1), 0, tncfNormal, 3, 30},
      {EncodeDate(2024, 1, 1), 0, tncfNormal, 0, 31},
      {EncodeDate(2024, 1, 1), EncodeDate(2024, 7, 15), tncfNormal, 0, 15},
      {EncodeDate(2024, 7, 10), 0, tncfAdiantSal, 0, 30},
      {EncodeDate(2024, 7, 10), 0, tncfDecTerAdiant, 0, 30},
      {EncodeDate(2024, 7, 10), 0, tncfDecTerSal, 0, 30},
  };
  for (const auto& caso : casos) {
    TCenario cen(kJulho, kFimJulho, caso.tipoCalc);
    cen.c.FcurCfgEmpresaMox = CfgEmpresa({{"ESCALAMENSALPROF", caso.escalaMensalProf}});
    cen.c.FcurFuncContratoProf = ContratoProf(caso.inicio, caso.fim);
    cen.Pre().SetDataContratoProf();
    EXPECT_EQ(cen.Pre().FDiasNoMesProf, caso.dias) << pl::DateToStr(caso.inicio) << " " << caso.tipoCalc;
  }
}

TEST(PreCalculoProfessor, MinutosDaEscalaSoDentroDoPeriodoEDescanso) {
  TCenario cen(kJulho, kFimJulho);
  cen.c.FcurFuncContratoProf = ContratoProf(EncodeDate(2024, 1, 1), 0);
  cen.c.FcurFuncEscalaDet = EscalaDet();
  TDadosSituacaoTipoAula horas(tntsTrabalhando, 5, 0, 0);
  // From Saturday 29 June: the days before the period add nothing; July 2024
  // has 5 Mondays and 5 Wednesdays.
  cen.Pre().CarregarTipoAulaPelaEscala(horas, EncodeDate(2024, 6, 29), kFimJulho);
  EXPECT_EQ(horas.HorasDiurnas, 5 * 120 + 5 * 90);
  EXPECT_EQ(horas.HorasNoturnas, 5 * 60);
  // Rest share: minutes / 4.5 x 0.75.
  cen.Pre().AplicarDSR(horas);
  EXPECT_EQ(horas.HorasDiurnas, 1050 + 175);
  EXPECT_EQ(horas.HorasNoturnas, 300 + 50);
  EXPECT_EQ(cen.Pre().GetHoraSituacaoPeriodoTipoAula(5, kJulho, EncodeDate(2024, 7, 7), {}, true), 210);

  // A class type without schedule detail.
  cen.c.FcurFuncEscalaDet = EscalaDet(6);
  EXPECT_EQ(MensagemDe([&] { cen.Pre().CarregarTipoAulaPelaEscala(horas, kJulho, kFimJulho); }),
            "Empresa configurada com a opção: Pagamento Afastamento Professor.\r\nFuncionário sem escala informada "
            "para Tipo Aula Ensino Médio");
}

TEST(PreCalculoProfessor, CargaDoTipoAulaNoMes) {
  // New teacher calculation: the month counts its 31 days.
  TCenario cen(kJulho, kFimJulho);
  cen.c.FUtilCalcProfNovo = true;
  cen.c.FcurFuncContratoProf = ContratoProf(EncodeDate(2024, 7, 10), 0);
  cen.Pre().SetDataContratoProf();
  cen.Pre().CalculaCargaHoraTipoAula();
  const int m = 31;
  TDadosSituacaoTipoAula* r = nullptr;
  ASSERT_TRUE(cen.c.EncontrarTipoSitTipoAula(r, tntsTrabalhando, 5, false));
  EXPECT_EQ(r->HorasDiurnas, static_cast<int>(pl::Round(600 * 4.5 / m * 22)));
  ASSERT_TRUE(cen.c.EncontrarTipoSitTipoAula(r, tntsCargaHorariaProfessores, 5, false));
  EXPECT_EQ(r->HorasDiurnas, static_cast<int>(pl::Round(600 * 5.25)));
  EXPECT_EQ(r->HorasNoturnas, static_cast<int>(pl::Round(300 * 5.25)));
}

// Weekly teacher schedule: Monday, event 100 (order 10), 600 minutes.
std::unique_ptr<pl::TnClientDataSet> HorProf(pl::TDateTime inicio) {
  return Largo(11,
               {{0, {"CodigoEmpresa"}}, {1, {"CodigoFuncContr"}}, {2, {"DiaSemana"}}, {3, {"CodigoEvento"}},
                {6, {"CodigoEstrut", pl::ftString}}, {8, {"ValorCalculo", pl::ftFloat}},
                {9, {"NumeroHoras", pl::ftFloat}}, {10, {"DataInicial", pl::ftDateTime}}},
               {{0, kEmpresa}, {1, kFunc}, {2, 2}, {3, 100}, {6, "01.01.01.01"}, {7, 10}, {8, 1.0}, {9, 600.0},
                {10, D(inicio)}});
}

// The events of the teacher and of its leaves.
void Eventos(TCalculoContainer& c) {
  using teste_container::Evento;
  c.FcurEvento = teste_container::CursorEvento(
      {Evento(10, 100, "01.01.01.01", 1), Evento(20, 300, "02.01.01.01", 1), Evento(30, 400, "02.05.01.01", 1),
       Evento(40, 500, "02.07.01.01", 1)},
      "ORDEMCALCULO;CODIGOEVENTO");
}

double Referencia(TCalculoContainer& c, int ordem, int codigo) {
  TDadosEvento* e = nullptr;
  c.EncontrarEvento(ordem, codigo, e, false);
  return e ? e->Referencia : 0;
}

TEST(PreCalculoProfessor, MetodoAntigoLicencaDoencaDoMesAnterior) {
  // Sick leave from 20 June, no end, 15 employer-paid days, period of 30
  // days (1 to 30 July): 11 days elapsed, 4 employer days remain, 26/30 of
  // the teacher event's minutes go to the sickness event, the rest to the
  // medical-leave event.
  TCenario cen(kJulho, EncodeDate(2024, 7, 30));
  cen.c.FUtilCalcProf = true;
  Eventos(cen.c);
  cen.c.FcurFuncHorProf = HorProf(EncodeDate(2024, 7, 1));
  cen.c.FcurFuncHorProfMaxDate = Largo(3, {{2, {"DataInicial", pl::ftDateTime}}},
                                       {{0, kEmpresa}, {1, kFunc}, {2, D(EncodeDate(2024, 7, 1))}});
  cen.c.FcurEvAfastProf = teste_container::Cursor(
      {{"TipoSit"}, {"EventoProf"}, {"C2"}, {"EventoAfast"}, {"EstrutAfast", pl::ftString}, {"OrdemAfast"}},
      {{3, 100, 0, 300, "02.01.01.01", 20}, {10, 100, 0, 400, "02.05.01.01", 30}});
  TAfastamento a;
  a.DataAfast = EncodeDate(2024, 6, 20);
  a.CodigoSit = 3;
  a.TipoSit = "03";
  a.DiasLicMedica = 15;
  cen.c.FcurAfastamento = Afastamento({a});
  cen.Pre().CalcularHoraProfAntigo();
  EXPECT_EQ(Referencia(cen.c, 10, 100), 0);
  EXPECT_EQ(Referencia(cen.c, 20, 300), 520);
  EXPECT_EQ(Referencia(cen.c, 30, 400), 80);
  // The Monday list holds the schedule's minutes.
  EXPECT_EQ(cen.Pre().GetDados(2, 0)->HoraDiurna, 600);
}

TEST(PreCalculoProfessor, MetodoAntigoIgnoraEscalaDeMesAnteriorEAusenciaPorHoras) {
  // The schedule row of June is older than the latest change (July): ignored.
  TCenario cen(kJulho, kFimJulho);
  cen.c.FUtilCalcProf = true;
  Eventos(cen.c);
  cen.c.FcurFuncHorProf = HorProf(EncodeDate(2024, 6, 1));
  cen.c.FcurFuncHorProfMaxDate = Largo(3, {{2, {"DataInicial", pl::ftDateTime}}},
                                       {{0, kEmpresa}, {1, kFunc}, {2, D(EncodeDate(2024, 7, 1))}});
  cen.Pre().CalcularHoraProfAntigo();
  EXPECT_EQ(Referencia(cen.c, 10, 100), 0);

  // A 120-minute absence on Monday 8 July, prorated over the day's 600
  // schedule minutes; the teacher event keeps its minutes.
  TCenario falta(kJulho, kFimJulho);
  falta.c.FUtilCalcProf = true;
  Eventos(falta.c);
  falta.c.FcurFuncHorProf = HorProf(EncodeDate(2024, 7, 1));
  falta.c.FcurFuncHorProfMaxDate = Largo(3, {{2, {"DataInicial", pl::ftDateTime}}},
                                         {{0, kEmpresa}, {1, kFunc}, {2, D(EncodeDate(2024, 7, 1))}});
  falta.c.FcurEvAfastProf = teste_container::Cursor(
      {{"TipoSit"}, {"EventoProf"}, {"C2"}, {"EventoAfast"}, {"EstrutAfast", pl::ftString}, {"OrdemAfast"}},
      {{99, 100, 0, 500, "02.07.01.01", 40}});
  TAfastamento a;
  a.DataAfast = a.DataTermino = EncodeDate(2024, 7, 8);
  a.CodigoSit = 99;
  a.TipoSit = "99";
  falta.c.FcurAfastamento = Afastamento({a});
  auto& af = *falta.c.FcurAfastamento;
  af.First();
  af.Edit();
  af.FieldByName("QTDEHORAFALTA")->SetAsInteger(120);
  af.Post();
  falta.Pre().CalcularHoraProfAntigo();
  EXPECT_EQ(Referencia(falta.c, 10, 100), 600);
  EXPECT_EQ(Referencia(falta.c, 40, 500), 120);
}

TEST(PreCalculoProfessor, EntradasPorDiaDoTipoAulaEFerias) {
  TCenario cen(kJulho, kFimJulho);
  cen.c.FUtilCalcProfNovo = true;
  cen.c.FcurEscala = Escala(Semana(1, EncodeDate(2024, 1, 1), 13200, 480));
  cen.c.FcurFuncContratoProf = ContratoProf(EncodeDate(2024, 1, 1), 0);
  // 30 vacation days from 1 July with 10 abono days.
  cen.c.curReciboFerias = Largo(31,
      {{0, {"CODIGOEMPRESA"}}, {1, {"CODIGOFUNCCONTR"}}, {4, {"DATAINICIALFERIAS", pl::ftDateTime}},
       {5, {"DATAINICIAL", pl::ftDateTime}}, {7, {"DIASABONO", pl::ftFloat}}, {8, {"DATAABONO", pl::ftDateTime}},
       {9, {"DATAFINALFERIAS", pl::ftDateTime}}, {13, {"DIASFERIAS", pl::ftFloat}}},
      {{0, kEmpresa}, {1, kFunc}, {4, D(kJulho)}, {5, D(EncodeDate(2023, 1, 2))}, {6, 1}, {7, 10.0},
       {8, D(EncodeDate(2024, 7, 21))}, {9, D(EncodeDate(2024, 7, 30))}, {13, 30.0}, {15, 1}});
  cen.Preparar();
  ASSERT_EQ(cen.Pre().FDiasTotalMesProf, 31);

  // Without schedule detail nothing is built.
  EXPECT_EQ(MensagemDe([&] { cen.Pre().GerarDadosTipoAula(); }),
            "Verifique, Professor sem Detalhamento da Escala. Tipo Aula Ensino Médio");

  cen.c.FcurFuncEscalaDet = EscalaDet();
  cen.Pre().FDiaPeriodoCalculo[1].push_back(std::make_unique<TDadosPreCalc>(kJulho, 1, tntsTrabalhando, 1, 1, 1,
                                                                            thNormal, 480, 0, false));
  cen.Pre().GerarDadosTipoAula();
  // Monday 1 July takes the class type's Monday minutes.
  const auto& dia = cen.Pre().FDiaPeriodoCalculoProf.at(kJulho).at(5);
  EXPECT_EQ(dia->HoraDiurna, 120);
  EXPECT_EQ(dia->HoraNoturna, 60);
  EXPECT_EQ(dia->DescrProfTipoAula, "Ensino Médio");
  // Vacation: weekly minutes x 5.25 / 31 x 30 days, all inside the period;
  // abono: the same for its 10 days.
  TDadosSituacaoTipoAula* r = nullptr;
  ASSERT_TRUE(cen.c.EncontrarTipoSitTipoAula(r, tntsFerias, 5, false));
  EXPECT_EQ(r->HorasDiurnas, static_cast<int>(pl::Round(600 * 5.25 / 31 * 30)));
  EXPECT_EQ(r->HorasNoturnas, static_cast<int>(pl::Round(300 * 5.25 / 31 * 30)));
  ASSERT_TRUE(cen.c.EncontrarTipoSitTipoAula(r, tntsAbonoFerias, 5, false));
  EXPECT_EQ(r->HorasDiurnas, static_cast<int>(pl::Round(600 * 5.25 / 31 * 10)));
}

}  // namespace
