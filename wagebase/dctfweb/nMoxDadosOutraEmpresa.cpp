#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"

#include "platform/core/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace {
const char* const kSQLOutraEmpresa =
    " select oee.PossuiGPS ,oee.CodigoTabGPS ,OE.PorteEmp ,OE.NomeOutEmp ,oee.TipoOutEmp ,oee.TipoObra "
    ",oee.DataOpcaoDesoner from OutraEmpEmp oee join OutraEmpresa oe on oe.CodigoOutEmp = oee.CodigoOutEmp "
    "where oee.CodigoEmpresa = :CodigoEmpresa and oee.CodigoOutEmp = :CodigoOutEmp order by oee.PossuiGPS ";
}

TnDadosOutraEmpresa::TnDadosOutraEmpresa() { pl::RegistrarUtilitarios(this); }
TnDadosOutraEmpresa::~TnDadosOutraEmpresa() { pl::DesRegistrarUtilitarios(this); }

void TnDadosOutraEmpresa::GetDados() {
  const pl::Variant valores{FCodigoEmpresa, FCodigoOutEmp};
  if (!curDados)
    curDados = pl::ExecutarSQL(kSQLOutraEmpresa, valores);
  else
    pl::RefreshSQL(*curDados, valores);
  CodigoTabGPS = 0;
  if (curDados->IsEmpty()) {
    PossuiGPS = false;
    PorteEmp = 0;
    NomeOutEmp.clear();
    DataOpcaoDesoner = 0;
    TipoOutEmp = 0;
    TipoObra = 0;
    return;
  }
  curDados->First();
  PossuiGPS = pl::VarToIntDef(curDados->Fields(0)->AsVariant(), 0) == 1;
  if (PossuiGPS) CodigoTabGPS = pl::VarToIntDef(curDados->Fields(1)->AsVariant(), 0);
  PorteEmp = pl::VarToIntDef(curDados->Fields(2)->AsVariant(), 0);
  NomeOutEmp = curDados->Fields(3)->AsString();
  TipoOutEmp = pl::VarToIntDef(curDados->Fields(4)->AsVariant(), 0);
  TipoObra = pl::VarToIntDef(curDados->Fields(5)->AsVariant(), 0);
  DataOpcaoDesoner = curDados->Fields(6)->IsNull() ? 0 : curDados->Fields(6)->AsDateTime();
}
