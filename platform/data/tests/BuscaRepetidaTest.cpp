// A key search asked again after the rows, the index, the range or the filter
// changed must see the change; asked again with nothing changed it must bring
// the cursor back to the same row.
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/ClientDataSet.h"

using namespace pl;

namespace {

// Rows by K (Id tells which row the cursor reached); K = 2 twice.
std::unique_ptr<TnClientDataSet> Fazer() {
  auto ds = std::make_unique<TnClientDataSet>("repetida");
  ds->AddField("Id", ftInteger);
  ds->AddField("K", ftInteger);
  ds->AddField("Outro", ftInteger);
  ds->AddField("Nome", ftString, 10);
  ds->CreateDataSet();
  const int linhas[][3] = {{1, 1, 50}, {2, 2, 40}, {3, 2, 30}, {4, 4, 20}, {5, 5, 10}};
  for (const auto& l : linhas) ds->AppendRecord({l[0], l[1], l[2], "n" + std::to_string(l[0])});
  ds->SetIndexFieldNames("K");
  return ds;
}

// Id of the row the search reached; -1 on a miss (the fields then read null).
int Achado(TnClientDataSet& ds, bool achou) {
  if (!achou) {
    EXPECT_TRUE(ds.FieldByName("Id")->IsNull());
    return -1;
  }
  return ds.FieldByName("Id")->AsInteger();
}

int Buscar(TnClientDataSet& ds, int k) { return Achado(ds, ds.FindKey({k})); }

struct Caso {
  const char* oque;
  int chave;
  int antes, depois;  // Id found before and after the change; -1 = not found
  std::function<void(TnClientDataSet&)> mudar;
};

const Caso kCasos[] = {
    {"nada muda, cursor movido", 2, 2, 2, [](TnClientDataSet& ds) { ds.Last(); }},
    {"nada muda, depois de uma falha", 3, -1, -1, [](TnClientDataSet& ds) { ds.First(); }},
    {"inclusão da chave que faltava", 3, -1, 6,
     [](TnClientDataSet& ds) { ds.AppendRecord({6, 3, 0, "n6"}); }},
    {"inclusão antes, pela posição", 3, -1, 6,
     [](TnClientDataSet& ds) {
       ds.First();
       ds.Insert();
       ds.FieldByName("Id")->SetAsInteger(6);
       ds.FieldByName("K")->SetAsInteger(3);
       ds.Post();
     }},
    {"chave da linha achada alterada", 2, 2, 3,
     [](TnClientDataSet& ds) {
       ds.FindKey({2});
       ds.Edit();
       ds.FieldByName("K")->SetAsInteger(9);
       ds.Post();
     }},
    {"outra linha passa a ter a chave", 4, 4, 1,
     [](TnClientDataSet& ds) {
       ds.FindKey({1});
       ds.Edit();
       ds.FieldByName("K")->SetAsInteger(4);
       ds.Post();  // equal keys in the order the rows came: row 1 first
     }},
    {"edição sem gravar (Post pela busca)", 5, 5, -1,
     [](TnClientDataSet& ds) {
       ds.FindKey({5});
       ds.Edit();
       ds.FieldByName("K")->SetAsInteger(7);
     }},
    {"edição cancelada", 5, 5, 5,
     [](TnClientDataSet& ds) {
       ds.FindKey({5});
       ds.Edit();
       ds.FieldByName("K")->SetAsInteger(7);
       ds.Cancel();
     }},
    {"exclusão da linha achada", 2, 2, 3,
     [](TnClientDataSet& ds) {
       ds.FindKey({2});
       ds.Delete();
     }},
    {"filtro esconde a linha achada", 2, 2, 3, [](TnClientDataSet& ds) {
       ds.SetFilter("Id <> 2");
       ds.SetFiltered(true);
     }},
    {"filtro trocado com o filtro ligado", 2, 3, 2,
     [](TnClientDataSet& ds) { ds.SetFilter("Id <> 3"); }},
    {"filtro desligado", 2, 3, 2, [](TnClientDataSet& ds) { ds.SetFiltered(false); }},
    {"faixa que exclui a chave", 2, 2, -1, [](TnClientDataSet& ds) { ds.SetRange({4}, {5}); }},
    {"faixa cancelada", 5, -1, 5, [](TnClientDataSet& ds) { ds.CancelRange(); }},
    {"índice trocado", 40, -1, 2,
     [](TnClientDataSet& ds) { ds.SetIndexFieldNames("Outro"); }},
    {"índice descendente", 2, 2, 3,
     [](TnClientDataSet& ds) {
       ds.AddIndex("desc", "K;Id", "Id");
       ds.SetIndexName("desc");
     }},
    {"dados esvaziados e recarregados", 2, 2, 8,
     [](TnClientDataSet& ds) {
       ds.EmptyDataSet();
       ds.AppendRecord({8, 2, 0, "n8"});
     }},
    {"fechado e reaberto", 2, 2, -1,
     [](TnClientDataSet& ds) {
       ds.Close();
       ds.CreateDataSet();
       ds.SetIndexFieldNames("K");
     }},
    {"inclusão por um clone", 3, -1, 7,
     [](TnClientDataSet& ds) {
       auto clone = CloneCDS(ds, true);
       clone->AppendRecord({7, 3, 0, "n7"});
     }},
    {"exclusão por um clone", 1, 1, -1,
     [](TnClientDataSet& ds) {
       auto clone = CloneCDS(ds, true);
       clone->SetIndexFieldNames("Id");
       ASSERT_TRUE(clone->FindKey({1}));
       clone->Delete();
     }},
    {"inclusão desfeita", 3, 6, -1,
     [](TnClientDataSet& ds) { ds.CancelUpdates(); }},
    {"ponto de restauração", 3, 6, -1,
     [](TnClientDataSet& ds) { ds.RestoreSavePoint(); }},
    {"pacote de dados carregado", 2, 2, 9,
     [](TnClientDataSet& ds) {
       auto outro = Fazer();
       outro->EmptyDataSet();
       outro->AppendRecord({9, 2, 0, "n9"});
       ds.LoadFromXmlString(outro->SaveToXmlString());
       ds.SetIndexFieldNames("K");
     }},
};

TEST(BuscaRepetida, MudancasEntreDuasBuscasIguais) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.oque);
    auto ds = Fazer();
    const std::string oque = c.oque;
    // Cases that start from a filtered or ranged cursor, or from a logged
    // insertion, set it up before the first search.
    if (oque == "filtro trocado com o filtro ligado" || oque == "filtro desligado") {
      ds->SetFilter("Id <> 2");
      ds->SetFiltered(true);
    } else if (oque == "faixa cancelada") {
      ds->SetRange({1}, {2});
    } else if (oque == "inclusão desfeita" || oque == "ponto de restauração") {
      ds->MergeChangeLog();
      ds->SetSavePoint();
      ds->AppendRecord({6, 3, 0, "n6"});
    }
    EXPECT_EQ(Buscar(*ds, c.chave), c.antes);
    EXPECT_EQ(Buscar(*ds, c.chave), c.antes);  // asked twice: the same answer
    c.mudar(*ds);
    EXPECT_EQ(Buscar(*ds, c.chave), c.depois);
    EXPECT_EQ(Buscar(*ds, c.chave), c.depois);
  }
}

