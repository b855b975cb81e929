#pragma once
// In-memory client dataset: typed fields, navigation and editing, indexes and
// key searches, ranges, filters, save points, clones sharing their rows, and
// the XML data packet. Field maps (Map<T>) bind a map object's members to the
// dataset's fields by name.
//
// Filling a dataset from a query result:
//   ds.AddField("CODIGOEMPRESA", ftInteger); ...; ds.CreateDataSet();
//   ds.SetnLogChanges(false);           // or MergeChangeLog() when done
//   for each row: ds.Append(); ds.Fields(i)->SetValue(v); ...; ds.Post();
//   ds.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR"); ds.First();
// Rows that arrive in index order are indexed without sorting.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"
#include "platform/data/FieldType.h"

namespace pl {

class TnClientDataSet;

// Errors of datasets, fields, filters and data packets.
class EDataSetError : public Exception {
 public:
  using Exception::Exception;
};

enum class TDataSetState : std::uint8_t { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey };

// Locate options (bit flags).
enum TLocateOption : int { loCaseInsensitive = 1, loPartialKey = 2 };

struct TFieldDef {
  std::string Name;
  TFieldType DataType = ftUnknown;
  int Size = 0;        // text width; decimals for BCD
  bool Required = false;
};

class TFieldDefs {
 public:
  TFieldDef& Add(std::string name, TFieldType type, int size = 0, bool required = false);
  int Count() const noexcept { return static_cast<int>(defs_.size()); }
  const TFieldDef& operator[](int i) const { return defs_.at(static_cast<std::size_t>(i)); }
  TFieldDef& operator[](int i) { return defs_.at(static_cast<std::size_t>(i)); }
  int IndexOf(std::string_view name) const noexcept;  // ignores case; -1 when absent
  void Clear() noexcept { defs_.clear(); }
  auto begin() const { return defs_.begin(); }
  auto end() const { return defs_.end(); }

 private:
  std::vector<TFieldDef> defs_;
};

// A column of a dataset, reading and writing the dataset's current row (or
// its edit/key buffer). Owned by the dataset; the pointer stays valid while
// the dataset keeps its structure (EmptyDataSet and reloads of the same
// layout keep it).
class TField {
 public:
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  const std::string& FieldName() const noexcept { return name_; }
  TFieldType DataType() const noexcept { return type_; }
  int Size() const noexcept { return size_; }
  int Index() const noexcept { return index_; }  // 0-based position in the dataset
  TnClientDataSet* DataSet() const noexcept { return ds_; }
  bool Required = false;
  bool Visible = true;
  std::string DisplayLabel;

  // Readers: a null value reads 0, "" and the zero date.
  bool IsNull() const;
  Variant AsVariant() const;  // Null for a null value
  Variant Value() const { return AsVariant(); }
  std::string AsString() const;
  int AsInteger() const;
  std::int64_t AsLargeInt() const;
  double AsFloat() const;
  double AsCurrency() const { return AsFloat(); }
  TDateTime AsDateTime() const;
  bool AsBoolean() const;

  // Writers: only in edit, insert or key-edit state. An empty text or a
  // clear Variant makes the value null.
  void SetValue(const Variant& v);
  void SetAsVariant(const Variant& v) { SetValue(v); }
  void SetAsString(std::string_view v);
  void SetAsInteger(int v);
  void SetAsLargeInt(std::int64_t v);
  void SetAsFloat(double v);
  void SetAsCurrency(double v) { SetAsFloat(v); }
  void SetAsDateTime(TDateTime v);
  void SetAsBoolean(bool v);
  void Clear();

 private:
  friend class TnClientDataSet;
  TField(TnClientDataSet* ds, int index, const TFieldDef& def);
  TnClientDataSet* ds_;
  int index_;
  std::string name_;
  TFieldType type_;
  int size_;
};

// A row change kept by the change log, consolidated per row (what applying
// the changes to a database needs): an inserted row with its values, a
// modified row with its values before and after, a deleted row with its
// values before.
struct TRowChange {
  enum Kind : std::uint8_t { Inserted, Modified, Deleted } kind;
  std::vector<Variant> oldValues;  // Modified, Deleted: by field position
  std::vector<Variant> newValues;  // Inserted, Modified: by field position
};

// A remembered row of a dataset (or of its clones).
struct TBookmark {
  const void* store = nullptr;
  std::uint32_t row = 0;
  bool Valid() const noexcept { return store != nullptr; }
};

class TFieldMap;

class TnClientDataSet {
 public:
  TnClientDataSet();
  explicit TnClientDataSet(std::string name);
  virtual ~TnClientDataSet();
  TnClientDataSet(const TnClientDataSet&) = delete;
  TnClientDataSet& operator=(const TnClientDataSet&) = delete;

  const std::string& Name() const noexcept;
  void SetName(std::string name);

  // --- structure -----------------------------------------------------------
  TFieldDefs& FieldDefs();
  void AddField(std::string name, TFieldType type, int size = 0, bool required = false);
  // Opens an empty dataset with the field definitions (rows, index and
  // filter of a previous opening are dropped).
  void CreateDataSet();
  void Close();
  bool Active() const noexcept { return active_; }
  TDataSetState State() const noexcept;

