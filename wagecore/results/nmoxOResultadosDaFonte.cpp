/*
 * Compares recorded results with the receipts, terminations and periods they came from, lists
 * those whose source has gone or no longer fits, and deletes results by key. The listing functions
 * change nothing and return keys or months, which a caller can hand to the removal functions. The
 * removals return the sum of the rows their statements report. Lists of months must be read before
 * the matching removal, because they come from the same rows that it deletes.
 * PeriodosDoComplemento holds the shared rule that protects the periods another complement still
 * stands for.
 */
#include "wagecore/results/nmoxOResultadosDaFonte.h"

#include <algorithm>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"
#include "wagecore/run-and-flow/RescisoesDoPeriodo.h"

namespace {

// Drops the time of day, so that a date bound to a statement matches a column that holds a plain
// date.
pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

// The five values follow the order the receipt statements expect: company, contract, the two
// dates, sequence. Changing it here affects all the statements of kRemocaoRecibo.
pl::Variant Chave(const TnChaveRecibo& k) {
  return pl::Variant({k.Empresa, k.Contrato, Data(k.DataInicial), Data(k.DataInicialFerias), k.Seq});
}

}  // namespace

// Orders field by field, the later fields deciding only on a tie: two receipts equal in company,
// contract and dates are ordered by sequence, 1 before 2. The dates compare with their time of
// day, so keys should be built with whole dates, as RecibosRetirados does.
bool TnChaveRecibo::operator<(const TnChaveRecibo& o) const {
  return std::tie(Empresa, Contrato, DataInicial, DataInicialFerias, Seq) <
         std::tie(o.Empresa, o.Contrato, o.DataInicial, o.DataInicialFerias, o.Seq);
}

// Derived from the ordering, so that equality and order cannot disagree when a field is added to
// the key.
bool TnChaveRecibo::operator==(const TnChaveRecibo& o) const { return !(*this < o) && !(o < *this); }

// Names of statements run in this order by RemoverLinhasRecibo. Each is given the same five values
// of Chave, so a new entry must accept exactly that key.
const char* const kRemocaoRecibo[] = {
    "AdtoFeriasUpd1",  "CalculoPensaoDel1",    "CalculoFuncPlanoSaudeDel1", "CalculoProfDel1",
    "IRRFFolhaDel3",   "DebitoFolhaDel3",      "ValeParcelaDel1",           "ValeDel1",
    "FeriasEventoDel", "CalculoEventoDifDel2", "MemoriaCalculoDel2",        "HistCalculoMensalDel3"};

std::int64_t RemoverLinhasRecibo(const TnChaveRecibo& k, pl::TnDMConexao* con) {
  std::int64_t linhas = 0;
  const pl::Variant chave = Chave(k);
  for (const char* nome : kRemocaoRecibo) linhas += pl::ExecutarSQLDireto(nome, chave, con);
  return linhas;
}

// Lists keys found in FERIASEVENTO or in the IRRF rows of origin 5 that have no receipt behind
// them. UNION gives a key present in both sources once. A null sequence is read as 1 both in the
// result and in the comparison, so an old row without sequence is matched to receipt 1.
std::vector<TnChaveRecibo> RecibosRetirados(int empresa, pl::TnDMConexao* con) {
  // The receipt's events and its IRRF carry its key; a key no RECIBOFERIAS
  // row holds any more belongs to a receipt moved or withdrawn.
  const char* const semRecibo =
      " AND NOT EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
      "R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND R.DATAINICIAL = X.DATAINICIAL AND R.DATAINICIALFERIAS = "
      "X.DATAINICIALFERIAS AND R.SEQRECIBOFERIAS = COALESCE(X.SEQRECIBOFERIAS, 1))";
  // The IRRF part skips rows with a null date: a null equals nothing in SQL, so NOT EXISTS would
  // hold for them and they would be listed as withdrawn receipts.
  auto ds = pl::ExecutarSQL(
      std::string(
          "SELECT X.CODIGOFUNCCONTR, X.DATAINICIAL, X.DATAINICIALFERIAS, COALESCE(X.SEQRECIBOFERIAS, 1) FROM "
          "FERIASEVENTO X WHERE X.CODIGOEMPRESA = :E") +
          semRecibo +
          " UNION SELECT X.CODIGOFUNCCONTR, X.DATAINICIAL, X.DATAINICIALFERIAS, COALESCE(X.SEQRECIBOFERIAS, "
          "1) FROM IRRFFOLHA X WHERE X.CODIGOEMPRESA = :E2 AND X.ORIGEMIRRF = 5 AND X.DATAINICIAL IS NOT "
          "NULL AND X.DATAINICIALFERIAS IS NOT NULL" +
          semRecibo + " ORDER BY 1, 2, 3, 4",
      pl::Variant({empresa, empresa}), true, false, -1, {}, con);
  std::vector<TnChaveRecibo> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({empresa, ds->Fields(0)->AsInteger(), pl::DateOf(ds->Fields(1)->AsDateTime()),
                 pl::DateOf(ds->Fields(2)->AsDateTime()), ds->Fields(3)->AsInteger()});
  return r;
}

// Tells which other periods hold vacation discounts of the receipt. The period in `exceto` is left
// out, and so are rows without a period; the codes come once each, in ascending order.
std::vector<int> PeriodosComParteDoRecibo(const TnChaveRecibo& k, int exceto, pl::TnDMConexao* con) {
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT X.CODIGOPERCALCULO FROM FERIASEVDCTO X WHERE X.CODIGOEMPRESA = :E AND "
      "X.CODIGOFUNCCONTR = :F AND X.DATAINICIAL = :I AND X.DATAINICIALFERIAS = :D AND X.SEQRECIBOFERIAS = :S "
      "AND X.CODIGOPERCALCULO IS NOT NULL AND X.CODIGOPERCALCULO <> :P ORDER BY 1",
      pl::Variant({k.Empresa, k.Contrato, Data(k.DataInicial), Data(k.DataInicialFerias), k.Seq, exceto}),
      true, false, -1, {}, con);
  std::vector<int> r;
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsInteger());
  return r;
}

