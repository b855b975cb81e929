#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the calculated events of
// a monthly payroll written into CALCULOEVENTO with their class-type shares,
// through the monthly recording and the run's own InserirEvento, which
// queues each row in the block the recording flushes (once).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxOGravacaoNormal.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace teste {

class CasosGravacaoNormal : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoPerCalc = 3;
    c.FCodigoTipoCalc = tncfNormal;
    c.FCalculoComProcessos = true;
    c.FGravarEv = true;
    // Recorded, with two class-type shares.
    Evento(10, 3000.1234567894, 30.005, 3000.004);
    Parte(10, 1, 2000, 20, 2000);
    Parte(10, 2, 1000.1234567894, 10.005, 1000.004);
    Evento(20, 100, 1, 100).GravarEvento = false;  // the register does not record it
    Evento(30, 50, 1, 50).Gravar = false;
    Evento(5080, 0, 0, -12.5);  // negative: 0 and not recorded
    Evento(12001, 10, 1, 10);  // never recorded
    Evento(5021, 2900, 0, 2900);
  }
  void TearDown() override {
    calc.reset();
    pl::FecharConexao();
    db_.reset();
  }
  TDadosEvento& Evento(int codigo, double base, double refer, double valor) {
    auto e = std::make_unique<TDadosEvento>(codigo);
    e->Base = base;
    e->Referencia = refer;
    e->Valor = valor;
    e->Gravar = true;
    e->GravarEvento = true;
    c.FEventoCalculado.push_back(std::move(e));
    return *c.FEventoCalculado.back();
  }
  void Parte(int codigo, int tipoAula, double base, double refer, double valor) {
    auto p = std::make_unique<TEventoTipoAula>(codigo, tipoAula);
    p->Base = base;
    p->Referencia = refer;
    p->Valor = valor;
    c.FEventoCalculadoProf.push_back(std::move(p));
  }
  static int Contar(const std::string& tabela) {
    return pl::ExecutarSQL("SELECT COUNT(*) AS N FROM " + tabela)->FieldByName("N")->AsInteger();
  }
  // The run's steps of the events; the other recordings do nothing here,
  // the taxes too unless `impostos` (then each record's INSS is the sum of
  // its events and the run's own step writes its row).
  void Gravar(bool impostos = false) {
    TnApoioGravacaoNormal apoio;
    calc->PreencherApoioGravacaoNormal(apoio, tiNenhum);
    auto nada = [] {};
    auto nadaEvento = [](TDadosEvento&) {};
    apoio.GravarFuncPerCalculo = [](TnIntegrando) {};
    apoio.GravarHistoricoDeCalculo = apoio.GravarHistEventoFixos = nada;
    apoio.AtualizarHistoricoCalculoIntermitente = apoio.AlterarFormaEnvioeSocialCalculo = nada;
    apoio.CorrigirINDMVeSocial = nada;
    apoio.PorteEmpresa = [] { return 1; };
    apoio.CalcularImpostoCalculo = [](TDadosImpostoCalculo&, TDadosEvento&, TnIntegrando, bool) {};
    apoio.AtualizarContrSind = apoio.AtualizarParcelaVale = nadaEvento;
    apoio.GravarFeriasEvDcto = [](TnIntegrando) {};
    if (impostos)
      apoio.CalcularImpostoCalculo = [](TDadosImpostoCalculo& imp, TDadosEvento& ev, TnIntegrando, bool) {
        imp.ValorINSS += ev.Valor;
      };
    else
      apoio.GravarImpostoCalculo = [](TDadosImpostoCalculo&, int) {};
    apoio.GravarPensaoJud = apoio.GravarPlanoSaude = [](bool) {};
    apoio.GravarIRRF = [](double, double, int, int) {};
    apoio.GravarGRCS = [](TnGRCSGravacao&) {};
    apoio.InserirCaged = [](int, int, pl::TDateTime, double) {};
    GravarNormal(c, tiNenhum, calc->BlocosGravacao(), apoio);
  }
  pl::TCommandInsert& eventos() { return calc->BlocosGravacao().CalculoEvento; }
  pl::TCommandInsert& tipoAula() { return calc->BlocosGravacao().EventoTipoAula; }

  std::unique_ptr<pl::TBancoTeste> db_;
  std::unique_ptr<TmoxOCalculo> calc = std::make_unique<TmoxOCalculo>();
  TCalculoContainer& c = calc->Container();
};

