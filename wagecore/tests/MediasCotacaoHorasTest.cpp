// Value averages with currency quotation (procedure 089) and hour averages
// on the union's value-average settings (procedure 092): the window, the
// currency rules, the month of hours with its complements, and the event's
// result by structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "wagecore/averages/nmoxOProced089.h"
#include "wagecore/averages/nmoxOProced092.h"
#include "wagecore/tests/MediasValorApoio.h"

using namespace teste_medias_valor;

namespace {

// Finds a month's entry in an average, or null when there is no average, no vector or no such
// month. compet must be the first day of a month, because the entries are brought to that day
// before comparing. The pointer leads into the vector and must not outlive it.
const TDadosMedia* Mes(const TDadosMediaItem* m, pl::TDateTime compet) {
  if (!m || !m->VetorMedia) return nullptr;
  for (int i = 0; i < m->VetorMedia->Count(); ++i)
    if (pl::StartOfTheMonth((*m->VetorMedia)[i].Competencia) == compet) return &(*m->VetorMedia)[i];
  return nullptr;
}

// An exception of union 5 for event 100 with one alternative and a currency.
void ExcecaoMoeda(TCenarioValor& s, int meses, int maior, int divisor, int moeda = 0, int regra = 0) {
  // The currency rule travels in DIACONVERSAO; the rule table below sends 1 to 6 through it.
  // Currency 0, the default, serves the tests that expect amounts without conversion. The three
  // cursors are replaced together, since they are linked by the union and exception codes.
  s.h.c.FcurSindExcecaoMedia = teste_container::Cursor(
      {{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"CODIGOMOEDA"}, {"DIACONVERSAO"}, {"TIPOMEDIAVALVAR"},
       {"TIPOMEDIAHORAEXT"}, {"DESCMENORVALMEDIA", pl::ftString}, {"FORMACALCULO"}, {"CONSIDMEDIA"}},
      {{5, 1, moeda, regra, 0, 0, std::string("0"), 1, 0}}, "CODIGOSIND;SEQEXCECAOMEDIA");
  s.h.c.FcurSindExcecaoMediaEvento = teste_container::Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"CODIGOEVENTO"}},
                                                             {{5, 1, 100}}, "CODIGOSIND;CODIGOEVENTO;SEQEXCECAOMEDIA");
  s.h.c.FcurSindExcecaoMediaDet =
      teste_container::Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"MESESMEDIA"}, {"MAIORMEDIA"}, {"DIVMEDIA"}},
                              {{5, 1, meses, maior, divisor}}, "CODIGOSIND;SEQEXCECAOMEDIA;MESESMEDIA");
}

// Procedure 092 on the value-average scenario, with the frame's rules fixed.
class TCenarioHora {
 public:
  explicit TCenarioHora(const std::string& estrutura, int tipoCalc = tncfNormal,
                        teste::TValores sindicato = {{15, 12}, {16, 12}, {17, 12}}, int tipoBase = 61,
                        double percBase = 0)
      : s(92, estrutura, tipoCalc, M(2024, 3), std::move(sindicato)) {
    // With tipoBase 0 the event gets no base row, which suits tests that set the totals of hours
    // themselves.
    if (tipoBase > 0) s.h.Base(100, 200, tipoBase, 1, percBase);
    TmoxOProced092& p = Proc();
    // The hooks give constant answers or look at the receipt alone, so a result depends on nothing
    // but the scenario. The discount hook reports success without changing the value; a test about
    // discounts puts its own in its place.
    p.FHeBaseProced90 = [](int) { return false; };
    p.FDescontarValoresJaPagos13 = [](int) { return true; };
    p.FReciboFeriasInd = [](const TDadosFerias&) { return false; };
    // A receipt with SitPeriodo 1 counts as overdue and one with 2 as proportional.
    p.FReciboFeriasVencido = [](const TDadosFerias& r) { return r.SitPeriodo == 1; };
    p.FReciboFeriasProporcionalInd = [](const TDadosFerias& r) { return r.SitPeriodo == 2; };
  }

  // The cast to a reference throws std::bad_cast if procedure 92 is of another type, so a wrong
  // registration stops the test at once.
  TmoxOProced092& Proc() { return dynamic_cast<TmoxOProced092&>(s.h.Procedimento(92)); }
  const TDadosMediaItem* Media() {
    const auto& m = Proc().MediasCalculadas();
    // Takes the first entry in key order, which is enough while a test yields a single average.
    return m.empty() ? nullptr : m.begin()->second.get();
  }

  TCenarioValor s;
};

}  // namespace

