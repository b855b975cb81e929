#pragma once
// Procedure 008: the night additional, the union's night percentage of the
// event's base, in the sequence of the percentage additionals; its base
// events are priced on the month's night hours, and night minutes launched
// for the event are paid at the hour values when the union pays the night
// additional by hour averages.
#include "wagecore/procedures/nmoxOProcedBaseAdicional.h"

class TmoxOProced008 : public TmoxOProcedBaseAdicional {
 public:
  TmoxOProced008();
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo,
                    std::int8_t ASinal) override;
  void MontarBase(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;

  // A leave of the period whose situation keeps the monthly schedule
  // (situation column 9 "1").
  bool PegarEscalaSemConsiderarAfastamento();
  // The union pays the night additional by hour averages (column 117 = 2).
  bool EhMediaTipoAdicNoturno();

 protected:
  double Percentual(std::string& ATexto) override;

 private:
  // The amount of a base row of one of this procedure's types; false when
  // the framework's own rule takes the row.
  bool ValorTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, double& AValor);

  bool FConsiderarEscalaMensalSemAfast = false;
};
