-- Notice of termination.

-- Admission date of a contract, for the days of proportional notice.
-- name: AvisoPrevio01  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PCODIGOFUNCCONTR INTEGER
-- columns: DATAADM
SELECT F.DATAADM
  FROM FUNCCONTRATO F
 WHERE F.CODIGOEMPRESA = :PCODIGOEMPRESA AND F.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR
