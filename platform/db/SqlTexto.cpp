/*
 * Translates the program's SQL into the form of the connected database and prepares its
 * parameters. ProcessarSQL runs the stages in a fixed order: comments are removed, the statement's
 * kind is found, {...} escapes are expanded, Firebird phrases are converted for PostgreSQL, and
 * parameters are renumbered. There is no full parser: the scanners walk the text by index and ask
 * FimDeLiteral at each step, so that nothing inside a literal is taken for syntax. IndiceDoOrderBy
 * and SepararComandos use the same scanners on a finished query and on a script.
 */
#include "platform/db/SqlTexto.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Exceptions.h"

namespace pl {
namespace {

// The cast is needed because the ctype functions are undefined for negative values, which a plain
// char above 127 can be.
bool EhLetra(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
// "$" counts as part of a name, as in RDB$DATABASE.
bool EhCharIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }
bool EhEspaco(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Maiusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

std::string_view Aparar(std::string_view s) {
  while (!s.empty() && EhEspaco(s.front())) s.remove_prefix(1);
  while (!s.empty() && EhEspaco(s.back())) s.remove_suffix(1);
  return s;
}

bool IgualSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// When s[i] opens a literal, a quoted identifier, a comment or a dollar-quoted
// body, the index just after it; otherwise i. An unterminated one runs to the end.
size_t FimDeLiteral(std::string_view s, size_t i) {
  char c = s[i];
  // A doubled quote stands for one quote and doesn't end the literal, so 'O''Brien' is skipped as
  // a single piece.
  if (c == '\'' || c == '"') {
    size_t j = i + 1;
    while (j < s.size()) {
      if (s[j] == c) {
        if (j + 1 < s.size() && s[j + 1] == c) {
          j += 2;
          continue;
        }
        return j + 1;
      }
      ++j;
    }
    return s.size();
  }
  // The newline is left outside the comment, so the lines around it stay apart.
  if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
    size_t j = s.find('\n', i);
    return j == std::string_view::npos ? s.size() : j;
  }
  if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
    size_t j = s.find("*/", i + 2);
    return j == std::string_view::npos ? s.size() : j + 2;
  }
  // A "$" right after a name character belongs to that name and opens nothing.
  if (c == '$' && (i == 0 || !EhCharIdent(s[i - 1]))) {
    size_t j = i + 1;
    while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
    if (j < s.size() && s[j] == '$') {
      // The tag includes both dollar signs, "$$" or "$body$", and just the same tag closes the
      // body, so other dollar signs may appear inside it.
      std::string_view tag = s.substr(i, j - i + 1);
      size_t fim = s.find(tag, j + 1);
      return fim == std::string_view::npos ? s.size() : fim + tag.size();
    }
  }
  return i;
}

// Meaningful just where FimDeLiteral has found something at `i`; it tells a comment from a
// literal.
bool EhComentario(std::string_view s, size_t i) {
  return i + 1 < s.size() && ((s[i] == '-' && s[i + 1] == '-') || (s[i] == '/' && s[i + 1] == '*'));
}

// Drops comments (each becomes one blank) so that no later scanner sees them.
std::string SemComentarios(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    size_t j = FimDeLiteral(s, i);
    if (j != i) {
      if (EhComentario(s, i))
        out += ' ';
      else
        out.append(s.substr(i, j - i));
      i = j;
    } else {
      out += s[i++];
    }
  }
  return out;
}

// Splits at commas of the top level (parentheses and literals respected).
std::vector<std::string> SepararArgumentos(std::string_view s) {
  // "X, F(1, 2)" gives two arguments, because the second comma is one level down.
  std::vector<std::string> args;
  int nivel = 0;
  size_t ini = 0, i = 0;
  while (i < s.size()) {
    size_t j = FimDeLiteral(s, i);
    if (j != i) {
      i = j;
      continue;
    }
    char c = s[i];
    if (c == '(')
      ++nivel;
    else if (c == ')')
      --nivel;
    else if (c == ',' && nivel == 0) {
      args.emplace_back(Aparar(s.substr(ini, i - ini)));
      ini = i + 1;
    }
    ++i;
  }
  std::string_view ultimo = Aparar(s.substr(ini));
  // A blank text gives no arguments at all, while "A," gives two, the second empty. The argument
  // count check in Traduzir relies on this to refuse a missing argument.
  if (!ultimo.empty() || !args.empty()) args.emplace_back(ultimo);
  return args;
}

// Index of the ')' matching the '(' at s[i], or npos.
size_t FechaParentese(std::string_view s, size_t i) {
  // The caller must pass the index of a "("; the depth then returns to zero at its partner.
  int nivel = 0;
  while (i < s.size()) {
    size_t j = FimDeLiteral(s, i);
    if (j != i) {
      i = j;
      continue;
    }
    if (s[i] == '(')
      ++nivel;
    else if (s[i] == ')' && --nivel == 0)
      return i;
    ++i;
  }
  return std::string_view::npos;
}

