/*
 * Evaluates the small formula language of the screens: calls, lists, texts, numbers and aliases,
 * with no infix operators. Compilar parses a text once into an immutable tree and keeps it by its
 * exact text; an Avaliador made for each evaluation then walks the tree, asking the resolver for
 * aliases and the function registry for external functions. Results of EXTERNO are kept across
 * evaluations until InvalidateCache. Both caches share one mutex, which is not held while parsing
 * or while an external function runs. Syntax and evaluation errors raised here quote the whole
 * expression.
 */
#include "platform/screens/expr/FieldExpression.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"

namespace pl {

// ---------------------------------------------------------------- syntax tree

struct TFieldExpressionEngine::No {
  // Ausente is both a blank expression and an argument left out, as in IF(A,,B).
  enum Tipo { Literal, Item, Chamada, Lista, Ausente } tipo = Ausente;
  Variant valor;       // Literal
  std::string nome;    // Item alias as written; Chamada name in upper case
  // Arguments of a call or items of a list, in written order; empty for the other kinds.
  std::vector<std::unique_ptr<No>> filhos;
  std::size_t pos = 0;  // 1-based position in the text
};

using No = TFieldExpressionEngine::No;

namespace {

std::string Maiusculas(std::string_view s) { return UpperCase(s); }
std::string Aparar(std::string_view s) { return Trim(s); }

[[noreturn]] void Falhar(std::string_view expr, const std::string& detalhe) {
  throw EExpressaoCampo(detalhe + " na expressão \"" + std::string(expr) + "\"");
}

// Bytes from 0x80 up count as letters, so a multi-byte accented letter stays whole inside a name.
bool InicioNome(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool ParteNome(char c) { return InicioNome(c) || (c >= '0' && c <= '9'); }
bool Digito(char c) { return c >= '0' && c <= '9'; }

// Recursive descent over: expr := call | list | text | number | alias | (nothing)
class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  std::unique_ptr<No> Tudo() {
    Espacos();
    if (i_ >= s_.size()) return Novo(No::Ausente);
    auto no = Expr(false);
    Espacos();
    // One expression must use up the whole text: "A B" reads the alias A and then fails at B.
    if (i_ < s_.size()) Erro("texto inesperado '" + std::string(s_.substr(i_, 10)) + "'");
    return no;
  }

 private:
  [[noreturn]] void Erro(const std::string& msg) {
    Falhar(s_, "Erro de sintaxe: " + msg + " (posição " + std::to_string(i_ + 1) + ")");
  }

  void Espacos() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r' || s_[i_] == '\n')) ++i_;
  }

  std::unique_ptr<No> Novo(No::Tipo t) {
    auto n = std::make_unique<No>();
    n->tipo = t;
    n->pos = i_ + 1;
    return n;
  }

  // An argument or list item; nothing before ',' ')' ']' is a missing value.
  std::unique_ptr<No> Expr(bool podeFaltar) {
    // Guards the stack against a runaway text.
    struct Nivel {
      // The destructor lowers the count on each way out, exceptions included, so siblings do not
      // add up; only true nesting counts towards the limit.
      int& n;
      explicit Nivel(int& v) : n(v) { ++n; }
      ~Nivel() { --n; }
    } nivel(profundidade_);
    if (profundidade_ > 200) Erro("expressão aninhada demais");
    Espacos();
    if (i_ >= s_.size()) Erro("fim inesperado da expressão");
    const char c = s_[i_];
    // The closing mark is left unread for Itens. "F(A,)" therefore has two arguments, the second
    // missing, while "F()" has none.
    if (podeFaltar && (c == ',' || c == ')' || c == ']')) return Novo(No::Ausente);
    if (c == '"' || c == '\'') return Texto();
    // A sign belongs to the number only when a digit or a point follows. "-A" is an unexpected
    // character, and "1-2" reads 1 and then fails, as there is no subtraction.
    if (Digito(c) || ((c == '-' || c == '+' || c == '.') && i_ + 1 < s_.size() &&
                      (Digito(s_[i_ + 1]) || s_[i_ + 1] == '.')))
      return Numero();
    if (c == '[') {
      auto no = Novo(No::Lista);
      ++i_;
      Itens(no->filhos, ']');
      return no;
    }
    if (InicioNome(c)) {
      auto no = Novo(No::Item);
      const std::size_t b = i_;
      while (i_ < s_.size() && ParteNome(s_[i_])) ++i_;
      no->nome = std::string(s_.substr(b, i_ - b));
      // Spaces are allowed between a name and its parenthesis, so "IF (A,B)" is a call. When no
      // parenthesis follows, the position goes back to the end of the name.
      const std::size_t depois = i_;
      Espacos();
      if (i_ < s_.size() && s_[i_] == '(') {
        no->tipo = No::Chamada;
        no->nome = Maiusculas(no->nome);
        ++i_;
        Itens(no->filhos, ')');
      } else {
        i_ = depois;
      }
      return no;
    }
    Erro(std::string("caractere inesperado '") + c + "'");
  }

