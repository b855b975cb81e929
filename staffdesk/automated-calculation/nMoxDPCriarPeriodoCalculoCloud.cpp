/*
 * Validates the parameters, finds the selected companies, completes the holiday tables they need
 * and then inserts one period row for each company that is due. Executar does this in three
 * separate transactions: a read-only one for the company list, one for the holidays and one for
 * all the inserts. The holidays come first because the payment date is worked out by counting
 * working days. A company that is not due does not stop the run: it is skipped and reported in a
 * notice. For some types the payment date comes from DataPagamentoParametro, which ValidarDado
 * also calls so that a missing date is refused before the database is touched.
 */
#include "staffdesk/automated-calculation/nMoxDPCriarPeriodoCalculoCloud.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "platform/brand/Feriados.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DiaUtil.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/automated-calculation/nMoxDPCriarPeriodoCalculoAutomatico.h"

namespace staffdesk {

using TSql = TnMoxConstSqlCfgCalcAutoCriacaoPeriodoCalculo;

// Group and companies exclude each other: filling one disables and clears the other through
// ExprEnabled and ExprClear. Of the last two fields only one is read in a run: pDiaPagamento under
// the job executor, pDataPagamento elsewhere.
const pl::ParamItemDef TnMoxDPCriarPeriodoCalculoCloud::Form[] = {
    {.Alias = "pCodigoTipoCalc", .Caption = "Tipo Cálculo", .Dicionario = "CODIGOTIPOCALC", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCompetencia", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Hint = "Código do Grupo de Processamento",
     .Tipo = pl::TnTipoValor::Texto,
     .ExprEnabled = "VAZIO( PEMPRESAS)",
     .ExprClear = "NOT(VAZIO( PEMPRESAS))"},
    {.Alias = "pEmpresas",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas",
     .Tipo = pl::TnTipoValor::Texto,
     .ExprEnabled = "VAZIO( PCODIGOGRUPOPROC)",
     .ExprClear = "NOT(VAZIO( PCODIGOGRUPOPROC))"},
    {.Alias = "pCodigoConfig", .Caption = "Código Configuração", .Dicionario = "CODIGOCONFIG"},
    {.Alias = "pDataPagamento", .Caption = "Data de Pagamento", .Dicionario = "DICDATA", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pDiaPagamento", .Caption = "Dia de Pagamento", .Dicionario = "SELECAODIA", .Tipo = pl::TnTipoValor::Texto},
};

void TnMoxDPCriarPeriodoCalculoCloud::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                       const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Criar Período Cálculo Cloud");
  a.MenuIndex = 300;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPCriarPeriodoCalculoCloud::FormParams() const { return Form; }

void TnMoxDPCriarPeriodoCalculoCloud::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
}

void TnMoxDPCriarPeriodoCalculoCloud::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

namespace {
// The kinds whose payment date is the parameter's.
bool TipoPagamentoParametro(int tipo) {
  return tipo == 8 || tipo == 10 || tipo == 12 || tipo == 15 || tipo == 20 || tipo == 21;
}
}  // namespace

bool TnMoxDPCriarPeriodoCalculoCloud::TipoRecusado(int tipo) {
  return tipo == 5 || tipo == 6 || tipo == 7 || tipo == 9 || tipo == 80;
}

// Text that is not a number becomes 0, which passes here and is turned away by the <= 0 test in
// ValidarDado. The refused types throw at once, so each call repeats that check.
int TnMoxDPCriarPeriodoCalculoCloud::TipoCalculo() {
  const int tipo = pl::StrToIntDef(pl::Trim(Param("pCodigoTipoCalc")), 0);
  if (TipoRecusado(tipo)) throw pl::EnParam("pCodigoTipoCalc", "Tipo de calculo inválido para essa rotina. Revise!");
  return tipo;
}

// Executar calls this itself, so a run does not depend on the screen having validated. The payment
// date is tested last because it needs a type and a competence already known to be readable.
void TnMoxDPCriarPeriodoCalculoCloud::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  if (TipoCalculo() <= 0)
    throw pl::EnParam("pCodigoTipoCalc", "Tipo de cálculo inválido: \"" + Param("pCodigoTipoCalc") + "\"");
  if (LerCompetenciaPeriodo(Param("pCompetencia")) == 0)
    throw pl::EnParam("pCompetencia", "Competência inválida: \"" + Param("pCompetencia") + "\"");
  // A kind paid on the parameter's date gets none without it: a period paid
  // on no day withholds no IRRF (its table is of the payment date).
  if (TipoPagamentoParametro(TipoCalculo()) &&
      DataPagamentoParametro(LerCompetenciaPeriodo(Param("pCompetencia"))) == 0)
    throw pl::EnParam(pl::EhExecutorJobs() ? "pDiaPagamento" : "pDataPagamento",
                      "Parâmetro 'Data de Pagamento' requerido.");
}

// Returns 0 when no date is given. The job executor supplies only a day, which is placed in the
// competence's month; elsewhere a full date is typed and may fall in another month.
pl::TDateTime TnMoxDPCriarPeriodoCalculoCloud::DataPagamentoParametro(pl::TDateTime compet) {
  if (pl::EhExecutorJobs()) {
    const std::string diaTexto = pl::Trim(Param("pDiaPagamento"));
    if (diaTexto.empty()) return 0;
    const int ultimo = pl::DayOf(pl::EndOfTheMonth(compet));
    // The day is kept within the month: day 31 with competence 02/2024 becomes 29, and the result
    // is 01/02/2024 + 29 - 1 = 29/02/2024. Text that is not a number counts as day 1.
    const int dia = std::clamp(pl::StrToIntDef(diaTexto, 1), 1, ultimo);
    // A day that had to be clamped is written back, so that the parameter shows the day really
    // used.
    if (dia != pl::StrToIntDef(diaTexto, 1)) SetControlValues("pDiaPagamento", pl::IntToStr(dia));
    return pl::StartOfTheMonth(compet) + dia - 1;
  }
  pl::TDateTime d = 0;
  // The time of day is dropped. An unreadable date gives 0, just as an empty one does.
  return pl::TryStrToDateTime(pl::Trim(Param("pDataPagamento")), d) ? pl::DateOf(d) : 0;
}

namespace {

// A NULL or non-numeric column counts as 0, so a company without the setting takes the same path
// as one that has it switched off.
int Inteiro(const pl::TField* f) { return f == nullptr || f->IsNull() ? 0 : pl::VarToIntDef(f->AsVariant(), 0); }

}  // namespace

void TnMoxDPCriarPeriodoCalculoCloud::Executar() {
  pl::TnDMDovodOroza::Executar();
  pl::TnAviso confirmacao(GetMsgTreeLista()), aviso(GetMsgTreeLista()), informacao(GetMsgTreeLista());
  // The notices gathered so far are listed however the run ends.
  struct TFim {
    TnMoxDPCriarPeriodoCalculoCloud& t;
    pl::TnAviso &c, &a, &i;
    // fim is declared after the three notices, so it is destroyed before them and its references
    // are still valid. This may run while an exception is already propagating, when a second one
    // escaping would end the program; hence the catch of everything.
    ~TFim() {
      try {
        if (pl::ITreeMessager* arvore = t.GetMsgTreeLista()) {
          c.Listar(*arvore);
          a.Listar(*arvore);
          i.Listar(*arvore);
        }
      } catch (...) {
      }
    }
  } fim{*this, confirmacao, aviso, informacao};
  ValidarDado();
  const int tipo = TipoCalculo();
  const pl::TDateTime compet = LerCompetenciaPeriodo(Param("pCompetencia"));
  const std::string mesAno = pl::FormatDateTime("mm/yyyy", compet);
  pl::TnDMConexao* con = pl::nDMConexao();
  pl::TBlockCommand bloco(con, con->PegarTipoCon());

  const std::string empresasTexto = pl::Trim(Param("pEmpresas"));
  const int grupo = pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0);
  const std::string lista =
      !empresasTexto.empty() || grupo != 0 ? pl::EmpresasGrupoCalculo(grupo, empresasTexto, true) : std::string();
  std::string condicao = pl::FilterInterval("E.CODIGOEMPRESA", lista, pl::tiNumeric, 0, false);
  // The queries take the condition as a piece of their text, so with no filter it must still be a
  // valid expression; 1=1 accepts every company.
  if (condicao.empty()) condicao = "1=1";

  // A read-only level is closed as such: closing it as a writing one would
  // end the host's own transaction and leave the periods uncommitted.
  std::unique_ptr<pl::TnClientDataSet> empresas;
  con->StartTransactionRO(1);
  try {
    empresas = pl::ExecutarSQL(pl::Format(TSql::GetSelectEmpresas(), {pl::Variant(TipoCalculo()), condicao}));
    con->CommitRO(1);
  } catch (...) {
    // A failing rollback is swallowed so that the throw below passes on the query's own error.
    try {
      con->RollBackRO(1);
    } catch (...) {
    }
    throw;
  }
  if (empresas->IsEmpty()) return;

  // Committed apart from the periods: the holidays completed here stay even if the inserts fail
  // later.
  con->StartTransaction(1);
  try {
    // The values follow the order PDATAENCERRAMENTO, PDATAINI, PDATAFIM. For competence 03/2024
    // they are 01/03/2024, 01/01/2024 and 31/12/2024.
    auto tabelas = pl::ExecutarSQL(pl::Format(TSql::GetSelectEmpresaTabelaFeriados(), {condicao}),
                                   pl::VarArrayOf({pl::Variant::FromDate(compet),
                                                   pl::Variant::FromDate(pl::EncodeDate(pl::YearOf(compet), 1, 1)),
                                                   pl::Variant::FromDate(pl::EncodeDate(pl::YearOf(compet), 12, 31))}));
    for (tabelas->First(); !tabelas->Eof(); tabelas->Next())
      pl::GerarFeriados(tabelas->Fields(0)->AsInteger(), pl::YearOf(compet));
    con->Commit(1);
  } catch (const std::exception&) {
    try {
      con->RollBack(1);
    } catch (...) {
    }
    throw pl::Exception("Ocorreu erro ao copiar a tabela de feriados!");
  }

  // compet is the first day of its month, so this is the first day of the month before. The
  // company dates are also brought to the first of their month, which lets them be compared for
  // equality.
  const pl::TDateTime anteriorEsperada = pl::IncMonth(compet, -1);
  for (empresas->First(); !empresas->Eof(); empresas->Next()) {
    const int empresa = empresas->FieldByName("CODIGOEMPRESA")->AsInteger();
    const pl::TField* anterior = empresas->FieldByName("COMPETANTERIOR");
    pl::TDateTime compAnterior = anterior->IsNull() ? 0 : pl::StartOfTheMonth(anterior->AsDateTime());
    // The company's latest competence may hold only periods of other types:
    // the previous period is then the latest one of this type, so that a
    // competence already created is not created twice nor a gap passed over.
    if (compAnterior == 0) {
      auto ultima = pl::ExecutarSQL("PeriodoCalculoTipo01", pl::VarArrayOf({empresa, tipo}));
      if (!ultima->IsEmpty() && !ultima->Fields(0)->IsNull())
        compAnterior = pl::StartOfTheMonth(ultima->Fields(0)->AsDateTime());
    }
    // For competence 03/2024, a previous period of 02/2024, or none at all, goes on to the insert.
    // One of 03/2024 or later is reported as already created, and one of 01/2024 as a gap, since
    // 02/2024 is missing.
    if (compAnterior != 0 && compAnterior != anteriorEsperada) {
      if (compAnterior >= compet) {
        informacao.AddTituloMensagem("Já Existe Período de Cálculo Criado! - " + mesAno + ".", pl::ntMsgInformacao);
        informacao.AddInformacao("", empresa);
      } else {
        aviso.AddTituloMensagem("Não Teve Criação de Período de Cálculo - " + mesAno +
                                    ", Pois à Competência Anterior Não Está Criada.",
                                pl::ntMsgAviso);
        aviso.AddAviso("", empresa);
      }
      continue;
    }
    confirmacao.AddTituloMensagem("Criação de Período de Cálculo - " + mesAno, pl::ntMsgConfirmacao);
    confirmacao.AddConfirmacao("", empresa);
    const bool dentroMes = Inteiro(empresas->FieldByName("PGTOFOLHAMENSALADTO")) == 1;
    // The fifth working day by establishment 1's holidays, as the term counts them.
    const int tabela = Inteiro(empresas->FieldByName("CODIGOTABFERESCALA"));
    // Starting date for the term calculation. For 03/2024 it is 31/03/2024 when the company pays
    // within the month; otherwise the working-day search starts from 01/04/2024.
    pl::TDateTime pgto = dentroMes
                             ? pl::DateOf(pl::EndOfTheMonth(compet))
                             : pl::DateOf(pl::PegarDiaUtil(pl::IncMonth(compet, 1), true, tabela, false, 5));
    pl::TnMoxOPrazoPgtoMensal prazo;
    prazo.CodigoEmpresa = empresa;
    prazo.Ajustar = true;
    prazo.Competencia = compet;
    prazo.Data = pgto;
    prazo.CodigoTabFeriado = tabela;
    prazo.PrazoPgtoMensal = Inteiro(empresas->FieldByName("PRAZOPGTOMENSAL"));
    prazo.PgtoDentroMes = dentroMes;
    pgto = prazo.Executar();
    // For these types the parameter's date replaces the one just calculated, whatever the
    // company's payment rules say. ValidarDado has already made sure that it is not 0.
    if (TipoPagamentoParametro(tipo)) pgto = DataPagamentoParametro(compet);
    const std::string data = pl::ValorParaSQL(pl::Variant::FromDate(pgto), pl::kTipoCampoData);
    // The insert is only queued here. The period covers the whole month: for 03/2024, COMPET and
    // DATAINICIALFOLHA are 01/03/2024 and DATAFINALFOLHA is 31/03/2024. DATAPGTO and DATAPGTODIRET
    // receive the same date.
    bloco.AddCommand(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, DATAPGTO, SEQ, DATAPGTODIRET, POSSUIPARCELAMENTO) VALUES (" +
        pl::ValorParaSQL(pl::Variant(empresa)) + ", " +
        pl::ValorParaSQL(empresas->FieldByName("PROXCODIGOPERCALCULO")->AsVariant(), pl::kTipoCampoInteiro) + ", " +
        pl::ValorParaSQL(pl::Variant(tipo)) + ", " + pl::DataParaSQL(compet) + ", " + pl::DataParaSQL(compet) + ", " +
        pl::DataParaSQL(pl::DateOf(pl::EndOfTheMonth(compet))) + ", " + data + ", " + pl::ValorParaSQL(pl::Variant(0)) +
        ", " + data + ", " + pl::ValorParaSQL(pl::Variant("0")) + ") ");
  }

  // All periods together, or none.
  if (bloco.Count() == 0) return;
  // Set before the block runs, so that the mode is already off when the queued commands are
  // executed.
  pl::TnModoSaver semConversao(pl::TnModo::PodeOnSQLConverte, false);
  con->StartTransaction(1);
  try {
    bloco.ExecuteBlock();
    con->Commit(1);
  } catch (...) {
    try {
      con->RollBack(1);
    } catch (...) {
    }
    bloco.LimparCommands();
    throw;
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCriarPeriodoCalculoCloud);
