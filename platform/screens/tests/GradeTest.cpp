#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Dialogos.h"

using namespace pl;

namespace {

namespace fs = std::filesystem;

class Grade : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = fs::temp_directory_path() / ("grade-" + std::to_string(::getpid()));
    fs::create_directories(pasta_);
    ds_.AddField("EMP", ftInteger);
    ds_.AddField("SEQ", ftInteger);
    ds_.AddField("VALOR", ftFloat);
    ds_.AddField("OBS", ftString, 10);
    ds_.AddField("MARCA", ftInteger);
    ds_.CreateDataSet();
    ds_.AppendRecord({1, 1, 10.0, "a", 0});
    ds_.AppendRecord({1, 2, 20.0, "b", 0});
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  std::string Arquivo(const std::string& texto) {
    const fs::path p = pasta_ / ("f" + std::to_string(++n_) + ".csv");
    std::ofstream(p, std::ios::binary) << texto;
    return p.string();
  }
  std::string Linhas() {
    std::string r;
    ds_.ForEach([&](TnClientDataSet& d) {
      r += d.FieldByName("EMP")->AsString() + "/" + d.FieldByName("SEQ")->AsString() + "=" +
           d.FieldByName("VALOR")->AsString() + "," + d.FieldByName("OBS")->AsString() + "," +
           d.FieldByName("MARCA")->AsString() + ";";
    });
    return r;
  }

  fs::path pasta_;
  int n_ = 0;
  TnClientDataSet ds_{"LINHAS"};
};

}  // namespace

// Quotes (separator, quote and line break inside), blank lines, a BOM and
// CR LF: every line keeps the number of the line it starts on.
TEST_F(Grade, CsvKeepsQuotedTextAndLineNumbers) {
  const TnArquivoCsv csv = TnArquivoCsv::Ler(
      Arquivo("\xEF\xBB\xBF" "A;B\r\n\r\n1;\"x;\"\"y\"\"\r\nz\"\r\n 2 ; \"w\" \r\n3;\n"));
  ASSERT_EQ(csv.Cabecalho, (std::vector<std::string>{"A", "B"}));
  ASSERT_EQ(csv.Linhas.size(), 3u);
  EXPECT_EQ(csv.Linhas[0].Numero, 3);
  EXPECT_EQ(csv.Linhas[0].Celulas, (std::vector<std::string>{"1", "x;\"y\"\r\nz"}));
  EXPECT_EQ(csv.Linhas[1].Numero, 5);
  EXPECT_EQ(csv.Linhas[1].Celulas, (std::vector<std::string>{" 2 ", "w"}));
  EXPECT_EQ(csv.Linhas[2].Numero, 6);
  EXPECT_EQ(csv.Linhas[2].Celulas, (std::vector<std::string>{"3", ""}));
  // "," when the header has no ";".
  EXPECT_EQ(TnArquivoCsv::Ler(Arquivo("A,B\n\"1,5\",2\n")).Linhas[0].Celulas, (std::vector<std::string>{"1,5", "2"}));
  for (const std::string& ruim : {std::string(""), std::string("\n\n"), std::string("A\n\"x\"y\n")}) {
    SCOPED_TRACE(ruim);
    EXPECT_THROW(TnArquivoCsv::Ler(Arquivo(ruim)), EnGradeArquivo);
  }
}

