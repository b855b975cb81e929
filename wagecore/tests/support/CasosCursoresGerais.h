/*
 * Each test inserts its own rows on top of a common scenario, builds a calculation with Calculo(),
 * calls one or more of its loaders and compares the cursors left in the calculation's container
 * with expected rows. Columns are read by position, so the tests also fix the column order of the
 * queries behind the cursors. Rows have to be in the database, and the container's switches set,
 * before the loader that reads them is called. The fixture shares one database and holds one
 * calculation at a time, and a new Calculo() replaces the one before. Many rows are placed just
 * outside a limit, so that a missing filter shows up as an extra row.
 */
#pragma once
// General cursors of a calculation run on a fresh database: the loaders that
// depend only on the run (notices, agreement complements, GPS, organogram,
// other companies, additional-value bands, the unions' average exceptions,
// the 13th salary of the termination month), the provision and agreement
// cursors of the third step and the dated employee histories of the second.
// Instantiated per database by the test programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Wraps the date in a Variant so that it can be bound to a statement parameter, alone or inside
// VarArrayOf. The order is year, month, day: DataGeral(2024, 3, 10) is 10 March 2024.
inline pl::Variant DataGeral(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// googletest builds a new fixture object for each test and each connection type, so id_ and the
// calculation start afresh and no test depends on another having run first.
class CasosCursoresGerais : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // The skip returns from SetUp, so Abrir is not called on a null pointer and the test body does
    // not run. TearDown still runs after a skip and then finds db_ and calculo_ null.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
    // Contract 3 exists in the database, but Calculo() gives it no CLCFOLHA row. Tests add notices
    // or convocations for it to prove that a loader follows the run and not simply the company.
    TContratoTeste fora;  // not in the run
    fora.Contrato = 3;
    fab_.Contrato(fora);
    // Company 2 stays outside FEmpresas, which is "1". Its GPS and organogram rows carry values of
    // their own, such as 25 percent or table 8, so that a lost company filter gives a recognisable
    // wrong result.
    TEmpresaTeste outra;
    outra.Codigo = 2;
    outra.Nome = "Outra";
    fab_.Empresa(outra);
  }
  // The order matters: the calculation goes first, with the container and cursors it holds, while
  // the connection is still open; then the connection is closed, and the database object goes
  // last.
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  // A run of company 1 over contracts 1 and 2 in March 2024.
  TmoxOCalculo& Calculo(int tipo = tncfNormal) {
    // The assignment destroys the previous calculation, so a reference returned by an earlier
    // call, or one to its container, dangles from here on. A test that needs results from two runs
    // has to copy them out first.
    calculo_ = std::make_unique<TmoxOCalculo>();
    // A new number for each call, starting at 701, keeps the CLCFOLHA rows of several runs in one
    // test apart, since those rows stay in the table when the calculation object is replaced.
    calculo_->FIDCalculo = ++id_;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = static_cast<TnTipoCalculoFolha>(tipo);
    // The limits in the tests are chosen against these dates. A row starting on 1 April is one day
    // past FDataFinal, and the payment date of 5 April already lies in the following month.
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = pl::EncodeDate(2024, 4, 5);
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    // These rows are what puts a contract in the run. The '07' in GRAUINSTR is the same level that
    // the class-hour rates of the teacher test use.
    for (int contrato : {1, 2})
      Sql("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, GRAUINSTR) VALUES (:I, 1, :F, '07')",
          pl::VarArrayOf({calculo_->FIDCalculo, contrato}));
    return *calculo_;
  }
  // Values go to the distinct parameter names in order of first appearance, so a repeated name
  // takes one value: the notice insert names :A twice and passes five values for six places.
  // Without a second argument the statement has no parameters.
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  // Returns the rows in cursor order, so a comparison with the result also checks the sorting of
  // the query. The columns come in the order asked for, which need not be that of the cursor. A
  // null becomes the text "null", which keeps it apart from an empty string.
  static std::vector<std::vector<std::string>> Linhas(pl::TnClientDataSet& ds, std::vector<int> colunas) {
    std::vector<std::vector<std::string>> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::vector<std::string> l;
      for (int i : colunas) l.push_back(ds.Fields(i)->IsNull() ? "null" : ds.Fields(i)->AsString());
      r.push_back(l);
    }
    // Back to the first row, because several tests go on to read single fields directly after this
    // call and expect those of the first row.
    ds.First();
    return r;
  }
  // Reads the current row, so the cursor must already be positioned. Month and day are not padded:
  // 5 March 2024 gives "2024-3-5", and any time of day is dropped.
  static std::string DataTexto(pl::TnClientDataSet& ds, int coluna) {
    const pl::TDateTime d = ds.Fields(coluna)->AsDateTime();
    return std::to_string(pl::YearOf(d)) + "-" + std::to_string(pl::MonthOf(d)) + "-" + std::to_string(pl::DayOf(d));
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
  int id_ = 700;
};

// Which cursors a run opens depends on its kind, its simulation mode and
// its competence.
TEST_P(CasosCursoresGerais, CursoresCondicionaisPorTipoDeCalculo) {
  // The last four columns say which cursors should be open. The two rows of kind 9 that differ
  // just in pgtoDissidio show that this switch opens the rescission cursor. The rows of November
  // 2020 expect the FcurFuncSemPgtoUmTerco cursor, while the one of December 2020 and those of
  // March 2024 do not.
  const struct {
    int tipo;
    bool pgtoDissidio;
    TnTipoSimulado simulado;
    pl::TDateTime compet;
    bool rescisoes, eventosDissidio, proced23_24, umTerco;
  } casos[] = {
      {1, false, tsNenhum, pl::EncodeDate(2024, 3, 1), false, true, false, false},
      {9, false, tsNenhum, pl::EncodeDate(2024, 3, 1), false, true, false, false},
      {9, true, tsNenhum, pl::EncodeDate(2024, 3, 1), true, true, false, false},
      {60, false, tsRescisaoSimulada, pl::EncodeDate(2024, 3, 1), false, true, true, false},
      {7, false, tsCalMedia, pl::EncodeDate(2020, 11, 1), false, false, true, true},
      {50, false, tsCalMen, pl::EncodeDate(2020, 11, 1), false, false, false, true},
      {21, false, tsCalMediaComMemCalculo, pl::EncodeDate(2020, 12, 1), false, false, true, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE("tipo " + std::to_string(k.tipo) + " simulado " + std::to_string(k.simulado));
    TmoxOCalculo& calc = Calculo(k.tipo);
    TCalculoContainer& c = calc.Container();
    // These three values have to be set before the loaders run, since the loaders decide by them
    // whether to open a cursor. FCompet alone moves to 2020 in some cases; the start and end of
    // the period stay in March 2024.
    c.FPgtoDissidioNaRescisao = k.pgtoDissidio;
    c.FSimulado = k.simulado;
    c.FCompet = k.compet;
    calc.CarregarCursorRescisoesDissidio();
    calc.CarregarCursorCalculoEventoDissidio();
    calc.CarregarCursorCalculoEventoDissidioProf();
    calc.CarregarCursorEventoProced23_24();
    calc.CarregarCursorReciboUmTercoPago();
    EXPECT_EQ(c.curRescisoesDissidio != nullptr, k.rescisoes);
    EXPECT_EQ(c.CurCalculoEventoDissidio != nullptr, k.eventosDissidio);
    // This cursor has no column in the table: it is expected open in each case, also where
    // CurCalculoEventoDissidio stays null.
    EXPECT_NE(c.FcurCalculoEventoDissidioProf, nullptr);
    EXPECT_EQ(c.FcurEventoProced23_24 != nullptr, k.proced23_24);
    EXPECT_EQ(c.FcurFuncSemPgtoUmTerco != nullptr, k.umTerco);
  }
}

TEST_P(CasosCursoresGerais, AvisosPreviosNaoCanceladosQueAlcancamOPeriodo) {
  const struct {
    int contrato, complementar, seq;
    pl::Variant aviso, rescisao;
  } avisos[] = {
      {1, 0, 1, DataGeral(2024, 2, 20), DataGeral(2024, 3, 20)},  // in force in March
      {1, 1, 2, DataGeral(2024, 3, 10), DataGeral(2024, 4, 9)},   // cancelled below
      {2, 0, 1, DataGeral(2024, 4, 2), DataGeral(2024, 5, 2)},    // after the period
      {2, 1, 1, DataGeral(2024, 1, 10), DataGeral(2024, 2, 9)},   // ended before it
      {2, 2, 1, DataGeral(2024, 3, 1), DataGeral(2024, 4, 30)},   // in force
      {3, 0, 1, DataGeral(2024, 3, 1), DataGeral(2024, 3, 30)},   // not in the run
  };
  // The notice date also serves as the start of the count, because :A fills both columns. That is
  // why INICIOCONTAGEM is checked below against 20 February, the notice date of the first row.
  for (const auto& a : avisos)
    Sql("INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, SEQ, AVISOPREVIO, DATAAVPREVIO, "
        "DATARESC, INICIOCONTAGEM) VALUES (1, :F, :C, :S, 1, :A, :R, :A)",
        pl::VarArrayOf({a.contrato, a.complementar, a.seq, a.aviso, a.rescisao}));
  // The cancellation matches the second notice by company, contract, complement number and
  // sequence. It is the reason that notice stays out: from 10 March to 9 April it overlaps the
  // period just as the accepted ones do.
  Sql("INSERT INTO FUNCAVISOPREVIOCANC (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, SEQ, DATAAVPREVIO) "
      "VALUES (1, 1, 1, 2, :A)",
      DataGeral(2024, 3, 10));
  TmoxOCalculo& calc = Calculo();
  calc.CarregarCursorFuncAvPrevAPT();
  pl::TnClientDataSet* ds = calc.Container().FcurFuncAvPrevAPT.get();
  ASSERT_NE(ds, nullptr);
  // The rows are company, contract and complement number. Linhas leaves the cursor on the first
  // row, so the two dates checked next belong to the notice of contract 1.
  EXPECT_EQ(Linhas(*ds, {0, 1, 2}), (std::vector<std::vector<std::string>>{{"1", "1", "0"}, {"1", "2", "2"}}));
  EXPECT_EQ(DataTexto(*ds, 3), "2024-3-20");  // DATARESC
  EXPECT_EQ(DataTexto(*ds, 5), "2024-2-20");  // INICIOCONTAGEM
  // A second load keeps the cursor already open.
  calc.CarregarCursorFuncAvPrevAPT();
  EXPECT_EQ(calc.Container().FcurFuncAvPrevAPT.get(), ds);
}

// GPS table in force at the end of the period, or at the homologation date
// of a collective agreement's complement.
TEST_P(CasosCursoresGerais, GpsDaDataDeReferencia) {
  // Company 1 has two versions, 20 percent from 1 January 2023 and 22 percent from 15 March 2024.
  // The end of the period, 31 March, selects 22, while the homologation date of 10 March lies
  // before the second version and selects 20.
  for (const auto& [empresa, inicio, perc] : std::vector<std::tuple<int, pl::Variant, double>>{
           {1, DataGeral(2023, 1, 1), 20}, {1, DataGeral(2024, 3, 15), 22}, {2, DataGeral(2023, 1, 1), 25}})
    Sql("INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCPARTEEMP, CODIGOFPAS) VALUES (:E, 1, :D, :P, 515)",
        pl::VarArrayOf({empresa, inicio, perc}));
  // The agreement is attached to the version of 2023 alone. The expected agreement kind is
  // therefore null beside the version of 15 March 2024 and 2 beside the older one.
  Sql("INSERT INTO GPSCONVENIO (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, SEQ, TIPOCONV, PERCDEVIDO) "
      "VALUES (1, 1, :D, 1, 2, 2.5)",
      DataGeral(2023, 1, 1));
  // This option dates from 1 January 2024, after the older GPS version started and before the
  // newer one. The cases expect its concurrent-activity flag, 1, beside the newer version and 0
  // beside the older.
  Sql("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, ATIVCOMCOMITANTE) VALUES (1, :D, 1, '1')",
      DataGeral(2024, 1, 1));
  // This setting has no date, so its value 3 is expected in all four cases, whichever GPS version
  // is chosen.
  Sql("INSERT INTO CFGEMPRESAKIV (CODIGOEMPRESA, TIPOENQUAD) VALUES (1, 3)");
  const struct {
    int tipo, dctoCompl;
    double percParteEmp;
    std::vector<std::vector<std::string>> linhas;  // company, table, agreement kind, concurrent activity
  } casos[] = {
      {1, 0, 22, {{"1", "1", "null", "1"}}},
      {7, 0, 22, {{"1", "1", "null", "1"}}},
      {7, 3, 20, {{"1", "1", "2", "0"}}},  // homologated on 10/03/2024
      {5, 3, 20, {{"1", "1", "2", "0"}}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE("tipo " + std::to_string(k.tipo) + " documento " + std::to_string(k.dctoCompl));
    TmoxOCalculo& calc = Calculo(k.tipo);
    calc.Container().FTipoDctoCompl = static_cast<std::uint8_t>(k.dctoCompl);
    // The homologation date is filled in for all cases, so its mere presence does not decide. Kind
    // 7 uses 31 March with document 0 and 10 March with document 3.
    calc.Container().FDataHomolog = pl::EncodeDate(2024, 3, 10);
    calc.CarregarCursorGps();
    pl::TnClientDataSet& ds = *calc.Container().FcurGPS;
    EXPECT_EQ(Linhas(ds, {0, 1, 2, 20}), k.linhas);
    EXPECT_DOUBLE_EQ(ds.Fields(3)->AsFloat(), k.percParteEmp);
    EXPECT_EQ(ds.Fields(9)->AsInteger(), 515);  // CodigoFPAS
    EXPECT_EQ(ds.Fields(19)->AsInteger(), 3);   // Tipoenquad
    // The fields are reached by position, so a column added to or taken from the query shows up
    // here as well.
    EXPECT_EQ(ds.FieldCount(), 22);
  }
}

// The organogram and the other companies as the container reads them for
// the GPS table; the synthetic accounts once each, deepest first.
TEST_P(CasosCursoresGerais, OrganogramaEOutrasEmpresasLidosPeloContainer) {
  // Account 01.01 has no GPS table of its own, 0, and points to 01.02 as its central account,
  // which has table 7. A lookup that starts at 01.01 has to follow this link to find 7.
  Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, TIPOCONTA, CODIGOTABGPS, CENTRAL, "
      "CODIGOESTABCENTR, CLASSIFORGANCENTR) VALUES (1, 1, '01.01', 2, 0, 2, 1, '01.02')");
  Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, TIPOCONTA, CODIGOTABGPS, CENTRAL) "
      "VALUES (1, 1, '01.02', 2, 7, 1)");
  for (const auto& [classif, selecao] : std::vector<std::pair<std::string, int>>{{"01", 30}, {"02", 31}})
    Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, TIPOCONTA, CODIGOSELECAO) "
        "VALUES (1, 1, :C, 1, :S)",
        pl::VarArrayOf({classif, selecao}));
  // Same classification as the first account but in company 2, with table 8. If the company were
  // ignored, this row would add a third account or give 8 in place of 7.
  Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, TIPOCONTA, CODIGOTABGPS) "
      "VALUES (2, 1, '01.01', 2, 8)");
  Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, PORTEEMP) VALUES (5, 'Tomadora', 2)");
  Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, POSSUIGPS, CODIGOTABGPS, CODIGOSELECAO) "
      "VALUES (1, 5, 1, '1', 9, 4)");
  TmoxOCalculo& calc = Calculo();
  calc.CarregarCursorOrganograma();
  calc.CarregarCursorOutraEmpEmp();
  calc.CarregarCursorOrganSelecao();
  TCalculoContainer& c = calc.Container();
  c.FCodigoEmpresa = 1;
  // The run has two contracts of company 1, so joining the two accounts to the contracts without
  // removing duplicates would give 4 rows.
  EXPECT_EQ(c.FcurOrganograma->RecordCount(), 2);  // analytic accounts of company 1, once each
  EXPECT_EQ(c.PegarCodigoTabGPS(1, 0, "01.01", true), 7);  // through the central account
  EXPECT_EQ(c.PegarCodigoTabGPS(1, 5, "01.01", true), 9);  // the other company's own table
  // The same lookup as the line above with the last argument false. It gives 0 and does not fall
  // back to table 7 of the organogram.
  EXPECT_EQ(c.PegarCodigoTabGPS(1, 5, "01.01", false), 0);  // small company without its own GPS
  // Both synthetic accounts have the same depth, so 02 before 01 shows that equal depths come in
  // descending classification. Their selections are 31 and 30.
  EXPECT_EQ(Linhas(*c.FcurOrganSelecao, {0, 1, 2, 3}),
            (std::vector<std::vector<std::string>>{{"1", "1", "02", "31"}, {"1", "1", "01", "30"}}));
}

// Each band at its own latest version not after the competence.
TEST_P(CasosCursoresGerais, FaixasDeValorAdicionalNaVersaoDeCadaFaixa) {
  for (int faixa : {1, 2}) Sql("INSERT INTO FAIXAVALORADICIONAL (CODIGOFAIXASALARIO) VALUES (:F)", pl::Variant(faixa));
  // The competence is 1 March 2024. Band 1 takes the version of 1 February although its DATAEFEITO
  // is 1 April, so DATAINICIAL decides; the version of May is too late. Band 2 has its latest
  // version in June 2023, and would drop out if one latest date were applied to all bands.
  const struct {
    int faixa;
    pl::Variant inicio, efeito;
    double de, valor;
  } versoes[] = {
      {1, DataGeral(2023, 1, 1), DataGeral(2023, 1, 1), 0, 10},
      {1, DataGeral(2024, 2, 1), DataGeral(2024, 4, 1), 0, 11},
      {1, DataGeral(2024, 2, 1), DataGeral(2024, 4, 1), 1000, 12},
      {1, DataGeral(2024, 5, 1), DataGeral(2024, 5, 1), 0, 13},
      {2, DataGeral(2023, 6, 1), DataGeral(2023, 6, 1), 0, 20},
  };
  // The version of 1 February 2024 has two items but one header row. The list remembers the pairs
  // of band and start date already written, so that the header is inserted once.
  std::vector<std::pair<int, double>> versoesGravadas;
  for (const auto& v : versoes) {
    const std::pair<int, double> chave{v.faixa, v.inicio.AsFloat()};
    if (std::find(versoesGravadas.begin(), versoesGravadas.end(), chave) == versoesGravadas.end()) {
      versoesGravadas.push_back(chave);
      Sql("INSERT INTO FAIXAVALORADICIONALHIST (CODIGOFAIXASALARIO, DATAINICIAL, DATAEFEITO) VALUES (:F, :D, :E)",
          pl::VarArrayOf({v.faixa, v.inicio, v.efeito}));
    }
    // Each item spans 999.99 from its lower limit, so the two items of the same version cover 0 to
    // 999.99 and 1000 to 1999.99.
    Sql("INSERT INTO FAIXAVALORADICIONALITEM (CODIGOFAIXASALARIO, DATAINICIAL, FAIXAINICIAL, FAIXAFINAL, VALOR1) "
        "VALUES (:F, :D, :I, :A, :V)",
        pl::VarArrayOf({v.faixa, v.inicio, v.de, v.de + 999.99, v.valor}));
  }
  TmoxOCalculo& calc = Calculo();
  calc.CarregarCursorFaixaValoresAdicionais();
  pl::TnClientDataSet& ds = *calc.Container().FcurFaixaValorAdicional;
  EXPECT_EQ(Linhas(ds, {0, 2, 4}), (std::vector<std::vector<std::string>>{{"1", "0", "11"}, {"1", "1000", "12"},
                                                                           {"2", "0", "20"}}));
  // The global map reads the current row of the cursor just loaded. Linhas has returned it to the
  // first row, band 1 from 0, whose value is 11.
  ASSERT_NE(MapFaixaValorAdicional, nullptr);
  EXPECT_DOUBLE_EQ(MapFaixaValorAdicional->Valor1.Field()->AsFloat(), 11);
}

