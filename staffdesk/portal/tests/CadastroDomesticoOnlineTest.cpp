// The online registration of domestic employees against local portal pages,
// on both databases.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Segredos.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DesktopServices.h"
#include "staffdesk/portal/nMoxDPCadastroDomesticoOnline.h"
#include "staffdesk/portal/nMoxDPCadastroNisInternet.h"
#include "staffdesk/tests/support/PaginaWebFalsa.h"

namespace {

using namespace staffdesk;
using teste_pagina_web::DocumentoFalso;
using teste_pagina_web::ElementoFalso;
using teste_pagina_web::PaginaFalsa;

const std::string kLogin = "https://login.teste/login.aspx";
const std::string kPortal = "https://portal.teste";

// Runs the registration screen against a real test database and a browser faked in memory. SetUp()
// seeds one employer and one employee and installs a page factory; Documento() then builds a
// document for each address visited, and its buttons lead to the next page. A test adds the access
// row with Acesso(), runs the screen from Tela(), and reads what was typed through campos_ and the
// counters. Those element pointers are borrowed from the fake page's documents, so they are read
// before Fechar() destroys the screen.
class DomesticoOnline : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // A skip here leaves the test body unrun, but TearDown() still runs; its resets need no
    // database.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // Waiting does nothing, so a run that uses up its attempts, such as the 25 searches for a PIN
    // window, ends at once.
    DefinirEsperaPortais([](double) {});
    pl::DefinirDesktopServices(&desktop_);
    pl::nConfig().SetValor("eSocialDomesticoHostLogin", "https://login.teste");
    pl::nConfig().SetValor("eSocialDomesticoHost", kPortal);
    // The expectations trace back to these rows: the admission date 2024-05-02 is typed as
    // 02/05/2024, and area code 11 with 33334444 becomes 1133334444.
    for (const char* s : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Casa')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, CEP, BAIRRO) VALUES (10, 'Maria', "
             "'12345678909', DATE '1980-02-03', '01001000', 'Centro')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL) VALUES (1, 1, 10, 1, DATE '2024-05-02', 'D-1')",
             "INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, INSCRFEDERAL, DDDFONE, NUMEROFONE, EMAIL) VALUES "
             "(1, 1, 'Patroa', '98765432100', '11', '33334444', 'p@casa.br')",
         })
      pl::ExecutarSQLDireto(s);
    // The caller of the factory owns the page; pagina_ is a borrowed pointer kept for failure
    // messages, and the counter shows whether a browser was created at all.
    pl::RegistrarFabricaPaginaWeb([this] {
      ++paginasCriadas_;
      auto p = std::make_unique<PaginaFalsa>([this](PaginaFalsa& pg, std::string_view e) { return Documento(pg, e); });
      pagina_ = p.get();
      return p;
    });
  }
  // The factory captures this fixture and the desktop services point to its member, while both are
  // registered globally. They must be withdrawn before the fixture dies, or the next user would
  // reach a destroyed object.
  void TearDown() override {
    pl::RegistrarFabricaPaginaWeb({});
    pl::DefinirDesktopServices(nullptr);
    DefinirEsperaPortais({});
    pl::nConfig().LimparValores();
  }
  void Acesso(const char* senha, const char* usaCert = "0", const char* tipo = "") {
    pl::ExecutarSQLDireto(std::string("INSERT INTO ESOCIALCFGSITE (CODIGOEMPRESA, CPFEMPREGADOR, SENHA, CODIGOACESSO, "
                                      "USACERTIFICADO, TIPOCERTIFICADO) VALUES (1, '98765432100', '") +
                          senha + "', '4455', '" + usaCert + "', '" + tipo + "')");
  }
  static ElementoFalso& Botao(DocumentoFalso& d, const char* classe, const char* id, const char* texto) {
    auto& b = d.Add("button", id, "", texto);
    b.atributos_["class"] = classe;
    return b;
  }
  // An address without a branch, such as /portal/ after the login or /portal/Admissao/Dependente
  // at the end of the chain, gives a document with a title and no fields. That is where the
  // automatic filling runs out of known pages. campos_ keeps the latest element built under each
  // id.
  std::unique_ptr<DocumentoFalso> Documento(PaginaFalsa& pg, std::string_view e) {
    auto d = std::make_unique<DocumentoFalso>("eSocial");
    const std::string end(e);
    // The click comes after the document has been returned, so the handler copies destino, a
    // pointer to a literal, and does not touch d.
    auto proximo = [&](const char* destino) {
      Botao(*d, "btn btn-info btn-proximo pull-right", "", "Próximo").aoClicar_ = [this, &pg, destino] {
        pg.Navigate(kPortal + destino);
      };
    };
    if (end == kLogin) {
      for (const char* n : {"ContentPlaceHolder1_txtNI", "ContentPlaceHolder1_txtCodigo", "ContentPlaceHolder1_txtSenha"})
        d->Add("input", n, n);
      // The counter stands left of && so that it advances on each load whatever the password. The
      // first load compares 0 > 0 and shows no error; after a wrong password the page loads again,
      // 1 > 0 holds, and the label carries the portal's text.
      d->Add("span", "ContentPlaceHolder1_lblErro", "", cargasLogin_++ > 0 && senhaErrada_ ? "Senha inválida" : "");
      // d is moved out on return, so the handler needs the plain pointer to read the password
      // field of its own document.
      DocumentoFalso* doc = d.get();
      Botao(*d, "btn", "ContentPlaceHolder1_btnLogin", "Entrar").aoClicar_ = [this, &pg, doc] {
        ++logins_;
        senhaDigitada_ = doc->PorId("ContentPlaceHolder1_txtSenha")->Value();
        pg.Navigate(senhaErrada_ ? kLogin : kPortal + destinoLogin_);
      };
      // Clicking the certificate box counts the click and leads nowhere, which keeps the screen at
      // the step of searching for the PIN window.
      d->Add("div", "caixa-login-certificado", "").aoClicar_ = [this] { ++certificados_; };
    } else if (end == kPortal + "/portal/Empregado/Consulta?origem=ADMISSAO") {
      for (const char* n : {"cpf", "dataNascimento", "dataAdmissao"}) campos_[n] = &d->Add("input", n, n);
      Botao(*d, "btn btn-primary", "btnContinuarDataAdmissao", "Continuar").aoClicar_ = [&pg] {
        pg.Navigate(kPortal + "/portal/Admissao/Identificacao");
      };
    } else if (end == kPortal + "/portal/Admissao/Identificacao") {
      for (const char* n : {"Matricula", "Nome", "Sexo"}) campos_[n] = &d->Add("input", n, n);  // the others are missing
      proximo("/portal/Admissao/DadosPessoais");
    } else if (end == kPortal + "/portal/Admissao/DadosPessoais") {
      for (const char* n : {"Aposentadoria_TrabalhadorAposentado_S", "Aposentadoria_TrabalhadorAposentado_N"})
        campos_[n] = &d->Add("input", n, n);
      proximo("/portal/Admissao/EnderecoResidencial");
    } else if (end == kPortal + "/portal/Admissao/EnderecoResidencial") {
      for (const char* n : {"EnderecoResidencialBR_Cep", "EnderecoResidencialBR_Bairro"}) campos_[n] = &d->Add("input", n, n);
      proximo("/portal/Admissao/Dependente");
    } else if (end == kPortal + "/portal/Empregador/Cadastro") {
      d->Add("div", "", "", "É obrigatório informar pelo menos um telefone para contato.").atributos_["class"] =
          "alert alert-info alert-info-col";
      for (const char* n : {"TelefoneFixo", "TelefoneCelular", "Email"}) campos_[n] = &d->Add("input", n, n);
      d->Add("button", "btnSalvar", "").aoClicar_ = [this] { ++salvos_; };
    }
    return d;
  }
  TnMoxDPCadastroDomesticoOnline* Tela() {
    auto* t = dynamic_cast<TnMoxDPCadastroDomesticoOnline*>(pl::CriarDMNovo("TnMoxDPCadastroDomesticoOnline"));
    t->SetControlValues("pCodigoEmpresa", "1");
    t->SetControlValues("pUsuarioAcesso", "98765432100");
    t->SetControlValues("pCodigoFuncContr", "1");
    return t;
  }
  static void Fechar(TnMoxDPCadastroDomesticoOnline* t) {
    pl::TnComponent* c = t;
    pl::DestruirDMDefinitivo(c);
  }
  static std::string Textos(TnMoxDPCadastroDomesticoOnline* t) { return t->MsgTreeProprio().ParaTexto(); }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnDesktopServicesFake desktop_;
  PaginaFalsa* pagina_ = nullptr;
  // Looking up a field whose page was not built inserts a null pointer, so a test checks the first
  // field before it reads the values.
  std::map<std::string, ElementoFalso*> campos_;
  int paginasCriadas_ = 0, logins_ = 0, certificados_ = 0, salvos_ = 0, cargasLogin_ = 0;
  bool senhaErrada_ = false;
  std::string senhaDigitada_;
  std::string destinoLogin_ = "/portal/";
};

