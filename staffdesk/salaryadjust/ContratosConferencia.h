#pragma once
// The contracts of the period on an agreement check screen: read when the
// period changes, kept in the order chosen in "Ordenacao", walked with the
// contract buttons, and the screen run again for the contract shown.
#include <functional>
#include <string_view>

#include "staffdesk/frame/GradeEventosCalculo.h"

namespace staffdesk {

class TnConferenciaCalcDissidio;

class TnContratosConferencia {
 public:
  // `executar`: the screen's run for the contract shown.
  TnContratosConferencia(TnConferenciaCalcDissidio& tela, std::function<void()> executar);

  // Reads the period's contracts and orders them again (also when the read fails).
  void BuscarFuncPeriodo();
  // Re-indexes by the panel's order and stands on the panel's contract.
  void ReordenarFunc();
  // The panel and the screen take the list's contract; the run follows.
  void AtualizaFunc();
  // The run deferred after a move; without a window it runs at once. A
  // panel not complete yet (a parameter error) leaves it to the clerk's run.
  void ReiniciarTemporizador();
  // "Contrato Anterior" / "Próximo Contrato" after the frame's step.
  void Mover(bool proximo);
  // After a run: the list stands on the panel's contract when it lists it.
  void Reposicionar();
  // A period move of the frame (`passo`), then the contracts of the new
  // period; the period's value event stays quiet meanwhile.
  void MudarPeriodo(const std::function<void()>& passo);
  // The value events: a new period reads its contracts, a new order sorts them.
  void ValorAlterado(std::string_view alias);
  // Sets items without their value events.
  void SemEventos(const std::function<void()>& passo);
  // Company, period and contract into the panel, without value events.
  void ColocarNoPainel(int empresa, int periodo, int contrato);

  TnListaContratosPeriodo& Lista() { return lista_; }
  // Run after each AtualizaFunc (the screen's own enabled states).
  std::function<void()> AoMostrar;
  int Execucoes() const { return execucoes_; }

 private:
  int Painel(const char* alias) const;

  TnConferenciaCalcDissidio& tela_;
  std::function<void()> executar_;
  TnListaContratosPeriodo lista_;
  int execucoes_ = 0;
  bool quieto_ = false;
};

}  // namespace staffdesk
