// Daily walk of the monthly pre-calculation, weekly-rest losses, hour totals
// and the summary records, end to end on in-memory cursors.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/precalculation/nmoxOPrecalculoAjuste.h"
#include "wagecore/precalculation/nmoxOPrecalculoLcto.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;

const pl::TDateTime kJunho = EncodeDate(2024, 6, 1);
const pl::TDateTime kFimJunho = EncodeDate(2024, 6, 30);

// June 2024 of a monthly employee: Monday to Friday 08:00-12:00 and
// 13:00-17:00 (480 minutes), Saturday off, Sunday of rest; a holiday on
// Thursday the 20th; an absence (situation 99) on Wednesday the 12th.
struct TMes {
  explicit TMes(std::map<std::string, int> cfg = {{"CALCULOFALTAS", 1}, {"PERDEDSRFALTAS", 2}, {"PAGAFERIADO", 1}},
                int perdeDSR = 1, int dsrAfastamento = 1)
      : cen(kJunho, kFimJunho) {
    std::vector<TDiaEscala> dias = Semana(1, EncodeDate(2024, 1, 1), 13200, 480);
    for (auto& d : dias) d.TabelaFeriado = 1, d.CodigoTabFeriado = 8;
    cen.c.FcurEscala = Escala(dias);
    cen.c.FcurFeriado = Feriado({{8, EncodeDate(2024, 6, 20)}});
    cen.c.FcurCfgEmpresaMox = CfgEmpresa(cfg);
    TSituacao falta{99, "99"};
    falta.DSRAfastamento = dsrAfastamento;
    cen.c.FcurSituacao = Situacao({{1, "01"}, {10, "10"}, falta});
    TAfastamento a;
    a.DataAfast = a.DataTermino = EncodeDate(2024, 6, 12);
    a.CodigoSit = 99;
    a.TipoSit = "99";
    a.PerdeDSR = perdeDSR;
    cen.c.FcurAfastamento = Afastamento({a});
  }
  TDadosSituacao H(TnTipoSit t) { return *cen.c.GetHorasPreCalc(t); }
  TCenario cen;
};

TDadosPreCalc& Entrada(TCenario& cen, pl::TDateTime data, int indice = 0) {
  const int dia = static_cast<int>(data - kJunho) + 1;
  TDadosPreCalc* e = cen.Pre().GetDados(dia, indice);
  EXPECT_NE(e, nullptr) << pl::DateToStr(data) << " " << indice;
  static TDadosPreCalc vazio;
  return e ? *e : vazio;
}

void QtdeHoraFalta(TCenario& cen, int minutos) {
  auto& af = *cen.c.FcurAfastamento;
  af.First();
  af.Edit();
  af.FieldByName("QTDEHORAFALTA")->SetAsInteger(minutos);
  af.Post();
}

TEST(PreCalculoDia, MesDeMensalistaComFeriadoEFaltaDeUmDia) {
  TMes m;
  ASSERT_EQ(MensagemDe([&] { m.cen.Pre().Calcular(); }), "");
  auto& c = m.cen.c;
  auto& p = m.cen.Pre();

  // The day entries: the absence on Wednesday, the Sunday of its week
  // re-labelled as absence (loss mode 2), the holiday as a rest day.
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 12)).TipoSit, tntsFaltas);
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 12)).HoraDiurna, 480);
  EXPECT_TRUE(Entrada(m.cen, EncodeDate(2024, 6, 12)).PerdeDSR);
  EXPECT_EQ(p.GetHighPeriodo(12), 0);  // no working entry beside the absence
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 16)).TipoSit, tntsFaltas);
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 16)).TipoHorario, thDomingo);
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 20)).TipoSit, tntsTrabalhando);
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 20)).TipoHorario, thFeriado);
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 20)).HoraDiurna, 480);
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 15)).TipoHorario, thFolga);
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 15)).GetTotalHoras(), 0);

  // Weekly rest lost by the absence.
  EXPECT_EQ(m.H(tntsDSRAfastamentoPerde).HorasDiurnas, -480);
  EXPECT_EQ(m.H(tntsAfastamentoQuandoSituacaoPerdeDSR).HorasDiurnas, -480);
  EXPECT_EQ(p.FTotalDiaNormal, 24);
  EXPECT_EQ(p.FTotalDiaDSR, 6);

  // Separated rest (SEPDSRMENS 0): the rest goes into the working minutes and
  // is kept apart in 96; the lost rest of the absence in 95.
  EXPECT_EQ(m.H(tntsDSRNormalSeparado).HorasDiurnas, 2880);
  EXPECT_EQ(m.H(tntsDSRFaltaSeparado).HorasDiurnas, 480);
  EXPECT_EQ(m.H(tntsFaltas).HorasDiurnas, 960);
  EXPECT_EQ(c.GetHorasPreCalc(tntsDSRNormal)->TipoSit, tntsSemTipoSitDefinido);  // deleted
  EXPECT_EQ(c.GetHorasPreCalc(tntsDSRFaltas)->TipoSit, tntsSemTipoSitDefinido);
  // The ideal workload (13 200) minus the walked one (12 000) tops up the
  // working minutes.
  EXPECT_EQ(p.FCargaIdeal, 13200);
  EXPECT_EQ(p.FCargaReal, 12000);
  EXPECT_EQ(m.H(tntsTrabalhando).HorasDiurnas, 13200);

  // Summary records.
  EXPECT_EQ(c.FHorasNormais->HorasDiurnas, 13200 - 2880);
  EXPECT_EQ(c.FHorasFaltas->HorasDiurnas, 480);
  EXPECT_EQ(c.FDSRFalta->HorasDiurnas, 480);
  EXPECT_EQ(c.FDSRNormal->HorasDiurnas, 2880);
  EXPECT_EQ(c.FDSRFeriados->GetTotalHoras(), 0);
  EXPECT_EQ(c.FHorasNoturnasLancadas->GetTotalHoras(), 0);

  // Days and rest days of June (5 Sundays and the holiday) and of May (4 Sundays).
  EXPECT_EQ(p.FTotalDiaMes, 30);
  EXPECT_EQ(p.FTotaDSRDiaMes, 6);
  EXPECT_EQ(p.FTotalDiaMesAnterior, 31);
  EXPECT_EQ(p.FTotaDSRDiaMesAnterior, 4);
  EXPECT_EQ(m.H(tntsDSRTotalMes).HorasDiurnas, 6 * 480);
}

