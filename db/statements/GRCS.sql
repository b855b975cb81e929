-- Union-contribution slips of a calculation.

-- One slip of a contribution kind: total remuneration and contribution.
-- name: GRCSIns  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CodigoPerCalculo INTEGER, DataInicialPerAquis DATE, DataInicialFerias DATE, SeqReciboFerias SMALLINT, Complementar SMALLINT, ResilicaoSeq SMALLINT, CodigoConvocacao INTEGER, CodigoTipoCalc SMALLINT, SeqReciboIntermitente INTEGER, TIPOGRCS SMALLINT, TOTALREM NUMERIC(18,2), VALORCONTRIB NUMERIC(18,2), CODIGOESTAB INTEGER, CODIGOSIND INTEGER
INSERT INTO GRCS (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS,
                  COMPLEMENTAR, RESILICAOSEQ, CODIGOCONVOCACAO, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, TIPOGRCS,
                  TOTALREM, VALORCONTRIB, CODIGOESTAB, CODIGOSIND)
VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :CodigoPerCalculo, :DataInicialPerAquis, :DataInicialFerias, :SeqReciboFerias,
        :Complementar, :ResilicaoSeq, :CodigoConvocacao, :CodigoTipoCalc, :SeqReciboIntermitente, :TIPOGRCS,
        :TOTALREM, :VALORCONTRIB, :CODIGOESTAB, :CODIGOSIND)

-- Removes the contract's union contribution slips of the period before it is calculated again.
-- name: GRCSDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM GRCS
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO

-- Removes the contract's union contribution slips of the period before a
-- tax recalculation records them again.
-- name: GRCSDel  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM GRCS
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO
