// Integration of an intermittent worker's receipts into the monthly payroll
// and into his termination: receipts of the competence only, values and FGTS
// bases add up, other bases take the larger, the FGTS of a termination with
// GRFC, the apportioned parts and the double recording with processes.
#include <gtest/gtest.h>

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

// The competence of every run in this fixture. It is also the default of TEventoRecibo and the
// fixed Compet of RateiosRecibos, so changing it moves receipts, parts and period together.
const pl::TDateTime kMarco = EncodeDate(2024, 3, 1);
const pl::TDateTime kFevereiro = EncodeDate(2024, 2, 1);

// Filled positionally by Recibo() and by the tests, so the field order is part of its contract: a
// new field belongs at the end, with a default.
struct TEventoRecibo {
  int Convocacao = 1;
  pl::TDateTime Compet = kMarco;
  std::string Estrut;
  int Evento = 0;
  int Proced = 0;
  double Base = 0, Refer = 0, Valor = 0;
  int Ordem = 0;
  int Seq = 1;
};

// Turns the lines into a cursor whose rows follow the column list one for one; the two must be
// changed together. Company 1, contract 7 and calculation type 40 are fixed, and the first two
// must equal the codes SetUp gives the container.
std::unique_ptr<pl::TnClientDataSet> EventosRecibos(const std::vector<TEventoRecibo>& linhas) {
  const std::vector<TColuna> colunas = {
      {"CodigoEmpresa"},   {"CodigoFuncContr"},       {"CodigoEstrut", pl::ftString}, {"Compet", pl::ftDate},
      {"CodigoTipoCalc"},  {"SeqReciboIntermitente"}, {"CodigoEvento"},              {"CodigoConvocacao"},
      {"DataPgto", pl::ftDate}, {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat},
      {"OrdemCalculo"},    {"CodigoProced"}};
  std::vector<std::vector<Variant>> rows;
  // The payment date is derived as five days after the competence, so a March receipt is paid on 6
  // March and still lies inside the period.
  for (const auto& l : linhas)
    rows.push_back({1, 7, l.Estrut, D(l.Compet), 40, l.Seq, l.Evento, l.Convocacao, D(l.Compet + 5), l.Base, l.Refer,
                    l.Valor, l.Ordem, l.Proced});
  return Cursor(colunas, rows);
}

// Has no competence of its own: the rows built from it are all March, so a test cannot use it for
// a February part.
struct TRateioRecibo {
  int Convocacao = 1;
  std::string Estrut;
  int Evento = 0;
  double CentroCusto = 0;
  double Base = 0, Valor = 0;
};

