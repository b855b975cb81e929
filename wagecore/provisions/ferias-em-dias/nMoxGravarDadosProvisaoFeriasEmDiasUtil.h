#pragma once
// Stores one vacation provision record as the row of its five key values in
// PROVISAOFERIASEMDIAS: the earlier row is deleted and the new one inserted
// in one transaction.
#include <string>

class TnMoxDadosProvisaoFeriasEmDias;

class TnMoxGravarDadosProvisaoFeriasEmDiasUtil {
 public:
  // Keeps the record (not owned).
  explicit TnMoxGravarDadosProvisaoFeriasEmDiasUtil(const TnMoxDadosProvisaoFeriasEmDias& dadosProvisao);

  // Deletes and inserts; on any failure both are undone and the error raised
  // again. Inside an open transaction under a save point of it (the rest of
  // the transaction stays), otherwise in a transaction of its own.
  void GravarDados();

  // The statements, with named parameters (the record's values are bound,
  // never written into the text).
  static std::string GetSQLDeleteProvisaoFeriasEmDias();
  static std::string GetSQLInclusaoProvisaoFeriasEmDias();

 private:
  const TnMoxDadosProvisaoFeriasEmDias& FDadosProvisao;
};
