// The module selection without a database: derived dates and the
// competence range of the dialog.
#include <gtest/gtest.h>

#include <string>

#include "staffdesk/frame/nMoxDMSelecaoFiltro.h"

using staffdesk::TnMoxDMSelecaoFiltro;

TEST(SelecaoFiltro, DerivedDatesFollowTheCompetenceRange) {
  TnMoxDMSelecaoFiltro s;
  ASSERT_EQ(s.Parametros().size(), 36u);
  EXPECT_EQ(TnMoxDMSelecaoFiltro::QuantidadeDeParametrosMostrar(), 4);
  s.SetarValor("Compet_MAIORIGUAL", "01/03/2024");
  s.SetarValor("Compet_MENORIGUAL", "31/05/2024");
  s.SetarValor("CODIGOFUNCCONTR", "7");
  s.DerivarParametros();
  EXPECT_EQ(s.Valor("DataPgto_MAIORIGUAL"), "01/03/2024");
  EXPECT_EQ(s.Valor("DataLctoCtr_MENORIGUAL"), "31/05/2024");
  EXPECT_EQ(s.Valor("CompetRefeicao_MENORIGUAL"), "31/05/2024");
  EXPECT_EQ(s.Valor("DataAnot_MAIORIGUAL"), "01/01/2024");
  EXPECT_EQ(s.Valor("DataInicial_MAIORIGUAL"), "01/01/2024");
  EXPECT_EQ(s.Valor("CODIGOFUNCCONTR"), "7");  // the text parameters keep their values
  EXPECT_EQ(s.Valor("COMPLEMENTAR"), "");
}

TEST(SelecaoFiltro, CompetenceRangeOfTheDialog) {
  std::string de = "01/03/2024", ate;
  TnMoxDMSelecaoFiltro::ValidarFaixaCompetencia(de, ate);
  EXPECT_EQ(de, "");
  EXPECT_EQ(ate, "");
  de = "01/03/2024";
  ate = "01/03/2024";
  EXPECT_NO_THROW(TnMoxDMSelecaoFiltro::ValidarFaixaCompetencia(de, ate));
  ate = "01/02/2024";
  EXPECT_THROW(TnMoxDMSelecaoFiltro::ValidarFaixaCompetencia(de, ate), std::exception);
}

TEST(SelecaoFiltro, PeriodDescription) {
  EXPECT_EQ(TnMoxDMSelecaoFiltro::MontarDescricaoPeriodo(5, 1, "01/03/2024", "31/03/2024"),
            "005 - 01 - 01/03/2024 - 31/03/2024");
  EXPECT_EQ(TnMoxDMSelecaoFiltro::MontarDescricaoPeriodo(123, 20, "01/11/2024", "30/11/2024"),
            "123 - 20 - 01/11/2024 - 30/11/2024");
}
