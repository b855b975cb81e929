// Grid screens driven through the real folha binary: --grade files applied
// through the grids' edit path, --botao presses, grid parameter items from
// ALIAS=@FILE, the refusals (exit 2, nothing written) and folha params; on
// Firebird and PostgreSQL where the screen writes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;

// `codigo` stays -1 when the program could not be started or did not end by a normal exit, so such
// a run cannot match the 0, 1 or 2 the tests expect.
struct Saida {
  int codigo = -1;
  std::string out;
  std::string err;
};

// Reads in binary so that CRLF endings and non-ASCII bytes reach the comparisons unchanged. A file
// that cannot be opened gives an empty string, so a missing output file shows up as a failed
// comparison and not as an exception.
std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// Not a gtest fixture itself: the two classes below join it to `Test` or `TestWithParam`, and must
// call Criar and Remover from their own SetUp and TearDown.
class GradeFolha {
 protected:
  void Criar() {
    std::string molde = (fs::temp_directory_path() / "folha-grade-XXXXXX").string();
    // mkdtemp writes the final name over the X's in the buffer, so `molde` has to be modifiable
    // and `pasta_` is taken from it only afterwards. The ASSERT is also why this method returns
    // void.
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    // The program writes to a subfolder of its own; the input files and stderr.txt stay outside
    // it, or SaidaVazia could not tell a refusal from a written grid.
    fs::create_directories(pasta_ / "saida");
  }
  void Remover() {
    // The error_code overload does not throw on a failed removal. TearDown also runs after a
    // skipped SetUp, when `pasta_` is still empty and there is nothing to remove.
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  // A file in the test's folder; returns its path.
  std::string Arquivo(const std::string& nome, const std::string& texto) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Rodar starts the program.
    std::ofstream(pasta_ / nome, std::ios::binary) << texto;
    return (pasta_ / nome).string();
  }
  // Runs the program to its end through the shell, which is why callers put single quotes around
  // captions with spaces. Standard output comes through the pipe and standard error through a file
  // that each run overwrites, so the two can be checked apart.
  Saida Rodar(const std::string& args) {
    const fs::path err = pasta_ / "stderr.txt";
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(FOLHA_PLUGIN_EXEMPLO) +
                              " --out " + (pasta_ / "saida").string() + " " + args + " 2>" + err.string();
    Saida s;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.out.append(buf.data(), n);
    // The pipe is read to its end before this call, so the program cannot block on a full pipe.
    // pclose waits for the exit, and only then is stderr.txt complete enough to read. Its result
    // is a wait status, not the exit code: a program ended by a signal gives -1 here.
    int st = ::pclose(p);
    s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    s.err = Ler(err);
    return s;
  }
  // The folder is shared by the runs of one test, so a check made after several runs covers all of
  // them.
  bool SaidaVazia() const { return fs::is_empty(pasta_ / "saida"); }

  fs::path pasta_;
};

class GradeSemBanco : public GradeFolha, public ::testing::Test {
 protected:
  void SetUp() override { Criar(); }
  void TearDown() override { Remover(); }
};

// Runs each test against the engine given as parameter, in a test database of its own.
class GradeBanco : public GradeFolha, public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // Skipping here leaves `banco_` null and `pasta_` empty, and TearDown has to cope with both.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    Criar();
    // Starts with a space so that it can be appended to the other arguments, and quotes the
    // database name for the shell.
    db_ = GetParam() == pl::TTipoCon::FireBird ? " --db 'fb:" + banco_->Config().Banco + "'"
                                                : " --db 'pg:" + banco_->Config().Banco + "'";
  }
  void TearDown() override {
    // This process's connection is closed before the test database object is released, even when a
    // test ended early.
    pl::FecharConexao();
    banco_.reset();
    Remover();
  }
  // The adjustment companies stored, as "code name;" texts.
  std::string Empresas() {
    // Read over a connection of the test's own once the program has ended, so only committed rows
    // are seen. No rows gives "". The ORDER BY keeps the text comparable as a whole.
    banco_->Abrir();
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA >= 1000 ORDER BY CODIGOEMPRESA");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) r += ds->Fields(0)->AsString() + " " + ds->Fields(1)->AsString() + ";";
    pl::FecharConexao();
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  std::string db_;
};

