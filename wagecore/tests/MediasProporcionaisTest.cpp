// Proportional value averages (procedures 048 and 049): the month vector of
// the base events' percentages, its divisor, and the event's result, the
// average percentage applied to a proportional amount of the values.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/MediasValorApoio.h"

using namespace teste_medias_valor;

namespace {

// Month of the vector; null when absent.
const TDadosMedia* Mes(const TDadosMediaItem* m, pl::TDateTime compet) {
  // Both a missing average and an average without a vector end here, so a test that expects the
  // month to be absent need not check them first. A test that goes on to read the entry has to
  // assert that the result is not null.
  if (!m || !m->VetorMedia) return nullptr;
  // The pointer returned points into the vector itself, not to a copy, so it is only good while
  // the scenario that holds the average is alive. Competences are compared for equality, so
  // callers pass the month in the same form as the rows, through M().
  for (int i = 0; i < m->VetorMedia->Count(); ++i)
    if ((*m->VetorMedia)[i].Competencia == compet) return &(*m->VetorMedia)[i];
  return nullptr;
}

// One row of the base event a month, with its reference.
std::vector<TLinhaCalc> Referencias(pl::TDateTime primeiro, const std::vector<double>& refs) {
  // The position in the list decides the month: {10, 10, 10} from January 2024 gives rows for
  // January, February and March. Fields not named in the initializer keep their defaults, and an
  // empty list gives no rows.
  std::vector<TLinhaCalc> l;
  for (std::size_t i = 0; i < refs.size(); ++i)
    l.push_back({.Compet = pl::IncMonth(primeiro, int(i)), .Refer = refs[i]});
  return l;
}

// ---- Month vector and divisor -----------------------------------------------------------------

struct TCasoVetor {
  // The defaults describe a 048 run without rows, and a case names just what differs. Divisor,
  // Meses and Media are expectations, so leaving them out means expecting zero.
  const char* Nome;
  int Proced = 48;
  std::vector<TLinhaCalc> Linhas{};
  int Divisor = 0;
  int Meses = 0;  // entries of the vector
  double Media = 0;
};

using MediasProporcionaisVetor = teste::TesteProcedimentosCasos<TCasoVetor>;

// Runs the procedure on a 13th-salary structure and checks three things apart: the divisor, the
// number of months kept, and the percentage stored as kind 71 of event 100. They are separate
// because 048 may keep a month that 049 drops while both divide the same sum.
TEST_P(MediasProporcionaisVetor, DivisorEMedia) {
  const TCasoVetor& k = GetParam();
  TCenarioValor s(k.Proced, "04.02.07.01");
  s.ComBase();
  s.Linhas(k.Linhas);
  s.Rodar();
  // An assert, not an expect: the lines below dereference the average and would crash the whole
  // run instead of failing one case.
  ASSERT_NE(s.Media(), nullptr) << k.Nome;
  EXPECT_EQ(s.Media()->Divisor, k.Divisor) << k.Nome;
  EXPECT_EQ(s.Media()->VetorMedia->Count(), k.Meses) << k.Nome;
  // The average is compared with a tolerance because 200 / 12 has no exact binary value.
  EXPECT_NEAR(s.h.TotalTipo(100, 71), k.Media, 1e-9) << k.Nome;
}

// March to October 2023, adding up to 4 x 30 + 4 x 20 = 200. The same sum gives 200 / 12, about
// 16.67, with the configured divisor of 048, and 200 / 8 = 25 with the counted months of 049.
const std::vector<TLinhaCalc> kOitoMeses = Referencias(M(2023, 3), {30, 30, 30, 30, 20, 20, 20, 20});

// Adds November 2023 as two rows of different calculation periods, 10 and -10. The month therefore
// has rows but a sum of zero, which tells "has rows" from "has a value". The total of 200 does not
// change, so the difference shows in the divisor and the month count.
std::vector<TLinhaCalc> ComMesAnulado() {
  std::vector<TLinhaCalc> l = kOitoMeses;
  l.push_back({.Compet = M(2023, 11), .Per = 1, .Refer = 10});
  l.push_back({.Compet = M(2023, 11), .Per = 2, .Refer = -10});
  return l;
}

// 048 keeps the divisor of 12 whatever the rows are, even with none, and counts the cancelled
// November as a ninth entry. 049 divides by the months left with a value, so without rows its
// divisor is 0 and the average must still come out as 0. In the collective-agreement case just
// April and July count: (10 + 30) / 2 = 20.
INSTANTIATE_TEST_SUITE_P(
    Tabela, MediasProporcionaisVetor,
    ::testing::Values(
        TCasoVetor{.Nome = "048: oito meses, divisor configurado", .Linhas = kOitoMeses, .Divisor = 12, .Meses = 8,
                   .Media = 200.0 / 12},
        TCasoVetor{.Nome = "049: oito meses com valor", .Proced = 49, .Linhas = kOitoMeses, .Divisor = 8, .Meses = 8,
                   .Media = 25},
        TCasoVetor{.Nome = "049: mês que se anula sai de novo", .Proced = 49, .Linhas = ComMesAnulado(),
                   .Divisor = 8, .Meses = 8, .Media = 25},
        TCasoVetor{.Nome = "048: mês que se anula conta", .Linhas = ComMesAnulado(), .Divisor = 12, .Meses = 9,
                   .Media = 200.0 / 12},
        TCasoVetor{.Nome = "049: sem linhas", .Proced = 49, .Divisor = 0, .Meses = 0, .Media = 0},
        TCasoVetor{.Nome = "048: sem linhas", .Divisor = 12, .Meses = 0, .Media = 0},
        // Collective-agreement payrolls and their complements never count;
        // a plain complementary payroll does.
        TCasoVetor{.Nome = "049: tipos 6 e 7 de dissídio ficam de fora",
                   .Proced = 49,
                   .Linhas = {{.Compet = M(2023, 4), .Refer = 10},
                              {.Compet = M(2023, 5), .TipoCalc = tncfFolhaDissidioColet, .Refer = 10},
                              {.Compet = M(2023, 6), .TipoCalc = tncfFolhaCompl, .SindDiss = 3, .Refer = 10},
                              {.Compet = M(2023, 7), .TipoCalc = tncfFolhaCompl, .Refer = 30}},
                   .Divisor = 2,
                   .Meses = 2,
                   .Media = 20}));

}  // namespace

