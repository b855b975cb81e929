// The monthly calculation history row: which calculations keep one, the
// period or the receipt that names it, and the dates of the tables in force.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoHistCalculo.h"

namespace {

pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// Finds a column by exact name. A missing one is reported as a failure before null is returned;
// otherwise a misspelt name would satisfy the tests that expect null.
pl::Variant Coluna(const std::vector<TColunaHistCalculo>& linha, const std::string& nome) {
  for (const auto& c : linha)
    if (c.nome == nome) return c.valor;
  ADD_FAILURE() << "sem coluna " << nome;
  return pl::Variant::Null();
}

// Prepares contract 7 of company 1 for a monthly calculation of June 2024. GoogleTest builds a new
// fixture for each test, so what one test changes in the container does not reach the next.
class HistCalculoMensal : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoPerCalc = 3;
    c.FCodigoTipoCalc = 1;
    // Needed for a history row: with this flag off, GravaHistCalculoMensal refuses even
    // calculation type 1.
    c.FCalculoComProcessos = true;
    c.FCompet = pl::EncodeDate(2024, 6, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 6, 30);
    c.curTabelaIRRF = std::make_unique<pl::TnClientDataSet>();
    c.curTabelaIRRF->AddField("DATAINICIAL", pl::ftDate);
    c.curTabelaIRRF->CreateDataSet();
    c.curTabelaIRRF->AppendRecord({D(2023, 1, 1)});
    // The expected row sits between an older one and the oldest, so taking simply the first or the
    // last record would fail.
    c.curTabelaIRRF->AppendRecord({D(2024, 5, 1)});
    c.curTabelaIRRF->AppendRecord({D(2022, 1, 1)});
    // Schedule history of the contract and of another one.
    c.FcurFuncEscala = std::make_unique<pl::TnClientDataSet>();
    auto& e = *c.FcurFuncEscala;
    e.AddField("CODIGOEMPRESA", pl::ftInteger);
    e.AddField("CODIGOFUNCCONTR", pl::ftInteger);
    e.AddField("DATAINICIAL", pl::ftDate);
    e.CreateDataSet();
    e.AppendRecord({1, 7, D(2020, 1, 1)});
    e.AppendRecord({1, 7, D(2024, 3, 1)});
    e.AppendRecord({1, 7, D(2024, 7, 1)});  // after the period
    // Another contract's entry, later than contract 7's 01/03/2024 and still inside the period: a
    // search that ignored the contract would return this date.
    e.AppendRecord({1, 8, D(2024, 6, 1)});
  }
  // Turns the container into a vacation calculation with a single receipt. The same seq goes to
  // the container and to the row, so the receipt sought is the one present; each call replaces the
  // cursor.
  void Recibo(int seq, double percentual) {
    c.FCodigoTipoCalc = tncfFerias;
    c.FSeqReciboFerias = seq;
    c.curReciboFerias = std::make_unique<pl::TnClientDataSet>();
    auto& r = *c.curReciboFerias;
    r.AddField("CODIGOEMPRESA", pl::ftInteger);
    r.AddField("CODIGOFUNCCONTR", pl::ftInteger);
    r.AddField("DATAINICIAL", pl::ftDate);
    r.AddField("DATAINICIALFERIAS", pl::ftDate);
    r.AddField("SEQRECIBOFERIAS", pl::ftInteger);
    r.AddField("PERCENTUALRECIBOFERIAS", pl::ftFloat);
    r.CreateDataSet();
    r.AppendRecord({1, 7, D(2023, 2, 1), D(2024, 6, 10), seq, percentual});
  }
  TCalculoContainer c;
};

TEST_F(HistCalculoMensal, QuaisCalculosGuardamHistorico) {
  for (int tipo : {1, 5, 7, 50, 52}) {
    c.FCodigoTipoCalc = tipo;
    EXPECT_TRUE(GravaHistCalculoMensal(c)) << tipo;
  }
  for (int tipo : {8, 20, 21, 60, 61, 70, 71}) {
    c.FCodigoTipoCalc = tipo;
    EXPECT_FALSE(GravaHistCalculoMensal(c)) << tipo;
  }
  // Back to type 1, accepted above, so the refusal can come only from the flag.
  c.FCodigoTipoCalc = 1;
  c.FCalculoComProcessos = false;
  EXPECT_FALSE(GravaHistCalculoMensal(c));
}

