// Loaders of the employee records and settings the calculation and the
// personnel notifications read: acquisition periods, vacation programme,
// stability periods, working-time reduction agreements, notices of
// dismissal, preliminary registrations, instalment settings of the periods
// and notification settings.
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialS2190.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Rows of `tabela` (alias A) of the run's employees.
std::string DosFuncionarios(const std::string& colunas, const std::string& tabela, const std::string& resto) {
  // Joins from CLCFOLHA to `tabela` on company and contract, so an employee without rows there
  // yields none. `resto` lands between that join and the where clause and can therefore hold only
  // further joins. The text ends at the where clause, so callers append their order by. It still
  // holds the %0:d and %1:s marks, and the loaders here hand it to ExecutarSQLTemp, not to
  // ExecutarSQL.
  return "select " + colunas + " from CLCFOLHA TMP join " + tabela +
         " A on A.CODIGOEMPRESA = TMP.CODIGOEMPRESA and A.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR " + resto +
         " where TMP.IDCALCULO = %0:d %1:s";
}

}  // namespace

void TmoxOCalculo::CarregarCursorPeriodoAqui() {
  TCalculoContainer& c = *FContainer;
  // Acquisition periods come newest first within a contract, the reverse of the ascending order
  // used by the vacation programme and stability loaders. SITPERIODO orders rows that share a
  // start date. Code that walks this cursor has to expect the latest period first.
  const std::string s = DosFuncionarios(
      "A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAINICIAL, A.DATAFINAL, A.SITPERIODO, A.DIASJAPAGOS, A.DIASABONO, "
      "A.DIASFALTAS, A.DIASAFAST, A.DIASLICREM, A.DIASLICMATERN, A.DIASSERVMILIT, A.DATALIMPGTO, A.CODIGOUSUARIO, "
      "A.ORIGEMDADO",
      "PERIODOAQUIS", "") + " order by A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAINICIAL desc, A.SITPERIODO";
  c.FcurPeriodoAqui = ExecutarSQLTemp(s, "PeriodoAquis", pl::Variant(), true, false, {});
}

// Selected by the companies in FEmpresas, not through CLCFOLHA, so periods without an employee of
// the run are loaded too. The "1 = 1" gives the condition appended by FilterInterval something to
// follow, since that condition brings its own "and".
void TmoxOCalculo::CarregarCursorPeriodoCalculoParc() {
  TCalculoContainer& c = *FContainer;
  c.FcurPeriodoCalculoParc = ExecutarSQL(
      "select P.CODIGOEMPRESA, P.CODIGOPERCALCULO, P.DATAPGTO, P.GERARSALDO from PERIODOCALCULOPARC P where 1 = 1" +
          pl::FilterInterval("P.CODIGOEMPRESA", c.FEmpresas) + " order by 1, 2, 3",
      "PeriodoCalculo", pl::Variant(), true, false);
}

// Same company, period and payment date key as the instalment cursor, with one row per event below
// it. The sort stops at the payment date, so the events of one date come in no guaranteed order.
void TmoxOCalculo::CarregarCursorPeriodoCalculoParcEvento() {
  TCalculoContainer& c = *FContainer;
  c.FcurPeriodoCalculoParcEvento = ExecutarSQL(
      "select P.CODIGOEMPRESA, P.CODIGOPERCALCULO, P.DATAPGTO, P.CODIGOEVENTO from PERIODOCALCULOPARCEVENTO P "
      "where 1 = 1" +
          pl::FilterInterval("P.CODIGOEMPRESA", c.FEmpresas) + " order by 1, 2, 3",
      "PeriodoCalculo", pl::Variant(), true, false);
}

