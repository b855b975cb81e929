#include "host/web/Telas.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/repo/RepositorioSQL.h"

namespace web {

namespace {

// `folha consulta --formato json` (an array of objects, one a row) read
// into the API's rows as text, as it comes: each row an array of the
// columns' values in the first row's order (a key of another row left out),
// handed on in parts of about 64 KB; after the rows, the columns, their
// captions and kinds (a column's kind from its values: a decimal number
// makes it "decimal", else the last value not null says: "inteiro" or
// "texto"). No more than a part and a row is held.
class TLinhasConsulta {
 public:
  explicit TLinhasConsulta(TResposta::TEnviar enviar) : enviar_(std::move(enviar)) {
    parte_ = "{\"linhas\":[";
  }
  std::vector<std::string> Colunas, Tipos;
  bool Lista = false;

  bool null() { return Valor(json(nullptr)); }
  bool boolean(bool v) { return Valor(json(v)); }
  bool number_integer(json::number_integer_t v) { return Valor(json(v)); }
  bool number_unsigned(json::number_unsigned_t v) { return Valor(json(v)); }
  bool number_float(json::number_float_t v, const json::string_t&) { return Valor(json(v)); }
  bool string(json::string_t& v) { return Valor(json(std::move(v))); }
  bool binary(json::binary_t&) { return false; }
  bool start_object(std::size_t) {
    if (++nivel_ != 2) return false;  // rows are objects of values
    linha_.assign(Colunas.size(), json(nullptr));
    return true;
  }
  bool key(json::string_t& k) {
    coluna_ = Colunas.size();
    for (std::size_t i = 0; i < Colunas.size(); ++i)
      if (Colunas[i] == k) coluna_ = i;
    if (coluna_ == Colunas.size() && primeira_) {
      Colunas.push_back(k);
      Tipos.push_back("texto");
      decimal_.push_back(false);
      linha_.emplace_back(nullptr);
    }
    return true;
  }
  bool end_object() {
    --nivel_;
    parte_ += primeira_ ? "[" : ",[";
    for (std::size_t i = 0; i < linha_.size(); ++i) parte_ += (i ? "," : "") + Dump(linha_[i]);
    parte_ += "]";
    primeira_ = false;
    return parte_.size() < kParte || Enviar();
  }
  bool start_array(std::size_t) {
    if (++nivel_ != 1) return false;
    Lista = true;
    return true;
  }
  bool end_array() {
    --nivel_;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  // The rows' end, then the columns headed by `legendas` (a column's
  // caption by its upper-case name), their kinds.
  bool Fechar(const std::map<std::string, std::string>& legendas) {
    json titulos = json::array(), tipos = json::array();
    for (std::size_t i = 0; i < Colunas.size(); ++i) {
      const auto it = legendas.find(pl::UpperCase(Colunas[i]));
      titulos.push_back(it == legendas.end() ? Colunas[i] : it->second);
      tipos.push_back(Tipos[i]);
    }
    parte_ += "],\"colunas\":" + Dump(json(Colunas)) + ",\"titulos\":" + Dump(titulos) +
              ",\"tipos\":" + Dump(tipos) + "}";
    return Enviar();
  }

 private:
  static constexpr std::size_t kParte = 64 * 1024;
  bool Enviar() {
    if (!enviar_(parte_)) return false;  // the client is gone: the reading stops
    parte_.clear();
    return true;
  }
  bool Valor(json v) {
    if (nivel_ != 2) return false;
    if (coluna_ >= linha_.size()) return true;  // a key the first row did not have
    if (!v.is_null() && !decimal_[coluna_]) {
      Tipos[coluna_] = v.is_number_float() ? "decimal" : v.is_number() ? "inteiro" : "texto";
      decimal_[coluna_] = v.is_number_float();
    }
    linha_[coluna_] = std::move(v);
    return true;
  }
  TResposta::TEnviar enviar_;
  std::string parte_;
  int nivel_ = 0;
  bool primeira_ = true;
  std::size_t coluna_ = 0;
  std::vector<bool> decimal_;
  std::vector<json> linha_;
};

// A child's standard output as a stream, from the bytes already read.
class TFluxoDoFilho : public std::streambuf {
 public:
  TFluxoDoFilho(TFilhoEmLeitura& filho, std::string inicio) : filho_(filho), buf_(std::move(inicio)) {
    setg(buf_.data(), buf_.data(), buf_.data() + buf_.size());
  }

