#include "staffdesk/esocialimport/workspace/nMoxDPManutImportacaoeSocialXMLAdmissao.h"

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"

namespace staffdesk {

namespace {

#define PL_MANUT_ITEM(alias, caption, dic, codigo, tipo)                                                 \
  {.Alias = alias, .Caption = caption, .Dicionario = dic, .Tipo = tipo,                                  \
   .ExprEnabled = "CONTAINS ( PCAMPOS, \"" codigo "\" )", .ExprClear = "NOT(CONTAINS ( PCAMPOS, \"" codigo \
                                                                       "\" ))"}

constexpr pl::TnTipoValor kInteiro = pl::TnTipoValor::Inteiro;
constexpr pl::TnTipoValor kTexto = pl::TnTipoValor::Texto;

const pl::ParamItemDef kForm[] = {
    {.Alias = "CodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Enabled = false, .Tipo = kInteiro},
    {.Alias = "pCampos",
     .Caption = "Campos",
     .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Cargo=CARGO;Escala=ESCALA;Filial=FILIAL;Local Contábil=LOCALCONTABIL;Organograma=ORGANOGRAMA;"
                       "Sindicato=SINDICATO;Nacionalidade=NACIONALIDADE;Estado Nascimento=ESTADONASCIMENTO;"
                       "Município Nascimento=MUNICIPIONASCIMENTO;"},
    PL_MANUT_ITEM("pCargo", "Cargo", "CODIGOCARGO", "CARGO", kInteiro),
    PL_MANUT_ITEM("pEscala", "Escala", "CODIGOESCALA", "ESCALA", kInteiro),
    PL_MANUT_ITEM("pCodigoEstab", "Filial", "CODIGOESTAB", "FILIAL", kInteiro),
    PL_MANUT_ITEM("pLocalContabil", "Local Contábil", "CODIGOLOCALCTB", "LOCALCONTABIL", kInteiro),
    PL_MANUT_ITEM("pOrganograma", "Organograma", "CLASSIFORGAN", "ORGANOGRAMA", kTexto),
    PL_MANUT_ITEM("pSindicato", "Sindicato", "CODIGOSIND", "SINDICATO", kInteiro),
    PL_MANUT_ITEM("pNacionalidade", "Nacionalidade", "NACIONALIDADE", "NACIONALIDADE", kInteiro),
    PL_MANUT_ITEM("pEstadoNascimento", "Estado Nascimento", "SIGLAESTADO", "ESTADONASCIMENTO", kTexto),
    PL_MANUT_ITEM("pMunicipioNascimento", "Município Nascimento", "CODIGOMUNIC", "MUNICIPIONASCIMENTO", kInteiro),
};

#undef PL_MANUT_ITEM

// The maintenance pairs: code in pCampos (also the grid column) and item.
struct TnParManutencao {
  const char* Codigo;
  const char* Alias;
};
constexpr TnParManutencao kPares[] = {
    {"ESCALA", "pEscala"},
    {"CARGO", "pCargo"},
    {"LOCALCONTABIL", "pLocalContabil"},
    {"FILIAL", "pCodigoEstab"},
    {"ORGANOGRAMA", "pOrganograma"},
    {"NACIONALIDADE", "pNacionalidade"},
    {"ESTADONASCIMENTO", "pEstadoNascimento"},
    {"MUNICIPIONASCIMENTO", "pMunicipioNascimento"},
    {"SINDICATO", "pSindicato"},
};

bool EhNacionalidade(const TnParManutencao& p) { return std::string_view(p.Codigo) == "NACIONALIDADE"; }

// A column's text as the items compare it: a nationality 0 is none.
std::string TextoColuna(const pl::TnClientDataSet& ds, const TnParManutencao& p) {
  const pl::TField* f = ds.FieldByName(p.Codigo);
  if (f->IsNull()) return {};
  std::string t = pl::Trim(f->AsString());
  if (EhNacionalidade(p) && t == "0") return {};
  return t;
}

void AplicarAoRegistro(TnMoxImportacaoESocialAdmissao& a, const TnParManutencao& p, const pl::TField& f) {
  const std::string_view c = p.Codigo;
  if (c == "CARGO") a.CodigoCargo = f.AsInteger();
  else if (c == "ESCALA") a.CodigoEscala = f.AsInteger();
  else if (c == "FILIAL") a.CodigoEstab = f.AsInteger();
  else if (c == "LOCALCONTABIL") a.CodigoLocalContabil = pl::Variant(f.AsInteger());
  else if (c == "ORGANOGRAMA") a.ClassificacaoOrganograma = f.AsString();
  else if (c == "SINDICATO") a.CodigoSindicato = f.AsInteger();
  else if (c == "NACIONALIDADE") a.NacionalidadeManutencao = f.AsInteger();
  else if (c == "ESTADONASCIMENTO") a.SiglaEstadoNascimento = f.AsString();
  else if (c == "MUNICIPIONASCIMENTO") a.CodigoMunicipioNascimento = f.AsInteger();
}

pl::Variant PrimeiroValor(const char* sql, const std::vector<pl::Variant>& valores) {
  auto ds = pl::ExecutarSQL(sql, pl::Variant(valores));
  if (ds->IsEmpty() || ds->Fields(0)->IsNull()) return pl::Variant::Null();
  return pl::Variant(ds->Fields(0)->AsString());
}

}  // namespace

void TnMoxDPManutImportacaoeSocialXMLAdmissao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                                const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "01 Cadastros";
  a.SetCaption("");
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPManutImportacaoeSocialXMLAdmissao::FormParams() const { return kForm; }

void TnMoxDPManutImportacaoeSocialXMLAdmissao::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
}

void TnMoxDPManutImportacaoeSocialXMLAdmissao::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::AntesConfigurar(form);
  form.Caption = "Manutenção da Importação de Admissões";
}