// The most detailed of the three instalment cursors, down to contract and event. Neither of these
// is in the sort, which covers company, period and payment date. The rows cover contracts of the
// companies whether or not they belong to the run.
void TmoxOCalculo::CarregarCursorPeriodoCalculoParcFuncEvento() {
  TCalculoContainer& c = *FContainer;
  c.FcurPeriodoCalculoParcFuncEvento = ExecutarSQL(
      "select P.CODIGOEMPRESA, P.CODIGOPERCALCULO, P.DATAPGTO, P.CODIGOFUNCCONTR, P.CODIGOEVENTO "
      "from PERIODOCALCULOPARCFUNCEVENTO P where 1 = 1" +
          pl::FilterInterval("P.CODIGOEMPRESA", c.FEmpresas) + " order by 1, 2, 3",
      "PeriodoCalculo", pl::Variant(), true, false);
}

void TmoxOCalculo::CarregarCursorProgFerias() {
  TCalculoContainer& c = *FContainer;
  // One row per programmed vacation, oldest acquisition period first. A period split into several
  // vacations gives several rows with the same first three columns, and their order among
  // themselves is not fixed by the sort.
  const std::string s = DosFuncionarios(
      "A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAINICIAL, A.INICPROGFERIAS, A.FIMPROGFERIAS, A.DIASFERIAS, "
      "A.DIASABONO, A.DATAABONO, A.PAGAADTO13, A.DATAPGTO, A.DESCADTO",
      "PROGFERIAS", "") + " order by 1, 2, 3";
  c.FcurProgFerias = ExecutarSQLTemp(s, "ProgFerias", pl::Variant(), true, false, {});
}

void TmoxOCalculo::CarregarCursorFuncEstabil() {
  TCalculoContainer& c = *FContainer;
  // The left join keeps a stability period whose reason is empty or not registered; DESCRMOTIVO
  // and TIPOALTERACAO are then null. An inner join would drop the period itself from the cursor.
  const std::string s = DosFuncionarios(
      "A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAINICIAL, A.DATAFINAL, A.CODIGOESTABIL, A.CODIGOMOTIVO, "
      "A.DATAAFAST, A.SEQAFAST, M.DESCRMOTIVO, M.TIPOALTERACAO",
      "FUNCESTABIL", "left join MOTIVO M on M.CODIGOMOTIVO = A.CODIGOMOTIVO") + " order by 1, 2, 3";
  c.FcurFuncEstabil = ExecutarSQLTemp(s, "FuncEstabil", pl::Variant(), true, false, {});
}

void TmoxOCalculo::CarregarCursorReducaoContratoTrabalho() {
  TCalculoContainer& c = *FContainer;
  // F joins the contract record for the admission date. It is an inner join, so an agreement
  // without its FUNCCONTRATO row does not appear. Agreements of one contract are ordered by
  // agreement date, not by the start of the reduction.
  const std::string s = DosFuncionarios(
      "A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAACORDO, F.DATAADM, A.TIPOADESAO, A.DATAINICIAL, A.DATAFINAL, "
      "A.DURACAO, A.PERCREDUCAO",
      "REDUCAOCONTRATOTRABALHO",
      "join FUNCCONTRATO F on F.CODIGOEMPRESA = A.CODIGOEMPRESA and F.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR") +
      " order by 1, 2, 3";
  c.FcurReducaoContratoTrabalho = ExecutarSQLTemp(s, "ReducaoContratoTrabalho", pl::Variant(), true, false, {});
  // The map is taken from the cursor just loaded, so this line must stay after the assignment
  // above; before it, the map would belong to the previous cursor.
  MapReducaoContratoTrabalho = &c.FcurReducaoContratoTrabalho->Map<TMapReducaoContratoTrabalho>();
}