TEST_P(CasosCursoresGerais, DecimoTerceiroJaCalculadoNaCompetenciaDaDemissao) {
  for (const auto& [codigo, tipo, compet] : std::vector<std::tuple<int, int, pl::TDateTime>>{
           {20, 21, pl::EncodeDate(2024, 2, 1)},  // the month before
           {21, 1, pl::EncodeDate(2024, 2, 1)},   // not a 13th salary
           {22, 23, pl::EncodeDate(2024, 1, 1)},  // too early
           {23, 20, pl::EncodeDate(2024, 3, 1)}}) {
    TPeriodoTeste p;
    p.Codigo = codigo;
    p.TipoCalc = tipo;
    p.Compet = compet;
    fab_.Periodo(p);
    // Both contracts get all four periods, so the dismissal date set below is the only difference
    // that keeps contract 2 out of the result.
    for (int contrato : {1, 2})
      Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :F, :P)",
          pl::VarArrayOf({contrato, codigo}));
  }
  // Calculo() has to come before the update, since it inserts the CLCFOLHA rows that the update
  // changes, and the update before the load, which depends on the dismissal date.
  TmoxOCalculo& calc = Calculo();
  // Contract 1 dismissed in March; contract 2 still employed.
  Sql("UPDATE CLCFOLHA SET DATADEM = :D WHERE IDCALCULO = :I AND CODIGOFUNCCONTR = 1",
      pl::VarArrayOf({DataGeral(2024, 3, 10), calc.FIDCalculo}));
  calc.CarregarCursorFuncCom13NaCompetRescicao();
  // The third column is the kind of calculation, not the period code. "20" comes from period 23 in
  // March and "21" from period 20 in February; the 13th salary of January lies outside these two
  // months.
  EXPECT_EQ(Linhas(*calc.Container().FcurFuncCom13NaCompetRescicao, {0, 1, 2}),
            (std::vector<std::vector<std::string>>{{"1", "1", "20"}, {"1", "1", "21"}}));
}

TEST_P(CasosCursoresGerais, ExcecoesDeMediaDosSindicatos) {
  // Inserted out of order on purpose for the comparison below, which expects the exceptions by
  // union and then by sequence.
  for (const auto& [sind, seq] : std::vector<std::pair<int, int>>{{2, 1}, {1, 2}, {1, 1}})
    Sql("INSERT INTO SINDEXCECAOMEDIA (CODIGOSIND, SEQ, CODIGOMOEDA, FORMACALCULO) VALUES (:S, :Q, 1, 2)",
        pl::VarArrayOf({sind, seq}));
  // Union 3 has events here but no exception row above. Its two rows are still expected in the
  // event cursor, so that cursor does not depend on the exception header or on the unions the
  // contracts are in.
  for (const auto& [sind, seq, evento] :
       std::vector<std::tuple<int, int, int>>{{1, 1, 2}, {1, 2, 1}, {2, 1, 2}, {3, 1, 1}, {3, 1, 2}})
    Sql("INSERT INTO SINDEXCECAOMEDIAEVENTO (CODIGOSIND, SEQEXCECAOMEDIA, CODIGOEVENTO) VALUES (:S, :Q, :E)",
        pl::VarArrayOf({sind, seq, evento}));
  Sql("INSERT INTO SINDEXCECAOMEDIADET (CODIGOSIND, SEQEXCECAOMEDIA, MESESMEDIA, MAIORMEDIA, DIVMEDIA) "
      "VALUES (1, 1, 12, 1, 12)");
  // Contract 1 left union 3 for union 1; contract 2 is in union 2.
  for (const auto& [contrato, inicio, sind] : std::vector<std::tuple<int, pl::Variant, int>>{
           {1, DataGeral(2020, 1, 1), 3}, {1, DataGeral(2024, 3, 1), 1}, {2, DataGeral(2020, 1, 1), 2}})
    Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, :F, :D, :S)",
        pl::VarArrayOf({contrato, inicio, sind}));
  TmoxOCalculo& calc = Calculo();
  calc.CarregarCursorSindExcecaoMedia();
  // The clone is taken from the cursor opened on the line before, so that load has to come first.
  // It is expected to carry the same three rows.
  calc.ClonarCursorSindExcecaoMedia();
  calc.CarregarCursorSindExcecaoMediaDet();
  calc.CarregarCursorSindExcecaoMediaEvento();
  TCalculoContainer& c = calc.Container();
  EXPECT_EQ(Linhas(*c.FcurSindExcecaoMedia, {0, 1, 7}),
            (std::vector<std::vector<std::string>>{{"1", "1", "2"}, {"1", "2", "2"}, {"2", "1", "2"}}));
  ASSERT_NE(c.FClonecurSindExcecaoMedia, nullptr);
  EXPECT_EQ(c.FClonecurSindExcecaoMedia->RecordCount(), 3);
  // The columns are asked for as union, event and exception sequence, which shows the order of the
  // cursor: by union, then by event. In union 1, event 1 of exception 2 comes before event 2 of
  // exception 1.
  EXPECT_EQ(Linhas(*c.FcurSindExcecaoMediaEvento, {0, 2, 1}),
            (std::vector<std::vector<std::string>>{
                {"1", "1", "2"}, {"1", "2", "1"}, {"2", "2", "1"}, {"3", "1", "1"}, {"3", "2", "1"}}));
  EXPECT_EQ(c.FcurSindExcecaoMediaDet->RecordCount(), 1);
  // Union 3 also has two events, but contract 1 left it on 1 March, the first day of the period;
  // union 2 has one. The two events of union 1 belong to different exceptions and are counted
  // together.
  calc.CarregarSQLGeral2();
  // Only union 1 (of contract 1's union in force) lists more than one event.
  EXPECT_EQ(Linhas(*c.FcurSindExcecaoMediaEventoQtd, {0, 1}), (std::vector<std::vector<std::string>>{{"1", "2"}}));
}

// The employee's job in force, and in a collective-agreement payroll also
// the one recorded by the first calculation of the competence.
TEST_P(CasosCursoresGerais, HistoricosDoFuncionarioNormalEDissidio) {
  for (const auto& [cargo, nome] : std::vector<std::pair<int, std::string>>{{10, "Auxiliar"}, {11, "Analista"}})
    Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CODIGOSELECAO, CBO) VALUES (:C, :N, 4, '252105')",
        pl::VarArrayOf({cargo, nome}));
  // Job 11 starts on 5 March and is the one in force on 31 March; the return to job 10 on 1 April
  // is a day too late. Job 10 can therefore enter the result only through its row of 2023.
  for (const auto& [inicio, cargo] : std::vector<std::pair<pl::Variant, int>>{
           {DataGeral(2023, 1, 1), 10}, {DataGeral(2024, 3, 5), 11}, {DataGeral(2024, 4, 1), 10}})
    Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, 1, :D, :C)",
        pl::VarArrayOf({inicio, cargo}));
  Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 1, 1)");
  // The stored calculation of period 1 keeps the start dates of the histories it used. With both
  // set to 1 January 2023 it points to job 10 and to the 10 percent additional, which the
  // agreement case expects beside the values in force.
  Sql("INSERT INTO HISTCALCULOMENSAL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, DATACARGO, "
      "DATAFUNCADICIONAL) VALUES (1, 1, 1, 1, :D, :D)",
      DataGeral(2023, 1, 1));
  for (const auto& [inicio, insalub] :
       std::vector<std::pair<pl::Variant, double>>{{DataGeral(2023, 1, 1), 10}, {DataGeral(2024, 3, 20), 20}})
    Sql("INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, PERCINSALUB) VALUES (1, 1, :D, :P)",
        pl::VarArrayOf({inicio, insalub}));
  const struct {
    int tipo, dctoCompl;
    std::vector<std::vector<std::string>> cargos;  // contract, job, selection
    std::vector<double> insalubridade;
  } casos[] = {
      {1, 0, {{"1", "11", "4"}}, {20}},
      {6, 3, {{"1", "10", "4"}, {"1", "11", "4"}}, {10, 20}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE("tipo " + std::to_string(k.tipo));
    TmoxOCalculo& calc = Calculo(k.tipo);
    calc.Container().FTipoDctoCompl = static_cast<std::uint8_t>(k.dctoCompl);
    calc.CarregarSQLGeral2();
    TCalculoContainer& c = calc.Container();
    pl::TnClientDataSet& cargos = *c.FcurFuncCargo;
    std::vector<std::vector<std::string>> lidos;
    for (cargos.First(); !cargos.Eof(); cargos.Next())
      lidos.push_back({cargos.Fields(1)->AsString(), cargos.Fields(2)->AsString(), cargos.Fields(3)->AsString()});
    // The jobs are sorted before the comparison, so this test does not fix their order in the
    // cursor.
    std::sort(lidos.begin(), lidos.end());
    EXPECT_EQ(lidos, k.cargos);
    std::vector<double> adicionais;
    for (c.FcurFuncAdicional->First(); !c.FcurFuncAdicional->Eof(); c.FcurFuncAdicional->Next())
      adicionais.push_back(c.FcurFuncAdicional->Fields(3)->AsFloat());
    // The additionals are compared in cursor order: in the agreement case the recorded 10 comes
    // before the 20 in force since 20 March.
    EXPECT_EQ(adicionais, k.insalubridade);
    // Without a company using the teacher calculation no teacher cursor.
    EXPECT_FALSE(c.FUtilCalcProf);
    // Null here and not merely empty. In the next test with teachers, FcurEvAfastProf is open with
    // no rows, so the two states tell whether the teacher cursors were loaded at all.
    EXPECT_EQ(c.FcurFuncAula, nullptr);
    EXPECT_EQ(c.FcurFuncHorProf, nullptr);
    EXPECT_EQ(c.FcurEvAfastProf, nullptr);
  }
}

// Schedules: the one in force at the Monday of the first week and every
// change up to the Sunday of the last; work places: the latest transfer and
// those inside the period; health plans in force at the end of the first
// month with their dependants and expenses; private pension.
TEST_P(CasosCursoresGerais, EscalasLocaisPlanosEPrevidencia) {
  // 1 March 2024 is a Friday, so its week begins on Monday 26 February, when schedule 1 still
  // applies. Schedule 3 starts the next day, before the period but inside that week, and is
  // expected too. Schedule 4 starts on 1 April, the day after the last Sunday.
  for (const auto& [inicio, escala] : std::vector<std::pair<pl::Variant, int>>{
           {DataGeral(2023, 1, 1), 1}, {DataGeral(2024, 2, 27), 3}, {DataGeral(2024, 3, 13), 2}, {DataGeral(2024, 4, 1), 4}})
    Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, :D, :E)",
        pl::VarArrayOf({inicio, escala}));
  // The transfer of 20 March is both the latest one up to the end of the period and inside it, and
  // is expected once. The one of 2 April is too late.
  for (const auto& [inicio, classif] : std::vector<std::pair<pl::Variant, std::string>>{
           {DataGeral(2024, 3, 5), "02"}, {DataGeral(2024, 3, 20), "03"}, {DataGeral(2024, 4, 2), "04"}})
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOTRANSF) "
        "VALUES (1, 1, :D, 1, :C, 2)",
        pl::VarArrayOf({inicio, classif}));
  // A null end date means the plan is still running. The plan of contract 2 covers half of March,
  // but it ends on the 15th and so is not in force at the end of the month.
  for (const auto& [contrato, inicio, fim] : std::vector<std::tuple<int, pl::Variant, pl::Variant>>{
           {1, DataGeral(2024, 1, 1), pl::Variant()}, {2, DataGeral(2023, 1, 1), DataGeral(2024, 3, 15)}})
    Sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, DATAFINAL, VALOR) "
        "VALUES (1, :F, 5, :I, :X, 150)",
        pl::VarArrayOf({contrato, inicio, fim}));
  Sql("INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGODEPEND, "
      "VALOR) VALUES (1, 1, 5, :I, 1, 80)",
      DataGeral(2024, 1, 1));
  // Both expenses belong to the same plan, that of 1 January. Only the one dated in March is
  // expected; the one of 10 February falls before the period.
  for (const auto& [seq, data] :
       std::vector<std::pair<int, pl::Variant>>{{1, DataGeral(2024, 2, 10)}, {2, DataGeral(2024, 3, 10)}})
    Sql("INSERT INTO FUNCPLANOSAUDEDESPESA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, SEQ, DATA, "
        "VALOR) VALUES (1, 1, 5, :I, :S, :D, 35)",
        pl::VarArrayOf({DataGeral(2024, 1, 1), seq, data}));
  // The later rate, 5 percent since February, replaces the 3 percent of 2023, so one row is
  // expected for contract 2.
  for (const auto& [data, perc] :
       std::vector<std::pair<pl::Variant, double>>{{DataGeral(2023, 1, 1), 3}, {DataGeral(2024, 2, 1), 5}})
    Sql("INSERT INTO FUNCPREVPRIVADADET (CODIGOEMPRESA, CODIGOFUNCCONTR, DATA, PERCENTUALREG) VALUES (1, 2, :D, :P)",
        pl::VarArrayOf({data, perc}));
  // The company's share has no date and no contract. It is expected in column 6 of the contract's
  // own pension row.
  Sql("INSERT INTO CFGPREVPRIVADA (CODIGOEMPRESA, PERCPATROCINA) VALUES (1, 50)");
  TmoxOCalculo& calc = Calculo();
  calc.CarregarSQLGeral2();
  TCalculoContainer& c = calc.Container();
  std::vector<std::string> escalas;
  // The run holds two contracts, so the loop keeps the rows of contract 1. They are compared
  // unsorted, which shows that they come by start date.
  for (c.FcurFuncEscala->First(); !c.FcurFuncEscala->Eof(); c.FcurFuncEscala->Next())
    if (c.FcurFuncEscala->Fields(1)->AsInteger() == 1) escalas.push_back(c.FcurFuncEscala->Fields(3)->AsString());
  // From Monday 26/02 (the week of 01/03) to Sunday 31/03.
  EXPECT_EQ(escalas, (std::vector<std::string>{"1", "3", "2"}));
  std::vector<std::string> locais;
  for (c.FcurFuncLocal->First(); !c.FcurFuncLocal->Eof(); c.FcurFuncLocal->Next())
    if (c.FcurFuncLocal->Fields(1)->AsInteger() == 1) locais.push_back(c.FcurFuncLocal->Fields(4)->AsString());
  EXPECT_EQ(locais, (std::vector<std::string>{"02", "03"}));
  EXPECT_NE(c.FcurFuncEscalaValeTransp, nullptr);
  EXPECT_EQ(Linhas(*c.FcurFuncPlanoSaude, {1, 2}), (std::vector<std::vector<std::string>>{{"1", "5"}}));
  EXPECT_EQ(Linhas(*c.FcurFuncPlanoSaudeDepend, {1, 4}), (std::vector<std::vector<std::string>>{{"1", "1"}}));
  EXPECT_EQ(Linhas(*c.FcurFuncPlanoSaudeDespesa, {1, 4}), (std::vector<std::vector<std::string>>{{"1", "2"}}));
  ASSERT_EQ(c.FcurFuncPrevPrivada->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(c.FcurFuncPrevPrivada->Fields(2)->AsFloat(), 5);
  EXPECT_DOUBLE_EQ(c.FcurFuncPrevPrivada->Fields(6)->AsFloat(), 50);
}

