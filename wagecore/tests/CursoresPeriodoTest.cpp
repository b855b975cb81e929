// Loaders of the employee records and settings a run reads besides its
// input, on a fresh database: acquisition periods, notices of dismissal,
// instalment settings, reduction agreements and notification settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace {

// Gives dates in the form the statements bind, whether alone or inside VarArrayOf.
pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// Each test starts from its own database with the standard March 2024 scenario, inserts the rows
// it needs, and only then builds a run and calls the loaders on it.
class CursoresPeriodo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // When no database is available the skip leaves db_ null and the body does not run, but TearDown
  // does.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
  }
  // The run is released while the connection is still open, and the database object goes last.
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  // A monthly run of company 1 over contract 1.
  TmoxOCalculo& Calculo() {
    // Replaces the run of the previous call, whose references and datasets are no longer valid
    // afterwards. A fresh container also means that no cursor is loaded yet, which some tests
    // check through a null pointer.
    calculo_ = std::make_unique<TmoxOCalculo>();
    // Each run has an id of its own, so its CLCFOLHA row is not mixed with those of earlier runs
    // in the same test.
    calculo_->FIDCalculo = ++id_;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = tncfNormal;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    // The payment falls in the month after the competence, so a loader that filters by payment
    // month gives a different result from one that filters by the period of 1 to 31 March.
    c.FDataPgto = pl::EncodeDate(2024, 4, 5);
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    Sql("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, 1, 1)",
        pl::Variant(calculo_->FIDCalculo));
    return *calculo_;
  }
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  teste::TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
  int id_ = 900;
};

// The instantiation covers all TEST_P cases of this fixture in the file, including the one defined
// after it in the reopened namespace.
INSTANTIATE_TEST_SUITE_P(Firebird, CursoresPeriodo, ::testing::Values(pl::TTipoCon::FireBird));

// The rows are inserted oldest first, so the order 2024, 2023, 2022 can only come from the loader.
// The row of contract 2 would show up as a second 2024.
TEST_P(CursoresPeriodo, PeriodosAquisitivosDoMaisRecenteAoMaisAntigo) {
  // Contract 2 is not in the run.
  const struct {
    int contrato;
    pl::Variant inicio;
    double faltas;
  } periodos[] = {{1, D(2022, 1, 1), 3}, {1, D(2023, 1, 1), 0}, {1, D(2024, 1, 1), 1.5}, {2, D(2024, 1, 1), 0}};
  for (const auto& p : periodos)
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SITPERIODO, DIASFALTAS) "
        "VALUES (1, :F, :D, 1, :X)",
        pl::VarArrayOf({p.contrato, p.inicio, p.faltas}));
  TmoxOCalculo& calc = Calculo();
  calc.CarregarCursorPeriodoAqui();
  pl::TnClientDataSet& ds = *calc.Container().FcurPeriodoAqui;
  std::vector<int> anos;
  for (ds.First(); !ds.Eof(); ds.Next()) anos.push_back(pl::YearOf(ds.FieldByName("DATAINICIAL")->AsDateTime()));
  EXPECT_EQ(anos, (std::vector<int>{2024, 2023, 2022}));
  ds.First();
  // Absence days can be fractional, so the field is read as a float. The value also confirms that
  // the first row is the 2024 one.
  EXPECT_DOUBLE_EQ(ds.FieldByName("DIASFALTAS")->AsFloat(), 1.5);
}

// Notices of kinds 1 and 4 are loaded and kind 2 is not. The loader is not limited to the run: the
// notice of company 2 is expected although the run lists only contract 1 of company 1.
TEST_P(CursoresPeriodo, AvisosTrabalhadosComARescisaoDoComplemento) {
  // The notices below refer to cause 2, and its description is read back through the cursor.
  Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA) VALUES (2, 'Pedido de demissão')");
  // Contract 1: worked notice (1) with its termination; contract 2: indemnified (2), left out;
  // contract 3 of company 2: worked at home (4), no termination yet.
  const struct {
    int empresa, contrato, aviso;
  } avisos[] = {{1, 1, 1}, {1, 2, 2}, {2, 3, 4}};
  for (const auto& a : avisos)
    Sql("INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, DATAAVPREVIO, "
        "CODIGOCAUSA) VALUES (:E, :F, 0, :A, :D, 2)",
        pl::VarArrayOf({a.empresa, a.contrato, a.aviso, D(2024, 3, 1)}));
  // This row shares company, contract and COMPLEMENTAR 0 with the first notice, which is how the
  // two are paired.
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC) "
      "VALUES (1, 1, 0, :R, :P)",
      pl::VarArrayOf({D(2024, 3, 30), D(2024, 4, 5)}));
  TmoxOCalculo& calc = Calculo();
  calc.CarregarCursorAvisoPrevio();
  pl::TnClientDataSet& ds = *calc.Container().FcurAvisoPrevio;
  ASSERT_EQ(ds.RecordCount(), 2);
  // The rows are read by position: company 1 first, then company 2.
  ds.First();
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTRRESCISAO")->AsInteger(), 1);
  EXPECT_EQ(ds.FieldByName("DESCRCAUSA")->AsString(), "Pedido de demissão");
  ds.Next();
  EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA")->AsInteger(), 2);
  // A notice without a termination keeps its row, with the termination's columns null, instead of
  // being dropped.
  EXPECT_TRUE(ds.FieldByName("CODIGOFUNCCONTRRESCISAO")->IsNull());
}

