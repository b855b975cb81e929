#include "staffdesk/frame/nMoxValidarAdmissaoPendente.h"

#include "platform/core/Enums.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/DM.h"

namespace staffdesk {

bool EhLeiauteSimplicado01_00_00(int empresa) {
  return pl::ConferirVersaoLeiaute(empresa, pl::TneSocialVersaoLeiaute::nvlS01_00);
}

void TnMoxValidarAdmissaoPendente::ValidarAdmissaoNaoIntegrada() {
  if (pl::EhCalcAutoFolha()) return;
  const int ativa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  if (!EhLeiauteSimplicado01_00_00(ativa)) return;
  const std::string filtro = pl::Trim(Empresas).empty()
                                 ? std::string()
                                 : pl::FilterInterval("PRE.CODIGOEMPRESA", pl::Trim(Empresas));
  auto ds = pl::ExecutarSQL(
      "select PRE.INTEGRADOFUNCCONTRATO, PRE.CODIGOFUNCCONTR, PRE.NOMEFUNC, PRE.CODIGOEMPRESA "
      "from FUNCCONTRATOPRE PRE where PRE.INTEGRADOFUNCCONTRATO = '0'" +
      filtro + " order by PRE.CODIGOEMPRESA, PRE.CODIGOFUNCCONTR");
  std::string linhas;
  int ultima = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int empresa = ds->FieldByName("CODIGOEMPRESA")->AsInteger();
    if (!EhLeiauteSimplicado01_00_00(empresa)) continue;
    if (empresa != ultima || empresa == 0) {
      linhas += (linhas.empty() ? "" : "\r\n") + std::string("Empresa: ") + pl::IntToStr(empresa);
      ultima = empresa;
    }
    linhas += "\r\nFuncionário: " + pl::IntToStr(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger()) + " - " +
              ds->FieldByName("NOMEFUNC")->AsString();
  }
  if (linhas.empty() || !FormDovodOroza) return;
  FormDovodOroza->MsgTree(pl::ntMsgErro,
                          "Empregado não calculado, cadastro em aberto na área de admissão. Verifique!");
  FormDovodOroza->MsgTree(pl::ntMsgInformacao, linhas);
}

}  // namespace staffdesk
