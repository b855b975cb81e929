/*
 * Answers the yes/no questions and works out the day counts, rates and shares needed to provision
 * one employee's vacation in one competence month. The container brings the employee, the period
 * dates and some cursors, the cursor object brings the rest, and a few methods run their own query
 * instead. The cursors are shared: some methods read the row they stand on, while others walk,
 * locate, filter or range them, so the order of calls matters. Month tests compare the first day
 * of a month with FCompet, which must therefore be a first day itself. Dates use 0 for "none".
 */
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"

#include <cmath>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxTiposProvisaoFeriasEmDias.h"

using Funcoes = TnMoxFuncoesProvisaoFeriasEmDias;
using Sql = TnMoxSQLCalcularProvisaoFeriasEmDias;

namespace {

// Both ends count, and so does the time of day: a date with a time on the last day is outside when
// fim is that day at midnight.
bool Entre(pl::TDateTime d, pl::TDateTime ini, pl::TDateTime fim) { return d >= ini && d <= fim; }
// Tells that the cursor stands on a readable row, not that it is the right one; positioning is
// left to whoever used the cursor before.
bool TemLinha(const pl::TnClientDataSet* ds) { return ds != nullptr && !ds->IsEmpty() && !ds->Eof(); }
pl::TDateTime Data(const pl::TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsDateTime(); }
// A value that can't be taken as a number becomes 0, which the callers treat as no kind or no
// days.
int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  return pl::VarToIntDef(ds.FieldByName(campo)->Value(), 0);
}
// A nullable code taken as a number, null as 0.
double Codigo(const pl::Variant& v) { return v.IsClear() ? 0 : pl::VarToFloatDef(v, 0); }
pl::TDateTime FimDoMes(pl::TDateTime compet) { return pl::EndOfTheMonth(compet); }
// Cuts the time off the month's end, for use as a query parameter or a search key; FimDoMes leaves
// it in for comparisons with dates that may carry a time.
pl::TDateTime UltimoDia(pl::TDateTime compet) { return pl::DateOf(pl::EndOfTheMonth(compet)); }

bool EmConjunto(int v, std::initializer_list<int> conjunto) {
  for (int x : conjunto)
    if (x == v) return true;
  return false;
}

// The employer rates of the eSocial charges of one apportionment share; the
// six values are bound as parameters, never written into the text.
TnAliquotasInss AliquotasRateio(int codigoEmpresa, const pl::Variant& codigoOutEmp, const pl::Variant& codigoCentroCusto,
                                int codigoFuncContr, pl::TDateTime compet) {
  // Without a row from the query this object goes back as created, with the defaults of its type.
  TnAliquotasInss r;
  // Format fills the statement's slots with parameter names, not values, so the text is identical
  // for every share.
  const std::string sql = pl::Format(Sql::GetSQLCarregarINSSPatronalEsocialCPRateio(),
                                     {":PCODIGOEMPRESA", ":PCODIGOOUTEMP", ":PCODIGOCENTROCUSTO", ":PCODIGOFUNCCONTR",
                                      ":PCOMPETPERAPUR", ":PCODIGOTIPOCALC"});
  pl::TParams p;
  p.Add("PCODIGOEMPRESA").SetValue(codigoEmpresa);
  // An unset code is sent as an explicit null, unlike GetPercentualRateioCentroCusto, which sends
  // 0 for it.
  p.Add("PCODIGOOUTEMP").SetValue(codigoOutEmp.IsClear() ? pl::Variant::Null() : codigoOutEmp);
  p.Add("PCODIGOCENTROCUSTO").SetValue(codigoCentroCusto.IsClear() ? pl::Variant::Null() : codigoCentroCusto);
  p.Add("PCODIGOFUNCCONTR").SetValue(codigoFuncContr);
  p.Add("PCOMPETPERAPUR").SetValue(pl::Variant::FromDate(compet));
  p.Add("PCODIGOTIPOCALC").SetValue(1);
  auto ds = pl::ExecutarSQL(sql, p);
  if (TemLinha(ds.get())) {
    r.PercentualEmpresa = ds->FieldByName("PERCENTUALEMPRESA")->AsFloat();
    r.PercentualEntidadeFinan = ds->FieldByName("PERCENTUALENTIDADEFINAN")->AsFloat();
    r.PercentualRateFap = ds->FieldByName("PERCENTUALRATEFAP")->AsFloat();
    r.PercentualAposentadoriaEspecial = ds->FieldByName("PERCENTUALAPOSENTADORIAESP")->AsFloat();
    r.PercentualTerceiros = ds->FieldByName("PERCENTUALTERCEIROS")->AsFloat();
  }
  return r;
}

}  // namespace

// Substituto: the suite's shared routine of complementary-termination payments — answered from the system's
// own statement of those payments in the competence's month.
pl::TDateTime PegarDataPgtoRescComplSeDentroPeriodoProvisaoFerias(int codigoEmpresa, int codigoFuncContr,
                                                                  pl::TDateTime compet) {
  // The bounds are the first and last day of the competence's month; for February 2023 they are
  // the 1st and the 28th.
  auto ds = pl::ExecutarSQL(Sql::GetSQLUtilDataPagamentoRescisaoComplementar(),
                            pl::VarArrayOf({codigoEmpresa, codigoFuncContr,
                                            pl::Variant::FromDate(pl::StartOfTheMonth(compet)),
                                            pl::Variant::FromDate(UltimoDia(compet))}));
  // Callers test the result with > 0, so 0 serves as "no such payment".
  if (ds->IsEmpty()) return 0;
  return ds->FieldByName("DATAPGTORESC")->AsDateTime();
}

// ---- Status, leaves and absences ------------------------------------------------------

bool Funcoes::IsProvisaoAberta(const TDados& d) { return d.Status() == spAberto; }
// The three limits are strict: exactly 30 days of paid leave is still within the limit and 31 is
// over it.
bool Funcoes::IsDiasLicencaRemuneradaMaiorQue30Dias(const TDados& d) { return d.DiasLicencaRemunerada() > 30; }
// Six months are taken as a fixed 183 days, whatever the calendar length of the months involved,
// so 184 is the first count over the limit.
bool Funcoes::IsDiasAfastamentoMaiorQue6Meses(const TDados& d) { return d.DiasAfastamento() > 183; }
bool Funcoes::IsDiasFaltaAcumuladaMaiorQue30Dias(const TDados& d) { return d.DiasFaltasAcumuladas() > 30; }

// True only while none of the three limits is passed: 30, 183 and 30 days still give true, and one
// more day in any of them gives false.
bool Funcoes::IsValidDiasFaltasAcumuladasEDiasAfastamentoEDiasLicenca(const TDados& d) {
  return !IsDiasLicencaRemuneradaMaiorQue30Dias(d) && !IsDiasAfastamentoMaiorQue6Meses(d) &&
         !IsDiasFaltaAcumuladaMaiorQue30Dias(d);
}

