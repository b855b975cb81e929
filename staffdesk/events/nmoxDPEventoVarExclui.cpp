#include "staffdesk/events/nmoxDPEventoVarExclui.h"

#include <functional>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

using pl::Variant;

const pl::ParamItemDef TnmoxDPEventoVarExclui::Form[] = {
    {.Alias = "Ano", .Caption = "Ano p/os anteriores sejam limpos", .Dicionario = "DICANO",
     .Hint = "Ano Base p/ os anos anteriores sejam limpos (excluídos)", .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
};

void TnmoxDPEventoVarExclui::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo\\040 Eventos Variáveis";
  a.SetCaption("Exclusão Eventos Variáveis");
  a.MenuIndex = 50;
}

std::span<const pl::ParamItemDef> TnmoxDPEventoVarExclui::FormParams() const { return Form; }

void TnmoxDPEventoVarExclui::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // Three phases, each committed on its own.
  SetNaoCriarTrans(true);
}

void TnmoxDPEventoVarExclui::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnmoxDPEventoVarExclui::Executar() {
  pl::TnDMDovodOroza::Executar();
  DoProcess();
}

void TnmoxDPEventoVarExclui::DoProcess() {
  if (pl::nMessageDlg("Confirma exclusão?", pl::mtConfirmation, {"Não", "Sim EXCLUIR"}, 0, 0) != 1) return;
  const std::string empresas = pl::Trim(Param("pCodigoEmpresa"));
  const std::string condicao = empresas.empty() ? std::string() : pl::FilterInterval("CodigoEmpresa", empresas);
  const int ano = pl::StrToIntDef(pl::Trim(Param("Ano")), 0);
  if (ano < 1900) throw pl::EnParam(Item("Ano"), "Informe o ano.");
  // Every competence before the first day of the year.
  const std::string corte = pl::DataParaSQL(pl::EncodeDate(ano, 1, 1));
  auto fase = [&](const char* consulta, const std::function<void(const pl::TnClientDataSet&)>& excluir) {
    auto cur = pl::ExecutarSQL(pl::Format(pl::PegarSQL(consulta), {Variant(corte), Variant(condicao)}));
    pl::ComecarTransacao();
    try {
      for (cur->First(); !cur->Eof(); cur->Next()) excluir(*cur);
      pl::ComitarTransacao();
    } catch (...) {
      pl::DesfazerTransacao();
      throw;
    }
  };
  auto v = [](const pl::TnClientDataSet& c, const char* f) { return c.FieldByName(f)->AsVariant(); };
  fase("EventoVarExclui01", [&](const pl::TnClientDataSet& c) {
    pl::ExecutarSQLDireto("EventoVariavelDel1", pl::VarArrayOf({v(c, "CODIGOEMPRESA"), v(c, "CODIGOPERCALCULO")}));
  });
  fase("EventoVarExclui02", [&](const pl::TnClientDataSet& c) {
    pl::ExecutarSQLDireto("FeriasMovimDel", pl::VarArrayOf({v(c, "CODIGOEMPRESA"), v(c, "CODIGOFUNCCONTR"),
                                                            v(c, "DATAINICIAL"), v(c, "DATAINICIALFERIAS")}));
  });
  fase("EventoVarExclui03", [&](const pl::TnClientDataSet& c) {
    pl::ExecutarSQLDireto("RescisaoMovimDel",
                          pl::VarArrayOf({v(c, "CODIGOEMPRESA"), v(c, "CODIGOFUNCCONTR"), v(c, "COMPLEMENTAR")}));
  });
  for (const char* dm : {"TnMoxDMEventoVariavel", "TnMoxDCEventoVariavel", "TnMoxDMEventoVarPaiFunc",
                         "TnMoxDMEventoVariavelEve"})
    pl::AtualizarDM(dm);
  Msg(pl::mtConfirmation, "Concluído");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPEventoVarExclui);
