// New teacher method: per class-type contract, the working minutes, the
// minutes of every leave that touches the class type (employer-paid sick
// days apart), the monthly workload and the adjustment of the class type.
#include <algorithm>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"
#include "wagecore/precalculation/nmoxOPrecalculoAjuste.h"

using namespace precalculo_apoio;

namespace {

// Class-type contract columns read by position.
enum : int { cpTipoAula = 2, cpDataFinal = 4, cpHoraDiurna = 7, cpHoraNoturna = 8, cpIndiceSemanal = 11, cpIndiceDSR = 12 };
// Leave columns read by position.
enum : int { afDataAfast = 2, afCodigoSit = 6, afDiasLicMedica = 7, afDataTermino = 8, afPerdeDSR = 13 };
// Leave-per-class-type columns read by position.
enum : int { apDataAfast = 2, apTipoAula = 3, apQtdeHoraFalta = 4 };

// An absent column and a null value both read as 0, so the proportion formulas below simply yield
// no minutes for them.
double Real(const pl::TnClientDataSet* ds, int coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
std::int32_t Arred(double v) { return static_cast<std::int32_t>(pl::Round(v)); }
bool SemDesconto(int tipoSit) { return tipoSit == tntsSuspensao || tipoSit == tntsFaltas; }

// Puts a cursor back where it stood, on every way out.
class TGuardarPosicao {
 public:
  explicit TGuardarPosicao(pl::TnClientDataSet* ds) : ds_(ds) {
    // A bookmark is taken only while the cursor stands on a row. For a closed, empty or exhausted
    // cursor marca_ keeps its default value, and the destructor then moves the cursor only if the
    // dataset accepts that mark.
    if (ds_ != nullptr && ds_->Active() && !ds_->IsEmpty() && !ds_->Eof()) marca_ = ds_->GetBookmark();
  }
  ~TGuardarPosicao() {
    if (ds_ != nullptr && ds_->Active() && ds_->BookmarkValid(marca_)) ds_->GotoBookmark(marca_);
  }
  // Two guards holding the same mark would both move the cursor, the later one undoing any move
  // made in between, so copying is ruled out.
  TGuardarPosicao(const TGuardarPosicao&) = delete;
  TGuardarPosicao& operator=(const TGuardarPosicao&) = delete;

 private:
  pl::TnClientDataSet* ds_;
  pl::TBookmark marca_{};
};

// The leaves of the class type the contract cursor stands on.
struct TAfastamentosTipoAula {
  TmoxOPreCalculo& p;
  TCalculoContainer& c;
  int tipoAula;
  pl::TnClientDataSet* prof;
  pl::TnClientDataSet* af;

  // Entries of the class type are looked up each time: creating one may
  // move the others.
  TDadosSituacaoTipoAula& Reg(int tipoSit) {
    TDadosSituacaoTipoAula* r = nullptr;
    c.EncontrarTipoSitTipoAula(r, static_cast<TnTipoSit>(tipoSit), tipoAula, true);
    return *r;
  }
  void Somar(int tipoSit, std::int32_t diurnas, std::int32_t noturnas) {
    TDadosSituacaoTipoAula& r = Reg(tipoSit);
    r.HorasDiurnas += diurnas;
    r.HorasNoturnas += noturnas;
  }
  // The working entry loses what a leave took, unless the leave is a
  // suspension or an absence.
  void TirarDoTrabalho(int tipoSit, std::int32_t diurnas, std::int32_t noturnas) {
    if (!SemDesconto(tipoSit)) Somar(tntsTrabalhando, -diurnas, -noturnas);
  }

  // Chooses the situation that receives the employer-paid days of a leave.
  // tntsLicencaMedicaCovid19 keeps its own entry in every month. From the competence of November
  // 2020 on, tntsAuxilioDoenca and tntsAcidenteDeTrabalho go to tntsLicencaMedicaConcessao;
  // everything else goes to tntsLicencaMedica.
  int SituacaoPatronal(int tipoSit) const {
    if (tipoSit == tntsLicencaMedicaCovid19) return tntsLicencaMedicaCovid19;
    if (c.FCompet >= pl::EncodeDate(2020, 11, 1))
      return tipoSit == tntsAuxilioDoenca || tipoSit == tntsAcidenteDeTrabalho ? tntsLicencaMedicaConcessao
                                                                                 : tntsLicencaMedica;
    return tntsLicencaMedica;
  }

  // Uses the lost minutes recorded for this leave and class type instead of deriving them from
  // dates. Without a row for exactly this employee, leave date and class type, no minutes change.
  void PelasHorasAfast(int tipoSit, pl::TDateTime dataAfast) {
    pl::TnClientDataSet* ap = c.FcurAfastamentoProf.get();
    if (!Buscar(ap, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(dataAfast), tipoAula}, 4) ||
        Int(ap, 0) != c.FCodigoEmpresa || Int(ap, 1) != c.FCodigoFuncContr ||
        pl::DateOf(Data(ap, apDataAfast)) != dataAfast || Int(ap, apTipoAula) != tipoAula)
      return;
    const std::int32_t h = Int(ap, apQtdeHoraFalta);
    const double d = Int(prof, cpHoraDiurna), n = Int(prof, cpHoraNoturna);
    // Without day or night workload every minute is a day minute.
    const std::int32_t diurnas = d + n == 0 ? h : Arred(h * d / (d + n));
    // Night takes the remainder rather than its own rounding, so both parts add up to h. With h =
    // 50, d = 2 and n = 1, day gets 33 and night 17.
    const std::int32_t noturnas = h - diurnas;
    int dsr = 0;
    if (tipoSit == tntsFaltas || tipoSit == tntsFaltasInjustificadas || tipoSit == tntsFaltasPerdeAssiduidade)
      dsr = tntsDSRFaltas;
    else if (tipoSit == tntsSuspensao)
      dsr = tntsDSRSuspensao;
    // Only absences and suspension go on from here. For any other situation the recorded minutes
    // change neither the leave entry nor the working entry.
    if (dsr == 0) return;
    // With the flag set, the leave also costs weekly rest: the lost minutes times the contract's
    // rest index go to the matching rest entry.
    if (Int(af, afPerdeDSR) == 1) {
      const double indice = Real(prof, cpIndiceDSR);
      Somar(dsr, Arred(diurnas * indice), Arred(noturnas * indice));
    }
    Somar(tipoSit, diurnas, noturnas);
    TirarDoTrabalho(tipoSit, diurnas, noturnas);
  }

  // Schedule minutes of a stretch of the leave into an entry.
  void PelaEscala(int tipoSit, pl::TDateTime de, pl::TDateTime ate) {
    TDadosSituacaoTipoAula horas(static_cast<TnTipoSit>(tipoSit), tipoAula, 0, 0);
    p.CarregarTipoAulaPelaEscala(horas, de, ate);
    // The working entry is reduced before AplicarDSR handles horas, so it loses the plain schedule
    // minutes, while the leave entry receives what AplicarDSR leaves there.
    TirarDoTrabalho(tipoSit, horas.HorasDiurnas, horas.HorasNoturnas);
    p.AplicarDSR(horas);
    Somar(tipoSit, horas.HorasDiurnas, horas.HorasNoturnas);
  }

  // Splits the leave in two adjoining stretches, employer days first. A leave from day 10 to day
  // 30 with 15 employer days puts days 10 to 24 under SituacaoPatronal and days 25 to 30 under its
  // own situation.
  void HorasAfastEscala(int tipoSit, pl::TDateTime inicio, pl::TDateTime fim, int patronais) {
    PelaEscala(tipoSit, inicio + patronais, fim);
    if (patronais > 0) PelaEscala(SituacaoPatronal(tipoSit), inicio, inicio + patronais - 1);
  }

  void PelaProporcao(int tipoSit, int codigoSit, int dias, int patronais) {
    const int m = c.PegarDiasDoMesProf(false), mc = c.PegarDiasDoMesProf(true);
    const double d = Real(prof, cpHoraDiurna), n = Real(prof, cpHoraNoturna);
    const double w = Real(prof, cpIndiceSemanal), dsr = Real(prof, cpIndiceDSR);
    // From here on dias excludes the employer days. 20 days with 15 from the employer become 5 and
    // 15; 5 days with 15 from the employer become 0 and 5.
    if (patronais > dias) {
      patronais = dias;
      dias = 0;
    } else {
      dias -= patronais;
    }
    // Both parts together may not exceed the m days of the month. With m = 30, 16 own days and 15
    // employer days are cut to 15 and 15.
    if (dias + patronais > m) dias = m - patronais;
    // Under this schedule setting, own days that fill the whole of February count as m days, so
    // the leave receives the full monthly minutes instead of 28 or 29 daily shares.
    if (dias == pl::DaysInMonth(c.FCompet) && pl::MonthOf(c.FCompet) == 2 &&
        Int(CfgEmpresa(c), "ESCALAMENSALPROF") == 3)
      dias = m;
    std::int32_t md, mn;
    // Vacation that considers weekly rest has the rest index added to the weekly index and is
    // spread over mc days. Other leaves use the weekly index alone over 30: d = 600 and w = 4.5
    // give 90 minutes a day, 2700 for m = 30.
    if (p.ConsiderarDSRAfastamento(codigoSit) && p.TipoSituacaoEhFerias(codigoSit)) {
      md = Arred(pl::Dividir(d * (w + dsr), mc) * m);
      mn = Arred(pl::Dividir(n * (w + dsr), mc) * m);
    } else {
      md = Arred(pl::Dividir(d * w, 30) * m);
      mn = Arred(pl::Dividir(n * w, 30) * m);
    }
    // The deduction has its own base, without the rest index. A vacation can therefore receive
    // more minutes than the working entry loses.
    const std::int32_t od = Arred(pl::Dividir(d * w, 30) * mc), on = Arred(pl::Dividir(n * w, 30) * mc);
    auto carregar = [&](int sit, int qtde) {
      Somar(sit, Arred(pl::Dividir(md, m) * qtde), Arred(pl::Dividir(mn, m) * qtde));
      TDadosSituacaoTipoAula& rascunho = Reg(tntsOutrosTempSit);
      // These are assignments, not sums: the scratch entry holds only the latest stretch's
      // deduction.
      rascunho.HorasDiurnas = Arred(pl::Dividir(od, mc) * qtde);
      rascunho.HorasNoturnas = Arred(pl::Dividir(on, mc) * qtde);
      // The values are copied out before TirarDoTrabalho looks up another entry, because that
      // lookup may move the one rascunho refers to.
      const std::int32_t rd = rascunho.HorasDiurnas, rn = rascunho.HorasNoturnas;
      TirarDoTrabalho(sit, rd, rn);
    };
    carregar(tipoSit, dias);
    if (patronais >= 1) carregar(SituacaoPatronal(tipoSit), patronais);
  }

  void Carregar() {
    const int tipo = c.FCodigoTipoCalc;
    // These calculation types get no leave minutes, so the working entry stays undiminished.
    if (tipo == tncfAdiantSal || tipo == tncfDecTerAdiant || tipo == tncfDecTerSal) return;
    TGuardarPosicao guardar(af);
    if (!Buscar(af, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2)) return;
    const pl::TDateTime periodoIni = pl::DateOf(c.FDataInicial), periodoFim = pl::DateOf(c.FDataFinal);
    const int escalaMensalProf = Int(CfgEmpresa(c), "ESCALAMENSALPROF");
    for (; !af->Eof() && Int(af, 0) == c.FCodigoEmpresa && Int(af, 1) == c.FCodigoFuncContr; af->Next()) {
      const pl::TDateTime dataAfast = pl::DateOf(Data(af, afDataAfast));
      const pl::TDateTime termino = pl::DateOf(Data(af, afDataTermino));
      // The leave is first clipped to the calculation period; a leave without an end date runs to
      // the period's last day.
      const pl::TDateTime inicioAfast = dataAfast <= periodoIni ? periodoIni : dataAfast;
      const pl::TDateTime fimAfast = termino != 0 && termino < periodoFim ? termino : periodoFim;
      // The second clip is to the window held in FDataIniCalculoProf and FDataFimCalculoProf,
      // which must be right for the current contract row before this runs.
      const pl::TDateTime inicio = std::max(p.FDataIniCalculoProf, inicioAfast);
      const pl::TDateTime fim = std::min(p.FDataFimCalculoProf, fimAfast);
      // Both ends count, so day 10 to day 20 is 11 days. A leave outside the window gives zero or
      // less and is skipped below.
      const int dias = Arred(fim - inicio + 1);
      const int codigoSit = Int(af, afCodigoSit);
      // A leave whose situation is not in the table is skipped.
      if (!Buscar(c.FcurSituacao, pl::gkaIG, {codigoSit}) || Int(c.FcurSituacao, 0) != codigoSit) continue;
      const int tipoSit = TextoInt(c.FcurSituacao, 1);
      if (dias <= 0 || tipoSit == tntsTransferenciaParaOutraFilial) continue;
      // Employer days still open when this period starts. A leave from the 25th of a 30-day month
      // with 15 such days uses 6 of them by month end; in the next month 25 + 15 falls on the
      // 10th, which leaves 9.
      const int patronais = std::max(0, Arred(dataAfast + Int(af, afDiasLicMedica) - inicioAfast));
      // Creates the entry even if no minutes follow, so the leave's situation is present for the
      // class type.
      Reg(tipoSit);
      // The search leaves out the class type. If the leave has recorded minutes for another class
      // type only, PelasHorasAfast finds no row for this one and returns, and neither the schedule
      // nor the proportion is used instead.
      if (Buscar(c.FcurAfastamentoProf, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr, D(dataAfast)}, 3) &&
          Int(c.FcurAfastamentoProf, 0) == c.FCodigoEmpresa && Int(c.FcurAfastamentoProf, 1) == c.FCodigoFuncContr &&
          pl::DateOf(Data(c.FcurAfastamentoProf, apDataAfast)) == dataAfast)
        PelasHorasAfast(tipoSit, dataAfast);
      else if (escalaMensalProf == 1)
        HorasAfastEscala(tipoSit, inicio, fim, patronais);
      else
        PelaProporcao(tipoSit, codigoSit, dias, patronais);
    }
  }
};

}  // namespace