// Row by row: 1;1 edits the salary and ticks APLICAR, 1;2 is deleted and leaves its other cells
// blank, the empty line is passed over, and 3;1 is not in the grid yet, so it is added and needs a
// name. APLICAR is given once as S and once as 1; both end up as S in the written grid.
const char kSalarios[] =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;NOME;SALARIO;APLICAR;_EXCLUIR\r\n"
    "1;1;;1100,50;S;\r\n"
    "1;2;;;;1\r\n"
    "\r\n"
    "3;1;Davi;900;1;\r\n";

}  // namespace

// Edits, an added row, a deleted row and the check box go through the
// grid's path (hooks, marks, the recomputed column); the buttons run in the
// order given, by caption or name; the dates item comes from its file; the
// work of the buttons is stored and the grids are written out.
TEST_P(GradeBanco, GridFilesAndButtonsDriveTheScreen) {
  const std::string salarios = Arquivo("salarios.csv", kSalarios);
  // Comma-separated, so the decimal comma needs quotes. The rows come in the reverse of the grid's
  // order, which shows that they are matched by key: 10 gets 2 and 20 gets 1,5, hence the total of
  // 3,5.
  const std::string eventos = Arquivo("eventos.csv", "CODIGOEVENTO,VALOR\n20,\"1,5\"\n10,\"2\"\n");
  // Covers a UTF-8 byte order mark, two date formats and a separator inside quotes. The literal is
  // split after the mark because the D and A of DATA are hex digits and would otherwise be read as
  // part of the \xBF escape.
  const std::string datas = Arquivo("datas.csv", "\xEF\xBB\xBF" "DATA;DESCRICAO\n01/03/2024;Início\n2024-03-15;\"Meio; do mês\"\n");
  // Conferir is pressed before and after Efetivar, first by caption and then by name, so its count
  // must go from 0 to 2. The caption is given without the & it has on the screen.
  Saida s = Rodar("run TnTstDPReajusteGrade pPercentual=10 pDatas=@" + datas + " --grade SALARIOS=" + salarios +
                  " --grade EVENTOS=" + eventos +
                  " --botao Conferir --botao 'Efetivar Reajustes' --botao btnConferir --botao actSomarEventos" + db_);
  ASSERT_EQ(s.codigo, 0) << s.out << s.err;
  const std::string esperado[] = {"[Informação] Data 01/03/2024: Início", "[Informação] Data 15/03/2024: Meio; do mês",
                                  "[Informação] Conferência: 0 empresas de reajuste",
                                  "[Confirmação] 2 reajustes efetivados",
                                  "[Informação] Conferência: 2 empresas de reajuste",
                                  "[Informação] Total dos eventos: 3,5"};
  // Each message must start no earlier than the one before it, which checks the order of the
  // buttons as well as their effect.
  std::size_t antes = 0;
  for (const std::string& linha : esperado) {
    const auto p = s.out.find(linha);
    ASSERT_NE(p, std::string::npos) << linha << "\n" << s.out;
    EXPECT_GE(p, antes) << linha << "\n" << s.out;
    antes = p;
  }
  // With pPercentual=10, 1100,5 becomes 1210,55 and 900 becomes 990. Carla is not ticked, so her
  // new salary stays blank and ALTERADO is 0; contract 1;2 is gone.
  EXPECT_EQ(Ler(pasta_ / "saida" / "TnTstDPReajusteGrade_SALARIOS.csv"),
            "CODIGOEMPRESA;CODIGOFUNCCONTR;NOME;SALARIO;NOVOSALARIO;APLICAR;ALTERADO\r\n"
            "1;1;Ana;1100,5;1210,55;S;1\r\n"
            "2;1;Carla;1500;;N;0\r\n"
            "3;1;Davi;900;990;S;1\r\n");
  EXPECT_EQ(Ler(pasta_ / "saida" / "TnTstDPReajusteGrade_EVENTOS.csv"),
            "CODIGOEVENTO;DESCRICAO;VALOR\r\n10;Salário;2\r\n20;Adicional;1,5\r\n");
  EXPECT_EQ(Empresas(), "1001 Ana 1210,55;3001 Davi 990;");
}

