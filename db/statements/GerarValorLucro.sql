-- Profit-sharing values.

-- The contracts of a company without termination admitted up to the last
-- day of the year (%0), the company (%1).
-- name: GerarValorLucro01  kind: query  dialect: any
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, DATAADM, DIACONTREXP, DIAPRORROGCONTREXP
-- format: DATE '2024-12-31'|1
SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.DATAADM, FC.DIACONTREXP, FC.DIAPRORROGCONTREXP
  FROM FUNCCONTRATO FC
 WHERE FC.DATADEM IS NULL
   AND FC.DATAADM <= %0:s
   AND FC.CODIGOEMPRESA = %1:s
 ORDER BY 1, 2
