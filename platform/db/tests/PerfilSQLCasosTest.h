#pragma once
// The statement summary on both databases: each statement summed once per
// outermost call (a batch, a deferred batch and what it runs inside are one
// call), its text on one line, the costliest first; off, nothing is summed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/PerfilSQL.h"

namespace pl::teste {

class CasosPerfilSQL : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    con_ = &db_->Abrir();
    std::string molde = (std::filesystem::temp_directory_path() / "folha-perfil-sql-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    arquivo_ = (pasta_ / "perfil.txt").string();
  }
  void TearDown() override {
    LigarPerfilSQL("");
    FecharConexao();
    db_.reset();
    std::error_code ec;
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
  }

  struct TLinha {
    double ms = -1;
    long chamadas = 0, linhas = 0;
  };
  // The summary's lines by their "KIND text" part, and their order.
  std::map<std::string, TLinha> Ler(std::vector<double>* ordem = nullptr) const {
    std::map<std::string, TLinha> r;
    std::ifstream f(arquivo_);
    for (std::string l; std::getline(f, l);) {
      const auto barra = l.find(" | ");
      if (barra == std::string::npos) continue;
      TLinha x;
      std::string ms, x1, l1;
      std::istringstream campos(l.substr(0, barra));
      campos >> x.ms >> ms >> x.chamadas >> x1 >> x.linhas >> l1;
      if (ms != "ms" || x1 != "x" || l1 != "l") continue;
      r[l.substr(barra + 3)] = x;
      if (ordem) ordem->push_back(x.ms);
    }
    return r;
  }

  std::unique_ptr<TBancoTeste> db_;
  TnDMConexao* con_ = nullptr;
  std::filesystem::path pasta_;
  std::string arquivo_;
};

TEST_P(CasosPerfilSQL, SumsOutermostCallsOnOneLineCostliestFirst) {
  con_->ExecuteDirect("CREATE TABLE PERFILT (ID INTEGER NOT NULL PRIMARY KEY, V INTEGER)");
  LigarPerfilSQL(arquivo_);
  const std::string ins = "INSERT INTO PERFILT (ID, V) VALUES (:I, :V)";
  con_->StartTransaction(1, true, false);
  ExecutarSQLLote(ins, {{1, 10}, {2, 20}, {3, 30}}, con_);
  {
    TAdiamentoGravacao adiamento(con_);
    ExecutarSQLLote(ins, {{4, 40}}, con_, true);
    ExecutarSQLLote(ins, {{5, 50}, {6, 60}}, con_, true);
    adiamento.Concluir();
  }
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(ExecutarSQL("SELECT SUM(V)\n   FROM PERFILT", Variant(), true, false, -1, {}, con_)->Fields(0)->AsInteger(),
              210);
  con_->Commit(1);
  EXPECT_EQ(GravarPerfilSQL(), arquivo_);

  std::vector<double> ordem;
  const auto linhas = Ler(&ordem);
  const std::string texto = "INSERT INTO PERFILT (ID, V) VALUES (:p1, :p2)";
  ASSERT_EQ(linhas.count("LOTE " + texto), 1u) << "sem a linha do lote";
  EXPECT_EQ(linhas.at("LOTE " + texto).chamadas, 1);  // the deferred batches run inside their own calls
  EXPECT_EQ(linhas.at("LOTE " + texto).linhas, 3);
  ASSERT_EQ(linhas.count("ADIADO " + texto), 1u);
  EXPECT_EQ(linhas.at("ADIADO " + texto).chamadas, 2);
  EXPECT_EQ(linhas.at("ADIADO " + texto).linhas, 3);
  ASSERT_EQ(linhas.count("CONSULTA SELECT SUM(V) FROM PERFILT"), 1u);
  EXPECT_EQ(linhas.at("CONSULTA SELECT SUM(V) FROM PERFILT").chamadas, 2);
  EXPECT_EQ(linhas.count("COMANDO " + texto), 0u);  // rows of a batch are not statements of their own
  ASSERT_EQ(linhas.count("TEXTO COMMIT"), 1u);
  EXPECT_EQ(linhas.at("TEXTO COMMIT").chamadas, 1);
  for (const auto& [chave, l] : linhas) EXPECT_GE(l.ms, 0) << chave;
  for (size_t i = 1; i < ordem.size(); ++i) EXPECT_GE(ordem[i - 1], ordem[i]);

  // Off: nothing more is summed, and nothing is written.
  LigarPerfilSQL("");
  ExecutarSQL("SELECT COUNT(*) FROM PERFILT", Variant(), true, false, -1, {}, con_);
  EXPECT_EQ(GravarPerfilSQL(), "");
  EXPECT_EQ(Ler().count("CONSULTA SELECT COUNT(*) FROM PERFILT"), 0u);
  // On again: it starts afresh.
  LigarPerfilSQL(arquivo_);
  ExecutarSQL("SELECT COUNT(*) FROM PERFILT", Variant(), true, false, -1, {}, con_);
  GravarPerfilSQL();
  const auto depois = Ler();
  EXPECT_EQ(depois.count("LOTE " + texto), 0u);
  ASSERT_EQ(depois.count("CONSULTA SELECT COUNT(*) FROM PERFILT"), 1u);
  EXPECT_EQ(depois.at("CONSULTA SELECT COUNT(*) FROM PERFILT").chamadas, 1);
}

}  // namespace pl::teste
