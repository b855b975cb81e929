// The tests' demo model: made once, copied per case, made again when the
// host changes; a failing creation is reported and leaves no model.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/testmain/DemoModelo.h"

namespace {

namespace fs = std::filesystem;

std::string Ler(const fs::path& a) {
  std::ifstream f(a);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class DemoModelo : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-demomodelo-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    host_ = pasta_ / "folha";
    // A stand-in for the host: writes "versão <n>" into the file after
    // "--db fb:" and counts its runs; fails when told to.
    Escrever("1");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  void Escrever(const std::string& versao, bool falhar = false) {
    {
      std::ofstream f(host_);
      f << "#!/bin/sh\n"
        << "echo x >> '" << (pasta_ / "execucoes").string() << "'\n"
        << (falhar ? "echo 'erro: disco cheio'; exit 1\n" : "")
        << "arquivo=${4#fb:}\necho 'versão " << versao << "' > \"$arquivo\"\n";
    }
    ::chmod(host_.c_str(), 0755);
    // A new time for the host, as a relink gives it.
    fs::last_write_time(host_, fs::file_time_type::clock::now() + std::chrono::seconds(++tique_));
  }
  int Execucoes() const {
    const std::string s = Ler(pasta_ / "execucoes");
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
  }
  fs::path pasta_, host_;
  int tique_ = 0;
};

TEST_F(DemoModelo, FeitoUmaVezCopiadoPorCasoERefeitoQuandoOHostMuda) {
  for (const char* caso : {"a.fdb", "b.fdb"}) {
    const auto r = teste::CriarDemoFirebird(host_.string(), (pasta_ / caso).string());
    ASSERT_EQ(r.codigo, 0) << r.saida;
    EXPECT_EQ(Ler(pasta_ / caso), "versão 1\n");
  }
  EXPECT_EQ(Execucoes(), 1);
  Escrever("2");
  ASSERT_EQ(teste::CriarDemoFirebird(host_.string(), (pasta_ / "c.fdb").string()).codigo, 0);
  EXPECT_EQ(Ler(pasta_ / "c.fdb"), "versão 2\n");
  EXPECT_EQ(Execucoes(), 2);
  // An existing file is not overwritten.
  EXPECT_EQ(teste::CriarDemoFirebird(host_.string(), (pasta_ / "a.fdb").string()).codigo, 1);
  EXPECT_EQ(Ler(pasta_ / "a.fdb"), "versão 1\n");
}

TEST_F(DemoModelo, FalhaDoHostRelatadaSemModelo) {
  Escrever("1", true);
  const auto r = teste::CriarDemoFirebird(host_.string(), (pasta_ / "a.fdb").string());
  EXPECT_EQ(r.codigo, 1);
  EXPECT_NE(r.saida.find("erro: disco cheio"), std::string::npos) << r.saida;
  EXPECT_FALSE(fs::exists(pasta_ / "a.fdb"));
  EXPECT_FALSE(fs::exists(pasta_ / "demo-testes" / "demo.fdb"));
  // The next run tries again.
  Escrever("1");
  EXPECT_EQ(teste::CriarDemoFirebird(host_.string(), (pasta_ / "a.fdb").string()).codigo, 0);
  EXPECT_EQ(Execucoes(), 2);
}

}  // namespace
