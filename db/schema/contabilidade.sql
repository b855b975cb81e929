-- Payroll accounting: the accounting tables of a table group and the
-- accounts each one takes per company, accounting location, employee, other
-- company and third party; the accounting locations and the employees'
-- location history; the chart of accounts; the user-configured file layouts;
-- and the accounting settings of companies and establishments.

-- An accounting table of a group (one per payroll value that is posted:
-- events, net pay 1000-1014, provisions 1500-1620, taxes 2000-2023 ...).
-- FORMACTB 2 detailed (one entry per employee), else summarised; TIPOLCTO
-- 1 debit only, 2 credit only, 3 both sides; NIVELLCTODEBITO and
-- NIVELLCTOCREDITO 1 account by accounting location, else by company.
CREATE TABLE TABELACONTABIL (
  CODIGOTABCTB INTEGER NOT NULL,
  CODIGOGRUPOTABELACONTABIL INTEGER NOT NULL,
  DESCRTABCTB VARCHAR(60),
  FORMACTB SMALLINT,
  TIPOLCTO SMALLINT,
  NIVELLCTODEBITO SMALLINT,
  NIVELLCTOCREDITO SMALLINT,
  COMPLHIST VARCHAR(100),
  CONSTRAINT PK_TABELACONTABIL PRIMARY KEY (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL)
);

-- The accounting table of an event in a table group.
CREATE TABLE EVENTOTABELACONTABIL (
  CODIGOGRUPOTABELACONTABIL INTEGER NOT NULL,
  CODIGOEVENTO INTEGER NOT NULL,
  CODIGOTABCTB INTEGER NOT NULL,
  CONSTRAINT PK_EVENTOTABELACONTABIL PRIMARY KEY (CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO)
);

-- Accounts of a table per company. RATEIOGERENCIALDEB/-CRE 1: that side is
-- split by cost centre (management apportionment).
CREATE TABLE TABCTBEMP (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOTABCTB INTEGER NOT NULL,
  CODIGOGRUPOTABELACONTABIL INTEGER NOT NULL,
  CONTADEB BIGINT,
  CONTACRED BIGINT,
  CODIGOHIST INTEGER,
  RATEIOGERENCIALDEB SMALLINT,
  RATEIOGERENCIALCRE SMALLINT,
  CONSTRAINT PK_TABCTBEMP PRIMARY KEY (CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL)
);

-- Accounts of a table per company and accounting location.
CREATE TABLE TABCTBLOCALCTB (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOLOCALCTB INTEGER NOT NULL,
  CODIGOTABCTB INTEGER NOT NULL,
  CODIGOGRUPOTABELACONTABIL INTEGER NOT NULL,
  CONTADEB BIGINT,
  CONTACRED BIGINT,
  CODIGOHIST INTEGER,
  RATEIOGERENCIALDEB SMALLINT,
  RATEIOGERENCIALCRE SMALLINT,
  CONSTRAINT PK_TABCTBLOCALCTB PRIMARY KEY (CODIGOEMPRESA, CODIGOLOCALCTB, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL)
);

-- Accounts of a table for one employee contract.
CREATE TABLE TABCTBFUNC (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOFUNCCONTR INTEGER NOT NULL,
  CODIGOTABCTB INTEGER NOT NULL,
  CODIGOGRUPOTABELACONTABIL INTEGER NOT NULL,
  CONTADEB BIGINT,
  CONTACRED BIGINT,
  CODIGOHIST INTEGER,
  RATEIOGERENCIALDEB SMALLINT,
  RATEIOGERENCIALCRE SMALLINT,
  CONSTRAINT PK_TABCTBFUNC PRIMARY KEY (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL)
);

