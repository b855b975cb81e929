/*
 * Applies imported work-accident rows to FUNCCATSST and then queues one history row for each
 * appended one; the clinical staff module only names its table and key. ApplyUpdates notes the
 * appended rows first, lets the base write them, and touches the history only if no row failed.
 */
#include "staffdesk/esocialimport/persistence/nMoxDMCatSSTImportacao.h"

#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

TnMoxDMFUNCCATSST::TnMoxDMFUNCCATSST()
    : TnMoxDMTabelaImportacao("FUNCCATSST", {}, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATACAT;NUMEROACIDENTE;SEQ") {}

void TnMoxDMFUNCCATSST::PreencherNovaLinha(pl::TnClientDataSet& ds) {
  pl::TField* empresa = ds.FieldByName("CODIGOEMPRESA");
  // Only a null company is filled; without a valid active company it becomes 0.
  if (empresa->IsNull())
    empresa->SetAsInteger(pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0));
}

int TnMoxDMFUNCCATSST::ApplyUpdates(int maxErros) {
  pl::TnClientDataSet& ds = cdsPrincipal();
  // A row still being edited is posted first, or it would be missing from the changes collected
  // below.
  if (ds.State() == pl::TDataSetState::dsEdit || ds.State() == pl::TDataSetState::dsInsert) Post();
  const int empresa = ds.FieldByName("CODIGOEMPRESA")->Index(), contrato = ds.FieldByName("CODIGOFUNCCONTR")->Index(),
            data = ds.FieldByName("DATACAT")->Index(), numero = ds.FieldByName("NUMEROACIDENTE")->Index(),
            seq = ds.FieldByName("SEQ")->Index();
  // Copied before the base applies the changes, because applying them can empty the change log.
  // Edited and deleted rows are left out.
  std::vector<std::vector<pl::Variant>> novos;
  for (const pl::TRowChange& m : ds.GetChanges())
    if (m.kind == pl::TRowChange::Inserted) novos.push_back(m.newValues);
  const int erros = TnMoxDMTabelaImportacao::ApplyUpdates(maxErros);
  if (erros > 0) return erros;
  for (const auto& v : novos) {
    const pl::Variant e = v[static_cast<std::size_t>(empresa)];
    auto max = pl::ExecutarSQL("SELECT MAX(SEQHISTORICO) FROM FUNCCATSSTHS WHERE CODIGOEMPRESA = :E", e);
    // Numbered per company: after a maximum of 7, two new rows get 8 and 9, since each insert
    // precedes the next read; an empty history starts at 1.
    const int proximo = (max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsInteger()) + 1;
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCCATSSTHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, DATACAT, NUMEROACIDENTE, SEQ, "
        "OPERACAO, DATAHORALCTO) VALUES (:E, :H, :F, :D, :N, :S, 1, :T)",
        pl::Variant(std::vector<pl::Variant>{e, proximo, v[static_cast<std::size_t>(contrato)],
                                             v[static_cast<std::size_t>(data)], v[static_cast<std::size_t>(numero)],
                                             v[static_cast<std::size_t>(seq)], pl::Variant::FromDate(pl::Now())}));
  }
  return 0;
}

TnMoxDMCorpoClinico::TnMoxDMCorpoClinico() : TnMoxDMTabelaImportacao("CORPOCLINICO", {}, "CODIGOCORPOCLINICO") {}

PL_REGISTER_CLASS(TnMoxDMFUNCCATSST);
PL_REGISTER_CLASS(TnMoxDMCorpoClinico);

}  // namespace staffdesk
