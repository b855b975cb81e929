// Procedures 059 to 062: vacation nets in the payroll, commerce award,
// day-care allowance, award every given number of years.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using Procedimentos059a062 = teste::TesteProcedimentos;

constexpr int kEvento = 590;
constexpr int kTipoValores = 1;
constexpr int kTipoValoresHora = 16;
constexpr int kTipoReferencias = 51;
constexpr int kTipoAvos = 11;

pl::Variant D(int ano, int mes, int dia) { return pl::Variant::FromDate(pl::EncodeDate(ano, mes, dia)); }

// ---- 059 -------------------------------------------------------------------------

void Vales(THarnessProcedimento& h, const std::vector<TValores>& linhas) {
  // Columns 2 to 4 are named because the filter works on them: the kind, the month of the
  // instalment and its amount.
  h.c.FcurVale = THarnessProcedimento::CursorPosicional(
      5, linhas, true, {{2, "IRRFVALE"}, {3, "COMPET"}, {4, "VALORPARCELA"}});
}
void FeriasPagas(THarnessProcedimento& h, const std::vector<TValores>& linhas) {
  // Vacation events already paid. The structure code goes in position 2, the last part of the
  // index, so rows are found by employee and structure.
  h.c.FcurFeriasEvento = THarnessProcedimento::CursorPosicional(22, linhas, true);
  h.c.FcurFeriasEvento->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;C2");
}

// The net of 1000 plus the March voucher of 200 does not cover the 1500 already paid on the
// vacation: 1000 + 200 - 1500 = -300. The value is held at 0 and the 300 is kept as a positive
// base. The rows of 999 differ in month, kind or dates, and one of them slipping in would change
// the 300.
TEST_F(Procedimentos059a062, LiquidoDeFeriasNegativoFicaNaBase) {
  THarnessProcedimento h;
  h.c.FDataPgto = pl::EncodeDate(2024, 4, 5);
  h.Evento(kEvento, "97.07.01", 59);
  // Procedure 0 marks an event that only supplies or receives amounts; procedure 59 belongs to
  // kEvento alone.
  h.Evento(13979, "99.13.97", 0);
  h.Calculado(13979, 1000);
  Vales(h, {{{2, 3}, {3, D(2024, 3, 1)}, {4, 200.0}}, {{2, 3}, {3, D(2024, 2, 1)}, {4, 999.0}},
            {{2, 1}, {3, D(2024, 3, 1)}, {4, 999.0}}});
  FeriasPagas(h, {{{2, std::string("97.06.02")}, {4, D(2024, 3, 10)}, {8, D(2024, 3, 8)}, {11, 1500.0}},
                  {{2, std::string("97.06.02")}, {4, D(2024, 4, 10)}, {8, D(2024, 4, 8)}, {11, 999.0}}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 0);
  TDadosEvento* liquido = nullptr;
  ASSERT_TRUE(h.c.GetEvento(13979, liquido));
  // The remainder is stored on event 13979, not on the event that was run, so it has to be fetched
  // again after the run.
  EXPECT_DOUBLE_EQ(liquido->Base, 300);
}

// The other side of the remainder: both events have value 0 and carry an amount only in their
// base, the third argument of Calculado. The payroll pays 300 + 50 = 350.
TEST_F(Procedimentos059a062, RemanescentesPagosNaFolha) {
  THarnessProcedimento h;
  h.Evento(kEvento, "96.07.01", 59);
  h.Evento(13979, "99.13.97", 0);
  h.Evento(13953, "99.13.95", 0);
  h.Calculado(13979, 0, 300);
  h.Calculado(13953, 0, 50);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 350);
}

// Valor is the result of the event that runs, while BaseCarregada is what the run leaves in the
// base of the bonus event 13953.
struct TCaso059Abono {
  const char* Nome;
  bool TemFerias;
  double Abono, Pensao;
  double Valor, BaseCarregada;
};
using Procedimento059AbonoCasos = teste::TesteProcedimentosCasos<TCaso059Abono>;