void TnMoxDPManutImportacaoeSocialXMLAdmissao::DepoisConfigurar(pl::TnFrmVisual& form) {
  EdEnabledField("CodigoEmpresa", false);
  SetMsgTreeExibir(false);
  form.CriarLabel("LabelNome");
  form.CriarLabel("LabelContador");
  form.CriarToolButton("ActionAnterior", "Anterior", -1, [this] { ActionAnteriorExecute(); });
  form.CriarToolButton("ActionProximo", "Próximo", -1, [this] { ActionProximoExecute(); });
  form.CriarToolButton("ActionGravar", "Gravar", -1, [this] { ActionGravarExecute(); });
  form.CriarToolButton("ActionGravarTodos", "Gravar Todos", -1, [this] { ActionGravarTodosExecute(); });
  DesabilitarActionExecutar();
  if (nDatasource && nDatasource->Active()) {
    nDatasource->First();
    ExibirRegistroManutencao();
  }
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnMoxDPManutImportacaoeSocialXMLAdmissao::LimparParamsINI() {
  pl::TnDMDovodOroza::LimparParamsINI();
  ForEach([](pl::TnpqParamItem& item) { item.Clear(); });
  Item("pNacionalidade").SetValue("0");
}

void TnMoxDPManutImportacaoeSocialXMLAdmissao::SetDataSet(pl::TnClientDataSet* ds) {
  nDatasource = ds;
  FFechado = false;
  if (nDatasource && nDatasource->Active()) {
    nDatasource->First();
    ExibirRegistroManutencao();
  }
}

void TnMoxDPManutImportacaoeSocialXMLAdmissao::ExibirRegistroManutencao() {
  pl::TnClientDataSet& ds = *nDatasource;
  FLabelNome = ds.FieldByName("CPFFUNC")->AsString() + " - " + ds.FieldByName("NOMEFUNC")->AsString();
  FLabelContador = std::to_string(ds.RecNo()) + " de " + std::to_string(ds.RecordCount());
  if (auto* l = GetForm().Label("LabelNome")) l->Caption = FLabelNome;
  if (auto* l = GetForm().Label("LabelContador")) l->Caption = FLabelContador;
  LimparParamsINI();
  Item("CodigoEmpresa").SetAsVariant(ds.FieldByName("CODIGOEMPRESA")->AsVariant());
  std::string campos;
  for (const TnParManutencao& p : kPares) {
    const std::string texto = TextoColuna(ds, p);
    if (texto.empty()) continue;
    campos += (campos.empty() ? "" : ";") + std::string(p.Codigo);
    // The code first: an item whose code is not chosen is cleared.
    Item("pCampos").SetValue(campos);
    Item(p.Alias).SetValue(texto);
  }
}

void TnMoxDPManutImportacaoeSocialXMLAdmissao::GravarRegistroManutencao(bool confirmar) {
  pl::TnClientDataSet& ds = *nDatasource;
  ds.Edit();
  try {
    for (const TnParManutencao& p : kPares) {
      pl::TField* f = ds.FieldByName(p.Codigo);
      const std::string texto = pl::Trim(Param(p.Alias));
      const std::string_view c = p.Codigo;
      if (texto.empty()) {
        f->Clear();
        if (c == "FILIAL") ds.FieldByName("RAZAOSOCIAL")->Clear();
        if (c == "ORGANOGRAMA") ds.FieldByName("CLASSIFORGAN")->Clear();
        continue;
      }
      f->SetValue(Item(p.Alias).GetAsVariant());
      if (c == "FILIAL")
        ds.FieldByName("RAZAOSOCIAL")
            ->SetValue(PrimeiroValor("SELECT NOMEESTAB FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :C",
                                     {Item("CodigoEmpresa").GetAsVariant(), Item(p.Alias).GetAsVariant()}));
      if (c == "ORGANOGRAMA")
        ds.FieldByName("CLASSIFORGAN")
            ->SetValue(PrimeiroValor("SELECT DESCRORGAN FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :E AND CLASSIFORGAN = "
                                     ":C ORDER BY CODIGOESTAB",
                                     {Item("CodigoEmpresa").GetAsVariant(), pl::Variant(texto)}));
    }
    ds.Post();
  } catch (...) {
    ds.Cancel();
    throw;
  }
  TnMoxImportacaoESocialAdmissao& a = nMoxSingletonListaImportacao().Items(ds.FieldByName("IDEVENTO")->AsString());
  for (const TnParManutencao& p : kPares) {
    const pl::TField* f = ds.FieldByName(p.Codigo);
    if (!f->IsNull()) AplicarAoRegistro(a, p, *f);
  }
  if (confirmar) pl::nMessageDlg("Registro gravado com sucesso.", pl::mtInformation, {"OK"});
}

bool TnMoxDPManutImportacaoeSocialXMLAdmissao::ParametrosAlterados() const {
  for (const TnParManutencao& p : kPares) {
    std::string valor = pl::Trim(Param(p.Alias));
    if (EhNacionalidade(p) && valor == "0") valor.clear();
    if (TextoColuna(*nDatasource, p) != valor) return true;
  }
  return false;
}

void TnMoxDPManutImportacaoeSocialXMLAdmissao::ActionProximoExecute() {
  if (ParametrosAlterados()) GravarRegistroManutencao(true);
  nDatasource->Next();
  ExibirRegistroManutencao();
}

void TnMoxDPManutImportacaoeSocialXMLAdmissao::ActionAnteriorExecute() {
  if (ParametrosAlterados()) GravarRegistroManutencao(true);
  nDatasource->Prior();
  ExibirRegistroManutencao();
}

void TnMoxDPManutImportacaoeSocialXMLAdmissao::ActionGravarExecute() {
  GravarRegistroManutencao(true);
  if (nDatasource->RecNo() >= nDatasource->RecordCount()) {
    Fechar();
    return;
  }
  ActionProximoExecute();
}

void TnMoxDPManutImportacaoeSocialXMLAdmissao::ActionGravarTodosExecute() {
  if (pl::nMessageDlg("As alterações serão aplicadas as todos os registros selecionados.\r\nDeseja prosseguir com a "
                      "gravação?",
                      pl::mtConfirmation, {"Sim", "Não"}) != 0)
    return;
  pl::TnClientDataSet& ds = *nDatasource;
  struct Fim {
    TnMoxDPManutImportacaoeSocialXMLAdmissao& t;
    pl::TnClientDataSet& ds;
    ~Fim() {
      ds.EnableControls();
      t.Fechar();
    }
  } fim{*this, ds};
  ds.DisableControls();
  for (ds.First(); !ds.Eof(); ds.Next()) GravarRegistroManutencao(false);
}

void TnMoxDPManutImportacaoeSocialXMLAdmissao::ShowModal() {
  FFechado = false;
  if (!nDatasource || !nDatasource->Active() || nDatasource->IsEmpty()) return;
  const pl::TnRespostasDialogo& respostas = pl::TnRespostasDialogo::Instancia();
  // Each row is shown a few times at most: an answer that moves past the
  // first or last row closes the form, as no clerk can answer further.
  const int limite = 3 * nDatasource->RecordCount() + 3;
  for (int passo = 0; !FFechado && passo < limite; ++passo) {
    ForEach([&](pl::TnpqParamItem& item) {
      std::string valor;
      if (item.Enabled && !item.Caption.empty() &&
          respostas.RoteiroTexto("Informe o valor do campo " + item.Caption, valor))
        item.SetValue(valor);
    });
    const int linha = nDatasource->RecNo();
    const int r = pl::nMessageDlg("Manutenção da admissão " + FLabelNome + " (" + FLabelContador + ")",
                                  pl::mtConfirmation, {"Gravar", "Gravar Todos", "Próximo", "Anterior", "Fechar"}, 4,
                                  4);
    switch (r) {
      case 0: ActionGravarExecute(); break;
      case 1: ActionGravarTodosExecute(); break;
      case 2:
      case 3:
        if ((r == 2 && linha >= nDatasource->RecordCount()) || (r == 3 && linha <= 1)) {
          if (ParametrosAlterados()) GravarRegistroManutencao(true);
          Fechar();
        } else if (r == 2) {
          ActionProximoExecute();
        } else {
          ActionAnteriorExecute();
        }
        break;
      default: Fechar(); break;
    }
  }
  FFechado = true;
}

PL_REGISTER_CLASS(TnMoxDPManutImportacaoeSocialXMLAdmissao);

}  // namespace staffdesk