using MediasProporcionais = teste::TesteProcedimentos;

// The maternity structure looks back six months from March 2024, to September 2023, unless the
// admission is later. An admission on 10 November 2023 moves the start to November and leaves four
// months, November to February. MesesMedia stays 6 even then; it is the divisor, and in 048 also
// the greatest months, that shrink.
TEST_F(MediasProporcionais, MaternidadeTomaSeisMeses) {
  struct Caso {
    const char* nome;
    int proced;
    pl::TDateTime admissao;
    pl::TDateTime inicio;
    int divisor, maior;
  };
  const Caso casos[] = {
      {"048", 48, pl::EncodeDate(2010, 1, 4), M(2023, 9), 6, 6},
      {"048, admitida há quatro meses", 48, pl::EncodeDate(2023, 11, 10), M(2023, 11), 4, 4},
      // 049 counts the months that have a value; the greatest stay configured.
      {"049", 49, pl::EncodeDate(2010, 1, 4), M(2023, 9), 6, 12},
      {"049, admitida há quatro meses", 49, pl::EncodeDate(2023, 11, 10), M(2023, 11), 4, 12},
  };
  for (const auto& k : casos) {
    TCenarioValor s(k.proced, "02.04.07.01");
    s.ComBase();
    s.Admissao(k.admissao);
    // Twelve rows are supplied, more than the window takes, so the window itself is under test: if
    // 048 added all of them over its divisor of 6, the average would be 360 / 6 = 60 instead of
    // 30.
    s.Linhas(Referencias(M(2023, 3), std::vector<double>(12, 30)));
    s.Rodar();
    EXPECT_EQ(s.Proc().CompetInicial(), k.inicio) << k.nome;
    EXPECT_EQ(s.Proc().CompetFinal(), M(2024, 3)) << k.nome;
    EXPECT_EQ(s.Proc().MesesMedia(), 6) << k.nome;
    ASSERT_NE(s.Media(), nullptr) << k.nome;
    EXPECT_EQ(s.Media()->Divisor, k.divisor) << k.nome;
    EXPECT_EQ(s.Media()->Maior, k.maior) << k.nome;
    EXPECT_DOUBLE_EQ(s.h.TotalTipo(100, 71), 30) << k.nome;
  }
}

TEST_F(MediasProporcionais, EstruturasSemVetor) {
  struct Caso {
    const char* nome;
    int proced;
    const char* estrutura;
    int adto13;  // union field 11
    bool carrega;
  };
  const Caso casos[] = {
      {"terceiro grupo não é 07", 48, "04.02.01.01", 1, false},
      {"049: 13º pelos dias de licença", 49, "04.05.11.07", 1, false},
      {"adiantamento do 13º sem média", 48, "04.01.07.01", 0, false},
      {"adiantamento do 13º com média", 48, "04.01.07.01", 1, true},
      {"049: adiantamento do 13º sem média", 49, "04.01.07.01", 0, false},
  };
  for (const auto& k : casos) {
    TCenarioValor s(k.proced, k.estrutura, tncfNormal, M(2024, 3), {{11, k.adto13}, {15, 12}, {16, 12}, {17, 12}});
    s.ComBase();
    s.Linhas(Referencias(M(2023, 3), std::vector<double>(12, 30)));
    s.Rodar();
    // The cache is checked for presence in both directions. The zero total is checked just for the
    // cases that load nothing, since the others do get an average.
    EXPECT_EQ(s.Cache() != nullptr, k.carrega) << k.nome;
    if (!k.carrega) { EXPECT_DOUBLE_EQ(s.h.TotalTipo(100, 71), 0) << k.nome; }
  }
}

