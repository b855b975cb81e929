// Integration of recorded terminations into the payroll of the month: which
// terminations enter, how their amounts join the calculated events and the
// apportionment, the net as "97.08.01"/"01.01.16.05", the double recording of
// a company with processes, and the vacation discounts of the month.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/IntegracaoApoio.h"

namespace {

using pl::EncodeDate;
using pl::Variant;
using teste_container::Cursor;
using teste_container::D;
using teste_container::TColuna;
using namespace teste_integracao;

// A row of the termination events, in the loader's 19 columns.
struct TLinha {
  // Filled positionally from here to Empresa, often only up to Valor; the fields after that then
  // keep a March termination of kind 1 in company 1. Reordering fields silently changes the tests'
  // rows.
  int Complementar = 1;
  std::string Estrut;
  int Evento = 0;
  int Proced = 0;
  double Base = 0, Refer = 0, Valor = 0;
  pl::TDateTime DataResc = EncodeDate(2024, 3, 10);
  pl::TDateTime DataPgto = EncodeDate(2024, 3, 15);
  int Ordem = 0;
  int Tipo = 1;
  // Zero stands for "no period" only in this struct: Rescisoes turns it into a null Variant, so
  // the code under test sees a null and not a 0.
  int PerCalculo = 0;  // 0: null
  int Sind = 0;        // 0: null
  int Empresa = 1;
};

// Builds the cursor in the loader's column order. The row below must list its values in exactly
// that order, since nothing checks the names against them.
std::unique_ptr<pl::TnClientDataSet> Rescisoes(const std::vector<TLinha>& linhas) {
  const std::vector<TColuna> colunas = {
      {"CodigoEmpresa"},          {"CodigoFuncContr"},  {"Complementar"},  {"CodigoEstrut", pl::ftString},
      {"CodigoEvento"},           {"CodigoProced"},     {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat},
      {"ValorEvento", pl::ftFloat}, {"PercMultaFGTS", pl::ftFloat}, {"DataPgtoResc", pl::ftDate}, {"OrdemCalculo"},
      {"CodigoSaque"},            {"EmiteGRFC", pl::ftString}, {"DataResc", pl::ftDate}, {"TipoRescisao"},
      {"CodigoPerCalculo"},       {"EmiteGRFCOriginal", pl::ftString}, {"CodigoSindDissidioEmp"}};
  std::vector<std::vector<Variant>> rows;
  // Contract 7 and both GRFC flags at "1" are the same for all rows, while the company comes from
  // the line, so that rows of another company can be built.
  for (const auto& l : linhas)
    rows.push_back({l.Empresa, 7, l.Complementar, l.Estrut, l.Evento, l.Proced, l.Base, l.Refer, l.Valor, 0.0,
                    D(l.DataPgto), l.Ordem, 0, "1", D(l.DataResc), l.Tipo,
                    l.PerCalculo ? Variant(l.PerCalculo) : Variant(), "1", l.Sind ? Variant(l.Sind) : Variant()});
  return Cursor(colunas, rows);
}

// Empresa comes last so that most rows can omit it; a row that gives 2 there is a part of another
// company.
struct TLinhaRateio {
  int Complementar = 1;
  std::string Estrut;
  int Evento = 0;
  int Proced = 0;
  double CentroCusto = 0;
  double Base = 0, Valor = 0;
  int Empresa = 1;
};

// Twelve columns and no date or order: a part can be tied to its termination only through company,
// contract and complement number.
std::unique_ptr<pl::TnClientDataSet> Rateios(const std::vector<TLinhaRateio>& linhas) {
  const std::vector<TColuna> colunas = {
      {"CodigoEmpresa"}, {"CodigoFuncContr"}, {"Complementar"}, {"CodigoEstrut", pl::ftString},
      {"CodigoEvento"},  {"CodigoProced"},    {"CodigoCentroCusto", pl::ftFloat}, {"CodigoOutEmp"},
      {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat}, {"CodigoProfTipoAula"}};
  std::vector<std::vector<Variant>> rows;
  for (const auto& l : linhas)
    rows.push_back({l.Empresa, 7, l.Complementar, l.Estrut, l.Evento, l.Proced, l.CentroCusto, 0, l.Base, 0.0, l.Valor,
                    0});
  return Cursor(colunas, rows);
}

class IntegracaoRescisao : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = tncfNormal;
    // The period the run belongs to. The selection test compares rows of period 10 and 11 with it,
    // and the vacation discounts must carry it.
    c.FCodigoPerCalc = 10;
    c.FCompet = EncodeDate(2024, 3, 1);
    c.FDataInicial = EncodeDate(2024, 3, 1);
    c.FDataFinal = EncodeDate(2024, 3, 31);
    // Only event 1 has INSS incidence and signs. The orders given here are repeated by the row
    // builders below, so a change of order has to be made in both places. The list itself need not
    // be sorted, as Registro finds each event by key.
    Registro(calc, {{10, 1, 1, "01.01.01.01", 2, true, 1, 1},
                    {30, 500, 80, "98.02.01"},
                    {31, 510, 82, "98.01.01"},
                    {40, 600, 0, "97.08.01"},
                    {41, 601, 0, "01.01.16.05"},
                    {90, 5020, 0, "99.01"},
                    {91, 5022, 0, "99.02"},
                    {92, 5023, 0, "99.03"},
                    {93, 5041, 0, "99.04"},
                    {94, 5042, 0, "99.05"},
                    {95, 5047, 0, "99.06"},
                    {96, 5080, 0, "99.07"},
                    {97, 5081, 0, "99.08"},
                    {98, 5083, 0, "99.09"},
                    {20, 20, 0, "03.01.01.01"},
                    {21, 21, 0, "98.01.12"},
                    {22, 22, 0, "03.02.01.01"},
                    {23, 23, 0, "98.01.03"}});
  }
  // Salary, INSS, FGTS and net of one termination.
  static std::vector<TLinha> Rescisao(int complementar, int tipo, double salario, double baseINSS, double fgtsBase,
                                      double liquido, pl::TDateTime dataResc = EncodeDate(2024, 3, 10)) {
    // The net is passed in and not derived from the other amounts. INSS is 9% of its own base and
    // FGTS 8% of its own, so a base of 3000 gives 270 and one of 1000 gives 80.
    std::vector<TLinha> l;
    for (TLinha x : {TLinha{complementar, "01.01.01.01", 1, 1, salario, 30, salario},
                     TLinha{complementar, "98.02.01", 500, 80, baseINSS, 9, baseINSS * 0.09},
                     TLinha{complementar, "98.01.01", 510, 82, fgtsBase, 8, fgtsBase * 0.08},
                     TLinha{complementar, "99.01", 5020, 0, salario, 30, liquido}}) {
      x.Tipo = tipo;
      x.DataResc = dataResc;
      // The order is worked out from the event code to agree with the register of SetUp; it comes
      // back as the first number of each expected INSS call.
      x.Ordem = x.Evento == 1 ? 10 : x.Evento == 500 ? 30 : x.Evento == 510 ? 31 : 90;
      l.push_back(x);
    }
    return l;
  }
  // The rows of a stay ahead of those of b, which fixes the order in which the INSS calls are
  // expected.
  static std::vector<TLinha> Juntar(std::vector<TLinha> a, const std::vector<TLinha>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  // Must be declared before c, which is bound to this object's container during construction.
  TCalculoIntegracao calc;
  TCalculoContainer& c = calc.Container();
};

