/*
 * Runs one export screen against a freshly filled test database and compares the CSV it leaves in
 * a private folder with literal expected lines. SetUp opens the database named by the test
 * parameter, loads the plugin, empties the folder and inserts the people, contracts and plans. A
 * test then calls Rodar, which passes the parameters as text to the screen, and looks at the
 * outcome through Arquivos and Arvore. The same lines are finally read back with the import's own
 * parser, so export and import are held to one layout.
 */
#pragma once
// The co-participation template run headless, unchanged on Firebird and
// PostgreSQL. Company 12345 (a five-digit code), operator 10:
//   contract 1 Ana, plan from 01/01/2024 with two dependants (CPFs) and a
//   third without CPF on the plan;
//   contract 2 Bruno, plan from 01/02/2024, dismissed on 10/02/2025;
//   contract 3 Caio, plan closed; operator 11 without any open plan.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/providerfiles/coparticipation/ArquivoCoparticipacao.h"

namespace teste {

class ModeloCoparticipacao : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // GTEST_SKIP returns from here at once and the test body is not run, but GoogleTest still calls
  // TearDown. TearDown must therefore cope with a module that was not loaded and a folder path
  // that is still empty.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    // For a parameterised test name() contains a slash, as in
    // "OperadoraSemPlanoAbertoAvisaENaoGera/0", so the path is nested and needs create_directories
    // rather than create_directory. The process id keeps parallel runs apart, and the final slash
    // lets the tests append a file name directly.
    pasta_ = ::testing::TempDir() + "modelo_copart_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    auto sql = [](const std::string& s) { pl::ExecutarSQLDireto(s); };
    sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (12345, 'Grande')");
    sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (10, 'Saude')");
    sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (11, 'Vazia')");
    // dem is a piece of SQL, either NULL or a DATE literal, and is inserted without quotes; nome
    // and cpf are plain text that gets quoted below.
    struct P {
      int c;
      const char *nome, *cpf, *dem;
    };
    for (const P& p : {P{1, "Ana", "111.222.333-44", "NULL"}, P{2, "Bruno", "222.333.444-55", "DATE '2025-02-10'"},
                       P{3, "Caio", "333.444.555-66", "NULL"}}) {
      const std::string c = std::to_string(p.c);
      sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (" + c + ", '" + p.nome + "', '" +
          p.cpf + "')");
      sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "DATADEM) VALUES (12345, " + c + ", " + c + ", 1, DATE '2020-01-01', " + p.dem + ")");
    }
    sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL) VALUES "
        "(12345, 1, 10, DATE '2024-01-01')");
    // Bruno's plan has no end date, so only his dismissal can keep him out of the 03/2025 export.
    sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL) VALUES "
        "(12345, 2, 10, DATE '2024-02-01')");
    sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, DATAFINAL) VALUES "
        "(12345, 3, 10, DATE '2024-01-01', DATE '2024-12-31')");
    // Each string is the tail of a VALUES list and begins with the dependant's code. The plan row
    // below takes that code with substr(0, 1), so codes here must stay at one digit.
    for (const char* d : {"1, 'Filha', '555.666.777-88'", "2, 'Filho', '666.777.888-99'", "3, 'Sem CPF', NULL"}) {
      sql(std::string("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, CPFDEPEND) "
                      "VALUES (12345, 1, ") + d + ")");
      sql(std::string("INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, "
                      "CODIGODEPEND) VALUES (12345, 1, 10, DATE '2024-01-01', ") +
          std::string(d).substr(0, 1) + ")");
    }
  }
  void TearDown() override {
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing out of TearDown.
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
  }
  // compet is the limit for dismissed employees as MM/YYYY; company 12345 and the folder are the
  // same for each run.
  pl::TnResultadoExecucao Rodar(const char* operadora, const char* compet) const {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPExportLeiauteImpCoparticipacaoMedica";
    p.Valores = {{"pCodigoEmpresa", "12345"},
                 {"pCodigoOperadora", operadora},
                 {"pDiretorio", pasta_},
                 {"pCompetDemitidos", compet}};
    return pl::ExecutarTela(p);
  }
  // directory_iterator gives no fixed order, so an index into the result is meaningful only when
  // the folder holds a single file. It throws if the folder does not exist.
  std::vector<std::string> Arquivos() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(pasta_)) r.push_back(e.path().filename().string());
    return r;
  }
  // Joins the message nodes, numbered from 1 and not from 0, with the final message, so that a
  // failed expectation shows what the screen reported.
  static std::string Arvore(const pl::TnResultadoExecucao& r) {
    std::string t;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t + r.Mensagem;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::string pasta_;
};

TEST_P(ModeloCoparticipacao, TitularEDependentesComCPFEmpresaInteira) {
  const pl::TnResultadoExecucao r = Rodar("10", "03/2025");
  const std::vector<std::string> arquivos = Arquivos();
  ASSERT_EQ(arquivos.size(), 1u) << Arvore(r);
  EXPECT_EQ(arquivos[0], "LEIAUTE_IMPORTACAO_DESPESAS_MEDICAS_EMP_12345_Grande_OPER_10_Saude.CSV");
  const std::vector<std::string> linhas = copart::CarregarLinhas(pasta_ + arquivos[0]);
  // The header, Ana and her two dependants with a CPF; Bruno left before March.
  ASSERT_EQ(linhas.size(), 4u) << Arvore(r);
  EXPECT_EQ(linhas[0], copart::kCabecalhoPadrao);
  // The employee's own line leaves the dependant's name and CPF empty, hence the three semicolons
  // after the date; the dependants' lines repeat the employee's fields and fill those two.
  EXPECT_EQ(linhas[1], "12345;Ana;111.222.333-44;10;01/01/2024;;;0;0;");
  EXPECT_EQ(linhas[2], "12345;Ana;111.222.333-44;10;01/01/2024;Filha;555.666.777-88;0;0;");
  EXPECT_EQ(linhas[3], "12345;Ana;111.222.333-44;10;01/01/2024;Filho;666.777.888-99;0;0;");
  // The import's reading takes the company back whole.
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    std::string erro;
    const auto l = copart::LerLinhaDespesa(copart::SepararCampos(linhas[i]), false, static_cast<int>(i), erro);
    // Must be an ASSERT, because l is dereferenced right after it.
    ASSERT_TRUE(l.has_value()) << erro;
    EXPECT_EQ(l->CodigoEmpresa, 12345);
    EXPECT_EQ(l->CodigoOutEmp, 10);
  }
  // With a limit before his dismissal, Bruno is in.
  std::filesystem::remove_all(pasta_);
  // The folder is emptied between runs so that the file at index 0 can only come from the second
  // one.
  std::filesystem::create_directories(pasta_);
  Rodar("10", "02/2025");
  // Five lines are the header, Ana, her two dependants and Bruno. His dismissal on 10/02/2025 lies
  // in the limit month itself, so that month still counts. at(0) throws when no file was written,
  // which fails the test.
  EXPECT_EQ(copart::CarregarLinhas(pasta_ + Arquivos().at(0)).size(), 5u);
}

// Operator 11 is registered but has no plan row, so this reaches the empty result and not an
// unknown operator. Both the warning and the absence of even a header-only file are required.
TEST_P(ModeloCoparticipacao, OperadoraSemPlanoAbertoAvisaENaoGera) {
  const pl::TnResultadoExecucao r = Rodar("11", "03/2025");
  EXPECT_NE(Arvore(r).find("Nenhum Funcionário Encontrado!"), std::string::npos) << Arvore(r);
  EXPECT_TRUE(Arquivos().empty());
}

}  // namespace teste
