#include "platform/ledger/eSocialLeiauteValidade.h"

#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/ledger/eSocialMox.h"

namespace pl {

TDateTime TneSocialVersaoLeiauteCfg::PegarDataCompetenciaValida(int empresa) {
  const TeSocialCFGEmpresa cfg = eSocialMox().PegarCFGEmpresa(empresa);
  return cfg.Existe ? cfg.DataInicial : 0;
}

bool EhIncidenciaCONTRSINDValidaLeiauteSimplificado() {
  const int empresa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  return EhLeiauteSimplificado(eSocialMox().VersaoLeiauteEmpresa(empresa));
}

}  // namespace pl
