// The inclusion phase of the collective vacation screen: for every selected
// employee the open acquisition periods are walked, oldest first, and the
// days asked are granted period by period (receipt, vacation leave, dates
// to disregard, one-third movements, stability, the period's update, paid
// leave for the days no period covers), each receipt calculated as soon as
// it is written; all of it in one transaction.
#include <algorithm>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/vacation/nMoxDadosFeriasColetiva.h"
#include "staffdesk/vacation/nmoxDPCalcFerColet.h"
#include "wagebase/payroll-records/DiasAfastamentoContrato.h"
#include "wagebase/payroll-records/DiasDireitoFerias.h"
#include "wagebase/payroll-records/FuncoesEscalaFerias.h"
#include "wagebase/payroll-records/nMoxsFuncoes.h"
#include "wagebase/shared-rules/nMoxRegrasFerias.h"
#include "wagebase/shared-rules/nMoxUtilFeriasUmTerco.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculoDataLimPgto.h"

namespace staffdesk {

namespace {

// Tolerance for day counts held in doubles. Balances come out of divisions and subtractions, so an
// exact comparison could miss two amounts that are equal on paper.
constexpr double kEps = 1e-9;

// A null parameter reads as zero here and in Int and Dia, so callers can't tell an empty field
// from a real zero. For dates, 0 serves as "no date" throughout the walk.
double Num(const pl::TParam& p) { return p.IsNull() ? 0.0 : p.AsFloat(); }
int Int(const pl::TParam& p) { return p.IsNull() ? 0 : p.AsInteger(); }
pl::TDateTime Dia(const pl::TParam& p) { return p.IsNull() ? 0 : pl::DateOf(p.AsDateTime()); }
double R2(double x) { return pl::RoundValor(x, 2); }
double R0(double x) { return pl::RoundValor(x, 0); }
// Truncates toward zero, unlike the TParam overload below, which rounds: 17.5 gives 17 here and 18
// there. Which one runs depends on whether a double or a parameter is passed, so replacing one
// with the other can move a date by a day.
int Inteiro(double x) { return static_cast<int>(std::trunc(x)); }
double Fracao(double x) { return x - std::trunc(x); }
bool TemFracao(double x) { return std::fabs(Fracao(x)) > kEps; }
bool Igual(double a, double b) { return std::fabs(a - b) < kEps; }
// The integer value of a float parameter, halves to even.
int Inteiro(const pl::TParam& p) { return static_cast<int>(std::nearbyint(Num(p))); }
// Drops the time part and turns 0 or a negative date into null, so the "no date" value never
// reaches the database as a real day. SetData below keeps the same rule for parameters.
pl::Variant Data(pl::TDateTime d) { return d > 0 ? pl::Variant::FromDate(pl::DateOf(d)) : pl::Variant::Null(); }
void SetData(pl::TParam& p, pl::TDateTime d) {
  if (d > 0)
    p.SetAsDateTime(pl::DateOf(d));
  else
    p.Clear();
}

// The right of a period: the days of right, or the per-twelfth days, over
// `m` units.
double DireitoPeriodo(double m, const TnDireitoFeriasContrato& d) {
  // With 12 units, 30 days of right, 2.5 per twelfth and a base of 30, the result is 12 * 30 * 2.5
  // / 30 = 30; a right reduced to 24 gives 24. Without a right or a base the per-twelfth days
  // count alone, and without those the period is worth 0.
  if (d.Direito > 0 && d.Base > 0) return R2(m * d.Direito * d.PorAvo / d.Base);
  if (d.PorAvo > 0) return R2(m * d.PorAvo);
  return 0;
}

}  // namespace

// --- selection ----------------------------------------------------------------------

void TnmoxDPCalcFerColet::AbrirPeriodosAquisitivos() {
  // The same flag adds the join below and goes to FiltrosSelecao, so the local filter and the
  // tables it needs come and go together.
  const bool local = !pl::Trim(Param("Estabs")).empty() || !pl::Trim(Param("Organs")).empty();
  // The columns are read by position further down (0 to 18), so a new one belongs at the end of
  // the list, or the indexes must change with it. The ordering by the first three columns keeps a
  // contract's rows adjacent and oldest first. The look-ahead to the next row, PularFuncionario
  // and SomarSaldoFeriasFuncionario all depend on that.
  std::string sql =
      "select distinct F.CodigoEmpresa, F.CodigoFuncContr, P.DataInicial as DataInPerAquis, P.DataFinal as "
      "DataFnPerAquis, P.DataLimPgto, P.DiasJaPagos, P.DiasAbono, P.DiasFaltas, P.DiasAfast, P.DiasLicRem, "
      "P.DiasLicMatern, P.DiasServMilit, SC.ContrPerAquis, F.DataAdm, SC.DiasAvoFerias, "
      "TC.ProporcCalculoFeriasDia, E.NomeEmpresa, FP.NomeFunc, FP.DataNasc"
      " from PeriodoAquis P"
      " join FuncContrato F on F.CodigoEmpresa = P.CodigoEmpresa and F.CodigoFuncContr = P.CodigoFuncContr"
      " join TipoContrato TC on TC.CodigoTipoContr = F.CodigoTipoContr and TC.CodigoDirFerias is not null"
      " join FuncSindicato FS on FS.CodigoEmpresa = F.CodigoEmpresa and FS.CodigoFuncContr = F.CodigoFuncContr "
      "and FS.DataInicial = (select max(FS2.DataInicial) from FuncSindicato FS2 where FS2.CodigoEmpresa = "
      "F.CodigoEmpresa and FS2.CodigoFuncContr = F.CodigoFuncContr and FS2.DataInicial <= :pInicio)"
      " join SindConvencao SC on SC.CodigoSind = FS.CodigoSind and SC.DataInicial = (select "
      "max(SC2.DataInicial) from SindConvencao SC2 where SC2.CodigoSind = FS.CodigoSind and SC2.DataInicial <= "
      ":pInicio)"
      " join FuncPessoa FP on FP.CodigoFuncPessoa = F.CodigoFuncPessoa"
      " join Empresa E on E.CodigoEmpresa = F.CodigoEmpresa";
  if (local) sql += JuncaoLocal(":pFim");
  // SitPeriodo = 1 is what makes a period eligible: one that the walk leaves at 1 can be listed
  // again by a later run, while one set to 2 or 7 no longer is.
  sql += " where 1 = 1" + pl::FilterInterval("F.CodigoEmpresa", FEmpresas) +
         " and F.DataDem is null and F.DataAdm <= :pFim and P.DataInicial <= :pFimPerAquis and P.SitPeriodo = 1" +
         FiltrosSelecao(local);
  // Only calculated receipts count.
  sql += " and not exists (select 1 from ReciboFerias RF join FeriasEvento FE on FE.CodigoEmpresa = "
         "RF.CodigoEmpresa and FE.CodigoFuncContr = RF.CodigoFuncContr and FE.DataInicial = RF.DataInicial and "
         "FE.DataInicialFerias = RF.DataInicialFerias and FE.SeqReciboFerias = RF.SeqReciboFerias where "
         "RF.CodigoEmpresa = F.CodigoEmpresa and RF.CodigoFuncContr = F.CodigoFuncContr and RF.DataInicialFerias > "
         ":pInicio and RF.DataFinalFerias > :pFim) order by 1, 2, 3";
  // The values stand in the order in which the names first appear in the text: pInicio, pFim,
  // pFimPerAquis. Keep that order when the joins or filters change.
  auto ds = pl::ExecutarSQL(sql, pl::VarArrayOf({Data(FDataInicFer), Data(FDataFinalFer), Data(FDataFinalPerAquis)}));
  // The list is rebuilt from scratch, because the method runs a second time once the following
  // periods have been inserted. References to rows taken before the call are no longer valid after
  // it.
  FPeriodos.clear();
  auto num = [&](int i) { return ds->Fields(i)->IsNull() ? 0.0 : ds->Fields(i)->AsFloat(); };
  auto dia = [&](int i) { return ds->Fields(i)->IsNull() ? 0.0 : pl::DateOf(ds->Fields(i)->AsDateTime()); };
  auto txt = [&](int i) { return ds->Fields(i)->IsNull() ? std::string() : pl::Trim(ds->Fields(i)->AsString()); };
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnLinhaPeriodo l;
    l.CodigoEmpresa = ds->Fields(0)->AsInteger();
    l.CodigoFuncContr = ds->Fields(1)->AsInteger();
    l.DataInPerAquis = dia(2);
    l.DataFnPerAquis = dia(3);
    l.DataLimPgto = dia(4);
    l.DiasJaPagos = num(5);
    l.DiasAbono = num(6);
    l.DiasFaltas = static_cast<int>(num(7));
    l.DiasAfast = static_cast<int>(num(8));
    l.DiasLicRem = static_cast<int>(num(9));
    l.DiasLicMatern = static_cast<int>(num(10));
    l.DiasServMilit = static_cast<int>(num(11));
    l.ContrPerAquis = static_cast<int>(num(12));
    l.DataAdm = dia(13);
    l.DiasAvoFerias = static_cast<int>(num(14));
    l.ProporcCalculoFeriasDia = txt(15);
    l.NomeEmpresa = txt(16);
    l.NomeFunc = txt(17);
    l.DataNasc = dia(18);
    FPeriodos.push_back(std::move(l));
  }
  IrPara(0);
}

