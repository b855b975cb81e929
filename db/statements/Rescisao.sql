-- Terminations of the calculation run.
--
-- Rescisao01 gives one row per termination (RESCISAO) of the company,
-- contract and complement, with the cause's flags; callers read it BY
-- POSITION (Rescisao01Simul has the same layout over RESCISAOSIMUL). The
-- run replaces the phrase "and A.CodigoFuncContr = :CodigoFuncContr" by its
-- contract selection and, in a tax recalculation, drops
-- "and A.Complementar = :Complementar". Flags are '1' for yes.
--
-- pos  column                  meaning
--   0  CODIGOEMPRESA           company (key)
--   1  CODIGOFUNCCONTR         contract (key)
--   2  COMPLEMENTAR            complement number (key; 1 the termination itself)
--   3  DIASPGTOMES             days to pay of the termination month
--   4  DIASAVISOPREVIO         indemnified notice days
--   5  DIASAVISOREAVIDO        notice days given back (reavido)
--   6  DIASESTABILIDADE        stability days
--   7  DIASGRATIFICACAO        gratification days
--   8  DATARESC                termination date
--   9  DATAAVISOPREVIO         notice date (start of the projection)
--  10  FGTSMESANT              FGTS of earlier competences in the previous-month value (1, 2)
--  11  CODIGOPERCALCULO        period of a collective-agreement termination
--  12  TERMEXPFUNCMENOSANO     employee ends the fixed term, below one year
--  13  TERMEXPFUNCMAISANO      employee ends the fixed term, one year on
--  14  TERMEXPEMPMENOSANO      company ends the fixed term, below one year
--  15  TERMEXPEMPMAISANO       company ends the fixed term, one year on
--  16  INDENIZANTESOPCAO       indemnity for service before the FGTS option
--  17  GRATIFMAISANO           gratification, more than one year of service
--  18  GRATIFMENOSANO          gratification, one year or less
--  19  INDENIZADICMAISANO      additional indemnity before the base date, more than one year
--  20  INDENIZADICMENOSANO     additional indemnity before the base date, the others
--  21  PERCMULTAFGTS           FGTS fine percentage (0 no fine)
--  22  PERCMULTAADICFGTS       additional FGTS fine percentage
--  23  SALDOFGTS               FGTS balance, base of the fine
--  24  PAGAFERIASVENC          pays overdue vacation
--  25  PAGAFERIASPROPMENOSANO  pays proportional vacation, below one year
--  26  PAGA13MENOSANO          13th due, service below one year
--  27  PAGA13MAISANO           13th due, one year or more
--  28  PAGA13AVISOMENOSANO     13th on the indemnified notice, below one year
--  29  PAGA13AVISOMAISANO      13th on the indemnified notice, one year or more
--  30  CODIGOCAUSA             termination cause
--  31  EMITEGRFC               issues the FGTS guide (off for kinds 4 and 5)
--  32  JUSTACAUSA              just cause ('1')
--  33  AVISOPREVIOPROP         '1': the proportional notice is checked
--  34  DIASAVISOPREVIOPROP     proportional notice days
--  35  AVISOPROP13             1: the proportional notice counts for the 13th (05.18)
--  36  AVISOPROPFERIAS         1: the proportional notice counts for vacation (05.19)
--  37  CONTAGEMPROJECAO        2: one more day on the notice projection
--  38  JORNADASABADO           '1': hourly Saturday workload kept as it is
--  39  PAGADSRPOSRESCISAO      '1': pays the rest after the termination
--  40  FIMANTECIPADO           early end of the fixed term (early-end rule)
--  41  TIPORESCISAO            termination kind
--  42  DATAPGTORESC            payment date
--  43  DIASPROJECAOAVISO       days added to the notice date
--  44  EMITEGRFCORIGINAL       the cause's FGTS-guide flag as registered
--  45  CODIGOSINDDISSIDIOEMP   collective agreement of the termination
--  46  AVOSFERIASPROP          twelfths of proportional vacation
--  47  AVOSFERIASAVISO         twelfths of vacation through the notice
--  48  PAGAFERIASPROPMAISANO   pays proportional vacation, one year on

