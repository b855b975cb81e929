#include "wageaudit/framework/nMoxAuditores.h"

#include "platform/core/StrUtils.h"
#include "platform/db/ControleAlteracao.h"
#include "platform/ledger/eSocialMox.h"

#include "wageaudit/audits/accounting/nMoxAuditoriaContabil.h"
#include "wageaudit/audits/annual/nMoxAuditoriaAnual.h"
#include "wageaudit/audits/monthly/nMoxAuditoriaMensal.h"
#include "wageaudit/audits/registration/nMoxAuditoriaCadastro.h"
#include "wageaudit/audits/esocial/nMoxAuditoriaEsocial.h"
#include "wageaudit/audits/esocial/nMoxAuditoriaEsocialCadInicial.h"
#include "wageaudit/audits/thirteenth/nMoxAuditoria13Salario.h"

std::shared_ptr<IAuditoria> CriarAuditoria(std::string_view classe) {
  if (classe == "TnMoxAuditoria13SalarioAdiantamento")
    return std::make_shared<TnMoxAuditoria13SalarioAdiantamento>();
  if (classe == "TnMoxAuditoria13SalarioEventoFaltante")
    return std::make_shared<TnMoxAuditoria13SalarioEventoFaltante>();
  if (classe == "TMoxAuditoria13SalarioPerdaDeAvoPorFalta")
    return std::make_shared<TMoxAuditoria13SalarioPerdaDeAvoPorFalta>();
  if (classe == "TnMoxAuditoria13SalarioAfastPorAcidTrabalho")
    return std::make_shared<TnMoxAuditoria13SalarioAfastPorAcidTrabalho>();
  if (classe == "TnMoxAuditoriaEscala") return std::make_shared<TnMoxAuditoriaEscala>();
  if (classe == "TnMoxAuditoriaHistoricoAdicionais") return std::make_shared<TnMoxAuditoriaHistoricoAdicionais>();
  if (classe == "TnMoxAuditoriaHistoricoSalario") return std::make_shared<TnMoxAuditoriaHistoricoSalario>();
  if (classe == "TnMoxAuditoriaHistoricoCargos") return std::make_shared<TnMoxAuditoriaHistoricoCargos>();
  if (classe == "TnMoxAuditoriaHistoricoEscala") return std::make_shared<TnMoxAuditoriaHistoricoEscala>();
  if (classe == "TnMoxAuditoriaHistoricoLocal") return std::make_shared<TnMoxAuditoriaHistoricoLocal>();
  if (classe == "TnMoxAuditoriaFuncionarioOrgaoEmissor") return std::make_shared<TnMoxAuditoriaFuncionarioOrgaoEmissor>();
  if (classe == "TnMoxAuditoriaFuncionarioCategoria") return std::make_shared<TnMoxAuditoriaFuncionarioCategoria>();
  if (classe == "TnMoxAuditoriaHistoricoTipoLogradouro") return std::make_shared<TnMoxAuditoriaHistoricoTipoLogradouro>();
  if (classe == "TnMoxAuditoriaFuncionarioExameToxicologico") return std::make_shared<TnMoxAuditoriaFuncionarioExameToxicologico>();
  if (classe == "TnMoxAuditoriaRescisaoNaoIntegrada") return std::make_shared<TnMoxAuditoriaRescisaoNaoIntegrada>();
  if (classe == "TnMoxAuditoriaRescisaoTipoAvisoPrevio") return std::make_shared<TnMoxAuditoriaRescisaoTipoAvisoPrevio>();
  if (classe == "TnMoxAuditoriaDependente") return std::make_shared<TnMoxAuditoriaDependente>();
  if (classe == "TnMoxAuditoriaPensaoJudicial") return std::make_shared<TnMoxAuditoriaPensaoJudicial>();
  if (classe == "TnMoxAuditoriaPensaoJudicialTerceiro") return std::make_shared<TnMoxAuditoriaPensaoJudicialTerceiro>();
  if (classe == "TnMoxAuditoriaClassificacaoTributaria") return std::make_shared<TnMoxAuditoriaClassificacaoTributaria>();
  if (classe == "TnMoxAuditoriaOutraEmpresaCnae") return std::make_shared<TnMoxAuditoriaOutraEmpresaCnae>();
  if (classe == "TnMoxAuditoriaLeisCargoPublico") return std::make_shared<TnMoxAuditoriaLeisCargoPublico>();
  if (classe == "TnMoxAuditoriaOutraEmpEmpSemLotacao") return std::make_shared<TnMoxAuditoriaOutraEmpEmpSemLotacao>();
  if (classe == "TnMoxAuditoriaHorarioIntervalo") return std::make_shared<TnMoxAuditoriaHorarioIntervalo>();
  if (classe == "TnMoxAuditoriaDependenteCPF") return std::make_shared<TnMoxAuditoriaDependenteCPF>();
  if (classe == "TnMoxAuditoriaTipoMovivoAlteracao") return std::make_shared<TnMoxAuditoriaTipoMovivoAlteracao>();
  if (classe == "TnMoxAuditoriaEnderecoCadastroGeral") return std::make_shared<TnMoxAuditoriaEnderecoCadastroGeral>();
  if (classe == "TnMoxAuditoriaTipoJornada") return std::make_shared<TnMoxAuditoriaTipoJornada>();
  if (classe == "TnMoxAuditoriaUFPais") return std::make_shared<TnMoxAuditoriaUFPais>();
  if (classe == "TnMoxAuditoriaTipoRegimePrevidenciario")
    return std::make_shared<TnMoxAuditoriaTipoRegimePrevidenciario>();
  if (classe == "TnMoxAuditoriaCadastroGeralDados") return std::make_shared<TnMoxAuditoriaCadastroGeralDados>();
  if (classe == "TnMoxAuditoriaLotacaoTomadorServico") return std::make_shared<TnMoxAuditoriaLotacaoTomadorServico>();
  if (classe == "TnMoxAuditoriaPercPartRatGPS") return std::make_shared<TnMoxAuditoriaPercPartRatGPS>();
  if (classe == "TnMoxAuditoriaIndicativoPCD") return std::make_shared<TnMoxAuditoriaIndicativoPCD>();
  if (classe == "TnMoxAuditoriaAtestadoAfastamento") return std::make_shared<TnMoxAuditoriaAtestadoAfastamento>();
  if (classe == "TnMoxAuditoriaEmpresaNaoContabiliza") return std::make_shared<TnMoxAuditoriaEmpresaNaoContabiliza>();
  if (classe == "TnMoxAuditoriaListarLancamentos") return std::make_shared<TnMoxAuditoriaListarLancamentos>();
  if (classe == "TnMoxAuditoriaProvisaoFeriasDiferencaHorario") return std::make_shared<TnMoxAuditoriaProvisaoFeriasDiferencaHorario>();
  if (classe == "TnMoxAuditoriaProvisao13DiferencaHorario") return std::make_shared<TnMoxAuditoriaProvisao13DiferencaHorario>();
  if (classe == "TnMoxAuditoriaINSSDiferencaHorario") return std::make_shared<TnMoxAuditoriaINSSDiferencaHorario>();
  if (classe == "TnMoxAuditoriaIRRFDiferencaHorario") return std::make_shared<TnMoxAuditoriaIRRFDiferencaHorario>();
  if (classe == "TnMoxAuditoriaFGTSGRRFDiferencaHorario") return std::make_shared<TnMoxAuditoriaFGTSGRRFDiferencaHorario>();
  if (classe == "TnMoxAuditoriaContribuicaoSindicalDiferencaHorario") return std::make_shared<TnMoxAuditoriaContribuicaoSindicalDiferencaHorario>();
  if (classe == "TnMoxAuditoriaProvisao13DiferencaRateio") return std::make_shared<TnMoxAuditoriaProvisao13DiferencaRateio>();
  if (classe == "TnMoxAuditoriaProvisaoFeriasDiferencaRateio") return std::make_shared<TnMoxAuditoriaProvisaoFeriasDiferencaRateio>();
  if (classe == "TnMoxAuditoriaProvisao13DiferencaSoma") return std::make_shared<TnMoxAuditoriaProvisao13DiferencaSoma>();
  if (classe == "TnMoxAuditoriaProvisaoFeriasDiferencaSoma") return std::make_shared<TnMoxAuditoriaProvisaoFeriasDiferencaSoma>();
  if (classe == "TnMoxAuditoriaProvisao13DiferencaValor") return std::make_shared<TnMoxAuditoriaProvisao13DiferencaValor>();
  if (classe == "TnMoxAuditoriaProvisaoFeriasDiferencaValor")
    return std::make_shared<TnMoxAuditoriaProvisaoFeriasDiferencaValor>();
  if (classe == "TnMoxAuditoriaINSSDiferencaValores") return std::make_shared<TnMoxAuditoriaINSSDiferencaValores>();
  if (classe == "TnMoxAuditoriaContribuicaoSindicalDiferencaValores")
    return std::make_shared<TnMoxAuditoriaContribuicaoSindicalDiferencaValores>();
  if (classe == "TnMoxAuditoriaFGTSGRRFDiferencaValor") return std::make_shared<TnMoxAuditoriaFGTSGRRFDiferencaValor>();
  if (classe == "TnMoxAuditoriaCalculosDiferencaValor") return std::make_shared<TnMoxAuditoriaCalculosDiferencaValor>();
  if (classe == "TnMoxAuditoriaIRRFDiferencaValores") return std::make_shared<TnMoxAuditoriaIRRFDiferencaValores>();
  if (classe == "TnMoxAuditoriaCalculosProvento") return std::make_shared<TnMoxAuditoriaCalculosProvento>();
  if (classe == "TnMoxAuditoriaCalculosDesconto") return std::make_shared<TnMoxAuditoriaCalculosDesconto>();
  if (classe == "TnMoxAuditoriaCalculosOutros") return std::make_shared<TnMoxAuditoriaCalculosOutros>();
  if (classe == "TnMoxAuditoriaCalculosLocalContabil") return std::make_shared<TnMoxAuditoriaCalculosLocalContabil>();
  if (classe == "TnMoxAuditoriaRAIS") return std::make_shared<TnMoxAuditoriaRAIS>();
  if (classe == "TnMoxAuditoriaValorPensaTerceiroPgtoComCadastroBeneficiado") return std::make_shared<TnMoxAuditoriaValorPensaTerceiroPgtoComCadastroBeneficiado>();
  if (classe == "TnMoxAuditoriaValorPensaoTercPgtoComCadastroBeneficiadoXCalculoPensao") return std::make_shared<TnMoxAuditoriaValorPensaoTercPgtoComCadastroBeneficiadoXCalculoPensao>();
  if (classe == "TnMoxAuditoriaRegimePorteAliquota") return std::make_shared<TnMoxAuditoriaRegimePorteAliquota>();
  if (classe == "TnMoxAuditoriaAfastadoSemMovto") return std::make_shared<TnMoxAuditoriaAfastadoSemMovto>();
  if (classe == "TnMoxAuditoriaCalculoMensalSemMovto") return std::make_shared<TnMoxAuditoriaCalculoMensalSemMovto>();
  return std::make_shared<TnMoxAuditoriaNaoDisponivel>(std::string(classe));
}

