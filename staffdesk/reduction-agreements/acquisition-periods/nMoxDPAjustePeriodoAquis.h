#pragma once
// Administrator utility: moves one contract's vacation data from an
// acquisition period recorded with a wrong first day to the correct one,
// adds its days to the correct period and clears the wrong one, in one
// transaction, after the warning that it cannot be undone.
#include <memory>
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/screens/DM.h"

namespace pl {
class TAutoExecBlockCommand;
}

namespace staffdesk {

class TnMoxDPAjustePeriodoAquis : public pl::TnDMDovodOroza {
 public:
  TnMoxDPAjustePeriodoAquis();
  ~TnMoxDPAjustePeriodoAquis() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void ValidarDado() override;
  void Executar() override;

 private:
  void VerificarAdministrador() const;
  void ProcessarAjuste();
  int PegarSeqReciboFerias() const;

  int FCodigoEmpresa = 0;
  pl::TDateTime FDataIniCorreta = 0;
  pl::TDateTime FDataIniErrada = 0;
  std::string FCodigoFuncContrato;
  std::unique_ptr<pl::TAutoExecBlockCommand> FBlockCommand;
  int FSeqReciboFerias = 0;
};

}  // namespace staffdesk
