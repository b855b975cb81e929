// INSS bands and rates of procedure 080: the progressive split, the single
// rate of the competences before 03/2020, the read-backs and the eSocial
// indicator of multiple employment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "wagecore/calculation-input/nmoxOCalculoMultiploVinculo.h"
#include "wagecore/procedures/nmoxOProced080.h"
#include "wagecore/tests/support/HarnessProcedimento.h"
#include "wagecore/tests/support/Procedimento080Apoio.h"

namespace {

using teste::THarnessProcedimento;
// Also the key under which the calculated bands are stored in FListaFaixaINSS, because
// Procedimento hands this code to SetCodigoEvento.
constexpr int kINSS = 300;
// The two competences stand on either side of 03/2020 and so select the calculation: bands charged
// one by one here, one rate for the whole base with kAliquotaUnica.
const pl::TDateTime kProgressiva = pl::EncodeDate(2024, 3, 1);
const pl::TDateTime kAliquotaUnica = pl::EncodeDate(2019, 6, 1);

// The procedure bound to a harness whose employee has INSS table `tabela`.
TmoxOProced080& Procedimento(THarnessProcedimento& h, const std::vector<teste::TFaixaTeste>& faixas,
                             int tabela = 1, const std::string& estrut = "98.02.01.01") {
  // Position 10 of the contract type is the INSS table code. A code with no rows in the cursor,
  // such as 3, is how the tests obtain an empty band list.
  h.TipoContrato({{10, tabela}});
  h.c.FcurFaixaINSS = teste::CursorFaixasINSS(faixas);
  auto& p = dynamic_cast<TmoxOProced080&>(h.Procedimento(80));
  // These setters replace what a run through the frame would supply, so the tests can call single
  // methods. The procedure then points into the harness, which must outlive the returned
  // reference.
  p.SetContainer()(&h.c);
  p.SetCodigoEvento(kINSS);
  p.SetEstruturaEvento(estrut);
  return p;
}

struct TCasoFaixa {
  const char* Nome;
  bool Tabela2025;
  pl::TDateTime Compet;
  int Tabela;  // the employee's table code (the cursor holds table 1)
  // Passed in this order to CalcularFaixaEAliquotaINSS. Anterior is the base already used up in
  // the bands, and a Limite of 0 means no limit: base 600 with limit 0 is charged whole, base 300
  // with limit 50 only on 50.
  double Base, Anterior, Limite;
  std::vector<double> Parcelas, Valores;
  // Valor is the rounded sum and Aliquota the rate of the last band reached. BaseCalculo is the
  // base cut at the ceiling, not the sum of the parcels: base 300 with limit 50 has the single
  // parcel 50 but still BaseCalculo 300.
  double Valor, Aliquota, BaseCalculo;
};
using Faixas080 = teste::TesteProcedimentosCasos<TCasoFaixa>;

TEST_P(Faixas080, ParcelasValoresELeituras) {
  const TCasoFaixa& k = GetParam();
  THarnessProcedimento h(tncfNormal, k.Compet);
  TmoxOProced080& p = Procedimento(h, k.Tabela2025 ? teste::kFaixas2025 : teste::kFaixasCurtas, k.Tabela);
  // Fills the list of event kINSS in the container; the loop and the three Pegar methods below
  // read the outcome of this call, so it has to come first.
  p.CalcularFaixaEAliquotaINSS(k.Base, k.Anterior, k.Limite);
  std::vector<double> parcelas, valores;
  for (const auto& f : h.c.FListaFaixaINSS[kINSS]) {
    parcelas.push_back(f.Base);
    valores.push_back(f.Valor);
    EXPECT_DOUBLE_EQ(f.BaseCalculo, k.BaseCalculo) << k.Nome;
  }
  // Comparing whole vectors checks the number of bands too, and compares the doubles exactly. A
  // band value rounded to cents, 2.50 in place of 2.49975, fails here although the total would
  // still match.
  EXPECT_EQ(parcelas, k.Parcelas) << k.Nome;
  EXPECT_EQ(valores, k.Valores) << k.Nome;
  EXPECT_DOUBLE_EQ(p.PegarValorINSS(), k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(p.PegarAliquotaINSS(), k.Aliquota) << k.Nome;
  EXPECT_DOUBLE_EQ(p.PegarBaseCalculoINSS(), k.Parcelas.empty() ? 0 : k.BaseCalculo) << k.Nome;
}

// The short bands end at 100, 200, 300 and 600, with rates 7.5, 9, 12 and 14. Base 300 after 150
// starts inside the second band: 50 at 9 % = 4.50, 100 at 12 % = 12 and 150 at 14 % = 21, in all
// 37.50. With a single rate, 250 lies in the third band and pays 12 % of everything, 30; a
// previous base of 400 moves the rate to 14 % while the charge stays on 250, giving 35.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Faixas080,
    ::testing::Values(
        TCasoFaixa{"progressiva 600,00", false, kProgressiva, 1, 600, 0, 0, {100, 100, 100, 300},
                   {7.5, 9, 12, 42}, 70.5, 14, 600},
        TCasoFaixa{"acima do teto: 750,00 como 600,00", false, kProgressiva, 1, 750, 0, 0, {100, 100, 100, 300},
                   {7.5, 9, 12, 42}, 70.5, 14, 600},
        // The bands keep their whole value; the sum is rounded once to cents:
        // 33.33 x 7.5 % = 2.49975 -> 2.50.
        TCasoFaixa{"valor da faixa inteiro: 33,33 a 7,5 %", false, kProgressiva, 1, 33.33, 0, 0, {33.33},
                   {2.49975}, 2.50, 7.5, 33.33},
        TCasoFaixa{"base anterior 150,00 e base 300,00", false, kProgressiva, 1, 300, 150, 0, {50, 100, 150},
                   {4.5, 12, 21}, 37.5, 14, 300},
        TCasoFaixa{"base anterior 200,00 pula duas faixas", false, kProgressiva, 1, 50, 200, 0, {50}, {6}, 6, 12,
                   50},
        TCasoFaixa{"anterior no teto com limite 50,00", false, kProgressiva, 1, 50, 600, 50, {50}, {7}, 7, 14, 50},
        TCasoFaixa{"sem anterior, limite 50,00, base 300,00", false, kProgressiva, 1, 300, 0, 50, {50}, {3.75}, 3.75,
                   7.5, 300},
        TCasoFaixa{"base zero", false, kProgressiva, 1, 0, 0, 0, {}, {}, 0, 0, 0},
        TCasoFaixa{"tabela sem faixas", false, kProgressiva, 3, 600, 0, 0, {}, {}, 0, 0, 0},
        TCasoFaixa{"alíquota única: 250,00 a 12 %", false, kAliquotaUnica, 1, 250, 0, 0, {250}, {30}, 30, 12, 250},
        TCasoFaixa{"alíquota única pela base da faixa 400,00", false, kAliquotaUnica, 1, 250, 400, 0, {250}, {35}, 35,
                   14, 250},
        TCasoFaixa{"alíquota única acima do teto", false, kAliquotaUnica, 1, 700, 0, 0, {600}, {84}, 84, 14, 600},
        TCasoFaixa{"alíquota única, tabela sem faixas", false, kAliquotaUnica, 3, 250, 0, 0, {}, {}, 0, 0, 0},
        TCasoFaixa{"2025: 1.518,00", true, pl::EncodeDate(2025, 3, 1), 1, 1518, 0, 0, {1518}, {113.85}, 113.85, 7.5,
                   1518},
        TCasoFaixa{"2025: 2.000,00, 482,00 a 9 % exatos", true, pl::EncodeDate(2025, 3, 1), 1, 2000, 0, 0,
                   {1518, 482}, {113.85, 43.38}, 157.23, 9, 2000},
        // 1,275.88 x 9 % = 114.8292; 1,206.12 x 12 % = 144.7344; 113.85 +
        // 114.8292 + 144.7344 = 373.4136 -> 373.41.
        TCasoFaixa{"2025: 4.000,00", true, pl::EncodeDate(2025, 3, 1), 1, 4000, 0, 0, {1518, 1275.88, 1206.12},
                   {113.85, 114.8292, 144.7344}, 373.41, 12, 4000},
        // 4,850.00: 113.85 + 114.8292 + 167.634 + 659.17 x 14 % = 92.2838 =
        // 488.597 -> 488.60, as the table's "deduction" form gives (4,850.00 x
        // 14 % - 190.403 = 488.597); cut band by band it gave 488.58.
        TCasoFaixa{"2025: 4.850,00", true, pl::EncodeDate(2025, 3, 1), 1, 4850, 0, 0,
                   {1518, 1275.88, 1396.95, 659.17}, {113.85, 114.8292, 167.634, 92.2838}, 488.60, 14, 4850},
        // The ceiling: 113.85 + 114.8292 + 1,396.95 x 12 % = 167.634 + 3,966.58
        // x 14 % = 555.3212 = 951.6344 -> 951.63, the maximum contribution
        // published with the 2025 table (cut band by band it gave 951.62).
        TCasoFaixa{"2025: no teto", true, pl::EncodeDate(2025, 3, 1), 1, 8157.41, 0, 0,
                   {1518, 1275.88, 1396.95, 3966.58}, {113.85, 114.8292, 167.634, 555.3212}, 951.63, 14, 8157.41},
        TCasoFaixa{"2025: acima do teto", true, pl::EncodeDate(2025, 3, 1), 1, 12000, 0, 0,
                   {1518, 1275.88, 1396.95, 3966.58}, {113.85, 114.8292, 167.634, 555.3212}, 951.63, 14,
                   8157.41}));

class Faixas080Textos : public teste::TesteProcedimentos {};

// Each band is described with its limits, base and value in the system's
// number format, and the rate as its plain decimal text.
TEST_F(Faixas080Textos, DescricaoDasFaixas) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2025, 3, 1));
  TmoxOProced080& p = Procedimento(h, teste::kFaixas2025);
  p.CalcularFaixaEAliquotaINSS(4000, 0, 0);
  std::vector<std::string> d;
  for (const auto& f : h.c.FListaFaixaINSS[kINSS]) d.push_back(f.DescrReferencia);
  // A band is "Completa" when the base fills it and "Residual" when the base ends inside it:
  // 4,000.00 - 2,793.88 leaves 1,206.12 for the third. The text shows cents (114,83) while the
  // list keeps 114.8292.
  EXPECT_EQ(d, (std::vector<std::string>{
                   "Faixa Completa :0,00 até 1.518,00 | BC: 1.518,00 | Aliq: 7,5% | Vlr: 113,85",
                   "Faixa Completa :1.518,01 até 2.793,88 | BC: 1.275,88 | Aliq: 9% | Vlr: 114,83",
                   "Faixa Residual :2.793,89 até 4.190,83 | BC: 1.206,12 | Aliq: 12% | Vlr: 144,73"}));
  // A second calculation replaces the list of the event instead of adding to it, so one band is
  // left, not four.
  p.CalcularFaixaEAliquotaINSS(1000, 0, 0);
  ASSERT_EQ(h.c.FListaFaixaINSS[kINSS].size(), 1u);
  EXPECT_EQ(h.c.FListaFaixaINSS[kINSS][0].DescrReferencia,
            "Faixa Residual :0,00 até 1.518,00 | BC: 1.000,00 | Aliq: 7,5% | Vlr: 75,00");
}

// The same complete bands described again, under another number format and
// back: each text follows the format in force when the band is described.
TEST_F(Faixas080Textos, DescricaoSegueOFormatoEmVigor) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2025, 3, 1));
  TmoxOProced080& p = Procedimento(h, teste::kFaixas2025);
  // Reads the list anew at each call, so every comparison below sees the texts of the latest
  // calculation.
  auto descricoes = [&] {
    std::vector<std::string> d;
    for (const auto& f : h.c.FListaFaixaINSS[kINSS]) d.push_back(f.DescrReferencia);
    return d;
  };
  const std::vector<std::string> nacional = {
      "Faixa Completa :0,00 até 1.518,00 | BC: 1.518,00 | Aliq: 7,5% | Vlr: 113,85",
      "Faixa Completa :1.518,01 até 2.793,88 | BC: 1.275,88 | Aliq: 9% | Vlr: 114,83",
      "Faixa Residual :2.793,89 até 4.190,83 | BC: 1.206,12 | Aliq: 12% | Vlr: 144,73"};
  p.CalcularFaixaEAliquotaINSS(4000, 0, 0);
  EXPECT_EQ(descricoes(), nacional);
  {
    // The format settings reach beyond this test. The saver puts them back when the block ends,
    // which the third calculation relies on and without which later tests would run with swapped
    // separators.
    pl::TFormatSettingsSaver guarda;
    pl::FormatSettings().DecimalSeparator = '.';
    pl::FormatSettings().ThousandSeparator = ',';
    // Base and bands are the same as before on purpose: a text reused from the first calculation
    // would still have the decimal comma and fail.
    p.CalcularFaixaEAliquotaINSS(4000, 0, 0);
    EXPECT_EQ(descricoes(), (std::vector<std::string>{
                                "Faixa Completa :0.00 até 1,518.00 | BC: 1,518.00 | Aliq: 7.5% | Vlr: 113.85",
                                "Faixa Completa :1,518.01 até 2,793.88 | BC: 1,275.88 | Aliq: 9% | Vlr: 114.83",
                                "Faixa Residual :2,793.89 até 4,190.83 | BC: 1,206.12 | Aliq: 12% | Vlr: 144.73"}));
  }
  p.CalcularFaixaEAliquotaINSS(4000, 0, 0);
  EXPECT_EQ(descricoes(), nacional);
}

// The bands are read anew when a row of the cursor changes between two
// calculations: a rate and a ceiling changed in place.
TEST_F(Faixas080Textos, FaixaAlteradaNoCursorValeNoCalculoSeguinte) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2025, 3, 1));
  TmoxOProced080& p = Procedimento(h, teste::kFaixas2025);
  p.CalcularFaixaEAliquotaINSS(4000, 0, 0);
  EXPECT_DOUBLE_EQ(p.PegarValorINSS(), 373.41);
  auto& ds = *h.c.FcurFaixaINSS;
  // The key is the table code and the lower limit of the band, here the third one. The ASSERT
  // matters because Edit works on the current row, and a failed search must not lead to changing
  // another band.
  ASSERT_TRUE(ds.FindKey({1, 2793.89}));
  ds.Edit();
  ds.FieldByName("ALIQUOTA")->SetAsFloat(14);
  ds.Post();
  // 113.85 + 114.8292 + 1,206.12 x 14 % = 168.8568 -> 397.536 -> 397.54.
  p.CalcularFaixaEAliquotaINSS(4000, 0, 0);
  EXPECT_DOUBLE_EQ(p.PegarValorINSS(), 397.54);
  ASSERT_TRUE(ds.FindKey({1, 4190.84}));
  ds.Edit();
  // The new ceiling applies on top of the rate changed above, so the third band is still charged
  // at 14 % in the next sum.
  ds.FieldByName("LIMITEATE")->SetAsFloat(8000);
  ds.Post();
  // Cut at the new ceiling 8,000.00: 113.85 + 114.8292 + 1,396.95 x 14 % =
  // 195.573 + 3,809.17 x 14 % = 533.2838 -> 957.5360 -> 957.54.
  p.CalcularFaixaEAliquotaINSS(12000, 0, 0);
  EXPECT_DOUBLE_EQ(p.PegarValorINSS(), 957.54);
  EXPECT_DOUBLE_EQ(p.PegarBaseCalculoINSS(), 8000);
  // The result fields are filled by hand because no frame runs here. SetResultadoValorPadrao then
  // cuts the base of 12,000.00 at the ceiling just written to the cursor, not at the 8,157.41 the
  // table began with.
  p.FCompet = pl::EncodeDate(2025, 3, 1);
  p.SetResultadoBase(12000);
  p.SetResultadoValor(0);
  p.SetResultadoReferencia(p.PegarAliquotaINSS());
  p.SetResultadoValorPadrao();
  EXPECT_DOUBLE_EQ(p.GetResultadoBase(), 8000);
}

