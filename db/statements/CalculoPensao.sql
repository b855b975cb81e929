-- Alimony results recorded by the calculation.

-- The greatest sequence recorded for the contract (the recording takes the
-- next one; sequences are unique per contract, whatever the beneficiary) and
-- the beneficiary being recorded. One row, SEQ null when nothing is recorded.
-- name: CalculoPensao01  kind: query  dialect: any
-- params: CODIGOBENEF INTEGER, CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER
-- columns: SEQ, CODIGOBENEF
SELECT MAX(A.SEQ) AS SEQ, CAST(:CODIGOBENEF AS INTEGER) AS CODIGOBENEF
  FROM CALCULOPENSAO A
 WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA
   AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR

-- The alimony already recorded for a beneficiary and structure by the
-- calculation that the period :CODIGOPERCALCULO complements.
-- name: CalculoPensao03  kind: query  dialect: any
-- params: CODIGOBENEF INTEGER, CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOESTRUT VARCHAR(20), CODIGOPERCALCULO INTEGER
-- columns: CODIGOBENEF, VALORPENSAO
SELECT A.CODIGOBENEF, CAST(SUM(A.VALORPENSAO) AS NUMERIC(18,2)) AS VALORPENSAO
  FROM CALCULOPENSAO A
 WHERE A.CODIGOBENEF = :CODIGOBENEF
   AND A.CODIGOEMPRESA = :CODIGOEMPRESA
   AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND A.CODIGOESTRUT = :CODIGOESTRUT
   AND A.CODIGOPERCALCULO = (SELECT P.CODIGOPERCALCCOMPL FROM PERIODOCALCULO P
                              WHERE P.CODIGOEMPRESA = A.CODIGOEMPRESA AND P.CODIGOPERCALCULO = :CODIGOPERCALCULO)
 GROUP BY A.CODIGOBENEF

-- One alimony amount of a beneficiary, with the key of the calculation.
-- name: CalculoPensaoIns  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOBENEF INTEGER, SEQ INTEGER, CODIGOPERCALCCOMPL INTEGER, Complementar SMALLINT, VALORPENSAO NUMERIC(18,2), DATAPGTO DATE, CODIGOESTRUT VARCHAR(20), CodigoConvocacao INTEGER, COMPET DATE, CodigoPerCalculo INTEGER, DataInicialPerAquis DATE, DataInicialFerias DATE, SeqReciboFerias SMALLINT, ResilicaoSeq SMALLINT, CodigoTipoCalc SMALLINT, SeqReciboIntermitente INTEGER
INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, SEQ, CODIGOPERCALCCOMPL, COMPLEMENTAR,
                           VALORPENSAO, DATAPGTO, CODIGOESTRUT, CODIGOCONVOCACAO, COMPET, CODIGOPERCALCULO,
                           DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, RESILICAOSEQ, CODIGOTIPOCALC,
                           SEQRECIBOINTERMITENTE)
VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :CODIGOBENEF, :SEQ, :CODIGOPERCALCCOMPL, :Complementar,
        :VALORPENSAO, :DATAPGTO, :CODIGOESTRUT, :CodigoConvocacao, :COMPET, :CodigoPerCalculo,
        :DataInicialPerAquis, :DataInicialFerias, :SeqReciboFerias, :ResilicaoSeq, :CodigoTipoCalc,
        :SeqReciboIntermitente)

-- Removes the contract's alimony per beneficiary of the period before it is calculated again.
-- name: CalculoPensaoDel  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CALCULOPENSAO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO

-- Removes the alimony of a vacation receipt
-- (company, contract, acquisition-period start, vacation start, sequence; a
-- row without sequence counts as 1) before the receipt is calculated again.
-- name: CalculoPensaoDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE, DATAINICIALFERIAS DATE, SEQRECIBOFERIAS SMALLINT
DELETE FROM CALCULOPENSAO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND DATAINICIAL = :DATAINICIAL
   AND DATAINICIALFERIAS = :DATAINICIALFERIAS
   AND COALESCE(SEQRECIBOFERIAS, 1) = :SEQRECIBOFERIAS
