#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: removal of the results
// an earlier run of a vacation receipt, of collective vacations or of a
// termination left, before the run records again.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxORemocaoFeriasRescisao.h"

namespace teste {

class CasosRemocaoFeriasRescisao : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    c.FEmpresas = "1";
    c.FFuncs = "7";
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = pl::EncodeDate(2024, 3, 1);
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = pl::EncodeDate(2024, 4, 5);
  }
  void TearDown() override {
    c.curReciboFerias.reset();
    c.CurPerCalcFerResc.reset();
    pl::FecharConexao();
    db_.reset();
  }
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }
  static int Contar(const std::string& sql) {
    return pl::ExecutarSQL("SELECT COUNT(*) AS N FROM " + sql)->FieldByName("N")->AsInteger();
  }
  // Row count of every table the removals touch, by table.
  static std::map<std::string, int> Fotografia() {
    std::map<std::string, int> r;
    for (const char* t : {"ADTOFERIAS", "CALCULOPENSAO", "CALCULOFUNCPLANOSAUDE", "CALCULOPROF", "IRRFFOLHA",
                          "CREDITOFOLHA", "DEBITOFOLHA", "VALE", "VALEPARCELA", "FERIASEVENTO", "CALCULOEVENTODIF",
                          "MEMORIACALCULO", "CAGEDREMUN", "RESCISAOEVENTO", "RESCISAOEVENTOSIMUL", "FERIASEVDCTO",
                          "FUNCPERCALCULO", "CALCCONTRSIND", "RESCISAORATEIO"})
      r[t] = Contar(t);
    r["VALEPARCELA livre"] = Contar("VALEPARCELA WHERE TIPODESCONTO = 1 AND CODIGOPERCALCULO IS NULL");
    r["ADTOFERIAS livre"] = Contar("ADTOFERIAS WHERE DATAINICIALFERIAS IS NULL");
    return r;
  }
  template <class F>
  std::string Remover(F&& remocao) {
    std::string mensagem;
    pl::nDMConexao()->StartTransaction(1);
    try {
      remocao();
      pl::nDMConexao()->Commit(1);
    } catch (const std::exception& e) {
      pl::nDMConexao()->RollBack(1);
      mensagem = e.what();
    }
    return mensagem;
  }

  // One vacation receipt's results: contract, vacation start, sequence
  // (null: none stored), debit key.
  void Recibo(int contrato, const pl::Variant& inicio, const pl::Variant& seq, int chave) {
    const pl::Variant aq = D(2023, 1, 1);
    Sql("INSERT INTO ADTOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAADTO, DATAINICIALFERIAS, "
        "SEQRECIBOFERIAS) VALUES (1, :F, :A, :D, :I, :S)",
        pl::Variant({contrato, aq, D(2024, 2, chave), inicio, seq}));
    Sql("INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOBENEF, DATAINICIAL, "
        "DATAINICIALFERIAS, SEQRECIBOFERIAS) VALUES (1, :F, :K, 1, :A, :I, :S)",
        pl::Variant({contrato, chave, aq, inicio, seq}));
    Sql("INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAINICIAL, DATAINICIALFERIAS, "
        "SEQRECIBOFERIAS) VALUES (1, :F, :K, :A, :I, :S)",
        pl::Variant({contrato, chave, aq, inicio, seq}));
    Sql("INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, CODIGOPROFTIPOAULA, "
        "DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS) VALUES (1, :F, :K, 10, 1, :A, :I, :S)",
        pl::Variant({contrato, chave, aq, inicio, seq}));
    for (int origem : {5, 1})
      Sql("INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, ORIGEMIRRF, DATAINICIAL, DATAINICIALFERIAS, "
          "SEQRECIBOFERIAS) VALUES (1, :F, :K, :O, :A, :I, :S)",
          pl::Variant({contrato, chave * 10 + origem, origem, aq, inicio, seq}));
    for (int mov : {5, 17, 1}) {
      const int k2 = chave * 100 + mov;
      Sql("INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOMOVIMENTO, DATAINICIAL, "
          "DATAINICIALFERIAS, SEQRECIBOFERIAS) VALUES (:K, 1, :F, :M, :A, :I, :S)",
          pl::Variant({k2, contrato, mov, aq, inicio, seq}));
      Sql("INSERT INTO CREDITOFOLHA (CHAVECREDITOFOLHA, CHAVEDEBITOFOLHA) VALUES (:K, :K)", pl::Variant({k2}));
    }
    Sql("INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, DATAINICIAL, DATAINICIALFERIAS, "
        "SEQRECIBOFERIAS) VALUES (1, :F, :D, :K, :A, :I, :S)",
        pl::Variant({contrato, D(2024, 3, 20), chave, aq, inicio, seq}));
    for (int mes : {4, 5})
      Sql("INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET) VALUES (1, :F, :D, :K, :C)",
          pl::Variant({contrato, D(2024, 3, 20), chave, D(2024, mes, 1)}));
    Sql("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "CODIGOEVENTO) VALUES (1, :F, :A, :I, :S, 10)",
        pl::Variant({contrato, aq, inicio, seq.IsNull() ? pl::Variant(1) : seq}));
    Sql("INSERT INTO CALCULOEVENTODIF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, CODIGOEVENTOBASE, "
        "DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS) VALUES (1, :F, :K, 10, 10, :A, :I, :S)",
        pl::Variant({contrato, chave, aq, inicio, seq}));
    Sql("INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, DATAINICIAL, "
        "DATAINICIALFERIAS, SEQRECIBOFERIAS) VALUES (1, :F, :K, 10, :A, :I, :S)",
        pl::Variant({contrato, chave, aq, inicio, seq}));
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c;
};

