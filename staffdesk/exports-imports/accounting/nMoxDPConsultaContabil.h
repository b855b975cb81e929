#pragma once
// The accounting consultation screen ("Consulta Contabilização"): runs the
// consultation into its grid and presents the entries grouped by origin,
// with the debit and credit sums of each group, the origins that do not
// balance marked by a star and a highlight style, in two column sets
// (payroll and accounting, or accounting only).
#include <memory>
#include <span>
#include <string>

#include "platform/screens/Variantes.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxDPConsultaContabil : public pl::TnDMDovodOrozacxTab {
 public:
  TnMoxDPConsultaContabil();
  ~TnMoxDPConsultaContabil() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // Columns shown by the print model and the cost-centre choice.
  void ConfigurarColunas();
  // The style of a data row by its warning type: "divergente" (1),
  // "advertencia" (2 and 3), "normal" (0).
  static std::string EstiloLinha(int tipoAdvertencia);
  // The heading of an origin's group: a value ending with "*" becomes
  // caption + " : " + the value without it.
  static std::string TextoGrupo(const std::string& caption, const std::string& valor);

  pl::TnClientDataSet& Cursor() { return *nClientDataSet; }
  pl::TnClientDataSet& Grupos() { return *cdsGrupos; }

 private:
  void MontarGrupos();

  std::unique_ptr<pl::TnClientDataSet> nClientDataSet;
  // One row per origin: its heading, style and sums (the group footers).
  std::unique_ptr<pl::TnClientDataSet> cdsGrupos;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
