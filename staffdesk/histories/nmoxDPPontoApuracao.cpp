/*
 * Tallies the time clock for the employees who have a sheet between two dates and turns the result
 * into payroll events. Executar lists the employees, then runs the shared ControlePonto for one at
 * a time; PreencherApuracao copies the punches of the days and LancarEventosVariaveis the
 * calculated events before the next employee overwrites that object's state. The two in-memory
 * datasets collect rows over the whole run and go to the report at the end. Database writes are
 * committed per employee, so a failure leaves the events of the earlier employees in place.
 */
#include "staffdesk/histories/nmoxDPPontoApuracao.h"

#include <cmath>
#include <map>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/histories/ControlePonto.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/services/consultation/CalculoConsulta.h"

namespace staffdesk {

namespace {

// Minutes as "h:mm".
std::string MinutosEmHora(int minutos) {
  // The sign is written apart because the division would lose it under one hour: -30 / 60 is 0,
  // yet the text must be "-0:30". Likewise -65 gives "-", 1, ":" and 5 padded to "05", so "-1:05".
  const int m = std::abs(minutos);
  return (minutos < 0 ? "-" : "") + std::to_string(m / 60) + ":" + (m % 60 < 10 ? "0" : "") + std::to_string(m % 60);
}

std::string Rotulo(const std::string& estrutura, const std::string& descricao, double valorCalculo) {
  const std::string e = estrutura.substr(0, 8);
  if (e == "02.07.01") return "Faltas ";
  if (e == "02.07.02") return "Faltas Not";
  if (e == "01.01.08") return "Hrs Extra " + pl::FloatToStr(valorCalculo) + "%";
  if (e == "01.01.09") return "Hrs Extras Not " + pl::FloatToStr(valorCalculo) + "%";
  return descricao;
}

// Null is read as 0, not as the -1 with which TBatidas marks an empty punch; the test for a day
// without punches in PreencherApuracao relies on this.
int Inteiro(const pl::TnClientDataSet& ds, const char* coluna) {
  const pl::TField* f = ds.FieldByName(coluna);
  return f->IsNull() ? 0 : f->AsInteger();
}

}  // namespace

// The aliases are the names that Param and Item look up below, so a renamed alias must be changed
// there too. Lancar is hidden but starts as "1", so posting is on unless something else sets it.
// The employee is optional and may hold several codes.
const pl::ParamItemDef TnmoxDPPontoApuracao::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Hint = "Código da Empresa", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "CodigoFuncContr", .Caption = "Funcionário", .Dicionario = "CodigoFuncContr",
     .Consult = "nmoxDCFuncionario", .ConsultFields = "CodigoFuncContr", .ConsultMultSelect = true,
     .Hint = "Código do Funcionário", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Hint = "Código do Período de Cálculo",
     .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "DataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "DataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "Lancar", .Caption = "Lançar Horas nos Eventos Variáveis", .Dicionario = "DicSimNao",
     .Visible = false, .Value = "1"},
    {.Alias = "Imprimir", .Caption = "Imprimir listagem de eventos gerados", .Dicionario = "DicSimNao",
     .Requerid = true, .Value = "1"},
};

std::span<const pl::ParamItemDef> TnmoxDPPontoApuracao::FormParams() const { return Form; }

// Constructor and destructor are defined here, not in the header, because the unique_ptr members
// point to types the header only declares; destroying them needs the full types included above.
TnmoxDPPontoApuracao::TnmoxDPPontoApuracao() = default;
TnmoxDPPontoApuracao::~TnmoxDPPontoApuracao() = default;

void TnmoxDPPontoApuracao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                            const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo\\120 Digitação de Ponto";
  a.SetCaption("Apuração Horas do Funcionário");
  a.MenuIndex = 30;
}

