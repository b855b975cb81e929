/*
 * Shows one of five read-only lists about payroll events: base events, substitutes, and the events
 * tied to calculation types, contract types or situations. The kind chosen in pTipoConsulta drives
 * everything: TrocarTipo shows the filters that belong to it, MontarSQL builds its statement, and
 * Executar copies the rows into a new in-memory table, adds descriptions and hands it to the grid.
 * AntesConfigurar must have created the tables first, because Executar stops when the kind has
 * none. The numbers 1 to 5 are repeated in the form, TrocarTipo, MontarSQL, TabelaDoTipo and
 * Executar, so a new kind has to be added in all of them.
 */
#include "staffdesk/consultations/nMoxDPConsultaEventoBase.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"

namespace staffdesk {

namespace {

// Ties a list column to the table, key and description column from which its text is taken.
pl::TnDefinicaoCampo Lookup(const char* campo, const char* tabela, const char* chave, const char* descricao) {
  pl::TnDefinicaoCampo d;
  d.Nome = campo;
  d.TabelaLookup = tabela;
  d.CampoChaveLookup = chave;
  d.CampoDescricaoLookup = descricao;
  return d;
}

// The descriptions of the lists' key columns.
const std::vector<pl::TnDefinicaoCampo>& Lookups() {
  // Built once, on the first call, and shared by the five lists, each using the entries whose
  // column it has. CodigoEventoRef has no entry, so kinds 1 and 2 show that event by its code
  // alone.
  static const std::vector<pl::TnDefinicaoCampo> v = {
      Lookup("CodigoEventoUtil", "EVENTO", "CODIGOEVENTO", "DESCREVENTO"),
      Lookup("CodigoEventoSubst", "EVENTO", "CODIGOEVENTO", "DESCREVENTO"),
      Lookup("CodigoTipoCalc", "TIPOCALCULO", "CODIGOTIPOCALC", "DESCRTIPOCALC"),
      Lookup("CodigoTipoContr", "TIPOCONTRATO", "CODIGOTIPOCONTR", "DESCRTIPOCONTR"),
      Lookup("CodigoSit", "SITUACAO", "CODIGOSIT", "DESCRSIT"),
      Lookup("CodigoEvento", "EVENTO", "CODIGOEVENTO", "DESCREVENTO"),
  };
  return v;
}

// Creates an empty table with the columns in the order given, which Executar relies on when it
// copies by position. "Tipo" is text and the other columns are small integers. The labels of the
// pairs are not used here; Rotular applies them later.
std::unique_ptr<pl::TnClientDataSet> Tabela(const char* nome,
                                            std::initializer_list<std::pair<const char*, const char*>> campos) {
  auto ds = std::make_unique<pl::TnClientDataSet>(nome);
  for (const auto& [c, rotulo] : campos) ds->AddField(c, std::string_view(c) == "Tipo" ? pl::ftString : pl::ftSmallint, 20);
  ds->CreateDataSet();
  return ds;
}

// A column that is missing, or whose label is empty, is passed over and keeps the label it already
// has.
void Rotular(pl::TnClientDataSet& ds, std::initializer_list<std::pair<const char*, const char*>> campos) {
  for (const auto& [c, rotulo] : campos)
    if (pl::TField* f = ds.FindField(c); f && *rotulo) f->DisplayLabel = rotulo;
}

// The column order here and in the four lists below must match the select of the same kind in
// MontarSQL. Swapping two names here alone would put the codes under the wrong headings, without
// an error.
const std::initializer_list<std::pair<const char*, const char*>> kBase = {
    {"CodigoEventoUtil", "Codigo Evento Util"}, {"CodigoEventoRef", "Codigo Evento Ref."},
    {"SinalEvento", "Sinal Evento"}, {"Tipo", ""}};
const std::initializer_list<std::pair<const char*, const char*>> kSubst = {
    {"CodigoEventoSubst", "Evento Substituto"}, {"CodigoEventoRef", "Evento Substituído"}};
// The empty labels leave the columns of this list and the next two with their own captions.
const std::initializer_list<std::pair<const char*, const char*>> kTipoCalc = {{"CodigoTipoCalc", ""},
                                                                              {"CodigoEvento", ""}};
const std::initializer_list<std::pair<const char*, const char*>> kTipoContr = {{"CodigoTipoContr", ""},
                                                                               {"CodigoEvento", ""}};
const std::initializer_list<std::pair<const char*, const char*>> kSituacao = {{"CodigoSit", ""},
                                                                              {"CodigoEvento", ""}};

// "AND ..." of one filter item ("" when empty).
std::string Filtro(const std::string& coluna, const std::string& valor) {
  // A value of blanks counts as empty and adds no condition. The blank added at the end keeps the
  // condition apart from the next one or from "order by".
  const std::string v = pl::Trim(valor);
  return v.empty() ? std::string() : pl::FilterInterval(coluna, v, pl::tiNumeric) + " ";
}

}  // namespace

// The values of pTipoConsulta are the kind numbers used throughout the class. pSinalEvento and
// pTipoEvento are not marked required here because TrocarTipo switches that with the kind. Their
// "0" and "-1" entries mean no filter and are recognized in MontarSQL.
const pl::ParamItemDef kFormConsultaEventoBase[] = {
    {.Alias = "pTipoConsulta", .Caption = "Tipo de Consulta", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Evento Base=1;Evento Substituto=2;Tipo de Cálculo=3;Tipo de Contrato=4;Situação=5",
     .Hint = "Tipo de Consulta", .Requerid = true, .Value = "1"},
    {.Alias = "pCodigoEvento", .Caption = "Código Evento", .Dicionario = "CodigoEvento", .ConsultMultSelect = true,
     .Hint = "Código Evento", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pSinalEvento", .Caption = "Sinal Evento", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Ambos=0;Soma=1;Diminui=-1", .Hint = "Sinal Evento"},
    // "Todos" or a base type code of the register (EVENTOBASE.CODIGOTIPO).
    {.Alias = "pTipoEvento", .Caption = "Tipo Evento", .Dicionario = "TipoEventoBase", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Todos=-1", .Hint = "Tipo Evento", .Tipo = pl::TnTipoValor::Texto},
    // The captions name the columns the items filter (the list labels
    // CodigoEventoSubst "Evento Substituto").
    {.Alias = "pCodigoEventoSubst", .Caption = "Código Evento Substituto", .Dicionario = "CodigoEvento",
     .ConsultMultSelect = true, .Hint = "Código Evento Substituto", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoEventoRef", .Caption = "Código Evento Substituído", .Dicionario = "CodigoEventoSubst",
     .ConsultMultSelect = true, .Hint = "Código Evento Substituído", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoTipoCalc", .Caption = "Código do Tipo de Cálculo", .Dicionario = "CodigoTipoCalc",
     .ConsultMultSelect = true, .Hint = "Código do Tipo de Cálculo", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoTipoContr", .Caption = "Código do Tipo de Contrato",
     .Dicionario = "TipoContrato_CodigoTipoContr", .ConsultMultSelect = true,
     .Hint = "Tipo do Contrato de Trabalho", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoSituacao", .Caption = "Código da Situação", .Dicionario = "CodigoSit",
     .ConsultMultSelect = true, .Hint = "Tipo da Situação", .Tipo = pl::TnTipoValor::Intervalo},
};

TnMoxDPConsultaEventoBase::TnMoxDPConsultaEventoBase() = default;
TnMoxDPConsultaEventoBase::~TnMoxDPConsultaEventoBase() = default;

void TnMoxDPConsultaEventoBase::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                 const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "01 Cadastros\\030 Eventos";
  a.SetCaption("Consulta Evento na Base");
  a.MenuIndex = 75;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPConsultaEventoBase::FormParams() const { return kFormConsultaEventoBase; }

// The tables start empty, but they must exist: Executar takes a missing table as an unknown kind,
// and it reads the name for the new table from the one it replaces.
void TnMoxDPConsultaEventoBase::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaEhGrid::AntesConfigurar(form);
  cdsEventoBase = Tabela("cdsEventoBase", kBase);
  cdsEventoSubstituto = Tabela("cdsEventoSubstituto", kSubst);
  cdsEventoTipoCalculo = Tabela("cdsEventoTipoCalculo", kTipoCalc);
  cdsEventoTipoContrato = Tabela("cdsEventoTipoContrato", kTipoContr);
  cdsEventoSituacao = Tabela("cdsEventoSituacao", kSituacao);
}

// Called once after the base class has set up the form, so the visible filters already match the
// starting kind before the user changes anything.
void TnMoxDPConsultaEventoBase::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaEhGrid::DepoisConfigurar(form);
  TrocarTipo();
}

