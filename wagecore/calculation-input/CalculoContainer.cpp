/*
 * Manages what a payroll calculation holds in memory: its cursors, its calculated lists and flags,
 * and a map of accumulated averages. One table ties a cursor's name to the container member that
 * owns it, and lookup, listing, counting and release all go through that table, so a cursor
 * without a row there is unknown to all four. The constructor prepares the parser, the
 * accumulators and the precalculation. LimparDadosParaReprocessar drops calculated results,
 * LimparDados calls it and then resets more, and the averages are handled apart by two methods of
 * their own.
 */
#include "wagecore/calculation-input/CalculoContainer.h"

#include <algorithm>
#include <unordered_map>

#include "platform/brand/MathParser.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/shared-rules/nMoxIncidenciaESocial.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/services/nMoxOPlanoSaudeFaixa.h"

// ---- Companions ------------------------------------------------------------------

TMediaAcumulada::TMediaAcumulada() : FVetMedia(std::make_unique<TnListaDadosMedia>()) {}
// Defined here because destroying a unique_ptr needs the complete type it points to, and this file
// has it, as the make_unique in the constructor requires.
TMediaAcumulada::~TMediaAcumulada() = default;

// The eSocial event object is created together with its holder and owned by it, so FEventoeSocial
// is not null after construction. Employees are added afterwards through AdicionarFuncionario.
TEventoRubricaInvalida::TEventoRubricaInvalida(std::int64_t codigoEventoeSocial)
    : FEventoeSocial(std::make_unique<TEventoeSocial>(codigoEventoeSocial)) {}
// Kept out of line for the same reason as the destructor of TMediaAcumulada: the owned types must
// be complete at this point.
TEventoRubricaInvalida::~TEventoRubricaInvalida() = default;

// Keeps FFuncionarios sorted by employee code and then by company, with no pair twice; the return
// value tells whether the pair was new. With (5,1) and (5,3) in the list, adding (5,2) finds (5,3)
// as the first entry not below it and inserts before it, giving true. Adding (5,3) again finds the
// equal entry and returns false with the list unchanged.
bool TEventoRubricaInvalida::AdicionarFuncionario(std::int64_t codigo, std::int64_t empresa) {
  // Compares a stored record with a bare pair, so a search allocates no TFuncionario. It must
  // describe the same order as the list is kept in; with another order the binary search would
  // miss existing entries and let duplicates in.
  auto menor = [](const std::unique_ptr<TFuncionario>& f, const std::pair<std::int64_t, std::int64_t>& k) {
    return f->FCodigo != k.first ? f->FCodigo < k.first : f->FEmpresa < k.second;
  };
  const auto chave = std::make_pair(codigo, empresa);
  auto it = std::lower_bound(FFuncionarios.begin(), FFuncionarios.end(), chave, menor);
  // The search may stop at the end, for an empty list or a key above every entry, so that is
  // tested before the iterator is dereferenced.
  if (it != FFuncionarios.end() && (*it)->FCodigo == codigo && (*it)->FEmpresa == empresa) return false;
  // Inserting at the position found is what keeps the list sorted for the next search. The
  // elements are owning pointers, so records already in the list stay at their addresses even
  // though the pointers to them may shift.
  FFuncionarios.insert(it, std::make_unique<TFuncionario>(codigo, empresa));
  return true;
}

// ---- Cursor slots ----------------------------------------------------------------

namespace {

// One row of the cursor table. It holds a pointer to member, not a cursor, so a single constant
// table serves every container and is applied to one of them with this->*. A new cursor member
// needs a row here to be found by name and to be released by DestruirCursores. Its name must
// differ from the others by more than upper and lower case, because the lookup ignores case.
struct TSlotCursor {
  // The spelling matters beyond the lookup: the two counting methods test whether it begins with
  // "cur", and one of them is strict about case.
  const char* Nome;
  // Names the owning member itself, so reading, assigning and freeing through a row act directly
  // on the container's own pointer.
  std::unique_ptr<pl::TnClientDataSet> TCalculoContainer::*Campo;
  bool Propriedade;  // a cursor property (counted among the cursors of a run)
};

// Every cursor of the container, by the name the loaders assign it by.
const TSlotCursor kSlotsCursores[] = {
    {"curAcrescimoSAT", &TCalculoContainer::FcurAcrescimoSAT, true},
    {"curAdtoFerias", &TCalculoContainer::FcurAdtoFerias, true},
    {"curAfastamento", &TCalculoContainer::FcurAfastamento, true},
    {"curAfastamentoProf", &TCalculoContainer::FcurAfastamentoProf, true},
    {"curAfastTempoServ", &TCalculoContainer::FcurAfastTempoServ, true},
    {"curBaseOutroContr", &TCalculoContainer::FcurBaseOutroContr, true},
    {"curBaseOutroContrFora", &TCalculoContainer::FcurBaseOutroContrFora, true},
    {"curFuncOutroContr", &TCalculoContainer::FcurFuncOutroContr, true},
    {"curCalculoEventoFalta", &TCalculoContainer::FcurCalculoEventoFalta, true},
    {"curCalculoEventoFaltaAnt", &TCalculoContainer::FcurCalculoEventoFaltaAnt, true},
    {"curFeriasEventoOutro", &TCalculoContainer::FcurFeriasEventoOutro, true},
    {"curCalculoPensaoAdto13", &TCalculoContainer::FcurCalculoPensaoAdto13, true},
    {"curCalculoPensaoFerias", &TCalculoContainer::FcurCalculoPensaoFerias, true},
    {"curCalculoFuncPlanoSaudeFerias", &TCalculoContainer::FcurCalculoFuncPlanoSaudeFerias, true},
    {"curCalculoRateioRatProv", &TCalculoContainer::FcurCalculoRateioRatProv, true},
    {"curCalculoRateioCompl", &TCalculoContainer::FcurCalculoRateioCompl, true},
    {"curCfgEmpresaMox", &TCalculoContainer::FcurCfgEmpresaMox, true},
    {"curCfgEstabMox", &TCalculoContainer::FcurCfgEstabMox, true},
    {"curCotacao", &TCalculoContainer::FcurCotacao, true},
    {"curDependente", &TCalculoContainer::FcurDependente, true},
    {"curDependPerIR", &TCalculoContainer::FcurDependPerIR, true},
    {"curDependEduc", &TCalculoContainer::FcurDependEduc, true},
    {"curEmpresaSelecao", &TCalculoContainer::FcurEmpresaSelecao, true},
    {"curEmpresaAnuidade", &TCalculoContainer::FcurEmpresaAnuidade, true},
    {"curEscala", &TCalculoContainer::FcurEscala, true},
    {"curFuncEscalaSemReducao", &TCalculoContainer::FcurFuncEscalaSemReducao, true},
    {"curRubrica", &TCalculoContainer::FcurRubrica, true},
    {"curIncidenciaIRRF", &TCalculoContainer::FcurIncidenciaIRRF, true},
    {"curEventoEstrut", &TCalculoContainer::FcurEventoEstrut, true},
    {"curEventoFixo", &TCalculoContainer::FcurEventoFixo, true},
    {"curEventoEmpresa", &TCalculoContainer::FcurEventoEmpresa, true},
    {"curEventoProcesso", &TCalculoContainer::FcurEventoProcesso, true},
    {"curFaixaINSS", &TCalculoContainer::FcurFaixaINSS, true},
    {"curFuncSelecao", &TCalculoContainer::FcurFuncSelecao, true},
    {"curSelecao", &TCalculoContainer::FcurSelecao, true},
    {"curSindicatoAssiduidade", &TCalculoContainer::FcurSindicatoAssiduidade, true},
    {"curTipoContrato", &TCalculoContainer::FcurTipoContrato, true},
    {"curPeriodoCalculoOutInf", &TCalculoContainer::FcurPeriodoCalculoOutInf, true},
    {"curDireitoFerias", &TCalculoContainer::FcurDireitoFerias, true},
    {"CloneCurEventoFixoCodigoBenef", &TCalculoContainer::FCloneCurEventoFixoCodigoBenef, true},
    {"curEvento", &TCalculoContainer::FcurEvento, true},
    {"curEventoFormula", &TCalculoContainer::FcurEventoFormula, true},
    {"curEventoFormulaCampo", &TCalculoContainer::FcurEventoFormulaCampo, true},
    {"curEventoBase", &TCalculoContainer::FcurEventoBase, true},
    {"curEventoSituacao", &TCalculoContainer::FcurEventoSituacao, true},
    {"curEventoSubst", &TCalculoContainer::FcurEventoSubst, true},
    {"curEventoTipoCalc", &TCalculoContainer::FcurEventoTipoCalc, true},
    {"curEventoTpContr", &TCalculoContainer::FcurEventoTpContr, true},
    {"curEventoSelecao", &TCalculoContainer::FcurEventoSelecao, true},
    {"curFaixaSalFam", &TCalculoContainer::FcurFaixaSalFam, true},
    {"curFeriado", &TCalculoContainer::FcurFeriado, true},
    {"curFeriasEventoParcelado", &TCalculoContainer::FcurFeriasEventoParcelado, true},
    {"curFeriasEventoPgtoParc", &TCalculoContainer::FcurFeriasEventoPgtoParc, true},
    {"curFuncionario", &TCalculoContainer::FcurFuncionario, true},
    {"curFuncSalario", &TCalculoContainer::FcurFuncSalario, true},
    {"curFuncSalarioSemReducao", &TCalculoContainer::FcurFuncSalarioSemReducao, true},
    {"curFuncSalarioValidacao", &TCalculoContainer::FcurFuncSalarioValidacao, true},
    {"curFaixaRemun", &TCalculoContainer::FcurFaixaRemun, true},
    {"curHorario", &TCalculoContainer::FcurHorario, true},
    {"curPensaoJud", &TCalculoContainer::FcurPensaoJud, true},
    {"curPensaoJudEv", &TCalculoContainer::FcurPensaoJudEv, true},
    {"curSindSelecao", &TCalculoContainer::FcurSindSelecao, true},
    {"curSindContrib", &TCalculoContainer::FcurSindContrib, true},
    {"curSindTempoTrab", &TCalculoContainer::FcurSindTempoTrab, true},
    {"curSituacao", &TCalculoContainer::FcurSituacao, true},
    {"curFuncHistAnuidade", &TCalculoContainer::FcurFuncHistAnuidade, true},
    {"curMoxNotificacao", &TCalculoContainer::FcurMoxNotificacao, true},
    {"curMoxNotificacaoEmp", &TCalculoContainer::FcurMoxNotificacaoEmp, true},
    {"curExameMedico", &TCalculoContainer::FcurExameMedico, true},
    {"curFuncExameMedico", &TCalculoContainer::FcurFuncExameMedico, true},
    {"curFuncExameMedicoClone", &TCalculoContainer::FcurFuncExameMedicoClone, true},
    {"curPeriodoAqui", &TCalculoContainer::FcurPeriodoAqui, true},
    {"curPeriodoCalculo", &TCalculoContainer::FcurPeriodoCalculo, true},
    {"curCadastrosPreLiminar", &TCalculoContainer::FcurCadastrosPreLiminar, true},
    {"curPeriodoCalculoParc", &TCalculoContainer::FcurPeriodoCalculoParc, true},
    {"curPeriodoCalculoParcEvento", &TCalculoContainer::FcurPeriodoCalculoParcEvento, true},
    {"curPeriodoCalculoParcFuncEvento", &TCalculoContainer::FcurPeriodoCalculoParcFuncEvento, true},
    {"curProgFerias", &TCalculoContainer::FcurProgFerias, true},
    {"curFuncDoc", &TCalculoContainer::FcurFuncDoc, true},
    {"curFuncEstabil", &TCalculoContainer::FcurFuncEstabil, true},
    {"curReducaoContratoTrabalho", &TCalculoContainer::FcurReducaoContratoTrabalho, true},
    {"curPerCalculoCalcs", &TCalculoContainer::FcurPerCalculoCalcs, true},
    {"curProxPeriodoCalculo", &TCalculoContainer::FcurProxPeriodoCalculo, true},
    {"CurEventoFixoPadrao", &TCalculoContainer::FCurEventoFixoPadrao, true},
    {"CurEventoFixoPadraoInativo", &TCalculoContainer::FCurEventoFixoPadraoInativo, true},
    {"curEmpComCalcCompetPosterior", &TCalculoContainer::FcurEmpComCalcCompetPosterior, true},
    {"curFuncExcecaoQuebraCaixa", &TCalculoContainer::FcurFuncExcecaoQuebraCaixa, true},
    {"curEventoIntermitenteVar", &TCalculoContainer::FcurEventoIntermitenteVar, true},
    {"curIntermitenteMovim", &TCalculoContainer::FcurIntermitenteMovim, true},
    {"curReciboIntermitente", &TCalculoContainer::FcurReciboIntermitente, true},
    {"curMultVinculoFunc", &TCalculoContainer::FcurMultVinculoFunc, true},
    {"curMultVinculoTerc", &TCalculoContainer::FcurMultVinculoTerc, true},
    {"curMultVinculoForaTovarisBase", &TCalculoContainer::FcurMultVinculoForaTovarisBase, true},
    {"curMultVinculoINSSFolhaNormal", &TCalculoContainer::FcurMultVinculoINSSFolhaNormal, true},
    {"curMultVinculoNoRescisorioINSS", &TCalculoContainer::FcurMultVinculoNoRescisorioINSS, true},
    {"curMultVinculoINSS13", &TCalculoContainer::FcurMultVinculoINSS13, true},
    {"curMultVinculoINSSDecimoTerceiroSalIntegral", &TCalculoContainer::FcurMultVinculoINSSDecimoTerceiroSalIntegral, true},
    {"curTabelaAliquotaCodigoFPAS", &TCalculoContainer::FcurTabelaAliquotaCodigoFPAS, true},
    {"curESocialCFG", &TCalculoContainer::FcurESocialCFG, true},
    {"curAvisoPrevio", &TCalculoContainer::FcurAvisoPrevio, true},
    {"curSindicatoConvencoes", &TCalculoContainer::FcurSindicatoConvencoes, true},
    {"curHisCalculoMensal", &TCalculoContainer::FcurHisCalculoMensal, true},
    {"curMediasReducao", &TCalculoContainer::FcurMediasReducao, true},
    {"CloneCurEventoIntermitenteVar", &TCalculoContainer::FCloneCurEventoIntermitenteVar, true},
    {"CloneCurIntermitenteMovimCodigoBenef", &TCalculoContainer::FCloneCurIntermitenteMovimCodigoBenef, true},
    {"CloneCurPensaoJud", &TCalculoContainer::FCloneCurPensaoJud, true},
    {"CloneCurPensaoJudEv", &TCalculoContainer::FCloneCurPensaoJudEv, true},
    {"ClonecurMultVinculoFunc", &TCalculoContainer::FClonecurMultVinculoFunc, true},
    {"curCalculoEvento", &TCalculoContainer::FcurCalculoEvento, true},
    {"curCalculoEventoOutro", &TCalculoContainer::FcurCalculoEventoOutro, true},
    {"curCalculoPensao", &TCalculoContainer::FcurCalculoPensao, true},
    {"curCalculoPensaoCompl", &TCalculoContainer::FcurCalculoPensaoCompl, true},
    {"curCalculoFuncPlanoSaudeCompl", &TCalculoContainer::FcurCalculoFuncPlanoSaudeCompl, true},
    {"curFeriasEvDcto", &TCalculoContainer::FcurFeriasEvDcto, true},
    {"curFeriasEvDctoProv", &TCalculoContainer::FcurFeriasEvDctoProv, true},
    {"curFeriasEvento", &TCalculoContainer::FcurFeriasEvento, true},
    {"curFeriasEventoProf", &TCalculoContainer::FcurFeriasEventoProf, true},
    {"curFeriasMovim", &TCalculoContainer::FcurFeriasMovim, true},
    {"curFGTS", &TCalculoContainer::FcurFGTS, true},
    {"curFuncAdicional", &TCalculoContainer::FcurFuncAdicional, true},
    {"curFuncAnuidade", &TCalculoContainer::FcurFuncAnuidade, true},
    {"curFuncAula", &TCalculoContainer::FcurFuncAula, true},
    {"curFuncCargo", &TCalculoContainer::FcurFuncCargo, true},
    {"curFuncEscala", &TCalculoContainer::FcurFuncEscala, true},
    {"curFuncEscalaDet", &TCalculoContainer::FcurFuncEscalaDet, true},
    {"curFuncExcecao", &TCalculoContainer::FcurFuncExcecao, true},
    {"curEvAfastProf", &TCalculoContainer::FcurEvAfastProf, true},
    {"curFuncHorProf", &TCalculoContainer::FcurFuncHorProf, true},
    {"curFuncContratoProfBaixaManual", &TCalculoContainer::FcurFuncContratoProfBaixaManual, true},
    {"curFuncHorProfIniFin", &TCalculoContainer::FcurFuncHorProfIniFin, true},
    {"curFuncHorProfMaxDate", &TCalculoContainer::FcurFuncHorProfMaxDate, true},
    {"curFuncLocal", &TCalculoContainer::FcurFuncLocal, true},
    {"curFuncOutraEmp", &TCalculoContainer::FcurFuncOutraEmp, true},
    {"curFuncPerCalculo", &TCalculoContainer::FcurFuncPerCalculo, true},
    {"curFuncRateio", &TCalculoContainer::FcurFuncRateio, true},
    {"curFunc13", &TCalculoContainer::FcurFunc13, true},
    {"curGPS", &TCalculoContainer::FcurGPS, true},
    {"curHoraAula", &TCalculoContainer::FcurHoraAula, true},
    {"curImpostoCalculoRescCompl", &TCalculoContainer::FcurImpostoCalculoRescCompl, true},
    {"curIRRFFolhaSeq", &TCalculoContainer::FcurIRRFFolhaSeq, true},
    {"curDebitoFolha", &TCalculoContainer::FcurDebitoFolha, true},
    {"curDebitoFolhaVencido", &TCalculoContainer::FcurDebitoFolhaVencido, true},
    {"curOrganograma", &TCalculoContainer::FcurOrganograma, true},
    {"curOutraEmpEmp", &TCalculoContainer::FcurOutraEmpEmp, true},
    {"curOrganSelecao", &TCalculoContainer::FcurOrganSelecao, true},
    {"curReciboFeriasContratoVerdeAmarelo", &TCalculoContainer::FcurReciboFeriasContratoVerdeAmarelo, true},
    {"curRefeicao", &TCalculoContainer::FcurRefeicao, true},
    {"curRefeicaoQtde", &TCalculoContainer::FcurRefeicaoQtde, true},
    {"curRescisaoEventoProf", &TCalculoContainer::FcurRescisaoEventoProf, true},
    {"curIntermitenteEventoProf", &TCalculoContainer::FcurIntermitenteEventoProf, true},
    {"curRescisaoRateio", &TCalculoContainer::FcurRescisaoRateio, true},
    {"curSalarioMinReg", &TCalculoContainer::FcurSalarioMinReg, true},
    {"curSeguro", &TCalculoContainer::FcurSeguro, true},
    {"curSindicatoAnuidade", &TCalculoContainer::FcurSindicatoAnuidade, true},
    {"curSindExcecaoMedia", &TCalculoContainer::FcurSindExcecaoMedia, true},
    {"curSindExcecaoMediaEvento", &TCalculoContainer::FcurSindExcecaoMediaEvento, true},
    {"curSindExcecaoMediaEventoQtd", &TCalculoContainer::FcurSindExcecaoMediaEventoQtd, true},
    {"curSindExcecaoMediaDet", &TCalculoContainer::FcurSindExcecaoMediaDet, true},
    {"curVale", &TCalculoContainer::FcurVale, true},
    {"curValeTransp", &TCalculoContainer::FcurValeTransp, true},
    {"curNotEvento", &TCalculoContainer::FcurNotEvento, true},
    {"curFuncAvPrevAPT", &TCalculoContainer::FcurFuncAvPrevAPT, true},
    {"curCalculoEventoDissidioProf", &TCalculoContainer::FcurCalculoEventoDissidioProf, true},
    {"curFuncPlanoSaude", &TCalculoContainer::FcurFuncPlanoSaude, true},
    {"curFuncPlanoSaudeDepend", &TCalculoContainer::FcurFuncPlanoSaudeDepend, true},
    {"curFuncPlanoSaudeDespesa", &TCalculoContainer::FcurFuncPlanoSaudeDespesa, true},
    {"curFuncPrevPrivada", &TCalculoContainer::FcurFuncPrevPrivada, true},
    {"curFuncPrevPrivadaVar", &TCalculoContainer::FcurFuncPrevPrivadaVar, true},
    {"curCEO", &TCalculoContainer::FcurCEO, true},
    {"curFuncContratoProf", &TCalculoContainer::FcurFuncContratoProf, true},
    {"curResilicao", &TCalculoContainer::FcurResilicao, true},
    {"curFuncProfResilicao", &TCalculoContainer::FcurFuncProfResilicao, true},
    {"curResilicaoEventoAcum", &TCalculoContainer::FcurResilicaoEventoAcum, true},
    {"curFuncProfAltEscala", &TCalculoContainer::FcurFuncProfAltEscala, true},
    {"curFuncProfBaixaParcial", &TCalculoContainer::FcurFuncProfBaixaParcial, true},
    {"curFuncProfBaixaResilicao", &TCalculoContainer::FcurFuncProfBaixaResilicao, true},
    {"curResilicaoEvento", &TCalculoContainer::FcurResilicaoEvento, true},
    {"curEventoProced23_24", &TCalculoContainer::FcurEventoProced23_24, true},
    {"curFuncCom13NaCompetRescicao", &TCalculoContainer::FcurFuncCom13NaCompetRescicao, true},
    {"curFuncEscalaValeTransp", &TCalculoContainer::FcurFuncEscalaValeTransp, true},
    {"curPerCalcRescCompl", &TCalculoContainer::FcurPerCalcRescCompl, true},
    {"curPeriodoAquisQuitadoAfastamento", &TCalculoContainer::FcurPeriodoAquisQuitadoAfastamento, true},
    {"curComplementarDissidioColetivo", &TCalculoContainer::FcurComplementarDissidioColetivo, true},
    {"curFuncEscalaValeRefeicao", &TCalculoContainer::FcurFuncEscalaValeRefeicao, true},
    {"curIntermitenteEvento", &TCalculoContainer::FcurIntermitenteEvento, true},
    {"curIntermitenteRateio", &TCalculoContainer::FcurIntermitenteRateio, true},
    {"curIntermitenteEventoAcum", &TCalculoContainer::FcurIntermitenteEventoAcum, true},
    {"curFaixaValorAdicional", &TCalculoContainer::FcurFaixaValorAdicional, true},
    {"curAssiduidade", &TCalculoContainer::FcurAssiduidade, true},
    {"curFuncSemPgtoUmTerco", &TCalculoContainer::FcurFuncSemPgtoUmTerco, true},
    {"ClonecurSindExcecaoMedia", &TCalculoContainer::FClonecurSindExcecaoMedia, true},
    {"CloneCurFeriasMovimCodigoBenef", &TCalculoContainer::FCloneCurFeriasMovimCodigoBenef, true},
    {"ClonecurFuncContratoProf", &TCalculoContainer::FClonecurFuncContratoProf, true},
    {"CloneCurFuncRateio", &TCalculoContainer::FCloneCurFuncRateio, true},
    {"ClonecurFeriasEvento", &TCalculoContainer::FClonecurFeriasEvento, true},
    {"curBeneficio", &TCalculoContainer::FcurBeneficio, true},
    {"curValeSeq", &TCalculoContainer::FcurValeSeq, true},
    {"curAfastamentoProvisao", &TCalculoContainer::FcurAfastamentoProvisao, true},
    {"curCfgEmpresaMoxOpcao", &TCalculoContainer::FcurCfgEmpresaMoxOpcao, true},
    {"curFuncContratoProfHoras", &TCalculoContainer::FcurFuncContratoProfHoras, true},
    {"curCalcContrSind", &TCalculoContainer::FcurCalcContrSind, true},
    {"curCFGEmpresaDesonerada", &TCalculoContainer::FcurCFGEmpresaDesonerada, true},
    {"curFuncContrConvIntermintente", &TCalculoContainer::FcurFuncContrConvIntermintente, true},
    {"CloneCurBaseEvento", &TCalculoContainer::FCloneCurBaseEvento, true},
    {"CloneCurEvento", &TCalculoContainer::FCloneCurEvento, true},
    {"CloneCurEventoOrdem", &TCalculoContainer::FCloneCurEventoOrdem, true},
    {"CloneCurEventoEstrut", &TCalculoContainer::FCloneCurEventoEstrut, true},
    {"CloneCurEventoProced90", &TCalculoContainer::FCloneCurEventoProced90, true},
    {"CloneCurEventoVariavelCodigoBenef", &TCalculoContainer::FCloneCurEventoVariavelCodigoBenef, true},
    {"curCalculoRateio", &TCalculoContainer::FcurCalculoRateio, true},
    {"curProvisao", &TCalculoContainer::FcurProvisao, true},
    {"CloneCurRescisaoMovimCodigoBenef", &TCalculoContainer::FCloneCurRescisaoMovimCodigoBenef, true},
    {"curHorarioProf", &TCalculoContainer::FcurHorarioProf, true},
    {"curImpostoCalculoCompl", &TCalculoContainer::FcurImpostoCalculoCompl, true},
    {"curImpostoCalculoProvisao", &TCalculoContainer::FcurImpostoCalculoProvisao, true},
    {"curDebitoFolhaSeq", &TCalculoContainer::FcurDebitoFolhaSeq, true},
    {"curResilicaoRateio", &TCalculoContainer::FcurResilicaoRateio, true},
    {"curImpostoCalculo", &TCalculoContainer::FcurImpostoCalculo, true},
    {"curSindicato", &TCalculoContainer::curSindicato, false},
    {"curTabelaAnuidade", &TCalculoContainer::curTabelaAnuidade, false},
    {"ClonecurTabelaAnuidade", &TCalculoContainer::ClonecurTabelaAnuidade, false},
    {"curTabelaIRRF", &TCalculoContainer::curTabelaIRRF, false},
    {"curTabelaINSS", &TCalculoContainer::curTabelaINSS, false},
    {"curQuebraCaixaEmpresa", &TCalculoContainer::curQuebraCaixaEmpresa, false},
    {"curPerCalculoDissidio", &TCalculoContainer::curPerCalculoDissidio, false},
    {"curRescisaoEvento", &TCalculoContainer::curRescisaoEvento, false},
    {"curEventoVariavel", &TCalculoContainer::curEventoVariavel, false},
    {"curCalculoEventoRecalcImp", &TCalculoContainer::curCalculoEventoRecalcImp, false},
    {"curEventoRecalcImp", &TCalculoContainer::curEventoRecalcImp, false},
    {"curCalculoEventoRecalcImpProf", &TCalculoContainer::curCalculoEventoRecalcImpProf, false},
    {"curCalculoRateioRecalcImp", &TCalculoContainer::curCalculoRateioRecalcImp, false},
    {"curReciboFerias", &TCalculoContainer::curReciboFerias, false},
    {"ClonecurReciboFerias", &TCalculoContainer::ClonecurReciboFerias, false},
    {"curReciboFeriasDiasDescon", &TCalculoContainer::curReciboFeriasDiasDescon, false},
    {"ClonecurReciboFeriasDiasDescon", &TCalculoContainer::ClonecurReciboFeriasDiasDescon, false},
    {"CloneCurReciboFeriasCalcHrs", &TCalculoContainer::CloneCurReciboFeriasCalcHrs, false},
    {"curRescisaoEventoOutro", &TCalculoContainer::curRescisaoEventoOutro, false},
    {"curFPC", &TCalculoContainer::curFPC, false},
    {"curFPCProf", &TCalculoContainer::curFPCProf, false},
    {"curCalculoEventoSeq", &TCalculoContainer::curCalculoEventoSeq, false},
    {"curCalculoEventoTipoCalc", &TCalculoContainer::curCalculoEventoTipoCalc, false},
    {"clonecurCalculoEventoCompet", &TCalculoContainer::clonecurCalculoEventoCompet, false},
    {"curNormativoDet", &TCalculoContainer::curNormativoDet, false},
    {"curRescisao", &TCalculoContainer::curRescisao, false},
    {"CurRescisaoIntegradaCalc", &TCalculoContainer::CurRescisaoIntegradaCalc, false},
    {"curRescisaoCalcs", &TCalculoContainer::curRescisaoCalcs, false},
    {"curRescisoesDissidio", &TCalculoContainer::curRescisoesDissidio, false},
    {"CurCalculoEventoDissidio", &TCalculoContainer::CurCalculoEventoDissidio, false},
    {"curPeriodoAquiVencido", &TCalculoContainer::curPeriodoAquiVencido, false},
    {"CurPerCalcFerResc", &TCalculoContainer::CurPerCalcFerResc, false},
    {"curRescisaoMovim", &TCalculoContainer::curRescisaoMovim, false},
};

// Builds the name index on the first call and returns the same map from then on. The static
// belongs to the template instance, that is, to the Slot type: later calls ignore their arguments,
// so a second table with the same row type would be answered from the first one. The map stores
// pointers to the rows, which is sound for a table that lives as long as the program.
template <class Slot>
const std::unordered_map<std::string, const Slot*>& IndicePorNome(const Slot* inicio, const Slot* fim) {
  // The language runs this initialisation once, even when several threads arrive together.
  // Afterwards the map is const and is only read.
  static const std::unordered_map<std::string, const Slot*> indice = [&] {
    std::unordered_map<std::string, const Slot*> m;
    // Keys are stored in upper case, and Cursor converts its argument the same way before
    // searching. With emplace, the first row wins if two names become equal, and the later one
    // could not be reached by name.
    for (const Slot* s = inicio; s != fim; ++s) m.emplace(pl::UpperCase(s->Nome), s);
    return m;
  }();
  return indice;
}

}  // namespace

