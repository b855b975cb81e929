#pragma once
// The host's commands over the screens: menu, params, run and expr. Each
// leaves its exit code in OpcoesHost().Codigo.
#include <optional>
#include <string>
#include <vector>

// With a selection, the menu as the selection leaves it (disabled and hidden
// screens marked).
void ComandoMenu(const std::vector<std::string>& selecao = {});
// With `selecao`, the selection is confirmed first (as run --selecao does).
// With `avaliar`, the ALIAS=VALOR texts of `valores` are set in order, the
// expressions evaluated and the screen's checks (required items, ValidarDado)
// run without running the screen; each item's state and the refusals are
// printed (JSON with --json).
// With `pesquisa`, the values are set as with `avaliar` (a refused one is
// left out) and the rows of that item's look-up are printed instead.
struct TPesquisaParams {
  std::string Alias;   // an item's alias, or GRADE:COLUNA for a grid column
  std::string Filtro;
  std::string Codigo;  // only the row of this code
  int Inicio = 0;
  int Limite = 50;
};
void ComandoParams(const std::string& nome, const std::vector<std::string>& selecao = {},
                   const std::vector<std::string>& valores = {}, bool avaliar = false,
                   const std::optional<TPesquisaParams>& pesquisa = std::nullopt);
// `valores`: ALIAS=VALOR texts, positional ones first, then those of -p.
// `grades`: "[GRADE=]ARQUIVO" texts of --grade; `botoes`: --botao names;
// `semExecutar`: only the buttons are pressed (--sem-executar); `consultas`:
// "[GRADE:]COLUNA@LINHA=CODIGO" texts of --consulta; `paralelo`: the text of
// --paralelo when given ("" without a number). Several companies in the
// selection, or --paralelo, run through host/Paralelo.h.
void ComandoRun(const std::string& tela, const std::vector<std::string>& valores,
                const std::vector<std::string>& selecao = {}, const std::vector<std::string>& grades = {},
                const std::vector<std::string>& botoes = {}, bool semExecutar = false,
                const std::vector<std::string>& consultas = {},
                const std::optional<std::string>& paralelo = std::nullopt);
void ComandoExpr(const std::string& texto, const std::vector<std::string>& itens);