// Declared as not returning, so functions may end in a call to it without a return value.
[[noreturn]] void ErroEscape(std::string_view escape, const std::string& motivo) {
  throw Exception("Escape SQL inválido {" + std::string(escape) + "}: " + motivo);
}

// Accepts a unit bare, quoted or with the ODBC prefix, in either case: DAY, 'day' and SQL_TSI_DAY
// all give "DAY". Just the listed units pass, since the result is written straight into the SQL.
std::string Unidade(std::string_view escape, std::string_view arg) {
  std::string u = Maiusculas(Aparar(arg));
  if (u.size() >= 2 && u.front() == '\'' && u.back() == '\'') u = u.substr(1, u.size() - 2);
  if (u.rfind("SQL_TSI_", 0) == 0) u = u.substr(8);
  if (u == "FRAC_SECOND") u = "MILLISECOND";
  static const char* const kUnidades[] = {"YEAR", "MONTH", "WEEK", "DAY", "HOUR", "MINUTE", "SECOND", "MILLISECOND"};
  for (const char* k : kUnidades)
    if (u == k) return u;
  ErroEscape(escape, "unidade de tempo desconhecida \"" + std::string(Aparar(arg)) + "\"");
}

// A value that can stand in front of a unit without parentheses.
bool EhTermoSimples(std::string_view s) {
  if (s.empty()) return false;
  // "-5", ":N" and "A.DIAS" are simple; "A + 1" and "F(X)" are not. The colon is accepted because
  // parameters are still in the text when escapes are expanded.
  size_t i = (s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (!EhCharIdent(s[i]) && s[i] != '.' && s[i] != ':') return false;
  return true;
}

std::string Extrair(std::string_view escape, std::string parte, const std::string& valor, TTipoCon tipoCon) {
  parte = Maiusculas(Aparar(parte));
  static const char* const kPartes[] = {"YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND", "WEEK", "WEEKDAY", "YEARDAY"};
  if (std::none_of(std::begin(kPartes), std::end(kPartes), [&](const char* k) { return parte == k; }))
    ErroEscape(escape, "parte de data desconhecida \"" + parte + "\"");
  // PostgreSQL has other names for these two parts. Its DOY counts from 1 where Firebird's YEARDAY
  // counts from 0, so 1 is taken off and January 1st gives 0 on both.
  if (tipoCon == TTipoCon::PostgreSQL) {
    if (parte == "WEEKDAY") return "CAST(EXTRACT(DOW FROM " + valor + ") AS INTEGER)";
    if (parte == "YEARDAY") return "CAST(EXTRACT(DOY FROM " + valor + ") - 1 AS INTEGER)";
  }
  return "CAST(EXTRACT(" + parte + " FROM " + valor + ") AS INTEGER)";
}

// A row limit read at the start of a SELECT that PostgreSQL wants at its end: the parenthesis
// depth where it was found, and its expression.
struct LimitePendente {
  int nivel;
  std::string n;
};

// Expands the {...} escapes from the inside out: Expandir finds each one, expands its content by
// calling itself, and hands the result to Traduzir. The target database is the one thing an object
// holds; the pending limits belong to each call of Expandir.
class Expansor {
 public:
  explicit Expansor(TTipoCon tipoCon) : tipoCon_(tipoCon) {}

  // "SELECT {LIMIT(5)} A FROM T" becomes "SELECT FIRST 5 A FROM T" on Firebird. On PostgreSQL the
  // escape writes nothing where it stands, and " LIMIT 5" is added after T.
  std::string Expandir(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 16);
    std::vector<LimitePendente> pendentes;
    int nivel = 0;
    size_t i = 0;
    while (i < s.size()) {
      size_t j = FimDeLiteral(s, i);
      if (j != i) {
        out.append(s.substr(i, j - i));
        i = j;
        continue;
      }
      char c = s[i];
      if (c == '(') {
        ++nivel;
      } else if (c == ')') {
        // Must run before the depth drops and before the ")" is written: a limit read inside these
        // parentheses carries the inner depth and belongs in front of the ")".
        FecharLimites(out, pendentes, nivel);
        --nivel;
      } else if (c == '}') {
        throw Exception("Escape SQL sem abertura \"{\" no texto: " + std::string(s));
      } else if (c == '{') {
        size_t fim = FechaChave(s, i);
        // Inner escapes go first, so Traduzir sees plain SQL in its arguments.
        std::string interno = Expandir(s.substr(i + 1, fim - i - 1));
        std::string limite;
        std::string texto = Traduzir(interno, limite);
        // A limit comes back just for PostgreSQL; in that case there is no text to write here.
        if (!limite.empty())
          pendentes.push_back({nivel, limite});
        else
          out += texto;
        i = fim + 1;
        continue;
      }
      out += c;
      ++i;
    }
    // Limits left over belong to the outer SELECT. Blanks and a final ";" are removed first, or
    // LIMIT would land after the end of the statement.
    if (!pendentes.empty()) {
      while (!out.empty() && (EhEspaco(out.back()) || out.back() == ';')) out.pop_back();
      for (auto it = pendentes.rbegin(); it != pendentes.rend(); ++it) out += " LIMIT " + it->n;
    }
    return out;
  }

 private:
  TTipoCon tipoCon_;

  // For "(SELECT {LIMIT(1)} X FROM T)" this adds " LIMIT 1" after T, inside the parentheses.
  // Limits of outer depths stay in the list until their own ")" or the end of the text.
  static void FecharLimites(std::string& out, std::vector<LimitePendente>& pend, int nivel) {
    while (!pend.empty() && pend.back().nivel == nivel) {
      while (!out.empty() && EhEspaco(out.back())) out.pop_back();
      out += " LIMIT " + pend.back().n;
      pend.pop_back();
    }
  }

  // Nested braces are counted and those in literals skipped. An escape that never closes raises,
  // showing at most 60 characters of it.
  static size_t FechaChave(std::string_view s, size_t i) {
    int nivel = 0;
    size_t k = i;
    while (k < s.size()) {
      size_t j = FimDeLiteral(s, k);
      if (j != k) {
        k = j;
        continue;
      }
      if (s[k] == '{')
        ++nivel;
      else if (s[k] == '}' && --nivel == 0)
        return k;
      ++k;
    }
    throw Exception("Escape SQL sem fechamento \"}\": " + std::string(s.substr(i, 60)));
  }

  // The database form of one escape whose inner escapes are already expanded.
  // {LIMIT(n)} on PostgreSQL gives "" and n in `limite`.
  std::string Traduzir(std::string_view interno, std::string& limite) {
    std::string_view e = Aparar(interno);
    // The ODBC prefix is optional: {fn NOW()} and {NOW()} mean the same.
    if (e.size() > 3 && IgualSemCaixa(e.substr(0, 3), "fn ")) e = Aparar(e.substr(3));
    size_t k = 0;
    while (k < e.size() && EhCharIdent(e[k])) ++k;
    std::string nome = Maiusculas(e.substr(0, k));
    std::string_view resto = Aparar(e.substr(k));
    std::vector<std::string> args;
    bool temParenteses = false;
    // An escape may have no parentheses, as {CURDATE}. When something follows the name it must be
    // one balanced argument list with nothing after it.
    if (!resto.empty()) {
      if (resto.front() != '(') ErroEscape(interno, "esperado \"(\" após " + nome);
      size_t fecha = FechaParentese(resto, 0);
      if (fecha == std::string_view::npos || !Aparar(resto.substr(fecha + 1)).empty())
        ErroEscape(interno, "parênteses desbalanceados");
      args = SepararArgumentos(resto.substr(1, fecha - 1));
      temParenteses = true;
    }
    // Raises on a wrong count and on an empty argument, so the branches below can index `args`
    // freely once it has passed.
    auto exigir = [&](size_t minimo, size_t maximo) {
      if (args.size() < minimo || args.size() > maximo || std::any_of(args.begin(), args.end(), [](auto& a) { return a.empty(); }))
        ErroEscape(interno, "número de argumentos inválido para " + nome);
    };
    bool pg = tipoCon_ == TTipoCon::PostgreSQL;

    if (nome == "LIMIT") {
      exigir(1, 1);
      if (pg) {
        limite = args[0];
        return "";
      }
      // Firebird takes a bare number or parameter after FIRST; an expression such as A + 1 needs
      // parentheses.
      return EhTermoSimples(args[0]) ? "FIRST " + args[0] : "FIRST (" + args[0] + ")";
    }
    if (nome == "TIMESTAMPADD") {
      exigir(3, 3);
      std::string u = Unidade(interno, args[0]);
      // {TIMESTAMPADD(SQL_TSI_DAY, 30, D)} gives PL_TIMESTAMPADD('DAY', 30, D) here and DATEADD(30
      // DAY TO D) on Firebird, where the unit is a keyword and not a text.
      if (pg) return "PL_TIMESTAMPADD('" + u + "', " + args[1] + ", " + args[2] + ")";
      std::string n = EhTermoSimples(args[1]) ? args[1] : "(" + args[1] + ")";
      return "DATEADD(" + n + " " + u + " TO " + args[2] + ")";
    }
    if (nome == "TIMESTAMPDIFF") {
      exigir(3, 3);
      std::string u = Unidade(interno, args[0]);
      if (pg) return "PL_TIMESTAMPDIFF('" + u + "', " + args[1] + ", " + args[2] + ")";
      return "DATEDIFF(" + u + " FROM " + args[1] + " TO " + args[2] + ")";
    }
    if (nome == "EXTRACT") {
      // The FROM form has no comma and so arrives as a single argument. If it doesn't match, the
      // count check below refuses it.
      if (args.size() == 1) {
        // {EXTRACT(DAY FROM X)}
        std::string_view a = args[0];
        size_t p = 0;
        while (p < a.size() && EhCharIdent(a[p])) ++p;
        std::string_view depois = Aparar(a.substr(p));
        if (depois.size() > 5 && IgualSemCaixa(depois.substr(0, 5), "FROM ") )
          return Extrair(interno, std::string(a.substr(0, p)), std::string(Aparar(depois.substr(5))), tipoCon_);
      }
      exigir(2, 2);
      return Extrair(interno, args[0], args[1], tipoCon_);
    }
    if (nome == "YEAR" || nome == "MONTH" || nome == "DAY") {
      exigir(1, 1);
      return Extrair(interno, nome, args[0], tipoCon_);
    }
    if (nome == "SUBSTRING") {
      exigir(2, 3);
      if (args.size() == 2) return "SUBSTRING(" + args[0] + " FROM " + args[1] + ")";
      return "SUBSTRING(" + args[0] + " FROM " + args[1] + " FOR " + args[2] + ")";
    }
    if (nome == "IFNULL") {
      exigir(2, 2);
      return "COALESCE(" + args[0] + ", " + args[1] + ")";
    }
    // The outer parentheses keep the joined text one operand of the surrounding expression. As
    // "||" is used, one null part makes the whole result null.
    if (nome == "CONCAT") {
      exigir(2, 64);
      std::string r = "(" + args[0];
      for (size_t a = 1; a < args.size(); ++a) r += " || " + args[a];
      return r + ")";
    }
    if (nome == "REPLACE") {
      exigir(3, 3);
      return "REPLACE(" + args[0] + ", " + args[1] + ", " + args[2] + ")";
    }
    if (nome == "LEFT") {
      exigir(2, 2);
      return "LEFT(" + args[0] + ", " + args[1] + ")";
    }
    if (nome == "CURDATE" || nome == "CURRENT_DATE") {
      if (!args.empty()) ErroEscape(interno, nome + " não leva argumentos");
      return "CURRENT_DATE";
    }
    if (nome == "CURRENT_TIMESTAMP" || nome == "NOW") {
      if (!args.empty()) ErroEscape(interno, nome + " não leva argumentos");
      // PostgreSQL's CURRENT_TIMESTAMP carries a time zone; LOCALTIMESTAMP is the form without
      // one.
      return pg ? "LOCALTIMESTAMP" : "CURRENT_TIMESTAMP";
    }
    (void)temParenteses;
    // An unknown name raises instead of passing through, so a misspelt escape fails before the
    // database sees it.
    ErroEscape(interno, "função desconhecida");
  }
};

