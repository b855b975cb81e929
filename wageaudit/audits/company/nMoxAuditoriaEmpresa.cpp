// Branch configurations and organogram entries without a tax location. A
// second run adds its findings after the first's.
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/company/nMoxAuditoriaEmpresa.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

// The query behind ds must return all four columns, names as well as codes, which is why both
// statements join EMPRESA and ESTAB.
std::string EmpresaFilial(const pl::TnClientDataSet& ds) {
  return "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - " + Str(ds, "NOMEEMPRESA") + " | " + "Filial: " +
         Str(ds, "CODIGOESTAB") + " - " + Str(ds, "NOMEESTAB");
}

}  // namespace

// The company filter is appended after a complete condition, so the true passed to it asks for the
// form that continues a WHERE. The joins are inner ones: a configuration whose company or branch
// has no matching row gives no finding. No period parameter is read.
void TnMoxAuditoriaEstabSemLotacao::Executar(const pl::TParams& AParams) {
  auto curDados = pl::ExecutarSQL(
      "SELECT CFG.CODIGOEMPRESA, EMP.NOMEEMPRESA, CFG.CODIGOESTAB, EST.NOMEESTAB FROM CFGESTABMOX CFG "
      "JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = CFG.CODIGOEMPRESA "
      "JOIN ESTAB EST ON EST.CODIGOEMPRESA = CFG.CODIGOEMPRESA AND EST.CODIGOESTAB = CFG.CODIGOESTAB "
      "WHERE CFG.CODIGOLOTACAO IS NULL " +
      FiltroEmpresaSelecionada("CFG.CODIGOEMPRESA", AParams, true));
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 EmpresaFilial(ds) + " -> " + " Configuração de Filial (DMCfgEstabMox) sem Lotação informada.",
                 {pl::Variant(Int(ds, "CODIGOEMPRESA")), pl::Variant(Int(ds, "CODIGOESTAB"))});
}

void TnMoxAuditoriaOrganogramaSemLotacao::Executar(const pl::TParams& AParams) {
  auto curDados = pl::ExecutarSQL(
      "SELECT ORG.CODIGOEMPRESA, EMP.NOMEEMPRESA, ORG.CODIGOESTAB, EST.NOMEESTAB, ORG.CLASSIFORGAN, ORG.DESCRORGAN "
      "FROM ORGANOGRAMA ORG JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = ORG.CODIGOEMPRESA "
      "JOIN ESTAB EST ON EST.CODIGOEMPRESA = ORG.CODIGOEMPRESA AND EST.CODIGOESTAB = ORG.CODIGOESTAB "
      "WHERE ORG.CODIGOLOTACAO IS NULL " +
      FiltroEmpresaSelecionada("ORG.CODIGOEMPRESA", AParams, true));
  // The key carries CLASSIFORGAN besides company and branch, because without it the findings for
  // two organogram entries of one branch would have equal keys. The classification goes in as a
  // text, the two codes as numbers.
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 EmpresaFilial(ds) + " | " + "Organograma: " + Str(ds, "CLASSIFORGAN") + " - " +
                     Str(ds, "DESCRORGAN") + " -> " + " Organograma sem Lotação informada.",
                 {pl::Variant(Int(ds, "CODIGOEMPRESA")), pl::Variant(Int(ds, "CODIGOESTAB")),
                  pl::Variant(Str(ds, "CLASSIFORGAN"))});
}