// Checks when the month being calculated enters its own average. The December payroll uses January
// 2024 to January 2025, while the November one ends on the current month and still adds it. In the
// 13th-salary calculation the window is the same for both procedures, yet 048 adds the month and
// 049 does not.
TEST_F(MediasProporcionais, MesAtualDoDecimoTerceiro) {
  struct Caso {
    const char* nome;
    int proced;
    int tipoCalc;
    pl::TDateTime compet;
    pl::TDateTime inicio, fim;
    double atual;  // the current month's entry; -1 when absent
  };
  const Caso casos[] = {
      // The current reference enters rounded to a whole number, halves to even.
      {"048: folha de dezembro", 48, tncfNormal, M(2024, 12), M(2024, 1), M(2025, 1), 24},
      {"049: folha de dezembro", 49, tncfNormal, M(2024, 12), M(2024, 1), M(2025, 1), 24},
      {"048: novembro também soma o mês", 48, tncfNormal, M(2024, 11), M(2023, 11), M(2024, 11), 24},
      {"048: cálculo do 13º", 48, tncfDecTerSal, M(2024, 12), M(2023, 12), M(2024, 12), 24},
      {"049: cálculo do 13º nunca soma", 49, tncfDecTerSal, M(2024, 12), M(2023, 12), M(2024, 12), -1},
  };
  for (const auto& k : casos) {
    TCenarioValor s(k.proced, "04.02.07.01", k.tipoCalc, k.compet);
    s.ComBase();
    // The current month has no stored row, so its entry must carry the code of the running
    // calculation. The 9 set here is what is expected below in CodigoPerCalculo.
    s.h.c.FCodigoPerCalc = 9;
    s.Linhas(Referencias(M(2024, 1), {10, 10, 10}));
    // The reference of 24.5 is chosen for the rounding: halves to even give 24, while rounding
    // halves up would give 25.
    s.h.Calculado(200, 100, 0, 24.5);
    s.Rodar();
    EXPECT_EQ(s.Proc().CompetInicial(), k.inicio) << k.nome;
    EXPECT_EQ(s.Proc().CompetFinal(), k.fim) << k.nome;
    const TDadosMedia* atual = Mes(s.Media(), k.compet);
    // A negative expectation stands for "no entry". The case ends here because the checks that
    // follow read the entry.
    if (k.atual < 0) {
      EXPECT_EQ(atual, nullptr) << k.nome;
      continue;
    }
    ASSERT_NE(atual, nullptr) << k.nome;
    EXPECT_DOUBLE_EQ(atual->Valor, k.atual) << k.nome;
    EXPECT_EQ(atual->CodigoPerCalculo, 9) << k.nome;
  }
}

// A complementary payroll recalculates the whole month, so it may add just what the earlier
// payroll did not have. The calculated 30 less the 10 of calculation 1 leaves 20, and the month
// ends at 10 + 20 = 30. Adding the full 30 would give 40.
TEST_F(MediasProporcionais, SegundaComplementarSomaSoADiferenca) {
  TCenarioValor s(48, "04.02.07.01", tncfFolhaCompl, M(2024, 12));
  s.ComBase();
  s.h.Memoria(true);
  s.h.c.FCodigoPerCalc = 9;
  s.h.c.FCodigoPerCalcCompl = 5;
  s.h.c.FAvos13ComLicMat = 12;
  s.h.Total(100, 1, 1200);
  // The second row belongs to calculation 5, the one named in FCodigoPerCalcCompl. Its 4 must not
  // count: if it did, the difference in the memory text would be 16 instead of 20.
  s.Linhas({{.Compet = M(2024, 12), .Per = 1, .Refer = 10},
            {.Compet = M(2024, 12), .Per = 5, .TipoCalc = tncfFolhaCompl, .Refer = 4}});
  s.h.Calculado(200, 100, 0, 30);
  const auto r = s.Rodar();
  const TDadosMedia* dez = Mes(s.Media(), M(2024, 12));
  ASSERT_NE(dez, nullptr);
  EXPECT_DOUBLE_EQ(dez->Valor, 30);
  EXPECT_DOUBLE_EQ(dez->Quantidade, 30);
  EXPECT_NE(r.Memoria.find("Per Calc: 9 - Complementar, Compet: 12/2024 = 20"), std::string::npos) << r.Memoria;
}

// The month of termination enters the vector and the oldest one leaves, so twelve entries and the
// divisor of 12 remain. Of the twelve rows of 10, eleven stay: (110 + 40) / 12 = 12.5. Keeping
// March 2023 as well would give 160 / 12. Both procedures must agree here.
TEST_F(MediasProporcionais, RescisaoUltimoMesOuMaiorTrocaOPrimeiroMes) {
  for (int proced : {48, 49}) {
    TCenarioValor s(proced, "05.12.07.01", tncfRescisao, M(2024, 3), {{15, 12}, {16, 12}, {17, 12}, {91, 3}});
    s.ComBase();
    s.h.c.FRescisao13 = "Proporc";
    s.h.c.FAvos13ComLicMat = 3;
    s.h.c.FDataDemFunc = pl::EncodeDate(2024, 3, 15);
    s.Linhas(Referencias(M(2023, 3), std::vector<double>(12, 10)));
    s.h.Calculado(200, 100, 0, 40);
    s.Rodar();
    ASSERT_NE(s.Media(), nullptr) << proced;
    EXPECT_EQ(s.Media()->Divisor, 12) << proced;
    EXPECT_EQ(Mes(s.Media(), M(2023, 3)), nullptr) << proced;
    EXPECT_NE(Mes(s.Media(), M(2024, 3)), nullptr) << proced;
    EXPECT_DOUBLE_EQ(s.h.TotalTipo(100, 71), (110.0 + 40) / 12) << proced;
  }
}

