/*
 * Seeds payments with a 9053 service row, runs the alimony screen through pl::ExecutarTela and
 * compares the rows left in CALCULOPENSAOTERC with literal texts. The base fixture receives the
 * SQL list as a function, and Tipo passes on the test parameter, so the cases run once for each
 * connection type they are instantiated with. Rodar is what changes the table; Linhas and
 * SeqsDistintas only read it, so a case calls Rodar first and looks at the rows afterwards.
 */
#pragma once
// The alimony rows of payments to third parties, run as the host runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_calc_pensao_terc {

// Provider 7 of company 1 with two beneficiaries: deductions of 300.00 in
// January, 100.00 in February and 300.00 in March. Provider 8: a payment
// without the alimony service.
inline std::vector<std::string> Fixture() {
  std::vector<std::string> r = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC) VALUES (7, 'Sete')",
      "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC) VALUES (8, 'Oito')",
      "INSERT INTO PENSAOJUDTERC (CODIGOEMPRESA, CODIGOTERC, CODIGOBENEF, DATAINICIAL) VALUES (1, 7, 1, DATE '2023-01-01')",
      "INSERT INTO PENSAOJUDTERC (CODIGOEMPRESA, CODIGOTERC, CODIGOBENEF, DATAINICIAL) VALUES (1, 7, 2, DATE '2023-01-01')",
      "INSERT INTO PENSAOJUDTERC (CODIGOEMPRESA, CODIGOTERC, CODIGOBENEF, DATAINICIAL) VALUES (1, 8, 1, DATE '2023-01-01')",
      "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, DATAPGTO) "
      "VALUES (1, 8, DATE '2024-01-01', 1, DATE '2024-01-20')",
  };
  const struct {
    int mes;
    const char* valor;
  } pg[] = {{1, "300"}, {2, "100"}, {3, "300"}};
  for (const auto& p : pg) {
    // One zero is put in front, which suits the months 1 to 3 used here: 2 becomes "02" and the
    // competence DATE '2024-02-01'. A month above 9 would give an invalid date.
    const std::string m = "0" + std::to_string(p.mes);
    r.push_back("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, DATAPGTO, ORIGEMDADO) VALUES (1, 7, "
                "DATE '2024-" + m + "-01', 1, DATE '2024-" + m + "-05', 2)");
    r.push_back("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) "
                "VALUES (1, 7, DATE '2024-" + m + "-01', 1, 9053, " + p.valor + ")");
  }
  return r;
}

class CalcPensaoTercFixture : public teste_tela_pasta::TelaComPastaFixture,
                              public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  CalcPensaoTercFixture() : TelaComPastaFixture("pensaoterc", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  pl::TnResultadoExecucao Rodar(const char* ini, const char* fim) {
    pl::TnPedidoExecucao p;
    p.Tela = "actTnMoxDPCorrecaoCalcPensaoTerc";
    p.Valores = {{"pDataInicial", ini}, {"pDataFinal", fim}, {"pCodigoEmpresa", "1"}};
    p.ConferirSelecao = false;
    return pl::ExecutarTela(p);
  }
  static std::vector<std::string> Linhas() {
    std::vector<std::string> r;
    // The month alone is read, as the payments share the year 2024. ORDER BY 2, 4 sorts by column
    // position, month and then beneficiary, which fixes the order the cases compare.
    auto ds = pl::ExecutarSQL("SELECT CODIGOTERC, EXTRACT(MONTH FROM COMPET), SEQTERCEIROPGTO, CODIGOBENEF, VALOR, "
                              "ORIGEMDADO FROM CALCULOPENSAOTERC ORDER BY 2, 4");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) l += (i ? "|" : "") + ds->Fields(i)->AsString();
      r.push_back(l);
    }
    return r;
  }
  static int SeqsDistintas() {
    return pl::ExecutarSQL("SELECT COUNT(DISTINCT SEQ) FROM CALCULOPENSAOTERC")->Fields(0)->AsInteger();
  }
};

// 15/01 to 10/03: January and February, each deduction split in two; a
// second run inserts nothing.
TEST_P(CalcPensaoTercFixture, PensaoTercDividePorBeneficiario) {
  auto r = Rodar("15/01/2024", "10/03/2024");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Concluído com sucesso!"), std::string::npos) << r.Arvore.ParaTexto();
  // 300 shared by two beneficiaries gives 150 each, and 100 gives 50 each. January counts although
  // its payment date 05/01 lies before the start, and March does not although 05/03 lies inside
  // the range, so the choice is not made by payment date.
  const std::vector<std::string> esperado = {"7|1|1|1|150|2", "7|1|1|2|150|2", "7|2|1|1|50|2", "7|2|1|2|50|2"};
  EXPECT_EQ(Linhas(), esperado);
  EXPECT_EQ(SeqsDistintas(), 4);
  r = Rodar("15/01/2024", "10/03/2024");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Linhas(), esperado);
}

TEST_P(CalcPensaoTercFixture, PensaoTercDatas) {
  // Equal dates: no month, still a success.
  auto r = Rodar("01/01/2024", "01/01/2024");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Concluído com sucesso!"), std::string::npos);
  EXPECT_TRUE(Linhas().empty());
  // Reversed dates come back as a result code and a message, not as an exception, so the case can
  // go on to check that the table is still empty.
  r = Rodar("01/03/2024", "01/01/2024");
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Mensagem, "Data final não pode ser menor que a data de inicial");
  EXPECT_TRUE(Linhas().empty());
}

}  // namespace teste_calc_pensao_terc
