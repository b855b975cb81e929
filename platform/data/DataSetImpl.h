#pragma once
// Inside of the client dataset (used only by the .cpp files of this folder).
//
// Rows live in a Store shared by a dataset and its clones: one typed column
// per field (no allocation per numeric cell), a sequence number per row that
// gives the order rows were added in, and a live flag (deleted rows keep
// their values so cursors standing on them can find their neighbours and
// undo can bring them back). Each dataset keeps its own order: a sorted
// vector of row numbers by (index fields..., sequence).
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/data/ClientDataSet.h"

// What follows is seen only inside the library: hidden, its calls are
// direct (no trip through the symbol table) and may be inlined.
#pragma GCC visibility push(hidden)

namespace pl::datadetail {

constexpr std::uint32_t kNoRow = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t kSeqGap = 1024;

enum class Kind : std::uint8_t { I32, I64, F64, Bool, Str };
Kind KindOf(TFieldType t);

// IsDateFieldType and IntegerFieldRange for the library's own use, inline.
inline bool IsDateType(TFieldType t) noexcept {
  return t == ftDate || t == ftTime || t == ftDateTime || t == ftTimeStamp;
}
inline void IntRange(TFieldType t, std::int64_t& lo, std::int64_t& hi) noexcept {
  switch (t) {
    case ftShortint: lo = -128; hi = 127; break;
    case ftByte: lo = 0; hi = 255; break;
    case ftSmallint: lo = -32768; hi = 32767; break;
    case ftWord: lo = 0; hi = 65535; break;
    case ftLongWord: lo = 0; hi = 4294967295LL; break;
    case ftLargeint: lo = INT64_MIN; hi = INT64_MAX; break;
    default: lo = INT32_MIN; hi = INT32_MAX; break;
  }
}

// A value of one field outside the store (edit, key and range buffers).
struct Cell {
  bool null = true;
  std::int64_t i = 0;  // I32, I64, Bool
  double f = 0;        // F64
  std::string s;       // Str
};

struct Column {
  Kind kind = Kind::I32;
  std::vector<std::int32_t> i32;
  std::vector<std::int64_t> i64;
  std::vector<double> f64;
  std::vector<std::uint8_t> b;
  std::vector<std::string> s;
  std::vector<std::uint8_t> null;

  void Reserve(std::size_t n);
  void Push(const Cell& c);
  void Set(std::uint32_t r, const Cell& c);
  void Get(std::uint32_t r, Cell& c) const;
  void Clear();
  bool IsNull(std::uint32_t r) const { return null[r] != 0; }
};

// Row value against a buffer value of the same kind: <0, 0, >0. Null sorts first.
int CompareCell(const Column& c, std::uint32_t r, const Cell& k) noexcept;
int CompareRowsAt(const Column& c, std::uint32_t a, std::uint32_t b) noexcept;

struct LogEntry {
  enum Type : std::uint8_t { Added, Deleted, Modified } type;
  std::uint32_t row;
  std::uint32_t old;  // Modified: index in Store::oldRows of the row before the change
};

// A number no other store of the process has had (MarcaDasLinhas).
std::uint64_t NovaIdentidadeStore() noexcept;

struct Store {
  std::vector<TFieldDef> defs;
  std::vector<Kind> kinds;
  std::vector<Column> cols;
  std::vector<std::int64_t> seq;
  std::vector<std::uint8_t> live;
  std::uint32_t liveCount = 0;
  std::int64_t maxSeq = 0;
  bool logChanges = true;
  std::vector<LogEntry> log;
  std::vector<std::vector<Cell>> oldRows;
  std::uint64_t generation = 0;  // bumped when every row goes away
  const std::uint64_t identidade = NovaIdentidadeStore();
  std::uint64_t alteracoes = 0;  // bumped by every row added, changed or removed
  std::vector<TnClientDataSet::Impl*> views;

  std::uint32_t Rows() const noexcept { return static_cast<std::uint32_t>(seq.size()); }
  bool Live(std::uint32_t r) const noexcept { return r < live.size() && live[r]; }
  void InitColumns();
  std::int64_t SeqBefore(std::uint32_t r);  // for Insert: between r and its predecessor
  std::uint32_t AddRow(const std::vector<Cell>& buf, std::int64_t s);
  void DeleteRow(std::uint32_t r);
  void ModifyRow(std::uint32_t r, const std::vector<Cell>& buf, const std::vector<std::uint8_t>& changed);
  void Clear();
  void UndoTo(std::size_t mark);
  // Live rows in the order they were added.
  std::vector<std::uint32_t> NaturalOrder() const;
  // A new store with the live rows in the order they were added; renumber
  // (optional) maps each row of this store to its row in the copy.
  std::shared_ptr<Store> CopyLive(std::vector<std::uint32_t>* renumber = nullptr) const;
};

class Filter;  // compiled filter expression (Filter.cpp)
void FilterDeleter(Filter* f);
using FilterPtr = std::unique_ptr<Filter, void (*)(Filter*)>;
// Null for a blank text; raises for a text that does not parse.
FilterPtr CompileFilter(std::string_view text, const Store& s);
bool FilterMatch(const Filter& f, const Store& s, std::uint32_t r);

// Conversions between Variant and buffer cells.
void VariantToCell(const Variant& v, Kind k, TFieldType t, Cell& out, const std::string& fieldName);
Variant CellToVariant(const Cell& c, Kind k, TFieldType t);

bool SameText(std::string_view a, std::string_view b) noexcept;
// Hash of a text that ignores case as SameText does.
std::uint64_t TextHash(std::string_view a) noexcept;
std::vector<std::string> SplitFieldList(std::string_view names);  // "A;B" (also ',')

// XML data packet (DataPacket.cpp).
std::string WriteDataPacket(const Store& s, const std::vector<std::uint32_t>& rows, const std::string& indexFields,
                            const std::string& descFields);
// Parses a whole packet; raises without touching anything on a fault.
std::shared_ptr<Store> ReadDataPacket(std::string_view xml, const std::string& origin, std::string& indexFields,
                                      std::string& descFields);

}  // namespace pl::datadetail

namespace pl {

struct __attribute__((visibility("hidden"))) TnClientDataSet::Impl {
  using Cell = datadetail::Cell;
  using Store = datadetail::Store;

  explicit Impl(TnClientDataSet* owner) : self(owner) {}
  ~Impl();

  TnClientDataSet* self;
  std::string name;
  TFieldDefs defs;
  std::shared_ptr<Store> store;
  std::vector<std::unique_ptr<TField>> fields;
  // TextHash of every field's name by position, and an open-addressed table
  // of positions by hash: finds a field by name with one hash and, as a
  // rule, one comparison.
  std::vector<std::uint64_t> fieldHashes;
  std::vector<std::int32_t> fieldSlots;  // -1: free
  std::size_t fieldSlotMask = 0;
  int FieldIndex(std::string_view n) const noexcept;  // -1 when absent
  TDataSetState state = TDataSetState::dsInactive;

  // Index.
  struct NamedIndex {
    std::string name, fields, desc;
  };
  std::vector<NamedIndex> namedIndexes;
  std::string indexFieldNames;  // text as set
  std::string indexName;
  std::string indexDescText;
  std::vector<int> keyCols;
  std::vector<std::uint8_t> keyDesc;

  // Order of the rows in this cursor.
  std::vector<std::uint32_t> order;
  // The leading numeric index fields of each row, copied in index order and
  // normalised so that an unsigned comparison gives the index order (the
  // descending flag folded in): a bisection reads one compact entry per step
  // instead of a row scattered over the columns. Null and the lowest value
  // share the code 0 (all ones when descending) and are told apart through
  // the row.
  struct IxField {
    int col;
    std::uint8_t width;  // 4 or 8
    std::uint8_t desc;
    std::uint32_t offset;
  };
  std::vector<IxField> ixFields;
  std::uint32_t ixStride = 0;
  std::vector<unsigned char> ixKeys;
  std::size_t Bisect(const Cell* key, const unsigned char* skey, int n, std::size_t from, std::size_t to,
                     bool upper) const;
  std::vector<std::uint32_t> pending;  // added rows not merged into order yet
  // Deleted rows still in order (the store has them dead): a delete costs a
  // mark instead of a shift of the whole order; they are skipped like
  // filtered rows and swept out in one pass once they are half of order, or
  // before a search, a copy or a revived row needs order exact.
  std::size_t deadInOrder = 0;
  std::uint64_t orderVer = 1;
  std::uint32_t movedRow = datadetail::kNoRow;

