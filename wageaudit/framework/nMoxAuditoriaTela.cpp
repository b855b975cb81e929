#include "wageaudit/framework/nMoxAuditoriaTela.h"

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Progresso.h"
#include "wageaudit/audits/esocial/nMoxAuditoriaEsocialCadInicial.h"
#include "wageaudit/framework/nMoxAuditores.h"

namespace {

// The accounting branch: a selection holding 910, 920, 930, 940, 960 or 970.
bool RamoContabil(const std::string& selecao) {
  for (int codigo : {910, 920, 930, 940, 960, 970})
    if (pl::BitLigado(selecao, codigo)) return true;
  return false;
}

int InteiroOuZero(const std::string& texto) {
  try {
    return pl::StrToInt(pl::Trim(texto));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::string TnMoxAuditoriaTela::Selecao(const TnParametrosTelaAuditoria& p) {
  std::string selecao = p.pAuditoria;
  if (RamoContabil(p.pAuditoria) && !p.pEmpresasContabilizaNao.empty()) selecao += ";9999";
  return selecao;
}

void TnMoxAuditoriaTela::Executar(const TnParametrosTelaAuditoria& p, pl::TnFraProgresso* progresso) {
  FLinhas.clear();
  FMensagem.clear();
  FAuditoria.reset();
  FAuditoria = std::make_unique<TnMoxAuditoria>();
  TnMoxAuditoria& run = *FAuditoria;

  const std::string selecao = Selecao(p);
  if (RamoContabil(p.pAuditoria)) {
    run.DataInicialFolha = pl::DateOf(p.DataInicialFolhaPeriodo);
    run.DataFinalFolha = pl::DateOf(p.DataFinalFolhaPeriodo);
    run.Compet = pl::DateOf(p.CompetPeriodo);
    run.EmpresasContabilizaSim = p.pEmpresasContabilizaSim;
    run.EmpresasContabilizaNao = p.pEmpresasContabilizaNao;
  } else {
    run.CompetIni = p.pCompetIni;
    run.CompetFin = p.pCompetFin;
  }
  run.Empresas = p.pCodigoEmpresa;
  run.Filiais = p.pCodigoEstab;
  run.GrupoProcess = p.pCodigoGrupoProcessam;
  run.CodigoTipoCalc = p.pCodigoTipoCalc;
  run.CodigoPerCalculo = InteiroOuZero(p.pCodigoPerCalculo);
  run.ListarLancamento = false;
  run.Progresso = progresso;

  run.AddAuditor(std::make_unique<TnMoxAuditorFuncionario>(selecao, progresso));
  run.AddAuditor(std::make_unique<TnMoxAuditorHistoricos>(selecao, progresso));
  run.AddAuditor(std::make_unique<TnMoxAuditorEscala>(selecao, progresso));
  run.AddAuditor(std::make_unique<TnMoxAuditor13Salario>(selecao, progresso));
  run.AddAuditor(std::make_unique<TnMoxAuditorRescisao>(selecao, progresso));
  run.AddAuditor(std::make_unique<TnMoxAuditorCalculoMensal>(selecao, progresso));
  run.AddAuditor(std::make_unique<TnMoxAuditorCalculoComplementar>(selecao, progresso));
  run.AddAuditor(std::make_unique<TnMoxAuditorAnual>(selecao, progresso));
  run.AddAuditor(std::make_unique<TnMoxAuditorContabilizacao>(selecao, progresso));

  if (progresso != nullptr) progresso->MostrarMultiplo();
  try {
    run.Executar();
  } catch (...) {
    if (progresso != nullptr) progresso->Esconder();
    throw;
  }
  if (progresso != nullptr) progresso->Esconder();

  bool algum = false;
  const auto& grupos = run.Auditores();
  for (std::size_t g = 0; g < grupos.size(); ++g) {
    const TListaAuditorias& auditorias = grupos[g]->Auditorias();
    for (std::size_t a = 0; a < auditorias.size(); ++a) {
      const IAuditoria& auditoria = *auditorias[a];
      const bool cadastral = dynamic_cast<const TnMoxAuditoriaEsocialCadInicial*>(&auditoria) != nullptr;
      const TListaResultados& resultados = auditoria.Resultados();
      for (std::size_t f = 0; f < resultados.size(); ++f) {
        algum = true;
        FLinhas.push_back({resultados[f]->CodigoEmpresa(), cadastral ? "Cadastral" : "eSocial",
                           static_cast<int>(g), static_cast<int>(a), static_cast<int>(f),
                           auditoria.Descricao(), resultados[f]->Resultado()});
      }
    }
  }
  FMensagem = algum ? MensagemComProblemas : MensagemSemProblemas;
}

IAuditoria& TnMoxAuditoriaTela::AuditoriaDaLinha(const TnLinhaAuditoria& l) const {
  return *FAuditoria->Auditores()
              .at(static_cast<std::size_t>(l.IndiceAuditor))
              ->Auditorias()
              .at(static_cast<std::size_t>(l.IndiceAuditoria));
}

IAuditoriaResultado& TnMoxAuditoriaTela::ResultadoDaLinha(const TnLinhaAuditoria& l) const {
  return *AuditoriaDaLinha(l).Resultados().at(static_cast<std::size_t>(l.IndiceResultado));
}
