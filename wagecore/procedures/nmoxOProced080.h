#pragma once
// Procedure 080: the employee's INSS. The base of the month is split over the
// bands of the INSS table in force (each band at its own rate from 03/2020,
// the whole base at one rate before), every band value is cut to cents, the
// INSS already withheld in the month is subtracted and an excess goes to the
// refund accumulators, which the refund events then take.
#include <cstdint>
#include <string>
#include <vector>

#include "wagecore/calculation-input/nMoxCalculoRecord.h"
#include "wagecore/calculation-input/nMoxProcedimentoRecord.h"
#include "wagecore/procedures/nmoxOProcedBaseImpostos.h"

struct TDadosEvento;

// INSS split between the contributor-individual side and the employee side.
struct TValorINSS {
  double ValorContrInd = 0;
  double ValorContr = 0;
  void Limpar() { ValorContrInd = ValorContr = 0; }
  double ValorTotal() const { return ValorContr + ValorContrInd; }
};

struct TrBaseValor {
  double Base = 0;
  double Valor = 0;
  void Limpar() { Base = Valor = 0; }
};

class TmoxOProced080 : public TmoxOProcedBaseImpostos {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfCalculo; }
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfFerias; }
  void CalcularRateio(int ACodigoEvento) override;

  void SetarEstruturasOutros();

  // ---- Bands and rates --------------------------------------------------------
  // Fills the event's band list: progressive from 03/2020, else single rate.
  void CalcularFaixaEAliquotaINSS(double ABase, double ABaseAnterior, double ALimite);
  void CalcularFaixaProgressiva(double ABase, double ABaseAnterior, double ALimite);
  void CalcularFaixaPelaBase(double ABase, double ABaseFaixa);
  double PegarValorINSS();
  double SomaFaixasINSS();  // the band list's sum, not rounded
  // The progressive contribution of `ABase` from zero, not rounded.
  double ContribuicaoProgressivaSemArredondar(double ABase);
  double PegarAliquotaINSS();
  double PegarBaseCalculoINSS();
  std::vector<TDadosFaixaINSS>& LimparListaFaixaINSS();
  void CalcularResultadoValor();
  bool CalcularResultadoValorMultiVinculado();
  void SetResultadoValorPadrao();
  void AjustarIndMvt();
  void AjustarIndMvtAliqProgressiva();
  void LimparIndMvt() { FIndMvt = TIndMvt{}; }
  static bool CategeSocialEhContribInd(std::int16_t ACategoria);
  // An amount as the band descriptions show it ("###,###,##0.00").
  static std::string FormatarValor(double AValor);
  bool GetCategeSocialEntreContribuinteIndividual();

  // ---- Earlier terminations and the integral 13th salary (later work) -------
  TnValorCalc GetINSSRescisao();
  bool ExisteEventoINSSNaRescisaoAnterior();
  bool DescontaRescisoesComplementares();
  // A column summed over the integral 13th-salary rows of the employee's CPF
  // (same category and structure, orders up to the employee's); with
  // `AOutros`, of the CPF's other contracts only.
  double GetInformacaoDescimoTerceiroIntegral(int AColuna, bool AOutros = false);
  // INSS already paid on the integral 13th salary: only in December.
  double GetValoresINSSPagosDecimoTerceiroSalIntegral(bool AOutros = false);

  // ---- Vacation, intermittent work, complementary payrolls (later work) ------
  double GetValorINSSFerias();
  void BuscarValorINSSFeriasParcUmTerco();
  TnCalcInterm GetValorINSSIntermitente();
  TnCalcInterm GetValorINSSIntermitenteAcum();
  TnCalcInterm GetValorINSSIntermitenteRescisao();
  // Base and INSS of the intermittent receipts of the competence already paid.
  TnCalcInterm ValorINSSIntermitente();
  // Monthly INSS of the competence withheld by earlier calculations.
  double GetValorINSSNormal();
  TrBaseValor PegarDiferencaBaseNormalECompDissidioColet();
  bool EventoDiferencaFeriasIncideINSSFERIAS();
  void CalcularDiferencaINSSFerias();
  void CalcularDevolucaoINSSFerias();

  // ---- Multiple employment (later work) -------------------------------------
  void SetResultadoValorMultiVinculado();
  void BuscarBaseMultiploVinculoNoRescisorioINSS();
  void AcumularMultVinculo();
  void SetReferenciaAliquotaInssMultiVinculado();

  // ---- Other contracts and employments outside the system (later work) ------
  void AcumularOutrosContratos();
  // Vacation receipts of the competence of another contract of the person
  // (of its calculation orders below AOrdemAte when it is above 0), and of
  // the CPF's employments calculated before this one.
  void AcumularFeriasOutro(int AEmpresa, int AContrato, int AOrdemAte = 0);
  void AcumularFeriasMultVinculo();
  void LimparListaMultiploVinculoForaTovaris();
  void BuscarBaseMultiploContratoForaTovaris();
  void BuscarBaseMultiploContratoTerc();

  // ---- Multiple employment: stored employments and accumulated bases --------
  TnBaseINSSMultiVinculadoOrdemCalculo GetFuncOrdemCalculoBase();
  void SetFuncOrdemCalculoBase(const TnBaseINSSMultiVinculadoOrdemCalculo& ABase);
  void PrepararBaseInssMultiVinculadoOrdemCalculo(const TnFaixaINSSMultVinc& S, double ABaseTotal);
  void PrepararBaseCalculoMultiVinculado(TnFaixaINSSMultVinc& S, double& ABase);
  void AjustarValoresFaixaINSSQuandoForaTovarisUltrapassaValorTetoMax(TnFaixaINSSMultVinc& S);
  TValorINSS GetValoresBasesAcumuladasAteOrdemCalculo();
  TValorINSS GetValoresBasesAcumuladasAtePresenteOrdemCalculo();
  TValorINSS GetValorBasesAcumuladasAtePresenteOrdemCalculoEmpresa();
  TValorINSS GetValoresBaseAcumuldadaComplementar();
  double GetValorInssPagagosMultiVinculadosTodasEmpresas();
  double GetValoresInssPagagosMultiVinculadosMesmaEmpresa();
  double PegarValorINSSDescMaiorMultVinculo();
  double PegarValorINSSIntegracaoFeriasMultVinculo();
  // Outside bases of the CPF: of the earlier orders, or of every order for the rate.
  TValorINSS GetBaseForaTovaris(bool AParaAliquota);
  double GetBaseForaTovarisParaAliq();
  static std::string GerarChaveMultVincForaTeTerc(int AOrdem, const std::string& ACpf);
  static TnChaveMultiploVinculoForaT GetChaveMultVicForaTeTerc(const std::string& AChave);
  // Terminations of the CPF's employments, vacation INSS paid and the bases
  // of the normal payroll behind a complementary calculation.
  double GetInformacaoRescisao(int AColuna, bool AValor);
  bool LeRescisoesDeOutrosVinculos();
  double RescisoesDeOutrosVinculos(bool ABase, bool AValor);
  double AcimaDasRescisoesDeOutrosVinculos(double ABaseAnterior);
  void LerRescisoesDosVinculosAnteriores();
  double GetBaseINSSRescisaoParaAliq();
  double GetValoresINSSPagosRescisaoMesmaEmpresa();
  TnFaixaMultVincOutrasBase GetBaseINSSRescisao();
  double GetBaseCalculoINSSRescisao();
  double GetValoresINSSPagosFerias();
  TValorINSS GetBaseINSSNormalParaCalcComplementar();
  TValorINSS GetBaseINSSNormalAcumuladasAteOrdemCalculo();

  // State kept between the steps of one execution.
  pl::TDateTime FCompet = 0;
  std::string FEstrutOutro;
  std::string FEstrutAux;
  double FBaseOutro = 0;
  double FBaseOutroLimiteFaixa = 0;
  double FBaseAux = 0;
  double FBaseOutroAux = 0;
  int FIDMemCalcINSSRescAnt = 0;
  TDadosEvento* FEventoINSSRescAnt = nullptr;
  TDadosEvento* FEvento = nullptr;
  TIndMvt FIndMvt;
  double FBaseCorrigida = 0;
  bool FEhContratoMultVinculado = false;
  int FIDRefAliq01 = 0, FIDRefAliq02 = 0, FIDRefAliq03 = 0, FIDRefAliq04 = 0;

  // The employee's INSS table: the contract type's table code.
  int CodigoTabINSS();
  // GetFaixaINSSValorTetoMaxLimitada read from the table kept in memory
  // (the cursor is not moved); the search itself when it cannot be kept.
  double TetoFaixaINSS(double AValor);
  // The contract has a multiple-employment row (the cursor stays on it).
  bool TemMultiploVinculo();
  // A date of the procedure's competence month.
  bool EhCompetencia(pl::TDateTime data) const;

 private:
  std::string CpfFuncionario();
  int CategoriaFuncionario();
  int OrdemFuncionario();
  double TetoINSS();
  double ValorOutrosVinculosEmpresa(const std::string& AEstrut, bool ASemDemissao);
  TValorINSS BasesFolhaNormal(bool AAcumuladas);
  void LinhasFaixaMemoria(int numeroLinha, const std::string& tipo, double de, double ate, double base,
                          double aliquota, double valor);
  std::string TextoAliquotaCursor();
};
