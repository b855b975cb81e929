// Reopening (S-1298) or closing (S-1299) of the periodic events of every
// competence from an initial one up to the newest calculated one, for a
// processing group or a list of companies, through the periodic events
// generator; closing may carry other periodic events of the range.
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/TransDCTFWeb.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocial/nmoxOGerarEventosIniciaisPeriodicos.h"

namespace staffdesk {

namespace {

// Reloads the configuration on entry and again on leaving the scope, also when the run ends in an
// exception, so both ends of the run see fresh data.
struct TRecarregarCfgAberturaFechamento {
  TRecarregarCfgAberturaFechamento() { pl::eSocialCfg().AtualizarEmpresas(4, 0, 9999); }
  ~TRecarregarCfgAberturaFechamento() { pl::eSocialCfg().AtualizarEmpresas(4, 0, 9999); }
};

// Blanks are trimmed, empty pieces dropped and repeats merged: "12981; 12982;;12981" gives the two
// codes 12981 and 12982.
std::set<std::string> Marcados(const std::string& lista) {
  std::set<std::string> r;
  for (const std::string& v : pl::StrToStrArray(lista, ";"))
    if (!pl::Trim(v).empty()) r.insert(pl::Trim(v));
  return r;
}

// Panel codes for S-1298: the final 1 is "Folha Normal" and the final 2 "13° Salário Integral".
// They must match the values in Form, since ListaEfetiva sorts events by them.
const std::set<std::string> kReabertura{"12981", "12982"};
const std::set<std::string> kFechamento{"12991", "12992"};

}  // namespace

// On the desktop the change and exit handlers keep events and options consistent through
// RegrasOpcoes; in the cloud both handlers leave that to field expressions. ValidarDado and
// Executar therefore filter the event list again themselves. ValidarDado also records the answer
// about reopening, which Executar passes to the generator.
class TnMoxDPeSocialGerarEventosAberturaFechamento : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "04 Cálculo";
    a.SetCaption("Reabertura dos Eventos Periódicos");
    a.MenuIndex = 27;
    a.ImageIndex = 135;
    a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoeSocialWidget";
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // the generator runs each step in a transaction of its own
    SetNaoCriarTrans(true);
    // One of the two message displays is on at a time: the tree in the cloud, the other on the
    // desktop.
    SetMsgExibir(!pl::EhCloud());
    SetMsgTreeExibir(pl::EhCloud());
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "eSocial - Gerar Eventos Iniciais - Periódicos";
    const std::string ativa = pl::PegarValorExternalVar("gCodigoEmpresa");
    if (!ativa.empty()) SetControlValues("pEmpresas", ativa);
    // Both options start disabled, as they depend on a competence that has yet to be entered.
    EdEnabledField("pTransDCTFWeb", false);
    EdEnabledField("pIndexCAPURS1250", false);
    if (pl::EhCloud()) {
      // the web edition enables the two options through field expressions
      for (const auto& [alias, funcao] : {std::pair{"pIndexCAPURS1250", "COMPETAPURS1250VIGENTE"},
                                          std::pair{"pTransDCTFWeb", "COMPETTRANSDCTFWEBVIGENTE"}}) {
        // Must be a reference, so that the expressions land on the panel's own item. For the first
        // pair, Enabled becomes AND([EXTERNOSEMCACHE("COMPETAPURS1250VIGENTE",
        // [PCOMPETINI]),NOT(VAZIO(PCOMPETINI))]), and a blank competence clears the option.
        pl::TnpqParamItem& item = Item(alias);
        item.Expressoes.Enabled = std::string("AND([EXTERNOSEMCACHE(\"") + funcao +
                                  "\", [PCOMPETINI]),NOT(VAZIO(PCOMPETINI))])";
        item.Expressoes.Clear = "VAZIO(PCOMPETINI)";
      }
    }
  }

  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    TnDMDovodOroza::npqDovodOrozaParamChange(item);
    // The rules set other fields, which can bring control back here; the flag stops that second
    // entry.
    if (pl::EhCloud() || emRegra_) return;
    emRegra_ = true;
    // Lowers the flag on every way out, exceptions included. Left raised, it would switch the
    // rules off for as long as the form lives.
    struct TFim {
      bool& f;
      ~TFim() { f = false; }
    } fim{emRegra_};
    if (item.Alias == "pTipoEvento") {
      // reopening offers only S-1298; closing S-1299 and the others
      const bool fechamento = pl::Trim(Param("pTipoEvento")) == "2";
      // A change of type replaces the whole selection, ticks on other events included. Anything
      // but "2", a blank too, counts as reopening.
      SetControlValues("pEventoInicialPeriodico", fechamento ? "12991;12992" : "12981;12982");
    } else if (item.Alias == "pEventoInicialPeriodico") {
      // Takes back ticks that the type does not offer, and writes only when something changed.
      // While closing, "12982;12991;1250" becomes "12991;1250".
      const std::string lista = ListaEfetiva(Param("pEventoInicialPeriodico"));
      if (lista != pl::Trim(Param("pEventoInicialPeriodico"))) SetControlValues("pEventoInicialPeriodico", lista);
    }
    RegrasOpcoes();
  }
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override {
    TnDMDovodOroza::npqDovodOrozaParamExit(item);
    // Run again on leaving the two fields that decide whether the options apply, when their text
    // is complete.
    if (!pl::EhCloud() && (item.Alias == "pCompetIni" || item.Alias == "pEmpresas")) RegrasOpcoes();
  }

  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    // Cleared first, so that a "Sim" from an earlier run cannot confirm this one.
    FConfirmadaGeracaoS1298 = false;
    // Judged after filtering: closing with just 12981 ticked leaves an empty list and is refused.
    const std::string lista = ListaEfetiva(Param("pEventoInicialPeriodico"));
    if (lista.empty()) throw pl::Exception("Selecione ao menos um evento para continuar.");
    if (const std::string porque = pl::TneSocialFaseamentoEnum::MotivoCodigoInvalido(Param("pFaseamento"));
        !porque.empty())
      throw pl::EnParam(Item("pFaseamento"), porque);
    const pl::Variant ultima = CompetFinal();
    // An initial competence equal to the last one passes. With no calculation period at all there
    // is nothing to compare, and the test is skipped.
    if (!ultima.IsNull() && !ultima.IsEmpty() && CompetIni() > pl::DateOf(ultima.AsDateTime()))
      throw pl::EnParam(Item("pCompetIni"),
                        "A competência inicial é posterior à última competência com período de cálculo (" +
                            pl::FormatDateTime("mm/yyyy", ultima.AsDateTime()) + ").");
    const auto m = Marcados(lista);
    // "Sim" is button 1 here. "Não" raises no error: it leaves the flag false, and the generator
    // is told that reopening was not confirmed.
    if (m.count("12981") || m.count("12982"))
      FConfirmadaGeracaoS1298 =
          pl::nMessageDlg("ATENÇÃO!!!\r\nA reabertura do período gera a necessidade de uma retificação da DCTFWeb.\r\n"
                          "A partir de 1º de julho de 2022 as retificações realizadas fora do prazo de entrega da "
                          "declaração poderão gerar multas.\r\nDeseja prosseguir com a reabertura?",
                          pl::mtConfirmation, {"Não", "Sim"}) == 1;
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    // Declared before the generator, so it is destroyed after it: the second reload comes when the
    // generator is gone.
    TRecarregarCfgAberturaFechamento cfg;
    std::unique_ptr<TnmoxOGerarEventosIniciaisPeriodicos> g;
    if (pl::EhCloud()) {
      g = std::make_unique<TnmoxOGerarEventosIniciaisPeriodicos>(GetMsgTreeLista());
      g->SetExibirMsgTree(GetMsgTreeExibir());
      g->SetClassDovodOroza(this);
    } else {
      // The wrapper type picks another constructor than the plain list used in the cloud.
      g = std::make_unique<TnmoxOGerarEventosIniciaisPeriodicos>(
          TnmoxOGerarEventosIniciaisPeriodicos::TListaMensagem{GetMsgTreeLista()});
    }
    // The buttons are in the opposite order to the reopening question, so here 0 is "Sim". "Não"
    // just leaves immediate transmission off, and the events are still generated.
    if (pl::Trim(Param("pTransDCTFWeb")) == "1" &&
        pl::nMessageDlg("Deseja realmente solicitar a transmissão imediata da DCTFWeb?", pl::mtConfirmation,
                        {"Sim", "Não"}) == 0)
      g->SetTransDCTFWeb(1);
    const pl::Variant ultima = CompetFinal();
    // Filtered again because in the cloud the change handler returns early and the panel may still
    // hold events of the other type.
    g->SetEventosSelecionados(ListaEfetiva(Param("pEventoInicialPeriodico")));
    g->SetCodigoGrupoProc(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0));
    // The start date is the first day of the month, so 15/03/2021 gives 01/03/2021.
    g->SetDataInicial(pl::StartOfTheMonth(CompetIni()));
    g->SetEmpresas(pl::Trim(Param("pEmpresas")));
    g->SetCompetInicial(CompetIni());
    g->SetCompetFinal(ultima.IsNull() || ultima.IsEmpty() ? 0 : pl::DateOf(ultima.AsDateTime()));
    g->SetFaseamento(pl::Trim(Param("pFaseamento")));
    g->SetExclusaoApuracaoS1250(pl::StrToIntDef(pl::Trim(Param("pIndexCAPURS1250")), 0));
    g->SetConfirmadaGeracaoS1298(FConfirmadaGeracaoS1298);
    // Closing has no question of its own, so its confirmation is fixed; the one for reopening
    // comes from ValidarDado.
    g->SetConfirmadaGeracaoS1299(true);
    g->SetEhCalculoAutomatizado(false);
    // Goes last, once all the settings above are in place.
    g->Executar();
  }

 private:
  // A blank field gives 0 instead of an error. DateOf drops the time, so competences compare by
  // whole days.
  pl::TDateTime CompetIni() {
    return pl::Trim(Param("pCompetIni")).empty() ? 0 : pl::DateOf(Item("pCompetIni").GetAsDate());
  }
  std::string Empresas() {
    return pl::Trim(pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0),
                                             pl::Trim(Param("pEmpresas"))));
  }
  // The newest competence with a calculation period of the companies; Null
  // when none.
  pl::Variant CompetFinal() {
    // With no company filter the condition becomes 1 = 1, and the newest competence is sought over
    // the whole table.
    const std::string filtro = pl::FilterInterval("PC.CODIGOEMPRESA", Empresas(), pl::tiNumeric, 0, false);
    auto ds = pl::ExecutarSQL("SELECT MAX(PC.COMPET) COMPET FROM PERIODOCALCULO PC WHERE " +
                              (filtro.empty() ? std::string("1 = 1") : filtro));
    // MAX without GROUP BY returns one row even when nothing matches, so testing for Null is
    // enough.
    return ds->FieldByName("COMPET")->IsNull() ? pl::Variant::Null() : ds->FieldByName("COMPET")->AsVariant();
  }
  // The ticked events that the type offers: reopening only S-1298, closing
  // everything but S-1298.
  std::string ListaEfetiva(const std::string& lista) {
    const bool fechamento = pl::Trim(Param("pTipoEvento")) == "2";
    std::string r;
    for (const std::string& v : pl::StrToStrArray(lista, ";")) {
      const std::string c = pl::Trim(v);
      // -1 is the value of the S-1298 and S-1299 headings in Form, not an event.
      if (c.empty() || c == "-1") continue;
      // From "-1;12981;12991;1250", closing keeps "12991;1250" and reopening keeps "12981". The
      // order of the ticks is preserved.
      if (fechamento ? kReabertura.count(c) > 0 : kReabertura.count(c) == 0) continue;
      r += (r.empty() ? "" : ";") + c;
    }
    return r;
  }
  void RegrasOpcoes() {
    // Neither option can be judged without a competence, so both are switched off and the rest is
    // skipped.
    if (pl::Trim(Param("pCompetIni")).empty()) {
      Desabilitar("pIndexCAPURS1250");
      Desabilitar("pTransDCTFWeb");
      return;
    }
    const auto m = Marcados(ListaEfetiva(Param("pEventoInicialPeriodico")));
    const bool fechamento = m.count("12991") > 0 || m.count("12992") > 0;
    const bool s1250 = m.count("1250") > 0;
    pl::TDateTime compet = 0;
    try {
      // A date that cannot be read becomes 0 here, so no error escapes while the user is still
      // filling in the form.
      compet = CompetIni();
    } catch (const std::exception&) {
      compet = 0;
    }
    // The limit is inclusive: 01/06/2021 still qualifies and 01/07/2021 does not.
    const bool vigente = fechamento && compet <= pl::EncodeDate(2021, 6, 1);
    if (vigente) {
      EdEnabledField("pIndexCAPURS1250", true);
      EdRequiredField("pIndexCAPURS1250", true);
      // Set on each pass from the S-1250 tick, "1" with it and "0" without, so the tick decides
      // and not an earlier value.
      SetControlValues("pIndexCAPURS1250", s1250 ? "1" : "0");
    } else {
      Desabilitar("pIndexCAPURS1250");
    }
    const std::string empresas = pl::Trim(Param("pEmpresas"));
    if (fechamento && pl::TTransDCTFWeb::TransmissaoDCTFWebVigente(empresas, compet)) {
      EdEnabledField("pTransDCTFWeb", true);
      // The default goes in just when the field is blank, so an answer already given survives
      // later passes.
      if (pl::Trim(Param("pTransDCTFWeb")).empty())
        SetControlValues("pTransDCTFWeb", pl::TTransDCTFWeb::RespostaPadrao(empresas, compet) == 1 ? "1" : "0");
    } else {
      Desabilitar("pTransDCTFWeb");
    }
  }
  // A disabled option loses its value, so that it never reaches the run.
  void Desabilitar(const char* alias) {
    EdEnabledField(alias, false);
    // Being required is lifted too, as the user could not fill in a disabled field. The value is
    // cleared only if there is one, which avoids a needless change event.
    EdRequiredField(alias, false);
    if (!pl::Trim(Param(alias)).empty()) SetControlValues(alias, "");
  }

  bool FConfirmadaGeracaoS1298 = false;
  bool emRegra_ = false;
  static const pl::ParamItemDef Form[];
};

