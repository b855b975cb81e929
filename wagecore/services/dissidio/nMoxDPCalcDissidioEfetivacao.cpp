#include "wagecore/services/dissidio/nMoxDPCalcDissidioEfetivacao.h"

#include "wagebase/payroll-records/NaoDisponivel.h"

const pl::ParamItemDef TnMoxDPCalcDissidioEfetivacao::Form[] = {
    {.Alias = "pCodigoSindDissidio", .Caption = "Dissídio"},
    {.Alias = "pDataPgto", .Caption = "Data de Pagamento"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa"},
    {.Alias = "pFuncs", .Caption = "Funcionários"},
};

std::span<const pl::ParamItemDef> TnMoxDPCalcDissidioEfetivacao::FormParams() const { return Form; }

void TnMoxDPCalcDissidioEfetivacao::Executar() {
  pl::TnDMDovodOroza::Executar();
  NaoDisponivel("TnMoxDPCalcDissidioEfetivacao.Executar");
}

PL_REGISTER_CLASS(TnMoxDPCalcDissidioEfetivacao);
