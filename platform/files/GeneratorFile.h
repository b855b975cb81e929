#pragma once
// Record-driven file writer: a tree of records with typed fields, filled by
// handlers and written depth first as fixed-width or delimited text lines
// (CP1252, CR LF), an XML document or an xlsx workbook.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"

namespace pl {

enum TAlignment : int { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// Output kinds of a generator. okAuto chooses by the file name's extension
// (".xml" XML, ".xls"/".xlsx" workbook, anything else text).
enum TOutputKind : int { okAuto = -1, okTexto = 0, okXML = 1, okPlanilha = 2 };

enum class TTipoColuna { Texto, Numerico, Data, Moeda };

class TFilerFile;
class TRecord;

// A value that does not fit its field: the writer's message, naming the
// field and its record; callers may add where the value came from.
class ECampoNaoCabe : public Exception {
 public:
  using Exception::Exception;
};

// One field of a record.
class TColuna {
 public:
  TColuna(TRecord* owner, int index, std::string name, TTipoColuna tipo);

  const std::string& GetName() const { return name_; }
  int GetIndex() const { return index_; }
  TTipoColuna GetTipo() const { return tipo_; }
  TRecord* GetRecord() const { return owner_; }

  // Width in characters; -1 has no fixed width.
  int GetWidth() const { return width_; }
  int Width() const { return width_; }
  void SetWidth(int w) { width_ = w; Mudou(); }
  // Fill character; '\0' pads nothing.
  char GetFillChar() const { return fill_; }
  void SetFillChar(char c) { fill_ = c; Mudou(); }
  TAlignment GetAlignment() const { return align_; }
  void SetAlignment(TAlignment a) { align_ = a; Mudou(); }
  int GetDecimals() const { return decimals_; }
  void SetDecimals(int d) { decimals_ = d; Mudou(); }
  // Date pattern of a date field, mask of a numeric field.
  const std::string& GetFormato() const { return formato_; }
  void SetFormato(std::string f) { formato_ = std::move(f); Mudou(); }
  // A text longer than the width: cut (the default) or refused, for text
  // fields holding codes, accounts or numbers that must not lose digits.
  bool GetRecusarExcesso() const { return recusarExcesso_; }
  void SetRecusarExcesso(bool v) { recusarExcesso_ = v; Mudou(); }
  // A date whose pattern is shorter than the width is filled with blanks on
  // the right up to it (fixed-width files whose later positions count on
  // the width); by default a date takes its pattern's length. A longer date
  // is never cut.
  bool GetDataNaLargura() const { return dataNaLargura_; }
  void SetDataNaLargura(bool v) { dataNaLargura_ = v; Mudou(); }
  // Decimal separator of an amount field.
  const std::string& GetSeparadorDecimal() const { return separador_; }
  void SetSeparadorDecimal(std::string s) { separador_ = std::move(s); Mudou(); }

  // Setting the value a field already holds (same kind, same value) keeps
  // its text: the constant fields of a line are formatted once.
  void SetAsString(std::string_view v);
  void SetAsInteger(std::int64_t v);
  void SetAsFloat(double v);
  void SetAsDateTime(TDateTime v);
  void SetAsVariant(const Variant& v) { valor_ = v; Mudou(); }
  void Clear();

  // The value as it was set (AsString gives its text, "" when never set).
  std::string AsString() const;
  std::int64_t AsInteger() const;
  double AsFloat() const;
  TDateTime AsDateTime() const;
  const Variant& AsVariant() const { return valor_; }
  bool IsNull() const { return valor_.IsClear(); }

  // The field as written on a text line (UTF-8; width counted in characters).
  // Raises when a number does not fit its width. Kept until the value or
  // the layout changes: a line checked before it is written is formatted
  // once. The reference holds until the field changes.
  const std::string& Texto() const;
  // The value without filling, for XML elements and workbook cells.
  std::string Valor() const;

 private:
  std::string TextoDoValor() const;
  std::string Preencher(std::string v) const;
  std::string Formatar() const;
  void Mudou() { textoPronto_ = false; temTexto_ = false; }
  [[noreturn]] void NaoCabe(const std::string& v) const;

