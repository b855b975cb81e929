-- Credits against payroll debits.

-- Removes the credits of the debits a calculation of the period left for the
-- contract (run before the debits themselves are removed).
-- name: CreditoFolhaDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CREDITOFOLHA
 WHERE CHAVEDEBITOFOLHA IN (SELECT D.CHAVEDEBITOFOLHA FROM DEBITOFOLHA D
                             WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA
                               AND D.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
                               AND D.CODIGOPERCALCULO = :CODIGOPERCALCULO)
