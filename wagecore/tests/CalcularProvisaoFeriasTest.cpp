// Classic vacation provision without a database: closing of the acquisition
// period, days enjoyed before and in the competence, days paid, paid values
// of earlier competences with a change of company size, closing receipts and
// days of right by absences.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/support/ProvisaoClassicaApoio.h"
#include "wagecore/tests/support/ProvisaoFeriasClassicaApoio.h"

namespace {

using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;
using teste_container::TColuna;
using teste_provisao::TProvisaoFeriasTeste;

pl::TDateTime Dt(int a, int m, int d) { return EncodeDate(a, m, d); }

// Each test starts from employee 10 of company 1 in competence May 2024, within the acquisition
// period 01/08/2023 to 31/07/2024, and swaps in just the cursors its case needs. The provision is
// driven through its own methods while the tests keep editing the container c, so expected values
// depend on what c holds at the moment of the call and not on what SetUp left there.
class ProvisaoFeriasClassica : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 10;
    c.FCodigoTipoCalc = 50;
    c.FCompet = Dt(2024, 5, 1);
    c.FDataInicial = Dt(2024, 5, 1);
    c.FDataFinal = Dt(2024, 5, 31);
    c.FDataInicioPerAquis = Dt(2023, 8, 1);
    c.FDataFinalPerAquis = Dt(2024, 7, 31);
    // The container gets the address of the fixture's own aviso, so a test can read back the
    // warnings raised during the call.
    c.FGerenteAviso = &aviso;
    // The defaults are 15 days for a twelfth, no integration of the bonus and a contract by
    // twelfths. A test that needs something else replaces the whole cursor, so the columns it
    // leaves out are gone for that test.
    Sindicato(15, 0);
    c.FcurTipoContrato = Cursor({{"ProporcCalculoFeriasDia", pl::ftString}}, {{"0"}});
    p = std::make_unique<TProvisaoFeriasTeste>(c, parametros);
  }
  void Sindicato(int diasAvo, int integAbono) {
    c.curSindicato = Cursor({{"DIASAVOFERIAS"}, {"INTEGABONOFERIAS"}, {"CONTRPERAQUIS"}}, {{diasAvo, integAbono, 0}});
  }
  // The run's receipt cursor: the acquisition period's end in position 16
  // and its situation code in position 17.
  void ReciboRun(pl::TDateTime fimPeriodo, int situacao) {
    std::vector<TColuna> cols;
    std::vector<pl::Variant> linha;
    // Sixteen filler columns take positions 0 to 15, which puts the two real ones at 16 and 17.
    // Adding or dropping a filler would move both.
    for (int i = 0; i < 16; ++i) {
      cols.push_back({"C" + std::to_string(i)});
      linha.push_back(0);
    }
    cols.push_back({"DATAFINALPERAQUIS", pl::ftDate});
    cols.push_back({"SITPERIODO"});
    linha.push_back(D(fimPeriodo));
    linha.push_back(situacao);
    c.curReciboFerias = Cursor(cols, {linha});
  }
  // The row's key takes the period start from c at the time of the call, so a test that changes
  // FDataInicioPerAquis must do so before calling this.
  void UltimasFerias(pl::TDateTime fim) {
    p->FReciboFeriasPagas = Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"DataInicial", pl::ftDate},
                                    {"DataFinalFerias", pl::ftDate}},
                                   {{1, 10, D(c.FDataInicioPerAquis), D(fim)}});
  }
  // First receipts of the period, as the query of the days enjoyed gives them.
  struct TRecibo {
    pl::TDateTime inicio, fim;
    double dias, abono;
    // Zero stands for no bonus date; Recibos turns it into a null field instead of a date of value
    // zero.
    pl::TDateTime dataAbono;
    int tipo;
  };
  static std::unique_ptr<pl::TnClientDataSet> Recibos(const std::vector<TRecibo>& rs) {
    std::vector<std::vector<pl::Variant>> linhas;
    for (const TRecibo& r : rs)
      linhas.push_back({D(r.inicio), D(r.fim), r.dias, r.abono, r.dataAbono == 0 ? pl::Variant() : D(r.dataAbono), 0.0,
                        r.tipo});
    return Cursor({{"DataInicialFerias", pl::ftDate}, {"DataFinalFerias", pl::ftDate}, {"DiasFerias", pl::ftFloat},
                   {"DiasAbono", pl::ftFloat}, {"DataAbono", pl::ftDate}, {"DiasRemun", pl::ftFloat}, {"TipoRecibo"}},
                  linhas);
  }

  // Members are destroyed in reverse order, so p, which is built over the container and the
  // parameters, goes first. Keep it declared last.
  TCalculoContainer c;
  pl::TnAviso aviso;
  pl::TParams parametros = teste_provisao::ParametrosInsercao();
  std::unique_ptr<TProvisaoFeriasTeste> p;
};

TEST_F(ProvisaoFeriasClassica, EventosDoINSSDaProvisaoDeFerias) {
  EXPECT_EQ(p->GetCodigoEventoINSS(), 5042);
  EXPECT_EQ(p->GetCodigoEventoINSSProcesso(), 5081);
  // The type of the share matters beyond this test: Cota, in the fixture for cost centres, uses a
  // static_cast to TDadosProvisaoRateadaFerias, which would be undefined on an object of another
  // type.
  EXPECT_NE(dynamic_cast<TDadosProvisaoRateadaFerias*>(p->GetInstantiaRateioProvisao().get()), nullptr);
  EXPECT_NE(dynamic_cast<TDadosProvisaoFerias*>(p->DadosProvisao()), nullptr);
}

// The situation code picks the rule. In these cases code 1 closes when forced; code 5 looks at the
// period's end and ignores both vacation and dismissal; code 3 needs the dismissal besides the
// vacation in the competence. Code 9 stands for the remaining path, where a period ending next
// month may close now if that month would add no twelfth: an end on 14/06 gives 14 days, under the
// union's 15, while 15/06 reaches them and keeps the provision open.
TEST_F(ProvisaoFeriasClassica, FechamentoPelaSituacaoDoPeriodo) {
  struct Caso {
    const char* oque;
    int situacao;
    pl::TDateTime fimPeriodo, fimUltimasFerias;
    bool forcar, feriasNaCompet, demitido, fecha;
  } casos[] = {
      {"situação 1 nunca fecha", 1, Dt(2024, 5, 20), Dt(2024, 5, 10), false, true, true, false},
      {"situação 1 fecha quando forçado", 1, Dt(2024, 9, 1), 0, true, false, false, true},
      {"situação 5: período terminado no período de cálculo", 5, Dt(2024, 5, 31), Dt(2024, 6, 20), false, false,
       false, true},
      {"situação 5: período ainda aberto", 5, Dt(2024, 8, 1), Dt(2024, 5, 10), false, true, true, false},
      {"situação 3: férias na competência e demitido", 3, Dt(2024, 9, 1), Dt(2024, 5, 10), false, true, true, true},
      {"situação 3: férias na competência sem demissão", 3, Dt(2024, 9, 1), Dt(2024, 5, 10), false, true, false,
       false},
      // Ends on the 14th of the next month with 15 days a twelfth: no further twelfth.
      {"sem avo no mês seguinte e últimas férias no período", 9, Dt(2024, 6, 14), Dt(2024, 5, 20), false, false,
       false, true},
      {"sem avo no mês seguinte e férias depois do período", 9, Dt(2024, 6, 14), Dt(2024, 6, 10), false, true, false,
       false},
      {"com avo no mês seguinte", 9, Dt(2024, 6, 15), Dt(2024, 5, 20), false, false, false, false},
      {"outra situação: período terminado e férias na competência", 9, Dt(2024, 5, 15), Dt(2024, 5, 20), false, true,
       false, true},
  };
  for (const Caso& k : casos) {
    // Both cursors and all three flags are set again for each case, because the same p serves the
    // whole table and a flag left on would decide the next case.
    ReciboRun(k.fimPeriodo, k.situacao);
    UltimasFerias(k.fimUltimasFerias);
    p->FForcarFecham = k.forcar;
    p->FFeriasNaCompetencia = k.feriasNaCompet;
    p->FFuncDem = k.demitido;
    EXPECT_EQ(p->GetFecharProvisao(), k.fecha) << k.oque;
  }
}

// Settled in advance means that the days paid before and in the competence reach the maximum of
// right: 20 + 10 = 30. That closes the provision although the period runs to 01/09, after the
// competence, and the last vacation ended before the period began.
TEST_F(ProvisaoFeriasClassica, PeriodoQuitadoPorAntecipacaoFecha) {
  ReciboRun(Dt(2024, 9, 1), 2);
  UltimasFerias(Dt(2023, 7, 20));
  p->FMaxDiasDireito = 30;
  auto& d = p->GetDadosProvisaoFerias();
  d.DiasPgtoCompetAnt = 20;
  d.DiasPgtoCompet = 10;
  EXPECT_TRUE(p->EhPeriodoAquisitivoDireitoQuitadoPorAntecipacao());
  EXPECT_TRUE(p->GetFecharProvisao());
  // A first receipt without the one-third and no receipt that pays it.
  p->FCurReciboFeriasSemPgtoUmTerco =
      Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"DataInicial", pl::ftDate}, {"DataInicialFerias", pl::ftDate}},
             {{1, 10, D(c.FDataInicioPerAquis), D(Dt(2024, 4, 10))}}, "CodigoEmpresa;CodigoFuncContr;DataInicial");
  // The 30 days are still there, but a one-third that is yet to be paid keeps the period from
  // counting as settled.
  EXPECT_TRUE(p->FoiParceladoUmTercoFerias());
  EXPECT_FALSE(p->EhPeriodoAquisitivoDireitoQuitadoPorAntecipacao());
  // 20 + 9 = 29 falls one day short. The receipt without the one-third is removed as well, so the
  // refusal comes from the days alone.
  d.DiasPgtoCompet = 9;
  p->FCurReciboFeriasSemPgtoUmTerco.reset();
  EXPECT_FALSE(p->EhPeriodoAquisitivoDireitoQuitadoPorAntecipacao());
}

