-- Normative rules of the unions, copied by a collective agreement.

-- The union's latest normative header on or before the date, with its details.
-- name: SindNormativo01  kind: query  dialect: any
-- params: PCODIGOSIND INTEGER, PDATA DATE
-- columns: CODIGOSINDDISSIDIO, CODIGOSINDICATO, DATAINICIAL, NORMATBASICO, SALARIONORMAT, CARGOFUNCAO, ESCALA, DATAEFEITO, SEQ
SELECT SN.CODIGOSINDDISSIDIO, SN.CODIGOSIND AS CODIGOSINDICATO, SN.DATAINICIAL, SN.NORMATBASICO, ND.SALARIONORMAT,
       SN.CARGOFUNCAO, SN.ESCALA, SN.DATAEFEITO, ND.SEQ
  FROM SINDNORMATIVO SN
  LEFT JOIN NORMATIVODET ND ON ND.CODIGOSINDDISSIDIO = SN.CODIGOSINDDISSIDIO
                           AND ND.CODIGOSIND = SN.CODIGOSIND
                           AND ND.DATAINICIAL = SN.DATAINICIAL
 WHERE SN.CODIGOSIND = :PCODIGOSIND
   AND SN.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) FROM SINDNORMATIVO B
                          WHERE B.CODIGOSIND = SN.CODIGOSIND
                            AND B.DATAINICIAL <= :PDATA)
 ORDER BY SN.CODIGOSINDDISSIDIO, ND.SEQ

-- A copy of a normative header under a collective agreement, from a date,
-- with a new basic normative salary.
-- name: SindNormativoIns1  kind: model  dialect: any
-- params: DATAHOMOLOGACAO DATE, DATABASE DATE, NORMATBASICO NUMERIC(14,2), CODIGOSINDDISSIDIO INTEGER, CODIGOSIND INTEGER, DATAINICIAL DATE, CODIGOSINDDISSIDIOBASE INTEGER
INSERT INTO SINDNORMATIVO (CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO, TEMPOSERVICO, IDADE, CARGOFUNCAO,
                           CATEGORIA, ESCALA, HORAMENSAL, CODIGOSINDDISSIDIO, HORAHORISTA)
SELECT SN.CODIGOSIND, CAST(:DATAHOMOLOGACAO AS DATE), CAST(:DATABASE AS DATE),
       CAST(:NORMATBASICO AS NUMERIC(14,2)), SN.TEMPOSERVICO, SN.IDADE, SN.CARGOFUNCAO, SN.CATEGORIA, SN.ESCALA,
       SN.HORAMENSAL, CAST(:CODIGOSINDDISSIDIO AS INTEGER), SN.HORAHORISTA
  FROM SINDNORMATIVO SN
 WHERE SN.CODIGOSIND = :CODIGOSIND
   AND SN.DATAINICIAL = :DATAINICIAL
   AND SN.CODIGOSINDDISSIDIO = :CODIGOSINDDISSIDIOBASE

-- The normative salary (the basic floor) of a collective agreement for each
-- contract of its union: the union in force at the alteration date, the
-- agreement's latest normative header on or before that date and in force at
-- the agreement's base date, with its schedule flag (ESCALA '1': an hourly
-- salary takes the schedule's monthly hours). The filter, conditions on
-- FS (union), FC (contract) and FL (establishment) built from checked
-- selections, each beginning with AND, completes the text.
-- name: SindNormativo03  kind: query  dialect: any
-- params: PDATA DATE, PCODIGOSINDDISSIDIO INTEGER, PDATABASE DATE
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOSIND, DATAINICIAL, ESCALA, VLRSALNORMATIVO
-- format: AND FC.CODIGOEMPRESA = 1
SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FS.CODIGOSIND, SN.DATAINICIAL, SN.ESCALA,
       SN.NORMATBASICO AS VLRSALNORMATIVO
  FROM FUNCCONTRATO FC
  JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA
                       AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                       AND FS.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) FROM FUNCSINDICATO B
                                              WHERE B.CODIGOEMPRESA = FC.CODIGOEMPRESA
                                                AND B.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                                                AND B.DATAINICIAL <= :PDATA)
  JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA
                   AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                   AND FL.DATATRANSF = (SELECT MAX(L.DATATRANSF) FROM FUNCLOCAL L
                                         WHERE L.CODIGOEMPRESA = FC.CODIGOEMPRESA
                                           AND L.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                                           AND L.DATATRANSF <= :PDATA)
  JOIN SINDNORMATIVO SN ON SN.CODIGOSIND = FS.CODIGOSIND
                       AND SN.CODIGOSINDDISSIDIO = :PCODIGOSINDDISSIDIO
                       AND SN.DATAINICIAL = (SELECT MAX(N.DATAINICIAL) FROM SINDNORMATIVO N
                                              WHERE N.CODIGOSIND = SN.CODIGOSIND
                                                AND N.CODIGOSINDDISSIDIO = SN.CODIGOSINDDISSIDIO
                                                AND N.DATAINICIAL <= :PDATA
                                                AND (N.DATAEFEITO IS NULL OR N.DATAEFEITO <= :PDATABASE))
 WHERE 1 = 1 %s
 ORDER BY 1, 2, 3