TEST_P(CasosGravacaoNormal, PassagemComProcessosGravaEventosEPartes) {
  pl::nDMConexao()->StartTransaction(1);
  Gravar();
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(eventos().Count(), 0);
  EXPECT_EQ(tipoAula().Count(), 0);

  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, "
      "ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO FROM CALCULOEVENTO ORDER BY CODIGOEVENTO");
  ASSERT_EQ(ds->RecordCount(), 2);
  EXPECT_EQ(ds->FieldByName("CODIGOEMPRESA")->AsInteger(), 1);
  EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 7);
  EXPECT_EQ(ds->FieldByName("CODIGOPERCALCULO")->AsInteger(), 3);
  EXPECT_EQ(ds->FieldByName("CODIGOEVENTO")->AsInteger(), 10);
  EXPECT_NEAR(ds->FieldByName("BASEEVENTO")->AsFloat(), 3000.123456789, 1e-9);
  EXPECT_DOUBLE_EQ(ds->FieldByName("REFEREVENTO")->AsFloat(), 30.01);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOREVENTO")->AsFloat(), 3000.00);
  EXPECT_TRUE(ds->FieldByName("ORIGEMDADO")->IsNull());
  EXPECT_EQ(ds->FieldByName("CODIGOUSUARIO")->AsInteger(), pl::nDMConexao()->CodigoUsuario());
  EXPECT_FALSE(ds->FieldByName("DATAHORALCTO")->IsNull());
  ds->Next();
  EXPECT_EQ(ds->FieldByName("CODIGOEVENTO")->AsInteger(), 5021);

  // 5080 was zeroed in the list, not only left out.
  for (const auto& e : c.FEventoCalculado)
    if (e->CodigoEvento == 5080) { EXPECT_EQ(e->Valor, 0); }

  auto prof = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO, CODIGOEVENTO, CODIGOPROFTIPOAULA, BASEEVENTO, VALOREVENTO FROM CALCULOPROF "
      "ORDER BY CODIGOPROFTIPOAULA");
  ASSERT_EQ(prof->RecordCount(), 2);
  EXPECT_EQ(prof->FieldByName("CODIGOPERCALCULO")->AsInteger(), 3);
  EXPECT_EQ(prof->FieldByName("CODIGOEVENTO")->AsInteger(), 10);
  prof->Next();
  EXPECT_EQ(prof->FieldByName("CODIGOPROFTIPOAULA")->AsInteger(), 2);
  EXPECT_NEAR(prof->FieldByName("BASEEVENTO")->AsFloat(), 1000.12, 1e-9);  // the column keeps 2 decimals
  EXPECT_DOUBLE_EQ(prof->FieldByName("VALOREVENTO")->AsFloat(), 1000.00);
}

// Each row is written once: the block the run's InserirEvento fills is the
// one the recording flushes and leaves empty, so the next employee writes
// only its own rows.
TEST_P(CasosGravacaoNormal, CadaLinhaGravadaUmaVezPorFuncionario) {
  pl::nDMConexao()->StartTransaction(1);
  Gravar();
  c.FCodigoFuncContr = 8;
  for (auto& e : c.FEventoCalculado) e->Gravar = e->CodigoEvento == 10 || e->CodigoEvento == 5021;
  Gravar();
  pl::nDMConexao()->Commit(1);
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOFUNCCONTR, COUNT(*) AS N FROM CALCULOEVENTO GROUP BY CODIGOFUNCCONTR ORDER BY CODIGOFUNCCONTR");
  ASSERT_EQ(ds->RecordCount(), 2);
  EXPECT_EQ(ds->FieldByName("N")->AsInteger(), 2);
  ds->Next();
  EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 8);
  EXPECT_EQ(ds->FieldByName("N")->AsInteger(), 2);
  EXPECT_EQ(Contar("CALCULOPROF"), 4);
}

