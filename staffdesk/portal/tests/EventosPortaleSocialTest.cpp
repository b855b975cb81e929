// The framing steps of the portal import against a scripted browser.
#include <gtest/gtest.h>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/WebHost.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialEventos.h"

namespace {

using namespace staffdesk;

const char* const kFim = "external.Notificar('FIM_EVENTO|');";

// A step with the statements a test gives it, ended from a notification.
class EtapaComandosPortal : public TnMoxDPImportacaoeSocialEventoBase {
 public:
  EtapaComandosPortal(pl::TnWebHost* w, std::vector<std::string> cmds) : TnMoxDPImportacaoeSocialEventoBase(w, 1) {
    FTipoEvento = 3;
    FListaComandos = std::move(cmds);
  }
  void Tolerar() { FEhImplementaTratamentoErro = true; }

 protected:
  void DoDocumentComplete(const std::string&) override {}
  void DoNotificar(const TnTextosNotificacao& t) override {
    if (t.at(0) == "ERRO")
      NotificarFimDoEventoComErro();
    else
      NotificarFimDoEvento();
  }
};

class PortalEtapasBase : public ::testing::Test {
 protected:
  void SetUp() override {
    ControleImpPortaleSocialEtapa().NovaExecucao();
    pl::nConfig().SetValor("PortaleSocialHost", "https://portal.teste");
    pl::nConfig().SetValor("PortaleSocialHostLogin", "https://login.teste");
  }
  const TnMoxImpPortaleSocialEtapa::Etapa* Status(std::uint8_t c) { return ControleImpPortaleSocialEtapa().PegarEtapa(c); }
  pl::TnWebHostFake web_;
};

TEST_F(PortalEtapasBase, MensagemSeparadaPorBarra) {
  EXPECT_EQ(pl::TnWebHost::SepararMensagem("FIM_EVENTO|"), (std::vector<std::string>{"FIM_EVENTO"}));
  EXPECT_EQ(pl::TnWebHost::SepararMensagem("DADOS|a||b"), (std::vector<std::string>{"DADOS", "a", "", "b"}));
  EXPECT_TRUE(pl::TnWebHost::SepararMensagem("").empty());
}

TEST_F(PortalEtapasBase, NavegadorRealIndisponivelAqui) {
  pl::TnWebHostIndisponivel real;
  EXPECT_THROW(real.AbrirBowser("https://portal.teste/portal/", true), pl::ERecursoIndisponivel);
  EXPECT_THROW(real.ExecutarJS("1", false), pl::ERecursoIndisponivel);
}

TEST_F(PortalEtapasBase, FabricaCriaPorCodigoEDesconhecidoFalha) {
  TnMoxFabricaEventosImportacaoDadosPortaleSocial f;
  EXPECT_NE(dynamic_cast<TnMoxDPImportacaoeSocialEventoIniciar*>(f.CriarEtapa(2, &web_, 1).get()), nullptr);
  auto fim = f.CriarEtapa(48, &web_, 1);
  EXPECT_EQ(fim->TipoEvento(), 48);
  for (int c : {0, 1, 5, 8, 10, 47, 49}) {
    try {
      f.CriarEtapa(static_cast<std::uint8_t>(c), &web_, 1);
      ADD_FAILURE() << c;
    } catch (const pl::Exception& e) {
      EXPECT_STREQ(e.what(), "Classe não localizada na fábrica") << c;
    }
  }
  for (int c : {3, 4, 6, 7, 9}) EXPECT_EQ(f.CriarEtapa(static_cast<std::uint8_t>(c), &web_, 1)->TipoEvento(), c);
  TnMoxReversaoImportacaoDadosPortaleSocial r;
  r.SetCodigoEmpresa(1);
  EXPECT_NO_THROW(r.ExecutarReversao());
}

TEST_F(PortalEtapasBase, ContadorDeTentativas) {
  TnMoxDPImportacaoeSocialEventoIniciar login(&web_, 1);
  login.SubQuantidadeTentativasErro();
  EXPECT_EQ(login.QuantidadeTentativasErro(), 0);  // never below 0
  login.AddQuantidadeTentativasErro();
  EXPECT_EQ(login.QuantidadeTentativasErro(), 5);  // no tolerance: past the limit at once
  EtapaComandosPortal tabela(&web_, {});
  tabela.Tolerar();
  tabela.AddQuantidadeTentativasErro();
  tabela.AddQuantidadeTentativasErro();
  tabela.SubQuantidadeTentativasErro();
  EXPECT_EQ(tabela.QuantidadeTentativasErro(), 1);
}

TEST_F(PortalEtapasBase, LoginSemOutorgaTerminaNaPaginaInicial) {
  TnMoxDPImportacaoeSocialEventoIniciar login(&web_, 1);
  login.DocumentComplete("https://portal.teste/portal/");
  login.DocumentComplete("https://login.teste/login.aspx");
  login.DocumentComplete("https://outra.teste/qualquer");
  ASSERT_EQ(web_.Scripts.size(), 2u);
  EXPECT_NE(web_.Scripts[0].find("botao-continuar"), std::string::npos);
  EXPECT_NE(web_.Scripts[1].find("login-certificate"), std::string::npos);
  EXPECT_FALSE(login.Finalizou());
  login.DocumentComplete("https://portal.teste/portal/Home/Inicial");
  EXPECT_TRUE(login.Finalizou());
  EXPECT_EQ(web_.Scripts.back(), kFim);
  EXPECT_EQ(Status(2)->Status, TnStatusEtapaImpPortaleSocial::Concluida);
  login.Notificar({"FIM_EVENTO"});  // no links: no address opened
  EXPECT_TRUE(web_.Enderecos.empty());
}

TEST_F(PortalEtapasBase, LoginComOutorgaEscolheAEmpresaEVoltaAPaginaInicial) {
  ControleImpPortaleSocialUtil().DefinirInscricaoFederalEmpresa(1, "12.345.678/0001-95');alert('x");
  TnMoxDPImportacaoeSocialEventoIniciar login(&web_, 1);
  login.SetUtilizaOutorga(true);
  login.DocumentComplete("https://portal.teste/portal/Home/Inicial");
  EXPECT_FALSE(login.Finalizou());
  EXPECT_NE(web_.Scripts.back().find("btnTrocarPerfil"), std::string::npos);
  login.DocumentComplete("https://portal.teste/portal/Home/Index?trocarPerfil=true");
  // Only the digits of the inscription reach the page's script.
  EXPECT_NE(web_.Scripts.back().find("c.value='12345678000195';"), std::string::npos);
  EXPECT_EQ(web_.Scripts.back().find("alert"), std::string::npos);
  login.DocumentComplete("https://portal.teste/portal/Home/Inicial");
  EXPECT_TRUE(login.Finalizou());
}

TEST_F(PortalEtapasBase, FalhaNoTratadorGravaStatus3) {
  TnMoxDPImportacaoeSocialEventoIniciar login(&web_, 7);  // no inscription known for company 7
  login.SetUtilizaOutorga(true);
  EXPECT_THROW(login.DocumentComplete("https://portal.teste/portal/Home/Index?trocarPerfil=true"), pl::Exception);
  ASSERT_NE(Status(2), nullptr);
  EXPECT_EQ(Status(2)->Status, TnStatusEtapaImpPortaleSocial::Erro);
  EXPECT_NE(Status(2)->Mensagem.find("não disponível ainda"), std::string::npos);
  EXPECT_FALSE(login.Finalizou());
}

TEST_F(PortalEtapasBase, FinalizarTerminaNaPrimeiraNotificacao) {
  TnMoxDPImportacaoeSocialEventoFinalizar fim(&web_, 1);
  fim.DocumentComplete("https://portal.teste/portal/Home/Inicial");
  EXPECT_FALSE(fim.Finalizou());
  fim.Notificar({"FIM_EVENTO"});
  EXPECT_TRUE(fim.Finalizou());
  EXPECT_EQ(Status(48)->Status, TnStatusEtapaImpPortaleSocial::Concluida);
  EXPECT_EQ(web_.Scripts, (std::vector<std::string>{kFim}));
}

TEST_F(PortalEtapasBase, SequenciaPorEtapaENovaExecucao) {
  auto& c = ControleImpPortaleSocialEtapa();
  const int a = c.PegarSeqEtapa(3), b = c.PegarSeqEtapa(4);
  EXPECT_NE(a, b);
  EXPECT_EQ(c.PegarSeqEtapa(3), a);
  c.NovaExecucao();
  EXPECT_GT(c.PegarSeqEtapa(3), b);  // a new run never reuses a sequence
  EXPECT_EQ(TnImpPortaleSocialEtapasEnum::GetName(3), "S-1000 - Empregador");
}

// The statements of a step, on both databases.
class PortalEtapasBanco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    ControleImpPortaleSocialEtapa().NovaExecucao();
  }
  int Empresas() { return pl::ExecutarSQL("SELECT COUNT(*) FROM EMPRESA")->Fields(0)->AsInteger(); }
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnWebHostFake web_;
};