// Returns a reference to the owning slot rather than to the dataset, so a caller can assign a
// cursor, move it out or test it for null through the result. The name is matched without regard
// to case: "curRubrica" and "CURRUBRICA" both lead to FcurRubrica. The reference stays good as
// long as the container lives, even when the cursor in it is replaced or freed.
std::unique_ptr<pl::TnClientDataSet>& TCalculoContainer::Cursor(std::string_view nome) {
  const auto& indice = IndicePorNome(std::begin(kSlotsCursores), std::end(kSlotsCursores));
  auto it = indice.find(pl::UpperCase(nome));
  // An unknown name throws, while a known name whose slot is still empty returns a null pointer
  // normally. Callers can therefore tell a misspelt name from a cursor that was not loaded.
  if (it == indice.end()) throw pl::Exception("Cursor inexistente no cálculo: " + std::string(nome));
  // The inner parentheses are needed: Campo is first read from the row, and the member pointer is
  // then applied to this container.
  return this->*(it->second->Campo);
}

// Lists names in table order and as spelt there, whether or not the slots hold a cursor. With
// somentePropriedades, rows such as curSindicato, whose Propriedade is false, are left out. The
// names that begin with "Clone" stay in if they are properties, although GetTotalCursores does not
// count them.
std::vector<std::string> TCalculoContainer::NomesCursores(bool somentePropriedades) {
  std::vector<std::string> nomes;
  for (const auto& s : kSlotsCursores)
    if (s.Propriedade || !somentePropriedades) nomes.emplace_back(s.Nome);
  return nomes;
}

// ---- Lifecycle -------------------------------------------------------------------

namespace {

// Prefix test shared by the two counting methods, which differ in ignorarCaixa. "curRubrica"
// passes either way, "CurEventoFixoPadrao" passes only when case is ignored, and "CloneCurEvento"
// fails both ways because "cur" is not at its start.
bool ComecaComCur(std::string_view nome, bool ignorarCaixa) {
  if (nome.size() < 3) return false;
  return ignorarCaixa ? pl::StartsText("cur", nome) : nome.substr(0, 3) == "cur";
}

// Frees every element of the lists and empties them.
template <class... Listas>
void Esvaziar(Listas&... listas) {
  (listas.clear(), ...);
}

}  // namespace

// Leaves the container ready for use with its helper objects created and its cursor slots
// untouched; loaders fill those later through Cursor. The order counts where one step uses the
// result of another, as with FPreCalculo and the notice manager.
TCalculoContainer::TCalculoContainer() {
  FMathParser = std::make_unique<pl::TnMathParser>();
  // The event functions of the formulas, known to every run's parser.
  RegistrarFormulas();
  // The loop runs over addresses because the elements of an initializer list are const and a
  // unique_ptr cannot be copied out of them. Each of the nine accumulators gets an object of its
  // own, starting with no situation type and zeros. Neither LimparDados nor
  // LimparDadosParaReprocessar recreates them.
  for (auto* acumulador : {&FHorasNormais, &FHorasUteis, &FHorasFaltas, &FHorasSuspensao, &FDSRNormal, &FDSRFalta,
                           &FDSRSuspensao, &FDSRFeriados, &FHorasNoturnasLancadas})
    *acumulador = std::make_unique<TDadosSituacao>(tntsSemTipoSitDefinido, 0, 0);
  FPreCalculo = std::make_unique<TmoxOPreCalculo>();
  // Hands over a pointer to a container that is still being built. The assignments further down
  // have not run yet, so FFormaCalcFer13Sal, FGerenteAviso and FIncidenciasInvalidas must not be
  // relied on during this call.
  FPreCalculo->SetContainer(this);
  FOldCodigoEmpresaPorteEmp = FOldCodigoEmpresaDataPorteEmp = FOldCodigoEmpresaQuebraGPS = 0;
  FOldDataInicialPorteEmp = FOldDataInicialDataPorteEmp = FOldDataInicialQuebraGPS = 0;
  FUtilFaixaRemun = FCalculoComProcessos = FCalculouExcecaoMedia = false;
  // The system option; without a database (consultations, tests) nothing is
  // read and the default stands. Errors of the read propagate.
  FFormaCalcFer13Sal = 1;
  // The fallback given to VarToIntDef repeats the default set above, so a stored option that
  // cannot be read as an integer gives the same 1 as having no connection. The two values have to
  // change together.
  if (pl::nDMConexao() != nullptr)
    FFormaCalcFer13Sal =
        pl::VarToIntDef(pl::nDMSQLDataSet().PegarValorCampo("OPCAOSISTEMA", "FORMACALCFER13SAL", ""), 1);
  FGerenteAvisoProprio = std::make_unique<pl::TnAviso>();
  // FGerenteAviso is a plain view of the object that FGerenteAvisoProprio owns. Code that replaces
  // or resets the owner must also set this pointer again, or it would be left dangling.
  FGerenteAviso = FGerenteAvisoProprio.get();
  FIndicadorINSS = 1;
  FIncidenciasInvalidas = std::make_unique<TnMoxIncidenciaInvalida>();
}

