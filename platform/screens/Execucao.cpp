#include "platform/screens/Execucao.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/PropriedadesPublicadas.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Consulta.h"
#include "platform/screens/DM.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/EstadoMenu.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Pesquisa.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/Selecao.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/expr/FieldExpression.h"
#include "platform/ui/Dialogos.h"

namespace pl {

using ojson = nlohmann::ordered_json;

// --- menu ------------------------------------------------------------------------------

int OrdemNivelMenu(std::string_view nivel) {
  const std::string t = Trim(nivel);
  std::size_t n = 0;
  while (n < t.size() && t[n] >= '0' && t[n] <= '9') ++n;
  if (n == 0 || n > 9) return -1;
  return std::stoi(t.substr(0, n));
}

namespace {

// A level's position: the index the menu form gave to a main-menu item,
// else its leading number.
int OrdemNo(const TnNoMenu& no, bool principal) {
  if (principal)
    if (const TnFrmMenu* f = FormMenuPrincipal())
      if (auto i = f->MenuIndex(no.Nome)) return *i;
  return OrdemNivelMenu(no.Nome);
}

void Ordenar(TnNoMenu& no, bool principal = true) {
  std::stable_sort(no.Filhos.begin(), no.Filhos.end(), [principal](const TnNoMenu& a, const TnNoMenu& b) {
    const int oa = OrdemNo(a, principal), ob = OrdemNo(b, principal);
    const int ka = oa < 0 ? INT_MAX : oa, kb = ob < 0 ? INT_MAX : ob;
    if (ka != kb) return ka < kb;
    return CompareText(a.Nome, b.Nome) < 0;
  });
  std::stable_sort(no.Acoes.begin(), no.Acoes.end(), [](const TnAction* a, const TnAction* b) {
    if (a->MenuIndex != b->MenuIndex) return a->MenuIndex < b->MenuIndex;
    return CompareText(a->Caption, b->Caption) < 0;
  });
  for (TnNoMenu& f : no.Filhos) Ordenar(f, false);
}

bool NoHabilitado(const TnNoMenu& no, const std::string& pai) {
  const TnFrmMenu* f = FormMenuPrincipal();
  return !f || f->MenuHabilitado(no.Nome, pai);
}
bool NoVisivel(const TnNoMenu& no, const std::string& pai) {
  const TnFrmMenu* f = FormMenuPrincipal();
  return !f || f->MenuVisivel(no.Nome, pai);
}

void TextoMenu(const TnNoMenu& no, int nivel, std::string& out) {
  const std::string recuo(static_cast<std::size_t>(nivel) * 2, ' ');
  for (const TnAction* a : no.Acoes) {
    out += recuo + "[" + std::to_string(a->MenuIndex) + "] " + a->Caption + " (" + a->Name + ")";
    if (!a->VerificaSelecao.empty()) out += " seleção: " + a->VerificaSelecao;
    if (!a->CriarMenu) out += " [sem item de menu]";
    if (!AcaoHabilitada(a->Name)) out += " [desabilitada]";
    if (!AcaoVisivel(a->Name)) out += " [oculta]";
    out += "\n";
    if (TnMenu area; MontarMenuAreaTrabalho(a->NomeClasse, area)) out += MenuAreaParaTexto(area, nivel + 1);
  }
  for (const TnNoMenu& f : no.Filhos) {
    out += recuo + f.Nome;
    if (!NoHabilitado(f, no.Nome)) out += " [desabilitado]";
    if (!NoVisivel(f, no.Nome)) out += " [oculto]";
    out += "\n";
    TextoMenu(f, nivel + 1, out);
  }
}

// A registered class a run opens: a parameter screen. Its object is only
// made (no AfterConstruction: no data read) to be told apart from a record
// form, which no run opens.
bool TelaDeParametros(const std::string& classe) {
  const std::optional<TnClassInfo> info = GetClass(classe);
  if (!info || !info->Fabrica) return false;
  try {
    const std::unique_ptr<TPersistentObj> obj = info->Criar();
    return dynamic_cast<TnDMDovodOroza*>(obj.get()) != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}

ojson JsonItensArea(const std::vector<std::unique_ptr<TnMenu::Item>>& itens) {
  ojson r = ojson::array();
  for (const auto& i : itens) {
    ojson j = {{"caption", i->Caption}, {"class", i->NomeClasse}};
    if (!i->NomeClasse.empty()) j["registered"] = ClasseRegistrada(i->NomeClasse);
    // A record form (a registered class that is no parameter screen) is
    // listed but cannot be run: it says so instead of failing when opened.
    if (!i->NomeClasse.empty() && ClasseRegistrada(i->NomeClasse) && !TelaDeParametros(i->NomeClasse)) {
      j["enabled"] = false;
      j["reason"] = "cadastro ainda não disponível (não é uma tela de parâmetros)";
    }
    // A form printed by name (no class of its own), or a class not built.
    if (const char* marca = i->NomeClasse.empty() ? nullptr : MarcaItemMenu(i->NomeClasse)) {
      // Compared by text: a literal may have another address in each library.
      if (std::string_view(marca) == kMarcaImpressoPeloNome) j["report"] = true;
      j["mark"] = marca;
    }
    if (!i->Filhos.empty()) j["children"] = JsonItensArea(i->Filhos);
    r.push_back(std::move(j));
  }
  return r;
}

ojson JsonMenu(const TnNoMenu& no, const std::string& pai = {}) {
  ojson j;
  j["name"] = no.Nome;
  if (!no.Nome.empty()) {
    j["enabled"] = NoHabilitado(no, pai);
    j["visible"] = NoVisivel(no, pai);
  }
  ojson acoes = ojson::array();
  for (const TnAction* a : no.Acoes) {
    acoes.push_back({{"name", a->Name},
                     {"caption", a->Caption},
                     {"category", a->Category},
                     {"menuIndex", a->MenuIndex},
                     {"class", a->NomeClasse},
                     {"verificaSelecao", a->VerificaSelecao},
                     {"criarMenu", a->CriarMenu},
                     {"enabled", AcaoHabilitada(a->Name)},
                     {"visible", AcaoVisivel(a->Name)}});
    if (TnMenu area; MontarMenuAreaTrabalho(a->NomeClasse, area)) acoes.back()["workArea"] = JsonItensArea(area.Itens());
  }
  j["actions"] = std::move(acoes);
  ojson filhos = ojson::array();
  for (const TnNoMenu& f : no.Filhos) filhos.push_back(JsonMenu(f, no.Nome));
  j["children"] = std::move(filhos);
  return j;
}

std::string Dump(const ojson& j, int indentacao) {
  return j.dump(indentacao, ' ', false, ojson::error_handler_t::replace);
}

}  // namespace

TnNoMenu MontarArvoreMenu(const TnActionList& acoes) {
  TnNoMenu raiz;
  for (const auto& a : acoes.Actions()) {
    TnNoMenu* no = &raiz;
    for (const std::string& parte : StrToStrArray(a->Category, "\\")) {
      const std::string nivel = Trim(parte);
      if (nivel.empty()) continue;
      auto it = std::find_if(no->Filhos.begin(), no->Filhos.end(),
                             [&](const TnNoMenu& f) { return SameText(f.Nome, nivel); });
      if (it == no->Filhos.end()) {
        no->Filhos.push_back(TnNoMenu{nivel, {}, {}});
        it = std::prev(no->Filhos.end());
      }
      no = &*it;
    }
    no->Acoes.push_back(a.get());
  }
  Ordenar(raiz);
  return raiz;
}

std::string MenuParaTexto(const TnNoMenu& raiz) {
  std::string out;
  TextoMenu(raiz, 0, out);
  return out;
}

std::string MenuParaJson(const TnNoMenu& raiz, int indentacao) { return Dump(JsonMenu(raiz), indentacao); }

// --- resolving -----------------------------------------------------------------------------

std::string ResolverTela(std::string_view nome, const TnActionList& acoes, const TnAction** acao) {
  const std::string n = Trim(nome);
  if (acao) *acao = nullptr;
  if (n.empty()) throw EClassNotFound("Informe a tela (classe ou ação) a executar.");
  if (const TnAction* a = acoes.FindAction(n); a && ClasseRegistrada(a->NomeClasse)) {
    if (acao) *acao = a;
    return FindClass(a->NomeClasse).Nome;
  }
  if (auto info = GetClass(n)) {
    if (acao) *acao = acoes.FindAction("act" + info->Nome);
    return info->Nome;
  }
  throw EClassNotFound("Tela ou ação desconhecida: \"" + n + "\" (veja \"folha menu\").");
}

std::vector<std::string> SelecaoFaltante(std::string_view verificaSelecao) {
  std::vector<std::string> r;
  for (const std::string& parte : StrToStrArray(verificaSelecao, ";")) {
    const std::string nome = Trim(parte);
    if (nome.empty()) continue;
    if (Trim(PegarValorExternalVar("g" + nome)).empty()) r.push_back(nome);
  }
  return r;
}

// --- parameters ------------------------------------------------------------------------------

namespace {

bool PastaDeCaminho(const TnpqParamItem& item);

// A path item the run reads (an import's input), not one it writes.
bool CaminhoDeLeitura(const TnpqParamItem& item) {
  return ContainsText(item.Dicionario, "ABRIR") || ContainsText(item.Alias, "Abrir");
}

ojson JsonItem(const TnpqParamItem& item) {
  ojson j;
  j["alias"] = item.Alias;
  j["caption"] = item.Caption;
  j["type"] = NomeTipoValor(item.Tipo());
  j["dictionary"] = item.Dicionario;
  j["required"] = item.Requerid;
  j["visible"] = item.Visible;
  j["enabled"] = item.Enabled;
  j["value"] = item.GetAsString();
  ojson ops = ojson::array();
  for (const auto& o : item.Opcoes()) ops.push_back({{"caption", o.Caption}, {"value", o.Valor}});
  j["options"] = std::move(ops);
  // Several options (";" between them) for a check list, whatever its
  // declared type, and for an item of several options; one otherwise.
  const bool lista = item.CtrlType == ntcCheckListBox || item.CtrlType == ntcCheckTreeView;
  if (lista || !item.Opcoes().empty()) j["multiple"] = lista || item.Tipo() == TnTipoValor::Opcoes;
  if (!item.Hint.empty()) j["hint"] = item.Hint;
  if (!item.Mask.empty()) j["mask"] = item.Mask;
  if (!item.Consult.empty()) j["lookup"] = item.Consult;
  // The rows of the look-up can be listed (params --pesquisa).
  if (TemPesquisa(item)) j["lookupList"] = {{"multiple", PesquisaMultipla(item)}};
  // A folder or file of the server (inside the output folder in a web run);
  // "read": the run reads it (an import's input).
  if (ItemDeCaminho(item))
    j["path"] = {{"kind", PastaDeCaminho(item) ? "folder" : "file"}, {"read", CaminhoDeLeitura(item)}};
  ojson ex = ojson::object();
  const TnExpressoesParam& x = item.Expressoes;
  for (auto [nome, texto] : {std::pair<const char*, const std::string*>{"required", &x.Required},
                             {"visible", &x.Visible},
                             {"enabled", &x.Enabled},
                             {"value", &x.Value},
                             {"clear", &x.Clear},
                             {"mask", &x.Mask}})
    if (!texto->empty()) ex[nome] = *texto;
  j["expressions"] = std::move(ex);
  return j;
}

struct TnColunaDescrita {
  std::string Nome;
  std::string Tipo;
  int Largura = 0;
  bool ReadOnly = false;
  bool Chave = false;
  bool Oculta = false;
  std::string Dicionario;
  std::string Cor;
  std::string Caption;
};

// A column's caption: the field's own label, else its dictionary type's (or
// the field's) caption; not that of a selection of several codes, which a
// cell of one code is not.
std::string CaptionDaColuna(const TnGradeTela& g, const TField* f, const std::string& nome) {
  if (f && !f->DisplayLabel.empty()) return f->DisplayLabel;
  const std::string dic = g.DicionarioColuna(nome);
  const TnDefinicaoCampo* d = PegarDefinicao(dic.empty() ? nome : dic);
  if (!d || d->Tipo == TnTipoValor::Intervalo) return {};
  return d->Caption;
}

std::vector<TnColunaDescrita> ColunasDaGrade(const TnGradeTela& g) {
  std::vector<TnColunaDescrita> r;
  TnClientDataSet* ds = g.DataSet();
  if (!ds) return r;
  auto add = [&](const std::string& nome, TFieldType tipo, int tamanho, const TField* f) {
    r.push_back({nome, g.NomeTipoColuna(nome, tipo), IsTextFieldType(tipo) && !g.ColunaCheckBox(nome) ? tamanho : 0,
                 g.ColunaReadOnly(nome) && !g.ColunaOculta(nome), g.EhChave(nome), g.ColunaOculta(nome),
                 g.DicionarioColuna(nome), g.CorColuna(nome), CaptionDaColuna(g, f, nome)});
  };
  if (ds->Active()) {
    for (int i = 0; i < ds->FieldCount(); ++i)
      add(ds->Fields(i)->FieldName(), ds->Fields(i)->DataType(), ds->Fields(i)->Size(), ds->Fields(i));
  } else {
    for (const TFieldDef& d : ds->FieldDefs()) add(d.Name, d.DataType, d.Size, nullptr);
  }
  return r;
}

// The item whose grid this is ("" for a grid of the form).
std::string ItemDaGrade(TnDMDovodOroza& tela, const TnGradeTela* g) {
  for (const auto& gi : tela.npqDovodOroza->GradesItens())
    if (gi.get() == g) return g->Nome();
  return {};
}

}  // namespace

std::string DescreverParametros(TnDMDovodOroza& tela, bool json) {
  TnpqDovodOroza& p = *tela.npqDovodOroza;
  const std::vector<TnGradeTela*> grades = GradesDaTela(tela);
  const std::vector<TnBotaoTela> botoes = BotoesDaTela(tela);
  if (json) {
    ojson itens = ojson::array();
    p.ForEach([&](TnpqParamItem& item) { itens.push_back(JsonItem(item)); });
    ojson j;
    j["class"] = tela.ClassName();
    j["items"] = std::move(itens);
    ojson gs = ojson::array();
    for (const TnGradeTela* g : grades) {
      ojson jg;
      jg["name"] = g->Nome();
      jg["caption"] = g->Caption;
      jg["item"] = ItemDaGrade(tela, g);
      jg["readOnly"] = g->ReadOnly;
      jg["insert"] = g->PermiteIncluir;
      jg["delete"] = g->PermiteExcluir;
      jg["key"] = g->Chave();
      ojson cols = ojson::array();
      for (const TnColunaDescrita& c : ColunasDaGrade(*g)) {
        ojson col = {{"name", c.Nome},       {"type", c.Tipo}, {"width", c.Largura},
                     {"readOnly", c.ReadOnly}, {"key", c.Chave},  {"visible", !c.Oculta}};
        if (!c.Caption.empty()) col["caption"] = c.Caption;
        if (!c.Dicionario.empty()) col["dictionary"] = c.Dicionario;
        if (!c.Cor.empty()) col["color"] = c.Cor;
        // The cell's code can be picked from a look-up (params --pesquisa GRADE:COLUNA).
        if (TemPesquisaColuna(*g, c.Nome)) col["lookupList"] = {{"multiple", false}};
        cols.push_back(std::move(col));
      }
      jg["columns"] = std::move(cols);
      gs.push_back(std::move(jg));
    }
    j["grids"] = std::move(gs);
    ojson as = ojson::array();
    for (const TnBotaoTela& b : botoes)
      as.push_back({{"name", b.Nome}, {"caption", b.Caption}, {"enabled", b.Enabled}, {"visible", b.Visible}});
    j["actions"] = std::move(as);
    if (TnMenu area; MontarMenuAreaTrabalho(tela.ClassName(), area)) j["workArea"] = JsonItensArea(area.Itens());
    if (!tela.GetForm().Labels().empty()) {
      ojson ls = ojson::array();
      for (const auto& l : tela.GetForm().Labels())
        ls.push_back({{"name", l->Nome}, {"caption", l->Caption}, {"color", l->Cor}});
      j["labels"] = std::move(ls);
    }
    return Dump(j, 2);
  }
  std::string out;
  // The form's labels first, as they stand above the panel.
  for (const auto& l : tela.GetForm().Labels()) {
    if (l->Caption.empty()) continue;
    std::string texto = l->Caption;
    for (std::size_t k = 0; (k = texto.find("\r\n", k)) != std::string::npos; k += 5) texto.replace(k, 2, "\n    ");
    out += "rótulo " + l->Nome + " (" + l->Cor + "): " + texto + "\n";
  }
  p.ForEach([&](TnpqParamItem& item) {
    out += item.Alias;
    if (!item.Caption.empty()) out += " \"" + item.Caption + "\"";
    out += " (" + NomeTipoValor(item.Tipo()) + (item.Dicionario.empty() ? "" : ", " + item.Dicionario) + ")";
    if (item.Requerid) out += " obrigatório";
    if (!item.Visible) out += " oculto";
    if (!item.Enabled) out += " desabilitado";
    out += "\n";
    if (!item.Opcoes().empty()) {
      std::string ops;
      for (const auto& o : item.Opcoes()) ops += (ops.empty() ? "" : ", ") + o.Caption + "=" + o.Valor;
      out += "    opções: " + ops + "\n";
    }
    if (!item.IsNull()) out += "    valor: " + item.GetAsString() + "\n";
    if (!item.Hint.empty()) out += "    dica: " + item.Hint + "\n";
    const TnExpressoesParam& x = item.Expressoes;
    for (auto [nome, texto] : {std::pair<const char*, const std::string*>{"obrigatório se", &x.Required},
                               {"visível se", &x.Visible},
                               {"habilitado se", &x.Enabled},
                               {"valor", &x.Value},
                               {"limpar se", &x.Clear},
                               {"máscara", &x.Mask}})
      if (!texto->empty()) out += "    " + std::string(nome) + ": " + *texto + "\n";
  });
  for (const TnGradeTela* g : grades) {
    const std::string item = ItemDaGrade(tela, g);
    out += "grade " + g->Nome();
    if (!g->Caption.empty()) out += " \"" + g->Caption + "\"";
    std::vector<std::string> notas;
    if (!item.empty()) notas.push_back("parâmetro: " + item + "=@ARQUIVO");
    if (g->ReadOnly) notas.push_back("somente leitura");
    if (g->PermiteIncluir && item.empty()) notas.push_back("inclui linhas");
    if (g->PermiteExcluir && item.empty()) notas.push_back("exclui linhas (_EXCLUIR=1)");
    if (!notas.empty()) {
      out += " (";
      for (std::size_t i = 0; i < notas.size(); ++i) out += (i ? ", " : "") + notas[i];
      out += ")";
    }
    out += "\n";
    for (const TnColunaDescrita& c : ColunasDaGrade(*g)) {
      out += "    " + c.Nome + " " + c.Tipo;
      if (c.Largura > 0) out += "(" + std::to_string(c.Largura) + ")";
      if (c.Chave) out += " chave";
      if (c.ReadOnly) out += " somente leitura";
      if (c.Oculta) out += " oculta";
      if (!c.Dicionario.empty()) out += " dicionário " + c.Dicionario;
      if (!c.Cor.empty()) out += " cor " + c.Cor;
      out += "\n";
    }
  }
  if (!botoes.empty()) {
    out += "ações:\n";
    for (const TnBotaoTela& b : botoes) {
      out += "    ";
      out += b.Caption.empty() ? b.Nome : "\"" + b.Caption + "\" (" + b.Nome + ")";
      if (!b.Enabled) out += " desabilitada";
      if (!b.Visible) out += " oculta";
      out += "\n";
    }
  }
  if (TnMenu area; MontarMenuAreaTrabalho(tela.ClassName(), area)) out += "área de trabalho:\n" + MenuAreaParaTexto(area, 2);
  return out;
}

// --- a run -----------------------------------------------------------------------------------------

namespace {

// A page screen left with unsaved changes asks, as closing it would.
void ConfirmarAlteracoesPendentes(TnDMDovodOroza& tela) {
  auto perguntar = [] {
    return nMessageDlg("Existem alterações não salvas. Deseja salvá-las?", mtConfirmation, {"Sim", "Não"}, 0, 1) == 0;
  };
  if (auto* tab = dynamic_cast<TnDMDovodOrozaTab*>(&tela)) {
    if (tab->GetTemAlteracao() && tab->GetActionGravar() && perguntar()) tab->actGravarExecute();
  } else if (auto* cx = dynamic_cast<TnDMDovodOrozacxTab*>(&tela)) {
    if (cx->GetTemAlteracao() && cx->Abas().GetActionGravar() && perguntar()) cx->actGravarExecute();
  } else if (const auto* publicadas = dynamic_cast<const TnPropriedadesPublicadas*>(&tela)) {
    // A screen of its own pending state, closed as the clerk closes it: its
    // close action asks whether to save what was typed (never dropped unasked).
    Variant tem;
    if (!publicadas->LerPropriedade("TemAlteracao", tem) || !tem.AsBoolean()) return;
    const std::vector<TnBotaoTela> botoes = BotoesDaTela(tela);
    if (const TnBotaoTela* fechar = ProcurarBotao(botoes, "ActClose"); fechar && fechar->Executar) fechar->Executar();
  }
}

std::string ListaNomes(const std::vector<std::string>& nomes) {
  std::string r;
  for (const std::string& n : nomes) r += (r.empty() ? "" : ", ") + n;
  return r.empty() ? "nenhuma" : r;
}

// The grid an option names: by name, or the only grid of the screen.
// `opcao` is the option as typed, `uso` how to name one grid of several,
// `extra` what a name that is no grid's may be instead.
TnGradeTela& GradeNomeada(TnDMDovodOroza& tela, const std::string& nome, const std::string& opcao,
                          const std::string& uso, const std::string& extra = {}) {
  std::vector<std::string> nomes;
  for (const auto& g : tela.GetForm().Grades()) nomes.push_back(g->Nome());
  if (nome.empty()) {
    if (nomes.size() == 1) return *tela.GetForm().Grades().front();
    if (nomes.empty()) throw EnParam(std::string_view{}, "A tela " + tela.ClassName() + " não tem grade (" + opcao + ").");
    throw EnParam(std::string_view{}, "A tela " + tela.ClassName() + " tem várias grades (" + ListaNomes(nomes) +
                                          "): use " + uso + ".");
  }
  if (TnGradeTela* g = tela.GetForm().Grade(nome)) return *g;
  throw EnParam(std::string_view{}, "A tela " + tela.ClassName() + " não tem a grade " + nome + " (grades: " +
                                        ListaNomes(nomes) + ")" + extra + ".");
}

// The grid of a --grade file.
TnGradeTela& GradeDoPedido(TnDMDovodOroza& tela, const std::string& nome, const std::string& arquivo) {
  std::string extra;
  if (!nome.empty() && !tela.GetForm().Grade(nome) && tela.npqDovodOroza->GradeDoItem(nome))
    extra = "; " + nome + " é um parâmetro: use " + nome + "=@" + arquivo;
  return GradeNomeada(tela, nome, "--grade " + arquivo, "--grade GRADE=" + arquivo, extra);
}

std::vector<std::string> NomesBotoes(const std::vector<TnBotaoTela>& botoes) {
  std::vector<std::string> r;
  for (const TnBotaoTela& b : botoes) r.push_back(b.Caption.empty() ? b.Nome : "\"" + b.Caption + "\" (" + b.Nome + ")");
  return r;
}

// The grid of a --consulta.
TnGradeTela& GradeDaConsulta(TnDMDovodOroza& tela, const TnConsultaPedido& c) {
  return GradeNomeada(tela, c.Grade, "--consulta", "--consulta GRADE:COLUNA@LINHA=CODIGO");
}

// Opens the look-up of the cell and answers it with the chosen code, as the
// clerk would pick it in the window.
void AplicarConsulta(TnDMDovodOroza& tela, TnGradeTela& g, const TnConsultaPedido& c) {
  TnClientDataSet* ds = g.DataSet();
  if (!ds || !ds->Active()) throw EnParam(std::string_view{}, "A grade " + g.Nome() + " não tem linhas abertas.");
  if (!ds->FindField(c.Coluna))
    throw EnParam(std::string_view{}, "A grade " + g.Nome() + " não tem a coluna " + c.Coluna + ".");
  std::string chaves;
  for (const std::string& k : g.Chave()) chaves += (chaves.empty() ? "" : ";") + k;
  if (g.Chave().empty() || c.Chave.size() != g.Chave().size())
    throw EnParam(std::string_view{}, "A linha de --consulta na grade " + g.Nome() + " é dada por " +
                                          (chaves.empty() ? std::string("nenhuma coluna-chave") : chaves) + ".");
  std::vector<Variant> chave;
  std::string texto;
  for (std::size_t k = 0; k < c.Chave.size(); ++k) {
    chave.push_back(g.ConverterTexto(*ds->FieldByName(g.Chave()[k]), c.Chave[k]));
    texto += (texto.empty() ? "" : ", ") + g.Chave()[k] + " " + Trim(c.Chave[k]);
  }
  if (!g.Localizar(chave)) throw EnParam(std::string_view{}, "Nenhuma linha da grade " + g.Nome() + " com " + texto + ".");
  TnEscolhasConsulta& escolhas = TnEscolhasConsulta::Instancia();
  escolhas.Limpar();
  escolhas.Adicionar(c.Codigo);
  try {
    g.PressionarBotaoEdicao(c.Coluna);
  } catch (...) {
    escolhas.Limpar();
    throw;
  }
  if (escolhas.Pendente()) {
    escolhas.Limpar();
    throw EnParam(std::string_view{}, "A coluna " + c.Coluna + " da grade " + g.Nome() + " da tela " + tela.ClassName() +
                                          " não abre consulta na linha com " + texto + ".");
  }
}

// The grid files, then the buttons, as the clerk would: every grid and
// button is checked before the first change and the first press.
void AplicarGradesEBotoes(TnDMDovodOroza& tela, const TnPedidoExecucao& pedido) {
  std::vector<TnGradeTela*> grades;
  for (const auto& [nome, arquivo] : pedido.Grades) grades.push_back(&GradeDoPedido(tela, nome, arquivo));
  {
    const std::vector<TnBotaoTela> botoes = BotoesDaTela(tela);
    for (const std::string& b : pedido.Botoes)
      if (!ProcurarBotao(botoes, b))
        throw EnParam(std::string_view{}, "A tela " + tela.ClassName() + " não tem o botão ou ação \"" + b +
                                              "\" (botões e ações: " + ListaNomes(NomesBotoes(botoes)) + ").");
  }
  std::vector<TnGradeTela*> gradesConsulta;
  for (const TnConsultaPedido& c : pedido.Consultas) gradesConsulta.push_back(&GradeDaConsulta(tela, c));
  int alteradas = 0;
  for (std::size_t i = 0; i < grades.size(); ++i) alteradas += grades[i]->AplicarArquivo(pedido.Grades[i].second);
  for (std::size_t i = 0; i < gradesConsulta.size(); ++i) {
    const int antes = gradesConsulta[i]->LinhasAlteradas();
    AplicarConsulta(tela, *gradesConsulta[i], pedido.Consultas[i]);
    alteradas += gradesConsulta[i]->LinhasAlteradas() - antes;
  }
  // Rows changed in a page screen's grid are its pending changes, as typed ones are.
  if (alteradas > 0) {
    if (auto* tab = dynamic_cast<TnDMDovodOrozaTab*>(&tela))
      tab->SetTemAlteracao(true);
    else if (auto* cx = dynamic_cast<TnDMDovodOrozacxGrid*>(&tela))
      cx->SetTemAlteracao(true);
  }
  for (const std::string& b : pedido.Botoes) {
    // Read again before each press: an earlier one may have changed them.
    const std::vector<TnBotaoTela> botoes = BotoesDaTela(tela);
    const TnBotaoTela* botao = ProcurarBotao(botoes, b);
    if (!botao)
      throw EnParam(std::string_view{}, "O botão ou ação \"" + b + "\" da tela " + tela.ClassName() +
                                            " não existe mais depois dos botões anteriores.");
    if (!botao->Enabled || !botao->Visible)
      throw EnParam(std::string_view{}, "O botão ou ação \"" + b + "\" da tela " + tela.ClassName() + " está " +
                                            (botao->Visible ? "desabilitado." : "oculto."));
    if (botao->Executar) botao->Executar();
  }
}

std::string ListaAliases(TnDMDovodOroza& tela) {
  std::string r;
  for (const std::string& a : tela.npqDovodOroza->Aliases()) r += (r.empty() ? "" : ", ") + a;
  return r.empty() ? "nenhum" : r;
}

// An item's alias without the "p" of a parameter ("pPastaArq": "PastaArq").
std::string AliasSemP(const TnpqParamItem& item) {
  std::string a = item.Alias;
  if (a.size() > 1 && a[0] == 'p' && std::isupper(static_cast<unsigned char>(a[1]))) a.erase(0, 1);
  return a;
}

bool PastaDeCaminho(const TnpqParamItem& item) {
  const std::string a = AliasSemP(item);
  return SameText(item.Dicionario, "DICDIRETORIO") || SameText(item.Dicionario, "DICDIRETORIOABRIR") ||
         a.rfind("Pasta", 0) == 0 || a.rfind("Diretorio", 0) == 0 || a.rfind("Caminho", 0) == 0;
}

// The path items of the screen made names inside `raiz` (absolute, made).
void ConfinarCaminhos(TnDMDovodOroza& tela, const std::string& raiz) {
  namespace fs = std::filesystem;
  const fs::path base(raiz);
  for (const std::string& alias : tela.npqDovodOroza->Aliases()) {
    TnpqParamItem* item = tela.npqDovodOroza->ParamUnCheck(alias);
    if (!item || !ItemDeCaminho(*item) || tela.npqDovodOroza->GradeDoItem(alias)) continue;
    const std::string v = Trim(item->AsString());
    const bool pasta = PastaDeCaminho(*item);
    std::error_code ec;
    if (v.empty()) {
      if (pasta) item->SetValue(base.string());
      continue;
    }
    const fs::path rel(v);
    bool sobe = false;
    for (const fs::path& parte : rel) sobe = sobe || parte == "..";
    if (rel.is_absolute() || sobe || v.find('\\') != std::string::npos)
      throw EnParam(
          *item,
          "Informe um nome dentro da pasta da execução (sem \"/\" no início, sem \"..\"): \"" + v + "\".");
    fs::path atual = base;
    for (const fs::path& parte : rel) {
      if (parte.empty() || parte == ".") continue;
      atual /= parte;
      if (fs::is_symlink(fs::symlink_status(atual, ec)))
        throw EnParam(*item, "O caminho \"" + v + "\" passa por um link: não é aceito.");
    }
    const fs::path alvo = (base / rel).lexically_normal();
    fs::create_directories(pasta ? alvo : alvo.parent_path(), ec);
    item->SetValue(alvo.string());
  }
}

// The captions the screen gives its files: the file items' for the files
// they name (when there), and, by the name of the file written, its grids'
// for their datasets and its own for its main dataset.
struct TLegendasDaTela {
  std::vector<std::pair<std::string, std::string>> Itens;  // path, caption
  std::vector<std::pair<std::string, std::string>> Nomes;  // file name without extension, caption
};

TLegendasDaTela LegendasDaTela(TnDMDovodOroza& tela, const std::string& titulo) {
  namespace fs = std::filesystem;
  TLegendasDaTela r;
  for (const std::string& alias : tela.npqDovodOroza->Aliases()) {
    TnpqParamItem* item = tela.npqDovodOroza->ParamUnCheck(alias);
    if (!item || !ItemDeCaminho(*item) || PastaDeCaminho(*item) || tela.npqDovodOroza->GradeDoItem(alias))
      continue;
    const std::string v = Trim(item->AsString());
    std::error_code ec;
    if (v.empty() || Trim(item->Caption).empty() || !fs::is_regular_file(v, ec)) continue;
    r.Itens.emplace_back(v, Trim(item->Caption));
  }
  if (!Trim(titulo).empty()) r.Nomes.emplace_back(tela.ClassName(), Trim(titulo));
  for (const TnGradeTela* g : GradesDaTela(tela))
    if (!Trim(g->Caption).empty()) r.Nomes.emplace_back(tela.ClassName() + "_" + g->Nome(), Trim(g->Caption));
  return r;
}

std::vector<std::pair<std::string, std::string>> Legendas(const TLegendasDaTela& l,
                                                          const std::vector<std::string>& gravados) {
  std::vector<std::pair<std::string, std::string>> r = l.Itens;
  for (const std::string& a : gravados) {
    const std::string nome = std::filesystem::path(a).stem().string();
    for (const auto& [n, legenda] : l.Nomes)
      if (n == nome) {
        r.emplace_back(a, legenda);
        break;
      }
  }
  return r;
}

// What the host typed into one item, to tell a value the screen dropped.
struct TValorDigitado {
  TnpqParamItem* item;
  std::string texto;         // as typed
  std::string antes;         // the item's value before anything was typed
  std::vector<std::string> desligaram;  // typed items whose change disabled or cleared it
};

// "CodigoGrupoProc=1 (Grupo Processamento)".
std::string ItemComValor(const TnpqParamItem& item) {
  return item.Alias + "=" + item.GetAsString() + (item.Caption.empty() ? "" : " (" + item.Caption + ")");
}

// The items of the panel an expression reads (identifiers that are other
// items' aliases), those holding a value.
std::vector<std::string> ItensDaExpressao(TnpqDovodOroza& painel, const std::string& expr, const TnpqParamItem& dono) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < expr.size();) {
    const unsigned char c = static_cast<unsigned char>(expr[i]);
    if (!std::isalpha(c) && c != '_') {
      if (c == '"') {
        const std::size_t fim = expr.find('"', i + 1);
        i = fim == std::string::npos ? expr.size() : fim + 1;
      } else {
        ++i;
      }
      continue;
    }
    std::size_t j = i;
    while (j < expr.size() && (std::isalnum(static_cast<unsigned char>(expr[j])) || expr[j] == '_')) ++j;
    const std::string nome = expr.substr(i, j - i);
    i = j;
    const TnpqParamItem* outro = painel.ParamUnCheck(nome);
    if (!outro || outro == &dono || outro->IsNull()) continue;
    const std::string t = ItemComValor(*outro);
    if (std::find(r.begin(), r.end(), t) == r.end()) r.push_back(t);
  }
  return r;
}

// Whether an expression names another item of the panel (an item it may
// enable the owner by), holding a value or not.
bool LeOutroItem(TnpqDovodOroza& painel, const std::string& expr, const TnpqParamItem& dono) {
  for (std::size_t i = 0; i < expr.size();) {
    const unsigned char c = static_cast<unsigned char>(expr[i]);
    if (c == '"') {
      const std::size_t fim = expr.find('"', i + 1);
      i = fim == std::string::npos ? expr.size() : fim + 1;
      continue;
    }
    if (!std::isalpha(c) && c != '_') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < expr.size() && (std::isalnum(static_cast<unsigned char>(expr[j])) || expr[j] == '_')) ++j;
    const TnpqParamItem* outro = painel.ParamUnCheck(expr.substr(i, j - i));
    if (outro && outro != &dono) return true;
    i = j;
  }
  return false;
}

