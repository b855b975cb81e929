/*
 * Exercises the entry side of the pre-calculation: period limits, company and union options, hour
 * totals and the choice of road by calculation type. The tests build a TCenario, replace datasets
 * or flags on its container `cen.c`, then call IniciarVariaveis or the whole Calcular and read
 * public fields of the object that Pre() returns. Order matters, because IniciarVariaveis derives
 * its fields from the container as it stands at that moment, so a cursor has to be swapped in
 * before the call. Situation records live in the container, while the totals computed from them
 * are kept in the pre-calculation object until the next IniciarVariaveis.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;

// Both ends belong to the period, so these two dates span 30 days, which is also the FDiasCalculo
// expected further down.
const pl::TDateTime kJunho = EncodeDate(2024, 6, 1);
const pl::TDateTime kFimJunho = EncodeDate(2024, 6, 30);

TEST(PreCalculoEntrada, DiasAposOPeriodoTemUmMarcadorVazioCada) {
  struct TCaso {
    pl::TDateTime fim;
    // One more than the number of days in the period: 1 to 29 June is 29 days, so the first marker
    // sits on day 30. With an end on 1 July the period has 31 days and just day 32 is left for a
    // marker.
    int primeiroMarcador;
  };
  const TCaso casos[] = {{kFimJunho, 31}, {EncodeDate(2024, 6, 29), 30}, {EncodeDate(2024, 7, 1), 32}};
  for (const auto& caso : casos) {
    TCenario cen(kJunho, caso.fim);
    cen.Pre().IniciarVariaveis(cen.c.FcurFuncEscala.get());
    for (int dia = 1; dia <= 32; ++dia) {
      if (dia < caso.primeiroMarcador) {
        // GetHighPeriodo gives the highest index of the day's list, so -1 means empty and 0 means
        // exactly one entry. For an empty day GetDados returns null instead of failing.
        EXPECT_EQ(cen.Pre().GetHighPeriodo(dia), -1) << dia;
        EXPECT_EQ(cen.Pre().GetDados(dia, 0), nullptr) << dia;
        continue;
      }
      // Has to be an ASSERT: the entry is dereferenced right below, and an empty day would give a
      // null pointer.
      ASSERT_EQ(cen.Pre().GetHighPeriodo(dia), 0) << dia;
      const TDadosPreCalc* e = cen.Pre().GetDados(dia, 0);
      EXPECT_EQ(e->DataEscala, 0);
      EXPECT_EQ(e->TipoSit, tntsSemTipoSitDefinido);
      EXPECT_EQ(e->GetTotalHoras(), 0);
    }
  }
}

TEST(PreCalculoEntrada, AdmissaoNoPeriodoPreencheOsDiasAnterioresEComecaNaAdmissao) {
  TCenario cen(kJunho, kFimJunho);
  cen.c.FcurFuncionario = Funcionario(EncodeDate(2024, 6, 10));
  cen.Pre().IniciarVariaveis(cen.c.FcurFuncEscala.get());
  // An admission on the 10th leaves nine earlier days. Their entries carry real dates (day 1 is 1
  // June, day 9 is 9 June), unlike the markers after the period, whose date is 0.
  for (int dia = 1; dia <= 9; ++dia) {
    ASSERT_EQ(cen.Pre().GetHighPeriodo(dia), 0) << dia;
    const TDadosPreCalc* e = cen.Pre().GetDados(dia, 0);
    EXPECT_EQ(e->DataEscala, kJunho + dia - 1);
    EXPECT_EQ(e->TipoSit, tntsSemTipoSitDefinido);
    EXPECT_EQ(e->GetTotalHoras(), 0);
  }
  EXPECT_EQ(cen.Pre().GetHighPeriodo(10), -1);
  // FDia is left on the last day filled, so whatever continues from it starts at day 10, the
  // admission day, whose list is still empty.
  EXPECT_EQ(cen.Pre().FDia, 9);
  EXPECT_EQ(cen.Pre().FDataInicioCalculoHoras, EncodeDate(2024, 6, 10));

  // Admitted on the first day: nothing before it.
  TCenario primeiroDia(kJunho, kFimJunho);
  primeiroDia.c.FcurFuncionario = Funcionario(kJunho);
  primeiroDia.Pre().IniciarVariaveis(primeiroDia.c.FcurFuncEscala.get());
  EXPECT_EQ(primeiroDia.Pre().GetHighPeriodo(1), -1);
  EXPECT_EQ(primeiroDia.Pre().FDataInicioCalculoHoras, kJunho);
}

TEST(PreCalculoEntrada, AdmissaoAposOPeriodoParaOCalculo) {
  // The first date is the day right after the period end, the nearest admission that must stop the
  // run.
  for (const pl::TDateTime admissao : {EncodeDate(2024, 7, 1), EncodeDate(2024, 8, 15)}) {
    TCenario cen(kJunho, kFimJunho);
    cen.c.FcurFuncionario = Funcionario(admissao);
    EXPECT_EQ(MensagemDe([&] { cen.Pre().Calcular(); }),
              "Pré-Cálculo: Funcionário Admitido após o período de cálculo!");
  }
  // Admitted on the last day still calculates.
  TCenario ultimoDia(kJunho, kFimJunho);
  ultimoDia.c.FcurFuncionario = Funcionario(kFimJunho);
  EXPECT_NO_THROW(ultimoDia.Pre().IniciarVariaveis(ultimoDia.c.FcurFuncEscala.get()));
  // The filler entries reach day 29, the day before the admission on the 30th.
  EXPECT_EQ(ultimoDia.Pre().GetHighPeriodo(29), 0);
}

TEST(PreCalculoEntrada, RescisaoDistanteDoInicioLimitaOPeriodoA32Dias) {
  // A termination run over a long period: the day lists hold 32 days, so the
  // start moves to 31 days before the end once the termination date is 32
  // days or more after the start.
  const pl::TDateTime inicio = EncodeDate(2024, 5, 1);
  // 1 May to 10 June is 41 days counting both ends, more than the 32 day lists can take. Moving
  // the start to `fim - 31` gives 10 May, and 10 May to 10 June is exactly 32 days.
  const pl::TDateTime fim = EncodeDate(2024, 6, 10);
  struct TCaso {
    int diasAposInicio;
    pl::TDateTime inicioCalculo;
  };
  // Offsets 31 and 32 are the two sides of the limit. The limit looks at the termination date and
  // not at the period length, since the period is 41 days long in every row.
  const TCaso casos[] = {{30, inicio}, {31, inicio}, {32, fim - 31}, {40, fim - 31}};
  for (const auto& caso : casos) {
    TCenario cen(inicio, fim, tncfRescisao);
    cen.c.curRescisao = Largo(9, {{8, {"DATARESC", pl::ftDateTime}}}, {{8, D(inicio + caso.diasAposInicio)}});
    cen.Pre().IniciarVariaveis(cen.c.FcurFuncEscala.get());
    EXPECT_EQ(cen.Pre().FDataInicialCalculo, caso.inicioCalculo) << caso.diasAposInicio;
    // FDataDem takes the period end and not DATARESC: with an offset of 30 the termination date is
    // 31 May, yet 10 June is expected.
    EXPECT_EQ(cen.Pre().FDataDem, fim);
  }
  // Other calculation types keep the period.
  TCenario normal(inicio, EncodeDate(2024, 5, 31));
  // A termination row is present here too, 40 days after the start, so the unchanged start and the
  // zero FDataDem come from the calculation type and not from a missing row.
  normal.c.curRescisao = Largo(9, {{8, {"DATARESC", pl::ftDateTime}}}, {{8, D(inicio + 40)}});
  normal.Pre().IniciarVariaveis(normal.c.FcurFuncEscala.get());
  EXPECT_EQ(normal.Pre().FDataInicialCalculo, inicio);
  EXPECT_EQ(normal.Pre().FDataDem, 0);
}

TEST(PreCalculoEntrada, HorasDaSituacaoNoPeriodoSomamAsEntradasDosDias) {
  TCenario cen(kJunho, kFimJunho);
  cen.Pre().IniciarVariaveis(cen.c.FcurFuncEscala.get());
  auto& dias = cen.Pre().FDiaPeriodoCalculo;
  auto entrada = [&](int dia, TnTipoSit tipo, int diurna, int noturna) {
    // The list index is the day of the month and the entry's date must agree with it, hence
    // `kJunho + dia - 1`. The queries below select by date, so an entry with a wrong date would be
    // counted in the wrong range.
    dias[static_cast<std::size_t>(dia)].push_back(std::make_unique<TDadosPreCalc>(
        kJunho + dia - 1, 1, tipo, 1, 1, 1, thNormal, diurna, noturna, false));
  };
  entrada(3, tntsTrabalhando, 480, 0);
  entrada(3, tntsFaltas, 60, 10);
  entrada(4, tntsTrabalhando, 400, 80);
  entrada(5, tntsLicencaMedica, 480, 0);
  TmoxOPreCalculo& pre = cen.Pre();
  const pl::TDateTime d3 = kJunho + 2, d4 = kJunho + 3, d5 = kJunho + 4;

  // An empty set of types means no filter on type. The last argument picks the side: true sums
  // daytime minutes (1420 here), false sums night minutes (90).
  EXPECT_EQ(pre.GetHoraSituacaoPeriodo({}, kJunho, kFimJunho, {}, true), 480 + 60 + 400 + 480);
  EXPECT_EQ(pre.GetHoraSituacaoPeriodo({}, kJunho, kFimJunho, {}, false), 10 + 80);
  EXPECT_EQ(pre.GetHoraSituacaoPeriodo({tntsTrabalhando}, kJunho, kFimJunho, {}, true), 880);
  EXPECT_EQ(pre.GetHoraSituacaoPeriodo({tntsFaltas, tntsLicencaMedica}, kJunho, kFimJunho, {}, true), 540);
  // Both ends count; dates to ignore never do.
  EXPECT_EQ(pre.GetHoraSituacaoPeriodo({}, d4, d5, {}, true), 880);
  // Skipping the 4th drops its 400 minutes and leaves 1020 from the 3rd and the 5th.
  EXPECT_EQ(pre.GetHoraSituacaoPeriodo({}, d3, d5, {d4}, true), 480 + 60 + 480);
  EXPECT_EQ(pre.GetHoraSituacaoPeriodo({}, d3, d5, {d3, d5}, true), 400);
  // Placeholders (dated 0) fall in no real range.
  EXPECT_EQ(pre.GetHoraSituacaoPeriodo({}, kFimJunho + 1, kFimJunho + 5, {}, true), 0);
}

TEST(PreCalculoEntrada, SeparacaoDoDSRDoHoristaEDSRDeFeriadoApartado) {
  // (salary kind, SEPDSRHRMENSFER, SEPDSRMENS) -> FSepararDSRMensFer, GerarTipoSit94
  struct TCaso {
    int tipoSalario;
    int separar;
    int sepDSRMens;
    int esperado;
    bool tipo94;
  };
  // For the hourly kind (5), settings 0 and 2 both become 7 and the rest keep their value; type 94
  // is then generated for 1, 3, 4 and 6. For the monthly kind (1) the setting is kept as it is,
  // and type 94 appears in these rows only when SEPDSRMENS is not zero and the setting is 2 or 4.
  const TCaso casos[] = {
      {5, 2, 0, 7, false}, {5, 0, 0, 7, false}, {5, 1, 0, 1, true},  {5, 3, 0, 3, true},
      {5, 4, 0, 4, true},  {5, 5, 0, 5, false}, {5, 6, 0, 6, true},  {1, 2, 0, 2, false},
      {1, 2, 3, 2, true},  {1, 1, 0, 1, false}, {1, 4, 1, 4, true},  {1, 3, 1, 3, false},
      {1, 0, 1, 0, false},
  };
  for (const auto& caso : casos) {
    TCenario cen(kJunho, kFimJunho, tncfNormal, caso.tipoSalario);
    cen.c.FcurCfgEmpresaMox = CfgEmpresa({{"SEPDSRHRMENSFER", caso.separar}, {"SEPDSRMENS", caso.sepDSRMens}});
    cen.Pre().IniciarVariaveis(cen.c.FcurFuncEscala.get());
    EXPECT_EQ(cen.Pre().FSepararDSRMensFer, caso.esperado) << caso.tipoSalario << "/" << caso.separar;
    EXPECT_EQ(cen.Pre().GerarTipoSit94(), caso.tipo94) << caso.tipoSalario << "/" << caso.separar;
  }
}

TEST(PreCalculoEntrada, OpcoesDaEmpresaEDoSindicatoNaEntrada) {
  TCenario cen(kJunho, kFimJunho, tncfNormal, 5);
  cen.c.FcurCfgEmpresaMox =
      CfgEmpresa({{"PAGAFERIADO", 1}, {"PERDEDSRFALTAS", 3}, {"HORASNOT5230", 1}, {"ESCALAMENSALHOR", 4}});
  // The arguments are night start, night end, continuation code and limit time, with times in
  // minutes of the day: 1320 is 22:00 and 1380 is 23:00.
  cen.c.curSindicato = Sindicato(1320, 300, "2", 1380);
  cen.Pre().IniciarVariaveis(cen.c.FcurFuncEscala.get());
  TmoxOPreCalculo& pre = cen.Pre();
  EXPECT_TRUE(pre.FPagaFeriadoDSR);
  EXPECT_EQ(pre.FPerdeDSRFaltas, 3);
  EXPECT_TRUE(pre.FHorasNot5230);
  EXPECT_EQ(pre.FEscalaMensalHor, 2);  // the company's 4 is read as 2
  EXPECT_EQ(pre.FHoraLimite, 1380);
  EXPECT_EQ(pre.FContinuaHorarioNoturno, 2);
  EXPECT_EQ(pre.FDiasCalculo, 30);
  // Thirty days before 1 June is Thursday 2 May, and the Monday of that week is 29 April. Schedule
  // windows begin on this date, so they start on a whole week.
  EXPECT_EQ(pre.FSegunda, EncodeDate(2024, 4, 29));  // Monday of the week 30 days before
  EXPECT_EQ(TmoxOPreCalculo::DiaDaSemana(pre.FSegunda), 1);

  // A 13th-salary advance works like a monthly-paid employee.
  TCenario adiantamento(kJunho, kFimJunho, tncfDecTerAdiant, 5);
  adiantamento.Pre().IniciarVariaveis(adiantamento.c.FcurFuncEscala.get());
  EXPECT_EQ(adiantamento.Pre().FEscalaMensalHor, 3);
}

TEST(PreCalculoEntrada, FaixaDiurnaVaiDoFimDaNoiteAteOMinutoAntesDela) {
  // (night start, night end) -> first and last daytime minute, night told apart
  struct TCaso {
    int inicioNoturno;
    int fimNoturno;
    int primeiroDiurno;
    int ultimoDiurno;
    bool noturna;
  };
  // The day runs from the night end to one minute before the night start: 1260 and 360 give 360 to
  // 1259. A night end of 0 is replaced by 300 and not taken as midnight. With both at 0 the range
  // is still 300 to 1319, but FCalcularNoturna is off.
  const TCaso casos[] = {{1320, 300, 300, 1319, true},
                         {1260, 360, 360, 1259, true},
                         {1320, 0, 300, 1319, true},
                         {0, 0, 300, 1319, false}};
  for (const auto& caso : casos) {
    TCenario cen(kJunho, kFimJunho);
    cen.c.curSindicato = Sindicato(caso.inicioNoturno, caso.fimNoturno);
    cen.Pre().IniciarVariaveis(cen.c.FcurFuncEscala.get());
    EXPECT_EQ(cen.Pre().FHoraInicioExp, caso.primeiroDiurno) << caso.inicioNoturno << "-" << caso.fimNoturno;
    EXPECT_EQ(cen.Pre().FHoraFinalExp, caso.ultimoDiurno) << caso.inicioNoturno << "-" << caso.fimNoturno;
    EXPECT_EQ(cen.Pre().FCalcularNoturna, caso.noturna);
  }
}

TEST(PreCalculoEntrada, CargaDiariaDaEscalaEmVigorNoFimDoPeriodo) {
  TCenario cen(kJunho, kFimJunho);
  std::vector<TDiaEscala> dias = Semana(1, EncodeDate(2024, 1, 1), 13200, 440);
  for (const auto& d : Semana(2, EncodeDate(2024, 1, 1), 10800, 360)) dias.push_back(d);
  cen.c.FcurEscala = Escala(dias);
  // The change on 20 June falls inside the period. Schedule 2 is in force on the 30th, so its 360
  // minutes win over the 440 of schedule 1, and the change is flagged on the container.
  cen.c.FcurFuncEscala = FuncEscala({{EncodeDate(2024, 1, 1), 1}, {EncodeDate(2024, 6, 20), 2}});
  cen.Pre().IniciarVariaveis(cen.c.FcurFuncEscala.get());
  EXPECT_EQ(cen.c.FCargaDiaria, 360);
  EXPECT_TRUE(cen.c.FTrocouEscalaCompet);

  // A history that starts after the period gives no daily load.
  TCenario depois(kJunho, kFimJunho);
  depois.c.FcurFuncEscala = FuncEscala({{EncodeDate(2024, 7, 1), 1}});
  depois.Pre().IniciarVariaveis(depois.c.FcurFuncEscala.get());
  EXPECT_EQ(depois.c.FCargaDiaria, 0);
}

TEST(PreCalculoEntrada, TotaisDeHorasPorClasseDeSituacao) {
  TCenario cen(kJunho, kFimJunho, tncfNormal, 1);
  cen.Pre().IniciarVariaveis(cen.c.FcurFuncEscala.get());
  auto horas = [&](TnTipoSit tipo, int diurnas, int noturnas) {
    TDadosSituacao* r = nullptr;
    // With true as the last argument a record is handed back even for a type the container does
    // not hold yet, which is why `r` is written through without a check. Calling `horas` again for
    // the same type overwrites its minutes.
    cen.c.EncontrarTipoSit(r, tipo, true);
    r->HorasDiurnas = diurnas;
    r->HorasNoturnas = noturnas;
  };
  horas(tntsTrabalhando, 1000, 100);
  horas(tntsPremioFerias, 10, 1);       // 15
  horas(tntsSuspensao, 5000, 500);      // 27: not counted
  horas(tntsAcompanhamentoMembroFamiliar, 20, 2);  // 30
  horas(tntsFeriasIndenizadas, 7000, 700);         // 71: not counted
  horas(tntsAvisoPrevioTrabalhado, 30, 3);         // 72
  horas(tntsAvisoPrevioIndenizado, 200, 20);       // 80: indemnified
  horas(tntsDSRSaldoSalarioIndenizado, 40, 4);     // 87
  horas(tntsDSRFeriado, 50, 5);                    // 94
  horas(tntsDSRNormal, 60, 6);                     // 97
  horas(tntsFaltas, 9000, 900);                    // 99: not counted
  TmoxOPreCalculo& pre = cen.Pre();
  // Comes to 1170. Type 80 is indemnified and goes to the other total, and 87 is in neither
  // daytime total for this monthly-paid employee.
  EXPECT_EQ(pre.GetTotalHorasDiurnas(), 1000 + 10 + 20 + 30 + 50 + 60);
  EXPECT_EQ(pre.GetTotalHorasNoturnas(), 100 + 1 + 2 + 3 + 5 + 6);
  // Monthly-paid, SEPDSRMENS 0: 87 counts in the night indemnified total only.
  EXPECT_EQ(pre.GetTotalHorasDiurnasIndenizadas(), 200);
  EXPECT_EQ(pre.GetTotalHorasNoturnasIndenizadas(), 20 + 4);
  // Cached until the next employee.
  horas(tntsTrabalhando, 0, 0);
  // The working record now holds zero, yet 1170 is still returned from the kept total.
  // IniciarVariaveis drops that total but leaves the container's records alone, so the new sum is
  // 1170 - 1000 = 170.
  EXPECT_EQ(pre.GetTotalHorasDiurnas(), 1170);
  pre.IniciarVariaveis(cen.c.FcurFuncEscala.get());
  EXPECT_EQ(pre.GetTotalHorasDiurnas(), 170);

  // A director counts 87 and 88 in both indemnified totals.
  cen.c.FDiretor = true;
  pre.IniciarVariaveis(cen.c.FcurFuncEscala.get());
  EXPECT_EQ(pre.GetTotalHorasDiurnasIndenizadas(), 240);
  EXPECT_EQ(pre.GetTotalHorasNoturnasIndenizadas(), 24);
}

TEST(PreCalculoEntrada, TotaisPorTipoDeAulaFiltramOTipoDeAula) {
  TCenario cen(kJunho, kFimJunho);
  auto horas = [&](TnTipoSit tipo, int aula, int diurnas, int noturnas) {
    TDadosSituacaoTipoAula* r = nullptr;
    cen.c.EncontrarTipoSitTipoAula(r, tipo, aula, true);
    r->HorasDiurnas = diurnas;
    r->HorasNoturnas = noturnas;
  };
  horas(tntsTrabalhando, 3, 600, 60);
  horas(tntsTrabalhando, 5, 300, 30);
  horas(tntsFaltas, 3, 120, 12);
  horas(tntsAvisoPrevioIndenizado, 5, 90, 9);
  TmoxOPreCalculo& pre = cen.Pre();
  EXPECT_EQ(pre.GetTotalHorasDiurnasTipoAula(3), 600);
  // Class type 0 means no filter: 600 + 300. The 120 minutes of absence stay out, as absences do
  // in the general totals.
  EXPECT_EQ(pre.GetTotalHorasDiurnasTipoAula(0), 900);
  EXPECT_EQ(pre.GetTotalHorasNoturnasTipoAula(5), 30);
  EXPECT_EQ(pre.GetTotalHorasDiurnasIndenizadasTipoAula(5), 90);
  EXPECT_EQ(pre.GetTotalHorasNoturnasIndenizadasTipoAula(3), 0);
}

TEST(PreCalculoEntrada, CaminhoDoCalculoSegueOTipoDeCalculo) {
  // The monthly and intermittent roads run to their end; a vacation run
  // without the receipt it stands on stops with a message.
  struct TCaso {
    int tipoCalc;
    int categoria;
    // Null means the run must end without a message. A leading '!' marks the rest of the text as
    // the whole message expected.
    const char* membro;
  };
  const TCaso casos[] = {
      {tncfNormal, 101, nullptr},
      {tncfFerias, 101, "!Pré-Cálculo: Recibo de férias do funcionário não encontrado!"},
      {tncfFeriasColet, 101, "!Pré-Cálculo: Recibo de férias do funcionário não encontrado!"},
      {tncfDistrLucro, 111, nullptr},
      {tncfNormal, 111, nullptr},
  };
  for (const auto& caso : casos) {
    TCenario cen(kJunho, kFimJunho, caso.tipoCalc);
    cen.c.FcurFuncionario = Funcionario(EncodeDate(2020, 1, 6), 0, caso.categoria);
    EXPECT_EQ(MensagemDe([&] { cen.Pre().Calcular(); }),
              !caso.membro         ? std::string()
              : caso.membro[0] == '!' ? std::string(caso.membro + 1)
                                      : std::string(caso.membro) + ": não disponível ainda")
        << caso.tipoCalc;
    // The window is laid before the road is taken.
    EXPECT_EQ(cen.Pre().FEscala[1].DataEscala, EncodeDate(2024, 4, 29)) << caso.tipoCalc;
  }
}

TEST(PreCalculoEntrada, DezembroPassaAntesPelasEscalasSemReducao) {
  // Schedule 2 is a working-time reduction from November; schedule 1 the
  // one without it. The December pass lays the window of schedule 1 first and
  // keeps its monthly workload; the ordinary pass then lays schedule 2.
  // Other runs only see schedule 2 (a vacation run without its receipt stops).
  struct TCaso {
    pl::TDateTime inicio;
    int tipoCalc;
    int escalaDaJanela;
  };
  const TCaso casos[] = {{EncodeDate(2024, 12, 1), tncfDecTerSal, 1},
                         {EncodeDate(2024, 12, 1), tncfNormal, 1},
                         {EncodeDate(2024, 12, 1), tncfFerias, 2},
                         {EncodeDate(2024, 11, 1), tncfNormal, 2}};
  for (const auto& caso : casos) {
    // DateOf drops the time of day, so the period end is a plain date like the ones other tests
    // pass.
    TCenario cen(caso.inicio, pl::DateOf(pl::EndOfTheMonth(caso.inicio)), caso.tipoCalc);
    std::vector<TDiaEscala> dias = Semana(1, EncodeDate(2024, 1, 1), 13200, 440);
    for (const auto& d : Semana(2, EncodeDate(2024, 1, 1), 8800, 300)) dias.push_back(d);
    cen.c.FcurEscala = Escala(dias);
    // The history with the reduction begins on 1 November, so schedule 2 covers both the November
    // and the December period. The separate history without it has been on schedule 1 since
    // January.
    cen.c.FcurFuncEscala = FuncEscala({{EncodeDate(2024, 11, 1), 2}});
    cen.c.FcurFuncEscalaSemReducao = FuncEscala({{EncodeDate(2024, 1, 1), 1}});
    const std::string mensagem = MensagemDe([&] { cen.Pre().Calcular(); });
    EXPECT_EQ(mensagem, caso.tipoCalc == tncfFerias
                            ? "Pré-Cálculo: Recibo de férias do funcionário não encontrado!"
                            : "")
        << caso.tipoCalc;
    // Entry 60 is 59 days after the window's first Monday: 26 December for the December runs and
    // 28 November for the November one. Finding schedule 2 there shows that the ordinary pass came
    // last and overwrote the window of schedule 1.
    EXPECT_EQ(cen.Pre().FEscala[60].CodigoEscala, 2) << caso.tipoCalc;
    EXPECT_EQ(cen.c.FCargaDiaria, 300) << caso.tipoCalc;
    // The monthly load kept by the December pass is the lasting trace of it. Zero means the pass
    // did not take place, as in the vacation run and in November.
    EXPECT_EQ(cen.Pre().FCargaHoraMensalReducao, caso.escalaDaJanela == 1 ? 13200 : 0) << caso.tipoCalc;
  }
}

TEST(PreCalculoEntrada, SemContainerOCalculoAvisa) {
  // Built directly and not through TCenario, so it has no container. Calcular must report that
  // before it reads anything from one.
  TmoxOPreCalculo pre;
  EXPECT_EQ(MensagemDe([&] { pre.Calcular(); }), "Pré-Cálculo: Contêiner de cálculo não informado!");
}

TEST(PreCalculoEntrada, TipoDaSituacaoDaEmpresa) {
  TCenario cen(kJunho, kFimJunho);
  // The type is stored as text. A leading blank, as in " 27", must not stop the conversion.
  cen.c.FcurSituacao = Situacao({{1, "01"}, {4, "xx"}, {10, "10"}, {27, " 27"}});
  EXPECT_EQ(cen.Pre().PegarTipoSit(10), 10);
  EXPECT_EQ(cen.Pre().PegarTipoSit(27), 27);
  // Zero is the answer both for unreadable text and for an unknown situation, so a caller cannot
  // tell the two apart by the result.
  EXPECT_EQ(cen.Pre().PegarTipoSit(4), 0);    // not a number
  EXPECT_EQ(cen.Pre().PegarTipoSit(500), 0);  // missing
}

}  // namespace
