#pragma once
// The calculation event sheet: one contract's calculation in one period
// (header, period navigation, footer, recalculation of the contract). The
// financial sheets derive from it and fill the grid; the sheet itself shows
// an empty one.
#include <memory>
#include <span>
#include <string>

#include "staffdesk/salaryadjust/nMoxDPConferenciaCalcDissidioBase.h"

namespace staffdesk {

class TnMoxDPCalculoEvento : public TnConferenciaCalcDissidio {
 public:
  TnMoxDPCalculoEvento();
  ~TnMoxDPCalculoEvento() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::vector<std::string> PegarRelatorios() const override;
  std::string GetClasseRecalculo() const { return "TnMoxDPCalculo"; }

  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void Refresh() override;
  void DataModuleDestroy() override;

  int GetCodigoEmpresa() const { return Inteiro("CodigoEmpresa"); }
  int GetCodigoPerCalculo() const { return Inteiro("CodigoPerCalculo"); }
  int GetCodigoFuncContr() const { return Inteiro("CodigoFuncContr"); }
  bool ComplementarAgrupada() const { return FComplementarAgrupada; }
  // The memory-of-calculation report's parameter values ("pArquivo;pCodigoEmpresa;pCodigoFunc;pPeriodo"),
  // set by the check of the web executable.
  const std::string& ParametrosMemCalc() const { return FParametrosMemCalc; }
  void VerificarMemoriaCalculo();
  void RelatorioMemCalc();
  // How many times the contract's row in the period was read.
  int LeiturasFuncionario() const { return FLeiturasFuncionario; }

  void ExecSQL() override;
  void GetPeriodo() override;
  std::string PegarCodigoPerCalculo() override;
  pl::TnClientDataSet& cdsPeriodoCalc() override;
  void ValidarParametroAction() override;

  // Refuses a grouping period and a period tied to one; true otherwise.
  virtual bool VerifActCalculo(int codigoPerCalculo);
  // Recalculates the panel's contract in the panel's period; a contract
  // without a row in the period is refused before anything runs.
  void actMCalcularFuncionario(void* sender = nullptr) override;
  virtual void actMEventoFixoFunc(void* sender = nullptr);

  // Navigation order of a calculation type (0 for a type not navigated).
  static int OrdemNavegacao(int codigoTipoCalc) {
    switch (codigoTipoCalc) {
      case 8: return 1;
      case 20: return 2;
      case 23: return 3;
      case 21: return 4;
      case 1: return 5;
      case 10: return 6;
      case 7: return 7;
      case 15: return 8;
      case 9: return 9;
      default: return 0;
    }
  }

 protected:
  int TipoCalculo() const override { return 0; }
  bool RecalculaAposEventos() const override { return true; }
  bool DeveCalcular() override;
  const char* ClasseCatalogoPeriodo() const override { return "TnMoxDCPeriodoCalculo2"; }
  void CriarBotoesOperacoes(pl::TnFrmVisual& form) override;
  pl::TnToolButton* BotaoCalculoFuncionario() override;
  std::vector<std::pair<const char*, const char*>> ModulosLiberados() const override {
    return {{"TnMoxDMEventoFixoPaiFunc", "EventoFixoFunc"}, {"TnMoxDMEventoVarPaiFunc", "EventoVarFunc"}};
  }

 private:
  void SelecionarPeriodo();
  bool FComplementarAgrupada = false;
  int FLeiturasFuncionario = 0;
  std::string FParametrosMemCalc;
  std::unique_ptr<pl::TnClientDataSet> FCatalogo;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