TEST_P(Procedimento059AbonoCasos, LiquidoDoAbono) {
  const TCaso059Abono& k = GetParam();
  THarnessProcedimento h;
  // Decides whether the pension is taken off the bonus at all; the pension of 100 is present in
  // each row.
  h.c.FTemFerias = k.TemFerias;
  h.Evento(kEvento, "97.07.02", 59);
  h.Evento(13953, "99.13.95", 0);
  h.Evento(970, "97.02.10.01", 55);
  h.Calculado(13953, k.Abono);
  h.Calculado(970, k.Pensao);
  // The pension event is given twice: above with its calculated amount, and here as a row that can
  // be found by its structure code.
  h.c.FCloneCurEventoEstrut =
      teste_container::CursorEvento({teste_container::Evento(9, 970, "97.02.10.01", 2, 55)}, "CODIGOESTRUT");
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  TDadosEvento* abono = nullptr;
  h.c.GetEvento(13953, abono);
  EXPECT_DOUBLE_EQ(abono->Base, k.BaseCarregada) << k.Nome;
}

// With vacation 400 - 100 = 300; without it the bonus stays at 400. In the last row 50 - 100 =
// -50, so nothing is paid and 50 goes to the base.
INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento059AbonoCasos,
                         ::testing::Values(TCaso059Abono{"com férias desconta a pensão", true, 400, 100, 300, 0},
                                           TCaso059Abono{"sem férias todo o abono", false, 400, 100, 400, 0},
                                           TCaso059Abono{"negativo fica na base", true, 50, 100, 0, 50}),
                         [](const auto& info) { return "caso" + std::to_string(info.index); });

// The same amount of 77 is offered to both calculation types, so the type alone explains the 0 on
// the vacation run. A new harness in each pass keeps the first result out of the second.
TEST_F(Procedimentos059a062, LiquidoAnteriorSoNaFolhaMensal) {
  for (int tipo : {int(tncfNormal), int(tncfFerias)}) {
    THarnessProcedimento h(tipo);
    h.Evento(kEvento, "96.07.02", 59);
    h.Evento(30, "97.05.04.01", 0);
    h.Calculado(30, 77);
    // Event 30 is the sole calculated event, hence index 0. Its entry gets a structure one level
    // shorter than the one registered, and this must come after Calculado, which creates the
    // entry.
    h.c.FEventoCalculado[0]->CodigoEstrut = "97.05.04";
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, tipo == tncfNormal ? 77 : 0) << tipo;
  }
}

// ---- 060 -------------------------------------------------------------------------

struct TCaso060 {
  const char* Nome;
  int TipoCalc;
  int DiaAdmissao;  // of April 2024 (30 days); 0: admitted in 2020
  // When false the band cursor is empty, and kind and percentage come from the union's columns 76
  // and 77.
  bool ComFaixas;
  // Kind of the contribution, used together with the bands: 1 reads the band's figure as a
  // percentage, 4 as days.
  int TipoContrib;
  // Kind 1 is a percentage, 3 a fixed value and 4 days that depend on the admission.
  int TipoSind;     // column 76
  double RefSind;   // column 77
  // The marked months as text. The 13th salary looks for position 13 instead of the calendar
  // month.
  const char* Meses;
  // Limits of the amount, where a maximum of 0 means no limit: the first row pays 300 with 0 here.
  // For kind 4 of the union the same two fields hold days.
  double Minimo, Maximo;
  double Base;
  double Valor, Referencia;
};
using Procedimento060Casos = teste::TesteProcedimentosCasos<TCaso060>;

