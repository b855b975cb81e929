// The parameters record of the percentage adjustment read from a panel and
// the selection filter of its queries.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "platform/screens/Painel.h"
#include "platform/screens/ParamItem.h"
#include "staffdesk/salaryadjust/ReajustePercent.h"

namespace {

using staffdesk::MontarFiltroReajuste;
using staffdesk::TReajustePercentParams;

TEST(ReajustePercentParams, ReadsThePanelItemsAndLeavesTheMissingOnesAtTheirDefaults) {
  const pl::ParamItemDef form[] = {
      {.Alias = "pCodigoLote", .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "pData", .Tipo = pl::TnTipoValor::Data},
      {.Alias = "pDataEfeito", .Tipo = pl::TnTipoValor::Data},
      {.Alias = "pDescrSal", .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "pSalarioAnterior", .Tipo = pl::TnTipoValor::Decimal},
      {.Alias = "pFuncs", .Tipo = pl::TnTipoValor::Texto},
  };
  pl::TnpqDovodOroza painel;
  painel.Carregar(form);
  // Values go in as screen text and the record converts them by item type: the date is day first,
  // the decimal separator is a comma, and texts lose their outer spaces.
  painel.Param("pCodigoLote").SetValue("12");
  painel.Param("pData").SetValue("01/08/2025");
  painel.Param("pDescrSal").SetValue("  Reajuste anual  ");
  painel.Param("pSalarioAnterior").SetValue("1500,25");
  painel.Param("pFuncs").SetValue(" 1..3 ");
  TReajustePercentParams p(&painel);
  EXPECT_EQ(p.CodigoLote, 12);
  EXPECT_EQ(p.Data, pl::EncodeDate(2025, 8, 1));
  EXPECT_EQ(p.DataEfeito, 0);  // empty item
  EXPECT_EQ(p.DescrSal, "Reajuste anual");
  EXPECT_DOUBLE_EQ(p.SalarioAnterior, 1500.25);
  EXPECT_EQ(p.Funcs, "1..3");
  // A field whose alias is not on the panel is no error; it keeps its default, so panels with
  // different items can fill the same record.
  EXPECT_EQ(p.NovoSalario, 0);  // no item
  EXPECT_EQ(p.TipoReajuste, 0);
  EXPECT_EQ(p.Normativo, "");
}

TEST(ReajustePercentFiltro, CompaniesOnlyThenBranchesWithALineBreakAndTheSameTextTwice) {
  TReajustePercentParams p;
  p.Empresas = "1;2";
  const std::string so = MontarFiltroReajuste(p, "FS");
  // With companies alone the filter must not mention the FL alias, and no "%0:s" placeholder may
  // be left unreplaced.
  EXPECT_NE(so.find("FS.CodigoEmpresa"), std::string::npos) << so;
  EXPECT_EQ(so.find("FL."), std::string::npos) << so;
  EXPECT_EQ(so.find("\r\n"), std::string::npos) << so;
  EXPECT_EQ(so.find("%0:s"), std::string::npos) << so;

  p.Estabs = "3";
  p.Sinds = "4";
  p.Organs = "01";
  const std::string com = MontarFiltroReajuste(p, "FS");
  const std::size_t estab = com.find("FL.CodigoEstab"), organ = com.find("FL.ClassifOrgan"),
                    quebra = com.find("\r\n"), sind = com.find("FSI.CodigoSind");
  // find returns npos, the largest size_t, for a missing text, so without this stop the comparison
  // with the company's position below would pass on an absent branch condition.
  ASSERT_NE(estab, std::string::npos) << com;
  ASSERT_NE(organ, std::string::npos) << com;
  EXPECT_LT(com.find("FS.CodigoEmpresa"), estab);
  EXPECT_LT(organ, quebra);
  EXPECT_LT(quebra, sind);
  // The union's condition is kept in the record and reused.
  EXPECT_NE(p.Sinds.find("FSI.CodigoSind"), std::string::npos);
  // The first call replaced "4" in p.Sinds by the finished condition. The second call gets that
  // condition as its input and must use it as it stands; wrapping it again would change the text.
  EXPECT_EQ(MontarFiltroReajuste(p, "FS"), com);
}

}  // namespace
