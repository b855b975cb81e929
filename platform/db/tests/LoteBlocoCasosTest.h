#pragma once
// Bulk inserts of values on both databases: several rows per statement on
// Firebird must record, order and fail exactly as one statement per row.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLAdiavel.h"
#include "platform/db/ExecutarSQLValor.h"
#include "platform/db/GrupoGravacao.h"

namespace pl::teste {

class CasosLoteBloco : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    con_ = &db_->Abrir();
    const bool fb = GetParam() == TTipoCon::FireBird;
    for (const char* tabela : {"LOTETIPOS", "LOTETIPOS2"})
      con_->ExecuteDirect(std::string("CREATE TABLE ") + tabela +
                          " (ID INTEGER NOT NULL PRIMARY KEY, PEQUENO SMALLINT, GRANDE BIGINT, VALOR NUMERIC(14,2), "
                          "BASE NUMERIC(18,9), TAXA NUMERIC(4,2), FATOR DOUBLE PRECISION, REAL4 " +
                          (fb ? "FLOAT" : "REAL") +
                          ", DATA DATE, HORA TIME, MOMENTO TIMESTAMP, SIGLA CHAR(3), NOME VARCHAR(20), "
                          "ORDEM INTEGER, NOTA VARCHAR(12))");
  }
  void TearDown() override {
    FecharConexao();
    db_.reset();
  }

  static constexpr const char* kInsert =
      "INSERT INTO %T (ID, PEQUENO, GRANDE, VALOR, BASE, TAXA, FATOR, REAL4, DATA, HORA, MOMENTO, SIGLA, NOME, "
      "ORDEM, NOTA) VALUES (:ID, :PEQUENO, :GRANDE, :VALOR, :BASE, :TAXA, :FATOR, :REAL4, :DATA, :HORA, :MOMENTO, "
      ":SIGLA, :NOME, (SELECT COUNT(*) FROM %T), 'a:p1 '' :ID')";

  static std::string Insert(const char* tabela) {
    std::string s = kInsert;
    for (size_t p; (p = s.find("%T")) != std::string::npos;) s.replace(p, 2, tabela);
    return s;
  }

  // The same without the subquery: on PostgreSQL its waiting rows go
  // several per statement.
  static std::string InsertSimples(const char* tabela) {
    std::string s = Insert(tabela);
    const std::string contagem = std::string("(SELECT COUNT(*) FROM ") + tabela + ")";
    return s.replace(s.find(contagem), contagem.size(), "NULL");
  }

  // A row of values of each kind; `k` varies them, nulls and conversions
  // (texts of digits, Empty, the zero date) included.
  static std::vector<Variant> Linha(int k) {
    const TDateTime dia = EncodeDate(2025, 1 + k % 12, 1 + k % 28);
    auto nulo = [&](int m, Variant v) { return k % m == 0 ? Variant::Null() : v; };
    return {k,
            nulo(5, k % 2 ? Variant(k - 300) : Variant(std::to_string(k))),
            nulo(7, Variant(static_cast<long long>(k) * 3000000000LL)),
            k % 9 == 0 ? Variant() : Variant(k * 1.005 + 0.004999),
            nulo(4, Variant(k * 10.123456789)),
            nulo(6, Variant(k * 0.125 - 3)),
            nulo(8, Variant(k / 3.0)),
            nulo(3, Variant(k * 1.1)),
            k % 10 == 0 ? Variant::FromDate(0) : Variant::FromDate(dia),
            nulo(11, Variant::FromDate(EncodeTime(k % 24, k % 60, k % 50, 0))),
            Variant::FromDate(dia + EncodeTime(13, k % 60, 7, 0)),
            nulo(13, Variant(k % 2 ? "ab" : "çã")),
            nulo(4, Variant(k % 3 ? std::string("O'Neil ") + std::to_string(k) : std::string(20, 'x')))};
  }

  // A value that makes a row fail, in its column (key 3: a row put there first).
  struct TCasoFalha {
    const char* nome;
    int coluna;
    Variant valor;
  };
  static std::vector<TCasoFalha> CasosFalha() {
    return {{"chave repetida", 0, Variant(3)},
            {"texto longo demais", 12, Variant(std::string(21, 'y'))},
            {"texto que não é número", 2, Variant("doze")},
            {"número grande demais", 5, Variant(1000.0)}};
  }

  // The rows of a table as text, in id order.
  static std::string Lidas(const char* tabela) {
    auto ds = ExecutarSQL(std::string("SELECT * FROM ") + tabela + " ORDER BY ID");
    std::string r;
    for (; !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const TField* f = ds->Fields(i);
        r += f->IsNull() ? std::string("-") : f->AsString();
        r += '|';
      }
      r += '\n';
    }
    return r;
  }

  std::unique_ptr<TBancoTeste> db_;
  TnDMConexao* con_ = nullptr;
};

// Any count of rows records what one statement per row records, in the
// order given (ORDEM counts the rows before each), and returns the count.
TEST_P(CasosLoteBloco, RowsOfEveryKindRecordAsOneStatementPerRow) {
  for (const int n : {1, 2, 3, 23, 33, 70}) {
    SCOPED_TRACE(std::to_string(n) + " linhas");
    ExecutarSQLDireto("DELETE FROM LOTETIPOS");
    ExecutarSQLDireto("DELETE FROM LOTETIPOS2");
    std::vector<std::vector<Variant>> linhas;
    for (int k = 1; k <= n; ++k) linhas.push_back(Linha(k));
    con_->StartTransaction(1, true, false);
    EXPECT_EQ(ExecutarSQLLote(Insert("LOTETIPOS"), linhas), n);
    for (const auto& linha : linhas) ExecutarSQLDireto(Insert("LOTETIPOS2"), Variant(linha));
    con_->Commit(1);
    const std::string lote = Lidas("LOTETIPOS");
    EXPECT_EQ(lote, Lidas("LOTETIPOS2"));
    EXPECT_EQ(std::count(lote.begin(), lote.end(), '\n'), n);
    EXPECT_EQ(ExecutarSQLValor("SELECT COUNT(*) FROM LOTETIPOS WHERE ORDEM = ID - 1").AsInteger(), n);
    EXPECT_EQ(ExecutarSQLValor("SELECT MIN(NOTA) FROM LOTETIPOS").AsString(), "a:p1 ' :ID");
  }
}

// A failing row far into the rows (inside a group of them) raises the error
// it raises alone, with the same text; under a save point the rows before it
// stay and none after it runs.
TEST_P(CasosLoteBloco, AFailingRowFailsAsItWouldAlone) {
  const std::vector<TCasoFalha> casos = CasosFalha();
  for (const int posicao : {0, 20, 29}) {
    for (const TCasoFalha& caso : casos) {
      SCOPED_TRACE(std::string(caso.nome) + " na linha " + std::to_string(posicao));
      ExecutarSQLDireto("DELETE FROM LOTETIPOS");
      ExecutarSQLDireto("DELETE FROM LOTETIPOS2");
      std::vector<std::vector<Variant>> linhas;
      for (int k = 100; k < 130; ++k) linhas.push_back(Linha(k));
      linhas[posicao][caso.coluna] = caso.valor;
      if (caso.coluna == 0) ExecutarSQLDireto(Insert("LOTETIPOS"), Variant(Linha(3)));  // the key already there
      if (caso.coluna == 0) ExecutarSQLDireto(Insert("LOTETIPOS2"), Variant(Linha(3)));
      std::string sozinha;
      con_->StartTransaction(1, true, false);
      {
        TSavePoint sp(con_);
        try {
          ExecutarSQLDireto(Insert("LOTETIPOS"), Variant(linhas[posicao]));
        } catch (const Exception& e) {
          sozinha = e.what();
        }
      }
      ASSERT_FALSE(sozinha.empty());
      // PostgreSQL undoes the whole statement (the save point must be rolled
      // back).
      const bool fb = GetParam() == TTipoCon::FireBird;
      if (fb)
        for (int k = 0; k < posicao; ++k) ExecutarSQLDireto(Insert("LOTETIPOS2"), Variant(linhas[k]));
      {
        TSavePoint sp(con_);
        try {
          ExecutarSQLLote(Insert("LOTETIPOS"), linhas);
          ADD_FAILURE() << "a linha inválida foi aceita";
        } catch (const Exception& e) {
          EXPECT_EQ(std::string(e.what()), sozinha);
        }
        if (fb) sp.Liberar();
      }
      con_->Commit(1);
      EXPECT_EQ(Lidas("LOTETIPOS"), Lidas("LOTETIPOS2"));
      EXPECT_EQ(ExecutarSQLValor("SELECT COUNT(*) FROM LOTETIPOS").AsInteger(),
                (fb ? posicao : 0) + (caso.coluna == 0 ? 1 : 0));
    }
  }
}

