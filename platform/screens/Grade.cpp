/*
 * Turns typed text and delimited files into checked values in the rows of a client dataset, and
 * gathers a screen's grids, buttons and reports into lists. A row change runs Editar or Incluir,
 * then DefinirTexto or DefinirValor, then Gravar or Cancelar; editando_ tells whether a change is
 * open. AplicarArquivo merges a file into the rows by key through those same methods, while
 * CarregarArquivo replaces the rows with the file's. Both wrap a refusal with its file, line and
 * column. Reports live in one process-wide registry, which BotoesDaTela consults.
 */
#include "platform/screens/Grade.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Digitado.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/FieldType.h"
#include "platform/screens/DM.h"
#include "platform/screens/Variantes.h"

namespace pl {

namespace {

// Names are trimmed and empty pieces dropped, so " A ;;B" gives A and B.
std::vector<std::string> Lista(std::string_view campos) {
  std::vector<std::string> r;
  for (const std::string& c : StrToStrArray(campos, ";"))
    if (!Trim(c).empty()) r.push_back(Trim(c));
  return r;
}

bool Contem(const std::vector<std::string>& lista, std::string_view nome) {
  return std::any_of(lista.begin(), lista.end(), [&](const std::string& c) { return SameText(c, nome); });
}

// Not the opposite of TextoNao: a text such as "X" is neither, so callers test both and refuse
// what remains.
bool TextoSim(std::string_view t) {
  const std::string u = UpperCase(Trim(t));
  return u == "1" || u == "S" || u == "SIM" || u == "T" || u == "TRUE" || u == "V";
}

bool TextoNao(std::string_view t) {
  const std::string u = UpperCase(Trim(t));
  return u == "0" || u == "N" || u == "NAO" || u == "NÃO" || u == "F" || u == "FALSE";
}

const char kColunaExcluir[] = "_EXCLUIR";

std::string ListaColunas(const TnClientDataSet& ds) {
  std::string r;
  for (int i = 0; i < ds.FieldCount(); ++i) r += (r.empty() ? "" : ", ") + ds.Fields(i)->FieldName();
  return r;
}

// "A=1, B=x": a key for messages.
std::string TextoChave(const std::vector<std::string>& campos, const std::vector<std::string>& textos) {
  std::string r;
  for (std::size_t i = 0; i < campos.size(); ++i) r += (i ? ", " : "") + campos[i] + "=" + textos[i];
  return r;
}

}  // namespace

// --- the refusal ---------------------------------------------------------------------

EnGradeArquivo::EnGradeArquivo(std::string arquivo, int linha, const std::string& mensagem,
                               std::string coluna)
    : EnParam(std::string_view{}, "Arquivo " + arquivo +
                                      (linha > 0 ? ", linha " + std::to_string(linha) : std::string()) +
                                      ": " + mensagem),
      arquivo_(std::move(arquivo)),
      linha_(linha),
      coluna_(std::move(coluna)),
      motivo_(mensagem) {}

// Takes the finished text of the original, since the other constructor would put "Arquivo ...,
// linha ..." in front a second time. The parts are copied so they can still be read one by one.
EnGradeArquivo::EnGradeArquivo(const TnpqParamItem& item, const EnGradeArquivo& origem)
    : EnParam(item, origem.what()),
      arquivo_(origem.arquivo_),
      linha_(origem.linha_),
      coluna_(origem.coluna_),
      motivo_(origem.motivo_) {}

namespace {

// The column of a cell's refusal ("" when the refusal is the line's).
std::string ColunaDaRecusa(const std::exception& e) {
  const auto* f = dynamic_cast<const EnField*>(&e);
  return f ? f->Campo() : std::string();
}

}  // namespace

// --- the grid ---------------------------------------------------------------------------

TnGradeTela::TnGradeTela(std::string nome, TnClientDataSet* ds) : nome_(std::move(nome)), ds_(ds) {}

TnGradeTela::~TnGradeTela() = default;

void TnGradeTela::SetChave(std::string_view campos) { chave_ = Lista(campos); }

bool TnGradeTela::EhChave(std::string_view campo) const { return Contem(chave_, campo); }

void TnGradeTela::SetColunasReadOnly(std::string_view campos, bool v) {
  for (const std::string& c : Lista(campos)) {
    // Kept free of duplicates whatever the case of the name, because switching a column off erases
    // a single entry.
    auto it = std::find_if(readOnly_.begin(), readOnly_.end(), [&](const std::string& x) { return SameText(x, c); });
    if (v && it == readOnly_.end()) readOnly_.push_back(c);
    if (!v && it != readOnly_.end()) readOnly_.erase(it);
  }
}

bool TnGradeTela::ColunaReadOnly(std::string_view campo) const {
  // A hidden column counts as read-only too, so code that asks only this question also protects
  // what the user cannot see.
  return ReadOnly || Contem(readOnly_, campo) || Contem(ocultas_, campo);
}

void TnGradeTela::SetColunasOcultas(std::string_view campos, bool v) {
  for (const std::string& c : Lista(campos)) {
    auto it = std::find_if(ocultas_.begin(), ocultas_.end(), [&](const std::string& x) { return SameText(x, c); });
    if (v && it == ocultas_.end()) ocultas_.push_back(c);
    if (!v && it != ocultas_.end()) ocultas_.erase(it);
  }
}

bool TnGradeTela::ColunaOculta(std::string_view campo) const { return Contem(ocultas_, campo); }

namespace {
// Replaces the value of a column, ignoring case; an empty value just removes the entry, after
// which Ler gives an empty string for it.
void Definir(std::vector<std::pair<std::string, std::string>>& lista, const std::string& campo, std::string_view v) {
  auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& x) { return SameText(x.first, campo); });
  if (it != lista.end()) lista.erase(it);
  if (!v.empty()) lista.emplace_back(campo, std::string(v));
}
std::string Ler(const std::vector<std::pair<std::string, std::string>>& lista, std::string_view campo) {
  for (const auto& [c, v] : lista)
    if (SameText(c, campo)) return v;
  return {};
}
}  // namespace

void TnGradeTela::SetDicionarioColuna(std::string_view campo, std::string_view dicionario) {
  Definir(dicionarios_, std::string(campo), dicionario);
}

std::string TnGradeTela::DicionarioColuna(std::string_view campo) const { return Ler(dicionarios_, campo); }

void TnGradeTela::SetConsultaColuna(std::string_view campo, std::string_view classe) {
  Definir(consultas_, std::string(campo), classe);
}

std::string TnGradeTela::ConsultaColuna(std::string_view campo) const { return Ler(consultas_, campo); }

void TnGradeTela::SetCorColunas(std::string_view campos, std::string_view cor) {
  for (const std::string& c : Lista(campos)) Definir(cores_, c, cor);
}

std::string TnGradeTela::CorColuna(std::string_view campo) const { return Ler(cores_, campo); }

// The column's colour is set first, then the row hook and then the cell hook run on the same
// style, so the more specific one has the last word. Without a current row the hooks are not
// called, as they would have no values to look at.
TnGradeTela::TnEstilo TnGradeTela::EstiloDaCelula(std::string_view campo) const {
  TnEstilo e;
  e.Fonte = CorColuna(campo);
  if (!ds_ || !ds_->Active() || ds_->IsEmpty()) return e;
  if (EstiloLinha) EstiloLinha(*ds_, e);
  if (EstiloCelula) EstiloCelula(*ds_, Campo(campo), e);
  return e;
}

void TnGradeTela::SetColunasCheckBox(std::string_view campos) {
  for (const std::string& c : Lista(campos))
    if (!Contem(checkBox_, c)) checkBox_.push_back(c);
}

bool TnGradeTela::ColunaCheckBox(std::string_view campo) const {
  // A column counts as a check box when listed or when its field is Boolean, so Boolean fields
  // need no set-up.
  if (Contem(checkBox_, campo)) return true;
  const TField* f = ds_ ? ds_->FindField(campo) : nullptr;
  return f && f->DataType() == ftBoolean;
}

void TnGradeTela::SetColunasEmCentavos(std::string_view campos) {
  for (const std::string& c : Lista(campos))
    if (!Contem(centavos_, c)) centavos_.push_back(c);
}

bool TnGradeTela::ColunaEmCentavos(std::string_view campo) const { return Contem(centavos_, campo); }

// Each call adds a separate group, and a group is met when at least one of its columns is filled.
// Two columns that are both required therefore need two calls.
void TnGradeTela::ExigirColunasNoArquivo(std::string_view campos, bool aoEditar) {
  exigidas_.push_back({Lista(campos), aoEditar});
}

void TnGradeTela::ConferirExigidas(const std::vector<TField*>& colunas,
                                   const std::vector<std::string>& celulas, bool editando) const {
  for (const TExigidas& g : exigidas_) {
    // A group with AoEditar off binds new rows only; an existing row may leave those columns out
    // and keep what it has.
    if (editando && !g.AoEditar) continue;
    bool preenchida = false;
    // A null column is the deletion mark, which has no field. The two size limits keep a short row
    // from being read past its end.
    for (std::size_t c = 0; c < colunas.size() && c < celulas.size() && !preenchida; ++c)
      preenchida = colunas[c] && Contem(g.Colunas, colunas[c]->FieldName()) && !Trim(celulas[c]).empty();
    if (preenchida) continue;
    std::string nomes;
    // Joins the names as a sentence would: A, then "A e B", then "A, B e C".
    for (std::size_t i = 0; i < g.Colunas.size(); ++i)
      nomes += (i == 0 ? "" : i + 1 == g.Colunas.size() ? " e " : ", ") + g.Colunas[i];
    const std::string texto =
        g.Colunas.size() == 1
            ? "a coluna " + nomes + " está vazia (ou falta no arquivo): cada linha do arquivo que " +
                  (g.AoEditar ? "grava" : "inclui") + " um registro da grade " + nome_ + " a informa."
            : "as colunas " + nomes + " estão vazias (ou faltam no arquivo): cada linha do arquivo que " +
                  (g.AoEditar ? "grava" : "inclui") + " um registro da grade " + nome_ +
                  " informa uma delas.";
    // Raised as a field error when the first column of the group exists, so that ColunaDaRecusa
    // can point at a column; otherwise only the text is given.
    if (const TField* f = ds_ ? ds_->FindField(g.Colunas.front()) : nullptr) throw EnField(*f, texto);
    throw Exception(texto);
  }
}

