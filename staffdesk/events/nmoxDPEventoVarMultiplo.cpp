/*
 * Runs one operation, include, update or exclude, on the variable events of a company and
 * calculation period for the contracts that match the form's filters. Executar fixes the company
 * and period and checks that they exist, then DoProcess validates, dispatches on Tipo and reports.
 * GerarSQL builds the selection for the three operations, and each operation reads its rows first,
 * then writes inside one transaction that any exception rolls back. Messages gather in FAvisos,
 * which lives only while DoProcess runs, and FRegAlterados tells whether a row was written. The
 * writing methods therefore depend on DoProcess having set up both.
 */
#include "staffdesk/events/nmoxDPEventoVarMultiplo.h"

#include <map>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/events/EventosMultiplosComum.h"
#include "wagebase/shared-rules/nMoxUtilLctoEvento.h"

namespace staffdesk {

using namespace eventos;

namespace {
// The competence of the module's active period (0 when unset).
pl::TDateTime CompetAtiva() {
  // Text that is empty or no date gives 0 as well, whatever the parse left in d.
  pl::TDateTime d = 0;
  return pl::TryStrToDateTime(pl::Trim(pl::PegarValorExternalVar("gCompetCalculo")), d) ? d : 0;
}

// The first day of a period (its payroll's start, else its competence) and
// its competence "mm/yyyy"; 0 and "" when the company has no such period.
std::pair<pl::TDateTime, std::string> InicioDoPeriodo(int empresa, int periodo) {
  // Callers test the date for > 0 before using it, so a missing period adds no date filter.
  const TPeriodoEntrada p = PeriodoDaEmpresa(empresa, periodo);
  if (p.Inicio <= 0) return {0, {}};
  return {p.Inicio, p.Compet};
}
}  // namespace

// The numbers in CtrlNameValues are what the code tests: Tipo 1, 2 and 3 select the branch in
// DoProcess, and AtualizarIncluir 1 and 2 say whether the amount, the reference or both are
// written. The aliases are the keys given to Param and Item, so renaming one means changing its
// readers too. NOT(1) keeps the period field disabled.
const pl::ParamItemDef TnmoxDPEventoVarMultiplo::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa"},
    {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo",
     .ExprEnabled = "NOT(1)"},
    {.Alias = "Tipo", .Caption = "Tipo", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Incluir=1;Atualizar=2;Excluir=3"},
    {.Alias = "AtualizarIncluir", .Caption = "Atualizar / Incluir", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Valor=1;Referência=2", .Value = "1;2",
     .ExprEnabled = "OR([IGUAL ( TIPO, 1),IGUAL ( TIPO, 2)])"},
    {.Alias = "Referencia", .Caption = "Referência", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Hora=1;Valor=2;Percentual=3;Dia=4;Unidade=5;Média=6;Imposto=7",
     .ExprEnabled = "OR([IGUAL ( TIPO, 1),IGUAL ( TIPO, 2)])", .ExprClear = "IGUAL ( TIPO, 3)"},
    {.Alias = "PercentualAumento", .Caption = "Percentual Aumento", .Dicionario = "DICVALOR",
     .ExprEnabled = "IGUAL ( TIPO, 2)", .ExprClear = "IGUAL ( TIPO, 3)"},
    {.Alias = "ValorRef", .Caption = "Valor/Referência Evento", .Dicionario = "DICVALOR",
     .ExprEnabled = "OR([IGUAL ( TIPO, 1),IGUAL ( TIPO, 2)])", .ExprClear = "IGUAL ( TIPO, 3)"},
    {.Alias = "Eventos", .Caption = "Eventos", .Dicionario = "CodigoEventoMenor", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "Organs", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "Funcs", .Caption = "Contratos", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "Sinds", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "TiposContrs", .Caption = "Tipos Contratos", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
};

void TnmoxDPEventoVarMultiplo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo\\040 Eventos Variáveis";
  a.SetCaption("Múltiplos Eventos Variáveis");
  a.MenuIndex = 40;
}

std::span<const pl::ParamItemDef> TnmoxDPEventoVarMultiplo::FormParams() const { return Form; }

// The base class configures the form first; the look-up handler is attached to the Funcs control
// afterwards.
void TnmoxDPEventoVarMultiplo::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  // The contracts' look-up (and the name beside the field) lists the
  // contracts of the company the run works on that are active in its period.
  EdFindFieldControl("Funcs").OnSelecaoLookup = [this](pl::TnFraControle&, auto& selecao) {
    // Read at each look-up and not when the form opens, so a company typed later is the one that
    // filters. Without a company no filter is added.
    const int empresa = EmpresaDaTela();
    if (empresa <= 0) return;
    selecao.emplace_back("CodigoEmpresa", std::to_string(empresa));
    // A contract dismissed on or after the period's first day stays in the list, since the
    // comparison is greater or equal.
    if (const pl::TDateTime inicio = InicioDoPeriodo(empresa, PeriodoDaTela()).first; inicio > 0)
      selecao.emplace_back("DataDem_MAIORIGUAL", pl::DateToStr(inicio));
  };
}