// The band amounts are written as the system's number format writes them.
TEST_F(Faixas080Textos, FormatoDosValoresComoOSistema) {
  // The list holds amounts around half a cent (0.004, 0.005, 99.995), negative ones and one with
  // more digits than the mask has places. The expected text comes from FormatFloat, so the two
  // must agree on rounding as well as on separators.
  for (double v : {0.0, 0.004, 0.005, 1.0, 7.5, 99.995, 113.85, 1518.0, 1275.88, 43.38, 999999.999, 8157.41,
                   1234567.891, 100000000.0, -1.5, -1234.565, 12345678901.23})
    EXPECT_EQ(TmoxOProced080::FormatarValor(v), pl::FormatFloat("###,###,##0.00", v)) << v;
}

// ---- Standard result value ------------------------------------------------------

// The standard result on an empty band list leaves the result value as it
// was (the INSS already withheld); with bands it takes that off.
TEST_F(Faixas080Textos, ResultadoPadraoDeduzRetido) {
  // Table 3 has no rows in the cursor, so the list stays empty and the 10 already in the result
  // value must survive.
  THarnessProcedimento h(tncfNormal, kProgressiva);
  TmoxOProced080& p = Procedimento(h, teste::kFaixasCurtas, 3);
  p.FCompet = kProgressiva;
  p.SetResultadoBase(450);
  p.SetResultadoValor(10);
  p.CalcularFaixaEAliquotaINSS(450, 0, 0);
  p.SetResultadoReferencia(p.PegarAliquotaINSS());
  p.SetResultadoValorPadrao();
  EXPECT_DOUBLE_EQ(p.GetResultadoValor(), 10);

  // Binding again with table 1 gives the same base its bands: 7.50 + 9 + 12 + 150 x 14 % = 49.50,
  // less the 10 withheld = 39.50.
  TmoxOProced080& q = Procedimento(h, teste::kFaixasCurtas, 1);
  q.SetResultadoBase(450);
  q.SetResultadoValor(10);
  q.CalcularFaixaEAliquotaINSS(450, 0, 0);
  q.SetResultadoReferencia(q.PegarAliquotaINSS());
  q.SetResultadoValorPadrao();
  EXPECT_DOUBLE_EQ(q.GetResultadoValor(), 39.5);
  EXPECT_FALSE(q.FIndMvt.UltrapassouBaseTetoInssForaMultiVinculado);

  // Above the ceiling the monthly INSS base is cut and the flag noted.
  q.SetResultadoBase(750);
  q.SetResultadoValor(0);
  q.CalcularFaixaEAliquotaINSS(750, 0, 0);
  q.SetResultadoValorPadrao();
  EXPECT_DOUBLE_EQ(q.GetResultadoBase(), 600);
  EXPECT_DOUBLE_EQ(q.GetResultadoValor(), 70.5);
  EXPECT_TRUE(q.FIndMvt.UltrapassouBaseTetoInssForaMultiVinculado);
}