// The receipts of the run: their vacation start in the run's dates (on its
// first day or later), the sequence, the run's contracts; a receipt stored
// without sequence counts as 1. Per receipt:
// ADTOFERIAS, CALCULOPENSAO, CALCULOFUNCPLANOSAUDE, CALCULOPROF, 2 IRRF
// (origin 5 and 1), 3 debits (5, 17, 1) with a credit each, a voucher with
// 2 instalments, FERIASEVENTO, CALCULOEVENTODIF, MEMORIACALCULO.
TEST_P(CasosRemocaoFeriasRescisao, FeriasNormalRemoveSoORecibo) {
  struct TCaso {
    int seq;
    TnTipoSimulado simulado;
    const char* removido;  // receipt whose rows go: "sem seq", "seq 2"
  };
  const TCaso casos[] = {{1, tsNenhum, "sem seq"}, {2, tsNenhum, "seq 2"}, {1, tsCalMedia, "sem seq"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.seq) + " " + std::to_string(caso.simulado));
    for (const char* t : {"ADTOFERIAS", "CALCULOPENSAO", "CALCULOFUNCPLANOSAUDE", "CALCULOPROF", "IRRFFOLHA",
                          "CREDITOFOLHA", "DEBITOFOLHA", "VALE", "VALEPARCELA", "FERIASEVENTO", "CALCULOEVENTODIF",
                          "MEMORIACALCULO"})
      Sql(std::string("DELETE FROM ") + t);
    Recibo(7, D(2024, 3, 1), pl::Variant::Null(), 1);
    Recibo(7, D(2024, 3, 1), 2, 2);
    Recibo(7, D(2024, 1, 10), 1, 3);  // another vacation of the contract
    Recibo(8, D(2024, 3, 1), 1, 4);   // a contract outside the run
    Recibo(7, D(2024, 3, 16), 1, 5);  // the run's, from the middle of its dates
    Recibo(7, D(2024, 4, 1), 1, 6);   // the next month's
    c.FSeqReciboFerias = caso.seq;
    c.FSimulado = caso.simulado;
    const auto antes = Fotografia();
    EXPECT_EQ(Remover([&] { DeletarDadosFeriasNormal(c, {}); }), "");
    auto esperado = antes;
    // The receipt of 01/03 of the run's sequence, and the one of 16/03 when
    // the sequence is 1.
    const int removidos = caso.seq == 1 ? 2 : 1;
    for (const char* t : {"CALCULOPENSAO", "CALCULOFUNCPLANOSAUDE", "CALCULOPROF", "IRRFFOLHA", "VALE",
                          "FERIASEVENTO", "CALCULOEVENTODIF", "MEMORIACALCULO"})
      esperado[t] -= removidos;
    esperado["DEBITOFOLHA"] -= 2 * removidos;  // movements 5 and 17; the receipt's movement-1 debit stays
    esperado["VALEPARCELA"] -= 2 * removidos;
    esperado["ADTOFERIAS livre"] += removidos;
    if (caso.simulado == tsCalMedia) esperado["CREDITOFOLHA"] -= 3 * removidos;
    EXPECT_EQ(Fotografia(), esperado);
    const int seqFicou = caso.seq == 1 ? 2 : 1;
    EXPECT_EQ(Contar("FERIASEVENTO WHERE CODIGOFUNCCONTR = 7 AND DATAINICIALFERIAS = '2024-03-01'"), 1);
    EXPECT_EQ(Contar("FERIASEVENTO WHERE CODIGOFUNCCONTR = 7 AND DATAINICIALFERIAS = '2024-03-01' AND "
                     "SEQRECIBOFERIAS = " + std::to_string(seqFicou)),
              1)
        << caso.removido;
    EXPECT_EQ(Contar("IRRFFOLHA WHERE ORIGEMIRRF = 1"), 6);
    EXPECT_EQ(Contar("FERIASEVENTO WHERE DATAINICIALFERIAS = '2024-04-01'"), 1);
    EXPECT_EQ(Contar("FERIASEVENTO WHERE DATAINICIALFERIAS = '2024-03-16'"), caso.seq == 1 ? 0 : 1);
  }
}

