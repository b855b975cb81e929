-- What each stored result read when it was calculated, and a digest of what
-- that held then, written in the transaction of the result: a result is
-- stale when something it read now holds other rows, or none. The result
-- (TIPORESULTADO): a contract's results of a calculation period (1), a
-- vacation receipt (2), a termination or a complement of it (3), a contract
-- a monthly period left out for its dismissal (4), a contract's provision
-- of a month (5); CODIGOPERCALCULO is the
-- period whose run calculated it. Row SEQ 0 is the result itself: the digest
-- of its own rows (VERSAOLIDA) and of its inputs (VERSAOENTRADAS: the
-- period, the salary, the entries, the fixed events, the dismissal, its
-- receipt or termination row). The other rows (SEQ 1 on) are the results it
-- read: kind (TIPOLEITURA, as TIPORESULTADO), company, contract, period,
-- receipt dates and sequence or complementary number, and their digest;
-- kind 9 is an event's incidence the result read (the event in
-- CONTRATOLIDO, the digest of its incidence rows).
CREATE TABLE RESULTADOLEITURA (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOFUNCCONTR INTEGER NOT NULL,
  TIPORESULTADO SMALLINT NOT NULL,
  CODIGOPERCALCULO INTEGER NOT NULL,
  DATAINICIAL DATE,
  DATAINICIALFERIAS DATE,
  SEQRESULTADO SMALLINT NOT NULL,
  SEQ INTEGER NOT NULL,
  TIPOLEITURA SMALLINT NOT NULL,
  EMPRESALIDA INTEGER,
  CONTRATOLIDO INTEGER,
  PERIODOLIDO INTEGER,
  DATALIDA DATE,
  DATALIDA2 DATE,
  SEQLIDA SMALLINT,
  VERSAOLIDA VARCHAR(40),
  VERSAOENTRADAS VARCHAR(400),
  DATAHORALCTO TIMESTAMP
);
CREATE INDEX IX_RESULTADOLEITURA ON RESULTADOLEITURA (CODIGOEMPRESA, CODIGOFUNCCONTR, TIPORESULTADO);