TEST_P(Procedimento060Casos, PremioComerciario) {
  const TCaso060& k = GetParam();
  THarnessProcedimento h(k.TipoCalc, pl::EncodeDate(2024, 4, 1));
  h.Funcionario({{4, k.DiaAdmissao == 0 ? D(2020, 1, 1) : D(2024, 4, k.DiaAdmissao)}});
  h.Sindicato({{0, 8}, {75, std::string(k.Meses)}, {76, k.TipoSind}, {77, k.RefSind}, {78, k.Minimo},
               {79, k.Maximo}});
  h.Evento(kEvento, "01.01.50.01", 60);
  h.Total(kEvento, kTipoValores, k.Base);
  // The union's code 8, contribution 6 and starting date are repeated in the band rows below,
  // since the bands are looked up by these three fields and a sequence.
  h.c.FcurSindContrib = THarnessProcedimento::CursorPosicional(
      5, {{{0, 8}, {1, 6}, {2, D(2020, 1, 1)}, {4, k.TipoContrib}}}, false,
      {{0, "CodigoSind"}, {1, "ContribSind"}, {2, "DataInicial"}, {3, "MesReferencia"}, {4, "TipoContrib"}});
  h.c.FcurSindContrib->SetIndexFieldNames("CodigoSind;ContribSind");
  std::vector<TValores> faixas;
  if (k.ComFaixas) {
    // The two bands meet without a gap: 0 to 365 days give 5 and 366 days onwards give 10. Someone
    // admitted in January 2020 has over 1500 days in April 2024 and falls in the second.
    faixas.push_back({{0, 8}, {1, 6}, {2, D(2020, 1, 1)}, {3, 1}, {4, 0.0}, {5, 365.0}, {6, 5.0}});
    faixas.push_back({{0, 8}, {1, 6}, {2, D(2020, 1, 1)}, {3, 2}, {4, 366.0}, {5, 9999.0}, {6, 10.0}});
  }
  h.c.FcurSindTempoTrab = THarnessProcedimento::CursorPosicional(
      7, faixas, false,
      {{0, "CodigoSind"}, {1, "ContribSind"}, {2, "DataInicial"}, {3, "Seq"}, {4, "DiasIni"}, {5, "DiasFin"},
       {6, "AvosDireito"}});
  h.c.FcurSindTempoTrab->SetIndexFieldNames("CodigoSind;ContribSind;DataInicial;Seq");
  const auto r = h.Executar(kEvento);
  // The value comes from divisions by 30 and is compared to half a cent; the reference is taken
  // straight from the configuration and must match exactly.
  EXPECT_NEAR(r.Valor, k.Valor, 0.005) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
}

