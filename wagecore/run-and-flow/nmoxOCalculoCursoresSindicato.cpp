// Loaders of the legal and union tables of the run: IRRF, INSS and
// family-allowance tables, holidays, other-entity rates by FPAS code, the
// companies' eSocial configuration, the union settings, union selections and
// the annuity history of the run's employees.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Drops the time of day before binding. A period end held as 31 May 18:00 is compared as 31 May,
// so a date column with that day still matches.
pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

// Monday of the week that holds `d`, counting Monday as 1 and Sunday as 7. Wednesday the 15th
// steps back 2 days to the 13th; a Monday steps back 0 and stays.
pl::TDateTime SegundaFeira(pl::TDateTime d) { return pl::DateOf(d) - (pl::DayOfTheWeek(d) - 1); }

// A holiday table in use (it holds some holiday) with none in a year of the
// period: the weekly rest, the working days and the holiday pay of that
// year would count no holiday, with no word of it.
void AvisarAnoSemFeriados(TCalculoContainer& c) {
  // Without a warning manager there is nowhere to put the messages, so the queries below are
  // skipped as well.
  if (c.FGerenteAviso == nullptr) return;
  const char* titulo = "Tabela de feriados sem feriado no ano do período";
  // One query per calendar year touched by the period: from 16 December 2023 to 15 January 2024,
  // both 2023 and 2024 are checked, each from 1 January to 31 December.
  for (int ano = pl::YearOf(c.FDataInicial); ano <= pl::YearOf(c.FDataFinal); ++ano) {
    // The table codes are drawn from FERIADO itself, so a table with no holiday at all is not
    // reported. The grouping reduces its many holiday rows to one row per table.
    auto ds = pl::ExecutarSQL(
        "SELECT T.CODIGOTABFERIADO FROM FERIADO T WHERE NOT EXISTS (SELECT 1 FROM FERIADO F "
        "WHERE F.CODIGOTABFERIADO = T.CODIGOTABFERIADO AND F.DATAFERIADO BETWEEN :INICIO AND :FIM) "
        "GROUP BY T.CODIGOTABFERIADO ORDER BY 1",
        pl::VarArrayOf({Data(pl::EncodeDate(ano, 1, 1)), Data(pl::EncodeDate(ano, 12, 31))}));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const std::string texto =
          "A tabela de feriados " + ds->Fields(0)->AsString() + " não tem feriado em " + std::to_string(ano) +
          ": o cálculo conta os dias úteis e o descanso semanal desse ano sem feriados. "
          "Cadastre os feriados do ano.";
      // The text carries the table code and the year, so comparing it under the same title tells
      // whether this warning was given already. Loading the holidays again in the same run then
      // adds no second copy, while another table or year still gets its own. The continue below
      // still advances the dataset through the loop's Next.
      bool ja = false;
      for (const pl::TnAvisoGrupo& g : c.FGerenteAviso->Grupos())
        if (g.Titulo == titulo)
          for (const pl::TnAvisoItem& i : g.Itens) ja = ja || i.Texto == texto;
      if (ja) continue;
      c.FGerenteAviso->AddTituloMensagem(titulo, pl::ntMsgAviso);
      c.FGerenteAviso->AddAviso(texto);
    }
  }
}

// A date of the employee's calculation history (current row); 0 when the
// history is not loaded or the date is empty.
pl::TDateTime DataHistorico(pl::MapField TMapHisCalculo::*campo) {
  // `campo` is a pointer to member, so one function serves the different date columns of the
  // history. It reads the row the history is on and does not search, so the caller must have it
  // positioned on the right employee. Zero serves as "no date", which is why the loaders test for
  // hist > 0.
  if (MapHisCalculo == nullptr) return 0;
  const pl::MapField& f = MapHisCalculo->*campo;
  if (!f.Bound() || f.Field()->IsNull()) return 0;
  return f.Field()->AsDateTime();
}

// A column of the history's current row as it stands (null stays null).
pl::Variant Valor(const pl::MapField& f) {
  // Unlike DataHistorico, which turns an empty column into 0, this keeps it null. The value goes
  // straight into a query parameter, where a 0 would be compared as a real date.
  return f.Bound() && !f.Field()->IsNull() ? f.Field()->AsVariant() : pl::Variant();
}

}  // namespace

