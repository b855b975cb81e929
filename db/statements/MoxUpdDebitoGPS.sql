-- GPS debits the system generated, updated by the consolidated compensation.

-- Adds a compensated amount to a debit.
-- name: MoxUpdDebitoGPS  kind: model  dialect: any
-- params: PVALOR DOUBLE PRECISION, PCODIGOEMPRESA INTEGER, PCHAVEDEBITOGPS INTEGER
UPDATE DEBITOGPS
   SET VALORCOMPENSACAO = COALESCE(VALORCOMPENSACAO, 0) + :pValor,
       VALORDEBITO = COALESCE(VALORDEBITO, 0) - :pValor
 WHERE CODIGOEMPRESA = :pCodigoEmpresa
   AND CHAVEDEBITOGPS = :pChaveDebitoGPS
