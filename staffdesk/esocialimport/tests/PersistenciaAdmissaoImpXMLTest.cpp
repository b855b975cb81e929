// The cloud records page of the admission import: load filters and the run
// parameters kept in each row.
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/net/tests/ServidorHTTPLocal.h"
#include "platform/screens/DM.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaImpXMLAdmissao.h"

namespace {

using namespace esimp;
using staffdesk::TnMoxDPPersistenciaImpXMLAdmissao;
using staffdesk::TnMoxImportacaoESocialAdmissao;

// Stands for the folder reader and the company checks of the import rerun;
// the reader puts back two admissions of the folder, the second one without
// race/colour, which its persistence refuses.
class TnTelaReimportacaoAdmissao : public pl::TnDMDovodOroza {
 public:
  // Static because the registered factories build the objects and the tests hold no pointer to
  // them; a test sets it before the save makes the reader run.
  static inline std::string Pasta;
  // Race/colour given to A2 on the next run: 0 leaves it missing and A2 is refused, 3 lets both
  // admissions be saved. A1 has 3 in either case.
  static inline int RacaA2 = 0;
  // Two registered names share this type; the flag set by the factory tells the object that fills
  // the list from the one that adds nothing.
  bool Leitor = false;
  std::span<const pl::ParamItemDef> FormParams() const override { return kItens; }
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    if (!Leitor) return;
    for (auto [id, cpf, raca] : {std::tuple{"A1", "52998224725", 3}, std::tuple{"A2", "11144477735", RacaA2}}) {
      auto a = std::make_unique<TnMoxImportacaoESocialAdmissao>();
      a->IdESocial = id;
      a->NomeArquivo = std::string(id) + ".xml";
      a->Diretorio = Pasta;
      a->Evento = "S-2200";
      a->CPFFuncionario = cpf;
      a->NomeFuncionario = std::string("Nome ") + id;
      // Both admissions get 1 May here, while SetUp gives A2 1 March. Where the load itself goes
      // through this reader the rows have equal dates, so such a test looks A1 up by its id and
      // not by its place.
      a->DataAdmissao = pl::EncodeDate(2024, 5, 1);
      a->RacaCor = raca;
      staffdesk::nMoxSingletonListaImportacao().Add(id, a, nullptr);
    }
  }

 private:
  // Static storage matters: FormParams hands out a span over this array, which must still exist
  // after the call returns.
  static constexpr pl::ParamItemDef kItens[] = {{.Alias = "pCodigoEmpresa"},   {.Alias = "pEventos"},
                                                {.Alias = "pDiretorio"},       {.Alias = "pAreaTrabalhoImportacao"},
                                                {.Alias = "pLimparArquivosTemporarios", .Value = "1"}};
};

// Puts two admissions into the shared import list and lets a test open the screen over them. The
// parameter of the suite is the database kind.
class PersAdmissaoImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    // A skip raised in the base SetUp does not leave this function by itself, so it is checked
    // before anything is added.
    if (IsSkipped()) return;
    // The static value outlives a test: a 3 left by the package test would let A2 be saved where a
    // refusal is expected.
    TnTelaReimportacaoAdmissao::RacaA2 = 0;
    // A1 is added first but admitted later than A2. Rows come by admission date, so the tests
    // expect "A2 A1 ".
    Adicionar("A1", "52998224725", pl::EncodeDate(2024, 5, 1));
    Adicionar("A2", "11144477735", pl::EncodeDate(2024, 3, 1));
  }
  // gtest calls this after a skipped SetUp too, when no screen was made, hence the null check.
  void TearDown() override {
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    FixtureImportacaoeSocial::TearDown();
  }
  // Sets just what the load tests need. Name, race/colour and folder stay unset; for the saves
  // they come from the reader double.
  void Adicionar(const char* id, const char* cpf, pl::TDateTime adm) {
    auto a = std::make_unique<TnMoxImportacaoESocialAdmissao>();
    a->IdESocial = id;
    a->NomeArquivo = std::string(id) + ".xml";
    a->Evento = "S-2200";
    a->CPFFuncionario = cpf;
    a->DataAdmissao = adm;
    staffdesk::nMoxSingletonListaImportacao().Add(id, a, nullptr);
  }
  // Creates the screen by its registered name and keeps the pointer for TearDown. tela_ holds one
  // screen, so a test that opens a second one destroys the first before calling this again.
  TnMoxDPPersistenciaImpXMLAdmissao& Tela() {
    tela_ = pl::CriarDMNovo("TnMoxDPPersistenciaImpXMLAdmissao");
    return *dynamic_cast<TnMoxDPPersistenciaImpXMLAdmissao*>(tela_);
  }
  // Lists the loaded ids in row order, a space after each; no rows give an empty string. The
  // cursor ends past the last row, so callers go back to First() before reading a field.
  std::string Ids(TnMoxDPPersistenciaImpXMLAdmissao& t) {
    std::string r;
    for (t.Linhas().First(); !t.Linhas().Eof(); t.Linhas().Next()) r += t.Linhas().FieldByName("IDEVENTO")->AsString() + " ";
    return r;
  }
  // Registers the double under the names of the two import steps and returns the registration ids.
  // The caller must unregister them, or later tests would get the doubles as well.
  std::vector<std::uint64_t> RegistrarReimportacao() {
    std::vector<std::uint64_t> ids;
    ids.push_back(pl::nRegisterClass(pl::TnClassInfo{.Nome = "TnMoxDPImportacaoeSocialLerArquivos", .Fabrica = [] {
      auto* t = new TnTelaReimportacaoAdmissao();
      t->Leitor = true;
      return static_cast<pl::TPersistentObj*>(t);
    }}));
    ids.push_back(pl::nRegisterClass(pl::TnClassInfo{.Nome = "TnMoxDPImportacaoeSocialXMLValidacoes", .Fabrica = [] {
      return static_cast<pl::TPersistentObj*>(new TnTelaReimportacaoAdmissao());
    }}));
    return ids;
  }
  pl::TnComponent* tela_ = nullptr;
};

