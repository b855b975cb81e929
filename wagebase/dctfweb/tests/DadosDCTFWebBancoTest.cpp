// The company, organogram, other-company and GPS caches on both databases.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"

namespace {

// Gives each case its own database of the connection type under test. The caches are singletons
// that outlive a case, so what one case loaded has to be released before the next one opens
// another connection.
class DadosDCTFWebBanco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // A skip leaves SetUp here, but GoogleTest still calls TearDown, which therefore has to work
    // with db_ null and no connection opened.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
  }
  void TearDown() override {
    // The caches keep cursors of this connection: fresh ones for the next case.
    TnDadosOrganogramaSingleton::ReleaseInstance();
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
    TnDadosOutraEmpresaSingleton::ReleaseInstance();
    TnDadosGPSSingleton::ReleaseInstance();
    // The order matters: first the caches with their cursors, then the connection, and the
    // database object last.
    pl::FecharConexao();
    db_.reset();
  }
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(DadosDCTFWebBanco, OrganogramaLeUmaVezPorChave) {
  Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, CODIGOTABGPS, CENTRAL, "
      "CLASSIFORGANCENTR, ATIVIDADESIMPLES) VALUES (1, 1, '01', 7, 2, '02', 3)");
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  org->SetCodigoEmpresa(1);
  org->SetCodigoEstab(1);
  org->SetClassifOrgan("01");
  EXPECT_EQ(org->Central(), 2);
  // Changed behind the cache: the same key reads what was loaded.
  Sql("UPDATE ORGANOGRAMA SET CENTRAL = 1, CODIGOTABGPS = 8 WHERE CLASSIFORGAN = '01'");
  EXPECT_EQ(org->Central(), 2);
  // 7 and not the updated 8: the other columns come from the same load as Central.
  EXPECT_EQ(org->CodigoTabGPS(), 7);
  EXPECT_EQ(org->ClassifOrganCentr(), "02");
  // The numeric column comes back as text, which is why the default further down is "0" and not an
  // empty string.
  EXPECT_EQ(org->AtividadeSimplesCentr(), "3");
  // A new key loads; a classification without a row gives the defaults.
  org->SetClassifOrgan("99");
  EXPECT_EQ(org->Central(), 0);
  EXPECT_EQ(org->CodigoTabGPS(), 0);
  EXPECT_EQ(org->ClassifOrganCentr(), "");
  EXPECT_EQ(org->AtividadeSimplesCentr(), "0");
  org->SetClassifOrgan("01");
  // Going to "99" and back is enough to read the row again, so the values loaded earlier for "01"
  // were not kept. The update made above shows only now: 1 and 8 in place of 2 and 7.
  EXPECT_EQ(org->Central(), 1);
  EXPECT_EQ(org->CodigoTabGPS(), 8);
  // A quote in the classification stays a value.
  org->SetClassifOrgan("0'1");
  EXPECT_EQ(org->Central(), 0);
}