// The left join leaves CODIGOFUNCCONTRRESCISAO, DATARESC and DATAPGTORESC null while the notice
// has no termination, which is how a reader tells the cases apart. The complement number must
// match as well: a notice with complement 0 does not pick up the termination row of complement 1.
void TmoxOCalculo::CarregarCursorAvisoPrevio() {
  TCalculoContainer& c = *FContainer;
  // Worked notices (1 and 4) of every company, with the termination they belong to.
  c.FcurAvisoPrevio = ExecutarSQL(
      "select A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, R.CODIGOFUNCCONTR as CODIGOFUNCCONTRRESCISAO, A.AVISOPREVIO, "
      "R.DATARESC, A.DATAAVPREVIO, A.CODIGOCAUSA, C.DESCRCAUSA, R.DATAPGTORESC from FUNCAVISOPREVIO A "
      "left join RESCISAO R on R.CODIGOEMPRESA = A.CODIGOEMPRESA and R.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR and "
      "R.COMPLEMENTAR = A.COMPLEMENTAR "
      "left join CAUSADEMISSAO C on C.CODIGOCAUSA = A.CODIGOCAUSA "
      "where A.AVISOPREVIO in (1, 4) order by 1, 2",
      "CurAvisoPrevio", pl::Variant(), true, false);
}

// ---- Notification settings ----------------------------------------------------------------------

namespace {
// The settings columns shared by the system-wide and the company notification cursors.
const std::string kColunasNotificacao =
    "N.NOTFERIAS, N.NOTFERIASQTDDIASANTES, N.NOTBASEAVISOS, N.NOTPERIODOSAVISAR, N.NOTAVISAPROGFERIAS, "
    "N.NOTVENCCONTRATEXP, N.NOTCONSIDCONTARTOEXP, N.NOTHISTEFETIVACAO, N.NOTVENCCNH, "
    "N.NOTCNHQTDDIASANTES, N.NOTCNHCONTNUADA, N.NOTVENCEXAMEMED, N.NOTEXAMEPERIODICOS, "
    "N.NOTEXAMEQTDDIASANTES, N.NOTEXAMERETTRABALHO, N.NOTEXAMEMUDFUNCAO, N.NOTEXAMECONTINUADO, "
    "N.NOTFALTADOC, N.NOTVACINFREQ, N.NOTEVENTOCALC, N.NOTESTABILIDADE, N.NOT30ANTESDATABASE, "
    "N.NOTFERIASDOBRO, N.NOTAVISOPREVIOPROP, N.NOTPERIODOSCONFLIT, N.NOTRETAFAST, "
    "N.NOTRETAFASTQTDDIASANTES, N.NOTDEBITOFOLHA, N.NOTVALIDADESEGUROVIDA, N.NOTSEGVIDAQTDDIASANTES, "
    "N.NOTSEGVIDACONTINUADA, N.NOTPROGFERIASQTDDIASANTES, N.NOTVENCONTEXPQTDDIASANTES, N.NOTAVISOPREVIO, "
    "N.NOTAVISOPREVIOQTDDIASANTES, N.NOTAVISOPREVIORESCISAOCALC, N.NOTDATASINDICATOCATEG, "
    "N.NOTDATASINDCATQTDDIASANTES";
}  // namespace

// Both notification cursors build their select from kColunasNotificacao after two leading columns,
// so a setting has the same position in both: NOTFERIAS is field 2 here and in
// CarregarCursorMoxNotificacaoEmp. A new setting added to the shared list needs its column in both
// tables.
void TmoxOCalculo::CarregarCursorMoxNotificacao() {
  TCalculoContainer& c = *FContainer;
  // Two constant columns keep the layout of the company cursor.
  c.FcurMoxNotificacao = ExecutarSQL(
      "select cast('0' as char(1)) as CODIGOEMPRESA, cast('0' as char(1)) as NOMEEMPRESA, " +
          kColunasNotificacao + " from MOXNOTIFICACAO N order by 1",
      "MoxNotificacao", pl::Variant(), true, false);
}

// A company without a row in MOXNOTIFICACAOEMP is absent from this cursor. No fallback to the
// system-wide settings happens here, so a reader that wants one has to look in FcurMoxNotificacao
// itself.
void TmoxOCalculo::CarregarCursorMoxNotificacaoEmp() {
  TCalculoContainer& c = *FContainer;
  c.FcurMoxNotificacaoEmp = ExecutarSQL(
      "select N.CODIGOEMPRESA, E.NOMEEMPRESA, " + kColunasNotificacao +
          " from MOXNOTIFICACAOEMP N join EMPRESA E on E.CODIGOEMPRESA = N.CODIGOEMPRESA where 1 = 1" +
          pl::FilterInterval("N.CODIGOEMPRESA", c.FEmpresas) + " order by 1",
      "MoxNotificacaoEmp", pl::Variant(), true, false);
}

