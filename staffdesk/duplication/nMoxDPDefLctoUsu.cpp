#include "staffdesk/duplication/nMoxDPDefLctoUsu.h"

#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

using namespace pl;

namespace staffdesk {

const ParamItemDef TnMoxDPDefLctoUsu::Form[] = {
    {.Alias = "pCodigoEmpresa",
     .Dicionario = "CodigoEmpresa",
     .ConsultFields = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pTipoLimite",
     .Caption = "Definir Limite",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Todas=0;Cálculos e Movimento=1;Provisões=2;Vale Transporte e Refeições=4",
     .Hint = "Informe o tipo de limite que será definido",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DicData", .Tipo = TnTipoValor::Data},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DicData", .Tipo = TnTipoValor::Data},
};

std::span<const ParamItemDef> TnMoxDPDefLctoUsu::FormParams() const { return Form; }

void TnMoxDPDefLctoUsu::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "Configurações";
  a.SetCaption("Definir Datas Limites para Usuários");
  a.MenuIndex = 2;
  a.ImageIndex = 143;
}

void TnMoxDPDefLctoUsu::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  SetMsgExibir(true);
}

void TnMoxDPDefLctoUsu::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Definir Datas Limites para Usuários";
}

void TnMoxDPDefLctoUsu::Executar() {
  TnDMDovodOroza::Executar();
  std::string empresas;
  try {
    empresas = FilterInterval("CodigoEmpresa", Trim(Param("pCodigoEmpresa")), tiNumeric, 0, false);
  } catch (const std::exception& e) {
    throw EnParam(Item("pCodigoEmpresa"), e.what());
  }
  // An empty selection sets every company.
  if (empresas.empty()) empresas = "1 = 1";
  const TDateTime inicial = Item("pDataInicial").GetAsDate();
  const TDateTime final_ = Item("pDataFinal").GetAsDate();
  if (inicial > final_) throw Exception("Datas inválidas");
  const std::string i = ValorParaSQL(Variant::FromDate(inicial), kTipoCampoData);
  const std::string f = ValorParaSQL(Variant::FromDate(final_), kTipoCampoData);
  std::string atribuicoes;
  switch (StrToIntDef(Trim(Param("pTipoLimite")), 0)) {
    case 1:
      atribuicoes = "DATAINICIALCALCMOVUSU = " + i + "," + "DATAFINALCALCMOVUSU = " + f;
      break;
    case 2:
      atribuicoes = "DATAINICIALPROVUSU = " + i + "," + "DATAFINALPROVUSU = " + f;
      break;
    case 4:
      atribuicoes = "DATAINICIALCALCVTRUSU = " + i + "," + "DATAFINALCALCVTRUSU = " + f;
      break;
    default:
      atribuicoes = "DATAINICIALCALCMOVUSU = " + i + ", DATAFINALCALCMOVUSU = " + f +
                    ", DATAINICIALPROVUSU = " + i + ", DATAFINALPROVUSU = " + f +
                    ", DATAINICIALCALCVTRUSU = " + i + ", DATAFINALCALCVTRUSU = " + f;
  }
  ExecutarSQLDireto(
      Format("update CFGEMPRESAMOX set %s where %s ", {Variant(atribuicoes), Variant(empresas)}));
  Msg(4, "Operação concluída!");
  AtualizarDM("TnFisDCRelacaoLimiteUsuario", {}, 0);
  if (TnDMControleUsuario* c = ControleUsuario()) c->LimparDatas();
}

PL_REGISTER_CLASS(TnMoxDPDefLctoUsu);

}  // namespace staffdesk