  TRecord* owner_;
  int index_;
  std::string name_;
  TTipoColuna tipo_;
  int width_ = 0;
  char fill_ = ' ';
  TAlignment align_ = taLeftJustify;
  int decimals_ = 0;
  std::string formato_;
  std::string separador_ = ",";
  bool recusarExcesso_ = false;
  bool dataNaLargura_ = false;
  Variant valor_;
  // The text of valor_ when it was set by SetAsString (temTexto_), to tell
  // a repeated text without copying the value out.
  std::string textoSetado_;
  bool temTexto_ = false;
  mutable std::string texto_;
  mutable bool textoPronto_ = false;
};

class TColunas {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TColuna* GetItem(int i) const;
  TColuna* operator[](int i) const { return GetItem(i); }
  // First field of that name (ignoring case), or nullptr.
  TColuna* Find(std::string_view name) const;
  TColuna* Add(std::unique_ptr<TColuna> c);
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  // ASCII names compared ignoring case, looked up without a copy of the name.
  struct THashNome {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept;
  };
  struct TIgualNome {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
  };

  std::vector<std::unique_ptr<TColuna>> items_;
  // First field of each ASCII name: a record's fields are looked up by name
  // for every line written.
  std::unordered_map<std::string, TColuna*, THashNome, TIgualNome> porNome_;
  // The fields that are the first of their names, and the position after
  // the last one found: a line's fields are mostly set in their order, so
  // the next look-up is tried there before the map.
  std::vector<bool> primeiro_;
  mutable std::size_t dica_ = 0;
};

class TRecords {
 public:
  explicit TRecords(TFilerFile* owner, TRecord* parent) : owner_(owner), parent_(parent) {}
  // Appends a record; the name only identifies it (XML element name).
  TRecord* CreateRecord(std::string_view name = {});
  int Count() const { return static_cast<int>(items_.size()); }
  TRecord* GetItem(int i) const;
  TRecord* operator[](int i) const { return GetItem(i); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  TFilerFile* owner_;
  TRecord* parent_;
  std::vector<std::unique_ptr<TRecord>> items_;
};

class TRecord {
 public:
  // Fills the fields before a pass; Skip drops the line and the children.
  using TProcessEvent = std::function<void(TFilerFile* Sender, TRecord* TheRecord, bool& Skip)>;
  // Answers whether the record (children included) is produced again.
  using TMoreDataEvent = std::function<void(TFilerFile* Sender, TRecord* TheRecord, bool& MoreData)>;

  TRecord(TFilerFile* owner, TRecord* parent, std::string name);
  TRecord(const TRecord&) = delete;
  TRecord& operator=(const TRecord&) = delete;

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  TRecords& GetRecords() { return children_; }
  const TRecords& GetRecords() const { return children_; }
  TColunas& GetFields() { return fields_; }
  const TColunas& GetFields() const { return fields_; }
  TRecord* GetParent() const { return parent_; }
  TFilerFile* GetOwner() const { return owner_; }

  // A record whose Gravar is off writes no line of its own (its children
  // still run). It stays as set until set again.
  bool GetGravar() const { return gravar_; }
  bool Gravar() const { return gravar_; }
  void SetGravar(bool v) { gravar_ = v; }

  // Attribute texts written into the record's XML start tag.
  std::vector<std::string>& GetAtributos() { return atributos_; }
  const std::vector<std::string>& GetAtributos() const { return atributos_; }

  // Importer: a line belongs to this record when it starts with this text
  // (empty: any line).
  const std::string& GetIdentificadorLinha() const { return identLinha_; }
  void SetIdentificadorLinha(std::string s) { identLinha_ = std::move(s); }

  void SetOnNeedData(TProcessEvent e) { onProcess_ = std::move(e); }
  void SetOnProcess(TProcessEvent e) { onProcess_ = std::move(e); }
  void SetOnNextRecord(TMoreDataEvent e) { onMoreData_ = std::move(e); }
  void SetOnMoreData(TMoreDataEvent e) { onMoreData_ = std::move(e); }
  const TProcessEvent& OnProcess() const { return onProcess_; }
  const TMoreDataEvent& OnMoreData() const { return onMoreData_; }

  // Text: cut to the width (refused when the field says so), padded with the fill character on the right
  // (left alignment), left (right alignment) or both sides (centred).
  TColuna* CreateFieldToString(std::string_view name, int width, char fill = ' ',
                               TAlignment alignment = taLeftJustify, bool constante = true,
                               bool opcional = false);
  // Number: times ten to the decimals, right-aligned, zero-filled.
  TColuna* CreateFieldToNumeric(std::string_view name, int width, int decimals = 0, bool constante = true,
                                std::string_view mascara = {});
  // Date in the pattern ("DDMMYYYY", "HHMMSS", "dd/mm/yyyy"...), exactly the
  // pattern's length whatever the width.
  TColuna* CreateFieldToDate(std::string_view name, std::string_view pattern, int width = 8,
                             bool constante = true);
  // Amount with its decimals and separator, right-aligned and filled.
  TColuna* CreateFieldToCurrency(std::string_view name, int width, int decimals = 2, char fill = ' ',
                                 bool constante = true, bool b2 = true, std::string_view separador = ",",
                                 bool b3 = false);

