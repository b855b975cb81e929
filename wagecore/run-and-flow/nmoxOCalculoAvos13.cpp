// Twelfths of the 13th salary of the employee, asked of the 13th-salary
// calculator for the whole contract and for each class-type contract of a
// teacher, with the indemnified notice counted when the company pays it in
// twelfths; and the month vector of the competence.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/twelfths/nMoxOCalculoAvos13.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool TemLinha(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty() && !ds->Eof(); }

bool Ligado(const pl::TnClientDataSet* ds, int coluna) {
  if (!TemLinha(ds) || coluna >= ds->FieldCount()) return false;
  const pl::TField* f = ds->Fields(coluna);
  if (f->IsNull()) return false;
  if (f->DataType() == pl::ftString) {
    const std::string v = pl::Trim(f->AsString());
    return v == "1" || v == "S" || v == "T";
  }
  return f->AsInteger() != 0;
}

double Num(const pl::TnClientDataSet& ds, int coluna) {
  if (coluna >= ds.FieldCount() || ds.Fields(coluna)->IsNull()) return 0;
  return ds.Fields(coluna)->AsFloat();
}

void CopiarParaObjeto(const TnMoxOCalculo13& k, TCalculoAvos& a) {
  a.Avos13 = k.FAvos13;
  a.Avos13ComLicMat = k.FAvos13ComLicMat;
  a.Avos13LicMat = k.FAvos13LicMat;
  a.Avos13LicMatProrrog = k.FAvos13LicMatProrrog;
  a.Avos13AcidTrab = k.FAvos13AcidTrab;
  a.Avos13AuxDoenca = k.FAvos13AuxDoenca;
  a.DiasAuxDoenca = k.FDiasAuxDoenca;
  a.DiasLicMat = k.FDiasLicMat;
  a.DiasLicMatProrrog = k.FDiasLicMatProrrog;
  a.Avos13API = k.FAvos13API;
  a.Avos13APP = k.FAvos13APP;
  a.Avos13ServMilitar = k.FAvos13ServMilitar;
  a.CompetenciaAvos13 = k.FCompetenciaAvos13;
  a.TemAvosLicMatCompet = k.FTemAvosLicMatCompet;
  a.RetornouLicMat = k.FRetornouLicMat;
}

// Vacation twelfths from `inicio` (the acquisition period's start) up to
// `fim`: whole months from that day, and a remainder of at least `diasAvo`
// days as one more (no cap: a projection may run into the next period).
int AvosFeriasAte(pl::TDateTime inicio, pl::TDateTime fim, int diasAvo) {
  inicio = pl::DateOf(inicio);
  fim = pl::DateOf(fim);
  if (fim < inicio) return 0;
  int avos = 0;
  pl::TDateTime mes = inicio;
  while (pl::IncMonth(mes, 1) - 1 <= fim) mes = pl::IncMonth(inicio, ++avos);
  return avos + (fim - mes + 1 >= diasAvo ? 1 : 0);
}

// Notice twelfths (indemnified, kind 2; proportional, kind 3) marked on a
// month vector through the calculator.
std::vector<std::uint16_t> MarcarAviso(TnMoxOCalculo13& k, std::vector<std::uint16_t> vetor, int api, int app) {
  k.FCompetenciaAvos13 = std::move(vetor);
  k.ConsiderarAvo13IndenAPP(api, 2);
  k.ConsiderarAvo13IndenAPP(app, 3);
  return k.FCompetenciaAvos13;
}

}  // namespace

void TmoxOCalculo::VerificarCalcularAvos13() {
  TCalculoContainer& c = *FContainer;
  if (c.FDiretor) return;
  const pl::TnClientDataSet* sind = c.curSindicato.get();
  bool normativo = false;
  for (int col = 58; col <= 62; ++col) normativo = normativo || Ligado(sind, col);
  if (normativo && !(c.curNormativoDet && c.curNormativoDet->Active())) SQLNormativoDet();
  if (c.FCalculandoProvisao) {
    c.FAvos13 = Ligado(c.FcurTipoContrato.get(), 12) ? 365 : 12;
    c.FAvos13ComLicMat = c.FAvos13;
    CalcularAvos13ProfProvisao();
  } else {
    CalcularAvos13();
  }
}

