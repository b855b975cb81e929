#pragma once
// A small fixture for the registrations and look-ups of the catalogue on
// Firebird and PostgreSQL: opens members by class name, applies grid files
// in a transaction, reads single values and lists a member's rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Cadastro.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"

namespace teste {

class CadastroGradeTeste : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pl::LimparExternalVars();
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { mensagens_.push_back(r.Texto); });
    pl::SetEhCloud(false);
  }
  void TearDown() override {
    for (pl::TnComponent* c : abertos_) pl::DestruirDMDefinitivo(c);
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetEhCloud(false);
    pl::LimparExternalVars();
    if (banco_) pl::FecharConexao();
    std::error_code ec;
    for (const auto& p : arquivos_) std::filesystem::remove(p, ec);
  }
  static void Executar(const std::vector<std::string>& sqls) {
    for (const auto& s : sqls) pl::ExecutarSQLDireto(s);
  }
  template <class T = pl::TnDMClientDataSetCadastro>
  T& Abrir(const char* classe) {
    pl::TnComponent* c = pl::CriarDMNovo(classe);
    abertos_.push_back(c);
    T* m = dynamic_cast<T*>(c);
    if (!m) throw std::runtime_error(std::string(classe) + " não é do tipo esperado");
    return *m;
  }
  // The grid file applied in a transaction; "" when stored, else the refusal.
  std::string Aplicar(pl::TnDMClientDataSetCadastro& m, const std::string& texto) {
    const auto p = std::filesystem::temp_directory_path() /
                   ("cadastro-" + std::to_string(::getpid()) + "-" + std::to_string(n_++) + ".csv");
    std::ofstream(p) << texto;
    arquivos_.push_back(p);
    pl::ComecarTransacao();
    try {
      m.Grade()->AplicarArquivo(p.string());
      pl::ComitarTransacao();
      return "";
    } catch (const std::exception& e) {
      pl::DesfazerTransacao();
      // Without the file and line the grid puts before the refusal.
      std::string m = e.what();
      const auto linha = m.find(", linha ");
      if (m.rfind("Arquivo ", 0) == 0 && linha != std::string::npos) {
        const auto fim = m.find(": ", linha);
        if (fim != std::string::npos) m = m.substr(fim + 2);
      }
      return m;
    }
  }
  static std::string Valor(const std::string& sql) {
    auto r = pl::ExecutarSQL(sql);
    return r->Eof() || r->Fields(0)->IsNull() ? "<null>" : r->Fields(0)->AsString();
  }
  // The named columns of every row of the member's dataset, as text.
  static std::vector<std::vector<std::string>> Linhas(pl::TnDMClientDataSetCadastro& m,
                                                      const std::vector<std::string>& colunas) {
    std::vector<std::vector<std::string>> r;
    pl::TnClientDataSet& ds = m.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::vector<std::string> l;
      for (const auto& c : colunas) l.push_back(ds.FieldByName(c)->IsNull() ? "-" : ds.FieldByName(c)->AsString());
      r.push_back(std::move(l));
    }
    return r;
  }
  bool Mostrou(const std::string& texto) const {
    for (const auto& m : mensagens_)
      if (m.find(texto) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  std::vector<pl::TnComponent*> abertos_;
  std::vector<std::filesystem::path> arquivos_;
  std::vector<std::string> mensagens_;
  int n_ = 0;
};

}  // namespace teste
