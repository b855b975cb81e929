#pragma once
// SQL literals and the conditions built from the selection texts that the
// parameter screens write ("1..3;7;10..", "1,2", "5-9").
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

// Field types of ValorParaSQL (Delphi ordinals).
constexpr int kTipoCampoTexto = 1;
constexpr int kTipoCampoInteiro = 3;
constexpr int kTipoCampoReal = 6;
constexpr int kTipoCampoData = 9;
constexpr int kTipoCampoDataHora = 11;
constexpr int kTipoCampoTimeStamp = 36;

// An SQL literal both databases read: 'O''Brien', 123, 1.5,
// DATE 'yyyy-mm-dd', TIMESTAMP 'yyyy-mm-dd hh:nn:ss'; Null, Empty and the
// zero date give NULL; booleans 1/0; an array gives its items joined by ", ".
// With a field type the value is converted first (a text that is not a
// number raises for a numeric type). Type 0 takes the value's own type.
std::string ValorParaSQL(const Variant& valor, int tipoCampo = 0);
// The literal of a date without its time, and of an integer.
std::string DataParaSQL(TDateTime d);
std::string InteiroParaSQL(int v);
// A condition on a dataset field: "NOME op literal" of its current value, or
// "NOME IS NULL" ("IS NOT NULL" for "<>") when it has none.
class TField;
std::string ValorParaSQL(const TField& campo, std::string_view operador, bool condicao);

// Inclusion kinds of a selection text.
enum TTipoInclusao : int { tiNumeric = 1, tiString = 2, tiDate = 3 };

// One item of a selection: a value, a closed range or an open one.
struct TItemInclusao {
  std::string inicio;  // "" when open below
  std::string fim;     // "" when open above
  bool faixa = false;  // false: the single value `inicio`
};

// Parses and checks a selection text: items separated by ";" or ",", ranges
// written "a..b", "a-b" (numeric and text kinds), "a.." or "..b". Numeric
// items must be digits, dates must be dates; anything else raises, so a typed
// text can never change a statement.
std::vector<TItemInclusao> StrToInclusionExV(std::string_view selecao, int tipoInclusao = tiNumeric);

// The condition restricting `coluna` to the selection; "" for an empty
// selection. With `comAnd` it begins with " AND ". Kind 2 treats codes as
// hierarchical: "01" also takes "01.xx".
std::string FilterInterval(std::string_view coluna, std::string_view selecao, int tipoInclusao = tiNumeric,
                           int reservado = 0, bool comAnd = true, int reservado2 = 0);
// Same, utillib form: (selection, flag, kind) on the column given.
std::string FiltroInclusion(std::string_view coluna, std::string_view selecao, bool comAnd,
                            int tipoInclusao = tiNumeric);

// True when the value falls in the selection (an empty selection takes all).
bool CheckInInclusion(const Variant& valor, std::string_view selecao, int tipoInclusao = tiNumeric, int reservado = 0);

// The codes in runs of consecutive values (first, last), in ascending order;
// repeated codes count once.
std::vector<std::pair<std::int64_t, std::int64_t>> FaixasConsecutivas(std::vector<std::int64_t> codigos);
// A normalised selection text from a list of codes: sorted, duplicates
// dropped, runs joined into ranges ("1;2;3;7" -> "1..3;7").
std::string MontarInclusao(const std::vector<std::int64_t>& codigos);
// Same, from a ";" or "," separated text of codes and ranges.
std::string MontarInclusion(std::string_view lista);

// The WHERE part from conditions: a leading AND/OR is dropped; "" when there
// is none. `comWhere` puts " WHERE " in front.
std::string MontarWhere(std::string_view condicoes, bool comWhere = true);
std::string MontarWhere(const std::vector<std::string>& condicoes, bool comWhere = true);

}  // namespace pl
