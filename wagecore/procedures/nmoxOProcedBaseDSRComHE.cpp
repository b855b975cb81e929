#include "wagecore/procedures/nmoxOProcedBaseDSRComHE.h"

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Exceptions.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackBusca.h"

namespace {
constexpr int kEvValorCalculo = 6;
constexpr int kEvDescricao = 42;
constexpr int kProfTipoAula = 2;
constexpr int kProfDescricao = 10;
constexpr int kProfIndiceSemanal = 11;
constexpr int kProfIndiceDSR = 12;
}  // namespace

double TmoxOProcedBaseDSRComHE::GetResultadoReferencia() { return TmoxOProcedBase::GetResultadoReferencia(); }

void TmoxOProcedBaseDSRComHE::SetResultadoReferencia(double AValue) {
  if (FPodeSetarResultRef) TmoxOProcedBase::SetResultadoReferencia(AValue);
}

double TmoxOProcedBaseDSRComHE::GetResultadoValor() { return TmoxOProcedBase::GetResultadoValor(); }

void TmoxOProcedBaseDSRComHE::SetResultadoValor(double AValue) {
  if (FPodeSetarResultValor) TmoxOProcedBase::SetResultadoValor(AValue);
}

bool TmoxOProcedBaseDSRComHE::ChecarEventoLancamento(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  bool result = true;
  FPodeSetarResultValor = true;
  FPodeSetarResultRef = true;
  // A teacher event calculated per class type under a company agreement
  // takes the launch first and the computation over it.
  const bool professorComDissidio =
      c.FUtilCalcProfNovo && EventoTipoAulaSeparado() && c.FCodigoSindDissidioEmp > 0;
  auto protegerLancados = [&] {
    if (professorComDissidio) return;
    if (FEventoLancado && GetResultadoValor() != 0) FPodeSetarResultValor = false;
    if (FEventoLancado && GetResultadoReferencia() != 0) FPodeSetarResultRef = false;
  };
  try {
    FEventoLancado = PegarValoresLancamento(ACodigoEvento);
    if (FEventoLancado && GetResultadoReferencia() == 0 && GetResultadoValor() == 0) result = false;
  } catch (...) {
    protegerLancados();
    throw;
  }
  protegerLancados();
  return result;
}

int TmoxOProcedBaseDSRComHE::MinutosSituacao(int ATipoSit) {
  const TDadosSituacao* h = GetHorasPreCalc(static_cast<TnTipoSit>(ATipoSit));
  return h ? h->GetTotalHoras() : 0;
}

int TmoxOProcedBaseDSRComHE::Minutos(const std::unique_ptr<TDadosSituacao>& AHoras) {
  return AHoras ? AHoras->GetTotalHoras() : 0;
}

double TmoxOProcedBaseDSRComHE::ValorCalculoEvento(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (!pack_busca::LocalizarColunas(c.FCloneCurEvento, {1}, {pl::Variant(ACodigoEvento)})) return 0;
  return container_linhas::Num(c.FCloneCurEvento, kEvValorCalculo);
}

std::string TmoxOProcedBaseDSRComHE::DescricaoEvento(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (!pack_busca::LocalizarColunas(c.FCloneCurEvento, {1}, {pl::Variant(ACodigoEvento)})) return {};
  return container_linhas::Texto(c.FCloneCurEvento, kEvDescricao);
}

void TmoxOProcedBaseDSRComHE::IndicesTipoAula(double& AIndiceSemanal, double& AIndiceDSR,
                                              std::string& ATextoSemanal, std::string& ATextoDSR) {
  TCalculoContainer& c = *Container;
  const auto& prof = c.FcurFuncContratoProf;
  AIndiceSemanal = container_linhas::Num(prof, kProfIndiceSemanal);
  AIndiceDSR = container_linhas::Num(prof, kProfIndiceDSR);
  ATextoSemanal = container_linhas::Texto(prof, kProfIndiceSemanal);
  ATextoDSR = container_linhas::Texto(prof, kProfIndiceDSR);
  if (AIndiceSemanal == 0) {
    int tipoAula = container_linhas::Int(prof, kProfTipoAula);
    std::string descricao = container_linhas::Texto(prof, kProfDescricao);
    if (tipoAula == 0) tipoAula = GetCodigoProfTipoAula();
    throw pl::Exception("Índice semanal igual a zero no contrato do tipo de aula " + std::to_string(tipoAula) +
                        (descricao.empty() ? std::string() : " - " + descricao) +
                        ": não é possível calcular o DSR.");
  }
}

void TmoxOProcedBaseDSRComHE::MCTotalReferencia(int& AIdGrupo, int ACodigoEvento, int ACodigoEventoUtil,
                                                double AValor) {
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  if (AIdGrupo == 0) AIdGrupo = m.AddMemCalc(ACodigoEvento, "Total Referência", 0, 3, m.IdBase, pl::tnMCTpValor, 2);
  m.AddMemCalc(ACodigoEventoUtil, std::to_string(ACodigoEventoUtil) + " - " + DescricaoEvento(ACodigoEventoUtil),
               AValor, 1, AIdGrupo, pl::tnMCTpValor, 1);
  m.AtualizarValor(AIdGrupo, AValor, true);
}