// An item that is blank, not a number or 0 gives way to the module's variable; the result is 0
// when that one is unusable too. DepoisConfigurar and Executar both go through here, so the
// look-up and the run agree on the company.
int TnmoxDPEventoVarMultiplo::EmpresaDaTela() const {
  const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  return empresa != 0 ? empresa : pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoEmpresa"), 0);
}

// Same fallback as EmpresaDaTela. The item is disabled on the form, so a caller that fills the
// parameter itself is the one that can override the module's period.
int TnmoxDPEventoVarMultiplo::PeriodoDaTela() const {
  const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  return periodo != 0 ? periodo : pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoPerCalculo"), 0);
}

// Checks that need only the typed values; those that depend on the company and period wait for
// Executar and DoProcess. The percentage is checked for Tipo 2 alone, because only UpdateEventoVar
// computes with it.
void TnmoxDPEventoVarMultiplo::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  ValidarEmprestimo(Item("Eventos"), Param("Eventos"));
  ValidarEventosCadastrados(Item("Eventos"), Param("Eventos"));
  ValidarValorRef(Item("ValorRef"), Param("ValorRef"));
  ValidarAtualizarIncluir(Item("AtualizarIncluir"), pl::StrToIntDef(Param("Tipo"), 0));
  if (pl::StrToIntDef(Param("Tipo"), 0) == 2)
    ValidarPercentualAumento(Item("PercentualAumento"), Param("PercentualAumento"));
}

// Sets FCodigoEmpresa and FCodigoPerCalc, which DoProcess and the methods under it use without
// reading the form again. They must be set before DoProcess is called.
void TnmoxDPEventoVarMultiplo::Executar() {
  pl::TnDMDovodOroza::Executar();
  FCodigoEmpresa = EmpresaDaTela();
  FCodigoPerCalc = PeriodoDaTela();
  // A period the company does not have would receive the events all the same.
  if (FCodigoPerCalc <= 0 || !pl::TnDMSQLDataSet().PegarTemRegistro(
                                 "PERIODOCALCULO", "CODIGOPERCALCULO",
                                 "CODIGOEMPRESA = " + pl::InteiroParaSQL(FCodigoEmpresa) +
                                     " AND CODIGOPERCALCULO = " + pl::InteiroParaSQL(FCodigoPerCalc)))
    throw pl::EnParam(Item("CodigoPerCalculo"), "Período de cálculo " + std::to_string(FCodigoPerCalc) +
                                                    " não cadastrado na empresa " + std::to_string(FCodigoEmpresa) +
                                                    ".");
  DoProcess();
}

