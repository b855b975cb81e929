-- Accounting tables (TABELACONTABIL) of every table group, read by the
-- accounting run BY POSITION and searched by (table code, group).
--
-- pos  column                     meaning
--   0  CODIGOTABCTB               table code
--   1  CODIGOGRUPOTABELACONTABIL  table group
--   2  FORMACTB                   2 detailed, else summarised
--   3  TIPOLCTO                   1 debit, 2 credit, 3 both sides
--   4  NIVELLCTODEBITO            1 by accounting location, else by company
--   5  NIVELLCTOCREDITO           the same for the credit side
--   6  DESCRTABCTB                description
--   7  COMPLHIST                  history complement

-- name: TabelaContabil05  kind: query  dialect: any
-- columns: CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, FORMACTB, TIPOLCTO, NIVELLCTODEBITO, NIVELLCTOCREDITO, DESCRTABCTB, COMPLHIST
SELECT T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL, T.FORMACTB, T.TIPOLCTO, T.NIVELLCTODEBITO,
       T.NIVELLCTOCREDITO, T.DESCRTABCTB, T.COMPLHIST
  FROM TABELACONTABIL T
 ORDER BY T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL

-- Name of the accounting table :pCodigoTabCtb (its first table group).
-- name: TabelaContabil04  kind: query  dialect: any
-- params: PCODIGOTABCTB INTEGER
-- columns: NOME
SELECT T.DESCRTABCTB AS NOME
  FROM TABELACONTABIL T
 WHERE T.CODIGOTABCTB = :pCodigoTabCtb
 ORDER BY T.CODIGOGRUPOTABELACONTABIL
