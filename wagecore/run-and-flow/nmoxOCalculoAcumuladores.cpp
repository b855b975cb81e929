// The employee's INSS bases kept for the other employments of the same
// person in the run, the calculation-kind tests of the 13th salary and of
// split vacation receipts, and the agreement dates of the period.
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/calculation-input/nmoxOCalculoMultiploVinculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

constexpr int kFuncCategESocial = 46;  // employee cursor: eSocial category
constexpr int kFuncCpf = 47;           // employee cursor: CPF

// Individual contributors (and the two categories counted with them) keep
// their INSS base apart from the employees' one.
bool ContribuinteIndividual(int categoria) {
  return (categoria >= 700 && categoria <= 800) || categoria == 902 || categoria == 903;
}

}  // namespace

void TmoxOCalculo::AcumularBaseINSSMultiploVinculo() {
  using container_linhas::Int;
  using container_linhas::Texto;
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* estrut = c.FCloneCurEventoEstrut.get();
  if (estrut == nullptr || !estrut->Active() || estrut->IsEmpty()) return;
  const std::string cpf = Texto(c.FcurFuncionario, kFuncCpf);
  const bool contribInd = ContribuinteIndividual(Int(c.FcurFuncionario, kFuncCategESocial));
  auto& lista = CalculoMultiploVinculo().FListaFaixaINSSMultVinc;
  for (const char* estrutura : {"98.02.04", "98.02.01"}) {
    if (!container_busca::Localizar(*estrut, {pl::Variant(std::string(estrutura))})) continue;
    TDadosEvento* evento = nullptr;
    if (!c.GetEvento(estrut->Fields(1)->AsInteger(), evento) || evento == nullptr) continue;
    const std::string chave = c.ChaveMultiploVinculo(cpf, estrutura);
    TnFaixaINSSMultVinc faixa;
    if (auto it = lista.find(chave); it != lista.end()) faixa = it->second;
    if (contribInd)
      faixa.BaseCalculoContrInd += evento->Base;
    else
      faixa.BaseCalculo += evento->Base;
    lista[chave] = faixa;
  }
}

void TmoxOCalculo::AcumularValorIRRFMultiploVinculo() {}

// The first pass over a person with several employments calculates without
// recording: the INSS bases stay for the second pass and the employee's
// events are dropped.
void TmoxOCalculo::GuardarBasesMultiploVinculoSemGravar() {
  TCalculoContainer& c = *FContainer;
  if (!c.FCalculoComProcessos) return;
  AcumularBaseINSSMultiploVinculo();
  AcumularValorIRRFMultiploVinculo();
  LimpaListaEventoRateio();
  c.LimparDadosParaReprocessar();
  if (c.FUtilMemCalc) pl::MemCalc()->NovaMemoria();
}

bool TmoxOCalculo::EhCalculoDecimoTerceiro() {
  const int tipo = FContainer->FCodigoTipoCalc;
  return tipo == tncfDecTerAdiant || tipo == tncfDecTerSal || tipo == tncfDecTerCompl || tipo == tncfDecTerSalMesDif;
}

bool TmoxOCalculo::EhCalcReciboParcelado() {
  const TCalculoContainer& c = *FContainer;
  return (c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet) && c.FSeqReciboFerias > 1;
}

void TmoxOCalculo::BuscarPeriodoDissidio() {
  TCalculoContainer& c = *FContainer;
  const pl::TnClientDataSet* ds = c.FcurPeriodoCalculoOutInf.get();
  const bool temLinha = ds != nullptr && ds->Active() && !ds->IsEmpty() && !ds->Eof() && ds->FieldCount() > 5;
  auto data = [&](int coluna) -> pl::TDateTime {
    if (!temLinha || ds->Fields(coluna)->IsNull()) return 0;
    return ds->Fields(coluna)->AsDateTime();
  };
  c.FDataPeriodoInicial = data(1);
  c.FDataPeriodoFinal = data(2);
  c.FDataHomolog = data(3);
  c.FDataLimitePagto = data(4);
  c.FDataAlteracao = data(5);
}
