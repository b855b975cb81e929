#pragma once
// Check of an agreement's draft calculation: the contracts of the type-5
// period one by one, each event with what the earlier calculations of the
// competence paid ("Mensal" columns) beside what the draft complement pays
// ("Compl." columns), and the complement's totals.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "staffdesk/frame/GradeEventosCalculo.h"
#include "staffdesk/salaryadjust/ContratosConferencia.h"
#include "staffdesk/salaryadjust/nMoxDPConferenciaCalcDissidioBase.h"

class TmoxOMascEvento;

namespace staffdesk {

class TnMoxDPConferenciaCalcDissidio : public TnMoxDPConferenciaCalcDissidioBase {
 public:
  TnMoxDPConferenciaCalcDissidio();
  ~TnMoxDPConferenciaCalcDissidio() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void Refresh() override;
  void ExecSqlDetail() override;
  void LoadValuesInGrid(pl::TnClientDataSet& cursor) override;
  virtual void LoadValuesInGridMensal(pl::TnClientDataSet& cursor);
  void actAnterior(void* sender = nullptr) override;
  void actProximo(void* sender = nullptr) override;
  void actAnteriorPer(void* sender = nullptr) override;
  void actProximoPer(void* sender = nullptr) override;
  void actMCalcularFuncionario(void* sender = nullptr) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  std::vector<std::string> GravarSaidas() override;

  virtual void BuscarFuncPeriodo(void* sender = nullptr);
  virtual void ReordenarFunc(void* sender = nullptr);
  virtual void AtualizaFunc();
  // The "Calcular Contrato" button: the draft calculation of the contract.
  virtual void nActCalculoRascunhoExecute(void* sender = nullptr);
  virtual TnDocumentoTotais GetValoresTotalizadoresCloudAjax(int ACodigoEmpresa, int ACodigoPerCalculo,
                                                             int ACodigoFuncContr);
  virtual int ContratoDaLista();
  virtual TnDocumentoTotais Totais();
  pl::TnClientDataSet& nClientDataSet() { return FGrade; }

  void Show() override;

 protected:
  static const TnMembroTotal kMembros[];
  void CriarBotoesOperacoes(pl::TnFrmVisual& form) override;
  // The button exists for the whole life of the screen.
  pl::TnToolButton* BotaoCalculoFuncionario() override { return GetForm().Botao("CalcFunc"); }
  void PrepararRunner(TCalculoFolha& runner) override;
  void AcumularTotais(const TnLinhaEventoCalculo& linha);
  void FormatarTotais();
  // The sum of the earlier FGTS bases of structure 98.01.01 of the competence.
  double BaseFgtsMensal(int contrato);

  pl::TnClientDataSet FGrade;
  TnContratosConferencia FContratos;
  std::unique_ptr<pl::TnClientDataSet> FCurCalculoEventoComplementar, FCurCalculoEventoMensal, FCurCalculoEventoProf;
  std::unique_ptr<TmoxOMascEvento> MascEvento;
  TnTotaisEventosCalculo FTotais;
  int FPeriodoTela = 0;
};

}  // namespace staffdesk
