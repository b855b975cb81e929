#pragma once
// "Correção Históricos Obras\Tomadores RAIS": for one company and a range
// of whole months, the employees' allocation periods to works and service
// takers (FUNCOUTRAEMP) rebuilt from the apportionment the calculation
// recorded (CALCULORATEIO), each competence's days shared out among the
// employee's apportionment rows and cut by the branch transfers.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {
class TnAviso;
class TnClientDataSet;
}  // namespace pl

namespace staffdesk {

enum class TTipoOrdenacao { TOCres, TODesc };

// One allocation period to be written.
struct TRateio {
  int CodigoEmpesa = 0;
  int CodigoFuncContr = 0;
  std::string NomeFunc;
  pl::TDateTime DataInicial = 0;
  pl::TDateTime DataFinal = 0;
  int CodigoOutEmp = 0;
  int CodigoProfTipoAula = 0;
  double CodigoCentroCusto = 0;
};

class TListaRateio {
 public:
  std::vector<TRateio> ListarRateio;
  // By contract and start, ascending or descending.
  void OrdenarPeriodo(TTipoOrdenacao tipo);
};

class TnmoxDPCorrecaoFuncOutraEmp : public pl::TnDMDovodOroza {
 public:
  TnmoxDPCorrecaoFuncOutraEmp();
  ~TnmoxDPCorrecaoFuncOutraEmp() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  // A caller may lend its own notice list (and take it back afterwards).
  pl::TnAviso* GerenteAviso() const { return FGerenteAviso; }
  void SetGerenteAviso(pl::TnAviso* aviso);
  bool LimparAvisos = true;
  bool GerarDataFinalNaMesmaCompet = false;

  void AjustarDataFimRateioAnterior();
  void ExcluirDados();
  void ProcessarDados();
  void InserirDados();
  pl::TDateTime BuscarDataFinalRateioPosterior(int contrato, pl::TDateTime inicio, pl::TDateTime fim);

 private:
  void LerParametros();
  void CarregarDados();
  std::string FiltroContrato(const char* coluna) const;

  static const pl::ParamItemDef Form[];
  int FCodigoEmpresa = 0;
  pl::TDateTime FDataInicial = 0, FDataFinal = 0;
  std::string FCodigoFunc;
  int FCodigoMotivo = 0;
  std::unique_ptr<pl::TnClientDataSet> FcdsFuncPerCalculo, FcdsCalculoRateio, FcdsFuncLocal;
  bool FGravacaoComErro = false;
  std::unique_ptr<TListaRateio> FListaRateio;
  std::unique_ptr<pl::TnAviso> FAvisoProprio;
  pl::TnAviso* FGerenteAviso = nullptr;
};

}  // namespace staffdesk
