#pragma once
// Rows the periodic eSocial cases insert (contracts, periods, calculated
// contracts) and the counts of the transactions they check.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/db/ExecutarSQL.h"

namespace teste_periodicos_esocial {

struct LinhasPeriodicoseSocial {
  static void Contrato(int empresa, int contrato, int pessoa, int estab, int categoria = 101) {
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "CATEGESOCIAL) VALUES (:E, :C, :P, 1, DATE '2018-02-01', :CAT)",
        pl::VarArrayOf({empresa, contrato, pessoa, categoria}));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (:E, :C, DATE "
        "'2018-02-01', :ES)",
        pl::VarArrayOf({empresa, contrato, estab}));
  }

  static void Periodo(int empresa, int codigo, int tipo, int ano, int mes) {
    const pl::TDateTime c = pl::EncodeDate(ano, mes, 1);
    pl::ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, DATAPGTO) VALUES (:E, :P, :T, :C, :C2, :F, :F2)",
        pl::VarArrayOf({empresa, codigo, tipo, pl::Variant::FromDate(c), pl::Variant::FromDate(c),
                        pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(c))),
                        pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(c)))}));
  }

  // The contract calculated in the period and its net paid on the period's
  // payment date (an S-1210 of a worker paid nothing is not generated).
  static void Calculado(int empresa, int contrato, int periodo) {
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, GERARESOCIAL) VALUES (:E, "
        ":C, :P, 1)",
        pl::VarArrayOf({empresa, contrato, periodo}));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCPERCALCULOPGTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTO, VALORLIQUIDO) "
        "SELECT CODIGOEMPRESA, :C, CODIGOPERCALCULO, DATAPGTO, 1000 FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "
        "CODIGOPERCALCULO = :P AND DATAPGTO IS NOT NULL",
        pl::VarArrayOf({contrato, empresa, periodo}));
  }

  static int Contar(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }
  static int Transacoes(const std::string& evento, int empresa = 1) {
    return Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = " + std::to_string(empresa) +
                  " AND EVENTO = '" + evento + "'");
  }
  // The contract's admission sent to eSocial (a processed S-2200, as the
  // remuneration of a bond with admission requires one).
  static void Admitido(int empresa, int contrato) {
    const long long codigo = 9000000LL + empresa * 1000 + contrato;
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, EVENTO, "
                          "STATUS, DATA) VALUES (:E, :T, 1, 'S-2200', 8, DATE '2018-02-01')",
                          pl::VarArrayOf({empresa, codigo}));
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) "
                          "VALUES (:E, :T, :C)",
                          pl::VarArrayOf({empresa, codigo, contrato}));
  }
  // The transactions the periodic cases record (the admissions aside).
  static int TodasTransacoes() { return Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO <> 'S-2200'"); }
};

}  // namespace teste_periodicos_esocial
