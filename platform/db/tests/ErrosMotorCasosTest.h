#pragma once
// The engine's failures a clerk can act on, produced for real on each
// database and said in Portuguese with the engine's text after it: another
// user changing the same rows, a text in another encoding than the one the
// connection declares, a server that does not answer.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"

namespace pl::teste {

class CasosErrosMotor : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    for (int i = 1; i <= 2; ++i)
      ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:C, 'E')", Variant(i));
  }
  void TearDown() override {
    FecharConexao();
    db_.reset();
  }
  bool Pg() const { return GetParam() == TTipoCon::PostgreSQL; }
  // True once a statement of another session waits for a lock (asked on a
  // session of its own each time: the engine's monitoring is read as of the
  // transaction that reads it).
  bool AlguemEsperaTrava() {
    TnDMConexao c(db_->Config());
    const std::string sql =
        Pg() ? "SELECT COUNT(*) FROM pg_locks WHERE NOT granted"
             : "SELECT COUNT(*) FROM MON$STATEMENTS S JOIN MON$ATTACHMENTS A ON A.MON$ATTACHMENT_ID = "
               "S.MON$ATTACHMENT_ID WHERE S.MON$STATE = 1 AND S.MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND "
               "S.MON$SQL_TEXT CONTAINING 'NOMEEMPRESA'";
    return ExecutarSQL(sql, Variant(), true, false, -1, {}, &c)->Fields(0)->AsLargeInt() > 0;
  }
  // Runs `outra` on a second session in a thread, waits until it waits for
  // a lock of this one, then `depois` here; the error either raised.
  std::string ErroDeDuasSessoes(const std::function<void(TnDMConexao&)>& antesNaOutra,
                                const std::function<void(TnDMConexao&)>& outra,
                                const std::function<void()>& depois, TnDBErros& tipo) {
    TnDMConexao b(db_->Config());
    std::string erro;
    std::atomic<bool> fim{false};
    b.StartTransaction(1);
    antesNaOutra(b);
    std::thread t([&] {
      try {
        outra(b);
      } catch (const EDatabaseError& e) {
        erro = e.what();
        tipo = e.Tipo();
      }
      fim = true;
    });
    while (!fim && !AlguemEsperaTrava()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::string aqui;
    TnDBErros tipoAqui = neDesconhecido;
    try {
      depois();
    } catch (const EDatabaseError& e) {
      aqui = e.what();
      tipoAqui = e.Tipo();
    }
    t.join();
    try {
      b.RollBack(1);
    } catch (...) {
    }
    if (nDMConexao()->InTransaction(1)) nDMConexao()->RollBack(1);
    if (erro.empty()) {
      erro = aqui;
      tipo = tipoAqui;
    }
    return erro;
  }
  static void Atualizar(TnDMConexao* c, int empresa, const char* nome) {
    ExecutarSQLDireto("UPDATE EMPRESA SET NOMEEMPRESA = :N WHERE CODIGOEMPRESA = :C",
                      VarArrayOf({nome, empresa}), c);
  }
  // A port of this machine where no one listens.
  static int PortaFechada() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
  }

  std::unique_ptr<TBancoTeste> db_;
};

TEST_P(CasosErrosMotor, EachKindIsSaidInPortugueseWithTheEnginesText) {
  struct Caso {
    const char* nome;
    std::function<std::string(TnDBErros&)> produzir;
    TnDBErros tipo;
    std::string frase;
  };
  const std::string conflito = "Outro usuário está alterando os mesmos registros neste momento";
  std::vector<Caso> casos = {
      {"texto com um byte Latin-1",
       [](TnDBErros& tipo) {
         try {
           ExecutarSQLDireto("UPDATE EMPRESA SET NOMEEMPRESA = :N WHERE CODIGOEMPRESA = 1",
                             Variant(std::string("Jos\xe9")));
         } catch (const EDatabaseError& e) {
           tipo = e.Tipo();
           return std::string(e.what());
         }
         return std::string();
       },
       neCodificacao, "Um texto enviado ao banco de dados não está na codificação que declara"},
  };
  if (Pg()) {
    // Each waits for the other's row: the server gives one of them up.
    casos.push_back({"impasse entre duas sessões",
                     [&](TnDBErros& tipo) {
                       nDMConexao()->StartTransaction(1);
                       Atualizar(nullptr, 1, "A");
                       return ErroDeDuasSessoes([](TnDMConexao& b) { Atualizar(&b, 2, "B"); },
                                                [](TnDMConexao& b) { Atualizar(&b, 1, "B"); },
                                                [] { Atualizar(nullptr, 2, "A"); }, tipo);
                     },
                     neConflitoConcorrente, conflito});
    casos.push_back({"servidor que não responde",
                     [&](TnDBErros& tipo) {
                       TConfigConexao c = db_->Config();
                       c.Banco += " host=127.0.0.1 port=" + std::to_string(PortaFechada());
                       try {
                         TnDMConexao fora(c);
                         ExecutarSQL("SELECT 1", Variant(), true, false, -1, {}, &fora);
                       } catch (const EDatabaseError& e) {
                         tipo = e.Tipo();
                         return std::string(e.what());
                       }
                       return std::string();
                     },
                     neServidorSemResposta, "O servidor do banco de dados não responde"});
    // A database or a user the server does not have, in the clerk's words
    // (never the database library's English heading).
    static constexpr const char* kRecusas[][2] = {
        {" dbname=banco_que_nao_existe",
         "o banco de dados \"banco_que_nao_existe\" não existe no servidor: confira o nome do banco (dbname) "
         "ou crie-o antes"},
        {" user=usuario_que_nao_existe",
         "o usuário \"usuario_que_nao_existe\" não existe no servidor: confira o usuário (user)"},
    };
    for (const auto& recusa : kRecusas)
      casos.push_back({recusa[1],
                       [&, troca = std::string(recusa[0])](TnDBErros& tipo) {
                         TConfigConexao c = db_->Config();
                         c.Banco += troca;
                         try {
                           TnDMConexao fora(c);
                           ExecutarSQL("SELECT 1", Variant(), true, false, -1, {}, &fora);
                         } catch (const EDatabaseError& e) {
                           tipo = e.Tipo();
                           const std::string t = e.what();
                           return t.find("Cannot establish") == std::string::npos ? t
                                                                                  : std::string("em inglês");
                         }
                         return std::string();
                       },
                       neDesconhecido, recusa[1]});
  } else {
    // The row another session changes (or removes) and commits while this
    // one waits for it.
    for (const char* comando : {"UPDATE EMPRESA SET NOMEEMPRESA = 'A' WHERE CODIGOEMPRESA = 1",
                                "DELETE FROM EMPRESA WHERE CODIGOEMPRESA = 1"})
      casos.push_back({comando,
                       [this, comando](TnDBErros& tipo) {
                         nDMConexao()->StartTransaction(1);
                         ExecutarSQLDireto(comando);
                         return ErroDeDuasSessoes([](TnDMConexao&) {},
                                                  [](TnDMConexao& b) { Atualizar(&b, 1, "B"); },
                                                  [] { nDMConexao()->Commit(1); }, tipo);
                       },
                       neConflitoConcorrente, conflito});
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TnDBErros tipo = neDesconhecido;
    const std::string erro = c.produzir(tipo);
    EXPECT_EQ(tipo, c.tipo) << erro;
    EXPECT_NE(erro.find(c.frase), std::string::npos) << erro;
    EXPECT_NE(erro.find("\nDetalhe do motor: "), std::string::npos) << erro;
    EXPECT_EQ(erro.find("Comando:"), std::string::npos) << erro;
  }
}

// A statement's failure told to the clerk: the caller's sentence, the words
// wrapped around the report on lines of their own in parentheses, the
// engine's report as detail and never the statement the db layer appends
// (real duplicate keys on each database); a report the db layer already said
// in Portuguese keeps its sentence.
TEST_P(CasosErrosMotor, FalhaDeComandoSemOComando) {
  std::string erro;
  try {
    ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Repetida')");
  } catch (const EDatabaseError& e) {
    erro = e.what();
  }
  ASSERT_TRUE(TemComandoSQL(erro)) << erro;
  const std::string frase = FraseErroBanco("Erro do banco de dados ao gravar a empresa 1",
                                           "Inserção dados empresas erro: \r\n" + erro);
  EXPECT_EQ(frase.rfind("Erro do banco de dados ao gravar a empresa 1 (Inserção dados empresas erro).\n"
                        "Detalhe do motor: ",
                        0),
            0u)
      << frase;
  EXPECT_EQ(frase.find("Comando:"), std::string::npos) << frase;
  EXPECT_EQ(frase.find("INSERT"), std::string::npos) << frase;
  EXPECT_FALSE(TemComandoSQL(frase));
  EXPECT_EQ(FraseErroBanco("Erro ao gravar", "Outro usuário está alterando.\nDetalhe do motor: conflito"),
            "Erro ao gravar.\nOutro usuário está alterando.\nDetalhe do motor: conflito");
}

}  // namespace pl::teste
