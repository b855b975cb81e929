-- What the DCTFWeb reconciliation reads beyond the tables of the other
-- families.

-- Competence kind of the grouping period (1 by default) and the start of the
-- compensation of other-entity contributions.
ALTER TABLE CFGEMPRESAMOX ADD COMPETPERAGRUPADOR SMALLINT;
ALTER TABLE CFGEMPRESAMOX ADD DATACOMPENSACAOTERCEIROS DATE;
-- Compensations of this competence on are shared by the establishments.
ALTER TABLE CFGEMPRESAMOX ADD DATACOMPENSACAOCRUZADA DATE;

-- Date of the lotação's last change.
ALTER TABLE LOTACAO ADD DATAINICIAL DATE;


-- The company's other-entity rates are those of the FPAS table's kind 1.
ALTER TABLE ESOCIALCFG ADD UTILIZAFPASTIPO1 SMALLINT;
