#pragma once
// Links a selection of employee contracts of a company to an intermittent
// convocation: one FUNCCONTRINTERMITENTE row per employee that passes the
// checks, all committed together. Created with the suffix "Simul" by the
// convocation simulation, it links every selected employee and lists nothing.
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace staffdesk {

struct TParametrosProcessamento {
  int FCodigoConvocacao = 0;
  int FCodigoEmpresa = 0;
  std::string FCodigoFuncContr;
  pl::TDateTime FDataConvocacao = 0;
  pl::TDateTime FDataPgto = 0;
  pl::TDateTime FDataSituacao = 0;
  pl::Variant FHoraConvocacao;  // fraction of a day; null when not given
  pl::Variant FHoraSituacao;
  int FSituacao = 0;
  int FStatus = 0;
  pl::Variant FIndicativoLocal;
  pl::Variant FCodigoTipoLograd;
  std::string FLogradouro, FNumero, FComplemento, FBairro, FCep, FSiglaEstado;
  pl::Variant FCodigoMunic;
};

class TnmoxDPLancLoteFuncContrIntermitente : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  TParametrosProcessamento FParametrizacao;

 private:
  static const pl::ParamItemDef Form[];
  void LerParametros();
};

}  // namespace staffdesk
