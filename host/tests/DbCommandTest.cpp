#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Segredos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/testmain/DemoModelo.h"

namespace {

namespace fs = std::filesystem;

struct Saida {
  int codigo;
  std::string texto;
};

// Runs a command line and gives its exit code and output (stdout + stderr).
Saida Rodar(const std::string& linha) {
  Saida s{-1, {}};
  FILE* p = ::popen((linha + " 2>&1").c_str(), "r");
  if (!p) return s;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.texto.append(buf.data(), n);
  int st = ::pclose(p);
  s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

class DbCreate : public ::testing::Test {
 protected:
  void SetUp() override {
    folha_ = fs::absolute("bin/folha").string();
    ASSERT_TRUE(fs::exists(folha_)) << "bin/folha não compilado";
    std::string molde = (fs::temp_directory_path() / "folha-dbcreate-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
  }
  void TearDown() override {
    std::error_code ec;
    if (!pasta_.empty()) fs::remove_all(pasta_, ec);
  }
  std::string folha_;
  fs::path pasta_;
};

// The stored queries are listed without a database: each query once with
// its parameters and file, the models and the texts the program completes
// left out, and a count at the end; a run without a name says how to list
// them.
TEST_F(DbCreate, ConsultaListaAsConsultasArmazenadas) {
  Saida s = Rodar(folha_ + " consulta --lista");
  ASSERT_EQ(s.codigo, 0) << s.texto;
  EXPECT_NE(s.texto.find("AcrescimoSAT01"), std::string::npos) << s.texto;
  EXPECT_EQ(s.texto.find("AdtoFeriasUpd"), std::string::npos) << "a model is not a query";
  // A text the program completes (format arguments) is neither listed nor run: its %s would reach
  // the database.
  EXPECT_EQ(s.texto.find("\nCalculoEvento08"), std::string::npos)
      << "a text with format arguments is not a query";
  const Saida formato =
      Rodar(folha_ + " consulta CalculoEvento08 -p PCODIGOEMPRESA=1 -p PCODIGOPERCALCULO=2");
  EXPECT_EQ(formato.codigo, 2) << formato.texto;
  EXPECT_NE(formato.texto.find("tem partes que o programa completa antes de rodá-la"), std::string::npos)
      << formato.texto;
  EXPECT_NE(s.texto.find(" consultas armazenadas."), std::string::npos) << s.texto;
  // A query a clerk reads is listed by its description; one without stays a name.
  EXPECT_NE(
      s.texto.find("\nResultadoFolhaDemo01 - Resultados da folha por contrato (bruto, INSS, IRRF, FGTS e "
                   "líquido)  (CODIGOEMPRESA INTEGER, CODIGOPERCALCULO INTEGER)  [ResultadoFolhaDemo.sql]\n"),
      std::string::npos)
      << s.texto;
  EXPECT_NE(s.texto.find("\nAdto13Compet01  (PCODIGOEMPRESA INTEGER)  [Adto13Compet.sql]\n"),
            std::string::npos)
      << s.texto;
  s = Rodar(folha_ + " consulta --lista --json");
  ASSERT_EQ(s.codigo, 0) << s.texto;
  const nlohmann::json lista = nlohmann::json::parse(s.texto, nullptr, false);
  ASSERT_TRUE(lista.is_array()) << s.texto.substr(0, 300);
  const auto r = std::find_if(lista.begin(), lista.end(), [](const nlohmann::json& c) {
    return c.value("name", "") == "ResultadoFolhaDemo01";
  });
  ASSERT_NE(r, lista.end());
  EXPECT_EQ((*r)["caption"], "Resultados da folha por contrato (bruto, INSS, IRRF, FGTS e líquido)");
  EXPECT_EQ((*r)["params"],
            nlohmann::json::parse(
                R"([{"name":"CODIGOEMPRESA","type":"INTEGER","caption":"Empresa"},)"
                R"({"name":"CODIGOPERCALCULO","type":"INTEGER","caption":"Período de Cálculo"}])"));
  EXPECT_EQ((*r)["file"], "ResultadoFolhaDemo.sql");
  s = Rodar(folha_ + " consulta");
  EXPECT_EQ(s.codigo, 2) << s.texto;
  EXPECT_NE(s.texto.find("--lista"), std::string::npos) << s.texto;
}

TEST_F(DbCreate, CreatesAFirebirdDatabaseOnceAndExplainsFailures) {
  fs::path banco = pasta_ / "folha.fdb";
  Saida r = Rodar(folha_ + " db create --db fb:" + banco.string());
  ASSERT_EQ(r.codigo, 0) << r.texto;
  ASSERT_TRUE(fs::exists(banco));

  if (std::system("command -v isql-fb >/dev/null 2>&1") == 0) {
    Saida isql = Rodar("echo 'SHOW TABLES;' | isql-fb -user SYSDBA " + banco.string());
    EXPECT_EQ(isql.codigo, 0) << isql.texto;
    for (const char* tabela : {"EMPRESA", "GRUPOEMPRESA", "CLCFOLHA", "SCHEMAVERSAO"})
      EXPECT_NE(isql.texto.find(tabela), std::string::npos) << tabela << "\n" << isql.texto;
  }

  auto antes = fs::last_write_time(banco);
  Saida segunda = Rodar(folha_ + " db create --db fb:" + banco.string());
  EXPECT_EQ(segunda.codigo, 1);
  EXPECT_NE(segunda.texto.find("já existe"), std::string::npos) << segunda.texto;
  EXPECT_EQ(fs::last_write_time(banco), antes);

  Saida semPasta = Rodar(folha_ + " db create --db fb:" + (pasta_ / "nao" / "x.fdb").string());
  EXPECT_EQ(semPasta.codigo, 1);
  EXPECT_NE(semPasta.texto.find((pasta_ / "nao" / "x.fdb").string()), std::string::npos) << semPasta.texto;

  Saida ruim = Rodar(folha_ + " db create --db mysql:x");
  EXPECT_EQ(ruim.codigo, 2);
  EXPECT_NE(ruim.texto.find("fb:/caminho"), std::string::npos) << ruim.texto;
}

// Folders and files named with accents, ç and € (in UTF-8, as Linux names
// them) hold a database made, opened and calculated as any other, whatever
// the locale the program starts in; a name in another encoding (Latin-1) is
// refused naming the rule, and nothing is left in its folder.
TEST_F(DbCreate, FoldersWithAccentsHoldDatabasesAndANameOutsideUtf8IsRefusedNamingTheRule) {
  const std::string semLocale = "LC_ALL=C LANG=C ";
  for (const char* caminho : {"Escritório/folha.fdb", "São Paulo/Folha de Pagamento.fdb", "ünï çødé/€.fdb"}) {
    SCOPED_TRACE(caminho);
    const fs::path banco = pasta_ / caminho;
    fs::create_directories(banco.parent_path());
    const Saida r = Rodar(semLocale + folha_ + " db create --db 'fb:" + banco.string() + "'");
    EXPECT_EQ(r.codigo, 0) << r.texto;
    EXPECT_NE(r.texto.find("Banco de dados criado: \"" + banco.string() + "\""), std::string::npos)
        << r.texto;
    const Saida c = Rodar(semLocale + folha_ + " consulta ResultadoFolhaDemo01 --db 'fb:" + banco.string() +
                          "' -p CODIGOEMPRESA=1 -p CODIGOPERCALCULO=2");
    EXPECT_EQ(c.codigo, 0) << c.texto;
    EXPECT_EQ(std::distance(fs::directory_iterator(banco.parent_path()), fs::directory_iterator()), 1)
        << "só o banco na pasta";
  }
  // The demo in such a folder: its June calculated and read back.
  const fs::path demo = pasta_ / "ünï çødé" / "demonstração.fdb";
  const std::string db = " --db 'fb:" + demo.string() + "'";
  ASSERT_EQ(Rodar(semLocale + folha_ + " db demo" + db).codigo, 0);
  const Saida calculo = Rodar(semLocale + folha_ + " run TnmoxDPCalculo" + db +
                              " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes --out '" +
                              (pasta_ / "saída").string() + "'");
  EXPECT_EQ(calculo.codigo, 0) << calculo.texto;
  const Saida folha = Rodar(semLocale + folha_ + " consulta ResultadoFolhaDemo01" + db +
                            " -p CODIGOEMPRESA=1 -p CODIGOPERCALCULO=2");
  EXPECT_NE(folha.texto.find("Ana Beatriz Souza       4.850,00  488,60    279,14  388,00  4.082,26"),
            std::string::npos)
      << folha.texto;
  // "São" with the ã of Latin-1 (one byte, 0xE3).
  const fs::path latin1 = pasta_ / "S\xe3o";
  fs::create_directory(latin1);
  const Saida recusa = Rodar(folha_ + " db create --db 'fb:" + (latin1 / "folha.fdb").string() + "'");
  EXPECT_EQ(recusa.codigo, 1) << recusa.texto;
  EXPECT_NE(
      recusa.texto.find("o caminho do arquivo tem caracteres que não estão em UTF-8 (um nome de pasta ou de "
                        "arquivo gravado em outra codificação, como a Latin-1): o motor do banco só abre "
                        "caminhos em UTF-8, com ou sem acentos; renomeie a pasta ou o arquivo, ou use outro "
                        "caminho."),
      std::string::npos)
      << recusa.texto;
  EXPECT_TRUE(fs::is_empty(latin1));
}

// A --db text without fb: or pg:, or with nothing after it, is a refused
// command line (2) for every command, told before any work: no database is
// opened or made.
TEST_F(DbCreate, ADatabaseTextWithoutItsPrefixIsARefusedCommandLine) {
  const std::string banco = (pasta_ / "demo.fdb").string();
  const std::string casos[] = {
      "consulta ResultadoFolhaDemo01 --db " + banco + " -p CODIGOEMPRESA=1 -p CODIGOPERCALCULO=2",
      "run TnmoxDPCalculo --db " + banco + " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes",
      "db create --db " + banco,
      "db demo --db fb:",
      "menu --db pg:",
  };
  for (const std::string& c : casos) {
    SCOPED_TRACE(c);
    Saida r = Rodar(folha_ + " " + c);
    EXPECT_EQ(r.codigo, 2) << r.texto;
    EXPECT_NE(r.texto.find("erro: Opção --db: Especificação de banco de dados"), std::string::npos)
        << r.texto;
  }
  EXPECT_TRUE(fs::is_empty(pasta_));
}

// A database to make in a folder that is not there names that folder, and a
// relative one where it was looked for (run from another folder than the
// project's, "out/" is that folder's).
TEST_F(DbCreate, AMissingFolderOfTheNewDatabaseIsNamed) {
  fs::create_directory(pasta_ / "docs");
  Saida r = Rodar("cd " + (pasta_ / "docs").string() + " && " + folha_ + " db demo --db fb:out/demo.fdb");
  EXPECT_EQ(r.codigo, 1) << r.texto;
  EXPECT_NE(r.texto.find("erro: A pasta \"out\" do banco de dados \"out/demo.fdb\" não existe (" +
                         (pasta_ / "docs" / "out").string() +
                         ": um caminho relativo parte da pasta em que o "
                         "comando roda); crie a pasta ou informe outro caminho"),
            std::string::npos)
      << r.texto;
  EXPECT_FALSE(fs::exists(pasta_ / "docs" / "out"));
}

// This machine's name as the creations write it into their file names.
std::string EstaMaquina() {
  char buf[256] = {};
  ::gethostname(buf, sizeof buf - 1);
  std::string r;
  for (const char* c = buf; *c; ++c)
    r += (std::isalnum(static_cast<unsigned char>(*c)) || *c == '.' || *c == '_') ? *c : '_';
  return r.empty() ? "local" : r;
}

// What creations killed outright left in the folder, whatever database they
// built, goes at the next creation there or when a database there is opened;
// what a live process or another machine is building stays.
TEST_F(DbCreate, LeftoversOfDeadCreationsInTheFolderAreSwept) {
  const pid_t morto = ::fork();
  if (morto == 0) ::_exit(0);
  ASSERT_GT(morto, 0);
  ::waitpid(morto, nullptr, 0);
  const std::string aqui = EstaMaquina();
  const std::string restos[] = {"velho.fdb.criando-" + aqui + "-" + std::to_string(morto),
                                "outro.fdb.criando-" + aqui + "-" + std::to_string(morto)};
  const std::string ficam[] = {"vivo.fdb.criando-" + aqui + "-" + std::to_string(::getpid()),
                               "longe.fdb.criando-outra_maquina-" + std::to_string(morto),
                               "velho.fdb.criando-" + aqui + "-" + std::to_string(morto) + "x"};
  // At the next creation in the folder, and when a database beside them is
  // opened (no creation may ever come there again).
  const std::string comandos[] = {"db create --db fb:" + (pasta_ / "novo.fdb").string(),
                                  "consulta ResultadoFolhaDemo01 --db fb:" + (pasta_ / "novo.fdb").string() +
                                      " -p CODIGOEMPRESA=1 -p CODIGOPERCALCULO=2"};
  for (const std::string& c : comandos) {
    SCOPED_TRACE(c);
    for (const std::string& n : restos) std::ofstream(pasta_ / n) << "x";
    for (const std::string& n : ficam) std::ofstream(pasta_ / n) << "x";
    Saida r = Rodar(folha_ + " " + c);
    ASSERT_EQ(r.codigo, 0) << r.texto;
    for (const std::string& n : restos) EXPECT_FALSE(fs::exists(pasta_ / n)) << n;
    for (const std::string& n : ficam) EXPECT_TRUE(fs::exists(pasta_ / n)) << n;
  }
}

// A connection text may hold a password: no error shows it.
TEST_F(DbCreate, ConnectionTextsAreNeverEchoed) {
  struct Caso {
    std::string args;
    int codigo;
    const char* mensagem;
  } casos[] = {
      {"db create --db 'pq:host=h user=u password=SEGREDO dbname=d'", 2, "prefixo \"pq:\" desconhecido"},
      {"db create --db 'pg:host=h password SEGREDO dbname=d'", 1, "Texto de conexão PostgreSQL inválido"},
      {"menu --db pg:host=h password=SEGREDO dbname=d", 2, "contêm uma senha"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.args);
    Saida r = Rodar(folha_ + " " + c.args);
    EXPECT_EQ(r.codigo, c.codigo) << r.texto;
    EXPECT_NE(r.texto.find(c.mensagem), std::string::npos) << r.texto;
    EXPECT_EQ(r.texto.find("SEGREDO"), std::string::npos) << r.texto;
  }
}

// `folha db cifrar-segredos` encrypts the secrets stored in the clear, keeps
// the ones already encrypted, and the readers get every value back; a
// second run finds nothing to do.
// A damaged page of the database makes the embedded engine fail inside this
// process: the last line names the file and the check to run, with the
// program's own exit code, instead of a bare segmentation fault.
TEST_F(DbCreate, ADamagedPageEndsWithALastLineNamingTheDatabaseAndTheCheck) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "sob o AddressSanitizer a cópia de memória do motor é interceptada e relatada antes da falha";
#endif
  const fs::path banco = pasta_ / "danificado.fdb";
  ASSERT_EQ(teste::CriarDemoFirebird(folha_, banco.string()).codigo, 0);
  {
    // The 8 KB at block 4687: half of a b-tree page of the demo database.
    std::fstream f(banco, std::ios::in | std::ios::out | std::ios::binary);
    unsigned char cabecalho[18] = {};
    f.read(reinterpret_cast<char*>(cabecalho), sizeof cabecalho);
    const std::streamoff pagina = cabecalho[16] | (cabecalho[17] << 8), bloco = 4687 * 8192;
    ASSERT_GT(pagina, 0);
    f.seekg(bloco / pagina * pagina);
    char tipo = 0;
    f.read(&tipo, 1);
    ASSERT_EQ(tipo, 7)
        << "a página escolhida não é mais de um índice: escolha outra do banco de demonstração";
    const std::string lixo(8192, '\xff');
    f.seekp(bloco);
    f.write(lixo.data(), static_cast<std::streamsize>(lixo.size()));
    ASSERT_TRUE(f.good());
  }
  const Saida s = Rodar("{ " + folha_ + " consulta ResultadoFolhaDemo01 --db fb:" + banco.string() +
                        " -p CODIGOEMPRESA=1 -p CODIGOPERCALCULO=2 >/dev/null; }");
  EXPECT_EQ(s.codigo, 6) << s.texto;
  EXPECT_NE(
      s.texto.find("folha: falha grave (SIGSEGV) com o banco de dados \"" + banco.string() + "\" aberto"),
      std::string::npos)
      << s.texto;
  EXPECT_NE(s.texto.find("verifique-o com a validação do motor (gfix -v -full " + banco.string() +
                         ") ou restaure a última cópia de segurança.\n"),
            std::string::npos)
      << s.texto;
}

// A file that is missing, read-only, too short, a folder or not a database
// is said in Portuguese, the engine's own text following as the detail; so
// is a damaged one read at the start, and "fb:" with no path (a refused
// command line).
TEST_F(DbCreate, AFileThatCannotBeOpenedIsSaidInPortugueseWithTheEnginesTextAsDetail) {
  const fs::path demo = pasta_ / "demo.fdb";
  ASSERT_EQ(teste::CriarDemoFirebird(folha_, demo.string()).codigo, 0);
  fs::copy_file(demo, pasta_ / "leitura.fdb");
  fs::permissions(pasta_ / "leitura.fdb", fs::perms(0444));
  fs::copy_file(demo, pasta_ / "zerado.fdb");
  {
    std::fstream f(pasta_ / "zerado.fdb", std::ios::in | std::ios::out | std::ios::binary);
    const std::string zeros(1024, '\0');
    f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  }
  std::ofstream(pasta_ / "texto.fdb") << "isto não é um banco\n";
  std::ofstream(pasta_ / "vazio.fdb");
  fs::create_directory(pasta_ / "pasta.fdb");
  struct Caso {
    std::string arquivo, mensagem;
  } casos[] = {
      {"nao-existe.fdb", "o arquivo do banco de dados não existe (confira o caminho)."},
      {"leitura.fdb", "o arquivo do banco de dados só pode ser lido por este usuário"},
      {"texto.fdb", "o arquivo é menor do que um banco de dados: está vazio, cortado ou não é um banco de dados."},
      {"vazio.fdb", "o arquivo é menor do que um banco de dados"},
      {"pasta.fdb", "o caminho é de uma pasta, não de um arquivo de banco de dados."},
      {"zerado.fdb", "o arquivo não é um banco de dados válido: está danificado ou é de outro tipo. Com nenhum "
                     "programa usando o banco, verifique-o com a validação do motor (gfix -v -full " +
                         (pasta_ / "zerado.fdb").string() + ")"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    const Saida s = Rodar(folha_ + " consulta ResultadoFolhaDemo01 --db fb:" + (pasta_ / c.arquivo).string());
    EXPECT_EQ(s.codigo, 1) << s.texto;
    EXPECT_NE(s.texto.find("erro: Não foi possível conectar ao banco de dados \"" + (pasta_ / c.arquivo).string() +
                           "\": " + c.mensagem),
              std::string::npos)
        << s.texto;
    EXPECT_NE(s.texto.find("\nDetalhe do motor: "), std::string::npos) << s.texto;
  }
  const Saida semCaminho = Rodar(folha_ + " consulta ResultadoFolhaDemo01 --db fb:");
  EXPECT_EQ(semCaminho.codigo, 2) << semCaminho.texto;
  EXPECT_NE(semCaminho.texto.find("sem o caminho do arquivo depois de \"fb:\""), std::string::npos)
      << semCaminho.texto;
}

TEST_F(DbCreate, SecretsStoredInTheClearAreEncryptedOnce) {
  const fs::path banco = pasta_ / "segredos.fdb";
  ::setenv("FOLHA_CHAVE_SEGREDOS", (pasta_ / "chave" / "chave-segredos").c_str(), 1);
  Saida r = Rodar(folha_ + " db create --db fb:" + banco.string());
  ASSERT_EQ(r.codigo, 0) << r.texto;
  const auto cfg = pl::TConfigConexao::DeEspecificacao("fb:" + banco.string());
  const std::string jaCifrada = pl::CifrarSegredo("ja-cifrada");
  {
    pl::AbrirConexao(cfg);
    pl::TTransacao t;
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFGSITE (CODIGOEMPRESA, CPFEMPREGADOR, SENHA, CODIGOACESSO) VALUES "
                          "(1, '11122233396', 'senha-clara', 'acesso-1')");
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFGSITE (CODIGOEMPRESA, CPFEMPREGADOR, SENHA) VALUES (2, '1', :S)",
                          pl::Variant(jaCifrada));
    pl::ExecutarSQLDireto("INSERT INTO NISINTERNET (CODIGOEMPRESA, CODIGONISINTERNET, SENHA) VALUES (1, 5, 'nis#1')");
    t.Commit();
    pl::FecharConexao();
  }
  r = Rodar(folha_ + " db cifrar-segredos --db fb:" + banco.string());
  ASSERT_EQ(r.codigo, 0) << r.texto;
  EXPECT_NE(r.texto.find("ESOCIALCFGSITE.SENHA: 1 valor cifrado"), std::string::npos) << r.texto;
  EXPECT_NE(r.texto.find("ESOCIALCFGSITE.CODIGOACESSO: 1 valor cifrado"), std::string::npos) << r.texto;
  EXPECT_NE(r.texto.find("NISINTERNET.SENHA: 1 valor cifrado"), std::string::npos) << r.texto;
  EXPECT_NE(r.texto.find("Segredos cifrados: 3."), std::string::npos) << r.texto;
  {
    // The engine leaves the old row versions' bytes in the file: the output
    // says so and how to clean them, and the cleaning it gives works.
    std::ifstream f(banco, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (bytes.find("senha-clara") != std::string::npos) {
      EXPECT_NE(r.texto.find("Atenção: os valores antigos, em claro, podem continuar no arquivo do banco"),
                std::string::npos)
          << r.texto;
    }
    EXPECT_NE(r.texto.find("gbak -b " + banco.string() + " segredos.fbk; gbak -c segredos.fbk NOVO.fdb"),
              std::string::npos)
        << r.texto;
    if (std::system("command -v gbak >/dev/null 2>&1") == 0) {
      const fs::path novo = pasta_ / "novo.fdb", copia = pasta_ / "segredos.fbk";
      const Saida g = Rodar("gbak -b " + banco.string() + " " + copia.string() + " && gbak -c " + copia.string() +
                            " " + novo.string());
      ASSERT_EQ(g.codigo, 0) << g.texto;
      std::ifstream n(novo, std::ios::binary);
      const std::string limpos((std::istreambuf_iterator<char>(n)), std::istreambuf_iterator<char>());
      EXPECT_GT(limpos.size(), 0u);
      EXPECT_EQ(limpos.find("senha-clara"), std::string::npos);
      EXPECT_EQ(limpos.find("acesso-1"), std::string::npos);
    }
  }
  {
    pl::AbrirConexao(cfg);
    auto ds = pl::ExecutarSQL("SELECT SENHA, CODIGOACESSO FROM ESOCIALCFGSITE WHERE CODIGOEMPRESA = 1");
    const std::string senha = ds->Fields(0)->AsString(), acesso = ds->Fields(1)->AsString();
    EXPECT_TRUE(pl::SegredoCifrado(senha)) << senha;
    EXPECT_EQ(senha.find("senha-clara"), std::string::npos);
    EXPECT_EQ(pl::DecifrarSegredo(senha, "teste"), "senha-clara");
    EXPECT_EQ(pl::DecifrarSegredo(acesso, "teste"), "acesso-1");
    EXPECT_EQ(pl::ExecutarSQL("SELECT SENHA FROM ESOCIALCFGSITE WHERE CODIGOEMPRESA = 2")->Fields(0)->AsString(),
              jaCifrada);
    EXPECT_EQ(pl::DecifrarSegredo(pl::ExecutarSQL("SELECT SENHA FROM NISINTERNET")->Fields(0)->AsString(), "teste"),
              "nis#1");
    pl::FecharConexao();
  }
  r = Rodar(folha_ + " db cifrar-segredos --db fb:" + banco.string());
  EXPECT_EQ(r.codigo, 0) << r.texto;
  EXPECT_NE(r.texto.find("Nenhum segredo em claro encontrado; nada foi alterado."), std::string::npos) << r.texto;
  ::unsetenv("FOLHA_CHAVE_SEGREDOS");
}

// A connection file's password is accepted encrypted; a clear one in a file
// others may read is pointed out; a password in a pg: text too.
TEST_F(DbCreate, ConnectionFilePasswordEncryptedOrWarned) {
  ::setenv("FOLHA_CHAVE_SEGREDOS", (pasta_ / "chave" / "chave-segredos").c_str(), 1);
  const fs::path ini = pasta_ / "conexao.ini";
  std::ofstream(ini) << "[A]\nTipo=3\nBanco=dbname=x\nSenha=" << pl::CifrarSegredo("p@ss") << "\n";
  ::chmod(ini.c_str(), 0600);
  testing::internal::CaptureStderr();
  EXPECT_EQ(pl::TConfigConexao::DeIni(ini.string(), "A").Senha, "p@ss");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Encrypted but readable by others: still a secret's file.
  ::chmod(ini.c_str(), 0640);
  testing::internal::CaptureStderr();
  EXPECT_EQ(pl::TConfigConexao::DeIni(ini.string(), "A").Senha, "p@ss");
  const std::string avisoCifrada = testing::internal::GetCapturedStderr();
  EXPECT_NE(avisoCifrada.find("guarda a senha da conexão (cifrada) e pode ser lido por outros usuários (permissão "
                              "0640); ajuste a permissão para 0600."),
            std::string::npos)
      << avisoCifrada;
  std::ofstream(ini) << "[A]\nTipo=3\nBanco=dbname=x\nSenha=clara\n";
  ::chmod(ini.c_str(), 0644);
  testing::internal::CaptureStderr();
  EXPECT_EQ(pl::TConfigConexao::DeIni(ini.string(), "A").Senha, "clara");
  const std::string aviso = testing::internal::GetCapturedStderr();
  EXPECT_NE(aviso.find("guarda a senha da conexão em claro e pode ser lido por outros usuários (permissão 0644)"),
            std::string::npos)
      << aviso;
  EXPECT_EQ(aviso.find("clara\n"), std::string::npos);
  testing::internal::CaptureStderr();
  pl::TConfigConexao::DeEspecificacao("pg:'host=h dbname=d password=segredo'");
  const std::string avisoPg = testing::internal::GetCapturedStderr();
  EXPECT_NE(avisoPg.find("o texto de conexão traz a senha"), std::string::npos) << avisoPg;
  EXPECT_EQ(avisoPg.find("segredo"), std::string::npos) << avisoPg;
  ::unsetenv("FOLHA_CHAVE_SEGREDOS");
}

// folha db cifrar-senha: the password read from the input comes out only in
// the form a connection file's Senha takes, which the connection reads back
// with the same key; nothing read, or an empty line, is a failure.
TEST_F(DbCreate, APasswordFromTheInputComesOutEncryptedForTheConnectionFile) {
  const fs::path chave = pasta_ / "chave" / "chave-segredos";
  const std::string cmd = "FOLHA_CHAVE_SEGREDOS=" + chave.string() + " " + folha_ + " db cifrar-senha";
  const Saida r = Rodar("printf 'p@ss w0rd\\n' | " + cmd + " 2>/dev/null");
  ASSERT_EQ(r.codigo, 0) << r.texto;
  ASSERT_TRUE(r.texto.starts_with("cifra:v1:")) << r.texto;
  EXPECT_EQ(r.texto.find("p@ss"), std::string::npos) << r.texto;
  EXPECT_EQ(std::count(r.texto.begin(), r.texto.end(), '\n'), 1) << r.texto;
  ::setenv("FOLHA_CHAVE_SEGREDOS", chave.c_str(), 1);
  const fs::path ini = pasta_ / "conexao.ini";
  std::ofstream(ini) << "[A]\nTipo=3\nBanco=dbname=x\nSenha=" << r.texto;
  ::chmod(ini.c_str(), 0600);
  EXPECT_EQ(pl::TConfigConexao::DeIni(ini.string(), "A").Senha, "p@ss w0rd");
  ::unsetenv("FOLHA_CHAVE_SEGREDOS");
  for (const char* entrada : {"printf ''", "printf '\\n'"}) {
    SCOPED_TRACE(entrada);
    const Saida ruim = Rodar(std::string(entrada) + " | " + cmd);
    EXPECT_EQ(ruim.codigo, 1) << ruim.texto;
    EXPECT_EQ(ruim.texto.find("cifra:v1:"), std::string::npos) << ruim.texto;
    EXPECT_NE(ruim.texto.find("erro: A senha"), std::string::npos) << ruim.texto;
  }
}

// A database another program holds alone (this test process, which opened
// it without the shared set-up) is said to be in use by another program.
TEST_F(DbCreate, ADatabaseHeldByAnotherProgramIsSaidToBeInUse) {
  const fs::path banco = pasta_ / "ocupado.fdb";
  Saida r = Rodar(folha_ + " db create --db fb:" + banco.string());
  ASSERT_EQ(r.codigo, 0) << r.texto;
  if (std::getenv("FIREBIRD") != nullptr) GTEST_SKIP() << "este processo abre o Firebird compartilhado";
  pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao("fb:" + banco.string()));
  r = Rodar(folha_ + " db cifrar-segredos --db fb:" + banco.string());
  pl::FecharConexao();
  EXPECT_EQ(r.codigo, 1) << r.texto;
  EXPECT_NE(r.texto.find("o banco de dados está em uso por outro programa, que o abriu de forma exclusiva"),
            std::string::npos)
      << r.texto;
}

TEST_F(DbCreate, DemoDatabaseHoldsTheDemoCompany) {
  fs::path banco = pasta_ / "demo.fdb";
  Saida r = Rodar(folha_ + " db demo --db fb:" + banco.string());
  ASSERT_EQ(r.codigo, 0) << r.texto;

  pl::TnDMConexao& con = pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao("fb:" + banco.string()));
  auto contratos = pl::ExecutarSQL("SELECT COUNT(*) AS N FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1", pl::Variant(),
                                   true, false, -1, {}, &con);
  EXPECT_EQ(contratos->FieldByName("N")->AsInteger(), 7);
  auto salario = pl::ExecutarSQL("SELECT VALORSAL FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3", pl::Variant(), true,
                                 false, -1, {}, &con);
  EXPECT_DOUBLE_EQ(salario->FieldByName("VALORSAL")->AsFloat(), 15.50);
  // Every kind of period the demo has is named, so that no selection shows a bare code.
  auto semNome = pl::ExecutarSQL(
      "SELECT DISTINCT P.CODIGOTIPOCALC FROM PERIODOCALCULO P LEFT JOIN TIPOCALCULO T ON T.CODIGOTIPOCALC = "
      "P.CODIGOTIPOCALC WHERE T.DESCRTIPOCALC IS NULL OR T.DESCRTIPOCALC = ''",
      pl::Variant(), true, false, -1, {}, &con);
  for (semNome->First(); !semNome->Eof(); semNome->Next())
    ADD_FAILURE() << "tipo de cálculo sem nome: " << semNome->Fields(0)->AsInteger();
  auto adiantamento = pl::ExecutarSQL("SELECT DESCRTIPOCALC FROM TIPOCALCULO WHERE CODIGOTIPOCALC = 8",
                                      pl::Variant(), true, false, -1, {}, &con);
  EXPECT_EQ(adiantamento->FieldByName("DESCRTIPOCALC")->AsString(), "Adiantamento Salarial");
  pl::FecharConexao();

