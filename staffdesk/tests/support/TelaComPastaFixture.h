#pragma once

// Shared set-up of the screen cases that write files: a test database of the
// kind loaded with the case's rows, a temporary folder and the staffdesk
// plug-in loaded.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"

namespace teste_tela_pasta {

class TelaComPastaFixture : public ::testing::Test {
 protected:
  using TFixture = std::vector<std::string> (*)();

  // prefixo names the temporary folder; fixture gives the rows to insert.
  TelaComPastaFixture(const char* prefixo, TFixture fixture) : prefixo_(prefixo), fixture_(fixture) {}

  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    for (const std::string& sql : fixture_()) pl::ExecutarSQLDireto(sql);
    std::string molde = (std::filesystem::temp_directory_path() / (prefixo_ + "-XXXXXX")).string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
  }
  void TearDown() override {
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
  }

  // A screen's control values, in the order they are set.
  using TValores = std::vector<std::pair<std::string, std::string>>;

  // v with the values of mudar replaced or added at the end.
  static TValores Com(TValores v, const TValores& mudar) {
    for (const auto& [a, x] : mudar) {
      bool achou = false;
      for (auto& [b, y] : v)
        if (b == a) {
          y = x;
          achou = true;
        }
      if (!achou) v.emplace_back(a, x);
    }
    return v;
  }

  // For a subclass's own SetUp after this one's: false when skipped or failed.
  bool Preparado() const { return !IsSkipped() && !HasFatalFailure(); }

  std::unique_ptr<pl::TBancoTeste> banco_;
  std::filesystem::path pasta_;
  pl::TnModulo modulo_{};

 private:
  std::string prefixo_;
  TFixture fixture_;
};

}  // namespace teste_tela_pasta