TEST_F(HistCalculoMensal, MensalGuardaPeriodoETabelasEmVigor) {
  // The second argument becomes the row's SEQ.
  const auto linha = MontarHistCalculoMensal(c, pl::Variant(41));
  ASSERT_EQ(linha.size(), 33u);
  EXPECT_EQ(Coluna(linha, "SEQ").AsInteger(), 41);
  EXPECT_EQ(Coluna(linha, "CODIGOPERCALCULO").AsInteger(), 3);
  EXPECT_DOUBLE_EQ(Coluna(linha, "DATAIRRF").AsDateTime(), pl::EncodeDate(2024, 5, 1));
  EXPECT_DOUBLE_EQ(Coluna(linha, "DATAESCALA").AsDateTime(), pl::EncodeDate(2024, 3, 1));
  // The receipt columns stay null in a monthly calculation, which is named by its period instead.
  for (const char* nome : {"DATAINICIAL", "DATAINICIALFERIAS", "SEQRECIBOFERIAS", "CODIGOSIND", "DATACARGO"})
    EXPECT_TRUE(Coluna(linha, nome).IsNull()) << nome;
}

// The schedule in force is the same whether the history is read in the order
// it was added or in the order of company and contract; without a row of the
// contract in force the cursor is left at its end.
TEST_F(HistCalculoMensal, EscalaEmVigorEmQualquerOrdemDoCursor) {
  auto& e = *c.FcurFuncEscala;
  // Contracts 6 and 9 put rows on both sides of 7 and 8 in index order, while in insertion order
  // they come last. A search that stops too early or runs into a neighbour's rows gives a wrong
  // date in one of the cases.
  e.AppendRecord({1, 6, D(2024, 5, 1)});
  e.AppendRecord({1, 9, D(2024, 8, 1)});  // only after the period
  const struct {
    const char* indice;
    int contrato;
    double esperado;  // 0: none
  } casos[] = {{"", 7, pl::EncodeDate(2024, 3, 1)},
               {"CODIGOEMPRESA;CODIGOFUNCCONTR", 7, pl::EncodeDate(2024, 3, 1)},
               {"CodigoEmpresa;CodigoFuncContr;DataInicial", 7, pl::EncodeDate(2024, 3, 1)},
               {"CODIGOEMPRESA;CODIGOFUNCCONTR", 8, pl::EncodeDate(2024, 6, 1)},
               {"CODIGOEMPRESA;CODIGOFUNCCONTR", 6, pl::EncodeDate(2024, 5, 1)},
               {"CODIGOEMPRESA;CODIGOFUNCCONTR", 9, 0},
               {"", 9, 0}};
  for (const auto& caso : casos) {
    // The rows stay the same from case to case; only their order and the contract sought change.
    e.SetIndexFieldNames(caso.indice);
    c.FCodigoFuncContr = caso.contrato;
    const auto linha = MontarHistCalculoMensal(c, pl::Variant(1));
    if (caso.esperado == 0) {
      EXPECT_TRUE(Coluna(linha, "DATAESCALA").IsNull()) << caso.indice << " " << caso.contrato;
      EXPECT_TRUE(e.Eof()) << caso.indice;
    } else {
      EXPECT_DOUBLE_EQ(Coluna(linha, "DATAESCALA").AsDateTime(), caso.esperado) << caso.indice << " " << caso.contrato;
      // The right date is not enough: the cursor must also be left on a row of the contract
      // sought.
      EXPECT_EQ(e.FieldByName("CODIGOFUNCCONTR")->AsInteger(), caso.contrato) << caso.indice;
    }
  }
}

// A receipt and whether it fills the row: sequence 1 counts with percentage 0 and sequence 2 with
// 50, while the swapped pairs, 2 with 0 and 1 with 50, leave the receipt number null.
struct CasoRecibo {
  int seq;
  double percentual;
  bool preenche;
};

TEST_F(HistCalculoMensal, FeriasSemPeriodoComOReciboQuandoEleConta) {
  const CasoRecibo casos[] = {{1, 0, true}, {2, 50, true}, {2, 0, false}, {1, 50, false}};
  for (const auto& caso : casos) {
    Recibo(caso.seq, caso.percentual);
    const auto linha = MontarHistCalculoMensal(c, pl::Variant(1));
    // Null although the fixture sets FCodigoPerCalc to 3: a vacation is not tied to a calculation
    // period.
    EXPECT_TRUE(Coluna(linha, "CODIGOPERCALCULO").IsNull());
    EXPECT_EQ(Coluna(linha, "SEQRECIBOFERIAS").IsNull(), !caso.preenche) << caso.seq << " " << caso.percentual;
    if (caso.preenche) {
      EXPECT_DOUBLE_EQ(Coluna(linha, "DATAINICIAL").AsDateTime(), pl::EncodeDate(2023, 2, 1));
      EXPECT_DOUBLE_EQ(Coluna(linha, "DATAINICIALFERIAS").AsDateTime(), pl::EncodeDate(2024, 6, 10));
      EXPECT_EQ(Coluna(linha, "SEQRECIBOFERIAS").AsInteger(), caso.seq);
    }
    // A vacation reads the contract's first schedule entry.
    EXPECT_DOUBLE_EQ(Coluna(linha, "DATAESCALA").AsDateTime(), pl::EncodeDate(2020, 1, 1));
  }
}

}  // namespace