// Every return after FAvisos is created still lists the messages, through the guard below. The
// operations signal a partial failure by returning false and a total one by throwing.
void TnmoxDPEventoVarMultiplo::DoProcess() {
  // Both flags belong to one run and are cleared here, so a second run on the same object neither
  // reports the first one's rows nor swallows the rounding message.
  FRegAlterados = false;
  FJaAvisouRefer = false;
  if (pl::Trim(Param("Eventos")).empty()) throw pl::EnParam(Item("Eventos"), "O Código do Evento não pode ser vazio!");
  ExigirValorRef(Item("ValorRef"), Param("ValorRef"), pl::StrToIntDef(Param("Tipo"), 0),
                 Param("PercentualAumento"));
  // The confirmation is asked until it is accepted once, then not again for this object. A refusal
  // leaves before FAvisos exists, so nothing is listed and the next run asks again.
  if (!FJaAvisou) {
    if (!ConfirmarLctoEvVariavelPerCalcSuperior(FCodigoEmpresa, FCodigoPerCalc)) return;
    FJaAvisou = true;
  }
  FAvisos = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  // Lists the messages on every way out, exceptions included, and then frees them. The destructor
  // swallows what Listar throws because an exception leaving a destructor would end the program.
  struct TListar {
    TnmoxDPEventoVarMultiplo* t;
    ~TListar() {
      try {
        if (t->FAvisos) t->FAvisos->Listar();
      } catch (...) {
      }
      t->FAvisos.reset();
    }
  } listar{this};
  // The guard already exists here, so messages added by this check are shown even when the run
  // stops.
  if (!ConferirEventosInativosEmpresa(*FAvisos, FCodigoEmpresa, Param("Eventos"))) return;
  bool ok;
  switch (pl::StrToIntDef(Param("Tipo"), 0)) {
    case 1: ok = InsertIntoEventoVar(); break;
    case 2: ok = UpdateEventoVar(); break;
    default: ok = DeleteFromEventoVar(); break;
  }
  // Done even when ok is false, since an operation that returns false may have committed part of
  // its rows. An operation that throws does not get this far.
  if (!pl::EhCloud())
    for (const char* dm : {"TnMoxDMEventoVariavel", "TnMoxDCEventoVariavel", "TnMoxDMEventoVarPaiFunc",
                           "TnMoxDMEventoVariavelEve"})
      pl::AtualizarDM(dm);
  // The closed-competence notice concerns stored rows only, so a run that changed nothing skips
  // the query.
  if (FRegAlterados)
    if (const std::string fechada =
            AvisoCompetenciaFechadaeSocial(FCodigoEmpresa, PeriodoDaEmpresa(FCodigoEmpresa, FCodigoPerCalc),
                                           "Os eventos variáveis gravados");
        !fechada.empty())
      FAvisos->AddAviso(fechada, FCodigoEmpresa);
  // Success is announced only when a row was written. A run with ok true and no row written gets
  // no line here; DeleteFromEventoVar adds its own notice for that case.
  if (!ok)
    FAvisos->AddErro("Operação realizada com erros!");
  else if (FRegAlterados)
    FAvisos->AddConfirmacao("Operação realizada com sucesso!");
}

