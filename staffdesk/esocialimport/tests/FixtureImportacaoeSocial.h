#pragma once
// A fresh database (Firebird or PostgreSQL) with the company of the payroll
// demo, a temporary folder that stands for the system's temporary folder,
// and the run's singletons freed before and after each case.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"

namespace esimp {

namespace fs = std::filesystem;

inline std::string LerArq(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void GravarArq(const fs::path& p, const std::string& conteudo) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << conteudo;
}

inline int Inteiro(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }
inline std::string Texto(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsString(); }

class FixtureImportacaoeSocial : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    static int n = 0;
    pasta_ = fs::temp_directory_path() / ("esimp_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    const char* antigo = std::getenv("TMPDIR");
    tmpAntigo_ = antigo ? antigo : "";
    tinhaTmp_ = antigo != nullptr;
    ::setenv("TMPDIR", pasta_.c_str(), 1);
    pl::nConfig().SetValor("PersoCodigo", "15");
    staffdesk::LiberarSingletonDownloadArquivosXMLImportacao();
    staffdesk::LiberarSingletonListaImportacao();
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Demonstração')");
  }
  void TearDown() override {
    staffdesk::LiberarSingletonDownloadArquivosXMLImportacao();
    staffdesk::LiberarSingletonListaImportacao();
    pl::nConfig().LimparValores();
    if (tinhaTmp_)
      ::setenv("TMPDIR", tmpAntigo_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  fs::path pasta_;
  std::string tmpAntigo_;
  bool tinhaTmp_ = false;
};

}  // namespace esimp