TEST_P(PersAdmissaoImpXML, FiltrosDaCargaEAviso) {
  auto& t = Tela();
  struct Caso {
    const char* cpf;
    pl::TDateTime ini, fim;
    const char* ids;
    bool aviso;
  };
  // A date of 0 leaves that side of the period open. 1 April lies between A2 (1 March) and A1 (1
  // May): as a start it leaves A1, as an end A2. The CPF matches with or without punctuation. The
  // last two cases both find nothing, yet the warning is expected just for the CPF without a date.
  const Caso casos[] = {
      {"", 0, 0, "A2 A1 ", false},
      {"529.982.247-25", 0, 0, "A1 ", false},
      {"52998224725", 0, 0, "A1 ", false},
      {"", pl::EncodeDate(2024, 4, 1), 0, "A1 ", false},
      {"", 0, pl::EncodeDate(2024, 4, 1), "A2 ", false},
      {"000.000.001-91", 0, 0, "", true},
      {"000.000.001-91", pl::EncodeDate(2024, 1, 1), 0, "", false},
  };
  for (const Caso& c : casos) {
    // Without this a warning of an earlier case would still be in the tree and be counted for the
    // present one.
    t.LimparMsgTreeLista();
    t.SetFiltros(c.cpf, c.ini, c.fim);
    t.CarregarAdmissoes();
    EXPECT_EQ(Ids(t), c.ids) << c.cpf;
    EXPECT_EQ(!t.GetMsgTreeLista()->IsEmpty(), c.aviso) << c.cpf;
  }
  // The last case left no rows, so the unfiltered list is loaded again. Its first row is A2, whose
  // CPF was given as bare digits and is shown punctuated.
  t.SetFiltros("", 0, 0);
  t.CarregarAdmissoes();
  t.Linhas().First();
  EXPECT_EQ(t.Linhas().FieldByName("CPFFUNC")->AsString(), "111.444.777-35");
  EXPECT_EQ(t.Linhas().FieldByName("NACIONALIDADE")->AsInteger(), 0);
  EXPECT_EQ(t.Linhas().FieldByName("STATUS")->AsInteger(), 0);
}