  // Items up to the closing character; "()" and "[]" hold none.
  void Itens(std::vector<std::unique_ptr<No>>& out, char fecha) {
    Espacos();
    if (i_ < s_.size() && s_[i_] == fecha) {
      ++i_;
      return;
    }
    while (true) {
      out.push_back(Expr(true));
      Espacos();
      if (i_ >= s_.size()) Erro(std::string("esperado '") + fecha + "'");
      if (s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (s_[i_] == fecha) {
        ++i_;
        return;
      }
      Erro(std::string("esperado ',' ou '") + fecha + "'");
    }
  }

  std::unique_ptr<No> Texto() {
    auto no = Novo(No::Literal);
    const char aspa = s_[i_++];
    std::string v;
    while (true) {
      if (i_ >= s_.size()) {
        // Moves back to the opening quote, so the error points at the text that was never closed
        // and not at the end of the expression.
        i_ = no->pos - 1;
        Erro("texto sem aspas de fechamento");
      }
      const char c = s_[i_++];
      if (c == aspa) {
        // 'a''b' gives a'b. This is the only escape; a backslash is an ordinary character.
        if (i_ < s_.size() && s_[i_] == aspa) {  // doubled quote
          v += aspa;
          ++i_;
          continue;
        }
        break;
      }
      v += c;
    }
    no->valor = Variant(std::move(v));
    return no;
  }

  std::unique_ptr<No> Numero() {
    auto no = Novo(No::Literal);
    const std::size_t b = i_;
    if (s_[i_] == '-' || s_[i_] == '+') ++i_;
    bool ponto = false;
    // A second point ends the number: "1.2.3" reads 1.2 and leaves ".3" to be refused by the
    // caller.
    while (i_ < s_.size() && (Digito(s_[i_]) || (s_[i_] == '.' && !ponto))) {
      if (s_[i_] == '.') ponto = true;
      ++i_;
    }
    std::string t(s_.substr(b, i_ - b));
    if (t[0] == '+') t.erase(0, 1);
    std::int64_t n = 0;
    // The smallest type that fits is chosen: 5 is an Integer, 3000000000 an Int64. Numbers with a
    // point, or that the integer conversion refuses, become Double.
    if (!ponto && TryStrToInt64(t, n)) {
      if (n >= INT32_MIN && n <= INT32_MAX) no->valor = Variant(static_cast<int>(n));
      else no->valor = Variant(static_cast<long long>(n));
    } else {
      const double d = std::strtod(t.c_str(), nullptr);
      if (!std::isfinite(d)) {
        i_ = b;
        Erro("número fora do intervalo: " + (t.size() > 20 ? t.substr(0, 20) + "..." : t));
      }
      no->valor = Variant(d);
    }
    return no;
  }

  std::string_view s_;
  std::size_t i_ = 0;
  int profundidade_ = 0;
};

// ---------------------------------------------------------------- values

bool ComoNumero(const Variant& v, double& d) {
  switch (v.Type()) {
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Int64:
    case VarType::Double:
    case VarType::Date: d = v.AsFloat(); return true;
    case VarType::String: {
      const std::string t = Aparar(v.AsString());
      if (t.empty()) return false;
      // Plain numbers only: a date or a code with separators is text.
      for (char c : t)
        if (!Digito(c) && c != '-' && c != '+' && c != '.' && c != ',') return false;
      return TryStrToFloat(t, d);
    }
    default: return false;
  }
}

// Only dates and text that parses as one qualify. A plain number is not taken as a date, although
// dates are stored as numbers.
bool ComoData(const Variant& v, TDateTime& d) {
  if (v.Type() == VarType::Date) {
    d = v.AsFloat();
    return true;
  }
  if (v.IsString()) return TryStrToDateTime(Aparar(v.AsString()), d);
  return false;
}

std::string Numero(double d) {
  // Whole values below 1e15 are written without point or exponent, so 12.0 becomes "12" and
  // matches the same number typed as text.
  if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", d);
    return buf;
  }
  return FloatToStr(d);
}

// -1, 0, 1 for MAIORQUE and MAIORIGUAL.
int Comparar(const Variant& a, const Variant& b) {
  double da = 0, db = 0;
  // Blank sides count as 0 here: an empty field against 5 gives -1, and against -1 gives 1.
  const bool na = ComoNumero(a, da) || VarIsNullOrBlank(a);
  const bool nb = ComoNumero(b, db) || VarIsNullOrBlank(b);
  TDateTime ta = 0, tb = 0;
  // Tried before the numeric comparison so that a date can be set against a date written as text.
  // The time of day counts here, whereas ValoresIguais compares days only.
  if ((a.Type() == VarType::Date || b.Type() == VarType::Date) && ComoData(a, ta) && ComoData(b, tb))
    return ta < tb ? -1 : (ta > tb ? 1 : 0);
  if (na && nb) return da < db ? -1 : (da > db ? 1 : 0);
  // The last resort compares trimmed text byte by byte, so case matters and "10" comes before
  // "9a".
  const int c = Aparar(TextoDoArgumento(a)).compare(Aparar(TextoDoArgumento(b)));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string VariavelExterna(std::string_view nome) { return PegarValorExternalVar(nome); }

// PEGAEXTERNALVAR is also reachable as EXTERNO("PEGAEXTERNALVAR",["gCodigoEmpresa"]).
const char kPlataforma = 0;
// Initializing this constant runs the registrations, so EXTERNO finds both functions by name
// without a setup call.
const bool kRegistrado = [] {
  FieldExpressionFunctions().RegisterFunction(
      "PEGAEXTERNALVAR",
      [](const TListaParametros& p) { return Variant(p.empty() ? std::string() : VariavelExterna(p[0])); },
      &kPlataforma);
  // The masks of the special federal inscriptions, by the name of their kind ("ntInsFedCPF"), written as
  // plain edit masks.
  FieldExpressionFunctions().RegisterFunction(
      "PEGARMASCARAESPECIAIS",
      [](const TListaParametros& p) {
        // The kind matches in any case; an absent or unknown one gives empty text, not an error.
        const std::string tipo = p.empty() ? std::string() : Trim(p[0]);
        if (SameText(tipo, "ntInsFedCPF")) return Variant(std::string("999.999.999-99"));
        if (SameText(tipo, "ntInsFedCNPJ")) return Variant(std::string("99.999.999/9999-99"));
        if (SameText(tipo, "ntInsFedCEI")) return Variant(std::string("99.999.99999/99"));
        return Variant(std::string());
      },
      &kPlataforma);
  return true;
}();

}  // namespace

// Gives the text form used for external parameters, CONCAT and text comparison. Nulls and a zero
// date become empty text. Lists are joined with ";" and inner lists are flattened: [1,[2,3],NULL]
// gives "1;2;3;".
std::string TextoDoArgumento(const Variant& v) {
  switch (v.Type()) {
    case VarType::Empty:
    case VarType::Null: return {};
    case VarType::Boolean: return v.AsBoolean() ? "1" : "0";
    case VarType::Double: return Numero(v.AsFloat());
    case VarType::Date: return v.AsFloat() == 0 ? std::string() : DateToStr(v.AsFloat());
    case VarType::Array: {
      std::string r;
      for (std::size_t k = 0; k < v.ArrayLength(); ++k) {
        if (k) r += ';';
        r += TextoDoArgumento(v[k]);
      }
      return r;
    }
    default: return v.AsString();
  }
}

// Blank values are false. Text is tried as a number before the known words, so "0" is false, "2"
// is true and "sim" is true; other text and lists raise EConvertError, which the evaluator turns
// into an error quoting the expression.
bool ValorLogico(const Variant& v) {
  switch (v.Type()) {
    case VarType::Empty:
    case VarType::Null: return false;
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Int64: return v.AsInt64() != 0;
    case VarType::Double:
    case VarType::Date: return v.AsFloat() != 0;
    case VarType::String: {
      const std::string t = Maiusculas(Aparar(v.AsString()));
      if (t.empty()) return false;
      double d = 0;
      if (ComoNumero(v, d)) return d != 0;
      if (t == "TRUE" || t == "T" || t == "S" || t == "SIM" || t == "Y" || t == "YES" || t == "VERDADEIRO")
        return true;
      if (t == "FALSE" || t == "F" || t == "N" || t == "NAO" || t == "NÃO" || t == "NO" || t == "FALSO")
        return false;
      throw EConvertError("O valor '" + v.AsString() + "' não é lógico");
    }
    case VarType::Array: break;
  }
  throw EConvertError("Uma lista não é um valor lógico");
}

bool ValoresIguais(const Variant& a, const Variant& b) {
  if (a.IsArray() || b.IsArray()) {
    // Lists are equal only with the same length and equal items in the same order. A single value
    // never equals a list, not even a list holding just that value.
    if (a.ArrayLength() != b.ArrayLength() || !a.IsArray() || !b.IsArray()) return false;
    for (std::size_t k = 0; k < a.ArrayLength(); ++k)
      if (!ValoresIguais(a[k], b[k])) return false;
    return true;
  }
  // Null against empty text also ends up equal, through the text comparison below; Null against 0
  // does not, because Null is not a number.
  if (a.IsClear() && b.IsClear()) return true;
  TDateTime ta = 0, tb = 0;
  // The time of day is dropped: 45000.25 and 45000.75 are the same day and so equal.
  if ((a.Type() == VarType::Date || b.Type() == VarType::Date) && ComoData(a, ta) && ComoData(b, tb))
    return std::floor(ta) == std::floor(tb);
  double da = 0, db = 0;
  // Text that reads as a number is compared by value, so "007" equals 7 and also "7". The
  // tolerance absorbs binary rounding, as in 0.1 + 0.2 against 0.3.
  if (ComoNumero(a, da) && ComoNumero(b, db)) return std::fabs(da - db) < 1e-9;
  return Aparar(TextoDoArgumento(a)) == Aparar(TextoDoArgumento(b));
}

// ---------------------------------------------------------------- engine

struct TFieldExpressionEngine::Caches {
  // Guards both maps. It is not recursive, so no code holding it may evaluate an expression on the
  // same engine.
  mutable std::mutex m;
  std::unordered_map<std::string, std::shared_ptr<const No>> arvores;
  std::unordered_map<std::string, Variant> externo;
};

namespace {

// Walks one tree for one evaluation. It keeps only a view of the expression and references to the
// engine's cache and mutex, so it must not outlive the call that made it.
class Avaliador {
 public:
  Avaliador(std::string_view expr, IFieldExpressionResolver* resolver,
            std::unordered_map<std::string, Variant>& cache, std::mutex& m)
      : expr_(expr), resolver_(resolver), cache_(cache), m_(m) {}

