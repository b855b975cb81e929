#pragma once
// The salary totals ".FUN" files of June 2024, company 12:
//   contract 1 Ana Souza, establishment 1, organogram "Produção/Filial Sul":
//     monthly 3,000.00 / 3,200.00 / 500.00 / 2,700.00, net pay apportioned
//     1,700.00 to cost centre 10 and 1,000.00 to cost centre 20 and work 50;
//     a vacation paid on 28/06 (acquisition 01/02/2023 to 31/01/2024);
//   contract 2 Bruno Lima, establishment 2, organogram "Vendas": monthly,
//     and a termination paid on 15/06 whose only apportionment row is of
//     event 5021.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ExternalVars.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_export_tot_func {

inline std::vector<std::string> Fixture() {
  std::vector<std::string> r = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (12, 'Doze')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (12, 1, 'Matriz', "
      "'12345678000190')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (12, 2, 'Filial', "
      "'12345678000271')",
      "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (12, 1, '1.1', "
      "'Produção/Filial Sul')",
      "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (12, 2, '2.1', 'Vendas')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana Souza ', '123.456.789-01')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Bruno Lima', '98765432100')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(12, 1, 1, 1, DATE '2020-01-01')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(12, 2, 2, 1, DATE '2020-01-01')",
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
      "(12, 1, DATE '2020-01-01', 1, '1.1')",
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
      "(12, 2, DATE '2020-01-01', 2, '2.1')",
      "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (1, 'Mensal')",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO) VALUES (12, 5, 1, DATE '2024-06-01', DATE '2024-06-01', DATE '2024-06-30', "
      "DATE '2024-07-05')",
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (12, 1, 5)",
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (12, 2, 5)",
      "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
      "CODIGOCENTROCUSTO, CODIGOOUTEMP, VALOREVENTO) VALUES (12, 1, 5, 5020, 1, 10, NULL, 1700)",
      "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
      "CODIGOCENTROCUSTO, CODIGOOUTEMP, VALOREVENTO) VALUES (12, 1, 5, 5020, 2, 20, 50, 1000)",
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC) "
      "VALUES (12, 2, 0, 1, DATE '2024-06-10', DATE '2024-06-15')",
      "INSERT INTO RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, "
      "CODIGOCENTROCUSTO, VALOREVENTO) VALUES (12, 2, 0, 5021, 1, 30, 1500)",
      "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) VALUES (12, 1, "
      "DATE '2023-02-01', DATE '2024-01-31')",
      "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "DATAFINALFERIAS, DATAPGTO) VALUES (12, 1, DATE '2023-02-01', DATE '2024-07-01', 1, DATE '2024-07-30', "
      "DATE '2024-06-28')",
  };
  const struct {
    int contrato;
    int evento;
    const char* valor;
  } mensal[] = {{1, 5002, "3000"}, {1, 5021, "3200"}, {1, 5022, "0"},   {1, 5023, "500"}, {1, 5020, "2700"},
                {1, 100, "3000"},  {2, 5002, "2000"}, {2, 5021, "2000"}, {2, 5023, "150.5"}, {2, 5020, "1849.5"}};
  for (const auto& m : mensal)
    r.push_back("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                "VALOREVENTO) VALUES (12, " + std::to_string(m.contrato) + ", 5, " + std::to_string(m.evento) +
                ", " + m.valor + ")");
  for (const auto& [ev, v] : std::vector<std::pair<int, const char*>>{{5002, "1000"}, {5021, "1500"}, {5023, "100"},
                                                                      {5020, "1400"}})
    r.push_back("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
                "VALUES (12, 2, 0, " + std::to_string(ev) + ", " + v + ")");
  for (const auto& [ev, v] : std::vector<std::pair<int, const char*>>{{5021, "4000"}, {5023, "300"}, {5020, "3700"}})
    r.push_back("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
                "SEQRECIBOFERIAS, CODIGOEVENTO, VALOREVENTO) VALUES (12, 1, DATE '2023-02-01', DATE '2024-07-01', 1, " +
                std::to_string(ev) + ", " + v + ")");
  return r;
}

class ExportTotFuncFixture : public teste_tela_pasta::TelaComPastaFixture,
                             public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  ExportTotFuncFixture() : TelaComPastaFixture("exptotfunc", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }

  // The tree's lines (and "erro " + the message of a failure).
  std::vector<std::string> Rodar(const TValores& extra) {
    pl::SetarValorExternalVar("gCodigoEmpresa", "12");
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPExportTotFunc");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    for (const auto& [a, v] : Com({{"IncluirCPF", "1"}, {"Compet", "06/2024"}, {"QuebrarArquivo", "1"},
                                   {"pTipoERP", "1"}, {"pTipoRemuneracao", "1;2;3"}, {"CodigoEmp", "12"},
                                   {"GerarCentroCusto", "1"}, {"PastaArq", pasta_.string()}},
                                  extra))
      t->SetControlValues(a, v);
    std::vector<std::string> r;
    try {
      t->Executar();
    } catch (const std::exception& e) {
      r.push_back(std::string("erro ") + e.what());
    }
    const pl::TnListaMensagem& arv = t->MsgTreeProprio();
    std::function<void(pl::TnNoMsg)> listar = [&](pl::TnNoMsg pai) {
      for (pl::TnNoMsg f : arv.Filhos(pai)) {
        r.push_back(arv.No(f)->Texto);
        listar(f);
      }
    };
    listar(0);
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  // The file's text (UTF-8) or "(ausente)".
  std::string Arquivo(const std::string& nome) const {
    const std::string p = (pasta_ / nome).string();
    return pl::ArquivoExiste(p) ? pl::Cp1252ToUtf8(pl::LerArquivo(p)) : std::string("(ausente)");
  }
  std::vector<std::string> Arquivos() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(pasta_)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
};

TEST_P(ExportTotFuncFixture, ExportTotFuncPorEmpresaComRateio) {
  const auto r = Rodar({});
  ASSERT_EQ(r.size(), 1u) << (r.empty() ? "" : r[0]);
  EXPECT_EQ(r[0], "Arquivo exportado: " + pl::JuntarCaminho(pasta_.string(), "24060012.FUN"));
  EXPECT_EQ(Arquivo("24060012.FUN"),
            "98765432100,000002,Bruno Lima,00000001000.00,00000001500.00,00000000100.00,00000001400.00,15062024,"
            "Rescisão\r\n"
            "XX;-1;000030;000000;00000000000,00;\r\n"
            "98765432100,000002,Bruno Lima,00000002000.00,00000002000.00,00000000150.50,00000001849.50,05072024,"
            "Mensal 06/2024\r\n"
            "12345678901,000001,Ana Souza,00000000000.00,00000004000.00,00000000300.00,00000003700.00,28062024,"
            "Férias - Período Aquisitivo 01/02/2023 a 31/01/2024\r\n"
            "XX;-1;000000;000000;00000003700,00;\r\n"
            "12345678901,000001,Ana Souza,00000003000.00,00000003200.00,00000000500.00,00000002700.00,05072024,"
            "Mensal 06/2024\r\n"
            "XX;-1;000010;000000;00000001700,00;\r\n"
            "XX;-1;000020;000050;00000001000,00;\r\n");
}

// Another ERP: monthly totals only, without payment date and history; the
// apportionment without the work; one file per organogram.
TEST_P(ExportTotFuncFixture, ExportTotFuncOutroERPPorOrganograma) {
  Rodar({{"pTipoERP", "2"}, {"GerarCentroCusto", "2"}, {"QuebrarArquivo", "3"}, {"IncluirCPF", "0"}});
  EXPECT_EQ(Arquivos(), (std::vector<std::string>{"Producao_Filial_Sul_062024.FUN", "Vendas_062024.FUN"}));
  EXPECT_EQ(Arquivo("Producao_Filial_Sul_062024.FUN"),
            "000001,Ana Souza,00000003000.00,00000003200.00,00000000500.00,00000002700.00\r\n"
            "XX;-1;000010;00000001700,00;\r\n"
            "XX;-1;000020;00000001000,00;\r\n");
  EXPECT_EQ(Arquivo("Vendas_062024.FUN"), "000002,Bruno Lima,00000002000.00,00000002000.00,00000000150.50,"
                                          "00000001849.50\r\n");
}

