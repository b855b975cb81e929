#pragma once
// Column reading shared by the units of procedure 099.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"

class TCalculoContainer;

namespace proced099 {

// A column of the cursor's current row by name; null when the cursor is
// closed, empty, past its end or has no such column.
const pl::TField* Campo(const std::unique_ptr<pl::TnClientDataSet>& ds, std::string_view nome);
double NumCampo(const std::unique_ptr<pl::TnClientDataSet>& ds, std::string_view nome);
int IntCampo(const std::unique_ptr<pl::TnClientDataSet>& ds, std::string_view nome);
pl::TDateTime DataCampo(const std::unique_ptr<pl::TnClientDataSet>& ds, std::string_view nome);
std::string TextoCampo(const std::unique_ptr<pl::TnClientDataSet>& ds, std::string_view nome);

// Minimum wage of the INSS table of the employee's contract type, or the
// value column after it; 0 when the table has no row.
struct TSalarioMinimoINSS {
  bool Achou = false;
  double Valor = 0;
};
TSalarioMinimoINSS SalarioMinimoINSS(TCalculoContainer& c, bool segundoValor);

}  // namespace proced099
