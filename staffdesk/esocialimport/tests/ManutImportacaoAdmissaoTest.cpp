// The admission review's maintenance screen over the selected rows (load,
// save, next/previous, save all, scripted as the host answers it), the row
// action "Visualizar Admissão", the job look-up refresh and the marking of
// the read's downloaded packages once every admission is persisted.
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/net/tests/ServidorHTTPLocal.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"
#include "staffdesk/esocialimport/workspace/nMoxDPManutImportacaoeSocialXMLAdmissao.h"
#include "staffdesk/esocialimport/workspace/nMoxDPRegImportacaoeSocialXMLAdmissao.h"

namespace {

using namespace esimp;
using staffdesk::TnMoxDPManutImportacaoeSocialXMLAdmissao;
using staffdesk::TnMoxDPRegImportacaoeSocialXMLAdmissao;
using staffdesk::TnMoxImportacaoESocialAdmissao;

// Stands for the job look-up: counts its refreshes.
class TnManutAdmCargoDuplo : public pl::TnDMDovodOroza {
 public:
  // Static because the double is created by the class registry, out of the test's reach. It
  // outlives each test, so CargoDuplo sets it back to zero.
  static inline int Atualizacoes = 0;
  void Atualizar(std::string_view, int) override { ++Atualizacoes; }
};

// Stages three admissions in the shared import list and drives the review screen over them. Their
// admission dates rise from A1 to A3, which fixes the row order the expected strings rely on.
// Results are checked twice, in the grid through Coluna and in the staged record through Registro,
// because the two can differ. The import list, the download object, the dialog answers and the
// class registry are global, so SetUp and TearDown both clean up around each test.
class ManutAdmissaoImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    // A skip raised in the base SetUp returns from that function alone; without this check the
    // inserts below would still run.
    if (IsSkipped()) return;
    // Establishment 2 and organogram 1.2 exist so that codes typed in the form can be resolved to
    // the names Filial Centro and Vendas.
    for (const char* sql : {
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, OPCAOTIPOVINCULO) VALUES (1, DATE "
             "'2020-01-01', 2, 1)",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial Centro')",
             "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 1, '1.2', "
             "'Vendas')",
         })
      pl::ExecutarSQLDireto(sql);
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::TnRespostasDialogo::Instancia().Limpar();
    // A list left over from an earlier test would add rows to the grid, so both singletons are
    // dropped before the three records go in.
    staffdesk::LiberarSingletonListaImportacao();
    staffdesk::LiberarSingletonDownloadArquivosXMLImportacao();
    Adicionar("A1", "52998224725", pl::EncodeDate(2024, 3, 1), 3);
    Adicionar("A2", "11144477735", pl::EncodeDate(2024, 5, 1), 3);
    Adicionar("A3", "39053344705", pl::EncodeDate(2024, 6, 1), 3);
  }
  void TearDown() override {
    // The callback installed by Dialogos captures this fixture, so it is detached before the
    // fixture is destroyed.
    pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetarValorExternalVar("gCodigoEmpresa", "");
    // TearDown also runs for a skipped test or one that never opened the screen, hence the checks
    // on tela_ and cargo_.
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    // While the registration lasts, a later test asking for TnMoxDCCargo would get the counting
    // double.
    if (cargo_) pl::nUnRegisterClass(cargo_);
    staffdesk::LiberarSingletonListaImportacao();
    staffdesk::LiberarSingletonDownloadArquivosXMLImportacao();
    FixtureImportacaoeSocial::TearDown();
  }
  void Adicionar(const char* id, const char* cpf, pl::TDateTime adm, int raca) {
    auto a = std::make_unique<TnMoxImportacaoESocialAdmissao>();
    a->IdESocial = id;
    a->NomeArquivo = std::string(id) + ".xml";
    a->Diretorio = (pasta_ / "").string();
    // The record points at this file through Diretorio and NomeArquivo, so it is really written to
    // disk.
    GravarArq(pasta_ / a->NomeArquivo, "<eSocial/>");
    a->Evento = "S-2200";
    a->CPFFuncionario = cpf;
    a->NomeFuncionario = std::string("Nome ") + id;
    a->DataAdmissao = adm;
    a->RacaCor = raca;
    a->CodigoEstab = 1;
    staffdesk::nMoxSingletonListaImportacao().Add(id, a, nullptr);
  }
  // Gives the live record in the list, not a copy: tests use it both to spoil an input before
  // saving and to read what a save changed.
  static TnMoxImportacaoESocialAdmissao& Registro(const char* id) {
    return staffdesk::nMoxSingletonListaImportacao().Items(id);
  }
  // Creates the screen by class name and runs it, which loads the staged records into rows. Call
  // it once per test, after the records and any registered double are in place: tela_ remembers a
  // single screen for TearDown.
  TnMoxDPRegImportacaoeSocialXMLAdmissao& Tela() {
    tela_ = pl::CriarDMNovo("TnMoxDPRegImportacaoeSocialXMLAdmissao");
    auto* t = dynamic_cast<TnMoxDPRegImportacaoeSocialXMLAdmissao*>(tela_);
    t->Executar();
    return *t;
  }
  // Ticks the rows of these events.
  static void Selecionar(TnMoxDPRegImportacaoeSocialXMLAdmissao& t, std::initializer_list<const char*> ids) {
    // The loop sees just the rows that pass the current filter, so an event hidden by its status
    // is silently left unticked.
    auto& ds = t.Linhas();
    for (ds.First(); !ds.Eof(); ds.Next())
      for (const char* id : ids)
        if (ds.FieldByName("IDEVENTO")->AsString() == id) {
          ds.Edit();
          ds.FieldByName("SELECIONADO")->SetAsInteger(1);
          ds.Post();
        }
  }
  // "ID:column" of every row, unfiltered, by admission date.
  static std::string Coluna(TnMoxDPRegImportacaoeSocialXMLAdmissao& t, const char* coluna) {
    auto& ds = t.Linhas();
    // The filter is saved and put back so that reading a column does not disturb the screen. The
    // cursor is not restored, so call First before acting on a current row.
    const std::string filtro = ds.GetFilter();
    const bool filtrado = ds.Filtered();
    ds.SetFiltered(false);
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("IDEVENTO")->AsString() + ":" +
           (ds.FieldByName(coluna)->IsNull() ? "-" : ds.FieldByName(coluna)->AsString()) + " ";
    ds.SetFilter(filtro);
    ds.SetFiltered(filtrado);
    return r;
  }
  // The dialogs shown, one per line.
  std::string& Dialogos() {
    // The returned reference stays live: dialogs shown later are appended to the same string, so a
    // test can compare the whole history after each step.
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& d) { dialogos_ += d.Texto + "\n"; });
    return dialogos_;
  }
  void CargoDuplo() {
    TnManutAdmCargoDuplo::Atualizacoes = 0;
    // Registered under the name of the real look-up, so code that creates it by name gets the
    // double. The handle is kept for TearDown.
    cargo_ = pl::nRegisterClass(
        pl::TnClassInfo{.Nome = "TnMoxDCCargo", .Fabrica = [] { return static_cast<pl::TPersistentObj*>(new TnManutAdmCargoDuplo()); }});
  }
  pl::TnComponent* tela_ = nullptr;
  std::uint64_t cargo_ = 0;
  std::string dialogos_;
};

