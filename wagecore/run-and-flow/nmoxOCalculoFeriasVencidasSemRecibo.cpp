// The check that a termination paying the overdue vacation has, for every
// acquisition period ended before the dismissal with days still due, the
// vacation receipt that pays them: the termination pays overdue vacation
// through its receipts (type 3) only, so a period without one would be left
// unpaid with no word.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/shared-rules/nMoxRegrasFerias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Columns of the termination cursor (stored statement Rescisao01).
constexpr int kRescData = 8;
constexpr int kRescPagaFeriasVenc = 24;

}  // namespace

void TmoxOCalculo::ValidarFeriasVencidasSemRecibo() {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfRescisao || c.FCalculandoProvisao || c.FCalculandoReciboFeriasResc ||
      c.FSimulado != 0)
    return;
  pl::TnClientDataSet* r = c.curRescisao.get();
  if (r == nullptr || !r->Active() || r->IsEmpty() || r->Eof() || r->FieldCount() <= kRescPagaFeriasVenc)
    return;
  if (pl::Trim(r->Fields(kRescPagaFeriasVenc)->AsString()) != "1") return;
  const pl::TDateTime demissao = pl::DateOf(r->Fields(kRescData)->AsDateTime());
  // The periods ended before the dismissal, neither enjoyed or paid (2, 3)
  // nor lost (4), with no receipt of any kind.
  auto ds = ExecutarSQL(
      "select PA.DATAINICIAL, PA.DATAFINAL, PA.DIASJAPAGOS, PA.DIASABONO, PA.DIASFALTAS from PERIODOAQUIS PA "
      "where PA.CODIGOEMPRESA = :CODIGOEMPRESA and PA.CODIGOFUNCCONTR = :CODIGOFUNCCONTR and PA.DATAFINAL < "
      ":DATARESC and coalesce(PA.SITPERIODO, 0) not in (2, 3, 4) and not exists (select 1 from RECIBOFERIAS "
      "RF "
      "where RF.CODIGOEMPRESA = PA.CODIGOEMPRESA and RF.CODIGOFUNCCONTR = PA.CODIGOFUNCCONTR and "
      "RF.DATAINICIAL "
      "= PA.DATAINICIAL) order by PA.DATAINICIAL",
      "PeriodosVencidosSemRecibo",
      pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr, pl::Variant::FromDate(demissao)}), true, false);
  const bool tabela = container_linhas::TemLinhaFuncionario(c, c.FcurDireitoFerias);
  std::vector<std::string> periodos;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int faltas = ds->Fields(4)->IsNull() ? 0 : ds->Fields(4)->AsInteger();
    const int direito =
        tabela ? c.DiasDireitoFerias(faltas).DiasDireito : regras_ferias::DiasDirFerias(faltas).DiasDireito;
    const int devidos = direito - (ds->Fields(2)->IsNull() ? 0 : ds->Fields(2)->AsInteger()) -
                        (ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsInteger());
    if (devidos <= 0) continue;
    periodos.push_back("de " + pl::FormatDateTime("dd/mm/yyyy", ds->Fields(0)->AsDateTime()) + " a " +
                       pl::FormatDateTime("dd/mm/yyyy", ds->Fields(1)->AsDateTime()) + " (" +
                       std::to_string(devidos) + " dias)");
  }
  if (periodos.empty()) return;
  std::string lista;
  for (std::size_t i = 0; i < periodos.size(); ++i)
    lista += (i == 0 ? "" : (i + 1 == periodos.size() ? " e " : ", ")) + periodos[i];
  const bool um = periodos.size() == 1;
  throw pl::Exception(
      "Contrato " + std::to_string(c.FCodigoFuncContr) + " da empresa " + std::to_string(c.FCodigoEmpresa) +
      ": a rescisão paga as férias vencidas (PAGAFERIASVENC '1'), mas " +
      (um ? "o período aquisitivo " : "os períodos aquisitivos ") + lista + ", " +
      (um ? "vencido" : "vencidos") + " antes do desligamento em " +
      pl::FormatDateTime("dd/mm/yyyy", demissao) + ", " + (um ? "tem" : "têm") +
      " férias a pagar e nenhum recibo de férias. As férias vencidas de cada período são pagas pelo recibo "
      "de "
      "férias da rescisão do período (RECIBOFERIAS, TIPORECIBO 3; CLT art. 146). O cálculo do contrato foi "
      "interrompido para não deixar as férias vencidas sem pagar; grave o recibo " +
      (um ? "do período" : "de cada período") + " e calcule a rescisão de novo.");
}
