-- Shares of the classic 13th-salary provision.

-- Removes the shares of the contract's provision of the competence.
-- name: Provisao13RatDel  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, COMPET DATE
DELETE FROM PROVISAO13RAT
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND COMPET = :COMPET
