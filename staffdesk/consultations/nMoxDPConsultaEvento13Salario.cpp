/*
 * Runs a trial 13th-salary calculation for one company and competence and turns its events into
 * three in-memory tables for the screen and the report. On the first page Executar goes to
 * ConsultarEventos13, which creates a temporary period, calculates it and reads the events back,
 * all while a simulation transaction is open. FCompet, FCodigoTipoCalc and FCodigoPerCalculo carry
 * the run from step to step, so they must be set in that order before the calculation starts. The
 * averages' detail comes out of the calculation in memory and is matched to the events as they are
 * read. The report prints the tables as the last query left them, without calculating again.
 */
#include "staffdesk/consultations/nMoxDPConsultaEvento13Salario.h"

#include <exception>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/frame/GradeEventosCalculo.h"
#include "staffdesk/vacation/ObservadorCalculoFerias.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/TransacaoSimulacao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

namespace {

// Compares the event's procedure code (CodigoProced), not its event code. Procedure 23 counts as
// an average, 27 does not. The answer decides whether the event is listed under "Somente Eventos
// de Média" and whether its averages are detailed.
bool EhEventoMedia(int proced) {
  for (int p : {23, 24, 25, 26, 48, 49, 89, 92})
    if (p == proced) return true;
  return false;
}

// Taxes and court-ordered alimony: never listed.
bool EhImpostoOuPensao(int proced) { return proced == 55 || proced == 80 || proced == 81; }

// A null column reads as 0 here and in Num, so the reading loop needs no null tests of its own.
int Int(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}
double Num(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}

// Highest period code the query may use. CriarPeriodoTemporario looks for a gap below it once the
// next code would pass it.
constexpr int kMaiorCodigoPeriodo = 99999;

// The order matters to the loop in ConsultarEventos13. All rows of an employee must come together,
// because a new contract resets the running values, and the ordinary events must come before event
// 5020, which closes the employee.
const char* const kSQLEventos =
    "select F.CodigoFuncContr, FP.NomeFunc, E.CodigoEvento, E.DescrEvento, E.TipoEvento, E.CodigoEstrut,"
    " E.CodigoProced, CE.BaseEvento, CE.ReferEvento, CE.ValorEvento from CalculoEvento CE"
    " join Evento E on CE.CodigoEvento = E.CodigoEvento"
    " join FuncContrato F on F.CodigoEmpresa = CE.CodigoEmpresa and F.CodigoFuncContr = CE.CodigoFuncContr"
    " join FuncPessoa FP on FP.CodigoFuncPessoa = F.CodigoFuncPessoa"
    " where CE.CodigoEmpresa = :pCodigoEmpresa and CE.CodigoPerCalculo = :pCodigoPerCalculo"
    " order by F.CodigoFuncContr, E.CodigoEvento";

}  // namespace

// ConsultarEventos13 compares two of these values as text: "0" in pListar keeps the averages
// alone, and "1" in pDetalhar asks for their detail. A value changed here must be changed there
// too.
const pl::ParamItemDef TnMoxDPConsultaEvento13Salario::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .Hint = "CODIGOEMPRESA"},
    {.Alias = "pCodigoTipoCalc", .Caption = "Tipo Cálculo", .Dicionario = "CODIGOTIPOCALC", .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pListar",
     .Caption = "Listar",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Somente Eventos de Média=0;Todos os Eventos=1",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pDetalhar", .Caption = "Detalhar Evento de Médias", .Dicionario = "DICSIMNAO", .Requerid = true,
     .Value = "1"},
    {.Alias = "pCodigoEstab", .Dicionario = "CodigoEstab", .ConsultMultSelect = true},
    {.Alias = "pClassifOrgan", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true},
};

// The frame is built first because nDatasource points into it. The main data source is the
// employees' table, which the frame owns.
TnMoxDPConsultaEvento13Salario::TnMoxDPConsultaEvento13Salario()
    : FnFrmConsEv(std::make_unique<TnMoxFrmConsultaEvento13>()) {
  nDatasource = &FnFrmConsEv->MemTableEhFunc;
}

// Defined here because the header only declares TmoxOMascEvento, and the unique_ptr holding it
// needs the full type to destroy it.
TnMoxDPConsultaEvento13Salario::~TnMoxDPConsultaEvento13Salario() = default;

void TnMoxDPConsultaEvento13Salario::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                      const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "60 Consultas";
  a.SetCaption("Eventos 13º Salário");
  a.MenuIndex = 56;
}

std::span<const pl::ParamItemDef> TnMoxDPConsultaEvento13Salario::FormParams() const { return Form; }

void TnMoxDPConsultaEvento13Salario::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  SetNaoCriarTrans(true);
  SetMsgTreeExibir(true);
}

void TnMoxDPConsultaEvento13Salario::DataModuleDestroy() {
  FCurEvento.reset();
  FCurDescrEvento.reset();
  pl::TnDMDovodOrozaTab::DataModuleDestroy();
}

// The company item is hidden from the user, so it is filled below from the session's company when
// it arrives empty. A company already given is kept.
void TnMoxDPConsultaEvento13Salario::DepoisConfigurar(pl::TnFrmVisual& form) {
  EdVisibleField("pCodigoEmpresa", false);
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  SetTemAlteracao(false);
  // The text comes out as "Cálculo 13º Salário ( &2 )". The numbers start at 2 because the
  // parameters are the first page.
  CriarTab(pl::Format("%s ( &%d )", {"Cálculo 13º Salário", 2}));
  CriarTab(pl::Format("%s ( &%d )", {"Relatório 13º Salário", 3}));
  for (pl::TnClientDataSet* ds : {&FnFrmConsEv->MemTableEhFunc, &FnFrmConsEv->MemTableEhEvento,
                                  &FnFrmConsEv->MemTableEhDetEv}) {
    pl::TnGradeTela& g = form.CriarGrade(ds);
    g.ReadOnly = true;
  }
  form.CriarToolButton("btnAvancar", "Avançar", -1, [this] { AvancarPagina(); });
  if (Param("pCodigoEmpresa").empty()) {
    const std::string empresa = pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa"));
    if (!empresa.empty()) Item("pCodigoEmpresa").SetValue(empresa);
  }
  FPaginaAtiva = 0;
}

void TnMoxDPConsultaEvento13Salario::CarregarParametros() {
  // There is no default here, unlike the company code read with StrToIntDef, so the conversion
  // depends on the required item being filled.
  FCodigoTipoCalc = pl::StrToInt(pl::Trim(Param("pCodigoTipoCalc")));
}

void TnMoxDPConsultaEvento13Salario::Executar() {
  CarregarParametros();
  // The page is read before the base class runs, so the action follows the page that was active
  // when Executar was called. On page 2 neither branch applies and just the base class's work is
  // done.
  const int pagina = FPaginaAtiva;
  pl::TnDMDovodOrozaTab::Executar();
  if (pagina == 0)
    ConsultarEventos13();
  else if (pagina == 1)
    ImprimirEventos13();
}

// Moves from 0 to 1 and from 1 to 2. On page 2 there is no further page, so the same button prints
// the report instead.
void TnMoxDPConsultaEvento13Salario::AvancarPagina() {
  if (FPaginaAtiva < 2)
    ++FPaginaAtiva;
  else
    ImprimirEventos13();
}

// The report receives the addresses of the frame's own tables, so they must still hold the rows of
// the last query when it runs.
void TnMoxDPConsultaEvento13Salario::ImprimirEventos13() {
  ExecutarRelatorio("nmoxRRConsultaEvento13Sal", {{"pCurFunc", &FnFrmConsEv->MemTableEhFunc},
                                                   {"pCurEventos", &FnFrmConsEv->MemTableEhEvento},
                                                   {"pCurEvMed", &FnFrmConsEv->MemTableEhDetEv}});
}

