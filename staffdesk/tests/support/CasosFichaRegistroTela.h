/*
 * Tests the interactive record-sheet screen: which tabs show, what the page says about a contract,
 * how the buttons move from one contract to the next, and how dates and telephone numbers are
 * written. The fixture adds the loaded module, the active company and one open screen to the
 * database fixture; it owns that screen and replaces it on request, and the report fixture keeps
 * its screens in the same pointer. A test normally puts its rows in first, then opens the screen,
 * sets the contract and runs it, since opening and running are what read the database. Teardown
 * releases everything in reverse order.
 */
#pragma once
// The record-sheet screen over the register of the base's cases: company 1
// with contracts 1 and 2 on the employee list (3 and 4 lack a job or a
// union at their location date).
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/screens/DM.h"
#include "staffdesk/recordsheets/nMoxDPFichaRegistro.h"
#include "staffdesk/tests/support/CasosFichaRegistroBase.h"

namespace teste {

// Owns the module and the current screen for one test. Fixtures that derive from it must call its
// SetUp before their own work and its TearDown after it, because their screens need the module
// loaded for their whole life.
class CasosFichaRegistroTela : public CasosFichaRegistroBase {
 protected:
  using Tela = staffdesk::TnMoxDPFichaRegistro;
  // Runs in three layers: the base prepares the database, then the module is loaded, then the
  // active company is set. Opening a screen is left to each test, so that it can insert or change
  // rows before the screen sees them.
  void SetUp() override {
    CasosFichaRegistroBase::SetUp();
    // GTEST_SKIP in the base leaves only the base function. Without this test the module would be
    // loaded for a test that will not run; with it, modulo_ stays null and TearDown has nothing to
    // unload.
    if (IsSkipped()) return;
    // Has to come before any screen, since Abrir and the report fixture create theirs from a class
    // name alone. The path is built relative to the running program, so the tests do not depend on
    // the current directory.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // The screen takes its starting company from this variable: the first case opens it without
    // setting a company and expects pCodigoEmpresa to be "1". It must therefore be set before
    // Abrir.
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  // The order is fixed: screen, module, database. It also runs after a skipped SetUp, when both
  // members are still null, hence the two tests.
  void TearDown() override {
    // The screen's class lives in the module, destructor included. Unloading first would leave
    // this call running code that is no longer in memory.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // Last, so that the database fixture is still in place while the screen and the module go
    // away.
    CasosFichaRegistroBase::TearDown();
  }
  // Opens a fresh screen and hands back a reference that is valid until the next call or the end
  // of the test. Nothing has been run yet: the caller sets pCodigoFuncContr and calls Executar,
  // and running without a contract ends in the error "Código do funcionário inválido!.".
  Tela& Abrir() {
    // Replaces the screen a test may already have open, so two calls in one test do not leave the
    // first one behind.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    dm_ = pl::CriarDMNovo("TnMoxDPFichaRegistro");
    // Two steps: the dynamic_cast goes from the general component to the record-sheet base with a
    // check at run time, while the static_cast down to Tela is unchecked and relies on the class
    // name given just above. Changing that name means changing Tela too.
    return static_cast<Tela&>(*dynamic_cast<TnMoxFichaRegistroBase*>(dm_));
  }
  // Runs f and turns its outcome into a text, so a test can compare the whole message of an
  // expected error, or only its beginning, in a single EXPECT. It is static and uses nothing of
  // the fixture.
  static std::string Erro(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      // The message is copied into the returned string, as the pointer from what() does not
      // outlive the exception.
      return e.what();
    }
    // A text of its own for a run that did not throw: a missing error then shows up in the failure
    // output as "sem erro" and cannot be confused with an exception whose message is empty.
    return "sem erro";
  }
  // Null until SetUp has got past the skip test.
  pl::TnModulo modulo_ = nullptr;
  // The current screen, owned here and shared with derived fixtures. Whoever stores a new one must
  // destroy the old one first, as Abrir does.
  pl::TnComponent* dm_ = nullptr;
};

}  // namespace teste

// Defines the cases for the fixture Classe, which must derive from CasosFichaRegistroTela. The
// expected dates count the first day: 45 days of trial from 01/03/2020 end on 14/04/2020, and 45
// more on 29/05/2020. For the notice, INICIOCONTAGEM decides: 30 days from 01/06/2022 end on 30/06
// with "1", while "0" starts a day later, giving 01/07, and 3 further days make 04/07/2022. With
// no days at all the date is empty. A telephone number is split before its last four digits, so
// 912345678 becomes 91234-5678.
#define CASOS_FICHA_REGISTRO_TELA(Classe)                                                                       \
  TEST_F(Classe, TelaAbreNaEmpresaAtivaEFuncionario) {                                                         \
    Tela& t = Abrir();                                                                                         \
    EXPECT_EQ(t.Param("pCodigoEmpresa"), "1");                                                                 \
    EXPECT_EQ(t.AbaAtiva(), 0);                                                                                \
    EXPECT_FALSE(t.AbaVisivel(hiCipa));                                                                        \
    EXPECT_FALSE(t.AbaVisivel(hiAnuidade)); /* no SISTEMAANUIDADE: 3 */                                        \
    EXPECT_TRUE(t.AbaVisivel(hiDependentes));                                                                  \
    EXPECT_EQ(Erro([&] { t.Executar(); }), "Código do funcionário inválido!.");                                \
    t.Item("pCodigoFuncContr").SetValue("1");                                                                  \
    t.npqDovodOroza->SairDoItem("pCodigoFuncContr"); /* leaving the contract loads the page */                \
    EXPECT_EQ(t.ValorFicha("Empregador", "Razão Social"), "Empresa 1");                                        \
    EXPECT_EQ(t.ValorFicha("Cadastro Funcionário", "Pai"), "");                                                \
    EXPECT_EQ(t.ValorFicha("Contrato de Trabalho", "Cargo"), "1");                                             \
    EXPECT_TRUE(t.FotoVisivel());                                                                              \
    EXPECT_EQ(t.PegarRelatorios().size(), 3u);                                                                 \
    for (const char* b : {"Anterior", "Próximo", "Cadastro"}) EXPECT_NE(t.GetForm().Botao(b), nullptr) << b;   \
    /* "Anterior" on the first contract stays; "Próximo" goes to contract 2, then stays. */                   \
    t.AnteriorClick();                                                                                         \
    EXPECT_EQ(t.Param("pCodigoFuncContr"), "1");                                                               \
    t.ProximoClick();                                                                                          \
    EXPECT_EQ(t.Param("pCodigoFuncContr"), "2");                                                               \
    EXPECT_FALSE(t.FotoVisivel());                                                                             \
    t.ProximoClick();                                                                                          \
    EXPECT_EQ(t.Param("pCodigoFuncContr"), "2");                                                               \
    /* A contract the company lacks shows nothing but the separators. */                                      \
    t.Item("pCodigoFuncContr").SetValue("99");                                                                 \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.ValorFicha("Empregador", "Razão Social"), "");                                                 \
    EXPECT_EQ(t.ValorFicha("Cadastro Funcionário", "Fone"), "-");                                              \
    EXPECT_EQ(t.ValorFicha("Empregador", "Município"), " - ");                                                 \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, TelaAbasCarregamSoOContratoECipaSomeSemMandato) {                                             \
    Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND) VALUES "            \
        "(1, 2, 1, 'Filho')");                                                                                 \
    Sql("INSERT INTO CIPA (CODIGOCIPA, DESCRICAO) VALUES (3, 'Titular')");                                     \
    Sql("INSERT INTO FUNCCIPA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCIPA, DATAINICIAL) VALUES "               \
        "(1, 2, 3, DATE '2021-07-01')");                                                                       \
    Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, SISTEMAANUIDADE) VALUES (1, 1)");                           \
    Sql("UPDATE FUNCCONTRATO SET FORMACALCULO = 2 WHERE CODIGOFUNCCONTR = 2"); /* paid by classes */          \
    pl::SetarValorExternalVar("gUTILCALCPROF", "1");                                                           \
    Tela& t = Abrir();                                                                                         \
    EXPECT_TRUE(t.AbaVisivel(hiAnuidade));                                                                     \
    t.Item("pCodigoFuncContr").SetValue("2");                                                                  \
    t.Executar();                                                                                              \
    EXPECT_TRUE(t.AbaVisivel(hiCipa));                                                                         \
    t.PageControlChange(hiDependentes);                                                                        \
    EXPECT_EQ(t.AbaAtiva(), hiDependentes);                                                                    \
    EXPECT_EQ(t.cdsFuncDependente.RecordCount(), 1);                                                           \
    EXPECT_FALSE(t.cdsFuncSalario.Active() && !t.cdsFuncSalario.IsEmpty()); /* only the tab shown */          \
    t.PageControlChange(hiCipa);                                                                               \
    EXPECT_EQ(t.cdsFuncCipa.RecordCount(), 1);                                                                 \
    /* A teacher: "Professor" instead of "Salário"; F3 there asks for the salary registration, not */       \
    /* registered here: a notice. */                                                                           \
    EXPECT_TRUE(t.AbaVisivel(hiProfessor));                                                                    \
    EXPECT_FALSE(t.AbaVisivel(hiSalario));                                                                     \
    t.PageControlChange(hiProfessor);                                                                          \
    t.MenuCadastroClick();                                                                                     \
    EXPECT_NE(t.MsgTreeProprio().ParaTexto().find("TnMoxDMFuncSalario"), std::string::npos);                   \
    t.LimparMsgTreeLista();                                                                                    \
    t.MenuCadastroClick(hiContratoAnt); /* nothing opens */                                                    \
    t.MenuCadastroClick(hiProfessor);   /* a disabled menu item */                                             \
    EXPECT_EQ(t.MsgTreeProprio().ParaTexto().find("TnMoxDMFuncSalario"), std::string::npos);                   \
    t.PageControlChange(hiCipa);                                                                               \
    /* Contract 1 has no mandate: the tab goes, the one before it takes the page. */                          \
    t.Item("pCodigoFuncContr").SetValue("1");                                                                  \
    t.Executar();                                                                                              \
    EXPECT_FALSE(t.AbaVisivel(hiCipa));                                                                        \
    EXPECT_EQ(t.AbaAtiva(), hiContratoAnt);                                                                    \
    t.ProximaAbaClick(); /* CTPS, past the hidden CIPA tab */                                                  \
    EXPECT_EQ(t.AbaAtiva(), hiFuncCTPS);                                                                       \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, TelaPaginaExperienciaAvisoETelefone) {                                                        \
    Sql("UPDATE FUNCCONTRATO SET DATAADM = DATE '2020-03-01', DIACONTREXP = 45, DIAPRORROGCONTREXP = 45 "      \
        "WHERE CODIGOFUNCCONTR = 1");                                                                          \
    Sql("UPDATE FUNCPESSOA SET NUMEROFONE = '1234567890' WHERE CODIGOFUNCPESSOA = 1");                         \
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATAAVISOPREVIO, DIASAVINDEN, "   \
        "DIASAVISOTRAB, INICIOCONTAGEM) VALUES (1, 1, 1, DATE '2022-06-01', 30, 0, '1')");                     \
    Tela& t = Abrir();                                                                                         \
    t.Item("pCodigoFuncContr").SetValue("1");                                                                  \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.ValorFicha("Contrato de Trabalho", "Data Contrato Experiência"), "14/04/2020");                \
    EXPECT_EQ(t.ValorFicha("Contrato de Trabalho", "Data Prorrog. Contr. Experiência"), "29/05/2020");         \
    EXPECT_EQ(t.ValorFicha("Contrato de Trabalho", "Data Final Aviso"), "30/06/2022");                         \
    EXPECT_EQ(t.ValorFicha("Contrato de Trabalho", "Dias Av. Indeniz."), "30");                                \
    EXPECT_EQ(t.ValorFicha("Cadastro Funcionário", "Fone"), "123-4567");                                       \
    Sql("UPDATE RESCISAO SET INICIOCONTAGEM = '0', DIASAVISOREAVIDO = 3");                                     \
    t.cdsFuncionarios.EmptyDataSet(); /* the list is read once: read it again */                               \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.ValorFicha("Contrato de Trabalho", "Data Final Aviso"), "04/07/2022");                         \
    EXPECT_EQ(t.ValorFicha("Contrato de Trabalho", "Dias Av. Reav."), "3");                                    \
    for (const auto& [n, esperado] : std::vector<std::pair<std::string, std::string>>{                         \
             {"1234567890", "123-4567"}, {"1234567", "123-4567"}, {"912345678", "91234-5678"},                 \
             {"12345678", "1234-5678"}, {"", "-"}})                                                             \
      EXPECT_EQ(Tela::FormatarTelefone(n), esperado) << n;                                                     \
    EXPECT_EQ(Tela::PegarDataFinalAviso(pl::EncodeDate(2025, 6, 1), 30, 0, 0, "1"), "30/06/2025");             \
    EXPECT_EQ(Tela::PegarDataFinalAviso(pl::EncodeDate(2025, 6, 1), 30, 0, 0, "0"), "01/07/2025");             \
    EXPECT_EQ(Tela::PegarDataFinalAviso(pl::EncodeDate(2025, 6, 1), 0, 0, 0, "1"), "");                        \
  }