// Builds the helpers and the two result datasets once; Executar empties the datasets for each run
// but does not create their fields again.
void TnmoxDPPontoApuracao::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // Each employee's variable events are committed on their own.
  SetNaoCriarTrans(true);
  FAviso = std::make_unique<pl::TnAviso>();
  ControlePonto = std::make_unique<TControlePonto>();
  SetMsgTreeExibir(true);
  FcdsEventos = std::make_unique<pl::TnClientDataSet>();
  pl::TnClientDataSet& ev = *FcdsEventos;
  ev.AddField("CodigoEmpresa", pl::ftInteger);
  ev.AddField("CodigoFuncContr", pl::ftInteger);
  ev.AddField("NomeFunc", pl::ftString, 100);
  ev.AddField("CodigoEvento", pl::ftInteger);
  ev.AddField("DescrEvento", pl::ftString, 100);
  // Holds whole minutes, not hours; the "h:mm" text is made just for the notices.
  ev.AddField("ReferEvento", pl::ftBCD);
  ev.AddField("Label", pl::ftString, 30);
  ev.CreateDataSet();
  FcdsApuracao = std::make_unique<pl::TnClientDataSet>();
  pl::TnClientDataSet& ap = *FcdsApuracao;
  ap.AddField("CodigoEmpresa", pl::ftInteger);
  ap.AddField("CodigoFuncContr", pl::ftInteger);
  ap.AddField("Data", pl::ftDateTime);
  for (const char* c : {"HE1", "HS1", "HE2", "HS2", "HE3", "HS3", "HE4", "HS4"}) ap.AddField(c, pl::ftInteger);
  ap.CreateDataSet();
  // FindKey in PreencherApuracao passes its values in this same order. Changing the index means
  // changing the key there as well.
  ap.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;Data");
}

// The tally object and the notices go before the base class tears down; the datasets live on until
// the object itself is destroyed.
void TnmoxDPPontoApuracao::DataModuleDestroy() {
  ControlePonto.reset();
  FAviso.reset();
  pl::TnDMDovodOroza::DataModuleDestroy();
}

void TnmoxDPPontoApuracao::DepoisConfigurar(pl::TnFrmVisual& form) {
  // The two dates read as one line, "Data Inicial ... à ...", on the desktop.
  if (!pl::EhHttp() && !pl::EhHttpExe()) Item("DataFinal").Caption = "à ";
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Apurar Horas do Funcionário";
}

// Reads the COMPET of the chosen calculation period and has the eSocial rule check it for the
// company. A null COMPET is handed on as 0.
void TnmoxDPPontoApuracao::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  const int empresa = pl::StrToIntDef(Param("CodigoEmpresa"), 0);
  const pl::Variant compet = pl::TnDMSQLDataSet().PegarValorCampo(
      "PERIODOCALCULO", "COMPET",
      "CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa) + " AND CODIGOPERCALCULO = " +
          pl::InteiroParaSQL(pl::StrToIntDef(Param("CodigoPerCalculo"), 0)));
  pl::TneSocialUtil::ValidarPeriodoApuracaoeSocial(empresa, compet.IsNull() ? 0 : compet.AsDateTime(), 1);
}

void TnmoxDPPontoApuracao::Executar() {
  pl::TnDMDovodOroza::Executar();
  FLancar = Param("Lancar") == "1";
  // A new object for each run, so that notices of an earlier run are not listed again.
  FAviso = std::make_unique<pl::TnAviso>();
  FcdsApuracao->EmptyDataSet();
  FcdsEventos->EmptyDataSet();
  FCdsBatidaPonto.reset();
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.Mostrar();
  progresso.ConfigurarProgressoTotal(2, "Apuração de Horas");
  const int empresa = pl::StrToIntDef(Param("CodigoEmpresa"), 0);
  const pl::TDateTime inicio = Item("DataInicial").GetAsDate(), fim = Item("DataFinal").GetAsDate();
  std::unique_ptr<pl::TnClientDataSet> funcs;
  {
    // This transaction covers just the reading of the employee list. It is closed before the loop
    // because LancarEventosVariaveis opens and commits its own for each employee, while the list
    // stays available in memory.
    pl::TTransacao t;
    // The sheet must have exactly these two dates; one that merely overlaps the interval is not
    // picked up.
    funcs = pl::ExecutarSQL("Select CodigoFuncContr from PontoHora where DataInicial = :DataInicial and DataFinal = "
                            ":DataFinal " +
                                pl::FilterInterval("CodigoFuncContr", pl::Trim(Param("CodigoFuncContr"))) +
                                pl::FilterInterval("CodigoEmpresa", std::to_string(empresa)) +
                                " order by CodigoFuncContr",
                            pl::VarArrayOf({pl::Variant::FromDate(inicio), pl::Variant::FromDate(fim)}));
    t.Commit();
  }
  progresso.ConfigurarProgressoParcial(funcs->RecordCount(), "Apurando Empregados...");
  for (funcs->First(); !funcs->Eof(); funcs->Next()) {
    // The same tally object serves the whole loop, so its inputs are set again before each run and
    // its results must be read before the next one.
    ControlePonto->DataInicial = inicio;
    ControlePonto->DataFinal = fim;
    ControlePonto->CodigoEmpresa = empresa;
    ControlePonto->CodigoFuncContr = funcs->Fields(0)->AsInteger();
    // The calculation period of the form is not passed to the tally; it matters in ValidarDado and
    // when the events are posted.
    ControlePonto->CodigoPerCalc = 0;
    ControlePonto->Executar();
    PreencherApuracao();
    LancarEventosVariaveis();
    progresso.IncProgressoParcial();
  }
  progresso.Esconder();
  if (GetMsgTreeExibir()) FAviso->Listar(GetMsgTreeLista());
  MsgTree(pl::ntMsgConfirmacao, "Concluído");
  FRelatorioHabilitado = Param("Imprimir") == "1";
  // Substituto: the report class nMoxRRPontoEventos, outside this module — its panel values and datasets go
  // to the report sink.
  if (FRelatorioHabilitado)
    ExecutarRelatorio("nMoxRRPontoEventos", {{"cdsEventos", FcdsEventos.get()}, {"cdsApuracao", FcdsApuracao.get()}});
}

