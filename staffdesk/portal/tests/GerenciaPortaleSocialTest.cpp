// The portal import's manager, import screen, results, chooser and the
// payroll's portal-import mark, against a scripted browser on both databases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DesktopServices.h"
#include "platform/screens/Execucao.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PastaTemporaria.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/Substitutos.h"
#include "platform/screens/WebHost.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialBase.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialGerenciaEventos.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialPortal.h"
#include "staffdesk/portal/nMoxImpPortaleSocialEtapa.h"

namespace {

using namespace staffdesk;
using JS = TnMoxConstJSImpPortaleSocialEventos;

const char* const kHost = "https://portal.teste";

std::string DadosS1000(const std::string& inicio, const std::string& nome) {
  std::string m = "DADOS|" + inicio + "||" + nome + "|99|0|N|1";
  for (int i = 8; i <= 24; ++i) m += "|t" + std::to_string(i);
  return m + "|1|0|12345678000199|SIAFI|1|E";
}
std::string DadosS1005(const std::string& inscricao) {
  std::string m = "DADOS|1|" + inscricao + "|Matriz|01/2019||8411600|2|1|p";
  for (int i = 10; i <= 29; ++i) m += i == 28 ? "|1" : "|";
  return m;
}

// A portal that answers the step scripts: an employer with two versions of
// its record and one establishment with a CNPJ, no works.
class PortalRoteiro {
 public:
  explicit PortalRoteiro(pl::TnWebHostFake& w) : web_(w) {
    auto pagina = [this](std::string c) { return [this, c] { web_.EnfileirarPagina(kHost + c); }; };
    auto msg = [this](std::string m) { return [this, m] { web_.EnfileirarMensagem(m); }; };
    acoes_[JS::GetJSClicarCertificadoIniciar()] = pagina("/portal/Home/Inicial");
    acoes_[JS::GetJSNotificarFimEvento()] = msg("FIM_EVENTO|");
    acoes_[JS::GetJSAcessarGrupoS1000()] = pagina("/portal/ConsultaObrigatoriedade");
    acoes_[JS::GetJSGrupoS1000()] = msg("GRUPO|2");
    acoes_[JS::GetJSAcessarInicioS1000()] = pagina("/portal/Empregador/CadastroCompleto");
    acoes_[JS::GetJSBotaoHistoricoS1000()] = pagina("/portal/Empregador/CadastroCompleto/Listagem");
    // The listing scripts are the same on every listing: the page tells.
    acoes_[JS::GetJSQuantidadeRegistrosS1000()] = [this] {
      if (empregador_)
        web_.EnfileirarMensagem("QTDE_REGISTROS|3");
      else
        web_.EnfileirarMensagem(cno_ ? "QTDE_REGISTROS|0" : "QTDE_REGISTROS|2");
    };
    for (const char* i : {"1", "2"})
      acoes_[JS::GetJSProximoRegistroS1000(i)] = [this, i] {
        versao_ = i;
        web_.EnfileirarPagina(std::string(kHost) + (empregador_ ? "/portal/Empregador/CadastroCompleto/Visualizar"
                                                                : "/portal/EstabelecimentoObra/CadastroCompleto/Visualizar"));
      };
    acoes_[JS::GetJSDadosS1000()] = [this] {
      web_.EnfileirarMensagem(DadosS1000(versao_ == "2" ? "01/2018" : "07/2021", "Versão " + versao_));
    };
    acoes_[JS::GetJSBotaoCancelar()] = pagina("/portal/Empregador/CadastroCompleto/Listagem");
    acoes_[JS::GetJSAcessarInicioS1005()] = [this] {
      empregador_ = false;
      web_.EnfileirarPagina(std::string(kHost) + "/portal/EstabelecimentoObra/CadastroCompleto");
    };
    acoes_[JS::GetJSAcessarTodosCNPJS1005()] = [this] {
      cno_ = false;
      web_.EnfileirarPagina(std::string(kHost) + "/portal/EstabelecimentoObra/CadastroCompleto");
    };
    acoes_[JS::GetJSAcessarTodosCNOS1005()] = [this] {
      cno_ = true;
      web_.EnfileirarPagina(std::string(kHost) + "/portal/EstabelecimentoObra/CadastroCompleto");
    };
    acoes_[JS::GetJSDadosS1005()] = msg(DadosS1005("12345678000199"));
    acoes_[JS::GetJSBotaoVoltar()] = pagina("/portal/EstabelecimentoObra/CadastroCompleto");
    web_.AoAbrir = [](pl::TnWebHostFake& w, const std::string& endereco) { w.EnfileirarPagina(endereco); };
    web_.AoExecutar = [this](pl::TnWebHostFake&, const std::string& script) {
      const auto it = acoes_.find(script);
      if (it != acoes_.end()) it->second();
    };
  }
  std::map<std::string, std::function<void()>> acoes_;