// ---- eSocial indicator ---------------------------------------------------------------

struct TCasoIndicador {
  const char* Nome;
  const char* Estrut;
  TIndMvt Ind;
  int Esperado;
};
using Indicador080 = teste::TesteProcedimentosCasos<TCasoIndicador>;

// Six bools in a row are easy to swap at the call. Their order follows the precedence that the
// table of the old rule checks, from left to right.
TIndMvt Ind(bool fora, bool primeira, bool nestaOrdem, bool jaDescontado, bool foraMulti, bool naoUltrapassou) {
  TIndMvt i;
  i.ForaTovarisUltrapassouTetoInss = fora;
  i.UltrapassadoTetoInssPrimeiraOrdem = primeira;
  i.UltrapassouBaseTetoInssNestaOrdem = nestaOrdem;
  i.LimiteBaseTetoInssJaDescontado = jaDescontado;
  i.UltrapassouBaseTetoInssForaMultiVinculado = foraMulti;
  i.NaoUltrapassouBaseTetoInss = naoUltrapassou;
  return i;
}

TEST_P(Indicador080, RegraAntiga) {
  const TCasoIndicador& k = GetParam();
  THarnessProcedimento h(tncfNormal, kAliquotaUnica);
  TmoxOProced080& p = Procedimento(h, teste::kFaixasCurtas, 1, k.Estrut);
  // No rule yields 9, so finding it afterwards proves that AjustarIndMvt left the indicator alone.
  h.c.FIndicadorINSS = 9;
  p.FIndMvt = k.Ind;
  p.AjustarIndMvt();
  EXPECT_EQ(int(h.c.FIndicadorINSS), k.Esperado) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Indicador080,
    ::testing::Values(
        TCasoIndicador{"fora do sistema no teto", "98.02.01.01", Ind(true, true, true, true, true, true), 3},
        TCasoIndicador{"teto na primeira ordem", "98.02.01.01", Ind(false, true, true, true, true, true), 0},
        TCasoIndicador{"teto nesta ordem", "98.02.04.01", Ind(false, false, true, true, true, true), 2},
        TCasoIndicador{"limite já descontado", "98.02.01.01", Ind(false, false, false, true, true, true), 3},
        TCasoIndicador{"um vínculo cortado no teto", "98.02.01.01", Ind(false, false, false, false, true, true), 0},
        TCasoIndicador{"acima do teto somando", "98.02.01.01", Ind(false, false, false, false, false, false), 2},
        TCasoIndicador{"abaixo do teto", "98.02.01.01", Ind(false, false, false, false, false, true), 1},
        TCasoIndicador{"outra estrutura não muda", "98.02.03.01", Ind(true, false, false, false, false, true), 9}));

class Indicador080Progressivo : public teste::TesteProcedimentos {
 protected:
  // The employee (CPF "111") in the multiple-employment cursor with `ordem`,
  // and an earlier employment of order 1 (contract 8) of the same company.
  TmoxOProced080& Montar(THarnessProcedimento& h, int ordem) {
    // Position 47 holds the CPF, which has to equal INSCRFEDERAL in the cursor rows below for the
    // employee's employments to be found.
    h.Funcionario({{47, std::string("111")}});
    std::vector<std::vector<pl::Variant>> l = {{1, "111", 7, 0, 0, 1, ordem, 0, 101},
                                               {1, "111", 8, 0, 0, 1, 1, 0, 101}};
    h.c.FcurMultVinculoFunc = teste_container::Cursor({{"CODIGOEMPRESA"},
                                                       {"INSCRFEDERAL", pl::ftString},
                                                       {"CODIGOFUNCCONTR"},
                                                       {"COMPETINI"},
                                                       {"COMPETFIM"},
                                                       {"TIPOVINCULO"},
                                                       {"ORDEMCALCULO"},
                                                       {"DATADEM"},
                                                       {"CATEGESOCIAL"}},
                                                      l, "CODIGOEMPRESA;INSCRFEDERAL;CODIGOFUNCCONTR");
    return Procedimento(h, teste::kFaixasCurtas);
  }
  // The list belongs to the object behind CalculoMultiploVinculo, not to the harness, so entries
  // left by one test would take precedence in the next.
  void TearDown() override { CalculoMultiploVinculo().FListaBaseINSSMultiVinculadoOrdemCalculo.clear(); }
};