// Whole-word, case-insensitive match of `palavra` at s[i].
bool PalavraEm(std::string_view s, size_t i, std::string_view palavra) {
  // This length test must stay first: callers pass positions that may already be at the end of the
  // text.
  if (i + palavra.size() > s.size()) return false;
  if (i > 0 && EhCharIdent(s[i - 1])) return false;
  if (!IgualSemCaixa(s.substr(i, palavra.size()), palavra)) return false;
  size_t f = i + palavra.size();
  return f == s.size() || !EhCharIdent(s[f]);
}

// Returns the text's length when just blanks remain, so callers test the bound before they read.
size_t PularEspacos(std::string_view s, size_t i) {
  while (i < s.size() && EhEspaco(s[i])) ++i;
  return i;
}

// Accepts a digit in first place too, so it reads whole numbers as well as names; the same index
// back means nothing was read.
size_t LerIdent(std::string_view s, size_t i) {
  while (i < s.size() && EhCharIdent(s[i])) ++i;
  return i;
}

std::string Minusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// The PostgreSQL forms of the few Firebird-only phrases the texts use.
std::string ConverterParaPostgreSQL(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    size_t j = FimDeLiteral(s, i);
    if (j != i) {
      out.append(s.substr(i, j - i));
      i = j;
      continue;
    }
    // Just a step of exactly 1 is converted: GEN_ID(G, 1) becomes nextval('g'). Another step, such
    // as 0 to read the current value, has no equal in nextval and is left as written.
    if (PalavraEm(s, i, "GEN_ID")) {
      size_t p = PularEspacos(s, i + 6);
      if (p < s.size() && s[p] == '(') {
        size_t a = PularEspacos(s, p + 1);
        size_t b = LerIdent(s, a);
        size_t c = PularEspacos(s, b);
        if (b > a && c < s.size() && s[c] == ',') {
          size_t d = PularEspacos(s, c + 1);
          size_t e = d;
          while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) ++e;
          size_t f = PularEspacos(s, e);
          if (s.substr(d, e - d) == "1" && f < s.size() && s[f] == ')') {
            // Lower case because PostgreSQL folds unquoted names that way.
            out += "nextval('" + Minusculas(s.substr(a, b - a)) + "')";
            i = f + 1;
            continue;
          }
        }
      }
    }
    // The standard form of the same request: NEXT VALUE FOR G also gives nextval('g').
    if (PalavraEm(s, i, "NEXT")) {
      size_t a = PularEspacos(s, i + 4);
      if (PalavraEm(s, a, "VALUE")) {
        size_t b = PularEspacos(s, a + 5);
        if (PalavraEm(s, b, "FOR")) {
          size_t c = PularEspacos(s, b + 3);
          size_t d = LerIdent(s, c);
          if (d > c) {
            out += "nextval('" + Minusculas(s.substr(c, d - c)) + "')";
            i = d;
            continue;
          }
        }
      }
    }
    // PostgreSQL allows a SELECT without FROM, so Firebird's one-row table is dropped with its
    // keyword: "SELECT 1 FROM RDB$DATABASE" leaves "SELECT 1 ".
    if (PalavraEm(s, i, "FROM")) {
      size_t a = PularEspacos(s, i + 4);
      if (PalavraEm(s, a, "RDB$DATABASE")) {
        i = a + 12;
        continue;
      }
    }
    if (PalavraEm(s, i, "LIST")) {
      size_t p = PularEspacos(s, i + 4);
      if (p < s.size() && s[p] == '(') {
        size_t fecha = FechaParentese(s, p);
        if (fecha != std::string_view::npos) {
          // The argument is converted by a call of its own, because the scan resumes after the
          // closing parenthesis and would not visit it.
          std::string interno = ConverterParaPostgreSQL(s.substr(p + 1, fecha - p - 1));
          std::vector<std::string> args = SepararArgumentos(interno);
          if (args.size() == 1 || args.size() == 2) {
            std::string valor = args[0], distinto;
            if (PalavraEm(valor, 0, "DISTINCT")) {
              distinto = "DISTINCT ";
              valor = std::string(Aparar(std::string_view(valor).substr(8)));
            }
            // STRING_AGG needs a text value and an explicit separator, where LIST takes other
            // types and defaults to a comma: LIST(DISTINCT COD) gives STRING_AGG(DISTINCT CAST(COD
            // AS TEXT), ',').
            out += "STRING_AGG(" + distinto + "CAST(" + valor + " AS TEXT), " + (args.size() == 2 ? args[1] : "','") + ")";
            i = fecha + 1;
            continue;
          }
        }
      }
    }
    // A word that no rule above took is copied whole, so the rules are next tried after its end.
    if (EhCharIdent(s[i])) {
      size_t f = LerIdent(s, i);
      out.append(s.substr(i, f - i));
      i = f;
      continue;
    }
    out += s[i++];
  }
  return out;
}

