#pragma once
// Checks a vacation-receipt entry runs before the receipt is stored: partial
// vacations before the acquisition period is complete, and the minimum
// lengths of split vacations. Each raises pl::Exception when it refuses.
#include <cstdint>
#include <memory>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

// The right that lets a user enter a partial vacation of an acquisition
// period that is not complete yet.
inline constexpr const char* kDireitoFeriasParciaisPeriodoNaoVencido =
    "DireitoMoxUsuarioIncereFeriasParciaisPeriodoNaoVencido";

class TnMoxUtilFeriasPeriodoAquisitivo {
 public:
  TnMoxUtilFeriasPeriodoAquisitivo();
  ~TnMoxUtilFeriasPeriodoAquisitivo();

  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoFuncContr = 0;
  pl::TDateTime DataInicialFerias = 0;  // first day of the vacation entered
  pl::TDateTime DataInicial = 0;        // start of the acquisition period
  std::int32_t DiasDireitoTotal = 0;    // days of entitlement
  double DiasJaPago = 0;
  double DiasAbonoJaPago = 0;
  double DiasFerias = 0;  // vacation days of this receipt
  double DiasAbono = 0;   // bonus days of this receipt

  // Raises when the user may not enter this partial vacation yet.
  void ObterDireitoInserirFeriasAntesPeriodoVencido();

 private:
  void CarregarCursorPeriodoAquisitivo();
  bool GetFeriasPeriodoAquisitivoNaoVencido() const;
  static bool GetUsuarioPodeIncluirFeriasParciaisComPeriodoNaoVencido();

  std::unique_ptr<pl::TnClientDataSet> FPeriodoAquisitivo;
};

class TnMoxUtilValidaDiasFerias {
 public:
  TnMoxUtilValidaDiasFerias();
  ~TnMoxUtilValidaDiasFerias();

  std::int32_t CodigoFuncContr = 0;
  double DiasDireito = 0;  // entitlement of the acquisition period
  double DiasSaldo = 0;
  double DiasJaPago = 0;   // days already taken in the period
  pl::TDateTime DataFinalFerias = 0;
  pl::TDateTime DataInicialFerias = 0;
  pl::TDateTime DataInicial = 0;  // start of the acquisition period
  std::int32_t CodigoEmpresa = 0;
  std::int32_t DiasFerias = 0;  // vacation days of this receipt
  double DiasAbonoJaPago = 0;
  double DiasAbono = 0;  // bonus days of this receipt

  // Only while the host's "gUtilLimiteMinFerias" is "1": raises when this
  // receipt or the balance it leaves is below the legal minimums.
  void ValidarQtdeDiasFerias();

 private:
  void CarregarCursorPeriodoAquisitivo();
  void ValidarMinimoCincoDias() const;

  std::unique_ptr<pl::TnClientDataSet> FPeriodoAquisitivo;
  bool FDiasFeriasMaior14RecibosAnteriores = false;
};