// An unmarked month zeroes the value but keeps the reference of 10, and a fixed value leaves the
// reference at 0. The limit rows start from 5 % of 3000 = 150, raised to 200 or cut to 100. In the
// last two, the 20 days from the 11th end on the 30th and pay 15 days, 1500; from the 12th they
// would end on a 31st, so the minimum of 10 days is paid, 1000.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento060Casos,
    ::testing::Values(
        // Over a year of service: band 2, 10 % of 3000.
        TCaso060{"percentual pela faixa", tncfNormal, 0, true, 1, 0, 0, "4", 0, 0, 3000, 300, 10},
        TCaso060{"mês não marcado", tncfNormal, 0, true, 1, 0, 0, "5", 0, 0, 3000, 0, 10},
        // Kind 4 of the contribution is taken as days: 3000 / 30 * 10.
        TCaso060{"tipo 4 vira dias", tncfNormal, 0, true, 4, 0, 0, "4", 0, 0, 3000, 1000, 10},
        TCaso060{"sem faixas usa o sindicato", tncfNormal, 0, false, 1, 1, 5, "4", 0, 0, 3000, 150, 5},
        // Fixed value for an admission on the 11th: 300 / 30 * 20.
        TCaso060{"valor fixo admitido no dia 11", tncfNormal, 11, false, 1, 3, 300, "4", 0, 0, 3000, 200, 0},
        TCaso060{"mínimo", tncfNormal, 0, false, 1, 1, 5, "4", 200, 0, 3000, 200, 5},
        TCaso060{"máximo", tncfNormal, 0, false, 1, 1, 5, "4", 0, 100, 3000, 100, 5},
        TCaso060{"13º usa a posição 13", tncfDecTerSal, 0, false, 1, 1, 5, "13", 0, 0, 3000, 150, 5},
        // Kind 4 of the union stays 4: 20 days from the 11th reach the 30th, so
        // the maximum's days (15) are paid, with no limits applied.
        TCaso060{"dias pela admissão dentro do mês", tncfNormal, 11, false, 1, 4, 20, "4", 10, 15, 3000, 1500, 15},
        TCaso060{"dias pela admissão fora do mês", tncfNormal, 12, false, 1, 4, 20, "4", 10, 15, 3000, 1000, 10}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// ---- 061 -------------------------------------------------------------------------

void Filhos(THarnessProcedimento& h, const std::vector<int>& mesesDeIdade) {
  // Birth dates are counted back from 30 April 2024 in whole months, so an age is exact only for
  // that month: 72 gives 30 April 2018. Each child gets the same kinship and an age range of 0 to
  // 72 months, which leaves age as the one thing that decides whether it counts.
  std::vector<TValores> l;
  int dep = 1;
  for (int meses : mesesDeIdade)
    l.push_back({{2, dep++},
                 {3, 1},
                 {4, pl::Variant::FromDate(pl::IncMonth(pl::EncodeDate(2024, 4, 30), -meses))},
                 {5, 72},
                 {6, 0}});
  h.c.FcurDependente = THarnessProcedimento::CursorPosicional(
      7, l, true, {{3, "PARENTESCO"}, {4, "DATANASC"}, {5, "IDADELIMCRECHE"}, {6, "IDADEMINCRECHE"}});
}

// Common ground for the day-care tests: an employee admitted in 2020 and a union whose rule is in
// column 80, form in 92 and allowance in 95. Callers change single columns afterwards, so this has
// to run first.
void Creche(THarnessProcedimento& h, int forma, double auxilio, const char* estrut = "01.01.11.10") {
  // April 2024 is the month from which Filhos counts the ages. A test that needs another month
  // sets it after this call.
  h.Competencia(pl::EncodeDate(2024, 4, 1));
  h.c.FcurFuncionario = THarnessProcedimento::CursorPosicional(
      50, {{{0, 1}, {1, THarnessProcedimento::kEmpresa}, {2, THarnessProcedimento::kContrato}, {4, D(2020, 1, 1)},
            {15, true}, {30, 2}}},
      false, {{0, "ORDEMCALCULO"}, {1, "CODIGOEMPRESA"}, {2, "CODIGOFUNCCONTR"}, {30, "SEXO"}});
  // The 40 in column 12 is the percentage of the 13th salary paid as an advance; it takes effect
  // only in the structures of the advance.
  h.Sindicato({{12, 40.0}, {80, 3}, {92, forma}, {95, auxilio}});
  h.Evento(kEvento, estrut, 61);
}

// Auxilio changes meaning with Forma: with 0 it is a percentage of Valores, with 1 a number of
// days. Idades holds one age in months per child.
struct TCaso061 {
  const char* Nome;
  int Forma;
  double Auxilio;
  std::vector<int> Idades;
  double Valores;
  int DiaAdmissao;  // 0: before the period
  double Minimo;
  double Valor;
};
using Procedimento061Casos = teste::TesteProcedimentosCasos<TCaso061>;

TEST_P(Procedimento061Casos, AuxilioCreche) {
  const TCaso061& k = GetParam();
  THarnessProcedimento h;
  Creche(h, k.Forma, k.Auxilio);
  // Repeats the columns set by Creche and adds the minimum in column 93.
  h.Sindicato({{12, 40.0}, {80, 3}, {92, k.Forma}, {93, k.Minimo}, {95, k.Auxilio}});
  // The admission is changed in the row that Creche has already built, between Edit and Post. The
  // salary kind 1, monthly, is needed only by this case.
  if (k.DiaAdmissao != 0) {
    h.c.FcurFuncionario->Edit();
    h.c.FcurFuncionario->Fields(4)->SetValue(D(2024, 4, k.DiaAdmissao));
    h.c.FcurFuncionario->Post();
    h.Salario({{2, 1}});
  }
  Filhos(h, k.Idades);
  h.Total(kEvento, kTipoValores, k.Valores);
  EXPECT_NEAR(h.Executar(kEvento).Valor, k.Valor, 0.005) << k.Nome;
}

// One child gives 10 % of 1500 = 150 and two give 300. The limit of 72 months is inclusive: 72
// counts, 73 does not. The minimum raises 10 % of 800 = 80 to 100, but a result of 0 stays 0, so
// it can't create an allowance by itself. For the admission on the 11th the proportion is 19 days,
// without the day of admission.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento061Casos,
    ::testing::Values(TCaso061{"percentual", 0, 10, {10}, 1500, 0, 0, 150},
                      TCaso061{"percentual dois filhos", 0, 10, {10, 20}, 1500, 0, 0, 300},
                      TCaso061{"só um filho na idade", 0, 10, {10, 80}, 1500, 0, 0, 150},
                      TCaso061{"no limite de idade conta", 0, 10, {72}, 1500, 0, 0, 150},
                      TCaso061{"um mês acima não conta", 0, 10, {73}, 1500, 0, 0, 0},
                      TCaso061{"dias", 1, 10, {10}, 3000, 0, 0, 1000},
                      // 1000 / 30 * (30 - 11) = 633.33.
                      TCaso061{"dias admitido no dia 11", 1, 10, {10}, 3000, 11, 0, 633.33},
                      TCaso061{"mínimo", 0, 10, {10}, 800, 0, 100, 100},
                      TCaso061{"zero não sobe ao mínimo", 0, 10, {10}, 0, 0, 100, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// Rule 2 in column 80 replaces the 3 set by Creche, and column 30 changes the sex from 2 to 1. The
// child's age and the total would otherwise give 150, so the 0 comes from the rule.
TEST_F(Procedimentos059a062, CrecheSoParaMulheresNaRegra2) {
  THarnessProcedimento h;
  Creche(h, 0, 10);
  h.Sindicato({{80, 2}, {92, 0}, {95, 10.0}});
  h.c.FcurFuncionario->Edit();
  h.c.FcurFuncionario->Fields(30)->SetValue(pl::Variant(1));
  h.c.FcurFuncionario->Post();
  Filhos(h, {10});
  h.Total(kEvento, kTipoValores, 1500);
  h.Lancamentos({});
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 0);
}

// Advance of the 13th salary: each child gets its monthly part and its part
// of the twelfths once.
TEST_F(Procedimentos059a062, CrecheAdiantamento13ContaCadaParteUmaVezPorFilho) {
  THarnessProcedimento h;
  Creche(h, 0, 10, "04.01.11.10");
  Filhos(h, {10, 20});
  // Four twelfths of 10 make 40, of which the advance takes the union's 40 %, that is 16. Each
  // child then gets 150 + 16 = 166. Adding the twelfths again for the second child would raise the
  // total above 332.
  h.c.FAvos13 = 4;
  h.Total(kEvento, kTipoValores, 1500);  // monthly 150 per child
  h.Total(kEvento, kTipoAvos, 1200);     // one twelfth: 1200 / 12 * 10 % = 10
  // (150 + 10 * 4 * 40 / 100) * 2 = 332.
  EXPECT_NEAR(h.Executar(kEvento).Valor, 332, 0.005);
}

// The structure is that of the advance, and both the monthly part and twelve twelfths are
// available. The month alone brings the result to 0.
TEST_F(Procedimentos059a062, CrecheAdiantamento13EmDezembroZera) {
  THarnessProcedimento h;
  Creche(h, 0, 10, "04.01.11.10");
  // Must follow Creche, which sets April. The child is 10 months old in April and 18 in December,
  // still within the age limit.
  h.Competencia(pl::EncodeDate(2024, 12, 1));
  Filhos(h, {10});
  h.c.FAvos13 = 12;
  h.Total(kEvento, kTipoValores, 1500);
  h.Total(kEvento, kTipoAvos, 1200);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 0);
}

// With maternity leave flagged but 0 leave days, a division by the days would not raise an error:
// in floating point it yields infinity or NaN, which would spread to later sums. That is why the
// test asks for a finite number before it compares with 0.
TEST_F(Procedimentos059a062, CrecheLicencaSemDiasNaoDaInfinito) {
  THarnessProcedimento h(tncfDecTerSal);
  Creche(h, 0, 10, "04.05.11.10");
  Filhos(h, {10});
  h.c.FAuxMatern = 1;
  h.c.FDiasLicMat = 0;
  h.Total(kEvento, kTipoValores, 1500);
  h.Total(kEvento, kTipoAvos, 1200);
  // The run comes first because the annual total is read from the procedure object afterwards. The
  // value of the event itself is not checked here.
  h.Executar(kEvento);
  const double anual = h.Procedimento(61).GetValorTotalAnual();
  EXPECT_TRUE(std::isfinite(anual));
  EXPECT_DOUBLE_EQ(anual, 0);
}

// Varies the structure code and the calculation type with the same child and totals, to show which
// parts are added: the monthly 150, the twelfths, the notice days or nothing.
struct TCaso061Estrut {
  const char* Nome;
  const char* Estrut;
  int TipoCalc;
  const char* Rescisao13;
  int Forma;
  double Auxilio;
  // Switch for the proportional notice: with 0 the structure 05.18 pays nothing.
  int Coluna35;
  double Valor;
};
using Procedimento061EstrutCasos = teste::TesteProcedimentosCasos<TCaso061Estrut>;

// One child, monthly 10 % of 1500 = 150, one twelfth 1200 / 12 * 10 % = 10.
TEST_P(Procedimento061EstrutCasos, AuxilioCrechePorEstrutura) {
  const TCaso061Estrut& k = GetParam();
  THarnessProcedimento h(k.TipoCalc);
  Creche(h, k.Forma, k.Auxilio, k.Estrut);
  h.c.FRescisao13 = k.Rescisao13;
  // Six twelfths of 10 add 60 to the monthly 150, which gives the 210 of the first row. The other
  // rows must ignore them.
  h.c.FAvos13ComLicMat = 6;
  // Column 34 holds the 15 notice days used by structure 05.18.
  h.Rescisao({{34, 15.0}, {35, k.Coluna35}});
  Filhos(h, {10});
  h.Total(kEvento, kTipoValores, 1500);
  h.Total(kEvento, kTipoAvos, 1200);
  EXPECT_NEAR(h.Executar(kEvento).Valor, k.Valor, 0.005) << k.Nome;
}

// Structure 04.02 adds the twelfths in a 13th salary run but stays at 150 in a dismissal with
// "Proporc". The 05.20 row outside a dismissal also pays just the monthly part. The last row
// differs from the monthly structure in its third group alone, 12 instead of 11, and pays nothing.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento061EstrutCasos,
    ::testing::Values(
        TCaso061Estrut{"13º salário soma os avos", "04.02.11.10", tncfDecTerSal, "", 0, 10, 0, 210},
        TCaso061Estrut{"13º na rescisão proporcional fica no mensal", "04.02.11.10", tncfRescisao, "Proporc", 0, 10,
                       0, 150},
        TCaso061Estrut{"05.18 sem a coluna 35", "05.18.11.10", tncfRescisao, "Proporc", 3, 60, 0, 0},
        // Days of proportional notice: 60 / 30 * 15.
        TCaso061Estrut{"05.18 em dias", "05.18.11.10", tncfRescisao, "Proporc", 3, 60, 1, 30},
        TCaso061Estrut{"05.20 fora da rescisão fica no mensal", "05.20.11.10", tncfNormal, "", 0, 10, 0, 150},
        TCaso061Estrut{"estrutura mensal", "01.01.11.10", tncfNormal, "", 0, 10, 0, 150},
        TCaso061Estrut{"outra estrutura", "01.01.12.10", tncfNormal, "", 0, 10, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// ---- 062 -------------------------------------------------------------------------

struct TCaso062 {
  const char* Nome;
  // Column 85 of the union; 0 turns the award off.
  int Modo;
  // Interval in years between awards. With 5, ten years of service in 2025 are a multiple and earn
  // the award.
  int Anos;
  int MesCompet;  // of 2025
  double Valor;
  // Whether the event is expected to be recorded. It is checked apart from the value, because an
  // award that is not due must be left out and not saved as 0.
  bool Gravar;
  // Last and with a default, so that only the rows about the limits of the period need to give an
  // admission date.
  pl::Variant Admissao = D(2015, 3, 15);
};
using Procedimento062Casos = teste::TesteProcedimentosCasos<TCaso062>;

TEST_P(Procedimento062Casos, PremioPorAnos) {
  const TCaso062& k = GetParam();
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2025, k.MesCompet, 1));
  h.Funcionario({{4, k.Admissao}});
  h.Sindicato({{0, 8}, {85, k.Modo}, {86, k.Anos}});
  h.Evento(kEvento, "01.01.60.01", 62);
  h.Total(kEvento, kTipoValores, 500);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_EQ(r.Gravar, k.Gravar) << k.Nome;
}

// All the admissions are in 2015, so each case reaches ten years and only the month decides. An
// admission on 15 March pays in March and not in April.
INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento062Casos,
                         ::testing::Values(TCaso062{"março de 2025", 1, 5, 3, 500, true},
                                           TCaso062{"abril de 2025", 1, 5, 4, 0, false},
                                           TCaso062{"modo zero", 0, 5, 3, 0, false},
                                           // The anniversary on the period's last day is in the
                                           // period; the day after it is not.
                                           TCaso062{"último dia", 1, 5, 3, 500, true, D(2015, 3, 31)},
                                           TCaso062{"dia seguinte", 1, 5, 3, 0, false, D(2015, 4, 1)}),
                         [](const auto& info) { return "caso" + std::to_string(info.index); });

