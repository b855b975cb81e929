-- GPS debits the system generated, updated by the consolidated compensation.

-- A normal debit that the compensation left below the least amount worth
-- paying is kept for accumulation (form 1).
-- name: MoxUpdFormaDebitoGPS  kind: model  dialect: any
-- params: PVALORMINIMO DOUBLE PRECISION, PCODIGOEMPRESA INTEGER, PCHAVEDEBITOGPS INTEGER
UPDATE DEBITOGPS
   SET FORMADEBITO = 1
 WHERE COALESCE(VALORDEBITO, 0) < :pValorMinimo
   AND COALESCE(FORMADEBITO, 0) = 0
   AND CODIGOEMPRESA = :pCodigoEmpresa
   AND CHAVEDEBITOGPS = :pChaveDebitoGPS
