-- Union contributions paid by a payroll.

-- Marks the contribution of a due competence as paid in a competence.
-- name: CalcContrSindUpd  kind: model  dialect: any
-- params: COMPETPGTO DATE, CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, COMPET DATE
UPDATE CALCCONTRSIND SET COMPETPGTO = :COMPETPGTO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND COMPET = :COMPET