TEST_P(PersAdmissaoImpXML, TextosDosCardsEDicasDasAcoes) {
  auto& t = Tela();
  t.Executar();
  // The expression gives 1 for a row of the card's status and 0 for others, so summed over the
  // rows it is the number on the card.
  const struct {
    const char* nome;
    const char* texto;
    const char* titulo;
    const char* expressao;
  } cards[] = {{"NaoProcessados", "Registros Não Processados", "Não Processados", "IF(IGUAL(STATUS, 0), 1, 0)"},
               {"Manutencao", "Verificar Inconsistências nos Registros", "Pendentes", "IF(IGUAL(STATUS, 1), 1, 0)"},
               {"Sucesso", "Registros Salvos com Sucesso", "Sucesso", "IF(IGUAL(STATUS, 2), 1, 0)"}};
  for (std::size_t i = 0; i < std::size(cards); ++i) {
    const auto& c = TnMoxDPPersistenciaImpXMLAdmissao::Cards()[i];
    EXPECT_STREQ(c.Nome, cards[i].nome);
    EXPECT_STREQ(c.Titulo, cards[i].titulo);
    EXPECT_STREQ(c.Expressao, cards[i].expressao);
    // A card has two labels: the name with "Texto" holds the wording, the bare name the count. The
    // pointer is asserted first because the next line dereferences it.
    ASSERT_NE(t.GetForm().Label(std::string(cards[i].nome) + "Texto"), nullptr) << cards[i].nome;
    EXPECT_EQ(t.GetForm().Label(std::string(cards[i].nome) + "Texto")->Caption, cards[i].texto);
    ASSERT_NE(t.GetForm().Label(cards[i].nome), nullptr);
  }
  EXPECT_EQ(TnMoxDPPersistenciaImpXMLAdmissao::Dica("ActSalvarProcesso"), "Salvar alterações feitas no processo");
  EXPECT_EQ(TnMoxDPPersistenciaImpXMLAdmissao::Dica("ActSalvarTodos"), "Salvar todos os registros");
  for (const char* acao : {"ActSalvarProcesso", "ActSalvarTodos"}) {
    ASSERT_NE(t.GetForm().Botao(acao), nullptr) << acao;
    EXPECT_EQ(t.GetForm().Botao(acao)->Hint, TnMoxDPPersistenciaImpXMLAdmissao::Dica(acao));
  }
  EXPECT_EQ(t.GetForm().Botao("ActSalvarProcesso")->ShortCut, "F4");
}

// The backslash before the n of "novos" would turn into a line break if the path went into the
// JSON unescaped, and the folder would come back changed.
TEST_P(PersAdmissaoImpXML, ParametrosGuardamPastaComBarraN) {
  auto& t = Tela();
  t.SetDiretorio("C:\\xml\\novos");
  t.SetFiltros("529.982.247-25", pl::EncodeDate(2024, 1, 2), 0);
  t.CarregarAdmissoes();
  t.Linhas().First();
  const std::string json = t.Linhas().FieldByName("PARAMETROS")->AsString();
  // Folder and filters are emptied so that what is seen afterwards can come from the JSON alone.
  t.SetDiretorio("");
  t.SetFiltros("", 0, 0);
  t.LerParametrosJSON(json);
  EXPECT_EQ(t.Diretorio(), "C:\\xml\\novos");
  t.CarregarAdmissoes();
  EXPECT_EQ(Ids(t), "A1 ");  // the CPF and start date came back too
}

// The reader double is not registered here, so the rerun meets the classes already registered
// under those names and raises.
TEST_P(PersAdmissaoImpXML, ErroDaReimportacaoChegaAoChamadorSemGravarNada) {
  pl::ExecutarSQLDireto(
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, OPCAOTIPOVINCULO) VALUES (1, DATE "
      "'2020-01-01', 2, 1)");
  auto& t = Tela();
  // Joining an empty path adds the trailing separator: /tmp/x becomes /tmp/x/.
  t.SetDiretorio((pasta_ / "").string());
  t.CarregarAdmissoes();
  ASSERT_EQ(t.Linhas().RecordCount(), 2);
  // The rerun of the import fails: the error passes, nothing is saved and
  // the closing steps still run.
  try {
    t.ActSalvarTodosExecute();
    // FAIL leaves the test by a return, not a throw, so the handler below cannot swallow it.
    FAIL() << "devia levantar";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()), "");
  }
  // The shared download object has to be released after an error too, not just after a finished
  // save.
  EXPECT_EQ(staffdesk::nMoxSingletonDownloadArquivosXMLImportacaoAtual(), nullptr);
  t.Linhas().First();
  EXPECT_EQ(t.Linhas().FieldByName("STATUS")->AsInteger(), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCONTRATOPRE"), 0);
}