// A company of the run with the teacher calculation opens the class cursors.
TEST_P(CasosCursoresGerais, CursoresDeProfessorQuandoAEmpresaUsa) {
  fab_.Evento({700, "01.01.20", "Aulas", 1, 1, 2, {1}});
  Sql("INSERT INTO TIPOAULA (CODIGOTIPOAULA, DESCRTIPOAULA, CODIGOEVENTO) VALUES (1, 'Regular', 700)");
  // The rate of 35 starts on 1 March, the first day of the period, and already replaces the 30;
  // the cursor is expected to hold that single version.
  for (const auto& [inicio, valor] :
       std::vector<std::pair<pl::Variant, double>>{{DataGeral(2023, 1, 1), 30}, {DataGeral(2024, 3, 1), 35}})
    Sql("INSERT INTO HORAAULA (CODIGOTIPOAULA, GRAUINSTR, DATAINICIAL, VALORHORA) VALUES (1, '07', :D, :V)",
        pl::VarArrayOf({inicio, valor}));
  // The contract has its own hourly value of 40, and this is what FcurFuncAula is expected to
  // show, not the general 35. No GRAUINSTR is given here, yet "07" is expected: it stands in the
  // run's row and in the class-hour rate.
  Sql("INSERT INTO FUNCAULA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOAULA, DATAINICIAL, VALORHORA) "
      "VALUES (1, 1, 1, :D, 40)",
      DataGeral(2024, 1, 1));
  // The latest version is found for each weekday. Day 2 has 4 and 2 hours from February 2024,
  // which add up to 6 and replace the 9 of 2023. Day 3 has no newer row and keeps its 5 hours of
  // 2023.
  for (const auto& [inicio, dia, seq, horas] : std::vector<std::tuple<pl::Variant, int, int, double>>{
           {DataGeral(2023, 1, 1), 2, 1, 9}, {DataGeral(2024, 2, 1), 2, 1, 4}, {DataGeral(2024, 2, 1), 2, 2, 2},
           {DataGeral(2023, 1, 1), 3, 1, 5}})
    Sql("INSERT INTO FUNCHORPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DIASEMANA, SEQ, CODIGOEVENTO, "
        "NUMEROHORAS) VALUES (1, 1, :D, :W, :S, 700, :H)",
        pl::VarArrayOf({inicio, dia, seq, horas}));
  Sql("UPDATE CFGEMPRESAMOX SET UTILCALCPROF = 1 WHERE CODIGOEMPRESA = 2");
  TmoxOCalculo& calc = Calculo();
  TCalculoContainer& c = calc.Container();
  std::string colunas;
  // Fifteen filler columns put UTILCALCPROF at index 15, counted from zero. This cursor has to be
  // in the container before CarregarSQLGeral2 runs, since FUtilCalcProf and the teacher cursors
  // are expected to follow from it.
  for (int i = 0; i < 15; ++i) colunas += "C.CODIGOEMPRESA as C" + std::to_string(i) + ", ";
  c.FcurCfgEmpresaMox = calc.ExecutarSQL("select " + colunas + "C.UTILCALCPROF from CFGEMPRESAMOX C order by 1",
                                         "CfgEmpresaMox", pl::Variant(), true, false);
  calc.CarregarSQLGeral2();
  EXPECT_TRUE(c.FUtilCalcProf);
  EXPECT_EQ(Linhas(*c.FcurFuncAula, {1, 2, 3, 4}), (std::vector<std::vector<std::string>>{{"1", "1", "07", "40"}}));
  ASSERT_EQ(c.FcurHoraAula->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(c.FcurHoraAula->Fields(3)->AsFloat(), 35);
  EXPECT_EQ(DataTexto(*c.FcurFuncHorProfMaxDate, 2), "2024-2-1");
  // Per weekday the hours of its latest schedule.
  EXPECT_EQ(Linhas(*c.FcurFuncHorProf, {2, 3, 9}),
            (std::vector<std::vector<std::string>>{{"2", "700", "6"}, {"3", "700", "5"}}));
  // The leave events of the teachers, by situation type and class event.
  ASSERT_NE(c.FcurEvAfastProf, nullptr);
  EXPECT_EQ(c.FcurEvAfastProf->RecordCount(), 0);
  EXPECT_EQ(c.FcurEvAfastProf->FieldCount(), 6);
}

// The old class-hour method over the teacher cursors the run loads: a leave
// moves the minutes of its days from the class event to its leave event,
// whole days by the weekly schedule, partial days by the class slots that
// its start or end time cuts.
TEST_P(CasosCursoresGerais, LicencasDoProfessorPelasAulasDoDia) {
  fab_.Evento({700, "01.01.20", "Aulas", 1, 1, 1, {1}});
  fab_.Evento({710, "01.01.21", "Aulas em licença", 1, 1, 1, {1}});
  fab_.Evento({720, "01.01.22", "Aulas em falta", 1, 1, 1, {1}});
  Sql("UPDATE EVENTO SET VALORCALCULO = 1, ORDEMCALCULO = CODIGOEVENTO WHERE CODIGOEVENTO IN (700, 710, 720)");
  // Monday: 08:00-10:00 and 10:00-12:00; Wednesday: 08:00-12:00.
  for (const auto& [dia, seq, inicio, fim] : std::vector<std::tuple<int, int, int, int>>{
           {2, 1, 480, 600}, {2, 2, 600, 720}, {4, 1, 480, 720}})
    Sql("INSERT INTO FUNCHORPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DIASEMANA, SEQ, CODIGOEVENTO, "
        "NUMEROHORAS, HORAINICIAL, HORAFINAL) VALUES (1, 1, :D, :W, :S, 700, :H, :I, :F)",
        pl::VarArrayOf({DataGeral(2024, 1, 1), dia, seq, fim - inicio, inicio, fim}));
  // A leave event is found by the situation of the leave together with the class event: situation
  // 8 turns event 700 into 710, and the next row turns it into 720 for situation 99.
  Sql("INSERT INTO EVAFASTPROF (TIPOSIT, CODIGOEVENTOAULA, CODIGOEVENTO) VALUES (8, 700, 710)");
  Sql("INSERT INTO EVAFASTPROF (TIPOSIT, CODIGOEVENTOAULA, CODIGOEVENTO) VALUES (99, 700, 720)");
  Sql("UPDATE CFGEMPRESAMOX SET UTILCALCPROF = 1 WHERE CODIGOEMPRESA = 1");

  const auto d = [](int mes, int dia) { return pl::EncodeDate(2024, mes, dia); };
  // The amounts are minutes of the weekly schedule, not of the month: March 2024 has four Mondays
  // and four Wednesdays, yet a leave over the whole period moves 480. The leave starting on Monday
  // 11 March at 09:00 takes 60 from the first class, 120 from the second and 240 on Wednesday, 420
  // in all.
  struct TCaso {
    const char* nome;
    // An end date of 0 means the leave is still open, as in the first case, which began in
    // February and covers the whole period.
    pl::TDateTime inicio, termino;
    // Minutes since midnight, as in the class slots above: 480 is 08:00 and 540 is 09:00. With 0
    // no time is given and that day of the leave counts whole.
    int horaAfast, horaTermino;
    const char* tipoSit;
    double movidos;        // minutes taken from the class event
    double licenca;        // minutes of the leave event (710 or 720)
  } casos[] = {
      {"o período todo", d(2, 20), 0, 0, 0, "08", 480, 480},
      {"dias inteiros, de segunda a quarta", d(3, 4), d(3, 6), 0, 0, "08", 480, 480},
      {"começa às 09:00 dentro de uma aula", d(3, 11), d(3, 13), 540, 0, "08", 60 + 120 + 240, 420},
      {"termina às 09:00 dentro de uma aula", d(3, 15), d(3, 18), 0, 540, "08", 60, 60},
      {"um dia, das 08:00 às 10:00", d(3, 25), d(3, 25), 480, 600, "08", 120, 120},
      {"falta das 09:00 às 11:00, sem tirar das aulas", d(3, 25), d(3, 25), 540, 660, "99", 0, 120},
  };
  // The references of the class event and of the leave events after the
  // method ran over the run's teacher cursors and the given leaves.
  const auto rodar = [&](const std::vector<teste_precalculo::TAfastamento>& afastamentos) {
    // Each call makes its own calculation, so minutes from one case do not add to the next. The
    // result is a map of plain numbers, because the next call destroys the container they came
    // from.
    TmoxOCalculo& calc = Calculo();
    TCalculoContainer& c = calc.Container();
    std::string colunas;
    for (int i = 0; i < 15; ++i) colunas += "C.CODIGOEMPRESA as C" + std::to_string(i) + ", ";
    c.FcurCfgEmpresaMox = calc.ExecutarSQL("select " + colunas + "C.UTILCALCPROF from CFGEMPRESAMOX C order by 1",
                                           "CfgEmpresaMox", pl::Variant(), true, false);
    calc.CarregarSQLGeral2();
    EXPECT_TRUE(c.FUtilCalcProf);
    // The method works on the container's current company and contract, which no loop over the run
    // sets here.
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 1;
    using teste_container::Evento;
    c.FcurEvento = teste_container::CursorEvento(
        {Evento(700, 700, "01.01.20", 1), Evento(710, 710, "01.01.21", 1), Evento(720, 720, "01.01.22", 1)},
        "ORDEMCALCULO;CODIGOEVENTO");
    // This cursor and the event cursor are put in after CarregarSQLGeral2, so that the method
    // meets exactly the leaves of the case, while the class schedule and the leave events come
    // from the database.
    c.FcurAfastamento = teste_precalculo::Afastamento(afastamentos);
    c.FPreCalculo->CalcularHoraProfAntigo();
    std::map<int, double> r;
    for (int evento : {700, 710, 720}) {
      TDadosEvento* e = nullptr;
      c.EncontrarEvento(evento, evento, e, false);
      // An event not found in the calculation counts as 0, so the run without leaves can be read
      // with the same code.
      r[evento] = e ? e->Referencia : 0.0;
    }
    return r;
  };
  // The weekly schedule alone: Monday 240 and Wednesday 240 minutes.
  const double semLicenca = rodar({})[700];
  EXPECT_DOUBLE_EQ(semLicenca, 480);
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.nome);
    teste_precalculo::TAfastamento a;
    a.Funcionario = 1;
    a.DataAfast = k.inicio;
    a.DataTermino = k.termino;
    a.HoraAfast = k.horaAfast;
    a.HoraTermino = k.horaTermino;
    a.TipoSit = k.tipoSit;
    auto r = rodar({a});
    // For the absence of situation 99 nothing is taken away: event 700 stays at 480 while 720
    // receives 120, 60 minutes from each of the two classes it cuts between 09:00 and 11:00.
    EXPECT_DOUBLE_EQ(r[700], semLicenca - k.movidos);
    EXPECT_DOUBLE_EQ(r[std::string(k.tipoSit) == "99" ? 720 : 710], k.licenca);
  }
}

