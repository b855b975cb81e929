-- Periods of a company by calculation type.

-- The latest competence of the company's periods of one calculation type.
-- name: PeriodoCalculoTipo01  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PCODIGOTIPOCALC INTEGER
-- columns: ULTIMACOMPET
SELECT MAX(P.COMPET) AS ULTIMACOMPET
  FROM PERIODOCALCULO P
 WHERE P.CODIGOEMPRESA = :PCODIGOEMPRESA
   AND P.CODIGOTIPOCALC = :PCODIGOTIPOCALC