// An interval of 0 years can't be used to test for a multiple, so with ten years of service the
// run must stop with a message that names the event, the procedure and the union.
TEST_F(Procedimentos059a062, AnosPremioZeroEhErroDeConfiguracao) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2025, 3, 1));
  h.Funcionario({{4, D(2015, 3, 15)}});
  h.Sindicato({{0, 8}, {85, 1}, {86, 0}});
  h.Evento(kEvento, "01.01.60.01", 62);
  h.Total(kEvento, kTipoValores, 500);
  try {
    h.Executar(kEvento);
    // Needed so that a run without an exception fails; otherwise the test would end here and pass.
    // FAIL returns from the test and is not caught below.
    FAIL() << "sem erro";
  } catch (const std::exception& e) {
    // Searches for the text inside the message, so a prefix or suffix is tolerated. The line
    // breaks are part of what is checked: \r\n after the heading, \r alone between the later
    // lines.
    EXPECT_NE(std::string(e.what()).find("Código Evento: 590 Código Procedimento: 62 Erro: \r\n"
                                         "Problema na configuração do sindicato.\rSindicato: 8\r"
                                         "O Valor do campo Anos Prêmio está \"0\""),
              std::string::npos)
        << e.what();
  }
}

// The same interval of 0 as in the test above, but the admission falls in the period itself. With
// no full year of service the zero is not an error here: the award of 500 is paid and recorded.
TEST_F(Procedimentos059a062, AnosPremioZeroComAdmissaoNoPeriodoGrava) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2025, 3, 1));
  h.Funcionario({{4, D(2025, 3, 10)}});
  h.Sindicato({{0, 8}, {85, 1}, {86, 0}});
  h.Evento(kEvento, "01.01.60.01", 62);
  h.Total(kEvento, kTipoValores, 500);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 500);
  EXPECT_TRUE(r.Gravar);
}

}  // namespace
