-- Taxes of a complementary calculation.

-- A complementary calculation takes over the taxes of the contract's other
-- rows of the same competence.
-- name: FuncPerCalculoUpdImp  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOPERCALCULO INTEGER, CODIGOFUNCCONTR INTEGER
UPDATE FUNCPERCALCULO SET CODIGOEMPRESAIMP = :CODIGOEMPRESA, CODIGOPERCALCIMP = :CODIGOPERCALCULO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO <> :CODIGOPERCALCULO
   AND CODIGOPERCALCULO IN (SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P
                             WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA
                               AND P.COMPET = (SELECT P2.COMPET FROM PERIODOCALCULO P2
                                                WHERE P2.CODIGOEMPRESA = :CODIGOEMPRESA
                                                  AND P2.CODIGOPERCALCULO = :CODIGOPERCALCULO))