// Picks between the two dates by the kind of period and does not check whether the recorded one is
// filled. The callers here test it first, because a 0 passed in an agreement or vacation period
// would be returned as the date.
pl::TDateTime TmoxOCalculo::PegarDataAtualOuHistCalc(pl::TDateTime dataAtual, pl::TDateTime dataHistorico) {
  return FContainer->PeriodoEhDissidioColetivoOUFerias() ? dataHistorico : dataAtual;
}

// ---- Legal tables ---------------------------------------------------------------------------

void TmoxOCalculo::CarregarCursorTabelaIRRF() {
  TCalculoContainer& c = *FContainer;
  // Without a recorded date the table of the payment date stays.
  const pl::TDateTime hist = DataHistorico(&TMapHisCalculo::DataIRRF);
  // With 5 February recorded and payment on 10 March, a vacation period loads the table of 5
  // February, while a monthly payroll loads that of 10 March.
  const pl::TDateTime data = hist > 0 ? PegarDataAtualOuHistCalc(c.FDataPgto, hist) : c.FDataPgto;
  pl::DestruirSQL(c.curTabelaIRRF);
  c.curTabelaIRRF = ExecutarSQL("TabelaIRRF01", "TabelaIRRF", Data(data), true, true);
}

void TmoxOCalculo::CarregarCursorTabelaINSS() {
  TCalculoContainer& c = *FContainer;
  const pl::TDateTime hist = DataHistorico(&TMapHisCalculo::DataTabelaINSS);
  // The INSS table follows the end of the period, not the payment date that the IRRF loader uses.
  // For March paid on 5 April, with no recorded date, INSS is read at 31 March and IRRF at 5
  // April.
  const pl::TDateTime data = hist > 0 ? PegarDataAtualOuHistCalc(c.FDataFinal, hist) : c.FDataFinal;
  pl::DestruirSQL(c.curTabelaINSS);
  c.curTabelaINSS = ExecutarSQL("TabelaINSSPer01", "TabelaINSS", Data(data), true, false);
}

void TmoxOCalculo::CarregarCursorFaixaSalFam() {
  TCalculoContainer& c = *FContainer;
  // Read at the period's end in agreement and vacation periods as well; no date of the calculation
  // history is consulted here.
  c.FcurFaixaSalFam = ExecutarSQL("FaixaSalFam03", "FaixaSalFam", Data(c.FDataFinal), true, false);
}

void TmoxOCalculo::CarregarCursorFeriado() {
  TCalculoContainer& c = *FContainer;
  // From the Monday of the week a month before the period (weekly rest of
  // the previous month) to 60 days past its end (vacation and notice).
  const pl::TDateTime inicio = SegundaFeira(pl::IncMonth(c.FDataInicial, -1));
  // For a period of 1 to 30 June 2024, one month back is Wednesday 1 May, so the window opens on
  // Monday 29 April and closes on 29 August, 60 days after the end.
  const pl::TDateTime fim = pl::DateOf(c.FDataFinal) + 60;
  c.FcurFeriado = ExecutarSQL("Feriado02", "Feriado", pl::VarArrayOf({Data(inicio), Data(fim)}), true, false);
  AvisarAnoSemFeriados(c);
}

void TmoxOCalculo::CarregarCursorTabelaAliquotaCodigoFPAS() {
  TCalculoContainer& c = *FContainer;
  // This list drives both the individual rate columns and TOTAL, so the two cannot drift apart. A
  // name added here must be a column of TABELAALIQUOTACODIGOFPAS, and it moves the position of
  // TOTAL, which comes last.
  static const char* const kEntidades[] = {"SALARIOEDUCACAO", "INCRA", "SENAI",  "SESI", "SENAC",
                                           "SESC",            "SEBRAE", "DPC",  "FUNDOAEROVIARIO",
                                           "SENAR",           "SEST",  "SENAT", "SESCOOP"};
  std::string colunas;
  std::string total;
  for (const char* e : kEntidades) {
    colunas += std::string(", T.") + e;
    // A null rate would make the whole sum null, so each term falls back to 0: 2.5, null and 0.2
    // total 2.7. The separate columns keep their null.
    total += std::string(total.empty() ? "" : " + ") + "coalesce(T." + e + ", 0)";
  }
  // For each pair of FPAS code and type, the version with the latest start not after the
  // competence. With versions from January and July, June reads January's and July reads July's.
  // PREVSOCIAL and GILRAT are returned but are not part of TOTAL.
  const std::string s =
      "select T.CODIGOFPAS, T.TIPOFPAS, T.PREVSOCIAL, T.GILRAT" + colunas + ", cast(" + total +
      " as numeric(18, 4)) as TOTAL from TABELAALIQUOTACODIGOFPAS T "
      "where T.DATAINICIAL = (select max(X.DATAINICIAL) from TABELAALIQUOTACODIGOFPAS X "
      "where X.CODIGOFPAS = T.CODIGOFPAS and X.TIPOFPAS = T.TIPOFPAS and X.DATAINICIAL <= :COMPET) "
      "order by T.CODIGOFPAS, T.TIPOFPAS";
  c.FcurTabelaAliquotaCodigoFPAS = ExecutarSQL(s, "TabelaAliquotaCodigoFPAS", Data(c.FCompet), true, false);
}