// The body of a destructor runs before the members are destroyed, so the cursors are freed here
// while the parser, the precalculation and the lists still exist. Without the call they would go
// in reverse order of declaration, mixed with the other members.
TCalculoContainer::~TCalculoContainer() { DestruirCursores(); }

// Takes over ownership and destroys the previous parser, so pointers to the old one must not be
// used after this call. Passing a null pointer leaves the container without a parser.
void TCalculoContainer::SetMathParser(std::unique_ptr<pl::TnMathParser> parser) { FMathParser = std::move(parser); }

// The narrower of the two resets: it drops keys and calculated results so that they can be
// produced again. The avos counters, the flags, FCalculoAvos and the data inside FPreCalculo are
// not touched here, so values a repeated calculation still needs from them remain.
void TCalculoContainer::LimparDadosParaReprocessar() {
  // The six keys are empty after these resets, so code that uses one has to set it up again first.
  FEventoKey.reset();
  FSomaTipoKey.reset();
  FSomaTipoPerAquisKey.reset();
  FTipoSitKey.reset();
  FRateioKey.reset();
  FRateioBaseKey.reset();
  // FRateioBase and FRateioProf are not among these lists and keep their rows; LimparDados empties
  // them. Any pointer or iterator into a list named here is invalid afterwards.
  Esvaziar(FTotaisTipo, FTotaisTipoPerAquis, FEventoCalculado, FEventoCalculadoProf, FFeriasEvDcto, FRateioCalculado,
           FDadosImpostoCalculo, FEventoCalculadoDif);
}

