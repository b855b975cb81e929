-- What the month's legal files need of the demo: the establishments'
-- activity (CNAE), district and telephone, the contract types declared in
-- the RAIS, CAGED and SEFIP, the SEFIP collection code of each
-- establishment (115, ordinary collection), the sick leave's SEFIP
-- movement (P1, leave for illness beyond 15 days, back with Z5), the
-- contracts' work cards and the GPS split of the companies.
UPDATE ESTAB SET CODIGOATIVFEDERAL = '4781400', BAIRROENDERESTAB = 'Bela Vista', DDDFONE = '11', NUMEROFONE = '32850000'
 WHERE CODIGOEMPRESA = 1;
UPDATE ESTAB SET CODIGOATIVFEDERAL = '2599399', BAIRROENDERESTAB = 'Distrito Industrial', DDDFONE = '19',
  NUMEROFONE = '37410000'
 WHERE CODIGOEMPRESA = 2;

UPDATE TIPOCONTRATO SET CONSTARAIS = '1', CONSTACAGED = '1', CONSTASEFIP = '1';

UPDATE CFGESTABMOX SET CODIGOIMPOSTO = 115, VARIACAOIMPOSTO = 0;

UPDATE SITUACAO SET TIPOAFASTSEFIP = 'P1', TIPORETORNOSEFIP = 'Z5' WHERE CODIGOSIT = 3;

-- Work cards: number 10000nn, series 00nn, issued in São Paulo on the
-- admission.
INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, SIGLAESTADOCTPS)
  SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAADM,
         CAST(1000000 + F.CODIGOFUNCPESSOA AS VARCHAR(20)), CAST(100 + F.CODIGOFUNCPESSOA AS VARCHAR(10)), 'SP'
    FROM FUNCCONTRATO F;

-- GPS split 1: one GPS per establishment, from the establishment's GPS
-- table (the accounting and the payroll tax rows read the same table).
UPDATE CFGEMPRESAMOXOPCAO SET QUEBRAGPS = 1;

-- The GPS payment codes of the companies' GPS tables: 2100 (companies in
-- general, CNPJ) for the month and, variation 1, for the 13th salary; both
-- assessed monthly (period 5), due on the 20th.
INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, CODIGOGRUPOIMPOSTO, NUMERODIAS, PERIODOAPURACAO)
  VALUES (2100, 0, 'GPS - Empresas em geral', '2.01', 20, 5);
INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, CODIGOGRUPOIMPOSTO, NUMERODIAS, PERIODOAPURACAO)
  VALUES (2100, 1, 'GPS - Empresas em geral - 13º salário', '2.01', 20, 5);
UPDATE GPS SET VARIACAOIMPOSTO = 0, CODIGOIMPOSTO13 = 2100, VARIACAOIMPOSTO13 = 1;

-- The industrial company pays through Caixa and, by PIX through its
-- Bradesco agreement, the employee whose account is at another bank and
-- three employees of the branch who asked to be paid on a key: one payee
-- of each key kind the PIX files take (stored kind 3 CPF/CNPJ, 2 e-mail, 1
-- phone, 5 random key; the files write them as 03, 02, 01 and 04).
INSERT INTO FUNCPIX (CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOPIX, TIPOCHAVEPIX, CHAVEPIX)
  VALUES (2, 4, 1, '3', '18370245617');
INSERT INTO FUNCPIX (CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOPIX, TIPOCHAVEPIX, CHAVEPIX)
  VALUES (2, 2, 1, '2', 'tatiane.araujo@industriademo.com.br');
INSERT INTO FUNCPIX (CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOPIX, TIPOCHAVEPIX, CHAVEPIX)
  VALUES (2, 3, 1, '1', '+5519987650003');
INSERT INTO FUNCPIX (CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOPIX, TIPOCHAVEPIX, CHAVEPIX)
  VALUES (2, 5, 1, '5', '7d9f8a2c-4b1e-4f6a-9c3d-2e5b8a1f0c47');

-- The establishments' e-mail (the RAIS asks for it).
UPDATE ESTAB SET EMAIL = 'rh@comerciodemo.com.br' WHERE CODIGOEMPRESA = 1;
UPDATE ESTAB SET EMAIL = 'rh@industriademo.com.br' WHERE CODIGOEMPRESA = 2;

