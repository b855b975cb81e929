-- A provider's INSS and IRRF at other sources.

-- The bases and the amounts withheld at other sources of a provider in a
-- competence (no row: none).
-- name: TercOutContrBC01  kind: query  dialect: any
-- params: PCODIGOTERC INTEGER, PCOMPET DATE
-- columns: BASEINSS, VALORINSS, BASEIRRF, VALORIRRF
SELECT COALESCE(T.BASEINSS, 0) AS BASEINSS, COALESCE(T.VALORINSS, 0) AS VALORINSS,
       COALESCE(T.BASEIRRF, 0) AS BASEIRRF, COALESCE(T.VALORIRRF, 0) AS VALORIRRF
  FROM TERCOUTCONTRBC T
 WHERE T.CODIGOTERC = :PCODIGOTERC
   AND T.COMPET = :PCOMPET
