-- The employer-contribution calculation by the eSocial rules: companies with
-- something to calculate, their eSocial configuration, separate
-- collective-agreement periods, employees with several bonds and the removal
-- of earlier results. %0:s is the employee filter (conditions each beginning
-- with AND) or the third parties' filter; company conditions come from the
-- checked selection filter.

-- Companies with calculated events of the competence that bear social
-- security or FGTS: a month whose only calculation is the 13th's advance
-- (FGTS deposited in the month, no INSS until the 13th is paid whole) has
-- its FGTS bases too, and one whose only calculation is a termination
-- period's (the terminations dated in its dates, paid in them as a
-- complement of other amounts, which belongs to that month only, or naming
-- it) its terminations' bases. %0:s: the company condition on "PC.".
-- name: CalcPatronal01  kind: query  dialect: any
-- params: COMPET DATE
-- columns: CODIGOEMPRESA
-- format: PC.CODIGOEMPRESA = 1
SELECT X.CODIGOEMPRESA
  FROM (SELECT PC.CODIGOEMPRESA
          FROM EVENTO E
          JOIN CALCULOEVENTO CE ON CE.CODIGOEVENTO = E.CODIGOEVENTO
          JOIN PERIODOCALCULO PC
            ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA
           AND PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO
         WHERE (E.INCIDESOCIALCP NOT IN (0, 1, 25, 26) OR E.INCIDESOCIALFGTS <> 0)
           AND %0:s
           AND PC.COMPET = :COMPET
        UNION
        SELECT PC.CODIGOEMPRESA
          FROM PERIODOCALCULO PC
          JOIN RESCISAO R
            ON R.CODIGOEMPRESA = PC.CODIGOEMPRESA
           AND (R.CODIGOPERCALCULO = PC.CODIGOPERCALCULO
                OR (COALESCE(R.TIPORESCISAO, 0) <> 4 AND R.DATARESC BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA)
                OR (R.TIPORESCISAO = 4 AND R.DATAPGTORESC BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA))
          JOIN RESCISAOEVENTO RE
            ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA
           AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
           AND RE.COMPLEMENTAR = R.COMPLEMENTAR
          JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO
         WHERE PC.CODIGOTIPOCALC IN (60, 61)
           AND (E.INCIDESOCIALCP NOT IN (0, 1, 25, 26) OR E.INCIDESOCIALFGTS <> 0)
           AND %0:s
           AND PC.COMPET = :COMPET) X
 GROUP BY X.CODIGOEMPRESA
 ORDER BY X.CODIGOEMPRESA

-- Companies with service payments of the competence that bear social
-- security. %0:s: the company condition on "TS.".
-- name: CalcPatronal02  kind: query  dialect: any
-- params: COMPET DATE
-- columns: CODIGOEMPRESA
-- format: TS.CODIGOEMPRESA = 1
SELECT TS.CODIGOEMPRESA
  FROM SERVICOTERC ST
  JOIN TERCEIROPGTOSERVICO TS ON TS.CODIGOSERVICO = ST.CODIGOSERVICO
 WHERE ST.INCIDESOCIALCP NOT IN (0, 1, 25, 26)
   AND %0:s
   AND TS.COMPET = :COMPET
 GROUP BY TS.CODIGOEMPRESA
 ORDER BY TS.CODIGOEMPRESA

-- The eSocial configuration of each company in force at a date (the latest
-- start not after it). %0:s: a company condition on "A.".
-- name: CalcPatronal03  kind: query  dialect: any
-- params: COMPET TIMESTAMP
-- columns: CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, INDOPCCP, DESNONERAFOLHA, INDTRIBFOLHAPIS, INDCOOPERATIVA, INDCONSTRUTORA, VERSAOLEIAUTEESOCIAL, MATRIZ, GEROUINICIAIS, BLOQUEIOESOCIAL, CODIGOUSUARIO, DATAHORALCTO, UTILIZAPPP, UTILIZAFPASTIPO1, OPCAOTIPOVINCULO, POSSUIPCMSO, ENTIDADEEDUCATIVA
-- format: A.CODIGOEMPRESA = 1
SELECT A.*
  FROM ESOCIALCFG A
 WHERE A.DATAINICIAL = (SELECT MAX(B.DATAINICIAL)
                          FROM ESOCIALCFG B
                         WHERE B.CODIGOEMPRESA = A.CODIGOEMPRESA
                           AND B.DATAINICIAL <= :COMPET)
   AND %0:s
 ORDER BY A.CODIGOEMPRESA

