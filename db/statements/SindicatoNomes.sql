-- Names of the unions.

-- Every union with its name, read once where many rows show it.
-- name: SindicatoNomes  kind: query  dialect: any
-- columns: CODIGOSIND, NOMESIND
SELECT S.CODIGOSIND, S.NOMESIND
  FROM SINDICATO S
