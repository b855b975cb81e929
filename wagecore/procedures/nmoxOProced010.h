#pragma once
// Procedure 010: the attendance award, by the union's monthly rules or, for
// the award items of vacation, 13th salary and termination, by the
// employee's attendance code.
#include <cstdint>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/procedures/nmoxOProced070.h"

class TmoxOProced010 : public TmoxOProcedBase {
 public:
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo,
                    std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;

  // Monthly award on the union's rules.
  void CalcularAssiduidadeMensal(int ACodigoEvento);
  void EncontrarReferencia();
  void ProcessarSituacao1(int AHorasFaltas);
  void ProcessarSituacao2(int AHorasFaltas);
  void CalcularCaso1(int AHorasFaltas);
  int PegarValorTipoSituacao(TnTipoSit ATipoSit);
  bool GetAfastamentoDesconsiderar(TnTipoSit ATipoSit);

  // Award of the attendance code.
  void CalcularAssiduidadeFeriasRescisao13Sal(int ACodigoEvento);
  bool PodeCalcularAssiduidade();
  void PegarDataInicialEFinalFerias();
  int PegarTempoServicoMes(int ACodigoEmpresa, int ACodigoFuncContr, pl::TDateTime ADe, pl::TDateTime AAte);
  void CalcularAssiduidadeHoras(int ACodigoEvento);
  void CalcularAssiduidadeDias(int ACodigoEvento);
  void CalcularAssiduidadeValor(int ACodigoEvento);
  void CalcularAssiduidadePerc(int ACodigoEvento);
  void CalculaEvento(int ACodigoEvento);
  double PegarValorLimiteAssiduidade(double ALimite);

 private:
  // Sets the reference from the union (form 6 or 7: the fixed amount of
  // event 5056).
  void PegarReferencia(bool AValorFixo);
  double ValorEvento5056();
  void Formula(int ATipo);
  bool FeriasNoPeriodo(bool& AInicio, bool& AFim);

  TnAssiduidade FAssiduidade;
  pl::TDateTime FDataInicialFerias = 0, FDataFinalFerias = 0;
  double FValorAvos = 0;
};