// Deletes in three stages. Alimony, health plan, class types, IRRF, debits and events go in every
// case; a simulation stops there. Apportionment, differences and memory follow for a real
// termination, and the employer bases and charges when r.Encargos asks for them.
std::int64_t RemoverLinhasRescisao(const TnLinhasRescisao& r, pl::TnDMConexao* con) {
  const std::string daSelecao =
      " X.CODIGOEMPRESA = :EMPRESA" + pl::FilterInterval("X.CODIGOFUNCCONTR", r.Contratos) + " AND ";
  // Matches statements whose parameters are the company and then the complement number. The IRRF
  // delete and the one on termination periods build their own lists.
  const pl::Variant chave({r.Empresa, r.Complementar});
  // Earlier versions recorded the termination's IRRF, debits, alimony and
  // health plan under the contract's code: such rows belong to no recorded
  // complement and go with the termination itself.
  const std::string doNumero =
      r.Complementar != 0
          ? std::string("X.COMPLEMENTAR = :COMPL")
          : std::string(
                "(X.COMPLEMENTAR = :COMPL OR (X.COMPLEMENTAR = X.CODIGOFUNCCONTR AND X.CODIGOPERCALCULO IS "
                "NULL AND NOT EXISTS (SELECT 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
                "R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND R.COMPLEMENTAR = X.COMPLEMENTAR)))");
  auto executar = [&](const std::string& sql, const pl::Variant& valores) {
    return pl::ExecutarSQLDireto(sql, valores, con);
  };
  std::int64_t linhas = 0;
  for (const char* tabela : {"CALCULOPENSAO", "CALCULOFUNCPLANOSAUDE", "CALCULOPROF"})
    linhas += executar(std::string("DELETE FROM ") + tabela + " X WHERE" + daSelecao + doNumero, chave);
  // The origin stands before the complement in the text, hence the order company, origin,
  // complement in the values.
  linhas += executar("DELETE FROM IRRFFOLHA X WHERE" + daSelecao + "X.ORIGEMIRRF = :ORIGEM AND " + doNumero,
                     pl::Variant({r.Empresa, r.OrigemIRRF, r.Complementar}));
  // Must precede the delete of the debits, whose keys are the way to find the credits.
  if (r.ComCredito)
    linhas += executar(
        "DELETE FROM CREDITOFOLHA WHERE CHAVEDEBITOFOLHA IN (SELECT X.CHAVEDEBITOFOLHA FROM DEBITOFOLHA X "
        "WHERE" +
            daSelecao + doNumero + ")",
        chave);
  linhas += executar("DELETE FROM DEBITOFOLHA X WHERE" + daSelecao + doNumero, chave);
  // From here on the complement number must match exactly; the rows recorded under the contract's
  // code are looked for in the tables above, not in the events.
  const char* eventos = r.Simulada ? "RESCISAOEVENTOSIMUL" : "RESCISAOEVENTO";
  linhas += executar(
      std::string("DELETE FROM ") + eventos + " X WHERE" + daSelecao + "X.COMPLEMENTAR = :COMPL", chave);
  if (r.Simulada) return linhas;
  // What its recording wrote beside its events: the apportionment and,
  // under new sequences, the differences and the memory lines.
  for (const char* tabela : {"RESCISAORATEIO", "CALCULOEVENTODIF", "MEMORIACALCULO"})
    linhas += executar(
        std::string("DELETE FROM ") + tabela + " X WHERE" + daSelecao + "X.COMPLEMENTAR = :COMPL", chave);
  if (!r.Encargos) return linhas;
  // The employer bases and charges the employer step wrote for it: its own,
  // of every competence, and those of the company's termination periods.
  for (const char* tabela : {"CALCULORESCISAOESOCIAL", "CALCULORESCISAOENCARGOS"})
    linhas += executar(
        std::string("DELETE FROM ") + tabela + " X WHERE" + daSelecao + "X.COMPLEMENTAR = :COMPL", chave);
  // For a complement these two tables are left to RemoverResultadosRescisao, which picks the
  // periods of type 61. Here the periods are those of type 60, and the number 0 is not a parameter
  // of the statement.
  if (r.Complementar == 0)
    for (const char* tabela : {"CALCULOESOCIAL", "CALCULOENCARGOS"})
      linhas +=
          executar(std::string("DELETE FROM ") + tabela + " X WHERE" + daSelecao +
                       "EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
                       "P.CODIGOPERCALCULO = X.CODIGOPERCALCULO AND P.CODIGOTIPOCALC = 60)",
                   pl::Variant({r.Empresa}));
  return linhas;
}

namespace {

// The company's complementary-termination periods (kind 61) of a row of
// alias X of the contract (by its period, or by `ligacao`: its competence)
// that no other complement of it stands for (by its dates or the period it
// names), for a complement `complementar` of the contract taken away: the
// condition on alias X.
std::string PeriodosDoComplemento(const char* ligacao = "P.CODIGOPERCALCULO = X.CODIGOPERCALCULO") {
  // The text relies on the alias X of the outer statement and uses P and R itself, so a caller
  // must not reuse those for its own rows. :K is the complement being taken away. With complements
  // 1 and 2 and :K = 1, a period that also fits complement 2 fails the NOT EXISTS and its rows are
  // kept.
  return "EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = X.CODIGOEMPRESA AND " +
         std::string(ligacao) +
         " AND P.CODIGOTIPOCALC = 61 AND NOT EXISTS (SELECT 1 FROM "
         "RESCISAO R WHERE R.CODIGOEMPRESA = X.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND "
         "R.COMPLEMENTAR <> :K AND " +
         CondicaoRescisaoDoTipoCalculo(tncfRescisaoCompl, "R.", "P.DATAINICIALFOLHA", "P.DATAFINALFOLHA",
                                       "P.CODIGOPERCALCULO", "COALESCE(P.CODIGOSINDDISSIDIOEMP, 0)") +
         "))";
}

}  // namespace

// Gathers the months for the `meses` argument of RemoverResultadosRescisao, and so has to run
// before it. UNION and ORDER BY give distinct values in ascending order. For a complement the text
// has :K in several places but one value for it, the third; the ten values follow the first
// appearance of each name: :E, :F, :K, :E2, :F2, :K2, :E3, :F3, :E4, :F4.
std::vector<pl::TDateTime> MesesDaRescisao(int empresa, int contrato, int complementar,
                                           pl::TnDMConexao* con) {
  // A complement's own IRRF and bases; the termination's, with its IRRF an
  // earlier version recorded under the contract's code.
  auto ds = pl::ExecutarSQL(
      std::string(
          "SELECT DISTINCT COMPETPERAPUR FROM CALCULORESCISAOESOCIAL WHERE CODIGOEMPRESA = :E AND "
          "CODIGOFUNCCONTR = :F AND COMPLEMENTAR = :K UNION SELECT DISTINCT COMPET FROM IRRFFOLHA WHERE "
          "CODIGOEMPRESA = :E2 AND CODIGOFUNCCONTR = :F2 AND ") +
          (complementar == 0 ? "ORIGEMIRRF = 8 AND (COMPLEMENTAR = 0 OR COMPLEMENTAR = CODIGOFUNCCONTR)"
                             : "ORIGEMIRRF = 9 AND COMPLEMENTAR = :K2") +
          // And the competences of its periods its recording wrote the
          // CAGED remuneration for (a complement that paid nothing has no
          // base there).
          (complementar == 0
               ? ""
               : " UNION SELECT DISTINCT X.COMPETPERAPUR FROM CALCULOESOCIAL X WHERE X.CODIGOEMPRESA = "
                 ":E3 AND X.CODIGOFUNCCONTR = :F3 AND " +
                     PeriodosDoComplemento() +
                     " UNION SELECT DISTINCT X.COMPET FROM CAGEDREMUN X WHERE X.CODIGOEMPRESA = :E4 AND "
                     "X.CODIGOFUNCCONTR = :F4 AND " +
                     PeriodosDoComplemento("P.COMPET = X.COMPET")) +
          " ORDER BY 1",
      complementar == 0 ? pl::Variant({empresa, contrato, complementar, empresa, contrato})
                        : pl::Variant({empresa, contrato, complementar, empresa, contrato, complementar,
                                       empresa, contrato, empresa, contrato}),
      true, false, -1, {}, con);
  // A null competence is dropped, since it could not be used to find a month's remuneration.
  std::vector<pl::TDateTime> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!ds->Fields(0)->IsNull()) r.push_back(pl::DateOf(ds->Fields(0)->AsDateTime()));
  return r;
}

// Takes away what one termination (0) or one complement (another number) of a contract recorded.
// RemoverLinhasRescisao does the part common to both; what depends on periods and months differs
// and is done here. With an empty `meses` the CAGED remuneration stays untouched.
std::int64_t RemoverResultadosRescisao(int empresa, int contrato, int complementar,
                                       const std::vector<pl::TDateTime>& meses, pl::TnDMConexao* con) {
  TnLinhasRescisao linhas;
  linhas.Empresa = empresa;
  // A selection made of a single code, so the shared removal is limited to this contract.
  linhas.Contratos = std::to_string(contrato);
  linhas.Complementar = complementar;
  // IRRF origin 8 belongs to the termination and 9 to a complement, the same pair that
  // MesesDaRescisao reads.
  linhas.OrigemIRRF = complementar == 0 ? 8 : 9;
  linhas.Encargos = true;
  std::int64_t r = RemoverLinhasRescisao(linhas, con);
  // A complement ends inside this block, so the vacation events and the unconditional CAGED delete
  // further down are reached for the termination alone.
  if (complementar != 0) {
    // The employer bases and charges of its own period, and the CAGED
    // remuneration its recording wrote for months the termination is not of.
    for (const char* tabela : {"CALCULOESOCIAL", "CALCULOENCARGOS"})
      r += pl::ExecutarSQLDireto(std::string("DELETE FROM ") + tabela +
                                     " X WHERE X.CODIGOEMPRESA = :E AND X.CODIGOFUNCCONTR = :F AND " +
                                     PeriodosDoComplemento(),
                                 pl::Variant({empresa, contrato, complementar}), con);
    // Keeps a month in which the termination itself falls. For m = 1 March 2024, :C2 and :T are 1
    // and 31 March, so a termination of 20 March protects the row, while one of 2 April lets it
    // go.
    for (pl::TDateTime m : meses)
      r += pl::ExecutarSQLDireto(
          "DELETE FROM CAGEDREMUN WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND COMPET = :C AND NOT "
          "EXISTS (SELECT 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = :E2 AND R.CODIGOFUNCCONTR = :F2 AND "
          "R.COMPLEMENTAR = 0 AND R.DATARESC BETWEEN :C2 AND :T)",
          pl::Variant({empresa, contrato, Data(m), empresa, contrato, Data(m), Data(pl::EndOfTheMonth(m))}),
          con);
    return r;
  }
  // The events of its vacation receipts (type 3), and the CAGED
  // remuneration it wrote for its competences.
  r += pl::ExecutarSQLDireto(
      "DELETE FROM FERIASEVENTO X WHERE X.CODIGOEMPRESA = :E AND X.CODIGOFUNCCONTR = :F AND EXISTS (SELECT 1 "
      "FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = X.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR "
      "AND R.DATAINICIAL = X.DATAINICIAL AND R.DATAINICIALFERIAS = X.DATAINICIALFERIAS AND R.TIPORECIBO = 3)",
      pl::Variant({empresa, contrato}), con);
  // No check for other terminations here: the months given are removed outright for the contract.
  for (pl::TDateTime m : meses)
    r += pl::ExecutarSQLDireto(
        "DELETE FROM CAGEDREMUN WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND COMPET = :C",
        pl::Variant({empresa, contrato, Data(m)}), con);
  return r;
}

namespace {

// What a complement calculated in period `periodo` (of competence `compet`)
// left under the contract's other complement periods: the condition on alias
// X of its employer bases and charges (`tabela` one of CALCULOESOCIAL and
// CALCULOENCARGOS) or its CAGED remuneration (CAGEDREMUN), with the
// parameters :E, :F, :P or :C and :K.
std::string DoComplementoEmOutrosPeriodos(const std::string& tabela) {
  // The employer tables carry a period code, so the period being kept is excluded by :P. The
  // values go in the order company, contract, period, complement.
  if (tabela != "CAGEDREMUN")
    return " X WHERE X.CODIGOEMPRESA = :E AND X.CODIGOFUNCCONTR = :F AND X.CODIGOPERCALCULO <> :P AND " +
           PeriodosDoComplemento();
  // CAGEDREMUN is tied to periods by competence, so the kept month is excluded by :C instead. The
  // last condition also keeps the month of the termination itself: with a termination on 20 March
  // 2024, a row of March 2024 stays. It compares year and month and needs no further value, which
  // lets the same text serve a SELECT and a DELETE.
  return " X WHERE X.CODIGOEMPRESA = :E AND X.CODIGOFUNCCONTR = :F AND X.COMPET <> :C AND " +
         PeriodosDoComplemento("P.COMPET = X.COMPET") +
         " AND NOT EXISTS (SELECT 1 FROM RESCISAO T WHERE T.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
         "T.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND T.COMPLEMENTAR = 0 AND EXTRACT(YEAR FROM T.DATARESC) = "
         "EXTRACT(YEAR FROM X.COMPET) AND EXTRACT(MONTH FROM T.DATARESC) = EXTRACT(MONTH FROM X.COMPET))";
}

}  // namespace

