/*
 * Checks what procedures compute when their input comes out of real tables instead of being built
 * by hand. A case adapts the standard scenario with SQL where needed, calls Carregar so that a
 * TmoxOCalculo loads its container, and hands the wanted cursors to a second container, on which
 * the procedure or its pack runs. Changes to the data must be stored before loading, because the
 * cursors are read at that point. The loading container belongs to calculo_ and lives only as long
 * as it does.
 */
#pragma once
// The procedure harness on cursors that the run's loaders read from a
// database filled by the test-data builder; shared by the Firebird and the
// PostgreSQL test programs.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"
#include "wagecore/tests/support/HarnessProcedimento.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace teste {

class CasosHarnessBanco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
  }
  void TearDown() override {
    // The run goes first, so that it is destroyed while the connection is still open.
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  // The run's loaders for contract 1 of company 1 in March 2024.
  TCalculoContainer& Carregar(int tipo) {
    // Replaces the earlier run, so a reference returned by a previous call is no longer valid from
    // here on.
    calculo_ = std::make_unique<TmoxOCalculo>();
    calculo_->FIDCalculo = 301;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = c.FDataFinal + 5;
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (301, 1, 1)");
    calculo_->InstanciarSQLCursores();
    EXPECT_TRUE(calculo_->CarregarFuncionario());
    calculo_->CarregarCursorFuncSalario();
    return c;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
};

TEST_P(CasosHarnessBanco, AdiantamentoComCursoresDoBanco) {
  // The percentage has to be stored before Carregar reads the contract. The advance is then 40% of
  // the 3000 salary, which is 1200.
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET PERCADTO = 40 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  TCalculoContainer& carregado = Carregar(tncfAdiantSal);
  THarnessProcedimento h(tncfAdiantSal);
  h.c.FCodigoFuncContr = 1;
  h.TomarCursores(carregado, {"curFuncionario", "curFuncSalario"});
  h.Evento(400, "01.02.01.01", 12, 3);
  h.Total(400, 1, h.c.FcurFuncSalario->FieldByName("VALORSAL")->AsFloat());
  const auto r = h.Executar(400);
  EXPECT_DOUBLE_EQ(r.Referencia, 40);
  EXPECT_DOUBLE_EQ(r.Base, 3000);
  EXPECT_DOUBLE_EQ(r.Valor, 1200);
}

TEST_P(CasosHarnessBanco, HorasComSalarioDoBanco) {
  // The hourly contract: its salary type and hour value come from the loaders.
  TCalculoContainer& carregado = Carregar(tncfNormal);
  THarnessProcedimento h;
  h.c.FCodigoFuncContr = 1;
  h.TomarCursores(carregado, {"curFuncionario", "curFuncSalario"});
  h.Evento(401, "01.01.01.01", 1);
  h.Situacao(1, 13200);
  // The 13200 minutes are 220 hours, so an hour value of 3000 / 220 gives back the whole salary of
  // 3000.
  h.Total(401, 16, h.c.FcurFuncSalario->FieldByName("VALORSAL")->AsFloat() / 220);
  const auto r = h.Executar(401);
  EXPECT_DOUBLE_EQ(r.Referencia, 13200);
  EXPECT_DOUBLE_EQ(r.Valor, 3000);
}

// The company's employer-contribution option read from its configuration,
// as the run reads it: two hour launches of 10 and 8 hours give the greater
// reference with the option on and their sum without it.
TEST_P(CasosHarnessBanco, OpcaoPatronaleSocialDaEmpresaNosLancamentos) {
  fab_.Evento({.Codigo = 950, .Estrutura = "01.01.05.01", .Descricao = "Horas lançadas", .Proced = 12,
               .ReferEvento = treHora});
  // References are stored in minutes: 600 is 10 hours and 480 is 8 hours.
  for (const auto& [seq, refer, valor] : std::vector<std::tuple<int, double, double>>{{1, 600, 100}, {2, 480, 80}})
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 1, 950, :S, :R, :V)",
        pl::VarArrayOf({seq, refer, valor}));
  // The option applies from its month on. January 2024 precedes the March competence, so the
  // greater reference, 600, is taken. Without a date, or with April, it is not in force and the
  // references add up: 600 + 480 = 1080. The values are summed either way, 100 + 80 = 180.
  struct TCaso {
    pl::TDateTime opcao;  // COMPETOPCAOCALCPATRONAL (0: none)
    double referencia;
  } casos[] = {{pl::EncodeDate(2024, 1, 1), 600}, {0, 1080}, {pl::EncodeDate(2024, 4, 1), 1080}};
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.opcao);
    if (k.opcao > 0)
      pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET COMPETOPCAOCALCPATRONAL = :D WHERE CODIGOEMPRESA = 1",
                            pl::Variant::FromDate(k.opcao));
    else
      pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET COMPETOPCAOCALCPATRONAL = NULL WHERE CODIGOEMPRESA = 1");
    // Carregar inserts the same CLCFOLHA row on each pass, so the one from the previous pass has
    // to go first.
    pl::ExecutarSQLDireto("DELETE FROM CLCFOLHA");
    TnSingletonCursorCfgEmpresaMox::Limpar();  // as every run starts
    TCalculoContainer& carregado = Carregar(tncfNormal);
    // Carregar does not set these fields itself, so they are filled in before the second loading
    // step, CarregarSQLPorEmpresa.
    carregado.FCodigoFuncContr = 1;
    carregado.FCodigoEmpresa = 1;
    carregado.FCompetAgrupador = carregado.FCompet;
    calculo_->CarregarSQLPorEmpresa();
    THarnessProcedimento h;
    h.c.FCodigoFuncContr = 1;
    h.c.FCompet = carregado.FCompet;
    h.c.FCompetAgrupador = carregado.FCompet;
    h.c.FDataPgto = carregado.FDataPgto;
    h.TomarCursores(carregado, {"curEventoVariavel"});
    h.Evento(950, "01.01.05.01", 12, treHora);
    h.Calculado(950, 0);
    // The launches are read through the pack directly and not through Executar, so its container,
    // event code and structure are set by hand, and both results start at zero.
    TmoxOProcedBase& p = h.Procedimento(12);
    p.SetContainer()(&h.c);
    TmoxOProcedBasePack& pack = p.BasePack();
    pack.FCodigoEvento = 950;
    pack.SetEstruturaEventoPack("01.01.05.01");
    pack.FResultadoReferencia = pack.FResultadoValor = 0;
    ASSERT_TRUE(pack._PegarValoresLancamento(950));
    EXPECT_DOUBLE_EQ(pack.FResultadoReferencia, k.referencia);
    EXPECT_DOUBLE_EQ(pack.FResultadoValor, 180);
  }
}

