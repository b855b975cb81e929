-- Advances and loans of a contract.

-- The greatest sequence of the contract's advances (null when none).
-- name: Vale01  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER
-- columns: SEQ
SELECT MAX(V.SEQ) AS SEQ
  FROM VALE V
 WHERE V.CODIGOEMPRESA = :CODIGOEMPRESA
   AND V.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
