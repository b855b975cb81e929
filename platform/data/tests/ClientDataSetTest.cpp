// Client dataset: fields, editing, navigation, ranges, filters, clones, save
// points and field maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/MarcaDados.h"

using namespace pl;

namespace {

// Calculated-event rows: (company, contract, date, code, value).
std::unique_ptr<TnClientDataSet> MakeEventos() {
  // The column order is part of the contract: AppendRecord calls below give values by position,
  // and the change log test reads oldValues[3] as CodigoEvento and newValues[4] as Valor. A new
  // column belongs at the end, or those tests read the wrong one.
  auto ds = std::make_unique<TnClientDataSet>("eventos");
  ds->AddField("CodigoEmpresa", ftInteger);
  ds->AddField("CodigoFuncContr", ftInteger);
  ds->AddField("Data", ftDate);
  ds->AddField("CodigoEvento", ftInteger);
  ds->AddField("Valor", ftFloat);
  ds->AddField("Descr", ftString, 40);
  ds->CreateDataSet();
  return ds;
}

// Collects one integer field row by row through the cursor, so the result follows whatever index,
// range and filter are active. The walk leaves the cursor at the end; a test that cares about the
// current row has to position it again afterwards.
std::vector<int> Codes(TnClientDataSet& ds, const char* field = "CodigoEvento") {
  std::vector<int> out;
  for (ds.First(); !ds.Eof(); ds.Next()) out.push_back(ds.FieldByName(field)->AsInteger());
  return out;
}

}  // namespace

TEST(ClientDataSet, TypedFieldsReadWriteAndConvert) {
  auto ds = MakeEventos();
  ds->Append();
  ds->FieldByName("codigoempresa")->SetAsString("12");
  // A float variant with a whole value goes into an integer field and comes back as an integer:
  // 7.0 is stored and read as 7.
  ds->FieldByName("CodigoFuncContr")->SetValue(Variant(7.0));
  ds->FieldByName("Data")->SetAsString("15/03/2024");
  ds->FieldByName("CodigoEvento")->SetAsInteger(5001);
  ds->FieldByName("Valor")->SetAsFloat(1234.5);
  ds->FieldByName("Descr")->SetAsString("Salário");
  ds->Post();

  TField* data = ds->FieldByName("DATA");
  EXPECT_EQ(ds->FieldByName("CodigoEmpresa")->AsInteger(), 12);
  EXPECT_EQ(ds->FieldByName("CodigoFuncContr")->AsVariant(), Variant(7));
  EXPECT_EQ(data->AsDateTime(), EncodeDate(2024, 3, 15));
  EXPECT_EQ(data->AsString(), "15/03/2024");
  EXPECT_EQ(data->AsVariant().Type(), VarType::Date);
  // Number text uses the decimal comma and no thousands separator, so 1234.5 reads as 1234,5.
  EXPECT_EQ(ds->FieldByName("Valor")->AsString(), "1234,5");
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsString(), "5001");
  EXPECT_EQ(ds->FieldByName("Descr")->AsString(), "Salário");

  // Writers outside edit state raise; an empty text clears a number.
  EXPECT_THROW(ds->FieldByName("Valor")->SetAsFloat(1), EDataSetError);
  ds->Edit();
  ds->FieldByName("Valor")->SetAsString("");
  // A text that does not convert raises and leaves both the old value and the edit state in place:
  // the Post below still works and CodigoEvento is still 5001 after it.
  EXPECT_THROW(ds->FieldByName("CodigoEvento")->SetAsString("abc"), EConvertError);
  EXPECT_THROW(ds->FieldByName("Data")->SetAsString("31/02/2024"), EConvertError);
  ds->Post();
  EXPECT_TRUE(ds->FieldByName("Valor")->IsNull());
  // A null number reads as zero, so IsNull is what tells an empty value from a stored 0.
  EXPECT_EQ(ds->FieldByName("Valor")->AsFloat(), 0.0);
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 5001);
}

// Names are found ignoring the case of plain letters only; a dataset opened
// again with other fields finds the new ones.
TEST(ClientDataSet, FieldsAreFoundByNameIgnoringCase) {
  TnClientDataSet ds;
  ds.AddField("Valor", ftFloat);
  ds.AddField("ValorX", ftInteger);
  ds.AddField("Situação", ftString, 10);
  // Digits, the underscore and the dollar sign have no case, so folding must leave them alone
  // while it still matches COD to Cod.
  ds.AddField("Cod_1$", ftInteger);
  ds.CreateDataSet();
  EXPECT_EQ(ds.FindField("vALOR"), ds.Fields(0));
  EXPECT_EQ(ds.FindField("VALORx"), ds.Fields(1));
  EXPECT_EQ(ds.FindField("situação"), ds.Fields(2));
  EXPECT_EQ(ds.FindField("SITUAÇÃO"), nullptr);  // accented letters keep their case
  EXPECT_EQ(ds.FindField("COD_1$"), ds.Fields(3));
  // The whole name has to match; a leading part of Cod_1$ finds nothing.
  EXPECT_EQ(ds.FindField("Cod_1"), nullptr);
  EXPECT_EQ(ds.FindField(""), nullptr);
  ds.Close();
  // The definitions outlive Close, so they are cleared before the new field is added; the lookup
  // of valor further down would otherwise still find a column.
  ds.FieldDefs().Clear();
  ds.AddField("Outro", ftInteger);
  ds.CreateDataSet();
  EXPECT_EQ(ds.FindField("valor"), nullptr);
  EXPECT_EQ(ds.FindField("OUTRO"), ds.Fields(0));
}

