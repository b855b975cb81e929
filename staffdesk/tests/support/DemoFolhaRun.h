#pragma once
// The demo data set in a fresh database of each kind (Firebird: a copy of
// what `folha db demo` makes, PostgreSQL by loading db/demo), and `folha` run on it as a
// clerk would, with the staffdesk plug-in and an output folder of the test's own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/files/FileUtils.h"
#include "platform/testmain/DemoModelo.h"

namespace teste {

class DemoFolhaRun : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  explicit DemoFolhaRun(const char* prefixo) : prefixo_(prefixo) {}
  using path = std::filesystem::path;
  void SetUp() override {
    std::string molde = (std::filesystem::temp_directory_path() / (std::string(prefixo_) + "-XXXXXX")).string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    if (GetParam() == pl::TTipoCon::FireBird) {
      cfg_.Tipo = pl::TTipoCon::FireBird;
      cfg_.Banco = (pasta_ / "demo.fdb").string();
      const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), cfg_.Banco);
      ASSERT_EQ(demo.codigo, 0) << demo.saida;
    } else {
      banco_ = pl::TBancoTeste::Novo(GetParam());
      if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
      banco_->Abrir();
      cfg_ = banco_->Config();
      std::vector<path> arquivos;
      for (const auto& e : std::filesystem::directory_iterator(path(FOLHA_SOURCE_DIR) / "db" / "demo"))
        if (e.path().extension() == ".sql") arquivos.push_back(e.path());
      std::sort(arquivos.begin(), arquivos.end());
      pl::TTransacao t;
      for (const path& a : arquivos)
        for (const std::string& cmd : pl::SepararComandos(pl::LerArquivo(a.string()))) pl::ExecutarSQLDireto(cmd);
      t.Commit();
      pl::FecharConexao();
    }
  }
  void TearDown() override {
    pl::FecharConexao();
    banco_.reset();
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }
  std::string Especificacao() const {
    return (GetParam() == pl::TTipoCon::FireBird ? "fb:" : "pg:") + std::string("'") + cfg_.Banco + "'";
  }
  std::pair<int, std::string> Rodar(const std::string& args) {
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) +
                              " --out " + (pasta_ / "saida").string() + " " + args + " 2>&1";
    std::string saida;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return {-1, {}};
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) saida.append(buf.data(), n);
    const int st = ::pclose(p);
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, saida};
  }
  static std::string Ler(const path& arquivo) {
    std::ifstream f(arquivo);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  const char* prefixo_;
  path pasta_;
  pl::TConfigConexao cfg_;
  std::unique_ptr<pl::TBancoTeste> banco_;
};

}  // namespace teste
