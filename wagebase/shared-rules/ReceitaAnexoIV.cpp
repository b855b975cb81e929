/*
 * Sums the two revenue columns in one query and turns them into a percentage, raising when there
 * is no positive total to divide by.
 */
#include "wagebase/shared-rules/ReceitaAnexoIV.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

double PercentualReceitaAnexoIV(int codigoEmpresa, pl::TDateTime de, pl::TDateTime ate) {
  // Both ends snap to the first of their month: 15/03 to 20/05 queries 01/03 to 01/05.
  const pl::TDateTime ini = pl::StartOfTheMonth(de), fim = pl::StartOfTheMonth(ate);
  auto ds = pl::ExecutarSQL(
      "SELECT SUM(COALESCE(R.RECEITAANEXOIV, 0)) AS ANEXOIV, SUM(COALESCE(R.RECEITAANEXOOUTRAS, 0)) AS OUTRAS "
      "FROM GPSRECEITASIMPLES R WHERE R.CODIGOEMPRESA = :CODIGOEMPRESA AND R.COMPET BETWEEN :INICIO AND :FIM",
      pl::VarArrayOf({codigoEmpresa, pl::Variant::FromDate(ini), pl::Variant::FromDate(fim)}));
  // A SUM over no rows still returns one row, holding NULLs, read as 0 here.
  const double anexoIV = ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsFloat();
  const double outras = ds->Fields(1)->IsNull() ? 0 : ds->Fields(1)->AsFloat();
  if (anexoIV + outras <= 0) {
    const std::string meses = pl::FormatDateTime("mm/yyyy", ini) +
                              (fim == ini ? std::string() : " a " + pl::FormatDateTime("mm/yyyy", fim));
    throw pl::Exception("Empresa " + std::to_string(codigoEmpresa) +
                        ": receita do Simples (anexo IV e demais anexos) não integrada para " + meses +
                        "; integre-a em \"Integração Receitas Simples Concomitante\" antes de gerar.");
  }
  // 300 of annex IV and 900 of the others give 25.
  return anexoIV * 100.0 / (anexoIV + outras);
}
