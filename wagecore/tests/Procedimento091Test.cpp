// Procedure 091: leave, vacation and termination hours and the 13th-salary
// twelfths of maternity leave and notice, through the procedure harness.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;

constexpr int kEvento = 900;
constexpr int kTipoValores = 1;
constexpr int kTipoFixo = 41;
constexpr int kTipoContrProporc13Dia = 12;
constexpr int kFuncRecebe13 = 15;

struct TCaso091 {
  const char* Nome;
  const char* Estrut;
  int Refer;  // 1 hours, 2 value, 3 percentage
  double Base, Fixo;
  double Valor, Referencia, BaseFinal;
  int Tipo = tncfNormal;
  pl::TDateTime Compet = pl::EncodeDate(2024, 3, 1);
};

// The employee of every case: 220 hours a month (13200 minutes), 8 hours a
// day, and the minutes of the situations the rules read.
void Preparar(THarnessProcedimento& h, const TCaso091& k) {
  h.CargaMensal(13200);
  h.c.FPreCalculo->FCargaHoraMensalFerias = 13200;
  h.c.FCargaDiaria = 480;
  h.Evento(kEvento, k.Estrut, 91, k.Refer);
  h.Total(kEvento, kTipoValores, k.Base);
  h.Total(kEvento, kTipoFixo, k.Fixo);
  h.Situacao(tntsLicencaMaternidade, 1320);
  h.Situacao(tntsFerias, 4800);
  h.Situacao(tntsFeriasVencidasRescisao, 9600);
  h.Situacao(tntsFimContratoEmpresa, 600, 200);
}

using Procedimento091Casos = teste::TesteProcedimentosCasos<TCaso091>;
class Procedimento091 : public teste::TesteProcedimentos {};

