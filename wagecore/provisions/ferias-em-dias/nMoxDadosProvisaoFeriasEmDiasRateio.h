/*
 * Holds one share as plain in-memory data, with no loading or saving of its own. The constructor
 * fixes the key that ties the share to its provision record; the sequence, target codes and origin
 * are open members, while the amounts pass through setters that round on the way in. A caller
 * therefore builds the share first, fills in codes and amounts afterwards, and reads back the
 * rounded values. The user and the time stamp are not stored but worked out on request.
 */
#pragma once
// One apportionment share (other company or cost centre) of a vacation
// provision row. Amount setters round to 2 decimals.
#include <cstdint>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"

// A forward declaration is enough here because the constructor takes the record by reference; the
// .cpp includes the full type to read its keys.
class TnMoxDadosProvisaoFeriasEmDias;

class TnMoxDadosProvisaoFeriasEmDiasRateio {
 public:
  // Takes the five key values of the provision record; Seq 0, both codes
  // null, origin 1, every amount 0.
  explicit TnMoxDadosProvisaoFeriasEmDiasRateio(const TnMoxDadosProvisaoFeriasEmDias& dadosProvisao);

  // Static, so the same rounding can be applied to a value without having a share at hand.
  static double GetDouble(double valor);

  // The key has getters but no setters: a share can't be moved to another record through this
  // interface, only built anew from that record.
  int CodigoEmpresa() const noexcept { return FCodigoEmpresa; }
  int CodigoEstab() const noexcept { return FCodigoEstab; }
  int CodigoFuncContr() const noexcept { return FCodigoFuncContr; }
  pl::TDateTime DataInicial() const noexcept { return FDataInicial; }
  pl::TDateTime Compet() const noexcept { return FCompet; }

  // Stays 0 until the caller numbers the share; nothing in this class checks that the numbers are
  // unique.
  std::int16_t Seq = 0;
  pl::Variant CodigoOutEmpEmp = pl::Variant::Null();    // null: no other company
  pl::Variant CodigoCentroCusto = pl::Variant::Null();  // null: no cost centre
  std::int16_t OrigemDado = 1;

  // The logged user and the clock, read anew at every access.
  double CodigoUsuario() const;
  // Two calls can return different times, so a caller that needs one stamp for several uses must
  // keep the first result.
  pl::TDateTime DataHoraLancamento() const;

