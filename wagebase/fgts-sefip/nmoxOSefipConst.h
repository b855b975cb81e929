#pragma once
// SQL texts of the SEFIP generator: the merge of a selection into the work
// table CLCSEFIP and the eight selects of per-contract amounts that the
// worker record reads once the work table is filled. Every select keeps to
// the contracts of one run (:pIDCalculo); sums are cast with the precision
// of the connection's database (PostgreSQL 27,9 / 18,2, Firebird 18,9 / 16,2).
#include <string>

class TnMoxOSefipSql {
 public:
  TnMoxOSefipSql() = delete;

  // The 37 columns of CLCSEFIP in table order, comma separated.
  static std::string ColunasCLCSEFIP();
  // Merge (Firebird) or insert with conflict update (other kinds) of the
  // source "%s" (alias O) into CLCSEFIP (alias D) on the seven key columns.
  static std::string SQLMergeUpsertCLCSEFIP();

  // The condition that the row's company and contract are of the run
  // (:pIDCalculo): a key look-up in CLCSEFIP, so the source is not joined to
  // a sorted list of the run's contracts. `empresas` ("first AND last", the
  // run's company range) lets the source be read by company as well.
  static std::string NoRun(const std::string& empresa, const std::string& contrato,
                           const std::string& empresas = {});

  // `empresas`: as NoRun takes it.
  // Parameters: run, DataInicial, DataFinal.
  static std::string PegarSQL_FGTS13_SAL(const std::string& empresas = {});
  static std::string PegarSQL_FGTS13_SAL_ACIDENTE(const std::string& empresas = {});
  // Slots "%0:s" (period condition) and "%1:s" (event structures).
  static std::string PegarSQLAvisoIndenizadoRat(const std::string& empresas = {});
  static std::string PegarSQLAvisoIndenizado(const std::string& empresas = {});
  // Parameters: run, DataInicial, DataFinal.
  static std::string PegarSQL_INDENIZ13(const std::string& empresas = {});
  // Parameters: run, first and last day of the year, the calculation type
  // three times, first and last day of the year.
  static std::string PegarSQLImpostoCalculoFunc(const std::string& empresas = {});
  // Parameters: run, DataInicial, DataFinal, calculation type.
  static std::string PegarSQLImpostoCalculoFuncRat(const std::string& empresas = {});
  // Parameters: run, FCompetIni, FCompetFim.
  static std::string PegarSQL_EMITEGRFC(const std::string& empresas = {});
};