-- The CAGED movement of the August terminations: 31 dismissal without
-- cause, 40 resignation.
UPDATE CAUSADEMISSAO SET TIPOAFASTCAGED = '31' WHERE CODIGOCAUSA = 2;
UPDATE CAUSADEMISSAO SET TIPOAFASTCAGED = '40' WHERE CODIGOCAUSA = 3;
UPDATE RESCISAO SET TIPOAFASTCAGED = 31 WHERE CODIGOCAUSA = 2;
UPDATE RESCISAO SET TIPOAFASTCAGED = 40 WHERE CODIGOCAUSA = 3;

-- The unions' CNPJ and code at the ministry, the employers' unions of the
-- establishments and the terminations' contract type (1, indefinite term),
-- which the HomologNet file declares.
UPDATE SINDICATO SET INSCRFEDERAL = '11222333000181', CODIGOSINDMTE = '000001' WHERE CODIGOSIND = 1;
UPDATE SINDICATO SET INSCRFEDERAL = '44555666000181', CODIGOSINDMTE = '000002' WHERE CODIGOSIND = 2;
INSERT INTO SINDICATO (CODIGOSIND, NOMESIND, INSCRFEDERAL, CODIGOSINDMTE)
  VALUES (3, 'Sindicato do Comércio Varejista de Demonstração', '77888999000181', '000003');
INSERT INTO SINDICATO (CODIGOSIND, NOMESIND, INSCRFEDERAL, CODIGOSINDMTE)
  VALUES (4, 'Sindicato das Indústrias Metalúrgicas de Demonstração', '22333444000181', '000004');
INSERT INTO ESTABSIND (CODIGOEMPRESA, CODIGOESTAB, CODIGOSIND) VALUES (1, 1, 3);
INSERT INTO ESTABSIND (CODIGOEMPRESA, CODIGOESTAB, CODIGOSIND) VALUES (2, 1, 4);
INSERT INTO ESTABSIND (CODIGOEMPRESA, CODIGOESTAB, CODIGOSIND) VALUES (2, 2, 4);
UPDATE RESCISAO SET TIPOCONTRHOMOLOGNET = 1;
-- The termination events' fields of the form (TRCT, Anexo I of Portaria MTE
-- 1.621/2010 in the wording of Portaria MTE 1.057/2012; the later
-- consolidation, Portaria MTP 671/2021, published no other numbering):
-- 50 balance of salary, 63 proportional 13th
-- salary, 65 proportional vacation, 66 expired vacation (the form's 66.1,
-- its acquisition period), 68 the constitutional third of vacation (of
-- every vacation line: the form has one field for it), 69 the indemnified
-- notice (with its proportional part of Law 12.506: the form's field gives
-- the notice's days in all), 70 the notice's 13th salary, 71 the notice's
-- vacation; deductions 112.1 social security and 112.2 its 13th-salary
-- line, 114.1 income tax and 114.2 its 13th-salary line; 102 the 13th
-- salary's advance a termination after the first instalment discounts.
-- Sources: Portaria 1.057/2012,
-- https://www.trt2.jus.br/geral/tribunal2/Orgaos/MTE/Portaria/P1057_12.html,
-- and the Anexo I model, http://www.llconsult.com.br/nll/n10272.htm.
UPDATE EVENTO SET CAMPORESCISAO = '50' WHERE CODIGOEVENTO = 400;
UPDATE EVENTO SET CAMPORESCISAO = '63' WHERE CODIGOEVENTO = 402;
UPDATE EVENTO SET CAMPORESCISAO = '65' WHERE CODIGOEVENTO = 404;
UPDATE EVENTO SET CAMPORESCISAO = '66' WHERE CODIGOEVENTO = 410;
UPDATE EVENTO SET CAMPORESCISAO = '68' WHERE CODIGOEVENTO IN (405, 407, 411);
UPDATE EVENTO SET CAMPORESCISAO = '69' WHERE CODIGOEVENTO IN (401, 408);
UPDATE EVENTO SET CAMPORESCISAO = '70' WHERE CODIGOEVENTO IN (403, 409);
UPDATE EVENTO SET CAMPORESCISAO = '71' WHERE CODIGOEVENTO = 406;
UPDATE EVENTO SET CAMPORESCISAO = '112.1' WHERE CODIGOEVENTO = 800;
UPDATE EVENTO SET CAMPORESCISAO = '112.2' WHERE CODIGOEVENTO = 802;
UPDATE EVENTO SET CAMPORESCISAO = '114.1' WHERE CODIGOEVENTO = 810;
UPDATE EVENTO SET CAMPORESCISAO = '114.2' WHERE CODIGOEVENTO = 812;
UPDATE EVENTO SET CAMPORESCISAO = '102' WHERE CODIGOEVENTO = 320;
