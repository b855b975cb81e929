-- Accounting locations of a company.

-- Name of the accounting location :pCodigoLocalCtb of company :pCodigoEmpresa.
-- name: LocalContabil01  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PCODIGOLOCALCTB INTEGER
-- columns: NOME
SELECT L.DESCRLOCALCTB AS NOME
  FROM LOCALCONTABIL L
 WHERE L.CODIGOEMPRESA = :pCodigoEmpresa
   AND L.CODIGOLOCALCTB = :pCodigoLocalCtb
