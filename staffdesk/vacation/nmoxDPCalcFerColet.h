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
#include "platform/data/Params.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/vacation/FeriasColetivaRegras.h"
#include "staffdesk/vacation/SubstitutosFerias.h"
#include "wagebase/payroll-records/ResultadosAlterados.h"
#include "wagebase/payroll-records/TiposFolha.h"

class TCalculoFolha;

namespace pl {
class TAutoExecBlockCommand;
}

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
  // The deletion and the inclusion of `tipo`, in one transaction.
  void GravarColetivas(int tipo);
  void ExcluirColetivas();
  // Of the receipts the deletion took away, those not included again under
  // their key: what was handed out from them is named.
  void NomearRecibosExcluidos();
  // The days of a deleted receipt, given back to its acquisition period.
  struct TnDiasDevolvidos {
    int Empresa = 0;
    int Contrato = 0;
    pl::TDateTime DataInicial = 0;
    double DiasFerias = 0;
    double DiasAbono = 0;
  };
  void DevolverDiasPeriodos(const std::vector<TnDiasDevolvidos>& devolvidos);
  bool AdiantamentoJaPago(int empresa, int contrato, pl::TDateTime inicio);
  std::string SQLContratosColetivas(const std::string& colunas, const std::string& tabela,
                                    const std::string& condicoes, const std::string& ordem);
  // The location of the contract F before the end bound as `parametroFim`
  // (joined as T when the panel selects establishments or organograms).
  static std::string JuncaoLocal(const char* parametroFim);
  // The panel's contract, union, contract-type and (with T) location filters.
  std::string FiltrosSelecao(bool local);
  void ExcluirEstabilidade(int empresa, int contrato, pl::TDateTime data);
  void ExcluirIRRFFolha(const TnReciboFeriasAtual& r);
  void ExcluirDebitoFolha(const TnReciboFeriasAtual& r);
  void CarregarEstabilidadeRecibo(const TnReciboFeriasAtual& r);
  void CarregarEstabilidade(TnMoxDadosFeriasColetiva& d);
  void IncluirColetivas();

  // --- the inclusion (nmoxDPCalcFerColetInclusao.cpp) -----------------------------
  // One row of the selection: an employee's open acquisition period.
  struct TnLinhaPeriodo {
    int CodigoEmpresa = 0, CodigoFuncContr = 0;
    pl::TDateTime DataInPerAquis = 0, DataFnPerAquis = 0, DataLimPgto = 0;
    double DiasJaPagos = 0, DiasAbono = 0;
    int DiasFaltas = 0, DiasAfast = 0, DiasLicRem = 0, DiasLicMatern = 0, DiasServMilit = 0;
    int ContrPerAquis = 0, DiasAvoFerias = 0;
    pl::TDateTime DataAdm = 0, DataNasc = 0;
    std::string ProporcCalculoFeriasDia, NomeEmpresa, NomeFunc;
  };
  void AbrirPeriodosAquisitivos();
  void IncluirPeriodosAquisitivosSuperiores();
  void AbrirPeriodoDasColetivas(int empresa, int contrato, pl::TDateTime inicio);
  bool DeveIncluirPeriodoSuperior();
  double SomarSaldoFeriasFuncionario(std::size_t linha);
  bool TrocouFuncionarioPeriodoAquis() const;
  void IrPara(std::size_t linha);
  void PularFuncionario();
  const TnLinhaPeriodo& Linha() const { return FPeriodos[FLinha]; }

  // --- receipt helpers ------------------------------------------------------------
  bool EhMultiplosRecibos();
  bool TemUmAnoServico();
  bool PodeGerarProximoPeriodo();
  bool PodeGerarDataRetorno();
  bool TemDiasFerias();
  void AplicarDataRetornoFerias(pl::TDateTime retornoAnterior);
  void GerarDataRetornoFerias();
  void CalcularDataRetornoFerias(double dias);
  void GravarUmTercoFerias();
  void AtualizarEstabilidade(TnMoxDadosFeriasColetiva& d);
  void IncluirEstabilidade(TnMoxDadosFeriasColetiva& d);
  void CalcularDataLimitePagamento(int diasDireito, pl::TDateTime fimPeriodo);
  int HorasDiaEscala();
  void CalcularRecibo();
  void CriarMensagemAfastamentoNoPeriodoDeGozo();
  void CriarMensagemSemReciboFerias();
  void VerificarSeTrocouDeEmpresaOuFunc();
  void PassoEmpresa();
  void PassoFuncionario();
  void GravarAfastamento();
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
  std::vector<TnFonteAlterada> FRecibosExcluidos;  // the receipts the deletion phase took away
  int FRecibosIncluidos = 0;                       // written by the inclusion phase
  std::string FResumoGravado;                      // what the committed phases recorded ("" none)
  pl::TDateTime FDataInicFer = 0;
  pl::TDateTime FDataFinalFer = 0;
  std::string FEmpresas;
  bool FAlterandoItens = false;
  pl::TDateTime FDataFinalFerExecucao = 0;  // the end DoProcess computed
  std::unique_ptr<pl::TAutoExecBlockCommand> FBlock;
  std::vector<TnLinhaPeriodo> FPeriodos;
  std::size_t FLinha = 0;
  pl::TDateTime FDataFinalPerAquis = 0;
  double FDiasFerColet = 0, FDiasAbono = 0, FDiasAbonoColet = 0;
  double FDiasSaldo = 0, FDiasSaldoRetornoFerias = 0;
  bool FGeraProximoRecibo = false;
  bool FSomarDiasDesconsiderarNaDataRetornoFerias = false;
  int FUltimoCodigoEmpresa = 0, FUltimoCodigoFuncContrato = 0;
  int FUltimoCodigoEmpresaPeriodoAquis = 0, FUltimoCodigoFuncContratoPeriodoAquis = 0;
  bool FTrocouEmpresa = true, FTrocouFunc = true;
  int FAvisoValidacao = 0, FAvisoEmpresa = 0, FAvisoFuncionario = 0, FAvisoFuncSemRecibo = 0;
  std::unique_ptr<pl::TnClientDataSet> FCurFuncEscala;
  std::unique_ptr<pl::TnClientDataSet> FCurAfastamento;
  int FDiasEstabil = 0;
  int FCodigoEstabil = 0;
  int FCodigoMotivo = 0;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