TEST_P(PersAdmissaoImpXML, SalvarSoComColunasSalvarTodosOsDemais) {
  pl::ExecutarSQLDireto(
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, OPCAOTIPOVINCULO) VALUES (1, DATE "
      "'2020-01-01', 2, 1)");
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  TnTelaReimportacaoAdmissao::Pasta = (pasta_ / "").string();
  // The double supplies the fields of the admissions, so an empty root element is enough content.
  GravarArq(pasta_ / "A1.xml", "<eSocial/>");
  GravarArq(pasta_ / "A2.xml", "<eSocial/>");
  std::vector<std::uint64_t> ids = RegistrarReimportacao();
  // A destructor does the cleaning so that it also happens when a failed ASSERT returns early or
  // the save throws. Later tests then see neither the doubles nor the company chosen here.
  struct Fim {
    std::vector<std::uint64_t>& ids;
    ~Fim() {
      for (auto id : ids) pl::nUnRegisterClass(id);
      pl::SetarValorExternalVar("gCodigoEmpresa", "");
    }
  } fim{ids};
  auto& t = Tela();
  t.SetDiretorio((pasta_ / "").string());
  t.CarregarAdmissoes();
  auto& ds = t.Linhas();
  auto status = [&] {
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("IDEVENTO")->AsString() + ":" + ds.FieldByName("STATUS")->AsString() + " ";
    return r;
  };
  // A nationality of 0 is no user column: "Salvar" leaves both rows alone.
  for (ds.First(); !ds.Eof(); ds.Next()) {
    ds.Edit();
    ds.FieldByName("NACIONALIDADE")->SetAsInteger(0);
    ds.Post();
  }
  t.ActSalvarProcessoExecute();
  EXPECT_EQ(status(), "A2:0 A1:0 ");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCONTRATOPRE"), 0);
  // "Salvar Todos" saves both: A1 saved, A2 refused with its message.
  t.ActSalvarTodosExecute();
  EXPECT_EQ(status(), "A2:1 A1:2 ");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCONTRATOPRE"), 1);
  ds.First();
  EXPECT_NE(ds.FieldByName("ERROPERSISTIR")->AsString().find("raça/cor"), std::string::npos);
  EXPECT_FALSE(t.GetMsgTreeLista()->IsEmpty());
  EXPECT_FALSE(t.DiretorioArquivosComErroZIP().empty());
  EXPECT_EQ(staffdesk::nMoxSingletonDownloadArquivosXMLImportacaoAtual(), nullptr);
}

TEST_P(PersAdmissaoImpXML, LinhaQueSaiuDaListaParaOSalvar) {
  pl::ExecutarSQLDireto(
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, OPCAOTIPOVINCULO) VALUES (1, DATE "
      "'2020-01-01', 2, 1)");
  TnTelaReimportacaoAdmissao::Pasta = (pasta_ / "").string();
  std::vector<std::uint64_t> ids = RegistrarReimportacao();
  struct Fim {
    std::vector<std::uint64_t>& ids;
    ~Fim() {
      for (auto id : ids) pl::nUnRegisterClass(id);
    }
  } fim{ids};
  // A0 is read at load but its file is gone at save; it comes first.
  Adicionar("A0", "39053344705", pl::EncodeDate(2023, 1, 1));
  auto& t = Tela();
  t.SetDiretorio((pasta_ / "").string());
  t.CarregarAdmissoes();
  try {
    // A0 is the earliest admission and so the first row handled. The error comes before A1 and A2
    // are reached, which is why nothing is saved although the reader brings both back.
    t.ActSalvarTodosExecute();
    FAIL() << "devia levantar";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Item não encontrado na lista: A0");
  }
  std::string r;
  for (t.Linhas().First(); !t.Linhas().Eof(); t.Linhas().Next()) r += t.Linhas().FieldByName("STATUS")->AsString();
  EXPECT_EQ(r, "000");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCONTRATOPRE"), 0);
  EXPECT_EQ(staffdesk::nMoxSingletonDownloadArquivosXMLImportacaoAtual(), nullptr);
}

