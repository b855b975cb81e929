#pragma once
// Procedure 068: the health-plan charges of an employee: the monthly fee of
// each plan and of each enrolled dependant (fixed, by the operator's age band
// or launched for the month) and the plans' other expenses, as the employee's
// share or the company's benefit. Every charge also goes, per plan,
// dependant and expense kind, into the health-plan manager, which the run
// records and clears after the employee.
#include <memory>
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/results/nmoxOGravacaoPlanoSaude.h"
#include "wagecore/services/healthplan/nPlanoSaude.h"

class TmoxOProced068 : public TmoxOProcedBase, public TnGerentePlanoSaudeProced {
 public:
  TmoxOProced068();
  ~TmoxOProced068() override;

  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override;
  TGerentePlanoSaude& GerentePlanoSaude() override { return *FGerentePlanoSaude; }

  bool EstruturaAbono();
  bool EstruturaDeFerias();
  bool CalculandoFerias();
  bool AcumularPlanoSaude();
  bool RecebioEhParcelamento();
  bool EhMensalidadeFuncionario();
  bool EhMensalidadeDependente();

  double PegarTotalDespesa(TTipoDespesaPlanoSaude ATipo);
  double PegarTotalMensalidade();
  double PegarMensalidadeFunc();
  double PegarMensalidadeDepend();
  double PegarMensalidadeVariavelFunc();
  double PegarMensalidadeVariavelDepend();
  double ObterValoresFaixaPlanoFunc();
  double ObterValoresFaixaPlanoDependente();
  double PegarValorPagoFerias(const std::string& ACodigoEstrut);
  double PegarValorPagoFeriasProf(const std::string& ACodigoEstrut);
  double PegarDiasFeriasNoMes();
  double PegarDiasFeriasTotal();

  void ProporionalizarFerias(TTipoDespesaPlanoSaude ATipo);
  void AjustarEventoDescontoFerias(int ACodigoEvento);
  void PrepaPlanoSaudeRecalc(int ACodigoEvento);

 private:
  bool EmpresaPaga() const { return FTipoCalcPlanoSaude == tcpsBenefEmpresa; }
  // The receipt is paid in, or spans, the calculated period.
  bool ReciboNoPeriodo(const TDadosFerias& ARecibo) const;
  void LinhaBase(const std::string& ATexto, double AValor);

  TTipoCalcPlanoSaude FTipoCalcPlanoSaude = tcpsEmpregado;
  std::string CodigoEstrut78;
  std::unique_ptr<TGerentePlanoSaude> FGerentePlanoSaude;
};