 private:
  pl::TnWebHostFake& web_;
  std::string versao_;
  bool cno_ = false;
  bool empregador_ = true;
};

class PortalGerencia : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    LiberarControleImpPortaleSocial();
    pl::nConfig().SetValor("PortaleSocialHost", kHost);
    pl::nConfig().SetValor("PortaleSocialHostLogin", "https://login.teste");
    pl::nConfig().SetValor("PastaCertificadosDigitais",
                           std::string(FOLHA_SOURCE_DIR) + "/staffdesk/tests/fixtures/certificados");
    pl::DefinirWebHost(&web_);
    for (const char* s : {"INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Alfa')",
                          "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000199')",
                          "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Beta')",
                          "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (2, 1, '98765432000100')",
                          "INSERT INTO IMPPORTALESOCIALOUTORGA (CODIGOEMPRESA, SERIALCERTIFICADO) VALUES (2, "
                          "'1a:2b:3c')"})
      pl::ExecutarSQLDireto(s);
  }
  void TearDown() override {
    pl::DefinirWebHost(nullptr);
    LiberarControleImpPortaleSocial();
    pl::nConfig().LimparValores();
  }
  static int Contar(const std::string& s) {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM " + s)->Fields(0)->AsInteger();
  }
  // A manager of company 1 with the steps given, started.
  std::unique_ptr<TnMoxDPImportacaoeSocialGerenciaEventos, void (*)(TnMoxDPImportacaoeSocialGerenciaEventos*)>
  Gerente(const std::string& eventos) {
    auto* g = dynamic_cast<TnMoxDPImportacaoeSocialGerenciaEventos*>(
        pl::CriarDMNovo("TnMoxDPImportacaoeSocialGerenciaEventos"));
    g->SetControlValues("pCodigoEmpresa", "1");
    g->SetControlValues("pEventos", eventos);
    g->SetControlValues("pUtilizarOutorga", "0");
    ControleImpPortaleSocialEtapa().IniciarControleEtapas(1, eventos);
    ControleImpPortaleSocialUtil().DefinirInscricaoFederalEmpresa(1, "12345678000199");
    g->Executar();
    return {g, [](TnMoxDPImportacaoeSocialGerenciaEventos* p) {
              pl::TnComponent* c = p;
              pl::DestruirDMDefinitivo(c);
            }};
  }
  void Login(TnMoxDPImportacaoeSocialGerenciaEventos& g) {
    web_.CarregarPagina("https://login.teste/login.aspx");
    web_.CarregarPagina(std::string(kHost) + "/portal/Home/Inicial");
    ASSERT_TRUE(g.EventoAtual()->Finalizou());
    web_.Notificar("FIM_EVENTO|");
  }
  TnStatusEtapaImpPortaleSocial Status(std::uint8_t c) const {
    const auto* e = ControleImpPortaleSocialEtapa().PegarEtapa(c);
    return e ? e->Status : TnStatusEtapaImpPortaleSocial::Pendente;
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnWebHostFake web_;
};

