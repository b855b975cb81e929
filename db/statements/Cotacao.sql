-- Quotations of a currency.

-- The quotation valid on a date: the one of the latest date not after it.
-- name: Cotacao02  kind: query  dialect: any
-- params: pCodigoMoeda INTEGER, pDataCotacao DATE
-- columns: VALORCOTACAO
SELECT C.VALORCOTACAO
  FROM COTACAO C
 WHERE C.CODIGOMOEDA = :pCodigoMoeda
   AND C.DATACOTACAO = (SELECT MAX(C2.DATACOTACAO)
                          FROM COTACAO C2
                         WHERE C2.CODIGOMOEDA = :pCodigoMoeda
                           AND C2.DATACOTACAO <= :pDataCotacao)