// Both companies get the same instalment setting for period 1. FEmpresas is "1", so only the first
// may be loaded.
TEST_P(CursoresPeriodo, ParcelamentosSoDasEmpresasDoCalculoEAcordoDeReducao) {
  for (int empresa : {1, 2})
    Sql("INSERT INTO PERIODOCALCULOPARC (CODIGOEMPRESA, CODIGOPERCALCULO, DATAPGTO, GERARSALDO) VALUES (:E, 1, :D, '1')",
        pl::VarArrayOf({empresa, D(2024, 4, 5)}));
  Sql("INSERT INTO REDUCAOCONTRATOTRABALHO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAACORDO, PERCREDUCAO) "
      "VALUES (1, 1, :I, :A, 25)",
      pl::VarArrayOf({D(2024, 3, 1), D(2024, 2, 20)}));
  TmoxOCalculo& calc = Calculo();
  // The per-employee instalment events, ProgFerias and FuncEstabil have no check below; calling
  // them here shows that their loaders run through with no matching rows inserted.
  calc.CarregarCursorPeriodoCalculoParc();
  calc.CarregarCursorPeriodoCalculoParcEvento();
  calc.CarregarCursorPeriodoCalculoParcFuncEvento();
  calc.CarregarCursorReducaoContratoTrabalho();
  calc.CarregarCursorProgFerias();
  calc.CarregarCursorFuncEstabil();
  TCalculoContainer& c = calc.Container();
  ASSERT_EQ(c.FcurPeriodoCalculoParc->RecordCount(), 1);
  EXPECT_EQ(c.FcurPeriodoCalculoParc->FieldByName("CODIGOEMPRESA")->AsInteger(), 1);
  EXPECT_EQ(c.FcurPeriodoCalculoParcEvento->RecordCount(), 0);
  ASSERT_EQ(c.FcurReducaoContratoTrabalho->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(c.FcurReducaoContratoTrabalho->FieldByName("PERCREDUCAO")->AsFloat(), 25);
  // The admission date is not in the agreement row inserted above. It comes with the contract of
  // the standard scenario.
  EXPECT_EQ(c.FcurReducaoContratoTrabalho->FieldByName("DATAADM")->AsDateTime(), pl::EncodeDate(2020, 1, 1));
}

// The two tables have different keys, yet both cursors must present their fields at the same
// positions, so a reader can use one index for either of them.
TEST_P(CursoresPeriodo, NotificacoesDoSistemaEDaEmpresaComOMesmoLeiaute) {
  Sql("INSERT INTO MOXNOTIFICACAO (CODIGOMOXNOTIFICACAO, NOTFERIAS, NOTFERIASQTDDIASANTES) VALUES (1, '1', 30)");
  Sql("INSERT INTO MOXNOTIFICACAOEMP (CODIGOEMPRESA, NOTFERIAS, NOTFERIASQTDDIASANTES) VALUES (1, '0', 10)");
  TmoxOCalculo& calc = Calculo();
  calc.CarregarCursorMoxNotificacao();
  calc.CarregarCursorMoxNotificacaoEmp();
  pl::TnClientDataSet& sis = *calc.Container().FcurMoxNotificacao;
  pl::TnClientDataSet& emp = *calc.Container().FcurMoxNotificacaoEmp;
  ASSERT_EQ(sis.RecordCount(), 1);
  ASSERT_EQ(emp.RecordCount(), 1);
  ASSERT_EQ(sis.FieldCount(), emp.FieldCount());
  // Index 3 holds the number of days in both layouts: 30 for the system and 10 for the company.
  EXPECT_EQ(sis.Fields(3)->AsInteger(), 30);
  EXPECT_EQ(emp.Fields(3)->AsInteger(), 10);
  // The insert gave only the company code, so the name at index 1 is brought in from the company
  // record.
  EXPECT_EQ(emp.Fields(1)->AsString(), "Empresa Teste");
}

// Each source is marked by its own starting year. The run's period gives 2023, the type-5
// termination gives 2022 through period 5, and the agreement gives 2021. Period 6 would give 2020,
// but its termination is of type 1, so that year must be missing.
TEST_P(CursoresPeriodo, OutrasInformacoesDoPeriodoDaRescisaoDeDissidioEDoAcordo) {
  // The run's period 1 (agreement document), period 5 with a type-5 termination of contract 1,
  // period 6 with another termination kind, and agreement 40 of company 1.
  Sql("UPDATE PERIODOCALCULO SET TIPODCTOCOMPL = 3 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1");
  // The extra periods are of January 2023, away from the run's competence, so they cannot be
  // picked up as the run's own period.
  for (int codigo : {5, 6}) {
    teste::TPeriodoTeste p;
    p.Codigo = codigo;
    p.Compet = pl::EncodeDate(2023, 1, 1);
    p.Seq = codigo;
    fab_.Periodo(p);
  }
  Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 1, 1)");
  const struct {
    int periodo;
    pl::Variant inicio;
  } outras[] = {{1, D(2023, 5, 1)}, {5, D(2022, 5, 1)}, {6, D(2020, 5, 1)}};
  for (const auto& o : outras)
    Sql("INSERT INTO PERIODOCALCULOOUTINF (CODIGOEMPRESA, CODIGOPERCALCULO, PERIODOINICIAL, PERIODOFINAL) "
        "VALUES (1, :P, :I, :I)",
        pl::VarArrayOf({o.periodo, o.inicio}));
  // The two terminations of contract 1 differ in COMPLEMENTAR, 1 and 2, so both can exist side by
  // side.
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, CODIGOPERCALCULO) "
      "VALUES (1, 1, 1, 5, 5)");
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, CODIGOPERCALCULO) "
      "VALUES (1, 1, 2, 1, 6)");
  // An agreement has no PERIODOCALCULOOUTINF row here. Its COMPETINI of May 2021 is what appears
  // as PERIODOINICIAL in the result.
  Sql("INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSIND, COMPETINI, COMPETFIM) VALUES (40, 10, :I, :F)",
      pl::VarArrayOf({D(2021, 5, 1), D(2022, 4, 1)}));
  Sql("INSERT INTO SINDDISSIDIOEMPRESA (CODIGOSINDDISSIDIOEMP, CODIGOEMPRESA) VALUES (40, 1)");
  Sql("INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, PARCELA, DATALIMITEPGTO) VALUES (40, 1, :D)",
      D(2024, 4, 30));
  TmoxOCalculo& calc = Calculo();
  // Has to be set before the load, since it tells the run which agreement to include.
  calc.Container().FCodigoSindDissidioEmp = 40;
  calc.CarregarPeriodoCalculoOutInf();
  pl::TnClientDataSet& ds = *calc.Container().FcurPeriodoCalculoOutInf;
  std::vector<int> anos;
  for (ds.First(); !ds.Eof(); ds.Next()) anos.push_back(pl::YearOf(ds.FieldByName("PERIODOINICIAL")->AsDateTime()));
  // The years are sorted because the order between the three sources is not part of the check.
  std::sort(anos.begin(), anos.end());
  EXPECT_EQ(anos, (std::vector<int>{2021, 2022, 2023}));
}

// The two orders are made to disagree. By scheduled date the 2023 exam comes first; by date
// performed the 2024 one does, as it was done on 5 January 2024 and the other only on 10 February.
TEST_P(CursoresPeriodo, ExamesDoFuncionarioEOCloneNaOrdemDaRealizacao) {
  Sql("INSERT INTO EXAMEMEDICO (CODIGOEXAMEMED, DESCREXAMEMED, MESESRENOV) VALUES (1, 'Periódico', 12)");
  // Scheduled in order 2023, 2024, but the 2023 one was performed last.
  Sql("INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, DATAREALIZADO) "
      "VALUES (1, 1, 1, :D, :R)",
      pl::VarArrayOf({D(2023, 3, 1), D(2024, 2, 10)}));
  Sql("INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, DATAREALIZADO) "
      "VALUES (1, 1, 1, :D, :R)",
      pl::VarArrayOf({D(2024, 1, 1), D(2024, 1, 5)}));
  // The employee's document item holds just the code 3. The description checked at the end comes
  // from this record.
  Sql("INSERT INTO DOCUMENTO (CODIGODOC, DESCRICAO) VALUES (3, 'Carteira de vacinação')");
  Sql("INSERT INTO FUNCDOCITEM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGODOC) VALUES (1, 1, :D, 3)",
      D(2024, 1, 1));
  TmoxOCalculo& calc = Calculo();
  calc.CarregarCursorFuncExameMedico();
  calc.CarregarCursorFucnDoc();
  TCalculoContainer& c = calc.Container();
  EXPECT_EQ(c.FcurExameMedico->RecordCount(), 1);
  ASSERT_EQ(c.FcurFuncExameMedico->RecordCount(), 2);
  c.FcurFuncExameMedico->First();
  EXPECT_EQ(pl::YearOf(c.FcurFuncExameMedico->FieldByName("DATAEXAME")->AsDateTime()), 2023);
  // The clone keeps its own position and order, so it is rewound separately from the main cursor.
  c.FcurFuncExameMedicoClone->First();
  EXPECT_EQ(pl::YearOf(c.FcurFuncExameMedicoClone->FieldByName("DATAEXAME")->AsDateTime()), 2024);
  ASSERT_EQ(c.FcurFuncDoc->RecordCount(), 1);
  EXPECT_EQ(c.FcurFuncDoc->FieldByName("DESCRICAO")->AsString(), "Carteira de vacinação");
}

// Only receipt 2 counts as an instalment, as receipts 1 and 3 have a percentage of 0. All three
// are paid on 20 March and carry one event each, so a missing filter on the percentage would give
// 3 rows instead of 1.
TEST_P(CursoresPeriodo, RecibosDeFeriasParceladosPelaDataDePagamento) {
  teste::TEventoTeste ev;
  ev.Codigo = 950;
  ev.Estrutura = "02.01.950";
  ev.Descricao = "Férias";
  fab_.Evento(ev);
  // Later payments of receipt 2024-03-01: seq 2 with 50 % paid on 20/03, seq 3 with 0 % and the receipt itself.
  const struct {
    int seq;
    double percentual;
  } recibos[] = {{1, 0}, {2, 50}, {3, 0}};
  for (const auto& r : recibos) {
    Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "DATAPGTO, TIPORECIBO, PERCENTUALRECIBOFERIAS) VALUES (1, 1, :A, :F, :S, :P, 1, :PC)",
        pl::VarArrayOf({D(2023, 1, 1), D(2024, 3, 25), r.seq, D(2024, 3, 20), r.percentual}));
    Sql("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "CODIGOEVENTO, VALOREVENTO) VALUES (1, 1, :A, :F, :S, 950, 100)",
        pl::VarArrayOf({D(2023, 1, 1), D(2024, 3, 25), r.seq}));
  }
  struct TCaso {
    int tipo;
    int parcelado, pgtoParc;  // rows
  };
  // March payroll paid in April: the instalment falls in the period, not in the payment month;
  // a termination takes March to April in both.
  const TCaso casos[] = {{1, 1, 0}, {60, 1, 1}};
  for (const auto& caso : casos) {
    TmoxOCalculo& calc = Calculo();
    // The type is changed after Calculo() has filled the container and before the load, because
    // the loader chooses its date ranges by it.
    calc.Container().FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    calc.CarregarCurFerias();
    EXPECT_EQ(calc.Container().FcurFeriasEventoParcelado->RecordCount(), caso.parcelado) << caso.tipo;
    EXPECT_EQ(calc.Container().FcurFeriasEventoPgtoParc->RecordCount(), caso.pgtoParc) << caso.tipo;
  }
  // The run of the last case is still held by the fixture after the loop. With no intermittent
  // events in the database the clone must exist and be empty.
  calculo_->CarregarCursorEnventoIntermitente();
  EXPECT_EQ(calculo_->Container().FCloneCurEventoIntermitenteVar->RecordCount(), 0);
}

// Each loader serves one kind of run. The one by convocation loads for type 41 and leaves the
// cursor null for type 1; the one by competence does the opposite.
TEST_P(CursoresPeriodo, RecibosIntermitentesDaConvocacaoOuDaCompetencia) {
  // The convocation number doubles as its start day: 7 runs from 7 to 9 March and 8 from 8 to 10
  // March, so the start date later tells which one was loaded.
  for (int convocacao : {7, 8}) {
    Sql("INSERT INTO CONVOCACAOINTERMITENTE (CODIGOEMPRESA, CODIGOCONVOCACAO, DATAINICIAL, DATAFINAL) "
        "VALUES (1, :C, :I, :F)",
        pl::VarArrayOf({convocacao, D(2024, 3, convocacao), D(2024, 3, convocacao + 2)}));
    Sql("INSERT INTO RECIBOINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
        "SEQRECIBOINTERMITENTE, CODIGOTIPOCALC, DIASCALCULO) VALUES (1, 1, :C, :D, 1, 41, 3)",
        pl::VarArrayOf({convocacao, D(2024, 3, 1)}));
  }
  Sql("INSERT INTO INTERMITENTEMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, CODIGOTIPOCALC, "
      "SEQRECIBOINTERMITENTE, CODIGOEVENTO, VALOREVENTO) VALUES (1, 1, 8, :D, 41, 1, 1, 300)",
      D(2024, 3, 1));
  struct TCaso {
    int tipo;
    bool convocacao;  // CarregarReciboIntermitente, else the competence's receipts
    int recibos;      // -1: not loaded
  };
  // By convocation only number 8 matches, giving 1 receipt. By competence both March receipts
  // count, giving 2, even though the container still names convocation 8.
  const TCaso casos[] = {{41, true, 1}, {1, true, -1}, {1, false, 2}, {41, false, -1}};
  for (const auto& caso : casos) {
    TmoxOCalculo& calc = Calculo();
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    c.FcodigoConvocacao = 8;
    if (caso.convocacao)
      calc.CarregarReciboIntermitente();
    else
      calc.CarregarReciboIntermitenteNormal();
    if (caso.recibos < 0) {
      // A null cursor means the loader left without opening anything. This holds only because each
      // case has a new run; a reused one could still carry the cursor of the case before.
      EXPECT_FALSE(c.FcurReciboIntermitente) << caso.tipo;
      continue;
    }
    ASSERT_TRUE(c.FcurReciboIntermitente);
    EXPECT_EQ(c.FcurReciboIntermitente->RecordCount(), caso.recibos) << caso.tipo;
    if (caso.convocacao) {
      // The map reads the current row of the loaded cursor, so the 8 March start date shows that
      // the map is attached and that the row is of convocation 8.
      EXPECT_EQ(MapReciboIntermitente->DataInicial->AsDateTime(), pl::EncodeDate(2024, 3, 8));
      ASSERT_EQ(c.FcurIntermitenteMovim->RecordCount(), 1);
      EXPECT_DOUBLE_EQ(MapIntermitenteMovim->ValorEvento->AsFloat(), 300);
      EXPECT_EQ(c.FCloneCurIntermitenteMovimCodigoBenef->RecordCount(), 1);
    }
  }
}