// The same rows in a dataset of the columns in reverse order.
std::unique_ptr<pl::TnClientDataSet> ColunasInvertidas(pl::TnClientDataSet& ds) {
  auto r = std::make_unique<pl::TnClientDataSet>();
  for (int i = ds.FieldCount() - 1; i >= 0; --i)
    r->AddField(ds.Fields(i)->FieldName(), ds.Fields(i)->DataType(), ds.Fields(i)->Size());
  r->CreateDataSet();
  r->SetnLogChanges(false);
  for (ds.First(); !ds.Eof(); ds.Next()) {
    std::vector<Variant> linha;
    for (int i = ds.FieldCount() - 1; i >= 0; --i) linha.push_back(ds.Fields(i)->AsVariant());
    r->AppendRecord(linha);
  }
  return r;
}

TEST(PreCalculoDia, CursorDeAfastamentosReabertoComOutroLeiauteEntreFuncionarios) {
  TMes m;
  ASSERT_EQ(MensagemDe([&] { m.cen.Pre().Calcular(); }), "");
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 12)).TipoSit, tntsFaltas);
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 13)).TipoSit, tntsTrabalhando);

  // The next employee's leaves come in the same dataset, reloaded with its
  // columns in reverse order: the absence now on Thursday the 13th, from
  // 13:00 on (a part of the day).
  TAfastamento a;
  a.DataAfast = a.DataTermino = EncodeDate(2024, 6, 13);
  a.CodigoSit = 99;
  a.TipoSit = "99";
  a.PerdeDSR = 1;
  a.HoraAfast = 780;
  auto novos = Afastamento({a});
  pl::TnClientDataSet* af = m.cen.c.FcurAfastamento.get();
  af->LoadFromXmlString(ColunasInvertidas(*novos)->SaveToXmlString());
  af->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST");
  ASSERT_EQ(m.cen.c.FcurAfastamento.get(), af);
  ASSERT_EQ(af->Fields(0)->FieldName(), "TIPOSIT");

  m.cen.c.FHoraPorSituacao.clear();
  m.cen.Pre().LimparDados();
  ASSERT_EQ(MensagemDe([&] { m.cen.Pre().Calcular(); }), "");
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 12)).TipoSit, tntsTrabalhando);
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 13)).TipoSit, tntsFaltas);
  EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 13)).HoraDiurna, 240);
  EXPECT_TRUE(Entrada(m.cen, EncodeDate(2024, 6, 13)).PerdeDSR);
}