  // First field of that name, ignoring case; raises when there is none.
  TColuna* FieldByName(std::string_view name) const;
  TColuna* FindField(std::string_view name) const { return fields_.Find(name); }
  // Clears every field's value.
  void ClearFields();

 private:
  TColuna* Add(std::string_view name, TTipoColuna tipo);

  TFilerFile* owner_;
  TRecord* parent_;
  std::string name_;
  TRecords children_;
  TColunas fields_;
  bool gravar_ = true;
  std::vector<std::string> atributos_;
  std::string identLinha_;
  TProcessEvent onProcess_;
  TMoreDataEvent onMoreData_;
};

// Common part of the writer and the importer: settings and records.
class TFilerFile {
 public:
  TFilerFile();
  virtual ~TFilerFile();
  TFilerFile(const TFilerFile&) = delete;
  TFilerFile& operator=(const TFilerFile&) = delete;

  TRecords& GetRecords() { return records_; }

  // Folder (a trailing "/" or "\" is allowed) and file name.
  const std::string& GetPath() const { return path_; }
  void SetPath(std::string p) { path_ = std::move(p); }
  const std::string& GetPasta() const { return path_; }
  void SetPasta(std::string p) { path_ = std::move(p); }
  const std::string& GetFileName() const { return fileName_; }
  void SetFileName(std::string n) { fileName_ = std::move(n); }
  const std::string& GetNomeArquivo() const { return fileName_; }
  void SetNomeArquivo(std::string n) { fileName_ = std::move(n); }
  // Field separator; empty gives fixed-width lines.
  const std::string& GetSeparator() const { return separator_; }
  void SetSeparator(std::string s) { separator_ = std::move(s); }
  void SetSeparador(std::string s) { separator_ = std::move(s); }
  void SetDelimitador(std::string s) { separator_ = std::move(s); }

  // Progress: called once per pass of a record that has a more-data handler.
  void SetProgresso(std::function<void()> avancar, bool incrementar = true);

  // Applied to the value of every text field before it is cut and filled
  // (a receiver that takes only some characters); none by default.
  void SetTratarTexto(std::function<std::string(std::string_view)> tratar) {
    tratarTexto_ = std::move(tratar);
  }
  const std::function<std::string(std::string_view)>& TratarTexto() const { return tratarTexto_; }

  // Folder joined with the file name. Raises for an empty name or a name
  // holding a path.
  std::string GetFullFileName() const;

 protected:
  void Avancar();

 private:
  TRecords records_;
  std::string path_;
  std::string fileName_;
  std::string separator_;
  std::function<void()> progresso_;
  bool incrementar_ = false;
  std::function<std::string(std::string_view)> tratarTexto_;
};

class TGeneratorFile : public TFilerFile {
 public:
  TGeneratorFile();
  ~TGeneratorFile() override;

  int GetOutputKind() const { return outputKind_; }
  void SetOutputKind(int k) { outputKind_ = k; }
  // The kind actually written (okAuto resolved by the file name).
  int OutputKindEfetivo() const;

  // Workbook settings: the sheet rows go to, its name, the next row.
  void SetTrocarPlanilha(bool v) { trocarPlanilha_ = v; }
  bool GetTrocarPlanilha() const { return trocarPlanilha_; }
  void SetPlanilhaInicial(int i) { planilhaInicial_ = i; }
  void SetNomePlanilha(std::string nome);
  void SelecionarPlanilha(int index);
  void SetLinhaPlanilha(int row);

  // Open prepares the output, Generate writes every record, Close makes the
  // file appear (replacing one of the same name). A Close after a failed or
  // missing Generate leaves no file and keeps an existing one untouched.
  void Open();
  void Generate();
  void Close();
  // Open, Generate and Close.
  void Execute();

  class Saida;  // output of one kind

 private:
  void Produzir(TRecord* rec, int depth);

  int outputKind_ = okTexto;
  bool trocarPlanilha_ = false;
  int planilhaInicial_ = 0;
  std::string nomePlanilha_;
  std::unique_ptr<Saida> saida_;
  bool gerado_ = false;
  bool falhou_ = false;

 protected:
  explicit TGeneratorFile(int outputKind);
};

// The library's default writer class: kind chosen by the file name's
// extension unless set.
class TGeneratorFileDefault : public TGeneratorFile {
 public:
  TGeneratorFileDefault() : TGeneratorFile(okAuto) {}
};

using TGeneratorFileClass = std::unique_ptr<TGeneratorFile> (*)();
// Creates an instance of the default writer class.
extern TGeneratorFileClass FDefaulGeneratorClass;

}  // namespace pl