-- name: Rescisao01  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, COMPLEMENTAR SMALLINT
-- columns: CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DIASPGTOMES, DIASAVISOPREVIO, DIASAVISOREAVIDO, DIASESTABILIDADE, DIASGRATIFICACAO, DATARESC, DATAAVISOPREVIO, FGTSMESANT, CODIGOPERCALCULO, TERMEXPFUNCMENOSANO, TERMEXPFUNCMAISANO, TERMEXPEMPMENOSANO, TERMEXPEMPMAISANO, INDENIZANTESOPCAO, GRATIFMAISANO, GRATIFMENOSANO, INDENIZADICMAISANO, INDENIZADICMENOSANO, PERCMULTAFGTS, PERCMULTAADICFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, EMITEGRFC, JUSTACAUSA, AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS, CONTAGEMPROJECAO, JORNADASABADO, PAGADSRPOSRESCISAO, FIMANTECIPADO, TIPORESCISAO, DATAPGTORESC, DIASPROJECAOAVISO, EMITEGRFCORIGINAL, CODIGOSINDDISSIDIOEMP, AVOSFERIASPROP, AVOSFERIASAVISO, PAGAFERIASPROPMAISANO
SELECT A.CODIGOEMPRESA,
       A.CODIGOFUNCCONTR,
       A.COMPLEMENTAR,
       A.DIASPGTOMES,
       A.DIASAVISOPREVIO,
       A.DIASAVISOREAVIDO,
       A.DIASESTABILIDADE,
       A.DIASGRATIFICACAO,
       A.DATARESC,
       A.DATAAVISOPREVIO,
       A.FGTSMESANT,
       A.CODIGOPERCALCULO,
       A.TERMEXPFUNCMENOSANO,
       A.TERMEXPFUNCMAISANO,
       A.TERMEXPEMPMENOSANO,
       A.TERMEXPEMPMAISANO,
       A.INDENIZANTESOPCAO,
       A.GRATIFMAISANO,
       A.GRATIFMENOSANO,
       A.INDENIZADICMAISANO,
       A.INDENIZADICMENOSANO,
       A.PERCMULTAFGTS,
       A.PERCMULTAADICFGTS,
       A.SALDOFGTS,
       A.PAGAFERIASVENC,
       A.PAGAFERIASPROPMENOSANO,
       A.PAGA13MENOSANO,
       A.PAGA13MAISANO,
       A.PAGA13AVISOMENOSANO,
       A.PAGA13AVISOMAISANO,
       A.CODIGOCAUSA,
       CASE WHEN A.TIPORESCISAO IN (4, 5) THEN '0' ELSE COALESCE(CD.EMITEGRFC, '0') END AS EMITEGRFC,
       COALESCE(CD.JUSTACAUSA, '0') AS JUSTACAUSA,
       A.AVISOPREVIOPROP,
       A.DIASAVISOPREVIOPROP,
       A.AVISOPROP13,
       A.AVISOPROPFERIAS,
       A.CONTAGEMPROJECAO,
       A.JORNADASABADO,
       A.PAGADSRPOSRESCISAO,
       A.FIMANTECIPADO,
       A.TIPORESCISAO,
       A.DATAPGTORESC,
       A.DIASPROJECAOAVISO,
       CD.EMITEGRFC AS EMITEGRFCORIGINAL,
       A.CODIGOSINDDISSIDIOEMP,
       A.AVOSFERIASPROP,
       A.AVOSFERIASAVISO,
       A.PAGAFERIASPROPMAISANO
  FROM RESCISAO A
  LEFT JOIN CAUSADEMISSAO CD ON CD.CODIGOCAUSA = A.CODIGOCAUSA
 WHERE A.CodigoEmpresa = :CodigoEmpresa
   and A.CodigoFuncContr = :CodigoFuncContr
   and A.Complementar = :Complementar
 ORDER BY 1, 2, 3