void TmoxOCalculo::CalcularAvos13() {
  TCalculoContainer& c = *FContainer;
  // Days of indemnified notice (N) and the termination date (D).
  int n = 0;
  pl::TDateTime d = 0;
  const pl::TnClientDataSet* resc = c.curRescisao.get();
  if (TemLinha(resc) && resc->FieldCount() > 8) {
    n = static_cast<int>(Num(*resc, 4));
    const pl::TnClientDataSet* sind = c.curSindicato.get();
    if (TemLinha(sind) && sind->FieldCount() > 5 && pl::Trim(sind->Fields(5)->AsString()) == "1")
      n += static_cast<int>(Num(*resc, 5));
    d = pl::DateOf(resc->Fields(8)->AsDateTime());
  }
  const bool contarAviso = n > 0 && c.FFormaCalcFer13Sal == 1;
  CalcularAvosFeriasAPP(d, n);

  if (c.FUtilCalcProfNovo) {
    for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
      TnMoxOCalculo13 k(&c, FParametros.get());
      k.FCodigoProfTipoAula = codigo;
      k.FDataInicial = contrato->DataInicial;
      k.FDataFinal = contrato->DataFinal;
      k.FStatusTipoAula = static_cast<std::int16_t>(contrato->Status);
      k.CalcularAvos13();
      auto avos = std::make_unique<TCalculoAvos>();
      if (!k.FCalcAvosSoFormula) {
        CopiarParaObjeto(k, *avos);
        const int primeiros = k.FAvos13;
        if (contarAviso) {
          k.CalcularAvos13(d + n, d + 1);
          avos->Avos13API = k.FAvos13 - primeiros;
        }
        avos->CompetenciaAvos13 = MarcarAviso(k, avos->CompetenciaAvos13, avos->Avos13API, avos->Avos13APP);
      }
      c.FCalculoAvos[codigo] = std::move(avos);
    }
  }

  // The whole contract, from the admission day: the admission month is a
  // twelfth only when the days worked in it reach the union's minimum.
  TnMoxOCalculo13 k(&c, FParametros.get());
  k.FCodigoProfTipoAula = 0;
  k.FDataInicial = pl::DateOf(c.FDataAdmFunc);
  k.CalcularAvos13();
  c.FAvos13Formula = k.FAvos13;
  c.FAvos13ComLicMatFormula = k.FAvos13ComLicMat;
  c.FAvos13LicMatFormula = k.FAvos13LicMat;
  c.FAvos13LicMatProrrogFormula = k.FAvos13LicMatProrrog;
  c.FAvos13AcidTrabFormula = k.FAvos13AcidTrab;
  c.FAvos13AuxDoencaFormula = k.FAvos13AuxDoenca;
  c.FAvos13ServMilitarFormula = k.FAvos13ServMilitar;
  c.FDiasAuxDoencaFormula = k.FDiasAuxDoenca;
  c.FDiasLicMatFormula = k.FDiasLicMat;
  c.FDiasLicMatProrrogFormula = k.FDiasLicMatProrrog;
  c.FAvos13APIFormula = k.FAvos13API;
  c.FAvos13APPFormula = k.FAvos13APP;
  c.FTemAvosLicMatCompetFormula = k.FTemAvosLicMatCompet;
  c.FRetornouLicMatFormula = k.FRetornouLicMat;
  c.FCompetenciaAvos13Formula = k.FCompetenciaAvos13;
  const bool soFormula = k.FCalcAvosSoFormula;
  if (contarAviso) {
    k.CalcularAvos13(d + n, d + 1);
    c.FAvos13APIFormula = k.FAvos13 - c.FAvos13Formula;
  }
  c.FCompetenciaAvos13Formula =
      MarcarAviso(k, c.FCompetenciaAvos13Formula, c.FAvos13APIFormula, c.FAvos13APPFormula);

  if (soFormula) return;  // the twelfths serve formulas only
  c.FAvos13 = c.FAvos13Formula;
  c.FAvos13ComLicMat = c.FAvos13ComLicMatFormula;
  c.FAvos13LicMat = c.FAvos13LicMatFormula;
  c.FAvos13LicMatProrrog = c.FAvos13LicMatProrrogFormula;
  c.FAvos13AcidTrab = c.FAvos13AcidTrabFormula;
  c.FAvos13AuxDoenca = c.FAvos13AuxDoencaFormula;
  c.FAvos13ServMilitar = c.FAvos13ServMilitarFormula;
  c.FDiasAuxDoenca = c.FDiasAuxDoencaFormula;
  c.FDiasLicMat = c.FDiasLicMatFormula;
  c.FDiasLicMatProrrog = c.FDiasLicMatProrrogFormula;
  c.FAvos13API = c.FAvos13APIFormula;
  c.FAvos13APP = c.FAvos13APPFormula;
  c.FTemAvosLicMatCompet = c.FTemAvosLicMatCompetFormula;
  c.FRetornouLicMat = c.FRetornouLicMatFormula;
  c.FCompetenciaAvos13 = c.FCompetenciaAvos13Formula;
}

// The proportional notice's vacation twelfths: the months of the acquisition
// period (from its start, or the admission day when the run has none) that
// the proportional days add to the end projected by the notice, a remainder
// counting with the union's days for a twelfth (15 when it gives none).
void TmoxOCalculo::CalcularAvosFeriasAPP(pl::TDateTime dataResc, int diasAviso) {
  TCalculoContainer& c = *FContainer;
  c.FAvosFeriasAPP = 0;
  const pl::TnClientDataSet* resc = c.curRescisao.get();
  if (!TemLinha(resc) || resc->FieldCount() <= 34 || dataResc <= 0) return;
  const int dias = static_cast<int>(Num(*resc, 34));
  if (dias <= 0) return;
  if (Ligado(c.FcurTipoContrato.get(), 13)) {  // vacation by day
    c.FAvosFeriasAPP = dias;
    return;
  }
  const pl::TnClientDataSet* sind = c.curSindicato.get();
  const pl::TField* f = TemLinha(sind) ? sind->FindField("DIASAVOFERIAS") : nullptr;
  const int diasAvo = f != nullptr && !f->IsNull() && f->AsInteger() > 0 ? f->AsInteger() : 15;
  const pl::TDateTime inicio = c.FDataInicioPerAquis > 0 ? c.FDataInicioPerAquis : c.FDataAdmFunc;
  if (inicio <= 0) return;
  const pl::TDateTime fimAviso = pl::DateOf(dataResc) + diasAviso;
  c.FAvosFeriasAPP = AvosFeriasAte(inicio, fimAviso + dias, diasAvo) - AvosFeriasAte(inicio, fimAviso, diasAvo);
}

void TmoxOCalculo::CalcularAvos13ProfProvisao() {
  TCalculoContainer& c = *FContainer;
  if (!c.FUtilCalcProfNovo) return;
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    auto avos = std::make_unique<TCalculoAvos>();
    avos->Avos13 = c.FAvos13;
    avos->Avos13ComLicMat = c.FAvos13ComLicMat;
    c.FCalculoAvos[codigo] = std::move(avos);
  }
}

std::vector<std::uint16_t> TmoxOCalculo::PegarCompetAvo() { return ::PegarCompetAvo(FContainer->FCompet); }

bool TmoxOCalculo::PodeAcumularBase13SalResilicao(int codigoProfTipoAula) {
  TCalculoContainer& c = *FContainer;
  if (c.FDataDemFunc != 0) return true;
  pl::TnClientDataSet* ds = c.FcurFuncProfResilicao.get();
  if (ds == nullptr || !ds->Active()) return true;
  bool achou = false;
  bool pode = false;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->Fields(0)->AsInteger() != c.FCodigoEmpresa || ds->Fields(1)->AsInteger() != c.FCodigoFuncContr ||
        ds->Fields(2)->AsInteger() != codigoProfTipoAula)
      continue;
    // The last dissolution of the class type decides.
    achou = true;
    const pl::TDateTime data = ds->Fields(4)->IsNull() ? 0 : ds->Fields(4)->AsDateTime();
    pode = (data != 0 && pl::MonthOf(data) == 12) || c.FCodigoTipoCalc == tncfDecTerSal;
  }
  return !achou || pode;
}

void TmoxOCalculo::AcumularBase13SalResilicao(int codigoProfTipoAula, const std::string& codigoEstrut,
                                              double& baseCalculo, double& valor) {
  TCalculoContainer& c = *FContainer;
  baseCalculo = 0;
  valor = 0;
  if (c.FDataDemFunc != 0) return;
  pl::TnClientDataSet* ds = c.FcurResilicaoEventoAcum.get();
  if (ds == nullptr || !ds->Active()) return;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->FieldByName("CODIGOEMPRESA")->AsInteger() != c.FCodigoEmpresa ||
        ds->FieldByName("CODIGOFUNCCONTR")->AsInteger() != c.FCodigoFuncContr ||
        pl::Trim(ds->FieldByName("CODIGOESTRUT")->AsString()) != codigoEstrut ||
        ds->FieldByName("CODIGOPROFTIPOAULA")->AsInteger() != codigoProfTipoAula)
      continue;
    const pl::TField* data = ds->FieldByName("DATARESILICAO");
    if (data->IsNull() || pl::MonthOf(data->AsDateTime()) > 11) continue;  // January to November
    baseCalculo += ds->FieldByName("BASEEVENTO")->AsFloat();
    valor += ds->FieldByName("VALOREVENTO")->AsFloat();
  }
}