void TmoxOPreCalculo::CalcularHoraProfNovo() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  if (!Buscar(prof, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2)) return;
  const int tipo = c.FCodigoTipoCalc;
  const int ano = pl::YearOf(c.FCompet);
  for (; !prof->Eof() && Int(prof, 0) == c.FCodigoEmpresa && Int(prof, 1) == c.FCodigoFuncContr; prof->Next()) {
    // 1. An ended contract counts in the year it ended with status 2, 5 or 6.
    const pl::TDateTime fimContrato = pl::DateOf(Data(prof, cpDataFinal));
    if (fimContrato != 0 && tipo != tncfRescisao && tipo != tncfRescisaoCompl) {
      const int status = Int(prof, "STATUS");
      if ((status != 2 && status != 5 && status != 6) || fimContrato < pl::EncodeDate(ano, 1, 1) ||
          fimContrato > pl::EncodeDate(ano, 12, 31))
        continue;
    }
    const int tipoAula = Int(prof, cpTipoAula);
    TAfastamentosTipoAula afast{*this, c, tipoAula, prof, c.FcurAfastamento.get()};
    // 2-6.
    afast.Reg(tntsTrabalhando);
    // Must come before Carregar, which clips the leaves to the teacher calculation dates.
    SetDataContratoProf();
    afast.Carregar();
    CalculaCargaHoraTipoAula();
    afast.Reg(tntsCargaHorariaProfessores);
    // 7-10. The adjustment may walk the cursors: the contract row is kept.
    TGuardarPosicao guardar(prof);
    TnMoxOPrecalculoAjuste ajuste(FContainerObj);
    ajuste.CalcularLancamentos(false, FTemInicioFimAfastamento, FDiasNormaisInicioMes, 0, FDiasNoMesProf,
                               static_cast<double>(FDiasNoMesProf),
                               afast.Reg(tntsCargaHorariaProfessores).GetTotalHoras(), 0, tipoAula);
    ajuste.AjusteJornadaSabado(c.GetEhMensalista());
    std::int32_t encontradas = 0;
    for (const auto& h : c.FHoraPorSituacaoTipoAula)
      if (h->CodigoProfTipoAula == tipoAula && h->TipoSit < 80 && h->TipoSit != tntsSuspensao &&
          h->TipoSit != tntsFeriasIndenizadas)
        encontradas += h->GetTotalHoras();
    TDadosSituacaoTipoAula& carga = afast.Reg(tntsCargaHorariaProfessores);
    const std::int32_t total = carga.GetTotalHoras();
    // The workload is only ever raised, keeping its day and night ratio. With 1800 day and 600
    // night minutes and 2500 found, it becomes 1875 and 625. The product is formed in double
    // because two minute totals multiplied could overflow 32 bits.
    if (encontradas > total) {
      carga.HorasDiurnas = Arred(pl::Dividir(static_cast<double>(encontradas) * carga.HorasDiurnas, total));
      carga.HorasNoturnas = encontradas - carga.HorasDiurnas;
    }
  }
}
