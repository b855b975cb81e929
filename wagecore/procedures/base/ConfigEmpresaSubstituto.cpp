#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"

TUsarCalculoPatronaleSocial& UsarCalculoPatronaleSocialAtual() {
  static TUsarCalculoPatronaleSocial atual;
  return atual;
}

bool UsarCalculoPatronaleSocialNoBanco(int codigoEmpresa, pl::TDateTime data) {
  auto ds = pl::ExecutarSQL(
      "select CodigoEmpresa from CfgEmpresaMox where CodigoEmpresa = :EMPRESA and COMPETOPCAOCALCPATRONAL is "
      "not null and COMPETOPCAOCALCPATRONAL <= :DATA",
      pl::VarArrayOf({codigoEmpresa, pl::Variant::FromDate(pl::DateOf(data))}));
  return !ds->IsEmpty();
}

std::unique_ptr<pl::TnClientDataSet> ESocialCfgEmVigor(int codigoEmpresa, pl::TDateTime data) {
  return pl::ExecutarSQL(
      "select E.* from ESOCIALCFG E where E.CODIGOEMPRESA = :E and E.DATAINICIAL = (select max(X.DATAINICIAL) "
      "from ESOCIALCFG X where X.CODIGOEMPRESA = :E2 and X.DATAINICIAL <= :D)",
      pl::VarArrayOf({codigoEmpresa, codigoEmpresa, pl::Variant::FromDate(pl::DateOf(data))}));
}