// Months whose twelfths a working-time reduction removed stay out of the
// vector, also as months without value: under the union's rule of the three
// greatest and three smallest months they would push a real month out.
TEST_F(MediasProporcionais, MesesPerdidosPelaReducaoNaoEntramComoMesesSemValor) {
  // The 13th-salary calculation of December 2023 looks back over twelve months, December 2022 to
  // November 2023. Two of them are lost to the reduction, which is where the divisor of 10 comes
  // from.
  TCenarioValor s(48, "04.02.07.01", tncfDecTerSal, M(2023, 12),
                  {{15, 12}, {16, 12}, {17, 12}, {82, 15}});
  s.ComBase();
  // The exception rule is spread over three cursors that must agree on union 5 and sequence 1: the
  // rule itself, the events it covers (100, the base event) and the detail with its months,
  // greatest months and divisor. Changing one key alone disconnects the rule from the event.
  s.h.c.FcurSindExcecaoMedia = teste_container::Cursor(
      {{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"CODIGOMOEDA"}, {"DIACONVERSAO"}, {"TIPOMEDIAVALVAR"},
       {"TIPOMEDIAHORAEXT"}, {"DESCMENORVALMEDIA", pl::ftString}, {"FORMACALCULO"}, {"CONSIDMEDIA"}},
      {{5, 1, 0, 0, 0, 0, std::string("0"), 1, 2}}, "CODIGOSIND;SEQEXCECAOMEDIA");
  s.h.c.FcurSindExcecaoMediaEvento = teste_container::Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"CODIGOEVENTO"}},
                                                             {{5, 1, 100}}, "CODIGOSIND;CODIGOEVENTO;SEQEXCECAOMEDIA");
  s.h.c.FcurSindExcecaoMediaDet =
      teste_container::Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"MESESMEDIA"}, {"MAIORMEDIA"}, {"DIVMEDIA"}},
                              {{5, 1, 12, 12, 12}}, "CODIGOSIND;SEQEXCECAOMEDIA;MESESMEDIA");
  // February and March 2023 under a reduction agreement: their twelfths are lost.
  s.h.c.FcurMediasReducao = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDate}, {"DATAFINAL", pl::ftDate}},
      {{1, 7, D(pl::EncodeDate(2023, 2, 1)), D(pl::EncodeDate(2023, 3, 31))}},
      "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
  s.h.c.FcurCfgEmpresaMox = THarnessProcedimento::CursorPosicional(
      40, {{{0, 1}, {39, std::string("0")}}}, false, {{0, "CODIGOEMPRESA"}, {39, "CONSIDERAREDUCAO13MEDIA"}});
  // Values 10 to 80 in eight months; October and November without rows.
  std::vector<TLinhaCalc> l;
  const pl::TDateTime meses[] = {M(2022, 12), M(2023, 1), M(2023, 4), M(2023, 5),
                                 M(2023, 6),  M(2023, 7), M(2023, 8), M(2023, 9)};
  // The values rise with the months, 10 in December 2022 up to 80 in September 2023, and no two
  // are alike. The sum therefore tells exactly which months were picked.
  for (int i = 0; i < 8; ++i) l.push_back({.Compet = meses[i], .Refer = 10.0 * (i + 1)});
  // The lost months get rows of 99, above every real value. If they were let in, they would take
  // places among the three greatest months and the average would change at once.
  l.push_back({.Compet = M(2023, 2), .Refer = 99});
  l.push_back({.Compet = M(2023, 3), .Refer = 99});
  s.Linhas(l);
  s.Rodar();
  ASSERT_NE(s.Media(), nullptr);
  // October and November have no rows but still count in the divisor; just the two lost months are
  // taken off: 12 - 2 = 10.
  EXPECT_EQ(s.Media()->Divisor, 10);
  EXPECT_EQ(Mes(s.Media(), M(2023, 2)), nullptr);
  EXPECT_EQ(Mes(s.Media(), M(2023, 3)), nullptr);
  // 10 + 20 + 30 + 60 + 70 + 80 over the ten months that count.
  EXPECT_DOUBLE_EQ(s.h.TotalTipo(100, 71), 27);
}

