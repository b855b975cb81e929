-- The class slots of a teacher's weekday, read BY POSITION by the
-- pre-calculation to cut the partial days of a leave (keyed on the event).
-- The slots are those of the schedule in force at :DATA for the weekday.
--
-- pos  column          meaning
--   0  CODIGOEVENTO    class event of the slot
--   1  HORAINICIAL     start of the slot, minute of the day
--   2  HORAFINAL       end of the slot, minute of the day
--   3  NUMEROHORAS     minutes of the slot
--   4  ORDEMCALCULO    calculation order of the event

-- name: FuncHorProf03  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATA TIMESTAMP, DIASEMANA INTEGER
-- columns: CODIGOEVENTO, HORAINICIAL, HORAFINAL, NUMEROHORAS, ORDEMCALCULO
SELECT F.CODIGOEVENTO, F.HORAINICIAL, F.HORAFINAL, F.NUMEROHORAS, E.ORDEMCALCULO
  FROM FUNCHORPROF F
  JOIN EVENTO E ON E.CODIGOEVENTO = F.CODIGOEVENTO
 WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA
   AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND F.DATAINICIAL = (SELECT MAX(X.DATAINICIAL)
                          FROM FUNCHORPROF X
                         WHERE X.CODIGOEMPRESA = F.CODIGOEMPRESA
                           AND X.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR
                           AND X.DIASEMANA = F.DIASEMANA
                           AND X.DATAINICIAL <= :DATA)
   AND F.DIASEMANA = :DIASEMANA
 ORDER BY 1, 2
