-- IRRF recorded by the calculation.

-- The greatest sequence recorded for the contract (the recording takes the
-- next one) and the origin being recorded. One row, SEQ null when nothing is
-- recorded.
-- name: IRRFFolha01  kind: query  dialect: any
-- params: ORIGEMIRRF SMALLINT, CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER
-- columns: SEQ, ORIGEMIRRF
SELECT MAX(A.SEQ) AS SEQ, CAST(:ORIGEMIRRF AS SMALLINT) AS ORIGEMIRRF
  FROM IRRFFOLHA A
 WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA
   AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
