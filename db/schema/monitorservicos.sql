-- Service instances the transmission monitor keeps running: one worker per
-- row, for a company range. Other programs ask for a start, pause, continue
-- or stop through STATUSSERVICOESCRITURACAO (0 start, 1 continue, 2 pause,
-- 3 stop); the monitor writes each status change back.
CREATE TABLE INSTANCIASERVICOESOCIALREINF (
  IDSERVICO INTEGER NOT NULL,
  SERVICO SMALLINT,
  CODIGOEMPRESAINICIAL INTEGER,
  CODIGOEMPRESAFINAL INTEGER,
  STATUSSERVICOESCRITURACAO SMALLINT,
  CONSTRAINT PK_INSTANCIASERVICOESOCIALREINF PRIMARY KEY (IDSERVICO)
);