-- The values the calculation writes back into the termination row. The
-- caller's list holds the items by position (0-2 the key, 3-5 previous-month
-- FGTS, 9-11 month FGTS, 15-17 notice FGTS, 21-22 the fine, 29-30 FPAS,
-- 31 termination remuneration, 32-34 the three months before, 35-37 the
-- loan, 38 the twelfths with maternity leave) and binds them by name. The
-- FGTS bases go also to the REM... columns, which the SEFIP reads and the
-- FGTS correction of terminations rewrites.
-- name: RescisaoUpd  kind: model  dialect: any
-- params: BASEMESANT NUMERIC(14,2), BASEMESANT13 NUMERIC(14,2), VALORMESANT NUMERIC(14,2), BASEMES NUMERIC(14,2), BASEMES13 NUMERIC(14,2), VALORMES NUMERIC(14,2), BASEINDEN NUMERIC(14,2), BASEINDEN13 NUMERIC(14,2), VALORINDEN NUMERIC(14,2), REMMULTA NUMERIC(14,2), VALORMULTA NUMERIC(14,2), CODIGOFPAS VARCHAR(20), CODIGOOUTEMPFPAS INTEGER, REMUNRESC NUMERIC(14,2), REMUNANTEPENULT NUMERIC(14,2), REMUNPENULT NUMERIC(14,2), REMUNULT NUMERIC(14,2), EMPRESTIMOGARANTIAFGTS CHAR(1), MATRICULACONSIGNATARIAFGTS VARCHAR(30), NUMEROCONTRATOEMPRESTIMOFGTS VARCHAR(40), AVOS13LICMAT SMALLINT, CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, COMPLEMENTAR SMALLINT
UPDATE RESCISAO
   SET BASEMESANT = :BASEMESANT, BASEMESANT13 = :BASEMESANT13, VALORMESANT = :VALORMESANT,
       BASEMES = :BASEMES, BASEMES13 = :BASEMES13, VALORMES = :VALORMES,
       BASEINDEN = :BASEINDEN, BASEINDEN13 = :BASEINDEN13, VALORINDEN = :VALORINDEN,
       REMMESANT = :BASEMESANT, REMMESANT13 = :BASEMESANT13, REMMES = :BASEMES, REMMES13 = :BASEMES13,
       REMINDEN = :BASEINDEN, REMINDEN13 = :BASEINDEN13,
       REMMULTA = :REMMULTA, VALORMULTA = :VALORMULTA,
       CODIGOFPAS = :CODIGOFPAS, CODIGOOUTEMPFPAS = :CODIGOOUTEMPFPAS,
       REMUNRESC = :REMUNRESC, REMUNANTEPENULT = :REMUNANTEPENULT, REMUNPENULT = :REMUNPENULT,
       REMUNULT = :REMUNULT,
       EMPRESTIMOGARANTIAFGTS = :EMPRESTIMOGARANTIAFGTS, MATRICULACONSIGNATARIAFGTS = :MATRICULACONSIGNATARIAFGTS,
       NUMEROCONTRATOEMPRESTIMOFGTS = :NUMEROCONTRATOEMPRESTIMOFGTS,
       AVOS13LICMAT = :AVOS13LICMAT
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND COMPLEMENTAR = :COMPLEMENTAR

