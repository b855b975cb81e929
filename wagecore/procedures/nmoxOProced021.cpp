/*
 * Tests a termination in stages: calculation type, length of service against two settings, then
 * the union's date window; passing them sets the event's value total as the result. A failure
 * after the type test leaves the value as it was and still runs the integration step, while other
 * calculation types return before it.
 */
#include "wagecore/procedures/nmoxOProced021.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Bool;
using container_linhas::Data;
using container_linhas::Int;

namespace {
constexpr int kFuncDataAdmissao = 4;
constexpr int kRescDiasAviso = 4;
constexpr int kRescDataRescisao = 8;
constexpr int kRescJanelaMaisDeUmAno = 19;
constexpr int kRescJanelaAteUmAno = 20;
constexpr int kSindMesDataBase = 21;
constexpr int kSindDiasJanela = 106;
}  // namespace

bool TmoxOProced021::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfRescisao && c.FCodigoTipoCalc != tncfRescisaoCompl) return true;
  const pl::TDateTime umAno = pl::IncYear(Data(c.FcurFuncionario, kFuncDataAdmissao), 1);
  // The exact anniversary belongs to the second setting: for an admission on 10 March 2023, a
  // final date of 10 March 2024 reads kRescJanelaAteUmAno and 11 March reads
  // kRescJanelaMaisDeUmAno.
  const bool aplica = (umAno < c.FDataFinal && Bool(c.curRescisao, kRescJanelaMaisDeUmAno)) ||
                      (umAno >= c.FDataFinal && Bool(c.curRescisao, kRescJanelaAteUmAno));
  const int mesBase = Int(c.curSindicato, kSindMesDataBase);
  // A union without a base month has no window.
  if (aplica && mesBase >= 1 && mesBase <= 12) {
    const pl::TDateTime projetada = Data(c.curRescisao, kRescDataRescisao) + Int(c.curRescisao, kRescDiasAviso);
    // A December end looks to next year's base month: 20 December 2023 with base month 1 gives 1
    // January 2024, and a 30-day window then covers 2 to 31 December.
    const int ano = pl::YearOf(projetada) + (pl::MonthOf(projetada) == 12 ? 1 : 0);
    const pl::TDateTime dataBase = pl::EncodeDate(ano, mesBase, 1);
    if (projetada >= dataBase - Int(c.curSindicato, kSindDiasJanela) && projetada < dataBase) {
      const double valor = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
      SetResultadoValor(valor);
      if (c.FUtilMemCalc) {
        SetFormulaValor("(Bs Calc Vlrs)");
        SetCalculoValor("(" + pl::FloatToStr(valor) + ")");
      }
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced021);