using MediasCotacaoHoras = teste::TesteProcedimentos;

// ---- 089: window and settings ---------------------------------------------------------------

TEST_F(MediasCotacaoHoras, SemExcecaoTomaOMesAnteriorComDivisorUm) {
  TCenarioValor s(89, "04.02.07.01");
  s.ComBase();
  // Without an exception the window is the one month before the payroll. January's 100 stays
  // outside and the average is 200 / 1. The final month, March, is an exclusive bound.
  s.Linhas({{.Compet = M(2024, 1), .Valor = 100}, {.Compet = M(2024, 2), .Valor = 200}});
  s.Rodar();
  EXPECT_EQ(s.Proc().CompetInicial(), M(2024, 2));
  EXPECT_EQ(s.Proc().CompetFinal(), M(2024, 3));
  ASSERT_NE(s.Media(), nullptr);
  EXPECT_EQ(s.Media()->Divisor, 1);
  EXPECT_EQ(s.Media()->Maior, 1);
  EXPECT_EQ(s.Media()->MesesMedia, 1);
  EXPECT_DOUBLE_EQ(s.h.TotalTipo(100, 71), 200);
  EXPECT_NE(dynamic_cast<TmoxOProced089&>(s.Proc()).TotalTipo(), nullptr);
}

TEST_F(MediasCotacaoHoras, AdmissaoRecenteEncurtaAJanelaDaExcecao) {
  TCenarioValor s(89, "04.02.07.01");
  s.ComBase();
  // The exception asks for twelve months, but an admission on 10 January leaves January and
  // February. Divisor and greatest count both shrink to 2, so the average is (100 + 300) / 2 = 200
  // and not 400 / 12.
  ExcecaoMoeda(s, 12, 12, 12);
  s.Admissao(pl::EncodeDate(2024, 1, 10));
  s.Linhas({{.Compet = M(2024, 1), .Valor = 100}, {.Compet = M(2024, 2), .Valor = 300}});
  s.Rodar();
  EXPECT_EQ(s.Proc().CompetInicial(), M(2024, 1));
  ASSERT_NE(s.Media(), nullptr);
  EXPECT_EQ(s.Media()->Divisor, 2);
  EXPECT_EQ(s.Media()->Maior, 2);
  EXPECT_DOUBLE_EQ(s.h.TotalTipo(100, 71), 200);
}

TEST_F(MediasCotacaoHoras, MesesQueNaoEntramNaMedia) {
  struct Caso {
    const char* nome;
    std::string estrutura;
    int perCompl;  // period the current calculation complements
    double total;
    bool semMedia;
  };
  // The complementary row belongs to period 3. It is left out when the current calculation
  // complements that same period, giving 200, and added otherwise, giving 200 + 50. A third group
  // other than 07 yields no average at all, not one of zero.
  const Caso casos[] = {
      {"complementar do período complementado não soma", "04.02.07.01", 3, 200, false},
      {"complementar de outro período soma", "04.02.07.01", 0, 250, false},
      {"terceiro grupo diferente de 07: sem média", "04.02.08.01", 0, 0, true},
  };
  for (const auto& k : casos) {
    TCenarioValor s(89, k.estrutura);
    s.ComBase();
    s.h.c.FCodigoPerCalcCompl = k.perCompl;
    s.Linhas({{.Compet = M(2024, 2), .Valor = 200, .Per = 1},
              {.Compet = M(2024, 2), .Valor = 50, .Per = 3, .TipoCalc = 5}});
    s.Rodar();
    EXPECT_DOUBLE_EQ(s.h.TotalTipo(100, 71), k.total) << k.nome;
    EXPECT_EQ(s.Media() == nullptr, k.semMedia) << k.nome;
  }
}

// ---- 089: currency rules ----------------------------------------------------------------------

struct TCasoMoeda {
  const char* Nome;
  int Regra;
  // Currency code, date and quotation; code 1 is the currency that the exception in the test below
  // selects.
  std::vector<std::tuple<int, pl::TDateTime, double>> Cotacoes;
  double Janeiro;  // the month's amount after the conversion
};

using MediasCotacaoHorasRegras = teste::TesteProcedimentosCasos<TCasoMoeda>;

