#pragma once
// The payroll cost statement of the demo company through the host, unchanged
// on Firebird and on PostgreSQL: the June 2025 payroll calculated by the
// host, then a depot establishment that one employee moved to, three cost
// centres (one employee apportioned 60/40 over two of them, one wholly under
// the third), the employer INSS of two employees, the 13th-salary provision
// of one and a small cost layout (salaries of two events, the employer INSS,
// the 13th-salary provision, and a head count outside the totals). Its rows
// by establishment, cost centre and layout line are compared with
// tests/golden/custoind, and every tab is exported to one workbook.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/PluginLoader.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/tests/XlsxRead.h"
#include "staffdesk/tests/support/DemoFolhaRun.h"

namespace teste {

class CustoIndDemo : public DemoFolhaRun {
 protected:
  CustoIndDemo() : DemoFolhaRun("folha-custoind") {}
  // The grid forms' plug-in, built beside this one.
  static std::string PluginGrades() {
    return (path(pl::JuntoAoPrograma(STAFFDESK_PLUGIN)).parent_path() / "libgridpanes.so").string();
  }
  std::pair<int, std::string> Demonstrativo(const std::string& agrupador, const std::string& extra = {}) {
    return Rodar("--plugin " + PluginGrades() + " run TnmoxDPConsultaCustoIndFolha --db " + Especificacao() +
                 " pCodigoLayout=1 pCompetInicial=06/2025 pCompetFinal=06/2025 pImprimirPerc=0 pCodigoEmpresa=1"
                 " \"pAgrupador=" + agrupador + "\"" + extra);
  }
};

TEST_P(CustoIndDemo, DemonstrativoPorFilialRateioELinhasDoLayout) {
  if (!std::filesystem::exists(PluginGrades())) GTEST_SKIP() << "sem " << PluginGrades();
  {
    const auto [codigo, saida] = Rodar("run TnmoxDPCalculo --db " + Especificacao() +
                                       " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes");
    ASSERT_EQ(codigo, 0) << saida;
  }
  pl::AbrirConexao(cfg_, false);
  for (const char* sql : {
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, DATAINICIOATIV, CODIGOTABFERIADO) VALUES (1, 2, 'Comércio Demonstração Ltda - Depósito', 2, '12345678000276', DATE '2024-01-02', 1)",
      "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 2, '02', 'Depósito')",
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOTRANSF) VALUES (1, 7, DATE '2025-06-01', 2, '02', 2)",
      "UPDATE FUNCPERCALCULO SET DATALOCAL = DATE '2025-06-01' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND CODIGOPERCALCULO = 2",
      "INSERT INTO CENTROCUSTO (CODIGOCENTROCUSTO, DESCRCENTROCUSTO, CODIGOEMPRESA) VALUES (11, 'Vendas', 1)",
      "INSERT INTO CENTROCUSTO (CODIGOCENTROCUSTO, DESCRCENTROCUSTO, CODIGOEMPRESA) VALUES (12, 'Estoque', 1)",
      "INSERT INTO CENTROCUSTO (CODIGOCENTROCUSTO, DESCRCENTROCUSTO, CODIGOEMPRESA) VALUES (13, 'Administração', 1)",
      "INSERT INTO FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOCENTROCUSTO, PERCENTUAL) VALUES (1, 5, 1, 11, 60)",
      "INSERT INTO FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOCENTROCUSTO, PERCENTUAL) VALUES (1, 5, 2, 13, 40)",
      "INSERT INTO FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOCENTROCUSTO, PERCENTUAL) VALUES (1, 1, 1, 12, 100)",
      // The salary of 9,500.00 of contract 5 and of 4,850.00 of contract 1 as apportioned.
      "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, CODIGOCENTROCUSTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 5, 2, 1, 1, 11, 18, 18, 5700)",
      "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, CODIGOCENTROCUSTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 5, 2, 1, 2, 13, 12, 12, 3800)",
      "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, CODIGOCENTROCUSTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 1, 2, 1, 1, 12, 30, 30, 4850)",
      "UPDATE IMPOSTOCALCULO SET INSSPARTEEMP = 970, CODIGOCENTROCUSTO = 12 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = 1",
      "UPDATE IMPOSTOCALCULO SET INSSPARTEEMP = 780 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = 2",
      // Only contracts 1 and 2 bear an employer part here (the other rows' parts set to 0).
      "UPDATE IMPOSTOCALCULO SET INSSPARTEEMP = 0 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR NOT IN (1, 2)",
      "INSERT INTO PROVISAO13 (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, MES, MESINSS, MESFGTS) VALUES (1, 2, DATE '2025-06-01', 325, 65, 26)",
      "INSERT INTO LAYOUTCUSTOINDFOLHA (CODIGOLAYOUTCUSTOINDFOLHA, DESCRICAO) VALUES (1, 'Custo de Pessoal')",
      "INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, DESCRICAOLAYOUT, CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, 1, 'Custo', '01', 1, 1, 1)",
      "INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, DESCRICAOLAYOUT, CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, 2, 'Salários', '01.01', 2, 1, 1)",
      "INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, DESCRICAOLAYOUT, CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, 3, 'INSS Empresa', '01.02', 2, 1, 1)",
      "INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, DESCRICAOLAYOUT, CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, 4, 'Provisão 13º', '01.03', 2, 1, 1)",
      "INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, DESCRICAOLAYOUT, CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, 5, 'Quadro', '02', 1, 3, 3)",
      "INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, DESCRICAOLAYOUT, CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, 6, 'Funcionários', '02.01', 2, 3, 3)",
      "INSERT INTO CFGLAYOUTCUSTOINDDET (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, SEQ, TIPO, CODIGOEVENTO, DESCRICAOCOMPL, TIPOACAO) VALUES (1, 2, 1, 1, 1, 'Salário', 1)",
      "INSERT INTO CFGLAYOUTCUSTOINDDET (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, SEQ, TIPO, CODIGOEVENTO, DESCRICAOCOMPL, TIPOACAO) VALUES (1, 2, 2, 1, 2, 'DSR', 1)",
      "INSERT INTO CFGLAYOUTCUSTOINDDET (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, SEQ, TIPO, TIPOPREVIDSOCIAL, TIPOACAO) VALUES (1, 3, 1, 7, 1, 1)",
      "INSERT INTO CFGLAYOUTCUSTOINDDET (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, SEQ, TIPO, TIPOACAO) VALUES (1, 4, 1, 6, 1)",
      "INSERT INTO CFGLAYOUTCUSTOINDDET (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, SEQ, TIPO, CODIGOEVENTO, TIPOACAO) VALUES (1, 6, 1, 1, 1, 1)",
       })
    pl::ExecutarSQLDireto(sql);
  pl::FecharConexao();

  // Establishments, cost centres and layout lines, every tab exported.
  {
    const auto [codigo, saida] = Demonstrativo("1;4;5", " --botao ActExportarXLS");
    ASSERT_EQ(codigo, 0) << saida;
  }
  const path golden = path(FOLHA_SOURCE_DIR) / "staffdesk" / "tests" / "golden" / "custoind";
  EXPECT_EQ(Ler(pasta_ / "saida" / "TnmoxDPConsultaCustoIndFolha_Cds1.csv"), Ler(golden / "empresa1.csv"));
  const xlsx_read::Book livro = xlsx_read::Read((pasta_ / "saida" / "TnMoxFMConsultaCustoInd.xlsx").string());
  ASSERT_EQ(livro.sheetNames, std::vector<std::string>{"Empresa 1 - Comércio Demo"});
  // Company, CNPJ and layout titles, the emission and period lines, the month
  // band, the captions, then one row per statement row.
  const auto& aba = livro.sheets.at(0);
  ASSERT_EQ(aba.size(), 7u + 31u);
  EXPECT_EQ(aba.at(0).at(0), "1 - Comércio Demonstração Ltda");
  EXPECT_EQ(aba.at(1).at(0), "CNPJ: 12345678000195");
  EXPECT_EQ(aba.at(2).at(0), "Custo de Pessoal");
  EXPECT_EQ(aba.at(4).at(0), "Período: 06/2025 a 06/2025");
  EXPECT_EQ(aba.at(5), (std::vector<std::string>{"", "", "", "", "06/2025", "06/2025"}));
  EXPECT_EQ(aba.at(6), (std::vector<std::string>{"CodigoEmpresa", "Nivel", "Nível", "Descrição", "Valor", "%"}));
  EXPECT_EQ(aba.at(7), (std::vector<std::string>{"1", "0", "Empresa: Comércio Demonstração Ltda", "", "29704"}));
  EXPECT_EQ(aba.at(7 + 30), (std::vector<std::string>{"1", "6", "            Funcionários", "", "1"}));

  // No level of detail: the company row alone.
  {
    const auto [codigo, saida] = Demonstrativo("");
    ASSERT_EQ(codigo, 0) << saida;
  }
  EXPECT_EQ(Ler(pasta_ / "saida" / "TnmoxDPConsultaCustoIndFolha_Cds1.csv"),
            "CodigoEmpresa;CodigoEstab;ClassifOrgan;CodigoLocalCTB;CodigoCentroCusto;ClassifNivel;"
            "CodigoCFGLayoutCustoInd;CodigoFuncContr;Nivel;Titulo;Tipo;DescricaoNivel;DescricaoDetalhe;TipoNatureza;"
            "TipoRetorno;Valor062025;Percentual062025\r\n"
            "1;;;;;;;;0;0;;Empresa: Comércio Demonstração Ltda;;;;29704;\r\n");
}

}  // namespace teste
