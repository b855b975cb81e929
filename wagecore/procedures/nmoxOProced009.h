#pragma once
// Procedure 009: the seniority annuity (anuênio ... quinquênio and the
// service-time scale) of the monthly payroll, vacation, leaves, 13th salary
// and terminations. The company's annuity system chooses the table method
// (annuity tables or the employee's annuity history, service counted month
// by month) or the legacy method (annuity rules on the employee, the company
// or the union, counted in whole years).
#include <map>
#include <memory>
#include <string>

#include "wagebase/payroll-records/TipoAnuidade.h"
#include "wagecore/calculation-input/nMoxProcedimentoRecord.h"
#include "wagecore/procedures/ContagemMesesServico.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TCalculoContainer;

// The employee's annuity table (or service-time table): the company's,
// else the union's, else the employee's history; 0 when none.
int PegaTabelaAnuidadeFuncionario(TCalculoContainer& c, bool tempoServico);

class TmoxOProced009 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfCalculo; }

  // ---- Methods ----
  bool ExecutarAntigo(int ACodigoEvento);
  // Days by which the employee's leaves move the start of a legacy count.
  int CalcularDiasAfastamento(pl::TDateTime ADataInicial);
  bool ExecutarNovo(int ACodigoEvento);

  // ---- Table method ----
  bool TempoServicoPagoNasFerias();
  bool TemPagoTempoServicoFerias();
  int PegaTabelaAnuidade();
  int PegaTabelaAnuidadeEmpresa();
  int PegaTabelaAnuidadeSindicato();
  int PegaTabelaAnuidadeFuncHist();
  bool GerarPeloHistorico(int ACodigoFuncContr, int ACodigoEmpresa, TnTipoAnuidade ATipo);
  void RemoveFuncListaAnuidades(int ACodigoEmpresa, int ACodigoFuncContr);
  void SalvarListaAnuidade(int ACodigoFuncContr, int ACodigoEmpresa, int AAnuidade, int ATipoAnuidade,
                           double APercentual, bool AAdicionar, double AValorMinimo, double AValorMaximo,
                           int AConsideraFaixa, int ACodigoFaixa, int AOpcaoVlr, double AFatorMultiplicador);
  // The current item of the annuity table cursor.
  void SalvarListaAnuidade();
  double PerectToValor(double APercentual);
  TnQuantidade PegarAnuidadeAnterior(int AQtdAnos, int AQtdMes);
  TnQuantidade PegarProximoAnuidade(int AQtdAnos, int AQtdMes);
  bool PodeCalcularEvento(double AAnuidade);
  void CalculaResultadoReferencia(double APercentual);
  void CalculaResultadoBase(int ACodigoEvento);
  bool PegarCargarMensalReal(const std::string& AEstrutura);
  void CalcularResultadoValorProporcionalHorista();

  // ---- Service time ----
  pl::TDateTime ObterDataParaContagemTempoServico();
  void CriaClientMes();
  void ProcessarMeses(pl::TDateTime ADataInicial, pl::TDateTime ADataFinal);
  TnQuantidade EncontraQtdAnos(int ACodigoFuncContr, int ACodigoEmpresa, pl::TDateTime ADataInicial,
                               pl::TDateTime ADataFinal);
  int PegarQuantidadeAnos(double AQtd, int AMeses);
  int EncontrarQtdMes(double AQtd, int AMeses);
  void HeMesTrabalhado(pl::TDateTime ADataAfast, pl::TDateTime ADataTermino);

  // ---- Situation calculators ----
  void CalculaNormal(int ACodigoEvento, const std::string& AEstrutura, int ATipoAnuidade);
  void CalculaResultadoValor(int ACodigoEvento, int ATipo);
  void CalcularResultadoValorPorFaixaSalarial(int ACodigoEvento, double ADivisor, double AMultiplicador);
  void CalculaFerias(int ACodigoEvento, const std::string& AEstrutura);
  void CalculaAfastamento(int ACodigoEvento, const std::string& AEstrutura);
  void CalculaAdiant13(int ACodigoEvento, const std::string& AEstrutura);
  void Calcula13Integral(int ACodigoEvento, const std::string& AEstrutura);
  void Calcula13Maternidade(int ACodigoEvento, const std::string& AEstrutura);
  void Calcula13ProporcRescisao(int ACodigoEvento, const std::string& AEstrutura);
  void Calcula13IndenRescisao(int ACodigoEvento, const std::string& AEstrutura);
  void CalculaProp13MaterRescisao(int ACodigoEvento, const std::string& AEstrutura);
  void CalculaAPP(int ACodigoEvento, const std::string& AEstrutura);
  void CalcularFeriasSobreAPI(int ACodigoEvento, const std::string& AEstrutura);
  void CalcularAuxDoenca(int ACodigoEvento, const std::string& AEstrutura);
  void CalcularLicMaternidade(int ACodigoEvento, const std::string& AEstrutura);
  void CalcularLicSemRemuneracao(int ACodigoEvento, const std::string& AEstrutura);
  void Calcular13Comp(int ACodigoEvento, const std::string& AEstrutura);
  void CalculaOutras(int ACodigoEvento, const std::string& AEstrutura);
  void AjustarBase(int ACodigoEvento, const std::string& AEstrutura);

  // ---- State (read by the tests) ----
  TnAnuidade& DadoAnuidade() { return FDadoAnuidade; }
  bool JaCalculou() const { return FJaCalculou; }
  double MaxQtdAnos() const { return FMaxQtdAnos; }
  int CodigoAnuidade() const { return FCodigoAnuidade; }
  TContagemMesesServico& Contagem();

 private:
  // Value entry: the value of the monthly hours of the event's references.
  void ValorPorHorasReferencia(int ACodigoEvento);
  bool EntradaValor() const { return FDadoAnuidade.TipoAnuidade == 2; }
  bool UsaFaixa() const;
  void Valorizado() { FJaCalculou = true; }
  void MemoriaValor(int ATipo);
  void Limites();

  std::string FPrefixo;  // the first eight characters of the event's structure
  std::unique_ptr<TContagemMesesServico> FCdsMeses;
  bool FJaCalculou = false;
  double FMaxQtdAnos = 0;
  int FCodigoAnuidade = 0;
  int FPagamentoHorista = 0;
  std::unique_ptr<std::map<std::string, TnAnuidade>> FListaAnuidade;
  TnAnuidade FDadoAnuidade;
};