-- Accounts of a table for payments to one other company.
CREATE TABLE TABCTBOUTRAEMP (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOOUTEMP INTEGER NOT NULL,
  CODIGOTABCTB INTEGER NOT NULL,
  CODIGOGRUPOTABELACONTABIL INTEGER NOT NULL,
  CONTADEB BIGINT,
  CONTACRED BIGINT,
  CODIGOHIST INTEGER,
  RATEIOGERENCIALDEB SMALLINT,
  RATEIOGERENCIALCRE SMALLINT,
  CONSTRAINT PK_TABCTBOUTRAEMP PRIMARY KEY (CODIGOEMPRESA, CODIGOOUTEMP, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL)
);

-- Accounts of a table for payments to one third party.
CREATE TABLE TABCTBTERC (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOTERC INTEGER NOT NULL,
  CODIGOTABCTB INTEGER NOT NULL,
  CODIGOGRUPOTABELACONTABIL INTEGER NOT NULL,
  CONTADEB BIGINT,
  CONTACRED BIGINT,
  CODIGOHIST INTEGER,
  RATEIOGERENCIALDEB SMALLINT,
  RATEIOGERENCIALCRE SMALLINT,
  CONSTRAINT PK_TABCTBTERC PRIMARY KEY (CODIGOEMPRESA, CODIGOTERC, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL)
);

-- Accounting locations of a company.
CREATE TABLE LOCALCONTABIL (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOLOCALCTB INTEGER NOT NULL,
  DESCRLOCALCTB VARCHAR(60),
  CONSTRAINT PK_LOCALCONTABIL PRIMARY KEY (CODIGOEMPRESA, CODIGOLOCALCTB)
);

-- Accounting location of an employee from DATAOPCAO. LOCALCTBRATEIO (with
-- apportionment): 1 the employee's location, 2 the other company's.
CREATE TABLE FUNCLOCALCTB (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOFUNCCONTR INTEGER NOT NULL,
  DATAOPCAO DATE NOT NULL,
  CODIGOLOCALCTB INTEGER,
  LOCALCTBRATEIO SMALLINT,
  CONSTRAINT PK_FUNCLOCALCTB PRIMARY KEY (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO)
);

-- Cost centres; CODIGOEMPRESA the company whose files list them.
-- TIPOCENTROCUSTO 1 synthetic (a grouping); any other analytic, the only
-- kind costs are apportioned to.
CREATE TABLE CENTROCUSTO (
  CODIGOCENTROCUSTO BIGINT NOT NULL,
  CLASSIFCENTROCUSTO VARCHAR(30),
  DESCRCENTROCUSTO VARCHAR(60),
  CODIGOEMPRESA INTEGER,
  TIPOCENTROCUSTO SMALLINT,
  CONSTRAINT PK_CENTROCUSTO PRIMARY KEY (CODIGOCENTROCUSTO)
);

-- Chart of accounts of a company, and the accounts split by cost centre.
CREATE TABLE PLANOESPEC (
  CODIGOEMPRESA INTEGER NOT NULL,
  CONTACTB BIGINT NOT NULL,
  CLASSIFCONTA VARCHAR(30),
  NOMECONTA VARCHAR(60),
  APELIDOCONTA VARCHAR(30),
  CONSTRAINT PK_PLANOESPEC PRIMARY KEY (CODIGOEMPRESA, CONTACTB)
);

CREATE TABLE PLESPECCENCUS (
  CODIGOEMPRESA INTEGER NOT NULL,
  CONTACTB BIGINT NOT NULL,
  CONSTRAINT PK_PLESPECCENCUS PRIMARY KEY (CODIGOEMPRESA, CONTACTB)
);

-- Standard histories of the entries; DESCRHISTCTB may hold bracketed
-- markers such as "[DICTEXTO]" that the files leave out.
CREATE TABLE HISTORICOCTB (
  CODIGOHISTCTB INTEGER NOT NULL,
  DESCRHISTCTB VARCHAR(200),
  CONSTRAINT PK_HISTORICOCTB PRIMARY KEY (CODIGOHISTCTB)
);

