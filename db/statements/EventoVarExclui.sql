-- Clean-up of the variable events and movements of past years.

-- The periods of competences before the cut-off (%0), restricted by the
-- company condition (%1, with a leading AND).
-- name: EventoVarExclui01  kind: query  dialect: any
-- columns: CODIGOEMPRESA, CODIGOPERCALCULO
-- format: DATE '2004-01-01'|AND CODIGOEMPRESA = 1
SELECT CODIGOEMPRESA, CODIGOPERCALCULO FROM PERIODOCALCULO WHERE COMPET < %0:s %1:s ORDER BY 1, 2

-- The vacation receipts that ended before the cut-off.
-- name: EventoVarExclui02  kind: query  dialect: any
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS
-- format: DATE '2004-01-01'|AND CODIGOEMPRESA = 1
SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS FROM RECIBOFERIAS
 WHERE DATAFINALFERIAS < %0:s %1:s ORDER BY 1, 2, 3, 4

-- The terminations that ended before the cut-off: a termination (kind 1) by
-- its date, any kind but 2 by its payment date.
-- name: EventoVarExclui03  kind: query  dialect: any
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR
-- format: DATE '2004-01-01'|AND CODIGOEMPRESA = 1
SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR FROM RESCISAO
 WHERE ((TIPORESCISAO = 1 AND DATARESC < %0:s) OR (TIPORESCISAO <> 2 AND DATAPGTORESC < %0:s)) %1:s
 ORDER BY 1, 2, 3
