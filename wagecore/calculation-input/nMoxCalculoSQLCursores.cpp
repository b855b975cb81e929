/*
 * Builds the SQL texts that load the input of a payroll run: salaries, schedules and working
 * hours, pensions, fixed events and legal processes, plus the upsert of the intermittent hours
 * history. Nothing is executed here; the methods return text in which positional placeholders such
 * as %0:d are left for whoever runs it. Calculation type, dates and flags come from the shared
 * container, which must be set before a text that depends on them is requested. The cursor texts
 * tie their rows to the run through CLCFOLHA and IDCalculo. Rules used by several texts, such as
 * the reduction filter and the schedules in force, are built once as fragments, so that texts
 * describing the same rows agree.
 */
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"

#include <functional>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/MergeUpsert.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace {

// Literal of a date-time.
std::string DataHora(pl::TDateTime d) { return pl::ValorParaSQL(pl::Variant::FromDate(d), pl::kTipoCampoDataHora); }

// The array size is deduced, so a code added to a list reaches the filters built from it without
// other changes. {3, 7} gives "(3, 7)". A C++ array has at least one element, so the result is
// never an empty "()", which SQL would reject.
template <std::size_t N>
std::string ListaSQL(const int (&codigos)[N]) {
  std::string r = "(";
  for (std::size_t i = 0; i < N; ++i) r += (i ? ", " : "") + std::to_string(codigos[i]);
  return r + ")";
}

// The rows of `a` (FuncEscala) that start from Monday `seg` to Sunday `dom`
// or at `ultima`.
std::string NasSemanasOuUltima(const std::string& a, const std::string& seg, const std::string& dom,
                               const std::string& ultima) {
  // The outer parentheses keep the OR from escaping into the conditions this text is appended to.
  // `ultima` may be a subselect; when it yields null the second test does not hold and only rows
  // starting inside the weeks remain.
  return " and ((" + a + ".DataInicial between " + seg + " and " + dom + ") or (" + a + ".DataInicial = " + ultima +
         "))";
}

// Monday and Sunday of the week (Monday to Sunday) of a date.
pl::TDateTime SegundaFeira(pl::TDateTime d) { return pl::DateOf(d) - (pl::DayOfTheWeek(d) - 1); }
// Days count from 1 on Monday to 7 on Sunday. A Wednesday (3) gives the Monday 2 days before and
// the Sunday 4 days after; a Sunday gives itself.
pl::TDateTime Domingo(pl::TDateTime d) { return pl::DateOf(d) + (7 - pl::DayOfTheWeek(d)); }

// The rows of a reduction motive are left out, whatever the calculation.
std::string ExcluirMotivosReducao(const std::string& alias) {
  // NOT EXISTS keeps a row whose CODIGOMOTIVO is null or has no MOTIVO row, which an inner join or
  // a NOT IN over a null would lose. The text starts with AND, so it must follow an existing
  // condition.
  return " AND NOT EXISTS(SELECT 1  FROM MOTIVO M WHERE M.CODIGOMOTIVO = " + alias +
         ".CODIGOMOTIVO  AND M.TIPOALTERACAO in " + ListaSQL(TiposAlteracaoMotivoReducao) + ")";
}

bool Entre(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (v == x) return true;
  return false;
}

// The contract's salary row (alias `alias`) of the latest date up to
// `referencia` and, of that date, the greatest SEQ; `motivo` gives the
// reduction filter of an alias. Firebird answers the correlated form from the
// primary key, row by row; PostgreSQL reads the salary table whole for each
// contract there, so on it the rows are picked once for the run's contracts.
std::string UltimoSalarioAte(const std::string& alias, pl::TDateTime referencia,
                             const std::function<std::string(const std::string&)>& motivo) {
  const std::string ate = pl::DataParaSQL(referencia);
  // The date is settled first and the greatest SEQ is taken only within it, since a greater SEQ
  // may belong to another date. The reduction filter is needed at both levels: with a normal row
  // of 10/01 and a reduction row of 10/03, filtering only the outer one would settle on 10/03 and
  // then find nothing. This form carries its own %0:d, so the result has to go through the same
  // placeholder filling as the text around it.
  if (pl::TipoConDoProcesso() == pl::TTipoCon::PostgreSQL)
    return "(" + alias + ".CodigoEmpresa, " + alias + ".CodigoFuncContr, " + alias + ".DataInicial, " + alias +
           ".SEQ) in (select SU.CodigoEmpresa, SU.CodigoFuncContr, SU.DataInicial, max(SU.SEQ) "
           "from (select ST.CodigoEmpresa, ST.CodigoFuncContr, max(SX.DataInicial) as DataInicial "
           "from CLCFOLHA ST join FuncSalario SX on SX.CodigoEmpresa = ST.CodigoEmpresa "
           "and SX.CodigoFuncContr = ST.CodigoFuncContr where ST.IDCalculo = %0:d and SX.DataInicial <= " +
           ate + motivo("SX") +
           " group by ST.CodigoEmpresa, ST.CodigoFuncContr) SD "
           "join FuncSalario SU on SU.CodigoEmpresa = SD.CodigoEmpresa and SU.CodigoFuncContr = SD.CodigoFuncContr "
           "where SU.DataInicial = SD.DataInicial" +
           motivo("SU") + " group by SU.CodigoEmpresa, SU.CodigoFuncContr, SU.DataInicial)";
  const std::string mesmoFunc =
      "FuS.CodigoEmpresa = " + alias + ".CodigoEmpresa and FuS.CodigoFuncContr = " + alias + ".CodigoFuncContr ";
  // The SEQ subselect refers to the DataInicial of the outer row, which the first condition has
  // already tied to the latest date. Both subselects take the same filter, for otherwise the SEQ
  // of a reduction row could be demanded from a row that the filter excludes.
  return alias + ".DataInicial = (select max(FuS.DataInicial) from FuncSalario FuS where " + mesmoFunc +
         "and FuS.DataInicial <= " + ate + motivo("FuS") + ") and " + alias +
         ".SEQ = (select max(FuS.SEQ) from FuncSalario FuS where " + mesmoFunc + "and FuS.DataInicial = " + alias +
         ".DataInicial" + motivo("FuS") + ")";
}

}  // namespace