// Two separate questions are asked: whether this period has a vacation, begun by the end of the
// calculation period, whose receipt left the one-third out, and whether a later receipt pays that
// one-third in a given competence.
TEST_F(ProvisaoFeriasClassica, UmTercoPagoAParte) {
  const std::vector<TColuna> cols = {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"DataInicial", pl::ftDate},
                                     {"DataInicialFerias", pl::ftDate}, {"DataPgto", pl::ftDate}};
  const char* indice = "CodigoEmpresa;CodigoFuncContr;DataInicial";
  // Vacation of another period, then of this one starting after the period.
  p->FCurReciboFeriasSemPgtoUmTerco = Cursor(cols,
                                             {{1, 10, D(Dt(2022, 8, 1)), D(Dt(2023, 1, 10)), D(Dt(2023, 1, 8))},
                                              {1, 10, D(c.FDataInicioPerAquis), D(Dt(2024, 6, 3)), D(Dt(2024, 6, 1))}},
                                             indice);
  // Neither row qualifies: the first belongs to the period of 01/08/2022, and the second starts on
  // 03/06/2024, after FDataFinal of 31/05.
  EXPECT_FALSE(p->FoiParceladoUmTercoFerias());
  // The added vacation starts on 20/05, inside the calculation period, and is enough to change the
  // answer even with the two rows that do not qualify ahead of it.
  p->FCurReciboFeriasSemPgtoUmTerco->AppendRecord({1, 10, D(c.FDataInicioPerAquis), D(Dt(2024, 5, 20)),
                                                   D(Dt(2024, 5, 18))});
  EXPECT_TRUE(p->FoiParceladoUmTercoFerias());

  p->FCurReciboFeriasComPgtoUmTercoPosterior =
      Cursor(cols, {{1, 10, D(c.FDataInicioPerAquis), D(Dt(2024, 5, 20)), D(Dt(2024, 6, 28))}}, indice);
  // What is matched is the month of payment, 28/06, and not the vacation's start on 20/05: May
  // gives false and June true.
  EXPECT_FALSE(p->ExisteReciboPagamentoUmTercoFerias(Dt(2024, 5, 1)));
  EXPECT_TRUE(p->ExisteReciboPagamentoUmTercoFerias(Dt(2024, 6, 1)));
}

// Days are split at the start of the competence and cut at its end. A vacation from 22/04 to 11/05
// gives 9 days before (22 to 30 April) and 11 in May. With a 10-day bonus the receipt spans 25/05
// to 23/06: union codes 2 and 3 count the 7 days that fall in May, while code 4 counts the whole
// bonus of 10 in the month of its date.
TEST_F(ProvisaoFeriasClassica, DiasGozadosAntesENaCompetencia) {
  struct Caso {
    const char* oque;
    int integAbono;
    std::vector<TRecibo> recibos;
    double antes, naCompet;
  } casos[] = {
      {"férias de abril a maio", 0, {{Dt(2024, 4, 22), Dt(2024, 5, 11), 20, 0, 0, 1}}, 9, 11},
      {"férias do mês seguinte não contam", 0, {{Dt(2024, 6, 3), Dt(2024, 6, 22), 20, 0, 0, 1}}, 0, 0},
      // The bonus starts the vacation: the enjoyment starts in June.
      {"abono integrado pelo início do gozo", 2, {{Dt(2024, 5, 25), Dt(2024, 6, 23), 20, 10, Dt(2024, 5, 25), 1}}, 0,
       7},
      {"abono integrado pelo fim das férias", 3, {{Dt(2024, 5, 25), Dt(2024, 6, 23), 20, 10, Dt(2024, 5, 25), 1}}, 0,
       7},
      {"abono integrado no mês do abono", 4, {{Dt(2024, 5, 25), Dt(2024, 6, 23), 20, 10, Dt(2024, 5, 25), 1}}, 0, 10},
      {"dois recibos, um antes", 0,
       {{Dt(2024, 1, 8), Dt(2024, 1, 17), 10, 0, 0, 1}, {Dt(2024, 5, 6), Dt(2024, 5, 15), 10, 0, 0, 1}}, 10, 10},
  };
  for (const Caso& k : casos) {
    Sindicato(15, k.integAbono);
    auto rs = Recibos(k.recibos);
    // The test does not zero the totals between cases, so SomarDiasGozados has to start them
    // afresh; otherwise the second case would still show the 9 and 11 of the first.
    p->SomarDiasGozados(*rs);
    const auto& d = p->GetDadosProvisaoFerias();
    EXPECT_DOUBLE_EQ(d.DiasPgtoCompetAnt, k.antes) << k.oque;
    EXPECT_DOUBLE_EQ(d.DiasPgtoCompet, k.naCompet) << k.oque;
  }
}

// Of the three receipts just the middle one counts, as the first is of another period and the last
// starts in July. It runs from 20/05 to 08/06, 20 days, of which 12 fall in May; a dismissal takes
// all 20. With a bonus of 5, the 8 days of June are reduced to 3, and 20 + 5 - 3 = 22.
TEST_F(ProvisaoFeriasClassica, DiasPagosNaCompetencia) {
  struct Caso {
    const char* oque;
    bool demitido;
    int integAbono;
    double abono;
    double dias;
  } casos[] = {
      {"férias que passam do período: só os dias até o fim do mês", false, 0, 0, 12},
      {"demitido no período: todos os dias", true, 0, 0, 20},
      {"abono integrado pelo início do gozo, menor que o excesso", false, 2, 5, 22},
  };
  for (const Caso& k : casos) {
    Sindicato(15, k.integAbono);
    p->FFuncDem = k.demitido;
    auto rs = Cursor({{"DataInicial", pl::ftDate}, {"DataInicialFerias", pl::ftDate}, {"DataFinalFerias", pl::ftDate},
                      {"DiasFerias", pl::ftFloat}, {"DiasAbono", pl::ftFloat}},
                     {{D(Dt(2022, 8, 1)), D(Dt(2023, 3, 1)), D(Dt(2023, 3, 30)), 30.0, 0.0},
                      {D(c.FDataInicioPerAquis), D(Dt(2024, 5, 20)), D(Dt(2024, 6, 8)), 20.0, k.abono},
                      {D(c.FDataInicioPerAquis), D(Dt(2024, 7, 1)), D(Dt(2024, 7, 10)), 10.0, 0.0}});
    // Cleared before the call so that the total belongs to this case alone.
    p->GetDadosProvisaoFerias().DiasPagos = 0;
    p->SomarDiasPagos(*rs);
    EXPECT_DOUBLE_EQ(p->GetDadosProvisaoFerias().DiasPagos, k.dias) << k.oque;
    EXPECT_TRUE(p->FeriasNaCompetencia()) << k.oque;
  }
  // Nothing paid: no days, and nothing read.
  auto& d = p->GetDadosProvisaoFerias();
  // The leftover 7 shows that the zero is written by CalculaDiasPagoNaCompet itself when neither
  // the current nor the earlier paid value is there, and is not just an initial value.
  d.DiasPagos = 7;
  d.PagoAnt = 0;
  d.SetPago(0);
  p->CalculaDiasPagoNaCompet();
  EXPECT_EQ(d.DiasPagos, 0);
}

