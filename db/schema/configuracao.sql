-- Establishments and the payroll configuration of companies, establishments
-- and the system.

-- An establishment (branch) of a company. STATUSSINCVROZ not 0: its tax
-- obligations are sent to the online portal.
CREATE TABLE ESTAB (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOESTAB INTEGER NOT NULL,
  NOMEESTAB VARCHAR(100),
  TIPOINSCR SMALLINT,
  INSCRFEDERAL VARCHAR(14),
  DATAINICIOATIV DATE,
  DATAENCERATIV DATE,
  CODIGOTABFERIADO INTEGER,
  STATUSSINCVROZ SMALLINT,
  -- Trade name, address (street type of TIPOLOGRADOURO, city of MUNICIPIO)
  -- and the CPF answering for a CNO inscription.
  NOMEFANTASIA VARCHAR(100),
  CODIGOTIPOLOGR INTEGER,
  ENDERESTAB VARCHAR(100),
  NUMENDERESTAB VARCHAR(10),
  COMPLENDERESTAB VARCHAR(40),
  CEPENDERESTAB VARCHAR(10),
  -- Postal box: its number, state and postal code.
  CAIXAPOSTAL VARCHAR(10),
  SIGLAESTADOCXP VARCHAR(2),
  CEPCAIXAPOSTAL VARCHAR(10),
  SIGLAESTADO VARCHAR(2),
  CODIGOMUNIC INTEGER,
  CPFRESPCNO VARCHAR(14),
  -- Legal-nature code; public administration codes begin with "1".
  CODIGONATURJURID VARCHAR(10),
  INSCRCAEPF VARCHAR(20),
  -- Date of the last change of address; district, telephone, e-mail and the
  -- economic activity (CNAE) of the establishment.
  DATAALTERENDER DATE,
  BAIRROENDERESTAB VARCHAR(60),
  DDDFONE VARCHAR(4),
  NUMEROFONE VARCHAR(15),
  EMAIL VARCHAR(100),
  CODIGOATIVFEDERAL VARCHAR(10),
  -- Date of the last change of the CNAE.
  DATAALTERATIVFED DATE,
  -- Short name of the establishment in lists.
  APELIDOESTAB VARCHAR(40),
  -- E-mail of the data-protection officer.
  EMAILDPO VARCHAR(100),
  CONSTRAINT PK_ESTAB PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB)
);

-- Payroll settings of a company (one row per company).
CREATE TABLE CFGEMPRESAMOX (
  CODIGOEMPRESA INTEGER NOT NULL,
  PAGAFERIADO SMALLINT,
  PERDEDSRFALTAS SMALLINT,
  PGTOADMMENS SMALLINT,
  HORASNOT5230 SMALLINT,
  ESCALAMENSALHOR SMALLINT,
  VACINFREQ SMALLINT,
  SEPDSRMENS SMALLINT,
  FOLHAHORADIA SMALLINT,
  VALORARRED NUMERIC(18,2),
  UTILVALETRANSP SMALLINT,
  UTILRATEIO SMALLINT,
  RATEIOGERENCIAL SMALLINT,
  PERCPIS NUMERIC(16,6),
  SALFAMADMDEM SMALLINT,
  UTILCALCPROF SMALLINT,
  CALCULOFALTAS SMALLINT,
  HORANORMALCRITRAT SMALLINT,
  UTILREFEICAO SMALLINT,
  PGTOFOLHAMENSALADTO SMALLINT,
  -- The company's monthly payment term (in days, 1 by default).
  PRAZOPGTOMENSAL SMALLINT,
  PGTODEMMENS SMALLINT,
  FORMAGERACAODARF SMALLINT,
  SEPDSRHRMENSFER SMALLINT,
  CODIGOANUIDADE INTEGER,
  SISTEMAANUIDADE SMALLINT,
  ANUIDADETEMPOSERVICO SMALLINT,
  SEPARARHORASAPT SMALLINT,
  SEPARARFERIASIND SMALLINT,
  PAGAFASTMENSALISTA SMALLINT,
  GERARDEBITOFOLHACTR SMALLINT,
  ESCALAMENSALPROF SMALLINT,
  UTILBENEFICIO SMALLINT,
  CODIGOASSIDUIDADE INTEGER,
  UTILFAIXAREMUN SMALLINT,
  UTILOBRATOMADORTABFERIADO SMALLINT,
  PAGASALFAMINTERMITENTE SMALLINT,
  FORMACALCTROCAESCALAMES SMALLINT,
  CONSIDERAREDUCAO13MEDIA CHAR(1),
  -- "1": hour quantities are shown in hundredths of an hour (1,50), else as
  -- hours and minutes (01:30).
  HORACENT CHAR(1),
  -- 1: hundredths of an hour in payslip references are rounded to the
  -- nearest hundredth, else cut.
  ARRENDCENTHORA SMALLINT,
  COMPETOPCAOCALCPATRONAL DATE,
  CODIGOUSUARIOCALCULANDO INTEGER,
  -- Who holds the calculation mark: the system login, machine, process,
  -- start and calculation id of the run (its CLCFOLHA rows).
  USUARIOSISTEMACALCULANDO VARCHAR(60),
  MAQUINACALCULANDO VARCHAR(255),
  PROCESSOCALCULANDO INTEGER,
  INICIOCALCULANDO TIMESTAMP,
  IDCALCULOCALCULANDO INTEGER,
  CONTABILIZA CHAR(1),
  -- FGTS debits: 2 one per establishment, anything else (default 1)
  -- centralised in establishment 1.
  FORMAGERACAOFGTS SMALLINT,
  -- The company declares the RAIS ('1').
  GERARAIS CHAR(1),
  -- GPS compensation first (SEFIP) and several activities: the predominant CNAE.
  GPSCOMPENSARPRIM CHAR(1),
  DIVERSASATIVCNAE CHAR(1),
  -- 1 while the company is being imported from the eSocial portal.
  IMPESOCIAL CHAR(1),
  -- Time clock: tolerance per deviation and per day (minutes) and the
  -- offset of absences against extra minutes (1).
  PONTOTOLERAN INTEGER,
  PONTOTOLERANDIA INTEGER,
  PONTOCONTROLE SMALLINT,
  CONSTRAINT PK_CFGEMPRESAMOX PRIMARY KEY (CODIGOEMPRESA)
);

