/*
 * Looks up the calculation period of a leave date and runs a consultation over it to see whether
 * the hours can be computed. CarregarDados must run before ExecutarValidacao, as it finds the
 * period and hands its dates to the consultation. A failure there becomes a question to the user
 * instead of an error.
 */
#include "wagecore/services/vacation/nMoxUtilValidarDataAfastamento.h"

#include <cstdio>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/services/consultation/CalculoConsulta.h"

TnMoxUtilValidarDataAfastamento::TnMoxUtilValidarDataAfastamento()
    : FCalculoConsulta(std::make_unique<TCalculoConsulta>()) {}

// Defaulted here, where TCalculoConsulta is a complete type, as its unique_ptr requires.
TnMoxUtilValidarDataAfastamento::~TnMoxUtilValidarDataAfastamento() = default;

void TnMoxUtilValidarDataAfastamento::BuscarInformacoesCompetencia() {
  auto ds = pl::ExecutarSQL("PeriodoCalculoAfastamento01",
                            pl::VarArrayOf({CodigoEmpresa, pl::Variant::FromDate(pl::DateOf(DataAfastamento))}));
  ds->First();
  FExistePerCalc = !ds->Eof();
  if (FExistePerCalc) {
    FCodigoPerCalc = ds->Fields(0)->AsInteger();
    FDataInicial = ds->Fields(1)->AsDateTime();
    FDataFinal = ds->Fields(2)->AsDateTime();
    // The competence is the last day of the period.
    FCompet = FDataFinal;
  } else {
    // Cleared so that a second search without a result does not keep the previous period.
    FCodigoPerCalc = 0;
    FDataInicial = FDataFinal = FCompet = 0;
  }
}

void TnMoxUtilValidarDataAfastamento::AtribuirParametrosCalculo() {
  TCalculoConsulta& c = *FCalculoConsulta;
  c.CodigoEmpresa = CodigoEmpresa;
  c.CodigoFuncContr = CodigoFuncContr;
  c.CodigoPerCalc = FCodigoPerCalc;
  c.DataInicial = FDataInicial;
  c.DataFinal = FDataFinal;
  c.CodigosTipoAula = CodigosTipoAula;
  c.Compet = FCompet;
  c.Complementar = Complementar;
  c.SetCodigoTipoCalc(FCodigoTipoCalc);  // the consultation takes the period's type
}

// The search comes first because the parameters are copied from what it stored.
void TnMoxUtilValidarDataAfastamento::CarregarDados() {
  BuscarInformacoesCompetencia();
  AtribuirParametrosCalculo();
}

void TnMoxUtilValidarDataAfastamento::TratarMenssageErro() {
  // The consultation may have failed before its precalculation existed; both hours are then shown
  // from 0 minutes.
  TmoxOPreCalculo* pre = FCalculoConsulta->Container().FPreCalculo.get();
  const int inicio = pre ? pre->GetHoraInicio() : 0;
  const int fim = pre ? pre->GetHoraFinal() : 0;
  const std::string horario =
      pl::Format("Horário previsto é das %s à %s, o funcionário poderá não ser calculado.",
                 {pl::FormatarTipoData(pl::ntdMinutoParaHoras, inicio), pl::FormatarTipoData(pl::ntdMinutoParaHoras, fim)});
  // Answer 0 is "Sim" and aborts, so the entry can be changed; with "Não" the method returns and
  // the caller carries on.
  if (pl::nMessageDlg(horario + "\nAlterar este lançamento?", pl::mtConfirmation, {"Sim", "Não"}, 1) == 0) pl::Abort();
}

void TnMoxUtilValidarDataAfastamento::ExecutarValidacao() {
  // Without a period there is nothing to compute, and the leave passes unasked.
  if (!FExistePerCalc) return;
  try {
    FCalculoConsulta->Executar();
  } catch (const std::exception&) {
    // The exception's own message is dropped; the user sees only the scheduled hours and the
    // question.
    TratarMenssageErro();
  }
}