TEST_F(IntegracaoRescisao, DuasRescisoesNoMesSomamValoresEFicamComAMaiorBase) {
  // The second termination has the smaller salary but the larger INSS base, so the larger base has
  // to be found whichever termination holds it.
  c.curRescisaoEvento = Rescisoes(Juntar(Rescisao(1, tntrNormal, 1000, 3000, 1000, 800),
                                         Rescisao(2, tntrComplementarMesmoMesRescisao, 500, 3200, 500, 400,
                                                  EncodeDate(2024, 3, 20))));
  calc.IntegrarRescisao();

  ASSERT_NE(calc.Evento(1), nullptr);
  EXPECT_DOUBLE_EQ(calc.Valor(1), 1500);
  EXPECT_DOUBLE_EQ(calc.Evento(1)->Base, 1000);                // the larger of 1000 and 500
  EXPECT_DOUBLE_EQ(calc.Evento(500)->Base, 3200);              // INSS: the larger base
  // The values add up, 9% of 3000 and 9% of 3200, although the base kept is 3200 alone.
  EXPECT_DOUBLE_EQ(calc.Valor(500), 270 + 288);
  EXPECT_DOUBLE_EQ(calc.Evento(510)->Base, 1500);              // FGTS bases add up
  EXPECT_DOUBLE_EQ(calc.Valor(600), 1200);                     // the nets, already paid
  EXPECT_DOUBLE_EQ(calc.Valor(5023), 1200);
  EXPECT_EQ(calc.Evento(601), nullptr);
  EXPECT_TRUE(calc.Evento(5020)->Gravar);
  // The net has moved to 600 and 5023, so 5020 stays at 0; it is still marked to be recorded.
  EXPECT_DOUBLE_EQ(calc.Valor(5020), 0);
  EXPECT_EQ(calc.Evento(1)->CodigoProced, 1);
  EXPECT_EQ(calc.Evento(1)->CodigoEstrut, "01.01.01.01");
  EXPECT_TRUE(c.FGravarEv);
  // The container is left with the complement number of the second termination.
  EXPECT_EQ(c.FRescisaoComplementar, 2);
  // Codes below 5000 enter the INSS composition row by row.
  EXPECT_EQ(calc.inss, (std::vector<TAcumuloINSS>{{10, 1, 1000}, {30, 500, 270}, {31, 510, 80},
                                                  {10, 1, 500}, {30, 500, 288}, {31, 510, 40}}));
  // A company without processes records once, with processes in force.
  ASSERT_EQ(calc.gravacoes.size(), 1u);
  EXPECT_EQ(calc.gravacoes[0].Integrando, tiRescisao);
  EXPECT_TRUE(calc.gravacoes[0].ComProcessos);
}

