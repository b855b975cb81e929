-- Shares of the classic vacation provision.

-- Removes the shares of the contract's provision of the competence.
-- name: ProvisaoFerRatDel  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, COMPET DATE
DELETE FROM PROVISAOFERRAT
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND COMPET = :COMPET
