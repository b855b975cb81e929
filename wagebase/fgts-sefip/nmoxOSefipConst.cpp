/*
 * Builds the SQL texts of the generator as plain strings and runs none of them. Two column arrays
 * are the single source of the column list, the match condition and the update lists of the
 * CLCSEFIP merge. The selects share NoRun, which ties their rows to the contracts in CLCSEFIP, so
 * that table must be filled for the run before they are executed. Each select puts :pIDCalculo
 * ahead of its other parameters, and callers pass their values in that order. Casts follow the
 * database of the process at the moment the text is built.
 */
#include "wagebase/fgts-sefip/nmoxOSefipConst.h"

#include "platform/db/Conexao.h"
#include "platform/db/builders/MergeUpsert.h"

using namespace pl;

namespace {

// The connection kind is asked on each call, so a text must be built for the same connection kind
// that will run it.
bool EhPostgreSQL() { return TipoConDoProcesso() == TTipoCon::PostgreSQL; }
// Precision of sums of event bases and of amounts.
std::string PrecisaoBase() { return EhPostgreSQL() ? "NUMERIC(27,9)" : "NUMERIC(18,9)"; }
std::string PrecisaoValor() { return EhPostgreSQL() ? "NUMERIC(18,2)" : "NUMERIC(16,2)"; }


// The columns that identify a row of the work table. They form the merge condition and the
// conflict target and are left out of the updates, since a matched row already has these values.
const char* const kChave[] = {"IDCALCULO", "CODIGOEMPRESA", "CODIGOESTAB", "CLASSIFORGAN",
                              "TIPO",      "CODIGO",        "CODIGOOUTEMP"};
// The columns overwritten when the row already exists. A column belongs to one of the two arrays
// only: in both it would appear twice in the insert list.
const char* const kDemais[] = {
    "INSFEDOUTEMP",   "POSSUIGPS",      "TIPOOUTEMP",      "COMPET",         "PROCESSO",          "PROCESSOANO",
    "VARAJCJ",        "PERIODOINICIAL", "PERIODOFINAL",    "MESHOMOLOGACAO", "CENTRALFGTS",       "SALFAMILIA",
    "DEDUCAO",        "BASEFGTSNORM",   "BASEFGTS13",      "BASEINSS",       "VALORINSS",         "VALORINSS13",
    "BASEINSS13",     "BASEINSSFUNC",   "BASEINSS13FUNC",  "BASEFGTS13COMPL", "BASEFGTS13ADTO",   "VALORADICFGTSNORM",
    "VALORADICFGTS13", "VALORFGTSNORM", "VALORFGTS13",     "VALORFGTS13_23", "BASEFGTS13_23",     "CONTRIBTERC"};

// Joins the keys first and then the other columns, each with the prefix and suffix. Lista("O.",
// "") starts with "O.IDCALCULO, O.CODIGOEMPRESA", in the same order as ColunasCLCSEFIP, so
// inserted values meet their columns.
std::string Lista(const char* prefixo, const char* sufixo) {
  std::string r;
  auto add = [&](const char* c) {
    if (!r.empty()) r += ", ";
    r += std::string(prefixo) + c + sufixo;
  };
  for (const char* c : kChave) add(c);
  for (const char* c : kDemais) add(c);
  return r;
}

}  // namespace

std::string TnMoxOSefipSql::ColunasCLCSEFIP() { return Lista("", ""); }

// The first two arguments are column expressions of the outer query, with its alias; that alias
// must not be T, which the subquery uses. With "CE.CODIGOEMPRESA" and the range "3 AND 9" the text
// ends in "AND CE.CODIGOEMPRESA BETWEEN 3 AND 9". An empty range adds nothing, and the result is
// the same as long as the range covers the run.
std::string TnMoxOSefipSql::NoRun(const std::string& empresa, const std::string& contrato,
                                  const std::string& empresas) {
  return "EXISTS (SELECT 1 FROM CLCSEFIP T WHERE T.IDCALCULO = :pIDCalculo AND T.CODIGOEMPRESA = " + empresa +
         " AND T.CODIGO = " + contrato + ")" +
         (empresas.empty() ? "" : " AND " + empresa + " BETWEEN " + empresas);
}