// Cuts each leave to the part inside both the acquisition period and the time up to the
// competence's month end, then adds up the days. The walk leaves the cursor at its end.
int Funcoes::GetDiasAfastamentoeLicencaRemunerada(pl::TnClientDataSet* ds, const TContainer& c) {
  if (ds == nullptr || ds->IsEmpty()) return 0;
  const pl::TDateTime fimMes = FimDoMes(c.FCompet);
  int dias = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const pl::TDateTime afast = Data(*ds, "DATAAFAST");
    const pl::TDateTime termino = Data(*ds, "DATATERMINO");
    const pl::TDateTime prevTermino = Data(*ds, "DATAPREVTERMINO");
    const int licMedica = Inteiro(*ds, "DIASLICMEDICA");
    if (afast > fimMes) continue;
    // Dropped early only when both end dates are filled and both lie before the acquisition
    // period; a leave with one of them missing goes on to the clipping below.
    if (termino > 0 && prevTermino > 0 && termino < c.FDataInicioPerAquis && prevTermino < c.FDataInicioPerAquis)
      continue;
    // The first DIASLICMEDICA days are not counted, so a leave whose counted part begins after the
    // month's end adds nothing yet.
    if (afast + licMedica > fimMes) continue;
    pl::TDateTime inicio = afast + licMedica;
    // Days before the acquisition period are left out by moving the start forward.
    if (inicio < c.FDataInicioPerAquis) inicio = c.FDataInicioPerAquis;
    pl::TDateTime fim = prevTermino > 0 ? prevTermino : termino;
    // A leave still open runs to the end of the competence's month, so a long
    // one settles the period instead of being left out.
    if (fim <= 0 || fim > fimMes) fim = fimMes;
    // Comes after the open-leave rule, so a leave without an end is also held to the acquisition
    // period's last day.
    if (fim > c.FDataFinalPerAquis) fim = c.FDataFinalPerAquis;
    if (inicio > fim) continue;
    // Both ends count, hence the + 1, and trunc removes the time that the month's end may carry. A
    // leave from 10 March with 15 medical days, still open in March, runs from the 25th to the
    // 31st: 31 - 25 + 1 = 7 days.
    dias += static_cast<int>(std::trunc(fim) - std::trunc(inicio)) + 1;
  }
  return dias;
}

bool Funcoes::IsFuncRateado(const TContainer& c) { return !c.FRateioCalculado.empty(); }

// An employee without a dismissal has date 0, which lies before any real FDataInicial and so gives
// false.
bool Funcoes::IsFuncDemitido(const TContainer& c) { return Entre(c.FDataDemFunc, c.FDataInicial, c.FDataFinal); }

// Never true together with IsFuncDemitido: a dismissal inside the period takes precedence over a
// complementary payment. The payment query runs on each call, before that test.
bool Funcoes::IsFuncDemitidoNormalComplementarMesDiferenca(const TContainer& c) {
  const pl::TDateTime pgto =
      PegarDataPgtoRescComplSeDentroPeriodoProvisaoFerias(c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCompet);
  return pgto > 0 && Entre(pgto, c.FDataInicial, c.FDataFinal) && !IsFuncDemitido(c);
}

// The existence of a row is the whole answer; none of its values are read.
bool Funcoes::IsDataRescEPagamentoRescNormalNaCompetProvisao(const TContainer& c) {
  auto ds = pl::ExecutarSQL(Sql::GetSQLDataRescEPagamentoRescisaoNormal(),
                            pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr,
                                            pl::Variant::FromDate(pl::StartOfTheMonth(c.FCompet)),
                                            pl::Variant::FromDate(UltimoDia(c.FCompet))}));
  return !ds->IsEmpty();
}

// Locate moves the shared cursor to the employee's row even though the container is const. A
// result of 0 means no cursor, no rows or no match.
int Funcoes::GetPeriodoCalculoComplSeDentroPeriodo(const TContainer& c) {
  pl::TnClientDataSet* ds = c.FcurPerCalcRescCompl.get();
  if (ds == nullptr || ds->IsEmpty()) return 0;
  if (!ds->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr}))) return 0;
  return Inteiro(*ds, "CODIGOPERCALCULO");
}

bool Funcoes::HasDataInicialFeriasMaiorQueRescisao(const TContainer& c, const TCursores& cur) {
  // The receipt the closing walk stopped on (the walk leaves the cursor at
  // its end, on the last receipt).
  const pl::TnClientDataSet* ds = cur.CurReciboFeriasFechamento();
  // The test for a filled dismissal date must stay, since any vacation date is >= 0 and an
  // employee never dismissed could otherwise pass. A vacation starting on the dismissal day itself
  // counts.
  return c.FDataDemFunc > 0 && ds != nullptr && !ds->IsEmpty() && Inteiro(*ds, "TIPORECIBO") == trRescisao &&
         Data(*ds, "DATAINICIALFERIAS") >= c.FDataDemFunc;
}

bool Funcoes::HasReciboPagamentoUmTercoFerias(const TContainer& c, const TCursores& cur) {
  pl::TnClientDataSet* ds = cur.CurReciboFeriasComPgtoUmTercoPosterior();
  if (ds == nullptr) return false;
  // SetRange matches its values to the index fields by position, so the index must have these
  // three fields in the order used by the key below.
  if (ds->GetIndexFieldNames() != "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL")
    ds->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
  const std::vector<pl::Variant> chave = {c.FCodigoEmpresa, c.FCodigoFuncContr,
                                          pl::Variant::FromDate(c.FDataInicioPerAquis)};
  // The same key at both ends keeps just the rows of this employee and acquisition period. The
  // range is still set when the method returns.
  ds->SetRange(chave, chave);
  // The month of payment decides, not the day: with FCompet on 1 March, a payment on 20 March
  // counts and one on 1 April does not.
  for (ds->First(); !ds->Eof(); ds->Next())
    if (pl::StartOfTheMonth(Data(*ds, "DATAPGTO")) <= c.FCompet) return true;
  return false;
}

// ---- Branch transfers --------------------------------------------------------------------

bool Funcoes::IsCompetTrocaFilial(const TContainer& c, const TCursores& cur) {
  // Reads the transfer row the cursor stands on. For a transfer on 15 June this is true with
  // FCompet on 1 June, and IsUltimaCompetAntesTrocaFilial is true with 1 May.
  const pl::TnClientDataSet* ds = cur.CurFuncLocal();
  return TemLinha(ds) && pl::StartOfTheMonth(Data(*ds, "DATATRANSF")) == c.FCompet;
}

bool Funcoes::IsUltimaCompetAntesTrocaFilial(const TContainer& c, const TCursores& cur) {
  const pl::TnClientDataSet* ds = cur.CurFuncLocal();
  return TemLinha(ds) && pl::IncMonth(pl::StartOfTheMonth(Data(*ds, "DATATRANSF")), -1) == c.FCompet;
}

// Covers both sides of a transfer, the last month before it and the month it happens in, except
// for TIPOTRANSF 2, which never yields a value.
bool Funcoes::IsGeraValorTransferenciaFilial(const TContainer& c, const TCursores& cur) {
  const pl::TnClientDataSet* ds = cur.CurFuncLocal();
  if (!TemLinha(ds) || Inteiro(*ds, "TIPOTRANSF") == 2) return false;
  return IsCompetTrocaFilial(c, cur) || IsUltimaCompetAntesTrocaFilial(c, cur);
}

// ---- Company size and employer rates -----------------------------------------------------