TEST_P(ManutAdmissaoImpXML, CarregaGravaENavegaPelosSelecionados) {
  auto& t = Tela();
  // A2 is left out on purpose: the form must count two records, and the checks at the end show
  // that A2 was not touched.
  Selecionar(t, {"A1", "A3"});
  // A value kept from an earlier maintenance is shown; nationality 0 is not.
  auto& ds = t.Linhas();
  ds.SetFiltered(false);
  // Rows come in order of admission date, so the first is A1, and the ESCALA set here is the only
  // field the form should find filled.
  ds.First();
  ds.Edit();
  ds.FieldByName("ESCALA")->SetAsInteger(4);
  ds.Post();
  ds.SetFiltered(true);
  std::string& dialogos = Dialogos();
  int vezes = 0;
  // Takes the place of showing the form. The code runs inside ActionTelaManutencaoExecute and
  // presses the form's actions itself; the counter proves that it ran, since otherwise its checks
  // would be skipped unnoticed.
  t.MostrarManutencao = [&](TnMoxDPManutImportacaoeSocialXMLAdmissao& m) {
    ++vezes;
    EXPECT_EQ(m.LabelNome(), "529.982.247-25 - Nome A1");
    EXPECT_EQ(m.LabelContador(), "1 de 2");
    EXPECT_EQ(m.Param("pCampos"), "ESCALA");
    EXPECT_EQ(m.Param("pEscala"), "4");
    EXPECT_EQ(m.Param("pNacionalidade"), "");
    EXPECT_EQ(m.Param("CodigoEmpresa"), "1");
    EXPECT_FALSE(m.ParametrosAlterados());
    // An item whose code is not chosen is cleared.
    m.Item("pCargo").SetValue("12");
    // The value is dropped because pCampos still lists ESCALA alone. The field has to be chosen
    // first, which is why pCampos is set before the values below.
    EXPECT_EQ(m.Param("pCargo"), "");
    m.Item("pCampos").SetValue("ESCALA;CARGO;FILIAL;ORGANOGRAMA;NACIONALIDADE");
    m.Item("pCargo").SetValue("12");
    m.Item("pCodigoEstab").SetValue("2");
    m.Item("pOrganograma").SetValue("1.2");
    m.Item("pNacionalidade").SetValue("20");
    EXPECT_TRUE(m.ParametrosAlterados());
    // Saving also moves on to the next selected row, so the checks that follow already look at A3.
    m.ActionGravarExecute();
    EXPECT_EQ(dialogos, "Registro gravado com sucesso.\n");
    // On to the second selected row, with nothing of the first.
    EXPECT_EQ(m.LabelContador(), "2 de 2");
    EXPECT_EQ(m.Param("pCargo"), "");
    EXPECT_FALSE(m.Fechado());
    // Back to the first: its saved values come back; nothing changed, no save.
    m.ActionAnteriorExecute();
    EXPECT_EQ(dialogos, "Registro gravado com sucesso.\n");
    EXPECT_EQ(m.Param("pCargo"), "12");
    // Clearing an item empties the column; the record keeps its value.
    m.Item("pCampos").SetValue("CARGO;FILIAL;ORGANOGRAMA;NACIONALIDADE");
    // Taking ESCALA off the list clears its item, which counts as a change and makes the next step
    // save.
    EXPECT_EQ(m.Param("pEscala"), "");
    m.ActionProximoExecute();  // changed: saved with the confirmation
    EXPECT_EQ(dialogos, "Registro gravado com sucesso.\nRegistro gravado com sucesso.\n");
    EXPECT_EQ(m.LabelContador(), "2 de 2");
    // This saves A3 with no field chosen, which is why its nationality ends up null instead of 0.
    m.ActionGravarExecute();  // the last row: the form closes
    EXPECT_TRUE(m.Fechado());
  };
  t.ActionTelaManutencaoExecute();
  EXPECT_EQ(vezes, 1);
  // The form walks the ticked rows, so the screen's own filter has to be back in place once it
  // closes.
  EXPECT_EQ(t.Linhas().GetFilter(), "STATUS=0");  // the filter is restored
  EXPECT_EQ(Coluna(t, "CARGO"), "A1:12 A2:- A3:- ");
  EXPECT_EQ(Coluna(t, "ESCALA"), "A1:- A2:- A3:- ");
  EXPECT_EQ(Coluna(t, "RAZAOSOCIAL"), "A1:Filial Centro A2:- A3:- ");
  // The column shows the organogram's description, while the record keeps the classification 1.2.
  EXPECT_EQ(Coluna(t, "CLASSIFORGAN"), "A1:Vendas A2:- A3:- ");
  // Three outcomes side by side: A1 was given 20, A2 was never opened and keeps its loaded 0, and
  // A3 was saved without a nationality.
  EXPECT_EQ(Coluna(t, "NACIONALIDADE"), "A1:20 A2:0 A3:- ");
  const auto& a1 = Registro("A1");
  EXPECT_EQ(a1.CodigoCargo, 12);
  EXPECT_EQ(a1.CodigoEscala, 4);  // from the first save; cleared later in the grid only
  EXPECT_EQ(a1.CodigoEstab, 2);
  EXPECT_EQ(a1.ClassificacaoOrganograma, "1.2");
  EXPECT_EQ(a1.NacionalidadeManutencao, 20);
  EXPECT_EQ(Registro("A3").CodigoCargo, 0);
}

TEST_P(ManutAdmissaoImpXML, GravarTodosAplicaOsMesmosValoresAosSelecionados) {
  auto& t = Tela();
  Selecionar(t, {"A1", "A2", "A3"});
  t.MostrarManutencao = [&](TnMoxDPManutImportacaoeSocialXMLAdmissao& m) {
    m.Item("pCampos").SetValue("SINDICATO;ESTADONASCIMENTO");
    m.Item("pSindicato").SetValue("7");
    m.Item("pEstadoNascimento").SetValue("MG");
    // The text is a pattern ending in a wildcard. Answering no must leave the form open for
    // another try.
    pl::TnRespostasDialogo::Instancia().Adicionar("As alterações serão aplicadas*", "Não");
    m.ActionGravarTodosExecute();
    EXPECT_FALSE(m.Fechado());
    // The first answer is removed, since it matches the same question and would compete with the
    // new one.
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().Adicionar("As alterações serão aplicadas*", "Sim");
    m.ActionGravarTodosExecute();
    EXPECT_TRUE(m.Fechado());
  };
  t.ActionTelaManutencaoExecute();
  EXPECT_EQ(Coluna(t, "SINDICATO"), "A1:7 A2:7 A3:7 ");
  EXPECT_EQ(Coluna(t, "ESTADONASCIMENTO"), "A1:MG A2:MG A3:MG ");
  for (const char* id : {"A1", "A2", "A3"}) {
    EXPECT_EQ(Registro(id).CodigoSindicato, 7) << id;
    EXPECT_EQ(Registro(id).SiglaEstadoNascimento, "MG") << id;
  }
}

