// The attendance code's rule in force at a date, read from its versions.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagebase/payroll-records/Assiduidade.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace {

using Assiduidade = teste_regras::BancoRegras;

TEST_P(Assiduidade, VersaoEmVigorNaData) {
  pl::ExecutarSQLDireto(
      "INSERT INTO ASSIDUIDADEDETALHE (CODIGOASSIDUIDADE, DATAINICIAL, SEQ, PAGARFERIAS, PAGARRESCISAO, "
      "FORMACALCULO, PAGARDECTERCEIRO, LIMITARTEMPOSERVICO, PAGARRETORNOFERIAS, REFHORAS, REFDIA, REFVALOR, "
      "REFPERC, MESTEMPOSERV, LIMITEVALOR) VALUES (3, '2023-01-01', 1, 2, 4, 1, '1', '1', '0', 120, 2, 0, "
      "10, 6, "
      "500)");
  pl::ExecutarSQLDireto(
      "INSERT INTO ASSIDUIDADEDETALHE (CODIGOASSIDUIDADE, DATAINICIAL, SEQ, FORMACALCULO, REFPERC, "
      "PAGARRETORNOFERIAS) VALUES (3, '2024-07-01', 1, 5, 15, '1')");
  const TnAssiduidade a =
      PegarPremioAssiduidade(1, 7, 3, pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2024, 6, 30), 1);
  EXPECT_EQ(a.Codigoassiduidade, 3);
  EXPECT_EQ(a.PagarFerias, 2);
  EXPECT_EQ(a.PagarRescisao, 4);
  EXPECT_EQ(a.FormaCalculo, 1);
  EXPECT_TRUE(a.PagarDecTerceiro);
  EXPECT_TRUE(a.LimitarTempoServico);
  EXPECT_DOUBLE_EQ(a.RefHoras, 120);
  EXPECT_DOUBLE_EQ(a.RefDia, 2);
  EXPECT_DOUBLE_EQ(a.RefPerc, 10);
  EXPECT_DOUBLE_EQ(a.MesTempoServ, 6);
  EXPECT_DOUBLE_EQ(a.LimiteValor, 500);
  // From July on the later version holds.
  const TnAssiduidade b = PegarPremioAssiduidade(1, 7, 3, 0, pl::EncodeDate(2024, 7, 1), 1);
  EXPECT_EQ(b.FormaCalculo, 5);
  EXPECT_DOUBLE_EQ(b.RefPerc, 15);
  EXPECT_FALSE(b.PagarDecTerceiro);
  // Before the first version, or another code: nothing.
  EXPECT_EQ(PegarPremioAssiduidade(1, 7, 3, 0, pl::EncodeDate(2022, 12, 31), 1).FormaCalculo, 0);
  EXPECT_EQ(PegarPremioAssiduidade(1, 7, 9, 0, pl::EncodeDate(2024, 6, 30), 1).FormaCalculo, 0);
  // The return from vacation follows the latest version.
  EXPECT_TRUE(PagarAssiduidadeRetornoFerias(3));
  EXPECT_FALSE(PagarAssiduidadeRetornoFerias(9));
}

// The rows of a version are bands of the absences of their situation in
// the period: the first that holds the employee's absences gives the award.
TEST_P(Assiduidade, FaltasDoPeriodoEscolhemAFaixa) {
  const char* colunas =
      "INSERT INTO ASSIDUIDADEDETALHE (CODIGOASSIDUIDADE, DATAINICIAL, SEQ, CODIGOSIT, FORMACALCULO, REFDIAINICIAL, "
      "REFDIAFINAL, REFHORASINICIAL, REFHORASFINAL, REFDIA, REFPERC, LIMITEVALOR) VALUES ";
  // Code 4: no absence of situation 1 pays 10 %, one or two days 5 %, more nothing.
  pl::ExecutarSQLDireto(std::string(colunas) + "(4, '2024-01-01', 1, 1, 1, NULL, NULL, NULL, NULL, 0, 10, 300)");
  pl::ExecutarSQLDireto(std::string(colunas) + "(4, '2024-01-01', 2, 1, 1, 1, 2, NULL, NULL, 0, 5, 150)");
  // Code 5: up to 120 minutes of late arrivals pay one day, none two days.
  pl::ExecutarSQLDireto(std::string(colunas) + "(5, '2024-01-01', 1, 1, 2, NULL, NULL, 1, 120, 1, 0, 0)");
  pl::ExecutarSQLDireto(std::string(colunas) + "(5, '2024-01-01', 2, 1, 2, NULL, NULL, NULL, NULL, 2, 0, 0)");
  auto falta = [](int contrato, const char* de, const char* ate, int situacao = 1, const char* minutos = "NULL",
                  const char* previsto = "NULL", int seq = 1) {
    pl::ExecutarSQLDireto("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "
                          "DATATERMINO, DATAPREVTERMINO, QTDEHORAFALTA) VALUES (1, " +
                          std::to_string(contrato) + ", '" + de + "', " + std::to_string(seq) + ", " +
                          std::to_string(situacao) + ", " + (ate ? "'" + std::string(ate) + "'" : "NULL") + ", " +
                          previsto + ", " + minutos + ")");
  };
  falta(2, "2024-03-05", "2024-03-05");                 // 1 day
  falta(3, "2024-03-05", "2024-03-06");                 // 2 days
  falta(4, "2024-02-01", "2024-02-01");                 // 1 + 2 = 3 days
  falta(4, "2024-04-10", "2024-04-11");
  falta(5, "2024-03-01", "2024-03-10", 2);              // another situation
  falta(6, "2023-12-20", "2023-12-31");                 // before the period
  falta(7, "2023-12-30", "2024-01-01");                 // 1 day inside it
  falta(8, "2024-06-30", nullptr);                      // no end: runs to the end of the period
  falta(9, "2024-05-02", "2024-05-02", 1, "120");       // 2 hours late
  falta(10, "2024-05-02", "2024-05-02", 1, "90");       // 1 h 30 and 1 h late
  falta(10, "2024-05-03", "2024-05-03", 1, "60");
  falta(11, "2024-06-20", nullptr, 1, "NULL", "'2024-06-21'");  // planned end: 2 days
  struct Caso {
    int Contrato, Codigo;
    double De;
    double RefPerc, RefDia, Limite;
  };
  const double janeiro = pl::EncodeDate(2024, 1, 1);
  const Caso casos[] = {
      {1, 4, janeiro, 10, 0, 300}, {2, 4, janeiro, 5, 0, 150}, {3, 4, janeiro, 5, 0, 150},
      {4, 4, janeiro, 0, 0, 0},    {5, 4, janeiro, 10, 0, 300}, {6, 4, janeiro, 10, 0, 300},
      {6, 4, 0, 0, 0, 0},          // no start: the December absences (12 days) count
      {7, 4, janeiro, 5, 0, 150},  {8, 4, janeiro, 5, 0, 150},
      {9, 4, janeiro, 0, 0, 0},    // part of a day, and code 4 has no band of hours
      {11, 4, janeiro, 5, 0, 150}, {1, 5, janeiro, 0, 2, 0},    {9, 5, janeiro, 0, 1, 0},
      {10, 5, janeiro, 0, 0, 0},   // 150 minutes
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("contrato " + std::to_string(c.Contrato) + ", código " + std::to_string(c.Codigo) +
                 (c.De == 0 ? ", sem início" : ""));
    const TnAssiduidade a = PegarPremioAssiduidade(1, c.Contrato, c.Codigo, c.De, pl::EncodeDate(2024, 6, 30), 1);
    EXPECT_EQ(a.Codigoassiduidade, c.Codigo);
    EXPECT_DOUBLE_EQ(a.RefPerc, c.RefPerc);
    EXPECT_DOUBLE_EQ(a.RefDia, c.RefDia);
    EXPECT_DOUBLE_EQ(a.LimiteValor, c.Limite);
  }
}

INSTANTIATE_TEST_SUITE_P(Bancos, Assiduidade,
                         ::testing::Values(pl::TTipoCon::FireBird, pl::TTipoCon::PostgreSQL));

}  // namespace
