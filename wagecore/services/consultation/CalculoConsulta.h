#pragma once
// Consultation of one employee's hours per situation for a period: the
// pre-calculation of hours run on a container of its own, without the
// calculation and without writing anything.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
class TnFraProgresso;
class TParams;
}  // namespace pl

class TCalculoContainer;

class TCalculoConsulta {
 public:
  TCalculoConsulta();
  ~TCalculoConsulta();
  TCalculoConsulta(const TCalculoConsulta&) = delete;
  TCalculoConsulta& operator=(const TCalculoConsulta&) = delete;

  // Loads the employee's cursors into the container (refreshing those of an
  // earlier run) and runs the pre-calculation. The load transaction is
  // read-only and ends in every case.
  void Executar();

  TCalculoContainer& Container() const { return *FContainer; }
  const pl::TParams& Params() const { return *FParams; }

  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  pl::TDateTime DataInicial = 0;
  pl::TDateTime DataFinal = 0;
  pl::TDateTime Compet = 0;
  int CodigoPerCalc = 0;  // 0 or less: the dates and type above are used
  int Complementar = 0;   // termination consultation only
  // Teacher class types (a selection of codes and ranges); empty: all.
  std::string CodigosTipoAula;

  // 1 for an ordinary consultation, 60 for a termination.
  void SetCodigoTipoCalc(std::uint8_t tipo) { FCodigoTipoCalc = tipo; }
  std::uint8_t CodigoTipoCalc() const { return FCodigoTipoCalc; }
  int CodigoPerCalcCompl() const { return FCodigoPerCalcCompl; }
  std::uint8_t CodigoTipoCalcCompl() const { return FCodigoTipoCalcCompl; }

  // The Monday and the Sunday of a date's week, as the pre-calculation
  // counts weeks.
  static pl::TDateTime SegundaFeira(pl::TDateTime data);
  static pl::TDateTime Domingo(pl::TDateTime data);

 private:
  void PreparaCalculo();
  void CriarCursores();
  void CarregarCursoresProfessor();
  void CarregarRescisao();
  void Passo(const char* texto);

  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  std::unique_ptr<pl::TParams> FParams;
  std::unique_ptr<pl::TnClientDataSet> cPeriodoCalculo;
  std::unique_ptr<TCalculoContainer> FContainer;
  int FCodigoPerCalcCompl = 0;
  std::uint8_t FCodigoTipoCalcCompl = 0;
  std::uint8_t FCodigoTipoCalc = 1;
};
