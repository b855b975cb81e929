-- Meal-voucher schedules: the code that a contract's meal schedule points at
-- and the description shown beside it.
CREATE TABLE REFEICAOESCALA (
  CODIGOESCALAREFEICAO INTEGER NOT NULL,
  DESCRESCALAREFEICAO VARCHAR(60),
  CONSTRAINT PK_REFEICAOESCALA PRIMARY KEY (CODIGOESCALAREFEICAO)
);
