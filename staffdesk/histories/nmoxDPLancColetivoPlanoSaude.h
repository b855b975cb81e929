#pragma once
// Collective health-plan entry: a new plan priced by age bands, a
// replacement of the current values by value bands, a percentage raise or a
// removal of the histories of a date, for the employees and dependants the
// filters select. The result grid is reviewed and saved as new
// FUNCPLANOSAUDE / FUNCPLANOSAUDEDEPEND histories closing the current ones.
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

class TnmoxDPLancColetivoPlanoSaude : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void Executar() override;
  void actGravarExecute(void* sender = nullptr) override;
  void actCancelarExecute(void* sender = nullptr) override;

  bool ParametroTipoEhNovo() const;
  bool ParametroTipoEhSubstituir() const;
  bool CalcularEmPercentual() const;
  bool EhTitular();
  bool EhDependente() { return !EhTitular(); }
  bool EhPraPreencherUltimoHistAutomatico();
  bool TemInfoDependente();
  static std::string PegarTipoParentesco(const std::string& parentesco);
  double PegarValorBeneficio(double valor) const;
  bool ValorEstaNaFaixa(int idadeDe, int idadeAte, int idadeComparar, double valorDe, double valorAte,
                        double valorComparar) const;
  std::string RetornaDescricaoUltimoHistorico(const std::string& tabelaOrigem, int empresa, int contrato, int depend,
                                              int operadora) const;
  void HabilitarDesabilitarParametroParentesco();
  void RemoveDadosGridFaixaEtaria(bool limparGrid);
  void ActDeleteExecute();

  pl::TnClientDataSet& Resultado() { return FCdsGridResultado; }
  pl::TnClientDataSet& Faixas() { return FGrid; }

 private:
  void ValidarDadosParametroGrid(pl::TnClientDataSet& ds);
  void ValidarParametroPercentual();
  void CarregarParametros();
  void CarregarHistoricoFuncPlanoSaude();
  void ExibirMsgHistoricoFuncSuperiorDataInicial();
  void CarregarFuncionario();
  void ExibirMsgFuncAdmitidoAposDataInicial();
  void AtualizarValorSimNaoDependente();
  int TotalDependFunc(int empresa, int contrato);
  std::string ChaveFunc(int empresa, int contrato) const;
  // Saving: one employee (its titular and dependant rows) per transaction.
  void GravarFuncionarios();
  // Removal of the histories that start on the date.
  void ExcluirDados();

  static const pl::ParamItemDef Form[];
  pl::TnClientDataSet FGrid{"pGrid"};
  pl::TnClientDataSet FCdsGridResultado{"CdsGridResultado"};
  pl::TnGradeTela* FGradeResultado = nullptr;  // the result grid, on the form

  pl::TDateTime FDataInicial = 0;
  int FCodigoEmpresa = 0;
  int FCodigoOutEmpInclusao = 0;
  int FCodigoOutEmpFiltro = 0;
  int FQtdRegExcluido = 0;
  std::string FOrdenar;
  std::string FFiltroSQL;
  std::string FFiltroCodigoOutEmp;
  std::string FFiltroParentescoDependente;
  bool FAtualizarStatusDepend = false;
  bool FTemUltimoValor = false;
  double FUltimoValorDigitado = 0;
  std::set<std::string> FLstTitularIgnorado;
  // Latest descriptions: (company, contract, operator[, dependant]).
  std::map<std::tuple<int, int, int>, std::string> FUltimoTitular;
  std::map<std::tuple<int, int, int, int>, std::string> FUltimoDependente;
};

}  // namespace staffdesk
