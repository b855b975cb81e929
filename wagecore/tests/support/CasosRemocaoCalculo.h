#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: removal of the results
// an earlier run of a monthly payroll left.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"

namespace teste {

// Contracts 1 and 2 of company 1 calculated in period 5 (March 2024) and in
// period 4 (February).
class CasosRemocaoCalculo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    const auto marco = pl::Variant::FromDate(pl::EncodeDate(2024, 3, 1));
    const auto fevereiro = pl::Variant::FromDate(pl::EncodeDate(2024, 2, 1));
    int chave = 0;
    for (int contrato : {1, 2}) {
      for (int periodo : {4, 5}) {
        pl::ExecutarSQLDireto(
            "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :F, :P)",
            pl::Variant({contrato, periodo}));
        ++chave;
        pl::ExecutarSQLDireto(
            "INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) "
            "VALUES (:K, 1, :F, :P)",
            pl::Variant({chave, contrato, periodo}));
        pl::ExecutarSQLDireto("INSERT INTO CREDITOFOLHA (CHAVECREDITOFOLHA, CHAVEDEBITOFOLHA) VALUES (:K, :K)",
                              pl::Variant({chave}));
        pl::ExecutarSQLDireto(
            "INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, CODIGOPERCALCULO) "
            "VALUES (1, :F, :D, 1, :C, :P)",
            pl::Variant({contrato, pl::Variant::FromDate(pl::EncodeDate(2024, 1, 10)),
                         periodo == 5 ? marco : fevereiro, periodo}));
      }
      for (const auto& compet : {fevereiro, marco}) {
        pl::ExecutarSQLDireto("INSERT INTO CAGEDREMUN (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, VALORREMUN) "
                              "VALUES (1, :F, :C, 100)",
                              pl::Variant({contrato, compet}));
        pl::ExecutarSQLDireto("INSERT INTO CALCCONTRSIND (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET) VALUES (1, :F, :C)",
                              pl::Variant({contrato, compet}));
      }
    }
    c.FCodigoTipoCalc = 1;
    c.FRecalcular = true;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = pl::EncodeDate(2024, 3, 1);
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    // Both admitted on 10 March: the CAGED remuneration goes too.
    c.FcurFuncionario = pl::ExecutarSQL(
        "SELECT 0 AS ID, CODIGOEMPRESA, CODIGOFUNCCONTR, 0 AS NADA, CAST('2024-03-10' AS DATE) AS DATAADM, "
        "CAST(NULL AS DATE) AS DATADEM FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 5 ORDER BY 3");
    apoio.ConfigurarPeriodo = [this] { c.FCodigoPerCalc = 5; };
    apoio.PodeCalcularContribSindical = true;
  }
  void TearDown() override {
    c.FcurFuncionario.reset();
    pl::FecharConexao();
    db_.reset();
  }
  static int Contar(const std::string& sql) {
    return pl::ExecutarSQL("SELECT COUNT(*) AS N FROM " + sql)->FieldByName("N")->AsInteger();
  }
  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c;
  TnApoioRemocaoRecalc apoio;
};

TEST_P(CasosRemocaoCalculo, RecalculoRemoveSoOPeriodoDaExecucao) {
  pl::nDMConexao()->StartTransaction(1);
  DeletarDadosRecalc(c, apoio);
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOPERCALCULO = 5"), 0);
  EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOPERCALCULO = 4"), 2);
  EXPECT_EQ(Contar("DEBITOFOLHA WHERE CODIGOPERCALCULO = 5"), 0);
  EXPECT_EQ(Contar("DEBITOFOLHA WHERE CODIGOPERCALCULO = 4"), 2);
  EXPECT_EQ(Contar("CREDITOFOLHA"), 4);  // a real run leaves the credits
  EXPECT_EQ(Contar("VALEPARCELA WHERE CODIGOPERCALCULO IS NULL"), 2);
  EXPECT_EQ(Contar("CAGEDREMUN"), 2);
  EXPECT_EQ(Contar("CALCCONTRSIND"), 2);
  EXPECT_EQ(c.FCodigoEmpresa, 1);
}

TEST_P(CasosRemocaoCalculo, SimulacaoDeMediasRemoveOsCreditosAntesDosDebitos) {
  c.FSimulado = tsCalMedia;
  pl::nDMConexao()->StartTransaction(1);
  DeletarDadosRecalc(c, apoio);
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Contar("CREDITOFOLHA"), 2);
  EXPECT_EQ(Contar("DEBITOFOLHA"), 2);
  EXPECT_EQ(Contar("CREDITOFOLHA C JOIN DEBITOFOLHA D ON D.CHAVEDEBITOFOLHA = C.CHAVEDEBITOFOLHA"), 2);
}