  int FieldCount() const noexcept { return static_cast<int>(fieldList_.size()); }
  TField* Fields(int i) const {
    if (static_cast<unsigned>(i) >= fieldList_.size()) FieldIndexOutOfRange(i);
    return fieldList_[static_cast<std::size_t>(i)];
  }
  TField* FindField(std::string_view name) const noexcept;  // ignores case; nullptr when absent
  TField* FieldByName(std::string_view name) const;         // ignores case; raises when absent

  // --- navigation (over the rows inside range and filter) -------------------
  int RecordCount() const;
  bool IsEmpty() const;
  int RecNo() const;  // 1-based; 0 when empty
  void SetRecNo(int n);
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int n);
  bool Eof() const;
  bool Bof() const;
  // Calls fn once for each row, from the first; the position is restored.
  void ForEach(const std::function<void(TnClientDataSet&)>& fn);
  void DisableControls() noexcept { ++controlsDisabled_; }
  void EnableControls() noexcept { if (controlsDisabled_ > 0) --controlsDisabled_; }
  bool ControlsDisabled() const noexcept { return controlsDisabled_ > 0; }

  // --- editing ---------------------------------------------------------------
  void Append();
  void Insert();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  // Append, set the fields by position and post.
  void AppendRecord(const std::vector<Variant>& values);
  void AppendRecord(std::initializer_list<Variant> values) { AppendRecord(std::vector<Variant>(values)); }
  // Removes every row (shared with clones of the same rows).
  void EmptyDataSet();

  // Change log: on by default. While on, changes can be undone by
  // CancelUpdates and RestoreSavePoint, and GetChanges lists them; each
  // logged append costs 12 bytes until MergeChangeLog.
  void SetnLogChanges(bool on);
  void SetLogChanges(bool on) { SetnLogChanges(on); }
  bool LogChanges() const noexcept;
  int GetChangeCount() const noexcept;
  void MergeChangeLog();
  void CancelUpdates();
  // The logged changes, one entry per changed row, in the order each row was
  // first changed. A row inserted and then deleted leaves nothing.
  std::vector<TRowChange> GetChanges() const;

  // Save point: the position (and, with the change log on, the rows) to
  // come back to. One per dataset; a new one replaces the old.
  void SetSavePoint();
  void RestoreSavePoint();

  // --- indexes and keys ------------------------------------------------------
  // "A;B": ascending on A then B; equal keys keep the order rows were added.
  void SetIndexFieldNames(std::string_view names);
  // The text as set (valid until the index changes).
  const std::string& GetIndexFieldNames() const noexcept;
  // A named index; descFields lists the fields sorted descending.
  void AddIndex(std::string name, std::string_view fields, std::string_view descFields = {});
  void SetIndexName(std::string_view name);
  const std::string& GetIndexName() const noexcept;

  // Key buffer: SetKey clears it, EditKey keeps it; fields are then set with
  // the field writers. The key-field count defaults to the leading index
  // fields set in the buffer.
  void SetKey();
  void EditKey();
  void SetKeyFieldCount(int n);
  int GetKeyFieldCount() const;
  bool GotoKey();
  bool FindKey(const std::vector<Variant>& keys) { return SearchValues(gkaIG, keys.data(), keys.size()); }
  bool FindKey(std::initializer_list<Variant> keys) { return SearchValues(gkaIG, keys.begin(), keys.size()); }
  bool GotoKeyAproximado(TgkaTipo mode);
  bool GotoKeyAproximado(TgkaTipo mode, const std::vector<Variant>& keys) {
    return SearchValues(mode, keys.data(), keys.size());
  }
  bool GotoKeyAproximado(TgkaTipo mode, std::initializer_list<Variant> keys) {
    return SearchValues(mode, keys.begin(), keys.size());
  }
  // Key search by mode over the values keys[0..n).
  bool SearchValues(TgkaTipo mode, const Variant* keys, std::size_t n);
  // fields "A;B", values a single value or an array (one per field).
  bool Locate(std::string_view fields, const Variant& values, int options = 0);
  // After a failed search: every field reads null (0, "" and the zero date)
  // until the cursor moves.
  void LimparBuffers();

  // --- ranges -----------------------------------------------------------------
  void SetRangeStart();
  void SetRangeEnd();
  void EditRangeStart();
  void EditRangeEnd();
  void ApplyRange();
  void SetRange(const std::vector<Variant>& start, const std::vector<Variant>& end);
  void CancelRange();
  bool IsRanged() const noexcept;

  // --- filters ----------------------------------------------------------------
  // Comparisons (= <> < <= > >=), LIKE, IN (...), IS [NOT] NULL, AND, OR,
  // NOT and parentheses; literals as ValorParaFiltro writes them.
  void SetFilter(std::string_view text);
  const std::string& GetFilter() const noexcept;
  void SetFiltered(bool on);
  bool Filtered() const noexcept;