TEST_P(PortalGerencia, IniciaPeloLoginEComProtecaoDaPagina) {
  auto g = Gerente("3;48");
  EXPECT_EQ(web_.Enderecos, (std::vector<std::string>{"https://login.teste/login.aspx"}));
  EXPECT_EQ(g->TipoEventoAtual(), 2);
  web_.CarregarPagina("https://login.teste/login.aspx");
  ASSERT_GE(web_.Scripts.size(), 3u);
  EXPECT_EQ(web_.Scripts[0], "try { alert = function(){}; } catch (e) { external.Notificar('ERROJS|' + e.message); }");
  EXPECT_NE(web_.Scripts[1].find("TEMPOESTOURADO"), std::string::npos);
  EXPECT_EQ(web_.Scripts[2], JS::GetJSClicarCertificadoIniciar());
  Login(*g);
  EXPECT_EQ(g->TipoEventoAtual(), 3);  // S-1000 started by the log-in's end notice
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSAcessarGrupoS1000());
}

TEST_P(PortalGerencia, ErroJSEncerraEtapaComErroGravaEVaiParaAProxima) {
  auto g = Gerente("3;4;48");
  Login(*g);
  web_.Notificar("GRUPO|2");
  web_.Notificar("QTDE_REGISTROS|2");
  web_.Notificar(DadosS1000("01/2018", "Alfa"));
  try {
    web_.Notificar("ERROJS|botão não encontrado");
    ADD_FAILURE();
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Erro na execução do JavaScript");
  }
  EXPECT_EQ(Status(3), TnStatusEtapaImpPortaleSocial::Erro);
  EXPECT_EQ(Contar("IMPPORTALESOCIALS1000 WHERE CODIGOEMPRESA = 1"), 1);  // its statements still ran
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSNotificarFimEvento());
  web_.Notificar("FIM_EVENTO|");
  EXPECT_EQ(g->TipoEventoAtual(), 4);
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSAcessarInicioS1005());
  // A second script error of the new step ends it; an error after the end
  // does not end it again.
  EXPECT_THROW(web_.Notificar("ERROJS|x"), pl::Exception);
  const auto scripts = web_.Scripts.size();
  EXPECT_THROW(web_.Notificar("ERROJS|y"), pl::Exception);
  EXPECT_EQ(web_.Scripts.size(), scripts);
}

TEST_P(PortalGerencia, LimiteDeTentativasEncerraENaoRepete) {
  auto g = Gerente("3;4;48");
  Login(*g);
  for (int i = 1; i <= 4; ++i) {
    web_.Notificar("TEMPOESTOURADO|");
    EXPECT_EQ(g->TipoEventoAtual(), 3) << i;
    EXPECT_FALSE(g->EventoAtual()->Finalizou()) << i;
  }
  web_.Notificar("TEMPOESTOURADO|");  // the fifth: at the limit
  EXPECT_EQ(Status(3), TnStatusEtapaImpPortaleSocial::Erro);
  EXPECT_EQ(g->TipoEventoAtual(), 4);  // the next selected step, created at once
  web_.Notificar("FIM_EVENTO|");
  EXPECT_EQ(web_.Scripts.back(), JS::GetJSAcessarInicioS1005());
}

TEST_P(PortalGerencia, EtapaNaoPermitidaPeloControleEPulada) {
  // S-1000 finished in the company's last run; only pending steps now.
  pl::ExecutarSQLDireto("INSERT INTO IMPPORTALESOCIALETAPAS (CODIGOEMPRESA, CODIGOETAPA, SEQETAPA, STATUS) VALUES (1, 3, "
                        "1, 4)");
  ControleImpPortaleSocialEtapa().SetApenasPendentes(true);
  auto g = Gerente("3;4;48");
  Login(*g);
  EXPECT_EQ(g->TipoEventoAtual(), 4);
}