TEST_P(DadosDCTFWebBanco, ConfiguracaoDaEmpresaECompensacaoDeTerceiros) {
  Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, GPSCOMPENSARPRIM, UTILRATEIO, COMPETPERAGRUPADOR) "
      "VALUES (1, '1', 1, 2)");
  Sql("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS) "
      "VALUES (1, DATE '2024-01-01', 9, 1)");
  // The split in force the day after the month's end.
  Sql("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS) "
      "VALUES (1, DATE '2024-04-01', 10, 3)");
  auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
  cfg->SetCodigoEmpresa(1);
  cfg->SetData(pl::EncodeDate(2024, 3, 15));
  // One date reaches two option rows. For 15 March the split is looked up on 1 April and finds the
  // second row, 3; the company size is looked up on 15 March itself and finds the January row, 9
  // and not 10.
  EXPECT_EQ(cfg->QuebraGPS(), 3);
  EXPECT_EQ(cfg->PorteEmp(), 9);
  EXPECT_EQ(cfg->GPSCompensarPrim(), 1);
  // The option date is that of the row that gave the size, not of the one that gave the split.
  EXPECT_EQ(cfg->DataOpcao(), pl::EncodeDate(2024, 1, 1));
  EXPECT_TRUE(cfg->UtilRateio);
  EXPECT_EQ(cfg->CompetPerAgrupador, 2);
  // No compensation date: never compensated.
  EXPECT_EQ(cfg->DataCompensacaoTerceiros, 0);
  // The unset date is 0, so a bare "d >= date" would answer true for all four values, 0.0
  // included. The zero has to be tested on its own.
  for (double d : {0.0, 1.0, pl::EncodeDate(2024, 3, 1), 1e6}) EXPECT_FALSE(cfg->CompensarTerceiros(d));
  Sql("UPDATE CFGEMPRESAMOX SET DATACOMPENSACAOTERCEIROS = DATE '2024-02-01' WHERE CODIGOEMPRESA = 1");
  // The new date also brings in the compensation date just updated. The split is now looked up on
  // 1 March, before the April row starts, and falls back to the January row's 1.
  cfg->SetData(pl::EncodeDate(2024, 2, 10));
  EXPECT_EQ(cfg->QuebraGPS(), 1);
  // The limit is inclusive: the day before does not compensate, the day itself does.
  EXPECT_FALSE(cfg->CompensarTerceiros(pl::EncodeDate(2024, 1, 31)));
  EXPECT_TRUE(cfg->CompensarTerceiros(pl::EncodeDate(2024, 2, 1)));
  // A company without configuration: defaults.
  cfg->SetCodigoEmpresa(2);
  EXPECT_EQ(cfg->GPSCompensarPrim(), 0);
  EXPECT_FALSE(cfg->UtilRateio);
  // This default is 1 where the others are zero or false, and the 2 of company 1 must not remain.
  EXPECT_EQ(cfg->CompetPerAgrupador, 1);
  EXPECT_EQ(cfg->PorteEmp(), 0);
}

TEST_P(DadosDCTFWebBanco, OutraEmpresaSemGPSPropriaFicaSemTabela) {
  Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, PORTEEMP) VALUES (5, 'Obra Centro', 3)");
  Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, TIPOOBRA, POSSUIGPS, CODIGOTABGPS, "
      "DATAOPCAODESONER) VALUES (1, 5, 1, 3, '0', 44, DATE '2023-05-01')");
  auto* oe = TnDadosOutraEmpresaSingleton::GetInstance();
  oe->SetCodigoEmpresa(1);
  oe->SetCodigoOutEmp(5);
  // The row does hold table 44, but POSSUIGPS '0' withholds it and the code reads as 0. The other
  // columns of the same row are still delivered.
  EXPECT_FALSE(oe->PossuiGPS);
  EXPECT_EQ(oe->CodigoTabGPS, 0);
  EXPECT_EQ(oe->NomeOutEmp, "Obra Centro");
  EXPECT_EQ(oe->PorteEmp, 3);
  EXPECT_EQ(oe->TipoOutEmp, 1);
  EXPECT_EQ(oe->TipoObra, 3);
  EXPECT_EQ(oe->DataOpcaoDesoner, pl::EncodeDate(2023, 5, 1));
  // Each write reads again, with the cursor re-run.
  Sql("UPDATE OUTRAEMPEMP SET POSSUIGPS = '1' WHERE CODIGOOUTEMP = 5");
  // The code is the same 5 as before and the write still reads again, unlike the GPS cache, where
  // repeating a key loads nothing.
  oe->SetCodigoOutEmp(5);
  EXPECT_TRUE(oe->PossuiGPS);
  EXPECT_EQ(oe->CodigoTabGPS, 44);
  // Company 6 has no row in either table, so each value left by company 5 has to be cleared.
  oe->SetCodigoOutEmp(6);
  EXPECT_FALSE(oe->PossuiGPS);
  EXPECT_EQ(oe->CodigoTabGPS, 0);
  EXPECT_EQ(oe->NomeOutEmp, "");
  EXPECT_EQ(oe->DataOpcaoDesoner, 0);
}