// The path of a typed change, in order: the column's check, the value, the
// change hook, the mark, the post check, the post. A refusal anywhere leaves
// the row as it was.
TEST_F(Grade, EditPathRunsTheHooksInOrderAndARefusalLeavesTheRow) {
  TnGradeTela g("LINHAS", &ds_);
  g.SetChave("EMP;SEQ");
  g.SetCampoMarca("MARCA");
  std::vector<std::string> passos;
  g.OnValidarCampo = [&](TField& f, const Variant& v) {
    passos.push_back("validar " + f.FieldName());
    if (f.FieldName() == "VALOR" && v.AsFloat() > 100) throw EnField(f, "Valor acima do limite");
  };
  g.OnChange = [&](TField& f) { passos.push_back("mudou " + f.FieldName()); };
  g.BeforePost = [&](TnClientDataSet& d) {
    passos.push_back("antes de gravar, marca " + d.FieldByName("MARCA")->AsString());
    if (d.FieldByName("OBS")->AsString() == "proibido") throw EnField(*d.FieldByName("OBS"), "Observação proibida");
  };
  g.AfterPost = [&](TnClientDataSet&) { passos.push_back("gravou"); };

  EXPECT_EQ(g.AplicarArquivo(Arquivo("EMP;SEQ;VALOR;OBS\n1;2;25,5;\n")), 1);
  EXPECT_EQ(passos, (std::vector<std::string>{"validar VALOR", "mudou VALOR", "antes de gravar, marca 1", "gravou"}));
  EXPECT_EQ(Linhas(), "1/1=10,a,0;1/2=25,5,b,1;");

  try {
    g.AplicarArquivo(Arquivo("EMP;SEQ;VALOR;OBS\n1;1;11;\n\n1;2;30;proibido\n"));
    FAIL() << "linha aceita";
  } catch (const EnGradeArquivo& e) {
    EXPECT_EQ(e.Linha(), 4);
    EXPECT_NE(std::string(e.what()).find(", linha 4: Observação proibida"), std::string::npos) << e.what();
  }
  try {
    g.AplicarArquivo(Arquivo("EMP;SEQ;VALOR\n1;1;101\n"));
    FAIL() << "valor aceito";
  } catch (const EnGradeArquivo& e) {
    EXPECT_NE(std::string(e.what()).find(", linha 2: Valor acima do limite"), std::string::npos) << e.what();
  }
  // The first line of the refused file was applied (the host undoes the
  // whole run); the refused lines left their rows as they were.
  EXPECT_EQ(Linhas(), "1/1=11,a,1;1/2=25,5,b,1;");
  EXPECT_EQ(g.LinhasAlteradas(), 2);
  // Two lines of one key (also written apart: "01" is 1) would write one over
  // the other: the second is refused naming the first.
  try {
    g.AplicarArquivo(Arquivo("EMP;SEQ;VALOR\n1;1;12\n1;2;13\n1;01;14\n"));
    FAIL() << "chave repetida aceita";
  } catch (const EnGradeArquivo& e) {
    EXPECT_EQ(e.Linha(), 4);
    EXPECT_NE(std::string(e.what()).find(", linha 4: linha repetida: EMP=1, SEQ=01 já vem na linha 2 do arquivo."),
              std::string::npos)
        << e.what();
  }
}

// A grid cell takes numbers as a clerk types them: "1.500" is 1500; marks
// that fit no number, or a date before 1900, are refused naming the column
// and the value, and the row keeps its figure.
TEST_F(Grade, CellsReadNumbersTheBrazilianWay) {
  TnGradeTela g("LINHAS", &ds_);
  g.SetChave("EMP;SEQ");
  struct Caso {
    const char* celula;
    const char* linhas;  // the rows after the file, "" when refused
    const char* erro;
  } casos[] = {
      {"1.500", "1/1=1500,a,0;1/2=20,b,0;", ""},
      {"1.234.567,89", "1/1=1234567,89,a,0;1/2=20,b,0;", ""},
      {"\"1.234,5\"", "1/1=1234,5,a,0;1/2=20,b,0;", ""},
      {"1,234.56", "",
       "Valor inválido para a coluna VALOR (decimal): \"1,234.56\" (use a vírgula para os decimais e o "
       "ponto para os milhares, como em 1.234,56)"},
      {"1.23", "", "Valor inválido para a coluna VALOR (decimal): \"1.23\" (use a vírgula"},
      {"12.3456", "", "Valor inválido para a coluna VALOR (decimal): \"12.3456\" (use a vírgula"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.celula);
    ds_.First();
    ds_.Edit();
    ds_.FieldByName("VALOR")->SetAsFloat(10);
    ds_.Post();
    try {
      g.AplicarArquivo(Arquivo(std::string("EMP;SEQ;VALOR\n1;1;") + c.celula + "\n"));
      EXPECT_STREQ(c.erro, "") << "aceitou";
      EXPECT_EQ(Linhas(), c.linhas);
    } catch (const EnGradeArquivo& e) {
      EXPECT_NE(std::string(e.what()).find(", linha 2: " + std::string(c.erro)), std::string::npos)
          << e.what();
      EXPECT_STRNE(c.erro, "") << e.what();
      EXPECT_EQ(Linhas(), "1/1=10,a,0;1/2=20,b,0;");
    }
  }
}

// What the grid allows: a read-only grid refuses any file; without
// PermiteIncluir a new key is refused, with it the row is added (its key
// set even when the key columns are read-only); _EXCLUIR needs PermiteExcluir.
TEST_F(Grade, InsertDeleteAndReadOnlyFollowTheGridsSwitches) {
  TnGradeTela g("LINHAS", &ds_);
  g.SetChave("EMP;SEQ");
  g.SetColunasReadOnly("EMP;SEQ");
  g.OnNewRecord = [](TnClientDataSet& d) { d.FieldByName("OBS")->SetAsString("novo"); };
  const std::string incluir = Arquivo("EMP;SEQ;VALOR\n2;1;5\n");
  const std::string excluir = Arquivo("EMP;SEQ;_EXCLUIR\n1;1;S\n");
  EXPECT_THROW(g.AplicarArquivo(incluir), EnGradeArquivo);
  EXPECT_THROW(g.AplicarArquivo(excluir), EnGradeArquivo);
  g.PermiteIncluir = g.PermiteExcluir = true;
  g.AplicarArquivo(incluir);
  g.AplicarArquivo(excluir);
  EXPECT_EQ(Linhas(), "1/2=20,b,0;2/1=5,novo,;");
  g.ReadOnly = true;
  EXPECT_THROW(g.AplicarArquivo(Arquivo("EMP;SEQ;VALOR\n1;2;1\n")), EnGradeArquivo);
  EXPECT_EQ(Linhas(), "1/2=20,b,0;2/1=5,novo,;");
}

// A hidden column takes no typed value, but its own value sent back unchanged
// (the grid's output applied again) passes.
TEST_F(Grade, HiddenColumnsTakeNoNewValue) {
  TnGradeTela g("LINHAS", &ds_);
  g.SetChave("EMP;SEQ");
  g.SetColunasOcultas("OBS");
  EXPECT_TRUE(g.ColunaOculta("obs"));
  EXPECT_FALSE(g.ColunaOculta("VALOR"));
  try {
    g.AplicarArquivo(Arquivo("EMP;SEQ;OBS\n1;1;x\n"));
    ADD_FAILURE() << "a coluna oculta aceitou um valor";
  } catch (const EnGradeArquivo& e) {
    EXPECT_NE(std::string(e.what()).find("A coluna OBS da grade LINHAS não é exibida."), std::string::npos) << e.what();
  }
  EXPECT_EQ(g.AplicarArquivo(Arquivo("EMP;SEQ;VALOR;OBS\n1;1;15;a\n")), 1);
  EXPECT_EQ(Linhas(), "1/1=15,a,0;1/2=20,b,0;");
}

// A grid item's file replaces its rows; a repeated key is refused.
TEST_F(Grade, AnItemsFileReplacesItsRows) {
  TnGradeTela g("LINHAS", &ds_);
  g.SetChave("EMP;SEQ");
  EXPECT_EQ(g.CarregarArquivo(Arquivo("EMP;SEQ;OBS\n5;1;x\n5;2;\n")), 2);
  EXPECT_EQ(Linhas(), "5/1=,x,;5/2=,,;");
  EXPECT_THROW(g.CarregarArquivo(Arquivo("EMP;SEQ\n5;1\n5;1\n")), EnGradeArquivo);
  EXPECT_THROW(g.CarregarArquivo(Arquivo("EMP;SEQ;_EXCLUIR\n5;1;1\n")), EnGradeArquivo);
}