std::unique_ptr<pl::TnClientDataSet> RateiosRecibos(const std::vector<TRateioRecibo>& linhas) {
  const std::vector<TColuna> colunas = {
      {"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString}, {"CodigoEvento"},
      {"CodigoConvocacao"}, {"Compet", pl::ftDate}, {"CodigoTipoCalc"}, {"SeqReciboIntermitente"},
      {"CodigoProced"}, {"CodigoCentroCusto", pl::ftFloat}, {"CodigoOutEmp"}, {"BaseEvento", pl::ftFloat},
      {"ReferEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat}, {"CodigoProfTipoAula"}, {"OrdemCalculo"}};
  std::vector<std::vector<Variant>> rows;
  // Reference, procedure and order are written as 0 here, so a part is told apart by convocation,
  // structure, event and cost centre.
  for (const auto& l : linhas)
    rows.push_back({1, 7, l.Estrut, l.Evento, l.Convocacao, D(kMarco), 40, 1, 0, l.CentroCusto, 0, l.Base, 0.0, l.Valor,
                    0, 0});
  return Cursor(colunas, rows);
}

// Each pair is a convocation and its competence. The receipt sequence is fixed at 1, which agrees
// with the default Seq of the event lines and with the apportionment rows.
std::unique_ptr<pl::TnClientDataSet> Recibos(const std::vector<std::pair<int, pl::TDateTime>>& recibos) {
  std::vector<std::vector<Variant>> rows;
  for (const auto& [conv, compet] : recibos) rows.push_back({1, 7, conv, D(compet), 40, 1});
  return Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOCONVOCACAO"}, {"COMPET", pl::ftDate},
                 {"CODIGOTIPOCALC"}, {"SEQRECIBOINTERMITENTE"}},
                rows);
}

class IntegracaoIntermitente : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = tncfNormal;
    c.FCompet = kMarco;
    c.FDataInicial = kMarco;
    c.FDataFinal = EncodeDate(2024, 3, 31);
    // Positional: order, code, procedure, structure, reference kind, INSS incidence, sign into
    // 13990, sign into 13984. Only event 1 has the incidence and the signs, which is why only its
    // parts show up in the INSS composition of the apportionment test.
    Registro(calc, {{10, 1, 1, "01.01.01.01", 1, true, 1, 1},
                    {30, 500, 80, "98.02.01"},
                    {31, 510, 82, "98.01.01"},
                    {32, 511, 82, "98.01.10"},
                    {40, 600, 0, "97.08.01"},
                    {41, 601, 0, "01.01.16.05"},
                    {90, 5020, 0, "99.01"},
                    {93, 5041, 0, "99.04"},
                    {96, 5080, 0, "99.07"}});
    // The same three receipts serve all the tests, even those that load events for fewer
    // convocations. Convocation 0 belongs to February and exists to be left out.
    c.FcurReciboIntermitente = Recibos({{0, kFevereiro}, {1, kMarco}, {2, kMarco}});
  }
  // One receipt: salary (hours), INSS, FGTS and net.
  static std::vector<TEventoRecibo> Recibo(int conv, pl::TDateTime compet, double salario, double horas) {
    // INSS is 9% and FGTS 8% of the salary, and the net takes off INSS only. A salary of 500 gives
    // 45, 40 and 455. The last number of each line is the event's order and must equal the one in
    // the register.
    return {{conv, compet, "01.01.01.01", 1, 1, salario, horas, salario, 10},
            {conv, compet, "98.02.01", 500, 80, salario, 9, salario * 0.09, 30},
            {conv, compet, "98.01.01", 510, 82, salario, 8, salario * 0.08, 31},
            {conv, compet, "99.01", 5020, 0, 0, 0, salario * 0.91, 90}};
  }
  // Keeps the receipts in the order given; the expected INSS calls and the rule of the last
  // convocation depend on that order.
  static std::vector<TEventoRecibo> Juntar(std::vector<std::vector<TEventoRecibo>> partes) {
    std::vector<TEventoRecibo> r;
    for (auto& p : partes) r.insert(r.end(), p.begin(), p.end());
    return r;
  }
  // Must stay declared before c, since members are initialised in declaration order and c is a
  // reference into this object's container.
  TCalculoIntegracao calc;
  TCalculoContainer& c = calc.Container();
};

TEST_F(IntegracaoIntermitente, DuasConvocacoesSomamValoresEBasesDoFGTS) {
  // February carries 999 and 99 hours, larger than either March receipt, so if it slipped in it
  // would show in the sums and also in the larger bases.
  c.FcurIntermitenteEvento =
      EventosRecibos(Juntar({Recibo(0, kFevereiro, 999, 99), Recibo(1, kMarco, 500, 40), Recibo(2, kMarco, 700, 56)}));
  calc.IntegrarIntermitente();

  EXPECT_DOUBLE_EQ(calc.Valor(1), 1200);        // February's receipt never enters
  EXPECT_DOUBLE_EQ(calc.Evento(1)->Base, 700);  // the larger base
  EXPECT_DOUBLE_EQ(calc.Evento(1)->Referencia, 56);  // hour reference: the receipt's own
  EXPECT_DOUBLE_EQ(calc.Evento(500)->Base, 700);
  EXPECT_DOUBLE_EQ(calc.Evento(500)->Referencia, 9);
  // 9% of 500 plus 9% of 700, that is 108, although the base kept is only 700.
  EXPECT_DOUBLE_EQ(calc.Valor(500), 45 + 63);
  EXPECT_DOUBLE_EQ(calc.Evento(510)->Base, 1200);  // FGTS bases add up
  EXPECT_DOUBLE_EQ(calc.Valor(510), 96);
  // The nets add up like the other values: 455 + 637.
  EXPECT_DOUBLE_EQ(calc.Valor(5020), 1092);
  EXPECT_TRUE(calc.Evento(1)->Gravar);
  // One call for each receipt row, with that row's own value and not the running sum. The net,
  // 5020, makes no call.
  EXPECT_EQ(calc.inss, (std::vector<TAcumuloINSS>{{10, 1, 500}, {30, 500, 45}, {31, 510, 40},
                                                  {10, 1, 700}, {30, 500, 63}, {31, 510, 56}}));
  ASSERT_EQ(calc.gravacoes.size(), 1u);
  EXPECT_EQ(calc.gravacoes[0].Integrando, tiIntermitente);
  EXPECT_TRUE(calc.gravacoes[0].ComProcessos);
  EXPECT_TRUE(c.FGravarEv);
}

TEST_F(IntegracaoIntermitente, EmpresaComProcessosGravaDuasVezes) {
  // With this flag the integration runs and records twice: first with the amounts as stored, then
  // with the part under processes taken out.
  c.FEmpresaTemProcessos = true;
  auto linhas = Recibo(1, kMarco, 500, 40);
  linhas.push_back({1, kMarco, "99.04", 5041, 0, 0, 0, 120, 93});
  linhas.push_back({1, kMarco, "99.07", 5080, 0, 0, 0, 20, 96});
  c.FcurIntermitenteEvento = EventosRecibos(linhas);
  calc.IntegrarIntermitente();
  ASSERT_EQ(calc.gravacoes.size(), 2u);
  EXPECT_FALSE(calc.gravacoes[0].ComProcessos);
  EXPECT_DOUBLE_EQ(calc.gravacoes[0].Valores[5041], 120);
  EXPECT_TRUE(calc.gravacoes[1].ComProcessos);
  // 5041 less 5080, so 120 - 20 = 100 in the second recording only.
  EXPECT_DOUBLE_EQ(calc.gravacoes[1].Valores[5041], 100);
  // Still 500 and not 1000: the second pass must not add the receipt on top of the first.
  EXPECT_DOUBLE_EQ(calc.gravacoes[1].Valores[1], 500);
}

// Integrating and recording are decided separately: a monthly simulation integrates without
// recording, the intermittent's own simulation does both, and a provision does neither.
TEST_F(IntegracaoIntermitente, SimulacaoEProvisao) {
  struct TCaso {
    const char* nome;
    TnTipoSimulado simulado;
    bool provisao;
    double salario;
    std::size_t gravacoes;
  };
  for (const TCaso& caso : {TCaso{"simulação mensal", tsCalMen, false, 500, 0},
                            TCaso{"simulação do intermitente", tsIntermitente, false, 500, 1},
                            TCaso{"provisão", tsNenhum, true, 0, 0}}) {
    SCOPED_TRACE(caso.nome);
    // The recordings live in the test object and not in the container, so they are emptied apart
    // from it. Without both resets the second case would start from the first one's 500.
    calc.gravacoes.clear();
    c.LimparDadosParaReprocessar();
    c.FSimulado = caso.simulado;
    c.FCalculandoProvisao = caso.provisao;
    c.FcurIntermitenteEvento = EventosRecibos(Recibo(1, kMarco, 500, 40));
    calc.IntegrarIntermitente();
    // Valor() also gives 0 for an event that was not calculated, so the provision case accepts
    // either.
    EXPECT_DOUBLE_EQ(calc.Valor(1), caso.salario);
    EXPECT_EQ(calc.gravacoes.size(), caso.gravacoes);
  }
}

