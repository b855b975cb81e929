-- Net value of each instalment of a split payment.

-- Removes the contract's instalment values of the period before it is calculated again.
-- name: FuncPerCalculoPgtoDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM FUNCPERCALCULOPGTO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO

-- Removes the net value of one instalment of the contract's period before
-- it is recorded again.
-- name: FuncPerCalculoPgtoDel2  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER, DATAPGTO DATE
DELETE FROM FUNCPERCALCULOPGTO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO
   AND DATAPGTO = :DATAPGTO
