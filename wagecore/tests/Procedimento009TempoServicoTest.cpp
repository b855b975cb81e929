// Procedure 009, table method: the service-time count (month table, rules
// of years and months) and the situation calculators, called directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/ContagemMesesServico.h"
#include "wagecore/tests/Procedimento009Apoio.h"

namespace {

using namespace anuidade_teste;
using pl::EncodeDate;

using Procedimento009TempoServico = teste::TesteProcedimentos;

// ---- Month table ---------------------------------------------------------------------------------

struct TCasoMes {
  // Printed when a check fails, so the failing row can be found; it takes no part in the
  // calculation.
  const char* Nome;
  // An end of 0 stands for a leave that is still open. The optional third value marks a situation
  // that counts as service, so the leave takes nothing off the month.
  std::vector<TAfast> Afastamentos;
  // A leave takes end minus start off the month's 31 days, one day less than its inclusive length:
  // 10 to 19 January takes 9 and leaves 22. A month that no leave interrupts expects 0 here, not
  // 31, so this number only makes sense together with ContaEsp.
  double DiasEsp;
  // 1 when the month counts as service, 0 when it does not. In the rows below 20 and 22 days count
  // while 12 and 1 do not; a month left at 0 days counts as well, since no leave was taken off it.
  int ContaEsp;
};
using Procedimento009Meses = teste::TesteProcedimentosCasos<TCasoMes>;

// January 2020 (31 days) against the employee's leaves.
TEST_P(Procedimento009Meses, DiasTrabalhadosDeJaneiro) {
  const TCasoMes& k = GetParam();
  THarnessProcedimento h(tncfNormal, EncodeDate(2020, 1, 1));
  Afastamentos(h, k.Afastamentos);
  TContagemMesesServico m(h.c);
  // Starting in December 2019 with no end of its own, the table runs to the end of the harness's
  // period and holds two months. This call comes first because it builds the rows that ContarMeses
  // then fills.
  m.ProcessarMeses(EncodeDate(2019, 12, 1), 0, false);
  m.ContarMeses(true);
  // An assertion, not an expectation: on an empty table the call to back() below would be
  // undefined, so the test has to stop here.
  ASSERT_EQ(m.Meses().size(), 2u) << k.Nome;
  const auto& jan = m.Meses().back();
  EXPECT_EQ(jan.InicioMes, EncodeDate(2020, 1, 1));
  EXPECT_EQ(jan.FinalMes, EncodeDate(2020, 1, 31));
  EXPECT_DOUBLE_EQ(jan.DiasTrab, k.DiasEsp) << k.Nome;
  EXPECT_EQ(jan.ContaMes, k.ContaEsp) << k.Nome;
}

// The leave from 20 December to 10 February is cut to January, so it takes 30 days and leaves 1.
// Two leaves are added up before the month is judged: 4 + 5 leaves 22 and the month counts, 9 + 10
// leaves 12 and it does not. The open leave from the 20th is closed at 31 January, takes 11 and
// leaves 20.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento009Meses,
    ::testing::Values(
        TCasoMes{"afastamento de 10 dias", {{EncodeDate(2020, 1, 10), EncodeDate(2020, 1, 19)}}, 22, 1},
        TCasoMes{"mês inteiro afastado", {{EncodeDate(2019, 12, 20), EncodeDate(2020, 2, 10)}}, 1, 0},
        TCasoMes{"situação que conta como serviço",
                 {{EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), true}},
                 0,
                 1},
        // A leave that does not touch the month leaves it as it was.
        TCasoMes{"mês inteiro e outro afastamento fora do mês",
                 {{EncodeDate(2019, 6, 1), EncodeDate(2019, 6, 10)},
                  {EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31)}},
                 1,
                 0},
        TCasoMes{"afastamento só fora do mês", {{EncodeDate(2019, 12, 1), EncodeDate(2019, 12, 10)}}, 0, 1},
        TCasoMes{"dois afastamentos curtos no mês",
                 {{EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 5)},
                  {EncodeDate(2020, 1, 20), EncodeDate(2020, 1, 25)}},
                 22,
                 1},
        TCasoMes{"dois afastamentos que somam mais da metade",
                 {{EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 10)},
                  {EncodeDate(2020, 1, 15), EncodeDate(2020, 1, 25)}},
                 12,
                 0},
        TCasoMes{"sem término: até o fim do período", {{EncodeDate(2020, 1, 20), 0}}, 20, 1}));

// One object is processed four times. The sizes go from 61 to 60 and later to 50, which holds only
// if a call builds the month table anew instead of adding to the rows of the call before.
TEST_F(Procedimento009TempoServico, FimDaContagem) {
  THarnessProcedimento h(tncfNormal, EncodeDate(2020, 3, 1));
  TContagemMesesServico m(h.c);
  // Up to the period's end; one month back when counted to the month before.
  EXPECT_EQ(m.ProcessarMeses(EncodeDate(2015, 3, 1), 0, false), EncodeDate(2020, 3, 31));
  // March 2015 to March 2020 with both ends included is 5 * 12 + 1 = 61 months, which is why five
  // full years show up as 61 rows and not 60.
  EXPECT_EQ(m.Meses().size(), 61u);
  EXPECT_DOUBLE_EQ(m.MaxQtdAnos(), 5);
  // The third argument drops the current month. The end is then the last day of February, the 29th
  // in a leap year, and one row goes away.
  EXPECT_EQ(m.ProcessarMeses(EncodeDate(2015, 3, 1), 0, true), EncodeDate(2020, 2, 29));
  EXPECT_EQ(m.Meses().size(), 60u);
  // An end of its own closes at the end of its month; a dismissal closes on its day.
  EXPECT_EQ(m.ProcessarMeses(EncodeDate(2015, 3, 1), EncodeDate(2018, 6, 10), false),
            EncodeDate(2018, 6, 30));
  // The dismissal is set last because it lives in the shared context and would also cut short the
  // counts above. From here on it ends the count even though the end passed in is still 0.
  h.c.FDataDemFunc = EncodeDate(2019, 5, 10);
  EXPECT_EQ(m.ProcessarMeses(EncodeDate(2015, 3, 20), 0, false), EncodeDate(2019, 5, 10));
  EXPECT_EQ(m.Meses().size(), 50u);  // the 20 May 2019 lies past the dismissal
}

// ---- Years and months of service ------------------------------------------------------------------

struct TCasoContagem {
  // Shown with a failed check. The number in most names is the rule, made of Cons followed by
  // Pagar.
  const char* Nome;
  int TipoCalc;
  // A Demissao of 0 means the employee has not been dismissed. Compet is the first day of the
  // month being calculated.
  pl::TDateTime Compet, Admissao, Demissao;
  // Cons and Pagar read together give the rule, so "1" and "3" are rule 13. TempoTabela "1" lets a
  // leave interrupt the count and "0" ignores it: with February 2020 on leave, the first gives 4
  // years and 11 months, the second 5 years.
  std::string Cons, Pagar, TempoTabela;
  std::vector<TAfast> Afastamentos;
  // Service is coded as a calendar year and month: the year is 1899 plus the full years, and the
  // month is the months left over, with 0 written as 1. Five years and no months is 1904 and 1,
  // six years and two months is 1905 and 2. The pair 1899 and 1 therefore means that nothing is
  // due.
  int AnosEsp, MesEsp;
};
using Procedimento009Contagem = teste::TesteProcedimentosCasos<TCasoContagem>;

TEST_P(Procedimento009Contagem, AnosEMesesCodificados) {
  const TCasoContagem& k = GetParam();
  THarnessProcedimento h(k.TipoCalc, k.Compet);
  // The birth date is fixed in March, so a rule tied to the birth month can hold for a March 2020
  // row and must fail for an April one.
  Empregado(h, k.Admissao, EncodeDate(1980, 3, 15));
  h.c.FDataDemFunc = k.Demissao;
  Afastamentos(h, k.Afastamentos);
  TItem item;
  item.Cons = k.Cons, item.Pagar = k.Pagar, item.Tempo = k.TempoTabela;
  Tabela(h, {item});
  TmoxOProced009& p = Preparar(h, "01.01.13.05");
  // The start of the count comes from the procedure, not straight from the admission, because it
  // changes with the rule and the kind of calculation. A row thus checks both methods together.
  const TnQuantidade q = p.EncontraQtdAnos(THarnessProcedimento::kContrato, THarnessProcedimento::kEmpresa,
                                           p.ObterDataParaContagemTempoServico(), 0);
  EXPECT_EQ(q.QtdAnos, k.AnosEsp) << k.Nome;
  EXPECT_EQ(q.QtdMes, k.MesEsp) << k.Nome;
}

// The common period of most rows. With an admission on 20 March 2015 it is the 61st month counted,
// the first one with five full years.
const pl::TDateTime kMar2020 = EncodeDate(2020, 3, 1);
const std::vector<TAfast> kSemAfast;

// The first month counted is not yet a month completed: 61 months are 60 completed, so 1904 and 1.
// Rule 12 pays in that month alone, and 62 months give nothing. Rule 22 counts one month less, so
// the same admission stops at 60 and gives nothing. Under rule 31 an admission on the 20th reaches
// only four years in March 2020 and five in April. With February on leave 60 months remain, 59
// completed, hence 1903 and 11.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento009Contagem,
    ::testing::Values(TCasoContagem{"regra 11, 61 meses", tncfNormal, kMar2020, EncodeDate(2015, 3, 20), 0,
                                    "1", "1", "1", kSemAfast, 1904, 1},
                      TCasoContagem{"regra 12, 61 meses", tncfNormal, kMar2020, EncodeDate(2015, 3, 20), 0,
                                    "1", "2", "1", kSemAfast, 1904, 1},
                      TCasoContagem{"regra 12, 62 meses", tncfNormal, kMar2020, EncodeDate(2015, 2, 20), 0,
                                    "1", "2", "1", kSemAfast, 1899, 1},
                      TCasoContagem{"regra 13 no mês de nascimento", tncfNormal, kMar2020,
                                    EncodeDate(2014, 1, 5), 0, "1", "3", "1", kSemAfast, 1905, 2},
                      TCasoContagem{"regra 13 fora do mês de nascimento", tncfNormal, EncodeDate(2020, 4, 1),
                                    EncodeDate(2014, 1, 5), 0, "1", "3", "1", kSemAfast, 1899, 1},
                      TCasoContagem{"regra 22, 60 meses", tncfNormal, kMar2020, EncodeDate(2015, 3, 20), 0,
                                    "2", "2", "1", kSemAfast, 1899, 1},
                      TCasoContagem{"regra 31 no mês da admissão após o dia 15", tncfNormal, kMar2020,
                                    EncodeDate(2015, 3, 20), 0, "3", "1", "1", kSemAfast, 1903, 1},
                      TCasoContagem{"regra 31 no mês seguinte", tncfNormal, EncodeDate(2020, 4, 1),
                                    EncodeDate(2015, 3, 20), 0, "3", "1", "1", kSemAfast, 1904, 1},
                      TCasoContagem{"regra desconhecida", tncfNormal, kMar2020, EncodeDate(2015, 3, 20), 0,
                                    "4", "1", "1", kSemAfast, 1899, 1},
                      // No month counted: "nothing" under every rule, never month -1.
                      TCasoContagem{"admissão depois do fim da contagem", tncfNormal, kMar2020,
                                    EncodeDate(2020, 5, 10), 0, "1", "1", "1", kSemAfast, 1899, 1},
                      TCasoContagem{"admissão depois, regra 31", tncfNormal, kMar2020,
                                    EncodeDate(2020, 5, 10), 0, "3", "1", "1", kSemAfast, 1899, 1},
                      TCasoContagem{"fevereiro inteiro afastado",
                                    tncfNormal,
                                    kMar2020,
                                    EncodeDate(2015, 3, 20),
                                    0,
                                    "1",
                                    "1",
                                    "1",
                                    {{EncodeDate(2020, 2, 1), EncodeDate(2020, 2, 29)}},
                                    1903,
                                    11},
                      TCasoContagem{"afastamento que não interrompe pela tabela",
                                    tncfNormal,
                                    kMar2020,
                                    EncodeDate(2015, 3, 20),
                                    0,
                                    "1",
                                    "1",
                                    "0",
                                    {{EncodeDate(2020, 2, 1), EncodeDate(2020, 2, 29)}},
                                    1904,
                                    1},
                      TCasoContagem{"rescisão com admissão e demissão no dia 10", tncfRescisao, kMar2020,
                                    EncodeDate(2015, 3, 10), EncodeDate(2020, 3, 10), "3", "1", "1",
                                    kSemAfast, 1904, 1}));

// The same procedure object is asked four times while the context changes under it, so the start
// date has to be worked out from the current context at each call and not kept from the first one.
TEST_F(Procedimento009TempoServico, InicioDaContagem) {
  THarnessProcedimento h(tncfRescisao, kMar2020);
  Empregado(h, EncodeDate(2015, 3, 10));
  h.c.FDataDemFunc = EncodeDate(2020, 3, 10);
  TItem item;
  Tabela(h, {item});
  TmoxOProced009& p = Preparar(h, "05.03.13.05");
  // On termination with admission and dismissal on the same day of the month, the count starts one
  // day earlier, on the 9th. With the dismissal on the 11th it starts on the admission itself.
  EXPECT_EQ(p.ObterDataParaContagemTempoServico(), EncodeDate(2015, 3, 9));
  h.c.FDataDemFunc = EncodeDate(2020, 3, 11);
  EXPECT_EQ(p.ObterDataParaContagemTempoServico(), EncodeDate(2015, 3, 10));
  h.c.FCodigoTipoCalc = tncfNormal;
  // Outside a termination the start goes back to the first day of the admission month, so a month
  // begun on the 10th is counted whole.
  EXPECT_EQ(p.ObterDataParaContagemTempoServico(), EncodeDate(2015, 3, 1));
  // A Cons of "3" counts from the exact admission date, even in a normal calculation.
  item.Cons = "3";
  Tabela(h, {item});
  EXPECT_EQ(p.ObterDataParaContagemTempoServico(), EncodeDate(2015, 3, 10));
}

// ---- Situation calculators ---------------------------------------------------------------------

constexpr int kEvento = 300;
// Kinds of total handed to the harness. The reference totals are in minutes: 6600 is 110 hours and
// 13200 is 220.
constexpr int tValores = 1, tAvos = 11, tHora = 16, tRefer = 51;

// The field order matters, since the tests fill this by position: {2, 100, 1, 1, 1, 1} is a value
// of 100, by salary band, table 1, first value column, factor 1.
struct TEntrada {
  // 1 is a percentage of the values, 2 an amount of money.
  int Tipo = 1;
  // Holds the amount of money as well when Tipo is 2.
  double Percentual = 0;
  int Faixa = 0, CodigoFaixa = 0, OpcaoVlr = 0;
  double Fator = 1;
};

void Entrada(TmoxOProced009& p, const TEntrada& e) {
  TnAnuidade& a = p.DadoAnuidade();
  // Clears what the previous case left in the procedure, so a band or factor set earlier cannot
  // leak into the next entry. The result fields are not touched here; the tests set the reference
  // themselves.
  a = TnAnuidade();
  a.TipoAnuidade = e.Tipo;
  a.Percentual = e.Percentual;
  a.ConsideraFaixaSalarial = e.Faixa;
  a.CodigoFaixa = e.CodigoFaixa;
  a.OpcaoVlr = e.OpcaoVlr;
  a.FatorMultiplicador = e.Fator;
}

void Faixas(THarnessProcedimento& h) {
  // The last row belongs to table 2 and also covers a salary of 2500. If the search ignored the
  // table code, its 999 could turn up in place of the 120 expected from table 1.
  h.c.FcurFaixaValorAdicional =
      THarnessProcedimento::CursorPosicional(9,
                                             {{{0, 1}, {2, 0.0}, {3, 2000.0}, {4, 80.0}},
                                              {{0, 1}, {2, 2000.01}, {3, 3000.0}, {4, 120.0}},
                                              {{0, 2}, {2, 0.0}, {3, 9000.0}, {4, 999.0}}},
                                             false,
                                             {{0, "CODIGOFAIXASALARIO"},
                                              {1, "DATAINICIAL"},
                                              {2, "FAIXAINICIAL"},
                                              {3, "FAIXAFINAL"},
                                              {4, "VALOR1"},
                                              {5, "VALOR2"},
                                              {6, "VALOR3"},
                                              {7, "VALOR4"},
                                              {8, "VALOR5"}});
}

