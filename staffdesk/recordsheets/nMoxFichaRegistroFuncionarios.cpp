// The head of the record sheet (cdsFuncionarios) and the person's photo.
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Dicionario.h"
#include "staffdesk/recordsheets/FichaRegistroInterno.h"
#include "staffdesk/recordsheets/nMoxDPFichaRegistroBase.h"

using namespace pl;
using ficha::TnCampoFicha;

namespace {

using C = TnCampoFicha;
// Shorthand for the fourth member of the layout rows below. Rows that leave it out are read as
// optional; a row that wants a caption without being required has to write false explicitly, as
// MATRICULAESOCIAL does, because the caption comes after the flag.
constexpr bool R = true;  // required

// Layout of the main dataset: name, type, size, required flag, caption. ParesFuncionario matches
// these names with the column names of kSqlFuncionarios, so a rename has to be made in both
// places. An optional field the query does not return, such as RECIBO, is simply left null by the
// copy, but a required one without a column would stop the load at its first row. The captions of
// required fields also end up in the message of CopiarLinhaFuncionario.
const C kFuncionarios[] = {
    {"CODIGOEMPRESA", ftSmallint, 0, R, "Empresa"},
    {"CODIGOESTAB", ftSmallint, 0, R, "Estabelecimento"},
    {"CODIGOFUNCCONTR", ftInteger, 0, R, "Funcionário"},
    {"NOMEFUNC", ftString, 50, R, "Nome"},
    {"DATANASC", ftDate, 0, R, "Data de Nascimento"},
    {"SIGLAESTADONASC", ftString, 2},
    {"NACIONALIDADE", ftString, 100, R, "Nacionalidade"},
    {"SEXO", ftString, 40, R, "Sexo"},
    {"DESCRTIPOLOGRAD", ftString, 60},
    {"ENDERFUNC", ftString, 60},
    {"NUMEROENDER", ftInteger},
    {"COMPLENDER", ftString, 100},
    {"BAIRROFUNC", ftString, 30},
    {"SIGLAESTADO", ftString, 2},
    {"CODIGOMUNIC", ftInteger},
    {"CEPFUNC", ftString, 10},
    {"MATRICULAESOCIAL", ftString, 30, false, "Matrícula eSocial"},
    {"CPFFUNC", ftString, 14},
    {"NUMERORG", ftString, 20},
    {"ComplRG", ftString, 20, false, "Complemento RG"},
    {"SIGLAORGAOEMISSOR", ftString, 10},
    {"SIGLAESTADORG", ftString, 2},
    {"EMISSRG", ftDate},
    {"NUMEROCTPS", ftString, 20},
    {"SERIECTPS", ftString, 5},
    {"SIGLAESTADOCTPS", ftString, 2},
    {"ExpedCTPS", ftString, 15},
    {"PISFUNC", ftString, 14},
    {"DATACADPIS", ftDate},
    {"GRAUINSTR", ftString, 80, R, "Grau de Instrução"},
    {"CNHFUNC", ftString, 15},
    {"CATEGCNH", ftString, 3},
    {"VALIDCNH", ftDate},
    {"CODIGOCONSELHO", ftInteger},
    {"NUMEROREGIST", ftString, 15},
    {"DATACHEGADA", ftDate},
    {"TIPOVISTO", ftString, 60},
    {"CARTRNE", ftString, 20},
    {"VALIDRNE", ftDate},
    {"DATAADM", ftDate, 0, R, "Data de Admissão"},
    {"DATAOPCAOFGTS", ftDate},
    {"PERPGTO", ftString, 80, R, "Período de Pagamento"},
    {"DATADEM", ftDate},
    {"CONTAFGTS", ftLargeint},
    {"NOMEPAI", ftString, 100},
    {"NOMEMAE", ftString, 100},
    {"NomeSocial", ftString, 70},
    {"NOMEFANTASIA", ftString, 100},
    {"INSCRFEDERAL", ftString, 18, R, "Inscrição Federal do Estabelecimento"},
    {"CODIGOATIVFEDERAL", ftString, 9, R, "Atividade Federal do Estabelecimento"},
    {"LOGRADESTAB", ftString, 9},
    {"ENDERECOESTAB", ftString, 40},
    {"NUMENDERESTAB", ftInteger},
    {"ComplEnderestab", ftString, 50},
    {"BAIRROENDERESTAB", ftString, 50},
    {"SIGLAESTADOESTAB", ftString, 2},
    {"CEPENDERESTAB", ftString, 10},
    {"CODIGOBANCOFGTS", ftInteger},
    {"NUMEROAGENCIAFGTS", ftString, 9},
    {"MUNESTMUNIC", ftString, 50},
    {"MUNFUNCNASCMUNIC", ftString, 50},
    {"MUNFUNCMUNIC", ftString, 50},
    {"NOMECONSELHO", ftString, 50},
    {"CODIGOCARGO", ftInteger},
    {"DESCRCARGO", ftString, 30, R, "Cargo"},
    {"VALORSAL", ftBCD, 2, R, "Salário"},
    {"PercInsalub", ftBCD, 2},
    {"TIPOSALARIO", ftString, 20},
    {"PercPericul", ftBCD, 2},
    {"DATAHORACADASTRO", ftDate},
    {"funDiaContrExp", ftInteger},
    {"funDiaProrrogContrExp", ftInteger},
    {"ageNomeAgencia", ftString, 20},
    {"rCodigoCausaDem", ftString, 20},
    {"cdDescrCausaDem", ftString, 20},
    {"rTipoAviso", ftInteger},
    {"rDataAviso", ftDateTime},
    {"rDiasAvisoTrab", ftInteger},
    {"rDiasAvisoInd", ftInteger},
    {"rDiasAvReav", ftInteger},
    {"NomeMunic", ftString, 20},
    {"PASSAPNUMERO", ftString, 20},
    {"PASSAPSIGLAESTADO", ftString, 20},
    {"funPassapNomeEstado", ftString, 20},
    {"funPassapEmissao", ftString, 20},
    {"funPassapValidade", ftString, 20},
    {"funPassapPaisEmissao", ftString, 20},
    {"funRICNumero", ftString, 20},
    {"funRICSiglaEstado", ftString, 20},
    {"funRICNomeEstado", ftString, 20},
    {"funRICMunic", ftString, 20},
    {"funRICNomeMunic", ftString, 20},
    {"funRICOrgaoEmissor", ftString, 20},
    {"funRICDataExped", ftString, 20},
    {"rInicioContagem", ftString, 20},
    {"FICHAREG", ftInteger},
    {"CLASSIFORGAN", ftString, 20, R, "Classificação do Organograma"},
    {"DESCRORGAN", ftString, 30, R, "Organograma"},
    {"CodigoEscala", ftInteger},
    {"DESCRESCALA", ftString, 30, R, "Escala"},
    {"NomeBancoFGTS", ftString, 60},
    {"NOMEAGENCIAFGTS", ftString, 60},
    {"RACACOR", ftString, 60, R, "Raça/Cor"},
    {"CBO", ftString, 6, R, "CBO do Cargo"},
    {"TITELEIT", ftString, 13},
    {"ZONATITELEIT", ftSmallint},
    {"SECAOTITELEIT", ftSmallint},
    {"PAISORIGEM", ftString, 30},
    {"NOMEPAIS", ftString, 30},
    {"PORTNATNUMERO", ftInteger},
    {"PORTNATDATA", ftDate},
    {"funCertCivilTipo", ftString, 30},
    {"funCertCivilCartorio", ftString, 30},
    {"funCertCivilEmissao", ftDate},
    {"funCertCivilTermo", ftString, 30},
    {"funCertCivilFolha", ftInteger},
    {"funFormaCalculo", ftInteger},
    {"funCertCivilLivro", ftString, 30},
    {"funCertCivilSiglaEstado", ftString, 2},
    {"NomeEstado", ftString, 20},
    {"CERTCIVILMUNIC", ftString, 20},
    {"DDDFone", ftString, 3},
    {"FunFoneFunc", ftString, 15},
    {"FunRamalFunc", ftString, 5},
    {"DDDCelular", ftString, 3},
    {"FunCelFunc", ftString, 15},
    {"DataHoraCadast", ftDate},
    {"CodigoTipoContr", ftInteger},
    {"TipoContr", ftString, 5},
    {"DataTransf", ftDate},
    {"CODIGOFUNCPESSOA", ftInteger, 0, R, "Pessoa"},
    {"NOMEEMPRESA", ftString, 100, R, "Nome da Empresa"},
    {"NOMEESTAB", ftString, 100, R, "Nome do Estabelecimento"},
    // The establishment's state code, under the name stored layouts read.
    {"NOMEMUNICESTAB", ftString, 60, R, "Estado do Estabelecimento"},
    {"OPTANTEFGTS", ftString, 5, R, "Optante FGTS"},
    {"MODOPGTO", ftString, 60, R, "Modo de Pagamento"},
    {"NOMECONJUGE", ftString, 100},
    {"ESTADOCIVIL", ftString, 60, R, "Estado Civil"},
    {"NATURALIDADE", ftString, 40},
    {"SIGLAESTADONATURALIDADE", ftString, 2},
    {"NOMEMUNICFUNC", ftString, 40},
    {"NumeroInscrINSS", ftString, 16},
    {"EXPEDICAOCNH", ftDate},
    {"CARTRESERV", ftString, 20},
    {"CATEGCARTRESERV", ftString, 3},
    {"NOMEBANCO", ftString, 30},
    {"NUMEROCONTA", ftString, 30},
    {"DIGITOCONTA", ftString, 2},
    {"NUMEROAGENCIA", ftInteger},
    {"NOMESIND", ftString, 50},
    {"DATAREGIST", ftDate},
    {"PercInNatura", ftBCD, 2},
    {"SiglaEstadoFunc", ftString, 2},
    {"RECIBO", ftString, 36},
    {"TMPRESID", ftInteger},
    // The passport's issuing body and issuing country, for the employee page.
    {"PASSAPORGAOEMISSOR", ftString, 10},
    {"PASSAPPAISEMISSOR", ftString, 60},
};

// Layout of the photo dataset, with the same three columns that CarregarFoto selects. Company and
// contract are required because they tie a photo to its main row; the picture itself may be null.
// No captions are given, as the missing-field message searches only kFuncionarios.
const C kFoto[] = {
    {"CODIGOEMPRESA", ftSmallint, 0, R},
    {"CODIGOFUNCCONTR", ftInteger, 0, R},
    {"FOTOFUNC", ftBlob},
};

// The main query; %1:s is the condition on the location rows.
constexpr const char* kSqlFuncionarios =
    "SELECT FC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, FP.DATANASC, "
    "FP.SIGLAESTADONASC, "
    "FP.NACIONALIDADE, FP.SEXO, TL.DESCRTIPOLOGR AS DESCRTIPOLOGRAD, FP.ENDERECO AS ENDERFUNC, "
    "FP.NUMEROENDER, "
    "FP.COMPLENDER, FP.BAIRRO AS BAIRROFUNC, FP.SIGLAESTADO, FP.CODIGOMUNIC, FP.CEP AS CEPFUNC, "
    "FC.MATRICULAESOCIAL, FP.CPFFUNC, FP.NUMERORG, FP.COMPLRG, OM.SIGLAORGAOEMISSOR, FP.SIGLAESTADORG, "
    "FP.EMISSRG, FTD.NUMEROCTPS, FTD.SERIECTPS, FTD.SIGLAESTADOCTPS, FTD.EXPEDCTPS, FP.PISFUNC, "
    "FP.DATACADPIS, "
    "FP.GRAUINSTR, FP.CNHFUNC, FP.CATEGCNH, FP.VALIDCNH, FP.CODIGOCONSELHO, FP.NUMEROREGIST, FP.DATACHEGADA, "
    "FP.TIPOVISTO, FP.CARTRNE, FP.VALIDRNE, FC.DATAADM, FC.DATAOPCAOFGTS, FC.PERPGTO, FC.DATADEM, "
    "FC.CONTAFGTS, "
    "DA.NOMEDEPEND AS NOMEPAI, DB.NOMEDEPEND AS NOMEMAE, FP.NOMESOCIAL, ES.NOMEFANTASIA, ES.INSCRFEDERAL, "
    "ES.CODIGOATIVFEDERAL, TLE.DESCRTIPOLOGR AS LOGRADESTAB, ES.ENDERESTAB AS ENDERECOESTAB, "
    "ES.NUMENDERESTAB, "
    "ES.COMPLENDERESTAB, ES.BAIRROENDERESTAB, M.SIGLAESTADO AS SIGLAESTADOESTAB, ES.CEPENDERESTAB, "
    "CFGESTAB.CODIGOBANCOFGTS, CFGESTAB.NUMEROAGENCIAFGTS, M.NOMEMUNIC AS MUNESTMUNIC, "
    "MN.NOMEMUNIC AS MUNFUNCNASCMUNIC, ME.NOMEMUNIC AS MUNFUNCMUNIC, CP.NOMECONSELHO, FG.CODIGOCARGO, "
    "C.DESCRCARGO, FR.VALORSAL, FA.PERCINSALUB, FR.TIPOSALARIO, FA.PERCPERICUL, FC.DIACONTREXP AS "
    "FUNDIACONTREXP, "
    "FC.DIAPRORROGCONTREXP AS FUNDIAPRORROGCONTREXP, AGE.NOMEAGENCIA AS AGENOMEAGENCIA, "
    "R.CODIGOCAUSA AS RCODIGOCAUSADEM, CD.DESCRCAUSA AS CDDESCRCAUSADEM, R.AVISOPREVIO AS RTIPOAVISO, "
    "R.DATAAVISOPREVIO AS RDATAAVISO, R.DIASAVISOTRAB AS RDIASAVISOTRAB, R.DIASAVINDEN AS RDIASAVISOIND, "
    "R.DIASAVISOREAVIDO AS RDIASAVREAV, MCC.NOMEMUNIC AS NOMEMUNIC, FP.PASSAPNUMERO, FP.PASSAPSIGLAESTADO, "
    "EP.NOMEESTADO AS FUNPASSAPNOMEESTADO, FP.PASSAPEMISSAO AS FUNPASSAPEMISSAO, "
    "FP.PASSAPVALIDADE AS FUNPASSAPVALIDADE, FP.PASSAPPAISEMISSAO AS FUNPASSAPPAISEMISSAO, "
    "FP.RICNUMERO AS FUNRICNUMERO, FP.RICSIGLAESTADO AS FUNRICSIGLAESTADO, ER.NOMEESTADO AS "
    "FUNRICNOMEESTADO, "
    "FP.RICMUNIC AS FUNRICMUNIC, MR.NOMEMUNIC AS FUNRICNOMEMUNIC, OERIC.SIGLAORGAOEMISSOR AS "
    "FUNRICORGAOEMISSOR, "
    "FP.RICDATAEXPED AS FUNRICDATAEXPED, R.INICIOCONTAGEM AS RINICIOCONTAGEM, FL.FICHAREG, FL.CLASSIFORGAN, "
    "O.DESCRORGAN, EL.CODIGOESCALA, EL.DESCRESCALA, BBB.NOMEBANCO AS NOMEBANCOFGTS, FP.RACACOR, C.CBO, "
    "FP.TITELEIT, FP.ZONATITELEIT, FP.SECAOTITELEIT, FP.PAISORIGEM, PO.NOMEPAIS, FP.PORTNATNUMERO, "
    "FP.PORTNATDATA, FP.CERTCIVILTIPO AS FUNCERTCIVILTIPO, FP.CERTCIVILCARTORIO AS FUNCERTCIVILCARTORIO, "
    "FP.CERTCIVILEMISSAO AS FUNCERTCIVILEMISSAO, FP.CERTCIVILTERMO AS FUNCERTCIVILTERMO, "
    "FP.CERTCIVILFOLHA AS FUNCERTCIVILFOLHA, FC.FORMACALCULO AS FUNFORMACALCULO, "
    "FP.CERTCIVILLIVRO AS FUNCERTCIVILLIVRO, FP.CERTCIVILSIGLAESTADO AS FUNCERTCIVILSIGLAESTADO, "
    "ECC.NOMEESTADO AS NOMEESTADO, FP.CERTCIVILMUNIC, FP.DDDFONE, FP.NUMEROFONE AS FUNFONEFUNC, "
    "FP.RAMALFONE AS FUNRAMALFUNC, FP.DDDCELULAR, FP.NUMEROCELULAR AS FUNCELFUNC, FL.DATAHORACADAST, "
    "FC.CODIGOTIPOCONTR, TC.TIPOCONTR, FL.DATATRANSF, FC.CODIGOFUNCPESSOA, E.NOMEEMPRESA, ES.NOMEESTAB, "
    "ES.SIGLAESTADO AS NOMEMUNICESTAB, FC.OPTANTEFGTS, FC.MODOPGTO, DC.NOMEDEPEND AS NOMECONJUGE, "
    "FP.ESTADOCIVIL, MN.SIGLAESTADO AS SIGLAESTADONATURALIDADE, FC.NUMEROINSCRINSS, FP.EXPEDICAOCNH, "
    "FP.CARTRESERV, FP.CATEGCARTRESERV, B.NOMEBANCO, FC.NUMEROCONTA, FC.DIGITOCONTA, FC.NUMEROAGENCIA, "
    "S.NOMESIND, FP.DATAREGIST, FA.PERCINNATURA, ME.SIGLAESTADO AS SIGLAESTADOFUNC, FP.TMPRESID, "
    "OEPASS.SIGLAORGAOEMISSOR AS PASSAPORGAOEMISSOR, PP.NOMEPAIS AS PASSAPPAISEMISSOR "
    "FROM FUNCCONTRATO FC "
    "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
    "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
    "JOIN EMPRESA E ON E.CODIGOEMPRESA = FC.CODIGOEMPRESA "
    "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "AND FL.TIPOTRANSF = 1 %1:s "
    "LEFT JOIN (SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, MAX(DATAINICIAL) AS DATAINICIAL FROM FUNCCTPS "
    "GROUP BY CODIGOEMPRESA, CODIGOFUNCCONTR) FCTD ON FCTD.CODIGOEMPRESA = FC.CODIGOEMPRESA "
    "AND FCTD.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "LEFT JOIN FUNCCTPS FTD ON FTD.CODIGOEMPRESA = FCTD.CODIGOEMPRESA AND FTD.CODIGOFUNCCONTR = "
    "FCTD.CODIGOFUNCCONTR AND FTD.DATAINICIAL = FCTD.DATAINICIAL "
    "JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = FC.CODIGOEMPRESA AND O.CODIGOESTAB = FL.CODIGOESTAB "
    "AND O.CLASSIFORGAN = FL.CLASSIFORGAN "
    "JOIN ESTAB ES ON ES.CODIGOESTAB = FL.CODIGOESTAB AND ES.CODIGOEMPRESA = FC.CODIGOEMPRESA "
    "JOIN TIPOLOGRADOURO TLE ON TLE.CODIGOTIPOLOGR = ES.CODIGOTIPOLOGR "
    "JOIN FUNCCARGO FG ON FG.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FG.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "AND FG.DATAINICIAL <= FL.DATATRANSF AND NOT EXISTS (SELECT 1 FROM FUNCCARGO FGA WHERE FGA.CODIGOEMPRESA "
    "= "
    "FC.CODIGOEMPRESA AND FGA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FGA.DATAINICIAL > FG.DATAINICIAL "
    "AND FGA.DATAINICIAL <= FL.DATATRANSF) "
    "JOIN CARGO C ON C.CODIGOCARGO = FG.CODIGOCARGO "
    "JOIN FUNCSALARIO FR ON FR.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FR.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "AND FR.DATAINICIAL <= FL.DATATRANSF AND NOT EXISTS (SELECT 1 FROM FUNCSALARIO FRA WHERE "
    "FRA.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA AND FRA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FRA.DATAINICIAL > FR.DATAINICIAL "
    "AND FRA.DATAINICIAL <= FL.DATATRANSF) "
    "JOIN MUNICIPIO M ON M.CODIGOMUNIC = ES.CODIGOMUNIC AND M.SIGLAESTADO = ES.SIGLAESTADO "
    "JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "AND FE.DATAINICIAL <= FL.DATATRANSF AND NOT EXISTS (SELECT 1 FROM FUNCESCALA FEA WHERE "
    "FEA.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA AND FEA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FEA.DATAINICIAL > FE.DATAINICIAL "
    "AND FEA.DATAINICIAL <= FL.DATATRANSF) "
    "JOIN ESCALA EL ON EL.CODIGOESCALA = FE.CODIGOESCALA "
    "LEFT JOIN MUNICIPIO MN ON MN.SIGLAESTADO = FP.SIGLAESTADONASC AND MN.CODIGOMUNIC = FP.CODIGOMUNICNASC "
    "LEFT JOIN MUNICIPIO ME ON ME.SIGLAESTADO = FP.SIGLAESTADO AND ME.CODIGOMUNIC = FP.CODIGOMUNIC "
    "LEFT JOIN DEPENDENTE DA ON DA.CODIGOEMPRESA = FC.CODIGOEMPRESA AND DA.CODIGOFUNCCONTR = "
    "FC.CODIGOFUNCCONTR "
    "AND DA.PARENTESCO = 3 AND DA.SEXO = '1' "
    "LEFT JOIN DEPENDENTE DB ON DB.CODIGOEMPRESA = FC.CODIGOEMPRESA AND DB.CODIGOFUNCCONTR = "
    "FC.CODIGOFUNCCONTR "
    "AND DB.PARENTESCO = 3 AND DB.SEXO = '2' "
    "LEFT JOIN DEPENDENTE DC ON DC.CODIGOEMPRESA = FC.CODIGOEMPRESA AND DC.CODIGOFUNCCONTR = "
    "FC.CODIGOFUNCCONTR "
    "AND DC.PARENTESCO = 2 "
    "LEFT JOIN TIPOLOGRADOURO TL ON TL.CODIGOTIPOLOGR = FP.CODIGOTIPOLOGR "
    "LEFT JOIN CFGESTABMOX CFGESTAB ON CFGESTAB.CODIGOEMPRESA = FC.CODIGOEMPRESA "
    "AND CFGESTAB.CODIGOESTAB = FL.CODIGOESTAB "
    "LEFT JOIN BANCO BBB ON BBB.CODIGOBANCO = CFGESTAB.CODIGOBANCOFGTS "
    "LEFT JOIN AGENCIA AGE ON AGE.CODIGOBANCO = CFGESTAB.CODIGOBANCOFGTS "
    "AND AGE.NUMEROAGENCIA = CFGESTAB.NUMEROAGENCIAFGTS "
    "LEFT JOIN ESTADO ECC ON ECC.SIGLAESTADO = FP.CERTCIVILSIGLAESTADO "
    "LEFT JOIN MUNICIPIO MCC ON MCC.SIGLAESTADO = ECC.SIGLAESTADO AND MCC.CODIGOMUNIC = FP.CERTCIVILMUNIC "
    "LEFT JOIN PAIS PO ON PO.CODIGOPAIS = FP.PAISORIGEM "
    "LEFT JOIN ESTADO ER ON ER.SIGLAESTADO = FP.RICSIGLAESTADO "
    "LEFT JOIN MUNICIPIO MR ON MR.SIGLAESTADO = ER.SIGLAESTADO AND MR.CODIGOMUNIC = FP.RICMUNIC "
    "LEFT JOIN RESCISAO R ON R.CODIGOEMPRESA = FC.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "AND R.COMPLEMENTAR = 1 "
    "LEFT JOIN CAUSADEMISSAO CD ON CD.CODIGOCAUSA = R.CODIGOCAUSA "
    "LEFT JOIN (SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, MAX(DATAINICIAL) AS DATAINICIAL FROM FUNCADICIONAL "
    "GROUP BY CODIGOEMPRESA, CODIGOFUNCCONTR) FADS ON FADS.CODIGOEMPRESA = FC.CODIGOEMPRESA "
    "AND FADS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FADS.DATAINICIAL <= FL.DATATRANSF "
    "LEFT JOIN FUNCADICIONAL FA ON FA.CODIGOEMPRESA = FADS.CODIGOEMPRESA AND FA.CODIGOFUNCCONTR = "
    "FADS.CODIGOFUNCCONTR AND FA.DATAINICIAL = FADS.DATAINICIAL "
    "LEFT JOIN ORGAOEMISSOR OM ON OM.CODIGOORGAOEMISSOR = FP.CODIGOORGAOEMISSORRG "
    "LEFT JOIN ORGAOEMISSOR OEPASS ON OEPASS.CODIGOORGAOEMISSOR = FP.CODIGOORGAOEMISSORPASPORT "
    "LEFT JOIN ORGAOEMISSOR OERIC ON OERIC.CODIGOORGAOEMISSOR = FP.CODIGOORGAOEMISSORRIC "
    "LEFT JOIN PAIS PP ON PP.CODIGOPAIS = FP.PASSAPPAISEMISSAO "
    "LEFT JOIN ESTADO EP ON EP.SIGLAESTADO = FP.PASSAPSIGLAESTADO "
    "LEFT JOIN BANCO B ON B.CODIGOBANCO = FC.CODIGOBANCO "
    "JOIN CFGESTABMOX CFG ON CFG.CODIGOEMPRESA = FL.CODIGOEMPRESA AND CFG.CODIGOESTAB = FL.CODIGOESTAB "
    "JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = "
    "FC.CODIGOFUNCCONTR "
    "AND FS.DATAINICIAL <= FL.DATATRANSF AND NOT EXISTS (SELECT 1 FROM FUNCSINDICATO FSA WHERE "
    "FSA.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA AND FSA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FSA.DATAINICIAL > FS.DATAINICIAL "
    "AND FSA.DATAINICIAL <= FL.DATATRANSF) "
    "JOIN SINDICATO S ON S.CODIGOSIND = FS.CODIGOSIND "
    "LEFT JOIN CONSELHOPROFIS CP ON CP.CODIGOCONSELHO = FP.CODIGOCONSELHO "
    "%0:s";

// The keys of the location rows of the selection; %1:s and %0:s as in the
// main query.
constexpr const char* kSqlChavesLocaisFicha =
    "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FL.DATATRANSF "
    "FROM FUNCCONTRATO FC "
    "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "AND FL.TIPOTRANSF = 1 %1:s "
    "%0:s";

// The location rows of the selection with what the main query's inner joins
// need at the location date; %1:s and %0:s as in the main query.
constexpr const char* kSqlLocaisFicha =
    "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FL.DATATRANSF, "
    "(SELECT COUNT(*) FROM FUNCCARGO X JOIN CARGO Y ON Y.CODIGOCARGO = X.CODIGOCARGO WHERE X.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.DATAINICIAL <= FL.DATATRANSF) AS TEMCARGO, "
    "(SELECT COUNT(*) FROM FUNCSALARIO X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = "
    "FC.CODIGOFUNCCONTR AND X.DATAINICIAL <= FL.DATATRANSF) AS TEMSALARIO, "
    "(SELECT COUNT(*) FROM FUNCESCALA X JOIN ESCALA Y ON Y.CODIGOESCALA = X.CODIGOESCALA WHERE X.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.DATAINICIAL <= FL.DATATRANSF) AS TEMESCALA, "
    "(SELECT COUNT(*) FROM FUNCSINDICATO X JOIN SINDICATO Y ON Y.CODIGOSIND = X.CODIGOSIND WHERE X.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.DATAINICIAL <= FL.DATATRANSF) AS TEMSINDICATO "
    "FROM FUNCCONTRATO FC "
    "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "AND FL.TIPOTRANSF = 1 %1:s "
    "%0:s";

// Narrows the selection to the earliest location row of each contract: with transfers on
// 01/03/2019 and 10/06/2021 only the 2019 row passes. It starts with AND because it continues the
// ON clause of the FUNCLOCAL join, and it relies on the aliases FC and FL, which all three queries
// define. The subselect repeats TIPOTRANSF = 1; without it an earlier row of another type could
// supply the minimum, and the contract would match no row at all. Two rows sharing the earliest
// date both pass.
constexpr const char* kPrimeiroLocal =
    "AND FL.DATATRANSF = (SELECT MIN(FLA.DATATRANSF) FROM FUNCLOCAL FLA WHERE FLA.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA "
    "AND FLA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FLA.TIPOTRANSF = 1)";

}  // namespace

// Finds the layout by dataset name. The span points into the constant arrays above, so it stays
// valid for the whole run and nobody has to free it.
std::span<const TnCampoFicha> ficha::LayoutFuncionarios(std::string_view ds) {
  // The main dataset also gets its structure from this table, so a field added to kFuncionarios
  // needs no second declaration here.
  if (SameText(ds, "cdsFuncionarios")) return kFuncionarios;
  if (SameText(ds, "cdsFuncPessoaFoto")) return kFoto;
  // An unknown name gives an empty span, not an error, so the caller has to check for it.
  return {};
}

// Recognises the picture format from the first bytes of the blob, without decoding it and without
// relying on a file name or a stored type.
TnFormatoFoto PegarFormatoFoto(std::string_view b) {
  // Taking substr from position 0 is valid for any length and cuts at the end of the data, so an
  // empty or very short blob just compares unequal instead of throwing.
  auto comeca = [&](std::string_view p) { return b.substr(0, p.size()) == p; };
  // Three bytes are compared because the fourth varies between JPEG variants.
  if (comeca("\xFF\xD8\xFF")) return TnFormatoFoto::Jpeg;
  // The full eight-byte PNG signature. Its line-end bytes are part of the test, so a file whose
  // line ends were converted on the way no longer matches.
  if (comeca("\x89PNG\r\n\x1A\n")) return TnFormatoFoto::Png;
  // Two letters alone could easily open some other content, so the data must also be longer than
  // the 14-byte BMP file header: 14 bytes starting with BM are still Desconhecido, 15 bytes are
  // Bmp.
  if (comeca("BM") && b.size() > 14) return TnFormatoFoto::Bmp;
  // Both published GIF versions are accepted; the six bytes are compared whole, so GIF followed by
  // anything else is not enough.
  if (comeca("GIF87a") || comeca("GIF89a")) return TnFormatoFoto::Gif;
  // Also the answer for an empty blob, so a person without a photo takes this path and not an
  // error path.
  return TnFormatoFoto::Desconhecido;
}

// One main row from the current FDados row. A registration missing a value
// the sheet needs stops the load naming the contract and the field.
void TnMoxFichaRegistroBase::CopiarLinhaFuncionario() { CopiarLinhaFuncionario(ParesFuncionario()); }

// Pairs each field of the main dataset with the query column of the same name, so that the lookup
// by name happens once per load and not once per row. FDados must be open and cdsFuncionarios
// defined before the call. The pairs hold bare pointers into both, so they must be built again
// whenever either is reopened or redefined, and must not be used after FDados is reset.
std::vector<std::pair<TField*, const TField*>> TnMoxFichaRegistroBase::ParesFuncionario() {
  std::vector<std::pair<TField*, const TField*>> pares;
  for (int i = 0; i < cdsFuncionarios.FieldCount(); ++i) {
    TField* d = cdsFuncionarios.Fields(i);
    // A field without a column in the query is left out of the list, so the copy never touches it
    // and it stays null in the appended row.
    if (const TField* o = FDados->FindField(d->FieldName())) pares.emplace_back(d, o);
  }
  return pares;
}

// Appends one row, copies the paired values, and posts it only when every required field has a
// value. The source is the row FDados currently stands on; the caller moves the cursor. Pass pairs
// built from the same open FDados.
void TnMoxFichaRegistroBase::CopiarLinhaFuncionario(const std::vector<std::pair<TField*, const TField*>>& pares) {
  // The row stays in edit until Post or Cancel below; each way out of the check has to end it with
  // one of them.
  cdsFuncionarios.Append();
  // Copies everything before anything is checked, so the check sees the row as it would be stored,
  // including required fields that had no pair.
  for (const auto& [d, o] : pares) ficha::SetarCampoPrincipal(*d, *o);
  // Fields are checked in layout order and the first gap ends the load, so a registration lacking
  // both Nome and Cargo is reported for Nome only.
  for (int i = 0; i < cdsFuncionarios.FieldCount(); ++i) {
    const TField* d = cdsFuncionarios.Fields(i);
    if (!d->Required || !d->IsNull()) continue;
    // The sheet's own caption of the field, whatever the dictionary shows.
    std::string rotulo = d->DisplayLabel;
    // The layout's caption wins over DisplayLabel when it is not empty. DESCRCARGO, for example,
    // is reported as Cargo even if Dicionario gave the field another label.
    for (const TnCampoFicha& c : kFuncionarios)
      if (SameText(c.Nome, d->FieldName()) && *c.Rotulo) rotulo = c.Rotulo;
    // Company and contract are read from FDados, not from the row being built, because that row
    // may be the one lacking them. For company 1 and contract 20 without a job title the text is:
    // Empresa 1 - Funcionário 20: campo Cargo não preenchido no cadastro.
    const std::string msg = "Empresa " + FDados->FieldByName("CODIGOEMPRESA")->AsString() +
                            " - Funcionário " + FDados->FieldByName("CODIGOFUNCCONTR")->AsString() +
                            ": campo " + rotulo + " não preenchido no cadastro";
    // Drops the half-built row before throwing, so the dataset is not left in insert state for the
    // handlers in the callers, which empty it.
    cdsFuncionarios.Cancel();
    throw Exception(msg);
  }
  cdsFuncionarios.Post();
}

void TnMoxFichaRegistroBase::CarregarFuncionarios(bool ManterContrato, bool TodosLocais) {
  CarregarFuncionariosNosLocais(ManterContrato, TodosLocais ? "" : kPrimeiroLocal);
}

// Loads the main dataset for the location rows that condicaoLocal lets through, then warns about
// those that gave no row. The condition is pasted into the FUNCLOCAL join, so it is either empty
// or starts with AND and uses the aliases FL and FC. On failure the dataset is left empty, FDados
// is released and the exception goes on to the caller.
void TnMoxFichaRegistroBase::CarregarFuncionariosNosLocais(bool ManterContrato, const std::string& condicaoLocal) {
  // CodigoFuncContr is shared state of the object. It is blanked only while the SQL is being built
  // and put back on both the normal and the failing path, so the caller's choice of contracts
  // survives the call.
  const std::string contratos = CodigoFuncContr;
  if (!ManterContrato) CodigoFuncContr.clear();
  std::string sql;
  try {
    // The location condition goes in first, which leaves %0:s as the only placeholder in the text
    // given to MontarSQL.
    sql = MontarSQL(StringReplace(kSqlFuncionarios, "%1:s", condicaoLocal));
  } catch (...) {
    CodigoFuncContr = contratos;
    throw;
  }
  CodigoFuncContr = contratos;
  try {
    // From here on the handler below is responsible: whatever fails after this point releases
    // FDados and empties the main dataset.
    AbrirDados(sql);
    // The structure is created only the first time; later loads reuse the fields and replace just
    // the rows.
    if (!cdsFuncionarios.Active()) ficha::Definir(cdsFuncionarios);
    Dicionario(cdsFuncionarios);
    // Clears the rows of an earlier load, since the copy below only appends and would otherwise
    // add the same contracts again.
    cdsFuncionarios.EmptyDataSet();
    // Taken only now, because the pairs point into the freshly opened FDados and into the defined
    // dataset.
    const auto pares = ParesFuncionario();
    for (FDados->First(); !FDados->Eof(); FDados->Next()) CopiarLinhaFuncionario(pares);
  } catch (...) {
    // Nothing half filled: the sheet shows no head rather than some.
    if (cdsFuncionarios.Active()) cdsFuncionarios.EmptyDataSet();
    // The query is released on failure too, so a later CopiarFuncionarios, which reads whatever
    // FDados holds, does not pick up rows of a failed load.
    FDados.reset();
    throw;
  }
  cdsFuncionarios.First();
  // Released before the warnings, which run queries of their own. As they run outside the try
  // block, an error there reaches the caller but leaves the main rows loaded.
  FDados.reset();
  AvisarForaDaFicha(condicaoLocal, ManterContrato);
}

// Every location row of the selection that gave no main row is named with
// what its registration lacks at the location date, so that no contract
// leaves the sheet unseen.
void TnMoxFichaRegistroBase::AvisarForaDaFicha(const std::string& condicaoLocal, bool ManterContrato) {
  // Holds one key per main row already loaded; a location row whose key is absent here has been
  // dropped by one of the inner joins.
  std::set<std::string> presentes;
  // Builds company|contract|day. A date-time counts days with the time as its fraction, so floor
  // makes 45000.75 and 45000 the same day and a time of day on one side cannot cause a false
  // warning. The separators keep company 1, contract 12 apart from company 11, contract 2. A null
  // date becomes day 0. Location rows of one contract on the same day share one key.
  auto chave = [](const Variant& e, const Variant& c, const TField& d) {
    const long long dia = d.IsNull() ? 0 : static_cast<long long>(std::floor(static_cast<double>(d.AsDateTime())));
    return e.AsString() + "|" + c.AsString() + "|" + std::to_string(dia);
  };
  const TField* fe = cdsFuncionarios.FindField("CODIGOEMPRESA");
  const TField* fc = cdsFuncionarios.FindField("CODIGOFUNCCONTR");
  const TField* fd = cdsFuncionarios.FindField("DataTransf");
  // Without these three fields no key can be formed, so the comparison is given up and no warning
  // is written.
  if (!fe || !fc || !fd) return;
  for (cdsFuncionarios.First(); !cdsFuncionarios.Eof(); cdsFuncionarios.Next())
    presentes.insert(chave(fe->AsVariant(), fc->AsVariant(), *fd));
  // The walk above left the cursor at the end; the caller expects the first row.
  cdsFuncionarios.First();
  // Same blanking and restoring as in the load. ManterContrato must have the value used there, or
  // the two selections would differ and contracts that were never asked for would be reported as
  // missing.
  const std::string contratos = CodigoFuncContr;
  if (!ManterContrato) CodigoFuncContr.clear();
  std::string sql, sqlChaves;
  try {
    // Both queries are built from the same condition while the filter is in the same state, so the
    // short key query and the detailed one cover the same location rows.
    sql = MontarSQL(StringReplace(kSqlLocaisFicha, "%1:s", condicaoLocal));
    sqlChaves = MontarSQL(StringReplace(kSqlChavesLocaisFicha, "%1:s", condicaoLocal));
  } catch (...) {
    CodigoFuncContr = contratos;
    throw;
  }
  CodigoFuncContr = contratos;
  {
    // The keys alone first: the lacking rows are counted only when some
    // location row of the selection gave no main row.
    auto chaves = ExecutarSQL(sqlChaves);
    const TField* ce = chaves->FieldByName("CODIGOEMPRESA");
    const TField* cc = chaves->FieldByName("CODIGOFUNCCONTR");
    const TField* cd = chaves->FieldByName("DATATRANSF");
    bool falta = false;
    // Stops at the first location row without a main row; one is enough to make the detailed query
    // necessary.
    for (chaves->First(); !chaves->Eof() && !falta; chaves->Next())
      falta = presentes.count(chave(ce->AsVariant(), cc->AsVariant(), *cd)) == 0;
    // The usual way out: all location rows are on the sheet, and the four counts per row are never
    // asked for.
    if (!falta) return;
  }
  // The order can be appended after MontarSQL because %0:s stands last in the template, so the
  // text lands behind the selection. It keeps the warnings grouped by company and contract, with
  // the locations of a contract in date order.
  auto locais = ExecutarSQL(sql + " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FL.DATATRANSF");
  bool titulo = false;
  for (locais->First(); !locais->Eof(); locais->Next()) {
    const TField* d = locais->FieldByName("DATATRANSF");
    const Variant e = locais->FieldByName("CODIGOEMPRESA")->AsVariant();
    const Variant c = locais->FieldByName("CODIGOFUNCCONTR")->AsVariant();
    // The detailed query returns the whole selection, including the rows that did reach the sheet;
    // those are passed over here.
    if (presentes.count(chave(e, c, *d))) continue;
    std::vector<std::string> faltas;
    // Each count takes history rows starting on or before the location date, which is what the
    // main query's joins require. A salary starting on 01/02/2020 for a location dated 15/01/2020
    // gives 0, so salário is reported although the contract does have one later. For job, schedule
    // and union the referenced record must exist as well.
    if (locais->FieldByName("TEMCARGO")->AsInteger() == 0) faltas.emplace_back("cargo");
    if (locais->FieldByName("TEMSALARIO")->AsInteger() == 0) faltas.emplace_back("salário");
    if (locais->FieldByName("TEMESCALA")->AsInteger() == 0) faltas.emplace_back("escala");
    if (locais->FieldByName("TEMSINDICATO")->AsInteger() == 0) faltas.emplace_back("sindicato");
    std::string falta;
    // Joins the names as in a Portuguese sentence: cargo alone; cargo e escala for two; cargo,
    // salário e sindicato for three. The first name gets no separator, and the last test comes
    // before the comma so that the final name gets the e.
    for (size_t i = 0; i < faltas.size(); ++i)
      falta += (i == 0 ? "" : i + 1 == faltas.size() ? " e " : ", ") + faltas[i];
    // A location row without a date is still reported, with a question mark in place of the day.
    const std::string data = d->IsNull() ? std::string("?") : FormatDateTime("dd/mm/yyyy", d->AsDateTime());
    // When all four counts are above zero, the row was lost in another inner join. Those are not
    // counted, so the text lists possible causes instead of naming one. A join added to the main
    // query should be reflected here or in the counts.
    const std::string motivo =
        falta.empty() ? "falta o estabelecimento, o organograma, o município, a configuração da filial ou o tipo de "
                        "contrato do local de " + data
                      : "sem " + falta + " na data do local (" + data + ")";
    // The heading is written just before the first reported row, so it never stands alone when
    // nothing is reported.
    if (!titulo) {
      MsgTree(ntMsgAviso, "Contratos fora da ficha de registro (cadastro incompleto na data do local):");
      titulo = true;
    }
    MsgTree(ntMsgAviso, "Empresa " + e.AsString() + " - Funcionário " + c.AsString() + ": " + motivo + ".");
  }
}

// Fills the main dataset from an FDados that is already open, then loads the photos. Unlike
// CarregarFuncionariosNosLocais it does not empty the dataset first, so rows already there are
// kept and the new ones follow them, and it gives no warnings about dropped locations.
void TnMoxFichaRegistroBase::CopiarFuncionarios() {
  if (!cdsFuncionarios.Active()) ficha::Definir(cdsFuncionarios);
  Dicionario(cdsFuncionarios);
  try {
    // Without an open query no rows are copied, but the dataset is still defined and the remaining
    // steps run.
    if (FDados) {
      const auto pares = ParesFuncionario();
      for (FDados->First(); !FDados->Eof(); FDados->Next()) CopiarLinhaFuncionario(pares);
    }
  } catch (...) {
    // An incomplete registration clears all rows, including those present before the call, and
    // neither the translation nor the photos are reached.
    cdsFuncionarios.EmptyDataSet();
    FDados.reset();
    throw;
  }
  // Has to come before CarregarFoto, which opens its own query in the same FDados.
  FDados.reset();
  // Works on the finished rows, after the required check, so that check sees the values as the
  // query delivered them. First follows it and leaves the dataset on its first row wherever this
  // step stopped.
  TraduzirCodigos(cdsFuncionarios);
  cdsFuncionarios.First();
  CarregarFoto();
}

// Reads the photos of the selected contracts into their own dataset, with company and contract as
// the link to the main rows. CodigoFuncContr is left as it stands here, so the selection keeps the
// contract filter.
void TnMoxFichaRegistroBase::CarregarFoto() {
  ficha::Preparar(cdsFuncPessoaFoto);
  // The ON clause of FUNCLOCAL comes entirely from RegraLocalR4, which must therefore link FL to
  // FC itself; kPrimeiroLocal plays no part here. The photo is not tested, so a person without one
  // still gives a row, with FOTOFUNC null. Building the text before the try block means a failure
  // here leaves FDados untouched.
  const std::string sql = MontarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.FOTOFUNC FROM FUNCPESSOA FP "
      "JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA "
      "JOIN FUNCLOCAL FL ON " +
      ficha::RegraLocalR4() + " %0:s");
  try {
    AbrirDados(sql);
    CopiarRegistros(*FDados, cdsFuncPessoaFoto);
  } catch (...) {
    // Released on both paths, so FDados never stays open on the photo query, where a later copy of
    // main rows would take it for its own source.
    FDados.reset();
    throw;
  }
  FDados.reset();
}
