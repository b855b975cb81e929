-- Terminations whose notice type and notice dates disagree.

-- Terminations dated in the range (whole months) whose notice is worked
-- (AVISOPREVIO 1, or 4 at home) without its notice date, or that carry a
-- notice date while no notice type is given (null or 0). Indemnified and
-- waived notices may or may not have a date. The caller completes the text
-- with the company condition on R.CODIGOEMPRESA (beginning with AND).
-- name: AuditoriaRescAvisoPrevio  kind: query  dialect: any
-- params: PDATAINICIAL TIMESTAMP, PDATAFINAL TIMESTAMP
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC
-- format: AND R.CODIGOEMPRESA = 1
SELECT DISTINCT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, FP.NOMEFUNC
  FROM RESCISAO R
  JOIN FUNCAVISOPREVIO A ON A.CODIGOEMPRESA = R.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
   AND A.COMPLEMENTAR = R.COMPLEMENTAR
  JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = R.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
  JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA
 WHERE R.DATARESC BETWEEN :PDATAINICIAL AND :PDATAFINAL
   AND ((A.AVISOPREVIO IN (1, 4) AND A.DATAAVPREVIO IS NULL)
        OR (COALESCE(A.AVISOPREVIO, 0) = 0 AND A.DATAAVPREVIO IS NOT NULL))
   %s
 ORDER BY 1, 2
