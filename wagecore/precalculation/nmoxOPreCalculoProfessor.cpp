// Teacher class-type hours: the contract dates of a class type, its schedule
// minutes, the weekly-rest share and its monthly workload.
#include <cmath>
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"

using namespace precalculo_apoio;

namespace {

// Class-type contract columns read by position.
enum : int {
  cpTipoAula = 2,
  cpDataInicial = 3,
  cpDataFinal = 4,
  cpHoraDiurna = 7,
  cpHoraNoturna = 8,
  cpDescricao = 10,
  cpIndiceSemanal = 11,
  cpIndiceDSR = 12,
  cpIndiceSemanalDSR = 13,
};
// Teacher schedule detail columns.
enum : int { edEmpresa = 0, edFunc = 1, edTipoAula = 2, edDiaSemana = 4, edHoraDiurna = 5, edHoraNoturna = 6 };

double Real(const pl::TnClientDataSet* ds, int coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
std::int32_t Arred(double v) { return static_cast<std::int32_t>(pl::Round(v)); }
// Weekday 1 Sunday .. 7 Saturday.
int DiaSemana(pl::TDateTime d) { return pl::DayOfTheWeek(d) % 7 + 1; }

TDadosSituacaoTipoAula* RegAula(TCalculoContainer& c, TnTipoSit t, int tipoAula) {
  TDadosSituacaoTipoAula* r = nullptr;
  c.EncontrarTipoSitTipoAula(r, t, tipoAula, true);
  return r;
}

}  // namespace

bool TmoxOPreCalculo::ExisteResilicaoNaCompet() {
  TCalculoContainer& c = *FContainerObj;
  return Buscar(c.FcurResilicao, pl::gkaIG,
                {c.FCodigoEmpresa, c.FCodigoFuncContr, Int(c.FcurFuncContratoProf, cpTipoAula)}, 3);
}

void TmoxOPreCalculo::SetDataContratoProf() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  const pl::TDateTime inicio = pl::DateOf(Data(prof, cpDataInicial));
  const pl::TDateTime fim = pl::DateOf(Data(prof, cpDataFinal));
  const pl::TDateTime periodoIni = pl::DateOf(c.FDataInicial), periodoFim = pl::DateOf(c.FDataFinal);
  bool iniciouNoPeriodo = false, terminouNoPeriodo = false;
  if (inicio <= periodoIni || ExisteResilicaoNaCompet()) {
    FDataIniCalculoProf = periodoIni;
  } else {
    FDataIniCalculoProf = inicio;
    iniciouNoPeriodo = true;
  }
  if (fim == 0 || fim > periodoFim) {
    FDataFimCalculoProf = periodoFim;
  } else {
    FDataFimCalculoProf = fim;
    terminouNoPeriodo = true;
  }
  const int tipo = c.FCodigoTipoCalc;
  const bool trinta = Int(CfgEmpresa(c), "ESCALAMENSALPROF") == 3 && !iniciouNoPeriodo && !terminouNoPeriodo;
  if (trinta || tipo == tncfAdiantSal || tipo == tncfDecTerAdiant || tipo == tncfDecTerSal)
    FDiasNoMesProf = 30;
  else
    FDiasNoMesProf = Arred(FDataFimCalculoProf - FDataIniCalculoProf + 1);
}

void TmoxOPreCalculo::CarregarTipoAulaPelaEscala(TDadosSituacaoTipoAula& horas, pl::TDateTime primeiro,
                                                 pl::TDateTime ultimo) {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  const int tipoAula = Int(prof, cpTipoAula);
  pl::TnClientDataSet* det = c.FcurFuncEscalaDet.get();
  const pl::TDateTime periodoIni = pl::DateOf(c.FDataInicial), periodoFim = pl::DateOf(c.FDataFinal);
  // The class type's rows, read in cursor order.
  std::vector<std::pair<int, std::pair<int, int>>> linhas;
  if (Aberto(det) && !det->IsEmpty()) {
    const pl::TBookmark marca = det->Eof() ? pl::TBookmark{} : det->GetBookmark();
    for (det->First(); !det->Eof(); det->Next())
      if (Int(det, edEmpresa) == c.FCodigoEmpresa && Int(det, edFunc) == c.FCodigoFuncContr &&
          Int(det, edTipoAula) == tipoAula)
        linhas.push_back({Int(det, edDiaSemana), {Int(det, edHoraDiurna), Int(det, edHoraNoturna)}});
    if (det->BookmarkValid(marca)) det->GotoBookmark(marca);
  }
  if (linhas.empty())
    throw pl::Exception(
        "Empresa configurada com a opção: Pagamento Afastamento Professor.\r\nFuncionário sem escala informada "
        "para Tipo Aula " +
        Texto(prof, cpDescricao));
  for (pl::TDateTime d = pl::DateOf(primeiro); d <= pl::DateOf(ultimo); d += 1) {
    if (d < periodoIni || d > periodoFim) continue;
    const int semana = DiaSemana(d);
    for (const auto& [dia, minutos] : linhas)
      if (dia == semana) {
        horas.HorasDiurnas += minutos.first;
        horas.HorasNoturnas += minutos.second;
      }
  }
}

