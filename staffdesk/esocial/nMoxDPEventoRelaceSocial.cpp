// "Relacionar Eventos do eSocial": the payroll events whose nature of the
// rubric differs from the one a fixed rule derives from their structure,
// type, procedure, flags, calculation types and contract types. The clerk
// types new natures (or lets the screen suggest them), ticks the rows and
// saves them; a nature missing from the register of eSocial natures is
// reported and not saved.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

bool Comeca(const std::string& s, std::string_view p) { return s.rfind(p, 0) == 0; }

struct TSugestao {
  int Natureza = 0;  // 0: none
  std::string Estrutura;
};

}  // namespace

class TnMoxDPEventoRelaceSocial : public pl::TnDMDovodOrozaGrid {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial";
    a.SetCaption("Relacionar Eventos do eSocial");
    a.MenuIndex = 40;
    a.ImageIndex = 27;
    if (!pl::EhCloud()) a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoeSocialWidget";
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOrozaGrid::DataModuleCreate();
    // the save runs its own transaction
    SetNaoCriarTrans(true);
    SetDBGridReadOnly(false);
    SetMsgTreeExibir(true);
    nDatasource = &FLista;
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
  void CarregarSugestoes();
  void CarregarLista();
  TSugestao Sugestao(int evento) const {
    const auto i = FSugestoes.find(evento);
    return i == FSugestoes.end() ? TSugestao{} : i->second;
  }
  void CalcularStatus();
  void Salvar();

  pl::TnClientDataSet FLista;
  std::map<int, TSugestao> FSugestoes;
  std::set<int> FNaturezas;
  bool FAtualizadoGrid = false;
};

const pl::ParamItemDef TnMoxDPEventoRelaceSocial::Form[] = {
    {.Alias = "pSugerirAutomaticamente",
     .Caption = "Sugerir automaticamente considerando a Estrutura",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Nenhum=0;Diferentes=1;Todos=2",
     .Value = "0"},
};

std::span<const pl::ParamItemDef> TnMoxDPEventoRelaceSocial::FormParams() const { return Form; }

