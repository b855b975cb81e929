-- History of the employment contracts (FUNCCONTRATO): one row per insert,
-- update or deletion, written by the FUNCCONTRATO history triggers. OPERACAO
-- is 'I', 'U' or 'D'; the key and the columns the eSocial events read are
-- kept as they were after the change (before it, for a deletion).
CREATE TABLE FUNCCONTRATOHIST (
  OPERACAO CHAR(1) NOT NULL,
  DATAHORA TIMESTAMP NOT NULL,
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOFUNCCONTR INTEGER NOT NULL,
  MATRICULAESOCIAL VARCHAR(30),
  DATAADM DATE,
  DATADEM DATE
);
CREATE INDEX IX_FUNCCONTRATOHIST ON FUNCCONTRATOHIST (CODIGOEMPRESA, CODIGOFUNCCONTR);