// FLinha may equal the size of the list, which marks the end of the walk; the check for a change
// of company or employee needs a real row and is left out then.
void TnmoxDPCalcFerColet::IrPara(std::size_t linha) {
  FLinha = linha;
  if (FLinha < FPeriodos.size()) VerificarSeTrocouDeEmpresaOuFunc();
}

// The employee to skip is taken from FDF, not from the current row, so the walk must have written
// the two codes there first. If the row doesn't match them, the index still moves by one, so the
// loop always advances.
void TnmoxDPCalcFerColet::PularFuncionario() {
  const int empresa = Int(FDF->CodigoEmpresa());
  const int contrato = Int(FDF->CodigoFuncContr());
  std::size_t i = FLinha;
  while (i < FPeriodos.size() && FPeriodos[i].CodigoEmpresa == empresa && FPeriodos[i].CodigoFuncContr == contrato) ++i;
  if (i == FLinha) ++i;
  IrPara(i);
}

// Reads the current row, so FLinha must be inside the list. The walk has to ask this before it
// stores the row's codes as the last ones seen.
bool TnmoxDPCalcFerColet::TrocouFuncionarioPeriodoAquis() const {
  return Linha().CodigoEmpresa != FUltimoCodigoEmpresaPeriodoAquis ||
         Linha().CodigoFuncContr != FUltimoCodigoFuncContratoPeriodoAquis;
}

bool TnmoxDPCalcFerColet::DeveIncluirPeriodoSuperior() {
  return Param("pIncluirPerAquisSuperior") == "1" && FLinha < FPeriodos.size() && PodeGerarProximoPeriodo();
}

// Goes back to the employee's first row before adding up, so any of the employee's rows gives the
// same total. The right is taken for the whole period and not for the part already elapsed. Two
// periods with a right of 30, the first with 10 days paid and 5 of bonus, give 15 + 30 = 45.
double TnmoxDPCalcFerColet::SomarSaldoFeriasFuncionario(std::size_t linha) {
  const int empresa = FPeriodos[linha].CodigoEmpresa;
  const int contrato = FPeriodos[linha].CodigoFuncContr;
  std::size_t i = linha;
  while (i > 0 && FPeriodos[i - 1].CodigoEmpresa == empresa && FPeriodos[i - 1].CodigoFuncContr == contrato) --i;
  double saldo = 0;
  for (; i < FPeriodos.size() && FPeriodos[i].CodigoEmpresa == empresa && FPeriodos[i].CodigoFuncContr == contrato;
       ++i) {
    const TnLinhaPeriodo& l = FPeriodos[i];
    // Absences are counted up to the vacation's start at the latest; a period still running has no
    // later absences to reduce its right.
    const pl::TDateTime ate = std::min(l.DataFnPerAquis, pl::DateOf(FDataInicFer));
    const TnDiasAfastamento dias = DiasAfastamentoContrato(empresa, contrato, l.DataInPerAquis, ate, false, 0);
    const TnDireitoFeriasContrato dir = DiasDirFeriasContrato(empresa, contrato, dias.Faltas, l.DataInPerAquis);
    saldo += DireitoPeriodo(l.ProporcCalculoFeriasDia == "1" ? 365 : 12, dir) - l.DiasJaPagos - l.DiasAbono;
  }
  return saldo;
}

