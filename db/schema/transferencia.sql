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