// The buttons' forced commit ran inside the run's transaction: a later
// failure, or a later refusal, undoes it with the rest, and nothing is written.
TEST_P(GradeBanco, AForcedCommitInsideTheRunIsUndoneWhenALaterStepFails) {
  const std::string salarios = Arquivo("salarios.csv", kSalarios);
  Saida falha = Rodar("run TnTstDPReajusteGrade --grade SALARIOS=" + salarios +
                      " --botao 'Efetivar Reajustes' --botao Falhar" + db_);
  EXPECT_EQ(falha.codigo, 1) << falha.out << falha.err;
  EXPECT_TRUE(Contem(falha.err, "Falha simulada no botão")) << falha.err;
  EXPECT_TRUE(Contem(falha.out, "As alterações feitas no banco de dados pela execução foram desfeitas.")) << falha.out;
  // Repeats the run on the same database, this time ending in a refusal (exit 2) where the first
  // ended in a failure (exit 1).
  Saida bloqueado = Rodar("run TnTstDPReajusteGrade --grade SALARIOS=" + salarios +
                          " --botao 'Efetivar Reajustes' --botao Bloqueado" + db_);
  EXPECT_EQ(bloqueado.codigo, 2) << bloqueado.out << bloqueado.err;
  EXPECT_TRUE(Contem(bloqueado.err, "erro: O botão ou ação \"Bloqueado\" da tela TnTstDPReajusteGrade está desabilitado."))
      << bloqueado.err;
  EXPECT_TRUE(SaidaVazia());
  // Checked once after both runs: rows kept by either of them would show here.
  EXPECT_EQ(Empresas(), "");
}

