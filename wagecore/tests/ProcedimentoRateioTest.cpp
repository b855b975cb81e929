/*
 * Checks how a calculated event value is split among cost centres and, in a second group, among a
 * teacher's class types, with special care for the cents that rounding leaves over. In the first
 * group a test records the event, supplies weights, employee exceptions or recorded rows, then
 * calls Ratear and reads the shares back with Parte. The second group declares contracts, stubs
 * the base totals and calls the class-type hooks directly. Both drive the pack against the
 * scenario's container, so what one call writes there is still present for the next call of the
 * same test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using namespace teste_procedimento;
using teste_container::Cursor;
using teste_container::D;

class RateioEvento : public ::testing::Test {
 protected:
  // The pack reaches its steps through callable members, so both are pointed at the real methods
  // here. Ratear enters through FCalcularRateio.
  void SetUp() override {
    p().FCalcularRateio = [this](int e) { p()._CalcularRateio(e); };
    p().FMontarRateio = [this](int e) { p()._MontarRateio(e); };
    s.c.FUtilRateio = true;
    s.c.FCodigoTipoCalc = tncfNormal;
    // The employee's registered split: present, with no row.
    s.c.FcurFuncRateio = Cursor({{"CODIGOEMPRESA"}}, {});
  }
  TmoxOProcedBasePack& p() { return s.pack(); }
  // Passing true as the last argument creates the entry when its key is absent, so b can be filled
  // straight away. The value is a weight rather than an amount: three entries of 1 split an event
  // in thirds. The class type in the key is fixed at 0.
  void Base(int evento, double cc, double valor, double percentual = 0, int outEmp = 0) {
    TDadosRateioBase* b = nullptr;
    s.c.EncontrarRateioBase(evento, cc, outEmp, 0, b, true);
    b->ValorEvento = valor;
    b->Percentual = percentual;
  }
  // The cursor must stand on the event and the structure must be set before the split starts,
  // because the hook itself is handed nothing but the event code.
  void Ratear(int evento, const std::string& estrutura = "01.01.01.01") {
    s.c.FcurEvento->FindKey({pl::Variant(evento)});
    p().FEstruturaEvento = estrutura;
    p().FCalcularRateio(evento);
  }
  // A cost centre that got nothing reads as 0, which is how the exception starting in April is
  // checked below.
  double Parte(int evento, double cc, int outEmp = 0) {
    return s.c.GetEventoRateio(evento, cc, outEmp, 0)->Valor;
  }
  // Employee exceptions: (event, cost centre, percent, start, structure).
  void Excecoes(const std::vector<std::tuple<int, double, double, pl::TDateTime, std::string>>& linhas) {
    // Cells follow the order of the columns declared below, so a new column needs a cell at the
    // same place. Company 1 and employee 7 are fixed, and CODIGOOUTEMP and the class type stay 0.
    std::vector<std::vector<pl::Variant>> l;
    for (const auto& [ev, cc, pct, inicio, estrut] : linhas) l.push_back({1, 7, ev, 0, cc, pct, 0, D(inicio), estrut});
    s.c.FcurFuncExcecao = Cursor({{"CODIGOEMPRESA"},
                                  {"CODIGOFUNCCONTR"},
                                  {"CODIGOEVENTO"},
                                  {"CODIGOOUTEMP"},
                                  {"CODIGOCENTROCUSTO", pl::ftFloat},
                                  {"PERCENTUAL", pl::ftFloat},
                                  {"CODIGOPROFTIPOAULA"},
                                  {"COMPETINICIAL", pl::ftDateTime},
                                  {"CODIGOESTRUT", pl::ftString}},
                                 l);
  }

  // The structures and reference kinds steer the split: 20 is measured in hours, 30 carries the
  // structure of an average and 40 that of vacation pay. Fields not named here keep their
  // defaults.
  TCenario s{{{.Codigo = 10, .Descricao = "Salário"},
              {.Codigo = 20, .Refer = 1, .Descricao = "Horas"},
              {.Codigo = 30, .Estrut = "05.13.08.01", .Refer = 6, .Descricao = "Média"},
              {.Codigo = 40, .Estrut = "03.01.01.01", .Descricao = "Férias"},
              {.Codigo = 5041, .Descricao = "Base patronal"}}};
};

// A third of 100 rounds to 33.33, three of them make 99.99, and the missing cent goes to the first
// share.
TEST_F(RateioEvento, CentavoQueSobraVaiParaAPrimeiraParte) {
  s.Calculado(10, 100);
  Base(10, 101, 1);
  Base(10, 102, 1);
  Base(10, 103, 1);
  Ratear(10);
  EXPECT_DOUBLE_EQ(Parte(10, 101), 33.34);
  EXPECT_DOUBLE_EQ(Parte(10, 102), 33.33);
  EXPECT_DOUBLE_EQ(Parte(10, 103), 33.33);
}

// The shares exceed the event by 0.03. Cost centre 101 holds 0 and is passed over, so all three
// cents come out of 102: 50 - 0.03 = 49.97. Taking one from 101 would leave a negative share.
TEST_F(RateioEvento, DiferencaNegativaSoSaiDePartePositiva) {
  s.Calculado(10, 49.97);
  Base(10, 101, 0);
  Base(10, 102, 50);
  s.c.EncontrarRateio(10, 101, 0, 0)->Valor = 0;
  s.c.EncontrarRateio(10, 102, 0, 0)->Valor = 50;
  p().AplicarDiferencaAteFecharValor(10, false, -0.03);
  EXPECT_DOUBLE_EQ(Parte(10, 101), 0);
  EXPECT_DOUBLE_EQ(Parte(10, 102), 49.97);
}

// The 25 cents are dealt out in turn, so the first share gets 13 and the second 12. The shares
// then total 20.25, and of the -30 only that much can be taken before both reach zero.
TEST_F(RateioEvento, DiferencaGrandeFechaInteiraPassoAPasso) {
  // Pass after pass one cent per share until the shares add up to the event.
  Base(10, 101, 1);
  Base(10, 102, 1);
  s.c.EncontrarRateio(10, 101, 0, 0)->Valor = 10;
  s.c.EncontrarRateio(10, 102, 0, 0)->Valor = 10;
  p().AplicarDiferencaAteFecharValor(10, true, 0.25);
  EXPECT_DOUBLE_EQ(Parte(10, 101), 10.13);
  EXPECT_DOUBLE_EQ(Parte(10, 102), 10.12);
  // A negative difference larger than the shares stops at zero.
  p().AplicarDiferencaAteFecharValor(10, false, -30);
  EXPECT_DOUBLE_EQ(Parte(10, 101), 0);
  EXPECT_DOUBLE_EQ(Parte(10, 102), 0);
}

// The event has value 150, base 60 and reference 90. A quarter of the reference is 22.5, which
// goes down to the even 22, while three quarters, 67.5, goes up to 68. The value comes from the
// unrounded reference, 22.5 and not 22, and is not a fraction of the recorded 150. The base is
// copied whole.
TEST_F(RateioEvento, ReferenciaDeHoraInteiraComMeioParaOPar) {
  TDadosEvento& horas = s.Calculado(20, 150, 60, 90);
  struct Caso {
    double fracao, referencia;
  } casos[] = {{0.25, 22}, {0.5, 45}, {0.75, 68}};
  for (const auto& caso : casos) {
    TDadosRateio r(20, 101, 0, 0);
    p().FAplicarPercRateio(r, horas, caso.fracao);
    EXPECT_DOUBLE_EQ(r.Referencia, caso.referencia) << caso.fracao;
    EXPECT_DOUBLE_EQ(r.Base, 60);
    EXPECT_DOUBLE_EQ(r.Valor, pl::RoundValor(90 * caso.fracao * 1.0, 2));  // reference x hour value
  }
}

// Here the base is split as well: half of 1000.005 is 500.0025, kept as 500. The reference of 7 is
// copied whole. The call also changes the calculated event itself, whose reference kind goes from
// treMedia to treImposto, so later steps see a different kind.
TEST_F(RateioEvento, MediaDaListaPartilhaABaseEViraImposto) {
  p().FEstruturaEvento = "05.13.08.01";
  TDadosEvento& media = s.Calculado(30, 500, 1000.005, 7);
  media.ReferEvento = treMedia;
  TDadosRateio r(30, 101, 0, 0);
  p().FAplicarPercRateio(r, media, 0.5);
  EXPECT_DOUBLE_EQ(r.Base, 500);
  EXPECT_DOUBLE_EQ(r.Referencia, 7);
  EXPECT_DOUBLE_EQ(r.Valor, 250);
  EXPECT_EQ(s.Evento(30).ReferEvento, treImposto);
}

// Equal weights give 50 to each entry. The one with cost centre 0 and company 0 is dropped from
// the list, yet its 50 stays in FTotalRatValor. Without it the total would be 50 and the closing
// would see a difference to hand to 101.
TEST_F(RateioEvento, ParteSemCentroNemEmpresaContaMasNaoFicaNaLista) {
  s.Calculado(10, 100);
  Base(10, 0, 1);
  Base(10, 101, 1);
  Ratear(10);
  EXPECT_DOUBLE_EQ(p().FTotalRatValor, 100);
  ASSERT_EQ(s.c.FRateioCalculado.size(), 1u);
  EXPECT_DOUBLE_EQ(s.c.FRateioCalculado[0]->CodigoCentroCusto, 101);
  EXPECT_DOUBLE_EQ(s.c.FRateioCalculado[0]->Valor, 50);
}

// The same weights are used in both halves, so the provision flag alone decides whether the
// vacation calculation yields a share.
TEST_F(RateioEvento, FeriasForaDaProvisaoNaoTemParte) {
  s.c.FCodigoTipoCalc = tncfFerias;
  s.Calculado(10, 100);
  Base(10, 101, 1);
  Ratear(10);
  EXPECT_TRUE(s.c.FRateioCalculado.empty());
  // In a provision the event is apportioned.
  s.c.FCalculandoProvisao = true;
  Ratear(10);
  EXPECT_DOUBLE_EQ(Parte(10, 101), 100);
}

// Half of 0.05 is 0.025, which rounds to 0.03 twice and makes 0.06. The surplus cent is taken from
// the first share, leaving 0.02 and 0.03.
TEST_F(RateioEvento, ExcecoesDoFuncionarioDividemEFecham) {
  s.Calculado(10, 0.05);
  Excecoes({{10, 101, 50, pl::EncodeDate(2024, 1, 1), "01.01.01.01"},
            {10, 102, 50, pl::EncodeDate(2024, 1, 1), "01.01.01.01"},
            {10, 103, 100, pl::EncodeDate(2024, 4, 1), "01.01.01.01"}});  // starts after the competence
  Ratear(10);
  EXPECT_DOUBLE_EQ(Parte(10, 101), 0.02);  // 0.03 less the closing cent
  EXPECT_DOUBLE_EQ(Parte(10, 102), 0.03);
  EXPECT_DOUBLE_EQ(Parte(10, 103), 0);
}

// The exceptions are filed under event 99, not 40, so they can't be found by event code. Their
// structure 97.07.01 links them to an event of the vacation structure, and 1000 splits as 70 and
// 30 percent.
TEST_F(RateioEvento, FeriasPelasExcecoesDeFerias) {
  s.Calculado(40, 1000);
  Excecoes({{99, 101, 70, pl::EncodeDate(2024, 1, 1), "97.07.01"},
            {99, 102, 30, pl::EncodeDate(2024, 1, 1), "97.07.01"}});
  Ratear(40, "03.01.01.01");
  EXPECT_DOUBLE_EQ(Parte(40, 101), 700);
  EXPECT_DOUBLE_EQ(Parte(40, 102), 300);
  // Outside a provision the vacation calculation gives no share, and the
  // closing hands the whole value to the first exception share.
  s.c.FRateioCalculado.clear();
  s.c.FCodigoTipoCalc = tncfFerias;
  Ratear(40, "03.01.01.01");
  EXPECT_DOUBLE_EQ(Parte(40, 101), 1000);
  EXPECT_DOUBLE_EQ(Parte(40, 102), 0);
}

// In a termination the shares come from the recorded movement rows; the equal weights given by
// Base would have produced 50 and 50. The rows add up to 99.99 against a value of 100. Event 5041
// is left one cent short, while event 10 has the cent added to its first share.
TEST_F(RateioEvento, AcumuladorSoFechaQuandoRateadoInteiro) {
  s.c.FCodigoTipoCalc = tncfRescisao;
  s.c.curRescisaoMovim = Cursor({{"CODIGOEMPRESA"},
                                 {"CODIGOFUNCCONTR"},
                                 {"CODIGOESTRUT", pl::ftString},
                                 {"CODIGOEVENTO"},
                                 {"C4"},
                                 {"VALOREVENTO", pl::ftFloat},
                                 {"REFEREVENTO", pl::ftFloat},
                                 {"CODIGOOUTEMP"},
                                 {"CODIGOCENTROCUSTO", pl::ftFloat},
                                 {"C9"},
                                 {"CODIGOPROFTIPOAULA"}},
                                {{1, 7, "01.01.01.01", 5041, 0, 60.0, 0.0, 0, 101.0, 0, 0},
                                 {1, 7, "01.01.01.01", 5041, 0, 39.99, 0.0, 0, 102.0, 0, 0},
                                 {1, 7, "01.01.01.01", 10, 0, 60.0, 0.0, 0, 101.0, 0, 0},
                                 {1, 7, "01.01.01.01", 10, 0, 39.99, 0.0, 0, 102.0, 0, 0}});
  s.Calculado(5041, 100);
  s.Calculado(10, 100);
  Base(10, 101, 1);
  Base(10, 102, 1);
  Base(5041, 101, 1);
  Base(5041, 102, 1);
  Ratear(5041);
  EXPECT_DOUBLE_EQ(Parte(5041, 101), 60);
  EXPECT_DOUBLE_EQ(Parte(5041, 102), 39.99);
  Ratear(10);
  EXPECT_DOUBLE_EQ(Parte(10, 101), 60.01);  // an ordinary event is closed
  EXPECT_DOUBLE_EQ(Parte(10, 102), 39.99);
}

// Both rows share one key, so the stale 999 must be cleared at the first row and the second must
// add to it: 30 + 20 = 50. Clearing at both rows would give 20, and at neither 1049.
TEST_F(RateioEvento, ComplementoDeRescisaoLimpaAParteNaPrimeiraLinhaDeCadaChave) {
  s.c.FRescisaoComplementar = 1;
  // The row is made 18 columns wide so that index 17 exists; it is the one boolean column and the
  // one value that is set.
  s.c.FcurCfgEmpresaMox = Cursor([] {
    std::vector<TColuna> c;
    for (int i = 0; i < 18; ++i) c.push_back({"C" + std::to_string(i), i == 17 ? pl::ftBoolean : pl::ftInteger});
    return c;
  }(), {[] {
          std::vector<pl::Variant> l(18, pl::Variant(0));
          l[17] = true;
          return l;
        }()});
  // The period goes in column 4 and the value in column 6; the other cells, cost centre 101 among
  // them, are the same for both rows.
  auto linha = [](int periodo, double valor) {
    return std::vector<pl::Variant>{1, 7, "01.01.01.01", 10, periodo, 0.0, valor, 0, 101.0, 0, 0};
  };
  s.c.curEventoVariavel = Cursor({{"CODIGOEMPRESA"},
                                  {"CODIGOFUNCCONTR"},
                                  {"CODIGOESTRUT", pl::ftString},
                                  {"CODIGOEVENTO"},
                                  {"CODIGOPERCALCULO"},
                                  {"REFEREVENTO", pl::ftFloat},
                                  {"VALOREVENTO", pl::ftFloat},
                                  {"CODIGOOUTEMP"},
                                  {"CODIGOCENTROCUSTO", pl::ftFloat},
                                  {"C9"},
                                  {"CODIGOPROFTIPOAULA"}},
                                 {linha(1, 30), linha(1, 20)});
  s.Calculado(10, 50);
  s.c.EncontrarRateio(10, 101, 0, 0)->Valor = 999;  // left from an earlier pass
  Ratear(10);
  EXPECT_DOUBLE_EQ(Parte(10, 101), 50);
}

// The event has two amounts, 300 for the whole and 100.01 for class type 1, so the expected shares
// tell which one was split.
TEST_F(RateioEvento, ProfessorRateiaOValorDoTipoDeAula) {
  s.c.FUtilCalcProfNovo = true;
  s.Calculado(10, 300);
  TEventoTipoAula* t = nullptr;
  s.c.EncontrarEventoTipoAula(10, 1, t, true);
  t->Valor = 100.01;
  // Base() keys its entries with class type 0, so these are created directly under class type 1.
  for (double cc : {101.0, 102.0}) {
    TDadosRateioBase* b = nullptr;
    s.c.EncontrarRateioBase(10, cc, 0, 1, b, true);
    b->ValorEvento = 1;
  }
  // The class type in force selects the amount and the weights. It is put back to 0 after the
  // split, the value that stands for no class type.
  p().SetCodigoProfTipoAula(1);
  Ratear(10);
  p().SetCodigoProfTipoAula(0);
  // Each half of 100.01 rounds to 50.01; the closing against the class
  // type's 100.01 (not the event's 300) takes the extra cent from the first.
  EXPECT_DOUBLE_EQ(s.c.GetEventoRateio(10, 101, 0, 1)->Valor, 50);
  EXPECT_DOUBLE_EQ(s.c.GetEventoRateio(10, 102, 0, 1)->Valor, 50.01);
}

// ---- Teacher class types ---------------------------------------------------------------

class TipoAulaEvento : public ::testing::Test {
 protected:
  // Zero base totals and a fixed monthly load leave the contracts as what tells the class types
  // apart; a test that needs base weights replaces the first stub.
  void SetUp() override {
    s.c.FUtilCalcProfNovo = true;
    s.c.FDataInicial = pl::EncodeDate(2024, 3, 1);
    s.c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    p().FGetTotalTipoBase = [](int, int, TTipoBase) { return 0.0; };
    p().FGetCargaMensalReal = [] { return 100; };
  }
  TmoxOProcedBasePack& p() { return s.pack(); }
  // An end date of 0 means the contract is still open. The container owns the contract, and a
  // second call with the same class type replaces the first.
  void Contrato(int tipo, pl::TDateTime fim = 0, double indice = 1) {
    auto c = std::make_unique<TContratoTipoAula>();
    c->CodigoProfTipoAula = tipo;
    c->DescrTipoAula = "Tipo " + std::to_string(tipo);
    c->DataInicial = pl::EncodeDate(2020, 1, 1);
    c->DataFinal = fim;
    c->IndiceSemanal = indice;
    s.c.FContratosTipoAula[tipo] = std::move(c);
  }
  // The lookup doesn't create a record, and -1 marks a missing one. An expected 0 therefore means
  // that a record exists with no value.
  double Valor(int evento, int tipo) {
    TEventoTipoAula* e = nullptr;
    return s.c.EncontrarEventoTipoAula(evento, tipo, e, false) ? e->Valor : -1;
  }
  TCenario s{{{.Codigo = 10, .Descricao = "Salário"}}};
};

// Three equal contracts get 33.33 each, and the cent missing from 100 goes to class type 1.
TEST_F(TipoAulaEvento, CentavoDaDistribuicaoVaiAoPrimeiroDosMaiores) {
  Contrato(1);
  Contrato(2);
  Contrato(3);
  p().FResultadoValor = 100;
  p().FResultadoBase = 0;
  p().FDistribuiEventoTipoAula(10, {});
  EXPECT_DOUBLE_EQ(Valor(10, 1), 33.34);
  EXPECT_DOUBLE_EQ(Valor(10, 2), 33.33);
  EXPECT_DOUBLE_EQ(Valor(10, 3), 33.33);
  EXPECT_EQ(p().FCodigoProfTipoAula, 0);  // the class type in force comes back
}

// The weights are 30 and 10, so 200 splits into 200 * 30 / 40 = 150 and 50. The base follows the
// same proportion: 40 * 30 / 40 = 30 for class type 1.
TEST_F(TipoAulaEvento, PesosDasBasesDoEventoEDeOutrosEventos) {
  Contrato(1);
  Contrato(2);
  // Own bases weigh 30 for class type 1; base event 5059 gives 10 to type 2.
  p().FGetTotalTipoBase = [this](int, int, TTipoBase t) {
    // The answer depends on the class type in force, so the distribution has to set it before
    // asking for the bases.
    return t == tbValores && p().FCodigoProfTipoAula == 1 ? 30.0 : 0.0;
  };
  TEventoTipoAula* ferias = nullptr;
  s.c.EncontrarEventoTipoAula(5059, 2, ferias, true);
  ferias->Base = 10;
  p().FResultadoValor = 200;
  p().FResultadoBase = 40;
  p().FDistribuiEventoTipoAula(10, {5059});
  EXPECT_DOUBLE_EQ(Valor(10, 1), 150);
  EXPECT_DOUBLE_EQ(Valor(10, 2), 50);
  EXPECT_DOUBLE_EQ(s.c.GetEventoTipoAula(10, 1)->Base, 30);
}

// Class type 2 ended on 31 January, before the March period, and gets a record with value 0. In
// the 13th salary calculation it counts again and the 90 is shared as 45 and 45.
TEST_F(TipoAulaEvento, ContratoEncerradoAntesDoPeriodoNaoRecebe) {
  Contrato(1);
  Contrato(2, pl::EncodeDate(2024, 1, 31));
  p().FResultadoValor = 90;
  p().FDistribuiEventoTipoAula(10, {});
  EXPECT_DOUBLE_EQ(Valor(10, 1), 90);
  EXPECT_DOUBLE_EQ(Valor(10, 2), 0);
  // A 13th salary still counts it within the year it ended.
  s.c.FEventoCalculadoProf.clear();
  s.c.FCodigoTipoCalc = tncfDecTerSal;
  p().FDistribuiEventoTipoAula(10, {});
  EXPECT_DOUBLE_EQ(Valor(10, 1), 45);
  EXPECT_DOUBLE_EQ(Valor(10, 2), 45);
}

// With nothing to share, not even empty records are created.
TEST_F(TipoAulaEvento, ValorEBaseZeradosNaoDistribuem) {
  Contrato(1);
  p().FResultadoValor = 0;
  p().FResultadoBase = 0;
  p().FDistribuiEventoTipoAula(10, {});
  EXPECT_TRUE(s.c.FEventoCalculadoProf.empty());
}

// Procedures 14, 55 and 99 are treated as a whole, while 1 and 100 are separated. With the teacher
// calculation switched off, procedure 1 isn't separated either.
TEST_F(TipoAulaEvento, ProcedimentosNaoSeparadosPorTipoDeAula) {
  for (int proced : {1, 14, 55, 99, 100}) {
    s.c.FcurEvento = CursorEventos({{.Codigo = 10, .Proced = proced}});
    EXPECT_EQ(p()._EventoTipoAulaSeparado(), proced == 1 || proced == 100) << proced;
  }
  s.c.FUtilCalcProfNovo = false;
  s.c.FcurEvento = CursorEventos({{.Codigo = 10, .Proced = 1}});
  EXPECT_FALSE(p()._EventoTipoAulaSeparado());
}

// Class type 2 has its own record, so its 3 and 12 are returned. Class type 1 has none and falls
// back to the employee's figures held in the container.
TEST_F(TipoAulaEvento, AvosDoTipoDeAulaOuDoFuncionario) {
  s.c.FAvos13 = 7;
  s.c.FCompetenciaAvos13 = {1, 2};
  auto avos = std::make_unique<TCalculoAvos>();
  avos->Avos13 = 3;
  avos->DiasLicMat = 12;
  s.c.FCalculoAvos[2] = std::move(avos);
  p().SetCodigoProfTipoAula(2);
  EXPECT_EQ(p()._PegarAvosCalculado().Avos13, 3);
  EXPECT_EQ(p()._PegarAvosCalculado().DiasLicMat, 12);
  p().SetCodigoProfTipoAula(1);
  const TInformAvos funcionario = p()._PegarAvosCalculado();
  EXPECT_EQ(funcionario.Avos13, 7);
  EXPECT_EQ(funcionario.CompetenciaAvos13, (std::vector<std::uint16_t>{1, 2}));
  p().SetCodigoProfTipoAula(0);
}

// The records of 100 and 200 are halved to 50 and 100, and the pack ends with their sum, 150. In
// the separated case a second halving would leave 25 and 50, so the unchanged 50 and 100 show that
// the records weren't touched.
TEST_F(TipoAulaEvento, ProporcaoDeFeriasPorTipoDeAulaSomaOsTipos) {
  Contrato(1);
  Contrato(2);
  s.c.FcurEvento = CursorEventos({{.Codigo = 10, .Proced = 14, .Refer = 1}});
  for (int tipo : {1, 2}) {
    TEventoTipoAula* e = nullptr;
    s.c.EncontrarEventoTipoAula(10, tipo, e, true);
    e->Valor = tipo * 100;
    e->Referencia = 10;
  }
  // The proportion halves what it finds in the pack.
  p().FCalcularPropFerias = [this](int) {
    // The stub sees only the pack's result, so each record must be loaded there before the call
    // and written back after it.
    p().FResultadoValor /= 2;
    return true;
  };
  p().FCalcularPropFeriasTipoAula(10);
  EXPECT_DOUBLE_EQ(Valor(10, 1), 50);
  EXPECT_DOUBLE_EQ(Valor(10, 2), 100);
  EXPECT_DOUBLE_EQ(p().FResultadoValor, 150);
  EXPECT_DOUBLE_EQ(p().FResultadoReferencia, 20);  // hour events add the references
  EXPECT_EQ(p().FCodigoProfTipoAula, 0);
  // A separated procedure keeps its own per-class-type records.
  s.c.FcurEvento = CursorEventos({{.Codigo = 10, .Proced = 1, .Refer = 1}});
  p().FEventoTipoAulaSeparado = [this] { return p()._EventoTipoAulaSeparado(); };
  p().FResultadoValor = 300;
  p().FCalcularPropFeriasTipoAula(10);
  EXPECT_DOUBLE_EQ(Valor(10, 1), 50);
  EXPECT_DOUBLE_EQ(Valor(10, 2), 100);
}

// The step runs once per contract, even for class type 2, which has no record beforehand. Class
// type 1 sees its own 40 in place of the event's 70. Afterwards the 70 and class type 0 must be
// back, or later steps would work on the figures of the last class type.
TEST_F(TipoAulaEvento, DepoisDeExecutarPassaPorCadaTipoEVoltaOsValores) {
  Contrato(1);
  Contrato(2);
  TEventoTipoAula* e = nullptr;
  s.c.EncontrarEventoTipoAula(10, 1, e, true);
  e->Valor = 40;
  std::vector<std::pair<int, double>> passos;
  p().FDepoisExecutar = [&](int) { passos.emplace_back(p().FCodigoProfTipoAula, p().FResultadoValor); };
  p().FValidaResultadoEvento = [](int) {};
  p().FDepoisExecutarTipoAula = [this](int ev) { p()._DepoisExecutarTipoAula(ev); };
  p().FResultadoValor = 70;
  p().FDepoisExecutarTipoAula(10);
  ASSERT_EQ(passos.size(), 2u);
  EXPECT_EQ(passos[0], (std::pair<int, double>{1, 40}));
  EXPECT_EQ(passos[1].first, 2);
  EXPECT_DOUBLE_EQ(p().FResultadoValor, 70);
  EXPECT_EQ(p().FCodigoProfTipoAula, 0);
}

}  // namespace
