-- The RAIS declaration of a base year: the rows the RAIS data screen stores
-- and the questions the RAIS file asks.

-- One establishment row of the base year (Entregue '0' until delivered).
-- name: RaisReg1Ins  kind: model  dialect: any
-- params: AnoBase INTEGER, InscrEstab BIGINT, InscrCaepf VARCHAR(14), PrefixoEstab VARCHAR(2), NomeEstab VARCHAR(52), EnderEstab VARCHAR(40), NumeroEnder INTEGER, ComplEnder VARCHAR(21), Bairro VARCHAR(19), Cep INTEGER, CodigoMunicRais INTEGER, NomeMunic VARCHAR(30), SiglaEstado VARCHAR(2), DDDFone INTEGER, NumeroFone INTEGER, EMail VARCHAR(45), AtivFederal INTEGER, NaturJuridica INTEGER, Propriet SMALLINT, MesDataBase SMALLINT, TipoInscr INTEGER, CEIVincCNPJ BIGINT, PorteEmp SMALLINT, OptanteSimples SMALLINT, ParticPAT INTEGER, PorcServProp INTEGER, PorcAdmCozinha INTEGER, PorcRefConv INTEGER, PorcRefTransp INTEGER, PorcCestaAlim INTEGER, PorcAlimConv INTEGER, EncerAtiv SMALLINT, DataEncer DATE, CodigoEmpresa INTEGER, InscrFedMensSind BIGINT, ValorMensSind NUMERIC(18,2), InscrFedContrSind BIGINT, ValorContrSind NUMERIC(18,2), InscrFedTaxaAssist BIGINT, ValorTaxaAssist NUMERIC(18,2), InscrFedCustConfed BIGINT, ValorCustConfed NUMERIC(18,2), InscrFedCentralRecolhSind BIGINT, Sindicalizada SMALLINT, CentralRecolhSind SMALLINT, Entregue CHAR(1), TipoControlePonto VARCHAR(2)
INSERT INTO RAISREG1 (ANOBASE, INSCRESTAB, INSCRCAEPF, PREFIXOESTAB, NOMEESTAB, ENDERESTAB, NUMEROENDER, COMPLENDER, BAIRRO, CEP,
  CODIGOMUNICRAIS, NOMEMUNIC, SIGLAESTADO, DDDFONE, NUMEROFONE, EMAIL, ATIVFEDERAL, NATURJURIDICA, PROPRIET,
  MESDATABASE, TIPOINSCR, CEIVINCCNPJ, PORTEEMP, OPTANTESIMPLES, PARTICPAT, PORCSERVPROP, PORCADMCOZINHA,
  PORCREFCONV, PORCREFTRANSP, PORCCESTAALIM, PORCALIMCONV, ENCERATIV, DATAENCER, CODIGOEMPRESA,
  INSCRFEDMENSSIND, VALORMENSSIND, INSCRFEDCONTRSIND, VALORCONTRSIND, INSCRFEDTAXAASSIST, VALORTAXAASSIST,
  INSCRFEDCUSTCONFED, VALORCUSTCONFED, INSCRFEDCENTRALRECOLHSIND, SINDICALIZADA, CENTRALRECOLHSIND, ENTREGUE,
  TIPOCONTROLEPONTO)
VALUES (:AnoBase, :InscrEstab, :InscrCaepf, :PrefixoEstab, :NomeEstab, :EnderEstab, :NumeroEnder, :ComplEnder,
  :Bairro, :Cep, :CodigoMunicRais, :NomeMunic, :SiglaEstado, :DDDFone, :NumeroFone, :EMail, :AtivFederal,
  :NaturJuridica, :Propriet, :MesDataBase, :TipoInscr, :CEIVincCNPJ, :PorteEmp, :OptanteSimples, :ParticPAT,
  :PorcServProp, :PorcAdmCozinha, :PorcRefConv, :PorcRefTransp, :PorcCestaAlim, :PorcAlimConv, :EncerAtiv,
  :DataEncer, :CodigoEmpresa, :InscrFedMensSind, :ValorMensSind, :InscrFedContrSind, :ValorContrSind,
  :InscrFedTaxaAssist, :ValorTaxaAssist, :InscrFedCustConfed, :ValorCustConfed, :InscrFedCentralRecolhSind,
  :Sindicalizada, :CentralRecolhSind, :Entregue, :TipoControlePonto)

