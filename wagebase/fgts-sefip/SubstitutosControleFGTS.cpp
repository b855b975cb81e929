#include "wagebase/fgts-sefip/SubstitutosControleFGTS.h"

#include "platform/core/DateUtils.h"

using namespace pl;

const ParamItemDef TnKivDPGerarVencImp::Form[] = {
    {.Alias = "pCodigoImposto", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pVariacaoImposto", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pDataInicial", .Tipo = TnTipoValor::Data},
    {.Alias = "pDataFinal", .Tipo = TnTipoValor::Data},
    {.Alias = "pCodigoEmpresa", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pSubstituir", .Tipo = TnTipoValor::Texto},
};

std::span<const ParamItemDef> TnKivDPGerarVencImp::FormParams() const { return Form; }

std::vector<std::string>& TnKivDPGerarVencImp::Pedidos() {
  static std::vector<std::string> pedidos;
  return pedidos;
}

void TnKivDPGerarVencImp::Executar() {
  TnDMDovodOroza::Executar();
  const std::string pedido = "Imposto " + Param("pCodigoImposto") + "-" + Param("pVariacaoImposto") + " de " +
                             Param("pDataInicial") + " a " + Param("pDataFinal") + ", empresa " +
                             Param("pCodigoEmpresa") + ", substituir " + Param("pSubstituir");
  MsgTree(ntMsgInformacao, "Vencimentos não gerados (módulo de vencimentos ausente): " + pedido);
  Pedidos().push_back(pedido);
}

PL_REGISTER_CLASS(TnKivDPGerarVencImp);
PL_REGISTER_CLASS(TnCtrDMDebitoFGTS);
PL_REGISTER_CLASS(TnCtrDCDebitoFGTS);
PL_REGISTER_CLASS(TnCtrDMDebitoFGTSFunc);
PL_REGISTER_CLASS(TnCtrDCDebitoFGTSFunc);