// Locate on the index fields and the approximate modes go through the same
// search: a repeated search with another mode or through Locate gives each
// its own answer.
TEST(BuscaRepetida, ModosEUmLocateSeguidos) {
  auto ds = Fazer();
  EXPECT_EQ(Achado(*ds, ds->GotoKeyAproximado(gkaIG, {Variant(3)})), -1);
  EXPECT_EQ(Achado(*ds, ds->GotoKeyAproximado(gkaMA, {Variant(3)})), 4);
  EXPECT_EQ(Achado(*ds, ds->GotoKeyAproximado(gkaMAIG, {Variant(2)})), 2);
  EXPECT_EQ(Achado(*ds, ds->GotoKeyAproximado(gkaME, {Variant(2)})), 1);
  EXPECT_EQ(Achado(*ds, ds->GotoKeyAproximado(gkaMEIG, {Variant(2)})), 3);
  EXPECT_EQ(Achado(*ds, ds->Locate("K", Variant(2))), 2);
  EXPECT_EQ(Achado(*ds, ds->Locate("K", Variant(4))), 4);
  EXPECT_EQ(Achado(*ds, ds->FindKey({4})), 4);
  // A null key is a key of its own: it finds nothing here, and the next
  // search of a value finds its row.
  EXPECT_EQ(Achado(*ds, ds->FindKey({Variant()})), -1);
  EXPECT_EQ(Achado(*ds, ds->FindKey({4})), 4);
}

// Text keys: the same letters in another case are another key (the index
// compares texts as they are), and a changed text is seen.
TEST(BuscaRepetida, ChavesDeTexto) {
  auto ds = Fazer();
  ds->SetIndexFieldNames("Nome");
  EXPECT_EQ(Achado(*ds, ds->FindKey({"n3"})), 3);
  EXPECT_EQ(Achado(*ds, ds->FindKey({"N3"})), -1);
  EXPECT_EQ(Achado(*ds, ds->FindKey({"n3"})), 3);
  ds->Edit();
  ds->FieldByName("Nome")->SetAsString("x3");
  ds->Post();
  EXPECT_EQ(Achado(*ds, ds->FindKey({"n3"})), -1);
  EXPECT_EQ(Achado(*ds, ds->FindKey({"x3"})), 3);
}

}  // namespace

namespace {

// Locate with the same field list after the dataset took other fields: the
// names are looked up again.
TEST(BuscaRepetida, LocateDepoisDeOutrosCampos) {
  auto ds = Fazer();
  EXPECT_EQ(Achado(*ds, ds->Locate("Outro", Variant(30))), 3);
  EXPECT_EQ(Achado(*ds, ds->Locate("Outro;Nome", VarArrayOf({30, "n3"}))), 3);
  EXPECT_EQ(Achado(*ds, ds->Locate("Outro", Variant(30))), 3);

  // Reopened with the columns in another order.
  ds->SetIndexFieldNames("");
  ds->Close();
  ds->FieldDefs().Clear();
  ds->AddField("Outro", ftInteger);
  ds->AddField("Id", ftInteger);
  ds->CreateDataSet();
  ds->AppendRecord({30, 7});
  ds->AppendRecord({40, 8});
  EXPECT_EQ(Achado(*ds, ds->Locate("Outro", Variant(40))), 8);
  EXPECT_THROW(ds->Locate("Nome", Variant("n3")), EDataSetError);
  EXPECT_THROW(ds->Locate("Outro", VarArrayOf({30, 40})), EDataSetError);
  EXPECT_EQ(Achado(*ds, ds->Locate("Outro", Variant(30))), 7);

  // Loaded from a packet of another layout.
  auto outro = Fazer();
  ds->LoadFromXmlString(outro->SaveToXmlString());
  EXPECT_EQ(Achado(*ds, ds->Locate("Outro", Variant(40))), 2);
}

}  // namespace
