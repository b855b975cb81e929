-- Remuneration reported to CAGED.

-- Removes the contract's remuneration of the competence.
-- name: CagedRemunDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, COMPET DATE
DELETE FROM CAGEDREMUN
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND COMPET = :COMPET