// Union field 9 is 1 in each case, and the exception rule brings 2. 048 gives 1 without the rule
// and 2 with it, while 049 stays at 0 although the union field is filled.
TEST_F(MediasProporcionais, TipoMediaHoraExtraDo048) {
  struct Caso {
    int proced;
    bool excecao;
    int tipo;
  };
  // The exception's kind wins over the union's; 049 never loads it.
  const Caso casos[] = {{48, false, 1}, {48, true, 2}, {49, false, 0}};
  for (const auto& k : casos) {
    TCenarioValor s(k.proced, "04.02.07.01", tncfNormal, M(2024, 3), {{9, 1}, {15, 12}, {16, 12}, {17, 12}});
    s.ComBase();
    // The three cursors have to be set before the run, and the sixth value of the first one,
    // TIPOMEDIAHORAEXT, is the 2 expected for the kind. No rows are needed, as the test reads just
    // the kind from the procedure.
    if (k.excecao) {
      s.h.c.FcurSindExcecaoMedia = teste_container::Cursor(
          {{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"CODIGOMOEDA"}, {"DIACONVERSAO"}, {"TIPOMEDIAVALVAR"},
           {"TIPOMEDIAHORAEXT"}, {"DESCMENORVALMEDIA", pl::ftString}, {"FORMACALCULO"}, {"CONSIDMEDIA"}},
          {{5, 1, 0, 0, 0, 2, std::string("0"), 1, 0}}, "CODIGOSIND;SEQEXCECAOMEDIA");
      s.h.c.FcurSindExcecaoMediaEvento = teste_container::Cursor(
          {{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"CODIGOEVENTO"}}, {{5, 1, 100}},
          "CODIGOSIND;CODIGOEVENTO;SEQEXCECAOMEDIA");
      s.h.c.FcurSindExcecaoMediaDet =
          teste_container::Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"MESESMEDIA"}, {"MAIORMEDIA"}, {"DIVMEDIA"}},
                                  {{5, 1, 12, 12, 12}}, "CODIGOSIND;SEQEXCECAOMEDIA;MESESMEDIA");
    }
    s.Rodar();
    EXPECT_EQ(s.Proc().TipoMediaHoraExt(), k.tipo) << k.proced << " " << k.excecao;
  }
}

// ---- Event result -----------------------------------------------------------------------------

