/*
 * Runs the folha program as a child process through the shell and checks what its user would see:
 * exit code, stdout, stderr and the files left behind. Every test gets a temporary folder from the
 * fixture, whose helpers build on each other: one adds the sample plug-in, the next the output
 * folder, and the last runs the finished line and gathers its result. Expected messages are
 * compared as literal Portuguese text, so a new wording in the host or in the sample plug-in has
 * to be repeated here. Tests about settings point FOLHA_INI at a file of their own or copy the
 * binary, so that the machine's own folha.ini has no say. Tests that need a database create one
 * and hand its path to the child with --db.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/testmain/DemoModelo.h"

namespace {

namespace fs = std::filesystem;

struct Saida {
  // Real exit codes run from 0 to 255, so -1 matches no expected code: a line that popen could not
  // start, or a shell that did not exit normally, fails the check on codigo.
  int codigo = -1;
  std::string out;
  std::string err;
};

// A file that is missing or cannot be opened reads as an empty text, so a comparison with expected
// content fails with a message instead of throwing.
std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class Folha : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the XXXXXX in place, which is why the template is a
    // modifiable std::string and pasta_ is set from it after the call.
    std::string molde = (fs::temp_directory_path() / "folha-host-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    // Made before any run because fs::is_empty in SaidaVazia throws on a folder that does not
    // exist.
    fs::create_directories(pasta_ / "saida");
  }
  void TearDown() override {
    // The error_code overload keeps a failed cleanup from throwing out of TearDown and failing a
    // test that had passed.
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  // Runs folha with the sample plug-in; stdout and stderr apart.
  Saida Rodar(const std::string& args) {
    // The plug-in option goes before the caller's arguments, so args may begin with further
    // options, as in "--json run ...". Rodar("menu") ends up as: folha --out <pasta_>/saida
    // --plugin <example> menu 2><pasta_>/stderr.txt.
    return RodarPrograma(pl::JuntoAoPrograma(FOLHA_BIN), std::string("--plugin ") + pl::JuntoAoPrograma(FOLHA_PLUGIN_EXEMPLO) + " " + args);
  }
  // The shell parses the line, so programa may carry variable assignments before the path, as in
  // "FOLHA_INI=/x/folha.ini /y/folha"; they then hold for that one child.
  Saida RodarPrograma(const std::string& programa, const std::string& args) {
    return RodarLinha(programa + " --out " + (pasta_ / "saida").string() + " " + args);
  }
  // The line is handed to sh as it stands, so callers quote whatever the shell would otherwise
  // split or expand. The stderr redirection is appended at the end and therefore belongs to the
  // last command: in "cd X && folha run ..." it covers folha, not cd.
  Saida RodarLinha(const std::string& comando) {
    // One file serves every run of a test and is truncated by each, so the text has to be copied
    // into the result before the next run.
    const fs::path err = pasta_ / "stderr.txt";
    const std::string linha = comando + " 2>" + err.string();
    Saida s;
    // The pipe carries stdout alone. With stderr going to a file there is a single stream to
    // drain, so the child cannot block on a second full pipe while this loop reads the first.
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.out.append(buf.data(), n);
    // pclose waits for the child to end; reading the stderr file before it could miss the last
    // lines.
    int st = ::pclose(p);
    s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    s.err = Ler(err);
    return s;
  }

  bool SaidaVazia() const { return fs::is_empty(pasta_ / "saida"); }

  fs::path pasta_;
};

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// The search resumes one byte after each match, so overlapping matches count too: "aa" is found
// twice in "aaa". The tests use it to show that a message appears exactly once.
int Ocorrencias(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (auto p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

}  // namespace

// The category is a path: "01 Cadastros\010 Empresas" prints as two nested headings, each level
// two blanks deeper, with the screen below them. The number in brackets is the screen's menu
// index, and a screen that needs a selection names it at the end of its line.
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
  // Comparing positions proves the order of the categories. A missing "04 Consultas" would give
  // npos, the largest value, and pass here, but the expectation before this one already fails in
  // that case.
  EXPECT_LT(s.out.find("01 Cadastros"), s.out.find("04 Consultas"));

  Saida j = Rodar("menu --json");
  ASSERT_EQ(j.codigo, 0) << j.err;
  // The four backslashes of the literal are two in the output, which is one backslash of the
  // category path escaped for JSON.
  EXPECT_TRUE(Contem(j.out, "\"category\": \"01 Cadastros\\\\010 Empresas\"")) << j.out;
  EXPECT_TRUE(Contem(j.out, "\"menuIndex\": 20"));
}

// The cases mix both ways of naming a screen (class or action) and of giving a parameter (bare or
// with -p). Code 2 stands for a refused command line or value, 4 for a missing selection and 1 for
// an answers file that cannot be read. Form and range both count: "abc" and 99999999999 are each
// refused for pCodigo. With pTipo=2 the absent pData becomes an error, although the earlier cases
// leave it out without being told so.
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
      {"run TnTstNaoExiste", 2, "erro: Tela ou ação desconhecida: \"TnTstNaoExiste\""},
      {"params TnTstNaoExiste", 2, "erro: Tela ou ação desconhecida: \"TnTstNaoExiste\""},
      {"run TnTstDPConsultaLinhas", 4, "--var gCodigoEmpresa="},
      {"run TnTstDPConsultaLinhas --var gCodigoEmpresa=1 pQuantidade=1000x", 2, "Parâmetro pQuantidade"},
      {"run TnTstDPConsultaLinhas --answers nao-existe.txt --var gCodigoEmpresa=1", 1, "nao-existe.txt"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.args);
    Saida s = Rodar(c.args);
    EXPECT_EQ(s.codigo, c.codigo) << s.out << s.err;
    EXPECT_TRUE(Contem(s.err, c.erro)) << s.err;
    // The folder is shared by all the cases, so a file left by one of them would fail this check
    // for the following ones as well.
    EXPECT_TRUE(SaidaVazia());
  }
}

// The selection variable and the quantity can both be followed into the file: gCodigoEmpresa=7
// gives "Empresa 7", and pQuantidade=2 gives two rows, valued 1,5 and 3. The CSV uses semicolons,
// CRLF line ends and a decimal comma without trailing zeros.
TEST_F(Folha, GridScreenRunsWithSelectionAndWritesItsRows) {
  Saida s = Rodar("run actTnTstDPConsultaLinhas --var gCodigoEmpresa=7 pQuantidade=2");
  ASSERT_EQ(s.codigo, 0) << s.err;
  EXPECT_TRUE(Contem(s.out, "[Informação] 2 linhas")) << s.out;
  EXPECT_EQ(Ler(pasta_ / "saida" / "TnTstDPConsultaLinhas.csv"),
            "LINHA;NOME;VALOR\r\n1;Empresa 7 linha 1;1,5\r\n2;Empresa 7 linha 2;3\r\n");

  // With --json the rows go to a .json file instead of the .csv, and without pQuantidade the
  // screen still produces at least two rows.
  Saida j = Rodar("--json run TnTstDPConsultaLinhas --var gCodigoEmpresa=7");
  ASSERT_EQ(j.codigo, 0) << j.err;
  EXPECT_TRUE(Contem(j.out, "\"code\": 0")) << j.out;
  EXPECT_TRUE(Contem(Ler(pasta_ / "saida" / "TnTstDPConsultaLinhas.json"), "\"NOME\": \"Empresa 7 linha 2\""));
}

// A run that ends with an error in its notice tree did not do what it was
// asked: exit 1, the tree printed, stderr saying so; in JSON the code is 1.
TEST_F(Folha, ARunWhoseNoticeTreeHoldsAnErrorExitsOne) {
  // A quantity of 0 passes the parameter check, which would have ended with 2; the screen runs and
  // reports the error itself, hence 1.
  Saida s = Rodar("run TnTstDPConsultaLinhas --var gCodigoEmpresa=7 pQuantidade=0");
  EXPECT_EQ(s.codigo, 1) << s.out << s.err;
  EXPECT_TRUE(Contem(s.out, "[Erro] Nenhuma linha gerada")) << s.out;
  EXPECT_TRUE(Contem(s.err, "erro: A execução de TnTstDPConsultaLinhas terminou com erros (veja as linhas [Erro]).")) << s.err;
  Saida j = Rodar("--json run TnTstDPConsultaLinhas --var gCodigoEmpresa=7 pQuantidade=0");
  EXPECT_EQ(j.codigo, 1) << j.err;
  EXPECT_TRUE(Contem(j.out, "\"code\": 1")) << j.out;
  EXPECT_TRUE(Contem(j.out, "Nenhuma linha gerada")) << j.out;
  // Without the error the same screen ends with 0.
  EXPECT_EQ(Rodar("run TnTstDPConsultaLinhas --var gCodigoEmpresa=7 pQuantidade=1").codigo, 0);
}

// Ctrl+C in the middle of a run ends it with 3; the closing line says the
// work was undone only when the run kept nothing, and otherwise says what
// it kept.
TEST_F(Folha, AnInterruptedRunSaysWhatItKept) {
  // Here nothing had been kept when the signal came, so the closing line may say that the work was
  // undone; in the next run one row of two stays, and that wording would be false.
  Saida nada = Rodar("run TnTstDPConsultaLinhas --var gCodigoEmpresa=7 pInterromper=1");
  EXPECT_EQ(nada.codigo, 3) << nada.out << nada.err;
  EXPECT_TRUE(Contem(nada.err, "folha: comando interrompido (SIGINT, Ctrl+C); o que estava em andamento foi desfeito."))
      << nada.err;
  Saida parte = Rodar("run TnTstDPConsultaLinhas --var gCodigoEmpresa=7 pInterromper=2");
  EXPECT_EQ(parte.codigo, 3) << parte.out << parte.err;
  EXPECT_TRUE(Contem(parte.err,
                     "folha: comando interrompido (SIGINT, Ctrl+C). Foram gravadas 1 de 2 linhas; a outra não foi gravada."))
      << parte.err;
  // The whole of stderr is searched, so the claim of undone work may not turn up in any other line
  // either.
  EXPECT_FALSE(Contem(parte.err, "desfeito")) << parte.err;
}

// A signal while a report's files are renamed into place: the set is
// finished (no file left out or half-written) and the closing line says the
// signal came during the writing and that every file was written; a screen
// that checks for a stop after the report then stops, saying the files
// stand whole.
TEST_F(Folha, ASignalWhileTheFilesAreWrittenLeavesTheSetWholeAndSaysSo) {
  const fs::path saida = pasta_ / "saida";
  // The parameters file and six data sets make the seven files that the second run's closing
  // message counts; cds6 is the last one written and is named there. A change to the sample
  // report's data sets has to be followed in this list and in that message.
  const char* const arquivos[] = {"tstRelatorio_parametros.csv", "tstRelatorio_cds1.csv",
                                  "tstRelatorio_cds2.csv",       "tstRelatorio_cds3.csv",
                                  "tstRelatorio_cds4.csv",       "tstRelatorio_cds5.csv",
                                  "tstRelatorio_cds6.csv"};
  Saida s = Rodar("run TnTstDPRelatorioArquivos pSinalNoArquivo=2");
  // The signal does not turn the run into a failure: the set was completed and no later step
  // looked for a stop, so the code is 0. The second run differs just by pVerificarDepois=1, and
  // ends with 3.
  EXPECT_EQ(s.codigo, 0) << s.out << s.err;
  EXPECT_TRUE(Contem(s.err,
                     "folha: sinal recebido (SIGTERM) durante a gravação dos arquivos do relatório; ela vai "
                     "até o fim, para que nenhum arquivo fique pela metade, e o comando para em seguida.\n"))
      << s.err;
  // ends_with, line break included, requires this to be the last thing on stderr, after the notice
  // given when the signal arrived.
  EXPECT_TRUE(
      s.err.ends_with("folha: sinal recebido (SIGTERM) durante a gravação dos arquivos do relatório; ela foi "
                      "até o fim, todos os arquivos foram gravados e o comando foi concluído.\n"))
      << s.err;
  EXPECT_FALSE(Contem(s.err, "depois que o comando terminou")) << s.err;
  for (const char* a : arquivos) EXPECT_TRUE(fs::exists(saida / a)) << a;
  // Removed so that the second run has to write all the files again; otherwise those of the first
  // would satisfy its existence check.
  for (const char* a : arquivos) fs::remove(saida / a);

  Saida depois = Rodar("run TnTstDPRelatorioArquivos pSinalNoArquivo=2 pVerificarDepois=1");
  EXPECT_EQ(depois.codigo, 3) << depois.out << depois.err;
  EXPECT_TRUE(depois.err.ends_with(
      "folha: comando interrompido (SIGTERM) depois que a gravação dos arquivos do relatório foi até o fim (os "
      "arquivos gravados estão inteiros); 7 arquivos gravados antes permanecem (o último: " +
      (saida / "tstRelatorio_cds6.csv").string() + "); o que estava em andamento no banco de dados foi desfeito.\n"))
      << depois.err;
  for (const char* a : arquivos) EXPECT_TRUE(fs::exists(saida / a)) << a;
}

// A run whose work was only recorded by the stand-ins of outside classes
// (run directly, or a wizard whose every page is one) does not end as done:
// exit 1, the last line naming the step not available, as demo.sh reads it.
TEST_F(Folha, ARunOnlyRecordedByStandInsEndsAsAStepNotAvailable) {
  for (const char* tela : {"TnTstDMExternoUm", "TnTstDPWizardExterno"}) {
    SCOPED_TRACE(tela);
    Saida s = Rodar(std::string("run ") + tela);
    EXPECT_EQ(s.codigo, 1) << s.out << s.err;
    EXPECT_TRUE(Contem(s.out, "Recurso externo TnTstDMExternoUm não disponível nesta plataforma")) << s.out;
    EXPECT_TRUE(s.err.ends_with(std::string(tela) +
                                ": não disponível ainda (o que a execução faria foi só registrado pelos substitutos "
                                "de recursos externos a esta plataforma, sem execução; veja os avisos).\n"))
        << s.err;
  }
}

TEST_F(Folha, FrameworkTransactionCommitsOnSuccessAndLeavesNoRowOnFailure) {
  // Each run is a process of its own with its own connection to this database file, so a row left
  // by one run is seen by the next, and the order of the runs matters: the repeated 41 needs the
  // first 41 in place.
  auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  const std::string db = " --db fb:" + banco->Config().Banco;
  Saida ok = Rodar("run TnTstDPIncluirEmpresa pCodigo=41 pNome=Quarenta" + db);
  EXPECT_EQ(ok.codigo, 0) << ok.err;
  EXPECT_TRUE(Contem(ok.out, "[Confirmação] Empresa 41 incluída")) << ok.out;
  // pFalhar=Sim makes the screen fail after it has inserted row 42, so the row's absence at the
  // end shows a rollback and not an insert that was skipped.
  Saida falha = Rodar("run TnTstDPIncluirEmpresa pCodigo=42 pNome=Falha pFalhar=Sim" + db);
  EXPECT_EQ(falha.codigo, 1) << falha.err;
  EXPECT_TRUE(Contem(falha.err, "erro: A execução de TnTstDPIncluirEmpresa falhou: Falha simulada depois da inclusão"))
      << falha.err;
  // Both streams are joined before counting, so the cause may be told either in the notices or in
  // the closing error, but not in both.
  EXPECT_EQ(Ocorrencias(falha.out + falha.err, "Falha simulada"), 1) << falha.out << falha.err;
  EXPECT_TRUE(Contem(falha.out, "As alterações feitas no banco de dados pela execução foram desfeitas.")) << falha.out;
  // The database's own error is shown once, framed by the host.
  Saida repetida = Rodar("run TnTstDPIncluirEmpresa pCodigo=41 pNome=Outra" + db);
  EXPECT_EQ(repetida.codigo, 1) << repetida.err;
  EXPECT_EQ(Ocorrencias(repetida.out + repetida.err, "PK_EMPRESA"), 1) << repetida.out << repetida.err;
  EXPECT_TRUE(Contem(repetida.err, "erro: A execução de TnTstDPIncluirEmpresa falhou: ")) << repetida.err;
  // A question no one can answer fails, writes nothing, and says how to answer it.
  Saida pergunta = Rodar("run TnTstDPIncluirEmpresa pCodigo=43 pNome=Perguntar" + db);
  EXPECT_EQ(pergunta.codigo, 1) << pergunta.err;
  EXPECT_TRUE(Contem(pergunta.err, "pergunta sem resposta: Incluir a empresa de teste?")) << pergunta.err;
  EXPECT_TRUE(
      Contem(pergunta.err, "Responda às perguntas com --yes (Sim) ou --no (Não), ou com --answers ARQUIVO"))
      << pergunta.err;
  // The same question answered with No is a normal end with 0, although company 43 is not
  // included.
  Saida nao = Rodar("run TnTstDPIncluirEmpresa pCodigo=43 pNome=Perguntar --no" + db);
  EXPECT_EQ(nao.codigo, 0) << nao.err;

  // The test connects after the last run, so the query sees what the children committed.
  // ExecutarSQL is given no connection, which is why Abrir comes first and FecharConexao after the
  // last use of ds.
  banco->Abrir();
  auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY CODIGOEMPRESA");
  std::string codigos;
  for (ds->First(); !ds->Eof(); ds->Next()) codigos += ds->Fields(0)->AsString() + ";";
  // The runs tried 41, 42, 41 again and 43 twice; the first alone was to keep its row.
  EXPECT_EQ(codigos, "41;");
  pl::FecharConexao();
}

TEST_F(Folha, ParamsAndExprDescribeAndEvaluate) {
  Saida p = Rodar("params actTnTstDPIncluirEmpresa");
  ASSERT_EQ(p.codigo, 0) << p.err;
  EXPECT_TRUE(Contem(p.out, "pTipo \"Tipo\" (opção)\n    opções: Normal=1, Genérico=2\n    valor: 1\n")) << p.out;
  EXPECT_TRUE(Contem(p.out, "    obrigatório se: IGUAL(pTipo, 2)\n")) << p.out;
  // "run SCREEN --help": the command's help, then the same description of the screen's parameters.
  Saida h = Rodar("run actTnTstDPIncluirEmpresa --help");
  ASSERT_EQ(h.codigo, 0) << h.err;
  EXPECT_TRUE(Contem(h.out, "Uso: folha run")) << h.out;
  const std::size_t titulo = h.out.find("Parâmetros da tela actTnTstDPIncluirEmpresa:\n");
  ASSERT_NE(titulo, std::string::npos) << h.out;
  // Everything after the heading is compared with the output of params, so the help may add
  // nothing below the description.
  EXPECT_EQ(h.out.substr(titulo + std::string("Parâmetros da tela actTnTstDPIncluirEmpresa:\n").size()), p.out);

  // The expressions stand in single quotes so that the shell passes parentheses, commas and double
  // quotes on untouched. The whole of stdout is compared, line break included; in the second case
  // gCodigoEmpresa=12 and B=" x " give "12-x" because TRIM drops the blanks. A syntax error leaves
  // stdout empty, so a caller cannot take part of it for a result.
  struct Caso {
    std::string args;
    int codigo;
    std::string saida;
  } casos[] = {
      {"expr 'IF(IGUAL(A, 1), \"um\", \"outro\")' -p A=1", 0, "um\n"},
      {"expr 'CONCAT([PEGAEXTERNALVAR(\"gCodigoEmpresa\"), \"-\", TRIM(B)])' --var gCodigoEmpresa=12 -p 'B= x '", 0,
       "12-x\n"},
      {"expr 'IN(2, [1, 2, 3])' --json", 0, "{\"type\":\"boolean\",\"text\":\"1\"}\n"},
      {"expr 'IF(1'", 1, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.args);
    Saida s = Rodar(c.args);
    EXPECT_EQ(s.codigo, c.codigo) << s.err;
    EXPECT_EQ(s.out, c.saida);
  }
}

// A value an item cannot read is never answered as empty: the evaluation
// keeps the text given, says why beside the item, and refuses it.
TEST_F(Folha, AnEvaluationKeepsAValueItCannotReadAndSaysWhy) {
  Saida s = Rodar(
      "params actTnTstDPIncluirEmpresa --avaliar --json -p pCodigo=12a4 -p pTipo=2 -p pData=31/02/2025 "
      "-p pNome=Ana");
  // Unreadable values do not make the evaluation fail: it ends with 0 and carries the refusals in
  // its answer, whereas run ends with 2 on such input.
  ASSERT_EQ(s.codigo, 0) << s.err;
  const nlohmann::json j = nlohmann::json::parse(s.out);
  std::map<std::string, nlohmann::json> itens;
  // Indexed by alias so that the checks do not depend on the order in which the screen lists its
  // items.
  for (const nlohmann::json& i : j["itens"]) itens[i["alias"]] = i;
  struct Caso {
    // An empty motivo marks a value that was read. 31/02/2025 has the shape of a date but names a
    // day that does not exist, so the calendar is checked and not just the form.
    std::string alias, valor, motivo;
  } casos[] = {{"pCodigo", "12a4", "não é um número inteiro"},
               {"pData", "31/02/2025", "não é uma data"},
               {"pNome", "Ana", ""},
               {"pTipo", "2", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.alias);
    const nlohmann::json& i = itens[c.alias];
    EXPECT_EQ(i["valor"], c.valor) << i.dump();
    if (c.motivo.empty()) {
      EXPECT_FALSE(i.contains("nao_lido")) << i.dump();
    } else {
      // ASSERT rather than EXPECT, because the next line reads the key.
      ASSERT_TRUE(i.contains("nao_lido")) << i.dump();
      EXPECT_TRUE(Contem(i["nao_lido"].get<std::string>(), c.motivo)) << i.dump();
      // The reason beside the item is not enough: the same alias must also be listed among the
      // refusals.
      bool recusado = false;
      for (const nlohmann::json& r : j["recusas"]) recusado = recusado || r["item"] == c.alias;
      EXPECT_TRUE(recusado) << j["recusas"].dump();
    }
  }
  // The text form says the same.
  Saida t = Rodar("params actTnTstDPIncluirEmpresa --avaliar -p pCodigo=abc");
  ASSERT_EQ(t.codigo, 0) << t.err;
  EXPECT_TRUE(Contem(t.out, "pCodigo: habilitado, visível, obrigatório, valor \"abc\" não lido: ")) << t.out;
}

// A number given on the command line is read as a clerk types it, by
// params --avaliar and by run alike: "1.500" is 1500; marks that fit no
// number are refused naming the item and the value (run: exit 2).
TEST_F(Folha, ANumberGivenIsReadTheBrazilianWayOrRefused) {
  // A dot is taken as a thousands mark when groups of three digits follow it, and a comma begins
  // the decimals. So "1.500" is 1500, while "1.23" and "12.3456" are refused for groups of two and
  // four digits, and "1,234.56" for having its marks the other way round.
  struct Caso {
    std::string digitado, valor;  // valor: as the item holds it, "" when refused
  } casos[] = {{"1.500", "1500"}, {"1.234.567,89", "1234567,89"},
               {"1,5", "1,5"},    {"1,234.56", ""},
               {"1.23", ""},      {"12.3456", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitado);
    Saida s = Rodar("params TnTstDPReajusteGrade --avaliar --json -p pPercentual=" + c.digitado);
    ASSERT_EQ(s.codigo, 0) << s.err;
    const nlohmann::json j = nlohmann::json::parse(s.out);
    nlohmann::json item;
    for (const nlohmann::json& i : j["itens"])
      if (i["alias"] == "pPercentual") item = i;
    // The complete sentence is expected in both places, so the evaluation and the run have to give
    // the clerk the same explanation.
    const std::string recusa =
        "Valor inválido para o campo Percentual: \"" + c.digitado +
        "\" não é um número (use a vírgula para os decimais e o ponto para os milhares, como "
        "em 1.234,56).";
    if (!c.valor.empty()) {
      EXPECT_EQ(item["valor"], c.valor) << item.dump();
      EXPECT_FALSE(item.contains("nao_lido")) << item.dump();
      // Accepted numbers are checked through the evaluation alone; the run that follows is for the
      // refused ones.
      continue;
    }
    EXPECT_EQ(item.value("nao_lido", ""), recusa) << item.dump();
    Saida r = Rodar("run TnTstDPReajusteGrade pPercentual=" + c.digitado);
    EXPECT_EQ(r.codigo, 2) << r.out << r.err;
    EXPECT_TRUE(Contem(r.err, recusa)) << r.err;
  }
}

// The program looks for folha.ini in its own folder, so it is copied into an empty one where the
// test decides what lies beside it. RodarPrograma is used because Rodar would name a plug-in on
// the command line.
TEST_F(Folha, PluginsComeFromTheIniBesideTheProgram) {
  const fs::path bin = pasta_ / "bin";
  fs::create_directories(bin);
  fs::copy_file(pl::JuntoAoPrograma(FOLHA_BIN), bin / "folha");
  const std::string folha = (bin / "folha").string();

  Saida sem = RodarPrograma(folha, "menu");  // nothing configured, nothing beside it
  EXPECT_EQ(sem.codigo, 0) << sem.err;
  EXPECT_TRUE(Contem(sem.out, "Nenhuma tela registrada: nenhum plug-in foi carregado")) << sem.out;

  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the program reads it.
  std::ofstream(bin / "folha.ini") << "[Plugins]\nexemplo=" << pl::JuntoAoPrograma(FOLHA_PLUGIN_EXEMPLO) << "\n";
  Saida com = RodarPrograma(folha, "menu");
  EXPECT_EQ(com.codigo, 0) << com.err;
  EXPECT_TRUE(Contem(com.out, "Inclusão de Empresa de Teste")) << com.out;

  // A plug-in that is configured but cannot be found is an error with code 1, unlike the first
  // run, where none was configured and the menu ended with 0.
  std::ofstream(bin / "folha.ini") << "[Plugins]\nexemplo=nao-existe.so\n";
  Saida falta = RodarPrograma(folha, "menu");
  EXPECT_EQ(falta.codigo, 1);
  EXPECT_TRUE(Contem(falta.err, "nao-existe.so")) << falta.err;
}

// The commands that only describe write nothing: not the settings file a
// screen remembers its sort order in when it closes (the event calculation
// screen), nor anything in the output folder.
TEST_F(Folha, DescribingCommandsLeaveTheFoldersAsTheyWere) {
  // The folder starts empty and FOLHA_INI names a file in it that does not exist, so any attempt
  // to save settings shows up as a new entry.
  const fs::path config = pasta_ / "config";
  fs::create_directories(config);
  const std::string folha = "FOLHA_INI=" + (config / "folha.ini").string() + " " + pl::JuntoAoPrograma(FOLHA_BIN);
  // This first run finds out whether the screen is there at all: code 2 is what an unknown screen
  // gives, and the test is then skipped. Its own traces are caught by the folder checks in the
  // loop.
  const Saida primeira = RodarPrograma(folha, "params TnMoxDPCalculoEvento");
  if (primeira.codigo == 2) GTEST_SKIP() << "sem o plug-in da folha: " << primeira.err;
  for (const char* args : {"params TnMoxDPCalculoEvento", "run TnMoxDPCalculoEvento --help", "menu",
                           "consulta --lista"}) {
    SCOPED_TRACE(args);
    const Saida s = RodarPrograma(folha, args);
    EXPECT_EQ(s.codigo, 0) << s.err;
    // The text after << is evaluated when the expectation fails, and then the folder has at least
    // one entry to name.
    EXPECT_TRUE(fs::is_empty(config)) << fs::directory_iterator(config)->path();
    EXPECT_TRUE(fs::is_empty(pasta_ / "saida"));
  }
}

// The event calculation screen keeps the clerk's ordering in the settings
// file when it closes; a file it cannot write is said on standard error and
// the run still ends as it did.
TEST_F(Folha, TheEventScreenSaysWhenItCannotKeepItsOrdering) {
  const fs::path banco = pasta_ / "demo.fdb";
  const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), banco.string());
  ASSERT_EQ(demo.codigo, 0) << demo.saida;
  // Both runs share these arguments, so the place of the settings file is the one thing that
  // differs between them.
  const std::string args = "run TnMoxDPCalculoEvento --db fb:" + banco.string() +
                           " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoFuncContr=1 --yes";
  const fs::path gravavel = pasta_ / "config" / "folha.ini";
  // The folder is made but not the file: the program has to create it when it stores the ordering.
  fs::create_directories(gravavel.parent_path());
  const Saida guardou = RodarPrograma("FOLHA_INI=" + gravavel.string() + " " + pl::JuntoAoPrograma(FOLHA_BIN), args);
  EXPECT_EQ(guardou.codigo, 0) << guardou.err;
  EXPECT_FALSE(Contem(guardou.err, "[Aviso]")) << guardou.err;
  // The section is the screen's class name without its leading T.
  EXPECT_TRUE(Contem(Ler(gravavel), "[nMoxDPCalculoEvento]\nOrdenacao=1")) << Ler(gravavel);

  // A folder that cannot be made (a file holds its name): root writes
  // wherever permissions would forbid it.
  std::ofstream(pasta_ / "arquivo") << "x";
  const fs::path semPasta = pasta_ / "arquivo" / "folha.ini";
  const Saida naoGuardou =
      RodarPrograma("FOLHA_INI=" + semPasta.string() + " " + pl::JuntoAoPrograma(FOLHA_BIN), args);
  EXPECT_EQ(naoGuardou.codigo, 0) << naoGuardou.err;
  EXPECT_TRUE(Contem(naoGuardou.err, "[Aviso] A ordenação escolhida (Ordenacao=1) não foi guardada para a próxima "
                                     "vez: Não foi possível gravar o arquivo de configuração \"" +
                                         semPasta.string() + "\""))
      << naoGuardou.err;
  // The file standing where a folder was needed must come out untouched.
  EXPECT_EQ(Ler(pasta_ / "arquivo"), "x");
}

// The help says which FGTS Digital rule the runs follow: the law's date
// where the product's file does not set it, else the file's setting.
TEST_F(Folha, HelpSaysWhichFgtsDigitalRuleApplies) {
  // The name is deliberately not folha.ini: the help has to quote the file really in use, and both
  // expected sentences say cfg.ini.
  const fs::path ini = pasta_ / "cfg.ini";
  const std::string folha = "FOLHA_INI=" + ini.string() + " " + pl::JuntoAoPrograma(FOLHA_BIN);
  struct Caso {
    const char* conteudo;
    const char* regra;
  } casos[] = {
      {"[Configuracao]\n",
       "FGTS Digital pela data da lei: ligado nas competências a partir de 03/2024, desligado antes "
       "(HabilitaFGTSDigital=1 ou =0 na seção [Configuracao] de cfg.ini o fixa em todas)."},
      {"[Configuracao]\nHabilitaFGTSDigital=0\n",
       "FGTS Digital desligado em todas as competências, como a configuração define (HabilitaFGTSDigital na "
       "seção [Configuracao] de cfg.ini)."},
  };
  // Each case rewrites the same file, the stream truncating what the one before had left. The
  // section alone, without the key, leaves the date of the law in force; the key with 0 switches
  // the rule off for all periods.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.conteudo);
    std::ofstream(ini) << c.conteudo;
    const Saida s = RodarLinha(folha + " --help");
    EXPECT_EQ(s.codigo, 0) << s.err;
    EXPECT_TRUE(Contem(s.out, c.regra)) << s.out;
  }
}

TEST_F(Folha, ExprJsonIsValidForAnyTextAndAnOverflowingNumberIsRefused) {
  // Control characters, quotes, backslashes and accents come back intact.
  const std::string valor = std::string("a\x01") + "b\t\"c\"\\d\r\xC3\xA7";
  std::ofstream(pasta_ / "valor.txt", std::ios::binary) << "A=" << valor;
  // The value travels through a file and a quoted $(cat ...), which hands the bytes over without
  // the shell interpreting the quotes and backslashes in them. The substitution drops line feeds
  // at the end, so the value must not finish with one.
  Saida j = Rodar("--json expr A -p \"$(cat " + (pasta_ / "valor.txt").string() + ")\"");
  ASSERT_EQ(j.codigo, 0) << j.err;
  // With exceptions turned off, invalid JSON comes back as a discarded value, and the next line
  // can show the output that failed to parse.
  const auto lido = nlohmann::json::parse(j.out, nullptr, false);
  ASSERT_FALSE(lido.is_discarded()) << j.out;
  EXPECT_EQ(lido["type"], "string");
  EXPECT_EQ(lido["text"], valor);

  // 400 nines lie beyond the largest double, about 1.8e308, and the second number tries the
  // negative side with a fraction. Neither may come out as infinity.
  for (const std::string& numero : {std::string(400, '9'), "-" + std::string(400, '9') + ".5"}) {
    Saida s = Rodar("expr 'IF(1, " + numero + ", 0)'");
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.out, "");
    EXPECT_TRUE(Contem(s.err, "número fora do intervalo")) << s.err;
  }
  // A 1 with 300 zeros is about 1e300, still within a double, so it must be accepted; together
  // with the loop it brackets the limit.
  Saida grande = Rodar("expr 1" + std::string(300, '0') + ".5");  // large but finite
  EXPECT_EQ(grande.codigo, 0) << grande.err;
  EXPECT_FALSE(Contem(grande.out, "INF")) << grande.out;
}

TEST_F(Folha, TheDatabaseOptionIsHonouredBeforeOrAfterTheCommand) {
  struct Caso {
    std::string antes, depois, arquivo;
  } casos[] = {
      {"--db fb:", " db create", "antes.fdb"},
      {"--db fb:", " db demo", "demo.fdb"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    const fs::path banco = pasta_ / c.arquivo;
    Saida s = RodarLinha(pl::JuntoAoPrograma(FOLHA_BIN) + " " + c.antes + banco.string() + c.depois);
    EXPECT_EQ(s.codigo, 0) << s.err;
    EXPECT_TRUE(fs::exists(banco));
  }
  // The connection file works the same way.
  const fs::path ini = pasta_ / "conexao.ini";
  // --config picks the section by its name, and the Banco given there is the file whose creation
  // is checked below.
  std::ofstream(ini) << "[Teste]\nTipo=0\nBanco=" << (pasta_ / "ini.fdb").string() << "\n";
  Saida s = RodarLinha(pl::JuntoAoPrograma(FOLHA_BIN) + " --ini " + ini.string() + " --config Teste db create");
  EXPECT_EQ(s.codigo, 0) << s.err;
  EXPECT_TRUE(fs::exists(pasta_ / "ini.fdb"));
}

TEST_F(Folha, UsageErrorsExitTwoInPortugueseAndHelpListsTheExitCodes) {
  struct Caso {
    std::string args;
    std::string erro;  // part of stderr
  } casos[] = {
      {"params", "Falta o argumento obrigatório tela."},
      {"run", "Falta o argumento obrigatório tela."},
      {"expr", "Falta o argumento obrigatório expressao."},
      {"--foo menu", "Opção desconhecida: --foo."},
      {"menu sobra", "Argumento não esperado: sobra."},
      // A mistyped command is named, with the commands there are.
      {"rnu TnmoxDPCalculo",
       "Comando desconhecido: rnu. Os comandos são: menu, params, run, expr, db, consulta,"},
      {"--yes rnu", "Comando desconhecido: rnu."},
      {"db", "Falta o comando"},
      {"db create", "Falta o argumento obrigatório --db (ou --ini)."},
      {"db demo", "Falta o argumento obrigatório --db (ou --ini)."},
      {"menu --db", "Falta o valor da opção --db."},
      {"--db '' menu", "Opção --db: valor vazio."},
      {"--db ' ' db create", "Opção --db: valor vazio."},
      {"--answers '' menu", "Opção --answers: valor vazio."},
      {"--out '' menu", "Opção --out: valor vazio."},
      {"--yes --no menu", "As opções --yes e --no não podem ser usadas juntas."},
      {"--config X menu", "A opção --config exige --ini."},
      {"--db fb:/x.fdb --ini y.ini menu", "As opções --db e --ini não podem ser usadas juntas."},
      {"--out a --out b menu", "A opção --out aceita um só valor."},
      {"--var gCodigoEmpresa menu", "Opção --var: sem \"=\" ou sem o nome em \"gCodigoEmpresa\" (use NOME=VALOR)."},
  };
  // These lines name neither plug-in nor output folder, so that the options under test are not
  // mixed with those the other helpers add.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.args);
    Saida s = RodarLinha(pl::JuntoAoPrograma(FOLHA_BIN) + " " + c.args);
    EXPECT_EQ(s.codigo, 2) << s.err;
    EXPECT_TRUE(Contem(s.err, "erro: " + c.erro)) << s.err;
    EXPECT_TRUE(Contem(s.err, "folha --help")) << s.err;
    // The words looked for are English, so a message that reached the user untranslated is caught
    // even when the expected Portuguese text is there too.
    EXPECT_FALSE(Contem(s.err, "required") || Contem(s.err, "expected") || Contem(s.err, "Run with")) << s.err;
  }
  // The empty entry asks for the help of the program itself; the others end in a blank so that
  // "--help" can be joined on directly.
  for (const std::string comando : {"", "menu ", "params ", "run ", "expr ", "db ", "db create ", "db demo "}) {
    SCOPED_TRACE(comando);
    Saida s = RodarLinha(pl::JuntoAoPrograma(FOLHA_BIN) + " " + comando + "--help");
    EXPECT_EQ(s.codigo, 0) << s.err;
    EXPECT_TRUE(Contem(s.out, "Códigos de saída")) << s.out;
    EXPECT_TRUE(Contem(s.out, "2 linha de comando inválida")) << s.out;
  }
  // Each database command lists its own codes, not another's.
  Saida criar = RodarLinha(pl::JuntoAoPrograma(FOLHA_BIN) + " db create --help");
  EXPECT_TRUE(Contem(criar.out, "0 banco criado")) << criar.out;
  Saida cifrar = RodarLinha(pl::JuntoAoPrograma(FOLHA_BIN) + " db cifrar-segredos --help");
  EXPECT_EQ(cifrar.codigo, 0) << cifrar.err;
  EXPECT_TRUE(Contem(cifrar.out, "Códigos de saída: 0 concluído (os valores já cifrados ficam como estão)"))
      << cifrar.out;
  EXPECT_FALSE(Contem(cifrar.out, "banco criado")) << cifrar.out;
}

// "folha help [COMMAND]" gives the command's help, as "--help" does.
TEST_F(Folha, HelpBeforeACommandGivesThatCommandsHelp) {
  for (const std::string comando : {"", "run", "db create", "consulta"}) {
    SCOPED_TRACE(comando);
    const Saida ajuda = RodarLinha(pl::JuntoAoPrograma(FOLHA_BIN) + " help " + comando);
    // The two helps are compared in full, so the test needs no copy of their text. The empty entry
    // leaves a spare blank in both lines, which the shell ignores.
    const Saida esperada = RodarLinha(pl::JuntoAoPrograma(FOLHA_BIN) + " " + comando + " --help");
    EXPECT_EQ(ajuda.codigo, 0) << ajuda.err;
    EXPECT_EQ(ajuda.out, esperada.out);
    EXPECT_TRUE(ajuda.err.empty()) << ajuda.err;
  }
  // A command the host does not have is refused as a usage error.
  const Saida desconhecido = RodarLinha(pl::JuntoAoPrograma(FOLHA_BIN) + " help xyz");
  EXPECT_EQ(desconhecido.codigo, 2);
  EXPECT_TRUE(Contem(desconhecido.err, "comando desconhecido: xyz")) << desconhecido.err;
  // With stdout empty, a script that captures the help does not receive an error message in its
  // place.
  EXPECT_TRUE(desconhecido.out.empty()) << desconhecido.out;
}

// A screen or a query that fails for want of a database says how to name it;
// with a database named, or on a command line refused, the hint is not given.
TEST_F(Folha, ARunOrAQueryWithoutADatabaseSaysHowToNameIt) {
  const std::string dica = "Nenhum banco informado: informe --db fb:ARQUIVO.fdb";
  // The hint depends on the database and not on the exit code: it comes with 4, where the
  // selection is missing, as well as with 1. A bare "run" is refused before any database matters,
  // and a named file that does not exist has its own error, so neither gets it.
  struct Caso {
    std::string args;
    int codigo;
    bool comDica;
  } casos[] = {
      {"run TnmoxDPCalculo", 4, true},
      {"run TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes", 1, true},
      {"consulta ResultadoFolhaDemo01 -p CODIGOEMPRESA=1 -p CODIGOPERCALCULO=2", 1, true},
      {"run", 2, false},
      {"run TnmoxDPCalculo --db fb:" + (pasta_ / "nao-existe.fdb").string(), 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.args);
    const Saida s = RodarLinha(pl::JuntoAoPrograma(FOLHA_BIN) + " " + c.args);
    EXPECT_EQ(s.codigo, c.codigo) << s.err;
    // Comparing with the flag checks both directions: the hint must be there where it helps and
    // absent elsewhere.
    EXPECT_EQ(Contem(s.err, dica), c.comDica) << s.err;
  }
}

TEST_F(Folha, OutputFolderIsCreatedOnlyWhenAFileIsWrittenAndAnswersMustBeAFile) {
  // Neither level exists, so the first run that writes a file has to make the whole path, and
  // testing for the upper one is enough to see whether anything was made.
  const fs::path nova = pasta_ / "nova" / "sub";
  const std::string base = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(FOLHA_PLUGIN_EXEMPLO) + " --out " + nova.string();
  Saida menu = RodarLinha(base + " menu");
  EXPECT_EQ(menu.codigo, 0) << menu.err;
  EXPECT_FALSE(fs::exists(pasta_ / "nova"));
  Saida recusada = RodarLinha(base + " run TnTstDPConsultaLinhas --var gCodigoEmpresa=1 pQuantidade=x");
  EXPECT_EQ(recusada.codigo, 2) << recusada.err;
  EXPECT_FALSE(fs::exists(pasta_ / "nova"));
  Saida gravou = RodarLinha(base + " run TnTstDPConsultaLinhas --var gCodigoEmpresa=1 pQuantidade=1");
  EXPECT_EQ(gravou.codigo, 0) << gravou.err;
  EXPECT_TRUE(fs::exists(nova / "TnTstDPConsultaLinhas.csv"));
  // Started from a folder of its own without FOLHA_SAIDA, a run given --out
  // (before or after the command) makes that folder, never out/ where it started.
  const fs::path inicio = pasta_ / "inicio";
  fs::create_directories(inicio);
  // env -u takes FOLHA_SAIDA away from the child, so a value inherited from the caller's
  // environment cannot decide the folder. The two lines differ in whether --out stands before or
  // after the command.
  for (const std::string& linha :
       {"cd " + inicio.string() + " && env -u FOLHA_SAIDA " + base + " run TnTstDPConsultaLinhas --var gCodigoEmpresa=1 pQuantidade=1",
        "cd " + inicio.string() + " && env -u FOLHA_SAIDA " + pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
            pl::JuntoAoPrograma(FOLHA_PLUGIN_EXEMPLO) + " run TnTstDPConsultaLinhas --var gCodigoEmpresa=1 pQuantidade=1 --out " +
            (pasta_ / "depois").string()}) {
    SCOPED_TRACE(linha);
    Saida s = RodarLinha(linha);
    EXPECT_EQ(s.codigo, 0) << s.err;
    EXPECT_FALSE(fs::exists(inicio / "out"));
  }
  EXPECT_TRUE(fs::exists(pasta_ / "depois" / "TnTstDPConsultaLinhas.csv"));
  // Without --out the files go to out/ there; a refused run leaves no out/.
  const std::string semOut = "cd " + inicio.string() + " && env -u FOLHA_SAIDA " + pl::JuntoAoPrograma(FOLHA_BIN) +
                             " --plugin " + pl::JuntoAoPrograma(FOLHA_PLUGIN_EXEMPLO) +
                             " run TnTstDPConsultaLinhas --var gCodigoEmpresa=1 ";
  // The refused run has to come first: once the accepted one has made out/, its absence could no
  // longer be checked.
  EXPECT_EQ(RodarLinha(semOut + "pQuantidade=x").codigo, 2);
  EXPECT_FALSE(fs::exists(inicio / "out"));
  EXPECT_EQ(RodarLinha(semOut + "pQuantidade=1").codigo, 0);
  EXPECT_TRUE(fs::exists(inicio / "out" / "TnTstDPConsultaLinhas.csv"));

  std::ofstream(pasta_ / "arquivo") << "x";
  // A regular file stands where a parent folder would be needed. Even menu, which writes no file,
  // is refused, so the folder is checked at the start and not at the first write.
  Saida sobreArquivo = RodarLinha(pl::JuntoAoPrograma(FOLHA_BIN) + " --out " + (pasta_ / "arquivo" / "x").string() + " menu");
  EXPECT_EQ(sobreArquivo.codigo, 1);
  EXPECT_TRUE(Contem(sobreArquivo.err, "Não é possível gravar na pasta de saída")) << sobreArquivo.err;
  // --pdf is checked as --out is: a folder under its name, or a place under a
  // file, stops the run before anything is written.
  fs::create_directories(pasta_ / "pdfpasta.pdf");
  // The folder's case expects its reason right after the path; for the place under a file the
  // reason is left empty, and the check stops at the path.
  for (const auto& [pdf, motivo] : {std::pair{pasta_ / "pdfpasta.pdf", std::string(": é uma pasta")},
                                    {pasta_ / "arquivo" / "r.pdf", std::string()}}) {
    SCOPED_TRACE(pdf.string());
    // A CSV from a run before this one would look like output of the run about to be refused, so
    // it is cleared each time.
    fs::remove(pasta_ / "saida" / "TnTstDPConsultaLinhas.csv");
    Saida s = Rodar("run TnTstDPConsultaLinhas --var gCodigoEmpresa=1 pQuantidade=1 --pdf " + pdf.string());
    EXPECT_EQ(s.codigo, 1) << s.err;
    EXPECT_TRUE(Contem(s.err, "Não é possível gravar o PDF " + pdf.string() + motivo)) << s.err;
    EXPECT_FALSE(fs::exists(pasta_ / "saida" / "TnTstDPConsultaLinhas.csv"));
  }

  Saida pasta = Rodar("--answers " + pasta_.string() + " run TnTstDPConsultaLinhas --var gCodigoEmpresa=1");
  EXPECT_EQ(pasta.codigo, 1);
  EXPECT_TRUE(Contem(pasta.err, "O arquivo de respostas não é um arquivo comum: " + pasta_.string())) << pasta.err;
}

// A folder the user cannot write into is named with the cause: the output
// folder itself, the folder a missing one would be made in, and that of a
// --pdf. Root writes anywhere: it checks as an ordinary user (setpriv).
TEST_F(Folha, AFolderThatCannotBeWrittenIsNamedWithTheCause) {
  std::string quem;
  // Permission bits do not stop root, so the program is started under another user id, without the
  // variables that could send it to the current user's folders. Where setpriv is missing the test
  // is skipped, since the refusals could not be produced.
  if (::geteuid() == 0) {
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "setpriv ausente";
    quem =
        "env -u FOLHA_SAIDA -u FOLHA_INI -u TMPDIR -u TEST_TMPDIR setpriv --reuid=65534 --regid=65534 "
        "--clear-groups ";
  }
  // A folder of its own that the other user can write into, with one it
  // cannot.
  std::string molde = "/tmp/folha-somente-leitura-XXXXXX";
  // mkdtemp makes folders that their owner alone may enter, so the fixture's folder would shut the
  // other user out before the case under test is reached. This one is opened up below and, lying
  // outside pasta_, is removed by the test itself.
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path base = molde, ro = base / "ro";
  fs::create_directories(ro);
  fs::permissions(base, fs::perms(quem.empty() ? 0755 : 0777));
  // 0555 lets the user enter and list the folder but not create anything in it, so the refusal can
  // come from the missing write permission alone.
  fs::permissions(ro, fs::perms(0555));
  const std::string folha =
      quem + pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(FOLHA_PLUGIN_EXEMPLO);
  const std::string causa = "sem permissão de gravação para este usuário)";
  // The three messages share the ending in causa but lead up to it differently. For ro/nova/sub
  // neither of the last two levels exists, so the message names ro, the nearest folder that does
  // and the one that blocks the creation.
  struct Caso {
    std::string args, mensagem;
  } casos[] = {
      {"--out " + ro.string() + " menu",
       "Não é possível gravar na pasta de saída: " + ro.string() + " (" + causa},
      {"--out " + (ro / "nova" / "sub").string() + " menu",
       "Não é possível gravar na pasta de saída: " + (ro / "nova" / "sub").string() + " (a pasta " +
           ro.string() + ", onde ela seria criada: " + causa},
      {"--out " + base.string() + " run TnTstDPConsultaLinhas --var gCodigoEmpresa=1 pQuantidade=1 --pdf " +
           (ro / "h.pdf").string(),
       "Não é possível gravar o PDF " + (ro / "h.pdf").string() + " (" + causa},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.args);
    const Saida s = RodarLinha(folha + " " + c.args);
    EXPECT_EQ(s.codigo, 1) << s.err;
    EXPECT_TRUE(Contem(s.err, c.mensagem)) << s.err;
  }
  EXPECT_TRUE(fs::is_empty(ro));
  std::error_code ec;
  // Write permission is given back first so that remove_all can also delete whatever a failed case
  // may have left inside ro.
  fs::permissions(ro, fs::perms(0755), ec);
  fs::remove_all(base, ec);
}

TEST_F(Folha, FaultsOfFolhaIniAreReportedWithTheirLine) {
  const fs::path bin = pasta_ / "bin";
  fs::create_directories(bin);
  fs::copy_file(pl::JuntoAoPrograma(FOLHA_BIN), bin / "folha");
  const std::string folha = (bin / "folha").string();
  const std::string plugin = pl::JuntoAoPrograma(FOLHA_PLUGIN_EXEMPLO);
  struct Caso {
    std::string ini;
    std::string erro;
  } casos[] = {
      {"[Plugins]\nexemplo=" + plugin + "\nexemplo=outro.so\n",
       "linha 3: chave \"exemplo\" repetida na seção [Plugins] (já na linha 2"},
      {"[Plugins\nexemplo=" + plugin + "\n", "linha 1: cabeçalho de seção sem \"]\": [Plugins"},
      {"[Plugins]\n" + plugin + "\n", "linha 2: linha sem \"=\" (use chave=valor): " + plugin},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ini);
    std::ofstream(bin / "folha.ini") << c.ini;
    Saida s = RodarPrograma(folha, "menu");
    EXPECT_EQ(s.codigo, 1);
    // The fault stops the program before the menu: nothing is listed from the lines that could be
    // read.
    EXPECT_EQ(s.out, "");
    EXPECT_TRUE(Contem(s.err, "O arquivo " + (bin / "folha.ini").string() + " tem linhas que não podem ser lidas"))
        << s.err;
    EXPECT_TRUE(Contem(s.err, c.erro)) << s.err;
  }
  // The file left by the last case has to go, because a folder cannot be created under a name that
  // is taken.
  fs::remove(bin / "folha.ini");
  fs::create_directories(bin / "folha.ini");
  Saida pasta = RodarPrograma(folha, "menu");
  EXPECT_EQ(pasta.codigo, 1);
  EXPECT_TRUE(Contem(pasta.err, "\"" + (bin / "folha.ini").string() + "\" é uma pasta, não um arquivo")) << pasta.err;
}

TEST_F(Folha, APluginRegisteringAClassAlreadyRegisteredIsRefusedNamingBothFiles) {
  const fs::path copia = pasta_ / "copia.so";
  // The copy has the same classes under another path. Rodar names the original first, so the copy
  // is the one refused and the original the one quoted as already holding the class.
  fs::copy_file(pl::JuntoAoPrograma(FOLHA_PLUGIN_EXEMPLO), copia);
  Saida s = Rodar("--plugin " + copia.string() + " menu");
  EXPECT_EQ(s.codigo, 1);
  EXPECT_EQ(s.out, "");
  // The text stops at the common start of the class names, so the check does not depend on which
  // class is registered first.
  EXPECT_TRUE(Contem(s.err, "O plug-in \"" + copia.string() + "\" não foi carregado: a classe TnTstDP")) << s.err;
  EXPECT_TRUE(Contem(s.err, "já foi registrada pelo plug-in \"" + pl::JuntoAoPrograma(FOLHA_PLUGIN_EXEMPLO) + "\"")) << s.err;

  // The same file twice is one plug-in.
  Saida duas = Rodar("--plugin " + pl::JuntoAoPrograma(FOLHA_PLUGIN_EXEMPLO) + " menu");
  EXPECT_EQ(duas.codigo, 0) << duas.err;
  // Two entries would mean that the plug-in had been loaded and registered twice.
  EXPECT_EQ(Ocorrencias(duas.out, "(actTnTstDPIncluirEmpresa)"), 1) << duas.out;
}

TEST_F(Folha, CompanionProgramsAnswerHelpWithExitZero) {
  // RodarLinha is used because the other helpers would add --out, an option of folha, to these
  // programs' command lines.
  for (const std::string& programa : {pl::JuntoAoPrograma(FOLHA_RELAYMON_BIN), pl::JuntoAoPrograma(FOLHA_RETENTIONJOB_BIN)}) {
    SCOPED_TRACE(programa);
    Saida ajuda = RodarLinha(programa + " --help");
    EXPECT_EQ(ajuda.codigo, 0) << ajuda.err;
    EXPECT_TRUE(Contem(ajuda.out, "Códigos de saída")) << ajuda.out;
    Saida errado = RodarLinha(programa + " --nao-existe");
    EXPECT_EQ(errado.codigo, 2);
    EXPECT_TRUE(Contem(errado.err, "argumento não esperado: --nao-existe")) << errado.err;
  }
}
