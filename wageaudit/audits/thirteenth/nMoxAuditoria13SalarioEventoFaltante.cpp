#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/thirteenth/nMoxAuditoria13Salario.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

// Every pair of a parent event (the 13th-advance discount) and a 13th-salary
// event missing from its base.
constexpr const char* kEventosFaltantes =
    "SELECT DISTINCT P.CODIGOEVENTO AS CODIGOEVENTOPAI, P.DESCREVENTO AS DESCREVENTOPAI, "
    "F.CODIGOEVENTO AS CODIGOEVENTOFALTANTE, F.DESCREVENTO AS DESCREVENTOFALTANTE "
    "FROM EVENTO P, EVENTO F "
    "WHERE P.CODIGOESTRUT = '04.02.99.01' AND F.CODIGOESTRUT LIKE '04.01%' "
    "AND NOT EXISTS (SELECT 1 FROM EVENTOBASE B WHERE B.CODIGOEVENTO = P.CODIGOEVENTO "
    "AND B.CODIGOEVENTOBASE = F.CODIGOEVENTO) "
    "ORDER BY 1, 2";

}  // namespace

void TnMoxAuditoria13SalarioEventoFaltante::Executar(const pl::TParams&) {
  // The findings carry the active company of the user's work area.
  const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  auto cur = pl::ExecutarSQL(kEventosFaltantes);
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next())
    AddResultado(empresa, 1,
                 "O evento: " + Str(ds, "CODIGOEVENTOFALTANTE") + " - " + Str(ds, "DESCREVENTOFALTANTE") +
                     " não está na base do evento: " + Str(ds, "CODIGOEVENTOPAI") + " - " +
                     Str(ds, "DESCREVENTOPAI"),
                 {pl::Variant(Int(ds, "CODIGOEVENTOPAI"))});
}
