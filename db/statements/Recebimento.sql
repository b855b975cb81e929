-- Receipts of a company from other companies.

-- INSS retained by the service taker :pInscrFederal (registration as stored)
-- on the invoices of a competence, for a GPS kind.
-- name: Recebimento02  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PCODIGOESTAB INTEGER, PCOMPET DATE, PINSCRFEDERAL VARCHAR(20), PTIPOGPS INTEGER
-- columns: RETENCGPS
SELECT R.RETENCGPS
  FROM RECEBIMENTO R
  JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = R.CODIGOOUTEMP
 WHERE R.CODIGOEMPRESA = :pCodigoEmpresa
   AND R.CODIGOESTAB = :pCodigoEstab
   AND R.COMPET = :pCompet
   AND OE.INSCRFEDERAL = :pInscrFederal
   AND R.TIPOGPS = :pTipoGPS
 ORDER BY R.SEQ

-- The invoices issued to the service taker :pInscrFederal in a competence.
-- name: Recebimento03  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PCODIGOESTAB INTEGER, PCOMPET DATE, PINSCRFEDERAL VARCHAR(20)
-- columns: VALORRCTO
SELECT R.VALORRCTO
  FROM RECEBIMENTO R
  JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = R.CODIGOOUTEMP
 WHERE R.CODIGOEMPRESA = :pCodigoEmpresa
   AND R.CODIGOESTAB = :pCodigoEstab
   AND R.COMPET = :pCompet
   AND OE.INSCRFEDERAL = :pInscrFederal
 ORDER BY R.SEQ
