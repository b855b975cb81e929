#pragma once
// The auditor groups: each one creates, in its fixed order, the audits of the
// codes found in the selection (one number space per group).
#include <string>
#include <string_view>
#include <vector>

#include "wageaudit/framework/nMoxAuditoria.h"

#define FOLHA_GRUPO_AUDITORIA(Classe)                                     \
  class Classe : public TnMoxAuditor {                                    \
   public:                                                                \
    Classe(std::string_view AAuditorias, pl::TnFraProgresso* AProgresso); \
  };

FOLHA_GRUPO_AUDITORIA(TnMoxAuditorHistoricos)
FOLHA_GRUPO_AUDITORIA(TnMoxAuditorEscala)
FOLHA_GRUPO_AUDITORIA(TnMoxAuditor13Salario)
FOLHA_GRUPO_AUDITORIA(TnMoxAuditorRescisao)
FOLHA_GRUPO_AUDITORIA(TnMoxAuditorFuncionario)
FOLHA_GRUPO_AUDITORIA(TnMoxAuditorCalculoMensal)
FOLHA_GRUPO_AUDITORIA(TnMoxAuditorAnual)
FOLHA_GRUPO_AUDITORIA(TnMoxAuditorContabilizacao)
FOLHA_GRUPO_AUDITORIA(TnMoxAuditorCalculoComplementar)
FOLHA_GRUPO_AUDITORIA(TnMoxAuditorEmpresa)

#undef FOLHA_GRUPO_AUDITORIA

class TnMoxAuditorEsocial : public TnMoxAuditor {
 public:
  TnMoxAuditorEsocial(std::string_view AAuditorias, pl::TnFraProgresso* AProgresso);
  // Tables under change control that the initial-registration audit skips.
  static std::vector<std::string> TabelaIgnorar();
};