// Rows waiting to be sent record what one statement per row records, in
// the order given: an update waiting after them finds each row.
TEST_P(CasosLoteBloco, WaitingRowsRecordAsOneStatementPerRow) {
  const std::string atualizar = "UPDATE %T SET ORDEM = :O WHERE ID = :I";
  auto em = [](std::string s, const char* tabela) { return s.replace(s.find("%T"), 2, tabela); };
  for (const int n : {1, 2, 3, 23, 33, 70}) {
    SCOPED_TRACE(std::to_string(n) + " linhas");
    ExecutarSQLDireto("DELETE FROM LOTETIPOS");
    ExecutarSQLDireto("DELETE FROM LOTETIPOS2");
    std::vector<std::vector<Variant>> linhas, ordens;
    for (int k = 1; k <= n; ++k) linhas.push_back(Linha(k));
    for (int k = 1; k <= n; k += 2) ordens.push_back({k * 10, k});
    con_->StartTransaction(1, true, false);
    {
      TAdiamentoGravacao adiamento(con_);
      EXPECT_EQ(ExecutarSQLLote(InsertSimples("LOTETIPOS"), linhas, con_, true), n);
      ExecutarSQLLote(em(atualizar, "LOTETIPOS"), ordens, con_, true);
      adiamento.Concluir();
    }
    for (const auto& linha : linhas) ExecutarSQLDireto(InsertSimples("LOTETIPOS2"), Variant(linha));
    for (const auto& ordem : ordens) ExecutarSQLDireto(em(atualizar, "LOTETIPOS2"), Variant(ordem));
    con_->Commit(1);
    const std::string lote = Lidas("LOTETIPOS");
    EXPECT_EQ(lote, Lidas("LOTETIPOS2"));
    EXPECT_EQ(std::count(lote.begin(), lote.end(), '\n'), n);
    EXPECT_EQ(ExecutarSQLValor("SELECT COUNT(*) FROM LOTETIPOS WHERE ORDEM = ID * 10").AsInteger(), (n + 1) / 2);
  }
}

// As a walk over employees records them: a failing row among an employee's
// waiting rows fails that employee, under his save point, with the error it
// raises alone; the employees before and after him keep their rows.
TEST_P(CasosLoteBloco, AWaitingFailingRowFailsItsOwnEmployee) {
  const std::vector<TCasoFalha> casos = CasosFalha();
  auto faixa = [](int de, int ate) {
    std::vector<std::vector<Variant>> r;
    for (int k = de; k < ate; ++k) r.push_back(Linha(k));
    return r;
  };
  for (const int posicao : {0, 20, 29}) {
    for (const TCasoFalha& caso : casos) {
      SCOPED_TRACE(std::string(caso.nome) + " na linha " + std::to_string(posicao));
      ExecutarSQLDireto("DELETE FROM LOTETIPOS");
      ExecutarSQLDireto("DELETE FROM LOTETIPOS2");
      std::vector<std::vector<Variant>> falhas = faixa(100, 130);
      falhas[posicao][caso.coluna] = caso.valor;
      con_->StartTransaction(1, true, false);
      const std::vector<std::vector<std::vector<Variant>>> empregados = {faixa(1, 31), falhas, faixa(200, 205)};
      std::string erro, sozinha;
      for (std::size_t e = 0; e < empregados.size(); ++e) {
        if (e == 1) {
          // The failing row alone, after the first employee's rows (the key it repeats).
          TSavePoint sp(con_);
          try {
            ExecutarSQLDireto(InsertSimples("LOTETIPOS"), Variant(falhas[posicao]));
          } catch (const Exception& ex) {
            sozinha = ex.what();
          }
          sp.Desfazer();
          ASSERT_FALSE(sozinha.empty());
        }
        TSavePoint sp(con_);
        try {
          TAdiamentoGravacao adiamento(con_);
          ExecutarSQLLote(InsertSimples("LOTETIPOS"), empregados[e], con_, true);
          adiamento.Concluir();
          sp.Liberar();
        } catch (const Exception& ex) {
          EXPECT_EQ(e, 1u) << ex.what();
          erro = ex.what();
          sp.Desfazer();
        }
      }
      EXPECT_EQ(erro, sozinha);
      con_->Commit(1);
      for (const auto& linha : empregados[0]) ExecutarSQLDireto(InsertSimples("LOTETIPOS2"), Variant(linha));
      for (const auto& linha : empregados[2]) ExecutarSQLDireto(InsertSimples("LOTETIPOS2"), Variant(linha));
      EXPECT_EQ(Lidas("LOTETIPOS"), Lidas("LOTETIPOS2"));
      EXPECT_EQ(ExecutarSQLValor("SELECT COUNT(*) FROM LOTETIPOS").AsInteger(), 35);
    }
  }
}

