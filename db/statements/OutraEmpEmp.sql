-- Links of a company to the other companies it works for.

-- The link of a company to another company, with the other company's size.
-- name: OutraEmpEmp03  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOOUTEMP INTEGER
-- columns: CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, POSSUIGPS, CODIGOTABGPS, PORTEEMP
SELECT OEE.CODIGOEMPRESA, OEE.CODIGOOUTEMP, OEE.TIPOOUTEMP, OEE.POSSUIGPS, OEE.CODIGOTABGPS, OE.PORTEEMP
  FROM OUTRAEMPEMP OEE
  JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = OEE.CODIGOOUTEMP
 WHERE OEE.CODIGOEMPRESA = :CODIGOEMPRESA
   AND OEE.CODIGOOUTEMP = :CODIGOOUTEMP

-- The accounting location of the other company :pCodigoOutEmp of company
-- :pCodigoEmpresa (column 0), with its accounting establishment and kind.
-- name: OutraEmpEmp04  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PCODIGOOUTEMP INTEGER
-- columns: CODIGOLOCALCTB, CODIGOESTABCTB, TIPOOUTEMP
SELECT OEE.CODIGOLOCALCTB, OEE.CODIGOESTABCTB, OEE.TIPOOUTEMP
  FROM OUTRAEMPEMP OEE
 WHERE OEE.CODIGOEMPRESA = :pCodigoEmpresa
   AND OEE.CODIGOOUTEMP = :pCodigoOutEmp
