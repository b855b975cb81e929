/*
 * Runs the digital-bookkeeping declaration form and the send-order modules it embeds. On
 * configuration, the main module picks a detail class by the current suite module, creates it by
 * name, and mirrors its grid on its own form over the same dataset. The main module owns that
 * detail, and LiberarDetalhe takes it down in reverse order. The send-order modules refuse new and
 * deleted rows, and the eSocial one also checks each written row against the others of its
 * declaration.
 */
#include "recordsdesk/registrations/nMoxDMEscritDigitalTempo.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Saidas.h"

namespace recordsdesk {

bool UtilizaMonitorTransmissaoEventos() {
  // Substituto: the eSocial object's transmission-monitor switch — read from the configuration as the field
  // expression of the same name does.
  return pl::nConfig().GetBool("UsarMonitorTransmissaoEventos");
}

namespace {

// The grid of an embedded module shown on another form: the same dataset,
// key, columns and hooks, so a change made there runs the module's own
// checks and writing.
void MostrarGrade(pl::TnFrmVisual& form, const pl::TnGradeTela& o) {
  pl::TnGradeTela& g = form.CriarGrade(o.DataSet(), o.Nome());
  g.Caption = o.Caption;
  std::string chave;
  // Joins the key fields with semicolons: A and B become "A;B", and a single field gets no
  // separator.
  for (const std::string& k : o.Chave()) chave += (chave.empty() ? "" : ";") + k;
  g.SetChave(chave);
  const pl::TnClientDataSet& ds = *o.DataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const std::string n = ds.Fields(i)->FieldName();
    if (o.ColunaOculta(n)) g.SetColunasOcultas(n);
    // When the whole grid is read only, the columns are not marked one by one; g.ReadOnly below
    // covers them.
    if (o.ColunaReadOnly(n) && !o.ReadOnly) g.SetColunasReadOnly(n);
    if (o.ColunaCheckBox(n)) g.SetColunasCheckBox(n);
    if (const std::string d = o.DicionarioColuna(n); !d.empty()) g.SetDicionarioColuna(n, d);
    if (const std::string c = o.CorColuna(n); !c.empty()) g.SetCorColunas(n, c);
  }
  g.SetCampoMarca(o.CampoMarca());
  g.ReadOnly = o.ReadOnly;
  g.PermiteIncluir = o.PermiteIncluir;
  g.PermiteExcluir = o.PermiteExcluir;
  g.EstiloLinha = o.EstiloLinha;
  g.EstiloCelula = o.EstiloCelula;
  g.OnValidarCampo = o.OnValidarCampo;
  g.OnChange = o.OnChange;
  g.OnNewRecord = o.OnNewRecord;
  g.BeforePost = o.BeforePost;
  g.AfterPost = o.AfterPost;
  g.BeforeDelete = o.BeforeDelete;
  g.OnExcluir = o.OnExcluir;
  g.OnBotaoEdicao = o.OnBotaoEdicao;
}

}  // namespace

// --- time manager -----------------------------------------------------------------------------

void TnMoxDMEscritDigitalTempo::DataModuleCreate() {
  TnMoxDMCadastroCatalogo::DataModuleCreate();
  if (UtilizaMonitorTransmissaoEventos()) HabilitaDesabilitaActions({pl::adsEditar}, false);
}

// LiberarDetalhe returns at once when there is no detail, so the destructor can call it again
// after DataModuleDestroy.
TnMoxDMEscritDigitalTempo::~TnMoxDMEscritDigitalTempo() { LiberarDetalhe(); }

void TnMoxDMEscritDigitalTempo::DataModuleDestroy() {
  LiberarDetalhe();
  TnMoxDMCadastroCatalogo::DataModuleDestroy();
}

void TnMoxDMEscritDigitalTempo::LiberarDetalhe() {
  if (!detalhe_) return;
  // The grid's hooks belong to the detail: off the form before it goes.
  if (!gradeDetalhe_.empty()) GetForm().RemoverGrade(gradeDetalhe_);
  gradeDetalhe_.clear();
  // BeforeDestruction is the counterpart of AfterConstruction, so it runs only when that call
  // completed; detalheCriado_ is set right after it.
  if (detalheCriado_) {
    // An exception here must not escape: this also runs from the destructor, and the reset below
    // still has to happen.
    try {
      detalhe_->BeforeDestruction();
    } catch (...) {
    }
  }
  detalheCriado_ = false;
  detalhe_.reset();
}

void TnMoxDMEscritDigitalTempo::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDMCadastroCatalogo::DepoisConfigurar(form);
  // Configuring again drops the earlier detail and its grid first, otherwise the form would keep a
  // grid whose dataset belongs to a replaced object.
  LiberarDetalhe();
  // Module 2 embeds the eSocial order and module 4 the EFD-Reinf one; any other value, such as 0,
  // leaves the form without a detail.
  switch (PegarModuloAtual()) {
    case 2: DetalheEmbutido = "TnMoxDMeSocialPrecedeSocial"; break;
    case 4: DetalheEmbutido = "TnMoxDMeSocialPrecedEFDReinf"; break;
    default: DetalheEmbutido.clear();
  }
  if (DetalheEmbutido.empty()) return;
  // A detail without link fields: every row of the declaration.
  std::unique_ptr<pl::TPersistentObj> obj = pl::CriarObjeto(DetalheEmbutido);
  // The cast is tested while obj still owns the object, so a class of the wrong kind is freed when
  // the exception leaves. Ownership moves to detalhe_ only after that.
  auto* detalhe = dynamic_cast<pl::TnDMClientDataSetCadastro*>(obj.get());
  if (!detalhe) throw pl::Exception("A classe \"" + DetalheEmbutido + "\" não é um cadastro.");
  obj.release();
  detalhe_.reset(detalhe);
  detalhe_->Name = Name;
  detalhe_->AfterConstruction();
  detalheCriado_ = true;
  const pl::TnGradeTela* g = detalhe_->Grade();
  if (!g) throw pl::Exception("O cadastro \"" + DetalheEmbutido + "\" não tem grade.");
  MostrarGrade(form, *g);
  // Recorded last, so an exception before this point leaves the name empty and LiberarDetalhe does
  // not try to remove a grid that was never named here.
  gradeDetalhe_ = g->Nome();
}

std::vector<std::string> TnMoxDMEscritDigitalTempo::GravarSaidas() {
  std::vector<std::string> r = TnMoxDMCadastroCatalogo::GravarSaidas();
  // The detail's rows are written as one more output, named after the main class and the grid, and
  // only when its grid is on the form.
  if (detalhe_ && !gradeDetalhe_.empty())
    r.push_back(pl::GravarDataSet(detalhe_->nClientDataSet(), Definicao().Classe + "_" + gradeDetalhe_));
  return r;
}

void TnMoxDMEscritDigitalTempo::nClientDataSetBeforeInsert(pl::TnClientDataSet& ds) {
  TnMoxDMCadastroCatalogo::nClientDataSetBeforeInsert(ds);
  // The base handler runs first, then the exception stops the insertion.
  throw pl::Exception(kSemNovos);
}

void TnMoxDMEscritDigitalTempo::nClientDataSetBeforeDelete(pl::TnClientDataSet& ds) {
  TnMoxDMCadastroCatalogo::nClientDataSetBeforeDelete(ds);
  throw pl::Exception(kNaoExcluir);
}

// --- send order -------------------------------------------------------------------------------

void TnMoxDMeSocialPrecedeSocial::nClientDataSetBeforeInsert(pl::TnClientDataSet&) {
  throw pl::Exception(kSoEditar);
}

void TnMoxDMeSocialPrecedeSocial::nClientDataSetBeforeDelete(pl::TnClientDataSet&) {
  throw pl::Exception(TnMoxDMEscritDigitalTempo::kNaoExcluir);
}

void TnMoxDMeSocialPrecedeSocial::nDataSetProviderBeforeUpdateRecord(pl::TnClientDataSet& ds, bool inclusao,
                                                                       bool& aplicado) {
  // The precedence is checked after the base's own handling of the row; an exception from the
  // check ends the update.
  TnMoxDMCadastroCatalogo::nDataSetProviderBeforeUpdateRecord(ds, inclusao, aplicado);
  ValidarPrecedencia();
}

