-- Registers that the field expressions of the forms consult: countries,
-- accident-prevention commissions and their members, job-stability types,
-- the contribution option of rural-producer providers and the automated
-- guide configurations.

-- Countries; CODIGOPAISESOCIAL the country's code in the eSocial table.
CREATE TABLE PAIS (
  CODIGOPAIS INTEGER NOT NULL,
  NOMEPAIS VARCHAR(60),
  CODIGOPAISESOCIAL INTEGER,
  CONSTRAINT PK_PAIS PRIMARY KEY (CODIGOPAIS)
);

-- Accident-prevention commissions.
CREATE TABLE CIPA (
  CODIGOCIPA INTEGER NOT NULL,
  DESCRICAO VARCHAR(60),
  CONSTRAINT PK_CIPA PRIMARY KEY (CODIGOCIPA)
);

-- A contract's membership of a commission from a start date.
CREATE TABLE FUNCCIPA (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOFUNCCONTR INTEGER NOT NULL,
  CODIGOCIPA INTEGER NOT NULL,
  DATAINICIAL DATE NOT NULL,
  DATAFINAL DATE,
  CONSTRAINT PK_FUNCCIPA PRIMARY KEY (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCIPA, DATAINICIAL)
);

-- A rural-producer provider's contribution option from a competence:
-- INDOPCCP 1 on the commercialisation of production, 2 on the payroll.
CREATE TABLE TERCEIROTRIBPRODRURAL (
  CODIGOTERC INTEGER NOT NULL,
  DATAINICIALCOMPET DATE NOT NULL,
  INDOPCCP SMALLINT,
  CONSTRAINT PK_TERCEIROTRIBPRODRURAL PRIMARY KEY (CODIGOTERC, DATAINICIALCOMPET)
);

-- Configurations of the automated guide generation; TIPOGUIA the guides.
CREATE TABLE CFGAUTOMGUIAS (
  CODIGOCONFIGGUIAAUTOMATIZADA INTEGER NOT NULL,
  DESCRICAO VARCHAR(60),
  TIPOGUIA VARCHAR(30),
  CONSTRAINT PK_CFGAUTOMGUIAS PRIMARY KEY (CODIGOCONFIGGUIAAUTOMATIZADA)
);