// Copies the punches of the employee just tallied into FcdsApuracao, one row per day. It reads the
// company and employee codes from ControlePonto, so it must run after that object's Executar and
// before the codes change.
void TnmoxDPPontoApuracao::PreencherApuracao() {
  FBatida.IncializarBatidas();
  pl::TnClientDataSet* ponto = ControlePonto->curDadosPonto();
  if (ponto == nullptr) return;
  // The rows are walked on a clone kept in FCdsBatidaPonto, not on the dataset that belongs to the
  // tally.
  FCdsBatidaPonto = pl::CloneCDS(*ponto);
  pl::TnClientDataSet& b = *FCdsBatidaPonto;
  pl::TnClientDataSet& ap = *FcdsApuracao;
  for (b.First(); !b.Eof(); b.Next()) {
    FBatida.HE1 = Inteiro(b, "ENTRADAUM");
    FBatida.HS1 = Inteiro(b, "SAIDAUM");
    FBatida.HE2 = Inteiro(b, "ENTRADADOIS");
    FBatida.HS2 = Inteiro(b, "SAIDADOIS");
    FBatida.HE3 = Inteiro(b, "ENTRADATRES");
    FBatida.HS3 = Inteiro(b, "SAIDATRES");
    // The time of day is cut off, so that 45000.75 and 45000 give the same key and the same day.
    FBatida.DataIni = std::floor(b.FieldByName("DATA")->AsDateTime());
    // Missing punches arrive as 0, so a day without any adds up to 0 and gets no row. A day with
    // 480, 720, 780, 1020 and two nulls adds up to 3000 and is kept.
    if (FBatida.VerificarSaldoBatidasZerado()) {
      FBatida.IncializarBatidas();
      continue;
    }
    const pl::Variant chave[] = {ControlePonto->CodigoEmpresa, ControlePonto->CodigoFuncContr,
                                 pl::Variant::FromDate(FBatida.DataIni)};
    // A second source row for the same day overwrites the first instead of adding another.
    if (ap.FindKey({chave[0], chave[1], chave[2]})) {
      ap.Edit();
    } else {
      ap.Append();
      ap.FieldByName("CodigoEmpresa")->SetValue(chave[0]);
      ap.FieldByName("CodigoFuncContr")->SetValue(chave[1]);
      ap.FieldByName("Data")->SetAsDateTime(FBatida.DataIni);
    }
    ap.FieldByName("HE1")->SetAsInteger(FBatida.HE1);
    ap.FieldByName("HS1")->SetAsInteger(FBatida.HS1);
    ap.FieldByName("HE2")->SetAsInteger(FBatida.HE2);
    ap.FieldByName("HS2")->SetAsInteger(FBatida.HS2);
    ap.FieldByName("HE3")->SetAsInteger(FBatida.HE3);
    ap.FieldByName("HS3")->SetAsInteger(FBatida.HS3);
    ap.Post();
    FBatida.IncializarBatidas();
  }
}

