// Code lists, the lotação row in force, rates by rate type and the relief
// rates of the charge step; and the employee charge loop on in-memory
// cursors.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/EncargosPatronaisApoio.h"

using namespace teste_encargos;
using pl::EncodeDate;

namespace {

// One call of the list check: the code looked for, the list text, the flag passed as third
// argument and the expected answer.
struct CasoLista {
  int valor;
  const char* lista;
  bool vazioAceita;
  bool esperado;
};

// Codes are compared as whole numbers, so 1 is not found in "11;21", and a space separates as ";"
// does ("11 21" holds 21). The -1 cases fit a reading in which a piece that is no number counts as
// -1: "abc" accepts -1 but not 0, "5;7;" accepts it through the piece after its last ";", and
// "1;2" has no such piece.
TEST(EncargosRegras, ListaDeCodigos) {
  const CasoLista casos[] = {
      {5, "5;7;", true, true},     {7, "5;7;", true, true},   {-1, "5;7;", true, true},
      {6, "5;7;", true, false},    {3, "", true, true},       {3, "", false, false},
      {-1, "", false, false},      {-1, "abc", true, true},   {0, "abc", true, false},
      {21, "11 21", true, true},   {1, "11;21", true, false}, {311, "101;311;721", false, true},
      {-1, "1;2", true, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(TCalculoEncargo::ValidaInteiroEmString(c.valor, c.lista, c.vazioAceita), c.esperado)
        << c.valor << " em \"" << c.lista << "\"";
}

// The function judges one start date at a time against the one chosen so far, so the caller has to
// carry the choice through the loop. For January 2024 the start of January 2023 is taken first and
// then replaced by March 2023; for February 2023 the March start is still in the future and
// January stays.
TEST(EncargosRegras, LinhaDeLotacaoEmVigor) {
  const pl::TDateTime inicios[] = {EncodeDate(2023, 1, 1), EncodeDate(2023, 3, 1)};
  struct {
    pl::TDateTime compet, esperado;
  } casos[] = {{EncodeDate(2024, 1, 1), EncodeDate(2023, 3, 1)},
               {EncodeDate(2023, 2, 1), EncodeDate(2023, 1, 1)},
               {EncodeDate(2023, 3, 1), EncodeDate(2023, 3, 1)},
               {EncodeDate(2022, 12, 1), 0}};
  for (const auto& c : casos) {
    // Zero means that no start is chosen yet, and it remains the result when every start is later
    // than the competence, as for December 2022.
    pl::TDateTime escolhido = 0;
    for (auto i : inicios)
      if (TCalculoEncargo::EhIncidenciaValidaSemDataFinal(c.compet, i, escolhido)) escolhido = i;
    EXPECT_EQ(escolhido, c.esperado);
  }
}

// P is the percentage of the revenue outside the base, (total - base) / total * 100. The rate is
// the rule's rate on P plus the year's re-taxation rate on the rest. With 1000 and 500 in 2025, P
// is 50 and the result 20 * 0.5 + 5 * 0.5 = 12.5. P up to 5 counts as 0 and from 95 as 100, both
// limits included.
TEST(EncargosRegras, DesoneracaoMensal) {
  struct {
    double aliquota, total, base;
    int ano;
    bool achou;
    double esperado;
  } casos[] = {
      {20, 1000, 980, 2025, true, 5},   // P = 2 -> 0: only the re-taxation rate
      {20, 1000, 30, 2025, true, 20},   // P = 97 -> 100: the rule's rate
      {20, 1000, 50, 2025, true, 20},   // P = 95 exactly -> 100 (not 19 + 0.25)
      {20, 1000, 950, 2025, true, 5},   // P = 5 exactly -> 0 (not 1 + 4.75)
      {20, 0, 0, 2026, true, 20},       // no revenue: the rule's rate
      {20, 0, 0, 2026, false, 10},      // no row: re-taxation rate on all
      {20, 0, 0, 2024, false, 0},       {20, 0, 0, 2029, false, 0},
      {20, 1000, 500, 2025, true, 12.5},  // 10 + 2.5
      {20, 1000, 333, 2027, true, 18.335},  // P = 66.7: 13.34 + 4.995
  };
  for (const auto& c : casos)
    EXPECT_NEAR(TCalculoEncargo::BuscarAliquotaFatorDesoneracaoMensal(c.aliquota, c.total, c.base,
                                                                       EncodeDate(c.ano, 6, 1), c.achou),
                c.esperado, 1e-9)
        << c.total << "/" << c.base << " " << c.ano;
  // The re-taxation rate rises by 5 a year from 2025 to 2028 and is 0 on either side. That is why
  // the cases above without a revenue row give 0 in 2024 and 2029 but 10 in 2026.
  struct {
    int ano;
    double r;
  } reoneracao[] = {{2024, 0}, {2025, 5}, {2026, 10}, {2027, 15}, {2028, 20}, {2029, 0}};
  for (const auto& c : reoneracao)
    EXPECT_EQ(TCalculoEncargo::BuscarAliquitaReoneracao(EncodeDate(c.ano, 1, 1)), c.r);
}

TEST(EncargosRegras, FatorConcomitanteEAposentadoria) {
  auto simples = Tabela({{"RECEITAANEXOOUTRAS", pl::ftFloat}, {"RECEITAANEXOIV", pl::ftFloat}}, {{1.0, 2.0}});
  // The factor is the share of the RECEITAANEXOIV revenue in the sum of both columns: 2 / (1 + 2)
  // = 66.666…, kept to two decimals. With no such revenue, or with false as second argument, it is
  // 0.
  EXPECT_DOUBLE_EQ(TCalculoEncargo::BuscarAliquotaFatorConcomitante(simples.get(), true), 66.66);  // cut, not 66.67
  EXPECT_DOUBLE_EQ(TCalculoEncargo::BuscarAliquotaFatorConcomitante(simples.get(), false), 0);
  auto semIV = Tabela({{"RECEITAANEXOOUTRAS", pl::ftFloat}, {"RECEITAANEXOIV", pl::ftFloat}}, {{1.0, 0.0}});
  EXPECT_DOUBLE_EQ(TCalculoEncargo::BuscarAliquotaFatorConcomitante(semIV.get(), true), 0);

  // The agent code picks the column of the rate, and the text must match exactly: "20 " with its
  // trailing space finds none and gives 0.
  auto sat = Tabela({{"PERC15ANOS", pl::ftFloat}, {"PERC20ANOS", pl::ftFloat}, {"PERC25ANOS", pl::ftFloat}},
                    {{12.0, 9.0, 6.0}});
  EXPECT_EQ(TCalculoEncargo::BuscarAliquotaAposentadoria("15", sat.get()), 12);
  EXPECT_EQ(TCalculoEncargo::BuscarAliquotaAposentadoria("20", sat.get()), 9);
  EXPECT_EQ(TCalculoEncargo::BuscarAliquotaAposentadoria("25", sat.get()), 6);
  EXPECT_EQ(TCalculoEncargo::BuscarAliquotaAposentadoria("20 ", sat.get()), 0);
  EXPECT_EQ(TCalculoEncargo::BuscarAliquotaAposentadoria("", sat.get()), 0);
}

// Each source has a value of its own, so the expected rate shows which one a type reads. Types 2
// and 7 give the establishment's RAT times FAP, 2 * 1.2 = 2.4; type 3 gives the work's, 3 * 0.5 =
// 1.5. Types 6, 7, 8 and 10 return the concomitant factor 40, the others 100. A type outside 1 to
// 10 has rate 0 and factor 100.
TEST(EncargosRegras, AliquotaEFatorPorTipo) {
  TFontesAliquota f;
  f.TemFapEstab = true;
  f.PercentualFapEstab = 1.2;
  f.PercentualRatEstab = 2;
  f.TemFapObra = true;
  f.PercentualFapObra = 0.5;
  f.PercentualRatObra = 3;
  f.AliquotaAposentadoria = 6;
  f.FatorConcomitante = 40;
  f.TemReceitaMensal = true;
  f.ReceitaTotal = 1000;
  // A base of 30 in 1000 leaves P at 97, which counts as 100, so the monthly relief returns the
  // full rate of 20.
  f.ReceitaBaseCalcINSS = 30;
  f.Compet = EncodeDate(2025, 1, 1);
  // Stands in for the annual relief calculation: halving the rate makes the 10 of type 9
  // recognisable as its result.
  f.DesoneracaoAnual = [](double a) { return a / 2; };
  struct {
    int tipo;
    double aliquota, fator;
  } casos[] = {{1, 20, 100}, {2, 2.4, 100}, {3, 1.5, 100}, {4, 6, 100}, {5, 20, 100}, {6, 20, 40},
               {7, 2.4, 40}, {8, 6, 40},    {9, 10, 100},  {10, 20, 40}, {0, 0, 100}, {11, 0, 100}};
  for (const auto& c : casos) {
    // Starting at -1, which no case expects, shows whether the call really writes both outputs.
    double a = -1, fat = -1;
    TCalculoEncargo::AliquotaFatorPorTipo(c.tipo, 20, f, a, fat);
    EXPECT_NEAR(a, c.aliquota, 1e-12) << "tipo " << c.tipo;
    EXPECT_EQ(fat, c.fator) << "tipo " << c.tipo;
  }
  // Without the work's FAP row the rate of type 3 (and 7) is 0.
  f.TemFapObra = false;
  double a = -1, fat = -1;
  TCalculoEncargo::AliquotaFatorPorTipo(3, 20, f, a, fat);
  EXPECT_EQ(a, 0);
}

// The FGTS rules come from a table that the calculation loads itself, not from the rules a test
// hands over. The collected numbers are compared in cursor order, so the order of the rows counts
// as well.
TEST(EncargosRegras, TabelaFGTS) {
  TCalculoEncargoTeste t;
  t.CarregarRegrasFGTS();
  ASSERT_EQ(t.RegrasFGTS()->RecordCount(), 12);
  // Category 311 is in list B (rows 3, 4) and not in list A.
  std::vector<int> aceitam;
  auto& f = *t.RegrasFGTS();
  for (f.First(); !f.Eof(); f.Next())
    if (TCalculoEncargo::ValidaInteiroEmString(311, f.FieldByName("CATEGESOCIAL")->AsString(), true))
      aceitam.push_back(f.FieldByName("REGRA")->AsInteger());
  EXPECT_EQ(aceitam, (std::vector<int>{3, 4}));
}

// --- employee loop --------------------------------------------------------------------

struct CasoFGTS {
  // One base row together with the period's calculation type and integration, followed by the
  // charge expected from them. An empty regras means that nothing is charged.
  int categ, incid, ind, tipoCalc, integracao;
  double base;
  std::vector<int> regras;  // rules charged, in table order
  int variacao;
  double aliquota, valor;
};

// The FGTS rule depends on category, incidence, indicator, calculation type and integration
// together. Category 311 with incidence 12 takes rule 4 in calculation type 1 but rule 3 in type 7
// with integration 1, and with incidence 11 it takes none. The value is not rounded: 1234.59 * 2%
// stays 24.6918.
TEST(EncargosFuncionario, FGTSPelaTabela) {
  TFGTSDigital ligado(true);
  const CasoFGTS casos[] = {
      {101, 11, 1, 1, 0, 2500, {2}, 11, 8, 200},
      {103, 11, 1, 1, 0, 1234.59, {6}, 15, 2, 24.6918},
      {311, 12, 1, 1, 0, 1000, {4}, 12, 8, 80},
      {311, 12, 1, 7, 1, 1000, {3}, 12, 8, 80},
      {311, 11, 1, 1, 0, 1000, {}, 0, 0, 0},
      {101, 11, 1, 7, 3, 1000, {9}, 13, 8, 80},
      {107, 92, 2, 20, 0, 500, {8}, 16, 2, 10},
  };
  for (const auto& c : casos) {
    TCalculoEncargoTeste t;
    // The period is changed before Calcular, since the choice of the rule reads its calculation
    // type and integration.
    t.FCDSPeriodoCalculo->First();
    t.FCDSPeriodoCalculo->Edit();
    t.FCDSPeriodoCalculo->FieldByName("CODIGOTIPOCALC")->SetAsInteger(c.tipoCalc);
    t.FCDSPeriodoCalculo->FieldByName("TIPOINTEGRACAO")->SetAsInteger(c.integracao);
    t.FCDSPeriodoCalculo->Post();
    TBase b;
    b.Grupo = "82";
    b.Categ = c.categ;
    b.Incid = c.incid;
    b.Ind = c.ind;
    b.Valor = c.base;
    auto& ds = t.Calcular({b});
    // The size of regras is the expected number of rows. It is asserted first because the loop
    // reads regras[0], which a case without rules does not have.
    ASSERT_EQ(ds.RecordCount(), static_cast<int>(c.regras.size())) << "categoria " << c.categ;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      EXPECT_EQ(ds.FieldByName("CODIGOIMPOSTO")->AsInteger(), 1000);
      EXPECT_EQ(ds.FieldByName("REGRA")->AsInteger(), c.regras[0]);
      EXPECT_EQ(ds.FieldByName("VARIACAOIMPOSTO")->AsInteger(), c.variacao);
      EXPECT_EQ(ds.FieldByName("ALIQUOTA")->AsFloat(), c.aliquota);
      EXPECT_EQ(ds.FieldByName("FATOR")->AsFloat(), 100);
      EXPECT_NEAR(ds.FieldByName("VALOR")->AsFloat(), c.valor, 1e-9);
      EXPECT_EQ(ds.FieldByName("SEQ")->AsInteger(), 1);
    }
  }
}

// With FGTS Digital off, a group 82 base is passed over in silence: no charge, and no warning that
// would make the user look for a missing setting.
TEST(EncargosFuncionario, FGTSDigitalDesligadoNaoCobraNemAvisa) {
  TFGTSDigital desligado(false);
  TCalculoEncargoTeste t;
  TBase b;
  b.Grupo = "82";
  EXPECT_EQ(t.Calcular({b}).RecordCount(), 0);
  EXPECT_TRUE(t.Avisos.IsEmpty());
}

// Both rules are applied to each base, and a base whose key already has a row is added to it.
// Centre 11 therefore ends with 1000 + 250 = 1250, which gives 250 at 20% and 31.25 at 2.5%. SEQ
// counts the cost centres within a rule, so centre 12 gets 2 under both rules, and the late row c
// opens no new number.
TEST(EncargosFuncionario, SequenciaPorCentroDeCustoESomaDaMesmaChave) {
  TCalculoEncargoTeste t;
  TRegra r1;
  TRegra r10 = r1;
  r10.Regra = 10;
  r10.Aliquota = 2.5;
  t.Regras({r1, r10});
  TBase a, b, c;
  a.CentroCusto = 11;
  a.Valor = 1000;
  b.CentroCusto = 12;
  b.Valor = 500;
  c.CentroCusto = 11;  // same key as a: summed
  c.Valor = 250;
  auto& ds = t.Calcular({a, b, c});
  ASSERT_EQ(ds.RecordCount(), 4);
  struct {
    int regra;
    long long cc;
    int seq;
    double base, valor;
  } esperado[] = {{1, 11, 1, 1250, 250}, {10, 11, 1, 1250, 31.25}, {1, 12, 2, 500, 100}, {10, 12, 2, 500, 12.5}};
  int i = 0;
  for (ds.First(); !ds.Eof(); ds.Next(), ++i) {
    // The rows are compared by position, so their order is checked too: both rules of centre 11,
    // then both of centre 12.
    const auto& e = esperado[i];
    EXPECT_EQ(ds.FieldByName("REGRA")->AsInteger(), e.regra);
    EXPECT_EQ(ds.FieldByName("CODIGOCENTROCUSTO")->AsLargeInt(), e.cc);
    // Rule 10 numbers its own rows: the prefix of rule 1 is not a prefix of it.
    EXPECT_EQ(ds.FieldByName("SEQ")->AsInteger(), e.seq) << "regra " << e.regra;
    EXPECT_DOUBLE_EQ(ds.FieldByName("BASECALCULO")->AsFloat(), e.base);
    EXPECT_DOUBLE_EQ(ds.FieldByName("VALOR")->AsFloat(), e.valor);
    EXPECT_EQ(ds.FieldByName("CODIGOFPAS")->AsInteger(), 507);
    EXPECT_EQ(ds.FieldByName("CODIGOLOTACAO")->AsInteger(), 100);
    // A charge without another company stores null here, not a zero code.
    EXPECT_TRUE(ds.FieldByName("CODIGOOUTEMP")->IsNull());
  }
}

// The rule's two incidence lists decide the sign: 11 is in Soma and adds, 31 is in Desc and
// subtracts, 12 is in neither and zeroes the base. The cost centres differ so that +200 and -200
// are not summed into one row.
TEST(EncargosFuncionario, SinalPelaIncidencia) {
  TCalculoEncargoTeste t;
  TRegra r;
  r.Soma = "11";
  r.Desc = "31";
  t.Regras({r});
  TBase soma, desc, nenhum;
  desc.Incid = 31;
  desc.CentroCusto = 2;
  nenhum.Incid = 12;
  nenhum.CentroCusto = 3;
  auto& ds = t.Calcular({soma, desc, nenhum});
  ASSERT_EQ(ds.RecordCount(), 2);  // the zeroed one is not recorded
  ds.First();
  EXPECT_DOUBLE_EQ(ds.FieldByName("VALOR")->AsFloat(), 200);
  ds.Next();
  EXPECT_DOUBLE_EQ(ds.FieldByName("VALOR")->AsFloat(), -200);
}

// One way in which a base cannot be placed: preparar spoils the otherwise complete fixture, and
// titulo and aviso are the warning's group title and its single line.
struct CasoAviso {
  const char* nome;
  std::function<void(TCalculoEncargoTeste&, TBase&)> preparar;
  const char* titulo;
  const char* aviso;
};

// Each case takes away one thing the charge needs and expects no row and exactly one warning. Both
// base groups run through it because 82 takes its rules from the FGTS table and 80 from the rules
// given here. One item is expected even for group 82, whose table has twelve rules: the warning is
// given per employee, not per rule.
TEST(EncargosFuncionario, LinhasQueNaoSeLocalizam) {
  TFGTSDigital ligado(true);
  const CasoAviso casos[] = {
      {"sem FAP", [](TCalculoEncargoTeste& t, TBase&) { t.FCDSIntegracaoFapEstab->EmptyDataSet(); },
       "Necessário Informar Percentual RAT e FAP em Configurações -> GPS -> Integração FAP.",
       "Funcionário 7 não processado."},
      {"sem local", [](TCalculoEncargoTeste& t, TBase&) { t.FCDSFuncLocal->EmptyDataSet(); },
       "Vincule lotação da configuração da filial", "Funcionário 7 não processado. Filial 1"},
      {"sem lotação da filial", [](TCalculoEncargoTeste& t, TBase&) { t.FCDSCfgEstabMOXLotacao->EmptyDataSet(); },
       "Vincule lotação da configuração da filial", "Funcionário 7 não processado. Filial 1"},
      {"lotação da filial futura",
       [](TCalculoEncargoTeste& t, TBase&) {
         t.FCDSCfgEstabMOXLotacao->First();
         t.FCDSCfgEstabMOXLotacao->Edit();
         // The lotação row exists but starts after the calculated month, which has a title of its
         // own, ending in "para o período", unlike a row that is absent.
         t.FCDSCfgEstabMOXLotacao->FieldByName("COMPETINICIAL")->SetAsDateTime(EncodeDate(2024, 2, 1));
         t.FCDSCfgEstabMOXLotacao->Post();
       },
       "Vincule lotação da configuração da filial para o período", "Funcionário 7 não processado."},
      {"outra empresa sem lotação",
       [](TCalculoEncargoTeste& t, TBase& b) {
         // The link to other company 40 is added without any lotação row for it, so the search
         // fails at the company itself.
         b.OutEmp = 40;
         t.FCDSOutraEmpEmp->AppendRecord({1, 40, 1, 1, 1, pl::Variant::Null()});
       },
       "Outra Empresa sem Lotação Tributária. Vincule a lotação Tributária no Cadastro da Outra Empresa. Código "
       "Outra Empresa: 40",
       "Funcionário 7 não processado."},
      {"concomitante sem organograma",
       [](TCalculoEncargoTeste& t, TBase&) {
         t.FCDSESocialCFG->First();
         t.FCDSESocialCFG->Edit();
         // This classification makes the company concomitant, and the branch's lotação is then not
         // enough: the organogram needs one of its own.
         t.FCDSESocialCFG->FieldByName("CLASSIFTRIB")->SetAsInteger(3);
         t.FCDSESocialCFG->Post();
       },
       "Empresa Concomitante, obrigatório vincular Lotação Organograma. Revise! Organograma 01",
       "Funcionário 7 não processado."},
  };
  for (const auto& c : casos) {
    for (const char* grupo : {"80", "82"}) {
      TCalculoEncargoTeste t;
      t.Regras({TRegra{}});
      TBase b;
      b.Grupo = grupo;
      c.preparar(t, b);
      // The cursors are indexed after the preparation and before Calcular; the tests that append
      // rows to the fixture keep the same order.
      t.IndexarCursores();
      EXPECT_EQ(t.Calcular({b}).RecordCount(), 0) << c.nome << " " << grupo;
      ASSERT_EQ(t.Avisos.Grupos().size(), 1u) << c.nome;
      EXPECT_EQ(t.Avisos.Grupos()[0].Titulo, c.titulo);
      ASSERT_EQ(t.Avisos.Grupos()[0].Itens.size(), 1u);
      EXPECT_EQ(t.Avisos.Grupos()[0].Itens[0].Texto, c.aviso);
    }
  }
}

// The rule accepts only activity 2, which both added lotações carry, so a recorded row also shows
// that the activity was read from the lotação chosen. The base with other company 40 takes that
// company's lotação, origin 1, although the organogram's is there too; the plain base takes the
// organogram's, origin 2.
TEST(EncargosFuncionario, LotacaoDaOutraEmpresaEDoOrganograma) {
  TCalculoEncargoTeste t;
  TRegra r;
  r.Listas["ATIVIDADESIMPLES"] = "2";
  t.Regras({r});
  // Organogram lotação: origin 2, with its own activity.
  t.FCDSOrganogramaLotacao->AppendRecord({1, 1, "01", D(2023, 6, 1), 2, 515, 2, 200, 2});
  // Other company of type 3 with its lotação: origin 1.
  t.FCDSOutraEmpEmp->AppendRecord({1, 40, 3, 2, 2, pl::Variant::Null()});
  t.FCDSOutraEmpEmpLotacao->AppendRecord({1, 40, D(2022, 1, 1), 1, 507, 4, 300, 2});
  // This row starts in May 2024, after the calculated month, so lotação 300 of 2022 is the one in
  // force.
  t.FCDSOutraEmpEmpLotacao->AppendRecord({1, 40, D(2024, 5, 1), 1, 507, 4, 301, 2});
  t.IndexarCursores();
  TBase org, outra;
  outra.OutEmp = 40;
  auto& ds = t.Calcular({org, outra});
  ASSERT_EQ(ds.RecordCount(), 2);
  ds.First();
  EXPECT_EQ(ds.FieldByName("ORIGEMLOTACAO")->AsInteger(), 2);
  EXPECT_EQ(ds.FieldByName("CODIGOLOTACAO")->AsInteger(), 200);
  ds.Next();
  EXPECT_EQ(ds.FieldByName("ORIGEMLOTACAO")->AsInteger(), 1);
  EXPECT_EQ(ds.FieldByName("CODIGOLOTACAO")->AsInteger(), 300);
  EXPECT_EQ(ds.FieldByName("CODIGOOUTEMP")->AsInteger(), 40);
}

// The indicator is the company's own setting, except for a construction company working for
// another company of type 1. There it falls from 1 to 0 when the option date is missing and the
// work is of kind 1, or of kind 2 with contract type 1. The rule accepts only the expected value,
// so one recorded row means that the indicator matched.
TEST(EncargosFuncionario, IndicadorDeDesoneracao) {
  struct {
    int desonera, construtora, tipoOutEmp, obra, empreitada;
    bool dataOpcao;
    int esperado;  // the DESONERA list value that fits
  } casos[] = {
      {0, 0, 0, 0, 0, false, 0},  {1, 0, 0, 0, 0, false, 1},  {1, 1, 0, 0, 0, false, 1},
      {1, 1, 2, 1, 0, false, 1},  {1, 1, 1, 1, 0, true, 1},   {1, 1, 1, 1, 0, false, 0},
      {1, 1, 1, 2, 1, true, 1},   {1, 1, 1, 3, 0, false, 1},  {1, 1, 1, 2, 2, false, 1},
      {1, 1, 1, 2, 1, false, 0},  {2, 0, 0, 0, 0, false, 2},
  };
  for (const auto& c : casos) {
    TCalculoEncargoTeste t;
    TRegra r;
    r.Listas["DESONERA"] = std::to_string(c.esperado);
    t.Regras({r});
    t.FCDSESocialCFG->First();
    t.FCDSESocialCFG->Edit();
    t.FCDSESocialCFG->FieldByName("DESNONERAFOLHA")->SetAsInteger(c.desonera);
    t.FCDSESocialCFG->FieldByName("INDCONSTRUTORA")->SetAsInteger(c.construtora);
    t.FCDSESocialCFG->Post();
    TBase b;
    // Type 0 in a case means no other company. Otherwise the company also gets a lotação, because
    // without one the base would end in a warning and the indicator would not be tested.
    if (c.tipoOutEmp != 0) {
      b.OutEmp = 40;
      t.FCDSOutraEmpEmp->AppendRecord(
          {1, 40, c.tipoOutEmp, c.obra, c.empreitada, c.dataOpcao ? D(2020, 1, 1) : pl::Variant::Null()});
      t.FCDSOutraEmpEmpLotacao->AppendRecord({1, 40, D(2022, 1, 1), 1, 507, 4, 300, 2});
      t.IndexarCursores();
    }
    EXPECT_EQ(t.Calcular({b}).RecordCount(), 1)
        << c.desonera << c.construtora << c.tipoOutEmp << c.obra << c.empreitada << c.dataOpcao;
  }
}

TEST(EncargosFuncionario, PosicionamentosSemLinha) {
  // No other-company link: -1 as for no other company; no harmful agent:
  // rate 0; no FAP row of the work: rate 0.
  TCalculoEncargoTeste t;
  // Three rules against one base: the first fits only when there is no type or registration of
  // another company, the second takes the harmful agent's rate and the third the work's RAT and
  // FAP.
  TRegra outraMenosUm, aposentadoria, fapObra;
  outraMenosUm.Listas["TIPOOUTRAEMP"] = "-1";
  outraMenosUm.Listas["TIPOINSCRIOUTRAEMP"] = "-1";
  aposentadoria.Regra = 2;
  aposentadoria.Tipo = 4;
  fapObra.Regra = 3;
  fapObra.Tipo = 3;
  t.Regras({outraMenosUm, aposentadoria, fapObra});
  TBase b;
  // Company 41 has no lotação either, so the organogram's row below places the base. Rules 2 and 3
  // then have rate 0, and a charge of zero leaves no row, so only rule 1 remains.
  b.OutEmp = 41;  // no OUTRAEMPEMP, OUTRAEMPRESA or FAP row
  t.FCDSOrganogramaLotacao->AppendRecord({1, 1, "01", D(2023, 6, 1), 2, 515, 2, 200, 2});
  t.IndexarCursores();
  auto& ds = t.Calcular({b});
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("REGRA")->AsInteger(), 1);

  // With the harmful agent and the work's FAP, both rates apply.
  TCalculoEncargoTeste u;
  u.Regras({aposentadoria, fapObra});
  // Agent "15" gives employee 7 the fifteen-year rate, 12, and the work's row gives 1.0 * 3.0 = 3.
  u.FCDSFuncAdicional->AppendRecord({1, 7, "15"});
  u.FCDSIntegracaoFapObra->AppendRecord({1, 41, 1.0, 3.0});
  u.FCDSOrganogramaLotacao->AppendRecord({1, 1, "01", D(2023, 6, 1), 2, 515, 2, 200, 2});
  u.IndexarCursores();
  auto& d2 = u.Calcular({b});
  ASSERT_EQ(d2.RecordCount(), 2);
  d2.First();
  EXPECT_EQ(d2.FieldByName("ALIQUOTA")->AsFloat(), 12);
  d2.Next();
  EXPECT_EQ(d2.FieldByName("ALIQUOTA")->AsFloat(), 3);
}

// Asking for a tax, variation and rule turns on the explanation of why it was not charged. Rule 2
// fails on its category list as well but was not asked for, so a single reason appears, with the
// base's value beside the rule's list.
TEST(EncargosFuncionario, DiagnosticoDaRegraSolicitada) {
  TCalculoEncargoTeste t;
  TRegra r;
  r.Listas["CATEGESOCIAL"] = "102;103";
  TRegra outra;
  outra.Regra = 2;
  outra.Listas["CATEGESOCIAL"] = "999";
  t.Regras({r, outra});
  t.Imposto = "1138";
  t.Variacao = "1";
  t.Regra = "1";
  TBase b;
  EXPECT_EQ(t.Calcular({b}).RecordCount(), 0);
  ASSERT_EQ(t.Avisos.Grupos().size(), 1u);
  EXPECT_EQ(t.Avisos.Grupos()[0].Titulo, "Motivo não ter processado imposto solicitado.");
  ASSERT_EQ(t.Avisos.Grupos()[0].Itens.size(), 1u);
  EXPECT_EQ(t.Avisos.Grupos()[0].Itens[0].Texto, "CATEGESOCIAL Base:101 - Regra:102;103");

  // Zeroed for the incidence: the reason names it.
  TCalculoEncargoTeste u;
  TRegra z;
  // The base has incidence 11 and the rule adds only 12. The rule itself fits, so the reason is
  // the zeroed value and not a list that refused the base.
  z.Soma = "12";
  u.Regras({z});
  u.Imposto = "1138";
  u.Variacao = "1";
  u.Regra = "1";
  EXPECT_EQ(u.Calcular({b}).RecordCount(), 0);
  ASSERT_EQ(u.Avisos.Grupos().size(), 1u);
  EXPECT_EQ(u.Avisos.Grupos()[0].Itens[0].Texto,
            "VALOR ZERADO. INCIDENCIAESOCIAL não está nem para somar, nem diminuir da base. INCIDENCIAESOCIAL: 11");
}

// Periods 20, 3 and 20 become "20;3"; in numeric order it would be "3;20".
TEST(EncargosFuncionario, PeriodosDaBase) {
  TCalculoEncargoTeste t;
  TBase a, b, c;
  a.Periodo = 20;
  b.Periodo = 3;
  c.Periodo = 20;
  auto base = TCalculoEncargoTeste::Bases({a, b, c});
  t.DefinirPeriodosDeCalculo(base.get());
  EXPECT_EQ(t.PeriodosCalculo(), "20;3");  // text order, no repetition
}

// --- third parties ------------------------------------------------------------------------

TEST(EncargosTerceiro, SomaAMesmaChaveEAposentadoriaZero) {
  // Of the three rules only the first leaves a row. The retirement rule has rate 0 for a third
  // party, and the group 82 rule does not fit these bases. The two bases share a key and are
  // summed: 1000 + 300 = 1300, and 20% of that is 260.
  TCalculoEncargoTeste t;
  TRegra r;
  TRegra apos;
  apos.Regra = 2;
  apos.Tipo = 4;
  TRegra fgts;
  fgts.Regra = 3;
  fgts.Grupo = "82";
  t.Regras({r, apos, fgts});
  t.FCDSFuncAdicional->AppendRecord({1, 7, "15"});  // an employee's agent never reaches a third party
  t.IndexarCursores();
  TBase a, b;
  a.Func = 5;
  b.Func = 5;
  b.Valor = 300;
  auto base = TCalculoEncargoTeste::BasesTerceiro({a, b});
  // Not written: no connection in this test; the in-memory rows are checked.
  t.CDSBaseCalcTerceiro = base.get();
  // The rows are built in memory before the write that fails, and they outlast the exception. A
  // failure before that point would show in the row count below.
  try {
    t.InserirCalculoEncargosTerceiro();
  } catch (...) {
  }
  auto& ds = *t.TerceiroPgtoEncargos();
  ASSERT_EQ(ds.RecordCount(), 1);
  ds.First();
  EXPECT_EQ(ds.FieldByName("CODIGOTERC")->AsInteger(), 5);
  EXPECT_EQ(ds.FieldByName("SEQ")->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(ds.FieldByName("BASECALCULO")->AsFloat(), 1300);
  EXPECT_DOUBLE_EQ(ds.FieldByName("VALOR")->AsFloat(), 260);
}

// The FAP is looked up by the establishment of the payment. Moving the payment to establishment 2
// and giving it a lotação leaves the FAP as the only thing lacking, and the warning names the
// third party instead of an employee.
TEST(EncargosTerceiro, SemFAPDoEstabelecimentoDoPagamento) {
  TCalculoEncargoTeste t;
  t.Regras({TRegra{}});
  t.FCDSTerceiroPgto->First();
  t.FCDSTerceiroPgto->Edit();
  t.FCDSTerceiroPgto->FieldByName("CODIGOESTAB")->SetAsInteger(2);
  t.FCDSTerceiroPgto->Post();
  t.FCDSCfgEstabMOXLotacao->AppendRecord({1, 2, D(2023, 1, 1), 3, 507, 1, 100});
  t.IndexarCursores();
  TBase a;
  a.Func = 5;
  auto base = TCalculoEncargoTeste::BasesTerceiro({a});
  // This step only builds the rows in memory, so it can be called directly and needs no
  // connection.
  t.InserirTerceiroPgtoEncargos(base.get());
  EXPECT_EQ(t.TerceiroPgtoEncargos()->RecordCount(), 0);
  ASSERT_EQ(t.Avisos.Grupos().size(), 1u);
  EXPECT_EQ(t.Avisos.Grupos()[0].Titulo,
            "Necessário Informar Percentual RAT e FAP em Configurações -> GPS -> Integração FAP.");
  EXPECT_EQ(t.Avisos.Grupos()[0].Itens[0].Texto, "Terceiro 5 não processado.");
}

}  // namespace
