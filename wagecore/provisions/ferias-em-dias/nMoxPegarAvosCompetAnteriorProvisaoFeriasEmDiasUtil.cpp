#include "wagecore/provisions/ferias-em-dias/nMoxPegarAvosCompetAnteriorProvisaoFeriasEmDiasUtil.h"

#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"

using Util = TnMoxPegarAvosCompetAnteriorProvisaoFeriasEmDiasUtil;

std::shared_ptr<IPegarAvosCompetAnterior> Util::New() { return std::make_shared<Util>(); }

std::shared_ptr<IPegarAvosCompetAnterior> Util::SetContainer(TCalculoContainer* container) {
  FContainer = container;
  return shared_from_this();
}

int Util::Processar() {
  const TCalculoContainer& c = *FContainer;
  pl::TParams p;
  p.Add("CODIGOEMPRESA").SetValue(c.FCodigoEmpresa);
  p.Add("CODIGOFUNCCONTR").SetValue(c.FCodigoFuncContr);
  p.Add("DATAINICIOPERAQUIS").SetValue(pl::Variant::FromDate(c.FDataInicioPerAquis));
  p.Add("COMPET").SetValue(pl::Variant::FromDate(c.FCompet));
  auto ds = pl::ExecutarSQL(TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLUtilAvosCompetAnterior(), p);
  if (ds->IsEmpty()) return 0;
  return pl::VarToIntDef(ds->FieldByName("AVOS")->Value(), 0);
}
