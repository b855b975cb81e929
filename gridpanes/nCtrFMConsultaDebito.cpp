/*
 * Shows debits as one tab per kind and, from the focused row, opens the registration or credit
 * screen created by class name. A table of eight kinds drives it all: tab, opener dataset, screen
 * class and key column come from the same entry. actConfigurarCxGridExecute builds or refreshes
 * the tabs, and a double click focuses its tab's view before opening the registration. Both screen
 * methods need a focused view that names a kind; without one they return silently. After the modal
 * screen closes, they write its outcome back to the opener's row.
 */
#include "gridpanes/nCtrFMConsultaDebito.h"

#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SQLDataSet.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "wagebase/fgts-sefip/SubstitutosControleFGTS.h"

namespace gridpanes {

namespace {

// Entry i must hold code i + 1, because the screen methods index the table with the code less one:
// "GPSTerceiro" gives 6 and reads kTipos[5]. Kinds 5 and 6 share table and key suffix and differ
// in dataset and credit class.
const TnTipoDebitoConsulta kTipos[kTiposDebitoConsulta] = {
    {1, "Federal", "Federal", "cdsFederal", "TnCtrDMCreditoFederalSimples", "Federal", "Fed"},
    {2, "Estadual", "Estadual", "cdsEstadual", "TnCtrDMCreditoEstadual", "Estadual", "Est"},
    {3, "Municipal", "Municipal", "cdsMunicipal", "TnCtrDMCreditoMunicipal", "Municipal", "Mun"},
    {4, "Sindical", "Sindical", "cdsSindical", "TnCtrDMCreditoSindical", "Sindical", "Sind"},
    {5, "GPS", "GPS", "cdsGPS", "TnCtrDMCreditoGPS", "GPS", "GPS"},
    {6, "GPSTerceiro", "GPS Terceiro", "cdsGPSTerc", "TnCtrDMCreditoGPSTerc", "GPS", "GPS"},
    {7, "FGTS", "FGTS", "cdsFGTS", "TnCtrDMCreditoFGTS", "FGTS", "FGTS"},
    {8, "FolhadePagamento", "Folha de Pagamento", "cdsFolha", "TnCtrDMCreditoFolha", "FOLHA", "FOLHA"},
};

// Turns a caption into its view name: "Folha de Pagamento" becomes "FolhadePagamento". Drops
// spaces only, no other white space.
std::string SemBrancos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c != ' ') r += c;
  return r;
}

// The view of the dataset's caption: its name in upper case equals the
// caption without blanks in upper case; the last such view wins.
TnGerenteGrade* ProcurarVisao(TnGerenteGrade& g, std::string_view caption) {
  TnGerenteGrade* achada = nullptr;
  for (const auto& d : g.Detalhes())
    if (pl::UpperCase(d->Nome()) == pl::UpperCase(SemBrancos(caption))) achada = d.get();
  return achada;
}

// Old bands are cleared first, so a repeated run starts from an empty list. Without a dataset the
// view simply gets no bands.
void LayoutVisao(TnGerenteGrade& m) {
  m.ConfigurarGridFields(true, false);
  m.LimparBandas();
  if (pl::TnClientDataSet* ds = m.DataSet())
    for (int i = 0; i < ds->FieldCount(); ++i) m.SetarBandaField(ds->Fields(i)->FieldName(), 0);
  m.GravarCfgGrid = true;
  m.StoreAsDefaultConfig();
}

// Ownership passes from obj to r only once the cast has succeeded; an object of another type is
// still freed by obj. AfterConstruction runs when r already owns the component, so an exception
// there doesn't leak it.
std::unique_ptr<pl::TnComponent> Criar(const std::string& classe) {
  if (classe.empty() || !pl::ClasseRegistrada(classe)) return nullptr;
  std::unique_ptr<pl::TPersistentObj> obj = pl::CriarObjeto(classe);
  auto* c = dynamic_cast<pl::TnComponent*>(obj.get());
  if (!c) return nullptr;
  obj.release();
  std::unique_ptr<pl::TnComponent> r(c);
  r->AfterConstruction();
  return r;
}

// The tax-control screen of a class, in mode "Individual"; nullptr when
// the class is not registered.
struct TnTelaControle {
  // dono owns the screen and tela is a second view of the same object, valid only while this
  // struct lives. BeforeDestruction runs in the destructor body, before dono deletes the
  // component.
  std::unique_ptr<pl::TnComponent> dono;
  TnCtrDMCadastroSubstituto* tela = nullptr;
  ~TnTelaControle() {
    if (dono) dono->BeforeDestruction();
  }
};

// False means there is nothing to open, which callers treat as a silent end; a class of the wrong
// type is an error and throws. An empty class name also ends in false, through Criar.
bool AbrirTela(const std::string& classe, TnTelaControle& t) {
  t.dono = Criar(classe);
  if (!t.dono) return false;
  t.tela = dynamic_cast<TnCtrDMCadastroSubstituto*>(t.dono.get());
  if (!t.tela) throw pl::Exception("A classe \"" + classe + "\" não é do tipo esperado.");
  t.tela->SetModo("Individual");
  return true;
}

// A missing field, a null and a text of blanks all count as empty.
bool Vazio(pl::TField* f) { return !f || f->IsNull() || pl::Trim(f->AsString()).empty(); }

}  // namespace

const TnTipoDebitoConsulta* TiposDebitoConsulta() { return kTipos; }

// For kind 4 a tipoDebito outside 1 to 3 gives "", so no screen opens. For kind 5, 1 to 4 give the
// company class and any other value, including the 0 passed when the column is missing, gives the
// Func class. The remaining kinds ignore tipoDebito.
std::string ClasseCadastroDebito(int codigo, int tipoDebito) {
  switch (codigo) {
    case 1: return "TnCtrDMDebitoFederal";
    case 2: return "TnCtrDMDebitoEstadual";
    case 3: return "TnCtrDMDebitoMunicipal";
    case 4:
      switch (tipoDebito) {
        case 1: return "TnCtrDMDebitoSindicalEmpresa";
        case 2: return "TnCtrDMDebitoSindicalFunc";
        case 3: return "TnCtrDMDebitoSindicalTerc";
        default: return "";
      }
    case 5: return tipoDebito >= 1 && tipoDebito <= 4 ? "TnCtrDMDebitoGPSEmpresa" : "TnCtrDMDebitoGPSFunc";
    case 6: return "TnCtrDMDebitoGPSTerc";
    case 7: return "TnCtrDMDebitoFGTS";
    case 8: return "TnCtrDMDebitoFolha";
    default: return "";
  }
}

bool& TnCtrFMConsultaDebito::PersonalizacaoPorEstabelecimento() {
  static bool v = false;
  return v;
}

// Returned by reference, so assigning to it replaces the reader for every form. The default builds
// a condition such as "CODIGOEMPRESA = 5 AND ChaveDebitoFed = 12".
TnCtrFMConsultaDebito::TnLerSituacao& TnCtrFMConsultaDebito::LerSituacaoDebito() {
  static TnLerSituacao f = [](const std::string& tabela, const std::string& colunaChave, int empresa,
                              std::int64_t chave) {
    return pl::nDMSQLDataSet().PegarValorCampo(
        tabela, "SituacaoDebito",
        "CODIGOEMPRESA = " + pl::IntToStr(empresa) + " AND " + colunaChave + " = " + pl::IntToStr(chave));
  };
  return f;
}

void TnCtrFMConsultaDebito::Configurar() {
  TnFrmDovodOrozaCxGrid::Configurar();
  Form().CriarToolButton("ExibirCadastroDebito", "Exibe o cadastro do débito", 160,
                         [this] { ExibirCadastroDebito(nullptr); }, "Ctrl+Enter");
  Form().CriarToolButton("ExibirCadastroCredito", "Efetua um pagamento para o débito selecionado.", 74,
                         [this] { ExibirCadastroCredito(nullptr); }, "Shift+Enter");
}