// Clears what the complement left under earlier or later periods when it is calculated in
// `periodo`, whose own rows are not touched. CompetenciasDoComplementoEmOutrosPeriodos uses the
// same conditions and has to be called first if the affected months are needed.
std::int64_t RemoverComplementoDeOutrosPeriodos(int empresa, int contrato, int complementar, int periodo,
                                                pl::TDateTime compet, pl::TnDMConexao* con) {
  std::int64_t r = 0;
  for (const char* tabela : {"CALCULOESOCIAL", "CALCULOENCARGOS"})
    r += pl::ExecutarSQLDireto(std::string("DELETE FROM ") + tabela + DoComplementoEmOutrosPeriodos(tabela),
                               pl::Variant({empresa, contrato, periodo, complementar}), con);
  // The competence is brought to the first day of its month before it is compared: with 17 May
  // 2024 the row of 1 May is the one kept.
  r += pl::ExecutarSQLDireto(
      "DELETE FROM CAGEDREMUN" + DoComplementoEmOutrosPeriodos("CAGEDREMUN"),
      pl::Variant({empresa, contrato, Data(pl::StartOfTheMonth(compet)), complementar}), con);
  return r;
}

// Returns the months whose rows RemoverComplementoDeOutrosPeriodos would delete, from the two
// employer tables and the CAGED remuneration, without changing anything.
std::vector<pl::TDateTime> CompetenciasDoComplementoEmOutrosPeriodos(int empresa, int contrato,
                                                                     int complementar, int periodo,
                                                                     pl::TDateTime compet,
                                                                     pl::TnDMConexao* con) {
  std::vector<pl::TDateTime> r;
  auto juntar = [&](const std::string& sql, const pl::Variant& valores) {
    auto ds = pl::ExecutarSQL(sql, valores, true, false, -1, {}, con);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (ds->Fields(0)->IsNull()) continue;
      // Brought to the first day before the search, so that 1 March and 15 March count as one
      // month. DISTINCT works within one query, and the three queries can repeat a month among
      // them.
      const pl::TDateTime m = pl::DateOf(pl::StartOfTheMonth(ds->Fields(0)->AsDateTime()));
      if (std::find(r.begin(), r.end(), m) == r.end()) r.push_back(m);
    }
  };
  for (const char* tabela : {"CALCULOESOCIAL", "CALCULOENCARGOS"})
    juntar(
        std::string("SELECT DISTINCT X.COMPETPERAPUR FROM ") + tabela + DoComplementoEmOutrosPeriodos(tabela),
        pl::Variant({empresa, contrato, periodo, complementar}));
  juntar("SELECT DISTINCT X.COMPET FROM CAGEDREMUN" + DoComplementoEmOutrosPeriodos("CAGEDREMUN"),
         pl::Variant({empresa, contrato, Data(pl::StartOfTheMonth(compet)), complementar}));
  // The three results were appended one after the other, so the months are not yet in order.
  std::sort(r.begin(), r.end());
  return r;
}

// Builds a condition on alias R of RESCISAO. The recorded date decides when there is one: for a
// period of 1 to 31 March, 20 March holds, and 2 April fails whatever other rows exist. With a
// null date, the termination needs events of complement 0 and bases either under the period or
// with a competence between the limits. The arguments are pasted in as SQL text, the limits twice,
// so they must be column names, parameters or other expressions; the outer parentheses let the
// result be joined with AND.
std::string CondicaoRescisaoCalculadaNoPeriodo(const std::string& inicio, const std::string& fim,
                                               const std::string& periodo) {
  return "(R.DATARESCCALCULO BETWEEN " + inicio + " AND " + fim +
         " OR (R.DATARESCCALCULO IS NULL AND EXISTS (SELECT 1 FROM RESCISAOEVENTO RE WHERE RE.CODIGOEMPRESA "
         "= R.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND RE.COMPLEMENTAR = 0) AND (EXISTS "
         "(SELECT 1 FROM CALCULOESOCIAL CE WHERE CE.CODIGOEMPRESA = R.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = "
         "R.CODIGOFUNCCONTR AND CE.CODIGOPERCALCULO = " +
         periodo +
         ") OR EXISTS (SELECT 1 FROM CALCULORESCISAOESOCIAL CR WHERE CR.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
         "CR.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND CR.COMPLEMENTAR = 0 AND CR.COMPETPERAPUR BETWEEN " +
         inicio + " AND " + fim + "))))";
}

// Lists contract and complement pairs that have events but no RESCISAO row. The search starts from
// RESCISAOEVENTO, so a withdrawn termination that left rows in other tables alone does not appear.
std::vector<std::pair<int, int>> RescisoesRetiradas(int empresa, pl::TnDMConexao* con) {
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT X.CODIGOFUNCCONTR, X.COMPLEMENTAR FROM RESCISAOEVENTO X WHERE X.CODIGOEMPRESA = :E "
      "AND NOT EXISTS (SELECT 1 FROM RESCISAO R WHERE R.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
      "R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND R.COMPLEMENTAR = X.COMPLEMENTAR) ORDER BY 1, 2",
      pl::Variant({empresa}), true, false, -1, {}, con);
  std::vector<std::pair<int, int>> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.emplace_back(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
  return r;
}

// Removes the results of one contract in one calculation period. The four named statements run
// first, then those of kResultadosPeriodo, then the employer bases and charges; all take company,
// contract and period in that order, so an entry added to either list must accept the same key.
std::int64_t RemoverLinhasDoPeriodo(int empresa, int contrato, int periodo, pl::TnDMConexao* con) {
  const pl::Variant chave({empresa, contrato, periodo});
  std::int64_t linhas = 0;
  for (const char* nome : {"DebitoFolhaDel2", "FuncPerCalculoUpd1", "CalcUpValeParcela3", "FuncPerCalculoDel"})
    linhas += pl::ExecutarSQLDireto(nome, chave, con);
  for (const char* nome : kResultadosPeriodo) linhas += pl::ExecutarSQLDireto(nome, chave, con);
  for (const char* tabela : {"CALCULOESOCIAL", "CALCULOENCARGOS"})
    linhas += pl::ExecutarSQLDireto(std::string("DELETE FROM ") + tabela +
                                        " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND CODIGOPERCALCULO = :P",
                                    chave, con);
  return linhas;
}

// Finds results in periods of type 21 or 23 for contracts dismissed within the payroll dates and
// before the payment date. With dates of 1 to 20 December and payment on the 20th, a dismissal on
// the 10th is listed and one on the 20th is not, as the comparison with the payment date is
// strict. A period without events for the contract is not listed.
std::vector<TnResultadoDoDesligado> DecimosTerceirosSubstituidos(int empresa, pl::TnDMConexao* con) {
  auto ds = pl::ExecutarSQL(
      "SELECT F.CODIGOFUNCCONTR, P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, P.COMPET, F.DATADEM FROM "
      "PERIODOCALCULO P JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = P.CODIGOEMPRESA AND F.DATADEM BETWEEN "
      "P.DATAINICIALFOLHA AND P.DATAFINALFOLHA AND F.DATADEM < P.DATAPGTO WHERE P.CODIGOEMPRESA = :E AND "
      "P.CODIGOTIPOCALC IN (21, 23) AND EXISTS (SELECT 1 FROM CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = "
      "P.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND CE.CODIGOFUNCCONTR = "
      "F.CODIGOFUNCCONTR) ORDER BY 1, 2",
      pl::Variant({empresa}), true, false, -1, {}, con);
  std::vector<TnResultadoDoDesligado> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), ds->Fields(2)->AsInteger(),
                 pl::DateOf(ds->Fields(3)->AsDateTime()), pl::DateOf(ds->Fields(4)->AsDateTime())});
  return r;
}