-- The competence of a separate collective-agreement period (complementary,
-- document kind 3, of no union agreement): the month of its homologation.
-- name: CalcPatronal04  kind: query  dialect: any
-- params: CODIGOCOMPET INTEGER, CODIGOEMPRESA INTEGER
-- columns: COMPET
SELECT CAST({TIMESTAMPADD('DAY', 1 - {EXTRACT(DAY FROM OUTINF.DATAHOMOLG)}, OUTINF.DATAHOMOLG)} AS DATE) AS COMPET
  FROM PERIODOCALCULO PC
  JOIN PERIODOCALCULOOUTINF OUTINF
    ON OUTINF.CODIGOEMPRESA = PC.CODIGOEMPRESA
   AND OUTINF.CODIGOPERCALCULO = PC.CODIGOPERCALCULO
 WHERE PC.CODIGOTIPOCALC = 7
   AND PC.TIPODCTOCOMPL = 3
   AND PC.CODIGOSINDDISSIDIOEMP IS NULL
   AND PC.CODIGOPERCALCULO = :CODIGOCOMPET
   AND PC.CODIGOEMPRESA = :CODIGOEMPRESA

-- The multiple-employment rows (any company) sharing inscription and start
-- with a row, valid in the competence, of an employee of the company who is
-- in the competence's calculation and passes the employee filter %0:s.
-- name: CalcPatronal05  kind: query  dialect: any
-- params: COMPET DATE, CODIGOEMPRESA INTEGER, FIMCOMPET TIMESTAMP
-- columns: TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINI, TIPOVINCULO, COMPETFIM, ORDEMCALCULO
-- format: AND SQL.CODIGOFUNCCONTR = 1
SELECT MV.*
  FROM MULTIPLOVINCULOFUNC MV
 WHERE EXISTS (
       SELECT 1
         FROM (SELECT M.TIPOMULTVINCULO, M.INSCRFEDERAL, M.TIPOVINCULO, FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR,
                      M.COMPETINI, FC.CODIGOTIPOCONTR, FL.CODIGOESTAB, FL.CLASSIFORGAN, FS.CODIGOSIND
                 FROM PERIODOCALCULO PC
                 JOIN FUNCPERCALCULO FP
                   ON FP.CODIGOEMPRESA = PC.CODIGOEMPRESA
                  AND FP.CODIGOPERCALCULO = PC.CODIGOPERCALCULO
                  AND PC.COMPET = :COMPET
                  AND PC.CODIGOEMPRESA = :CODIGOEMPRESA
                 JOIN FUNCCONTRATO FC
                   ON FC.CODIGOEMPRESA = FP.CODIGOEMPRESA
                  AND FC.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR
                 JOIN MULTIPLOVINCULOFUNC M
                   ON M.CODIGOEMPRESA = FC.CODIGOEMPRESA
                  AND M.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                  AND M.COMPETINI <= :COMPET
                  AND (M.COMPETFIM >= :COMPET OR M.COMPETFIM IS NULL)
                 JOIN FUNCLOCAL FL
                   ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA
                  AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                  AND FL.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2
                                        WHERE L2.CODIGOEMPRESA = FL.CODIGOEMPRESA
                                          AND L2.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR
                                          AND L2.DATATRANSF <= :FIMCOMPET)
                 JOIN FUNCSINDICATO FS
                   ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA
                  AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                  AND FS.DATAINICIAL = (SELECT MAX(S2.DATAINICIAL) FROM FUNCSINDICATO S2
                                         WHERE S2.CODIGOEMPRESA = FS.CODIGOEMPRESA
                                           AND S2.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR
                                           AND S2.DATAINICIAL <= :FIMCOMPET)
               ) SQL
        WHERE SQL.INSCRFEDERAL = MV.INSCRFEDERAL
          AND SQL.COMPETINI = MV.COMPETINI %0:s)
 ORDER BY MV.CODIGOEMPRESA, MV.CODIGOFUNCCONTR

-- Companies with terminations dated in the competence window: their FGTS
-- bases are built even before the month's own payroll is calculated.
-- %0:s: the company condition on "R.".
-- name: CalcPatronal06  kind: query  dialect: any
-- params: COMPET DATE, FIMCOMPET TIMESTAMP
-- columns: CODIGOEMPRESA
-- format: R.CODIGOEMPRESA = 1
SELECT R.CODIGOEMPRESA
  FROM RESCISAO R
 WHERE %0:s
   AND R.DATARESC BETWEEN :COMPET AND :FIMCOMPET
 GROUP BY R.CODIGOEMPRESA
 ORDER BY R.CODIGOEMPRESA

-- Removal of the stored rows of third parties of the company in the
-- competence window (%1:s: TERCEIROPGTOESOCIAL or TERCEIROPGTOENCARGOS);
-- %0:s narrows the payments by establishment and organogram.
-- name: CalcPatronalDel01  kind: command  dialect: any
-- params: CODIGOEMPRESA INTEGER, COMPET DATE, FIMCOMPET TIMESTAMP
-- format: AND TP.CODIGOESTAB = 1 | TERCEIROPGTOESOCIAL
DELETE FROM %1:s
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND COMPETPERAPUR BETWEEN :COMPET AND :FIMCOMPET
   AND CODIGOTERC IN (SELECT TP.CODIGOTERC
                        FROM TERCEIROPGTO TP
                       WHERE TP.CODIGOEMPRESA = :CODIGOEMPRESA
                         AND TP.COMPET = :COMPET %0:s)