  // --- bookmarks --------------------------------------------------------------
  TBookmark GetBookmark() const;
  bool BookmarkValid(const TBookmark& b) const;
  void GotoBookmark(const TBookmark& b);

  // --- data packet (XML, UTF-8) ----------------------------------------------
  void SaveToFile(const std::string& path) const;
  void LoadFromFile(const std::string& path);
  void SaveToXmlFile(const std::string& path) const { SaveToFile(path); }
  void LoadFromXmlFile(const std::string& path) { LoadFromFile(path); }
  std::string SaveToXmlString() const;
  void LoadFromXmlString(std::string_view xml);

  // --- field maps ---------------------------------------------------------------
  // The dataset's one object of map class M, created and bound on first use.
  template <class M>
  M& Map();

  // --- clones -----------------------------------------------------------------
  // share = true: same rows, own index, range, filter and position.
  // share = false: an independent copy of the rows.
  friend std::unique_ptr<TnClientDataSet> CloneCDS(TnClientDataSet& source, bool share);

  struct Impl;

 private:
  friend class TField;
  TFieldMap* FindMap(const std::type_info& t) const noexcept;
  TFieldMap& AddMap(const std::type_info& t, std::unique_ptr<TFieldMap> m);
  [[noreturn]] static void FieldIndexOutOfRange(int i);

  // Copies of the inside's state that the most frequent questions read
  // without a call: whether rows are attached, and the fields by position.
  // Declared before d_ so that they outlive it.
  bool active_ = false;
  std::vector<TField*> fieldList_;
  int controlsDisabled_ = 0;
  std::unique_ptr<Impl> d_;
};

std::unique_ptr<TnClientDataSet> CloneCDS(TnClientDataSet& source, bool share = true);
// A new dataset with the same fields and a copy of the rows.
inline std::unique_ptr<TnClientDataSet> CopyDataCDS(TnClientDataSet& source) { return CloneCDS(source, false); }

// Literal of a value for a dataset filter: texts quoted (quotes doubled),
// numbers with "." as decimal mark, dates 'dd/mm/yyyy[ hh:nn:ss]', NULL for
// no value. fieldType (1 text, 3 integer, 6 float, 9 date, 11/36 date-time)
// forces the form.
std::string ValorParaFiltro(const Variant& v, int fieldType = ftUnknown);

// Key search by mode over the first `count` values of `keys` (a single value
// or an array). With raise, a miss raises msg.
bool EncontrarRegistro(TnClientDataSet& ds, TgkaTipo mode, const Variant& keys, int count, bool raise = false,
                       const std::string& msg = {});

// Values of the current row's fields (all when fields is empty, else "A;B"),
// as an array; SetFieldValues writes them back by position in edit state.
Variant GetFieldValues(TnClientDataSet& ds, std::string_view fields = {});
void SetFieldValues(TnClientDataSet& ds, const Variant& values, std::string_view fields = {});

// ---------------------------------------------------------------------------
// Field maps: a class derived from TFieldMap declares one MapField per column:
//   struct TMapFuncionario : TFieldMap {
//     MapField CodigoEmpresa{this, "CodigoEmpresa"}, DataAdm{this, "DataAdm"};
//   };
// Reading an unbound member raises.
class MapField;

class TFieldMap {
 public:
  virtual ~TFieldMap();
  TFieldMap(const TFieldMap&) = delete;
  TFieldMap& operator=(const TFieldMap&) = delete;
  const std::vector<MapField*>& Members() const noexcept { return members_; }
  // A map dies with its cursor: a unit that keeps global pointers to maps
  // registers a function, called with every map being destroyed, that
  // clears the pointers to it.
  using TAoDestruirMapa = void (*)(const TFieldMap* mapa);
  static void AoDestruir(TAoDestruirMapa f);

 protected:
  TFieldMap() = default;

 private:
  friend class MapField;
  std::vector<MapField*> members_;
};

class MapField {
 public:
  MapField(TFieldMap* owner, const char* name);
  MapField(const MapField&) = delete;
  MapField& operator=(const MapField&) = delete;

  const char* Name() const noexcept { return name_; }
  bool Bound() const noexcept { return field_ != nullptr; }
  TField* Field() const noexcept { return field_; }
  void Bind(TField* f) noexcept { field_ = f; }
  // Raise when the member has no column.
  TField* operator->() const { return &Get(); }
  TField& operator*() const { return Get(); }
  TField& Get() const;

 private:
  const char* name_;
  TField* field_ = nullptr;
};

class TnFieldMapper {
 public:
  // Points every member of map at the field of the same name (ignoring
  // case); members without a column stay unbound.
  void MapearFields(TnClientDataSet& ds, TFieldMap& map) const;
};
TnFieldMapper& FieldMapper();

template <class M>
M& TnClientDataSet::Map() {
  static_assert(std::is_base_of_v<TFieldMap, M>, "Map<T>: T must derive from TFieldMap");
  if (TFieldMap* m = FindMap(typeid(M))) return static_cast<M&>(*m);
  return static_cast<M&>(AddMap(typeid(M), std::make_unique<M>()));
}

}  // namespace pl