// ---- Other information of the period ------------------------------------------------------------

void TmoxOCalculo::CarregarPeriodoCalculoOutInf() {
  TCalculoContainer& c = *FContainer;
  // Shared by the first two selects of the union, so that their columns line up. PERIODOFINAL is
  // read twice: once as itself and once as DATAALTERACAO, a date which the third select takes from
  // the agreement.
  const std::string colunasOutInf =
      "select O.CODIGOEMPRESA, O.PERIODOINICIAL, O.PERIODOFINAL, O.DATAHOMOLG, PC.DATAPGTO as DATALIMITEPGTO, "
      "O.PERIODOFINAL as DATAALTERACAO ";
  // Column names come from the first select, so COMPETINI of the agreement is read as
  // PERIODOINICIAL. Union removes equal rows: a period found both as the run's own and through a
  // termination appears once. In the first select, period 12 grouped under 10 is looked up in
  // FUNCPERCALCULO as 10, while an ungrouped period 12 is looked up as 12. The final sort is by
  // company alone.
  const std::string s =
      // The run's period (the employees calculated in it or in its grouping period).
      colunasOutInf +
      "from PERIODOCALCULO PC "
      "join PERIODOCALCULOOUTINF O on O.CODIGOEMPRESA = PC.CODIGOEMPRESA and O.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
      "where PC.CODIGOPERCALCULO = :pCodigoPerCalculo and PC.TIPODCTOCOMPL = :pTipoDctoCompl and exists "
      "(select 1 from CLCFOLHA TMP join FUNCPERCALCULO FPC on FPC.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
      "FPC.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR where TMP.IDCALCULO = %0:d %1:s and "
      "FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA and "
      "FPC.CODIGOPERCALCULO = coalesce(PC.CODIGOPERCALCULOAGRUPADOR, PC.CODIGOPERCALCULO)) "
      "union " +
      // Periods in which the employee has an agreement termination (type 5).
      colunasOutInf +
      "from CLCFOLHA TMP "
      "join RESCISAO R on R.CODIGOEMPRESA = TMP.CODIGOEMPRESA and R.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = R.CODIGOEMPRESA and PC.CODIGOPERCALCULO = R.CODIGOPERCALCULO "
      "join PERIODOCALCULOOUTINF O on O.CODIGOEMPRESA = PC.CODIGOEMPRESA and O.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
      "where TMP.IDCALCULO = %0:d %1:s and R.TIPORESCISAO = 5 "
      "union "
      // The collective agreement of the run.
      "select SDE.CODIGOEMPRESA, SD.COMPETINI, SD.COMPETFIM, SD.DATAHOMOLOGACAO, SDP.DATALIMITEPGTO, "
      "SD.DATAALTERACAO from SINDDISSIDIO SD "
      "join SINDDISSIDIOEMPRESA SDE on SDE.CODIGOSINDDISSIDIOEMP = SD.CODIGOSINDDISSIDIO "
      "join SINDDISSIDIOPARCELA SDP on SDP.CODIGOSINDDISSIDIO = SD.CODIGOSINDDISSIDIO "
      "where SD.CODIGOSINDDISSIDIO = :PCODIGOSINDDISSIDIO" +
      pl::FilterInterval("SDE.CODIGOEMPRESA", c.FEmpresas) + " order by 1";
  // The values follow the order in which the parameters appear in the text: period, document type
  // 3, agreement. Moving a select of the union means reordering them too. The first select gives a
  // row only when the run's period has that document type.
  c.FcurPeriodoCalculoOutInf =
      ExecutarSQLTemp(s, "PeriodoCalculoOutInf", pl::VarArrayOf({c.FCodigoPerCalc, 3, c.FCodigoSindDissidioEmp}),
                      true, false, {});
  MapPeriodoCalculoOutInf = &c.FcurPeriodoCalculoOutInf->Map<TMapPeriodoCalculoOutInf>();
}

// ---- Documents and medical examinations -----------------------------------------------------------

void TmoxOCalculo::CarregarCursorFucnDoc() {
  TCalculoContainer& c = *FContainer;
  // D must exist for the item to appear, while the heading in FUNCDOCUMENTO may be missing and
  // then leaves DESCRFUNCDOCUMENTO null. The document's own start date is renamed DOCDATAINICIAL
  // because DATAINICIAL is already the item's.
  const std::string s =
      DosFuncionarios("A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAINICIAL, A.CODIGODOC, A.DATAENTREGA, D.DESCRICAO, "
                      "D.RESPONSABILIDADE, D.GERAAVISO, D.ADMISSAO, D.DATAINICIAL as DOCDATAINICIAL, "
                      "FD.DESCRICAO as DESCRFUNCDOCUMENTO",
                      "FUNCDOCITEM",
                      "join DOCUMENTO D on D.CODIGODOC = A.CODIGODOC "
                      "left join FUNCDOCUMENTO FD on FD.CODIGOEMPRESA = A.CODIGOEMPRESA and "
                      "FD.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR and FD.DATAINICIAL = A.DATAINICIAL") +
      " order by 1, 2, 3, 4";
  c.FcurFuncDoc = ExecutarSQLTemp(s, "FuncDocumeto", pl::Variant(), true, false, {});
}

// Loads the examination catalogue, then the employees' examinations, then a clone of the latter.
// The clone is released first and rebuilt last, so it does not outlive the cursor whose rows it
// shares.
void TmoxOCalculo::CarregarCursorFuncExameMedico() {
  TCalculoContainer& c = *FContainer;
  c.FcurFuncExameMedicoClone.reset();  // shares the rows being replaced
  c.FcurExameMedico = ExecutarSQL(
      "select E.CODIGOEXAMEMED, E.DESCREXAMEMED, E.MESESRENOV, E.TIPOEXAMEMED from EXAMEMEDICO E order by 1, 2, 3",
      "ExameMedico", pl::Variant(), true, false);
  const std::string s =
      DosFuncionarios("A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.CODIGOEXAMEMED, A.DATAEXAME, A.DATAREALIZADO, "
                      "A.CODIGONATUREXAME, A.EXAMERSPPP, A.RESULTEXAME, A.ALTEREXAME, A.ORIGEMEXAME, A.RESPONSAVEL, "
                      "A.CODIGOEMPRESP, A.CODIGOFUNCCONTRRESP, A.CODIGOTERC, A.CODIGOOUTEMPEMP",
                      "FUNCEXAMEMED", "") +
      " order by A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAEXAME";
  c.FcurFuncExameMedico = ExecutarSQLTemp(s, "FuncExameMedico", pl::Variant(), true, false, {});
  // A second view of the same examinations with its own position and order: the main cursor is
  // sorted by DATAEXAME, the clone by DATAREALIZADO. A search by the date carried out can thus run
  // without disturbing a walk through the main cursor.
  c.FcurFuncExameMedicoClone = pl::CloneCDS(*c.FcurFuncExameMedico, true);
  c.FcurFuncExameMedicoClone->SetIndexFieldNames("CODIGOEMPRESA;CodigoFuncContr;DATAREALIZADO");
}

// Preliminary registrations of the run's companies not yet linked to a
// contract; the company change of the run lists them as warnings.
void TmoxOCalculo::CarregarCursorCadastroPreLiminar() {
  TCalculoContainer& c = *FContainer;
  // The statement is held by the eSocial S-2190 class, so a change of columns or conditions
  // belongs there. No parameter values are passed from here.
  c.FcurCadastrosPreLiminar = ExecutarSQLTemp(pl::TnSQLeSocialS2190::PegarSqlCadastroPreliminarCalculo(),
                                              "CadastrosPreLiminar", pl::Variant(), true, false, {});
}
