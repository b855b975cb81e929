#include "staffdesk/portal/nMoxDPImportacaoeSocialBase.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"

using namespace pl;

namespace staffdesk {

const ParamItemDef TnMoxDPImportacaoeSocialBase::Form[] = {
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa a Importar",
     .Dicionario = "codigoempresa",
     .Hint = "Empresa a Importar",
     .Requerid = true,
     .CaptionSeparador = "Dados da Empresa"},
    {.Alias = "pMetodo",
     .Caption = "Método",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "XML=0",
     .Requerid = true,
     .Visible = false,
     .Value = "0",
     .CaptionSeparador = "Filtros",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pEventos",
     .Caption = "Eventos",
     .Dicionario = "eventosesocial",
     .ConsultMultSelect = true,
     .Requerid = true,
     .CaptionSeparador = "Filtros"},
    {.Alias = "pDiretorioXML",
     .Caption = "Diretório XML",
     .Dicionario = "DICDIRETORIOABRIR",
     .ExprRequired = "IGUAL (pMetodo, 0)",
     .ExprEnabled = "IGUAL (pMetodo, 0)"},
    {.Alias = "pStatusContrato",
     .Caption = "Status Contrato",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Ativos=0;Demitidos=1;Todos=2",
     .Requerid = true,
     .Value = "2",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pPeriodoInicial", .Caption = "Período Inicial", .Dicionario = "DICDATA", .CaptionSeparador = "Filtros"},
    {.Alias = "pPeriodoFinal", .Dicionario = "DICDATA", .CaptionSeparador = "Filtros"},
    {.Alias = "pCPF", .CaptionSeparador = "Filtros"},
    {.Alias = "pDataAdimissao", .Dicionario = "DICDATA", .CaptionSeparador = "Filtros"},
};

std::span<const ParamItemDef> TnMoxDPImportacaoeSocialBase::FormParams() const { return Form; }

void TnMoxDPImportacaoeSocialBase::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
  a.SetCaption("Importação Dados eSocial");
  a.MenuIndex = 40;
  a.SetControlaDireito(false);
}

void TnMoxDPImportacaoeSocialBase::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  GetForm().Caption = "Importação Dados eSocial";
}

void TnMoxDPImportacaoeSocialBase::DepoisConfigurar(TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDovodOroza::DepoisConfigurar(form);
}

void TnMoxDPImportacaoeSocialBase::ExecutarTela(const char* classe, bool copiarValores) {
  TnComponent* c = CriarDMNovo(classe);
  try {
    auto* tela = dynamic_cast<TnDMDovodOroza*>(c);
    if (!tela) throw Exception(std::string("Classe ") + classe + " não registrada.");
    tela->SetMsgTreeExibir(true);
    tela->SetMsgTreeLista(GetMsgTreeLista());
    if (copiarValores) {
      // Under the aliases the XML import has: its folder is pDiretorio and
      // its admission range pPeriodoInicial / pPeriodoFinal.
      tela->SetControlValues("pCodigoEmpresa", Param("pCodigoEmpresa"));
      tela->SetControlValues("pEventos", Param("pEventos"));
      tela->SetControlValues("pDiretorio", Param("pDiretorioXML"));
      tela->SetControlValues("pStatusContrato", Param("pStatusContrato"));
      tela->SetControlValues("pCPF", Param("pCPF"));
      tela->SetControlValues("pPeriodoInicial", Param("pPeriodoInicial"));
      tela->SetControlValues("pPeriodoFinal", Param("pPeriodoFinal"));
    }
    tela->Executar();
  } catch (...) {
    DestruirDMDefinitivo(c);
    throw;
  }
  DestruirDMDefinitivo(c);
}

void TnMoxDPImportacaoeSocialBase::Executar() {
  TnDMDovodOroza::Executar();
  FMetodo = StrToIntDef(Trim(Param("pMetodo")), 0) == 1 ? TMetodoImportacao::miPortal : TMetodoImportacao::miXML;
  LimparMsgTreeLista();
  if (FMetodo == TMetodoImportacao::miPortal)
    ExecutarTela("TnMoxDPImportacaoeSocialPortal", false);
  else
    ExecutarTela("TnMoxDPImportacaoeSocialXML", true);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialBase);