// Prepares both dialects from the same arrays and hands them to TMergeUpsert, which renders the
// text. The "%s" stays in the result for the caller to replace with the source select, whose
// columns must be named and ordered as in ColunasCLCSEFIP.
std::string TnMoxOSefipSql::SQLMergeUpsertCLCSEFIP() {
  std::string condicao;
  for (const char* c : kChave) {
    if (!condicao.empty()) condicao += " and ";
    condicao += std::string("D.") + c + " = O." + c;
  }
  std::string atualMerge, atualUpsert, chave;
  for (const char* c : kDemais) {
    // Both update lists grow together, so testing one of them is enough to place the commas.
    if (!atualMerge.empty()) {
      atualMerge += ", ";
      atualUpsert += ", ";
    }
    atualMerge += std::string("D.") + c + " = O." + c;
    // The same column gives "D.COMPET = O.COMPET" for the merge and "COMPET = EXCLUDED.COMPET" for
    // the upsert, where EXCLUDED is the row that could not be inserted.
    atualUpsert += std::string(c) + " = EXCLUDED." + c;
  }
  // The conflict target takes bare column names, and PostgreSQL accepts it only if a unique index
  // or constraint covers exactly these columns.
  for (const char* c : kChave) chave += (chave.empty() ? "" : ", ") + std::string(c);
  TMergeUpsert m("CLCSEFIP", "D", ColunasCLCSEFIP(), "%s");
  m.Merge("O", condicao, Lista("O.", ""), atualMerge).Upsert(chave, atualUpsert);
  return m.toSQL();
}

// One row per contract with the sum of the event bases of two structures in periods whose
// competence falls in the range. A contract without such events has no row, so the reader must
// treat a missing row as no amount.
std::string TnMoxOSefipSql::PegarSQL_FGTS13_SAL(const std::string& empresas) {
  return "SELECT CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CAST(SUM(CE.BASEEVENTO) AS " + PrecisaoBase() +
         ") AS BASEEVENTO FROM CALCULOEVENTO CE"
         " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO"
         " JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO WHERE " +
         NoRun("CE.CODIGOEMPRESA", "CE.CODIGOFUNCCONTR", empresas) + 
         " AND PC.COMPET BETWEEN :pDataIni AND :pDataFin"
         " AND ((E.CODIGOESTRUT = '98.01.11') OR (E.CODIGOESTRUT = '98.01.14'))"
         " GROUP BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR ORDER BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR";
}

// Built like PegarSQL_FGTS13_SAL but sums VALOREVENTO, hence the cast with two decimals in place
// of nine.
std::string TnMoxOSefipSql::PegarSQL_FGTS13_SAL_ACIDENTE(const std::string& empresas) {
  return "SELECT CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CAST(SUM(CE.VALOREVENTO) AS " + PrecisaoValor() +
         ") AS VALOREVENTO FROM CALCULOEVENTO CE"
         " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO"
         " JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO WHERE " +
         NoRun("CE.CODIGOEMPRESA", "CE.CODIGOFUNCCONTR", empresas) + 
         " AND PC.COMPET BETWEEN :pDataIni AND :pDataFin"
         " AND ((E.CODIGOESTRUT = '04.06.01.01') OR (E.CODIGOESTRUT = '04.06.01.02'))"
         " GROUP BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR ORDER BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR";
}