-- Logix accounts (CODIGODESTINO) of a company's payroll accounts by cost
-- centre, for the Logix accounting file.
CREATE TABLE RELACMOXLOGIX (
  CODIGOEMPRESA INTEGER NOT NULL,
  CONTACTB BIGINT NOT NULL,
  CODIGOCENTROCUSTO BIGINT NOT NULL,
  CODIGODESTINO VARCHAR(30),
  CONSTRAINT PK_RELACMOXLOGIX PRIMARY KEY (CODIGOEMPRESA, CONTACTB, CODIGOCENTROCUSTO)
);

-- Outside accounts (CONTADESTINO) of a company's payroll accounts, for the
-- Tasy accounting file.
CREATE TABLE RELACMOXPLANOCONTAS (
  CODIGOEMPRESA INTEGER NOT NULL,
  CONTACTB BIGINT NOT NULL,
  CONTADESTINO BIGINT,
  CONSTRAINT PK_RELACMOXPLANOCONTAS PRIMARY KEY (CODIGOEMPRESA, CONTACTB)
);

-- A user-configured accounting file layout. FORMATOARQUIVO 0 text, 1 XML,
-- 2 spreadsheet; TIPOARQ 1 fixed positions, 2 delimited; the LAYOUT* columns
-- hold the field lists of each record kind.
CREATE TABLE LAYOUTARQCONTABILIZACAO (
  CODIGOLAYOUTCONTABILIZACAO INTEGER NOT NULL,
  DESCRLAYOUT VARCHAR(60),
  NOMEARQ VARCHAR(255),
  FORMATOARQUIVO SMALLINT,
  TIPOARQ SMALLINT,
  CARACTERDELIMITATOR VARCHAR(5),
  NATUREZALCTOCREDITO VARCHAR(10),
  NATUREZALCTODEBITO VARCHAR(10),
  NATUREZALCTOPARTIDADOBRADA VARCHAR(10),
  CONSIDERARRATEIO SMALLINT,
  PARTIDADOBRADA SMALLINT,
  GERARCABSEPARADOLANC SMALLINT,
  LAYOUTCABECALHO BLOB_TEXT,
  LAYOUTCABECALHOGERENCIAL BLOB_TEXT,
  LAYOUTTRAILLER BLOB_TEXT,
  LAYOUTTRAILLERGERENCIAL BLOB_TEXT,
  LAYOUTRODAPE BLOB_TEXT,
  LAYOUTRODAPEGERENCIAL BLOB_TEXT,
  QTDECONTASLINHA SMALLINT,
  CONSTRAINT PK_LAYOUTARQCONTABILIZACAO PRIMARY KEY (CODIGOLAYOUTCONTABILIZACAO)
);

-- Accounting settings of an establishment (the establishment control reads
-- them with the establishment's own columns): USACONTABILIDADE '1' the
-- company posts into the accounting module; the fiscal year's bounds.
CREATE TABLE CFGESTABCTB (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOESTAB INTEGER NOT NULL,
  USACONTABILIDADE CHAR(1),
  DATAINICIALEXERC DATE,
  DATAFINALEXERC DATE,
  CONSTRAINT PK_CFGESTABCTB PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB)
);

-- Accounting columns of the payroll configuration: INSSSEPAR 1 the INSS
-- parts are posted apart; CODIGOEMPCTB the company whose accounting receives
-- the entries (empty: the company itself); the accounting-table group; the
-- user-configured file layout (empty: none). CONTABILIZA (configuracao.sql)
-- '1' posts the provisions too.
ALTER TABLE CFGEMPRESAMOX ADD INSSSEPAR SMALLINT;
ALTER TABLE CFGEMPRESAMOX ADD CODIGOEMPCTB INTEGER;
ALTER TABLE CFGEMPRESAMOX ADD CODIGOGRUPOTABELACONTABIL INTEGER;
ALTER TABLE CFGEMPRESAMOX ADD CODIGOLAYOUTCONTABILIZACAO INTEGER;

