/*
 * Both public functions run one shared COUNT query and differ just in the table and date column
 * they hand to it.
 */
#include "platform/brand/AlteracoesEmpresa.h"

#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

bool TemAlteracao(const std::string& tabela, const std::string& coluna, int empresa, TDateTime inicio, TDateTime fim) {
  // Parameters carry values, not identifiers, so both names are joined into the text and must stay
  // literals. For 1 to 31 January, a row dated the 1st is left out and one dated the 31st counts.
  auto ds = ExecutarSQL("SELECT COUNT(*) FROM " + tabela + " WHERE CODIGOEMPRESA = :E AND " + coluna + " > :I AND " +
                            coluna + " <= :F",
                        VarArrayOf({empresa, Variant::FromDate(DateOf(inicio)), Variant::FromDate(DateOf(fim))}));
  return ds->Fields(0)->AsInteger() > 0;
}

}  // namespace

bool AlterouPorteRegimeEmpresa(int empresa, TDateTime inicio, TDateTime fim) {
  return TemAlteracao("CFGEMPRESAMOXOPCAO", "DATAOPCAO", empresa, inicio, fim);
}

bool AlterouGPS(int empresa, TDateTime inicio, TDateTime fim) {
  return TemAlteracao("GPS", "DATAINICIAL", empresa, inicio, fim);
}

}  // namespace pl
