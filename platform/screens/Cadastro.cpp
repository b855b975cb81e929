#include "platform/screens/Cadastro.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Saidas.h"

namespace pl {

namespace {
thread_local TnDMClientDataSetCadastro* gCadastroGlobal = nullptr;
}  // namespace

TnDMClientDataSetCadastro* DMCadastroGlobal() noexcept { return gCadastroGlobal; }


namespace {

using json = nlohmann::json;

std::string Texto(const json& j, const char* nome) {
  auto it = j.find(nome);
  return it == j.end() || it->is_null() ? std::string() : it->get<std::string>();
}
bool Booleano(const json& j, const char* nome, bool padrao) {
  auto it = j.find(nome);
  return it == j.end() || it->is_null() ? padrao : it->get<bool>();
}
std::optional<bool> BooleanoOpcional(const json& j, const char* nome) {
  auto it = j.find(nome);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return it->get<bool>();
}
std::optional<double> NumeroOpcional(const json& j, const char* nome) {
  auto it = j.find(nome);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return it->get<double>();
}

TnColunaCadastro LerColuna(const json& j) {
  TnColunaCadastro c;
  c.Nome = UpperCase(Texto(j, "nome"));
  c.Rotulo = Texto(j, "rotulo");
  c.Dicionario = Texto(j, "dicionario");
  c.Visivel = Booleano(j, "visivel", true);
  c.Obrigatorio = Booleano(j, "obrigatorio", false);
  c.AutoIncrementar = Booleano(j, "autoIncrementar", false);
  c.Maiusculas = Booleano(j, "maiusculas", false);
  c.SomenteLeitura = Booleano(j, "somenteLeitura", false);
  if (auto it = j.find("tamanho"); it != j.end()) c.Tamanho = it->get<int>();
  c.Minimo = NumeroOpcional(j, "minimo");
  c.Maximo = NumeroOpcional(j, "maximo");
  c.MensagemFaixa = Texto(j, "mensagemFaixa");
  c.Padrao = Texto(j, "padrao");
  c.Mascara = Texto(j, "mascara");
  c.Dica = Texto(j, "dica");
  c.Opcoes = Texto(j, "opcoes");
  c.LinkChave = Texto(j, "linkChave");
  c.LinkCadastro = Texto(j, "linkCadastro");
  c.LinkConsulta = Texto(j, "linkConsulta");
  c.LinkResultado = Texto(j, "linkResultado");
  return c;
}

TnMenuCadastro LerMenu(const json& j) {
  TnMenuCadastro m;
  m.Categoria = Texto(j, "categoria");
  m.Caption = Texto(j, "caption");
  if (auto it = j.find("ordem"); it != j.end() && !it->is_null()) m.Ordem = it->get<int>();
  m.CriarMenu = BooleanoOpcional(j, "criarMenu");
  m.ControlaDireito = BooleanoOpcional(j, "controlaDireito");
  m.OpcaoHost = BooleanoOpcional(j, "opcaoHost");
  const std::string marca = Texto(j, "marca");
  m.Marca = marca.empty() ? 0 : marca[0];
  m.Pai = Texto(j, "pai");
  m.SegundaOpcaoLink = Booleano(j, "segundaOpcaoLink", false);
  if (auto it = j.find("imageIndex"); it != j.end()) m.ImageIndex = it->get<int>();
  m.AreaTrabalho = Texto(j, "areaTrabalho");
  return m;
}

TnDefCadastro LerMembro(const json& j) {
  TnDefCadastro d;
  d.Classe = Texto(j, "classe");
  d.TipoObjeto = j.value("tipoObjeto", 1);
  d.Base = j.value("base", std::string("TnDMClientDataSet"));
  d.Tabela = UpperCase(Texto(j, "tabela"));
  d.SQL = Texto(j, "sql");
  d.Caption = Texto(j, "caption");
  d.CadCons = Texto(j, "cadCons");
  d.TipoForm = Texto(j, "tipoForm");
  if (auto it = j.find("chave"); it == j.end() || it->is_null())
    d.ChaveDaBase = true;
  else
    d.Chave = it->get<std::string>();
  d.ChaveTabela = Texto(j, "chaveTabela");
  if (auto it = j.find("verificaSelecao"); it == j.end() || it->is_null())
    d.VerificaSelecaoDaBase = true;
  else
    d.VerificaSelecao = it->get<std::string>();
  d.Ordem = Texto(j, "ordem");
  d.OrdemCaption = Texto(j, "ordemCaption");
  d.Atributos = Texto(j, "atributos");
  d.Pacote = Texto(j, "pacote");
  if (auto it = j.find("relatorios"); it != j.end())
    for (const auto& r : *it) d.Relatorios.push_back(r.get<std::string>());
  d.MostrarHelp = Booleano(j, "mostrarHelp", true);
  d.LimparOpcaoModulo = Booleano(j, "limparOpcaoModulo", false);
  if (auto it = j.find("widgets"); it != j.end() && !it->is_null()) d.Widgets = it->dump();
  d.VarianteDe = Texto(j, "varianteDe");
  d.ClassePropria = Booleano(j, "classePropria", false);
  if (auto it = j.find("colunas"); it != j.end())
    for (const auto& c : *it) d.Colunas.push_back(LerColuna(c));
  if (auto it = j.find("indices"); it != j.end())
    for (const auto& i : *it)
      d.Indices.push_back({Texto(i, "nome"), Texto(i, "campos"), Booleano(i, "descendente", false)});
  if (auto it = j.find("menus"); it != j.end())
    for (const auto& m : *it) d.Menus.push_back(LerMenu(m));
  return d;
}

// Position of a top-level keyword (outside parentheses and quotes), -1 when none.
long PosicaoPalavra(std::string_view sql, std::string_view palavra, bool ultima) {
  const std::string alto = UpperCase(sql);
  long r = -1;
  int nivel = 0;
  bool aspas = false;
  for (std::size_t i = 0; i < alto.size(); ++i) {
    const char c = alto[i];
    if (c == '\'') aspas = !aspas;
    if (aspas) continue;
    if (c == '(') ++nivel;
    if (c == ')') --nivel;
    if (nivel != 0) continue;
    if (alto.compare(i, palavra.size(), palavra) == 0 &&
        (i == 0 || std::isspace(static_cast<unsigned char>(alto[i - 1]))) &&
        (i + palavra.size() >= alto.size() ||
         std::isspace(static_cast<unsigned char>(alto[i + palavra.size()])))) {
      r = static_cast<long>(i);
      if (!ultima) return r;
    }
  }
  return r;
}

bool TerminaCom(std::string_view s, std::string_view fim) {
  return s.size() >= fim.size() && SameText(s.substr(s.size() - fim.size()), fim);
}

// The selection's value of an item (external variable "g" + item).
Variant ValorSelecao(const std::string& item) {
  const std::string texto = Trim(PegarValorExternalVar("g" + item));
  if (texto.empty()) return Variant::Null();
  if (TerminaCom(item, "_MAIORIGUAL")) {
    TDateTime d = 0;
    if (TryStrToDateTime(texto, d)) return Variant::FromDate(d);
    return Variant(texto);
  }
  bool numero = true;
  for (char c : texto) numero = numero && (std::isdigit(static_cast<unsigned char>(c)) || c == '-');
  if (numero) return Variant(static_cast<std::int64_t>(std::stoll(texto)));
  return Variant(texto);
}

// The catalogue module of a registration: its dataset is the registration's
// rows, opened by the registration's own query.
class TnCatalogoDoCadastro : public TnDMCatalogo {
 public:
  explicit TnCatalogoDoCadastro(TnDMClientDataSetCadastro& dono) : dono_(dono) {}
  void Assumir(std::unique_ptr<TnClientDataSet> ds) { cds_ = std::move(ds); }
  void AbrirDados() override { dono_.Refresh(); }

