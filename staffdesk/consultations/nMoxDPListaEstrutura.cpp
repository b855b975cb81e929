#include "staffdesk/consultations/nMoxDPListaEstrutura.h"

#include <algorithm>
#include <set>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DMCatalogo.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

constexpr const char* kSemCatalogo =
    "select CODIGOESTRUT ,TIPOCONTA ,(CODIGOESTRUT ||'   '|| DESCRESTRUT) DESCRESTRUT from ESTRUTURA order by "
    "CODIGOESTRUT, TIPOCONTA, DESCRESTRUT ";

std::string Texto(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? std::string() : f->AsString();
}

bool ComecaCom(const std::string& s, const std::string& prefixo) {
  return s.size() >= prefixo.size() && s.compare(0, prefixo.size(), prefixo) == 0;
}

bool SoDigitosEPontos(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

}  // namespace

const pl::ParamItemDef TnMoxDPListaEstrutura::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA",
     .Hint = "Informe uma empresa de cada vez"},
    {.Alias = "pTipoFiltro", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Classificação=2", .Visible = false,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pApelidoEstrut", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEstrut", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pTipoSelecao", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Ambas=0;Sintética=1;Analítica=2",
     .Visible = false},
    {.Alias = "pEstrutResult", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
};

TnMoxDPListaEstrutura::TnMoxDPListaEstrutura() = default;
TnMoxDPListaEstrutura::~TnMoxDPListaEstrutura() = default;

void TnMoxDPListaEstrutura::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                             const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "03 Consultas";
  a.SetCaption("Estruturas");
  a.MenuIndex = 1;
  a.ShortCut = 0x4000 | 0x2000 | 0x76;  // Ctrl+Shift+F7
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPListaEstrutura::FormParams() const { return Form; }

void TnMoxDPListaEstrutura::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FLista = std::make_unique<pl::TnClientDataSet>("nDBGrid");
  FLista->AddField("Controle", pl::ftString, 3);
  FLista->AddField("CodigoEstrut", pl::ftString, 20);
  FLista->AddField("Tipo", pl::ftString, 1);
  FLista->AddField("DescrEstrut", pl::ftString, 85);
  FLista->AddField("TipoConta", pl::ftString, 1);
  FLista->CreateDataSet();
  FLista->FieldByName("Controle")->DisplayLabel = " ";
  FLista->FieldByName("Tipo")->DisplayLabel = "Tipo";
  FLista->FieldByName("DescrEstrut")->DisplayLabel = "Classificação / Descrição";
}

void TnMoxDPListaEstrutura::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.CriarToolButton("Filtro", "Limpar o filtro e exibir todas as Estruturas", -1,
                       [this] { actLimparFiltroExecute(); }, "Ctrl+L");
  form.CriarToolButton("Pesquisar", "Pesquisa as Estruturas por palavra chave", -1, [this] { actPesquisarExecute(); },
                       "Enter");
  form.CriarToolButton("PesquisarNext", "Pesquisa próxima estrutura por palavra chave", -1,
                       [this] { actPesquisarNextExecute(); }, "F3");
  // Shown in picker mode only (a filter given), which the caller may set
  // after the form is built.
  form.CriarToolButton("Confirmar", "Confirmar seleção da Estrutura selecionada", -1, [this] { actConfirmarExecute(); },
                       "Ctrl+Enter")
      .Visible = !pl::Trim(Param("pTipoFiltro")).empty();
  // The grid's keys, as buttons of the headless form.
  form.CriarToolButton("Expandir", "Expande a estrutura (+)", -1, [this] { TeclaMais(false); }, "+");
  form.CriarToolButton("Recolher", "Recolhe a estrutura (-)", -1, [this] { TeclaMenos(false); }, "-");
  form.CriarToolButton("Todas", "Todas as estruturas (Ctrl +)", -1, [this] { TeclaMais(true); }, "Ctrl++");
  form.CriarToolButton("Grupos", "Grupos das estruturas (Ctrl -)", -1, [this] { TeclaMenos(true); }, "Ctrl+-");
  pl::TnGradeTela& g = form.CriarGrade(FLista.get(), "nDBGrid");
  g.ReadOnly = true;
  g.SetChave("CodigoEstrut;TipoConta");
  g.SetColunasOcultas("CodigoEstrut;TipoConta");
  if (pl::Trim(Param("pTipoFiltro")).empty()) EstrutSemFiltro();
}