// Other items do not affect which filters are shown, so their changes are ignored.
void TnMoxDPConsultaEventoBase::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  if (pl::SameText(item.Alias, "pTipoConsulta")) TrocarTipo();
}

// The required mark goes away together with the visibility, so a hidden item is not demanded from
// the user. Choosing kind 2, for instance, hides the event, sign and type items and shows the
// substitute and the substituted event. A value that is not a number becomes 0 and hides them all.
void TnMoxDPConsultaEventoBase::TrocarTipo() {
  const int tipo = pl::StrToIntDef(Param("pTipoConsulta"), 0);
  EdRequiredField("pSinalEvento", tipo == 1);
  EdRequiredField("pTipoEvento", tipo == 1);
  for (const char* a : {"pCodigoEvento", "pSinalEvento", "pTipoEvento"}) EdVisibleField(a, tipo == 1);
  for (const char* a : {"pCodigoEventoSubst", "pCodigoEventoRef"}) EdVisibleField(a, tipo == 2);
  EdVisibleField("pCodigoTipoCalc", tipo == 3);
  EdVisibleField("pCodigoTipoContr", tipo == 4);
  EdVisibleField("pCodigoSituacao", tipo == 5);
}

// The register keeps a base row as (event, operator, base event, base
// type) and a substitution as (event, substitute): the lists name them by
// the event used (CodigoEventoUtil) and the event using it
// (CodigoEventoRef), the substitute and the substituted event.
std::string TnMoxDPConsultaEventoBase::MontarSQL() const {
  // Reads just the filters of the chosen kind, so values left in the hidden items of another kind
  // have no effect. A kind outside 1 to 5 gives an empty statement, at which Executar stops.
  const int tipo = pl::StrToIntDef(Param("pTipoConsulta"), 0);
  std::string sql;
  switch (tipo) {
    case 1: {
      // "where 0 = 0" is always true and lets each filter be added as a further "AND" condition,
      // whether or not another came before it.
      sql = "Select EB.CODIGOEVENTOBASE AS CodigoEventoUtil, EB.CODIGOEVENTO AS CodigoEventoRef, EB.OPERADOR AS "
            "SinalEvento, EB.CODIGOTIPO AS Tipo from EventoBase EB join Evento E on E.CodigoEvento = EB.CODIGOEVENTO "
            "where 0 = 0 ";
      sql += Filtro("EB.CODIGOEVENTOBASE", Param("pCodigoEvento"));
      const std::string sinal = pl::Trim(Param("pSinalEvento"));
      // "0" stands for both signs and adds no condition, while "1" or "-1" filters the operator
      // column.
      if (!sinal.empty() && sinal != "0") sql += Filtro("EB.OPERADOR", sinal);
      const std::string t = pl::Trim(Param("pTipoEvento"));
      // As with the sign, "-1" means all types and must not reach the statement as a value.
      if (!t.empty() && t != "-1") sql += Filtro("EB.CODIGOTIPO", t);
      sql += "order by EB.CODIGOEVENTOBASE, EB.CODIGOEVENTO ";
      break;
    }
    case 2:
      // The two joins to Evento select no column. They drop substitutions in which either event is
      // no longer in the register.
      sql = "Select ES.CODIGOEVENTOSUBST AS CodigoEventoSubst, ES.CODIGOEVENTO AS CodigoEventoRef from EventoSubst ES "
            "join Evento E on ES.CODIGOEVENTO = E.CodigoEvento join Evento Ea on Ea.CodigoEvento = "
            "ES.CodigoEventoSubst where 0 = 0 ";
      sql += Filtro("ES.CODIGOEVENTOSUBST", Param("pCodigoEventoSubst"));
      sql += Filtro("ES.CODIGOEVENTO", Param("pCodigoEventoRef"));
      sql += "order by ES.CODIGOEVENTOSUBST, ES.CODIGOEVENTO ";
      break;
    case 3:
      // In this kind and the next two, the joins likewise just restrict: a row appears when both
      // its event and its type or situation exist. Ordering by the key first keeps the rows of one
      // group together.
      sql = "Select ETC.CodigoTipoCalc, ETC.CodigoEvento from EventoTipoCalc ETC join Evento E on E.CodigoEvento = "
            "ETC.CodigoEvento join TipoCalculo TC on TC.codigotipocalc = ETC.CodigoTipoCalc where 0 = 0  ";
      sql += Filtro("ETC.CodigoTipoCalc", Param("pCodigoTipoCalc"));
      sql += "order by ETC.CodigoTipoCalc, ETC.CodigoEvento ";
      break;
    case 4:
      sql = "Select ET.CodigoTipoContr, ET.CodigoEvento from EventoTpContr ET join TipoContrato TC on "
            "TC.CodigoTipoContr = ET.CodigoTipoContr join Evento E on E.CodigoEvento = ET.CodigoEvento where 0 = 0 ";
      sql += Filtro("ET.CodigoTipoContr", Param("pCodigoTipoContr"));
      sql += "order by ET.CodigoTipoContr, ET.CodigoEvento ";
      break;
    case 5:
      sql = "Select ES.CodigoSit, ES.CodigoEvento from EventoSituacao ES join Situacao S on S.CodigoSit = "
            "ES.CodigoSit join Evento E on E.CodigoEvento = ES.CodigoEvento where 0 = 0 ";
      sql += Filtro("ES.CodigoSit", Param("pCodigoSituacao"));
      sql += "order by ES.CodigoSit, ES.CodigoEvento";
      break;
    default: break;
  }
  return sql;
}