TnMoxAuditorHistoricos::TnMoxAuditorHistoricos(std::string_view AAuditorias, pl::TnFraProgresso* AProgresso)
    : TnMoxAuditor(AAuditorias, AProgresso) {
  SetDescricao("Históricos");
  CriarAuditorias(AAuditorias, {{101, {"TnMoxAuditoriaHistoricoAdicionais"}},
                                {102, {"TnMoxAuditoriaHistoricoSalario"}},
                                {103, {"TnMoxAuditoriaHistoricoCargos"}},
                                {104, {"TnMoxAuditoriaHistoricoEscala"}},
                                {105, {"TnMoxAuditoriaHistoricoLocal"}}});
}

TnMoxAuditorEscala::TnMoxAuditorEscala(std::string_view AAuditorias, pl::TnFraProgresso* AProgresso)
    : TnMoxAuditor(AAuditorias, AProgresso) {
  SetDescricao("Horários");
  CriarAuditorias(AAuditorias, {{201, {"TnMoxAuditoriaEscala"}}});
}

TnMoxAuditor13Salario::TnMoxAuditor13Salario(std::string_view AAuditorias, pl::TnFraProgresso* AProgresso)
    : TnMoxAuditor(AAuditorias, AProgresso) {
  SetDescricao("13º Salário");
  CriarAuditorias(AAuditorias, {{301, {"TnMoxAuditoria13SalarioAdiantamento"}},
                                {302, {"TnMoxAuditoria13SalarioEventoFaltante"}},
                                {303, {"TMoxAuditoria13SalarioPerdaDeAvoPorFalta"}},
                                {304, {"TnMoxAuditoria13SalarioAfastPorAcidTrabalho"}}});
}

