// The cadastral qualification web wizard against local pages of the
// government's qualification site, on both databases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/portal/nMoxDPCadastroNisInternet.h"
#include "staffdesk/portal/nMoxDPeSocialQualifCad.h"
#include "staffdesk/tests/support/PaginaWebFalsa.h"
#include "wagebase/shared-rules/nFrmWizard.h"

namespace {

using namespace staffdesk;
using teste_pagina_web::DocumentoFalso;
using teste_pagina_web::ElementoFalso;
using teste_pagina_web::PaginaFalsa;

// The order matters: the add-button handler in Documento reads the fields by position, so 0 is the
// CPF, 1 the NIS, 2 the name and 3 the birth date.
const char* const kInputs[4] = {"formQualificacaoCadastral:cpf", "formQualificacaoCadastral:nis",
                                "formQualificacaoCadastral:nome", "formQualificacaoCadastral:dataNascimento"};

// Each test gets a database with one company and thirteen people, and a page factory whose pages
// are built by Documento. The wizard is driven through its own methods, and the counters below
// tell what it typed into the form.
class QualifCadWeb : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // The skip leaves SetUp at once and the test body does not run. TearDown still does, which is
    // harmless because it only resets global settings.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // A wait that does nothing, so the wizard's pauses between portal steps cost no test time.
    DefinirEsperaPortais([](double) {});
    pl::nConfig().SetValor("QualifCadastralHost", "http://antigo.teste");
    pl::nConfig().SetValor("QualifCadastralHostNovo", "https://novo.teste");
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
    // The values are fixed so that the answer page can match them: person 1 gets CPF 00010000001,
    // NIS 00020000001 and birth date 1990-01-02. The day is 1 + i % 9, from 1 to 9, so one digit
    // after the 0 is enough.
    for (int i = 1; i <= 13; ++i) {
      const std::string c = std::to_string(i);
      char cpf[16], pis[16];
      std::snprintf(cpf, sizeof cpf, "%011d", 10000000 + i);
      std::snprintf(pis, sizeof pis, "%011d", 20000000 + i);
      // Person 5 has a dot in the name, which the form refuses; person 13, below, has a null
      // PISFUNC and cannot be qualified. The other eleven are ordinary cases.
      const std::string nome = i == 5 ? "Dona A. Silva" : "Pessoa " + c;
      pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, PISFUNC, DATANASC) VALUES (" + c +
                            ", '" + nome + "', '" + cpf + "', " + (i == 13 ? std::string("NULL") : "'" + std::string(pis) + "'") +
                            ", DATE '1990-01-0" + std::to_string(1 + i % 9) + "')");
      pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                            "DATAADM) VALUES (1, " + c + ", " + c + ", 1, DATE '2020-01-01')");
    }
    // The factory and the pages' document callback both hold this fixture's pointer, so the
    // factory must not stay registered after the test.
    pl::RegistrarFabricaPaginaWeb([this] {
      auto p = std::make_unique<PaginaFalsa>([this](PaginaFalsa& pg, std::string_view e) { return Documento(pg, e); });
      return p;
    });
  }
  // Undoes the process-wide settings from SetUp: the page factory, the wait and the configured
  // hosts. Without this the next test could call back into a destroyed fixture.
  void TearDown() override {
    pl::RegistrarFabricaPaginaWeb({});
    DefinirEsperaPortais({});
    pl::nConfig().LimparValores();
  }
  static ElementoFalso& Input(DocumentoFalso& d, const std::string& id, const std::string& nome = {}) {
    return d.Add("input", id, nome.empty() ? id : nome);
  }
  // Plays the web site: picks the document by address and returns null for the old host when a
  // test wants it not found. The start page leads to local:form by its link, and the form leads to
  // local:resposta by its validate button.
  std::unique_ptr<DocumentoFalso> Documento(PaginaFalsa& pg, std::string_view e) {
    const std::string end(e);
    if (end.rfind("http://antigo.teste", 0) == 0 && antigo404_) return nullptr;
    const std::string obj = end.rfind("https://novo.teste", 0) == 0 ? "j_idt23" : "j_idt21";
    auto d = std::make_unique<DocumentoFalso>("Qualificação");
    if (end.find("/Esocial/pages/index.xhtml") != std::string::npos) {
      Input(*d, "javax.faces.ViewState");
      auto& link = d->Add("a", "entrar", "", "Qualificar");
      link.atributos_["class"] = "botaoPrincipal linkBotao";
      link.aoClicar_ = [&pg] { pg.Navigate("local:form"); };
    } else if (end == "local:form") {
      // These point at elements owned by the document being built. The click handler keeps a copy
      // of the list, so it reads what has been typed at the time of the click.
      std::vector<ElementoFalso*> campos;
      for (const char* n : kInputs) campos.push_back(&Input(*d, n, n));
      auto& grade = d->Add("tbody", "gridDadosTrabalhado:tbody_element", "");
      auto* g = &grade;
      // Stands for the site adding a person: counts the click, keeps the name and appends a row to
      // the grid. The row's order is name, birth date, CPF, NIS, not the order of kInputs.
      Input(*d, "formQualificacaoCadastral:btAdicionar").aoClicar_ = [this, campos, g] {
        ++adicionados_;
        nomesDigitados_.push_back(campos[2]->Value());
        g->atributos_["innerHTML"] += "<tr><td>" + campos[2]->Value() + "</td><td>" + campos[3]->Value() + "</td><td>" +
                                      campos[0]->Value() + "</td><td>" + campos[1]->Value() + "</td></tr>";
      };
      Input(*d, "formValidacao:botaoValidar").aoClicar_ = [&pg] { pg.Navigate("local:resposta"); };
    } else if (end == "local:resposta") {
      d->Add("div", obj + ":gridDadosTrabalhador", "");
      // A fixed answer, whatever was typed. Its three rows are a correct person, a person with two
      // messages separated by a bar plus a guidance text, and a person whose numbers are not in
      // the database.
      d->Add("tbody", obj + ":gridDadosTrabalhado:tbody_element", "").atributos_["innerHTML"] =
          "<tr><td><span>PESSOA 1</span></td><td><span>02/01/1990</span></td><td><span>00010000001</span></td>"
          "<td><span>00020000001</span></td><td><span>Os dados estão CORRETOS.</span></td><td><span></span></td></tr>"
          "<tr><td><span>PESSOA 2</span></td><td><span>03/01/1990</span></td><td><span>00010000002</span></td>"
          "<td><span>00020000002</span></td><td><span>NIS inválido|CPF não confere</span></td>"
          "<td><span>Procure a agência</span></td></tr>"
          "<tr><td><span>NINGUEM</span></td><td><span>03/01/1990</span></td><td><span>99999999999</span></td>"
          "<td><span>99999999999</span></td><td><span>CORRETOS</span></td><td><span></span></td></tr>";
      Input(*d, obj + ":botaoConfirmar");
    }
    return d;
  }
  // Creates the screen by its registered class name and chooses registration 1 and company 1
  // before Executar can read them. The test ends by passing the screen to Fechar.
  TnMoxDPeSocialQualifCad* Tela() {
    auto* t = dynamic_cast<TnMoxDPeSocialQualifCad*>(pl::CriarDMNovo("TnMoxDPeSocialQualifCad"));
    t->SetControlValues("pCadastros", "1");
    t->SetControlValues("pEmpresas", "1");
    return t;
  }
  static void Fechar(TnMoxDPeSocialQualifCad* t) {
    pl::TnComponent* c = t;
    pl::DestruirDMDefinitivo(c);
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Set before the wizard first navigates, since Documento reads it on each request.
  bool antigo404_ = false;
  // Clicks on the add button over the whole test. It lives in the fixture, not in a page, so it
  // survives navigation.
  int adicionados_ = 0;
  std::vector<std::string> nomesDigitados_;
};

// Follows a group through its whole cycle: Avancar types the people, Concluir sends them for
// validation, and the next Avancar stores the answers. Twelve people at ten a group give groups of
// ten and two.
TEST_P(QualifCadWeb, GruposDeDezDigitadosValidadosEGravados) {
  auto* t = Tela();
  t->Executar();
  pl::TnJvWizard& w = t->Wizard()->nJvWizard;
  // 12 persons can be qualified (one has no NIS): welcome, two groups, end.
  ASSERT_EQ(w.PageCount(), 4);
  EXPECT_EQ(w.Pagina(1).Header.Subtitle.Text, "Grupo 1");
  EXPECT_EQ(w.Pagina(2).Header.Subtitle.Text, "Grupo 2");
  // The person without a NIS is left out of the groups but still named in the notices, so the user
  // knows who was dropped.
  EXPECT_NE(t->MsgTreeProprio().ParaTexto().find("Cadastro Geral: 13 - Pessoa 13"), std::string::npos);
  ASSERT_TRUE(t->Avancar());
  // The first ten persons typed; the name with a dot is not typed in full
  // and named in the notices.
  EXPECT_EQ(adicionados_, 10);
  // The database holds "Pessoa 1"; the name reaches the form in capitals.
  EXPECT_EQ(nomesDigitados_.at(0), "PESSOA 1");
  EXPECT_NE(t->MsgTreeProprio().ParaTexto().find("Campo NOME não possui valor válido"), std::string::npos)
      << t->MsgTreeProprio().ParaTexto();
  EXPECT_EQ(w.Botao(pl::TJvWizardButtonKind::bkFinish).Caption, "Qualificar");
  ASSERT_TRUE(t->Concluir());
  // The next button opens only after the answer page has come, so results cannot be stored before
  // there are any.
  EXPECT_TRUE(w.ActivePage()->EnabledButtons.Contem(pl::TJvWizardButtonKind::bkNext));
  ASSERT_TRUE(t->Avancar());  // the answer page's results are stored
  // Joins four columns with colons for a short comparison, or gives "-" when the person has no
  // row.
  auto linha = [](int pessoa) {
    auto q = pl::ExecutarSQL("SELECT STATUS, CODNISINV, CODCPFINV, CODORIENTACAONIS, CODOBS FROM ESOCIALQUALIF WHERE "
                             "CODIGOFUNCPESSOA = " + std::to_string(pessoa));
    if (q->IsEmpty()) return std::string("-");
    return q->Fields(0)->AsString() + ":" + q->Fields(1)->AsString() + ":" + q->Fields(2)->AsString() + ":" +
           q->Fields(3)->AsString();
  };
  EXPECT_EQ(linha(1), "1:0:0:0");
  // Both messages of person 2 are recorded: the NIS and CPF columns become 1, the status 2, and
  // the guidance text gives code 4.
  EXPECT_EQ(linha(2), "2:1:1:4");
  EXPECT_EQ(linha(3), "-");  // not in the answer
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM ESOCIALQUALIF")->Fields(0)->AsInteger(), 2);  // "NINGUEM" matches nobody
  Fechar(t);
}

// The old host yields no document, so the wizard must fall back to the new one. The object name
// shows which host was taken, and the ten people typed show that the work goes on normally from
// there.
TEST_P(QualifCadWeb, EnderecoAntigo404PassaAoNovo) {
  antigo404_ = true;
  auto* t = Tela();
  t->Executar();
  ASSERT_TRUE(t->Avancar());
  EXPECT_EQ(t->NomeObj(), "j_idt23");
  EXPECT_EQ(adicionados_, 10);
  Fechar(t);
}

// The thirteen people stay in FUNCPESSOA; only their contracts go. With no contract nobody is
// grouped, which leaves just the welcome and end pages.
TEST_P(QualifCadWeb, SemPessoasSoPrimeiraEUltimaPaginas) {
  pl::ExecutarSQLDireto("DELETE FROM FUNCCONTRATO");
  auto* t = Tela();
  t->Executar();
  EXPECT_EQ(t->Wizard()->nJvWizard.PageCount(), 2);
  Fechar(t);
}

// Every TEST_P above runs once per database; a run whose test database cannot be obtained is
// skipped in SetUp.
INSTANTIATE_TEST_SUITE_P(Firebird, QualifCadWeb, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, QualifCadWeb, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
