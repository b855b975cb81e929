#pragma once
// The percentage salary adjustment as three wizard pages: the parameters
// (selection and options), the salary bands, which generate the draft batch,
// and the draft, reviewed and made effective. Each page reads its panel into
// the adjustment's parameters record and runs the operations the factory
// gives. A small wizard runs the three in order with one set of values.
#include <span>
#include <string>
#include <string_view>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/screens/Wizard.h"

namespace staffdesk {

class TReajustePercentParams;

// What the three pages share: the thirty items, the wizard control and the
// operations of the factory.
class TnMoxDPReajustePercentPagina : public pl::TnDMDovodOroza, public pl::IWizardItem {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;

  void SetControl(pl::IWizardControl* controle) override { FWizardControl = controle; }
  void Show() override {}
  void Hide() override {}

  // The extra condition of an item's look-up ("" none): the pending batches
  // of pCodigoLote are the percentage ones.
  virtual std::string ConsultFiltroAdic(std::string_view alias) const;
  // Runs the operation of a type code with a record read from the panel.
  void ExecutarTipo(int tipo, pl::TnClientDataSet* ds, pl::ITreeMessager* arvore);

 protected:
  // The band and draft pages show no item: their values come from the wizard.
  virtual bool ItensOcultos() const { return true; }
  // The active company, when no company is typed.
  void EmpresaAtivaPadrao();
  // Refuses (for the item) a salary item past what the calculation holds.
  void ConferirValoresDigitados();
  pl::IWizardControl* FWizardControl = nullptr;
};

class TnMoxDPReajustePercentParams : public TnMoxDPReajustePercentPagina {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void SetControl(pl::IWizardControl* controle) override;

  // Web operations: a pending percentage batch of the same date and
  // companies ({"codigoReajuste": n}); the removal of an adjustment.
  virtual std::string ReutilizarCodReajusteSalConfPorData(std::string_view json);
  virtual bool ExecutaRemover(std::string_view json);

 protected:
  bool ItensOcultos() const override { return false; }
};

class TnMoxDPReajustePercentIntervalo : public TnMoxDPReajustePercentPagina {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void SetControl(pl::IWizardControl* controle) override;
  void Show() override;

  pl::TnClientDataSet& cdsIntervalo() { return cdsIntervalo_; }
  // The band grid and the page's actions on a form (its own, or the wizard's).
  void ConfigurarForm(pl::TnFrmVisual& form);
  void nActSalvarProcessoExecute();
  void nActEfetivarReajustesIntervaloExecute();
  void nActExcluirRegistroExecute();

 private:
  void RemoverExcluidos();
  pl::TnClientDataSet cdsIntervalo_{"cdsIntervalo"};
};

class TnMoxDPReajustePercentRascunho : public TnMoxDPReajustePercentPagina {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Show() override;
  void Executar() override;

  pl::TnClientDataSet& cdsRascunho() { return cdsRascunho_; }
  void ConfigurarForm(pl::TnFrmVisual& form);
  void nActEfetivarReajustesRascunhoExecute();
  void nActEditarReajusteSalConfExecute();

 private:
  pl::TnClientDataSet cdsRascunho_{"cdsRascunho"};
};

// Substituto: the wizard of the suite that holds the three pages — runs them in order with one value
// dictionary: the parameters page is checked, the band page's grid and its generation and the draft page's
// grid and its effectuation are offered on this screen.
class TnMoxDPWizardReajustePercent : public TnMoxDPReajustePercentPagina, public pl::TnWizardControl {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  ~TnMoxDPWizardReajustePercent() override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  TnMoxDPReajustePercentIntervalo* Intervalo() { return intervalo_; }
  TnMoxDPReajustePercentRascunho* Rascunho() { return rascunho_; }

 protected:
  bool ItensOcultos() const override { return false; }

 private:
  void Liberar();
  void Gerar();
  TnMoxDPReajustePercentParams* params_ = nullptr;
  TnMoxDPReajustePercentIntervalo* intervalo_ = nullptr;
  TnMoxDPReajustePercentRascunho* rascunho_ = nullptr;
};

}  // namespace staffdesk