  Variant Valor(const No& n) {
    switch (n.tipo) {
      case No::Literal: return n.valor;
      case No::Ausente: return Variant();
      case No::Lista: {
        std::vector<Variant> itens;
        itens.reserve(n.filhos.size());
        for (const auto& f : n.filhos) itens.push_back(Valor(*f));
        return Variant(std::move(itens));
      }
      case No::Item: {
        Variant v;
        // The resolver is asked first, so a field named TRUE or NULL wins over the constant. With
        // no resolver only the constants are known.
        if (!resolver_ || !resolver_->ValorDoItem(n.nome, v)) {
          const std::string u = Maiusculas(n.nome);
          if (u == "TRUE" || u == "VERDADEIRO") return Variant(true);
          if (u == "FALSE" || u == "FALSO") return Variant(false);
          if (u == "NULL") return Variant::Null();
          Falhar(expr_, "Campo desconhecido '" + n.nome + "'");
        }
        return v;
      }
      case No::Chamada: return Chamada(n);
    }
    return Variant();
  }

 private:
  // SIZE_MAX as the maximum means no upper limit. Missing arguments count too: NOT(A,) is refused
  // for having two.
  void Aridade(const No& n, std::size_t min, std::size_t max) {
    const std::size_t k = n.filhos.size();
    if (k >= min && k <= max) return;
    std::string esperado = min == max ? std::to_string(min) : std::to_string(min) + " a " + std::to_string(max);
    if (max == SIZE_MAX) esperado = "ao menos " + std::to_string(min);
    Falhar(expr_, "A função " + n.nome + " espera " + esperado + " argumento(s) e recebeu " + std::to_string(k));
  }

  bool Logico(const No& n) {
    const Variant v = Valor(n);
    try {
      return ValorLogico(v);
    } catch (const EConvertError& e) {
      Falhar(expr_, e.Message());
    }
  }

  // Items of a list argument, or the arguments themselves, evaluated one by
  // one as asked (AND and OR stop early).
  template <class F>
  void ParaCada(const No& n, std::size_t desde, F&& f) {
    // A sole argument from `desde` on may stand for the whole series, so AND([A,B]) works as
    // AND(A,B). A written list is evaluated item by item, but a computed one is complete before
    // the first item is visited. Among several arguments a list is passed on whole.
    if (n.filhos.size() == desde + 1) {
      const No& a = *n.filhos[desde];
      if (a.tipo == No::Lista) {
        for (const auto& item : a.filhos)
          if (!f(Valor(*item), item.get())) return;
        return;
      }
      const Variant v = Valor(a);
      if (v.IsArray()) {
        for (std::size_t k = 0; k < v.ArrayLength(); ++k)
          if (!f(v[k], nullptr)) return;
        return;
      }
      f(v, &a);
      return;
    }
    for (std::size_t k = desde; k < n.filhos.size(); ++k)
      if (!f(Valor(*n.filhos[k]), n.filhos[k].get())) return;
  }

  bool Logico(const Variant& v) {
    try {
      return ValorLogico(v);
    } catch (const EConvertError& e) {
      Falhar(expr_, e.Message());
    }
  }

  Variant Externo(const No& n, bool usaCache) {
    Aridade(n, 1, 2);
    const std::string nome = Aparar(TextoDoArgumento(Valor(*n.filhos[0])));
    if (nome.empty()) Falhar(expr_, "Nome de função externa vazio");
    TListaParametros params;
    // A missing second argument, as in EXTERNO("F",), means no parameters; a single value that is
    // not a list becomes one parameter.
    if (n.filhos.size() == 2 && n.filhos[1]->tipo != No::Ausente) {
      const Variant lista = Valor(*n.filhos[1]);
      if (lista.IsArray()) {
        for (std::size_t k = 0; k < lista.ArrayLength(); ++k) params.push_back(TextoDoArgumento(lista[k]));
      } else {
        params.push_back(TextoDoArgumento(lista));
      }
    }
    std::string chave;
    if (usaCache) {
      // The separator keeps different parameter lists apart: without it ["AB","C"] and ["A","BC"]
      // would share a key. The name ignores case, the parameters do not.
      chave = Maiusculas(nome);
      for (const auto& p : params) {
        chave += '\x1f';
        chave += p;
      }
      std::lock_guard lock(m_);
      auto it = cache_.find(chave);
      if (it != cache_.end()) return it->second;
    }
    TFieldExpressionFunction fn;
    // Only the lookup is inside the try, so an error raised by the function itself reaches the
    // caller unchanged.
    try {
      fn = FieldExpressionFunctions().GetFunction(nome);
    } catch (const Exception&) {
      Falhar(expr_, "Função externa não registrada: " + nome);
    }
    // Called with the mutex free, because the function may be slow or may evaluate on this engine
    // again. Two threads can thus compute the same key, and the later result stays. A call that
    // throws stores nothing.
    Variant r = fn(params);
    if (usaCache) {
      std::lock_guard lock(m_);
      cache_[chave] = r;
    }
    return r;
  }

