// The percentage salary adjustment screen of staffdesk opens this plug-in's
// grid of the pending rows as its window.
#include <gtest/gtest.h>

#include <memory>

#include "gridpanes/GerenteGrade.h"
#include "gridpanes/nMoxFPConsultaTabSalPerc.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/screens/FormResultado.h"

namespace {

TEST(GridpanesTabSalPercTela, TheAdjustmentScreenOpensThePendingRowsGrid) {
  pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDpTabSalPerc");
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(c);
  ASSERT_NE(tela, nullptr);
  EXPECT_EQ(tela->GetFormClass(), "TnMoxFPConsultaTabSalPerc");
  {
    std::unique_ptr<pl::TnFormResultado> f = pl::AbrirFormResultado(*tela);
    ASSERT_NE(f, nullptr);
    auto* grade = dynamic_cast<gridpanes::TnMoxFPConsultaTabSalPerc*>(f.get());
    ASSERT_NE(grade, nullptr);
    // The grid shows the screen's batch rows: the tick is editable, the key not.
    gridpanes::TnGerenteGrade& g = grade->Gerente();
    ASSERT_NE(g.DataSet(), nullptr);
    EXPECT_NE(g.DataSet()->FindField("APLICARREAJUSTE"), nullptr);
    EXPECT_TRUE(g.ColunaEditavel("APLICARREAJUSTE"));
    EXPECT_FALSE(g.ColunaEditavel("CODIGOFUNCCONTR"));
  }
  pl::DestruirDMDefinitivo(c);
  pl::DescarregarPlugin(modulo);
}

}  // namespace
