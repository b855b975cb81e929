/*
 * Posts the collective FGTS payment by composing one UPDATE on FGTSFuncCompet and running it once
 * for a company interval or once per company of a processing group. The form handlers only prepare
 * values: leaving the competence proposes a payment date, and a change of group adjusts the
 * company item. Executar takes the statement from TextoAtualizacao, which has no company
 * condition, adds that condition and runs it inside one transaction. The affected rows are added
 * up for the closing notice, and the FGTS modules are refreshed only after the commit.
 */
#include "staffdesk/declarations/sefip/nmoxDPFGTSRecolhColet.h"

#include <cstdint>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

// The Origem numbers are the ones TextoAtualizacao tests: 1 and 3 copy the same normal columns, 2
// copies the Valor13 group, 4 copies both. A number changed here has to change there too.
const pl::ParamItemDef kForm[] = {
    {.Alias = "Compet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Hint = "Mês/Ano de Competência",
     .Tipo = TnTipoValor::MesAno},
    {.Alias = "DataPgtoFGTS", .Caption = "Data Pagamento FGTS", .Dicionario = "DICDATA",
     .Hint = "Data de Pagamento do FGTS", .Tipo = TnTipoValor::Data},
    {.Alias = "Origem", .Caption = "Origem", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Normal=1;Normal Complementar=3;13º Salário=2;Ambos=4", .Tipo = TnTipoValor::Opcao},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam", .Hint = "Código do Grupo de Processamento", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .Consult = "nkivDCEmpresa",
     .ConsultMultSelect = true, .Hint = "Códigos das Empresas", .Tipo = TnTipoValor::Intervalo},
};

}  // namespace

TnmoxDPFGTSRecolhColet::TnmoxDPFGTSRecolhColet() = default;
TnmoxDPFGTSRecolhColet::~TnmoxDPFGTSRecolhColet() = default;

void TnmoxDPFGTSRecolhColet::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "05 Impostos\\020 FGTS";
  a.SetCaption("Recolhimento coletivo");
  a.MenuIndex = 20;
}

std::span<const pl::ParamItemDef> TnmoxDPFGTSRecolhColet::FormParams() const { return kForm; }

void TnmoxDPFGTSRecolhColet::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnDMDeclaracao::DepoisConfigurar(form);
  form.Caption = "Recolhimento de FGTS coletivo";
  SetControlValues("Origem", "4");
}

void TnmoxDPFGTSRecolhColet::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  TnDMDeclaracao::npqDovodOrozaParamChange(item);
  if (pl::SameText(item.Alias, "CodigoGrupoProc")) AjustarEmpresasPeloGrupo(true);
}

pl::TDateTime TnmoxDPFGTSRecolhColet::DataVencimento(pl::TDateTime compet) {
  // The 7th comes out only when compet is the first of its month, since six days are added to the
  // same day of the next month: 01/03/2025 gives 01/04/2025, then 07/04/2025.
  return pl::IncDay(pl::IncMonth(compet, 1), 6);
}

pl::TDateTime TnmoxDPFGTSRecolhColet::DataPagamentoProposta(pl::TDateTime compet) {
  // Only weekends move the date, holidays are not looked at. Competence 08/2025 falls due on
  // Sunday 07/09/2025, so the loop steps over Saturday and proposes Friday 05/09/2025.
  pl::TDateTime d = DataVencimento(compet);
  while (pl::DayOfWeek(d) == 1 || pl::DayOfWeek(d) == 7) d = pl::IncDay(d, -1);
  return d;
}

void TnmoxDPFGTSRecolhColet::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  TnDMDeclaracao::npqDovodOrozaParamExit(item);
  if (!pl::SameText(item.Alias, "Compet")) return;
  const pl::TDateTime compet = Item("Compet").AsDate();
  if (compet <= 0) return;
  // Replaces a payment date already typed each time the competence item is left with a value.
  Item("DataPgtoFGTS").SetAsDate(DataPagamentoProposta(compet));
}

void TnmoxDPFGTSRecolhColet::Refresh() {
  TnDMDeclaracao::Refresh();
  AjustarEmpresasPeloGrupo(false);
}

void TnmoxDPFGTSRecolhColet::ValidarDado() {
  TnDMDeclaracao::ValidarDado();
  if (Item("Compet").AsDate() <= 0) throw pl::Exception("A competência não pode ser vazia!");
  if (Item("DataPgtoFGTS").AsDate() <= 0) throw pl::Exception("Data Pagamento FGTS não pode ser nula");
}

std::string TnmoxDPFGTSRecolhColet::TextoAtualizacao(int origem, pl::TDateTime compet, pl::TDateTime dataPgto) {
  // Each optional piece ends with a comma and the due date, always written last, does not, so the
  // SET list stays valid for any origin. The text ends inside an open WHERE, ready for a condition
  // that starts with its own "and".
  std::string s = "update FGTSFuncCompet set ";
  if (origem == 1 || origem == 3 || origem == 4)
    s += " ValorNormRecol = ValorNormDevido, ValorAdicNormRecol = ValorAdicNormDev, BaseNormRecol = BaseNormDevida,";
  if (origem == 2 || origem == 4)
    s += " Valor13Recol = Valor13Devido, ValorAdic13Recol = ValorAdic13Devido, Base13Recol = Base13Devida,";
  s += " DataPgtoFGTS = " + pl::ValorParaSQL(pl::Variant::FromDate(dataPgto)) + ",";
  s += " DataVctoFGTS = " + pl::ValorParaSQL(pl::Variant::FromDate(DataVencimento(compet)));
  s += " where  (Compet = " + pl::ValorParaSQL(pl::Variant::FromDate(compet)) + ")";
  return s;
}

void TnmoxDPFGTSRecolhColet::Executar() {
  TnDMDeclaracao::Executar();
  // The statement compares Compet by equality and derives the due date from it, so a day typed
  // within the month has to be brought back to the first.
  const pl::TDateTime compet = pl::StartOfTheMonth(Item("Compet").AsDate());
  const std::string texto = TextoAtualizacao(Inteiro("Origem"), compet, Item("DataPgtoFGTS").AsDate());
  const int grupo = Inteiro("CodigoGrupoProc");
  std::int64_t linhas = 0;
  {
    TnTransacaoDeclaracao transacao;
    // A group takes precedence: the Empresas item is not read when one is given. A group with no
    // companies runs no statement and ends in the "nothing found" notice.
    if (grupo > 0) {
      // The group's dataset is kept between runs and only refreshed with the new code;
      // DataModuleDestroy releases it.
      if (!cGrupoEmpresa)
        cGrupoEmpresa = pl::ExecutarSQL("GrupoEmpresa01", pl::VarArrayOf({grupo}));
      else
        pl::RefreshSQL(*cGrupoEmpresa, pl::VarArrayOf({grupo}));
      for (cGrupoEmpresa->First(); !cGrupoEmpresa->Eof(); cGrupoEmpresa->Next())
        linhas += pl::ExecutarSQLDireto(texto + " and CodigoEmpresa = " +
                              std::to_string(cGrupoEmpresa->FieldByName("CODIGOEMPRESAPROC")->AsInteger()));
    } else {
      // the filter begins with its own conjunction; empty: every company
      linhas += pl::ExecutarSQLDireto(texto + pl::FilterInterval("CodigoEmpresa", pl::Trim(Param("Empresas"))));
    }
    transacao.Commit();
  }
  pl::AtualizarDM("TnMoxDMFGTSFuncCompet", "", 0);
  pl::AtualizarDM("TnMoxDCFGTSFuncCompet", "", 0);
  // What the run changed, in the notice tree: the rows of FGTS per contract marked as paid.
  const std::string mes = pl::DateToStr(compet).substr(3);
  if (linhas == 0)
    MsgTree(pl::ntMsgInformacao, "Nenhum FGTS da competência " + mes +
                                     " encontrado nas empresas selecionadas: nada foi marcado como recolhido.");
  else
    MsgTree(pl::ntMsgInformacao, "FGTS da competência " + mes + " marcado como recolhido em " +
                                     pl::DateToStr(Item("DataPgtoFGTS").AsDate()) + ": " + std::to_string(linhas) +
                                     " registro(s) de FGTS de contratos.");
  pl::nShowMessage("Concluído.");
}

void TnmoxDPFGTSRecolhColet::DataModuleDestroy() {
  TnDMDeclaracao::DataModuleDestroy();
  cGrupoEmpresa.reset();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPFGTSRecolhColet);
