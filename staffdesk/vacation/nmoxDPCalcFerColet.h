#pragma once
// The collective and multiple vacation screen: grants the same vacation to
// many employees at once, checks the dates and the competences already
// calculated, runs the phases the clerk chose and recalculates the month's
// payroll when it was already calculated.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/vacation/FeriasColetivaRegras.h"
#include "staffdesk/vacation/SubstitutosFerias.h"
#include "wagebase/payroll-records/TiposFolha.h"

class TCalculoFolha;

namespace staffdesk {

class TnMoxDadosFeriasColetiva;

class TnmoxDPCalcFerColet : public pl::TnDMDovodOroza {
 public:
  TnmoxDPCalcFerColet();
  ~TnmoxDPCalcFerColet() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void AfterConstruction() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  // Start + vacation days + the dates to disregard of the grid.
  pl::TDateTime ProjetarDataRetornoFerias();
  // The web edition's request: a JSON object of item names and values.
  pl::TDateTime BuscarDataRetornoFeriasAjax(const std::string& json);
  static bool IdadeEhValida(int idade) { return idade == 0 || idade == 2; }

  // Sees each runner just before it calculates; answering true takes the
  // calculation over (the tests watch the requests through it).
  static std::function<bool(TCalculoFolha&)>& ObservadorCalculo();

 private:
  void DoProcess();
  void CarregarDatasDesconsiderar();
  void ConferirDatasDesconsiderar();
  void VerificarCompetenciasCalculadas(const std::string& empresas);
  void PrepararDadosFerias();
  void ExcluirColetivas();
  std::string SQLContratosColetivas(const std::string& colunas, const std::string& tabela,
                                    const std::string& condicoes, const std::string& ordem);
  void ExcluirEstabilidade(int empresa, int contrato, pl::TDateTime data);
  void ExcluirIRRFFolha(const TnReciboFeriasAtual& r);
  void ExcluirDebitoFolha(const TnReciboFeriasAtual& r);
  void CarregarEstabilidadeRecibo(const TnReciboFeriasAtual& r);
  void CarregarEstabilidade(TnMoxDadosFeriasColetiva& d);
  void IncluirColetivas();
  void CalcularColetivas();
  void RecalcularFolhaNormal();
  void Calcular(TCalculoFolha& c, TnIntegrando integrando);

  void SugerirDataRetornoFerias();
  void SugerirDatasAvisoPagamento();
  void HabilitarParcelas();
  void CarregarDatasDesconsiderarSindicato();
  void ConfigurarParametrosCloud();
  void HabilitarLimpar(const char* alias, bool preenchido);
  bool ItemPreenchido(const char* alias);
  pl::TDateTime DataDoItem(const char* alias);

  std::unique_ptr<TCalculoFolha> FCalculo;
  std::unique_ptr<TCalculoFolha> FCalculoNormal;
  std::unique_ptr<pl::TnAviso> FAviso;
  std::unique_ptr<TnMoxDadosFeriasColetiva> FDF;
  pl::TnClientDataSet FGradeDatas{"DIASDESCON"};
  std::vector<pl::TDateTime> FDatasDesconsiderar;
  std::vector<TnUltimaCompet> FRecalcular;
  pl::TDateTime FDataInicFer = 0;
  pl::TDateTime FDataFinalFer = 0;
  std::string FEmpresas;
  bool FAlterandoItens = false;
  int FDiasEstabil = 0;
  int FCodigoEstabil = 0;
  int FCodigoMotivo = 0;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
