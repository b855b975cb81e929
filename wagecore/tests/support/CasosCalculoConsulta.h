/*
 * Value-parameterised GoogleTest cases that run TCalculoConsulta against a test database of the
 * connection type given as parameter; they run once a source file including this header
 * instantiates the suite. SetUp gives contract 1 five days of absence and contract 2 none, so the
 * absence hours tell which employee was read. A case usually prepares the shared object through
 * Consulta(), changes a field or two, calls Executar() and reads the results from the object and
 * its Container(). Because that object lives for the whole case, a later run also shows what is
 * refreshed or kept from the earlier one.
 */
#pragma once
// The consultation of one employee's hours over the database: the period
// that decides dates and type, the cursors it loads and refreshes, the
// termination consultation and the absence hours it finds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/services/consultation/CalculoConsulta.h"
#include "wagecore/tests/support/ConsultaHorasApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

class CasosCalculoConsulta : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp here, and GoogleTest still calls TearDown, which therefore has
    // to cope with a null db_ and no consultation.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));  // company 1, contracts 1 and 2, period 1 of 03/2024
    EscalaSemanal();
    FaltasComoSituacao(1);
    NaEscala(1, 1);
    NaEscala(1, 2);
    // Contract 1 misses Monday 4 to Friday 8 March.
    Falta(1, 1, pl::EncodeDate(2024, 3, 4), pl::EncodeDate(2024, 3, 8));
  }
  void TearDown() override {
    // The consultation goes first, while the connection its cursors were loaded through is still
    // open; the database goes last.
    consulta_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  // Creates the object on the first call and returns the same one afterwards, so references from
  // two calls are aliases and the container's cursors survive. The fields below go back to March
  // 2024 and type 1 each time, so a case must set its own values after the call. CodigosTipoAula
  // is not reset. A periodo of 0 means no calculation period.
  TCalculoConsulta& Consulta(int contrato, int periodo = 0) {
    if (!consulta_) consulta_ = std::make_unique<TCalculoConsulta>();
    TCalculoConsulta& c = *consulta_;
    c.CodigoEmpresa = 1;
    c.CodigoFuncContr = contrato;
    c.CodigoPerCalc = periodo;
    c.DataInicial = pl::EncodeDate(2024, 3, 1);
    c.DataFinal = pl::EncodeDate(2024, 3, 31);
    c.Compet = pl::EncodeDate(2024, 3, 1);
    c.SetCodigoTipoCalc(1);
    return c;
  }
  // A missing absence entry counts as 0, so an employee without absences needs no special handling
  // in the cases.
  static int HorasFalta(TCalculoConsulta& c) {
    TDadosSituacao* s = c.Container().FPreCalculo->GetHoraSituacao(tntsFaltas);
    return s != nullptr ? s->GetTotalHoras() : 0;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  std::unique_ptr<TCalculoConsulta> consulta_;
};

TEST_P(CasosCalculoConsulta, SemPeriodoUsaAsDatasEOTipoDoChamador) {
  TCalculoConsulta& c = Consulta(1);
  c.DataInicial = pl::EncodeDate(2024, 3, 4);
  c.DataFinal = pl::EncodeDate(2024, 3, 10);
  c.Executar();
  const TCalculoContainer& k = c.Container();
  EXPECT_EQ(k.FDataInicial, pl::EncodeDate(2024, 3, 4));
  EXPECT_EQ(k.FDataFinal, pl::EncodeDate(2024, 3, 10));
  EXPECT_EQ(k.FCodigoTipoCalc, 1);
  EXPECT_EQ(k.FCodigoEmpresa, 1);
  EXPECT_EQ(k.FCodigoFuncContr, 1);
  // The exact dates are the parameters' last values; the schedule was read
  // over whole weeks (4 March is a Monday, 10 March a Sunday).
  EXPECT_EQ(c.Params().ParamByName("DataInicial").AsDateTime(), pl::EncodeDate(2024, 3, 4));
  // The absence of 4 to 8 March lies wholly inside the requested 4 to 10 March: five days of 480
  // each, 2400.
  EXPECT_EQ(HorasFalta(c), 5 * 480);
}

TEST_P(CasosCalculoConsulta, ComPeriodoAsDatasEOTipoVemDoPeriodo) {
  TCalculoConsulta& c = Consulta(1, 1);
  c.DataInicial = pl::EncodeDate(2024, 2, 1);  // replaced by the period's
  c.DataFinal = pl::EncodeDate(2024, 2, 29);
  // Also to be overridden: 60 is the type used by the termination case below, while period 1 is of
  // type 1.
  c.SetCodigoTipoCalc(60);
  c.Executar();
  EXPECT_EQ(c.Container().FDataInicial, pl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(c.Container().FDataFinal, pl::EncodeDate(2024, 3, 31));
  EXPECT_EQ(c.CodigoTipoCalc(), 1);
  EXPECT_EQ(c.Container().FCodigoTipoCalc, 1);
  // A period that does not exist is no error: the caller's values stay.
  TCalculoConsulta& d = Consulta(2, 77);
  // d is the same object as c, and Consulta() has just put 1 March back, so finding 11 March in
  // the container proves that this assignment survived the failed period lookup.
  d.DataInicial = pl::EncodeDate(2024, 3, 11);
  d.Executar();
  EXPECT_EQ(d.Container().FDataInicial, pl::EncodeDate(2024, 3, 11));
}

TEST_P(CasosCalculoConsulta, PeriodoComplementarDaAoContainerOTipoDoComplementado) {
  for (int tipo : {5, 6, 7, 15, 8}) {
    // The offset gives codes 15, 16, 17, 25 and 18, clear of period 1, which each of them then
    // complements.
    const int codigo = 10 + tipo;
    fab_.Periodo({1, codigo, tipo, pl::EncodeDate(2024, 3, 1)});
    pl::ExecutarSQLDireto(
        "UPDATE PERIODOCALCULO SET CODIGOPERCALCCOMPL = 1 WHERE CODIGOEMPRESA = 1 AND "
        "CODIGOPERCALCULO = :P",
        pl::Variant(codigo));
    // A fresh object per round with neither type nor dates set, so the type checked below can only
    // come from the period.
    TCalculoConsulta c;
    c.CodigoEmpresa = 1;
    c.CodigoFuncContr = 2;
    c.CodigoPerCalc = codigo;
    c.Compet = pl::EncodeDate(2024, 3, 1);
    c.Executar();
    EXPECT_EQ(c.CodigoTipoCalc(), tipo);
    EXPECT_EQ(c.CodigoPerCalcCompl(), 1);
    EXPECT_EQ(c.CodigoTipoCalcCompl(), 1);
    EXPECT_EQ(c.Container().FCodigoPerCalcCompl, 1);
    // The object keeps the period's own type while the container takes that of period 1: for type
    // 5 they hold 5 and 1. Type 8 is the exception and stays 8 in both.
    EXPECT_EQ(c.Container().FCodigoTipoCalc, tipo == 8 ? 8 : 1) << tipo;
  }
}

TEST_P(CasosCalculoConsulta, DuasConsultasParaDoisFuncionariosRenovamOsCursores) {
  TCalculoConsulta& c = Consulta(1);
  c.Executar();
  EXPECT_EQ(HorasFalta(c), 5 * 480);
  TCalculoContainer& k = c.Container();
  // Non-owning addresses, kept only to be compared after the second run.
  const pl::TnClientDataSet* escala = k.FcurFuncEscala.get();
  const pl::TnClientDataSet* funcionario = k.FcurFuncionario.get();
  const pl::TnClientDataSet* escalas = k.FcurEscala.get();

  Consulta(2).Executar();
  EXPECT_EQ(HorasFalta(c), 0);
  EXPECT_EQ(k.FcurFuncEscala.get(), escala);  // refreshed, not reopened
  EXPECT_EQ(k.FcurFuncionario.get(), funcionario);
  EXPECT_EQ(k.FcurEscala.get(), escalas);
  EXPECT_EQ(k.FcurFuncionario->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 2);
  // These map pointers are reached without the container, so they must refer to the maps of its
  // current cursors, or their readers would see another record.
  EXPECT_EQ(MapFuncionario, &k.FcurFuncionario->Map<TMapFuncionario>());
  EXPECT_EQ(MapReciboIntermitente, &k.FcurReciboIntermitente->Map<TMapReciboIntermitente>());
  EXPECT_EQ(MapFuncContratoProfAlteracaoEscala,
            &k.FcurFuncProfAltEscala->Map<TMapFuncContratoProfBaixaAlteracao>());
  EXPECT_FALSE(k.FUtilCalcProfNovo);

  // Going back from 0 to 2400 shows that the refresh works in both directions and leaves nothing
  // of contract 2 behind.
  Consulta(1).Executar();
  EXPECT_EQ(HorasFalta(c), 5 * 480);
}

TEST_P(CasosCalculoConsulta, RescisaoSemRescisaoNemAvisoLevantaEFechaATransacao) {
  TCalculoConsulta& c = Consulta(2);
  // Set after Consulta(), which puts type 1 back; with no period, this type stands.
  c.SetCodigoTipoCalc(60);
  try {
    c.Executar();
    FAIL() << "sem erro";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Funcionário sem rescisão!");
  }
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
  // The cursors loaded before stay.
  EXPECT_TRUE(c.Container().FcurFuncionario);

  // With only a notice record the consultation runs to the empty date.
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATAAVPREVIO, SEQ, "
      "DATARESC) "
      "VALUES (1, 2, 0, :A, 1, :R)",
      pl::VarArrayOf({DiaSql(2024, 3, 1), DiaSql(2024, 3, 31)}));
  TCalculoConsulta& d = Consulta(2);
  d.SetCodigoTipoCalc(60);
  d.Executar();
  // Consulta() had restored 31 March, so this 0 was written by Executar(). The notice row is
  // enough to avoid the exception, but its DATARESC does not become DataFinal.
  EXPECT_EQ(d.DataFinal, 0);
  EXPECT_EQ(d.Params().ParamByName("DataFinal").AsDateTime(), 0);
  EXPECT_EQ(d.Container().FDataFinal, pl::EncodeDate(2024, 3, 31));  // the container's dates stay
}

TEST_P(CasosCalculoConsulta, TiposDeAulaSoComoSelecaoDeCodigos) {
  TCalculoConsulta& c = Consulta(1);
  // Starts like a valid list of codes, but the whole text must be refused, with no transaction
  // left open.
  c.CodigosTipoAula = "1;2) or (1=1";
  EXPECT_THROW(c.Executar(), pl::Exception);
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
  // A range is accepted, and the same object is usable again after the exception.
  c.CodigosTipoAula = "1..3";
  EXPECT_NO_THROW(c.Executar());
}

TEST_P(CasosCalculoConsulta, ContratoDeProfessorLigaOsCursoresDeProfessor) {
  {
    // The three rows are committed together, and the block ends the transaction object before the
    // consultation starts.
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "INSERT INTO PROFTIPOAULA (CODIGOEMPRESA, CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) "
        "VALUES (1, 1, 'Aula')");
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, "
        "QTDEHORADIURNA, QTDEHORANOTURNA, INDICESEMANAL, INDICEDSR, STATUS) VALUES (1, 2, 1, :D, 10, 0, 4.5, "
        "0.5, 1)",
        DiaSql(2024, 1, 1));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
        "SEQFUNCSALARIO, CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 2, :D, 1, 1, 30)",
        DiaSql(2020, 1, 1));
    t.Commit();
  }
  TCalculoConsulta& c = Consulta(2);
  try {
    c.Executar();
  } catch (const pl::Exception&) {
    // The teacher road of the pre-calculation may want more of the
    // teacher's registration; the flag is set before it runs.
  }
  EXPECT_TRUE(c.Container().FUtilCalcProfNovo);
  EXPECT_EQ(c.Container().FcurFuncContratoProf->RecordCount(), 1);
  // The only teaching contract row has class type 1, so selecting type 2 leaves none, and the flag
  // set by the previous run must be cleared again.
  c.CodigosTipoAula = "2";
  try {
    c.Executar();
  } catch (const pl::Exception&) {
  }
  EXPECT_FALSE(c.Container().FUtilCalcProfNovo);
}

}  // namespace teste
