// The domestic-employer guide (DAE) download against local portal pages, on
// both databases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoFendo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Segredos.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DesktopServices.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/portal/nMoxDPCadastroNisInternet.h"
#include "staffdesk/portal/nMoxDPEmisaoDAEOnline.h"
#include "staffdesk/tests/support/EnvioPortalGravado.h"
#include "staffdesk/tests/support/PaginaWebFalsa.h"

namespace {

using namespace staffdesk;
using teste_pagina_web::DocumentoFalso;
using teste_pagina_web::ElementoFalso;
using teste_pagina_web::PaginaFalsa;

const std::string kLogin = "https://login.teste/login.aspx";
const std::string kPortal = "https://portal.teste";
const char* const kData =
    "cphConteudoPrincipal_TabelaVinculacoes_modalEmissaoGuiaPagamento_txtDataAcolhimento_txtBSCaixaTexto";
const char* const kTabela =
    "cphConteudoPrincipal_TabelaVinculacoes_modalEmissaoGuiaPagamento_detalhamentoFGTSEmpregados_"
    "gvDetalhamentoFgtsEmpregados";

class EmisaoDAE : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    DefinirEsperaPortais([](double) {});
    pl::DefinirDesktopServices(&desktop_);
    pl::ControleArquivosCalcAutoFendo().SetEnvio(&envio_);
    pl::nConfig().SetValor("eSocialDomesticoHostLogin", "https://login.teste");
    pl::nConfig().SetValor("eSocialDomesticoHost", kPortal);
    pasta_ = std::filesystem::temp_directory_path() / ("dae_" + std::to_string(::getpid()));
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    for (const char* s : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Casa Um')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Casa/Dois')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Sem acesso')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '11111111111')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (2, 1, '22222222222')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (3, 1, '33333333333')",
             "INSERT INTO ESOCIALCFGSITE (CODIGOEMPRESA, CPFEMPREGADOR, SENHA, CODIGOACESSO, USACERTIFICADO) VALUES "
             "(1, '11111111111', 'senha1', '1', '0')",
             "INSERT INTO ESOCIALCFGSITE (CODIGOEMPRESA, CPFEMPREGADOR, SENHA, CODIGOACESSO, USACERTIFICADO) VALUES "
             "(2, '22222222222', 'senha2', '2', '0')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (10, 'Ana', '123.456.789-09')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (11, 'Bia', '98765432100')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (12, 'Cida', '11122233344')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "CATEGORIA, DATADEM) VALUES (1, 1, 10, 1, DATE '2020-01-01', 6, DATE '2024-05-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "CATEGORIA, DATADEM) VALUES (1, 2, 11, 1, DATE '2020-01-01', 6, DATE '2024-04-30')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "CATEGORIA) VALUES (1, 3, 12, 1, DATE '2020-01-01', 6)",
         })
      pl::ExecutarSQLDireto(s);
    for (int c = 1; c <= 3; ++c)
      pl::ExecutarSQLDireto("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, " +
                            std::to_string(c) + ", DATE '2020-01-01', 1)");
    pl::RegistrarFabricaPaginaWeb([this] {
      auto p = std::make_unique<PaginaFalsa>([this](PaginaFalsa& pg, std::string_view e) { return Documento(pg, e); });
      paginas_.push_back(p.get());
      p->aoBaixar_ = [this](const std::string& endereco, const std::string& nome, const std::string& pasta) {
        baixados_.push_back(endereco);
        if (!servirGuia_) return false;
        std::ofstream(std::filesystem::path(pasta) / nome) << "%PDF " << endereco;
        return true;
      };
      p->aoScript_ = [this](PaginaFalsa& pg, const std::string& script) {
        if (script.find("btnConfirmar'") != std::string::npos) {
          // What the page holds when the guide is confirmed.
          dataNoConfirmar_ = pg.Doc()->PorId(kData)->Value();
          for (auto& [n, e] : chk_) marcados_[n] = e->Checked();
        }
        if (script.find("btnConfirmar'") != std::string::npos && baixarAtraso_) {
          // The portal's own download: the file lands in the folder.
          std::ofstream(pasta_ / ("guia_" + std::to_string(paginas_.size()) + ".pdf")) << "%PDF";
          pg.IniciarDownload(kPortal + "/guia.pdf");
        }
      };
      return p;
    });
  }
  void TearDown() override {
    pl::RegistrarFabricaPaginaWeb({});
    pl::DefinirDesktopServices(nullptr);
    pl::ControleArquivosCalcAutoFendo().SetEnvio(nullptr);
    DefinirEsperaPortais({});
    pl::nConfig().LimparValores();
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }
  std::unique_ptr<DocumentoFalso> Documento(PaginaFalsa& pg, std::string_view e) {
    auto d = std::make_unique<DocumentoFalso>("eSocial");
    const std::string end(e);
    if (end == kLogin) {
      for (const char* n : {"ContentPlaceHolder1_txtNI", "ContentPlaceHolder1_txtCodigo", "ContentPlaceHolder1_txtSenha"})
        d->Add("input", n, n);
      auto& b = d->Add("button", "ContentPlaceHolder1_btnLogin", "", "Entrar");
      b.atributos_["class"] = "btn";
      DocumentoFalso* doc = d.get();
      b.aoClicar_ = [this, &pg, doc] {
        senhasDigitadas_.push_back(doc->PorId("ContentPlaceHolder1_txtSenha")->Value());
        pg.Navigate(kPortal + "/portal/");
      };
    } else if (end.find("EmitirGuiaApuracao") != std::string::npos) {
      d->Add("input", kData, kData).SetValue(dataPortal_);
      auto& t = d->Add("table", kTabela, kTabela);
      t.atributos_["innerHTML"] =
          std::string("<tr><td><span id=\"") + kTabela + "_lblCpfNome_0\">123.456.789-09 - Ana</span></td></tr>"
          "<tr><td><span id=\"" + kTabela + "_lblCpfNome_1\">111.222.333-44 - Cida</span></td></tr>";
      for (const char* n : {"_chkSelecionarTodos", "_chkPagarFgts_0", "_chkPagarFgts_1"}) {
        auto& c = d->Add("input", std::string(kTabela) + n, std::string(kTabela) + n);
        c.atributos_["type"] = "checkbox";
        c.SetChecked(true);
        chk_[n] = &c;
      }
      d->Add("div", "", "", "").atributos_["class"] = "modal-content modal-large-previa-guia-pagamento";
    }
    return d;
  }
  pl::TnResultadoExecucao Rodar(const char* tipo, const std::string& data, const char* contratos = "",
                                const char* empresas = "1;2;3", std::vector<std::string> botoes = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPEmisaoDAEOnline";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", empresas}, {"pCodigoFuncContr", contratos}, {"pTipoEmissao", tipo},
                 {"pCompet", "05/2024"},      {"pDataPagto", data},          {"pDiretorio", pasta_.string()}};
    p.Botoes = std::move(botoes);
    return pl::ExecutarTela(p);
  }
  static std::string Futuro(int dias) {
    pl::TDateTime d = pl::DataAtual() + dias;
    while (pl::DayOfWeek(d) == 1 || pl::DayOfWeek(d) == 7) d += 1;
    return pl::DateToStr(d);
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnDesktopServicesFake desktop_;
  teste_portal::TnEnvioPortalGravado envio_;
  std::filesystem::path pasta_;
  std::vector<PaginaFalsa*> paginas_;
  std::map<std::string, ElementoFalso*> chk_;
  std::map<std::string, bool> marcados_;
  std::vector<std::string> baixados_;
  std::string dataNoConfirmar_;
  bool servirGuia_ = true, baixarAtraso_ = true;
  std::string dataPortal_;
  std::vector<std::string> senhasDigitadas_;
};

TEST_P(EmisaoDAE, NoPrazoBaixaUmaGuiaPorEmpresaComAcesso) {
  const pl::TnResultadoExecucao r = Rodar("2", "");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  ASSERT_EQ(paginas_.size(), 2u);  // company 3 has no portal access
  ASSERT_FALSE(baixados_.empty());
  EXPECT_NE(baixados_.at(0).find("/portal/FolhaPagamento/EmitirGuia/EmitirGuiaMensal?competencia=202405"),
            std::string::npos);
  int pdfs = 0;
  for (const auto& f : std::filesystem::directory_iterator(pasta_)) {
    ++pdfs;
    EXPECT_EQ(f.path().filename().string().rfind("GuiaPagamento_DAE_", 0), 0u);
    EXPECT_EQ(f.path().filename().string().find('/'), std::string::npos);
  }
  EXPECT_EQ(pdfs, 2);
  const std::string tudo = pl::ResultadoParaJson(r);
  EXPECT_NE(tudo.find("000001 Casa Um"), std::string::npos) << tudo;
  EXPECT_NE(tudo.find("000002 Casa/Dois"), std::string::npos);
  EXPECT_EQ(desktop_.ArquivosAbertos.size(), 2u);
  EXPECT_EQ(tudo.find("senha1"), std::string::npos);
}

