// Procedure 009 through the procedure frame: the choice of method and of
// annuity table, the item windows, the annuity history, limits, and the
// legacy method's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/Procedimento009Apoio.h"

namespace {

using namespace anuidade_teste;
using pl::EncodeDate;

using Procedimento009 = teste::TesteProcedimentos;

// The tests that run a second event use the next number, so that its totals do not mix with those
// of this one.
constexpr int kEvento = 309;
constexpr int tValores = 1, tBases = 31, tRefer = 51;
const pl::TDateTime kMar2020 = EncodeDate(2020, 3, 1);

// A monthly employee admitted on 20 March 2015 (five years of service in
// March 2020) with a workload of 220 hours, 110 of them in the event's
// references and 3000.00 in its values.
void Mensalista(THarnessProcedimento& h, pl::TDateTime adm = EncodeDate(2015, 3, 20)) {
  Empregado(h, adm);
  // 13200 minutes are the 220 hours; the 6600 below are the 110. A value entry is therefore halved
  // by default, while a percentage gives its full share of 3000.
  h.CargaMensal(13200);
  // The 1 marks pay by the month. The hourly test writes 5 in the same position.
  h.Salario({{2, 1}});
  h.Total(kEvento, tValores, 3000);
  h.Total(kEvento, tRefer, 6600);
}

// ---- Table method ------------------------------------------------------------------------------

TEST_F(Procedimento009, SistemaDeAnuidadeSemMetodoNaoCalcula) {
  THarnessProcedimento h(tncfNormal, kMar2020);
  Mensalista(h);
  // Method 0 selects neither the table method nor the legacy one. The company table is still set
  // and holds a fitting item, so the 0 can only come from the missing method.
  Configuracao(h, 0, 1);
  Tabela(h, {TItem{1, 5, 0, "1", "1", "1", 1, 5, 5.0}});
  h.Evento(kEvento, "01.01.13.05", 9);
  EXPECT_EQ(h.Executar(kEvento).Valor, 0);
  TmoxOProced009& p = Preparar(h, "01.01.13.05");
  // False tells the caller that no method ran, which is different from a method that ran and found
  // nothing due.
  EXPECT_FALSE(p.ExecutarInterno(kEvento));
  // Changing the method alone turns the same data into 5 % of 3000.
  Configuracao(h, 1, 1);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 150);
}

struct TCasoTabela {
  const char* Nome;
  // A code of 0 means that this level names no table, so the choice moves on to the next one.
  int Empresa, Sindicato;
  double PercEsp;
};
using Procedimento009Tabela = teste::TesteProcedimentosCasos<TCasoTabela>;

// The company's table beats the union's, the union's beats the history's.
TEST_P(Procedimento009Tabela, EscolhaDaTabela) {
  const TCasoTabela& k = GetParam();
  THarnessProcedimento h(tncfNormal, kMar2020);
  Mensalista(h);
  Configuracao(h, 1, k.Empresa);
  h.Sindicato({{88, k.Sindicato}});
  // A history row that starts after the period: it names a table and adds nothing.
  Historico(h, {THist{EncodeDate(2021, 1, 1), pl::Variant(30), pl::Variant()}});
  // The three tables have the same item at five years and differ only in the percentage, so the
  // reference of 5, 7 or 9 tells which table was used.
  Tabela(h, {TItem{10, 5, 0, "1", "1", "1", 1, 5, 5.0}, TItem{20, 5, 0, "1", "1", "1", 1, 5, 7.0},
             TItem{30, 5, 0, "1", "1", "1", 1, 5, 9.0}});
  h.Evento(kEvento, "01.01.13.05", 9);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, k.PercEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, 3000 * k.PercEsp / 100) << k.Nome;
  // The base is the reference minutes and does not depend on the table chosen.
  EXPECT_DOUBLE_EQ(r.Base, 6600) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento009Tabela,
                         ::testing::Values(TCasoTabela{"empresa", 10, 20, 5},
                                           TCasoTabela{"sindicato", 0, 20, 7},
                                           TCasoTabela{"histórico", 0, 0, 9}));