// Raises an exception when a text is requested before the container is set, instead of
// dereferencing a null pointer.
TCalculoContainer& TnMoxCalculoSQLCursores::C() const {
  if (FContainer == nullptr) throw pl::Exception("Textos dos cursores do cálculo sem o container do cálculo");
  return *FContainer;
}

// Decides below whether salaries are taken at the start of the period or at its end, and whether
// recorded dates are looked up by vacation or by competence.
bool TnMoxCalculoSQLCursores::EhTipoFerias() const { return Entre(C().FCodigoTipoCalc, {50, 52}); }

// Narrower than the bare test for type 6 in the salary text, as FTipoDctoCompl must be 3 too. When
// true, fixed events are read from the history instead of from the current register.
bool TnMoxCalculoSQLCursores::PeriodoEhDissidioColetivo() const {
  return C().FCodigoTipoCalc == 6 && C().FTipoDctoCompl == 3;
}

// Empty outside provisions and types 20 to 23, so reduction rows take part in the other
// calculations. Callers can append the result without testing it.
std::string TnMoxCalculoSQLCursores::SQLDesconsiderarMotvReducaoJornada(const std::string& Alias) {
  if (!C().FCalculandoProvisao && !Entre(C().FCodigoTipoCalc, {20, 21, 22, 23})) return {};
  return ExcluirMotivosReducao(Alias);
}

// A code of zero or less means that no agreement was chosen and adds no restriction.
std::string TnMoxCalculoSQLCursores::BuscarHistCodigoSindDissidio(const std::string& Alias) {
  if (C().FCodigoSindDissidioEmp <= 0) return {};
  return " and " + Alias + ".CodigoSindDissidioEmp = " + std::to_string(C().FCodigoSindDissidioEmp);
}

// Accepts either the date recorded in histCalculoMensal or the row that satisfies AFiltroOriginal.
// Without a record, max returns null, the equality does not hold and the original filter alone
// decides. The two are joined by OR, so a recorded date that differs from the filter's lets both
// rows through. ATipoFiltro is the connective placed in front, such as " AND ".
std::string TnMoxCalculoSQLCursores::PegarSQLHistCalculoMensal(const std::string& ACampoFiltroOrig,
                                                               const std::string& ACampo, const std::string& AAlias,
                                                               const std::string& AFiltroOriginal,
                                                               const std::string& ATipoFiltro) {
  // Three parentheses stay open here: the whole alternative, the recorded-date test and the
  // subselect. Both branches below have to close them, around the original filter, or the OR would
  // mix with the caller's conditions.
  std::string s = ATipoFiltro + " (( " + ACampoFiltroOrig + " = (select max(H." + ACampo + ") " +
                  "from histCalculoMensal H ";
  if (EhTipoFerias()) {
    // The date recorded with the first receipt of the same vacation.
    s += "where H.CodigoEmpresa = " + AAlias + ".CodigoEmpresa " + "and H.CodigoFuncContr = " + AAlias +
         ".CodigoFuncContr " + "and H.DataInicialFerias = " + pl::DataParaSQL(C().FDataInicial) +
         " and H.SeqReciboFerias = 1 " + " ) ) " + " or ( " + AFiltroOriginal + ")) ";
  } else {
    // The date recorded when the competence was calculated.
    s += "join PeriodoCalculo P on P.CodigoEmpresa = H.CodigoEmpresa and P.CodigoPerCalculo = H.CodigoPerCalculo "
         "where H.CodigoEmpresa = " +
         AAlias + ".CodigoEmpresa " + "and H.CodigoFuncContr = " + AAlias + ".CodigoFuncContr " +
         "and P.Compet = " + pl::DataParaSQL(C().FCompet) + " )) " + " or( " + AFiltroOriginal + " )) ";
  }
  return s;
}

// ---- Salary history ------------------------------------------------------------

std::string TnMoxCalculoSQLCursores::PegarSQLCursorFuncSalario() { return PegarSQLFuncSalario(false); }
std::string TnMoxCalculoSQLCursores::PegarSQLCursorFuncSalarioSemReducao() { return PegarSQLFuncSalario(true); }