// The movement is loaded again for each employee of one run. Contract 1 gives 100 and contract 2
// gives 200, so the value tells whose movement is in the cursor.
TEST_P(CursoresPeriodo, MovimentoIntermitenteDeCadaFuncionarioReexecutado) {
  // Contracts 1 and 2 hold receipts of the competence with one movement each; contract 3 none.
  for (int contrato : {1, 2}) {
    Sql("INSERT INTO RECIBOINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
        "SEQRECIBOINTERMITENTE, CODIGOTIPOCALC) VALUES (1, :F, 1, :D, 1, 41)",
        pl::VarArrayOf({contrato, D(2024, 3, 1)}));
    Sql("INSERT INTO INTERMITENTEMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, CODIGOTIPOCALC, "
        "SEQRECIBOINTERMITENTE, CODIGOEVENTO, VALOREVENTO) VALUES (1, :F, 1, :D, 41, 1, 1, :V)",
        pl::VarArrayOf({contrato, D(2024, 3, 1), 100.0 * contrato}));
  }
  TmoxOCalculo& calc = Calculo();
  // Adds contract 2 to the same run. It has to come after Calculo(), because that call sets the
  // id_ used here.
  Sql("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, 1, 2)", pl::Variant(id_));
  TCalculoContainer& c = calc.Container();
  // The receipts of the whole run are loaded once, before the loop asks for the movement of one
  // employee at a time.
  calc.CarregarReciboIntermitenteNormal();
  c.FCodigoEmpresa = 1;
  const struct {
    int contrato;
    double valor;  // 0: the movement of the previous employee stays
  } casos[] = {{1, 100}, {2, 200}, {3, 200}};
  // The order of the cases matters, as they share one run. Contract 3 has no receipt, so its load
  // leaves the cursor as it was, and the 200 expected for it is the value left by contract 2.
  for (const auto& caso : casos) {
    c.FCodigoFuncContr = caso.contrato;
    calc.CarregarEventoIntermitMovim();
    ASSERT_TRUE(c.FcurIntermitenteMovim) << caso.contrato;
    ASSERT_EQ(c.FcurIntermitenteMovim->RecordCount(), 1) << caso.contrato;
    EXPECT_DOUBLE_EQ(MapIntermitenteMovim->ValorEvento->AsFloat(), caso.valor) << caso.contrato;
    // The clone has to follow the main cursor at each step, including the one where nothing new is
    // loaded.
    EXPECT_EQ(c.FCloneCurIntermitenteMovimCodigoBenef->RecordCount(), 1);
  }
}

}  // namespace

namespace {

// A row is kept when its company is in the run and INTEGRADOFUNCCONTRATO is '0'. That removes
// contract 52, already integrated, and contract 50 of company 2, which has the same number as one
// of company 1.
TEST_P(CursoresPeriodo, CadastrosPreliminaresNaoIntegradosSoDasEmpresasDoCalculo) {
  struct TPre {
    int empresa, contrato;
    const char* cpf;
    const char* nome;
    const char* integrado;
  };
  // The CPF order is the reverse of both the contract and the name order for the two rows that
  // remain, so the expected sequence can only come from sorting by CPF.
  for (const TPre& p : {TPre{1, 50, "22233344405", "ANA", "0"}, TPre{1, 51, "11122233396", "BETO", "0"},
                        TPre{1, 52, "33344455501", "CAIO", "1"}, TPre{2, 50, "44455566602", "DORA", "0"}})
    Sql("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, NOMEFUNC, INTEGRADOFUNCCONTRATO) "
        "VALUES (:E, :C, :CPF, :N, :I)",
        pl::VarArrayOf({p.empresa, p.contrato, p.cpf, p.nome, p.integrado}));
  TmoxOCalculo& calc = Calculo();
  calc.CarregarCursorCadastroPreLiminar();
  pl::TnClientDataSet& ds = *calc.Container().FcurCadastrosPreLiminar;
  // Each row becomes one string of company, CPF and name, so a single comparison checks the
  // content, the count and the order together.
  std::vector<std::string> linhas;
  for (ds.First(); !ds.Eof(); ds.Next())
    linhas.push_back(ds.FieldByName("CODIGOEMPRESA")->AsString() + ":" + ds.FieldByName("CPFFUNC")->AsString() + ":" +
                     ds.FieldByName("NOMEFUNC")->AsString());
  EXPECT_EQ(linhas, (std::vector<std::string>{"1:11122233396:BETO", "1:22233344405:ANA"}));
}

}  // namespace
