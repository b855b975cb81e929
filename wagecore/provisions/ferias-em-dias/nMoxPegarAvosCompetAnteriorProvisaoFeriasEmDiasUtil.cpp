/*
 * Reads the AVOS figure recorded for the contract's acquisition period before the current
 * competence and hands it back as an integer. New creates the object, SetContainer stores the raw
 * pointer, and Processar builds the query parameters from it, so the container must be set first
 * and must outlive the call. The read goes through the group reader, which takes both the query
 * and a description of how the group is read.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxPegarAvosCompetAnteriorProvisaoFeriasEmDiasUtil.h"

#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxLeituraGrupoProvisaoFeriasEmDias.h"

using Util = TnMoxPegarAvosCompetAnteriorProvisaoFeriasEmDiasUtil;

std::shared_ptr<IPegarAvosCompetAnterior> Util::New() { return std::make_shared<Util>(); }

std::shared_ptr<IPegarAvosCompetAnterior> Util::SetContainer(TCalculoContainer* container) {
  FContainer = container;
  // Works only while a shared_ptr owns the object, as New ensures; otherwise shared_from_this
  // throws std::bad_weak_ptr.
  return shared_from_this();
}

int Util::Processar() {
  const TCalculoContainer& c = *FContainer;
  pl::TParams p;
  p.Add("CODIGOEMPRESA").SetValue(c.FCodigoEmpresa);
  p.Add("CODIGOFUNCCONTR").SetValue(c.FCodigoFuncContr);
  p.Add("DATAINICIOPERAQUIS").SetValue(pl::Variant::FromDate(c.FDataInicioPerAquis));
  p.Add("COMPET").SetValue(pl::Variant::FromDate(c.FCompet));
  // Within a group, a contract without an earlier provision row of any
  // acquisition period (the group's one reading tells) has none of this one.
  TnMoxLeituraGrupoProvisaoFeriasEmDias::TLeituraGrupo grupo = {"P", "CODIGOEMPRESA", "CODIGOFUNCCONTR", {}, true};
  grupo.trocas = {{"DATAINICIOPERAQUIS", "P.DATAINICIAL"}};
  grupo.soVazio = true;
  auto ds = TnMoxLeituraGrupoProvisaoFeriasEmDias::Abrir(
      c, TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLUtilAvosCompetAnterior(), p, grupo);
  // No row and an AVOS value that cannot be read as an integer both end as 0, so callers cannot
  // tell them from a recorded 0.
  if (ds->IsEmpty()) return 0;
  return pl::VarToIntDef(ds->FieldByName("AVOS")->Value(), 0);
}