// The rule: a nature per event from its type, structure, procedure, flags,
// calculation types and contract categories.
void TnMoxDPEventoRelaceSocial::CarregarSugestoes() {
  FSugestoes.clear();
  std::map<int, std::pair<bool, bool>> tiposCalc;  // type 1; types 50, 52, 60
  auto tc = pl::ExecutarSQL(
      "SELECT CODIGOEVENTO, CODIGOTIPOCALC FROM EVENTOTIPOCALC WHERE CODIGOTIPOCALC IN (1, 50, "
      "52, 60)");
  for (tc->First(); !tc->Eof(); tc->Next()) {
    auto& m = tiposCalc[tc->Fields(0)->AsInteger()];
    (tc->Fields(1)->AsInteger() == 1 ? m.first : m.second) = true;
  }
  std::map<int, std::pair<bool, int>> categorias;  // some 901; how many categories
  auto ct = pl::ExecutarSQL(
      "SELECT ETC.CODIGOEVENTO, TC.CATEGESOCIAL FROM EVENTOTPCONTR ETC JOIN TIPOCONTRATO TC ON "
      "TC.CODIGOTIPOCONTR = ETC.CODIGOTIPOCONTR");
  for (ct->First(); !ct->Eof(); ct->Next()) {
    if (ct->Fields(1)->IsNull()) continue;
    auto& m = categorias[ct->Fields(0)->AsInteger()];
    if (ct->Fields(1)->AsInteger() == 901) m.first = true;
    ++m.second;
  }
  std::map<std::string, int> naturezaEstrutura;
  auto es = pl::ExecutarSQL(
      "SELECT CODIGOESTRUT, CODIGOEVENTOESOCIAL FROM ESTRUTURA WHERE CODIGOEVENTOESOCIAL IS NOT "
      "NULL");
  for (es->First(); !es->Eof(); es->Next())
    naturezaEstrutura[pl::Trim(es->Fields(0)->AsString())] = es->Fields(1)->AsInteger();

  static const char* const exatas[] = {"04.03.01.02", "04.03.02.02", "04.02.99.02", "04.02.99.03",
                                       "04.06.01.01", "04.06.01.03", "04.08.01.01", "04.08.01.03",
                                       "05.16.01.01", "05.22.01.01"};
  static const char* const prefixos[] = {"02.01", "02.02", "02.03", "02.04", "02.10",
                                         "04.04", "05.14", "07",    "98.01", "98.04"};
  auto ev = pl::ExecutarSQL(
      "SELECT CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO, CODIGOPROCED, INSSMENSAL, INSS13, "
      "INSSFERIAS, FGTSMENSAL, FGTS13, FGTSFERIAS FROM EVENTO");
  for (ev->First(); !ev->Eof(); ev->Next()) {
    const int evento = ev->FieldByName("CODIGOEVENTO")->AsInteger();
    const std::string estrut = pl::Trim(ev->FieldByName("CODIGOESTRUT")->AsString());
    const auto ne = naturezaEstrutura.find(estrut);
    const int daEstrutura = ne == naturezaEstrutura.end() ? 0 : ne->second;
    int sugestao = 0;
    switch (ev->FieldByName("TIPOEVENTO")->AsInteger()) {
      case 1:
      case 2: {
        bool semFlags = true;
        for (const char* f : {"INSSMENSAL", "INSS13", "INSSFERIAS", "FGTSMENSAL", "FGTS13", "FGTSFERIAS"})
          if (ev->FieldByName(f)->AsInteger() != 0) semFlags = false;
        const auto t = tiposCalc[evento];
        const auto c = categorias[evento];
        const bool calc = t.first || (t.second && Comeca(estrut, "03.01"));
        sugestao =
            ev->FieldByName("CODIGOPROCED")->AsInteger() == 1 && semFlags && c.second > 0 && !c.first && calc
                ? 1350
                : daEstrutura;
        break;
      }
      case 3:
        sugestao = estrut == "01.01.19.01" || estrut == "01.01.20.01" || estrut == "01.01.20.02" ||
                           estrut == "01.01.20.05"
                       ? 9220
                       : daEstrutura;
        break;
      default: {
        bool aplica = false;
        for (const char* e : exatas) aplica = aplica || estrut == e;
        for (const char* p : prefixos) aplica = aplica || Comeca(estrut, p);
        sugestao = aplica ? daEstrutura : 0;
      }
    }
    FSugestoes[evento] = {sugestao, estrut};
  }
}

void TnMoxDPEventoRelaceSocial::CalcularStatus() {
  const int evento = FLista.FieldByName("CodigoEvento")->AsInteger();
  const TSugestao s = Sugestao(evento);
  const std::string estrut = pl::Trim(FLista.FieldByName("CodigoEstrut")->AsString());
  if (FLista.State() == pl::TDataSetState::dsBrowse) FLista.Edit();
  std::string status;
  if (s.Natureza != 0 || !Comeca(estrut, "01.01.18")) {
    pl::TField* nova = FLista.FieldByName("CODIGOEVENTOESOCIALSUGESTAO");
    pl::TField* atual = FLista.FieldByName("CodigoEventoeSocial");
    const int valor = !nova->IsNull() ? nova->AsInteger() : (atual->IsNull() ? 0 : atual->AsInteger());
    if (valor == s.Natureza)
      status = "Igual";
    else if (s.Natureza == 0)
      status = "Diferente - Sugestão: nulo";
    else
      status = "Diferente - Sugestão: " + std::to_string(s.Natureza);
  } else {
    status = "Sem Regra Cadastrada";
  }
  FLista.FieldByName("Status")->SetAsString(status);
}