// Both salary texts come from here, so a change in how the row is chosen reaches both.
// `semReducao` forces the reduction filter, leaves out two columns, can move the reference date to
// FDataAlteracao, and still picks rows by date when a collective agreement is set.
std::string TnMoxCalculoSQLCursores::PegarSQLFuncSalario(bool semReducao) {
  TCalculoContainer& c = C();
  const int tipo = c.FCodigoTipoCalc;
  // Reduction motives: conditional in the salary text, always out in the
  // text without reductions.
  auto motivo = [&](const std::string& alias) {
    return semReducao ? ExcluirMotivosReducao(alias) : SQLDesconsiderarMotvReducaoJornada(alias);
  };

  // 1. The value: in a collective-agreement payroll the salary paid by event
  // 5002 of the latest monthly or complementary calculation (an hourly
  // salary brought back from its reference); a reference of 0 gives the
  // history salary instead of a division by zero.
  const std::string valor =
      tipo == 6 ? "case when FS.TIPOSALARIO = 5 then cast(coalesce(((CE.ValorEvento / NULLIF(CE.REFEREVENTO, 0))* 60), "
                  "FS.ValorSal) as numeric(18,2)) else coalesce(CE.ValorEvento, FS.ValorSal) end "
                : "FS.ValorSal ";
  std::string s = "select TMP.CodigoEmpresa, FS.CodigoFuncContr, FS.TipoSalario, ";
  // For TIPOSALARIO 5 the event value is divided by its reference and multiplied by 60: 3000.00
  // with a reference of 12000 gives 15.00. A contract without the event has nulls in CE, and
  // coalesce returns the history salary.
  s += "  CAST(" + valor + " AS NUMERIC(18,2)) AS VALORSAL, ";
  s += "FS.ComplSal, FS.AntecSal, FS.DataInicial, FS.SalCarne, FS.SEQ";
  // Added at the end so that DataInicial stays the seventh column, which the final ordering names
  // by position.
  if (!semReducao) s += ", FS.CODIGOSINDDISSIDIOEMP, FS.DATAEFEITO";
  s += " from CLCFOLHA TMP join FuncSalario FS on FS.CodigoEmpresa = TMP.CodigoEmpresa "
       "and FS.CodigoFuncContr = TMP.CodigoFuncContr ";

  // 3. The latest calculation of the competence that paid event 5002.
  if (tipo == 6) {
    // UC keeps only calculations that have event 5002 with a value above zero, so a later one
    // without it does not hide an earlier one: of sequences 10 and 12, with the event only in 10,
    // it picks 10. FPC then turns that sequence into the period code by which CalculoEvento is
    // joined. The joins are left joins because a contract without such a calculation must still
    // return its salary.
    s += "left join (select F2.CodigoEmpresa, F2.CodigoFuncContr, max(F2.SEQCALCULO) as SEQCALCULO "
         "from FUNCPERCALCULO F2 join PERIODOCALCULO P2 on P2.CodigoEmpresa = F2.CodigoEmpresa "
         "and P2.CodigoPerCalculo = F2.CodigoPerCalculo "
         "where P2.CodigoTipoCalc in " +
         ListaSQL(TiposCalculoSalarioAntesDissidio) + " and P2.Compet = " + pl::DataParaSQL(c.FCompet) +
         " and exists(select 1 from CalculoEvento C2 where C2.CodigoEmpresa = F2.CodigoEmpresa "
         "and C2.CodigoFuncContr = F2.CodigoFuncContr and C2.CodigoPerCalculo = F2.CodigoPerCalculo "
         "and C2.CodigoEvento = 5002 and C2.ValorEvento > 0) "
         "group by F2.CodigoEmpresa, F2.CodigoFuncContr) UC on UC.CodigoEmpresa = TMP.CodigoEmpresa "
         "and UC.CodigoFuncContr = TMP.CodigoFuncContr "
         "left join FUNCPERCALCULO FPC on FPC.CodigoEmpresa = UC.CodigoEmpresa "
         "and FPC.CodigoFuncContr = UC.CodigoFuncContr and FPC.SEQCALCULO = UC.SEQCALCULO "
         "left join CalculoEvento CE on CE.CodigoEmpresa = FPC.CodigoEmpresa "
         "and CE.CodigoFuncContr = FPC.CodigoFuncContr and CE.CodigoPerCalculo = FPC.CodigoPerCalculo "
         "and CE.CodigoEvento = 5002 ";
  }

  // 4.
  s += " where TMP.IDCalculo = %0:d %1:s " + BuscarHistCodigoSindDissidio("FS");

  // 5. Which history row.
  const std::string mesmoFunc = "FuS.CodigoEmpresa = FS.CodigoEmpresa and FuS.CodigoFuncContr = FS.CodigoFuncContr ";
  auto escolhaNormal = [&](pl::TDateTime referencia) { return " " + UltimoSalarioAte("FS", referencia, motivo); };
  // A later receipt repeats the salary of the first one only when FPercentualReciboFerias is 0;
  // otherwise the row is chosen by the rules for the other calculations.
  const bool reciboPosterior = EhTipoFerias() && c.FSeqReciboFerias > 1 && c.FPercentualReciboFerias == 0;
  const bool comDissidio = c.FCodigoSindDissidioEmp > 0;
  // A vacation uses the salary in force on its first day, so for one from the 10th to the 29th a
  // raise on the 20th is ignored. Provisions and the other types look at the end of the period and
  // would take it.
  pl::TDateTime referencia = (EhTipoFerias() && !c.FCalculandoProvisao) ? c.FDataInicial : c.FDataFinal;
  // Must come after the general choice, which it replaces for types 5 and 61 under a collective
  // agreement.
  if (semReducao && comDissidio && Entre(tipo, {5, 61})) referencia = c.FDataAlteracao;

  // The order of these branches is a rule, as the first that applies wins. The later receipt goes
  // before the agreement and the effect date because its salary is already fixed in the history;
  // if no first receipt is recorded, the equality fails and the contract returns no row. The
  // agreement branch returns several rows per contract, while the branches after it narrow them by
  // date and SEQ.
  if (reciboPosterior) {
    // The salary of the first receipt of the same vacation.
    s += " and FS.DataInicial = (select max(H.DATASALARIO) from histCalculoMensal H "
         "where H.CodigoEmpresa = FS.CodigoEmpresa and H.CodigoFuncContr = FS.CodigoFuncContr "
         "and H.DataInicialFerias = " +
         pl::DataParaSQL(c.FDataInicial) +
         " and H.SeqReciboFerias = 1)"
         " and FS.SEQ = (select max(H.SEQFUNCSALARIO) from histCalculoMensal H "
         "where H.CodigoEmpresa = FS.CodigoEmpresa and H.CodigoFuncContr = FS.CodigoFuncContr "
         "and H.DataSalario = FS.DataInicial)";
  } else if (comDissidio && !semReducao) {
    // Every salary row of that collective agreement.
  } else if (c.CalcularHistoricoPelaDataEfeito()) {
    // The search by effect date looks at rows that start in the month of FDataHomolog, from its
    // first to its last day, not in the month of the period being calculated.
    const pl::TDateTime inicioMes = pl::StartOfTheMonth(c.FDataHomolog);
    const pl::TDateTime fimMes = pl::DateOf(pl::EndOfTheMonth(c.FDataHomolog));
    // Keeps out salaries that take effect after the period or, for type 5 without reductions,
    // after the date of the change.
    const pl::TDateTime limiteEfeito = (semReducao && tipo == 5) ? c.FDataAlteracao : c.FDataFinal;
    const std::string doMes =
        "and FuS.DataInicial between " + pl::DataParaSQL(inicioMes) + " and " + pl::DataParaSQL(fimMes) + " ";
    // Takes the latest effect date up to the limit and, within it, the greatest SEQ. With effect
    // dates 01/03 (SEQ 4 and 5) and 01/05 (SEQ 6) and a limit of 31/03, the row is SEQ 5. The
    // second alternative applies the usual choice by DataInicial when no row of that month has an
    // effect date. The outer parentheses keep both alternatives under the contract filter.
    s += " and ((FS.DataEfeito = (select max(FuS.DataEfeito) from FuncSalario FuS where " + mesmoFunc + doMes +
         "and FuS.DataEfeito <= " + pl::DataParaSQL(limiteEfeito) + motivo("FuS") + ")" +
         " and FS.SEQ = (select max(FuS.SEQ) from FuncSalario FuS where " + mesmoFunc + doMes +
         "and FuS.DataEfeito = FS.DataEfeito" + motivo("FuS") + "))" +
         " or (not exists(select 1 from FuncSalario FuS where " + mesmoFunc + doMes +
         "and FuS.DataEfeito is not null) and " + escolhaNormal(referencia) + "))";
  } else {
    s += " and " + escolhaNormal(referencia);
  }

  // 6.
  s += " order by 1, 2, 7";
  return s;
}