// A run's group of employees, each under its own save point, as the monthly
// run walks them: the waiting rows go many employees at a time (every 1, 3
// or 100 employees, or with a read at an employee's start), yet an employee
// whose row fails is undone alone and reported once, with the label of the
// scope that kept the row and the error the row raises alone; the employees
// before and after it keep their rows.
TEST_P(CasosLoteBloco, AGroupOfEmployeesUndoesOnlyTheOneWhoseRowFails) {
  static constexpr const char* kRotulo = "Gravação do empregado: \r\n";
  auto faixa = [](int de, int ate) {
    std::vector<std::vector<Variant>> r;
    for (int k = de; k < ate; ++k) r.push_back(Linha(k));
    return r;
  };
  // The key a repeated one collides with, there before the run.
  std::vector<Variant> existente = Linha(7);
  existente[0] = Variant(999);
  ExecutarSQLDireto(InsertSimples("LOTETIPOS"), Variant(existente));
  ExecutarSQLDireto(InsertSimples("LOTETIPOS2"), Variant(existente));
  for (const std::size_t porEnvio : {std::size_t{1}, std::size_t{3}, std::size_t{100}})
    for (const bool leitura : {false, true})
      for (const int falhando : {0, 2, 3})
        for (const TCasoFalha& caso : CasosFalha()) {
          SCOPED_TRACE(std::string(caso.nome) + ", empregado " + std::to_string(falhando) + ", envio a cada " +
                       std::to_string(porEnvio) + (leitura ? ", com leitura" : ""));
          ExecutarSQLDireto("DELETE FROM LOTETIPOS WHERE ID <> 999");
          ExecutarSQLDireto("DELETE FROM LOTETIPOS2 WHERE ID <> 999");
          std::vector<std::vector<std::vector<Variant>>> empregados = {faixa(1, 31), faixa(100, 130),
                                                                        faixa(200, 205), faixa(300, 340)};
          auto& linha = empregados[static_cast<std::size_t>(falhando)][4];
          linha[caso.coluna] = caso.coluna == 0 ? Variant(999) : caso.valor;
          con_->StartTransaction(1, true, false);
          std::string sozinha;
          {
            TSavePoint sp(con_);
            try {
              ExecutarSQLDireto(InsertSimples("LOTETIPOS"), Variant(linha));
            } catch (const Exception& ex) {
              sozinha = ex.what();
            }
            sp.Desfazer();
          }
          ASSERT_FALSE(sozinha.empty());
          std::vector<std::pair<std::int64_t, std::string>> falhas;
          {
            TGrupoGravacao grupo(con_, porEnvio);
            std::optional<TSavePoint> ponto;
            auto recolher = [&](std::int64_t atual) {
              for (auto& f : grupo.Falhas()) {
                falhas.emplace_back(f.id, f.mensagem);
                if (f.id == atual && ponto) {
                  ponto->Desfazer();
                  ponto.reset();
                }
              }
            };
            for (std::int64_t e = 0; e < static_cast<std::int64_t>(empregados.size()); ++e) {
              ponto.emplace(con_);
              grupo.IniciarUnidade(e);
              try {
                if (leitura) ExecutarSQLValor("SELECT COUNT(*) FROM LOTETIPOS2");
                try {
                  TRotuloGravacao rotulo(con_, kRotulo);
                  TAdiamentoGravacao adiamento(con_);
                  ExecutarSQLLote(InsertSimples("LOTETIPOS"), empregados[static_cast<std::size_t>(e)], con_, true);
                  adiamento.Concluir();
                } catch (const std::exception& ex) {
                  throw Exception(std::string(kRotulo) + ex.what());
                }
                grupo.ConcluirPassagem();
              } catch (const std::exception& ex) {
                falhas.emplace_back(e, ex.what());
                ponto->Desfazer();
                ponto.reset();
              }
              recolher(e);
              if (ponto) {
                ponto->Liberar();
                ponto.reset();
              }
            }
            grupo.Enviar();
            recolher(-1);
          }
          con_->Commit(1);
          EXPECT_EQ(falhas, (std::vector<std::pair<std::int64_t, std::string>>{
                                {falhando, std::string(kRotulo) + sozinha}}));
          for (std::size_t e = 0; e < empregados.size(); ++e)
            if (static_cast<int>(e) != falhando)
              for (const auto& l : empregados[e]) ExecutarSQLDireto(InsertSimples("LOTETIPOS2"), Variant(l));
          EXPECT_EQ(Lidas("LOTETIPOS"), Lidas("LOTETIPOS2"));
        }
}