  // A second demo on the same file is refused and leaves the data alone.
  Saida segunda = Rodar(folha_ + " db demo --db fb:" + banco.string());
  EXPECT_EQ(segunda.codigo, 1);
  EXPECT_NE(segunda.texto.find("já existe"), std::string::npos) << segunda.texto;
}

}  // namespace

// A disk that fills up under the database: the command ends with 1 saying so
// in the system's words, and leaves no database behind. The small disk is a
// memory file system mounted in a mount namespace of this test only; where
// none can be made the case is skipped.
TEST_F(DbCreate, AFullDiskIsSaidInTheSystemsWordsAndLeavesNoDatabase) {
  const fs::path disco = pasta_ / "disco";
  fs::create_directories(disco);
  const std::string monta = std::string(::geteuid() == 0 ? "unshare -m" : "unshare -rm") +
                            " sh -c 'mount -t tmpfs -o size=12m tmpfs " + disco.string() + " || exit 99; " + folha_ +
                            " db demo --db fb:" + (disco / "cheio.fdb").string() + "; c=$?; ls -A " +
                            disco.string() + "; exit $c'";
  const Saida s = Rodar(monta);
  if (s.codigo == 99 || s.texto.find("unshare:") != std::string::npos) GTEST_SKIP() << s.texto;
  EXPECT_EQ(s.codigo, 1) << s.texto;
  EXPECT_NE(s.texto.find("O disco do banco de dados está cheio: não há espaço livre para gravar."), std::string::npos)
      << s.texto;
  EXPECT_EQ(s.texto.find("cheio.fdb\n"), std::string::npos) << s.texto;
}
