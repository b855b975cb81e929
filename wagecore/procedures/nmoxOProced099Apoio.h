#pragma once
// Rules shared by the units of procedure 099.
class TCalculoContainer;

namespace proced099 {

// Minimum wage of the INSS table of the employee's contract type, or the
// value column after it; 0 when the table has no row.
struct TSalarioMinimoINSS {
  bool Achou = false;
  double Valor = 0;
};
TSalarioMinimoINSS SalarioMinimoINSS(TCalculoContainer& c, bool segundoValor);

}  // namespace proced099