TEST_P(MediasCotacaoHorasRegras, ValorDoMesConvertido) {
  const TCasoMoeda& k = GetParam();
  TCenarioValor s(89, "04.02.07.01");
  s.ComBase();
  // Two months with divisor 2 and an amount in January alone, so the event's total is half of the
  // converted January.
  ExcecaoMoeda(s, 2, 2, 2, 1, k.Regra);
  s.Linhas({{.Compet = M(2024, 1), .Valor = 120}});
  s.Cotacoes(k.Cotacoes);
  s.Rodar();
  const TDadosMedia* jan = Mes(s.Media(), M(2024, 1));
  ASSERT_NE(jan, nullptr) << k.Nome;
  EXPECT_NEAR(jan->Valor, k.Janeiro, 1e-9) << k.Nome;
  // The quantity keeps the amount from before the conversion, so both figures can be read from the
  // entry.
  EXPECT_DOUBLE_EQ(jan->Quantidade, 120) << k.Nome;
  EXPECT_NEAR(s.h.TotalTipo(100, 71), k.Janeiro / 2, 1e-9) << k.Nome;
  EXPECT_FALSE(s.h.Avisos().GetAbortarComErro()) << k.Nome;
}

// Rules 1 to 3 divide by one quotation: 120 / 2, 120 / 3 and 120 / 4. Rule 2 has two quotations in
// January and must take the one of the 31st. Rules 4 to 6 multiply by indices up to the end of the
// window: 1 + 0.1 + 0.2 = 1.3 when added, 1.1 * 1.2 = 1.32 when compounded, and the same 1.32 from
// 10 and 20 percent. With no quotation the 120 passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Tabela, MediasCotacaoHorasRegras,
    ::testing::Values(
        TCasoMoeda{"regra 1: cotação do início da folha", 1, {{1, M(2024, 1), 2.0}}, 60},
        TCasoMoeda{"regra 2: cotação do fim da folha", 2,
                   {{1, M(2024, 1), 2.0}, {1, pl::EncodeDate(2024, 1, 31), 3.0}}, 40},
        TCasoMoeda{"regra 3: cotação do pagamento", 3, {{1, M(2024, 1), 4.0}}, 30},
        TCasoMoeda{"regra 4: índices somados até o fim da janela", 4, {{1, M(2024, 1), 0.1}, {1, M(2024, 2), 0.2}},
                   120 * 1.3},
        TCasoMoeda{"regra 5: índices compostos", 5, {{1, M(2024, 1), 0.1}, {1, M(2024, 2), 0.2}}, 120 * 1.32},
        TCasoMoeda{"regra 6: percentuais compostos", 6, {{1, M(2024, 1), 10.0}, {1, M(2024, 2), 20.0}},
                   120 * 1.32},
        TCasoMoeda{"sem cotação: valor sem conversão", 2, {}, 120}));

TEST_F(MediasCotacaoHoras, CotacaoZeroParaOCalculoSemDividir) {
  TCenarioValor s(89, "04.02.07.01");
  s.ComBase();
  ExcecaoMoeda(s, 2, 2, 2, 1, 2);
  s.Linhas({{.Compet = M(2024, 1), .Valor = 120}});
  // A zero quotation differs from a missing one: the calculation is told to abort, the notice
  // names the month, and the month's value becomes 0 instead of keeping 120. The total must stay
  // finite, which shows that nothing was divided by the zero.
  s.Cotacoes({{1, M(2024, 1), 0.0}});
  s.Rodar();
  EXPECT_EQ(s.h.Avisos().GetMensagemAbortar(),
            "Período possui indexador de moeda com valor zero em (Cotações das Moedas/Indexadores).");
  EXPECT_NE(s.h.TextoAvisos().find("Período 01/2024"), std::string::npos) << s.h.TextoAvisos();
  const TDadosMedia* jan = Mes(s.Media(), M(2024, 1));
  ASSERT_NE(jan, nullptr);
  EXPECT_DOUBLE_EQ(jan->Valor, 0);
  EXPECT_TRUE(std::isfinite(s.h.TotalTipo(100, 71)));
}

// ---- 089: the event's result -------------------------------------------------------------------

