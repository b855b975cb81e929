// Small questions of a run about its kind, the collective agreement and the
// employee's calculated events, and the multiple-employment indicator of the
// period.
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxPercentualDevidoGPS.h"

namespace {

// Compares whole structure codes, not prefixes. These four may carry a value without making
// ExisteApenasTrocoEEstouro answer false.
bool EstruturaDeTrocoOuEstouro(const std::string& e) {
  return e == "01.01.16.04" || e == "01.01.16.02" || e == "01.01.16.03" || e == "03.01.16.01";
}

}  // namespace

// ProcessarFuncionario uses this to let agreement runs go without the history of salary without
// reduction.
bool TmoxOCalculo::EhDissidio() { return FContainer->FCodigoSindDissidioEmp > 0; }

// The same three conditions make ProcessarFuncionario clear the dismissal date, which keeps such a
// run off the path that integrates a termination.
bool TmoxOCalculo::EhIntegracaoRescisao() {
  const TCalculoContainer& c = *FContainer;
  return c.FCodigoSindDissidioEmp > 0 && c.FCodigoTipoCalc == tncfFolhaCompl && c.FTipoDctoCompl == 3;
}

// The kind is tested first, so other runs do not ask for the setting. The setting is taken for the
// competence in FCompetAgrupador, which PrepararEmpresa fills on a company change.
bool TmoxOCalculo::CalculaDissidioSemTipo6() {
  const TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfFolhaApurDifSalRascunhoCalc && c.FCodigoTipoCalc != tncfFolhaCompl)
    return false;
  return TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(c.FCodigoEmpresa, c.FCompetAgrupador);
}

// True for a run with a tax filter or a simulation, except in the kinds listed below. The range
// test relies on the order of the simulation enum.
bool TmoxOCalculo::LimitarCalculosPosteriores() {
  const TCalculoContainer& c = *FContainer;
  const bool simulado = c.FSimulado >= tsCalMen && c.FSimulado <= tsRescisaoSimulada;
  if (c.FOpcoesFiltroImpostos <= 0 && !simulado) return false;
  switch (c.FCodigoTipoCalc) {
    case tncfIntermitenteMensal:
    case tncfIntermitenteCompl:
    case tncfIntermitenteAdiant:
    case tncfFerias:
    case tncfFeriasColet:
    case tncfRescisao:
    case tncfRescisaoCompl:
      return false;
    default:
      return true;
  }
}

bool TmoxOCalculo::ExisteApenasTrocoEEstouro() {
  bool algum = false;
  for (const auto& e : FContainer->FEventoCalculado) {
    if (e->CodigoEvento >= 5000) return algum;
    if (!EstruturaDeTrocoOuEstouro(e->CodigoEstrut) && e->Valor > 0) return false;
    algum = true;
  }
  return algum;
}

// Turns structure 97.08.01 into an event code and lets the first calculated event with that code
// decide. The lookup moves the shared structure clone and leaves it there.
bool TmoxOCalculo::TemPagamentoIntegralNaRescisao() {
  const TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* estrut = c.FCloneCurEventoEstrut.get();
  if (estrut == nullptr || !estrut->FindKey({pl::Variant(std::string("97.08.01"))})) return false;
  const int codigo = estrut->FieldByName("CODIGOEVENTO")->AsInteger();
  for (const auto& e : c.FEventoCalculado)
    if (e->CodigoEvento == codigo) return e->Valor > 0;
  return false;
}

// The agreement of the run pays, for this employee, a termination beyond
// its first complement (the termination-event cursor's column 2 is the
// complement, column 18 the agreement).
bool TmoxOCalculo::TemIntegracaoRescisaoNoCalculoDissidio() {
  const TCalculoContainer& c = *FContainer;
  if (c.FCodigoSindDissidioEmp <= 0) return false;
  pl::TnClientDataSet* r = c.curRescisaoEvento.get();
  if (r == nullptr || !r->Active() || r->IsEmpty()) return false;
  // The scan moves a cursor that the container shares, so its row number is kept here and put back
  // afterwards.
  const int posicao = r->RecNo();
  bool tem = false;
  for (r->First(); !r->Eof() && !tem; r->Next())
    tem = r->Fields(0)->AsInteger() == c.FCodigoEmpresa && r->Fields(1)->AsInteger() == c.FCodigoFuncContr &&
          !r->Fields(18)->IsNull() && r->Fields(18)->AsInteger() == c.FCodigoSindDissidioEmp &&
          r->Fields(2)->AsInteger() > 1;
  if (posicao > 0) r->SetRecNo(posicao);
  return tem;
}

// In a tncfFolhaComplAgrup run being found in the event clone is enough to qualify; in other kinds
// the event's columns, type or structure and a positive value decide. Either way both Gravar and
// GravarEvento must be set.
bool TmoxOCalculo::TemEventoEnviarParaeSocial() {
  const TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* eventos = c.FCloneCurEvento.get();
  if (eventos == nullptr) return false;
  for (const auto& e : c.FEventoCalculado) {
    if (!eventos->FindKey({pl::Variant(e->CodigoEvento)})) continue;
    bool qualifica = c.FCodigoTipoCalc == tncfFolhaComplAgrup;
    if (!qualifica) {
      const std::string estrut = eventos->Fields(3)->AsString();
      const int tipo = eventos->Fields(5)->AsInteger();
      qualifica =
          eventos->Fields(45)->AsString() == "1" && e->Valor > 0 &&
          (tipo == 0 || tipo == 1 || tipo == 2 || estrut.starts_with("02.02") || estrut.starts_with("02.03"));
    }
    if (qualifica && e->Gravar && e->GravarEvento) return true;
  }
  return false;
}

double TmoxOCalculo::GetPercentualDevido(int codigoEmpresa, int codigoTabGPS, pl::TDateTime data) {
  return PegarPercentualDevidoGPS(codigoEmpresa, codigoTabGPS, data);
}

// Acts only on contracts with multiple employment. INDMV becomes 3 when the balance is zero and 2
// otherwise: discounts of 100.00 against earnings of 100.00 give 3, against 80.00 they give 2. No
// matching events also sum to 0 and give 3. The cast to two decimals keeps tiny remainders from
// counting as a balance.
void TmoxOCalculo::CorrigirINDMVeSocial() {
  const TCalculoContainer& c = *FContainer;
  if (!c.FTemMultiploVinculo) return;
  pl::TnDMConexao* con = pl::nDMConexao();
  con->StartTransaction(1, true, false);
  try {
    // Discounts (types 3, 6) less earnings (1, 2, 5) of the INSS events of
    // the period: 0 when they cancel out.
    pl::ExecutarSQLDireto(
        "UPDATE FUNCPERCALCULO SET INDMV = (case when (select cast(coalesce(sum(case when E.TIPOEVENTO in "
        "(3, 6) "
        " then CE.VALOREVENTO when E.TIPOEVENTO in (1, 2, 5) then -CE.VALOREVENTO else 0 end), 0) as "
        "numeric(18,2)) "
        " from CALCULOEVENTO CE join EVENTO E on E.CODIGOEVENTO = CE.CODIGOEVENTO "
        " where CE.CODIGOEMPRESA = :E1 and CE.CODIGOPERCALCULO = :P1 and CE.CODIGOFUNCCONTR = :C1 "
        "   and E.INCIDESOCIALCP in (31, 32)) = 0 then 3 else 2 end) "
        " WHERE CODIGOEMPRESA = :E2 AND CODIGOPERCALCULO = :P2 AND CODIGOFUNCCONTR = :C2",
        pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoPerCalc, c.FCodigoFuncContr, c.FCodigoEmpresa,
                        c.FCodigoPerCalc, c.FCodigoFuncContr}));
    con->Commit(1);
  } catch (...) {
    // The transaction is undone before the error travels on, so it is not left open for the next
    // employee.
    con->RollBack(1);
    throw;
  }
}