// Not executable as returned: both slots must be filled by Format, and each filling has to start
// with its own "AND" because the text around them has none. The inner join to OUTRAEMPRESA leaves
// out apportionments without another company, and the sums are split by its INSCRFEDERAL and by
// event structure.
std::string TnMoxOSefipSql::PegarSQLAvisoIndenizadoRat(const std::string& empresas) {
  return "SELECT CR.CODIGOEMPRESA, CR.CODIGOFUNCCONTR, OE.INSCRFEDERAL, E.CODIGOESTRUT, CAST(SUM(CR.BASEEVENTO) AS " +
         PrecisaoBase() +
         ") AS BASEEVENTO FROM CALCULORATEIO CR"
         " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CR.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = CR.CODIGOPERCALCULO"
         " JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = CR.CODIGOOUTEMP"
         " JOIN EVENTO E ON E.CODIGOEVENTO = CR.CODIGOEVENTO WHERE " +
         NoRun("CR.CODIGOEMPRESA", "CR.CODIGOFUNCCONTR", empresas) + 
         " %0:s %1:s"
         " GROUP BY CR.CODIGOEMPRESA, CR.CODIGOFUNCCONTR, OE.INSCRFEDERAL, E.CODIGOESTRUT"
         " ORDER BY CR.CODIGOEMPRESA, CR.CODIGOFUNCCONTR, OE.INSCRFEDERAL, E.CODIGOESTRUT";
}

// The same slots over the events themselves, without the split by other company. Rows are ordered
// by contract only, so a reader may not count on the order of the structures within one contract.
std::string TnMoxOSefipSql::PegarSQLAvisoIndenizado(const std::string& empresas) {
  return "SELECT CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, E.CODIGOESTRUT, CAST(SUM(CE.BASEEVENTO) AS " + PrecisaoBase() +
         ") AS BASEEVENTO FROM CALCULOEVENTO CE"
         " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO"
         " JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO WHERE " +
         NoRun("CE.CODIGOEMPRESA", "CE.CODIGOFUNCCONTR", empresas) + 
         " %0:s %1:s"
         " GROUP BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, E.CODIGOESTRUT"
         " ORDER BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR";
}

// Joining on COMPLEMENTAR as well keeps the events of one termination from being counted under
// another of the same contract. The text holds a literal percent sign in its LIKE, so it must not
// be passed through Format as the notice selects are.
std::string TnMoxOSefipSql::PegarSQL_INDENIZ13(const std::string& empresas) {
  return "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, CAST(SUM(RE.VALOREVENTO) AS " + PrecisaoValor() +
         ") AS VALOREVENTO FROM RESCISAO R"
         " JOIN RESCISAOEVENTO RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR"
         " AND RE.COMPLEMENTAR = R.COMPLEMENTAR"
         " JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO WHERE " +
         NoRun("R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR", empresas) + 
         " AND R.TIPORESCISAO = 4 AND R.DATAPGTORESC BETWEEN :pDataIni AND :pDataFin"
         " AND E.CODIGOESTRUT LIKE '05.13%'"
         " GROUP BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR";
}

// The calculation type decides which periods count. With 21, periods of type 21 and 23 are summed;
// with 23, only type 23 and only for contracts without a termination in the range; any other type
// gives no rows. The type appears under three parameter names, so it is passed three times.
std::string TnMoxOSefipSql::PegarSQLImpostoCalculoFunc(const std::string& empresas) {
  return "SELECT IC.CODIGOEMPRESA, IC.CODIGOFUNCCONTR, CAST(SUM(IC.VALORINSS13) AS " + PrecisaoValor() +
         ") AS VALORINSS13 FROM PERIODOCALCULO PC"
         " JOIN IMPOSTOCALCULO IC ON IC.CODIGOEMPRESA = PC.CODIGOEMPRESA AND IC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO WHERE " +
         NoRun("IC.CODIGOEMPRESA", "IC.CODIGOFUNCCONTR", empresas) + 
         " AND PC.COMPET BETWEEN :pCompetIni AND :pCompetFim"
         " AND ((:pCodigoTipoCalc1 = 21 AND (PC.CODIGOTIPOCALC = :pCodigoTipoCalc2 OR PC.CODIGOTIPOCALC = 23))"
         " OR (:pCodigoTipoCalc3 = 23 AND PC.CODIGOTIPOCALC = 23 AND NOT EXISTS (SELECT 1 FROM RESCISAO R"
         " WHERE R.CODIGOEMPRESA = IC.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = IC.CODIGOFUNCCONTR"
         " AND R.DATARESC BETWEEN :pCompetIni1 AND :pCompetFim1)))"
         " AND IC.COMPROCESSO = '1'"
         " GROUP BY IC.CODIGOEMPRESA, IC.CODIGOFUNCCONTR ORDER BY IC.CODIGOEMPRESA, IC.CODIGOFUNCCONTR";
}

