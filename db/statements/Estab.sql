-- Establishments of a company.

-- The federal registration (first column) of the company's establishments,
-- the lowest establishment code first.
-- name: Estab08  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER
-- columns: INSCRFEDERAL, CODIGOESTAB, NOMEESTAB
SELECT E.INSCRFEDERAL, E.CODIGOESTAB, E.NOMEESTAB
  FROM ESTAB E
 WHERE E.CODIGOEMPRESA = :CodigoEmpresa
 ORDER BY E.CODIGOESTAB
