-- Tax-calculation rows (IMPOSTOCALCULO) recorded for a contract, read by the
-- calculation BY POSITION.
--
-- pos  column               meaning
--   0  CODIGOEMPRESA        company
--   1  CODIGOFUNCCONTR      contract
--   2  CODIGOPERCALCULO     calculation period
--   3  SEQ                  sequence of the row
--   4  CODIGOESTAB          establishment
--   5  CODIGOCENTROCUSTO    cost centre
--   6  CODIGOPROFTIPOAULA   teacher class type
--   7  CODIGOOUTEMP         other company
--   8  BASEINSSFUNC         employee INSS base
--   9  BASEFGTSNORM         FGTS base of the month
--  10  BASEFGTS13           FGTS base of the 13th salary
--  11  VALORFGTSNORM        FGTS of the month
--  12  VALORFGTS13          FGTS of the 13th salary
--
-- ImpostoCalculo40: the rows of the termination payroll (type 60) whose
-- period holds the termination date (:DataInicial), for a complementary
-- termination paid in a later month; contract 0 stands for every contract
-- of the company (a run without a single-contract selection).

-- name: ImpostoCalculo40  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, CODIGOESTAB, CODIGOCENTROCUSTO, CODIGOPROFTIPOAULA, CODIGOOUTEMP, BASEINSSFUNC, BASEFGTSNORM, BASEFGTS13, VALORFGTSNORM, VALORFGTS13
SELECT IC.CODIGOEMPRESA,
       IC.CODIGOFUNCCONTR,
       IC.CODIGOPERCALCULO,
       IC.SEQ,
       IC.CODIGOESTAB,
       IC.CODIGOCENTROCUSTO,
       IC.CODIGOPROFTIPOAULA,
       IC.CODIGOOUTEMP,
       IC.BASEINSSFUNC,
       IC.BASEFGTSNORM,
       IC.BASEFGTS13,
       IC.VALORFGTSNORM,
       IC.VALORFGTS13
  FROM IMPOSTOCALCULO IC
  JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = IC.CODIGOEMPRESA
                        AND PC.CODIGOPERCALCULO = IC.CODIGOPERCALCULO
 WHERE IC.CODIGOEMPRESA = :CodigoEmpresa
   AND (IC.CODIGOFUNCCONTR = :CodigoFuncContr OR :CodigoFuncContr = 0)
   AND PC.CODIGOTIPOCALC = 60
   AND PC.DATAINICIALFOLHA <= :DataInicial
   AND PC.DATAFINALFOLHA >= :DataInicial
 ORDER BY 1, 2, 3, 4
