#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;

struct Saida {
  int codigo = -1;
  std::string out;
  std::string err;
};

std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class Folha : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-host-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    fs::create_directories(pasta_ / "saida");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  // Runs folha with the sample plug-in; stdout and stderr apart.
  Saida Rodar(const std::string& args) {
    return RodarPrograma(FOLHA_BIN, std::string("--plugin ") + FOLHA_PLUGIN_EXEMPLO + " " + args);
  }
  Saida RodarPrograma(const std::string& programa, const std::string& args) {
    const fs::path err = pasta_ / "stderr.txt";
    const std::string linha =
        programa + " --out " + (pasta_ / "saida").string() + " " + args + " 2>" + err.string();
    Saida s;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.out.append(buf.data(), n);
    int st = ::pclose(p);
    s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    s.err = Ler(err);
    return s;
  }

  bool SaidaVazia() const { return fs::is_empty(pasta_ / "saida"); }

  fs::path pasta_;
};

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

}  // namespace

TEST_F(Folha, MenuShowsCategoryCaptionAndOrderOfThePluginsScreens) {
  Saida s = Rodar("menu");
  ASSERT_EQ(s.codigo, 0) << s.err;
  EXPECT_TRUE(Contem(s.out,
                     "01 Cadastros\n"
                     "  010 Empresas\n"
                     "    [20] Inclusão de Empresa de Teste (actTnTstDPIncluirEmpresa)\n"))
      << s.out;
  EXPECT_TRUE(Contem(s.out,
                     "04 Consultas\n"
                     "  [5] Consulta de Linhas de Teste (actTnTstDPConsultaLinhas) seleção: CodigoEmpresa\n"))
      << s.out;
  EXPECT_LT(s.out.find("01 Cadastros"), s.out.find("04 Consultas"));

  Saida j = Rodar("menu --json");
  ASSERT_EQ(j.codigo, 0) << j.err;
  EXPECT_TRUE(Contem(j.out, "\"category\": \"01 Cadastros\\\\010 Empresas\"")) << j.out;
  EXPECT_TRUE(Contem(j.out, "\"menuIndex\": 20"));
}

TEST_F(Folha, RunRefusesBadInputWithItsExitCodeAndWritesNothing) {
  struct Caso {
    std::string args;
    int codigo;
    std::string erro;  // part of stderr
  } casos[] = {
      {"run TnTstDPIncluirEmpresa pCodigo=0 pNome=X", 2, "Parâmetro pCodigo: O código da empresa deve ser maior que zero"},
      {"run actTnTstDPIncluirEmpresa -p pCodigo=abc -p pNome=X", 2, "Parâmetro pCodigo: Valor inválido"},
      {"run TnTstDPIncluirEmpresa pCodigo=99999999999 pNome=X", 2, "Parâmetro pCodigo: Valor inválido para o campo Código"},
      {"run TnTstDPIncluirEmpresa pCodigo=1 pNome=X pCor=azul", 2, "Parâmetro pCor: A tela TnTstDPIncluirEmpresa não tem"},
      {"run TnTstDPIncluirEmpresa pCodigo=1", 2, "Parâmetro pNome: O campo Nome é obrigatório"},
      {"run TnTstDPIncluirEmpresa pCodigo=1 pNome=X pTipo=2", 2, "Parâmetro pData: O campo Data é obrigatório"},
      {"run TnTstDPIncluirEmpresa pCodigo", 2, "use ALIAS=VALOR"},
      {"run TnTstNaoExiste", 1, "Tela ou ação desconhecida: \"TnTstNaoExiste\""},
      {"run TnTstDPConsultaLinhas", 4, "--var gCodigoEmpresa="},
      {"run TnTstDPConsultaLinhas --var gCodigoEmpresa=1 pQuantidade=1000x", 2, "Parâmetro pQuantidade"},
      {"run TnTstDPConsultaLinhas --answers nao-existe.txt --var gCodigoEmpresa=1", 1, "nao-existe.txt"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.args);
    Saida s = Rodar(c.args);
    EXPECT_EQ(s.codigo, c.codigo) << s.out << s.err;
    EXPECT_TRUE(Contem(s.err, c.erro)) << s.err;
    EXPECT_TRUE(SaidaVazia());
  }
}