void TmoxOCalculo::CarregarCursorESocialCFG() {
  TCalculoContainer& c = *FContainer;
  // One configuration per company: the latest that starts on or before the period's end. A company
  // whose first configuration starts later has no row, so readers must allow for a failed search.
  // The statement does not filter by the companies of the run.
  const std::string s =
      "select E.CODIGOEMPRESA, E.DATAINICIAL, E.FASEAMENTO, E.DESNONERAFOLHA from ESOCIALCFG E "
      "where E.DATAINICIAL = (select max(X.DATAINICIAL) from ESOCIALCFG X where X.CODIGOEMPRESA = E.CODIGOEMPRESA "
      "and X.DATAINICIAL <= :pData) order by E.CODIGOEMPRESA";
  c.FcurESocialCFG = ExecutarSQL(s, "curESocialCFG", Data(c.FDataFinal), true, false);
}

// ---- Union settings ---------------------------------------------------------------------------

void TmoxOCalculo::CarregarCursorSindicato() {
  TCalculoContainer& c = *FContainer;
  // Agreement and vacation periods re-read the union's rules at the versions
  // recorded for the employee's monthly calculation; without a recorded row
  // (or any other period) the rules in force at the period's end.
  std::vector<pl::Variant> datas(8, Data(c.FDataFinal));
  // The agreement starts as the run's own and is replaced together with the eight dates below, so
  // rules and agreement come from the same recorded calculation.
  pl::Variant dissidio = c.FCodigoSindDissidioEmp;
  // The conditions are ordered: the null test protects the dereference inside the block, and
  // Localizar moves the history to this company and contract, the row the fields are then read
  // from.
  if (c.PeriodoEhDissidioColetivoOUFerias() && MapHisCalculo != nullptr &&
      container_busca::Localizar(c.FcurHisCalculoMensal, {c.FCodigoEmpresa, c.FCodigoFuncContr})) {
    TMapHisCalculo& h = *MapHisCalculo;
    const pl::MapField* campos[] = {&h.DataSindconvencao, &h.DataSindcontrib1, &h.DataSindcontrib2,
                                    &h.DataSindcontrib3,  &h.DataSindcontrib4, &h.DataSindcontrib5,
                                    &h.DataSindcontrib6,  &h.DataSindNormativo};
    // `campos` and `datas` go by position: the convention first, then the six contributions, then
    // the normative date. A date that is null in the history replaces the period's end with null.
    // Changing the order here means changing the parameter order of Sindicato06.
    for (std::size_t i = 0; i < datas.size(); ++i) datas[i] = Valor(*campos[i]);
    dissidio = Valor(h.CodigoSindDissidio);
  }
  std::vector<pl::Variant> valores = datas;
  // The agreement is the ninth and last value, after the eight dates.
  valores.push_back(dissidio);
  // The stored text has a placeholder for the date column, so the same statement can choose
  // versions by effective date or by start date.
  const std::string coluna = c.CalcularHistoricoPelaDataEfeito() ? "DataEfeito" : "DataInicial";
  const std::string s = pl::Format(pl::PegarSQL("Sindicato06"), {coluna});
  pl::DestruirSQL(c.curSindicato);
  c.curSindicato = ExecutarSQLTemp(s, "Sindicato", pl::Variant(std::move(valores)), true, false, {});
  // Positioned per employee by a key search on the union code.
  c.curSindicato->SetIndexFieldNames("CODIGOSIND");
  c.curSindicato->First();
}

// ---- Union selections and annuity history ------------------------------------------------------

void TmoxOCalculo::CarregarCursorSindSelecao() {
  TCalculoContainer& c = *FContainer;
  // The stored text takes two dates, and both are the competence.
  c.FcurSindSelecao =
      ExecutarSQL("SindSelecao02", "SindSelecao", pl::VarArrayOf({Data(c.FCompet), Data(c.FCompet)}), true, false);
  MapSindSelecao = &c.FcurSindSelecao->Map<TMapSindSelecao>();
}

// Builds the situation filter first, since the agreement payroll needs to look at the employee's
// other annuities and not just at the row itself.
void TmoxOCalculo::CarregarCursorFuncHistAnuidade() {
  TCalculoContainer& c = *FContainer;
  // The subquery refers to alias A of the outer statement, so its text works only inside a query
  // that has FUNCHISTANUIDADE under that alias.
  const auto existe = [](int situacao) {
    return "exists (select 1 from FUNCHISTANUIDADE B where B.CODIGOEMPRESA = A.CODIGOEMPRESA and "
           "B.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR and B.SITUACAO = " +
           std::to_string(situacao) + ")";
  };
  // Provisional annuities (situation 2) only count in an agreement payroll,
  // and there only for employees who also hold one in force.
  const std::string situacao =
      c.FCodigoTipoCalc == tncfFolhaDissidioColet
          ? " and ((A.SITUACAO = 2 and " + existe(1) + ") or (A.SITUACAO = 1 and not " + existe(2) + "))"
          : " and A.SITUACAO <> 2";
  // In an agreement payroll, an employee with situations 1 and 2 gets just the rows of situation
  // 2, one with 1 alone gets those, and one with 2 alone gets none from either. In other runs the
  // rows of situation 2 are left out. Sort column 6 is ANUIDADE.
  const std::string s =
      "select A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAINICIO, A.DATAFIM, A.CODIGOANUIDADE, A.ANUIDADE, "
      "A.SITUACAO, A.PERCGARANTIDO, A.TIPOANUIDADE, A.CODIGOTEMPOSERVICO from CLCFOLHA TMP "
      "join FUNCHISTANUIDADE A on A.CODIGOEMPRESA = TMP.CODIGOEMPRESA and A.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "where TMP.IDCALCULO = %0:d %1:s" +
      situacao + " order by 1, 2, 6";
  c.FcurFuncHistAnuidade = ExecutarSQLTemp(s, "FuncHistAnuidade", pl::Variant(), true, false, {});
}

// ---- Agreement conventions ---------------------------------------------------------------------

void TmoxOCalculo::CarregarCurSindicatoConvencoes() {
  // Both date tests are strict: for a period starting 1 June, a convention dated 1 June is not
  // taken and one dated 1 May is. The union link is tested the same way, at the contract's latest
  // link before the period, so an employee who moved from one union to another counts for the
  // newer one.
  TCalculoContainer& c = *FContainer;
  // The convention in force before the period, by effective or start date.
  const std::string coluna = c.CalcularHistoricoPelaDataEfeito() ? "DATAEFEITO" : "DATAINICIAL";
  // With no company selection the condition becomes a plain truth, and a union counts through a
  // contract of any company.
  const std::string empresas =
      pl::Trim(c.FEmpresas).empty() ? " 0 = 0 " : " 1 = 1" + pl::FilterInterval("FS.CodigoEmpresa", c.FEmpresas);
  // Each union's convention is looked up once, and a union counts when one
  // contract of the companies holds it (by the union's own index, not a
  // walk over every contract of the companies).
  const std::string s =
      "select S.CODIGOSIND, S.NOMESIND, SC.DATAINICIAL, SC.MESDATABASE, SC.DIVMEDIA13INTEGRAL from SINDICATO S "
      "join SINDCONVENCAO SC on SC.CODIGOSIND = S.CODIGOSIND and SC." +
      coluna + " = (select max(SX." + coluna + ") from SINDCONVENCAO SX where SX.CODIGOSIND = S.CODIGOSIND and SX." +
      coluna + " < :DATAINICIAL)" +
      " where exists (select 1 from FUNCSINDICATO FS where FS.CODIGOSIND = S.CODIGOSIND and " + empresas +
      " and FS.DATAINICIAL = (select max(FX.DATAINICIAL) "
      "from FUNCSINDICATO FX where FX.CODIGOEMPRESA = FS.CODIGOEMPRESA and FX.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR "
      "and FX.DATAINICIAL < :DATAINICIAL))" +
      " group by S.CODIGOSIND, S.NOMESIND, SC.DATAINICIAL, SC.MESDATABASE, SC.DIVMEDIA13INTEGRAL order by 1, 2, 3, 4";
  // The same rows for every group of a provision run.
  c.FcurSindicatoConvencoes = ExecutarSQLMesmasLinhas(s, "curSindicatoConvencoes", Data(c.FDataInicial));
}

// ---- Remuneration bands and cash shortage ---------------------------------------------------------

std::string TmoxOCalculo::PegarSQLFaixaRemun() {
  TCalculoContainer& c = *FContainer;
  // The contract's band in force at the competence: its latest start not
  // after it, unless that band ended before it.
  const std::string compet = pl::ValorParaSQL(Data(c.FCompet), pl::kTipoCampoData);
  // The start is chosen before the end is tested. With an open band from January 2023 and another
  // from January to March 2024, May 2024 selects the 2024 band, drops it as ended and returns
  // nothing; the older band does not come back. The competence is written into the text, so the
  // statement needs no parameter values.
  return "select F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.CODIGOEVENTO, F.AVALIAR, F.VALORFAIXA, E.CODIGOPROCED, "
         "F.COMPETINICIAL from CLCFOLHA TMP "
         "join FAIXAREMUN F on F.CODIGOEMPRESA = TMP.CODIGOEMPRESA and F.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
         "join EVENTO E on E.CODIGOEVENTO = F.CODIGOEVENTO "
         "where TMP.IDCALCULO = %0:d %1:s and F.COMPETINICIAL = (select max(X.COMPETINICIAL) from FAIXAREMUN X "
         "where X.CODIGOEMPRESA = F.CODIGOEMPRESA and X.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and "
         "X.COMPETINICIAL <= " +
         compet + ") and (F.COMPETFINAL is null or F.COMPETFINAL >= " + compet + ") order by 1, 2, 3";
}

void TmoxOCalculo::CarregarCursorFaixaRemun() {
  TCalculoContainer& c = *FContainer;
  c.FcurFaixaRemun = ExecutarSQLTemp(PegarSQLFaixaRemun(), "FaixaRemun", pl::Variant(), true, true, {});
  // Hour-procedure events (procedure 1) among the bands.
  FTemEventoHorasFaixaRemun = false;
  pl::TnClientDataSet& ds = *c.FcurFaixaRemun;
  // Field 5 is CODIGOPROCED in the select of PegarSQLFaixaRemun, so a column inserted before it
  // there would break this test. The scan stops once a match is found; without one the flag stays
  // false, also when there are no bands.
  for (ds.First(); !ds.Eof() && !FTemEventoHorasFaixaRemun; ds.Next())
    FTemEventoHorasFaixaRemun = ds.Fields(5)->AsInteger() == 1;
  // The scan leaves the cursor past the matching row or at the end, so it is rewound for the next
  // reader.
  ds.First();
}

std::string TmoxOCalculo::PegarSQLFuncExcecaoQuebraCaixa() {
  TCalculoContainer& c = *FContainer;
  // Takes the exceptions that overlap the period, not just those in force on one day. For 1 to 31
  // May, one from 20 April to 3 May is included and one ending 30 April is not; an empty end date
  // counts as open. A contract may therefore have several rows, ordered by start.
  return "select Q.CODIGOEMPRESA, Q.CODIGOFUNCCONTR, Q.DATAINICIAL, Q.DATAFINAL, Q.TIPOQUEBRACAIXA, Q.TETOMINIMO, "
         "Q.VALORQUEBRA, Q.TETOMAXIMO from CLCFOLHA TMP "
         "join FUNCEXCECAOQUEBRACAIXA Q on Q.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
         "Q.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR where TMP.IDCALCULO = %0:d %1:s and Q.DATAINICIAL <= " +
         pl::ValorParaSQL(Data(c.FDataFinal), pl::kTipoCampoData) + " and (Q.DATAFINAL >= " +
         pl::ValorParaSQL(Data(c.FDataInicial), pl::kTipoCampoData) + " or Q.DATAFINAL is null) order by 1, 2, 3";
}