// The period of the run, inserted with the next free code of the company.
void TnMoxDPConsultaEvento13Salario::CriarPeriodoTemporario(int empresa) {
  // Codes are numbered per company, so both searches carry this condition. If the next code is
  // 100000, it is over the limit and a vacant one between 1 and 99999 is sought. If that also
  // fails, the run stops before anything is inserted.
  const std::string condicao = "CodigoEmpresa = " + pl::ValorParaSQL(pl::Variant(empresa));
  pl::TnDMSQLDataSet& q = pl::nDMSQLDataSet();
  std::int64_t codigo = q.PegarProximoCodigo("PeriodoCalculo", "CodigoPerCalculo", condicao);
  if (codigo > kMaiorCodigoPeriodo)
    codigo = q.PegarCodigoVago("PeriodoCalculo", "CodigoPerCalculo", condicao, kMaiorCodigoPeriodo, 1);
  if (codigo > kMaiorCodigoPeriodo)
    throw pl::Exception("Não há código de período de cálculo livre (até 99999) para a consulta.");
  FCodigoPerCalculo = static_cast<int>(codigo);
  // The statement is put in capitals so that the placeholder names below match however the stored
  // text writes them. Those placeholders become a literal null, which leaves just the ones filled
  // by the array of values.
  std::string sql = pl::UpperCase(pl::PegarSQL("PeriodoCalculoIns"));
  const std::string nulo = pl::ValorParaSQL(pl::Variant::Null());
  for (const char* p : {":CODIGOEMPRESACOMPL", ":CODIGOPERCALCCOMPL", ":CODIGOEMPRESAAGRUPADOR",
                        ":CODIGOPERCALCULOAGRUPADOR", ":TIPOINTEGRACAO", ":TIPODCTOCOMPL", ":TIPOREGRATRIBCOMPL",
                        ":CODIGOSINDDISSIDIOEMP"})
    sql = pl::StringReplace(sql, p, nulo);
  // For competence March these are the first and the last day of March. The end date fills three
  // of the values below.
  const pl::TDateTime inicio = pl::StartOfTheMonth(FCompet);
  const pl::TDateTime fim = pl::EndOfTheMonth(FCompet);
  try {
    // The values are given without names, so their order must follow the placeholders left in the
    // statement.
    pl::ExecutarSQLDireto(sql, pl::VarArrayOf({empresa, FCodigoPerCalculo, FCodigoTipoCalc,
                                                pl::Variant::FromDate(FCompet), pl::Variant::FromDate(inicio),
                                                pl::Variant::FromDate(fim), pl::Variant::FromDate(fim),
                                                pl::Variant::FromDate(fim), 32766, std::string("0")}));
  } catch (const std::exception& e) {
    // Another run took the same code at the same moment.
    throw pl::Exception("Não foi possível criar o período de cálculo da consulta (código " +
                        pl::IntToStr(FCodigoPerCalculo) +
                        "); outra consulta ou cálculo da empresa pode estar em andamento. Tente novamente.\n" +
                        e.what());
  }
}

void TnMoxDPConsultaEvento13Salario::CalcularEventos13() {
  // Needs FCompet, FCodigoTipoCalc and FCodigoPerCalculo already set, and the period row already
  // inserted. Establishment, organization and employee selections go in as the text of the panel,
  // and an empty one is passed on empty.
  TCalculoFolha c;
  c.CodigoPerCalculo = FCodigoPerCalculo;
  c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(FCodigoTipoCalc);
  c.Compet = FCompet;
  c.DataInicial = pl::StartOfTheMonth(FCompet);
  // DateOf drops the time of day, so for March the calculation ends, and is paid, on 31 March as a
  // plain date.
  c.DataFinal = pl::DateOf(pl::EndOfTheMonth(FCompet));
  c.DataPgto = c.DataFinal;
  c.DataPgtoDiret = c.DataFinal;
  c.Empresas = pl::Trim(Param("pCodigoEmpresa"));
  c.Estabs = pl::Trim(Param("pCodigoEstab"));
  c.Organogramas = pl::Trim(Param("pClassifOrgan"));
  c.Funcs = pl::Trim(Param("pCodigoFuncContr"));
  c.Recalcular = true;
  // Type 20 is titled as the advance and 21 as the full 13th salary. Other types are still
  // calculated, under the title "Nenhum".
  c.CaptionForm = FCodigoTipoCalc == 20   ? "13° Salário Adiantamento"
                  : FCodigoTipoCalc == 21 ? "13° Salário Integral"
                                          : "Nenhum";
  c.Simulado = tsCalMedia;
  c.UtilMemCalc = true;
  c.NaoGravarCalculo = true;
  c.PermitirCancelar = false;
  // The calculation holds just a pointer to this local object, which is why the pointer is cleared
  // again before the messages are listed.
  pl::TnAviso avisos;
  c.GerenteAviso = &avisos;
  ExecutarCalculoFerias(c, tiNenhum);
  // The averages are moved out because c ends with this method, while DetalharMedias needs them
  // later for each average event. The clear leaves the moved-from member in a known empty state.
  FEventoMediaCalculada = std::move(c.EventoMediaCalculada);
  c.EventoMediaCalculada.clear();
  c.GerenteAviso = nullptr;
  avisos.Listar(GetMsgTreeLista());
}

