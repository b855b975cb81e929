-- The event and competence of the generic eSocial data rows (ESOCIALDADOS):
-- the competence-date correction reads the scheduled rows (TABELA 'AGENDA...')
-- stored with the placeholder competence 1900-01-01.
ALTER TABLE ESOCIALDADOS ADD EVENTO VARCHAR(20);
ALTER TABLE ESOCIALDADOS ADD COMPET DATE;