// Sums what earlier competences of this same period paid: 1000 + 500 = 1500, one-third 333.33 +
// 166.67 = 500, FGTS 80 + 40 = 120, PIS 10 + 5 = 15. The row of the 2022 period stays out. The
// INSS, 200 + 100 = 300, is dropped to 0 when the company's size changed within the paid
// competences, while the other components keep their sums.
TEST_F(ProvisaoFeriasClassica, PagoAnteriorEMudancaDePorte) {
  auto pagas = [&](const std::vector<std::vector<pl::Variant>>& linhas) {
    p->ProvisaoPaga(Cursor({{"DATAINICIAL", pl::ftDate}, {"COMPET", pl::ftDate}, {"DIASPGTOCOMPETANT", pl::ftFloat},
                            {"DIASPGTOCOMPET", pl::ftFloat}, {"PAGOANT", pl::ftFloat}, {"PAGOANTINSS", pl::ftFloat},
                            {"PAGOANTFGTS", pl::ftFloat}, {"PAGOANTPIS", pl::ftFloat}, {"PAGOANTUMTERC", pl::ftFloat}},
                           linhas));
  };
  // The index is company and then date, so the options of company 2 come right after those of
  // company 1. A search by date that runs past the last row of company 1 would land on the
  // neighbour's.
  auto opcoes = [&](const std::vector<std::vector<pl::Variant>>& linhas) {
    c.FcurCfgEmpresaMoxOpcao = Cursor({{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP", pl::ftString},
                                       {"QUEBRAGPS"}},
                                      linhas, "CODIGOEMPRESA;DATAOPCAO");
  };
  const std::vector<std::vector<pl::Variant>> linhas = {
      {D(Dt(2022, 8, 1)), D(Dt(2023, 2, 1)), 0.0, 0.0, 500.0, 100.0, 40.0, 5.0, 166.67},
      {D(c.FDataInicioPerAquis), D(Dt(2024, 3, 1)), 0.0, 10.0, 1000.0, 200.0, 80.0, 10.0, 333.33},
      {D(c.FDataInicioPerAquis), D(Dt(2024, 4, 1)), 10.0, 5.0, 500.0, 100.0, 40.0, 5.0, 166.67}};

  // The comparison is between sizes in force and not between rows: in the last case the option of
  // size 0 from May is passed over, and the change from 5 to 6 in March, a paid competence, is
  // still found. A change in March 2023 comes before the period and has no effect.
  struct Caso {
    const char* oque;
    std::vector<std::vector<pl::Variant>> opcoes;
    bool mudou;
  } casos[] = {
      {"sem mudança de porte", {{1, D(Dt(2020, 1, 1)), "3", 0}}, false},
      {"entrou no porte 4 numa competência paga", {{1, D(Dt(2020, 1, 1)), "3", 0}, {1, D(Dt(2024, 3, 1)), "4", 0}},
       true},
      // An option of the next company must not hide the employee's own.
      {"opção da empresa seguinte no mês",
       {{1, D(Dt(2020, 1, 1)), "3", 0}, {1, D(Dt(2024, 3, 1)), "4", 0}, {2, D(Dt(2024, 1, 1)), "1", 0}},
       true},
      {"mudança antes do período aquisitivo", {{1, D(Dt(2020, 1, 1)), "3", 0}, {1, D(Dt(2023, 3, 1)), "4", 0}},
       false},
      {"porte 0 é saltado", {{1, D(Dt(2020, 1, 1)), "5", 0}, {1, D(Dt(2024, 3, 1)), "6", 0}, {1, D(Dt(2024, 5, 1)), "0", 0}},
       true},
  };
  for (const Caso& k : casos) {
    opcoes(k.opcoes);
    pagas(linhas);
    auto& d = p->GetDadosProvisaoFerias();
    // Sums, flag and remembered date all go back to a known state, since the fourth case expects
    // no change right after two cases that report one.
    d.PagoAnt = d.PagoAntINSS = d.PagoAntFGTS = d.PagoAntPIS = d.PagoAntUmTerc = 0;
    p->FMudouPorteSimples = false;
    p->FDataPorteAtual = 0;
    p->SomarPagoAnterior();
    EXPECT_EQ(p->FMudouPorteSimples, k.mudou) << k.oque;
    EXPECT_DOUBLE_EQ(d.PagoAnt, 1500) << k.oque;
    EXPECT_DOUBLE_EQ(d.PagoAntUmTerc, 500) << k.oque;
    EXPECT_DOUBLE_EQ(d.PagoAntFGTS, 120) << k.oque;
    EXPECT_DOUBLE_EQ(d.PagoAntPIS, 15) << k.oque;
    EXPECT_DOUBLE_EQ(d.PagoAntINSS, k.mudou ? 0 : 300) << k.oque;
  }

  // No row of the period: nothing paid before.
  opcoes({{1, D(Dt(2020, 1, 1)), "3", 0}});
  // The one row left is of the 2022 period, so a cursor that has rows but none for this period
  // must give zeros as well.
  pagas({linhas[0]});
  auto& d = p->GetDadosProvisaoFerias();
  d.PagoAnt = d.PagoAntINSS = 0;
  p->SomarPagoAnterior();
  EXPECT_EQ(d.PagoAnt, 0);
  EXPECT_EQ(d.PagoAntINSS, 0);
}

// Two totals are gathered, one over all the employee's periods and one for the current period.
// Without a dismissal they are 10 + 12 = 22 and 12, and the type 3 receipt is left out. With a
// dismissal on 15/05 the 20-day vacation counts whole and the 15 days of type 3 come in: 10 + 20 +
// 15 = 45 and 20 + 15 = 35.
TEST_F(ProvisaoFeriasClassica, RecibosDeFechamento) {
  auto recibos = [&](const std::vector<std::vector<pl::Variant>>& linhas) {
    p->FReciboFeriasFechamento =
        Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"DataInicial", pl::ftDate}, {"DataInicialFerias", pl::ftDate},
                {"DataFinalFerias", pl::ftDate}, {"DiasFerias", pl::ftFloat}, {"TipoRecibo"}},
               linhas);
  };
  struct Caso {
    const char* oque;
    pl::TDateTime demissao;
    bool reciboUmTerco;
    double total, doPeriodo;
    bool contou;
  } casos[] = {
      // 10 days of another period in May, 12 of this one (20/05 to 31/05).
      {"dias no mês de cada período", 0, false, 22, 12, false},
      // Dismissed before the month's end: the vacation counts to its own end.
      {"rescisão no mês: os dias do recibo de rescisão", Dt(2024, 5, 15), false, 45, 35, true},
      {"rescisão de mês anterior não soma", Dt(2024, 4, 15), false, 30, 20, false},
      {"com recibo do um terço: todos os dias", 0, true, 45, 35, false},
  };
  // A dismissal in April still lets the vacation count whole, 10 + 20 = 30, but does not bring in
  // the type 3 receipt. The 30 days of employee 11 must appear in no total.
  for (const Caso& k : casos) {
    c.FDataDemFunc = k.demissao;
    recibos({{1, 10, D(Dt(2022, 8, 1)), D(Dt(2024, 5, 2)), D(Dt(2024, 5, 11)), 10.0, 1},
             {1, 10, D(c.FDataInicioPerAquis), D(Dt(2024, 5, 20)), D(Dt(2024, 6, 8)), 20.0, 1},
             {1, 10, D(c.FDataInicioPerAquis), D(Dt(2024, 5, 16)), D(Dt(2024, 5, 30)), 15.0, 3},
             {1, 11, D(c.FDataInicioPerAquis), D(Dt(2024, 5, 1)), D(Dt(2024, 5, 30)), 30.0, 1}});
    p->SetTemReciboPagamentoUmTercoFerias(k.reciboUmTerco);
    auto& d = p->GetDadosProvisaoFerias();
    d.TotalDiasFeriasNoMes = d.DiasFeriasNoMes = 0;
    // SomarRecibosFechamento reports through this variable that it counted the termination's
    // receipt. With the one-third receipt the same 45 and 35 days are reached, yet it stays false.
    bool contou = false;
    p->SomarRecibosFechamento(contou);
    EXPECT_DOUBLE_EQ(d.TotalDiasFeriasNoMes, k.total) << k.oque;
    EXPECT_DOUBLE_EQ(d.DiasFeriasNoMes, k.doPeriodo) << k.oque;
    EXPECT_EQ(contou, k.contou) << k.oque;
  }
}

// The absences and the answer of the scale are fixed in the test object, so just the use made of
// them is checked. With 24 days of right out of 30 and six twelfths, the proportional right is 24
// x 6 / 12 = 12.
TEST_F(ProvisaoFeriasClassica, DiasDeDireitoPelasFaltas) {
  p->direitoFixo = true;
  p->faltasFixas = 8;
  p->direito = {24, 30, true};
  p->SetAvosProvisao(6);
  p->BuscarDiasFaltaeDiasDireitoFerias();
  EXPECT_EQ(p->faltasPedidas, 8);
  EXPECT_EQ(p->DiasFaltas(), 8);
  EXPECT_EQ(p->MaxDiasDireito(), 30);
  EXPECT_DOUBLE_EQ(p->DiasDireitoConsiderandoFalta(), 24);
  EXPECT_DOUBLE_EQ(p->PegarDiasDireitoConsiderandoFaltas(), 12);

  // The absence scale does not apply: the maximum, and no absences.
  p->direito = {24, 30, false};
  // With the third value false the 24 is ignored and the absences go back to 0, although 8 were
  // found before: 30 x 6 / 12 = 15.
  p->BuscarDiasFaltaeDiasDireitoFerias();
  EXPECT_EQ(p->DiasFaltas(), 0);
  EXPECT_DOUBLE_EQ(p->DiasDireitoConsiderandoFalta(), 30);
  EXPECT_DOUBLE_EQ(p->PegarDiasDireitoConsiderandoFaltas(), 15);
}

// A period reduced by absences is settled once the days paid reach the reduced right, here 24 of
// 24 with twelve twelfths, and not the full 30.
TEST_F(ProvisaoFeriasClassica, QuitadoPorFaltasEPagamentoParcial) {
  auto& d = p->GetDadosProvisaoFerias();
  p->FDiasFaltas = 8;
  p->FDiasDireitoConsiderandoFalta = 24;
  p->SetAvosProvisao(12);
  d.DiasPgtoCompetAnt = 24;
  EXPECT_TRUE(p->EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetAnt());
  EXPECT_TRUE(p->EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetOuAnt());
  // A dismissal date alone is enough to refuse. It is cleared again below so that the next refusal
  // can come just from the contract by day.
  c.FDataDemFunc = Dt(2024, 6, 10);
  EXPECT_FALSE(p->EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetAnt());
  c.FDataDemFunc = 0;
  c.FcurTipoContrato = Cursor({{"ProporcCalculoFeriasDia", pl::ftString}}, {{"1"}});
  EXPECT_FALSE(p->EhPeriodoAquisitivoDireitoQuitadoPorFaltaComPagamentoNaCompetOuAnt());
  c.FcurTipoContrato = Cursor({{"ProporcCalculoFeriasDia", pl::ftString}}, {{"0"}});

  // By twelfths, paid in part before, the period's end month reached.
  p->SetDiasDireito(30);
  d.DiasPgtoCompetAnt = 10;
  d.DiasPgtoCompet = 5;
  // An end on 10/05 lies in the competence and so counts as reached even though the month is not
  // over; 10/06 does not. The 10 + 5 = 15 days paid are part of the 30 of right in both checks.
  c.FDataFinalPerAquis = Dt(2024, 5, 10);
  EXPECT_TRUE(p->EhPeriodoAquisitivoDireito12AvosComPgtoParcialCompetAnterior());
  c.FDataFinalPerAquis = Dt(2024, 6, 10);
  EXPECT_FALSE(p->EhPeriodoAquisitivoDireito12AvosComPgtoParcialCompetAnterior());
}

// The limit is strict: 15 + 5 = 20 equals the right and raises nothing, and 15 + 6 = 21 raises one
// warning in one group.
TEST_F(ProvisaoFeriasClassica, AvisaQuemGozouMaisQueODireito) {
  p->FDiasDireitoConsiderandoFalta = 20;
  auto& d = p->GetDadosProvisaoFerias();
  d.DiasPgtoCompetAnt = 15;
  d.DiasPgtoCompet = 5;
  p->NotificarUsuarioFuncionarioGozouMaisQueTemDireito();
  EXPECT_TRUE(aviso.IsEmpty());
  d.DiasPgtoCompet = 6;
  p->NotificarUsuarioFuncionarioGozouMaisQueTemDireito();
  ASSERT_EQ(aviso.Grupos().size(), 1u);
  EXPECT_EQ(aviso.TotalAvisos(), 1);
  EXPECT_EQ(aviso.Grupos()[0].Tipo, 1);
  // Searching backwards from position 0 can match just at the start of the title, so this checks
  // the prefix and leaves the rest of the text free.
  EXPECT_EQ(aviso.Grupos()[0].Titulo.rfind("Funcionários com Período Aquisitivo de Férias em Aberto que Gozaram", 0),
            0u);
}

TEST_F(ProvisaoFeriasClassica, DiasDeAfastamentoQuePerdemFerias) {
  // The seven fillers C4 to C10 put PERDEFERIAS at position 11.
  c.FcurAfastTempoServ = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAAFAST", pl::ftDate},
                                 {"DATATERMINO", pl::ftDate}, {"C4"}, {"C5"}, {"C6"}, {"C7"}, {"C8"}, {"C9"}, {"C10"},
                                 {"PERDEFERIAS"}},
                                {{1, 10, D(Dt(2023, 7, 20)), D(Dt(2023, 8, 10)), 0, 0, 0, 0, 0, 0, 0, 3},
                                 {1, 10, D(Dt(2024, 2, 1)), D(Dt(2024, 2, 10)), 0, 0, 0, 0, 0, 0, 0, 1},
                                 {1, 10, D(Dt(2024, 5, 25)), pl::Variant(), 0, 0, 0, 0, 0, 0, 0, 3},
                                 {1, 11, D(Dt(2024, 1, 1)), D(Dt(2024, 1, 30)), 0, 0, 0, 0, 0, 0, 0, 3}});
  // 1 to 10 August, and 25 to 31 May with no end yet.
  EXPECT_EQ(p->DiasAfastamentoPerdeFerias(), 17);
}

// ---- Accrual, balances, differences and the row's parameters -----------------------------------

TEST_F(ProvisaoFeriasClassica, PeriodoQuitadoPorAfastamentoLevaOSaldoParaADiferenca) {
  auto& d = p->GetDadosProvisaoFerias();
  auto preparar = [&d] {
    d.Saldo = 1000;
    d.SaldoUmTerc = 333.33;
    d.SaldoINSS = 200;
    d.SaldoFGTS = 80;
    d.SaldoPIS = 10;
    d.DiferPgto = 50;
    d.DiferPgtoINSS = d.DiferPgtoFGTS = d.DiferPgtoPIS = 0;
  };
  preparar();
  // The settled period listed here began on 01/08/2022. Having rows in the cursor is not enough:
  // the period's start must match, so balances and differences stay as they were.
  c.FcurPeriodoAquisQuitadoAfastamento = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDate}},
                                                {{1, 10, D(Dt(2022, 8, 1))}});
  p->CalcularAjustes();
  EXPECT_DOUBLE_EQ(d.Saldo, 1000);
  EXPECT_DOUBLE_EQ(d.DiferPgto, 50);

  c.FcurPeriodoAquisQuitadoAfastamento->AppendRecord({1, 10, D(c.FDataInicioPerAquis)});
  p->CalcularAjustes();
  // The plain and the one-third balances both go into DiferPgto: 50 - (1000 + 333.33) = -1283.33.
  // Each charge goes to its own difference with the sign turned, and the balances are left at zero
  // so that nothing is carried on.
  EXPECT_NEAR(d.DiferPgto, 50 - 1333.33, 1e-9);
  EXPECT_DOUBLE_EQ(d.DiferPgtoINSS, -200);
  EXPECT_DOUBLE_EQ(d.DiferPgtoFGTS, -80);
  EXPECT_DOUBLE_EQ(d.DiferPgtoPIS, -10);
  for (double saldo : {d.Saldo, d.SaldoUmTerc, d.SaldoINSS, d.SaldoFGTS, d.SaldoPIS}) EXPECT_EQ(saldo, 0);
}

// The part of a charge that belongs to the one-third is taken by the union's percentage: 300 x
// 33.33% = 99.99. With nothing paid, the result is minus the difference, which cancels it. Once a
// receipt pays the one-third separately, no part is due here.
TEST_F(ProvisaoFeriasClassica, UmTercoDoEncargoPagoNoReciboOriginal) {
  c.curSindicato = Cursor({{"DIASAVOFERIAS"}, {"PERC1TERCFERIAS", pl::ftFloat}}, {{15, 33.33}});
  // A first receipt without the one-third, starting in the competence.
  p->FCurReciboFeriasSemPgtoUmTerco =
      Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"DataInicial", pl::ftDate}, {"DataInicialFerias", pl::ftDate}},
             {{1, 10, D(c.FDataInicioPerAquis), D(Dt(2024, 5, 6))}}, "CodigoEmpresa;CodigoFuncContr;DataInicial");
  // These two cursors form a chain: the structure leads to event 77, and event 77 of company 1 has
  // a process incidence of type 2. When the company has processes, this incidence makes a zero
  // difference give 0 where 99.99 would otherwise come out.
  c.FCloneCurEventoEstrut = Cursor({{"CodigoEstrut", pl::ftString}, {"CodigoEvento"}}, {{"03.01.50.01", 77}},
                                   "CodigoEstrut");
  c.FcurEventoProcesso = Cursor({{"CODIGOEMPRESA"}, {"CODIGOEVENTO"}, {"TIPOINCIDENCIA"}}, {{1, 77, 2}},
                                "CODIGOEMPRESA;CODIGOEVENTO;TIPOINCIDENCIA");
  struct Caso {
    const char* oque;
    bool processos, reciboUmTerco;
    double pago, diferenca, parte;
  } casos[] = {
      {"sem processos: a parte do um terço do pago", false, false, 300, 10, 99.99},
      {"nada pago: anula a diferença", false, false, 0, 10, -10},
      {"com recibo do um terço: nada", false, true, 300, 10, 0},
      {"com incidência de processo e diferença", true, false, 300, 10, 99.99},
      {"com incidência de processo sem diferença", true, false, 300, 0, 0},
      {"com incidência de processo, diferença e nada pago", true, false, 0, 10, -10},
  };
  for (const Caso& k : casos) {
    c.FEmpresaTemProcessos = k.processos;
    p->SetTemReciboPagamentoUmTercoFerias(k.reciboUmTerco);
    EXPECT_NEAR(p->AplicarValorUmTercoNoReciboOriginal(k.pago, k.diferenca), k.parte, 1e-9) << k.oque;
  }
}

TEST_F(ProvisaoFeriasClassica, ParametrosDaLinhaAnulamOQueSeCompensa) {
  auto& d = p->GetDadosProvisaoFerias();
  struct Caso {
    const char* oque;
    double mes, ajuste, mesUmTerc, ajusteUmTerc, difer, diferUmTerc;
    double ajusteINSS, mesINSS, diferINSS;
    double p12, p13, p18, p37, p38, p19, p20, p23;
  } casos[] = {
      {"nada se compensa", 100, 20, 33.33, 6.67, 5, 0, 10, 20, 3, 20, 100, 5, 6.67, 33.33, 10, 20, 3},
      {"diferença paga anula os ajustes", 0, -100, 0, -33.33, 100, 33.33, 10, 0, 4, 0, 0, 0, 0, 0, 10, 0, 4},
      {"diferença anula ajuste e provisão do mês", 100, 20, 20, 0, -140, 0, 10, 5, 1, 0, 0, 0, 0, 0, 0, 0, 16},
      {"encargo cujo ajuste e mês se anulam com a diferença", 100, 20, 33.33, 6.67, 5, 0, 10, 20, -30, 20, 100, 5,
       6.67, 33.33, 0, 0, 0},
  };
  for (const Caso& k : casos) {
    // Every amount is assigned again for each case because PreencherParametro can clear fields of
    // the provision as well as the parameters.
    d.Mes = k.mes;
    d.Ajuste = k.ajuste;
    d.MesUmTerc = k.mesUmTerc;
    d.AjusteUmTerc = k.ajusteUmTerc;
    d.DiferPgto = k.difer;
    d.DiferPgtoUmTerc = k.diferUmTerc;
    d.AjusteINSS = k.ajusteINSS;
    d.MesINSS = k.mesINSS;
    d.DiferPgtoINSS = k.diferINSS;
    d.AjusteFGTS = d.MesFGTS = d.DiferPgtoFGTS = d.AjustePIS = d.MesPIS = d.DiferPgtoPIS = 0;
    d.SetPagoINSS(0);
    d.DiasPgtoCompetAnt = 10;
    d.DiasPgtoCompet = 5;
    p->PreencherParametro(parametros);
    EXPECT_EQ(parametros[3].AsDateTime(), c.FDataInicioPerAquis) << k.oque;
    EXPECT_DOUBLE_EQ(parametros[41].AsFloat(), 10) << k.oque;
    EXPECT_DOUBLE_EQ(parametros[42].AsFloat(), 5) << k.oque;
    // This order must follow the one of esperado below: adjustment, accrual, difference, the
    // one-third's adjustment and accrual, then adjustment, accrual and difference of the INSS.
    const int pos[] = {12, 13, 18, 37, 38, 19, 20, 23};
    const double esperado[] = {k.p12, k.p13, k.p18, k.p37, k.p38, k.p19, k.p20, k.p23};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(parametros[pos[i]].AsFloat(), esperado[i], 1e-9) << k.oque << " P" << pos[i];
  }
}

// On closing, the difference is what was paid in all less what was provisioned: 1200 + 300 - 1400
// = 100 for the vacation, 500 - 466.67 = 33.33 for the one-third and 136 - 149.33 = -13.33 for the
// FGTS. A positive value means that more was paid than provisioned.
TEST_F(ProvisaoFeriasClassica, DiferencasNoFechamento) {
  ReciboRun(Dt(2024, 5, 15), 5);  // closes: the period ended
  p->FDiasDireitoConsiderandoFalta = 30;
  p->SetDiasDireito(30);
  auto& d = p->GetDadosProvisaoFerias();
  d.SetPago(1200);
  d.PagoAnt = 300;
  d.Saldo = 1400;
  d.PagoUmTerc = 500;
  d.PagoAntUmTerc = 0;
  d.SaldoUmTerc = 466.67;
  d.SetPagoFGTS(136);
  d.PagoAntFGTS = 0;
  d.SaldoFGTS = 149.33;
  d.DiferPgtoUmTerc = 0;
  p->CalcularDiferencas();
  EXPECT_DOUBLE_EQ(d.DiferPgto, 100);
  EXPECT_NEAR(d.DiferPgtoUmTerc, 33.33, 1e-9);
  EXPECT_NEAR(d.DiferPgtoFGTS, -13.33, 1e-9);

  // Not closing: no differences.
  ReciboRun(Dt(2024, 9, 1), 5);
  // Set to zero by hand because the earlier call left 100 there; what is checked is that an open
  // period adds nothing.
  d.DiferPgto = 0;
  p->CalcularDiferencas();
  EXPECT_EQ(d.DiferPgto, 0);
}

// The base is 1000 + 120 + 50 + 30 = 1200, so a twelfth is 100 and five make a balance of 500. The
// adjustment is the balance less the month and less the previous balance: 500 - 100 - 380 = 20.
// With 24 days of 30 the base falls to 960, which gives 80 for the month, 400 of balance and 400 -
// 80 - 380 = -60.
TEST_F(ProvisaoFeriasClassica, ProvisaoDoMesSaldoEAjusteSobreOSaldoAnterior) {
  auto& d = p->GetDadosProvisaoFerias();
  struct Caso {
    const char* oque;
    bool direitoAvo;
    int avos;
    double consideradas, anterior;  // anterior < 0: no row of the previous competence
    double mes, saldo, ajuste, mesUmTerc, saldoUmTerc, ajusteUmTerc, mesINSS, saldoINSS, ajusteINSS;
  } casos[] = {
      {"por avos com direito", true, 5, 30, 380, 100, 500, 20, 100.0 / 3, 500.0 / 3, 500.0 / 3 - 100.0 / 3 - 133.33,
       20, 100, 0},
      // The INSS adjustment is minus its accrual: both cleared.
      {"faltas reduzem o total do período", true, 5, 24, 380, 80, 400, -60, 80.0 / 3, 400.0 / 3,
       400.0 / 3 - 80.0 / 3 - 133.33, 0, 80, 0},
      {"sem direito a avo mantém o saldo anterior", false, 5, 30, 380, 0, 380, 0, 0, 133.33, 0, 0, 80, 0},
      {"sem linha anterior o ajuste é o saldo menos o mês", true, 5, 30, -1, 100, 500, 400, 100.0 / 3, 500.0 / 3,
       400.0 / 3, 20, 100, 80},
      {"ajuste que desfaz a provisão do mês anula os dois", true, 1, 30, 100, 0, 100, 0, 100.0 / 3, 100.0 / 3,
       -133.33, 20, 20, -80},
  };
  for (const Caso& k : casos) {
    std::vector<std::vector<pl::Variant>> linhas;
    // The previous competence's row carries 80 of INSS and 133.33 of one-third, which explains the
    // small remainder of the first case: 166.67 - 33.33 - 133.33 leaves a third of a cent.
    if (k.anterior >= 0)
      linhas.push_back({1, 10, D(c.FDataInicioPerAquis), D(Dt(2024, 4, 1)), k.anterior, 32.0, 80.0, 4.0, 133.33, "0"});
    c.FcurProvisao = Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"DataInicial", pl::ftDate}, {"Compet", pl::ftDate},
                             {"Saldo", pl::ftFloat}, {"SaldoFGTS", pl::ftFloat}, {"SaldoINSS", pl::ftFloat},
                             {"SaldoPIS", pl::ftFloat}, {"Saldo1Terc", pl::ftFloat}, {"Utilizado", pl::ftString}},
                            linhas);
    p->SetTemDireitoAvoFerias(k.direitoAvo);
    p->SetAvosProvisao(k.avos);
    p->SetDiasDireito(30);
    p->FMaxDiasDireito = 30;
    p->FDiasDireitoConsiderandoFalta = k.consideradas;
    d.SalBase = 1000;
    d.MediaHoraExtra = 120;
    d.MediaValorVar = 50;
    d.Adicional = 30;
    // These four enter with the total of a whole period and leave as the balance of the twelfths
    // accrued: the INSS goes in as 240 and comes out as 240 x 5 / 12 = 100. They must therefore be
    // filled again before each call.
    d.SaldoINSS = 240;
    d.SaldoFGTS = 96;
    d.SaldoPIS = 12;
    d.SaldoUmTerc = 400;
    d.PagoAnt = 0;
    d.DiasPgtoCompetAnt = d.DiasPgtoCompet = 0;
    // The pairs are cleared one component at a time. With one twelfth over a previous 100, the
    // vacation's adjustment is 100 - 100 - 100 = -100, the opposite of the month, and both vanish;
    // the one-third's -133.33 does not match its 33.33, so both stay.
    p->CalcularTotaisProvisao();
    EXPECT_NEAR(d.Mes, k.mes, 1e-6) << k.oque;
    EXPECT_NEAR(d.Saldo, k.saldo, 1e-6) << k.oque;
    EXPECT_NEAR(d.Ajuste, k.ajuste, 1e-6) << k.oque;
    EXPECT_NEAR(d.MesUmTerc, k.mesUmTerc, 1e-6) << k.oque;
    EXPECT_NEAR(d.SaldoUmTerc, k.saldoUmTerc, 1e-6) << k.oque;
    EXPECT_NEAR(d.AjusteUmTerc, k.ajusteUmTerc, 1e-6) << k.oque;
    EXPECT_NEAR(d.MesINSS, k.mesINSS, 1e-6) << k.oque;
    EXPECT_NEAR(d.SaldoINSS, k.saldoINSS, 1e-6) << k.oque;
    EXPECT_NEAR(d.AjusteINSS, k.ajusteINSS, 1e-6) << k.oque;
    if (k.anterior >= 0) {
      ASSERT_FALSE(c.FcurProvisao->IsEmpty()) << k.oque;
      // The row began with "0". The mark tells that the previous balance was taken up, and it is
      // set even when there is no right to the twelfth.
      EXPECT_EQ(c.FcurProvisao->FieldByName("Utilizado")->AsString(), "1") << k.oque;
    }
  }
}

// The balance carried on is the balance plus the difference less all that was paid: 1200 + 100 -
// 1000 - 300 = 0, 400 + 20 - 420 = 0 for the one-third and 130 - 10 - 120 = 0 for the FGTS.
TEST_F(ProvisaoFeriasClassica, SaldoLevadoAProximaCompetencia) {
  auto& d = p->GetDadosProvisaoFerias();
  d.Saldo = 1200;
  d.DiferPgto = 100;
  d.SetPago(1000);
  d.PagoAnt = 300;
  d.SaldoUmTerc = 400;
  d.DiferPgtoUmTerc = 20;
  d.PagoUmTerc = 420;
  d.PagoAntUmTerc = 0;
  d.SaldoFGTS = 130;
  d.DiferPgtoFGTS = -10;
  d.SetPagoFGTS(120);
  d.PagoAntFGTS = 0;
  p->CalcularSaldos();
  EXPECT_DOUBLE_EQ(d.Saldo, 0);
  EXPECT_DOUBLE_EQ(d.SaldoUmTerc, 0);
  EXPECT_DOUBLE_EQ(d.SaldoFGTS, 0);

  // Part of the period still open: what was not paid stays as balance.
  d.Saldo = 1500;
  d.DiferPgto = 0;
  d.SaldoUmTerc = 500;
  d.DiferPgtoUmTerc = 0;
  // The paid values of the first part are still in place: 1500 - 1000 - 300 = 200 and 500 - 420 =
  // 80.
  p->CalcularSaldos();
  EXPECT_DOUBLE_EQ(d.Saldo, 200);
  EXPECT_DOUBLE_EQ(d.SaldoUmTerc, 80);
}

