#include "staffdesk/utilities/nMoxDPCorrecaoEstruAbonoPec.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

const pl::ParamItemDef TnMoxDPCorrecaoEstruAbonoPec::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Código da Empresa", .Dicionario = "CODIGOEMPRESA"},
    {.Alias = "pEstrutura", .Caption = "Estrutura", .Dicionario = "CODIGOESTRUT"},
};

void TnMoxDPCorrecaoEstruAbonoPec::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                    const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPCorrecaoEstruAbonoPec::FormParams() const { return Form; }

void TnMoxDPCorrecaoEstruAbonoPec::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  Item("pEstrutura").SetValue("03.02");
  EdEnabledField("pCodigoEmpresa", false);
  EdEnabledField("pEstrutura", false);
}

void TnMoxDPCorrecaoEstruAbonoPec::Executar() {
  pl::TnDMDovodOroza::Executar();
  const std::string sql = std::string("UPDATE EVENTO SET IRRFFERIAS = 0, CODIGOUSUARIO = :pCODIGOUSUARIO, DATAHORALCTO = ") +
                          pl::ValorParaSQL(pl::Variant::FromDate(pl::Now()), pl::kTipoCampoDataHora) + ", " +
                          "ORIGEMDADO = 1, " + "LOCALINFORMEDIRF = 12, " +
                          "DESCRRENDISENTOOUT = 'Abono Pecuniário' " +
                          "WHERE {SUBSTRING(EVENTO.CODIGOESTRUT, 1, 5)} = '03.02'";
  // The confirmation box of the host ("Confirmação", Yes and No).
  if (pl::nMessageDlg("Deseja fazer a atualização no banco de dados?\r\nApos concluído o processo, não será possível "
                      "reverte-lo.",
                      pl::mtConfirmation, {"Sim", "Não"}) != 0)
    return;
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!con) throw pl::Exception("Nenhuma conexão com o banco de dados está aberta");
  pl::ExecutarSQLDireto(sql, pl::Variant(con->CodigoUsuario()));
  pl::nMessageDlg("Processo concluido", pl::mtInformation, {"OK"});
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoEstruAbonoPec);
