#pragma once
// The Coordigualdade file the labour prosecution service asks of employers:
// one line per employee paid the salary event in a calculation period, with
// the establishment, sex, age, race or colour, education, occupation,
// apprenticeship, salary, hours and years of service.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPGerarCoordigualdadeMPT : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  int CodigoPerCalculo() const { return FCodigoPerCalculo; }
  const std::string& CodigoEmpresa() const { return FCodigoEmpresa; }
  const std::string& CodigoEstab() const { return FCodigoEstab; }
  const std::string& CodigoFuncContr() const { return FCodigoFuncContr; }
  const std::string& CodigoTipoContr() const { return FCodigoTipoContr; }
  const std::string& Diretorio() const { return FDiretorio; }

 private:
  static const pl::ParamItemDef Form[];
  void GerarArquivo();

  int FCodigoPerCalculo = 0;
  std::string FCodigoEmpresa;
  std::string FCodigoEstab;
  std::string FCodigoFuncContr;
  std::string FCodigoTipoContr;
  std::string FDiretorio;
};

}  // namespace staffdesk
