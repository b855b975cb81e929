// Procedures 046 and 047: transfer and specific additionals, through the
// procedure harness.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;

constexpr int kEvento = 900;
constexpr int kTipoValores = 1, kTipoAvos = 11, kTipoValoresHora = 16, kTipoBases = 31, kTipoRefer = 51;
constexpr int kCfgFolhaHoraDia = 8;
constexpr int kFuncRecebe13 = 15;

struct TCaso {
  const char* Nome;
  int Proced;
  const char* Estrut;
  bool PorHora;  // the payroll counts hours
  double Referencias, ValoresHora, Valores, Bases, Avos;
  double Valor;
  int Tipo = tncfNormal;
  const char* Rescisao13 = "";
  int AuxMatern = 0;
  pl::TDateTime Compet = pl::EncodeDate(2024, 3, 1);
};

using Procedimento046047Casos = teste::TesteProcedimentosCasos<TCaso>;

TEST_P(Procedimento046047Casos, Regras) {
  const TCaso& k = GetParam();
  THarnessProcedimento h(k.Tipo, k.Compet);
  h.CfgEmpresa({{kCfgFolhaHoraDia, k.PorHora ? 1 : 0}});
  h.Funcionario({{kFuncRecebe13, true}});
  h.c.FcurFuncAdicional = THarnessProcedimento::CursorPosicional(9, {{{7, 25.0}, {8, 10.0}}}, true);
  h.Evento(kEvento, k.Estrut, k.Proced, 3);
  h.Total(kEvento, kTipoRefer, k.Referencias);
  h.Total(kEvento, kTipoValoresHora, k.ValoresHora);
  h.Total(kEvento, kTipoValores, k.Valores);
  h.Total(kEvento, kTipoBases, k.Bases);
  h.Total(kEvento, kTipoAvos, k.Avos);
  h.c.FRescisao13 = k.Rescisao13;
  h.c.FAuxMatern = k.AuxMatern;
  h.c.FAvos13 = 8;
  h.c.FAvos13ComLicMat = 8;
  h.c.FDiasLicMat = 30;
  h.c.FAvos13API = 2;
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
}

const pl::TDateTime kDezembro = pl::EncodeDate(2024, 12, 1);

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento046047Casos,
    ::testing::Values(
        // 13,200 minutes × 25 % × 10.00 an hour / 6000
        TCaso{"046 horista", 46, "01.01.11.08", true, 13200, 10, 0, 0, 0, 550},
        TCaso{"046 horista com valores", 46, "01.01.11.08", true, 13200, 10, 400, 0, 0, 650},
        TCaso{"046 mensalista", 46, "01.01.11.08", false, 0, 0, 3000, 0, 0, 750},
        TCaso{"047 mensalista, 10 %", 47, "01.01.11.09", false, 0, 0, 3000, 0, 0, 300},
        // V = 1200 / 12 × 25 % = 25: 8 twelfths add 200
        TCaso{"046 13º com licença", 46, "04.02.11.08", false, 0, 0, 0, 0, 1200, 200, tncfDecTerSal},
        TCaso{"046 13º na rescisão proporcional", 46, "04.02.11.08", false, 0, 0, 0, 0, 1200, 0, tncfRescisao,
              "Proporc"},
        TCaso{"046 13º proporcional da rescisão", 46, "05.12.11.08", false, 0, 0, 0, 0, 1200, 200, tncfRescisao,
              "Proporc"},
        // 25 / 30 × 30 days
        TCaso{"046 dias de licença", 46, "04.05.11.08", false, 0, 0, 0, 0, 1200, 25, tncfDecTerSal, "", 1},
        TCaso{"046 dias de licença, outro auxílio", 46, "04.05.11.08", false, 0, 0, 0, 0, 1200, 0, tncfDecTerSal, "",
              2},
        // 25 × 8 × 50 % of the union (none here: 0) → the advance is 0
        TCaso{"046 adiantamento em dezembro", 46, "04.01.11.08", false, 0, 0, 3000, 0, 1200, 0, tncfNormal, "", 0,
              kDezembro},
        TCaso{"046 estrutura fora da lista", 46, "04.03.11.08", false, 0, 0, 3000, 0, 1200, 0},
        TCaso{"046 afastamento 02.10 fora da lista", 46, "02.10.11.08", false, 0, 0, 3000, 0, 0, 0},
        TCaso{"047 afastamento 02.10 na lista", 47, "02.10.11.09", false, 0, 0, 3000, 0, 0, 300},
        // 10.00 / 60 × 600 minutes × 25 %
        TCaso{"046 05.17 na rescisão", 46, "05.17.11.08", false, 600, 10, 0, 0, 0, 25, tncfRescisao},
        // 047 has no 05.17 row: the list clears it, then the APP rule values it
        // (600 minutes / 60 × 10.00 × 10 %)
        TCaso{"047 05.17 pela lista", 47, "05.17.11.09", false, 600, 10, 0, 0, 0, 10, tncfRescisao}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

}  // namespace
