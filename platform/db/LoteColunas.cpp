#include "platform/db/LoteColunas.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

[[noreturn]] void ErroValor(const Variant& v, const char* tipo) {
  throw EConvertError("Valor \"" + VarToStr(v) + "\" inválido para um parâmetro " + tipo);
}

void Inteiro(std::string& s, const Variant& v) {
  long long n = 0;
  switch (v.Type()) {
    case VarType::Boolean: n = v.AsBoolean() ? 1 : 0; break;
    case VarType::Integer:
    case VarType::Int64: n = v.AsInt64(); break;
    case VarType::Double:
      if (!std::isfinite(v.AsFloat())) ErroValor(v, "inteiro");
      n = std::llround(v.AsFloat());
      break;
    case VarType::String: {
      std::int64_t i = 0;
      double d = 0;
      if (TryStrToInt64(v.AsString(), i)) n = i;
      else if (TryStrToFloat(v.AsString(), d) && std::isfinite(d)) n = std::llround(d);
      else ErroValor(v, "inteiro");
      break;
    }
    default: ErroValor(v, "inteiro");
  }
  s += std::to_string(n);
}

// The shortest fixed text that reads back as the same double.
void Numero(std::string& s, const Variant& v) {
  double d = 0;
  if (v.Type() == VarType::String) {
    if (!TryStrToFloat(v.AsString(), d)) ErroValor(v, "numérico");
  } else if (v.Type() == VarType::Boolean) {
    d = v.AsBoolean() ? 1 : 0;
  } else if (v.Type() == VarType::Date || !v.IsNumeric()) {
    ErroValor(v, "numérico");
  } else {
    d = v.AsFloat();
  }
  if (!std::isfinite(d)) throw EConvertError("Valor numérico inválido");
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
  s.append(buf, r.ptr);
}

void Data(std::string& s, const Variant& v) {
  TDateTime d = 0;
  if (v.Type() == VarType::String) {
    if (!TryStrToDateTime(v.AsString(), d)) ErroValor(v, "de data");
  } else if (v.IsNumeric() || v.Type() == VarType::Date) {
    d = v.AsDateTime();
  } else {
    ErroValor(v, "de data");
  }
  int a = 0, m = 0, dia = 0;
  DecodeDate(std::floor(d), a, m, dia);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", a, m, dia);
  s += buf;
}

// An array element in double quotes, its quotes and backslashes escaped.
void Texto(std::string& s, const Variant& v) {
  s += '"';
  for (char c : v.IsString() ? v.AsString() : VarToStr(v)) {
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  s += '"';
}

}  // namespace

std::vector<Variant> ColunasEmArrays(const std::vector<std::vector<Variant>>& linhas, std::string_view tipos) {
  for (const auto& l : linhas)
    if (l.size() != tipos.size())
      throw Exception("Linha com " + std::to_string(l.size()) + " valores para " + std::to_string(tipos.size()) +
                      " colunas");
  std::vector<Variant> colunas;
  colunas.reserve(tipos.size());
  for (std::size_t c = 0; c < tipos.size(); ++c) {
    std::string s = "{";
    for (std::size_t i = 0; i < linhas.size(); ++i) {
      if (i) s += ',';
      const Variant& v = linhas[i][c];
      if (v.IsClear() || (v.Type() == VarType::Date && v.AsDateTime() == 0)) {
        s += "NULL";
        continue;
      }
      switch (tipos[c]) {
        case 'I': Inteiro(s, v); break;
        case 'N': Numero(s, v); break;
        case 'D': Data(s, v); break;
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
