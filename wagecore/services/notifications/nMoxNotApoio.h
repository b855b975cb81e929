#pragma once
// Shared steps of the checks: the cursor state a check puts back, the walk
// of the current employee's rows and the columns of the employee cursor.
// Internal to the notification units.
#include <memory>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace notificacoes {

using container_busca::Aberto;
using container_busca::Localizar;
using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

// Puts a cursor back on the row (or past the end) where it stood, also when
// an exception passes. Range and index are never changed by the checks.
class TEstadoCursor {
 public:
  explicit TEstadoCursor(const std::unique_ptr<pl::TnClientDataSet>& ds);
  ~TEstadoCursor();
  TEstadoCursor(const TEstadoCursor&) = delete;
  TEstadoCursor& operator=(const TEstadoCursor&) = delete;

 private:
  pl::TnClientDataSet* ds_;
  pl::TBookmark marca_;
  int recNo_ = 0;
  bool eof_ = false;
};

// The employee's first row (columns 0 and 1: company and contract); false
// when the cursor is not loaded or the employee has no row.
bool PosicionarFuncionario(TCalculoContainer& c, const std::unique_ptr<pl::TnClientDataSet>& ds);
// The cursor stands on a row of the employee.
inline bool NoFuncionario(TCalculoContainer& c, const std::unique_ptr<pl::TnClientDataSet>& ds) {
  return !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1);
}
// Column of the cursor's current row is null (or missing).
bool Nulo(const std::unique_ptr<pl::TnClientDataSet>& ds, int i);

// Columns of the employee cursor's current row, by name; null or missing:
// 0, "" or the zero date.
const pl::TField* CampoFunc(TCalculoContainer& c, const char* nome);
pl::TDateTime DataFunc(TCalculoContainer& c, const char* nome);
int IntFunc(TCalculoContainer& c, const char* nome);
std::string TextoFunc(TCalculoContainer& c, const char* nome);
// The admission date of the employee cursor, else the container's.
pl::TDateTime DataAdm(TCalculoContainer& c);

}  // namespace notificacoes
