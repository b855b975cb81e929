/*
 * The caller sets the public fields, calls VerificareSocialTransacaoEnvio and reads the answer
 * from CodigoeSocialTransacao, which is reset first so that no earlier result survives.
 */
#include "wageaudit/audits/esocial/nMoxVerificareSocialTransacaoEnvio.h"

#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

void TnMoxVerificareSocialTransacaoEnvio::VerificareSocialTransacaoEnvio() {
  CodigoeSocialTransacao = 0;
  PegareSocialTransacaoEnvio();
}

void TnMoxVerificareSocialTransacaoEnvio::PegareSocialTransacaoEnvio() {
  // The contract code comes from the S-2200 row when one joined, else from the S-2300 row, so one
  // filter serves both events.
  const std::string contratos = pl::FilterInterval("COALESCE(S2200.CODIGOFUNCCONTR, S2300.CODIGOFUNCCONTR)", Valor,
                                                   pl::tiNumeric, 0, true, 0);
  auto ds = pl::ExecutarSQL(
      "SELECT MAX(EST.CODIGOESOCIALTRANSACAO) AS CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO EST "
      "LEFT JOIN ESOCIALDADOSS2200 S2200 ON EST.CODIGOEMPRESA = S2200.CODIGOEMPRESA "
      "AND EST.CODIGOESOCIALTRANSACAO = S2200.CODIGOESOCIALTRANSACAO "
      "LEFT JOIN ESOCIALDADOSS2300 S2300 ON EST.CODIGOEMPRESA = S2300.CODIGOEMPRESA "
      "AND EST.CODIGOESOCIALTRANSACAO = S2300.CODIGOESOCIALTRANSACAO "
      "WHERE EST.CODIGOEMPRESA = :CODIGOEMPRESA AND EST.EVENTO IN ('S-2200', 'S-2300') AND EST.STATUS = :STATUS" +
          contratos,
      pl::VarArrayOf({CodigoEmpresa, Status}), false, false, 10);
  // MAX without GROUP BY gives one row even when nothing matches, with a null value; the null test
  // is what keeps the 0.
  const pl::TField* f = ds->FieldByName("CODIGOESOCIALTRANSACAO");
  if (!ds->Eof() && !f->IsNull()) CodigoeSocialTransacao = f->AsLargeInt();
}