// First keyword of the text, upper case, and the one after it.
void PrimeirasPalavras(std::string_view s, std::string& p1, std::string& p2) {
  // Opening parentheses are skipped so that "(SELECT ...) UNION ..." is still seen to start with
  // SELECT.
  size_t i = 0;
  while (i < s.size() && (EhEspaco(s[i]) || s[i] == '(')) ++i;
  size_t f = LerIdent(s, i);
  p1 = Maiusculas(s.substr(i, f - i));
  size_t a = PularEspacos(s, f);
  size_t b = LerIdent(s, a);
  p2 = Maiusculas(s.substr(a, b - a));
}

// Index of the first top-level AS keyword (the start of a block's body).
size_t InicioDoCorpo(std::string_view s) {
  // An AS inside parentheses, as in CAST(X AS INTEGER), doesn't count. Without a top-level AS the
  // result is the text's length, so the whole block is treated as header.
  int nivel = 0;
  size_t i = 0;
  while (i < s.size()) {
    size_t j = FimDeLiteral(s, i);
    if (j != i) {
      i = j;
      continue;
    }
    if (s[i] == '(')
      ++nivel;
    else if (s[i] == ')')
      --nivel;
    else if (nivel == 0 && PalavraEm(s, i, "AS"))
      return i;
    ++i;
  }
  return s.size();
}

}  // namespace

