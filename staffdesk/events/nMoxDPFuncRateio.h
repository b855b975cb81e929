#pragma once
// One apportionment entered for many contracts at once: the lines (other
// company, cost centre, class type, percentage) typed once in a grid and,
// on Save, written for every contract selected by establishment, organogram
// and contract as its apportionment from the initial competence, replacing
// what it had at that competence. The percentages add up to 100.
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

// The other company's default cost centre (OUTRAEMPEMP), 0 when none.
std::int64_t BuscarCentroCustoPadrao(int empresa, int outraEmpresa);

class TnMoxDPFuncRateio : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void Refresh() override;
  void actGravarExecute(void* sender = nullptr) override;
  void actCancelarExecute(void* sender = nullptr) override;

  void OnExitCODIGOOUTEMP(pl::TnClientDataSet& ds);
  pl::TnClientDataSet& Grade() { return nClientDataSet; }
  // The running total of the grid and its display.
  double TotalPercentual() const;
  const std::string& ValorTotalPercentual() const { return FEdtValorTotalPercentual; }

 private:
  void CriarDataSet();
  void CriarTotalizador();
  void AtualizarTotal();
  void nClientDataSetBeforePost(pl::TnClientDataSet& ds);

  pl::TnClientDataSet nClientDataSet{"Rateio"};
  std::string FEdtValorTotalPercentual = "0,00";
  bool outraEmpresa_ = false, gerencial_ = false, professor_ = false;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