TEST_P(PortalGerencia, SoFinalizarFechaEFimPosteriorIgnorado) {
  auto g = Gerente("48");
  Login(*g);  // the log-in's end notice starts the finish step, which ends at once
  EXPECT_EQ(g->TipoEventoAtual(), 48);
  EXPECT_EQ(Status(48), TnStatusEtapaImpPortaleSocial::Concluida);
  EXPECT_TRUE(g->FormFechado());
  EXPECT_TRUE(web_.Fechado);
  EXPECT_EQ(g->EventoAtual(), nullptr);
  EXPECT_NO_THROW(web_.Notificar("FIM_EVENTO|"));  // the finish step's own notice
}

TEST_P(PortalGerencia, BlocoQueFalhaRegistraStatus3EContinuaNaProximaMensagem) {
  auto g = Gerente("3;4;48");
  Login(*g);
  web_.Notificar("GRUPO|2");
  web_.Notificar("QTDE_REGISTROS|2");
  // A name longer than its column: the block fails at the end of the step.
  web_.Notificar(DadosS1000("01/2018", std::string(300, 'x')));
  EXPECT_THROW(web_.CarregarPagina(std::string(kHost) + "/portal/Empregador/CadastroCompleto/Listagem"), pl::Exception);
  const auto* e = ControleImpPortaleSocialEtapa().PegarEtapa(3);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Status, TnStatusEtapaImpPortaleSocial::Erro);
  EXPECT_EQ(e->Mensagem.rfind("Falha ao gravar Evento S-1000 - Empregador. Erro: ", 0), 0u) << e->Mensagem;
  EXPECT_EQ(Contar("IMPPORTALESOCIALS1000"), 0);
  web_.Notificar("TEMPOESTOURADO|");  // the page's next message
  EXPECT_EQ(g->TipoEventoAtual(), 4);
}

