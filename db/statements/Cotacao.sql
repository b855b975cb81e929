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

-- The quotation of the currency of a type (MOEDA.TIPOMOEDA; 3 the daily
-- ITRD) registered at exactly that date; no row when there is none.
-- name: Cotacao03  kind: query  dialect: any
-- params: TipoMoeda SMALLINT, DataCotacao DATE
-- columns: VALORCOTACAO
SELECT C.VALORCOTACAO
  FROM COTACAO C
  JOIN MOEDA M ON M.CODIGOMOEDA = C.CODIGOMOEDA
 WHERE M.TIPOMOEDA = :TipoMoeda
   AND C.DATACOTACAO = :DataCotacao
 ORDER BY C.CODIGOMOEDA

-- Removes the quotations of a currency in a period (both days included).
-- name: CotacaoDel  kind: model  dialect: any
-- params: CodigoMoeda INTEGER, DtIni DATE, DtFim DATE
DELETE FROM COTACAO
 WHERE CODIGOMOEDA = :CodigoMoeda
   AND DATACOTACAO BETWEEN :DtIni AND :DtFim

-- One daily quotation of a currency.
-- name: CotacaoIns  kind: model  dialect: any
-- params: CodigoMoeda INTEGER, DataCotacao DATE, ValorCotacao DOUBLE PRECISION
INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO)
VALUES (:CodigoMoeda, :DataCotacao, :ValorCotacao)
