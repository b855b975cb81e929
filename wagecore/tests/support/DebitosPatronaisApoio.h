#pragma once
// What the contribution SQL library gives the charge steps, in the least
// form the tests need, and charge rows written straight into the tables.
#include <string>

#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalSQL.h"

namespace teste {

// What the contribution SQL library gives these steps, in the least form
// the tests need: its tables of bases, rules and third-party charges, and
// the INSERT texts of the charges.
inline void CriarTabelasDaBiblioteca() {
  pl::ExecutarSQLDireto(R"(CREATE TABLE REGRAENCARGOESOCIAL (
    CODIGOIMPOSTO INTEGER NOT NULL, VARIACAOIMPOSTO SMALLINT NOT NULL, REGRA INTEGER NOT NULL,
    DATAINICIAL DATE NOT NULL, CODIGOGRUPOIMPOSTO VARCHAR(2),
    CONSTRAINT PK_REGRAENCARGOESOCIAL PRIMARY KEY (CODIGOIMPOSTO, VARIACAOIMPOSTO, REGRA, DATAINICIAL)))");
  pl::ExecutarSQLDireto(R"(CREATE TABLE TERCEIROPGTOENCARGOS (
    CODIGOIMPOSTO INTEGER NOT NULL, VARIACAOIMPOSTO SMALLINT NOT NULL, COMPETPERAPUR DATE NOT NULL,
    CODIGOEMPRESA INTEGER NOT NULL, CODIGOTERC INTEGER NOT NULL, INDAPURACAO SMALLINT NOT NULL, SEQ INTEGER NOT NULL,
    REGRA INTEGER NOT NULL, CODIGOCENTROCUSTO BIGINT, CODIGOOUTEMP INTEGER, ORIGEMLOTACAO SMALLINT,
    CODIGOFPAS INTEGER, TIPOLOTACAO SMALLINT, CODIGOLOTACAO INTEGER, FATOR NUMERIC(16,6), ALIQUOTA NUMERIC(16,6),
    BASECALCULO NUMERIC(18,2), VALOR NUMERIC(18,2), CODIGOUSUARIO INTEGER, DATAHORALCTO TIMESTAMP,
    ORIGEMDADO SMALLINT,
    CONSTRAINT PK_TERCEIROPGTOENCARGOS PRIMARY KEY (CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA,
      CODIGOTERC, INDAPURACAO, REGRA, SEQ)))");
  pl::ExecutarSQLDireto(R"(CREATE TABLE CALCULOESOCIAL (
    CODIGOGRUPOIMPOSTO VARCHAR(2) NOT NULL, COMPETPERAPUR DATE NOT NULL, CODIGOEMPRESA INTEGER NOT NULL,
    CODIGOPERCALCULO INTEGER NOT NULL, CODIGOFUNCCONTR INTEGER NOT NULL, CATEGESOCIAL INTEGER NOT NULL,
    INCIDESOCIAL INTEGER NOT NULL, INDAPURACAO SMALLINT NOT NULL, SEQ INTEGER NOT NULL, VALOR NUMERIC(18,2),
    CONSTRAINT PK_CALCULOESOCIAL PRIMARY KEY (CODIGOGRUPOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOPERCALCULO,
      CODIGOFUNCCONTR, CATEGESOCIAL, INCIDESOCIAL, INDAPURACAO, SEQ)))");
  auto& s = SQLCalculoPatronal();
  s.GetSQLInsertCalculoEncargos = [](bool terceiro) -> std::string {
    if (terceiro)
      return "INSERT INTO TERCEIROPGTOENCARGOS (CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, "
             "CODIGOTERC, INDAPURACAO, SEQ, REGRA, CODIGOCENTROCUSTO, CODIGOOUTEMP, ORIGEMLOTACAO, CODIGOFPAS, "
             "TIPOLOTACAO, CODIGOLOTACAO, FATOR, ALIQUOTA, BASECALCULO, VALOR, CODIGOUSUARIO, DATAHORALCTO, "
             "ORIGEMDADO) VALUES (%0:s, %1:s, %2:s, %3:s, %4:s, %5:s, %6:s, %7:s, %8:s, %9:s, %10:s, %11:s, "
             "%12:s, %13:s, %14:s, %15:s, %16:s, %17:s, %18:s, %19:s, %20:s)";
    return "INSERT INTO CALCULOENCARGOS (CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, "
           "CODIGOPERCALCULO, CODIGOFUNCCONTR, INDAPURACAO, SEQ, REGRA, CODIGOCENTROCUSTO, CODIGOOUTEMP, "
           "CODIGOPROFTIPOAULA, ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, CODIGOLOTACAO, FATOR, ALIQUOTA, "
           "BASECALCULO, VALOR, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) VALUES (%0:s, %1:s, %2:s, %3:s, %4:s, "
           "%5:s, %6:s, %7:s, %8:s, %9:s, %10:s, %11:s, %12:s, %13:s, %14:s, %15:s, %16:s, %17:s, %18:s, %19:s, "
           "%20:s, %21:s, %22:s)";
  };
}

// A charge row of an employee (table "CALCULOENCARGOS") or of a payment
// (TERCEIROPGTOENCARGOS), competence January 2024.
inline void Encargo(const char* tabela, int imposto, int variacao, int regra, int pessoa, double base, double valor,
                    int ind = 1, int outEmp = 0, int origemLot = 3, int lotacao = 100, int tipoLot = 1,
                    int empresa = 1, int seq = 1) {
  const std::string pessoaCols = std::string(tabela) == "CALCULOENCARGOS" ? "CODIGOPERCALCULO, CODIGOFUNCCONTR"
                                                                            : "CODIGOTERC";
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
inline void Regra(int imposto, int variacao, int regra, const char* grupo = "80") {
  pl::ExecutarSQLDireto("INSERT INTO REGRAENCARGOESOCIAL (CODIGOIMPOSTO, VARIACAOIMPOSTO, REGRA, DATAINICIAL, "
           "CODIGOGRUPOIMPOSTO) VALUES (" +
           std::to_string(imposto) + ", " + std::to_string(variacao) + ", " + std::to_string(regra) +
           ", DATE '2020-01-01', '" + grupo + "')");
}


}  // namespace teste
