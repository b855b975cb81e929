/*
 * Checks what a screen run leaves outside the program: the files it writes, the captions and codes
 * it reports, and the menu listing its actions are put into. Small test screens are registered by
 * class name and run through ExecutarTela, and the tests then compare the returned result with the
 * files on disk. The Saidas fixture points the shared output configuration at a fresh temporary
 * folder and resets it afterwards, so those tests depend on its set-up having run. The MenuHost
 * tests need no folder; they build an action list by hand and compare the tree's text or JSON.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/screens/EstadoMenu.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/Variantes.h"

using namespace pl;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that the CR LF line ends reach the comparison unchanged. A file that cannot
// be opened reads as an empty string.
std::string Ler(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Declares the fields and creates the dataset, so it expects a dataset with no fields yet. The
// first row has a semicolon, quotes, a fraction and a date, which each format must write in its
// own way; the second is null in all but CODIGO.
void Linhas(TnClientDataSet& ds) {
  ds.AddField("CODIGO", ftInteger);
  ds.AddField("NOME", ftString, 40);
  ds.AddField("VALOR", ftFloat);
  ds.AddField("DATA", ftDate);
  ds.CreateDataSet();
  ds.AppendRecord({1, "Ana; \"A\"", 1234.5, Variant::FromDate(EncodeDate(2024, 3, 5))});
  ds.AppendRecord({2, Variant::Null(), Variant::Null(), Variant::Null()});
}

// Gives one run three sources of output: a main dataset, a second one under the name "detalhe",
// and a report. The datasets are members because the screen is handed their addresses.
class TnTstDPGrade : public TnDMDovodOrozaGrid {
 public:
  void DataModuleCreate() override {
    TnDMDovodOrozaGrid::DataModuleCreate();
    Linhas(principal_);
    Linhas(detalhe_);
    // The rows of this dataset go to a file named after the class alone, while those of "detalhe"
    // add their name as a suffix: TnTstDPGrade and TnTstDPGrade_detalhe.
    nDatasource = &principal_;
    npqDovodOroza->AddDataSet("detalhe", &detalhe_);
  }
  void Executar() override {
    TnDMDovodOrozaGrid::Executar();
    // The report name and the dataset label make the file name, here Resumo_linhas, beside a
    // Resumo_parametros for the parameters.
    ExecutarRelatorio("Resumo", {{"linhas", &principal_}});
  }

 private:
  TnClientDataSet principal_, detalhe_;
};
// Registration is what lets a test ask for the screen by the text of its class name.
PL_REGISTER_CLASS(TnTstDPGrade);

// A screen that reads a file, writes one and shows two grids, one of them
// captioned: what it says of each file the run leaves.
class TnTstDPArquivosLegendados : public TnDMDovodOroza {
 public:
  // The caption set here comes back as the Titulo of the run's result.
  static void GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
    TnAction& a = NovaAction(c, l, e);
    a.Category = "99 Testes";
    a.SetCaption("Arquivos Legendados");
  }
  std::span<const ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    Linhas(conferidas_);
    Linhas(outras_);
  }
  // The second argument of CriarGrade ends up in the file name, as in
  // TnTstDPArquivosLegendados_CONFERIDAS.csv; the Caption does not, and only labels that file in
  // the result.
  void DepoisConfigurar(TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.CriarGrade(&conferidas_, "CONFERIDAS").Caption = "Linhas conferidas";
    form.CriarGrade(&outras_, "OUTRAS");
  }
  void Executar() override {
    TnDMDovodOroza::Executar();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and exists in full when the run looks for it.
    std::ofstream(Param("pArquivoRemessa")) << "remessa\n";
  }

 private:
  static const ParamItemDef Form[];
  TnClientDataSet conferidas_, outras_;
};
// The order of the items matters: the test expects the captions in this order, followed by the
// grid's.
const ParamItemDef TnTstDPArquivosLegendados::Form[] = {
    {.Alias = "pNomeArqEntrada", .Caption = "Planilha de entrada", .Dicionario = "DICARQUIVOABRIR"},
    {.Alias = "pArquivoRemessa", .Caption = "Arquivo de remessa", .Dicionario = "DICARQUIVOSALVAR"},
    {.Alias = "pArquivoAusente", .Caption = "Arquivo ausente", .Dicionario = "DICARQUIVOABRIR"},
    {.Alias = "pPastaArq", .Caption = "Pasta do arquivo", .Dicionario = "DICDIRETORIO"},
};
std::span<const ParamItemDef> TnTstDPArquivosLegendados::FormParams() const { return Form; }
PL_REGISTER_CLASS(TnTstDPArquivosLegendados);

// A screen with one item for each way an item is known as a path of the
// server, and a text that is none; its run keeps the values it was given.
class TnTstDPCaminhos : public TnDMDovodOroza {
 public:
  std::span<const ParamItemDef> FormParams() const override;
  void Executar() override {
    TnDMDovodOroza::Executar();
    // The map outlives the screen object, so it is emptied first; otherwise a value from an
    // earlier run could pass for one of this run.
    Valores().clear();
    for (const ParamItemDef& d : FormParams()) Valores()[d.Alias] = Param(d.Alias);
  }
  // Static because the test never holds the screen instance that ExecutarTela runs; it can only
  // read the values back through the class.
  static std::map<std::string, std::string>& Valores() {
    static std::map<std::string, std::string> v;
    return v;
  }
  static const ParamItemDef Form[];
};
// The items with a Dicionario have plain aliases or captions such as pSaida, so the dictionary can
// decide; those of type Texto have only their alias to go by. CaminhoLog and NomeArqRetorno show
// that the leading "p" is optional, and pObservacao is the control that must not be treated as a
// path.
const ParamItemDef TnTstDPCaminhos::Form[] = {
    {.Alias = "pSaida", .Caption = "Saída", .Dicionario = "DICDIRETORIO"},
    {.Alias = "pDestino", .Caption = "Destino", .Dicionario = "DICDIRETORIOABRIR"},
    {.Alias = "pPastaRelatorio", .Caption = "Pasta", .Tipo = TnTipoValor::Texto},
    {.Alias = "pDiretorioCopia", .Caption = "Diretório", .Tipo = TnTipoValor::Texto},
    {.Alias = "CaminhoLog", .Caption = "Caminho", .Tipo = TnTipoValor::Texto},
    {.Alias = "pPlanilha", .Caption = "Planilha", .Dicionario = "DICARQUIVO"},
    {.Alias = "pEntrada", .Caption = "Entrada", .Dicionario = "DICARQUIVOABRIR"},
    {.Alias = "pRemessa", .Caption = "Remessa", .Dicionario = "DICARQUIVOSALVAR"},
    {.Alias = "pArquivo", .Caption = "Arquivo", .Tipo = TnTipoValor::Texto},
    {.Alias = "NomeArqRetorno", .Caption = "Retorno", .Tipo = TnTipoValor::Texto},
    {.Alias = "pObservacao", .Caption = "Observação", .Tipo = TnTipoValor::Texto},
};
std::span<const ParamItemDef> TnTstDPCaminhos::FormParams() const { return Form; }
PL_REGISTER_CLASS(TnTstDPCaminhos);

class Saidas : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X's in place, so the template must be a
    // modifiable string.
    std::string molde = (fs::temp_directory_path() / "folha-saidas-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    ConfigSaida().Pasta = pasta_.string();
  }
  void TearDown() override {
    // Resets the whole configuration, not just the folder, because a test may also have changed
    // Formato.
    ConfigSaida() = TnConfigSaida{};
    // With an error code, remove_all reports a failed removal here instead of throwing out of the
    // tear-down.
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  fs::path pasta_;
};

}  // namespace

TEST_F(Saidas, DatasetsAreWrittenAsCsvAndJson) {
  TnClientDataSet ds;
  Linhas(ds);
  // Moves to row 2 so that the RecNo check below can tell whether the writers restored the
  // position after walking the rows.
  ds.Last();
  // CSV takes the Brazilian forms: 1234.5 becomes 1234,5 and the date is day first. The semicolon
  // inside the name forces quotes around it, its own quotes are doubled, and a null is an empty
  // field.
  EXPECT_EQ(DataSetParaCsv(ds),
            "CODIGO;NOME;VALOR;DATA\r\n1;\"Ana; \"\"A\"\"\";1234,5;05/03/2024\r\n2;;;\r\n");
  // JSON keeps the decimal point and the year-first date, and writes null explicitly, so an absent
  // value differs from an empty text.
  EXPECT_EQ(DataSetParaJson(ds),
            "[{\"CODIGO\":1,\"NOME\":\"Ana; \\\"A\\\"\",\"VALOR\":1234.5,\"DATA\":\"2024-03-05\"},"
            "{\"CODIGO\":2,\"NOME\":null,\"VALOR\":null,\"DATA\":null}]");
  EXPECT_EQ(ds.RecNo(), 2);  // the position is kept
  // The slash in the name becomes an underscore, so "../fora" names a file in the output folder
  // rather than one above it.
  EXPECT_EQ(GravarDataSet(ds, "../fora"), (pasta_ / ".._fora.csv").string());
}

TEST_F(Saidas, GridScreenWritesItsRowsAndReportAfterTheRun) {
  for (TnFormatoSaida formato : {TnFormatoSaida::Csv, TnFormatoSaida::Json}) {
    ConfigSaida().Formato = formato;
    const std::string ext = formato == TnFormatoSaida::Csv ? ".csv" : ".json";
    TnResultadoExecucao r = ExecutarTela({"TnTstDPGrade", {}});
    ASSERT_EQ(r.Codigo, csConcluido) << r.Mensagem;
    std::vector<std::string> esperados;
    for (const char* nome : {"Resumo_parametros", "Resumo_linhas", "TnTstDPGrade", "TnTstDPGrade_detalhe"})
      esperados.push_back((pasta_ / (nome + ext)).string());
    // Compares order as well as names: the report's files come first, since it runs inside
    // Executar, then the main rows, then the detail. The second pass must list its .json files
    // alone, without the .csv ones from the first.
    EXPECT_EQ(r.Arquivos, esperados);
    for (const std::string& a : esperados) EXPECT_TRUE(fs::exists(a)) << a;
  }
  // 24 is the 22 characters of the header plus CR LF.
  EXPECT_EQ(Ler((pasta_ / "TnTstDPGrade.csv").string()).substr(0, 24), "CODIGO;NOME;VALOR;DATA\r\n");
}

// Numbers compare by value, so 2 comes before 10 and 9 before 030; categories without a number
// come last. Within a category the actions precede the subcategories. "2 cadastros" joins "2
// Cadastros" because case is ignored.
TEST(MenuHost, CategoriesOrderByTheirNumbersAndItemsByMenuIndex) {
  TnActionList lista;
  struct Acao {
    const char* categoria;
    const char* caption;
    int indice;
  } acoes[] = {
      {"10 Relatórios", "Resumo", 5},
      {"2 Cadastros\\030 Históricos\\155 Salário", "Salário", 1},
      {"2 Cadastros", "Empresas", 20},
      {"2 Cadastros", "Bancos", 3},
      {"Sem número", "Solta", 0},
      {"2 cadastros\\9 Eventos", "Eventos", 0},
      {"", "Na raiz", 0},
  };
  for (const Acao& a : acoes) {
    TnAction& x = lista.Add();
    x.Category = a.categoria;
    x.Caption = a.caption;
    x.MenuIndex = a.indice;
    x.Name = std::string("act") + a.caption;
  }
  EXPECT_EQ(MenuParaTexto(MontarArvoreMenu(lista)),
            "[0] Na raiz (actNa raiz)\n"
            "2 Cadastros\n"
            "  [3] Bancos (actBancos)\n"
            "  [20] Empresas (actEmpresas)\n"
            "  9 Eventos\n"
            "    [0] Eventos (actEventos)\n"
            "  030 Históricos\n"
            "    155 Salário\n"
            "      [1] Salário (actSalário)\n"
            "10 Relatórios\n"
            "  [5] Resumo (actResumo)\n"
            "Sem número\n"
            "  [0] Solta (actSolta)\n");
}

// What a module's selection left disabled, hidden or moved shows in the
// listing; main-menu items only when the host has a menu form.
TEST(MenuHost, ListingShowsTheStateModulesGave) {
  TnActionList lista;
  for (auto [cat, cap] : {std::pair{"2 Cadastros", "Bancos"}, {"2 Cadastros\\5 Contábeis", "Plano"},
                          {"10 Relatórios", "Resumo"}, {"Utilitários", "Backup"}}) {
    TnAction& x = lista.Add();
    x.Category = cat;
    x.Caption = cap;
    x.Name = std::string("act") + cap;
  }
  // The menu state is kept apart from the list and shared by the process, so it is cleared before
  // and after the test.
  LimparEstadoMenu();
  EdEnabledAcao("ACTBANCOS", false);  // case ignored
  EdVisibleAcao("actResumo", false);
  SetFormMenuPrincipal(false);
  FormMenuPrincipal();  // null: nothing to adjust
  SetFormMenuPrincipal(true);
  // Menu items are found by name without their number: "Contábeis" under "Cadastros" reaches "5
  // Contábeis" under "2 Cadastros".
  FormMenuPrincipal()->EdEnabledMenu("Contábeis", false, "Cadastros");
  FormMenuPrincipal()->EdVisibleMenu("Contábeis", false, "Relatórios");  // another parent: not this item
  // Index 6 stands in for the number this category lacks, placing it between 2 and 10.
  FormMenuPrincipal()->SetMenuIndex("Utilitários", 6);
  // A disabled category does not mark the actions under it, and a hidden action is still listed,
  // with its mark.
  EXPECT_EQ(MenuParaTexto(MontarArvoreMenu(lista)),
            "2 Cadastros\n"
            "  [0] Bancos (actBancos) [desabilitada]\n"
            "  5 Contábeis [desabilitado]\n"
            "    [0] Plano (actPlano)\n"
            "Utilitários\n"
            "  [0] Backup (actBackup)\n"
            "10 Relatórios\n"
            "  [0] Resumo (actResumo) [oculta]\n");
  const std::string json = MenuParaJson(MontarArvoreMenu(lista), -1);
  EXPECT_NE(json.find(R"("name":"5 Contábeis","enabled":false,"visible":true)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("name":"actBancos","caption":"Bancos")"), std::string::npos);
  EXPECT_NE(json.find(R"("criarMenu":true,"enabled":false,"visible":true)"), std::string::npos) << json;
  // Dropping the menu form also drops the changes made through it, so the category is listed as
  // enabled again.
  SetFormMenuPrincipal(false);
  EXPECT_EQ(MenuParaTexto(MontarArvoreMenu(lista)).find("[desabilitado]"), std::string::npos);
  LimparEstadoMenu();
}

// Each file the run leaves gets the caption the screen gives it, and only
// that: the file items' for the files they name (not a file missing, not a
// folder), a grid's for its rows; a grid without a caption gets none.
TEST_F(Saidas, TheFilesOfARunCarryTheCaptionsTheScreenGivesThem) {
  const std::string entrada = (pasta_ / "planilha.csv").string(), remessa = (pasta_ / "remessa.txt").string();
  // The input must exist before the run, since a file item is given a caption only for a file that
  // is there.
  std::ofstream(entrada) << "a;b\n";
  TnResultadoExecucao r = ExecutarTela({"TnTstDPArquivosLegendados",
                                        {{"pNomeArqEntrada", entrada},
                                         {"pArquivoRemessa", remessa},
                                         {"pArquivoAusente", (pasta_ / "nao-existe.csv").string()},
                                         {"pPastaArq", pasta_.string()}}});
  ASSERT_EQ(r.Codigo, csConcluido) << r.Mensagem;
  EXPECT_EQ(r.Titulo, "Arquivos Legendados");
  // Whole-list equality also proves the absences: no entry for the missing file, the folder or the
  // OUTRAS grid, whose file is nevertheless written.
  const std::vector<std::pair<std::string, std::string>> esperadas = {
      {entrada, "Planilha de entrada"},
      {remessa, "Arquivo de remessa"},
      {(pasta_ / "TnTstDPArquivosLegendados_CONFERIDAS.csv").string(), "Linhas conferidas"}};
  EXPECT_EQ(r.Legendas, esperadas);
  EXPECT_TRUE(fs::exists(pasta_ / "TnTstDPArquivosLegendados_OUTRAS.csv"));
  const std::string json = ResultadoParaJson(r, -1);
  EXPECT_NE(json.find("\"fileCaptions\":{\"" + entrada + "\":\"Planilha de entrada\","), std::string::npos)
      << json;
}

// Each way an item is known as a path of the server (a folder or file
// dictionary, or an alias past its "p" starting Pasta, Diretorio, Caminho,
// Arquivo or NomeArq) keeps it inside the run's folder; other texts are
// left as typed.
TEST_F(Saidas, EveryKindOfPathItemIsConfinedToTheRunsFolder) {
  // The flag says what the item yields when left blank: the run's folder if true, an empty text if
  // false.
  struct Caso {
    const char* alias;
    bool pasta;
  } casos[] = {{"pSaida", true},          {"pDestino", true},   {"pPastaRelatorio", true},
               {"pDiretorioCopia", true}, {"CaminhoLog", true}, {"pPlanilha", false},
               {"pEntrada", false},       {"pRemessa", false},  {"pArquivo", false},
               {"NomeArqRetorno", false}};
  const std::string raiz = (pasta_ / "execucao").string();
  fs::create_directories(raiz);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.alias);
    // Three ways out: an absolute path, a direct climb, and one that enters a folder first. From
    // the run's folder, "a/../../fora.txt" goes down one level and up two, ending one above it.
    for (const std::string fora : {"/etc/passwd", "../fora.txt", "a/../../fora.txt"}) {
      TnPedidoExecucao p{"TnTstDPCaminhos", {{c.alias, fora}, {"pObservacao", "/etc/passwd"}}};
      p.PastaCaminhos = raiz;
      const TnResultadoExecucao r = ExecutarTela(p);
      EXPECT_EQ(r.Codigo, csParametro) << fora << ": " << r.Mensagem;
      // pObservacao carries an absolute path in the same request, so the alias proves that the
      // path item was the one refused.
      EXPECT_EQ(r.Alias, c.alias) << fora;
      EXPECT_NE(r.Mensagem.find("Informe um nome dentro da pasta da execução"), std::string::npos)
          << r.Mensagem;
    }
    TnPedidoExecucao p{"TnTstDPCaminhos", {{c.alias, "sub/nome.txt"}, {"pObservacao", "/etc/passwd"}}};
    p.PastaCaminhos = raiz;
    const TnResultadoExecucao r = ExecutarTela(p);
    ASSERT_EQ(r.Codigo, csConcluido) << r.Mensagem;
    EXPECT_EQ(TnTstDPCaminhos::Valores()[c.alias], (fs::path(raiz) / "sub" / "nome.txt").string());
    // Only the run's folder was created beforehand, so the run itself made the missing parent
    // "sub".
    EXPECT_TRUE(fs::is_directory(fs::path(raiz) / "sub"));
    EXPECT_EQ(TnTstDPCaminhos::Valores()["pObservacao"], "/etc/passwd");
    // An empty folder item is the run's folder; an empty file item stays empty.
    for (const Caso& v : casos)
      EXPECT_EQ(TnTstDPCaminhos::Valores()[v.alias], v.alias == std::string(c.alias)
                                                         ? TnTstDPCaminhos::Valores()[v.alias]
                                                     : v.pasta ? raiz
                                                               : "")
          << v.alias;
  }
}