TEST(PreCalculoDia, SemanaPerdeOsDescansosPeloModoDaEmpresa) {
  // Absence on Wednesday the 19th; the holiday on Thursday the 20th and
  // Sunday the 23rd are the week's rest days (2 400 scheduled minutes).
  struct TCaso {
    int modo;
    pl::TDateTime falta;
    int perdaFeriado;  // minutes the holiday loses
    int perdaDomingo;
  };
  const TCaso casos[] = {
      {1, EncodeDate(2024, 6, 19), 480, 480}, {2, EncodeDate(2024, 6, 19), 0, 480},
      {3, EncodeDate(2024, 6, 19), 480, 0},   {4, EncodeDate(2024, 6, 22), 0, 480},
      {5, EncodeDate(2024, 6, 19), 96, 96},   {6, EncodeDate(2024, 6, 19), 0, 0},
  };
  for (const auto& caso : casos) {
    TMes m({{"CALCULOFALTAS", 1}, {"PERDEDSRFALTAS", caso.modo}, {"PAGAFERIADO", 1}});
    TAfastamento a;
    a.DataAfast = a.DataTermino = caso.falta;
    a.CodigoSit = 99;
    a.TipoSit = "99";
    a.PerdeDSR = 1;
    m.cen.c.FcurAfastamento = Afastamento({a});
    if (caso.falta == EncodeDate(2024, 6, 22)) {
      // Saturday is a day off: the absence takes no minutes but still counts.
    }
    ASSERT_EQ(MensagemDe([&] { m.cen.Pre().Calcular(); }), "") << caso.modo;
    EXPECT_EQ(m.H(tntsDSRAfastamentoPerde).HorasDiurnas, -(caso.perdaFeriado + caso.perdaDomingo)) << caso.modo;
    // Re-labelled rest days: whole entries in modes 1-4, a share in mode 5.
    auto perdido = [&](pl::TDateTime d) {
      int minutos = 0;
      const int dia = static_cast<int>(d - kJunho) + 1;
      for (int i = 0; i <= m.cen.Pre().GetHighPeriodo(dia); ++i)
        if (m.cen.Pre().GetDados(dia, i)->TipoSit == tntsFaltas) minutos += m.cen.Pre().GetDados(dia, i)->HoraDiurna;
      return minutos;
    };
    EXPECT_EQ(perdido(EncodeDate(2024, 6, 20)), caso.perdaFeriado) << caso.modo;
    EXPECT_EQ(perdido(EncodeDate(2024, 6, 23)), caso.perdaDomingo) << caso.modo;
    if (caso.modo == 5) { EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 23)).HoraDiurna, 480 - 96); }
  }
}

TEST(PreCalculoDia, FeriasNoDomingoDaSemanaNaoPerdeDescanso) {
  TMes m({{"CALCULOFALTAS", 1}, {"PERDEDSRFALTAS", 2}});
  m.cen.Preparar();
  auto& p = m.cen.Pre();
  // Walk stands on Sunday the 16th, the 16th day of the period.
  p.FDia = 16;
  p.FDataInicioCalculoHoras = EncodeDate(2024, 6, 16);
  p.FSegunda = EncodeDate(2024, 6, 10);
  p.FDomingo = EncodeDate(2024, 6, 16);
  p.FDiaPeriodoCalculo[12].push_back(std::make_unique<TDadosPreCalc>(EncodeDate(2024, 6, 12), 99, tntsFaltas, 1, 1, 1,
                                                                     thNormal, 480, 0, true));
  std::int32_t d = 0, n = 0;
  bool perde = false;
  p.CalcularFaltas(d, n, perde);
  EXPECT_TRUE(perde);
  EXPECT_EQ(d, 480);
  p.FDiaPeriodoCalculo[16].push_back(std::make_unique<TDadosPreCalc>(EncodeDate(2024, 6, 16), 2, tntsFerias, 1, 3, 1,
                                                                     thDomingo, 480, 0, false));
  p.CalcularFaltas(d, n, perde);
  EXPECT_FALSE(perde);
  EXPECT_EQ(d, 0);
}

TEST(PreCalculoDia, SemanaQueComecaAntesDoPeriodoLeAsFaltasDosAfastamentos) {
  // Period from Wednesday the 12th: the week of Monday the 10th reaches
  // outside it, so its absences come from the leave rows. An absence of
  // 120 minutes by quantity on the 11th splits as the daily walk does and
  // carries no night minutes left from an earlier leave.
  TCenario cen(EncodeDate(2024, 6, 12), kFimJunho);
  cen.c.FcurEscala = Escala(Semana(1, EncodeDate(2024, 1, 1), 13200, 480));
  cen.c.FcurCfgEmpresaMox = CfgEmpresa({{"CALCULOFALTAS", 1}, {"PERDEDSRFALTAS", 2}});
  TAfastamento a;
  a.DataAfast = a.DataTermino = EncodeDate(2024, 6, 11);
  a.CodigoSit = 99;
  a.TipoSit = "99";
  a.PerdeDSR = 1;
  cen.c.FcurAfastamento = Afastamento({a});
  QtdeHoraFalta(cen, 120);
  cen.Preparar();
  auto& p = cen.Pre();
  p.FDia = 5;  // Sunday the 16th
  p.FDataInicioCalculoHoras = EncodeDate(2024, 6, 16);
  p.FSegunda = EncodeDate(2024, 6, 10);
  p.FDomingo = EncodeDate(2024, 6, 16);
  p.FHorasAfastNoturna = 77;
  std::int32_t d = 0, n = 0;
  bool perde = false;
  p.CalcularFaltas(d, n, perde);
  EXPECT_TRUE(perde);
  EXPECT_EQ(d, 120);
  EXPECT_EQ(n, 0);
}

