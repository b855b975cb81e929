#pragma once
// "Apurar Horas do Funcionário": runs the time-clock tally for the employees
// of a company with a time-clock sheet for a period, lists the events with
// their minutes, posts them as variable events of a calculation period and
// hands the list to the report of the generated events.
#include <memory>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {
class TnAviso;
class TnClientDataSet;
}

namespace staffdesk {

class TControlePonto;

// Six punches of a day (-1: empty) and its date.
struct TBatidas {
  int HE1 = -1, HS1 = -1, HE2 = -1, HS2 = -1, HE3 = -1, HS3 = -1;
  pl::TDateTime DataIni = 0;
  void IncializarBatidas() { *this = TBatidas{}; }
  bool VerificarExistenciaBatidas() const {
    return !(HE1 == -1 && HS1 == -1 && HE2 == -1 && HS2 == -1 && HE3 == -1 && HS3 == -1);
  }
  bool VerificarSaldoBatidasZerado() const { return HE1 + HS1 + HE2 + HS2 + HE3 + HS3 == 0; }
};

class TnmoxDPPontoApuracao : public pl::TnDMDovodOroza {
 public:
  TnmoxDPPontoApuracao();
  ~TnmoxDPPontoApuracao() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  pl::TnClientDataSet& cdsEventos() { return *FcdsEventos; }
  pl::TnClientDataSet& cdsApuracao() { return *FcdsApuracao; }
  // The report of the generated events may run (set from Imprimir by each run).
  bool RelatorioPontoEventosHabilitado() const { return FRelatorioHabilitado; }

 private:
  static const pl::ParamItemDef Form[];
  void PreencherApuracao();
  void LancarEventosVariaveis();

  bool FLancar = false;
  bool FRelatorioHabilitado = false;
  std::unique_ptr<pl::TnAviso> FAviso;
  std::unique_ptr<TControlePonto> ControlePonto;
  TBatidas FBatida;
  std::unique_ptr<pl::TnClientDataSet> FcdsEventos, FcdsApuracao, FCdsBatidaPonto;
};

}  // namespace staffdesk
