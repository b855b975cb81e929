/*
 * Keeps three things in step on the check screen: the period's contract list, the contract in the
 * panel and the results shown. Reading, sorting and stepping through the list all end in
 * AtualizaFunc, which copies the list's contract to the panel and runs the screen again. Panel
 * changes come back through ValorAlterado, which quieto_ silences while the code itself sets
 * items.
 */
#include "staffdesk/salaryadjust/ContratosConferencia.h"

#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Excecoes.h"
#include "staffdesk/salaryadjust/nMoxDPConferenciaCalcDissidioBase.h"

using namespace pl;

namespace staffdesk {

TnContratosConferencia::TnContratosConferencia(TnConferenciaCalcDissidio& tela, std::function<void()> executar)
    : tela_(tela), executar_(std::move(executar)) {}

// A blank or non-numeric item counts as 0, which the rest of the class takes as no contract.
int TnContratosConferencia::Painel(const char* alias) const { return StrToIntDef(Trim(tela_.Param(alias)), 0); }

void TnContratosConferencia::BuscarFuncPeriodo() {
  tela_.SetPodeForcarRefresh(true);
  const int empresa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresa")), 0);
  try {
    lista_.Buscar(empresa, Painel("CodigoPerCalculo"));
  } catch (...) {
    // The panel and the list stay in step; the failure goes on.
    ReordenarFunc();
    throw;
  }
  ReordenarFunc();
}

void TnContratosConferencia::ReordenarFunc() {
  if (!lista_.Existe() || !tela_.npqDovodOroza->ParamExists("Ordenacao")) return;
  const int contrato = Painel("CodigoFuncContr");
  // The contract and its name are taken before the sort, so the list can return to the same
  // contract in the new order. A blank order counts as 1.
  lista_.Reordenar(StrToIntDef(Trim(tela_.Param("Ordenacao")), 1), contrato, Painel("Filial"), lista_.Nome(contrato));
  AtualizaFunc();
}

void TnContratosConferencia::AtualizaFunc() {
  const int contrato = lista_.ContratoAtual();
  if (contrato == 0) tela_.Item("CodigoFuncContr").Clear();
  else tela_.Item("CodigoFuncContr").SetValue(IntToStr(contrato));
  tela_.SetCodigoFuncContr(contrato);
  ReiniciarTemporizador();
  if (AoMostrar) AoMostrar();
}

void TnContratosConferencia::ReiniciarTemporizador() {
  // Counted before the run, so a run that fails is included.
  ++execucoes_;
  try {
    executar_();
  } catch (const EnParam&) {
  }
}

void TnContratosConferencia::Mover(bool proximo) {
  // Read before BuscarFuncPeriodo, which may put another contract in the panel.
  const int contrato = Painel("CodigoFuncContr");
  if (!lista_.Existe()) BuscarFuncPeriodo();
  if (lista_.ContratoAtual() == contrato && contrato != 0) {
    lista_.Mover(proximo);
  } else {
    // A contract typed by the clerk: the nearest listed one in the direction.
    const int vizinho = lista_.Vizinho(proximo, contrato);
    // With no neighbour the list stays where it is, and AtualizaFunc puts its contract back over
    // the typed one.
    if (vizinho != 0) lista_.Posicionar(vizinho);
  }
  AtualizaFunc();
}

void TnContratosConferencia::Reposicionar() {
  const int contrato = Painel("CodigoFuncContr");
  // Moves the list only; calling AtualizaFunc here would start another run after the one just
  // finished.
  if (lista_.Existe() && lista_.ContratoAtual() != contrato) lista_.Posicionar(contrato);
}

void TnContratosConferencia::SemEventos(const std::function<void()>& passo) {
  // The earlier state is restored, not simply false, so a nested call does not wake the events of
  // the outer one.
  const bool antes = quieto_;
  quieto_ = true;
  try {
    passo();
  } catch (...) {
    quieto_ = antes;
    throw;
  }
  quieto_ = antes;
}

void TnContratosConferencia::ColocarNoPainel(int empresa, int periodo, int contrato) {
  SemEventos([&] {
    tela_.Item("CodigoEmpresa").SetValue(IntToStr(empresa));
    tela_.Item("CodigoPerCalculo").SetValue(IntToStr(periodo));
    tela_.Item("CodigoFuncContr").SetValue(IntToStr(contrato));
  });
}

void TnContratosConferencia::MudarPeriodo(const std::function<void()>& passo) {
  // Without the silence, setting the period would already read the contracts through
  // ValorAlterado, and they would be read twice.
  SemEventos(passo);
  BuscarFuncPeriodo();
}

void TnContratosConferencia::ValorAlterado(std::string_view alias) {
  // The value events work once the list exists (after the configuration).
  if (quieto_ || !lista_.Existe()) return;
  if (SameText(alias, "CodigoPerCalculo")) BuscarFuncPeriodo();
  else if (SameText(alias, "Ordenacao")) ReordenarFunc();
}

}  // namespace staffdesk