namespace {

class TnTstDPAbasSoltas : public TnDMDovodOrozaTab {
 public:
  int gravou = 0;
  void actGravarExecute(void* s = nullptr) override {
    TnDMDovodOrozaTab::actGravarExecute(s);
    ++gravou;
  }
};

}  // namespace

// Buttons by caption (without the shortcut's "&", ignoring case) or name;
// a page screen's save action answers to "Gravar" and "actGravar"; the
// panel's actions by name.
TEST(BotoesTela, FoundByCaptionOrNameIncludingSaveActionsAndPanelActions) {
  TnTstDPAbasSoltas tela;
  int cliques = 0, acoes = 0;
  tela.GetForm().CriarToolButton("btnEfetivar", "Efetivar &Reajustes", -1, [&] { ++cliques; });
  tela.npqDovodOroza->AddAction("actRecalcular", [&] { ++acoes; });
  tela.SetActionGravar(true);
  const std::vector<TnBotaoTela> botoes = BotoesDaTela(tela);
  for (const char* nome : {"Efetivar Reajustes", "efetivar &reajustes", "btnEfetivar", "Gravar", "actGravar", "actRecalcular"}) {
    SCOPED_TRACE(nome);
    const TnBotaoTela* b = ProcurarBotao(botoes, nome);
    ASSERT_NE(b, nullptr);
    b->Executar();
  }
  EXPECT_EQ(cliques, 3);
  EXPECT_EQ(tela.gravou, 2);
  EXPECT_EQ(acoes, 1);
  EXPECT_EQ(ProcurarBotao(botoes, "Cancelar"), nullptr);  // not enabled on this screen
  EXPECT_EQ(ProcurarBotao(botoes, ""), nullptr);
}

namespace {

int& GravacoesGrade() {
  static int n = 0;
  return n;
}

// A page screen with a grid: rows changed through a grid file are its
// pending changes.
class TnTstDPGradeAbas : public TnDMDovodOrozaTab {
 public:
  void DataModuleCreate() override {
    linhas_.AddField("EMP", ftInteger);
    linhas_.AddField("OBS", ftString, 10);
    linhas_.CreateDataSet();
  }
  void DepoisConfigurar(TnFrmVisual& f) override {
    TnDMDovodOrozaTab::DepoisConfigurar(f);
    SetActionGravar(true);
    f.CriarGrade(&linhas_).SetChave("EMP");
  }
  void Executar() override {
    TnDMDovodOrozaTab::Executar();
    linhas_.EmptyDataSet();
    linhas_.AppendRecord({1, "a"});
  }
  void actGravarExecute(void* s) override {
    TnDMDovodOrozaTab::actGravarExecute(s);
    ++GravacoesGrade();
  }

 private:
  TnClientDataSet linhas_{"LINHAS"};
};
PL_REGISTER_CLASS(TnTstDPGradeAbas);

}  // namespace

TEST_F(Grade, RowsChangedByAFileAreAPageScreensPendingChanges) {
  auto& respostas = TnRespostasDialogo::Instancia();
  respostas.Limpar();
  respostas.SetPadrao(TnRespostaPadrao::Sim);
  const std::string pastaAntes = ConfigSaida().Pasta;
  ConfigSaida().Pasta = pasta_.string();
  struct Caso {
    std::string arquivo;
    std::vector<std::string> botoes;
    int gravacoes;
  } casos[] = {
      {Arquivo("EMP;OBS\n1;b\n"), {}, 1},             // asked at the end, answered Sim
      {Arquivo("EMP;OBS\n1;b\n"), {"actGravar"}, 1},  // saved by the button: nothing left to ask
      {"", {}, 0},                                     // nothing changed, nothing asked
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    GravacoesGrade() = 0;
    TnPedidoExecucao pedido;
    pedido.Tela = "TnTstDPGradeAbas";
    if (!c.arquivo.empty()) pedido.Grades = {{"", c.arquivo}};
    pedido.Botoes = c.botoes;
    TnResultadoExecucao r = ExecutarTela(pedido);
    EXPECT_EQ(r.Codigo, csConcluido) << r.Mensagem;
    EXPECT_EQ(GravacoesGrade(), c.gravacoes);
  }
  EXPECT_TRUE(fs::exists(pasta_ / "TnTstDPGradeAbas_LINHAS.csv"));
  ConfigSaida().Pasta = pastaAntes;
  respostas.Limpar();
  respostas.SetPadrao(TnRespostaPadrao::Nenhuma);
}