// COALESCE keeps a row whose other amount is null: 100 and null count as 100, while a plain sum
// would be null and drop out. Periods of the given type and of type 23 are excluded.
std::string TnMoxOSefipSql::PegarSQLImpostoCalculoFuncRat(const std::string& empresas) {
  return "SELECT IC.CODIGOEMPRESA, IC.CODIGOFUNCCONTR, OE.INSCRFEDERAL,"
         " CAST(SUM(COALESCE(IC.VALORINSS, 0) + COALESCE(IC.VALORINSS13, 0)) AS " +
         PrecisaoValor() +
         ") AS VALORINSS FROM PERIODOCALCULO PC"
         " JOIN IMPOSTOCALCULO IC ON IC.CODIGOEMPRESA = PC.CODIGOEMPRESA AND IC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO"
         " JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = IC.CODIGOOUTEMP WHERE " +
         NoRun("IC.CODIGOEMPRESA", "IC.CODIGOFUNCCONTR", empresas) + 
         " AND PC.COMPET BETWEEN :pCompetIni AND :pCompetFim"
         " AND PC.CODIGOTIPOCALC <> :pCodigoTipoCalc AND PC.CODIGOTIPOCALC <> 23 AND IC.COMPROCESSO = '1'"
         " GROUP BY IC.CODIGOEMPRESA, IC.CODIGOFUNCCONTR, OE.INSCRFEDERAL"
         " ORDER BY IC.CODIGOEMPRESA, IC.CODIGOFUNCCONTR, OE.INSCRFEDERAL";
}

// PC is the termination's own calculation period. Kind 1 is tested by its date and kinds 2 and 4
// by the payment date; kinds 3 and 5 need a type 7 period of the company whose competence lies
// within the dates of PC. The outer brackets keep these alternatives under the run and competence
// conditions.
std::string TnMoxOSefipSql::PegarSQL_EMITEGRFC(const std::string& empresas) {
  return "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, CAST(SUM(RE.VALOREVENTO) AS " + PrecisaoValor() +
         ") AS VALOREVENTO FROM RESCISAO R"
         " JOIN RESCISAOEVENTO RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR"
         " AND RE.COMPLEMENTAR = R.COMPLEMENTAR"
         " JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO"
         " JOIN CAUSADEMISSAO CD ON CD.CODIGOCAUSA = R.CODIGOCAUSA"
         " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = R.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = R.CODIGOPERCALCULO WHERE " +
         NoRun("R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR", empresas) + 
         " AND PC.COMPET BETWEEN :pDataIni AND :pDataFim"
         " AND ((R.TIPORESCISAO = 1 AND R.DATARESC BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA)"
         " OR (R.TIPORESCISAO IN (2, 4) AND R.DATAPGTORESC BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA)"
         " OR (R.TIPORESCISAO IN (3, 5) AND EXISTS (SELECT 1 FROM PERIODOCALCULO P7"
         " WHERE P7.CODIGOEMPRESA = R.CODIGOEMPRESA AND P7.CODIGOTIPOCALC = 7"
         " AND P7.COMPET BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA)))"
         " AND CD.EMITEGRFC = '1' AND E.CODIGOESTRUT = '98.01.06'"
         " GROUP BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR";
}
