// A collective agreement end to end on the demo (Firebird), through the
// host: an agreement of 5 % from 07/2025 for the demo union, generated, its
// draft saved from a grid file and made effective; the July payroll takes
// the new salaries; the removal is refused while July results use them; once
// they are gone the removal brings the June salaries back and July is
// calculated on them again.
#include <filesystem>
#include <fstream>

#include "staffdesk/tests/support/CasosDissidioDemo.h"

namespace {

class ReajusteDissidioDemoFb : public teste_demo::CasosDissidioDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }

  // Start date and value of the salary row a period of contract 1/1 uses.
  std::pair<std::string, double> SalarioDoPeriodo(int periodo) {
    std::pair<std::string, double> r{"", -1};
    Ler([&] {
      auto ds = pl::ExecutarSQL(
          "SELECT FP.DATASALARIO, FS.VALORSAL FROM FUNCPERCALCULO FP JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = "
          "FP.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND FS.DATAINICIAL = FP.DATASALARIO AND "
          "FS.SEQ = FP.SEQFUNCSALARIO WHERE FP.CODIGOEMPRESA = 1 AND FP.CODIGOFUNCCONTR = 1 AND "
          "FP.CODIGOPERCALCULO = :P",
          pl::Variant(periodo));
      if (!ds->Eof()) r = {ds->Fields(0)->AsString(), ds->Fields(1)->AsFloat()};
    });
    return r;
  }
};

TEST_F(ReajusteDissidioDemoFb, AgreementAdjustsJulyAndItsRemovalWaitsForTheJulyResults) {
  CadastrarDissidio();
  const std::filesystem::path grade = pasta_ / "rascunho.csv";
  std::ofstream(grade) << "CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula;AplicarReajuste\n1;1;0;1\n";
  const teste_demo::TSaida g = Reajuste("--grade " + grade.string() +
                                        " --botao 'Atualizar Rascunho' --botao 'Efetivar Reajustes'");
  ASSERT_EQ(g.Codigo, 0) << g.Out << g.Err;
  double novo = 0;
  Ler([&] {
    auto ds = pl::ExecutarSQL("SELECT VALORSAL FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
                              "DATAINICIAL = DATE '2025-07-01' AND CODIGOSINDDISSIDIOEMP = 1");
    ASSERT_FALSE(ds->Eof());
    novo = ds->Fields(0)->AsFloat();
  });
  EXPECT_NEAR(novo, 5092.50, 0.001);  // 4850.00 + 5 %

  // The July payroll of contract 1 on the new salary.
  const teste_demo::TSaida julho = Calcular(1, 5, "'Funcs=1'");
  ASSERT_EQ(julho.Codigo, 0) << julho.Out << julho.Err;
  EXPECT_NEAR(SalarioDoPeriodo(5).second, 5092.50, 0.001);
  const auto comAcordo = Resultados(5);
  ASSERT_EQ(comAcordo.count({1, 1}), 1u);
  const double brutoNovo = comAcordo.at({1, 1}).Bruto;

  // The removal waits for the July results.
  const teste_demo::TSaida recusa = Reajuste("pTipoReajuste=0");
  EXPECT_NE(recusa.Codigo, 0);
  EXPECT_NE((recusa.Out + recusa.Err).find("0000001 000001 005"), std::string::npos) << recusa.Out << recusa.Err;
  EXPECT_NEAR(SalarioDoPeriodo(5).second, 5092.50, 0.001);

  // The July results removed (the financial-record utility), the removal goes through.
  Ler([] {
    pl::TTransacao t;
    for (const char* tabela : {"CALCULOEVENTO", "FUNCPERCALCULO"})
      pl::ExecutarSQLDireto(std::string("DELETE FROM ") + tabela +
                            " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 5");
    t.Commit();
  });
  const teste_demo::TSaida remocao = Reajuste("pTipoReajuste=0");
  ASSERT_EQ(remocao.Codigo, 0) << remocao.Out << remocao.Err;
  Ler([] {
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCSALARIO WHERE CODIGOSINDDISSIDIOEMP = 1")->Fields(0)->AsInteger(),
              0);
  });
  const teste_demo::TSaida outra = Calcular(1, 5, "'Funcs=1'");
  ASSERT_EQ(outra.Codigo, 0) << outra.Out << outra.Err;
  EXPECT_NEAR(SalarioDoPeriodo(5).second, 4850.00, 0.001);
  const auto semAcordo = Resultados(5);
  ASSERT_EQ(semAcordo.count({1, 1}), 1u);
  EXPECT_LT(semAcordo.at({1, 1}).Bruto, brutoNovo);
}

}  // namespace
