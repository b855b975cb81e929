#pragma once
// Procedure 092: average of the hours of the base events, weighted by the
// base event's percentage, over the union's value-average window, paid with
// vacation, the 13th salary, leaves and terminations.
#include "wagecore/averages/nmoxOProcedBaseMediaHora.h"

class TmoxOProced092 : public TmoxOProcedBaseMediaHora {
 public:
  TmoxOProced092();

  void CalcularTipo(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  bool DesconsiderarMenorValorProporcional() override;
  void CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) override;
  void CarregarDadosMedia() override;

  // Shared rule of the procedure frame: the last receipt is proportional and indemnified.
  std::function<bool(const TDadosFerias&)> FReciboFeriasProporcionalInd;

 private:
  bool ExisteNaListaVetMedia(pl::TDateTime ACompet) const;
  // The months of the window with calculations but no hours of the base event.
  void MesesSemHoras(const TJanelaMedia& AJanela);
  // Overdue vacation of a termination, each receipt with its own average.
  void FeriasVencidas(int ACodigoEvento, double ABase, double ADivisorRefer);
};
