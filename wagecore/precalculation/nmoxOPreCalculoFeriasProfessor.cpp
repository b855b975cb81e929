// Vacation hours of a teacher under the class-type calculation: the real
// workload of each class type in the vacation months, and the vacation and
// abono minutes of each class type, from its schedule or from its weekly
// minutes.
#include <cstdint>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"

using namespace precalculo_apoio;

namespace {

// Vacation receipt columns read by position.
enum : int { rfEmpresa = 0, rfFunc = 1, rfDataInicialFerias = 4, rfDataInicial = 5, rfDataFinalFerias = 9 };
// Class-type contract columns read by position.
enum : int { cpEmpresa = 0, cpFunc = 1, cpTipoAula = 2, cpHoraDiurna = 7, cpHoraNoturna = 8, cpIndiceSemanalDSR = 13 };

// A null pointer from Coluna and a null field both read as 0, so a contract row without minutes
// contributes nothing.
double Real(const pl::TnClientDataSet* ds, int coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
std::int32_t Arred(double v) { return static_cast<std::int32_t>(pl::Round(v)); }

// The last argument asks for the entry to be created when it is absent, which is why callers use
// the result without a null test.
TDadosSituacaoTipoAula* RegAula(TCalculoContainer& c, TnTipoSit t, int tipoAula) {
  TDadosSituacaoTipoAula* r = nullptr;
  c.EncontrarTipoSitTipoAula(r, t, tipoAula, true);
  return r;
}

}  // namespace

void TmoxOPreCalculo::CalcularFeriasProfessor() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* rec = c.CloneCurReciboFeriasCalcHrs.get();
  pl::TnClientDataSet* prof = c.FcurFuncContratoProf.get();
  const pl::TDateTime perAquis = pl::DateOf(c.FDataInicioPerAquis);
  // Setting 1 counts the minutes from the teacher's schedule; any other value prorates the weekly
  // minutes over 30 days.
  const bool pelaEscala = Int(CfgEmpresa(c), "ESCALAMENSALPROF") == 1;
  if (!Buscar(rec, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2)) return;
  for (; !rec->Eof() && Int(rec, rfEmpresa) == c.FCodigoEmpresa && Int(rec, rfFunc) == c.FCodigoFuncContr;
       rec->Next()) {
    if (pl::DateOf(Data(rec, rfDataInicial)) != perAquis) continue;
    // The place in the receipts is kept across CarregarListaDadosFerias, because the loop's Next
    // has to go on from this same receipt.
    const pl::TBookmark recibo = rec->GetBookmark();
    c.CarregarListaDadosFerias(perAquis, Data(rec, rfDataInicialFerias), Data(rec, rfDataFinalFerias));
    rec->GotoBookmark(recibo);
    if (!Buscar(prof, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2)) continue;
    for (; !prof->Eof() && Int(prof, cpEmpresa) == c.FCodigoEmpresa && Int(prof, cpFunc) == c.FCodigoFuncContr;
         prof->Next()) {
      const int tipoAula = Int(prof, cpTipoAula);
      const double d = Real(prof, cpHoraDiurna), n = Real(prof, cpHoraNoturna);
      const double wd = Real(prof, cpIndiceSemanalDSR);
      TDadosSituacaoTipoAula* real = RegAula(c, tntsCargaHorariaRealProfessores, tipoAula);
      // The months of the list are summed below, so the real workload starts from zero for each
      // receipt and contract row.
      real->HorasDiurnasProf = 0;
      real->HorasNoturnasProf = 0;
      for (const auto& f : c.FListDadosFeriasReciboNasFerias) {
        if (f->TipoRecibo == 3) continue;
        const double diasProf = c.PegarDiasDoMesProf(f->Mes, false);
        // The real workload divides by the days of the vacation month and is not rounded here.
        // With d = 600, wd = 5.25, 31 days and 10 vacation days: 3150 / 31 * 10 = 1016.13 minutes.
        real->HorasDiurnasProf += pl::Dividir(d * wd, diasProf) * f->DiasMesFerias;
        real->HorasNoturnasProf += pl::Dividir(n * wd, diasProf) * f->DiasMesFerias;
        TDadosSituacaoTipoAula* ferias = RegAula(c, tntsFerias, tipoAula);
        if (pelaEscala) {
          TDadosSituacaoTipoAula* carga = RegAula(c, tntsCargaHorariaProfessores, tipoAula);
          carga->HorasDiurnas = Arred(d * wd);
          carga->HorasNoturnas = Arred(n * wd);
          // Both helpers read the class type and its indices from the current row of
          // FcurFuncContratoProf, the cursor this loop walks, so nothing may move it before they
          // run.
          CarregarTipoAulaPelaEscala(*ferias, FDataIniCalculoProf, FDataFimCalculoProf);
          AplicarDSR(*ferias);
          if (f->DiasMesAbono > 0) {
            TDadosSituacaoTipoAula* abono = RegAula(c, tntsAbonoFerias, tipoAula);
            CarregarTipoAulaPelaEscala(*abono, f->DataAbono, f->DataFinalAbono);
            AplicarDSR(*abono);
          }
        } else {
          // Here the divisor is a fixed 30 whatever the month: 600 * 5.25 = 3150 weekly-indexed
          // minutes give 1050 for 10 vacation days, and 5 abono days give 525. Each month is
          // rounded before it is added.
          ferias->HorasDiurnas += Arred(d * wd / 30 * f->DiasMesFerias);
          ferias->HorasNoturnas += Arred(n * wd / 30 * f->DiasMesFerias);
          if (f->DiasMesAbono > 0) {
            TDadosSituacaoTipoAula* abono = RegAula(c, tntsAbonoFerias, tipoAula);
            abono->HorasDiurnas += Arred(d * wd / 30 * f->DiasMesAbono);
            abono->HorasNoturnas += Arred(n * wd / 30 * f->DiasMesAbono);
          }
        }
      }
    }
  }
}
