// PostgreSQL: the per-contract removal of a recalculation reaches the
// contract's rows through an index condition on the contract, whether or not
// the server has analysed the freshly filled result tables yet. Through the
// company-and-period indexes each contract's removal would read the whole
// period of the company.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/repo/RepositorioSQL.h"

namespace {

struct TCasoPlano {
  const char* nome;
  bool analisadas;     // ANALYZE after the tables were filled
  bool planoGenerico;  // the plan a prepared statement keeps after its first runs
};

class RemocaoCalculoPlanoPg : public ::testing::TestWithParam<TCasoPlano> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(pl::TTipoCon::PostgreSQL);
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
  }
  // The session's settings go with the connection.
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

// The plan of a stored statement for contract 7 of company 1 in period 5,
// one line a row.
std::string Plano(const std::string& nome) {
  const std::string texto = pl::PegarSQLArmazenado(nome, pl::TTipoCon::PostgreSQL).texto;
  auto ds = pl::ExecutarSQL("EXPLAIN " + texto, pl::Variant({1, 7, 5}));
  std::string plano;
  for (ds->First(); !ds->Eof(); ds->Next()) plano += ds->Fields(0)->AsString() + "\n";
  return plano;
}

TEST_P(RemocaoCalculoPlanoPg, CadaContratoPeloIndiceDoContrato) {
  // Two periods of 2,000 contracts just recorded, 10 events each.
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) "
      "SELECT 1, F, P FROM generate_series(1, 2000) F, generate_series(4, 5) P");
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO) "
      "SELECT 1, F, P, E FROM generate_series(1, 2000) F, generate_series(4, 5) P, generate_series(1, 10) E");
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ) "
      "SELECT 1, F, P, E, 1 FROM generate_series(1, 2000) F, generate_series(4, 5) P, generate_series(1, 10) "
      "E");
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULOEVENTODIF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "CODIGOEVENTOBASE, SEQ) SELECT 1, F, P, E, E, P * 100 + E FROM generate_series(1, 2000) F, "
      "generate_series(4, 5) P, generate_series(1, 10) E");
  if (GetParam().analisadas) pl::nDMConexao()->ExecuteDirect("ANALYZE");
  if (GetParam().planoGenerico) pl::nDMConexao()->ExecuteDirect("SET plan_cache_mode = force_generic_plan");

  // The tables that also have an index led by company and period, and the
  // rows of one contract in one period.
  const struct {
    const char* nome;
    const char* tabela;
    int porContrato;
  } kRemocoes[] = {{"FuncPerCalculoDel", "FUNCPERCALCULO", 1},
                   {"CalculoEventoDel1", "CALCULOEVENTO", 10},
                   {"CalculoRateioDel1", "CALCULORATEIO", 10},
                   {"CalculoEventoDifDel1", "CALCULOEVENTODIF", 10}};
  for (const auto& r : kRemocoes) {
    const std::string plano = Plano(r.nome);
    SCOPED_TRACE(std::string(r.nome) + "\n" + plano);
    EXPECT_EQ(plano.find("Seq Scan"), std::string::npos);
    const std::size_t i = plano.find("Index Cond:");
    ASSERT_NE(i, std::string::npos);
    EXPECT_NE(plano.substr(i, plano.find('\n', i) - i).find("codigofunccontr"), std::string::npos);
    // Only the contract's rows of the period go.
    pl::ExecutarSQLDireto(r.nome, pl::Variant({1, 7, 5}));
    const auto ds =
        pl::ExecutarSQL(std::string("SELECT COUNT(*) AS N, SUM(CASE WHEN CODIGOFUNCCONTR = 7 THEN 1 "
                                    "ELSE 0 END) AS C FROM ") +
                        r.tabela);
    EXPECT_EQ(ds->FieldByName("N")->AsInteger(), (2 * 2000 - 1) * r.porContrato);
    EXPECT_EQ(ds->FieldByName("C")->AsInteger(), r.porContrato);  // its other period
  }
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, RemocaoCalculoPlanoPg,
                         ::testing::Values(TCasoPlano{"SemEstatisticas", false, false},
                                           TCasoPlano{"SemEstatisticasPlanoGenerico", false, true},
                                           TCasoPlano{"Analisadas", true, false},
                                           TCasoPlano{"AnalisadasPlanoGenerico", true, true}),
                         [](const ::testing::TestParamInfo<TCasoPlano>& i) {
                           return std::string(i.param.nome);
                         });

}  // namespace