TEST_P(CasosRemocaoFeriasRescisao, FeriasColetivasRemoveCadaReciboDoCursor) {
  Recibo(7, D(2024, 3, 1), pl::Variant::Null(), 1);
  Recibo(8, D(2024, 3, 1), 1, 2);
  Recibo(7, D(2024, 1, 10), 1, 3);  // not in the run
  // Columns 0 company, 1 contract, 4 vacation start, 5 acquisition start, 6 sequence.
  c.curReciboFerias = std::make_unique<pl::TnClientDataSet>();
  for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "X2", "X3"})
    c.curReciboFerias->AddField(campo, pl::ftInteger);
  c.curReciboFerias->AddField("DATAINICIALFERIAS", pl::ftDate);
  c.curReciboFerias->AddField("DATAINICIAL", pl::ftDate);
  c.curReciboFerias->AddField("SEQRECIBOFERIAS", pl::ftInteger);
  c.curReciboFerias->CreateDataSet();
  c.curReciboFerias->AppendRecord({1, 7, 0, 0, D(2024, 3, 1), D(2023, 1, 1), pl::Variant::Null()});
  c.curReciboFerias->AppendRecord({1, 8, 0, 0, D(2024, 3, 1), D(2023, 1, 1), 1});
  const auto antes = Fotografia();
  EXPECT_EQ(Remover([&] { DeletarDadosFeriasColet(c); }), "");
  auto esperado = antes;
  for (const char* t : {"CALCULOPENSAO", "CALCULOFUNCPLANOSAUDE", "CALCULOPROF", "IRRFFOLHA", "VALE", "FERIASEVENTO",
                        "CALCULOEVENTODIF", "MEMORIACALCULO"})
    esperado[t] -= 2;
  esperado["DEBITOFOLHA"] -= 6;  // every debit of the two receipts
  esperado["VALEPARCELA"] -= 4;
  esperado["ADTOFERIAS livre"] += 2;
  EXPECT_EQ(Fotografia(), esperado);
  EXPECT_EQ(Contar("FERIASEVENTO WHERE DATAINICIALFERIAS = '2024-01-10'"), 1);
}

// Only one company code reaches the statements, bound; a list, a range or
// a text that is no code stops the removal before anything is removed. The
// selection is read as the screens read one: "1,2" is a list, "1..1" and
// "1,1" are company 1.
TEST_P(CasosRemocaoFeriasRescisao, SoUmCodigoDeEmpresa) {
  Recibo(7, D(2024, 3, 1), 1, 1);
  c.FSeqReciboFerias = 1;
  c.FCodigoTipoCalc = 60;
  const std::string variasEmpresas =
      "O cálculo não está preparado para receber mais de uma empresa. Comunique o Suporte.";
  struct TCaso {
    const char* empresas;
    std::string mensagem;
  };
  const TCaso casos[] = {
      {"1;2", variasEmpresas},
      {"1..3", variasEmpresas},
      {"1,2", variasEmpresas},
      {"1-3", variasEmpresas},
      {"2..", variasEmpresas},
      {"1' OR '1'='1", "Seleção de empresa inválida para o cálculo: \"1' OR '1'='1\" não é um código de empresa."},
      {"0) OR (1=1", "Seleção de empresa inválida para o cálculo: \"0) OR (1=1\" não é um código de empresa."},
      {"-1", "Seleção de empresa inválida para o cálculo: \"-1\" não é um código de empresa."},
      {"2..1", "Seleção de empresa inválida para o cálculo: \"2..1\" não é um código de empresa."},
  };
  const auto antes = Fotografia();
  for (const auto& caso : casos) {
    c.FEmpresas = caso.empresas;
    EXPECT_EQ(Remover([&] { DeletarDadosFeriasNormal(c, {}); }), caso.mensagem) << caso.empresas;
    EXPECT_EQ(Remover([&] { DeletarDadosRescisao(c, {}); }), caso.mensagem) << caso.empresas;
  }
  EXPECT_EQ(Fotografia(), antes);
  // Blanks around the one code are accepted, and so is company 1 named twice
  // or as a range of one.
  for (const char* umaEmpresa : {"1,1", "1..1", " 1 "}) {
    c.FEmpresas = umaEmpresa;
    EXPECT_EQ(Remover([&] { DeletarDadosFeriasNormal(c, {}); }), "") << umaEmpresa;
  }
  EXPECT_EQ(Contar("FERIASEVENTO"), 0);
}