// The pointer stays owned by the class and is valid until Executar next replaces the table of that
// kind, so it should not be kept across a run.
pl::TnClientDataSet* TnMoxDPConsultaEventoBase::TabelaDoTipo(int tipo) const {
  switch (tipo) {
    case 1: return cdsEventoBase.get();
    case 2: return cdsEventoSubstituto.get();
    case 3: return cdsEventoTipoCalculo.get();
    case 4: return cdsEventoTipoContrato.get();
    case 5: return cdsEventoSituacao.get();
    default: return nullptr;
  }
}

void TnMoxDPConsultaEventoBase::Executar() {
  pl::TnDMDovodOrozaEhGrid::Executar();
  const int tipo = pl::StrToIntDef(Param("pTipoConsulta"), 0);
  const std::string sql = MontarSQL();
  // The old grouping and its label are cleared before the check below, so a run that stops there
  // does not leave the previous list's grouping on the screen.
  FAgrupamento.clear();
  GetForm().CriarLabel("Agrupamento").Caption.clear();
  if (!TabelaDoTipo(tipo) || sql.empty()) return;
  const auto& campos = tipo == 1   ? kBase
                       : tipo == 2 ? kSubst
                       : tipo == 3 ? kTipoCalc
                       : tipo == 4 ? kTipoContr
                                   : kSituacao;
  // The rows into a fresh list of the kind, then its key descriptions.
  auto base = Tabela(TabelaDoTipo(tipo)->Name().c_str(), campos);
  auto ds = pl::ExecutarSQL(sql);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    base->Append();
    // Copied by position, not by name, so the statement must return at least as many columns as
    // the table has, in the same order.
    for (int i = 0; i < base->FieldCount(); ++i) base->Fields(i)->SetValue(ds->Fields(i)->AsVariant());
    base->Post();
  }
  // Points at the member that owns this kind's table, so that the assignment below replaces it and
  // frees the old one. The table filled above is local and ends with this method; what stays is
  // the dataset returned by AddFieldLookup.
  std::unique_ptr<pl::TnClientDataSet>* dono = tipo == 1   ? &cdsEventoBase
                                                : tipo == 2 ? &cdsEventoSubstituto
                                                : tipo == 3 ? &cdsEventoTipoCalculo
                                                : tipo == 4 ? &cdsEventoTipoContrato
                                                            : &cdsEventoSituacao;
  *dono = pl::AddFieldLookup(*base, Lookups());
  // The labels are set on the final dataset, not on base, because that is the one the grid shows.
  Rotular(**dono, campos);
  // The table shown before may have just been freed by the assignment, so the data source has to
  // move to the new one on each run.
  nDatasource = dono->get();
  // Kinds 1, 3, 4 and 5 are grouped by their key and its description.
  const char* chave = tipo == 1 ? "CodigoEventoUtil" : tipo == 3 ? "CodigoTipoCalc" : tipo == 4 ? "CodigoTipoContr"
                                                   : tipo == 5 ? "CodigoSit"
                                                               : nullptr;
  // Kind 2 has no key here and stays ungrouped. For the others the description follows the key as
  // a second level, and is left out when no lookup field is found.
  if (chave) {
    FAgrupamento.push_back(chave);
    const std::string d = pl::FindLookupResultField(**dono, chave, Lookups());
    if (!d.empty()) FAgrupamento.push_back(d);
  }
  // With a key K and a description D the label reads "Agrupado por: K; D"; without grouping it
  // stays empty.
  std::string texto;
  for (const std::string& g : FAgrupamento) texto += (texto.empty() ? "" : "; ") + g;
  GetForm().CriarLabel("Agrupamento").Caption = texto.empty() ? std::string() : "Agrupado por: " + texto;
}

}  // namespace staffdesk

// Placed outside the namespace, so the class is given by its full name.
PL_REGISTER_CLASS(staffdesk::TnMoxDPConsultaEventoBase);
