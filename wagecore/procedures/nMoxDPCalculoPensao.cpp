// Alimony test screen: the panel's values go through the IRRF iteration and
// the tax comes back in "pValorIRRF".
#include "wagecore/procedures/nMoxDPCalculoPensao.h"

#include "platform/core/ClassRegistry.h"
#include "platform/screens/Painel.h"
#include "platform/ui/MessageTree.h"
#include "wagecore/procedures/nMoxIteracaoPensaoIRRF.h"

const pl::ParamItemDef TnMoxDPCalculoPensao::Form[] = {
    {.Alias = "pCodigoEmpresa",
     .Caption = "Codigo da Empresa:",
     .Dicionario = "CODIGOEMPRESA",
     .CtrlType = pl::ntcLinkEdit,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoFuncContr",
     .Caption = "Codigo do Contrato",
     .Dicionario = "CodigoFuncContr",
     .CtrlType = pl::ntcLinkEdit,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pValorPesao", .Caption = "Valor da Pensão", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pRendaBruta", .Caption = "Valor da Renda Bruta", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pBaseIRRF", .Caption = "Base IRRF", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pValorINSS", .Caption = "Valor do INSS", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pNumDependente", .Caption = "Numero de Dependentes", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pValorDependente", .Caption = "Valor dos dependentes", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pPercPensao", .Caption = "Percentual da Pensão", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pDataBase",
     .Caption = "Data Base Tabela IRRF",
     .Dicionario = "DICDATA",
     .CtrlType = pl::ntcActData},
    {.Alias = "pValorIRRF", .Caption = "Valor do IRRF", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pTipoAliquota",
     .Caption = "Tipo Alíquota",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "IRRF=1;IRRF s/ Participação Lucro=2"},
};

TnMoxDPCalculoPensao::TnMoxDPCalculoPensao() : FIteracao(std::make_unique<TnIteracaoPensaoIRRF>()) {}
TnMoxDPCalculoPensao::~TnMoxDPCalculoPensao() = default;

void TnMoxDPCalculoPensao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                            const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "Teste Pensão";
  a.SetCaption("Cálculo da Pensão Judicial");
  a.MenuIndex = 0;
  a.ShortCut = 0x6050;  // Ctrl+Shift+P
  a.SetControlaDireito(false);
  a.CriarHTTP = false;
}

std::span<const pl::ParamItemDef> TnMoxDPCalculoPensao::FormParams() const { return Form; }

void TnMoxDPCalculoPensao::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  GetForm().Caption = "Calculo da Pensao Judicial";
}

void TnMoxDPCalculoPensao::DataModuleDestroy() {
  FIteracao.reset();
  pl::TnDMDovodOroza::DataModuleDestroy();
}

void TnMoxDPCalculoPensao::Executar() {
  pl::TnDMDovodOroza::Executar();
  if (!FIteracao) FIteracao = std::make_unique<TnIteracaoPensaoIRRF>();
  ForEach([this](pl::TnpqParamItem& item) { FIteracao->SetParam(item.Alias, item.GetAsString()); });
  FIteracao->Executar();
  const std::string irrf = FIteracao->Param("pValorIRRF");
  if (irrf != Param("pValorIRRF")) Item("pValorIRRF").SetValue(irrf);
  // Run by the host there is no panel to read the tax from.
  if (GetExecucaoHost()) MsgTree(pl::ntMsgSemTipo, "Valor do IRRF: " + Param("pValorIRRF"));
}

PL_REGISTER_CLASS(TnMoxDPCalculoPensao);