namespace {

// One row holds the inputs of a run and the result expected from it. A case that gives no Valor,
// Base or Referencia expects all three to be zero, which is how the table states that an event is
// not due.
struct TCasoEvento {
  const char* Nome;
  const char* Estrutura;
  int Proced = 48;
  int Tipo = tncfNormal;
  double Media = 0;    // average percentage (kind 71)
  double Valores = 0;  // values base (kind 1)
  // A percentage of the values base: 50 turns 3000 into 1500 and halves the result. The default of
  // 0 leaves the base whole, it does not bring it to zero.
  double ValorCalculo = 0;
  std::vector<std::tuple<int, int, int>> Situacoes{};  // situation, day, night minutes
  std::string Rescisao13{};
  int AuxMatern = 0;
  int DiasLicMat = 0;
  pl::TDateTime Compet = M(2024, 3);
  double Valor = 0, Base = 0, Referencia = 0;
  bool Gravar = true;
};

using MediasProporcionaisEvento = teste::TesteProcedimentosCasos<TCasoEvento>;

// The average percentage and the values base are put straight into the totals, without base events
// or rows. The test thus covers just the last step, from the two totals to the event's value, base
// and reference; the month vector has its own tests above.
TEST_P(MediasProporcionaisEvento, BaseReferenciaEValor) {
  const TCasoEvento& k = GetParam();
  TCenarioValor s(k.Proced, k.Estrutura, k.Tipo, k.Compet, {{12, 50}}, k.ValorCalculo);
  s.h.Total(100, 71, k.Media);
  s.h.Total(100, 1, k.Valores);
  for (auto [sit, d, n] : k.Situacoes) s.h.Situacao(sit, d, n);
  s.h.c.FRescisao13 = k.Rescisao13;
  s.h.c.FAuxMatern = k.AuxMatern;
  s.h.c.FDiasLicMat = k.DiasLicMat;
  // Both day counts get the same number. A case with 60 days expects a reference of 60, so the two
  // must not be added up.
  s.h.c.FDiasLicMatProrrog = k.DiasLicMat;
  // The four counts of twelfths differ on purpose, so that taking the wrong one shows in the
  // result: 1200 / 12 at 20 % is 20 a twelfth, hence 120 with 6 twelfths, 100 with 5 and 20 with
  // 1.
  s.h.c.FAvos13 = 5;
  s.h.c.FAvos13ComLicMat = 6;
  s.h.c.FAvos13LicMat = 2;
  s.h.c.FAvos13API = 1;
  const auto r = s.Rodar();
  EXPECT_NEAR(r.Valor, k.Valor, 0.005) << k.Nome;
  EXPECT_NEAR(r.Base, k.Base, 1e-6) << k.Nome;
  EXPECT_NEAR(r.Referencia, k.Referencia, 1e-6) << k.Nome;
  // Only an event with a value is recorded.
  if (k.Valor > 0) { EXPECT_EQ(r.Gravar, k.Gravar) << k.Nome; }
}

// Hours are in minutes, and 13200 is the monthly load of 220 hours. Day and night minutes add up:
// 2000 + 640 gives the same 600 as 2640 by day. "Exchanged" means that Base holds the proportional
// amount and Referencia the percentage; elsewhere it is the reverse. The advance also takes the 50
// % of union field 12: 1200 x 50 % / 12 x 5 = 250, and 20 % of that is 50. Maternity is 3600 / 12
// / 30 = 10 a day, 600 for 60 days, and 120 at 20 %.
INSTANTIATE_TEST_SUITE_P(
    Tabela, MediasProporcionaisEvento,
    ::testing::Values(
        // 3000 / 13200 * 2640 = 600 at 30 %: base and reference exchanged.
        TCasoEvento{.Nome = "auxílio-doença", .Estrutura = "02.01.07.01", .Media = 30, .Valores = 3000,
                    .Situacoes = {{3, 2640, 0}}, .Valor = 180, .Base = 600, .Referencia = 30},
        TCasoEvento{.Nome = "valor cálculo 50 reduz os valores", .Estrutura = "02.01.07.01", .Media = 30,
                    .Valores = 3000, .ValorCalculo = 50, .Situacoes = {{3, 2640, 0}}, .Valor = 90, .Base = 300,
                    .Referencia = 30},
        TCasoEvento{.Nome = "licença fora da tabela", .Estrutura = "02.05.08.01", .Media = 30, .Valores = 3000,
                    .Situacoes = {{10, 2640, 0}}},
        TCasoEvento{.Nome = "048: licença médica fora da tabela", .Estrutura = "02.05.07.01", .Media = 30,
                    .Valores = 3000, .Situacoes = {{10, 2640, 0}}},
        TCasoEvento{.Nome = "049: licença médica pela situação 10", .Estrutura = "02.05.07.01", .Proced = 49,
                    .Media = 30, .Valores = 3000, .Situacoes = {{10, 2640, 0}}, .Valor = 180, .Base = 600,
                    .Referencia = 30},
        // Half the hours, and no exchange.
        TCasoEvento{.Nome = "fim de contrato pela empresa", .Estrutura = "05.02.07.01", .Tipo = tncfRescisao,
                    .Media = 30, .Valores = 3000, .Situacoes = {{83, 2640, 0}}, .Valor = 90, .Base = 30,
                    .Referencia = 300},
        TCasoEvento{.Nome = "aviso indenizado", .Estrutura = "05.08.07.01", .Tipo = tncfRescisao, .Media = 30,
                    .Valores = 3000, .Situacoes = {{80, 2000, 640}}, .Valor = 180, .Base = 30, .Referencia = 600},
        TCasoEvento{.Nome = "férias proporcionais trocam base e referência", .Estrutura = "05.11.07.01",
                    .Tipo = tncfRescisao, .Media = 30, .Valores = 3000, .Situacoes = {{86, 2640, 0}}, .Valor = 180,
                    .Base = 600, .Referencia = 30},
        // 13th salary: twelfths and the factor of the values per month.
        TCasoEvento{.Nome = "13º", .Estrutura = "04.02.07.01", .Media = 20, .Valores = 1200, .Valor = 120,
                    .Base = 20, .Referencia = 6, .Gravar = false},
        TCasoEvento{.Nome = "13º no cálculo do 13º", .Estrutura = "04.02.07.01", .Tipo = tncfDecTerSal, .Media = 20,
                    .Valores = 1200, .Valor = 120, .Base = 20, .Referencia = 6},
        TCasoEvento{.Nome = "13º na rescisão proporcional", .Estrutura = "04.02.07.01", .Tipo = tncfRescisao,
                    .Media = 20, .Valores = 1200, .Rescisao13 = "Proporc"},
        TCasoEvento{.Nome = "13º complementar da rescisão", .Estrutura = "04.02.07.01", .Tipo = tncfRescisao,
                    .Media = 20, .Valores = 1200, .Rescisao13 = "Complem", .Valor = 120, .Base = 20, .Referencia = 6,
                    .Gravar = false},
        TCasoEvento{.Nome = "adiantamento do 13º", .Estrutura = "04.01.07.01", .Media = 20, .Valores = 1200,
                    .Valor = 50, .Base = 20, .Referencia = 5},
        TCasoEvento{.Nome = "adiantamento do 13º em dezembro", .Estrutura = "04.01.07.01", .Media = 20,
                    .Valores = 1200, .Compet = M(2024, 12)},
        // Maternity days: values / 12 / 30 a day.
        TCasoEvento{.Nome = "licença-maternidade na rescisão", .Estrutura = "05.15.07.01", .Tipo = tncfRescisao,
                    .Media = 20, .Valores = 3600, .Rescisao13 = "Proporc", .AuxMatern = 1, .DiasLicMat = 60,
                    .Valor = 120, .Base = 20, .Referencia = 60},
        TCasoEvento{.Nome = "licença-maternidade paga pela empresa", .Estrutura = "05.15.07.01",
                    .Tipo = tncfRescisao, .Media = 20, .Valores = 3600, .Rescisao13 = "Proporc", .AuxMatern = 2,
                    .DiasLicMat = 60},
        TCasoEvento{.Nome = "048: 13º pelos dias sem média", .Estrutura = "04.05.11.07", .Media = 20,
                    .Valores = 3600, .DiasLicMat = 60},
        TCasoEvento{.Nome = "049: 13º pelos dias sem média", .Estrutura = "04.05.11.07", .Proced = 49,
                    .Media = 20, .Valores = 3600, .DiasLicMat = 60, .Valor = 120, .Base = 20, .Referencia = 60,
                    .Gravar = false},
        // Termination 13th salary: the twelfths differ between the procedures.
        TCasoEvento{.Nome = "048: 13º proporcional da rescisão", .Estrutura = "05.12.07.01", .Tipo = tncfRescisao,
                    .Media = 20, .Valores = 1200, .Rescisao13 = "Proporc", .Valor = 120, .Base = 20,
                    .Referencia = 6},
        TCasoEvento{.Nome = "049: 13º proporcional da rescisão", .Estrutura = "05.12.07.01", .Proced = 49,
                    .Tipo = tncfRescisao, .Media = 20, .Valores = 1200, .Rescisao13 = "Proporc", .Valor = 100,
                    .Base = 20, .Referencia = 5},
        TCasoEvento{.Nome = "048: 13º do aviso indenizado", .Estrutura = "05.13.07.01", .Tipo = tncfRescisao,
                    .Media = 20, .Valores = 1200, .Situacoes = {{80, 6600, 0}}, .Valor = 20, .Base = 20,
                    .Referencia = 1},
        TCasoEvento{.Nome = "049: 13º do aviso indenizado", .Estrutura = "05.13.07.01", .Proced = 49,
                    .Tipo = tncfRescisao, .Media = 20, .Valores = 1200, .Situacoes = {{80, 6600, 0}}, .Valor = 120,
                    .Base = 20, .Referencia = 6}));

}  // namespace

