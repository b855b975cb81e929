// Establishment settings read by name and the GPS split in force at a date.
#include <gtest/gtest.h>

#include <memory>

#include "platform/brand/ControleEstab.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

using namespace pl;

// Establishment 1 has an accounting row in CFGESTABCTB and establishment 2 has none, so each
// setting can be read both with and without its row.
class ControleEstabTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(TTipoCon::FireBird);
    db_->Abrir();
    ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'A')");
    ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')");
    ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial')");
    ExecutarSQLDireto(
        "INSERT INTO CFGESTABCTB (CODIGOEMPRESA, CODIGOESTAB, USACONTABILIDADE, DATAINICIALEXERC, "
        "DATAFINALEXERC) "
        "VALUES (1, 1, '1', DATE '2024-01-01', DATE '2024-12-31')");
  }
  // The connection is closed before the database it works on is dropped.
  void TearDown() override {
    FecharConexao();
    db_.reset();
  }
  std::unique_ptr<TBancoTeste> db_;
};

// The settings are asked by column name in mixed case, and one lookup serves both CFGESTABCTB
// (UsaContabilidade) and ESTAB (NomeEstab).
TEST_F(ControleEstabTeste, ConfiguracaoPorNomeEQuebraGPSVigente) {
  TnDMControleEstab& c = *ControleEstab();
  EXPECT_TRUE(c.AsBoolean(1, 1, "UsaContabilidade"));
  EXPECT_EQ(c.AsDateTime(1, 1, "DataFinalExerc"), EncodeDate(2024, 12, 31));
  EXPECT_EQ(c.Valor(1, 1, "NomeEstab").AsString(), "Matriz");
  // No accounting settings, or no establishment: false and no date.
  EXPECT_FALSE(c.AsBoolean(1, 2, "UsaContabilidade"));
  // A TDateTime of 0 stands for no date, so callers must test for it before using the value.
  EXPECT_EQ(c.AsDateTime(1, 2, "DataInicialExerc"), 0);
  EXPECT_FALSE(c.AsBoolean(7, 1, "UsaContabilidade"));
  // A name is a column name or nothing.
  EXPECT_THROW(c.Valor(1, 1, "1 FROM ESTAB; --"), Exception);
  // Neither the reads nor the refused name may leave a transaction open on the shared connection.
  EXPECT_FALSE(nDMConexao()->EmTransacao());

  ExecutarSQLDireto(
      "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, QUEBRAGPS) VALUES (1, DATE '2020-01-01', "
      "1)");
  ExecutarSQLDireto(
      "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, QUEBRAGPS) VALUES (1, DATE '2024-04-01', "
      "2)");
  // The row with the latest DATAOPCAO not after the date wins, its own day included: 31/12/2019
  // precedes both rows and gives 0, 31/03/2024 still takes the 2020 row, and 01/04/2024 takes the
  // new one. Company 2 has no rows and gives 0.
  EXPECT_EQ(PegarQuebraGPS(1, EncodeDate(2019, 12, 31)), 0);
  EXPECT_EQ(PegarQuebraGPS(1, EncodeDate(2024, 3, 31)), 1);
  EXPECT_EQ(PegarQuebraGPS(1, EncodeDate(2024, 4, 1)), 2);
  EXPECT_EQ(PegarQuebraGPS(2, EncodeDate(2024, 4, 1)), 0);
}

// Cross compensation from the configured competence on; a company without
// the date (or without the configuration row) never.
TEST_F(ControleEstabTeste, CompensacaoCruzadaDesdeACompetenciaConfigurada) {
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'B')");
  ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, DATACOMPENSACAOCRUZADA) VALUES (1, DATE '2024-05-01')");
  // Company 2 has the row but a null date, while company 3 below has no row at all; both must
  // answer false.
  ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (2)");
  // The two sides of the limit: the day before the configured date is refused and the date itself
  // accepted.
  EXPECT_FALSE(EmpresaConfigParaCompCruzada(1, EncodeDate(2024, 4, 30)));
  EXPECT_TRUE(EmpresaConfigParaCompCruzada(1, EncodeDate(2024, 5, 1)));
  EXPECT_TRUE(EmpresaConfigParaCompCruzada(1, EncodeDate(2025, 1, 15)));
  EXPECT_FALSE(EmpresaConfigParaCompCruzada(2, EncodeDate(2025, 1, 1)));
  EXPECT_FALSE(EmpresaConfigParaCompCruzada(3, EncodeDate(2025, 1, 1)));
  // A function set here replaces the rule read from the database, for company 1 as for the others.
  // It is held outside the fixture, so the empty function must put the database rule back before
  // the test ends.
  DefinirEmpresaConfigParaCompCruzada([](int, double) { return false; });
  EXPECT_FALSE(EmpresaConfigParaCompCruzada(1, EncodeDate(2025, 1, 1)));
  DefinirEmpresaConfigParaCompCruzada({});
  EXPECT_TRUE(EmpresaConfigParaCompCruzada(1, EncodeDate(2025, 1, 1)));
  EXPECT_FALSE(nDMConexao()->EmTransacao());
}

}  // namespace
