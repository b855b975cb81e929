/*
 * Turns text or typed values given to a panel item into one canonical text per type, and reads
 * that text back as a number, date, boolean, variant or display text. ResolverTipo settles the
 * type and the options first, because Normalizar, the getters and the setters all branch on them.
 * A setter converts its argument, usually has Normalizar check it, and ends in Atribuir, the one
 * place that stores the value. Atribuir then tells the owning panel, and puts the old value back
 * if the panel raises.
 */
#include "platform/screens/ParamItem.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Digitado.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"

namespace pl {

namespace {

// An empty text is not a number here, so LerMesAno can hand the accepted pieces to StrToInt
// without meeting a sign, a space or nothing at all.
bool SoDigitos(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// "mm/yyyy", "m/yyyy", "yyyy-mm" or a whole date; false for anything else.
bool LerMesAno(std::string_view t, TDateTime& out) {
  // Exactly one slash means month and year: "3/2024" gives the first of March 2024. With two
  // slashes the text goes on to the whole-date reading below.
  auto barra = t.find('/');
  if (barra != std::string_view::npos && t.find('/', barra + 1) == std::string_view::npos) {
    auto m = t.substr(0, barra), a = t.substr(barra + 1);
    if (SoDigitos(m) && SoDigitos(a) && m.size() <= 2 && a.size() == 4)
      return TryEncodeDate(StrToInt(a), StrToInt(m), 1, out);
    return false;
  }
  if (t.size() == 7 && t[4] == '-' && SoDigitos(t.substr(0, 4)) && SoDigitos(t.substr(5)))
    return TryEncodeDate(StrToInt(t.substr(0, 4)), StrToInt(t.substr(5)), 1, out);
  TDateTime d;
  if (!TryStrToDateTime(t, d)) return false;
  int y, m, dia;
  DecodeDate(d, y, m, dia);
  // The day is dropped, so 17/03/2024 is kept as the first of March 2024 and dates of the same
  // month become equal.
  out = EncodeDate(y, m, 1);
  return true;
}

bool TextoVerdadeiro(std::string_view s) {
  const std::string u = UpperCase(Trim(s));
  return u == "1" || u == "S" || u == "SIM" || u == "T" || u == "TRUE" || u == "Y" || u == "YES" || u == "V" ||
         u == "VERDADEIRO";
}

// Not the negation of TextoVerdadeiro: a text such as "Talvez" is in neither list, and
// SetAsBoolean relies on that to pass over such an option.
bool TextoFalso(std::string_view s) {
  const std::string u = UpperCase(Trim(s));
  return u == "0" || u == "N" || u == "NAO" || u == "NÃO" || u == "F" || u == "FALSE" || u == "NO" ||
         u == "FALSO";
}

// Feeds the refusal messages: "Sim=1;Não=0" is listed as "Sim=1, Não=0", and an option whose
// caption equals its value is written once.
std::string ListaOpcoes(const std::vector<TnOpcaoParam>& ops) {
  std::string r;
  for (const auto& o : ops) {
    if (!r.empty()) r += ", ";
    r += o.Caption == o.Valor ? o.Valor : o.Caption + "=" + o.Valor;
  }
  return r;
}

// Initial values are sometimes written between single quotes ("'0'").
std::string SemAspas(std::string_view s) {
  std::string t = Trim(s);
  // The length test keeps a lone quote from counting as both the opening and the closing one.
  // Spaces inside the quotes stay.
  if (t.size() >= 2 && t.front() == '\'' && t.back() == '\'') t = t.substr(1, t.size() - 2);
  return t;
}

}  // namespace

std::string NomeTipoValor(TnTipoValor t) {
  switch (t) {
    case TnTipoValor::Auto: return "auto";
    case TnTipoValor::Texto: return "texto";
    case TnTipoValor::Inteiro: return "inteiro";
    case TnTipoValor::Decimal: return "decimal";
    case TnTipoValor::Data: return "data";
    case TnTipoValor::MesAno: return "mês/ano";
    case TnTipoValor::Opcao: return "opção";
    case TnTipoValor::Opcoes: return "opções";
    case TnTipoValor::Intervalo: return "seleção";
  }
  return "texto";
}

// Reads "Caption=Value" parts separated by semicolons; blank parts, such as the one after a final
// semicolon, are skipped. A part without "=" serves as both caption and value. The split is at the
// first "=", so "A=B=C" has caption "A" and value "B=C".
std::vector<TnOpcaoParam> LerOpcoes(std::string_view nameValues) {
  std::vector<TnOpcaoParam> r;
  for (const std::string& parte : StrToStrArray(nameValues, ";")) {
    if (Trim(parte).empty()) continue;
    auto igual = parte.find('=');
    if (igual == std::string::npos) {
      r.push_back({Trim(parte), Trim(parte)});
    } else {
      r.push_back({Trim(std::string_view(parte).substr(0, igual)), Trim(std::string_view(parte).substr(igual + 1))});
    }
  }
  return r;
}

// Any text pointer of the definition may be null and becomes an empty string, since building a
// std::string from null is undefined. Only the declared type is recorded; the effective type and
// options come from ResolverTipo. Value is the declared text, not the current value, which lives
// in valor_.
TnpqParamItem::TnpqParamItem(const ParamItemDef& def)
    : Alias(Trim(def.Alias ? def.Alias : "")),
      Caption(def.Caption ? def.Caption : ""),
      Hint(def.Hint ? def.Hint : ""),
      Dicionario(Trim(def.Dicionario ? def.Dicionario : "")),
      CtrlType(def.CtrlType),
      CtrlNameValues(def.CtrlNameValues ? def.CtrlNameValues : ""),
      Consult(def.Consult ? def.Consult : ""),
      ConsultFields(def.ConsultFields ? def.ConsultFields : ""),
      ConsultMultSelect(def.ConsultMultSelect),
      Mask(def.Mask ? def.Mask : ""),
      Requerid(def.Requerid),
      Visible(def.Visible),
      Enabled(def.Enabled),
      Value(def.Value ? def.Value : ""),
      CaptionSeparador(def.CaptionSeparador ? def.CaptionSeparador : ""),
      tipoDeclarado_(def.Tipo) {
  auto s = [](const char* p) { return std::string(p ? p : ""); };
  Expressoes.Required = s(def.ExprRequired);
  Expressoes.Visible = s(def.ExprVisible);
  Expressoes.Enabled = s(def.ExprEnabled);
  Expressoes.Value = s(def.ExprValue);
  Expressoes.Clear = s(def.ExprClear);
  Expressoes.Mask = s(def.ExprMask);
}

// Works out the effective type, options and width from the declaration and the dictionary. It has
// to run before values are normalized, as Normalizar switches on tipo_.
void TnpqParamItem::ResolverTipo() {
  opcoes_ = LerOpcoes(CtrlNameValues);
  const TnDefinicaoCampo* def = Dicionario.empty() ? nullptr : PegarDefinicao(Dicionario);
  if (def) {
    // The item's own caption and mask win; the dictionary only fills the ones left empty.
    if (Caption.empty()) Caption = def->Caption;
    if (Mask.empty()) Mask = def->Mascara;
    tipoInclusao_ = def->TipoInclusao;
  }
  TnTipoValor t = tipoDeclarado_;
  // The first matching case decides, so the order matters. A check box with options
  // "Ativo=A;Inativo=I" is caught by its own list, and one with a typed dictionary field takes
  // that type; only a check box with neither gets the Sim/Não pair.
  if (t == TnTipoValor::Auto) {
    if (CtrlType == ntcActData) {
      t = (def && def->Tipo == TnTipoValor::MesAno) ? TnTipoValor::MesAno : TnTipoValor::Data;
    } else if (CtrlType == ntcCheckListBox || CtrlType == ntcCheckTreeView) {
      t = TnTipoValor::Opcoes;
    } else if (!opcoes_.empty()) {
      t = TnTipoValor::Opcao;
    } else if (def && def->Tipo != TnTipoValor::Auto) {
      t = def->Tipo;
      // An item that takes several codes must accept "1;3..5", which the whole-number check would
      // refuse.
      if (ConsultMultSelect && t == TnTipoValor::Inteiro) t = TnTipoValor::Intervalo;
    } else if (CtrlType == ntcCheckBox) {
      t = TnTipoValor::Opcao;
      opcoes_ = LerOpcoes("Sim=1;Não=0;");
    } else if (ConsultMultSelect) {
      t = TnTipoValor::Intervalo;
    } else {
      t = TnTipoValor::Texto;
    }
  }
  // Dictionary options are only a fallback for a missing list, and must be tried before the next
  // step gives up and makes the item plain text.
  if ((t == TnTipoValor::Opcao || t == TnTipoValor::Opcoes) && opcoes_.empty() && def) opcoes_ = LerOpcoes(def->Opcoes);
  // A list without options has nothing to check the value against.
  if ((t == TnTipoValor::Opcao || t == TnTipoValor::Opcoes) && opcoes_.empty()) t = TnTipoValor::Texto;
  tipo_ = t;
  // Zero means no width limit in Normalizar. The dictionary size counts only when both the item
  // and its field are whole numbers.
  largura_ = (t == TnTipoValor::Inteiro && def && def->Tipo == TnTipoValor::Inteiro) ? def->Tamanho : 0;
}

// Returns the canonical text for the item's type or raises EnParam, without changing the item.
// Blank input gives an empty text for every type, so whether a value is required is not decided
// here. With `digitado`, numbers and dates go through the readers for typed text, which can supply
// the reason of a refusal.
std::string TnpqParamItem::Normalizar(std::string_view texto, bool digitado) const {
  const std::string t = Trim(texto);
  if (t.empty()) return {};
  // Never returns normally; the string return type only lets each case write `return
  // recusar(...)`.
  auto recusar = [&](const std::string& porque) -> std::string {
    throw EnParam(*this, "Valor inválido para o campo " + Rotulo() + ": \"" + t + "\" " + porque);
  };
  switch (tipo_) {
    case TnTipoValor::Auto: return std::string(texto);
    case TnTipoValor::Texto: {
      // A text item of several codes whose field is a numeric selection
      // ("Contratos": "1;3..5"): letters are refused here, not by the run.
      if (ConsultMultSelect && !Dicionario.empty()) {
        const TnDefinicaoCampo* def = PegarDefinicao(Dicionario);
        if (def && (def->Tipo == TnTipoValor::Intervalo || def->Tipo == TnTipoValor::Inteiro)) {
          try {
            // The parsed result is discarded: the call is made for the exception it raises on a
            // bad selection.
            StrToInclusionExV(t, def->TipoInclusao);
          } catch (const std::exception& e) {
            return recusar("não é uma seleção válida: " + std::string(e.what()));
          }
        }
      }
      // The text goes back as given, not trimmed, so surrounding spaces survive in a text item.
      return std::string(texto);
    }
    case TnTipoValor::Inteiro: {
      std::int64_t v;
      // Parsing in 64 bits first lets 3000000000 be refused as out of range instead of as not
      // being a number.
      if (!TryStrToInt64(t, v)) return recusar("não é um número inteiro.");
      // Integer items are 32-bit, as the columns they are written to.
      if (v < INT32_MIN || v > INT32_MAX)
        return recusar("está fora do intervalo de um número inteiro (-2147483648 a 2147483647).");
      std::string r = IntToStr(v);
      // The width is measured on the rewritten number, so leading zeros do not count but a minus
      // sign does: with width 3, "007" passes as "7" and "-123" is refused.
      if (largura_ > 0 && static_cast<int>(r.size()) > largura_)
        return recusar("tem mais de " + IntToStr(largura_) + " caracteres.");
      return r;
    }
    case TnTipoValor::Decimal: {
      double v;
      std::string porque = "não é um número";
      if (digitado ? !LerNumeroDigitado(t, v, &porque) : (!TryStrToFloat(t, v) || !std::isfinite(v)))
        return recusar(porque + ".");
      return FloatToStr(v);
    }
    case TnTipoValor::Data: {
      TDateTime d;
      std::string porque = "não é uma data (dd/mm/aaaa)";
      if (digitado ? !LerDataDigitada(t, d, &porque) : !TryStrToDateTime(t, d)) return recusar(porque + ".");
      // The time of day is dropped, so two moments of one day store the same text and Atribuir
      // sees no change between them.
      return DateToStr(DateOf(d));
    }
    case TnTipoValor::MesAno: {
      TDateTime d;
      if (!LerMesAno(t, d)) return recusar("não é uma competência (mm/aaaa).");
      if (const std::string porque = MotivoAnoDigitado(d); digitado && !porque.empty())
        return recusar(porque + ".");
      // "3/2024", "2024-03" and "17/03/2024" all end up as "03/2024".
      return FormatDateTime("mm/yyyy", d);
    }
    case TnTipoValor::Opcao: {
      // Values are tried before captions, so with "1=2;2=1" the text "1" picks the value "1", not
      // the option captioned "1". The numeric pass comes last and lets "01" match "1". What is
      // stored is the option's own spelling.
      for (const auto& o : opcoes_)
        if (SameText(o.Valor, t)) return o.Valor;
      for (const auto& o : opcoes_)
        if (SameText(o.Caption, t)) return o.Valor;
      std::int64_t n;
      if (TryStrToInt64(t, n)) {
        for (const auto& o : opcoes_) {
          std::int64_t m;
          if (TryStrToInt64(o.Valor, m) && m == n) return o.Valor;
        }
      }
      return recusar("não é uma das opções (" + ListaOpcoes(opcoes_) + ").");
    }
    case TnTipoValor::Opcoes: {
      std::string r;
      // Commas and semicolons both separate here, while the result is joined with semicolons: with
      // "Sim=1;Não=0", the text "sim, 0" becomes "1;0". The order given and any repeats are kept,
      // and a single unknown part refuses the whole text.
      for (std::string parte : StrToStrArray(StringReplace(t, ",", ";"), ";")) {
        parte = Trim(parte);
        if (parte.empty()) continue;
        const TnOpcaoParam* achada = nullptr;
        for (const auto& o : opcoes_)
          if (SameText(o.Valor, parte) || SameText(o.Caption, parte)) {
            achada = &o;
            break;
          }
        if (!achada) return recusar("tem \"" + parte + "\", que não é uma das opções (" + ListaOpcoes(opcoes_) + ").");
        if (!r.empty()) r += ";";
        r += achada->Valor;
      }
      return r;
    }
    case TnTipoValor::Intervalo: {
      try {
        StrToInclusionExV(t, tipoInclusao_);
      } catch (const std::exception& e) {
        return recusar("não é uma seleção válida: " + std::string(e.what()));
      }
      // The selection is only checked; it is stored as written, with its ranges unexpanded.
      return t;
    }
  }
  return t;
}

void TnpqParamItem::Atribuir(std::string valor, bool digitado) {
  // Setting the same value again raises no change in the panel. The typed mark can only be gained
  // this way, never lost.
  if (valor == valor_) {
    digitado_ = digitado_ || digitado;
    return;
  }
  // The new value is in place before the panel is told, so whatever reads the item during the
  // notification sees it. The old value and mark are held for the rollback.
  std::string antigo = std::exchange(valor_, std::move(valor));
  const bool antigoDigitado = std::exchange(digitado_, digitado);
  // An item without a panel just keeps the value, with nobody to notify.
  if (!painel_) return;
  try {
    painel_->ValorAlterado(*this);
  } catch (...) {
    // A change handler that raises refuses the value: the old one comes back.
    valor_ = std::move(antigo);
    digitado_ = antigoDigitado;
    // Called only after the old value is back, so the panel works from the restored state; the
    // exception then goes on to the caller.
    painel_->ValorRestaurado();
    throw;
  }
}

// A value made only of spaces counts as null too, although valor_ still holds it.
bool TnpqParamItem::IsNull() const { return Trim(valor_).empty(); }

std::string TnpqParamItem::GetAsString() const { return IsNull() ? std::string() : valor_; }

std::int64_t TnpqParamItem::GetAsInt64() const {
  // An option item without a choice gives -1, because 0 can be a real option, as in "Não=0".
  // SetAsInteger reads -1 back as a clear.
  if (IsNull()) return (tipo_ == TnTipoValor::Opcao || tipo_ == TnTipoValor::Opcoes) ? -1 : 0;
  switch (tipo_) {
    case TnTipoValor::Data:
    case TnTipoValor::MesAno: return static_cast<std::int64_t>(GetAsDate());
    case TnTipoValor::Decimal: {
      // Cuts toward zero: 12.9 gives 12 and -12.9 gives -12. The negated test also catches NaN,
      // and its bounds lie just inside the 64-bit range so that the cast is defined.
      const double v = std::trunc(GetAsFloat());
      if (!(v >= -9.2e18 && v <= 9.2e18)) throw EnParam(*this, "O valor do campo " + Rotulo() + " não é um número inteiro.");
      return static_cast<std::int64_t>(v);
    }
    default: return StrToInt64(Trim(valor_));
  }
}

int TnpqParamItem::GetAsInteger() const {
  const std::int64_t v = GetAsInt64();
  // A value such as 3000000000 raises here instead of being wrapped by the cast.
  if (v < INT32_MIN || v > INT32_MAX)
    throw EnParam(*this, "O valor do campo " + Rotulo() + " (" + IntToStr(v) +
                             ") está fora do intervalo de um número inteiro (-2147483648 a 2147483647).");
  return static_cast<int>(v);
}

TDateTime TnpqParamItem::GetAsDate() const {
  // Empty reads as 0, and SetAsDate takes 0 as a clear, so copying the date of an empty item
  // leaves the target empty.
  if (IsNull()) return 0;
  switch (tipo_) {
    case TnTipoValor::MesAno: {
      TDateTime d = 0;
      LerMesAno(Trim(valor_), d);
      return d;
    }
    // A whole-number item holds the date as its day number, the form SetAsDate writes into it.
    case TnTipoValor::Inteiro: return static_cast<TDateTime>(GetAsInt64());
    default: return StrToDateTime(Trim(valor_));
  }
}

double TnpqParamItem::GetAsFloat() const {
  if (IsNull()) return 0;
  if (tipo_ == TnTipoValor::Data || tipo_ == TnTipoValor::MesAno) return GetAsDate();
  // A number typed into a text item is read as the clerk wrote it.
  if (digitado_ && (tipo_ == TnTipoValor::Texto || tipo_ == TnTipoValor::Auto)) {
    double v = 0;
    std::string porque;
    if (!LerNumeroDigitado(valor_, v, &porque))
      throw EnParam(*this,
                    "Valor inválido para o campo " + Rotulo() + ": \"" + Trim(valor_) + "\" " + porque + ".");
    return v;
  }
  return StrToFloat(Trim(valor_));
}

bool TnpqParamItem::GetAsBoolean() const {
  if (IsNull()) return false;
  if (tipo_ == TnTipoValor::Opcao) {
    // The caption may carry the meaning: with "Sim=5" the stored "5" is not a true text, but the
    // option still reads as true.
    for (const auto& o : opcoes_)
      if (o.Valor == valor_) return TextoVerdadeiro(o.Caption) || TextoVerdadeiro(o.Valor);
  }
  return TextoVerdadeiro(valor_);
}

Variant TnpqParamItem::GetAsVariant() const {
  if (IsNull()) return Variant::Null();
  switch (tipo_) {
    case TnTipoValor::Inteiro: {
      std::int64_t v = GetAsInt64();
      if (v >= INT32_MIN && v <= INT32_MAX) return Variant(static_cast<int>(v));
      return Variant(static_cast<long long>(v));
    }
    case TnTipoValor::Decimal: return Variant(GetAsFloat());
    case TnTipoValor::Data:
    case TnTipoValor::MesAno: return Variant::FromDate(GetAsDate());
    // Option items come out as text even when their codes are digits: a chosen "1" is the string
    // "1", not a number.
    default: return Variant(valor_);
  }
}

std::string TnpqParamItem::GetText() const {
  // An empty item displays as one space, so a caller has to use IsNull, not an empty-text test, to
  // detect it.
  if (IsNull()) return " ";
  if (tipo_ == TnTipoValor::Opcao) {
    for (const auto& o : opcoes_)
      if (o.Valor == valor_) return o.Caption;
  }
  if (tipo_ == TnTipoValor::Opcoes) {
    std::string r;
    for (const std::string& v : StrToStrArray(valor_, ";")) {
      // A code with no matching option shows as itself; otherwise "1;0" displays as "Sim; Não".
      std::string c = v;
      for (const auto& o : opcoes_)
        if (o.Valor == v) c = o.Caption;
      if (!r.empty()) r += "; ";
      r += c;
    }
    return r;
  }
  return valor_;
}

// Normalizar raises before Atribuir is reached, so a refused text leaves the item and the panel
// untouched.
void TnpqParamItem::SetValue(std::string_view texto) { Atribuir(Normalizar(texto), true); }

void TnpqParamItem::SetAsInteger(std::int64_t valor) {
  if (valor == -1 && (tipo_ == TnTipoValor::Opcao || tipo_ == TnTipoValor::Opcoes)) return Clear();
  if (tipo_ == TnTipoValor::Data || tipo_ == TnTipoValor::MesAno) return SetAsDate(static_cast<TDateTime>(valor));
  SetValue(IntToStr(valor));
}

void TnpqParamItem::SetAsDate(TDateTime data) {
  if (data == 0) return Clear();
  if (tipo_ == TnTipoValor::Inteiro) return SetValue(IntToStr(static_cast<std::int64_t>(data)));
  // For a month item, Normalizar then reduces this date to its month and year.
  SetValue(DateToStr(DateOf(data)));
}

void TnpqParamItem::SetAsFloat(double valor) {
  // 12.0 is written as "12", which a whole-number item accepts. A fractional or huge value falls
  // through to SetValue as decimal text for Normalizar to judge; the size limit keeps the cast
  // defined.
  if (tipo_ == TnTipoValor::Inteiro && valor == std::trunc(valor) && std::fabs(valor) < 9.2e18)
    return SetValue(IntToStr(static_cast<std::int64_t>(valor)));
  if (tipo_ == TnTipoValor::Data || tipo_ == TnTipoValor::MesAno) return SetAsDate(valor);
  // The number itself, not a text to read again (FloatToStr may write an exponent).
  if (tipo_ == TnTipoValor::Decimal) {
    // This path skips Normalizar, so infinity and NaN have to be refused here.
    if (!std::isfinite(valor))
      throw EnParam(*this, "Valor inválido para o campo " + Rotulo() + ": não é um número.");
    return Atribuir(FloatToStr(valor), true);
  }
  SetValue(FloatToStr(valor));
}

// Picks the first option whose caption or value reads as the wanted answer. Without one, "1" or
// "0" goes through SetValue, which raises if the option list has no match for it.
void TnpqParamItem::SetAsBoolean(bool valor) {
  if (tipo_ == TnTipoValor::Opcao) {
    for (const auto& o : opcoes_)
      if (valor ? (TextoVerdadeiro(o.Caption) || TextoVerdadeiro(o.Valor))
                : (TextoFalso(o.Caption) || TextoFalso(o.Valor)))
        return SetValue(o.Valor);
  }
  SetValue(valor ? "1" : "0");
}

void TnpqParamItem::SetAsVariant(const Variant& valor) {
  // Dispatching on the variant's type keeps dates and numbers on their own setters, with their
  // rules for 0 and -1, instead of passing everything as text.
  switch (valor.Type()) {
    case VarType::Empty:
    case VarType::Null: return Clear();
    case VarType::Date: return SetAsDate(valor.AsDateTime());
    case VarType::Boolean: return SetAsBoolean(valor.AsBoolean());
    case VarType::Integer:
    case VarType::Int64: return SetAsInteger(valor.AsInt64());
    case VarType::Double: return SetAsFloat(valor.AsFloat());
    default: return SetValue(VarToStr(valor));
  }
}

// Skips Normalizar, but clearing a filled item still notifies the panel, so a handler can refuse
// it and bring the value back.
void TnpqParamItem::Clear() { Atribuir(std::string(), true); }

Variant TnFraControle::GetAsDate() const {
  // The item's own GetAsDate gives 0 when empty; the control reports Null, so no date and day zero
  // stay distinct.
  if (item_->IsNull()) return Variant::Null();
  return Variant::FromDate(item_->GetAsDate());
}

Variant TnFraControle::GetAsVariant() const {
  // An empty control gives a default-constructed Variant here, where the item's GetAsVariant gives
  // Variant::Null().
  if (item_->IsNull()) return Variant();
  return item_->GetAsVariant();
}

// Used by the panel for the declared initial value.
std::string ValorInicialItem(const TnpqParamItem& item) { return SemAspas(item.Value); }

}  // namespace pl