// A positive net goes to 600 and 5023. A negative one goes to 601 and 5022 with its sign turned,
// so -150 is expected as 150. At zero neither pair gets anything.
TEST_F(IntegracaoRescisao, LiquidoZeroNadaAcrescentaMasMarca5020) {
  struct TCaso {
    double liquido;
    double pago, negativo, total22, total23;
  };
  for (const TCaso& caso : {TCaso{0, 0, 0, 0, 0}, TCaso{-150, 0, 150, 150, 0}, TCaso{250, 250, 0, 0, 250}}) {
    SCOPED_TRACE(caso.liquido);
    // Each case has its own calculation object, so no event made by one case can satisfy or spoil
    // the absence checks of the next. The fixture only lends its period dates.
    TCalculoIntegracao calc2;
    TCalculoContainer& c2 = calc2.Container();
    c2.FCodigoEmpresa = 1;
    c2.FCodigoFuncContr = 7;
    c2.FCodigoTipoCalc = tncfNormal;
    c2.FDataInicial = c.FDataInicial;
    c2.FDataFinal = c.FDataFinal;
    Registro(calc2, {{40, 600, 0, "97.08.01"}, {41, 601, 0, "01.01.16.05"}, {90, 5020, 0, "99.01"}});
    TLinha liquido{1, "99.01", 5020, 0, 1000, 30, caso.liquido};
    liquido.Ordem = 90;
    c2.curRescisaoEvento = Rescisoes({liquido});
    calc2.IntegrarRescisao();
    EXPECT_DOUBLE_EQ(calc2.Valor(600), caso.pago);
    EXPECT_DOUBLE_EQ(calc2.Valor(601), caso.negativo);
    EXPECT_DOUBLE_EQ(calc2.Valor(5022), caso.total22);
    EXPECT_DOUBLE_EQ(calc2.Valor(5023), caso.total23);
    // Valor() gives 0 for a missing event too, so absence has to be asked for separately.
    if (caso.liquido == 0) {
      EXPECT_EQ(calc2.Evento(600), nullptr);
      EXPECT_EQ(calc2.Evento(601), nullptr);
    }
    // 5020 exists and is marked even when the net is 0, and it keeps the base of the row, 1000.
    ASSERT_NE(calc2.Evento(5020), nullptr);
    EXPECT_TRUE(calc2.Evento(5020)->Gravar);
    EXPECT_DOUBLE_EQ(calc2.Evento(5020)->Base, 1000);
  }
}

// Each case loads a single row and sees whether its 1000 arrives. The monthly run selects by date,
// the agreement run by union, and the complementary run without a union by calculation period.
TEST_F(IntegracaoRescisao, RescisoesQueEntramNoCalculo) {
  struct TCaso {
    const char* nome;
    int tipoCalc;
    int sindRun;
    int tipoRescisao;
    pl::TDateTime dataResc, dataPgto;
    int perCalculo, sind;
    bool entra;
  };
  // The period is 1 to 31 March, so fev and abr fall outside it on either side. Kind 4 is judged
  // by payment date instead of termination date, and kind 3 enters the monthly run with both dates
  // in February.
  const pl::TDateTime mar = EncodeDate(2024, 3, 10), fev = EncodeDate(2024, 2, 28), abr = EncodeDate(2024, 4, 1);
  const TCaso casos[] = {
      {"mensal, rescisão no período", 1, 0, 1, mar, mar, 0, 0, true},
      {"mensal, último dia do período", 1, 0, 1, EncodeDate(2024, 3, 31), abr, 0, 0, true},
      {"mensal, rescisão de fevereiro", 1, 0, 1, fev, mar, 0, 0, false},
      {"mensal, complementar do mesmo mês fora", 1, 0, 2, fev, mar, 0, 0, false},
      {"mensal, presa a um período", 1, 0, 1, mar, mar, 10, 0, false},
      {"mensal, outras verbas pagas no período", 1, 0, 4, fev, mar, 0, 0, true},
      {"mensal, outras verbas pagas depois", 1, 0, 4, mar, abr, 0, 0, false},
      {"mensal, diferença sempre", 1, 0, 3, fev, fev, 0, 0, true},
      {"dissídio, do sindicato e complementar", 7, 5, 5, fev, fev, 0, 5, true},
      {"dissídio, rescisão normal nunca", 7, 5, 1, mar, mar, 0, 5, false},
      {"dissídio, outro sindicato", 7, 5, 5, mar, mar, 0, 6, false},
      {"complementar sem dissídio, do período", 7, 0, 3, fev, fev, 10, 0, true},
      {"complementar sem dissídio, outro período", 7, 0, 3, fev, fev, 11, 0, false},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The cases share one container, so without these resets an event left by an accepted case
    // would make the next refused one read 1000.
    calc.gravacoes.clear();
    c.LimparDadosParaReprocessar();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipoCalc);
    c.FCodigoSindDissidioEmp = caso.sindRun;
    c.FTipoDctoCompl = 0;
    // Positional up to the union: order 10 is that of event 1 in the register, and a period or
    // union of 0 becomes null in the cursor.
    TLinha l{1, "01.01.01.01", 1, 1, 1000, 30, 1000, caso.dataResc, caso.dataPgto, 10, caso.tipoRescisao,
             caso.perCalculo, caso.sind};
    c.curRescisaoEvento = Rescisoes({l});
    calc.IntegrarRescisao();
    // A refused row leaves no event 1, which Valor() reads as 0.
    EXPECT_DOUBLE_EQ(calc.Valor(1), caso.entra ? 1000 : 0);
  }
}

TEST_F(IntegracaoRescisao, DissidioNaoIntegraFGTSRescisorioNemGrava) {
  c.FCodigoTipoCalc = tncfFolhaCompl;
  c.FCodigoSindDissidioEmp = 5;
  c.FTipoDctoCompl = 3;
  c.FEmpresaTemProcessos = true;
  // Kind 5 with union 5 and no period, dated in February: the row enters through the union alone,
  // not through its dates. Its procedure is 82 like the ordinary FGTS, so what sets it apart is
  // the structure "98.01.16".
  TLinha multa{2, "98.01.16", 510, 82, 400, 0, 160, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 1), 31, 5, 0, 5};
  TLinha salario{2, "01.01.01.01", 1, 1, 400, 0, 400, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 1), 10, 5, 0, 5};
  TLinha liquido{2, "99.01", 5020, 0, 400, 0, 240, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 1), 90, 5, 0, 5};
  // The company has processes, yet no recording at all is expected, neither the single nor the
  // double one.
  c.curRescisaoEvento = Rescisoes({salario, multa, liquido});
  calc.IntegrarRescisao();
  EXPECT_DOUBLE_EQ(calc.Valor(1), 400);
  EXPECT_EQ(calc.Evento(510), nullptr);    // "98.01.16" is passed over
  EXPECT_EQ(calc.Evento(600), nullptr);    // the net stays out of "97.08.01"
  EXPECT_TRUE(calc.gravacoes.empty());     // the agreement's complementary payroll records it itself
}

