/*
 * Holds the parameter items of a screen, keeps their values and states in step with their
 * expressions, and checks the codes they select against the database. Items live in form order in
 * itens_ and are found through porAlias_. A change reported to ValorAlterado drops the engine's
 * cache, runs the change handler and evaluates the expressions again, with avaliando_ stopping
 * that work from re-entering itself. The selection checks read the panel without changing it: they
 * settle which companies apply, then count the rows behind each part of a selection. The panel
 * also keeps named data sets, objects, grids and actions for the screen.
 */
#include "platform/screens/Painel.h"

#include <cstdint>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/CodigosNaoConferidos.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"

namespace pl {

std::string ValorInicialItem(const TnpqParamItem& item);

namespace {

// The key form of porAlias_ and controles_: " CodigoEstab " and "CODIGOESTAB" are the same item.
std::string Chave(std::string_view alias) { return UpperCase(Trim(alias)); }

// The text an expression's result gives an item.
std::string TextoDoResultado(const Variant& v) {
  switch (v.Type()) {
    case VarType::Empty:
    case VarType::Null: return {};
    // Date zero stands for no date and gives an empty text; the time of day is dropped from the
    // others.
    case VarType::Date: return v.AsDateTime() == 0 ? std::string() : DateToStr(DateOf(v.AsDateTime()));
    case VarType::Boolean: return v.AsBoolean() ? "1" : "0";
    case VarType::String: return v.AsString();
    default: return TextoDoArgumento(v);
  }
}

// Raises a flag for the length of a scope and puts the former value back on the way out, an
// exception included. Without that, one failed evaluation would leave avaliando_ set and turn off
// all later ones.
class RestaurarFlag {
 public:
  explicit RestaurarFlag(bool& f) : f_(f), antigo_(f) { f_ = true; }
  ~RestaurarFlag() { f_ = antigo_; }

