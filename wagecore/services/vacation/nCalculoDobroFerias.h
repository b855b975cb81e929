#pragma once
// Vacation days enjoyed after the concession period are paid double: how
// many of a receipt's days, split between enjoyed and sold days ("abono").
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

class TnCalculoDobroFerias {
 public:
  void CalcularDiasDobroFeriasAbono();

  int DiasDobroAbono = 0;   // result
  int DiasAbono = 0;
  int DiasDobroFerias = 0;  // result
  int DiasFerias = 0;
  std::string CodigoEmpresa;     // a whole number
  std::string CodigoFuncContr;   // a whole number
  pl::TDateTime DataAbono = 0;
  pl::TDateTime DataFinalFerias = 0;
  pl::TDateTime DataInicial = 0;  // start of the acquisition period
  pl::TDateTime DataInicialFerias = 0;
  std::vector<pl::TDateTime> DatasDesconsiderar;
  bool CalculandoProgramadas = false;
  bool ExisteCalculoParaEfetuar = false;  // result
  bool Importacao = false;
  bool ModoTeste = false;
  bool PodeConfigurarVisual = false;
  bool SimuladoPeloVroz = false;
  bool Simulado = false;

 private:
  void PreencherDataLimitePgto();
  void PreencherDataLimiteDobro();
  bool VerificarSeEfetuaCalculo() const;
  void CalcularDiasDobro();
  bool VerificarDiasDobroMaiorQuePadraoParaCalculo() const { return FDiasDobro > 30; }
  void CalcularDobro();

  int FDiasDobro = 0;
  pl::TDateTime FDataLimiteDobro = 0;
  std::optional<pl::TDateTime> FDataLimitePgto;
};