TEST(PreCalculoDia, PerdaProporcionalMaiorQueUmPeriodoSaiDoOutro) {
  // Loss mode 5: 800 absence day minutes against a week of 600 give a share
  // above one; the Sunday entry of 300 day and 200 night minutes loses 400
  // day minutes, the 100 beyond its day minutes come from its night ones.
  TMes m({{"PERDEDSRFALTAS", 5}});
  auto& p = m.cen.Pre();
  p.FPerdeDSRFaltas = 5;
  p.FDia = 7;
  p.FDiaEscala = 10;
  p.FEscala[10].TipoHorario = thDomingo;
  p.FDataInicioCalculoHoras = EncodeDate(2024, 6, 16);
  p.FDataFimCalculoHoras = kFimJunho;
  p.FTotalHorasDiurnasSemana = 600;
  p.FTotalHorasNoturnasSemana = 0;
  p.FTotalHorasSemana = 600;
  p.FDiaPeriodoCalculo[7].push_back(std::make_unique<TDadosPreCalc>(EncodeDate(2024, 6, 16), 1, tntsTrabalhando, 1, 3,
                                                                    1, thDomingo, 300, 200, false));
  p.CalcularPerdasFaltas(800, 0);
  ASSERT_EQ(p.GetHighPeriodo(7), 1);
  EXPECT_EQ(p.GetDados(7, 0)->HoraDiurna, 0);
  EXPECT_EQ(p.GetDados(7, 0)->HoraNoturna, 100);
  EXPECT_EQ(p.GetDados(7, 1)->TipoSit, tntsFaltas);
  EXPECT_EQ(p.GetDados(7, 1)->CodigoSit, 99);
  EXPECT_EQ(p.GetDados(7, 1)->HoraDiurna, 400);
  EXPECT_EQ(p.GetDados(7, 1)->HoraNoturna, 0);
}

TEST(PreCalculoDia, FaltaEmDSRInterrompeComCALCULOFALTAS1) {
  struct TCaso {
    int calculoFaltas;
    const char* mensagem;
  };
  const TCaso casos[] = {
      {1, "Pré-Cálculo: Emp: 1 Func: 7 Pré-Cálculo: Falta em DSR na data 16/06/2024!"},
      {0, ""},
  };
  for (const auto& caso : casos) {
    TMes m({{"CALCULOFALTAS", caso.calculoFaltas}, {"PERDEDSRFALTAS", 2}});
    TAfastamento a;
    a.DataAfast = a.DataTermino = EncodeDate(2024, 6, 16);
    a.CodigoSit = 99;
    a.TipoSit = "99";
    m.cen.c.FcurAfastamento = Afastamento({a});
    EXPECT_EQ(MensagemDe([&] { m.cen.Pre().Calcular(); }), caso.mensagem);
    if (caso.calculoFaltas != 1) {
      // No absence entry: the Sunday keeps its rest minutes.
      EXPECT_EQ(m.cen.Pre().GetHighPeriodo(16), 0);
      EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 16)).TipoSit, tntsTrabalhando);
      EXPECT_EQ(Entrada(m.cen, EncodeDate(2024, 6, 16)).HoraDiurna, 480);
    }
  }
}

TEST(PreCalculoDia, FaltaDeParteDoDiaPorQuantidade) {
  // 120 minutes of absence on a 480-minute day.
  struct TCaso {
    int tipoSalario;
    int escalaMensalHor;
    int calculoFaltas;
    int falta;     // minutes of the type-99 entry (-1: none)
    int trabalho;  // minutes of the working entry (-1: none)
  };
  const TCaso casos[] = {
      {5, 1, 1, 120, 360},
      {1, 0, 1, 120, -1},
      {1, 0, 0, -1, 480},
  };
  for (const auto& caso : casos) {
    TMes m({{"CALCULOFALTAS", caso.calculoFaltas}, {"PERDEDSRFALTAS", 2}, {"ESCALAMENSALHOR", caso.escalaMensalHor}},
           0);
    m.cen.c.FcurFuncSalario = Salario(caso.tipoSalario);
    QtdeHoraFalta(m.cen, 120);
    m.cen.Preparar();
    auto& p = m.cen.Pre();
    p.FDiaEscala = p.DiaProporcionalEscala(kJunho);
    p.VerificarSituacaoLicMat();
    p.VerificarAfastamentos();
    p.AcumularHorasEmCadaDia();
    int falta = -1, trabalho = -1;
    for (int i = 0; i <= p.GetHighPeriodo(12); ++i) {
      const TDadosPreCalc* e = p.GetDados(12, i);
      if (e->TipoSit == tntsFaltas) falta = e->HoraDiurna;
      if (e->TipoSit == tntsTrabalhando) trabalho = e->HoraDiurna;
    }
    EXPECT_EQ(falta, caso.falta) << caso.tipoSalario << " " << caso.calculoFaltas;
    EXPECT_EQ(trabalho, caso.trabalho) << caso.tipoSalario << " " << caso.calculoFaltas;
  }
}

