#pragma once
// The apportioned financial sheet ("Ficha Rateada"): how the calculation
// shared the contract's events among other companies, cost centres and
// lesson types. No footer.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "staffdesk/recordsheets/nMoxDPCalculoEvento.h"
#include "staffdesk/salaryadjust/ContratosConferencia.h"

class TmoxOMascEvento;

namespace staffdesk {

class TnMoxDPFichaFinancRateio : public TnMoxDPCalculoEvento {
 public:
  TnMoxDPFichaFinancRateio();
  ~TnMoxDPFichaFinancRateio() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void Refresh() override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;

  void ExecSqlDetail() override;
  void LoadValuesInGrid(pl::TnClientDataSet& cursor) override;
  void actAnterior(void* sender = nullptr) override;
  void actProximo(void* sender = nullptr) override;
  void actAnteriorPer(void* sender = nullptr) override;
  void actProximoPer(void* sender = nullptr) override;
  void actMCalcularFuncionario(void* sender = nullptr) override;
  // Reads the other companies, and the cost centres and lesson types of the company.
  virtual void GetOutEmpCC();

  pl::TnClientDataSet& Grade() { return FGrade; }
  // The lesson-type columns are shown (teacher calculation in use).
  bool ColunasAula() const { return FColunasAula; }

 private:
  pl::TnClientDataSet FGrade;
  std::unique_ptr<TmoxOMascEvento> MascEvento;
  std::unique_ptr<pl::TnClientDataSet> FCurCalculoRateio;
  std::map<std::int64_t, std::string> FOutrasEmpresas, FCentrosCusto, FTiposAula;
  TnContratosConferencia FContratos;
  bool FColunasAula = false;
};

}  // namespace staffdesk