// One row at a time with ExecutarSQLAdiavel, inside the deferral scope of
// a save point per row (values by position and by name): the rows record
// as ExecutarSQLDireto records them, and a failing row fails its own save
// point with the error it raises alone (at the scope's end on PostgreSQL),
// the rows before and after it kept.
TEST_P(CasosLoteBloco, OneRowStatementsThatMayWaitRecordAndFailAsDirectOnes) {
  std::vector<TCasoFalha> casos = CasosFalha();
  casos.push_back({"sem falha", 0, Variant(40)});
  const std::string sql = InsertSimples("LOTETIPOS");
  for (const bool porNome : {false, true}) {
    for (const TCasoFalha& caso : casos) {
      SCOPED_TRACE(std::string(caso.nome) + (porNome ? " (por nome)" : " (por posição)"));
      ExecutarSQLDireto("DELETE FROM LOTETIPOS");
      ExecutarSQLDireto("DELETE FROM LOTETIPOS2");
      std::vector<std::vector<Variant>> linhas;
      for (int k = 1; k <= 6; ++k) linhas.push_back(Linha(k));
      std::vector<Variant> falha = Linha(30);
      falha[caso.coluna] = caso.valor;
      linhas.insert(linhas.begin() + 3, falha);
      const bool falhar = std::string(caso.nome) != "sem falha";
      // The error of the failing row alone.
      std::string sozinha;
      if (falhar) {
        con_->StartTransaction(1, true, false);
        ExecutarSQLDireto(sql, Variant(linhas[2]));
        TSavePoint sp(con_);
        try {
          ExecutarSQLDireto(sql, Variant(falha));
        } catch (const Exception& ex) {
          sozinha = ex.what();
        }
        sp.Desfazer();
        con_->RollBack(1);
        ASSERT_FALSE(sozinha.empty());
      }
      con_->StartTransaction(1, true, false);
      std::string erro;
      int falhas = 0;
      for (const auto& linha : linhas) {
        TSavePoint sp(con_);
        try {
          TAdiamentoGravacao adiamento(con_);
          if (porNome) {
            TParams params;
            const char* nomes[] = {"ID", "PEQUENO", "GRANDE", "VALOR", "BASE", "TAXA", "FATOR",
                                   "REAL4", "DATA", "HORA", "MOMENTO", "SIGLA", "NOME"};
            for (std::size_t i = 0; i < linha.size(); ++i) params.Add(nomes[i]).SetValue(linha[i]);
            EXPECT_EQ(ExecutarSQLAdiavel(sql, params, con_), 1);
          } else {
            EXPECT_EQ(ExecutarSQLAdiavel(sql, Variant(linha), con_), 1);
          }
          adiamento.Concluir();
          sp.Liberar();
        } catch (const Exception& ex) {
          ++falhas;
          erro = ex.what();
          sp.Desfazer();
        }
      }
      con_->Commit(1);
      EXPECT_EQ(falhas, falhar ? 1 : 0);
      EXPECT_EQ(erro, sozinha);
      for (const auto& linha : linhas)
        if (!falhar || &linha != &linhas[3]) ExecutarSQLDireto(InsertSimples("LOTETIPOS2"), Variant(linha));
      const std::string lidas = Lidas("LOTETIPOS");
      EXPECT_EQ(lidas, Lidas("LOTETIPOS2"));
      EXPECT_EQ(std::count(lidas.begin(), lidas.end(), '\n'), falhar ? 6 : 7);
    }
  }
}

}  // namespace pl::teste