// Two periods of the month (the monthly payroll and an advance): an
// employee's line holds the sums of both; the other employee's, his one
// period's amounts.
TEST_P(ExportTotFuncFixture, ExportTotFuncDoisPeriodosNoMes) {
  pl::ExecutarSQLDireto("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (2, 'Adiantamento')");
  pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                        "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO) VALUES (12, 6, 2, DATE '2024-06-01', "
                        "DATE '2024-06-01', DATE '2024-06-30', DATE '2024-06-20')");
  pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (12, 1, 6)");
  for (const auto& [ev, v] : std::vector<std::pair<int, const char*>>{
           {5002, "1000"}, {5021, "1000"}, {5022, "200"}, {5023, "100"}, {5020, "1100"}, {100, "999"}})
    pl::ExecutarSQLDireto("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                          "VALOREVENTO) VALUES (12, 1, 6, " + std::to_string(ev) + ", " + v + ")");
  const auto r = Rodar({{"pTipoERP", "2"}, {"GerarCentroCusto", "3"}, {"IncluirCPF", "0"}});
  ASSERT_EQ(r.size(), 1u) << (r.empty() ? "" : r[0]);
  EXPECT_EQ(Arquivo("24060012.FUN"),
            "000002,Bruno Lima,00000002000.00,00000002000.00,00000000150.50,00000001849.50\r\n"
            "000001,Ana Souza,00000004000.00,00000004400.00,00000000600.00,00000003800.00\r\n");
}

TEST_P(ExportTotFuncFixture, ExportTotFuncPorFilialSemRateio) {
  Rodar({{"QuebrarArquivo", "2"}, {"GerarCentroCusto", "3"}, {"pTipoRemuneracao", "1"}});
  EXPECT_EQ(Arquivos(), (std::vector<std::string>{"12345678000190_062024.FUN", "12345678000271_062024.FUN"}));
  EXPECT_EQ(Arquivo("12345678000190_062024.FUN"),
            "12345678901,000001,Ana Souza,00000003000.00,00000003200.00,00000000500.00,00000002700.00,05072024,"
            "Mensal 06/2024\r\n");
}

// An amount the format cannot hold stops the run, naming the employee and
// the amount, and no file is written.
TEST_P(ExportTotFuncFixture, ExportTotFuncValorForaDoFormato) {
  pl::ExecutarSQLDireto("UPDATE CALCULOEVENTO SET VALOREVENTO = -5 WHERE CODIGOFUNCCONTR = 2 AND CODIGOEVENTO = 5023");
  const auto r = Rodar({{"QuebrarArquivo", "2"}});
  ASSERT_FALSE(r.empty());
  EXPECT_NE(r[0].find("-5,00"), std::string::npos) << r[0];
  EXPECT_NE(r[0].find("2 - Bruno Lima"), std::string::npos) << r[0];
  EXPECT_TRUE(Arquivos().empty());
  pl::ExecutarSQLDireto("UPDATE CALCULOEVENTO SET VALOREVENTO = 100000000000 WHERE CODIGOFUNCCONTR = 2 AND "
                        "CODIGOEVENTO = 5023");
  EXPECT_NE(Rodar({})[0].find("100000000000,00"), std::string::npos);
  EXPECT_TRUE(Arquivos().empty());
}

// A cost-centre selection: the monthly totals are the apportionment rows of
// the cost centre summed per event; the vacation part needs the employee's
// other-company row of that cost centre, the termination part its rows.
TEST_P(ExportTotFuncFixture, ExportTotFuncSelecaoDeCentroDeCusto) {
  pl::ExecutarSQLDireto("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCENTROCUSTO) "
                        "VALUES (12, 1, DATE '2024-01-01', 10)");
  const auto r = Rodar({{"CodigoCentroCusto", "10"}, {"GerarCentroCusto", "3"}, {"IncluirCPF", "0"}});
  ASSERT_EQ(r.size(), 1u) << (r.empty() ? "" : r[0]);
  EXPECT_EQ(Arquivo("24060012.FUN"),
            "000001,Ana Souza,00000000000.00,00000004000.00,00000000300.00,00000003700.00,28062024,"
            "Férias - Período Aquisitivo 01/02/2023 a 31/01/2024\r\n"
            "000001,Ana Souza,00000000000.00,00000000000.00,00000000000.00,00000001700.00,05072024,"
            "Mensal 06/2024\r\n");
}

TEST_P(ExportTotFuncFixture, ExportTotFuncChecagensESemDados) {
  EXPECT_EQ(Rodar({{"Compet", "05/2024"}}), std::vector<std::string>{"Não há dados para exportar."});
  EXPECT_TRUE(Arquivos().empty());
  EXPECT_NE(Rodar({{"Compet", ""}})[0].find("Competência Inválida!"), std::string::npos);
  EXPECT_NE(Rodar({{"PastaArq", ""}})[0].find("Favor Informar a Pasta de Geração do Arquivo!"), std::string::npos);
}

}  // namespace teste_export_tot_func
