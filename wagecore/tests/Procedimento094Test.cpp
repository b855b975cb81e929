// Procedure 094: percentage of the bases with the 13th-salary twelfths and
// the cap of the COVID-19 medical deduction, through the procedure harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"
#include "wagecore/tests/support/Procedimento080Apoio.h"

namespace {

using teste::THarnessProcedimento;

constexpr int kEvento = 900;
// kTipoRefer is the total of minutes that goes with the hourly values.
constexpr int kTipoValores = 1, kTipoAvos = 11, kTipoValoresHora = 16, kTipoRefer = 51, kTipoMediasValor = 71;
constexpr int kSindPercAdto13 = 12;
constexpr int kFuncRecebe13 = 15;

// The defaults describe a normal payroll of March 2024 with no termination mode; only the cases
// that depend on these fields give them.
struct TCaso094 {
  const char* Nome;
  const char* Estrut;
  int Refer;  // 3 percentage
  double ValorCalculo;
  double Valores, ValoresHora, Referencias, Avos, Medias;
  double Valor, Base;
  int Tipo = tncfNormal;
  const char* Rescisao13 = "";
  pl::TDateTime Compet = pl::EncodeDate(2024, 3, 1);
};

using Procedimento094Casos = teste::TesteProcedimentosCasos<TCaso094>;
class Procedimento094 : public teste::TesteProcedimentos {};

TEST_P(Procedimento094Casos, Regras) {
  const TCaso094& k = GetParam();
  THarnessProcedimento h(k.Tipo, k.Compet);
  h.Funcionario({{kFuncRecebe13, true}});
  h.Evento(kEvento, k.Estrut, 94, k.Refer).ValorCalculo = k.ValorCalculo;
  h.Total(kEvento, kTipoValores, k.Valores);
  h.Total(kEvento, kTipoValoresHora, k.ValoresHora);
  h.Total(kEvento, kTipoRefer, k.Referencias);
  h.Total(kEvento, kTipoAvos, k.Avos);
  h.Total(kEvento, kTipoMediasValor, k.Medias);
  // Among these cases only the 13th-salary advance (04.01) uses the union's 50 %.
  h.Sindicato({{kSindPercAdto13, 50.0}});
  h.c.FRescisao13 = k.Rescisao13;
  // The counts differ so that the value shows which one was used. A twelfth of 1200 is 100, so 6
  // gives 600, 9 gives 900, the 2 of the notice give 200, and 30 days of leave, at 100 / 30 a day,
  // give 100.
  h.c.FAvos13 = 6;
  h.c.FAvos13ComLicMat = 9;
  h.c.FAvos13API = 2;
  h.c.FDiasLicMat = 30;
  h.Situacao(tntsAvisoPrevioIndenizado, 480);  // the termination pays notice twelfths
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
  EXPECT_NEAR(r.Base, k.Base, 1e-9) << k.Nome;
}

const pl::TDateTime kDezembro = pl::EncodeDate(2024, 12, 1);

// With twelfths as the fallback the base shown is the whole 1200, although the percentage is
// applied to 600. The 13th-salary advance is 600 × 50 % + 100 = 400, and in December nothing, not
// even the 100. In a termination the leave days (04.05) pay in "Complem" and not in "Proporc", the
// 13th with leave (05.12) the other way round, and the notice twelfths (05.13) in both.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento094Casos,
    ::testing::Values(
        TCaso094{"percentual 50 de 1.000", "01.01.01.01", 3, 50, 1000, 0, 0, 0, 0, 500, 1000},
        TCaso094{"multiplicador 2", "01.01.01.01", 2, 2, 1000, 0, 0, 0, 0, 2000, 1000},
        // 20.00 an hour × 600 minutes = 200, × 3
        TCaso094{"bases por hora", "01.01.01.01", 2, 3, 0, 20, 600, 0, 0, 600, 200},
        // no value base: 1200 / 12 × 6 twelfths × 50 %
        TCaso094{"avos de reserva", "01.01.01.01", 3, 50, 0, 0, 0, 1200, 0, 300, 1200},
        // nor twelfths: the value averages × 50 %
        TCaso094{"médias de reserva", "01.01.01.01", 3, 50, 0, 0, 0, 0, 800, 400, 800},
        TCaso094{"sem base", "01.01.01.01", 3, 50, 0, 0, 0, 0, 0, 0, 0},
        // 1200 / 12 × 6 × 50 % of the union, plus the value bases 100
        TCaso094{"adiantamento do 13º", "04.01.01.01", 2, 1, 100, 0, 0, 1200, 0, 400, 400},
        TCaso094{"adiantamento do 13º em dezembro", "04.01.01.01", 2, 1, 100, 0, 0, 1200, 0, 0, 0, tncfNormal, "",
                 kDezembro},
        // 1200 / 12 / 30 × 30 days
        TCaso094{"dias de licença na rescisão complementar", "04.05.01.01", 2, 1, 0, 0, 0, 1200, 0, 100, 100,
                 tncfRescisao, "Complem"},
        TCaso094{"dias de licença na rescisão proporcional", "04.05.01.01", 2, 1, 0, 0, 0, 1200, 0, 0, 0,
                 tncfRescisao, "Proporc"},
        TCaso094{"13º com licença, rescisão proporcional", "05.12.01.01", 2, 1, 0, 0, 0, 1200, 0, 900, 900,
                 tncfRescisao, "Proporc"},
        TCaso094{"13º com licença, rescisão complementar", "05.12.01.01", 2, 1, 0, 0, 0, 1200, 0, 0, 0,
                 tncfRescisao, "Complem"},
        TCaso094{"avos do aviso, proporcional", "05.13.01.01", 2, 1, 0, 0, 0, 1200, 0, 200, 200, tncfRescisao,
                 "Proporc"},
        TCaso094{"avos do aviso, complementar", "05.13.01.01", 2, 1, 0, 0, 0, 1200, 0, 200, 200, tncfRescisao,
                 "Complem"}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

TEST_F(Procedimento094, MemoriaMostraODivisor) {
  for (int refer : {3, 2}) {
    THarnessProcedimento h;
    h.Memoria(true);
    // The calculation value is a percentage for Refer 3 and a plain factor for Refer 2, so the
    // divisor shown in the text must be 100 or 1.
    h.Evento(kEvento, "01.01.01.01", 94, refer).ValorCalculo = refer == 3 ? 50 : 2;
    h.Total(kEvento, kTipoValores, 1000);
    const auto r = h.Executar(kEvento);
    const std::string d = refer == 3 ? "100" : "1";
    EXPECT_NE(r.Memoria.find("(Valor Cálculo / " + d + ") / 60)"), std::string::npos) << r.Memoria;
  }
}

// The COVID-19 medical deduction is capped by the INSS ceiling less what
// earlier calculations of its structure took.
TEST_F(Procedimento094, DeducaoMedicaCovid19) {
  // Aviso tells whether the event must be named in the warnings. With the short bands the ceiling
  // works out at 600: 300 + 150 already taken leave 150 of the 500, 400 + 200 leave nothing, and
  // 400 + 400 would leave -200, which becomes 0.
  struct Caso {
    const char* Nome;
    std::vector<teste::TFaixaTeste> Faixas;
    std::vector<double> Anteriores;
    double Valor;
    bool Aviso;
  } casos[] = {
      {"abaixo do teto", teste::kFaixasCurtas, {}, 500, false},
      {"limitado ao teto menos o já pago", teste::kFaixasCurtas, {300, 150}, 150, false},
      {"anteriores no teto", teste::kFaixasCurtas, {400, 200}, 0, false},
      {"anteriores acima do teto", teste::kFaixasCurtas, {400, 400}, 0, false},
      // no band gives the ceiling: nothing is deducted, never a negative value
      {"sem faixa do INSS", {}, {300, 150}, 0, true},
  };
  for (const Caso& k : casos) {
    THarnessProcedimento h;
    h.Evento(kEvento, "02.14.01.01", 94, 2).ValorCalculo = 1;
    // 500 × the calculation value 1 is the deduction before the cap.
    h.Total(kEvento, kTipoValores, 500);
    h.TipoContrato({{10, 1}});
    h.c.FcurFaixaINSS = teste::CursorFaixasINSS(k.Faixas);
    // Must equal the period of the last row added below, the one left out of the sum. Counting its
    // 9999 would exhaust the ceiling and bring every result to 0.
    h.c.FCodigoPerCalc = 5;
    std::vector<std::vector<pl::Variant>> rows;
    int mes = 1;
    // mes serves as both month and period: 300 goes to January, period 1, and 150 to February,
    // period 2. The list must stay short enough not to reach period 5, which is the one being
    // calculated.
    for (double v : k.Anteriores) {
      const pl::TDateTime d = pl::EncodeDate(2024, mes, 1);
      rows.push_back({std::string("02.14.01.01"), kEvento, teste_container::D(d), mes, 0.0, 0.0, v, 1,
                      teste_container::D(d)});
      ++mes;
    }
    // The period being calculated does not count.
    rows.push_back({std::string("02.14.01.01"), kEvento, teste_container::D(pl::EncodeDate(2024, 3, 1)), 5, 0.0,
                    0.0, 9999.0, 1, teste_container::D(pl::EncodeDate(2024, 3, 1))});
    h.c.FcurCalculoEvento = teste_container::Cursor({{"CodigoEstrut", pl::ftString},
                                                     {"CodigoEvento"},
                                                     {"Compet", pl::ftDate},
                                                     {"CodigoPerCalculo"},
                                                     {"BaseEvento", pl::ftFloat},
                                                     {"ReferEvento", pl::ftFloat},
                                                     {"ValorEvento", pl::ftFloat},
                                                     {"CodigoTipoCalc"},
                                                     {"DataInicialFolha", pl::ftDate}},
                                                    rows, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
    const auto r = h.Executar(kEvento);
    EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
    EXPECT_GE(r.Valor, 0) << k.Nome;
    const std::string avisos = h.TextoAvisos();
    // Compared both ways: the case without bands must name event 900 in the warnings, and the
    // others must not.
    EXPECT_EQ(avisos.find("Evento: 900") != std::string::npos, k.Aviso) << k.Nome << "\n" << avisos;
  }
}

}  // namespace
