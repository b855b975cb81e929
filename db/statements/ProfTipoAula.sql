-- Teachers' class types.

-- The class types of a teacher's contract for the destination company of a
-- transfer. A class type is keyed by its code alone, one row serving every
-- company: only a code no row holds yet is written, so the destination
-- contract keeps the origin's codes.
-- name: ProfTipoAulaIns1  kind: command  dialect: any
-- params: CODIGOEMPRESADEST INTEGER, CODIGOEMPRESAORIG INTEGER, CODIGOFUNCCONTRORIG INTEGER
INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA, CODIGOTIPOAULA, INSALUBRE)
SELECT T.CODIGOPROFTIPOAULA,
       T.DESCRPROFTIPOAULA,
       CAST(:CODIGOEMPRESADEST AS INTEGER),
       T.CODIGOTIPOAULA,
       T.INSALUBRE
  FROM PROFTIPOAULA T
 WHERE T.CODIGOPROFTIPOAULA IN (SELECT P.CODIGOPROFTIPOAULA FROM FUNCCONTRATOPROF P
                                 WHERE P.CODIGOEMPRESA = :CODIGOEMPRESAORIG
                                   AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTRORIG)
   AND NOT EXISTS (SELECT 1 FROM PROFTIPOAULA X WHERE X.CODIGOPROFTIPOAULA = T.CODIGOPROFTIPOAULA)
