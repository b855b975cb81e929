#pragma once
// Cases of the collective-agreement adjustment screen, unchanged on Firebird
// and on PostgreSQL: agreement 7 altered on 20/05/2025 with base date
// 15/03/2025, and (where a case adds it) a pending batch 3 of that agreement.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/ParamItem.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/salaryadjust/nMoxDPReajusteSalarialAcordoConvDissidio.h"

namespace teste {

class CasosReajusteDissidio : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;
  using Tela = staffdesk::TnMoxDPReajusteSalarialAcordoConvDissidio;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::ExecutarSQLDireto(
        "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSIND, COMPETINI, DATAALTERACAO, DATABASECALC, "
        "CODIGOSINDICATO, PERCAJUSTESAL, DIACONSIDERAR) VALUES (7, 4, DATE '2025-03-01', DATE '2025-05-20', "
        "DATE '2025-03-15', 4, 5.5, 10)");
  }

  void TearDown() override {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  Tela& Abrir() {
    dm_ = pl::CriarDMNovo("TnMoxDPReajusteSalarialAcordoConvDissidio");
    // The class lives in the plug-in: reached through its platform base.
    auto* base = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    if (!base) throw pl::Exception("tela não criada");
    return *static_cast<Tela*>(base);
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  pl::TnComponent* dm_ = nullptr;
};

#define CASOS_REAJUSTE_DISSIDIO(Fixture)                                                                       \
  TEST_F(Fixture, AgreementFillsThePanelAndNoAgreementClearsItAndIsRefused) {                                  \
    Tela& t = Abrir();                                                                                         \
    /* No agreement batch: no company is offered. */                                                           \
    EXPECT_EQ(t.ConsultFiltroAdic("pCodigoEmpresaLote"), "CodigoEmpresa = -9999");                             \
    EXPECT_EQ(t.ConsultFiltroAdic("pCodigoLote"), "(CODIGOSINDDISSIDIO > 0)");                                  \
    t.Item("pCodigoSindDissidio").SetValue("7");                                                               \
    EXPECT_EQ(t.Param("pDataAlteracao"), "01/05/2025");                                                        \
    EXPECT_EQ(t.Param("pDataEfeito"), "01/03/2025");                                                           \
    EXPECT_EQ(t.Param("pCodigoSind"), "4");                                                                    \
    EXPECT_EQ(t.Param("pDiaCalcPerc"), "10");                                                                  \
    EXPECT_EQ(t.Item("pPercentualGeral").GetAsFloat(), 5.5);                                                   \
    t.Item("pCodigoSindDissidio").SetValue("0");                                                               \
    for (const char* a : {"pCodigoSind", "pPercentualGeral", "pDataAlteracao", "pDataEfeito"})                 \
      EXPECT_EQ(t.Param(a), "") << a;                                                                          \
    /* The cleared agreement is refused by the required item before the screen's own check. */               \
    EXPECT_EQ(t.Param("pCodigoSindDissidio"), "");                                                             \
    t.Item("pDataAlteracao").SetValue("01/05/2025");                                                           \
    t.Item("pCodigoMotivo").SetValue("5");                                                                     \
    try {                                                                                                      \
      t.ValidarDado();                                                                                         \
      ADD_FAILURE() << "sem recusa";                                                                           \
    } catch (const std::exception& e) {                                                                        \
      EXPECT_NE(std::string(e.what()).find("Dissídio"), std::string::npos) << e.what();                       \
    }                                                                                                          \
    t.Item("pCodigoSindDissidio").SetValue("99");                                                              \
    t.Item("pDataAlteracao").SetValue("01/05/2025");                                                           \
    try {                                                                                                      \
      t.ValidarDado();                                                                                         \
      ADD_FAILURE() << "sem recusa";                                                                           \
    } catch (const std::exception& e) {                                                                        \
      EXPECT_STREQ(e.what(), "Código Dissídio inválido. Revise!");                                             \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, UnparsableDaysCountAsFourteenAndDefaultsHold) {                                              \
    Tela& t = Abrir();                                                                                         \
    t.Item("pCodigoSindDissidio").SetValue("7");                                                               \
    t.Item("pCodigoMotivo").SetValue("5");                                                                     \
    t.Item("pDiaCalcPerc").SetValue("abc");                                                                    \
    t.ValidarDado();                                                                                           \
    EXPECT_EQ(t.DiaCalcPerc(), 14);                                                                            \
    EXPECT_EQ(t.Integrar(), 1);                                                                                \
    EXPECT_EQ(t.ConsiderarNormativo(), 1);                                                                     \
    EXPECT_EQ(t.DataAlteracao(), pl::EncodeDate(2025, 5, 1));                                                  \
    EXPECT_EQ(t.PegarCodigoReajusteSalConf(), 1);                                                              \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, PendingBatchOfTheAgreementIsOfferedAndYesFillsTheBatch) {                                    \
    pl::ExecutarSQLDireto("INSERT INTO REAJUSTESALCONF (CODIGOSINDDISSIDIO, CODIGOREAJUSTESALCONF, CODIGOEMPRESA, " \
                          "CODIGOFUNCCONTR, DATAINICIAL, CODIGOPROFTIPOAULA, SEQFUNCSALARIO) VALUES "            \
                          "(7, 3, 1, 1, DATE '2025-05-01', 0, 2)");                                             \
    Tela& t = Abrir();                                                                                         \
    EXPECT_EQ(t.ConsultFiltroAdic("pCodigoEmpresaLote"), "(CodigoEmpresa = 1)");                                 \
    EXPECT_EQ(t.PegarCodigoReajusteSalConf(), 4);                                                              \
    t.Item("pCodigoSindDissidio").SetValue("7");                                                               \
    t.Item("pCodigoMotivo").SetValue("5");                                                                     \
    pl::TnRespostasDialogo::Instancia().Adicionar("*Deseja utilizar o existente*", "Sim");                     \
    EXPECT_THROW(t.Executar(), pl::EAbort);                                                                    \
    EXPECT_EQ(t.Param("pCodigoLote"), "3");                                                                    \
    EXPECT_EQ(t.Param("pCodigoSindDissidioLote"), "7");                                                        \
    /* The next run takes that batch: it generates nothing; without companies its cursors refuse. */         \
    try {                                                                                                      \
      t.Executar();                                                                                            \
      ADD_FAILURE() << "sem recusa";                                                                           \
    } catch (const std::exception& e) {                                                                        \
      EXPECT_STREQ(e.what(), "Informe uma empresa para continuar!");                                           \
    }                                                                                                          \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM REAJUSTESALCONF")->Fields(0)->AsInteger(), 1);              \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, WizardAgreementTakenOnlyWhenAboveZero) {                                                     \
    Tela& t = Abrir();                                                                                         \
    pl::TnWizardControl w;                                                                                     \
    t.SetControl(&w);                                                                                          \
    const struct {                                                                                             \
      const char* valor;                                                                                       \
      const char* esperado;                                                                                    \
    } casos[] = {{"0", ""}, {"x", ""}, {"7", "7"}, {"0", "7"}};                                                \
    for (const auto& c : casos) {                                                                              \
      w.SetValor("CODIGOSINDDISSIDIO", pl::Variant(std::string(c.valor)));                                     \
      t.Show();                                                                                                \
      EXPECT_EQ(t.Param("pCodigoSindDissidio"), c.esperado) << c.valor;                                        \
    }                                                                                                          \
    EXPECT_NO_THROW(t.Hide());                                                                                 \
  }

}  // namespace teste
