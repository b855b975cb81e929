-- Classic vacation provision.

-- Removes the contract's provision of the competence, every acquisition period.
-- name: ProvisaoFeriasDel  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, COMPET DATE
DELETE FROM PROVISAOFERIAS
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND COMPET = :COMPET