// The wider reset, which starts with the narrower one and adds counters, flags, precalculation
// data and the remaining lists. No statement here touches the cursors, the parser, the hour
// accumulators or FMediaAcumulada, so those need their own calls when they have to be renewed.
void TCalculoContainer::LimparDados() {
  LimparDadosParaReprocessar();
  // A counter added to the container has to join one of these chains, or its value would outlive
  // the reset and be seen by whatever is calculated next.
  FAvosFerias = FAvos13 = FAvos13API = FAvos13LicMat = FAvos13LicMatProrrog = FAvos13AcidTrab = 0;
  FAvos13AuxDoenca = FAvos13ServMilitar = FAvos13APP = FAvos13ComLicMat = FAvosFeriasAPP = 0;
  FDiasLicMat = FDiasLicMatProrrog = 0;
  // FUtilFaixaRemun, FCalculoComProcessos and FCalculouExcecaoMedia, which the constructor also
  // sets to false, are not in this chain and keep their values through the reset.
  FGravarEv = FCalculoComplementar = FTemFerias = FTemConvIntermitente = FTemFeriasIniciandoMes = false;
  // The pointer is used without a test and relies on the constructor having created the object.
  // Since the object is kept and just its data is cleared, SetContainer is not called again here.
  FPreCalculo->LimparDados();
  // Eight of these lists, from FTotaisTipo to FEventoCalculadoDif, were already emptied by the
  // call at the top; clearing an empty list does nothing. The other ten are cleared here and not
  // by the narrower reset, among them FRateioBase, FCalculoAvos and FListaFaixaINSS.
  Esvaziar(FTotaisTipo, FListaImpostoCalculoResumido, FTotaisTipoPerAquis, FEventoCalculado, FEventoCalculadoProf,
           FDadosFeriasRecibo, FFeriasEvDcto, FRateioCalculado, FRateioBase, FRateioProf, FHoraPorSituacao,
           FHoraPorSituacaoTipoAula, FDadosImpostoCalculo, FContratosTipoAula, FListDadosFeriasReciboNasFerias,
           FEventoCalculadoDif, FCalculoAvos, FListaFaixaINSS);
}

