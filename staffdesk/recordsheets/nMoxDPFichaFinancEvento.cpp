/*
 * Shows the calculation events of one contract in one period as grid rows plus footer totals, and
 * from there opens the salary band screens and sends the contract's pay to eSocial. A run goes
 * through Executar, whose base part is followed by repositioning the contract list and setting the
 * eSocial button; ExecSqlDetail reads the rows and LoadValuesInGrid splits them between grid and
 * footer. Moving between contracts wraps the same work in a TMudanca, which shares look-ups, the
 * period catalogue and, on Firebird, one transaction. The period's row is cached from the start of
 * Executar until DepoisDeMostrarContrato closes the step, so code that runs in between must not
 * expect a fresh read. The Ajax methods first put their contract in the panel, because the helpers
 * they call read the panel.
 */
#include "staffdesk/recordsheets/nMoxDPFichaFinancEvento.h"

#include <nlohmann/json.hpp>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/brand/BuscasCPF.h"
#include "platform/brand/FaixaRemunEmpresa.h"
#include "platform/ledger/TnUtilDataFaseamentoeSocial.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Cadastro.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/histories/nmoxDPFaixaRemunManutencao.h"
#include "wagebase/payroll-records/FuncoesFolha.h"
#include "wagebase/salarypayment/Moxomascevento.h"

using namespace pl;

namespace staffdesk {

namespace {

// The totals sent in the web reply of GetValoresTotalizadoresCloudAjax. The footer on screen and
// the saved footer take their list from RodapeCompleto() instead, so a total added here does not
// reach them.
constexpr TnMembroTotal kMembrosWeb[] = {
    TnMembroTotal::Proventos,   TnMembroTotal::Descontos,   TnMembroTotal::Liquido,     TnMembroTotal::BaseInssNor,
    TnMembroTotal::BaseInssNor2, TnMembroTotal::BaseInssDec, TnMembroTotal::BaseFgtsNor, TnMembroTotal::BaseFgtsDec,
    TnMembroTotal::BaseIrrfNor, TnMembroTotal::BaseIrrfFer, TnMembroTotal::BaseIrrfDec, TnMembroTotal::BaseIrrfLucro,
    TnMembroTotal::DependIR,    TnMembroTotal::DependIRVlr, TnMembroTotal::SalBase};

bool DesktopFicha() { return !EhHttp() && !EhHttpExe(); }

// The eSocial assessment period of a calculation type: yearly for the 13th
// salary (21), monthly otherwise.
int IndApuracao(int tipoCalc) { return tipoCalc == 21 ? niaAnual : niaMensal; }

constexpr const char* kConfirmacaoeSocial =
    "Atenção!!! \r\nSerá gerado automaticamente evento de Inclusão/Retificação/Alteração, \r\nsem avaliar se existem "
    "transações anteriores processadas na área de trabalho eSocial! \r\nCaso o evento já tenha sido processado pelo "
    "eSocial será rejeitado em duplicidade!\r\n\r\nEventos não periódicos anteriores a obrigatoriedade do eSocial "
    "não serão gerados!\r\n\r\nDeseja enviar o Evento ao eSocial? ";

}  // namespace

// FContratos gets Executar as its callback and reports back through AoMostrar, which is where the
// step opened by Executar gets closed.
TnMoxDPFichaFinancEvento::TnMoxDPFichaFinancEvento() : FContratos(*this, [this] { Executar(); }) {
  FContratos.AoMostrar = [this] { DepoisDeMostrarContrato(); };
}
TnMoxDPFichaFinancEvento::~TnMoxDPFichaFinancEvento() = default;

void TnMoxDPFichaFinancEvento::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Ficha de Eventos");
  a.MenuIndex = 1;
  a.ImageIndex = 74;
}

// The mask object and the grid's fields must exist before the first load: LoadValuesInGrid
// dereferences MascEvento without a test.
void TnMoxDPFichaFinancEvento::DataModuleCreate() {
  TnMoxDPCalculoEvento::DataModuleCreate();
  MascEvento = std::make_unique<TmoxOMascEvento>();
  CriarCamposGradeEventos(FGrade, false);
  nDatasource = &FGrade;
}

// The contract list is fetched before the eSocial button is set, because the button's state
// depends on the list's current row. The band button is created on the desktop alone, so code
// elsewhere must accept that Botao("FaixaRemun") returns null.
void TnMoxDPFichaFinancEvento::DepoisConfigurar(TnFrmVisual& form) {
  TnMoxDPCalculoEvento::DepoisConfigurar(form);
  GetForm().Caption = "Ficha de Eventos";
  if (DesktopFicha())
    form.CriarToolButton("FaixaRemun", "Faixas Remuneração", 190, [this] { ActFaixaRemunExecute(); }, "Ctrl+N", 0);
  FContratos.BuscarFuncPeriodo();
  if (!form.Botao("Gerar Evento eSocial"))
    form.CriarToolButton("Gerar Evento eSocial", "Gerar o registro selecionado para o ambiente do eSocial", 353,
                         [this] { ActeSocialExecute(); }, "Ctrl+ E", 0);
  HabilitarDesabilitarBotaoeSocial();
}