// Takes the calculated events of the current employee, looks up their texts, posts them when
// FLancar is set and adds them to the report list in either case.
void TnmoxDPPontoApuracao::LancarEventosVariaveis() {
  const int periodo = pl::StrToIntDef(Param("CodigoPerCalculo"), 0);
  TCalculoContainer& c = ControlePonto->CalculoConsulta().Container();
  const int empresa = ControlePonto->CodigoEmpresa, contrato = ControlePonto->CodigoFuncContr;
  // The events' descriptions, structures and percentages and the employee's name.
  struct TEvento {
    std::string Descricao, Estrutura;
    double ValorCalculo = 0;
  };
  std::map<int, TEvento> eventos;
  std::string codigos;
  for (const auto& e : c.FEventoCalculado)
    if (e->Referencia > 0) codigos += (codigos.empty() ? "" : ",") + std::to_string(e->CodigoEvento);
  // With no event above zero there is nothing to post, and the query below would have no codes to
  // filter by.
  if (codigos.empty()) return;
  {
    auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, VALORCALCULO FROM EVENTO WHERE " +
                              pl::FilterInterval("CODIGOEVENTO", codigos, pl::tiNumeric, 0, false));
    for (ds->First(); !ds->Eof(); ds->Next())
      eventos[ds->Fields(0)->AsInteger()] = {ds->Fields(1)->AsString(), ds->Fields(2)->AsString(),
                                             ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsFloat()};
  }
  const pl::Variant nome = pl::TnDMSQLDataSet().PegarValorCampo(
      "FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA", "FP.NOMEFUNC",
      "FC.CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa) + " AND FC.CODIGOFUNCCONTR = " + pl::InteiroParaSQL(contrato));

  pl::TnDMConexao& con = *pl::nDMConexao();
  // Transaction 1 spans all the events of this employee: they are posted together or not at all.
  // In a run without posting, none is opened, and the commit and rollback below follow the same
  // flag.
  if (FLancar) con.StartTransaction(1);
  try {
    for (const auto& e : c.FEventoCalculado) {
      // Must stay the same test as in the loop that gathered the codes, otherwise events would
      // come through whose texts were not read.
      if (e->Referencia <= 0) continue;
      // Rounded to the nearest minute for the list and the notices, halves away from zero: 89.5
      // becomes 90. The table receives the unrounded Referencia.
      const int minutos = static_cast<int>(std::lround(e->Referencia));
      // An event not found in EVENTO gets an empty entry here, hence an empty description and
      // label, and is still processed.
      const TEvento& ev = eventos[e->CodigoEvento];
      if (FLancar) {
        const std::string emp = pl::InteiroParaSQL(empresa), per = pl::InteiroParaSQL(periodo);
        // SEQ is numbered within company and period, not per employee, and is asked for again for
        // each event because the insert of the previous one has used a number.
        const int seq = pl::TnDMSQLDataSet().PegarProximoCodigoInt(
            "EVENTOVARIAVEL", "SEQ", "CODIGOEMPRESA = " + emp + " and CODIGOPERCALCULO = " + per);
        // Removing the employee's row for this event and period first makes a repeated run replace
        // the reference instead of doubling it. The filter ignores ORIGEMDADO, so rows of any
        // origin are replaced.
        pl::ExecutarSQLDireto(
            "DELETE FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :F "
            "AND CODIGOEVENTO = :V",
            pl::VarArrayOf({empresa, periodo, contrato, e->CodigoEvento}));
        pl::ExecutarSQLDireto(
            "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOPERCALCULO, SEQ, CODIGOFUNCCONTR, CODIGOEVENTO, "
            "REFEREVENTO, VALOREVENTO, BUSCARULTVALORCALC, ORIGEMDADO) VALUES (:E, :P, :S, :F, :V, :R, 0, '0', 1)",
            pl::VarArrayOf({empresa, periodo, seq, contrato, e->CodigoEvento, e->Referencia}));
        FAviso->AddTituloMensagem("Eventos lançados no Cadastro de Eventos Variáveis", pl::ntMsgConfirmacao);
      } else {
        FAviso->AddTituloMensagem("Não foram lançados no Cadastro de Eventos Variáveis", pl::ntMsgConfirmacao);
      }
      pl::TnClientDataSet& l = *FcdsEventos;
      l.Append();
      l.FieldByName("CodigoEmpresa")->SetAsInteger(empresa);
      l.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
      l.FieldByName("NomeFunc")->SetValue(nome);
      l.FieldByName("CodigoEvento")->SetAsInteger(e->CodigoEvento);
      l.FieldByName("DescrEvento")->SetAsString(ev.Descricao);
      l.FieldByName("ReferEvento")->SetAsFloat(minutos);
      l.FieldByName("Label")->SetAsString(Rotulo(ev.Estrutura, ev.Descricao, ev.ValorCalculo));
      l.Post();
      FAviso->AddConfirmacao("Evento: " + std::to_string(e->CodigoEvento) + " - " + ev.Descricao +
                                 "   - Horas: " + MinutosEmHora(minutos),
                             empresa, contrato);
    }
    if (FLancar) con.Commit(1);
  } catch (...) {
    // Undoes the events of this employee, then the rethrow ends the loop in Executar; employees
    // already committed keep theirs.
    if (FLancar) con.RollBack(1);
    throw;
  }
}

PL_REGISTER_CLASS(TnmoxDPPontoApuracao);

}  // namespace staffdesk
