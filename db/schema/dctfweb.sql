-- What the DCTFWeb reconciliation reads beyond the tables of the other
-- families.

-- Competence kind of the grouping period (1 by default) and the start of the
-- compensation of other-entity contributions.
ALTER TABLE CFGEMPRESAMOX ADD COMPETPERAGRUPADOR SMALLINT;
ALTER TABLE CFGEMPRESAMOX ADD DATACOMPENSACAOTERCEIROS DATE;

-- Date of the lotação's last change.
ALTER TABLE LOTACAO ADD DATAINICIAL DATE;

-- Lotações specific to a company (the matrix keeps the shared ones).
CREATE TABLE LOTACAOEMPRESA (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOLOTACAO INTEGER NOT NULL,
  CONSTRAINT PK_LOTACAOEMPRESA PRIMARY KEY (CODIGOEMPRESA, CODIGOLOTACAO)
);
