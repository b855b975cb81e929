#pragma once
// Cases of the agreement calculation check screens, unchanged on Firebird and
// on PostgreSQL: agreement 1 of company 1 with draft periods 10 and 11 (type
// 5) and effective period 12 (type 7); contract 3 is in all three, with job
// 7 (CBO 252105), branch 2, cash shortage kind 3 and a monthly salary;
// contract 2 only in period 10, without salary.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/salaryadjust/nMoxDPConferenciaCalcDissidio.h"

namespace teste {

class CasosConferenciaCalcDissidio : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;
  using Rascunho = staffdesk::TnMoxDPConferenciaCalcDissidioBase;
  using Efetivado = staffdesk::TnMoxDPConferenciaCalcEfetivadoDissidioBase;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::TnRespostasDialogo::Instancia().Limpar();
    for (const char* sql : {
             "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSIND) VALUES (1, 4)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, CODIGOSINDDISSIDIOEMP) VALUES (1, 10, 5, DATE '2025-03-01', DATE '2025-03-01', "
             "DATE '2025-03-31', DATE '2025-04-05', 1)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, CODIGOSINDDISSIDIOEMP) VALUES (1, 11, 5, DATE '2025-04-01', DATE '2025-04-01', "
             "DATE '2025-04-30', DATE '2025-05-05', 1)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, CODIGOSINDDISSIDIOEMP) VALUES (1, 12, 7, DATE '2025-06-01', DATE '2025-06-01', "
             "DATE '2025-06-30', DATE '2025-07-05', 1)",
             "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (7, 'Analista', '252105')",
             "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES "
             "(1, 3, DATE '2025-01-01', 7)",
             "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES "
             "(1, 3, DATE '2025-01-01', 2)",
             "INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, TIPOQUEBRACAIXA) VALUES (4, DATE '2025-01-01', 3)",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
             "VALUES (1, 3, DATE '2025-01-01', 1, 1, 1000)",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
             "VALUES (1, 3, DATE '2025-04-01', 1, 2, 1100)",
         })
      pl::ExecutarSQLDireto(sql);
    for (int periodo : {10, 11, 12})
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO, DATALOCAL, "
          "DATAPGTOFOLHA, CODIGOSIND, DATASINDCONVENCAO) SELECT 1, 3, CODIGOPERCALCULO, DATE '2025-01-01', "
          "DATE '2025-01-01', DATAPGTO, 4, DATE '2025-01-01' FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND "
          "CODIGOPERCALCULO = " + std::to_string(periodo));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTOFOLHA) VALUES "
        "(1, 2, 10, DATE '2025-04-05')");
  }

  void TearDown() override {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    pl::SetEhCloud(false);
    pl::SetEhHttp(false);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  template <class T>
  T& Abrir(const char* classe) {
    dm_ = pl::CriarDMNovo(classe);
    auto* base = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    if (!base) throw pl::Exception("tela não criada");
    return *static_cast<T*>(base);
  }
  Rascunho& AbrirRascunho(const char* contrato = "3") {
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    Rascunho& t = Abrir<Rascunho>("TnMoxDPConferenciaCalcDissidioBase");
    t.Item("CodigoSindDissidio").SetValue("1");
    t.Item("CodigoPerCalculo").SetValue(t.PegarCodigoPerCalculo());
    t.Item("CodigoFuncContr").SetValue(contrato);
    return t;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  pl::TnComponent* dm_ = nullptr;
};

#define CASOS_CONFERENCIA_CALC_DISSIDIO(Fixture)                                                               \
  TEST_F(Fixture, HeaderOfTheContractAndThePeriod) {                                                           \
    Rascunho& t = AbrirRascunho();                                                                             \
    EXPECT_EQ(t.Param("CodigoEmpresa"), "1");                                                                  \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "10"); /* the lowest draft period of the agreement */               \
    EXPECT_EQ(t.Param("Ordenacao"), "1");                                                                      \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/03/2025");                                                            \
    EXPECT_EQ(t.Exibicao("Final"), "31/03/2025");                                                              \
    EXPECT_EQ(t.Exibicao("Pgto"), "05/04/2025");                                                               \
    EXPECT_EQ(t.Compet(), pl::EncodeDate(2025, 3, 1));                                                         \
    EXPECT_EQ(t.Param("CodigoCargo"), "7");                                                                    \
    EXPECT_EQ(t.Param("CBO"), "252105");                                                                       \
    EXPECT_EQ(t.Param("Filial"), "2");                                                                         \
    EXPECT_EQ(t.TipoQuebraCaixa(), "3");                                                                       \
    EXPECT_EQ(t.TipoSalario(), "1"); /* the row in force on 31/03, not the April one */                        \
    /* The working copies are cleared after the read. */                                                       \
    EXPECT_EQ(t.CodigoEmpresa(), 0);                                                                           \
    EXPECT_EQ(t.CodigoFuncContr(), 0);                                                                         \
    EXPECT_EQ(t.CodigoPerCalculo(), 0);                                                                        \
    EXPECT_EQ(t.CodigoSindDissidio(), 0);                                                                      \
    /* Contract without salary: type "0". */                                                                   \
    t.Item("CodigoFuncContr").SetValue("2");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.TipoSalario(), "0");                                                                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, WithoutAgreementNoPeriodIsOfferedNorRead) {                                                  \
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");                                                          \
    Rascunho& t = Abrir<Rascunho>("TnMoxDPConferenciaCalcDissidioBase");                                       \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "");                                                                \
    t.Item("CodigoPerCalculo").SetValue("10");                                                                 \
    t.Item("CodigoFuncContr").SetValue("3");                                                                   \
    t.ExecSQL();                                                                                               \
    EXPECT_EQ(t.Exibicao("Inicial"), "");                                                                      \
    EXPECT_EQ(t.Exibicao("Final"), "");                                                                        \
    EXPECT_EQ(t.TipoSalario(), "0");                                                                           \
    /* The wizard's agreement is taken only when it is a code above 0. */                                     \
    pl::TnWizardControl w;                                                                                     \
    t.SetControl(&w);                                                                                          \
    for (const char* v : {"0", "abc", "-2"}) {                                                                 \
      w.SetValor("CODIGOSINDDISSIDIO", v);                                                                     \
      t.Show();                                                                                                \
      EXPECT_EQ(t.Param("CodigoSindDissidio"), "") << v;                                                       \
    }                                                                                                          \
    w.SetValor("CODIGOSINDDISSIDIO", "1");                                                                     \
    t.Show();                                                                                                  \
    EXPECT_EQ(t.Param("CodigoSindDissidio"), "1");                                                             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, EffectiveScreenOffersTheTypeSevenPeriod) {                                                   \
    Efetivado& t = Abrir<Efetivado>("TnMoxDPConferenciaCalcEfetivadoDissidioBase");                            \
    t.Item("CodigoSindDissidio").SetValue("1");                                                                \
    EXPECT_EQ(t.PegarCodigoPerCalculo(), "12");                                                                \
    t.Item("CodigoPerCalculo").SetValue("12");                                                                 \
    t.Item("CodigoFuncContr").SetValue("3");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/06/2025");                                                            \
    EXPECT_EQ(t.TipoSalario(), "2");                                                                           \
    /* A draft period is not one of the effective screen's. */                                                 \
    t.Item("CodigoPerCalculo").SetValue("10");                                                                 \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "");                                                                      \
    EXPECT_NE(t.GetForm().Botao("CalcDissidioEfetivacao"), nullptr);                                           \
    EXPECT_EQ(t.GetForm().Botao("CalcFunc"), nullptr);                                                         \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, PeriodNavigationStopsAtBothEnds) {                                                           \
    Rascunho& t = AbrirRascunho();                                                                             \
    t.Executar();                                                                                              \
    t.actAnteriorPer(); /* first period: nothing */                                                            \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "10");                                                              \
    t.actProximoPer();                                                                                         \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "11");                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/04/2025");                                                            \
    EXPECT_EQ(t.TipoSalario(), "2");                                                                           \
    t.actProximoPer(); /* last period: nothing, twice */                                                       \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "11");                                                              \
    t.actProximoPer();                                                                                         \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "11");                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/04/2025");                                                            \
    t.actAnteriorPer();                                                                                        \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "10");                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/03/2025");                                                            \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, PeriodListIsReadAgainOnlyForAnotherContract) {                                               \
    Rascunho& t = AbrirRascunho();                                                                             \
    t.Executar();                                                                                              \
    const int leituras = t.LeiturasPeriodo();                                                                  \
    ASSERT_NE(t.PeriodoNav(), nullptr);                                                                        \
    EXPECT_EQ(t.PeriodoNav()->RecordCount(), 2);                                                               \
    t.ExecSQL();                                                                                               \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.LeiturasPeriodo(), leituras);                                                                  \
    t.Item("CodigoFuncContr").SetValue("2");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.LeiturasPeriodo(), leituras + 1);                                                              \
    EXPECT_EQ(t.PeriodoNav()->RecordCount(), 1);                                                               \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ClearFooterLeavesTheDependantControls) {                                                     \
    Rascunho& t = AbrirRascunho();                                                                             \
    EXPECT_TRUE(t.CriarRodape());                                                                              \
    for (const char* c : {"Proventos", "BaseIRRFLucro", "DependIR", "DependIRVlr"}) t.SetExibicao(c, "12,50"); \
    t.ClearFooter();                                                                                           \
    EXPECT_EQ(t.Exibicao("Proventos"), "0");                                                                   \
    EXPECT_EQ(t.Exibicao("BaseIRRFLucro"), "0");                                                               \
    EXPECT_EQ(t.Exibicao("DependIR"), "12,50");                                                                \
    EXPECT_EQ(t.Exibicao("DependIRVlr"), "12,50");                                                             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, ButtonsOfTheDesktopWebAndCloudBuilds) {                                                      \
    {                                                                                                          \
      Rascunho& t = AbrirRascunho();                                                                           \
      for (const char* b : {"CalcFunc", "CalcarRascunho", "EventosVarFunc", "Contrato Anterior",               \
                            "Próximo Contrato", "Período Anterior", "Próximo Período", "Detalhar Professores"})  \
        EXPECT_NE(t.GetForm().Botao(b), nullptr) << b;                                                         \
      EXPECT_EQ(t.GetForm().Botao("CalcFunc")->Caption, "Calcular Contrato");                                  \
      EXPECT_EQ(t.GetForm().Botao("nActCalculoRascunho"), nullptr);                                            \
      EXPECT_TRUE(t.VerifActCalculo(10));                                                                      \
      pl::DestruirDMDefinitivo(dm_);                                                                           \
    }                                                                                                          \
    pl::SetEhHttp(true);                                                                                       \
    {                                                                                                          \
      Rascunho& t = AbrirRascunho();                                                                           \
      EXPECT_EQ(t.GetForm().Botao("CalcFunc"), nullptr);                                                       \
      EXPECT_NE(t.GetForm().Botao("CalcarRascunho"), nullptr);                                                 \
      pl::DestruirDMDefinitivo(dm_);                                                                           \
    }                                                                                                          \
    pl::SetEhHttp(false);                                                                                      \
    pl::SetEhCloud(true);                                                                                      \
    {                                                                                                          \
      Rascunho& t = AbrirRascunho();                                                                           \
      EXPECT_EQ(t.GetForm().Botao("CalcarRascunho"), nullptr);                                                 \
      EXPECT_EQ(t.GetForm().Botao("EventosVarFunc"), nullptr);                                                 \
      EXPECT_NE(t.GetForm().Botao("nActCalculoRascunho"), nullptr);                                            \
      EXPECT_NE(t.GetForm().Botao("nActAbrirCadastroEventosVar"), nullptr);                                    \
      EXPECT_EQ(t.GetForm().Botao("Detalhar Professores"), nullptr);                                           \
    }                                                                                                          \
  }
}  // namespace teste