// The value the selection gives an item ("" none): the selection's
// variable of its alias ("g" + the alias without its "p": gCodigoPerCalculo
// for "CodigoPerCalculo" and "pCodigoPerCalculo"). Not of its dictionary
// type: a complementary period's item is no selection's.
std::string ValorDaSelecao(const TnpqParamItem& item) {
  const std::string nome = AliasSemP(item);
  return nome.empty() ? std::string() : Trim(PegarValorExternalVar("g" + nome));
}

// Two texts of one value: the same text, or the same whole number ("02", "2").
bool MesmoValor(const std::string& a, const std::string& b) {
  const std::string x = Trim(a), y = Trim(b);
  if (x == y) return true;
  const auto inteiro = [](const std::string& t) {
    return !t.empty() && t.size() < 18 && t.find_first_not_of("0123456789") == std::string::npos;
  };
  return inteiro(x) && inteiro(y) && std::stoll(x) == std::stoll(y);
}

// A value typed into an item the screen disables, or its clear expression
// empties, would be dropped without a word (a processing group clears the
// companies typed with it), or taken past the selection in an item the
// screen keeps to it (the period of the calculation): refused, naming the
// item and what disables it. A disabled item given the value it holds
// anyway, or the selection's, is accepted.
void ConferirValoresDescartados(TnDMDovodOroza& tela, const std::vector<TValorDigitado>& digitados) {
  for (const TValorDigitado& d : digitados) {
    const TnpqParamItem& item = *d.item;
    // Nothing typed, but into an item the screen keeps to the selection's
    // value: emptied, the run would go without it.
    const bool vazio = Trim(d.texto).empty();
    // Declared always disabled: an enabled expression that reads no item
    // ("NOT(1)"), not one the screen's code enables or fills as it goes.
    const bool sempre = !item.Enabled && !item.Expressoes.Enabled.empty() &&
                        !LeOutroItem(*tela.npqDovodOroza, item.Expressoes.Enabled, item);
    if (vazio && !(sempre && !ValorDaSelecao(item).empty())) continue;
    const std::string agora = item.GetAsString();
    // An enabled item emptied by the screen's own code (options it unticks)
    // is the screen's rule; its clear expression or a disabled item is not.
    const bool limpo = agora.empty() && (!item.Enabled || !item.Expressoes.Clear.empty());
    std::vector<std::string> por = d.desligaram;
    if (por.empty())
      por = ItensDaExpressao(*tela.npqDovodOroza, limpo ? item.Expressoes.Clear : item.Expressoes.Enabled, item);
    if (por.empty() && limpo && !item.Enabled)
      por = ItensDaExpressao(*tela.npqDovodOroza, item.Expressoes.Enabled, item);
    // A value kept in an item the screen always disables is read by it (a
    // folder, the company of a run without a selection); but one the
    // selection gives (the period of the calculation, of the bulk entries)
    // is the selection's only.
    const bool desabilitadoPorOutro = !item.Enabled && agora != d.antes && !por.empty();
    const std::string daSelecao = por.empty() && !item.Enabled ? ValorDaSelecao(item) : std::string();
    const bool contraSelecao = !daSelecao.empty() && !MesmoValor(agora, daSelecao);
    // An item the screen always disables that no selection fills (the
    // calculation's dates, which it reads from the period) takes no value
    // of its own: but for the one it holds anyway.
    // A folder the screen writes to (chosen by a dialog on the desktop) is
    // read by it; a code read against its table (a period the screen
    // fills) is checked as a selection; a name a module's selection takes
    // is the company of a run without a selection.
    if (sempre && daSelecao.empty() && !MesmoValor(d.texto, d.antes) && !ItemDeCaminho(item) &&
        !DicionarioCadastrado(item.Dicionario) && !NomeDeSelecao(AliasSemP(item)))
      throw EnParam(item, (item.Caption.empty() ? item.Alias : item.Caption) + ": o valor \"" +
                              Trim(d.texto) +
                              "\" não pode ser informado: o item fica sempre desabilitado nesta tela.");
    if (!limpo && !desabilitadoPorOutro && !contraSelecao) continue;
    if (contraSelecao && (!limpo || vazio))
      throw EnParam(item,
                    (item.Caption.empty() ? item.Alias : item.Caption) + ": o valor \"" + Trim(d.texto) +
                        "\" não pode ser informado: o item fica desabilitado nesta tela, com o valor da "
                        "seleção (" +
                        daSelecao + ").");
    if (por.empty())
      for (const TValorDigitado& o : digitados)
        if (o.item != d.item && !o.item->IsNull()) por.push_back(ItemComValor(*o.item));
    std::string quem;
    for (const std::string& p : por) quem += (quem.empty() ? "" : ", ") + p;
    const std::string estado = item.Enabled ? "é limpo" : "fica desabilitado";
    throw EnParam(item, (item.Caption.empty() ? item.Alias : item.Caption) + ": o valor \"" + Trim(d.texto) +
                            "\" não pode ser informado: o item " + estado +
                            (quem.empty() ? " nesta tela" : " com " + quem) + ".");
  }
}