// Type 1 starts from the contracts, since there are no event rows yet, while 2 and 3 start from
// the rows in EventoVariavel. All three share the joins to the union and location tables, so the
// same filters work for each. Callers read the columns by name, but the order by uses positions,
// so the first columns must keep their places.
std::string TnmoxDPEventoVarMultiplo::GerarSQL(int tipo) const {
  const bool incluir = tipo == 1;
  // The union and the location are those in force today, not those of the calculation period. With
  // transfers in March and in December and today in June, the March row is the one compared with
  // the filters.
  const std::string hoje = pl::DataParaSQL(pl::DataAtual());
  // Written to end in a comma and a space, which the two uses below cut off with size() - 2.
  // Changing the ending means changing both cuts. As the join is an inner one, a contract with no
  // union row up to today is left out.
  const std::string sindicato =
      " FS.CodigoEmpresa = F.CodigoEmpresa and FS.CodigoFuncContr = F.CodigoFuncContr and FS.DataInicial = (select "
      "max(FS2.DataInicial) from FuncSindicato FS2 where FS2.CodigoEmpresa = F.CodigoEmpresa and "
      "FS2.CodigoFuncContr = F.CodigoFuncContr and FS2.DataInicial <= " + hoje + "), ";
  std::string s;
  if (incluir)
    s = "Select F.CodigoFuncContr, F.DataDem from FuncContrato F join FuncSindicato FS on" +
        sindicato.substr(0, sindicato.size() - 2) +
        " join FuncLocal FL on F.CodigoEmpresa = FL.CodigoEmpresa ";
  else
    s = "Select EV.CodigoFuncContr, EV.CodigoEvento, EV.Seq, EV.ReferEvento, EV.ValorEvento, EV.OrigemDado, "
        "E.CodigoEstrut, E.ReferEvento AS REFERTIPO from EventoVariavel EV join FuncContrato F on EV.CodigoEmpresa = "
        "F.CodigoEmpresa and EV.CodigoFuncContr = F.CodigoFuncContr join FuncSindicato FS on" +
        sindicato.substr(0, sindicato.size() - 2) +
        " join FuncLocal FL on F.CodigoEmpresa = FL.CodigoEmpresa join Evento E on EV.CodigoEvento = E.CodigoEvento ";
  // Continues the ON clause of the last join, so it must come before the where. For types 2 and 3
  // that last join is Evento, which gives the same rows because all the joins are inner.
  s += " and F.CodigoFuncContr = FL.CodigoFuncContr and FL.DataTransf = (select max(FL2.DataTransf) from FuncLocal FL2 "
       "where FL2.CodigoEmpresa = F.CodigoEmpresa and FL2.CodigoFuncContr = F.CodigoFuncContr and FL2.DataTransf <= " +
       hoje + ")";
  s += " where F.CodigoEmpresa = " + pl::InteiroParaSQL(FCodigoEmpresa) + "\r\n";
  // EV exists only in the statement for types 2 and 3; naming it for type 1 would make the SQL
  // invalid.
  if (!incluir) {
    s += " and EV.CodigoPerCalculo = " + pl::InteiroParaSQL(FCodigoPerCalc);
    // The spreadsheet import writes its rows with its own origin: those are
    // the rows it asks to replace.
    if (FEhImportacaoEventosVariaveis) s += " and EV.OrigemDado = " + pl::InteiroParaSQL(kOrigemImportacaoPlanilha) + " ";
  }
  // Adds no "and" of its own, so the text from FilterInterval has to bring it. Numeric comparison
  // is the default; ClassifOrgan is compared as text.
  auto cond = [&](const char* coluna, const char* alias, int kind = pl::tiNumeric) {
    s += pl::FilterInterval(coluna, Param(alias), kind) + " ";
  };
  // For an inclusion the events are chosen by a separate query in InsertIntoEventoVar.
  if (!incluir) cond("EV.CodigoEvento", "Eventos");
  const std::string refer = ReferenciasEscolhidas(Param("Referencia"));
  // The kinds of reference narrow an update only; inclusion and exclusion ignore them.
  if (tipo == 2 && !refer.empty()) s += " and (E.ReferEvento IN (" + refer + ")) ";
  cond("FL.CodigoEstab", "Estabs");
  cond("FL.ClassifOrgan", "Organs", pl::tiString);
  cond(incluir ? "F.CodigoFuncContr" : "EV.CodigoFuncContr", "Funcs");
  cond("FS.CodigoSind", "Sinds");
  cond("F.CodigoTipoContr", "TiposContrs");
  // Position 1 is the contract; for types 2 and 3, positions 2 and 3 are the event and SEQ.
  s += incluir ? " order by 1" : " order by 1, 2, 3";
  return s;
}

// The contracts of the selection the period's calculation pays: one
// dismissed after the period's first day and after its end takes the entry,
// as the spreadsheet import does (a late correction of the month); one
// dismissed before the period or inside it (its termination pays the month)
// or admitted after it is left out, and named when the clerk typed the
// contracts.
std::vector<int> TnmoxDPEventoVarMultiplo::ContratosDoPeriodo() {
  const TPeriodoEntrada periodo = PeriodoDaEmpresa(FCodigoEmpresa, FCodigoPerCalc);
  // Decides whether a contract left out is reported: with no contracts typed, those outside the
  // period are dropped without a message.
  const bool nomeados = !pl::Trim(Param("Funcs")).empty();
  // Looked up once for the whole company and keyed by contract, so the loop below needs no query
  // per contract.
  const std::map<int, TContratoForaDoPeriodo> fora = ContratosForaDoPeriodo(FCodigoEmpresa, periodo);
  std::vector<int> r;
  auto funcs = pl::ExecutarSQL(GerarSQL(1));
  for (funcs->First(); !funcs->Eof(); funcs->Next()) {
    const int contrato = funcs->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    const auto f = fora.find(contrato);
    if (f == fora.end()) {
      r.push_back(contrato);
      continue;
    }
    // Reads "período de cálculo 12 (mm/yyyy)", or without the brackets when the period has no
    // competence.
    const std::string nome = "período de cálculo " + std::to_string(FCodigoPerCalc) +
                             (periodo.Compet.empty() ? std::string() : " (" + periodo.Compet + ")");
    if (nomeados)
      FAvisos->AddErro(f->second.Antes ? "Contrato " + std::to_string(contrato) + " " + f->second.Motivo +
                                             ", antes do " + nome + ": nenhum evento foi lançado para ele."
                                       : "Contrato " + std::to_string(contrato) + ", " + nome + ": " +
                                             f->second.Motivo + ". Nenhum evento foi lançado para ele.",
                       FCodigoEmpresa, contrato);
  }
  return r;
}

// Crosses each chosen event with each contract of the period. Events or contracts that fail a
// check are skipped and the rest are still stored, so false does not mean that nothing was
// written.
bool TnmoxDPEventoVarMultiplo::InsertIntoEventoVar() {
  // ContratosDoPeriodo returns only the accepted contracts, so refusals are noticed by the count
  // of messages: 3 before and 5 after means two were added and ok starts as false.
  const int antes = FAvisos->TotalAvisos();
  const std::vector<int> contratos = ContratosDoPeriodo();
  // A contract named and left out makes the run one with errors.
  bool ok = FAvisos->TotalAvisos() == antes;
  if (contratos.empty()) {
    // When ok is already false the messages name the refused contracts, and a general one would
    // add nothing.
    if (ok)
      FAvisos->AddErro("Nenhum contrato da empresa " + std::to_string(FCodigoEmpresa) +
                       " atende à seleção no período de cálculo " + std::to_string(FCodigoPerCalc) +
                       ": nenhum evento foi lançado.");
    return false;
  }
  auto eventos = pl::ExecutarSQL("Select CodigoEvento, CodigoEstrut, ReferEvento, DescrEvento, CodigoProced from Evento where " +
                                 pl::FilterInterval("CodigoEvento", Param("Eventos"), pl::tiNumeric, 0, false) +
                                 " order by CodigoEvento");
  const std::string opcoes = Param("AtualizarIncluir");
  const double valorRef = pl::StrToFloatDef(Param("ValorRef"), 0);
  const pl::TDateTime compet = CompetAtiva();
  const std::map<int, int> referencias = ReferenciasDosEventos(Param("Eventos"));
  int existentes = 0;
  // Tests: the contracts and events read, before the transaction.
  pl::PontoDeEspera("painel-lido");
  // Opened after the reads, so a failure in them needs no rollback.
  pl::ComecarTransacao();
  try {
    // A stop asked for during the reads undoes the run as one asked for now.
    pl::VerificarInterrupcao();
    // One prepared insert serves all rows. The parameters set before the loop stay the same for
    // the whole run; the ones that vary are set again just before Execute.
    auto ins = pl::GerarDBModelClientDataSet("EventoVariavelIns");
    // Read once for the company and period and then counted up in memory.
    int seq = pl::TnDMSQLDataSet().PegarProximoCodigoInt(
        "EVENTOVARIAVEL", "SEQ",
        "CODIGOEMPRESA = " + pl::InteiroParaSQL(FCodigoEmpresa) + " and CODIGOPERCALCULO = " +
            pl::InteiroParaSQL(FCodigoPerCalc), 0, 1);
    auto& p = ins->Params();
    p.ParamByName("CODIGOEMPRESA").SetValue(FCodigoEmpresa);
    p.ParamByName("CODIGOPERCALCULO").SetValue(FCodigoPerCalc);
    // Marks the rows as coming from this entry, so the import's replacement, which filters on its
    // own origin, leaves them alone.
    p.ParamByName("ORIGEMDADO").SetValue(kOrigemEntradaMultipla);
    p.ParamByName("CODIGOOUTEMP").SetValue(pl::Variant::Null());
    p.ParamByName("CODIGOCENTROCUSTO").SetValue(pl::Variant::Null());
    p.ParamByName("CODIGOPROFTIPOAULA").SetValue(pl::Variant::Null());
    p.ParamByName("BUSCARULTVALORCALC").SetValue(pl::Variant("0"));
    for (eventos->First(); !eventos->Eof(); eventos->Next()) {
      const int evento = eventos->FieldByName("CODIGOEVENTO")->AsInteger();
      // A refused event is skipped for all contracts and marks the run as one with errors; the
      // other events go on.
      if (!ValidarRubrica(*FAvisos, evento, compet)) {
        ok = false;
        continue;
      }
      // The single typed number goes to the ticked columns and the other keeps 0. With ValorRef
      // 150 and only option 1 ticked, valor is 150 and refer is 0; with both ticked, both are 150.
      double refer = 0, valor = 0;
      if (pl::BitLigado(opcoes, 1)) valor = valorRef;
      if (pl::BitLigado(opcoes, 2)) {
        refer = valorRef;
        // Rounding applies only to the kinds of event accepted here. The message appears only if
        // rounding changed the number, and once per run rather than once per event.
        if (PodeArredondarFracao(eventos->FieldByName("CODIGOESTRUT")->AsString(),
                                 eventos->FieldByName("REFEREVENTO")->AsInteger())) {
          refer = ArredondarFracaoAvisar(refer, false);
          if (refer != valorRef && !FJaAvisouRefer) {
            pl::nShowMessage("Não é permitido lançamentos com fração diferente de 1/2. (Ex: 0.5, 1.0, 1.5...)\r\nValor "
                             "será arredondado. Verifique!");
            FJaAvisouRefer = true;
          }
        }
      }
      // An hour reference, in minutes, up to what a month holds: refused before anything is stored.
      if (pl::BitLigado(opcoes, 2)) RecusarReferenciaIncluida(Item("ValorRef"), referencias, evento, refer);
      // The line shown under each message title: event 37 appears as 0037 followed by its
      // description.
      const std::string linha = "      " + pl::PreencherZeros(std::to_string(evento), 4) + " " +
                                eventos->FieldByName("DESCREVENTO")->AsString();
      bool primeiro = true;
      for (const int contrato : contratos) {
        // The number advances before the checks, so a skipped contract still uses one up. Starting
        // at 10 with three contracts, the first event takes 10, 11 and 12, and the second starts
        // again at 12, so rows of different events can share a SEQ.
        if (!primeiro) ++seq;
        primeiro = false;
        // This skip leaves ok as it was, as do the two below; if every row is skipped, the test
        // after the commit turns the run into one with errors.
        if (!ValidarEventoHoraExtra(FCodigoEmpresa, contrato, evento, FCodigoPerCalc, valorRef, *FAvisos)) continue;
        if (eventos->FieldByName("CODIGOPROCED")->AsInteger() == kProcedPlanoSaude) {
          FAvisos->AddTituloMensagem("Não foi possível incluir o registro. Não é permitido lançamentos de Plano de "
                                     "saúde nos eventos fixos, utilize a rotina específica.",
                                     pl::ntMsgConfirmacao);
          FAvisos->AddAviso(linha, FCodigoEmpresa, contrato);
          continue;
        }
        // Looks for the event under any SEQ, so a contract that already has it in the period does
        // not get a second row. The count in existentes only chooses the wording of the final
        // message.
        if (pl::TnDMSQLDataSet().PegarTemRegistro(
                "EVENTOVARIAVEL", "CODIGOEMPRESA",
                "CODIGOEMPRESA = " + pl::InteiroParaSQL(FCodigoEmpresa) + " and CODIGOPERCALCULO = " +
                    pl::InteiroParaSQL(FCodigoPerCalc) + " and CodigoFuncContr = " + pl::InteiroParaSQL(contrato) +
                    " and CODIGOEVENTO = " + pl::InteiroParaSQL(evento))) {
          ++existentes;
          FAvisos->AddTituloMensagem("Não gerados por já existirem.", pl::ntMsgConfirmacao);
          FAvisos->AddAviso(linha, FCodigoEmpresa, contrato);
          continue;
        }
        p.ParamByName("CODIGOFUNCCONTR").SetValue(contrato);
        p.ParamByName("CODIGOEVENTO").SetValue(evento);
        p.ParamByName("SEQ").SetValue(seq);
        p.ParamByName("REFEREVENTO").SetValue(refer);
        p.ParamByName("VALOREVENTO").SetValue(valor);
        // A key taken meanwhile is listed and the run goes on; the save point
        // keeps the rest of the transaction.
        pl::TSavePoint sp;
        try {
          ins->Execute();
          // Released only after the insert has worked; from then on the row stands or falls with
          // the whole transaction.
          sp.Liberar();
          FRegAlterados = true;
        } catch (const std::exception& e) {
          const std::string m = e.what();
          // The duplicate key is recognised by the message text, with one wording per database
          // engine. Any other error is rethrown to the outer catch and undoes the run.
          if (m.find("violation of PRIMARY or UNIQUE KEY") == std::string::npos &&
              m.find("ORA-00001") == std::string::npos && m.find("duplicate key") == std::string::npos)
            throw;
          // Undoes just the failed insert. Some databases refuse further statements in a
          // transaction after an error until this is done.
          sp.Desfazer();
          ok = false;
          FAvisos->AddAviso(linha, FCodigoEmpresa, contrato);
        }
      }
    }
  } catch (...) {
    // Also reached when a stop is requested or a later event's reference is refused: rows already
    // inserted for earlier events go too.
    pl::DesfazerTransacao();
    throw;
  }
  // Commits even when ok is false, which keeps the rows that passed the checks.
  pl::ComitarTransacao();
  // Nothing entered (the contracts already had the events) is no run done.
  if (ok && !FRegAlterados) {
    FAvisos->AddErro("Nenhum evento foi lançado" +
                     std::string(existentes > 0 ? ": os contratos da seleção já têm esses eventos" : "") +
                     " no período de cálculo " + std::to_string(FCodigoPerCalc) + ".");
    ok = false;
  }
  return ok;
}