TEST_F(IntegracaoIntermitente, RescisaoComGRFCLevaOFGTSParaORescisorioEOINSSDoUltimoRecibo) {
  c.FCodigoTipoCalc = tncfRescisao;
  for (const bool grfc : {true, false}) {
    SCOPED_TRACE(grfc);
    c.LimparDadosParaReprocessar();
    std::vector<TColuna> cols;
    // The termination cursor is built with 32 columns known by position; column 31 alone is text
    // and holds the GRFC flag as "1" or "0".
    for (int i = 0; i < 32; ++i) cols.push_back({"C" + std::to_string(i), i == 31 ? pl::ftString : pl::ftInteger});
    std::vector<Variant> linha(32, Variant(0));
    linha[31] = grfc ? "1" : "0";
    c.curRescisao = Cursor(cols, {linha});
    // The larger receipt comes first on purpose of the check below: a rule of the larger base
    // would give 500, while the last receipt gives 300.
    c.FcurIntermitenteEvento = EventosRecibos(Juntar({Recibo(1, kMarco, 500, 40), Recibo(2, kMarco, 300, 24)}));
    const int registro = 3;
    // Any record other than the first will do; it shows that the position is restored and not
    // merely reset to the start.
    c.FcurEvento->SetRecNo(registro);
    calc.ProcessarIntegracaoIntermitente();
    EXPECT_EQ(c.FcurEvento->RecNo(), registro);  // the register's position is given back
    EXPECT_DOUBLE_EQ(calc.Evento(500)->Base, 300);  // INSS base of the last convocation only
    // With GRFC the same FGTS amounts move from 510 to 511, both of procedure 82. Either way they
    // add up: 40 + 24 = 64 on a base of 500 + 300 = 800.
    const int fgts = grfc ? 511 : 510;
    ASSERT_NE(calc.Evento(fgts), nullptr);
    EXPECT_DOUBLE_EQ(calc.Valor(fgts), 64);
    EXPECT_DOUBLE_EQ(calc.Evento(fgts)->Base, 800);
    EXPECT_EQ(calc.Evento(fgts)->CodigoEstrut, grfc ? "98.01.10" : "98.01.01");
    if (grfc) { EXPECT_EQ(calc.Evento(510), nullptr); }
    EXPECT_TRUE(calc.gravacoes.empty());  // the termination records itself
  }
}

TEST_F(IntegracaoIntermitente, RateioDoRecibo) {
  auto linhas = Recibo(1, kMarco, 500, 40);
  auto segundo = Recibo(2, kMarco, 700, 56);
  linhas.insert(linhas.end(), segundo.begin(), segundo.end());
  c.FcurIntermitenteEvento = EventosRecibos(linhas);
  // Convocation 1 lies wholly in cost centre 10, convocation 2 is split 300/400 between 10 and 20.
  // So centre 10 sums 500 + 300 = 800 but keeps the larger base, 500.
  c.FcurIntermitenteRateio = RateiosRecibos({
      {1, "01.01.01.01", 1, 10, 500, 500},
      {1, "99.01", 5020, 10, 0, -30},
      {2, "01.01.01.01", 1, 10, 300, 300},
      {2, "01.01.01.01", 1, 20, 400, 400},
      {2, "99.01", 5020, 20, 0, 637},
  });
  calc.IntegrarIntermitente();
  EXPECT_DOUBLE_EQ(calc.Parte(1, 10)->Valor, 800);
  EXPECT_DOUBLE_EQ(calc.Parte(1, 10)->Base, 500);
  EXPECT_DOUBLE_EQ(calc.Parte(1, 20)->Valor, 400);
  EXPECT_DOUBLE_EQ(calc.Parte(5020, 10)->Valor, -30);
  EXPECT_DOUBLE_EQ(calc.Parte(601, 10)->Valor, 30);  // a negative net as a positive "01.01.16.05"
  EXPECT_DOUBLE_EQ(calc.Parte(5022, 10)->Valor, 30);
  EXPECT_DOUBLE_EQ(calc.Parte(600, 20)->Valor, 637);
  EXPECT_DOUBLE_EQ(calc.Parte(5023, 20)->Valor, 637);
  // Only the parts of the last receipt enter the INSS composition.
  std::vector<TAcumuloRateio> esperado;
  for (double cc : {10.0, 20.0}) {
    // Six calls from 13990 down to 13985. Only the first has a sign, 1, because the register sets
    // just Sinal13990 for event 1; the closing 13984 takes its own sign.
    for (int i = 0; i < 6; ++i) esperado.push_back({1, cc, 13990 - i, i == 0 ? 1 : 0});
    esperado.push_back({1, cc, 13984, 1});
  }
  EXPECT_EQ(calc.inssRateio, esperado);
}

}  // namespace
