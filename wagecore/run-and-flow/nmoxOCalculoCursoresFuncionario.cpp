// Smaller per-employee inputs of the calculation run: assignments to other
// companies, apportionment rules and exceptions, vouchers and loans, meal,
// transport and benefit vouchers, 13th salaries of other periods, the union's
// normative salaries, payroll debits, the FGTS of the previous month, the
// sequence cursors of the alimony, health-plan and IRRF recording, regional
// minimum wages and insurance classes; with the small date, condition and
// stage helpers the other loaders use.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool Entre(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (v == x) return true;
  return false;
}

// Rows of `tabela` (alias `alias`) of the run's employees.
std::string DosFuncionarios(const std::string& colunas, const std::string& tabela, const std::string& alias,
                            const std::string& resto = {}) {
  // The text keeps %0:d and %1:s unfilled for whoever runs it: the run's id and a further piece of
  // SQL after it. It ends inside the where clause, so callers append conditions that begin with
  // "and". What comes in `resto` lands between the join and the where, so it can only be further
  // joins and must end with a space, or it would run into "where".
  return "select " + colunas + " from CLCFOLHA TMP join " + tabela + " " + alias + " on " + alias +
         ".CODIGOEMPRESA = TMP.CODIGOEMPRESA and " + alias + ".CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR " + resto +
         "where TMP.IDCALCULO = %0:d %1:s";
}

// The value of a column of the cursor's current row; Null when the cursor is
// not loaded, empty or shorter, or the column is empty.
pl::Variant ValorColuna(const std::unique_ptr<pl::TnClientDataSet>& ds, int indice) {
  const pl::TField* f = container_linhas::Coluna(ds, indice);
  return f && !f->IsNull() ? f->AsVariant() : pl::Variant();
}

// A date of a typed map's current row; 0 when unbound or empty.
pl::TDateTime DataMapa(const pl::MapField& f) {
  // Zero stands for "no date" in this code, so callers test for a value above 0 before using the
  // result.
  if (!f.Bound() || f.Field()->IsNull()) return 0;
  return f.Field()->AsDateTime();
}

// Whole years from `nascimento` to `data` (the birthday itself counts).
int AnosCompletos(pl::TDateTime nascimento, pl::TDateTime data) {
  // A missing birth date, or one after `data`, gives 0 rather than a negative age.
  if (nascimento <= 0 || data < nascimento) return 0;
  int an, mn, dn, a, m, d;
  pl::DecodeDate(nascimento, an, mn, dn);
  pl::DecodeDate(data, a, m, d);
  int anos = a - an;
  // Takes one year off while the birthday is still ahead in the year of `data`. Born on
  // 29/02/2000, an employee has 18 - 1 = 17 years on 28/02/2018, because day 28 is below 29, and
  // 18 on 01/03/2018.
  if (m < mn || (m == mn && d < dn)) --anos;
  return anos;
}

// The parameter lists of the run's cursors, by name, with the names their
// texts bind and their types.
struct TDefLista {
  std::string_view nome;
  // The order of the items is part of the contract: the loaders fill them by position, as in
  // prm.Items(3), so a new item belongs at the end unless the loaders of that list are renumbered
  // with it.
  std::vector<std::pair<const char*, pl::TFieldType>> itens;
};

const std::vector<TDefLista>& DefinicoesListas() {
  // Built on the first call and shared afterwards. The names must match the ":name" marks in the
  // statements that bind them, and the types decide how a null value is bound.
  static const std::vector<TDefLista> defs = {
      {"prmVale",
       {{"pCompet", pl::ftDate},
        {"pCompetPgtoIni", pl::ftDate},
        {"pCompetPgtoFin", pl::ftDate},
        {"pDataInicial", pl::ftDate},
        {"pDataFinal", pl::ftDate}}},
      {"prmFGTS",
       {{"CodigoEmpresa", pl::ftInteger},
        {"CodigoFuncContr", pl::ftInteger},
        {"CompetIni", pl::ftDate},
        {"CompetFin", pl::ftDate}}},
      {"prmIntervaloData", {{"DataInicial", pl::ftDate}, {"DataFinal", pl::ftDate}}},
      {"prmNormativoDet",
       {{"CodigoSind", pl::ftInteger},
        {"Data", pl::ftDate},
        {"NormatTempoServico", pl::ftBoolean},
        {"NormatIdade", pl::ftBoolean},
        {"NormatCargoFuncao", pl::ftBoolean},
        {"NormatCategoria", pl::ftBoolean},
        {"NormatEscala", pl::ftBoolean},
        {"Meses", pl::ftInteger},
        {"Anos", pl::ftInteger},
        {"CodigoCargo", pl::ftInteger},
        {"CodigoCateg", pl::ftString},
        {"CodigoEscala", pl::ftInteger}}},
      {"prmCalculoPensao",
       {{"CodigoEmpresa", pl::ftInteger}, {"CodigoFuncContr", pl::ftInteger}, {"CodigoBenef", pl::ftInteger}}},
      {"prmCalculoPensaoIns",
       {{"CodigoEmpresa", pl::ftInteger},
        {"CodigoFuncContr", pl::ftInteger},
        {"Seq", pl::ftInteger},
        {"CodigoPerCalculo", pl::ftInteger},
        {"CodigoBenef", pl::ftInteger},
        {"CodigoEstrut", pl::ftString},
        {"DataInicialFerias", pl::ftDate},
        {"SeqReciboFerias", pl::ftInteger},
        {"Complementar", pl::ftInteger},
        {"ValorPensao", pl::ftFloat}}},
      {"prmCalculoFuncPlanoSaude",
       {{"CodigoEmpresa", pl::ftInteger}, {"CodigoFuncContr", pl::ftInteger}, {"CodigoPerCalculo", pl::ftInteger}}},
      {"prmIRRFFolha",
       {{"CodigoEmpresa", pl::ftInteger}, {"CodigoFuncContr", pl::ftInteger}, {"OrigemIRRF", pl::ftInteger}}},
  };
  return defs;
}

// Opens a cursor of a re-run list, or runs the open one again with the
// list's current values.
template <class Abrir>
void AbrirOuReexecutar(std::unique_ptr<pl::TnClientDataSet>& ds, pl::TParams& prm, Abrir abrir) {
  // With the cursor already open, `abrir` is not called, so a statement text built by the caller
  // counts only the first time. Whatever changes from one employee to the next has to travel
  // through the values in `prm`, which must be set before this call.
  if (ds)
    pl::RefreshSQL(*ds, prm, true);
  else
    ds = abrir();
}

}  // namespace

// Hands out the list kept in FParametros, so values set through the returned reference are still
// there at the next call with the same name.
pl::TParams& TmoxOCalculo::ListaParametros(std::string_view nome) {
  pl::TParams& l = FParametros->Lista(nome);
  // The items are added only while the list is empty. Adding them again would duplicate the names
  // and shift nothing visibly, while the values already set would sit in the first copies.
  if (l.Count() > 0) return l;
  for (const TDefLista& d : DefinicoesListas()) {
    // The name is compared without regard to case. A name that is not in the table returns a list
    // with no items, so access by position is valid only for the names defined above.
    if (!pl::SameText(d.nome, nome)) continue;
    for (const auto& [item, tipo] : d.itens) l.Add(item, tipo);
    break;
  }
  return l;
}

// ---- Dates, conditions and stage codes ------------------------------------------------------

std::string TmoxOCalculo::SQLDesconsiderarMotvReducaoJornada(const std::string& alias) {
  // Uses the run's own cursor object when there is one; otherwise a temporary built on the same
  // container answers, so the condition can be asked for before that object is created.
  if (CalculoSQLCursores) return CalculoSQLCursores->SQLDesconsiderarMotvReducaoJornada(alias);
  return TnMoxCalculoSQLCursores(FContainer.get()).SQLDesconsiderarMotvReducaoJornada(alias);
}

pl::TDateTime TmoxOCalculo::PegarDataAtualOuHomologacaoDissidio(pl::TDateTime data) {
  return FContainer->PegarDataAtualOuHomologacaoDissidio(data);
}

int TmoxOCalculo::PegarEtapaCalc() { return FContainer->FCalculandoProvisao ? 10 : 3; }

// Only builds the text; the caller runs it. The two date tests keep each scale that overlaps the
// period, including one without an end. For a period of 01/03 to 31/03, a scale of 10/02 to 05/03
// is kept and one that ended on 28/02 is not.
std::string TmoxOCalculo::PegarSQLFuncEscalaValeTransp() {
  const TCalculoContainer& c = *FContainer;
  return DosFuncionarios("FEVT.CODIGOEMPRESA, FEVT.CODIGOFUNCCONTR, FEVT.DATAINICIAL, FEVT.DATAFINAL, FEVT.CODIGOESCVT",
                         "FUNCESCALAVALETRANSP", "FEVT") +
         " and FEVT.DataInicial <= " + pl::DataParaSQL(c.FDataFinal) + " and( FEVT.DataFinal >= " + pl::DataParaSQL(c.FDataInicial) +
         "  or FEVT.DataFinal is null)  Order by 1, 2, 3 ";
}

// Starts from the period of the calculation and replaces it only for types 40, 41 and 42 with a
// convocation and a bound receipt map. The map is read at its current row, so the receipt must be
// positioned before this is called.
void TmoxOCalculo::PrepararDatasConsultaFuncOutraEmp(pl::TDateTime& inicio, pl::TDateTime& fim) {
  const TCalculoContainer& c = *FContainer;
  inicio = c.FDataInicial;
  fim = c.FDataFinal;
  // An intermittent convocation: the window of its receipt.
  if (Entre(c.FCodigoTipoCalc, {40, 41, 42}) && c.FcodigoConvocacao > 0 && MapReciboIntermitente != nullptr) {
    const pl::TDateTime di = DataMapa(MapReciboIntermitente->DataInicial);
    const pl::TDateTime df = DataMapa(MapReciboIntermitente->DataFinal);
    // Each limit is replaced on its own: a receipt with a start but no end gives its start
    // together with the end of the period.
    if (di > 0) inicio = di;
    if (df > 0) fim = df;
  }
}

// Translates the calculation type into the movement type recorded on the debits. SQLDebitoFolha
// also picks its extra conditions from the result (5, 6, 8, 9 and 23), so a changed code here has
// to be changed there too.
int TmoxOCalculo::PegarTipoMovimento(int codigoTipoCalc) {
  switch (codigoTipoCalc) {
    case 1: case 10: return 1;
    case 5: case 6: case 7: case 9: return 2;
    case 8: return 3;
    case 12: return 14;
    case 15: return 13;
    case 20: case 21: case 22: case 23: return 11;
    case 40: case 41: case 42: return 23;
    case 50: return 5;
    case 52: return 6;
    case 60: return 8;
    case 61: return 9;
    default: return 65535;  // no movement: selects no debit
  }
}

int TmoxOCalculo::PegarTipoMovimentoPensaoJud(const std::string& codigoEstrut) {
  // The structure code must match in full, dots and zeros included. Two codes, 97.02.02 and
  // 97.02.10, lead to the same movement 17, so the result cannot be turned back into a code. A
  // code outside the table gives 0.
  static const std::pair<const char*, int> kTabela[] = {{"97.02.01", 16}, {"97.02.02", 17}, {"97.02.03", 18},
                                                        {"97.02.04", 19}, {"97.02.05", 20}, {"97.02.06", 21},
                                                        {"97.02.10", 17}};
  for (const auto& [estrut, tipo] : kTabela)
    if (codigoEstrut == estrut) return tipo;
  return 0;
}

// ---- Recording sequences and recorded values (re-run per employee) ---------------------------

void TmoxOCalculo::SQLCalculoFuncPlanoSaudeCompl() {
  pl::TParams& prm = ListaParametros("prmCalculoFuncPlanoSaude");
  AbrirOuReexecutar(FContainer->FcurCalculoFuncPlanoSaudeCompl, prm, [&] {
    return ExecutarSQLTemp("CalculoFuncPlanoSaude", "CalculoFuncPlanoSaudeCompl", &prm, true, true, {});
  });
}

void TmoxOCalculo::SQLCalculoPensao() {
  pl::TParams& prm = ListaParametros("prmCalculoPensao");
  AbrirOuReexecutar(FContainer->FcurCalculoPensao, prm,
                    [&] { return ExecutarSQLTemp("CalculoPensao01", "CalculoPensao", &prm, true, true, {}); });
}