// Overdue vacations: the events of every type-3 receipt of the contracts
// the run calculated go, whatever their date; other receipt types, other
// contracts and the receipts themselves stay. No contract calculated, none
// touched (an empty selection is not every contract).
TEST_P(CasosRemocaoFeriasRescisao, FeriasVencidasRemoveSoEventosDosRecibosTipo3) {
  auto recibo = [](int contrato, int tipo, const pl::Variant& aq, const pl::Variant& inicio) {
    Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "TIPORECIBO) VALUES (1, :F, :A, :I, 1, :T)",
        pl::Variant({contrato, aq, inicio, tipo}));
    for (int evento : {10, 11})
      Sql("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
          "SEQRECIBOFERIAS, CODIGOEVENTO) VALUES (1, :F, :A, :I, 1, :E)",
          pl::Variant({contrato, aq, inicio, evento}));
  };
  recibo(7, 3, D(2021, 5, 1), D(2022, 6, 1));  // overdue, long before the run
  recibo(7, 3, D(2022, 5, 1), D(2024, 3, 1));
  recibo(7, 1, D(2023, 5, 1), D(2024, 1, 2));  // an ordinary receipt
  recibo(8, 3, D(2022, 5, 1), D(2024, 3, 1));  // not in the run
  c.FCodigoTipoCalc = 60;
  c.FFuncs = "";
  EXPECT_EQ(Remover([&] { DeletarDadosFeriasVencidas(c, {}); }), "");
  EXPECT_EQ(Contar("FERIASEVENTO"), 8);
  EXPECT_EQ(Remover([&] { DeletarDadosFeriasVencidas(c, {7}); }), "");
  EXPECT_EQ(Contar("FERIASEVENTO WHERE CODIGOFUNCCONTR = 7"), 2);
  EXPECT_EQ(Contar("FERIASEVENTO WHERE CODIGOFUNCCONTR = 7 AND DATAINICIALFERIAS = '2024-01-02'"), 2);
  EXPECT_EQ(Contar("FERIASEVENTO WHERE CODIGOFUNCCONTR = 8"), 2);
  EXPECT_EQ(Contar("RECIBOFERIAS"), 4);

  c.FEmpresas = "1;2";
  EXPECT_EQ(Remover([&] { DeletarDadosFeriasVencidas(c, {7}); }),
            "O cálculo não está preparado para receber mais de uma empresa. Comunique o Suporte.");
  EXPECT_EQ(Contar("FERIASEVENTO"), 4);
}

// Terminations: contract 7 has a first (0) and a complementary (1)
// termination, contract 8 (outside the run) a first one; their rows in
// every table the removal touches, and the rows of the monthly period
// (debit, instalment, period row) the termination is paid in.
class CasosRemocaoRescisao : public CasosRemocaoFeriasRescisao {
 protected:
  void SetUp() override {
    CasosRemocaoFeriasRescisao::SetUp();
    if (IsSkipped()) return;
    c.FCodigoTipoCalc = 60;
    // Monthly period 5 (March), agreement period 9 (type 7, competence in March).
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, DATAPGTO) VALUES (1, 5, 1, :C, :I, :F, :P)",
        pl::Variant({D(2024, 3, 1), D(2024, 3, 1), D(2024, 3, 31), D(2024, 4, 5)}));
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, DATAPGTO) VALUES (1, 9, 7, :C, :I, :F, :P)",
        pl::Variant({D(2024, 3, 1), D(2024, 2, 1), D(2024, 2, 28), D(2024, 3, 5)}));
    int chave = 0;
    for (auto [contrato, compl_] : {std::pair{7, 0}, std::pair{7, 1}, std::pair{8, 0}}) {
      const pl::Variant k({contrato, compl_, ++chave});
      Sql("INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, SEQ, CODIGOBENEF) "
          "VALUES (1, :F, :C, :K, 1)", k);
      Sql("INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, SEQ) VALUES (1, :F, :C, :K)",
          k);
      Sql("INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, SEQ, CODIGOEVENTO, "
          "CODIGOPROFTIPOAULA) VALUES (1, :F, :C, :K, 10, 1)", k);
      for (int origem : {8, 9})
        Sql("INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, SEQ, ORIGEMIRRF) "
            "VALUES (1, :F, :C, :K, :O)",
            pl::Variant({contrato, compl_, chave * 10 + origem, origem}));
      Sql("INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPOMOVIMENTO) "
          "VALUES (:K, 1, :F, :C, 8)",
          pl::Variant({chave, contrato, compl_}));
      Sql("INSERT INTO CREDITOFOLHA (CHAVECREDITOFOLHA, CHAVEDEBITOFOLHA) VALUES (:K, :K)", pl::Variant({chave}));
      for (const char* t : {"RESCISAOEVENTO", "RESCISAOEVENTOSIMUL"})
        Sql(std::string("INSERT INTO ") + t +
                " (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) VALUES (1, :F, :C, 10, 1)",
            pl::Variant({contrato, compl_}));
      Sql("INSERT INTO RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ) "
          "VALUES (1, :F, :C, 10, 1)", pl::Variant({contrato, compl_}));
      Sql("INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, SEQ, CODIGOEVENTO) "
          "VALUES (1, :F, :C, :K, 10)", k);
      Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, "
          "DATAPGTORESC, CODIGOPERCALCULO) VALUES (1, :F, :C, 1, :D, :P, 5)",
          pl::Variant({contrato, compl_, D(2024, 3, 20), D(2024, 3, 25)}));
    }
    for (int contrato : {7, 8}) {
      Sql("INSERT INTO CAGEDREMUN (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET) VALUES (1, :F, :C)",
          pl::Variant({contrato, D(2024, 3, 1)}));
      Sql("INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
          "SEQRECIBOFERIAS, CODIGOEVENTO, CODIGOPERCALCULO) VALUES (1, :F, :A, :A, 1, 10, 5)",
          pl::Variant({contrato, D(2023, 1, 1)}));
      for (int periodo : {5, 9}) {
        Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :F, :P)",
            pl::Variant({contrato, periodo}));
        Sql("INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
            "TIPOMOVIMENTO) VALUES (:K, 1, :F, :P, 1)",
            pl::Variant({1000 + contrato * 10 + periodo, contrato, periodo}));
        Sql("INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, TIPODESCONTO, "
            "CODIGOPERCALCULO) VALUES (1, :F, :D, 1, :C, 2, :P)",
            pl::Variant({contrato, D(2024, 1, 10), D(2024, periodo == 5 ? 3 : 2, 1), periodo}));
      }
    }
  }
};

TEST_P(CasosRemocaoRescisao, RemoveSoOComplementarDaExecucao) {
  struct TCaso {
    const char* nome;
    int tipo;
    int compl_;
    TnTipoSimulado simulado;
    // Rows removed, by table.
    std::map<std::string, int> removidos;
  };
  const TCaso casos[] = {
      {"primeira (60)", 60, 0, tsNenhum,
       {{"CALCULOPENSAO", 1}, {"CALCULOFUNCPLANOSAUDE", 1}, {"CALCULOPROF", 1}, {"IRRFFOLHA", 1}, {"DEBITOFOLHA", 2},
        {"RESCISAOEVENTO", 1}, {"RESCISAORATEIO", 1}, {"MEMORIACALCULO", 1}, {"CAGEDREMUN", 1}, {"FERIASEVDCTO", 1},
        {"FUNCPERCALCULO", 1}, {"VALEPARCELA livre", -1}}},
      // Paid in April: no monthly period holds the payment date, the
      // vacation discounts stay.
      {"complementar (61)", 61, 1, tsNenhum,
       {{"CALCULOPENSAO", 1}, {"CALCULOFUNCPLANOSAUDE", 1}, {"CALCULOPROF", 1}, {"IRRFFOLHA", 1}, {"DEBITOFOLHA", 2},
        {"RESCISAOEVENTO", 1}, {"RESCISAORATEIO", 1}, {"MEMORIACALCULO", 1}, {"FUNCPERCALCULO", 1},
        {"VALEPARCELA livre", -1}}},
      {"simulada", 60, 0, tsRescisaoSimulada,
       {{"CALCULOPENSAO", 1}, {"CALCULOFUNCPLANOSAUDE", 1}, {"CALCULOPROF", 1}, {"IRRFFOLHA", 1}, {"DEBITOFOLHA", 2},
        {"CREDITOFOLHA", 1}, {"RESCISAOEVENTOSIMUL", 1}, {"CAGEDREMUN", 1}, {"FERIASEVDCTO", 1},
        {"FUNCPERCALCULO", 1}, {"VALEPARCELA livre", -1}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    pl::nDMConexao()->StartTransaction(1);
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    c.FRescisaoComplementar = static_cast<std::int16_t>(caso.compl_);
    c.FSimulado = caso.simulado;
    const auto antes = Fotografia();
    DeletarDadosRescisao(c, {});
    auto esperado = antes;
    for (const auto& [tabela, n] : caso.removidos) esperado[tabela] -= n;
    EXPECT_EQ(Fotografia(), esperado);
    const int origem = caso.tipo == 60 ? 8 : 9;
    EXPECT_EQ(Contar("IRRFFOLHA WHERE CODIGOFUNCCONTR = 7 AND ORIGEMIRRF = " + std::to_string(origem) +
                     " AND COMPLEMENTAR = " + std::to_string(caso.compl_)),
              0);
    // The payroll debit and period row of the other month stay.
    EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 7 AND CODIGOPERCALCULO = 9"), 1);
    pl::nDMConexao()->RollBack(1);
  }
}

// The period rule by kind of termination: kind 1 by the termination date,
// 2 and 4 by the payment date, kind 3 through an agreement period of its
// contract whose competence lies in the payroll dates, kind 5 only through
// its own period.
TEST_P(CasosRemocaoRescisao, RegraDoPeriodoPorTipoDeRescisao) {
  struct TCaso {
    int tipoRescisao;
    int periodoRescisao;
    const char* dataResc;
    int periodoRemovido;  // 0: none
  };
  const TCaso casos[] = {{1, 5, "2024-03-20", 5}, {1, 5, "2024-01-05", 0}, {2, 5, "2024-01-05", 5},
                         {3, 5, "2024-01-05", 5}, {5, 5, "2024-01-05", 5}, {5, 9, "2024-01-05", 9}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.tipoRescisao) + " " + std::to_string(caso.periodoRescisao) + " " +
                 caso.dataResc);
    pl::nDMConexao()->StartTransaction(1);
    // Kind 2 pays on 25 March.
    Sql(std::string("UPDATE RESCISAO SET TIPORESCISAO = :T, CODIGOPERCALCULO = :P, DATARESC = '") + caso.dataResc +
            "' WHERE CODIGOFUNCCONTR = 7",
        pl::Variant({caso.tipoRescisao, caso.periodoRescisao}));
    DeletarDadosRescisao(c, {});
    for (int periodo : {5, 9})
      EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 7 AND CODIGOPERCALCULO = " + std::to_string(periodo)),
                periodo == caso.periodoRemovido ? 0 : 1)
          << periodo;
    EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 8"), 2);
    pl::nDMConexao()->RollBack(1);
  }
}

// A failure half-way (the period row of the termination is still referred
// to, so its removal, the last step, fails): every row removed before it
// comes back with the rollback of the removal's transaction.
TEST_P(CasosRemocaoRescisao, FalhaNoMeioNaoRemoveNada) {
  Sql("CREATE TABLE TRAVAFPC (CODIGOEMPRESA INTEGER NOT NULL, CODIGOFUNCCONTR INTEGER NOT NULL, "
      "CODIGOPERCALCULO INTEGER NOT NULL, CONSTRAINT FK_TRAVAFPC FOREIGN KEY (CODIGOEMPRESA, CODIGOFUNCCONTR, "
      "CODIGOPERCALCULO) REFERENCES FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO))");
  Sql("INSERT INTO TRAVAFPC VALUES (1, 7, 5)");
  const auto antes = Fotografia();
  const std::string mensagem = Remover([&] { DeletarDadosRescisao(c, {}); });
  EXPECT_EQ(mensagem.rfind("Remoção dados rescisão, erro: \r\n", 0), 0u) << mensagem;
  EXPECT_EQ(Fotografia(), antes);
}

}  // namespace teste
