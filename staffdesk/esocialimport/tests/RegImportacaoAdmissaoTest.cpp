// The "Registros" step of the admission import: the admissions read, the
// filters of step 1, the persistence of the selected rows with their status.
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"
#include "staffdesk/esocialimport/workspace/nMoxDPRegImportacaoeSocialXMLAdmissao.h"

namespace {

using namespace esimp;
using staffdesk::TnMoxDPRegImportacaoeSocialXMLAdmissao;
using staffdesk::TnMoxImportacaoESocialAdmissao;

// Prepares two admissions in the shared import list, one that can be saved and one that fails, and
// keeps the screen under test so that it can be destroyed afterwards.
class RegAdmissaoImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, OPCAOTIPOVINCULO) VALUES (1, DATE "
        "'2020-01-01', 2, 1)");
    // The company reaches the screen through this external variable, which outlives the test;
    // TearDown sets it back to empty.
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    // The prepared dialog answers are shared by the whole process, so answers left by another test
    // could be taken by this one.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // A1, admitted in May, is added before A2, admitted in March, so the order in the grid shows
    // sorting by date and not the order of arrival.
    Adicionar("A1", "52998224725", pl::EncodeDate(2024, 5, 1), 3);
    Adicionar("A2", "11144477735", pl::EncodeDate(2024, 3, 1), 0);  // race/colour 0: fails
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetarValorExternalVar("gCodigoEmpresa", "");
    // Null when the test never opened the screen. It is destroyed before the parent's TearDown
    // takes away what the fixture provides.
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    FixtureImportacaoeSocial::TearDown();
  }
  // Puts one admission in the import list as if its XML had been read, with a real file on disk,
  // since saving later moves or archives that file.
  void Adicionar(const char* id, const char* cpf, pl::TDateTime adm, int raca) {
    auto a = std::make_unique<TnMoxImportacaoESocialAdmissao>();
    a->IdESocial = id;
    a->NomeArquivo = std::string(id) + ".xml";
    // Joining an empty name leaves the folder with a separator at its end, so a file name can be
    // appended directly.
    a->Diretorio = (pasta_ / "").string();
    GravarArq(pasta_ / a->NomeArquivo, "<eSocial/>");
    a->Evento = "S-2200";
    a->CPFFuncionario = cpf;
    a->NomeFuncionario = std::string("Nome ") + id;
    a->DataAdmissao = adm;
    a->RacaCor = raca;
    staffdesk::nMoxSingletonListaImportacao().Add(id, a, nullptr);
  }
  // Creates the screen through its registered name and remembers it for TearDown. Call it once per
  // test, as a second call would replace the pointer to the first screen.
  TnMoxDPRegImportacaoeSocialXMLAdmissao& Tela() {
    tela_ = pl::CriarDMNovo("TnMoxDPRegImportacaoeSocialXMLAdmissao");
    auto* t = dynamic_cast<TnMoxDPRegImportacaoeSocialXMLAdmissao*>(tela_);
    return *t;
  }
  pl::TnComponent* tela_ = nullptr;
};

TEST_P(RegAdmissaoImpXML, FiltrosDaEtapaUm) {
  auto& t = Tela();
  t.Executar();
  // With no filter set both admissions are listed, and both count as not processed.
  EXPECT_EQ(t.NaoProcessados(), 2);
  // By admission date: A2 (March) first.
  t.Linhas().First();
  EXPECT_EQ(t.Linhas().FieldByName("IDEVENTO")->AsString(), "A2");
  // The list holds bare digits, 11144477735, and the grid shows them with dots and dash.
  EXPECT_EQ(t.Linhas().FieldByName("CPFFUNC")->AsString(), "111.444.777-35");
  // CPF and both dates without a match: the warning.
  t.SetFiltros("529.982.247-25", pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2024, 2, 1));
  // The CPF matches A1, but its admission on 1 May lies outside January to February, so the
  // combined filters leave no row.
  t.Executar();
  EXPECT_EQ(t.NaoProcessados(), 0);
  EXPECT_FALSE(t.GetMsgTreeLista()->IsEmpty());
  // Only the CPF: one row, no warning.
  t.SetFiltros("52998224725", 0, 0);
  t.Executar();
  // The CPF is accepted without punctuation as well, and a zero date means no limit on that side.
  EXPECT_EQ(t.NaoProcessados(), 1);
  // The warning of the previous search must be gone, so each Executar starts with an empty message
  // list.
  EXPECT_TRUE(t.GetMsgTreeLista()->IsEmpty());
}

// Buttons can be reached by the action's name and by the older one without the prefix, and both
// must lead to the same filter.
TEST_P(RegAdmissaoImpXML, AcoesDosCardsPeloNovoEPeloAntigoNome) {
  auto& t = Tela();
  t.Executar();
  const std::vector<pl::TnBotaoTela> botoes = pl::BotoesDaTela(t);
  for (const char* nome : {"ActionNaoProcessados", "NaoProcessados"}) {
    const pl::TnBotaoTela* b = pl::ProcurarBotao(botoes, nome);
    ASSERT_NE(b, nullptr) << nome;
    b->Executar();
    EXPECT_TRUE(t.Linhas().Filtered()) << nome;
    // The cards filter on the STATUS column: 0 is not processed and 2 is saved; a row that failed
    // gets 1, as the saving test shows.
    EXPECT_EQ(t.Linhas().GetFilter(), "STATUS=0") << nome;
  }
  for (const char* nome : {"ActionManutencao", "ActionSucesso"}) EXPECT_NE(pl::ProcurarBotao(botoes, nome), nullptr);
  pl::ProcurarBotao(botoes, "ActionSucesso")->Executar();
  EXPECT_EQ(t.Linhas().GetFilter(), "STATUS=2");
  // Hints and styles are looked up by name, for actions and for columns alike.
  EXPECT_EQ(TnMoxDPRegImportacaoeSocialXMLAdmissao::Dica("ActDownloadErros"), "Baixar XMLs com Erros");
  EXPECT_EQ(TnMoxDPRegImportacaoeSocialXMLAdmissao::Dica("ActAbrirAdmissao"), "Visualizar Admissão");
  EXPECT_EQ(TnMoxDPRegImportacaoeSocialXMLAdmissao::Dica("CPFFUNC"), "Cadastro de Pessoa Física");
  EXPECT_EQ(TnMoxDPRegImportacaoeSocialXMLAdmissao::Estilo("ActAbrirAdmissao"), "btn-grid-green");
  // The same texts must also have reached the buttons of the form, so the lookup and the screen
  // are checked separately.
  ASSERT_NE(t.GetForm().Botao("ActAbrirAdmissao"), nullptr);
  EXPECT_EQ(t.GetForm().Botao("ActAbrirAdmissao")->Hint, "Visualizar Admissão");
  EXPECT_EQ(t.GetForm().Botao("ActAbrirAdmissao")->Estilo, "btn-grid-green");
  EXPECT_EQ(t.GetForm().Botao("ActDownloadErros")->Hint, "Baixar XMLs com Erros");
}

// The failing A2 comes first in the grid, so A1 being saved proves that the loop goes on after an
// error.
TEST_P(RegAdmissaoImpXML, GravarMarcaStatusEContinuaAposFalha) {
  auto& t = Tela();
  t.Executar();
  // Nothing selected: the maintenance screen is not opened.
  std::string dialogo;
  // The callback holds a reference to the local string, so it is removed again right after the
  // action, before the string can go out of scope.
  pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo& d) { dialogo = d.Texto; });
  // The answer is queued before the action, which asks and reads it within the same call.
  pl::TnRespostasDialogo::Instancia().Adicionar("Nenhum registro selecionado.", "OK");
  t.ActionTelaManutencaoExecute();
  pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);
  EXPECT_EQ(dialogo, "Nenhum registro selecionado.");
  // The refused action leaves the grid on the rows not yet processed.
  EXPECT_EQ(t.Linhas().GetFilter(), "STATUS=0");
  auto& ds = t.Linhas();
  // The selection is a column of the grid's dataset, so each row is edited and posted as a click
  // on its box would do.
  for (ds.First(); !ds.Eof(); ds.Next()) {
    ds.Edit();
    ds.FieldByName("SELECIONADO")->SetAsInteger(1);
    ds.Post();
  }
  const fs::path destino = pasta_ / "destino";
  fs::create_directories(destino);
  // The two answers are used in the order of the questions: first whether to download the errors,
  // then the folder. The asterisk matches the rest of the text.
  pl::TnRespostasDialogo::Instancia().Adicionar("Ocorreram erros durante a importação*", "Sim");
  pl::TnRespostasDialogo::Instancia().Adicionar("Selecione o local para salvar*", destino.string());
  t.ActionGravarExecute();
  EXPECT_TRUE(fs::exists(destino / "ErrosImportacao.zip"));
  EXPECT_EQ(t.Sucesso(), 1);
  EXPECT_EQ(t.Manutencao(), 1);
  EXPECT_EQ(t.NaoProcessados(), 0);
  // Both rows have left status 0, so a filter still in force could hide them from the loop below.
  ds.SetFiltered(false);
  std::string r;
  for (ds.First(); !ds.Eof(); ds.Next())
    r += ds.FieldByName("IDEVENTO")->AsString() + ":" + ds.FieldByName("STATUS")->AsString() + ":" +
         ds.FieldByName("SELECIONADO")->AsString() + " ";
  // Each part is event, status and selection. A2 failed with 1, A1 was saved with 2, and both lost
  // their selection.
  EXPECT_EQ(r, "A2:1:0 A1:2:0 ");
  ds.First();
  // First returns to A2, the earliest admission, whose message names the file, the event and the
  // reason.
  EXPECT_EQ(ds.FieldByName("ERROPERSISTIR")->AsString(),
            "Não foi possível importar o XML: A2.xml Evento: S-2200 O valor para raça/cor não foi encontrado!");
  // The one row belongs to A1; the failed admission left nothing behind.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCONTRATOPRE"), 1);
  // The persisted file moved to "Importados"; the failed one went to the error archive.
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "A1.xml"));
  // The path is still known to the screen although the archive itself is now in the chosen folder.
  EXPECT_FALSE(t.DiretorioArquivosComErroZip().empty());
  EXPECT_FALSE(fs::exists(t.DiretorioArquivosComErroZip()));  // moved to the chosen folder
  // The object that collects the files with errors must not outlive the saving, or the next import
  // would start with the files of this one.
  EXPECT_EQ(staffdesk::nMoxSingletonDownloadArquivosXMLImportacaoAtual(), nullptr);
}

// Both databases run the same tests, each on a fixture set up anew.
INSTANTIATE_TEST_SUITE_P(Firebird, RegAdmissaoImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RegAdmissaoImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
