// The one file writer: a temporary name of its own beside the destination,
// a rename at the end; a failure keeps the earlier file, a planted link is
// never followed, the mode of an existing file is kept, a missing folder is
// refused, and temporary files a killed writer left are removed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/Exceptions.h"

namespace {

namespace fs = std::filesystem;

class ArquivoSeguro : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "arquivoseguro-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
  }
  void TearDown() override {
    pl::SimularErroArquivoSeguro(0);
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  static std::string Ler(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static void Gravar(const fs::path& p, const std::string& t) { std::ofstream(p, std::ios::binary) << t; }
  int Arquivos() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(pasta_)) n += e.is_symlink() || e.is_regular_file() ? 1 : 0;
    return n;
  }
  fs::path pasta_;
};

TEST_F(ArquivoSeguro, FalhaDeGravacaoMantemOArquivoAnterior) {
  const fs::path f = pasta_ / "saida.txt";
  Gravar(f, "anterior");
  pl::SimularErroArquivoSeguro(ENOSPC);
  try {
    pl::GravarArquivoSeguro(f.string(), "novo");
    ADD_FAILURE();
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("não há espaço livre no disco"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(f.string()), std::string::npos) << e.what();
  }
  EXPECT_EQ(Ler(f), "anterior");
  EXPECT_EQ(Arquivos(), 1);  // no temporary file left
  pl::SimularErroArquivoSeguro(0);
  pl::GravarArquivoSeguro(f.string(), "novo");
  EXPECT_EQ(Ler(f), "novo");
  EXPECT_EQ(Arquivos(), 1);
}

TEST_F(ArquivoSeguro, ModoDoArquivoExistenteEPastaAusente) {
  const fs::path f = pasta_ / "segredo.ini";
  Gravar(f, "a");
  ::chmod(f.c_str(), 0600);
  pl::GravarArquivoSeguro(f.string(), "b");
  struct stat st {};
  ASSERT_EQ(::stat(f.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  pl::GravarArquivoSeguro((pasta_ / "novo.txt").string(), "c", 0640);
  ASSERT_EQ(::stat((pasta_ / "novo.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // A missing folder is created; a path through a file is refused.
  pl::GravarArquivoSeguro((pasta_ / "nova" / "x.txt").string(), "d");
  EXPECT_TRUE(fs::is_regular_file(pasta_ / "nova" / "x.txt"));
  EXPECT_THROW(pl::GravarArquivoSeguro((f / "x.txt").string(), "e"), pl::Exception);
}

// Links planted at the old fixed temporary name and at the destination's
// hidden names are left alone: the victim they point to never changes.
TEST_F(ArquivoSeguro, LinkPlantadoNaoESeguido) {
  const fs::path vitima = pasta_ / "vitima";
  Gravar(vitima, "intacta");
  const fs::path f = pasta_ / "x.xml";
  fs::create_symlink(vitima, pasta_ / "x.xml.tmp");
  fs::create_symlink(vitima, pasta_ / ".x.xml.AAAAAA");
  pl::GravarArquivoSeguro(f.string(), "conteudo");
  EXPECT_EQ(Ler(f), "conteudo");
  EXPECT_EQ(Ler(vitima), "intacta");
  EXPECT_TRUE(fs::is_symlink(pasta_ / ".x.xml.AAAAAA"));  // not this user's regular file: kept
}

TEST_F(ArquivoSeguro, TemporariosAbandonadosRemovidosNaProximaGravacao) {
  const fs::path velho = pasta_ / ".outro.txt.Ab3dE9";
  const fs::path recente = pasta_ / ".outro.txt.Zz9yX8";
  const fs::path alheio = pasta_ / ".config";  // not of the pattern
  const fs::path quase = pasta_ / ".outro.txt.abc";  // suffix too short
  for (const fs::path& p : {velho, recente, alheio, quase}) Gravar(p, "x");
  const auto antigo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  for (const fs::path& p : {velho, alheio, quase}) fs::last_write_time(p, antigo);
  pl::GravarArquivoSeguro((pasta_ / "saida.txt").string(), "ok");
  EXPECT_FALSE(fs::exists(velho));
  EXPECT_TRUE(fs::exists(recente));  // maybe a writer at work
  EXPECT_TRUE(fs::exists(alheio));
  EXPECT_TRUE(fs::exists(quase));
}

// The folder is read once for a run of writes into it, yet a temporary file
// that comes into it after a write (the folder changed) is still removed at
// the next one, and the writes go on landing whole.
TEST_F(ArquivoSeguro, TemporarioAbandonadoDepoisDeUmaGravacaoRemovidoNaSeguinte) {
  for (int i = 0; i < 3; ++i) pl::GravarArquivoSeguro((pasta_ / ("f" + std::to_string(i) + ".txt")).string(), "um");
  const fs::path velho = pasta_ / ".f0.txt.Qw3rT5";
  Gravar(velho, "x");
  const auto antigo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  fs::last_write_time(velho, antigo);
  // The folder's change time set apart from the write's own, as a later
  // change in the folder leaves it.
  fs::last_write_time(pasta_, antigo);
  pl::GravarArquivoSeguro((pasta_ / "f0.txt").string(), "dois");
  EXPECT_FALSE(fs::exists(velho));
  EXPECT_EQ(Ler(pasta_ / "f0.txt"), "dois");
  EXPECT_EQ(Ler(pasta_ / "f2.txt"), "um");
}

}  // namespace