std::function<void(const TnResultadoExecucao&)>& AoIniciarTrabalho() {
  static std::function<void(const TnResultadoExecucao&)> f;
  return f;
}

// What the run works on, as the clerk names it: the registered companies it
// takes, its calculation period (the screen's period item, the selection's
// when the item holds none; none on a screen whose month is a competence
// item of its own) and that period's month, else the competence item's.
void DescreverTrabalho(TnDMDovodOroza& tela, TnResultadoExecucao& r) {
  r.Trabalho = true;
  try {
    const std::string empresas = Trim(tela.EmpresasDaExecucao());
    if (!empresas.empty() && nDMConexao()) {
      auto ds = CriarListaEmpresa(empresas);
      for (ds->First(); !ds->Eof(); ds->Next()) r.Empresas.push_back(ds->Fields(0)->AsInteger());
    }
    bool itemDePeriodo = false;
    std::string periodo, mes;
    int meses = 0;
    for (const std::string& alias : tela.npqDovodOroza->Aliases()) {
      const TnpqParamItem* item = tela.npqDovodOroza->ParamUnCheck(alias);
      if (!item) continue;
      if (SameText(item->Dicionario, "CODIGOPERCALCULO") && !ContainsText(item->Caption, "complementar") &&
          !itemDePeriodo) {
        itemDePeriodo = true;
        periodo = Trim(item->GetAsString());
      }
      if (item->Tipo() == TnTipoValor::MesAno && item->Visible && !item->IsNull()) {
        const std::string m = FormatDateTime("mm/yyyy", item->GetAsDate());
        if (m != mes) ++meses;
        mes = m;
      }
    }
    if (meses != 1) mes.clear();
    if (periodo.empty() && (itemDePeriodo || mes.empty()) && ExisteExternalVar("gCodigoPerCalculo"))
      periodo = Trim(PegarValorExternalVar("gCodigoPerCalculo"));
    r.Periodo = StrToIntDef(periodo, 0);
    r.Competencia = mes;
    if (r.Periodo > 0 && nDMConexao()) {
      const int empresa = r.Empresas.empty() ? StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresa")), 0)
                                             : r.Empresas.front();
      auto ds =
          ExecutarSQL("SELECT COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                      VarArrayOf({empresa, r.Periodo}));
      if (!ds->Eof() && !ds->Fields(0)->IsNull())
        r.Competencia = FormatDateTime("mm/yyyy", ds->Fields(0)->AsDateTime());
    }
  } catch (const std::exception&) {
    // A help to the reader: what could not be read is left out.
  }
  if (AoIniciarTrabalho()) AoIniciarTrabalho()(r);
}

}  // namespace

void SetAoIniciarTrabalho(std::function<void(const TnResultadoExecucao&)> f) {
  AoIniciarTrabalho() = std::move(f);
}

bool ItemDeCaminho(const TnpqParamItem& item) {
  if (item.Tipo() != TnTipoValor::Texto) return false;
  if (PastaDeCaminho(item) || SameText(item.Dicionario, "DICARQUIVO") ||
      SameText(item.Dicionario, "DICARQUIVOABRIR") || SameText(item.Dicionario, "DICARQUIVOSALVAR"))
    return true;
  const std::string a = AliasSemP(item);
  return a.rfind("Arquivo", 0) == 0 || a.rfind("NomeArq", 0) == 0;
}

TnResultadoExecucao ExecutarTela(const TnPedidoExecucao& pedido) {
  TnResultadoExecucao r;
  TnComponent* comp = nullptr;
  TnDMDovodOroza* tela = nullptr;
  ArquivosGravados(true);
  // What this run keeps, not an earlier one of the process.
  const std::string mantidoAntes = TrabalhoMantido();
  try {
    TnActionList acoes;
    GerarActions(acoes, [](TnAction&) {});
    const TnAction* acao = nullptr;
    try {
      r.Classe = ResolverTela(pedido.Tela, acoes, &acao);
    } catch (const EClassNotFound& e) {
      // A screen the command names that no plug-in offers: a usage fault.
      r.Codigo = csParametro;
      r.Mensagem = e.what();
      return r;
    }
    const std::string vs = acao ? acao->VerificaSelecao : FindClass(r.Classe).VerificaSelecao();
    if (pedido.ConferirSelecao) {
      r.SelecaoFaltante = SelecaoFaltante(vs);
      if (!r.SelecaoFaltante.empty() && !pedido.Selecao.empty()) {
        // A selection refused (an unknown name, a company that does not
        // exist) is told as what it is, not as one missing.
        try {
          ConfirmarSelecao(pedido.Selecao, acoes);
        } catch (...) {
          r.SelecaoFaltante.clear();
          throw;
        }
        r.SelecaoFaltante = SelecaoFaltante(vs);
      }
      if (!r.SelecaoFaltante.empty()) {
        // With a module's selection loaded the host's --selecao sets it, as
        // its dialog does; without one only the variables can.
        const bool comSelecao = !ClassesSelecao().empty();
        std::string nomes, vars;
        for (const std::string& n : r.SelecaoFaltante) {
          nomes += (nomes.empty() ? "" : ", ") + n;
          vars += comSelecao ? " --selecao " + n + "=..." : " --var g" + n + "=...";
        }
        r.Codigo = csSelecao;
        r.Mensagem = "A tela " + r.Classe + " exige a seleção de " + nomes + ": informe" + vars;
        return r;
      }
    }
    if (acao) r.Titulo = acao->Caption;
    comp = CriarDMNovo(r.Classe, const_cast<TnAction*>(acao));
    tela = dynamic_cast<TnDMDovodOroza*>(comp);
    if (!tela) throw Exception("A classe " + r.Classe + " não é uma tela de parâmetros.");
    std::vector<TValorDigitado> digitados;
    for (const auto& [alias, valor] : pedido.Valores) {
      TnpqParamItem* item = tela->npqDovodOroza->ParamUnCheck(alias);
      if (!item)
        throw EnParam(alias, "A tela " + r.Classe + " não tem o parâmetro \"" + alias +
                                 "\" (parâmetros: " + ListaAliases(*tela) + ").");
      if (TnGradeTela* grade = tela->npqDovodOroza->GradeDoItem(alias); grade && !valor.empty() && valor[0] == '@') {
        try {
          grade->CarregarArquivo(valor.substr(1));
        } catch (const EnGradeArquivo& e) {
          throw EnGradeArquivo(*item, e);
        } catch (const EnParam& e) {
          throw EnParam(*item, e.what());
        }
        continue;
      }
      // The items this change disables or clears, to name it as the cause.
      std::vector<std::pair<bool, bool>> estados;  // enabled, holds a value
      for (const TValorDigitado& d : digitados) estados.emplace_back(d.item->Enabled, !d.item->IsNull());
      const std::string antes = item->GetAsString();
      item->SetValue(valor);
      for (std::size_t i = 0; i < estados.size(); ++i) {
        TValorDigitado& d = digitados[i];
        if (d.item == item) continue;
        if ((estados[i].first && !d.item->Enabled) || (estados[i].second && d.item->IsNull()))
          d.desligaram.assign(1, ItemComValor(*item));
      }
      auto ja = std::find_if(digitados.begin(), digitados.end(), [&](const TValorDigitado& d) { return d.item == item; });
      if (ja != digitados.end())
        ja->texto = valor;
      else
        digitados.push_back({item, valor, antes, {}});
    }
    ConferirValoresDescartados(*tela, digitados);
    if (!pedido.PastaCaminhos.empty()) ConfinarCaminhos(*tela, pedido.PastaCaminhos);
    tela->SetExecucaoHost(true);
    if (pedido.SemExecutar && pedido.Botoes.empty())
      throw EnParam(std::string_view{}, "Sem executar a tela " + r.Classe + ", informe o botão a pressionar (--botao).");
    bool abriu = false;
    try {
      // Screens that replace Executar without the inherited step are checked too.
      if (!pedido.SemExecutar) tela->ConferirSelecoesAntesDeExecutar();
      DescreverTrabalho(*tela, r);
      if (!pedido.SemExecutar) tela->Executar();
      abriu = tela->TransacaoFrameworkAberta();
      // Nothing of it done: the run does not end as done.
      if (!pedido.SemExecutar && tela->SoRegistradaPorSubstitutos())
        throw Exception(r.Classe +
                        ": não disponível ainda (o que a execução faria foi só registrado pelos substitutos de "
                        "recursos externos a esta plataforma, sem execução; veja os avisos).");
      AplicarGradesEBotoes(*tela, pedido);
      ConfirmarAlteracoesPendentes(*tela);
      if (abriu) {
        tela->FecharTransacaoFramework(true);
        r.Transacao = "confirmada";
      }
    } catch (...) {
      abriu = abriu || tela->TransacaoFrameworkAberta();
      try {
        if (tela->TransacaoFrameworkAberta()) {
          tela->FecharTransacaoFramework(false);
        } else if (abriu) {
          // The commit itself failed: nothing of the run may stay.
          if (TnDMConexao* con = nDMConexao(); con && con->InTransaction(1)) con->RollBack(1);
        }
      } catch (...) {
      }
      if (abriu) r.Transacao = "desfeita";
      try {
        tela->ConcluirExecucao();
      } catch (...) {
      }
      throw;
    }
    tela->ConcluirExecucao();
    try {
      const TEtapaAteOFim etapa("a gravação dos arquivos de saída");
      tela->GravarSaidas();
    } catch (const std::exception& e) {
      throw Exception(std::string(r.Transacao == "confirmada" ? "A execução foi concluída e gravada, mas" : "A execução foi concluída, mas") +
                      " os arquivos de saída não foram gravados: " + e.what());
    }
  } catch (const EnParam& e) {
    r.Codigo = csParametro;
    r.Alias = e.Alias();
    r.Mensagem = e.what();
    if (const auto* g = dynamic_cast<const EnGradeArquivo*>(&e)) {
      r.GradeArquivo = g->Arquivo();
      r.GradeLinha = g->Linha();
      r.GradeColuna = g->Coluna();
      r.GradeMotivo = g->Motivo();
    }
  } catch (const EAbort& e) {
    r.Codigo = csAbortado;
    r.Mensagem = e.what();
  } catch (const EnFalhaAposGravar& e) {
    r.Codigo = e.CodigoSaida();
    r.Mensagem = e.what();
  } catch (const std::exception& e) {
    r.Codigo = csFalha;
    r.Mensagem = e.what();
  } catch (...) {
    r.Codigo = csFalha;
    r.Mensagem = "Erro desconhecido.";
  }
  if (tela && r.Codigo == csFalha) {
    // The tree tells how the run ended, as the clerk reads it.
    tela->MsgTreeProprio().MsgTree(ntMsgErro, r.Mensagem);
    if (r.Transacao == "desfeita")
      tela->MsgTreeProprio().MsgTree(ntMsgAviso, "As alterações feitas no banco de dados pela execução foram desfeitas.");
  } else if (tela && r.Codigo == csAbortado && r.Transacao == "desfeita" &&
             TrabalhoMantido() == mantidoAntes) {
    // What the tree told as written before the stop was not kept (work that
    // kept part of it says what instead).
    tela->MsgTreeProprio().MsgTree(
        ntMsgAviso,
        "Execução interrompida: as alterações feitas no banco de dados pela execução foram "
        "desfeitas e nada do que ela gravou foi mantido.");
  }
  TLegendasDaTela legendas;
  if (tela) {
    r.Arvore = tela->MsgTreeProprio();
    r.Mensagens = tela->MsgLista();
    try {
      legendas = LegendasDaTela(*tela, r.Titulo);
    } catch (const std::exception&) {
      // Captions are a help to the reader: a fault here leaves them out.
    }
  }
  if (comp) {
    try {
      DestruirDMDefinitivo(comp);
    } catch (const std::exception& e) {
      if (r.Codigo == csConcluido) {
        r.Codigo = csFalha;
        r.Mensagem = e.what();
      }
    }
  }
  r.Arquivos = ArquivosGravados(true);
  r.Legendas = Legendas(legendas, r.Arquivos);
  if (r.Codigo != csConcluido && TrabalhoMantido() != mantidoAntes) r.Mantido = TrabalhoMantido();
  return r;
}

