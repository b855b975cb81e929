/*
 * Turns a contract's leave days into a new period end and queues the UPDATE text for it.
 * VerificarDeveAjustarPeriodo drives the work: CalcularNovoPeriodo fills the results and the flag,
 * and AjustarPeriodosSeguintes, run only when the end moved, chains the later open periods from
 * that new end. The inputs and Operacao must be set first, and Limpar called between periods,
 * because the command list only grows until it is cleared. Leave days come through one cursor
 * shared by every instance.
 */
#include "staffdesk/reduction-agreements/acquisition-periods/nMoxAlterarPeriodoAquisitivo.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/shared-rules/nMoxUtilFeriasDataLimite.h"

using namespace pl;

namespace staffdesk {

namespace {

// The leaves cursor, kept open between periods and re-run with each
// period's values (the correction utility reads it for every period).
TnClientDataSet* curAfast = nullptr;

// The first call opens the cursor and keeps it; later calls re-run the same object with new
// values. Only one result is usable at a time: another call replaces the rows under a loop still
// reading them.
TnClientDataSet& CursorAfastamentos(const Variant& valores) {
  if (curAfast == nullptr) {
    curAfast = ExecutarSQL("Afastamento04", valores).release();
    RegistrarUtilitarios(curAfast, &curAfast);
  } else {
    RefreshSQL(*curAfast, valores);
  }
  return *curAfast;
}

// A null date becomes 0, which PegarDiasAfastamentoPeriodo reads in DATATERMINO as a leave without
// an end.
TDateTime DataDe(const TField* f) { return f->IsNull() ? 0 : f->AsDateTime(); }
double Numero(const TField* f) { return f->IsNull() ? 0 : f->AsFloat(); }
// Read as text so that a blank or non-numeric code gives 0 instead of an exception; 0 matches none
// of the codes tested here.
int InteiroDe(const TField* f) { return f->IsNull() ? 0 : StrToIntDef(Trim(f->AsString()), 0); }

std::string Data(TDateTime d) { return ValorParaSQL(Variant::FromDate(DateOf(d)), kTipoCampoData); }
std::string Inteiro(int v) { return ValorParaSQL(Variant(v), kTipoCampoInteiro); }

}  // namespace

TnAltPeriodoAquiAcrescAfast::TnAltPeriodoAquiAcrescAfast() { Limpar(); }

void TnAltPeriodoAquiAcrescAfast::Limpar() {
  CodigoEmpresa = 0;
  CodigoFuncContr = 0;
  PeriodAquisiInicio = 0;
  PeriodAquisiFim = 0;
  FNovoFimPeriodo = 0;
  FNovoDiasServMilit = 0;
  FNovoDataLimPGTO = 0;
  DiasServMilitar = 0;
  FDeveAlterarPeriodo = false;
  Operacao = tpaNone;
  FListaComandos.clear();
}

bool TnAltPeriodoAquiAcrescAfast::VerificarDeveAjustarPeriodo() {
  CalcularNovoPeriodo();
  if (FDeveAlterarPeriodo) AjustarPeriodosSeguintes();
  return FDeveAlterarPeriodo;
}

bool TnAltPeriodoAquiAcrescAfast::VerificaSituacaoAfastAlteraPeriodo(int situacao) {
  // An unknown situation or an empty code counts as 0, so the answer is then false.
  const Variant v = TnDMSQLDataSet().PegarValorCampo("SITUACAO", "PERDEFERIAS", "CODIGOSIT = " + Inteiro(situacao));
  const int perde = v.IsNull() || v.IsEmpty() ? 0 : StrToIntDef(Trim(v.AsString()), 0);
  return PerdeFeriasEhAlteraPeriodo(perde);
}

std::string TnAltPeriodoAquiAcrescAfast::PegarSQLPeriodoAquisitivoAberto(const std::string& filtro) {
  // Both limits are inclusive, so the first and the last day of a period still find it. If several
  // match, the latest start comes first.
  return "SELECT PA.CODIGOEMPRESA, PA.CODIGOFUNCCONTR, PA.DATAINICIAL, PA.DATAFINAL, PA.DIASSERVMILIT "
         "FROM PERIODOAQUIS PA WHERE PA.SITPERIODO = 1 " +
         filtro + "  AND PA.DATAINICIAL <= %0:s   AND PA.DATAFINAL >=  %0:s ORDER BY PA.DATAINICIAL DESC ";
}

// A period starting on 10 March 2021 ends on 9 March 2022.
TDateTime TnAltPeriodoAquiAcrescAfast::PegarFimPeriodo(TDateTime inicio) { return IncMonth(DateOf(inicio), 12) - 1; }

int TnAltPeriodoAquiAcrescAfast::PegarDiasAfastamentoPeriodo(TDateTime inicio, TDateTime fim) const {
  // The values are positional, with the period's end before its start.
  TnClientDataSet& ds = CursorAfastamentos(VarArrayOf(
      {CodigoEmpresa, CodigoFuncContr, Variant::FromDate(DateOf(fim)), Variant::FromDate(DateOf(inicio))}));
  int total = 0;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const TDateTime afast = DataDe(ds.FieldByName("DATAAFAST"));
    const int licMedica = InteiroDe(ds.FieldByName("DIASLICMEDICA"));
    const TDateTime termino = DataDe(ds.FieldByName("DATATERMINO"));
    // Counting starts after the DIASLICMEDICA days, but never before the period. A leave from 10
    // January with 15 such days counts from 25 January; ending on 31 January it gives 31 - 25 + 1
    // = 7 days.
    const TDateTime inicioContado = std::max(DateOf(inicio), DateOf(afast) + licMedica);
    const TDateTime fimContado = termino == 0 ? DateOf(fim) : DateOf(termino);
    // Employer-paid days that reach past the leave's end leave nothing to
    // count; they never take days off the other leaves.
    const int dias = std::max(0, static_cast<int>(std::trunc(fimContado - inicioContado + 1)));
    const int perde = InteiroDe(ds.FieldByName("SITPERDEFERIAS"));
    const int tipo = InteiroDe(ds.FieldByName("TIPOSIT"));
    // With loss code 3 five leave types count; with another code only type 5 still does.
    const bool conta = perde == 3 ? (tipo == 3 || tipo == 4 || tipo == 5 || tipo == 8 || tipo == 11) : tipo == 5;
    if (conta) total += dias;
  }
  return total;
}

