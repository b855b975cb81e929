/*
 * Runs the calculation of the 13th salary on a harness and checks the amount, the reference and
 * whether the result is marked to be recorded. The event structure selects the formula: common,
 * maternity leave, its extension, accident or military service. A setup function loads months,
 * contract, union and totals from a case, and the tests add notices, past payments or extra
 * amounts on top before calling Executar. The same inputs are also run under other payroll types,
 * where the amount may still be worked out but not marked.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/Apoio13Salario.h"

namespace {

constexpr int kFuncRecebe13 = 15;  // the employee gets the 13th salary

using teste::THarnessProcedimento;
constexpr int kEvento = 410;
constexpr int kTipoValores = 1;
constexpr int kTipoAvos = 11;
constexpr int kTipoValoresAcrescentar = 90;

// Tipo and Rescisao13 choose the kind of payroll, and Estrut the formula. A and V are the totals
// of types 11 and 1. Gravar is the expected recording mark, which is separate from the amount: a
// case may expect 1500 and still false.
struct TCaso041 {
  const char* Nome;
  int Tipo;
  const char* Rescisao13;
  const char* Estrut;
  int AuxMatern;
  const char* Dias13;  // contract type field 12: "1" divides by 365
  TInformAvos Avos;
  double A, V;
  double Salario;       // event 5002; < 0: not calculated
  double PagoAcidente;  // 04.06.01.03 paid in the year
  double PercAdto;
  double Referencia, Valor;
  bool Gravar;
};
using Procedimento041Casos = teste::TesteProcedimentosCasos<TCaso041>;
using Procedimento041 = teste::TesteProcedimentos;

// Builds the month and day counts by position, with those left out at 0. Nothing is derived:
// Avos(8, 8, 4, 120) keeps 8 as the count with leave although 4 leave months are given, so a case
// must state each figure itself.
TInformAvos Avos(int avos13, int comLicMat = 0, int licMat = 0, int diasLicMat = 0, int acidTrab = 0,
                 int servMilitar = 0, int diasProrrog = 0) {
  TInformAvos a;
  a.Avos13 = avos13;
  a.Avos13ComLicMat = comLicMat;
  a.Avos13LicMat = licMat;
  a.DiasLicMat = diasLicMat;
  a.Avos13AcidTrab = acidTrab;
  a.Avos13ServMilitar = servMilitar;
  a.DiasLicMatProrrog = diasProrrog;
  return a;
}

// Sets a December competence paid on the 20th and copies the counts field by field into the
// calculator. A field added to the cases must be copied here too, or it has no effect on the run.
void Preparar(THarnessProcedimento& h, const TCaso041& k) {
  h.c.FCodigoTipoCalc = static_cast<std::uint8_t>(k.Tipo);
  h.Funcionario({{kFuncRecebe13, true}});
  h.Competencia(pl::EncodeDate(2024, 12, 1));
  h.c.FDataPgto = pl::EncodeDate(2024, 12, 20);
  h.c.FRescisao13 = k.Rescisao13;
  h.c.FAuxMatern = k.AuxMatern;
  h.c.FAvos13 = k.Avos.Avos13;
  h.c.FAvos13ComLicMat = k.Avos.Avos13ComLicMat;
  h.c.FAvos13LicMat = k.Avos.Avos13LicMat;
  h.c.FDiasLicMat = k.Avos.DiasLicMat;
  h.c.FDiasLicMatProrrog = k.Avos.DiasLicMatProrrog;
  h.c.FAvos13AcidTrab = k.Avos.Avos13AcidTrab;
  h.c.FAvos13ServMilitar = k.Avos.Avos13ServMilitar;
  h.TipoContrato({{12, std::string(k.Dias13)}});
  h.Sindicato({{12, k.PercAdto}});
  h.Evento(5002, "99.01.01.01", 0);
  h.Evento(kEvento, k.Estrut, 41, 2);
  // A negative salary leaves event 5002 registered but without a value, which the cases without
  // months expect to end in zero.
  if (k.Salario >= 0) h.Calculado(5002, k.Salario);
  h.Total(kEvento, kTipoAvos, k.A);
  h.Total(kEvento, kTipoValores, k.V);
  if (k.PagoAcidente != 0)
    teste::CalculosAnteriores13(h, {{"04.06.01.03", 413, pl::EncodeDate(2024, 6, 1), 3, k.PagoAcidente}});
}

TEST_P(Procedimento041Casos, DecimoTerceiro) {
  const TCaso041& k = GetParam();
  THarnessProcedimento h;
  Preparar(h, k);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  // A tolerance is used because the divisions by 12, 30 and 365 need not be exact in floating
  // point.
  EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
  EXPECT_EQ(r.Gravar, k.Gravar) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento041Casos,
    ::testing::Values(
        TCaso041{"04.02: 2400 / 12 * 7 + 100", tncfDecTerSal, "", "04.02.01.01", 0, "0", Avos(7, 7), 2400, 100, -1,
                 0, 50, 7, 1500, true},
        TCaso041{"04.02 em dias do ano", tncfDecTerSal, "", "04.02.01.01", 0, "1", Avos(7, 73), 3650, 0, -1, 0, 50,
                 73, 730, true},
        TCaso041{"04.02 sem avos: só os valores", tncfDecTerSal, "", "04.02.01.01", 0, "0", Avos(0, 0, 0, 0, 3),
                 2400, 100, -1, 0, 50, 0, 100, true},
        TCaso041{"04.05 licença: 3600 / 12 / 30 * 120", tncfDecTerSal, "", "04.05.01.01", 1, "0",
                 Avos(8, 8, 4, 120), 3600, 0, -1, 0, 50, 120, 1200, true},
        TCaso041{"04.05 com 365: sem a divisão por 30", tncfDecTerSal, "", "04.05.01.01", 1, "1",
                 Avos(8, 8, 4, 120), 3650, 0, -1, 0, 50, 120, 1200, true},
        TCaso041{"04.05 com auxílio 2: nada", tncfDecTerSal, "", "04.05.01.01", 2, "0", Avos(8, 8, 4, 120), 3600,
                 0, -1, 0, 50, 0, 0, false},
        TCaso041{"04.07 prorrogação", tncfDecTerSal, "", "04.07.01.01", 1, "0", Avos(8, 8, 4, 0, 0, 0, 60), 3600,
                 0, -1, 0, 50, 60, 600, true},
        TCaso041{"04.04 licença por avos", tncfDecTerSal, "", "04.04.01.01", 2, "0", Avos(8, 12, 4), 1200, 0, -1,
                 0, 50, 4, 400, true},
        TCaso041{"04.06.01.02: (A + V) / 8 * 4, sem desconto", tncfDecTerSal, "", "04.06.01.02", 0, "0",
                 Avos(8, 8, 0, 0, 4), 2300, 100, -1, 150, 50, 4, 1200, true},
        TCaso041{"04.06.01.01: desconta o adiantamento do afastamento", tncfDecTerSal, "", "04.06.01.01", 0, "0",
                 Avos(8, 8, 0, 0, 4), 2300, 100, -1, 150, 50, 4, 1050, true},
        TCaso041{"04.08.01.02 serviço militar", tncfDecTerSal, "", "04.08.01.02", 0, "0", Avos(6, 6, 0, 0, 0, 3),
                 1200, 0, -1, 0, 50, 3, 600, true},
        TCaso041{"afastamento sem avos: salário 5002 / 12 * R menos o pago", tncfDecTerSal, "", "04.06.01.01", 0,
                 "0", Avos(0, 0, 0, 0, 12), 0, 0, 2400, 400, 50, 12, 2000, true},
        TCaso041{"afastamento sem avos e sem 5002: zero", tncfDecTerSal, "", "04.06.01.01", 0, "0",
                 Avos(0, 0, 0, 0, 12), 0, 0, -1, 0, 50, 12, 0, false},
        TCaso041{"04.06.01.02 sem avos: salário * % adiant / 12 * R", tncfDecTerSal, "", "04.06.01.02", 0, "0",
                 Avos(0, 0, 0, 0, 12), 0, 0, 2000, 0, 50, 12, 1000, true},
        TCaso041{"afastamento sem avos no adiantamento: A + V - P", tncfDecTerAdiant, "", "04.06.01.02", 0, "0",
                 Avos(0, 0, 0, 0, 12), 900, 100, -1, 200, 50, 12, 800, false},
        TCaso041{"rescisão Proporc: nada", tncfRescisao, "Proporc", "04.02.01.01", 0, "0", Avos(7, 7), 2400, 100,
                 -1, 0, 50, 0, 0, false},
        TCaso041{"rescisão Complem: calcula, não grava", tncfRescisao, "Complem", "04.02.01.01", 0, "0",
                 Avos(7, 7), 2400, 100, -1, 0, 50, 7, 1500, false},
        TCaso041{"13º complementar: não grava", tncfDecTerCompl, "", "04.02.01.01", 0, "0", Avos(7, 7), 2400, 100,
                 -1, 0, 50, 7, 1500, false},
        TCaso041{"folha mensal: não grava", tncfNormal, "", "04.02.01.01", 0, "0", Avos(7, 7), 2400, 100, -1, 0,
                 50, 7, 1500, false},
        TCaso041{"13º mês diferente grava", tncfDecTerSalMesDif, "", "04.02.01.01", 0, "0", Avos(7, 7), 2400, 100,
                 -1, 0, 50, 7, 1500, true}));

// Same inputs as the table case that pays only the 100 of V. The event still stores a full 13th
// worked out on the 3 accident months, 2400 / 12 * 3 + 100 = 700.
TEST_F(Procedimento041, SemAvosGuardaIntegralPelosAvosDeAcidente) {
  THarnessProcedimento h;
  Preparar(h, TCaso041{"", tncfDecTerSal, "", "04.02.01.01", 0, "0", Avos(0, 0, 0, 0, 3), 2400, 100, -1, 0, 50, 0,
                       0, true});
  h.Executar(kEvento);
  TDadosEvento* e = nullptr;
  ASSERT_TRUE(h.c.GetEvento(kEvento, e));
  EXPECT_DOUBLE_EQ(e->ValorTotal13Int, 2400.0 / 12 * 3 + 100);
}

// The amount uses the 10 months that include leave, 1200 / 12 * 10 = 1000, plus the 50 to add. The
// reference shows the 8 without leave, so the two must not be assumed to share a month count.
TEST_F(Procedimento041, AcrescentarMostraAvosSemLicenca) {
  THarnessProcedimento h;
  Preparar(h, TCaso041{"", tncfDecTerSal, "", "04.02.01.01", 0, "0", Avos(8, 10, 2), 1200, 0, -1, 0, 50, 0, 0,
                       true});
  h.Total(kEvento, kTipoValoresAcrescentar, 50);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 8);
  EXPECT_DOUBLE_EQ(r.Valor, 1000 + 50);
}

// Configurada is the value given to both situations, 4 and 5. Aviso is read only when Titulo is
// not null.
struct TCasoAviso {
  const char* Estrut;
  const char* Configurada;
  const char* Titulo;  // nullptr: no notice
  const char* Aviso;
};
using Procedimento041Avisos = teste::TesteProcedimentosCasos<TCasoAviso>;

// A wrong setting brings a notice but does not change the pay: 2400 / 8 * 4 = 1200 in each case.
TEST_P(Procedimento041Avisos, SituacaoMalConfigurada) {
  const TCasoAviso& k = GetParam();
  THarnessProcedimento h;
  // Accident and military months are both 4, so one expected amount serves both groups of
  // structures.
  Preparar(h, TCaso041{"", tncfDecTerSal, "", k.Estrut, 0, "0", Avos(8, 8, 0, 0, 4, 4), 2400, 0, -1, 0, 50, 0, 0,
                       true});
  teste::Situacoes(h, {{4, k.Configurada}, {5, k.Configurada}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 1200) << k.Estrut;
  if (k.Titulo == nullptr) {
    EXPECT_EQ(h.TextoAvisos(), "") << k.Estrut;
  } else {
    // The whole text is compared, so a second notice, for example about the situation the
    // structure does not concern, would fail the test.
    EXPECT_EQ(h.TextoAvisos(), std::string(k.Titulo) + "\n  " + k.Aviso + "\n") << k.Estrut;
  }
}

// Structures ending in .01 expect the setting "0" and those ending in .02 expect "1". The last two
// cases have the right setting and expect silence.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento041Avisos,
    ::testing::Values(
        TCasoAviso{"04.06.01.01", "1", "Situação: Acidente de Trabalho está configurada como Avo Sup. 15 Dias 13º = Sim",
                   "Para o Evento: 410 com a Estrutura 04.06.01.01 deve estar configurada como Não."},
        TCasoAviso{"04.06.01.02", "0", "Situação: Acidente de Trabalho está configurada como Avo Sup. 15 Dias 13º = Não",
                   "Para o Evento: 410 com a Estrutura 04.06.01.02 deve estar configurada como Sim."},
        TCasoAviso{"04.08.01.01", "1", "Situação: Serviço Militar está configurada como Avo Sup. 15 Dias 13º = Sim",
                   "Para o Evento: 410 com a Estrutura 04.08.01.01 deve estar configurada como Não."},
        TCasoAviso{"04.08.01.02", "0", "Situação: Serviço Militar está configurada como Avo Sup. 15 Dias 13º = Não",
                   "Para o Evento: 410 com a Estrutura 04.08.01.02 deve estar configurada como Sim."},
        TCasoAviso{"04.06.01.01", "0", nullptr, nullptr}, TCasoAviso{"04.08.01.02", "1", nullptr, nullptr}));

// The text must hold the label of the accident months and also the formula with its figures filled
// in, here (2300 + 100) / 8 * 4.
TEST_F(Procedimento041, MemoriaDoAfastamento) {
  THarnessProcedimento h;
  h.Memoria(true);
  Preparar(h, TCaso041{"", tncfDecTerSal, "", "04.06.01.02", 0, "0", Avos(8, 8, 0, 0, 4), 2300, 100, -1, 0, 50, 0,
                       0, true});
  const auto r = h.Executar(kEvento);
  EXPECT_NE(r.Memoria.find("(Avos 13º Acid Trab)"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("((2300 + 100) / 8 * 4)"), std::string::npos) << r.Memoria;
}

}  // namespace