TEST_P(PortalGerencia, ImportacaoDeUmaEmpresaDoInicioAoFim) {
  PortalRoteiro portal(web_);
  // The log goes to the run's output folder; links planted at the old fixed
  // path and at the log's own name are not followed.
  pl::TPastaTemporaria saida("portal-saida-"), alheia("portal-alheia-");
  pl::GravarConteudoEmArquivo(alheia.Arquivo("alvo"), "alheio");
  const std::filesystem::path antigo = std::filesystem::path(pl::PegarDirTemp()) / "chrome";
  std::error_code ec;
  std::filesystem::remove(antigo, ec);
  std::filesystem::create_symlink(alheia.Arquivo("alvo"), antigo);
  std::filesystem::create_symlink(alheia.Arquivo("alvo"), saida.Arquivo("chrome"));
  const pl::TnConfigSaida antes = pl::ConfigSaida();
  pl::ConfigSaida().Pasta = saida.Caminho();
  struct Volta {
    pl::TnConfigSaida c;
    std::filesystem::path l;
    ~Volta() {
      pl::ConfigSaida() = c;
      std::error_code e;
      std::filesystem::remove(l, e);
    }
  } volta{antes, antigo};
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPImportacaoeSocialPortal";
  p.ConferirSelecao = false;
  p.Valores = {{"pCodigoEmpresa", "1"},   {"pEventos", "3;4;48"},       {"pUtilizarOutorga", "0"},
               {"pCertificadoDigital", "1A2B3C"}, {"pMatricula", "A-12/3"}};
  const pl::TnResultadoExecucao r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(web_.ErrosEventos.empty()) << web_.ErrosEventos.front();
  EXPECT_EQ(web_.Certificado, "ALFA COMERCIO LTDA");
  EXPECT_EQ(Contar("IMPPORTALESOCIALS1000 WHERE CODIGOEMPRESA = 1 AND GRUPO = 2"), 2);
  EXPECT_EQ(Contar("IMPPORTALESOCIALS1005 WHERE CODIGOEMPRESA = 1 AND NRINSC = '12345678000199'"), 1);
  EXPECT_EQ(Contar("IMPPORTALESOCIALETAPAS WHERE CODIGOEMPRESA = 1 AND STATUS = 4"), 4);  // log-in, S-1000, S-1005, finish
  EXPECT_EQ(Contar("IMPPORTALESOCIALIMPORTANDO"), 0);
  const std::string tudo = pl::ResultadoParaJson(r);
  EXPECT_NE(tudo.find("S-1005 - Estabelecimentos e Obras: Concluída"), std::string::npos) << tudo;
  // The log keeps addresses and message kinds, never the values read.
  std::ifstream f(TnMoxDPImportacaoeSocialGerenciaEventos::ArquivoLog());
  std::stringstream log;
  log << f.rdbuf();
  EXPECT_NE(log.str().find("Mensagem: DADOS"), std::string::npos);
  EXPECT_EQ(log.str().find("Versão"), std::string::npos);
  EXPECT_EQ(log.str().find("ALFA"), std::string::npos);
  EXPECT_EQ(TnMoxDPImportacaoeSocialGerenciaEventos::ArquivoLog(), saida.Arquivo("chrome"));
  EXPECT_NE(tudo.find("Registro da execução: " + saida.Arquivo("chrome")), std::string::npos) << tudo;
  EXPECT_FALSE(std::filesystem::is_symlink(saida.Arquivo("chrome")));
  EXPECT_EQ(pl::LerArquivo(alheia.Arquivo("alvo")), "alheio");
  EXPECT_TRUE(std::filesystem::is_symlink(antigo));

  // A second run starts a new step controller: only pending steps, none left.
  web_.ErrosEventos.clear();
  p.Valores.emplace_back("pExecutarApenasPendentes", "1");
  const pl::TnResultadoExecucao r2 = pl::ExecutarTela(p);
  ASSERT_EQ(r2.Codigo, pl::csConcluido) << r2.Mensagem;
  EXPECT_EQ(Contar("IMPPORTALESOCIALETAPAS WHERE CODIGOEMPRESA = 1 AND STATUS = 4"), 4);
  EXPECT_TRUE(ControleImpPortaleSocialEtapa().Etapas().empty());
}

TEST_P(PortalGerencia, CertificadoDeOutraInscricaoNadaInicia) {
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPImportacaoeSocialPortal";
  p.ConferirSelecao = false;
  p.Valores = {{"pCodigoEmpresa", "2"}, {"pEventos", "3;48"}, {"pUtilizarOutorga", "0"}, {"pCertificadoDigital", "1A2B3C"}};
  pl::TnResultadoExecucao r = pl::ExecutarTela(p);
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_EQ(r.Mensagem, "A inscrição da empresa não corresponde a inscrição do certificado selecionado");
  EXPECT_TRUE(web_.Enderecos.empty());
  EXPECT_EQ(Contar("IMPPORTALESOCIALETAPAS"), 0);
  EXPECT_EQ(Contar("IMPPORTALESOCIALIMPORTANDO"), 0);

  p.Valores.back().second = "FFFF";
  r = pl::ExecutarTela(p);
  EXPECT_EQ(r.Mensagem, "Certificado digital não encontrado. Serial: FFFF");

  // With power of attorney: the company's registered certificate, no comparison;
  // a certificate typed beside it (the item disabled) is refused.
  PortalRoteiro portal(web_);
  p.Valores = {{"pCodigoEmpresa", "2"}, {"pCertificadoDigital", "FFFF"}, {"pEventos", "48"}, {"pUtilizarOutorga", "1"}};
  r = pl::ExecutarTela(p);
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Mensagem,
            "Certificado Digital (Serial): o valor \"FFFF\" não pode ser informado: o item fica desabilitado com "
            "pUtilizarOutorga=1 (Utilizar Outorga).");
  EXPECT_TRUE(web_.Enderecos.empty());
  p.Valores = {{"pCodigoEmpresa", "2"}, {"pEventos", "48"}, {"pUtilizarOutorga", "1"}};
  r = pl::ExecutarTela(p);
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(web_.Enderecos, (std::vector<std::string>{"https://login.teste/login.aspx"}));

  p.Valores = {{"pCodigoEmpresa", "1"}, {"pEventos", "48"}, {"pCertificadoDigital", "1A2B3C"},
               {"pMatricula", "12|3"}};
  r = pl::ExecutarTela(p);
  EXPECT_EQ(r.Mensagem, "O campo matrícula está incorreto");
}

