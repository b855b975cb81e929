-- A company's bank agreement, loaded with the database's own client (no
-- screen registers banks, agencies or agreements yet):
--   PostgreSQL: psql "host=... dbname=..." -v ON_ERROR_STOP=1 -f scripts/convenio-bancario.sql
--               (psql commits each statement; it only warns at the COMMIT below)
--   Firebird:   isql-fb -user SYSDBA /path/file.fdb -i scripts/convenio-bancario.sql
--               (isql on other systems; the COMMIT below keeps the rows)
-- Copy the file, replace the example values (an Itaú account of company 1,
-- establishment 1) and run it once. The salary export screen then finds
-- the account by company, establishment, bank, agency and account number.

-- The bank, when it is not registered yet: code, name, the amount from which
-- a credit to another bank paid before 01/03/2024 went by TED instead of DOC
-- (0: always DOC; DOC closed on 29/02/2024, so from 01/03/2024 on every
-- credit to another bank goes by TED whatever this value), and its ISPB
-- (eight digits, 00000000 Banco do Brasil's alone; PIX files name the
-- payee's bank by it, and leave out the payees of a bank without one).
-- INSERT INTO BANCO (CODIGOBANCO, NOMEBANCO, VALORTRANSFELETRONICA, CODIGOISPB)
--   VALUES (341, 'Itaú Unibanco S.A.', 0, '60701190');

-- The agency, when it is not registered yet (a payee whose bank and agency
-- are not registered is left out of the files with a warning): bank,
-- number, check digit ('' when the bank has none), name.
-- INSERT INTO AGENCIA (CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA, NOMEAGENCIA)
--   VALUES (341, 4567, '', 'Shopping');

-- The agreement: the establishment's account (number without its digit, the
-- digit apart: an agreement without it is refused, and Banco do Brasil's,
-- Bradesco's, Itaú's and Santander's are checked by the bank's rule; Itaú's
-- 4567 88001: 8 + 5 + 3 + 7 + 7 + 8 + 2 = 40, digit 0), the account type (1 checking), the agreement number (the
-- convênio) the bank gave (file headers; the layouts of Banco do Brasil,
-- Bradesco, Caixa, Santander and Sicoob refuse an agreement without it),
-- the holder's name or the bank's reason code (RAZAO), the last file sequence number used (NUMEROSEQARQ: the next export
-- proposes it plus 1 and never accepts a lower one), the service
-- identification and description, the fee, the payslip sequence and
-- agreement, and the options ('1' on): payslip availability, credit
-- history, instruction code, CPF validation.
INSERT INTO ESTABAGENCIA (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA,
  NUMEROCONTRATO, RAZAO, NUMEROSEQARQ, IDENTIFSERVICO, DESCRTIPOSERV, VALORTARIFA, NUMEROSEQHOLERIT, NUMCONTRHOLERIT,
  DISPONIBILIZACAOHOLERITE, HISTORICOPARACREDITO, CODIGOINSTRUCAO, VALIDACPFFUNCIONARIO)
  VALUES (1, 1, 341, 4567, '88001', '0', 1, '000000000000', 'COMERCIO DEMONSTRACAO LTDA', 0, 30,
  'PAGAMENTO DE SALARIOS', 0, 0, '', '', '0', '', '0');

COMMIT;
