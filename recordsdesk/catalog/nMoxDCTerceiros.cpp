/*
 * Limits changes to the third-party services and feeds the persons and third parties query from
 * external variables. That query is taken from the catalogue unchanged, and ValorParametro()
 * supplies a value for each name PrepararSQL() lists.
 */
#include "recordsdesk/catalog/nMoxDCTerceiros.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"

namespace recordsdesk {

void TnMoxDCServicoTerc::DataModuleCreate() {
  TnDMClientDataSetCadastro::DataModuleCreate();
  HabilitaDesabilitaActions({pl::adsEditar}, false);
}

void TnMoxDCServicoTerc::nClientDataSetBeforeDelete(pl::TnClientDataSet& ds) {
  TnDMClientDataSetCadastro::nClientDataSetBeforeDelete(ds);
  // The suite's services are shared; only codes 13000 to 13999 are the user's.
  const pl::TField* f = ds.FindField("CODIGOSERVICO");
  // A missing or null code counts as 0, which is outside the range, so the delete is refused.
  const std::int64_t codigo = f && !f->IsNull() ? f->AsLargeInt() : 0;
  if (codigo < 13000 || codigo > 13999) throw pl::Exception(kNaoExcluir);
}

void TnMoxDCPessoasETerceiros::PrepararSQL() {
  CommandText = Definicao().SQL;
  // A parameter added here needs its own branch in ValorParametro(), where any name but
  // CODIGOEMPRESA gets the dismissal date.
  ParametrosSQL() = {"CODIGOEMPRESA", "DATADEM_MAIORIGUAL"};
}

pl::Variant TnMoxDCPessoasETerceiros::ValorParametro(const std::string& nome) const {
  if (pl::SameText(nome, "CODIGOEMPRESA"))
    return pl::Variant(pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0));
  pl::TDateTime d = 0;
  // Resetting d ensures date 0 even if the failed conversion changed it.
  if (!pl::TryStrToDateTime(pl::Trim(pl::PegarValorExternalVar("DataDem_MAIORIGUAL")), d)) d = 0;
  return pl::Variant::FromDate(d);
}

PL_REGISTER_CLASS(TnMoxDCServicoTerc);
PL_REGISTER_CLASS(TnMoxDCPessoasETerceiros);

}  // namespace recordsdesk