 protected:
  int_type underflow() override {
    buf_.clear();
    if (!filho_.Ler(buf_, 64 * 1024)) return traits_type::eof();
    setg(buf_.data(), buf_.data(), buf_.data() + buf_.size());
    return traits_type::to_int_type(buf_[0]);
  }

 private:
  TFilhoEmLeitura& filho_;
  std::string buf_;
};

// The calculation kinds (PERIODOCALCULO.CODIGOTIPOCALC) by name, for a kind
// the database's TIPOCALCULO has no row of.
const std::map<int, std::string>& NomesTiposCalculo() {
  static const std::map<int, std::string> m = {{1, "Folha Mensal"},
                                               {5, "Apuração de Diferenças do Dissídio (rascunho)"},
                                               {6, "Folha de Dissídio Coletivo"},
                                               {7, "Folha Complementar"},
                                               {8, "Adiantamento Salarial"},
                                               {9, "Folha Complementar Agrupada"},
                                               {10, "Distribuição de Lucros"},
                                               {12, "Participação nos Lucros e Resultados"},
                                               {15, "Abono Salarial"},
                                               {20, "Adiantamento do 13º Salário"},
                                               {21, "13º Salário"},
                                               {22, "Complemento do 13º Salário"},
                                               {23, "13º Salário em Outro Mês"},
                                               {40, "Intermitente Mensal"},
                                               {41, "Intermitente Complementar"},
                                               {42, "Adiantamento Intermitente"},
                                               {50, "Férias"},
                                               {52, "Férias Coletivas"},
                                               {60, "Rescisão"},
                                               {61, "Rescisão Complementar"},
                                               {62, "Férias da Rescisão"},
                                               {63, "Resilição de Professor"},
                                               {70, "Provisão de 13º Salário"},
                                               {71, "Provisão de Férias"},
                                               {72, "Provisão de Férias em Dias"},
                                               {80, "Transferência entre Empresas"}};
  return m;
}

std::string NomeTipoCalculo(int tipo, const std::string& daTabela) {
  if (!pl::Trim(daTabela).empty()) return pl::Trim(daTabela);
  const auto it = NomesTiposCalculo().find(tipo);
  return it == NomesTiposCalculo().end() ? std::string() : it->second;
}

// A category of tests or of the product's internal work ("00 Interno",
// "Teste Pensão"): its first word past the ordering number is "Interno" or
// "Teste". The clerk's menu and search leave it out.
bool CategoriaOculta(const std::string& nome) {
  std::istringstream in(nome);
  std::string palavra;
  while (in >> palavra && std::all_of(palavra.begin(), palavra.end(),
                                      [](unsigned char c) { return std::isdigit(c) || c == '.'; })) {
  }
  return pl::SameText(palavra, "Interno") || pl::SameText(palavra, "Teste");
}

// Words a screen is found by beyond its caption and category, by class: the
// names of what it works on, as the database names them (the period kinds
// the calculation calculates, the events the entry screens post), so that
// "adiantamento", "folha mensal", "horas extras" or "faltas" find it.
using TPalavras = std::map<std::string, std::vector<std::string>>;

TPalavras PalavrasDasTelas(TContexto& ctx) {
  std::set<std::string> tipos, eventos;
  for (const auto& [codigo, nome] : NomesTiposCalculo()) tipos.insert(nome);
  {
    const std::lock_guard<std::mutex> l(ctx.MBanco);
    auto t = pl::ExecutarSQL("select DESCRTIPOCALC from TIPOCALCULO");
    for (t->First(); !t->Eof(); t->Next()) tipos.insert(pl::Trim(t->Fields(0)->AsString()));
    auto e = pl::ExecutarSQL("select distinct DESCREVENTO from EVENTO");
    for (e->First(); !e->Eof(); e->Next()) eventos.insert(pl::Trim(e->Fields(0)->AsString()));
  }
  TPalavras r;
  r["TNMOXDPCALCULO"].assign(tipos.begin(), tipos.end());
  for (const char* c : {"TNMOXDPEVENTOVARMULTIPLO", "TNMOXDPEVENTOFIXOMULTIPLO",
                        "TNMOXDPIMPORTACAOEVENTOSVARIAVEIS", "TNMOXDPLCTOEVENTO"})
    r[c].assign(eventos.begin(), eventos.end());
  return r;
}

// --- menu ---
json Telas(const json& no, const TPalavras& palavras) {
  json telas = json::array();
  for (const json& a : no.value("actions", json::array())) {
    if (!a.value("visible", true) || !a.value("criarMenu", true)) continue;
    const std::string classe = a.value("class", "");
    const auto p = palavras.find(pl::UpperCase(classe));
    telas.push_back({{"classe", classe},
                     {"acao", a.value("name", "")},
                     {"titulo", a.value("caption", "")},
                     {"ordem", a.value("menuIndex", 0)},
                     {"habilitada", a.value("enabled", true)},
                     {"selecao", a.value("verificaSelecao", "")},
                     {"palavras", p == palavras.end() ? json::array() : json(p->second)}});
  }
  return telas;
}

// The work areas of the menu's screens (titulo, classe, itens: the entries
// as `folha menu --json` gives them), for the page's home.
void Areas(const json& no, json& r) {
  for (const json& a : no.value("actions", json::array()))
    if (a.contains("workArea") && a.value("visible", true))
      r.push_back(
          {{"titulo", a.value("caption", "")}, {"classe", a.value("class", "")}, {"itens", a["workArea"]}});
  for (const json& f : no.value("children", json::array()))
    if (f.value("visible", true) && !CategoriaOculta(f.value("name", ""))) Areas(f, r);
}

// The menu tree: categories (nome, habilitada, telas, categorias) and the
// screens of no category (telas).
json MenuDoNo(const json& no, const TPalavras& palavras) {
  json categorias = json::array();
  for (const json& f : no.value("children", json::array())) {
    if (!f.value("visible", true) || CategoriaOculta(f.value("name", ""))) continue;
    json c;
    c["nome"] = f.value("name", "");
    c["habilitada"] = f.value("enabled", true);
    c["telas"] = Telas(f, palavras);
    c["categorias"] = MenuDoNo(f, palavras)["categorias"];
    categorias.push_back(std::move(c));
  }
  return {{"categorias", categorias}, {"telas", Telas(no, palavras)}};
}

// A text's words, lower case and without accents.
std::vector<std::string> Palavras(const std::string& texto) {
  std::vector<std::string> r;
  std::string atual;
  for (char c : pl::LowerCase(pl::LimparAcentuacao(texto))) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      atual += c;
    } else if (!atual.empty()) {
      r.push_back(std::move(atual));
      atual.clear();
    }
  }
  if (!atual.empty()) r.push_back(std::move(atual));
  return r;
}

// A category's name without its ordering number ("04 Cálculo": "Cálculo").
std::string SemOrdem(const std::string& nome) {
  std::size_t i = 0;
  while (i < nome.size() && (std::isdigit(static_cast<unsigned char>(nome[i])) || nome[i] == '.')) ++i;
  return i > 0 && i < nome.size() && nome[i] == ' ' ? pl::Trim(nome.substr(i)) : nome;
}

struct TAchado {
  json Tela;
  std::string Caminho;
  double Pontos = 0;
};

// How well a screen answers the search, 0 when some word is not found: the
// caption counts most (its first word more), then the category, then the
// words of what it works on, then the class. A word matches a word starting
// with it, or with its stem (the word less its last letter).
double Pontuar(const std::vector<std::string>& busca, const std::string& termo, const json& tela,
               const std::string& caminho) {
  const std::vector<std::string> titulo = Palavras(tela.value("titulo", "")), categoria = Palavras(caminho);
  std::vector<std::string> extras;
  for (const json& p : tela.value("palavras", json::array()))
    for (std::string& w : Palavras(p.get<std::string>())) extras.push_back(std::move(w));
  std::string classe = pl::LowerCase(tela.value("classe", ""));
  double total = 0;
  for (const std::string& p : busca) {
    const std::string raiz = p.size() > 4 ? p.substr(0, p.size() - 1) : p;
    auto casa = [&](const std::string& w) {
      return w.rfind(p, 0) == 0 || (raiz.size() > 3 && w.rfind(raiz, 0) == 0);
    };
    if (std::any_of(titulo.begin(), titulo.end(), casa))
      total += casa(titulo.front()) ? 30 : 20;
    else if (std::any_of(categoria.begin(), categoria.end(), casa))
      total += 8;
    else if (std::any_of(extras.begin(), extras.end(), casa))
      total += 5;
    else if (classe.find(raiz) != std::string::npos)
      total += 3;
    else
      return 0;
  }
  std::string tit;
  for (const std::string& w : titulo) tit += (tit.empty() ? "" : " ") + w;
  if (tit == termo)
    total += 100;
  else if (tit.rfind(termo, 0) == 0)
    total += 40;
  return total - static_cast<double>(titulo.size()) * 0.5;
}

void Achar(const json& menu, const std::string& caminho, const std::vector<std::string>& busca,
           const std::string& termo, std::vector<TAchado>& r) {
  for (const json& t : menu.value("telas", json::array()))
    if (const double n = Pontuar(busca, termo, t, caminho); n > 0) r.push_back({t, caminho, n});
  for (const json& c : menu.value("categorias", json::array()))
    Achar(c,
          caminho.empty() ? SemOrdem(c.value("nome", "")) : caminho + " / " + SemOrdem(c.value("nome", "")),
          busca, termo, r);
}

// The request's selection as the child's --selecao, or its refusal.
std::optional<TResposta> SelecionarDoPedido(std::vector<std::string>& a, TContexto& ctx, const TPedido& p,
                                            const json& corpo, const TSessao& s) {
  TPares sel;
  try {
    sel = SelecaoDoPedido(p, corpo, s.Selecao, ctx.Cfg.Limites);
  } catch (const std::exception& e) {
    return Erro(422, e.what());
  }
  if (auto recusa = RecusaDaSelecao(ctx, sel)) return recusa;
  Selecionar(a, sel);
  return std::nullopt;
}

}  // namespace