// The balance is first reduced to the days left, 1000 x 15 / 30 = 500, and the difference is then
// that balance plus all paid, less adjustment and accrual: 500 + 300 + 250 - 20 - 100 = 930. The
// one-third follows the same sum: 166.5 + 100 + 80 - 5 - 30 = 311.5.
TEST_F(ProvisaoFeriasClassica, SaldoDoPeriodoDeDozeAvosJaGozadoEmParte) {
  c.FDataFinalPerAquis = Dt(2024, 5, 31);
  p->SetDiasDireito(30);
  p->FDiasDireitoConsiderandoFalta = 30;
  auto& d = p->GetDadosProvisaoFerias();
  struct Caso {
    const char* oque;
    double diasCompet;
    double saldo, saldoUmTerc, saldoFGTS, difer, diferFGTS;
  } casos[] = {
      // 15 of 30 days left; the one-third difference joins the plain one.
      {"férias também na competência", 5, 500, 166.5, 40, 930 + 311.5, 74},
      {"sem férias na competência", 0, 666.67, 222, 53.33, 666.67 + 430, 53.33 + 34},
  };
  // In the second case 20 of 30 days are left, and 1000 x 20 / 30 is rounded to 666.67. There
  // DiferPgto is 666.67 + 430 = 1096.67, with no part from the one-third, so the two cases must
  // not be merged into one formula.
  for (const Caso& k : casos) {
    d.DiasPgtoCompetAnt = 10;
    d.DiasPgtoCompet = k.diasCompet;
    d.Saldo = 1000;
    d.SaldoUmTerc = 333;
    d.SaldoFGTS = 80;
    d.SaldoINSS = 200;
    d.SaldoPIS = 10;
    d.Ajuste = 20;
    d.Mes = 100;
    d.PagoAnt = 300;
    d.SetPago(250);
    d.AjusteUmTerc = 5;
    d.MesUmTerc = 30;
    d.PagoAntUmTerc = 100;
    d.PagoUmTerc = 80;
    d.AjusteFGTS = 2;
    d.MesFGTS = 8;
    d.PagoAntFGTS = 24;
    d.SetPagoFGTS(20);
    // Confirms that the case meets the condition for this special balance; without it, a wrong
    // setup would show up as a puzzling difference in the amounts.
    ASSERT_TRUE(p->EhPeriodoAquisitivoDireito12AvosComPgtoParcialCompetAnterior()) << k.oque;
    p->CalcularSaldos();
    EXPECT_NEAR(d.Saldo, k.saldo, 1e-9) << k.oque;
    EXPECT_NEAR(d.SaldoUmTerc, k.saldoUmTerc, 1e-9) << k.oque;
    EXPECT_NEAR(d.SaldoFGTS, k.saldoFGTS, 1e-9) << k.oque;
    EXPECT_NEAR(d.DiferPgto, k.difer, 1e-6) << k.oque;
    EXPECT_NEAR(d.DiferPgtoFGTS, k.diferFGTS, 1e-6) << k.oque;
  }
}

// Discounts are added and not subtracted, 300 + 33 = 333, and the configured structure takes in
// those below it, such as 03.01.50.01. The total builds up over successive calls to CalcularTotal.
TEST_F(ProvisaoFeriasClassica, UmTercoSomaProventosEDescontosDaSuaEstrutura) {
  auto& d = p->GetDadosProvisaoFerias();
  d.EstrutsUmTerc = "03.01.50";
  struct Evento {
    const char* estrutura;
    int tipo;
    double valor;
  } eventos[] = {
      {"03.01.50.01", 1, 300},  // earning
      {"03.01.50.02", 3, 33},   // discount
      {"03.01.50.01", 2, 999},  // neither: left out
      {"03.02.01", 1, 500},     // another structure
  };
  for (const Evento& k : eventos) {
    TDadosEvento e(100);
    e.CodigoEstrut = k.estrutura;
    e.TipoEvento = k.tipo;
    e.Valor = k.valor;
    p->CalcularTotal(e);
  }
  EXPECT_DOUBLE_EQ(d.SaldoUmTerc, 333);
}

// When the receipt is of this period and the period ended before the competence, the adjustment
// becomes 20 + 100 - 30 = 90 and the accrual 0. If the period ends later, just the earlier payment
// is taken off: 20 - 30 = -10. For the INSS the amount in EstJaPagoINSS is taken off too: 2 + 20 -
// 4 - 1 = 17. A receipt of another period changes nothing.
TEST_F(ProvisaoFeriasClassica, ReciboDoPeriodoTerminadoLevaAProvisaoDoMesAoAjuste) {
  auto& d = p->GetDadosProvisaoFerias();
  struct Caso {
    const char* oque;
    pl::TDateTime inicioRecibo, fimPeriodo;
    double p12, p13, p37, p38, p19, p20;
  } casos[] = {
      // Accrual moved into the adjustment, less what was paid before.
      {"período terminado antes da competência", c.FDataInicioPerAquis, Dt(2024, 4, 30), 90, 0, 25, 0, 17, 0},
      {"período que termina depois da competência", c.FDataInicioPerAquis, Dt(2024, 6, 30), -10, 100, -5, 30, -3,
       20},
      {"recibo de outro período", Dt(2022, 8, 1), Dt(2024, 4, 30), 20, 100, 5, 30, 2, 20},
  };
  for (const Caso& k : casos) {
    std::vector<TColuna> cols{{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"DataInicial", pl::ftDate}};
    std::vector<pl::Variant> linha{1, 10, D(k.inicioRecibo)};
    // Counting starts at 3 because three named key columns come first; the end date must still
    // land at position 16 and the situation at 17.
    for (int i = 3; i < 16; ++i) {
      cols.push_back({"C" + std::to_string(i)});
      linha.push_back(0);
    }
    cols.push_back({"DATAFINALPERAQUIS", pl::ftDate});
    cols.push_back({"SITPERIODO"});
    linha.push_back(D(k.fimPeriodo));
    linha.push_back(5);
    c.curReciboFerias = Cursor(cols, {linha});
    p->SetAvosProvisao(3);
    d.Ajuste = 20;
    d.Mes = 100;
    d.PagoAnt = 30;
    d.AjusteUmTerc = 5;
    d.MesUmTerc = 30;
    d.PagoAntUmTerc = 10;
    d.AjusteINSS = 2;
    d.MesINSS = 20;
    d.PagoAntINSS = 4;
    d.EstJaPagoINSS = 1;
    d.AjusteFGTS = d.MesFGTS = d.AjustePIS = d.MesPIS = 0;
    d.DiferPgto = d.DiferPgtoUmTerc = d.DiferPgtoINSS = d.DiferPgtoFGTS = d.DiferPgtoPIS = 0;
    d.SetPagoINSS(0);
    p->PreencherParametro(parametros);
    const int pos[] = {12, 13, 37, 38, 19, 20};
    const double esperado[] = {k.p12, k.p13, k.p37, k.p38, k.p19, k.p20};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(parametros[pos[i]].AsFloat(), esperado[i], 1e-9) << k.oque << " P" << pos[i];
    // The accrual is changed in the provision itself and not just in the parameters, so code that
    // reads Mes afterwards sees the moved value.
    EXPECT_DOUBLE_EQ(d.Mes, k.p13) << k.oque;
  }
}

// The vacation balance is 2000 - 500 = 1500, and the FGTS is worked out again on it plus the
// one-third: 1900 x 8.5% = 161.5 up to December 2006, when the additional 0.5 still counts, and
// 1900 x 8% = 152 from January 2007. What leaves the former 200 goes to EstJaPagoFGTS, 38.5 or 48.
TEST_F(ProvisaoFeriasClassica, FGTSDaParteGozadaNaCompetencia) {
  c.FcurTipoContrato = Cursor({{"ProporcCalculoFeriasDia", pl::ftString}, {"CalculaFGTS", pl::ftString},
                               {"PercFGTS", pl::ftFloat}, {"PercAdicFGTS", pl::ftFloat}},
                              {{"0", "S", 8.0, 0.5}});
  c.FcurFuncionario = Cursor({{"OptanteFgts", pl::ftString}}, {{"S"}});
  auto& d = p->GetDadosProvisaoFerias();
  struct Caso {
    const char* oque;
    pl::TDateTime compet;
    double saldoFGTS;
  } casos[] = {
      {"até dezembro de 2006 com o adicional", Dt(2006, 12, 1), 161.5},
      {"depois de 2006 sem o adicional", Dt(2007, 1, 1), 152},
  };
  for (const Caso& k : casos) {
    c.FCompet = k.compet;
    p->SetDiasDireito(30);
    p->SetAvosProvisao(6);
    d.DiasPagos = 10;
    d.SaldoRemuneracao = 2400;
    d.Saldo = 2000;
    d.DiferPgto = 0;
    d.SetPago(500);
    d.PagoAnt = 0;
    d.SaldoUmTerc = 400;
    d.DiferPgtoUmTerc = d.PagoUmTerc = d.PagoAntUmTerc = 0;
    d.SaldoFGTS = 200;
    d.DiferPgtoFGTS = d.PagoAntFGTS = 0;
    d.SetPagoFGTS(0);
    d.SaldoINSS = d.SaldoPIS = 0;
    p->CalcularSaldos();
    // Left of the period: 1200 of twelfths less the 10 days enjoyed.
    EXPECT_NEAR(d.Saldo, 1500, 1e-9) << k.oque;
    EXPECT_NEAR(d.EstJaPago, 700, 1e-9) << k.oque;
    EXPECT_NEAR(d.SaldoFGTS, k.saldoFGTS, 1e-9) << k.oque;
    EXPECT_NEAR(d.EstJaPagoFGTS, 200 - k.saldoFGTS, 1e-9) << k.oque;
  }
}

