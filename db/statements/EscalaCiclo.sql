-- The cycle of a schedule: its dated days repeat from the first to the last.

-- The first and the last day of the schedule's cycle.
-- name: EscalaCiclo01  kind: query  dialect: any
-- params: PCODIGOESCALA INTEGER
-- columns: PRIMEIRA, ULTIMA
SELECT MIN(D.DATA) AS PRIMEIRA, MAX(D.DATA) AS ULTIMA
  FROM ESCALADETALHE D
 WHERE D.CODIGOESCALA = :PCODIGOESCALA

-- The kind of the time table of one day of the cycle.
-- name: EscalaCiclo02  kind: query  dialect: any
-- params: PCODIGOESCALA INTEGER, PDATA DATE
-- columns: CODIGOHORARIO, TIPOHORARIO
SELECT D.CODIGOHORARIO, H.TIPOHORARIO
  FROM ESCALADETALHE D
  LEFT JOIN HORARIO H ON H.CODIGOHORARIO = D.CODIGOHORARIO
 WHERE D.CODIGOESCALA = :PCODIGOESCALA
   AND D.DATA = :PDATA
