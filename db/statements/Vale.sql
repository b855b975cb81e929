-- Advances and loans of a contract, and the vouchers written by the
-- recordings (advances to be repaid).

-- The greatest sequence of the contract's advances (null when none).
-- name: Vale01  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER
-- columns: SEQ
SELECT MAX(V.SEQ) AS SEQ
  FROM VALE V
 WHERE V.CODIGOEMPRESA = :CODIGOEMPRESA
   AND V.CODIGOFUNCCONTR = :CODIGOFUNCCONTR

-- Removes the voucher of the same key before it is written again.
-- name: ValeDel  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAVALE DATE, SEQ SMALLINT
DELETE FROM VALE
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND DATAVALE = :DATAVALE
   AND SEQ = :SEQ

-- The voucher: net and gross value, first competence, instalments, document
-- and the key of the calculation that wrote it.
-- name: ValeIns1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAVALE DATE, SEQ SMALLINT, CODIGOTIPOVALE INTEGER, VALORLIQUIDO NUMERIC(14,2), VALORBRUTO NUMERIC(14,2), COMPETINICIAL DATE, NUMEROPARCELA SMALLINT, DOCUMENTO VARCHAR(30), DataInicialPerAquis DATE, DataInicialFerias DATE, SeqReciboFerias SMALLINT, CodigoPerCalculo INTEGER, Complementar SMALLINT
INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, CODIGOTIPOVALE, VALORLIQUIDO, VALORBRUTO,
                  COMPETINICIAL, NUMEROPARCELA, DOCUMENTO, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS,
                  CODIGOPERCALCULO, COMPLEMENTAR, ORIGEMDADO)
VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAVALE, :SEQ, :CODIGOTIPOVALE, :VALORLIQUIDO, :VALORBRUTO,
        :COMPETINICIAL, :NUMEROPARCELA, :DOCUMENTO, :DataInicialPerAquis, :DataInicialFerias, :SeqReciboFerias,
        :CodigoPerCalculo, :Complementar, 1)

-- Removes the vouchers of a vacation receipt
-- (company, contract, acquisition-period start, vacation start, sequence; a
-- row without sequence counts as 1) before the receipt is calculated again.
-- name: ValeDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE, DATAINICIALFERIAS DATE, SEQRECIBOFERIAS SMALLINT
DELETE FROM VALE
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND DATAINICIAL = :DATAINICIAL
   AND DATAINICIALFERIAS = :DATAINICIALFERIAS
   AND COALESCE(SEQRECIBOFERIAS, 1) = :SEQRECIBOFERIAS
