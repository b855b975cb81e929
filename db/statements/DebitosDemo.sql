-- The debits of a company's competences between the dates that the demo's
-- tax screens record, as the main job hands them out: 01 the FGTS Digital
-- debits (per establishment and collection code), 02 the federal debits of the DCTFWeb, 03 the GPS debits
-- (per establishment and GPS type, with the employee, employer and
-- other-entities parts).
-- name: DebitosDemo01  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER "Empresa", DATAINICIAL DATE "Data Inicial", DATAFINAL DATE "Data Final"
-- columns: EMPRESA "Empresa", ESTAB "Filial", IMPOSTO "Código do Imposto", VARIACAO "Variação", COMPETENCIA "Competência", BASE "Base de Cálculo", VALOR "Valor", VENCIMENTO "Vencimento"
-- caption: Débitos do FGTS Digital por filial e código de recolhimento
SELECT D.CODIGOEMPRESA AS EMPRESA, D.CODIGOESTAB AS ESTAB, D.CODIGOIMPOSTO AS IMPOSTO,
       D.VARIACAOIMPOSTO AS VARIACAO, D.DATALCTOCTR AS COMPETENCIA, D.BASECALCULO AS BASE,
       D.VALORDEBITO AS VALOR, D.DATAVENCIMENTO AS VENCIMENTO
  FROM DEBITOFGTS D
 WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA
   AND D.DATALCTOCTR BETWEEN :DATAINICIAL AND :DATAFINAL
 ORDER BY 1, 2, 3, 4, 5

-- The federal debits name their apuração: December holds the month's and
-- the 13th salary's (annual, payment form 4) under the same codes.
-- name: DebitosDemo02  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER "Empresa", DATAINICIAL DATE "Data Inicial", DATAFINAL DATE "Data Final"
-- columns: EMPRESA "Empresa", ESTAB "Filial", IMPOSTO "Código do Imposto", VARIACAO "Variação", COMPETENCIA "Competência", BASE "Base de Cálculo", VALOR "Valor", VENCIMENTO "Vencimento", APURACAO "Apuração"
-- caption: Débitos federais da DCTFWeb
SELECT D.CODIGOEMPRESA AS EMPRESA, D.CODIGOESTAB AS ESTAB, D.CODIGOIMPOSTO AS IMPOSTO,
       D.VARIACAOIMPOSTO AS VARIACAO, D.DATALCTOCTR AS COMPETENCIA, D.BASECALCULO AS BASE,
       D.VALORDEBITO AS VALOR, D.DATAVENCIMENTO AS VENCIMENTO,
       CASE WHEN D.FORMAPAGAMENTO = 4 THEN CAST('Anual' AS VARCHAR(6)) ELSE CAST('Mensal' AS VARCHAR(6)) END AS APURACAO
  FROM DEBITOFEDERAL D
 WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA
   AND D.DATALCTOCTR BETWEEN :DATAINICIAL AND :DATAFINAL
 ORDER BY 1, 2, 3, 4, 5, 9 DESC

-- name: DebitosDemo03  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER "Empresa", DATAINICIAL DATE "Data Inicial", DATAFINAL DATE "Data Final"
-- columns: EMPRESA "Empresa", ESTAB "Filial", TIPOGPS "Tipo de GPS", IMPOSTO "Código do Imposto", VARIACAO "Variação", COMPETENCIA "Competência", SEGURADO "Parte dos Segurados", EMPRESAPARTE "Parte da Empresa", TERCEIROS "Terceiros", DEDUCAO "Dedução", COMPENSACAO "Compensação", VALOR "Valor", VENCIMENTO "Vencimento"
-- caption: Débitos da GPS por filial e tipo de GPS
SELECT D.CODIGOEMPRESA AS EMPRESA, D.CODIGOESTAB AS ESTAB, D.TIPOGPS AS TIPOGPS, D.CODIGOIMPOSTO AS IMPOSTO,
       D.VARIACAOIMPOSTO AS VARIACAO, D.DATALCTOCTR AS COMPETENCIA, D.VALORSEGURADO AS SEGURADO,
       D.VALOREMPRESA AS EMPRESAPARTE, D.VALORTERCEIRO AS TERCEIROS, D.VALORDEDUCAO AS DEDUCAO,
       D.VALORCOMPENSACAO AS COMPENSACAO, D.VALORDEBITO AS VALOR, D.DATAVENCIMENTO AS VENCIMENTO
  FROM DEBITOGPS D
 WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA
   AND D.DATALCTOCTR BETWEEN :DATAINICIAL AND :DATAFINAL
 ORDER BY 1, 2, 3, 4, 5, 6