// Finds retroactive changes that would lower a salary already in force. If the current row starts
// on 10/05 with effect from 01/03 at 1900, a row of 01/04 at 2000 is returned. Rows are compared
// only within the same TipoSalario, a null DataEfeito matches nothing, and a contract may return
// more than one earlier row. The current row follows the date choice of the salary cursor, without
// its agreement and effect-date rules.
std::string TnMoxCalculoSQLCursores::PegarSQLCursorFuncionarioSalarioAnteriorMaiorQueAtual() {
  TCalculoContainer& c = C();
  const pl::TDateTime referencia = (EhTipoFerias() && !c.FCalculandoProvisao) ? c.FDataInicial : c.FDataFinal;
  return "select TMP.CodigoEmpresa, TMP.CodigoFuncContr, FSAnt.ValorSal as ValorSalAnterior, "
         "FSAtual.ValorSal as ValorSalAtual "
         "from CLCFOLHA TMP "
         "join FuncSalario FSAtual on FSAtual.CodigoEmpresa = TMP.CodigoEmpresa "
         "and FSAtual.CodigoFuncContr = TMP.CodigoFuncContr "
         "join FuncSalario FSAnt on FSAnt.CodigoEmpresa = FSAtual.CodigoEmpresa "
         "and FSAnt.CodigoFuncContr = FSAtual.CodigoFuncContr and FSAnt.TipoSalario = FSAtual.TipoSalario "
         "and FSAnt.DataInicial between FSAtual.DataEfeito and FSAtual.DataInicial "
         "and FSAnt.ValorSal > FSAtual.ValorSal "
         "where TMP.IDCalculo = %0:d %1:s and FSAtual.TipoSalario in (1, 2, 3, 5) and " +
         UltimoSalarioAte("FSAtual", referencia,
                          [this](const std::string& a) { return SQLDesconsiderarMotvReducaoJornada(a); }) +
         " order by 1, 2";
}

// ---- Working hours and schedules ---------------------------------------------------

std::string TnMoxCalculoSQLCursores::UltimaAntes(const std::string& a, const std::string& seg, bool semReducao) {
  // Scalar subselect with the start of the latest schedule up to Monday `seg`, or null if there is
  // none. With a normal schedule from 01/02 and a reduction from 01/04, a Monday of 05/05 gives
  // 01/04, or 01/02 with `semReducao`. In that mode the inner join to MOTIVO also requires the row
  // to have a registered motive, unlike the NOT EXISTS filter.
  return "(select max(B.DataInicial) from FuncEscala B" +
         std::string(semReducao ? " join MOTIVO MB on MB.CodigoMotivo = B.CodigoMotivo" : "") +
         " where B.CodigoEmpresa = " + a + ".CodigoEmpresa and B.CodigoFuncContr = " + a +
         ".CodigoFuncContr and B.DataInicial <= " + seg +
         (semReducao ? " and MB.TipoAlteracao not in " + ListaSQL(TiposAlteracaoMotivoReducao)
                     : SQLDesconsiderarMotvReducaoJornada("B")) +
         ")";
}