TEST_P(Procedimento091Casos, Regras) {
  const TCaso091& k = GetParam();
  THarnessProcedimento h(k.Tipo, k.Compet);
  Preparar(h, k);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
  EXPECT_NEAR(r.Referencia, k.Referencia, 1e-9) << k.Nome;
  EXPECT_NEAR(r.Base, k.BaseFinal, 1e-9) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento091Casos,
    ::testing::Values(
        // base × fixed factor; a percentage event shows the factor as reference
        TCaso091{"horas", "09.01.11.06", 1, 1000, 0.5, 500, 0, 1000},
        TCaso091{"percentual", "09.01.11.06", 3, 1000, 0.5, 500, 50, 1000},
        TCaso091{"fator fixo zero", "09.01.11.06", 1, 1000, 0, 0, 0, 0},
        TCaso091{"valor negativo nunca fica", "09.01.11.06", 3, -100, 1, 0, 0, 0},
        // 3000 / 13200 × 1320 = 300; the reference stays 0
        TCaso091{"licença maternidade", "02.04.11.06", 2, 3000, 0, 300, 0, 3000},
        TCaso091{"estrutura 02 sem regra", "02.99.11.06", 2, 3000, 0, 0, 0, 0},
        // 2640 / 13200 × 4800 = 960; 4800 / 480 = 10 days
        TCaso091{"férias", "03.01.11.06", 2, 2640, 0, 960, 10, 2640},
        // overdue vacation is valued only in a termination
        TCaso091{"férias vencidas fora da rescisão", "05.10.11.06", 2, 2640, 0, 0, 0, 0},
        // 600 + 200 / 2 = 700 minutes: 2640 / 13200 × 700 = 140; 700 / 480 days
        TCaso091{"fim de contrato pela empresa", "05.02.11.06", 2, 2640, 0, 140, 700.0 / 480, 2640},
        TCaso091{"adiantamento do 13º em dezembro", "04.01.11.06", 2, 1200, 0, 0, 0, 0, tncfNormal,
                 pl::EncodeDate(2024, 12, 1)}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// The 13th-salary twelfths and maternity days by termination mode.
TEST_F(Procedimento091, AvosEDiasDoDecimoTerceiro) {
  struct Caso {
    const char* Nome;
    const char* Estrut;
    int Tipo;
    const char* Rescisao13;
    int AuxMatern;
    bool PorDias;  // 13th proportional by days of the year
    double Valor;
    bool Gravar;  // 13th-salary rules are recorded only in the 13th-salary payrolls
  } casos[] = {
      // 1200 / 12 × 9 twelfths (with maternity)
      {"13º com licença, folha de 13º", "04.02.11.06", tncfDecTerSal, "", 1, false, 900, true},
      {"13º com licença na rescisão complementar", "04.02.11.06", tncfRescisao, "Complem", 1, false, 900, false},
      {"13º com licença na rescisão proporcional", "04.02.11.06", tncfRescisao, "Proporc", 1, false, 0, false},
      {"13º proporcional da rescisão", "05.12.11.06", tncfRescisao, "Proporc", 1, false, 900, true},
      // 1200 / 12 / 30 × 60 days = 200; by days of the year 1200 / 365 × 60 = 197.26 (to cents)
      {"dias de licença", "04.05.11.06", tncfDecTerSal, "", 1, false, 200, true},
      {"dias de licença pelo ano", "04.05.11.06", tncfDecTerSal, "", 1, true, 197.26, true},
      {"dias de licença, outro auxílio", "04.05.11.06", tncfDecTerSal, "", 2, false, 200, true},
      {"prorrogação, outro auxílio", "04.07.11.06", tncfDecTerSal, "", 2, false, 0, false},
      {"dias de licença na rescisão complementar", "04.05.11.06", tncfRescisao, "Complem", 1, false, 200, false},
      {"dias de licença na rescisão proporcional, outro auxílio", "04.05.11.06", tncfRescisao, "Complem", 2, false,
       0, false},
      {"dias de licença na rescisão proporcional", "04.05.11.06", tncfRescisao, "Proporc", 1, false, 0, false},
      // 1200 / 12 × 2 twelfths of indemnified notice
      {"avos do aviso indenizado", "05.13.11.06", tncfRescisao, "Proporc", 0, false, 200, true},
  };
  for (const Caso& k : casos) {
    THarnessProcedimento h(k.Tipo);
    h.CargaMensal(13200);
    h.c.FCargaDiaria = 480;
    h.Funcionario({{kFuncRecebe13, true}});
    h.Situacao(tntsAvisoPrevioIndenizado, 480);
    h.TipoContrato({{kTipoContrProporc13Dia, std::string(k.PorDias ? "1" : "0")}});
    h.c.FRescisao13 = k.Rescisao13;
    h.c.FAuxMatern = k.AuxMatern;
    h.c.FAvos13ComLicMat = 9;
    h.c.FDiasLicMat = 60;
    h.c.FDiasLicMatProrrog = 30;
    h.c.FAvos13API = 2;
    h.Evento(kEvento, k.Estrut, 91, 2);
    h.Total(kEvento, kTipoValores, 1200);
    const auto r = h.Executar(kEvento);
    EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
    if (k.Valor > 0) { EXPECT_EQ(r.Gravar, k.Gravar) << k.Nome; }
  }
}

// Normal and medical-leave hours value the event's current result.
TEST_F(Procedimento091, HorasNormaisELicencaMedica) {
  THarnessProcedimento h;
  h.CargaMensal(13200);
  h.c.FCargaDiaria = 480;
  h.Situacao(tntsTrabalhando, 6600);
  h.Situacao(tntsLicencaMedica, 3300);
  h.Evento(kEvento, "01.01.11.06", 91, 2);
  h.Lancamentos({{kEvento, 0, 2000}});
  h.Memoria(true);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 0.75);  // 9900 / 13200
  EXPECT_DOUBLE_EQ(r.Valor, 1500);
  EXPECT_NE(r.Memoria.find("(Bs Calc Vlrs / Carga Mensal) * (Hrs Normais Diurnas"), std::string::npos) << r.Memoria;
}

}  // namespace