TResposta Menu(TContexto& ctx, const TPedido& p, const TSessao& s) {
  std::vector<std::string> a = ctx.Comando({"menu", "--json"});
  if (auto recusa = SelecionarDoPedido(a, ctx, p, json(), s)) return *recusa;
  const TPalavras palavras = PalavrasDasTelas(ctx);
  return JsonDoFilho(RodarProcesso(ctx.Cfg.Programa, a), [&](const json& j) {
    json m = MenuDoNo(j, palavras);
    json areas = json::array();
    Areas(j, areas);
    m["areas"] = std::move(areas);
    return m;
  });
}

TResposta BuscaMenu(TContexto& ctx, const TPedido& p, const TSessao& s) {
  std::string texto;
  for (const auto& [n, v] : LerConsulta(p.Consulta))
    if (n == "texto") texto = v;
  if (texto.size() > 200) return Erro(422, "Texto de busca longo demais: no máximo 200 caracteres.");
  if (!pl::Utf8Valido(texto)) return Erro(422, "O texto de busca não é texto UTF-8 válido.");
  const std::vector<std::string> busca = Palavras(texto);
  std::string termo;
  for (const std::string& w : busca) termo += (termo.empty() ? "" : " ") + w;
  std::vector<std::string> a = ctx.Comando({"menu", "--json"});
  if (auto recusa = SelecionarDoPedido(a, ctx, p, json(), s)) return *recusa;
  const TPalavras palavras = PalavrasDasTelas(ctx);
  return JsonDoFilho(RodarProcesso(ctx.Cfg.Programa, a), [&](const json& j) {
    std::vector<TAchado> achados;
    if (!busca.empty()) Achar(MenuDoNo(j, palavras), "", busca, termo, achados);
    std::stable_sort(achados.begin(), achados.end(),
                     [](const TAchado& x, const TAchado& y) { return x.Pontos > y.Pontos; });
    if (achados.size() > 40) achados.resize(40);
    json r = json::array();
    for (TAchado& x : achados) {
      x.Tela["caminho"] = x.Caminho;
      r.push_back(std::move(x.Tela));
    }
    return json{{"texto", texto}, {"telas", r}};
  });
}

