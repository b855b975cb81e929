-- What the demo's read-back script compares the handed-out files with.

-- Every contract of the companies with its eSocial registration number and
-- admission date.
-- name: VerificacaoDemo01  kind: query  dialect: any
-- columns: EMPRESA, CONTRATO, MATRICULA, ADMISSAO
SELECT F.CODIGOEMPRESA AS EMPRESA, F.CODIGOFUNCCONTR AS CONTRATO, F.MATRICULAESOCIAL AS MATRICULA,
       F.DATAADM AS ADMISSAO
  FROM FUNCCONTRATO F
 ORDER BY 1, 2