TEST_F(IntegracaoRescisao, EmpresaComProcessosGravaDuasVezesSemOsValoresEmProcesso) {
  c.FEmpresaTemProcessos = true;
  std::vector<TLinha> l = Rescisao(1, tntrNormal, 1000, 3000, 1000, 800);
  // The events work in pairs, an amount and the part of it under processes: 5041 with 5080, 5042
  // with 5081, 5047 with 5083. The second recording holds the difference, here 300 - 100, 55 - 0
  // and 80 - 30.
  for (auto [evento, valor] : std::vector<std::pair<int, double>>{{5041, 300}, {5080, 100}, {5047, 80}, {5083, 30},
                                                                  {5081, 0}, {5042, 55}}) {
    TLinha x{1, "99.x", evento, 0, 0, 0, valor};
    // Orders as registered in SetUp; 98 is left for 5083, the one code not named.
    x.Ordem = evento == 5041 ? 93 : evento == 5042 ? 94 : evento == 5047 ? 95 : evento == 5080 ? 96 : evento == 5081 ? 97 : 98;
    l.push_back(x);
  }
  c.curRescisaoEvento = Rescisoes(l);
  calc.IntegrarRescisao();

  ASSERT_EQ(calc.gravacoes.size(), 2u);
  EXPECT_FALSE(calc.gravacoes[0].ComProcessos);
  // The first recording keeps the whole amounts, 300 and 80, since the parts under processes come
  // off only in the second pass.
  EXPECT_DOUBLE_EQ(calc.gravacoes[0].Valores[5041], 300);
  EXPECT_DOUBLE_EQ(calc.gravacoes[0].Valores[5047], 80);
  EXPECT_TRUE(calc.gravacoes[1].ComProcessos);
  EXPECT_DOUBLE_EQ(calc.gravacoes[1].Valores[5041], 200);
  EXPECT_DOUBLE_EQ(calc.gravacoes[1].Valores[5047], 50);
  EXPECT_DOUBLE_EQ(calc.gravacoes[1].Valores[5042], 55);  // 5081 at 0 takes nothing
  // The second pass integrates again from nothing: values not doubled.
  EXPECT_DOUBLE_EQ(calc.gravacoes[1].Valores[1], 1000);
  // 800 and not 1600: the net already moved to 600 in the first pass must be cleared before the
  // second.
  EXPECT_DOUBLE_EQ(calc.gravacoes[1].Valores[600], 800);
  // The flag stays set after the call, as the second pass left it.
  EXPECT_TRUE(c.FCalculoComProcessos);
}

TEST_F(IntegracaoRescisao, SimulacaoIntegraMasNaoGrava) {
  // A company with processes is used so that both recordings would show up if the simulation did
  // not hold them back.
  c.FSimulado = tsCalMen;
  c.FEmpresaTemProcessos = true;
  c.curRescisaoEvento = Rescisoes(Rescisao(1, tntrNormal, 1000, 3000, 1000, 800));
  calc.IntegrarRescisao();
  EXPECT_DOUBLE_EQ(calc.Valor(1), 1000);
  EXPECT_TRUE(calc.gravacoes.empty());
}

