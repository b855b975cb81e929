#pragma once
// The hours of the monthly period that holds a leave date, recomputed while
// the leave is recorded: when they cannot be, the user is shown the
// scheduled working time and may go back and change the entry.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Variant.h"

class TCalculoConsulta;

class TnMoxUtilValidarDataAfastamento {
 public:
  TnMoxUtilValidarDataAfastamento();
  ~TnMoxUtilValidarDataAfastamento();
  TnMoxUtilValidarDataAfastamento(const TnMoxUtilValidarDataAfastamento&) = delete;
  TnMoxUtilValidarDataAfastamento& operator=(const TnMoxUtilValidarDataAfastamento&) = delete;

  void CarregarDados();
  // "Sim" to the question stops the caller silently (EAbort).
  void ExecutarValidacao();

  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  std::string CodigosTipoAula;
  int Complementar = 0;
  pl::TDateTime DataAfastamento = 0;
  bool ExistePerCalc() const { return FExistePerCalc; }
  int CodigoPerCalc() const { return FCodigoPerCalc; }
  TCalculoConsulta& CalculoConsulta() const { return *FCalculoConsulta; }

 private:
  void BuscarInformacoesCompetencia();
  void AtribuirParametrosCalculo();
  void TratarMenssageErro();

  std::unique_ptr<TCalculoConsulta> FCalculoConsulta;
  int FCodigoPerCalc = 0;
  std::uint8_t FCodigoTipoCalc = 0;
  pl::TDateTime FCompet = 0, FDataFinal = 0, FDataInicial = 0;
  bool FExistePerCalc = false;
};
