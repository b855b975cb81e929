// Hour averages paid over the hours of a leave, the vacation, a termination
// situation or the average itself.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/averages/nmoxOProced023.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/tests/MediasApoio.h"

using namespace teste_medias;

namespace {

// Only widens access: the using declarations make two inherited members public so that tests can
// set the receipt count and the kind of average. The calculation itself is that of procedure 023.
class TProced023Linhas : public TmoxOProced023 {
 public:
  using TmoxOProced023::FRecibosRescisao;
  using TmoxOProced023::SetTipoMediaHoraExt;
};

// Event 100 of procedure 023 with the totals of its base: MH (type 61),
// VH (type 16) and V (type 1); monthly workload CM and vacation workload CMF.
struct TEntrada {
  // The cases name fields with designated initializers, which must follow the order of
  // declaration. A new field therefore has to go where the existing initializers still read in
  // order.
  const char* estrutura;
  int tipoCalc = tncfNormal;
  // The defaults keep the arithmetic easy: 1320 / 13200 = 0.1, so a row's reference is a tenth of
  // the minutes of its situation, and 60 minutes of reference are worth 10.
  double mh = 1320, vh = 10, v = 0;
  int cm = 13200, cmf = 13200;
  double valorCalculo = 0;  // event cursor column 6 (percentage)
  // Setting 22 gives the 20 % applied by the night rows. A case that passes its own map replaces
  // both settings, so an empty map also removes the night percentage.
  std::map<int, int> sindicato = {{117, 2}, {22, 20}};
  std::vector<std::tuple<int, int, int>> situacoes{};  // situation, day, night minutes
};

class TCenarioLinha {
 public:
  // Places the totals of the base straight into the container, so Executar tests the payment over
  // hours without averaging any history. Rules that would need more data are replaced by fixed
  // answers, and the union settings and average data are loaded last, once structure and event are
  // known.
  explicit TCenarioLinha(const TEntrada& e) {
    PrepararContainer(c, 23, e.estrutura, e.sindicato);
    Excecao(c, {});
    c.FCodigoTipoCalc = std::uint8_t(e.tipoCalc);
    // The dataset accepts a field change only between Edit and Post, so the percentage has to be
    // written inside this pair.
    c.FcurEvento->Edit();
    c.FcurEvento->Fields(6)->SetAsFloat(e.valorCalculo);
    c.FcurEvento->Post();
    c.FcurEventoBase = Cursor({{"CODIGOEVENTO"}, {"OPERADOR"}, {"CODIGOEVENTOUTIL"}, {"CODIGOTIPO"},
                               {"CODIGOESTRUT", pl::ftString}, {"VALORCALCULO", pl::ftFloat}, {"CODIGOPROCEDREF"}},
                              {{100, 1, 200, 61, "01.01.01.04", 0.0, 23}}, "CODIGOEVENTO");
    CalculosAnteriores({});
    Rescisao(0, 0);
    c.FPreCalculo->FCargaHoraMensal = e.cm;
    c.FPreCalculo->FCargaHoraMensalFerias = e.cmf;
    c.EncontrarTipo(100, 0, 61)->Total = e.mh;
    c.EncontrarTipo(100, 0, 16)->Total = e.vh;
    c.EncontrarTipo(100, 0, 1)->Total = e.v;
    for (auto [s, d, n] : e.situacoes) {
      TDadosSituacao* h = nullptr;
      // Asks for the situation's entry to be created, since the container starts without it. Day
      // and night minutes are kept apart because the rows add them up themselves.
      c.EncontrarTipoSit(h, static_cast<TnTipoSit>(s), true);
      h->HorasDiurnas = d;
      h->HorasNoturnas = n;
    }
    proc.SetContainer()(&c);
    teste_procedimento::SubstituirPassosExternos(proc.BasePack());
    proc.SetCodigoEvento(100);
    proc.SetDividir13(12);
    proc.BasePack()._SetEstruturaEvento(e.estrutura);
    // The base counts as free of procedure 090, and the discount of amounts already paid reports
    // success, so neither changes the expected values. Tests that care about the discount assign
    // their own function afterwards.
    proc.FHeBaseProced90 = [](int) { return false; };
    proc.FDescontarValoresJaPagos13 = [](int) { return true; };
    proc.RangeSindicato(100);
    proc.CarregarDadosMedia();
    pl::MemCalc()->NovaMemoria();
  }