// Returns one or two fragments that begin at "from", so each caller puts its own select list in
// front and may refer to TMP and A. The period is widened to whole weeks: 01/05/2024 to 31/05/2024
// becomes 29/04 to 02/06.
std::vector<std::string> TnMoxCalculoSQLCursores::EscalasEmVigorHorario() {
  TCalculoContainer& c = C();
  const std::string seg = pl::DataParaSQL(SegundaFeira(c.FDataInicial));
  const std::string dom = pl::DataParaSQL(Domingo(c.FDataFinal));
  const std::string escalas =
      "from CLCFOLHA TMP "
      "join FuncEscala A on A.CodigoEmpresa = TMP.CodigoEmpresa and A.CodigoFuncContr = TMP.CodigoFuncContr "
      "where TMP.IDCalculo = %0:d %1:s ";
  std::vector<std::string> r = {escalas + SQLDesconsiderarMotvReducaoJornada("A") +
                                NasSemanasOuUltima("A", seg, dom, UltimaAntes("A", seg, false))};
  // December payroll and terminations also take the schedule in force
  // before a reduction.
  const bool dezembro = pl::MonthOf(c.FCompet) == 12;
  // Types 60 and 61 take the second fragment in any month, type 1 only in December.
  // EscalasEmVigorEscala has its own, wider list of December types, so a change here does not
  // reach it.
  if ((dezembro && c.FCodigoTipoCalc == 1) || Entre(c.FCodigoTipoCalc, {60, 61}))
    r.push_back(escalas + NasSemanasOuUltima("A", seg, dom, UltimaAntes("A", seg, true)));
  return r;
}

std::string TnMoxCalculoSQLCursores::PegarSQLCursorHorario() {
  // The schedules in force are picked once per contract; only then are
  // their days and working hours joined, once per schedule.
  auto horarios = [](const std::string& escalasEmVigor) {
    // EscalaDetalhe repeats a working hour on many days, and grouping by all eight columns leaves
    // it once per detail row. A new column must enter the group by as well. The left join keeps a
    // working hour without details, with Seq and times null.
    return "select ho.CodigoHorario, dh.Seq, ho.TipoHorario, dh.HoraEntrada, dh.HoraSaida, ho.IntraJornada, "
           "ho.HORASINTRAJORDIURNA, ho.HORASINTRAJORNOTURNA from (select distinct A.CodigoEscala " +
           escalasEmVigor +
           ") AE join EscalaDetalhe ds on ds.CodigoEscala = AE.CodigoEscala "
           "join Horario ho on ho.CodigoHorario = ds.CodigoHorario "
           "left join HorarioDetalhe dh on dh.CodigoHorario = ho.CodigoHorario "
           "group by 1, 2, 3, 4, 5, 6, 7, 8";
  };
  std::string s;
  // Each fragment repeats %0:d and %1:s; because they are numbered, one argument fills all
  // repetitions. UNION drops the rows found by both fragments, and the ordering added afterwards
  // applies to the whole result.
  for (const std::string& escalas : EscalasEmVigorHorario()) s += (s.empty() ? "" : " UNION ") + horarios(escalas);
  s += " order by 1, 2";
  return s;
}

// Returns two texts in a fixed order: first contract to schedule, then schedule to working hour.
// Contracts sharing a schedule thus do not repeat its working hours. They use the fragments of
// PegarSQLCursorHorario, so the links refer to the same schedules that it loads.
std::vector<std::string> TnMoxCalculoSQLCursores::PegarSQLVinculoHorario() {
  std::string contratos, horarios;
  for (const std::string& escalas : EscalasEmVigorHorario()) {
    // Taken before `contratos` grows, so that both texts receive the same separator in each pass.
    const char* uniao = contratos.empty() ? "" : " UNION ";
    contratos += uniao + ("select distinct TMP.CodigoEmpresa, TMP.CodigoFuncContr, A.CodigoEscala " + escalas);
    horarios += uniao +
                ("select distinct ds.CodigoEscala, ds.CodigoHorario from (select distinct A.CodigoEscala " + escalas +
                 ") AE join EscalaDetalhe ds on ds.CodigoEscala = AE.CodigoEscala");
  }
  return {contratos, horarios};
}

// Counterpart of EscalasEmVigorHorario with alias FE. These fragments carry only %0:d, so a filter
// passed as %1:s does not narrow them.
std::vector<std::string> TnMoxCalculoSQLCursores::EscalasEmVigorEscala() {
  TCalculoContainer& c = C();
  const std::string seg = pl::DataParaSQL(SegundaFeira(c.FDataInicial));
  const std::string dom = pl::DataParaSQL(Domingo(c.FDataFinal));
  const std::string escalas =
      "from CLCFOLHA TMP "
      "join FuncEscala FE on FE.CodigoEmpresa = TMP.CodigoEmpresa and FE.CodigoFuncContr = TMP.CodigoFuncContr "
      "where TMP.IDCalculo = %0:d ";
  std::vector<std::string> r = {escalas + SQLDesconsiderarMotvReducaoJornada("FE") +
                                NasSemanasOuUltima("FE", seg, dom, UltimaAntes("FE", seg, false))};
  const bool dezembro = pl::MonthOf(c.FCompet) == 12;
  // Unlike the working hours version, this adds only the last schedule before the reduction, not
  // those starting in the weeks of the period.
  if ((dezembro && Entre(c.FCodigoTipoCalc, {1, 5, 6, 7})) || Entre(c.FCodigoTipoCalc, {60, 61}))
    // The schedule in force before a reduction.
    r.push_back(escalas + " and FE.DataInicial = " + UltimaAntes("FE", seg, true));
  return r;
}