TEST_P(PortalEtapasBanco, ComandosGravadosAoTerminarMesmoComErro) {
  const int antes = Empresas();
  EtapaComandosPortal e(&web_, {"INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (901, 'A')",
                                "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (902, 'B')"});
  e.Notificar({"ERRO"});
  EXPECT_EQ(Empresas(), antes + 2);
  const auto* s = ControleImpPortaleSocialEtapa().PegarEtapa(3);
  EXPECT_EQ(s->Status, TnStatusEtapaImpPortaleSocial::Erro);
  EXPECT_EQ(s->Mensagem, "Não foi possível importar todos os registros do evento.");
  EXPECT_EQ(web_.Scripts, (std::vector<std::string>{kFim}));
}

TEST_P(PortalEtapasBanco, BlocoQueFalhaDesfazTudo) {
  const int antes = Empresas();
  EtapaComandosPortal e(&web_, {"INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (903, 'A')",
                                "INSERT INTO TABELA_QUE_NAO_EXISTE (X) VALUES (1)"});
  try {
    e.Notificar({"FIM"});
    ADD_FAILURE();
  } catch (const pl::Exception& ex) {
    EXPECT_EQ(std::string(ex.what()).rfind("Falha ao gravar Evento S-1000 - Empregador. Erro: ", 0), 0u) << ex.what();
  }
  EXPECT_EQ(Empresas(), antes);
  EXPECT_TRUE(e.Finalizou());
  // Neither status 4 nor the end message: the guard recorded the failure.
  EXPECT_EQ(ControleImpPortaleSocialEtapa().PegarEtapa(3)->Status, TnStatusEtapaImpPortaleSocial::Erro);
  EXPECT_TRUE(web_.Scripts.empty());
}

TEST_P(PortalEtapasBanco, SemComandosNenhumaTransacao) {
  EtapaComandosPortal e(&web_, {});
  e.Notificar({"FIM"});
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
  EXPECT_EQ(ControleImpPortaleSocialEtapa().PegarEtapa(3)->Status, TnStatusEtapaImpPortaleSocial::Concluida);
}

INSTANTIATE_TEST_SUITE_P(Firebird, PortalEtapasBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PortalEtapasBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