TEST(PreCalculoDia, FaltasNuncaPassamDasHorasPagas) {
  TMes m;
  auto& c = m.cen.c;
  TDadosSituacao* r = nullptr;
  c.EncontrarTipoSit(r, tntsTrabalhando, true);
  r->HorasDiurnas = 300;
  r->HorasNoturnas = 100;
  c.EncontrarTipoSit(r, tntsFaltas, true);
  r->HorasDiurnas = 450;
  r->HorasNoturnas = 150;
  c.EncontrarTipoSit(r, tntsSuspensao, true);
  r->HorasDiurnas = 60;
  m.cen.Pre().AjustarHorasFaltasExcesso();
  // 600 absence minutes against 400 paid: cut by 200 in the proportion 3:1.
  EXPECT_EQ(m.H(tntsFaltas).HorasDiurnas, 300);
  EXPECT_EQ(m.H(tntsFaltas).HorasNoturnas, 100);
  // Nothing paid is left for the suspension.
  EXPECT_EQ(m.H(tntsSuspensao).GetTotalHoras(), 0);
}

// ---- Adjustment and launched entries ----------------------------------------------------------------

TDadosSituacao* Criar(TCalculoContainer& c, TnTipoSit t, int diurnas, int noturnas) {
  TDadosSituacao* r = nullptr;
  c.EncontrarTipoSit(r, t, true);
  r->HorasDiurnas = diurnas;
  r->HorasNoturnas = noturnas;
  return r;
}

// Fixed events of the employee: structure, event, reference.
std::unique_ptr<pl::TnClientDataSet> EventoFixo(const std::vector<std::tuple<std::string, int, double, int>>& linhas) {
  std::vector<std::vector<Variant>> l;
  for (const auto& [estrut, evento, refer, tipoAula] : linhas) l.push_back({kEmpresa, kFunc, estrut, evento, refer, tipoAula});
  return teste_container::Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString}, {"CodigoEvento"},
                                  {"ReferEvento", pl::ftFloat}, {"CodigoProfTipoAula"}},
                                 l, "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;CodigoEvento");
}

TEST(PreCalculoAjuste, DiferencaSemLancamentosVaiParaAsHorasDiurnasDeTrabalho) {
  TCenario cen(kJunho, kFimJunho);
  Criar(cen.c, tntsTrabalhando, 8000, 500);
  Criar(cen.c, tntsDSRNormal, 1440, 0);
  TnMoxOPrecalculoAjuste ajuste(&cen.c);
  ajuste.CalcularLancamentos(true, false, true, 1, 30, 0, 13200, 120, 0);
  EXPECT_EQ(cen.c.GetHorasPreCalc(tntsTrabalhando)->HorasDiurnas, 8120);
  EXPECT_EQ(cen.c.GetHorasPreCalc(tntsTrabalhando)->HorasNoturnas, 500);
  EXPECT_EQ(cen.c.GetHorasPreCalc(tntsDSRNormal)->HorasDiurnas, 1440);

  // A shortfall larger than the day-time minutes empties them, then the
  // night-time ones, then the weekly rest.
  TCenario falta(kJunho, kFimJunho);
  Criar(falta.c, tntsTrabalhando, 100, 50);
  Criar(falta.c, tntsDSRNormal, 400, 0);
  TnMoxOPrecalculoAjuste a2(&falta.c);
  a2.CalcularLancamentos(true, false, true, 1, 30, 0, 13200, -200, 0);
  EXPECT_EQ(falta.c.GetHorasPreCalc(tntsTrabalhando)->GetTotalHoras(), 0);
  EXPECT_EQ(falta.c.GetHorasPreCalc(tntsDSRNormal)->HorasDiurnas, 350);
}

TEST(PreCalculoAjuste, LancamentoSubstituiEADiferencaSegueAPrioridade) {
  // Launched working day-time minutes (hours unit) replace the computed
  // ones; the difference they cause goes to the working night-time half.
  TCenario cen(kJunho, kFimJunho, tncfNormal, 5);
  cen.c.FcurEventoFixo = EventoFixo({{"01.01.01.01", 10, 9000, 0}});
  Criar(cen.c, tntsTrabalhando, 8000, 1000);
  TnMoxOPrecalculoAjuste ajuste(&cen.c);
  ajuste.CalcularLancamentos(true, false, true, 1, 30, 0, 13200, 0, 0);
  const TDadosSituacao& w = *cen.c.GetHorasPreCalc(tntsTrabalhando);
  EXPECT_TRUE(w.TemLctoDiur);
  EXPECT_EQ(w.HorasDiurnas, 9000);
  EXPECT_EQ(w.HorasNoturnas, 0);
}

TEST(PreCalculoAjuste, HoristaDeFormaQuatroTemUmSextoDeDescanso) {
  TCenario cen(kJunho, kFimJunho, tncfNormal, 5);
  cen.c.FcurCfgEmpresaMox = CfgEmpresa({{"ESCALAMENSALHOR", 4}});
  cen.c.FcurEventoFixo = EventoFixo({{"01.01.01.01", 10, 1200, 0}});
  Criar(cen.c, tntsTrabalhando, 1000, 0);
  TnMoxOPrecalculoAjuste ajuste(&cen.c);
  ajuste.CalcularLancamentos(false, false, true, 1, 30, 0, 13200, 0, 0);
  EXPECT_EQ(cen.c.GetHorasPreCalc(tntsDSRNormal)->HorasDiurnas, 200);
  EXPECT_TRUE(cen.c.GetHorasPreCalc(tntsDSRNormal)->TemLctoDiur);
}

