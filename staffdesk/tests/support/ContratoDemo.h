#pragma once
// A contract of an existing person in a demo company, from 01/03/2023: its
// location, salary, roster, role and union rows. The key is "company,
// contract".
#include <string>

#include "platform/db/ExecutarSQL.h"

namespace teste_demo {

inline void InserirContratoDemo(const std::string& chave, const std::string& pessoa, const char* salario, int cargo,
                                int sind) {
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "DATADEM, CATEGORIA, CATEGESOCIAL, FORMACALCULO, DATAOPCAOFGTS, OPTANTEFGTS, RECEBE13SAL, RECEBEADTO, "
      "PERCADTO, PERPGTO) VALUES (" + chave + ", " + pessoa + ", 1, DATE '2023-03-01', NULL, 1, 101, 1, "
      "DATE '2023-03-01', '1', '1', '0', 0, 1)");
  pl::ExecutarSQLDireto("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, "
                        "CLASSIFORGAN, TIPOTRANSF) VALUES (" + chave + ", DATE '2023-03-01', 1, '01', 1)");
  pl::ExecutarSQLDireto("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
                        "VALORSAL) VALUES (" + chave + ", DATE '2023-03-01', 1, 1, " + salario + ")");
  pl::ExecutarSQLDireto("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) "
                        "VALUES (" + chave + ", DATE '2023-03-01', 1)");
  pl::ExecutarSQLDireto("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (" +
                        chave + ", DATE '2023-03-01', " + std::to_string(cargo) + ")");
  pl::ExecutarSQLDireto("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, "
                        "DESCMENSSIND, DESCCONTRIBSIND) VALUES (" + chave + ", DATE '2023-03-01', " +
                        std::to_string(sind) + ", '0', '0')");
}

}  // namespace teste_demo