TnMoxAuditorRescisao::TnMoxAuditorRescisao(std::string_view AAuditorias, pl::TnFraProgresso* AProgresso)
    : TnMoxAuditor(AAuditorias, AProgresso) {
  SetDescricao("Rescisões");
  CriarAuditorias(AAuditorias, {{401, {"TnMoxAuditoriaRescisaoNaoIntegrada"}},
                                {402, {"TnMoxAuditoriaRescisaoTipoAvisoPrevio"}}});
}

TnMoxAuditorFuncionario::TnMoxAuditorFuncionario(std::string_view AAuditorias, pl::TnFraProgresso* AProgresso)
    : TnMoxAuditor(AAuditorias, AProgresso) {
  SetDescricao("Empregados");
  CriarAuditorias(AAuditorias, {{501, {"TnMoxAuditoriaFuncionarioOrgaoEmissor"}},
                                {502, {"TnMoxAuditoriaHistoricoTipoLogradouro"}},
                                {503, {"TnMoxAuditoriaFuncionarioExameToxicologico"}},
                                {504, {"TnMoxAuditoriaDependente"}},
                                {505, {"TnMoxAuditoriaPensaoJudicial"}},
                                {506, {"TnMoxAuditoriaPensaoJudicialTerceiro"}},
                                {507, {"TnMoxAuditoriaFuncionarioCategoria"}}});
}