INSTANTIATE_TEST_SUITE_P(Firebird, GradeBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, GradeBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

// Every refusal names the file, the line and the screen's own message,
// exits 2 before any button is pressed (Falhar would exit 1) and writes
// nothing.
TEST_F(GradeSemBanco, RefusalsExitTwoWithFileLineAndMessageAndWriteNothing) {
  const std::string cab = "CODIGOEMPRESA;CODIGOFUNCCONTR;SALARIO\n";
  // `opcoes` must end right where the file's path goes, since the loop appends the path with no
  // space: "--grade SALARIOS=" plus the path. `erro` is only a part of the expected message.
  struct Caso {
    std::string nome, conteudo, opcoes, erro;
  } casos[] = {
      {"a.csv", cab + "1;1;5\n", "--grade NAOEXISTE=", "A tela TnTstDPReajusteGrade não tem a grade NAOEXISTE (grades: SALARIOS, EVENTOS)."},
      {"a.csv", cab + "1;1;5\n", "--grade ", "tem várias grades (SALARIOS, EVENTOS): use --grade GRADE="},
      {"a.csv", cab + "1;1;5\n", "--grade pDatas=", "pDatas é um parâmetro: use pDatas=@"},
      {"cor.csv", "CODIGOEMPRESA;CODIGOFUNCCONTR;COR\n1;1;azul\n", "--grade SALARIOS=",
       "cor.csv, linha 1: a grade SALARIOS não tem a coluna COR (colunas: CODIGOEMPRESA, CODIGOFUNCCONTR, NOME,"},
      {"chave.csv", "CODIGOEMPRESA;SALARIO\n1;5\n", "--grade SALARIOS=", "chave.csv, linha 1: falta a coluna-chave CODIGOFUNCCONTR da grade SALARIOS."},
      {"valor.csv", cab + "1;1;5\n1;2;abc\n", "--grade SALARIOS=",
       "valor.csv, linha 3: Valor inválido para a coluna SALARIO (decimal): \"abc\""},
      {"gancho.csv", cab + "1;1;-5\n", "--grade SALARIOS=", "gancho.csv, linha 2: O salário não pode ser negativo"},
      {"post.csv", cab + "9;9;100\n", "--grade SALARIOS=", "post.csv, linha 2: Informe o nome do funcionário"},
      {"ro.csv", "CODIGOEMPRESA;CODIGOFUNCCONTR;NOVOSALARIO\n1;1;5\n", "--grade SALARIOS=",
       "ro.csv, linha 2: A coluna NOVOSALARIO da grade SALARIOS é somente leitura."},
      {"check.csv", "CODIGOEMPRESA;CODIGOFUNCCONTR;APLICAR\n1;1;talvez\n", "--grade SALARIOS=",
       "check.csv, linha 2: Valor inválido para a coluna APLICAR (sim/não): \"talvez\" (use 1 ou 0, S ou N)"},
      {"excluir.csv", "CODIGOEMPRESA;CODIGOFUNCCONTR;_EXCLUIR\n7;7;1\n", "--grade SALARIOS=",
       "excluir.csv, linha 2: nenhuma linha da grade SALARIOS com CODIGOEMPRESA=7, CODIGOFUNCCONTR=7 para excluir."},
      {"largura.csv", cab + "1;1\n", "--grade SALARIOS=", "largura.csv, linha 2: a linha tem 2 colunas e o cabeçalho tem 3."},
      {"vazia.csv", cab + ";1;5\n", "--grade SALARIOS=", "vazia.csv, linha 2: a coluna-chave CODIGOEMPRESA está vazia."},
      {"ev.csv", "CODIGOEVENTO;VALOR\n30;1\n", "--grade EVENTOS=",
       "ev.csv, linha 2: nenhuma linha da grade EVENTOS com CODIGOEVENTO=30, e a grade não permite incluir linhas."},
      {"aspas.csv", cab + "1;1;\"5\n", "--grade SALARIOS=", "aspas.csv, linha 2: aspas sem fechamento."},
      {"nome.csv", "CODIGOEMPRESA;CODIGOFUNCCONTR;NOME\n1;1;Ana Maria da Conceição Silva\n", "--grade SALARIOS=",
       "nome.csv, linha 2: O valor da coluna NOME tem mais de 20 caracteres: \"Ana Maria da Conceição Silva\""},
      {"ok.csv", cab + "1;1;5\n", "--botao Falhar --botao Inexistente --grade SALARIOS=",
       "não tem o botão ou ação \"Inexistente\" (botões e ações: \"Efetivar &Reajustes\" (btnEfetivar), \"Conferir\""},
      {"datas.csv", "DATA\n31/02/2024\n", "pDatas=@",
       "Parâmetro pDatas: Arquivo " },
      {"datas2.csv", "DATA\n01/02/2024\n01/02/2024\n", "pDatas=@", "datas2.csv, linha 3: linha repetida: DATA=01/02/2024."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome + " " + c.opcoes);
    const std::string arquivo = Arquivo(c.nome, c.conteudo);
    Saida s = Rodar("run TnTstDPReajusteGrade " + c.opcoes + arquivo);
    EXPECT_EQ(s.codigo, 2) << s.out << s.err;
    EXPECT_TRUE(Contem(s.err, c.erro)) << s.err;
    EXPECT_TRUE(SaidaVazia());
  }
  // Kept out of the table because the loop creates the file of every case.
  Saida nao = Rodar("run TnTstDPReajusteGrade --grade SALARIOS=" + (pasta_ / "nao.csv").string());
  EXPECT_EQ(nao.codigo, 2);
  EXPECT_TRUE(Contem(nao.err, "nao.csv: arquivo não encontrado.")) << nao.err;
  Saida semNome = Rodar("run TnTstDPReajusteGrade --grade =x.csv");
  EXPECT_EQ(semNome.codigo, 2);
  EXPECT_TRUE(Contem(semNome.err, "Falta o nome da grade")) << semNome.err;
}

// A file made by a spreadsheet in the Windows code page is read as such.
TEST_F(GradeSemBanco, ACp1252FileAndACommaSeparatedFileAreRead) {
  // \xE7 and \xED are ç and í in code page 1252, and before a plain letter they are not valid
  // UTF-8. The literal is split because the c of "cio" is a hex digit and would join the escape.
  const std::string datas = Arquivo("datas.csv", "DATA,DESCRICAO\n01/03/2024,\"Mar\xE7" "o, in\xED" "cio\"\n");
  Saida s = Rodar("run TnTstDPReajusteGrade pDatas=@" + datas);
  ASSERT_EQ(s.codigo, 0) << s.err;
  EXPECT_TRUE(Contem(s.out, "Data 01/03/2024: Março, início")) << s.out;
}

TEST_F(GradeSemBanco, ParamsListsGridsColumnsAndButtons) {
  Saida p = Rodar("params TnTstDPReajusteGrade");
  ASSERT_EQ(p.codigo, 0) << p.err;
  // Matched as one block, so the order of the columns and their marks are checked too.
  EXPECT_TRUE(Contem(p.out,
                     "grade SALARIOS \"Salários\" (inclui linhas, exclui linhas (_EXCLUIR=1))\n"
                     "    CODIGOEMPRESA inteiro chave\n"
                     "    CODIGOFUNCCONTR inteiro chave\n"
                     "    NOME texto(20)\n"
                     "    SALARIO decimal\n"
                     "    NOVOSALARIO decimal somente leitura\n"
                     "    APLICAR sim/não\n"
                     "    ALTERADO sim/não somente leitura\n"
                     "grade EVENTOS\n"))
      << p.out;
  EXPECT_TRUE(Contem(p.out, "grade pDatas \"Datas\" (parâmetro: pDatas=@ARQUIVO)\n"
                            "    DATA data chave\n"))
      << p.out;
  EXPECT_TRUE(Contem(p.out,
                     "ações:\n"
                     "    \"Efetivar &Reajustes\" (btnEfetivar)\n"
                     "    \"Conferir\" (btnConferir)\n"
                     "    \"Falhar\" (btnFalhar)\n"
                     "    \"Bloqueado\" (btnBloqueado) desabilitada\n"
                     "    actSomarEventos\n"))
      << p.out;

  Saida j = Rodar("--json params TnTstDPReajusteGrade");
  ASSERT_EQ(j.codigo, 0) << j.err;
  // With exceptions turned off, bad JSON gives a discarded value, and the next line can fail with
  // the output shown.
  const auto lido = nlohmann::json::parse(j.out, nullptr, false);
  ASSERT_FALSE(lido.is_discarded()) << j.out;
  // Has to be an ASSERT: `lido` is const, and indexing a const array past its end is undefined.
  // The three are SALARIOS, EVENTOS and the parameter grid pDatas.
  ASSERT_EQ(lido["grids"].size(), 3u);
  EXPECT_EQ(lido["grids"][0]["name"], "SALARIOS");
  EXPECT_EQ(lido["grids"][0]["key"], nlohmann::json::array({"CODIGOEMPRESA", "CODIGOFUNCCONTR"}));
  // Whole objects are compared, so a missing or additional member fails, while the order of
  // members does not matter.
  EXPECT_EQ(lido["grids"][0]["columns"][2], nlohmann::json::parse(
                                                R"({"name":"NOME","type":"texto","width":20,"readOnly":false,"key":false,"visible":true})"));
  EXPECT_EQ(lido["grids"][2]["item"], "pDatas");
  EXPECT_EQ(lido["actions"][0], nlohmann::json::parse(
                                    R"({"name":"btnEfetivar","caption":"Efetivar &Reajustes","enabled":true,"visible":true})"));
}