// Uses the longer prmCalculoPensaoIns list, not the prmCalculoPensao list of SQLCalculoPensao, so
// setting the values of one has no effect on the other.
void TmoxOCalculo::SQLCalculoPensaoCompl() {
  pl::TParams& prm = ListaParametros("prmCalculoPensaoIns");
  AbrirOuReexecutar(FContainer->FcurCalculoPensaoCompl, prm,
                    [&] { return ExecutarSQLTemp("CalculoPensao03", "CalculoPensaoCompl", &prm, true, true, {}); });
}

void TmoxOCalculo::SQLIRRFFolhaSeq() {
  pl::TParams& prm = ListaParametros("prmIRRFFolha");
  AbrirOuReexecutar(FContainer->FcurIRRFFolhaSeq, prm,
                    [&] { return ExecutarSQLTemp("IRRFFolha01", "IRRFFolhaSeq", &prm, true, true, {}); });
}

// Reads up to two rows for the current employee in one statement, the previous month and the month
// calculated, and re-runs it for each new employee. Unlike the sequence cursors above, it fills
// its own parameters from the container.
void TmoxOCalculo::SQLFGTS() {
  TCalculoContainer& c = *FContainer;
  pl::TParams& prm = ListaParametros("prmFGTS");
  prm.Items(0).SetAsInteger(c.FCodigoEmpresa);
  prm.Items(1).SetAsInteger(c.FCodigoFuncContr);
  // For a competence of 01/01/2024 this gives 01/12/2023. The statement compares competences for
  // equality, so the time part is dropped first.
  prm.Items(2).SetAsDate(pl::IncMonth(pl::DateOf(c.FCompet), -1));
  prm.Items(3).SetAsDate(pl::DateOf(c.FCompet));
  const auto soma = [](const char* coluna) {
    return std::string("cast(sum(I.") + coluna + ") as numeric(18,2)) " + coluna;
  };
  // The zero columns carry the same numeric type as the sums, so both halves of the union agree on
  // the type and scale of each column.
  const std::string zero = "cast(0.0 as numeric(18,2)) ";
  const std::string origem =
      " from IMPOSTOCALCULO I join PERIODOCALCULO PC on PC.CODIGOEMPRESA = I.CODIGOEMPRESA and "
      "PC.CODIGOPERCALCULO = I.CODIGOPERCALCULO where I.CODIGOEMPRESA = :CodigoEmpresa and "
      "I.CODIGOFUNCCONTR = :CodigoFuncContr and I.ComProcesso = '1' and PC.COMPET = ";
  // Because of the grouping, a month without tax rows gives no row at all, not a row of zeros. An
  // employee with nothing in the previous month therefore has the calculated month as the first
  // row, and COMPET tells the two apart.
  const std::string grupo = " group by PC.CODIGOEMPRESA, PC.COMPET";
  const std::string s =
      // The previous month: every FGTS value.
      "select " + soma("VALORFGTSNORM") + ", " + soma("VALORFGTS13") + ", " + soma("VALORADICFGTSNORM") + ", " +
      soma("VALORADICFGTS13") + ", " + soma("BASEFGTSNORM") + ", " + soma("BASEFGTS13") +
      ", PC.CODIGOEMPRESA, PC.COMPET" + origem + ":CompetIni" + grupo +
      " union all "
      // The month calculated: the 13th salary only.
      "select " + zero + "VALORFGTSNORM, " + soma("VALORFGTS13") + ", " + zero + "VALORADICFGTSNORM, " +
      soma("VALORADICFGTS13") + ", " + zero + "BASEFGTSNORM, " + soma("BASEFGTS13") +
      ", PC.CODIGOEMPRESA, PC.COMPET" + origem + ":CompetFin" + grupo + " order by 7, 8";
  // The text is the same for each employee, since the employee and the months are parameters; that
  // is what allows the open cursor to be run again instead of rebuilt.
  AbrirOuReexecutar(c.FcurFGTS, prm, [&] { return ExecutarSQLTemp(s, "FGTS", &prm, true, true, {}); });
  // The ordering by company and competence puts the previous month first when it exists, and the
  // cursor is left on that row after an opening as well as after a re-run.
  c.FcurFGTS->First();
}

// ---- Tables read once per run -----------------------------------------------------------------

void TmoxOCalculo::SQLSalarioMinReg() {
  TCalculoContainer& c = *FContainer;
  pl::TParams& prm = ListaParametros("prmIntervaloData");
  // The list prmIntervaloData is filled by position: item 0 is the start and item 1 the end of the
  // period.
  prm.Items(0).SetAsDate(pl::DateOf(c.FDataInicial));
  prm.Items(1).SetAsDate(pl::DateOf(c.FDataFinal));
  pl::DestruirSQL(c.FcurSalarioMinReg);
  c.FcurSalarioMinReg = ExecutarSQLTemp("SalarioMinReg03", "SalarioMinReg", &prm, true, false, {});
}

void TmoxOCalculo::SQLSeguro() {
  TCalculoContainer& c = *FContainer;
  pl::DestruirSQL(c.FcurSeguro);
  // The cast states which kind of argument the null is, a parameter list and not a Variant, since
  // the call is used with both. This statement takes no parameters.
  c.FcurSeguro = ExecutarSQLTemp("SeguroClasse03", "Seguro", static_cast<const pl::TParams*>(nullptr), true, false, {});
}

// ---- Apportionment ----------------------------------------------------------------------------

void TmoxOCalculo::SQLFuncOutraEmp() {
  TCalculoContainer& c = *FContainer;
  pl::TDateTime inicio = 0, fim = 0;
  // The dates must be prepared before the text is run, because for an intermittent convocation the
  // window is that of the receipt and not that of the period.
  PrepararDatasConsultaFuncOutraEmp(inicio, fim);
  // Assignments covering the end of the window or ending inside it; an open
  // assignment (no end) started by the end of the window covers it too.
  const std::string s =
      DosFuncionarios("A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAINICIAL, A.DATAFINAL, A.CODIGOOUTEMP, "
                      "A.CODIGOCENTROCUSTO, A.CODIGOPROFTIPOAULA",
                      "FUNCOUTRAEMP", "A") +
      " and (((A.DATAINICIAL <= :PDATAFINAL AND A.DATAFINAL >= :PDATAFINAL) OR "
      "(A.DATAFINAL BETWEEN :PDATAINICIAL AND :PDATAFINAL)) OR "
      "(A.DATAFINAL IS NULL AND A.DATAINICIAL <= :PDATAFINAL)) order by 1, 2, 3";
  pl::DestruirSQL(c.FcurFuncOutraEmp);
  c.FcurFuncOutraEmp = ExecutarSQLTemp(
      s, "FuncOutraEmp",
      pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(fim)), pl::Variant::FromDate(pl::DateOf(inicio))}), true,
      false, {});
}

