-- Instalments of the collective agreements.

-- The single instalment of an agreement: all of the difference, due by the date.
-- name: SindDissidioParcelaIns1  kind: command  dialect: any
-- params: CODIGOSINDDISSIDIO INTEGER, DATALIMITEPGTO DATE
INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, PARCELA, COMPET, PERCENTUAL, DATALIMITEPGTO)
VALUES (:CODIGOSINDDISSIDIO, 1, DATE '1900-01-01', 100, :DATALIMITEPGTO)
