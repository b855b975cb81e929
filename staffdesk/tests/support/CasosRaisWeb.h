/*
 * Drives the wizard screen TnMoxDPRaisWeb through its public calls, once for each database type
 * the suite is instantiated with. SetUp registers a page factory, so a page the screen asks for
 * becomes a PaginaFalsa whose document Formulario builds. Abrir creates and runs the screen;
 * Avancar, Voltar and Finalizar then walk through it. The tests read what was typed from the
 * newest page in paginas_, and what was delivered from the ENTREGUE marks that Marcas collects.
 * Two flags, reciboCerto_ and recusarCampo_, make the site refuse a declaration or a field.
 */
#pragma once
// The negative RAIS filled on the government's page, against a page without
// a browser: the base year 2019 of the RAIS fixture (company 1 with an
// establishment without employees, company 2 with one delivered), the
// responsible people, and a form holding the site's element names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/JvWizard.h"
#include "platform/ui/IWebPage.h"
#include "staffdesk/declarations/rais/nMoxDPRaisWeb.h"
#include "staffdesk/tests/support/CasosDeclaracoesRais.h"
#include "staffdesk/tests/support/PaginaWebFalsa.h"
#include "wagebase/shared-rules/nFrmWizard.h"

namespace teste_rais_web {

using teste_pagina_web::DocumentoFalso;
using teste_pagina_web::ElementoFalso;
using teste_pagina_web::PaginaFalsa;

// Elements found by name; their id stays empty. Valor dereferences what PorNome finds, so a field
// a test reads must be listed here or in kSelects.
inline const char* const kInputs[] = {
    "form:anoBase", "form:DataEncerramentoAtividade", "form:cnpj", "form:razaosocial", "form:numeroproprietarios",
    "form:logradouro", "form:numero", "form:complemento", "form:bairro", "form:cep", "form:ddd", "form:telefone",
    "form:email", "form:cnpjCentralizador", "form:valorContribuicaoPatrimonial", "form:cnpjContribuicaoAssociativa",
    "form:valorContribuicaoAssociativa", "form:cnpjContribuicaoAssistencial", "form:valorContribuicaoAssistencial",
    "form:cnpjContribuicaoConfederativa", "form:valorContribuicaoConfederativa", "form:cpfResponsavel",
    "form:nomeResponsavel", "form:dataNascimentoResponsavel"};
inline const char* const kSelects[] = {"form:selcnae", "form:selnatjur", "form:porteEmpresa", "form:indOptanteSimples",
                                       "form:estado", "form:cidade", "form:indRetificacaoEmpresa"};
// Elements found by id, with no name, for the checks made through Marcado and PorId. The entries
// ending in :0 and :1 are single options, apart from the select form:indRetificacaoEmpresa, which
// is filled on its own.
inline const char* const kMarcas[] = {"form:indRetificacaoEmpresa:0", "form:indRetificacaoEmpresa:1",
                                      "form:indFilicaoSindicato", "form:ativ_ano", "form:indAtividadeanoBase:0",
                                      "form:indFilicaoSindicato:1"};

// GetParam() chooses the database. The screen, the page factory and the plugin depend on one
// another, so TearDown releases them in a fixed order.
class RaisWebFixture : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The shared rows go first, because the statements after them update or extend those rows.
    for (const std::string& sql : teste_decl_rais::Fixture()) pl::ExecutarSQLDireto(sql);
    // Each value prepares a check of the form. The zero inscription and the zero amount must show
    // as empty fields, 150 stays 150 and 99.5 becomes 99,5. The calculation of company 1 falls in
    // May 2019, inside the base year, while that of company 2 falls in January 2020, so only the
    // first gets form:ativ_ano checked.
    for (const std::string& sql : std::vector<std::string>{
             teste_decl_rais::Estab(2, "22222222000272", "MERCADO FILIAL", "", "1"),
             "UPDATE RAISREG1 SET INSCRFEDCONTRSIND = 191, VALORCONTRSIND = 0, INSCRFEDTAXAASSIST = 0, "
             "VALORTAXAASSIST = 150, VALORCUSTCONFED = 99.5 WHERE INSCRESTAB = 11111111000272",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
             "VALUES (1, 10, 1, DATE '2019-05-01')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
             "VALUES (2, 11, 1, DATE '2020-01-01')",
             "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO) "
             "VALUES (1, 1, 10, 100)",
             "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO) "
             "VALUES (2, 7, 11, 100)"})
      pl::ExecutarSQLDireto(sql);
    // The call returns the number of rows changed, so SC is inserted only when the update finds
    // none. Either way the form can expect 42 in form:estado.
    if (pl::ExecutarSQLDireto("UPDATE ESTADO SET CODIGOIBGE = 42 WHERE SIGLAESTADO = 'SC'") == 0)
      pl::ExecutarSQLDireto("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOIBGE) VALUES ('SC', 'Santa Catarina', 42)");
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    // The lambda holds this fixture, so it must not stay registered after the test.
    pl::RegistrarFabricaPaginaWeb([this]() {
      // The address is ignored: whatever the screen opens, it gets the site's form.
      auto p = std::make_unique<PaginaFalsa>([this](PaginaFalsa& pg, std::string_view) { return Formulario(pg); });
      // The caller owns the page and paginas_ merely observes it, in order of creation. A pointer
      // may outlive its page once the screen is gone, so after another Abrir only the count and
      // the newest page are of use.
      paginas_.push_back(p.get());
      return p;
    });
  }
  void TearDown() override {
    // The screen goes first, while the plugin holding its code is still loaded; the factory is
    // cleared next and the plugin is unloaded last.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    pl::RegistrarFabricaPaginaWeb({});
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // The site's form; its send button loads the receipt the test chose.
  std::unique_ptr<DocumentoFalso> Formulario(PaginaFalsa& pg) {
    auto d = std::make_unique<DocumentoFalso>("RAIS Negativa");
    for (const char* n : kInputs) d->Add("input", "", n);
    for (const char* n : kSelects) d->Add("select", "", n);
    for (const char* n : kMarcas) d->Add("input", n, "");
    // This script and the href of the send Submit below are there to be removed: the filling test
    // expects both empty afterwards.
    d->Add("input", "combo", "").SetAttribute("onchange", "recarregar()");
    // The first Submit sits inside this element and keeps its href after the filling, while the
    // one outside loses it. That pair shows that the screen looks at the parent and does not clear
    // every Submit.
    ElementoFalso& imprimir = d->Add("div", "icoprint", "");
    d->Add("Submit", "", "", "", &imprimir).SetAttribute("href", "imprimir.jsf");
    d->Add("Submit", "", "").SetAttribute("href", "enviar.jsf");
    // Read while the form is being built, so a test must set the flag before the Avancar that
    // loads the page.
    if (recusarCampo_) d->PorNome("form:email")->recusar_ = true;
    // reciboCerto_ is read at the click and not when the form is built, so a test may still change
    // it with the page already open.
    d->Add("input", "", "form:enviar").aoClicar_ = [this, &pg]() { pg.Carregar(Recibo(reciboCerto_)); };
    return d;
  }
  // The cell DECLARAÇÃO ENTREGUE appears on both answers; only the title and the heading differ. A
  // screen that trusted the cell alone would mark a refused declaration as delivered, and the
  // receipt test would fail.
  static std::unique_ptr<DocumentoFalso> Recibo(bool certo) {
    auto d = std::make_unique<DocumentoFalso>(certo ? "RAIS - Recibo de entrega de declaração" : "RAIS Negativa");
    d->Add("h1", "", "", certo ? "RECIBO DE ENTREGA DA RAIS" : "ERRO NA DECLARAÇÃO");
    d->Add("th", "", "", "DECLARAÇÃO ENTREGUE");
    return d;
  }

  // The screen run with the values; the run's refusal ("" when none).
  std::string Abrir(const std::vector<std::pair<std::string, std::string>>& valores) {
    // Lets one test open the screen several times: the earlier one is destroyed before its
    // successor is created.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    dm_ = pl::CriarDMNovo("TnMoxDPRaisWeb");
    tela_ = static_cast<staffdesk::TnMoxDPRaisWeb*>(dm_);
    if (!tela_) {
      // ASSERT macros cannot be used in a function that returns a value. The failure is recorded
      // and the non-empty text stops callers that assert an empty refusal.
      ADD_FAILURE() << "TnMoxDPRaisWeb";
      return "sem tela";
    }
    for (const auto& [a, v] : valores) tela_->SetControlValues(a, v);
    // The exception becomes text and the screen stays alive, so a test can still look at its
    // wizard after a refusal.
    try {
      tela_->Executar();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
  // pEnviadas 0 offers establishments not yet delivered, 1 the delivered ones and 2 both.
  // Responsible 2 is the one who passes the checks.
  static std::vector<std::pair<std::string, std::string>> Base(const char* enviadas = "0",
                                                               const char* responsavel = "2") {
    return {{"pAnoBase", "2019"}, {"pEnviadas", enviadas}, {"pEmpresas", "1..2"}, {"pResponsavel", responsavel}};
  }
  // Includes the welcome and the final page, so the size is the number of establishments plus two:
  // 3 for one establishment, 4 for two.
  std::vector<std::string> Titulos() const {
    std::vector<std::string> r;
    pl::TnJvWizard& w = tela_->Wizard()->nJvWizard;
    for (int i = 0; i < w.PageCount(); ++i) r.push_back(w.Pagina(i).Header.Title.Text);
    return r;
  }
  // The document now loaded in the newest page, which is the receipt once a send was clicked. At
  // least one page must have been created.
  DocumentoFalso& Doc() const { return *paginas_.back()->Doc(); }
  std::string Valor(const char* nome) const { return Doc().PorNome(nome)->Value(); }
  bool Marcado(const char* id) const { return Doc().PorId(id)->Checked(); }
  // One character per row, sorted by inscription. The fixture starts at 0011, and sending the
  // establishment 11111111000272, second in that order, gives 0111.
  static std::string Marcas() {
    auto ds = pl::ExecutarSQL("SELECT INSCRESTAB, ENTREGUE FROM RAISREG1 WHERE ANOBASE = 2019 ORDER BY 1");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) r += ds->Fields(1)->AsString();
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_{};
  // The same object as tela_, kept under its base type for creation and destruction.
  pl::TnComponent* dm_ = nullptr;
  staffdesk::TnMoxDPRaisWeb* tela_ = nullptr;
  std::vector<PaginaFalsa*> paginas_;
  bool reciboCerto_ = true;
  bool recusarCampo_ = false;
};

// The responsible is checked before any page: no birth date, a company
// inscription, a code that is not a number (never read).
TEST_P(RaisWebFixture, RaisWebResponsavelParaAntesDasPaginas) {
  // Responsible 1 gets a birth date, so that a missing date cannot be the reason for the refusal
  // expected below.
  pl::ExecutarSQLDireto("UPDATE CONTADOR SET DATANASC = DATE '1970-01-01' WHERE CODIGOCONT = 1");
  // The third code starts with a valid number, so it is refused only if the whole text is checked.
  // An empty code is answered like a person without a birth date, not like a malformed number.
  const std::pair<const char*, const char*> casos[] = {
      {"3", "Responsável não possui cadastrado a data de nascimento."},
      {"1", "Responsável deve ser pessoa física."},
      {"1 OR 1=1", "Código do responsável inválido: informe um número inteiro."},
      {"", "Responsável não possui cadastrado a data de nascimento."},
  };
  for (const auto& [codigo, mensagem] : casos) {
    EXPECT_EQ(Abrir(Base("0", codigo)), mensagem) << codigo;
    // The refusal comes before the wizard is built: it has no pages, not even the welcome one, and
    // the first tab stays active.
    EXPECT_EQ(tela_->Wizard()->nJvWizard.PageCount(), 0) << codigo;
    EXPECT_EQ(tela_->AbaAtiva(), 0) << codigo;
  }
  EXPECT_TRUE(paginas_.empty());
}

// Only establishments without employee rows, by their delivered mark.
TEST_P(RaisWebFixture, RaisWebEstabelecimentosOferecidos) {
  ASSERT_EQ(Abrir(Base("0")), "");
  EXPECT_EQ(Titulos(), (std::vector<std::string>{"Bem vindo ao processo de preenchimento da RAIS", "PADARIA FILIAL",
                                                 "Final do Processo"}));
  EXPECT_EQ(tela_->Wizard()->nJvWizard.Pagina(1).Header.Subtitle.Text, "CNPJ: 11111111000272");
  // With both kinds asked for, the establishments take positions 1 and 2 between the welcome and
  // the final page.
  ASSERT_EQ(Abrir(Base("2")), "");
  EXPECT_EQ(Titulos().size(), 4u);
  EXPECT_EQ(Titulos()[2], "MERCADO FILIAL");
  ASSERT_EQ(Abrir(Base("1")), "");
  EXPECT_EQ(Titulos()[1], "MERCADO FILIAL");
  EXPECT_EQ(Titulos().size(), 3u);
  // None left of the base year.
  EXPECT_EQ(Abrir({{"pAnoBase", "2018"}, {"pEnviadas", "2"}, {"pEmpresas", "1..2"}, {"pResponsavel", "2"}}),
            "Nenhum registro encontrado para o envio.");
}

// The page of an establishment is filled from its row; back on the page a
// new browser fills it again.
TEST_P(RaisWebFixture, RaisWebPaginaPreenchida) {
  ASSERT_EQ(Abrir(Base("2")), "");
  using K = pl::TJvWizardButtonKind;
  pl::TnJvWizard& w = tela_->Wizard()->nJvWizard;
  EXPECT_EQ(w.Botao(K::bkNext).Caption, "Avançar");
  // The welcome page needs no browser; the first one is created by Avancar.
  EXPECT_TRUE(paginas_.empty());
  ASSERT_TRUE(tela_->Avancar());
  ASSERT_EQ(paginas_.size(), 1u);
  EXPECT_TRUE(paginas_[0]->silencioso_);
  EXPECT_EQ(paginas_[0]->endereco_, tela_->EnderecoSite());
  EXPECT_TRUE(tela_->PagCompleta());
  EXPECT_EQ(w.Botao(K::bkFinish).Caption, "Enviar Declaração");
  EXPECT_EQ(w.Botao(K::bkNext).Caption, "Próxima Empresa");
  EXPECT_TRUE(w.ActivePage()->EnabledButtons.Contem(K::bkNext));
  // Inscriptions are padded with zeros to 14 digits, dates lose their separators and amounts use a
  // decimal comma. Inscription and amount are blanked separately:
  // form:cnpjContribuicaoAssistencial is empty while its amount still shows 150.
  const std::pair<const char*, const char*> campos[] = {
      {"form:anoBase", "2019"},
      {"form:DataEncerramentoAtividade", ""},
      {"form:cnpj", "11111111000272"},
      {"form:razaosocial", "PADARIA FILIAL"},
      {"form:selcnae", "4721102"},
      {"form:indOptanteSimples", "2"},
      {"form:estado", "42"},
      {"form:cidade", "4205407"},
      {"form:cep", "88010100"},
      {"form:cnpjCentralizador", "00000000000191"},
      {"form:valorContribuicaoPatrimonial", ""},
      {"form:cnpjContribuicaoAssistencial", ""},
      {"form:valorContribuicaoAssistencial", "150"},
      {"form:valorContribuicaoConfederativa", "99,5"},
      {"form:cnpjContribuicaoAssociativa", "11111111000111"},
      {"form:cpfResponsavel", "12345678909"},
      {"form:nomeResponsavel", "Joao da Silva"},
      {"form:dataNascimentoResponsavel", "29021980"},
      {"form:indRetificacaoEmpresa", "0"},
  };
  for (const auto& [nome, valor] : campos) EXPECT_EQ(Valor(nome), valor) << nome;
  EXPECT_EQ(Doc().PorId("form:indRetificacaoEmpresa:0")->GetAttribute("value"), "1");
  EXPECT_EQ(Doc().PorId("form:indRetificacaoEmpresa:0")->GetAttribute("checked"), "True");
  EXPECT_EQ(Doc().PorId("form:indRetificacaoEmpresa:1")->GetAttribute("checked"), "");
  EXPECT_TRUE(Marcado("form:ativ_ano"));
  EXPECT_TRUE(Marcado("form:indAtividadeanoBase:0"));
  EXPECT_FALSE(Marcado("form:indFilicaoSindicato"));
  EXPECT_EQ(Doc().PorId("combo")->GetAttribute("onchange"), "");
  EXPECT_EQ(Doc().PorId("icoprint") != nullptr, true);
  const auto submits = Doc().ElementsByTagName("Submit");
  ASSERT_EQ(submits.size(), 2u);
  EXPECT_EQ(submits[0]->GetAttribute("href"), "imprimir.jsf");
  EXPECT_EQ(submits[1]->GetAttribute("href"), "");

  // Company 2's establishment: no calculation event in 2019.
  ASSERT_TRUE(tela_->Avancar());
  ASSERT_EQ(paginas_.size(), 2u);
  EXPECT_EQ(Valor("form:cnpj"), "22222222000272");
  EXPECT_FALSE(Marcado("form:ativ_ano"));
  // Back to the first establishment: a new browser, filled again.
  ASSERT_TRUE(tela_->Voltar());
  ASSERT_EQ(paginas_.size(), 3u);
  EXPECT_EQ(Valor("form:cnpj"), "11111111000272");
  EXPECT_TRUE(tela_->PagCompleta());
  // Moving between establishments fills pages but delivers nothing, so the marks are as they were
  // at the start.
  EXPECT_EQ(Marcas(), "0011");
}

// The send marks the row only on the delivery receipt, and only the
// current establishment's row; the welcome page's finish touches nothing.
TEST_P(RaisWebFixture, RaisWebReciboMarcaSoALinhaAtual) {
  ASSERT_EQ(Abrir(Base("2")), "");
  // True does not mean that something was sent: here it merely closes the form from the welcome
  // page.
  ASSERT_TRUE(tela_->Finalizar());
  EXPECT_TRUE(tela_->FormFechado());
  EXPECT_TRUE(paginas_.empty());
  EXPECT_EQ(Marcas(), "0011");

  ASSERT_EQ(Abrir(Base("2")), "");
  ASSERT_TRUE(tela_->Avancar());
  reciboCerto_ = false;
  // Finalizar also returns true when the site refuses. The refusal shows in the form staying open
  // and in the unchanged marks.
  ASSERT_TRUE(tela_->Finalizar());
  EXPECT_FALSE(tela_->FormFechado());
  EXPECT_EQ(Marcas(), "0011");
  // The clerk corrects the page and sends again.
  ASSERT_EQ(Abrir(Base("2")), "");
  ASSERT_TRUE(tela_->Avancar());
  // The flag belongs to the fixture and survives Abrir, so it has to be set back before the second
  // send.
  reciboCerto_ = true;
  ASSERT_TRUE(tela_->Finalizar());
  // establishments in inscription order: 1 with employees, filial, 2, filial 2
  EXPECT_EQ(Marcas(), "0111");
}

// A field the page refuses stops the filling with the site's message and
// leaves the page unfilled.
TEST_P(RaisWebFixture, RaisWebFalhaAoPreencher) {
  ASSERT_EQ(Abrir(Base("0")), "");
  // Set after Abrir and before Avancar, because the form is built only when the page is loaded.
  recusarCampo_ = true;
  try {
    tela_->Avancar();
    // Reached only if the filling went through in spite of the refused field; Avancar is expected
    // to throw, not to return false.
    ADD_FAILURE() << "sem recusa";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Função bloqueada. Aguardando data de início da recepção ano base\r\n" +
                                         tela_->EnderecoSite());
  }
  EXPECT_FALSE(tela_->PagCompleta());
  // With the page incomplete, the button to the next establishment stays disabled.
  EXPECT_FALSE(tela_->Wizard()->nJvWizard.ActivePage()->EnabledButtons.Contem(pl::TJvWizardButtonKind::bkNext));
  EXPECT_EQ(Marcas(), "0011");
}

}  // namespace teste_rais_web
