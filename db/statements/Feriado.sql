-- Holidays of the holiday tables.

-- The holidays of every table between two dates.
-- name: Feriado02  kind: query  dialect: any
-- params: DATAINICIAL DATE, DATAFINAL DATE
-- columns: CODIGOTABFERIADO, DATAFERIADO
SELECT F.CODIGOTABFERIADO, F.DATAFERIADO
  FROM FERIADO F
 WHERE F.DATAFERIADO BETWEEN :DATAINICIAL AND :DATAFINAL
 ORDER BY F.CODIGOTABFERIADO, F.DATAFERIADO

-- The holidays of one table between two dates (working-day search).
-- name: Feriado03  kind: query  dialect: any
-- params: PCODIGOTABFERIADO INTEGER, PDATAINICIAL DATE, PDATAFINAL DATE
-- columns: DATAFERIADO
SELECT F.DATAFERIADO
  FROM FERIADO F
 WHERE F.CODIGOTABFERIADO = :PCODIGOTABFERIADO
   AND F.DATAFERIADO BETWEEN :PDATAINICIAL AND :PDATAFINAL
 ORDER BY F.DATAFERIADO

-- The holidays of one table in a period (the daily quotations' working days).
-- name: Feriado05  kind: query  dialect: any
-- params: pCodigoTabFeriado INTEGER, pDataIni DATE, pDataFin DATE
-- columns: DATAFERIADO
SELECT F.DATAFERIADO
  FROM FERIADO F
 WHERE F.CODIGOTABFERIADO = :pCodigoTabFeriado
   AND F.DATAFERIADO BETWEEN :pDataIni AND :pDataFin
 ORDER BY F.DATAFERIADO

-- The holidays of a company's establishment (its holiday table) between two dates.
-- name: Feriado04  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOESTAB INTEGER, DATAINICIAL DATE, DATAFINAL DATE
-- columns: DATAFERIADO
SELECT F.DATAFERIADO
  FROM ESTAB E
  JOIN FERIADO F ON F.CODIGOTABFERIADO = E.CODIGOTABFERIADO
 WHERE E.CODIGOEMPRESA = :CODIGOEMPRESA
   AND E.CODIGOESTAB = :CODIGOESTAB
   AND F.DATAFERIADO BETWEEN :DATAINICIAL AND :DATAFINAL
 ORDER BY F.DATAFERIADO