-- The employer charges a calculation period of a company recorded in its
-- tax rows, per establishment, to check the debits against: the employer
-- INSS base (month and 13th salary), the employer part with the directors'
-- and self-employed part, the RAT with its FAP adjustment, and the third
-- parties.
-- name: DebitosDemo04  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER "Empresa", CODIGOPERCALCULO INTEGER "Período de Cálculo"
-- columns: EMPRESA "Empresa", ESTAB "Filial", BASEEMPRESA "Base da Empresa", PARTEEMPRESA "Parte da Empresa", RAT "RAT", TERCEIROS "Terceiros"
-- caption: Encargos patronais do período por filial (base, parte da empresa, RAT e terceiros)
SELECT I.CODIGOEMPRESA AS EMPRESA, I.CODIGOESTAB AS ESTAB,
       CAST(SUM(COALESCE(I.BASEINSSEMP, 0) + COALESCE(I.BASEINSS13EMP, 0)) AS NUMERIC(14,2)) AS BASEEMPRESA,
       CAST(SUM(COALESCE(I.INSSPARTEEMP, 0) + COALESCE(I.INSSDIRAUTON, 0)) AS NUMERIC(14,2)) AS PARTEEMPRESA,
       CAST(SUM(COALESCE(I.INSSPARTESAT, 0) + COALESCE(I.ACRESFAP, 0)) AS NUMERIC(14,2)) AS RAT,
       CAST(SUM(COALESCE(I.INSSPARTETERC, 0)) AS NUMERIC(14,2)) AS TERCEIROS
  FROM IMPOSTOCALCULO I
 WHERE I.CODIGOEMPRESA = :CODIGOEMPRESA
   AND I.CODIGOPERCALCULO = :CODIGOPERCALCULO
 GROUP BY I.CODIGOEMPRESA, I.CODIGOESTAB
 ORDER BY 1, 2

-- The third-party charges the employer calculation by the eSocial rules
-- recorded for a calculation period of a company, per revenue code
-- (salário-educação 1170, INCRA 1176, SENAI 1181, SESI 1184, SENAC 1191,
-- SESC 1196, SEBRAE 1200), to check each entity's debits and entries.
-- name: DebitosDemo05  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER "Empresa", CODIGOPERCALCULO INTEGER "Período de Cálculo"
-- columns: EMPRESA "Empresa", CODIGO "Código de Receita", VALOR "Valor"
-- caption: Contribuições a terceiros do período por código de receita
SELECT E.CODIGOEMPRESA AS EMPRESA, E.CODIGOIMPOSTO AS CODIGO, CAST(SUM(E.VALOR) AS NUMERIC(14,2)) AS VALOR
  FROM CALCULOENCARGOS E
 WHERE E.CODIGOEMPRESA = :CODIGOEMPRESA
   AND E.CODIGOPERCALCULO = :CODIGOPERCALCULO
   AND E.CODIGOIMPOSTO IN (1170, 1176, 1181, 1184, 1191, 1196, 1200)
 GROUP BY E.CODIGOEMPRESA, E.CODIGOIMPOSTO
 ORDER BY 1, 2

-- The FGTS Digital debits of each worker of a company in the competences
-- between the dates (FGTS type 6), with the company debit they belong to.
-- name: DebitosDemo06  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER "Empresa", DATAINICIAL DATE "Data Inicial", DATAFINAL DATE "Data Final"
-- columns: EMPRESA "Empresa", CONTRATO "Contrato", COMPETENCIA "Competência", MODALIDADE "Modalidade", BASE "Base de Cálculo", VALOR "Valor", DEBITO "Débito da Empresa"
-- caption: Débitos do FGTS Digital por trabalhador
SELECT F.CODIGOEMPRESA AS EMPRESA, F.CODIGOFUNCCONTR AS CONTRATO, F.DATALCTOCTR AS COMPETENCIA,
       F.MODALIDADEARQUIVO AS MODALIDADE, F.BASECALCULO AS BASE, F.VALORDEVIDO AS VALOR,
       F.CHAVEDEBITOFGTS AS DEBITO
  FROM DEBITOFGTSFUNC F
 WHERE F.TIPOFGTS = 6
   AND F.CODIGOEMPRESA = :CODIGOEMPRESA
   AND F.DATALCTOCTR BETWEEN :DATAINICIAL AND :DATAFINAL
 ORDER BY 1, 2, 3, 4
