-- Schedule histories of a contract.

-- The schedules of a contract over a period widened to whole weeks: the one
-- in force at its Monday and those starting in it, as the pre-calculation
-- walks them (keyed on company, contract and start).
-- name: FuncEscala03  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE, DATAFINAL DATE
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA
SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAINICIAL, A.CODIGOESCALA
  FROM FUNCESCALA A
 WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA
   AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND (A.DATAINICIAL BETWEEN :DATAINICIAL AND :DATAFINAL
        OR A.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) FROM FUNCESCALA B
                             WHERE B.CODIGOEMPRESA = A.CODIGOEMPRESA
                               AND B.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR
                               AND B.DATAINICIAL <= :DATAINICIAL))
 ORDER BY 1, 2, 3

-- The monthly workload (minutes) of the contract's schedule in force at the
-- end of a period, which turns an hourly salary into a monthly one.
-- name: FuncEscala05  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAFINAL DATE
-- columns: CARGAHORMENSAL, DATAINICIAL, CODIGOESCALA
SELECT E.CARGAHORMENSAL, A.DATAINICIAL, A.CODIGOESCALA
  FROM FUNCESCALA A
  JOIN ESCALA E ON E.CODIGOESCALA = A.CODIGOESCALA
 WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA
   AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND A.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) FROM FUNCESCALA B
                         WHERE B.CODIGOEMPRESA = A.CODIGOEMPRESA AND B.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR
                           AND B.DATAINICIAL <= :DATAFINAL)