TEST_F(Folha, GridScreenRunsWithSelectionAndWritesItsRows) {
  Saida s = Rodar("run actTnTstDPConsultaLinhas --var gCodigoEmpresa=7 pQuantidade=2");
  ASSERT_EQ(s.codigo, 0) << s.err;
  EXPECT_TRUE(Contem(s.out, "[Informação] 2 linhas")) << s.out;
  EXPECT_EQ(Ler(pasta_ / "saida" / "TnTstDPConsultaLinhas.csv"),
            "LINHA;NOME;VALOR\r\n1;Empresa 7 linha 1;1,5\r\n2;Empresa 7 linha 2;3\r\n");

  Saida j = Rodar("--json run TnTstDPConsultaLinhas --var gCodigoEmpresa=7");
  ASSERT_EQ(j.codigo, 0) << j.err;
  EXPECT_TRUE(Contem(j.out, "\"code\": 0")) << j.out;
  EXPECT_TRUE(Contem(Ler(pasta_ / "saida" / "TnTstDPConsultaLinhas.json"), "\"NOME\": \"Empresa 7 linha 2\""));
}

TEST_F(Folha, FrameworkTransactionCommitsOnSuccessAndLeavesNoRowOnFailure) {
  auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  const std::string db = " --db fb:" + banco->Config().Banco;
  Saida ok = Rodar("run TnTstDPIncluirEmpresa pCodigo=41 pNome=Quarenta" + db);
  EXPECT_EQ(ok.codigo, 0) << ok.err;
  EXPECT_TRUE(Contem(ok.out, "[Confirmação] Empresa 41 incluída")) << ok.out;
  Saida falha = Rodar("run TnTstDPIncluirEmpresa pCodigo=42 pNome=Falha pFalhar=Sim" + db);
  EXPECT_EQ(falha.codigo, 1) << falha.err;
  EXPECT_TRUE(Contem(falha.err, "Falha simulada depois da inclusão")) << falha.err;
  EXPECT_TRUE(Contem(falha.out, "As alterações feitas pela execução foram desfeitas.")) << falha.out;

  banco->Abrir();
  auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY CODIGOEMPRESA");
  std::string codigos;
  for (ds->First(); !ds->Eof(); ds->Next()) codigos += ds->Fields(0)->AsString() + ";";
  EXPECT_EQ(codigos, "41;");
  pl::FecharConexao();
}

TEST_F(Folha, ParamsAndExprDescribeAndEvaluate) {
  Saida p = Rodar("params actTnTstDPIncluirEmpresa");
  ASSERT_EQ(p.codigo, 0) << p.err;
  EXPECT_TRUE(Contem(p.out, "pTipo \"Tipo\" (opção)\n    opções: Normal=1, Genérico=2\n    valor: 1\n")) << p.out;
  EXPECT_TRUE(Contem(p.out, "    obrigatório se: IGUAL(pTipo, 2)\n")) << p.out;

  struct Caso {
    std::string args;
    int codigo;
    std::string saida;
  } casos[] = {
      {"expr 'IF(IGUAL(A, 1), \"um\", \"outro\")' -p A=1", 0, "um\n"},
      {"expr 'CONCAT([PEGAEXTERNALVAR(\"gCodigoEmpresa\"), \"-\", TRIM(B)])' --var gCodigoEmpresa=12 -p 'B= x '", 0,
       "12-x\n"},
      {"expr 'IN(2, [1, 2, 3])' --json", 0, "{\"type\": \"boolean\", \"text\": \"1\"}\n"},
      {"expr 'IF(1'", 1, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.args);
    Saida s = Rodar(c.args);
    EXPECT_EQ(s.codigo, c.codigo) << s.err;
    EXPECT_EQ(s.out, c.saida);
  }
}

TEST_F(Folha, PluginsComeFromTheIniBesideTheProgram) {
  const fs::path bin = pasta_ / "bin";
  fs::create_directories(bin);
  fs::copy_file(FOLHA_BIN, bin / "folha");
  const std::string folha = (bin / "folha").string();

  Saida sem = RodarPrograma(folha, "menu");  // nothing configured, nothing beside it
  EXPECT_EQ(sem.codigo, 0) << sem.err;
  EXPECT_EQ(sem.out, "");

  std::ofstream(bin / "folha.ini") << "[Plugins]\nexemplo=" << FOLHA_PLUGIN_EXEMPLO << "\n";
  Saida com = RodarPrograma(folha, "menu");
  EXPECT_EQ(com.codigo, 0) << com.err;
  EXPECT_TRUE(Contem(com.out, "Inclusão de Empresa de Teste")) << com.out;

  std::ofstream(bin / "folha.ini") << "[Plugins]\nexemplo=nao-existe.so\n";
  Saida falta = RodarPrograma(folha, "menu");
  EXPECT_EQ(falta.codigo, 1);
  EXPECT_TRUE(Contem(falta.err, "nao-existe.so")) << falta.err;
}
