#pragma once
// A stop asked for (Ctrl+C, SIGTERM) while a write transaction is open: its
// commit undoes it and raises, whatever level the writer commits at; one
// opened after the stop, or by work that keeps its own rule
// (TInterrupcaoPropria), commits.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace pl::teste {

class CasosInterrupcaoTransacao : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    LimparInterrupcao();
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    con_ = &db_->Abrir();
    con_->ExecuteDirect("CREATE TABLE TITR (ID INTEGER NOT NULL PRIMARY KEY)");
  }
  void TearDown() override {
    LimparInterrupcao();
    FecharConexao();
    db_.reset();
  }
  int Linhas() { return ExecutarSQL("SELECT COUNT(*) FROM TITR")->Fields(0)->AsInteger(); }
  void Inserir(int id) { ExecutarSQLDireto("INSERT INTO TITR (ID) VALUES (:I)", Variant(id)); }

  std::unique_ptr<TBancoTeste> db_;
  TnDMConexao* con_ = nullptr;
};

// The writer's own commit, alone or inside a caller's transaction, and the
// transaction scope: the stop undoes the rows and the commit raises; the
// connection is free for the next work.
TEST_P(CasosInterrupcaoTransacao, AStopUndoesTheTransactionOpenWhenItCame) {
  for (int niveis : {1, 2}) {
    SCOPED_TRACE(niveis);
    LimparInterrupcao();
    for (int i = 0; i < niveis; ++i) con_->StartTransaction(1);
    Inserir(niveis);
    SolicitarInterrupcao();
    EXPECT_THROW(
        {
          for (int i = 0; i < niveis; ++i) con_->Commit(1);
        },
        EAbort);
    while (con_->InTransaction(1)) con_->RollBack(1);
    con_->RollBack(1);  // the caller's rollback after it is quiet
    EXPECT_FALSE(con_->EmTransacao());
    LimparInterrupcao();
    EXPECT_EQ(Linhas(), 0);
  }
  {
    TTransacao t;
    Inserir(3);
    SolicitarInterrupcao();
    EXPECT_THROW(t.Commit(), EAbort);
  }
  LimparInterrupcao();
  EXPECT_EQ(Linhas(), 0);
  // The timed commit of a long run is a commit too.
  con_->StartTransaction(1);
  Inserir(4);
  SolicitarInterrupcao();
  EXPECT_THROW(con_->ForceCommitStartTransactionTempo(1, 0), EAbort);
  con_->RollBack(1);
  LimparInterrupcao();
  EXPECT_EQ(Linhas(), 0);
  TTransacao t;
  Inserir(5);
  t.Commit();
  EXPECT_EQ(Linhas(), 1);
}

// Work begun after the stop (what undoing the rest writes) and work that
// hears the stop at its own steps commit as usual.
TEST_P(CasosInterrupcaoTransacao, WorkAfterTheStopOrWithItsOwnRuleCommits) {
  SolicitarInterrupcao();
  {
    TTransacao t;
    Inserir(1);
    t.Commit();
  }
  Inserir(2);  // a statement alone
  LimparInterrupcao();
  {
    const TInterrupcaoPropria propria;
    TTransacao t;
    Inserir(3);
    SolicitarInterrupcao();
    t.Commit();
  }
  EXPECT_FALSE(InterrupcaoPropria());
  LimparInterrupcao();
  EXPECT_EQ(Linhas(), 3);
}

}  // namespace pl::teste
