-- Companies of the collective agreements.

-- The companies an agreement covers.
-- name: SindDissidioEmpresa01  kind: query  dialect: any
-- params: PCODIGOSINDDISSIDIOEMP INTEGER
-- columns: CODIGOEMPRESA
SELECT SE.CODIGOEMPRESA
  FROM SINDDISSIDIOEMPRESA SE
 WHERE SE.CODIGOSINDDISSIDIOEMP = :PCODIGOSINDDISSIDIOEMP
 ORDER BY SE.CODIGOEMPRESA