TResposta OpcoesSelecao(TContexto& ctx) {
  const std::lock_guard<std::mutex> l(ctx.MBanco);
  json empresas = json::array(), periodos = json::array();
  auto e = pl::ExecutarSQL("select CODIGOEMPRESA, NOMEEMPRESA from EMPRESA order by CODIGOEMPRESA");
  for (e->First(); !e->Eof(); e->Next())
    empresas.push_back({{"codigo", e->Fields(0)->AsInteger()}, {"nome", e->Fields(1)->AsString()}});
  auto p = pl::ExecutarSQL(
      "select P.CODIGOEMPRESA, P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, P.COMPET, T.DESCRTIPOCALC "
      "from PERIODOCALCULO P left join TIPOCALCULO T on T.CODIGOTIPOCALC = P.CODIGOTIPOCALC "
      "order by P.CODIGOEMPRESA, P.COMPET, P.CODIGOPERCALCULO");
  for (p->First(); !p->Eof(); p->Next())
    periodos.push_back({{"empresa", p->Fields(0)->AsInteger()},
                        {"codigo", p->Fields(1)->AsInteger()},
                        {"tipo", p->Fields(2)->AsInteger()},
                        {"tipo_nome", NomeTipoCalculo(p->Fields(2)->AsInteger(), p->Fields(4)->AsString())},
                        {"competencia", p->Fields(3)->AsString()}});
  return Json(200, {{"empresas", empresas}, {"periodos", periodos}});
}

TResposta DefinirSelecao(TContexto& ctx, TSessoes& sessoes, const TPedido& p, const TSessao& s) {
  json corpo = LerCorpo(p, ctx.Cfg.Limites);
  std::vector<std::pair<std::string, std::string>> sel;
  try {
    sel = LerSelecao(corpo, ctx.Cfg.Limites);
  } catch (const std::exception& e) {
    return Erro(422, e.what());
  }
  if (auto recusa = RecusaDaSelecao(ctx, sel)) return *recusa;
  if (!sel.empty()) {
    // Confirmed by the modules' own selection, as `folha menu --selecao` does.
    std::vector<std::string> a = ctx.Comando({"menu", "--json"});
    Selecionar(a, sel);
    const TSaidaProcesso r = RodarProcesso(ctx.Cfg.Programa, a);
    if (r.Codigo != 0) return ErroDoFilho(r);
  }
  sessoes.DefinirSelecao(s.Token, sel);
  json j = json::object();
  for (const auto& [n, v] : sel) j[n] = v;
  return Json(200, {{"selecao", j}});
}

TResposta ItensDaTela(TContexto& ctx, const TPedido& p, const TSessao& s, const std::string& classe) {
  std::vector<std::string> a = ctx.Comando({"params", classe, "--json"});
  if (auto recusa = SelecionarDoPedido(a, ctx, p, json(), s)) return *recusa;
  TSaidaProcesso r = RodarProcesso(ctx.Cfg.Programa, a);
  // An unknown screen is not found; a selection the modules refuse is the
  // request's fault, named ("Parâmetro Xpto: ...").
  if (r.Codigo == 2 && pl::Trim(r.Erros).rfind("Parâmetro ", 0) == 0) return Erro(422, pl::Trim(r.Erros));
  if (r.Codigo == 2)
    return Erro(404, pl::Trim(r.Erros.rfind("erro: ", 0) == 0 ? r.Erros.substr(6) : r.Erros));
  return JsonDoFilho(r, [&ctx](json j) {
    // A screen with an event item, or a grid with an event column: the
    // events whose reference is hours (stored in minutes: kinds 1 hour and
    // 6 average of hours), so the page takes the clerk's hours (10:00) for
    // them, and the reference kind of every event, so that a range of codes
    // ("1-20") is told apart as hours, other kinds or both.
    bool eventos = false;
    for (const json& i : j.value("items", json::array()))
      eventos = eventos || pl::StartsText("CodigoEvento", i.value("dictionary", ""));
    for (const json& g : j.value("grids", json::array()))
      for (const json& c : g.value("columns", json::array()))
        eventos = eventos || pl::SameText(c.value("name", ""), "CodigoEvento");
    if (!eventos) return j;
    const std::lock_guard<std::mutex> l(ctx.MBanco);
    json horas = json::array(), referencias = json::object();
    auto e = pl::ExecutarSQL("select CODIGOEVENTO, REFEREVENTO from EVENTO order by CODIGOEVENTO");
    for (e->First(); !e->Eof(); e->Next()) {
      const int codigo = e->Fields(0)->AsInteger();
      const int tipo = e->Fields(1)->IsNull() ? 0 : e->Fields(1)->AsInteger();
      if (tipo == 1 || tipo == 6) horas.push_back(codigo);
      referencias[std::to_string(codigo)] = tipo;
    }
    j["eventosHora"] = std::move(horas);
    j["eventosReferencia"] = std::move(referencias);
    return j;
  });
}

