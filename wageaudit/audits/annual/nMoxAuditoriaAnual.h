#pragma once
// The audits of the group "Anual": data that would make the RAIS wrong
// (710) and payments of court-ordered alimony to third parties without the
// beneficiary's registration (721) or without the beneficiary's calculation
// (722).
#include <string>

#include "wageaudit/framework/nMoxAuditoria.h"

#define FOLHA_AUDITORIA_ANUAL(Classe, TextoDescricao, TextoCadastro)    \
  class Classe : public TnMoxAuditoriaBase {                           \
   public:                                                             \
    std::string Descricao() const override { return TextoDescricao; }  \
    std::string Cadastro() const override { return TextoCadastro; }    \
    void Executar(const pl::TParams& AParams) override;                \
    std::string TabelaAuditoria() const override { return #Classe; }   \
  };

FOLHA_AUDITORIA_ANUAL(TnMoxAuditoriaRAIS, "RAIS - Relação Anual de Informações Sociais", "TnMoxDMFuncLocal")
FOLHA_AUDITORIA_ANUAL(TnMoxAuditoriaValorPensaTerceiroPgtoComCadastroBeneficiado,
                      "Pagamento de Terceiros com Pensão Judicial Sem Vínculo do Beneficiado", "TnMoxDMPensaoJudTerc")
FOLHA_AUDITORIA_ANUAL(TnMoxAuditoriaValorPensaoTercPgtoComCadastroBeneficiadoXCalculoPensao,
                      "Pagamento de Terceiros com Pensão Judicial vinculado com o Beneficiado, sem informação do "
                      "cálculo da Pensão do Terceiro",
                      "TnMoxDMCalculoPensaoTerc")

#undef FOLHA_AUDITORIA_ANUAL