-- Payroll settings of an establishment.
CREATE TABLE CFGESTABMOX (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOESTAB INTEGER NOT NULL,
  CODIGOTABFERESCALA INTEGER,
  CATEGFGTS SMALLINT,
  FICHAREG SMALLINT,
  CODIGOTABGPS INTEGER,
  -- Start of the period of the establishment's first CAGED declaration.
  PRIMEIRADECLCAGED DATE,
  -- RAIS: participation in the workers' food programme (PAT) and its shares
  -- (%), union collection and membership (1 yes) and the time-clock kind.
  PARTICPAT CHAR(1),
  PATSERVPROPRIO SMALLINT,
  PATADMCOZINHA SMALLINT,
  PATREFEICAOCONV SMALLINT,
  PATREFEICAOTRANSP SMALLINT,
  PATCESTAALIMENTO SMALLINT,
  PATALIMCONVENIO SMALLINT,
  CENTRALRECOLHSIND SMALLINT,
  SINDICALIZADA SMALLINT,
  TIPOCONTROLEPONTO VARCHAR(2),
  -- GPS table of the work at service takers (codes 155 and 211) and the FGTS
  -- centralisation (1 centralises others, 2 collects through another, 3 none).
  CODIGOTABGPSOUTEMP INTEGER,
  CENTRALFGTS SMALLINT,
  -- FGTS: the establishment that centralises it, its bank and agency and the
  -- collection code (with its variation) of the SEFIP.
  CODIGOESTCENTRFGTS INTEGER,
  CODIGOBANCOFGTS INTEGER,
  NUMEROAGENCIAFGTS INTEGER,
  CODIGOIMPOSTO INTEGER,
  VARIACAOIMPOSTO INTEGER,
  CONSTRAINT PK_CFGESTABMOX PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB)
);

-- System-wide payroll options (a single row).
CREATE TABLE OPCAOSISTEMA (
  FORMACALCFER13SAL SMALLINT,
  VERSAOEVENTOMOX INTEGER,
  ORDEMEVENTO SMALLINT,
  NOMEUSUARIOORDEMEVENTO VARCHAR(60),
  FORMAGERARBASEINSSSEFIP SMALLINT,
  VERSAOLEIAUTEESOCIAL SMALLINT,
  DEDUZINSSBCIRRFPGTOTRANSPAUT SMALLINT,
  -- Pattern of the unemployment-insurance request file's name (empty: the
  -- default "Desligamentos_" + mmyyyy).
  NOMEARQSDWEB VARCHAR(100)
);

-- Users of the system: the name shown beside a company another user is
-- calculating.
CREATE TABLE USUARIO (
  CODIGOUSUARIO INTEGER NOT NULL,
  NOMEUSUARIO VARCHAR(60),
  -- The web interface's password: "pbkdf2-sha256$ITERATIONS$SALT$HASH"
  -- (salt and hash in base64); null while none is set.
  SENHAUSUARIO VARCHAR(200),
  -- The account's own id (32 hex digits drawn at random when the user is made,
  -- or at its first web login): the web runs belong to it, so a user made
  -- again under a removed user's code never reaches the other's runs.
  CONTAUSUARIO VARCHAR(32),
  CONSTRAINT PK_USUARIO PRIMARY KEY (CODIGOUSUARIO)
);