// Lists contracts dismissed in the twelve months before the period starts that still hold
// something recorded in it. It returns the same structure as DecimosTerceirosSubstituidos, here
// with the one period asked about in every entry.
std::vector<TnResultadoDoDesligado> DesligadosAntesDoPeriodo(int empresa, int periodo, const std::string& contratos,
                                                             pl::TnDMConexao* con) {
  std::vector<TnResultadoDoDesligado> r;
  auto p = pl::ExecutarSQL(
      "SELECT CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOPERCALCULO = :P",
      pl::Variant({empresa, periodo}), true, false, -1, {}, con);
  // An unknown period or one without competence gives an empty list, not an error.
  if (p->Eof() || p->Fields(1)->IsNull()) return r;
  const int tipo = p->Fields(0)->AsInteger();
  // Periods of types outside 1 to 7 are not examined, so a termination or 13th salary period
  // yields nothing here.
  if (tipo < 1 || tipo > 7) return r;
  const pl::TDateTime compet = pl::DateOf(p->Fields(1)->AsDateTime());
  // The competence stands in for a missing start date, so the window below has a limit in either
  // case.
  const pl::TDateTime inicio = p->Fields(2)->IsNull() ? compet : pl::DateOf(p->Fields(2)->AsDateTime());
  // The lower limit is included and the upper one is not: for a start of 1 May 2024, dismissals
  // from 1 May 2023 to 30 April 2024 are read. A dismissal on the first day of the period belongs
  // to the period and is left out.
  auto ds = pl::ExecutarSQL(
      "SELECT F.CODIGOFUNCCONTR, F.DATADEM FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = :E AND F.DATADEM >= :A "
      "AND F.DATADEM < :I" +
          pl::FilterInterval("F.CODIGOFUNCCONTR", contratos) + " ORDER BY 1",
      pl::Variant({empresa, pl::Variant::FromDate(pl::IncMonth(inicio, -12)), pl::Variant::FromDate(inicio)}),
      true, false, -1, {}, con);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int contrato = ds->Fields(0)->AsInteger();
    const pl::Variant chave({empresa, contrato, periodo});
    // One row in any of the three tables is enough, and || skips the later queries once a row is
    // found. RESULTADOLEITURA counts with TIPORESULTADO 1 alone. A contract with none of them is
    // passed over, so that the list holds contracts with something to remove.
    const bool tem = !pl::ExecutarSQL("SELECT 1 FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = :E AND "
                                      "CODIGOFUNCCONTR = :F AND CODIGOPERCALCULO = :P",
                                      chave, true, false, -1, {}, con)
                          ->Eof() ||
                     !pl::ExecutarSQL("SELECT 1 FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND "
                                      "CODIGOFUNCCONTR = :F AND CODIGOPERCALCULO = :P",
                                      chave, true, false, -1, {}, con)
                          ->Eof() ||
                     !pl::ExecutarSQL("SELECT 1 FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = :E AND "
                                      "CODIGOFUNCCONTR = :F AND CODIGOPERCALCULO = :P AND TIPORESULTADO = 1",
                                      chave, true, false, -1, {}, con)
                          ->Eof();
    if (tem) r.push_back({contrato, periodo, tipo, compet, pl::DateOf(ds->Fields(1)->AsDateTime())});
  }
  return r;
}