TEST_F(IntegracaoRescisao, RateioDaRescisaoPorCentroDeCusto) {
  c.curRescisaoEvento = Rescisoes(Rescisao(1, tntrNormal, 1000, 3000, 1000, 800));
  // The parts of each event add up to its termination row: 600 + 400 for the salary, 48 + 32 for
  // FGTS, 480 + 320 for the net. The INSS event has no parts, so it makes no call in the
  // composition below.
  c.FcurRescisaoRateio = Rateios({
      {1, "01.01.01.01", 1, 1, 10, 600, 600},
      {1, "01.01.01.01", 1, 1, 20, 400, 400},
      {1, "98.01.01", 510, 82, 10, 600, 48},
      {1, "98.01.01", 510, 82, 20, 400, 32},
      {1, "99.01", 5020, 0, 10, 600, 480},
      {1, "99.01", 5020, 0, 20, 400, 320},
      // the same contract code in another company never enters
      {1, "01.01.01.01", 1, 1, 30, 999, 999, 2},
  });
  calc.IntegrarRescisao();

  ASSERT_NE(calc.Parte(1, 10), nullptr);
  EXPECT_DOUBLE_EQ(calc.Parte(1, 10)->Valor, 600);
  EXPECT_DOUBLE_EQ(calc.Parte(1, 20)->Valor, 400);
  // The row of company 2 has contract 7 and complement 1 as well, so the company alone keeps it
  // out.
  EXPECT_EQ(calc.Parte(1, 30), nullptr);
  EXPECT_DOUBLE_EQ(calc.Parte(510, 10)->Base, 600);
  EXPECT_DOUBLE_EQ(calc.Parte(600, 10)->Valor, 480);   // the net's part, already paid
  EXPECT_DOUBLE_EQ(calc.Parte(5023, 20)->Valor, 320);
  // The salary part has INSS: 13990..13985 with their signs, then 13984.
  std::vector<TAcumuloRateio> esperado;
  for (double cc : {10.0, 20.0}) {
    // The register gives event 1 a sign only into 13990, so 13989 to 13985 are still called, with
    // 0.
    for (int i = 0; i < 6; ++i) esperado.push_back({1, cc, 13990 - i, i == 0 ? 1 : 0});
    esperado.push_back({1, cc, 13984, 1});
  }
  // FGTS has no INSS incidence: only 13984.
  for (double cc : {10.0, 20.0}) esperado.push_back({510, cc, 13984, 0});
  EXPECT_EQ(calc.inssRateio, esperado);
}

// Calls the three adjustments directly, without an integration, on events, lesson types and cost
// centres. Each one handles its own store, so each needs its own call and its own check.
TEST_F(IntegracaoRescisao, AjusteDosValoresEmProcessoNoRateioENosTiposDeAula) {
  c.FEmpresaTemProcessos = true;
  c.FUtilCalcProfNovo = true;
  c.FContratosTipoAula[3] = std::make_unique<TContratoTipoAula>();
  // Stores v for the event, half of it under lesson type 3 and a quarter in cost centre 10. The
  // different shares show which store was adjusted: 5041 and 5080 start at 400 and 100, 200 and
  // 50, 100 and 25.
  auto valor = [&](int evento, double v) {
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(evento, e, true);
    e->Valor = v;
    TEventoTipoAula* p = nullptr;
    c.EncontrarEventoTipoAula(evento, 3, p, true);
    p->Valor = v / 2;
    c.EncontrarRateio(evento, 10, 0, 0)->Valor = v / 4;
  };
  valor(5041, 400);
  valor(5080, 100);
  // A second pair, 5043 with 5082, whose part under processes is 0: the amount must stay at 50.
  valor(5043, 50);
  valor(5082, 0);
  calc.AjustarIntegracaoEventoComProcesso();
  calc.AjustarIntegracaoEventoComProcessoProf();
  calc.AjustarIntegracaoEventoComProcessoRateio();
  EXPECT_DOUBLE_EQ(calc.Valor(5041), 300);
  EXPECT_DOUBLE_EQ(calc.Valor(5043), 50);
  // 200 - 50 by lesson type, and 100 - 25 for the cost centre below.
  EXPECT_DOUBLE_EQ(c.GetEventoTipoAula(5041, 3)->Valor, 150);
  EXPECT_DOUBLE_EQ(calc.Parte(5041, 10)->Valor, 75);
  EXPECT_EQ(calc.Evento(5042), nullptr);  // not calculated: left alone

  c.FEmpresaTemProcessos = false;  // without processes nothing changes
  calc.AjustarIntegracaoEventoComProcesso();
  // Another subtraction of 5080 would give 200.
  EXPECT_DOUBLE_EQ(calc.Valor(5041), 300);
}

// Vacation receipts of the employee (the 31 columns read by position), a
// vacation taken in January: SitPeriodo in column 17, receipt kind in 15.
struct TReciboFerias {
  // The situation of the acquisition period chooses the rule under test: with 2 the termination's
  // vacation amounts all count, with 3 they are matched against the receipt's own events.
  int Situacao = 2;
  // Matters in situation 3, where kind 3 takes the receipt's amounts and kind 1 the termination's.
  int Tipo = 1;
};
// Both dates are written into the receipts and into their stored events, so that the two cursors
// describe the same vacation.
const pl::TDateTime kPerAquis = EncodeDate(2023, 1, 2), kInicioFerias = EncodeDate(2024, 1, 8);

