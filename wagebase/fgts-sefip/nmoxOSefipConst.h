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

  // Parameters: run, DataInicial, DataFinal.
  static std::string PegarSQL_FGTS13_SAL();
  static std::string PegarSQL_FGTS13_SAL_ACIDENTE();
  // Slots "%0:s" (period condition) and "%1:s" (event structures).
  static std::string PegarSQLAvisoIndenizadoRat();
  static std::string PegarSQLAvisoIndenizado();
  // Parameters: run, DataInicial, DataFinal.
  static std::string PegarSQL_INDENIZ13();
  // Parameters: run, first and last day of the year, the calculation type
  // three times, first and last day of the year.
  static std::string PegarSQLImpostoCalculoFunc();
  // Parameters: run, DataInicial, DataFinal, calculation type.
  static std::string PegarSQLImpostoCalculoFuncRat();
  // Parameters: run, FCompetIni, FCompetFim.
  static std::string PegarSQL_EMITEGRFC();
};