 private:
  bool& f_;
  bool antigo_;
};

}  // namespace

TnpqDovodOroza::TnpqDovodOroza() : engine_(std::make_unique<TFieldExpressionEngine>(this)) {}

TnpqDovodOroza::~TnpqDovodOroza() = default;

// Takes its own copy of the item and registers it last, so an item refused for its alias or
// initial value leaves the panel as it was. The reference returned stays good as more items are
// added, because each item has its own allocation.
TnpqParamItem& TnpqDovodOroza::Inserir(TnpqParamItem item) {
  const std::string k = Chave(item.Alias);
  if (k.empty()) throw Exception("Parâmetro sem nome no formulário (caption \"" + item.Caption + "\").");
  if (porAlias_.count(k)) throw Exception("Parâmetro repetido no formulário: \"" + item.Alias + "\".");
  auto p = std::make_unique<TnpqParamItem>(std::move(item));
  p->painel_ = nullptr;
  p->Position = static_cast<int>(itens_.size());
  p->ResolverTipo();
  // An item copied from elsewhere may bring a value and a typed mark with it; both are dropped and
  // the item starts from its initial value.
  p->valor_.clear();
  p->digitado_ = false;
  const std::string inicial = ValorInicialItem(*p);
  if (!inicial.empty()) {
    try {
      // Written straight into valor_, so that setting up the form does not run OnParamChange.
      p->valor_ = p->Normalizar(inicial, false);
    } catch (const EnParam& e) {
      throw Exception("Valor inicial inválido no formulário: " + std::string(e.what()));
    }
  }
  p->painel_ = this;
  TnpqParamItem& r = *p;
  // The raw pointer has to be taken before the move below, which leaves p empty.
  porAlias_[k] = p.get();
  itens_.push_back(std::move(p));
  return r;
}

void TnpqDovodOroza::Carregar(std::span<const ParamItemDef> form) {
  for (const ParamItemDef& d : form) Inserir(TnpqParamItem(d));
}

TnpqParamItem& TnpqDovodOroza::AddParam(const ParamItemDef& def) { return Inserir(TnpqParamItem(def)); }

TnpqParamItem& TnpqDovodOroza::AddParam(const TnpqParamItem& item, bool) { return Inserir(item); }

TnpqParamItem* TnpqDovodOroza::ParamUnCheck(std::string_view alias) {
  auto it = porAlias_.find(Chave(alias));
  return it == porAlias_.end() ? nullptr : it->second;
}

const TnpqParamItem* TnpqDovodOroza::ParamUnCheck(std::string_view alias) const {
  auto it = porAlias_.find(Chave(alias));
  return it == porAlias_.end() ? nullptr : it->second;
}

// With criarSobDemanda_ set, an unknown alias that is not blank becomes a new text item instead of
// an error. Code that must not create items by asking for them uses ParamUnCheck.
TnpqParamItem& TnpqDovodOroza::Param(std::string_view alias) {
  if (TnpqParamItem* p = ParamUnCheck(alias)) return *p;
  if (criarSobDemanda_ && !Trim(alias).empty()) {
    ParamItemDef def;
    const std::string a(Trim(alias));
    def.Alias = a.c_str();
    def.Tipo = TnTipoValor::Texto;
    return AddParam(def);
  }
  throw EItemNaoEncontrado("Parâmetro \"" + std::string(alias) + "\" não encontrado.");
}

// A const panel cannot gain items, so an unknown alias raises here even when criarSobDemanda_ is
// set.
const TnpqParamItem& TnpqDovodOroza::Param(std::string_view alias) const {
  if (const TnpqParamItem* p = ParamUnCheck(alias)) return *p;
  throw EItemNaoEncontrado("Parâmetro \"" + std::string(alias) + "\" não encontrado.");
}

TnpqParamItem& TnpqDovodOroza::GetParams(int indice) {
  if (indice < 0 || indice >= GetCount())
    throw EItemNaoEncontrado("Parâmetro de índice " + std::to_string(indice) + " não encontrado.");
  return *itens_[static_cast<std::size_t>(indice)];
}

void TnpqDovodOroza::ForEach(const std::function<void(TnpqParamItem&)>& fn) {
  for (auto& p : itens_) fn(*p);
}

std::vector<std::string> TnpqDovodOroza::Aliases() const {
  std::vector<std::string> r;
  r.reserve(itens_.size());
  for (const auto& p : itens_) r.push_back(p->Alias);
  return r;
}

// The control is made on the first request and kept, so later calls for the same item return the
// same one.
TnFraControle& TnpqDovodOroza::EdFindFieldControl(std::string_view alias) {
  TnpqParamItem& item = Param(alias);
  auto& c = controles_[Chave(item.Alias)];
  if (!c) c = std::make_unique<TnFraControle>(item);
  return *c;
}

void TnpqDovodOroza::EdEnabledField(std::string_view alias, bool on) { Param(alias).Enabled = on; }
bool TnpqDovodOroza::EdEnabledField(std::string_view alias) const { return Param(alias).Enabled; }
void TnpqDovodOroza::EdVisibleField(std::string_view alias, bool on) { Param(alias).Visible = on; }
void TnpqDovodOroza::EdRequiredField(std::string_view alias, bool on) { Param(alias).Requerid = on; }

std::string TnpqDovodOroza::GetControlValues(std::string_view alias) const { return Param(alias).GetAsString(); }

void TnpqDovodOroza::SetControlValues(std::string_view alias, std::string_view texto) { Param(alias).SetValue(texto); }

// Applies the lines in order; those before a line that raises stay applied.
void TnpqDovodOroza::AssignParamsValues(const std::vector<std::string>& valores) {
  for (const std::string& linha : valores) {
    auto igual = linha.find('=');
    if (igual == std::string::npos) throw Exception("Valor de parâmetro sem \"=\": \"" + linha + "\".");
    // Splits at the first "=", so the value may hold others: "FILTRO=A=B" sets FILTRO to "A=B".
    // Blanks are trimmed from the alias but not from the value.
    Param(Trim(std::string_view(linha).substr(0, igual))).SetValue(std::string_view(linha).substr(igual + 1));
  }
}

void TnpqDovodOroza::SairDoItem(std::string_view alias) {
  TnpqParamItem& item = Param(alias);
  if (OnParamExit) {
    // Called through a copy, so the handler may replace or clear OnParamExit while it runs.
    auto h = OnParamExit;
    h(*this, item);
  }
}

// The cache goes first, so that the handler and the expressions read the new value. The handler
// runs before the expressions, which therefore also see whatever it changed.
void TnpqDovodOroza::ValorAlterado(TnpqParamItem& item) {
  engine_->InvalidateCache();
  if (avaliando_) return;  // the evaluation pass in progress sees it
  if (OnParamChange) {
    auto h = OnParamChange;  // the handler may clear and restore the member
    h(*this, item);
  }
  AvaliarExpressoes(false);
}

// Like ValorAlterado, but without the change handler and with the errors of the evaluation
// swallowed: a caller putting an old value back is not interrupted by an expression that fails on
// it.
void TnpqDovodOroza::ValorRestaurado() {
  engine_->InvalidateCache();
  if (avaliando_) return;
  try {
    AvaliarExpressoes(false);
  } catch (...) {
  }
}

// Makes one pass over the items in form order and tells whether a value changed, which is what
// makes the caller repeat it. When not strict, a failure is kept in the item's erroExpressao_ and
// the pass goes on with the next item; when strict, it raises and names the field.
bool TnpqDovodOroza::AvaliarValores(bool estrito) {
  bool mudou = false;
  for (auto& p : itens_) {
    TnpqParamItem& item = *p;
    // Names the expression being evaluated, for the error message.
    const char* qual = "";
    try {
      if (!item.Expressoes.Clear.empty()) {
        qual = "limpeza";
        if (engine_->EvaluateBoolean(item.Expressoes.Clear, false) && !item.valor_.empty()) {
          item.valor_.clear();
          // Dropping the typed mark lets the value expression just below fill the cleared item in
          // this same pass.
          item.digitado_ = false;
          engine_->InvalidateCache();
          mudou = true;
        }
      }
      // A value the user typed is not overwritten by the value expression.
      if (!item.Expressoes.Value.empty() && !item.digitado_) {
        qual = "valor";
        const Variant v = engine_->Evaluate(item.Expressoes.Value);
        if (!v.IsEmpty()) {
          std::string novo = item.Normalizar(TextoDoResultado(v), false);
          // Compared after normalizing, so the same value written differently does not count as a
          // change and cause another pass.
          if (novo != item.valor_) {
            item.valor_ = std::move(novo);
            engine_->InvalidateCache();
            mudou = true;
          }
        }
      }
    } catch (const std::exception& e) {
      item.erroExpressao_ = e.what();
      if (estrito)
        throw EnParam(item, "Erro na expressão de " + std::string(qual) + " do campo " + item.Rotulo() + ": " +
                                e.what());
    }
  }
  return mudou;
}

// Each expression gets the item's present state as its default. The four run in a fixed order
// inside one try: if the enabling expression fails, the visibility already set stays and the
// required flag and mask are left as they were.
void TnpqDovodOroza::AvaliarEstados(bool estrito) {
  for (auto& p : itens_) {
    TnpqParamItem& item = *p;
    const char* qual = "";
    try {
      const TnExpressoesParam& x = item.Expressoes;
      if (!x.Visible.empty()) {
        qual = "visibilidade";
        item.Visible = engine_->EvaluateBoolean(x.Visible, item.Visible);
      }
      if (!x.Enabled.empty()) {
        qual = "habilitação";
        item.Enabled = engine_->EvaluateBoolean(x.Enabled, item.Enabled);
      }
      if (!x.Required.empty()) {
        qual = "obrigatoriedade";
        item.Requerid = engine_->EvaluateBoolean(x.Required, item.Requerid);
      }
      if (!x.Mask.empty()) {
        qual = "máscara";
        const Variant v = engine_->Evaluate(x.Mask);
        // A result without a value keeps the present mask.
        if (!v.IsClear()) item.Mask = VarToStr(v);
      }
    } catch (const std::exception& e) {
      item.erroExpressao_ = e.what();
      if (estrito)
        throw EnParam(item, "Erro na expressão de " + std::string(qual) + " do campo " + item.Rotulo() + ": " +
                                e.what());
    }
  }
}

// With A computed from B and B from a typed C, in the form order A, B, C, the first pass sets B,
// the second sets A and the third finds nothing changed and stops. Values that keep changing each
// other end at the eighth pass. The states are evaluated once, after the values, so they see the
// final ones.
void TnpqDovodOroza::AvaliarExpressoes(bool estrito) {
  if (avaliando_) return;
  RestaurarFlag guarda(avaliando_);
  // Cleared once per run and not per pass, so an error noted in any pass of this run is still
  // there at its end.
  for (auto& p : itens_) p->erroExpressao_.clear();
  // Values feed each other: repeat while one changed, a few times at most.
  for (int passo = 0; passo < 8; ++passo)
    if (!AvaliarValores(estrito)) break;
  AvaliarEstados(estrito);
}

namespace {

// The selections read against their table: dictionary, table, code column,
// the key's first column (read to tell an empty table at once), what
// "nothing" is called, and whether it is read within the companies the
// screen works on (establishments and contracts).
struct TSelecaoCadastrada {
  const char* dicionario;
  const char* tabela;
  const char* coluna;
  const char* chave;
  const char* nenhum;
  bool porEmpresa;
};
// Matched by dictionary name. Both DicionarioCadastrado and ConferirSelecoesDaTela read this list,
// so an entry added here changes the two together.
constexpr TSelecaoCadastrada kSelecoesCadastradas[] = {
    {"CodigoEmpresa", "EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA", "nenhuma empresa cadastrada em ", false},
    {"CodigoEstab", "ESTAB", "CODIGOESTAB", "CODIGOEMPRESA", "nenhum estabelecimento cadastrado em ", true},
    {"DICCODIGOESTABS", "ESTAB", "CODIGOESTAB", "CODIGOEMPRESA", "nenhum estabelecimento cadastrado em ", true},
    {"CodigoFuncContr", "FUNCCONTRATO", "CODIGOFUNCCONTR", "CODIGOEMPRESA", "nenhum contrato cadastrado em ", true},
    {"DICCODIGOFUNCS", "FUNCCONTRATO", "CODIGOFUNCCONTR", "CODIGOEMPRESA", "nenhum contrato cadastrado em ", true},
    {"CodigoPerCalculo", "PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA",
     "nenhum período de cálculo cadastrado em ", true},
    // Codes a screen stores in the rows it writes (a period's kind, a salary's reason).
    {"CodigoTipoCalc", "TIPOCALCULO", "CODIGOTIPOCALC", "CODIGOTIPOCALC",
     "nenhum tipo de cálculo cadastrado em ", false},
    {"CodigoMotivo", "MOTIVO", "CODIGOMOTIVO", "CODIGOMOTIVO", "nenhum motivo cadastrado em ", false},
};

}  // namespace

bool DicionarioCadastrado(std::string_view dicionario) {
  // Not in the list because the processing group has a check of its own in ConferirSelecoesDaTela.
  if (SameText(dicionario, "CodigoGrupoProc")) return true;
  for (const TSelecaoCadastrada& s : kSelecoesCadastradas)
    if (SameText(dicionario, s.dicionario)) return true;
  return false;
}

namespace {

// A table without rows registers nothing a selection could be compared
// with (a database kept for one task, without companies): not read.
bool TabelaVazia(const char* tabela, const char* chave) {
  // MIN without GROUP BY returns one row even for an empty table, with a null in it, so the field
  // can be read without testing for a row.
  return ExecutarSQL(std::string("SELECT MIN(") + chave + ") FROM " + tabela)->Fields(0)->IsNull();
}

// One part of a selection as the clerk wrote it; a reversed range says so.
std::string TextoDaParte(const TItemInclusao& parte) {
  // The range 9..3 becomes "9..3 (faixa com o início maior que o fim)". Ends that are not whole
  // numbers are not compared.
  if (!parte.faixa) return parte.inicio;
  std::string t = parte.inicio + ".." + parte.fim;
  std::int64_t a = 0, b = 0;
  if (TryStrToInt64(parte.inicio, a) && TryStrToInt64(parte.fim, b) && a > b)
    t += " (faixa com o início maior que o fim)";
  return t;
}

std::string Juntar(const std::vector<std::string>& partes) {
  std::string r;
  for (const std::string& p : partes) r += (r.empty() ? "" : "; ") + p;
  return r;
}

}  // namespace

namespace {

// The companies a screen's codes are read within: the condition on
// CODIGOEMPRESA and the words that name them (" na empresa 1").
struct TEmpresasDaTela {
  std::string filtro;
  std::string naEmpresa;
};

std::string Rotulo(const TnpqParamItem& item) { return item.Caption.empty() ? item.Alias : item.Caption; }

// The companies of a company item's text ("" or "0": none, any company).
TEmpresasDaTela EmpresasDoTexto(const std::string& texto) {
  // An empty filtro is how the callers recognize that no company restricts the reading.
  TEmpresasDaTela r;
  const std::string empresas = Trim(texto);
  if (empresas.empty() || empresas == "0") return r;
  try {
    r.filtro = FilterInterval("CODIGOEMPRESA", empresas, tiNumeric, 0, false);
    std::int64_t n = 0;
    // "3" gives " na empresa 3" and "1;2" gives " nas empresas 1;2"; the leading blank lets it be
    // appended to a message as it is.
    r.naEmpresa = (TryStrToInt64(empresas, n) ? " na empresa " : " nas empresas ") + empresas;
  } catch (const std::exception&) {
    // A company item that cannot be read is refused by its own check.
    r.filtro.clear();
  }
  return r;
}

// The pointers belong to the panel and are meant for use within one check.
std::vector<const TnpqParamItem*> ItensDoPainel(const TnpqDovodOroza& painel) {
  std::vector<const TnpqParamItem*> itens;
  for (const std::string& alias : painel.Aliases())
    if (const TnpqParamItem* item = painel.ParamUnCheck(alias)) itens.push_back(item);
  return itens;
}

// The companies the screen works on: its own company item, else the
// selection's company; "" when it names none (any company).
std::string EmpresaDoPainel(const std::vector<const TnpqParamItem*>& itens) {
  // The first company item holding a code wins, hidden ones included. Called with no items, as
  // EmpresasDaTela does, this goes straight to gCodigoEmpresa.
  for (const TnpqParamItem* p : itens) {
    const TnpqParamItem& item = *p;
    if (!SameText(item.Dicionario, "CodigoEmpresa") || item.IsNull()) continue;
    const std::string t = Trim(item.GetAsString());
    if (t.empty() || t == "0") continue;
    return t;
  }
  if (ExisteExternalVar("gCodigoEmpresa")) {
    const std::string t = Trim(PegarValorExternalVar("gCodigoEmpresa"));
    if (!t.empty() && t != "0") return t;
  }
  return {};
}

// The processing group that takes the place of the typed companies (0 none).
int GrupoDoPainel(const std::vector<const TnpqParamItem*>& itens) {
  for (const TnpqParamItem* p : itens) {
    const TnpqParamItem& item = *p;
    // A hidden group item does not replace the typed companies, and a text that is not a number
    // counts as no group.
    if (!SameText(item.Dicionario, "CodigoGrupoProc") || !item.Visible || item.IsNull()) continue;
    const int grupo = StrToIntDef(Trim(item.GetAsString()), 0);
    if (grupo > 0) return grupo;
  }
  return 0;
}

}  // namespace

// Gives the companies as one selection text: a group with companies 1 and 4 gives "1;4". Hidden
// company items are passed over here, unlike in EmpresaDoPainel.
std::string EmpresasDaTela(const TnpqDovodOroza& painel) {
  const std::vector<const TnpqParamItem*> itens = ItensDoPainel(painel);
  std::string r;
  if (const int grupo = GrupoDoPainel(itens); grupo > 0 && nDMConexao()) {
    auto ds = ExecutarSQL("SELECT CODIGOEMPRESAPROC FROM GRUPOEMPRESA WHERE CODIGOGRUPOPROC = :G ORDER BY 1",
                          Variant(grupo));
    for (ds->First(); !ds->Eof(); ds->Next()) r += (r.empty() ? "" : ";") + ds->Fields(0)->AsString();
    // Returned even when empty: a group without companies does not fall back to the typed ones.
    return r;
  }
  // Every company item shown that holds codes (an active company and a list
  // of companies), else the selection's company.
  for (const TnpqParamItem* p : itens) {
    const TnpqParamItem& item = *p;
    if (!SameText(item.Dicionario, "CodigoEmpresa") || !item.Visible || item.IsNull()) continue;
    const std::string t = Trim(item.GetAsString());
    if (t.empty() || t == "0") continue;
    try {
      // Parsed just to see whether it can be read; the result is not used.
      StrToInclusionExV(t, tiNumeric);
    } catch (const std::exception&) {
      continue;  // refused by its own check
    }
    r += (r.empty() ? "" : ";") + t;
  }
  // The items have been gone through already, so an empty list is passed to reach the selection's
  // company alone.
  return r.empty() ? EmpresaDoPainel({}) : r;
}

// Raises EnParam at the first item with nothing registered behind it, and returns a notice for
// each part missing from a selection that is otherwise registered. The optional ler narrows the
// check to the items it accepts.
std::vector<std::string> ConferirSelecoesDaTela(const TnpqDovodOroza& painel, std::string_view tela,
                                                const std::function<bool(const TnpqParamItem&)>& ler) {
  std::vector<std::string> avisos;
  // Without a connection there is nothing to compare with, so no item is refused.
  if (!nDMConexao()) return avisos;
  const std::vector<const TnpqParamItem*> itens = ItensDoPainel(painel);
  std::string empresas = EmpresaDoPainel(itens);
  TEmpresasDaTela daTela;
  // A processing group takes the place of the typed companies.
  if (const int grupo = GrupoDoPainel(itens); grupo > 0) {
    daTela.filtro = "CODIGOEMPRESA IN (SELECT CODIGOEMPRESAPROC FROM GRUPOEMPRESA WHERE CODIGOGRUPOPROC = " +
                    std::to_string(grupo) + ")";
    daTela.naEmpresa = " no grupo de processamento " + std::to_string(grupo);
    empresas.clear();
  }
  // Skipped when a group has already supplied the filter.
  if (daTela.filtro.empty()) daTela = EmpresasDoTexto(empresas);
  // The companies and the group first: the items read within them name
  // the companies after they are known to exist.
  std::vector<const TnpqParamItem*> ordem;
  // The first pass takes the items not read within a company, including those whose dictionary is
  // not in the list, and the second takes the rest. With an unregistered company and an
  // establishment typed, the error is then about the company.
  for (int passo = 0; passo < 2; ++passo)
    for (const TnpqParamItem* p : itens) {
      bool dentro = false;
      for (const TSelecaoCadastrada& s : kSelecoesCadastradas)
        if (SameText(p->Dicionario, s.dicionario)) dentro = s.porEmpresa;
      if (dentro == (passo == 1)) ordem.push_back(p);
    }
  for (const TnpqParamItem* p : ordem) {
    const TnpqParamItem& item = *p;
    // A hidden item is the screen's own (set by its code, "0" for none).
    if (!item.Visible || item.IsNull() || painel.GradeDoItem(item.Alias) || (ler && !ler(item))) continue;
    const std::string texto = Trim(item.GetAsString());
    if (texto.empty()) continue;
    // A code the screen creates is not read; one of another company is
    // read within that company's item.
    const TCodigoNaoConferido* proprio = tela.empty() ? nullptr : CodigoNaoConferido(tela, item.Alias);
    if (proprio && *proprio->LidoNaEmpresaDe == '\0') continue;
    if (SameText(item.Dicionario, "CodigoGrupoProc")) {
      // Group 0 stands for no group, as EmpresasGrupoCalculo reads it.
      const int grupo = StrToIntDef(texto, 0);
      // A text that is not a number also reads as 0 but does not pass as "0": it is looked up as
      // group 0 and refused when that has no rows.
      if ((grupo == 0 && texto == "0") || TabelaVazia("GRUPOEMPRESA", "CODIGOGRUPOPROC")) continue;
      auto ds = ExecutarSQL("SELECT COUNT(*) FROM GRUPOEMPRESA WHERE CODIGOGRUPOPROC = :G", Variant(grupo));
      if (ds->Fields(0)->AsInteger() == 0)
        throw EnParam(item, Rotulo(item) + ": nenhuma empresa no grupo de processamento " + texto);
      continue;
    }
    // A selection, or one code typed as a whole number or a text.
    if (item.Tipo() != TnTipoValor::Intervalo && item.Tipo() != TnTipoValor::Inteiro &&
        item.Tipo() != TnTipoValor::Texto)
      continue;
    const TSelecaoCadastrada* sel = nullptr;
    for (const TSelecaoCadastrada& s : kSelecoesCadastradas)
      if (SameText(item.Dicionario, s.dicionario)) sel = &s;
    // "0" stands for no company, as a screen's default.
    if (!sel || texto == "0") continue;
    std::vector<TItemInclusao> partes;
    try {
      partes = StrToInclusionExV(texto, tiNumeric);
    } catch (const std::exception& e) {
      // Raised again as EnParam so that the error stays tied to its field.
      throw EnParam(item, Rotulo(item) + ": " + e.what());
    }
    if (partes.empty()) throw EnParam(item, Rotulo(item) + ": nenhum código em \"" + texto + "\"");
    if (TabelaVazia(sel->tabela, sel->chave)) continue;
    // Read within the first of the listed company items that holds a code.
    TEmpresasDaTela na = daTela;
    // Replaces the screen's companies, group included. When none of the listed items holds a
    // company, na stays empty and the code is looked for in any company.
    if (proprio) {
      na = {};
      for (const std::string& alias : StrToStrArray(proprio->LidoNaEmpresaDe))
        if (const TnpqParamItem* outro = painel.ParamUnCheck(Trim(alias)))
          if (na = EmpresasDoTexto(outro->GetAsString()); !na.filtro.empty()) break;
    }
    std::vector<std::string> semCadastro;
    // Each part is counted on its own, so that a missing one can be named: "1;7;10..20" runs three
    // queries. A range counts as registered when at least one code within it exists.
    for (const TItemInclusao& parte : partes) {
      const std::string so = parte.faixa ? parte.inicio + ".." + parte.fim : parte.inicio;
      std::string sql = std::string("SELECT COUNT(*) FROM ") + sel->tabela + " WHERE " +
                        FilterInterval(sel->coluna, so, tiNumeric, 0, false);
      if (sel->porEmpresa && !na.filtro.empty()) sql += " AND " + na.filtro;
      auto ds = ExecutarSQL(sql);
      if (ds->Fields(0)->AsInteger() == 0) semCadastro.push_back(TextoDaParte(parte));
    }
    // The company is named just for tables read within one, where it was part of the condition.
    const std::string onde = sel->porEmpresa ? na.naEmpresa : "";
    // For "5;9" with 5 registered, the result is a notice about 9; with neither registered, the
    // error names "5; 9".
    if (semCadastro.size() == partes.size())
      throw EnParam(item, Rotulo(item) + ": " + sel->nenhum + Juntar(semCadastro) + onde);
    for (const std::string& s : semCadastro)
      avisos.push_back(Rotulo(item) + ": " + sel->nenhum + s + onde + "; ficou de fora, as demais seguem.");
  }
  return avisos;
}

std::vector<std::string> TnpqDovodOroza::ConferirSelecoesCadastradas(
    const std::function<bool(const TnpqParamItem&)>& ler) const {
  // The empty screen name means that no item is exempted or read within another company's item.
  return ConferirSelecoesDaTela(*this, {}, ler);
}

void TnpqDovodOroza::ValidarObrigatorios() const {
  for (const auto& p : itens_) {
    const TnpqParamItem& item = *p;
    const TnGradeTela* grade = GradeDoItem(item.Alias);
    // An item with a grid is judged by its rows and not by its own value; a data set that is not
    // open counts as empty.
    const bool vazio = grade ? (!grade->DataSet()->Active() || grade->DataSet()->IsEmpty()) : item.IsNull();
    if (item.Visible && item.Enabled && item.Requerid && vazio)
      throw EnParam(item, "O campo " + item.Rotulo() + " é obrigatório");
  }
}

// False means an unknown name and leaves valor untouched, which keeps it apart from an item whose
// value is null. It does not create items on demand.
bool TnpqDovodOroza::ValorDoItem(std::string_view alias, Variant& valor) {
  const TnpqParamItem* item = ParamUnCheck(alias);
  if (!item) return false;
  valor = item->GetAsVariant();
  return true;
}

// Reads one column of the lookup row the item's value points to. Null covers every case without an
// answer: no lookup in the dictionary, no value, no connection or no such row.
Variant TnpqDovodOroza::PegarValorLookup(std::string_view alias, std::string_view coluna) const {
  const TnpqParamItem& item = Param(alias);
  const TnDefinicaoCampo* def = item.Dicionario.empty() ? nullptr : PegarDefinicao(item.Dicionario);
  if (!def || !def->TemLookup() || item.IsNull()) return Variant::Null();
  // A column name cannot be a bound parameter and goes into the SQL text itself, so it is checked
  // before the statement is built; the key is bound.
  ValidarIdentificadorSQL(coluna);
  if (!nDMConexao()) return Variant::Null();
  auto ds = ExecutarSQL("SELECT " + std::string(coluna) + " FROM " + def->TabelaLookup + " WHERE " +
                            def->CampoChaveLookup + " = :CHAVE",
                        item.GetAsVariant());
  if (!ds || ds->IsEmpty()) return Variant::Null();
  return ds->Fields(0)->AsVariant();
}

// A name already present, compared without regard to case, gets the new data set in its old place.
// A plain pointer is kept, so the data set has to outlive its use through the panel.
void TnpqDovodOroza::AddDataSet(std::string_view nome, TnClientDataSet* ds) {
  for (auto& [n, d] : dataSets_)
    if (SameText(n, nome)) {
      d = ds;
      return;
    }
  dataSets_.emplace_back(std::string(nome), ds);
}

TnClientDataSet* TnpqDovodOroza::ProcurarDataSet(std::string_view nome) const {
  for (const auto& [n, d] : dataSets_)
    if (SameText(n, nome)) return d;
  return nullptr;
}

// A name registered with a null data set raises just as an unknown one does; ProcurarDataSet
// returns nullptr for both.
TnClientDataSet* TnpqDovodOroza::PegarDataSet(std::string_view nome) const {
  if (TnClientDataSet* d = ProcurarDataSet(nome)) return d;
  throw EItemNaoEncontrado("Objeto \"" + std::string(nome) + "\" não encontrado.");
}

void TnpqDovodOroza::AddObjeto(std::string_view nome, std::any objeto) {
  for (auto& [n, o] : objetos_)
    if (SameText(n, nome)) {
      o = std::move(objeto);
      return;
    }
  objetos_.emplace_back(std::string(nome), std::move(objeto));
}

// The caller has to any_cast to the exact type that was stored.
const std::any& TnpqDovodOroza::PegarObjeto(std::string_view nome) const {
  for (const auto& [n, o] : objetos_)
    if (SameText(n, nome)) return o;
  throw EItemNaoEncontrado("Objeto \"" + std::string(nome) + "\" não encontrado.");
}

// Ties a grid to an item under the item's alias, by which GradeDoItem finds it. From then on the
// item is left out of the selection check and its required test looks at the grid's rows.
TnGradeTela& TnpqDovodOroza::AddGradeItem(std::string_view alias, TnClientDataSet* ds) {
  const TnpqParamItem& item = Param(alias);
  if (!ds) throw Exception("Grade sem conjunto de dados no parâmetro \"" + item.Alias + "\".");
  if (GradeDoItem(item.Alias)) throw Exception("O parâmetro \"" + item.Alias + "\" já tem uma grade.");
  gradesItens_.push_back(std::make_unique<TnGradeTela>(item.Alias, ds));
  gradesItens_.back()->Caption = item.Caption;
  gradesItens_.back()->PermiteIncluir = true;
  gradesItens_.back()->PermiteExcluir = true;
  return *gradesItens_.back();
}

TnGradeTela* TnpqDovodOroza::GradeDoItem(std::string_view alias) const {
  for (const auto& g : gradesItens_)
    if (SameText(g->Nome(), Trim(alias))) return g.get();
  return nullptr;
}

// Registering a name again replaces its action but keeps its place, so the order NomesActions
// gives does not change.
void TnpqDovodOroza::AddAction(std::string_view nome, std::function<void()> acao) {
  for (auto& [n, a] : acoes_)
    if (SameText(n, nome)) {
      a = std::move(acao);
      return;
    }
  acoes_.emplace_back(std::string(nome), std::move(acao));
}

std::vector<std::string> TnpqDovodOroza::NomesActions() const {
  std::vector<std::string> r;
  for (const auto& [n, a] : acoes_) r.push_back(n);
  return r;
}

void TnpqDovodOroza::ExecutarAction(std::string_view nome) {
  for (auto& [n, a] : acoes_)
    if (SameText(n, nome)) {
      // A name registered with an empty function does nothing, while an unknown name raises.
      if (a) a();
      return;
    }
  throw EItemNaoEncontrado("Ação \"" + std::string(nome) + "\" não encontrada.");
}

}  // namespace pl
