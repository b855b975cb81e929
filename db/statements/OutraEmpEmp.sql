-- Other companies (OUTRAEMPEMP) of a company.

-- The accounting location of the other company :pCodigoOutEmp of company
-- :pCodigoEmpresa (column 0), with its accounting establishment and kind.
-- name: OutraEmpEmp04  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PCODIGOOUTEMP INTEGER
-- columns: CODIGOLOCALCTB, CODIGOESTABCTB, TIPOOUTEMP
SELECT OEE.CODIGOLOCALCTB, OEE.CODIGOESTABCTB, OEE.TIPOOUTEMP
  FROM OUTRAEMPEMP OEE
 WHERE OEE.CODIGOEMPRESA = :pCodigoEmpresa
   AND OEE.CODIGOOUTEMP = :pCodigoOutEmp