// Reads the apportionment rules of the run's employees, choosing by calculation type which
// competence of the rules counts. For types in neither branch, such as 50 and 52, both strings
// stay empty and the rules of each recorded competence are read.
void TmoxOCalculo::SQLFuncRateio() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  std::string juncao;
  std::string condicao;
  if (Entre(tipo, {1, 5, 6, 7, 8, 10, 12, 15, 20, 21, 23, 40, 41, 42, 80})) {
    // The rules of the latest initial competence up to the competence.
    condicao = " and R.competinicial = (Select MAX(COMPETINICIAL) from FuncRateio FR where "
               "FR.CodigoEmpresa = R.CodigoEmpresa and FR.CodigoFuncContr = R.CodigoFuncContr and "
               "FR.CompetInicial <= " +
               pl::DataParaSQL(c.FCompet) + ")";
  } else if (tipo == 60 || tipo == 61) {
    // The rules in force at the termination date; one date per contract, so
    // that complements do not repeat the rules.
    juncao =
        "left join (select X.CODIGOEMPRESA, X.CODIGOFUNCCONTR, max(X.DATARESC) DATARESC from RESCISAO X "
        "group by X.CODIGOEMPRESA, X.CODIGOFUNCCONTR) Re on Re.CODIGOEMPRESA = R.CODIGOEMPRESA and "
        "Re.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR ";
    // The limit is the termination date instead of the competence. A contract without a
    // termination row has a null DATARESC from the left join; the comparison then finds no
    // maximum, and no rule is read for it.
    condicao = " and R.competinicial = (Select MAX(COMPETINICIAL) from FuncRateio FR where "
               "FR.CodigoEmpresa = R.CodigoEmpresa and FR.CodigoFuncContr = R.CodigoFuncContr and "
               "FR.CompetInicial <= Re.DataResc) ";
  }
  const std::string s = DosFuncionarios("R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.CODIGOOUTEMP, R.CODIGOCENTROCUSTO, "
                                        "R.PERCENTUAL, R.CODIGOPROFTIPOAULA, R.COMPETINICIAL",
                                        "FUNCRATEIO", "R", juncao) +
                        condicao + " order by 1, 2, 3";
  c.FCloneCurFuncRateio.reset();  // shares the rows being replaced
  pl::DestruirSQL(c.FcurFuncRateio);
  c.FcurFuncRateio = ExecutarSQLTemp(s, "FuncRateio", pl::Variant(), true, false, {});
}

// Gives a second view of the apportionment rows with its own sort order, while the main cursor
// keeps the order of its statement. SQLFuncRateio drops the clone when it reloads, so this has to
// be called again after each reload; without a loaded cursor the clone stays null.
void TmoxOCalculo::ClonaCurFuncRateio() {
  TCalculoContainer& c = *FContainer;
  c.FCloneCurFuncRateio.reset();
  if (!c.FcurFuncRateio) return;
  c.FCloneCurFuncRateio = pl::CloneCDS(*c.FcurFuncRateio, true);
  // The index fields must be columns of the statement in SQLFuncRateio; a column removed there has
  // to leave this list too.
  c.FCloneCurFuncRateio->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOOUTEMP;CODIGOCENTROCUSTO;CODIGOPROFTIPOAULA");
}

void TmoxOCalculo::SQLFuncExcecao() {
  TCalculoContainer& c = *FContainer;
  // Later calls return at once and keep the rows of the first one. That works across periods
  // because the statement has no date condition; the rows are tied only to the employees of the
  // run.
  if (c.FcurFuncExcecao) return;  // read once for the whole run
  const std::string s =
      DosFuncionarios("RE.CODIGOEMPRESA, RE.CODIGOFUNCCONTR, RE.CODIGOEVENTO, RE.CODIGOOUTEMP, RE.CODIGOCENTROCUSTO, "
                      "RE.PERCENTUAL, RE.CODIGOPROFTIPOAULA, RE.COMPETINICIAL, E.CODIGOESTRUT",
                      "FUNCEXCECAO", "RE", "join EVENTO E on E.CODIGOEVENTO = RE.CODIGOEVENTO ") +
      " order by 1, 2, 3, 8";
  c.FcurFuncExcecao = ExecutarSQLTemp(s, "FuncExcecao", pl::Variant(), true, false, {});
}

// ---- Transport, meal and benefit vouchers ---------------------------------------------------

void TmoxOCalculo::SQLValeTransp() {
  TCalculoContainer& c = *FContainer;
  const pl::TnDMConexao* con = pl::nDMConexao();
  // Without a connection object the test is false and the narrower numeric type is used.
  const bool tipo3 = con != nullptr && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
  const std::string s =
      "select TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR, cast(sum(Q.VALORPASSE * Q.QTDEPASSE) as " +
      std::string(tipo3 ? "numeric(20,2)" : "numeric(16,2)") +
      ") TOTALVTRANSP from CLCFOLHA TMP join QTDEVTRANSPDET Q on Q.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
      "Q.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR where TMP.IDCALCULO = %0:d %1:s and Q.COMPET = " +
      pl::DataParaSQL(c.FCompet) + " group by TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR order by 1, 2";
  pl::DestruirSQL(c.FcurValeTransp);
  c.FcurValeTransp = ExecutarSQLTemp(s, "ValeTransp", pl::Variant(), true, false, {});
}

void TmoxOCalculo::SQLFuncEscalaValeRefeicao() {
  TCalculoContainer& c = *FContainer;
  // The period's dates are written into the text, so the rows stay those of the dates in force at
  // the first call.
  if (c.FcurFuncEscalaValeRefeicao) return;  // read once for the whole run
  const std::string s =
      DosFuncionarios("FEVR.CODIGOEMPRESA, FEVR.CODIGOFUNCCONTR, FEVR.CODIGOESCALAREFEICAO, FEVR.DATAINICIAL, "
                      "FEVR.DATAFINAL",
                      "FUNCESCALAVALEREFEICAO", "FEVR") +
      " and FEVR.DataInicial <= " + pl::DataParaSQL(c.FDataFinal) + " and (FEVR.DataFinal >= " + pl::DataParaSQL(c.FDataInicial) +
      " or FEVR.DataFinal is null) order by 1, 2, 3";
  c.FcurFuncEscalaValeRefeicao = ExecutarSQLTemp(s, "FuncEscalaValeRefeicao", pl::Variant(), true, false, {});
}

void TmoxOCalculo::SQLRefeicao() {
  TCalculoContainer& c = *FContainer;
  // UTILREFEICAO 4: the meals of the following month are paid in this one.
  const bool posterior = container_linhas::Int(c.FcurCfgEmpresaMox, 18) == 4;
  // With the setting at 4, a competence of 01/12/2024 reads the meals of 01/01/2025. The year
  // turns over by itself in IncMonth.
  const pl::TDateTime compet = posterior ? pl::IncMonth(pl::DateOf(c.FCompet), 1) : c.FCompet;
  const std::string s =
      "select TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR, cast(sum(Q.VALORREFEICAO * Q.QTDEREFEICAO) as numeric(18,2)) "
      "TOTALREFEICAO from CLCFOLHA TMP join REFEICAOQTDEDET Q on Q.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
      "Q.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR where TMP.IDCALCULO = %0:d %1:s and Q.COMPETREFEICAO = " +
      pl::DataParaSQL(compet) + " group by TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR order by 1, 2";
  pl::DestruirSQL(c.FcurRefeicao);
  c.FcurRefeicao = ExecutarSQLTemp(s, "Refeicao", pl::Variant(), true, false, {});
}

void TmoxOCalculo::SQLRefeicaoQtde() {
  TCalculoContainer& c = *FContainer;
  // Has to use the same test and the same following month as SQLRefeicao, since both describe the
  // same meals. With any other setting it returns before touching the cursor, which then stays as
  // it was.
  if (container_linhas::Int(c.FcurCfgEmpresaMox, 18) != 4) return;
  const std::string s =
      "select TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR from CLCFOLHA TMP where TMP.IDCALCULO = %0:d %1:s and exists "
      "(select 1 from REFEICAOQTDE R where R.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
      "R.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR and R.COMPETREFEICAO = " +
      pl::DataParaSQL(pl::IncMonth(pl::DateOf(c.FCompet), 1)) + ") order by 1, 2";
  pl::DestruirSQL(c.FcurRefeicaoQtde);
  c.FcurRefeicaoQtde = ExecutarSQLTemp(s, "RefeicaoQtde", pl::Variant(), true, false, {});
}

void TmoxOCalculo::SQLBeneficio() {
  TCalculoContainer& c = *FContainer;
  const int utilBeneficio = container_linhas::Int(c.FcurCfgEmpresaMox, 32);
  const pl::TDateTime compet =
      utilBeneficio == 2 || utilBeneficio == 3 ? c.FCompet : pl::IncMonth(pl::DateOf(c.FCompet), 1);
  const std::string s =
      "select BQ.CodigoEmpresa,  BQ.CodigoFuncContr,  BQ.CodigoEscalaBeneficio,  BQD.TipoBeneficio,  "
      "BQD.DataBeneficio,  cast(sum(BQD.ValorBeneficio * BQD.QtdeBeneficio) as numeric(18,2)) TotalBeneficio "
      "from CLCFOLHA TMP join BeneficioQtde BQ  on BQ.CodigoEmpresa = TMP.CodigoEmpresa and "
      "BQ.CodigoFuncContr = TMP.CodigoFuncContr join BeneficioQtdeDet BQD  on BQD.CodigoEmpresa = BQ.CodigoEmpresa "
      "and BQD.CodigoFuncContr = BQ.CodigoFuncContr and BQD.Compet = BQ.Compet where TMP.IDCalculo = %0:d  %1:S "
      "and BQ.Compet = " +
      pl::DataParaSQL(compet) +
      " group by BQ.CodigoEmpresa, BQ.CodigoFuncContr, BQ.CodigoEscalaBeneficio, BQD.TipoBeneficio, "
      "BQD.DataBeneficio order by 1, 2, 3, 4, 5";
  // The map belongs to the dataset that is about to be destroyed, so the pointer is cleared first
  // and taken again from the new dataset. If opening the new one throws, the pointer is null and
  // not left on a freed object.
  MapBeneficio = nullptr;
  pl::DestruirSQL(c.FcurBeneficio);
  c.FcurBeneficio = ExecutarSQLTemp(s, "Beneficio", pl::Variant(), true, false, {});
  MapBeneficio = &c.FcurBeneficio->Map<TMapBeneficio>();
}

// ---- Recorded data read after the clearing ---------------------------------------------------

void TmoxOCalculo::SQLFunc13() {
  TCalculoContainer& c = *FContainer;
  // For these three types the cursor is neither loaded nor destroyed.
  if (Entre(c.FCodigoTipoCalc, {8, 9, 15})) return;
  const std::string s =
      "select distinct fpc.CODIGOEMPRESA, fpc.CODIGOFUNCCONTR, fpc.CODIGOPERCALCULO from CLCFOLHA TMP "
      "join FUNCPERCALCULO fpc on fpc.CODIGOEMPRESA = TMP.CODIGOEMPRESA and fpc.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "join PeriodoCalculo pc on pc.CODIGOEMPRESA = fpc.CODIGOEMPRESA and pc.CODIGOPERCALCULO = fpc.CODIGOPERCALCULO "
      "where TMP.IDCALCULO = %0:d %1:s and pc.codigotipocalc = 23 and pc.codigoPerCalculo <> " +
      pl::InteiroParaSQL(c.FCodigoPerCalc) + " and pc.compet between " + pl::DataParaSQL(pl::StartOfTheYear(c.FDataInicial)) + " and " +
      pl::DataParaSQL(c.FDataFinal) + " order by 1, 2";
  pl::DestruirSQL(c.FcurFunc13);
  c.FcurFunc13 = ExecutarSQLTemp(s, "Func13", pl::Variant(), true, false, {});
}

void TmoxOCalculo::SQLCalcContrSind() {
  TCalculoContainer& c = *FContainer;
  pl::DestruirSQL(c.FcurCalcContrSind);
  // There is no date condition: the contributions of all competences are read, in chronological
  // order within each contract.
  c.FcurCalcContrSind = ExecutarSQLTemp(
      "Select TMP.CodigoEmpresa, TMP.CodigoFuncContr, CS.Compet, CS.CompetPgto from CLCFOLHA TMP join CalcContrSind "
      "CS on CS.CodigoEmpresa = TMP.CodigoEmpresa and CS.codigoFuncContr = TMP.codigoFuncContr where "
      "TMP.IDCalculo = %0:d  %1:S  order by TMP.CodigoEmpresa, TMP.CodigoFuncContr, CS.Compet ",
      "CalcContrSind", pl::Variant(), true, false, {});
}

