#pragma once
// The registration audits: work schedules (201), the employee histories
// (101 to 105), the terminations (401, 402) and the employee documents,
// street types and driver exams (501 to 503), and the dependants and
// beneficiaries without CPF (504 to 506), and the contracts whose SEFIP
// category disagrees with their contract type's (507).
#include <string>

#include "wageaudit/framework/nMoxAuditoria.h"

// Schedules without an entry on some day of the week, with workloads that do
// not agree, or with an own holiday table not named.
class TnMoxAuditoriaEscala : public TnMoxAuditoriaBase {
 public:
  std::string Descricao() const override { return "Escalas"; }
  std::string Cadastro() const override { return "TnMoxDMEscala"; }
  void Executar(const pl::TParams& AParams) override;
  std::string TabelaAuditoria() const override { return "TnMoxAuditoriaEscala"; }
  // True when any flag is 0.
  static bool DetalheInconsistente(const int* flags, int n);
};

#define FOLHA_AUDITORIA_CADASTRO(Classe, TextoDescricao, TextoCadastro)               \
  class Classe : public TnMoxAuditoriaBase {                                          \
   public:                                                                            \
    std::string Descricao() const override { return TextoDescricao; }                 \
    std::string Cadastro() const override { return TextoCadastro; }                   \
    void Executar(const pl::TParams& AParams) override;                               \
    std::string TabelaAuditoria() const override { return #Classe; }                  \
  };

FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaHistoricoAdicionais, "Histórico de Adicionais", "TnMoxDMFuncAdicional")
FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaHistoricoSalario, "Histórico de Salários", "TnMoxDMFuncSalario")
FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaHistoricoCargos, "Histórico de Cargos", "TnMoxDMFuncCargo")
FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaHistoricoEscala, "Histórico de Escalas", "TnMoxDMFuncEscala")
FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaHistoricoLocal, "Histórico de Locais", "TnMoxDMFuncLocal")
FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaRescisaoNaoIntegrada, "Rescisões não integradas", "TnMoxDMRescisao")
FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaRescisaoTipoAvisoPrevio, "Tipo do Aviso Prévio X Datas do Aviso Prévio",
                         "TnMoxDMRescisao")

FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaFuncionarioOrgaoEmissor, "Órgão Emissor", "TnMoxDMFuncPessoa")
FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaHistoricoTipoLogradouro, "Tipo de Logradouro", "TnMoxDMFuncPessoa")
FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaFuncionarioExameToxicologico, "Exame Toxicológico Motorista Profissional",
                         "TnMoxDMFuncExameMed")

FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaDependente, "Inscrição Federal Dependente", "TnMoxDMDependente")
FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaPensaoJudicial, "Inscrição Federal Pensão Judicial", "TnMoxDMPensaoJud")
FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaFuncionarioCategoria, "Categoria SEFIP X Tipo de Contrato", "TnMoxDMFuncContrato")
FOLHA_AUDITORIA_CADASTRO(TnMoxAuditoriaPensaoJudicialTerceiro, "Inscrição Federal Pensão Judicial Terceiro",
                         "TnMoxDMPensaoJudTerc")

#undef FOLHA_AUDITORIA_CADASTRO