namespace {

// The kind of a text already without comments.
TTipoComando TipoSemComentarios(std::string_view semComent) {
  // Expects comments to be gone already, since a leading one would hide the first word. What no
  // test names, such as INSERT, UPDATE or DELETE, counts as a change.
  std::string p1, p2;
  PrimeirasPalavras(semComent, p1, p2);
  if (p1 == "SELECT" || p1 == "WITH" || p1 == "VALUES") return TTipoComando::Consulta;
  if (p1 == "EXECUTE" && p2 == "BLOCK") return TTipoComando::Bloco;
  if (p1 == "DO") return TTipoComando::Bloco;
  if (p1 == "CREATE" || p1 == "ALTER" || p1 == "DROP" || p1 == "RECREATE" || p1 == "COMMENT" || p1 == "GRANT" ||
      p1 == "REVOKE" || p1 == "DECLARE" || p1 == "SET" || p1 == "TRUNCATE")
    return TTipoComando::Definicao;
  return TTipoComando::Alteracao;
}

}  // namespace

TTipoComando TipoDoComando(std::string_view texto) { return TipoSemComentarios(SemComentarios(texto)); }

std::string ExpandirEscapes(std::string_view texto, TTipoCon tipoCon) { return Expansor(tipoCon).Expandir(texto); }

// The short form leaves the numbers compared with key columns in the text.
TSqlProcessado ProcessarSQL(std::string_view texto, TTipoCon tipoCon, bool converter) {
  return ProcessarSQL(texto, tipoCon, converter, false);
}

