/*
 * Declares a calculator used through an interface: the two loading calls return an interface
 * reference, which lets them be chained, and the two value queries return plain doubles. The
 * concrete class keeps parameters, container and dates as object state, and most rule methods take
 * few or no arguments because they lean on that state. An instance therefore serves one event's
 * parameters at a time.
 */
#pragma once
// Simplified monthly income-tax deduction: for one simplified-deduction
// event of one employee, how much the simplified discount grants beyond the
// legal deductions (INSS, dependants, private pension), and, for an IRRF
// event, the value already calculated for its simplified-deduction event.
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"

// A forward declaration is enough here because the container is handled only by pointer; code that
// dereferences it needs the full type.
class TCalculoContainer;

class iIRRFSimplificado {
 public:
  // Virtual because holders know only the interface, and deleting through an interface pointer is
  // defined only with a virtual destructor.
  virtual ~iIRRFSimplificado() = default;
  virtual iIRRFSimplificado& CarregarParametros(const std::string& AEstrutura, int ADependentes) = 0;
  virtual iIRRFSimplificado& AddContainer(TCalculoContainer* AContainer) = 0;
  virtual double VerificaRegraIRRFDescontoSimplificado() = 0;
  virtual double BuscarValorIRRFDescontoSimplificado() = 0;
};

class TmoxIRRFSimplificado : public iIRRFSimplificado {
 public:
  // One object per event, shared by its holders.
  static std::shared_ptr<iIRRFSimplificado> New();

  iIRRFSimplificado& CarregarParametros(const std::string& AEstrutura, int ADependentes) override;
  iIRRFSimplificado& AddContainer(TCalculoContainer* AContainer) override;
  double VerificaRegraIRRFDescontoSimplificado() override;
  double BuscarValorIRRFDescontoSimplificado() override;

  // Rules, public for the tests.
  static double CalcularValorIRRFDescontoSimplificado(double ATotalDescontos, double AValorMaximo);
  bool DataInicioIRRFSimplificadoInvalida() const;
  bool ValidarTipoCalcPermiteIRRF() const;
  bool EstruturasQueNaoPodeCalcular() const;
  double SomaValorINSS();
  double PegarValorPrevidenciaPrivada();
  double SomaValorPensao();
  double SomaValorPensaoPagamentoDentroDoMesAdiantamento();
  double INSSOutrosContratos(const std::string& AEstrutura);
  double INSSFeriasOutros();
  double INSSDaRescisaoPagaEmOutroMes(const std::string& AEstrutura);
  pl::TDateTime DataPgto() const { return FDataPgto; }

 private:
  void DataPagamento();
  bool EhCalculoDezembroNormal() const;
  bool ExisteValorParaEstruturaCalculadaNaCompet(const std::string& AEstrutura);
  // Cannot be const, since the lookup it delegates to is not const either.
  bool TemDevolucao13() { return ExisteValorParaEstruturaCalculadaNaCompet("04.03.02.01"); }
  bool Dezembro13SemDevolucao();
  std::string RetornarEstruturaAdiantamento() const;
  double ValorCalculado(const std::string& AEstrutura);  // first event of the structure with a value > 0
  double Mensal(const std::string& AEstrutura);
  double Anual(const std::string& AEstrutura);
  double DentroPagamento(const std::string& AEstrutura, bool AAnual);
  double RescisaoOriginal(const std::string& AEstrutura, bool AAnual);
  double ComplementarPago(const std::string& AEstrutura, bool AAnual);
  double Previdencia(const char* ADe, const char* AAte);
  bool ValidaEstruturasPrevidencia(const std::string& AEstrutura);
  double ReciboFeriasAnterior(const std::string& AEstrutura);
  double ReciboFeriasAnteriorPrevPrivada(const std::string& AEstrutura);
  double INSSIntermitenteAnterior(const std::string& AEstrutura);
  double INSSMultiVinculado(const std::string& AEstrutura);
  double INSSRescisoesMultiVinculado(const std::string& AEstrutura);
  void AddMemCalc(double AINSS, double ADependentes, double AMaximo, double AResultado);

  // Raw pointer that is null until a container is supplied. This class declares no destructor to
  // free it, so the container must stay alive as long as the object uses it.
  TCalculoContainer* FContainer = nullptr;
  double FValorDeducaoDependente = 0;
  std::string FEstruturaEvento;
  int FQuantidadeDependente = 0;
  int FCodigoTipoCalculo = 0;
  pl::TDateTime FDataPgto = 0;
  pl::TDateTime FDataResc = 0;
};
