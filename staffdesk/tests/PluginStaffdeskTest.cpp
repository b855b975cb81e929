// The plug-in's frame: its classes, actions and field-expression functions
// come with each load and go with each unload.
#include <gtest/gtest.h>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/PluginLoader.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"

using namespace pl;

TEST(PluginStaffdesk, ClassesCountedThroughLoadUnloadAndReload) {
  // The first load may bring the libraries the plug-in stands on, with their
  // own classes; from then on each load adds and each unload removes exactly
  // the plug-in's classes.
  int carregadas = -1;
  int semPlugin = -1;
  for (int volta = 0; volta < 3; ++volta) {
    TnModulo m = CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    ASSERT_NE(m, nullptr);
    const int n = QuantidadeClasses(m);
    EXPECT_GE(n, 1);
    if (carregadas >= 0) { EXPECT_EQ(n, carregadas) << "volta " << volta; }
    carregadas = n;
    if (semPlugin >= 0) { EXPECT_EQ(QuantidadeClasses(), semPlugin + n) << "volta " << volta; }
    ASSERT_TRUE(GetClass("TnmoxDPCalculo").has_value());
    EXPECT_EQ(GetClass("TnmoxDPCalculo")->Modulo, m);
    EXPECT_TRUE(FieldExpressionFunctions().HasFunction("TIPOSELECAOEMPRESA"));

    EXPECT_TRUE(DescarregarPlugin(m));
    EXPECT_EQ(QuantidadeClasses(m), 0);
    EXPECT_FALSE(GetClass("TnmoxDPCalculo").has_value());
    EXPECT_FALSE(DescarregarPlugin(m));
    if (semPlugin >= 0) { EXPECT_EQ(QuantidadeClasses(), semPlugin) << "volta " << volta; }
    semPlugin = QuantidadeClasses();
  }
}

TEST(PluginStaffdesk, CalculationScreenActionCarriesItsMenuEntry) {
  TnModulo m = CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
  TnActionList lista;
  GerarActions(lista, [](TnAction&) {});
  const TnAction* a = lista.FindAction("actTnmoxDPCalculo");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Name, "actTnmoxDPCalculo");
  EXPECT_EQ(a->Category, "04 Cálculo");
  EXPECT_EQ(a->Caption, "Cálculo");
  EXPECT_EQ(a->MenuIndex, 20);
  EXPECT_EQ(a->ShortCut, 24696);
  EXPECT_EQ(a->ImageIndex, 62);
  EXPECT_TRUE(a->CriarHTTP);
  EXPECT_EQ(a->VerificaSelecao, "CodigoEmpresa;CodigoPerCalculo");
  EXPECT_EQ(a->NomeClasse, "TnmoxDPCalculo");
  EXPECT_EQ(FieldExpressionFunctions().Call("TIPOSELECAOEMPRESA", {"1;2"}).AsInteger(), 2);
  lista.Clear();
  DescarregarPlugin(m);
}