void TmoxOCalculo::CarregarCursorFuncExcecaoQuebraCaixa() {
  TCalculoContainer& c = *FContainer;
  pl::DestruirSQL(c.FcurFuncExcecaoQuebraCaixa);
  c.FcurFuncExcecaoQuebraCaixa =
      ExecutarSQLTemp(PegarSQLFuncExcecaoQuebraCaixa(), "FuncExcecaoQuebraCaixa", pl::Variant(), true, false, {});
  // Bound after the reload so that it refers to the new cursor and not to the one replaced.
  MapFuncExcecaoQuebraCaixa = &c.FcurFuncExcecaoQuebraCaixa->Map<TMapFuncExcecaoQuebraCaixa>();
}

// Returns a pattern: the same date fills both %0:s marks, so the setting must be in force on that
// single day, unlike the employee exceptions, which need only overlap the period. The caller has
// to pass it through Format before running it.
std::string TmoxOCalculo::PegarSQLQuebraCaixaEmpresa() {
  TCalculoContainer& c = *FContainer;
  return "select Q.CODIGOEMPRESA, Q.DATAINICIAL, Q.DATAFINAL, Q.TIPOQUEBRACAIXA, Q.TETOMINIMO, Q.VALORQUEBRA, "
         "Q.TETOMAXIMO from QUEBRACAIXAEMPRESA Q where Q.DATAINICIAL <= %0:s and (Q.DATAFINAL >= %0:s or "
         "Q.DATAFINAL is null)" +
         pl::FilterInterval("Q.CODIGOEMPRESA", c.FEmpresas) + " order by 1, 2";
}

void TmoxOCalculo::CarregarCursorQuebraCaixaEmpresa() {
  TCalculoContainer& c = *FContainer;
  const pl::TDateTime hist = DataHistorico(&TMapHisCalculo::DataQuebraCaixaEmpresa);
  // The competence is the current date here, replaced by the recorded one in agreement and
  // vacation periods when there is one.
  const pl::TDateTime data = hist > 0 ? PegarDataAtualOuHistCalc(c.FCompet, hist) : c.FCompet;
  const std::string s = pl::Format(PegarSQLQuebraCaixaEmpresa(), {pl::ValorParaSQL(Data(data), pl::kTipoCampoData)});
  pl::DestruirSQL(c.curQuebraCaixaEmpresa);
  c.curQuebraCaixaEmpresa = ExecutarSQL(s, "FuncExcecaoQuebraCaixa", pl::Variant(), true, false);
  MapQuebraCaixaEmpresa = &c.curQuebraCaixaEmpresa->Map<TMapQuebraCaixaEmpresa>();
}

// Removes a range left on the IRRF cursor so that its rows are visible again. The test covers a
// call made before the table is loaded.
void TmoxOCalculo::LimparFiltroCursorFaixaIRRF() {
  if (FContainer->curTabelaIRRF) FContainer->curTabelaIRRF->CancelRange();
}

// ---- Annuity table -------------------------------------------------------------------------------

namespace {

// Ends right after the join with ANUIDADEITEM, so callers may append another join or the where
// clause. The coalesced columns give readers 0 or '0' in place of null.
const char* const kColunasAnuidade =
    "select B.CODIGOANUIDADE, B.DATAINICIAL, B.QTDEANOS, B.QTDMES, A.DESCRANUIDADE, A.CONSANUIDADE, "
    "A.PAGARANUIDADE, A.TEMPOSERVICO, A.TIPOANUIDADE, B.ANUIDADES, B.PERCVALOR, B.VALORMINIMO, B.VALORMAXIMO, "
    "A.PGTOHORISTA, A.CONSIDERAFAIXASALARIAL, coalesce(A.CODIGOFAIXASALARIO, 0) as CODIGOFAIXASALARIO, "
    "cast(coalesce(A.OPVLRFAIXASALANUIDADE, '0') as char(1)) as OPVLRFAIXASALANUIDADE, "
    "coalesce(A.FATORMULTIPLICADOR, 0) as FATORMULTIPLICADOR from ANUIDADE A "
    "join ANUIDADEITEM B on B.CODIGOANUIDADE = A.CODIGOANUIDADE ";

// The items of the annuities given by `fonte` at the latest date `coluna`
// recorded in the employee's calculation history rows chosen by `historico`.
std::string ItensAnuidadeHistorico(const std::string& fonte, const std::string& coluna,
                                   const std::string& historico) {
  // The item date must equal the recorded date exactly. If `historico` matches no row, or the
  // column is null in those it matches, max gives null and no item is returned. The text has no
  // order by, so it can be one part of a union.
  return std::string(kColunasAnuidade).append("where A.CODIGOANUIDADE in (") + fonte +
         ") and B.DATAINICIAL = (select max(H." + coluna +
         ") from HISTCALCULOMENSAL H join PERIODOCALCULO P on P.CODIGOEMPRESA = H.CODIGOEMPRESA and "
         "P.CODIGOPERCALCULO = H.CODIGOPERCALCULO where " +
         historico + ")";
}

}  // namespace

