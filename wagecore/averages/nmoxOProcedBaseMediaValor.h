#pragma once
// Base of the value-average procedures (025, 026, 048, 049 and 089): base
// rows of kind 71 ("Valor para Média"), the vacation receipt whose
// acquisition period limits the window, one vector per overdue receipt on
// termination, and the value-average settings of the union or its exception.
// The month window, the month walk and the event's result shared by 025 and
// 026 live here too, each told which of the two procedures asks; likewise
// the percentage vector and the proportional result shared by 048 and 049.
#include <functional>
#include <string>

#include "wagecore/averages/nmoxOBaseMedias.h"

class TmoxOProcedBaseMediaValor : public TmoxOBaseMedias {
 public:
  TmoxOProcedBaseMediaValor();

  void CalcularTipo(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfFerias; }
  int PegarCodigoTipo() override { return 71; }
  bool DesconsiderarMenorValorProporcional() override;
  void CarregarDadosMedia() override;

  // Shared rules of the procedure frame that this base consults.
  std::function<bool(const TDadosFerias&)> FReciboFeriasVencido;
  std::function<bool(const TDadosFerias&)> FReciboFeriasInd;
  std::function<bool(const TDadosFerias&)> FReciboFeriasProporcionalInd;
  std::function<bool(int)> FHeBaseProced90;
  std::function<bool(int)> FDescontarValoresJaPagos13;

 protected:
  // Which of the two month-value procedures runs: they differ in the window,
  // in the months kept and in a few rows of the event's result.
  enum class TVariante { Proced025, Proced026 };

  struct TJanelaValor {
    pl::TDateTime Inicio = 0;
    pl::TDateTime Fim = 0;
    bool Encurtada = false;
    int DivisorSalvo = 0;
  };

  // Kind of value average, months/greatest/divisor disregard flag of 025 and 026.
  void CarregarDadosMediaValVar();
  // Window of one load; false when the averaged event gets no average.
  bool DecidirJanelaValor(TJanelaValor& AJanela, TVariante AVariante);
  // Walks the months of the window, adds the current month and closes the average.
  void CarregarMesesValor(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal,
                          const TJanelaValor& AJanela, TVariante AVariante);
  // Base, reference and value of the averaged event.
  bool ExecutarMediaValor(int ACodigoEvento, TVariante AVariante);

  // Which of the two proportional procedures runs: 049 divides by the months
  // that have a value and adds no months without rows.
  enum class TVarianteProporc { Proced048, Proced049 };

  // Month vector of the references (percentages) of one base event and its
  // stored average.
  void CarregarVetorProporcional(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal,
                                 TVarianteProporc AVariante);
  // The average percentage applied to a proportional amount of the values.
  bool ExecutarMediaProporcional(int ACodigoEvento, TVarianteProporc AVariante);

  bool EhCalcRescisaoEQuantMesMediaMaiorConfNoSind(bool APrimeiroExcluido, pl::TDateTime ACompet);
  bool ExisteNaListaVetMedia(pl::TDateTime ACompet) const;
  bool ExisteNaListaVetMediaTmp(pl::TDateTime ACompet) const;
  // Adds a row's value to the month, corrected by the currency.
  void SomarValorMes(TDadosMedia& AItem, double AValor, int ACodigoEventoUtil, int ATipo, bool& ACabecalho,
                     TVariante AVariante);

  double FValorCalculo1 = 0;
  std::string FCodigoEstrut1;
  std::uint8_t FEstrut12 = 0;
  std::uint8_t FEstrut45 = 0;

 private:
  // Configured months, greatest and divisor of value averages.
  void ConfigMediaValor(int& AMeses, int& AMaior, int& ADivisor);
  int TipoMediaValVarConfig();
  // Leave rows: the base of the previous month and its currency.
  double BaseMesAnteriorLicenca(int ACodigoEvento, double ABase, TVariante AVariante);
  void LerHorasSituacao(int ASituacao);
  void MemoriaMedia(int ARefer, int AValor);
  // Overdue vacation of a termination, shared by the receipts.
  void CalcularFeriasVencidas(int ACodigoEvento, double ABase, TVariante AVariante);
  // Value proportion of a situation's hours: values / workload * hours.
  double ProporcaoHoras(int ASituacao, double ACarga);
  // Proportional overdue vacation by acquisition period.
  void FeriasVencidasPorPeriodo(int ACodigoEvento);
};