// The next acquisition period of each employee whose open periods do not
// cover the days asked. A period that already exists is left as it is and
// the walk goes on with the next row.
void TnmoxDPCalcFerColet::IncluirPeriodosAquisitivosSuperiores() {
  const double v = pl::StrToFloatDef(pl::Trim(Param("DiasFerias")), 0);
  // Decided once, before the loop, from the row the selection was left on; the answer then holds
  // for the whole list.
  const bool incluir = DeveIncluirPeriodoSuperior();
  for (std::size_t i = 0; i < FPeriodos.size(); ++i) {
    const TnLinhaPeriodo& l = FPeriodos[i];
    // The balance covers all the listed periods of the employee. With 30 days asked, one period
    // with 12 left doesn't reach them, so the next period is created; with a second one holding
    // 30, the total of 42 does and nothing is added.
    if (incluir && SomarSaldoFeriasFuncionario(i) >= v) continue;
    // The new period starts the day after this one ends and lasts a year less a day, so the two
    // neither overlap nor leave a gap.
    const pl::TDateTime inicio = l.DataFnPerAquis + 1;
    const pl::TDateTime fim = pl::IncYear(inicio, 1) - 1;
    // The reopening after the loop uses this date as its upper bound for the start of a period;
    // each assignment replaces the one before.
    FDataFinalPerAquis = fim;
    if (!incluir) continue;
    auto existe = pl::ExecutarSQL(
        "select count(*) from PERIODOAQUIS where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and DATAINICIAL = :I",
        pl::VarArrayOf({l.CodigoEmpresa, l.CodigoFuncContr, Data(inicio)}));
    // Also the usual way out for an employee with several rows: the successor of an older row is
    // the next row itself, so only the last one can lead to an insert.
    if (existe->Fields(0)->AsInteger() > 0) continue;
    pl::ExecutarSQLDireto(
        "PeriodoAquisIns",
        pl::VarArrayOf({l.CodigoEmpresa, l.CodigoFuncContr, Data(inicio), Data(fim), 1, 0.0, 0.0, 0, 0, 0, 0, 0,
                        Data(pl::IncYear(fim, 1) - 30),
                        pl::nDMConexao() != nullptr ? pl::nDMConexao()->CodigoUsuario() : 0,
                        pl::Variant::FromDate(pl::Now()), 1}));
    FAviso->AddConfirmacao(
        "Incluído Período Aquisitivo, Data: " + pl::DateToStr(inicio) + " / " + pl::DateToStr(fim), l.CodigoEmpresa,
        l.CodigoFuncContr);
  }
  // Reads the list again so that the walk sees the periods just inserted; the loop above works on
  // the rows as they were before.
  AbrirPeriodosAquisitivos();
}

// A contract of less than a year takes its proportional vacation in the
// collective and a new acquisition period starts with it (CLT art. 140): the
// period the collective cut short ends the day before, and the next one is
// opened here, as a monthly calculation would open it, so that a later
// collective before any monthly calculation finds it. One already there is
// left as it is; the unused open periods it covers go, as when the cut
// period was shortened.
void TnmoxDPCalcFerColet::AbrirPeriodoDasColetivas(int empresa, int contrato, pl::TDateTime inicio) {
  const pl::TDateTime fim = pl::IncYear(inicio, 1) - 1;
  auto existe = pl::ExecutarSQL(
      "select count(*) from PERIODOAQUIS where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and DATAINICIAL = "
      ":I",
      pl::VarArrayOf({empresa, contrato, Data(inicio)}));
  if (existe->Fields(0)->AsInteger() > 0) return;
  // Must come before the insert: the new period lies inside the same interval of dates and would
  // itself be exposed to the deletion.
  pl::ExecutarSQLDireto("PeriodoAquisDel4", pl::VarArrayOf({empresa, contrato, Data(inicio), Data(fim)}));
  // The payment limit comes from AtualizarDataLimPgto, not from the fixed formula (a year after
  // the end, less 30 days) used in IncluirPeriodosAquisitivosSuperiores.
  const pl::TDateTime limite = ::AtualizarDataLimPgto(empresa, contrato, 0, 0, 0, 0, inicio, fim);
  pl::ExecutarSQLDireto(
      "PeriodoAquisIns",
      pl::VarArrayOf({empresa, contrato, Data(inicio), Data(fim), 1, 0.0, 0.0, 0, 0, 0, 0, 0, Data(limite),
                      pl::nDMConexao() != nullptr ? pl::nDMConexao()->CodigoUsuario() : 0,
                      pl::Variant::FromDate(pl::Now()), 1}));
  FAviso->AddConfirmacao("Incluído Período Aquisitivo, Data: " + pl::DateToStr(inicio) + " / " +
                             pl::DateToStr(fim) +
                             " (férias coletivas de contrato com menos de um ano, CLT art. 140)",
                         empresa, contrato);
}

// --- the walk -----------------------------------------------------------------------

// The 13th's advance of the year is paid once (Lei 4.749/1965 art. 2): one
// already calculated (its own period, or another vacation receipt paying it)
// is not paid by this receipt, which the clerk is told.
bool TnmoxDPCalcFerColet::AdiantamentoJaPago(int empresa, int contrato, pl::TDateTime inicio) {
  // The window is the calendar year of the vacation's start. The receipt starting on that same day
  // is left out of the second select, so the one being written can't count as an earlier payment.
  const pl::Variant ano = pl::Variant::FromDate(pl::DateOf(pl::StartOfTheYear(inicio)));
  const pl::Variant fim = pl::Variant::FromDate(pl::DateOf(pl::EncodeDate(pl::YearOf(inicio), 12, 31)));
  auto ds = pl::ExecutarSQL(
      "select PC.CODIGOPERCALCULO, PC.DATAPGTO from FUNCPERCALCULO FPC join PERIODOCALCULO PC on PC.CODIGOEMPRESA = "
      "FPC.CODIGOEMPRESA and PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO where FPC.CODIGOEMPRESA = :E and "
      "FPC.CODIGOFUNCCONTR = :F and PC.CODIGOTIPOCALC = 20 and PC.COMPET between :A and :Z "
      "union select 0, RF.DATAPGTO from RECIBOFERIAS RF where RF.CODIGOEMPRESA = :E2 and RF.CODIGOFUNCCONTR = :F2 "
      "and RF.PAGAADTO13 = '1' and RF.DATAINICIALFERIAS between :A2 and :Z2 and RF.DATAINICIALFERIAS <> :I "
      "order by 2",
      pl::VarArrayOf({empresa, contrato, ano, fim, empresa, contrato, ano, fim, pl::Variant::FromDate(pl::DateOf(inicio))}));
  if (ds->IsEmpty()) return false;
  // The second select returns 0 as its code, so a positive value means a calculation period and 0
  // another vacation receipt. The rows come by payment date, and the notice quotes the first.
  const int periodo = ds->Fields(0)->AsInteger();
  FAviso->AddAviso("O adiantamento do 13º salário de " + std::to_string(pl::YearOf(inicio)) +
                       " já foi pago (" +
                       (periodo > 0 ? "período de cálculo " + std::to_string(periodo) : std::string("outro recibo de férias")) +
                       ", em " + pl::DateToStr(ds->Fields(1)->AsDateTime()) +
                       "): o recibo das férias coletivas não o paga de novo.",
                   empresa, contrato);
  return true;
}

void TnmoxDPCalcFerColet::IncluirColetivas() {
  TnMoxDadosFeriasColetiva& d = *FDF;
  // A separate set for the dates to disregard, so that writing them doesn't disturb the record in
  // FDF, which later steps still read. It is filled by position below, so the order of creation
  // matters.
  pl::TParams datasRecibo;
  datasRecibo.CreateParam(pl::ftInteger, "CodigoEmpresa", pl::ptInputOutput);
  datasRecibo.CreateParam(pl::ftInteger, "CodigoFuncContr", pl::ptInputOutput);
  datasRecibo.CreateParam(pl::ftTimeStamp, "DataInicial", pl::ptInputOutput);
  datasRecibo.CreateParam(pl::ftTimeStamp, "DataInicialFerias", pl::ptInputOutput);
  datasRecibo.CreateParam(pl::ftTimeStamp, "Data", pl::ptInputOutput);
  datasRecibo.CreateParam(pl::ftInteger, "SeqReciboFerias", pl::ptInputOutput);

  const pl::TDateTime inicio = pl::DateOf(FDataInicFer);
  const double v = pl::StrToFloatDef(pl::Trim(Param("DiasFerias")), 0);
  const double diasAbonoItem = pl::StrToFloatDef(pl::Trim(Param("DiasAbono")), 0);
  const pl::TDateTime y = pl::IncYear(inicio, -1);
  // Kept aside because the return date in FDF is moved while the periods are walked; every
  // employee has to start again from the value on the screen.
  const pl::TDateTime retornoItem = DataDoItem("DataRetornoFerias");
  // Return date of the employee's previous receipt, or 0 while there is none. The next receipt's
  // enjoyment starts on it, which chains the receipts of several periods together.
  pl::TDateTime pr = 0;
  FDiasFerColet = 0;
  FDiasAbonoColet = 0;
  FDataFinalPerAquis = FDataFinalFer;

  // Run on success and on failure alike. It destroys FDF, to which d refers, so nothing may use d
  // after it.
  auto limpar = [this]() {
    FPeriodos.clear();
    FCurFuncEscala.reset();
    FCurAfastamento.reset();
    FDF.reset();
  };
  try {
    AbrirPeriodosAquisitivos();
    pl::TTransacao transacao;
    // Without a connection the block is built for Firebird instead of dereferencing a null
    // pointer.
    pl::TnDMConexao* con = pl::nDMConexao();
    FBlock = std::make_unique<pl::TAutoExecBlockCommand>(con, con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird);
    // Called inside the transaction, so the periods it inserts are committed together with the
    // receipts that use them. The progress range is set afterwards because the list may have
    // grown.
    IncluirPeriodosAquisitivosSuperiores();
    IrPara(0);
    GetProgresso().ConfigurarProgressoParcial(static_cast<long long>(FPeriodos.size()));
    FAvisoValidacao = FAvisoEmpresa = FAvisoFuncionario = FAvisoFuncSemRecibo = 0;
    FTrocouEmpresa = FTrocouFunc = true;
    FUltimoCodigoEmpresa = FUltimoCodigoFuncContrato = 0;
    FUltimoCodigoEmpresaPeriodoAquis = FUltimoCodigoFuncContratoPeriodoAquis = 0;
    double restoAbono = 0;  // B
    double reserva = 0;     // R
    int empresaAtual = 0, contratoAtual = 0;

    while (FLinha < FPeriodos.size()) {
      const TnLinhaPeriodo& l = Linha();
      GetProgresso().IncProgressoParcial();
      // 1. Employee change.
      if (TrocouFuncionarioPeriodoAquis()) pr = 0;
      // Stored only after the test above, which needs the codes of the previous row; in the other
      // order pr would survive a change of employee.
      FUltimoCodigoEmpresaPeriodoAquis = l.CodigoEmpresa;
      FUltimoCodigoFuncContratoPeriodoAquis = l.CodigoFuncContr;
      // The bonus is reset on every row, while FDiasFerColet and FDiasAbonoColet are reset only
      // for a new employee. Those two are the balances carried from one period to the next.
      FDiasAbono = diasAbonoItem;
      GetProgresso().SetTextoParcial("Emp: " + pl::IntToStr(l.CodigoEmpresa) +
                                     " Func: " + pl::IntToStr(l.CodigoFuncContr));
      if (l.CodigoEmpresa != empresaAtual || l.CodigoFuncContr != contratoAtual) {
        empresaAtual = l.CodigoEmpresa;
        contratoAtual = l.CodigoFuncContr;
        reserva = 0;
        FDiasFerColet = v;
        FDiasAbono = FDiasAbonoColet = diasAbonoItem;
        // One employee's balance never changes another's vacation.
        restoAbono = 0;
        FDataFinalFer = FDataFinalFerExecucao;
        SetData(d.DataRetornoFerias(), retornoItem);
        d.CodigoEmpresa().SetAsInteger(l.CodigoEmpresa);
        d.CodigoFuncContr().SetAsInteger(l.CodigoFuncContr);
        SetData(d.DataAfast(), inicio);
        SetData(d.DataTermino(), FDataFinalFer);
        int forma = pl::StrToIntDef(pl::Trim(Param("FormaGeracao")), 0);
        // Contracts admitted more than a year before the start are handled as form 3, even when 1
        // or 4 was asked. An admission exactly one year before keeps the form chosen.
        if ((forma == 1 || forma == 4) && l.DataAdm < y) forma = 3;
        d.FormaGeracao().SetAsInteger(forma);
        // 2. Another leave inside the enjoyment: no receipt.
        if (!FCurAfastamento)
          FCurAfastamento = pl::ExecutarSQL("Afastamento23", d.Params());
        else
          pl::RefreshSQL(*FCurAfastamento, d.Params());
        // An overlapping leave drops all the employee's periods, not just this row.
        // PularFuncionario depends on the codes written to FDF a few lines above.
        if (!FCurAfastamento->IsEmpty()) {
          CriarMensagemAfastamentoNoPeriodoDeGozo();
          PularFuncionario();
          continue;
        }
      }
      // Read back from FDF because the form may have been replaced by 3 on the employee's first
      // row; later rows skip that block and must see the same value.
      const int forma = Int(d.FormaGeracao());

      // 3. The period's right.
      FGeraProximoRecibo = FLinha + 1 < FPeriodos.size() && FPeriodos[FLinha + 1].CodigoEmpresa == l.CodigoEmpresa &&
                           FPeriodos[FLinha + 1].CodigoFuncContr == l.CodigoFuncContr;
      VerificarSeTrocouDeEmpresaOuFunc();
      const int tipoContagem = l.ContrPerAquis == 2 ? 2 : 1;
      const bool porDia = l.ProporcCalculoFeriasDia == "1";
      // Absences are counted up to the end of the period or the start of the vacation, whichever
      // comes first.
      const pl::TDateTime teto = std::min(l.DataFnPerAquis, inicio);
      const TnDiasAfastamento dias =
          DiasAfastamentoContrato(l.CodigoEmpresa, l.CodigoFuncContr, l.DataInPerAquis, teto, false, 0);
      d.DiasAfast().SetAsInteger(dias.Afastamento);
      d.DiasServMilit().SetAsInteger(dias.ServicoMilitar);
      d.DiasLicMatern().SetAsInteger(dias.LicMaternidade);
      d.DiasLicRem().SetAsInteger(dias.LicRemunerada);
      d.DiasFaltas().SetAsInteger(dias.Faltas);
      // Forms 1, 2 and 4 count the period up to the day before the collective starts, form 3 up to
      // the start itself.
      const pl::TDateTime fimAtual = regras_ferias::GetDataFinalAtual(
          l.DataInPerAquis, l.DataFnPerAquis, (forma == 1 || forma == 2 || forma == 4) ? inicio - 1 : inicio);
      const int avos = CalcularAvosFeriasPassandoMesesAfastados(l.DataInPerAquis, fimAtual, tipoContagem,
                                                                l.DiasAvoFerias, l.CodigoEmpresa, l.CodigoFuncContr,
                                                                0, porDia, 0, dias.ServicoMilitar, true);
      // Uses the absences written to FDF just above, so it must follow them: they can lower the
      // days of right.
      const TnDireitoFeriasContrato dir =
          DiasDirFeriasContrato(l.CodigoEmpresa, l.CodigoFuncContr, Int(d.DiasFaltas()), l.DataInPerAquis);
      const double maximo = dir.Direito != 0 ? std::nearbyint(dir.Direito) : dir.Base;  // M
      const double m = porDia ? 365 : 12;
      // When the count is by day it is brought back to twelfths: 365 / 30.41666667 gives 12.
      const double a = porDia ? avos / 30.41666667 : avos;
      const bool menosDeUmAno = inicio - l.DataInPerAquis < 365;
      double total = 0, adquirido = 0;  // F, P
      if (dir.Direito <= 0 || dir.Base <= 0) {
        if (dir.PorAvo > 0) {
          total = R2(m * dir.PorAvo);
          adquirido = R2(a * dir.PorAvo);
        }
      } else {
        total = R2(m * dir.Direito * dir.PorAvo / dir.Base);
        // Days earned so far. Six twelfths with a right of 30, 2.5 per twelfth and a base of 30
        // give 6 * 30 * 2.5 / 30 = 15. Form 3 in the first 365 days of the period takes the full
        // right instead, 30 here.
        adquirido = forma == 3 && menosDeUmAno ? total : R2(a * dir.Direito * dir.PorAvo / dir.Base);
      }
      total -= l.DiasJaPagos - l.DiasAbono;
      if (total < 0) total = 0;
      // Positive when the days asked exceed the total: 40 asked against 30 keep 30, while 20
      // against 30 give -10, which turns off the fallback in step 4. Once it is not zero it stays
      // the same for the employee's later rows.
      if (Igual(reserva, 0))
        reserva = FDiasFerColet + FDiasAbonoColet > total ? total : FDiasFerColet + FDiasAbonoColet - total;
      if (R2(adquirido) > R2(dir.Direito)) adquirido = R2(dir.Direito);
      // Days earned less those already paid and those already taken as bonus: 30 - 10 - 5 = 15. It
      // may be negative here, and the next line needs that sign; it is raised to zero only in step
      // 4.
      FDiasSaldo = adquirido - l.DiasJaPagos - l.DiasAbono;
      FDiasSaldoRetornoFerias = FDiasSaldo > 0 ? FDiasSaldo : reserva;
      // Compares the full number of days asked, not what is still to be granted, so it can hold on
      // an employee's second period even when the remaining days fit there.
      const bool curto = FGeraProximoRecibo && v > FDiasSaldo;                    // S
      // FDiasSaldo is adquirido less DiasJaPagos and DiasAbono, so the equality holds just when
      // total equals those two together; with nothing used yet, only when total is 0.
      const bool correndo = Igual(adquirido, total + FDiasSaldo) && menosDeUmAno;  // Q
      double c2 = 0;
      FSomarDiasDesconsiderarNaDataRetornoFerias = false;

      // 4. Vacation, paid-leave and negative days.
      AplicarDataRetornoFerias(pr);
      if (FDiasSaldo < 0) FDiasSaldo = 0;
      // The period gives what it has, up to what is still to be granted. With 30 days asked and a
      // balance of 12, this row takes 12 and FDiasFerColet falls to 18 for the next period.
      d.DiasFerias().SetAsFloat(std::min(FDiasSaldo, FDiasFerColet));
      if (reserva > 0 && Num(d.DiasFerias()) <= 0 && Num(d.DiasAbono()) <= 0)
        d.DiasFerias().SetAsFloat(reserva - FDiasAbono);
      FDiasFerColet -= Num(d.DiasFerias());
      d.DiasRemun().SetAsFloat(0);
      double resto = 0;  // N
      const bool ultimo = (!FGeraProximoRecibo || curto) && !correndo;
      // Days this period could not cover. Forms 1 and 4 turn them into paid leave on the
      // employee's last row: 20 asked with a balance of 15 give 15 of vacation and 5 in DiasRemun.
      // Form 2 drops them on the closing row. Form 3 adds them to the vacation if the balance
      // allows, and otherwise keeps them pending.
      if (FDiasFerColet > 0) {
        if (forma == 1 || forma == 4) {
          if (!FGeraProximoRecibo) {
            d.DiasRemun().SetAsFloat(FDiasFerColet);
            FDiasFerColet = 0;
          }
        } else if (forma == 2) {
          if (ultimo) FDiasFerColet = 0;
        } else if (forma == 3 && ultimo) {
          const double df = Num(d.DiasFerias());
          if (total - df > FDiasFerColet && FDiasSaldo >= df + FDiasFerColet)
            d.DiasFerias().SetAsFloat(df + FDiasFerColet);
          else
            resto = FDiasFerColet;
          FDiasFerColet = resto > 0 ? resto : 0;
        }
      }

      // 5. Leave start, 13th advance and bonus.
      if (Dia(d.DataAfast()) == inicio) {
        // AdiantamentoJaPago is asked only when the advance was requested; it also writes a
        // notice, so it mustn't be called without need.
        d.PagaAdto13().SetAsString(
            Param("PagaAdto13") == "1" && !AdiantamentoJaPago(l.CodigoEmpresa, l.CodigoFuncContr, inicio) ? "1"
                                                                                                       : "0");
      } else {
        SetData(d.DataAfast(), pr);
        d.PagaAdto13().SetAsString("0");
      }
      double excesso = 0;  // E
      // Fits the bonus into what the vacation leaves. With 20 days of vacation, 10 of bonus and a
      // balance of 25, a closing row keeps 5 and puts 5 in excesso. On a row with another period
      // to follow, the 5 granted go to restoAbono, and the next row, if it has room, grants 10 - 5
      // = 5. Form 3 doesn't trim the bonus.
      if (FDiasAbono > 0) {
        const double df = Num(d.DiasFerias());
        if (df + FDiasAbonoColet > FDiasSaldo && FDiasSaldo > 0 && ultimo) {
          if (forma != 3) {
            excesso = df + FDiasAbonoColet - FDiasSaldo;
            FDiasAbonoColet -= excesso;
          }
        } else if (df + FDiasAbono > FDiasSaldo && FDiasSaldo > 0) {
          if (forma != 3) {
            restoAbono = FDiasSaldo - df;
            FDiasAbonoColet = restoAbono;
          }
        } else {
          FDiasAbonoColet = FDiasAbono - restoAbono;
          restoAbono = 0;
        }
      }
      if (FDiasAbonoColet < 0) {
        FDiasAbonoColet = 0;
        FDiasAbono = 0;
      }

      // 6. A fraction of a day.
      const double remun = Num(d.DiasRemun());
      // The fraction of a day left in what this row places. With 20 days asked, no bonus and 12.5
      // covered on the last row, form 1 has 7.5 in remun, so 20 - 7.5 = 12.5 leaves 0.5; an
      // eight-hour day turns it into 4 hours.
      const double f = Fracao(v + FDiasAbono - FDiasFerColet - FDiasAbonoColet - remun - resto);
      d.QtdeHoraFalta().SetAsInteger(0);
      if (f > kEps) {
        SetData(d.DataTermino(), std::min(Dia(d.DataTermino()) + 1,
                                          pl::DateOf(FDataFinalFer) - Inteiro(FDiasFerColet - remun - resto)));
        if ((!FGeraProximoRecibo || FDiasFerColet < 1) && !correndo) {
          SetData(d.DataInicial(), Dia(d.DataTermino()));
          d.QtdeHoraFalta().SetAsInteger(Inteiro(R0(HorasDiaEscala() * f)));
        }
      }

      // 7. Enjoyment.
      d.DiasAbono().SetAsFloat(FDiasAbonoColet);
      if (pr > 0) {
        SetData(d.DataInicialFerias(), pr);
      } else {
        // Reached with an empty date when an earlier row made no receipt: pr was still 0 and step
        // 5 cleared the start. The start then comes from the item.
        if (Dia(d.DataAfast()) <= 0) SetData(d.DataAfast(), DataDoItem("DataInicialFerias"));
        SetData(d.DataInicialFerias(), Dia(d.DataAfast()));
      }
      const double diasFerias = Num(d.DiasFerias());
      const double diasAbono = Num(d.DiasAbono());
      // A fraction occupies a whole calendar day. 12.5 days become 13.5, which step 7 truncates to
      // 13, so the enjoyment ends 12 days after its first day.
      const double wf = TemFracao(diasFerias) ? R2(diasFerias) + 1 : diasFerias;
      const double wa = TemFracao(diasAbono) ? R2(diasAbono) + 1 : diasAbono;
      const pl::TDateTime inicioFerias = Dia(d.DataInicialFerias());
      pl::TDateTime termino = inicioFerias + Inteiro(wf) + Inteiro(wa) - 1;
      int c1 = 0;
      // Each date to disregard pushes the end by one day, and the next date is tested against the
      // new end. Ten days from day 1 end on day 10; dates 5 and 11 first move it to 11, which
      // brings 11 inside and moves it to 12. The result depends on the dates being in ascending
      // order.
      for (pl::TDateTime dd : FDatasDesconsiderar)
        if (pl::DateOf(dd) >= inicioFerias && pl::DateOf(dd) <= termino) {
          ++termino;
          ++c1;
        }
      SetData(d.DataTermino(), termino);
      if (((forma == 1 || forma == 4) && PodeGerarDataRetorno()) ||
          (forma == 3 && FGeraProximoRecibo && FSomarDiasDesconsiderarNaDataRetornoFerias))
        SetData(d.DataRetornoFerias(), Dia(d.DataRetornoFerias()) + c1);
      SetData(d.DataInicial(), l.DataInPerAquis);
      SetData(d.DataFinalFerias(), termino);

      // 8. Double pay.
      d.DiasDobroFerias().SetAsFloat(0);
      d.DiasDobroAbono().SetAsFloat(0);
      // With the limit on day 100 and the end on day 140, the days after day 130 count: 10, less
      // the dates to disregard. If they exceed the vacation days of the receipt, all of those and
      // all the bonus days are doubled.
      if (Param("PagarDobro") == "1" && l.DataLimPgto > 0 && termino > l.DataLimPgto + 30) {
        const pl::TDateTime desde = l.DataLimPgto + 30;
        const double dobro = pl::DaysBetween(termino, desde) - PegarDiasDesconsiderar(FDatasDesconsiderar, desde);
        d.DiasDobroFerias().SetAsFloat(dobro);
        if (dobro > diasFerias) {
          d.DiasDobroFerias().SetAsFloat(diasFerias);
          d.DiasDobroAbono().SetAsFloat(diasAbono);
        }
      }

      // 9. The period's situation.
      int sit = 1;
      // A receipt that uses the balance exactly gives 7, for form 1 or when it ends within 365
      // days of the period's start. Otherwise the period leaves situation 1 once the days granted,
      // old and new, reach the maximum; with several receipts it then gets 2 instead of 7.
      if (Igual(diasFerias + diasAbono, FDiasSaldo) && (forma == 1 || termino - l.DataInPerAquis < 365))
        sit = 7;
      else if (R2(maximo) <= R2(diasFerias + diasAbono + l.DiasJaPagos + l.DiasAbono))
        sit = EhMultiplosRecibos() ? 2 : 7;
      d.SitPeriodo().SetAsInteger(sit);
      d.DiasJaPagos().SetAsFloat(diasFerias + l.DiasJaPagos);
      // A receipt without bonus days has no bonus date (the record is reused).
      if (FDiasAbonoColet > 0)
        SetData(d.DataAbono(), inicioFerias + Inteiro(d.DiasFerias()) + PegarDiasDesconsiderar(FDatasDesconsiderar, 0));
      else
        d.DataAbono().Clear();

      // 10. The receipt.
      if (diasFerias >= 1 || diasAbono >= 1) {
        // On a closing row that follows an earlier receipt, the return date goes back to that
        // receipt's. c2 counts the dates to disregard in the stretch of paid leave just before it.
        if ((forma == 1 || forma == 4) && ultimo && pr > 0) {
          SetData(d.DataRetornoFerias(), pr);
          c2 = ContarDatasNoPeriodo(FDatasDesconsiderar, pr - Inteiro(remun), pr - 1);
        }
        // From here on pr belongs to this receipt; the test above needed the previous one's value.
        pr = Dia(d.DataRetornoFerias());
        CarregarEstabilidade(d);
        d.DiasEstabilidade().SetAsInteger(FDiasEstabil);
        d.ConcessaoAbono().SetAsInteger(PegarConcessaodoAbono(Inteiro(d.DiasAbono())));
        if (TemDiasFerias()) {
          pl::ExecutarSQLDireto("ReciboFeriasIns02", d.Params());
          ++FRecibosIncluidos;
        }
        GravarUmTercoFerias();
        FAviso->AddConfirmacao("Incluído Recibo de Férias, Data Inicial Férias: " + pl::DateToStr(inicioFerias),
                               l.CodigoEmpresa, l.CodigoFuncContr);
        datasRecibo[0].SetAsInteger(l.CodigoEmpresa);
        datasRecibo[1].SetAsInteger(l.CodigoFuncContr);
        SetData(datasRecibo[2], l.DataInPerAquis);
        SetData(datasRecibo[3], inicioFerias);
        datasRecibo[5].SetAsInteger(1);
        for (pl::TDateTime dd : FDatasDesconsiderar) {
          // The range runs to the return date, not to the end of the enjoyment, so a date lying
          // between the two is recorded as well.
          if (pl::DateOf(dd) < inicioFerias || pl::DateOf(dd) > Dia(d.DataRetornoFerias())) continue;
          SetData(datasRecibo[4], dd);
          if (TemDiasFerias()) pl::ExecutarSQLDireto("ReciboFeriasDiasDesconIns", datasRecibo);
        }
        AtualizarEstabilidade(d);
        if (TemDiasFerias()) {
          // The period's update needs the total bonus, so the receipt's own days are replaced here
          // by the sum with the earlier ones. The value stays in FDF, and diasAbonoRecibo reads it
          // below; the local diasAbono still holds the receipt's days.
          d.DiasAbono().SetAsFloat(l.DiasAbono + FDiasAbonoColet);
          CalcularDataLimitePagamento(Inteiro(R0(adquirido)), l.DataFnPerAquis);
          pl::ExecutarSQLDireto("PeriodoAquisUpdFerColet", d.Params());
        }
        if (diasFerias > 0) {
          // The bonus days close the enjoyment and are not leave. With 20 days of vacation and 10
          // of bonus from day 1, the enjoyment ends on day 30 and the leave on day 20.
          SetData(d.DataTermino(), Dia(d.DataFinalFerias()) - Inteiro(FDiasAbonoColet));
          if (TemFracao(diasFerias)) d.QtdeHoraFalta().SetAsInteger(Inteiro(R0(HorasDiaEscala() * Fracao(diasFerias))));
          GravarAfastamento();
        }
      }

      // 11. After the receipt: the period's end, or the paid leave.
      const double diasAbonoRecibo = Num(d.DiasAbono());
      if (remun <= 0) {
        if (!FGeraProximoRecibo && !correndo) {
          d.QtdeHoraFalta().SetAsInteger(0);
          SetData(d.DataAfast(), Dia(d.DataTermino()) + 1);
          SetData(d.DataTermino(), FDataFinalFer);
          SetData(d.DataInicial(), l.DataInPerAquis);
          sit = 1;
          if (Igual(diasFerias + diasAbonoRecibo, FDiasSaldo) && forma == 1)
            sit = 7;
          else if (R2(diasFerias + diasAbonoRecibo) >= R2(maximo))
            sit = 7;
          else if (R2(maximo) <= R2(diasFerias + diasAbonoRecibo + l.DiasJaPagos + l.DiasAbono) && forma == 3)
            sit = 7;
          SetData(d.DataFinal(), l.DataFnPerAquis);
          // For a contract younger than a year the period is cut on the eve of the collective.
          // That end date is also the signal tested below to open the next period from the first
          // day of the collective.
          if (l.DataAdm > y && (forma == 1 || forma == 2)) {
            if (FDiasSaldo <= R2(diasFerias + diasAbonoRecibo)) sit = EhMultiplosRecibos() ? 1 : 7;
            SetData(d.DataFinal(), inicio - 1);
          }
          d.SitPeriodo().SetAsInteger(sit);
          if (!Igual(diasFerias, 0)) {
            CalcularDataLimitePagamento(Inteiro(R0(adquirido)), Dia(d.DataFinal()));
            pl::ExecutarSQLDireto("PeriodoAquisUpd4FerColet", d.Params());
            // Runs after the update, when the period already has its new end, and before the next
            // one is opened, so that the new row isn't touched.
            pl::ExecutarSQLDireto("PeriodoAquisDel4", d.Params());
            if (Dia(d.DataFinal()) == inicio - 1)
              AbrirPeriodoDasColetivas(l.CodigoEmpresa, l.CodigoFuncContr, inicio);
          }
        }
      } else {
        // The paid leave is recorded with 9, and 2 is put back once it is written, because the
        // same record serves the following rows.
        d.CodigoSit().SetAsInteger(9);
        const double g = Fracao(remun);
        d.QtdeHoraFalta().SetAsInteger(0);
        // Whole days start the day after the vacation leave ends. A fraction shares that last day
        // with it, and only its hours are recorded: 7.5 days with an eight-hour day give 4.
        if (!TemFracao(remun)) {
          SetData(d.DataAfast(), Dia(d.DataTermino()) + 1);
        } else {
          SetData(d.DataAfast(), Dia(d.DataTermino()));
          SetData(d.DataInicial(), Dia(d.DataAfast()));
          d.QtdeHoraFalta().SetAsInteger(Inteiro(R0(HorasDiaEscala() * g)));
        }
        SetData(d.DataTermino(), Dia(d.DataFinalFerias()) + Inteiro(c2));
        SetData(d.DataInicial(), l.DataInPerAquis);
        if (!EhMultiplosRecibos()) {
          d.SitPeriodo().SetAsInteger(7);
          SetData(d.DataFinal(), inicio - 1);
        } else {
          d.SitPeriodo().SetAsInteger(2);
        }
        if (!Igual(diasFerias, 0) && forma != 3) {
          CalcularDataLimitePagamento(Inteiro(R0(adquirido)), l.DataFnPerAquis);
          pl::ExecutarSQLDireto("PeriodoAquisUpd4FerColet", d.Params());
          pl::ExecutarSQLDireto("PeriodoAquisDel4", d.Params());
          if (Dia(d.DataFinal()) == inicio - 1)
            AbrirPeriodoDasColetivas(l.CodigoEmpresa, l.CodigoFuncContr, inicio);
        }
        // The dates are shifted only for the recording of the paid leave and put back by the same
        // amounts afterwards, so the steps below find them as they were. A change to one of these
        // lines needs the matching change in its pair.
        SetData(d.DataTermino(), Dia(d.DataFinalFerias()) + Inteiro(remun));
        SetData(d.DataAfast(), Dia(d.DataAfast()) - Inteiro(FDiasAbonoColet));
        if (diasFerias > 0) GravarAfastamento();
        SetData(d.DataAfast(), Dia(d.DataAfast()) + Inteiro(FDiasAbonoColet));
        SetData(d.DataTermino(), Dia(d.DataTermino()) - Inteiro(remun));
        d.CodigoSit().SetAsInteger(2);
        // No vacation came from this period, so there is no new receipt to carry the paid leave;
        // the existing leave and receipt are updated instead. With a fraction, the hours become
        // the rest of the day: 2 of 8 turn into 6.
        if (Igual(diasFerias, 0)) {
          if (!TemFracao(remun)) {
            SetData(d.DataAfast(), Dia(d.DataAfast()) - 1);
          } else {
            d.QtdeHoraFalta().SetAsInteger(HorasDiaEscala() - Int(d.QtdeHoraFalta()));
            pl::ExecutarSQLDireto("AfastamentoUpd1", d.Params());
          }
          CarregarEstabilidade(d);
          d.DiasEstabilidade().SetAsInteger(FDiasEstabil);
          pl::ExecutarSQLDireto("ReciboFeriasUpd", d.Params());
          if (FDiasEstabil < 1)
            ExcluirEstabilidade(l.CodigoEmpresa, l.CodigoFuncContr, Dia(d.DataRetornoFerias()));
          else
            AtualizarEstabilidade(d);
        }
      }

      // 12. End of the row.
      if (excesso > 0 || Igual(FDiasAbonoColet, FDiasAbono)) FDiasAbonoColet = excesso;
      if (TemDiasFerias() && (Num(d.DiasFerias()) >= 1 || Num(d.DiasAbono()) >= 1))
        CalcularRecibo();
      else
        CriarMensagemSemReciboFerias();
      // The employee is finished when neither vacation nor bonus remains, or when no further
      // period may be used. The other rows are then skipped, so they get no empty receipts.
      if ((FDiasFerColet <= 0 && FDiasAbonoColet <= 0) || !PodeGerarProximoPeriodo()) {
        PularFuncionario();
      } else {
        // Moves the leave start off the first day of the collective; otherwise step 5 would take
        // the next row for the employee's first receipt and ignore pr.
        SetData(d.DataAfast(), Dia(d.DataAfast()) + 1);
        IrPara(FLinha + 1);
      }
    }
    // Runs the block before the commit, so that its statements belong to the same transaction as
    // the rest.
    FBlock->ExecuteBlock();
    transacao.Commit();
  } catch (...) {
    // By now transacao has been destroyed by the unwinding without a commit. The block is dropped
    // without being executed, the state is cleared, and the caller gets the original exception.
    FBlock.reset();
    limpar();
    throw;
  }
  FBlock.reset();
  limpar();
}

}  // namespace staffdesk
