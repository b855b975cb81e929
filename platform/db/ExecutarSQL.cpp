#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLAdiavel.h"
#include "platform/db/PorChaves.h"
#include "platform/db/ExecutarSQLOrigem.h"
#include "platform/db/ExecutarSQLValor.h"
#include "platform/db/ExecutarSQLComLinhas.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <unordered_map>

#include "platform/db/Conexao.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/SqlTexto.h"
#include "platform/db/detail/ConexaoImpl.h"

namespace pl {
namespace {

TRepositorioSQL& Repositorio() {
  static TRepositorioSQL r = nullptr;
  return r;
}

// A dataset opened by ExecutarSQL: it remembers its statement for RefreshSQL.
class TnSQLClientDataSet : public TnClientDataSet {
 public:
  TnDMConexao* con = nullptr;  // nullptr: the process's connection
  std::string texto;           // the text after the repository
  std::vector<Variant> valores;
};

TnDMConexao& ConexaoDe(TnDMConexao* con) {
  if (con) return *con;
  return ConexaoExigida();
}

std::vector<Variant> ValoresPorNome(const TSqlProcessado& p, const Variant& valores) {
  std::vector<Variant> r;
  if (valores.IsArray())
    r = valores.AsArray();
  else if (!valores.IsEmpty())
    r.push_back(valores);
  if (r.size() > p.nomes.size())
    throw Exception("Foram informados " + std::to_string(r.size()) + " valores para " + std::to_string(p.nomes.size()) +
                    " parâmetros do comando");
  if (r.size() < p.nomes.size()) throw Exception("Parâmetro :" + p.nomes[r.size()] + " sem valor");
  return r;
}

// Parameter names are identifiers: compared ignoring the case of ASCII letters.
bool MesmoNome(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  auto maiuscula = [](char x) { return x >= 'a' && x <= 'z' ? static_cast<char>(x - ('a' - 'A')) : x; };
  for (size_t i = 0; i < a.size(); ++i)
    if (maiuscula(a[i]) != maiuscula(b[i])) return false;
  return true;
}

// Where each parameter of a processed text was last found in the list given
// with it: the same lists come again for every employee, often in another
// order than the statement's. Only a hint: the name is checked there first.
std::vector<int>& PosicoesDosParametros(const TSqlProcessado& p) {
  thread_local std::unordered_map<const TSqlProcessado*, std::vector<int>> memo;
  if (memo.size() >= 2048 && memo.find(&p) == memo.end()) memo.clear();
  std::vector<int>& pos = memo[&p];
  if (pos.size() != p.nomes.size()) pos.assign(p.nomes.size(), -1);
  return pos;
}

std::vector<Variant> ValoresPorNome(const TSqlProcessado& p, const TParams& params) {
  std::vector<Variant> r;
  r.reserve(p.nomes.size());
  std::vector<int>& posicoes = PosicoesDosParametros(p);
  const int n = params.Count();
  for (size_t i = 0; i < p.nomes.size(); ++i) {
    const std::string& nome = p.nomes[i];
    // The place it had last time, then the same position as in the
    // statement, then a search (names are unique in TParams).
    const TParam* prm = nullptr;
    for (int k : {posicoes[i], static_cast<int>(i)})
      if (k >= 0 && k < n && MesmoNome(params[k].Name(), nome)) {
        prm = &params[k];
        posicoes[i] = k;
        break;
      }
    if (!prm) {
      prm = params.FindParam(nome);
      if (!prm) throw Exception("Parâmetro :" + nome + " não informado");
      for (int k = 0; k < n; ++k)
        if (&params[k] == prm) posicoes[i] = k;
    }
    r.push_back(prm->Value());
  }
  return r;
}

std::vector<std::string> NomesUnicos(const std::vector<detail::TColuna>& cols) {
  std::vector<std::string> nomes;
  for (size_t i = 0; i < cols.size(); ++i) {
    std::string base = cols[i].nome.empty() ? "COLUNA" + std::to_string(i + 1) : cols[i].nome;
    std::string n = base;
    for (int k = 1; std::find(nomes.begin(), nomes.end(), n) != nomes.end(); ++k) n = base + "_" + std::to_string(k);
    nomes.push_back(n);
  }
  return nomes;
}

// The index of a statement's ORDER BY, worked out once per text and column
// layout: the same statements are opened again for every employee of a run.
std::string IndiceDoTexto(const std::string& sqlFinal, const std::vector<std::string>& nomes) {
  struct TEntrada {
    std::vector<std::string> nomes;
    std::string indice;
  };
  static std::mutex trava;
  static std::unordered_map<std::string, TEntrada> memo;
  {
    std::lock_guard<std::mutex> g(trava);
    auto it = memo.find(sqlFinal);
    if (it != memo.end() && it->second.nomes == nomes) return it->second.indice;
  }
  std::string indice = IndiceDoOrderBy(sqlFinal, nomes);
  std::lock_guard<std::mutex> g(trava);
  if (memo.size() >= 1024) memo.clear();
  memo[sqlFinal] = TEntrada{nomes, indice};
  return indice;
}

bool MesmoLayout(TnClientDataSet& ds, const std::vector<std::string>& nomes, const detail::TResultado& r) {
  if (!ds.Active() || ds.FieldCount() != static_cast<int>(nomes.size())) return false;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    TField* f = ds.Fields(i);
    if (f->FieldName() != nomes[i] || f->DataType() != r.colunas[i].tipo) return false;
  }
  return true;
}

// Fills the dataset with the rows. A refresh of the same layout keeps the
// fields (and so the maps), the index, range and filter.
void Preencher(TnClientDataSet& ds, const detail::TResultado& r, const std::string& sqlFinal, bool refresh) {
  if (r.colunas.empty()) {
    // A statement without a result (already run): the dataset stays closed.
    if (ds.Active()) ds.Close();
    return;
  }
  std::vector<std::string> nomes = NomesUnicos(r.colunas);
  std::string indice;
  bool manter = refresh && MesmoLayout(ds, nomes, r);
  if (manter) {
    indice = ds.GetIndexFieldNames();
    ds.SetnLogChanges(false);
    ds.SetIndexFieldNames("");
    ds.EmptyDataSet();
  } else {
    if (ds.Active()) ds.Close();
    ds.FieldDefs().Clear();
    for (size_t i = 0; i < r.colunas.size(); ++i) ds.AddField(nomes[i], r.colunas[i].tipo, r.colunas[i].tamanho);
    ds.CreateDataSet();
    ds.SetnLogChanges(false);
    indice = IndiceDoTexto(sqlFinal, nomes);
  }
  for (const auto& linha : r.linhas) ds.AppendRecord(linha);
  ds.SetnLogChanges(true);
  if (!indice.empty()) ds.SetIndexFieldNames(indice);
  ds.First();
}

// The statement's text: the repository's own for a name, else the text
// given (a view of either, without a copy).
std::string_view TextoDoSQL(std::string_view nomeOuTexto) {
  if (!EhNomeDeSQL(nomeOuTexto)) return nomeOuTexto;
  std::string_view nome = nomeOuTexto;
  const auto ini = nome.find_first_not_of(" \t\r\n");
  nome.remove_prefix(ini == std::string_view::npos ? nome.size() : ini);
  nome = nome.substr(0, nome.find_last_not_of(" \t\r\n") + 1);
  if (TRepositorioSQL r = Repositorio())
    if (const std::string* t = r(nome)) return *t;
  throw Exception("Comando SQL \"" + std::string(nome) + "\" não encontrado no repositório");
}

// The text is a view of the caller's or of the repository's: it lives while
// the call that prepared it runs.
struct TPreparado {
  TnDMConexao* con;
  std::string_view texto;
  std::shared_ptr<const TSqlProcessado> p;
};

TPreparado Preparar(std::string_view textoOuNome, TnDMConexao* con) {
  TnDMConexao& c = ConexaoDe(con);
  const std::string_view texto = TextoDoSQL(textoOuNome);
  return {&c, texto, c.impl().Processar(texto)};
}

std::unique_ptr<TnClientDataSet> Abrir(const TPreparado& pr, std::vector<Variant> valores, TnDMConexao* conPedida) {
  detail::TResultado r = pr.con->impl().Rodar(*pr.p, valores, true);
  auto ds = std::make_unique<TnSQLClientDataSet>();
  ds->con = conPedida;
  ds->texto = pr.texto;
  ds->valores = std::move(valores);
  Preencher(*ds, r, pr.p->sql, false);
  return ds;
}

TnSQLClientDataSet& DeExecutarSQL(TnClientDataSet& ds) {
  auto* q = dynamic_cast<TnSQLClientDataSet*>(&ds);
  if (!q) throw Exception("RefreshSQL: o dataset não foi aberto por ExecutarSQL");
  return *q;
}

void Reexecutar(TnSQLClientDataSet& q, std::vector<Variant> valores, const TPreparado& pr) {
  detail::TResultado r = pr.con->impl().Rodar(*pr.p, valores, true);
  q.valores = std::move(valores);
  Preencher(q, r, pr.p->sql, true);
}

}  // namespace

bool AbertoPorExecutarSQL(const TnClientDataSet& ds) noexcept {
  return dynamic_cast<const TnSQLClientDataSet*>(&ds) != nullptr;
}

bool AbertoCom(const TnClientDataSet& ds, std::string_view textoOuNome, const Variant& valores) {
  auto* q = dynamic_cast<const TnSQLClientDataSet*>(&ds);
  if (!q || !q->Active() || q->texto != TextoDoSQL(textoOuNome)) return false;
  std::vector<Variant> v;
  if (valores.IsArray())
    v = valores.AsArray();
  else if (!valores.IsEmpty())
    v.push_back(valores);
  return v == q->valores;
}

void RegistrarRepositorioSQL(TRepositorioSQL repositorio) { Repositorio() = repositorio; }

std::string PegarSQL(std::string_view nomeOuTexto) { return std::string(TextoDoSQL(nomeOuTexto)); }

std::unique_ptr<TnClientDataSet> ExecutarSQL(std::string_view textoOuNome, const Variant& valores, bool, bool, int,
                                             std::string_view, TnDMConexao* con, bool) {
  TPreparado pr = Preparar(textoOuNome, con);
  return Abrir(pr, ValoresPorNome(*pr.p, valores), con);
}

std::unique_ptr<TnClientDataSet> ExecutarSQL(std::string_view textoOuNome, const TParams& params, bool, bool, int,
                                             std::string_view, TnDMConexao* con, bool) {
  TPreparado pr = Preparar(textoOuNome, con);
  return Abrir(pr, ValoresPorNome(*pr.p, params), con);
}

