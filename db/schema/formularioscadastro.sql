-- Registers and columns that the field expressions of the occupational-health,
-- lotação, process and dependant forms consult.

-- The company keeps a PCMSO (medical control programme) and hires its
-- apprentices through an educational entity (1 yes).
ALTER TABLE ESOCIALCFG ADD POSSUIPCMSO SMALLINT;
ALTER TABLE ESOCIALCFG ADD ENTIDADEEDUCATIVA SMALLINT;

-- Percentage of INSS withheld on payments to the other company (0: the GPS
-- origin rules decide).
ALTER TABLE OUTRAEMPEMP ADD RETINSSPGTOOUTEMP NUMERIC(16,4);

-- The employee authorised the disclosure of the exam's result (1 yes).
ALTER TABLE FUNCEXAMEMED ADD AUTORIZOU SMALLINT;

-- The key of the accumulation a federal debit entered (null: not yet
-- accumulated).
ALTER TABLE DEBITOFEDERAL ADD CHAVEACUM VARCHAR(60);

-- The end of an establishment's lotação configuration (null while open).
ALTER TABLE CFGESTABMOXLOTACAO ADD COMPETFINAL DATE;

-- CPF of a third party's dependant.
ALTER TABLE TERCEIRODEPENDENTE ADD CPFDEP VARCHAR(14);

-- Tax lotações of a company: ORIGEMLOTACAO 1 the company's own (numbered in
-- sequence), 2 one standing for an other company (coded by its CODIGOOUTEMP).
CREATE TABLE LOTACAOTRIBUTARIA (
  CODIGOEMPRESA INTEGER NOT NULL,
  ORIGEMLOTACAO SMALLINT NOT NULL,
  CODIGOLOTACAO INTEGER NOT NULL,
  DESCRLOTACAO VARCHAR(100),
  TIPOLOTACAO SMALLINT,
  CODIGOFPAS INTEGER,
  -- Allocation the reports group this one under (none when empty).
  CODIGOMATRIZRELAT INTEGER,
  CONSTRAINT PK_LOTACAOTRIBUTARIA PRIMARY KEY (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOLOTACAO)
);

-- Work-accident communications (CAT) of a contract; SEQ 1 the first of an
-- accident. TIPOCAT 1 initial; TIPOACIDENTE 1 typical, 2 disease, 3 commuting;
-- HORASTRABANTESACID the hours worked before the accident (minutes).
CREATE TABLE FUNCCATSST (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOFUNCCONTR INTEGER NOT NULL,
  DATACAT DATE NOT NULL,
  NUMEROACIDENTE INTEGER NOT NULL,
  SEQ INTEGER NOT NULL,
  TIPOCAT SMALLINT,
  TIPOACIDENTE SMALLINT,
  HORAACIDENTE VARCHAR(5),
  HORASTRABANTESACID INTEGER,
  CODIGOESTAB INTEGER,
  OBSERVACAO VARCHAR(255),
  CONSTRAINT PK_FUNCCATSST PRIMARY KEY (CODIGOEMPRESA, CODIGOFUNCCONTR, DATACAT, NUMEROACIDENTE, SEQ)
);

-- Suspension indicators of an administrative or judicial process;
-- DEPOSITOMONT 1 the amount is deposited in court.
CREATE TABLE PROCESSOJUDADMINDICSUSP (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOPROCESSOJUDADM INTEGER NOT NULL,
  CODIGOINDICSUSP INTEGER NOT NULL,
  DEPOSITOMONT SMALLINT,
  CONSTRAINT PK_PROCESSOJUDADMINDICSUSP PRIMARY KEY (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, CODIGOINDICSUSP)
);