-- The termination row of a contract transferred to another company or
-- branch (no amounts: the contract goes on in the destination).
-- name: RescisaoIns2  kind: command  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOCAUSA INTEGER, CODIGOMOTDEM SMALLINT, DATARESC DATE, SALFINAL NUMERIC(14,2), CODIGOUSUARIO INTEGER, DATAHORALCTO TIMESTAMP, INICIOCONTAGEM VARCHAR(1), NOMESUBSTITUTO VARCHAR(100), CPFSUBSTITUTO VARCHAR(14), DATANASCSUBSTITUTO DATE, RAZAOSOCIALSUCESSOR VARCHAR(100), TPINSCSUC VARCHAR(1), CNPJSUCESSOR VARCHAR(20), MOTIVODESLIGAMENTODIRETOR SMALLINT
INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, CODIGOSINDDISSIDIOEMP,
                      CODIGOPERCALCULO, CODIGOCAUSA, CODIGOSAQUE, TIPOAFASTSEFIP, TIPOAFASTCAGED, TIPOAFASTRAIS,
                      CODIGOMOTDEM, DATARESC, DATAAVISOPREVIO, DATAPGTORESC, DIASTRAB, DIASAVINDEN,
                      DIASAVISOREAVIDO, DIASESTABILIDADE, DIASGRATIFICACAO, SALFINAL, FGTSMESANT, SALDOFGTS,
                      VALORMESANT, REMMES, REMMES13, VALORMES, REMINDEN, REMINDEN13, VALORINDEN, REMMULTA,
                      VALORMULTA, AVOSFERIASPROP, AVOS13PROP, CODIGOFPAS, REMUNRESC, REMUNANTEPENULT, REMUNPENULT,
                      REMUNULT, REPOSICAOVAGA, AVISOPREVIO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO,
                      NOVOEMPREGOAVPREVIO, DISPENSAAVPREVIO, CUMPRIUJORNADAINTEGRALSEMAFAST,
                      JORNADATRABSABCOMPENSEMAFAST, INICIOCONTAGEM, NOMESUBSTITUTO, CPFSUBSTITUTO,
                      DATANASCSUBSTITUTO, RAZAOSOCIALSUCESSOR, TPINSCSUC, CNPJSUCESSOR, MOTIVODESLIGAMENTODIRETOR,
                      REMUNAPOSDESLIG)
VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, 1, 1, NULL,
        NULL, :CODIGOCAUSA, NULL, 'N2', 80, '31',
        :CODIGOMOTDEM, :DATARESC, NULL, :DATARESC, 0, NULL,
        NULL, NULL, NULL, :SALFINAL, 1, 0,
        0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 83, NULL, 0, 0, 0,
        0, '1', 3, :CODIGOUSUARIO, :DATAHORALCTO, 1,
        1, 1, 1,
        1, :INICIOCONTAGEM, :NOMESUBSTITUTO, :CPFSUBSTITUTO,
        :DATANASCSUBSTITUTO, :RAZAOSOCIALSUCESSOR, :TPINSCSUC, :CNPJSUCESSOR, :MOTIVODESLIGAMENTODIRETOR,
        0)

-- Records the late-payment date of the termination FGTS and its four
-- corrections on one termination row.
-- name: RescisaoUpd2  kind: model  dialect: any
-- params: pDataCalcAtrasoGRFC DATE, pJAMMesAnt NUMERIC(14,2), pJAMMes NUMERIC(14,2), pJAMMulta NUMERIC(14,2), pJAMInden NUMERIC(14,2), pCodigoEmpresa INTEGER, pCodigoFuncContr INTEGER, pComplementar SMALLINT
UPDATE RESCISAO
   SET DATACALCATRASOGRFC = :pDataCalcAtrasoGRFC,
       VALORJAMMESANT = :pJAMMesAnt,
       VALORJAMMES = :pJAMMes,
       VALORJAMMULTA = :pJAMMulta,
       VALORJAMINDEN = :pJAMInden
 WHERE CODIGOEMPRESA = :pCodigoEmpresa
   AND CODIGOFUNCCONTR = :pCodigoFuncContr
   AND COMPLEMENTAR = :pComplementar

-- The terminations of a contract dated within a period.
-- name: Rescisao11  kind: query  dialect: any
-- params: PCODIGOEMPRESA INTEGER, PCODIGOFUNCCONTR INTEGER, PDATAINI DATE, PDATAFIN DATE
-- columns: CODIGOFUNCCONTR, DATARESC
SELECT R.CODIGOFUNCCONTR, R.DATARESC
  FROM RESCISAO R
 WHERE R.CODIGOEMPRESA = :PCODIGOEMPRESA
   AND R.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR
   AND R.DATARESC BETWEEN :PDATAINI AND :PDATAFIN