namespace {

// At `f`, just after an IDCALCULO identifier: "= <integer>" (spaces allowed,
// a minus sign too). Gives the end of the number and its value.
bool NumeroComparadoEm(std::string_view s, size_t f, size_t& fim, size_t& inicioNumero, long long& valor) {
  size_t a = PularEspacos(s, f);
  if (a >= s.size() || s[a] != '=') return false;
  size_t b = PularEspacos(s, a + 1);
  inicioNumero = b;
  if (b < s.size() && s[b] == '-') ++b;
  size_t e = b;
  while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) ++e;
  // At most 18 digits, so that stoll can't overflow; a longer number stays in the text.
  if (e == b || e - b > 18) return false;
  // Refuses a number that goes on, such as 12.5 or 12A, because replacing just its first digits
  // would break it.
  if (e < s.size() && (EhCharIdent(s[e]) || s[e] == '.')) return false;
  valor = std::stoll(std::string(s.substr(inicioNumero, e - inicioNumero)));
  fim = e;
  return true;
}

// A whole integer at `i` (a minus sign allowed): its end, or `i`.
size_t FimDeInteiro(std::string_view s, size_t i) {
  // Returning `i` itself means "no integer here", which can't be mistaken for a result because a
  // real one ends later.
  size_t b = i < s.size() && s[i] == '-' ? i + 1 : i;
  size_t e = b;
  while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) ++e;
  if (e == b || e - b > 18 || (e < s.size() && (EhCharIdent(s[e]) || s[e] == '.'))) return i;
  return e;
}

// At `f`, just after an IDCALCULO identifier: "IN (<integer>, ...)". Gives
// the start and end of each number and the end of the list.
bool ListaDeNumerosEm(std::string_view s, size_t f, std::vector<std::pair<size_t, size_t>>& numeros, size_t& fim) {
  size_t a = PularEspacos(s, f);
  if (!PalavraEm(s, a, "IN")) return false;
  size_t b = PularEspacos(s, a + 2);
  if (b >= s.size() || s[b] != '(') return false;
  // One item that isn't an integer refuses the whole list. `numeros` may then be partly filled, so
  // it has meaning just when the result is true.
  numeros.clear();
  size_t i = b + 1;
  for (;;) {
    i = PularEspacos(s, i);
    size_t e = FimDeInteiro(s, i);
    if (e == i) return false;
    numeros.emplace_back(i, e);
    i = PularEspacos(s, e);
    if (i < s.size() && s[i] == ',') {
      ++i;
      continue;
    }
    if (i < s.size() && s[i] == ')') break;
    return false;
  }
  fim = i + 1;
  return true;
}

// At `f`, just after a whole integer: "AS IDCALCULO".
bool ApelidoIdCalculoEm(std::string_view s, size_t f) {
  size_t a = PularEspacos(s, f);
  // At least one blank must separate the number from AS.
  if (a == f || !PalavraEm(s, a, "AS")) return false;
  size_t b = PularEspacos(s, a + 2);
  size_t c = LerIdent(s, b);
  return c > b && IgualSemCaixa(s.substr(b, c - b), "IDCALCULO");
}

// The columns whose integer compared with "=" varies from one run (or one
// contract) to the next: the run number, the company and the contract.
// Written as placeholders, the text of a run's statement does not change
// with the contract it reads, and its prepared statement is reused.
bool ChaveComparada(std::string_view ident) {
  return IgualSemCaixa(ident, "IDCALCULO") || IgualSemCaixa(ident, "CODIGOEMPRESA") ||
         IgualSemCaixa(ident, "CODIGOFUNCCONTR");
}

}  // namespace

// Each parameter occurrence gets a placeholder :p1, :p2 and so on; `ocorrencias` tells which value
// each one takes, the named ones first and the lifted constants in `fixos` after them. With
// `levantarIdCalculo`, numbers compared with the key columns are lifted out of queries and
// changes.
TSqlProcessado ProcessarSQL(std::string_view texto, TTipoCon tipoCon, bool converter, bool levantarIdCalculo) {
  TSqlProcessado r;
  // Comments must go first: the kind is read from the first word, and a ":" or a brace in a
  // comment would otherwise be taken for a parameter or an escape.
  std::string s = SemComentarios(texto);
  r.tipo = TipoSemComentarios(s);
  s = Expansor(tipoCon).Expandir(s);
  if (tipoCon == TTipoCon::PostgreSQL && converter) s = ConverterParaPostgreSQL(s);

  // Parameters: only in statements that take them, and in a block only in
  // its header (its body uses :NAME for its own variables).
  size_t limiteParams = s.size();
  if (r.tipo == TTipoComando::Definicao)
    limiteParams = 0;
  else if (r.tipo == TTipoComando::Bloco)
    limiteParams = InicioDoCorpo(s);

  std::string out;
  out.reserve(s.size() + 16);
  size_t i = 0;
  while (i < s.size()) {
    size_t j = FimDeLiteral(s, i);
    if (j != i) {
      out.append(s, i, j - i);
      i = j;
      continue;
    }
    char c = s[i];
    // The pair is copied in one step; otherwise the second colon of a cast such as X::DATE would
    // start a parameter named DATE.
    if (c == ':' && i + 1 < s.size() && (s[i + 1] == ':' || s[i + 1] == '=')) {
      out.append(s, i, 2);
      i += 2;
      continue;
    }
    if (c == ':' && i < limiteParams && i + 1 < s.size() && EhLetra(s[i + 1]) && (i == 0 || !EhCharIdent(s[i - 1]))) {
      size_t f = LerIdent(s, i + 1);
      std::string nome = Maiusculas(std::string_view(s).substr(i + 1, f - i - 1));
      // A repeated name is stored once but numbered at every use: "A = :X AND B = :Y AND C = :x"
      // gives :p1, :p2 and :p3, with names X, Y and occurrences 0, 1, 0.
      auto it = std::find(r.nomes.begin(), r.nomes.end(), nome);
      int idx = static_cast<int>(it - r.nomes.begin());
      if (it == r.nomes.end()) r.nomes.push_back(nome);
      r.ocorrencias.push_back(idx);
      out += ":p" + std::to_string(r.ocorrencias.size());
      i = f;
      continue;
    }
    if (EhCharIdent(c)) {
      size_t f = LerIdent(s, i);
      out.append(s, i, f - i);
      size_t fim = 0, numero = 0;
      long long valor = 0;
      const bool levantar = levantarIdCalculo && i < limiteParams &&
                            (r.tipo == TTipoComando::Consulta || r.tipo == TTipoComando::Alteracao);
      if (levantar && ChaveComparada(std::string_view(s).substr(i, f - i)) &&
          NumeroComparadoEm(s, f, fim, numero, valor)) {
        // Copies the "=" and its blanks as written; just the number is replaced.
        out.append(s, f, numero - f);
        r.fixos.push_back(valor);
        // Lifted constants are marked -1, -2 and so on for now, because their final index depends
        // on how many names the rest of the text still adds.
        r.ocorrencias.push_back(-static_cast<int>(r.fixos.size()));
        out += ":p" + std::to_string(r.ocorrencias.size());
        i = fim;
        continue;
      }
      std::vector<std::pair<size_t, size_t>> numeros;
      // Each number of the list is lifted by itself: "IDCALCULO IN (4, 9)" becomes "IDCALCULO IN
      // (:p1, :p2)". The text thus still varies with the length of the list, but not with its
      // values.
      if (levantar && IgualSemCaixa(std::string_view(s).substr(i, f - i), "IDCALCULO") &&
          ListaDeNumerosEm(s, f, numeros, fim)) {
        size_t de = f;
        for (const auto& [a, b] : numeros) {
          out.append(s, de, a - de);
          r.fixos.push_back(std::stoll(s.substr(a, b - a)));
          r.ocorrencias.push_back(-static_cast<int>(r.fixos.size()));
          out += ":p" + std::to_string(r.ocorrencias.size());
          de = b;
        }
        out.append(s, de, fim - de);
        i = fim;
        continue;
      }
      // The run number written as a column of a SELECT: typed, as the literal was.
      if (levantar && std::isdigit(static_cast<unsigned char>(c)) && (i == 0 || s[i - 1] != '.') &&
          FimDeInteiro(s, i) == f && ApelidoIdCalculoEm(s, f)) {
        // The digits were already copied with the word above, so they are taken back before the
        // placeholder is written.
        out.resize(out.size() - (f - i));
        r.fixos.push_back(std::stoll(s.substr(i, f - i)));
        r.ocorrencias.push_back(-static_cast<int>(r.fixos.size()));
        // A bare placeholder in a select list has no type of its own; the cast supplies it.
        out += "CAST(:p" + std::to_string(r.ocorrencias.size()) + " AS INTEGER)";
        i = f;
        continue;
      }
      i = f;
      continue;
    }
    out += c;
    ++i;
  }
  // Turns the marks into indexes after the names: with two names, -1 becomes 2 and -2 becomes 3.
  for (int& o : r.ocorrencias)
    if (o < 0) o = static_cast<int>(r.nomes.size()) - o - 1;
  while (!out.empty() && (EhEspaco(out.back()) || out.back() == ';')) out.pop_back();
  size_t ini = 0;
  while (ini < out.size() && EhEspaco(out[ini])) ++ini;
  r.sql = out.substr(ini);
  return r;
}

// Gives the ORDER BY as column names joined by ";", or "" whenever the order can't be expressed
// that way. With columns Codigo and Nome, "ORDER BY 2, T.CODIGO ASC" gives "Nome;Codigo".
std::string IndiceDoOrderBy(std::string_view sql, const std::vector<std::string>& colunas) {
  // Last ORDER BY of the top level.
  int nivel = 0;
  size_t pos = std::string_view::npos;
  size_t i = 0;
  while (i < sql.size()) {
    size_t j = FimDeLiteral(sql, i);
    if (j != i) {
      i = j;
      continue;
    }
    if (EhCharIdent(sql[i])) {
      // A whole word at a time: keywords only start words.
      const size_t f = LerIdent(sql, i);
      // An ORDER BY inside parentheses belongs to a subquery or a window and says nothing about
      // the order of the result.
      if (nivel == 0) {
        const std::string_view palavra = sql.substr(i, f - i);
        if (IgualSemCaixa(palavra, "ORDER")) {
          size_t a = PularEspacos(sql, f);
          if (PalavraEm(sql, a, "BY")) pos = a + 2;
        } else if (IgualSemCaixa(palavra, "UNION") || IgualSemCaixa(palavra, "FROM")) {
          // An ORDER BY found before a later UNION or FROM isn't the one that closes the
          // statement, so it is forgotten.
          pos = std::string_view::npos;
        }
      }
      i = f;
      continue;
    }
    if (sql[i] == '(')
      ++nivel;
    else if (sql[i] == ')')
      --nivel;
    ++i;
  }
  if (pos == std::string_view::npos) return "";
  std::string_view lista = sql.substr(pos);
  // A trailing LIMIT/ROWS/OFFSET/FOR ends the list.
  for (size_t k = 0; k < lista.size(); ++k) {
    size_t j = FimDeLiteral(lista, k);
    // A literal or quoted name in the list makes it more than plain columns, so no index is given.
    if (j != k) return "";
    if (PalavraEm(lista, k, "LIMIT") || PalavraEm(lista, k, "ROWS") || PalavraEm(lista, k, "OFFSET") ||
        PalavraEm(lista, k, "FOR") || PalavraEm(lista, k, "FETCH")) {
      lista = lista.substr(0, k);
      break;
    }
  }
  std::vector<std::string> itens = SepararArgumentos(lista);
  if (itens.empty()) return "";
  std::string indice;
  for (const std::string& item0 : itens) {
    std::string_view item = Aparar(item0);
    // ASC is the default order and is dropped. DESC is left on the item, which then fails the name
    // test below and gives "".
    if (item.size() > 4 && PalavraEm(item, item.size() - 3, "ASC")) item = Aparar(item.substr(0, item.size() - 3));
    std::string nome;
    if (!item.empty() && std::all_of(item.begin(), item.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
      size_t n = std::stoul(std::string(item));
      // A number is a position in the select list, counted from 1.
      if (n < 1 || n > colunas.size()) return "";
      nome = colunas[n - 1];
    } else {
      size_t f = LerIdent(item, 0);
      if (f < item.size() && item[f] == '.') {
        size_t g = LerIdent(item, f + 1);
        // Just a single qualifier before a plain name is accepted; A.B.C, or an expression after
        // the dot, gives "".
        if (g != item.size() || g == f + 1) return "";
        nome = Maiusculas(item.substr(f + 1));
      } else {
        if (f != item.size() || f == 0 || !EhLetra(item[0])) return "";
        nome = Maiusculas(item);
      }
      bool achou = false;
      for (const auto& c : colunas)
        if (IgualSemCaixa(c, nome)) {
          // The name takes the spelling of the column list. A column ordered by but not selected
          // isn't found there and gives "".
          nome = c;
          achou = true;
          break;
        }
      if (!achou) return "";
    }
    if (!indice.empty()) indice += ';';
    indice += nome;
  }
  return indice;
}

// Cuts the script at each terminator outside literals and comments, and returns the commands
// without terminators or comments.
std::vector<std::string> SepararComandos(std::string_view script) {
  std::vector<std::string> comandos;
  size_t ini = 0, i = 0;
  // "SET TERM ^ ;" (isql's form) changes the terminator, so that procedural
  // bodies may hold semicolons; the command itself is not kept.
  std::string term = ";";
  // Closes the command that runs from `ini` to `fim`. Comments are removed before the tests, so
  // one ahead of SET TERM doesn't hide it and a piece made of comments alone is dropped.
  auto fechar = [&](size_t fim) {
    std::string semComent = SemComentarios(script.substr(ini, fim - ini));
    std::string_view c = Aparar(semComent);
    if (c.size() > 9) {
      std::string cab(c.substr(0, 9));
      for (char& ch : cab) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      if (cab == "SET TERM ") {
        std::string_view novo = Aparar(c.substr(9));
        if (!novo.empty()) {
          // Takes effect from the next command. In "SET TERM ^ ; ... END^ SET TERM ; ^" the first
          // command ends at ";", the body at "^", and the last one, also ended by "^", brings ";"
          // back.
          term = std::string(novo);
          return;
        }
      }
    }
    if (!c.empty()) comandos.emplace_back(c);
  };
  while (i < script.size()) {
    size_t j = FimDeLiteral(script, i);
    if (j != i) {
      i = j;
      continue;
    }
    if (script.compare(i, term.size(), term) == 0) {
      fechar(i);
      i += term.size();
      ini = i;
      continue;
    }
    ++i;
  }
  // The last command needs no terminator after it; when just blanks remain, nothing is added.
  fechar(script.size());
  return comandos;
}

// True for one unquoted name, blanks around it allowed: " CODIGO " passes, while "1A", "A.B" and
// "A B" don't.
bool EhNomeDeSQL(std::string_view texto) {
  std::string_view t = Aparar(texto);
  if (t.empty() || !EhLetra(t[0])) return false;
  return LerIdent(t, 0) == t.size();
}

}  // namespace pl