namespace {

// One part of the voucher text: the 24 columns with the part's own values.
struct TParteVale {
  // Written to the column IRRFVALE, which is how a reader of the joined result tells which part a
  // row came from. It is also the third sort column, so rows of one tag stay together within a
  // contract.
  int tag = 1;
  // When false, the alias VP does not exist in the text, so tipoDesconto must be replaced, as its
  // default refers to VP.
  bool parcela = true;      // an instalment row (joins ValeParcela)
  bool distinto = false;    // "select distinct"
  std::string zero;         // the cast of the zero values
  std::string zeroParcela;  // the cast of the advance's ValorParcela
  std::string tipoDesconto = "VP.TIPODESCONTO";
  std::string numeroParcela = "V.NUMEROPARCELA";
  std::string garantiaFGTS = "V.EMPRESTIMOGARANTIAFGTS";
  std::string condicao;
};

// Builds one select of the union. Both kinds of row must give the same 24 columns in the same
// order, because the parts are joined by position; a column added to one branch has to be added to
// the other, or placed in the common piece.
std::string ParteVale(const TParteVale& p) {
  const std::string z = "cast(0.0 as " + p.zero + ")";
  std::string s = std::string(p.distinto ? "select distinct " : "select ") +
                  "TMP.CODIGOEMPRESA, TMP.CODIGOFUNCCONTR, " + std::to_string(p.tag) + " as IRRFVALE, ";
  if (p.parcela) {
    // An instalment row carries its amount in VALORPARCELA and zeros in the gross, tax and net
    // columns. The advance row below does the opposite, so the two kinds never show an amount in
    // the same column.
    s += "VP.COMPET as COMPET, " + p.tipoDesconto + " as TIPODESCONTO, TV.CODIGOEVENTO, TV.CODIGOEVENTOFERIAS, "
         "VP.VALORPARCELA as VALORPARCELA, V.POSSUIIRRF, " + z + " as VALORBRUTO, " + z + " as DESCONTOIR, " + z +
         " as VALORLIQUIDO, ";
  } else {
    s += "V.DATAVALE as COMPET, " + p.tipoDesconto + " as TIPODESCONTO, TV.CODIGOEVENTO, TV.CODIGOEVENTOFERIAS, "
         "cast(0.0 as " + p.zeroParcela + ") as VALORPARCELA, V.POSSUIIRRF, V.VALORBRUTO as VALORBRUTO, "
         "V.DESCONTOIR as DESCONTOIR, case when coalesce(V.VALOREMPRESTIMO, 0) <> 0 then V.VALOREMPRESTIMO "
         "when coalesce(V.VALORPARCELA, 0) <> 0 then V.VALORPARCELA else V.VALORLIQUIDO end as VALORLIQUIDO, ";
  }
  s += p.numeroParcela + " as NUMEROPARCELA, V.COMPETINICIAL, TV.DESCONTARESCISAO, V.DATAVALE, V.SEQ, " +
       p.garantiaFGTS + " as EMPRESTIMOGARANTIAFGTS, V.MATRICULACONSIGNATARIAFGTS, V.NUMEROCONTRATOEMPRESTIMOFGTS, "
       "V.TOTALPARCELAS, V.CODIGOTIPOVALE, TV.TPDESC, V.COMPETENCIAINICIODESCONTO "
       "from CLCFOLHA TMP join VALE V on V.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
       "V.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR ";
  if (p.parcela)
    s += "join VALEPARCELA VP on VP.CODIGOEMPRESA = V.CODIGOEMPRESA and VP.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR and "
         "VP.DATAVALE = V.DATAVALE and VP.SEQ = V.SEQ ";
  s += "join TIPOVALE TV on TV.CODIGOEMPRESA = V.CODIGOEMPRESA and TV.CODIGOTIPOVALE = V.CODIGOTIPOVALE "
       "where TMP.IDCALCULO = %0:d %1:s " +
       p.condicao;
  return s;
}

// The advance itself: one row per voucher of the payment month with an
// instalment still to discount (never one per instalment).
const char* const kVaradoNoMesPgto =
    "and V.DATAINICIAL is null and V.DATAVALE between :pCompetPgtoIni and :pCompetPgtoFin and exists "
    "(select 1 from VALEPARCELA VP where VP.CODIGOEMPRESA = V.CODIGOEMPRESA and VP.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR "
    "and VP.DATAVALE = V.DATAVALE and VP.SEQ = V.SEQ and VP.TipoDesconto <> 4) ";

}  // namespace

