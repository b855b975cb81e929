#pragma once
// The federal activity code (CNAE) of an establishment and the date of its
// last change.
#include <memory>
#include <string>

#include "platform/core/Variant.h"

namespace pl {

struct TnAtivFederal {
  std::string CodigoAtivFederal;
  TDateTime DataAlteracao = 0;
};

// The establishment's CNAE at the date. With `preponderante` (a company of
// several activities) the company's predominant activity: the CNAE of its
// establishments with the most contracts at the date, ties to the higher
// RAT; an empty code when no establishment has one.
std::unique_ptr<TnAtivFederal> PegarAtivFederal(int codigoEmpresa, int codigoEstab, TDateTime data,
                                                bool preponderante);

}  // namespace pl