// "abc" is one character short of the minimum; the four blanks have the length but must count as
// empty.
TEST_P(DomesticoOnline, SenhaCurtaOuEmBrancoNaoCriaNavegador) {
  for (const char* senha : {"abc", "    "}) {
    // The row of the previous pass goes first, so the screen finds one password for the employer.
    pl::ExecutarSQLDireto("DELETE FROM ESOCIALCFGSITE");
    Acesso(senha);
    auto* t = Tela();
    EXPECT_THROW(t->Executar(), pl::EAbort);
    EXPECT_NE(Textos(t).find("A senha do certificado não pode ser vazia ou menor que 4 caracteres."), std::string::npos);
    EXPECT_EQ(t->AbaAtiva(), 0);
    Fechar(t);
  }
  EXPECT_EQ(paginasCriadas_, 0);
}

TEST_P(DomesticoOnline, CodigoDeAcessoPreencheAsTresPaginasEEntregaNosDependentes) {
  Acesso("s3nh@");
  auto* t = Tela();
  t->Executar();
  EXPECT_EQ(logins_, 1);
  // A null here means the run did not get past the login; the address and messages printed tell
  // where it stopped.
  ASSERT_TRUE(campos_["cpf"]) << paginasCriadas_ << " " << (pagina_ ? pagina_->Url() : "") << Textos(t);
  EXPECT_EQ(campos_["cpf"]->Value(), "12345678909");
  EXPECT_EQ(campos_["dataAdmissao"]->Value(), "02/05/2024");
  EXPECT_EQ(campos_["Matricula"]->Value(), "D-1");
  EXPECT_EQ(campos_["Nome"]->Value(), "Maria");
  // An empty answer: "no" ticked, "yes" not.
  EXPECT_FALSE(campos_["Aposentadoria_TrabalhadorAposentado_S"]->Checked());
  EXPECT_TRUE(campos_["Aposentadoria_TrabalhadorAposentado_N"]->Checked());
  // The postal code: the message once, its value left for the clerk, the page
  // filling stopped there.
  EXPECT_EQ(campos_["EnderecoResidencialBR_Cep"]->Value(), "");
  EXPECT_EQ(campos_["EnderecoResidencialBR_Bairro"]->Value(), "");
  const std::string txt = Textos(t);
  EXPECT_NE(txt.find("Informe o endereço e clique em Próximo."), std::string::npos);
  EXPECT_NE(txt.find("Atenção, a partir deste ponto não será projetado os dados do empregado"), std::string::npos);
  EXPECT_FALSE(t->Automatizando());
  EXPECT_EQ(txt.find("s3nh@"), std::string::npos);
  Fechar(t);
}

