#pragma once
// The printed record sheets of many contracts, every history row filed under
// the establishment where the employee worked then: the portrait sheet with
// the histories the clerk ticks, and the landscape sheet with a fixed set.
// Headless, the report's datasets and parameters go to the report output.
#include <span>
#include <string>
#include <vector>

#include "staffdesk/recordsheets/nMoxDPFichaRegistroBase.h"

namespace staffdesk {

// The panel values both variants share, read into the base.
class TnFichaRegistroImpressa : public TnMoxFichaRegistroBase {
 public:
  bool SepararPorLocal() override { return true; }
  // The base's datasets of the sheet, as the report receives them.
  std::vector<std::pair<std::string, const pl::TnClientDataSet*>> DataSetsRelatorio() const;
  // The admission range and the dismissal condition on the head rows
  // (" AND ..." texts over FL and FC).
  std::string CondicaoAdmissaoEDemitidos() const;

 protected:
  void LerParametros();
  void EnviarRelatorio(const std::string& nome);
  void CarregarHistoricosDoConjunto(std::initializer_list<int> ordem);
};

class TnMoxDPFichaRegistroRel : public TnFichaRegistroImpressa {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;
  std::vector<std::string> PegarRelatorios() const override { return {"nmoxRRFichaRegistroRel"}; }

  // The ticked histories: numbers 0 to 31 separated by ";" (larger ones
  // skipped), the dependants always; anything else is refused on the item.
  TnHistoricos PegarHistoricos();
  std::string PegarCondicaoDemitidos() const;

  void CarregarFuncionarios(bool ManterContrato, bool TodosLocais) override;
  void CarregarSalarios() override;
  void CarregarAfastamentos() override;
  void CarregarValoresSindicais() override;
  void CarregarCargos() override;
  void CarregarEscalas() override;
  void CarregarCargaHoraria() override;
  void CarregarEstabilidades() override;
  void CarregarAdicionais() override;
  void CarregarAnotacoes() override;

 private:
  static const pl::ParamItemDef Form[];
};

class TnMoxDPFichaRegistroRelPaisagem : public TnFichaRegistroImpressa {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;
  std::vector<std::string> PegarRelatorios() const override { return {"nmoxRRFichaRegistroRelPaisagem"}; }

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