// Selects rows of the same declaration that contradict the edited one: a lower ORDEM with a later
// hour or day, or a higher ORDEM with an earlier one. Editing order 3 to day 10 while order 2 has
// day 15 returns order 2, because 2 < 3 and 15 > 10. Equal hours or days do not conflict, and the
// row itself is not matched, since both comparisons of ORDEM are strict.
std::string TnMoxDMeSocialPrecedeSocial::PegarSqlValidarPrecedencia() {
  return " SELECT ORDEM  FROM ESOCIALPRECED  WHERE (ESCRITURACAO = :ESCRITURACAO)     AND ((ORDEM < :ORDEM) AND "
         "((HORARIOINICIALDIAATUAL > :HORARIOINICIALDIAATUAL) OR (DIAUTILMESSUBSEQUENTE > :DIAUTILMESSUBSEQUENTE))   "
         "   OR (ORDEM > :ORDEM) AND ((HORARIOINICIALDIAATUAL < :HORARIOINICIALDIAATUAL) OR (DIAUTILMESSUBSEQUENTE < "
         ":DIAUTILMESSUBSEQUENTE))) ";
}

std::vector<pl::Variant> TnMoxDMeSocialPrecedeSocial::PegarParametrosValidarPrecedencia() {
  std::vector<pl::Variant> r;
  // The values follow the order in which the names first appear in the SQL, so both lists must
  // change together. A null goes as 0 and therefore compares as earlier than any positive hour or
  // day.
  for (const char* c : {"ESCRITURACAO", "ORDEM", "HORARIOINICIALDIAATUAL", "DIAUTILMESSUBSEQUENTE"})
    r.emplace_back(static_cast<std::int64_t>(Campo(c).IsNull() ? 0 : Campo(c).AsLargeInt()));
  return r;
}

void TnMoxDMeSocialPrecedeSocial::ValidarPrecedencia() {
  // With neither an hour nor a day there is nothing to compare, so the query is skipped.
  if (Campo("HORARIOINICIALDIAATUAL").IsNull() && Campo("DIAUTILMESSUBSEQUENTE").IsNull()) return;
  auto r = pl::ExecutarSQL(PegarSqlValidarPrecedencia(), pl::Variant(PegarParametrosValidarPrecedencia()));
  // One conflicting row is enough to refuse the change.
  if (!r->Eof()) throw pl::Exception(kForaDeOrdem);
}

void TnMoxDMeSocialPrecedEFDReinf::nClientDataSetBeforeInsert(pl::TnClientDataSet&) {
  throw pl::Exception(TnMoxDMeSocialPrecedeSocial::kSoEditar);
}

void TnMoxDMeSocialPrecedEFDReinf::nClientDataSetBeforeDelete(pl::TnClientDataSet&) {
  throw pl::Exception(TnMoxDMEscritDigitalTempo::kNaoExcluir);
}

// --- precedence rules -------------------------------------------------------------------------

void TnmoxDMeSocialPrecedRegra::ValidarDado() {
  TnMoxDMCadastroCatalogo::ValidarDado();
  // Refuses whatever row is being written, even if it passed the base's validation; this backs up
  // the actions disabled in DepoisConfigurar.
  if (LinhaEmGravacao()) throw pl::Exception(kNaoPermitido);
}

void TnmoxDMeSocialPrecedRegra::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDMCadastroCatalogo::DepoisConfigurar(form);
  HabilitaDesabilitaActions({pl::adsInserir, pl::adsExcluir, pl::adsEditar}, false);
}

void TnmoxDMeSocialPrecedRegra::nDataSetProviderBeforeUpdateRecord(pl::TnClientDataSet& ds, bool inclusao,
                                                                     bool& aplicado) {
  TnMoxDMCadastroCatalogo::nDataSetProviderBeforeUpdateRecord(ds, inclusao, aplicado);
  // Overrides whatever the base left in the flag, so the caller receives false in every case that
  // returns normally.
  aplicado = false;
}

PL_REGISTER_CLASS(TnMoxDMEscritDigitalTempo);
// DepoisConfigurar creates this class and the next by name, so its strings must stay equal to the
// names registered here.
PL_REGISTER_CLASS(TnMoxDMeSocialPrecedeSocial);
PL_REGISTER_CLASS(TnMoxDMeSocialPrecedEFDReinf);
PL_REGISTER_CLASS(TnmoxDMeSocialPrecedRegra);

}  // namespace recordsdesk