std::unique_ptr<pl::TnClientDataSet> RecibosFerias(const std::vector<TReciboFerias>& recibos) {
  std::vector<TColuna> colunas;
  // The columns are read by position, so placeholder names are enough except for the first two,
  // which the index below refers to.
  for (int i = 0; i < 31; ++i) colunas.push_back({"C" + std::to_string(i)});
  colunas[0].Nome = "CODIGOEMPRESA";
  colunas[1].Nome = "CODIGOFUNCCONTR";
  for (int i : {4, 5, 8, 9, 14, 16, 28}) colunas[i].Tipo = pl::ftDateTime;
  for (int i : {7, 11, 12, 13, 20, 30}) colunas[i].Tipo = pl::ftFloat;
  std::vector<std::vector<Variant>> rows;
  for (const auto& r : recibos) {
    // Columns not set below stay at 0, and only column 8 is made null.
    std::vector<Variant> l(31, Variant(0));
    l[0] = 1;
    l[1] = 7;
    l[4] = D(kInicioFerias);
    l[5] = D(kPerAquis);
    l[6] = 1;
    l[8] = Variant();
    // 8 to 27 January, both days counted, makes the 20 days written in column 13; keep them in
    // step when changing a date.
    l[9] = D(EncodeDate(2024, 1, 27));
    l[13] = 20.0;
    l[14] = D(EncodeDate(2024, 1, 5));
    l[15] = r.Tipo;
    l[16] = D(EncodeDate(2024, 1, 1));
    l[17] = r.Situacao;
    l[20] = 20.0;
    l[28] = D(kInicioFerias);
    rows.push_back(l);
  }
  return Cursor(colunas, rows, "CODIGOEMPRESA;CODIGOFUNCCONTR");
}

// Stored events of the January receipt: event, base, reference, value.
std::unique_ptr<pl::TnClientDataSet> EventosFerias(const std::vector<std::array<double, 4>>& eventos) {
  // C7 and C8 only hold their places so that the base, reference and value stay in columns 9 to
  // 11.
  const std::vector<TColuna> colunas = {
      {"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOESTRUT", pl::ftString}, {"CODIGOEVENTO"},
      {"DATAINICIALFERIAS", pl::ftDate}, {"SEQRECIBOFERIAS"}, {"DATAINICIAL", pl::ftDate}, {"C7"}, {"C8"},
      {"BASEEVENTO", pl::ftFloat}, {"REFEREVENTO", pl::ftFloat}, {"VALOREVENTO", pl::ftFloat}};
  std::vector<std::vector<Variant>> rows;
  for (const auto& e : eventos)
    rows.push_back({1, 7, "03.01.01.01", int(e[0]), D(kInicioFerias), 1, D(kPerAquis), 0, 0, e[1], e[2], e[3]});
  return Cursor(colunas, rows, "CODIGOEMPRESA;CODIGOFUNCCONTR");
}

// The vacation amounts a termination settled: vacation ("03.01."), the
// vacation of the termination ("98.01.12", "98.01.03"), a bonus at 0 and the
// salary, which is no vacation amount.
std::vector<TLinha> RescisaoComFerias(int complementar, int tipo) {
  // Complement and kind are given separately, and the caller must keep them consistent. The
  // amounts differ from those of EventosFerias, so a result shows which source it came from.
  std::vector<TLinha> l;
  for (TLinha x : {TLinha{complementar, "01.01.01.01", 1, 1, 1000, 30, 1000},
                   TLinha{complementar, "03.01.01.01", 20, 0, 3000, 10, 1000},
                   TLinha{complementar, "98.01.12", 21, 0, 1200, 4, 400},
                   TLinha{complementar, "03.02.01.01", 22, 0, 0, 0, 0},
                   TLinha{complementar, "98.01.03", 23, 0, 750, 2, 250}}) {
    x.Tipo = tipo;
    // The vacation events 20 to 23 are registered with an order equal to their code; only the
    // salary differs.
    x.Ordem = x.Evento == 1 ? 10 : x.Evento;
    l.push_back(x);
  }
  return l;
}

