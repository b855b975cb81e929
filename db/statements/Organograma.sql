-- Organogram classifications of an establishment.

-- One classification: CENTRAL 2 its GPS table is the one of the
-- classification CLASSIFORGANCENTR.
-- name: Organograma06  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOESTAB INTEGER, CLASSIFORGAN VARCHAR(30)
-- columns: CLASSIFORGAN, CENTRAL, CLASSIFORGANCENTR, CODIGOTABGPS
SELECT O.CLASSIFORGAN, O.CENTRAL, O.CLASSIFORGANCENTR, O.CODIGOTABGPS
  FROM ORGANOGRAMA O
 WHERE O.CODIGOEMPRESA = :CodigoEmpresa
   AND O.CODIGOESTAB = :CodigoEstab
   AND O.CLASSIFORGAN = :ClassifOrgan
