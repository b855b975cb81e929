#pragma once
// Procedure 023: hour average of the earlier calculations of the base
// events, over a window that depends on the averaged event.
#include "wagecore/averages/nmoxOProcedBaseMediaHora.h"

class TmoxOProced023 : public TmoxOProcedBaseMediaHora {
 public:
  TmoxOProced023();
  void CarregarVetorNormal(int ACodigoEventoRef, int ACodigoEventoUtil, int ATipo, std::int8_t ASinalEvento) override;

 private:
  struct TJanela {
    pl::TDateTime Inicio = 0;
    pl::TDateTime Fim = 0;
    bool Cortada = false;
    int DivisorAntes = 0;
  };
  // Decides the window; false when the averaged event gets no average.
  bool DecidirJanela(TJanela& AJanela);
  void CarregarMeses(int ACodigoEventoRef, int ACodigoEventoUtil, int ATipo, std::int8_t ASinalEvento,
                     const TJanela& AJanela);
  bool EhCalcRescisaoEQuantMesMediaMaiorConfNoSind(bool APrimeiroRemovido, pl::TDateTime ACompet);
  bool ExisteNaListaVetMedia(pl::TDateTime ACompet) const;
  bool ExisteNaListaVetMediaTmp(pl::TDateTime ACompet) const;
};
