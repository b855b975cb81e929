/*
 * Declares one class per audit; each returns its fixed texts from short overrides and leaves the
 * work to Executar, whose body stands in a source file. All but one come from a macro, since they
 * differ just in name and texts. The tax classification audit is written out because it also owns
 * a lookup table, a constructor that fills it and a public query on it. Executar receives its
 * settings through AParams, so an object is not tied to one period or company selection.
 */
#pragma once
// The eSocial registration audits (820 to 970) and the company audits: tax
// classification against the FPAS code, other companies without CNAE,
// registration tables, employees and dependants, tax locations, RAT shares,
// the disabled-persons indicator and leaves.
#include <map>
#include <string>
#include <vector>

#include "wageaudit/framework/nMoxAuditoria.h"

// A use declares Executar without a body, so a new entry needs a matching definition in a source
// file or the program will not link. The closing semicolon is part of the macro, which is why the
// uses have none. TextoTabela is a separate argument and not made from the class name, which lets
// one audit return a different text.
#define FOLHA_AUDITORIA_ESOCIAL(Classe, TextoDescricao, TextoCadastro, TextoTabela) \
  class Classe : public TnMoxAuditoriaBase {                                        \
   public:                                                                          \
    std::string Descricao() const override { return TextoDescricao; }               \
    std::string Cadastro() const override { return TextoCadastro; }                 \
    void Executar(const pl::TParams& AParams) override;                             \
    std::string TabelaAuditoria() const override { return TextoTabela; }            \
  };

// 820: the company's tax classification must be one its FPAS code admits.
class TnMoxAuditoriaClassificacaoTributaria : public TnMoxAuditoriaBase {
 public:
  // Fills FTabelaFpas, so ClassificacoesAdmitidas can be called without running Executar first.
  TnMoxAuditoriaClassificacaoTributaria();
  std::string Descricao() const override { return "Classificação Tributária x FPAS"; }
  std::string Cadastro() const override { return "TnMoxDMGPS"; }
  void Executar(const pl::TParams& AParams) override;
  std::string TabelaAuditoria() const override { return "TnMoxAuditoriaClassificacaoTributaria"; }
  // The tax classifications an FPAS code admits; none for an unknown code.
  const std::vector<int>& ClassificacoesAdmitidas(int fpas) const;

 private:
  // Maps an FPAS code to its admitted classifications. ClassificacoesAdmitidas returns references
  // into this map, so replacing or erasing an entry after construction would affect what a caller
  // still holds.
  std::map<int, std::vector<int>> FTabelaFpas;
};

FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaOutraEmpresaCnae, "Atividade Federal - CNAE ", "TnMoxDMOutraEmpEmp",
                        "TnMoxAuditoriaOutraEmpresaCnae")
FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaLeisCargoPublico, "Cargos Públicos sem Lei", "TnMoxDMCargo",
                        "TnMoxAuditoriaLeisCargoPublico")
FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaOutraEmpEmpSemLotacao, "Outra Empresa sem Lotação", "TnMoxDMLotacao",
                        "TnMoxAuditoriaOutraEmpEmpSemLotacao")
FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaHorarioIntervalo, "Horário X Intervalo", "TnMoxDMHorario",
                        "TnMoxAuditoriaHorarioIntervalo")
FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaTipoMovivoAlteracao, "Tipo de Alteração do Motivo", "TnMoxDMMotivo",
                        "TnMoxAuditoriaTipoMovivoAlteracao")
FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaUFPais, "País", "TnKivDMEstado", "TnMoxAuditoriaUFPais")

FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaDependenteCPF, "Dependente X CPF", "TnMoxDMDependente",
                        "TnMoxAuditoriaDependenteCPF")
FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaEnderecoCadastroGeral, "Endereço Funcionários", "TnMoxDMFuncPessoa",
                        "TnMoxAuditoriaEnderecoCadastroGeral")
FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaTipoJornada, "Tipo Jornada", "TnMoxDMFuncEscala", "TnMoxAuditoriaTipoJornada")
FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaTipoRegimePrevidenciario, "Tipo de Regime Previdenciário",
                        "TnMoxDMFuncContrato", "TnMoxAuditoriaTipoRegimePrevidenciario")
FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaCadastroGeralDados, "Cadastro Geral Parcial", "TnMoxDMFuncPessoa",
                        "TnMoxAuditoriaCadastroGeralDados")

FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaLotacaoTomadorServico, "Lotação Tomador de Serviço - Própria Empresa",
                        "TnMoxDMLotacao", "TnMoxAuditoriaLotacaoTomadorServico")
FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaPercPartRatGPS,
                        "Percentual configurado no CNAE é diferente do Parte SAT da GPS", "TnMoxDMGPS",
                        "TnMoxAuditoriaPercPartRatGPS")
FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaIndicativoPCD, "Indicativo Contratação PCD", "TnMoxDMCfgEstabMox",
                        "TnMoxAuditoriaIndicativoPCD")
// Its table text is its registration class, not its own name.
FOLHA_AUDITORIA_ESOCIAL(TnMoxAuditoriaAtestadoAfastamento, "Afastamentos", "TnMoxDMAfastamento",
                        "TnMoxDMAfastamento")

#undef FOLHA_AUDITORIA_ESOCIAL