TEST_F(MediasCotacaoHoras, LicencaTomaABaseDoMesAnteriorNaMoedaDeHoje) {
  struct Caso {
    const char* nome;
    std::vector<std::tuple<int, pl::TDateTime, double>> cotacoes;
    double base;
    bool aborta;
  };
  // The base of 500 recorded in February is divided by that month's quotation and multiplied by
  // today's: 500 / 2 * 4 = 1000. If a quotation is missing or zero the recorded 500 is used as it
  // is, and zero also raises the abort flag.
  const Caso casos[] = {
      {"cotações de fevereiro e de hoje", {{1, M(2024, 2), 2.0}, {1, M(2024, 3), 4.0}}, 1000, false},
      {"sem cotação: a base gravada", {}, 500, false},
      // A zero quotation is reported and never divides.
      {"cotação zero: aviso e base gravada", {{1, M(2024, 2), 0.0}, {1, M(2024, 3), 4.0}}, 500, true},
  };
  for (const auto& k : casos) {
    // No exception here: the currency and its rule come from union settings 18 and 19.
    TCenarioValor s(89, "02.01.07.01", tncfNormal, M(2024, 3), {{18, 1}, {19, 1}});
    s.h.c.FDataInicial = M(2024, 3);
    s.h.Situacao(tntsAuxilioDoenca, 1320);
    s.Linhas({{.Compet = M(2024, 2), .Base = 500, .Estrut = "02.01.07.01", .Evento = 100}});
    s.Cotacoes(k.cotacoes);
    const auto r = s.Rodar();
    EXPECT_NEAR(r.Base, k.base, 1e-9) << k.nome;
    // 1320 out of 13200 is a tenth, so the value is 100 for a base of 1000 and 50 for a base of
    // 500.
    EXPECT_NEAR(r.Valor, k.base / 13200 * 1320, 0.005) << k.nome;
    EXPECT_DOUBLE_EQ(r.Referencia, 1320) << k.nome;
    EXPECT_EQ(s.h.Avisos().GetAbortarComErro(), k.aborta) << k.nome;
    if (k.aborta) { EXPECT_NE(s.h.TextoAvisos().find("Período 02/2024"), std::string::npos) << k.nome; }
  }
}

TEST_F(MediasCotacaoHoras, AdiantamentoDo13DescontaOsValoresDoAnoUmaVez) {
  struct Caso {
    const char* nome;
    pl::TDateTime compet;
    double valor;
  };
  // 1200 * 50 % / 12 * 6 twelfths = 300, less the 100 already paid in the year.
  const Caso casos[] = {{"março", M(2024, 3), 200}, {"dezembro", M(2024, 12), 0}};
  for (const auto& k : casos) {
    TCenarioValor s(89, "04.01.07.01", tncfNormal, k.compet, {{11, true}, {12, 50}});
    s.h.Total(100, 71, 1200);
    s.h.c.FAvos13 = 6;
    // The two rows of the event itself, 60 + 40, stand for the 100 already paid, the same amount
    // that the hook below takes off.
    s.Linhas({{.Compet = M(2024, 1), .Valor = 60, .Estrut = "04.01.07.01", .Evento = 100},
              {.Compet = M(2024, 2), .Valor = 40, .Estrut = "04.01.07.01", .Evento = 100}});
    TmoxOProcedBaseMediaValor& p = s.Proc();
    int descontos = 0;
    // The hook counts its calls and lowers the result itself. It captures locals by reference, so
    // it may run only while this iteration is alive.
    p.FDescontarValoresJaPagos13 = [&](int) {
      ++descontos;
      p.SetResultadoValor(std::max(0.0, p.GetResultadoValor() - 100));
      return true;
    };
    const auto r = s.Rodar();
    EXPECT_NEAR(r.Valor, k.valor, 0.005) << k.nome;
    // In December the advance is 0 and the discount must not be tried; in March it runs exactly
    // once, as a second call would leave 100 instead of 200.
    EXPECT_EQ(descontos, k.compet == M(2024, 12) ? 0 : 1) << k.nome;
  }
}

TEST_F(MediasCotacaoHoras, FeriasVencidasDividemPelaCargaDeCadaRecibo) {
  TCenarioValor s(89, "05.10.07.01", tncfRescisao);
  s.ComBase();
  s.h.Situacao(tntsFeriasVencidasRescisao, 6600);
  // Two overdue receipts share one average, yet each brings its own load of 13200 into the
  // divisor. With 6600 as reference the value is 6600 / 26400, a quarter of the base.
  s.Recibo(1, pl::EncodeDate(2021, 5, 1), 1);
  s.Recibo(1, pl::EncodeDate(2022, 5, 1), 1);
  s.Linhas({{.Compet = M(2024, 2), .Valor = 1000}});
  const auto r = s.Rodar();
  EXPECT_EQ(s.Proc().MediasCalculadas().size(), 1u);
  ASSERT_GT(r.Base, 0);
  EXPECT_DOUBLE_EQ(r.Referencia, 6600);
  EXPECT_NEAR(r.Valor, r.Base / (13200.0 * 2) * 6600, 0.005);
}

// ---- 092: month of hours ------------------------------------------------------------------------