 private:
  TnDMClientDataSetCadastro& dono_;
};

bool EhNuloOuVazio(const TField& f) {
  return f.IsNull() || (IsTextFieldType(f.DataType()) && Trim(f.AsString()).empty());
}

}  // namespace

// --- definitions -----------------------------------------------------------------------------

const TnColunaCadastro* TnDefCadastro::Coluna(std::string_view nome) const {
  for (const auto& c : Colunas)
    if (SameText(c.Nome, nome)) return &c;
  return nullptr;
}

std::vector<TnDefCadastro> LerDefinicoesCadastro(std::string_view texto, std::string_view origem) {
  json raiz;
  try {
    raiz = json::parse(texto.begin(), texto.end());
  } catch (const std::exception& e) {
    throw Exception("Arquivo de cadastros " + std::string(origem) + " inválido: " + e.what());
  }
  if (!raiz.is_array())
    throw Exception("Arquivo de cadastros " + std::string(origem) + " inválido: falta a lista de membros.");
  std::vector<TnDefCadastro> r;
  for (const auto& j : raiz) {
    TnDefCadastro d;
    try {
      d = LerMembro(j);
    } catch (const std::exception& e) {
      throw Exception("Arquivo de cadastros " + std::string(origem) + ": membro " + Texto(j, "classe") +
                      " inválido: " + e.what());
    }
    const bool variante = !d.VarianteDe.empty();
    if (d.Classe.empty() || (!variante && (d.Caption.empty() || d.SQL.empty())))
      throw Exception("Arquivo de cadastros " + std::string(origem) + ": membro " +
                      (d.Classe.empty() ? std::string("sem classe") : d.Classe) +
                      " sem classe, título ou SQL.");
    r.push_back(std::move(d));
  }
  return r;
}

void GerarActionsCadastro(const TnDefCadastro& def, const TnClassInfo& classe, TnActionList& lista,
                          const TnNotifyEvent& onExecute) {
  const bool consulta = def.TipoObjeto == 2;
  for (const TnMenuCadastro& m : def.Menus) {
    TnAction& a = NovaAction(classe, lista, onExecute);
    a.Category = m.Categoria;
    a.SetCaption(m.Caption);
    if (m.Ordem) a.MenuIndex = *m.Ordem;
    if (m.ImageIndex >= 0) a.ImageIndex = m.ImageIndex;
    a.VerificaSelecao = classe.VerificaSelecao();
    if (m.ControlaDireito)
      a.SetControlaDireito(*m.ControlaDireito);
    else if (consulta)
      a.SetControlaDireito(false);
    if (m.CriarMenu)
      a.CriarMenu = *m.CriarMenu;
    else if (consulta)
      a.CriarMenu = false;
    if (m.OpcaoHost) a.CriarHTTP = *m.OpcaoHost;
    if (m.Marca == 'A') a.DireitoProprio = false;
    if (!m.AreaTrabalho.empty() && !EhCloud()) a.ClassAreaTrabalho = m.AreaTrabalho;
    if (!m.Pai.empty()) a.Hash = TnActionList::GetHashComp(m.Pai);
  }
}

TnSQLPreparado PrepararSQLSelecao(std::string_view sql, std::string_view verificaSelecao,
                                  std::string_view qualificador) {
  TnSQLPreparado r;
  r.Texto = std::string(sql);
  std::string condicao;
  for (const std::string& parte : StrToStrArray(verificaSelecao, ";")) {
    std::string item = UpperCase(Trim(parte));
    // "A, B" also separates fields.
    for (const std::string& sub : StrToStrArray(item, ",")) {
      const std::string nome = Trim(sub);
      if (nome.empty()) continue;
      std::string c;
      if (TerminaCom(nome, "_MAIORIGUAL"))
        c = std::string(qualificador) + "." + nome.substr(0, nome.size() - 11) + ">=:" + nome;
      else
        c = std::string(qualificador) + "." + nome + " = :" + nome;
      condicao += (condicao.empty() ? "" : " AND ") + c;
      r.Parametros.push_back(nome);
    }
  }
  if (condicao.empty()) return r;
  r.Texto = AcrescentarCondicaoSQL(r.Texto, condicao);
  return r;
}

std::string AcrescentarCondicaoSQL(std::string_view sql, std::string_view condicao) {
  const std::string texto(sql);
  if (Trim(condicao).empty()) return texto;
  const long ordem = PosicaoPalavra(texto, "ORDER", true);
  std::string antes = ordem < 0 ? texto : texto.substr(0, static_cast<std::size_t>(ordem));
  const std::string depois = ordem < 0 ? std::string() : texto.substr(static_cast<std::size_t>(ordem));
  while (!antes.empty() && std::isspace(static_cast<unsigned char>(antes.back()))) antes.pop_back();
  const bool temWhere = PosicaoPalavra(antes, "WHERE", false) >= 0;
  return antes + (temWhere ? " AND (" + std::string(condicao) + ")" : " WHERE " + std::string(condicao)) +
         (depois.empty() ? "" : " " + depois);
}

// --- the module --------------------------------------------------------------------------------

TnDMClientDataSetCadastro::TnDMClientDataSetCadastro(const TnDefCadastro& def)
    : Relatorios(def.Relatorios),
      MostrarHelp(def.MostrarHelp),
      def_(def),
      catalogo_(std::make_unique<TnCatalogoDoCadastro>(*this)) {}

TnDMCatalogo& TnDMClientDataSetCadastro::ModuloCatalogo() { return *catalogo_; }

TnDMClientDataSetCadastro::~TnDMClientDataSetCadastro() = default;

TnClientDataSet& TnDMClientDataSetCadastro::nClientDataSet() {
  if (!dados_) throw Exception(def_.Classe + ": os dados não foram abertos.");
  return *dados_;
}

TField& TnDMClientDataSetCadastro::Campo(std::string_view nome) {
  return *nClientDataSet().FieldByName(nome);
}

void TnDMClientDataSetCadastro::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  GetForm().Caption = def_.Caption;
  if (def_.LimparOpcaoModulo) OpcaoModulo = false;
  Refresh();
}

