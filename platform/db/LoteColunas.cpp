/*
 * Turns rows into PostgreSQL array literals, one per column, so that a single statement receives
 * them all as parameters. Where the connection is not PostgreSQL, the same rows go through the
 * row-by-row batch text instead, so both texts must describe the same insert.
 */
#include "platform/db/LoteColunas.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/detail/ValoresParametro.h"

namespace pl {

namespace {

// An array element in double quotes, its quotes and backslashes escaped.
void Texto(std::string& s, const Variant& v) {
  // The quotes keep a comma, a brace or the word NULL inside a text from being read as array
  // syntax. The text a"b becomes "a\"b".
  s += '"';
  for (char c : detail::ParaTexto(v)) {
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  s += '"';
}

}  // namespace

std::vector<Variant> ColunasEmArrays(const std::vector<std::vector<Variant>>& linhas, std::string_view tipos) {
  // All rows are checked before anything is built, because the loops below index each row by
  // column without looking at its size.
  for (const auto& l : linhas)
    if (l.size() != tipos.size())
      throw Exception("Linha com " + std::to_string(l.size()) + " valores para " + std::to_string(tipos.size()) +
                      " colunas");
  std::vector<Variant> colunas;
  colunas.reserve(tipos.size());
  for (std::size_t c = 0; c < tipos.size(); ++c) {
    // Rows (1, x) and (null, y) with tipos "IS" give {1,NULL} and {"x","y"}; position i is the
    // same row in every array.
    std::string s = "{";
    for (std::size_t i = 0; i < linhas.size(); ++i) {
      if (i) s += ',';
      const Variant& v = linhas[i][c];
      if (v.IsClear() || (v.Type() == VarType::Date && v.AsDateTime() == 0)) {
        s += "NULL";
        continue;
      }
      switch (tipos[c]) {
        case 'I': s += std::to_string(detail::ParaInteiro(v)); break;
        case 'N': s += detail::TextoReal(detail::ParaReal(v)); break;
        case 'D': s += detail::TextoData(detail::ParaData(v), true, false); break;
        case 'S': Texto(s, v); break;
        default: throw Exception(std::string("Tipo de coluna desconhecido: ") + tipos[c]);
      }
    }
    s += '}';
    colunas.emplace_back(std::move(s));
  }
  return colunas;
}

std::int64_t ExecutarSQLLoteColunas(std::string_view textoLote, std::string_view textoColunas, std::string_view tipos,
                                    const std::vector<std::vector<Variant>>& linhas, TnDMConexao* con) {
  if (linhas.empty()) return 0;
  TnDMConexao* c = con ? con : nDMConexao();
  if (!c || c->PegarTipoCon() != TTipoCon::PostgreSQL) return ExecutarSQLLote(textoLote, linhas, con);
  return ExecutarSQLDireto(textoColunas, Variant(ColunasEmArrays(linhas, tipos)), con);
}

}  // namespace pl
