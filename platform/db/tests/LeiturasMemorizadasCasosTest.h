#pragma once
// Look-ups kept for a batch: one trip to the server per text and values
// inside the scope; a write, a rollback or an undone save point makes the
// next look-up go to the server again, and so does every look-up outside a
// scope.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LeiturasMemorizadas.h"

namespace pl::teste {

class CasosLeiturasMemorizadas : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    con_ = &db_->Abrir();
    con_->ExecuteDirect("CREATE TABLE MEMOA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
    con_->ExecuteDirect("INSERT INTO MEMOA (ID, NOME) VALUES (1, 'um')");
  }
  void TearDown() override {
    FecharConexao();
    db_.reset();
  }
  // The name of row `id` (nullopt: no row), and the trips it took.
  std::optional<std::string> Nome(int id, int& idas) {
    const std::uint64_t antes = LeiturasMemorizadasNoServidor();
    auto v = PrimeiroValorMemorizado("SELECT NOME FROM MEMOA WHERE ID = :ID", Variant(id));
    idas = static_cast<int>(LeiturasMemorizadasNoServidor() - antes);
    if (!v) return std::nullopt;
    return v->IsNull() ? std::string("<nulo>") : v->AsString();
  }

  std::unique_ptr<TBancoTeste> db_;
  TnDMConexao* con_ = nullptr;
};

TEST_P(CasosLeiturasMemorizadas, ForaDeEscopoSempreVaiAoServidor) {
  int idas = 0;
  EXPECT_EQ(Nome(1, idas), "um");
  EXPECT_EQ(idas, 1);
  EXPECT_EQ(Nome(1, idas), "um");
  EXPECT_EQ(idas, 1);
}

TEST_P(CasosLeiturasMemorizadas, NoEscopoUmaIdaPorTextoEValores) {
  TLeiturasMemorizadas escopo;
  int idas = 0;
  EXPECT_EQ(Nome(1, idas), "um");
  EXPECT_EQ(idas, 1);
  EXPECT_EQ(Nome(1, idas), "um");
  EXPECT_EQ(idas, 0);
  // Another value is another look-up; a missing row is kept as missing.
  EXPECT_EQ(Nome(2, idas), std::nullopt);
  EXPECT_EQ(idas, 1);
  EXPECT_EQ(Nome(2, idas), std::nullopt);
  EXPECT_EQ(idas, 0);
  {
    // A nested scope shares the answers; closing it keeps them.
    TLeiturasMemorizadas interno;
    EXPECT_EQ(Nome(1, idas), "um");
    EXPECT_EQ(idas, 0);
  }
  EXPECT_EQ(Nome(1, idas), "um");
  EXPECT_EQ(idas, 0);
}

// The whole first row, kept the same way; a null column stays null.
TEST_P(CasosLeiturasMemorizadas, PrimeiraLinhaInteiraNoEscopo) {
  ExecutarSQLDireto("INSERT INTO MEMOA (ID, NOME) VALUES (3, NULL)");
  TLeiturasMemorizadas escopo;
  const char* sql = "SELECT ID, NOME FROM MEMOA WHERE ID >= :ID ORDER BY ID DESC";
  for (int volta = 0; volta < 2; ++volta) {
    SCOPED_TRACE(volta);
    const std::uint64_t antes = LeiturasMemorizadasNoServidor();
    auto linha = PrimeiraLinhaMemorizada(sql, Variant(1));
    EXPECT_EQ(LeiturasMemorizadasNoServidor() - antes, volta == 0 ? 1u : 0u);
    ASSERT_TRUE(linha.has_value());
    ASSERT_EQ(linha->size(), 2u);
    EXPECT_EQ((*linha)[0].AsInteger(), 3);
    EXPECT_TRUE((*linha)[1].IsNull());
  }
  EXPECT_EQ(PrimeiraLinhaMemorizada(sql, Variant(4)), std::nullopt);
  // The single value of the same text is the row's first column.
  auto v = PrimeiroValorMemorizado(sql, Variant(1));
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->AsInteger(), 3);
}

TEST_P(CasosLeiturasMemorizadas, EscritaDesfazimentoEFimDoEscopoEsquecem) {
  int idas = 0;
  {
    TLeiturasMemorizadas escopo;
    EXPECT_EQ(Nome(2, idas), std::nullopt);
    ExecutarSQLDireto("INSERT INTO MEMOA (ID, NOME) VALUES (2, 'dois')");
    EXPECT_EQ(Nome(2, idas), "dois");
    EXPECT_EQ(idas, 1);
    {
      TTransacao t;
      ExecutarSQLDireto("UPDATE MEMOA SET NOME = 'outro' WHERE ID = 2");
      EXPECT_EQ(Nome(2, idas), "outro");
      EXPECT_EQ(idas, 1);
      // Rolled back on leaving the block without Commit.
    }
    EXPECT_EQ(Nome(2, idas), "dois");
    EXPECT_EQ(idas, 1);
    {
      TTransacao t;
      {
        TSavePoint ponto;
        ExecutarSQLLote("UPDATE MEMOA SET NOME = :N WHERE ID = :I", {{Variant("lote"), Variant(2)}});
        EXPECT_EQ(Nome(2, idas), "lote");
        EXPECT_EQ(idas, 1);
        ponto.Desfazer();
      }
      EXPECT_EQ(Nome(2, idas), "dois");
      EXPECT_EQ(idas, 1);
      t.Commit();
    }
  }
  // Out of the scope the answers are gone.
  EXPECT_EQ(Nome(2, idas), "dois");
  EXPECT_EQ(idas, 1);
}

// A run's answers kept between its scopes (the steps of a screen): a write
// between two steps, Esquecer and another run each start afresh; every row
// of a query is kept the same way.
TEST_P(CasosLeiturasMemorizadas, ExecucaoGuardaAsRespostasEntreOsPassos) {
  ExecutarSQLDireto("INSERT INTO MEMOA (ID, NOME) VALUES (2, 'dois')");
  const char* todas = "SELECT ID, NOME FROM MEMOA WHERE ID >= :ID ORDER BY ID";
  auto idas = [](const auto& ler) {
    const std::uint64_t antes = LeiturasMemorizadasNoServidor();
    ler();
    return static_cast<int>(LeiturasMemorizadasNoServidor() - antes);
  };
  TLeiturasDaExecucao execucao, outra;
  int n = 0;
  struct Passo {
    const char* oque;
    bool escreverAntes, esquecerAntes, daOutra;
    int idasNome, idasLinhas;
    std::string nome;
    std::size_t linhas;
  };
  const Passo passos[] = {
      {"first step", false, false, false, 1, 1, "um", 2},
      {"second step: kept", false, false, false, 0, 0, "um", 2},
      {"another run: its own", false, false, true, 1, 1, "um", 2},
      {"a write between steps", true, false, false, 1, 1, "novo", 3},
      {"after the write: kept", false, false, false, 0, 0, "novo", 3},
      {"forgotten: read again", false, true, false, 1, 1, "novo", 3},
  };
  for (const Passo& p : passos) {
    SCOPED_TRACE(p.oque);
    if (p.escreverAntes) {
      ExecutarSQLDireto("UPDATE MEMOA SET NOME = 'novo' WHERE ID = 1");
      ExecutarSQLDireto("INSERT INTO MEMOA (ID, NOME) VALUES (3, 'tres')");
    }
    if (p.esquecerAntes) execucao.Esquecer();
    TLeiturasMemorizadas passo(p.daOutra ? outra : execucao);
    std::optional<std::string> nome;
    EXPECT_EQ(idas([&] { nome = Nome(1, n); }), p.idasNome);
    EXPECT_EQ(nome, p.nome);
    std::vector<std::vector<Variant>> linhas;
    EXPECT_EQ(idas([&] { linhas = LinhasMemorizadas(todas, Variant(1)); }), p.idasLinhas);
    ASSERT_EQ(linhas.size(), p.linhas);
    EXPECT_EQ(linhas.back()[0].AsInteger(), static_cast<int>(p.linhas));
    EXPECT_EQ(linhas[1][1].AsString(), "dois");
  }
  // Outside the run's scopes every look-up goes to the server.
  EXPECT_EQ(idas([&] { LinhasMemorizadas(todas, Variant(1)); }), 1);
  EXPECT_EQ(LinhasMemorizadas(todas, Variant(9)).size(), 0u);
}

}  // namespace pl::teste
