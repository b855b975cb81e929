-- Payroll settings of the establishments.

-- The establishments of one company with their holiday tables, in the
-- columns of the calculation's cursor (keyed on company and establishment).
-- name: CfgEstabMox01  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER
-- columns: CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA, CODIGOTABFERIADO, CODIGOTABGPS
SELECT A.CODIGOEMPRESA, A.CODIGOESTAB, A.CODIGOTABFERESCALA, B.CODIGOTABFERIADO, A.CODIGOTABGPS
  FROM CFGESTABMOX A
  JOIN ESTAB B ON B.CODIGOEMPRESA = A.CODIGOEMPRESA AND B.CODIGOESTAB = A.CODIGOESTAB
 WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA
 ORDER BY 1, 2

-- Marks the period of an establishment's first CAGED declaration; an
-- establishment already declared keeps its first period.
-- name: CfgEstabMoxUpd  kind: model  dialect: any
-- params: DATAINICIAL TIMESTAMP, CODIGOEMPRESA INTEGER, CODIGOESTAB INTEGER
UPDATE CFGESTABMOX
   SET PRIMEIRADECLCAGED = CAST(:DATAINICIAL AS DATE)
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOESTAB = :CODIGOESTAB
   AND PRIMEIRADECLCAGED IS NULL

-- The GPS table of an establishment's payroll settings.
-- name: CfgEstabMox04  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOESTAB INTEGER
-- columns: CEFCODIGOTABGPS
SELECT CEF.CODIGOTABGPS AS CEFCODIGOTABGPS
  FROM CFGESTABMOX CEF
 WHERE CEF.CODIGOEMPRESA = :CODIGOEMPRESA
   AND CEF.CODIGOESTAB = :CODIGOESTAB
