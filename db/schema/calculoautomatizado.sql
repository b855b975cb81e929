-- Automated payroll calculation.

-- Status of each step of an automated run for each company of a
-- configuration: SEQ the step's position in the run's step list, STATUS
-- 0 none, 1 running, 2 concluded with warning, 3 error, 4 concluded; TEXTO the
-- text of the last change.
CREATE TABLE CALCAUTOETAPAEMP (
  CODIGOCONFIG INTEGER NOT NULL,
  CODIGOEMPRESA INTEGER NOT NULL,
  ETAPA SMALLINT NOT NULL,
  SEQ SMALLINT,
  STATUS SMALLINT NOT NULL,
  TEXTO BLOB_TEXT,
  DATAALTERACAO TIMESTAMP,
  CONSTRAINT PK_CALCAUTOETAPAEMP PRIMARY KEY (CODIGOCONFIG, CODIGOEMPRESA, ETAPA)
);
