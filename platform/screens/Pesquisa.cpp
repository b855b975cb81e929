#include "platform/screens/Pesquisa.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/FieldType.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Cadastro.h"
#include "platform/screens/DM.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Saidas.h"

namespace pl {

namespace {

constexpr int kLimiteMaximo = 500;

// The registered class of a look-up named by an item ("nmoxDCFuncionario"
// is TnMoxDCFuncionario); "" when no plug-in registered it.
std::string ClasseDaConsulta(std::string_view consult) {
  const std::string n = Trim(consult);
  if (n.empty()) return {};
  if (auto c = GetClass("T" + n)) return c->Nome;
  if (auto c = GetClass(n)) return c->Nome;
  return {};
}

// The look-up screen of the item: its own, else its dictionary type's.
std::string ClasseDoItem(const TnpqParamItem& item) {
  if (std::string c = ClasseDaConsulta(item.Consult); !c.empty()) return c;
  const TnDefinicaoCampo* d = item.Dicionario.empty() ? nullptr : PegarDefinicao(item.Dicionario);
  return d ? ClasseDaConsulta(d->ConsultaLookup) : std::string();
}

const TnDefinicaoCampo* DefinicaoComTabela(const TnpqParamItem& item) {
  const TnDefinicaoCampo* d = item.Dicionario.empty() ? nullptr : PegarDefinicao(item.Dicionario);
  return d && d->TemLookup() ? d : nullptr;
}

std::string Normalizado(std::string_view s) { return UpperCase(LimparAcentuacao(s)); }

// The column whose value the item or column takes: the first of the
// candidates the look-up has (the item's own, its dictionary type, its
// alias without the leading p), else the last column of the look-up's key,
// else the first column.
std::string ColunaChave(const TnClientDataSet& ds, const std::string& nome, std::vector<std::string> candidatos,
                        std::string_view chaveModulo) {
  const std::vector<std::string> chave = StrToStrArray(chaveModulo, ";");
  if (!chave.empty()) candidatos.push_back(Trim(chave.back()));
  for (const std::string& c : candidatos)
    if (!c.empty())
      if (const TField* f = ds.FindField(c)) return f->FieldName();
  if (ds.FieldCount() == 0) throw Exception("A pesquisa do parâmetro " + nome + " não tem colunas.");
  return ds.Fields(0)->FieldName();
}

// The first visible text column after the key column, else before it,
// other than the look-up's key columns.
std::string ColunaDescricao(const TnClientDataSet& ds, std::string_view chave, std::string_view chaveModulo) {
  const std::vector<std::string> chaves = StrToStrArray(chaveModulo, ";");
  auto serve = [&](const TField* f) {
    return f->Visible && IsTextFieldType(f->DataType()) && !SameText(f->FieldName(), chave) &&
           std::none_of(chaves.begin(), chaves.end(), [&](const std::string& c) { return SameText(Trim(c), f->FieldName()); });
  };
  int posChave = 0;
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (SameText(ds.Fields(i)->FieldName(), chave)) posChave = i;
  for (int i = posChave + 1; i < ds.FieldCount(); ++i)
    if (serve(ds.Fields(i))) return ds.Fields(i)->FieldName();
  for (int i = 0; i < posChave; ++i)
    if (serve(ds.Fields(i))) return ds.Fields(i)->FieldName();
  return {};
}

// A bound of the selection ("DataDem_MAIORIGUAL"), which the selection bar
// does not set: not named as missing.
bool Limite(std::string_view nome) {
  const std::string n = UpperCase(nome);
  for (std::string_view fim : {"_MAIORIGUAL", "_MENORIGUAL"})
    if (n.size() > fim.size() && n.compare(n.size() - fim.size(), fim.size(), fim) == 0) return true;
  return false;
}

bool SoDigitos(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The item's value holds the code: one code, or one of the codes and ranges
// of a several-codes value.
bool ValorTemCodigo(const std::string& valor, const std::string& codigo, bool multipla) {
  const std::string v = Trim(valor), c = Trim(codigo);
  if (v.empty() || c.empty()) return false;
  if (!multipla) return v == c;
  for (std::string parte : StrToStrArray(StringReplace(v, ",", ";"), ";")) {
    parte = Trim(parte);
    if (parte == c) return true;
    // A range "a..b", "a.." or "a-b", as the selections read it.
    if ((parte.find("..") != std::string::npos || parte.find('-', 1) != std::string::npos) && SoDigitos(c)) {
      try {
        if (CheckInInclusion(Variant(static_cast<std::int64_t>(std::stoll(c))), parte)) return true;
      } catch (const std::exception&) {
        // a range that is not numeric holds no numeric code
      }
    }
  }
  return false;
}

}  // namespace

bool PesquisaMultipla(const TnpqParamItem& item) {
  return item.Tipo() == TnTipoValor::Intervalo || (item.ConsultMultSelect && item.Tipo() == TnTipoValor::Texto);
}

bool TemPesquisa(const TnpqParamItem& item) {
  if (item.Tipo() == TnTipoValor::Opcao || item.Tipo() == TnTipoValor::Opcoes) return false;
  return !ClasseDoItem(item).empty() || DefinicaoComTabela(item) != nullptr;
}

namespace {

// Where a look-up's rows come from: a panel item or a grid column.
struct TnOrigemPesquisa {
  std::string Nome;                        // the item's alias or the column
  std::string Classe;                      // the look-up screen ("" a dictionary table)
  const TnDefinicaoCampo* Tabela = nullptr;  // the dictionary table, without a screen
  std::string Condicao;                    // the screen's restriction
  std::string Valor;                       // the current value
  bool Multipla = false;
  std::vector<std::string> Candidatos;     // key column names, best first
};

// A typed code against a row's key: numbers by value ("020" is 20).
bool MesmoCodigo(const std::string& chave, const std::string& codigo) {
  const std::string a = Trim(chave), b = Trim(codigo);
  if (SoDigitos(a) && SoDigitos(b)) {
    const auto sem = [](const std::string& x) {
      const std::size_t i = x.find_first_not_of('0');
      return i == std::string::npos ? std::string("0") : x.substr(i);
    };
    return sem(a) == sem(b);
  }
  return a == b;
}

// Why the request's page is refused ("" when it is not).
std::string ErroDoPedido(const TnPedidoPesquisa& pedido) {
  if (pedido.Inicio < 0) return "O início da pesquisa não pode ser negativo.";
  if (pedido.Limite < 1 || pedido.Limite > kLimiteMaximo)
    return "O limite da pesquisa deve estar entre 1 e " + std::to_string(kLimiteMaximo) + " linhas.";
  return {};
}

TnResultadoPesquisa Listar(const TnOrigemPesquisa& o, const TnPedidoPesquisa& pedido) {
  TnResultadoPesquisa r;
  r.Item = o.Nome;
  r.Multipla = o.Multipla;
  r.Valor = o.Valor;
  r.Inicio = pedido.Inicio;
  r.Limite = pedido.Limite;
  const std::string& condicao = o.Condicao;

  std::unique_ptr<TnClientDataSet> proprias;  // rows read here
  TnClientDataSet* linhas = nullptr;          // the rows listed
  const TnClientDataSet* modelo = nullptr;    // visibility and captions of the columns
  TnComponent* modulo = nullptr;
  struct Liberar {
    TnComponent*& m;
    ~Liberar() {
      if (m) DestruirDMDefinitivo(m);
    }
  } liberar{modulo};

  if (const std::string& classe = o.Classe; !classe.empty()) {
    modulo = CriarDMNovo(classe);
    auto* consulta = dynamic_cast<TnDMDovodOroza*>(modulo);
    if (!consulta || !consulta->nDatasource)
      throw Exception("A pesquisa " + classe + " do parâmetro " + o.Nome + " não tem linhas.");
    r.Consulta = classe;
    std::string chaveModulo, verifica;
    if (auto* cad = dynamic_cast<TnDMClientDataSetCadastro*>(consulta)) {
      r.Tabela = cad->Definicao().Tabela;
      chaveModulo = cad->Definicao().ChaveGrade();
      verifica = cad->PegarVerificaSelecaoCadastro();
      if (!condicao.empty()) {
        proprias = cad->LinhasComCondicao(condicao);
        linhas = proprias.get();
      }
    } else {
      verifica = FindClass(classe).VerificaSelecao();
      if (!condicao.empty())
        throw Exception("A pesquisa " + classe + " do parâmetro " + o.Nome +
                        " não aceita o filtro que a tela lhe dá.");
    }
    modelo = consulta->nDatasource;
    if (!linhas) linhas = consulta->nDatasource;
    r.Chave = ColunaChave(*modelo, o.Nome, o.Candidatos, chaveModulo);
    r.Descricao = ColunaDescricao(*modelo, r.Chave, chaveModulo);
    for (const std::string& n : SelecaoFaltante(verifica))
      if (!Limite(n)) r.SelecaoFaltante.push_back(n);
  } else {
    const TnDefinicaoCampo& d = *o.Tabela;
    r.Tabela = d.TabelaLookup;
    r.Chave = UpperCase(d.CampoChaveLookup);
    r.Descricao = UpperCase(d.CampoDescricaoLookup);
    // Table and columns are the dictionary's (plain identifiers, checked
    // when registered); the condition is the screen's code.
    std::string sql = "SELECT T_T." + d.CampoChaveLookup +
                      (d.CampoDescricaoLookup.empty() ? "" : ", T_T." + d.CampoDescricaoLookup) + " FROM " +
                      d.TabelaLookup + " T_T";
    if (!condicao.empty()) sql += " WHERE " + condicao;
    sql += " ORDER BY T_T." + d.CampoChaveLookup;
    proprias = ExecutarSQL(sql);
    linhas = proprias.get();
    modelo = linhas;
  }
  // Columns: the visible ones of the look-up, the key always.
  std::vector<std::string> nomes;
  for (int i = 0; i < modelo->FieldCount(); ++i) {
    const TField* f = modelo->Fields(i);
    if (!f->Visible && !SameText(f->FieldName(), r.Chave)) continue;
    if (!linhas->FindField(f->FieldName())) continue;
    nomes.push_back(f->FieldName());
    std::string titulo = f->DisplayLabel.empty() ? f->FieldName() : f->DisplayLabel;
    if (r.Consulta.empty())  // a dictionary table has no captions of its own
      titulo = SameText(f->FieldName(), r.Chave) ? "Código" : SameText(f->FieldName(), r.Descricao) ? "Descrição" : titulo;
    // A column the look-up screen left without a caption of its own: the
    // key is the code; another takes its dictionary type's caption.
    if (SameText(titulo, f->FieldName())) {
      if (SameText(f->FieldName(), r.Chave)) {
        titulo = "Código";
      } else if (const TnDefinicaoCampo* def = PegarDefinicao(f->FieldName());
                 def && !Trim(def->Caption).empty()) {
        titulo = Trim(def->Caption);
      }
    }
    r.Colunas.push_back({f->FieldName(), titulo});
  }

  std::vector<std::string> palavras;
  for (const std::string& p : StrToStrArray(StringReplace(Normalizado(pedido.Filtro), "\t", " "), " "))
    if (!Trim(p).empty()) palavras.push_back(Trim(p));

  const TField* campoChave = linhas->FindField(r.Chave);
  const TField* campoDescricao = r.Descricao.empty() ? nullptr : linhas->FindField(r.Descricao);
  std::vector<const TField*> campos;
  for (const std::string& n : nomes) campos.push_back(linhas->FindField(n));
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    TnLinhaPesquisa l;
    std::string texto;
    for (const TField* f : campos) {
      l.Valores.push_back(TextoSaida(*f));
      texto += Normalizado(l.Valores.back()) + "\t";
    }
    if (!std::all_of(palavras.begin(), palavras.end(), [&](const std::string& p) { return texto.find(p) != std::string::npos; }))
      continue;
    l.Chave = campoChave ? TextoSaida(*campoChave) : std::string();
    if (!Trim(pedido.Codigo).empty() && !MesmoCodigo(l.Chave, pedido.Codigo)) continue;
    ++r.Total;
    if (r.Total <= pedido.Inicio || static_cast<int>(r.Linhas.size()) >= pedido.Limite) continue;
    l.Descricao = campoDescricao ? TextoSaida(*campoDescricao) : std::string();
    l.Marcada = ValorTemCodigo(r.Valor, l.Chave, r.Multipla);
    r.Linhas.push_back(std::move(l));
  }
  return r;
}


}  // namespace

TnResultadoPesquisa ListarPesquisa(TnDMDovodOroza& tela, std::string_view alias, const TnPedidoPesquisa& pedido) {
  TnpqDovodOroza& painel = *tela.npqDovodOroza;
  TnpqParamItem* item = painel.ParamUnCheck(alias);
  if (!item)
    throw EItemNaoEncontrado("A tela " + tela.ClassName() + " não tem o parâmetro \"" + std::string(alias) + "\".");
  if (!TemPesquisa(*item))
    throw EItemNaoEncontrado("O parâmetro " + item->Alias + " da tela " + tela.ClassName() + " não tem pesquisa.");
  if (const std::string erro = ErroDoPedido(pedido); !erro.empty()) throw EnParam(*item, erro);

  TnOrigemPesquisa o;
  o.Nome = item->Alias;
  o.Multipla = PesquisaMultipla(*item);
  o.Valor = item->GetAsString();
  // The screen's own restriction, from the panel's current values.
  TnFraControle& controle = painel.EdFindFieldControl(item->Alias);
  if (controle.OnFiltroLookup) controle.OnFiltroLookup(controle, o.Condicao);
  o.Condicao = Trim(o.Condicao);
  std::vector<std::pair<std::string, std::string>> selecao;
  if (controle.OnSelecaoLookup) controle.OnSelecaoLookup(controle, selecao);
  o.Classe = ClasseDoItem(*item);
  if (o.Classe.empty()) o.Tabela = DefinicaoComTabela(*item);
  for (const std::string& c : StrToStrArray(item->ConsultFields, ";")) o.Candidatos.push_back(Trim(c));
  o.Candidatos.push_back(item->Dicionario);
  o.Candidatos.push_back(item->Alias);
  if (item->Alias.size() > 1 && (item->Alias[0] == 'p' || item->Alias[0] == 'P'))
    o.Candidatos.push_back(item->Alias.substr(1));
  // The screen's own selection for the look-up, the run's one back after it.
  std::vector<std::pair<std::string, std::optional<std::string>>> antes;
  struct Restaurar {
    std::vector<std::pair<std::string, std::optional<std::string>>>& antes;
    ~Restaurar() {
      for (auto it = antes.rbegin(); it != antes.rend(); ++it)
        if (it->second)
          SetarValorExternalVar(it->first, *it->second);
        else
          RemoverExternalVar(it->first);
    }
  } restaurar{antes};
  for (const auto& [nome, valor] : selecao) {
    const std::string var = "g" + nome;
    antes.emplace_back(var,
                       ExisteExternalVar(var) ? std::optional(PegarValorExternalVar(var)) : std::nullopt);
    SetarValorExternalVar(var, valor);
  }
  return Listar(o, pedido);
}

namespace {

// The look-up of a grid column: the registered screen the grid gives it,
// else its dictionary type's screen or table.
bool OrigemDaColuna(const TnGradeTela& g, std::string_view coluna, TnOrigemPesquisa& o) {
  o.Classe = ClasseDaConsulta(g.ConsultaColuna(coluna));
  if (o.Classe.empty()) {
    const std::string dic = g.DicionarioColuna(coluna);
    const TnDefinicaoCampo* d = dic.empty() ? nullptr : PegarDefinicao(dic);
    if (d && d->Tipo != TnTipoValor::Opcao && d->Tipo != TnTipoValor::Opcoes) {
      o.Classe = ClasseDaConsulta(d->ConsultaLookup);
      if (o.Classe.empty() && d->TemLookup()) o.Tabela = d;
    }
  }
  return !o.Classe.empty() || o.Tabela;
}

}  // namespace

bool TemPesquisaColuna(const TnGradeTela& g, std::string_view coluna) {
  TnOrigemPesquisa o;
  return OrigemDaColuna(g, coluna, o);
}

TnResultadoPesquisa ListarPesquisaGrade(TnDMDovodOroza& tela, std::string_view grade, std::string_view coluna,
                                        const TnPedidoPesquisa& pedido) {
  const TnGradeTela* g = nullptr;
  std::string nomes;
  for (const TnGradeTela* x : GradesDaTela(tela)) {
    if (SameText(x->Nome(), grade)) g = x;
    nomes += (nomes.empty() ? "" : ", ") + x->Nome();
  }
  if (!g)
    throw EItemNaoEncontrado("A tela " + tela.ClassName() + " não tem a grade " + std::string(grade) + " (grades: " +
                             (nomes.empty() ? std::string("nenhuma") : nomes) + ").");
  // The column's own name, in any letter case (open or not yet).
  std::string nome;
  if (TnClientDataSet* ds = g->DataSet()) {
    if (const TField* f = ds->FindField(coluna)) nome = f->FieldName();
    for (const TFieldDef& d : ds->FieldDefs())
      if (nome.empty() && SameText(d.Name, coluna)) nome = d.Name;
  }
  if (nome.empty())
    throw EItemNaoEncontrado("A grade " + g->Nome() + " da tela " + tela.ClassName() + " não tem a coluna " +
                             std::string(coluna) + ".");
  TnOrigemPesquisa o;
  o.Nome = nome;
  if (!OrigemDaColuna(*g, o.Nome, o))
    throw EItemNaoEncontrado("A coluna " + o.Nome + " da grade " + g->Nome() + " da tela " + tela.ClassName() +
                             " não tem pesquisa.");
  if (const std::string erro = ErroDoPedido(pedido); !erro.empty()) throw EnParam(o.Nome, erro);
  o.Candidatos = {o.Nome, g->DicionarioColuna(o.Nome)};
  return Listar(o, pedido);
}

std::string PesquisaParaJson(const TnResultadoPesquisa& r, int indentacao) {
  using ojson = nlohmann::ordered_json;
  ojson j;
  j["item"] = r.Item;
  j["consulta"] = r.Consulta;
  j["tabela"] = r.Tabela;
  j["chave"] = r.Chave;
  j["descricao"] = r.Descricao;
  j["multipla"] = r.Multipla;
  j["valor"] = r.Valor;
  ojson cols = ojson::array();
  for (const TnColunaPesquisa& c : r.Colunas) cols.push_back({{"nome", c.Nome}, {"titulo", c.Titulo}});
  j["colunas"] = std::move(cols);
  ojson ls = ojson::array();
  for (const TnLinhaPesquisa& l : r.Linhas)
    ls.push_back({{"chave", l.Chave}, {"descricao", l.Descricao}, {"valores", l.Valores}, {"marcada", l.Marcada}});
  j["linhas"] = std::move(ls);
  j["total"] = r.Total;
  j["inicio"] = r.Inicio;
  j["limite"] = r.Limite;
  j["selecao_faltante"] = r.SelecaoFaltante;
  return j.dump(indentacao, ' ', false, ojson::error_handler_t::replace);
}

std::string PesquisaParaTexto(const TnResultadoPesquisa& r) {
  std::string out = r.Item + ": pesquisa " + (r.Consulta.empty() ? r.Tabela : r.Consulta) + ", coluna " + r.Chave +
                    (r.Multipla ? ", vários códigos separados por \";\"" : ", um código") + "\n";
  for (const TnLinhaPesquisa& l : r.Linhas)
    out += l.Chave + (r.Descricao.empty() ? "" : "\t" + l.Descricao) + (l.Marcada ? "\t(marcado)" : "") + "\n";
  const int ate = r.Linhas.empty() ? r.Inicio : r.Inicio + static_cast<int>(r.Linhas.size());
  out += std::to_string(r.Linhas.empty() ? 0 : r.Inicio + 1) + " a " + std::to_string(ate) + " de " +
         std::to_string(r.Total) + " linha(s)\n";
  if (!r.SelecaoFaltante.empty()) {
    std::string s;
    for (const std::string& n : r.SelecaoFaltante) s += (s.empty() ? "" : ", ") + n;
    out += "a pesquisa depende da seleção de " + s + " (--selecao)\n";
  }
  return out;
}

}  // namespace pl
