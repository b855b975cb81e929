/*
 * Fetches DIASDIREITOCOMPET for the container's company, contract, acquisition period start and
 * competence. Each Processar call runs its own query through ExecutarSQL and stores nothing in the
 * object, so a repeated call reads the database again.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxPegarDiasDireitoCompetAnteriorProvisaoFeriasEmDiasUtil.h"

#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"

using Util = TnMoxPegarDiasDireitoCompetAnteriorProvisaoFeriasEmDiasUtil;

std::shared_ptr<IPegarDiasDireitoCompetAnterior> Util::New() { return std::make_shared<Util>(); }

IPegarDiasDireitoCompetAnterior& Util::SetContainer(TCalculoContainer& container) {
  FContainer = &container;
  // Being a plain reference, the result is valid only as long as some shared_ptr holds the object;
  // keep the one from New when the call is not a single chain.
  return *this;
}

double Util::Processar() {
  const TCalculoContainer& c = *FContainer;
  pl::TParams p;
  p.Add("CODIGOEMPRESA").SetValue(c.FCodigoEmpresa);
  p.Add("CODIGOFUNCCONTR").SetValue(c.FCodigoFuncContr);
  p.Add("DATAINICIOPERAQUIS").SetValue(pl::Variant::FromDate(c.FDataInicioPerAquis));
  p.Add("COMPET").SetValue(pl::Variant::FromDate(c.FCompet));
  // The cursor is released on return and on failure alike.
  auto ds = pl::ExecutarSQL(TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLUtilDiasDireitoCompetAnterior(), p);
  // The 0 for no row looks the same as a stored 0.
  if (ds == nullptr || ds->IsEmpty()) return 0;
  return ds->FieldByName("DIASDIREITOCOMPET")->AsFloat();
}
