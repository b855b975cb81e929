// The NIS registration on the bank's site against local pages, and the copy
// of a responsible's companies, on both databases.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Segredos.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/portal/nMoxDPCadastroNisInternet.h"
#include "staffdesk/tests/support/PaginaWebFalsa.h"
#include "wagebase/shared-rules/nFrmWizard.h"

namespace {

using namespace staffdesk;
using teste_pagina_web::DocumentoFalso;
using teste_pagina_web::ElementoFalso;
using teste_pagina_web::PaginaFalsa;

const char* const kCampos[] = {
    "dtVinculo", "noPessoa", "dtNascimento", "icSexo", "noPai", "noMae", "cdNacionalidade", "ufNascimento",
    "cdMunicNascimento", "cdRaca", "cdEstadoCivil", "cdNivelInstrucao", "dtChegadaPais", "nuCpf", "nuIdent1",
    "complIdent1", "ufEmisIdent1", "cdOrgEmisIdent1", "dtEmisIdent1", "nuCtps1", "serieCtps1", "ufCtps1",
    "dtEmisCtps1", "tpDocCert1", "dtEmisCert1", "nuTermoCert1", "nuLivro1", "nuFolha1", "noCartorio1", "ufCert1",
    "nuMunicCert1", "nuPassaporte1", "nuOrgEmisPass1", "ufEmisPass1", "dtEmisPass1", "dtValidPass1", "cdPaisPass1",
    "nuTitulo", "nuZonaTitulo", "nuSecaoTitulo", "nuPortaria", "dtNaturaliz", "nuRic", "sgUfRic", "cdOrgEmisRic",
    "nuMunicRic", "dtExpedRic", "tpEndereco1", "nuCep1", "siglaPosDeterm1", "posDeterm1", "complPosDeterm1", "nuCp",
    "nuCepCp", "nuDdd1", "nuTelefone1", "tpTel1", "cdEmail1"};

class NisInternet : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    DefinirEsperaPortais([](double) {});
    pl::nConfig().SetValor("NisInternetHost", "https://servicos.teste");
    pl::nConfig().SetValor("NisCadastroHost", "https://cadastro.teste");
    for (const char* s : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Alfa')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000199')",
             "INSERT INTO NISINTERNET (CODIGOEMPRESA, CODIGONISINTERNET, NOMERESP, PISFUNC, SENHA) VALUES (1, 5, "
             "'Resp', '123.45678.90-1', 'segredo#1')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC) VALUES (10, 'Ana Lúcia', "
             "'12345678909', DATE '1990-03-05')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 1, 10, 1, DATE '2020-01-02')",
         })
      pl::ExecutarSQLDireto(s);
    pl::RegistrarFabricaPaginaWeb([this] {
      ++paginasCriadas_;
      auto p = std::make_unique<PaginaFalsa>([this](PaginaFalsa&, std::string_view e) { return Documento(e); });
      pagina_ = p.get();
      p->aoScript_ = [this](PaginaFalsa& pg, const std::string& script) {
        if (script == "javascript:enviarInternet();") {
          if (auto* sh = pg.Doc() ? pg.Doc()->PorId("sh") : nullptr) senhaDigitada_ = sh->Value();
          pg.Navigate("https://servicos.teste/EmpresaAction.do");
        }
        if (script == "javascript:avancar();") pg.Navigate("https://servicos.teste/IndexEmpresaAction.do");
      };
      return p;
    });
  }
  void TearDown() override {
    pl::RegistrarFabricaPaginaWeb({});
    DefinirEsperaPortais({});
    pl::nConfig().LimparValores();
  }
  std::unique_ptr<DocumentoFalso> Documento(std::string_view e) {
    auto d = std::make_unique<DocumentoFalso>("Caixa");
    const std::string end(e);
    if (end.find("/internet.do") != std::string::npos) {
      d->Add("input", "nis", "nis");
      d->Add("input", "sh", "sh");
    } else if (end.find("/EmpresaAction.do") != std::string::npos && end.find("Index") == std::string::npos) {
      d->Add("form", "EmpresaForm", "EmpresaForm");
      radios_.clear();
      for (const char* v : {"98765432000100", "12345678000199", "11111111000111"}) {
        radios_.push_back(&d->Add("input", "", "radios"));
        radios_.back()->SetValue(v);
        radios_.back()->SetChecked(true);
      }
    } else if (end.find("/IndexEmpresaAction.do") != std::string::npos) {
      if (!semCadastroNoMenu_) d->Add("a", "", "", "CADASTRO NIS").atributos_["class"] = "linkMenu";
      auto& servicos = d->Add("a", "", "", "SERVIÇOS AUTORIZADOS");
      servicos.atributos_["class"] = "linkMenu";
      servicos.aoClicar_ = [this] { ++servicosClicados_; };
    } else if (end.find("/siiso/pessoaNaturalIncluir.do") != std::string::npos) {
      for (const char* c : kCampos)
        if (std::string(c) != "cdOrgEmisIdent1" && std::string(c) != "cdOrgEmisRic") d->Add("input", c, c);
      d->Add("input", "dtvinculo", "dtvinculo");
      auto& b = d->Add("input", "btConfirmarInclusao", "", "Confirmar");
      b.atributos_["class"] = "button";
      b.aoClicar_ = [this] { ++confirmados_; };
    }
    return d;
  }
  static pl::TnResultadoExecucao Rodar(const char* resp, const char* empresa = "1") {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPCadastroNisInternet";
    p.ConferirSelecao = false;
    p.Valores = {{"pRespNisInternet", resp}, {"pCodigoEmpresa", empresa}, {"pCodigoFuncContr", "1"}};
    return pl::ExecutarTela(p);
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  PaginaFalsa* pagina_ = nullptr;
  int paginasCriadas_ = 0, servicosClicados_ = 0, confirmados_ = 0;
  bool semCadastroNoMenu_ = false;
  std::string senhaDigitada_;
  std::vector<ElementoFalso*> radios_;
};

