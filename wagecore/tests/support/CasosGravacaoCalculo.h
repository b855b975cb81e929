/*
 * Checks how calculated payroll rows reach the database: writers queue rows in an insert block,
 * GravarBlocoCommandInsert sends the block and empties it, and the caller owns the transaction
 * around it. The tests follow that path for event rows, calculation memory lines, shares per class
 * type and instalment payments. Instalments take another route, from a map of values by day
 * matched against the dataset held in the container. The container carries the company, contract,
 * period and calculation type that decide which key columns are filled.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the flush of a block of
// calculated rows and the lines of the calculation memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxOGravacaoFuncPerCalculo.h"
#include "wagecore/results/nmoxOGravacaoNormal.h"

namespace teste {

// Gives each test its own opened database of the kind named by the parameter. The instalment
// fixture below builds on it.
class CasosGravacaoCalculo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // This returns from this SetUp only, so a derived SetUp has to test IsSkipped() before it uses
    // the database.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  // The table name is joined into the text because SQL does not take a table name as a bound
  // parameter.
  static int Contar(const std::string& tabela) {
    return pl::ExecutarSQL("SELECT COUNT(*) AS N FROM " + tabela)->FieldByName("N")->AsInteger();
  }
  // AddValues is positional: its seven values must follow this column order.
  pl::TCommandInsert BlocoEventos() const {
    return pl::TCommandInsert("CALCULOEVENTO",
                              "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
                              "REFEREVENTO, VALOREVENTO",
                              GetParam());
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosGravacaoCalculo, BlocoGravaAsLinhasEFicaVazio) {
  auto bloco = BlocoEventos();
  // Nine decimals in the base show that the value is not rounded to cents on its way to the table;
  // the read below allows a difference of 1e-9.
  bloco.AddValues({1, 1, 1, 10, 3000.123456789, 30.0, 3000.0});
  bloco.AddValues({1, 1, 1, 5043, 0.0, 0.0, 0.0});
  pl::nDMConexao()->StartTransaction(1);
  GravarBlocoCommandInsert(bloco);
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(bloco.Count(), 0);
  EXPECT_EQ(Contar("CALCULOEVENTO"), 2);
  auto ds = pl::ExecutarSQL("SELECT BASEEVENTO FROM CALCULOEVENTO WHERE CODIGOEVENTO = 10");
  EXPECT_NEAR(ds->FieldByName("BASEEVENTO")->AsFloat(), 3000.123456789, 1e-9);
  // An empty block runs nothing.
  GravarBlocoCommandInsert(bloco);
  EXPECT_EQ(Contar("CALCULOEVENTO"), 2);
}

// A failing row leaves the block empty and nothing committed: the rolled-back
// transaction takes the rows of earlier flushes of the same employee too,
// however long it was open.
TEST_P(CasosGravacaoCalculo, FalhaNoBlocoNaoDeixaLinhasGravadas) {
  auto con = pl::nDMConexao();
  // The limit is set before the transaction starts. Even at 0 the flushes must not commit by
  // themselves, or the row of the first block would survive the rollback.
  con->TempoForceCommitStartTransactionLimite = 0;
  con->StartTransaction(1);
  auto primeiro = BlocoEventos();
  primeiro.AddValues({1, 1, 1, 10, 1.0, 1.0, 1.0});
  // This flush succeeds, so its row is pending in the transaction when the second block fails.
  GravarBlocoCommandInsert(primeiro);
  auto segundo = BlocoEventos();
  segundo.AddValues({1, 1, 1, 20, 1.0, 1.0, 1.0});
  segundo.AddValues({1, 1, 1, 20, 1.0, 1.0, 1.0});  // duplicate key
  EXPECT_ANY_THROW(GravarBlocoCommandInsert(segundo));
  // The block is emptied on failure too, so a later flush cannot send the failed rows again.
  EXPECT_EQ(segundo.Count(), 0);
  con->RollBack(1);
  EXPECT_EQ(Contar("CALCULOEVENTO"), 0);
}

// Contract 7 of company 1, March 2024, with two INSS bracket lines left by
// event 5001.
inline void ContainerComDuasFaixas(TCalculoContainer& c) {
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 7;
  c.FCodigoPerCalc = 3;
  c.FCodigoTipoCalc = tncfNormal;
  c.FCompet = pl::EncodeDate(2024, 3, 1);
  TDadosFaixaINSS f1, f2;
  // The sixth argument is the bracket's amount: 1412.00 at 7.5% gives 105.90, and (2666.68 -
  // 1412.00) at 9% gives 112.92. The last two end up in IDEVENTO and DESCFORMULA.
  f1.Create(0, 1412.00, 7.5, 3000, 3000, 105.90, 1, "Faixa 1");
  f2.Create(1412.01, 2666.68, 9, 3000, 3000, 112.92, 2, "Faixa 2");
  c.FListaFaixaINSS[5001] = {f1, f2};
}

// Follows two bracket lines from the container to the table, with keys drawn from the generator
// because no reservation is passed.
TEST_P(CasosGravacaoCalculo, MemoriaUmaLinhaPorFaixaComSeqDoGerador) {
  TCalculoContainer c;
  ContainerComDuasFaixas(c);

  pl::TCommandInsert bloco("MEMORIACALCULO", kColunasMemoriaCalculo, GetParam());
  GravarMemoriaCalculo(c, bloco, 5002, 0);  // no bracket lines
  EXPECT_EQ(bloco.Count(), 0);
  pl::nDMConexao()->StartTransaction(1);
  // This only queues the lines; the table receives them at the flush below.
  GravarMemoriaCalculo(c, bloco, 5001, 0);
  ASSERT_EQ(bloco.Count(), 2);
  GravarBlocoCommandInsert(bloco);
  pl::nDMConexao()->Commit(1);

  auto ds = pl::ExecutarSQL(
      "SELECT SEQ, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, CODIGOEVENTO, IDEVENTO, VALOREVENTO, DESCFORMULA, "
      "CODIGOPROFTIPOAULA, COMPLEMENTAR FROM MEMORIACALCULO ORDER BY SEQ");
  ASSERT_EQ(ds->RecordCount(), 2);
  const auto seq1 = ds->FieldByName("SEQ")->AsLargeInt();
  EXPECT_EQ(ds->FieldByName("CODIGOPERCALCULO")->AsInteger(), 3);
  EXPECT_EQ(ds->FieldByName("CODIGOTIPOCALC")->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(ds->FieldByName("COMPET")->AsDateTime(), pl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(ds->FieldByName("IDEVENTO")->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOREVENTO")->AsFloat(), 105.90);
  EXPECT_EQ(ds->FieldByName("DESCFORMULA")->AsString(), "Faixa 1");
  // For a monthly calculation with class type 0, both optional keys are stored as NULL, not as 0.
  EXPECT_TRUE(ds->FieldByName("CODIGOPROFTIPOAULA")->IsNull());
  EXPECT_TRUE(ds->FieldByName("COMPLEMENTAR")->IsNull());
  ds->Next();
  // Only the order of the keys is required here, not that they are consecutive: the second bracket
  // must get the larger one.
  EXPECT_GT(ds->FieldByName("SEQ")->AsLargeInt(), seq1);
  EXPECT_EQ(ds->FieldByName("IDEVENTO")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("DESCFORMULA")->AsString(), "Faixa 2");
}

// Keys from a block of the generator: each request consecutive and after the
// one before, a new trip only when the block in hand cannot give them all,
// and the generator left past every key handed out.
TEST_P(CasosGravacaoCalculo, ReservaDaSequenciaEntregaOsValoresDoBlocoEmOrdem) {
  // Takes one value as the baseline, so the checks do not depend on where the generator stands.
  const std::int64_t antes = pl::PegarProximaSequence("GEN_SEQMEMORIACALCULO");
  TnReservaSequencia reserva("GEN_SEQMEMORIACALCULO", 5);
  struct Caso {
    int qtd;
    std::int64_t primeiro;  // after `antes`; trips leave the generator at 5, 10, 17 and 22
  };
  // Two requests of 2 use 1 to 4. The third does not fit in the single value left, so 5 is dropped
  // and a new block 6 to 10 starts. The request for 7 exceeds both the 2 values left and the block
  // size, so the trip takes exactly 7, 11 to 17. The last request opens 18 to 22.
  const Caso casos[] = {{2, 1}, {2, 3}, {2, 6}, {1, 8}, {7, 11}, {1, 18}};
  for (const Caso& k : casos) EXPECT_EQ(reserva.Proximo(nullptr, k.qtd), antes + k.primeiro) << k.qtd;
  // Forgotten values are never handed out again.
  reserva.Descartar();
  // 19 to 22 were discarded, so a new block 23 to 27 is fetched and the generator's own next value
  // is 28.
  EXPECT_EQ(reserva.Proximo(), antes + 23);
  EXPECT_EQ(pl::PegarProximaSequence("GEN_SEQMEMORIACALCULO"), antes + 28);

  // The event's lines take consecutive keys of the block, in bracket order.
  TCalculoContainer c;
  ContainerComDuasFaixas(c);
  pl::TCommandInsert bloco("MEMORIACALCULO", kColunasMemoriaCalculo, GetParam());
  // The block of 100 covers 29 to 128. The four lines use 29 to 32, and the generator still moves
  // on to 129.
  TnReservaSequencia memoria("GEN_SEQMEMORIACALCULO", 100);
  pl::nDMConexao()->StartTransaction(1);
  GravarMemoriaCalculo(c, bloco, 5001, 0, nullptr, &memoria);
  // The queued lines already hold contract 7, so the same container can be changed and reused for
  // contract 8 in the same block.
  c.FCodigoFuncContr = 8;
  GravarMemoriaCalculo(c, bloco, 5001, 0, nullptr, &memoria);
  GravarBlocoCommandInsert(bloco);
  pl::nDMConexao()->Commit(1);
  auto ds = pl::ExecutarSQL("SELECT SEQ, CODIGOFUNCCONTR, IDEVENTO FROM MEMORIACALCULO ORDER BY SEQ");
  ASSERT_EQ(ds->RecordCount(), 4);
  const std::pair<int, int> esperado[] = {{7, 1}, {7, 2}, {8, 1}, {8, 2}};
  for (int i = 0; i < 4; ++i, ds->Next()) {
    EXPECT_EQ(ds->FieldByName("SEQ")->AsLargeInt(), antes + 29 + i);
    EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), esperado[i].first);
    EXPECT_EQ(ds->FieldByName("IDEVENTO")->AsInteger(), esperado[i].second);
  }
  EXPECT_EQ(pl::PegarProximaSequence("GEN_SEQMEMORIACALCULO"), antes + 129);
}

// A complementary termination is keyed by its complement number: the period stays NULL although
// the container has 3. The class type comes from the fourth argument, with FUtilCalcProf switched
// on.
TEST_P(CasosGravacaoCalculo, MemoriaDeRescisaoEProfessorLevaAChaveDoTipo) {
  TCalculoContainer c;
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 7;
  c.FCodigoPerCalc = 3;
  c.FCodigoTipoCalc = tncfRescisaoCompl;
  c.FRescisaoComplementar = 2;
  c.FUtilCalcProf = true;
  c.FCompet = pl::EncodeDate(2024, 3, 1);
  TDadosFaixaINSS f;
  f.Create(0, 1412.00, 7.5, 1000, 1000, 75.0, 1, "Faixa 1");
  c.FListaFaixaINSS[5001] = {f};
  pl::TCommandInsert bloco("MEMORIACALCULO", kColunasMemoriaCalculo, GetParam());
  GravarMemoriaCalculo(c, bloco, 5001, 4);
  pl::nDMConexao()->StartTransaction(1);
  GravarBlocoCommandInsert(bloco);
  pl::nDMConexao()->Commit(1);
  auto ds = pl::ExecutarSQL("SELECT CODIGOPERCALCULO, COMPLEMENTAR, CODIGOPROFTIPOAULA FROM MEMORIACALCULO");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_TRUE(ds->FieldByName("CODIGOPERCALCULO")->IsNull());
  EXPECT_EQ(ds->FieldByName("COMPLEMENTAR")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("CODIGOPROFTIPOAULA")->AsInteger(), 4);
}

TEST_P(CasosGravacaoCalculo, PartesPorTipoDeAulaNaFolhaMensal) {
  TCalculoContainer c;
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 7;
  c.FCodigoPerCalc = 3;
  c.FCodigoTipoCalc = tncfNormal;
  // The container owns the parts through unique_ptr, so each one is moved into the list.
  auto parte = [&](int evento, int tipoAula, double base, double refer, double valor) {
    auto p = std::make_unique<TEventoTipoAula>(evento, tipoAula);
    p->Base = base;
    p->Referencia = refer;
    p->Valor = valor;
    c.FEventoCalculadoProf.push_back(std::move(p));
  };
  parte(10, 1, 1500.005, 40.126, 750.124);
  parte(10, 2, 0, 12, 0);  // nothing to show: skipped in the monthly block
  // A value alone is enough to keep the row, whereas the reference of 12 alone above is not.
  parte(10, 3, 0, 0, 80);
  parte(20, 1, 100, 1, 100);  // another event
  pl::TCommandInsert bloco("CALCULOPROF", ColunasEventoTipoAula(TnBlocoTipoAula::Normal), GetParam());
  pl::nDMConexao()->StartTransaction(1);
  GravarEventoTipoAula(c, bloco, 10);
  // Types 1 and 3 of event 10 remain; type 2 is skipped and event 20 was not asked for.
  ASSERT_EQ(bloco.Count(), 2);
  GravarBlocoCommandInsert(bloco);
  pl::nDMConexao()->Commit(1);
  auto ds = pl::ExecutarSQL(
      "SELECT SEQ, CODIGOPERCALCULO, CODIGOEVENTO, CODIGOPROFTIPOAULA, BASEEVENTO, REFEREVENTO, VALOREVENTO "
      "FROM CALCULOPROF ORDER BY CODIGOPROFTIPOAULA");
  ASSERT_EQ(ds->RecordCount(), 2);
  const auto seq = ds->FieldByName("SEQ")->AsLargeInt();
  EXPECT_EQ(ds->FieldByName("CODIGOPERCALCULO")->AsInteger(), 3);
  EXPECT_EQ(ds->FieldByName("CODIGOPROFTIPOAULA")->AsInteger(), 1);
  // Reference and value are rounded to two decimals: 40.126 becomes 40.13 and 750.124 becomes
  // 750.12.
  EXPECT_DOUBLE_EQ(ds->FieldByName("REFEREVENTO")->AsFloat(), 40.13);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOREVENTO")->AsFloat(), 750.12);
  ds->Next();
  EXPECT_EQ(ds->FieldByName("CODIGOPROFTIPOAULA")->AsInteger(), 3);
  EXPECT_NE(ds->FieldByName("SEQ")->AsLargeInt(), seq);

  // A termination keeps the share without base and value.
  c.FCodigoTipoCalc = tncfRescisao;
  // The termination layout has its own column list, so it needs a separate block. All three parts
  // of event 10 are queued, including type 2, which the monthly block leaves out.
  pl::TCommandInsert resc("CALCULOPROF", ColunasEventoTipoAula(TnBlocoTipoAula::Rescisao), GetParam());
  GravarEventoTipoAula(c, resc, 10);
  EXPECT_EQ(resc.Count(), 3);
}

// Instalments of a split payment on the 10th, 20th and 30th of March.
class CasosGravacaoParcelas : public CasosGravacaoCalculo {
 protected:
  void SetUp() override {
    CasosGravacaoCalculo::SetUp();
    // The skip in the base SetUp does not stop this function; without this check the inserts would
    // run with no database open.
    if (IsSkipped()) return;
    for (int dia : {10, 20, 30})
      pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULOPARC (CODIGOEMPRESA, CODIGOPERCALCULO, DATAPGTO) VALUES (1, 3, :D)",
                            pl::Variant::FromDate(pl::EncodeDate(2024, 3, dia)));
    // An instalment of period 4, present in the dataset to show that the writer filters by the
    // container's period.
    pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULOPARC (CODIGOEMPRESA, CODIGOPERCALCULO, DATAPGTO) VALUES (1, 4, :D)",
                          pl::Variant::FromDate(pl::EncodeDate(2024, 4, 10)));
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoPerCalc = 3;
    // The rows come sorted by company, period and date. The dataset must be loaded after the
    // inserts above.
    c.FcurPeriodoCalculoParc = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOPERCALCULO, DATAPGTO FROM PERIODOCALCULOPARC ORDER BY 1, 2, 3");
  }
  // The value map is keyed by whole day number, so the date is cut to an integer.
  static int Dia(int d) { return static_cast<int>(pl::EncodeDate(2024, 3, d)); }
  TCalculoContainer c;
};

TEST_P(CasosGravacaoParcelas, UmaLinhaPorParcelaComValor) {
  // Each entry tests one rule: the 10th is payable, the 30th is zero, and 10 April has a value and
  // a dataset row but under period 4. The 20th is left out of the map on purpose.
  const std::map<int, double> valores{{Dia(10), 1000.0}, {Dia(30), 0.0},
                                      {static_cast<int>(pl::EncodeDate(2024, 4, 10)), 50.0}};
  pl::nDMConexao()->StartTransaction(1);
  GravarFuncPerCalculoPgto(c, valores);
  pl::nDMConexao()->Commit(1);
  // The 20th has no value and the 30th is 0: neither is written; April
  // belongs to another period.
  auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTO, VALORLIQUIDO FROM FUNCPERCALCULOPGTO");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 7);
  EXPECT_EQ(ds->FieldByName("CODIGOPERCALCULO")->AsInteger(), 3);
  EXPECT_DOUBLE_EQ(ds->FieldByName("DATAPGTO")->AsDateTime(), pl::EncodeDate(2024, 3, 10));
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALORLIQUIDO")->AsFloat(), 1000.0);
}

TEST_P(CasosGravacaoParcelas, ParcelaNegativaParaOEmpregadoSemGravarParcela) {
  // One cent below zero is enough to refuse the payment, even with valid instalments before and
  // after it.
  const std::map<int, double> valores{{Dia(10), 1000.0}, {Dia(20), -0.01}, {Dia(30), 200.0}};
  pl::nDMConexao()->StartTransaction(1);
  // Stays empty if nothing is thrown, which makes the message comparison fail.
  std::string mensagem;
  try {
    GravarFuncPerCalculoPgto(c, valores);
  } catch (const std::exception& e) {
    mensagem = e.what();
  }
  // The exception leaves the transaction open, so it is ended here before the table is counted.
  pl::nDMConexao()->RollBack(1);
  // The whole text is compared, line breaks included, and it must name the date of the negative
  // instalment, the 20th.
  EXPECT_EQ(mensagem,
            "Não será gerado o Pagamento Parcial pois há parcelas com o valor negativo. \r\nEmpresa: 1 "
            "\r\nPeríodo Cálculo: 3 \r\nContrato Empregado: 7\r\nData Parcela: " +
                pl::DateToStr(pl::EncodeDate(2024, 3, 20)));
  EXPECT_EQ(Contar("FUNCPERCALCULOPGTO"), 0);
}

}  // namespace teste
