/*
 * Writes the query that lists preliminary registrations and finds a worker's latest S-2190
 * transaction in status 8 or 15. The first routine only returns text, with the %0:d marker still
 * in it; the second assembles its query and runs it at once.
 */
#include "platform/ledger/eSocialS2190.h"

#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

std::string TnSQLeSocialS2190::PegarSqlCadastroPreliminarCalculo() {
  return "select PRE.CODIGOEMPRESA, PRE.CPFFUNC, PRE.NOMEFUNC from FUNCCONTRATOPRE PRE "
         "where PRE.INTEGRADOFUNCCONTRATO = '0' "
         "and exists (select 1 from CLCFOLHA TMP where TMP.IDCALCULO = %0:d "
         "and TMP.CODIGOEMPRESA = PRE.CODIGOEMPRESA) "
         "order by PRE.CODIGOEMPRESA, PRE.CPFFUNC, PRE.CODIGOFUNCCONTR";
}

std::int64_t TnMoxeSocialGravarEventoS2190::PegarTransacaoS2190Enviado(int empresa, const std::string& cpf,
                                                                       const std::string& matricula, int contrato) {
  const std::string m = Trim(matricula);
  std::string sql =
      "SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T"
      "  JOIN ESOCIALDADOSS2190 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA"
      "   AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO"
      " WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-2190' AND T.STATUS IN (8, 15) AND D.CPFFUNC = :C";
  std::vector<Variant> valores{empresa, Trim(cpf)};
  // An empty number or "0" adds no filter, so the search then covers the CPF under any
  // registration number; contrato 0 works the same way. Each condition is added together with its
  // value, which keeps placeholders and values in one order.
  if (!m.empty() && m != "0") {
    sql += " AND D.MATRICULAESOCIAL = :M";
    valores.emplace_back(m);
  }
  if (contrato != 0) {
    sql += " AND D.CODIGOFUNCCONTR = :K";
    valores.emplace_back(contrato);
  }
  auto ds = ExecutarSQL(sql, Variant(std::move(valores)));
  // MAX without GROUP BY yields one row even when nothing matches, holding null, so the null test
  // is what gives 0.
  if (ds->IsEmpty() || ds->Fields(0)->IsNull()) return 0;
  return ds->Fields(0)->AsLargeInt();
}

}  // namespace pl
