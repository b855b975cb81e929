#include "wagecore/tests/support/CasosCursoresFuncionario.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosCursoresFuncionario, ::testing::Values(pl::TTipoCon::FireBird));
}

namespace teste {

// Stage codes, movement types and the motive condition of the history texts.
TEST(CursoresFuncionarioRegras, EtapaMovimentoECondicaoDeMotivo) {
  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
  c.FCodigoTipoCalc = 1;
  EXPECT_EQ(calc.PegarEtapaCalc(), 3);
  EXPECT_EQ(calc.SQLDesconsiderarMotvReducaoJornada("A"), "");
  c.FCalculandoProvisao = true;
  EXPECT_EQ(calc.PegarEtapaCalc(), 10);
  EXPECT_NE(calc.SQLDesconsiderarMotvReducaoJornada("FuS").find("M.CODIGOMOTIVO = FuS.CODIGOMOTIVO"),
            std::string::npos);
  c.FCalculandoProvisao = false;
  c.FCodigoTipoCalc = 21;
  EXPECT_NE(calc.SQLDesconsiderarMotvReducaoJornada("A"), "");

  const std::pair<int, int> movimentos[] = {{1, 1},   {10, 1},  {5, 2},   {9, 2},   {8, 3},  {12, 14},
                                            {15, 13}, {20, 11}, {23, 11}, {40, 23}, {42, 23}, {50, 5},
                                            {52, 6},  {60, 8},  {61, 9},  {70, 65535}, {62, 65535}};
  for (const auto& [tipo, movimento] : movimentos) EXPECT_EQ(calc.PegarTipoMovimento(tipo), movimento) << tipo;
  EXPECT_EQ(calc.PegarTipoMovimentoPensaoJud("97.02.10"), 17);
  EXPECT_EQ(calc.PegarTipoMovimentoPensaoJud("97.02.08"), 0);

  // The window of the assignments: the period unless an intermittent
  // convocation has a receipt.
  c.FDataInicial = pl::EncodeDate(2024, 3, 1);
  c.FDataFinal = pl::EncodeDate(2024, 3, 31);
  pl::TDateTime di = 0, df = 0;
  calc.PrepararDatasConsultaFuncOutraEmp(di, df);
  EXPECT_EQ(di, c.FDataInicial);
  EXPECT_EQ(df, c.FDataFinal);

  // Every list the openers bind carries its named items.
  EXPECT_EQ(calc.ListaParametros("prmVale").Count(), 5);
  EXPECT_EQ(calc.ListaParametros("prmNormativoDet").Count(), 12);
  EXPECT_EQ(calc.ListaParametros("prmNormativoDet")[10].Name(), "CodigoCateg");
  EXPECT_EQ(calc.ListaParametros("prmFGTS")[2].Name(), "CompetIni");

  const std::string vt = calc.PegarSQLFuncEscalaValeTransp();
  EXPECT_NE(vt.find("FEVT.DataFinal is null"), std::string::npos);
  EXPECT_NE(vt.find("TMP.IDCALCULO = %0:d %1:s"), std::string::npos);
}

}  // namespace teste

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosCursoresFuncionario, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