TEST_P(NisInternet, EmpresaNaoVinculadaNaoAbrePagina) {
  const pl::TnResultadoExecucao r = Rodar("5");
  const std::string tudo = pl::ResultadoParaJson(r);
  EXPECT_NE(tudo.find("Revisar Empresa selecionada no filtro, pois a mesma não está vinculada"), std::string::npos)
      << tudo;
  EXPECT_EQ(paginasCriadas_, 0);
}

TEST_P(NisInternet, LoginEmpresaMenuEPreenchimentoDosCampos) {
  pl::ExecutarSQLDireto("INSERT INTO NISINTERNETEMPRESA (CODIGOEMPRESANIS, CODIGONISINTERNET, CODIGOEMPRESA) VALUES "
                        "(1, 5, 1)");
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPCadastroNisInternet");
  auto* t = dynamic_cast<TnMoxDPCadastroNisInternet*>(c);
  ASSERT_NE(t, nullptr);
  t->SetControlValues("pRespNisInternet", "5");
  t->SetControlValues("pCodigoEmpresa", "1");
  t->SetControlValues("pCodigoFuncContr", "1");
  t->Executar();
  EXPECT_EQ(t->Parametros().Pis, "12345678901");
  EXPECT_EQ(t->Parametros().CnpjEmpresa, "12345678000199");
  ASSERT_NE(t->Wizard(), nullptr);
  EXPECT_EQ(t->Wizard()->nJvWizard.PageCount(), 3);
  EXPECT_EQ(t->Wizard()->nJvWizard.Pagina(1).Header.Title.Text, "Ana Lúcia");
  EXPECT_EQ(paginasCriadas_, 0);  // the welcome page opens nothing
  ASSERT_TRUE(t->Avancar());
  ASSERT_NE(pagina_, nullptr);
  EXPECT_EQ(paginasCriadas_, 1);
  // Login typed, company chosen, menu walked, registration page filled.
  EXPECT_TRUE(t->TerminouPreenchimento());
  DocumentoFalso* doc = pagina_->Doc();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->PorId("noPessoa")->Value(), "Ana Lúcia");
  EXPECT_EQ(doc->PorId("nuCpf")->Value(), "12345678909");
  EXPECT_EQ(doc->PorId("dtvinculo")->Value(), "02/01/2020");  // set again after the birth state
  EXPECT_EQ(doc->PorId("ufNascimento")->eventos_, (std::vector<std::string>{"onchange"}));
  EXPECT_EQ(doc->PorId("nuRic")->eventos_, (std::vector<std::string>{"onkeyup"}));
  EXPECT_EQ(doc->PorId("nuCep1")->eventos_, (std::vector<std::string>{"onblur"}));
  EXPECT_EQ(servicosClicados_, 0);
  EXPECT_EQ(t->Wizard()->nJvWizard.Botao(pl::TJvWizardButtonKind::bkFinish).Caption, "Concluír cadastro");
  EXPECT_TRUE(t->Finalizar());
  EXPECT_EQ(confirmados_, 1);
  // The password reached only the login page.
  EXPECT_EQ(t->MsgTreeProprio().ParaTexto().find("segredo"), std::string::npos);
  pl::TnComponent* cc = c;
  pl::DestruirDMDefinitivo(cc);
}

TEST_P(NisInternet, SoARadioDoCNPJEMenuDeServicosQuandoFaltaOCadastro) {
  pl::ExecutarSQLDireto("INSERT INTO NISINTERNETEMPRESA (CODIGOEMPRESANIS, CODIGONISINTERNET, CODIGOEMPRESA) VALUES "
                        "(1, 5, 1)");
  semCadastroNoMenu_ = true;
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPCadastroNisInternet");
  auto* t = dynamic_cast<TnMoxDPCadastroNisInternet*>(c);
  t->SetControlValues("pRespNisInternet", "5");
  t->SetControlValues("pCodigoEmpresa", "1");
  t->SetControlValues("pCodigoFuncContr", "1");
  t->Executar();
  ASSERT_TRUE(t->Avancar());
  EXPECT_EQ(servicosClicados_, 1);
  EXPECT_FALSE(t->TerminouPreenchimento());
  // The company page's radios: the CNPJ of establishment 1 ticked, the one
  // before it cleared, the walk stopped there.
  ASSERT_EQ(radios_.size(), 3u);
  EXPECT_FALSE(radios_[0]->Checked());
  EXPECT_TRUE(radios_[1]->Checked());
  EXPECT_TRUE(radios_[2]->Checked());
  pl::DestruirDMDefinitivo(c);
}

TEST_P(NisInternet, CopiaSoAsEmpresasQueFaltam) {
  for (const char* s : {"INSERT INTO NISINTERNETEMPRESA VALUES (1, 5, 1)", "INSERT INTO NISINTERNETEMPRESA VALUES (1, 5, 2)",
                        "INSERT INTO NISINTERNETEMPRESA VALUES (1, 5, 3)", "INSERT INTO NISINTERNETEMPRESA VALUES (1, 5, 4)",
                        "INSERT INTO NISINTERNETEMPRESA VALUES (2, 7, 4)"})
    pl::ExecutarSQLDireto(s);
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPDuplicarNisInternet";
  p.ConferirSelecao = false;
  p.Valores = {{"pCodigoEmpresaOrigem", "1"}, {"pCodigoNisInternetOrigem", "5"}, {"pCodigoEmpresaDestino", "2"},
               {"pCodigoNisInternetDestino", "7"}};
  pl::TnResultadoExecucao r = pl::ExecutarTela(p);
  EXPECT_NE(pl::ResultadoParaJson(r).find("Operação concluída. Foram importadas: 3 empresas para o NIS destino."),
            std::string::npos)
      << pl::ResultadoParaJson(r);
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM NISINTERNETEMPRESA WHERE CODIGOEMPRESANIS = 2 AND CODIGONISINTERNET = 7")
                ->Fields(0)
                ->AsInteger(),
            4);
  r = pl::ExecutarTela(p);
  EXPECT_NE(pl::ResultadoParaJson(r).find("Todas as empresas presentes no NIS origem, já existem no NIS destino."),
            std::string::npos);
}

// The password kept encrypted: the column holds no clear text, the site gets
// the password; a value that does not decrypt stops before any page opens.
TEST_P(NisInternet, SenhaCifradaNoBancoChegaEmClaroSoAoSite) {
  const std::string chave = testing::TempDir() + "nis-chave-segredos-" + std::to_string(::getpid());
  ::setenv("FOLHA_CHAVE_SEGREDOS", chave.c_str(), 1);
  pl::ExecutarSQLDireto("UPDATE NISINTERNET SET SENHA = '" + pl::CifrarSegredo("segredo#1") + "'");
  pl::ExecutarSQLDireto("INSERT INTO NISINTERNETEMPRESA (CODIGOEMPRESANIS, CODIGONISINTERNET, CODIGOEMPRESA) VALUES "
                        "(1, 5, 1)");
  const std::string gravado = pl::ExecutarSQL("SELECT SENHA FROM NISINTERNET")->Fields(0)->AsString();
  EXPECT_EQ(gravado.find("segredo"), std::string::npos);
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPCadastroNisInternet");
  auto* t = dynamic_cast<TnMoxDPCadastroNisInternet*>(c);
  ASSERT_NE(t, nullptr);
  t->SetControlValues("pRespNisInternet", "5");
  t->SetControlValues("pCodigoEmpresa", "1");
  t->SetControlValues("pCodigoFuncContr", "1");
  t->Executar();
  ASSERT_TRUE(t->Avancar());
  EXPECT_EQ(senhaDigitada_, "segredo#1");
  EXPECT_EQ(t->MsgTreeProprio().ParaTexto().find("segredo"), std::string::npos);
  pl::DestruirDMDefinitivo(c);
  // Tampered: the error names the row, no page is opened, no password shown.
  std::string alterado = gravado;
  alterado[alterado.size() - 6] = alterado[alterado.size() - 6] == 'A' ? 'B' : 'A';
  pl::ExecutarSQLDireto("UPDATE NISINTERNET SET SENHA = '" + alterado + "'");
  paginasCriadas_ = 0;
  const std::string tudo = pl::ResultadoParaJson(Rodar("5"));
  EXPECT_NE(tudo.find("Não foi possível decifrar a senha gravada em NISINTERNET (empresa 1, responsável 5)"),
            std::string::npos)
      << tudo;
  EXPECT_EQ(tudo.find("segredo#1"), std::string::npos);
  EXPECT_EQ(paginasCriadas_, 0);
  ::unsetenv("FOLHA_CHAVE_SEGREDOS");
  std::filesystem::remove(chave);
}

INSTANTIATE_TEST_SUITE_P(Firebird, NisInternet, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, NisInternet, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