// RecNo counts the visible rows of the range in the index order; SetRecNo
// goes back to the same row, with or without a filter, and raises out of it.
TEST(ClientDataSet, RecNoAndSetRecNoAgreeWithinRangesAndFilters) {
  auto ds = MakeEventos();
  // Odd i go to company 2 with contracts 9, 7, 5 and 3, so index order is the reverse of the order
  // of arrival. Within the range the walk gives 107, 105, 103, 101, and a position taken from
  // storage order would show up as a wrong code.
  for (int i = 1; i <= 8; ++i) ds->AppendRecord({i % 2 + 1, 10 - i, Variant::Null(), 100 + i, i * 1.0, ""});
  ds->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
  ds->SetRange({2}, {2});
  for (bool filtro : {false, true}) {
    // The filter text is set in both passes but switched on only in the second, where it drops the
    // row with value 1: four rows without it, three with it.
    ds->SetFilter("Valor > 2");
    ds->SetFiltered(filtro);
    std::vector<int> porPosicao;
    for (ds->First(); !ds->Eof(); ds->Next()) porPosicao.push_back(ds->FieldByName("CodigoEvento")->AsInteger());
    ASSERT_EQ(porPosicao.size(), filtro ? 3u : 4u);
    // The walk above ended at Eof, so the first SetRecNo also has to clear that flag. Going from
    // the last number down to 1 makes each step after the first a move backwards.
    for (int n = static_cast<int>(porPosicao.size()); n >= 1; --n) {
      ds->SetRecNo(n);
      EXPECT_EQ(ds->RecNo(), n) << filtro;
      EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), porPosicao[static_cast<std::size_t>(n - 1)]) << filtro;
      EXPECT_FALSE(ds->Eof());
    }
    // Row numbers run from 1 to the visible count. Zero and count plus one are the nearest values
    // outside, and both raise instead of being clamped.
    EXPECT_THROW(ds->SetRecNo(0), EDataSetError);
    EXPECT_THROW(ds->SetRecNo(static_cast<int>(porPosicao.size()) + 1), EDataSetError);
  }
}

TEST(ClientDataSet, UnknownFieldRaisesWithTheName) {
  auto ds = MakeEventos();
  EXPECT_EQ(ds->FindField("NaoExiste"), nullptr);
  try {
    ds->FieldByName("NaoExiste");
    FAIL() << "sem exceção";
  } catch (const EDataSetError& e) {
    EXPECT_NE(std::string(e.what()).find("NaoExiste"), std::string::npos);
  }
  // One unknown name is enough to refuse the whole list, even when the names before it exist.
  EXPECT_THROW(ds->SetIndexFieldNames("CodigoEmpresa;NaoExiste"), EDataSetError);
  EXPECT_THROW(ds->Locate("NaoExiste", 1), EDataSetError);
  TnClientDataSet closed;
  EXPECT_THROW(closed.CreateDataSet(), EDataSetError);  // no fields
  EXPECT_THROW(closed.First(), EDataSetError);
  // A filter or index that does not fit the fields stops CreateDataSet before it opens.
  closed.AddField("A", ftInteger);
  // While the dataset is closed the filter text is accepted unchecked, since there are no open
  // fields to resolve B against; the error comes from CreateDataSet.
  closed.SetFilter("B = 1");
  EXPECT_THROW(closed.CreateDataSet(), EDataSetError);
  EXPECT_FALSE(closed.Active());
  // The bad filter is removed first, so that the next failure can come only from the index.
  closed.SetFilter("");
  closed.SetIndexFieldNames("B");
  EXPECT_THROW(closed.CreateDataSet(), EDataSetError);
  EXPECT_FALSE(closed.Active());
}

TEST(ClientDataSet, EditingAndNavigation) {
  auto ds = MakeEventos();
  // With no rows the cursor is at both ends at once, so a loop that tests either Eof or Bof does
  // not run.
  EXPECT_TRUE(ds->IsEmpty());
  EXPECT_TRUE(ds->Eof());
  EXPECT_TRUE(ds->Bof());
  // Five values for six columns: the columns left out at the end, here Descr, stay null.
  for (int c : {10, 20, 30}) ds->AppendRecord({1, 1, EncodeDate(2024, 1, 1), c, c * 1.5});
  EXPECT_EQ(ds->RecordCount(), 3);
  EXPECT_EQ(Codes(*ds), (std::vector<int>{10, 20, 30}));

  // Insert goes before the current row; Cancel drops an append.
  ds->First();
  ds->Next();
  ds->Insert();
  ds->FieldByName("CodigoEvento")->SetAsInteger(15);
  ds->Post();
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 15);
  // After Post the cursor stays on the new row, which took position 2 and pushed 20 to position 3.
  EXPECT_EQ(ds->RecNo(), 2);
  ds->Append();
  ds->FieldByName("CodigoEvento")->SetAsInteger(99);
  ds->Cancel();
  EXPECT_EQ(Codes(*ds), (std::vector<int>{10, 15, 20, 30}));

  // Edit then navigate: the change is posted.
  ds->First();
  ds->Edit();
  ds->FieldByName("CodigoEvento")->SetAsInteger(11);
  ds->Next();
  EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Codes(*ds), (std::vector<int>{11, 15, 20, 30}));

  // Delete moves to the next row, or to the one before at the end.
  ds->First();
  ds->Next();
  ds->Delete();
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 20);
  ds->Last();
  ds->Delete();
  // From 11, 15, 20, 30 the first Delete removes 15 and lands on 20. The second removes 30 at the
  // end, has no next row, and falls back to 20 again.
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 20);
  EXPECT_EQ(Codes(*ds), (std::vector<int>{11, 20}));

  // Delete while walking never skips or repeats a row.
  for (int c = 1; c <= 6; ++c) ds->AppendRecord({1, 1, 0.0, c, 0.0});
  ds->First();
  while (!ds->Eof()) {
    // Delete already brings the next row under the cursor, so Next belongs only in the other
    // branch; calling it after a Delete as well would step over a row. Code 20, left from before,
    // is even too and goes with 2, 4 and 6.
    if (ds->FieldByName("CodigoEvento")->AsInteger() % 2 == 0) ds->Delete();
    else ds->Next();
  }
  EXPECT_EQ(Codes(*ds), (std::vector<int>{11, 1, 3, 5}));

  // Bookmarks and RecNo.
  ds->First();
  ds->Next();
  // The bookmark stands for the row with code 1, not for position 2: once that row is deleted the
  // bookmark is invalid, although another row now has that position.
  const TBookmark b = ds->GetBookmark();
  ds->Last();
  EXPECT_EQ(ds->RecNo(), 4);
  ds->GotoBookmark(b);
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 1);
  ds->Delete();
  EXPECT_FALSE(ds->BookmarkValid(b));
  EXPECT_THROW(ds->GotoBookmark(b), EDataSetError);

  // Edit on an empty dataset appends; Delete on it raises.
  ds->EmptyDataSet();
  EXPECT_THROW(ds->Delete(), EDataSetError);
  ds->Edit();
  // With no row to edit, the state is dsInsert rather than dsEdit, and Cancel then leaves the
  // dataset with no rows.
  EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
  ds->Cancel();
  EXPECT_EQ(ds->RecordCount(), 0);
}

TEST(ClientDataSet, IndexKeepsRowsOrderedThroughEdits) {
  auto ds = MakeEventos();
  ds->SetIndexFieldNames("CodigoEmpresa;CodigoEvento");
  for (int c : {30, 10, 20}) ds->AppendRecord({1, 1, 0.0, c, 0.0});
  ds->AppendRecord({0, 1, 0.0, 50, 0.0});
  // Code 50 belongs to company 0, so it sorts before the three rows of company 1.
  EXPECT_EQ(Codes(*ds), (std::vector<int>{50, 10, 20, 30}));
  // Editing a key field moves the row; the cursor follows it.
  ASSERT_TRUE(ds->FindKey({1, 10}));
  ds->Edit();
  ds->FieldByName("CodigoEvento")->SetAsInteger(40);
  ds->Post();
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 40);
  // The key went from 10 to 40, which puts the row last. Next reaching Eof shows that the cursor
  // moved along with the row instead of staying at its old position.
  ds->Next();
  EXPECT_TRUE(ds->Eof());
  EXPECT_EQ(Codes(*ds), (std::vector<int>{50, 20, 30, 40}));
  // Equal keys keep the order they were added in.
  ds->SetIndexFieldNames("CodigoEmpresa");
  // The row changed from 10 to 40 keeps its original place among equal keys, between 30 and 20: an
  // edit does not count as a new arrival.
  EXPECT_EQ(Codes(*ds), (std::vector<int>{50, 30, 40, 20}));
  ds->SetIndexFieldNames("");
  // An empty field list goes back to the order of arrival, which puts the row of company 0 last.
  EXPECT_EQ(Codes(*ds), (std::vector<int>{30, 40, 20, 50}));
}

// A search that misses leaves no current values behind: each field reads as null or as the zero of
// its type, so code that ignores the result cannot pick up the previous row's data.
TEST(ClientDataSet, FailedSearchClearsTheBuffer) {
  auto ds = MakeEventos();
  ds->AppendRecord({1, 2, EncodeDate(2024, 5, 1), 5001, 100.25, "Salário"});
  ds->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");

  // Checks one field of each type used here, through the typed readers and through the null tests,
  // with the label telling which search failed.
  auto expectCleared = [&](const char* label) {
    EXPECT_EQ(ds->FieldByName("CodigoEmpresa")->AsInteger(), 0) << label;
    EXPECT_EQ(ds->FieldByName("Valor")->AsFloat(), 0.0) << label;
    EXPECT_EQ(ds->FieldByName("Descr")->AsString(), "") << label;
    EXPECT_EQ(ds->FieldByName("Data")->AsDateTime(), 0.0) << label;
    EXPECT_TRUE(ds->FieldByName("Data")->IsNull()) << label;
    EXPECT_TRUE(ds->FieldByName("Descr")->AsVariant().IsNull()) << label;
  };
  EXPECT_FALSE(ds->FindKey({1, 3}));
  expectCleared("FindKey");
  // First loads a real row again, so that the next miss is proved to clear the fields itself and
  // not to find them already empty.
  ds->First();
  EXPECT_EQ(ds->FieldByName("Descr")->AsString(), "Salário");
  // The key gives a value for the first of the two index fields only; a partial key that matches
  // nothing clears the fields too.
  EXPECT_FALSE(ds->GotoKeyAproximado(gkaIG, {9}));
  expectCleared("GotoKeyAproximado");
  ds->First();
  EXPECT_FALSE(ds->Locate("Descr", "Férias"));
  expectCleared("Locate");
  ds->First();
  ds->LimparBuffers();
  expectCleared("LimparBuffers");
  // Clearing the buffer does not touch the rows: the same record is still found by its key.
  EXPECT_TRUE(ds->FindKey({1, 2}));
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 5001);
}