  // Position.
  std::uint32_t cur = datadetail::kNoRow;
  std::size_t pos = 0;
  std::uint64_t posVer = 0;
  std::uint64_t validVer = 0;  // orderVer at which cur was last checked visible
  bool eof = true, bof = true;
  bool cleared = false;

  // Range.
  bool ranged = false;
  std::vector<Cell> rangeLo, rangeHi;  // by index position
  int rangeLoCount = 0, rangeHiCount = 0;
  std::size_t lo = 0, hi = 0;
  std::uint64_t boundsVer = 0;

  // Filter.
  std::string filterText;
  bool filtered = false;
  datadetail::FilterPtr filter{nullptr, datadetail::FilterDeleter};

  // Edit buffer.
  std::vector<Cell> editBuf;
  std::vector<std::uint8_t> postChanged;  // scratch for Post
  Cell postCell;
  std::uint32_t editRow = datadetail::kNoRow;
  std::uint32_t insertBefore = datadetail::kNoRow;

  // Key and range buffers (full records) and which fields were set.
  std::vector<Cell> keyBuf, rangeStartBuf, rangeEndBuf;
  std::vector<std::uint8_t> keyAssigned, rangeStartAssigned, rangeEndAssigned;
  int keyTarget = 0;  // 0 key, 1 range start, 2 range end
  int keyFieldCount = 0;  // explicit count; 0 = leading fields set
  std::vector<Cell> searchBuf;  // scratch for FindKey and friends
  // The last key search and its answer. The same search again over the same
  // order (orderVer moves with every added, removed or changed row, index,
  // range and filter change) finds the same row, so it skips the bisection:
  // callers often ask for the same key many times in a row.
  struct LastSearch {
    std::uint64_t orderVer = 0;  // 0: none (orderVer starts at 1)
    int mode = 0;
    int n = 0;
    const void* filter = nullptr;
    std::size_t lo = 0, hi = 0;
    std::vector<Cell> key;
    bool found = false;
    std::size_t pos = 0;
  } lastSearch;
  bool SameSearch(TgkaTipo mode, int n) const noexcept;
  // Columns of the last field list Locate was asked for (empty: none).
  std::string locateFields;
  std::vector<int> locateCols;
  std::vector<Cell> locateKey;  // scratch for a Locate that scans
  bool logDefault = true;       // change log setting while closed

  // Save point.
  bool hasSavePoint = false;
  std::size_t saveMark = 0;
  std::uint32_t saveRow = datadetail::kNoRow;
  bool saveEof = true, saveBof = true;
  std::uint64_t saveGeneration = 0;

  // Field maps.
  std::vector<std::pair<const std::type_info*, std::unique_ptr<TFieldMap>>> maps;

  // --- helpers (ClientDataSet.cpp) ---
  void CheckActive() const;
  void CheckBrowse();
  void Attach(std::shared_ptr<Store> s);
  void Detach();
  void BuildFields();
  bool SameLayout(const std::vector<TFieldDef>& defs) const;
  int ColOf(std::string_view name) const;

  bool Less(std::uint32_t a, std::uint32_t b) const noexcept;
  void RebuildOrder();
  // The inline parts answer the common case (nothing changed since the last
  // call) without a call; the rest does the work.
  void EnsureOrder() {
    if (!pending.empty()) MergePending();
  }
  void MergePending();
  void EnsureBounds() {
    if (!pending.empty() || boundsVer != orderVer) ComputeBounds();
  }
  void ComputeBounds();
  void SyncPos();
  // Nothing to do while no row was added, removed or changed and neither
  // range, filter nor index moved since the cursor was last checked.
  bool Settled() const noexcept { return pending.empty() && validVer == orderVer && boundsVer == orderVer; }
  void Resolve() {
    if (store && !Settled()) Reposition();
  }
  void Reposition();
  bool UseFilter() const noexcept { return filtered && filter; }
  // Some rows inside the bounds may be hidden (filter or dead rows).
  bool Skips() const noexcept { return deadInOrder > 0 || UseFilter(); }
  bool Shows(std::uint32_t r) const;
  void SweepDead(std::uint32_t alsoRow = datadetail::kNoRow);
  bool Visible(std::size_t p) const;
  std::size_t NextVisible(std::size_t from) const;  // first visible >= from, or hi
  std::size_t PrevVisible(std::size_t from) const;  // last visible <= from, or npos
  void MoveTo(std::size_t p);
  void SetEmptyPos();
  void FirstRow();

  // Store notifications.
  void OnRowAdded(std::uint32_t r);
  void OnRowRemoved(std::uint32_t r);
  void OnRowWillChange(std::uint32_t r, const std::vector<std::uint8_t>& changed);
  void OnRowChanged(std::uint32_t r);
  void OnReset();
  void RemoveFromOrder(std::uint32_t r);

  // Index and key search.
  void ApplyIndex(std::string_view fields, std::string_view desc);
  void SetupIxFields();
  void NormalizeRow(std::uint32_t r, unsigned char* out) const noexcept;
  void NormalizeKey(const Cell* key, int n, unsigned char* out) const noexcept;
  void RebuildIxKeys();
  void IxInsert(std::size_t p, std::uint32_t r);
  void IxErase(std::size_t p);
  // Entry at index position p against a key (normalised in skey), over the
  // first n index fields.
  int CompareAt(std::size_t p, const Cell* key, const unsigned char* skey, int n) const noexcept;
  std::size_t LowerAt(const Cell* key, const unsigned char* skey, int n, std::size_t from, std::size_t to) const;
  std::size_t UpperAt(const Cell* key, const unsigned char* skey, int n, std::size_t from, std::size_t to) const;
  // Row against a key held by index position, over the first n index fields.
  int CompareKey(std::uint32_t r, const Cell* key, int n) const noexcept;
  std::size_t LowerKey(const Cell* key, int n, std::size_t from, std::size_t to) const;
  std::size_t UpperKey(const Cell* key, int n, std::size_t from, std::size_t to) const;
  bool SearchMode(TgkaTipo mode, int n);
  void CheckIndex(int n) const {
    if (keyCols.empty() || n < 0 || n > static_cast<int>(keyCols.size())) BadIndex(n);
  }
  [[noreturn]] void BadIndex(int n) const;
  void FillSearchFromValues(const Variant* keys, std::size_t count);
  int KeyCountFrom(const std::vector<std::uint8_t>& assigned) const;
  void CopyKey(const std::vector<Cell>& buf, std::vector<Cell>& out, int n) const;
  std::vector<Cell>& KeyTargetBuf();
  std::vector<std::uint8_t>& KeyTargetAssigned();
  void ResetBuf(std::vector<Cell>& buf, std::vector<std::uint8_t>& assigned);
  void ResetCells(std::vector<Cell>& buf);

  // Cells for TField.
  struct CellRef {
    bool null;
    datadetail::Kind kind;
    std::int64_t i;
    double f;
    const std::string* s;
  };
  // Browsing a settled cursor reads the column at once; edit and key
  // buffers, cleared buffers and a cursor to be checked go the long way.
  CellRef Read(int col) {
    if (state == TDataSetState::dsBrowse && !cleared && Settled() && store) {
      if (cur == datadetail::kNoRow) return CellRef{true, store->kinds[static_cast<std::size_t>(col)], 0, 0, nullptr};
      const datadetail::Column& column = store->cols[static_cast<std::size_t>(col)];
      const datadetail::Kind k = column.kind;
      if (column.null[cur]) return CellRef{true, k, 0, 0, nullptr};
      switch (k) {
        case datadetail::Kind::I32: return CellRef{false, k, column.i32[cur], 0, nullptr};
        case datadetail::Kind::I64: return CellRef{false, k, column.i64[cur], 0, nullptr};
        case datadetail::Kind::Bool: return CellRef{false, k, column.b[cur], 0, nullptr};
        case datadetail::Kind::F64: return CellRef{false, k, 0, column.f64[cur], nullptr};
        case datadetail::Kind::Str: return CellRef{false, k, 0, 0, &column.s[cur]};
      }
    }
    return ReadSlow(col);
  }
  CellRef ReadSlow(int col);
  void Write(int col, const Variant& v);
};

}  // namespace pl

#pragma GCC visibility pop
