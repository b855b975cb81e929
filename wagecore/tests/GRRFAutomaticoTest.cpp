// The GRRF of a termination run: nothing before FGTS Digital; a warning, never
// a silent success, when the GRRF generation is not installed.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

TEST(GRRFAutomatico, SoNoFGTSDigitalEAvisaQuandoNaoGerada) {
  struct Caso {
    pl::TDateTime demissao;
    int avisos;
  };
  const Caso casos[] = {{pl::EncodeDate(2024, 2, 29), 0}, {pl::EncodeDate(2024, 3, 1), 1}};
  for (const auto& k : casos) {
    TmoxOCalculo calc;
    pl::TnAviso aviso;
    TCalculoContainer& c = calc.Container();
    c.FGerenteAviso = &aviso;
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = tncfRescisao;
    c.FDataDemFunc = k.demissao;
    calc.GerarGRRFAutomaticamente();
    ASSERT_EQ(aviso.TotalAvisos(pl::ntMsgAviso), k.avisos) << pl::DateToStr(k.demissao);
    if (k.avisos == 0) continue;
    const auto& item = aviso.Grupos().back().Itens.back();
    EXPECT_EQ(item.Texto.rfind("GRRF não gerada", 0), 0u) << item.Texto;
    // It names where the termination's FGTS is paid, no routine that is not there.
    EXPECT_NE(item.Texto.find("portal do FGTS Digital"), std::string::npos) << item.Texto;
    EXPECT_EQ(item.Texto.find("rotina própria"), std::string::npos) << item.Texto;
    EXPECT_EQ(item.Empresa, 1);
    EXPECT_EQ(item.Contrato, 7);
  }
}

}  // namespace

namespace {

TEST(OutrosContratos, SoComUmUnicoContratoNoMensalOuDissidio) {
  struct Caso {
    int tipo;
    const char* funcs;
    bool outros;
  };
  const Caso casos[] = {{tncfNormal, "15", true},     {tncfFolhaDissidioColet, " 15 ", true},
                        {tncfNormal, "0", false},     {tncfNormal, "15;16", false},
                        {tncfNormal, "10-20", false}, {tncfNormal, "", false},
                        {tncfFolhaCompl, "15", false}, {tncfDecTerSal, "15", false}};
  for (const auto& k : casos) {
    TmoxOCalculo calc;
    calc.Container().FCodigoTipoCalc = static_cast<std::uint8_t>(k.tipo);
    calc.Container().FFuncs = k.funcs;
    EXPECT_EQ(calc.CalcularOutrosContratos(), k.outros) << k.tipo << " '" << k.funcs << "'";
  }
  // Never in test mode.
  TmoxOCalculo calc;
  calc.Container().FCodigoTipoCalc = tncfNormal;
  calc.Container().FFuncs = "15";
  pl::SetModoTeste(true);
  const bool emTeste = calc.CalcularOutrosContratos();
  pl::SetModoTeste(false);
  EXPECT_FALSE(emTeste);
}

}  // namespace