struct TCasoJanela {
  const char* Nome;
  // Only the admission varies; the period stays March 2020, so this date alone sets the length of
  // service.
  pl::TDateTime Admissao;
  double PercEsp;
};
using Procedimento009Janela = teste::TesteProcedimentosCasos<TCasoJanela>;

// Items at 5 and at 6 years: each holds for twelve months of service.
TEST_P(Procedimento009Janela, ItemPeloTempoDeServico) {
  const TCasoJanela& k = GetParam();
  THarnessProcedimento h(tncfNormal, kMar2020);
  Mensalista(h, k.Admissao);
  Configuracao(h, 1, 1);
  Tabela(h, {TItem{1, 5, 0, "1", "1", "1", 1, 5, 5.0}, TItem{1, 6, 0, "1", "1", "1", 1, 5, 6.0}});
  h.Evento(kEvento, "01.01.13.05", 9);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Referencia, k.PercEsp) << k.Nome;
}

// The rows sit on both sides of the limits. Admission in April 2015 gives 60 months counted, 59
// completed, and no item yet; one month earlier gives five years. The item at five years still
// holds at 5 years and 11 months, then the next takes over. The last item has no successor and
// still ends after twelve months, so seven years give 0.
INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento009Janela,
                         ::testing::Values(TCasoJanela{"4 anos e 11 meses", EncodeDate(2015, 4, 20), 0},
                                           TCasoJanela{"5 anos", EncodeDate(2015, 3, 20), 5},
                                           TCasoJanela{"5 anos e 11 meses", EncodeDate(2014, 4, 20), 5},
                                           TCasoJanela{"6 anos", EncodeDate(2014, 3, 20), 6},
                                           TCasoJanela{"6 anos e 11 meses", EncodeDate(2013, 4, 20), 6},
                                           TCasoJanela{"7 anos", EncodeDate(2013, 3, 20), 0}));

TEST_F(Procedimento009, JanelasDosItens) {
  THarnessProcedimento h(tncfNormal, kMar2020);
  // Only years and months matter here: items at 5 years, at 5 years and 6 months, and at 6 years.
  Tabela(h, {TItem{1, 5, 0}, TItem{1, 5, 6}, TItem{1, 6, 0}});
  TmoxOProced009& p = Preparar(h, "01.01.13.05");
  // Returns the first and last month in which an item holds, as coded years and months. The year
  // is 1899 plus the years of service, and month 0 is written as 1.
  const auto janela = [&](int anos, int meses) {
    const TnQuantidade a = p.PegarAnuidadeAnterior(anos, meses), b = p.PegarProximoAnuidade(anos, meses);
    return std::vector<int>{a.QtdAnos, a.QtdMes, b.QtdAnos, b.QtdMes};
  };
  // An item ends one month before the next one starts: the one at 5 years stops at month 5 because
  // another begins at month 6. That one runs on to month 12, and the last, with nothing after it,
  // gets a full twelve months.
  EXPECT_EQ(janela(5, 0), (std::vector<int>{1904, 1, 1904, 5}));
  EXPECT_EQ(janela(5, 6), (std::vector<int>{1904, 6, 1904, 12}));
  EXPECT_EQ(janela(6, 0), (std::vector<int>{1905, 1, 1905, 12}));
}

TEST_F(Procedimento009, PeriodicidadeIndefinidaNaoDeixaFiltro) {
  THarnessProcedimento h(tncfNormal, kMar2020);
  Mensalista(h);
  Configuracao(h, 1, 1);
  Historico(h, {THist{EncodeDate(2010, 1, 1), pl::Variant(1), pl::Variant()}});
  Tabela(h, {TItem{1, 5, 0, "1", "1", "1", 1, 5, 5.0}});
  // The last part of the structure gives the periodicity, and 07 is not one the procedure knows,
  // so the run has to end in an exception.
  h.Evento(kEvento, "01.01.13.07", 9);
  try {
    h.Executar(kEvento);
    FAIL() << "sem erro";
  } catch (const std::exception& e) {
    // The text is searched for and not compared whole, so any wording added around it does not
    // matter.
    EXPECT_NE(
        std::string(e.what()).find("Anuidade Indefinida. Verifique a estrutura utilizada nas anuidades."),
        std::string::npos)
        << e.what();
  }
  // These cursors belong to the context and are shared by the events that follow. A range or
  // filter left behind by the exception would hide rows from the next event without any error, so
  // they must be back to showing their single record.
  for (auto* ds :
       {h.c.FcurFuncHistAnuidade.get(), h.c.curTabelaAnuidade.get(), h.c.ClonecurTabelaAnuidade.get()}) {
    EXPECT_FALSE(ds->IsRanged());
    EXPECT_FALSE(ds->Filtered());
    EXPECT_EQ(ds->RecordCount(), 1);
  }
  // The next event of the procedure runs as usual.
  h.Evento(kEvento + 1, "01.01.13.05", 9);
  h.Total(kEvento + 1, tValores, 3000);
  h.Total(kEvento + 1, tRefer, 6600);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento + 1).Valor, 150);
}

TEST_F(Procedimento009, HistoricoSuspensoNaoValoriza) {
  THarnessProcedimento h(tncfNormal, kMar2020);
  Mensalista(h);
  Configuracao(h, 1, 1);
  Tabela(h, {TItem{1, 5, 0, "1", "1", "1", 1, 5, 5.0}});
  // The final 0 marks the history row as suspended. The company's table has an item that would pay
  // 150, so the suspension has to win over the table and not merely leave the history row out.
  Historico(h, {THist{EncodeDate(2019, 1, 1), pl::Variant(1), pl::Variant(), 5, 0}});
  h.Evento(kEvento, "01.01.13.05", 9);
  EXPECT_EQ(h.Executar(kEvento).Valor, 0);
}

// Fixed history rows of one periodicity, a percentage and a value, merge
// into one value entry.
TEST_F(Procedimento009, PercentualEValorDoHistoricoSomamEmValor) {
  THarnessProcedimento h(tncfNormal, kMar2020);
  Mensalista(h);
  // References equal to the workload keep the value entry whole, so the sum is not halved.
  h.Total(kEvento, tRefer, 13200);
  Configuracao(h, 1);
  // Neither row names a table; they carry their own 5 % and 100.00. The percentage is turned into
  // money on the salary of 3000 and added: 150 + 100 = 250. The reference becomes 250 too, since
  // the merged entry is a value.
  Historico(h, {THist{EncodeDate(2019, 1, 1), pl::Variant(), pl::Variant(), 5, 1, 1, 5.0},
                THist{EncodeDate(2019, 6, 1), pl::Variant(), pl::Variant(), 5, 1, 2, 100.0}});
  h.Calculado(5002, 3000);
  h.Evento(kEvento, "01.01.13.05", 9);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 250);
  EXPECT_DOUBLE_EQ(r.Valor, 250);
}

TEST_F(Procedimento009, ItemDoAniversarioSoNoMesDeNascimento) {
  for (int mes : {3, 7}) {
    THarnessProcedimento h(tncfNormal, kMar2020);
    Mensalista(h);
    // Called again after Mensalista to replace the birth date; the admission stays the same, so
    // only the birth month differs between the two runs.
    Empregado(h, EncodeDate(2015, 3, 20), EncodeDate(1980, mes, 15));
    Configuracao(h, 1, 1);
    // Rule 13 pays in the birth month. The period is March, so a birth in March gives 150 and one
    // in July nothing.
    Tabela(h, {TItem{1, 5, 0, "1", "3", "1", 1, 5, 5.0}});
    h.Evento(kEvento, "01.01.13.05", 9);
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, mes == 3 ? 150 : 0) << mes;
  }
}

struct TCasoLimite {
  const char* Nome;
  int Tipo, Faixa;
  // A limit of 0 means no limit: the row with a minimum of 220 and a maximum of 0 expects 110, not
  // 0.
  double Perc, Minimo, Maximo;
  double ValorEsp;
};
using Procedimento009Limites = teste::TesteProcedimentosCasos<TCasoLimite>;

// The limits scale by the base over the workload (6600 of 13200 minutes):
// a minimum of 220 becomes 110, a maximum of 40 becomes 20.
TEST_P(Procedimento009Limites, MinimoEMaximo) {
  const TCasoLimite& k = GetParam();
  THarnessProcedimento h(tncfNormal, kMar2020);
  Mensalista(h);
  // With values of 1000 the 5 % comes to 50, which lies between the scaled limits of 20 and 110
  // and can be pushed either way.
  h.Total(kEvento, tValores, 1000);
  Configuracao(h, 1, 1);
  TItem item{1, 5, 0, "1", "1", "1", k.Tipo, 5, k.Perc, k.Minimo, k.Maximo};
  item.Faixa = k.Faixa;
  Tabela(h, {item});
  h.Evento(kEvento, "01.01.13.05", 9);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, k.ValorEsp) << k.Nome;
}

// The last two rows carry a minimum of 220 and a maximum of 40 together. Either one, if applied,
// would move the result away from 50, so the 50 shows that both were skipped for value entries and
// salary bands.
INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento009Limites,
                         ::testing::Values(TCasoLimite{"abaixo do mínimo", 1, 0, 5, 220, 0, 110},
                                           TCasoLimite{"acima do máximo", 1, 0, 5, 0, 40, 20},
                                           TCasoLimite{"entre os limites", 1, 0, 5, 20, 400, 50},
                                           TCasoLimite{"valor não tem limites", 2, 0, 100, 220, 40, 50},
                                           TCasoLimite{"faixa salarial não tem limites", 1, 1, 5, 220, 40,
                                                       50}));

TEST_F(Procedimento009, TempoDeServicoPagoNasFerias) {
  for (bool ferias : {false, true}) {
    THarnessProcedimento h(tncfNormal, kMar2020);
    Mensalista(h);
    // The service-time scale has its own table setting, here table 2, apart from the annuity
    // table, which is left at 0.
    Configuracao(h, 1, 0, 2);
    // Rule 12 pays in the month the five years are completed, which is March 2020 for this
    // admission.
    Tabela(h, {TItem{2, 5, 0, "1", "2", "1", 1, 0, 5.0}});
    // One vacation that already paid the service time. From 10 March to 8 April it overlaps the
    // period and blocks the payment; from 10 January to 8 February it does not, and the 150 is
    // due.
    h.c.FcurFeriasEvento = THarnessProcedimento::CursorPosicional(
        9,
        {{{2, std::string("03.01.13.06")},
          {4, D(ferias ? EncodeDate(2020, 3, 10) : EncodeDate(2020, 1, 10))},
          {7, D(ferias ? EncodeDate(2020, 4, 8) : EncodeDate(2020, 2, 8))}}},
        true);
    h.Evento(kEvento, "01.01.13.06", 9);
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, ferias ? 0 : 150) << ferias;
    TmoxOProced009& p = Preparar(h, "01.01.13.06");
    // The return value follows the same choice: false when the vacation has already paid, true
    // when the entry was calculated.
    EXPECT_EQ(p.ExecutarNovo(kEvento), !ferias);
  }
}

TEST_F(Procedimento009, Adiantamento13JaDescontadoNaoPassaAoCalculoGeral) {
  THarnessProcedimento h(tncfDecTerAdiant, EncodeDate(2020, 6, 1));
  // With an admission in January 2015 the employee has between five and six years in June 2020, so
  // the item at five years holds.
  Mensalista(h, EncodeDate(2015, 1, 20));
  h.Total(kEvento, tValores, 1200);
  h.c.FAvos13 = 6;
  h.Sindicato({{12, 50.0}});
  Configuracao(h, 1, 1);
  Tabela(h, {TItem{1, 5, 0, "1", "1", "1", 1, 5, 10.0}});
  // The advance is 1200 / 6 * 6 * 10 % = 120, and the 50 already paid in March is taken off,
  // leaving 70. The general calculation must not run afterwards and replace this value.
  h.CalculosAnteriores({{"04.01.13.05", kEvento, EncodeDate(2020, 3, 1), 1, 50.0, tncfDecTerAdiant}});
  h.Evento(kEvento, "04.01.13.05", 9);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 70);
}

// ---- Legacy method ------------------------------------------------------------------------------

// An employee rule row: start, percentage and years per period, ceiling,
// counting option, end, guaranteed percentage, other percentage and years,
// combination rule, kind.
struct TRegra {
  // Counted from March 2010 the rule has exactly ten years in March 2020, so the default row of 1
  // % a year gives 10.
  pl::TDateTime Inicio = EncodeDate(2010, 3, 1);
  double PA = 1;
  int NA = 1;
  double TT = 0;
  int CA = 1;
  // 0 leaves the rule open. An end before the period closes it, and then only the guaranteed
  // percentage may still count.
  pl::TDateTime Fim = 0;
  double PG = 0, PO = 0;
  int NO = 0, RE = 0, Tipo = 1;
};

void Regras(THarnessProcedimento& h, const std::vector<TRegra>& l) {
  std::vector<TValores> linhas;
  // The keys are column positions in the cursor, so their order has to stay in step with the
  // columns the procedure reads by number.
  for (const auto& r : l)
    linhas.push_back({{2, D(r.Inicio)},
                      {3, r.PA},
                      {4, r.NA},
                      {5, r.TT},
                      {6, r.CA},
                      {7, D(r.Fim)},
                      {8, r.PG},
                      {9, r.PO},
                      {10, r.NO},
                      {11, r.RE},
                      {12, r.Tipo}});
  h.c.FcurFuncAnuidade = THarnessProcedimento::CursorPosicional(13, linhas, true);
}

struct TCasoAntigo {
  const char* Nome;
  std::string Estrutura;
  std::vector<TRegra> Regras;
  double RefEsp;
  // The marker is negative because 0 is a real expectation: the last row of the table keeps a
  // reference of 10 and yet expects a value of 0.
  double ValorEsp = -1;  // -1: the reference's percentage of 3000
};
using Procedimento009Antigo = teste::TesteProcedimentosCasos<TCasoAntigo>;

TEST_P(Procedimento009Antigo, PercentualPorRegrasDoFuncionario) {
  const TCasoAntigo& k = GetParam();
  THarnessProcedimento h(tncfNormal, kMar2020);
  Mensalista(h);
  // 2 selects the legacy method, which takes the employee's rule rows where the table method takes
  // annuity tables.
  Configuracao(h, 2);
  Regras(h, k.Regras);
  h.Evento(kEvento, k.Estrutura, 9);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, k.RefEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.ValorEsp < 0 ? 3000 * k.RefEsp / 100 : k.ValorEsp) << k.Nome;
}

TRegra Regra(double pa, int na, double po, int no, int re, double tt = 0) {
  TRegra r;
  // Two years earlier than the default, so these rules have twelve years in March 2020.
  r.Inicio = EncodeDate(2008, 3, 1);
  r.PA = pa, r.NA = na, r.PO = po, r.NO = no, r.RE = re, r.TT = tt;
  return r;
}
TRegra Fechada(double pg, int na) {
  TRegra r;
  // Ended before the period, so the percentage per year no longer grows and only the guaranteed
  // one is left.
  r.NA = na, r.PG = pg, r.Fim = EncodeDate(2019, 12, 31);
  return r;
}

// Under rule 6 the twelve years are shared out: the first five give 5 % to the five-year event,
// the other seven give 7 % to the yearly one. The ceiling cuts 12 * 1 % to 10. A guaranteed 3 %
// belongs to its own period, so the two-year event gets 0. With a main period of 0 years only the
// other annuity counts, 12 * 2 % = 24, and the reverse leaves 12 * 1 %.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento009Antigo,
    ::testing::Values(TCasoAntigo{"1 % por ano desde 2010", "01.01.13.01", {TRegra{}}, 10},
                      TCasoAntigo{"regra 6, evento de 5 anos", "01.01.13.05", {Regra(5, 5, 1, 1, 6)}, 5},
                      TCasoAntigo{"regra 6, evento de 1 ano", "01.01.13.01", {Regra(5, 5, 1, 1, 6)}, 7},
                      TCasoAntigo{"teto 10 sobre 12", "01.01.13.01", {Regra(1, 1, 0, 0, 0, 10)}, 10},
                      TCasoAntigo{"garantido de regra encerrada", "01.01.13.01", {Fechada(3, 1)}, 3},
                      TCasoAntigo{"garantido de outro período", "01.01.13.02", {Fechada(3, 1)}, 0},
                      // A period of no years grants nothing of its kind.
                      TCasoAntigo{"período principal de 0 anos", "01.01.13.01", {Regra(5, 0, 2, 1, 1)}, 24},
                      TCasoAntigo{"período da outra de 0 anos", "01.01.13.01", {Regra(1, 1, 2, 0, 4)}, 12},
                      TCasoAntigo{
                          "estrutura fora das anuidades zera o valor", "05.05.13.01", {TRegra{}}, 10, 0}));

