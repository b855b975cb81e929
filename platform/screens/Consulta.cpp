/*
 * Answers look-up windows from a queue of codes prepared beforehand, first in, first out.
 * MostrarConsulta takes one code per window and leaves the look-up's dataset on the matching row,
 * where the caller reads it.
 */
#include "platform/screens/Consulta.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"

namespace pl {

// One queue serves the whole process, so codes left over reach the next window.
TnEscolhasConsulta& TnEscolhasConsulta::Instancia() {
  static TnEscolhasConsulta instancia;
  return instancia;
}

std::optional<std::string> TnEscolhasConsulta::Retirar() {
  if (fila_.empty()) return std::nullopt;
  std::string r = std::move(fila_.front());
  fila_.pop_front();
  return r;
}

int MostrarConsulta(TnDMDovodOroza& consulta, std::string_view campo) {
  const std::string titulo = consulta.GetForm().Caption.empty() ? consulta.ClassName() : consulta.GetForm().Caption;
  // The choice is taken before the dataset is checked, so a window that fails has still used it
  // up.
  const std::optional<std::string> escolha = TnEscolhasConsulta::Instancia().Retirar();
  if (!escolha) throw Exception("Consulta " + titulo + " sem escolha: informe o código escolhido.");
  const std::string codigo = Trim(*escolha);
  // A blank code cancels even when the look-up has no rows.
  if (codigo.empty()) return mrCancel;
  TnClientDataSet* ds = consulta.nDatasource;
  if (!ds || !ds->Active()) throw Exception("A consulta " + titulo + " não tem linhas.");
  const TField* f = ds->FindField(campo);
  if (!f) throw Exception("A consulta " + titulo + " não tem a coluna " + std::string(campo) + ".");
  // The field follows the dataset's cursor; returning inside the loop keeps the cursor on the row
  // found.
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!f->IsNull() && Trim(f->AsString()) == codigo) return mrOk;
  throw EnParam(std::string_view{}, "Código " + codigo + " não encontrado na consulta " + titulo + ".");
}

}  // namespace pl