void TnCtrFMConsultaDebito::ConfigurarGerente() {
  TnFrmDovodOrozaCxGrid::ConfigurarGerente();
  // Only registers the building of the tabs; they appear when the opener's panel runs this action.
  AddActionPainel("actConfigurarCxGrid", [this] { actConfigurarCxGridExecute(); });
  DesligarDataSourceNaNuvem();
}

void TnCtrFMConsultaDebito::FormShow() { OpcaoGrade = true; }

void TnCtrFMConsultaDebito::actConfigurarCxGridExecute() {
  TnGerenteGrade& g = Gerente();
  // Everything is hidden first, so a level that matches no kind stays hidden after the rebuild.
  for (const auto& d : g.Detalhes()) d->NivelVisivel = false;
  for (const TnTipoDebitoConsulta& k : kTipos) {
    pl::TnClientDataSet* ds = DataSetOpener(k.DataSet);
    if (TnGerenteGrade* v = ProcurarVisao(g, k.Caption)) {
      v->NivelVisivel = false;
      v->SetDataSet(ds);
      TnGerenteGrade* m = g.GetDetalhes(pl::Trim(k.Caption));
      if (!m) m = v;
      LayoutVisao(*m);
      v->NivelVisivel = true;
    } else {
      TnGerenteGrade& m = g.CriarTabSheetBanded(SemBrancos(k.Caption), ds);
      m.Caption = k.Caption;
      LayoutVisao(m);
      // Set only on a newly created tab; a tab found again keeps its handler. The view name is
      // copied into the handler, which focuses it first because ExibirCadastroDebito works from
      // the focused view.
      m.AoDuploClique = [this, visao = std::string(k.Visao)] {
        SetVisaoFocada(visao);
        ExibirCadastroDebito(nullptr);
      };
    }
  }
  // Must follow the loop above, which shows the views it finds again. A kind stays visible when
  // its digit occurs anywhere in the filter: "1;3" leaves Federal and Municipal. The search for
  // one character works because codes have a single digit. A blank filter hides nothing.
  const std::string filtro = pl::Trim(Painel().Param("pTipoDebitoFiltro").GetAsString());
  if (filtro.empty()) return;
  for (const TnTipoDebitoConsulta& k : kTipos)
    if (filtro.find(static_cast<char>('0' + k.Codigo)) == std::string::npos)
      for (const auto& d : g.Detalhes())
        if (pl::SameText(d->Nome(), k.Visao)) d->NivelVisivel = false;
}

int TnCtrFMConsultaDebito::TipoFocado() const {
  for (const TnTipoDebitoConsulta& k : kTipos)
    if (pl::SameText(visaoFocada_, k.Visao)) return k.Codigo;
  return 0;
}

void TnCtrFMConsultaDebito::ExibirCadastroDebito(void*) {
  const int tipo = TipoFocado();
  if (tipo == 0) return;
  const TnTipoDebitoConsulta& k = kTipos[tipo - 1];
  pl::TnClientDataSet* linha = DataSetOpener(k.DataSet);
  if (!linha->Active() || linha->IsEmpty()) return;
  // A row without a debit key, or with FormaDebito 1, has no registration to open.
  if (Vazio(linha->FindField("ChaveDebito")) || linha->FieldByName("FormaDebito")->AsInteger() == 1) return;
  pl::TField* tipoDebito = linha->FindField("TipoDebito");
  const std::string classe = ClasseCadastroDebito(tipo, tipoDebito ? tipoDebito->AsInteger() : 0);
  TnTelaControle t;
  if (!AbrirTela(classe, t)) return;
  std::string selecao = tipo == 6 ? "DataLctoCtr_MAIORIGUAL" : "CodigoEmpresa;DataLctoCtr_MAIORIGUAL";
  if (PersonalizacaoPorEstabelecimento()) selecao = "CodigoEmpresa;CodigoEstab;DataLctoCtr_MAIORIGUAL";
  t.tela->SetVerificaSelecaoManual(selecao);
  t.tela->RefreshDataSet();
  const std::string campoChave = std::string("ChaveDebito") + k.Chave;
  const pl::Variant chave = linha->FieldByName("ChaveDebito")->AsVariant();
  const std::string nomeDs = k.DataSet;
  // These three datasets are located by the debit key alone, the others by company and key, for
  // example "CodigoEmpresa;ChaveDebitoFed".
  if (nomeDs == "cdsGPS" || nomeDs == "cdsGPSTerc" || nomeDs == "cdsFolha")
    t.tela->Localizar(campoChave, {chave});
  else
    t.tela->Localizar("CodigoEmpresa;" + campoChave, {linha->FieldByName("CodigoEmpresa")->AsVariant(), chave});
  t.tela->ShowModal();
  pl::TnClientDataSet& cad = t.tela->DataSet();
  // No record left in the screen's dataset means the debit is gone, so its row is removed too.
  if (!cad.Active() || cad.IsEmpty()) {
    linha->Delete();
    return;
  }
  linha->Edit();
  // Skips a column missing on either side, so kinds with different columns share one list.
  auto copiar = [&](const char* destino, const char* origem) {
    pl::TField* o = cad.FindField(origem);
    pl::TField* d = linha->FindField(destino);
    if (o && d) d->SetValue(o->AsVariant());
  };
  copiar("DataInicial", "DataLctoCtr");
  if (nomeDs == "cdsFolha") copiar("DataFinal", "DataFinal");
  for (const char* c : {"ValorDebito", "DataVencimento", "SituacaoDebito", "ChaveOrigem"}) copiar(c, c);
  linha->Post();
}

void TnCtrFMConsultaDebito::ExibirCadastroCredito(void*) {
  const int tipo = TipoFocado();
  if (tipo == 0) return;
  const TnTipoDebitoConsulta& k = kTipos[tipo - 1];
  pl::TnClientDataSet* linha = DataSetOpener(k.DataSet);
  if (!linha->Active() || linha->IsEmpty()) return;
  if (Vazio(linha->FindField("ChaveDebito")) || linha->FieldByName("FormaDebito")->AsInteger() == 1) return;
  // Checked before the screen is created, so a settled debit never reaches the credit entry.
  if (linha->FieldByName("SituacaoDebito")->AsInteger() == 3) throw pl::Exception("Este débito já foi quitado.");
  TnTelaControle t;
  if (!AbrirTela(k.Credito, t)) return;
  t.tela->SetVerificaSelecaoManual("CodigoEmpresa;CodigoEstab;DataLctoCtr_MAIORIGUAL");
  t.tela->RefreshDataSet();
  pl::TnClientDataSet& cad = t.tela->DataSet();
  const std::string campoChave = std::string("ChaveDebito") + k.Chave;
  // Starts a new credit already tied to the debit, provided the credit dataset has the key column.
  if (cad.FindField(campoChave)) {
    cad.Append();
    cad.FieldByName(campoChave)->SetValue(linha->FieldByName("ChaveDebito")->AsVariant());
  }
  t.tela->ShowModal();
  if (!cad.Active() || cad.IsEmpty()) return;
  // The status is read again from the debit's own table, "DebitoFederal" by "ChaveDebitoFed" for
  // kind 1, since the screen's dataset holds credits. A null result leaves the row untouched.
  const pl::Variant situacao =
      LerSituacaoDebito()(std::string("Debito") + k.Tabela, campoChave,
                          linha->FieldByName("CodigoEmpresa")->AsInteger(), linha->FieldByName("ChaveDebito")->AsLargeInt());
  if (situacao.IsNull() || situacao.IsClear()) return;
  linha->Edit();
  linha->FieldByName("SituacaoDebito")->SetValue(situacao);
  linha->Post();
}

}  // namespace gridpanes

using gridpanes::TnCtrFMConsultaDebito;
PL_REGISTER_CLASS(TnCtrFMConsultaDebito);
