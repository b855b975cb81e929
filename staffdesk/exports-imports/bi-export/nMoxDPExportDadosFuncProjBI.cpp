/*
 * Runs the BI export of employee data for one fixed company and offers it as a menu action. The
 * form supplies company, contract selection, period and target folder. The folder is checked and
 * the parameters are read in the step before execution; Executar then checks the company, builds
 * the shared export parameters from those fields and hands each exporter to one processor, which
 * writes to the folder. Executar depends on that earlier step, because it uses the contract filter
 * and dates that LerParametros stored.
 */
#include "staffdesk/exports-imports/bi-export/nMoxDPExportDadosFuncProjBI.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/exports-imports/bi-export/ExportProjBI.h"

namespace staffdesk {

const pl::ParamItemDef TnMoxDPExportDadosFuncProjBI::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Código Empresa", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoFuncContr", .Value = "1"},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA",
     .Hint = "Informe a data de inicio para exportar os dados do funcionário"},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA",
     .Hint = "Informe até qual data será exportado os dados do funcionário."},
    {.Alias = "pPastaArq", .Dicionario = "DICDIRETORIO"},
};

void TnMoxDPExportDadosFuncProjBI::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                    const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("Exportação Kelvora");
  a.MenuIndex = 500;
  // Only for the client installation the export was made for.
  const std::string cliente = pl::nConfig().GetString("ProjBIPersoCodigo");
  // An empty configured code must not count as a match: without that test, an installation whose
  // own code is also empty would get the menu item.
  a.CriarMenu = pl::EhUsoInterno() || (!cliente.empty() && pl::nConfig().GetPersoCodigo() == cliente);
}

std::span<const pl::ParamItemDef> TnMoxDPExportDadosFuncProjBI::FormParams() const { return Form; }

void TnMoxDPExportDadosFuncProjBI::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgExibir(true);
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Exportação Kelvora";
}

// FDataBase is derived, not typed in: a final date of 10/02/2024 gives 29/02/2024, and DateOf
// drops the time of day that the end of the month carries. A blank contract selection gives an
// empty text instead of a condition.
void TnMoxDPExportDadosFuncProjBI::LerParametros() {
  FCodigoEmpresa = Param("pCodigoEmpresa");
  const std::string sel = pl::Trim(Param("pCodigoFuncContr"));
  FCodigoFuncContr = sel.empty() ? "" : pl::FilterInterval("F.CodigoFuncContr", sel, 1);
  FDataInicial = pl::StrToDate(pl::Trim(Param("pDataInicial")));
  FDataFinal = pl::StrToDate(pl::Trim(Param("pDataFinal")));
  FDataBase = pl::DateOf(pl::EndOfTheMonth(FDataFinal));
}

// Returns the folder with its trailing separator. The question appears only when the folder is
// missing, and answer 0 is the first button, "Sim"; a failed creation is turned into the cancel
// message.
std::string TnMoxDPExportDadosFuncProjBI::VerificarPasta() {
  const std::string pasta = pl::IncluirBarraFinal(pl::Trim(Param("pPastaArq")));
  if (!pl::PastaExiste(pasta) &&
      pl::nMessageDlg("Pasta de destino para os arquivos inexistente! Deseja criar?", pl::mtConfirmation,
                      {"Sim", "Não"}, 0) == 0) {
    try {
      pl::CriarPasta(pasta);
    } catch (const std::exception&) {
      throw pl::Exception("Processo cancelado!");
    }
  }
  return pasta;
}

void TnMoxDPExportDadosFuncProjBI::AntesExecutareAbrirTransacao() {
  pl::TnDMDovodOroza::AntesExecutareAbrirTransacao();
  LerParametros();
  // Other companies get no folder question here, since Executar rejects them anyway.
  if (pl::StrToIntDef(pl::Trim(FCodigoEmpresa), 0) == 799) VerificarPasta();
}

void TnMoxDPExportDadosFuncProjBI::Executar() {
  pl::TnDMDovodOroza::Executar();
  const int empresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  if (empresa != 799) throw pl::Exception("Empresa não permitida para a Exportação Kelvora.");
  const std::string pasta = VerificarPasta();
  SetProgressoVisivel(2);
  // The destructor hides the progress display on every way out of Executar, including an exception
  // thrown by an exporter.
  struct TEsconder {
    TnMoxDPExportDadosFuncProjBI* t;
    ~TEsconder() { t->SetProgressoVisivel(0); }
  } esconder{this};
  TnProcessador proc(pasta, GetMsgTreeLista(), &GetProgresso());
  // The exporters are created with the address of params, so it has to be filled before they are
  // created and stay in scope until the processor has run.
  pl::TParams params;
  CriarParametrosProjBI(params, empresa, FCodigoFuncContr, FDataInicial, FDataFinal);
  for (auto& e : CriarExportadoresProjBI(&params)) proc.Add(e);
  proc.Executar();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExportDadosFuncProjBI);