// Joins the instalments, the advances paid in the month and the loans into one cursor. The
// calculation type selects one of three variants, which differ in their parts, numeric types and
// conditions; each part starts as a copy of `base`, so common choices are set there before the
// copies are made.
void TmoxOCalculo::SQLVale() {
  TCalculoContainer& c = *FContainer;
  pl::TParams& prm = ListaParametros("prmVale");
  prm.Items(0).SetAsDate(pl::DateOf(c.FCompet));
  // The payment month can differ from the competence: a March payroll paid on 05/04/2024 looks for
  // advances dated 01/04 to 30/04. DateOf removes the time that the end of the month carries.
  prm.Items(1).SetAsDate(pl::StartOfTheMonth(c.FDataPgto));
  prm.Items(2).SetAsDate(pl::DateOf(pl::EndOfTheMonth(c.FDataPgto)));
  prm.Items(3).SetAsDate(pl::DateOf(c.FDataInicial));
  prm.Items(4).SetAsDate(pl::DateOf(c.FDataFinal));

  const int tipo = c.FCodigoTipoCalc;
  const bool varianteA = Entre(tipo, {1, 5, 6, 7, 15});
  const bool varianteB = tipo == 60 || tipo == 61;
  TParteVale base;
  base.zero = varianteA || varianteB ? "numeric(18,2)" : "numeric(14,2)";
  base.zeroParcela = varianteA || varianteB ? "numeric(16,2)" : "numeric(14,2)";
  base.distinto = !varianteA && !varianteB;
  // In this variant a null guarantee mark reads as '0'; the other two pass the null on.
  if (varianteB) base.garantiaFGTS = "coalesce(V.EMPRESTIMOGARANTIAFGTS, '0')";
  // Matters for the parts with tags 3 and 4, which have no other condition on the discount type.
  // The first part already asks for type 1.
  const std::string naoPago = "and VP.TipoDesconto <> 4 ";

  std::vector<TParteVale> partes;
  TParteVale p1 = base;
  p1.tag = 1;
  TParteVale p2 = base;
  p2.tag = 2;
  p2.parcela = false;
  // The advance row has no instalment to take the type from, so a constant fills the column.
  p2.tipoDesconto = "0";
  p2.condicao = kVaradoNoMesPgto;
  TParteVale p4 = base;
  p4.tag = 4;
  if (varianteA) {
    p1.condicao = "and VP.COMPET = :pCompet and VP.TipoDesconto = 1 and V.DATAINICIAL is null " + naoPago;
    p2.numeroParcela = "1";
    TParteVale p3 = base;
    p3.tag = 3;
    p3.condicao = "and VP.COMPET = :pCompet and V.CODIGOTIPOVALE = 99 and V.DATAINICIAL is not null " + naoPago;
    p4.condicao = "and VP.COMPET between :pDataInicial and :pDataFinal and V.CODIGOTIPOVALE = 98 and "
                  "V.DATAINICIAL is not null " + naoPago;
    partes = {p1, p2, p3, p4};
  } else if (varianteB) {
    // The voucher type decides how much is taken on termination. With instalments in March, April
    // and May and competence March, setting 3 takes only March, while 2, 4 and 5 take all three.
    // Other settings give no row with tag 1.
    p1.condicao = "and VP.TipoDesconto = 1 and V.DATAINICIAL is null and ((TV.DESCONTARESCISAO = 3 and "
                  "VP.COMPET = :pCompet) or (TV.DESCONTARESCISAO in (2, 4, 5) and VP.COMPET >= :pCompet)) " + naoPago;
    // There is no upper limit here: the instalments of type 98 from the start of the period
    // onwards are all read, where the other variants stop at the end of the period.
    p4.condicao = "and VP.COMPET >= :pDataInicial and V.CODIGOTIPOVALE = 98 and V.DATAINICIAL is not null " + naoPago;
    partes = {p1, p2, p4};
  } else {
    p1.condicao = "and VP.COMPET = :pCompet and VP.TipoDesconto = 1 and V.DATAINICIAL is null " + naoPago;
    p4.condicao = "and VP.COMPET between :pDataInicial and :pDataFinal and V.CODIGOTIPOVALE = 98 and "
                  "V.DATAINICIAL is not null " + naoPago;
    // Instalments of loans discounted by the last instalment's competence:
    // those of the latest competence among the vouchers before the month.
    TParteVale ultima = base;
    ultima.tag = 4;
    ultima.condicao =
        "and TV.TPDESC = 1 and VP.COMPET = (select max(VP2.COMPET) from VALE V2 join VALEPARCELA VP2 on "
        "VP2.CODIGOEMPRESA = V2.CODIGOEMPRESA and VP2.CODIGOFUNCCONTR = V2.CODIGOFUNCCONTR and "
        "VP2.DATAVALE = V2.DATAVALE and VP2.SEQ = V2.SEQ where V2.CODIGOEMPRESA = V.CODIGOEMPRESA and "
        "V2.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR and V2.SEQ = V.SEQ and V2.DATAVALE < :pCompet) ";
    // The last part shares tag 4 with the type 98 loans, so readers see both as the same kind of
    // row; CODIGOTIPOVALE and TPDESC are in the columns to tell them apart.
    partes = {p1, p2, p4, ultima};
  }
  std::string s;
  for (const TParteVale& p : partes) s += (s.empty() ? "" : " union all ") + ParteVale(p);
  // The order is by position because it applies to the whole union: company, contract, tag and
  // competence.
  s += " order by 1, 2, 3, 4";
  pl::DestruirSQL(c.FcurVale);
  c.FcurVale = ExecutarSQLTemp(s, "Vale", &prm, true, true, {});
}

// ---- Union normative salaries -----------------------------------------------------------------

