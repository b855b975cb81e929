/*
 * Writes values as SQL literals and turns typed selection texts into conditions. A selection
 * passes first through StrToInclusionExV, which checks every token and gives it a canonical form;
 * FilterInterval then writes the items as SQL, while CheckInInclusion tests a value against the
 * same items in memory, so the two must keep the same rules. MontarInclusao and MontarInclusion go
 * the other way, from codes back to a short selection text. MontarWhere joins the finished
 * conditions. There is no shared state, and bad input raises an exception.
 */
#include "platform/db/SqlFiltros.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"

namespace pl {
namespace {

std::string_view Aparar(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Doubles each quote inside the text so that the literal can't end early: O'Brien becomes
// 'O''Brien'.
std::string Citar(std::string_view s) {
  std::string r;
  r.reserve(s.size() + 2);
  r += '\'';
  for (char c : s) {
    if (c == '\'') r += '\'';
    r += c;
  }
  r += '\'';
  return r;
}

// The fixed format never writes an exponent, and to_chars ignores the locale, so the decimal mark
// is always a point. Infinity, NaN and a number too long for the buffer raise.
std::string NumeroSQL(double v) {
  if (!std::isfinite(v)) throw EConvertError("Valor numérico inválido para SQL");
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (res.ec != std::errc()) throw EConvertError("Valor numérico inválido para SQL");
  std::string s(buf, res.ptr);
  // Negative zero prints as "-0"; it is written as a plain zero.
  if (s == "-0") s = "0";
  return s;
}

std::string DataSQL(TDateTime d, bool comHora) {
  int a, m, dia;
  DecodeDate(d, a, m, dia);
  char buf[64];
  if (!comHora) {
    std::snprintf(buf, sizeof buf, "DATE '%04d-%02d-%02d'", a, m, dia);
  } else {
    int h, n, s, ms;
    DecodeTime(d, h, n, s, ms);
    std::snprintf(buf, sizeof buf, "TIMESTAMP '%04d-%02d-%02d %02d:%02d:%02d'", a, m, dia, h, n, s);
  }
  return buf;
}

// The tolerance, under a tenth of a millisecond, keeps rounding noise in the day fraction from
// counting as a time.
bool TemHora(TDateTime d) { return std::fabs(d - std::floor(d)) > 1e-9; }

// A text must be a whole integer once trimmed, or it raises. A double is rounded, halves away from
// zero: 2.5 gives 3 and -2.5 gives -3.
std::int64_t InteiroDe(const Variant& v) {
  if (v.Type() == VarType::String) {
    std::int64_t r;
    // Held in a local because the view `t` points into it and is still read by the error message.
    const std::string texto = v.AsString();
    std::string_view t = Aparar(texto);
    if (!TryStrToInt64(t, r)) throw EConvertError("\"" + std::string(t) + "\" não é um número inteiro válido");
    return r;
  }
  if (v.Type() == VarType::Double) return static_cast<std::int64_t>(std::llround(v.AsFloat()));
  return v.AsInt64();
}

double RealDe(const Variant& v) {
  if (v.Type() == VarType::String) {
    double r;
    const std::string texto = v.AsString();
    std::string_view t = Aparar(texto);
    if (!TryStrToFloat(t, r)) throw EConvertError("\"" + std::string(t) + "\" não é um número válido");
    return r;
  }
  return v.AsFloat();
}

TDateTime DataDe(const Variant& v) {
  if (v.Type() == VarType::String) return StrToDateTime(Aparar(v.AsString()));
  return v.AsDateTime();
}

bool SoDigitos(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Checks one token of the given kind and gives it in canonical text form.
std::string ValidarToken(std::string_view token, int tipo, std::string_view selecao) {
  // Always throws, so the code after a call to it runs just for a good token.
  auto erro = [&]() -> std::string {
    throw Exception("Seleção inválida \"" + std::string(selecao) + "\": \"" + std::string(token) +
                    "\" não é " + (tipo == tiDate ? "uma data" : tipo == tiString ? "um código" : "um código numérico"));
  };
  if (tipo == tiDate) {
    TDateTime d;
    if (!TryStrToDateTime(token, d)) erro();
    // A date is kept as its whole day number, which drops the time and lets LiteralDoToken and
    // CheckInInclusion read it back with stod.
    return std::to_string(static_cast<long long>(std::floor(d)));
  }
  if (tipo == tiString) {
    if (token.empty()) erro();
    for (char c : token) {
      unsigned char u = static_cast<unsigned char>(c);
      // Control characters, quotes, ";" and "%" are refused, the last because FilterInterval also
      // puts codes inside LIKE patterns.
      if (u < 0x20 || c == '\'' || c == '"' || c == ';' || c == '%') erro();
    }
    return std::string(token);
  }
  bool negativo = token.size() > 1 && token[0] == '-';
  std::string_view digitos = negativo ? token.substr(1) : token;
  // Eighteen digits fit in 64 bits, so the stoll in MontarInclusion can't overflow.
  if (!SoDigitos(digitos) || digitos.size() > 18) erro();
  // Leading zeros go but the last digit stays: "007" gives "7" and "000" gives "0".
  size_t i = 0;
  while (i + 1 < digitos.size() && digitos[i] == '0') ++i;
  return (negativo ? "-" : "") + std::string(digitos.substr(i));
}

// Expects a token that ValidarToken returned. A numeric one is written as it is, without quotes,
// because it holds just digits and perhaps a sign.
std::string LiteralDoToken(const std::string& t, int tipo) {
  if (tipo == tiDate) return DataSQL(std::stod(t), false);
  if (tipo == tiString) return Citar(t);
  return t;
}

}  // namespace

std::string DataParaSQL(TDateTime d) { return ValorParaSQL(Variant::FromDate(DateOf(d)), kTipoCampoData); }

std::string InteiroParaSQL(int v) { return ValorParaSQL(Variant(v), kTipoCampoInteiro); }

// The null test comes first, so a null gives NULL whatever the field type. Field types without a
// case of their own, 0 among them, fall through to the second switch, which goes by the value's
// own type.
std::string ValorParaSQL(const Variant& valor, int tipoCampo) {
  if (valor.IsClear()) return "NULL";
  if (valor.IsArray()) {
    std::string r;
    for (const Variant& item : valor.AsArray()) {
      if (!r.empty()) r += ", ";
      r += ValorParaSQL(item, tipoCampo);
    }
    // An empty array gives NULL, so an IN list built from it still has an item.
    return r.empty() ? "NULL" : r;
  }
  switch (tipoCampo) {
    case 1: case 16: case 23: case 24:  // texts and memos
      return Citar(VarToStr(valor));
    case 2: case 3: case 4: case 14: case 25:  // integers
      return std::to_string(InteiroDe(valor));
    case 6: case 7: case 8: case 37:  // float, currency, BCD
      return NumeroSQL(RealDe(valor));
    case 5:
      return VarToBoolDef(valor, false) ? "1" : "0";
    case 9: {
      TDateTime d = DataDe(valor);
      // Day zero stands for "no date"; for other values floor removes the time before the literal
      // is written.
      return d == 0 ? "NULL" : DataSQL(std::floor(d), false);
    }
    case 11: case 36: {
      TDateTime d = DataDe(valor);
      return d == 0 ? "NULL" : DataSQL(d, true);
    }
    default:
      break;
  }
  switch (valor.Type()) {
    case VarType::Boolean:
      return valor.AsBoolean() ? "1" : "0";
    case VarType::Integer:
    case VarType::Int64:
      return std::to_string(valor.AsInt64());
    case VarType::Double:
      return NumeroSQL(valor.AsFloat());
    case VarType::Date: {
      TDateTime d = valor.AsDateTime();
      if (d == 0) return "NULL";
      // A date value without a field type becomes a TIMESTAMP just when it carries a time,
      // otherwise a DATE.
      return DataSQL(d, TemHora(d));
    }
    default:
      return Citar(valor.AsString());
  }
}

std::string ValorParaSQL(const TField& campo, std::string_view operador, bool) {
  std::string op(Aparar(operador));
  // A comparison with NULL is never true in SQL, so a field without a value gets a null test.
  // Every operator other than "<>" and "!=" gives IS NULL, even "<" or ">".
  if (campo.IsNull()) return campo.FieldName() + (op == "<>" || op == "!=" ? " IS NOT NULL" : " IS NULL");
  return campo.FieldName() + " " + op + " " + ValorParaSQL(campo.AsVariant(), campo.DataType());
}

std::vector<TItemInclusao> StrToInclusionExV(std::string_view selecao, int tipo) {
  std::vector<TItemInclusao> itens;
  std::string_view resto = Aparar(selecao);
  size_t ini = 0;
  // The loop runs one step past the end so that the last item, which has no separator after it, is
  // closed too.
  for (size_t i = 0; i <= resto.size(); ++i) {
    if (i < resto.size() && resto[i] != ';' && resto[i] != ',') continue;
    std::string_view item = Aparar(resto.substr(ini, i - ini));
    ini = i + 1;
    // Blank items are skipped: "1;;2;" gives two items.
    if (item.empty()) continue;
    TItemInclusao r;
    size_t pp = item.find("..");
    size_t hifen = std::string_view::npos;
    // The hyphen isn't tried for dates, whose own text may contain it; a date range needs "..".
    if (pp == std::string_view::npos && tipo != tiDate) {
      // "a-b"; a leading "-" is a sign ("-1" selects nothing)
      size_t h = item.find('-', 1);
      // Needs text after the hyphen and no further one beyond the next character, which may be a
      // sign: "5-9" is 5 to 9 and "-5--1" is -5 to -1, but "1-2-3" is no range and raises as a
      // number.
      if (h != std::string_view::npos && h + 1 < item.size() && item.find('-', h + 2) == std::string_view::npos)
        hifen = h;
    }
    if (pp != std::string_view::npos || hifen != std::string_view::npos) {
      size_t sep = pp != std::string_view::npos ? pp : hifen;
      size_t tam = pp != std::string_view::npos ? 2 : 1;
      std::string_view a = Aparar(item.substr(0, sep)), b = Aparar(item.substr(sep + tam));
      if (a.empty() && b.empty()) ValidarToken(item, tipo, selecao);
      if (tam == 1 && (a.empty() || b.empty())) ValidarToken(item, tipo, selecao);
      r.faixa = true;
      if (!a.empty()) r.inicio = ValidarToken(a, tipo, selecao);
      if (!b.empty()) r.fim = ValidarToken(b, tipo, selecao);
    } else {
      r.inicio = ValidarToken(item, tipo, selecao);
    }
    itens.push_back(std::move(r));
  }
  return itens;
}

// Single values are gathered into one "=" or IN, and ranges get a condition each. For column COD,
// "1..3;7;10.." gives " AND (COD = 7 OR COD BETWEEN 1 AND 3 OR COD >= 10)".
std::string FilterInterval(std::string_view coluna, std::string_view selecao, int tipo, int, bool comAnd, int) {
  std::vector<TItemInclusao> itens = StrToInclusionExV(selecao, tipo);
  if (itens.empty()) return "";
  std::string col(Aparar(coluna));
  std::vector<std::string> partes;
  std::vector<std::string> valores;
  for (const auto& it : itens) {
    if (!it.faixa) {
      // The dot in the pattern limits the match to children: "01" takes "01.05" but not "010".
      if (tipo == tiString)
        partes.push_back("(" + col + " = " + Citar(it.inicio) + " OR " + col + " LIKE " + Citar(it.inicio + ".%") + ")");
      else
        valores.push_back(LiteralDoToken(it.inicio, tipo));
      continue;
    }
    std::string a = it.inicio.empty() ? "" : LiteralDoToken(it.inicio, tipo);
    std::string b = it.fim.empty() ? "" : LiteralDoToken(it.fim, tipo);
    std::string cond;
    if (!a.empty() && !b.empty())
      cond = col + " BETWEEN " + a + " AND " + b;
    else if (!a.empty())
      cond = col + " >= " + a;
    else
      cond = col + " <= " + b;
    // Children of the upper end sort after it, so BETWEEN alone would miss them: "01..02" must
    // also take "02.05".
    if (tipo == tiString && !it.fim.empty()) cond = "(" + cond + " OR " + col + " LIKE " + Citar(it.fim + ".%") + ")";
    partes.push_back(cond);
  }
  if (valores.size() == 1)
    partes.insert(partes.begin(), col + " = " + valores[0]);
  else if (!valores.empty()) {
    std::string lista;
    for (const auto& v : valores) lista += (lista.empty() ? "" : ", ") + v;
    partes.insert(partes.begin(), col + " IN (" + lista + ")");
  }
  std::string cond;
  for (const auto& p : partes) cond += (cond.empty() ? "" : " OR ") + p;
  // The parentheses keep these ORs together when the caller adds further conditions with AND.
  cond = "(" + cond + ")";
  return comAnd ? " AND " + cond : cond;
}

std::string FiltroInclusion(std::string_view coluna, std::string_view selecao, bool comAnd, int tipoInclusao) {
  return FilterInterval(coluna, selecao, tipoInclusao, 0, comAnd, 0);
}

bool CheckInInclusion(const Variant& valor, std::string_view selecao, int tipo, int) {
  std::vector<TItemInclusao> itens = StrToInclusionExV(selecao, tipo);
  if (itens.empty()) return true;
  // Tested after the empty selection: a null value passes when nothing is selected and fails any
  // real selection, as it would in SQL.
  if (valor.IsClear()) return false;
  // Codes are compared as text and the other kinds as numbers, so 10 is above 9 as a number but
  // below it as a code.
  auto comparar = [&](const std::string& token) -> int {
    // value <=> token
    if (tipo == tiString) return VarToStr(valor).compare(token);
    double v = tipo == tiDate ? std::floor(DataDe(valor)) : RealDe(valor);
    double t = std::stod(token);
    return v < t ? -1 : v > t ? 1 : 0;
  };
  // The in-memory twin of the LIKE pattern in FilterInterval: the value must be longer than the
  // token, start with it and go on with a dot.
  auto filho = [&](const std::string& token) {
    std::string s = VarToStr(valor);
    return tipo == tiString && s.size() > token.size() && s.compare(0, token.size(), token) == 0 && s[token.size()] == '.';
  };
  for (const auto& it : itens) {
    if (!it.faixa) {
      if (comparar(it.inicio) == 0 || filho(it.inicio)) return true;
      continue;
    }
    bool acima = it.inicio.empty() || comparar(it.inicio) >= 0;
    bool abaixo = it.fim.empty() || comparar(it.fim) <= 0 || filho(it.fim);
    if (acima && abaixo) return true;
  }
  return false;
}

// Sorting and dropping repeats first means a run grows just when the next code is one above its
// end: 7, 2, 1, 3, 2 gives (1, 3) and (7, 7).
std::vector<std::pair<std::int64_t, std::int64_t>> FaixasConsecutivas(std::vector<std::int64_t> codigos) {
  std::sort(codigos.begin(), codigos.end());
  codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
  std::vector<std::pair<std::int64_t, std::int64_t>> faixas;
  for (std::int64_t c : codigos) {
    if (!faixas.empty() && faixas.back().second + 1 == c)
      faixas.back().second = c;
    else
      faixas.emplace_back(c, c);
  }
  return faixas;
}

std::string MontarInclusao(const std::vector<std::int64_t>& codigos) {
  std::string r;
  for (const auto& [inicial, final] : FaixasConsecutivas(codigos)) {
    if (!r.empty()) r += ';';
    r += std::to_string(inicial);
    // A range needs three codes or more; two neighbours stay separate, so 1, 2 and 7 give "1;2;7".
    if (final > inicial + 1)
      r += ".." + std::to_string(final);
    else if (final == inicial + 1)
      r += ";" + std::to_string(final);
  }
  return r;
}

// Single codes are sorted and joined into runs; ranges follow as typed, without being merged with
// them. "3;1;5-9;2" gives "1..3;5..9".
std::string MontarInclusion(std::string_view lista) {
  std::vector<TItemInclusao> itens = StrToInclusionExV(lista, tiNumeric);
  std::vector<std::int64_t> codigos;
  std::string faixas;
  for (const auto& it : itens) {
    if (!it.faixa) {
      codigos.push_back(std::stoll(it.inicio));
    } else {
      faixas += ";" + it.inicio + ".." + it.fim;
    }
  }
  std::string r = MontarInclusao(codigos);
  // With ranges alone there is nothing before the first ";", so it is cut.
  if (r.empty() && !faixas.empty()) return faixas.substr(1);
  return r + faixas;
}

std::string MontarWhere(std::string_view condicoes, bool comWhere) {
  std::string_view c = Aparar(condicoes);
  auto tirarConectivo = [&](std::string_view palavra) {
    // The word must be followed by white space, so a column such as ORDEM doesn't lose its "OR".
    if (c.size() > palavra.size() && std::isspace(static_cast<unsigned char>(c[palavra.size()]))) {
      bool igual = true;
      for (size_t i = 0; i < palavra.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(c[i])) != palavra[i]) igual = false;
      if (igual) c = Aparar(c.substr(palavra.size()));
    }
  };
  tirarConectivo("AND");
  tirarConectivo("OR");
  if (c.empty()) return "";
  return comWhere ? " WHERE " + std::string(c) : std::string(c);
}

// Each condition loses its own leading connective, blank ones are skipped and the rest are joined
// by AND: " AND A = 1", "" and "B = 2" give " WHERE A = 1 AND B = 2". No parentheses are added, so
// a condition with an OR must bring its own.
std::string MontarWhere(const std::vector<std::string>& condicoes, bool comWhere) {
  std::string junto;
  for (const auto& c : condicoes) {
    const std::string p = MontarWhere(c, false);
    if (p.empty()) continue;
    junto += (junto.empty() ? "" : " AND ") + p;
  }
  return MontarWhere(junto, comWhere);
}

}  // namespace pl
