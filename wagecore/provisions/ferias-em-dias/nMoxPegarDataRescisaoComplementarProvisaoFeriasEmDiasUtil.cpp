/*
 * Looks up the DATAPGTORESC date for the container's company and contract, bounded by the
 * container's initial and final dates. SetContainer keeps only the container's address, and
 * Processar reads its fields when called, so later changes to the container are seen.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxPegarDataRescisaoComplementarProvisaoFeriasEmDiasUtil.h"

#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"

using Util = TnMoxPegarDataRescisaoComplementarProvisaoFeriasEmDiasUtil;

std::shared_ptr<IPegarDataRescisaoComplementar> Util::New() { return std::make_shared<Util>(); }

IPegarDataRescisaoComplementar& Util::SetContainer(TCalculoContainer& container) {
  FContainer = &container;
  // The returned reference does not keep the object alive: a chain started on New() must finish in
  // the same statement, or the caller must hold the shared_ptr.
  return *this;
}

pl::TDateTime Util::Processar() {
  const TCalculoContainer& c = *FContainer;
  pl::TParams p;
  p.Add("CODIGOEMPRESA").SetValue(c.FCodigoEmpresa);
  p.Add("CODIGOFUNCCONTR").SetValue(c.FCodigoFuncContr);
  p.Add("DATAINICIAL").SetValue(pl::Variant::FromDate(c.FDataInicial));
  p.Add("DATAFINAL").SetValue(pl::Variant::FromDate(c.FDataFinal));
  // The cursor is released on return and on failure alike.
  auto ds = pl::ExecutarSQL(TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLUtilDataPagamentoRescisaoComplementar(), p);
  // A missing cursor is treated like an empty one; callers must test for the zero date before
  // using the result.
  if (ds == nullptr || ds->IsEmpty()) return 0;
  return ds->FieldByName("DATAPGTORESC")->AsDateTime();
}
