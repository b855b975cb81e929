-- Calculation periods of a collective agreement.

-- The companies and competences of the agreement's periods; of one company,
-- or of all when it is 0 or less.
-- name: PeriodoCalculoDissidio01  kind: query  dialect: any
-- params: PCODIGOSINDDISSIDIOEMP INTEGER, PCODIGOEMPRESA INTEGER
-- columns: CODIGOEMPRESA, COMPET
SELECT DISTINCT PC.CODIGOEMPRESA, PC.COMPET
  FROM PERIODOCALCULO PC
 WHERE PC.CODIGOSINDDISSIDIOEMP = :PCODIGOSINDDISSIDIOEMP
   AND (:PCODIGOEMPRESA <= 0 OR PC.CODIGOEMPRESA = :PCODIGOEMPRESA)
 ORDER BY PC.CODIGOEMPRESA, PC.COMPET
