// The removal of an agreement adjustment already made effective: its salary
// rows at the alteration date, the teachers' class values of those rows and
// the calculated periods that point at them; refused while calculation
// periods use the agreement's rows.
#include <exception>
#include <set>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "staffdesk/salaryadjust/LeituraReajuste.h"
#include "staffdesk/salaryadjust/nMoxDPReajusteSalarialAcordoConvDissidio.h"
#include "staffdesk/salaryhistory/nMoxTabSalPercSQL.h"
#include "wagecore/services/dissidio/nMoxDissidioUtil.h"

using namespace pl;

namespace staffdesk {

namespace {

std::string DataTexto(TDateTime d) { return DateToStr(d); }

}  // namespace

// Joins one SQL condition per filled parameter. The company condition is there in every case; a
// blank parameter adds nothing and so widens the selection. Only the contract and company
// conditions use the caller's alias: FL, FSI and F are fixed, so the query that receives this text
// has to declare them itself.
std::string TnMoxDPReajusteSalarialAcordoConvDissidio::FiltroFuncionario(std::string_view alias) const {
  const std::string a(alias);
  std::string r = FilterInterval(a + ".CodigoEmpresa", FCodigoEmpresa);
  const std::string contratos(Trim(Param("pCodigoFuncContr")));
  if (!contratos.empty()) r += FilterInterval(a + ".CodigoFuncContr", contratos);
  const std::string estab(Trim(Param("pCodigoEstab"))), organ(Trim(Param("pClassifOrgan")));
  if (!estab.empty() || !organ.empty()) {
    if (!estab.empty()) r += FilterInterval("FL.CodigoEstab", estab);
    // The classification is compared as text, hence tiString, while the branch code above keeps
    // the default type.
    if (!organ.empty()) r += FilterInterval("FL.ClassifOrgan", organ, tiString);
    r += "\r\n";
  }
  if (!Trim(Param("pCodigoSind")).empty()) r += FilterInterval("FSI.CodigoSind", Trim(Param("pCodigoSind"))) + " ";
  if (!Trim(Param("pCodigoTipoContr")).empty())
    r += FilterInterval("F.CodigoTipoContr", Trim(Param("pCodigoTipoContr"))) + " ";
  return r;
}

// Selects by alteration date and agreement, so the rows read are the ones this agreement wrote on
// that date. RemoverDados walks the result for each row's SEQ.
std::string TnMoxDPReajusteSalarialAcordoConvDissidio::GetSQLRemoverDadosFuncSalario() const {
  const std::string clausula = FilterInterval("FC.CodigoEmpresa", FCodigoEmpresa) +
                               FilterInterval("FC.CodigoFuncContr", Trim(Param("pCodigoFuncContr"))) +
                               FilterInterval("FS.DataInicial", DataTexto(FDataAlteracao), tiDate) +
                               FilterInterval("FS.CodigoSindDissidioEmp", IntToStr(FCodigoDissidio));
  return Format(TnMoxTabSalPercSQL::RemoverDadosFuncSalario(), {ConstruirWhere(clausula)});
}

void TnMoxDPReajusteSalarialAcordoConvDissidio::RemoverDados() {
  auto periodos = ExecutarSQL(TnMoxTabSalPercSQL::RemoverDados(FCodigoDissidio, FCodigoMotivo, FDataDissidio,
                                                               FiltroFuncionario("FS")));
  // Queried before anything is deleted: the loop over the calculated periods needs the SEQ of each
  // salary row, and those rows are gone by the end of the transaction.
  auto salarios = ExecutarSQL(GetSQLRemoverDadosFuncSalario());
  // Checked ahead of ComecarTransacao, so a refusal leaves with no row touched and nothing to roll
  // back.
  RecusarSeHaCalculos(*periodos);
  const std::string dataAlteracao = Trim(Param("pDataAlteracao"));
  ComecarTransacao();
  try {
    FnAviso.AddTituloMensagem("Processo de limpeza executado com sucesso!", ntMsgConfirmacao);
    // Teachers: the class values at the alteration date of the agreement's
    // salary rows, before the salary rows themselves.
    std::set<std::pair<int, int>> professores;
    for (const TnProfContrato& p : FCurFuncContratoProf) {
      // One delete per contract and class type. The EXISTS ties the class value to its parent
      // salary row through company, contract, date and sequence, and asks that parent for the
      // motive and agreement. With the parent already deleted it would match nothing and the class
      // values would stay behind.
      const std::string clausula =
          FilterInterval("FSP.CodigoEmpresa", IntToStr(p.CodigoEmpresa)) +
          FilterInterval("FSP.CodigoFuncContr", IntToStr(p.CodigoFuncContr)) +
          FilterInterval("FSP.CodigoProfTipoAula", IntToStr(p.CodigoProfTipoAula)) +
          FilterInterval("FSP.DataInicial", dataAlteracao, tiDate) +
          " AND EXISTS (SELECT 1 FROM FUNCSALARIO FSX WHERE FSX.CODIGOEMPRESA = FSP.CODIGOEMPRESA AND "
          "FSX.CODIGOFUNCCONTR = FSP.CODIGOFUNCCONTR AND FSX.DATAINICIAL = FSP.DATAINICIAL AND FSX.SEQ = "
          "FSP.SEQFUNCSALARIO AND FSX.CODIGOMOTIVO = " + IntToStr(FCodigoMotivo) +
          " AND FSX.CODIGOSINDDISSIDIOEMP = " + IntToStr(FCodigoDissidio) + ")";
      ExecutarSQLDireto(TnMoxTabSalPercSQL::RemoverFuncSalarioProf(ConstruirWhere(clausula)));
      FnAviso.AddConfirmacao(IntToStr(p.CodigoProfTipoAula) + " " + Trim(p.DescrProfTipoAula), p.CodigoEmpresa,
                             p.CodigoFuncContr);
      // Remembers the contract as already confirmed, for the salary loop further down.
      professores.insert({p.CodigoEmpresa, p.CodigoFuncContr});
    }
    // The agreement's calculated periods that point at the salary rows.
    const int dissidio = StrToIntDef(Trim(Param("pCodigoSindDissidio")), 0);
    const TDateTime data = Item("pDataAlteracao").GetAsDate();
    // Goes row by row because the link to a calculated period includes the salary row's SEQ, not
    // just the contract.
    for (salarios->First(); !salarios->Eof(); salarios->Next())
      TnMoxDissidioUtil::RemoverFuncPerCalculo(dissidio, salarios->FieldByName("CODIGOEMPRESA")->AsInteger(),
                                               salarios->FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                                               salarios->FieldByName("SEQ")->AsInteger(), data);
    std::set<std::pair<int, int>> feitos;
    for (const TnSalarioAtual& s : FcurFuncSal) {
      // A contract can come up several times in FcurFuncSal. For company 1, contract 50 listed
      // twice, the second insert returns false and the row is skipped, since the first pass has
      // already deleted and confirmed for that contract.
      if (!feitos.insert({s.CodigoEmpresa, s.CodigoFuncContr}).second) continue;
      // No SEQ here: one statement takes all the contract's rows with this date, motive and
      // agreement.
      const std::string clausula = FilterInterval("FS.CodigoEmpresa", IntToStr(s.CodigoEmpresa)) +
                                   FilterInterval("FS.CodigoFuncContr", IntToStr(s.CodigoFuncContr)) +
                                   FilterInterval("FS.DataInicial", dataAlteracao, tiDate) +
                                   FilterInterval("FS.CodigoMotivo", Trim(Param("pCodigoMotivo"))) +
                                   FilterInterval("FS.CodigoSindDissidioEmp", Trim(Param("pCodigoSindDissidio")));
      ExecutarSQLDireto(TnMoxTabSalPercSQL::RemoverFuncSalario(ConstruirWhere(clausula)));
      // Teachers were confirmed once per class type above; a second, blank line for the same
      // contract would repeat them.
      if (!professores.count({s.CodigoEmpresa, s.CodigoFuncContr}))
        FnAviso.AddConfirmacao("", s.CodigoEmpresa, s.CodigoFuncContr);
    }
    ComitarTransacao();
  } catch (const std::exception& e) {
    // Undoes the class values, periods and salary rows together, then records the reason and
    // rethrows so that the caller also sees the failure.
    DesfazerTransacao();
    FnAviso.AddInconsistencia(std::string("Não foi possível efetuar a exclusão! ") + e.what());
    throw;
  }
  // Reached only after a commit, because the catch block rethrows.
  MontarFiltroEmpresaLote();
}

}  // namespace staffdesk
