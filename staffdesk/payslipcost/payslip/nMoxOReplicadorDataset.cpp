/*
 * Copies rows between datasets by matching column names. Each copying call ends in Copiar, which
 * has Mapear build or reuse the column map, reads one row and appends it to the target. The map is
 * cached by the source's address and the target's column count, so swapping or recreating a
 * dataset has to reset it. The target must be set before anything is prepared or copied.
 */
#include "staffdesk/payslipcost/payslip/nMoxOReplicadorDataset.h"

#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

void TnMoxOReplicadorDataset::SetSource(pl::TnClientDataSet* ds) {
  FSource = ds;
  FMapeadoDe = nullptr;
}

void TnMoxOReplicadorDataset::SetTarget(pl::TnClientDataSet* ds) {
  FTarget = ds;
  FMapeadoDe = nullptr;
}

void TnMoxOReplicadorDataset::Preparar() {
  FTarget->CreateDataSet();
  FTarget->SetnLogChanges(false);
  FMapeadoDe = nullptr;
}

// The definitions are replaced first because Preparar creates the dataset from them.
void TnMoxOReplicadorDataset::PrepararComo(const pl::TnClientDataSet& AModelo) {
  pl::TFieldDefs& defs = FTarget->FieldDefs();
  defs.Clear();
  for (int i = 0; i < AModelo.FieldCount(); ++i) {
    const pl::TField* f = AModelo.Fields(i);
    defs.Add(f->FieldName(), f->DataType(), f->Size());
  }
  Preparar();
}

void TnMoxOReplicadorDataset::Mapear(const pl::TnClientDataSet& origem) {
  if (FMapeadoDe == &origem && static_cast<int>(FColunas.size()) == FTarget->FieldCount()) return;
  FColunas.assign(static_cast<std::size_t>(FTarget->FieldCount()), -1);
  for (int i = 0; i < FTarget->FieldCount(); ++i)
    if (const pl::TField* f = origem.FindField(FTarget->Fields(i)->FieldName())) FColunas[i] = f->Index();
  FMapeadoDe = &origem;
}

void TnMoxOReplicadorDataset::Copiar(const pl::TnClientDataSet& origem) {
  Mapear(origem);
  // Read before the append: the source may be the target itself.
  FValores.resize(FColunas.size());
  for (std::size_t i = 0; i < FColunas.size(); ++i)
    FValores[i] = FColunas[i] < 0 ? pl::Variant() : origem.Fields(FColunas[i])->AsVariant();
  FTarget->Append();
  // Null values are not written, so those fields stay as Append left them.
  for (std::size_t i = 0; i < FColunas.size(); ++i)
    if (FColunas[i] >= 0 && !FValores[i].IsClear()) FTarget->Fields(static_cast<int>(i))->SetValue(FValores[i]);
  FTarget->Post();
}

void TnMoxOReplicadorDataset::CarregarSQL(std::string_view ATexto, const pl::Variant& AValores) {
  const auto rows = pl::ExecutarSQL(ATexto, AValores);
  for (rows->First(); !rows->Eof(); rows->Next()) Copiar(*rows);
  // The result set ends with this call and a later one could reuse its address, so the cached map
  // must not outlive it.
  FMapeadoDe = nullptr;
}

void TnMoxOReplicadorDataset::CopiarRegistro() { Copiar(*FSource); }

void TnMoxOReplicadorDataset::Replicar() {
  const pl::TBookmark marca = FSource->GetBookmark();
  for (FSource->First(); !FSource->Eof(); FSource->Next()) Copiar(*FSource);
  if (marca.Valid() && FSource->BookmarkValid(marca)) FSource->GotoBookmark(marca);
}

void TnMoxOReplicadorDataset::DuplicarRegistroAtual() { Copiar(*FTarget); }