// Advances already paid in the same year are taken off the new one: 500 - 100 - 50 = 350. With a
// base of 1200 the advance is just 50, less than the 150 paid, and the result stops at 0 instead
// of going negative. Without the discount, an earlier payment means that nothing more is paid.
TEST_F(MediasProporcionais, AdiantamentoDo13DescontaOsJaPagosNoAno) {
  struct Caso {
    const char* nome;
    double valores;
    bool descontar;
    double valor;
  };
  // 12000 * 50 % / 12 = 500 a twelfth, 5 twelfths at 20 %: 500.
  const Caso casos[] = {
      {"desconta 100 e 50", 12000, true, 350},
      {"desconto maior que o valor", 1200, true, 0},
      {"adiantamento já pago sem desconto", 12000, false, 0},
  };
  for (const auto& k : casos) {
    TCenarioValor s(48, "04.01.07.01", tncfNormal, M(2024, 3), {{12, 50}});
    s.h.Memoria(true);
    s.h.Total(100, 71, 20);
    s.h.Total(100, 1, k.valores);
    s.h.c.FAvos13 = 5;
    // The callback stands in for the decision whether to discount. It captures the case by
    // reference, which is fine because it is called during Rodar, inside the same turn of the
    // loop.
    s.Proc().FDescontarValoresJaPagos13 = [&](int) { return k.descontar; };
    // The 70 of November 2023 belongs to the year before and must not be discounted; taking it off
    // too would leave 280. The three rows have different calculation codes so that the memory text
    // can show which were used.
    s.Linhas({{.Compet = M(2023, 11), .Valor = 70, .Per = 3, .Estrut = "04.01.07.01", .Evento = 100},
              {.Compet = M(2024, 1), .Valor = 100, .Per = 4, .Estrut = "04.01.07.01", .Evento = 100},
              {.Compet = M(2024, 2), .Valor = 50, .Per = 5, .Estrut = "04.01.07.01", .Evento = 100}});
    const auto r = s.Rodar();
    EXPECT_NEAR(r.Valor, k.valor, 0.005) << k.nome;
    // The discount lines are looked for in the case that still pays something. Calculation 3 must
    // not appear among them.
    if (k.valor > 0) {
      EXPECT_NE(r.Memoria.find("Desconto, Per Calc: 4 = 100"), std::string::npos) << r.Memoria;
      EXPECT_NE(r.Memoria.find("Desconto, Per Calc: 5 = 50"), std::string::npos) << r.Memoria;
      EXPECT_EQ(r.Memoria.find("Desconto, Per Calc: 3"), std::string::npos) << r.Memoria;
    }
  }
}

TEST_F(MediasProporcionais, FeriasVencidasNaRescisao) {
  struct Caso {
    const char* nome;
    int proced;
    double dias1, dias2;
    double valor, base, referencia;
  };
  const Caso casos[] = {
      // By acquisition period (union kind 1): 1320 / 13200 * 13200 / 40 * 30 at
      // 30 %, and 660 / 13200 * 13200 / 40 * 10 at 30 %; no exchange.
      {"048: por período aquisitivo", 48, 30, 10, 297 + 49.5, 60, 990 + 165},
      // Receipts without vacation days share no hours instead of dividing by zero.
      {"048: recibos sem dias", 48, 0, 0, 0, 0, 0},
      // 049 never takes the acquisition periods: 3000 / (13200 * 2) * 13200 = 1500,
      // two halves of 750 at the 60 % of both receipts' averages, exchanged.
      {"049: pelos recibos", 49, 30, 10, 900, 1500, 60},
  };
  // Union field 9 is 1, the kind by acquisition period. 048 follows it and 049 does not, so the
  // same data lead to two different calculations.
  for (const auto& k : casos) {
    TCenarioValor s(k.proced, "05.10.07.01", tncfRescisao, M(2024, 3), {{9, 1}, {15, 12}, {16, 12}, {17, 12}});
    s.ComBase();
    s.h.Memoria(true);
    s.h.Situacao(85, 13200, 0);
    const pl::TDateTime p1 = pl::EncodeDate(2021, 2, 10), p2 = pl::EncodeDate(2022, 2, 10);
    // Two receipts with 30 and 10 days: 40 days in all, which is the divisor used to share the
    // hours. With both at 0 that divisor would be zero, hence the second case.
    s.Recibo(3, p1, 1, k.dias1);
    s.Recibo(3, p2, 1, k.dias2);
    s.Linhas(Referencias(M(2023, 3), std::vector<double>(12, 30)));
    // The total of 3000 differs from the 1320 + 660 = 1980 held by acquisition period, so the
    // result shows which source was used: 048 must take the periods, 049 the total.
    s.h.Total(100, 1, 3000);
    s.h.c.EncontrarTipoPerAquis(100, 0, 1, p1)->Total = 1320;
    s.h.c.EncontrarTipoPerAquis(100, 0, 1, p2)->Total = 660;
    const auto r = s.Rodar();
    EXPECT_NEAR(r.Valor, k.valor, 0.005) << k.nome;
    EXPECT_NEAR(r.Base, k.base, 1e-6) << k.nome;
    EXPECT_NEAR(r.Referencia, k.referencia, 1e-6) << k.nome;
    if (k.proced == 48 && k.valor > 0) {
      EXPECT_NE(r.Memoria.find("Fórmula: ( Valor Media Prop * Referencia * Base / 100 )"), std::string::npos)
          << r.Memoria;
      // The text shows the first receipt's share, 30 of the 40 days. It is not looked for in the
      // case without days, whose value is zero.
      EXPECT_NE(r.Memoria.find(" / 40 * 30) "), std::string::npos) << r.Memoria;
    }
  }
}

// Uses the inputs of the sickness-leave case in the table, so the amounts are already covered
// there. What is checked here is that the memory explains them: the formula of the event and that
// of the proportional base.
TEST_F(MediasProporcionais, MemoriaDoAfastamento) {
  TCenarioValor s(48, "02.01.07.01");
  s.h.Memoria(true);
  s.h.Total(100, 71, 30);
  s.h.Total(100, 1, 3000);
  s.h.Situacao(3, 2640, 0);
  const auto r = s.Rodar();
  EXPECT_NE(r.Memoria.find("Média Proporcional = 1"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("(Méd Proporc * Referência * Base Calc Méd Vlr / 100)"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("(Base Calc Vlrs / Carga Mensal) * (Horas Diurnas + Horas Noturnas)"), std::string::npos)
      << r.Memoria;
}

// A month removed as without value takes its memory lines with it (049);
// 048 keeps the month and its lines.
TEST_F(MediasProporcionais, MemoriaDosMesesDoVetor) {
  struct Caso {
    int proced;
    bool maio;
    const char* divisor;
  };
  // April has 30, while May has 10 and -10 and so cancels out. 048 keeps May and divides by 12;
  // 049 drops it, which leaves one month and a divisor of 1.
  const Caso casos[] = {{48, true, "Divisor Encontrado:  = 12"}, {49, false, "Divisor Encontrado:  = 1"}};
  for (const auto& k : casos) {
    TCenarioValor s(k.proced, "04.02.07.01");
    s.ComBase();
    s.h.Memoria(true);
    s.h.c.FAvos13ComLicMat = 12;
    s.h.Total(100, 1, 1200);
    s.Linhas({{.Compet = M(2023, 4), .Refer = 30},
              {.Compet = M(2023, 5), .Per = 1, .Refer = 10},
              {.Compet = M(2023, 5), .Per = 2, .Refer = -10}});
    const auto r = s.Rodar();
    EXPECT_NE(r.Memoria.find("Per Calc: 1, Compet: 04/2023 = 30"), std::string::npos) << r.Memoria;
    // Compares "found" with "expected", so one line covers both procedures: the May lines have to
    // be there for 048 and gone for 049.
    EXPECT_EQ(r.Memoria.find("Compet: 05/2023") != std::string::npos, k.maio) << r.Memoria;
    EXPECT_NE(r.Memoria.find(k.divisor), std::string::npos) << r.Memoria;
    EXPECT_NE(r.Memoria.find("Total Evento"), std::string::npos) << r.Memoria;
  }
}
