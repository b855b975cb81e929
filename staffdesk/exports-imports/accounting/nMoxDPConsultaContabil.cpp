/*
 * Shows the accounting entries of a company's calculation period in a grid, with a second grid of
 * totals per origin. Executar has the consultation object fill nClientDataSet, marks each row with
 * a style, and then calls MontarGrupos and ConfigurarColunas, which both read that filled data
 * set. The data sets are created with the object and get their fields in DataModuleCreate, so that
 * has to run before the grids are bound or a query is made.
 */
#include "staffdesk/exports-imports/accounting/nMoxDPConsultaContabil.h"

#include <map>
#include <tuple>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Grade.h"
#include "staffdesk/exports-imports/accounting/nMoxOConsultaContabil.h"

namespace staffdesk {

namespace {

// Captions of the grid's fields.
const std::pair<const char*, const char*> kCaptions[] = {
    {"CODIGOEMPRESA", "Empresa"},        {"EMPRESACOMPLETA", "Empresa"},      {"ORIGEM", "Origem"},
    {"CODIGOORIGEM", "Código"},          {"NOMEORIGEM", "Nome"},              {"CODIGOCONTR", "Código Contrato"},
    {"NOMECONTR", "Nome/Razão Social"},  {"EVENTOCOMPLETO", "Evento"},        {"LOCALCONTABIL", "Local Contábil"},
    {"CODIGOEVENTO", "Evento"},          {"DESCEVENTO", "Descrição"},         {"TIPOEVENTO", "Tipo Evento"},
    {"TIPOADVERTENCIA", "Tipo Advertência"}, {"VALOREVENTO", "Valor Evento"}, {"OUTRAEMPRESARATEIO", "Outra Empresa"},
    {"TABELACONTABIL", "Tabela CTB"},    {"TIPOTABDEBITO", "Tipo Tab. Débito"}, {"CONTADEBITO", "Conta Débito"},
    {"DESCDEBITO", "Descrição Débito"},  {"VALORDEBITO", "Valor Débito"},     {"TIPOTABCREDITO", "Tipo Tab. Crédito"},
    {"CONTACREDITO", "Conta Crédito"},   {"DESCCREDITO", "Descrição Crédito"}, {"VALORCREDITO", "Valor Crédito"},
    {"DIFVALDEBCRED", "Diferença  D/C"}, {"CODIGOCC", "Centro de Custo"},     {"VALORLCTOCC", "Valor  CC"},
    {"HISTORICO", "Histórico"},          {"COMPLEMENTO", "Complemento"},      {"INFOADD", "Informações Adicionais"},
};

}  // namespace

// pModeloImpressao is used only by ConfigurarColunas, to choose the visible columns, and
// pListarCentroCusto both there and in the query. The other items only feed the query.
const pl::ParamItemDef TnMoxDPConsultaContabil::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "DICINTEIRO5", .Hint = "Código da Empresa",
     .Requerid = true},
    {.Alias = "pCodigoPerCalculo", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo",
     .Hint = "Código do Período de Cálculo", .Requerid = true},
    {.Alias = "pModeloImpressao", .Caption = "Modelo Impressão", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Folha e Contábil - Demonstra Eventos=0;Contábil=1", .Hint = "Selecione o Modelo de Impressão",
     .Value = "0"},
    {.Alias = "pListar", .Caption = "Listar", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Somente com Divergências=0;Todos=1", .Value = "1"},
    {.Alias = "pListarCentroCusto", .Caption = "Listar Centro de Custo", .Dicionario = "DICSIMNAO", .Value = "0"},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "DICCODIGOESTABORIG", .Hint = "Código da Filial"},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato do Empregado", .Dicionario = "CodigoFuncContr",
     .Hint = "Código do Empregrado"},
    {.Alias = "pCodigoTerc", .Caption = "Terceiro", .Dicionario = "DICCODIGOFUNCS"},
};

std::span<const pl::ParamItemDef> TnMoxDPConsultaContabil::FormParams() const { return Form; }

TnMoxDPConsultaContabil::TnMoxDPConsultaContabil()
    : nClientDataSet(std::make_unique<pl::TnClientDataSet>("nClientDataSet")),
      cdsGrupos(std::make_unique<pl::TnClientDataSet>("Grupos")) {}

TnMoxDPConsultaContabil::~TnMoxDPConsultaContabil() = default;

void TnMoxDPConsultaContabil::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                               const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Consulta Contabilização");
  a.MenuIndex = 90;
}