TResposta AvaliarTela(TContexto& ctx, const TPedido& p, const TSessao& s, const std::string& classe) {
  json corpo = LerCorpo(p, ctx.Cfg.Limites);
  if (!corpo.is_object()) return Erro(400, "O corpo deve ser {\"selecao\": {...}, \"itens\": {...}}.");
  std::vector<std::string> a = ctx.Comando({"params", classe, "--json", "--avaliar"});
  if (auto recusa = SelecionarDoPedido(a, ctx, p, corpo, s)) return *recusa;
  try {
    ItensComoParametros(a, corpo, ctx.Cfg.Limites);
  } catch (const std::exception& e) {
    return Erro(422, e.what());
  }
  return JsonDoFilho(RodarProcesso(ctx.Cfg.Programa, a), [](const json& j) { return j; });
}

// --- look-ups of the panel's items ---
// The rows of an item's look-up, with the panel's other values, through
// `folha params CLASSE --pesquisa ALIAS` (GRADE:COLUNA for a grid column);
// the text filter and the code go to the child as one argument each and
// are applied to the rows read there.
TResposta Pesquisa(TContexto& ctx, const TPedido& p, const TSessao& s, const std::string& classe,
                   const std::string& alias) {
  if (!NomeSimples(alias))
    return Erro(404, "A tela " + Curto(classe) + " não tem o parâmetro \"" + Curto(alias) + "\".");
  json corpo = p.Corpo.empty() ? json::object() : LerCorpo(p, ctx.Cfg.Limites);
  if (!corpo.is_object())
    return Erro(400,
                "O corpo deve ser {\"selecao\": {...}, \"itens\": {...}, \"grade\", \"filtro\", \"codigo\", "
                "\"inicio\", \"limite\"}.");
  // "grade": the alias is a column of that grid.
  std::string alvo = alias;
  if (corpo.contains("grade")) {
    const json& g = corpo["grade"];
    if (!g.is_string() || !NomeSimples(g.get<std::string>()))
      return Erro(422, "\"grade\" deve ser o nome de uma grade da tela.");
    alvo = g.get<std::string>() + ":" + alias;
  }
  std::vector<std::string> a = ctx.Comando({"params", classe, "--json", "--pesquisa", alvo});
  if (auto recusa = SelecionarDoPedido(a, ctx, p, corpo, s)) return *recusa;
  try {
    ItensComoParametros(a, corpo, ctx.Cfg.Limites);
    const json filtro = corpo.value("filtro", json(""));
    if (!filtro.is_string()) throw pl::Exception("\"filtro\" deve ser um texto.");
    if (filtro.get<std::string>().size() > 200)
      throw pl::Exception("O filtro da pesquisa tem mais de 200 caracteres.");
    TextoDoValor(filtro, ctx.Cfg.Limites, "filtro");  // no control character
    // "--opção=valor": a filter starting with "-" is not taken for an option.
    if (!pl::Trim(filtro.get<std::string>()).empty()) a.push_back("--filtro=" + filtro.get<std::string>());
    // "codigo": only the row of that code (the name beside a typed code).
    const json codigo = corpo.value("codigo", json(""));
    if (!codigo.is_string()) throw pl::Exception("\"codigo\" deve ser um texto.");
    if (codigo.get<std::string>().size() > 50) throw pl::Exception("O código da pesquisa tem mais de 50 caracteres.");
    for (unsigned char ch : codigo.get<std::string>())
      if (ch < 0x20 || ch == 0x7f) throw pl::Exception("O código da pesquisa tem um caractere de controle.");
    if (!pl::Trim(codigo.get<std::string>()).empty()) a.push_back("--codigo=" + codigo.get<std::string>());
    for (const auto& [nome, minimo, maximo] :
         {std::tuple{"inicio", 0, 1000000000}, std::tuple{"limite", 1, 500}}) {
      if (!corpo.contains(nome)) continue;
      const json& v = corpo[nome];
      if (!v.is_number_integer() || v.get<long long>() < minimo || v.get<long long>() > maximo)
        throw pl::Exception("\"" + std::string(nome) + "\" deve ser um número inteiro de " +
                            std::to_string(minimo) + " a " + std::to_string(maximo) + ".");
      a.push_back(std::string("--") + nome + "=" + std::to_string(v.get<long long>()));
    }
  } catch (const std::exception& e) {
    return Erro(422, e.what());
  }
  const TSaidaProcesso r = RodarProcesso(ctx.Cfg.Programa, a);
  // An unknown screen or item, or an item without a look-up, is told as
  // "erro: ..."; a refused selection or request names its item.
  if (r.Codigo == 2 && pl::Trim(r.Erros).rfind("erro: ", 0) == 0)
    return Erro(404, pl::Trim(r.Erros).substr(6));
  return JsonDoFilho(r, [](const json& j) { return j; });
}

