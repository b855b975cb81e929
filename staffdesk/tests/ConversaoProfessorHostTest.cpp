// The teacher contract conversion run from the command line on the demo
// database: answered "Sim" the old-model teacher gets its new contract with
// the registrations; answered "Não" nothing changes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/testmain/DemoModelo.h"

namespace {

namespace fs = std::filesystem;

// Runs the host program as a separate process on a temporary Firebird demo database and checks the
// conversion by its exit code, its printed text and the rows it leaves. SetUp builds the database
// and puts contract 1 in the old model; Sql and Valor open and close their own connection, so none
// stays open in the test while Rodar runs the program. TearDown deletes the folder with database
// and output.
class ConvProfHost : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-convprof-XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, so molde holds the real folder name
    // only after this call.
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    banco_ = "fb:" + (pasta_ / "folha.fdb").string();
    // The demo builder takes a bare path, so the three characters "fb:" are cut off; the
    // connection and the --db argument use the full form.
    const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), banco_.substr(3));
    ASSERT_EQ(demo.codigo, 0) << demo.saida;
    // Contract 1 of company 1 kept in the old teacher model.
    Sql({"UPDATE FUNCCONTRATO SET FORMACALCULO = 3 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1",
         "INSERT INTO TIPOAULA (CODIGOTIPOAULA, DESCRTIPOAULA, CODIGOEVENTO) VALUES (910, 'Aula Regular', 9910)",
         "INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA, CODIGOTIPOAULA) VALUES "
         "(910, 'Aula Regular', 1, 910)",
         "INSERT INTO FUNCAULA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOAULA, DATAINICIAL, VALORHORA) VALUES (1, 1, "
         "910, DATE '2024-01-01', 30)"});
  }
  void TearDown() override {
    // Closes a connection left open when a statement threw between opening and closing, before the
    // database file is removed.
    pl::FecharConexao();
    std::error_code ec;
    // The error_code form does not throw, so a failed removal does not fail the test.
    fs::remove_all(pasta_, ec);
  }
  void Sql(std::initializer_list<const char*> sqls) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(banco_), false);
    for (const char* s : sqls) pl::ExecutarSQLDireto(s);
    pl::FecharConexao();
  }
  // Returns the first field of the first row as text, or an empty string when there is no row.
  std::string Valor(const std::string& sql) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(banco_), false);
    auto q = pl::ExecutarSQL(sql);
    const std::string r = q->IsEmpty() ? "" : q->Fields(0)->AsString();
    // The dataset is released while its connection is still open; the value was already copied
    // into r.
    q.reset();
    pl::FecharConexao();
    return r;
  }
  // Returns the program's exit code, or -1 when the command did not end normally. Each call
  // overwrites saida.txt, errors included, so Saida shows the latest run only.
  int Rodar(const std::string& args) {
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
                              pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + pasta_.string() + " " + args +
                              " > " + (pasta_ / "saida.txt").string() + " 2>&1";
    const int st = std::system(linha.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Saida() const {
    std::ifstream f(pasta_ / "saida.txt");
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  fs::path pasta_;
  std::string banco_;
};

TEST_F(ConvProfHost, SimCriaONovoContratoNaoNaoAlteraNada) {
  const std::string contratos = Valor("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");
  // The expected number is worked out before any run, because after the conversion the highest
  // number would already be the new contract's own.
  const std::string novo = Valor("SELECT MAX(CODIGOFUNCCONTR) + 1 FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");
  const std::string args =
      "run TnMoxDPDuplicarContrFunc CodigoEmpresa=1 CodigoFuncContrOrigem=1 pTipoConversao=2 "
      "CodigoEventoDestinoDiurno=1 CodigoEventoDestinoNoturno=1 CodigoEventoDsrDestinoDiurno=1 "
      "CodigoEventoDsrDestinoNoturno=1 --db " + banco_;
  // "Não" goes first because it must leave contract 1 as SetUp made it, ready for the "Sim" run.
  // Refusing is no error: the exit code is 0 here too.
  ASSERT_EQ(Rodar(args + " --no"), 0) << Saida();
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1"), contratos);
  EXPECT_EQ(Valor("SELECT FORMACALCULO FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"), "3");
  ASSERT_EQ(Rodar(args + " --yes"), 0) << Saida();
  EXPECT_NE(Saida().find("Criado um novo contrato " + novo + ", a partir do contrato 1"), std::string::npos)
      << Saida();
  // One string compares three columns: the new contract has type 20, calculation form 2 and its
  // own number as eSocial registration.
  EXPECT_EQ(Valor("SELECT CODIGOTIPOCONTR || '/' || FORMACALCULO || '/' || MATRICULAESOCIAL FROM FUNCCONTRATO "
                  "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + novo),
            "20/2/" + novo);
  // The source contract is changed as well, from form 3 to 1.
  EXPECT_EQ(Valor("SELECT FORMACALCULO FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"), "1");
  // SetUp gave contract 1 a single class row, so the new contract must have exactly one.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM FUNCAULA WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + novo), "1");
  // the registrations of the demo contract came along
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + novo),
            Valor("SELECT COUNT(*) FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"));
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + novo),
            Valor("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"));
}

}  // namespace