TEST(ClientDataSet, LocateByValuesAndOptions) {
  auto ds = MakeEventos();
  ds->AppendRecord({1, 1, 0.0, 10, 0.0, "Salário Base"});
  ds->AppendRecord({1, 2, 0.0, 20, 0.0, "ÁGUA"});
  ds->AppendRecord({2, 1, 0.0, 30, 0.0, "Horas extras"});
  EXPECT_TRUE(ds->Locate("CodigoEmpresa;CodigoFuncContr", VarArrayOf({2, 1})));
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 30);
  // Without options, texts are compared with their case, so a difference in capitals is a miss.
  EXPECT_FALSE(ds->Locate("Descr", "salário base"));
  EXPECT_TRUE(ds->Locate("Descr", "salário base", loCaseInsensitive));
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 10);
  // Here case folding covers accented letters, unlike the field name lookup, which folds plain
  // letters only.
  EXPECT_TRUE(ds->Locate("Descr", "água", loCaseInsensitive));
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 20);
  // With a partial key the value needs to match just the start of the text: Horas finds Horas
  // extras.
  EXPECT_TRUE(ds->Locate("Descr", "Horas", loPartialKey));
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 30);
  // The number of values has to equal the number of fields; a single value for two fields raises
  // rather than searching by the first one.
  EXPECT_THROW(ds->Locate("CodigoEmpresa;CodigoFuncContr", 1), EDataSetError);
  // On the leading index fields the search bisects; the result is the same.
  ds->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
  EXPECT_TRUE(ds->Locate("CodigoEmpresa;CodigoFuncContr", VarArrayOf({1, 2})));
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 20);
}

TEST(ClientDataSet, RangeWalkNeverLeavesTheRange) {
  auto ds = MakeEventos();
  ds->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;Data");
  // Builds 27 rows, three days for each of nine company and contract pairs. The days are added
  // from 3 down to 1, so only the index can deliver them in ascending order.
  int code = 0;
  for (int emp = 1; emp <= 3; ++emp)
    for (int fc = 1; fc <= 3; ++fc)
      for (int day = 3; day >= 1; --day) ds->AppendRecord({emp, fc, EncodeDate(2024, 1, day), ++code, 0.0});

  // The bounds name two of the three index fields, which takes in each date of company 2, contract
  // 2.
  ds->SetRange({2, 2}, {2, 2});
  EXPECT_EQ(ds->RecordCount(), 3);
  std::vector<int> days;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    EXPECT_EQ(ds->FieldByName("CodigoEmpresa")->AsInteger(), 2);
    EXPECT_EQ(ds->FieldByName("CodigoFuncContr")->AsInteger(), 2);
    int y, m, d;
    DecodeDate(ds->FieldByName("Data")->AsDateTime(), y, m, d);
    days.push_back(d);
  }
  EXPECT_EQ(days, (std::vector<int>{1, 2, 3}));
  // Next at the end is harmless: Eof stays true and the fields still show a row of the range, not
  // the first row of contract 3.
  ds->Next();
  EXPECT_TRUE(ds->Eof());
  EXPECT_EQ(ds->FieldByName("CodigoFuncContr")->AsInteger(), 2);
  for (ds->Last(); !ds->Bof(); ds->Prior()) EXPECT_EQ(ds->FieldByName("CodigoFuncContr")->AsInteger(), 2);

  // Searches stay inside; rows added inside show up, outside do not.
  EXPECT_FALSE(ds->FindKey({1, 1}));
  // The next greater key, contract 3 of the same company, exists but lies outside the range, so
  // the approximate search must miss instead of landing there.
  EXPECT_FALSE(ds->GotoKeyAproximado(gkaMA, {2, 2}));
  // Day 9 of contract 2 falls inside the range and sorts last, while the same day of contract 3
  // falls outside: the count goes from 3 to 4, not 5.
  ds->AppendRecord({2, 2, EncodeDate(2024, 1, 9), 100, 0.0});
  ds->AppendRecord({2, 3, EncodeDate(2024, 1, 9), 101, 0.0});
  EXPECT_EQ(ds->RecordCount(), 4);
  ds->Last();
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 100);

  // A range by the key buffer, over the first field only.
  ds->SetRangeStart();
  // Between SetRangeStart and ApplyRange the field writers fill the key buffers, not the current
  // row, which is why no Edit is needed here.
  ds->FieldByName("CodigoEmpresa")->SetAsInteger(3);
  ds->SetRangeEnd();
  ds->FieldByName("CodigoEmpresa")->SetAsInteger(3);
  ds->ApplyRange();
  // Three contracts of three days each. Contract and date were not set in the key buffer, so they
  // do not narrow the range.
  EXPECT_EQ(ds->RecordCount(), 9);
  EXPECT_EQ(ds->FieldByName("CodigoEmpresa")->AsInteger(), 3);
  ds->CancelRange();
  EXPECT_FALSE(ds->IsRanged());
  // The 27 rows of the loops plus the two appended while the first range was active, including the
  // one that the range hid.
  EXPECT_EQ(ds->RecordCount(), 29);
}

TEST(ClientDataSet, FiltersSelectRows) {
  auto ds = MakeEventos();
  ds->AppendRecord({1, 1, EncodeDate(2024, 3, 15), 10, 1.5, "João"});
  ds->AppendRecord({2, 1, EncodeDate(2024, 3, 16), 20, 2.25, "O'Brien"});
  ds->AppendRecord({2, 2, EncodeDate(2024, 4, 1), 30, 0.0, "Joana"});
  ds->AppendRecord({4, 1, 0.0, 40, -3.0});  // Descr null
  // A filter text and the codes it must leave, in the order of arrival since no index is set.
  struct Case {
    std::string filter;
    std::vector<int> codes;
  };
  // Keywords and field names ignore case, and dates are written day first. Comparing with NULL by
  // the equals sign selects the null row just as IS NULL does, which differs from SQL. In Jo_o the
  // underscore stands for exactly one letter, the accented one of João, so Joana is left out.
  const Case cases[] = {
      {"CodigoEmpresa = 2", {20, 30}},
      {"codigoempresa <> 2 and Valor >= 0", {10}},
      {"NOT (CodigoEmpresa = 2) OR CodigoEvento = 30", {10, 30, 40}},
      {"Descr LIKE 'Jo%'", {10, 30}},
      {"Descr like ('Jo_o')", {10}},
      {"Descr = " + ValorParaFiltro("O'Brien"), {20}},
      {"Data = " + ValorParaFiltro(Variant::FromDate(EncodeDate(2024, 3, 16))), {20}},
      {"Data >= '01/04/2024'", {30}},
      {"CodigoEmpresa IN (1, 4)", {10, 40}},
      {"CodigoEmpresa NOT IN (1, 4)", {20, 30}},
      {"Descr IS NULL", {40}},
      {"Descr = NULL", {40}},
      {"Data IS NOT NULL AND Valor > " + ValorParaFiltro(1.6), {20}},
      {"Valor < -2.5", {40}},
      {"(CodigoEmpresa = 1 OR CodigoEmpresa = 4) AND CodigoFuncContr = 1", {10, 40}},
      {"[CodigoEvento] = '30'", {30}},
  };
  for (const auto& c : cases) {
    // From the second case on the filter is already active, so each new text has to take effect at
    // once in place of the one before.
    ds->SetFilter(c.filter);
    ds->SetFiltered(true);
    EXPECT_EQ(Codes(*ds), c.codes) << c.filter;
    EXPECT_EQ(ds->RecordCount(), static_cast<int>(c.codes.size())) << c.filter;
  }
  ds->SetFiltered(false);
  EXPECT_EQ(ds->RecordCount(), 4);
}