// As the host answers the form: the scripted texts, then the buttons.
TEST_P(ManutAdmissaoImpXML, FormularioRespondidoPorRoteiro) {
  auto& t = Tela();
  // No MostrarManutencao is set in this test, so the form itself asks for its values through the
  // scripted dialogs.
  Selecionar(t, {"A2", "A3"});
  auto& r = pl::TnRespostasDialogo::Instancia();
  r.Adicionar("Informe o valor do campo Campos", "CARGO;MUNICIPIONASCIMENTO");
  r.Adicionar("Informe o valor do campo Cargo", "15");
  r.Adicionar("Informe o valor do campo Município Nascimento", "40");
  // The button answer serves for both records: each text is scripted once, yet A2 and A3 both end
  // with cargo 15.
  r.Adicionar("Manutenção da admissão*", "Gravar");
  r.Adicionar("Registro gravado com sucesso.", "OK");
  t.ActionTelaManutencaoExecute();
  EXPECT_EQ(Coluna(t, "CARGO"), "A1:- A2:15 A3:15 ");
  EXPECT_EQ(Registro("A3").CodigoMunicipioNascimento, 40);
  // The action owns the form it opens and must not leave an instance behind.
  EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDPManutImportacaoeSocialXMLAdmissao"), 0);  // destroyed
  // Left by "Fechar": nothing saved.
  r.Limpar();
  r.Adicionar("Informe o valor do campo Campos", "CARGO");
  r.Adicionar("Informe o valor do campo Cargo", "99");
  r.Adicionar("Manutenção da admissão*", "Fechar");
  t.ActionTelaManutencaoExecute();
  // The 99 typed before Fechar reached neither row; both keep the 15 of the first round.
  EXPECT_EQ(Coluna(t, "CARGO"), "A1:- A2:15 A3:15 ");
}

TEST_P(ManutAdmissaoImpXML, VisualizarAdmissaoECargosAposGravar) {
  // The double has to be registered before the screen exists, so that whatever the screen creates
  // by that name is the double.
  CargoDuplo();
  auto& t = Tela();
  const auto* abrir = t.GetForm().Botao("ActAbrirAdmissao");
  ASSERT_NE(abrir, nullptr);
  EXPECT_FALSE(abrir->Visible);
  EXPECT_FALSE(t.GetForm().Botao("ActDownloadErros")->Visible);
  // A race code of 0 makes the persistence of A2 fail, which gives one success, one failure and,
  // with A3 unticked, one row not processed.
  Registro("A2").RacaCor = 0;  // fails
  Selecionar(t, {"A1", "A2"});
  pl::TnRespostasDialogo::Instancia().Adicionar("Ocorreram erros durante a importação*", "Não");
  t.ActionGravarExecute();
  // One refresh for the whole save, not one per row.
  EXPECT_EQ(TnManutAdmCargoDuplo::Atualizacoes, 1);
  EXPECT_EQ(t.GetForm().Label("Sucesso")->Caption, "1");
  EXPECT_EQ(t.GetForm().Label("Manutencao")->Caption, "1");
  EXPECT_EQ(t.GetForm().Label("NaoProcessados")->Caption, "1");
  // The failed archive is offered.
  EXPECT_TRUE(t.GetForm().Botao("ActDownloadErros")->Visible);
  t.FiltrarPorStatus(2);
  EXPECT_FALSE(abrir->Visible);
  t.FiltrarPorStatus(1);
  EXPECT_TRUE(abrir->Visible);
  // The persisted row knows its pre-admission.
  EXPECT_EQ(Coluna(t, "CODIGOFUNCCONTR"), "A1:1 A2:- A3:- ");
  t.FiltrarPorStatus(2);
  t.Linhas().First();
  // Emptied first, so that the text read below comes from opening the admission and not from the
  // save.
  t.LimparMsgTreeLista();
  t.ActAbrirAdmissaoExecute();
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("TnMoxDPWizardAdmissao"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("PCODIGOFUNCCONTR"), std::string::npos) << arvore;
  // Nothing selected: no refresh.
  t.ActionGravarExecute();
  EXPECT_EQ(TnManutAdmCargoDuplo::Atualizacoes, 1);
}

TEST_P(ManutAdmissaoImpXML, PacotesDaLeituraMarcadosQuandoTodasPersistidas) {
  // Two pending packages, one per period, with both import marks at 0; the local server below has
  // one answer ready for each.
  for (int periodo : {202401, 202402})
    pl::ExecutarSQLDireto("INSERT INTO DOWNLOADXMLESOCIAL (CODIGOEMPRESA, CODIGOPERIODO, STATUS, IMPORTADOADMISSAO, "
                          "IMPORTADO) VALUES (1, :P, 3, '0', '0')",
                          pl::Variant(periodo));
  teste::TServidorHTTPLocal srv({{200, "pacote-1"}, {200, "pacote-2"}});
  pl::nConfig().SetValor("ApiEsocialEndereco", srv.Url("/pacotes/"));
  pl::nConfig().SetValor("ApiEsocialToken", "token");
  auto& d = staffdesk::nMoxSingletonDownloadArquivosXMLImportacao();
  d.CodigoEmpresa = 1;
  d.TipoImportacao = staffdesk::tiImportacaoXMLAdmissao;
  // Has to run before the save: it fetches the packages whose rows are to be marked later.
  d.Exec();  // as the read of step 1 fetched them
  // Packs three checks into one text. In 110, the lowest and the highest admission mark are both
  // 1, so both packages are marked, and the general IMPORTADO mark is still 0 on both.
  auto marcas = [] {
    return Texto("SELECT MIN(IMPORTADOADMISSAO) || MAX(IMPORTADOADMISSAO) || MAX(IMPORTADO) FROM DOWNLOADXMLESOCIAL");
  };
  auto& t = Tela();
  Registro("A2").RacaCor = 0;
  Selecionar(t, {"A1", "A2", "A3"});
  pl::TnRespostasDialogo::Instancia().Adicionar("Ocorreram erros durante a importação*", "Não");
  t.ActionGravarExecute();
  EXPECT_EQ(t.Manutencao(), 1);
  EXPECT_EQ(marcas(), "000");  // an admission still to persist keeps the packages pending
  // The download object is gone by now, yet the next save still marks the packages, so the marking
  // cannot rely on that object staying alive.
  EXPECT_EQ(staffdesk::nMoxSingletonDownloadArquivosXMLImportacaoAtual(), nullptr);
  // Corrected and saved again: every admission is a pre-admission now.
  Registro("A2").RacaCor = 2;
  // A2 left status 0 when its save failed, and Selecionar reaches only rows the filter lets
  // through, so the filter is changed before ticking.
  t.FiltrarPorStatus(1);
  Selecionar(t, {"A2"});
  t.ActionGravarExecute();
  // The count adds up over both saves: A1 and A3 in the first, A2 in the second.
  EXPECT_EQ(t.Sucesso(), 3);
  EXPECT_EQ(marcas(), "110");
}

INSTANTIATE_TEST_SUITE_P(Firebird, ManutAdmissaoImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ManutAdmissaoImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
