-- Vacation receipts of the calculation.
--
-- ReciboFerias07 is the receipt a vacation provision assumes for each open
-- acquisition period of one contract (and for a period closed on or after
-- the period start): the caller gives, as %0:s, the list of columns 4 to 14
-- (vacation start and end, days, payment date, ended by a comma) built on
-- the day-entitlement table DF, and binds :DataInicial, :DataFinal,
-- :CodigoEmpresa, :CodigoFuncContr and :TipoRecibo.
-- Callers read it BY POSITION, in the layout of the run's receipt cursor:
--
-- pos  column                  meaning
--   0  CODIGOEMPRESA           company
--   1  CODIGOFUNCCONTR         contract
--   2  DATAINICIALCALC         '0001-01-01'
--   3  DATAFINALCALC           '0001-01-01'
--   4  DATAINICIALFERIAS       vacation start          (caller's list)
--   5  DATAINICIAL             acquisition start       (caller's list)
--   6  SEQRECIBOFERIAS         payment of the receipt  (caller's list)
--   7  DIASABONO                                       (caller's list)
--   8  DATAABONO                                       (caller's list)
--   9  DATAFINALFERIAS         vacation end            (caller's list)
--  10  PAGAADTO13                                      (caller's list)
--  11  DIASDOBROFERIAS                                 (caller's list)
--  12  DIASDOBROABONO                                  (caller's list)
--  13  DIASFERIAS                                      (caller's list)
--  14  DATAPGTO                                        (caller's list)
--  15  TIPORECIBO              :TipoRecibo (3 settled in a termination)
--  16  DATAFINAL               acquisition end
--  17  SITPERIODO              acquisition situation
--  18  NUMEROPARCELA           1
--  19  COMPETINICIAL           none
--  20  DIASREMUN               days of entitlement
--  21  DIASPREMIO              0
--  22  DIASFALTAS              absences of the acquisition period
--  23  DESCTAXASIND            '0'
--  24  DESCPARVALE             '0'
--  25  DIASJAPAGOS             days already paid of the period
--  26  DIASJAPAGOSABONO        bonus days already paid of the period
--  27  CONCESSAOABONO          0
--  28  DATAINICIALFERIASORIG   the vacation start again
--  29  PAGAUMTERCO             '1'
--  30  PERCENTUALRECIBOFERIAS  0

-- name: ReciboFerias07  kind: query  dialect: any
-- params: DATAFINAL DATE, TIPORECIBO SMALLINT, CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIALCALC, DATAFINALCALC, DATAINICIALFERIAS, DATAINICIAL, SEQRECIBOFERIAS, DIASABONO, DATAABONO, DATAFINALFERIAS, PAGAADTO13, DIASDOBROFERIAS, DIASDOBROABONO, DIASFERIAS, DATAPGTO, TIPORECIBO, DATAFINAL, SITPERIODO, NUMEROPARCELA, COMPETINICIAL, DIASREMUN, DIASPREMIO, DIASFALTAS, DESCTAXASIND, DESCPARVALE, DIASJAPAGOS, DIASJAPAGOSABONO, CONCESSAOABONO, DATAINICIALFERIASORIG, PAGAUMTERCO, PERCENTUALRECIBOFERIAS
-- format: ({TIMESTAMPADD('DAY', (- DF.MaxDiasDireito + 1), (cast(:DataFinal as date)))}) DataInicialFerias, PA.DataInicial, 1 as SeqReciboFerias, 0 as DiasAbono, cast(null as date) as DataAbono, cast(:DataFinal as date) as DataFinalFerias, 0 as PagaAdto13, 0 as DiasDobroFerias, 0 as DiasDobroAbono, DF.MaxDiasDireito as DiasFerias, ({TIMESTAMPADD('DAY', (- DF.MaxDiasDireito - 2), (cast(:DataFinal as date)))}) DataPgto,
SELECT PA.CODIGOEMPRESA,
       PA.CODIGOFUNCCONTR,
       '0001-01-01' AS DATAINICIALCALC,
       '0001-01-01' AS DATAFINALCALC,
       %0:s
       CAST(:TipoRecibo AS SMALLINT) AS TIPORECIBO,
       PA.DATAFINAL,
       PA.SITPERIODO,
       CAST(1 AS SMALLINT) AS NUMEROPARCELA,
       CAST(NULL AS DATE) AS COMPETINICIAL,
       DF.MAXDIASDIREITO AS DIASREMUN,
       CAST(0 AS NUMERIC(16,2)) AS DIASPREMIO,
       PA.DIASFALTAS,
       '0' AS DESCTAXASIND,
       '0' AS DESCPARVALE,
       PA.DIASJAPAGOS,
       PA.DIASABONO AS DIASJAPAGOSABONO,
       CAST(0 AS SMALLINT) AS CONCESSAOABONO,
       ({TIMESTAMPADD('DAY', (- DF.MaxDiasDireito + 1), (cast(:DataFinal as date)))}) AS DATAINICIALFERIASORIG,
       '1' AS PAGAUMTERCO,
       CAST(0 AS NUMERIC(16,4)) AS PERCENTUALRECIBOFERIAS
  FROM PERIODOAQUIS PA
  JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = PA.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = PA.CODIGOFUNCCONTR
  JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR
  LEFT JOIN DIREITOFERIAS DF ON DF.CODIGODIRFERIAS = TC.CODIGODIRFERIAS
 WHERE PA.CODIGOEMPRESA = :CodigoEmpresa
   AND PA.CODIGOFUNCCONTR = :CodigoFuncContr
   AND PA.DATAINICIAL <= :DataFinal
   AND (PA.SITPERIODO IS NULL OR PA.SITPERIODO NOT IN (1, 4) OR PA.DATAFINAL >= :DataInicial)
 ORDER BY 1, 2, 6, 5, 7

-- The settlement receipts (types 4 and 6) of an acquisition period; the
-- vacation receipts of the period stay.
-- name: ReciboFeriasDel01  kind: command  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE
DELETE FROM RECIBOFERIAS
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND DATAINICIAL = :DATAINICIAL
   AND TIPORECIBO IN (4, 6)

-- The settlement receipt of an acquisition period lost by absences.
-- name: ReciboFeriasIns  kind: command  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE, DATAINICIALFERIAS DATE, DATAFINALFERIAS DATE, DIASFERIAS NUMERIC(16,2), DIASABONO NUMERIC(16,2), DIASDOBROFERIAS NUMERIC(16,2), DATAABONO DATE, PAGAADTO13 CHAR(1), PAGAUMTERCO CHAR(1), DATAPGTO DATE, DESCTAXASIND CHAR(1), DESCPARVALE CHAR(1), DIASREMUN NUMERIC(16,2), DIASDOBROABONO NUMERIC(16,2), TIPORECIBO SMALLINT, COMPETINICIAL DATE, PERCENTUALRECIBOFERIAS NUMERIC(16,4), FORMAGERACAO SMALLINT, DESCONTPARCELA CHAR(1), CONCESSAOABONO SMALLINT, DATAABONOORIG DATE, DIASPREMIO NUMERIC(16,2), CODIGOUSUARIO INTEGER, DATAHORAALTERACAO TIMESTAMP, SEQRECIBOFERIAS SMALLINT, ORIGEMDADO SMALLINT
INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS,
                          DIASFERIAS, DIASABONO, DIASDOBROFERIAS, DATAABONO, PAGAADTO13, PAGAUMTERCO, DATAPGTO,
                          DESCTAXASIND, DESCPARVALE, DIASREMUN, DIASDOBROABONO, TIPORECIBO, COMPETINICIAL,
                          PERCENTUALRECIBOFERIAS, FORMAGERACAO, DESCONTPARCELA, CONCESSAOABONO, DATAABONOORIG,
                          DIASPREMIO, CODIGOUSUARIO, DATAHORAALTERACAO, SEQRECIBOFERIAS, ORIGEMDADO)
VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAINICIAL, :DATAINICIALFERIAS, :DATAFINALFERIAS, :DIASFERIAS,
        :DIASABONO, :DIASDOBROFERIAS, :DATAABONO, :PAGAADTO13, :PAGAUMTERCO, :DATAPGTO, :DESCTAXASIND,
        :DESCPARVALE, :DIASREMUN, :DIASDOBROABONO, :TIPORECIBO, :COMPETINICIAL, :PERCENTUALRECIBOFERIAS,
        :FORMAGERACAO, :DESCONTPARCELA, :CONCESSAOABONO, :DATAABONOORIG, :DIASPREMIO, :CODIGOUSUARIO,
        :DATAHORAALTERACAO, :SEQRECIBOFERIAS, :ORIGEMDADO)