std::string TnDMClientDataSetCadastro::QualificadorSelecao() const {
  if (def_.Tabela.empty() || UpperCase(def_.SQL).find("T_T") != std::string::npos) return "T_T";
  return def_.Tabela;
}

void TnDMClientDataSetCadastro::PrepararSQL() {
  TnSQLPreparado p = PrepararSQLSelecao(def_.SQL, PegarVerificaSelecaoCadastro(), QualificadorSelecao());
  CommandText = std::move(p.Texto);
  parametros_ = std::move(p.Parametros);
}

std::unique_ptr<TnClientDataSet> TnDMClientDataSetCadastro::LinhasComCondicao(std::string_view condicao) {
  PrepararSQL();
  std::vector<Variant> valores;
  for (const std::string& p : parametros_) valores.push_back(ValorParametro(p));
  const std::string texto = Trim(condicao).empty() ? CommandText
                                                   : AcrescentarCondicaoSQL(CommandText, "(" + Trim(condicao) + ")");
  return ExecutarSQL(texto, valores.empty() ? Variant() : Variant(valores));
}

void TnDMClientDataSetCadastro::Refresh() {
  TnDMDovodOroza::Refresh();
  PrepararSQL();
  std::vector<Variant> valores;
  for (const std::string& p : parametros_) valores.push_back(ValorParametro(p));
  const Variant v = valores.empty() ? Variant() : Variant(valores);
  if (dados_) {
    // The grid of the form keeps the same dataset.
    RefreshSQL(*dados_, v);
    nDatasource = dados_;
    return;
  }
  static_cast<TnCatalogoDoCadastro&>(*catalogo_).Assumir(ExecutarSQL(CommandText, v));
  dados_ = &catalogo_->DataSet();
  dados_->SetName(def_.Classe);
  for (const TnColunaCadastro& c : def_.Colunas) {
    if (TField* f = dados_->FindField(c.Nome)) {
      f->Visible = c.Visivel;
      f->Required = c.Obrigatorio;
      if (!c.Rotulo.empty()) f->DisplayLabel = c.Rotulo;
    }
  }
  for (const TnIndiceCadastro& i : def_.Indices) {
    // An order on a column the query lacks is left out rather than failing the look-up.
    bool ok = true;
    for (const std::string& campo : StrToStrArray(i.Campos, ";")) ok = ok && dados_->FindField(Trim(campo));
    if (ok) dados_->AddIndex(i.Nome, i.Campos, i.Descendente ? i.Campos : std::string());
  }
  nDatasource = dados_;
}

void TnDMClientDataSetCadastro::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  TnGradeTela& g = form.CriarGrade(dados_, def_.Tabela.empty() ? def_.Classe : def_.Tabela);
  grade_ = &g;
  g.Caption = def_.Caption;
  g.SetChave(def_.ChaveGrade());
  // The key of a stored row cannot change (a new row sets it).
  if (!def_.ChaveGrade().empty()) g.SetColunasReadOnly(def_.ChaveGrade());
  for (const TnColunaCadastro& c : def_.Colunas) {
    if (!dados_->FindField(c.Nome)) continue;
    if (!c.Visivel) g.SetColunasOcultas(c.Nome);
    if (c.SomenteLeitura) g.SetColunasReadOnly(c.Nome);
    if (!c.Dicionario.empty()) g.SetDicionarioColuna(c.Nome, c.Dicionario);
  }
  g.OnNewRecord = [this](TnClientDataSet& ds) {
    nClientDataSetBeforeInsert(ds);
    // A new row belongs to the current selection (its company...).
    for (const std::string& p : parametros_)
      if (!TerminaCom(p, "_MAIORIGUAL"))
        if (TField* f = ds.FindField(p); f && f->IsNull()) {
          const Variant v = ValorSelecao(p);
          if (!v.IsNull()) f->SetValue(v);
        }
    for (const TnColunaCadastro& c : def_.Colunas)
      if (!c.Padrao.empty())
        if (TField* f = ds.FindField(c.Nome)) f->SetAsString(c.Padrao);
  };
  g.BeforePost = [this](TnClientDataSet& ds) { AntesDeGravar(ds); };
  g.BeforeDelete = [this](TnClientDataSet& ds) { Excluir(ds); };
  AplicarAcoes();
}