TEST_P(CasosCursoresGerais, ProvisaoEComplementarDeDissidio) {
  TPeriodoTeste abril;
  abril.Codigo = 2;
  abril.Compet = pl::EncodeDate(2024, 4, 1);
  fab_.Periodo(abril);
  TPeriodoTeste agrupado;
  agrupado.Codigo = 9;
  agrupado.TipoCalc = 9;
  agrupado.Compet = pl::EncodeDate(2024, 3, 1);
  fab_.Periodo(agrupado);
  for (const auto& [contrato, periodo] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {2, 9}})
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :F, :P)",
        pl::VarArrayOf({contrato, periodo}));
  // Contract 1: a complement paid in March; contract 2: a difference complement of period 2.
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATAPGTORESC, TIPORESCISAO) "
      "VALUES (1, 1, 2, :D, 2)",
      DataGeral(2024, 3, 10));
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATAPGTORESC, TIPORESCISAO, "
      "CODIGOPERCALCULO) VALUES (1, 2, 2, :D, 3, 2)",
      DataGeral(2024, 4, 10));
  // The receipt inserted next carries a start date of 2022, so it does not belong to this
  // acquisition period of 2023. Contract 1 is expected once in FcurPeriodoAquisQuitadoAfastamento.
  Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SITPERIODO) VALUES (1, 1, :D, 4)",
      DataGeral(2023, 1, 1));
  Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS) "
      "VALUES (1, 1, :D, :D, 1)",
      DataGeral(2022, 1, 1));
  // The value is stored under period 9, the one of kind 9 in March, for contract 2, whose
  // complement has kind 3. The single row expected in FcurComplementarDissidioColetivo carries
  // this 321.5.
  Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
      "VALUES (1, 2, 9, 1, 321.5)");
  TmoxOCalculo& calc = Calculo(tncfRescisaoCompl);
  TCalculoContainer& c = calc.Container();
  // Provision and kind of rescission have to be set before CarregarSQLGeral3, which decides by
  // them which cursors to open. The second run of this test leaves both unset and expects null.
  c.FCalculandoProvisao = true;
  c.FTipoRescisao = tntrComplementarDissidioColetivo;
  calc.CarregarSQLGeral3();
  EXPECT_NE(c.FcurAssiduidade, nullptr);
  // The third column is the period. The complement of contract 1 names none and gets period 1, the
  // month of its payment on 10 March; that of contract 2 names period 2 itself.
  EXPECT_EQ(Linhas(*c.FcurPerCalcRescCompl, {0, 1, 2}),
            (std::vector<std::vector<std::string>>{{"1", "1", "1"}, {"1", "2", "2"}}));
  EXPECT_EQ(Linhas(*c.FcurPeriodoAquisQuitadoAfastamento, {1}), (std::vector<std::vector<std::string>>{{"1"}}));
  ASSERT_EQ(c.FcurComplementarDissidioColetivo->RecordCount(), 1);
  EXPECT_EQ(c.FcurComplementarDissidioColetivo->Fields(4)->AsString(), "01.01.01.01");
  EXPECT_DOUBLE_EQ(c.FcurComplementarDissidioColetivo->Fields(7)->AsFloat(), 321.5);

  // Neither outside a provision nor outside an agreement complement.
  TmoxOCalculo& normal = Calculo();
  // The second Calculo() has destroyed the provision run, so calc and c may no longer be used from
  // here on.
  normal.CarregarSQLGeral3();
  EXPECT_EQ(normal.Container().FcurPerCalcRescCompl, nullptr);
  EXPECT_EQ(normal.Container().FcurComplementarDissidioColetivo, nullptr);
}

// Open convocations overlapping the period, or the one the run names.
TEST_P(CasosCursoresGerais, ConvocacoesIntermitentes) {
  const struct {
    int contrato, convocacao, situacao;
    pl::Variant inicio, fim;
  } convocacoes[] = {
      {1, 1, 0, DataGeral(2024, 2, 20), DataGeral(2024, 3, 5)},   // ends inside
      {1, 2, 0, DataGeral(2024, 3, 10), DataGeral(2024, 4, 10)},  // starts inside
      {1, 3, 1, DataGeral(2024, 3, 10), DataGeral(2024, 3, 20)},  // closed
      {2, 4, 0, DataGeral(2024, 4, 1), DataGeral(2024, 4, 10)},   // after the period
      {2, 5, 0, DataGeral(2024, 2, 1), DataGeral(2024, 4, 30)},   // covers it
      {3, 6, 0, DataGeral(2024, 3, 1), DataGeral(2024, 3, 31)},   // not in the run
  };
  // The dates are stored with the convocation, and the contract and its situation in a second
  // table, so each case needs both rows under the same convocation number.
  for (const auto& v : convocacoes) {
    Sql("INSERT INTO CONVOCACAOINTERMITENTE (CODIGOEMPRESA, CODIGOCONVOCACAO, DATAINICIAL, DATAFINAL) "
        "VALUES (1, :C, :I, :X)",
        pl::VarArrayOf({v.convocacao, v.inicio, v.fim}));
    Sql("INSERT INTO FUNCCONTRINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, DATAPAGAMENTO, SITUACAO) "
        "VALUES (1, :F, :C, :X, :S)",
        pl::VarArrayOf({v.contrato, v.convocacao, v.fim, v.situacao}));
  }
  // With 0 the run names no convocation and takes the open ones that overlap the period. Number 4
  // is found although it starts on 1 April, so a named one need not overlap. Number 3 is closed
  // and gives nothing even when named.
  const struct {
    int convocacao;
    std::vector<std::vector<std::string>> linhas;  // contract, start of the convocation
  } casos[] = {
      {0, {{"1", "2024-2-20"}, {"1", "2024-3-10"}, {"2", "2024-2-1"}}},
      {4, {{"2", "2024-4-1"}}},
      {3, {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE("convocação " + std::to_string(k.convocacao));
    TmoxOCalculo& calc = Calculo(tncfIntermitenteMensal);
    calc.Container().FcodigoConvocacao = k.convocacao;
    calc.CarregarConvocacaoIntermitente();
    // The cursor has to be open even when no convocation qualifies, as for number 3, where the
    // result is an empty list.
    pl::TnClientDataSet& ds = *calc.Container().FcurConvocacaoIntermitente;
    std::vector<std::vector<std::string>> lidas;
    for (ds.First(); !ds.Eof(); ds.Next()) lidas.push_back({ds.Fields(1)->AsString(), DataTexto(ds, 3)});
    // The sort compares text, by contract and then by the unpadded date, and the expected lists
    // have to follow it. October, as "2024-10-1", would come before "2024-2-1".
    std::sort(lidas.begin(), lidas.end());
    EXPECT_EQ(lidas, k.linhas);
  }
}

}  // namespace teste
