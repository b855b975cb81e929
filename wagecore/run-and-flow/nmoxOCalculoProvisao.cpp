// Provision runs: the employee's events handed to the provision calculator,
// the closing forced by a termination or a long leave, and the vacation
// provision in days run once per group of employees.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxOCalculoFuncionarioParaCalculo.h"
#include "wagecore/provisions/classica/CalcularProvisao13.h"
#include "wagecore/provisions/classica/CalcularProvisaoFerias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/run-and-flow/nMoxOCalcularProvisao.h"
#include "wagecore/run-and-flow/nMoxLeituraGruposProvisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool TemLinha(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty() && !ds->Eof(); }

}  // namespace

void TmoxOCalculo::DefinirFabricasProvisao() {
  FabricaProvisao = [this](bool provisaoFerias) -> std::unique_ptr<TCalcularProvisao> {
    if (provisaoFerias) return std::make_unique<TCalcularProvisaoFerias>(*FContainer, ParametrosProvisaoIns());
    return std::make_unique<TCalcularProvisao13>(*FContainer, ParametrosProvisaoIns());
  };
  FabricaProvisaoEmDias = [this]() -> std::unique_ptr<ICalcularProvisaoFeriasEmDias> {
    auto provisao = std::make_unique<TnMoxCalcularProvisaoFeriasEmDias>(*FContainer);
    // The run writes only provision rows: the company's revenue and processes
    // hold for the whole competence.
    provisao->CursoresProvisao().SetReceitaEProcessosPorCompetencia(true);
    // Made for one group: the group's id while the group is in hand.
    provisao->CursoresProvisao().SetIdGrupo([this] { return FIDCalculoRun != 0 ? FIDCalculo : 0; });
    return provisao;
  };
}

pl::TParams& TmoxOCalculo::ParametrosProvisaoIns() {
  if (!FParametros) FParametros = std::make_unique<TCalculoParametros>();
  pl::TParams& p = FParametros->Lista("FprmProvisao");
  if (p.Count() > 0) return p;
  // Typed as the stored insert statements take them: 0 and 1 company and
  // contract, 2 competence, 3 start of the acquisition period, 4 share
  // number, 5 cost centre, 6 other company, 7 twelfths, 8 to 43 amounts and
  // day counts, 44 user, 45 moment of recording.
  for (int i = 0; i < 46; ++i) {
    pl::TFieldType tipo = pl::ftFloat;
    if (i <= 1 || i == 4 || i == 6 || i == 7 || i == 44)
      tipo = pl::ftInteger;
    else if (i == 2 || i == 3)
      tipo = pl::ftDate;
    else if (i == 45)
      tipo = pl::ftDateTime;
    p.Add("P" + std::to_string(i), tipo);
  }
  return p;
}

void TmoxOCalculo::CriarProvisao(bool provisaoFerias) {
  if (!FabricaProvisao) NaoDisponivel("TCalcularProvisao.Create");
  FProvisao = FabricaProvisao(provisaoFerias);
}

void TmoxOCalculo::LiberarProvisao() { FProvisao.reset(); }

void TmoxOCalculo::AjustarIntegracaoEventosComProcessoProvisao() {
  // Only a company with processes has amounts to take out.
  if (!FContainer->FEmpresaTemProcessos) return;
  AjustarIntegracaoEventoComProcesso();
  AjustarIntegracaoEventoComProcessoProf();
  AjustarIntegracaoEventoComProcessoRateio();
}

