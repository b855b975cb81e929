-- Calculation periods by the transfer of a contract they use.

-- The calculation periods of a contract that use one of its transfers (the
-- branch date of the period is the transfer's date), the period's code as
-- its printable identification first.
-- name: FuncPerCalculoLocal04  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATATRANSF DATE
-- columns: PERIODO, CODIGOPERCALCULO, COMPET
SELECT CAST(F.CODIGOPERCALCULO AS VARCHAR(10)) AS PERIODO, F.CODIGOPERCALCULO, P.COMPET
  FROM FUNCPERCALCULO F
  JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = F.CODIGOEMPRESA AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO
 WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA
   AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND F.DATALOCAL = :DATATRANSF
 ORDER BY F.CODIGOPERCALCULO
