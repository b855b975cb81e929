#pragma once
// Postings into previous periods: from its parameters it selects the
// employees, loads the event grid and, when the company calculates
// absences, the absence grid, and leads through a wizard with one page per
// employee showing that employee's rows. Leaving the record page (or the
// save action) records the events, then the absences.
#include <memory>
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/screens/Variantes.h"

class TnFrmWizard;

namespace staffdesk {

class TnMoxDPLctoEvento;
class TnMoxDPLctoAfast;

class TnMoxDPGerarLctoHoras : public pl::TnDMDovodOrozaTab {
 public:
  TnMoxDPGerarLctoHoras();
  ~TnMoxDPGerarLctoHoras() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Executar() override;
  void actGravarExecute(void* sender = nullptr) override;

  // The wizard's buttons, as the clerk clicks them.
  virtual void Avancar();
  virtual void Voltar();
  virtual void Finalizar();

  TnFrmWizard* Wizard() const { return FFrmWizard.get(); }
  TnMoxDPLctoEvento& TelaEventos() const { return *FDMEvento; }
  TnMoxDPLctoAfast* TelaAfastamentos() const { return FLancarAfastamentos ? FDMAfast : nullptr; }
  bool LancarAfastamentos() const { return FLancarAfastamentos; }
  bool GravouDados() const { return FGravouDados; }
  int CodigoFuncContrPagina() const { return FCodigoFuncContr; }
  // The message panel ("" when hidden) and whether the grids show.
  const std::string& MensagemPainel() const { return FMensagem; }
  bool GradesVisiveis() const { return FGradesVisiveis; }
  bool FormFechado() const { return FFormFechado; }
  int AbaAtiva() const { return FAbaAtiva; }

 private:
  static const pl::ParamItemDef Form[];
  void CarregarFuncionarios();
  void MontarWizard();
  void AplicarEstadoPagina();
  void PaginaMostrada();
  int UltimaPag() const;
  int GravarPag() const { return UltimaPag() - 1; }

  std::unique_ptr<TnFrmWizard> FFrmWizard;
  std::unique_ptr<pl::TnFrm> FFormLcto;
  std::unique_ptr<pl::TnClientDataSet> FCurContrato;
  TnMoxDPLctoEvento* FDMEvento = nullptr;
  TnMoxDPLctoAfast* FDMAfast = nullptr;
  pl::TDateTime FCompetIni = 0;
  pl::TDateTime FCompetFim = 0;
  int FCodigoEmpresa = 0;
  int FCodigoFuncContr = 0;
  bool FGravouDados = false;
  bool FLancarAfastamentos = false;
  bool FGradeAfastCriada = false;
  std::string FMensagem;
  bool FGradesVisiveis = false;
  bool FFormFechado = false;
  int FAbaAtiva = 0;
};

}  // namespace staffdesk
