// The admission read's entry screen and facade: the order of its checks, the
// values the facade gets (CPF as digits, empty dates as 0), the company
// checks and the folder reader created by name, the stage control, a fresh
// admissions list per read, and the cloud's hand-over to the wizard.
#include <map>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ModeFlags.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/workspace/nMoxUtilExecImportacaoXML.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// A screen standing for the folder reader and the company checks: it takes
// any item, counts its runs and remembers what it was given.
class TnTelaEntradaDupla : public pl::TnDMDovodOroza {
 public:
  // Static because the tests never hold the instances: the platform builds them through the
  // registered factories. Each role writes under its own Nome, so "leitor" and "validacoes" share
  // the map without mixing, and a second run of one role overwrites the values of its first.
  static inline std::map<std::string, std::map<std::string, std::string>> Recebidos;
  std::string Nome;
  std::span<const pl::ParamItemDef> FormParams() const override { return kItens; }
  // The base class runs first, then the values are copied and a confirmation goes into the message
  // tree. That line is what LeituraPelaFachada looks for in the result's tree as proof that the
  // screen was run.
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    // The index operator creates the entry even when every value is empty, so an empty Recebidos
    // means that neither double ran.
    auto& r = Recebidos[Nome];
    for (const auto& d : kItens) r[d.Alias] = Param(d.Alias);
    pl::TnAviso a(GetMsgTreeLista());
    a.AddConfirmacao(Nome + " executada");
    a.Listar();
  }

 private:
  // The clean-up item starts at "1" so that the "0" expected in LeituraPelaFachada can only come
  // from the caller, not from an item left alone.
  static constexpr pl::ParamItemDef kItens[] = {{.Alias = "pCodigoEmpresa"},   {.Alias = "pEventos"},
                                                {.Alias = "pDiretorio"},       {.Alias = "pAreaTrabalhoImportacao"},
                                                {.Alias = "pLimparArquivosTemporarios", .Value = "1"}};
};

// Puts the two doubles in the class registry under the names the entry code asks for, so a read
// runs through its real screen and facade and touches no real reader.
class EntradaImportacaoAdmissao : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    // A skip raised in the base SetUp does not end this method, so it is asked for here. TearDown
    // still runs after a skip and then finds ids_ empty.
    if (IsSkipped()) return;
    // The map outlives each test and each database run; leftovers would spoil the checks for an
    // empty map.
    TnTelaEntradaDupla::Recebidos.clear();
    // The factory sets Nome because both registrations use the same C++ class and differ only in
    // that role. The returned id is kept to undo the registration in TearDown.
    ids_.push_back(pl::nRegisterClass(pl::TnClassInfo{.Nome = "TnMoxDPImportacaoeSocialLerArquivos", .Fabrica = [] {
      auto* t = new TnTelaEntradaDupla();
      t->Nome = "leitor";
      return static_cast<pl::TPersistentObj*>(t);
    }}));
    ids_.push_back(pl::nRegisterClass(pl::TnClassInfo{.Nome = "TnMoxDPImportacaoeSocialXMLValidacoes", .Fabrica = [] {
      auto* t = new TnTelaEntradaDupla();
      t->Nome = "validacoes";
      return static_cast<pl::TPersistentObj*>(t);
    }}));
  }
  // The registry and the cloud flag outlast the test, so both are put back. Two tests end with the
  // flag on, and a later one would otherwise start in cloud mode.
  void TearDown() override {
    for (auto id : ids_) pl::nUnRegisterClass(id);
    pl::SetEhCloud(false);
    FixtureImportacaoeSocial::TearDown();
  }
  // Runs the entry screen by name, as a client request would. A value left out keeps the screen's
  // own default, so a field is only blank for certain when it is passed as "".
  static pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> v) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPImportacaoeSocialXML";
    p.Valores = std::move(v);
    return pl::ExecutarTela(p);
  }
  std::vector<std::uint64_t> ids_;
};

TEST_P(EntradaImportacaoAdmissao, ValidacoesNaOrdem) {
  // Each case supplies what the one before lacked, which moves the failure one check further:
  // company, origin, directory, events. The origin has to be blanked by hand, since it has a
  // default: the cloud test gets "0" without setting it.
  struct {
    std::vector<std::pair<std::string, std::string>> valores;
    const char* mensagem;
  } casos[] = {
      {{{"pEventos", "2200"}}, "O campo Código Empresa não foi informado"},
      {{{"pCodigoEmpresa", "1"}, {"pOpcaoImportacao", ""}, {"pEventos", "2200"}},
       "O campo Origem Importação XML não foi informado"},
      {{{"pCodigoEmpresa", "1"}, {"pOpcaoImportacao", "1"}, {"pEventos", "2200"}},
       "O campo Diretório não foi informado"},
      {{{"pCodigoEmpresa", "1"}, {"pOpcaoImportacao", "1"}, {"pDiretorio", "/tmp"}}, "O campo Eventos não foi informado"},
  };
  for (const auto& c : casos) {
    auto r = Rodar(c.valores);
    EXPECT_EQ(r.Codigo, pl::csParametro) << c.mensagem;
    EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;
  }
  // All four refusals came before the company checks and the folder reader were started.
  EXPECT_TRUE(TnTelaEntradaDupla::Recebidos.empty());
}