TEST(PreCalculoAjuste, JornadaDeSabadoNaRescisaoDeHorista) {
  struct TCaso {
    int dias;
    int diurnas;
    int noturnas;
  };
  const TCaso casos[] = {{6, 960, 240}, {1, 800, 200}};
  for (const auto& caso : casos) {
    TCenario cen(kJunho, kFimJunho, tncfRescisao, 5);
    cen.c.curRescisao = Largo(2, {{0, {"DIASRESCISAO"}}, {1, {"JORNADASABADO", pl::ftString}}}, {{0, caso.dias}, {1, "0"}});
    Criar(cen.c, tntsTrabalhando, 800, 200);
    TnMoxOPrecalculoAjuste ajuste(&cen.c);
    ajuste.AjusteJornadaSabado(false);
    EXPECT_EQ(cen.c.GetHorasPreCalc(tntsTrabalhando)->HorasDiurnas, caso.diurnas) << caso.dias;
    EXPECT_EQ(cen.c.GetHorasPreCalc(tntsTrabalhando)->HorasNoturnas, caso.noturnas) << caso.dias;
    ajuste.AjusteJornadaSabado(true);  // monthly-paid: unchanged
    EXPECT_EQ(cen.c.GetHorasPreCalc(tntsTrabalhando)->HorasDiurnas, caso.diurnas) << caso.dias;
  }
}

TEST(PreCalculoLcto, SomaDosEventosDaEstruturaEUnidadeDoLancamento) {
  struct TCaso {
    int tipoSalario;
    int evento;
    int minutos;
    bool achou;
  };
  // Hours unit (hourly-paid): references are minutes; days unit: days of
  // the 480-minute daily workload.
  const TCaso casos[] = {{5, 0, 150, true}, {5, 10, 100, true}, {5, 30, 0, false}, {1, 10, 48000, true}};
  for (const auto& caso : casos) {
    TCenario cen(kJunho, kFimJunho, tncfNormal, caso.tipoSalario);
    cen.c.FCargaDiaria = 480;
    cen.c.FcurEventoFixo = EventoFixo({{"02.07.01.01", 10, 100, 0}, {"02.07.01.01", 20, 50, 0}});
    TnMoxOPrecalculoLcto lcto(&cen.c);
    std::int32_t valor = 0;
    EXPECT_EQ(lcto.ChecarLancamento("02.07.01.01", 0, valor, caso.evento), caso.achou) << caso.evento;
    EXPECT_EQ(valor, caso.minutos) << caso.evento;
  }
  // A class type that does not fit: found, no minutes.
  TCenario cen(kJunho, kFimJunho, tncfNormal, 5);
  cen.c.FcurEventoFixo = EventoFixo({{"02.07.01.01", 10, 100, 3}});
  TnMoxOPrecalculoLcto lcto(&cen.c);
  std::int32_t valor = 0;
  EXPECT_TRUE(lcto.ChecarLancamento("02.07.01.01", 4, valor, 0));
  EXPECT_EQ(valor, 0);
}

TEST(PreCalculoLcto, IntermitenteSomaOsEventosVariaveisDaConvocacaoDoTrabalhador) {
  // Variable events of the run's convocations, every worker of the run in
  // one cursor: only this worker's rows of the structure and of his
  // convocation count, wherever they stand among the others'.
  const std::vector<std::vector<Variant>> linhas = {
      {kEmpresa, kFunc - 1, "02.07.01.01", 10, 7, 900.0, 0},  // another worker
      {kEmpresa, kFunc, "02.07.01.01", 10, 7, 100.0, 0},
      {kEmpresa, kFunc, "02.07.01.01", 20, 8, 400.0, 0},      // another convocation
      {kEmpresa, kFunc, "02.07.01.01", 30, 7, 50.0, 0},
      {kEmpresa, kFunc, "02.08.01.01", 10, 7, 700.0, 0},      // another structure
      {kEmpresa + 1, kFunc, "02.07.01.01", 10, 7, 800.0, 0},  // another company
      {kEmpresa, kFunc + 1, "02.07.01.01", 10, 7, 600.0, 0}};
  struct TCaso {
    std::string estrutura;
    int convocacao;
    int minutos;
    bool achou;
  };
  const TCaso casos[] = {{"02.07.01.01", 7, 150, true}, {"02.07.01.01", 8, 400, true},
                         {"02.07.01.01", 9, 0, false},  {"02.08.01.01", 7, 700, true},
                         {"02.09.01.01", 7, 0, false}};
  for (const auto& caso : casos) {
    TCenario cen(kJunho, kFimJunho, 40, 5);
    cen.c.FcodigoConvocacao = caso.convocacao;
    cen.c.FCloneCurEventoIntermitenteVar = teste_container::Cursor(
        {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString}, {"CodigoEvento"},
         {"CodigoConvocacao"}, {"ReferEvento", pl::ftFloat}, {"CodigoProfTipoAula"}},
        linhas, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOCONVOCACAO");
    TnMoxOPrecalculoLcto lcto(&cen.c);
    std::int32_t valor = 0;
    EXPECT_EQ(lcto.ChecarLancamento(caso.estrutura, 0, valor, 0), caso.achou) << caso.estrutura << caso.convocacao;
    EXPECT_EQ(valor, caso.minutos) << caso.estrutura << caso.convocacao;
  }
}

