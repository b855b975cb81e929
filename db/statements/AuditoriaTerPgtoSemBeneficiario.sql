-- Payments of court-ordered alimony to third parties without the link to
-- the beneficiary's registration.

-- Payments of the competences of the range that carry an alimony line (service
-- 9053 with a value) while the provider has no alimony beneficiary valid at
-- the payment's competence. The caller completes the text with the company
-- condition on TP.CODIGOEMPRESA (beginning with AND).
-- name: AuditoriaTerPgtoSemBeneficiario  kind: query  dialect: any
-- params: PDATAINICIAL TIMESTAMP, PDATAFINAL TIMESTAMP
-- columns: CODIGOEMPRESA, CODIGOTERC, NOMETERC, COMPET, SEQ
-- format: AND TP.CODIGOEMPRESA = 1
SELECT TP.CODIGOEMPRESA, TP.CODIGOTERC, T.NOMETERC, TP.COMPET, TP.SEQ
  FROM TERCEIROPGTO TP
  JOIN TERCEIRO T ON T.CODIGOTERC = TP.CODIGOTERC
  JOIN TERCEIROPGTOSERVICO S ON S.CODIGOEMPRESA = TP.CODIGOEMPRESA AND S.CODIGOTERC = TP.CODIGOTERC
   AND S.COMPET = TP.COMPET AND S.SEQ = TP.SEQ AND S.CODIGOSERVICO = 9053
 WHERE TP.COMPET BETWEEN :PDATAINICIAL AND :PDATAFINAL
   AND S.VALOR > 0
   AND NOT EXISTS (SELECT 1 FROM PENSAOJUDTERC PJT
                    WHERE PJT.CODIGOEMPRESA = TP.CODIGOEMPRESA AND PJT.CODIGOTERC = TP.CODIGOTERC
                      AND PJT.DATAINICIAL <= TP.COMPET
                      AND (PJT.DATAFINAL IS NULL OR PJT.DATAFINAL >= TP.COMPET))
   %s
 ORDER BY 1, 2, 4, 5