-- Removal of the stored rows of the selected employees of the company in the
-- competence window (%1:s: CALCULOESOCIAL or CALCULOENCARGOS, whose rows
-- carry the calculation period: a termination's period holds no payroll row
-- of its contracts, so the contracts are those of the stored rows).
-- name: CalcPatronalDel02  kind: command  dialect: any
-- params: CODIGOEMPRESA INTEGER, COMPET DATE, FIMCOMPET TIMESTAMP
-- format: AND SQL.CODIGOFUNCCONTR = 1 | CALCULOESOCIAL
DELETE FROM %1:s
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND COMPETPERAPUR BETWEEN :COMPET AND :FIMCOMPET
   AND CODIGOFUNCCONTR IN (
       SELECT SQL.CODIGOFUNCCONTR
         FROM (SELECT CE.CODIGOFUNCCONTR, CE.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, FSI.CODIGOSIND,
                      FC.CODIGOTIPOCONTR
                 FROM FUNCCONTRATO FC
                 JOIN %1:s CE
                   ON CE.CODIGOEMPRESA = FC.CODIGOEMPRESA
                  AND CE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                 JOIN FUNCLOCAL FL
                   ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA
                  AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                  AND FL.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2
                                        WHERE L2.CODIGOEMPRESA = FL.CODIGOEMPRESA
                                          AND L2.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR
                                          AND L2.DATATRANSF <= :FIMCOMPET)
                 JOIN FUNCSINDICATO FSI
                   ON FSI.CODIGOEMPRESA = FC.CODIGOEMPRESA
                  AND FSI.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                  AND FSI.DATAINICIAL = (SELECT MAX(S2.DATAINICIAL) FROM FUNCSINDICATO S2
                                          WHERE S2.CODIGOEMPRESA = FSI.CODIGOEMPRESA
                                            AND S2.CODIGOFUNCCONTR = FSI.CODIGOFUNCCONTR
                                            AND S2.DATAINICIAL <= :FIMCOMPET)
                WHERE CE.CODIGOEMPRESA = :CODIGOEMPRESA
                  AND CE.COMPETPERAPUR BETWEEN :COMPET AND :FIMCOMPET) SQL
        WHERE SQL.CODIGOEMPRESA = :CODIGOEMPRESA %0:s)

-- The same for the termination tables (%1:s: CALCULORESCISAOESOCIAL or
-- CALCULORESCISAOENCARGOS), whose rows carry no calculation period.
-- name: CalcPatronalDel03  kind: command  dialect: any
-- params: CODIGOEMPRESA INTEGER, COMPET DATE, FIMCOMPET TIMESTAMP
-- format: AND SQL.CODIGOFUNCCONTR = 1 | CALCULORESCISAOESOCIAL
DELETE FROM %1:s
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND COMPETPERAPUR BETWEEN :COMPET AND :FIMCOMPET
   AND CODIGOFUNCCONTR IN (
       SELECT SQL.CODIGOFUNCCONTR
         FROM (SELECT CE.CODIGOFUNCCONTR, CE.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, FSI.CODIGOSIND,
                      FC.CODIGOTIPOCONTR
                 FROM FUNCCONTRATO FC
                 JOIN %1:s CE
                   ON CE.CODIGOEMPRESA = FC.CODIGOEMPRESA
                  AND CE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                 JOIN FUNCLOCAL FL
                   ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA
                  AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                  AND FL.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2
                                        WHERE L2.CODIGOEMPRESA = FL.CODIGOEMPRESA
                                          AND L2.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR
                                          AND L2.DATATRANSF <= :FIMCOMPET)
                 JOIN FUNCSINDICATO FSI
                   ON FSI.CODIGOEMPRESA = FC.CODIGOEMPRESA
                  AND FSI.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                  AND FSI.DATAINICIAL = (SELECT MAX(S2.DATAINICIAL) FROM FUNCSINDICATO S2
                                          WHERE S2.CODIGOEMPRESA = FSI.CODIGOEMPRESA
                                            AND S2.CODIGOFUNCCONTR = FSI.CODIGOFUNCCONTR
                                            AND S2.DATAINICIAL <= :FIMCOMPET)
                WHERE CE.CODIGOEMPRESA = :CODIGOEMPRESA
                  AND CE.COMPETPERAPUR BETWEEN :COMPET AND :FIMCOMPET) SQL
        WHERE SQL.CODIGOEMPRESA = :CODIGOEMPRESA %0:s)

-- Charges of third parties of the company (any competence) whose payment no
-- longer exists.
-- name: CalcPatronalDel04  kind: command  dialect: any
-- params: CODIGOEMPRESA INTEGER
DELETE FROM TERCEIROPGTOENCARGOS TE
 WHERE TE.CODIGOEMPRESA = :CODIGOEMPRESA
   AND NOT EXISTS (SELECT 1
                     FROM TERCEIROPGTO TP
                    WHERE TP.CODIGOEMPRESA = TE.CODIGOEMPRESA
                      AND TP.CODIGOTERC = TE.CODIGOTERC
                      AND TP.COMPET = TE.COMPETPERAPUR
                      AND TP.SEQ = TE.SEQ)
