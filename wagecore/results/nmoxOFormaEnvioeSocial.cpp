/*
 * Flattens the calculation container's current employee into the plain record that the
 * sending-form validator reads. Nothing is written back to the container. Most values are straight
 * copies; the dismissal date, competence, period code and union code depend on which datasets
 * stand on a row and on the kind of calculation.
 */
#include "wagecore/results/nmoxOFormaEnvioeSocial.h"

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace {
// Guards the field reads below: a null, closed, empty or exhausted dataset has no current row to
// read.
bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty() && !ds->Eof(); }

// A missing column and a null value both give 0, so the caller cannot tell them apart from a
// stored 0.
int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}
}  // namespace

TDadosGerarEsocialFuncPerCalculo MontarDadosGerarEsocialFuncPerCalculo(const TCalculoContainer& c,
                                                                        bool pgtoIntegralRescisao,
                                                                        bool temEventoEnviarParaeSocial) {
  TDadosGerarEsocialFuncPerCalculo d;
  d.FCodigoTipoCalc = c.FCodigoTipoCalc;
  d.FDataDemFunc = c.FDataDemFunc;
  // The calculation's own date wins; the employee row is consulted only when that date is zero or
  // negative, and a null there leaves it unchanged.
  if (d.FDataDemFunc <= 0 && Aberto(c.FcurFuncionario.get())) {
    const pl::TField* f = c.FcurFuncionario->FindField("DATADEM");
    if (f != nullptr && !f->IsNull()) d.FDataDemFunc = f->AsDateTime();
  }
  d.FTipoRescisao = static_cast<int>(c.FTipoRescisao);
  d.FTipoDctoCompl = c.FTipoDctoCompl;
  d.FDataInicial = c.FDataInicial;
  d.FDataFinal = c.FDataFinal;
  // A complementary termination of kind 5 paid on 20 March gets 1 March here, whatever FCompet
  // holds.
  d.FCompet = c.FCodigoTipoCalc == tncfRescisaoCompl && static_cast<int>(c.FTipoRescisao) == 5
                  ? pl::StartOfTheMonth(c.FDataPgto)
                  : c.FCompet;
  d.FDataPgto = c.FDataPgto;
  d.FCodigoEmpresa = std::to_string(c.FCodigoEmpresa);
  d.FCodigoFuncionario = c.FCodigoFuncContr;
  d.FPgtoIntegralRescisao = pgtoIntegralRescisao;
  d.FTemEventoEnviarParaeSocial = temEventoEnviarParaeSocial;
  const pl::TnClientDataSet* resc = c.curRescisao.get();
  // Once the termination row is chosen there is no way back to the container's code: a null period
  // in that row gives 0.
  d.FCodigoPerCalc = c.FCodigoTipoCalc == tncfRescisaoCompl && Aberto(resc) ? Inteiro(*resc, "CODIGOPERCALCULO")
                                                                            : c.FCodigoPerCalc;
  d.FCodigoSindDissidioEmp = Aberto(resc) ? Inteiro(*resc, "CODIGOSINDDISSIDIOEMP") : 0;
  return d;
}