// A required grid item is empty while its grid has no row.
TEST_F(Grade, ARequiredGridItemIsEmptyWithoutRows) {
  TnpqDovodOroza painel;
  ParamItemDef def;
  def.Alias = "pLinhas";
  def.Caption = "Linhas";
  def.Requerid = true;
  painel.AddParam(def);
  TnGradeTela& g = painel.AddGradeItem("plinhas", &ds_);
  EXPECT_EQ(painel.GradeDoItem("PLINHAS"), &g);
  EXPECT_NO_THROW(painel.ValidarObrigatorios());
  ds_.EmptyDataSet();
  EXPECT_THROW(painel.ValidarObrigatorios(), EnParam);
  g.CarregarArquivo(Arquivo("EMP;SEQ\n1;1\n"));
  EXPECT_NO_THROW(painel.ValidarObrigatorios());
}

namespace {

int& ExecucoesSoBotao() {
  static int n = 0;
  return n;
}
int& CliquesSoBotao() {
  static int n = 0;
  return n;
}

// A panel with a required item and a button of its own.
class TnTstDPSoBotao : public TnDMDovodOroza {
 public:
  std::span<const ParamItemDef> FormParams() const override { return kItens; }
  void DepoisConfigurar(TnFrmVisual& f) override {
    TnDMDovodOroza::DepoisConfigurar(f);
    f.CriarToolButton("actReverter", "REVERTER", -1, [this] {
      EXPECT_EQ(Param("pValor"), "7");
      ++CliquesSoBotao();
    });
  }
  void Executar() override {
    TnDMDovodOroza::Executar();
    ++ExecucoesSoBotao();
  }

 private:
  static constexpr ParamItemDef kItens[] = {{.Alias = "pValor", .Caption = "Valor", .Requerid = true},
                                            {.Alias = "pOutro", .Caption = "Outro", .Requerid = true}};
};
PL_REGISTER_CLASS(TnTstDPSoBotao);

}  // namespace

// Without the run: the button is pressed over the values given, the screen
// is not run (its required items are not asked for), and a request without
// a button is refused.
TEST(BotoesTela, WithoutTheRunOnlyTheButtonsArePressed) {
  ExecucoesSoBotao() = 0;
  CliquesSoBotao() = 0;
  TnPedidoExecucao pedido;
  pedido.Tela = "TnTstDPSoBotao";
  pedido.Valores = {{"pValor", "7"}};
  pedido.Botoes = {"REVERTER"};
  pedido.SemExecutar = true;
  TnResultadoExecucao r = ExecutarTela(pedido);
  EXPECT_EQ(r.Codigo, csConcluido) << r.Mensagem;
  EXPECT_EQ(CliquesSoBotao(), 1);
  EXPECT_EQ(ExecucoesSoBotao(), 0);
  pedido.Botoes.clear();
  r = ExecutarTela(pedido);
  EXPECT_EQ(r.Codigo, csParametro);
  EXPECT_EQ(r.Mensagem, "Sem executar a tela TnTstDPSoBotao, informe o botão a pressionar (--botao).");
  EXPECT_EQ(CliquesSoBotao(), 1);
  // with the run, its required items are checked first
  pedido.SemExecutar = false;
  pedido.Botoes = {"REVERTER"};
  r = ExecutarTela(pedido);
  EXPECT_EQ(r.Codigo, csParametro);
  EXPECT_EQ(CliquesSoBotao(), 1);
}
