/*
 * Models a grid on the server side: a tree of managers, each over one dataset, answers which
 * columns show, which style and image the current record gets and what a column adds up to. A form
 * is opened from a screen's data module, takes its base dataset from there, builds the root
 * manager and lets its configuration add details, tabs, rules and totals. Saving then walks the
 * tree from the root, writing the rows of visible levels and one table describing the levels.
 * Managers don't own their datasets and work through the dataset's cursor, so whatever scans one
 * has to put the position back.
 */
#include "gridpanes/GerenteGrade.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/FieldType.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"
#include "wagebase/dctfweb/nMoxStatusDCTFWeb.h"

namespace gridpanes {

// The position in the table is the style number, so the order must match the numbers the style
// rules return: 5 gives "Centavos". Style 0, no style, and numbers out of range both give an empty
// name. kEstilosCelula can't go past 7 without a new name here.
const char* NomeEstilo(int estilo) {
  static const char* const nomes[] = {"", "Realce", "Diferente", "Neutro", "Igual", "Centavos", "SemSistema",
                                      "SemeSocial"};
  return estilo >= 0 && estilo <= kEstilosCelula ? nomes[estilo] : "";
}

// Indexed by the nb constants, so names and constants must keep the same order, with nbFiltro
// last. An unknown button gives an empty name.
const char* NomeBotaoNavegador(int botao) {
  static const char* const nomes[] = {"Primeiro", "PaginaAnterior", "Anterior", "Proximo", "PaginaProxima",
                                      "Ultimo",   "Inserir",        "Anexar",   "Excluir", "Editar",
                                      "Gravar",   "Cancelar",       "Atualizar", "Marcar", "IrParaMarca",
                                      "Filtro"};
  return botao >= 0 && botao <= nbFiltro ? nomes[botao] : "";
}

std::vector<int> BotoesNavegadorPadrao() {
  return {nbPaginaAnterior, nbProximo, nbPaginaProxima, nbExcluir, nbEditar,   nbGravar,
          nbCancelar,       nbAtualizar, nbMarcar,      nbIrParaMarca};
}

// Accepts both separators, even mixed: "1;3,5" holds 1, 3 and 5. A piece that isn't a number reads
// as -1, so `opcao` should never be negative.
bool OpcaoMarcada(std::string_view conjunto, int opcao) {
  for (std::string parte : pl::StrToStrArray(conjunto, ";"))
    for (const std::string& p : pl::StrToStrArray(parte, ","))
      if (pl::StrToIntDef(pl::Trim(p), -1) == opcao) return true;
  return false;
}

// --- manager ------------------------------------------------------------------------------

TnGerenteGrade::TnGerenteGrade(std::string nome, pl::TnClientDataSet* ds, TnGerenteGrade* mestre)
    : nome_(std::move(nome)), ds_(ds), mestre_(mestre) {}

namespace {

// Null means the column was never configured; the callers then fall back on the field or on the
// grid's defaults.
const pl::TnGerenteColunas::Coluna* Procurar(const pl::TnGerenteColunas& c, std::string_view campo) {
  for (const auto& col : c.Colunas())
    if (pl::SameText(col.Campo, campo)) return &col;
  return nullptr;
}

}  // namespace

// A field the dataset lacks is never visible, even if configured. For one that exists, the
// column's setting wins over the field's own Visible.
bool TnGerenteGrade::ColunaVisivel(std::string_view campo) const {
  pl::TField* f = ds_ ? ds_->FindField(campo) : nullptr;
  if (!f) return false;
  const auto* c = Procurar(colunas_, campo);
  return c ? c->Visivel : f->Visible;
}

bool TnGerenteGrade::ColunaReadOnly(std::string_view campo) const {
  const auto* c = Procurar(colunas_, campo);
  return GridReadOnly || (c && c->ReadOnly);
}

// Read-only wins over Editavel, and GridReadOnly closes all the columns at once. A column without
// configuration can be edited when the grid can.
bool TnGerenteGrade::ColunaEditavel(std::string_view campo) const {
  const auto* c = Procurar(colunas_, campo);
  return !ColunaReadOnly(campo) && (!c || c->Editavel);
}

void TnGerenteGrade::SetVisivelCustomizacao(std::string_view campos, bool v) {
  for (const std::string& c : pl::StrToStrArray(campos, ";"))
    if (!pl::Trim(c).empty()) colunas_.GetColuna(c).VisivelCustomizacao = v;
}

void TnGerenteGrade::ExibirNavigator(bool v, std::vector<int> botoes) {
  Navegador = v;
  // Hiding the navigator also drops its buttons, so showing it again needs the list once more.
  BotoesNavegador = v ? std::move(botoes) : std::vector<int>{};
}

void TnGerenteGrade::ExpandirTodos() {
  Expandido = true;
  for (auto& d : detalhes_) d->ExpandirTodos();
}

// Appends without looking for an earlier entry, so a field set twice appears twice, in call order.
void TnGerenteGrade::SetarBandaField(std::string_view campo, int banda) { bandas_.emplace_back(std::string(campo), banda); }

void TnGerenteGrade::ConfigurarGridFields(bool campos, bool) {
  ConfigurarGridFieldsFeito = campos;
}

// Judges the record the cursor is on. With no active filter every record passes; with a field the
// dataset lacks, none does. Only the field's text is trimmed, so FiltroValor must come without
// outer blanks.
bool TnGerenteGrade::PassaFiltro() const {
  if (!FiltroAtivo || FiltroCampo.empty() || !ds_) return true;
  pl::TField* f = ds_->FindField(FiltroCampo);
  return f && pl::Trim(f->AsString()) == FiltroValor;
}

int TnGerenteGrade::EstiloDoRegistro() const {
  // Rules run only on an open dataset with a record, so they needn't check for that themselves; 0
  // means no style.
  if (!regra_ || !ds_ || !ds_->Active() || ds_->IsEmpty()) return 0;
  return regra_(*this, *ds_);
}

void TnGerenteGrade::SetImagensColuna(std::string_view campo, std::vector<std::pair<int, int>> imagens) {
  colunaImagens_ = std::string(campo);
  imagens_ = std::move(imagens);
}

// Turns the current record's value into an image through the pairs (value, image): with the pair
// (3, 12), the text " 3 " gives 12. The first matching pair wins; -1 stands for no image, be it
// for a null, an unlisted value or no image column.
int TnGerenteGrade::ImagemDoRegistro() const {
  if (colunaImagens_.empty() || !ds_ || !ds_->Active() || ds_->IsEmpty()) return -1;
  pl::TField* f = ds_->FindField(colunaImagens_);
  if (!f || f->IsNull()) return -1;
  const int v = pl::StrToIntDef(pl::Trim(f->AsString()), -1);
  for (const auto& [valor, imagem] : imagens_)
    if (valor == v) return imagem;
  return -1;
}

void TnGerenteGrade::CriarColunasSomatoriasNoRodapeParaFieldsNumericos(std::string_view campos) {
  for (const std::string& c : pl::StrToStrArray(campos, ";"))
    if (!pl::Trim(c).empty()) somas_.push_back(pl::Trim(c));
}

// False means there is nothing to add up: no open dataset, no such field, or a field that isn't
// numeric. An open dataset without rows gives true and a total of 0. Nulls are skipped.
bool TnGerenteGrade::Soma(std::string_view campo, double& total) const {
  total = 0;
  pl::TField* f = ds_ && ds_->Active() ? ds_->FindField(campo) : nullptr;
  if (!f) return false;
  if (!pl::IsIntegerFieldType(f->DataType()) && !pl::IsFloatFieldType(f->DataType())) return false;
  // The loop moves the shared cursor to the end; the bookmark brings the caller's record back, if
  // it is still valid.
  const pl::TBookmark b = ds_->GetBookmark();
  for (ds_->First(); !ds_->Eof(); ds_->Next())
    if (!f->IsNull()) total += f->AsFloat();
  if (ds_->BookmarkValid(b)) ds_->GotoBookmark(b);
  return true;
}

// The new level keeps a pointer to this one as its master, so this manager must stay at its
// address. The reference returned survives later additions and MoverAba, since the vector holds
// pointers and not the managers themselves.
TnGerenteGrade& TnGerenteGrade::CriarDetalheBanded(std::string_view nome, pl::TnClientDataSet* ds,
                                                   std::string_view chaves, std::string_view ligacaoMestre,
                                                   std::string_view ligacaoDetalhe) {
  auto d = std::make_unique<TnGerenteGrade>(std::string(nome), ds, this);
  d->CamposChave = std::string(chaves);
  d->CamposLigacaoMestre = std::string(ligacaoMestre);
  d->CamposLigacaoDetalhe = std::string(ligacaoDetalhe);
  d->Caption = std::string(nome);
  detalhes_.push_back(std::move(d));
  return *detalhes_.back();
}

// A tab is a detail with no keys and no link fields; the caption doubles as its name, which
// GetDetalhes finds.
TnGerenteGrade& TnGerenteGrade::CriarTabSheetBanded(std::string_view caption, pl::TnClientDataSet* ds) {
  TnGerenteGrade& d = CriarDetalheBanded(caption, ds, {}, {}, {});
  d.EhAba = true;
  return d;
}

TnGerenteGrade* TnGerenteGrade::GetDetalhes(std::string_view nome) {
  const std::string n = pl::Trim(nome);
  for (auto& d : detalhes_)
    if (pl::SameText(d->Nome(), n) || pl::SameText(pl::Trim(d->Caption), n)) return d.get();
  return nullptr;
}

// `posicao` counts all the details, not just tabs, and applies after `aba` has been taken out:
// with three details, 9 is clamped to 2, the last place. A manager that isn't a direct detail of
// this one is ignored. The order set here is also the order in which levels are saved.
void TnGerenteGrade::MoverAba(TnGerenteGrade& aba, int posicao) {
  auto it = std::find_if(detalhes_.begin(), detalhes_.end(), [&](const auto& d) { return d.get() == &aba; });
  if (it == detalhes_.end()) return;
  std::unique_ptr<TnGerenteGrade> p = std::move(*it);
  detalhes_.erase(it);
  posicao = std::clamp(posicao, 0, static_cast<int>(detalhes_.size()));
  detalhes_.insert(detalhes_.begin() + posicao, std::move(p));
}

void AplicarReceita(TnGerenteGrade& g, bool mestre, TnRegraEstilo regra, std::string_view chaves) {
  g.StoreAsDefaultConfig();
  g.ExibirNavigator(false);
  g.RestoreFormIniFile();
  // Set after the restore, so these values stand whatever it brought. GridReadOnly alone makes
  // ColunaEditavel false for the whole grid; the settings of the key columns below count only if a
  // form later turns it off.
  g.GridReadOnly = true;
  g.PodeSelecionarCelula = true;
  g.UsuarioPodeExibirNavigator = false;
  // An empty rule leaves in place the one the manager already has.
  if (regra) g.SetDoOnGetContentStyle(std::move(regra));
  g.GridAutoInsert = false;
  if (mestre) {
    g.ExibirNavigator(true, BotoesNavegadorPadrao());
    g.Colunas().SetReadOnly(chaves, true);
    g.Colunas().SetEditavel(chaves, false);
  } else {
    g.OpcaoDetalhe = true;
    g.MostrarOcultarAgrupamento(false);
  }
}

int EstiloStatusDCTFWeb(const TnGerenteGrade&, const pl::TnClientDataSet& ds) {
  pl::TField* f = ds.FindField("Status");
  if (!f) return 0;
  const std::string t = pl::Trim(f->AsString());
  // Empty text counts as status 0 and text that isn't a number as -1. The results are style
  // numbers for NomeEstilo: sdwDiferencaCentavos gives 5, "Centavos".
  switch (t.empty() ? 0 : pl::StrToIntDef(t, -1)) {
    case sdwDiferente: return 2;
    case sdwDiferencaCentavos: return 5;
    case sdwSemProcessamentoTovaris: return 6;
    case sdwSemProcessamentoeSocial: return 7;
    case sdwIgual: return 4;
    default: return 3;
  }
}

void ConfigurarImagensStatus(TnGerenteGrade& g) {
  if (!g.DataSet() || !g.DataSet()->FindField("Status")) return;
  std::vector<std::pair<int, int>> imagens;
  const TnMoxStatusesDCTFWeb statuses;
  // Only numbers are copied out, so the status list can go away at the end of this function.
  for (const auto& [status, entrada] : statuses) imagens.emplace_back(static_cast<int>(status), entrada->FImagem);
  g.SetImagensColuna("Status", std::move(imagens));
}

// --- form -----------------------------------------------------------------------------------

TnFrmGradeConsulta::TnFrmGradeConsulta() = default;
TnFrmGradeConsulta::~TnFrmGradeConsulta() {
  // The registered callbacks may refer to this form, so each name gets an empty action before the
  // form goes. The opener isn't owned and has to outlive the form.
  if (opener_ && opener_->npqDovodOroza)
    for (const std::string& a : acoes_) opener_->npqDovodOroza->AddAction(a, [] {});
}

void TnFrmGradeConsulta::AddActionPainel(std::string_view nome, std::function<void()> acao) {
  Painel().AddAction(nome, std::move(acao));
  // Noted for the destructor, which clears the action by this name.
  acoes_.emplace_back(nome);
}

// Painel, DataSetOpener and ParamOpener all come through here, so using them before Abrir throws
// instead of following a null pointer.
pl::TnDMDovodOroza& TnFrmGradeConsulta::GetDMPower() const {
  if (!opener_) throw pl::Exception(ClassName() + ": o formulário não foi aberto por uma tela.");
  return *opener_;
}

pl::TnpqDovodOroza& TnFrmGradeConsulta::Painel() const { return *GetDMPower().npqDovodOroza; }

pl::TnClientDataSet* TnFrmGradeConsulta::DataSetOpener(std::string_view nome) const {
  return Painel().PegarDataSet(nome);
}

std::string TnFrmGradeConsulta::ParamOpener(std::string_view alias) const { return GetDMPower().Param(alias); }

void TnFrmGradeConsulta::Abrir(pl::TnDMDovodOroza& opener) {
  // Must come first: finding the dataset already goes through the opener. A form that demands its
  // dataset uses PegarDataSet, the others ProcurarDataSet; if the result is null, the opener's
  // nDatasource serves.
  opener_ = &opener;
  pl::TnClientDataSet* ds = DataSetPrincipalObrigatorio() ? DataSetOpener("dataset")
                                                          : Painel().ProcurarDataSet("dataset");
  if (!ds) ds = opener.nDatasource;
  dataSetBase_ = ds;
  // The manager exists before the two hooks below, so they can call Gerente(). A form that
  // declines it here has to call CriarGerente itself first.
  if (CriaGerentePrincipal()) CriarGerente();
  AfterConstruction();
  Configurar();
}

// Calling it again destroys the previous manager with all its details, and references to them with
// it. It needs dataSetBase_, which Abrir sets.
TnGerenteGrade& TnFrmGradeConsulta::CriarGerente() {
  gerente_ = std::make_unique<TnGerenteGrade>("Principal", dataSetBase_);
  gerente_->Caption = Caption;
  return *gerente_;
}

TnGerenteGrade& TnFrmGradeConsulta::Gerente() {
  if (!gerente_) throw pl::Exception(ClassName() + ": a grade ainda não foi configurada.");
  return *gerente_;
}

void TnFrmGradeConsulta::Configurar() { ConfigurarGerente(); }

void TnFrmGradeConsulta::ConfigurarGerente() {}

void TnFrmGradeConsulta::DesligarDataSourceNaNuvem() {
  if (pl::EhCloud()) DataSourceDesligado = true;
}

namespace {

std::string TextoSoma(double v) {
  std::string s = pl::FormatFloat("0.00", v);
  return s;
}

// Saves one level and then, by recursion, its details. A level whose dataset is missing or closed
// still gets its row in `niveis`, with no columns and no row file.
void GravarNivel(const TnGerenteGrade& g, const std::string& base, std::vector<std::string>& arquivos,
                 pl::TnClientDataSet& niveis) {
  std::string campos, ocultas, somente, editaveis, somas;
  auto juntar = [](std::string& a, const std::string& b) { a += (a.empty() ? "" : ";") + b; };
  pl::TnClientDataSet* ds = g.DataSet();
  if (ds && ds->Active()) {
    pl::TnClientDataSet saida("saida");
    std::vector<pl::TField*> mostradas;
    for (int i = 0; i < ds->FieldCount(); ++i) {
      pl::TField* f = ds->Fields(i);
      if (!g.ColunaVisivel(f->FieldName())) {
        juntar(ocultas, f->FieldName());
        continue;
      }
      mostradas.push_back(f);
      juntar(campos, f->FieldName());
      if (g.ColunaEditavel(f->FieldName())) juntar(editaveis, f->FieldName());
      else juntar(somente, f->FieldName());
      // Shown fields are copied in the same order into `saida` and `mostradas`, so index i means
      // the same field in both. ESTILO and IMAGEM must therefore be added after them.
      saida.AddField(f->FieldName(), f->DataType(), f->Size());
    }
    const bool estilo = g.TemRegraEstilo();
    const bool imagem = !g.ColunaImagens().empty();
    if (estilo) saida.AddField("ESTILO", pl::ftString, 20);
    if (imagem) saida.AddField("IMAGEM", pl::ftInteger);
    saida.CreateDataSet();
    // Filter, style and image are all read from the current record, so the walk moves the level's
    // own cursor and restores it afterwards.
    const pl::TBookmark b = ds->GetBookmark();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (!g.PassaFiltro()) continue;
      saida.Append();
      for (std::size_t i = 0; i < mostradas.size(); ++i) saida.Fields(static_cast<int>(i))->SetValue(mostradas[i]->AsVariant());
      if (estilo) saida.FieldByName("ESTILO")->SetAsString(NomeEstilo(g.EstiloDoRegistro()));
      if (imagem) {
        const int im = g.ImagemDoRegistro();
        // Without an image the field is left unset, so that no image can't be taken for image
        // number -1.
        if (im >= 0) saida.FieldByName("IMAGEM")->SetAsInteger(im);
      }
      saida.Post();
    }
    if (ds->BookmarkValid(b)) ds->GotoBookmark(b);
    // A hidden level writes no rows, but is still described below with VISIVEL 0. The level's name
    // ends the output's name, so names should differ within a form.
    if (g.NivelVisivel) arquivos.push_back(pl::GravarDataSet(saida, base + "_" + g.Nome()));
  }
  for (const std::string& s : g.Somas()) {
    double t = 0;
    // Soma makes its own pass over the dataset for each column. Columns it can't add up are left
    // out of the list; the others are joined as name=total with ";" between them.
    if (g.Soma(s, t)) juntar(somas, s + "=" + TextoSoma(t));
  }
  niveis.Append();
  niveis.FieldByName("NIVEL")->SetAsString(g.Nome());
  niveis.FieldByName("MESTRE")->SetAsString(g.Mestre() ? g.Mestre()->Nome() : "");
  niveis.FieldByName("CAPTION")->SetAsString(g.Caption);
  niveis.FieldByName("ABA")->SetAsInteger(g.EhAba ? 1 : 0);
  niveis.FieldByName("VISIVEL")->SetAsInteger(g.NivelVisivel ? 1 : 0);
  niveis.FieldByName("CHAVES")->SetAsString(g.CamposChave);
  niveis.FieldByName("LIGACAO")->SetAsString(g.CamposLigacaoMestre);
  niveis.FieldByName("COLUNAS")->SetAsString(campos);
  niveis.FieldByName("OCULTAS")->SetAsString(ocultas);
  niveis.FieldByName("EDITAVEIS")->SetAsString(editaveis);
  niveis.FieldByName("SOMAS")->SetAsString(somas);
  niveis.Post();
  // The level's own row is posted before its details are visited, so a master always precedes them
  // in the table.
  for (const auto& d : g.Detalhes()) GravarNivel(*d, base, arquivos, niveis);
}

}  // namespace

std::vector<std::string> TnFrmGradeConsulta::GravarSaidas() {
  std::vector<std::string> arquivos;
  // A form without a manager has nothing to save and returns an empty list. Otherwise the
  // description of the levels comes last, after the row files.
  if (!gerente_) return arquivos;
  pl::TnClientDataSet niveis("niveis");
  for (const char* c : {"NIVEL", "MESTRE", "CAPTION"}) niveis.AddField(c, pl::ftString, 100);
  niveis.AddField("ABA", pl::ftSmallint);
  niveis.AddField("VISIVEL", pl::ftSmallint);
  for (const char* c : {"CHAVES", "LIGACAO", "COLUNAS", "OCULTAS", "EDITAVEIS", "SOMAS"})
    niveis.AddField(c, pl::ftString, 4000);
  niveis.CreateDataSet();
  GravarNivel(*gerente_, ClassName(), arquivos, niveis);
  arquivos.push_back(pl::GravarDataSet(niveis, ClassName() + "_niveis"));
  return arquivos;
}

std::unique_ptr<TnFrmGradeConsulta> AbrirFormulario(std::string_view classe, pl::TnDMDovodOroza& opener) {
  std::unique_ptr<pl::TPersistentObj> obj = pl::CriarObjeto(classe);
  auto* f = dynamic_cast<TnFrmGradeConsulta*>(obj.get());
  if (!f) throw pl::Exception("A classe \"" + std::string(classe) + "\" não é um formulário de grade.");
  // Ownership passes over only once the cast has worked: for a class of another kind, `obj` still
  // frees the object when the exception leaves. From here `r` owns the form, so a failure in Abrir
  // destroys it too.
  obj.release();
  std::unique_ptr<TnFrmGradeConsulta> r(f);
  r->Abrir(opener);
  return r;
}

}  // namespace gridpanes