Variant ExecutarSQLValor(std::string_view textoOuNome, const Variant& valores, TnDMConexao* con) {
  TPreparado pr = Preparar(textoOuNome, con);
  detail::TResultado r = pr.con->impl().Rodar(*pr.p, ValoresPorNome(*pr.p, valores), true);
  if (r.linhas.empty() || r.linhas.front().empty()) return Variant::Null();
  return r.linhas.front().front();
}

void RefreshSQL(TnClientDataSet& ds, const Variant& valores, bool) {
  TnSQLClientDataSet& q = DeExecutarSQL(ds);
  TPreparado pr = Preparar(q.texto, q.con);
  Reexecutar(q, ValoresPorNome(*pr.p, valores), pr);
}

void RefreshSQL(TnClientDataSet& ds, const TParams& params, bool) {
  TnSQLClientDataSet& q = DeExecutarSQL(ds);
  TPreparado pr = Preparar(q.texto, q.con);
  Reexecutar(q, ValoresPorNome(*pr.p, params), pr);
}

void RefreshSQL(TnClientDataSet& ds) {
  TnSQLClientDataSet& q = DeExecutarSQL(ds);
  TPreparado pr = Preparar(q.texto, q.con);
  Reexecutar(q, q.valores, pr);
}

void CarregarSQLComLinhas(std::unique_ptr<TnClientDataSet>& ds, std::string_view textoOuNome, const TParams& params,
                          const std::vector<TFieldDef>& colunas, const std::vector<std::vector<Variant>>& linhas) {
  TnSQLClientDataSet* q = ds ? &DeExecutarSQL(*ds) : nullptr;
  TPreparado pr = Preparar(q ? std::string_view(q->texto) : textoOuNome, q ? q->con : nullptr);
  detail::TResultado r;
  r.colunas.reserve(colunas.size());
  for (const TFieldDef& c : colunas) r.colunas.push_back({c.Name, c.DataType, c.Size});
  r.linhas = linhas;
  if (q == nullptr) {
    auto novo = std::make_unique<TnSQLClientDataSet>();
    novo->texto = pr.texto;
    novo->valores = ValoresPorNome(*pr.p, params);
    Preencher(*novo, r, pr.p->sql, false);
    ds = std::move(novo);
    return;
  }
  q->valores = ValoresPorNome(*pr.p, params);
  Preencher(*q, r, pr.p->sql, true);
}

void SetarParamSQL(TnClientDataSet& ds, const Variant& valores) {
  TnSQLClientDataSet& q = DeExecutarSQL(ds);
  TPreparado pr = Preparar(q.texto, q.con);
  q.valores = ValoresPorNome(*pr.p, valores);
}

std::int64_t ExecutarSQLDireto(std::string_view textoOuNome, const Variant& valores, TnDMConexao* con) {
  TPreparado pr = Preparar(textoOuNome, con);
  return pr.con->impl().Rodar(*pr.p, ValoresPorNome(*pr.p, valores), false).afetadas;
}

std::int64_t ExecutarSQLDireto(std::string_view textoOuNome, const TParams& params, TnDMConexao* con) {
  TPreparado pr = Preparar(textoOuNome, con);
  return pr.con->impl().Rodar(*pr.p, ValoresPorNome(*pr.p, params), false).afetadas;
}

std::int64_t ExecutarSQLLote(std::string_view textoOuNome, const std::vector<std::vector<Variant>>& linhas,
                             TnDMConexao* con, bool adiavel) {
  if (linhas.empty()) return 0;
  TPreparado pr = Preparar(textoOuNome, con);
  const size_t n = pr.p->nomes.size();
  for (const auto& linha : linhas) {
    if (linha.size() > n)
      throw Exception("Foram informados " + std::to_string(linha.size()) + " valores para " + std::to_string(n) +
                      " parâmetros do comando");
    if (linha.size() < n) throw Exception("Parâmetro :" + pr.p->nomes[linha.size()] + " sem valor");
  }
  return pr.con->impl().RodarLote(*pr.p, linhas, adiavel);
}

std::int64_t ExecutarSQLLote(std::string_view textoOuNome, const std::vector<const TParams*>& linhas,
                             TnDMConexao* con, bool adiavel) {
  if (linhas.empty()) return 0;
  TPreparado pr = Preparar(textoOuNome, con);
  std::vector<std::vector<Variant>> valores;
  valores.reserve(linhas.size());
  for (const TParams* params : linhas) valores.push_back(ValoresPorNome(*pr.p, *params));
  return pr.con->impl().RodarLote(*pr.p, valores, adiavel);
}

namespace {
bool PodeAdiar(TnDMConexao& con) { return con.PegarTipoCon() == TTipoCon::PostgreSQL && con.impl().adiamentos > 0; }
}  // namespace

std::int64_t ExecutarSQLAdiavel(std::string_view textoOuNome, const Variant& valores, TnDMConexao* con) {
  TPreparado pr = Preparar(textoOuNome, con);
  if (!PodeAdiar(*pr.con)) return pr.con->impl().Rodar(*pr.p, ValoresPorNome(*pr.p, valores), false).afetadas;
  return pr.con->impl().RodarLote(*pr.p, {ValoresPorNome(*pr.p, valores)}, true);
}

std::int64_t ExecutarSQLAdiavel(std::string_view textoOuNome, const TParams& params, TnDMConexao* con) {
  TPreparado pr = Preparar(textoOuNome, con);
  if (!PodeAdiar(*pr.con)) return pr.con->impl().Rodar(*pr.p, ValoresPorNome(*pr.p, params), false).afetadas;
  return pr.con->impl().RodarLote(*pr.p, {ValoresPorNome(*pr.p, params)}, true);
}

