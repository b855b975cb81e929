#pragma once
// The BI export's employees file from the database, on Firebird and on
// PostgreSQL: the stored query, the company's latest competence and the
// conversions of one contract.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/exports-imports/bi-export/ExportProjBI.h"

namespace teste_projbi {

class ProjBIFuncionarios : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pasta_ = std::filesystem::temp_directory_path() / ("projbi-bd-" + std::to_string(::getpid()));
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
  }
  void TearDown() override {
    std::filesystem::remove_all(pasta_);
    if (!banco_) return;
    pl::FecharConexao();
    banco_.reset();
  }
  static void Exec(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  // Runs the employees file alone; answers its bytes.
  std::string Gerar(std::string& avisos) {
    pl::TParams p;
    staffdesk::CriarParametrosProjBI(p, 799, "", pl::EncodeDate(2023, 4, 1), pl::EncodeDate(2024, 3, 31));
    pl::TnListaMensagem lista;
    staffdesk::TnProcessador proc(pasta_.string() + "/", &lista);
    proc.Add(std::make_shared<staffdesk::TnExportFuncionario>(&p));
    proc.Executar();
    avisos = lista.ParaTexto();
    std::ifstream in(pasta_ / "funcionarios.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  std::filesystem::path pasta_;
};

TEST_P(ProjBIFuncionarios, SemDadosArquivoVazio) {
  std::string avisos;
  EXPECT_EQ(Gerar(avisos), "");
  EXPECT_TRUE(std::filesystem::exists(pasta_ / "funcionarios.txt"));
  EXPECT_NE(avisos.find("Exportação executada com sucesso."), std::string::npos) << avisos;
}

TEST_P(ProjBIFuncionarios, ContratoDemitidoNoMesDaCompetencia04) {
  Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CEP, SEXO, GRAUINSTR, RACACOR, DEFFISICA) "
       "VALUES (1, 'Ana', '1234-567', '1', '13', 8, '0')");
  Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (1, 'X', 'AB')");
  Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
       "DATADEM) VALUES (799, 5, 1, 1, DATE '2020-05-10', DATE '2023-12-15')");
  Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
       "VALUES (800, 6, 1, 1, DATE '2020-05-10')");
  Exec("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
       "VALUES (799, 1, 1, DATE '2024-03-01')");
  std::string avisos;
  const std::string arq = Gerar(avisos);
  ASSERT_FALSE(arq.empty()) << avisos;
  ASSERT_EQ(arq.substr(arq.size() - 2), "\r\n");
  ASSERT_EQ(arq.find("\r\n"), arq.size() - 2) << "one line: company 800 left out";
  std::vector<std::string> c;
  const std::string linha = arq.substr(0, arq.size() - 2);
  for (std::size_t i = 0;;) {
    const std::size_t f = linha.find(';', i);
    c.push_back(linha.substr(i, f == std::string::npos ? std::string::npos : f - i));
    if (f == std::string::npos) break;
    i = f + 1;
  }
  ASSERT_EQ(c.size(), 102u) << arq;
  EXPECT_EQ(c[1], "5");
  EXPECT_EQ(c[9], "Ana");
  EXPECT_EQ(c[10], "10052020");
  EXPECT_EQ(c[12], "5");   // TIPOCONTR not numeric
  EXPECT_EQ(c[13], "2");   // dismissed
  EXPECT_EQ(c[26], "15122023");
  EXPECT_EQ(c[29], "0");   // SitJan .. SitMar after the dismissal
  EXPECT_EQ(c[31], "0");
  EXPECT_EQ(c[32], "8");   // SitAbr: the month of the dismissal
  EXPECT_EQ(c[33], "1");
  EXPECT_EQ(c[53], "01234");  // CEP zero-filled to 8
  EXPECT_EQ(c[54], "567");
  EXPECT_EQ(c[65], "M");
  EXPECT_EQ(c[66], "P\xF3s Doutorado");  // CP1252
  EXPECT_EQ(c[92], "Parda");
  EXPECT_EQ(c[93], "N");
}

}  // namespace teste_projbi
