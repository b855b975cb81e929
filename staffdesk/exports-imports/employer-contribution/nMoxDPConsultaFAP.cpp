/*
 * Shows the stored FAP rates of one year in a read-only grid. DataModuleCreate builds an in-memory
 * dataset and ties the grid to it; each execution empties that dataset and refills it from a query
 * on the year. Status and message are two columns in the database but are merged into one
 * observation text per line.
 */
#include "staffdesk/exports-imports/employer-contribution/nMoxDPConsultaFAP.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

// The enum has int as its fixed underlying type, so casting an unknown number is well defined and
// falls through to the empty text. Without a default label, compilers can warn when a new status
// is not handled.
std::string NomeStatusAPIFAP(int status) {
  switch (static_cast<TnStatusAPIFAP>(status)) {
    case TnStatusAPIFAP::Pendente: return "Pendente";
    case TnStatusAPIFAP::Consultado: return "Consultado";
    case TnStatusAPIFAP::Erro: return "Erro";
    case TnStatusAPIFAP::SemProcuracao: return "Sem Procuração";
  }
  return {};
}

// Status 2 with the message "Timeout" gives "Status: Erro - Mensagem: Timeout"; without a status
// it gives "Mensagem: Timeout".
std::string ObservacaoFAP(bool temStatus, int status, const std::string& observacao) {
  if (!temStatus && observacao.empty()) return "Nenhuma observação";
  std::string r;
  if (temStatus) r = "Status: " + NomeStatusAPIFAP(status);
  if (!observacao.empty()) r += (r.empty() ? "" : " - ") + std::string("Mensagem: ") + observacao;
  return r;
}

const pl::ParamItemDef TnMoxDPConsultaFAP::Form[] = {
    {.Alias = "pAno", .Caption = "Ano", .Dicionario = "DICANO", .Requerid = true},
};

void TnMoxDPConsultaFAP::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "10 Configurações\\70 GPS";
  a.SetCaption("Consulta FAP");
  a.MenuIndex = 11;
}

std::span<const pl::ParamItemDef> TnMoxDPConsultaFAP::FormParams() const { return Form; }

void TnMoxDPConsultaFAP::DataModuleCreate() {
  pl::TnDMDovodOrozacxGrid::DataModuleCreate();
  auto& d = nClientDataSetIntegracaoFAP;
  d.AddField("CODIGOEMPRESA", pl::ftInteger);
  d.AddField("NOMEEMPRESA", pl::ftString, 50);
  d.AddField("CODIGOESTAB", pl::ftInteger);
  d.AddField("NOMEESTAB", pl::ftString, 50);
  d.AddField("PERCENTUALFAP", pl::ftFloat);
  d.AddField("DATAHORACONSULTA", pl::ftDateTime);
  d.AddField("OBSERVACAO", pl::ftString, 500);
  d.CreateDataSet();
  const char* rotulos[] = {"Empresa", "Razão Social", "Filial", "Razão Social", "Percentual FAP",
                           "Data/Hora Observação", "Observação"};
  // Captions are assigned by position, so the array must keep the order and number of the AddField
  // calls above; a field without a caption would read past its end.
  for (int i = 0; i < d.FieldCount(); ++i) d.Fields(i)->DisplayLabel = rotulos[i];
  nDatasource = &d;
  GetGerenteGrid().SetDataSet(&d);
}

void TnMoxDPConsultaFAP::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
  form.Caption = "Correção FGTS Rescisão";
}

void TnMoxDPConsultaFAP::ConfigurarCxGrid() {
  pl::TnDMDovodOrozacxGrid::ConfigurarCxGrid();
  auto& g = GetGerenteGrid();
  g.SetGridReadOnly(true);
  g.SetGridAutoInsert(false);
  g.MostrarOcultarBarraDePesquisa(false);
  g.MostrarOcultarAgrupamento(false);
  g.ExibirNavigator(false);
}

void TnMoxDPConsultaFAP::Executar() {
  pl::TnDMDovodOrozacxGrid::Executar();
  Carregar();
}

// The left joins keep a company that has no establishment rates: it appears as establishment 1,
// under the company's name, with an empty percentage. Position 3 in the ORDER BY is that
// substituted establishment code. A year that is not a number becomes 0.
void TnMoxDPConsultaFAP::Carregar() {
  auto& d = nClientDataSetIntegracaoFAP;
  d.EmptyDataSet();
  const int ano = pl::StrToIntDef(pl::Trim(Param("pAno")), 0);
  auto ds = pl::ExecutarSQL(
      "SELECT F.CODIGOEMPRESA, E.NOMEEMPRESA, COALESCE(FE.CODIGOESTAB, 1) AS CODIGOESTAB, "
      "COALESCE(ES.NOMEESTAB, E.NOMEEMPRESA) AS NOMEESTAB, FE.PERCENTUALFAP, F.DATAHORACONSULTA, F.STATUS, "
      "F.OBSERVACAO "
      "FROM INTEGRACAOFAP F "
      "JOIN EMPRESA E ON E.CODIGOEMPRESA = F.CODIGOEMPRESA "
      "LEFT JOIN INTEGRACAOFAPESTAB FE ON FE.CODIGOEMPRESA = F.CODIGOEMPRESA AND FE.ANO = F.ANO "
      "LEFT JOIN ESTAB ES ON ES.CODIGOEMPRESA = FE.CODIGOEMPRESA AND ES.CODIGOESTAB = FE.CODIGOESTAB "
      "WHERE F.ANO = :pAno "
      "ORDER BY F.CODIGOEMPRESA, 3, F.DATAHORACONSULTA",
      pl::VarArrayOf({ano}));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    d.Append();
    for (const char* c : {"CODIGOEMPRESA", "NOMEEMPRESA", "CODIGOESTAB", "NOMEESTAB", "PERCENTUALFAP",
                          "DATAHORACONSULTA"})
      d.FieldByName(c)->SetValue(ds->FieldByName(c)->AsVariant());
    // Null is passed on as a separate flag because 0 is itself a status, Pendente; the 0 sent for
    // a null is ignored.
    const pl::TField* st = ds->FieldByName("STATUS");
    d.FieldByName("OBSERVACAO")
        ->SetAsString(ObservacaoFAP(!st->IsNull(), st->IsNull() ? 0 : st->AsInteger(),
                                    pl::Trim(ds->FieldByName("OBSERVACAO")->AsString())));
    d.Post();
  }
  d.First();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPConsultaFAP);