std::string ResultadoParaJson(const TnResultadoExecucao& r, int indentacao) {
  ojson j;
  j["code"] = r.Codigo;
  j["class"] = r.Classe;
  j["message"] = r.Mensagem;
  j["alias"] = r.Alias;
  j["missingSelection"] = r.SelecaoFaltante;
  j["transaction"] = r.Transacao;
  if (!r.Mantido.empty()) j["kept"] = r.Mantido;
  ojson msgs = ojson::array();
  for (const auto& [tipo, texto] : r.Mensagens) msgs.push_back({{"kind", tipo}, {"text", texto}});
  j["messages"] = std::move(msgs);
  j["files"] = r.Arquivos;
  ojson legendas = ojson::object();
  for (const auto& [arquivo, legenda] : r.Legendas) legendas[arquivo] = legenda;
  j["fileCaptions"] = std::move(legendas);
  j["tree"] = ojson::parse(r.Arvore.ParaJson(), nullptr, false);
  if (r.Trabalho)
    j["work"] = {{"companies", r.Empresas},
                 {"period", r.Periodo > 0 ? ojson(r.Periodo) : ojson(nullptr)},
                 {"competence", r.Competencia}};
  if (r.GradeLinha > 0)
    j["grid"] = {{"file", r.GradeArquivo},
                 {"line", r.GradeLinha},
                 {"column", r.GradeColuna},
                 {"reason", r.GradeMotivo}};
  return Dump(j, indentacao);
}

}  // namespace pl

namespace pl {

std::string ValorExpressaoParaJson(const Variant& valor, int indentacao) {
  const char* tipo = "empty";
  switch (valor.Type()) {
    case VarType::Empty: tipo = "empty"; break;
    case VarType::Null: tipo = "null"; break;
    case VarType::Boolean: tipo = "boolean"; break;
    case VarType::Integer:
    case VarType::Int64: tipo = "integer"; break;
    case VarType::Double: tipo = "float"; break;
    case VarType::Date: tipo = "date"; break;
    case VarType::String: tipo = "string"; break;
    case VarType::Array: tipo = "array"; break;
  }
  ojson j;
  j["type"] = tipo;
  j["text"] = TextoDoArgumento(valor);
  return Dump(j, indentacao);
}

}  // namespace pl
