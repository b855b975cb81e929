#pragma once
// Procedure 014: discounts loan and vale instalments (the worker-credit
// payroll loan within 35 % of the net pay) and vacation pay advanced in an
// earlier period, in payroll, vacation and termination calculations.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced014 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  bool CalculandoFerias();
  double PegarDiasFeriasTotal();
  double PegarReferencia(double AReferencia);
  double RetornaValorTetoEmprestimoConsignado();
  double RetornaValorTetoEmprestimoConsignadoRescisao();

 private:
  void DescontarAdtoFerias(double& AValor);
  void DescontarRescisao(int ACodigoEvento, double& AValor);
  void DescontarFolha(int ACodigoEvento, double& AValor);
  void DescontarParcelasTipo4(int ACodigoEvento, double& AValor);
  void DescontarFerias(int ACodigoEvento, double& AValor);
  void AtualizarReferencia();
  void LinhaMemoria(const std::string& ATexto, double AValor);
  void AvisarTetoConsignado();
  // Key of the accumulation dictionary: the employee with the two events,
  // so an entry left by one employee never reaches the next one.
  std::string ChaveAcumulo(int ACodigoEvento, int ACodigoEventoFerias) const;
};