TEST_F(Procedimento009TempoServico, MensalPercentualValorEFaixa) {
  THarnessProcedimento h;
  // A workload of 13200 minutes against 6600 of references makes a proportion of one half. The
  // percentage ignores it, because 5 % of 3000 stays 150, while the value entry is cut by it.
  h.CargaMensal(13200);
  h.Total(kEvento, tRefer, 6600);
  TmoxOProced009& p = Preparar(h, "01.01.13.05");
  // Percentage 5 on a base of 3000.
  Entrada(p, {1, 5});
  p.SetResultadoReferencia(5);
  p.SetResultadoBase(3000);
  p.CalculaNormal(kEvento, "01.01.13", 1);
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), 150);
  // The base does not keep the 3000 set before the call; it ends up holding the event's reference
  // minutes.
  EXPECT_DOUBLE_EQ(p.GetResultadoBase(), 6600);
  EXPECT_TRUE(p.JaCalculou());
  // Value 100 for 110 of 220 hours.
  Entrada(p, {2, 100});
  p.SetResultadoReferencia(100);
  p.CalculaNormal(kEvento, "01.01.13", 2);
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), 50);
  // By salary band: 2500 falls in the second band of table 1.
  Faixas(h);
  h.Calculado(5002, 2500);
  // Raising the references to the full workload makes the proportion 1, so the 120 is the band's
  // own amount with no reduction.
  h.Total(kEvento, tRefer, 13200);
  Entrada(p, {2, 100, 1, 1, 1, 1});
  p.SetResultadoReferencia(100);
  p.CalculaNormal(kEvento, "01.01.13", 2);
  EXPECT_DOUBLE_EQ(p.GetResultadoReferencia(), 120);
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), 120);
  // No band holds the salary: reference and value 0.
  h.Calculado(5002, 5000);
  // Set back to 100 so that the 0 checked below must come from the failed band search.
  p.SetResultadoReferencia(100);
  p.CalculaNormal(kEvento, "01.01.13", 2);
  EXPECT_DOUBLE_EQ(p.GetResultadoReferencia(), 0);
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), 0);
}

// Divisors that may be 0 give 0, never an infinite or undefined amount.
TEST_F(Procedimento009TempoServico, DivisoresNulosDaoZero) {
  // CargaMensal is deliberately not called, which leaves the value entry with a workload of 0 to
  // divide by. An infinite or undefined result would fail the comparisons with 0.
  THarnessProcedimento h(tncfDecTerSal, EncodeDate(2020, 11, 1));
  h.Total(kEvento, tRefer, 6600);
  h.Total(kEvento, tValores, 3000);
  TmoxOProced009& p = Preparar(h, "01.01.13.05");
  p.SetDividir13(12);
  Entrada(p, {2, 100});
  p.SetResultadoReferencia(100);
  p.CalculaNormal(kEvento, "01.01.13", 2);  // no workload
  EXPECT_EQ(p.GetResultadoValor(), 0);
  p.SetResultadoBase(3000);
  p.CalculaFerias(kEvento, "03.01.13");  // no pre-calculated workload
  EXPECT_EQ(p.GetResultadoValor(), 0);
  // Maternity leave over the whole year: no days left to annualize over.
  h.c.FDiasLicMat = 240;
  h.c.FDiasLicMatProrrog = 120;
  h.c.FAvos13ComLicMat = 12;
  Entrada(p, {1, 5});
  p.SetResultadoReferencia(5);
  p.Calcula13Integral(kEvento, "04.02.13");
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), 150);
  EXPECT_EQ(p.GetValorTotalAnual(), 0);
  EXPECT_TRUE(p.GetGravar());
  // Indemnified 13th with no twelfths of notice.
  h.c.FCodigoTipoCalc = tncfRescisao;
  h.c.FRescisao13 = "Proporc";
  Entrada(p, {2, 100});
  p.SetResultadoReferencia(100);
  p.Calcula13IndenRescisao(kEvento, "05.13.13");
  EXPECT_EQ(p.GetResultadoValor(), 0);
  EXPECT_EQ(p.GetValorTotalAnual(), 0);
}

