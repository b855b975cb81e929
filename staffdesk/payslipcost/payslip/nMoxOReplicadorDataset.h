#pragma once
// Copies rows between datasets by column name: the rows of an SQL text into
// a dataset, the source's current row (or all its rows) into the target, and
// a copy of the target's current row appended to it. Columns the other side
// lacks are left empty.
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

class TnMoxOReplicadorDataset {
 public:
  void SetSource(pl::TnClientDataSet* ds);
  void SetTarget(pl::TnClientDataSet* ds);
  // Opens the target empty with its field definitions; with a model, with
  // the model's fields instead.
  void Preparar();
  void PrepararComo(const pl::TnClientDataSet& AModelo);
  // Appends to the target every row of the query.
  void CarregarSQL(std::string_view ATexto, const pl::Variant& AValores = pl::Variant());
  // Appends to the target the source's current row.
  void CopiarRegistro();
  // Appends to the target every row of the source (its position is kept).
  void Replicar();
  // Appends to the target a copy of its current row; the copy is current.
  void DuplicarRegistroAtual();

 private:
  void Mapear(const pl::TnClientDataSet& origem);
  void Copiar(const pl::TnClientDataSet& origem);

  pl::TnClientDataSet* FSource = nullptr;
  pl::TnClientDataSet* FTarget = nullptr;
  const pl::TnClientDataSet* FMapeadoDe = nullptr;
  std::vector<int> FColunas;  // for each target column, the source's (-1: none)
  std::vector<pl::Variant> FValores;
};
