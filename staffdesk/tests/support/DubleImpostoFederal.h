#pragma once
// A recording double of the federal tax apuração, which lives in another
// plug-in: it takes the items the periodic-events screen hands over and
// lists them in the tree it is given. Included by one file of each test
// program.
#include <span>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"

namespace teste_esocial {

class TnDPGerarImpostoFederal : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void Executar() override {
    TnDMDovodOroza::Executar();
    std::string linha = "Apuração dos Impostos e Contribuições (substituto):";
    for (const pl::ParamItemDef& d : Form)
      linha += std::string(" ") + d.Alias + "=" + pl::Trim(Param(d.Alias));
    MsgTree(pl::ntMsgInformacao, linha);
  }

 private:
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "pCodigoGrupoProc", .Caption = "Grupo de Processamento", .Dicionario = "CODIGOGRUPOPROC"},
      {.Alias = "pCodigoEmpresa",
       .Caption = "Empresas",
       .Dicionario = "CODIGOEMPRESA",
       .ConsultMultSelect = true},
      {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Requerid = true},
      {.Alias = "pIndApuracao",
       .Caption = "Indicação de Apuração",
       .CtrlType = pl::ntcComboBox,
       .CtrlNameValues = "1 - Mensal=1;2 - Anual (13° salário)=2",
       .Requerid = true},
  };
};

}  // namespace teste_esocial

PL_REGISTER_CLASS(teste_esocial::TnDPGerarImpostoFederal);