// Compared by exact equality, which holds here because the amounts are whole numbers expected to
// pass through unchanged.
struct TDesconto {
  int Evento;
  double Base, Refer, Valor;
  bool operator==(const TDesconto&) const = default;
};
// Reduces the discount list to the amounts, in list order, so the expected lists must follow that
// order. The fields that are the same for each discount are checked on the way, and a mismatch
// fails the test without stopping the loop.
std::vector<TDesconto> Descontos(const TCalculoContainer& c) {
  std::vector<TDesconto> d;
  for (const auto& e : c.FFeriasEvDcto) {
    EXPECT_EQ(e->CodigoPerCalculo, 10);
    EXPECT_EQ(e->CodigoProfTipoAula, 0);
    EXPECT_EQ(e->DataInicialFerias, kInicioFerias);
    EXPECT_EQ(e->SeqReciboFerias, 1);
    d.push_back({e->CodigoEvento, e->Base, e->Referencia, e->Valor});
  }
  return d;
}

TEST_F(IntegracaoRescisao, FeriasDoPeriodoVencidoPagasNaRescisaoViramDescontoDoMes) {
  // Situation 2: every vacation amount of the termination above 0 enters with
  // the termination's amounts.
  c.curReciboFerias = RecibosFerias({{2, 1}});
  c.curRescisaoEvento = Rescisoes(RescisaoComFerias(1, tntrNormal));
  calc.IntegrarRescisao();
  ASSERT_EQ(c.FDadosFeriasRecibo.size(), 1u);
  // Event 22 is missing because its value is 0, and event 1 because a salary is no vacation
  // amount.
  EXPECT_EQ(Descontos(c), (std::vector<TDesconto>{{20, 3000, 10, 1000}, {21, 1200, 4, 400}, {23, 750, 2, 250}}));

  // Other runs than the monthly one leave the list alone.
  c.FCodigoTipoCalc = tncfFolhaCompl;
  // Called directly, it must neither empty the list nor add the three discounts again.
  calc.IntegrarFeriasEvDctoRescisao();
  EXPECT_EQ(c.FFeriasEvDcto.size(), 3u);
}

TEST_F(IntegracaoRescisao, FeriasDoPeriodoEmCursoSoNaPrimeiraRescisao) {
  // Situation 3: the receipt's own events the termination also paid (with
  // the receipt's amounts when the receipt was settled in the termination,
  // kind 3, else with the termination's), plus "98.01.12" for a receipt of
  // kind 1; a complementary termination (complement 2) gives nothing.
  struct TCaso {
    const char* nome;
    int tipoRecibo;
    int complementar;
    std::vector<TDesconto> esperado;
  };
  // Event 20 is in both sources: kind 3 expects the receipt's 2800/20/1900, kind 1 the
  // termination's 3000/10/1000. Event 21 comes only with kind 1, and 23, which situation 2
  // accepts, comes in neither.
  const TCaso casos[] = {
      {"recibo quitado na rescisão", 3, 1, {{20, 2800, 20, 1900}}},
      {"recibo normal", 1, 1, {{20, 3000, 10, 1000}, {21, 1200, 4, 400}}},
      {"rescisão complementar", 1, 2, {}},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    calc.gravacoes.clear();
    // Clears the events and discounts of the previous case, which would otherwise remain in the
    // list compared below.
    c.LimparDadosParaReprocessar();
    c.curReciboFerias = RecibosFerias({{3, caso.tipoRecibo}});
    // The clone is a separate cursor with the same rows, so moving one does not move the other;
    // both need the same kind.
    c.ClonecurReciboFerias = RecibosFerias({{3, caso.tipoRecibo}});
    // 24 was not paid by the termination, 5020 is no vacation amount.
    c.FClonecurFeriasEvento = EventosFerias({{20, 2800, 20, 1900}, {24, 100, 1, 100}, {5020, 0, 0, 1900}});
    // The kind follows the complement number, so that complement 2 arrives as a complementary
    // termination of the same month and still enters the payroll.
    c.curRescisaoEvento = Rescisoes(RescisaoComFerias(
        caso.complementar, caso.complementar == 1 ? tntrNormal : tntrComplementarMesmoMesRescisao));
    calc.IntegrarRescisao();
    // Shows that the termination of the third case was integrated, so its empty list comes from
    // the rule and not from a row left out.
    EXPECT_EQ(c.FRescisaoComplementar, caso.complementar);
    EXPECT_EQ(Descontos(c), caso.esperado);
  }
}

}  // namespace