bool Funcoes::PorteEmpresaGeraEncargosNaProvisao(TContainer& c) {
  return EmConjunto(c.GetPorteEmpresa(), {1, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

// Differs from the set in PorteEmpresaGeraEncargosNaProvisao only by leaving out 9; 2 is in
// neither.
bool Funcoes::PorteEmpresaDesoneradaTotalNaoCalculaBaseEmpresaBaseTerco(TContainer& c) {
  return EmConjunto(c.GetPorteEmpresa(), {1, 3, 4, 5, 6, 7, 8, 10, 11});
}

// Returns the date on which the company's option moved from the group 1, 3, 5, 7 to 11 into the
// group 2, 4, 6, if that happened between the start of the acquisition period and the competence's
// month end; otherwise 0.
pl::TDateTime Funcoes::GetPorteAtual(TContainer& c, const TCursores& cur) {
  // A paid provision row for this acquisition period is required. Locate also leaves the cursor on
  // that row, and MudouPorteSimples relies on it.
  pl::TnClientDataSet* pagas = cur.CurProvisaoFeriasPagas();
  if (pagas == nullptr || pagas->IsEmpty() ||
      !pagas->Locate("DATAINICIAL", pl::Variant::FromDate(c.FDataInicioPerAquis)))
    return 0;
  pl::TnClientDataSet* op = c.FcurCfgEmpresaMoxOpcao.get();
  if (op == nullptr || op->IsEmpty()) return 0;
  // The key search needs an index on company and date, so one is built from the first two fields,
  // but only when no index is active.
  if (op->GetIndexFieldNames().empty() && op->GetIndexName().empty())
    op->SetIndexFieldNames(op->Fields(0)->FieldName() + ";" + op->Fields(1)->FieldName());
  // The company's own option in force at the end of the competence's month
  // (searching under the next company's code could land on that company).
  const pl::TDateTime fimMes = UltimoDia(c.FCompet);
  if (!op->GotoKeyAproximado(pl::gkaMEIG, {c.FCodigoEmpresa, pl::Variant::FromDate(fimMes)})) return 0;
  // Reads whichever row is current at the moment of the call, so the same lambda serves the option
  // in force and, after Prior, the one before it.
  auto porte = [op] { return pl::StrToIntDef(pl::Trim(op->Fields(2)->AsString()), 0); };
  // The nearest lower key may belong to another company when this one has no option up to that
  // date.
  if (op->Fields(0)->AsInteger() != c.FCodigoEmpresa) return 0;
  // Value and date must be saved before Prior moves the cursor off this row.
  const int porteAtual = porte();
  const pl::TDateTime dataAtual = op->Fields(1)->AsDateTime();
  if (op->RecNo() <= 1) return 0;  // no earlier option
  op->Prior();
  // The previous row can be the last option of another company, which says nothing about a change
  // in this one.
  if (op->Fields(0)->AsInteger() != c.FCodigoEmpresa) return 0;
  if (Entre(dataAtual, c.FDataInicioPerAquis, fimMes) && EmConjunto(porteAtual, {2, 4, 6}) &&
      EmConjunto(porte(), {1, 3, 5, 7, 8, 9, 10, 11}))
    return dataAtual;
  return 0;
}

// GetPorteAtual must run first because it places the cursor on the row whose COMPET is read here.
// The change counts from that competence up to the end of the current month.
bool Funcoes::MudouPorteSimples(TContainer& c, const TCursores& cur) {
  const pl::TDateTime data = GetPorteAtual(c, cur);
  const pl::TnClientDataSet* pagas = cur.CurProvisaoFeriasPagas();
  if (!TemLinha(pagas)) return false;
  return Entre(data, Data(*pagas, "COMPET"), FimDoMes(c.FCompet));
}

double Funcoes::GetPercentualEmpresa(TContainer& c, const TCursores& cur) {
  const int porte = c.GetPorteEmpresa();
  // Only these three sizes carry a company rate here; the rest get 0 before any cursor is read.
  if (!EmConjunto(porte, {1, 10, 11})) return 0;
  const pl::TnClientDataSet* gps = c.FcurGPS.get();
  if (!TemLinha(gps)) return 0;
  double perc = gps->FieldByName("PercParteEmp")->AsFloat();
  const double isencao = gps->FieldByName("PERCISENCAOFILANT")->AsFloat();
  // The exemption is a percentage of the rate, not points off it: a rate of 20 with an exemption
  // of 50 becomes 20 - 20 * 50 / 100 = 10.
  if (isencao > 0 && porte == 1) perc -= perc * isencao / 100;
  const pl::TnClientDataSet* receita = cur.CurInssReceita();
  if (TemLinha(receita) && (porte == 10 || porte == 11)) {
    const double total = receita->FieldByName("RECEITATOTAL")->AsFloat();
    // Without a total revenue there is no share to take: the rate stays.
    if (total != 0) perc *= (total - receita->FieldByName("RECEITABASECALCINSS")->AsFloat()) / total;
  }
  return perc;
}

// Applies the same exemption rule as GetPercentualEmpresa to a rate given by the caller: 8 with an
// exemption of 25 gives 6 for size 1 and stays 8 for other sizes.
double Funcoes::GetPercentualCamposPorte(double atual, double isencao, int porte) {
  if (porte == 1 && isencao > 0) return atual - atual * isencao / 100;
  return atual;
}

bool Funcoes::HasGPS(TContainer& c, const TDados& d, const pl::Variant& codigoOutEmp) {
  pl::TnClientDataSet* gps = c.FcurGPS.get();
  if (gps == nullptr) return false;
  // A null other-company code goes into the table lookup as 0.
  const int tabela =
      c.PegarCodigoTabGPS(d.CodigoEstab(), static_cast<int>(Codigo(codigoOutEmp)), d.ClassifOrgan(), false);
  gps->SetRange({c.FCodigoEmpresa, tabela}, {c.FCodigoEmpresa, tabela});
  const bool tem = !gps->IsEmpty();
  // The result is taken before this because IsEmpty must see the narrowed rows; cancelling the
  // range lets later readers of the same cursor see the whole table.
  gps->CancelRange();
  return tem;
}

// ---- Apportionment ---------------------------------------------------------------------------

double Funcoes::GetPercentualRateio(const TContainer& c, const TRateio& r) {
  pl::TnClientDataSet* ds = c.FcurCalculoRateio.get();
  // Takes the same route as a total of zero at the end, so a missing cursor and a cursor without
  // matching rows give the same answer.
  if (ds == nullptr) return pl::Dividir(0, 0);
  // The competence filter is this function's own: the cursor's filter is
  // given back afterwards, so later readers see every row as before.
  const std::string filtroAnterior = ds->GetFilter();
  const bool filtradoAnterior = ds->Filtered();
  ds->SetFilter("COMPET=" + pl::ValorParaFiltro(pl::Variant::FromDate(c.FCompet)));
  ds->SetFiltered(true);
  double total = 0, parte = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Other event types are left out of both the part and the total, so the fractions keep a
    // common base.
    if (Inteiro(*ds, "TIPOEVENTO") != 1) continue;
    const double valor = ds->FieldByName("VALOREVENTO")->AsFloat();
    total += valor;
    // Null codes compare as 0 on both sides, so a row without a cost centre matches a share
    // without one. Both codes must agree.
    if (Codigo(ds->FieldByName("CODIGOCENTROCUSTO")->Value()) == Codigo(r.CodigoCentroCusto) &&
        Codigo(ds->FieldByName("CODIGOOUTEMP")->Value()) == Codigo(r.CodigoOutEmpEmp))
      parte += valor;
  }
  // Filter text and state are both restored before First, so the cursor ends on the first row of
  // its earlier view, not on the row where it stood.
  ds->SetFilter(filtroAnterior);
  ds->SetFiltered(filtradoAnterior);
  ds->First();
  return pl::Dividir(parte, total);
}

double Funcoes::GetPercentualRateioCentroCusto(const TRateio& r) {
  pl::TParams p;
  p.Add("PCODIGOEMPRESA").SetValue(r.CodigoEmpresa());
  p.Add("PCODIGOOUTEMP").SetValue(Codigo(r.CodigoOutEmpEmp));
  p.Add("PCODIGOCENTROCUSTO").SetValue(Codigo(r.CodigoCentroCusto));
  p.Add("PCODIGOFUNCCONTR").SetValue(r.CodigoFuncContr());
  auto ds = pl::ExecutarSQL(Sql::GetSQLPercentualRateioCentroDeCusto(), p);
  if (!TemLinha(ds.get())) return 0;
  // The query gives a percentage; dividing by 100 brings it to the scale of the other share
  // methods, so 25 becomes 0.25. No row gives 0.
  return ds->FieldByName("PERCENTUAL")->AsFloat() / 100;
}

// Works like GetPercentualRateio but takes every row of the cursor as it stands, with no filter by
// competence or event type. The walk leaves the cursor at its end.
double Funcoes::GetPercentualRateioRescComplementar(const TRateio& r, const TCursores& cur) {
  pl::TnClientDataSet* ds = cur.CurCalculoRateioRescCompl();
  double total = 0, parte = 0;
  if (ds != nullptr) {
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const double valor = ds->FieldByName("VALOREVENTO")->AsFloat();
      total += valor;
      if (Codigo(ds->FieldByName("CODIGOCENTROCUSTO")->Value()) == Codigo(r.CodigoCentroCusto) &&
          Codigo(ds->FieldByName("CODIGOOUTEMP")->Value()) == Codigo(r.CodigoOutEmpEmp))
        parte += valor;
    }
  }
  return pl::Dividir(parte, total);
}

TnAliquotasInss Funcoes::GetAliquotasInssRateioOutraEmpresaPatronalEsocial(const TRateio& r) {
  return AliquotasRateio(r.CodigoEmpresa(), r.CodigoOutEmpEmp, r.CodigoCentroCusto, r.CodigoFuncContr(), r.Compet());
}

// Only the two target codes come from the share here; company, contract and competence are passed
// in by the caller, and the query is the same as in the method above.
TnAliquotasInss Funcoes::GetAliquotasInssRateioOutraEmpresaPatronalEsocial13Provisao(const TDadosRateio& r,
                                                                                      int codigoEmpresa,
                                                                                      int codigoFuncContr,
                                                                                      pl::TDateTime compet) {
  return AliquotasRateio(codigoEmpresa, pl::Variant(r.CodigoOutEmp), pl::Variant(r.CodigoCentroCusto),
                         codigoFuncContr, compet);
}

// ---- Complementary terminations --------------------------------------------------------------

bool Funcoes::HasRescisaoComplementarUltimoPerAquis(const TContainer& c, const TCursores&) {
  // Bound values: one prepared statement serves every employee.
  auto ds = pl::ExecutarSQL(Sql::GetSQLUltimoPeriodoAquis(), pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr}));
  const pl::TField* f = ds->Fields(0);
  // Only the days are compared, so a time part can't break the match. An empty result or a null
  // date gives false.
  return !ds->IsEmpty() && !f->IsNull() && pl::DateOf(f->AsDateTime()) == pl::DateOf(c.FDataInicioPerAquis);
}

