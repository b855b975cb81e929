#pragma once
// "Demonstrativo Resumido do Cálculo": per calculation period, company and
// establishment, the summed payroll amounts of each employee (and of each
// outside service provider paid in the competence). It only reads.
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "staffdesk/salaryadjust/ReajustePercent.h"

namespace pl {
class TnpqDovodOroza;
}

namespace staffdesk {

// The panel's selections, each the text of the item "p" + its name.
class TnMoxOParamConsultaDemonstrativoResumidoCalculo : public TnMoxOGenericParams {
 public:
  explicit TnMoxOParamConsultaDemonstrativoResumidoCalculo(const pl::TnpqDovodOroza* painel) {
    if (painel) Ler(*painel);
  }

  std::string CodigoEmpresa, CodigoEstab, CodigoPerCalculo, CodigoFuncContr, CodigoCentroCusto, CodigoTerc,
      CodigoEventoSalarioMensal, CodigoEventoReembolsoDespesas;

  std::string PegarFiltroEmpresas(bool terceiros) const;
  std::string PegarFiltroFuncionarios() const;
  std::string PegarFiltroTerceiros() const;
  std::string PegarFiltroCentroCusto() const;
  std::string PegarFiltroSalarioMensal() const;
  std::string PegarFiltroReembolsoDespesas() const;
  std::string PegarFiltroSalarioBase() const { return PegarFiltroEvento(5002); }
  std::string PegarFiltroHonorariosAutonomo() const { return PegarFiltroEvento(5002); }
  std::string PegarFiltroDedDependIR() const { return PegarFiltroEvento(5020); }
  std::string PegarFiltroEvento(int evento) const;

 protected:
  std::vector<Campo> Campos() override;
};

// Runs the companies and the employees statements into the two datasets
// (none of the three is owned).
class TnMoxOConsultaDemonstrativoResumidoCalculo {
 public:
  TnMoxOConsultaDemonstrativoResumidoCalculo(const TnMoxOParamConsultaDemonstrativoResumidoCalculo& params,
                                             pl::TnClientDataSet& empresas, pl::TnClientDataSet& funcionarios)
      : FParams(params), FCdsEmpresas(empresas), FCdsFuncionarios(funcionarios) {}
  void Executar() {
    CarregarDataSetEmpresa();
    CarregarDataSetFuncionario();
  }
  void CarregarDataSetEmpresa();
  void CarregarDataSetFuncionario();
  // The statements as run (for the tests and the benchmark's yardstick).
  std::string SQLEmpresas() const;
  std::string SQLFuncionarios() const;

 private:
  const TnMoxOParamConsultaDemonstrativoResumidoCalculo& FParams;
  pl::TnClientDataSet& FCdsEmpresas;
  pl::TnClientDataSet& FCdsFuncionarios;
};

class TnMoxDPConsultaDemonstrativoResumidoCalculo : public pl::TnDMDovodOroza {
 public:
  TnMoxDPConsultaDemonstrativoResumidoCalculo();
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::string GetFormClass() const override { return "TnMoxFPConsultaDemonstrativoResumidoCalculo"; }
  void DataModuleCreate() override;
  void Executar() override;

  pl::TnClientDataSet CdsEmpresas{"CdsEmpresas"};
  pl::TnClientDataSet CdsFuncionarios{"CdsFuncionarios"};

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
