// Intermittent work: the walk over the convocation days, the idle days, the
// worked days handed to the recording and the weekly rest of the month.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;

const pl::TDateTime kJunho = EncodeDate(2024, 6, 1);
const pl::TDateTime kFimJunho = EncodeDate(2024, 6, 30);

struct TConvocacao {
  pl::TDateTime Inicio, Fim;
  int Dias;
  int Funcionario = kFunc;
};

std::unique_ptr<pl::TnClientDataSet> Recibos(const std::vector<TConvocacao>& convocacoes) {
  std::vector<std::vector<Variant>> l;
  int conv = 0;
  for (const auto& r : convocacoes)
    l.push_back({kEmpresa, r.Funcionario, ++conv, D(kJunho), 40, 1, r.Dias, D(kFimJunho), D(r.Inicio), D(r.Fim)});
  return teste_container::Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoConvocacao"},
                                  {"Compet", pl::ftDateTime}, {"CodigoTipoCalc"}, {"SeqReciboIntermitente"},
                                  {"DiasCalculo", pl::ftFloat}, {"DataPgto", pl::ftDateTime},
                                  {"DataInicial", pl::ftDateTime}, {"DataFinal", pl::ftDateTime}},
                                 l, "CodigoEmpresa;CodigoFuncContr;CodigoConvocacao");
}

// June 2024 of an intermittent worker (category 111): Monday to Friday 480
// minutes, Saturday off, Sunday of rest, a holiday on Thursday the 20th.
struct TIntermitente {
  explicit TIntermitente(const std::vector<TConvocacao>& convocacoes, int sepDSR = 0, int tipoCalc = 40)
      : cen(kJunho, kFimJunho, tipoCalc) {
    std::vector<TDiaEscala> dias = Semana(1, EncodeDate(2024, 1, 1), 13200, 480);
    for (auto& d : dias) d.TabelaFeriado = 1, d.CodigoTabFeriado = 8;
    cen.c.FcurEscala = Escala(dias);
    cen.c.FcurFeriado = Feriado({{8, EncodeDate(2024, 6, 20)}});
    cen.c.FcurCfgEmpresaMox = CfgEmpresa({{"SEPDSRHRMENSFER", sepDSR}});
    cen.c.FcurFuncionario = Funcionario(EncodeDate(2020, 1, 6), 0, 111);
    cen.c.FcurReciboIntermitente = Recibos(convocacoes);
  }
  TDadosPreCalc* Dia(int d, int indice = 0) { return cen.Pre().GetDados(d, indice); }
  const std::vector<TDataHoraTrabalhadaIntermitente>& Trabalhados() {
    return *cen.Pre().FListaDiasTrabalhadosIntermitente;
  }
  TCenario cen;
};

TEST(PreCalculoIntermitente, DiasConvocadosOciososEDSR) {
  // Two convocations sharing the 5th: 3-5 and 5-6 June.
  TIntermitente m({{EncodeDate(2024, 6, 3), EncodeDate(2024, 6, 5), 3},
                   {EncodeDate(2024, 6, 5), EncodeDate(2024, 6, 6), 2},
                   {EncodeDate(2024, 6, 10), EncodeDate(2024, 6, 12), 3, kFunc + 1}});
  ASSERT_EQ(MensagemDe([&] { m.cen.Pre().Calcular(); }), "");

  // The worked days, each date once, with the day's minutes.
  ASSERT_EQ(m.Trabalhados().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m.Trabalhados()[static_cast<std::size_t>(i)].DiaTrabalhado, EncodeDate(2024, 6, 3 + i));
    EXPECT_EQ(m.Trabalhados()[static_cast<std::size_t>(i)].HorasTrabalhadas, 480);
  }
  EXPECT_EQ(m.Dia(3)->TipoSit, tntsTrabalhando);
  EXPECT_EQ(m.Dia(3)->HoraDiurna, 480);
  // Outside the convocations: idle days, the other worker's dates too.
  EXPECT_EQ(m.Dia(7)->TipoSit, tntsOciosoIntermitente);
  EXPECT_EQ(m.Dia(7)->HoraDiurna, 480);
  EXPECT_EQ(m.Dia(7)->CodigoSit, 0);
  EXPECT_EQ(m.Dia(10)->TipoSit, tntsOciosoIntermitente);
  EXPECT_EQ(m.Dia(1)->TipoSit, tntsOciosoIntermitente);  // Saturday off
  EXPECT_EQ(m.Dia(1)->GetTotalHoras(), 0);
  EXPECT_EQ(m.Dia(2)->TipoSit, tntsOciosoIntermitente);  // Sunday: the rest day's share of the week

  // Weekly rest: one sixth of the working minutes the totals kept.
  const int trabalho = m.cen.c.GetHorasPreCalc(tntsTrabalhando)->HorasDiurnas;
  EXPECT_GT(trabalho, 0);
  EXPECT_EQ(m.cen.c.GetHorasPreCalc(tntsDSRNormal)->HorasDiurnas, static_cast<int>(pl::Round(trabalho / 6.0)));
  EXPECT_EQ(m.cen.Pre().PegarDiasConvocacaoIntermitente(), 5);
}

TEST(PreCalculoIntermitente, SoOsRecibosDoProprioTrabalhador) {
  // The worker's receipts between those of the run's other workers, before
  // and after it in the cursor's order: only its own dates are worked.
  TIntermitente m({{EncodeDate(2024, 6, 3), EncodeDate(2024, 6, 4), 2, kFunc - 1},
                   {EncodeDate(2024, 6, 11), EncodeDate(2024, 6, 11), 1},
                   {EncodeDate(2024, 6, 13), EncodeDate(2024, 6, 14), 2},
                   {EncodeDate(2024, 6, 17), EncodeDate(2024, 6, 18), 2, kFunc + 1}});
  ASSERT_EQ(MensagemDe([&] { m.cen.Pre().Calcular(); }), "");
  std::vector<pl::TDateTime> dias;
  for (const auto& t : m.Trabalhados()) dias.push_back(t.DiaTrabalhado);
  EXPECT_EQ(dias, (std::vector<pl::TDateTime>{EncodeDate(2024, 6, 11), EncodeDate(2024, 6, 13),
                                              EncodeDate(2024, 6, 14)}));
  EXPECT_EQ(m.Dia(3)->TipoSit, tntsOciosoIntermitente);
  EXPECT_EQ(m.Dia(17)->TipoSit, tntsOciosoIntermitente);
  EXPECT_EQ(m.cen.Pre().PegarDiasConvocacaoIntermitente(), 3);
}

TEST(PreCalculoIntermitente, FeriadoForaDaConvocacao) {
  struct TCaso {
    int sepDSR;
    TnTipoSit esperado;
  };
  const TCaso casos[] = {{0, tntsOciosoIntermitenteFeriado}, {3, tntsOciosoIntermitenteFeriado},
                         {1, tntsOciosoIntermitente}, {2, tntsOciosoIntermitente}, {5, tntsOciosoIntermitente}};
  for (const auto& caso : casos) {
    TIntermitente m({{EncodeDate(2024, 6, 3), EncodeDate(2024, 6, 3), 1}}, caso.sepDSR);
    ASSERT_EQ(MensagemDe([&] { m.cen.Pre().Calcular(); }), "") << caso.sepDSR;
    ASSERT_NE(m.Dia(20), nullptr);
    EXPECT_EQ(m.Dia(20)->TipoSit, caso.esperado) << caso.sepDSR;
    EXPECT_EQ(m.Dia(20)->TipoHorario, thFeriado) << caso.sepDSR;
  }
}

TEST(PreCalculoIntermitente, SemRecibosSoDiasOciosos) {
  TIntermitente m({});
  ASSERT_EQ(MensagemDe([&] { m.cen.Pre().Calcular(); }), "");
  EXPECT_TRUE(m.Trabalhados().empty());
  for (int d = 1; d <= 30; ++d)
    for (int i = 0; i <= m.cen.Pre().GetHighPeriodo(d); ++i) {
      const TnTipoSit t = m.Dia(d, i)->TipoSit;
      EXPECT_TRUE(t == tntsOciosoIntermitente || t == tntsOciosoIntermitenteFeriado) << d;
    }
  EXPECT_EQ(m.cen.Pre().PegarDiasConvocacaoIntermitente(), 0);
  EXPECT_EQ(m.cen.c.GetHorasPreCalc(tntsDSRNormal)->GetTotalHoras(), 0);
}

TEST(PreCalculoIntermitente, AfastamentoSoNosDiasConvocados) {
  // A medical leave 3-7 June, convocation 6-7 June: the leave counts on the
  // 6th and 7th only.
  TIntermitente m({{EncodeDate(2024, 6, 6), EncodeDate(2024, 6, 7), 2}});
  TAfastamento a;
  a.DataAfast = EncodeDate(2024, 6, 3);
  a.DataTermino = EncodeDate(2024, 6, 7);
  m.cen.c.FcurAfastamento = Afastamento({a});
  ASSERT_EQ(MensagemDe([&] { m.cen.Pre().Calcular(); }), "");
  for (int i = 0; i <= m.cen.Pre().GetHighPeriodo(3); ++i) EXPECT_NE(m.Dia(3, i)->TipoSit, tntsLicencaMedica);
  EXPECT_EQ(m.Dia(6)->TipoSit, tntsLicencaMedica);
  EXPECT_EQ(m.Dia(7)->TipoSit, tntsLicencaMedica);
  EXPECT_TRUE(m.Trabalhados().empty());
}

TEST(PreCalculoIntermitente, DSRDeUmSextoDoTrabalhoEFeriados) {
  TIntermitente m({});
  TCalculoContainer& c = m.cen.c;
  TDadosSituacao* r = nullptr;
  c.EncontrarTipoSit(r, tntsTrabalhando, true);
  r->HorasDiurnas = 1230;
  r->HorasNoturnas = 33;
  c.EncontrarTipoSit(r, tntsDSRFeriado, true);
  r->HorasDiurnas = 60;
  c.EncontrarTipoSit(r, tntsDSRNormal, true);
  r->HorasDiurnas = 999;  // replaced
  m.cen.Pre().CalcularDSRIntermitente();
  EXPECT_EQ(c.GetHorasPreCalc(tntsDSRNormal)->HorasDiurnas, 215);
  EXPECT_EQ(c.GetHorasPreCalc(tntsDSRNormal)->HorasNoturnas, 6);  // 5.5 to the even neighbour
}

}  // namespace
