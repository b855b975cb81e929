-- Credits against payroll debits.

-- Removes the credits of the debits a calculation of the period left for the
-- contract (run before the debits themselves are removed). Driven from the
-- contract's debits through the index of the credits' debit key: a
-- DELETE ... WHERE ... IN (subquery) read every credit row once per contract.
-- name: CreditoFolhaDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
MERGE INTO CREDITOFOLHA C
USING (SELECT D.CHAVEDEBITOFOLHA FROM DEBITOFOLHA D
        WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA
          AND D.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
          AND D.CODIGOPERCALCULO = :CODIGOPERCALCULO) D
   ON C.CHAVEDEBITOFOLHA = D.CHAVEDEBITOFOLHA
 WHEN MATCHED THEN DELETE

-- PostgreSQL joins the subquery by itself.
-- name: CreditoFolhaDel1  kind: model  dialect: pg
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CREDITOFOLHA
 WHERE CHAVEDEBITOFOLHA IN (SELECT D.CHAVEDEBITOFOLHA FROM DEBITOFOLHA D
                             WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA
                               AND D.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
                               AND D.CODIGOPERCALCULO = :CODIGOPERCALCULO)
