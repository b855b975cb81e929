-- History of the leaves (AFASTAMENTO): one row per insert, update or
-- deletion, written by the AFASTAMENTO history triggers. OPERACAO is 'I',
-- 'U' or 'D'; the key and the columns the eSocial leave events read are kept
-- as they were after the change (before it, for a deletion).
CREATE TABLE AFASTAMENTOHIST (
  OPERACAO CHAR(1) NOT NULL,
  DATAHORA TIMESTAMP NOT NULL,
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOFUNCCONTR INTEGER NOT NULL,
  DATAAFAST DATE NOT NULL,
  SEQ SMALLINT NOT NULL,
  CODIGOSIT INTEGER,
  DATATERMINO DATE
);
CREATE INDEX IX_AFASTAMENTOHIST ON AFASTAMENTOHIST (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ);
