#pragma once
// The value record of one collective-vacation receipt: one list of named,
// typed, nullable parameters that the receipt, leave and acquisition-period
// statements bind by name. The order of the list is part of that contract.
#include "platform/data/Params.h"

namespace staffdesk {

// name, declared type; in the order of the list.
#define FERIAS_COLETIVA_PARAMETROS(X)                                                                    \
  X(CodigoEmpresa, pl::ftInteger) X(CodigoFuncContr, pl::ftInteger) X(DataAfast, pl::ftTimeStamp)      \
  X(DataTermino, pl::ftTimeStamp) X(Seq, pl::ftInteger) X(QtdeHoraFalta, pl::ftInteger)                \
  X(HoraAfast, pl::ftInteger) X(CodigoSit, pl::ftInteger) X(DiasLicMedica, pl::ftInteger)              \
  X(HoraTermino, pl::ftInteger) X(DataPrevTermino, pl::ftTimeStamp) X(PerdeValeTransp, pl::ftString)   \
  X(QtdeValeTransp, pl::ftInteger) X(PerdeDSR, pl::ftString) X(PerdeFerias, pl::ftString)              \
  X(ExameRetorno, pl::ftString) X(Observ, pl::ftString) X(OrigemDado, pl::ftInteger)                   \
  X(DataInicial, pl::ftTimeStamp) X(DataInicialFerias, pl::ftTimeStamp)                                \
  X(DataFinalFerias, pl::ftTimeStamp) X(DiasFerias, pl::ftFloat) X(DiasAbono, pl::ftFloat)             \
  X(DataAbono, pl::ftDateTime) X(PagaAdto13, pl::ftString) X(DataPgto, pl::ftTimeStamp)                \
  X(DescAdto, pl::ftString) X(FormaGeracao, pl::ftInteger) X(DiasDobroFerias, pl::ftFloat)             \
  X(DiasDobroAbono, pl::ftFloat) X(TipoRecibo, pl::ftInteger) X(DataRetornoFerias, pl::ftTimeStamp)    \
  X(DataAviso, pl::ftTimeStamp) X(DataSolicAbono, pl::ftTimeStamp) X(DescontParcela, pl::ftString)     \
  X(NumeroParcela, pl::ftInteger) X(CompetInicial, pl::ftTimeStamp) X(SitPeriodo, pl::ftInteger)       \
  X(DiasAfast, pl::ftInteger) X(DiasServMilit, pl::ftInteger) X(DiasLicMatern, pl::ftInteger)          \
  X(DiasLicRem, pl::ftInteger) X(DiasFaltas, pl::ftInteger) X(DiasJaPagos, pl::ftFloat)                \
  X(DiasRemun, pl::ftFloat) X(DataFinal, pl::ftTimeStamp) X(DataLimPgto, pl::ftTimeStamp)              \
  X(DiasPremio, pl::ftFloat) X(CodigoUsuario, pl::ftInteger) X(DataHoraLcto, pl::ftTimeStamp)          \
  X(DiasEstabilidade, pl::ftTimeStamp) X(ConcessaoAbono, pl::ftInteger)                                \
  X(OrigemRetificacao, pl::ftInteger) X(EnviouAfastamentoeSocial, pl::ftInteger)                       \
  X(StatusEnvioeSocial, pl::ftInteger) X(SeqReciboFerias, pl::ftInteger) X(PagaUmTerco, pl::ftString)  \
  X(EnviarDataTerminoESocial, pl::ftString)

class TnMoxDadosFeriasColetiva {
 public:
  // Every parameter of the list, input, null.
  TnMoxDadosFeriasColetiva();

  // The list handed to the statements.
  pl::TParams& Params() { return FParams; }
  const pl::TParams& Params() const { return FParams; }

#define FERIAS_COLETIVA_PROPRIEDADE(nome, tipo) \
  pl::TParam& nome() { return FParams[ix##nome]; }
  FERIAS_COLETIVA_PARAMETROS(FERIAS_COLETIVA_PROPRIEDADE)
#undef FERIAS_COLETIVA_PROPRIEDADE

 private:
  enum Indice : int {
#define FERIAS_COLETIVA_INDICE(nome, tipo) ix##nome,
    FERIAS_COLETIVA_PARAMETROS(FERIAS_COLETIVA_INDICE)
#undef FERIAS_COLETIVA_INDICE
  };
  pl::TParams FParams;
};

}  // namespace staffdesk
