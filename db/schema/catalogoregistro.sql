-- Registrations and look-ups of the registration plug-in.

-- Services a third party provides (codes of SERVICOTERC).
CREATE TABLE TERCEIROSERVICO (
  CODIGOTERC INTEGER NOT NULL,
  CODIGOSERVICO INTEGER NOT NULL,
  CONSTRAINT PK_TERCEIROSERVICO PRIMARY KEY (CODIGOTERC, CODIGOSERVICO)
);

-- Dependants of a third party for the income-tax deduction: name, birth
-- date, kinship code (TPDEP, eSocial table) with its description when the
-- kinship asks for one, and sex (1 male, 2 female). NOMEDEPEND is kept for
-- the rows written before.
ALTER TABLE TERCEIRODEPENDENTE ADD NOME VARCHAR(100);
ALTER TABLE TERCEIRODEPENDENTE ADD DTNASCTO DATE;
ALTER TABLE TERCEIRODEPENDENTE ADD TPDEP VARCHAR(2);
ALTER TABLE TERCEIRODEPENDENTE ADD DESCRDEP VARCHAR(100);
ALTER TABLE TERCEIRODEPENDENTE ADD SEXO SMALLINT;

-- Contract columns the contract look-ups show: the tax form of the
-- contract, and for an apprentice the contracting employer (an "outra
-- empresa" of the company, its code and the employer's own code) and the
-- training course.
ALTER TABLE FUNCCONTRATO ADD FRMTRIBUT SMALLINT;
ALTER TABLE FUNCCONTRATO ADD CODIGOEMPCONTRATAAPRENDIZ INTEGER;
ALTER TABLE FUNCCONTRATO ADD EMPCONTRATAPRENDIZ INTEGER;
ALTER TABLE FUNCCONTRATO ADD CODIGOCURSOFORM INTEGER;

-- The third party's e-mail address (the company look-up of multiple jobs
-- reads it beside the employees' one).
ALTER TABLE TERCEIRO ADD ENDERELETR VARCHAR(170);