  Variant Chamada(const No& n) {
    const std::string& f = n.nome;
    if (f == "IF") {
      Aridade(n, 2, 3);
      // Only the chosen branch is evaluated, so an unknown alias in the other one does no harm. A
      // false condition without a third argument gives Empty.
      if (Logico(*n.filhos[0])) return Valor(*n.filhos[1]);
      return n.filhos.size() == 3 ? Valor(*n.filhos[2]) : Variant();
    }
    if (f == "NOT") {
      Aridade(n, 1, 1);
      return Variant(!Logico(*n.filhos[0]));
    }
    if (f == "AND" || f == "OR") {
      Aridade(n, 1, SIZE_MAX);
      // e is the result when nothing decides otherwise: true for AND, false for OR. OR(0,1,X)
      // passes over 0, turns true at 1 and never evaluates X. An empty list therefore gives true
      // for AND and false for OR.
      const bool e = f == "AND";
      bool r = e;
      ParaCada(n, 0, [&](const Variant& v, const No*) {
        if (Logico(v) != e) {
          r = !e;
          return false;
        }
        return true;
      });
      return Variant(r);
    }
    if (f == "IGUAL" || f == "DIFERENTE") {
      Aridade(n, 2, 2);
      const bool igual = ValoresIguais(Valor(*n.filhos[0]), Valor(*n.filhos[1]));
      return Variant(f == "IGUAL" ? igual : !igual);
    }
    if (f == "MAIORQUE" || f == "MAIORIGUAL") {
      Aridade(n, 2, 2);
      const int c = Comparar(Valor(*n.filhos[0]), Valor(*n.filhos[1]));
      return Variant(f == "MAIORQUE" ? c > 0 : c >= 0);
    }
    if (f == "VAZIO") {
      Aridade(n, 1, 1);
      const Variant v = Valor(*n.filhos[0]);
      // A list is empty only when it has no items, so [NULL] is not; a date of zero counts as
      // blank.
      return Variant(v.IsArray() ? v.ArrayLength() == 0 : VarIsNullOrBlank(v) ||
                                                              (v.Type() == VarType::Date && v.AsFloat() == 0));
    }
    if (f == "IN") {
      Aridade(n, 2, SIZE_MAX);
      const Variant x = Valor(*n.filhos[0]);
      bool achou = false;
      ParaCada(n, 1, [&](const Variant& v, const No*) {
        achou = ValoresIguais(x, v);
        return !achou;
      });
      return Variant(achou);
    }
    if (f == "CONTAINS") {
      Aridade(n, 2, 2);
      const Variant lista = Valor(*n.filhos[0]);
      const Variant x = Valor(*n.filhos[1]);
      if (lista.IsArray()) {
        for (std::size_t k = 0; k < lista.ArrayLength(); ++k)
          if (ValoresIguais(lista[k], x)) return Variant(true);
        return Variant(false);
      }
      // A multiple choice holds its values separated by ";" (or ",").
      const std::string t = TextoDoArgumento(lista);
      // Whole parts are compared, not substrings: "1;12, 5" holds 1, 12 and 5 but not 2. Empty
      // parts are skipped. At the last part e is the text's length, so b passes it and the loop
      // ends.
      std::size_t b = 0;
      while (b <= t.size()) {
        std::size_t e = t.find_first_of(";,", b);
        if (e == std::string::npos) e = t.size();
        const std::string parte = Aparar(t.substr(b, e - b));
        if (!parte.empty() && ValoresIguais(Variant(parte), x)) return Variant(true);
        b = e + 1;
      }
      return Variant(false);
    }
    if (f == "CASE") {
      Aridade(n, 3, 4);
      const Variant x = Valor(*n.filhos[0]);
      const Variant chaves = Valor(*n.filhos[1]);
      std::size_t indice = SIZE_MAX;
      if (chaves.IsArray()) {
        // The first equal key wins. CASE(X,[1,2],["a","b"],"z") with X = 2 gives index 1 and so
        // "b"; with X = 3 it gives "z".
        for (std::size_t k = 0; k < chaves.ArrayLength() && indice == SIZE_MAX; ++k)
          if (ValoresIguais(x, chaves[k])) indice = k;
      } else if (ValoresIguais(x, chaves)) {
        indice = 0;
      }
      if (indice != SIZE_MAX) {
        const No& valores = *n.filhos[2];
        // In a written list only the selected item is evaluated. An index past the end of the
        // values falls through to the default.
        if (valores.tipo == No::Lista) {
          if (indice < valores.filhos.size()) return Valor(*valores.filhos[indice]);
        } else {
          const Variant v = Valor(valores);
          if (!v.IsArray()) {
            // A single value answers only for the first key; the other keys go to the default, or
            // to Empty without one.
            if (indice == 0) return v;
          } else if (indice < v.ArrayLength()) {
            return v[indice];
          }
        }
      }
      return n.filhos.size() == 4 ? Valor(*n.filhos[3]) : Variant();
    }
    if (f == "TRIM") {
      Aridade(n, 1, 1);
      return Variant(Aparar(TextoDoArgumento(Valor(*n.filhos[0]))));
    }
    if (f == "CONCAT") {
      std::string r;
      // No argument count is checked: CONCAT() gives empty text.
      ParaCada(n, 0, [&](const Variant& v, const No*) {
        r += TextoDoArgumento(v);
        return true;
      });
      return Variant(std::move(r));
    }
    // This direct form reads the variable at each evaluation, while the same name through EXTERNO
    // keeps its first result until InvalidateCache.
    if (f == "PEGAEXTERNALVAR") {
      Aridade(n, 1, 1);
      return Variant(VariavelExterna(Aparar(TextoDoArgumento(Valor(*n.filhos[0])))));
    }
    if (f == "EXTERNO") return Externo(n, true);
    if (f == "EXTERNOSEMCACHE") return Externo(n, false);
    // Names are checked only when the call is evaluated, so Validar accepts an unknown function.
    Falhar(expr_, "Função desconhecida '" + f + "'");
  }