// The two GPS rows differ only in their start date and in the RAT process number, 0 and 77, so a
// changed rate can come only from the process.
TEST_P(DadosDCTFWebBanco, GPSDaDataComTaxaDeProcesso) {
  Sql("INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCPARTESAT, PERCRATCOMPROC, "
      "CODIGOPROCESSOJUDADMRAT, PERCACRESCFAP, PERCFAPCOMPROC, PERCPARTEEMP, CODIGOIMPOSTO) "
      "VALUES (1, 2, DATE '2024-01-01', 3, 1.5, 0, 0.5, 0.1, 20, 2100)");
  Sql("INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCPARTESAT, PERCRATCOMPROC, "
      "CODIGOPROCESSOJUDADMRAT, PERCACRESCFAP, PERCFAPCOMPROC, PERCPARTEEMP, CODIGOIMPOSTO) "
      "VALUES (1, 2, DATE '2024-03-01', 3, 1.5, 77, 0.5, 0.1, 20, 2100)");
  Sql("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, ATIVCOMCOMITANTE) "
      "VALUES (1, DATE '2023-01-01', 4, '1')");
  int avisos = 0;
  auto* gps = TnDadosGPSSingleton::GetInstance();
  // The callback counts the loads. It refers to a local variable of this case, so the instance
  // must not be used after the case ends; TearDown releases it.
  gps->AlteraImposto = [&] { ++avisos; };
  // Writing the table code alone loads nothing.
  gps->SetCodigoTabGPS(2);
  EXPECT_EQ(avisos, 0);
  // 29 February lies between the two rows, so the January one is in force.
  gps->SetDataInicial(pl::EncodeDate(2024, 2, 29));
  gps->SetCodigoEmpresa(1);  // loads at once, with the table and date written before
  EXPECT_EQ(avisos, 1);
  EXPECT_FALSE(gps->CurDadosIsEmpty());
  // Data is the start date of the row found, not the date asked for.
  EXPECT_EQ(gps->Data, pl::EncodeDate(2024, 1, 1));
  EXPECT_DOUBLE_EQ(gps->PercParteSAT, 3);
  EXPECT_DOUBLE_EQ(gps->PercParteEmp, 20);
  EXPECT_EQ(gps->CodigoImposto, 2100);
  // The size and the flag below come from the company's option row, not from GPS.
  EXPECT_EQ(gps->PorteEmp, 4);
  EXPECT_EQ(gps->AtivComComitante, 1);
  // The row of 1 March carries a RAT process: its rate with process counts.
  gps->SetDataInicial(pl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(gps->Data, pl::EncodeDate(2024, 3, 1));
  // Both rows carry 1.5 as the rate with process, but only this one has a process number: 77
  // selects 1.5, while 0 left the plain 3. The start day itself already belongs to the new row.
  EXPECT_DOUBLE_EQ(gps->PercParteSAT, 1.5);
  // The RAT process does not touch the FAP: 0.5 stays, although the row also holds 0.1 in
  // PERCFAPCOMPROC.
  EXPECT_DOUBLE_EQ(gps->PercAcrescFAP, 0.5);
  EXPECT_EQ(avisos, 2);
  // The same key again: no load.
  gps->SetDataInicial(pl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(avisos, 2);
  // Before every row: all zero.
  gps->SetDataInicial(pl::EncodeDate(2023, 12, 31));
  EXPECT_TRUE(gps->CurDadosIsEmpty());
  EXPECT_EQ(gps->PercParteSAT, 0);
  EXPECT_EQ(gps->CodigoImposto, 0);
  EXPECT_EQ(gps->Data, 0);
}

// Both suites pick up a new TEST_P by themselves, so its SQL must be valid on Firebird and on
// PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Firebird, DadosDCTFWebBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, DadosDCTFWebBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
