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

-- Tax allocations: the other company of an allocation of origin 2 and the
-- description the registration keeps (DESCRLOTACAO is kept for the rows
-- written before and for its readers).
ALTER TABLE LOTACAOTRIBUTARIA ADD CODIGOOUTEMP INTEGER;
ALTER TABLE LOTACAOTRIBUTARIA ADD DESCRICAOLOTACAO VARCHAR(40);
-- Details of an allocation per competence: the judicial or administrative
-- process, and the code and percentage of the contributions to other
-- entities.
ALTER TABLE LOTACAOTRIBUTARIADET ADD CODIGOPROCESSOJUDADM INTEGER;
ALTER TABLE LOTACAOTRIBUTARIADET ADD CODIGOTERCEIROS INTEGER;
ALTER TABLE LOTACAOTRIBUTARIADET ADD PERCENTUALTERCEIRO NUMERIC(18,2);
-- The last competence of an organogram allocation (empty: still in force).
ALTER TABLE ORGANOGRAMALOTACAO ADD COMPETFINAL DATE;

-- FPAS codes with their short and detailed descriptions.
CREATE TABLE FPAS (
  CODIGOFPAS INTEGER NOT NULL,
  DESCRICAORESUMIDA VARCHAR(100),
  DESCRICAODETALHADA VARCHAR(999),
  CONSTRAINT PK_FPAS PRIMARY KEY (CODIGOFPAS)
);

-- Waiting times (seconds) and counts of the eSocial and EFD-Reinf
-- transmission run by the service monitor, one row (CHAVE); the monitor
-- reads them when it starts. CALCULARAUTOTEMPOPREDADOS '1': the pre-data
-- time is calculated.
CREATE TABLE ESCRITDIGITALTEMPO (
  CHAVE SMALLINT NOT NULL,
  CALCULARAUTOTEMPOPREDADOS CHAR(1) DEFAULT '1',
  TEMPOPROCESSAMENTOPREDADOS INTEGER,
  TEMPOENVIOESOCIAL INTEGER,
  TEMPOENVIOEFDREINF INTEGER,
  TEMPOCONSULTA INTEGER,
  TEMPOGERACAOEVENTOAUTO INTEGER,
  NUMEROENVIOSCONSULTAS INTEGER,
  NUMEROTENTATIVASENVIO SMALLINT,
  TEMPOALTERARSTATUS SMALLINT,
  CONSTRAINT PK_ESCRITDIGITALTEMPO PRIMARY KEY (CHAVE)
);

-- Send order of the event kinds of a declaration (ESCRITURACAO 1 eSocial,
-- 2 EFD-Reinf) and the time of day (HORARIOINICIALDIAATUAL, as the hour
-- dictionary encodes it) or business day of the following month from which
-- each may be sent.
CREATE TABLE ESOCIALPRECED (
  ESCRITURACAO SMALLINT NOT NULL,
  EVENTO VARCHAR(30) NOT NULL,
  ORDEM INTEGER,
  HORARIOINICIALDIAATUAL BIGINT,
  DIAUTILMESSUBSEQUENTE SMALLINT,
  CONSTRAINT PK_ESOCIALPRECED PRIMARY KEY (ESCRITURACAO, EVENTO)
);

-- Precedence rules between event kinds of a declaration.
CREATE TABLE ESOCIALPRECEDREGRA (
  ESCRITURACAO SMALLINT NOT NULL,
  EVENTO VARCHAR(30) NOT NULL,
  SEQ SMALLINT NOT NULL,
  EVENTOPRECED VARCHAR(30),
  REGRAPRECED VARCHAR(4000),
  CONSTRAINT PK_ESOCIALPRECEDREGRA PRIMARY KEY (ESCRITURACAO, EVENTO, SEQ)
);

-- Period look-ups: the tax rule of a complementary calculation; vouchers:
-- the number of the loan contract a voucher pays.
ALTER TABLE PERIODOCALCULO ADD TIPOREGRATRIBCOMPL SMALLINT;
ALTER TABLE VALE ADD NRDOC VARCHAR(30);

-- The judicial-process flag of the other entities' contribution of a GPS
-- row (copied with the row by the GPS duplication).
ALTER TABLE GPS ADD TERCEIROSCOMPROC INTEGER;

-- The date an FGTS debit was paid (the Super Simples analysis by effective
-- payment reads it).
ALTER TABLE CREDITOFGTS ADD DATAPAGAMENTO DATE;