TEST_P(CasosRemocaoCalculo, EmpresaComCompetenciaPosteriorMantemTudo) {
  apoio.TemEmpComCalcCompetPosterior = [](int empresa) { return empresa == 1; };
  pl::nDMConexao()->StartTransaction(1);
  DeletarDadosRecalc(c, apoio);
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Contar("FUNCPERCALCULO"), 4);
  EXPECT_EQ(Contar("CAGEDREMUN"), 4);
}

// Employees of two companies, each company in its own period, and the CAGED
// remuneration only of those admitted in the month: each statement removes
// the rows of its own employees only. The references of other periods to
// the recalculated period's taxes are cleared, whatever their company.
TEST_P(CasosRemocaoCalculo, CadaEmpresaNoSeuPeriodoECadaContratoComSuasRemocoes) {
  const struct {
    int periodo;
    pl::Variant empresaImp, periodoImp;
  } periodos[] = {{5, 1, 5},                                // the same period code: kept
                  {6, 1, 5},                                // another period: cleared
                  {7, pl::Variant::Null(), pl::Variant::Null()},
                  {8, 1, 4}};                               // taxes of another period: kept
  for (const auto& p : periodos)
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEMPRESAIMP, "
        "CODIGOPERCALCIMP) VALUES (2, 1, :P, :E, :I)",
        pl::Variant({p.periodo, p.empresaImp, p.periodoImp}));
  pl::ExecutarSQLDireto("INSERT INTO CAGEDREMUN (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, VALORREMUN) "
                        "VALUES (2, 1, :C, 100)",
                        pl::Variant({pl::Variant::FromDate(pl::EncodeDate(2024, 3, 1))}));
  // Contract 2 of company 1 was admitted long before: its CAGED row stays.
  c.FcurFuncionario = pl::ExecutarSQL(
      "SELECT 0 AS ID, CODIGOEMPRESA, CODIGOFUNCCONTR, 0 AS NADA, CASE WHEN CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 "
      "THEN CAST('2020-01-01' AS DATE) ELSE CAST('2024-03-10' AS DATE) END AS DATAADM, CAST(NULL AS DATE) AS DATADEM "
      "FROM FUNCPERCALCULO WHERE (CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 5) "
      "OR (CODIGOEMPRESA = 2 AND CODIGOPERCALCULO = 7) ORDER BY 2, 3");
  apoio.ConfigurarPeriodo = [this] { c.FCodigoPerCalc = c.FCodigoEmpresa == 1 ? 5 : 7; };
  pl::nDMConexao()->StartTransaction(1);
  DeletarDadosRecalc(c, apoio);
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 4"), 2);
  EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 5"), 0);
  EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOPERCALCULO = 5"), 1);
  EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOPERCALCULO = 7"), 0);
  EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOEMPRESAIMP IS NOT NULL"), 2);
  EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOPERCALCULO = 6 AND CODIGOEMPRESAIMP IS NULL "
                   "AND CODIGOPERCALCIMP IS NULL"),
            1);
  EXPECT_EQ(Contar("DEBITOFOLHA WHERE CODIGOPERCALCULO = 5"), 0);
  EXPECT_EQ(Contar("VALEPARCELA WHERE CODIGOPERCALCULO IS NULL"), 2);
  EXPECT_EQ(Contar("CAGEDREMUN WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"), 1);
  EXPECT_EQ(Contar("CAGEDREMUN WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"), 2);
  EXPECT_EQ(Contar("CAGEDREMUN WHERE CODIGOEMPRESA = 2"), 0);
  EXPECT_EQ(Contar("CALCCONTRSIND"), 2);
  EXPECT_EQ(c.FCodigoEmpresa, 2);
}

// A failure at the second employee: the rollback of the run's transaction
// brings back the first employee's results too, however long it was open.
TEST_P(CasosRemocaoCalculo, FalhaNoMeioDesfazTodaARemocao) {
  pl::nDMConexao()->TempoForceCommitStartTransactionLimite = 0;
  int chamadas = 0;
  apoio.ConfigurarPeriodo = [&] {
    if (++chamadas == 2) throw pl::Exception("Período de Cálculo não encontrado. ");
    c.FCodigoPerCalc = 5;
  };
  pl::nDMConexao()->StartTransaction(1);
  std::string mensagem;
  try {
    DeletarDadosRecalc(c, apoio);
  } catch (const std::exception& e) {
    mensagem = e.what();
  }
  pl::nDMConexao()->RollBack(1);
  EXPECT_EQ(mensagem, "Remoção dados recálculo, erro: \r\nPeríodo de Cálculo não encontrado. ");
  EXPECT_EQ(Contar("FUNCPERCALCULO"), 4);
  EXPECT_EQ(Contar("DEBITOFOLHA"), 4);
  EXPECT_EQ(Contar("CAGEDREMUN"), 4);
}

