-- GPS tables of a company.

-- The row of a GPS table in force before :DataInicial (the latest start
-- before it), read by position: 0 the employer part and 7 the additional
-- of financial entities (together the employer's percentage on services of
-- individuals), 5 the philanthropic exemption, 6 the cooperative
-- percentage, 10 the percentage of self-employed drivers.
-- name: GPS01  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOTABGPS INTEGER, DATAINICIAL DATE
-- columns: PERCPARTEEMP, PERCPARTESAT, PERCPARTETERC, PERCACRESCFAP, PERCPRODRURAIS, PERCISENCAOFILANT, PERCCOOPTRAB, PERCENTFINANC, CODIGOTABGPS, DATAINICIAL, PERCDIRAUTON
SELECT G.PERCPARTEEMP, G.PERCPARTESAT, G.PERCPARTETERC, G.PERCACRESCFAP, G.PERCPRODRURAIS, G.PERCISENCAOFILANT,
       G.PERCCOOPTRAB, G.PERCENTFINANC, G.CODIGOTABGPS, G.DATAINICIAL, G.PERCDIRAUTON
  FROM GPS G
 WHERE G.CODIGOEMPRESA = :CodigoEmpresa
   AND G.CODIGOTABGPS = :CodigoTabGPS
   AND G.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM GPS X
                         WHERE X.CODIGOEMPRESA = :CodigoEmpresa AND X.CODIGOTABGPS = :CodigoTabGPS
                           AND X.DATAINICIAL < :DataInicial)
