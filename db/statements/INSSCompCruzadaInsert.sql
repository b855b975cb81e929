-- Cross compensation: a new month of a compensation.

-- The month's correction of a compensation and its balances.
-- name: INSSCompCruzadaInsert  kind: model  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PCODIGOINSSCOMP BIGINT, PCOMPETCOMP DATE, PCODIGOTABCTB INTEGER, PVALORINDICE DOUBLE PRECISION, PVALORCORRECAO NUMERIC(18,2), PSALDOINICIAL NUMERIC(18,2), PVALORCOMP NUMERIC(18,2), PSALDOINICIALCORRIG NUMERIC(18,2), PSALDOFINAL NUMERIC(18,2)
INSERT INTO INSSCOMPCRUZADA (CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, CODIGOTABCTB, VALORINDICE, VALORCORRECAO,
                             SALDOINICIAL, VALORCOMP, SALDOINICIALCORRIG, SALDOFINAL)
VALUES (:pCodigoEmpresa, :pCodigoINSSComp, :pCompetComp, :pCodigoTabCTB, :pValorIndice, :pValorCorrecao,
        :pSaldoInicial, :pValorComp, :pSaldoInicialCorrig, :pSaldoFinal)