TEST_F(Procedimento009, AntigoSemRegraNaoCalcula) {
  THarnessProcedimento h(tncfNormal, kMar2020);
  Mensalista(h);
  Configuracao(h, 2);
  TmoxOProced009& p = Preparar(h, "01.01.13.01");
  // No rule rows were loaded, so the method reports that it did not calculate and leaves the value
  // at 0.
  EXPECT_FALSE(p.ExecutarAntigo(kEvento));
  EXPECT_EQ(p.GetResultadoValor(), 0);
  // The service-time scale is not a legacy annuity: nothing, and no failure.
  p.SetEstruturaEvento("01.01.13.06");
  EXPECT_TRUE(p.ExecutarAntigo(kEvento));
}

TEST_F(Procedimento009, AntigoDiasDeAfastamentoMovemOInicio) {
  for (bool descontaPagos : {false, true}) {
    THarnessProcedimento h(tncfNormal, kMar2020);
    Mensalista(h);
    TAfast a;
    a.Inicio = EncodeDate(2019, 1, 10);
    a.Fim = EncodeDate(2019, 2, 18);  // 40 days
    // The first 15 days are not discounted, so the leave moves the start by 40 - 15 = 25 days.
    a.DiasMedica = 15;
    a.TipoSit = "03";
    Afastamentos(h, {a});
    // The flag is written inverted: column 4 is true when descontaPagos is false. With it false
    // the result drops from 25 to 9.
    h.c.FcurSituacao = THarnessProcedimento::CursorPosicional(6, {{{0, 10}, {4, !descontaPagos}}}, false,
                                                              {{0, "CODIGOSIT"}});
    TmoxOProced009& p = Preparar(h, "01.01.13.01");
    EXPECT_EQ(p.CalcularDiasAfastamento(EncodeDate(2010, 3, 1)), descontaPagos ? 9 : 25);
  }
}

// The value kind divides the event's values by the salary: the text shows it.
TEST_F(Procedimento009, AntigoEmValorMostraOSalario) {
  THarnessProcedimento h(tncfNormal, kMar2020);
  Mensalista(h);
  h.Memoria(true);
  // References of 0 keep the workload out of the result, so the value comes through whole.
  h.Total(kEvento, tRefer, 0);
  Configuracao(h, 2);
  TRegra r;
  r.Tipo = 2;
  Regras(h, {r});
  h.Calculado(5002, 3000);
  // Event 5054 brings the annuity already calculated: value 150, base 50 and reference 3. The
  // value and the reference come out unchanged, and the 50 appears in the text.
  h.Calculado(5054, 150, 50, 3);
  h.Evento(kEvento, "01.01.13.01", 9);
  const auto res = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(res.Referencia, 3);
  EXPECT_DOUBLE_EQ(res.Valor, 150);
  EXPECT_NE(res.Memoria.find("((3000 * 100 / 3000) * 50 / 100)"), std::string::npos) << res.Memoria;
}

}  // namespace

namespace {

// A history row that names a table counts the service from its own start.
TEST_F(Procedimento009, HistoricoComTabelaContaDoInicioDoHistorico) {
  THarnessProcedimento h(tncfNormal, kMar2020);
  // Admitted in 2018, the employee has about two years of service and would miss the item at five
  // years. The 150 is reached only by counting from March 2015.
  Mensalista(h, EncodeDate(2018, 1, 10));
  Configuracao(h, 1);
  Historico(h, {THist{EncodeDate(2015, 3, 1), pl::Variant(1), pl::Variant()}});
  Tabela(h, {TItem{1, 5, 0, "1", "1", "1", 1, 5, 5.0}});
  h.Evento(kEvento, "01.01.13.05", 9);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 150);
}

// Employees not paid by the month: the value entry by the schedule's
// workload, or the whole annuity.
TEST_F(Procedimento009, HoristaPelaCargaDaEscalaOuValorCheio) {
  for (int opcao : {1, 2}) {
    THarnessProcedimento h(tncfNormal, kMar2020);
    Mensalista(h);
    h.Salario({{2, 5}});
    // 26400 minutes are 440 hours, twice the monthly workload. The two figures differ so that the
    // result shows which one was used as the divisor.
    h.c.FcurEscala = THarnessProcedimento::CursorPosicional(5, {{{0, 1}, {2, 26400}}}, false);
    Configuracao(h, 1, 1);
    TItem item{1, 5, 0, "1", "1", "1", 2, 5, 100.0};
    // Option 1 pays the entry whole whatever the hours; option 2 reduces it by the schedule.
    item.Horista = opcao;
    Tabela(h, {item});
    h.Evento(kEvento, "01.01.13.05", 9);
    // 100 for 110 of 220 hours is 50; by a schedule of 440 hours, 25.
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, opcao == 1 ? 100 : 25) << opcao;
  }
}

// The legacy 13th salary adds the twelfths value: 1 % a year for ten years
// on 3000 is 300, and 1200 of twelfths give 10 a twelfth.
TEST_F(Procedimento009, AntigoDecimoTerceiroComAvos) {
  THarnessProcedimento h(tncfDecTerSal, EncodeDate(2020, 11, 1));
  Mensalista(h);
  h.Total(kEvento, 11, 1200);
  // The amount per twelfth is multiplied by these 12: 10 * 12 = 120, and 300 + 120 = 420.
  h.c.FAvos13ComLicMat = 12;
  Configuracao(h, 2);
  Regras(h, {TRegra{}});
  h.Evento(kEvento, "04.02.13.01", 9);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 10);
  EXPECT_DOUBLE_EQ(r.Valor, 420);
  // The 13th salary has to be marked both to be saved and to be accumulated, beyond having the
  // right value.
  EXPECT_TRUE(r.Gravar);
  EXPECT_TRUE(r.Acumular);
}

}  // namespace

namespace {

// The other annuity in value joins the first; the ceiling caps the sum and
// the twelfths value takes both annuities' values.
TEST_F(Procedimento009, AntigoEmValorComOutraAnuidadeETeto) {
  THarnessProcedimento h(tncfNormal, kMar2020);
  Mensalista(h);
  h.Memoria(true);
  h.Total(kEvento, tRefer, 0);
  h.Total(kEvento, 11, 1200);
  Configuracao(h, 2);
  TRegra r;
  r.Tipo = 2;
  r.NO = 1;
  r.RE = 1;
  // For a rule in value the ceiling is an amount of money, not a percentage: 150 + 40 = 190 is cut
  // to 180.
  r.TT = 180;
  Regras(h, {r});
  h.Calculado(5002, 3000);
  h.Calculado(5054, 150, 50, 3);
  // The second annuity comes from an event of its own, 5055. Its reference is added to the first,
  // 3 + 2 = 5, and the ceiling does not reduce that sum.
  h.Calculado(5055, 40, 20, 2);
  h.Evento(kEvento, "01.01.13.01", 9);
  const auto res = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(res.Referencia, 5);
  EXPECT_DOUBLE_EQ(res.Valor, 180);
  EXPECT_NE(res.Memoria.find("Teto Máximo = 180"), std::string::npos) << res.Memoria;
  // The amounts in the text use a decimal comma, so the search must too.
  EXPECT_NE(res.Memoria.find("Valor Avos = 37,5"), std::string::npos) << res.Memoria;
  EXPECT_NE(res.Memoria.find("Anuidade em Valor Outra - Valor = 40"), std::string::npos) << res.Memoria;
}

}  // namespace