// Recomputes the amount, the reference or both in each selected row. A row that fails the event
// checks is skipped, while a result out of bounds throws and undoes every update of the run.
bool TnmoxDPEventoVarMultiplo::UpdateEventoVar() {
  bool ok = true;
  // Turns the percentage into a fraction, so 10 becomes 0.1; empty text gives 0, which selects
  // replacement by ValorRef.
  const double p = pl::StrToFloatDef(Param("PercentualAumento"), 0) / 100.0;
  const double v = pl::StrToFloatDef(Param("ValorRef"), 0);
  const std::string opcoes = Param("AtualizarIncluir");
  const pl::TDateTime compet = CompetAtiva();
  auto cur = pl::ExecutarSQL(GerarSQL(2));
  pl::PontoDeEspera("painel-lido");
  pl::ComecarTransacao();
  try {
    pl::VerificarInterrupcao();
    auto upd = pl::GerarDBModelClientDataSet("EventoVariavelUpd");
    auto& prm = upd->Params();
    prm.ParamByName("CODIGOEMPRESA").SetValue(FCodigoEmpresa);
    prm.ParamByName("CODIGOPERCALCULO").SetValue(FCodigoPerCalc);
    for (cur->First(); !cur->Eof(); cur->Next()) {
      const int contrato = cur->FieldByName("CODIGOFUNCCONTR")->AsInteger();
      const int evento = cur->FieldByName("CODIGOEVENTO")->AsInteger();
      if (!ValidarRubrica(*FAvisos, evento, compet)) {
        ok = false;
        continue;
      }
      double refer = cur->FieldByName("REFEREVENTO")->AsFloat();
      double valor = cur->FieldByName("VALOREVENTO")->AsFloat();
      // A percentage above zero takes precedence over ValorRef. With 10 percent, a stored 200
      // becomes 200 + 200 * 0.1 = 220; with no percentage and ValorRef 150, it becomes 150.
      const double novaRefer = p > 0 ? refer + refer * p : v;
      const double novoValor = p > 0 ? valor + valor * p : v;
      // A column that is not ticked keeps the value read from the row and is written back
      // unchanged.
      if (pl::BitLigado(opcoes, 1)) valor = novoValor;
      if (pl::BitLigado(opcoes, 2)) {
        refer = novaRefer;
        // REFERTIPO is the event's own ReferEvento, renamed in GerarSQL because the row's
        // reference has the same column name.
        if (PodeArredondarFracao(cur->FieldByName("CODIGOESTRUT")->AsString(), cur->FieldByName("REFERTIPO")->AsInteger())) {
          refer = ArredondarFracaoAvisar(novaRefer, false);
          if (refer != novaRefer && !FJaAvisouRefer) {
            pl::nShowMessage("Não é permitido lançamentos com fração diferente de 1/2. (Ex: 0.5, 1.0, 1.5...)\r\nTodos "
                             "os valores serão arredondados. Verifique!");
            FJaAvisouRefer = true;
          }
        }
      }
      // The row stays as it was and ok is not changed.
      if (!ValidarEventoHoraExtra(FCodigoEmpresa, contrato, evento, FCodigoPerCalc, novaRefer, *FAvisos)) continue;
      // What the update would store, bounded as a typed amount: refused, nothing is updated.
      if (const std::string recusa =
              RecusaValores(valor, pl::BitLigado(opcoes, 1), refer, pl::BitLigado(opcoes, 2),
                            cur->FieldByName("REFERTIPO")->AsInteger() == kReferenciaHoras);
          !recusa.empty())
        throw pl::EnParam(Item(p > 0 ? "PercentualAumento" : "ValorRef"),
                          "Contrato " + std::to_string(contrato) + ", evento " + std::to_string(evento) +
                              ": " + recusa + ". Nada foi atualizado.");
      // With the company and period set above, contract, event and SEQ point to the row that was
      // read, so a contract with the event twice has each row updated on its own.
      prm.ParamByName("CODIGOFUNCCONTR").SetValue(contrato);
      prm.ParamByName("CODIGOEVENTO").SetValue(evento);
      prm.ParamByName("SEQ").SetValue(cur->FieldByName("SEQ")->AsInteger());
      prm.ParamByName("REFEREVENTO").SetValue(refer);
      prm.ParamByName("VALOREVENTO").SetValue(valor);
      // The origin is passed back as read, so an imported row that is updated here can still be
      // found and replaced by the import.
      prm.ParamByName("ORIGEMDADO").SetValue(cur->FieldByName("ORIGEMDADO")->AsVariant());
      upd->Execute();
      FRegAlterados = true;
    }
  } catch (...) {
    pl::DesfazerTransacao();
    throw;
  }
  // Rows skipped by ValidarRubrica make the result false but do not hold back the others.
  pl::ComitarTransacao();
  return ok;
}