std::string TnMoxDPConsultaEvento13Salario::DescricaoEventoUtil(int evento) {
  // The first call opens the query and later ones rerun it with another event, as this is called
  // repeatedly while averages are detailed. The dataset stays open between queries until
  // DataModuleDestroy. An unknown event gives an empty description.
  if (!FCurDescrEvento)
    FCurDescrEvento = pl::ExecutarSQL("Evento10", pl::VarArrayOf({evento}));
  else
    pl::RefreshSQL(*FCurDescrEvento, pl::VarArrayOf({evento}));
  FCurDescrEvento->First();
  return FCurDescrEvento->Eof() ? std::string() : FCurDescrEvento->Fields(0)->AsString();
}

void TnMoxDPConsultaEvento13Salario::ConsultarEventos13() {
  TnMoxFrmConsultaEvento13& fr = *FnFrmConsEv;
  fr.Limpar();
  // Any day is brought back to the first of its month, so 15 March becomes 1 March. Both the
  // period and the calculation read FCompet, so it has to be set before them.
  FCompet = pl::StartOfTheMonth(Item("pCompet").GetAsDate());
  const bool somenteMedias = pl::Trim(Param("pListar")) == "0";
  const bool detalhar = pl::Trim(Param("pDetalhar")) == "1";
  FHoraCent = pl::PegarValorExternalVar("gHoraCent");
  fr.DetalheMediaAtivo = detalhar;
  const int empresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  {
    // Runs to its end before the simulation transaction opens, so it lies outside what that
    // transaction undoes.
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }
  FnAviso = std::make_unique<pl::TnAviso>();
  pl::TnFraProgresso& pg = GetProgresso();
  // Shared by the normal and the failing exit. Both reach it after the inner block has ended and
  // the transaction object is gone, so the period and calculation modules are refreshed without
  // the temporary period.
  auto concluir = [&] {
    pg.Esconder();
    FEventoMediaCalculada.clear();
    FnAviso.reset();
    FMascara.reset();
    FCurEvento.reset();
    for (const char* dm : {"TnMoxDMPeriodoCalculo", "TnMoxDMFuncPerCalculo", "TnMoxDMCalculoEvento"})
      pl::AtualizarDM(dm);
  };
  try {
    {
      // Everything that touches the temporary period must stay inside this block, whose end undoes
      // it, also when an exception leaves it. What must outlast it goes into the frame's tables.
      TTransacaoSimulacao desfazer(pl::nDMConexao());
      FMascara = std::make_unique<TmoxOMascEvento>();
      FMascara->SetCodigoEmpresa(empresa);
      CriarPeriodoTemporario(empresa);
      CalcularEventos13();
      const pl::Variant valores = pl::VarArrayOf({empresa, FCodigoPerCalculo});
      if (!FCurEvento)
        FCurEvento = pl::ExecutarSQL(kSQLEventos, valores);
      else
        pl::RefreshSQL(*FCurEvento, valores);
      pl::TnClientDataSet& ev = *FCurEvento;
      pg.Mostrar();
      pg.ConfigurarProgressoTotal(ev.RecordCount());
      int avos = 0;
      bool temLinhas = false;
      int contratoAtual = -1;
      int linha = 0;
      for (ev.First(); !ev.Eof(); ev.Next()) {
        ++linha;
        pg.IncProgressoTotal("Carregando eventos: " + ev.FieldByName("NomeFunc")->AsString() + " " +
                             pl::IntToStr(linha));
        const int contrato = Int(ev, "CodigoFuncContr");
        // The twelfths and the listed-events flag belong to one employee.
        if (contrato != contratoAtual) {
          contratoAtual = contrato;
          avos = 0;
          temLinhas = false;
        }
        const int codigo = Int(ev, "CodigoEvento");
        // This structure code brings the employee's twelfths in its reference, cut to a whole
        // number. It is tested before the codes from 5000 up are skipped, and its row must sort
        // before 5020 to be shown.
        if (pl::Trim(ev.FieldByName("CodigoEstrut")->AsString()) == "04.02.01.01")
          avos = static_cast<int>(Num(ev, "ReferEvento"));
        if (codigo >= 5000) {
          // Event 5020 writes the employee's row with its value as Liquido, but just when an event
          // was listed. Suppose a contract has event 30 (procedure 23), event 40 (procedure 55)
          // and 5020: 30 is listed, 40 is dropped and 5020 adds the employee. Clearing the flag
          // prevents a second row.
          if (codigo == 5020 && temLinhas) {
            pl::TnClientDataSet& f = fr.MemTableEhFunc;
            f.Append();
            f.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
            f.FieldByName("NomeFunc")->SetAsString(ev.FieldByName("NomeFunc")->AsString());
            f.FieldByName("Avos13")->SetAsInteger(avos);
            f.FieldByName("Liquido")->SetAsFloat(Num(ev, "ValorEvento"));
            f.Post();
            temLinhas = false;
            avos = 0;
          }
          continue;
        }
        const int proced = Int(ev, "CodigoProced");
        const bool media = EhEventoMedia(proced);
        if (!media && (somenteMedias || EhImpostoOuPensao(proced))) continue;
        TnMoxFrmConsultaEventoMedias::TnResumoMedia resumo;
        const bool detalhado = detalhar && media;
        // Without detail, resumo keeps its initial values and the event is still written with
        // them.
        if (detalhado)
          resumo = fr.DetalharMedias(FEventoMediaCalculada, empresa, contrato, codigo, FHoraCent,
                                     [this](int e) { return DescricaoEventoUtil(e); });
        pl::TnClientDataSet& e = fr.MemTableEhEvento;
        e.Append();
        e.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
        e.FieldByName("CodigoEvento")->SetAsInteger(codigo);
        e.FieldByName("NomeEvento")->SetAsString(pl::Copy(ev.FieldByName("DescrEvento")->AsString(), 1, 200));
        e.FieldByName("TipoEvento")->SetAsString(GetValueTipo(Int(ev, "TipoEvento")));
        e.FieldByName("BaseEvento")->SetAsString(
            GetBaseEvent(proced, 0, Num(ev, "BaseEvento"), pl::Trim(ev.FieldByName("CodigoEstrut")->AsString()),
                         0, "", FHoraCent, true));
        e.FieldByName("ReferEvento")->SetAsString(
            FMascara->GetReferEventEx(contrato, codigo, Num(ev, "ReferEvento"), true));
        e.FieldByName("ValorEvento")->SetAsFloat(Num(ev, "ValorEvento"));
        // Marks averages just when they are mixed with other events. In the averages-only list
        // each row is one, and the mark stays "0".
        e.FieldByName("EvMedia")->SetAsString(media && !somenteMedias ? "1" : "0");
        e.FieldByName("Meses")->SetAsInteger(resumo.Meses);
        e.FieldByName("Maior")->SetAsInteger(resumo.Maior);
        e.FieldByName("Divisor")->SetAsInteger(resumo.Divisor);
        e.FieldByName("TipoHoraExtra")->SetAsString(resumo.TipoHoraExtra);
        // A date of 0 means no competence was found, so the field is left null instead of showing
        // day zero.
        if (resumo.CompetIni > 0) e.FieldByName("CompetIni")->SetAsDateTime(resumo.CompetIni);
        if (resumo.CompetFin > 0) e.FieldByName("CompetFin")->SetAsDateTime(resumo.CompetFin);
        e.Post();
        temLinhas = true;
      }
      // The result set is released while the transaction is still open, before its rows are
      // undone.
      FCurEvento.reset();
    }
    fr.MemTableEhFunc.First();
    if (FnAviso->TotalAvisos() == 0)
      FnAviso->AddMensagemFinal(pl::ntMsgConfirmacao, "Processo concluído com sucesso!");
    else
      FnAviso->AddMensagemFinal(pl::ntMsgConfirmacao, "Processo concluído!");
    // The notice about the events left out is given just when everything was asked for, since the
    // averages-only list does not promise them.
    if (!somenteMedias) {
      FnAviso->AddTituloMensagem("", pl::ntMsgInformacao);
      FnAviso->AddInformacao("Não são demonstrados os Eventos: INSS, IRRF e Pensão Judicial!");
    }
    FnAviso->Listar(GetMsgTreeLista());
  } catch (...) {
    // The cleanup runs before the exception goes on to the caller, so the progress panel does not
    // stay on the screen.
    concluir();
    throw;
  }
  concluir();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPConsultaEvento13Salario);