// A rejected text changes nothing: the filter in force before the call keeps both its text and its
// effect on the rows.
TEST(ClientDataSet, FilterThatDoesNotParseRaisesAndKeepsTheOldOne) {
  auto ds = MakeEventos();
  ds->AppendRecord({1, 1, 0.0, 10, 0.0, "a"});
  ds->AppendRecord({2, 1, 0.0, 20, 0.0, "b"});
  ds->SetFilter("CodigoEmpresa = 2");
  ds->SetFiltered(true);
  const char* bad[] = {"CodigoEmpresa =",        "Inexistente = 1",        "CodigoEmpresa = 'x'",
                       "(CodigoEmpresa = 1",     "Descr LIKE 5",           "Descr = 'abc",
                       "CodigoEmpresa = 1 AND",  "CodigoEmpresa",          "Descr = 1 2",
                       "CodigoEmpresa # 1",      "Data = '99/99/2024'",    "Upper(Descr) = 'A'"};
  for (const char* f : bad) {
    try {
      ds->SetFilter(f);
      // ADD_FAILURE records the failure and lets the loop go on to the other texts, where FAIL
      // would leave the test at the first one accepted.
      ADD_FAILURE() << "aceitou: " << f;
    } catch (const EDataSetError& e) {
      EXPECT_NE(std::string(e.what()).find("Filtro inválido"), std::string::npos) << f;
    }
    EXPECT_EQ(ds->GetFilter(), "CodigoEmpresa = 2");
    EXPECT_EQ(Codes(*ds), (std::vector<int>{20})) << f;
  }
}

TEST(ClientDataSet, CloneSharesRowsButKeepsItsOwnIndexRangeAndPosition) {
  auto src = MakeEventos();
  src->SetIndexFieldNames("CodigoEvento");
  // The contract is the code divided by 10, so codes 10, 20 and 30 have contracts 1, 2 and 3, and
  // the clone's range from 2 to 3 leaves out code 10.
  for (int c : {30, 10, 20}) src->AppendRecord({1, c / 10, 0.0, c, 0.0});
  auto clone = CloneCDS(*src);
  clone->SetIndexFieldNames("CodigoFuncContr");
  clone->SetRange({2}, {3});
  EXPECT_EQ(Codes(*clone), (std::vector<int>{20, 30}));

  src->AppendRecord({1, 2, 0.0, 5, 0.0});
  src->AppendRecord({1, 9, 0.0, 6, 0.0});
  EXPECT_EQ(clone->GetIndexFieldNames(), "CodigoFuncContr");
  EXPECT_TRUE(clone->IsRanged());
  // Code 5 has contract 2 and follows code 20, which has the same key and came first. Code 6 has
  // contract 9 and stays outside the clone's range, yet the source sees it.
  EXPECT_EQ(Codes(*clone), (std::vector<int>{20, 5, 30}));
  EXPECT_EQ(Codes(*src), (std::vector<int>{5, 6, 10, 20, 30}));

  // Own position; an edit through the clone is seen by the source.
  src->First();
  clone->Last();
  clone->Edit();
  clone->FieldByName("Valor")->SetAsFloat(7.5);
  clone->Post();
  // The clone moved and posted on code 30 while the source stayed on its own first row.
  EXPECT_EQ(src->FieldByName("CodigoEvento")->AsInteger(), 5);
  ASSERT_TRUE(src->FindKey({30}));
  EXPECT_EQ(src->FieldByName("Valor")->AsFloat(), 7.5);

  // A row the source deletes leaves the clone on a neighbour.
  clone->First();  // code 20
  ASSERT_TRUE(src->FindKey({20}));
  src->Delete();
  // The clone was standing on the deleted row; it now shows the next one in its own index, code 5,
  // and not the source's next row, code 30.
  EXPECT_EQ(clone->FieldByName("CodigoEvento")->AsInteger(), 5);
  EXPECT_EQ(clone->RecordCount(), 2);

  // The clone outlives its source.
  src.reset();
  EXPECT_EQ(Codes(*clone), (std::vector<int>{5, 30}));
}

TEST(ClientDataSet, CopiedCloneSurvivesEmptyDataSetOfItsSource) {
  auto src = MakeEventos();
  src->SetIndexFieldNames("CodigoEvento");
  for (int c : {30, 10, 20}) src->AppendRecord({1, 1, 0.0, c, 0.0});
  // With true the clone works on the same rows as the source; with false it gets rows of its own.
  // Emptying the source therefore empties the first and leaves the second intact.
  auto shared = CloneCDS(*src, true);
  auto copy = CloneCDS(*src, false);
  EXPECT_EQ(copy->GetIndexFieldNames(), "CodigoEvento");
  src->EmptyDataSet();
  EXPECT_EQ(src->RecordCount(), 0);
  EXPECT_EQ(shared->RecordCount(), 0);
  EXPECT_EQ(Codes(*copy), (std::vector<int>{10, 20, 30}));
  // The separation holds in the other direction too: a row added to the copy does not appear in
  // the source.
  copy->AppendRecord({1, 1, 0.0, 40, 0.0});
  EXPECT_EQ(src->RecordCount(), 0);
  EXPECT_EQ(copy->RecordCount(), 4);
}