TEST_F(MediasCotacaoHoras, HorasDoMesComComplementoEPeso) {
  struct Caso {
    const char* nome;
    int tipoBase;
    double perc;
    int perCompl;  // period the current calculation complements
    std::vector<TLinhaCalc> linhas;
    double valor, quantidade;
  };
  // Amounts are in minutes. A complementary row that points at period 1 does not add to it: 600
  // and 720 give 720, not 1320. Kind 62 at 50 percent weighs the value, 600 * 1.5 = 900, while the
  // quantity stays 600. A row of the period being complemented, or of a collective-agreement
  // payroll, leaves the 600 untouched.
  const Caso casos[] = {
      {"normal 10 h e complementar 12 h: 12 h", 61, 0, 0,
       {{.Compet = M(2024, 2), .Per = 1, .Refer = 600},
        {.Compet = M(2024, 2), .Per = 2, .TipoCalc = 5, .Refer = 720, .PerCompl = 1}},
       720, 720},
      {"tipo 62 a 50 %: 10 h valem 15 h", 62, 50, 0, {{.Compet = M(2024, 2), .Per = 1, .Refer = 600}}, 900, 600},
      {"complementar do período complementado: nada", 61, 0, 2,
       {{.Compet = M(2024, 2), .Per = 1, .Refer = 600},
        {.Compet = M(2024, 2), .Per = 2, .TipoCalc = 5, .Refer = 720, .PerCompl = 1}},
       600, 600},
      {"dissídio fica de fora", 61, 0, 0,
       {{.Compet = M(2024, 2), .Per = 1, .Refer = 600},
        {.Compet = M(2024, 2), .Per = 2, .TipoCalc = tncfFolhaDissidioColet, .Refer = 720}},
       600, 600},
  };
  for (const auto& k : casos) {
    TCenarioHora t("04.02.07.01", tncfNormal, {{15, 12}, {16, 12}, {17, 12}}, k.tipoBase, k.perc);
    t.s.h.c.FCodigoPerCalcCompl = k.perCompl;
    t.s.Linhas(k.linhas);
    t.s.Rodar();
    const TDadosMedia* fev = Mes(t.Media(), M(2024, 2));
    ASSERT_NE(fev, nullptr) << k.nome;
    EXPECT_DOUBLE_EQ(fev->Valor, k.valor) << k.nome;
    EXPECT_DOUBLE_EQ(fev->Quantidade, k.quantidade) << k.nome;
    // The divisor stays 12 although a single month has hours, so 720 gives 60 and 900 gives 75.
    EXPECT_DOUBLE_EQ(t.s.h.TotalTipo(100, k.tipoBase), k.valor / 12) << k.nome;
  }
}

TEST_F(MediasCotacaoHoras, HorasUsamAsConfiguracoesDeMediaDeValor) {
  struct Caso {
    int maiorValor;
    bool desconsidera;
  };
  // Setting 16 is the greatest count. When it is below the twelve months, as with 6, the smaller
  // months are to be disregarded; when it equals them there is nothing to leave out.
  for (const Caso& k : {Caso{12, false}, Caso{6, true}}) {
    // Hour settings of three months, value settings of twelve.
    TCenarioHora t("04.02.07.01", tncfNormal, {{6, 3}, {7, 3}, {8, 3}, {15, 12}, {16, k.maiorValor}, {17, 12}});
    std::vector<TLinhaCalc> l;
    // Hours grow from 60 in March 2023 to 720 in February 2024, so taking the wrong months would
    // change the average.
    for (int i = 0; i < 12; ++i) l.push_back({.Compet = pl::IncMonth(M(2023, 3), i), .Refer = 60.0 * (i + 1)});
    t.s.Linhas(l);
    t.s.Rodar();
    // Twelve shows that settings 15 to 17 are in force; the hour settings 6 to 8 would have given
    // three.
    EXPECT_EQ(t.Proc().MesesMedia(), 12);
    EXPECT_EQ(t.Proc().CompetInicial(), M(2023, 3));
    ASSERT_NE(t.Media(), nullptr);
    EXPECT_EQ(t.Media()->Divisor, 12);
    EXPECT_EQ(t.Proc().DesconsiderarMenorValorProporcional(), k.desconsidera) << k.maiorValor;
  }
  TCenarioHora t("04.02.07.01", tncfNormal, {{6, 3}, {7, 3}, {8, 3}, {15, 12}, {16, 12}, {17, 12}});
  std::vector<TLinhaCalc> l;
  for (int i = 0; i < 12; ++i) l.push_back({.Compet = pl::IncMonth(M(2023, 3), i), .Refer = 60.0 * (i + 1)});
  t.s.Linhas(l);
  t.s.Rodar();
  // The twelve months add up to 60 * (1 + 2 + ... + 12) = 60 * 78 = 4680, and 4680 / 12 = 390.
  EXPECT_DOUBLE_EQ(t.s.h.TotalTipo(100, 61), 60.0 * 78 / 12);
}

