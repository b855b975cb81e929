// A vacation receipt that discounts voucher instalments must not pay less
// than it discounts: the run tells the clerk and marks the company's step.
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// The calculated value of a closing event; a missing event counts as zero.
double ValorCalculado(TCalculoContainer& c, int codigoEvento) {
  TDadosEvento* e = nullptr;
  return c.GetEvento(codigoEvento, e) && e != nullptr ? e->Valor : 0.0;
}

}  // namespace

void TmoxOCalculo::VerificarPagamentoValeNasFerias() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  if (tipo != tncfFerias && tipo != tncfFeriasColet) return;
  pl::TnClientDataSet* recibo = c.curReciboFerias.get();
  if (recibo == nullptr || !recibo->Active() || recibo->IsEmpty() || recibo->Eof()) return;
  const pl::TField* descParVale = recibo->FindField("DESCPARVALE");
  if (descParVale == nullptr || pl::Trim(descParVale->AsString()) != "1") return;
  const double liquido = ValorCalculado(c, 5021) + ValorCalculado(c, 5022) - ValorCalculado(c, 5023);
  if (!(liquido < 0)) return;
  const std::string msg =
      "***ATENÇÃO***! Valor dos Descontos maior que o Valor dos Proventos, verifique o cálculo do recibo.";
  if (c.FGerenteAviso != nullptr) {
    c.FGerenteAviso->AddTituloMensagem(msg, pl::ntMsgConfirmacao);
    c.FGerenteAviso->AddErro(msg, c.FCodigoEmpresa, c.FCodigoFuncContr);
    c.FGerenteAviso->FTemErros = true;
  }
  // The step of the company on which the company configuration stands.
  int empresa = c.FCodigoEmpresa;
  if (pl::TnClientDataSet* cfg = c.FcurCfgEmpresaMox.get();
      cfg != nullptr && cfg->Active() && !cfg->IsEmpty() && !cfg->Eof() && cfg->FindField("CODIGOEMPRESA") != nullptr)
    empresa = cfg->FieldByName("CODIGOEMPRESA")->AsInteger();
  AtualizarEtapaCalcAutoComErro(empresa, msg);
}
