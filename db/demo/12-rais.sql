-- What the RAIS of the demo companies needs: both declare it, their size
-- class, the RAIS codes of their towns, the establishments open (no closing
-- date: 31/12/2100) with their time-control type, the accounting office
-- responsible for the delivery and its responsible person (CPF and birth
-- date).
-- Both companies are framed as ordinary companies (1: neither micro
-- company nor individual micro-entrepreneur), which the RAIS declares as
-- size 3 and which pay the RAT on the payroll.
UPDATE CFGEMPRESAMOX SET GERARAIS = '1';
INSERT INTO CFGEMPRESAKIV (CODIGOEMPRESA, TIPOENQUAD) VALUES (1, 1);
INSERT INTO CFGEMPRESAKIV (CODIGOEMPRESA, TIPOENQUAD) VALUES (2, 1);
UPDATE MUNICIPIO SET CODIGORAIS = '3550308' WHERE SIGLAESTADO = 'SP' AND CODIGOMUNIC = 3550308;
UPDATE MUNICIPIO SET CODIGORAIS = '3509502' WHERE SIGLAESTADO = 'SP' AND CODIGOMUNIC = 3509502;
UPDATE ESTAB SET DATAENCERATIV = DATE '2100-12-31' WHERE DATAENCERATIV IS NULL;
INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERECOCONT, NUMENDERCONT,
                      BAIRROENDERCONT, CEPENDERCONT, SIGLAESTADO, CODIGOMUNIC, DDDFONE, NUMEROFONE, EMAIL)
  VALUES (1, 'Escritório Contábil Paulista', 2, '33333333000191', 1, 'Paulista', 1000, 'Bela Vista', '01310-100',
          'SP', 3550308, '11', '32221111', 'contato@escritorio.com.br');
INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC, EMAIL, DATANASC)
  VALUES (2, 'João da Silva', 1, '12345678909', 'SP', 3550308, 'joao@escritorio.com.br', DATE '1980-02-29');
UPDATE CFGESTABMOX SET TIPOCONTROLEPONTO = '1' WHERE TIPOCONTROLEPONTO IS NULL;
-- The RAIS codes the file requires: the bond of each contract type (10
-- urban employee under the CLT, 55 apprentice), the RAIS cause of each
-- dismissal cause (11 dismissal without cause, 21 resignation), the legal
-- nature of each company by its type (table of legal natures: 2062 limited
-- company for "Comércio Demonstração Ltda", 2054 closed joint-stock company
-- for "Indústria Demonstração S.A."), the admission type of the year's
-- admission (2, re-employment), the RAIS leave cause of the sick leave (40,
-- illness not related to work: the employer's first 15 days and the
-- sickness benefit after them) and the indemnities of the terminations the
-- RAIS declares (kind 1 the notice, with its proportional part; kind 2 the
-- indemnified vacation and its third).
UPDATE FUNCCONTRATO SET TIPOVINCULO = '10' WHERE CODIGOTIPOCONTR = 1;
UPDATE FUNCCONTRATO SET TIPOVINCULO = '55' WHERE CODIGOTIPOCONTR = 2;
UPDATE CAUSADEMISSAO SET TIPOAFASTRAIS = 11 WHERE CODIGOCAUSA = 2;
UPDATE CAUSADEMISSAO SET TIPOAFASTRAIS = 21 WHERE CODIGOCAUSA = 3;
UPDATE ESTAB SET CODIGONATURJURID = '2062' WHERE CODIGONATURJURID IS NULL AND CODIGOEMPRESA = 1;
UPDATE ESTAB SET CODIGONATURJURID = '2054' WHERE CODIGONATURJURID IS NULL AND CODIGOEMPRESA = 2;
UPDATE SITUACAO SET TIPOAFASTRAIS = 40 WHERE CODIGOSIT IN (3, 10);
UPDATE EVENTO SET CLASSIFRESCISAO = 1 WHERE CODIGOEVENTO IN (401, 408);
UPDATE EVENTO SET CLASSIFRESCISAO = 2 WHERE CODIGOEVENTO IN (404, 405, 406, 407);
UPDATE FUNCLOCAL SET TIPOADMRAIS = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6 AND DATATRANSF = DATE '2025-06-16';
UPDATE RESCISAO SET TIPOAFASTRAIS = '11' WHERE CODIGOCAUSA = 2;
UPDATE RESCISAO SET TIPOAFASTRAIS = '21' WHERE CODIGOCAUSA = 3;
