-- Union contribution paid in a competence.

-- Clears the payment competence of the contract's contributions paid in the
-- competence.
-- name: CalcContribSindNullUpd  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, COMPET DATE
UPDATE CALCCONTRSIND SET COMPETPGTO = NULL
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND COMPETPGTO = :COMPET