TEST(ClientDataSet, SavePointRestoresRowsAndPosition) {
  auto ds = MakeEventos();
  ds->SetIndexFieldNames("CodigoEvento");
  for (int c : {10, 20, 30, 40}) ds->AppendRecord({1, 1, 0.0, c, c * 1.0});
  ds->MergeChangeLog();
  ASSERT_TRUE(ds->FindKey({30}));
  // The save point remembers the current row, code 30, as well as the state of the rows.
  ds->SetSavePoint();

  ASSERT_TRUE(ds->FindKey({20}));
  ds->Edit();
  ds->FieldByName("Valor")->SetAsFloat(999);
  ds->FieldByName("CodigoEvento")->SetAsInteger(50);  // moves the row in the index
  ds->Post();
  ASSERT_TRUE(ds->FindKey({40}));
  ds->Delete();
  ds->AppendRecord({1, 1, 0.0, 5, 0.0});
  ds->First();
  // One change of each kind is pending here: 20 became 50, 40 was deleted and 5 was added. The
  // restore has to undo all three, and the index order with them.
  EXPECT_EQ(Codes(*ds), (std::vector<int>{5, 10, 30, 50}));

  ds->RestoreSavePoint();
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 30);
  // Code 30 was also third just before the restore, among 5, 10, 30 and 50, so the code, the row
  // number and the full list are checked together.
  EXPECT_EQ(ds->RecNo(), 3);
  std::vector<double> values;
  for (ds->First(); !ds->Eof(); ds->Next()) values.push_back(ds->FieldByName("Valor")->AsFloat());
  EXPECT_EQ(Codes(*ds), (std::vector<int>{10, 20, 30, 40}));
  EXPECT_EQ(values, (std::vector<double>{10, 20, 30, 40}));

  // With the change log off only the position comes back.
  ds->SetnLogChanges(false);
  ASSERT_TRUE(ds->FindKey({20}));
  ds->SetSavePoint();
  ds->Last();
  ds->Edit();
  ds->FieldByName("Valor")->SetAsFloat(1);
  ds->Post();
  ds->RestoreSavePoint();
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 20);
  ds->Last();
  EXPECT_EQ(ds->FieldByName("Valor")->AsFloat(), 1.0);
}

TEST(ClientDataSet, ChangeLogIsConsolidatedPerRowAndCanBeUndone) {
  auto ds = MakeEventos();
  ds->AppendRecord({1, 1, 0.0, 10, 0.0});
  ds->AppendRecord({1, 1, 0.0, 20, 0.0});
  // Merging turns the two appended rows into the starting state, so they no longer count as
  // insertions and CancelUpdates further down keeps them.
  ds->MergeChangeLog();
  EXPECT_EQ(ds->GetChangeCount(), 0);
  ds->First();
  ds->Edit();
  ds->FieldByName("CodigoEvento")->SetAsInteger(11);
  ds->Post();
  ds->Edit();
  ds->FieldByName("Valor")->SetAsFloat(5);
  ds->Post();
  ds->Next();
  ds->Delete();                              // 20
  ds->AppendRecord({1, 1, 0.0, 30, 0.0});
  ds->AppendRecord({1, 1, 0.0, 40, 0.0});
  ds->Last();
  ds->Delete();                              // 40: inserted and gone
  const auto changes = ds->GetChanges();
  // Six changes were made after the merge but three entries remain: the two edits of one row
  // become one, and the row inserted and then deleted leaves none.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].kind, TRowChange::Modified);
  // The old values are those from before the first edit and the new ones those after the last, so
  // one entry carries both the code going from 10 to 11 and the value going to 5.
  EXPECT_EQ(changes[0].oldValues[3], Variant(10));
  EXPECT_EQ(changes[0].newValues[3], Variant(11));
  EXPECT_EQ(changes[0].newValues[4], Variant(5.0));
  EXPECT_EQ(changes[1].kind, TRowChange::Deleted);
  EXPECT_EQ(changes[1].oldValues[3], Variant(20));
  EXPECT_EQ(changes[2].kind, TRowChange::Inserted);
  EXPECT_EQ(changes[2].newValues[3], Variant(30));

  ds->CancelUpdates();
  EXPECT_EQ(Codes(*ds), (std::vector<int>{10, 20}));
  EXPECT_EQ(ds->GetChangeCount(), 0);
  EXPECT_TRUE(ds->GetChanges().empty());
}

namespace {
// Each member passes its owner and a column name, which is how the map knows what to bind. The
// names differ in case from the columns on purpose, and the last one matches no column.
struct TMapEvento : TFieldMap {
  MapField CodigoEmpresa{this, "CodigoEmpresa"};
  MapField CodigoEvento{this, "CODIGOEVENTO"};
  MapField Inexistente{this, "Inexistente"};
};
// A second map type over the same dataset, used to show that each type gets an instance of its
// own.
struct TMapOutro : TFieldMap {
  MapField Valor{this, "valor"};
};
}  // namespace