// A tax recalculation over the recorded results the run's loader reads:
// an ordinary event takes back its recorded base, value and (corrected)
// reference; another contract's rows are not read.
TEST_P(CasosHarnessBanco, RecalculoDeImpostosTomaOsResultadosGravados) {
  // Contract 2 has the same event with other figures, so reading the wrong contract would show up
  // as a base of 5000 or a value of 900.
  for (const auto& [contrato, evento, base, refer, valor] : std::vector<std::tuple<int, int, double, double, double>>{
           {1, 100, 1000, 90, 450}, {1, 400, 0, 0, 70}, {2, 100, 5000, 10, 900}})
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (1, :F, 1, :E, :B, :R, :V, 3)",
        pl::VarArrayOf({contrato, evento, base, refer, valor}));
  TCalculoContainer& carregado = Carregar(tncfNormal);
  carregado.FCodigoEmpresa = 1;
  // Option 64 is set on both containers, here for the loading and below for the recalculation. The
  // event list is given only to this one, the type of correction only to the scenario's.
  carregado.SetOpcoesFiltroImpostos(64);  // correct the references
  carregado.FEventosCorrecaoRecalImp = "100";
  calculo_->CarregarSQLPorEmpresa();

  teste_procedimento::TCenario s{{{.Codigo = 100, .Refer = 1}, {.Codigo = 400}}};
  s.c.FCodigoFuncContr = 1;
  s.c.FCodigoTipoCalc = tncfNormal;
  s.c.SetOpcoesFiltroImpostos(64);
  s.c.FTipoCorrecaoRecalImp = tcriTransfCentesimalParaSexagesimal;
  using TCursorDoContainer = std::unique_ptr<pl::TnClientDataSet> TCalculoContainer::*;
  // Ownership of the four cursors moves to the scenario and leaves them null in carregado, which
  // cannot supply them a second time.
  for (TCursorDoContainer cursor :
       {&TCalculoContainer::curCalculoEventoRecalcImp, &TCalculoContainer::curEventoRecalcImp,
        &TCalculoContainer::curCalculoEventoRecalcImpProf, &TCalculoContainer::curCalculoRateioRecalcImp})
    s.c.*cursor = std::move(carregado.*cursor);
  s.pack().FCalcularAcumuladores = [](int) {};
  for (int evento : {100, 400}) {
    // The event's row is made current before the call. The result is false for both events even
    // though their figures are restored, so false does not mean that nothing was found.
    s.c.FcurEvento->FindKey({pl::Variant(evento)});
    EXPECT_FALSE(s.pack()._RecalcularImpostos(evento));
  }
  const TDadosEvento& e = s.Evento(100);
  EXPECT_DOUBLE_EQ(e.Base, 1000);
  // 90 / 60 is 1.5 hours, and the .50 is then taken as 50 minutes, so 60 + 50 = 110. The value
  // stays at the recorded 450 and does not follow the corrected reference.
  EXPECT_NEAR(e.Referencia, 110, 1e-9);  // 90 minutes read as 1.50 hours
  EXPECT_DOUBLE_EQ(e.Valor, 450);
  EXPECT_TRUE(e.Gravar);
  EXPECT_DOUBLE_EQ(s.Evento(400).Valor, 70);
}

}  // namespace teste