// ---- Shares per cost centre ---------------------------------------------------------------------

class RateioProvisaoFeriasClassica : public ProvisaoFeriasClassica {
 protected:
  void SetUp() override {
    // Has to come first: it creates p, which the lines below use.
    ProvisaoFeriasClassica::SetUp();
    // The tests read the share rows back from p->linhas.
    p->gravar = false;
    auto& d = p->GetDadosProvisaoFerias();
    d.EstrutsSalarioNormal = "03.01.01";
    d.EstrutsSalarioResc = "05.01.01";
    d.EstrutsUmTerc = "03.01.50";
    d.EstrutsUmTercResc = "05.01.50";
    d.EstrutsFGTS = "98.01.01";
    d.EstrutsPIS = "98.04.01";
    // Equal day counts make the split between periods a factor of 1, so paid values come through
    // whole unless a test changes them.
    d.TotalDiasFeriasNoMes = d.DiasFeriasNoMes = 30;
    CalculoRateio({});
  }
  // The employee's apportioned calculated events: structure, competence,
  // cost centre, other company, event type, value, calculation period.
  struct TLinhaRateio {
    const char* estrut;
    pl::TDateTime compet;
    double cc;
    int outEmp, tipo;
    double valor;
    int periodo;
  };
  // Company, employee and calculation type are fixed at 1, 10 and 50, the same as in the
  // container; the rows differ just by what TLinhaRateio holds. An empty list still gives an open
  // cursor with its columns and index.
  void CalculoRateio(const std::vector<TLinhaRateio>& rs) {
    std::vector<std::vector<pl::Variant>> linhas;
    for (const TLinhaRateio& r : rs)
      linhas.push_back({1, 10, r.estrut, D(r.compet), r.cc, r.outEmp, r.tipo, 50, r.valor, r.periodo});
    c.FcurCalculoRateio = Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString},
                                  {"Compet", pl::ftDate}, {"CodigoCentroCusto", pl::ftFloat}, {"CodigoOutEmp"},
                                  {"TipoEvento"}, {"CodigoTipoCalc"}, {"ValorEvento", pl::ftFloat},
                                  {"CodigoPerCalculo"}},
                                 linhas, "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;Compet");
  }
  // A share with what the events of the month gathered in it.
  TDadosProvisaoRateadaFerias& Cota(double cc, int outEmp, double mes, double mesUmTerc, double mesFGTS,
                                    double mesINSS, double mesPIS, double pagoINSS) {
    // The reference points into the share that p keeps, so what is written here is what
    // GravarDadosRateio apportions. It has to stay valid when further shares are added, because
    // one test reads its first share after creating a second and recording both.
    auto& r = static_cast<TDadosProvisaoRateadaFerias&>(p->GetDadosProvisaoRateada(cc, outEmp));
    r.Mes = mes;
    r.MesUmTerc = mesUmTerc;
    r.MesFGTS = mesFGTS;
    r.MesINSS = mesINSS;
    r.MesPIS = mesPIS;
    r.PagoINSS = pagoINSS;
    return r;
  }
  // The provision after its own steps.
  TDadosProvisaoFerias& Provisao() {
    auto& d = p->GetDadosProvisaoFerias();
    d.Mes = 100;
    d.Ajuste = 10;
    d.MesUmTerc = 33.33;
    d.AjusteUmTerc = 3;
    d.MesFGTS = 8;
    d.AjusteFGTS = 0.8;
    d.MesINSS = 20;
    d.AjusteINSS = 2;
    d.MesPIS = 1;
    d.AjustePIS = 0.1;
    d.SetPago(900);
    d.PagoUmTerc = 300;
    d.SetPagoFGTS(0);
    d.SetPagoINSS(180);
    d.SetPagoPIS(0);
    d.DiferPgto = 90;
    d.DiferPgtoUmTerc = 30;
    d.DiferPgtoFGTS = 6;
    d.DiferPgtoINSS = 0;
    d.DiferPgtoPIS = 0;
    return d;
  }
  // Using at() makes a missing row throw and fail the test instead of reading past the end.
  double P(std::size_t linha, int i) const { return p->linhas.at(linha)[i].AsFloat(); }
  // Sum of a position over the share rows.
  double Soma(int i) const {
    double t = 0;
    for (const pl::TParams& l : p->linhas) t += l[i].AsFloat();
    return t;
  }
};

// Two cost centres: twelfths of what each gathered, paid from January, the
// differences by the part paid (FGTS by its accrual: nothing paid), and the
// rounding rest of the accrual on the last share.
TEST_F(RateioProvisaoFeriasClassica, DuasCotasPelasPartesComORestoNaUltima) {
  // The paid rows add up to the provision's own totals: 300 + 600 = 900 and 100 + 200 = 300. Each
  // share's part of a difference comes from them: 90 x 300 / 900 = 30 plus 30 x 100 / 300 = 10 for
  // the first cost centre.
  CalculoRateio({
      {"03.01.01", Dt(2024, 3, 1), 1, 0, 1, 300, 7},
      {"03.01.01", Dt(2024, 5, 1), 2, 0, 1, 600, 8},
      {"03.01.50", Dt(2024, 5, 1), 1, 0, 1, 100, 8},
      {"03.01.50", Dt(2024, 5, 1), 2, 0, 1, 200, 8},
      {"03.01.50", Dt(2023, 12, 1), 2, 0, 1, 999, 6},  // last year: not paid in this one
  });
  Provisao();
  // These are whole amounts, of which the rows take a twelfth: 32 / 12 = 2.67 and 64 / 12 = 5.33
  // of FGTS. With no FGTS paid, its difference of 6 goes by these same weights, giving 2 and 4.
  Cota(1, 0, 400.06, 133.34, 32, 80, 4, 60);
  Cota(2, 0, 800, 266.66, 64, 160, 8, 120);
  p->GravarDadosRateio();
  ASSERT_EQ(p->linhas.size(), 2u);
  struct Pos {
    int i;
    double primeira, segunda;
  } esperado[] = {
      {4, 1, 2},         {5, 1, 2},
      {13, 33.34, 66.66},  // 400.06 and 800 a twelfth: 33.34 + 66.67 is a cent too many
      {12, 3.33, 6.67},  {38, 11.11, 22.22}, {37, 1, 2},          {15, 300, 600},    {40, 100, 200},
      {22, 60, 120},     {18, 30 + 10, 60 + 20},                  {25, 2.67, 5.33},  {29, 2, 4},
      {20, 6.67, 13.33}, {19, 0.67, 1.33},   {31, 0.33, 0.67},    {30, 0.03, 0.07},
  };
  for (const Pos& k : esperado) {
    EXPECT_NEAR(P(0, k.i), k.primeira, 1e-9) << "P" << k.i;
    EXPECT_NEAR(P(1, k.i), k.segunda, 1e-9) << "P" << k.i;
  }
  EXPECT_EQ(p->linhas[0][6].IsNull(), true);
  EXPECT_EQ(pl::DateOf(p->linhas[0][3].AsDateTime()), c.FDataInicioPerAquis);
}

// One share takes the provision's values whole.
TEST_F(RateioProvisaoFeriasClassica, UmaCotaTemOsValoresDaProvisao) {
  const auto& d = Provisao();
  // None of these figures should reach the row: position 13 must be the provision's 100 and not
  // 1000 / 12, and position 22 its 180 and not 55. This way a single share cannot drift from the
  // provision by rounding.
  Cota(4, 0, 1000, 7, 1, 2, 3, 55);
  p->GravarDadosRateio();
  ASSERT_EQ(p->linhas.size(), 1u);
  const std::pair<int, double> pos[] = {{13, d.Mes},         {12, d.Ajuste},      {38, d.MesUmTerc},
                                        {37, d.AjusteUmTerc}, {15, d.Pago},        {40, d.PagoUmTerc},
                                        {22, d.PagoINSS},     {25, d.MesFGTS},     {24, d.AjusteFGTS},
                                        {29, d.DiferPgtoFGTS}, {18, d.DiferPgto + d.DiferPgtoUmTerc}};
  for (const auto& [i, v] : pos) EXPECT_NEAR(P(0, i), v, 1e-9) << "P" << i;
}