void TnGradeTela::SetCampoMarca(std::string_view campo) { campoMarca_ = Trim(campo); }

TField& TnGradeTela::Campo(std::string_view nome) const {
  TField* f = ds_ ? ds_->FindField(nome) : nullptr;
  if (!f)
    throw EnField(nome, "A grade " + nome_ + " não tem a coluna " + std::string(nome) + " (colunas: " +
                            (ds_ ? ListaColunas(*ds_) : std::string()) + ").");
  return *f;
}

std::string TnGradeTela::NomeTipoColuna(std::string_view campo, TFieldType t) const {
  if (Contem(checkBox_, campo) || t == ftBoolean) return "sim/não";
  if (IsIntegerFieldType(t)) return "inteiro";
  if (IsFloatFieldType(t)) return "decimal";
  if (t == ftDate) return "data";
  if (IsDateFieldType(t)) return "data e hora";
  return "texto";
}

// Converts by the type of the field and raises EnField for what does not fit. Blank text becomes
// Null for any type. The check-box test comes before the numeric ones, so "S" in an integer column
// shown as a check box is accepted and stored as 1, where a plain integer column would refuse it.
Variant TnGradeTela::ConverterTexto(const TField& campo, std::string_view texto) const {
  const std::string t = Trim(texto);
  if (t.empty()) return Variant::Null();
  const TFieldType tipo = campo.DataType();
  // Declared to return a Variant although it always raises, so that each refusal can be written as
  // a return statement.
  auto recusar = [&](const std::string& motivo) -> Variant {
    throw EnField(campo, "Valor inválido para a coluna " + campo.FieldName() + " (" + NomeTipoColuna(campo.FieldName(), campo.DataType()) +
                             "): \"" + t + "\"" + motivo);
  };
  if (ColunaCheckBox(campo.FieldName())) {
    bool marcado;
    if (TextoSim(t))
      marcado = true;
    else if (TextoNao(t))
      marcado = false;
    else
      return recusar(" (use 1 ou 0, S ou N)");
    if (tipo == ftBoolean) return Variant(marcado);
    // The mark is stored in the form of the column: 1 or 0 in a numeric one, "S" or "N" in a text
    // one.
    if (IsIntegerFieldType(tipo) || IsFloatFieldType(tipo)) return Variant(marcado ? 1 : 0);
    return Variant(marcado ? "S" : "N");
  }
  if (IsIntegerFieldType(tipo)) {
    std::int64_t v = 0;
    std::int64_t lo = 0, hi = 0;
    IntegerFieldRange(tipo, lo, hi);
    if (!TryStrToInt64(t, v)) return recusar("");
    // Parsed as 64 bits and then held to the range of the field's own type, so a number too big
    // for a small column is refused instead of being cut.
    if (v < lo || v > hi) return recusar(" (fora do intervalo da coluna)");
    return Variant(static_cast<long long>(v));
  }
  if (IsFloatFieldType(tipo)) {
    double v = 0;
    const TnLeituraNumero r = LerNumeroDigitadoComo(t, v);
    // Badly placed separators get their own message with the expected form, as the user can
    // correct those; other failures only show the value.
    if (r == TnLeituraNumero::Separadores) return recusar(" (" + std::string(kFormaNumeroDigitado) + ")");
    if (r != TnLeituraNumero::Lido) return recusar("");
    // Works on the typed text rather than on the parsed double, which no longer tells how many
    // decimals were written.
    if (ColunaEmCentavos(campo.FieldName()))
      if (const std::string porque = MotivoCasasDecimais(t); !porque.empty())
        return recusar(" tem " + porque);
    return Variant(v);
  }
  if (IsDateFieldType(tipo)) {
    TDateTime d = 0;
    if (!TryStrToDateTime(t, d)) return recusar(" (use dd/mm/aaaa)");
    if (const std::string porque = MotivoAnoDigitado(d); !porque.empty()) return recusar(" (" + porque + ")");
    // A pure date column drops any time typed with it, so that later comparisons by day still
    // match.
    return Variant::FromDate(tipo == ftDate ? DateOf(d) : d);
  }
  if (tipo == ftBoolean) {
    if (TextoSim(t)) return Variant(true);
    if (TextoNao(t)) return Variant(false);
    return recusar(" (use 1 ou 0, S ou N)");
  }
  // Text as typed (blanks inside kept); a text wider than the column is refused.
  const std::string valor(texto);
  if (campo.Size() > 0 && Length(valor) > campo.Size())
    throw EnField(campo, "O valor da coluna " + campo.FieldName() + " tem mais de " + std::to_string(campo.Size()) +
                             " caracteres: \"" + valor + "\"");
  return Variant(valor);
}

// The values must come in the order of chave_. A single key goes as a plain value and several as
// one array: for columns A and B the call searches "A;B" with a two-element array. When found,
// that row becomes the current one, which Editar and Excluir then act on.
bool TnGradeTela::Localizar(const std::vector<Variant>& chave) {
  if (chave_.empty()) throw Exception("A grade " + nome_ + " não tem colunas-chave para localizar as linhas.");
  std::string campos;
  for (const std::string& c : chave_) campos += (campos.empty() ? "" : ";") + c;
  return ds_->Locate(campos, chave.size() == 1 ? chave[0] : Variant(chave));
}

void TnGradeTela::Editar() {
  if (ReadOnly) throw Exception("A grade " + nome_ + " é somente leitura.");
  ds_->Edit();
  editando_ = true;
}

void TnGradeTela::Incluir() {
  if (!PermiteIncluir) throw Exception("A grade " + nome_ + " não permite incluir linhas.");
  ds_->Append();
  // Set before the hook runs, since OnNewRecord may fill defaults through DefinirValor, which
  // refuses to work outside an edit.
  editando_ = true;
  if (OnNewRecord) OnNewRecord(*ds_);
}

void TnGradeTela::DefinirValor(std::string_view nome, const Variant& valor) {
  TField& campo = Campo(nome);
  if (!editando_) throw Exception("A grade " + nome_ + " não está em edição.");
  // The key of a row being inserted may be set even when its column is hidden or read-only;
  // without this, a grid with a locked key could not receive new rows from a file. Once the row is
  // stored, the lock holds again.
  const bool novaChave = ds_->State() == TDataSetState::dsInsert && EhChave(campo.FieldName());
  // Tested before the read-only rule, which covers hidden columns as well, so that the message
  // gives the real reason.
  if (ColunaOculta(campo.FieldName()) && !novaChave)
    throw EnField(campo, "A coluna " + campo.FieldName() + " da grade " + nome_ + " não é exibida.");
  if (ColunaReadOnly(campo.FieldName()) && !novaChave)
    throw EnField(campo, "A coluna " + campo.FieldName() + " da grade " + nome_ + " é somente leitura.");
  // Validation sees the new value while the field still holds the old one, and raising here leaves
  // the field untouched. OnChange runs after the value is in place.
  if (OnValidarCampo) OnValidarCampo(campo, valor);
  campo.SetValue(valor);
  if (OnChange) OnChange(campo);
}

void TnGradeTela::DefinirTexto(std::string_view nome, std::string_view texto) {
  DefinirValor(nome, ConverterTexto(Campo(nome), texto));
}

// Does nothing when no change is open. If a hook or Post raises, editando_ stays true, so Cancelar
// can still undo the row.
void TnGradeTela::Gravar() {
  if (!editando_) return;
  // The mark column is filled before BeforePost, so the hook sees the row as it will be stored. It
  // is written straight to the field, past the read-only and hidden checks of DefinirValor.
  if (!campoMarca_.empty()) {
    TField& marca = Campo(campoMarca_);
    const TFieldType t = marca.DataType();
    if (t == ftBoolean)
      marca.SetValue(Variant(true));
    else if (IsIntegerFieldType(t) || IsFloatFieldType(t))
      marca.SetValue(Variant(1));
    else
      marca.SetValue(Variant("S"));
  }
  if (BeforePost) BeforePost(*ds_);
  ds_->Post();
  editando_ = false;
  ++alteradas_;
  if (AfterPost) AfterPost(*ds_);
}

void TnGradeTela::Cancelar() {
  if (!editando_) return;
  // Lowered before the dataset is told, so a Cancel that raises does not leave the grid believing
  // it is still in edit.
  editando_ = false;
  ds_->Cancel();
}

void TnGradeTela::Excluir() {
  if (!PermiteExcluir) throw Exception("A grade " + nome_ + " não permite excluir linhas.");
  if (BeforeDelete) BeforeDelete(*ds_);
  // A hook that returns false has dealt with the removal itself: the dataset's Delete is skipped,
  // yet the change is counted.
  if (OnExcluir && !OnExcluir(*ds_)) {
    ++alteradas_;
    return;
  }
  ds_->Delete();
  ++alteradas_;
}

void TnGradeTela::PressionarBotaoEdicao(std::string_view campo) {
  TField& f = Campo(campo);
  if (OnBotaoEdicao) OnBotaoEdicao(f);
}

// --- files --------------------------------------------------------------------------------

