-- Classic provisions.

-- Removes the contract's provision of the competence.
-- name: Provisao13Del  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, COMPET DATE
DELETE FROM PROVISAO13
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND COMPET = :COMPET