// Company 1's password stored encrypted, company 2's as written before
// encryption: each login gets its own password in the clear.
TEST_P(EmisaoDAE, SenhaCifradaEAntigaEmClaroChegamAoPortal) {
  const std::string chave = testing::TempDir() + "dae-chave-segredos-" + std::to_string(::getpid());
  ::setenv("FOLHA_CHAVE_SEGREDOS", chave.c_str(), 1);
  pl::ExecutarSQLDireto("UPDATE ESOCIALCFGSITE SET SENHA = '" + pl::CifrarSegredo("senha1") +
                        "' WHERE CODIGOEMPRESA = 1");
  const pl::TnResultadoExecucao r = Rodar("2", "");
  ::unsetenv("FOLHA_CHAVE_SEGREDOS");
  std::filesystem::remove(chave);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(senhasDigitadas_, (std::vector<std::string>{"senha1", "senha2"}));
  const std::string tudo = pl::ResultadoParaJson(r);
  EXPECT_EQ(tudo.find("senha1"), std::string::npos);
  EXPECT_EQ(tudo.find("senha2"), std::string::npos);
}

TEST_P(EmisaoDAE, DatasDePagamentoRecusadas) {
  pl::TnResultadoExecucao r = Rodar("1", pl::DateToStr(pl::DataAtual() - 1), "3");
  EXPECT_EQ(r.Mensagem, "A Data de Pagamento deve ser maior ou igual a data atual.");
  pl::TDateTime sabado = pl::DataAtual() + 1;
  while (pl::DayOfWeek(sabado) != 7) sabado += 1;
  r = Rodar("1", pl::DateToStr(sabado), "3");
  EXPECT_EQ(r.Mensagem, "A Data de Pagamento deve ser em um dia util.");
  EXPECT_TRUE(paginas_.empty());
}

TEST_P(EmisaoDAE, PastaComOuSemSeparadorEDatasDoPrazo) {
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPEmisaoDAEOnline");
  auto* t = dynamic_cast<TnMoxDPEmisaoDAEOnline*>(c);
  ASSERT_NE(t, nullptr);
  t->SetControlValues("pTipoEmissao", "2");
  EXPECT_FALSE(t->EdEnabledField("pDataPagto"));
  t->SetControlValues("pCompet", "05/2024");
  EXPECT_EQ(t->Param("pDataPagto"), "07/06/2024");
  t->SetControlValues("pTipoEmissao", "1");
  EXPECT_TRUE(t->EdEnabledField("pDataPagto"));
  EXPECT_EQ(t->Param("pDataPagto"), pl::DateToStr(pl::DataAtual()));
  pl::DestruirDMDefinitivo(c);
  servirGuia_ = false;
  for (const std::string& pasta : {pasta_.string(), pasta_.string() + "/"}) {
    pl::TnComponent* c2 = pl::CriarDMNovo("TnMoxDPEmisaoDAEOnline");
    auto* t2 = dynamic_cast<TnMoxDPEmisaoDAEOnline*>(c2);
    for (auto [a, v] : std::vector<std::pair<const char*, std::string>>{
             {"pCodigoEmpresa", "1"}, {"pTipoEmissao", "2"}, {"pCompet", "05/2024"}, {"pDiretorio", pasta}})
      t2->SetControlValues(a, v);
    t2->Executar();
    EXPECT_EQ(t2->Parametros().Path, pasta_.string() + "/");
    pl::DestruirDMDefinitivo(c2);
  }
}

