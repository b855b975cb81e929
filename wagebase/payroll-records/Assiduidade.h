#pragma once
// The attendance award of an attendance code: the rule version in force at
// a date, as the award procedures read it.
#include "platform/core/DateUtils.h"

// Premium and payment conditions of an attendance code.
struct TnAssiduidade {
  int FormaCalculo = 0;  // 1/5 percentage, 2/6 days, 3/7 value, 4/8 hours
  double RefHoras = 0;   // minutes
  double RefDia = 0;
  double RefValor = 0;
  double RefPerc = 0;
  double LimiteValor = 0;  // 0: no maximum
  int PagarFerias = 0;  // 1: ceiling by the base when a vacation starts in the period; 2: none with vacation
  int PagarRescisao = 0;  // termination rule 1 to 4
  bool PagarDecTerceiro = false;
  bool LimitarTempoServico = false;
  double MesTempoServ = 0;  // minimum service months
  int Codigoassiduidade = 0;
  int CodigoSit = 0;
  bool LimitarValor = false;
  int RefHorasInicial = 0, RefHorasFinal = 0, RefDiaInicial = 0, RefDiaFinal = 0;
};

// The rule of the code in force at `ADataFinal` (the latest version that
// starts by then); all zero when the code has none.
TnAssiduidade PegarPremioAssiduidade(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoAssiduidade,
                                     pl::TDateTime ADataInicial, pl::TDateTime ADataFinal, int ATipoCalculo);
// Whether the code's latest rule pays the award on the return from vacation.
bool PagarAssiduidadeRetornoFerias(int ACodigoAssiduidade);