  double AjusteRemuneracao() const noexcept { return FAjusteRemuneracao; }
  // Rounding happens on each store, so adding through getter and setter rounds every partial sum:
  // three additions of 0.004 starting from 0 leave 0, while setting 0.012 once leaves 0.01.
  void SetAjusteRemuneracao(double valor) { FAjusteRemuneracao = GetDouble(valor); }
  double AjusteTercoFerias() const noexcept { return FAjusteTercoFerias; }
  void SetAjusteTercoFerias(double valor) { FAjusteTercoFerias = GetDouble(valor); }
  double AjusteFGTS() const noexcept { return FAjusteFGTS; }
  void SetAjusteFGTS(double valor) { FAjusteFGTS = GetDouble(valor); }
  double AjusteINSS() const noexcept { return FAjusteINSS; }
  void SetAjusteINSS(double valor) { FAjusteINSS = GetDouble(valor); }
  double AjustePIS() const noexcept { return FAjustePIS; }
  void SetAjustePIS(double valor) { FAjustePIS = GetDouble(valor); }
  double ProvisaoMesRemuneracao() const noexcept { return FProvisaoMesRemuneracao; }
  void SetProvisaoMesRemuneracao(double valor) { FProvisaoMesRemuneracao = GetDouble(valor); }
  double ProvisaoMesTercoFerias() const noexcept { return FProvisaoMesTercoFerias; }
  void SetProvisaoMesTercoFerias(double valor) { FProvisaoMesTercoFerias = GetDouble(valor); }
  double ProvisaoMesFGTS() const noexcept { return FProvisaoMesFGTS; }
  void SetProvisaoMesFGTS(double valor) { FProvisaoMesFGTS = GetDouble(valor); }
  double ProvisaoMesINSS() const noexcept { return FProvisaoMesINSS; }
  void SetProvisaoMesINSS(double valor) { FProvisaoMesINSS = GetDouble(valor); }
  double ProvisaoMesPIS() const noexcept { return FProvisaoMesPIS; }
  void SetProvisaoMesPIS(double valor) { FProvisaoMesPIS = GetDouble(valor); }
  double DiferencaPagamentoRemuneracao() const noexcept { return FDiferencaPagamentoRemuneracao; }
  void SetDiferencaPagamentoRemuneracao(double valor) { FDiferencaPagamentoRemuneracao = GetDouble(valor); }
  double DiferencaPagamentoTercoFerias() const noexcept { return FDiferencaPagamentoTercoFerias; }
  void SetDiferencaPagamentoTercoFerias(double valor) { FDiferencaPagamentoTercoFerias = GetDouble(valor); }
  double DiferencaPagamentoFGTS() const noexcept { return FDiferencaPagamentoFGTS; }
  void SetDiferencaPagamentoFGTS(double valor) { FDiferencaPagamentoFGTS = GetDouble(valor); }
  double DiferencaPagamentoINSS() const noexcept { return FDiferencaPagamentoINSS; }
  void SetDiferencaPagamentoINSS(double valor) { FDiferencaPagamentoINSS = GetDouble(valor); }
  double DiferencaPagamentoPIS() const noexcept { return FDiferencaPagamentoPIS; }
  void SetDiferencaPagamentoPIS(double valor) { FDiferencaPagamentoPIS = GetDouble(valor); }
  double PagoRemuneracao() const noexcept { return FPagoRemuneracao; }
  void SetPagoRemuneracao(double valor) { FPagoRemuneracao = GetDouble(valor); }
  double PagoTercoFerias() const noexcept { return FPagoTercoFerias; }
  void SetPagoTercoFerias(double valor) { FPagoTercoFerias = GetDouble(valor); }
  double PagoFGTS() const noexcept { return FPagoFGTS; }
  void SetPagoFGTS(double valor) { FPagoFGTS = GetDouble(valor); }
  double PagoINSS() const noexcept { return FPagoINSS; }
  void SetPagoINSS(double valor) { FPagoINSS = GetDouble(valor); }
  double PagoPIS() const noexcept { return FPagoPIS; }
  void SetPagoPIS(double valor) { FPagoPIS = GetDouble(valor); }
  double SaldoFinalINSS() const noexcept { return FSaldoFinalINSS; }
  void SetSaldoFinalINSS(double valor) { FSaldoFinalINSS = GetDouble(valor); }
  double TransferenciaFilialInss() const noexcept { return FTransferenciaFilialInss; }
  void SetTransferenciaFilialInss(double valor) { FTransferenciaFilialInss = GetDouble(valor); }
  // Goes through the same 2-decimal rounding as the money amounts, so 33.333 is kept as 33.33.
  double PercentualRateio() const noexcept { return FPercentualRateio; }
  void SetPercentualRateio(double valor) { FPercentualRateio = GetDouble(valor); }

 private:
  // The constructor overwrites these five defaults with the record's values.
  int FCodigoEmpresa = 0;
  int FCodigoEstab = 0;
  int FCodigoFuncContr = 0;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FCompet = 0;
  // The amounts from here on are not touched by the constructor, so a share whose setters were
  // never called reads as 0 in each of them.
  double FAjusteRemuneracao = 0;
  double FAjusteTercoFerias = 0;
  double FAjusteFGTS = 0;
  double FAjusteINSS = 0;
  double FAjustePIS = 0;
  double FProvisaoMesRemuneracao = 0;
  double FProvisaoMesTercoFerias = 0;
  double FProvisaoMesFGTS = 0;
  double FProvisaoMesINSS = 0;
  double FProvisaoMesPIS = 0;
  double FDiferencaPagamentoRemuneracao = 0;
  double FDiferencaPagamentoTercoFerias = 0;
  double FDiferencaPagamentoFGTS = 0;
  double FDiferencaPagamentoINSS = 0;
  double FDiferencaPagamentoPIS = 0;
  double FPagoRemuneracao = 0;
  double FPagoTercoFerias = 0;
  double FPagoFGTS = 0;
  double FPagoINSS = 0;
  double FPagoPIS = 0;
  double FSaldoFinalINSS = 0;
  double FTransferenciaFilialInss = 0;
  double FPercentualRateio = 0;
};
