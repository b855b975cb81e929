-- A bank's register, as the salary payment files carry it.

-- The ISPB code of a payee's bank, which the PIX credits are sent to.
-- name: BancoISPB01  kind: query  dialect: any
-- params: PCODIGOBANCO INTEGER
-- columns: CODIGOISPB
SELECT B.CODIGOISPB
  FROM BANCO B
 WHERE B.CODIGOBANCO = :PCODIGOBANCO