TEST_P(EmisaoDAE, AtrasoComDuasEmpresasCadaUmaComSuaGuia) {
  dataPortal_ = pl::DateToStr(pl::DataAtual());
  const pl::TnResultadoExecucao r = Rodar("1", Futuro(3), "1..3", "1;2", {"Enviar para Fendo"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // Company 1's employees on the portal: the "all" box cleared, Ana and Cida
  // ticked (Bia, dismissed on the last day of the month before, is not listed).
  ASSERT_EQ(paginas_.size(), 2u);
  EXPECT_FALSE(marcados_["_chkSelecionarTodos"]);
  EXPECT_TRUE(marcados_["_chkPagarFgts_0"]);
  EXPECT_TRUE(marcados_["_chkPagarFgts_1"]);
  const std::string tudo = pl::ResultadoParaJson(r);
  EXPECT_NE(tudo.find("Verifique no Diretório"), std::string::npos) << tudo;
  // Each company is sent with the guide of its own download.
  const TnEnvioFendoDAE& envio = UltimoEnvioFendoDAE();
  EXPECT_EQ(envio.Envios, 2);
  EXPECT_EQ(envio.Inscricoes, "11111111111{__Separador__}22222222222{__Separador__}");
  EXPECT_NE(envio.Arquivos.find("guia_1.pdf{__Separador__}"), std::string::npos) << envio.Arquivos;
  EXPECT_NE(envio.Arquivos.find("guia_2.pdf{__Separador__}"), std::string::npos) << envio.Arquivos;
  EXPECT_EQ(envio_.Enviados.size(), 2u);
  EXPECT_NE(tudo.find("Arquivo enviado: "), std::string::npos) << tudo;
  EXPECT_NE(tudo.find("(protocolo 123)"), std::string::npos) << tudo;
  EXPECT_FALSE(r.Arvore.TemTipo(pl::ntMsgErro));
}

// No sender bound: no guide counts as sent, each is named for the clerk in
// an error (the host ends the run non-zero); a refusal is an error as well.
TEST_P(EmisaoDAE, EnviarParaFendoSemPortalOuRecusadoNaoContaComoEnviado) {
  dataPortal_ = pl::DateToStr(pl::DataAtual());
  pl::ControleArquivosCalcAutoFendo().SetEnvio(nullptr);
  pl::TnResultadoExecucao r = Rodar("1", Futuro(3), "1..3", "1;2", {"Enviar para Fendo"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(r.Arvore.TemTipo(pl::ntMsgErro));
  std::string tudo = pl::ResultadoParaJson(r);
  EXPECT_EQ(UltimoEnvioFendoDAE().Envios, 0);
  EXPECT_EQ(tudo.find("Arquivo enviado"), std::string::npos) << tudo;
  for (const char* guia : {"guia_1.pdf", "guia_2.pdf"}) {
    const std::string aviso = "não enviado: portal não configurado: " + (pasta_ / guia).string();
    EXPECT_NE(tudo.find(aviso), std::string::npos) << aviso << "\n" << tudo;
  }
  envio_.Resposta = {false, "fora do ar"};
  pl::ControleArquivosCalcAutoFendo().SetEnvio(&envio_);
  paginas_.clear();
  r = Rodar("1", Futuro(3), "1..3", "1", {"Enviar para Fendo"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(r.Arvore.TemTipo(pl::ntMsgErro));
  tudo = pl::ResultadoParaJson(r);
  EXPECT_EQ(UltimoEnvioFendoDAE().Envios, 0);
  EXPECT_NE(tudo.find("Arquivo não aceito pelo portal: "), std::string::npos) << tudo;
  EXPECT_NE(tudo.find(": fora do ar"), std::string::npos) << tudo;
}

TEST_P(EmisaoDAE, AtrasoSemDownloadAvisaETempoLimite) {
  dataPortal_ = pl::DateToStr(pl::DataAtual() + 10);  // the portal's date after the one chosen: field untouched
  baixarAtraso_ = false;
  const pl::TnResultadoExecucao r = Rodar("1", Futuro(3), "1..3", "1");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string tudo = pl::ResultadoParaJson(r);
  EXPECT_NE(tudo.find("Houve uma inconsistência ao tentar ler o arquivo : Não foi possível Emitir o DAE, Tente novamente"),
            std::string::npos)
      << tudo;
  ASSERT_EQ(paginas_.size(), 1u);
  EXPECT_EQ(dataNoConfirmar_, dataPortal_);
  dataPortal_ = "";
  const pl::TnResultadoExecucao r2 = Rodar("1", Futuro(3), "1..3", "1");
  EXPECT_NE(pl::ResultadoParaJson(r2).find("Tempo Limite Excedido"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Firebird, EmisaoDAE, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EmisaoDAE, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