-- Accounting establishment of an establishment.
ALTER TABLE CFGESTABMOX ADD CODIGOESTABCTB INTEGER;

-- Accounting location and accounting table of an other company.
ALTER TABLE OUTRAEMPEMP ADD CODIGOLOCALCTB INTEGER;
ALTER TABLE OUTRAEMPEMP ADD CODIGOTABCTB INTEGER;

-- Vacation and bonus days of a health-plan value charged in a vacation.
ALTER TABLE CALCULOFUNCPLANOSAUDE ADD DIASFERIAS SMALLINT;
ALTER TABLE CALCULOFUNCPLANOSAUDE ADD DIASABONO SMALLINT;

-- Accounting location of a payment to a third party.
ALTER TABLE TERCEIROPGTO ADD CODIGOLOCALCTB INTEGER;

-- Payments to other companies (recolhimentosgps.sql) as the accounting
-- posts them: the location and cost centre, CODIGOOUTEMPSERV the other
-- company the labour was for (empty: none), and the amounts posted on the
-- tables 2100 to 2106: the services, the INSS, ISS, IRRF and social
-- contributions withheld, other discounts, and the INSS withheld to
-- compensate (2106).
ALTER TABLE OUTRAEMPPGTO ADD CODIGOLOCALCTB INTEGER;
ALTER TABLE OUTRAEMPPGTO ADD CODIGOCENTROCUSTO BIGINT;
ALTER TABLE OUTRAEMPPGTO ADD CODIGOOUTEMPSERV INTEGER;
ALTER TABLE OUTRAEMPPGTO ADD VALORSERVICO NUMERIC(18,2);
ALTER TABLE OUTRAEMPPGTO ADD VALORINSS NUMERIC(18,2);
ALTER TABLE OUTRAEMPPGTO ADD VALORISS NUMERIC(18,2);
ALTER TABLE OUTRAEMPPGTO ADD VALORIRRF NUMERIC(18,2);
ALTER TABLE OUTRAEMPPGTO ADD VALORCONTRIBSOCIAL NUMERIC(18,2);
ALTER TABLE OUTRAEMPPGTO ADD VALOROUTROS NUMERIC(18,2);
ALTER TABLE OUTRAEMPPGTO ADD VALORCOMPENSAR NUMERIC(18,2);

-- Accounts of a compensation table of a table group. TIPOLCTO: 1 the
-- destination of an INSS compensation, 2 its origin, 3 its correction,
-- 4 the labour-force compensation of a GPS debit of the month.
CREATE TABLE TABCTBCOMPENSACAO (
  CODIGOEMPRESA INTEGER NOT NULL,
  CODIGOTABCTB INTEGER NOT NULL,
  CODIGOGRUPOTABELACONTABIL INTEGER NOT NULL,
  TIPOLCTO SMALLINT NOT NULL,
  CONTADEB BIGINT,
  CONTACRED BIGINT,
  CODIGOHIST INTEGER,
  RATEIOGERENCIALDEB SMALLINT,
  RATEIOGERENCIALCRE SMALLINT,
  CONSTRAINT PK_TABCTBCOMPENSACAO PRIMARY KEY (CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, TIPOLCTO)
);

-- Entries posted into the accounting module: company, origin key ("MOX"
-- and the period), sequence, establishment, date, origin ("FP"), accounts
-- (0: that side is not posted), history, value and transaction number.
CREATE TABLE LCTOCTB (
  CODIGOEMPRESA INTEGER NOT NULL,
  CHAVEORIGEM VARCHAR(20) NOT NULL,
  SEQ INTEGER NOT NULL,
  CODIGOESTAB INTEGER,
  DATALCTOCTB DATE,
  CODIGOORIGEM VARCHAR(5),
  CONTACTBDEB BIGINT,
  CONTACTBCRED BIGINT,
  CODIGOHIST INTEGER,
  COMPLHIST VARCHAR(250),
  VALORLCTOCTB NUMERIC(18,2),
  TRANSACAO BIGINT,
  CONSTRAINT PK_LCTOCTB PRIMARY KEY (CODIGOEMPRESA, CHAVEORIGEM, SEQ)
);