TEST_F(Indicador080Progressivo, PrimeiraOrdemSempreUm) {
  THarnessProcedimento h(tncfNormal, kProgressiva);
  TmoxOProced080& p = Montar(h, 1);
  // The same flags give 3 for calculation order 2 in the next test; here order 1 decides before
  // they count.
  p.FIndMvt = Ind(false, false, false, true, false, false);
  p.AjustarIndMvtAliqProgressiva();
  EXPECT_EQ(int(h.c.FIndicadorINSS), 1);
}

TEST_F(Indicador080Progressivo, SegundaOrdemEVinculoAnterior) {
  THarnessProcedimento h(tncfNormal, kProgressiva);
  TmoxOProced080& p = Montar(h, 2);
  p.FIndMvt = Ind(false, false, false, true, false, false);
  p.AjustarIndMvtAliqProgressiva();
  EXPECT_EQ(int(h.c.FIndicadorINSS), 3);
  p.FIndMvt = Ind(false, false, false, false, false, true);
  p.AjustarIndMvtAliqProgressiva();
  EXPECT_EQ(int(h.c.FIndicadorINSS), 2);

  // The earlier employment's stored indicator takes precedence, and the
  // employee's own stored base gets the indicator.
  auto& lista = CalculoMultiploVinculo().FListaBaseINSSMultiVinculadoOrdemCalculo;
  TnBaseINSSMultiVinculadoOrdemCalculo anterior;
  anterior.IndicadorINSS = 1;
  // The key is made of structure, CPF, calculation order, company and contract. This entry is the
  // earlier employment (order 1, contract 8), the next one the employee's own (order 2, contract
  // 7).
  lista[h.c.ChaveMultiploVinculoBasesCalculadas("98.02.01.01", "111", 1, 1, 8)] = anterior;
  lista[h.c.ChaveMultiploVinculoBasesCalculadas("98.02.01.01", "111", 2, 1, 7)] = {};
  // The flags still ask for 2, as just checked, so the 1 can only come from the stored entry of
  // contract 8.
  p.AjustarIndMvtAliqProgressiva();
  EXPECT_EQ(int(h.c.FIndicadorINSS), 1);
  // The lookup by brackets would create a missing entry, so it is the value 1, not the entry's
  // presence, that shows the indicator was written back.
  EXPECT_EQ(int(lista[h.c.ChaveMultiploVinculoBasesCalculadas("98.02.01.01", "111", 2, 1, 7)].IndicadorINSS), 1);
}

TEST_F(Faixas080Textos, CategoriasContribuinteIndividual) {
  for (int c : {700, 741, 800, 902, 903}) EXPECT_TRUE(TmoxOProced080::CategeSocialEhContribInd(c)) << c;
  for (int c : {101, 699, 801, 901, 904}) EXPECT_FALSE(TmoxOProced080::CategeSocialEhContribInd(c)) << c;
  THarnessProcedimento h;
  TmoxOProced080& p = Procedimento(h, teste::kFaixasCurtas);
  h.Funcionario({{46, 902}});
  // The two checks differ: the static one accepts 902, this one does not. The category is changed
  // after the procedure was bound, so it has to be read at the time of the call.
  EXPECT_FALSE(p.GetCategeSocialEntreContribuinteIndividual());
  h.Funcionario({{46, 750}});
  EXPECT_TRUE(p.GetCategeSocialEntreContribuinteIndividual());
}

}  // namespace
