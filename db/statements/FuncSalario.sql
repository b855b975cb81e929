-- Salary history of the contracts.

-- The contract's salary row in force at a date (the filter, a condition on
-- FS.CodigoEmpresa and FS.CodigoFuncContr built from checked codes,
-- completes the text).
-- name: FuncSalario16  kind: query  dialect: any
-- params: PDATA DATE
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, DESCRSAL
-- format: FS.CODIGOEMPRESA = 1 AND FS.CODIGOFUNCCONTR = 1
SELECT FS.CODIGOEMPRESA, FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.SEQ, FS.DESCRSAL
  FROM FUNCSALARIO FS
 WHERE %s
   AND FS.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) FROM FUNCSALARIO B
                          WHERE B.CODIGOEMPRESA = FS.CODIGOEMPRESA
                            AND B.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR
                            AND B.DATAINICIAL <= :PDATA)
 ORDER BY FS.SEQ DESC