// Runs when FContratos has shown a contract. The eSocial state needs several queries, so it is
// worked out again only if the panel's company, period or contract differs from the key that
// Executar left. Closing the step comes last, since both button methods use its cached period.
void TnMoxDPFichaFinancEvento::DepoisDeMostrarContrato() {
  HabilitarDesabilitarBtnFaixaRemun();
  // The run just before already set the eSocial button for this contract.
  if (!FBotaoeSocialDoPasso || FBotaoeSocialDoPasso->Empresa != Inteiro("CodigoEmpresa") ||
      FBotaoeSocialDoPasso->Periodo != Inteiro("CodigoPerCalculo") ||
      FBotaoeSocialDoPasso->Contrato != Inteiro("CodigoFuncContr"))
    HabilitarDesabilitarBotaoeSocial();
  FecharPasso();
}

// Drops the cached period row and the button key together. With FNoPasso false, PeriodoDoPasso
// goes back to AbrirPeriodoCalculo on each call.
void TnMoxDPFichaFinancEvento::FecharPasso() {
  FNoPasso = false;
  FPeriodoDoPasso.reset();
  FBotaoeSocialDoPasso.reset();
}

// The base handles the change first; then the contract list learns which parameter changed.
void TnMoxDPFichaFinancEvento::npqDovodOrozaParamChange(TnpqParamItem& item) {
  TnMoxDPCalculoEvento::npqDovodOrozaParamChange(item);
  FContratos.ValorAlterado(item.Alias);
}

void TnMoxDPFichaFinancEvento::Executar() {
  // The clerk's run starts a run afresh; a contract step goes on with it.
  if (!FNaMudanca) FLeiturasDaExecucao.Esquecer();
  // Held until the method returns, so the look-ups of the base run, of the footer and of the
  // buttons all fall within it.
  const TLeiturasMemorizadas leituras(FLeiturasDaExecucao);
  // One contract shown: the period's row is read once for the grid's footer
  // and the buttons' states, until the contract's states are all set.
  FecharPasso();
  // Set before the base runs, so that a footer total needing the dependent deduction already fills
  // the cache that the buttons read afterwards. FecharPasso just above has removed the previous
  // contract's row.
  FNoPasso = true;
  TnMoxDPCalculoEvento::Executar();
  // Must precede the button: its GERARESOCIAL test reads the current row of the contract list.
  FContratos.Reposicionar();
  HabilitarDesabilitarBotaoeSocial();
  // Remembers which contract the button was set for; DepoisDeMostrarContrato compares this key and
  // skips a second evaluation when it still matches.
  FBotaoeSocialDoPasso = TContratoPainel{Inteiro("CodigoEmpresa"), Inteiro("CodigoPerCalculo"), Inteiro("CodigoFuncContr")};
}

// A contract move reads the company's periods once for both contracts. On
// Firebird its reads share one read-only transaction (outside one, each read
// starts and commits its own; PostgreSQL reads run in autocommit, a
// transaction would only add two round trips); a write inside turns it into
// a write transaction, committed at the move's end as a write outside it
// would have been.
class TnMoxDPFichaFinancEvento::TMudanca {
 public:
  // Raising FNaMudanca makes Executar keep the memorised look-ups and cdsPeriodoCalc keep its
  // catalogue. Without a connection, or on a database other than Firebird, transacao_ stays empty
  // and the later commits are skipped.
  explicit TMudanca(TnMoxDPFichaFinancEvento& t) : t_(t), leituras_(t.FLeiturasDaExecucao) {
    t_.FNaMudanca = true;
    if (TnDMConexao* con = nDMConexao(); con && con->PegarTipoCon() == TTipoCon::FireBird) transacao_.emplace(con);
  }
  // The catalogue pointer is not owned and holds for one move, so it is cleared here and the next
  // move asks the base again. The commit's own error is swallowed because this may run while
  // another exception unwinds, and a second one leaving a destructor would end the program.
  ~TMudanca() {
    t_.FNaMudanca = false;
    t_.FCatalogoDaMudanca = nullptr;
    if (!concluida_ && transacao_) {
      // Leaving by an error: what was done is kept, the error goes on.
      try {
        transacao_->Commit();
      } catch (...) {
      }
    }
  }
  TMudanca(const TMudanca&) = delete;
  TMudanca& operator=(const TMudanca&) = delete;
  // concluida_ is set before the commit on purpose: if Commit throws, the error reaches the caller
  // and the destructor does not try to commit again.
  void Concluir() {
    concluida_ = true;
    if (transacao_) transacao_->Commit();
  }

 private:
  TnMoxDPFichaFinancEvento& t_;
  const TLeiturasMemorizadas leituras_;  // the step's look-ups, kept for the run
  // Declared after leituras_, so it is destroyed before it.
  std::optional<TTransacaoRO> transacao_;
  bool concluida_ = false;
};

// Within a move, the first call for a company stores the address of the base's data set and later
// calls return it. If the panel goes from company 5 to 6 during the move, the keys differ and the
// base is asked again. Outside a move nothing is stored.
TnClientDataSet& TnMoxDPFichaFinancEvento::cdsPeriodoCalc() {
  const int empresa = Inteiro("CodigoEmpresa");
  if (FNaMudanca && FCatalogoDaMudanca && FEmpresaDaMudanca == empresa) return *FCatalogoDaMudanca;
  TnClientDataSet& c = TnMoxDPCalculoEvento::cdsPeriodoCalc();
  if (FNaMudanca) {
    FCatalogoDaMudanca = &c;
    FEmpresaDaMudanca = empresa;
  }
  return c;
}

// The base acts first, then the list moves back one way (false; actProximo passes true). Concluir
// must be the last step: it commits what both did and lets a commit error surface, which the
// destructor would hide.
void TnMoxDPFichaFinancEvento::actAnterior(void* sender) {
  TMudanca mudanca(*this);
  TnMoxDPCalculoEvento::actAnterior(sender);
  FContratos.Mover(false);
  mudanca.Concluir();
}

void TnMoxDPFichaFinancEvento::actProximo(void* sender) {
  TMudanca mudanca(*this);
  TnMoxDPCalculoEvento::actProximo(sender);
  FContratos.Mover(true);
  mudanca.Concluir();
}

// The base's period step is passed as a callback, so MudarPeriodo decides when it runs. No
// TMudanca is opened, so an Executar run from here forgets the earlier look-ups.
void TnMoxDPFichaFinancEvento::actAnteriorPer(void* sender) {
  FContratos.MudarPeriodo([&] { TnMoxDPCalculoEvento::actAnteriorPer(sender); });
}

void TnMoxDPFichaFinancEvento::actProximoPer(void* sender) {
  FContratos.MudarPeriodo([&] { TnMoxDPCalculoEvento::actProximoPer(sender); });
}

// The teachers' rows are otherwise kept while company and period stay the same, which is exactly
// the case after a recalculation. The flag makes the next ExecSqlDetail read them again; if the
// base throws, it is not raised.
void TnMoxDPFichaFinancEvento::actMCalcularFuncionario(void* sender) {
  TnMoxDPCalculoEvento::actMCalcularFuncionario(sender);
  FPodeForcarRefresh = true;
}

// Each cursor is opened on first use and afterwards refreshed with new parameter values. The event
// rows are read for one contract on every call; the teachers' rows are read for the whole period
// and narrowed to the contract in memory.
void TnMoxDPFichaFinancEvento::ExecSqlDetail() {
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo, FCodigoFuncContr});
  if (!FCurCalculoEvento) FCurCalculoEvento = ExecutarSQL("ConferenciaDissidio02", valores);
  else RefreshSQL(*FCurCalculoEvento, valores);
  // The teachers' rows by class type replace the event rows in the grid
  // (the footer keeps the totals of the event rows).
  const bool professores = DesktopFicha() && DetalharProfessores();
  if (professores) {
    const Variant v = VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo});
    // The query has no contract parameter. Going from contract 10 to 11 in the same period
    // therefore changes just the range below, while another company, another period or a
    // recalculation reads again.
    if (!FCurCalculoEventoProf) FCurCalculoEventoProf = ExecutarSQL("ConferenciaDissidio03", v);
    else if (FPodeForcarRefresh || FProfPeriodo != FCodigoPerCalculo || FProfEmpresa != FCodigoEmpresa)
      RefreshSQL(*FCurCalculoEventoProf, v);
    FProfEmpresa = FCodigoEmpresa;
    FProfPeriodo = FCodigoPerCalculo;
    // The range applies to the index fields, so the index has to be chosen before SetRange.
    FCurCalculoEventoProf->SetIndexFieldNames("ceCodigoFuncContr");
    FCurCalculoEventoProf->SetRange({Variant(FCodigoFuncContr)}, {Variant(FCodigoFuncContr)});
  }
  // Consumed here, so one recalculation forces one reread.
  FPodeForcarRefresh = false;
  LoadValuesInGrid(*FCurCalculoEvento);
  // This second load empties the grid before filling it, which is how the teachers' rows replace
  // the event rows. With no teacher rows for the contract, the event rows stay.
  if (professores && !FCurCalculoEventoProf->IsEmpty()) LoadValuesInGrid(*FCurCalculoEventoProf);
}

void TnMoxDPFichaFinancEvento::LoadValuesInGrid(TnClientDataSet& cursor) {
  // The two cursors are told apart by address. The teachers' cursor must leave totals and footer
  // alone, or the same pay would be counted again.
  const bool eventos = &cursor != FCurCalculoEventoProf.get();
  if (eventos) {
    FTotais.Zerar();
    const int empresa = FCodigoEmpresa, periodo = FCodigoPerCalculo;
    // Company and period are captured as copies, so the look-up stays tied to the rows being added
    // even if the fields change later.
    FTotais.DeducaoPorDependente = [this, empresa, periodo] { return DeducaoPorDependente(empresa, periodo); };
  }
  FGrade.EmptyDataSet();
  const std::string horaCent = PegarValorExternalVar("gHoraCent");
  const bool arredonda = Trim(PegarValorExternalVar("gArrendCentHora")) == "1";
  const int quebraCaixa = StrToIntDef(Trim(FTipoQuebraCaixa), 0);
  const int tipoSalario = StrToIntDef(Trim(FTipoSalario), 0);
  // The mask belongs to the company, so it is set before any row is formatted with it.
  MascEvento->SetCodigoEmpresa(FCodigoEmpresa);
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    const TnLinhaEventoCalculo l = TnLinhaEventoCalculo::Ler(cursor);
    // Added up before the grid test: after it, the continue would keep the rows left out of the
    // grid from reaching the footer.
    if (eventos) FTotais.Acumular(l, tipoSalario, true);
    // Events of 5000 and above hold totals: they feed the footer only.
    if (!EntraNaGrade(l.Valor, l.CodigoEstrut, l.CodigoEvento)) continue;
    AdicionarLinhaGrade(FGrade, l, *MascEvento, quebraCaixa, horaCent, arredonda);
    FGrade.Post();
  }
  FGrade.First();
  if (eventos && FCriarRodape)
    for (const TnCampoRodape& c : RodapeCompleto()) SetExibicao(c.Controle, FTotais.Texto(c.Membro));
}

// Works out the footer totals for the web without touching the grid or its cursor. It does
// overwrite FTotais, FTipoSalario and the panel's contract, so a sheet already loaded in this
// object no longer matches its totals.
std::string TnMoxDPFichaFinancEvento::GetValoresTotalizadoresCloudAjax(int ACodigoEmpresa, int ACodigoPerCalculo,
                                                                      int ACodigoFuncContr) {
  FContratos.ColocarNoPainel(ACodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr);
  auto cursor = ExecutarSQL("ConferenciaDissidio02", VarArrayOf({ACodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr}));
  FTotais.Zerar();
  FTotais.DeducaoPorDependente = [this, ACodigoEmpresa, ACodigoPerCalculo] {
    return DeducaoPorDependente(ACodigoEmpresa, ACodigoPerCalculo);
  };
  // Read here because no sheet run sets it on this path; Acumular needs the salary type for every
  // row.
  FTipoSalario = TipoSalarioDoPeriodo(ACodigoEmpresa, ACodigoFuncContr, ACodigoPerCalculo);
  const int tipoSalario = StrToIntDef(Trim(FTipoSalario), 0);
  for (cursor->First(); !cursor->Eof(); cursor->Next())
    FTotais.Acumular(TnLinhaEventoCalculo::Ler(*cursor), tipoSalario, true);
  return FTotais.Documento(kMembrosWeb, "A", true).Json();
}

std::string TnMoxDPFichaFinancEvento::GetDadosFuncionarioAjax(int ACodigoEmpresa, int AcodigoFuncContr,
                                                             int ACodigoPerCalculo) {
  // The reply is an object of texts: {} when no row matches, null columns as empty texts, and just
  // "erro" with the message when something throws.
  nlohmann::json r = nlohmann::json::object();
  try {
    // The history tables are joined on the dates stored in the contract's period row, so role and
    // establishment are those of that calculation, not today's. All joins are inner: a missing
    // salary agreement or person record also yields no row, though neither supplies a column.
    auto c = ExecutarSQL(
        "select FC.CodigoCargo, CAR.CBO, FL.CodigoEstab, FPC.DataPgtoFolha from FuncPerCalculo FPC join FuncContrato F "
        "on F.CodigoEmpresa = FPC.CodigoEmpresa and F.CodigoFuncContr = FPC.CodigoFuncContr join FuncPessoa P on "
        "P.CodigoFuncPessoa = F.CodigoFuncPessoa join FuncCargo FC on FC.CodigoEmpresa = FPC.CodigoEmpresa and "
        "FC.CodigoFuncContr = FPC.CodigoFuncContr and FC.DataInicial = FPC.DataCargo join FuncLocal FL on "
        "FL.CodigoEmpresa = FPC.CodigoEmpresa and FL.CodigoFuncContr = FPC.CodigoFuncContr and FL.DataTransf = "
        "FPC.DataLocal join Cargo CAR on CAR.CodigoCargo = FC.CodigoCargo join SindConvencao SC on SC.CodigoSind = "
        "FPC.CodigoSind and SC.DataEfeito = FPC.DataSindConvencao where FPC.CodigoEmpresa = :pCodigoEmpresa and "
        "FPC.CodigoFuncContr = :pCodigoFuncContr and FPC.CodigoPerCalculo = :pCodigoPerCalculo order by 1",
        VarArrayOf({ACodigoEmpresa, AcodigoFuncContr, ACodigoPerCalculo}));
    c->First();
    if (!c->Eof()) {
      auto texto = [&](int i) {
        TField* f = c->Fields(i);
        if (f->IsNull()) return std::string();
        // Column 3 is the payment date, the one value that needs date formatting; a new column in
        // the select would shift these positions.
        return i == 3 ? DateToStr(f->AsDateTime()) : Trim(f->AsString());
      };
      r["CodigoCargo"] = texto(0);
      r["CBO"] = texto(1);
      r["CodigoEstab"] = texto(2);
      r["DataPgtoFolha"] = texto(3);
    }
  } catch (const std::exception& e) {
    r = nlohmann::json::object();
    r["erro"] = e.what();
  }
  // The replace handler turns invalid UTF-8 into a substitute character. The default would throw
  // here, outside the try.
  return r.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// --- salary band ------------------------------------------------------------------------------------------

TnMoxDPFichaFinancEvento::TPeriodoFicha TnMoxDPFichaFinancEvento::PeriodoDoPasso(int empresa, int periodo) {
  // The key's contract is 0 because a period's row is the same for all its contracts. The row is
  // returned by value, so callers keep a valid copy after FecharPasso.
  if (!FNoPasso) return AbrirPeriodoCalculo(empresa, periodo);
  if (!FPeriodoDoPasso || FPeriodoDoPasso->first.Empresa != empresa || FPeriodoDoPasso->first.Periodo != periodo)
    FPeriodoDoPasso.emplace(TContratoPainel{empresa, periodo, 0}, AbrirPeriodoCalculo(empresa, periodo));
  return FPeriodoDoPasso->second;
}

// When no row is found the result goes back with Existe not set, which callers test before using
// the other fields. Null type and dates become 0; a type of 0 counts as monthly in IndApuracao and
// leaves the eSocial button disabled.
TnMoxDPFichaFinancEvento::TPeriodoFicha TnMoxDPFichaFinancEvento::AbrirPeriodoCalculo(int empresa, int periodo) {
  TPeriodoFicha r;
  const auto c = PrimeiraLinhaMemorizada(
      "SELECT CODIGOEMPRESA, CODIGOTIPOCALC, COMPET, DATAPGTO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOPERCALCULO = :P",
      VarArrayOf({empresa, periodo}));
  if (!c) return r;
  const std::vector<Variant>& l = *c;
  r.Existe = true;
  r.CodigoEmpresa = l[0].AsInteger();  // key: NOT NULL
  r.CodigoTipoCalc = l[1].IsNull() ? 0 : l[1].AsInteger();
  r.Compet = l[2].IsNull() ? 0 : l[2].AsDateTime();
  r.DataPgto = l[3].IsNull() ? 0 : l[3].AsDateTime();
  return r;
}

// The table is looked up by the last day of the payment month: a payment on 05/03/2024 asks for
// 31/03/2024. The last row returned supplies the deduction from its second column; no rows or a
// null gives 0.
double TnMoxDPFichaFinancEvento::CarregarTabelaIRRF(TDateTime dataPgto) {
  const Variant data = Variant::FromDate(EndOfTheMonth(DateOf(dataPgto)));
  const auto tabela = LinhasMemorizadas("TabelaIRRF03", data);
  if (tabela.empty()) return 0;
  const Variant& deducao = tabela.back()[1];
  return deducao.IsNull() ? 0 : deducao.AsFloat();
}

// Called back by the totals. It uses the step's period, so during a run it shares one read with
// the buttons; a missing period deducts nothing.
double TnMoxDPFichaFinancEvento::DeducaoPorDependente(int empresa, int periodo) {
  const TPeriodoFicha p = PeriodoDoPasso(empresa, periodo);
  if (!p.Existe) return 0;
  FCarregouPeriodo = true;
  return CarregarTabelaIRRF(p.DataPgto);
}

// Loads the band in force at the period's competence: the latest one that starts on or before it.
// With bands from 01/2023 and 06/2023, competence 04/2023 picks the first. If the period is
// missing, the cursor keeps its previous content, which is why ExisteFaixaRemun checks company and
// contract.
void TnMoxDPFichaFinancEvento::CarregarCurHistoricoFaixaRemun() {
  const TPeriodoFicha p =
      AbrirPeriodoCalculo(StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresa")), 0), Inteiro("CodigoPerCalculo"));
  if (!p.Existe) return;
  FCarregouPeriodo = true;
  const Variant valores = VarArrayOf({p.CodigoEmpresa, Inteiro("CodigoFuncContr"), Variant::FromDate(p.Compet)});
  const char* sql =
      "SELECT FR.CODIGOEMPRESA, FR.CODIGOFUNCCONTR, FR.COMPETINICIAL, FR.COMPETFINAL, FR.CODIGOEVENTO, FR.AVALIAR, "
      "FR.VALORFAIXA FROM FAIXAREMUN FR WHERE FR.CODIGOEMPRESA = :pCodigoEmpresa AND FR.CODIGOFUNCCONTR = "
      ":pCodigoFuncContr AND FR.COMPETINICIAL = (SELECT MAX(F2.COMPETINICIAL) FROM FAIXAREMUN F2 WHERE "
      "F2.CODIGOEMPRESA = FR.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = FR.CODIGOFUNCCONTR AND F2.COMPETINICIAL <= "
      ":pCompetInicial) ORDER BY FR.CODIGOEMPRESA, FR.CODIGOFUNCCONTR, FR.COMPETINICIAL";
  if (!FCurHistFaixaRemun) FCurHistFaixaRemun = ExecutarSQL(sql, valores);
  else RefreshSQL(*FCurHistFaixaRemun, valores);
}

// Leaves the cursor on the matching row; ActFaixaRemunExecute then reads the band's fields from
// that position.
bool TnMoxDPFichaFinancEvento::ExisteFaixaRemun() {
  if (!FCurHistFaixaRemun) return false;
  const int empresa = Inteiro("CodigoEmpresa"), contrato = Inteiro("CodigoFuncContr");
  for (FCurHistFaixaRemun->First(); !FCurHistFaixaRemun->Eof(); FCurHistFaixaRemun->Next())
    if (FCurHistFaixaRemun->Fields(0)->AsInteger() == empresa && FCurHistFaixaRemun->Fields(1)->AsInteger() == contrato)
      return true;
  return false;
}

// On the desktop the button is disabled first, so each early return leaves it off. It comes on
// when the company uses bands, the period exists and, if the company is in eSocial at that
// competence, the assessment period is still open.
void TnMoxDPFichaFinancEvento::HabilitarDesabilitarBtnFaixaRemun() {
  TnToolButton* botao = GetForm().Botao("FaixaRemun");
  if (DesktopFicha() && botao) botao->Enabled = false;
  if (!botao) return;
  const int empresa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresa")), 0);
  if (!EmpresaUtilizaFaixaRemun(empresa)) return;
  const TPeriodoFicha p = PeriodoDoPasso(empresa, Inteiro("CodigoPerCalculo"));
  if (!DesktopFicha() || !p.Existe) return;
  FCarregouPeriodo = true;
  if (EmpresasEstaNoAmbienteDoeSocial(p.CodigoEmpresa, p.Compet, 1, 3)) {
    // Type 21 is checked against the yearly assessment, the rest against the monthly one. Type 9
    // stays disabled here even with the month open, while outside eSocial it is allowed.
    if (p.CodigoTipoCalc == 21)
      botao->Enabled = PeriodoApuracaoeSocialEstaAberto(p.CodigoEmpresa, p.Compet, niaAnual, true);
    else
      botao->Enabled =
          PeriodoApuracaoeSocialEstaAberto(p.CodigoEmpresa, p.Compet, niaMensal, true) && p.CodigoTipoCalc != 9;
  } else {
    botao->Enabled = true;
  }
}

void TnMoxDPFichaFinancEvento::ActFaixaRemunExecute(void*) {
  TnToolButton* botao = GetForm().Botao("FaixaRemun");
  const int empresaAtiva = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresa")), 0);
  // The conditions are tested again, so a call made with the button disabled does nothing.
  if (!DesktopFicha() || !botao || !botao->Enabled || !EmpresaUtilizaFaixaRemun(empresaAtiva)) return;
  CarregarCurHistoricoFaixaRemun();
  // Cleared before either screen opens, so an answer left from an earlier use cannot start a
  // recalculation.
  FEhParaAtualizar = false;
  const TPeriodoFicha p = AbrirPeriodoCalculo(empresaAtiva, Inteiro("CodigoPerCalculo"));
  // An existing band opens the maintenance screen filled with its values; otherwise the
  // registration screen opens on a new row.
  if (ExisteFaixaRemun()) {
    TnComponent* dm = CriarDMNovo("TnmoxDPFaixaRemunManutencao");
    try {
      auto* tela = dynamic_cast<TnmoxDPFaixaRemunManutencao*>(dm);
      if (!tela) throw Exception("A classe \"TnmoxDPFaixaRemunManutencao\" não é do tipo esperado.");
      TnClientDataSet& fr = *FCurHistFaixaRemun;
      auto data = [](TField* f) { return f->IsNull() ? std::string() : DateToStr(f->AsDateTime()); };
      tela->Item("pCodigoEmpresa").SetValue(fr.Fields(0)->AsString());
      tela->Item("pCodigoFuncContr").SetValue(fr.Fields(1)->AsString());
      tela->Item("pCompetenciaInicial").SetValue(data(fr.Fields(2)));
      // A null end date is passed as a cleared parameter, not as an empty text.
      if (fr.Fields(3)->IsNull()) tela->Item("pCompetenciaFinal").Clear();
      else tela->Item("pCompetenciaFinal").SetValue(data(fr.Fields(3)));
      tela->Item("pCodigoEvento").SetValue(fr.Fields(4)->AsString());
      tela->Item("pAvaliar").SetValue(Trim(fr.Fields(5)->AsString()));
      tela->Item("pValorFaixa").SetValue(FloatToStr(fr.Fields(6)->AsFloat()));
      if (p.Existe) {
        tela->Item("pCompetInicial").SetValue(DateToStr(p.Compet));
        FCarregouPeriodo = true;
      }
      tela->Item("pValorFaixaNovo").SetValue("0");
      // Starts as false and is read back after the screen returns, so recalculating depends on
      // what happened in the screen. It must be read before dm is destroyed.
      tela->Item("pPodeRecalcular").SetAsBoolean(false);
      tela->Executar();
      if (MostrarCadastro) MostrarCadastro(*dm);
      FEhParaAtualizar = tela->Item("pPodeRecalcular").GetAsBoolean();
    } catch (...) {
      DestruirDMDefinitivo(dm);
      throw;
    }
    DestruirDMDefinitivo(dm);
  } else {
    // A first band: the registration screen with a new row of the contract.
    TnComponent* dm = CriarDM("TnMoxDMFaixaRemun", nullptr, "TnMoxDMFaixaRemun");
    TnGradeTela* grade = nullptr;
    // Shared by the normal and the failing exit. The handlers capture this sheet, so they are
    // taken off the grid before the module goes; grade is null if the failure came before the grid
    // was found.
    auto restaurar = [&] {
      if (grade) {
        grade->BeforePost = FBeforePost;
        grade->BeforeDelete = FBeforeDelete;
      }
      DestruirDMDefinitivo(dm);
    };
    try {
      auto* cad = dynamic_cast<TnDMClientDataSetCadastro*>(dm);
      if (!cad) throw Exception("A classe \"TnMoxDMFaixaRemun\" não é do tipo esperado.");
      cad->Refresh();
      grade = cad->Grade();
      if (!grade) throw Exception("TnMoxDMFaixaRemun: o cadastro não tem grade.");
      // The new row must be open before DefinirValor, which fills it with the contract and the
      // period's competence as start.
      grade->Incluir();
      if (p.Existe) {
        grade->DefinirValor("CodigoEmpresa", Variant(p.CodigoEmpresa));
        grade->DefinirValor("CodigoFuncContr", Variant(Inteiro("CodigoFuncContr")));
        grade->DefinirValor("CompetInicial", Variant::FromDate(p.Compet));
        FCarregouPeriodo = true;
      }
      // The grid's handlers are kept in members before being replaced, so that restaurar can give
      // them back.
      FBeforePost = grade->BeforePost;
      FBeforeDelete = grade->BeforeDelete;
      grade->BeforePost = [this](TnClientDataSet& d) { this->BeforePost(d); };
      grade->BeforeDelete = [this](TnClientDataSet& d) { this->BeforeDelete(d); };
      if (MostrarCadastro) MostrarCadastro(*dm);
    } catch (...) {
      restaurar();
      throw;
    }
    restaurar();
  }
  if (FEhParaAtualizar) {
    // Goes through the button's own handler, so this recalculation takes the same path as the
    // clerk's click. Without the button nothing runs.
    TnToolButton* calc = GetForm().Botao("CalcFunc");
    if (calc && calc->OnClick) calc->OnClick();
  }
}

// --- eSocial sending ----------------------------------------------------------------------------------------

void TnMoxDPFichaFinancEvento::HabilitarDesabilitarBotaoeSocial() {
  // Four conditions must hold together: competence not closed, company phased in, contract marked
  // for eSocial, and a type that can be sent. A missing period disables the button.
  TnToolButton* botao = GetForm().Botao("Gerar Evento eSocial");
  if (!botao) return;
  const TPeriodoFicha p = PeriodoDoPasso(Inteiro("CodigoEmpresa"), Inteiro("CodigoPerCalculo"));
  if (!p.Existe) {
    botao->Enabled = false;
    return;
  }
  FCarregouPeriodo = true;
  const int ind = IndApuracao(p.CodigoTipoCalc);
  // A closing event counts when its transaction has one of the processed statuses; one such event
  // is enough to close the competence. A closing whose transaction row is not found is skipped.
  auto competenciaSemFechamento = [&] {
    for (const TEventoFechamento& f :
         TnMoxeSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(p.CodigoEmpresa, p.Compet, p.Compet, ind,
                                                                         "RECIBO")) {
      auto s = ExecutarSQL("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
                           VarArrayOf({p.CodigoEmpresa, Variant(static_cast<long long>(f.CodigoESocialTransacao))}));
      s->First();
      if (s->Eof()) continue;
      const int status = s->Fields(0)->AsInteger();
      for (TneSocialStatusTransacao processado : StatusProcessados())
        if (status == static_cast<int>(processado)) return false;
    }
    return true;
  };
  auto atendeFaseamento = [&] {
    const TeSocialCFGEmpresa cfg = eSocialMox().PegarCFGEmpresa(p.CodigoEmpresa, true);
    return ControleDataFaseamentoeSocial().AtendeFaseamento(cfg.TipoAmbiente, cfg.Faseamento, p.Compet, 3);
  };
  // Judges the current row of the contract list, so the list must already stand on the panel's
  // contract. An empty list, a missing field or a null flag counts as no.
  auto contratoGeraeSocial = [&] {
    TnClientDataSet* l = FContratos.Lista().Lista();
    if (!l || l->IsEmpty()) return false;
    TField* f = l->FindField("GERARESOCIAL");
    return f && !f->IsNull() && f->AsInteger() == 1;
  };
  const int t = p.CodigoTipoCalc;
  // Evaluated from left to right and stopped at the first false, so a closed competence skips the
  // phase and contract checks. A type such as 7 is refused even when the rest holds.
  botao->Enabled = competenciaSemFechamento() && atendeFaseamento() && contratoGeraeSocial() &&
                   (t == 1 || t == 9 || t == 21 || t == 23);
}

void TnMoxDPFichaFinancEvento::ActeSocialExecute(void*) {
  // The dialog returns the index of the chosen button; 0 is "Sim", and any other value stops
  // before anything is recorded.
  if (nMessageDlg(kConfirmacaoeSocial, mtConfirmation, {"Sim", "Não"}, 0, 1) != 0) return;
  const TPeriodoFicha p = AbrirPeriodoCalculo(StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0),
                                              Inteiro("CodigoPerCalculo"));
  if (p.Existe) GerarEventoeSocial(p.CodigoEmpresa, p.CodigoTipoCalc, p.Compet);
}

// Records the remuneration (S-1200) and then its payment (S-1210). Contract and period code come
// from the panel, not from the arguments, so the panel must already show the contract to be sent.
void TnMoxDPFichaFinancEvento::GerarEventoeSocial(int ACodigoEmpresa, int ACodigoTipoCalc, TDateTime ACompet) {
  const int contrato = Inteiro("CodigoFuncContr");
  const std::string cpf = BuscarCPFPeloContrato(ACodigoEmpresa, contrato);
  {
    TnMoxeSocialGravarEventoS1200 s1200(IntToStr(ACodigoEmpresa), ACompet, contrato, true);
    s1200.GravarEventoS1200(ACodigoEmpresa, ACompet, cpf, TneSocialTipoOperacao::ntoAlteracao,
                            IndApuracao(ACodigoTipoCalc), true);
    // a rubric eSocial would not know leaves the remuneration, and so its payment, unrecorded
    if (!s1200.RubricasNaoDeclaradas().empty()) throw Exception(s1200.RubricasNaoDeclaradas().front());
  }
  // The payment is of the month it is paid in (the contract's payment date,
  // else the period's), not of the payroll's competence.
  auto pg = ExecutarSQL(
      "SELECT COALESCE(FP.DATAPGTOFOLHA, PC.DATAPGTO) FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO "
      "PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO "
      "WHERE FP.CODIGOEMPRESA = :E AND FP.CODIGOFUNCCONTR = :C AND FP.CODIGOPERCALCULO = :P",
      VarArrayOf({ACodigoEmpresa, contrato, Inteiro("CodigoPerCalculo")}));
  // For competence 03/2024 paid on 05/04/2024 this gives 01/04/2024. With no row or no date at all
  // it falls back to the competence's month, 01/03/2024.
  const TDateTime mesPgto = pg->IsEmpty() || pg->Fields(0)->IsNull()
                                ? StartOfTheMonth(ACompet)
                                : StartOfTheMonth(pg->Fields(0)->AsDateTime());
  TnMoxeSocialGravarEventoS1210 s1210(IntToStr(ACodigoEmpresa), mesPgto, contrato, true);
  s1210.GravarEventoS1210(ACodigoEmpresa, mesPgto, cpf, TneSocialTipoOperacao::ntoAlteracao, true);
}

std::string TnMoxDPFichaFinancEvento::GerarTransacaoeSocialAjax(const std::string& AParams) {
  nlohmann::json r = nlohmann::json::object();
  try {
    const nlohmann::json p = nlohmann::json::parse(AParams);
    // Accepts a number or a text, 12 or "12". A missing member or a text that is not a number
    // throws and ends up in "erro".
    auto inteiro = [&](const char* membro) {
      const nlohmann::json& v = p.at(membro);
      return v.is_string() ? std::stoi(v.get<std::string>()) : v.get<int>();
    };
    const int empresa = inteiro("CODIGOEMPRESA"), periodo = inteiro("CODIGOPERCALCULO"),
              contrato = inteiro("CODIGOFUNCCONTR");
    // Must come before the sending, since GerarEventoeSocial takes the contract and period code
    // from the panel.
    FContratos.ColocarNoPainel(empresa, periodo, contrato);
    const TPeriodoFicha per = AbrirPeriodoCalculo(empresa, periodo);
    // A period that is not found sends nothing and still answers {}, the same reply as a
    // successful sending.
    if (per.Existe) GerarEventoeSocial(empresa, per.CodigoTipoCalc, per.Compet);
  } catch (const std::exception& e) {
    r = nlohmann::json::object();
    r["erro"] = e.what();
  }
  return r.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The footer file is added after the base's files, so their order in the list is kept.
std::vector<std::string> TnMoxDPFichaFinancEvento::GravarSaidas() {
  std::vector<std::string> arquivos = TnMoxDPCalculoEvento::GravarSaidas();
  arquivos.push_back(GravarRodape(RodapeCompleto()));
  return arquivos;
}

PL_REGISTER_CLASS(TnMoxDPFichaFinancEvento);

}  // namespace staffdesk