// Reads the matching rows and deletes them one by one, in the import's way or in the ordinary way.
// It returns true even when nothing matched, as that is reported by a notice and not as an error.
bool TnmoxDPEventoVarMultiplo::DeleteFromEventoVar() {
  auto cur = pl::ExecutarSQL(GerarSQL(3));
  pl::PontoDeEspera("painel-lido");
  pl::ComecarTransacao();
  try {
    pl::VerificarInterrupcao();
    auto del = pl::GerarDBModelClientDataSet("EventoVariavelDel");
    TnMoxUtilLctoEvento util(FCodigoEmpresa, 0, 0, "", false, 0, 0);
    for (cur->First(); !cur->Eof(); cur->Next()) {
      const int contrato = cur->FieldByName("CODIGOFUNCCONTR")->AsInteger();
      const int evento = cur->FieldByName("CODIGOEVENTO")->AsInteger();
      // The flag also narrows the cursor in GerarSQL; the origin is repeated in the delete
      // condition so that the import's removal stays limited to its own rows.
      if (FEhImportacaoEventosVariaveis) {
        // Only the imported row itself, by its full key.
        util.DeleteEventoVariavel(
            "CODIGOEMPRESA = " + pl::InteiroParaSQL(FCodigoEmpresa) + " AND CODIGOPERCALCULO = " +
            pl::InteiroParaSQL(FCodigoPerCalc) + " AND CODIGOFUNCCONTR = " + pl::InteiroParaSQL(contrato) +
            " AND CODIGOEVENTO = " + pl::InteiroParaSQL(evento) + " AND SEQ = " +
            pl::InteiroParaSQL(cur->FieldByName("SEQ")->AsInteger()) + " AND ORIGEMDADO = " +
            pl::InteiroParaSQL(kOrigemImportacaoPlanilha));
      } else {
        // No SEQ is passed here: two selected rows of the same contract and event run the delete
        // twice with the same parameters.
        auto& prm = del->Params();
        prm.ParamByName("CODIGOEMPRESA").SetValue(FCodigoEmpresa);
        prm.ParamByName("CODIGOPERCALCULO").SetValue(FCodigoPerCalc);
        prm.ParamByName("CODIGOFUNCCONTR").SetValue(contrato);
        prm.ParamByName("CODIGOEVENTO").SetValue(evento);
        del->Execute();
      }
      // Read after the commit, here and in DoProcess; a rollback rethrows, so the flag is not
      // consulted for undone rows.
      FRegAlterados = true;
    }
  } catch (...) {
    pl::DesfazerTransacao();
    throw;
  }
  pl::ComitarTransacao();
  // Nothing matched: said, never a silent success.
  if (!FRegAlterados)
    FAvisos->AddAviso("Nenhum evento variável " +
                          std::string(FEhImportacaoEventosVariaveis ? "importado de planilha " : "") +
                          "do período de cálculo " + std::to_string(FCodigoPerCalc) + " da empresa " +
                          std::to_string(FCodigoEmpresa) +
                          " atende aos filtros informados: nada foi excluído.",
                      FCodigoEmpresa);
  return true;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPEventoVarMultiplo);
