/*
 * Exercises the schedule side of the pre-calculation: splitting intervals into day and night
 * minutes, finding the schedule day for a date, building the window of days with holidays, and
 * deriving monthly and weekly loads from it. Tests put schedule, time-table and holiday datasets
 * on the container `cen.c`, call Preparar to have the window built, and read FEscala and Horarios
 * by window index. CalcularCargaHoraMensal and the weekly totals come after Preparar because they
 * work from what it left behind. Tests of a single step, such as HorasEscala, call
 * IniciarVariaveis alone, which is enough to load the union's night period.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Aviso.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;

const pl::TDateTime kJunho = EncodeDate(2024, 6, 1);
const pl::TDateTime kFimJunho = EncodeDate(2024, 6, 30);

// Times are minutes of the day. An exit smaller than the entry means that the interval crosses
// midnight.
struct TCasoHoras {
  int entrada;
  int saida;
  int diurnas;
  int noturnas;
};

// Splits each interval and checks that nothing is lost: the day and night
// minutes always add up to the interval.
void ConferirHoras(TCenario& cen, const std::vector<TCasoHoras>& casos, const std::string& nome) {
  for (const auto& caso : casos) {
    // HorasEscala can leave this flag set when an interval starts by the limit time, and the next
    // interval would then continue the night too. Clearing it keeps the cases independent of their
    // order.
    cen.Pre().FContinuaNoturnaHoraLimite = false;
    std::int32_t d = caso.entrada;
    std::int32_t n = caso.saida;
    // The two arguments are both input and output: entry and exit go in, day and night minutes
    // come out in the same variables. That is why copies are passed and the case itself stays
    // unchanged for the messages.
    cen.Pre().HorasEscala(d, n);
    EXPECT_EQ(d, caso.diurnas) << nome << " " << caso.entrada << "-" << caso.saida;
    EXPECT_EQ(n, caso.noturnas) << nome << " " << caso.entrada << "-" << caso.saida;
    // For 1320 to 360 this gives 360 + 1440 - 1320 = 480 minutes.
    const int duracao = caso.saida < caso.entrada ? caso.saida + 1440 - caso.entrada : caso.saida - caso.entrada;
    EXPECT_EQ(d + n, duracao) << nome << " " << caso.entrada << "-" << caso.saida;
  }
}

TEST(PreCalculoEscala, HorasDiurnasENoturnasPeloPeriodoNoturnoDoSindicato) {
  // Night period 22:00-05:00: day time runs from minute 300 to 1319.
  TCenario cen(kJunho, kFimJunho);
  cen.Pre().IniciarVariaveis(cen.c.FcurFuncEscala.get());
  // The interval 1080 to 480 crosses both limits: 240 minutes up to 22:00 and 180 after 05:00 make
  // 420 by day, while 120 before midnight and 300 after it make 420 by night. The pairs around
  // 299, 300, 1319 and 1320 fix the limits to the minute: the minute that starts at 1319 is still
  // day, the one that starts at 299 still night.
  ConferirHoras(cen,
                {{480, 1020, 540, 0},
                 {1200, 1380, 120, 60},
                 {1320, 1380, 0, 60},
                 {1320, 360, 60, 420},   // 22:00-06:00
                 {1320, 300, 0, 420},    // ends when the night ends
                 {1320, 299, 0, 419},
                 {1319, 1380, 1, 60},    // starts one minute before the night
                 {1319, 1320, 1, 0},
                 {299, 300, 0, 1},
                 {299, 600, 300, 1},
                 {240, 600, 300, 60},
                 {300, 1319, 1019, 0},
                 {300, 1320, 1020, 0},
                 {1080, 480, 420, 420},  // 18:00-08:00
                 {0, 1320, 1020, 300},
                 {1380, 240, 0, 300}},
                "22-05");
}

TEST(PreCalculoEscala, NoturnaContinuaPeloCodigoDoSindicato) {
  TCenario sempre(kJunho, kFimJunho);
  sempre.c.curSindicato = Sindicato(1320, 300, "1");
  sempre.Pre().IniciarVariaveis(sempre.c.FcurFuncEscala.get());
  // With code 1 the night does not end at 300 for an interval that has reached it. From 18:00 to
  // 08:00 just the 240 minutes before 22:00 are day, and 120 + 480 are night. An interval that
  // never touches the night, 480 to 1020, is unaffected.
  ConferirHoras(sempre, {{1320, 360, 0, 480}, {1080, 480, 240, 600}, {480, 1020, 540, 0}, {240, 600, 0, 360}},
                "codigo 1");

  // Code 2: the night continues for intervals that start by the limit time.
  TCenario limite(kJunho, kFimJunho);
  limite.c.curSindicato = Sindicato(1320, 300, "2", 1380);
  limite.Pre().IniciarVariaveis(limite.c.FcurFuncEscala.get());
  // The limit itself is included: an entry at 1380 continues the night to the exit. One minute
  // later the normal split returns, 59 + 300 = 359 by night and 60 by day after 05:00.
  ConferirHoras(limite, {{1320, 360, 0, 480}, {1380, 360, 0, 420}, {1381, 360, 60, 359}}, "codigo 2");
  // Once continued, the rest of the schedule day continues too.
  limite.Pre().FContinuaNoturnaHoraLimite = false;
  // Called directly because ConferirHoras clears the flag before each interval. The first call
  // sets it. The second starts at 1400, past the limit of 1380, and would alone give 60 day
  // minutes, but the flag carries over and all 400 are night.
  std::int32_t e = 1320, s = 360;
  limite.Pre().HorasEscala(e, s);
  e = 1400;
  s = 360;
  limite.Pre().HorasEscala(e, s);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(s, 400);
}

TEST(PreCalculoEscala, SemPeriodoNoturnoOuPorTurnoTudoVaiParaUmLado) {
  TCenario semNoite(kJunho, kFimJunho);
  // Start and end both 0 mean that the union has no night period, so even 22:00 to 06:00 is
  // daytime.
  semNoite.c.curSindicato = Sindicato(0, 0);
  semNoite.Pre().IniciarVariaveis(semNoite.c.FcurFuncEscala.get());
  ConferirHoras(semNoite, {{1320, 360, 480, 0}, {480, 1020, 540, 0}}, "sem noite");

  TCenario diurno(kJunho, kFimJunho);
  diurno.Pre().IniciarVariaveis(diurno.c.FcurFuncEscala.get());
  TDiaEscala turnoDia;
  turnoDia.Data = EncodeDate(2024, 1, 1);
  turnoDia.Turno = 2;
  // The shift on the current schedule day overrides the clock: shift 2 sends everything to the day
  // side and shift 3 to the night side, although this union has the normal night period. The
  // cursor is replaced after IniciarVariaveis, so the shift is read at the time of the split.
  diurno.c.FcurEscala = Escala({turnoDia});
  ConferirHoras(diurno, {{1320, 360, 480, 0}}, "turno 2");
  TDiaEscala turnoNoite = turnoDia;
  turnoNoite.Turno = 3;
  diurno.c.FcurEscala = Escala({turnoNoite});
  ConferirHoras(diurno, {{480, 1020, 0, 540}}, "turno 3");
}

TEST(PreCalculoEscala, DiaDoCicloDaEscala) {
  TCenario cen(kJunho, kFimJunho);
  std::vector<TDiaEscala> dias;
  // Fourteen rows with different time tables make a two-week cycle. A lookup that assumed seven
  // days would give the wrong time table for the second week.
  for (int i = 0; i < 14; ++i) {
    TDiaEscala d;
    d.Escala = 5;
    d.Data = EncodeDate(2024, 1, 1) + i;
    d.Horario = 10 + i;
    dias.push_back(d);
  }
  for (const auto& d : Semana(6, EncodeDate(2024, 1, 1))) dias.push_back(d);
  cen.c.FcurEscala = Escala(dias);
  struct TCaso {
    pl::TDateTime data;
    int horario;  // 0: no schedule day
  };
  // The row is the number of days since the first schedule date, modulo the rows of that schedule.
  // 20 January is 19 days on, 19 % 14 = 5, hence time table 15; 1 June is 152 days on, remainder
  // 12, hence 22. A date before the first row has no schedule day.
  const TCaso casos[] = {{EncodeDate(2024, 1, 20), 15}, {EncodeDate(2024, 1, 6), 15}, {EncodeDate(2024, 1, 14), 23},
                         {EncodeDate(2024, 1, 15), 10}, {EncodeDate(2024, 6, 1), 10 + 152 % 14},
                         {EncodeDate(2023, 12, 31), 0}};
  for (const auto& caso : casos) {
    cen.Pre().PosicionarEscala(5, caso.data);
    EXPECT_EQ(precalculo_apoio::Int(cen.c.FcurEscala, "CodigoHorario"), caso.horario) << pl::DateToStr(caso.data);
  }
  // Schedule 6 has seven rows in the same dataset, so the cycle length must come from the rows of
  // the schedule asked for: 19 % 7 = 5 is its Saturday row.
  cen.Pre().PosicionarEscala(6, EncodeDate(2024, 1, 20));  // Saturday
  EXPECT_EQ(precalculo_apoio::Int(cen.c.FcurEscala, "CodigoHorario"), 2);
  // The previous call left the cursor on a valid row. An unknown schedule must not let that row
  // show through.
  cen.Pre().PosicionarEscala(7, EncodeDate(2024, 1, 20));  // no such schedule
  EXPECT_EQ(precalculo_apoio::Int(cen.c.FcurEscala, "CodigoHorario"), 0);
}

// The window index of a date.
int Indice(TCenario& cen, pl::TDateTime data) { return cen.Pre().DiaProporcionalEscala(data); }
// Returns a reference into the live window and not a copy, so it has to be read before the window
// is built again. Index 1 is the first Monday: with a window from 29 April, 5 June is entry 38.
const TmoxOPreCalculo::TDadosEscala& Dia(TCenario& cen, pl::TDateTime data) {
  return cen.Pre().FEscala[static_cast<std::size_t>(Indice(cen, data))];
}

TEST(PreCalculoEscala, JanelaComOsDiasDaEscalaEOsFeriados) {
  TCenario cen(kJunho, kFimJunho);
  // Holidays of the establishment's table 4 on a working day, a day off and
  // a weekly rest; one of table 5 that is not the employee's.
  cen.c.FcurFuncLocal = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATATRANSF", pl::ftDateTime}, {"CODIGOESTAB"}},
                               {{kEmpresa, kFunc, D(EncodeDate(2020, 1, 6)), 2}}, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  // The table is reached in steps: the employee's transfer row gives establishment 2, whose row
  // gives holiday table 4, and the holidays are then looked up under that number.
  cen.c.FcurCfgEstabMox =
      Cursor({{"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"CODIGOTABFERESCALA"}, {"CODIGOTABFERIADO"}, {"CODIGOTABGPS"}},
             {{kEmpresa, 2, 4, 0, 0}}, "CODIGOEMPRESA;CODIGOESTAB");
  cen.c.FcurFeriado = Feriado({{4, EncodeDate(2024, 6, 12)},
                               {4, EncodeDate(2024, 6, 15)},
                               {4, EncodeDate(2024, 6, 16)},
                               {5, EncodeDate(2024, 6, 19)}});
  cen.Preparar();
  TmoxOPreCalculo& pre = cen.Pre();

  EXPECT_EQ(pre.FEscala[1].DataEscala, EncodeDate(2024, 4, 29));
  // The window has 102 entries, numbered from 1, and for a June period ends on 8 August.
  EXPECT_EQ(pre.FEscala[102].DataEscala, EncodeDate(2024, 4, 29) + 101);
  const auto& quarta = Dia(cen, EncodeDate(2024, 6, 5));
  EXPECT_EQ(quarta.TipoHorario, thNormal);
  EXPECT_EQ(quarta.HorasDiurnas, 480);
  EXPECT_EQ(quarta.HorasNoturnas, 0);
  EXPECT_EQ(quarta.CargaDiaria, 440);
  EXPECT_EQ(quarta.CodigoEscala, 1);
  EXPECT_EQ(quarta.CodigoHorario, 1);
  // The intervals are kept next to the window under the same index, and FEscala holds their summed
  // minutes.
  ASSERT_EQ(pre.Horarios[static_cast<std::size_t>(Indice(cen, EncodeDate(2024, 6, 5)))].size(), 2u);
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 8)).TipoHorario, thFolga);
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 8)).HorasDiurnas, 0);
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 9)).TipoHorario, thDomingo);

  // The holiday changes the kind of the day but keeps its 480 scheduled minutes, so later steps
  // still know what would have been worked.
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 12)).TipoHorario, thFeriado);
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 12)).HorasDiurnas, 480);
  // On a Saturday off the holiday gets a kind of its own, while on the weekly rest of the 16th it
  // leaves the day as thDomingo.
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 15)).TipoHorario, thFeriadoSFD);
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 16)).TipoHorario, thDomingo);
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 19)).TipoHorario, thNormal);
  // The copy keeps the window as built.
  EXPECT_EQ(pre.FEscalaHoras[50].TipoHorario, pre.FEscala[50].TipoHorario);
  EXPECT_EQ(pre.FEscalaHoras[50].DataEscala, pre.FEscala[50].DataEscala);
}

TEST(PreCalculoEscala, HoraNoturnaReduzidaNaJanela) {
  // Weekdays 22:00-23:45: 105 night minutes, 120 with the reduced night hour.
  for (const int reduzida : {0, 1}) {
    TCenario cen(kJunho, kFimJunho);
    cen.c.FcurCfgEmpresaMox = CfgEmpresa({{"HORASNOT5230", reduzida}});
    cen.c.FcurHorario = Horario({{1, 1, 1, 1320, 1425}, {2, 1, 2, 0, 0}, {3, 1, 5, 0, 0}});
    cen.Preparar();
    EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 5)).HorasDiurnas, 0);
    // Each 52.5 minutes of night work count as a full hour: 105 / 52.5 = 2 hours, or 120 minutes.
    // The interval lies wholly after 22:00, so the daytime side is zero either way.
    EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 5)).HorasNoturnas, reduzida ? 120 : 105);
  }
}

TEST(PreCalculoEscala, HorariosGravadosComoHoraDoDia) {
  // The time tables keep entry and exit as times of day.
  TCenario cen(kJunho, kFimJunho);
  auto hora = [](int h, int m) { return Variant::FromDate(pl::EncodeTime(h, m, 0)); };
  // The rest rows carry null times, which must read as no hours. Interval 2 alone has IntraJornada
  // set, so the 15 and 30 minutes expected for the day come from that row.
  cen.c.FcurHorario = Cursor({{"CodigoHorario"}, {"Seq"}, {"TipoHorario"}, {"HoraEntrada", pl::ftTime},
                              {"HoraSaida", pl::ftTime}, {"IntraJornada"}, {"HORASINTRAJORDIURNA"},
                              {"HORASINTRAJORNOTURNA"}},
                             {{1, 1, 1, hora(8, 0), hora(12, 0), 0, 0, 0},
                              {1, 2, 1, hora(13, 0), hora(23, 0), 1, 15, 30},
                              {2, 1, 2, Variant(), Variant(), 0, 0, 0},
                              {3, 1, 5, Variant(), Variant(), 0, 0, 0}},
                             "CodigoHorario;Seq");
  cen.Preparar();
  const auto& dia = Dia(cen, EncodeDate(2024, 6, 5));
  // The morning gives 240 minutes. The interval from 13:00 to 23:00 is split at 22:00 into 540 by
  // day and 60 by night.
  EXPECT_EQ(dia.HorasDiurnas, 240 + 540);
  EXPECT_EQ(dia.HorasNoturnas, 60);
  EXPECT_EQ(dia.HorasIntraJornadaDiurna, 15);
  EXPECT_EQ(dia.HorasIntraJornadaNoturna, 30);
  const auto& intervalos = cen.Pre().Horarios[static_cast<std::size_t>(Indice(cen, EncodeDate(2024, 6, 5)))];
  ASSERT_EQ(intervalos.size(), 2u);
  // Once in the window the times are minutes of the day, 13:00 being 780, whichever way the
  // dataset stored them.
  EXPECT_EQ(intervalos[1].HoraInicial, 780);
  EXPECT_EQ(intervalos[1].HoraFinal, 1380);
}

TEST(PreCalculoEscala, MesmoHorarioEmDiasDeTurnosDiferentes) {
  // Time table 1 every weekday, but Wednesday's schedule day is of the night
  // shift: its minutes are all night ones, the other days' all daytime.
  TCenario cen(kJunho, kFimJunho);
  std::vector<TDiaEscala> dias = Semana(1, EncodeDate(2024, 1, 1));
  // The schedule starts on Monday 1 January 2024, so index 2 is the Wednesday row.
  dias[2].Turno = 3;
  cen.c.FcurEscala = Escala(dias);
  cen.Preparar();
  // The split depends on the time table and the shift together. A result remembered for time table
  // 1 alone would give these Wednesdays the daytime minutes of the days around them, or the
  // reverse.
  for (const pl::TDateTime quarta : {EncodeDate(2024, 6, 5), EncodeDate(2024, 6, 12), EncodeDate(2024, 6, 26)}) {
    EXPECT_EQ(Dia(cen, quarta).HorasDiurnas, 0) << pl::DateToStr(quarta);
    EXPECT_EQ(Dia(cen, quarta).HorasNoturnas, 480) << pl::DateToStr(quarta);
  }
  for (const pl::TDateTime outro : {EncodeDate(2024, 6, 4), EncodeDate(2024, 6, 6), EncodeDate(2024, 6, 13)}) {
    EXPECT_EQ(Dia(cen, outro).HorasDiurnas, 480) << pl::DateToStr(outro);
    EXPECT_EQ(Dia(cen, outro).HorasNoturnas, 0) << pl::DateToStr(outro);
    // Sharing a time table must not cost the other days their intervals either: both are still
    // listed.
    EXPECT_EQ(cen.Pre().Horarios[static_cast<std::size_t>(Indice(cen, outro))].size(), 2u) << pl::DateToStr(outro);
  }
}

TEST(PreCalculoEscala, CursoresReabertosComOutroLeiauteEntreFuncionarios) {
  // The schedule and time-table cursors are reloaded between two employees,
  // the same datasets with their columns in another order and other rows:
  // the second window reads the new columns, not those of the first layout.
  TCenario cen(kJunho, kFimJunho);
  cen.Preparar();
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 5)).HorasDiurnas, 480);
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 5)).CargaDiaria, 440);
  EXPECT_EQ(cen.Pre().FCargaIdeal, 13200);

  // The raw pointers are kept to prove below that the dataset objects are the same after the
  // reload. Column positions remembered for an object would then still look valid while pointing
  // at other columns.
  pl::TnClientDataSet* escala = cen.c.FcurEscala.get();
  pl::TnClientDataSet* horario = cen.c.FcurHorario.get();
  std::vector<std::vector<Variant>> dias;
  // The new week uses time table 4 from Monday to Friday, 2 on Saturday and 3 on Sunday, with 360
  // minutes a day and 10800 a month, so a value read from the old layout cannot pass for the new
  // one.
  for (int i = 0; i < 7; ++i)
    dias.push_back({0, 1, i < 5 ? 4 : (i == 5 ? 2 : 3), 0, 0, 360, 0, 10800, D(EncodeDate(2024, 1, 1) + i), 1});
  auto outraEscala = Cursor({{"CodigoSelecao"}, {"Turno"}, {"CodigoHorario"}, {"CodigoTabFeriado"}, {"TabelaFeriado"},
                             {"CargaHorDiaria"}, {"CargaHorSemanal"}, {"CargaHorMensal"}, {"Data", pl::ftDateTime},
                             {"CodigoEscala"}},
                            dias);
  // Loading through XML refills the existing object, whereas assigning `outraEscala` to the
  // container would have replaced it and missed the case under test.
  escala->LoadFromXmlString(outraEscala->SaveToXmlString());
  escala->SetIndexFieldNames("CodigoEscala;Data");
  // 22:00-02:00 on weekdays.
  auto outroHorario = Cursor({{"HoraSaida"}, {"HoraEntrada"}, {"TipoHorario"}, {"Seq"}, {"CodigoHorario"},
                              {"HORASINTRAJORNOTURNA"}, {"HORASINTRAJORDIURNA"}, {"IntraJornada"}},
                             {{0, 0, 2, 1, 2, 0, 0, 0}, {0, 0, 5, 1, 3, 0, 0, 0}, {120, 1320, 1, 1, 4, 20, 10, 1}});
  horario->LoadFromXmlString(outroHorario->SaveToXmlString());
  horario->SetIndexFieldNames("CodigoHorario;Seq");
  ASSERT_EQ(cen.c.FcurEscala.get(), escala);
  ASSERT_EQ(cen.c.FcurHorario.get(), horario);

  // Clears the first employee's data before the second preparation, the order in which consecutive
  // employees are handled here.
  cen.Pre().LimparDados();
  cen.Preparar();
  const auto& quarta = Dia(cen, EncodeDate(2024, 6, 5));
  EXPECT_EQ(quarta.CodigoHorario, 4);
  EXPECT_EQ(quarta.TipoHorario, thNormal);
  EXPECT_EQ(quarta.HorasDiurnas, 0);
  // 22:00 to 02:00 is 120 minutes on each side of midnight, all before 05:00.
  EXPECT_EQ(quarta.HorasNoturnas, 240);
  EXPECT_EQ(quarta.HorasIntraJornadaDiurna, 10);
  EXPECT_EQ(quarta.HorasIntraJornadaNoturna, 20);
  EXPECT_EQ(quarta.CargaDiaria, 360);
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 8)).TipoHorario, thFolga);
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 9)).TipoHorario, thDomingo);
  EXPECT_EQ(cen.Pre().FCargaIdeal, 10800);
}

TEST(PreCalculoEscala, TabelaDeFeriadosDaEscalaOuDaObra) {
  // The schedule's own table.
  TCenario propria(kJunho, kFimJunho);
  std::vector<TDiaEscala> dias = Semana(1, EncodeDate(2024, 1, 1));
  for (auto& d : dias) {
    // TabelaFeriado at 1 makes the schedule use the table in CodigoTabFeriado. The holiday of
    // table 4 on the 12th then has no effect, and the one of table 8 on the 13th counts.
    d.TabelaFeriado = 1;
    d.CodigoTabFeriado = 8;
  }
  propria.c.FcurEscala = Escala(dias);
  propria.c.FcurFeriado = Feriado({{4, EncodeDate(2024, 6, 12)}, {8, EncodeDate(2024, 6, 13)}});
  propria.Preparar();
  EXPECT_EQ(Dia(propria, EncodeDate(2024, 6, 12)).TipoHorario, thNormal);
  EXPECT_EQ(Dia(propria, EncodeDate(2024, 6, 13)).TipoHorario, thFeriado);

  // Work site of an allocation from the 10th, with apportionment and the
  // company's option of the work site's holidays.
  TCenario obra(kJunho, kFimJunho);
  obra.c.FUtilRateio = true;
  obra.c.FcurCfgEmpresaMox = CfgEmpresa({{"UTILOBRATOMADORTABFERIADO", 1}});
  obra.c.FcurFuncLocal = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATATRANSF", pl::ftDateTime}, {"CODIGOESTAB"}},
                                {{kEmpresa, kFunc, D(EncodeDate(2020, 1, 6)), 2}}, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  obra.c.FcurCfgEstabMox =
      Cursor({{"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"CODIGOTABFERESCALA"}, {"CODIGOTABFERIADO"}, {"CODIGOTABGPS"}},
             {{kEmpresa, 2, 4, 0, 0}}, "CODIGOEMPRESA;CODIGOESTAB");
  // The allocation to work site 30 starts on 10 June, and its null final date leaves it open. From
  // then on the work site's table 9 replaces the establishment's table 4; the two are not added
  // together.
  obra.c.FcurFuncOutraEmp =
      Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDateTime}, {"DATAFINAL", pl::ftDateTime},
              {"CODIGOOUTEMP"}},
             {{kEmpresa, kFunc, D(EncodeDate(2024, 6, 10)), Variant(), 30}}, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
  obra.c.FcurOutraEmpEmp = Largo(9, {{0, {"CODIGOEMPRESA"}}, {1, {"CODIGOOUTEMP"}}, {8, {"CODIGOTABFERIADO"}}},
                                 {{0, kEmpresa}, {1, 30}, {8, 9}}, "CODIGOEMPRESA;CODIGOOUTEMP");
  obra.c.FcurFeriado =
      Feriado({{4, EncodeDate(2024, 6, 5)}, {4, EncodeDate(2024, 6, 12)}, {9, EncodeDate(2024, 6, 13)}});
  obra.Preparar();
  EXPECT_EQ(Dia(obra, EncodeDate(2024, 6, 5)).TipoHorario, thFeriado);   // before the allocation
  EXPECT_EQ(Dia(obra, EncodeDate(2024, 6, 12)).TipoHorario, thNormal);   // the work site's table rules
  EXPECT_EQ(Dia(obra, EncodeDate(2024, 6, 13)).TipoHorario, thFeriado);
}

// Schedule 1 (13 200 a month) until the 10th of June, schedule 2 (10 800) from the 11th.
void TrocaNoDia11(TCenario& cen) {
  std::vector<TDiaEscala> dias = Semana(1, EncodeDate(2024, 1, 1), 13200, 440);
  for (const auto& d : Semana(2, EncodeDate(2024, 1, 1), 10800, 360)) dias.push_back(d);
  cen.c.FcurEscala = Escala(dias);
  // Each history row holds from its date until the next one starts, so the first row needs no end
  // date.
  cen.c.FcurFuncEscala = FuncEscala({{EncodeDate(2024, 1, 1), 1}, {EncodeDate(2024, 6, 11), 2}});
}

TEST(PreCalculoEscala, MensalistaComTrocaDeEscalaNoMesProporcionaACarga) {
  TCenario cen(kJunho, kFimJunho);
  TrocaNoDia11(cen);
  cen.Preparar();
  // Each schedule contributes its monthly load by days in force: 13200 / 30 x 10 = 4400 for the
  // 1st to the 10th, and 10800 / 30 x 20 = 7200 for the rest, 11600 in total.
  EXPECT_EQ(cen.Pre().FCargaIdeal, 4400 + 7200);
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 10)).CodigoEscala, 1);
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 11)).CodigoEscala, 2);
  EXPECT_EQ(Dia(cen, EncodeDate(2024, 6, 11)).CargaDiaria, 360);

  cen.Pre().CalcularCargaHoraMensal();
  // Unlike the ideal load, the monthly load is not shared out: it is the whole load of the
  // schedule in force at the end of the period.
  EXPECT_EQ(cen.Pre().FCargaHoraMensal, 10800);
  EXPECT_EQ(cen.Pre().FCargaHoraMensalReal, 10800);
  EXPECT_EQ(cen.Pre().FCargaHoraMensalFerias, 10800);
  // The change of schedule is reported as one notice group with one item for the employee.
  // CalcularCargaHoraMensal runs once before the check, so a repeated item would show up here.
  const auto& grupos = cen.c.FGerenteAviso->Grupos();
  ASSERT_EQ(grupos.size(), 1u);
  EXPECT_EQ(grupos[0].Titulo,
            "Funcionários com troca de escala na competência. Verifique as referências e valores dos eventos de "
            "horas.");
  ASSERT_EQ(grupos[0].Itens.size(), 1u);
  EXPECT_EQ(grupos[0].Itens[0].Empresa, kEmpresa);
  EXPECT_EQ(grupos[0].Itens[0].Contrato, kFunc);

  // The loaders hand the cursors over without an index: they are searched on
  // their leading columns all the same.
  TCenario semIndice(kJunho, kFimJunho);
  TrocaNoDia11(semIndice);
  // Removing the index before Preparar makes the lookups work without the order they would
  // otherwise find. The same 11600 must come out.
  for (auto* ds : {&semIndice.c.FcurEscala, &semIndice.c.FcurFuncEscala, &semIndice.c.FcurHorario,
                   &semIndice.c.FcurFeriado, &semIndice.c.FcurSituacao, &semIndice.c.FcurAfastamento}) {
    (*ds)->SetIndexFieldNames("");
    ASSERT_EQ((*ds)->GetIndexFieldNames(), "");
  }
  semIndice.Preparar();
  EXPECT_EQ(semIndice.Pre().FCargaIdeal, 11600);

  // One schedule all month: its whole load, no notice.
  TCenario unica(kJunho, kFimJunho);
  unica.Preparar();
  unica.Pre().CalcularCargaHoraMensal();
  EXPECT_EQ(unica.Pre().FCargaIdeal, 13200);
  EXPECT_EQ(unica.Pre().FCargaHoraMensal, 13200);
  EXPECT_TRUE(unica.c.FGerenteAviso->IsEmpty());
}

TEST(PreCalculoEscala, CargaMensalPelaColunaDoTipoDeCalculo) {
  struct TCaso {
    int tipoCalc;
    int carga;
  };
  // The calculation type selects the load column: the first three types take the monthly 13200 of
  // the schedule, the last two its daily 440.
  const TCaso casos[] = {{tncfNormal, 13200}, {tncfAdiantSal, 13200}, {tncfDecTerSal, 13200},
                         {tncfAbonoSal, 440},  {tncfDistrLucro, 440}};
  for (const auto& caso : casos) {
    TCenario cen(kJunho, kFimJunho, caso.tipoCalc);
    cen.Preparar();
    cen.Pre().CalcularCargaHoraMensal();
    EXPECT_EQ(cen.Pre().FCargaHoraMensal, caso.carga) << caso.tipoCalc;
  }
}

TEST(PreCalculoEscala, HoristaSomaAsHorasDosDiasDeTrabalhoEACargaDosDSR) {
  // June 2024: 20 working days of 480 minutes, 5 Sundays of 440, holiday on Wednesday the 12th.
  struct TCaso {
    int escalaMensalHor;
    int pagaFeriado;
    int cargaIdeal;
  };
  // With ESCALAMENSALHOR 1 and unpaid holidays, the 12th counts as a normal working day: 9600 +
  // 2200 = 11800. When holidays are paid it moves to the rest side at 440 and the sum is 11760.
  // With 2 the daily load is multiplied by the 30 days of the period, whatever kind of day each
  // one is.
  const TCaso casos[] = {{1, 0, 20 * 480 + 5 * 440}, {1, 1, 19 * 480 + 6 * 440}, {2, 0, 30 * 440}};
  for (const auto& caso : casos) {
    TCenario cen(kJunho, kFimJunho, tncfNormal, 5);
    cen.c.FcurCfgEmpresaMox =
        CfgEmpresa({{"ESCALAMENSALHOR", caso.escalaMensalHor}, {"PAGAFERIADO", caso.pagaFeriado}});
    std::vector<TDiaEscala> dias = Semana(1, EncodeDate(2024, 1, 1));
    for (auto& d : dias) {
      d.TabelaFeriado = 1;
      d.CodigoTabFeriado = 4;
    }
    cen.c.FcurEscala = Escala(dias);
    cen.c.FcurFeriado = Feriado({{4, EncodeDate(2024, 6, 12)}});
    cen.Preparar();
    EXPECT_EQ(cen.Pre().FCargaIdeal, caso.cargaIdeal) << caso.escalaMensalHor << "/" << caso.pagaFeriado;
    if (caso.escalaMensalHor == 2) {
      cen.Pre().CalcularCargaHoraMensal();
      EXPECT_EQ(cen.Pre().FCargaHoraMensal, caso.cargaIdeal);
      EXPECT_EQ(cen.Pre().FCargaHoraMensalReal, caso.cargaIdeal);
    }
  }
}

TEST(PreCalculoEscala, AdmissaoNoMesPagaOsDiasDesdeAAdmissao) {
  // Monthly-paid, admitted on the 16th: PGTOADMMENS 1 pays 30 - 15 days,
  // 2 pays the days from the admission to the period end.
  struct TCaso {
    int pgtoAdm;
    int carga;
  };
  // In June both ways arrive at 15 days, 30 - 15 and the 16th to the 30th, so the load is 6600.
  // With 0 the admission does not reduce the load.
  const TCaso casos[] = {{1, 13200 * 15 / 30}, {2, 13200 * 15 / 30}, {0, 13200}};
  for (const auto& caso : casos) {
    TCenario cen(kJunho, kFimJunho);
    cen.c.FcurFuncionario = Funcionario(EncodeDate(2024, 6, 16));
    cen.c.FcurCfgEmpresaMox = CfgEmpresa({{"PGTOADMMENS", caso.pgtoAdm}});
    cen.Preparar();
    EXPECT_EQ(cen.Pre().FCargaIdeal, caso.carga) << caso.pgtoAdm;
  }
}

TEST(PreCalculoEscala, EscalaSemDiasParaOCalculo) {
  TCenario cen(kJunho, kFimJunho);
  // The employee's history points to schedule 9, for which the schedule dataset has no rows.
  // Preparation stops with the number in the message instead of building a window of empty days.
  cen.c.FcurFuncEscala = FuncEscala({{EncodeDate(2024, 1, 1), 9}});
  EXPECT_EQ(MensagemDe([&] { cen.Preparar(); }), "Pré-Cálculo: Escala 9 não encontrada!");
}

TEST(PreCalculoEscala, TotaisDaSemanaParamNoFimDaJanela) {
  TCenario cen(kJunho, kFimJunho);
  cen.Preparar();
  TmoxOPreCalculo& pre = cen.Pre();
  // Entry 99 is 98 days, or 14 whole weeks, after the first Monday, so it is a Monday too. Just
  // three more entries follow it, and the week's sum has to stop at 102 instead of reading past
  // the end.
  const pl::TDateTime segunda99 = pre.FEscala[99].DataEscala;
  ASSERT_EQ(TmoxOPreCalculo::DiaDaSemana(segunda99), 1);
  EXPECT_EQ(pre.HorasDiurnasSemana(segunda99, false), 4 * 480);  // entries 99 to 102 only
  EXPECT_EQ(pre.HorasSemana(segunda99, false), 4 * 480);
  // Entry 92 starts the last complete week of the window, which gives the normal five days of 480.
  EXPECT_EQ(pre.HorasDiurnasSemana(pre.FEscala[92].DataEscala, false), 5 * 480);
  EXPECT_EQ(pre.HorasNoturnasSemana(pre.FEscala[92].DataEscala, false), 0);

  // Moves FSegunda from the start of the window to the Monday of the week asked for. Code that
  // needs the window's first date after this call should take it from FEscala[1].
  pre.CarregarHorasSemana(EncodeDate(2024, 6, 12), nullptr, false);
  EXPECT_EQ(pre.FSegunda, EncodeDate(2024, 6, 10));
  EXPECT_EQ(pre.FTotalHorasDiurnasSemana, 2400);
  EXPECT_EQ(pre.FTotalHorasSemana, 2400);
}

TEST(PreCalculoEscala, IndicesDaSemanaNosDiasDoPeriodo) {
  TCenario cen(kJunho, kFimJunho);
  int primeiro = 0, ultimo = 0;
  // Wednesday 5 June, day 5, not the end: back six days, never before day 1.
  cen.Pre().EncontrarIndicesSegundaDomingo(EncodeDate(2024, 6, 5), kFimJunho, 5, primeiro, ultimo);
  // Day 5 minus 6 would be -1, and the day lists are counted from 1.
  EXPECT_EQ(primeiro, 1);
  EXPECT_EQ(ultimo, 5);
  cen.Pre().EncontrarIndicesSegundaDomingo(EncodeDate(2024, 6, 16), kFimJunho, 16, primeiro, ultimo);
  // Sunday the 16th minus 6 is the 10th, the Monday of that week.
  EXPECT_EQ(primeiro, 10);
  EXPECT_EQ(ultimo, 16);
  // On the end date the week starts at its Monday (Sunday 30 June: Monday the 24th).
  cen.Pre().EncontrarIndicesSegundaDomingo(kFimJunho, kFimJunho, 30, primeiro, ultimo);
  EXPECT_EQ(primeiro, 24);
  EXPECT_EQ(ultimo, 30);
  cen.Pre().EncontrarIndicesSegundaDomingo(EncodeDate(2024, 7, 3), EncodeDate(2024, 7, 3), 33, primeiro, ultimo);
  // The last index is held at 32, the highest day the lists have, although day 33 was asked for.
  EXPECT_EQ(ultimo, 32);
}

TEST(PreCalculoEscala, SituacaoPorEscalaEHorasUteis) {
  TCenario mensal(kJunho, kFimJunho);
  // The third and fourth values of a row are the by-schedule flags for monthly-paid and hourly
  // employees. Rows 20 and 21 have them the opposite way round, so reading the wrong one flips the
  // answer.
  mensal.c.FcurSituacao = Situacao({{20, "10", 1, 0}, {21, "10", 0, 1, 0, "0", "Licença B"}, {22, "03", 1, 1}});
  EXPECT_TRUE(mensal.Pre().PorEscala(20));
  EXPECT_FALSE(mensal.Pre().PorEscala(21));
  // An unknown situation is an error and not a silent false. The message also names the company
  // and the employee, so that the run can be traced to a person's record.
  EXPECT_EQ(MensagemDe([&] { mensal.Pre().PorEscala(55); }),
            "Pré-Cálculo: Emp: 1 Func: 7 Pré-Cálculo: Situação 55 não encontrada!");
  TCenario horista(kJunho, kFimJunho, tncfNormal, 5);
  horista.c.FcurSituacao = Situacao({{20, "10", 1, 0}, {21, "10", 0, 1}});
  EXPECT_FALSE(horista.Pre().PorEscala(20));
  EXPECT_TRUE(horista.Pre().PorEscala(21));

  // Situations 20 and 21 share type 10 but disagree on useful hours.
  TDadosSituacao* licenca = nullptr;
  // The record must exist before ConfiguraHorasUteis, which sets the flag on it.
  mensal.c.EncontrarTipoSit(licenca, tntsLicencaMedica, true);
  mensal.Pre().ConfiguraHorasUteis();
  // When situations of one type disagree, useful hours stay on for the type, and the notice lists
  // the situation configured otherwise, here 21. Situation 22 has another type and is not
  // mentioned.
  EXPECT_TRUE(licenca->HoraUtil);
  const auto& grupos = mensal.c.FGerenteAviso->Grupos();
  ASSERT_EQ(grupos.size(), 1u);
  EXPECT_EQ(grupos[0].Titulo,
            "Existem Situações com divergência no parâmetro \"Hora Útil\" entre o \"Tipo Situação\" selecionado. "
            "Situações com Hora Útil configurada como \"Não\".");
  ASSERT_EQ(grupos[0].Itens.size(), 1u);
  EXPECT_EQ(grupos[0].Itens[0].Texto, "21 - Licença B");
}

TEST(PreCalculoEscala, CargaDasFeriasEDoAbono) {
  TCenario cen(kJunho, kFimJunho);
  // Gives the vacation event a load of its own, with a fraction, so that it differs from the 13200
  // of the schedule.
  cen.c.FcurFeriasEvento =
      Largo(11,
            {{0, {"CODIGOEMPRESA"}}, {1, {"CODIGOFUNCCONTR"}}, {2, {"CODIGOESTRUT", pl::ftString}},
             {3, {"CODIGOEVENTO"}}, {4, {"DATAINICIAL", pl::ftDateTime}}, {10, {"CARGA", pl::ftFloat}}},
            {{0, kEmpresa}, {1, kFunc}, {2, "99.02.01.01.002"}, {3, 5002}, {4, D(EncodeDate(2024, 6, 3))},
             {10, 12345.5}},
            "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOEVENTO;DATAINICIAL");
  cen.Preparar();
  cen.Pre().CalcularCargaHoraMensal();
  EXPECT_EQ(cen.Pre().FCargaHoraMensal, 13200);
  // The vacation load comes from the event and is rounded to a whole number: 12345.5 becomes
  // 12346, where cutting off the fraction would give 12345. The ordinary monthly load is not
  // touched by it.
  EXPECT_EQ(cen.Pre().FCargaHoraMensalFerias, 12346);

  // The allowance of a receipt dated in July takes the July days.
  TDadosSituacao* abono = nullptr;
  cen.c.EncontrarTipoSit(abono, tntsAbonoFerias, true);
  // The allowance date lies outside the June period on purpose: the number of days has to follow
  // this date and not the period.
  cen.c.curReciboFerias = Largo(17, {{0, {"CODIGOEMPRESA"}}, {1, {"CODIGOFUNCCONTR"}}, {8, {"DATAABONO", pl::ftDateTime}},
                                     {15, {"TIPOABONO"}}},
                                {{0, kEmpresa}, {1, kFunc}, {8, D(EncodeDate(2024, 7, 20))}, {15, 1}},
                                "CODIGOEMPRESA;CODIGOFUNCCONTR");
  cen.Pre().CalculaCargaHorariaMensalAbono();
  EXPECT_EQ(cen.Pre().FCargaHoraMensalAbono, cen.Pre().FCargaHoraMensalReal);  // no allowance minutes yet
  // The pointer obtained above still refers to the container's record, so this change is what the
  // second call sees. With minutes present the allowance load is worked out: 31 days of July at
  // 440 give 13640.
  abono->HorasDiurnas = 600;
  cen.Pre().CalculaCargaHorariaMensalAbono();
  EXPECT_EQ(cen.Pre().FCargaHoraMensalAbono, 13640);
}

}  // namespace