// The fields must exist before the captions are set, because each caption is assigned through
// FieldByName. A name in kCaptions therefore needs a matching field in
// CriarCamposConsultaContabil.
void TnMoxDPConsultaContabil::DataModuleCreate() {
  pl::TnDMDovodOrozacxTab::DataModuleCreate();
  FVisualDinamico = true;
  CriarCamposConsultaContabil(*nClientDataSet);
  for (const auto& [campo, caption] : kCaptions) nClientDataSet->FieldByName(campo)->DisplayLabel = caption;
  cdsGrupos->AddField("CODIGOEMPRESA", pl::ftInteger);
  cdsGrupos->AddField("ORIGEM", pl::ftString, 30);
  cdsGrupos->AddField("CODIGOORIGEM", pl::ftInteger);
  cdsGrupos->AddField("GRUPO", pl::ftString, 150);
  cdsGrupos->AddField("ESTILO", pl::ftString, 12);
  cdsGrupos->AddField("VALORDEBITO", pl::ftFloat);
  cdsGrupos->AddField("VALORCREDITO", pl::ftFloat);
  cdsGrupos->AddField("DIFVALDEBCRED", pl::ftFloat);
  cdsGrupos->CreateDataSet();
}

// The main grid shows the rows and adds up credit and debit in its footer; the groups go to a
// separate grid. Both are read-only, as the rows are the result of a query.
void TnMoxDPConsultaContabil::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozacxTab::DepoisConfigurar(form);
  nDatasource = nClientDataSet.get();
  pl::TnGerentecxGrid& g = GetGerenteGrid();
  g.SetDataSet(nClientDataSet.get());
  g.ExibirNavigator(false);
  g.CriarColunasSomatoriasNoRodapeParaFieldsNumericos("VALORCREDITO;VALORDEBITO");
  g.SetGridReadOnly(true);
  form.CriarGrade(cdsGrupos.get(), "Grupos").ReadOnly = true;
}

// Type 1 is a divergence, 2 and 3 are warnings, and any other number, 0 included, is a normal row.
std::string TnMoxDPConsultaContabil::EstiloLinha(int tipoAdvertencia) {
  switch (tipoAdvertencia) {
    case 1: return "divergente";
    case 2:
    case 3: return "advertencia";
    default: return "normal";
  }
}

// An asterisk in the name marks a warning and is not shown: with the caption "Nome", "Filial 3*"
// gives "Nome : Filial 3". The cut removes the last character, so the mark has to be at the end.
std::string TnMoxDPConsultaContabil::TextoGrupo(const std::string& caption, const std::string& valor) {
  if (!valor.empty() && valor.find('*') != std::string::npos)
    return caption + " : " + valor.substr(0, valor.size() - 1);
  return caption + " : " + valor;
}

void TnMoxDPConsultaContabil::Executar() {
  pl::TnDMDovodOrozacxTab::Executar();
  const int empresa = Item("pCodigoEmpresa").AsInteger();
  const int periodo = Item("pCodigoPerCalculo").AsInteger();
  pl::TDateTime compet = 0;
  int tipoCalc = 0;
  // If the period is not found, the query still runs with competence 0 and calculation type 0.
  auto per = pl::ExecutarSQL("PeriodoCalculo03", pl::VarArrayOf({empresa, periodo}));
  if (!per->Eof()) {
    if (!per->FieldByName("COMPET")->IsNull()) compet = per->FieldByName("COMPET")->AsDateTime();
    tipoCalc = per->FieldByName("CODIGOTIPOCALC")->AsInteger();
  }
  // Held in a variable so that the object lives through the whole chain of calls. The setters come
  // before Executar, and CarregarCursorConsulta comes last to fill nClientDataSet. Layout -1 is
  // the stored one whose columns follow TnConsultaContabilArq.
  std::shared_ptr<ISetConsultaContabil> c = TnMoxOConsultaContabil::New();
  c->SetCodigoEmpresa(empresa)
      .SetCodigoPerCalculo(periodo)
      .SetCodigoEstab(pl::Trim(Param("pCodigoEstab")))
      .SetCodigoFuncContrato(pl::Trim(Param("pCodigoFuncContr")))
      .SetCodigoTerc(pl::Trim(Param("pCodigoTerc")))
      .SetListarCentroCusto(pl::StrToIntDef(pl::Trim(Param("pListarCentroCusto")), 0))
      .SetListar(Param("pListar"))
      .SetCodigoLayout(-1)
      .SetCompet(compet)
      .SetTipoCalc(tipoCalc)
      .SetCursorConsulta(nClientDataSet.get())
      .Executar()
      .CarregarCursorConsulta();
  pl::TnClientDataSet& ds = *nClientDataSet;
  // The field pointers are fetched once and follow the current record, which saves a search by
  // name on every row.
  pl::TField* estilo = ds.FieldByName("ESTILO");
  pl::TField* tipo = ds.FieldByName("TIPOADVERTENCIA");
  // Only ESTILO is written. It is not the index field, so on a second run, with the index already
  // set, posting does not move rows during the walk.
  for (ds.First(); !ds.Eof(); ds.Next()) {
    ds.Edit();
    estilo->SetAsString(EstiloLinha(tipo->AsInteger()));
    ds.Post();
  }
  ds.First();
  MontarGrupos();
  ConfigurarColunas();
}

