#pragma once
// Procedure 099: the system events of the payroll (codes from 5000 up):
// salary and minimum-wage values converted to an hourly base, net pay 5020
// with its apportionment, the special-retirement surcharges, copies of the
// framework's accumulators and the seniority annuities 5054 and 5055. The
// vacation recording asks it for the vacation proportion of an event.
#include <functional>
#include <string>

#include "platform/data/ClientDataSet.h"

#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/results/nmoxOGravacaoFeriasEvDcto.h"

class TmoxOProced099 : public TmoxOProcedBase, public TnCalculaValorPropFerias {
 public:
  TmoxOProced099();

  bool CalcularEvento(int ACodigoEvento) override;
  void CalcularRateio(int ACodigoEvento) override;
  void MontarBase(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  bool AntesExecutar(int ACodigoEvento) override;
  bool ChecarEventoLancamento(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfCalculo; }
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfCalculo; }

  // Vacation proportion of an event already calculated.
  void CalcularValorPropFerias(int ACodigoEvento) override;
  // Signed days by which the annuity start date moves (leaves that do not
  // count as service time forward, paid medical days back).
  int CalcularDiasAfastamento(pl::TDateTime ADataInicial);

  // Whether a dependant counts for income tax (birth date, IR age limit, IR
  // control form).
  std::function<bool(pl::TDateTime, int, int)> FDependenteIR;

 private:
  bool AntesExecutarInt(int ACodigoEvento);
  void MontarBaseInt(int ACodigoEvento);
  void VerifProvVantDesc(int ACodigoEvento, int ASinal);
  void GerarDescontoAdiantFeriaseIRRF(int ACodigoEvento, const std::string& AEstrutura);
  void CalcularBaseValor(int ACodigoEvento, double AValorAlternativo);
  double BuscaValorSalAtualizado();
  void PropFeriasTipoAula(int ACodigoEvento);
  // Runs `passo` once per class-type contract of the employee with the
  // class type current; the class type is reset to 0 afterwards.
  void PorTipoAula(const std::function<void()>& passo, bool comDescricao = true);
  bool CondicaoTipoAula();

  void EventoSalario(int ACodigoEvento);
  void EventoMinimo(int ACodigoEvento);
  void Evento5015();
  void Evento5020();
  void AcrescimoAposentadoria(double ABase);
  void CopiarAcumulador(int ACodigoEvento, int AAcumulador, bool ABase);
  void ValorDissidioRescisao();
  void Anuidade(int ACodigoEvento);
  void AnuidadeDiasLicenca();

  pl::TnClientDataSet* FCurCalculoEventoDissidio = nullptr;  // not owned
};