-- Management (cost-centre) parts of a posted entry: NATURLCTO 1 debit,
-- -1 credit.
CREATE TABLE LCTOGER (
  CODIGOEMPRESA INTEGER NOT NULL,
  CHAVEORIGEM VARCHAR(20) NOT NULL,
  SEQ INTEGER NOT NULL,
  ITEM INTEGER NOT NULL,
  CODIGOGERENCIAL BIGINT,
  NATURLCTO SMALLINT,
  VALORLCTOGER NUMERIC(18,2),
  CONSTRAINT PK_LCTOGER PRIMARY KEY (CODIGOEMPRESA, CHAVEORIGEM, SEQ, ITEM)
);

-- The last accounting transaction number of a company.
CREATE TABLE TRANSACAOCTB (
  CODIGOEMPRESA INTEGER NOT NULL,
  ULTIMATRANSACAO BIGINT,
  CONSTRAINT PK_TRANSACAOCTB PRIMARY KEY (CODIGOEMPRESA)
);

-- The consultation layout (code -1): the accounting consultation reads its
-- file back by column position, "|"-separated, one line per side of each
-- entry (a cost-centre line per share), after a header of the column names;
-- entries are kept apart per employee, third party, other company and event.
INSERT INTO LAYOUTARQCONTABILIZACAO (CODIGOLAYOUTCONTABILIZACAO, DESCRLAYOUT, NOMEARQ, FORMATOARQUIVO, TIPOARQ,
    CARACTERDELIMITATOR, NATUREZALCTOCREDITO, NATUREZALCTODEBITO, NATUREZALCTOPARTIDADOBRADA, CONSIDERARRATEIO,
    PARTIDADOBRADA, GERARCABSEPARADOLANC, LAYOUTCABECALHO, LAYOUTCABECALHOGERENCIAL, LAYOUTTRAILLER,
    LAYOUTTRAILLERGERENCIAL, LAYOUTRODAPE, LAYOUTRODAPEGERENCIAL, QTDECONTASLINHA)
  VALUES (-1, 'Consulta Contabilização', 'ConsultaContabil{EMPRESA}{COMPET}', 0, 2, '|', 'C', 'D', 'DC', 1, 0, 0,
'Campo=CodigoEmpresa;Sequencia=1;ValorFixo=CODIGOEMPRESA;CaracterPreenchimento=
Campo=RazaoSocialEmp;Sequencia=2;ValorFixo=NOMERAZAOSOCIALEMP;CaracterPreenchimento=
Campo=OrigemLancamento;Sequencia=3;ValorFixo=ORIGEM;CaracterPreenchimento=
Campo=CodigoFuncionario;Sequencia=4;ValorFixo=CODIGOCONTR;CaracterPreenchimento=
Campo=NomeFuncionario;Sequencia=5;ValorFixo=NOMECONTR;CaracterPreenchimento=
Campo=CodigoTerceiro;Sequencia=6;ValorFixo=CODIGOTERCEIRO;CaracterPreenchimento=
Campo=NomeTerceiro;Sequencia=7;ValorFixo=NOMETERCEIRO;CaracterPreenchimento=
Campo=CodigoOutraEmpLcto;Sequencia=8;ValorFixo=CODIGOOUTRAEMPRESA;CaracterPreenchimento=
Campo=RazaoSocialOutraEmpLcto;Sequencia=9;ValorFixo=NOMEOUTRAEMPRESA;CaracterPreenchimento=
Campo=CodigoLocalCtb;Sequencia=10;ValorFixo=LOCALCONTABIL;CaracterPreenchimento=
Campo=CodigoEvento;Sequencia=11;ValorFixo=CODIGOEVENTO;CaracterPreenchimento=
Campo=DescricaoEvento;Sequencia=12;ValorFixo=DESCEVENTO;CaracterPreenchimento=
Campo=TipoEvento;Sequencia=13;ValorFixo=TIPOEVENTO;CaracterPreenchimento=
Campo=TabelaContabil;Sequencia=14;ValorFixo=TABELACONTABIL;CaracterPreenchimento=
Campo=ValorLcto;Sequencia=15;ValorFixo=VALOREVENTO;SeparadorDecimal=.;CaracterPreenchimento=
Campo=CodigoOutEmp;Sequencia=16;ValorFixo=OUTRAEMPRESARATEIO;CaracterPreenchimento=
Campo=TabelaCtbDebito;Sequencia=17;ValorFixo=TIPOTABDEBITO;CaracterPreenchimento=
Campo=ContaDebito;Sequencia=18;ValorFixo=CONTADEBITO;CaracterPreenchimento=
Campo=DescricaoContaDebito;Sequencia=19;ValorFixo=DESCDEBITO;CaracterPreenchimento=
Campo=ValorLctoDebito;Sequencia=20;ValorFixo=VALORDEBITO;SeparadorDecimal=.;CaracterPreenchimento=
Campo=TabelaCtbCredito;Sequencia=21;ValorFixo=TIPOTABCREDITO;CaracterPreenchimento=
Campo=ContaCredito;Sequencia=22;ValorFixo=CONTACREDITO;CaracterPreenchimento=
Campo=DescricaoContaCredito;Sequencia=23;ValorFixo=DESCCREDITO;CaracterPreenchimento=
Campo=ValorLctoCredito;Sequencia=24;ValorFixo=VALORCREDITO;SeparadorDecimal=.;CaracterPreenchimento=
Campo=DescrHist;Sequencia=25;ValorFixo=COMPLEMENTO;CaracterPreenchimento=
Campo=CodigoCentroCusto;Sequencia=26;ValorFixo=CODIGOCC;CaracterPreenchimento=
Campo=ValorLctoCC;Sequencia=27;ValorFixo=VALORLCTOCC;SeparadorDecimal=.;CaracterPreenchimento=
Campo=CodigoHist;Sequencia=28;ValorFixo=HISTORICO;CaracterPreenchimento=
Campo=DescrLocalCtb;Sequencia=29;ValorFixo=INFOADD;CaracterPreenchimento=', NULL,
'Campo=CodigoEmpresa;Sequencia=1;CaracterPreenchimento=
Campo=RazaoSocialEmp;Sequencia=2;CaracterPreenchimento=
Campo=OrigemLancamento;Sequencia=3;CaracterPreenchimento=
Campo=CodigoFuncionario;Sequencia=4;CaracterPreenchimento=
Campo=NomeFuncionario;Sequencia=5;CaracterPreenchimento=
Campo=CodigoTerceiro;Sequencia=6;CaracterPreenchimento=
Campo=NomeTerceiro;Sequencia=7;CaracterPreenchimento=
Campo=CodigoOutraEmpLcto;Sequencia=8;CaracterPreenchimento=
Campo=RazaoSocialOutraEmpLcto;Sequencia=9;CaracterPreenchimento=
Campo=CodigoLocalCtb;Sequencia=10;CaracterPreenchimento=
Campo=CodigoEvento;Sequencia=11;CaracterPreenchimento=
Campo=DescricaoEvento;Sequencia=12;CaracterPreenchimento=
Campo=TipoEvento;Sequencia=13;CaracterPreenchimento=
Campo=TabelaContabil;Sequencia=14;CaracterPreenchimento=
Campo=ValorLcto;Sequencia=15;SeparadorDecimal=.;CaracterPreenchimento=
Campo=CodigoOutEmp;Sequencia=16;CaracterPreenchimento=
Campo=TabelaCtbDebito;Sequencia=17;CaracterPreenchimento=
Campo=ContaDebito;Sequencia=18;CaracterPreenchimento=
Campo=DescricaoContaDebito;Sequencia=19;CaracterPreenchimento=
Campo=ValorLctoDebito;Sequencia=20;SeparadorDecimal=.;CaracterPreenchimento=
Campo=TabelaCtbCredito;Sequencia=21;CaracterPreenchimento=
Campo=ContaCredito;Sequencia=22;CaracterPreenchimento=
Campo=DescricaoContaCredito;Sequencia=23;CaracterPreenchimento=
Campo=ValorLctoCredito;Sequencia=24;SeparadorDecimal=.;CaracterPreenchimento=
Campo=DescrHist;Sequencia=25;CaracterPreenchimento=
Campo=CodigoCentroCusto;Sequencia=26;CaracterPreenchimento=
Campo=ValorLctoCC;Sequencia=27;SeparadorDecimal=.;CaracterPreenchimento=
Campo=CodigoHist;Sequencia=28;CaracterPreenchimento=
Campo=DescrLocalCtb;Sequencia=29;CaracterPreenchimento=',
'Campo=CodigoEmpresa;Sequencia=1;CaracterPreenchimento=
Campo=RazaoSocialEmp;Sequencia=2;CaracterPreenchimento=
Campo=OrigemLancamento;Sequencia=3;CaracterPreenchimento=
Campo=CodigoFuncionario;Sequencia=4;CaracterPreenchimento=
Campo=NomeFuncionario;Sequencia=5;CaracterPreenchimento=
Campo=CodigoTerceiro;Sequencia=6;CaracterPreenchimento=
Campo=NomeTerceiro;Sequencia=7;CaracterPreenchimento=
Campo=CodigoOutraEmpLcto;Sequencia=8;CaracterPreenchimento=
Campo=RazaoSocialOutraEmpLcto;Sequencia=9;CaracterPreenchimento=
Campo=CodigoLocalCtb;Sequencia=10;CaracterPreenchimento=
Campo=CodigoEvento;Sequencia=11;CaracterPreenchimento=
Campo=DescricaoEvento;Sequencia=12;CaracterPreenchimento=
Campo=TipoEvento;Sequencia=13;CaracterPreenchimento=
Campo=TabelaContabil;Sequencia=14;CaracterPreenchimento=
Campo=ValorLcto;Sequencia=15;SeparadorDecimal=.;CaracterPreenchimento=
Campo=CodigoOutEmp;Sequencia=16;CaracterPreenchimento=
Campo=TabelaCtbDebito;Sequencia=17;CaracterPreenchimento=
Campo=ContaDebito;Sequencia=18;CaracterPreenchimento=
Campo=DescricaoContaDebito;Sequencia=19;CaracterPreenchimento=
Campo=ValorLctoCCDebito;Sequencia=20;SeparadorDecimal=.;CaracterPreenchimento=
Campo=TabelaCtbCredito;Sequencia=21;CaracterPreenchimento=
Campo=ContaCredito;Sequencia=22;CaracterPreenchimento=
Campo=DescricaoContaCredito;Sequencia=23;CaracterPreenchimento=
Campo=ValorLctoCCCredito;Sequencia=24;SeparadorDecimal=.;CaracterPreenchimento=
Campo=DescrHist;Sequencia=25;CaracterPreenchimento=
Campo=CodigoCentroCusto;Sequencia=26;CaracterPreenchimento=
Campo=ValorLctoCC;Sequencia=27;SeparadorDecimal=.;CaracterPreenchimento=
Campo=CodigoHist;Sequencia=28;CaracterPreenchimento=
Campo=DescrLocalCtb;Sequencia=29;CaracterPreenchimento=', NULL, NULL, 1);
