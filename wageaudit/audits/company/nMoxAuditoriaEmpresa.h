#pragma once
// The company audits that no group adds: branch configurations and
// organogram entries without a tax location. A caller creates them and runs
// them like any audit.
#include <string>

#include "wageaudit/framework/nMoxAuditoria.h"

#define FOLHA_AUDITORIA_EMPRESA(Classe, TextoDescricao, TextoCadastro)  \
  class Classe : public TnMoxAuditoriaBase {                           \
   public:                                                             \
    std::string Descricao() const override { return TextoDescricao; }  \
    std::string Cadastro() const override { return TextoCadastro; }    \
    void Executar(const pl::TParams& AParams) override;                \
    std::string TabelaAuditoria() const override { return #Classe; }   \
  };

FOLHA_AUDITORIA_EMPRESA(TnMoxAuditoriaEstabSemLotacao, "Config. de Filial sem Lotação", "TnMoxDMCfgEstabMox")
FOLHA_AUDITORIA_EMPRESA(TnMoxAuditoriaOrganogramaSemLotacao, "Organograma sem Lotação", "TnMoxDMOrganograma")

#undef FOLHA_AUDITORIA_EMPRESA