// A cost centre with nothing accrued nor paid: its adjustments by its part
// of the competence's earnings (type 1 only), and its differences by that
// adjustment share where a component has no part of its own.
TEST_F(RateioProvisaoFeriasClassica, CotaSemProvisaoNemPagoUsaAParteDosProventos) {
  // The weights come from the first two rows, 250 of 1000 and 750 of 1000, so cost centre 1 has a
  // quarter. Letting in the deduction or the April row would change that quarter.
  CalculoRateio({
      {"01.01.01", Dt(2024, 5, 1), 1, 0, 1, 250, 8},
      {"01.01.01", Dt(2024, 5, 1), 2, 0, 1, 750, 8},
      {"01.01.02", Dt(2024, 5, 1), 1, 0, 2, 1000, 8},  // a deduction
      {"01.01.01", Dt(2024, 4, 1), 1, 0, 1, 5000, 7},  // another competence
  });
  auto& d = Provisao();
  d.Ajuste = 40;
  d.AjusteFGTS = 4;
  d.AjusteINSS = 8;
  d.AjustePIS = 0.4;
  d.AjusteUmTerc = 12;
  d.SetPago(0);
  d.PagoUmTerc = 0;
  d.SetPagoINSS(0);
  d.DiferPgto = 20;
  d.DiferPgtoFGTS = 8;
  d.DiferPgtoINSS = 4;
  d.DiferPgtoPIS = 0.4;
  d.DiferPgtoUmTerc = 12;
  auto& vazia = Cota(1, 0, 0, 0, 0, 0, 0, 0);
  Cota(2, 0, 1200, 400, 96, 240, 12, 0);
  p->GravarDadosRateio();
  // A quarter of each adjustment: 40 gives 10, 4 gives 1, 8 gives 2, 0.4 gives 0.1 and 12 gives 3.
  // The differences below follow the same quarter, as 20 gives 5.
  EXPECT_NEAR(vazia.Ajuste, 10, 1e-9);
  EXPECT_NEAR(vazia.AjusteFGTS, 1, 1e-9);
  EXPECT_NEAR(vazia.AjusteINSS, 2, 1e-9);
  EXPECT_NEAR(vazia.AjustePIS, 0.1, 1e-9);
  EXPECT_NEAR(vazia.AjusteUmTerc, 3, 1e-9);
  EXPECT_NEAR(vazia.DiferPgto, 5, 1e-9);
  EXPECT_NEAR(vazia.DiferPgtoFGTS, 2, 1e-9);
  EXPECT_NEAR(vazia.DiferPgtoINSS, 1, 1e-9);
  EXPECT_NEAR(vazia.DiferPgtoPIS, 0.1, 1e-9);
  EXPECT_NEAR(vazia.DiferPgtoUmTerc, 3, 1e-9);
  // The other share closes the provision.
  const std::pair<int, double> ajustes[] = {{12, 40}, {24, 4}, {19, 8}, {30, 0.4}, {37, 12}};
  for (const auto& [i, v] : ajustes) EXPECT_NEAR(Soma(i), v, 1e-9) << "P" << i;
  // Position 18 joins the vacation's difference and the one-third's: 20 + 12 = 32 over both rows.
  EXPECT_NEAR(Soma(18), 32, 1e-9);
}

// The paid values of a cost centre, from January whatever range is asked,
// split between the acquisition periods by their vacation days in the month.
TEST_F(RateioProvisaoFeriasClassica, PagoDoCentroDeCustoDivididoPelosDiasDeFerias) {
  CalculoRateio({
      {"03.01.01", Dt(2024, 1, 1), 1, 0, 1, 300, 5},
      {"03.01.01", Dt(2024, 5, 1), 1, 0, 1, 600, 8},
      {"03.01.01", Dt(2024, 5, 1), 2, 0, 1, 77, 8},
  });
  auto& d = p->GetDadosProvisaoFerias();
  // The cost centre's total is 300 + 600 = 900, with January included although just May is asked
  // for. Ten of 30 days give 300 and twenty give 600. With no vacation days at all the answer is
  // 0, so the division by the total must not take place.
  struct Caso {
    double diasPeriodo, diasTotal, pago;
  } casos[] = {{10, 30, 300}, {20, 30, 600}, {0, 0, 0}};
  for (const Caso& k : casos) {
    d.DiasFeriasNoMes = k.diasPeriodo;
    d.TotalDiasFeriasNoMes = k.diasTotal;
    EXPECT_NEAR(p->ValorPagoRateio("03.01.01", 1, 0, Dt(2024, 5, 1), Dt(2024, 5, 1), 3), k.pago, 1e-9)
        << k.diasPeriodo << " de " << k.diasTotal;
  }
}

// A period closed by its receipt without twelfths leaves out of the share's
// row the pairs whose adjustment undoes the accrual.
TEST_F(RateioProvisaoFeriasClassica, PeriodoFechadoSemAvosDeixaOsParesQueSeAnulam) {
  std::vector<TColuna> cols{{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"DataInicial", pl::ftDate}};
  c.curReciboFerias = Cursor(cols, {{1, 10, D(c.FDataInicioPerAquis)}});
  struct Caso {
    int avos;
    // Without twelfths, -10 with 10 and -5 with 5 are dropped, while the INSS stays because -2 and
    // 3 do not cancel. With three twelfths the same amounts remain in the row.
    double p12, p13, p37, p38, p19, p20;
  } casos[] = {{0, 0, 0, 0, 0, -2, 3}, {3, -10, 10, -5, 5, -2, 3}};
  for (const Caso& k : casos) {
    p->SetAvosProvisao(k.avos);
    auto& r = Cota(1, 0, 10, 5, 0, 3, 0, 0);
    // Filled again on each turn: both cases ask for the same cost centre and company, and the
    // adjustments may have been cleared by the case before.
    r.Ajuste = -10;
    r.AjusteUmTerc = -5;
    r.AjusteINSS = -2;
    p->PreencherParametroRateio(parametros, r);
    const int pos[] = {12, 13, 37, 38, 19, 20};
    const double esperado[] = {k.p12, k.p13, k.p37, k.p38, k.p19, k.p20};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(parametros[pos[i]].AsFloat(), esperado[i], 1e-9) << k.avos << " P" << pos[i];
  }
}

// A complementary termination paid in another month: each share is the
// provision by its part of the earnings of the termination's period, and
// the shares are recorded as they are.
TEST_F(RateioProvisaoFeriasClassica, RescisaoComplementarPelaParteDoPeriodo) {
  // Period 77 ties the termination to its calculated events. In it the earnings are 250 and 750, a
  // quarter and three quarters; the 9000 of period 76 would upset these weights if it were let in.
  c.FcurPerCalcRescCompl = Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoPerCalculo"}}, {{1, 10, 77}});
  CalculoRateio({
      {"01.01.01", Dt(2024, 4, 1), 1, 0, 1, 250, 77},
      {"01.01.01", Dt(2024, 4, 1), 2, 0, 1, 750, 77},
      {"01.01.01", Dt(2024, 4, 1), 1, 0, 1, 9000, 76},  // another period
  });
  Provisao();
  Cota(1, 0, 5, 5, 5, 5, 5, 5);
  Cota(2, 0, 5, 5, 5, 5, 5, 5);
  // The order matters: this call replaces the shares' placeholder fives with their parts of the
  // provision, and the flag set next makes GravarDadosRateio keep those parts instead of
  // apportioning again.
  p->RatearRescisaoComplementar();
  p->FFuncDemNormComplMesDif = true;
  p->GravarDadosRateio();
  ASSERT_EQ(p->linhas.size(), 2u);
  EXPECT_NEAR(P(0, 13), 25, 1e-9);
  EXPECT_NEAR(P(1, 13), 75, 1e-9);
  EXPECT_NEAR(P(0, 15), 225, 1e-9);
  EXPECT_NEAR(P(0, 38), 8.33, 1e-9);  // a quarter of 33.33
  EXPECT_NEAR(P(0, 40), 75, 1e-9);
  // Three quarters of the joined differences, 0.75 x 120 = 90, and on the next line three quarters
  // of the 180 of INSS paid, 135.
  EXPECT_NEAR(P(1, 18), 0.75 * (90 + 30), 1e-9);
  EXPECT_NEAR(P(1, 22), 135, 1e-9);
}

// The proportion by day of the vacation is the contract type's own flag,
// not the 13th salary's: by day, the balance runs over the days elapsed.
TEST_F(ProvisaoFeriasClassica, FeriasPorDiaSemTreceiroPorDiaTemSaldo) {
  // The two flags differ on purpose: if the code read the 13th salary's "0", it would count
  // twelfths and miss the values below.
  c.FcurTipoContrato =
      Cursor({{"ProporcCalculoFeriasDia", pl::ftString}, {"ProporcCalculo13Dia", pl::ftString}}, {{"1", "0"}});
  c.FCompet = Dt(2023, 5, 1);
  auto& d = p->GetDadosProvisaoFerias();
  p->SetTemDireitoAvoFerias(true);
  p->FMaxDiasDireito = 30;
  p->FDiasDireitoConsiderandoFalta = 30;
  d.SalBase = 3650;
  d.MediaHoraExtra = d.MediaValorVar = d.Adicional = 0;
  d.SaldoINSS = d.SaldoFGTS = d.SaldoPIS = d.SaldoUmTerc = 0;
  p->CalcularTotaisProvisao();
  // 1 January to 1 June: 151 days of 365.
  EXPECT_NEAR(d.Saldo, 1510, 1e-9);
  // A day is worth 3650 / 365 = 10, so the 151 days make 1510 and the 31 days of May make the
  // month's 310.
  EXPECT_NEAR(d.Mes, 310, 1e-9);
}

}  // namespace