// Has two ways to choose the version of the annuity items: by the dates recorded in the
// calculation history, or by the version in force at the competence. Both return the same columns
// in the same order, so MapTabelaAnuidade fits either result.
void TmoxOCalculo::CarregarCursorTabelaAnuidade() {
  TCalculoContainer& c = *FContainer;
  std::string s;
  pl::Variant valores;
  if (c.PeriodoEhDissidioColetivoOUFerias()) {
    // The versions recorded when the competence (agreement) or the receipt
    // (vacation) was calculated by the monthly payroll.
    const bool ferias = !c.PeriodoEhDissidioColetivo();
    // This condition is repeated in each part of the union, and its last parameters differ by
    // kind: vacation start and receipt sequence, or the competence. The array in `valores` must
    // follow the same choice.
    const std::string historico =
        "H.CODIGOEMPRESA = :EMP and H.CODIGOFUNCCONTR = :CONTR and P.CODIGOTIPOCALC = 1 and " +
        std::string(ferias ? "H.DATAINICIALFERIAS = :DATAINI and H.SEQRECIBOFERIAS = :SEQ" : "P.COMPET = :COMPET");
    // Finds the convention by the union stored in the history row, at the latest effective date
    // not after the recorded convention date. A convention changed after that calculation is
    // therefore not picked up.
    const std::string convencao =
        " from SINDCONVENCAO SC join HISTCALCULOMENSAL H on H.CODIGOSIND = SC.CODIGOSIND join PERIODOCALCULO P on "
        "P.CODIGOEMPRESA = H.CODIGOEMPRESA and P.CODIGOPERCALCULO = H.CODIGOPERCALCULO where " +
        historico +
        " and SC.DATAEFEITO = (select max(SX.DATAEFEITO) from SINDCONVENCAO SX where SX.CODIGOSIND = SC.CODIGOSIND "
        "and SX.DATAEFEITO <= H.DATASINDCONVENCAO)";
    // For vacations the service-time annuities use the same recorded date as the ordinary ones;
    // for agreements they have a date of their own.
    const std::string tempo = ferias ? "DATAANUIDADEITEM" : "DATAANUIDADETEMPOSERVICO";
    // Collects annuities from the union convention and from the company settings, in both cases
    // the ordinary and the service-time one. An annuity named by several sources at the same date
    // is merged by the union.
    std::string u = ItensAnuidadeHistorico("select SC.CODIGOANUIDADE" + convencao, "DATAANUIDADEITEM", historico) +
                    " union " +
                    ItensAnuidadeHistorico("select SC.ANUIDADETEMPOSERVICO" + convencao, tempo, historico) +
                    " union " +
                    ItensAnuidadeHistorico("select CE.CODIGOANUIDADE from CFGEMPRESAMOX CE where CE.CODIGOEMPRESA = :EMP",
                                           "DATAANUIDADEITEM", historico) +
                    " union " +
                    ItensAnuidadeHistorico(
                        "select CE.ANUIDADETEMPOSERVICO from CFGEMPRESAMOX CE where CE.CODIGOEMPRESA = :EMP", tempo,
                        historico);
    // Agreements also take the annuities in the employees' history. These two selects filter by
    // company and not by contract, so codes held by other employees of the company are loaded too.
    if (!ferias)
      u += " union " +
           ItensAnuidadeHistorico("select F.CODIGOANUIDADE from FUNCHISTANUIDADE F where F.CODIGOEMPRESA = :EMP",
                                  "DATAANUIDADEITEM", historico) +
           " union " +
           ItensAnuidadeHistorico("select F.CODIGOTEMPOSERVICO from FUNCHISTANUIDADE F where F.CODIGOEMPRESA = :EMP",
                                  "DATAANUIDADETEMPOSERVICO", historico);
    // A column added to kColunasAnuidade reaches this path only when it is also added to the
    // select and the group by here.
    s = "select X.CODIGOANUIDADE, X.DATAINICIAL, X.QTDEANOS, X.QTDMES, X.DESCRANUIDADE, X.CONSANUIDADE, "
        "X.PAGARANUIDADE, X.TEMPOSERVICO, X.TIPOANUIDADE, X.ANUIDADES, X.PERCVALOR, X.VALORMINIMO, X.VALORMAXIMO, "
        "X.PGTOHORISTA, X.CONSIDERAFAIXASALARIAL, X.CODIGOFAIXASALARIO, X.OPVLRFAIXASALANUIDADE, "
        "X.FATORMULTIPLICADOR from (" +
        u +
        ") X group by X.CODIGOANUIDADE, X.DATAINICIAL, X.QTDEANOS, X.QTDMES, X.DESCRANUIDADE, X.CONSANUIDADE, "
        "X.PAGARANUIDADE, X.TEMPOSERVICO, X.TIPOANUIDADE, X.ANUIDADES, X.PERCVALOR, X.VALORMINIMO, X.VALORMAXIMO, "
        "X.PGTOHORISTA, X.CONSIDERAFAIXASALARIAL, X.CODIGOFAIXASALARIO, X.OPVLRFAIXASALANUIDADE, "
        "X.FATORMULTIPLICADOR order by 1, 2, 3, 4";
    // One value per distinct parameter, in order of first appearance, although the union repeats
    // the names many times.
    valores = ferias ? pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr, Data(c.FDataInicial), c.FSeqReciboFerias})
                     : pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr, Data(c.FCompet)});
  } else {
    const std::string coluna = c.CalcularHistoricoPelaDataEfeito() ? "DATAEFEITO" : "DATAINICIAL";
    // The version is chosen in ANUIDADEHIST and its items are attached by start date. A version
    // that starts 1 January with effect from 1 March is found for February when chosen by
    // DATAINICIAL, but not when chosen by DATAEFEITO.
    s = std::string(kColunasAnuidade)
            .append("join ANUIDADEHIST H on H.CODIGOANUIDADE = A.CODIGOANUIDADE and H.DATAINICIAL = B.DATAINICIAL "
                    "where H.") +
        coluna + " = (select max(X." + coluna + ") from ANUIDADEHIST X where X.CODIGOANUIDADE = A.CODIGOANUIDADE and X." +
        coluna + " <= :COMPET)";
    // An agreement trial takes the latest version already in force.
    if (c.FCodigoTipoCalc == tncfFolhaApurDifSalRascunhoCalc)
      s += " and H.DATAINICIAL = (select max(Y.DATAINICIAL) from ANUIDADEHIST Y where Y.CODIGOANUIDADE = "
           "A.CODIGOANUIDADE and Y.DATAEFEITO <= :COMPET)";
    s += " order by 1, 2, 3, 4";
    valores = Data(c.FCompet);
  }
  // The clone is dropped before the cursor it was made from is destroyed, and it is rebuilt once
  // the new one is loaded.
  c.ClonecurTabelaAnuidade.reset();
  pl::DestruirSQL(c.curTabelaAnuidade);
  c.curTabelaAnuidade = ExecutarSQL(s, "Tabela Anuidade", valores, true, false);
  MapTabelaAnuidade = &c.curTabelaAnuidade->Map<TMapTabelaAnuidade>();
  // Gives a second position on the same annuity items, with its own map, so a search through the
  // clone does not move the row MapTabelaAnuidade reads.
  c.ClonecurTabelaAnuidade = pl::CloneCDS(*c.curTabelaAnuidade, true);
  MapCloneTabelaAnuidade = &c.ClonecurTabelaAnuidade->Map<TMapTabelaAnuidade>();
}