void TnDMClientDataSetCadastro::ValidarDado() { TnDMDovodOroza::ValidarDado(); }

Variant TnDMClientDataSetCadastro::ValorParametro(const std::string& nome) const { return ValorSelecao(nome); }

std::string TnDMClientDataSetCadastro::FiltrarConsultaColuna(std::string_view coluna,
                                                             std::string filtro) const {
  if (FiltroConsultaColuna) FiltroConsultaColuna(coluna, filtro);
  return filtro;
}

void TnDMClientDataSetCadastro::HabilitaDesabilitaActions(std::initializer_list<int> acoes, bool habilitar) {
  for (int a : acoes)
    if (a >= 0 && a < 4) acoes_[a] = habilitar;
  AplicarAcoes();
}

bool TnDMClientDataSetCadastro::AcaoHabilitada(int acao) const {
  return acao >= 0 && acao < 4 && acoes_[acao];
}

void TnDMClientDataSetCadastro::AplicarAcoes() {
  if (!grade_) return;
  // A registration's form edits its table; a look-up's grid only lists it.
  const bool cadastro = !StartsText("ntfCon", def_.TipoForm) && !def_.Tabela.empty();
  grade_->PermiteIncluir = cadastro && acoes_[adsInserir] && acoes_[adsGravar];
  grade_->PermiteExcluir = cadastro && acoes_[adsExcluir];
  // A grid that only deletes (a look-up over the rows other screens write) is not read-only.
  grade_->ReadOnly = !cadastro || !(acoes_[adsEditar] || acoes_[adsInserir] || acoes_[adsExcluir]) ||
                     !acoes_[adsGravar];
}