// Contract by contract, each under its save point, as the run removes them
// before recording each employee: the second contract's last statement fails
// on the server after its others ran (on PostgreSQL they went together,
// already prepared by the first contract). The failure raises in that
// contract's removal with the text the statement raises alone; the save
// point brings back all of that contract's rows and the first contract's
// removal stands.
TEST_P(CasosRemocaoCalculo, ContratoAContratoFalhaSoDoSeuContrato) {
  TnPlanoRemocao plano = PlanejarRemocaoRecalc(c, apoio);
  const char* divide = "UPDATE CAGEDREMUN SET VALORREMUN = VALORREMUN / :Z WHERE CODIGOEMPRESA = :E AND "
                       "CODIGOFUNCCONTR = :F";
  plano.Adicionar(1, 2, divide, {0, 1, 2});
  pl::TnDMConexao* con = pl::nDMConexao();
  con->StartTransaction(1);
  std::string sozinho;
  {
    pl::TSavePoint ponto(con);
    try {
      pl::ExecutarSQLLote(divide, {{0, 1, 2}});
    } catch (const std::exception& e) {
      sozinho = e.what();
    }
  }
  ASSERT_FALSE(sozinho.empty());
  std::vector<std::string> falhas(2);
  for (int contrato : {1, 2}) {
    pl::TSavePoint ponto(con);
    try {
      plano.ExecutarContrato(1, contrato);
      ponto.Liberar();
    } catch (const std::exception& e) {
      falhas[static_cast<std::size_t>(contrato - 1)] = e.what();
    }
  }
  con->Commit(1);
  EXPECT_EQ(falhas, (std::vector<std::string>{"", sozinho}));
  EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 5"), 0);
  EXPECT_EQ(Contar("DEBITOFOLHA WHERE CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 5"), 0);
  EXPECT_EQ(Contar("CAGEDREMUN WHERE CODIGOFUNCCONTR = 1"), 1);
  EXPECT_EQ(Contar("FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 2 AND CODIGOPERCALCULO = 5"), 1);
  EXPECT_EQ(Contar("DEBITOFOLHA WHERE CODIGOFUNCCONTR = 2 AND CODIGOPERCALCULO = 5"), 1);
  EXPECT_EQ(Contar("VALEPARCELA WHERE CODIGOFUNCCONTR = 2 AND CODIGOPERCALCULO = 5"), 1);
  EXPECT_EQ(Contar("CAGEDREMUN WHERE CODIGOFUNCCONTR = 2"), 2);
  EXPECT_EQ(Contar("CALCCONTRSIND WHERE CODIGOFUNCCONTR = 2"), 2);
}

TEST_P(CasosRemocaoCalculo, ContribuicaoSindicalDaCompetenciaDosContratosDaExecucao) {
  c.FEmpresas = "1";
  c.FFuncs = "2..5";
  pl::nDMConexao()->StartTransaction(1);
  DeletarContrSind(c);
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Contar("CALCCONTRSIND"), 3);
  EXPECT_EQ(Contar("CALCCONTRSIND WHERE CODIGOFUNCCONTR = 2 AND COMPET = '2024-03-01'"), 0);

  // A selection that is not a list of codes never reaches the statement.
  c.FFuncs = "1) OR (1=1";
  try {
    DeletarContrSind(c);
    FAIL();
  } catch (const pl::Exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Remoção dados CalcContribSind normais, erro: \r\n", 0), 0u);
  }
  EXPECT_EQ(Contar("CALCCONTRSIND"), 3);
}

