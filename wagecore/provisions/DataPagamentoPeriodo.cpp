#include "wagecore/provisions/DataPagamentoPeriodo.h"

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"

pl::TDateTime DataPagamentoPeriodoCalculo(TCalculoContainer& container, const std::string& estrutura,
                                          pl::TDateTime compet, int codigoPerCalculo) {
  pl::TnClientDataSet* ds = container.FcurCalculoEvento.get();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return 0;
  if (!ds->GotoKeyAproximado(pl::gkaMAIG, {estrutura})) return 0;
  const pl::TDateTime mes = pl::DateOf(compet);
  for (; !ds->Eof() && pl::Trim(ds->FieldByName("CODIGOESTRUT")->AsString()) == estrutura; ds->Next())
    if (pl::DateOf(ds->FieldByName("COMPET")->AsDateTime()) == mes &&
        pl::VarToIntDef(ds->FieldByName("CODIGOPERCALCULO")->Value(), 0) == codigoPerCalculo) {
      const pl::TField* pgto = ds->FieldByName("DATAPGTO");
      return pgto->IsNull() ? 0 : pl::DateOf(pgto->AsDateTime());
    }
  return 0;
}