void TnDMClientDataSetCadastro::AntesDeGravar(TnClientDataSet& ds) {
  const bool inclusao = ds.State() == TDataSetState::dsInsert;
  if (!inclusao && !acoes_[adsEditar]) throw Exception(def_.Caption + ": as linhas não podem ser alteradas.");
  // The column checks of the form, in column order.
  for (const TnColunaCadastro& c : def_.Colunas) {
    TField* f = ds.FindField(c.Nome);
    if (!f) continue;
    if (c.Maiusculas && !f->IsNull()) f->SetAsString(UpperCase(f->AsString()));
    if (c.AutoIncrementar && inclusao && EhNuloOuVazio(*f)) {
      // The next free code among the rows of the leading key columns.
      std::string onde;
      std::vector<Variant> valores;
      for (const std::string& k : StrToStrArray(def_.ChaveGrade(), ";")) {
        const std::string campo = UpperCase(Trim(k));
        if (SameText(campo, c.Nome)) break;
        TField* kf = ds.FindField(campo);
        if (!kf || kf->IsNull()) continue;
        onde += std::string(onde.empty() ? " WHERE " : " AND ") + campo + " = :" + campo;
        valores.push_back(kf->AsVariant());
      }
      auto r = ExecutarSQL("SELECT MAX(" + c.Nome + ") FROM " + def_.Tabela + onde,
                           valores.empty() ? Variant() : Variant(valores));
      f->SetAsLargeInt((r->Eof() || r->Fields(0)->IsNull() ? 0 : r->Fields(0)->AsLargeInt()) + 1);
    }
    const std::string rotulo = c.Rotulo.empty() ? c.Nome : c.Rotulo;
    if (c.Obrigatorio && EhNuloOuVazio(*f)) throw EnField(*f, "O campo " + rotulo + " é obrigatório");
    if (!f->IsNull() && (c.Minimo || c.Maximo) &&
        (IsIntegerFieldType(f->DataType()) || IsFloatFieldType(f->DataType()))) {
      const double v = f->AsFloat();
      if ((c.Minimo && v < *c.Minimo) || (c.Maximo && v > *c.Maximo))
        throw EnField(*f, c.MensagemFaixa.empty()
                              ? "O valor do campo " + rotulo + " está fora da faixa permitida."
                              : c.MensagemFaixa);
    }
    if (c.Tamanho > 0 && IsTextFieldType(f->DataType()) && Length(f->AsString()) > c.Tamanho)
      throw EnField(*f,
                    "O campo " + rotulo + " aceita no máximo " + std::to_string(c.Tamanho) + " caracteres.");
  }
  gravando_ = true;
  TnDMClientDataSetCadastro* const anterior = gCadastroGlobal;
  gCadastroGlobal = this;
  try {
    ValidarDado();
  } catch (...) {
    gravando_ = false;
    gCadastroGlobal = anterior;
    throw;
  }
  gravando_ = false;
  gCadastroGlobal = anterior;
  bool aplicado = false;
  nDataSetProviderBeforeUpdateRecord(ds, inclusao, aplicado);
  if (!aplicado) {
    // Only the table's own columns are written; the key finds the row.
    std::vector<std::string> colunas, chave;
    for (const TnColunaCadastro& c : def_.Colunas)
      if (ds.FindField(c.Nome)) colunas.push_back(c.Nome);
    for (const std::string& k : StrToStrArray(def_.ChaveGrade(), ";"))
      if (!Trim(k).empty()) chave.push_back(UpperCase(Trim(k)));
    std::vector<Variant> valores;
    std::string sql;
    if (inclusao) {
      std::string nomes, params;
      for (const std::string& c : colunas) {
        nomes += (nomes.empty() ? "" : ", ") + c;
        params += (params.empty() ? ":" : ", :") + c;
        valores.push_back(ds.FieldByName(c)->AsVariant());
      }
      sql = "INSERT INTO " + def_.Tabela + " (" + nomes + ") VALUES (" + params + ")";
    } else {
      std::string sets, onde;
      for (const std::string& c : colunas) {
        if (std::find(chave.begin(), chave.end(), c) != chave.end()) continue;
        sets += (sets.empty() ? "" : ", ") + c + " = :" + c;
        valores.push_back(ds.FieldByName(c)->AsVariant());
      }
      for (const std::string& k : chave) {
        onde += (onde.empty() ? "" : " AND ") + k + " = :K_" + k;
        valores.push_back(ds.FieldByName(k)->AsVariant());
      }
      if (sets.empty()) return;
      sql = "UPDATE " + def_.Tabela + " SET " + sets + " WHERE " + onde;
    }
    if (ExecutarSQLDireto(sql, Variant(valores)) == 0 && !inclusao)
      throw Exception(def_.Caption + ": a linha alterada não existe mais no banco de dados.");
  }
  nDataSetProviderAfterUpdateRecord(ds, inclusao);
}

void TnDMClientDataSetCadastro::Excluir(TnClientDataSet& ds) {
  if (!acoes_[adsExcluir]) throw Exception(def_.Caption + ": as linhas não podem ser excluídas.");
  nClientDataSetBeforeDelete(ds);
  std::string onde;
  std::vector<Variant> valores;
  for (const std::string& k : StrToStrArray(def_.ChaveGrade(), ";")) {
    const std::string campo = UpperCase(Trim(k));
    if (campo.empty()) continue;
    onde += (onde.empty() ? "" : " AND ") + campo + " = :" + campo;
    valores.push_back(ds.FieldByName(campo)->AsVariant());
  }
  if (onde.empty()) throw Exception(def_.Caption + ": o cadastro não tem chave para excluir a linha.");
  ExecutarSQLDireto("DELETE FROM " + def_.Tabela + " WHERE " + onde, Variant(valores));
}

std::vector<std::string> TnDMClientDataSetCadastro::GravarSaidas() {
  // The rows under the member's own name: one generic class serves many.
  std::vector<std::string> r;
  if (dados_) r.push_back(GravarDataSet(*dados_, def_.Classe));
  return r;
}

std::string TnDMClientDataSetBasePesqVrozWeb::MontarNomeTabelaVinculadaComEmpresa(std::string_view) const {
  throw Exception(
      "TnDMClientDataSetBasePesqVrozWeb.MontarNomeTabelaVinculadaComEmpresa: não disponível ainda");
}

}  // namespace pl
