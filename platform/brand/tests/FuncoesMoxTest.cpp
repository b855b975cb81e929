// Named parameters of stored statements turned into text.
#include <gtest/gtest.h>

#include <string>

#include "platform/brand/FuncoesMox.h"
#include "platform/core/Format.h"

namespace {

TEST(FuncoesMoxParametros, SubstituiNomesInteirosForaDeLiterais) {
  std::string sql =
      "SELECT CAST(:CodigoEmpresaDest AS INTEGER), ':CODIGOEMPRESADEST', :CODIGOEMPRESADESTINO FROM T WHERE "
      "A = :codigoempresadest";
  // The result is the number of replacements: the first and the last name, whatever their case.
  // The quoted name and the longer one that merely begins with it stay as they are.
  EXPECT_EQ(pl::SubstituirParametroSQL(sql, "CODIGOEMPRESADEST", "7"), 2);
  EXPECT_EQ(sql, "SELECT CAST(7 AS INTEGER), ':CODIGOEMPRESADEST', :CODIGOEMPRESADESTINO FROM T WHERE A = 7");
}

TEST(FuncoesMoxParametros, QuatroParametrosDaCopiaViramPosicionais) {
  const std::string sql = pl::AjustarParametrosSQLExterno(
      "SELECT :CODIGOEMPRESADEST, :CODIGOFUNCCONTRDEST, X FROM T WHERE E = :CODIGOEMPRESAORIG AND C = "
      ":CODIGOFUNCCONTRORIG AND N LIKE 'A%'");
  // The positions follow a fixed order, destination company and contract, then origin company and
  // contract. The "%" of the LIKE text must pass through Format unharmed.
  EXPECT_EQ(pl::Format(sql, {"1", "2", "3", "4"}), "SELECT 1, 2, X FROM T WHERE E = 3 AND C = 4 AND N LIKE 'A%'");
}

}  // namespace