  // Rows of earlier calculations of event 100: structure, competence, base.
  void CalculosAnteriores(const std::vector<std::tuple<std::string, pl::TDateTime, double>>& linhas) {
    std::vector<std::vector<pl::Variant>> l;
    for (const auto& [estrut, compet, base] : linhas)
      l.push_back({estrut, 100, D(compet), 1, base, 0.0, 0.0, 1});
    c.FcurCalculoEvento = Cursor({{"CodigoEstrut", pl::ftString}, {"CodigoEvento"}, {"Compet", pl::ftDate},
                                  {"CodigoPerCalculo"}, {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat},
                                  {"ValorEvento", pl::ftFloat}, {"CodigoTipoCalc"}},
                                 l, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
  }

  // The termination's flags of the 13th-salary twelfths of the notice (columns 35 and 36).
  void Rescisao(int col35, int col36) {
    std::vector<TColuna> colunas;
    for (int i = 0; i < 40; ++i) colunas.push_back({"C" + std::to_string(i)});
    std::vector<pl::Variant> linha(40, pl::Variant(0));
    linha[35] = col35;
    linha[36] = col36;
    c.curRescisao = Cursor(colunas, {linha});
  }

  // Runs the row chosen by the event's structure. The three getters below then read what that run
  // left in the procedure, so they mean nothing before it.
  void Executar() { proc.ExecutarInterno(100); }
  double Base() { return proc.GetResultadoBase(); }
  double Referencia() { return proc.GetResultadoReferencia(); }
  double Valor() { return proc.GetResultadoValor(); }

  TCalculoContainer c;
  TProced023Linhas proc;
};

}  // namespace

TEST(MediasHoraLinhas, HorasDaSituacaoPorLinha) {
  // The field linha is the row that must have handled the structure. Checking it along with the
  // numbers catches a structure that reaches the wrong row and still gives the right amount.
  struct Caso {
    const char* nome;
    TEntrada e;
    int linha;
    double base, refer, valor;
  };
  // Reference is base / workload x minutes, halved in the first three cases. Resignation: 0.1 x
  // (150 + 50) x 0.5 = 10. With the vacation workload of 6600 the rate is 0.2, so 3000 minutes
  // give 600. The paternity case also loads 3000 minutes of situation 26, which must not enter. A
  // zero workload ends in zeros instead of a division.
  const Caso casos[] = {
      // 0.1 x 100 x 0.5 = 5; night value (10 x 5 / 60) x 20 % = 0.1666...
      {"dispensa sem justa causa, noturno", {.estrutura = "05.02.11.04", .situacoes = {{83, 60, 40}}}, 18, 1320, 5,
       0.17},
      // 10 x 5 / 60 = 0.8333...
      {"dispensa sem justa causa, extra", {.estrutura = "05.02.08.01", .situacoes = {{83, 100, 0}}}, 44, 1320, 5,
       0.83},
      // 10 x 10 / 60 = 1.6666...
      {"pedido de demissão, metade das horas", {.estrutura = "05.03.08.01", .situacoes = {{84, 150, 50}}}, 45, 1320,
       10, 1.67},
      // the night value adds the base values before the percentage:
      // (10 x 60 / 60 + 100) x 20 %
      {"prorrogação da paternidade, noturno",
       {.estrutura = "02.13.11.04", .v = 100, .situacoes = {{28, 600, 0}, {26, 3000, 0}}}, 8, 1320, 60, 22.00},
      // 10 x 60 / 60 x 20 %
      {"prorrogação da maternidade, noturno", {.estrutura = "02.11.11.04", .situacoes = {{26, 300, 300}}}, 8, 1320,
       60, 2.00},
      // vacation rows divide by the vacation workload and apply the calculation
      // factor: 10 x 600 / 60 x 50 %; 10 x 120 / 60 x 20 %
      {"férias, extra com fator", {.estrutura = "03.01.08.01", .cmf = 6600, .valorCalculo = 50,
                                   .situacoes = {{2, 3000, 0}}}, 9, 1320, 600, 50.00},
      {"abono de férias, noturno", {.estrutura = "03.02.11.04", .cmf = 6600, .situacoes = {{90, 600, 0}}}, 11, 1320,
       120, 4.00},
      {"aviso indenizado paga a média inteira", {.estrutura = "05.08.08.02"}, 46, 1320, 1320, 220},
      {"aviso indenizado pelas horas do aviso", {.estrutura = "05.08.09.01", .situacoes = {{80, 1200, 0}}}, 46, 1320,
       120, 20},
      {"aviso proporcional fora da rescisão", {.estrutura = "05.17.08.01", .situacoes = {{73, 1200, 0}}}, 50, 0, 0,
       0},
      {"aviso proporcional na rescisão",
       {.estrutura = "05.17.08.01", .tipoCalc = tncfRescisao, .situacoes = {{73, 1200, 0}}}, 50, 1320, 120, 20},
      // the average itself: base is the hour value, no calculation factor
      {"média do próprio mês", {.estrutura = "01.01.08.04", .valorCalculo = 50}, 54, 10, 1320, 220},
      {"13º indenizado no aviso, noturno",
       {.estrutura = "05.19.11.04"}, 30, 0, 0, 0},
      {"sem carga mensal", {.estrutura = "05.02.08.01", .cm = 0, .situacoes = {{83, 100, 0}}}, 44, 0, 0, 0},
  };
  for (const auto& k : casos) {
    // Each case gets its own container and procedure, so totals, situations and results of one
    // case cannot leak into the next.
    TCenarioLinha s(k.e);
    s.Executar();
    EXPECT_EQ(s.proc.UltimaLinha(), k.linha) << k.nome;
    EXPECT_DOUBLE_EQ(s.Base(), k.base) << k.nome;
    EXPECT_DOUBLE_EQ(s.Referencia(), k.refer) << k.nome;
    EXPECT_DOUBLE_EQ(s.Valor(), k.valor) << k.nome;  // stored to the cent
  }
}

TEST(MediasHoraLinhas, AvosDo13IndenizadoNoAviso) {
  // Row 30: 0.1 x (13200 / 12 x 6) = 660 minutes.
  {
    // Here the hours come from vacation twelfths, not from a situation. Without them the same
    // structure ends at zero, as the table of the previous test shows.
    TCenarioLinha s({.estrutura = "05.19.11.04"});
    s.c.FAvosFeriasAPP = 6;  // vacation twelfths of the proportional notice
    s.Executar();
    EXPECT_DOUBLE_EQ(s.Referencia(), 660);
    // Compared with the unrounded product, 660 / 60 x 10 x 0.2 = 22.
    EXPECT_NEAR(s.Valor(), 10.0 * 660 / 60 * 0.2, 1e-9);
  }
  // Row 51: twelfths of the notice as reference, hour average over D13; the base ends at 0.
  struct Caso {
    int col35, tipoCalc;
    double refer, valor;
  };
  for (const auto& k : {Caso{1, tncfRescisao, 3, 1200.0 / 12 / 60 * 10 * 3}, Caso{0, tncfRescisao, 0, 0},
                        Caso{1, tncfNormal, 0, 0}}) {
    // The percentage of 50 is set to show that this row ignores it: applying it would halve the
    // expected 50.
    TCenarioLinha s({.estrutura = "05.18.08.01", .tipoCalc = k.tipoCalc, .mh = 1200, .valorCalculo = 50});
    s.Rescisao(k.col35, 0);
    // Three twelfths are supplied in every case, so a zero reference can come only from the row's
    // own conditions, not from missing twelfths.
    s.proc.BasePack().FPegarAvosCalculado = [] {
      TInformAvos a;
      a.Avos13APP = 3;
      return a;
    };
    s.Executar();
    EXPECT_DOUBLE_EQ(s.Referencia(), k.refer) << k.col35 << " " << k.tipoCalc;
    EXPECT_NEAR(s.Valor(), k.valor, 1e-9) << k.col35 << " " << k.tipoCalc;
    EXPECT_DOUBLE_EQ(s.Base(), 0);
  }
  // Row 52: base 1320 / 12 x 6 = 660; reference 660 x 600 / 13200 = 30.
  for (auto [col36, refer] : {std::pair{1, 30.0}, std::pair{0, 0.0}}) {
    // Column 36 is the condition of this row, and the calculation is a complementary termination.
    // The 600 minutes of situation 73 then give 30 minutes of reference, worth 10 x 30 / 60 = 5.
    // Unlike row 51, the base stays in the result.
    TCenarioLinha s({.estrutura = "05.19.09.01", .tipoCalc = tncfRescisaoCompl, .situacoes = {{73, 600, 0}}});
    s.c.FAvosFeriasAPP = 6;
    s.Rescisao(0, col36);
    s.Executar();
    EXPECT_DOUBLE_EQ(s.Referencia(), refer) << col36;
    EXPECT_NEAR(s.Valor(), 10.0 * refer / 60, 1e-9) << col36;
    EXPECT_DOUBLE_EQ(s.Base(), col36 == 1 ? 660 : 0) << col36;
  }
}

TEST(MediasHoraLinhas, FeriasVencidasDaRescisaoPorRecibo) {
  // The hours are rounded per receipt before they are priced. Two receipts give 2 x 0.32 x 10 =
  // 6.40, whereas pricing the unrounded 37.8787... minutes would give 6.31. Changing the order of
  // rounding and multiplying breaks these values.
  struct Caso {
    int recibos;
    double refer, valor;
  };
  // 1000 / (13200 x 2) x 1000 = 37.8787...; per receipt 0.3157 h -> 0.32 h -> 3.20 each;
  // one receipt: 75.7575... / 60 = 1.2626 h -> 1.26 h -> 12.60
  const Caso casos[] = {
      {2, 1000.0 / 26400 * 1000, 6.40},
      {1, 1000.0 / 13200 * 1000, 12.60},
      {0, 0, 0},
  };
  for (const auto& k : casos) {
    TCenarioLinha s({.estrutura = "05.10.08.01", .tipoCalc = tncfRescisao, .mh = 1000,
                     .situacoes = {{85, 600, 400}}});
    // The count is set by hand because no receipts are loaded in this scenario. It multiplies the
    // workload and the value, and zero must give zero results instead of a division by zero.
    s.proc.FRecibosRescisao = std::uint16_t(k.recibos);
    s.Executar();
    EXPECT_EQ(s.proc.UltimaLinha(), 48);
    EXPECT_DOUBLE_EQ(s.Referencia(), k.refer) << k.recibos;
    EXPECT_NEAR(s.Valor(), k.valor, 1e-9) << k.recibos;
  }
  // Row 22 applies the situation rule on the hours of situation 85.
  TCenarioLinha n({.estrutura = "05.10.11.04", .tipoCalc = tncfRescisao, .situacoes = {{85, 600, 0}}});
  // The night row is run without setting a receipt count, and the expected 60 is simply 0.1 x 600.
  n.Executar();
  EXPECT_DOUBLE_EQ(n.Referencia(), 60);
}

// Expired receipts by acquisition period: each takes the average of its own
// period over its share of the hours of situation 85.
TEST(MediasHoraLinhas, FeriasVencidasPorPeriodoAquisitivo) {
  const pl::TDateTime per1 = pl::EncodeDate(2021, 5, 1), per2 = pl::EncodeDate(2022, 5, 1);
  // Each receipt is given as period start, vacation days and whether it is expired; the last item
  // is turned into SitPeriodo, which the replaced rule reads.
  struct Caso {
    const char* nome;
    const char* estrutura;
    std::vector<std::tuple<pl::TDateTime, double, bool>> recibos;  // period start, days, expired
    double v;
    double base, refer, valor;
  };
  // 400 min shared 300 / 100; period averages 1320 and 2640 over CM 13200.
  const double r1 = 0.1 * 300, r2 = 0.2 * 100;
  // Days of a receipt that is not expired stay out of the divisor, so the remaining one takes all
  // 400 minutes. With no expired receipt the extra row drops the 50 of V, while the night row
  // still pays it. V is added once, after the percentage: 1.666... + 50 = 51.67.
  const Caso casos[] = {
      // 10 x 50 / 60 = 8.333...
      {"extra, dois recibos", "05.10.08.01", {{per1, 30, true}, {per2, 10, true}}, 0, 3960, r1 + r2, 8.33},
      // 8.333... x 20 % + 50 = 51.666...
      {"noturno soma os valores uma vez", "05.10.11.04", {{per1, 30, true}, {per2, 10, true}}, 50, 3960, r1 + r2,
       51.67},
      // 10 x 40 / 60 = 6.666...
      {"recibo não vencido fica fora", "05.10.08.01", {{per1, 30, true}, {per2, 10, false}}, 0, 1320, 0.1 * 400,
       6.67},
      {"sem recibo vencido, extra", "05.10.08.01", {{per1, 30, false}}, 50, 0, 0, 0},
      {"sem recibo vencido, noturno", "05.10.11.04", {}, 50, 0, 0, 50},
      // vacation days adding up to 0: no hours are shared, the row ends at 0
      {"dias de férias zerados", "05.10.08.01", {{per1, 0, true}}, 0, 0, 0, 0},
  };
  for (const auto& k : casos) {
    TCenarioLinha s({.estrutura = k.estrutura, .tipoCalc = tncfRescisao, .v = k.v, .situacoes = {{85, 300, 100}}});
    // Selects the average by acquisition period. The test before this one does not set it and gets
    // the calculation by number of receipts.
    s.proc.SetTipoMediaHoraExt(1);
    // The expiry rule is replaced by the flag of the case, so no termination date has to be built
    // to make a receipt expired.
    s.proc.FReciboFeriasVencido = [](const TDadosFerias& r) { return r.SitPeriodo == 1; };
    for (auto [inicio, dias, vencido] : k.recibos) {
      auto r = std::make_unique<TDadosFerias>();
      r->DataInicialPerAquis = inicio;
      r->DiasFerias = dias;
      r->SitPeriodo = vencido ? 1 : 0;
      s.c.FDadosFeriasRecibo.push_back(std::move(r));
    }
    // Both period totals exist in every case, even without a matching receipt. A period left out
    // of the result was therefore excluded by the receipts, not by a missing average.
    s.c.EncontrarTipoPerAquis(100, 0, 61, per1)->Total = 1320;
    s.c.EncontrarTipoPerAquis(100, 0, 61, per2)->Total = 2640;
    s.Executar();
    EXPECT_DOUBLE_EQ(s.Referencia(), k.refer) << k.nome;
    EXPECT_DOUBLE_EQ(s.Valor(), k.valor) << k.nome;
    // The base is the sum over the expired receipts, and a row that pays nothing must also end
    // with a base of zero.
    EXPECT_DOUBLE_EQ(s.Base(), k.valor != 0 ? k.base : 0) << k.nome;
  }
}

TEST(MediasHoraLinhas, FeriasVencidasPorPeriodoNaMemoria) {
  TCenarioLinha s({.estrutura = "05.10.08.01", .tipoCalc = tncfRescisao, .situacoes = {{85, 300, 100}}});
  // Texts are written to the memory only with this switch on, so it has to come before Executar.
  s.c.SetUtilMemCalc(true);
  s.proc.SetTipoMediaHoraExt(1);
  s.proc.FReciboFeriasVencido = [](const TDadosFerias&) { return true; };
  // The two receipts need different period starts, since averages are kept by acquisition period.
  // Their days add up to the 40 that the texts must show as divisor.
  for (double dias : {30.0, 10.0}) {
    auto r = std::make_unique<TDadosFerias>();
    r->DataInicialPerAquis = pl::EncodeDate(dias == 30 ? 2021 : 2022, 5, 1);
    r->DiasFerias = dias;
    s.c.FDadosFeriasRecibo.push_back(std::move(r));
  }
  // Taken after the scenario is built, because its constructor starts a new memory. The two
  // entries created next give the reference and value texts a place to be attached, so they must
  // exist before Executar.
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  m.IdReferencia = m.AddMemCalc(0, "Referência", 0, 0, 0, pl::tnMCTpValor, 1, 1);
  m.IdValor = m.AddMemCalc(0, "Valor", 0, 0, 0, pl::tnMCTpValor, 1, 1);
  s.Executar();
  const std::string texto = m.ParaTexto();
  EXPECT_NE(texto.find("Fórmula: (Base do Período / Carga Hor Mensal * (Horas Período / Total Dias Ferias * Dias "
                       "Ferias Período))"),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find("Fórmula: (Base Vlr Hr * Referencia / 60 * Valor Calculo)"), std::string::npos) << texto;
  // One line per receipt is expected, each with its own days over the shared total: 30 of 40 and
  // 10 of 40.
  EXPECT_NE(texto.find(" / 40 * 30)) "), std::string::npos) << texto;
  EXPECT_NE(texto.find(" / 40 * 10)) "), std::string::npos) << texto;
  // The formula fields of the procedure must stay empty, because this path writes its texts
  // straight to the memory.
  EXPECT_EQ(s.proc.GetFormulaRefer(), "");
  EXPECT_EQ(s.proc.GetCalculoValor(), "");
}

TEST(MediasHoraLinhas, FeriasIndenizadasDaRescisao) {
  // Outside a termination the results stay as the frame left them.
  {
    TCenarioLinha s({.estrutura = "05.20.08.01", .situacoes = {{71, 300, 0}}});
    // The values set beforehand tell an untouched result from one that was cleared: this block
    // expects 7 and 480 to survive, and the next one expects its 7 to become zero.
    s.proc.SetResultadoValor(7);
    s.proc.SetResultadoBase(480);
    s.Executar();
    EXPECT_DOUBLE_EQ(s.Valor(), 7);
    EXPECT_DOUBLE_EQ(s.Base(), 480);
  }
  // Without hours of situation 71 everything ends at 0 and no text is written.
  {
    TCenarioLinha s({.estrutura = "05.20.09.01", .tipoCalc = tncfRescisao});
    // The memory is switched on here to show that the empty formula comes from the missing hours,
    // not from texts being turned off.
    s.c.SetUtilMemCalc(true);
    s.proc.SetResultadoValor(7);
    s.Executar();
    EXPECT_DOUBLE_EQ(s.Valor(), 0);
    EXPECT_DOUBLE_EQ(s.Base(), 0);
    EXPECT_EQ(s.proc.GetFormulaBase(), "");
  }
  // 0.1 x 300 = 30 minutes, no calculation factor; its own memory texts.
  TCenarioLinha s({.estrutura = "05.20.08.01", .tipoCalc = tncfRescisao, .valorCalculo = 50,
                   .situacoes = {{71, 200, 100}}});
  s.c.SetUtilMemCalc(true);
  s.Executar();
  EXPECT_DOUBLE_EQ(s.Base(), 1320);
  EXPECT_DOUBLE_EQ(s.Referencia(), 30);
  EXPECT_NEAR(s.Valor(), 5, 1e-9);
  EXPECT_EQ(s.proc.GetFormulaBase(), "(Média Horas Base do Evento 100)");
  EXPECT_EQ(s.proc.GetFormulaRefer(), "(ResultadoBase / Carga Mensal) * (Horas Diurnas + Horas Noturnas)");
  EXPECT_EQ(s.proc.GetFormulaValor(), "(Medias de Valores Hrs * Referencia)");
  // Searching backwards from position 0 can match only at the start, so this checks that the text
  // begins with the hour value.
  EXPECT_EQ(s.proc.GetCalculoValor().rfind("(10 * ", 0), 0u) << s.proc.GetCalculoValor();
  EXPECT_NE(s.proc.GetCalculoRefer().find(" / "), std::string::npos);
}

TEST(MediasHoraLinhas, LicencaComBaseDaCompetenciaAnterior) {
  const pl::TDateTime fevereiro = pl::EncodeDate(2024, 2, 1);
  // Situations 26 and 6 each hold 660 minutes, so the cases differ by their base: 2000 from
  // February gives 100 minutes, and the average of 1320 gives 66, worth 11.
  struct Caso {
    const char* nome;
    const char* estrutura;
    std::map<int, int> sindicato;
    double baseAnterior;  // < 0: no row in February
    double base, refer, valor;
  };
  const Caso casos[] = {
      // 2000 / 13200 x 660 = 100; 10 x 100 / 60 = 16.666...
      {"base do mês anterior", "02.13.08.01", {}, 2000, 2000, 100, 16.67},
      {"sem mês anterior: média arredondada", "02.04.09.01", {}, -1, 1320, 66, 11.00},
      {"auxílio-doença", "02.01.08.01", {}, -1, 0, 0, 0},  // no hours of situation 3
      {"noturno sem média de adicional noturno", "02.04.11.04", {{117, 0}}, -1, 0, 0, 0},
      {"código sem situação", "02.99.08.01", {}, 2000, 0, 0, 0},
  };
  for (const auto& k : casos) {
    TCenarioLinha s({.estrutura = k.estrutura, .sindicato = k.sindicato, .situacoes = {{26, 660, 0}, {6, 600, 60}}});
    // The earlier row uses the structure of the case itself. A negative base means that no row is
    // added, which is not the same as a row whose base is 0.
    if (k.baseAnterior >= 0) s.CalculosAnteriores({{k.estrutura, fevereiro, k.baseAnterior}});
    s.Executar();
    EXPECT_EQ(s.proc.UltimaLinha(), 55) << k.nome;
    EXPECT_DOUBLE_EQ(s.Referencia(), k.refer) << k.nome;
    EXPECT_DOUBLE_EQ(s.Valor(), k.valor) << k.nome;
    EXPECT_DOUBLE_EQ(s.Base(), k.base) << k.nome;  // a zero value leaves a zero base
  }
  // The paid leave "02.05.07.01" keeps the base the frame prepared and pays nothing.
  TCenarioLinha s({.estrutura = "02.05.07.01", .situacoes = {{10, 600, 0}}});
  s.CalculosAnteriores({{"02.05.07.01", fevereiro, 2000}});
  s.proc.SetResultadoBase(480);
  s.Executar();
  EXPECT_DOUBLE_EQ(s.Referencia(), 0);
  EXPECT_DOUBLE_EQ(s.Base(), 0);
}

// ---- 13th salary ---------------------------------------------------------------------------------

namespace {

// Input of the 13th-salary cases, read with designated initializers in this order. The default is
// a November calculation of the 13th with a divisor of 12. In a termination, rescisao13 decides
// whether the proportional or the complementary rows pay.
struct TEntrada13 {
  const char* estrutura;
  int tipoCalc = tncfDecTerSal;
  int dividir13 = 12;
  int auxMatern = 1;
  std::string rescisao13{};
  TInformAvos avos{};
  int diasLicMat = 0, diasLicMatProrrog = 0;
  pl::TDateTime compet = pl::EncodeDate(2024, 11, 1);
};

// Reuses the scenario above with other totals: 1200 minutes over 12 is 100 per twelfth, worth 20
// at 12 an hour. Setting 12 holds the 50 % of the advance. The base constructor has already loaded
// the union settings, so the fields set here are the ones read during Executar.
struct TCenario13 : TCenarioLinha {
  explicit TCenario13(const TEntrada13& e)
      : TCenarioLinha({.estrutura = e.estrutura, .tipoCalc = e.tipoCalc, .mh = 1200, .vh = 12, .v = 30,
                       .sindicato = {{117, 2}, {22, 20}, {11, 1}, {12, 50}}}) {
    c.FCompet = e.compet;
    c.FAuxMatern = e.auxMatern;
    c.FRescisao13 = e.rescisao13;
    c.FDiasLicMat = e.diasLicMat;
    c.FDiasLicMatProrrog = e.diasLicMatProrrog;
    proc.SetDividir13(e.dividir13);
    // The twelfths are copied into the function. The input is usually a temporary that is gone by
    // the time Executar calls it, so capturing it by reference would leave it dangling.
    proc.BasePack().FPegarAvosCalculado = [a = e.avos] { return a; };
  }
};

// The first three counts feed different rows: the advance uses the first, the full and
// proportional 13th the second, and the leave rows the third. A case filling the wrong one would
// end at zero.
TInformAvos Avos(int avos13, int comLicMat, int licMat, int api = 0, int app = 0) {
  TInformAvos a;
  a.Avos13 = avos13;
  a.Avos13ComLicMat = comLicMat;
  a.Avos13LicMat = licMat;
  a.Avos13API = api;
  a.Avos13APP = app;
  return a;
}

}  // namespace

TEST(MediasHora13, DozeAvosEDiasDeLicenca) {
  // MH 1200, VH 12, V 30, N% 20: one twelfth = 100 minutes.
  const double anualNot = (1200.0 / 60 * 12 + 30) * 0.2, anualExt = 1200.0 / 60 * 12;
  struct Caso {
    const char* nome;
    TEntrada13 e;
    double base, refer, valor, anual;
  };
  // Days of leave become twelfths by 30: 45 / 30 x 100 = 150 minutes. Night rows report the 1.5 as
  // base, extra rows the 45 days. With a divisor of 365 the days multiply directly and are not
  // divided by 30. Leave twelfths of the extra row need auxMatern 2, while the night row pays them
  // with 1.
  const Caso casos[] = {
      // (600 / 60 x 12 + 30) x 20 %
      {"13º integral noturno informa o próprio valor", {.estrutura = "04.02.11.04", .avos = Avos(0, 6, 0)}, 6, 600,
       30.00, 30.00},
      // (300 / 60 x 12 + 30) x 20 %
      {"licença-maternidade noturno", {.estrutura = "04.04.11.04", .avos = Avos(0, 0, 3)}, 3, 300, 18.00, anualNot},
      // 45 days of leave: 1.5 twelfths in the base, or 45 with the division in
      // the reference; (150 / 60 x 12 + 30) x 20 %
      {"dias de licença noturno", {.estrutura = "04.05.11.04", .diasLicMat = 45}, 1.5, 150, 12.00, anualNot},
      {"dias de prorrogação na rescisão", {.estrutura = "05.21.11.04", .tipoCalc = tncfRescisao,
                                           .diasLicMatProrrog = 45}, 1.5, 150, 12.00, anualNot},
      {"dias de licença extra", {.estrutura = "04.05.08.01", .diasLicMat = 45}, 45, 150, 30, anualExt},
      {"dias de licença na rescisão proporcional",
       {.estrutura = "05.15.09.01", .tipoCalc = tncfRescisao, .rescisao13 = "Proporc", .diasLicMat = 45}, 45, 150,
       30, anualExt},
      // 1200 / 365 x 45 = 147.945...; / 60 x 12 = 29.589...
      {"divisor por dias", {.estrutura = "04.05.08.01", .dividir13 = 365, .diasLicMat = 45}, 45,
       1200.0 / 365 * 45, 29.59, anualExt},
      {"extra integral", {.estrutura = "04.02.09.01", .avos = Avos(0, 7, 0)}, 7, 700, 140, anualExt},
      {"licença sem auxílio-maternidade 2", {.estrutura = "04.04.08.01", .avos = Avos(0, 0, 3)}, 0, 0, 0, 0},
      {"licença com auxílio-maternidade 2", {.estrutura = "04.04.08.01", .auxMatern = 2, .avos = Avos(0, 0, 3)}, 3,
       300, 60, anualExt},
      // a termination pays the full-13th rows only as a complement
      {"integral na rescisão proporcional",
       {.estrutura = "04.02.08.01", .tipoCalc = tncfRescisao, .rescisao13 = "Proporc", .avos = Avos(0, 7, 0)}, 0, 0,
       0, 0},
      {"integral na rescisão complementar",
       {.estrutura = "04.02.08.01", .tipoCalc = tncfRescisao, .rescisao13 = "Complem", .avos = Avos(0, 7, 0)}, 7,
       700, 140, anualExt},
      {"proporcional na rescisão complementar",
       {.estrutura = "05.12.08.01", .tipoCalc = tncfRescisao, .rescisao13 = "Complem", .avos = Avos(0, 7, 0)}, 0, 0,
       0, 0},
      // 1200 / 12 x 7 = 700 (whole already)
      {"proporcional na rescisão", {.estrutura = "05.12.08.01", .tipoCalc = tncfRescisao, .rescisao13 = "Proporc",
                                    .avos = Avos(0, 7, 0)}, 7, 700, 140, anualExt},
      {"aviso indenizado sem condição", {.estrutura = "05.13.08.01", .tipoCalc = tncfRescisao,
                                         .rescisao13 = "Complem", .avos = Avos(0, 0, 0, 1)}, 1, 100, 20, anualExt},
  };
  for (const auto& k : casos) {
    TCenario13 s(k.e);
    s.Executar();
    EXPECT_DOUBLE_EQ(s.Base(), k.base) << k.nome;
    EXPECT_NEAR(s.Referencia(), k.refer, 1e-9) << k.nome;
    EXPECT_DOUBLE_EQ(s.Valor(), k.valor) << k.nome;
    // The tolerance of half a cent accepts an annual total either rounded to the cent or left
    // whole.
    EXPECT_NEAR(s.proc.GetValorTotalAnual(), k.anual, 0.005) << k.nome;
  }
}

TEST(MediasHora13, GravacaoDo13IntegralPeloTipoDeCalculo) {
  struct Caso {
    int tipoCalc;
    bool provisao;
    bool gravar, acumular;
  };
  // Both 13th-salary types record and accumulate the row. A normal payroll does neither, unless it
  // runs for a provision, where the row is accumulated without being recorded.
  for (const auto& k : {Caso{tncfDecTerSal, false, true, true}, Caso{tncfDecTerSalMesDif, false, true, true},
                        Caso{tncfNormal, false, false, false}, Caso{tncfNormal, true, false, true}}) {
    TCenario13 s({.estrutura = "04.02.08.01", .tipoCalc = k.tipoCalc, .avos = Avos(0, 6, 0)});
    s.c.FCalculandoProvisao = k.provisao;
    s.Executar();
    EXPECT_EQ(s.proc.GetGravar(), k.gravar) << k.tipoCalc << k.provisao;
    EXPECT_EQ(s.proc.GetAcumular(), k.acumular) << k.tipoCalc << k.provisao;
  }
}

TEST(MediasHora13, AdiantamentoDo13) {
  // Row 34: 6 twelfths (+2 of maternity) = 800 minutes; A% 50.
  {
    // With auxMatern at its default of 1 the two leave twelfths join the six: 8 x 100 = 800
    // minutes. They are worth 160 in full, and half of that is the advance of 80.
    TCenario13 s({.estrutura = "04.01.08.01", .tipoCalc = tncfDecTerAdiant, .avos = Avos(6, 0, 2)});
    int descontos = 0;
    // Counts the calls and still reports success, so the test can require that the discount is
    // asked exactly once per run.
    s.proc.FDescontarValoresJaPagos13 = [&](int) { return ++descontos, true; };
    s.Executar();
    EXPECT_DOUBLE_EQ(s.Base(), 8);
    EXPECT_DOUBLE_EQ(s.Referencia(), 800);
    EXPECT_DOUBLE_EQ(s.Valor(), 80);
    EXPECT_DOUBLE_EQ(s.proc.GetValorTotal13Adto(), 80);
    EXPECT_DOUBLE_EQ(s.proc.GetValorTotal13Int(), 160);
    EXPECT_DOUBLE_EQ(s.proc.GetValorTotalAnual(), 240);
    EXPECT_EQ(descontos, 1);
  }
  // Row 13: night, only the annual total besides the results.
  {
    // With auxMatern 2 the leave twelfths stay out and the reference is 600. The 50 % cuts the
    // hours but not V: (5 x 12 + 30) x 20 % = 18.
    TCenario13 s({.estrutura = "04.01.11.04", .tipoCalc = tncfDecTerAdiant, .auxMatern = 2, .avos = Avos(6, 0, 2)});
    s.Executar();
    EXPECT_EQ(s.proc.UltimaLinha(), 13);
    EXPECT_DOUBLE_EQ(s.Referencia(), 600);
    EXPECT_DOUBLE_EQ(s.Valor(), 18.00);  // (600 / 60 x 50 % x 12 + 30) x 20 %
    EXPECT_DOUBLE_EQ(s.proc.GetValorTotalAnual(), (1200.0 / 60 * 12 + 30) * 0.2);
    EXPECT_DOUBLE_EQ(s.proc.GetValorTotal13Int(), 0);
  }
  // December, or no twelfths: nothing computed and no discount asked.
  for (auto [estrutura, compet, avos13] :
       {std::tuple{"04.01.08.01", pl::EncodeDate(2024, 12, 1), 6}, std::tuple{"04.01.11.04", pl::EncodeDate(2024, 12, 1), 6},
        std::tuple{"04.01.08.01", pl::EncodeDate(2024, 11, 1), 0}}) {
    // The first two cases are stopped by the December competence although they have twelfths, and
    // the third by having none in November.
    TCenario13 s({.estrutura = estrutura, .tipoCalc = tncfDecTerAdiant, .avos = Avos(avos13, 0, 0), .compet = compet});
    bool descontou = false;
    s.proc.FDescontarValoresJaPagos13 = [&](int) { return descontou = true; };
    // A leftover value is placed beforehand, so the later zero shows that the row cleared it and
    // did not merely skip it. That check is made for the extra structure alone.
    s.proc.SetResultadoValor(5);
    s.Executar();
    EXPECT_FALSE(descontou) << estrutura;
    EXPECT_DOUBLE_EQ(s.Referencia(), 0) << estrutura;
    if (std::string(estrutura) == "04.01.08.01") { EXPECT_DOUBLE_EQ(s.Valor(), 0); }
  }
}
