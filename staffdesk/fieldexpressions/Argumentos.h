#pragma once
// Reading the argument texts of a field-expression function and asking the
// database the single-value questions the functions share. Positions are
// numbered from 1; a position past the end reads as the empty text.
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk::fe {

using Lista = pl::TListaParametros;

std::string Arg(const Lista& p, std::size_t n);
// The integer of the text, `padrao` when it is not one.
int ArgInt(const Lista& p, std::size_t n, int padrao = 0);
bool ArgEhInteiro(const Lista& p, std::size_t n);
// Raises the platform's conversion error when the text is not an integer.
int ArgIntEstrito(const Lista& p, std::size_t n);
// The number of the text (decimal comma), 0 when it is not one.
double ArgNum(const Lista& p, std::size_t n);
// The date of the text, 0 when it is not a date.
pl::TDateTime ArgData(const Lista& p, std::size_t n);
// Raises the platform's conversion error when the text is not a date.
pl::TDateTime ArgDataEstrita(const Lista& p, std::size_t n);

// The text without any single quote.
std::string SemAspas(std::string_view s);
// SQL literals of ValorParaSQL: text, integer, date.
std::string V(std::string_view texto);
std::string VInt(int valor);
std::string VData(pl::TDateTime data);

// The integer of a host external variable (0 when it is not a number).
int ExternaInt(const char* nome);

pl::Variant ValorCampo(std::string_view tabela, std::string_view coluna, std::string_view condicao);
bool TemRegistro(std::string_view tabela, std::string_view coluna, std::string_view condicao);

// The table, column list and condition of a generic look-up, as an
// expression wrote them: names must be plain identifiers and the condition
// one expression; anything else is the invalid-argument error of `funcao`.
void ValidarConsultaGenerica(std::string_view tabela, std::string_view colunas, std::string_view condicao,
                             std::string_view funcao);

// Refuses, naming the function, a column name that is not a plain one
// (letters, digits and "_", not starting with a digit).
void ValidarNomeColuna(const std::string& coluna, std::string_view funcao);

// The admission date of a contract (0 when it is not found).
pl::TDateTime PegarDataAdmFunc(int empresa, int contrato);

// An import is filling the current registration form.
bool ImportacaoEmCurso();

// "Parâmetro inválido para a função externa <NOME>".
[[noreturn]] void ParametroInvalido(std::string_view nome);
// "Erro ao buscar valor externo <NOME>".
[[noreturn]] void ErroValorExterno(std::string_view nome);

// Runs the body; any exception becomes the invalid-argument error of the name.
template <class F>
pl::Variant ComTratamento(std::string_view nome, F&& corpo) {
  try {
    return corpo();
  } catch (...) {
    ParametroInvalido(nome);
  }
}

// As ComTratamento, with the caught message after the name.
template <class F>
pl::Variant ComTratamentoEMotivo(std::string_view nome, F&& corpo) {
  try {
    return corpo();
  } catch (const std::exception& e) {
    ParametroInvalido(std::string(nome) + " " + e.what());
  }
}

// Runs the body; any exception becomes "Erro ao buscar valor externo <NOME>".
template <class F>
pl::Variant ComErroValorExterno(std::string_view nome, F&& corpo) {
  try {
    return corpo();
  } catch (...) {
    ErroValorExterno(nome);
  }
}

}  // namespace staffdesk::fe