void TnMoxDPEventoRelaceSocial::CarregarLista() {
  auto ev = pl::ExecutarSQL(
      "SELECT CODIGOEVENTO, DESCREVENTO, CODIGOPROCED, CODIGOESTRUT, TIPOEVENTO, "
      "CODIGOEVENTOESOCIAL FROM EVENTO WHERE CODIGOEVENTO < 5000 AND CODIGOESTRUT <> '01.01.18.20' "
      "ORDER BY CODIGOEVENTO");
  FLista.DisableControls();
  FAtualizadoGrid = true;
  struct TFim {
    TnMoxDPEventoRelaceSocial& t;
    ~TFim() {
      t.FAtualizadoGrid = false;
      t.FLista.EnableControls();
    }
  } fim{*this};
  FLista.EmptyDataSet();
  for (ev->First(); !ev->Eof(); ev->Next()) {
    FLista.Append();
    FLista.FieldByName("SELECIONADO")->SetAsInteger(0);
    for (const char* c :
         {"CodigoEvento", "DescrEvento", "CodigoProced", "CodigoEstrut", "TipoEvento", "CodigoEventoeSocial"})
      FLista.FieldByName(c)->SetValue(ev->FieldByName(c)->AsVariant());
    CalcularStatus();
    if (FLista.FieldByName("Status")->AsString() == "Igual")
      FLista.Cancel();
    else
      FLista.Post();
  }
  FLista.First();
}

void TnMoxDPEventoRelaceSocial::DepoisConfigurar(pl::TnFrmVisual& form) {
  FAtualizadoGrid = false;
  pl::TnClientDataSet& ds = FLista;
  ds.Close();
  ds.FieldDefs().Clear();
  ds.AddField("SELECIONADO", pl::ftInteger);
  ds.AddField("CodigoEvento", pl::ftInteger);
  ds.AddField("DescrEvento", pl::ftString, 50);
  ds.AddField("CodigoProced", pl::ftInteger);
  ds.AddField("CodigoEstrut", pl::ftString, 20);
  ds.AddField("TipoEvento", pl::ftInteger);
  ds.AddField("CodigoEventoeSocial", pl::ftInteger);
  ds.AddField("CODIGOEVENTOESOCIALSUGESTAO", pl::ftInteger);
  ds.AddField("Status", pl::ftString, 40);
  ds.CreateDataSet();
  ds.FieldByName("SELECIONADO")->DisplayLabel = " ";
  ds.FieldByName("CodigoEventoeSocial")->DisplayLabel = "Natureza da Rubrica Atual";
  ds.FieldByName("CODIGOEVENTOESOCIALSUGESTAO")->DisplayLabel = "Nova Natureza da Rubrica";
  ds.FieldByName("CodigoEstrut")->Visible = false;
  ds.SetIndexFieldNames("CodigoEvento");
  TnDMDovodOrozaGrid::DepoisConfigurar(form);

  CarregarSugestoes();
  FNaturezas.clear();
  auto nat = pl::ExecutarSQL("select EE.CODIGOEVENTOESOCIAL from ESOCIALEVENTO EE");
  for (nat->First(); !nat->Eof(); nat->Next()) FNaturezas.insert(nat->Fields(0)->AsInteger());
  CarregarLista();

  pl::TnGradeTela& g = form.CriarGrade(&FLista, "nClientDataSet");
  g.SetChave("CodigoEvento");
  g.SetColunasReadOnly(
      "CodigoEvento;DescrEvento;CodigoProced;CodigoEstrut;TipoEvento;CodigoEventoeSocial;Status");
  g.SetColunasOcultas("CodigoEstrut");
  g.SetColunasCheckBox("SELECIONADO");
  g.SetDicionarioColuna("TipoEvento",
                        "Provento=1;Vantagem=2;Desconto=3;Outros=4;Outros Proventos=5;Outros "
                        "Descontos=6;Bases Remunerações Rescisão=7");
  // typing a new nature ticks the row
  g.OnChange = [this](pl::TField& campo) {
    if (!FAtualizadoGrid && pl::SameText(campo.FieldName(), "CODIGOEVENTOESOCIALSUGESTAO"))
      campo.DataSet()->FieldByName("SELECIONADO")->SetAsInteger(1);
  };
  g.EstiloLinha = [](const pl::TnClientDataSet& d, pl::TnGradeTela::TnEstilo& e) {
    auto& ds = const_cast<pl::TnClientDataSet&>(d);
    if (ds.FieldByName("SELECIONADO")->AsInteger() != 1) return;
    const int n = ds.FieldByName("CODIGOEVENTOESOCIALSUGESTAO")->AsInteger();
    e.Fundo = n == 1350 || n == 1351 || n == 1352 ? "clSkyBlue" : "clInfoBk";
  };
  form.CriarToolButton(
      "btnSalvarRegistrosAlterados", "Salvar Registros Alterados", 8, [this] { Salvar(); }, "Ctrl+Alt+S");
}