TEST_P(PortalGerencia, OutorgaLimpaEDesabilitaOCertificado) {
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPImportacaoeSocialPortal");
  auto* t = dynamic_cast<TnMoxDPImportacaoeSocialPortal*>(c);
  ASSERT_NE(t, nullptr);
  t->SetControlValues("pCertificadoDigital", "1A2B3C");
  t->SetControlValues("pUtilizarOutorga", "1");
  EXPECT_EQ(t->Param("pCertificadoDigital"), "");
  EXPECT_FALSE(t->EdEnabledField("pCertificadoDigital"));
  t->SetControlValues("pUtilizarOutorga", "0");
  EXPECT_TRUE(t->EdEnabledField("pCertificadoDigital"));
  pl::DestruirDMDefinitivo(c);
}

TEST_P(PortalGerencia, ResultadosFiltramPorEtapaEStatus) {
  for (const char* s : {"INSERT INTO IMPPORTALESOCIALETAPAS (CODIGOEMPRESA, CODIGOETAPA, STATUS) VALUES (1, 3, 4)",
                        "INSERT INTO IMPPORTALESOCIALETAPAS (CODIGOEMPRESA, CODIGOETAPA, STATUS) VALUES (1, 4, 3)",
                        "INSERT INTO IMPPORTALESOCIALETAPAS (CODIGOEMPRESA, CODIGOETAPA, STATUS) VALUES (2, 3, 4)"})
    pl::ExecutarSQLDireto(s);
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPImportacaoeSocialResultados");
  auto* r = dynamic_cast<TnMoxDPImportacaoeSocialResultados*>(c);
  ASSERT_NE(r, nullptr);
  auto linhas = [&](const char* etapas, const char* status) {
    r->SetControlValues("pCodigoEmpresa", "1");
    r->SetControlValues("pCodigoEtapa", etapas);
    r->SetControlValues("pCodigoStatus", status);
    r->Executar();
    std::vector<int> v;
    auto* ds = const_cast<pl::TnClientDataSet*>(r->Etapas());
    for (ds->First(); !ds->Eof(); ds->Next()) v.push_back(ds->FieldByName("CODIGOETAPA")->AsInteger());
    return v;
  };
  EXPECT_EQ(linhas("", "5"), (std::vector<int>{3, 4}));  // 5: every status
  EXPECT_EQ(linhas("", "3"), (std::vector<int>{4}));
  EXPECT_EQ(linhas("3", ""), (std::vector<int>{3}));
  EXPECT_EQ(r->MontarSQL(), " SELECT *    FROM IMPPORTALESOCIALETAPAS  WHERE CODIGOEMPRESA = 1 AND (CODIGOETAPA = 3) "
                            "ORDER BY CODIGOEMPRESA         , CODIGOETAPA ");
  pl::DestruirDMDefinitivo(c);
}

TEST_P(PortalGerencia, MarcaDeImportacaoImpedeOCalculo) {
  EXPECT_TRUE(ValidarImportacaoPortaleSocial("1;2"));
  ImportandoPortaleSocial(2, true);
  EXPECT_FALSE(ValidarImportacaoPortaleSocial("1;2"));
  EXPECT_FALSE(ValidarImportacaoPortaleSocial("2..5"));
  EXPECT_TRUE(ValidarImportacaoPortaleSocial("1"));
  ImportandoPortaleSocial(2, false);
  EXPECT_TRUE(ValidarImportacaoPortaleSocial("1;2"));
  EXPECT_EQ(PegarCertificadoOutorga(2), "1a:2b:3c");
  EXPECT_EQ(PegarCertificadoOutorga(1), "");
}

