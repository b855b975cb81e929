-- Calculated benefits: the items of a contract and competence.

-- The contract's items of the competence.
-- name: BeneficioQtdeDetDel  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, COMPET DATE
DELETE FROM BENEFICIOQTDEDET
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND COMPET = :COMPET