TnMoxAuditorCalculoMensal::TnMoxAuditorCalculoMensal(std::string_view AAuditorias,
                                                     pl::TnFraProgresso* AProgresso)
    : TnMoxAuditor(AAuditorias, AProgresso) {
  SetDescricao("Cálculo Folha");
  CriarAuditorias(AAuditorias, {{605, {"TnMoxAuditoriaAfastadoSemMovto"}},
                                {610, {"TnMoxAuditoriaCalculoMensalSemMovto"}}});
}

TnMoxAuditorAnual::TnMoxAuditorAnual(std::string_view AAuditorias, pl::TnFraProgresso* AProgresso)
    : TnMoxAuditor(AAuditorias, AProgresso) {
  SetDescricao("Anual");
  CriarAuditorias(AAuditorias,
                  {{710, {"TnMoxAuditoriaRAIS"}},
                   {721, {"TnMoxAuditoriaValorPensaTerceiroPgtoComCadastroBeneficiado"}},
                   {722, {"TnMoxAuditoriaValorPensaoTercPgtoComCadastroBeneficiadoXCalculoPensao"}}});
}

TnMoxAuditorEsocial::TnMoxAuditorEsocial(std::string_view AAuditorias, pl::TnFraProgresso* AProgresso)
    : TnMoxAuditor(AAuditorias, AProgresso) {
  SetDescricao("eSocial");
  // Code 810: one initial-registration audit per table under change
  // control, but the eSocial machinery's own tables and those ignored.
  if (pl::BitLigado(AAuditorias, 810)) {
    const std::vector<std::string> ignorar = TabelaIgnorar();
    for (const std::string& t : pl::TnEstruturaHistoricoEscrituracaoDigital::PegarTabelasControleAlteracao()) {
      if (pl::eSocialMox().TabelaDeAgendamento(t) || pl::InStrArray(t, ignorar)) continue;
      Auditorias().push_back(std::make_shared<TnMoxAuditoriaEsocialCadInicial>(t));
    }
  }
  CriarAuditorias(AAuditorias, {{820, {"TnMoxAuditoriaClassificacaoTributaria"}},
                                {830, {"TnMoxAuditoriaOutraEmpresaCnae"}},
                                {840, {"TnMoxAuditoriaLeisCargoPublico"}},
                                {850, {"TnMoxAuditoriaOutraEmpEmpSemLotacao"}},
                                {860, {"TnMoxAuditoriaHorarioIntervalo"}},
                                {870, {"TnMoxAuditoriaDependenteCPF"}},
                                {880, {"TnMoxAuditoriaTipoMovivoAlteracao"}},
                                {890, {"TnMoxAuditoriaEnderecoCadastroGeral"}},
                                {900, {"TnMoxAuditoriaTipoJornada"}},
                                {910, {"TnMoxAuditoriaUFPais"}},
                                {920, {"TnMoxAuditoriaTipoRegimePrevidenciario"}},
                                {930, {"TnMoxAuditoriaCadastroGeralDados"}},
                                {940, {"TnMoxAuditoriaLotacaoTomadorServico"}},
                                {950, {"TnMoxAuditoriaPercPartRatGPS"}},
                                {960, {"TnMoxAuditoriaIndicativoPCD"}},
                                {970, {"TnMoxAuditoriaAtestadoAfastamento"}}});
}

std::vector<std::string> TnMoxAuditorEsocial::TabelaIgnorar() {
  return {"AFASTAMENTO",     "AMBIENTETRAB",   "FUNCCARGO",
          "CARGOEMPRESA",    "CONSELHOPROFIS", "CONSELHOPROFISEMPRESA",
          "DEBITOSINDICAL",  "HORARIODETALHE", "FUNCESCALA",
          "ESCALA",          "ESCALAEMPRESA",  "ESCALADET",
          "ESTADO",          "EVENTOPROCESSO", "EVENTOPROCESSODET",
          "EVENTOEMP",       "EXAMEMEDICO",    "FATORRISCO",
          "FUNCAO",          "FUNCAOEMPRESA",  "HORARIO",
          "HORARIOEMPRESA",  "HORARIODET",     "PROCESSOJUDADMINDICSUSP",
          "ORGAOEMISSOR",    "OUTRAEMPRESA",   "ESOCIALTIPOEVENTOHISTEMP",
          "HISTORICOEMPRESA"};
}

TnMoxAuditorContabilizacao::TnMoxAuditorContabilizacao(std::string_view AAuditorias,
                                                       pl::TnFraProgresso* AProgresso)
    : TnMoxAuditor(AAuditorias, AProgresso) {
  SetDescricao("Contabilização");
  CriarAuditorias(
      AAuditorias,
      {{9999, {"TnMoxAuditoriaEmpresaNaoContabiliza"}},
       {910,
        {"TnMoxAuditoriaCalculosProvento", "TnMoxAuditoriaCalculosDesconto", "TnMoxAuditoriaCalculosOutros",
         "TnMoxAuditoriaCalculosLocalContabil", "TnMoxAuditoriaCalculosDiferencaValor"}},
       {920,
        {"TnMoxAuditoriaProvisaoFeriasDiferencaHorario", "TnMoxAuditoriaProvisaoFeriasDiferencaSoma",
         "TnMoxAuditoriaProvisaoFeriasDiferencaRateio", "TnMoxAuditoriaProvisaoFeriasDiferencaValor"}},
       {930,
        {"TnMoxAuditoriaProvisao13DiferencaHorario", "TnMoxAuditoriaProvisao13DiferencaSoma",
         "TnMoxAuditoriaProvisao13DiferencaRateio", "TnMoxAuditoriaProvisao13DiferencaValor"}},
       {940, {"TnMoxAuditoriaINSSDiferencaHorario", "TnMoxAuditoriaINSSDiferencaValores"}},
       {950, {"TnMoxAuditoriaIRRFDiferencaHorario", "TnMoxAuditoriaIRRFDiferencaValores"}},
       {960, {"TnMoxAuditoriaFGTSGRRFDiferencaHorario", "TnMoxAuditoriaFGTSGRRFDiferencaValor"}},
       {970,
        {"TnMoxAuditoriaContribuicaoSindicalDiferencaHorario",
         "TnMoxAuditoriaContribuicaoSindicalDiferencaValores"}},
       {980, {"TnMoxAuditoriaListarLancamentos"}}});
}

TnMoxAuditorCalculoComplementar::TnMoxAuditorCalculoComplementar(std::string_view AAuditorias,
                                                                 pl::TnFraProgresso* AProgresso)
    : TnMoxAuditor(AAuditorias, AProgresso) {
  SetDescricao(" Regimes/Portes/Aliquotas");
  CriarAuditorias(AAuditorias, {{1010, {"TnMoxAuditoriaRegimePorteAliquota"}}});
}

TnMoxAuditorEmpresa::TnMoxAuditorEmpresa(std::string_view AAuditorias, pl::TnFraProgresso* AProgresso)
    : TnMoxAuditor(AAuditorias, AProgresso) {
  SetDescricao("Empresa");
  CriarAuditorias(AAuditorias, {{2000, {"TnMoxAuditoriaPercPartRatGPS"}}});
}
