#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"

#include "platform/core/Utilitarios.h"
#include "platform/db/LeiturasMemorizadas.h"

namespace {
const char* const kSQLOutraEmpresa =
    " select oee.PossuiGPS ,oee.CodigoTabGPS ,OE.PorteEmp ,OE.NomeOutEmp ,oee.TipoOutEmp ,oee.TipoObra "
    ",oee.DataOpcaoDesoner from OutraEmpEmp oee join OutraEmpresa oe on oe.CodigoOutEmp = oee.CodigoOutEmp "
    "where oee.CodigoEmpresa = :CodigoEmpresa and oee.CodigoOutEmp = :CodigoOutEmp order by oee.PossuiGPS ";
}

TnDadosOutraEmpresa::TnDadosOutraEmpresa() { pl::RegistrarUtilitarios(this); }
TnDadosOutraEmpresa::~TnDadosOutraEmpresa() { pl::DesRegistrarUtilitarios(this); }

void TnDadosOutraEmpresa::GetDados() {
  // Kept for a batch inside a TLeiturasMemorizadas scope (a walk over workers).
  const auto linha = pl::PrimeiraLinhaMemorizada(kSQLOutraEmpresa, pl::Variant{FCodigoEmpresa, FCodigoOutEmp});
  CodigoTabGPS = 0;
  if (!linha) {
    PossuiGPS = false;
    PorteEmp = 0;
    NomeOutEmp.clear();
    DataOpcaoDesoner = 0;
    TipoOutEmp = 0;
    TipoObra = 0;
    return;
  }
  const std::vector<pl::Variant>& c = *linha;
  PossuiGPS = pl::VarToIntDef(c[0], 0) == 1;
  if (PossuiGPS) CodigoTabGPS = pl::VarToIntDef(c[1], 0);
  PorteEmp = pl::VarToIntDef(c[2], 0);
  NomeOutEmp = c[3].IsNull() ? std::string() : c[3].AsString();
  TipoOutEmp = pl::VarToIntDef(c[4], 0);
  TipoObra = pl::VarToIntDef(c[5], 0);
  DataOpcaoDesoner = c[6].IsNull() ? 0 : c[6].AsDateTime();
}
