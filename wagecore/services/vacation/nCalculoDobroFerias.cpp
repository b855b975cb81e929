/*
 * Finds how many days of a vacation receipt fall after the payment limit and splits them between
 * enjoyed and sold days. CalcularDiasDobroFeriasAbono runs the steps in a fixed order, each
 * reading what the one before stored: the limit date, the decision to calculate, the count, the
 * split. The caller fills the public fields first and reads the results from the same object.
 */
#include "wagecore/services/vacation/nCalculoDobroFerias.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/FuncoesEscalaFerias.h"

namespace {

// Turns a conversion failure into a message that says which code was wrong and shows its text.
int Codigo(const std::string& texto, const char* oque) {
  try {
    return pl::StrToInt(pl::Trim(texto));
  } catch (const std::exception&) {
    throw pl::Exception(std::string("O código ") + oque + " \"" + texto + "\" não é um número inteiro.");
  }
}

}  // namespace

void TnCalculoDobroFerias::PreencherDataLimitePgto() {
  // Cleared first so that a reused object does not keep the limit of an earlier period. It stays
  // empty when the query gives no row or a null date; otherwise it is that date plus one year.
  FDataLimitePgto.reset();
  auto ds = pl::ExecutarSQL("PeriodoAquis05",
                            pl::VarArrayOf({Codigo(CodigoEmpresa, "da empresa"), Codigo(CodigoFuncContr, "do contrato"),
                                            pl::Variant::FromDate(pl::DateOf(DataInicial))}));
  ds->First();
  if (!ds->Eof() && !ds->Fields(0)->IsNull()) FDataLimitePgto = pl::IncYear(pl::DateOf(ds->Fields(0)->AsDateTime()));
}

void TnCalculoDobroFerias::PreencherDataLimiteDobro() {
  // Falling back to the last vacation day means the end never exceeds the limit, so nothing is
  // calculated.
  FDataLimiteDobro = FDataLimitePgto ? *FDataLimitePgto : DataFinalFerias;
}

bool TnCalculoDobroFerias::VerificarSeEfetuaCalculo() const {
  // Vacation ending exactly on the limit day has no double days.
  if (ModoTeste || !(DataFinalFerias > FDataLimiteDobro)) return false;
  const bool resposta = QuestionarUsuarioReciboProgramacaoFerias(5, SimuladoPeloVroz, CalculandoProgramadas,
                                                                 Importacao, ModoTeste,
                                                                 pl::EhCloud() || PodeConfigurarVisual);
  // A simulation goes ahead even when the answer is no.
  return resposta || Simulado;
}

// With the limit on the 10th, vacation from the 1st to the 20th has 10 double days, the 11th to
// the 20th. When it starts after the limit the first day counts too, hence the + 1: the 11th to
// the 20th is 9 + 1. Days to disregard are taken off in both cases.
void TnCalculoDobroFerias::CalcularDiasDobro() {
  if (FDataLimiteDobro >= DataInicialFerias)
    FDiasDobro = pl::DaysBetween(FDataLimiteDobro, DataFinalFerias) -
                 PegarDiasDesconsiderar(DatasDesconsiderar, FDataLimiteDobro);
  else
    FDiasDobro = pl::DaysBetween(DataInicialFerias, DataFinalFerias) - PegarDiasDesconsiderar(DatasDesconsiderar, 0) + 1;
}

void TnCalculoDobroFerias::CalcularDobro() {
  DiasDobroFerias = FDiasDobro;
  if (DiasAbono <= 0) return;
  if (DataAbono != DataInicialFerias) {
    // Sold days at the end: the last double days are sold days.
    if (DiasAbono < DiasDobroFerias) {
      // Of 15 double days with 10 sold, 5 are enjoyed and 10 sold; with only 8 double days, all 8
      // are sold.
      DiasDobroFerias -= DiasAbono;
      DiasDobroAbono = DiasAbono;
    } else {
      DiasDobroAbono = DiasDobroFerias;
      DiasDobroFerias = 0;
    }
  } else if (DiasFerias < DiasDobroFerias) {
    // Sold days at the start: the double days beyond the enjoyed ones are sold days.
    DiasDobroAbono = DiasDobroFerias - DiasFerias;
    // With 20 enjoyed days and 25 double ones, 20 are enjoyed and 5 sold.
    DiasDobroFerias = DiasFerias;
  }
}

void TnCalculoDobroFerias::CalcularDiasDobroFeriasAbono() {
  PreencherDataLimitePgto();
  PreencherDataLimiteDobro();
  ExisteCalculoParaEfetuar = VerificarSeEfetuaCalculo();
  if (!ExisteCalculoParaEfetuar) {
    DiasDobroAbono = 0;
    DiasDobroFerias = 0;
    return;
  }
  CalcularDiasDobro();
  // Above 30 double days the whole receipt is double, so the split is the receipt's own.
  if (VerificarDiasDobroMaiorQuePadraoParaCalculo()) {
    DiasDobroFerias = DiasFerias;
    DiasDobroAbono = DiasAbono;
    return;
  }
  CalcularDobro();
}