// Empties every slot of the table, property or not, in table order. The container can be used
// again afterwards: Cursor still finds each name, now with a null pointer in the slot. References
// to slots remain good, but raw pointers taken earlier with get() no longer point to a live
// cursor.
void TCalculoContainer::DestruirCursores() {
  // Every slot is a free-and-clear, so a second call (or the destructor after
  // it) frees nothing twice.
  for (const auto& slot : kSlotsCursores) pl::DestruirSQL(this->*(slot.Campo));
}

// Counts the property rows whose name begins with "cur" in any case, so "CurEventoFixoPadrao"
// counts, while "CloneCurEvento" and the non-property "curSindicato" do not. The result describes
// the table and not this container, so it is the same before and after cursors are loaded.
int TCalculoContainer::GetTotalCursores() const {
  // The table is constant, so the sum is worked out at the first call and kept for all containers.
  static const int total = [] {
    int n = 0;
    for (const auto& slot : kSlotsCursores)
      if (slot.Propriedade && ComecaComCur(slot.Nome, true)) ++n;
    return n;
  }();
  return total;
}

// Recounted at each call, because slots fill and empty during a calculation. A cursor counts as
// open when its slot holds a dataset; whether that dataset is active is not asked. The prefix must
// be "cur" in lower case here: with curRubrica, CurEventoFixoPadrao and CloneCurEvento loaded, the
// result is 1. Even with every slot filled it stays two below GetTotalCursores, because of
// CurEventoFixoPadrao and CurEventoFixoPadraoInativo.
int TCalculoContainer::GetTotalCursoresAbertos() const {
  int n = 0;
  for (const auto& slot : kSlotsCursores)
    if (slot.Propriedade && ComecaComCur(slot.Nome, false) && this->*(slot.Campo)) ++n;
  return n;
}

// Takes the "used" mark off each stored average but keeps the entries, so they can be found and
// marked again without being rebuilt. The generation counter stays as it is, since no entry goes
// away. A key may be present with a null entry, hence the test inside the loop.
void TCalculoContainer::AjustarMediaAcumuladaParaNaoUtiliza() {
  for (auto& [chave, media] : FMediaAcumulada)
    if (media) media->FUtilizadoNoCalculo = false;
}

// Removes all the averages, so pointers and references into the map are invalid after this call.
// The generation counter rises with it: code that noted the counter along with an entry can
// compare the two values and see that its entry is gone.
void TCalculoContainer::LimparMediaAcumulada() {
  FMediaAcumulada.clear();
  // Rises even when the map was already empty, so a changed value means that this method ran, not
  // that something was removed.
  ++FGeracaoMediaAcumulada;
}
