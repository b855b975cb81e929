#pragma once
// The look-up of a panel item: the rows the clerk picks the item's codes
// from. An item names its look-up screen (`Consult`, in any letter case,
// with or without the leading T; `ConsultFields` the column whose value the
// item takes), or its data-dictionary type names a look-up screen or a
// look-up table; a look-up screen no plug-in registered is passed over. The
// screen's look-up filter (TnFraControle::OnFiltroLookup) restricts the rows
// with the panel's current values. The clerk's text filter is applied to
// the rows read, never written into SQL.
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class TnDMDovodOroza;
class TnGradeTela;
class TnpqParamItem;

// The item has a look-up whose rows can be listed.
bool TemPesquisa(const TnpqParamItem& item);
// The item takes several codes of its look-up (joined by ";").
bool PesquisaMultipla(const TnpqParamItem& item);

struct TnPedidoPesquisa {
  std::string Filtro;  // words every listed row holds, in any column (case and accents ignored)
  int Inicio = 0;      // rows skipped
  int Limite = 50;     // rows at most (1 to 500)
  std::string Codigo;  // only the row of this code ("" every row)
};

struct TnColunaPesquisa {
  std::string Nome;
  std::string Titulo;
};

struct TnLinhaPesquisa {
  std::string Chave;      // the value the item takes
  std::string Descricao;
  std::vector<std::string> Valores;  // one per column, as the output files write them
  bool Marcada = false;   // the item's current value holds the row's code
};

struct TnResultadoPesquisa {
  std::string Item;
  std::string Consulta;   // the look-up screen's class; "" for a dictionary table
  std::string Tabela;
  std::string Chave;      // column whose value the item takes
  std::string Descricao;  // column shown beside the code ("" none)
  bool Multipla = false;
  std::string Valor;      // the item's current value
  std::vector<TnColunaPesquisa> Colunas;
  std::vector<TnLinhaPesquisa> Linhas;  // the page asked for
  int Total = 0;          // rows the filter kept
  int Inicio = 0;
  int Limite = 0;
  // Selection the look-up restricts its rows by that is not set (its list
  // is empty or partial without it).
  std::vector<std::string> SelecaoFaltante;
};

// The rows of the item's look-up. Raises EItemNaoEncontrado for an alias
// the screen lacks or an item without a look-up, EnParam for a request out
// of range.
TnResultadoPesquisa ListarPesquisa(TnDMDovodOroza& tela, std::string_view alias, const TnPedidoPesquisa& pedido);

// The grid column has a look-up: the registered screen the grid gives it
// (SetConsultaColuna), else its dictionary type's screen or table.
bool TemPesquisaColuna(const TnGradeTela& g, std::string_view coluna);
// The rows of a grid column's look-up (one code per cell). Raises
// EItemNaoEncontrado for a grid or column the screen lacks or a column
// without a look-up.
TnResultadoPesquisa ListarPesquisaGrade(TnDMDovodOroza& tela, std::string_view grade, std::string_view coluna,
                                        const TnPedidoPesquisa& pedido);

std::string PesquisaParaJson(const TnResultadoPesquisa& r, int indentacao = 2);
// Code and description, one row a line, tab between them, and the count.
std::string PesquisaParaTexto(const TnResultadoPesquisa& r);

}  // namespace pl
