// What the cursor answers without a call (open or closed, the fields by
// position, the current row's values) stays right through every change of
// structure, rows, position and buffers, here or through a clone; key
// searches given their values in every form agree.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"

using namespace pl;

namespace {

// (A integer, B text, C float) with the rows (1,"um",1.5), (2,"dois",2.5), (3,"tres",3.5), indexed on A.
std::unique_ptr<TnClientDataSet> TresLinhas() {
  auto ds = std::make_unique<TnClientDataSet>("tres");
  ds->AddField("A", ftInteger);
  ds->AddField("B", ftString, 10);
  ds->AddField("C", ftFloat);
  ds->CreateDataSet();
  ds->AppendRecord({1, "um", 1.5});
  ds->AppendRecord({2, "dois", 2.5});
  ds->AppendRecord({3, "tres", 3.5});
  ds->SetIndexFieldNames("A");
  ds->First();
  return ds;
}

TEST(EstadoCursor, AbertoECamposAcompanhamAEstrutura) {
  TnClientDataSet ds("estrutura");
  EXPECT_FALSE(ds.Active());
  EXPECT_EQ(ds.FieldCount(), 0);
  EXPECT_THROW(ds.Fields(0), EDataSetError);

  ds.AddField("A", ftInteger);
  ds.AddField("B", ftString, 5);
  ds.CreateDataSet();
  EXPECT_TRUE(ds.Active());
  ASSERT_EQ(ds.FieldCount(), 2);
  TField* a = ds.Fields(0);
  EXPECT_EQ(a->FieldName(), "A");
  EXPECT_EQ(ds.Fields(1)->FieldName(), "B");
  EXPECT_THROW(ds.Fields(2), EDataSetError);
  EXPECT_THROW(ds.Fields(-1), EDataSetError);

  // A clone is open with its own fields over the same layout.
  auto clone = CloneCDS(ds);
  EXPECT_TRUE(clone->Active());
  ASSERT_EQ(clone->FieldCount(), 2);
  EXPECT_NE(clone->Fields(0), a);
  EXPECT_EQ(clone->Fields(0)->DataSet(), clone.get());

  ds.Close();
  EXPECT_FALSE(ds.Active());
  EXPECT_TRUE(clone->Active());

  // Reopened with the same layout: the same field objects.
  ds.CreateDataSet();
  EXPECT_TRUE(ds.Active());
  EXPECT_EQ(ds.Fields(0), a);

  // Another layout from a data packet: the new fields by position.
  TnClientDataSet outro("outro");
  outro.AddField("X", ftFloat);
  outro.AddField("Y", ftInteger);
  outro.AddField("Z", ftString, 3);
  outro.CreateDataSet();
  outro.AppendRecord({1.25, 7, "z"});
  ds.LoadFromXmlString(outro.SaveToXmlString());
  EXPECT_TRUE(ds.Active());
  ASSERT_EQ(ds.FieldCount(), 3);
  EXPECT_EQ(ds.Fields(2)->FieldName(), "Z");
  EXPECT_EQ(ds.Fields(1)->AsInteger(), 7);
  EXPECT_EQ(ds.FindField("y"), ds.Fields(1));
  EXPECT_EQ(ds.FindField("A"), nullptr);
}

// The clone takes the fields of the rows it shares, not definitions added
// to the source after it was opened; its flags are the source's.
TEST(EstadoCursor, CloneTemOsCamposDasLinhas) {
  auto ds = TresLinhas();
  ds->Fields(1)->Required = true;
  auto igual = CloneCDS(*ds);
  ASSERT_EQ(igual->FieldCount(), 3);
  EXPECT_TRUE(igual->Fields(1)->Required);
  EXPECT_EQ(igual->FieldDefs().Count(), 3);

  ds->FieldDefs().Add("D", ftInteger);
  for (bool share : {true, false}) {
    SCOPED_TRACE(share);
    auto clone = CloneCDS(*ds, share);
    EXPECT_EQ(clone->FieldCount(), 3);
    EXPECT_EQ(clone->FieldDefs().Count(), 3);
    EXPECT_EQ(clone->FindField("D"), nullptr);
    EXPECT_TRUE(clone->FindKey({2}));
    EXPECT_EQ(clone->FieldByName("B")->AsString(), "dois");
  }
}

// The values read follow every way the current row or the buffer can move.
TEST(EstadoCursor, LeiturasAcompanhamLinhasEBuffers) {
  auto ds = TresLinhas();
  TField* a = ds->FieldByName("A");
  TField* b = ds->FieldByName("B");
  TField* c = ds->FieldByName("C");
  ASSERT_TRUE(ds->FindKey({2}));
  EXPECT_EQ(b->AsString(), "dois");
  EXPECT_DOUBLE_EQ(c->AsFloat(), 2.5);

  // Edit buffer, then the row again after Cancel and after Post.
  ds->Edit();
  b->SetAsString("DOIS");
  EXPECT_EQ(b->AsString(), "DOIS");
  ds->Cancel();
  EXPECT_EQ(b->AsString(), "dois");
  ds->Edit();
  c->SetAsFloat(9.0);
  ds->Post();
  EXPECT_DOUBLE_EQ(c->AsFloat(), 9.0);

  // A row added before the current one through a clone: still the same row.
  auto clone = CloneCDS(*ds);
  clone->AppendRecord({0, "zero", 0.5});
  EXPECT_EQ(a->AsInteger(), 2);
  EXPECT_EQ(ds->RecNo(), 3);

  // The current row deleted through the clone: the next one is read.
  ASSERT_TRUE(clone->FindKey({2}));
  clone->Delete();
  EXPECT_EQ(a->AsInteger(), 3);
  EXPECT_EQ(b->AsString(), "tres");

  // The current row's key changed through the clone: it moves, and is read.
  ASSERT_TRUE(clone->FindKey({3}));
  clone->Edit();
  clone->FieldByName("A")->SetAsInteger(-1);
  clone->Post();
  EXPECT_EQ(a->AsInteger(), -1);
  EXPECT_EQ(ds->RecNo(), 1);

  // A failed search clears the buffers until the cursor moves.
  EXPECT_FALSE(ds->FindKey({42}));
  EXPECT_TRUE(a->IsNull());
  EXPECT_EQ(b->AsString(), "");
  ds->First();
  EXPECT_EQ(a->AsInteger(), -1);

  // Key buffer while setting a key; the row again after the search.
  ds->SetKey();
  a->SetAsInteger(1);
  EXPECT_EQ(a->AsInteger(), 1);
  EXPECT_TRUE(ds->GotoKey());
  EXPECT_EQ(b->AsString(), "um");

  // A null value and an emptied dataset.
  ds->Edit();
  c->Clear();
  ds->Post();
  EXPECT_TRUE(c->IsNull());
  EXPECT_EQ(c->AsFloat(), 0.0);
  EXPECT_TRUE(c->AsVariant().IsNull());
  ds->EmptyDataSet();
  EXPECT_TRUE(ds->Eof());
  EXPECT_TRUE(a->IsNull());
  EXPECT_EQ(b->AsString(), "");
  EXPECT_TRUE(clone->IsEmpty());
}

// The same key given as a braced list, a vector, one value or an array of
// values finds the same row; a shorter count of an array searches its first
// values only.
TEST(EstadoCursor, ChavesEmTodasAsFormas) {
  auto ds = TresLinhas();
  ds->AppendRecord({2, "outro", 7.0});
  ds->SetIndexFieldNames("A;B");
  TField* c = ds->FieldByName("C");
  const std::vector<Variant> chave{2, "outro"};
  struct Caso {
    const char* nome;
    std::function<bool()> buscar;
    double esperado;
  };
  const Caso casos[] = {
      {"lista", [&] { return ds->FindKey({2, "outro"}); }, 7.0},
      {"vetor", [&] { return ds->FindKey(chave); }, 7.0},
      {"aproximada lista", [&] { return ds->GotoKeyAproximado(gkaMAIG, {2, "p"}); }, 3.5},
      {"aproximada vetor", [&] { return ds->GotoKeyAproximado(gkaMEIG, std::vector<Variant>{2, "p"}); }, 7.0},
      {"Locate um valor", [&] { return ds->Locate("A", 3); }, 3.5},
      {"Locate matriz", [&] { return ds->Locate("A;B", Variant(chave)); }, 7.0},
      {"Locate fora do índice", [&] { return ds->Locate("B", "OUTRO", loCaseInsensitive); }, 7.0},
      {"Locate dois fora do índice", [&] { return ds->Locate("B;C", VarArrayOf({"dois", 2.5})); }, 2.5},
      {"EncontrarRegistro um valor", [&] { return EncontrarRegistro(*ds, gkaIG, Variant(1), 1); }, 1.5},
      {"EncontrarRegistro parte da matriz", [&] { return EncontrarRegistro(*ds, gkaIG, VarArrayOf({2, "x"}), 1); }, 2.5},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    ds->First();
    ASSERT_TRUE(k.buscar());
    EXPECT_DOUBLE_EQ(c->AsFloat(), k.esperado);
  }
  EXPECT_FALSE(ds->FindKey({2, "nada"}));
  EXPECT_FALSE(ds->Locate("B;C", VarArrayOf({"dois", 9.0})));
  EXPECT_THROW(ds->FindKey({1, "um", 1.5}), EDataSetError);
  EXPECT_THROW(EncontrarRegistro(*ds, gkaIG, VarArrayOf({1, "um"}), 3), EDataSetError);
  EXPECT_THROW(ds->Locate("A;B", 1), EDataSetError);
}

// The index text read back may be given again as it stands.
TEST(EstadoCursor, IndiceDadoDeVoltaComoFoiLido) {
  auto ds = TresLinhas();
  ds->SetIndexFieldNames("B");
  ds->SetIndexFieldNames(ds->GetIndexFieldNames());
  EXPECT_EQ(ds->GetIndexFieldNames(), "B");
  ds->First();
  EXPECT_EQ(ds->FieldByName("B")->AsString(), "dois");
  ds->AddIndex("porC", "C", "C");
  ds->SetIndexName("porC");
  ds->SetIndexName(ds->GetIndexName());
  EXPECT_EQ(ds->GetIndexName(), "porC");
  ds->First();
  EXPECT_EQ(ds->FieldByName("A")->AsInteger(), 3);
}

}  // namespace