TEST_F(MediasCotacaoHoras, MesAtualDo13EmDezembro) {
  TCenarioHora t("04.02.07.01", tncfNormal);
  t.s.h.Competencia(M(2024, 12));
  std::vector<TLinhaCalc> l;
  for (int i = 0; i < 11; ++i) l.push_back({.Compet = pl::IncMonth(M(2024, 1), i), .Refer = 600});
  t.s.Linhas(l);
  // December has no stored row; its 900 come from the event as calculated in the current payroll.
  t.s.h.Calculado(200, 1, 0, 900);
  t.s.Rodar();
  EXPECT_EQ(t.Proc().CompetInicial(), M(2024, 1));
  // For the 13th salary in December the window moves one month ahead, to January through December,
  // so that the current month takes part. The average is (6600 + 900) / 12 = 625.
  EXPECT_EQ(t.Proc().CompetFinal(), M(2025, 1));
  const TDadosMedia* dez = Mes(t.Media(), M(2024, 12));
  ASSERT_NE(dez, nullptr);
  EXPECT_DOUBLE_EQ(dez->Valor, 900);
  EXPECT_NEAR(t.s.h.TotalTipo(100, 61), (11 * 600.0 + 900) / 12, 1e-9);
}

TEST_F(MediasCotacaoHoras, MaternidadeTomaSeisMesesNasHoras) {
  TCenarioHora t("02.04.07.01");
  std::vector<TLinhaCalc> l;
  for (int i = 0; i < 12; ++i) l.push_back({.Compet = pl::IncMonth(M(2023, 3), i), .Refer = 600});
  t.s.Linhas(l);
  t.s.Rodar();
  // Twelve months of hours exist, but the window keeps the last six, September to February. With
  // equal hours the average is 600 for either length, so the start month and the divisor are what
  // prove the shorter window.
  EXPECT_EQ(t.Proc().CompetInicial(), M(2023, 9));
  ASSERT_NE(t.Media(), nullptr);
  EXPECT_EQ(t.Media()->Divisor, 6);
  EXPECT_DOUBLE_EQ(t.s.h.TotalTipo(100, 61), 600);
}

// ---- 092: the event's result --------------------------------------------------------------------

TEST_F(MediasCotacaoHoras, BaseDasHorasPeloValorDaHora) {
  TCenarioHora t("05.08.07.01", tncfRescisao, {{15, 12}, {16, 12}, {17, 12}}, 0);
  // The scenario has no base row, so the value of the hour and the minutes of average are set
  // directly as totals of kinds 1 and 61.
  t.s.h.Total(100, 1, 50);
  t.s.h.Total(100, 61, 600);
  t.s.h.Situacao(tntsAvisoPrevioIndenizado, 1320);
  const auto r = t.s.Rodar();
  // 50.00 an hour for 10 hours of average.
  EXPECT_NEAR(r.Base, 500, 1e-9);
  EXPECT_DOUBLE_EQ(r.Referencia, 1320);
  // 500 * 1320 / 13200 = 50.
  EXPECT_NEAR(r.Valor, 50, 0.005);
}

TEST_F(MediasCotacaoHoras, FeriasVencidasPorPeriodoAquisitivo) {
  struct Caso {
    const char* nome;
    double dias;
    double referencia;
  };
  // Each overdue receipt takes its share of the hours; receipts without
  // days share nothing and never divide by zero.
  const Caso casos[] = {{"dois recibos de 30 dias: metade cada", 30, 6000}, {"recibos sem dias", 0, 0}};
  for (const auto& k : casos) {
    TCenarioHora t("05.10.07.01", tncfRescisao, {{9, 1}, {15, 12}, {16, 12}, {17, 12}});
    t.s.h.Situacao(tntsFeriasVencidasRescisao, 6000);
    t.s.Recibo(1, pl::EncodeDate(2021, 5, 1), 1, k.dias);
    t.s.Recibo(1, pl::EncodeDate(2022, 5, 1), 1, k.dias);
    const auto r = t.s.Rodar();
    // A division of zero days by zero days would give NaN, which this check reports plainly before
    // the comparison with the expected reference.
    EXPECT_TRUE(std::isfinite(r.Referencia)) << k.nome;
    // Equal days split the 6000 into 3000 for each receipt, and the two halves add up to the full
    // reference again.
    EXPECT_DOUBLE_EQ(r.Referencia, k.referencia) << k.nome;
    EXPECT_TRUE(std::isfinite(r.Valor)) << k.nome;
  }
}

