#include "wageaudit/framework/nMoxAuditoria.h"

#include "platform/core/StrUtils.h"
#include "platform/data/Params.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

TnMoxAuditoriaResult::TnMoxAuditoriaResult(int ACodigoEmpresa, int AGrupo, std::string ADescricao,
                                           TnVariantArray AChaveRegistro)
    : FCodigoEmpresa(ACodigoEmpresa),
      FGrupo(AGrupo),
      FDescricao(std::move(ADescricao)),
      FChaveRegistro(std::move(AChaveRegistro)) {}

void TnMoxAuditoriaBase::AddResultado(int empresa, int grupo, std::string mensagem, TnVariantArray chave) {
  FResultados.push_back(
      std::make_shared<TnMoxAuditoriaResult>(empresa, grupo, std::move(mensagem), std::move(chave)));
}

void TnMoxAuditoriaNaoDisponivel::Executar(const pl::TParams&) {
  NaoDisponivel((FClasse + ".Executar").c_str());
}

// ---- Groups --------------------------------------------------------------------------------------

TnMoxAuditor::TnMoxAuditor(std::string_view, pl::TnFraProgresso* AProgresso) : FProgresso(AProgresso) {}

TnMoxAuditor::~TnMoxAuditor() = default;

void TnMoxAuditor::CriarAuditorias(std::string_view selecao, const std::vector<TCodigoAuditoria>& tabela) {
  for (const TCodigoAuditoria& codigo : tabela) {
    if (!pl::BitLigado(selecao, codigo.Codigo)) continue;
    for (const char* classe : codigo.Classes) FAuditorias.push_back(CriarAuditoria(classe));
  }
}

void TnMoxAuditor::ExecutarUma(const pl::TParams& AParams, IAuditoria& a) {
  const std::string descricao = a.Descricao();
  if (FProgresso != nullptr) FProgresso->IncProgressoParcial(descricao, 0);
  ProcessarMensagensPendentes();
  a.Executar(AParams);
}

void TnMoxAuditor::Executar(const pl::TParams& AParams) {
  if (FProgresso != nullptr)
    FProgresso->ConfigurarProgressoParcial(static_cast<long long>(FAuditorias.size()));
  for (const auto& a : FAuditorias) ExecutarUma(AParams, *a);
}

void TnMoxAuditor::ExecutarAuditoria(const pl::TParams& AParams, int AIndex) {
  if (FProgresso != nullptr) FProgresso->ConfigurarProgressoParcial(1);
  ExecutarUma(AParams, *FAuditorias.at(static_cast<std::size_t>(AIndex)));
}

// ---- Run -----------------------------------------------------------------------------------------

TnMoxAuditoria::TnMoxAuditoria() = default;
TnMoxAuditoria::~TnMoxAuditoria() = default;

void TnMoxAuditoria::AddAuditor(std::unique_ptr<TnMoxAuditor> AAuditor) {
  if (!AAuditor) return;
  if (!AAuditor->Auditorias().empty()) FAuditores.push_back(AAuditor.get());
  FDonos.push_back(std::move(AAuditor));
}

std::unique_ptr<pl::TParams> TnMoxAuditoria::Pegarparametros() const {
  auto p = std::make_unique<pl::TParams>();
  auto data = [&](const char* nome, pl::TDateTime v) {
    p->CreateParam(pl::ftDateTime, nome).SetAsDateTime(v);
  };
  auto texto = [&](const char* nome, const std::string& v) {
    p->CreateParam(pl::ftString, nome).SetAsString(v);
  };
  auto inteiro = [&](const char* nome, int v) { p->CreateParam(pl::ftInteger, nome).SetAsInteger(v); };
  data("pCompetIni", CompetIni);
  data("pCompetFin", CompetFin);
  texto("pEmpresas", Empresas);
  texto("pFiliais", Filiais);
  inteiro("pGrupoProcess", GrupoProcess);
  inteiro("pCodigoTipoCalc", CodigoTipoCalc);
  inteiro("pCodigoPerCalculo", CodigoPerCalculo);
  p->CreateParam(pl::ftBoolean, "pListarLancamentos").SetAsBoolean(ListarLancamento);
  data("pDataInicialFolha", DataInicialFolha);
  data("pDataFinalFolha", DataFinalFolha);
  data("pCompet", Compet);
  texto("pEmpresasContabilizaSim", EmpresasContabilizaSim);
  texto("pEmpresasContabilizaNao", EmpresasContabilizaNao);
  data("pDataLimiteDemitidos", DataLimiteDemitidos);
  return p;
}

namespace {
// Frees the run's parameter set when the run leaves, also on failure.
struct TLiberarParametros {
  std::unique_ptr<pl::TParams>& p;
  ~TLiberarParametros() { p.reset(); }
};
}  // namespace

void TnMoxAuditoria::Executar() {
  if (Progresso != nullptr) Progresso->ConfigurarProgressoTotal(static_cast<long long>(FAuditores.size()));
  FParams = Pegarparametros();
  TLiberarParametros liberar{FParams};
  for (TnMoxAuditor* g : FAuditores) {
    if (Progresso != nullptr) {
      Progresso->IncProgressoTotal(g->Descricao(), 0);
    }
    g->Executar(*FParams);
  }
}

void TnMoxAuditoria::ExecutarAuditoria(int AIndexAuditor, int AIndexAuditoria) {
  if (Progresso != nullptr) Progresso->ConfigurarProgressoTotal(1);
  FParams = Pegarparametros();
  TLiberarParametros liberar{FParams};
  TnMoxAuditor* g = FAuditores.at(static_cast<std::size_t>(AIndexAuditor));
  if (Progresso != nullptr) {
    Progresso->IncProgressoTotal(g->Descricao(), 0);
  }
  g->ExecutarAuditoria(*FParams, AIndexAuditoria);
}