std::string TnMoxCalculoSQLCursores::PegarSQLCursorEscala() {
  // The schedules in force are picked once per contract; only then are
  // their days joined, once per schedule.
  auto dias = [](const std::string& escalasEmVigor) {
    // A schedule without days disappears through the inner join to EscalaDetalhe, while one
    // without an Escala row keeps its days with null workloads.
    return "select EV.CodigoEscala, ds.Data, es.CargaHorMensal, es.CargaHorSemanal, es.CargaHorDiaria, "
           "es.TabelaFeriado, es.CodigoTabFeriado, ds.CodigoHorario, ds.Turno, es.CodigoSelecao from (select distinct "
           "FE.CodigoEscala " +
           escalasEmVigor +
           ") EV left join Escala es on es.CodigoEscala = EV.CodigoEscala "
           "join EscalaDetalhe ds on ds.CodigoEscala = EV.CodigoEscala "
           "group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10";
  };
  // The outer distinct is what removes repetitions between fragments: they are joined by UNION
  // ALL, and a schedule in force both with and without reductions comes from both.
  std::string s =
      "select distinct CodigoEscala, Data, CargaHorMensal, CargaHorSemanal, CargaHorDiaria, TabelaFeriado, "
      "CodigoTabFeriado, CodigoHorario, Turno, CodigoSelecao from ( ";
  const std::vector<std::string> escalas = EscalasEmVigorEscala();
  for (size_t i = 0; i < escalas.size(); ++i) s += (i ? " UNION ALL " : "") + dias(escalas[i]);
  s += " ) CE order by 1, 2";
  return s;
}

// Contract to schedule pairs for the rows of PegarSQLCursorEscala, from the same fragments. UNION
// removes pairs found twice; the text sets no order, so readers cannot count on one.
std::string TnMoxCalculoSQLCursores::PegarSQLVinculoEscala() {
  std::string s;
  for (const std::string& escalas : EscalasEmVigorEscala())
    s += (s.empty() ? "" : " UNION ") + ("select distinct TMP.CodigoEmpresa, TMP.CodigoFuncContr, FE.CodigoEscala " + escalas);
  return s;
}

std::string TnMoxCalculoSQLCursores::PegarSQLCursorFuncEscala() { return PegarSQLFuncEscala(false); }
std::string TnMoxCalculoSQLCursores::PegarSQLCursorFuncEscalaSemReducao() { return PegarSQLFuncEscala(true); }

// Returns the schedule in force on the Monday of the first week and those starting during the
// period's weeks. For vacations and collective agreements the recorded date is accepted as well,
// and the schedules starting in those weeks are not added.
std::string TnMoxCalculoSQLCursores::PegarSQLFuncEscala(bool semReducao) {
  TCalculoContainer& c = C();
  const std::string seg = pl::DataParaSQL(SegundaFeira(c.FDataInicial));
  const std::string dom = pl::DataParaSQL(Domingo(c.FDataFinal));
  const bool historico = c.PeriodoEhDissidioColetivoOUFerias();
  auto motivo = [&](const std::string& alias) {
    return semReducao ? ExcluirMotivosReducao(alias) : SQLDesconsiderarMotvReducaoJornada(alias);
  };
  std::string s;
  if (c.FUtilCalcProfNovo) {
    // Teachers: the latest teacher schedule, and those starting in the
    // period's weeks.
    const std::string base =
        "from CLCFOLHA TMP join FuncEscalaProf A on A.CodigoEmpresa = TMP.CodigoEmpresa "
        "and A.CodigoFuncContr = TMP.CodigoFuncContr where TMP.IDCalculo = %0:d ";
    const std::string filtro =
        "A.DataInicial = (select max(B.DataInicial) from FuncEscalaProf B "
        "where B.CodigoEmpresa = A.CodigoEmpresa and B.CodigoFuncContr = A.CodigoFuncContr "
        "and B.DataInicial <= " +
        seg + ")";
    s = "select A.CodigoEmpresa, A.CodigoFuncContr, A.DataInicial, 1 as CodigoEscala " + base +
        (historico ? PegarSQLHistCalculoMensal("A.DataInicial", "DataEscala", "TMP", filtro, " AND ")
                   : " AND " + filtro);
    // Here CodigoEscala is a constant that tells the halves apart: 1 for the row in force, 0 for
    // one starting in the weeks. Since union only merges identical rows, a row starting on that
    // Monday comes back with both values.
    if (!historico)
      s += " union select A.CodigoEmpresa, A.CodigoFuncContr, A.DataInicial, 0 as CodigoEscala " + base +
           " AND A.DataInicial between " + seg + " and " + dom;
  } else {
    const std::string base =
        "from CLCFOLHA TMP join FuncEscala A on A.CodigoEmpresa = TMP.CodigoEmpresa "
        "and A.CodigoFuncContr = TMP.CodigoFuncContr where TMP.IDCalculo = %0:d ";
    // The motive filter belongs inside the subselect as well as on A. If the latest row is a
    // reduction, filtering only A would keep its date as the maximum and then discard the row,
    // leaving the contract without a schedule.
    const std::string filtro =
        "A.DataInicial = (select max(B.DataInicial) from FuncEscala B "
        "where B.CodigoEmpresa = A.CodigoEmpresa and B.CodigoFuncContr = A.CodigoFuncContr "
        "and B.DataInicial <= " +
        seg + motivo("B") + ")";
    s = "select A.CodigoEmpresa, A.CodigoFuncContr, A.DataInicial, A.CodigoEscala " + base + motivo("A") +
        (historico ? PegarSQLHistCalculoMensal("A.DataInicial", "DataEscala", "TMP", filtro, " AND ")
                   : " AND " + filtro);
    // A schedule starting on the Monday satisfies both halves, but its rows are identical and
    // union returns it once.
    if (!historico)
      s += " union select A.CodigoEmpresa, A.CodigoFuncContr, A.DataInicial, A.CodigoEscala " + base +
           motivo("A") + " AND A.DataInicial between " + seg + " and " + dom;
  }
  s += " order by 1, 2, 3";
  return s;
}