void TnUtilSQL::CarregarSQL(std::unique_ptr<TnClientDataSet>& ds, std::string_view textoOuNome,
                            const Variant& valores, bool, bool, int, bool) {
  auto* q = dynamic_cast<TnSQLClientDataSet*>(ds.get());
  if (q && q->texto == TextoDoSQL(textoOuNome)) {
    RefreshSQL(*q, valores);
    return;
  }
  ds = ExecutarSQL(textoOuNome, valores);
}

std::string EmpresasGrupoCalculo(int grupo, std::string_view empresas, bool, TnGrupoEmpresas modo) {
  std::string sel(empresas);
  sel.erase(0, sel.find_first_not_of(" \t\r\n"));
  sel.erase(sel.find_last_not_of(" \t\r\n") + 1);
  if (grupo == 0) return sel;
  if (modo == TnGrupoEmpresas::Substituir) sel.clear();
  StrToInclusionExV(sel, tiNumeric);  // a typed selection must be valid
  auto ds = ExecutarSQL(
      "SELECT CODIGOEMPRESAPROC FROM GRUPOEMPRESA WHERE CODIGOGRUPOPROC = :CODIGOGRUPOPROC ORDER BY CODIGOEMPRESAPROC",
      Variant(grupo));
  std::vector<std::int64_t> codigos;
  for (ds->First(); !ds->Eof(); ds->Next()) codigos.push_back(ds->Fields(0)->AsLargeInt());
  std::string doGrupo = MontarInclusao(codigos);
  if (doGrupo.empty() && sel.empty()) return "-1";
  if (doGrupo.empty()) return sel;
  if (sel.empty()) return doGrupo;
  return doGrupo + ";" + sel;
}

std::unique_ptr<TnClientDataSet> CriarListaEmpresa(std::string_view empresas) {
  return ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA WHERE 1 = 1" +
                     FilterInterval("CODIGOEMPRESA", empresas, tiNumeric, 0, true, 0) + " ORDER BY CODIGOEMPRESA");
}

void ValidarIdentificadorSQL(std::string_view nome) {
  auto parte = [](std::string_view p) {
    if (p.empty() || !(std::isalpha(static_cast<unsigned char>(p[0])) || p[0] == '_')) return false;
    return std::all_of(p.begin(), p.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; });
  };
  size_t ponto = nome.find('.');
  bool ok = ponto == std::string_view::npos ? parte(nome) : parte(nome.substr(0, ponto)) && parte(nome.substr(ponto + 1));
  if (!ok) throw Exception("Nome inválido para o banco de dados: \"" + std::string(nome) + "\"");
}

std::int64_t ExecutarPorChaves(std::string_view sql, const std::vector<Variant>& chaves,
                               const std::function<void(const TnClientDataSet&)>& linha,
                               const std::vector<Variant>& antes, TnDMConexao* con) {
  // Parameters named apart from any of `sql`'s own.
  constexpr std::size_t kPorComando = 250;
  std::int64_t total = 0;
  for (std::size_t ini = 0; ini < chaves.size(); ini += kPorComando) {
    const std::size_t fim = std::min(chaves.size(), ini + kPorComando);
    std::string texto(sql);
    std::vector<Variant> valores(antes);
    for (std::size_t i = ini; i < fim; ++i) {
      texto += (i == ini ? ":PLCHAVE" : ", :PLCHAVE") + std::to_string(i - ini);
      valores.push_back(chaves[i]);
    }
    texto += ")";
    if (linha) {
      auto ds = ExecutarSQL(texto, Variant(std::move(valores)), true, false, -1, {}, con);
      for (; !ds->Eof(); ds->Next()) {
        linha(*ds);
        ++total;
      }
    } else {
      total += ExecutarSQLDireto(texto, Variant(std::move(valores)), con);
    }
  }
  return total;
}

}  // namespace pl