TEST_P(PortalGerencia, EscolhaCopiaOsValoresParaAImportacaoXML) {
  // The XML import screen lives in the import plug-in: here a recorder of
  // that name takes the values the choice copies.
  const std::uint64_t gravador = pl::nRegisterClass(pl::TnClassInfo{
      .Nome = "TnMoxDPImportacaoeSocialXML",
      .Fabrica = [] {
        return static_cast<pl::TPersistentObj*>(new pl::TnDMGravadorExterno("TnMoxDPImportacaoeSocialXML"));
      }});
  struct TFim {
    std::uint64_t id;
    ~TFim() { pl::nUnRegisterClass(id); }
  } fim{gravador};
  pl::TnListaMensagem arvore;
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPImportacaoeSocialBase");
  auto* b = dynamic_cast<TnMoxDPImportacaoeSocialBase*>(c);
  ASSERT_NE(b, nullptr);
  b->SetMsgTreeLista(&arvore);
  b->SetControlValues("pCodigoEmpresa", "1");
  b->SetControlValues("pEventos", "2200");
  b->SetControlValues("pDiretorioXML", "/tmp/xml");
  b->SetControlValues("pPeriodoInicial", "01/01/2020");
  b->SetControlValues("pCPF", "12345678909");
  b->Executar();
  EXPECT_EQ(b->Metodo(), TMetodoImportacao::miXML);
  const std::string t = arvore.ParaTexto();
  EXPECT_NE(t.find("TnMoxDPImportacaoeSocialXML"), std::string::npos) << t;
  for (const char* v : {"pCodigoEmpresa = 1", "pEventos = 2200", "pDiretorio = /tmp/xml", "pStatusContrato = 2",
                        "pCPF = 12345678909", "pPeriodoInicial = 01/01/2020"})
    EXPECT_NE(t.find(v), std::string::npos) << v << "\n" << t;
  pl::DestruirDMDefinitivo(c);
}

INSTANTIATE_TEST_SUITE_P(Firebird, PortalGerencia, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PortalGerencia, ::testing::Values(pl::TTipoCon::PostgreSQL));

TEST(PortalServicos, FalsoRespondeEIndisponivelRecusa) {
  pl::TnDesktopServicesFake f;
  f.Certificados["AB"] = {"12.345.678/0001-99", "ALFA"};
  EXPECT_FALSE(f.CarregarCertificadoPeloSerial("CD"));
  EXPECT_TRUE(f.CarregarCertificadoPeloSerial("AB"));
  EXPECT_EQ(f.PegarInscricaoFederalCertificado(), "12.345.678/0001-99");
  const std::uint64_t janela = f.ProcurarJanelaPIN("#32770", "Introduzir PIN");
  EXPECT_NE(janela, 0u);
  EXPECT_FALSE(f.PreencherPIN(janela + 1, "1234"));  // another window never gets it
  EXPECT_TRUE(f.PreencherPIN(janela, "1234"));
  EXPECT_EQ(f.PINsPreenchidos, 1);
  EXPECT_EQ(f.ProcurarJanelaPIN("#32770", "Introduzir PIN"), 0u);  // accepted: the dialog closed
  pl::TnDesktopServicesIndisponivel i;
  EXPECT_THROW(i.ProcurarJanelaPIN("#32770", "PIN"), pl::ERecursoIndisponivel);
  EXPECT_TRUE(EhMatriculaValida(""));
  EXPECT_TRUE(EhMatriculaValida("MAT-001/2020_a.b"));
  EXPECT_FALSE(EhMatriculaValida(std::string(31, '1')));
  EXPECT_FALSE(EhMatriculaValida("12;3"));
}

}  // namespace