TDateTime TnAltPeriodoAquiAcrescAfast::PegarDataLimitePagamento(TDateTime fim, int diasJaPagos, int diasAbono,
                                                                bool novoPeriodo) const {
  // The inputs must all be set before the calculation call, and DataLimite read after it.
  TnMoxUtilFeriasDataLimite u;
  u.CodigoEmpresa = CodigoEmpresa;
  u.CodigoFuncContr = CodigoFuncContr;
  u.PeriodoAberto = true;
  u.DiasJaPagos = diasJaPagos;
  u.DataFinal = fim;
  u.DiasAbono = diasAbono;
  u.NovoPeriodo = novoPeriodo;
  u.CalcularDatasPeriodoAquisitivo();
  return u.DataLimite();
}

void TnAltPeriodoAquiAcrescAfast::CalcularNovoPeriodo() {
  // Limpar leaves tpaNone, which is refused here, so Operacao has to be set again after each
  // Limpar.
  if (Operacao != tpaAcrescentar && Operacao != tpaReduzir && Operacao != tpaAtualizar)
    throw Exception("Informe uma operação válida.");
  // Leaves are counted over the period as stored, so PeriodAquisiFim must hold the stored
  // DATAFINAL; the comparison below relies on it too.
  const int d = PegarDiasAfastamentoPeriodo(PeriodAquisiInicio, PeriodAquisiFim);
  // With 10 leave days and 30 from the caller, adding gives 40, reducing gives -20, raised to 0
  // below, and updating gives 10.
  int n = Operacao == tpaAcrescentar ? d + DiasServMilitar : Operacao == tpaReduzir ? d - DiasServMilitar : d;
  if (n < 0) n = 0;
  FNovoDiasServMilit = n;
  // The days extend the plain year, not the stored end, so an earlier extension is not added
  // twice. From 10 March 2021 with n = 40 the end is 9 March 2022 + 40 = 18 April 2022.
  FNovoFimPeriodo = PegarFimPeriodo(PeriodAquisiInicio) + n;
  FNovoDataLimPGTO = PegarDataLimitePagamento(FNovoFimPeriodo, 0, 0, true);
  FDeveAlterarPeriodo = DateOf(FNovoFimPeriodo) != DateOf(PeriodAquisiFim);
  if (FDeveAlterarPeriodo)
    FListaComandos.push_back(Format(
        "UPDATE PERIODOAQUIS SET DATAFINAL = %0:s, DIASSERVMILIT = %1:s, DATALIMPGTO = %2:s "
        "WHERE CODIGOEMPRESA = %3:s AND CODIGOFUNCCONTR = %4:s AND DATAINICIAL = %5:s",
        {Data(FNovoFimPeriodo), Inteiro(n), Data(FNovoDataLimPGTO), Inteiro(CodigoEmpresa), Inteiro(CodigoFuncContr),
         Data(PeriodAquisiInicio)}));
}

void TnAltPeriodoAquiAcrescAfast::AjustarPeriodosSeguintes() {
  auto per = ExecutarSQL(
      "SELECT DATAINICIAL, DATAFINAL, DIASJAPAGOS, DIASABONO FROM PERIODOAQUIS WHERE CODIGOEMPRESA = " +
      Inteiro(CodigoEmpresa) + " AND CODIGOFUNCCONTR = " + Inteiro(CodigoFuncContr) +
      " AND SITPERIODO = 1 AND DATAINICIAL > " + Data(PeriodAquisiInicio) + " ORDER BY DATAINICIAL");
  // Each later period gets a plain year starting the day after the one before it ends. After a new
  // end of 18 April 2022 the next runs from 19 April 2022 to 18 April 2023.
  TDateTime inicio = DateOf(FNovoFimPeriodo) + 1;
  TDateTime fim = PegarFimPeriodo(inicio);
  for (per->First(); !per->Eof(); per->Next()) {
    // The stored start identifies the row in the WHERE, since the same command overwrites
    // DATAINICIAL.
    const TDateTime inicioGravado = DataDe(per->FieldByName("DATAINICIAL"));
    const int pagos = static_cast<int>(Numero(per->FieldByName("DIASJAPAGOS")));
    const int abono = static_cast<int>(Numero(per->FieldByName("DIASABONO")));
    // The limit follows the end the period moves to: one computed from the
    // end it leaves would fall before its own concessive period ends.
    const TDateTime limite = PegarDataLimitePagamento(fim, pagos, abono, false);
    FListaComandos.push_back(Format(
        "UPDATE PERIODOAQUIS SET DATAINICIAL = %0:s, DATAFINAL = %1:s, DATALIMPGTO = %2:s "
        "WHERE CODIGOEMPRESA = %3:s AND CODIGOFUNCCONTR = %4:s AND DATAINICIAL = %5:s",
        {Data(inicio), Data(fim), Data(limite), Inteiro(CodigoEmpresa), Inteiro(CodigoFuncContr),
         Data(inicioGravado)}));
    inicio = fim + 1;
    fim = PegarFimPeriodo(inicio);
  }
}

}  // namespace staffdesk
