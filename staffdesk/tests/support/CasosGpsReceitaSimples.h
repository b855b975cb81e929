/*
 * Runs the screen registered as TnMoxDPGpsReceitaSimples against a seeded test database and
 * compares the GPSRECEITASIMPLES rows it leaves, as one line of text. The fixture opens the
 * database, seeds it and loads the plugin, in that order, before a test creates the screen by
 * name. The tests then set the screen's parameters as text, execute it and read the table back.
 * What one run hands to the next is the table itself, since the screen is created anew for a run
 * and destroyed after it.
 */
#pragma once
// The Simples revenue split of a competence: company 1 with two
// establishments (one with totals of annex IV, other annexes, a reducing
// type 2 and a classification "6"; one without totals), company 2 outside
// the selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"

namespace teste_gps_receita_simples {

// The parameter is the connection type, so one set of expectations has to hold for whichever
// databases the suite is instantiated with. TEST_P bodies run only under an
// INSTANTIATE_TEST_SUITE_P, which the including source supplies.
class GpsReceitaSimplesFixture : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // The database must be open before the seeds, and the plugin loaded before CriarDMNovo looks up
  // a screen by its class name.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // A null database means this connection type is not configured. GTEST_SKIP returns from SetUp
    // here, so Abrir is not reached through the null pointer and the test body does not run;
    // TearDown still does.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // Companies and operations come before the rows that refer to them. The dates test the month's
    // edges: 250.50 on 31 March counts, 5000.00 on 1 April does not. Establishment 2 gets no
    // totals on purpose, to show that it still receives a row of zeros.
    const char* sql[] = {
        "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
        "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB) VALUES (1, 1)",
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB) VALUES (1, 2)",
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB) VALUES (2, 1)",
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, CLASSIFOPERACAOFIS) VALUES (10, '1.01')",
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, CLASSIFOPERACAOFIS) VALUES (11, '5.02')",
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, CLASSIFOPERACAOFIS) VALUES (12, '4.01')",
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, CLASSIFOPERACAOFIS) VALUES (13, '6.01')",
        "INSERT INTO TOTALSSIMPLESFEDERALDET (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS, TIPO, VALORTOTAL) "
        "VALUES (1, 1, DATE '2025-03-05', 10, 1, 1000.00)",
        "INSERT INTO TOTALSSIMPLESFEDERALDET (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS, TIPO, VALORTOTAL) "
        "VALUES (1, 1, DATE '2025-03-31', 11, 1, 250.50)",
        "INSERT INTO TOTALSSIMPLESFEDERALDET (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS, TIPO, VALORTOTAL) "
        "VALUES (1, 1, DATE '2025-03-10', 10, 2, 100.00)",
        "INSERT INTO TOTALSSIMPLESFEDERALDET (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS, TIPO, VALORTOTAL) "
        "VALUES (1, 1, DATE '2025-03-15', 12, 1, 700.00)",
        "INSERT INTO TOTALSSIMPLESFEDERALDET (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS, TIPO, VALORTOTAL) "
        "VALUES (1, 1, DATE '2025-03-15', 13, 1, 999.00)",
        // another month
        "INSERT INTO TOTALSSIMPLESFEDERALDET (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS, TIPO, VALORTOTAL) "
        "VALUES (1, 1, DATE '2025-04-01', 12, 1, 5000.00)",
    };
    for (const char* s : sql) pl::ExecutarSQLDireto(s);
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
  }
  // Also runs after a skipped SetUp, when modulo_ still has its initial empty value and there is
  // nothing to unload. The database outlives the plugin, because banco_ is destroyed with the
  // fixture, after TearDown.
  void TearDown() override {
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }
  // Takes "0" to keep existing rows or "1" to overwrite them. The cast is unchecked: it relies on
  // the registered class deriving from TnDMDovodOroza. No result code is read, so callers judge a
  // run by the rows in the table.
  void Rodar(const char* sobrescrever) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPGpsReceitaSimples");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    t->SetControlValues("pCompet", "03/2025");
    t->SetControlValues("CodigoEmpresa", "1");
    t->SetControlValues("pSobEscrever", sobrescrever);
    t->Executar();
    pl::DestruirDMDefinitivo(dm);
  }
  static std::string Linhas() {
    // The ORDER BY fixes the row order, without which comparing the joined text could fail at
    // random.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOESTAB, COMPET, RECEITAANEXOOUTRAS, RECEITAANEXOIV, ORIGEMDADO FROM "
        "GPSRECEITASIMPLES ORDER BY 1, 2, 3");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // A row reads like "1/1 03/2025 1150,5 700 1; ", with a decimal comma, no trailing zeros and
      // a closing "; " even on the last row. Formatting COMPET as month and year leaves its stored
      // day unchecked.
      r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + " " +
           pl::FormatDateTime("mm/yyyy", ds->Fields(2)->AsDateTime()) + " " + ds->Fields(3)->AsString() + " " +
           ds->Fields(4)->AsString() + " " + ds->Fields(5)->AsString() + "; ";
    }
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_{};
};

TEST_P(GpsReceitaSimplesFixture, GpsReceitaSimplesDivisaoEReexecucao) {
  Rodar("0");
  // 1000 + 250.50 - 100 of the other annexes, 700 of annex IV, "6" in neither.
  EXPECT_EQ(Linhas(), "1/1 03/2025 1150,5 700 1; 1/2 03/2025 0 0 1; ");
  // A second run keeps the rows unless asked to overwrite them.
  pl::ExecutarSQLDireto("UPDATE GPSRECEITASIMPLES SET RECEITAANEXOIV = 1, ORIGEMDADO = 9 WHERE CODIGOESTAB = 1");
  // The 1 and the 9 written by the UPDATE are marks: had this run rewritten the row, they would be
  // back at 700 and 1.
  Rodar("0");
  EXPECT_EQ(Linhas(), "1/1 03/2025 1150,5 1 9; 1/2 03/2025 0 0 1; ");
  // Overwriting restores both marked columns, the origin as well as the amount.
  Rodar("1");
  EXPECT_EQ(Linhas(), "1/1 03/2025 1150,5 700 1; 1/2 03/2025 0 0 1; ");
}

// A processing group empties and disables the company item; the run takes
// the group's companies.
TEST_P(GpsReceitaSimplesFixture, GpsReceitaSimplesGrupoNoLugarDaEmpresa) {
  // Group 5 holds company 2 alone, so a run that still used the company typed below would leave
  // rows of company 1 and be noticed.
  pl::ExecutarSQLDireto("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (5, 2)");
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPGpsReceitaSimples");
  auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
  t->SetControlValues("pCompet", "03/2025");
  t->SetControlValues("CodigoEmpresa", "1");
  // Set after the company, since the test is about the group clearing a value that is already
  // there.
  t->SetControlValues("CodigoGrupoProc", "5");
  EXPECT_EQ(t->Param("CodigoEmpresa"), "");
  EXPECT_FALSE(t->EdEnabledField("CodigoEmpresa"));
  t->Executar();
  // Emptying the group enables the company item again; whether the earlier company comes back is
  // not checked.
  t->SetControlValues("CodigoGrupoProc", "");
  EXPECT_TRUE(t->EdEnabledField("CodigoEmpresa"));
  pl::DestruirDMDefinitivo(dm);
  // Company 2 has no totals, yet its one establishment gets a row with zeros.
  EXPECT_EQ(Linhas(), "2/1 03/2025 0 0 1; ");
}

}  // namespace teste_gps_receita_simples