-- One declared contract row of an establishment row.
-- name: RaisReg2Ins  kind: model  dialect: any
-- params: AnoBase INTEGER, InscrEstab BIGINT, PrefixoEstab VARCHAR(2), PisPasep BIGINT, NomeEmpreg VARCHAR(52), DataNasc DATE, Nacionalidade INTEGER, AnoChegada INTEGER, GrauInstr INTEGER, CPFEmpreg BIGINT, CTPSNumeroSerie VARCHAR(13), DataAdmTransf DATE, TipoAdmRais SMALLINT, SalarioContr NUMERIC(18,2), TipoSalarioContr SMALLINT, HorasSem SMALLINT, CBO VARCHAR(10), TipoVinculo VARCHAR(2), CodigoDeslig SMALLINT, DataDeslig DATE, RemunJan NUMERIC(18,2), RemunFev NUMERIC(18,2), RemunMar NUMERIC(18,2), RemunAbr NUMERIC(18,2), RemunMai NUMERIC(18,2), RemunJun NUMERIC(18,2), RemunJul NUMERIC(18,2), RemunAgo NUMERIC(18,2), RemunSet NUMERIC(18,2), RemunOut NUMERIC(18,2), RemunNov NUMERIC(18,2), RemunDez NUMERIC(18,2), Adto13 NUMERIC(18,2), MesAdto13 SMALLINT, ParcFinal13 NUMERIC(18,2), MesParcelaFinal13 SMALLINT, RacaCor SMALLINT, DefFisica INTEGER, Alvara INTEGER, AvisoInden NUMERIC(18,2), Sexo INTEGER, PrimAfast INTEGER, InicPrimAfast DATE, FimPrimAfast DATE, SegAfast INTEGER, InicSegAfast DATE, FimSegAfast DATE, TercAfast INTEGER, InicTercAfast DATE, FimTercAfast DATE, DiasAfast INTEGER, SalarioMinimo NUMERIC(18,2), CodigoEmpresa INTEGER, CodigoFuncContr INTEGER, Seq INTEGER, FeriasInden NUMERIC(18,2), ValorHoraExtInden NUMERIC(18,2), MesesHoraExtInden SMALLINT, ValorAcresDataBase NUMERIC(18,2), MesesAcresDataBase SMALLINT, ValorOutroAcres NUMERIC(18,2), MesesOutroAcres SMALLINT, ValorMultaFGTS NUMERIC(18,2), InscrFedMensSind1 BIGINT, ValorMensSind1 NUMERIC(18,2), InscrFedMensSind2 BIGINT, ValorMensSind2 NUMERIC(18,2), InscrFedContrSind BIGINT, ValorContrSind NUMERIC(18,2), InscrFedTaxaAssist BIGINT, ValorTaxaAssist NUMERIC(18,2), InscrFedCustConfed BIGINT, ValorCustConfed NUMERIC(18,2), CodigoMunicTrab INTEGER, HorasTrabJan INTEGER, HorasTrabFev INTEGER, HorasTrabMar INTEGER, HorasTrabAbr INTEGER, HorasTrabMai INTEGER, HorasTrabJun INTEGER, HorasTrabJul INTEGER, HorasTrabAgo INTEGER, HorasTrabSet INTEGER, HorasTrabOut INTEGER, HorasTrabNov INTEGER, HorasTrabDez INTEGER, Sindicalizado SMALLINT, TrabalhoParcial CHAR(1), TeleTrabalho CHAR(1), TrabalhoIntermitente CHAR(1), VinculoAprendizGravida CHAR(1), MatriculaeSocial VARCHAR(30), CategeSocial SMALLINT
INSERT INTO RAISREG2 (ANOBASE, INSCRESTAB, PREFIXOESTAB, PISPASEP, NOMEEMPREG, DATANASC, NACIONALIDADE, ANOCHEGADA, GRAUINSTR,
  CPFEMPREG, CTPSNUMEROSERIE, DATAADMTRANSF, TIPOADMRAIS, SALARIOCONTR, TIPOSALARIOCONTR, HORASSEM, CBO,
  TIPOVINCULO, CODIGODESLIG, DATADESLIG, REMUNJAN, REMUNFEV, REMUNMAR, REMUNABR, REMUNMAI, REMUNJUN, REMUNJUL,
  REMUNAGO, REMUNSET, REMUNOUT, REMUNNOV, REMUNDEZ, ADTO13, MESADTO13, PARCFINAL13, MESPARCELAFINAL13, RACACOR,
  DEFFISICA, ALVARA, AVISOINDEN, SEXO, PRIMAFAST, INICPRIMAFAST, FIMPRIMAFAST, SEGAFAST, INICSEGAFAST,
  FIMSEGAFAST, TERCAFAST, INICTERCAFAST, FIMTERCAFAST, DIASAFAST, SALARIOMINIMO, CODIGOEMPRESA, CODIGOFUNCCONTR,
  SEQ, FERIASINDEN, VALORHORAEXTINDEN, MESESHORAEXTINDEN, VALORACRESDATABASE, MESESACRESDATABASE,
  VALOROUTROACRES, MESESOUTROACRES, VALORMULTAFGTS, INSCRFEDMENSSIND1, VALORMENSSIND1, INSCRFEDMENSSIND2,
  VALORMENSSIND2, INSCRFEDCONTRSIND, VALORCONTRSIND, INSCRFEDTAXAASSIST, VALORTAXAASSIST, INSCRFEDCUSTCONFED,
  VALORCUSTCONFED, CODIGOMUNICTRAB, HORASTRABJAN, HORASTRABFEV, HORASTRABMAR, HORASTRABABR, HORASTRABMAI,
  HORASTRABJUN, HORASTRABJUL, HORASTRABAGO, HORASTRABSET, HORASTRABOUT, HORASTRABNOV, HORASTRABDEZ,
  SINDICALIZADO, TRABALHOPARCIAL, TELETRABALHO, TRABALHOINTERMITENTE, VINCULOAPRENDIZGRAVIDA, MATRICULAESOCIAL,
  CATEGESOCIAL)
