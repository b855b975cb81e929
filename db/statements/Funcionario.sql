-- Counts of the employees of an establishment.

-- The employees of an establishment on a day (before that day's movements):
-- contracts of a type declared in the CAGED, admitted before the day and not
-- dismissed before it, whose location in force on the day is the
-- establishment.
-- name: Funcionario08  kind: query  dialect: any
-- params: DATAINICIAL DATE, CODIGOEMPRESA INTEGER, CODIGOESTAB INTEGER
-- columns: TOTALFUNCEXIST
SELECT COUNT(*) AS TOTALFUNCEXIST
  FROM FUNCCONTRATO F
  JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR AND TC.CONSTACAGED = '1'
  JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = F.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR
       AND L.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X
                            WHERE X.CODIGOEMPRESA = F.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR
                              AND X.DATATRANSF < :DATAINICIAL)
 WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA
   AND F.DATAADM < :DATAINICIAL
   AND (F.DATADEM IS NULL OR F.DATADEM >= :DATAINICIAL)
   AND L.CODIGOESTAB = :CODIGOESTAB

-- The number of owners (partners) of the company, for the RAIS.
-- name: Funcionario09  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER
-- columns: PROPRIET
SELECT COUNT(*) AS PROPRIET
  FROM SOCIO S
 WHERE S.CODIGOEMPRESA = :PCODIGOEMPRESA

-- The collective-agreement base month of the unions of the company's
-- contracts at the end of the base year (0 when none is known), for the RAIS.
-- name: Funcionario10  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PDATAFINAL DATE
-- columns: MESDATABASE
SELECT CAST(COALESCE(MAX(S.MESDATABASE), 0) AS INTEGER) AS MESDATABASE
  FROM FUNCSINDICATO FS
  JOIN SINDICATO S ON S.CODIGOSIND = FS.CODIGOSIND
 WHERE FS.CODIGOEMPRESA = :PCODIGOEMPRESA
   AND FS.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCSINDICATO X
                          WHERE X.CODIGOEMPRESA = FS.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR
                            AND X.DATAINICIAL <= :PDATAFINAL)
