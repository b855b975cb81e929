-- Competences of the 13th-salary advance calculations of a company.

-- The latest competence of the company's 13th-advance calculations (type 20).
-- name: Adto13Compet01  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER
-- columns: MAXCOMPET
SELECT MAX(P.COMPET) AS MAXCOMPET
  FROM PERIODOCALCULO P
 WHERE P.CODIGOEMPRESA = :PCODIGOEMPRESA
   AND P.CODIGOTIPOCALC = 20