TEST_F(MediasCotacaoHoras, AdiantamentoDo13NasHorasNaoDescontaDeNovo) {
  TCenarioHora t("04.01.07.01", tncfNormal, {{11, true}, {12, 50}, {15, 12}, {16, 12}, {17, 12}}, 0);
  t.s.h.Total(100, 1, 120);
  t.s.h.Total(100, 61, 600);
  t.s.h.c.FAvos13 = 6;
  t.s.Linhas({{.Compet = M(2024, 1), .Valor = 60, .Estrut = "04.01.07.01", .Evento = 100}});
  TmoxOProced092& p = t.Proc();
  // Takes 100 off at every call with no lower limit, so a second discount would show up as 100
  // instead of 200.
  p.FDescontarValoresJaPagos13 = [&](int) {
    p.SetResultadoValor(p.GetResultadoValor() - 100);
    return true;
  };
  const auto r = t.s.Rodar();
  // Base 120 * 600 / 60 = 1200: 1200 * 50 % / 12 * 6 = 300, less 100 once.
  EXPECT_NEAR(r.Valor, 200, 0.005);
}

TEST_F(MediasCotacaoHoras, MesDaRescisaoPeloUltimoMes) {
  struct Caso {
    const char* nome;
    double horasAtuais;
    double marco;
  };
  // The union's termination rule "last month": the window reaches the
  // dismissal month, which enters with its hours or empty.
  const Caso casos[] = {{"horas no mês da rescisão", 900, 900}, {"sem horas: o mês entra vazio", 0, 0}};
  for (const auto& k : casos) {
    // Setting 91 with 1 selects the rule. Dismissal on 15 March 2024 moves the window to April
    // 2023 through March 2024, with April as the exclusive end.
    TCenarioHora t("05.08.07.01", tncfRescisao, {{15, 12}, {16, 12}, {17, 12}, {91, 1}});
    t.s.h.c.FDataDemFunc = pl::EncodeDate(2024, 3, 15);
    t.s.h.Situacao(tntsAvisoPrevioIndenizado, 1320);
    std::vector<TLinhaCalc> l;
    for (int i = 0; i < 11; ++i) l.push_back({.Compet = pl::IncMonth(M(2023, 4), i), .Refer = 600});
    t.s.Linhas(l);
    // Without hours nothing is registered for the current month, yet March must still appear in
    // the vector with value 0.
    if (k.horasAtuais > 0) t.s.h.Calculado(200, 1, 0, k.horasAtuais);
    t.s.Rodar();
    EXPECT_EQ(t.Proc().CompetInicial(), M(2023, 4)) << k.nome;
    EXPECT_EQ(t.Proc().CompetFinal(), M(2024, 4)) << k.nome;
    ASSERT_NE(t.Media(), nullptr) << k.nome;
    EXPECT_EQ(t.Media()->VetorMedia->Count(), 12) << k.nome;
    const TDadosMedia* mar = Mes(t.Media(), M(2024, 3));
    ASSERT_NE(mar, nullptr) << k.nome;
    EXPECT_DOUBLE_EQ(mar->Valor, k.marco) << k.nome;
    // Eleven months of 600 give 6600. With the 900 of March the average is 7500 / 12 = 625, and
    // without them 6600 / 12 = 550, so the empty month still counts in the divisor.
    EXPECT_NEAR(t.s.h.TotalTipo(100, 61), (11 * 600.0 + k.marco) / 12, 1e-9) << k.nome;
  }
}

TEST_F(MediasCotacaoHoras, MesDaRescisaoSemValorSaiDoVetor) {
  // Hours weighted to nothing leave the dismissal month without value.
  TCenarioHora t("05.08.07.01", tncfRescisao, {{15, 12}, {16, 12}, {17, 12}, {91, 1}}, 62, -100);
  t.s.h.c.FDataDemFunc = pl::EncodeDate(2024, 3, 15);
  t.s.h.Situacao(tntsAvisoPrevioIndenizado, 1320);
  t.s.Linhas({{.Compet = M(2024, 1), .Refer = 600}});
  // The month does have 900 minutes, but the weight of -100 percent brings them to 900 * (1 - 1) =
  // 0.
  t.s.h.Calculado(200, 1, 0, 900);
  t.s.Rodar();
  ASSERT_NE(t.Media(), nullptr);
  // A month whose hours were weighted down to zero is removed, unlike the month without hours in
  // the previous test, which stays as an empty entry.
  EXPECT_EQ(Mes(t.Media(), M(2024, 3)), nullptr);
}

TEST_F(MediasCotacaoHoras, MemoriaDasMedias) {
  {
    TCenarioValor s(89, "04.02.07.01");
    // The memory has to be switched on before Rodar, because its text is gathered while the
    // calculation runs.
    s.h.Memoria(true);
    s.ComBase();
    // Rule 5 compounds the quotations of January and February, so the memory has a conversion to
    // explain: the formula, the quotation of each period and their total.
    ExcecaoMoeda(s, 2, 2, 2, 1, 5);
    s.Linhas({{.Compet = M(2024, 1), .Valor = 120}});
    s.Cotacoes({{1, M(2024, 1), 0.1}, {1, M(2024, 2), 0.2}});
    s.h.c.FAvos13ComLicMat = 6;
    const auto r = s.Rodar();
    EXPECT_NE(r.Memoria.find("Fórmula: (Valor Evento * Cotação)"), std::string::npos) << r.Memoria;
    EXPECT_NE(r.Memoria.find("Total Cotação"), std::string::npos) << r.Memoria;
    EXPECT_NE(r.Memoria.find("Cotação Período: "), std::string::npos) << r.Memoria;
  }
  {
    TCenarioHora t("04.02.07.01", tncfNormal, {{15, 12}, {16, 12}, {17, 12}}, 62, 50);
    t.s.h.Memoria(true);
    // A weighted kind together with a complementary row gives the memory adjusted hours to set
    // beside the original ones. Just fragments of the text are checked, so its layout may change
    // around them.
    t.s.Linhas({{.Compet = M(2024, 2), .Per = 1, .Refer = 600},
                {.Compet = M(2024, 2), .Per = 2, .TipoCalc = 5, .Refer = 720, .PerCompl = 1}});
    t.s.h.c.FAvos13ComLicMat = 6;
    t.s.h.Total(100, 1, 50);  // value of the hour
    const auto r = t.s.Rodar();
    EXPECT_GT(r.Valor, 0);
    EXPECT_NE(r.Memoria.find("Original: "), std::string::npos) << r.Memoria;
    EXPECT_NE(r.Memoria.find(" - "), std::string::npos) << r.Memoria;
  }
}

TEST_F(MediasCotacaoHoras, MesAtualDo13NaComplementarTomaOValorAtual) {
  struct Caso {
    const char* nome;
    int tipoCalc;
    double dezembro;
  };
  // A complementary payroll of December replaces the month by the current
  // value; another payroll keeps what the month had.
  const Caso casos[] = {{"complementar", 5, 600}, {"normal", tncfNormal, 400}};
  for (const auto& k : casos) {
    TCenarioValor s(89, "04.02.07.01", k.tipoCalc, M(2024, 12));
    s.ComBase();
    ExcecaoMoeda(s, 12, 12, 12);
    s.h.c.FCodigoPerCalc = 9;
    s.Linhas({{.Compet = M(2024, 11), .Valor = 300}, {.Compet = M(2024, 12), .Valor = 400}});
    // The current payroll's value for the base event, set beside the 400 already stored for
    // December. The complementary payroll takes 600 in place of it, not 1000 as a sum.
    s.h.Calculado(200, 600);
    s.Rodar();
    // Both payroll types use the window that includes December; they differ just in where the
    // month's value comes from.
    EXPECT_EQ(s.Proc().CompetFinal(), M(2025, 1)) << k.nome;
    const TDadosMedia* dez = Mes(s.Media(), M(2024, 12));
    ASSERT_NE(dez, nullptr) << k.nome;
    EXPECT_DOUBLE_EQ(dez->Valor, k.dezembro) << k.nome;
  }
}

TEST_F(MediasCotacaoHoras, MaternidadeTomaUmMesNosValores) {
  TCenarioValor s(89, "02.04.07.01");
  s.ComBase();
  // The exception asks for twelve months, but maternity on values takes the single month before
  // the payroll, where the hours above take six. February's 200 / 1 is the average; with January
  // included it would be 150.
  ExcecaoMoeda(s, 12, 12, 12);
  s.Linhas({{.Compet = M(2024, 1), .Valor = 100}, {.Compet = M(2024, 2), .Valor = 200}});
  s.Rodar();
  EXPECT_EQ(s.Proc().CompetInicial(), M(2024, 2));
  ASSERT_NE(s.Media(), nullptr);
  EXPECT_EQ(s.Media()->Divisor, 1);
  EXPECT_DOUBLE_EQ(s.h.TotalTipo(100, 71), 200);
}
