/*
 * Sets up the eSocial transaction grid and handles its tick column, whose state lives in the
 * SELECIONADO field of the dataset rows. Configuring locks the other columns and chooses the
 * header pictures, which differ between desktop and cloud. Ticking all rows walks the dataset and
 * can be cancelled between rows. Filtering by status clears the ticks first, so no row stays
 * selected behind the filter.
 */
#include "gridpanes/nMoxFMeSocialTransacaoAreaTrabalho.h"

#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"

namespace gridpanes {

namespace {

constexpr const char* kOcultas =
    "CODIGOEMPRESA;RECIBO;PROTOCOLO;IDEVENTO;CODIGOESOCIALTRANSACAOSUB;CODIGOUSUARIO;PROTOCOLORETIF;EVENTOLOTE;"
    "CODIGOESOCIALTRANSACAOPRECED;DATAINICIOVALIDADE;CODIGORESPOSTAESOCIALLOTE;ORIGEMDADO;DATARETORNO";

// The column after "CODIGOUSUARIO" in the view; "" when none.
std::string ColunaAposUsuario(const pl::TnClientDataSet& ds) {
  pl::TField* u = ds.FindField("CODIGOUSUARIO");
  // Indexes start at 0: in a dataset of 10 fields, a user column at index 9 has no successor and
  // the result is empty.
  if (!u || u->Index() + 1 >= ds.FieldCount()) return {};
  return ds.Fields(u->Index() + 1)->FieldName();
}

// Controls and after-scroll handlers off while rows are changed in a loop.
struct TnSemControles {
  pl::TnClientDataSet& ds;
  explicit TnSemControles(pl::TnClientDataSet& d) : ds(d) { ds.DisableControls(); }
  // Runs on exceptions too, so the controls cannot stay disabled after a failed Edit or Post.
  ~TnSemControles() { ds.EnableControls(); }
};

}  // namespace

TnMoxFMeSocialTransacaoAreaTrabalho::~TnMoxFMeSocialTransacaoAreaTrabalho() = default;

void TnMoxFMeSocialTransacaoAreaTrabalho::Configurar() {
  TnFrmCadcxGrid::Configurar();
  pl::TnClientDataSet* ds = DataSetBase();
  if (!ds) throw pl::Exception(ClassName() + ": a tela não tem o conjunto de dados das transações.");
  if (pl::TField* f = ds->FindField("CODIGOEMPRESA")) f->Visible = true;
  // The manager is created on the first call only; configuring again reuses it.
  if (!TemGerente()) {
    CriarGerente();
    ++gerentesCriados_;
  }
  TnGerenteGrade& g = Gerente();
  for (int i = 0; i < ds->FieldCount(); ++i)
    if (!pl::SameText(ds->Fields(i)->FieldName(), "SELECIONADO")) g.Colunas().SetReadOnly(ds->Fields(i)->FieldName(), true);
  g.MostrarOcultarAgrupamento(!g.Agrupamento);
  g.ConfigurarGridFields(true, false);
  g.GravarCfgGrid = true;
  g.NomeObjeto = ClassName();
  g.EditarImediato = true;
  g.Colunas().SetVisivel(kOcultas, false);
  const std::string apos = ColunaAposUsuario(*ds);
  if (!apos.empty()) g.Colunas().SetVisivel(apos, false);
  if (!pl::EhCloud()) {
    FImgUnchecked = 325;
    FImgChecked = 324;
    g.SetVisivelCustomizacao("SELECIONADO", false);
    g.Colunas().SetReadOnly("SELECIONADO", false);
    g.Colunas().SetEditavel("SELECIONADO", true);
    g.ColunasCheckBox = {"SELECIONADO"};
    ImagemCabecalho = FImgUnchecked;
  } else {
    // The -1 header picture is also what makes SelecionarTodos return at once in the cloud.
    FImgUnchecked = FImgChecked = ImagemCabecalho = -1;
    g.ColunasCheckBox.clear();
  }
  g.StoreAsDefaultConfig();
  g.RestoreFormIniFile();
  FPinSelecionado = false;
  // Set after the restore so that a saved layout cannot hide this column or bring back the one
  // after the user code.
  g.Colunas().SetVisivel("DATAHORAINICIALENVIO", true);
  if (!apos.empty()) g.Colunas().SetVisivel(apos, false);
}

void TnMoxFMeSocialTransacaoAreaTrabalho::DesmarcarLinha() {
  FPinSelecionado = false;
  ImagemCabecalho = FImgUnchecked;
}

// Flips the header state and brings each row to it: ticked is 1, unticked 0.
void TnMoxFMeSocialTransacaoAreaTrabalho::SelecionarTodos() {
  if (ImagemCabecalho < 0 && pl::EhCloud()) return;  // no tick header in the cloud
  pl::TnClientDataSet& ds = *DataSetBase();
  FPinSelecionado = !FPinSelecionado;
  ImagemCabecalho = FPinSelecionado ? FImgChecked : FImgUnchecked;
  // Reset here, or a cancel from an earlier run would end the loop before its first row.
  FCancelouProgresso = false;
  TotalProgresso = ds.RecordCount();
  PosicaoProgresso = 0;
  TextoProgresso = std::string("Por favor aguarde, ") + (FPinSelecionado ? "selecionando" : "desmarcando") +
                   " todos os registros...";
  const int alvo = FPinSelecionado ? 1 : 0;
  const pl::TBookmark marca = ds.GetBookmark();
  // Declared before the control guard and so destroyed after it: the controls come back first,
  // then the cursor returns to the row it was on, if that row is still valid.
  struct TnVolta {
    pl::TnClientDataSet& ds;
    const pl::TBookmark& marca;
    ~TnVolta() {
      if (ds.BookmarkValid(marca)) ds.GotoBookmark(marca);
    }
  } volta{ds, marca};
  TnSemControles sem(ds);
  pl::TField* sel = ds.FieldByName("SELECIONADO");
  for (ds.First(); !ds.Eof() && !FCancelouProgresso; ds.Next()) {
    // Rows already at the target are not edited; a null counts as different and is written.
    if (sel->IsNull() || sel->AsInteger() != alvo) {
      ds.Edit();
      sel->SetAsInteger(alvo);
      ds.Post();
    }
    ++PosicaoProgresso;
    // The handler may cancel here. The loop then stops before the next row, and rows already
    // changed keep their new value.
    if (AoAvancarProgresso) AoAvancarProgresso(*this);
  }
}

void TnMoxFMeSocialTransacaoAreaTrabalho::LimparSelecoes() {
  pl::TnClientDataSet& ds = *DataSetBase();
  const std::string filtroAntes = ds.GetFilter();
  const bool filtradoAntes = ds.Filtered();
  const pl::TBookmark marca = ds.GetBookmark();
  {
    TnSemControles sem(ds);
    ds.SetFilter("SELECIONADO = 1");
    ds.SetFiltered(true);
    try {
      pl::TField* sel = ds.FieldByName("SELECIONADO");
      ds.First();
      // Posting 0 takes the row out of the filtered view, so the loop goes back to First instead
      // of calling Next. Three ticked rows shrink to two, one and none, and the empty view ends
      // it.
      while (!ds.IsEmpty() && !ds.Eof()) {
        ds.Edit();
        sel->SetAsInteger(0);
        ds.Post();
        ds.First();
      }
    } catch (...) {
      // The previous filter is put back on failure as well, before the error goes on to the
      // caller.
      ds.SetFiltered(false);
      ds.SetFilter(filtroAntes);
      ds.SetFiltered(filtradoAntes);
      throw;
    }
    ds.SetFiltered(false);
    ds.SetFilter(filtroAntes);
    ds.SetFiltered(filtradoAntes);
  }
  // The bookmark is tried only after the old filter is back, since the saved row may not belong to
  // the ticked ones.
  if (ds.BookmarkValid(marca)) ds.GotoBookmark(marca);
}

void TnMoxFMeSocialTransacaoAreaTrabalho::ActFiltarStatusExecute(const TnBotaoStatus& sender) {
  LimparSelecoes();
  TnGerenteGrade& g = Gerente();
  g.FiltroCampo = "STATUS";
  g.FiltroValor = pl::IntToStr(sender.Tag);
  g.FiltroCaption = sender.Caption;
  g.FiltroAtivo = true;
}

void TnMoxFMeSocialTransacaoAreaTrabalho::ActLimparFiltroExecute() {
  TnGerenteGrade& g = Gerente();
  g.FiltroCampo.clear();
  g.FiltroValor.clear();
  g.FiltroCaption.clear();
  g.FiltroAtivo = false;
}

void TnMoxFMeSocialTransacaoAreaTrabalho::FormDestroy() {
  FImgUnchecked = FImgChecked = ImagemCabecalho = -1;
}

}  // namespace gridpanes

using gridpanes::TnMoxFMeSocialTransacaoAreaTrabalho;
PL_REGISTER_CLASS(TnMoxFMeSocialTransacaoAreaTrabalho);
