/*
 * Each call builds one INSERT from its arguments and runs it at once. Encargo serves two tables
 * that differ in the columns naming the owner, and Regra adds the rule that a charge row points to
 * by tax, variation and rule number.
 */
#pragma once
// Charge rows and charge rules written straight into the tables.
#include <string>

#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

namespace teste {

// A charge row of an employee (table "CALCULOENCARGOS") or of a payment
// (TERCEIROPGTOENCARGOS), competence January 2024.
inline void Encargo(const char* tabela, int imposto, int variacao, int regra, int pessoa, double base, double valor,
                    int ind = 1, int outEmp = 0, int origemLot = 3, int lotacao = 100, int tipoLot = 1,
                    int empresa = 1, int seq = 1) {
  // Only this exact table name selects the employee columns, with the period fixed at 10: person 7
  // gives the values "10, 7". Any other name gets the single column CODIGOTERC with 7.
  const std::string pessoaCols = std::string(tabela) == "CALCULOENCARGOS" ? "CODIGOPERCALCULO, CODIGOFUNCCONTR"
                                                                            : "CODIGOTERC";
  // The condition must stay the same as the one above, or columns and values no longer match in
  // number.
  const std::string pessoaVals =
      std::string(tabela) == "CALCULOENCARGOS" ? "10, " + std::to_string(pessoa) : std::to_string(pessoa);
  pl::ExecutarSQLDireto(std::string("INSERT INTO ") + tabela + " (CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, " +
           pessoaCols + ", INDAPURACAO, SEQ, REGRA, CODIGOOUTEMP, ORIGEMLOTACAO, TIPOLOTACAO, CODIGOLOTACAO, " +
           "BASECALCULO, VALOR) VALUES (" + std::to_string(imposto) + ", " + std::to_string(variacao) +
           ", DATE '2024-01-01', " + std::to_string(empresa) + ", " + pessoaVals + ", " + std::to_string(ind) +
           ", " + std::to_string(seq) + ", " + std::to_string(regra) + ", " +
           (outEmp ? std::to_string(outEmp) : "NULL") + ", " + std::to_string(origemLot) + ", " +
           std::to_string(tipoLot) + ", " + std::to_string(lotacao) + ", " + pl::ValorParaSQL(base) + ", " +
           pl::ValorParaSQL(valor) + ")");
}
// The rule starts on 01/01/2020, so it is already in force for the January 2024 rows that Encargo
// writes.
inline void Regra(int imposto, int variacao, int regra, const char* grupo = "80") {
  pl::ExecutarSQLDireto("INSERT INTO REGRAENCARGOESOCIAL (CODIGOIMPOSTO, VARIACAOIMPOSTO, REGRA, DATAINICIAL, "
           "CODIGOGRUPOIMPOSTO) VALUES (" +
           std::to_string(imposto) + ", " + std::to_string(variacao) + ", " + std::to_string(regra) +
           ", DATE '2020-01-01', '" + grupo + "')");
}


}  // namespace teste
