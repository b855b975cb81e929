// Third parties registered through the host ("folha run TnMoxDMTerceiro
// --grade"): a refused row prints its message (exit 2) and stores nothing
// of the file; a good file stores its row as the registration shaped it.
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

// Drives the host program as a separate process against a temporary database and judges it by exit
// code, error text and stored rows. SetUp creates the database and a work folder, Arquivo writes
// the input files there, Rodar starts the host through the shell and collects its output, and
// Contar reads the tables afterwards. The test process closes its own connection before each host
// run and reopens it only to count.
struct SaidaHost {
  // Stays -1 when the process could not be started or did not end by itself, so it never matches a
  // real exit code.
  int codigo = -1;
  std::string out, err;
};

std::string LerSaida(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  // A file that cannot be opened gives an empty string rather than an error.
  s << f.rdbuf();
  return s.str();
}

bool TemTexto(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

class TerceiroHost : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // No database object means this engine is not configured, so the test is skipped instead of
    // failing.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    std::string molde = (fs::temp_directory_path() / "folha-terceiro-XXXXXX").string();
    // Replaces the X characters inside molde itself, so the folder name is only valid after this
    // call.
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    fs::create_directories(pasta_ / "saida");
    // Begins with a space because it is appended directly to the arguments, and quotes the value
    // for the shell.
    db_ = (GetParam() == pl::TTipoCon::FireBird ? " --db 'fb:" : " --db 'pg:") + banco_->Config().Banco + "'";
    banco_->Abrir();
    pl::FecharConexao();
  }
  // Also runs after a skip or a failed SetUp, hence the check for an empty folder path. The error
  // code keeps a failed removal from throwing.
  void TearDown() override {
    pl::FecharConexao();
    banco_.reset();
    std::error_code ec;
    if (!pasta_.empty()) fs::remove_all(pasta_, ec);
  }
  std::string Arquivo(const std::string& nome, const std::string& texto) {
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the host receives the path.
    std::ofstream(pasta_ / nome, std::ios::binary) << texto;
    return (pasta_ / nome).string();
  }
  // Standard output comes through the pipe and standard error through a file, which keeps the two
  // texts apart.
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
    // Waits for the host to finish; only then is the exit status known and the error file
    // complete.
    const int st = ::pclose(p);
    s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    s.err = LerSaida(err);
    return s;
  }
  int Contar(const std::string& sql) {
    banco_->Abrir();
    auto r = pl::ExecutarSQL(sql);
    const int n = r->Fields(0)->AsInteger();
    // The result set is released before the connection it was read from is closed.
    r.reset();
    pl::FecharConexao();
    return n;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  fs::path pasta_;
  std::string db_;
};

TEST_P(TerceiroHost, GridStoresAGoodThirdPartyAndRefusesAProducerWithoutCpf) {
  const std::string cab = "CODIGOTERC;NOMETERC;PRODUTRURAL;INSCRPROD;CPFTERC;PISTERC;DATANASC;SERIECTPS\n";
  // Row 1 is good and row 2 is a producer without CPF. The count of zero below therefore shows
  // that one bad row also undoes the good one before it.
  const std::string ruim = Arquivo("ruim.csv", cab + "1;Ana;0;;529.982.247-25;;01/01/1990;12\n2;Produtor;1;123;;;;\n");
  // Both rows leave PISTERC blank, so the answer to that question is supplied in advance for the
  // unattended run.
  const std::string respostas = Arquivo("respostas.txt", "Terceiro sem PIS=Sim\n");
  const SaidaHost r = Rodar("run TnMoxDMTerceiro --answers " + respostas + " --grade " + ruim + db_);
  EXPECT_EQ(r.codigo, 2) << r.out << r.err;
  EXPECT_TRUE(TemTexto(r.err, "CPF inválido!")) << r.err;
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM TERCEIRO"), 0);
  // Repeats row 1 alone, proving that it was the other row that stopped the first file.
  const std::string bom = Arquivo("bom.csv", cab + "1;Ana;0;;529.982.247-25;;01/01/1990;12\n");
  const SaidaHost ok = Rodar("run TnMoxDMTerceiro --answers " + respostas + " --grade " + bom + db_);
  ASSERT_EQ(ok.codigo, 0) << ok.out << ok.err;
  // The series typed as 12 is stored padded with zeros to five digits, 00012.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM TERCEIRO WHERE CODIGOTERC = 1 AND SERIECTPS = '00012'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Firebird, TerceiroHost, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, TerceiroHost, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
