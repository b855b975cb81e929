// One company's eSocial configuration copied to other companies.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

class TnMoxDPDuplicarConfiguracoesESocial : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "10 Configurações\\100 Duplicar";
    a.SetCaption("Duplicar Configurações eSocial");
    a.MenuIndex = 50;
    a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoeSocialWidget";
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    SetMsgTreeExibir(true);
  }
  void Executar() override {
    TnDMDovodOroza::Executar();
    filtroOrigem_ = pl::FilterInterval("ESP.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresaOrigem")), pl::tiNumeric, 0,
                                       false);
    const std::string destino = pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0),
                                                         pl::Trim(Param("pCodigoEmpresaDestino")));
    filtroDestino_ = pl::FilterInterval("EMP.CODIGOEMPRESA", destino);
    try {
      pl::TSavePoint sp;
      try {
        pl::ExecutarSQLDireto(pl::StringReplace(pl::PegarSQL("eSocialCfgDuplicar"), "%s", filtroOrigem_ + filtroDestino_));
        sp.Liberar();
        MsgTree(pl::ntMsgConfirmacao, "Registros duplicados com sucesso");
      } catch (const std::exception& e) {
        sp.Desfazer();
        MsgTree(pl::ntMsgErro, std::string("Ocorreu um erro ao duplicar os dados:") + e.what());
      }
    } catch (...) {
      pl::eSocialCfg().AtualizarEmpresas(4, 0, 9999);
      throw;
    }
    pl::eSocialCfg().AtualizarEmpresas(4, 0, 9999);
  }

 private:
  std::string filtroOrigem_, filtroDestino_;
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPDuplicarConfiguracoesESocial::Form[] = {
    {.Alias = "pCodigoEmpresaOrigem", .Caption = "Empresa Origem", .Dicionario = "CODIGOEMPRESA",
     .Hint = "Informe o código da empresa de origem", .Requerid = true, .CaptionSeparador = "Origem"},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo de processamento destino", .Dicionario = "CODIGOGRUPOPROC",
     .Hint = "Informe o grupo de processamento das empresas de destino", .CaptionSeparador = "Destino"},
    {.Alias = "pCodigoEmpresaDestino",
     .Caption = "Empresa Destino",
     .Dicionario = "CODIGOEMPRESA",
     .ConsultMultSelect = true,
     .Hint = "Informe o código da empresa de destino",
     .Tipo = pl::TnTipoValor::Intervalo,
     .ExprEnabled = "VAZIO( PCODIGOGRUPOPROC)",
     .ExprClear = "NOT(VAZIO( PCODIGOGRUPOPROC))"},
};
std::span<const pl::ParamItemDef> TnMoxDPDuplicarConfiguracoesESocial::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPDuplicarConfiguracoesESocial);
