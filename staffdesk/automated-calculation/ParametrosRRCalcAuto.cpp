/*
 * Builds the parameter lists for the reports of the automated payroll run and holds small rules
 * for guides, dates, file names and portal filters. Constant tables describe the parameters of
 * each step and report, and MontarParametrosRelatorio picks the tables and has Acrescentar turn
 * them into one flat list of names and values. The values come from a context object that the
 * caller fills beforehand, with configuration columns read through its callback. The remaining
 * functions are independent of the tables and keep no state.
 */
#include "staffdesk/automated-calculation/ParametrosRRCalcAuto.h"

#include <span>

#include "platform/brand/CalcAutoFendo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/shared-rules/DadosGPS.h"

namespace staffdesk {

namespace {

// One pair of a list: the kind of value (c column, e company, p base period,
// d competence, f last day of the competence month, h today, l accounting
// entry date, q the text given, v empty) and the column or text.
struct TnParRR {
  // Goes into the list exactly as spelled here, including its upper and lower case.
  const char* Nome;
  // A letter that Acrescentar does not know is treated like 'v' and gives an empty value, so a
  // typing error here raises nothing.
  char Tipo;
  // Used for kinds 'c' (the column to read) and 'q' (the text itself); for the other kinds it is
  // ignored and left as "".
  const char* Valor;
};

// Comes first in the list for step 3, whatever the report code. Both pEmpresaAtiva and
// pCodigoEmpresa receive the same company code.
constexpr TnParRR kEtapa3Comum[] = {
    {"pTipoRel", 'c', "PTIPOREL"}, {"pQuebraPaginaAnalitSint", 'c', "PQUEBRAPAGINAANALITSINT"},
    {"pNivelOrg", 'c', "PNIVELORG"}, {"pCodigoMoeda", 'c', "PCODIGOMOEDA"},
    {"pDataCotacaoParam", 'c', "PDATACOTACAOPARAM"}, {"pHoraDia", 'c', "PHORADIA"},
    {"pOrdenar", 'c', "PORDENAR"}, {"pOrdenarEvento", 'c', "PORDENAREVENTO"}, {"pEmpresaAtiva", 'e', ""},
    {"pCodigoEmpresa", 'e', ""}, {"pCodigoGrupoProc", 'v', ""}, {"pCodigoEstab", 'v', ""},
    {"pCodigoPerCalculo", 'p', ""}, {"ReportFor", 'q', "1"}, {"pCodigoIdioma", 'v', ""}
};
// Report 1 reads its page break from PQUEBRAPAGINA_GERAL, while reports 2, 4 and 5 have columns
// with endings of their own. One configuration row can therefore hold a different choice for each
// report, and a new report should not borrow another's column by accident.
constexpr TnParRR kEtapa3Codigo1[] = {
    {"pSepararProvDesc", 'c', "PSEPARARPROVDESC"}, {"pImprimirEventoFGTSPIS", 'c', "PIMPRIMIREVENTOFGTSPIS"},
    {"pImprimirDebitoGPS", 'c', "PIMPRIMIRDEBITOGPS"}, {"pDetalharTipoAula", 'c', "PDETALHARTIPOAULA"},
    {"pQuebraPagina", 'c', "PQUEBRAPAGINA_GERAL"}, {"pQuebraImp", 'c', "PQUEBRAIMP"},
    {"pTotalizar", 'c', "PTOTALIZAR"}, {"pExibir", 'c', "PEXIBIR"}, {"pAdicionais", 'c', "PADICIONAIS"},
    {"pExibirFaixaIRRFeINSS", 'c', "PEXIBIRFAIXAIRRFEINSS"},
    {"pDetalharMemoriaCalcINSS", 'c', "PDETALHARMEMORIACALCINSS"}, {"pLogoTipo", 'c', "PLOGOTIPO"},
    {"pZebrarLinha", 'c', "PZEBRARLINHA"}, {"pExibirUsuario", 'c', "PEXIBIRUSUARIO"},
    {"pDetalharSalarioPorAula", 'c', "PDETALHARSALARIOPORAULA"}, {"pAjustarPagina", 'c', "PAJUSTARPAGINA"},
    {"pOrdenarFunc", 'c', "PORDENARFUNC"}, {"pNivelQuebra", 'v', ""}, {"pTituloCab", 'v', ""},
    {"pCodigoFuncContr", 'v', ""}, {"pCodigoTerc", 'v', ""}, {"pCodigoOutEmp", 'v', ""},
    {"pClassifOrgan", 'v', ""}, {"pCodigoTipoContrato", 'v', ""}, {"pCodigoProfTipoAula", 'v', ""},
    {"RNmFunc", 'v', ""}, {"REmpresa", 'v', ""}, {"RCNPJ", 'v', ""}, {"REndereco", 'v', ""},
    {"RBairro", 'v', ""}, {"RFone", 'v', ""}, {"RCompl", 'v', ""}, {"RMunic", 'v', ""}, {"RTitulo", 'v', ""},
    {"RTitulo1", 'v', ""}, {"R0", 'v', ""}, {"R1", 'v', ""}, {"R2", 'v', ""}, {"R3", 'v', ""}, {"R4", 'v', ""},
    {"R5", 'v', ""}, {"R6", 'v', ""}, {"R7", 'v', ""}, {"R8", 'v', ""}, {"RDataAdm", 'v', ""},
    {"RDataDem", 'v', ""}, {"RDepIR", 'v', ""}, {"RDepSF", 'v', ""}, {"RFReg", 'v', ""},
    {"RCabecalho", 'v', ""}, {"pControleCustoEmpresa", 'v', ""}, {"pOrdenarEmpresa", 'q', "1"},
    {"RCompetencia", 'v', ""}, {"RCodigoPerCalculo", 'v', ""}, {"RDescrPerCalculo", 'v', ""},
    {"RCodigoTipoCalc", 'v', ""}, {"RTipoCalc", 'v', ""}
};
// Here poStep_1 reads PORDENAR, the same column that already feeds pOrdenar in kEtapa3Comum, so
// changing that column affects both parameters of this report.
constexpr TnParRR kEtapa3Codigo2[] = {
    {"pModoPgto", 'c', "MODOPGTO"}, {"pLiquido", 'c', "PLIQUIDO"}, {"pQuebra", 'c', "PQUEBRA_LIQUIDOS"},
    {"pQuebraPagina", 'c', "PQUEBRAPAGINA_LIQUIDOS"}, {"pClassifOrgan", 'v', ""},
    {"pCodigoFuncContr", 'v', ""}, {"pNomeFunc", 'v', ""}, {"pCodigoSind", 'v', ""},
    {"pCodigoTipoContr", 'v', ""}, {"oStep_1", 'q', "0"}, {"poStep_1", 'c', "PORDENAR"}, {"pValor", 'v', ""},
    {"pTValor", 'v', ""}, {"R1", 'v', ""}, {"pCabecalho", 'v', ""}, {"pOrdem", 'q', "2"},
    {"pTipoConta", 'v', ""}
};
// Its break setting comes from PQUEBRA_COMPLETA and, unlike the other step 3 reports, it has no
// pQuebraPagina. The R names run to R30 and resume at R50, and pDepIR and pDepSF start at "0"
// where their neighbours are blank.
constexpr TnParRR kEtapa3Codigo3[] = {
    {"pTotalizacao", 'c', "PTOTALIZACAO"}, {"pQuebra", 'c', "PQUEBRA_COMPLETA"}, {"pTipo", 'q', "3"},
    {"pSepAnSi", 'q', "0"}, {"pCodigoOutEmp", 'v', ""}, {"oStep_1", 'q', "-1"}, {"pNomeEmpresa", 'v', ""},
    {"pCabecalho", 'v', ""}, {"pNome", 'v', ""}, {"pDataAdm", 'v', ""}, {"pDataDem", 'v', ""},
    {"pDepIR", 'q', "0"}, {"pDepSF", 'q', "0"}, {"pFReg", 'v', ""}, {"pCargo", 'v', ""}, {"pSalario", 'v', ""},
    {"pCBO", 'v', ""}, {"pSituacao", 'v', ""}, {"pTipoContr", 'v', ""}, {"pEvento", 'v', ""},
    {"pDescricao", 'v', ""}, {"pReferencia", 'v', ""}, {"pDescontos", 'v', ""}, {"pLiquido", 'v', ""},
    {"pProventos", 'v', ""}, {"R1", 'v', ""}, {"R2", 'v', ""}, {"R3", 'v', ""}, {"R4", 'v', ""},
    {"R5", 'v', ""}, {"R6", 'v', ""}, {"R7", 'v', ""}, {"R8", 'v', ""}, {"R9", 'v', ""}, {"R10", 'v', ""},
    {"R11", 'v', ""}, {"R12", 'v', ""}, {"R13", 'v', ""}, {"R14", 'v', ""}, {"R15", 'v', ""}, {"R16", 'v', ""},
    {"R17", 'v', ""}, {"R18", 'v', ""}, {"R19", 'v', ""}, {"R20", 'v', ""}, {"R21", 'v', ""}, {"R22", 'v', ""},
    {"R23", 'v', ""}, {"R24", 'v', ""}, {"R25", 'v', ""}, {"R26", 'v', ""}, {"R27", 'v', ""}, {"R28", 'v', ""},
    {"R29", 'v', ""}, {"R30", 'v', ""}, {"pDataInicialFolha", 'v', ""}, {"pDataFinalFolha", 'v', ""},
    {"pTitulo", 'v', ""}, {"pInscricaoFederal", 'v', ""}, {"pValorDepIR", 'v', ""}, {"R50", 'v', ""},
    {"R51", 'v', ""}, {"R52", 'v', ""}, {"R53", 'v', ""}, {"R54", 'v', ""}, {"R55", 'v', ""}
};
// Leaves poStep_1 blank, where report 2 fills it from PORDENAR. The configured order still reaches
// this report through pOrdenar in the common table.
constexpr TnParRR kEtapa3Codigo4[] = {
    {"pListarDemitido", 'c', "PLISTARDEMITIDO"}, {"pQuebra", 'c', "PQUEBRA_EVENTOS"},
    {"pQuebraPagina", 'c', "PQUEBRAPAGINA_EVENTOS"}, {"pListZero", 'v', ""}, {"pMoeda", 'v', ""},
    {"pDiaConver", 'v', ""}, {"pClassifOrgan", 'v', ""}, {"pCodigoFuncContr", 'v', ""}, {"pNomeFunc", 'v', ""},
    {"pCodigoSind", 'v', ""}, {"pCodigoCargo", 'v', ""}, {"pCodigoTipoContr", 'v', ""},
    {"pCodigoEvento", 'v', ""}, {"oStep_1", 'q', "0"}, {"poStep_1", 'v', ""}, {"R0", 'v', ""},
    {"pEmpresaNome", 'v', ""}, {"pTFunc", 'v', ""}, {"pTRefer", 'v', ""}, {"pTValor", 'v', ""},
    {"pSituacao", 'v', ""}, {"pValorEvento", 'v', ""}, {"pReferEvento", 'v', ""}, {"pBaseEvento", 'v', ""},
    {"pTBase", 'v', ""}
};
// Only the two break settings come from the configuration. The remaining names have a fixed "0" or
// a blank value, on top of what the common table supplies.
constexpr TnParRR kEtapa3Codigo5[] = {
    {"pQuebra", 'c', "PQUEBRA_RESUMO"}, {"pQuebraPagina", 'c', "PQUEBRAPAGINA_RESUMO"}, {"oStep_1", 'q', "0"},
    {"poStep_1", 'v', ""}, {"oqEvento", 'q', "0"}, {"pNivelOrgram", 'v', ""}, {"pClassifOrgan", 'v', ""},
    {"pCodigoSind", 'v', ""}, {"R0", 'v', ""}, {"R1", 'v', ""}, {"R2", 'v', ""}, {"R3", 'v', ""},
    {"R4", 'v', ""}, {"R5", 'v', ""}, {"R6", 'v', ""}, {"R7", 'v', ""}, {"R8", 'v', ""}, {"R9", 'v', ""},
    {"R10", 'v', ""}, {"R11", 'v', ""}, {"R12", 'v', ""}, {"R13", 'v', ""}, {"R14", 'v', ""}, {"R15", 'v', ""},
    {"R16", 'v', ""}, {"R17", 'v', ""}, {"R18", 'v', ""}, {"R19", 'v', ""}, {"R20", 'v', ""}, {"R21", 'v', ""},
    {"R22", 'v', ""}, {"R23", 'v', ""}, {"R24", 'v', ""}, {"R25", 'v', ""}, {"R26", 'v', ""}, {"R27", 'v', ""},
    {"R28", 'v', ""}, {"R29", 'v', ""}, {"R30", 'v', ""}, {"R31", 'v', ""}, {"R32", 'v', ""}, {"R33", 'v', ""},
    {"R34", 'v', ""}, {"R35", 'v', ""}, {"R36", 'v', ""}, {"R37", 'v', ""}, {"R38", 'v', ""}, {"R39", 'v', ""},
    {"R40", 'v', ""}, {"R41", 'v', ""}, {"R42", 'v', ""}, {"R43", 'v', ""}, {"R44", 'v', ""}, {"R45", 'v', ""},
    {"RLiquido", 'v', ""}, {"pEmpresaNome", 'v', ""}, {"pDataIniFolha", 'v', ""}, {"pDataFimFolha", 'v', ""},
    {"pDescricaoCalculo", 'v', ""}, {"pInscrFederal", 'v', ""}
};
// Used by each step 4 report except report 4. It has no ReportFor, because the reports that follow
// set their own: "1" in reports 1 and 3, "2" in report 2.
constexpr TnParRR kEtapa4Comum[] = {
    {"pCompetencia", 'd', ""}, {"pImprimirDebito", 'c', "PIMPRIMIRDEBITO"}, {"pOrdenar", 'c', "PORDENAR"},
    {"pCodigoPerCalculo", 'p', ""}, {"pCodigoEmpresa", 'e', ""}, {"pCodigoGrupoProc", 'v', ""}
};
// Four names carry the fixed text "-1" (oStep_1, oGPS_FuncDemid, oTerceiro and oOutraEmpresa);
// they are not configurable.
constexpr TnParRR kEtapa4Codigo1[] = {
    {"pDetalharCalculo", 'c', "PDETALHARCALCULO"}, {"pListar", 'c', "PLISTAR"},
    {"pQuebraPagina", 'c', "PQUEBRAPAGINA"}, {"pQuebra", 'c', "PQUEBRA"}, {"pCodigoEstab", 'v', ""},
    {"pClassifOrgan", 'v', ""}, {"pCodigoFuncContr", 'v', ""}, {"pCodigoOutEmp", 'v', ""},
    {"pCodigoOutEmp2", 'v', ""}, {"pCodigoTerc", 'v', ""}, {"oStep_1", 'q', "-1"},
    {"oGPS_FuncDemid", 'q', "-1"}, {"R1", 'v', ""}, {"R2", 'v', ""}, {"R3", 'v', ""}, {"R4", 'v', ""},
    {"R5", 'v', ""}, {"R6", 'v', ""}, {"R7", 'v', ""}, {"R8", 'v', ""}, {"R9", 'v', ""}, {"R10", 'v', ""},
    {"R11", 'v', ""}, {"R12", 'v', ""}, {"R13", 'v', ""}, {"R14", 'v', ""}, {"R15", 'v', ""}, {"R16", 'v', ""},
    {"R17", 'v', ""}, {"R18", 'v', ""}, {"R0", 'v', ""}, {"EtiqTipoDecTerc", 'v', ""},
    {"oTerceiro", 'q', "-1"}, {"EtiqCabTipoCalculo", 'v', ""}, {"R20", 'v', ""}, {"R21", 'v', ""},
    {"R22", 'v', ""}, {"R23", 'v', ""}, {"R24", 'v', ""}, {"oOutraEmpresa", 'q', "-1"}, {"R25", 'v', ""},
    {"E13", 'v', ""}, {"pGPS", 'v', ""}, {"ReportFor", 'q', "1"}
};
// The competence goes out again as pCompet and pDataInicial, besides pCompetencia in the common
// table, and PIMPRIMIRDEBITO is read a second time as pImpDebito. The numbered names have gaps (no
// R27, R31 or G28), so they cannot be replaced by a generated sequence.
constexpr TnParRR kEtapa4Codigo2[] = {
    {"pQuebrarGPS", 'c', "PQUEBRARGPS"}, {"pCompet", 'd', ""}, {"pTipoGPSCombo", 'c', "PTIPOGPSCOMBO"},
    {"pTipo", 'c', "PTIPO"}, {"pTotal", 'c', "PTOTAL"}, {"pDataInicial", 'd', ""},
    {"pImpDebito", 'c', "PIMPRIMIRDEBITO"}, {"pImpConvenio", 'c', "PIMPCONVENIO"}, {"ReportFor", 'v', ""},
    {"pCodigoEstab", 'v', ""}, {"pClassifOrgan", 'v', ""}, {"pCodigoOutEmp", 'v', ""}, {"oStep_1", 'q', "-1"},
    {"poStep", 'q', "1"}, {"CR0", 'v', ""}, {"pCodigo", 'v', ""}, {"pNome", 'v', ""}, {"P1", 'v', ""},
    {"P2", 'v', ""}, {"R1", 'v', ""}, {"R2", 'v', ""}, {"R3", 'v', ""}, {"R4", 'v', ""}, {"R5", 'v', ""},
    {"R6", 'v', ""}, {"R7", 'v', ""}, {"R8", 'v', ""}, {"R9", 'v', ""}, {"R10", 'v', ""}, {"R11", 'v', ""},
    {"R12", 'v', ""}, {"R13", 'v', ""}, {"R14", 'v', ""}, {"R15", 'v', ""}, {"R16", 'v', ""}, {"R17", 'v', ""},
    {"R18", 'v', ""}, {"R19", 'v', ""}, {"R20", 'v', ""}, {"R21", 'v', ""}, {"R22", 'v', ""}, {"R23", 'v', ""},
    {"R24", 'v', ""}, {"R25", 'v', ""}, {"R26", 'v', ""}, {"R28", 'v', ""}, {"R29", 'v', ""}, {"R30", 'v', ""},
    {"R32", 'v', ""}, {"R33", 'v', ""}, {"R34", 'v', ""}, {"G1", 'v', ""}, {"G2", 'v', ""}, {"G3", 'v', ""},
    {"G4", 'v', ""}, {"G5", 'v', ""}, {"G6", 'v', ""}, {"G7", 'v', ""}, {"G8", 'v', ""}, {"G9", 'v', ""},
    {"G10", 'v', ""}, {"G11", 'v', ""}, {"G12", 'v', ""}, {"G13", 'v', ""}, {"G14", 'v', ""}, {"G15", 'v', ""},
    {"G16", 'v', ""}, {"G17", 'v', ""}, {"G18", 'v', ""}, {"G19", 'v', ""}, {"G20", 'v', ""}, {"G21", 'v', ""},
    {"G22", 'v', ""}, {"G23", 'v', ""}, {"G24", 'v', ""}, {"G25", 'v', ""}, {"G26", 'v', ""}, {"G27", 'v', ""},
    {"G29", 'v', ""}, {"G30", 'v', ""}, {"G31", 'v', ""}, {"AC0", 'v', ""}, {"AV0", 'v', ""}, {"AC1", 'v', ""},
    {"AV1", 'v', ""}, {"AC2", 'v', ""}, {"AV2", 'v', ""}, {"AC3", 'v', ""}, {"AV3", 'v', ""}, {"AC4", 'v', ""},
    {"AV4", 'v', ""}, {"ACC", 'v', ""}, {"pAcum", 'v', ""}, {"pTotDescr", 'v', ""}, {"pTotNome", 'v', ""},
    {"pRetencao", 'v', ""}, {"RComplementar", 'v', ""}, {"pInscrFederal", 'v', ""}, {"ReportFor", 'q', "2"}
};
// PCOMPENSREALIZ is the one column read here; the order and debit settings come from the common
// table. Some names are cased differently from the other tables, such as pCodigoestab.
constexpr TnParRR kEtapa4Codigo3[] = {
    {"pCompensRealiz", 'c', "PCOMPENSREALIZ"}, {"pCodigoestab", 'v', ""}, {"pClassiforgan", 'v', ""},
    {"pCodigoOutEmp", 'v', ""}, {"oStep_1", 'q', "-1"}, {"R1", 'v', ""}, {"R2", 'v', ""}, {"R3", 'v', ""},
    {"R4", 'v', ""}, {"R5", 'v', ""}, {"R6", 'v', ""}, {"pCompRealizImpr", 'v', ""}, {"ReportFor", 'q', "1"}
};
// Used alone, without kEtapa4Comum, so it must bring its own company and competence. It reads no
// configuration column and takes the month as a range: for February 2024, pCompetIni is the
// competence and pCompetFim the last day, the 29th.
constexpr TnParRR kEtapa4Codigo4[] = {
    {"pCompetIni", 'd', ""}, {"pCompetFim", 'f', ""}, {"pCodigoEmpresa", 'e', ""},
    {"pImprimirLogoMarca", 'q', "0"}, {"pCodigoEstab", 'v', ""}, {"pclassiforgan", 'v', ""},
    {"pcodigooutemp", 'v', ""}, {"pCodigoEstabdes", 'v', ""}, {"pclassiforgdes", 'v', ""},
    {"pCodigoOutEmpdes", 'v', ""}, {"pCompetCompDes", 'v', ""}, {"pCompensRealiz", 'v', ""},
    {"oEstab", 'q', "-1"}, {"oinssComp", 'q', "-1"}, {"oinssCompCruzada", 'q', "-1"},
    {"oinssCompDet", 'q', "-1"}
};
// Step 5 works on a range of dates, from the competence to the end of its month, and passes no
// base period. No configuration column is read here; those are in the tables of the two reports.
constexpr TnParRR kEtapa5Comum[] = {
    {"pDataInicial", 'd', ""}, {"pDataFinal", 'f', ""}, {"pCodigoEmpresa", 'e', ""},
    {"pCodigoGrupoProc", 'v', ""}, {"pBaseIRRF", 'v', ""}, {"ReportFor", 'q', "1"}
};
// The order chosen in the configuration travels in pOrdenacao, while oStep_1 is fixed at "1".
constexpr TnParRR kEtapa5Codigo1[] = {
    {"pTipo", 'c', "PTIPO"}, {"pQuebra", 'c', "PQUEBRA"}, {"pQuebraPagina", 'c', "PQUEBRAPAGINA"},
    {"pOrigemIRRFBox", 'c', "PORIGEMIRRFBOX"}, {"pOrdenacao", 'c', "PORDENACAO"}, {"pCodigoEstab", 'v', ""},
    {"pCodigoFuncContr", 'v', ""}, {"pClassifOrgan", 'v', ""}, {"oStep_1", 'q', "1"}, {"pCodigoF", 'v', ""},
    {"pNomeF", 'v', ""}, {"pDataVcto", 'v', ""}, {"pValorIRRF", 'v', ""}, {"pNumeroDepend", 'v', ""},
    {"C1", 'v', ""}, {"pTipoIRRF", 'v', ""}, {"pOrigemIRRF", 'v', ""}, {"pDataPgto", 'v', ""},
    {"RTitulo", 'v', ""}
};
// In this report oStep_1 is the configurable one and takes PORDENAR, in contrast to the fixed "1"
// of report 1.
constexpr TnParRR kEtapa5Codigo2[] = {
    {"pFiltrar", 'c', "PFILTRAR"}, {"oStep_1", 'c', "PORDENAR"}, {"pCodigoIRRF", 'v', ""},
    {"pCodigoTerc", 'v', ""}, {"pNomeTerc", 'v', ""}
};
// The only table of step 6, used for any report code. Code and variation of the tax come from the
// PIS columns; MontarListaEtapas lists this step only when its own PIS code and variation are both
// filled.
constexpr TnParRR kEtapa6Comum[] = {
    {"pCodigoImposto1", 'c', "CODIGOIMPOSTOPIS"}, {"pVariacaoImposto", 'c', "VARIACAOIMPOSTOPIS"},
    {"pCompetInicial", 'd', ""}, {"pCompetFinal", 'f', ""}, {"pCodigoGrupoProc", 'v', ""},
    {"pCodigoEmpresa", 'e', ""}, {"oStep_1", 'q', "0"}, {"ReportFor", 'q', "1"}
};
// Takes the tax from CODIGOIMPOSTO and VARIACAOIMPOSTO, not from the PIS columns of step 6. The
// competence is sent twice, as pCompet and as pCompetIni, with pCompetFim closing the month.
constexpr TnParRR kEtapa8Comum[] = {
    {"pCompet", 'd', ""}, {"pCompetIni", 'd', ""}, {"pCompetFim", 'f', ""},
    {"pTipoArqCombo", 'c', "TIPOARQUIVO"}, {"pCodigoImposto", 'c', "CODIGOIMPOSTO"},
    {"pVariacaoImposto", 'c', "VARIACAOIMPOSTO"}, {"pModalidadeArquivo", 'c', "MODALIDADEARQUIVO"},
    {"pSepOrgan", 'c', "ORGANOGRAMA"}, {"pCodigoEmpresa", 'e', ""}, {"pCodigoGrupoProc", 'v', ""},
    {"pCodigoEstab", 'v', ""}, {"pCodigoFuncContr", 'v', ""}, {"ReportFor", 'q', "1"}
};
// Sorts by PORDENAR_SEFIP under the name pOstep_1, whereas reports 2 and 3 of this step sort by
// PORDENAR under oStep_1.
constexpr TnParRR kEtapa8Codigo1[] = {
    {"pQuebraPagina", 'c', "PQUEBRAPAGINA"}, {"pQuebraCateg", 'c', "PQUEBRACATEG"},
    {"pTotalizar", 'c', "PTOTALIZAR"}, {"pOstep_1", 'c', "PORDENAR_SEFIP"},
    {"pTipoGPSCombo", 'c', "PTIPOGPSCOMBO"}, {"pCodigoPerCalculoAgrupador", 'v', ""}, {"pGFIPDeclar", 'v', ""},
    {"pSepFPAS", 'v', ""}, {"pCodigoOutEmp", 'v', ""}, {"pCodigoTerc", 'v', ""}, {"pImpRelat", 'v', ""},
    {"R0", 'v', ""}, {"R1", 'v', ""}, {"R2", 'v', ""}, {"R3", 'v', ""}, {"R4", 'v', ""}, {"R5", 'v', ""},
    {"R6", 'v', ""}, {"R7", 'v', ""}, {"R8", 'v', ""}, {"R9", 'v', ""}, {"R10", 'v', ""}, {"R11", 'v', ""},
    {"R12", 'v', ""}, {"R13", 'v', ""}, {"R14", 'v', ""}, {"R15", 'v', ""}, {"R16", 'v', ""}, {"R17", 'v', ""},
    {"R18", 'v', ""}, {"R19", 'v', ""}, {"R20", 'v', ""}, {"R21", 'v', ""}, {"R22", 'v', ""}, {"R23", 'v', ""},
    {"R24", 'v', ""}, {"R25", 'v', ""}, {"R26", 'v', ""}, {"R27", 'v', ""}, {"R28", 'v', ""}, {"R29", 'v', ""},
    {"pEmpresaNome", 'v', ""}, {"pInscrFederal", 'v', ""}, {"pCodGPS", 'v', ""}, {"pFpas", 'v', ""},
    {"pSimples", 'v', ""}, {"pAliqRat", 'v', ""}, {"pOutrasEnts", 'v', ""}, {"rMov", 'v', ""},
    {"pCodGPS20", 'v', ""}, {"pControleCustoEmpresa", 'v', ""}, {"pNomeFilial", 'v', ""},
    {"pTotalFilial", 'v', ""}
};
// Sends the month again as pDataInicial and pDataFinal, beside the pCompetIni and pCompetFim of
// the common table. PORDENAR is its only configuration column.
constexpr TnParRR kEtapa8Codigo2[] = {
    {"oStep_1", 'c', "PORDENAR"}, {"pDataInicial", 'd', ""}, {"pDataFinal", 'f', ""},
    {"pCodigoTipoContr", 'v', ""}, {"pCodigoSind", 'v', ""}, {"pDataLctoVek", 'v', ""}, {"pParcial", 'v', ""},
    {"pDevido", 'v', ""}, {"pRecol", 'v', ""}, {"pSaldo", 'v', ""}, {"pPercent", 'v', ""},
    {"pParcial13", 'v', ""}, {"pDevido13", 'v', ""}, {"pRecol13", 'v', ""}, {"pSaldo13", 'v', ""},
    {"pPercent13", 'v', ""}, {"pTotalDep", 'v', ""}, {"pTotalRec", 'v', ""}, {"pTotalSal", 'v', ""},
    {"pTotalDep13", 'v', ""}, {"pTotalRec13", 'v', ""}, {"pTotalSal13", 'v', ""}, {"pTotalGDep", 'v', ""},
    {"pTotalGRec", 'v', ""}, {"pTotalGSaldo", 'v', ""}, {"pTotalGDep13", 'v', ""}, {"pTotalGRec13", 'v', ""},
    {"pTotalGSaldo13", 'v', ""}
};
// Reads PLISTAR in addition to the order column that report 2 uses, and repeats the month as a
// date range in the same way.
constexpr TnParRR kEtapa8Codigo3[] = {
    {"oStep_1", 'c', "PORDENAR"}, {"pListar", 'c', "PLISTAR"}, {"pDataInicial", 'd', ""},
    {"pDataFinal", 'f', ""}, {"pListar", 'v', ""}, {"pCodigoGrupoProc", 'v', ""},
    {"pCodigoTipoContr", 'v', ""}, {"pCodigoSind", 'v', ""}, {"oStep_1", 'v', ""}, {"pDataLctoVek", 'v', ""},
    {"pParcial", 'v', ""}, {"pDevido", 'v', ""}, {"pRecol", 'v', ""}, {"pSaldo", 'v', ""},
    {"pPercent", 'v', ""}, {"pParcial13", 'v', ""}, {"pDevido13", 'v', ""}, {"pRecol13", 'v', ""},
    {"pSaldo13", 'v', ""}, {"pPercent13", 'v', ""}, {"pTotalDep", 'v', ""}, {"pTotalRec", 'v', ""},
    {"pTotalSal", 'v', ""}, {"pTotalDep13", 'v', ""}, {"pTotalRec13", 'v', ""}, {"pTotalSal13", 'v', ""},
    {"pTotalGDep", 'v', ""}, {"pTotalGRec", 'v', ""}, {"pTotalGSaldo", 'v', ""}, {"pTotalGDep13", 'v', ""},
    {"pTotalGRec13", 'v', ""}, {"pTotalGSaldo13", 'v', ""}
};
// The one table with a pair of kind 'l': pDataEmissao carries the accounting entry date instead of
// the competence. Two columns are read from the configuration, for other companies and third
// parties.
constexpr TnParRR kEtapa10Comum[] = {
    {"pEmpresaAtiva", 'e', ""}, {"pCodigoPerCalculo", 'p', ""}, {"pDataEmissao", 'l', ""},
    {"pListarOutrasEmp", 'c', "PLISTAROUTRASEMP"}, {"pListarTerceiros", 'c', "PLISTARTERCEIROS"},
    {"pCodigoEmpresa", 'e', ""}, {"pCodigoGrupoProc", 'v', ""}, {"pCodigoEstab", 'v', ""},
    {"pClassifOrgan", 'v', ""}, {"pCodigoFuncContr", 'v', ""}, {"pCodigoTipoContr", 'v', ""},
    {"pCodigoSind", 'v', ""}, {"pDocumento", 'v', ""}, {"pEstabs", 'v', ""}, {"pFuncs", 'v', ""},
    {"oStep_1", 'q', "-1"}, {"pTabCon", 'v', ""}, {"pDebito", 'v', ""}, {"pCredito", 'v', ""},
    {"pValor", 'v', ""}, {"pHistorico", 'v', ""}, {"pCompl", 'v', ""}, {"pTCredito", 'v', ""},
    {"pTDebito", 'v', ""}, {"pDiferenca", 'v', ""}, {"R0", 'v', ""}, {"pDescrTabCon", 'v', ""},
    {"pTotal", 'v', ""}, {"R1", 'v', ""}, {"pOutraEmpresa", 'v', ""}, {"pLocalContab", 'v', ""},
    {"pCentroCusto", 'v', ""}, {"pOutraEmpresaPgto", 'v', ""}, {"pCodigoTerceiroPgto", 'v', ""},
    {"pLocalContabPgto", 'v', ""}, {"pCentroCustoPgto", 'v', ""}, {"ReportFor", 'q', "1"}
};
// The one table with a pair of kind 'h', so pDataPgtoAtraso changes with the day held in the
// context. The text "1;3;4" is a single value: its semicolons are passed on and not split here.
constexpr TnParRR kEtapa11Comum[] = {
    {"pDataInicial", 'd', ""}, {"pDataFinal", 'f', ""}, {"pQuantCopia", 'c', "QTDCOPIAS"},
    {"pImpCodEmp", 'c', "IMPCODIGOEMPR"}, {"pImpValorTotal", 'c', "IMPVALORTOTAL"},
    {"pCalcularMultaJuros", 'q', "0"}, {"pDataPgtoAtraso", 'h', ""}, {"pImpRemun", 'q', "0"},
    {"pImpGPSPaga", 'c', "IMPGPSPAGA"}, {"pImpInferior", 'c', "IMPINFERIORLIM"},
    {"pFiltroTipoGPS", 'q', "1;3;4"}, {"pOmiteObs", 'c', "OMITEOBS"}, {"pModelo", 'c', "MODELOIMP"},
    {"pOrdenacao", 'c', "ORDEMDEBITOIMPGPS"}, {"pCodigoImposto", 'v', ""}, {"pVariacaoImposto", 'v', ""},
    {"pCodigoEmpresa", 'e', ""}, {"pCodigoGrupoProc", 'v', ""}, {"pDeclGFIP", 'v', ""},
    {"pCodigoEstab", 'v', ""}, {"pClassifOrgan", 'v', ""}, {"pCodigoOutEmp", 'v', ""},
    {"pCodigoFuncContr", 'v', ""}, {"pCodigoTerc", 'v', ""}, {"pChaveDebitoGPS", 'v', ""},
    {"pOrdenacaoUm", 'v', ""}, {"pOrdenacaoDois", 'v', ""}, {"pControleCustoEmpresa", 'v', ""},
    {"ReportFor", 'q', "1"}
};
// Many column names differ from the parameter they feed, and from the columns other steps use for
// the same parameter: pHoraDia reads EXIBIRREFERENCIA here but PHORADIA in step 3. Match a pair by
// its column when the configuration changes, not by similarity of names.
constexpr TnParRR kEtapa12Comum[] = {
    {"ReportFor", 'q', "1"}, {"pCodigoIdioma", 'v', ""}, {"pConsidera", 'c', "CONSIDERAEMITEENV"},
    {"pImprFerias", 'c', "EVENTOFERIAS"}, {"pImprAuxDoenca", 'c', "EXIBIREVENTOAUXDOENCA"},
    {"pListarLiquido", 'c', "EXIBIREVENTOLIQUIDOZERADO"},
    {"pExibirFelicitacao", 'c', "EXIBIRFELICITACAOANIVERSARIO"}, {"pMensagem", 'c', "MENSAGEM"},
    {"pImpTomador", 'c', "IMPRIMETOMADOR"}, {"pQuantCopia", 'c', "QUANTIDADECOPIAS"},
    {"pMoeda", 'c', "CODIGOMOEDA"}, {"pDiaConver", 'c', "DIACONVERSAO"},
    {"pCalcMediaSal", 'c', "SALARIOPROFESSORES"}, {"pModoPgto", 'c', "MODOPGTO"},
    {"pUtilizaSarvela", 'c', "PUTILIZASARVELA"}, {"pPlanoSaude", 'c', "EXIBIREVENTOPLANOSAUDE"},
    {"pPensaoJudicial", 'c', "DETALHAREVENTOPENSAOJUDICIAL"},
    {"pDetalharMemoriaCalcINSS", 'c', "DETALHARFAIXAINSS"}, {"pProfessor", 'c', "DETALHARPROFESSORES"},
    {"pDemonstrarRefProfessor", 'c', "REFERENCIAPROFESSOR"}, {"pQuebraRateio", 'c', "QUEBRARATEIO"},
    {"pOrdemRateio", 'c', "ORDEMRATEIO"}, {"pHoraDia", 'c', "EXIBIRREFERENCIA"}, {"oStep_1", 'c', "ORDENAR"},
    {"oqEvento", 'c', "ORDENAREVENTO"}, {"pCodigoGrupoProc", 'v', ""}, {"pCodigoEmpresa", 'e', ""},
    {"pEmpresaAtiva", 'e', ""}, {"pCodigoPerCalculo", 'p', ""}, {"pCodigoEstab", 'v', ""},
    {"pClassifOrgan", 'v', ""}, {"pCodigoFuncContr", 'v', ""}, {"pCodigoTipoContr", 'v', ""},
    {"pCodigoSind", 'v', ""}, {"R0", 'v', ""}, {"R1", 'v', ""}, {"R2", 'v', ""}, {"R3", 'v', ""},
    {"R4", 'v', ""}, {"R5", 'v', ""}, {"R6", 'v', ""}, {"R7", 'v', ""}, {"R8", 'v', ""}, {"R9", 'v', ""},
    {"R10", 'v', ""}, {"R11", 'v', ""}, {"R12", 'v', ""}, {"R13", 'v', ""}, {"R14", 'v', ""}, {"R15", 'v', ""},
    {"R16", 'v', ""}, {"R17", 'v', ""}, {"R18", 'v', ""}, {"R19", 'v', ""}, {"R20", 'v', ""},
    {"pGrupoProcessam", 'v', ""}, {"pMaxEvent", 'v', ""}, {"pNumeroInscrInss", 'v', ""}, {"pCab", 'q', "2"},
    {"pQual", 'q', "0"}, {"pRelat", 'v', ""}, {"RLiq", 'v', ""}, {"RAux", 'v', ""}, {"pNomeFunc", 'v', ""}
};
// Added after kEtapa12Comum for report code 3 alone; the other codes of step 12 get the common
// table by itself.
constexpr TnParRR kEtapa12Extra3[] = {
    {"pSepProvDesc", 'v', ""}, {"pNaoDetalharPlanoSaude", 'v', ""}
};
// The active company goes by gCodigoEmpresaAtiva here, not pEmpresaAtiva as in steps 3, 10 and 12.
// pNivelOrg is fixed at "0", where steps 3 and 16 read it from PNIVELORG, and the configured order
// goes to pOstep_1 while oStep_1 stays "0".
constexpr TnParRR kEtapa13Comum[] = {
    {"gCodigoEmpresaAtiva", 'e', ""}, {"pCodigoPerCalculo", 'p', ""}, {"pQuebraPagina", 'c', "PQUEBRAPAGINA"},
    {"pQuebra", 'c', "PQUEBRA"}, {"pNivelOrg", 'q', "0"}, {"pTipoGRCSCheck", 'c', "PTIPOGRCS"},
    {"pCodigoGrupoProc", 'v', ""}, {"pCodigoEmpresa", 'e', ""}, {"pCodigoEstab", 'v', ""},
    {"pClassifOrgan", 'v', ""}, {"pCodigoFuncContr", 'v', ""}, {"pNomeFunc", 'v', ""},
    {"pCodigoSind", 'v', ""}, {"pCodigoTipoContr", 'v', ""}, {"pOstep_1", 'c', "PORDENAR"},
    {"oStep_1", 'q', "0"}, {"pTTotalRem", 'v', ""}, {"pTValorConbrib", 'v', ""}, {"R0", 'v', ""},
    {"R1", 'v', ""}, {"R2", 'v', ""}, {"R3", 'v', ""}, {"pSituacao", 'v', ""}, {"pCodEmp", 'v', ""},
    {"ReportFor", 'q', "1"}
};
// Step 16 is driven by the competence alone: it passes neither a base period nor an end of month.
constexpr TnParRR kEtapa16Comum[] = {
    {"pQuebra", 'c', "PQUEBRA"}, {"pQuebraPagina", 'c', "PQUEBRAPAGINA"}, {"pNivelOrg", 'c', "PNIVELORG"},
    {"pTipo", 'c', "PTIPO"}, {"pCompet", 'd', ""}, {"pCodigoEmpresa", 'e', ""}, {"pCodigoGrupoProc", 'v', ""},
    {"pCodigoEstab", 'v', ""}, {"pClassifOrgan", 'v', ""}, {"pCodigoFuncContr", 'v', ""},
    {"pCodigoTipoContr", 'v', ""}, {"pCodigoSind", 'v', ""}, {"T1", 'v', ""}, {"T2", 'v', ""}, {"T3", 'v', ""},
    {"T4", 'v', ""}, {"T5", 'v', ""}, {"T6", 'v', ""}, {"X0", 'v', ""}, {"X1", 'v', ""}, {"X2", 'v', ""},
    {"pCabecalho", 'v', ""}, {"pRemuneracao", 'v', ""}, {"pCompetCab", 'v', ""}, {"pNomeEmpresa", 'v', ""},
    {"pCodigoLocalCtb", 'v', ""}, {"ReportFor", 'q', "1"}, {"oStep_1", 'q', "0"}
};
// Two separate orders are configurable, the companies in poStep2 and the employees in poStep1.
constexpr TnParRR kEtapa16Codigo1[] = {
    {"poStep2", 'c', "ORDENAREMPRESA"}, {"poStep1", 'c', "ORDENAREMPREGADO"}, {"C1", 'v', ""}, {"C2", 'v', ""},
    {"C3", 'v', ""}, {"C4", 'v', ""}, {"C5", 'v', ""}, {"C6", 'v', ""}, {"C7", 'v', ""}, {"C8", 'v', ""},
    {"C9", 'v', ""}, {"C10", 'v', ""}, {"C11", 'v', ""}, {"C12", 'v', ""}, {"C13", 'v', ""}, {"C14", 'v', ""},
    {"C15", 'v', ""}, {"C16", 'v', ""}, {"C17", 'v', ""}, {"C18", 'v', ""}, {"C19", 'v', ""}, {"C20", 'v', ""},
    {"C21", 'v', ""}, {"C22", 'v', ""}, {"C23", 'v', ""}, {"C24", 'v', ""}, {"C25", 'v', ""}, {"C26", 'v', ""},
    {"C27", 'v', ""}, {"C28", 'v', ""}, {"C29", 'v', ""}, {"C30", 'v', ""}, {"C31", 'v', ""}, {"T7", 'v', ""},
    {"T8", 'v', ""}, {"T9", 'v', ""}, {"R1", 'v', ""}, {"pSaldoFGTS", 'v', ""}, {"pAdicFTGS", 'v', ""},
    {"pAdiantFGTS", 'v', ""}, {"pAdiantFGTSAnt", 'v', ""}, {"pAdiant", 'v', ""}, {"pAdiantAnt", 'v', ""}
};
// Reads the same two order columns as report 1 but under the names pStep2 and pStep1, so the two
// tables cannot share these pairs.
constexpr TnParRR kEtapa16Codigo2[] = {
    {"pStep2", 'c', "ORDENAREMPRESA"}, {"pStep1", 'c', "ORDENAREMPREGADO"}, {"pNomeFunc", 'v', ""},
    {"D1", 'v', ""}, {"D2", 'v', ""}, {"D3", 'v', ""}, {"D4", 'v', ""}, {"D5", 'v', ""}, {"D6", 'v', ""},
    {"D7", 'v', ""}, {"D8", 'v', ""}, {"D9", 'v', ""}, {"D10", 'v', ""}, {"D11", 'v', ""}, {"D12", 'v', ""},
    {"D13", 'v', ""}, {"D14", 'v', ""}, {"D15", 'v', ""}, {"D16", 'v', ""}, {"D17", 'v', ""}, {"D18", 'v', ""},
    {"D19", 'v', ""}, {"D20", 'v', ""}, {"D21", 'v', ""}, {"D22", 'v', ""}, {"D23", 'v', ""}, {"D24", 'v', ""},
    {"D25", 'v', ""}, {"D26", 'v', ""}, {"D27", 'v', ""}, {"D28", 'v', ""}, {"D29", 'v', ""}, {"R1", 'v', ""}
};

// Adds exactly two items for each pair, the name and then its value, so names stay at even
// positions and values at odd ones. With company "7", the pair pCodigoEmpresa of kind 'e' adds
// "pCodigoEmpresa" and "7". A name that occurs twice is added twice, in table order.
void Acrescentar(std::vector<std::string>& lista, std::span<const TnParRR> pares, const TnContextoParametrosRR& c) {
  for (const TnParRR& p : pares) {
    lista.emplace_back(p.Nome);
    switch (p.Tipo) {
      // Without a column reader the value is left blank; calling an empty std::function would
      // throw.
      case 'c': lista.push_back(c.Coluna ? c.Coluna(p.Valor) : std::string()); break;
      case 'e': lista.push_back(c.CodigoEmpresa); break;
      case 'p': lista.push_back(c.CodigoPerCalculo); break;
      case 'd': lista.push_back(c.Competencia); break;
      case 'f': lista.push_back(c.FimCompetencia); break;
      case 'h': lista.push_back(c.Hoje); break;
      case 'l': lista.push_back(c.DataLancamento); break;
      case 'q': lista.emplace_back(p.Valor); break;
      // Covers 'v' as well. An item must be added even when there is no value, or each later name
      // would land in a value's position.
      default: lista.emplace_back(); break;
    }
  }
}

}  // namespace

// Puts the step's common parameters first and those of the report after them. Step 5 with report 2
// gives 6 + 5 pairs, so 22 items; with report 9, which has no table, it gives the 12 common items.
// Neither an unknown report nor an unknown step raises an error.
std::vector<std::string> MontarParametrosRelatorio(int etapa, int codigoRelatorio, const TnContextoParametrosRR& c) {
  std::vector<std::string> r;
  // Despite its name, it appends any table given to it, common or specific, always to the same
  // result and with the same context.
  auto comum = [&](std::span<const TnParRR> p) { Acrescentar(r, p, c); };
  switch (etapa) {
    case 3:
      comum(kEtapa3Comum);
      switch (codigoRelatorio) {
        case 1: comum(kEtapa3Codigo1); break;
        case 2: comum(kEtapa3Codigo2); break;
        case 3: comum(kEtapa3Codigo3); break;
        case 4: comum(kEtapa3Codigo4); break;
        case 5: comum(kEtapa3Codigo5); break;
        default: break;
      }
      break;
    case 4:
      if (codigoRelatorio == 4) {
        comum(kEtapa4Codigo4);
        // Leaves the outer switch, so the common table below is not added and pCodigoEmpresa
        // appears once.
        break;
      }
      comum(kEtapa4Comum);
      switch (codigoRelatorio) {
        case 1: comum(kEtapa4Codigo1); break;
        case 2: comum(kEtapa4Codigo2); break;
        case 3: comum(kEtapa4Codigo3); break;
        default: break;
      }
      break;
    case 5:
      comum(kEtapa5Comum);
      switch (codigoRelatorio) {
        case 1: comum(kEtapa5Codigo1); break;
        case 2: comum(kEtapa5Codigo2); break;
        default: break;
      }
      break;
    // The report code has no effect here, nor in steps 10, 11 and 13: each of them has a single
    // table.
    case 6:
      comum(kEtapa6Comum);
      break;
    case 8:
      comum(kEtapa8Comum);
      switch (codigoRelatorio) {
        case 1: comum(kEtapa8Codigo1); break;
        case 2: comum(kEtapa8Codigo2); break;
        case 3: comum(kEtapa8Codigo3); break;
        default: break;
      }
      break;
    case 10:
      comum(kEtapa10Comum);
      break;
    case 11:
      comum(kEtapa11Comum);
      break;
    case 12:
      comum(kEtapa12Comum);
      switch (codigoRelatorio) {
        case 3: comum(kEtapa12Extra3); break;
        default: break;
      }
      break;
    case 13:
      comum(kEtapa13Comum);
      break;
    case 16:
      comum(kEtapa16Comum);
      switch (codigoRelatorio) {
        case 1: comum(kEtapa16Codigo1); break;
        case 2: comum(kEtapa16Codigo2); break;
        default: break;
      }
      break;
    // Steps without a table, such as 7, 14 or 15 of the run's step list, return an empty list.
    default:
      break;
  }
  return r;
}

// True only for months before the group's start. If a group started in May, April gives true and
// May gives false. A group without a start in the calendar fails the first test and gives false
// for every month.
bool GuiaGPSDevida(int g, pl::TDateTime c) {
  // A group the calendar knows, before its DCTFWeb start.
  return ContribuicoesPelaDCTFWeb(g, pl::EncodeDate(2099, 12, 1)) && !ContribuicoesPelaDCTFWeb(g, c);
}

// Works from the configuration's texts. Unlike DataLancamento it does not pull the day into the
// month: an impossible day falls to the month's last day, so "0" in April gives 30/04 here and
// 01/04 there.
pl::TDateTime DataLancamentoContabil(const std::string& regra, const std::string& dia,
                                                            pl::TDateTime competencia) {
  // EndOfTheMonth includes the last moment of the day; DateOf removes that time, leaving a plain
  // date.
  const pl::TDateTime fim = pl::DateOf(pl::EndOfTheMonth(competencia));
  if (pl::Trim(regra) != "2") return fim;
  // A blank day returns the competence as received, not the end of the month.
  if (pl::Trim(dia).empty()) return competencia;
  pl::TDateTime r = 0;
  // Text that is not a number becomes day 0, which no month has, so it ends in the fallback below
  // like 31 in a month of 30 days.
  if (pl::TryEncodeDate(pl::YearOf(competencia), pl::MonthOf(competencia), pl::StrToIntDef(pl::Trim(dia), 0), r))
    return r;
  return fim;
}

// Splits at semicolons and skips empty items: "1;;3" gives 1 and 3, and an empty text gives an
// empty list. An item that is not a number becomes 0, which matches no report table, so such a
// report gets at most its step's common parameters.
std::vector<int> CodigosRelatorio(const std::string& lista) {
  std::vector<int> r;
  std::size_t ini = 0;
  // The start may equal the length after a trailing semicolon; substr accepts that position and
  // returns an empty item, which is skipped.
  while (ini <= lista.size()) {
    std::size_t fim = lista.find(';', ini);
    // The last item has no semicolon after it, so the end of the text closes it.
    if (fim == std::string::npos) fim = lista.size();
    const std::string item = lista.substr(ini, fim - ini);
    if (!item.empty()) r.push_back(pl::StrToIntDef(item, 0));
    ini = fim + 1;
  }
  return r;
}

// The printing steps depend on the calculation that produced their figures. Any other step is
// returned unchanged, so a caller can look up the result without a special case.
int EtapaPreRequisito(int etapa) {
  switch (etapa) {
    case pl::tImprimirGPS: return pl::tCalculoGPS;
    case pl::tImprimirHolerite: return pl::tCalculoFolha;
    case pl::tImprimirSindical: return pl::tCalculoSindical;
    default: return etapa;
  }
}

// Covers the same three printing steps as EtapaPreRequisito; everything else is filed as a report.
// A new printing step needs an entry in both functions.
int TipoGuiaEtapa(int etapa) {
  switch (etapa) {
    case pl::tImprimirGPS: return pl::tgGPS;
    case pl::tImprimirHolerite: return pl::tgHolerite;
    case pl::tImprimirSindical: return pl::tgSindical;
    default: return pl::tgRelatorios;
  }
}

// Keeps only the digits of the CNPJ, since its slash cannot be part of a file name. "GPS", 3 and
// "11.222/0001-33" give "GPS_ESTAB_3_CNPJ_11222000133". Without digits the name simply ends in
// "_CNPJ_".
std::string NomeArquivoEstab(const std::string& descricao, int codigoEstab,
                                                            const std::string& cnpj) {
  std::string digitos;
  for (char ch : cnpj)
    if (ch >= '0' && ch <= '9') digitos += ch;
  return descricao + "_ESTAB_" + pl::IntToStr(codigoEstab) + "_CNPJ_" + digitos;
}

std::string MontarFiltroFendo(const std::string& codigoEmpresa, int guia, const std::string& status,
                              pl::TDateTime compet) {
  std::string f;
  const std::string empresa = pl::Trim(codigoEmpresa);
  if (!empresa.empty()) {
    // The filter is a text: only a company code goes into it.
    if (empresa.find_first_not_of("0123456789") != std::string::npos)
      throw pl::Exception("Código da Empresa inválido: " + empresa);
    f += " AND CODIGOEMPRESA = " + empresa;
  }
  if (guia != 0) f += " AND TIPOGUIA = " + pl::IntToStr(guia);
  if (status != "Todos") f += " AND STATUS = '" + pl::StringReplace(status, "'", "''") + "'";
  if (compet != 0) f += " AND COMPETENCIA = '" + pl::FormatDateTime("dd/mm/yyyy", compet) + "'";
  // Each condition starts with " AND ", and removing the first four characters takes off the
  // leading " AND": company 7 alone leaves " CODIGOEMPRESA = 7", with its space. The test for
  // empty text keeps a filter without conditions as it is.
  if (!f.empty()) f.erase(0, 4);
  return f;
}

}  // namespace staffdesk