void TmoxOCalculo::SQLNormativoDet() {
  TCalculoContainer& c = *FContainer;
  const bool porMeses = container_linhas::Bool(c.curSindicato, 58);
  const bool porIdade = container_linhas::Bool(c.curSindicato, 59);
  const bool porCargo = container_linhas::Bool(c.curSindicato, 60);
  const bool porCategoria = container_linhas::Bool(c.curSindicato, 61);
  const bool porEscala = container_linhas::Bool(c.curSindicato, 62);

  std::string s =
      "select A.CodigoSind, A.SalarioNormat from NormativoDet A where A.CodigoSind = :CodigoSind and "
      "A.DataInicial = (select max(B.DataInicial) from NormativoDet B where B.CodigoSind = A.CodigoSind and "
      "B.CodigoSindDissidio = A.CodigoSindDissidio and B.DataInicial <= :Data) ";
  // The column stands on the left of the comparison. Sign 1 with 24 months in the rule means 24 >
  // the employee's months, so 18 months fit and 30 do not. Sign 2 is the reverse, 3 asks for
  // equality, and null or 0 sets no limit.
  const auto sinal = [](const std::string& campo, const std::string& valor, const std::string& param) {
    return "and ((" + campo + " is null) or (" + campo + " = 0) or (" + campo + " = 1 and " + valor + " > " + param +
           ") or (" + campo + " = 2 and " + valor + " < " + param + ") or (" + campo + " = 3 and " + valor + " = " +
           param + ")) ";
  };
  if (porMeses) s += sinal("SinalMeses", "Meses", ":Meses");
  if (porIdade) s += sinal("SinalAnos", "Anos", ":Anos");
  if (porCargo) s += "and (CodigoCargo is null or CodigoCargo  = :CodigoCargo) ";
  if (porCategoria) s += "and (Categoria is null or Categoria = :CodigoCateg) ";
  if (c.FCodigoSindDissidioEmp > 0) s += "and  A.CodigosindDissidio =  " + pl::InteiroParaSQL(c.FCodigoSindDissidioEmp) + " ";
  if (porEscala) s += "and (CodigoEscala is null or CodigoEscala = :CodigoEscala) ";
  // The highest salary comes first, so the order decides which value a reader of the first row
  // gets when several rules fit.
  s += " order by 1, 2 desc";

  // The date of the rules: the one the employee's history recorded in an
  // agreement or vacation period, when there is one.
  const pl::TDateTime hist = MapHisCalculo != nullptr ? DataMapa(MapHisCalculo->DataSindNormativo) : 0;
  // Only the choice of the rules uses this date. The months of service and the age further down
  // are measured at the end of the period in either case.
  const pl::TDateTime data = hist > 0 ? PegarDataAtualOuHistCalc(c.FDataFinal, hist) : c.FDataFinal;
  const pl::TDateTime admissao = container_linhas::Data(c.FcurFuncionario, 4);
  const pl::TDateTime nascimento = container_linhas::Data(c.FcurFuncionario, 7);

  pl::TParams& prm = ListaParametros("prmNormativoDet");
  prm.Items(0).SetValue(ValorColuna(c.curSindicato, 0));
  prm.Items(1).SetAsDate(pl::DateOf(data));
  prm.Items(2).SetAsBoolean(porMeses);
  prm.Items(3).SetAsBoolean(porIdade);
  prm.Items(4).SetAsBoolean(porCargo);
  prm.Items(5).SetAsBoolean(porCategoria);
  prm.Items(6).SetAsBoolean(porEscala);
  // Without an admission date the service counts as 0 months.
  prm.Items(7).SetAsInteger(admissao > 0 ? c.CalcularMeses(admissao, c.FDataFinal) : 0);
  prm.Items(8).SetAsInteger(AnosCompletos(nascimento, c.FDataFinal));
  const pl::Variant cargo = ValorColuna(c.FcurFuncCargo, 2);
  // An employee without a job binds null, not 0. The equality in the text is then never true, and
  // only rules with no job of their own remain. The category and the scale below follow the same
  // rule.
  if (cargo.IsClear()) prm.Items(9).Clear(); else prm.Items(9).SetAsInteger(pl::VarToIntDef(cargo, 0));
  const pl::Variant categoria = ValorColuna(c.FcurFuncionario, 8);
  if (categoria.IsClear()) prm.Items(10).Clear(); else prm.Items(10).SetAsString(pl::VarToStr(categoria));
  const pl::Variant escala = ValorColuna(c.FcurFuncEscala, 3);
  if (escala.IsClear()) prm.Items(11).Clear(); else prm.Items(11).SetAsInteger(pl::VarToIntDef(escala, 0));

  pl::DestruirSQL(c.curNormativoDet);
  c.curNormativoDet = ExecutarSQLTemp(s, "NormativoDet", &prm, true, false, {});
}

// ---- Payroll debits ---------------------------------------------------------------------------

void TmoxOCalculo::SQLDebitoFolha() {
  TCalculoContainer& c = *FContainer;
  const int movimento = PegarTipoMovimento(c.FCodigoTipoCalc);
  std::string extra;
  // Several calculations can share type and competence, so these movements need one more key: the
  // vacation start for 5 and 6, the complement number for 8 and 9, the convocation for 23.
  if (movimento == 5 || movimento == 6) extra += " AND DF.DATAINICIALFERIAS = " + pl::DataParaSQL(c.FDataInicial);
  if (movimento == 8 || movimento == 9) extra += " AND DF.COMPLEMENTAR = " + pl::InteiroParaSQL(c.FRescisaoComplementar);
  if (movimento == 23)
    extra += " AND DF.CODIGOCONVOCACAO = " + pl::InteiroParaSQL(c.FcodigoConvocacao) + " AND DF.COMPET = " + pl::DataParaSQL(c.FCompet);
  const std::string s =
      "SELECT DF.CODIGOEMPRESA, DF.CODIGOFUNCCONTR FROM (SELECT TMP.IDCALCULO, TMP.CODIGOEMPRESA FROM CLCFOLHA TMP "
      "WHERE TMP.IDCALCULO = %0:d %1:s GROUP BY TMP.IDCALCULO, TMP.CODIGOEMPRESA) E "
      "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = E.CODIGOEMPRESA "
      "JOIN DEBITOFOLHA DF ON DF.CODIGOEMPRESA = PC.CODIGOEMPRESA AND DF.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
      "WHERE 1 = 1 AND PC.CODIGOTIPOCALC = " +
      pl::InteiroParaSQL(c.FCodigoTipoCalc) + "    AND PC.COMPET = " + pl::DataParaSQL(c.FCompet) +
      "   AND ((DF.SITUACAODEBITO <> 1) OR (NOT DF.CODIGOPROTOCOLO IS NULL))  AND DF.TIPOMOVIMENTO = " +
      pl::InteiroParaSQL(movimento) + extra + " ORDER BY 1,2";
  pl::DestruirSQL(c.FcurDebitoFolha);
  c.FcurDebitoFolha = ExecutarSQLTemp(s, "DebitoFolha", pl::Variant(), true, false, {});

  // Overdue debits with what has been credited on them; each debit on its
  // own row, even when two share kind, due date and value.
  pl::TParams prm;
  // The comparison is strict, so for competence 01/03/2024 a debit due on 29/02 is overdue and one
  // due on 01/03 is not.
  prm.Add("pData", pl::ftDate).SetAsDate(pl::DateOf(c.FCompet));
  const std::string v =
      "select TMP.CODIGOEMPRESA, A.CodigoFuncContr, A.TIPOMOVIMENTO, A.DATAVENCIMENTO, A.VALORDEBITO, "
      "CAST(SUM(C.ValorCredito) AS NUMERIC(16,2)) ValorCredito from CLCFOLHA TMP join DEBITOFOLHA A on "
      "A.CODIGOEMPRESA = TMP.CODIGOEMPRESA and A.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "left Join CreditoFolha C on C.ChaveDebitoFolha = A.ChaveDebitoFolha "
      "where TMP.IDCALCULO = %0:d %1:s and A.SITUACAODEBITO <> 3 and A.DATAVENCIMENTO < :pData "
      "group by TMP.CODIGOEMPRESA, A.CodigoFuncContr, A.TIPOMOVIMENTO, A.DATAVENCIMENTO, A.VALORDEBITO, "
      "A.CHAVEDEBITOFOLHA ORDER BY 1, 2, 3";
  pl::DestruirSQL(c.FcurDebitoFolhaVencido);
  c.FcurDebitoFolhaVencido = ExecutarSQLTemp(v, "DebitoFolhaVencido", &prm, true, false, {});
}