TEST(PreCalculoLcto, EstruturasSemLinhaDoFuncionarioEntreAsDeOutros) {
  // Fixed events of the run's employees in one cursor: one object answers
  // a run of structures of this employee, those without a row of his among
  // them, in any order, as each answered alone.
  const std::vector<std::vector<Variant>> linhas = {
      {kEmpresa, kFunc - 1, "02.05.01.01", 10, 900.0, 0},  // another employee
      {kEmpresa, kFunc, "02.07.01.01", 10, 100.0, 0},
      {kEmpresa, kFunc, "02.07.01.01", 20, 50.0, 0},
      {kEmpresa, kFunc, "02.09.01.01", 30, 70.0, 0},
      {kEmpresa, kFunc + 1, "02.08.01.01", 10, 600.0, 0}};  // another employee
  struct TCaso {
    std::string estrutura;
    int evento;
    int minutos;
    bool achou;
  };
  const TCaso casos[] = {{"02.05.01.01", 0, 0, false}, {"02.07.01.01", 0, 150, true}, {"02.08.01.01", 0, 0, false},
                         {"02.09.01.01", 30, 70, true}, {"02.09.01.01", 10, 0, false}, {"02.06.01.01", 0, 0, false},
                         {"02.07.01.01", 20, 50, true}};
  auto cursor = [&] {
    return teste_container::Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString},
                                    {"CodigoEvento"}, {"ReferEvento", pl::ftFloat}, {"CodigoProfTipoAula"}},
                                   linhas, "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;CodigoEvento");
  };
  TCenario juntos(kJunho, kFimJunho, tncfNormal, 5);
  juntos.c.FcurEventoFixo = cursor();
  TnMoxOPrecalculoLcto lcto(&juntos.c);
  for (const auto& caso : casos) {
    std::int32_t valor = 0;
    EXPECT_EQ(lcto.ChecarLancamento(caso.estrutura, 0, valor, caso.evento), caso.achou) << caso.estrutura;
    EXPECT_EQ(valor, caso.minutos) << caso.estrutura << "/" << caso.evento;
    if (!caso.achou) {
      // As a failed search leaves it: the row reads empty until it moves.
      EXPECT_EQ(juntos.c.FcurEventoFixo->FieldByName("CodigoFuncContr")->AsInteger(), 0) << caso.estrutura;
    }
    TCenario so(kJunho, kFimJunho, tncfNormal, 5);
    so.c.FcurEventoFixo = cursor();
    TnMoxOPrecalculoLcto sozinho(&so.c);
    std::int32_t valorSo = 0;
    EXPECT_EQ(sozinho.ChecarLancamento(caso.estrutura, 0, valorSo, caso.evento), caso.achou) << caso.estrutura;
    EXPECT_EQ(valorSo, valor) << caso.estrutura;
  }
}

TEST(PreCalculoLcto, IntermitenteUmObjetoRespondeCadaEstruturaComoSozinha) {
  // Every worker of the run in the movement and variable-event cursors: one
  // object answers a run of structures (from the movement, the variable
  // events of the convocation, the fixed events, none) as each alone; one
  // not found leaves the cursors where a search alone leaves them (without
  // a row of the worker: as a failed search leaves them).
  auto movimento = [] {
    return teste_container::Cursor(
        {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString}, {"CodigoEvento"},
         {"ReferEvento", pl::ftFloat}, {"CodigoProfTipoAula"}},
        {{kEmpresa, kFunc - 1, "01.01.01.01", 1, 999.0, 0},
         {kEmpresa, kFunc, "01.01.01.01", 1, 4800.0, 0},
         {kEmpresa, kFunc, "01.01.02.01", 2, 60.0, 0},
         {kEmpresa, kFunc + 1, "02.07.01.01", 10, 30.0, 0}},
        "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;CodigoEvento");
  };
  auto variaveis = [] {
    return teste_container::Cursor(
        {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString}, {"CodigoEvento"},
         {"CodigoConvocacao"}, {"ReferEvento", pl::ftFloat}, {"CodigoProfTipoAula"}},
        {{kEmpresa, kFunc - 1, "02.07.01.01", 10, 7, 900.0, 0},
         {kEmpresa, kFunc, "02.07.01.01", 10, 7, 100.0, 0},
         {kEmpresa, kFunc, "02.08.01.01", 10, 8, 400.0, 0},  // another convocation
         {kEmpresa, kFunc + 1, "02.09.01.01", 10, 7, 600.0, 0}},
        "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOCONVOCACAO");
  };
  auto preparar = [&](TCenario& cen) {
    cen.c.FcodigoConvocacao = 7;
    cen.c.FcurIntermitenteMovim = movimento();
    cen.c.FCloneCurEventoIntermitenteVar = variaveis();
    cen.c.FcurEventoFixo = EventoFixo({{"02.09.01.01", 30, 70, 0}});
  };
  struct TCaso {
    std::string estrutura;
    int evento;
    int minutos;
    bool achou;
  };
  const TCaso casos[] = {{"02.05.01.01", 0, 0, false}, {"01.01.01.01", 0, 4800, true}, {"02.07.01.01", 0, 100, true},
                         {"02.08.01.01", 0, 0, false},  {"01.01.02.01", 2, 60, true},   {"02.09.01.01", 0, 70, true},
                         {"01.01.02.01", 1, 0, false},  {"02.06.01.01", 0, 0, false}};
  TCenario juntos(kJunho, kFimJunho, 40, 5);
  preparar(juntos);
  TnMoxOPrecalculoLcto lcto(&juntos.c);
  for (const auto& caso : casos) {
    std::int32_t valor = 0;
    EXPECT_EQ(lcto.ChecarLancamento(caso.estrutura, 0, valor, caso.evento), caso.achou) << caso.estrutura;
    EXPECT_EQ(valor, caso.minutos) << caso.estrutura << "/" << caso.evento;
    TCenario so(kJunho, kFimJunho, 40, 5);
    preparar(so);
    TnMoxOPrecalculoLcto sozinho(&so.c);
    std::int32_t valorSo = 0;
    EXPECT_EQ(sozinho.ChecarLancamento(caso.estrutura, 0, valorSo, caso.evento), caso.achou) << caso.estrutura;
    EXPECT_EQ(valorSo, valor) << caso.estrutura;
    auto onde = [](const TCenario& cen) {
      return std::make_pair(cen.c.FcurIntermitenteMovim->FieldByName("CodigoFuncContr")->AsInteger(),
                            cen.c.FCloneCurEventoIntermitenteVar->FieldByName("CodigoFuncContr")->AsInteger());
    };
    if (!caso.achou) { EXPECT_EQ(onde(juntos), onde(so)) << caso.estrutura; }  // every cursor searched
    if (caso.estrutura == "02.05.01.01") { EXPECT_EQ(onde(juntos), std::make_pair(0, 0)); }
  }
}

std::unique_ptr<pl::TnClientDataSet> FeriasMovim(double minutos) {
  return teste_container::Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString}, {"CodigoEvento"},
                                  {"SEQRECIBOFERIAS"}, {"DATAINICIALFERIAS", pl::ftDateTime}, {"DATAINICIAL", pl::ftDateTime},
                                  {"VALOREVENTO", pl::ftFloat}, {"ReferEvento", pl::ftFloat}, {"CodigoProfTipoAula"}},
                                 {{kEmpresa, kFunc, "03.01.01.01", 50, 1, D(EncodeDate(2024, 6, 20)),
                                   D(EncodeDate(2023, 1, 2)), 0.0, minutos, 0}},
                                 "CodigoEmpresa;CodigoFuncContr;CodigoEstrut");
}

TEST(PreCalculoLcto, FeriasLancadasSubstituemAMetadeDoDia) {
  // A vacation run takes the launch whole.
  TCenario cen(kJunho, kFimJunho, tncfFerias, 5);
  cen.c.FcurFeriasMovim = FeriasMovim(300);
  Criar(cen.c, tntsFerias, 400, 100);
  TnMoxOPrecalculoLcto lcto(&cen.c);
  lcto.CalcularLctoFerias(0);
  const TDadosSituacao& f = *cen.c.GetHorasPreCalc(tntsFerias);
  EXPECT_EQ(f.HorasDiurnas, 300);
  EXPECT_EQ(f.HorasNoturnas, 0);
  EXPECT_TRUE(f.TemLctoDiur);
  EXPECT_FALSE(f.TemLctoNot);

  // A monthly run takes the share of the receipt's 30 days inside June
  // (the 20th to the 30th: 11 days).
  TCenario mes(kJunho, kFimJunho, tncfNormal, 5);
  mes.c.FcurFeriasMovim = FeriasMovim(3000);
  mes.c.ClonecurReciboFerias = Largo(31,
      {{0, {"CODIGOEMPRESA"}}, {1, {"CODIGOFUNCCONTR"}}, {4, {"DATAINICIALFERIAS", pl::ftDateTime}},
       {5, {"DATAINICIAL", pl::ftDateTime}}, {9, {"DATAFINALFERIAS", pl::ftDateTime}}, {13, {"DIASFERIAS", pl::ftFloat}}},
      {{0, kEmpresa}, {1, kFunc}, {4, D(EncodeDate(2024, 6, 20))}, {5, D(EncodeDate(2023, 1, 2))}, {6, 1},
       {9, D(EncodeDate(2024, 7, 19))}, {13, 30.0}});
  Criar(mes.c, tntsFerias, 0, 0);
  TnMoxOPrecalculoLcto lm(&mes.c);
  lm.CalcularLctoFerias(0);
  EXPECT_EQ(mes.c.GetHorasPreCalc(tntsFerias)->HorasDiurnas, 1100);
}

}  // namespace
