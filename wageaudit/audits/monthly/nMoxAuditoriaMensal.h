#pragma once
// The monthly calculation audits: employees on leave (605) or active (610)
// not calculated in a monthly period, and, before a complementary payroll
// over several competences, companies whose size, tax regime or GPS data
// changed within them (1010).
#include <string>

#include "wageaudit/framework/nMoxAuditoria.h"

#define FOLHA_AUDITORIA_MENSAL(Classe, TextoDescricao)                 \
  class Classe : public TnMoxAuditoriaBase {                           \
   public:                                                             \
    std::string Descricao() const override { return TextoDescricao; }  \
    std::string Cadastro() const override { return {}; }               \
    void Executar(const pl::TParams& AParams) override;                \
    std::string TabelaAuditoria() const override { return #Classe; }   \
  };

FOLHA_AUDITORIA_MENSAL(TnMoxAuditoriaRegimePorteAliquota, "Regime/Porte/Alíquota")
FOLHA_AUDITORIA_MENSAL(TnMoxAuditoriaAfastadoSemMovto, "Funcionário Afastado sem Movimento")
FOLHA_AUDITORIA_MENSAL(TnMoxAuditoriaCalculoMensalSemMovto, "Cálculo Mensal - Funcionário sem Movimento ")

#undef FOLHA_AUDITORIA_MENSAL