// The contracts read once for the pass are exactly those the per-contract
// insertion inserts for: the union entry in force at the period's end
// discounts the contribution in the competence's month.
TEST_P(CasosRemocaoCalculo, ContribuicaoSindicalSoDosContratosQueADescontamNoMes) {
  auto sindicato = [](int empresa, int contrato, const char* data, const char* desconta, int mes) {
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, DESCCONTRIBSIND, "
        "MESCONTRIBSIND) VALUES (:E, :F, CAST(:D AS DATE), 1, :X, :M)",
        pl::VarArrayOf({empresa, contrato, data, desconta, mes}));
  };
  for (int contrato : {3, 4, 5, 6, 7})
    pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (7, 1, :F)",
                          pl::Variant(contrato));
  pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (8, 2, 1)");
  sindicato(1, 3, "2024-01-01", "1", 3);
  sindicato(1, 4, "2023-01-01", "1", 3);  // no longer in force
  sindicato(1, 4, "2024-02-01", "0", 3);
  sindicato(1, 5, "2024-01-01", "1", 4);  // another month
  sindicato(1, 6, "2024-01-01", "1", 3);
  sindicato(1, 6, "2024-04-01", "0", 3);  // after the period
  sindicato(2, 1, "2024-01-01", "1", 3);  // another run's contract
  const std::set<std::pair<int, int>> esperados{{1, 3}, {1, 6}};
  EXPECT_EQ(ContratosContribSindDoMes(c, 7), esperados);
  pl::nDMConexao()->StartTransaction(1);
  for (int contrato : {3, 4, 5, 6, 7}) InserirCalcContrSindContrato(c, 7, 1, contrato);
  pl::nDMConexao()->Commit(1);
  std::set<std::pair<int, int>> inseridos;
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR FROM CALCCONTRSIND WHERE CODIGOFUNCCONTR > 2 AND COMPET = '2024-03-01'");
  for (ds->First(); !ds->Eof(); ds->Next()) inseridos.insert({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()});
  EXPECT_EQ(inseridos, esperados);
  // Each contract's contribution once a year: the set stays, the insertion
  // finds the rows and adds none.
  pl::nDMConexao()->StartTransaction(1);
  for (int contrato : {3, 6}) InserirCalcContrSindContrato(c, 7, 1, contrato);
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Contar("CALCCONTRSIND WHERE CODIGOFUNCCONTR > 2"), 2);
  EXPECT_EQ(ContratosContribSindDoMes(c, 7), esperados);
}

// A recalculated payroll gives its loan instalments back as they were
// before the run marked them (discount kind 1, no period), so the next run
// finds and discounts them again.
TEST_P(CasosRemocaoCalculo, RecalculoDevolveParcelasDescontadas) {
  pl::ExecutarSQLDireto("UPDATE VALEPARCELA SET TIPODESCONTO = 4 WHERE CODIGOPERCALCULO IS NOT NULL");
  for (int vez = 0; vez < 2; ++vez) {
    pl::nDMConexao()->StartTransaction(1);
    DeletarDadosRecalc(c, apoio);
    pl::nDMConexao()->Commit(1);
    EXPECT_EQ(Contar("VALEPARCELA WHERE CODIGOPERCALCULO IS NULL AND TIPODESCONTO = 1"), 2);
    EXPECT_EQ(Contar("VALEPARCELA WHERE CODIGOPERCALCULO = 4 AND TIPODESCONTO = 4"), 2);
    // The run discounts them again.
    pl::ExecutarSQLDireto("UPDATE VALEPARCELA SET TIPODESCONTO = 4, CODIGOPERCALCULO = 5 "
                          "WHERE CODIGOPERCALCULO IS NULL");
  }
}

// A recalculated termination gives back the instalments it marked without
// a period, from its competence on; a discount of an earlier competence
// stays.
TEST_P(CasosRemocaoCalculo, RecalculoDaRescisaoDevolveSuasParcelas) {
  const auto abril = pl::Variant::FromDate(pl::EncodeDate(2024, 4, 1));
  const auto janeiro = pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1));
  for (const auto& compet : {abril, janeiro})
    pl::ExecutarSQLDireto(
        "INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, TIPODESCONTO) "
        "VALUES (1, 1, :D, 2, :C, 4)",
        pl::Variant({pl::Variant::FromDate(pl::EncodeDate(2024, 1, 10)), compet}));
  c.FCodigoTipoCalc = 60;
  pl::nDMConexao()->StartTransaction(1);
  ExecutarRemocao(1, 1, ComandosRemocaoRecalc(c, false, false));
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Contar("VALEPARCELA WHERE SEQ = 2 AND COMPET > '2024-03-01' AND TIPODESCONTO = 1"), 1);
  EXPECT_EQ(Contar("VALEPARCELA WHERE SEQ = 2 AND COMPET < '2024-03-01' AND TIPODESCONTO = 4"), 1);
  // The March instalment of the month's payroll (period 5) is given back too.
  EXPECT_EQ(Contar("VALEPARCELA WHERE CODIGOFUNCCONTR = 1 AND SEQ = 1 AND CODIGOPERCALCULO IS NULL"), 1);
}

}  // namespace teste