// A company with tax-suspension processes records the employee twice: first
// without the amounts under process, then with them. With two tax records
// (two class types) the second pass numbers its rows after the first's two,
// so both passes' rows stand side by side and none collides on the key.
TEST_P(CasosGravacaoNormal, DuasPassagensComDoisRegistrosDeImpostoNumeramSemColidir) {
  c.FUtilCalcProfNovo = true;
  for (int tipoAula : {1, 2}) {
    c.FContratosTipoAula[tipoAula] = std::make_unique<TContratoTipoAula>();
    c.FContratosTipoAula[tipoAula]->CodigoProfTipoAula = tipoAula;
  }
  pl::nDMConexao()->StartTransaction(1);
  for (bool processos : {false, true}) {
    c.FCalculoComProcessos = processos;
    c.FDadosImpostoCalculo.clear();  // the calculation starts them anew
    ASSERT_NO_THROW(Gravar(true)) << "com processos: " << processos;
  }
  pl::nDMConexao()->Commit(1);
  auto ds = pl::ExecutarSQL(
      "SELECT SEQ, CODIGOPROFTIPOAULA, COMPROCESSO, VALORINSS FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 "
      "AND CODIGOFUNCCONTR = 7 AND CODIGOPERCALCULO = 3 ORDER BY SEQ");
  struct Linha {
    int seq, tipoAula;
    const char* processo;
    double inss;
  };
  const Linha esperadas[] = {{1, 1, "0", 2000}, {2, 2, "0", 1000}, {3, 1, "1", 2000}, {4, 2, "1", 1000}};
  ASSERT_EQ(ds->RecordCount(), 4);
  for (const Linha& e : esperadas) {
    SCOPED_TRACE(e.seq);
    EXPECT_EQ(ds->FieldByName("SEQ")->AsInteger(), e.seq);
    EXPECT_EQ(ds->FieldByName("CODIGOPROFTIPOAULA")->AsInteger(), e.tipoAula);
    EXPECT_EQ(pl::Trim(ds->FieldByName("COMPROCESSO")->AsString()), e.processo);
    EXPECT_DOUBLE_EQ(ds->FieldByName("VALORINSS")->AsFloat(), e.inss);
    ds->Next();
  }
}

TEST_P(CasosGravacaoNormal, PassagemSemProcessosNaoGravaNada) {
  c.FCalculoComProcessos = false;
  pl::nDMConexao()->StartTransaction(1);
  Gravar();
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(eventos().Count(), 0);
  EXPECT_EQ(tipoAula().Count(), 0);
  EXPECT_EQ(Contar("CALCULOEVENTO"), 0);
  EXPECT_EQ(Contar("CALCULOPROF"), 0);
}

// An event row that cannot be written fails the employee whole: the shares
// already flushed stay in the transaction, which the caller rolls back, with
// no timed commit in between however long the transaction was open.
TEST_P(CasosGravacaoNormal, FalhaDesfazTudoNaTransacaoDoChamador) {
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
      "VALUES (1, 7, 3, 5021, 1)");
  auto con = pl::nDMConexao();
  con->TempoForceCommitStartTransactionLimite = 0;
  con->StartTransaction(1);
  EXPECT_ANY_THROW(Gravar());
  EXPECT_EQ(eventos().Count(), 0);
  EXPECT_EQ(tipoAula().Count(), 0);
  con->RollBack(1);
  EXPECT_EQ(Contar("CALCULOEVENTO"), 1);
  EXPECT_EQ(Contar("CALCULOPROF"), 0);
  auto ds = pl::ExecutarSQL("SELECT VALOREVENTO FROM CALCULOEVENTO");
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOREVENTO")->AsFloat(), 1.0);
}

}  // namespace teste