TEST_P(EntradaImportacaoAdmissao, LeituraPelaFachada) {
  // The second round shows that a read also starts fresh when another one has run before it.
  for (int vez = 0; vez < 2; ++vez) {
    // Whatever an earlier read left in the admissions list goes.
    auto a = std::make_unique<TnMoxImportacaoESocialAdmissao>();
    a->CodigoEmpresa = 1;
    a->CPFFuncionario = "12345678909";
    a->DataAdmissao = pl::EncodeDate(2024, 1, 2);
    // Asserted, because the later count of 0 would prove nothing had the old admission never
    // entered the list.
    ASSERT_TRUE(nMoxSingletonListaImportacao().Add("a.xml", a, nullptr));
    auto r = Rodar({{"pCodigoEmpresa", "1"},
                    {"pOpcaoImportacao", "1"},
                    {"pDiretorio", pasta_.string()},
                    {"pEventos", "2200;2300"},
                    {"pCPF", "123.456.789-09"}});
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    // The doubled reader adds no admissions, so the seeded one is the only entry that could still
    // be here.
    EXPECT_EQ(nMoxSingletonListaImportacao().Count(), 0);
    const std::string arvore = r.Arvore.ParaTexto();
    EXPECT_NE(arvore.find("validacoes executada"), std::string::npos) << arvore;
    EXPECT_NE(arvore.find("leitor executada"), std::string::npos) << arvore;
  }
  // Only the last of the two reads is kept for inspection. The cast is static, so the assertion
  // below catches a null pointer but not an object of another type.
  auto f = std::static_pointer_cast<TnMoxUtilExecImportacaoXML>(UltimaLeituraImportacaoXML());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->CPF(), "12345678909");
  EXPECT_EQ(f->PeriodoInicial(), 0);
  auto& leitor = TnTelaEntradaDupla::Recebidos["leitor"];
  EXPECT_EQ(leitor["pCodigoEmpresa"], "1");
  EXPECT_EQ(leitor["pEventos"], "2200;2300");
  EXPECT_EQ(leitor["pDiretorio"], pasta_.string());
  EXPECT_EQ(leitor["pAreaTrabalhoImportacao"], "1");
  EXPECT_EQ(leitor["pLimparArquivosTemporarios"], "0");
  EXPECT_EQ(TnTelaEntradaDupla::Recebidos["validacoes"]["pCodigoEmpresa"], "1");
  // The stage control: the read's start and end for the company and events.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPESOCIALXMLCONTROLEETAPA WHERE CODIGOEMPRESA = 1 AND EVENTOS = "
                    "'2200;2300' AND DATAHORAINICIO IS NOT NULL AND DATAHORAFIM IS NOT NULL"),
            1);
}

TEST_P(EntradaImportacaoAdmissao, NuvemSoPassaOsValoresAoAssistente) {
  pl::SetEhCloud(true);
  // Created directly instead of through Rodar, because the wizard control must be attached before
  // the values are set and Executar runs.
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPImportacaoeSocialXML");
  auto* tela = dynamic_cast<TnMoxDPImportacaoeSocialXML*>(c);
  ASSERT_NE(tela, nullptr);
  // Lives on the stack and outlasts the screen. The values are read after the screen is destroyed,
  // so they must have been handed over by then.
  pl::TnWizardControl controle;
  tela->SetControl(&controle);
  tela->SetControlValues("pCodigoEmpresa", "1");
  tela->SetControlValues("pEventos", "2200");
  tela->SetControlValues("pCPF", "123.456.789-09");
  tela->Executar();
  tela->Hide();
  pl::DestruirDMDefinitivo(c);
  EXPECT_TRUE(TnTelaEntradaDupla::Recebidos.empty());
  EXPECT_EQ(pl::VarToStr(controle.GetValor("pCodigoEmpresa")), "1");
  EXPECT_EQ(pl::VarToStr(controle.GetValor("pEventos")), "2200");
  // Neither this value nor the contract status below was set here; both are the screen's own
  // defaults and are handed over too.
  EXPECT_EQ(pl::VarToStr(controle.GetValor("pOpcaoImportacao")), "0");
  EXPECT_EQ(pl::VarToStr(controle.GetValor("pStatusContrato")), "2");
  EXPECT_FALSE(pl::VarToStr(controle.GetValor("pCPF")).empty());
}

TEST_P(EntradaImportacaoAdmissao, MascaraDoCPFPorEdicao) {
  // The desktop keeps the fixed mask; the browser client gets it from the
  // platform's special mask of a CPF.
  for (bool nuvem : {false, true}) {
    pl::SetEhCloud(nuvem);
    // A new screen for each round, so that its items are set up under the flag just changed.
    pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPImportacaoeSocialXML");
    auto* tela = dynamic_cast<TnMoxDPImportacaoeSocialXML*>(c);
    ASSERT_NE(tela, nullptr);
    const pl::TnpqParamItem& cpf = tela->Item("pCPF");
    EXPECT_EQ(cpf.Mask, "999.999.999-99") << nuvem;
    // The fixed mask stays in both editions; only the expression beside it differs, and the
    // desktop leaves it empty.
    EXPECT_EQ(cpf.Expressoes.Mask, nuvem ? "EXTERNO(\"PEGARMASCARAESPECIAIS\" , [\"ntInsFedCPF\"])" : "") << nuvem;
    pl::DestruirDMDefinitivo(c);
  }
}

// The whole suite runs once per database engine, since the stage control is checked with real SQL.
INSTANTIATE_TEST_SUITE_P(Firebird, EntradaImportacaoAdmissao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EntradaImportacaoAdmissao, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
