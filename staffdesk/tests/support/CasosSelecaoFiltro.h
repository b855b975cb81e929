#pragma once
// Cases of the module selection and of the menus by company settings, run
// unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/frame/MenusEmpresa.h"
#include "staffdesk/frame/Substitutos.h"
#include "staffdesk/frame/nMoxDMSelecaoFiltro.h"

namespace teste {

class CasosSelecaoFiltro : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pl::LimparExternalVars();
    staffdesk::LimparEstadoMenu();
    pl::TnRespostasDialogo::Instancia().Limpar();
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (12, 'ALFA')",
             "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (12)",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (13, 'Sem Folha')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, SEQ) VALUES (12, 5, 1, DATE '2024-03-01', DATE '2024-03-01', "
             "DATE '2024-03-31', DATE '2024-04-05', 1)",
         })
      pl::ExecutarSQLDireto(sql);
  }

  void TearDown() override {
    pl::LimparExternalVars();
    staffdesk::LimparEstadoMenu();
    pl::TnRespostasDialogo::Instancia().Limpar();
  }

  static std::string Var(const char* nome) { return pl::PegarValorExternalVar(nome); }

  std::unique_ptr<pl::TBancoTeste> banco_;
};

#define CASOS_SELECAO_FILTRO(Fixture)                                                                        \
  TEST_F(Fixture, ConfirmedCompanyIsPublishedAndClearedToOneBlank) {                                         \
    staffdesk::TnMoxDMSelecaoFiltro s;                                                                       \
    s.SetarValor("CodigoEmpresa", "12");                                                                     \
    s.SetarValor("CodigoPerCalculo", "5");                                                                   \
    s.DepoisConfirmacao();                                                                                   \
    for (const char* n : {"gCodigoEmpresaAtiva", "gCodigoEmpresa", "pCodigoEmpresa", "CodigoEmpresa",        \
                          "Empresas", "pEmpresaAtiva"})                                                      \
      EXPECT_EQ(Var(n), "12") << n;                                                                          \
    EXPECT_EQ(Var("gCodigoPerCalculo"), "5");                                                                \
    EXPECT_EQ(Var("gDataIniCalc"), "01/03/2024");                                                            \
    EXPECT_EQ(Var("gDataFinCalc"), "31/03/2024");                                                            \
    EXPECT_EQ(Var("gCompetCalculo"), "01/03/2024");                                                          \
    EXPECT_EQ(s.DescricaoPeriodo(), "005 - 01 - 01/03/2024 - 31/03/2024");                                   \
    EXPECT_EQ(s.SelecaoTextoExibir(), "0012 - ALFA<br>005 - 01 - 01/03/2024 - 31/03/2024");                  \
    s.LimparSelecao();                                                                                       \
    for (const char* n : {"gCodigoEmpresaAtiva", "gCodigoEmpresa", "pCodigoEmpresa", "CodigoEmpresa",        \
                          "Empresas", "pEmpresaAtiva", "gCodigoPerCalculo"})                                 \
      EXPECT_EQ(Var(n), " ") << n;                                                                           \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, PeriodActivationAndItsEmptyCases) {                                                        \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "12");                                                  \
    staffdesk::TnMoxDMSelecaoFiltro s;                                                                       \
    s.SetCodigoPerCalculo(5);                                                                                \
    EXPECT_EQ(s.CodigoPerCalculo(), 5);                                                                      \
    EXPECT_EQ(Var("pCodigoPerCalculo"), "5");                                                                \
    s.SetCodigoPerCalculo(99); /* no row: nothing published changes */                                       \
    EXPECT_EQ(s.CodigoPerCalculo(), 0);                                                                      \
    EXPECT_EQ(s.DescricaoPeriodo(), "");                                                                     \
    EXPECT_EQ(Var("gCodigoPerCalculo"), "5");                                                                \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "              \
        "DATAINICIALFOLHA, DATAFINALFOLHA, SEQ) VALUES (12, 0, 1, DATE '2024-02-01', DATE '2024-02-01', "    \
        "DATE '2024-02-29', 2)");                                                                            \
    s.SetCodigoPerCalculo(0);                                                                                \
    for (const char* n : {"gCodigoPerCalculo", "pCodigoPerCalculo", "CodigoPerCalculo"})                     \
      EXPECT_EQ(Var(n), "") << n;                                                                            \
    EXPECT_EQ(s.CodigoPerCalculo(), 0);                                                                      \
    staffdesk::TnMoxDMSelecaoFiltro vazia;                                                                   \
    EXPECT_EQ(vazia.SelecaoTextoExibir(), "Nenhuma empresa selecionada!");                                   \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, UnconfiguredCompaniesAreRefused) {                                                         \
    staffdesk::TnMoxDMSelecaoFiltro s;                                                                       \
    s.SetarValor("CodigoEmpresa", "77");                                                                     \
    try {                                                                                                    \
      s.DepoisConfirmacao();                                                                                 \
      ADD_FAILURE() << "empresa sem cadastro aceita";                                                        \
    } catch (const std::exception& e) {                                                                      \
      EXPECT_STREQ(e.what(),                                                                                 \
                   "Empresa não configurada no módulo Corvane. É necessário fazer a Configuração "     \
                   "Geral da Empresa, antes de prosseguir.");                                                \
    }                                                                                                        \
    EXPECT_EQ(Var("gCodigoEmpresaAtiva"), " ");                                                              \
    /* Known company without payroll settings: the question is answered "no". */                             \
    pl::TnRespostasDialogo::Instancia().Adicionar("não está configurada no Módulo Folha", "Não, Cancelar."); \
    s.SetarValor("CodigoEmpresa", "13");                                                                     \
    EXPECT_THROW(s.DepoisConfirmacao(), std::exception);                                                     \
    EXPECT_EQ(Var("gCodigoEmpresaAtiva"), "");                                                               \
    EXPECT_EQ(Var("Empresas"), " ");                                                                         \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, MenuActionsFollowTheCompanySettings) {                                                     \
    pl::TnActionList lista;                                                                                  \
    for (const char* n :                                                                                     \
         {"actTnMoxDMMeioTransp", "actTnmoxDPCalculoVtNP", "actTnMoxDMFuncHistAnuidade",                     \
          "actTnMoxDMFuncAnuidade", "actTnMoxDMEmpresaAnuidade", "actnmoxRREnvelPgtoGraficoRat",             \
          "actTnMoxDMFuncRateio", "actTnMoxDMFuncPrevPrivada", "actTnMoxDMINSSReceita"})                     \
      lista.Add().Name = n;                                                                                  \
    auto hab = [&](const char* n) { return staffdesk::AcaoHabilitada(*lista.FindAction(n)); };               \
    auto vis = [&](const char* n) { return staffdesk::AcaoVisivel(*lista.FindAction(n)); };                  \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "12");                                                  \
    pl::SetarValorExternalVar("gUtilValeTransp", "1");                                                       \
    pl::SetarValorExternalVar("gSistemaAnuidade", "3");                                                      \
    pl::SetarValorExternalVar("gUtilObraTomadorTabFeriado", "0");                                            \
    staffdesk::HabilitarDesabilitarActions(&lista);                                                          \
    EXPECT_FALSE(hab("actTnMoxDMMeioTransp"));                                                               \
    EXPECT_FALSE(hab("actTnmoxDPCalculoVtNP"));                                                              \
    for (const char* n :                                                                                     \
         {"actTnMoxDMFuncHistAnuidade", "actTnMoxDMFuncAnuidade", "actTnMoxDMEmpresaAnuidade"})              \
      EXPECT_FALSE(hab(n)) << n;                                                                             \
    EXPECT_FALSE(vis("actTnMoxDMFuncHistAnuidade"));                                                         \
    EXPECT_FALSE(vis("actTnMoxDMFuncAnuidade"));                                                             \
    EXPECT_TRUE(hab("actTnMoxDMFuncRateio")); /* follows its own flag alone */                               \
    EXPECT_FALSE(hab("actTnMoxDMFuncPrevPrivada"));                                                          \
    EXPECT_FALSE(hab("actTnMoxDMINSSReceita"));                                                              \
    EXPECT_FALSE(hab("actnmoxRREnvelPgtoGraficoRat"));                                                       \
                                                                                                             \
    pl::SetarValorExternalVar("gUtilValeTransp", "0");                                                       \
    pl::SetarValorExternalVar("gSistemaAnuidade", "1");                                                      \
    pl::SetarValorExternalVar("gUtilObraTomadorTabFeriado", "1");                                            \
    pl::ExecutarSQLDireto("INSERT INTO CFGPREVPRIVADA (CODIGOEMPRESA) VALUES (12)");                         \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, DESNONERAFOLHA) VALUES (12, DATE "              \
        "'2024-01-01', 1)");                                                                                 \
    staffdesk::HabilitarDesabilitarActions(&lista);                                                          \
    EXPECT_TRUE(hab("actTnMoxDMMeioTransp"));                                                                \
    EXPECT_TRUE(hab("actTnMoxDMFuncHistAnuidade"));                                                          \
    EXPECT_TRUE(vis("actTnMoxDMFuncHistAnuidade"));                                                          \
    EXPECT_FALSE(hab("actTnMoxDMFuncAnuidade"));                                                             \
    EXPECT_FALSE(vis("actTnMoxDMFuncAnuidade"));                                                             \
    EXPECT_FALSE(hab("actTnMoxDMFuncRateio"));                                                               \
    EXPECT_TRUE(hab("actTnMoxDMFuncPrevPrivada"));                                                           \
    EXPECT_TRUE(hab("actTnMoxDMINSSReceita"));                                                               \
    EXPECT_FALSE(hab("actnmoxRREnvelPgtoGraficoRat"));                                                       \
    staffdesk::HabilitarDesabilitarActions(nullptr); /* no list: nothing */                                  \
  }

}  // namespace teste
