#pragma once
// The eSocial generation flag of an employee's calculated period
// (FUNCPERCALCULO.GERARESOCIAL): 0 nothing goes to eSocial, 1 the ordinary
// case, 2 pay that belongs to the termination.
#include "wagecore/results/nmoxOFormaEnvioeSocial.h"

class TnValidarGerarEsocialFuncPerCalculo {
 public:
  explicit TnValidarGerarEsocialFuncPerCalculo(const TDadosGerarEsocialFuncPerCalculo& dados) : FDados(dados) {}

  // The value of the flag for the data given.
  int RetornaValorGerarEsocialFuncPerCalc();
  // Decides the flag and writes it, in a transaction of its own (joined to
  // one already open); nothing is written when a statement fails.
  void UpdateGerarEsocialFuncPerCalculo();

 private:
  int RetornaValorFolhaNormal();
  int RetornaValorFolhaComplementar(int tipoDctoCompl);
  int CalculaValorRescisaoComplementar(int tipoRescisao);
  bool EhComplementarRescisaoDiferencaFolha(int tipoDctoCompl);
  bool EhFuncionarioDemitido() const { return FDados.FDataDemFunc > 0; }
  bool CompetenciaIgualDataDemissao() const;
  bool ExisteCalculoDissidioNaDemissao() const;

  TDadosGerarEsocialFuncPerCalculo FDados;
};
