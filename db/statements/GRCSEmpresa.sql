-- Union contributions of a company.

-- The union contributions a company paid in the base year, for the RAIS, per
-- kind and union: the RAIS code of the kind (9990 + the slip kind: 9991 union
-- contribution, 9992 assistance fee, 9993 confederative fee, 9994 dues), the
-- level (0: the company's own), the union's inscription and the amount.
-- name: GRCSEmpresa01  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PDATAINICIAL DATE, PDATAFINAL DATE
-- columns: CODIGOCONTRIB, NIVEL, INSCRFEDERAL, VALOR
SELECT CAST(9990 + G.TIPOGRCS AS INTEGER) AS CODIGOCONTRIB, CAST(0 AS INTEGER) AS NIVEL, S.INSCRFEDERAL,
       CAST(SUM(G.VALORCONTRIB) AS NUMERIC(18,2)) AS VALOR
  FROM GRCS G
  JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = G.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = G.CODIGOPERCALCULO
  JOIN SINDICATO S ON S.CODIGOSIND = G.CODIGOSIND
 WHERE G.CODIGOEMPRESA = :PCODIGOEMPRESA
   AND PC.COMPET BETWEEN :PDATAINICIAL AND :PDATAFINAL
   AND G.TIPOGRCS BETWEEN 1 AND 4
 GROUP BY G.TIPOGRCS, S.INSCRFEDERAL
 ORDER BY 1, 3
