-- Union contribution of a competence.

-- Removes the contract's union contribution of the competence.
-- name: CalcContribSindDel  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, COMPET DATE
DELETE FROM CALCCONTRSIND
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND COMPET = :COMPET