TnArquivoCsv TnArquivoCsv::Ler(const std::string& arquivo) {
  namespace fs = std::filesystem;
  // With an error code given, these checks do not raise on a system failure; they answer false and
  // end in the refusals below.
  std::error_code ec;
  if (!fs::exists(arquivo, ec)) throw EnGradeArquivo(arquivo, 0, "arquivo não encontrado.");
  if (!fs::is_regular_file(arquivo, ec)) throw EnGradeArquivo(arquivo, 0, "não é um arquivo comum.");
  std::ifstream f(arquivo, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (!f.good() && !f.eof()) throw EnGradeArquivo(arquivo, 0, "não foi possível ler o arquivo.");
  // The UTF-8 byte order mark would otherwise stick to the first column name, which would then
  // match no field.
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  // A file saved by a spreadsheet in the Windows code page is read as such.
  if (!Utf8Valido(bytes)) bytes = Cp1252ToUtf8(bytes);

  TnArquivoCsv r;
  r.Arquivo = arquivo;
  // The separator: ";" when the header has one outside quotes, else ",".
  char sep = ',';
  {
    // Only the first line decides, and a ";" inside quotes does not count: the header A,"x;y" is
    // still split at commas.
    bool aspas = false;
    for (char c : bytes) {
      if (c == '"') aspas = !aspas;
      if (!aspas && (c == '\n' || c == '\r')) break;
      if (!aspas && c == ';') {
        sep = ';';
        break;
      }
    }
  }
  int linha = 1;
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  bool primeiro = true;
  while (i < n) {
    // A quoted cell may span several lines, so the record keeps the number of the line it starts
    // on, and errors refer to that one.
    const int inicio = linha;
    std::vector<std::string> celulas;
    std::string celula;
    bool fimRegistro = false;
    bool algo = false;
    while (i < n && !fimRegistro) {
      char c = bytes[i];
      // A quote opens a quoted cell only when nothing but blanks came before it; in ab"c it is an
      // ordinary character.
      if (c == '"' && Trim(celula).empty()) {
        // A quoted cell: "" is a quote; a line break inside stays.
        celula.clear();
        ++i;
        bool fechou = false;
        while (i < n) {
          if (bytes[i] == '"') {
            if (i + 1 < n && bytes[i + 1] == '"') {
              celula += '"';
              i += 2;
              continue;
            }
            ++i;
            fechou = true;
            break;
          }
          if (bytes[i] == '\n') ++linha;
          celula += bytes[i++];
        }
        if (!fechou) throw EnGradeArquivo(arquivo, inicio, "aspas sem fechamento.");
        // Even an empty quoted cell makes the line a real record, so a line holding just "" is not
        // skipped as blank.
        algo = true;
        while (i < n && (bytes[i] == ' ' || bytes[i] == '\t')) ++i;
        if (i < n && bytes[i] != sep && bytes[i] != '\r' && bytes[i] != '\n')
          throw EnGradeArquivo(arquivo, inicio, "texto depois das aspas de fechamento.");
        // The separator or line break that follows is left for the next turn of the loop, which
        // closes the cell in the usual way.
        continue;
      }
      if (c == sep) {
        celulas.push_back(std::move(celula));
        celula.clear();
        algo = true;
        ++i;
      } else if (c == '\r' || c == '\n') {
        // CR with LF counts as one line end, and a lone CR as one too, so the numbering is right
        // for either style.
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
        ++i;
        ++linha;
        fimRegistro = true;
      } else {
        if (c != ' ' && c != '\t') algo = true;
        celula += c;
        ++i;
      }
    }
    // The last cell has no separator after it, so it is added here; "a;" thus gives two cells, the
    // second one empty, also at the end of a file without a final line break.
    celulas.push_back(std::move(celula));
    if (!algo) continue;  // a blank line
    if (primeiro) {
      r.Cabecalho = std::move(celulas);
      primeiro = false;
    } else {
      r.Linhas.push_back({inicio, std::move(celulas)});
    }
  }
  if (primeiro) throw EnGradeArquivo(arquivo, 0, "arquivo vazio: falta o cabeçalho com os nomes das colunas.");
  return r;
}

namespace {

// The header's columns as the grid's fields (nullptr for _EXCLUIR); refuses
// unknown and repeated columns.
std::vector<TField*> ColunasDoCabecalho(const TnArquivoCsv& csv, const TnClientDataSet& ds, const std::string& grade,
                                        bool aceitaExcluir, int& colExcluir) {
  // Keeps one entry per header cell, so a position in this list is also the position in the cells
  // of every line.
  std::vector<TField*> r;
  colExcluir = -1;
  for (std::size_t i = 0; i < csv.Cabecalho.size(); ++i) {
    const std::string nome = Trim(csv.Cabecalho[i]);
    if (nome.empty())
      throw EnGradeArquivo(csv.Arquivo, 1, "a coluna " + std::to_string(i + 1) + " do cabeçalho não tem nome.");
    // Compared without case or outer blanks, as the field search is not given the raw text either;
    // two columns for one field would leave the later cell overwriting the earlier.
    for (std::size_t j = 0; j < i; ++j)
      if (SameText(Trim(csv.Cabecalho[j]), nome))
        throw EnGradeArquivo(csv.Arquivo, 1, "a coluna " + nome + " aparece mais de uma vez no cabeçalho.");
    if (SameText(nome, kColunaExcluir)) {
      if (!aceitaExcluir)
        throw EnGradeArquivo(csv.Arquivo, 1, "a coluna " + std::string(kColunaExcluir) + " não vale aqui.");
      colExcluir = static_cast<int>(i);
      r.push_back(nullptr);
      continue;
    }
    TField* f = ds.FindField(nome);
    if (!f)
      throw EnGradeArquivo(csv.Arquivo, 1,
                           "a grade " + grade + " não tem a coluna " + nome + " (colunas: " + ListaColunas(ds) + ").");
    r.push_back(f);
  }
  return r;
}

// Cells are reached by header position, so this must pass before any of them is read; it also
// catches a separator left unquoted inside a value.
void ConferirLargura(const TnArquivoCsv& csv, const TnArquivoCsv::Linha& l) {
  if (l.Celulas.size() != csv.Cabecalho.size())
    throw EnGradeArquivo(csv.Arquivo, l.Numero,
                         "a linha tem " + std::to_string(l.Celulas.size()) + " colunas e o cabeçalho tem " +
                             std::to_string(csv.Cabecalho.size()) + ".");
}

}  // namespace

// The header is checked in full before the first row is touched. Then each line deletes, changes
// or inserts one row, found by its key. A refused line cancels only its own row and ends the run;
// the rows of earlier lines stay as applied in the dataset. Returns the number of lines applied.
int TnGradeTela::AplicarArquivo(const std::string& arquivo) {
  const TnArquivoCsv csv = TnArquivoCsv::Ler(arquivo);
  if (!ds_ || !ds_->Active()) throw EnGradeArquivo(arquivo, 0, "a grade " + nome_ + " não tem linhas abertas.");
  int colExcluir = -1;
  const std::vector<TField*> colunas = ColunasDoCabecalho(csv, *ds_, nome_, true, colExcluir);
  if (ReadOnly) throw EnGradeArquivo(arquivo, 1, "a grade " + nome_ + " é somente leitura.");
  if (chave_.empty())
    throw EnGradeArquivo(arquivo, 1, "a grade " + nome_ + " não tem colunas-chave para localizar as linhas.");
  // Holds the place of each key column in the file, in the order of chave_, so the file may have
  // its columns in any order.
  std::vector<std::size_t> posChave;
  for (const std::string& c : chave_) {
    auto it = std::find_if(colunas.begin(), colunas.end(), [&](const TField* f) { return f && SameText(f->FieldName(), c); });
    if (it == colunas.end())
      throw EnGradeArquivo(arquivo, 1, "falta a coluna-chave " + c + " da grade " + nome_ + ".");
    posChave.push_back(static_cast<std::size_t>(it - colunas.begin()));
  }
  int aplicadas = 0;
  // The line that last gave each key: a second line of one key would
  // silently write over the first.
  std::map<std::vector<std::string>, int> linhaDaChave;
  for (const TnArquivoCsv::Linha& l : csv.Linhas) {
    ConferirLargura(csv, l);
    try {
      std::vector<Variant> chave;
      std::vector<std::string> textos, valores;
      for (std::size_t k = 0; k < posChave.size(); ++k) {
        const std::string& t = l.Celulas[posChave[k]];
        if (Trim(t).empty()) throw Exception("a coluna-chave " + chave_[k] + " está vazia.");
        chave.push_back(ConverterTexto(*colunas[posChave[k]], t));
        textos.push_back(Trim(t));
        // Repetition is judged on the converted values, so two spellings of the same value are one
        // key, while textos keeps what was typed for the messages.
        valores.push_back(VarToStr(chave.back()));
      }
      bool excluir = false;
      if (colExcluir >= 0) {
        const std::string& t = l.Celulas[static_cast<std::size_t>(colExcluir)];
        if (TextoSim(t))
          excluir = true;
        else if (!Trim(t).empty() && !TextoNao(t))
          throw Exception("valor inválido na coluna " + std::string(kColunaExcluir) + ": \"" + Trim(t) +
                          "\" (use 1 para excluir a linha).");
      }
      const bool achou = Localizar(chave);
      if (excluir) {
        if (!achou) throw Exception("nenhuma linha da grade " + nome_ + " com " + TextoChave(chave_, textos) + " para excluir.");
        Excluir();
        // Once its row is deleted the key is free again, so a later line of the file may insert it
        // anew.
        linhaDaChave.erase(valores);
        ++aplicadas;
        continue;
      }
      // Recorded before the row is changed; if the key is already there, emplace keeps the first
      // line's number, which the message quotes.
      if (auto [it, nova] = linhaDaChave.emplace(valores, l.Numero); !nova)
        throw Exception("linha repetida: " + TextoChave(chave_, textos) + " já vem na linha " +
                        std::to_string(it->second) + " do arquivo.");
      if (achou) {
        Editar();
      } else {
        if (!PermiteIncluir)
          throw Exception("nenhuma linha da grade " + nome_ + " com " + TextoChave(chave_, textos) +
                          ", e a grade não permite incluir linhas.");
        Incluir();
        // The key goes in first, while the row is in insertion, so the hooks run for the other
        // cells can already see which row it is.
        for (std::size_t k = 0; k < posChave.size(); ++k) DefinirValor(chave_[k], chave[k]);
      }
      for (std::size_t c = 0; c < colunas.size(); ++c) {
        TField* f = colunas[c];
        // Keys are already settled, and an empty cell means no change: it leaves the value of an
        // existing row as it is rather than clearing it.
        if (!f || EhChave(f->FieldName()) || Trim(l.Celulas[c]).empty()) continue;
        // This tolerance is for existing rows. On a new row a filled read-only cell goes on to
        // DefinirTexto, which refuses it.
        if (ColunaReadOnly(f->FieldName()) && achou) {
          // The grid's own output sent back: an unchanged read-only cell is fine.
          if (CompareVariant(ConverterTexto(*f, l.Celulas[c]), f->AsVariant()) == 0) continue;
        }
        DefinirTexto(f->FieldName(), l.Celulas[c]);
      }
      // After the cells: a cell refused is told first.
      ConferirExigidas(colunas, l.Celulas, achou);
      Gravar();
      ++aplicadas;
    } catch (const std::exception& e) {
      // A failure while cancelling is swallowed so that the user gets the first error, the one
      // that explains the line.
      try {
        Cancelar();
      } catch (...) {
      }
      throw EnGradeArquivo(arquivo, l.Numero, e.what(), ColunaDaRecusa(e));
    }
  }
  return aplicadas;
}

// Replaces all rows with those of the file. The header is checked before the rows are emptied, so
// a wrong header loses nothing; a line refused later leaves the dataset with the rows loaded up to
// then. Returns the number of rows loaded.
int TnGradeTela::CarregarArquivo(const std::string& arquivo) {
  const TnArquivoCsv csv = TnArquivoCsv::Ler(arquivo);
  if (!ds_ || !ds_->Active()) throw EnGradeArquivo(arquivo, 0, "a grade " + nome_ + " não tem linhas abertas.");
  int colExcluir = -1;
  // The deletion column is refused here, so no entry is null and the code below can use the fields
  // without testing them.
  const std::vector<TField*> colunas = ColunasDoCabecalho(csv, *ds_, nome_, false, colExcluir);
  if (ReadOnly) throw EnGradeArquivo(arquivo, 1, "a grade " + nome_ + " é somente leitura.");
  for (const std::string& c : chave_)
    if (std::none_of(colunas.begin(), colunas.end(), [&](const TField* f) { return SameText(f->FieldName(), c); }))
      throw EnGradeArquivo(arquivo, 1, "falta a coluna-chave " + c + " da grade " + nome_ + ".");
  ds_->EmptyDataSet();
  const bool incluir = PermiteIncluir;
  PermiteIncluir = true;  // the rows of an item are the item's value
  // Puts the grid's own permission back on every way out, including when a refused line raises.
  struct Restaurar {
    bool& f;
    bool v;
    ~Restaurar() { f = v; }
  } restaurar{PermiteIncluir, incluir};
  int carregadas = 0;
  for (const TnArquivoCsv::Linha& l : csv.Linhas) {
    ConferirLargura(csv, l);
    try {
      // A grid without key columns loads too; it merely has no test for repeated lines.
      if (!chave_.empty()) {
        std::vector<Variant> chave;
        std::vector<std::string> textos;
        for (const std::string& c : chave_) {
          const auto pos = static_cast<std::size_t>(
              std::find_if(colunas.begin(), colunas.end(), [&](const TField* f) { return SameText(f->FieldName(), c); }) -
              colunas.begin());
          chave.push_back(ConverterTexto(*colunas[pos], l.Celulas[pos]));
          textos.push_back(Trim(l.Celulas[pos]));
        }
        // The dataset started empty, so a row found here can only come from an earlier line. The
        // search must come before Incluir, as it moves the current row.
        if (Localizar(chave)) throw Exception("linha repetida: " + TextoChave(chave_, textos) + ".");
      }
      Incluir();
      for (std::size_t c = 0; c < colunas.size(); ++c) {
        if (Trim(l.Celulas[c]).empty()) continue;
        // The item's own columns: a read-only column of the grid is still filled from the file.
        TField& f = *colunas[c];
        // The field is set directly because DefinirValor would refuse hidden and read-only
        // columns; the two hooks are therefore called here, in the same order as there.
        const Variant v = ConverterTexto(f, l.Celulas[c]);
        if (OnValidarCampo) OnValidarCampo(f, v);
        f.SetValue(v);
        if (OnChange) OnChange(f);
      }
      // Every row is new, so all groups are checked, including those that do not bind edits.
      ConferirExigidas(colunas, l.Celulas, false);
      Gravar();
      ++carregadas;
    } catch (const std::exception& e) {
      try {
        Cancelar();
      } catch (...) {
      }
      throw EnGradeArquivo(arquivo, l.Numero, e.what(), ColunaDaRecusa(e));
    }
  }
  // Leaves the first row as the current one instead of the last one inserted.
  ds_->First();
  return carregadas;
}

// --- a screen's grids and buttons -----------------------------------------------------------

std::vector<TnGradeTela*> GradesDaTela(TnDMDovodOroza& tela) {
  // Grids of the form come first and those of the panel's items after them. The pointers stay
  // owned by the screen.
  std::vector<TnGradeTela*> r;
  for (const auto& g : tela.GetForm().Grades()) r.push_back(g.get());
  for (const auto& g : tela.npqDovodOroza->GradesItens()) r.push_back(g.get());
  return r;
}

// Lists the toolbar buttons, then save and cancel, then the panel's actions, then the reports. The
// closures hold pointers to the screen and its parts, so the list must not be used after the
// screen is gone.
std::vector<TnBotaoTela> BotoesDaTela(TnDMDovodOroza& tela) {
  std::vector<TnBotaoTela> r;
  for (const auto& b : tela.GetForm().Botoes()) {
    TnToolButton* botao = b.get();
    // Caption, Enabled and Visible are copied as they are now, so the list must be built again to
    // see a change; OnClick is looked up at the moment of the press.
    r.push_back({botao->Nome, botao->Caption, botao->Enabled, botao->Visible, [botao] {
                   if (botao->OnClick) botao->OnClick();
                 }});
  }
  // Shared by the two kinds of tabbed screen, which reach the same pair of actions by different
  // paths; a screen of neither kind gets no such buttons.
  auto salvarCancelar = [&](bool gravar, bool cancelar, std::function<void()> g, std::function<void()> c) {
    if (gravar) r.push_back({"actGravar", "Gravar", true, true, std::move(g)});
    if (cancelar) r.push_back({"actCancelar", "Cancelar", true, true, std::move(c)});
  };
  if (auto* tab = dynamic_cast<TnDMDovodOrozaTab*>(&tela)) {
    salvarCancelar(tab->GetActionGravar(), tab->GetActionCancelar(), [tab] { tab->actGravarExecute(); },
                   [tab] { tab->actCancelarExecute(); });
  } else if (auto* cx = dynamic_cast<TnDMDovodOrozacxTab*>(&tela)) {
    salvarCancelar(cx->Abas().GetActionGravar(), cx->Abas().GetActionCancelar(), [cx] { cx->actGravarExecute(); },
                   [cx] { cx->actCancelarExecute(); });
  }
  TnpqDovodOroza* painel = tela.npqDovodOroza;
  for (const std::string& nome : painel->NomesActions())
    r.push_back({nome, "", true, true, [painel, nome] { painel->ExecutarAction(nome); }});
  // A report the screen names but nobody has registered is left out, so no button is offered that
  // could not print.
  for (const std::string& nome : tela.PegarRelatorios())
    if (TnImprimirRelatorio imprimir = ProcurarRelatorio(nome))
      r.push_back({nome, "", true, true, [&tela, imprimir] { imprimir(tela); }});
  return r;
}

namespace {

// Never destroyed: plug-ins' registrations leave it in their own static
// destructors, which may run after this library's.
std::vector<std::pair<std::string, TnImprimirRelatorio>>& Relatorios() {
  static auto* r = new std::vector<std::pair<std::string, TnImprimirRelatorio>>();
  return *r;
}

}  // namespace

TnRegistroRelatorio::TnRegistroRelatorio(std::string nome, TnImprimirRelatorio imprimir) : nome_(std::move(nome)) {
  Relatorios().emplace_back(nome_, std::move(imprimir));
}

// Goes from the end and removes one entry only, so when a name was registered twice the other
// registration remains.
TnRegistroRelatorio::~TnRegistroRelatorio() {
  auto& r = Relatorios();
  for (auto it = r.end(); it != r.begin();) {
    --it;
    if (it->first == nome_) {
      r.erase(it);
      break;
    }
  }
}

TnImprimirRelatorio ProcurarRelatorio(std::string_view nome) {
  const auto& r = Relatorios();
  // The newest registration wins, so a module loaded later can replace a report, and the earlier
  // one is back once that module is unloaded.
  for (auto it = r.rbegin(); it != r.rend(); ++it)
    if (SameText(it->first, nome)) return it->second;
  return {};
}

// Compares captions without "&", blanks or case, so "gravar" finds "&Gravar". All captions are
// tried before any internal name, so a caption wins over another button's name. The result points
// into the list given and lasts only as long as it does.
const TnBotaoTela* ProcurarBotao(const std::vector<TnBotaoTela>& botoes, std::string_view nome) {
  auto semAtalho = [](std::string_view s) {
    std::string r;
    for (char c : s)
      if (c != '&') r += c;
    return Trim(r);
  };
  const std::string procurado = semAtalho(nome);
  // Without this, an empty name would match the first button that has no caption, such as a panel
  // action or a report.
  if (procurado.empty()) return nullptr;
  for (const TnBotaoTela& b : botoes)
    if (SameText(semAtalho(b.Caption), procurado)) return &b;
  for (const TnBotaoTela& b : botoes)
    if (SameText(b.Nome, procurado)) return &b;
  return nullptr;
}

}  // namespace pl