void TmoxOCalculo::CalcularProvisao() {
  TCalculoContainer& c = *FContainer;
  if (c.FEmpresaTemProcessos && !c.FCalculoComProcessos) return;
  const int tipo = c.FCodigoTipoCalc;
  if (tipo == tncfNormal || tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif) {
    c.FAvos13 = 0;
    EncontraTipoAuxMatern();
    CalcularAvos13();
  }
  AjustarIntegracaoEventosComProcessoProvisao();
  if (!FProvisao) NaoDisponivel("TCalcularProvisao.Create");

  TCalcularProvisao& p = *FProvisao;
  p.FForcarFecham = c.FDataDemFunc != 0 && pl::DateOf(c.FDataDemFunc) >= pl::DateOf(c.FDataInicial) &&
                    pl::DateOf(c.FDataDemFunc) <= pl::DateOf(c.FDataFinal);
  if (tipo == tncfFerias) {
    const pl::TnClientDataSet* prov = c.FcurProvisao.get();
    const pl::TField* utilizado = TemLinha(prov) ? prov->FindField("Utilizado") : nullptr;
    if ((utilizado != nullptr && pl::Trim(utilizado->AsString()) == "2") || FNumeroMesesAfastProvisao > 5)
      p.FForcarFecham = true;
    const pl::TnClientDataSet* tc = c.FcurTipoContrato.get();
    const int direito = TemLinha(tc) && tc->FieldCount() > 9 && !tc->Fields(9)->IsNull() ? tc->Fields(9)->AsInteger() : 0;
    if (direito <= 0) return;  // no vacation right, no vacation provision
  }
  if (pl::nConfig().GetUsarProvisaoFeriasAntiga() || p.EhProvisao13()) {
    p.IniciarProvisao("Provisao", FCodigoEstab, ClassifOrganTexto());
    p.Calcular();
    return;
  }
  if (!FProvisaoEmDias) NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.Create");
  FProvisaoEmDias->IniciarProvisao(FCodigoEstab, FClassifOrgan);
  FProvisaoEmDias->Calcular();
  FProvisaoEmDias->FinalizarProvisao();
}

void TmoxOCalculo::CalcularProvisaoFerias() {
  TCalculoContainer& c = *FContainer;
  if (c.FEmpresaTemProcessos && !c.FCalculoComProcessos) return;
  AjustarIntegracaoEventosComProcessoProvisao();
  if (!FProvisaoEmDias) NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.Create");
  FProvisaoEmDias->IniciarProvisao(FCodigoEstab, FClassifOrgan);
  FProvisaoEmDias->Calcular();
  FProvisaoEmDias->FinalizarProvisao();
}

void TmoxOCalculo::CalcularProvisaoFeriasEmDias(TnIntegrando integrando, TnTipoCalculoFolha tipo) {
  TCalculoContainer& c = *FContainer;
  std::unique_ptr<std::vector<std::string>> grupos;
  SelecionarGruposProvisaoFeriasEmDias(grupos);
  if (!grupos || grupos->empty()) {
    MensagemNenhumFuncCalculoProvisaoFeriasEmDias();
    return;
  }
  struct TFim {
    TmoxOCalculo& calc;
    ~TFim() { calc.IncrementarBarraProgressoTotal(); }
  } fim{*this};
  FProgresso->ConfigurarProgressoTotal(static_cast<long long>(grupos->size()) + 1, "Calculando " + FCaptionForm);
  FProgresso->IncProgressoTotal();
  // The registers' cursors read once for the run's contracts, each group
  // taking its own rows.
  TnLeituraGruposProvisao leitura(*this);
  for (const std::string& grupo : *grupos) {
    c.FFuncs = grupo;
    if (!FabricaProvisaoEmDias) NaoDisponivel("TnMoxCalcularProvisaoFeriasEmDias.Create");
    FProvisaoEmDias = FabricaProvisaoEmDias();
    // The run's id back and the group's copy of CLCFOLHA gone on every way
    // out (what a failure leaves, the run's clean-up removes).
    struct TLiberar {
      TmoxOCalculo& calc;
      ~TLiberar() {
        calc.FProvisaoEmDias.reset();
        try {
          calc.EncerrarGrupoProvisaoFeriasEmDias();
        } catch (...) {
        }
      }
    } liberar{*this};
    IniciarGrupoProvisaoFeriasEmDias(grupo);
    CalcularFolha(integrando, tipo);
    EncerrarGrupoProvisaoFeriasEmDias();
    FProgresso->IncProgressoTotal();
  }
}

void TmoxOCalculo::SelecionarGruposProvisaoFeriasEmDias(std::unique_ptr<std::vector<std::string>>& grupos) {
  TnMoxOCalculoFuncionarioParaCalculo::SelecionarFuncionariosEDividirEmSubListas(FIDCalculo, grupos);
}
