#pragma once
// The host's side of the screens: the menu tree built from the registered
// actions, a screen's parameters described, and a run from start to end
// (selection check, creation, values, Executar inside the framework
// transaction, outputs, notice tree) with its exit code.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Variant.h"
#include "platform/ui/MessageTree.h"

namespace pl {

class TnDMDovodOroza;

// Exit codes of a run.
enum TnCodigoSaida : int {
  csConcluido = 0,
  csFalha = 1,       // an exception, an unknown screen
  csParametro = 2,   // a parameter refused (EnParam): unknown alias, wrong value, failed check; an unknown screen
  csAbortado = 3,    // EAbort (cancelled)
  csSelecao = 4,     // a selection variable of VerificaSelecao is missing
};

// --- menu -------------------------------------------------------------------------

struct TnNoMenu {
  std::string Nome;                     // one level of the category, as written ("04 Cálculo")
  std::vector<TnNoMenu> Filhos;         // ordered by the level's number, then name
  std::vector<const TnAction*> Acoes;   // ordered by MenuIndex, then caption
};
// The leading number of a category level ("04 Cálculo" -> 4); -1 when none.
int OrdemNivelMenu(std::string_view nivel);
// Levels split at "\"; actions without category go to the root.
TnNoMenu MontarArvoreMenu(const TnActionList& acoes);
// Indented text: levels, then "[MenuIndex] Caption (Name)" lines.
std::string MenuParaTexto(const TnNoMenu& raiz);
// {"name":"","children":[...],"actions":[{"name","caption","category","menuIndex","class","verificaSelecao"}]}
std::string MenuParaJson(const TnNoMenu& raiz, int indentacao = 2);

// --- resolving a screen ---------------------------------------------------------------

// The registered class named by a class name or an action name ("act" +
// class, ignoring case). Raises EClassNotFound with a clear message.
// `acao` receives the action, when the list has one for the class.
std::string ResolverTela(std::string_view nome, const TnActionList& acoes, const TnAction** acao = nullptr);
// The names of a VerificaSelecao text whose external variable ("g" + name)
// is unset or blank.
std::vector<std::string> SelecaoFaltante(std::string_view verificaSelecao);

// Items of a configured screen: alias, caption, kind, flags, options,
// value and expressions; then its grids with their columns (name, type,
// width, read-only, key) and its buttons and actions (caption, name).
// Text or JSON ("items", "grids", "actions").
std::string DescreverParametros(TnDMDovodOroza& tela, bool json);

// --- a run ------------------------------------------------------------------------------

// A look-up opened from a grid cell's button: the grid ("" when the screen
// has one), the column, the row by its key texts (one per key column, in
// order) and the code chosen in the look-up ("" closes it without a choice).
struct TnConsultaPedido {
  std::string Grade;
  std::string Coluna;
  std::vector<std::string> Chave;
  std::string Codigo;
};

struct TnPedidoExecucao {
  std::string Tela;  // class or action name
  std::vector<std::pair<std::string, std::string>> Valores;  // alias, value; set in order
  bool ConferirSelecao = true;
  // Selection values (name, value) confirmed through the modules' selection
  // when the screen's VerificaSelecao is not met.
  std::vector<std::pair<std::string, std::string>> Selecao{};
  // After Executar: grid files (grid name, "" when the screen has one grid;
  // CSV file) applied in order through the grids' edit path, then buttons
  // or actions (caption or name) pressed in order. A value "@FILE" of a
  // grid parameter item loads the item's rows from the CSV file.
  std::vector<std::pair<std::string, std::string>> Grades{};
  std::vector<std::string> Botoes{};
  // Look-ups of grid cells, after the grid files and before the buttons.
  std::vector<TnConsultaPedido> Consultas{};
  // Only the buttons: the screen's own run (Executar) is not started, as a
  // clerk presses a button of a panel without running it.
  bool SemExecutar = false;
  // When set, the items that are paths of the server (ItemDeCaminho) are
  // names inside this folder: an absolute path, ".." or a link is refused,
  // an empty item takes the folder itself.
  std::string PastaCaminhos{};
};

struct TnResultadoExecucao {
  int Codigo = csConcluido;
  std::string Classe;
  std::string Mensagem;                          // why it failed
  std::string Alias;                             // the refused item (csParametro)
  std::vector<std::string> SelecaoFaltante;      // csSelecao
  std::string Transacao = "nenhuma";             // "confirmada", "desfeita" or "nenhuma"
  // What a run that did not end as done kept of its work, in the clerk's
  // words (pl::TrabalhoMantido: a bank file written for the payees it could
  // pay); "" when it kept nothing.
  std::string Mantido;
  TnListaMensagem Arvore;                        // the notice tree of the run
  std::vector<std::pair<int, std::string>> Mensagens;  // the plain message list
  std::vector<std::string> Arquivos;             // files written
  std::string Titulo;                            // the screen's caption (its menu action's)
  // What a file of the run is, where the screen says it: a file item's
  // caption for the file it names, a grid's caption for its dataset, the
  // screen's or report's caption for its PDF. Path, caption.
  std::vector<std::pair<std::string, std::string>> Legendas;
  // What the run works on, known once its checks passed (Trabalho true):
  // the registered companies it takes, its calculation period (0 none) and
  // its month ("07/2025", "" none).
  bool Trabalho = false;
  std::vector<int> Empresas;
  int Periodo = 0;
  std::string Competencia;
  // A line of a grid file the grid refused (GradeLinha > 0): the file, its
  // line (the header is line 1), the column when the refusal is a cell's,
  // and the screen's own words.
  std::string GradeArquivo;
  int GradeLinha = 0;
  std::string GradeColuna;
  std::string GradeMotivo;
};

class TnpqParamItem;
// A text item whose value is a folder or file of the server: a directory or
// file dictionary type, or an alias (past a leading "p") starting with
// Pasta, Diretorio, Caminho, Arquivo or NomeArq.
bool ItemDeCaminho(const TnpqParamItem& item);

// Runs a screen as the host does. Never raises: the outcome is in the result.
TnResultadoExecucao ExecutarTela(const TnPedidoExecucao& pedido);
// Called by ExecutarTela once the run's checks passed, before the screen
// runs, with what it works on (Empresas, Periodo, Competencia): the web
// host's channel names the run by it.
void SetAoIniciarTrabalho(std::function<void(const TnResultadoExecucao&)> f);

// The result as JSON: {"code","class","message","alias","missingSelection",
// "transaction","messages","files","fileCaptions","tree"}; "fileCaptions"
// maps a file's path to its caption (Legendas); once the checks passed,
// "work": {"companies", "period", "competence"}; a grid file's refused
// line, "grid": {"file", "line", "column", "reason"}.
std::string ResultadoParaJson(const TnResultadoExecucao& r, int indentacao = 2);

}  // namespace pl

namespace pl {

// --- a field expression's value ---------------------------------------------------------

// {"type": "empty|null|boolean|integer|float|date|string|array", "text": "..."};
// the text as the expression functions read the value.
std::string ValorExpressaoParaJson(const Variant& valor, int indentacao = -1);

}  // namespace pl
