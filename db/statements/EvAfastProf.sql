-- The leave events of the teachers paid by class hours, read BY POSITION by
-- the pre-calculation (keyed on the situation type and the class event) and
-- by the class-hour procedure (field CODIGOEVENTO located by name, index on
-- CODIGOEVENTOAULA for its search).
--
-- pos  column               meaning
--   0  TIPOSIT              situation type of the leave (99: absences)
--   1  CODIGOEVENTOAULA     class event whose minutes the leave takes
--   2  ORDEMCALCULOAULA     calculation order of the class event
--   3  CODIGOEVENTO         leave event that receives them
--   4  CODIGOESTRUT         structure of the leave event
--   5  ORDEMCALCULO         calculation order of the leave event

-- name: EvAfastProf01  kind: query  dialect: any
-- columns: TIPOSIT, CODIGOEVENTOAULA, ORDEMCALCULOAULA, CODIGOEVENTO, CODIGOESTRUT, ORDEMCALCULO
SELECT EA.TIPOSIT, EA.CODIGOEVENTOAULA, A.ORDEMCALCULO AS ORDEMCALCULOAULA, EA.CODIGOEVENTO, E.CODIGOESTRUT,
       E.ORDEMCALCULO
  FROM EVAFASTPROF EA
  JOIN EVENTO E ON E.CODIGOEVENTO = EA.CODIGOEVENTO
  LEFT JOIN EVENTO A ON A.CODIGOEVENTO = EA.CODIGOEVENTOAULA
 ORDER BY 1, 2, 4