std::unique_ptr<pl::TnClientDataSet> TnMoxDPListaEstrutura::EstrutDados() {
  auto copia = std::make_unique<pl::TnClientDataSet>("EstrutDados");
  for (const char* c : {"CODIGOESTRUT", "TIPOCONTA", "DESCRESTRUT"}) copia->AddField(c, pl::ftString, 120);
  copia->CreateDataSet();
  auto copiar = [&](pl::TnClientDataSet& origem) {
    for (origem.First(); !origem.Eof(); origem.Next())
      copia->AppendRecord({pl::Variant(Texto(origem, "CODIGOESTRUT")), pl::Variant(Texto(origem, "TIPOCONTA")),
                           pl::Variant(Texto(origem, "DESCRESTRUT"))});
  };
  if (pl::ClasseRegistrada("TnMoxDCEstrutura")) {
    pl::TnDMCatalogo* cat = pl::CriarDMCatalogo("TnMoxDCEstrutura");
    if (!cat->DataSet().Active()) cat->AbrirDados();
    copiar(cat->DataSet());
  } else {
    auto ds = pl::ExecutarSQL(kSemCatalogo);
    copiar(*ds);
  }
  copia->First();
  return copia;
}

void TnMoxDPListaEstrutura::Indexar() {
  FLista->SetIndexFieldNames("DescrEstrut;TipoConta");
  FLista->First();
}

void TnMoxDPListaEstrutura::Adicionar(pl::TnClientDataSet& o, const char* controleGrupo, const char* tipoGrupo,
                                      const char* tipoFolha) {
  const bool grupo = pl::Trim(Texto(o, "TIPOCONTA")) == "1";
  FLista->AppendRecord({pl::Variant(grupo ? controleGrupo : ""), pl::Variant(Texto(o, "CODIGOESTRUT")),
                        pl::Variant(grupo ? tipoGrupo : tipoFolha), pl::Variant(Texto(o, "DESCRESTRUT")),
                        pl::Variant(pl::Trim(Texto(o, "TIPOCONTA")))});
}

void TnMoxDPListaEstrutura::EstrutGrupos() {
  FLista->EmptyDataSet();
  auto o = EstrutDados();
  static const std::set<std::string> kTopo = {"01", "02", "03", "04", "05", "96", "97", "98", "99"};
  for (o->First(); !o->Eof(); o->Next())
    if (kTopo.count(Texto(*o, "CODIGOESTRUT"))) Adicionar(*o, "+", "S", "A");
  Indexar();
}

void TnMoxDPListaEstrutura::EstrutSemFiltro() {
  FLista->EmptyDataSet();
  auto o = EstrutDados();
  for (o->First(); !o->Eof(); o->Next()) Adicionar(*o, "-", "S", "");
  Indexar();
  RecolherTodos();
}

void TnMoxDPListaEstrutura::EstrutFiltroEstrut(const std::string& codigo, bool vazio) {
  if (vazio) FLista->EmptyDataSet();
  auto o = EstrutDados();
  for (o->First(); !o->Eof(); o->Next())
    if (ComecaCom(Texto(*o, "CODIGOESTRUT"), codigo)) Adicionar(*o, "-", "S", "");
  Indexar();
  if (FLista->IsEmpty() && pl::StrToIntDef(pl::Trim(Param("pTipoFiltro")), 0) != 0) {
    EstrutGrupos();
    Msg(pl::ntMsgInformacao, "Estrutura não encontrada!");
  }
}

void TnMoxDPListaEstrutura::EstrutFiltroEstrutSintetica(const std::string& codigo, bool vazio) {
  if (vazio) FLista->EmptyDataSet();
  auto o = EstrutDados();
  for (o->First(); !o->Eof(); o->Next()) {
    const std::string c = Texto(*o, "CODIGOESTRUT");
    if (!ComecaCom(c, codigo)) continue;
    const bool filho = pl::RetirarUltimoNivelClassificacao(c) == codigo;
    const bool folhaMesmoCodigo = c == codigo && pl::Trim(Texto(*o, "TIPOCONTA")) == "2";
    if (filho || folhaMesmoCodigo) Adicionar(*o, "+", "S", "");
  }
  Indexar();
}

void TnMoxDPListaEstrutura::EstrutFiltroApelido(const std::string& descricao, bool vazio) {
  if (vazio) FLista->EmptyDataSet();
  const std::string texto = pl::Trim(descricao);
  const std::string minusculo = pl::LowerCase(texto);
  auto o = EstrutDados();
  std::vector<std::string> grupos;
  std::string ultimo;
  int exatos = 0;
  for (o->First(); !o->Eof(); o->Next()) {
    if (pl::Trim(Texto(*o, "TIPOCONTA")) != "2") continue;
    const std::string d = Texto(*o, "DESCRESTRUT");
    if (pl::LowerCase(d).find(minusculo) == std::string::npos) continue;
    if (d.find(texto) != std::string::npos) ++exatos;
    Adicionar(*o, "", "", "");
    ultimo = Texto(*o, "CODIGOESTRUT");
    for (std::string c = ultimo; !c.empty(); c = pl::RetirarUltimoNivelClassificacao(c))
      if (std::find(grupos.begin(), grupos.end(), c) == grupos.end()) grupos.push_back(c);
  }
  if (exatos == 1 || FLista->RecordCount() == 1) {
    SetControlValues("pEstrutResult", ultimo);
    return;
  }
  for (o->First(); !o->Eof(); o->Next())
    if (pl::Trim(Texto(*o, "TIPOCONTA")) == "1" &&
        std::find(grupos.begin(), grupos.end(), Texto(*o, "CODIGOESTRUT")) != grupos.end())
      Adicionar(*o, "-", "S", "");
  Indexar();
  if (FLista->IsEmpty() && pl::StrToIntDef(pl::Trim(Param("pTipoFiltro")), 0) != 0) {
    EstrutGrupos();
    Msg(pl::ntMsgInformacao, "Descrições das Estruturas não encontrado!");
  }
}

bool TnMoxDPListaEstrutura::LocalizarCodigo(const std::string& codigo) {
  for (FLista->First(); !FLista->Eof(); FLista->Next())
    if (Texto(*FLista, "CodigoEstrut") == codigo && Texto(*FLista, "TipoConta") == "1") return true;
  for (FLista->First(); !FLista->Eof(); FLista->Next())
    if (Texto(*FLista, "CodigoEstrut") == codigo) return true;
  return false;
}

void TnMoxDPListaEstrutura::ExcluirCodigoEstrut(std::string codigo, bool manterPosicao) {
  if (manterPosicao) codigo = Texto(*FLista, "CodigoEstrut");
  // Every row under the code (its description begins with it) but the
  // group row of the code itself.
  FLista->First();
  while (!FLista->Eof()) {
    const bool doCodigo = Texto(*FLista, "CodigoEstrut") == codigo && Texto(*FLista, "TipoConta") == "1";
    if (ComecaCom(Texto(*FLista, "DescrEstrut"), codigo) && !doCodigo)
      FLista->Delete();
    else
      FLista->Next();
  }
  if (manterPosicao) LocalizarCodigo(codigo);
}

void TnMoxDPListaEstrutura::IncluirCodigoEstrut(std::string codigo, bool manterPosicao) {
  if (manterPosicao) codigo = Texto(*FLista, "CodigoEstrut");
  EstrutFiltroEstrutSintetica(codigo, false);
  if (manterPosicao) LocalizarCodigo(codigo);
}

void TnMoxDPListaEstrutura::RecolherTodos() {
  FLista->First();
  while (!FLista->Eof()) {
    if (Texto(*FLista, "TipoConta") == "1" && Texto(*FLista, "Controle") == "-") {
      FLista->Edit();
      FLista->FieldByName("Controle")->SetAsString("+");
      FLista->Post();
      ExcluirCodigoEstrut({}, true);
    }
    FLista->Next();
  }
  FLista->First();
}

void TnMoxDPListaEstrutura::TeclaMais(bool ctrl) {
  if (ctrl) return EstrutSemFiltro();
  if (FLista->IsEmpty() || Texto(*FLista, "TipoConta") != "1" || Texto(*FLista, "Controle") != "+") return;
  FLista->Edit();
  FLista->FieldByName("Controle")->SetAsString("-");
  FLista->Post();
  IncluirCodigoEstrut({}, true);
}

void TnMoxDPListaEstrutura::TeclaMenos(bool ctrl) {
  if (ctrl) return EstrutGrupos();
  if (FLista->IsEmpty() || Texto(*FLista, "TipoConta") != "1" || Texto(*FLista, "Controle") != "-") return;
  FLista->Edit();
  FLista->FieldByName("Controle")->SetAsString("+");
  FLista->Post();
  ExcluirCodigoEstrut({}, true);
}

bool TnMoxDPListaEstrutura::PesquisarChave(const std::string& chave) {
  const std::string c = pl::LowerCase(chave);
  const bool porCodigo = SoDigitosEPontos(c);
  for (; !FLista->Eof(); FLista->Next()) {
    const std::string d = pl::LowerCase(Texto(*FLista, "DescrEstrut"));
    if (porCodigo ? ComecaCom(d, c) : d.find(c) != std::string::npos) return true;
  }
  return false;
}

void TnMoxDPListaEstrutura::Pesquisar(bool proxima) {
  std::string texto = FUltPesquisa;
  if (!proxima) {
    texto = pl::nInputBox("Pesquisar...", "Informe um texto para pesquisa:", FUltPesquisa);
    if (texto.empty()) return;
    FUltPesquisa = texto;
  }
  const int inicio = FLista->RecNo();
  if (proxima) FLista->Next();
  if (!PesquisarChave(FUltPesquisa)) {
    if (inicio > 0) FLista->SetRecNo(inicio);
    Msg(pl::ntMsgInformacao, "Texto não encontrado!!");
  }
}

void TnMoxDPListaEstrutura::actPesquisarExecute() { Pesquisar(false); }

void TnMoxDPListaEstrutura::actPesquisarNextExecute() { Pesquisar(!FUltPesquisa.empty()); }

void TnMoxDPListaEstrutura::actLimparFiltroExecute() {
  if (pl::StrToIntDef(pl::Trim(Param("pTipoFiltro")), 0) != 2) return;
  if (!pl::Trim(Param("pCodigoEstrut")).empty()) {
    FFiltroInicial = Param("pCodigoEstrut");
    SetControlValues("pCodigoEstrut", " ");
  } else {
    SetControlValues("pCodigoEstrut", FFiltroInicial);
  }
  Executar();
}

void TnMoxDPListaEstrutura::actConfirmarExecute() {
  if (pl::Trim(Param("pTipoFiltro")).empty() || FLista->IsEmpty()) return;
  const int selecao = pl::StrToIntDef(pl::Trim(Param("pTipoSelecao")), 0);
  const bool grupo = Texto(*FLista, "TipoConta") == "1";
  if (selecao == 1 && !grupo) throw pl::Exception("Selecione uma conta contábil do tipo Sintética!");
  if (selecao == 2 && grupo) throw pl::Exception("Selecione uma conta contábil do tipo Analítica!");
  SetControlValues("pEstrutResult", Texto(*FLista, "CodigoEstrut"));
}

void TnMoxDPListaEstrutura::Executar() {
  pl::TnDMDovodOroza::Executar();
  if (pl::TnToolButton* b = GetForm().Botao("Confirmar")) b->Visible = !pl::Trim(Param("pTipoFiltro")).empty();
  SetControlValues("pEstrutResult", " ");
  switch (pl::StrToIntDef(pl::Trim(Param("pTipoFiltro")), 0)) {
    case 1: {
      const std::string d = pl::Trim(Param("pApelidoEstrut"));
      if (!d.empty())
        EstrutFiltroApelido(pl::UpperCase(d), true);
      else
        EstrutSemFiltro();
      break;
    }
    case 2: {
      const std::string c = pl::UpperCase(pl::Trim(Param("pCodigoEstrut")));
      if (!c.empty())
        EstrutFiltroEstrut(c, true);
      else
        EstrutSemFiltro();
      break;
    }
    default: break;
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPListaEstrutura);
