#pragma once
// The layout tests of the DOC/TED threshold: DOC closed on 29/02/2024, so
// a threshold decides between them only for a payment up to that day.
#include "platform/core/DateUtils.h"
#include "wagebase/salarypayment/Dadossalario.h"

namespace leiautes_teste {

inline pl::TDateTime UltimoDiaDoc() { return pl::EncodeDate(2024, 2, 29); }

// Every payee of the file paid on the last day of DOC.
inline void PagosNoUltimoDiaDoc(TArqSal& d) {
  for (int i = 0; i < d.TotalRegE(); ++i) d.GetRegE(i).DataPgto = UltimoDiaDoc();
}

}  // namespace leiautes_teste
