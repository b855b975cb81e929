-- What the transfer of a contract to another company or branch reads and
-- writes beyond the tables' own columns.

-- Leaves: the kind of an extension (who and when wrote a leave, its eSocial
-- state and the origin of a correction are in jornada.sql).
ALTER TABLE AFASTAMENTO ADD TIPOPRORROG SMALLINT;

-- The company keeps its employee register in a computer system (no book,
-- page or sheet).
ALTER TABLE CFGEMPRESAMOX ADD REGISTROINFORMAT SMALLINT;

-- A partner's birth date (the substitute of a domestic employer).
ALTER TABLE SOCIO ADD DATANASC DATE;

-- Origin of a fixed-event history row.
ALTER TABLE HISTEVENTOFIXO ADD ORIGEMDADO SMALLINT;

-- The establishment's payroll is kept in another system (1): contracts are
-- not transferred from or to it.
ALTER TABLE CFGESTABMOX ADD FOLHAFORASISTEMA SMALLINT;

-- The termination row a transfer writes in the origin company: the
-- reasons of the record (dismissal motive, RAIS code, the director's
-- motive), the final salary, the notice flags, who wrote it and when, the
-- start of the count of the next contract, the substitute of a domestic
-- employer and the successor company.
ALTER TABLE RESCISAO ADD CODIGOMOTDEM SMALLINT;
ALTER TABLE RESCISAO ADD TIPOAFASTRAIS VARCHAR(2);
ALTER TABLE RESCISAO ADD DIASTRAB SMALLINT;
ALTER TABLE RESCISAO ADD SALFINAL NUMERIC(14,2);
ALTER TABLE RESCISAO ADD AVOS13PROP SMALLINT;
ALTER TABLE RESCISAO ADD REPOSICAOVAGA CHAR(1);
ALTER TABLE RESCISAO ADD AVISOPREVIO SMALLINT;
ALTER TABLE RESCISAO ADD CODIGOUSUARIO INTEGER;
ALTER TABLE RESCISAO ADD DATAHORALCTO TIMESTAMP;
ALTER TABLE RESCISAO ADD ORIGEMDADO SMALLINT;
ALTER TABLE RESCISAO ADD NOVOEMPREGOAVPREVIO SMALLINT;
ALTER TABLE RESCISAO ADD DISPENSAAVPREVIO SMALLINT;
ALTER TABLE RESCISAO ADD CUMPRIUJORNADAINTEGRALSEMAFAST SMALLINT;
ALTER TABLE RESCISAO ADD JORNADATRABSABCOMPENSEMAFAST SMALLINT;
ALTER TABLE RESCISAO ADD INICIOCONTAGEM VARCHAR(1);
ALTER TABLE RESCISAO ADD NOMESUBSTITUTO VARCHAR(100);
ALTER TABLE RESCISAO ADD CPFSUBSTITUTO VARCHAR(14);
ALTER TABLE RESCISAO ADD DATANASCSUBSTITUTO DATE;
ALTER TABLE RESCISAO ADD RAZAOSOCIALSUCESSOR VARCHAR(100);
ALTER TABLE RESCISAO ADD TPINSCSUC VARCHAR(1);
ALTER TABLE RESCISAO ADD CNPJSUCESSOR VARCHAR(20);
ALTER TABLE RESCISAO ADD REMUNAPOSDESLIG NUMERIC(14,2);

-- How a contract left its company (2: transferred to another company or
-- branch), written with its dismissal date.
ALTER TABLE FUNCCONTRATO ADD FORMASAIDA SMALLINT;

-- The salary-table setting of the company (a transfer warns when the two
-- companies differ).
ALTER TABLE CFGEMPRESAMOX ADD UTILTABSALARIAL SMALLINT;

-- The digital work card: its number and series are the CPF's digits.
ALTER TABLE FUNCCTPS ADD UTILIZACARTEIRADIGITAL CHAR(1);
ALTER TABLE FUNCCTPS ADD EXPEDCTPS DATE;

-- The motive of a branch-history row.
ALTER TABLE FUNCLOCAL ADD CODIGOMOTIVO INTEGER;