// The wrong password brings the login page back with its error label filled. The screen has to
// stop on that text instead of pressing the button again, which would show as a second login.
TEST_P(DomesticoOnline, SenhaErradaParaComOTextoDoPortal) {
  Acesso("errada");
  senhaErrada_ = true;
  auto* t = Tela();
  t->Executar();
  EXPECT_EQ(logins_, 1);  // filled and pressed once
  EXPECT_NE(Textos(t).find("O sistema não consegiu logar no site. Impossível prosseguir.\rMensagem: Senha inválida"),
            std::string::npos)
      << Textos(t);
  EXPECT_FALSE(t->Automatizando());
  EXPECT_EQ(t->AbaAtiva(), 0);
  Fechar(t);
}

// With 0 as the search that succeeds, the fake desktop has no PIN window to offer: all 25 attempts
// pass, no PIN is typed, and both messages appear.
TEST_P(DomesticoOnline, CertificadoTipo2SemJanelaDoPIN) {
  Acesso("1234", "1", "2");
  desktop_.JanelaPINNaBusca = 0;
  auto* t = Tela();
  t->Executar();
  EXPECT_EQ(certificados_, 1);
  EXPECT_EQ(t->Tentativas(), 25);
  EXPECT_EQ(desktop_.PINsPreenchidos, 0);
  const std::string txt = Textos(t);
  EXPECT_NE(txt.find("O sistema não consegiu encontrar o certificado."), std::string::npos);
  EXPECT_NE(txt.find("O sistema não consegiu preencher a senha do certificado"), std::string::npos);
  Fechar(t);
}

TEST_P(DomesticoOnline, CertificadoTipo2PINSoNaJanelaEncontrada) {
  Acesso("1234", "1", "2");
  desktop_.JanelaPINNaBusca = 3;
  auto* t = Tela();
  t->Executar();
  EXPECT_EQ(t->Tentativas(), 3);
  EXPECT_EQ(desktop_.PINsPreenchidos, 1);
  EXPECT_TRUE(desktop_.PINNaJanelaCerta);
  EXPECT_EQ(desktop_.JanelasMinimizadas.size(), 1u);
  // This fragment, spelled as in the messages, occurs in both failure texts, so one search rules
  // out both.
  EXPECT_EQ(Textos(t).find("consegiu"), std::string::npos) << Textos(t);
  // A second run starts counting again.
  pl::ExecutarSQLDireto("DELETE FROM ESOCIALCFGSITE");
  Acesso("1234", "1", "2");
  // The fake's records are emptied so that the single PIN expected below belongs to the second run
  // alone.
  desktop_.JanelasProcuradas.clear();
  desktop_.PINsPreenchidos = 0;
  t->nPageControlOnChanging(0);
  t->Executar();
  EXPECT_EQ(t->Tentativas(), 3);
  EXPECT_EQ(desktop_.PINsPreenchidos, 1);
  Fechar(t);
}

// One telephone is enough for the portal's alert: the partner's number goes to the landline field,
// the mobile field stays empty, and the form is saved once.
TEST_P(DomesticoOnline, CadastroDoEmpregadorSemTelefone) {
  Acesso("s3nh@");
  destinoLogin_ = "/portal/Empregador/Cadastro";  // the portal stops on the employer's page
  auto* t = Tela();
  t->Executar();
  EXPECT_TRUE(t->CorrigiuCadastro());
  EXPECT_EQ(campos_["TelefoneFixo"]->Value(), "1133334444");
  EXPECT_EQ(campos_["TelefoneCelular"]->Value(), "");
  EXPECT_EQ(campos_["Email"]->Value(), "p@casa.br");
  EXPECT_EQ(salvos_, 1);
  Fechar(t);
}

// The password kept encrypted: the column holds no clear text, the login page
// gets the password, the PIN dialog the certificate's; a value that does not
// decrypt stops with the row named and no browser.
TEST_P(DomesticoOnline, SenhaCifradaNoBancoChegaEmClaroSoAoPortal) {
  // The process number keeps test programs running side by side from sharing a key file.
  const std::string chave = testing::TempDir() + "dom-chave-segredos-" + std::to_string(::getpid());
  ::setenv("FOLHA_CHAVE_SEGREDOS", chave.c_str(), 1);
  // The variable naming the key file has to be set before this call, and stay set while the screen
  // runs, since both sides need the same key.
  const std::string cifrada = pl::CifrarSegredo("s3nh@");
  Acesso(cifrada.c_str());
  EXPECT_EQ(pl::ExecutarSQL("SELECT SENHA FROM ESOCIALCFGSITE")->Fields(0)->AsString().find("s3nh"),
            std::string::npos);
  auto* t = Tela();
  t->Executar();
  EXPECT_EQ(logins_, 1);
  EXPECT_EQ(senhaDigitada_, "s3nh@");
  EXPECT_EQ(Textos(t).find("s3nh@"), std::string::npos);
  Fechar(t);

  std::string alterado = cifrada;
  // Swaps one character near the end for a different one, A for B or anything else for A, so the
  // length stays and the content is sure to change.
  alterado[alterado.size() - 6] = alterado[alterado.size() - 6] == 'A' ? 'B' : 'A';
  pl::ExecutarSQLDireto("UPDATE ESOCIALCFGSITE SET SENHA = '" + alterado + "'");
  // The successful run above has already created a browser; from zero, the check at the end speaks
  // for the failing run alone.
  paginasCriadas_ = 0;
  t = Tela();
  // The message itself is checked, so the exception is caught by hand; a run that returns normally
  // is reported as a failure.
  try {
    t->Executar();
    ADD_FAILURE() << "sem erro";
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find(
                  "Não foi possível decifrar a senha gravada em ESOCIALCFGSITE (empresa 1, CPF do empregador "
                  "98765432100)"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(paginasCriadas_, 0);
  Fechar(t);
  ::unsetenv("FOLHA_CHAVE_SEGREDOS");
  std::filesystem::remove(chave);
}

INSTANTIATE_TEST_SUITE_P(Firebird, DomesticoOnline, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, DomesticoOnline, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