void TmoxOPreCalculo::AplicarDSR(TDadosSituacaoTipoAula& horas) {
  pl::TnClientDataSet* prof = FContainerObj->FcurFuncContratoProf.get();
  const double semanal = Real(prof, cpIndiceSemanal), dsr = Real(prof, cpIndiceDSR);
  horas.HorasDiurnas += Arred(pl::Dividir(horas.HorasDiurnas, semanal) * dsr);
  horas.HorasNoturnas += Arred(pl::Dividir(horas.HorasNoturnas, semanal) * dsr);
}

void TmoxOPreCalculo::CalculaCargaHoraTipoAula() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  const int tipoAula = Int(prof, cpTipoAula);
  const double d = Real(prof, cpHoraDiurna), n = Real(prof, cpHoraNoturna);
  const double w = Real(prof, cpIndiceSemanal), wd = Real(prof, cpIndiceSemanalDSR);
  const double m = c.PegarDiasDoMesProf(false);
  const int escalaMensalProf = Int(CfgEmpresa(c), "ESCALAMENSALPROF");
  const int tipo = c.FCodigoTipoCalc;

  TDadosSituacaoTipoAula* trabalho = RegAula(c, tntsTrabalhando, tipoAula);
  TDadosSituacaoTipoAula* carga = RegAula(c, tntsCargaHorariaProfessores, tipoAula);
  TDadosSituacaoTipoAula* real = RegAula(c, tntsCargaHorariaRealProfessores, tipoAula);
  // The list may have moved while entries were created: look them up again.
  trabalho = RegAula(c, tntsTrabalhando, tipoAula);
  carga = RegAula(c, tntsCargaHorariaProfessores, tipoAula);
  if ((trabalho->GetTotalHoras() < 0 || tipo == tncfRescisao || tipo == tncfRescisaoCompl) && escalaMensalProf == 1) {
    CarregarTipoAulaPelaEscala(*trabalho, FDataIniCalculoProf, FDataFimCalculoProf);
    carga->HorasDiurnas = Arred(d * wd);
    carga->HorasNoturnas = Arred(n * wd);
    return;
  }
  std::int32_t licencas = 0;
  for (TnTipoSit t : {tntsLicencaMedica, tntsLicencaMedicaConcessao, tntsAuxilioDoenca, tntsLicencaMedicaCovid19,
                      tntsAuxilioDoencaCovid19})
    licencas += RegAula(c, t, tipoAula)->GetTotalHoras();
  trabalho = RegAula(c, tntsTrabalhando, tipoAula);
  carga = RegAula(c, tntsCargaHorariaProfessores, tipoAula);
  real = RegAula(c, tntsCargaHorariaRealProfessores, tipoAula);
  if (escalaMensalProf == 2 && licencas > 0) {
    trabalho->HorasDiurnas += Arred(d * w / 30 * m);
    trabalho->HorasNoturnas += Arred(n * w / 30 * m);
  } else {
    trabalho->HorasDiurnas += Arred(pl::Dividir(d * w, m) * FDiasNoMesProf);
    trabalho->HorasNoturnas += Arred(pl::Dividir(n * w, m) * FDiasNoMesProf);
  }
  carga->HorasDiurnasProf += d * wd;
  carga->HorasNoturnasProf += n * wd;
  carga->HorasDiurnas = Arred(carga->HorasDiurnasProf);
  carga->HorasNoturnas = Arred(carga->HorasNoturnasProf);
  const double diasMes = pl::DaysInMonth(c.FCompet);
  real->HorasDiurnasProf += d * wd / diasMes * 30;
  real->HorasNoturnasProf += n * wd / diasMes * 30;
}

double TmoxOPreCalculo::GetHoraSituacaoPeriodoTipoAula(int codigoProfTipoAula, pl::TDateTime dataInicial,
                                                       pl::TDateTime dataFinal, const std::vector<pl::TDateTime>&,
                                                       bool diurnas) {
  TCalculoContainer& c = *FContainerObj;
  auto horas = std::make_unique<TDadosSituacaoTipoAula>(tntsOutrosTempSit, 0, 0, 0);
  if (Buscar(c.FcurFuncContratoProf, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr, codigoProfTipoAula}, 3))
    CarregarTipoAulaPelaEscala(*horas, dataInicial, dataFinal);
  return diurnas ? horas->HorasDiurnas : horas->HorasNoturnas;
}
