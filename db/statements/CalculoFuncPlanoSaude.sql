-- Health-plan amounts recorded by the calculation.

-- The amounts recorded for a contract in a period (the one a complementary
-- calculation complements), per other company, dependant and expense kind.
-- name: CalculoFuncPlanoSaude  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, CODIGODEPEND, TIPODESPESA, VALOR
SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.CODIGOOUTEMP, A.CODIGODEPEND, A.TIPODESPESA,
       CAST(SUM(A.VALOR) AS NUMERIC(18,2)) AS VALOR
  FROM CALCULOFUNCPLANOSAUDE A
 WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA
   AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND A.CODIGOPERCALCULO = :CODIGOPERCALCULO
 GROUP BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.CODIGOOUTEMP, A.CODIGODEPEND, A.TIPODESPESA
 ORDER BY 1, 2, 3, 4, 5

-- One health-plan charge of a holder or dependant and expense kind, with the
-- key of the calculation that wrote it.
-- name: CalculoFuncPlanoSaudeIns  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOOUTEMP INTEGER, DATAPGTO DATE, TIPO SMALLINT, SEQ INTEGER, CODIGODEPEND INTEGER, TIPODESPESA SMALLINT, VALOR NUMERIC(18,2), CodigoPerCalculo INTEGER, DataInicialPerAquis DATE, DataInicialFerias DATE, Complementar SMALLINT, ORIGEMDADO SMALLINT, VALORBENFEMP NUMERIC(18,2), SeqReciboFerias SMALLINT, ResilicaoSeq SMALLINT, CodigoConvocacao INTEGER, CodigoTipoCalc SMALLINT, SeqReciboIntermitente INTEGER
INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAPGTO, TIPO, SEQ, CODIGODEPEND,
                                   TIPODESPESA, VALOR, CODIGOPERCALCULO, DATAINICIAL, DATAINICIALFERIAS,
                                   COMPLEMENTAR, ORIGEMDADO, VALORBENFEMP, SEQRECIBOFERIAS, RESILICAOSEQ,
                                   CODIGOCONVOCACAO, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE)
VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :CODIGOOUTEMP, :DATAPGTO, :TIPO, :SEQ, :CODIGODEPEND,
        :TIPODESPESA, :VALOR, :CodigoPerCalculo, :DataInicialPerAquis, :DataInicialFerias,
        :Complementar, :ORIGEMDADO, :VALORBENFEMP, :SeqReciboFerias, :ResilicaoSeq,
        :CodigoConvocacao, :CodigoTipoCalc, :SeqReciboIntermitente)

-- Removes the contract's health-plan charges of the period before it is calculated again.
-- name: CalculoFuncPlanoSaudeDel  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CALCULOFUNCPLANOSAUDE
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO

-- Removes the health-plan charges of a vacation receipt
-- (company, contract, acquisition-period start, vacation start, sequence; a
-- row without sequence counts as 1) before the receipt is calculated again.
-- name: CalculoFuncPlanoSaudeDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE, DATAINICIALFERIAS DATE, SEQRECIBOFERIAS SMALLINT
DELETE FROM CALCULOFUNCPLANOSAUDE
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND DATAINICIAL = :DATAINICIAL
   AND DATAINICIALFERIAS = :DATAINICIALFERIAS
   AND COALESCE(SEQRECIBOFERIAS, 1) = :SEQRECIBOFERIAS