TEST(ClientDataSet, MapIsCreatedOnceAndBindsByNameIgnoringCase) {
  auto ds = MakeEventos();
  ds->AppendRecord({3, 1, 0.0, 5001, 2.5});
  TMapEvento& m = ds->Map<TMapEvento>();
  // Repeated calls return the same object, so a reference kept by the caller, like m here, stays
  // the map in use.
  EXPECT_EQ(&m, &ds->Map<TMapEvento>());
  EXPECT_NE(static_cast<void*>(&m), static_cast<void*>(&ds->Map<TMapOutro>()));
  EXPECT_EQ(m.CodigoEmpresa->AsInteger(), 3);
  EXPECT_EQ(m.CodigoEvento->AsInteger(), 5001);
  EXPECT_EQ(ds->Map<TMapOutro>().Valor->AsFloat(), 2.5);
  // The member without a column is not bound, and raises only when read.
  EXPECT_FALSE(m.Inexistente.Bound());
  EXPECT_THROW(m.Inexistente->AsInteger(), EDataSetError);
  // A map follows the cursor.
  ds->AppendRecord({4, 1, 0.0, 5002, 0.0});
  EXPECT_EQ(m.CodigoEvento->AsInteger(), 5002);
  // A clone has its own map.
  auto clone = CloneCDS(*ds);
  EXPECT_NE(&clone->Map<TMapEvento>(), &m);
  // The clone's map reads through the clone's cursor, which is on the first row, while the source
  // is on the row just appended with 5002.
  EXPECT_EQ(clone->Map<TMapEvento>().CodigoEvento->AsInteger(), 5001);
  // Explicit binding with the mapper.
  TMapOutro loose;
  // A map created outside the dataset starts unbound from it and has to be bound explicitly before
  // its members are read.
  FieldMapper().MapearFields(*ds, loose);
  EXPECT_TRUE(loose.Valor.Bound());
}

TEST(ClientDataSet, ForEachVisitsEveryRowAndRestoresThePosition) {
  auto ds = MakeEventos();
  for (int c : {1, 2, 3}) ds->AppendRecord({1, 1, 0.0, c, 0.0});
  ds->First();
  ds->Next();
  int sum = 0;
  // The callback receives the dataset with the cursor on the row being visited, so it reads fields
  // directly: 1 + 2 + 3 gives 6. Afterwards the cursor is back on code 2.
  ds->ForEach([&](TnClientDataSet& d) { sum += d.FieldByName("CodigoEvento")->AsInteger(); });
  EXPECT_EQ(sum, 6);
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 2);
  // Returns the values of the current row as an array, one element for each name and in the order
  // of the list.
  const Variant v = GetFieldValues(*ds, "CodigoEvento;Valor");
  EXPECT_EQ(v.ArrayLength(), 2u);
  EXPECT_EQ(v[0], Variant(2));
}

TEST(ClientDataSet, EncontrarRegistroRaisesTheGivenMessage) {
  auto ds = MakeEventos();
  ds->SetIndexFieldNames("CodigoEmpresa;CodigoEvento");
  ds->AppendRecord({1, 1, 0.0, 10, 0.0});
  EXPECT_TRUE(EncontrarRegistro(*ds, gkaIG, VarArrayOf({1, 10}), 2));
  // The key {1, 99} does not exist; this mode accepts the closest row at or before it, {1, 10},
  // while the exact mode on the next line misses.
  EXPECT_TRUE(EncontrarRegistro(*ds, gkaMEIG, VarArrayOf({1, 99}), 2));
  EXPECT_FALSE(EncontrarRegistro(*ds, gkaIG, VarArrayOf({1, 99}), 2));
  try {
    // The same kind of miss raises here, where the call passes true and a message; the message
    // reaches the caller unchanged, with nothing added around it.
    EncontrarRegistro(*ds, gkaIG, VarArrayOf({2, 10}), 1, true, "Empresa 2 não cadastrada");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Empresa 2 não cadastrada");
  }
}

// Rows deleted one by one at the start of each range, the way a screen drops
// the rows it wrote: what is left is counted, numbered, searched, copied and
// brought back by a save point exactly as if the rows had never been there.
TEST(ClientDataSet, RowsDeletedOneByOneLeaveCountsSearchesClonesAndUndoRight) {
  auto ds = MakeEventos();
  ds->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
  // 20 contracts of 10 rows; code and value 1..200 in index order.
  for (int fc = 20; fc >= 1; --fc)
    for (int k = 1; k <= 10; ++k) ds->AppendRecord({1, fc, Variant::Null(), (fc - 1) * 10 + k, (fc - 1) * 10.0 + k, ""});
  auto shared = CloneCDS(*ds);
  // Taken before the first delete, so the restore near the end has to bring back all 50 rows
  // removed by the loops.
  ds->SetSavePoint();
  for (int fc = 1; fc <= 5; ++fc) {
    ds->SetRange({1, fc}, {1, fc});
    for (int left = 10; left >= 1; --left) {
      ds->First();
      ASSERT_EQ(ds->RecordCount(), left) << fc;
      ASSERT_EQ(ds->RecNo(), 1) << fc;
      // The first remaining code moves up by one with each delete: for contract 2 it is 11 with
      // ten rows left, 12 with nine, and 20 with one.
      ASSERT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), (fc - 1) * 10 + 11 - left) << fc;
      ds->Delete();
      // Eof turns true only when the last row of the range goes, although the rows of the next
      // contract follow directly in the index.
      ASSERT_EQ(ds->Eof(), left == 1) << fc;
    }
    EXPECT_TRUE(ds->IsEmpty()) << fc;
  }
  ds->CancelRange();
  std::vector<int> rest;
  // Five contracts of ten rows are gone, which leaves codes 51 to 200. From here on the row number
  // is the code minus 50, as with code 100 at row 50.
  for (int c = 51; c <= 200; ++c) rest.push_back(c);
  EXPECT_EQ(Codes(*ds), rest);
  EXPECT_EQ(ds->RecordCount(), 150);
  ds->SetRecNo(2);
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 52);
  ds->Last();
  EXPECT_EQ(ds->RecNo(), 150);
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 200);
  ASSERT_TRUE(ds->Locate("CodigoEvento", 100));
  EXPECT_EQ(ds->RecNo(), 50);
  ds->SetFilter("Valor > 100");
  ds->SetFiltered(true);
  EXPECT_EQ(ds->RecordCount(), 100);
  ds->First();
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 101);
  ds->SetFiltered(false);
  EXPECT_FALSE(ds->FindKey({1, 3}));
  ASSERT_TRUE(ds->FindKey({1, 7}));
  // Contract 7 holds codes 61 to 70, and a key shared by several rows finds the first of them.
  EXPECT_EQ(ds->FieldByName("CodigoEvento")->AsInteger(), 61);
  // The clone made before shares the deletes; a copy made now holds the rest.
  EXPECT_EQ(shared->RecordCount(), 150);
  auto copy = CloneCDS(*ds, false);
  EXPECT_EQ(Codes(*copy), rest);
  // Undone: every row back, in its place.
  ds->RestoreSavePoint();
  std::vector<int> all;
  for (int c = 1; c <= 200; ++c) all.push_back(c);
  EXPECT_EQ(Codes(*ds), all);
  EXPECT_EQ(ds->RecordCount(), 200);
  EXPECT_EQ(shared->RecordCount(), 200);
  // Most rows deleted, then some appended.
  ds->First();
  // Each Delete at the start brings up the next row, so 190 of them leave codes 191 to 200. The
  // row added with contract 0 then sorts before them.
  for (int i = 0; i < 190; ++i) ds->Delete();
  ds->AppendRecord({1, 0, Variant::Null(), 0, 0.0, ""});
  EXPECT_EQ(Codes(*ds), (std::vector<int>{0, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200}));
  EXPECT_EQ(ds->RecordCount(), 11);
}

