#include "wagecore/services/healthplan/nPlanoSaude.h"

TGerentePlanoSaude::TGerentePlanoSaude() = default;
TGerentePlanoSaude::~TGerentePlanoSaude() = default;

void TGerentePlanoSaude::Clear() { PlanoSaude.clear(); }

TPlanoSaude& TGerentePlanoSaude::PegarPlanoSaude(int codigoFuncContr, int codigoOutEmp,
                                                 TTipoDespesaPlanoSaude tipoDespesa, TTipoCalcPlanoSaude,
                                                 int codigoDepend) {
  for (const auto& p : PlanoSaude)
    if (p->CodigoFuncContr == codigoFuncContr && p->CodigoOutEmp == codigoOutEmp &&
        p->TipoDespesa == tipoDespesa && p->CodigoDepend == codigoDepend)
      return *p;
  auto novo = std::make_unique<TPlanoSaude>();
  novo->CodigoFuncContr = codigoFuncContr;
  novo->CodigoOutEmp = codigoOutEmp;
  novo->CodigoDepend = codigoDepend;
  novo->TipoDespesa = tipoDespesa;
  PlanoSaude.push_back(std::move(novo));
  return *PlanoSaude.back();
}

TPlanoSaude& TGerentePlanoSaude::AddItem(int codigoFuncContr, int codigoOutEmp,
                                         TTipoDespesaPlanoSaude tipoDespesa, TTipoCalcPlanoSaude tipoCalc,
                                         double valor, int codigoDepend) {
  TPlanoSaude& p = PegarPlanoSaude(codigoFuncContr, codigoOutEmp, tipoDespesa, tipoCalc, codigoDepend);
  if (tipoCalc == tcpsBenefEmpresa)
    p.ValorBenefEmp += valor;
  else
    p.Valor += valor;
  return p;
}

double TGerentePlanoSaude::TotalDespesa(TTipoDespesaPlanoSaude tipoDespesa,
                                        TTipoCalcPlanoSaude tipoCalc) const {
  double total = 0;
  for (const auto& p : PlanoSaude)
    if (p->TipoDespesa == tipoDespesa) total += tipoCalc == tcpsBenefEmpresa ? p->ValorBenefEmp : p->Valor;
  return total;
}
