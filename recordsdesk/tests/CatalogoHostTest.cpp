// The catalogue through the real folha binary and the plug-in: the menu
// lists the look-ups and registrations, a look-up's run writes its rows,
// and a registration's grid file stores its rows or, refused by a rule,
// prints the member's message (exit 2) and stores none of them.
#include <gtest/gtest.h>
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

// The code stays at -1 when the program could not be started or did not end by a normal exit, so
// it cannot be mistaken for an exit code from 0 to 255.
struct SaidaHost {
  int codigo = -1;
  std::string out, err;
};

// Binary mode keeps the \r\n line ends that the CSV comparison relies on. A file that cannot be
// opened gives an empty text, not an error.
std::string LerArquivo(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool Tem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

// Gives each test its own database and temporary folder, for the kind of database in the
// parameter. The tests talk to the program only through its command line, output and files, and
// look into the database before or after a run.
class CatalogoHost : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // Comes before the folder is made, so a skipped test leaves pasta_ empty, which TearDown
    // allows for.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // mkdtemp replaces the XXXXXX in place, so the text must be writable and afterwards holds the
    // real folder name.
    std::string molde = (fs::temp_directory_path() / "folha-catalogo-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    fs::create_directories(pasta_ / "saida");
    // Starts with a blank so it can be appended to any arguments, and quotes the value for the
    // shell.
    db_ = (GetParam() == pl::TTipoCon::FireBird ? " --db 'fb:" : " --db 'pg:") + banco_->Config().Banco + "'";
    banco_->Abrir();
    // Codes 2 and 99 are there to be left out: the look-up's filter admits 1, 5 and 80 of these
    // five.
    for (int t : {1, 2, 5, 80, 99})
      pl::ExecutarSQLDireto("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (" +
                            std::to_string(t) + ", 'Tipo " + std::to_string(t) + "')");
    pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (50, 'Escola')");
    pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (51, 'Sindicato')");
    // Company 50 gets type 16 and company 51 type 3; the registration's rule accepts the first and
    // refuses the second.
    pl::ExecutarSQLDireto(
        "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (1, 50, 16)");
    pl::ExecutarSQLDireto(
        "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (1, 51, 3)");
    // The test's own connection is closed before the program under test opens the same database.
    pl::FecharConexao();
  }
  // The connection goes first, then the database, then the folder. The error_code form keeps a
  // failed removal from throwing.
  void TearDown() override {
    pl::FecharConexao();
    banco_.reset();
    std::error_code ec;
    if (!pasta_.empty()) fs::remove_all(pasta_, ec);
  }
  std::string Arquivo(const std::string& nome, const std::string& texto) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(pasta_ / nome, std::ios::binary) << texto;
    return (pasta_ / nome).string();
  }
  // popen delivers only standard output, so the error output is sent to a file, overwritten by
  // each run, and read back after the end.
  SaidaHost Rodar(const std::string& args) {
    const fs::path err = pasta_ / "stderr.txt";
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
                              pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " --out " +
                              (pasta_ / "saida").string() + " " + args + " 2>" + err.string();
    SaidaHost s;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.out.append(buf.data(), n);
    // Waits for the program to end; only then is the error file complete.
    const int st = ::pclose(p);
    s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    s.err = LerArquivo(err);
    return s;
  }
  int Contar(const std::string& sql) {
    banco_->Abrir();
    auto r = pl::ExecutarSQL(sql);
    const int n = r->Fields(0)->AsInteger();
    // The result is released before the connection it came from is closed.
    r.reset();
    pl::FecharConexao();
    return n;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  fs::path pasta_;
  std::string db_;
};

TEST_P(CatalogoHost, MenuListsLookUpsAndRegistrations) {
  const SaidaHost s = Rodar("menu");
  ASSERT_EQ(s.codigo, 0) << s.err;
  for (const char* t :
       {"actTnMoxDCTipoCalculo", "Tipo de Cálculo", "actTnMoxDMConselhoProfis", "Conselhos Profissionais",
        "actTnMoxDCDireitoFerias", "actTnMoxDMCfgEstabMoxEntEduKiv", "actTnMoxDCMotivo"})
    EXPECT_TRUE(Tem(s.out, t)) << t;
}

TEST_P(CatalogoHost, LookUpRunWritesItsRows) {
  const SaidaHost s = Rodar("run TnMoxDCTipoCalculo" + db_);
  ASSERT_EQ(s.codigo, 0) << s.out << s.err;
  const std::string csv = LerArquivo(pasta_ / "saida" / "TnMoxDCTipoCalculo.csv");
  // Compares the whole file, so the order of the rows, the heading and the line ends count as well
  // as the filter.
  EXPECT_EQ(csv, "CODIGOTIPOCALC;DESCRTIPOCALC\r\n1;Tipo 1\r\n5;Tipo 5\r\n80;Tipo 80\r\n") << csv;
}

TEST_P(CatalogoHost, RegistrationRefusalCommitsNothing) {
  const std::string sel = " --var gCodigoEmpresa=1 --var gCodigoEstab=1";
  // The first row is valid and the second is not, so a count of 0 after the refusal shows that the
  // valid row was not stored either.
  const std::string misto = Arquivo("misto.csv", "CODIGOEMPRESA;CODIGOESTAB;CODIGOENTEDU\n1;1;50\n1;2;51\n");
  const SaidaHost r = Rodar("run TnMoxDMCfgEstabMoxEntEdu --grade " + misto + sel + db_);
  EXPECT_EQ(r.codigo, 2) << r.out << r.err;
  EXPECT_TRUE(
      Tem(r.err, "A Outra Empresa selecionada não é do Tipo \"Entidade Educativa Sem Fins Lucrativos\"."))
      << r.err;
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CFGESTABMOXENTEDU"), 0);
  const std::string bom = Arquivo("bom.csv", "CODIGOEMPRESA;CODIGOESTAB;CODIGOENTEDU\n1;1;50\n");
  const SaidaHost ok = Rodar("run TnMoxDMCfgEstabMoxEntEdu --grade " + bom + sel + db_);
  ASSERT_EQ(ok.codigo, 0) << ok.out << ok.err;
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CFGESTABMOXENTEDU WHERE CODIGOESTAB = 1 AND CODIGOENTEDU = 50"), 1);
  // Deleted through the same grid.
  const std::string exc = Arquivo("exc.csv", "CODIGOEMPRESA;CODIGOESTAB;CODIGOENTEDU;_EXCLUIR\n1;1;50;1\n");
  // The same key as the stored row, with _EXCLUIR set to 1, removes it, and the count returns to
  // 0.
  ASSERT_EQ(Rodar("run TnMoxDMCfgEstabMoxEntEdu --grade " + exc + sel + db_).codigo, 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CFGESTABMOXENTEDU"), 0);
  // Without the selection the run asks for it.
  EXPECT_EQ(Rodar("run TnMoxDMCfgEstabMoxEntEdu --grade " + bom + db_).codigo, 4);
}

// Each test of the fixture runs once per kind of database, under its own prefix, so one kind can
// be skipped without touching the other.
INSTANTIATE_TEST_SUITE_P(Firebird, CatalogoHost, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CatalogoHost, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