// Totals the rows by company, origin and origin code and writes one line per group to cdsGrupos.
void TnMoxDPConsultaContabil::MontarGrupos() {
  pl::TnClientDataSet& ds = *nClientDataSet;
  struct TSoma {
    std::string nome;
    double debito = 0, credito = 0, dif = 0;
  };
  using TChave = std::tuple<int, std::string, int>;
  std::map<TChave, TSoma> somas;
  pl::TField *emp = ds.FieldByName("CODIGOEMPRESA"), *origem = ds.FieldByName("ORIGEM"),
             *cod = ds.FieldByName("CODIGOORIGEM"), *nome = ds.FieldByName("NOMEORIGEM"),
             *deb = ds.FieldByName("VALORDEBITO"), *cred = ds.FieldByName("VALORCREDITO"),
             *dif = ds.FieldByName("DIFVALDEBCRED");
  for (ds.First(); !ds.Eof(); ds.Next()) {
    // The first row of a group creates its entry with zero totals, so the rows of a group need not
    // be next to each other.
    TSoma& s = somas[TChave{emp->AsInteger(), origem->AsString(), cod->AsInteger()}];
    s.nome = nome->AsString();
    s.debito += deb->AsFloat();
    s.credito += cred->AsFloat();
    // Assigned and not added, unlike the debit and credit: the group keeps the difference of its
    // last row. Rows with debits 100 and 50, credits 120 and 0, and a difference of 30 on both
    // give 150, 120 and 30.
    s.dif = dif->AsFloat();
  }
  ds.First();
  // Clears the groups of an earlier run, which would otherwise stay beside the new ones.
  cdsGrupos->EmptyDataSet();
  const std::string caption = ds.FieldByName("NOMEORIGEM")->DisplayLabel;
  // The map hands the groups over sorted by company, then origin, then code, so the grid needs no
  // index of its own.
  for (const auto& [k, s] : somas) {
    // Tested on the stored name, since TextoGrupo removes the mark from the displayed text.
    const bool marcado = !s.nome.empty() && s.nome.back() == '*';
    cdsGrupos->AppendRecord({std::get<0>(k), std::get<1>(k), std::get<2>(k), TextoGrupo(caption, s.nome),
                             marcado ? "advertencia" : "normal", s.debito, s.credito, s.dif});
  }
  cdsGrupos->First();
}

// Fits the columns to the chosen print model and to the cost centre option. It sets both true and
// false on each run, so columns hidden by an earlier choice come back.
void TnMoxDPConsultaContabil::ConfigurarColunas() {
  const bool comCentroCusto = pl::StrToIntDef(pl::Trim(Param("pListarCentroCusto")), 0) != 0;
  const bool contabil = pl::Trim(Param("pModeloImpressao")) == "1";
  pl::TnClientDataSet& ds = *nClientDataSet;
  // Field and grid column are set together, so the two do not disagree about what is shown.
  auto visivel = [&](const char* campos, bool v) {
    for (const std::string& c : pl::StrToStrArray(campos, ";")) {
      ds.FieldByName(c)->Visible = v;
      GetGerenteGrid().Colunas().GetColuna(c).Visivel = v;
    }
  };
  // The web grid hides DESCEVENTO in both models and returns here, without the expansion, the
  // customization setting and the sorting below.
  if (pl::EhHttp() || pl::EhHttpExe()) {
    visivel("EMPRESACOMPLETA;NOMEORIGEM;DIFVALDEBCRED;TIPOADVERTENCIA;DESCEVENTO", false);
    visivel("CODIGOCC;VALORLCTOCC", comCentroCusto);
    visivel("ORIGEM;EVENTOCOMPLETO;OUTRAEMPRESARATEIO;TIPOTABDEBITO;TIPOTABCREDITO", !contabil);
    return;
  }
  GetGerenteGrid().ExpandirTodos();
  visivel("EMPRESACOMPLETA;NOMEORIGEM;DIFVALDEBCRED;TIPOADVERTENCIA", false);
  visivel("CODIGOCC;VALORLCTOCC", comCentroCusto);
  // On the desktop DESCEVENTO follows the print model: shown with the events, hidden in the
  // accounting model.
  visivel("ORIGEM;EVENTOCOMPLETO;DESCEVENTO;OUTRAEMPRESARATEIO;TIPOTABDEBITO;TIPOTABCREDITO", !contabil);
  // Also takes the column out of the list from which the user can bring columns back.
  GetGerenteGrid().Colunas().GetColuna("TIPOADVERTENCIA").VisivelCustomizacao = false;
  // The desktop grid lists its rows by accounting table; inside one table
  // they keep the cursor's order (the index breaks ties by entry order).
  ds.SetIndexFieldNames("TABELACONTABIL");
  // Returns to the top after the index has changed the order of the rows.
  ds.First();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPConsultaContabil);
