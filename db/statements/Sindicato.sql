-- Union settings of the calculation run.

-- One row per union with the settings the calculation reads BY POSITION (the
-- union cursor): each rule table taken at its own date, by the history
-- column %0:s (DATAEFEITO or DATAINICIAL) up to that date: the agreement
-- (SINDCONVENCAO SC) at :DATASINDCONVENCAO, contribution kinds 1 to 6
-- (SINDCONTRIB C1..C6: 1 union contribution, 2 assistance fee,
-- 3 confederative cost, 4 monthly dues, 5 salary reversion, 6 commerce
-- award) at :DATASINDCONTRIB1..6 and the normative rules (SINDNORMATIVO SN)
-- at :DATASINDNORMATIVO: those of the adjustment :CODIGOSINDDISSIDIO (above
-- 0) when it has some, else the latest of any (an adjustment's rules, once
-- recorded, are the union's from their date). Ties on the date go to the
-- latest version. The rule-version dates (108-115) and the adjustment code (116)
-- are what the monthly history records. Callers may insert a condition
-- before "order by": the text has no outer WHERE and one "order by".
--
-- pos  column                        meaning
--   0  CODIGOSIND                    union code (key)
--   1  HORAINICIONOTURNO             start of the night period (minute of the day)
--   2  HORAFINALNOTURNO              end of the night period (minute of the day)
--   3  TIPOPGTOFERIASMENSAL          vacation pay form of monthly-paid employees (1-5)
--   4  TIPOPGTOFERIASHORISTA         vacation pay form of hourly-paid employees (1, 3 schedule; 2 averages)
--   5  SOMADIASAVISOREAVIDO          flag: returned notice days of a termination count
--   6  MESESMEDIAHORAEXT             hour averages: months
--   7  DIVISORMEDIAHORAEXT           hour averages: divisor
--   8  MAIORESMEDIAHORAEXT           hour averages: greatest months
--   9  TIPOMEDIAHORAEXT              hour averages: kind (1 acquisition period, 2 last months, 3 year, 4 months)
--  10  MEDIA13ANOCIVIL               flag: 13th-salary averages within the calendar year
--  11  MEDIAADTO13                   flag: the 13th advance pays averages
--  12  PERCADTO                      percentage of the 13th advance
--  13  MESADTO13                     month rule of the 13th advance (1-12, 13, 14, 15)
--  14  PERMCOMPL                     13th advance already paid ('0': the event is zeroed)
--  15  MESESMEDIAVALVAR              value averages: months
--  16  MAIORESMEDIAVALVAR            value averages: greatest months
--  17  DIVISORMEDIAVALVAR            value averages: divisor
--  18  CODIGOMOEDA                   currency or indexer of the averages
--  19  DIACONVERSAO                  currency conversion rule (1-6)
--  20  CONTRPERAQUIS                 vacation twelfths by calendar months of the acquisition period (1)
--  21  MESDATABASE                   base month of the union (1-12)
--  22  PERCADICNOT                   night additional percentage
--  23  TIPOASSIDUIDADE               attendance award form (1-7)
--  24  TOLERANCIAASSIDUIDADE         attendance tolerance (days or minutes; 0 none)
--  25  VALORASSIDUIDADE              attendance percentage or amount
--  26  TIPOQUEBRACAIXA               cash shortage kind (1 percentage, 2 days, 3 value)
--  27  VALORQUEBRACAIXA              cash shortage figure
--  28  MESCONTRIBSIND                union contribution: months (';' list, 13 = 13th salary)
--  29  TIPOCONTRIBSIND               union contribution: cost type
--  30  VALORSOCIOCONTRIBSIND         union contribution: member value
--  31  VALORMINSOCIOCONTRIBSIND      union contribution: member minimum
--  32  VALORMAXSOCIOCONTRIBSIND      union contribution: member maximum
--  33  VALORNAOSOCIOCONTRIBSIND      union contribution: non-member value
--  34  VALORMINNAOSOCIOCONTRIBSIND   union contribution: non-member minimum
--  35  VALORMAXNAOSOCIOCONTRIBSIND   union contribution: non-member maximum
--  36  MESTAXAASSIST                 assistance fee: months (';' list, 13 = 13th salary)
--  37  TIPOTAXAASSIST                assistance fee: cost type
--  38  VALORSOCIOTAXAASSIST          assistance fee: member value
--  39  VALORMINSOCIOTAXAASSIST       assistance fee: member minimum
--  40  VALORMAXSOCIOTAXAASSIST       assistance fee: member maximum
--  41  VALORNAOSOCIOTAXAASSIST       assistance fee: non-member value
--  42  VALORMINNAOSOCIOTAXAASSIST    assistance fee: non-member minimum
--  43  VALORMAXNAOSOCIOTAXAASSIST    assistance fee: non-member maximum
--  44  MESCUSTCONFED                 confederative cost: months (';' list, 13 = 13th salary)
--  45  TIPOCUSTCONFED                confederative cost: cost type
--  46  VALORSOCIOCUSTCONFED          confederative cost: member value
--  47  VALORMINSOCIOCUSTCONFED       confederative cost: member minimum
--  48  VALORMAXSOCIOCUSTCONFED       confederative cost: member maximum
--  49  VALORNAOSOCIOCUSTCONFED       confederative cost: non-member value
--  50  VALORMINNAOSOCIOCUSTCONFED    confederative cost: non-member minimum
--  51  VALORMAXNAOSOCIOCUSTCONFED    confederative cost: non-member maximum
--  52  MESMENSSIND                   monthly dues: months
--  53  TIPOMENSSIND                  monthly dues: cost type
--  54  VALORSOCIOMENSSIND            monthly dues: member value
--  55  HORAMENSAL                    hour rule of monthly-paid salaries (1 proportional, 2 over 13200 minutes)
--  56  HORAHORISTA                   hour rule of other salaries (1, 2, 3)
--  57  NORMATBASICO                  floor: basic normative salary (0 none)
--  58  NORMATTEMPOSERVICO            flag: normative salaries by months of service
--  59  NORMATIDADE                   flag: normative salaries by age
--  60  NORMATCARGOFUNCAO             flag: normative salaries by position
--  61  NORMATCATEGORIA               flag: normative salaries by category
--  62  NORMATESCALA                  flag: normative salaries by schedule
--  63  TETOMINIMOQUEBRACAIXA         cash shortage minimum
--  64  TETOMAXIMOQUEBRACAIXA         cash shortage maximum
--  65  AVOS13ADMATEDEZ               flag: in the admission year the 13th twelfths count up to December
--  66  PERC1TERCFERIAS               percentage of the vacation one-third
--  67  VALORMINSOCIOMENSSIND         monthly dues: minimum
--  68  VALORMAXSOCIOMENSSIND         monthly dues: maximum
--  69  TIPOMEDIAPROVISAO             provision rule of averages (2: the provision month counts)
--  70  FERIASDISSIDIOMESRECIBO       agreement differences of vacation (2: whole in the receipt's month)
--  71  INTEGABONOFERIAS              how the vacation bonus days count (1-4)
--  72  MINAVOSFERIASPROP             least twelfths of a proportional vacation
--  73  CALCEVENTOSOBRESI             flag: averages compute the event over itself
--  74  TIPOMEDIAVALVAR               value averages: kind (1 acquisition period)
--  75  MESPREMIOCOMERC               commerce award: months (13 = 13th salary)
--  76  TIPOPREMIOCOMERC              commerce award: kind without service bands
--  77  VALORPREMIOCOMERC             commerce award: reference without service bands
--  78  VALORMINPREMIOCOMERC          commerce award: minimum
--  79  VALORMAXPREMIOCOMERC          commerce award: maximum
--  80  TIPOAUXCRECHE                 day-care allowance: who (2 women, 3 everyone)
--  81  DIASAVOFERIAS                 days that earn a vacation twelfth
--  82  DIASAVO13SAL                  days that keep a month's 13th twelfth
--  83  PRORROGADATARESCISAO          flag: the termination date is extended by a count of days
--  84  CONTINUAHORARIONOTURNO        night continuation ("1", "2")
--  85  TIPOCONTAGEMPREMIO            years-of-service award: counting mode
--  86  ANOSPREMIO                    years-of-service award: years between awards
--  87  PROJETAFIMCONTREXP            flag: early end of a fixed-term contract is projected
--  88  CODIGOANUIDADE                annuity table
--  89  ANUIDADETEMPOSERVICO          service-time annuity table
--  90  DESCONTADMASSISTENCIAL        assistance fee of an admission (1 admission month, 2 the month after)
--  91  TIPOMEDIARESCISAO             termination rule of averages (1 last month, 3 last month or greater)
--  92  FORMAAUXCRECHE                day-care allowance: form (0 percentage, 1 days, 2 hours value, 3 notice days)
--  93  VALORMINAUXCRECHE             day-care allowance: minimum
--  94  VALORMAXAUXCRECHE             day-care allowance: maximum (0 none)
--  95  PERCAUXCRECHE                 day-care allowance: percentage or days
--  96  TIPOREVSAL                    salary reversion: calculation type (1 percentage, 2 custom, 3 amount)
--  97  VALORSOCIOREVSAL              salary reversion: member rate or amount
--  98  VALORMINSOCIOREVSAL           salary reversion: member minimum
--  99  VALORMAXSOCIOREVSAL           salary reversion: member maximum
-- 100  VALORNAOSOCIOREVSAL           salary reversion: non-member rate or amount
-- 101  VALORMINNAOSOCIOREVSAL        salary reversion: non-member minimum
-- 102  VALORMAXNAOSOCIOREVSAL        salary reversion: non-member maximum
-- 103  DESCMENORHORAMEDIA            hour averages: "1" disregards the smallest month
-- 104  DESCMENORVALMEDIA             value averages: "1" disregards the smallest month
-- 105  REGRAADMFEVEREIRO             rule of an admission in February (1, 2)
-- 106  DIASANTDATABASE               days before the base month that pay the notice indemnity
-- 107  MESREVSAL                     salary reversion: month (1 admission, 2 dismissal, 3 either)
-- 108  DATASINDCONVENCAO             version of the agreement taken
-- 109  DATASINDCONTRIB1              version of contribution 1 taken
-- 110  DATASINDCONTRIB2              version of contribution 2 taken
-- 111  DATASINDCONTRIB3              version of contribution 3 taken
-- 112  DATASINDCONTRIB4              version of contribution 4 taken
-- 113  DATASINDCONTRIB5              version of contribution 5 taken
-- 114  DATASINDCONTRIB6              version of contribution 6 taken
-- 115  DATASINDNORMATIVO             version of the normative rules taken
-- 116  CODIGOSINDDISSIDIO            adjustment code of the normative rules taken (0 the union's own)
-- 117  TIPOADICNOTURNO               night additional paid by hour averages (2)
-- 118  HORALIMITENOTURNO             night continuation limit (minute of the day)
-- 119  SITDESCONSASSIDUIDADE         attendance: situations disregarded (a flag per situation code)
-- 120  FORMAESCALAHORISTA            schedule form of hourly-paid employees in the 13th salary

-- name: Sindicato06  kind: query  dialect: any
-- params: DATASINDCONVENCAO DATE, DATASINDCONTRIB1 DATE, DATASINDCONTRIB2 DATE, DATASINDCONTRIB3 DATE, DATASINDCONTRIB4 DATE, DATASINDCONTRIB5 DATE, DATASINDCONTRIB6 DATE, DATASINDNORMATIVO DATE, CODIGOSINDDISSIDIO INTEGER
-- columns: CODIGOSIND, HORAINICIONOTURNO, HORAFINALNOTURNO, TIPOPGTOFERIASMENSAL, TIPOPGTOFERIASHORISTA, SOMADIASAVISOREAVIDO, MESESMEDIAHORAEXT, DIVISORMEDIAHORAEXT, MAIORESMEDIAHORAEXT, TIPOMEDIAHORAEXT, MEDIA13ANOCIVIL, MEDIAADTO13, PERCADTO, MESADTO13, PERMCOMPL, MESESMEDIAVALVAR, MAIORESMEDIAVALVAR, DIVISORMEDIAVALVAR, CODIGOMOEDA, DIACONVERSAO, CONTRPERAQUIS, MESDATABASE, PERCADICNOT, TIPOASSIDUIDADE, TOLERANCIAASSIDUIDADE, VALORASSIDUIDADE, TIPOQUEBRACAIXA, VALORQUEBRACAIXA, MESCONTRIBSIND, TIPOCONTRIBSIND, VALORSOCIOCONTRIBSIND, VALORMINSOCIOCONTRIBSIND, VALORMAXSOCIOCONTRIBSIND, VALORNAOSOCIOCONTRIBSIND, VALORMINNAOSOCIOCONTRIBSIND, VALORMAXNAOSOCIOCONTRIBSIND, MESTAXAASSIST, TIPOTAXAASSIST, VALORSOCIOTAXAASSIST, VALORMINSOCIOTAXAASSIST, VALORMAXSOCIOTAXAASSIST, VALORNAOSOCIOTAXAASSIST, VALORMINNAOSOCIOTAXAASSIST, VALORMAXNAOSOCIOTAXAASSIST, MESCUSTCONFED, TIPOCUSTCONFED, VALORSOCIOCUSTCONFED, VALORMINSOCIOCUSTCONFED, VALORMAXSOCIOCUSTCONFED, VALORNAOSOCIOCUSTCONFED, VALORMINNAOSOCIOCUSTCONFED, VALORMAXNAOSOCIOCUSTCONFED, MESMENSSIND, TIPOMENSSIND, VALORSOCIOMENSSIND, HORAMENSAL, HORAHORISTA, NORMATBASICO, NORMATTEMPOSERVICO, NORMATIDADE, NORMATCARGOFUNCAO, NORMATCATEGORIA, NORMATESCALA, TETOMINIMOQUEBRACAIXA, TETOMAXIMOQUEBRACAIXA, AVOS13ADMATEDEZ, PERC1TERCFERIAS, VALORMINSOCIOMENSSIND, VALORMAXSOCIOMENSSIND, TIPOMEDIAPROVISAO, FERIASDISSIDIOMESRECIBO, INTEGABONOFERIAS, MINAVOSFERIASPROP, CALCEVENTOSOBRESI, TIPOMEDIAVALVAR, MESPREMIOCOMERC, TIPOPREMIOCOMERC, VALORPREMIOCOMERC, VALORMINPREMIOCOMERC, VALORMAXPREMIOCOMERC, TIPOAUXCRECHE, DIASAVOFERIAS, DIASAVO13SAL, PRORROGADATARESCISAO, CONTINUAHORARIONOTURNO, TIPOCONTAGEMPREMIO, ANOSPREMIO, PROJETAFIMCONTREXP, CODIGOANUIDADE, ANUIDADETEMPOSERVICO, DESCONTADMASSISTENCIAL, TIPOMEDIARESCISAO, FORMAAUXCRECHE, VALORMINAUXCRECHE, VALORMAXAUXCRECHE, PERCAUXCRECHE, TIPOREVSAL, VALORSOCIOREVSAL, VALORMINSOCIOREVSAL, VALORMAXSOCIOREVSAL, VALORNAOSOCIOREVSAL, VALORMINNAOSOCIOREVSAL, VALORMAXNAOSOCIOREVSAL, DESCMENORHORAMEDIA, DESCMENORVALMEDIA, REGRAADMFEVEREIRO, DIASANTDATABASE, MESREVSAL, DATASINDCONVENCAO, DATASINDCONTRIB1, DATASINDCONTRIB2, DATASINDCONTRIB3, DATASINDCONTRIB4, DATASINDCONTRIB5, DATASINDCONTRIB6, DATASINDNORMATIVO, CODIGOSINDDISSIDIO, TIPOADICNOTURNO, HORALIMITENOTURNO, SITDESCONSASSIDUIDADE, FORMAESCALAHORISTA
-- format: DATAINICIAL
SELECT S.CODIGOSIND, SC.HORAINICIONOTURNO, SC.HORAFINALNOTURNO, SC.TIPOPGTOFERIASMENSAL,
       SC.TIPOPGTOFERIASHORISTA, SC.SOMADIASAVISOREAVIDO, SC.MESESMEDIAHORAEXT, SC.DIVISORMEDIAHORAEXT,
       SC.MAIORESMEDIAHORAEXT, SC.TIPOMEDIAHORAEXT, SC.MEDIA13ANOCIVIL, SC.MEDIAADTO13, SC.PERCADTO,
       SC.MESADTO13, SC.PERMCOMPL, SC.MESESMEDIAVALVAR, SC.MAIORESMEDIAVALVAR, SC.DIVISORMEDIAVALVAR,
       SC.CODIGOMOEDA, SC.DIACONVERSAO, SC.CONTRPERAQUIS, SC.MESDATABASE, SC.PERCADICNOT, SC.TIPOASSIDUIDADE,
       SC.TOLERANCIAASSIDUIDADE, SC.VALORASSIDUIDADE, SC.TIPOQUEBRACAIXA, SC.VALORQUEBRACAIXA,
       CAST(C1.MESREFERENCIA AS VARCHAR(40)) AS MESCONTRIBSIND, C1.TIPOCONTRIB AS TIPOCONTRIBSIND,
       C1.VALORSOCIO AS VALORSOCIOCONTRIBSIND, C1.VALORMINSOCIO AS VALORMINSOCIOCONTRIBSIND,
       C1.VALORMAXSOCIO AS VALORMAXSOCIOCONTRIBSIND, C1.VALORNAOSOCIO AS VALORNAOSOCIOCONTRIBSIND,
       C1.VALORMINNAOSOCIO AS VALORMINNAOSOCIOCONTRIBSIND,
       C1.VALORMAXNAOSOCIO AS VALORMAXNAOSOCIOCONTRIBSIND,
       CAST(C2.MESREFERENCIA AS VARCHAR(40)) AS MESTAXAASSIST, C2.TIPOCONTRIB AS TIPOTAXAASSIST,
       C2.VALORSOCIO AS VALORSOCIOTAXAASSIST, C2.VALORMINSOCIO AS VALORMINSOCIOTAXAASSIST,
       C2.VALORMAXSOCIO AS VALORMAXSOCIOTAXAASSIST, C2.VALORNAOSOCIO AS VALORNAOSOCIOTAXAASSIST,
       C2.VALORMINNAOSOCIO AS VALORMINNAOSOCIOTAXAASSIST, C2.VALORMAXNAOSOCIO AS VALORMAXNAOSOCIOTAXAASSIST,
       CAST(C3.MESREFERENCIA AS VARCHAR(40)) AS MESCUSTCONFED, C3.TIPOCONTRIB AS TIPOCUSTCONFED,
       C3.VALORSOCIO AS VALORSOCIOCUSTCONFED, C3.VALORMINSOCIO AS VALORMINSOCIOCUSTCONFED,
       C3.VALORMAXSOCIO AS VALORMAXSOCIOCUSTCONFED, C3.VALORNAOSOCIO AS VALORNAOSOCIOCUSTCONFED,
       C3.VALORMINNAOSOCIO AS VALORMINNAOSOCIOCUSTCONFED, C3.VALORMAXNAOSOCIO AS VALORMAXNAOSOCIOCUSTCONFED,
       CAST(C4.MESREFERENCIA AS VARCHAR(40)) AS MESMENSSIND, C4.TIPOCONTRIB AS TIPOMENSSIND,
       C4.VALORSOCIO AS VALORSOCIOMENSSIND, SN.HORAMENSAL, SN.HORAHORISTA, SN.NORMATBASICO,
       SN.TEMPOSERVICO AS NORMATTEMPOSERVICO, SN.IDADE AS NORMATIDADE, SN.CARGOFUNCAO AS NORMATCARGOFUNCAO,
       SN.CATEGORIA AS NORMATCATEGORIA, SN.ESCALA AS NORMATESCALA, SC.TETOMINIMOQUEBRACAIXA,
       SC.TETOMAXIMOQUEBRACAIXA, SC.AVOS13ADMATEDEZ, SC.PERC1TERCFERIAS,
       C4.VALORMINSOCIO AS VALORMINSOCIOMENSSIND, C4.VALORMAXSOCIO AS VALORMAXSOCIOMENSSIND,
       SC.TIPOMEDIAPROVISAO, SC.FERIASDISSIDIOMESRECIBO, SC.INTEGABONOFERIAS, SC.MINAVOSFERIASPROP,
       SC.CALCEVENTOSOBRESI, SC.TIPOMEDIAVALVAR, CAST(C6.MESREFERENCIA AS VARCHAR(40)) AS MESPREMIOCOMERC,
       C6.TIPOCONTRIB AS TIPOPREMIOCOMERC, C6.VALORSOCIO AS VALORPREMIOCOMERC,
       C6.VALORMINSOCIO AS VALORMINPREMIOCOMERC, C6.VALORMAXSOCIO AS VALORMAXPREMIOCOMERC, SC.TIPOAUXCRECHE,
       SC.DIASAVOFERIAS, SC.DIASAVO13SAL, SC.PRORROGADATARESCISAO, SC.CONTINUAHORARIONOTURNO,
       SC.TIPOCONTAGEMPREMIO, SC.ANOSPREMIO, SC.PROJETAFIMCONTREXP, SC.CODIGOANUIDADE,
       SC.ANUIDADETEMPOSERVICO,
       CAST(COALESCE(C2.DESCONTADMASSISTENCIAL, '1') AS SMALLINT) AS DESCONTADMASSISTENCIAL,
       SC.TIPOMEDIARESCISAO, SC.FORMAAUXCRECHE, SC.VALORMINAUXCRECHE, SC.VALORMAXAUXCRECHE, SC.PERCAUXCRECHE,
       C5.TIPOCONTRIB AS TIPOREVSAL, C5.VALORSOCIO AS VALORSOCIOREVSAL,
       C5.VALORMINSOCIO AS VALORMINSOCIOREVSAL, C5.VALORMAXSOCIO AS VALORMAXSOCIOREVSAL,
       C5.VALORNAOSOCIO AS VALORNAOSOCIOREVSAL, C5.VALORMINNAOSOCIO AS VALORMINNAOSOCIOREVSAL,
       C5.VALORMAXNAOSOCIO AS VALORMAXNAOSOCIOREVSAL, SC.DESCMENORHORAMEDIA, SC.DESCMENORVALMEDIA,
       SC.REGRAADMFEVEREIRO, SC.DIASANTDATABASE, C5.MESREFERENCIA AS MESREVSAL,
       SC.DATAINICIAL AS DATASINDCONVENCAO, C1.DATAINICIAL AS DATASINDCONTRIB1,
       C2.DATAINICIAL AS DATASINDCONTRIB2, C3.DATAINICIAL AS DATASINDCONTRIB3,
       C4.DATAINICIAL AS DATASINDCONTRIB4, C5.DATAINICIAL AS DATASINDCONTRIB5,
       C6.DATAINICIAL AS DATASINDCONTRIB6, SN.DATAINICIAL AS DATASINDNORMATIVO, SN.CODIGOSINDDISSIDIO,
       SC.TIPOADICNOTURNO, SC.HORALIMITENOTURNO, SC.SITDESCONSASSIDUIDADE, SC.FORMAESCALAHORISTA
  FROM SINDICATO S
  LEFT JOIN SINDCONVENCAO SC
    ON SC.CODIGOSIND = S.CODIGOSIND
   AND SC.%0:s <= CAST(:DATASINDCONVENCAO AS DATE)
   AND NOT EXISTS (SELECT 1 FROM SINDCONVENCAO X
                    WHERE X.CODIGOSIND = SC.CODIGOSIND
                      AND X.%0:s <= CAST(:DATASINDCONVENCAO AS DATE)
                      AND (X.%0:s > SC.%0:s OR (X.%0:s = SC.%0:s AND X.DATAEFEITO > SC.DATAEFEITO)))
  LEFT JOIN SINDCONTRIB C1
    ON C1.CODIGOSIND = S.CODIGOSIND
   AND C1.CONTRIBSIND = 1
   AND C1.%0:s <= CAST(:DATASINDCONTRIB1 AS DATE)
   AND NOT EXISTS (SELECT 1 FROM SINDCONTRIB X
                    WHERE X.CODIGOSIND = C1.CODIGOSIND
                      AND X.CONTRIBSIND = 1
                      AND X.%0:s <= CAST(:DATASINDCONTRIB1 AS DATE)
                      AND (X.%0:s > C1.%0:s OR (X.%0:s = C1.%0:s AND X.DATAINICIAL > C1.DATAINICIAL)))
  LEFT JOIN SINDCONTRIB C2
    ON C2.CODIGOSIND = S.CODIGOSIND
   AND C2.CONTRIBSIND = 2
   AND C2.%0:s <= CAST(:DATASINDCONTRIB2 AS DATE)
   AND NOT EXISTS (SELECT 1 FROM SINDCONTRIB X
                    WHERE X.CODIGOSIND = C2.CODIGOSIND
                      AND X.CONTRIBSIND = 2
                      AND X.%0:s <= CAST(:DATASINDCONTRIB2 AS DATE)
                      AND (X.%0:s > C2.%0:s OR (X.%0:s = C2.%0:s AND X.DATAINICIAL > C2.DATAINICIAL)))
  LEFT JOIN SINDCONTRIB C3
    ON C3.CODIGOSIND = S.CODIGOSIND
   AND C3.CONTRIBSIND = 3
   AND C3.%0:s <= CAST(:DATASINDCONTRIB3 AS DATE)
   AND NOT EXISTS (SELECT 1 FROM SINDCONTRIB X
                    WHERE X.CODIGOSIND = C3.CODIGOSIND
                      AND X.CONTRIBSIND = 3
                      AND X.%0:s <= CAST(:DATASINDCONTRIB3 AS DATE)
                      AND (X.%0:s > C3.%0:s OR (X.%0:s = C3.%0:s AND X.DATAINICIAL > C3.DATAINICIAL)))
  LEFT JOIN SINDCONTRIB C4
    ON C4.CODIGOSIND = S.CODIGOSIND
   AND C4.CONTRIBSIND = 4
   AND C4.%0:s <= CAST(:DATASINDCONTRIB4 AS DATE)
   AND NOT EXISTS (SELECT 1 FROM SINDCONTRIB X
                    WHERE X.CODIGOSIND = C4.CODIGOSIND
                      AND X.CONTRIBSIND = 4
                      AND X.%0:s <= CAST(:DATASINDCONTRIB4 AS DATE)
                      AND (X.%0:s > C4.%0:s OR (X.%0:s = C4.%0:s AND X.DATAINICIAL > C4.DATAINICIAL)))
  LEFT JOIN SINDCONTRIB C5
    ON C5.CODIGOSIND = S.CODIGOSIND
   AND C5.CONTRIBSIND = 5
   AND C5.%0:s <= CAST(:DATASINDCONTRIB5 AS DATE)
   AND NOT EXISTS (SELECT 1 FROM SINDCONTRIB X
                    WHERE X.CODIGOSIND = C5.CODIGOSIND
                      AND X.CONTRIBSIND = 5
                      AND X.%0:s <= CAST(:DATASINDCONTRIB5 AS DATE)
                      AND (X.%0:s > C5.%0:s OR (X.%0:s = C5.%0:s AND X.DATAINICIAL > C5.DATAINICIAL)))
  LEFT JOIN SINDCONTRIB C6
    ON C6.CODIGOSIND = S.CODIGOSIND
   AND C6.CONTRIBSIND = 6
   AND C6.%0:s <= CAST(:DATASINDCONTRIB6 AS DATE)
   AND NOT EXISTS (SELECT 1 FROM SINDCONTRIB X
                    WHERE X.CODIGOSIND = C6.CODIGOSIND
                      AND X.CONTRIBSIND = 6
                      AND X.%0:s <= CAST(:DATASINDCONTRIB6 AS DATE)
                      AND (X.%0:s > C6.%0:s OR (X.%0:s = C6.%0:s AND X.DATAINICIAL > C6.DATAINICIAL)))
  LEFT JOIN SINDNORMATIVO SN
    ON SN.CODIGOSIND = S.CODIGOSIND
   AND SN.%0:s <= CAST(:DATASINDNORMATIVO AS DATE)
   AND NOT EXISTS (SELECT 1 FROM SINDNORMATIVO X
                    WHERE X.CODIGOSIND = SN.CODIGOSIND
                      AND X.%0:s <= CAST(:DATASINDNORMATIVO AS DATE)
                      AND (CASE WHEN X.CODIGOSINDDISSIDIO = CAST(:CODIGOSINDDISSIDIO AS INTEGER) AND X.CODIGOSINDDISSIDIO > 0 THEN 1 ELSE 0 END
                             > CASE WHEN SN.CODIGOSINDDISSIDIO = CAST(:CODIGOSINDDISSIDIO AS INTEGER) AND SN.CODIGOSINDDISSIDIO > 0 THEN 1 ELSE 0 END
                        OR (CASE WHEN X.CODIGOSINDDISSIDIO = CAST(:CODIGOSINDDISSIDIO AS INTEGER) AND X.CODIGOSINDDISSIDIO > 0 THEN 1 ELSE 0 END
                              = CASE WHEN SN.CODIGOSINDDISSIDIO = CAST(:CODIGOSINDDISSIDIO AS INTEGER) AND SN.CODIGOSINDDISSIDIO > 0 THEN 1 ELSE 0 END
                            AND (X.%0:s > SN.%0:s
                              OR (X.%0:s = SN.%0:s AND X.CODIGOSINDDISSIDIO > SN.CODIGOSINDDISSIDIO)
                              OR (X.%0:s = SN.%0:s AND X.CODIGOSINDDISSIDIO = SN.CODIGOSINDDISSIDIO
                                  AND X.DATAINICIAL > SN.DATAINICIAL)))))
 order by S.CODIGOSIND

-- The unions with their federal inscription, searched by code for the RAIS
-- (the date is the moment of the run).
-- name: Sindicato08  kind: query  dialect: any
-- params: PDATA TIMESTAMP
-- columns: CODIGOSIND, NOMESIND, INSCRFEDERAL
SELECT S.CODIGOSIND, S.NOMESIND, S.INSCRFEDERAL
  FROM SINDICATO S
 WHERE CAST(:PDATA AS TIMESTAMP) IS NOT NULL
 ORDER BY 1

-- The union of a contract (its latest union history row) with the day-care
-- allowance kind of the union's latest agreement (TIPOAUXILIOCRECHE 2 female
-- employees, 3 all).
-- name: Sindicato09  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER
-- columns: CODIGOSIND, TIPOAUXILIOCRECHE
SELECT FS.CODIGOSIND, SC.TIPOAUXCRECHE AS TIPOAUXILIOCRECHE
  FROM FUNCSINDICATO FS
  LEFT JOIN SINDCONVENCAO SC
    ON SC.CODIGOSIND = FS.CODIGOSIND
   AND NOT EXISTS (SELECT 1 FROM SINDCONVENCAO X
                    WHERE X.CODIGOSIND = SC.CODIGOSIND
                      AND (X.DATAINICIAL > SC.DATAINICIAL
                           OR (X.DATAINICIAL = SC.DATAINICIAL AND X.DATAEFEITO > SC.DATAEFEITO)))
 WHERE FS.CODIGOEMPRESA = :CODIGOEMPRESA
   AND FS.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND NOT EXISTS (SELECT 1 FROM FUNCSINDICATO Y
                    WHERE Y.CODIGOEMPRESA = FS.CODIGOEMPRESA
                      AND Y.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR
                      AND Y.DATAINICIAL > FS.DATAINICIAL)
