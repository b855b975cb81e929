#pragma once
// Procedure 082: the FGTS deposit events. The base comes from the FGTS
// accumulator by the event's structure and takes the contract type's rate;
// in terminations the deposits are collected for the FGTS guide, the FGTS
// of the previous month is fetched and the termination fine is computed.
#include <optional>

#include "wagecore/procedures/nmoxOProcedBaseImpostos.h"

class TmoxOProced082 : public TmoxOProcedBaseImpostos {
 public:
  bool CalcularEvento(int ACodigoEvento) override;
  void CalcularRateio(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfCalculo; }
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfFerias; }
  void AplicarPercRateio(TDadosRateio& ADadosRateio, TDadosEvento& ADadosEvento, double APercentual) override;

  // Collective-agreement integration of structure "98.01.16".
  void AcumularDissidios();
  // A termination whose cause issues the FGTS guide.
  bool EhRescisaoEEmiteGRFC();

 private:
  bool EscolherBase(int ACodigoEvento, const std::string& AEstrut);
  void AplicarAliquotas(int ACodigoEvento, const std::string& AEstrut);
  static bool EhDepositoDoMes(const std::string& AEstrut);
  void VerdeAmarelo(const std::string& AEstrut);
  void Complemento13Dezembro();
  void LeituraComplementar(int ACodigoEvento);
  void AcumularTipoIntegracao(int ATipoIntegracao, int ACodigoEvento);
  void BaseMulta();
  void AcumularRescisao(int ACodigoEvento, const std::string& AEstrut);
  void CalcularMulta();
  double BaseDoAcumulador(double AValor, int AAcumulador, int ATipo);

  bool FMulta = false;  // the event is the termination fine
  // The event's deposit as the rates gave it (without the additional rate),
  // what the termination's deposits add up for the fine; none when the rates
  // did not set it.
  std::optional<double> FDeposito;
};
