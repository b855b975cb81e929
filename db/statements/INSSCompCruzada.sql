-- Cross compensation: the monthly correction and balance of a company's
-- compensations used across its establishments.

-- The months of the company's compensations recorded up to a reference
-- month.
-- name: INSSCompCruzada  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PCOMPETCOMP DATE
-- columns: CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, CODIGOTABCTB, VALORINDICE, VALORCORRECAO, SALDOINICIAL, VALORCOMP, SALDOINICIALCORRIG, SALDOFINAL
SELECT C.CODIGOEMPRESA, C.CODIGOINSSCOMP, C.COMPETCOMP, C.CODIGOTABCTB, C.VALORINDICE, C.VALORCORRECAO,
       C.SALDOINICIAL, C.VALORCOMP, C.SALDOINICIALCORRIG, C.SALDOFINAL
  FROM INSSCOMPCRUZADA C
 WHERE C.CODIGOEMPRESA = :pCodigoEmpresa
   AND C.COMPETCOMP <= :pCompetComp
 ORDER BY C.CODIGOEMPRESA, C.CODIGOINSSCOMP, C.COMPETCOMP

-- What a month used of a compensation and the balance left.
-- name: INSSCompCruzadaUpd  kind: model  dialect: any
-- params: PSALDOFINAL NUMERIC(18,2), PVALORCOMP NUMERIC(18,2), PCODIGOEMPRESA INTEGER, PCODIGOINSSCOMP BIGINT, PCOMPETCOMP DATE
UPDATE INSSCOMPCRUZADA
   SET SALDOFINAL = :pSaldoFinal,
       VALORCOMP = :pValorComp
 WHERE CODIGOEMPRESA = :pCodigoEmpresa
   AND CODIGOINSSCOMP = :pCodigoINSSComp
   AND COMPETCOMP = :pCompetComp
