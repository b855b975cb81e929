#pragma once
// The compensation start date of third parties for many companies, run as
// the host runs it: load, grid edits, save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_compensacao_terc {

// Companies 1 (date already January 2024, phase 1 in its latest eSocial
// row), 2 (no date, phase 2) and 3 (no eSocial configuration).
inline std::vector<std::string> Fixture() {
  return {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Tres')",
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, DATACOMPENSACAOTERCEIROS) VALUES (1, DATE '2024-01-01')",
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (2)",
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, DATACOMPENSACAOTERCEIROS) VALUES (3, DATE '2023-01-01')",
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, FASEAMENTO) VALUES (1, DATE '2018-01-01', 3)",
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, FASEAMENTO) VALUES (1, DATE '2021-01-01', 1)",
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, FASEAMENTO) VALUES (2, DATE '2021-01-01', 2)",
  };
}

class CompensacaoTercFixture : public teste_tela_pasta::TelaComPastaFixture,
                               public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  CompensacaoTercFixture() : TelaComPastaFixture("compterc", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores, const std::string& grade = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = "actTnMoxDPAjusteDataInicialCompensacaoTerceiros";
    p.Valores = std::move(valores);
    p.ConferirSelecao = false;
    if (!grade.empty()) {
      const std::string arq = (pasta_ / "grade.csv").string();
      std::ofstream(arq) << grade;
      p.Grades = {{"Configuracao", arq}};
    }
    p.Botoes = {"Gravar"};
    return pl::ExecutarTela(p);
  }
  static std::string Datas() {
    std::string r;
    auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, DATACOMPENSACAOTERCEIROS FROM CFGEMPRESAMOX ORDER BY 1");
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + ":" + (ds->Fields(1)->IsNull() ? "-" : pl::DateToStr(ds->Fields(1)->AsDateTime())) +
           ";";
    return r;
  }
};

// Saving without editing writes the proposed date where it differs; the
// company without eSocial configuration is not listed.
TEST_P(CompensacaoTercFixture, CompTercGravaDataProposta) {
  auto r = Rodar({{"pEmpresa", "1..3"}, {"pDataInicioCompensacaoTerceiros", "01/2024"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Processo executado com sucesso."), std::string::npos) << r.Arvore.ParaTexto();
  EXPECT_EQ(Datas(), "1:01/01/2024;2:01/01/2024;3:01/01/2023;");
  // A date typed into company 1's row; company 2 keeps the proposal.
  r = Rodar({{"pEmpresa", "1..3"}, {"pDataInicioCompensacaoTerceiros", "01/2024"}},
            "CodigoEmpresa;DataInicioCompensacaoTerceiros\n1;01/03/2024\n");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Datas(), "1:01/03/2024;2:01/01/2024;3:01/01/2023;");
  // Only phase 2.
  r = Rodar({{"pEmpresa", "1..3"}, {"pFaseamento", "2"}, {"pDataInicioCompensacaoTerceiros", "05/2024"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Datas(), "1:01/03/2024;2:01/05/2024;3:01/01/2023;");
}

// A processing group disables and clears the company; clearing the group
// makes it required again.
TEST_P(CompensacaoTercFixture, CompTercGrupoLimpaEmpresa) {
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPAjusteDataInicialCompensacaoTerceiros");
  auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
  t->SetControlValues("pEmpresa", "2");
  t->SetControlValues("pFaseamento", "2");
  EXPECT_TRUE(t->Item("pEmpresa").Requerid);
  t->SetControlValues("pCodigoGrupoProc", "1");
  EXPECT_FALSE(t->Item("pEmpresa").Enabled);
  EXPECT_FALSE(t->Item("pEmpresa").Requerid);
  EXPECT_EQ(t->Param("pEmpresa"), "");
  EXPECT_EQ(t->Param("pFaseamento"), "");
  t->SetControlValues("pCodigoGrupoProc", "");
  EXPECT_TRUE(t->Item("pEmpresa").Enabled);
  EXPECT_TRUE(t->Item("pEmpresa").Requerid);
  pl::DestruirDMDefinitivo(dm);
}

}  // namespace teste_compensacao_terc
