#pragma once
// A vacation may not start in the two days before a holiday or a weekly paid
// rest day: none of its first three days may be one.
#include <string>

#include "platform/core/Variant.h"

struct TnDiaFerias {
  pl::TDateTime FDia = 0;
  bool FStatusDia = true;  // the day may be a vacation start day
};

struct TnDataFeriasValida {
  TnDiaFerias FPrimeiroDiaFerias, FSegundoDiaFerias, FTerceiroDiaFerias;
};

class TnMoxUtilValidarDataInicialFerias {
 public:
  void ValidarDataInicialFerias();
  bool VerificarDataInicialFerias() const;
  bool EhOrigemValida() const;
  void VerificarSeExisteFeriadoOuDSRPrimeirosTresDiasFerias();

  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  pl::TDateTime DataInicialFerias = 0;
  bool DataInicialFeriasValida = false;
  std::string NomeOrigem;  // the calling screen
  bool EhCloud = false;    // the hosted edition
  bool PrimeiroDiaFerias() const { return FDataFerias.FPrimeiroDiaFerias.FStatusDia; }
  bool SegundoDiaFerias() const { return FDataFerias.FSegundoDiaFerias.FStatusDia; }
  bool TerceiroDiaFerias() const { return FDataFerias.FTerceiroDiaFerias.FStatusDia; }

 private:
  void InicializarVariaveis();
  bool PegarStatusDiaFerias(pl::TDateTime dia) const;
  void AlertarUsuario();

  int FCodigoEscala = 0;
  int FCodigoTabelaFeriado = 0;
  TnDataFeriasValida FDataFerias;
};