TResposta ListaConsultas(TContexto& ctx) {
  // `folha consulta --lista --json`: name, caption, parameters, file.
  return JsonDoFilho(
      RodarProcesso(ctx.Cfg.Programa, ctx.Comando({"consulta", "--lista", "--json"})), [](const json& j) {
        json lista = json::array();
        for (const json& c : j.is_array() ? j : json::array()) {
          json params = json::array();
          for (const json& p : c.value("params", json::array()))
            params.push_back({{"nome", p.value("name", "")},
                              {"tipo", p.value("type", "")},
                              {"descricao", p.value("caption", "")}});
          lista.push_back(
              {{"nome", c.value("name", "")}, {"descricao", c.value("caption", "")}, {"parametros", params}});
        }
        return json{{"consultas", lista}};
      });
}

TResposta Consulta(TContexto& ctx, const TPedido& p, const std::string& nome,
                   std::shared_ptr<TVagaFilho> vaga) {
  if (!NomeSimples(nome)) return Erro(404, "Consulta desconhecida: \"" + Curto(nome) + "\".");
  // formato=csv: the command line's own CSV (";", decimal comma).
  bool csv = false;
  std::vector<std::string> a = ctx.Comando({"consulta", nome});
  for (const auto& [n, v] : LerConsulta(p.Consulta)) {
    if (n == "formato") {
      if (v != "csv" && v != "json")
        return Erro(422, "Formato inválido: \"" + Curto(v) + "\" (csv ou json).");
      csv = v == "csv";
      continue;
    }
    if (!NomeSimples(n)) return Erro(422, "Parâmetro inválido: \"" + Curto(n) + "\".");
    try {
      TextoDoValor(json(v), ctx.Cfg.Limites, n);
    } catch (const std::exception& e) {
      return Erro(422, e.what());
    }
    a.push_back("-p");
    a.push_back(n + "=" + v);
  }
  a.insert(a.end(), {"--formato", csv ? "csv" : "json"});
  // The headers the query gives its columns (its "columns:" captions).
  std::map<std::string, std::string> legendas;
  if (const pl::TSQLArmazenado* q = pl::RepositorioSQLAtivo().Buscar(nome, pl::TTipoCon::FireBird))
    for (std::size_t i = 0; i < q->colunas.size() && i < q->legendasColunas.size(); ++i)
      if (!q->legendasColunas[i].empty()) legendas[q->colunas[i]] = q->legendasColunas[i];
  auto filho = std::make_shared<TFilhoEmLeitura>(ctx.Cfg.Programa, a);
  // Up to a bound the whole output is read first: a refusal is answered as
  // such, a short answer with its length. Beyond, the answer is written as
  // the rest of the rows come (the child's exit known at the end only: a
  // failure then cuts the answer short).
  const std::uint64_t inteira = ctx.Cfg.Limites.BytesConsultaInteira;
  std::string inicio;
  bool fim = false;
  while (!fim && inicio.size() < inteira) fim = !filho->Ler(inicio, inteira - inicio.size());
  TResposta t;
  t.Status = 200;
  if (csv) {
    t.Tipo = "text/csv; charset=utf-8";
    t.Cabecalhos.emplace_back("Content-Disposition", "attachment; filename=\"" + nome + ".csv\"");
  }
  if (fim) {
    TSaidaProcesso r;
    r.Codigo = filho->Terminar();
    r.Erros = filho->Erros();
    if (r.Codigo != 0) return ErroDoFilho(r);
    if (csv) {
      t.Corpo = std::move(inicio);
      return t;
    }
    TLinhasConsulta linhas([&t](std::string_view parte) {
      t.Corpo.append(parte);
      return true;
    });
    if (!json::sax_parse(inicio, &linhas) || !linhas.Lista || !linhas.Fechar(legendas))
      return Erro(500, "A resposta do comando não pôde ser lida.");
    return t;
  }
  if (csv) {
    t.Produtor = [filho, vaga, inicio = std::move(inicio)](const TResposta::TEnviar& enviar) mutable {
      if (!enviar(inicio)) return false;
      std::string().swap(inicio);
      std::string parte;
      while (filho->Ler(parte, 64 * 1024)) {
        if (!enviar(parte)) return false;
        parte.clear();
      }
      return filho->Terminar() == 0;
    };
    return t;
  }
  t.Produtor = [filho, vaga, legendas, inicio = std::move(inicio)](const TResposta::TEnviar& enviar) mutable {
    TFluxoDoFilho fluxo(*filho, std::move(inicio));
    std::istream in(&fluxo);
    TLinhasConsulta linhas(enviar);
    if (!json::sax_parse(in, &linhas) || !linhas.Lista) return false;
    return filho->Terminar() == 0 && linhas.Fechar(legendas);
  };
  return t;
}

}  // namespace web
