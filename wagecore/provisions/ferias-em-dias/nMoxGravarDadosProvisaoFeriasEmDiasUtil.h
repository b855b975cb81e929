#pragma once
// Stores one vacation provision record as the row of its five key values in
// PROVISAOFERIASEMDIAS: the earlier row is deleted and the new one inserted
// (GravarProvisaoFeriasEmDias).
#include <string>

class TCalculoContainer;
class TnMoxDadosProvisaoFeriasEmDias;
struct TLinhasGravadasProvisaoFeriasEmDias;

class TnMoxGravarDadosProvisaoFeriasEmDiasUtil {
 public:
  // Keeps the record (not owned).
  explicit TnMoxGravarDadosProvisaoFeriasEmDiasUtil(const TnMoxDadosProvisaoFeriasEmDias& dadosProvisao);

  // Deletes and inserts, the error raised again on any failure. Inside an
  // open write transaction in it (the caller's save point undoes a failing
  // write), otherwise in a transaction of its own undone on failure.
  void GravarDados();

  // Takes away the rows (and apportioned rows) of the contract's month of
  // `gravadas` that its run did not write, in the transaction open or in
  // one of its own; no other contract's or month's.
  // Whether it took any.
  static bool RemoverNaoGravadas(const TLinhasGravadasProvisaoFeriasEmDias& gravadas);

  // A contract the run reaches and provisions nothing for (`motivo`, in the
  // system's words): its rows of the month and their apportionment are taken
  // away as above, and said so in the run's notices, as one pass leaves none.
  static void RetirarDoMes(const TCalculoContainer& c, const std::string& motivo);

  // The statements, with named parameters (the record's values are bound,
  // never written into the text).
  static std::string GetSQLDeleteProvisaoFeriasEmDias();
  static std::string GetSQLInclusaoProvisaoFeriasEmDias();

 private:
  const TnMoxDadosProvisaoFeriasEmDias& FDadosProvisao;
};