// The packages of the download centre: marked imported for admissions only
// when every row of a save is saved; a folder import marks nothing. The
// cards count the rows by status; "Salvar Todos" hands back the archive of
// the failed files; a chosen job shows its description.
TEST_P(PersAdmissaoImpXML, PacotesMarcadosSoComTodasSalvas) {
  struct Caso {
    const char* opcao;
    int racaA2;
    const char* marcas;
    int pendentes;
  };
  // A2 without race is refused, so neither package is marked; with race 3 both rows are saved and
  // both packages are marked; with option "1" both rows are saved too, but the marks stay 0.
  const Caso casos[] = {{"0", 0, "00", 1}, {"0", 3, "11", 0}, {"1", 3, "00", 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.opcao) + "/" + std::to_string(c.racaA2));
    // The cases share one database, so what an earlier one saved is removed before this one
    // counts.
    pl::ExecutarSQLDireto("DELETE FROM FUNCCONTRATOPRE");
    for (const char* t : {"DEPENDENTERASCUNHO", "ADMISSAODADOSOBRIG", "ADMISSAODADOSNAOOBRIG", "ADMISSAODADOSXML",
                          "ESOCIALPORTABILIDADE", "DOWNLOADXMLESOCIAL", "ESOCIALCFG", "CARGO"})
      pl::ExecutarSQLDireto(std::string("DELETE FROM ") + t);
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, OPCAOTIPOVINCULO) VALUES (1, DATE "
        "'2020-01-01', 2, 1)");
    pl::ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (5, 'Vendedor')");
    for (int periodo : {202401, 202402})
      pl::ExecutarSQLDireto("INSERT INTO DOWNLOADXMLESOCIAL (CODIGOEMPRESA, CODIGOPERIODO, STATUS, IMPORTADOADMISSAO, "
                            "IMPORTADO) VALUES (1, :P, 3, '0', '0')",
                            pl::Variant(periodo));
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    TnTelaReimportacaoAdmissao::Pasta = (pasta_ / "").string();
    TnTelaReimportacaoAdmissao::RacaA2 = c.racaA2;
    GravarArq(pasta_ / "A1.xml", "<eSocial/>");
    GravarArq(pasta_ / "A2.xml", "<eSocial/>");
    // Two packages for the load and two for the save's rerun.
    teste::TServidorHTTPLocal srv({{200, "p1"}, {200, "p2"}, {200, "p1"}, {200, "p2"}});
    // Downloads go to the local server, which is declared in the loop body and so lives past the
    // save.
    pl::nConfig().SetValor("ApiEsocialEndereco", srv.Url("/pacotes/"));
    pl::nConfig().SetValor("ApiEsocialToken", "token");
    const fs::path saida = pasta_ / "saida";
    pl::ConfigSaida().Pasta = saida.string();
    std::vector<std::uint64_t> ids = RegistrarReimportacao();
    struct Fim {
      std::vector<std::uint64_t>& ids;
      ~Fim() {
        for (auto id : ids) pl::nUnRegisterClass(id);
        pl::SetarValorExternalVar("gCodigoEmpresa", "");
        pl::ConfigSaida().Pasta = ".";
      }
    } fim{ids};
    // Drops the admissions SetUp added, so that the rows seen below come from the download and the
    // reader.
    staffdesk::LiberarSingletonListaImportacao();
    pl::TnWizardControl controle;
    for (auto [k, v] : {std::pair{"pCodigoEmpresa", "1"}, std::pair{"pEventos", "2200"},
                        std::pair{"pOpcaoImportacao", c.opcao}, std::pair{"pDiretorio", "/nao/usada/"}})
      controle.SetValor(k, pl::Variant(std::string(v)));
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    auto& t = Tela();
    t.SetControl(&controle);
    t.Show();
    ASSERT_EQ(t.Linhas().RecordCount(), 2);
    EXPECT_EQ(t.NaoProcessados(), 2);
    auto& ds = t.Linhas();
    // A1 gets a job code; after the save its description must be that of CARGO row 5.
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.FieldByName("IDEVENTO")->AsString() == "A1") {
        ds.Edit();
        ds.FieldByName("CODIGOCARGO")->SetAsInteger(5);
        ds.Post();
      }
    t.ActSalvarTodosExecute();
    // The screen lives on until the next case or TearDown, while controle ends with this one, so
    // the link is cut first.
    t.SetControl(nullptr);
    // Smallest and largest mark of the two packages side by side: "00" is none marked, "11" both,
    // and "01" would be just one.
    EXPECT_EQ(Texto("SELECT MIN(IMPORTADOADMISSAO) || MAX(IMPORTADOADMISSAO) FROM DOWNLOADXMLESOCIAL"), c.marcas);
    EXPECT_EQ(t.Pendentes(), c.pendentes);
    EXPECT_EQ(t.Sucesso(), 2 - c.pendentes);
    EXPECT_EQ(t.NaoProcessados(), 0);
    EXPECT_EQ(t.GetForm().Label("Manutencao")->Caption, std::to_string(c.pendentes));
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.FieldByName("IDEVENTO")->AsString() == "A1") {
        EXPECT_EQ(ds.FieldByName("DESCRCARGO")->AsString(), "Vendedor");
      }
    // The archive of the failed file is what "Salvar Todos" returns.
    EXPECT_EQ(!t.ArquivoRetornoSalvarTodos().empty(), c.pendentes > 0);
    if (c.pendentes > 0) {
      EXPECT_EQ(t.ArquivoRetornoSalvarTodos(), (saida / "ErrosImportacao.zip").string());
      EXPECT_TRUE(fs::exists(saida / "ErrosImportacao.zip"));
    }
    EXPECT_EQ(staffdesk::nMoxSingletonDownloadArquivosXMLImportacaoAtual(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Firebird, PersAdmissaoImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PersAdmissaoImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