std::string TnMoxCalculoSQLCursores::PegarSQLCursorMediasReducao() {
  // Not limited to the competence: reductions from other months come too, with their dates for the
  // reader to compare.
  return "select R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.DATAINICIAL, R.DATAFINAL "
         "from CLCFOLHA TMP join REDUCAOCONTRATOTRABALHO R on R.CODIGOEMPRESA = TMP.CODIGOEMPRESA "
         "and R.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
         "where TMP.IDCalculo = %0:d %1:s and R.TIPOADESAO in (1, 3) order by 1, 2, 3";
}

// ---- Judicial pensions -------------------------------------------------------------

std::string TnMoxCalculoSQLCursores::PegarSQLCursorPensaoJud() {
  // Valid on the last day of the competence month.
  const std::string ultimoDia = pl::DataParaSQL(pl::EndOfTheMonth(C().FCompet));
  // A null start or end leaves that side open. Only the last day counts: for May, a pension that
  // ended on 20/05 is left out altogether, while one starting on 31/05 is included.
  return "select Distinct P.CodigoEmpresa, P.CodigoFuncContr, P.CodigoBenef, P.TipoPgto, P.PercValor, "
         "P.DescNormal, P.Desc13, P.Desc13Adto, P.DescFerias, P.DescontaIRRF, P.DESCADTOSALARIAL, P.QUOTASSALFAM, "
         "P.NOMEBENEF, P.DESC13INDENIZADO "
         "from CLCFOLHA TMP join PensaoJud P on P.CodigoEmpresa = TMP.CodigoEmpresa "
         "and P.CodigoFuncContr = TMP.CodigoFuncContr "
         "where TMP.IDCalculo = %0:d %1:s "
         "and (" +
         ultimoDia + " >= P.DataInicial or P.DataInicial is null) and (" + ultimoDia +
         " <= P.DataFinal or P.DataFinal is null) order by 1, 2, 3";
}

std::string TnMoxCalculoSQLCursores::PegarSQLCursorPensaoJudEv() {
  // Has no validity test, so it may bring events of beneficiaries that PegarSQLCursorPensaoJud
  // leaves out for the month. An event without an Evento row stays, with CodigoEstrut null.
  return "select PE.CodigoEmpresa, PE.CodigoFuncContr, PE.CodigoBenef, PE.SinalEvento, PE.CodigoEvento, "
         "PE.Descontar, E.CodigoEstrut "
         "from CLCFOLHA TMP join PensaoJudEv PE on PE.CodigoEmpresa = TMP.CodigoEmpresa "
         "and PE.CodigoFuncContr = TMP.CodigoFuncContr "
         "left join Evento E on E.CodigoEvento = PE.CodigoEvento "
         "where TMP.IDCalculo = %0:d %1:s order by 1, 2, 3";
}

// ---- Fixed events and legal processes ----------------------------------------------

std::string TnMoxCalculoSQLCursores::PegarSQLCursorEventoFixo() {
  TCalculoContainer& c = C();
  const std::string compet = pl::DataParaSQL(c.FCompet);
  // Both texts return the same fifteen columns in the same order, so one reader serves both; a
  // column added to one must be added to the other. Here the competence of the recorded period
  // fills COMPET and COMPETFINAL, and an event recorded in several calculations of the competence
  // comes once for each.
  if (PeriodoEhDissidioColetivo()) {
    // The fixed events recorded with the calculations of the competence.
    return "select TMP.CodigoEmpresa, HEF.CodigoFuncContr, E.CodigoEstrut, HEF.CodigoEvento, HEF.ReferEvento, "
           "HEF.ValorEvento, HEF.CodigoOutEmp, HEF.CodigoCentroCusto, E.CodigoProced, HEF.CodigoProfTipoAula, "
           "PTA.DescrProfTipoAula, coalesce(HEF.CodigoBenef, 0) as CodigoBenef, HEF.SEQ, PC.COMPET, "
           "PC.COMPET as COMPETFINAL "
           "from CLCFOLHA TMP "
           "join FUNCPERCALCULO FPC on FPC.CodigoEmpresa = TMP.CodigoEmpresa "
           "and FPC.CodigoFuncContr = TMP.CodigoFuncContr "
           "join PERIODOCALCULO PC on PC.CodigoEmpresa = FPC.CodigoEmpresa "
           "and PC.CodigoPerCalculo = FPC.CodigoPerCalculo and PC.Compet = " +
           compet +
           " join HISTEVENTOFIXO HEF on HEF.CodigoEmpresa = FPC.CodigoEmpresa "
           "and HEF.CodigoFuncContr = FPC.CodigoFuncContr and HEF.CodigoPerCalculo = FPC.CodigoPerCalculo "
           "join Evento E on E.CodigoEvento = HEF.CodigoEvento "
           "left join ProfTipoAula PTA on PTA.CodigoProfTipoAula = HEF.CodigoProfTipoAula "
           "where TMP.IDCalculo = %0:d order by 1, 2, 3, 4";
  }
  // A null initial or final competence leaves that side open, and both limits are inclusive. An
  // event without a class type stays through the left join, and a null beneficiary becomes 0.
  return "select TMP.CodigoEmpresa, EF.CodigoFuncContr, E.CodigoEstrut, EF.CodigoEvento, EF.ReferEvento, "
         "EF.ValorEvento, EF.CodigoOutEmp, EF.CodigoCentroCusto, E.CodigoProced, EF.CodigoProfTipoAula, "
         "PTA.DescrProfTipoAula, coalesce(EF.CodigoBenef, 0) as CodigoBenef, EF.SEQ, "
         "EF.CompetInicial as COMPET, EF.CompetFinal as COMPETFINAL "
         "from CLCFOLHA TMP "
         "join EventoFixo EF on EF.CodigoEmpresa = TMP.CodigoEmpresa and EF.CodigoFuncContr = TMP.CodigoFuncContr "
         "join Evento E on E.CodigoEvento = EF.CodigoEvento "
         "left join ProfTipoAula PTA on PTA.CodigoProfTipoAula = EF.CodigoProfTipoAula "
         "where TMP.IDCalculo = %0:d "
         "and (EF.CompetInicial <= " +
         compet + " or EF.CompetInicial is null) and (EF.CompetFinal >= " + compet +
         " or EF.CompetFinal is null) order by 1, 2, 3, 4";
}

std::string TnMoxCalculoSQLCursores::PegarSQLCursorEventoProcesso(pl::TDateTime ADataFiltro, int ASimulado) {
  std::string validade;
  // With ASimulado 3 the filter date is ignored and only processes ending exactly on 31/12/1899
  // qualify. For other values the process must be valid at ADataFiltro, time of day included, with
  // a null end as still open.
  if (ASimulado == 3)
    validade = "P.DataFinalVal = " + pl::DataParaSQL(pl::EncodeDate(1899, 12, 31));
  else
    validade = "P.DataInicialVal <= " + DataHora(ADataFiltro) + " and (P.DataFinalVal >= " + DataHora(ADataFiltro) +
               " or P.DataFinalVal is null)";
  // CLCFOLHA is tested with exists because the run may hold many contracts of one company, and a
  // join would repeat each process for them. For each process and incidence type the latest
  // version up to the competence counts: of versions from 01/01 and 01/06, May uses the first.
  return "select EP.CODIGOEMPRESA, EPD.CODIGOEVENTO, EP.TIPOINCIDENCIA, EPD.INCIDMENSAL, EPD.INCID13, "
         "EPD.INCIDFERIAS, EPD.INCIDLUCRO, EP.ABRANGENCIADECISAO "
         "from PROCESSOJUDADM P "
         "join EVENTOPROCESSO EP on EP.CODIGOEMPRESA = P.CODIGOEMPRESA "
         "and EP.CODIGOPROCESSOJUDADM = P.CODIGOPROCESSOJUDADM "
         "join EVENTOPROCESSODET EPD on EPD.CODIGOEMPRESA = EP.CODIGOEMPRESA "
         "and EPD.CODIGOPROCESSOJUDADM = EP.CODIGOPROCESSOJUDADM and EPD.TIPOINCIDENCIA = EP.TIPOINCIDENCIA "
         "and EPD.DATAINICIAL = EP.DATAINICIAL "
         "where exists(select 1 from CLCFOLHA TMP where TMP.IDCalculo = %0:d "
         "and TMP.CodigoEmpresa = P.CODIGOEMPRESA) "
         "and EP.DATAINICIAL = (select max(E2.DATAINICIAL) from EVENTOPROCESSO E2 "
         "where E2.CODIGOEMPRESA = EP.CODIGOEMPRESA and E2.CODIGOPROCESSOJUDADM = EP.CODIGOPROCESSOJUDADM "
         "and E2.TIPOINCIDENCIA = EP.TIPOINCIDENCIA and E2.DATAINICIAL <= " +
         pl::DataParaSQL(C().FCompet) + ") and " + validade + " group by 1, 2, 3, 4, 5, 6, 7, 8 order by 1, 2, 3";
}

// ---- Intermittent hours history ------------------------------------------------------

std::string TnMoxCalculoSQLCursores::PegarSQLAtualizarHistoricoCalculoIntermitente() {
  // One source row per convocation and competence: a receipt paid in
  // several sequences must not match the same row twice.
  const std::string origem =
      "select distinct RI.CodigoEmpresa, RI.CodigoFuncContr, RI.CodigoConvocacao, RI.Compet, "
      "CAST(%0:d AS SMALLINT) AS STATUS, "
      "CAST(case when %1:d > 0 then %1:d else null end AS INTEGER) AS CodigoPerCalculo "
      "from CLCFOLHA TMP join RECIBOINTERMITENTE RI on RI.CodigoEmpresa = TMP.CodigoEmpresa "
      "and RI.CodigoFuncContr = TMP.CodigoFuncContr %2:s";
  // The placeholders have their own meaning in this text: %0:d is the status to write, not
  // IDCalculo, %1:d the period code and %2:s the end of the query, where any restriction to the
  // run has to come. A period code of zero or less becomes null.
  pl::TMergeUpsert m(pl::TipoConDoProcesso(), "FUNCCONTRINTERMHSCALC", "D", "", origem);
  // O is the source and D the history table. The four columns of the match are the ones that
  // identify a source row, apart from the constant status and period, so the distinct above leaves
  // at most one source row per target. On a match both values are overwritten, and a null period
  // clears the stored one.
  m.Merge("O",
          "O.CodigoEmpresa = D.CodigoEmpresa and O.CodigoFuncContr = D.CodigoFuncContr and "
          "O.CodigoConvocacao = D.CodigoConvocacao and O.Compet = D.Compet",
          "", "D.STATUS = O.STATUS,  D.CodigoPerCalculo = O.CodigoPerCalculo");
  return m.toSQL();
}