namespace {

// Kind, payment date and competence of the current complementary termination.
struct TRescCompl {
  // False leaves the other fields at 0, so every test built on this struct checks it first.
  bool tem = false;
  int tipo = 0;
  pl::TDateTime pgto = 0;
  pl::TDateTime compet = 0;
};

// Copies the current row without moving the cursor, so the tests below can run in any order and
// see the same termination.
TRescCompl RescCompl(const TnMoxCarregarCursoresProvisaoFeriasEmDias& cur) {
  TRescCompl r;
  const pl::TnClientDataSet* ds = cur.CurRescisaoComplementar();
  if (!TemLinha(ds)) return r;
  r.tem = true;
  r.tipo = Inteiro(*ds, "TIPORESCISAO");
  r.pgto = Data(*ds, "DATAPGTORESC");
  r.compet = Data(*ds, "COMPET");
  return r;
}

// A missing date is 0 and never matches; compet must be the first day of its month.
bool MesIgual(pl::TDateTime d, pl::TDateTime compet) { return d > 0 && pl::StartOfTheMonth(d) == compet; }

}  // namespace

// Kinds 2 and 5 are placed in a month by their COMPET, kinds 3 and 4 by the payment date; the four
// tests therefore exclude each other for a given row.
bool Funcoes::HasRescisaoComplementarMesmoMesNoPerAquis(const TContainer& c, const TCursores& cur) {
  const TRescCompl r = RescCompl(cur);
  return r.tem && r.tipo == 2 && MesIgual(r.compet, c.FCompet);
}

bool Funcoes::HasRescisaoComplementarDifPgtoNoPerAquis(const TContainer& c, const TCursores& cur) {
  const TRescCompl r = RescCompl(cur);
  return r.tem && r.tipo == 3 && MesIgual(r.pgto, c.FCompet);
}

bool Funcoes::HasRescisaoComplementarOutrasVerbas(const TContainer& c, const TCursores& cur) {
  const TRescCompl r = RescCompl(cur);
  return r.tem && r.tipo == 4 && MesIgual(r.pgto, c.FCompet);
}

bool Funcoes::HasRescisaoComplementarDissidio(const TContainer& c, const TCursores& cur) {
  const TRescCompl r = RescCompl(cur);
  return r.tem && r.tipo == 5 && MesIgual(r.compet, c.FCompet);
}

bool Funcoes::HasRescisaoComplementarCompetAnteriores(const TContainer& c, const TCursores& cur) {
  const TRescCompl r = RescCompl(cur);
  if (!r.tem) return false;
  // Strictly earlier months count: kind 3 paid on 28 February is true with FCompet on 1 March, and
  // one paid in March is not. The > 0 test keeps a missing date from passing as an early one.
  if ((r.tipo == 3 || r.tipo == 4) && r.pgto > 0 && pl::StartOfTheMonth(r.pgto) < c.FCompet) return true;
  return (r.tipo == 2 || r.tipo == 5) && r.compet > 0 && pl::StartOfTheMonth(r.compet) < c.FCompet;
}

// Needs the cursor on a row. GetPercentualRateioRescComplementar walks the same cursor to its end,
// where TemLinha is false, so reposition it before calling this afterwards.
bool Funcoes::HasRescisaoComplementarRateio(const TContainer& c, const TCursores& cur) {
  const pl::TnClientDataSet* ds = cur.CurCalculoRateioRescCompl();
  if (!TemLinha(ds)) return false;
  if (MesIgual(Data(*ds, "COMPET"), c.FCompet)) return true;
  // FindField gives null when the data set has no such column, so the payment month is an optional
  // second chance after COMPET.
  const pl::TField* pgto = ds->FindField("DATAPGTORESC");
  return pgto != nullptr && MesIgual(pgto->AsDateTime(), c.FCompet);
}

bool Funcoes::CalcularRescisaoComplementar(const TContainer& c, const TCursores& cur) {
  // The cursor checks first: the acquisition-period query only for the few
  // with a complementary termination in the competence.
  return (HasRescisaoComplementarDissidio(c, cur) || HasRescisaoComplementarDifPgtoNoPerAquis(c, cur) ||
          HasRescisaoComplementarOutrasVerbas(c, cur) || HasRescisaoComplementarMesmoMesNoPerAquis(c, cur)) &&
         HasRescisaoComplementarUltimoPerAquis(c, cur);
}

// The employee-level test comes first, and the apportionment cursor is looked at only when it
// passes.
bool Funcoes::CalcularRescisaoComplementarRateio(const TContainer& c, const TCursores& cur) {
  return CalcularRescisaoComplementar(c, cur) && HasRescisaoComplementarRateio(c, cur);
}

const TnMoxFuncoesProvisaoFeriasEmDias::TEstruturas& TnMoxFuncoesProvisaoFeriasEmDias::EstruturasPagoRemuneracao() {
  // Built once, on the first call, and returned by reference, so callers share a single list that
  // lives until the program ends.
  static const TEstruturas lista = [] {
    TEstruturas l;
    // Every group is joined with every ending: 6 groups by 7 endings give 42 codes, from 03.01.01
    // to 05.20.13. A new ending is thus added to all six groups at once.
    for (const char* grupo : {"03.01", "03.02", "05.10", "05.11", "05.19", "05.20"})
      for (const char* fim : {".01", ".02", ".07", ".08", ".09", ".11", ".13"}) l.push_back(std::string(grupo) + fim);
    return l;
  }();
  return lista;
}

const TnMoxFuncoesProvisaoFeriasEmDias::TEstruturas& TnMoxFuncoesProvisaoFeriasEmDias::EstruturasPagoTercoFerias() {
  // Uses the ending .50, which the list above lacks, so no code is in both lists. Of the groups
  // above, 05.19 has no entry here.
  static const TEstruturas lista = {"03.01.50", "03.02.50", "05.11.50", "05.10.50", "05.20.50"};
  return lista;
}