  std::string_view expr_;
  IFieldExpressionResolver* resolver_;
  std::unordered_map<std::string, Variant>& cache_;
  std::mutex& m_;
};

// Collects names in upper case, once each, in order of first appearance. TRUE, FALSE and NULL are
// listed too, since the parser makes them items like any alias.
void ColetarAliases(const No& n, std::set<std::string>& out, std::vector<std::string>& ordem) {
  if (n.tipo == No::Item && out.insert(Maiusculas(n.nome)).second) ordem.push_back(Maiusculas(n.nome));
  for (const auto& f : n.filhos) ColetarAliases(*f, out, ordem);
}

}  // namespace

TFieldExpressionEngine::TFieldExpressionEngine(IFieldExpressionResolver* resolver)
    : resolver_(resolver), caches_(std::make_unique<Caches>()) {
  (void)kRegistrado;
}

// Defined here because destroying the caches needs the full type, which only this unit defines.
TFieldExpressionEngine::~TFieldExpressionEngine() = default;

std::shared_ptr<const No> TFieldExpressionEngine::Compilar(std::string_view expr) {
  const std::string chave(expr);
  {
    std::lock_guard lock(caches_->m);
    auto it = caches_->arvores.find(chave);
    if (it != caches_->arvores.end()) return it->second;
  }
  // Parsed outside the lock; if two threads parse the same text, emplace keeps the first tree and
  // both remain usable. A syntax error throws before anything is stored, so a bad text is parsed
  // again each time.
  std::shared_ptr<const No> arvore = Parser(expr).Tudo();
  std::lock_guard lock(caches_->m);
  caches_->arvores.emplace(chave, arvore);
  return arvore;
}

Variant TFieldExpressionEngine::Evaluate(std::string_view expr) {
  auto arvore = Compilar(expr);
  Avaliador a(expr, resolver_, caches_->externo, caches_->m);
  return a.Valor(*arvore);
}

bool TFieldExpressionEngine::EvaluateBoolean(std::string_view expr, bool padrao) {
  auto arvore = Compilar(expr);
  // The default applies only to a blank expression. One that evaluates to nothing, such as
  // IF(0,1), gives false whatever the default.
  if (arvore->tipo == No::Ausente) return padrao;
  const Variant v = Evaluate(expr);
  try {
    return ValorLogico(v);
  } catch (const EConvertError& e) {
    Falhar(expr, e.Message());
  }
}

// Checks syntax only; aliases, argument counts and function names are left to evaluation.
void TFieldExpressionEngine::Validar(std::string_view expr) { (void)Compilar(expr); }

std::vector<std::string> TFieldExpressionEngine::Aliases(std::string_view expr) {
  auto arvore = Compilar(expr);
  std::set<std::string> vistos;
  std::vector<std::string> ordem;
  ColetarAliases(*arvore, vistos, ordem);
  return ordem;
}

void TFieldExpressionEngine::InvalidateCache() {
  std::lock_guard lock(caches_->m);
  // The trees stay, as they depend on nothing but their text. Needed whenever data read by
  // external functions changes.
  caches_->externo.clear();
}

std::size_t TFieldExpressionEngine::CacheSize() const {
  std::lock_guard lock(caches_->m);
  return caches_->externo.size();
}

}  // namespace pl
