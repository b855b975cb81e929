-- Payments of court-ordered alimony to third parties linked to the
-- beneficiary's registration but without the alimony calculated for them.

-- Payments of the competences of the range that carry an alimony line (service
-- 9053 with a value), whose provider has an alimony beneficiary valid at the
-- payment's competence, and that have no row of CALCULOPENSAOTERC. The
-- caller completes the text with the company condition on TP.CODIGOEMPRESA
-- (beginning with AND).
-- name: AuditoriaTerPgtoVinculoBeneficiarioSemCalculoPensaoJudTerc  kind: query  dialect: any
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
   AND EXISTS (SELECT 1 FROM PENSAOJUDTERC PJT
                WHERE PJT.CODIGOEMPRESA = TP.CODIGOEMPRESA AND PJT.CODIGOTERC = TP.CODIGOTERC
                  AND PJT.DATAINICIAL <= TP.COMPET
                  AND (PJT.DATAFINAL IS NULL OR PJT.DATAFINAL >= TP.COMPET))
   AND NOT EXISTS (SELECT 1 FROM CALCULOPENSAOTERC CPT
                    WHERE CPT.CODIGOEMPRESA = TP.CODIGOEMPRESA AND CPT.CODIGOTERC = TP.CODIGOTERC
                      AND CPT.COMPET = TP.COMPET AND CPT.SEQTERCEIROPGTO = TP.SEQ)
   %s
 ORDER BY 1, 2, 4, 5