// The mark of the rows moves with every change of a row, in the dataset or
// in a clone sharing its rows, and with nothing else (moving, indexing,
// filtering); another dataset, or a copy, has a mark of its own.
TEST(ClientDataSet, MarcaDasLinhasSegueAsAlteracoes) {
  auto ds = MakeEventos();
  EXPECT_FALSE(MarcaDasLinhas(*ds).Valida());  // no row to tell
  ds->AppendRecord({1, 10, Variant::FromDate(EncodeDate(2025, 1, 1)), 300, 10.0, "a"});
  ds->AppendRecord({1, 11, Variant::FromDate(EncodeDate(2025, 1, 1)), 301, 20.0, "b"});
  ds->MergeChangeLog();
  // With the log off, the first changes below leave no log entry, so the mark has to follow the
  // rows themselves and not the count of logged changes.
  ds->SetnLogChanges(false);
  auto clone = CloneCDS(*ds);
  auto copia = CopyDataCDS(*ds);
  clone->First();
  copia->First();
  TMarcaDados antes = MarcaDasLinhas(*ds);
  ASSERT_TRUE(antes.Valida());
  EXPECT_EQ(MarcaDasLinhas(*clone), antes);
  const TMarcaDados marcaCopia = MarcaDasLinhas(*copia);
  // The copy holds equal values but has another mark: the mark tells which set of rows it is and
  // how far it has changed, not what the rows contain.
  EXPECT_NE(marcaCopia, antes);
  const auto igual = [&](const char* passo) { EXPECT_EQ(MarcaDasLinhas(*ds), antes) << passo; };
  // Expects a new mark, the same one in the clone, and then keeps it as the base for the next
  // step. The steps therefore depend on their order, and each needs a change of its own.
  const auto mudou = [&](const char* passo) {
    const TMarcaDados agora = MarcaDasLinhas(*ds);
    EXPECT_TRUE(agora.Valida()) << passo;
    EXPECT_NE(agora, antes) << passo;
    EXPECT_EQ(MarcaDasLinhas(*clone), agora) << passo;
    antes = agora;
  };
  ds->Last();
  ds->SetIndexFieldNames("CodigoEvento");
  ds->FindKey({300});
  ds->SetFilter("Valor > 15");
  ds->SetFiltered(true);
  igual("navegação, índice e filtro");
  // The filter hides the row with value 10, so it goes off before First; the edit below is meant
  // for that row, code 300.
  ds->SetFiltered(false);
  ds->First();
  ds->Edit();
  ds->FieldByName("Valor")->SetAsFloat(11);
  ds->Post();
  mudou("valor alterado (sem registro de alterações)");
  clone->Edit();
  clone->FieldByName("Descr")->SetAsString("c");
  clone->Post();
  mudou("alterado no clone");
  ds->Append();
  ds->FieldByName("CodigoEvento")->SetAsInteger(302);
  ds->Post();
  mudou("linha acrescentada");
  // The cursor is still on the row just posted, so this removes code 302 and leaves the two
  // original rows.
  ds->Delete();
  mudou("linha apagada");
  EXPECT_EQ(MarcaDasLinhas(*copia), marcaCopia);  // a copy's rows did not change
  ds->First();
  ds->SetnLogChanges(true);
  ds->Edit();
  ds->FieldByName("Valor")->SetAsFloat(12);
  ds->Post();
  mudou("valor alterado");
  ds->CancelUpdates();
  ds->First();
  mudou("alterações desfeitas");
  // Undoing takes back the 12, written with the log on, but not the 11, written while it was off
  // and so part of the state the undo returns to.
  EXPECT_DOUBLE_EQ(ds->FieldByName("Valor")->AsFloat(), 11);
  ds->EmptyDataSet();
  // Emptying leaves no row to take a mark from, so one is added before checking; the clone shares
  // the refilled rows and must show the same new mark.
  ds->AppendRecord({1, 12, Variant::FromDate(EncodeDate(2025, 1, 1)), 303, 30.0, "d"});
  mudou("esvaziado e preenchido de novo");
}
