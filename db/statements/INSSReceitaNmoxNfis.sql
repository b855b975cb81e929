-- The revenues behind the revenue-based INSS of the payroll relief.

-- Per company and competence of the range, the revenue subject to the
-- substitute contribution and the total revenue (the sums of the
-- competence's rows), from the payroll module's own records (module 13050:
-- origin "DP"). The format argument is the company condition on alias I,
-- beginning with " AND ".
-- name: INSSReceitaNmoxNfis  kind: query  dialect: any
-- params: PDATAINICIAL DATE, PDATAFINAL DATE, PCODIGOMODULO INTEGER
-- columns: CODIGOEMPRESA, NOMEEMPRESA, COMPET, ORIGEM, RECEITABASECALCINSS, RECEITATOTAL
-- format:  AND I.CODIGOEMPRESA IN (1, 2)
SELECT I.CODIGOEMPRESA, E.NOMEEMPRESA, I.COMPET, CAST('DP' AS VARCHAR(4)) AS ORIGEM,
       SUM(I.RECEITABASECALCINSS) AS RECEITABASECALCINSS, SUM(I.RECEITATOTAL) AS RECEITATOTAL
  FROM INSSRECEITA I
  JOIN EMPRESA E
    ON E.CODIGOEMPRESA = I.CODIGOEMPRESA
 WHERE I.COMPET BETWEEN :PDATAINICIAL AND :PDATAFINAL
   AND CAST(:PCODIGOMODULO AS INTEGER) = 13050 %s
 GROUP BY I.CODIGOEMPRESA, E.NOMEEMPRESA, I.COMPET
 ORDER BY I.CODIGOEMPRESA, I.COMPET
