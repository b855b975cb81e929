/*
 * Loads the event registration and its detail tables into client datasets and writes the logged
 * changes back as SQL. Each TnDataSetCadastro is driven by a list of fields, and the position of a
 * field in that list is also its position in the dataset and in the change log. The usual path is
 * Abrir, edits in the dataset, ValidarLinha, ApplyUpdates and then ConfirmarAplicacao, while
 * TnMoxDMEvento passes these calls on to the main table and its details. A process-wide catalogue
 * of event codes spares some of the validation queries.
 */
#include "staffdesk/events/nMoxDMEvento.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/SQLGenerator.h"
#include "wagebase/payroll-records/FuncoesFolha.h"

namespace staffdesk {

// The order of this list is the order of the details in TnMoxDMEvento, so moving an entry changes
// what an index into them means. In each field, an empty column name marks a description looked up
// through the event column named after the caption, and a final true asks ValidarLinha to check
// the code. The name and the column may differ: CODIGOEVENTOUTIL is stored in CODIGOEVENTOBASE.
// The event code stays first, as ApplyUpdates counts on it for SEQ.
const std::vector<TnDetalheCadastro>& DetalhesEvento() {
  static const std::vector<TnDetalheCadastro> lista = {
      {"nFrmEventoTpContr", "EVENTOTPCONTR",
       {{"CODIGOEVENTO", "CODIGOEVENTO", "Evento"}, {"CODIGOTIPOCONTR", "CODIGOTIPOCONTR", "Tipo Contrato"}},
       "CODIGOEVENTO;CODIGOTIPOCONTR"},
      {"nFrmEventoTipoCalc", "EVENTOTIPOCALC",
       {{"CODIGOEVENTO", "CODIGOEVENTO", "Evento"}, {"CODIGOTIPOCALC", "CODIGOTIPOCALC", "Tipo Cálculo"}},
       "CODIGOEVENTO;CODIGOTIPOCALC"},
      {"nFrmEventoSituacao", "EVENTOSITUACAO",
       {{"CODIGOEVENTO", "CODIGOEVENTO", "Evento"}, {"CODIGOSIT", "CODIGOSIT", "Situação"}},
       "CODIGOEVENTO;CODIGOSIT"},
      {"nFrmEventoSubst", "EVENTOSUBST",
       {{"CODIGOEVENTO", "CODIGOEVENTO", "Evento"},
        {"CODIGOEVENTOSUBST", "CODIGOEVENTOSUBST", "Evento Substituto", {}, true},
        {"DESCREVENTOSUBST", "", "Descrição", "CODIGOEVENTOSUBST"}},
       "CODIGOEVENTO;CODIGOEVENTOSUBST"},
      // Positions read by the duplication: 0 the event, 3 the event used, 5 the type.
      {"nFrmEventoBase", "EVENTOBASE",
       {{"CODIGOEVENTO", "CODIGOEVENTO", "Evento"},
        {"SEQ", "SEQ", "Seq"},
        {"OPERADOR", "OPERADOR", "Sinal"},
        {"CODIGOEVENTOUTIL", "CODIGOEVENTOBASE", "Evento Base", {}, true},
        {"DESCREVENTOUTIL", "", "Descrição", "CODIGOEVENTOBASE"},
        {"CODIGOTIPO", "CODIGOTIPO", "Tipo"},
        {"CODIGOUSUARIO", "CODIGOUSUARIO", "Usuário"},
        {"DATAHORALCTO", "DATAHORALCTO", "Data/Hora"},
        {"ORIGEMDADO", "ORIGEMDADO", "Origem"}},
       "CODIGOEVENTO;CODIGOEVENTOUTIL;CODIGOTIPO"},
      {"nFrmEventoSelecao", "EVENTOSELECAO",
       {{"CODIGOEVENTO", "CODIGOEVENTO", "Evento"}, {"CODIGOSELECAO", "CODIGOSELECAO", "Seleção"}},
       "CODIGOEVENTO;CODIGOSELECAO"},
      {"nFrmEventoFormula", "EVENTOFORMULA",
       {{"CODIGOEVENTO", "CODIGOEVENTO", "Evento"},
        {"CODIGOTIPO", "CODIGOTIPO", "Tipo"},
        {"FORMULA", "FORMULA", "Fórmula"}},
       "CODIGOEVENTO;CODIGOTIPO"},
  };
  return lista;
}

// --- one dataset --------------------------------------------------------------------------

TnDataSetCadastro::TnDataSetCadastro(std::string nomeForm, std::string tabela, std::vector<TnCampoCadastro> campos,
                                     std::string chave)
    : nomeForm_(std::move(nomeForm)),
      tabela_(std::move(tabela)),
      campos_(std::move(campos)),
      chave_(std::move(chave)),
      ds_(std::make_unique<pl::TnClientDataSet>(nomeForm_)) {}

bool TnDataSetCadastro::EhLookup(int indice) const {
  return indice >= 0 && indice < static_cast<int>(campos_.size()) && campos_[indice].Coluna.empty();
}

// The list holds the exceptions only, so every field is validated until it is switched off. Names
// are kept in upper case, which makes the lookup ignore case, and repeating a call changes
// nothing.
void TnDataSetCadastro::SetValidarLookup(std::string_view campo, bool validar) {
  const std::string nome = pl::UpperCase(campo);
  auto it = std::find(semValidacao_.begin(), semValidacao_.end(), nome);
  if (!validar && it == semValidacao_.end()) semValidacao_.push_back(nome);
  if (validar && it != semValidacao_.end()) semValidacao_.erase(it);
}

bool TnDataSetCadastro::GetValidarLookup(std::string_view campo) const {
  return std::find(semValidacao_.begin(), semValidacao_.end(), pl::UpperCase(campo)) == semValidacao_.end();
}

void TnDataSetCadastro::Abrir(const std::string& filtro, const pl::Variant& valores, bool vazio) {
  std::string colunas;
  if (campos_.empty()) {
    // Every column, the code and the description first.
    auto estrutura = pl::ExecutarSQL("SELECT T.* FROM " + tabela_ + " T WHERE 1 = 0");
    // These two names are placed first and skipped when the structure repeats them. Having the
    // code in position 0 matters to TnCatalogoEventos, which reads the event from the first field.
    std::vector<std::string> nomes = {"CODIGOEVENTO", "DESCREVENTO"};
    for (int i = 0; i < estrutura->FieldCount(); ++i) {
      const std::string n = pl::UpperCase(estrutura->Fields(i)->FieldName());
      if (std::find(nomes.begin(), nomes.end(), n) == nomes.end()) nomes.push_back(n);
    }
    // The list built here is kept in campos_, so a later Abrir takes the other branch and does not
    // read the structure again.
    for (const std::string& n : nomes) {
      campos_.push_back({n, n, n});
      colunas += (colunas.empty() ? "T." : ", T.") + n;
    }
  } else {
    // The columns are selected in the order of campos_, since labels and logged values are matched
    // by index alone. A lookup field becomes a subselect on EVENTO under its own name and is never
    // written back.
    for (const TnCampoCadastro& c : campos_) {
      if (!colunas.empty()) colunas += ", ";
      if (c.Coluna.empty())
        colunas += "(SELECT E.DESCREVENTO FROM EVENTO E WHERE E.CODIGOEVENTO = T." + c.LookupEvento + ") AS " + c.Nome;
      else
        colunas += "T." + c.Coluna + " AS " + c.Nome;
    }
  }
  // The parentheses keep an OR inside the filter from escaping the "1 = 0" added below, which
  // opens the dataset with its columns and no rows.
  std::string onde = filtro.empty() ? "1 = 1" : "(" + filtro + ")";
  if (vazio) onde += " AND 1 = 0";
  ds_ = pl::ExecutarSQL("SELECT " + colunas + " FROM " + tabela_ + " T WHERE " + onde, valores);
  ds_->SetName(nomeForm_);
  for (int i = 0; i < ds_->FieldCount() && i < static_cast<int>(campos_.size()); ++i)
    ds_->Fields(i)->DisplayLabel = campos_[i].Caption;
  // The loaded rows are made the baseline before logging is switched on, so that GetChanges
  // reports only what is edited afterwards.
  ds_->MergeChangeLog();
  ds_->SetnLogChanges(true);
  if (!chave_.empty()) ds_->SetIndexFieldNames(chave_);
  ds_->First();
}

// Checks the current row only. A null code passes, and a code the catalogue already knows passes
// without a query; any other must exist in EVENTO.
void TnDataSetCadastro::ValidarLinha() const {
  for (const TnCampoCadastro& c : campos_) {
    if (!c.ValidaEvento || !GetValidarLookup(c.Nome)) continue;
    pl::TField* f = ds_->FindField(c.Nome);
    if (!f || f->IsNull()) continue;
    const int codigo = f->AsInteger();
    if (TnCatalogoEventos::Instancia().Conhece(codigo)) continue;
    auto ds = pl::ExecutarSQL("SELECT 1 FROM EVENTO WHERE CODIGOEVENTO = :PCODIGO", codigo);
    if (ds->Eof()) throw pl::Exception("Evento " + std::to_string(codigo) + " não cadastrado.");
  }
}

// Returns how many rows were written, 0 when nothing changed. All statements share one
// transaction, and an exception leaves before Commit is reached. The change log is not cleared
// here; ConfirmarAplicacao is a separate call, so calling this twice without it would send the
// same changes again.
int TnDataSetCadastro::ApplyUpdates() {
  const std::vector<pl::TRowChange> mudancas = ds_->GetChanges();
  if (mudancas.empty()) return 0;
  // The names in chave_ are turned into positions, because the logged values carry no names. If no
  // name matches, the first field serves as the key.
  std::vector<int> chave;
  for (const std::string& n : pl::StrToStrArray(chave_, ";")) {
    for (int i = 0; i < static_cast<int>(campos_.size()); ++i)
      if (pl::SameText(campos_[i].Nome, n)) chave.push_back(i);
  }
  if (chave.empty()) chave.push_back(0);
  // SEQ is numbered automatically only where it is a plain column; when it is part of the key the
  // result is -1 and no field is filled.
  const int iSeq = [&] {
    for (int i = 0; i < static_cast<int>(campos_.size()); ++i)
      if (pl::SameText(campos_[i].Nome, "SEQ") && std::find(chave.begin(), chave.end(), i) == chave.end()) return i;
    return -1;
  }();
  // Callers pass the old values, so a row whose key was edited is still found under the key it has
  // in the table.
  auto ondeChave = [&](pl::TnSQLGenerator& g, const std::vector<pl::Variant>& valores) {
    for (int i : chave) g.AddWhere(campos_[i].Coluna, valores[i]);
  };
  pl::TTransacao t;
  int n = 0;
  // Removals first, so that a key taken off and added again is written.
  for (const auto& m : mudancas)
    if (m.kind == pl::TRowChange::Deleted) {
      auto g = pl::TnSQLGenerator::New(tabela_, pl::nsqlDelete);
      ondeChave(*g, m.oldValues);
      n += static_cast<int>(g->Executar() > 0);
    }
  // Updates run before inserts, so a key that a changed row gives up is free for a new row.
  for (const auto& m : mudancas)
    if (m.kind == pl::TRowChange::Modified) {
      auto g = pl::TnSQLGenerator::New(tabela_, pl::nsqlUpdate);
      bool algum = false;
      for (int i = 0; i < static_cast<int>(campos_.size()); ++i) {
        if (campos_[i].Coluna.empty()) continue;
        // Only columns that differ are written. A row where nothing but a looked-up description
        // changed sends no statement and is not counted.
        if (pl::CompareVariant(m.oldValues[i], m.newValues[i]) == 0) continue;
        g->AddField(campos_[i].Coluna, m.newValues[i]);
        algum = true;
      }
      if (!algum) continue;
      ondeChave(*g, m.oldValues);
      g->Executar();
      ++n;
    }
  for (const auto& m : mudancas)
    if (m.kind == pl::TRowChange::Inserted) {
      auto g = pl::TnSQLGenerator::New(tabela_, pl::nsqlInsert);
      for (int i = 0; i < static_cast<int>(campos_.size()); ++i) {
        if (campos_[i].Coluna.empty()) continue;
        // An empty SEQ takes the event's highest plus one: with 1 and 2 stored the new row gets 3,
        // and the first row of an event gets 1. The query runs for each row after the earlier ones
        // were inserted, so two new rows of one event get 3 and 4.
        pl::Variant v = m.newValues[i];
        // The sequence of a new row is the module's: the next one of its event.
        if (i == iSeq && v.IsClear())
          v = pl::ExecutarSQL("SELECT COALESCE(MAX(SEQ), 0) + 1 FROM " + tabela_ + " WHERE " + campos_[0].Coluna +
                                  " = :PCODIGO",
                              m.newValues[0])
                  ->Fields(0)
                  ->AsInteger();
        // Empty values are left out of the INSERT, so those columns take the default set in the
        // table.
        if (!v.IsClear()) g->AddField(campos_[i].Coluna, v);
      }
      g->Executar();
      ++n;
    }
  t.Commit();
  return n;
}

// --- the event registration -----------------------------------------------------------------

TnMoxDMEvento::TnMoxDMEvento() : principal_(std::make_unique<TnDataSetCadastro>("nFrmEvento", "EVENTO",
                                                                                  std::vector<TnCampoCadastro>{},
                                                                                  "CODIGOEVENTO")) {
  for (const TnDetalheCadastro& d : DetalhesEvento())
    detalhes_.push_back(std::make_unique<TnDataSetCadastro>(d.NomeForm, d.Tabela, d.Campos, d.Chave));
}

TnMoxDMEvento::~TnMoxDMEvento() = default;

// The same filter goes to the main table and to every detail, so it may use only columns they all
// have, such as CODIGOEVENTO, under the alias T or none.
void TnMoxDMEvento::Abrir(const std::string& filtro, const pl::Variant& valores, bool vazio) {
  principal_->Abrir(filtro, valores, vazio);
  for (auto& d : detalhes_) d->Abrir(filtro, valores, vazio);
}

// Looks at the current row of the main dataset. A description made only of spaces counts as
// missing; an empty dataset passes.
void TnMoxDMEvento::ValidarDado() {
  pl::TField* d = Principal().FindField("DESCREVENTO");
  if (!Principal().IsEmpty() && d && pl::Trim(d->AsString()).empty())
    throw pl::Exception("Descrição do Evento não informada.");
}

// The event order and the version are updated only when a row was written, and inside the same
// transaction as the rows. Changes applied through ApplyUpdatesDetalhes do not pass here and touch
// neither.
int TnMoxDMEvento::ApplyUpdatesPrincipal() {
  pl::TTransacao t;
  const int n = principal_->ApplyUpdates();
  if (n > 0) {
    // Without a connection module the user goes in as null.
    pl::TnDMConexao* con = pl::nDMConexao();
    AtulizarOrdemEvento(0, con ? pl::Variant(con->NomeUsuario()) : pl::Variant::Null());
    GravarVersaoEvento();
  }
  t.Commit();
  return n;
}

int TnMoxDMEvento::ApplyUpdatesDetalhes(int k) { return Detalhe(k).ApplyUpdates(); }

void TnMoxDMEvento::ConfirmarAplicacao() {
  principal_->ConfirmarAplicacao();
  for (auto& d : detalhes_) d->ConfirmarAplicacao();
}

// --- duplication groups ---------------------------------------------------------------------

TnMoxDMEventoGrupoDuplicar::TnMoxDMEventoGrupoDuplicar()
    : grupo_(std::make_unique<TnDataSetCadastro>(
          "nFrmEventoGrupoDuplicar", "EVENTOGRUPODUPLICAR",
          std::vector<TnCampoCadastro>{{"CODIGOEVENTOGRUPO", "CODIGOEVENTOGRUPO", "Grupo"},
                                       {"DESCRGRUPODUP", "DESCRGRUPODUP", "Descrição"},
                                       {"CODIGOUSUARIO", "CODIGOUSUARIO", "Usuário"},
                                       {"DATAHORA", "DATAHORA", "Data/Hora"}},
          "CODIGOEVENTOGRUPO")),
      eventos_(std::make_unique<TnDataSetCadastro>(
          "nFrmEventoGrupoDuplicarDet", "EVENTOGRUPODUPLICARDET",
          std::vector<TnCampoCadastro>{{"CODIGOEVENTOGRUPO", "CODIGOEVENTOGRUPO", "Grupo"},
                                       {"CODIGOEVENTO", "CODIGOEVENTO", "Evento"},
                                       {"CODIGOEVENTOORIGEM", "CODIGOEVENTOORIGEM", "Evento Origem"}},
          "CODIGOEVENTOGRUPO;CODIGOEVENTO")) {
  // Both datasets open with no rows, so their columns exist and new groups can be added before any
  // is loaded.
  grupo_->Abrir("", pl::Variant(), true);
  eventos_->Abrir("", pl::Variant(), true);
}

TnMoxDMEventoGrupoDuplicar::~TnMoxDMEventoGrupoDuplicar() = default;

// --- look-up catalogue ----------------------------------------------------------------------

TnCatalogoEventos& TnCatalogoEventos::Instancia() {
  static TnCatalogoEventos c;
  return c;
}

// Takes the event code from the first field of the dataset's current row, so the dataset passed
// must have the code in that position. A code already known is not added twice.
void TnCatalogoEventos::SincroInserirOuAlterar(std::string_view, pl::TnClientDataSet& ds) {
  const int codigo = ds.Fields(0)->AsInteger();
  if (!Conhece(codigo)) conhecidos_.push_back(codigo);
}

bool TnCatalogoEventos::Conhece(int codigo) const {
  return std::find(conhecidos_.begin(), conhecidos_.end(), codigo) != conhecidos_.end();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDMEvento);
PL_REGISTER_CLASS(staffdesk::TnMoxDMEventoGrupoDuplicar);
