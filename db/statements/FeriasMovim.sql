-- Events launched for vacation receipts (FERIASMOVIM) of one contract, read
-- by the calculation BY POSITION and keyed on its first four columns
-- (company, contract, structure, event). The parameters follow the run's
-- list: company, contract, period start, period end, receipt sequence.
--
-- pos  column               meaning
--   0  CODIGOEMPRESA        company
--   1  CODIGOFUNCCONTR      contract
--   2  CODIGOESTRUT         structure of the event
--   3  CODIGOEVENTO         event
--   4  SEQRECIBOFERIAS      payment of the receipt (1 the receipt itself)
--   5  DATAINICIALFERIAS    vacation start of the receipt
--   6  DATAINICIAL          acquisition-period start of the receipt
--   7  VALOREVENTO          launched value
--   8  REFEREVENTO          launched reference (minutes when the unit is hours)
--   9  CODIGOPROCED         procedure of the event
--  10  SEQ                  sequence of the launch
--  11  ORIGEMDADO           origin of the launch
--  12  TIPOREFERENCIA       unit of the event's reference
--  13  CODIGOPROFTIPOAULA   teacher class type (null: none)
--  14  DESCRPROFTIPOAULA    its description
--  15  CODIGOBENEF          alimony beneficiary (0: none)
--
-- FeriasMovim01: the launches of the receipt being calculated (vacation
-- start = :DataInicial, payment :SeqReciboFerias). FeriasMovim02: the
-- launches of every receipt whose vacation touches the period.

-- name: FeriasMovim01  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE, SEQRECIBOFERIAS SMALLINT
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOESTRUT, CODIGOEVENTO, SEQRECIBOFERIAS, DATAINICIALFERIAS, DATAINICIAL, VALOREVENTO, REFEREVENTO, CODIGOPROCED, SEQ, ORIGEMDADO, TIPOREFERENCIA, CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOBENEF
SELECT M.CODIGOEMPRESA,
       M.CODIGOFUNCCONTR,
       E.CODIGOESTRUT,
       M.CODIGOEVENTO,
       M.SEQRECIBOFERIAS,
       M.DATAINICIALFERIAS,
       M.DATAINICIAL,
       M.VALOREVENTO,
       M.REFEREVENTO,
       E.CODIGOPROCED,
       M.SEQ,
       M.ORIGEMDADO,
       E.REFEREVENTO AS TIPOREFERENCIA,
       M.CODIGOPROFTIPOAULA,
       TA.DESCRPROFTIPOAULA,
       COALESCE(M.CODIGOBENEF, 0) AS CODIGOBENEF
  FROM FERIASMOVIM M
  JOIN EVENTO E ON E.CODIGOEVENTO = M.CODIGOEVENTO
  LEFT JOIN PROFTIPOAULA TA ON TA.CODIGOPROFTIPOAULA = M.CODIGOPROFTIPOAULA
 WHERE M.CODIGOEMPRESA = :CodigoEmpresa
   AND M.CODIGOFUNCCONTR = :CodigoFuncContr
   AND M.DATAINICIALFERIAS = :DataInicial
   AND M.SEQRECIBOFERIAS = :SeqReciboFerias
 ORDER BY 1, 2, 3, 4

-- name: FeriasMovim02  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAFINAL DATE, DATAINICIAL DATE
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOESTRUT, CODIGOEVENTO, SEQRECIBOFERIAS, DATAINICIALFERIAS, DATAINICIAL, VALOREVENTO, REFEREVENTO, CODIGOPROCED, SEQ, ORIGEMDADO, TIPOREFERENCIA, CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOBENEF
SELECT M.CODIGOEMPRESA,
       M.CODIGOFUNCCONTR,
       E.CODIGOESTRUT,
       M.CODIGOEVENTO,
       M.SEQRECIBOFERIAS,
       M.DATAINICIALFERIAS,
       M.DATAINICIAL,
       M.VALOREVENTO,
       M.REFEREVENTO,
       E.CODIGOPROCED,
       M.SEQ,
       M.ORIGEMDADO,
       E.REFEREVENTO AS TIPOREFERENCIA,
       M.CODIGOPROFTIPOAULA,
       TA.DESCRPROFTIPOAULA,
       COALESCE(M.CODIGOBENEF, 0) AS CODIGOBENEF
  FROM FERIASMOVIM M
  JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = M.CODIGOEMPRESA
                      AND RF.CODIGOFUNCCONTR = M.CODIGOFUNCCONTR
                      AND RF.DATAINICIAL = M.DATAINICIAL
                      AND RF.DATAINICIALFERIAS = M.DATAINICIALFERIAS
                      AND RF.SEQRECIBOFERIAS = M.SEQRECIBOFERIAS
  JOIN EVENTO E ON E.CODIGOEVENTO = M.CODIGOEVENTO
  LEFT JOIN PROFTIPOAULA TA ON TA.CODIGOPROFTIPOAULA = M.CODIGOPROFTIPOAULA
 WHERE M.CODIGOEMPRESA = :CodigoEmpresa
   AND M.CODIGOFUNCCONTR = :CodigoFuncContr
   AND RF.DATAINICIALFERIAS <= :DataFinal
   AND COALESCE(RF.DATAFINALFERIAS, RF.DATAINICIALFERIAS) >= :DataInicial
 ORDER BY 1, 2, 3, 4

-- The movements of one vacation receipt (clean-up of old receipts).
-- name: FeriasMovimDel  kind: model  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PCODIGOFUNCCONTR INTEGER, PDATAINICIAL DATE, PDATAINICIALFERIAS DATE
DELETE FROM FERIASMOVIM
 WHERE CODIGOEMPRESA = :PCODIGOEMPRESA
   AND CODIGOFUNCCONTR = :PCODIGOFUNCCONTR
   AND DATAINICIAL = :PDATAINICIAL
   AND DATAINICIALFERIAS = :PDATAINICIALFERIAS
