#include "platform/files/GeneratorFile.h"

#include <cmath>
#include <cstdio>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/files/FileUtils.h"
#include "platform/files/detail/Saida.h"
#include "platform/files/detail/Text.h"

namespace pl {

using namespace files_detail;

namespace {

std::string OnlyDigits(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

std::string PlainNumber(double v) {
  if (std::isfinite(v) && std::fabs(v) < 1e15 && v == std::trunc(v)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
  }
  return FloatToStr(v);
}

std::string Extensao(const std::string& name) {
  auto dot = name.rfind('.');
  if (dot == std::string::npos) return {};
  return UpperCase(name.substr(dot));
}

}  // namespace

// ---------------------------------------------------------------- TColuna

TColuna::TColuna(TRecord* owner, int index, std::string name, TTipoColuna tipo)
    : owner_(owner), index_(index), name_(std::move(name)), tipo_(tipo) {}

void TColuna::SetAsString(std::string_view v) {
  if (temTexto_ && textoSetado_ == v) return;
  valor_ = Variant(v);
  Mudou();
  textoSetado_.assign(v);
  temTexto_ = true;
}

void TColuna::SetAsInteger(std::int64_t v) {
  if (valor_.Type() == VarType::Int64 && valor_.AsInt64() == v) return;
  valor_ = Variant(static_cast<long long>(v));
  Mudou();
}

// A number is the same when its bits are: equal and of the same sign (0
// and -0 are told apart; a NaN is never the same).
void TColuna::SetAsFloat(double v) {
  if (valor_.Type() == VarType::Double && valor_.AsFloat() == v && std::signbit(valor_.AsFloat()) == std::signbit(v))
    return;
  valor_ = Variant(v);
  Mudou();
}

void TColuna::SetAsDateTime(TDateTime v) {
  if (valor_.Type() == VarType::Date && valor_.AsFloat() == v && std::signbit(valor_.AsFloat()) == std::signbit(v))
    return;
  valor_ = Variant::FromDate(v);
  Mudou();
}

void TColuna::Clear() {
  if (valor_.Type() == VarType::Empty) return;
  valor_ = Variant();
  Mudou();
}

std::string TColuna::AsString() const { return TextoDoValor(); }

std::int64_t TColuna::AsInteger() const { return VarToInt64Def(valor_, 0); }

double TColuna::AsFloat() const { return VarToFloatDef(valor_, 0); }

TDateTime TColuna::AsDateTime() const { return VarToDateTimeDef(valor_, 0); }

std::string TColuna::TextoDoValor() const {
  switch (valor_.Type()) {
    case VarType::Empty:
    case VarType::Null:
    case VarType::Array: return {};
    case VarType::Double: return PlainNumber(valor_.AsFloat());
    case VarType::Date: return valor_.AsFloat() == 0 ? std::string() : DateToStr(valor_.AsFloat());
    default: return valor_.AsString();
  }
}

void TColuna::NaoCabe(const std::string& v) const {
  throw ECampoNaoCabe("O valor '" + v + "' não cabe no campo '" + name_ + "' (tamanho " + std::to_string(width_) +
                  ") do registro '" + (owner_ ? owner_->GetName() : std::string()) + "'");
}

// The filling is put in place, in the text's own buffer.
std::string TColuna::Preencher(std::string v) const {
  if (width_ < 0 || fill_ == '\0') return v;
  const int len = Length(v);
  if (len >= width_) return v;
  const auto falta = static_cast<std::size_t>(width_ - len);
  switch (align_) {
    case taRightJustify:
      // A negative number keeps its sign ahead of the zeros.
      if (fill_ == '0' && !v.empty() && v[0] == '-' && tipo_ != TTipoColuna::Texto)
        v.insert(1, falta, '0');
      else
        v.insert(0, falta, fill_);
      return v;
    case taCenter: {
      const std::size_t esq = falta / 2;
      v.reserve(v.size() + falta);
      v.insert(0, esq, fill_);
      v.append(falta - esq, fill_);
      return v;
    }
    default: v.append(falta, fill_); return v;
  }
}

std::string TColuna::Valor() const {
  switch (tipo_) {
    case TTipoColuna::Texto: {
      std::string v = TextoDoValor();
      if (const TFilerFile* f = owner_ ? owner_->GetOwner() : nullptr; f && f->TratarTexto())
        v = f->TratarTexto()(v);
      if (width_ < 0 || Length(v) <= width_) return v;
      if (recusarExcesso_) NaoCabe(v);
      return LeftStr(v, width_);
    }
    case TTipoColuna::Numerico: {
      if (valor_.IsClear()) return {};
      std::string v;
      if (valor_.IsString()) {
        v = OnlyDigits(valor_.AsString());
        if (v.empty()) v = "0";
      } else if (!formato_.empty()) {
        // A mask writes the number as it shows it ("000.00" gives "012,50").
        v = FormatFloat(formato_, VarToFloatDef(valor_, 0));
      } else {
        double d = VarToFloatDef(valor_, 0);
        std::int64_t n = 0;
        if (!ScaleRound(d, decimals_, n)) NaoCabe(PlainNumber(d));
        v = std::to_string(n);
      }
      if (width_ >= 0 && Length(v) > width_) NaoCabe(v);
      return v;
    }
    case TTipoColuna::Moeda: {
      if (valor_.IsClear()) return {};
      double d = 0;
      if (valor_.IsString()) {
        if (!TryStrToFloat(valor_.AsString(), d))
          throw EConvertError("Valor '" + valor_.AsString() + "' inválido para o campo '" + name_ + "'");
      } else {
        d = VarToFloatDef(valor_, 0);
      }
      std::int64_t n = 0;
      if (!ScaleRound(d, decimals_, n)) NaoCabe(PlainNumber(d));
      const bool neg = n < 0;
      std::string digits = std::to_string(neg ? -n : n);
      std::string v;
      if (decimals_ > 0) {
        if (digits.size() <= static_cast<std::size_t>(decimals_))
          digits = std::string(static_cast<std::size_t>(decimals_) + 1 - digits.size(), '0') + digits;
        v = digits.substr(0, digits.size() - decimals_) + separador_ + digits.substr(digits.size() - decimals_);
      } else {
        v = digits;
      }
      if (neg) v = "-" + v;
      if (width_ >= 0 && Length(v) > width_) NaoCabe(v);
      return v;
    }
    case TTipoColuna::Data: {
      if (valor_.IsClear()) return {};
      TDateTime d = 0;
      if (valor_.IsString()) {
        std::string s = Trim(valor_.AsString());
        if (s.empty()) return {};
        if (!TryStrToDateTime(s, d) && !ParseDatePattern(formato_, s, d))
          throw EConvertError("Data '" + s + "' inválida para o campo '" + name_ + "'");
      } else {
        d = VarToDateTimeDef(valor_, 0);
      }
      if (d == 0) return {};
      return FormatDateTime(formato_, d);
    }
  }
  return {};
}

const std::string& TColuna::Texto() const {
  if (!textoPronto_) {
    texto_ = Formatar();  // a value that does not fit raises and keeps nothing
    textoPronto_ = true;
  }
  return texto_;
}

std::string TColuna::Formatar() const {
  std::string v = Valor();
  if (tipo_ == TTipoColuna::Data) {
    if (v.empty()) {
      // The empty date: the pattern's length of the fill ("00000000").
      if (fill_ == '\0') return {};
      std::string z = ZeroDatePattern(formato_);
      v = fill_ == '0' ? z : std::string(static_cast<std::size_t>(Length(z)), fill_);
    }
    if (dataNaLargura_ && Length(v) < width_) v += std::string(static_cast<std::size_t>(width_ - Length(v)), ' ');
    return v;
  }
  return Preencher(std::move(v));
}

// ---------------------------------------------------------------- TColunas

TColuna* TColunas::GetItem(int i) const {
  if (i < 0 || i >= Count()) throw Exception("Índice de campo fora dos limites: " + std::to_string(i));
  return items_[static_cast<std::size_t>(i)].get();
}

namespace {

bool Ascii(std::string_view name) {
  for (char c : name)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

char Maiuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::size_t TColunas::THashNome::operator()(std::string_view s) const noexcept {
  std::size_t h = 14695981039346656037ull;  // FNV-1a over the upper-cased bytes
  for (char c : s) h = (h ^ static_cast<unsigned char>(Maiuscula(c))) * 1099511628211ull;
  return h;
}

bool TColunas::TIgualNome::operator()(std::string_view a, std::string_view b) const noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Maiuscula(a[i]) != Maiuscula(b[i])) return false;
  return true;
}

TColuna* TColunas::Find(std::string_view name) const {
  if (Ascii(name)) {
    if (dica_ < items_.size() && primeiro_[dica_] && TIgualNome()(items_[dica_]->GetName(), name))
      return items_[dica_++].get();
    const auto it = porNome_.find(name);
    if (it == porNome_.end()) return nullptr;
    dica_ = static_cast<std::size_t>(it->second->GetIndex()) + 1;
    return it->second;
  }
  for (const auto& c : items_)
    if (pl::SameText(c->GetName(), name)) return c.get();
  return nullptr;
}

TColuna* TColunas::Add(std::unique_ptr<TColuna> c) {
  items_.push_back(std::move(c));
  const std::string& nome = items_.back()->GetName();
  primeiro_.push_back(Ascii(nome) && porNome_.emplace(nome, items_.back().get()).second);
  return items_.back().get();
}

// ---------------------------------------------------------------- TRecords

TRecord* TRecords::CreateRecord(std::string_view name) {
  items_.push_back(std::make_unique<TRecord>(owner_, parent_, std::string(name)));
  return items_.back().get();
}

TRecord* TRecords::GetItem(int i) const {
  if (i < 0 || i >= Count()) throw Exception("Índice de registro fora dos limites: " + std::to_string(i));
  return items_[static_cast<std::size_t>(i)].get();
}

// ---------------------------------------------------------------- TRecord

TRecord::TRecord(TFilerFile* owner, TRecord* parent, std::string name)
    : owner_(owner), parent_(parent), name_(std::move(name)), children_(owner, this) {}

TColuna* TRecord::Add(std::string_view name, TTipoColuna tipo) {
  return fields_.Add(std::make_unique<TColuna>(this, fields_.Count(), std::string(name), tipo));
}

TColuna* TRecord::CreateFieldToString(std::string_view name, int width, char fill, TAlignment alignment, bool,
                                      bool) {
  TColuna* c = Add(name, TTipoColuna::Texto);
  c->SetWidth(width);
  c->SetFillChar(fill);
  c->SetAlignment(alignment);
  return c;
}

TColuna* TRecord::CreateFieldToNumeric(std::string_view name, int width, int decimals, bool,
                                       std::string_view mascara) {
  TColuna* c = Add(name, TTipoColuna::Numerico);
  c->SetWidth(width);
  c->SetFillChar('0');
  c->SetAlignment(taRightJustify);
  c->SetDecimals(decimals);
  c->SetFormato(std::string(mascara));
  return c;
}

TColuna* TRecord::CreateFieldToDate(std::string_view name, std::string_view pattern, int width, bool) {
  TColuna* c = Add(name, TTipoColuna::Data);
  c->SetWidth(width);
  c->SetFillChar('0');
  c->SetFormato(std::string(pattern));
  return c;
}

TColuna* TRecord::CreateFieldToCurrency(std::string_view name, int width, int decimals, char fill, bool, bool,
                                        std::string_view separador, bool) {
  TColuna* c = Add(name, TTipoColuna::Moeda);
  c->SetWidth(width);
  c->SetFillChar(fill);
  c->SetAlignment(taRightJustify);
  c->SetDecimals(decimals);
  c->SetSeparadorDecimal(std::string(separador));
  return c;
}

TColuna* TRecord::FieldByName(std::string_view name) const {
  if (TColuna* c = fields_.Find(name)) return c;
  throw Exception("Campo '" + std::string(name) + "' não encontrado no registro '" + name_ + "'");
}

void TRecord::ClearFields() {
  for (const auto& c : fields_) c->Clear();
}

// ---------------------------------------------------------------- TFilerFile

TFilerFile::TFilerFile() : records_(this, nullptr) {}
TFilerFile::~TFilerFile() = default;

void TFilerFile::SetProgresso(std::function<void()> avancar, bool incrementar) {
  progresso_ = std::move(avancar);
  incrementar_ = incrementar;
}

void TFilerFile::Avancar() {
  if (progresso_ && incrementar_) progresso_();
}

std::string TFilerFile::GetFullFileName() const {
  if (Trim(fileName_).empty()) throw Exception("Nome do arquivo não informado");
  if (fileName_.find('/') != std::string::npos || fileName_.find('\\') != std::string::npos ||
      fileName_ == "." || fileName_ == "..")
    throw Exception("Nome de arquivo inválido: " + fileName_);
  return JuntarCaminho(path_, fileName_);
}

// ---------------------------------------------------------------- TGeneratorFile

TGeneratorFile::TGeneratorFile() = default;
TGeneratorFile::TGeneratorFile(int outputKind) : outputKind_(outputKind) {}

TGeneratorFile::~TGeneratorFile() {
  if (saida_) saida_->Descartar();
}

int TGeneratorFile::OutputKindEfetivo() const {
  if (outputKind_ != okAuto) return outputKind_;
  const std::string ext = Extensao(GetFileName());
  if (ext == ".XML") return okXML;
  if (ext == ".XLS" || ext == ".XLSX") return okPlanilha;
  return okTexto;
}

void TGeneratorFile::SetNomePlanilha(std::string nome) {
  nomePlanilha_ = nome;
  if (saida_) saida_->SetNomePlanilha(nome);
}

void TGeneratorFile::SelecionarPlanilha(int index) {
  if (saida_) saida_->SelecionarPlanilha(index);
}

void TGeneratorFile::SetLinhaPlanilha(int row) {
  if (saida_) saida_->SetLinhaPlanilha(row);
}

void TGeneratorFile::Open() {
  if (saida_) {
    saida_->Descartar();
    saida_.reset();
  }
  const std::string destino = GetFullFileName();
  switch (OutputKindEfetivo()) {
    case okXML: saida_ = CriarSaidaXML(destino); break;
    case okPlanilha: saida_ = CriarSaidaPlanilha(destino, planilhaInicial_, nomePlanilha_); break;
    case okTexto: saida_ = CriarSaidaTexto(destino, GetSeparator()); break;
    default: throw Exception("Tipo de saída inválido: " + std::to_string(outputKind_));
  }
  gerado_ = false;
  falhou_ = false;
}

void TGeneratorFile::Produzir(TRecord* rec, int depth) {
  bool more = false;
  do {
    bool skip = false;
    if (rec->OnProcess()) rec->OnProcess()(this, rec, skip);
    if (!skip) {
      const bool grava = rec->Gravar();
      if (grava) saida_->Inicio(*rec, depth);
      for (const auto& child : rec->GetRecords()) Produzir(child.get(), grava ? depth + 1 : depth);
      if (grava) saida_->Fim(*rec, depth);
    }
    more = false;
    if (rec->OnMoreData()) {
      rec->OnMoreData()(this, rec, more);
      Avancar();
    }
  } while (more);
}

void TGeneratorFile::Generate() {
  if (!saida_) Open();
  try {
    for (const auto& rec : GetRecords()) Produzir(rec.get(), 0);
    gerado_ = true;
  } catch (...) {
    falhou_ = true;
    throw;
  }
}

void TGeneratorFile::Close() {
  if (!saida_) return;
  std::unique_ptr<Saida> s = std::move(saida_);
  if (gerado_ && !falhou_) {
    s->Concluir();
  } else {
    s->Descartar();
  }
}

void TGeneratorFile::Execute() {
  Open();
  try {
    Generate();
  } catch (...) {
    Close();
    throw;
  }
  Close();
}

namespace {
std::unique_ptr<TGeneratorFile> CriarGeradorPadrao() { return std::make_unique<TGeneratorFileDefault>(); }
}  // namespace

TGeneratorFileClass FDefaulGeneratorClass = &CriarGeradorPadrao;

}  // namespace pl