// The -1 entries are headings, and the starred ones after them carry the real codes, with a final
// digit for the kind of payroll; the other events use their bare number. Marcados, ListaEfetiva
// and RegrasOpcoes compare these codes as text, so a change here must be made there too. Group and
// companies exclude each other: once a group is entered, the companies field is cleared, disabled
// and no longer required; without a group it is required.
const pl::ParamItemDef TnMoxDPeSocialGerarEventosAberturaFechamento::Form[] = {
    {.Alias = "pTipoEvento", .Caption = "Tipo Evento", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Abertura=1;Fechamento=2", .Requerid = true},
    {.Alias = "pCompetIni", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Hint = "Selecione a competência inicial dos eventos periódicos", .Requerid = true},
    {.Alias = "pIndexCAPURS1250", .Caption = "Exclusão Apuração S-1250", .Dicionario = "DICSIMNAO"},
    {.Alias = "pEventoInicialPeriodico",
     .Caption = "Relação de Eventos Periódicos",
     .CtrlType = pl::ntcCheckTreeView,
     .CtrlNameValues = "S-1250 Aquisição de Produção Rural=1250;"
                       "S-1260 Comercialização da Produção Rural Pessoa Física=1260;"
                       "S-1270 Contratação de Trabalhadores Avulsos Não Portuários=1270;"
                       "S-1298 Reabertura dos Eventos Periódicos=-1;*Folha Normal=12981;*13° Salário Integral=12982;"
                       "S-1299 Fechamento dos Eventos Periódicos=-1;*Folha Normal=12991;*13° Salário Integral=12992;"
                       "S-1300 Contribuição Sindical Patronal=1300;",
     .Tipo = pl::TnTipoValor::Opcoes},
    {.Alias = "pTransDCTFWeb", .Caption = "Transmissão Imediata DCTFWeb", .Dicionario = "DICSIMNAO"},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Consult = "nmoxDCGrupoProcessam",
     .Hint = "Código do Grupo de Processamento", .CaptionSeparador = "Filtros"},
    {.Alias = "pEmpresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Selecione as empresas dos eventos periódicos", .Tipo = pl::TnTipoValor::Intervalo,
     .ExprRequired = "VAZIO(PCODIGOGRUPOPROC)", .ExprEnabled = "VAZIO(PCODIGOGRUPOPROC)",
     .ExprClear = "NOT(VAZIO(PCODIGOGRUPOPROC))"},
    {.Alias = "pFaseamento", .Caption = "Faseamento", .Dicionario = "FASEAMENTO"},
};
std::span<const pl::ParamItemDef> TnMoxDPeSocialGerarEventosAberturaFechamento::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialGerarEventosAberturaFechamento);
