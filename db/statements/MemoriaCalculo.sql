-- Calculation memory of the events.

-- Removes the contract's calculation memory of the period before it is calculated again.
-- name: MemoriaCalculoDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM MEMORIACALCULO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO
