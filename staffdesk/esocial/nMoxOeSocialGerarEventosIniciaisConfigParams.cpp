/*
 * Builds the parameter panel from which initial eSocial events are requested and keeps its items
 * consistent while the clerk fills it in. CriarParams turns one table of rows into panel items,
 * and the load kind given to the constructor decides which rows exist. In the cloud edition the
 * items carry expressions for much of their behaviour, while on the desktop the Regra methods
 * switch, require and clear items directly. DoDepoisConfigurar, DoParamChange and DoParamExit run
 * those rules with FReagindo raised, so the values the rules write do not start them again. The
 * alias helpers ignore an item the panel does not hold, which lets the same rules serve the three
 * kinds.
 */
#include "staffdesk/esocial/nMoxOeSocialGerarEventosIniciaisConfigParams.h"

#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SelecaoMultipla.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/TransDCTFWeb.h"
#include "platform/screens/Painel.h"
#include "platform/screens/ParamItem.h"

namespace staffdesk {

namespace {

using K = TnTipoCargaInicial;

// The S-1202 options are offered by the installation (setting "HabilitaEventoS1202").
bool S1202Habilitado() { return pl::nConfig().GetBool("HabilitaEventoS1202"); }

// Nao("VAZIO(PCOMPET)") gives "NOT(VAZIO(PCOMPET))"; the text is evaluated by the panel, not here.
std::string Nao(const std::string& e) { return "NOT(" + e + ")"; }
// Joins the operands with commas inside one AND over a list: E({"A", "B"}) gives "AND([A,B])".
std::string E(const std::vector<std::string>& operandos) {
  std::string r;
  for (const std::string& o : operandos) r += (r.empty() ? "" : ",") + o;
  return "AND([" + r + "])";
}

// A row of the table in CriarParams, filled by position. A field inserted in the middle would
// shift the values of the rows after it, so new ones belong at the end with a default, as the four
// expressions have.
struct TItem {
  const char* Alias;
  const char* Caption;
  std::string Lista;  // dictionary, or the option list of a list item
  bool EhLista;
  const char* Hint;
  // CheckList is read only when EhLista is set; it chooses between a check list and a combo box.
  bool Visivel, Multiplo, Requerido, CheckList;
  // Expression texts, in the order enabled, required, value, clear. An empty one is the default,
  // so a row without rules can stop before them.
  std::string Habilitado{}, Requerido_{}, Valor{}, Limpar{};
};

}  // namespace

// The text is also compared inside an expression (habDCTF in CriarParams), so it has to keep the
// exact spelling of the enumerators.
std::string NomeTipoCargaInicial(TnTipoCargaInicial t) {
  switch (t) {
    case K::ntciPeriodicos: return "ntciPeriodicos";
    case K::ntciTabelaNaoPeriodicos: return "ntciTabelaNaoPeriodicos";
    case K::ntciTodos: return "ntciTodos";
  }
  // Reached only by a value outside the enumeration, which gets an empty name.
  return {};
}

// The list is a text of caption=value pairs parted by semicolons. An event with two apurações is a
// heading of value -1 followed by its "*" entries, whose last digit is 1 for the monthly payroll
// and 2 for the 13th salary: S-1299 becomes 12991 and 12992. S1299Marcado relies on the two
// entries directly following their heading and on their captions.
std::string TnMoxOeSocialGerarEventosIniciaisConfigParams::ListaPeriodicos() {
  std::string r =
      "S-1200 Remuneração de trabalhador vinculado ao Regime Geral de Previd. Social=-1;*Folha Normal=12001;"
      "*13° Salário Integral=12002;";
  if (S1202Habilitado())
    r += "S-1202 Remuneração de servidor vinculado ao Regime Próprio de Previd. Social=-1;*Folha Normal=12021;"
         "*13° Salário Integral=12022;";
  r += "S-1210 Pagamentos de Rendimentos do Trabalho=1210;"
       "S-1260 Comercialização da Produção Rural Pessoa Física=1260;"
       "S-1270 Contratação de Trabalhadores Avulsos Não Portuários=1270;"
       "S-1280 Informações Complementares aos Eventos Periódicos=-1;*Folha Normal=12801;"
       "*13° Salário Integral=12802;"
       "S-1298 Reabertura dos Eventos Periódicos=-1;*Folha Normal=12981;*13° Salário Integral=12982;"
       "S-1299 Fechamento dos Eventos Periódicos=-1;*Folha Normal=12991;*13° Salário Integral=12992;"
       "S-1300 Contribuição Sindical Patronal=1300";
  return r;
}

// RegraListas addresses these entries by position, counted from 0, so their order matters.
// Positions 0, 2, 3, 5 and 8 are S-2190, S-2205, S-2206, S-2298 and S-2306, which the desktop
// disables; 1 and 7 are the admissions S-2200 and S-2300. An entry added in the middle requires
// those position sets to be changed too.
std::string TnMoxOeSocialGerarEventosIniciaisConfigParams::ListaNaoPeriodicos() {
  return "S-2190 Admissão de Trabalhador - Registro Preliminar=2190;"
         "S-2200 Cadastramento Inicial do Vínculo e Admissão/Ingresso de Trabalhador=2200;"
         "S-2205 Alteração de Dados Cadastrais do Trabalhador=2205;"
         "S-2206 Alteração de Contrato de Trabalho=2206;"
         "S-2230 Afastamento Temporário=2230;"
         "S-2298 Reintegração=2298;"
         "S-2299 Desligamento=2299;"
         "S-2300 Trabalhador Sem Vínculo de Emprego/Estatutário - Início=2300;"
         "S-2306 Trabalhador Sem Vínculo de Emprego/Estatutário - Alteração Contratual=2306;"
         "S-2399 - Trabalhador Sem Vínculo de Emprego/Estatutário - Término=2399";
}

// S-1010 appears twice, for rubrics and for services, and the values must differ to tell the marks
// apart: 1010 for the first, 10102 for the second.
std::string TnMoxOeSocialGerarEventosIniciaisConfigParams::ListaTabela() {
  return "S-1000 Informações do Empregador/Contribuinte e Órgão Público=1000;"
         "S-1005 Tabela de Estabelecimentos, Obras de Construção Civil ou Unidades de Órgãos Públicos=1005;"
         "S-1010 Tabela de Rubricas (Eventos)=1010;"
         "S-1010 Tabela de Rubricas (Serviços)=10102;"
         "S-1020 Tabela de Lotações Tributárias=1020;"
         "S-1070 Tabela de Processos Administrativos/Judiciais=1070;";
}

std::string TnMoxOeSocialGerarEventosIniciaisConfigParams::ListaSST() {
  return "S-1060 Tabela de Ambientes de Trabalho=1060;"
         "S-2210 Comunicação de Acidente de Trabalho=2210;"
         "S-2220 Monitoramento da saúde do trabalhador=2220;"
         "S-2221 Exame Toxicológico do Motorista Profissional Empregado=2221;"
         "S-2240 Condições Ambientais do Trabalho - Fatores de Risco=2240;"
         "S-2241 Insalubridade/Periculosidade/Aposentadoria Especial=2241";
}

// The panel is held by plain pointer and not owned: it must outlive this object, and it is used
// without a null test. Nothing is added to it until CriarParams runs.
TnMoxOeSocialGerarEventosIniciaisConfigParams::TnMoxOeSocialGerarEventosIniciaisConfigParams(
    pl::TnpqDovodOroza* AnpqDovodOroza, TnTipoCargaInicial ATipoCargaInicial)
    : FnpqDovodOroza(AnpqDovodOroza), FTipoCargaInicial(ATipoCargaInicial) {}

void TnMoxOeSocialGerarEventosIniciaisConfigParams::CriarParams() {
  const K k = FTipoCargaInicial;
  const bool nuvem = pl::EhCloud();
  // One of the three holds for a given kind. They serve both as the existence test of a row and as
  // its initial requirement.
  const bool k0 = k == K::ntciPeriodicos, k1 = k == K::ntciTabelaNaoPeriodicos, k2 = k == K::ntciTodos;
  // Companies are picked by hand only while no processing group is chosen, so this one test
  // enables and requires pCodigoEmpresa, and its negation clears it, in both editions.
  const std::string semGrupo = "VAZIO(PCODIGOGRUPOPROC)";
  const std::string comCompet = Nao("VAZIO(PCOMPET)");
  // Keeps an expression in the cloud edition and drops it on the desktop, where the Regra methods
  // decide. Without this the two mechanisms would both act on the same item.
  auto nv = [&](const std::string& e) { return nuvem ? e : std::string(); };
  // The third party and the competence exist only beside the periodic
  // events: without them the contract's and the DCTFWeb item's expressions
  // would name items the panel lacks.
  const std::string habFunc = "VAZIO(PCODIGOTERC)", habTerc = "VAZIO(PCODIGOFUNCCONTR)";
  const std::string habS1250 = E({"EXTERNOSEMCACHE(\"COMPETAPURS1250VIGENTE\", [PCOMPET])", comCompet});
  // The kind is written into the text as a constant. For ntciPeriodicos the first operand reads
  // DIFERENTE("ntciPeriodicos", "ntciTabelaNaoPeriodicos"), so it holds and the competence decides
  // the rest.
  const std::string habDCTF =
      E({"DIFERENTE(\"" + NomeTipoCargaInicial(k) + "\", \"ntciTabelaNaoPeriodicos\")",
         "EXTERNOSEMCACHE(\"COMPETTRANSDCTFWEBVIGENTE\", [PCOMPET])", comCompet});
  const std::string habFase = "EXTERNO(\"EHMULTFILTROINFORMADOEX\", [PCODIGOEMPRESA])";

  // The flag before each row tells whether the item exists for this kind, and items are added in
  // this order. With ntciTodos the competence, the date limit and the event lists start optional,
  // because the clerk may ask for just one half of the load; DoParamChange then requires the
  // competence or the date once entries that need it are marked.
  const std::vector<std::pair<bool, TItem>> itens = {
      {true,
       {"pCodigoGrupoProc", "Grupo de Processamento", "CODIGOGRUPOPROC", false,
        "Selecionar o grupo de processamento das empresas que serão iniciadas no eSocial", true, false, false, false}},
      {true,
       {"pCodigoEmpresa", "Empresas", "CODIGOEMPRESA", false, "Selecione as empresas dos eventos periódicos", true,
        true, true, false, semGrupo, semGrupo, "IF(VAZIO(PCODIGOGRUPOPROC), EXTERNO(\"PEGACODIGOEMPRESA\",[]),\"\")",
        Nao(semGrupo)}},
      {true,
       {"pEstabs", "Filiais", "CodigoEstab", false, "Selecionar as Filiais que serão iniciadas no eSocial", true, true,
        false, false}},
      {k0 || k2,
       {"pCompet", "Competência", "DICDATAMESANO", false, "Selecione a competência dos eventos periódicos", true, false,
        k0, false, "", nv(Nao("VAZIO(PEVENTOINICIALPERIODICO)"))}},
      {true,
       {"pCodigoFuncContr", "Contrato Empregado", "CodigoFuncContr", false,
        "Selecione um Empregado que precisa ser enviado ao eSocial independentemente da data de admissão/demissão",
        true, false, false, false, k1 ? std::string() : nv(habFunc), "", "",
        k1 ? std::string() : nv(Nao(habFunc))}},
      {k1 || k2,
       {"pDataLimite", "Data Limite", "DICDATA", false, "Data limite de contratos ativos para envio dos Contratos",
        true, false, k1, false, "", nv(Nao("VAZIO(PEVENTOINICIALTABELA)"))}},
      {k0 || k2,
       {"pCodigoTerc", "Terceiro", "CODIGOTERC", false,
        "Selecione um Terceiro que precisa ser enviado ao eSocial independentemente da data de admissão/demissão",
        true, true, false, false, nv(habTerc), "", "", nv(Nao(habTerc))}},
      {k0 || k2,
       {"pINDEXCAPURS1250", "Exclusão Apuração S-1250", "DICSIMNAO", false, "Exclusão Apuração S-1250", true, false,
        false, false, nv(habS1250), "", "\"0\"", nv("VAZIO(PCOMPET)")}},
      {true,
       {"pTransDCTFWeb", "Transmissão Imediata DCTFWeb", "DICSIMNAO", false, "Transmissão Imediata DCTFWeb", true,
        false, false, false, k1 ? std::string() : nv(habDCTF), "", k1 ? std::string() : "\"0\"",
        k1 ? std::string() : nv("VAZIO(PCOMPET)")}},
      {true,
       {"pFaseamento", "Indicativo Faseamento", "FASEAMENTO", false, "Indicativo do Faseamento eSocial", true, false,
        false, false, nv(habFase), "", "", nv(Nao(habFase))}},
      {k1 || k2,
       {"pTipoEvento", "Tipo do Evento",
        "Todos os Eventos=0;Carga Evento Inicial Tabela=1;Carga Evento Não Periodico=2;Carga Evento SST=3", true, "",
        false, false, false, false}},
      {k0 || k2,
       {"pEventoInicialPeriodico", "Relação de Eventos Periódicos", ListaPeriodicos(), true,
        "Selecione as empresas dos eventos periódicos", true, true, k0, true}},
      {k1 || k2,
       {"pEventoInicialNaoPeriodico", "Carga Inicial Eventos não Periódicos", ListaNaoPeriodicos(), true, "", true,
        true, k1, true}},
      {k1 || k2,
       {"pEventoInicialTabela", "Carga Inicial Eventos de Tabela", ListaTabela(), true, "", true, true, k1, true}},
      {k1 || k2,
       {"pEventoInicialSST", "Carga Inicial Eventos SST", ListaSST(), true, "", k1, true, k1, true}},
  };

  FDesabilitadas.clear();
  for (const auto& [existe, i] : itens) {
    // built once: items the panel already holds are kept
    if (!existe || FnpqDovodOroza->ParamExists(i.Alias)) continue;
    pl::ParamItemDef d;
    d.Alias = i.Alias;
    d.Caption = i.Caption;
    // Lista feeds one of two definition fields, depending on EhLista. pTipoEvento is the one list
    // row without CheckList, hence the one combo box.
    if (i.EhLista) {
      d.CtrlNameValues = i.Lista.c_str();
      d.CtrlType = i.CheckList ? pl::ntcCheckListBox : pl::ntcComboBox;
    } else {
      d.Dicionario = i.Lista.c_str();
    }
    d.Hint = i.Hint;
    d.Visible = i.Visivel;
    d.ConsultMultSelect = i.Multiplo;
    d.Requerid = i.Requerido;
    d.ExprEnabled = i.Habilitado.c_str();
    d.ExprRequired = i.Requerido_.c_str();
    // For pCodigoEmpresa this asks PEGACODIGOEMPRESA for a company while no group is chosen, and
    // gives an empty text once there is one.
    d.ExprValue = i.Valor.c_str();
    d.ExprClear = i.Limpar.c_str();
    FnpqDovodOroza->AddParam(d);
    // On the desktop the DCTFWeb question starts closed and RegraS1299 opens it later. This has to
    // follow AddParam, since Habilitar does nothing for an item the panel does not hold yet.
    if (!nuvem && std::string_view(i.Alias) == "pTransDCTFWeb") Habilitar("pTransDCTFWeb", false);
  }
}

// --- item helpers ---------------------------------------------------------------------------

bool TnMoxOeSocialGerarEventosIniciaisConfigParams::Existe(std::string_view alias) const {
  return FnpqDovodOroza->ParamExists(alias);
}
// Takes the item without asking whether it exists. Callers either test Existe first or run where
// the load kind is known to create the item.
pl::TnpqParamItem& TnMoxOeSocialGerarEventosIniciaisConfigParams::P(std::string_view alias) {
  return FnpqDovodOroza->Param(alias);
}
// An absent item reads as an empty text, like a blank one. RegraS1299 depends on it: with
// ntciTabelaNaoPeriodicos there is no pCompet, and the rule simply sees no competence.
std::string TnMoxOeSocialGerarEventosIniciaisConfigParams::Valor(std::string_view alias) {
  return Existe(alias) ? pl::Trim(P(alias).GetAsString()) : std::string();
}
void TnMoxOeSocialGerarEventosIniciaisConfigParams::Habilitar(std::string_view alias, bool on) {
  if (Existe(alias)) FnpqDovodOroza->EdEnabledField(alias, on);
}
// An item that is already null is left alone, which spares the panel a change that alters nothing.
void TnMoxOeSocialGerarEventosIniciaisConfigParams::Limpar(std::string_view alias) {
  if (Existe(alias) && !P(alias).IsNull()) P(alias).Clear();
}
void TnMoxOeSocialGerarEventosIniciaisConfigParams::Requerer(std::string_view alias, bool on) {
  if (Existe(alias)) FnpqDovodOroza->EdRequiredField(alias, on);
}
void TnMoxOeSocialGerarEventosIniciaisConfigParams::Mostrar(std::string_view alias, bool on) {
  if (Existe(alias)) FnpqDovodOroza->EdVisibleField(alias, on);
}

// The alias is compared without regard to case, the value exactly. The key looks like
// "PEVENTOINICIALNAOPERIODICO|2190".
bool TnMoxOeSocialGerarEventosIniciaisConfigParams::EntradaDesabilitada(std::string_view alias,
                                                                        std::string_view valor) const {
  return FDesabilitadas.count(pl::UpperCase(std::string(alias)) + "|" + std::string(valor)) > 0;
}

// Works in two passes: first it updates FDesabilitadas for the given positions, then it rewrites
// the item's text without the values just disabled. Enabling an entry again does not bring its
// mark back.
void TnMoxOeSocialGerarEventosIniciaisConfigParams::HabilitarEntradas(std::string_view alias,
                                                                      const std::set<int>& posicoes, bool on) {
  if (!Existe(alias)) return;
  pl::TnpqParamItem& item = P(alias);
  const auto& opcoes = item.Opcoes();
  const std::string chave = pl::UpperCase(std::string(alias)) + "|";
  std::set<std::string> fora;
  for (int pos : posicoes) {
    // Positions beyond the list are skipped, so a rule may name a position that the list at hand
    // does not have.
    if (pos < 0 || pos >= static_cast<int>(opcoes.size())) continue;
    if (on) {
      // The record is kept by value rather than by position, which is how EntradaDesabilitada asks
      // for it.
      FDesabilitadas.erase(chave + opcoes[pos].Valor);
    } else {
      FDesabilitadas.insert(chave + opcoes[pos].Valor);
      fora.insert(opcoes[pos].Valor);
    }
  }
  if (fora.empty()) return;
  // unmark them
  std::string restante;
  bool mudou = false;
  // The marks are one text parted by semicolons. With "2190;2200" marked and position 0 disabled,
  // 2190 is dropped and "2200" remains.
  for (const std::string& v : pl::StrToStrArray(item.GetAsString(), ";")) {
    if (pl::Trim(v).empty()) continue;
    if (fora.count(pl::Trim(v))) {
      mudou = true;
      continue;
    }
    restante += (restante.empty() ? "" : ";") + pl::Trim(v);
  }
  // Written back only if a mark was dropped, so an unaffected list does not raise a change.
  if (mudou) item.SetValue(restante);
}

// --- rules ----------------------------------------------------------------------------------

void TnMoxOeSocialGerarEventosIniciaisConfigParams::RegraListas() {
  // Enabling and requirement go back to a common start on each call, because the rule runs again
  // at every change and would otherwise keep what the previous event type had set. pTipoEvento
  // then narrows the lists: 1 for tables, 2 for non-periodic events, 3 for SST.
  const K k = FTipoCargaInicial;
  Habilitar("pEventoInicialTabela", true);
  Habilitar("pEventoInicialNaoPeriodico", true);
  Habilitar("pEventoInicialSST", false);
  Requerer("pEventoInicialTabela", false);
  Requerer("pEventoInicialNaoPeriodico", false);
  Requerer("pEventoInicialSST", false);
  const std::string tipo = Valor("pTipoEvento");
  if (tipo == "1") {
    Mostrar("pEventoInicialTabela", true);
    Requerer("pEventoInicialTabela", true);
    Mostrar("pEventoInicialNaoPeriodico", false);
    Mostrar("pEventoInicialSST", false);
  } else if (tipo == "2") {
    Mostrar("pEventoInicialNaoPeriodico", true);
    Requerer("pEventoInicialNaoPeriodico", true);
    Mostrar("pEventoInicialTabela", false);
    Mostrar("pEventoInicialSST", false);
  } else if (tipo == "3") {
    // The SST list was disabled above and opens for this type alone.
    Habilitar("pEventoInicialSST", true);
    Requerer("pEventoInicialSST", true);
    Mostrar("pEventoInicialTabela", false);
    Mostrar("pEventoInicialNaoPeriodico", false);
  } else if (k == K::ntciTabelaNaoPeriodicos) {
    // With no type, or with "0" for all events, the table kind requires both lists. ntciTodos
    // requires neither here, since the periodic half may be the only one wanted.
    Requerer("pEventoInicialTabela", true);
    Requerer("pEventoInicialNaoPeriodico", true);
  }
  if (pl::EhCloud()) return;
  Mostrar("pTransDCTFWeb", k != K::ntciTabelaNaoPeriodicos);
  // S-2230, S-2299 and S-2399 stay open: the run records the leaves and
  // terminations of contracts already admitted, which no other screen does.
  HabilitarEntradas("pEventoInicialNaoPeriodico", {0, 2, 3, 5, 8}, false);
  if (tipo == "2") {
    const bool comContrato = !Valor("pCodigoFuncContr").empty();
    // A chosen contract takes the place of the admissions: S-2200 and S-2300 are disabled and
    // unmarked, and the list may then stay empty.
    HabilitarEntradas("pEventoInicialNaoPeriodico", {1, 7}, !comContrato);
    Requerer("pEventoInicialNaoPeriodico", !comContrato);
    // The date limits the admissions (S-2200, S-2300) the run takes; the
    // leaves and terminations go up to today and do not read it.
    if (k == K::ntciTabelaNaoPeriodicos) {
      // "2230;2200" needs the date because of the 2200, while "2230;2299" does not. An empty list
      // counts as needing it, so the date stays required until the clerk has marked something.
      bool admissoes = false;
      const std::string pedidos = Valor("pEventoInicialNaoPeriodico");
      for (const std::string& v : pl::StrToStrArray(pedidos, ";"))
        admissoes = admissoes || pl::Trim(v) == "2200" || pl::Trim(v) == "2300";
      Requerer("pDataLimite", admissoes || pedidos.empty());
    }
  }
}

void TnMoxOeSocialGerarEventosIniciaisConfigParams::RegraEntradasPeriodicas() {
  if (pl::EhCloud() || !Existe("pEventoInicialPeriodico")) return;
  // One contract or one third party makes the request an individual one. The entries from position
  // 4 on are then disabled and unmarked, and open again when both items are empty.
  const bool individual = !Valor("pCodigoFuncContr").empty() || !Valor("pCodigoTerc").empty();
  std::set<int> posicoes;
  for (int i = 4; i < static_cast<int>(P("pEventoInicialPeriodico").Opcoes().size()); ++i) posicoes.insert(i);
  HabilitarEntradas("pEventoInicialPeriodico", posicoes, !individual);
}

// Finds the heading whose caption holds "1299" and checks the one or two entries after it, because
// the heading's own value of -1 says nothing about what was chosen. With 12991 marked, the entry
// after the heading matches and the answer is true.
bool TnMoxOeSocialGerarEventosIniciaisConfigParams::S1299Marcado() {
  if (!Existe("pEventoInicialPeriodico")) return false;
  pl::TnpqParamItem& item = P("pEventoInicialPeriodico");
  const auto& o = item.Opcoes();
  std::set<std::string> marcados;
  for (const std::string& v : pl::StrToStrArray(item.GetAsString(), ";"))
    if (!pl::Trim(v).empty()) marcados.insert(pl::Trim(v));
  for (size_t i = 0; i < o.size(); ++i) {
    if (o[i].Caption.find("1299") == std::string::npos) continue;
    // The caption is checked along with the position, so a neighbour that is not the expected
    // payroll entry does not count. Searching within the caption also lets a leading "*" through.
    if (i + 1 < o.size() && o[i + 1].Caption.find("Folha Normal") != std::string::npos &&
        marcados.count(o[i + 1].Valor))
      return true;
    if (i + 2 < o.size() && o[i + 2].Caption.find("13° Salário Integral") != std::string::npos &&
        marcados.count(o[i + 2].Valor))
      return true;
  }
  return false;
}

void TnMoxOeSocialGerarEventosIniciaisConfigParams::RegraS1299() {
  if (pl::EhCloud()) return;
  // Both answers depend on the competence. Without one they are closed and emptied, and the return
  // keeps the code below from reading a pCompet that may not exist.
  if (Valor("pCompet").empty()) {
    Habilitar("pINDEXCAPURS1250", false);
    Limpar("pINDEXCAPURS1250");
    Habilitar("pTransDCTFWeb", false);
    Limpar("pTransDCTFWeb");
    return;
  }
  const bool marcado = S1299Marcado();
  pl::TDateTime compet = 0;
  // A text that does not read as a date must not break the reaction to a change, so the exception
  // ends here and the rule goes on with 0.
  try {
    compet = pl::DateOf(P("pCompet").GetAsDate());
  } catch (const std::exception&) {
    compet = 0;
  }
  // The S-1250 exclusion concerns competences up to June 2021: 01/06/2021 passes the test and
  // 01/07/2021 does not.
  const bool s1250 = marcado && compet <= pl::EncodeDate(2021, 6, 1);
  Habilitar("pINDEXCAPURS1250", s1250);
  Requerer("pINDEXCAPURS1250", s1250);
  if (marcado) {
    if (Valor("pINDEXCAPURS1250") != "0") P("pINDEXCAPURS1250").SetValue("0");
  } else {
    Limpar("pINDEXCAPURS1250");
  }
  const std::string empresas = Valor("pCodigoEmpresa");
  // The DCTFWeb question opens only with S-1299 marked and the transmission in force for these
  // companies in this competence. A blank answer gets the default, where RespostaPadrao's 1
  // becomes "1" and other results "0"; in the remaining cases the item is closed and emptied.
  if (marcado && pl::TTransDCTFWeb::TransmissaoDCTFWebVigente(empresas, compet)) {
    // the clerk's own answer stays
    if (Valor("pTransDCTFWeb").empty())
      P("pTransDCTFWeb").SetValue(pl::TTransDCTFWeb::RespostaPadrao(empresas, compet) == 1 ? "1" : "0");
    Habilitar("pTransDCTFWeb", true);
  } else {
    Habilitar("pTransDCTFWeb", false);
    Limpar("pTransDCTFWeb");
  }
}

void TnMoxOeSocialGerarEventosIniciaisConfigParams::RegraFaseamento() {
  if (!Existe("pFaseamento")) return;
  // In the cloud the item is emptied and left enabled; the test on the company selection below
  // belongs to the desktop.
  if (pl::EhCloud()) {
    Limpar("pFaseamento");
    Habilitar("pFaseamento", true);
    return;
  }
  // The phase opens only when the company text passes EhMultFiltroInformado. Otherwise a phase
  // chosen for an earlier selection is removed with it.
  const bool varias = pl::EhMultFiltroInformado(Valor("pCodigoEmpresa"));
  Habilitar("pFaseamento", varias);
  if (!varias) Limpar("pFaseamento");
}

// --- moments of the screen ------------------------------------------------------------------

void TnMoxOeSocialGerarEventosIniciaisConfigParams::DoDepoisConfigurar() {
  FReagindo = true;
  // Lowers the flag on every way out, exceptions included. Left raised, it would make
  // DoParamChange and DoParamExit return at once from then on.
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{FReagindo};
  const K k = FTipoCargaInicial;
  if (k == K::ntciTabelaNaoPeriodicos || k == K::ntciTodos) {
    RegraListas();
    if (!pl::EhCloud()) {
      Limpar("pEventoInicialTabela");
      Limpar("pEventoInicialNaoPeriodico");
      // For ntciTodos the SST list is created hidden, and a hidden list is not touched.
      if (Existe("pEventoInicialSST") && P("pEventoInicialSST").Visible) Limpar("pEventoInicialSST");
    }
    Limpar("pDataLimite");
    if (k == K::ntciTodos) {
      Limpar("pEventoInicialPeriodico");
      Limpar("pCompet");
    }
  }
  if (k == K::ntciPeriodicos || k == K::ntciTodos) {
    RegraEntradasPeriodicas();
    if (k == K::ntciTodos) Limpar("pDataLimite");
    Limpar("pEventoInicialPeriodico");
    Limpar("pCompet");
  }
}

void TnMoxOeSocialGerarEventosIniciaisConfigParams::DoParamChange(pl::TnpqParamItem* AParam) {
  // The rules write values themselves, and each write may come back here as a change. The flag
  // cuts that loop.
  if (FReagindo) return;
  FReagindo = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{FReagindo};
  const K k = FTipoCargaInicial;
  // A null item is accepted: the rules of the kind still run, and those tied to a given alias do
  // not.
  const std::string alias = AParam != nullptr ? AParam->Alias : std::string();
  if (k == K::ntciTabelaNaoPeriodicos || k == K::ntciTodos) {
    // Runs before the requirement of pDataLimite is worked out, because it may unmark entries and
    // the requirement reads what is left marked.
    RegraListas();
    if (k == K::ntciTodos)
      Requerer("pDataLimite", !Valor("pEventoInicialTabela").empty() || !Valor("pEventoInicialNaoPeriodico").empty());
  }
  if (k == K::ntciPeriodicos || k == K::ntciTodos) {
    // Runs before the tests on the periodic list for the same reason: an individual request can
    // unmark S-1299, and RegraS1299 must see that.
    RegraEntradasPeriodicas();
    // Contract and third party exclude each other: filling one disables the other, and emptying it
    // opens the other again.
    if (pl::SameText(alias, "pCodigoFuncContr"))
      Habilitar("pCodigoTerc", Valor("pCodigoFuncContr").empty());
    else if (pl::SameText(alias, "pCodigoTerc"))
      Habilitar("pCodigoFuncContr", Valor("pCodigoTerc").empty());
    if (k == K::ntciTodos) Requerer("pCompet", !Valor("pEventoInicialPeriodico").empty());
    RegraS1299();
  }
  if (alias == "pCodigoEmpresa") RegraFaseamento();
}

// Leaving an item repeats only RegraS1299. For the table kind, which has no competence, that comes
// down to closing the DCTFWeb question.
void TnMoxOeSocialGerarEventosIniciaisConfigParams::DoParamExit(pl::TnpqParamItem*) {
  if (FReagindo) return;
  FReagindo = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{FReagindo};
  RegraS1299();
}

}  // namespace staffdesk
