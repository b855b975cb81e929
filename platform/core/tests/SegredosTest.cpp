// Secrets encrypted at rest: the stored form, values written before
// encryption, values that do not decrypt and the key file's checks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/Segredos.h"

namespace {

namespace fs = std::filesystem;

class SegredosChave : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/segredos-XXXXXX";
    ASSERT_NE(::mkdtemp(modelo), nullptr);
    pasta_ = modelo;
    arquivo_ = pasta_ / "conf" / "folha" / "chave-segredos";
    ::setenv("FOLHA_CHAVE_SEGREDOS", arquivo_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("FOLHA_CHAVE_SEGREDOS");
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  static unsigned Modo(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
  }
  static std::string Erro(const std::function<void()>& f) {
    try {
      f();
    } catch (const pl::ESegredo& e) {
      return e.what();
    }
    return "";
  }
  fs::path pasta_, arquivo_;
};

TEST_F(SegredosChave, IdaEVoltaSemTextoClaroNoValorGravado) {
  const std::string senha = "s3nh@ Çedilha#1";
  const std::string a = pl::CifrarSegredo(senha);
  const std::string b = pl::CifrarSegredo(senha);
  EXPECT_TRUE(a.starts_with("cifra:v1:"));
  EXPECT_NE(a, b);  // a new nonce each time
  EXPECT_EQ(a.find("s3nh"), std::string::npos);
  EXPECT_EQ(pl::DecifrarSegredo(a, "linha 1"), senha);
  EXPECT_EQ(pl::DecifrarSegredo(b, "linha 1"), senha);
  EXPECT_TRUE(pl::SegredoCifrado(a));
  EXPECT_EQ(pl::CifrarSegredo(""), "");
  // The longest password the column takes still fits its 200 characters.
  EXPECT_LE(pl::CifrarSegredo(std::string(100, 'x')).size(), 200u);
  EXPECT_EQ(pl::MascaraSegredo(a), "********");
  EXPECT_EQ(pl::MascaraSegredo(""), "");
  // Key made on first use: 32 bytes, the file 0600 in a folder 0700.
  EXPECT_EQ(fs::file_size(arquivo_), 32u);
  EXPECT_EQ(Modo(arquivo_), 0600u);
  EXPECT_EQ(Modo(arquivo_.parent_path()), 0700u);
  EXPECT_EQ(Modo(arquivo_.parent_path().parent_path()), 0700u);
}

TEST_F(SegredosChave, ValorAntigoEmClaroLidoComoEsta) {
  EXPECT_EQ(pl::DecifrarSegredo("segredo#1", "linha 1"), "segredo#1");
  EXPECT_EQ(pl::DecifrarSegredo("", "linha 1"), "");
  EXPECT_FALSE(pl::SegredoCifrado("segredo#1"));
  EXPECT_FALSE(fs::exists(arquivo_));  // no key needed to read it
}

TEST_F(SegredosChave, ValorAlteradoOuChaveTrocadaDaErroComALinha) {
  const std::string gravado = pl::CifrarSegredo("segredo#1");
  std::string alterado = gravado;
  char& c = alterado[alterado.size() - 6];
  c = c == 'A' ? 'B' : 'A';
  const std::string esperado =
      "Não foi possível decifrar a senha gravada em NISINTERNET (empresa 1, responsável 5): a chave dos segredos "
      "não confere ou o valor gravado foi alterado.";
  for (const std::string& v : {alterado, gravado.substr(0, gravado.size() - 4), std::string("cifra:v1:@@@@"),
                               std::string("cifra:v1:")})
    EXPECT_EQ(Erro([&] { pl::DecifrarSegredo(v, "NISINTERNET (empresa 1, responsável 5)"); }), esperado) << v;
  // Another installation's key.
  fs::remove(arquivo_);
  pl::CifrarSegredo("outra");
  const std::string msg = Erro([&] { pl::DecifrarSegredo(gravado, "ESOCIALCFGSITE (empresa 2)"); });
  EXPECT_NE(msg.find("ESOCIALCFGSITE (empresa 2)"), std::string::npos) << msg;
  EXPECT_EQ(msg.find("segredo#1"), std::string::npos);
}

TEST_F(SegredosChave, ArquivoDaChaveRecusado) {
  pl::CifrarSegredo("x");
  ::chmod(arquivo_.c_str(), 0640);
  EXPECT_EQ(Erro([] { pl::CifrarSegredo("x"); }),
            "A chave dos segredos '" + arquivo_.string() +
                "' pode ser lida por outros usuários (permissão 0640); ajuste a permissão para 0600.");
  ::chmod(arquivo_.c_str(), 0604);
  EXPECT_NE(Erro([] { pl::CifrarSegredo("x"); }), "");
  ::chmod(arquivo_.c_str(), 0600);
  EXPECT_EQ(Erro([] { pl::CifrarSegredo("x"); }), "");
  // A symbolic link, even to a good key file.
  const fs::path link = pasta_ / "link";
  fs::create_symlink(arquivo_, link);
  ::setenv("FOLHA_CHAVE_SEGREDOS", link.c_str(), 1);
  EXPECT_EQ(Erro([] { pl::CifrarSegredo("x"); }),
            "A chave dos segredos '" + link.string() +
                "' é um link simbólico; use um arquivo comum com permissão 0600.");
  // A key of the wrong size.
  const fs::path curta = pasta_ / "curta";
  std::ofstream(curta) << "abc";
  ::chmod(curta.c_str(), 0600);
  ::setenv("FOLHA_CHAVE_SEGREDOS", curta.c_str(), 1);
  EXPECT_EQ(Erro([] { pl::CifrarSegredo("x"); }),
            "A chave dos segredos '" + curta.string() + "' é inválida: deve ter 32 bytes.");
}

// The key reached through a linked folder is refused as a linked file is;
// a value encrypted with a key that is not there says the key is missing
// and no new key is made in its place.
TEST_F(SegredosChave, PastaLigadaEChaveAusente) {
  const std::string gravado = pl::CifrarSegredo("segredo#2");
  const fs::path ligada = pasta_ / "ligada";
  fs::create_directory_symlink(arquivo_.parent_path(), ligada);
  ::setenv("FOLHA_CHAVE_SEGREDOS", (ligada / "chave-segredos").c_str(), 1);
  EXPECT_EQ(Erro([&] { pl::DecifrarSegredo(gravado, "X"); }),
            "A pasta da chave dos segredos '" + ligada.string() +
                "' é um link simbólico; use uma pasta comum com permissão 0700.");
  ::setenv("FOLHA_CHAVE_SEGREDOS", arquivo_.c_str(), 1);
  EXPECT_EQ(pl::DecifrarSegredo(gravado, "X"), "segredo#2");

  fs::remove(arquivo_);
  const std::string msg = Erro([&] { pl::DecifrarSegredo(gravado, "ESOCIALCFGSITE (empresa 3)"); });
  EXPECT_EQ(msg, "A chave dos segredos '" + arquivo_.string() +
                     "' não existe neste computador, e a senha gravada em ESOCIALCFGSITE (empresa 3) foi cifrada com "
                     "ela: copie para cá a chave da instalação que a gravou (FOLHA_CHAVE_SEGREDOS indica outro "
                     "arquivo) ou grave a senha outra vez.");
  EXPECT_FALSE(fs::exists(arquivo_));
  // A value in the clear needs no key.
  EXPECT_EQ(pl::DecifrarSegredo("antiga", "X"), "antiga");
  EXPECT_FALSE(fs::exists(arquivo_));
}

// A key in a folder others may write (another user could put his key in
// its place) is refused, whatever its own mode; moved into a folder of the
// owner's alone, it is used.
TEST_F(SegredosChave, PastaQueOutrosAlteramRecusada) {
  const std::string gravado = pl::CifrarSegredo("segredo#3");
  const fs::path aberta = pasta_ / "aberta";
  fs::create_directory(aberta);
  ::chmod(aberta.c_str(), 01777);
  fs::copy_file(arquivo_, aberta / "chave-segredos");
  ::chmod((aberta / "chave-segredos").c_str(), 0600);
  ::setenv("FOLHA_CHAVE_SEGREDOS", (aberta / "chave-segredos").c_str(), 1);
  EXPECT_EQ(Erro([&] { pl::DecifrarSegredo(gravado, "X"); }),
            "A pasta da chave dos segredos '" + aberta.string() +
                "' pode ser alterada por outros usuários (permissão 1777); use uma pasta sua com permissão 0700.");
  ::chmod(aberta.c_str(), 0775);
  EXPECT_NE(Erro([&] { pl::DecifrarSegredo(gravado, "X"); }), "");
  ::chmod(aberta.c_str(), 0755);
  EXPECT_EQ(pl::DecifrarSegredo(gravado, "X"), "segredo#3");
}

TEST(SegredosCaminho, PadraoNaPastaDeConfiguracaoDoUsuario) {
  const char* antes = std::getenv("XDG_CONFIG_HOME");
  const std::string guardado = antes ? antes : "";
  ::unsetenv("FOLHA_CHAVE_SEGREDOS");
  ::setenv("XDG_CONFIG_HOME", "/tmp/cfg-x", 1);
  EXPECT_EQ(pl::ArquivoChaveSegredos(), "/tmp/cfg-x/folha/chave-segredos");
  ::unsetenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (home && *home) {
    EXPECT_EQ(pl::ArquivoChaveSegredos(), std::string(home) + "/.config/folha/chave-segredos");
  }
  ::setenv("FOLHA_CHAVE_SEGREDOS", "/tmp/outra-chave", 1);
  EXPECT_EQ(pl::ArquivoChaveSegredos(), "/tmp/outra-chave");
  ::unsetenv("FOLHA_CHAVE_SEGREDOS");
  if (antes) ::setenv("XDG_CONFIG_HOME", guardado.c_str(), 1);
}

}  // namespace
