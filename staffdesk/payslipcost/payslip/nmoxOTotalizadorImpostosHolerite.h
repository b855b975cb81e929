#pragma once
// The foot of a payslip from its totalizer events: gross, deductions, net,
// base salary, INSS contribution salary, FGTS base, IRRF base, band and
// dependants. The caller sets the inputs of one row and calls
// SomarTotalizadores, row after row; SomarValorIRRFSimplificado after the
// last.
#include <string>

class TmoxOTotalizadorImpostosHolerite {
 public:
  void ZerarTotalizadores();
  void SomarTotalizadores();
  void SomarValorIRRFSimplificado();

  // Inputs of the current row.
  std::string CodigoEstrutura;
  int CodigoEvento = 0;
  int CodigoTipoCalculo = 0;
  double BaseEvento = 0;
  double BaseEventoDissidio = 0;
  double ReferenciaEvento = 0;
  double ValorEvento = 0;
  double ValorEventoDissidio = 0;
  bool ImpFerias = false;
  bool EncontrouFeriasevtDCTO = false;
  // Read and write.
  double ValorIRRFSimplificado = 0;
  double ValorIRRFSimpNo = 0;
  double ValorIRRFSimp13 = 0;
  std::string LabelBaseIRRF;
  double FGTSMes = 0;

  // Results.
  double BaseCalculoFGTS() const { return FBaseCalculoFGTS; }
  double BaseCalculoIRRF() const { return FBaseCalculoIRRF; }
  double BaseSalario() const { return FBaseSalario; }
  double DEP() const { return FDEP; }
  double Faixa() const { return FFaixa; }
  double SalContINSS() const { return FSalContINSS; }
  double ValorDesconto() const { return FValorDesconto; }
  double ValorLiquido() const { return FValorLiquido; }
  double ValorProventos() const { return FValorProvento; }
  double ValorVantagens() const { return FValorVantagens; }

 private:
  void ZerarBasesLinha();
  void SomarBases();
  void SomarTotais();
  void SomarIRRFSimplificado();

  double FBaseCalculoFGTS = 0, FBaseCalculoIRRF = 0;
  double FBaseFGTS13 = 0, FBaseFGTS13Dissidio = 0, FBaseFGTSNormal = 0, FBaseFGTSNormalDissidio = 0;
  double FBaseINSS13 = 0, FBaseINSS13Dissidio = 0, FBaseINSSNum1 = 0, FBaseINSSNum1Dissidio = 0;
  double FBaseINSSNum2 = 0, FBaseINSSNum2Dissidio = 0;
  double FBaseIRRF13 = 0, FBaseIRRF13Dissidio = 0, FBaseIRRFLucro = 0, FBaseIRRFLucroDissidio = 0;
  double FBaseIRRFNormal = 0, FBaseIRRFNormalDissidio = 0;
  double FBaseSalario = 0;
  double FValorIRRFSimpDependNo = 0, FValorIRRFSimpDepend13 = 0;
  double FDEP = 0, FFaixa = 0, FSalContINSS = 0;
  double FValorDesconto = 0, FValorLiquido = 0, FValorProvento = 0, FValorVantagens = 0;
};

// The totals of one employee's payslip.
class TnMoxTotaisFolhaFuncionarioHolerite {
 public:
  void ZerarValores();

  double TotalProventos = 0, TotalDescontos = 0, TotalLiquido = 0, SalContINSS = 0, BaseCalculoFGTS = 0;
  double FGTSMes = 0, BaseCalculoIRRF = 0, Faixa = 0, DEP = 0, BaseSalario = 0;
  double ValorIRRFSimplificado = 0, ValorIRRFSimpNo = 0, ValorIRRFSimp13 = 0;
  std::string Mensagem;
};
