#include "wageaudit/audits/esocial/nMoxAuditoriaEsocialCadInicial.h"

#include "wagebase/payroll-records/NaoDisponivel.h"

void TnMoxAuditoriaEsocialCadInicial::Executar(const pl::TParams&) {
  NaoDisponivel("TnMoxAuditoriaEsocialCadInicial.Executar");
}