void TnMoxDPEventoRelaceSocial::Executar() {
  TnDMDovodOrozaGrid::Executar();
  const std::string modo = pl::Trim(Param("pSugerirAutomaticamente"));
  if (modo != "1" && modo != "2") return;
  FLista.DisableControls();
  struct TFim {
    pl::TnClientDataSet& l;
    ~TFim() { l.EnableControls(); }
  } fim{FLista};
  for (FLista.First(); !FLista.Eof(); FLista.Next()) {
    if (modo == "1" && !Comeca(pl::Trim(FLista.FieldByName("Status")->AsString()), "Diferente")) continue;
    const TSugestao s = Sugestao(FLista.FieldByName("CodigoEvento")->AsInteger());
    // a row without a suggestion stays as it is
    if (s.Natureza == 0) continue;
    pl::TField* nova = FLista.FieldByName("CODIGOEVENTOESOCIALSUGESTAO");
    if (!nova->IsNull() && nova->AsInteger() != 0) continue;
    FLista.Edit();
    nova->SetAsInteger(s.Natureza);
    FLista.FieldByName("SELECIONADO")->SetAsInteger(1);
    FLista.Post();
  }
  FLista.First();
}

void TnMoxDPEventoRelaceSocial::Salvar() {
  LimparMsgTreeLista();
  if (pl::nMessageDlg("Está certo desta alteração?", pl::mtConfirmation, {"Sim", "Não"}) != 0) return;
  if (FLista.State() != pl::TDataSetState::dsBrowse) FLista.Post();
  std::vector<std::pair<int, pl::Variant>> alteracoes;
  FLista.DisableControls();
  {
    struct TFim {
      pl::TnClientDataSet& l;
      ~TFim() { l.EnableControls(); }
    } fim{FLista};
    for (FLista.First(); !FLista.Eof(); FLista.Next()) {
      if (FLista.FieldByName("SELECIONADO")->AsInteger() == 0) continue;
      const int evento = FLista.FieldByName("CodigoEvento")->AsInteger();
      pl::TField* nova = FLista.FieldByName("CODIGOEVENTOESOCIALSUGESTAO");
      if (nova->IsNull() || nova->AsInteger() == 0)
        alteracoes.emplace_back(evento, pl::Variant::Null());
      else if (FNaturezas.count(nova->AsInteger()))
        alteracoes.emplace_back(evento, pl::Variant(nova->AsInteger()));
      else
        MsgTree(pl::ntMsgErro,
                "Nova natureza para o evento: " + std::to_string(evento) + " não é valida e não foi salva!");
    }
  }
  bool ok = !alteracoes.empty();
  if (ok) {
    pl::TnDMConexao* con = pl::nDMConexao();
    con->StartTransaction(1, true, false);
    try {
      for (const auto& [evento, natureza] : alteracoes)
        pl::ExecutarSQLDireto("update Evento set CODIGOEVENTOESOCIAL = :N where CODIGOEVENTO = :E",
                              pl::VarArrayOf({natureza, evento}));
    } catch (...) {
      con->RollBack(1);
      throw;
    }
    con->Commit(1);
  }
  if (!ok) throw pl::Exception("Houve problemas na alteração.");
  CarregarLista();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPEventoRelaceSocial);
