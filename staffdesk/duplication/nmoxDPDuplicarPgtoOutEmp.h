#pragma once
// "Duplicação Pgto. Outra Empresa": the payments to other companies of a
// source competence listed on a selection page (one header row per company),
// the marked ones copied with their services into a target competence, each
// payment date moved by the months between the two. The run is one
// transaction; each payment is copied whole (with its services) or not at all.
#include <span>
#include <string>
#include <memory>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

// Marking operations of the selection popup.
enum class TnSelecao { tnMarcar, tnDesmarcar, tnIverter };

class TnmoxDPDuplicarPgtoOutEmp : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;

  void SelecionarDados();
  void CarregarCurPagto();
  void Duplicar();
  virtual void Selecionar(TnSelecao operacao);
  // Enter or Space on the grid's current row.
  virtual void nDBGridKeyDown(int tecla);
  void nDBGridDblClick() { nDBGridKeyDown(13); }
  // The payment date of the copy.
  pl::TDateTime PreparaDataPgto(pl::TDateTime dataPgto) const;

  pl::TnClientDataSet& Selecao() { return nClientDataSet; }

 private:
  static const pl::ParamItemDef Form[];
  bool SelecionouRegistroDuplicar();
  bool EhLinhaEmpresa();
  void MostrarResultado(int quantidade);
  void ValidarPeriodoeSocial();
  // A grid mark typed or sent by a grid file, spread as the keys do.
  void AposMarcar();

  std::unique_ptr<pl::TnClientDataSet> FCurPgto;
  std::string FEmpresas, FEstabs, FClassifOrgan, FOutraEmp;
  pl::TDateTime FCompet = 0, FCompetDestino = 0;
  pl::TnToolButton* FActionDuplicar = nullptr;
  pl::TnToolButton* FToolButtonMarcar = nullptr;
  pl::TnClientDataSet nClientDataSet{"SELECAO"};
  bool marcando_ = false;
};

}  // namespace staffdesk