TEST_F(Procedimento009TempoServico, Adiantamento13EmDezembroNada) {
  THarnessProcedimento h(tncfDecTerAdiant, EncodeDate(2020, 12, 1));
  h.c.FAvos13 = 12;
  h.Total(kEvento, tValores, 3000);
  TmoxOProced009& p = Preparar(h, "04.01.13.05");
  p.SetDividir13(12);
  // Both kinds of entry are tried, because they are valued differently and both must give way to
  // the December rule.
  for (int tipo : {1, 2}) {
    Entrada(p, {tipo, 5});
    p.SetResultadoReferencia(5);
    // A leftover of 99 shows that the calculator writes the 0 itself and does not merely leave the
    // value alone.
    p.SetResultadoValor(99);
    p.CalculaAdiant13(kEvento, "04.01.13");
    EXPECT_EQ(p.GetResultadoValor(), 0) << tipo;
    EXPECT_TRUE(p.JaCalculou());
  }
}

TEST_F(Procedimento009TempoServico, Adiantamento13PercentualSobreOsAvos) {
  THarnessProcedimento h(tncfDecTerAdiant, EncodeDate(2020, 6, 1));
  h.CargaMensal(13200);
  h.c.FAvos13 = 6;
  h.Sindicato({{12, 50.0}});
  h.Total(kEvento, tValores, 1200);
  TmoxOProced009& p = Preparar(h, "04.01.13.05");
  p.SetDividir13(12);
  Entrada(p, {1, 10});
  p.SetResultadoReferencia(10);
  p.CalculaAdiant13(kEvento, "04.01.13");
  // 1200 / 6 twelfths * 6 * 10 %; the base shows half the workload.
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), 120);
  EXPECT_DOUBLE_EQ(p.GetResultadoBase(), 6600);
  EXPECT_DOUBLE_EQ(p.GetValorTotal13Adto(), 120);
  // The annual figure takes the same amount per twelfth over the whole year: 1200 / 6 * 12 * 10 %
  // = 240, twice the advance.
  EXPECT_DOUBLE_EQ(p.GetValorTotalAnual(), 240);
}

// The proportional-notice days: the texts show the base the value was
// computed on, not the zero the base is left at.
TEST_F(Procedimento009TempoServico, AvisoProporcionalComTextosDaBase) {
  THarnessProcedimento h(tncfRescisao, kMar2020);
  // The texts checked below are read with the calculation memory switched on.
  h.Memoria(true);
  h.Total(kEvento, tValores, 3000);
  // The 9 is the number of proportional-notice days. It decides the value entry further down: 300
  // / 30 * 9 = 90.
  h.Rescisao({{34, 9}});
  TmoxOProced009& p = Preparar(h, "05.17.13.05");
  Entrada(p, {1, 5});
  p.SetResultadoReferencia(5);
  p.CalculaAPP(kEvento, "05.17.13");
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), 150);
  EXPECT_EQ(p.GetResultadoBase(), 0);
  EXPECT_EQ(p.GetCalculoBase(), "(3000)");
  EXPECT_EQ(p.GetCalculoValor(), "((3000 / 30 ) * 5)");
  EXPECT_TRUE(p.JaCalculou());
  // A value entry: the annuity over 30 days times the days of notice.
  Entrada(p, {2, 300});
  p.SetResultadoReferencia(300);
  p.CalculaAPP(kEvento, "05.17.13");
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), 90);
}

}  // namespace

namespace {

// The 13th salary on the proportional notice is paid only when the notice
// counts for it: without a contract the notice vector is empty and the
// fallback values the entry.
TEST_F(Procedimento009TempoServico, AvisoProporcionalSemDecimoTerceiroPassaAoCalculoGeral) {
  THarnessProcedimento h(tncfRescisao, kMar2020);
  h.Total(kEvento, tValores, 3000);
  h.c.FAvos13APP = 2;
  TmoxOProced009& p = Preparar(h, "05.18.13.05");
  p.SetDividir13(12);
  Entrada(p, {1, 5});
  p.SetResultadoReferencia(5);
  p.SetResultadoBase(3000);
  p.CalculaAPP(kEvento, "05.18.13");
  // The flag must still be false here, since it tells the caller that no calculator has taken the
  // entry and the general one may run. CalculaOutras then gives 5 % of 3000 and sets it.
  EXPECT_FALSE(p.JaCalculou());
  p.CalculaOutras(kEvento, "05.18.13");
  EXPECT_TRUE(p.JaCalculou());
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), 150);
  EXPECT_DOUBLE_EQ(p.GetResultadoBase(), 3000);
}

struct TCasoCalculadora {
  const char* Nome;
  int TipoCalc;
  std::string Estrutura;
  int Tipo;
  double Referencia;
  // The test starts from value 0, base 3000 and annual total 0, so a row expecting one of these
  // may mean that the field was left untouched.
  double ValorEsp, BaseEsp, AnualEsp;
};
using Procedimento009Calculadoras = teste::TesteProcedimentosCasos<TCasoCalculadora>;

// Values 3000, 110 reference hours of 220, 1200 of twelfths; 110 hours of
// sickness leave; 60 days of maternity leave, 4 twelfths of it; 12 twelfths
// of the 13th salary.
TEST_P(Procedimento009Calculadoras, ValorBaseETotalAnual) {
  const TCasoCalculadora& k = GetParam();
  THarnessProcedimento h(k.TipoCalc, EncodeDate(2020, 6, 1));
  h.CargaMensal(13200);
  h.Total(kEvento, tValores, 3000);
  h.Total(kEvento, tRefer, 6600);
  h.Total(kEvento, tAvos, 1200);
  h.Situacao(3, 6600);
  // The proportional 13th on maternity leave at termination runs under the other setting of this
  // option, so only its row gets 2.
  h.c.FAuxMatern = k.Estrutura == "05.14.13" ? 2 : 1;
  h.c.FDiasLicMat = 60;
  h.c.FAvos13LicMat = 4;
  h.c.FAvos13ComLicMat = 12;
  h.c.FRescisao13 = "Proporc";
  h.c.FFormaCalcFer13Sal = 1;
  TmoxOProced009& p = Preparar(h, k.Estrutura + ".05");
  p.SetDividir13(12);
  Entrada(p, {k.Tipo, k.Referencia});
  p.SetResultadoReferencia(k.Referencia);
  p.SetResultadoBase(3000);
  p.SetResultadoValor(0);
  p.SetValorTotalAnual(0);
  const std::string& e = k.Estrutura;
  // All six run in a row for one structure. A calculator has to leave the result alone when the
  // structure or kind of calculation is not its own, otherwise it would spoil what another one
  // wrote.
  p.CalcularAuxDoenca(kEvento, e);
  p.Calcula13Maternidade(kEvento, e);
  p.CalculaProp13MaterRescisao(kEvento, e);
  p.CalcularFeriasSobreAPI(kEvento, e);
  p.Calcula13Integral(kEvento, e);
  p.AjustarBase(kEvento, e);
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), k.ValorEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(p.GetResultadoBase(), k.BaseEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(p.GetValorTotalAnual(), k.AnualEsp) << k.Nome;
}

// The full 13th is 5 % of 3000 plus 5 % of the 1200 of twelfths, 150 + 60 = 210. Its annual total
// spreads that over the 300 days outside the leave and brings it back to 360: 210 / 300 * 360 =
// 252. By the same path 150 becomes 180 in the termination row. The last row has no value
// calculator of its own here, so only its base changes.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento009Calculadoras,
    ::testing::Values(
        TCasoCalculadora{"auxílio-doença em valor", tncfNormal, "02.01.13", 2, 100, 50, 6600, 0},
        TCasoCalculadora{"auxílio-doença em percentual", tncfNormal, "02.01.13", 1, 5, 150, 6600, 0},
        TCasoCalculadora{"13º da licença-maternidade em valor", tncfDecTerSal, "04.05.13", 2, 120, 20, 3000,
                         120},
        // 150 over the 300 days of the year outside the leave.
        TCasoCalculadora{"13º proporcional da licença na rescisão", tncfRescisao, "05.14.13", 1, 5, 150, 3000,
                         180},
        TCasoCalculadora{"férias sobre o aviso indenizado", tncfRescisao, "05.20.13", 1, 5, 150, 6600, 0},
        TCasoCalculadora{"13º integral não se calcula na rescisão proporcional", tncfRescisao, "04.02.13", 1,
                         5, 0, 3000, 0},
        TCasoCalculadora{"13º integral no cálculo do 13º", tncfDecTerSal, "04.02.13", 1, 5, 210, 13200, 252},
        TCasoCalculadora{"base de estrutura da rescisão", tncfRescisao, "05.08.13", 1, 5, 0, 6600, 0}));

}  // namespace