VALUES (:AnoBase, :InscrEstab, :PrefixoEstab, :PisPasep, :NomeEmpreg, :DataNasc, :Nacionalidade, :AnoChegada,
  :GrauInstr, :CPFEmpreg, :CTPSNumeroSerie, :DataAdmTransf, :TipoAdmRais, :SalarioContr, :TipoSalarioContr,
  :HorasSem, :CBO, :TipoVinculo, :CodigoDeslig, :DataDeslig, :RemunJan, :RemunFev, :RemunMar, :RemunAbr,
  :RemunMai, :RemunJun, :RemunJul, :RemunAgo, :RemunSet, :RemunOut, :RemunNov, :RemunDez, :Adto13, :MesAdto13,
  :ParcFinal13, :MesParcelaFinal13, :RacaCor, :DefFisica, :Alvara, :AvisoInden, :Sexo, :PrimAfast,
  :InicPrimAfast, :FimPrimAfast, :SegAfast, :InicSegAfast, :FimSegAfast, :TercAfast, :InicTercAfast,
  :FimTercAfast, :DiasAfast, :SalarioMinimo, :CodigoEmpresa, :CodigoFuncContr, :Seq, :FeriasInden,
  :ValorHoraExtInden, :MesesHoraExtInden, :ValorAcresDataBase, :MesesAcresDataBase, :ValorOutroAcres,
  :MesesOutroAcres, :ValorMultaFGTS, :InscrFedMensSind1, :ValorMensSind1, :InscrFedMensSind2, :ValorMensSind2,
  :InscrFedContrSind, :ValorContrSind, :InscrFedTaxaAssist, :ValorTaxaAssist, :InscrFedCustConfed,
  :ValorCustConfed, :CodigoMunicTrab, :HorasTrabJan, :HorasTrabFev, :HorasTrabMar, :HorasTrabAbr, :HorasTrabMai,
  :HorasTrabJun, :HorasTrabJul, :HorasTrabAgo, :HorasTrabSet, :HorasTrabOut, :HorasTrabNov, :HorasTrabDez,
  :Sindicalizado, :TrabalhoParcial, :TeleTrabalho, :TrabalhoIntermitente, :VinculoAprendizGravida,
  :MatriculaeSocial, :CategeSocial)
