// The daily walk of the monthly pre-calculation, the hour totals per
// situation with the weekly-rest separations, and the summary records.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"
#include "wagecore/precalculation/nmoxOPrecalculoAjuste.h"
#include "wagecore/precalculation/nmoxOPrecalculoLcto.h"

using namespace precalculo_apoio;

namespace {

// Turns an employee's schedule and leaves into one list of entries per day, then sums those
// entries into one record per situation and finally into the container's summary records.
// PercorrerDias fills FDiaPeriodoCalculo and takes leave minutes out of FEscala as it goes;
// CalcularTotaisHoras reads the lists, retags some entries, and creates, moves and deletes records
// in the container; AcumularVariaveisdeHoras reads what is left. They depend on that order,
// because each works on the state the former one leaves behind. Amounts are minutes, kept as a day
// share and a night share.
bool EhFalta(int t) { return t == tntsSuspensao || t == tntsFaltas || t == tntsFaltasInjustificadas || t == tntsFaltasPerdeAssiduidade; }
// Counted types are work, idleness and the four absence types. CalcularTotaisHoras adds a full
// daily load to FHorasNormaisControle for each such entry and sends its rest days to the
// weekly-rest records, while the other types follow the leave branches.
bool EhContado(int t) { return t == tntsTrabalhando || t == tntsOciosoIntermitente || EhFalta(t); }
// Narrower than EhFalta: unjustified absences and those that lose attendance are left out, so
// CALCULOFALTAS does not decide whether they get a leave entry.
bool EhFaltaOuSuspensao(int t) { return t == tntsSuspensao || t == tntsFaltas; }

// Vacation receipt columns read by position.
enum : int { recEmpresa = 0, recFunc = 1, recInicioFerias = 4, recInicioPerAquis = 5, recSeq = 6 };

void ZerarQtdeHoraFalta(pl::TnClientDataSet* af) {
  // The quantity is read first, so a row already at 0 or null is not put through Edit and Post.
  // The change is made in the cursor row itself, so later reads of the quantity on following days
  // see 0 too.
  if (!Aberto(af) || af->Eof() || af->IsEmpty() || Int(af, Colunas<TColunasAfastamento>(af).QTDEHORAFALTA) == 0)
    return;
  af->Edit();
  af->FieldByName("QTDEHORAFALTA")->SetAsInteger(0);
  af->Post();
}

}  // namespace

// A null set selects the walk of a regular employee; an empty set would instead mean an
// intermittent worker with no convocation day.
void TmoxOPreCalculo::AcumularHorasEmCadaDia() { PercorrerDias(nullptr); }

// The day walk; with convocation dates, the walk of an intermittent worker:
// leaves only on convocation days, idle entries outside them, and the
// worked days collected for the recording.
void TmoxOPreCalculo::PercorrerDias(const std::set<pl::TDateTime>* convocacao) {
  // The walk appends to the day lists and to FDataDesconsiderar and moves FDia, FDiaEscala and the
  // start date forward in the members themselves. It resets none of them, so they must be prepared
  // before the call.
  TCalculoContainer& c = *FContainerObj;
  const bool intermitente = convocacao != nullptr;
  const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
  const bool mensalista = c.GetEhMensalista();
  pl::TnClientDataSet* cfg = CfgEmpresa(c);
  // Without a configuration row both settings read as 0, and absences and suspensions then get no
  // leave entry of their own (see semEntrada).
  const int calculoFaltas = Int(cfg, "CALCULOFALTAS");
  const int sepDSRMens = Int(cfg, "SEPDSRMENS");
  pl::TnClientDataSet* af = c.FcurAfastamento.get();
  const TColunasAfastamento& colAf = Colunas<TColunasAfastamento>(af);

  // 1. Days inside the vacations that do not count.
  pl::TnClientDataSet* recibos = c.curReciboFerias.get();
  if (Buscar(recibos, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2)) {
    // The search only positions on the first receipt; the company and contract test ends the loop
    // where another employee's rows begin. This relies on the index order set by Buscar.
    for (; !recibos->Eof() && Int(recibos, recEmpresa) == c.FCodigoEmpresa && Int(recibos, recFunc) == c.FCodigoFuncContr;
         recibos->Next())
      for (pl::TDateTime d : c.PegarDatasDesconsiderar(Data(recibos, recInicioPerAquis), Data(recibos, recInicioFerias),
                                                       Int(recibos, recSeq)))
        FDataDesconsiderar.push_back(pl::DateOf(d));
    if (recibos->Eof()) recibos->LimparBuffers();
  }
  auto desconsiderar = [&](pl::TDateTime d) {
    // Exact comparison of dates works because the stored dates and the day of the walk both went
    // through DateOf.
    return std::find(FDataDesconsiderar.begin(), FDataDesconsiderar.end(), d) != FDataDesconsiderar.end();
  };
  auto limparAfastamento = [&] {
    // FDataAfast at 0 means that no leave is pending; steps 5 and 6 both test it before they touch
    // the leave row.
    FDataAfast = FDataAfastInicial = FDataAfastFinal = 0;
    FHorasAfastDiurna = FHorasAfastNoturna = FDiasLicenMedica = 0;
  };
  // Decides whether holidays are counted apart from the other rest days. For a regular employee,
  // option 1 with a monthly contract also needs SEPDSRMENS 1, 3 or 4, so SEPDSRMENS 0 gives false;
  // with a contract that is not monthly, option 1 is enough. For an intermittent worker SEPDSRMENS
  // plays no part.
  const bool separaFeriado =
      intermitente ? FSepararDSRMensFer == 1 || FSepararDSRMensFer == 4 ||
                         ((FSepararDSRMensFer == 2 || FSepararDSRMensFer == 5) && mensalista) ||
                         ((FSepararDSRMensFer == 3 || FSepararDSRMensFer == 6) && !mensalista)
                   :
      ((FSepararDSRMensFer == 1 || FSepararDSRMensFer == 4) &&
       (!mensalista || sepDSRMens == 1 || sepDSRMens == 3 || sepDSRMens == 4)) ||
      ((FSepararDSRMensFer == 2 || FSepararDSRMensFer == 5) && mensalista &&
       (sepDSRMens == 1 || sepDSRMens == 3 || sepDSRMens == 4)) ||
      ((FSepararDSRMensFer == 3 || FSepararDSRMensFer == 6) && !mensalista);

  const pl::TDateTime fim = pl::DateOf(FDataFimCalculoHoras);
  // The member is the loop variable, so PerdeDSRFaltas and the other methods called inside see the
  // current day in it. The last day is included, and after the walk the member stands one day past
  // it.
  for (FDataInicioCalculoHoras = pl::DateOf(FDataInicioCalculoHoras); FDataInicioCalculoHoras <= fim;
       FDataInicioCalculoHoras += 1) {
    const pl::TDateTime d = FDataInicioCalculoHoras;
    ++FDia;
    // Both indexes start at 1 and are tested before either table is used. FDia has already been
    // advanced here, so the first day uses position 1 when it came in as 0.
    if (FDia > MaxDiasPeriodo || FDiaEscala < 1 || FDiaEscala > MaxDiasEscala)
      throw pl::Exception(Erro("Período de cálculo maior que a escala do funcionário!"));
    auto& lista = FDiaPeriodoCalculo[FDia];
    // A reference, not a copy: the minutes a leave takes away below, and the change of day type in
    // step 3, stay in FEscala after the walk.
    TDadosEscala& s = FEscala[static_cast<std::size_t>(FDiaEscala)];
    const bool convocado = intermitente && convocacao->count(d) != 0;
    const bool diaNormal = s.TipoHorario == thNormal;
    // Leave entries of an intermittent worker count on convocation days
    // only, and never in a termination.
    const bool gravaAfastamento = !intermitente || (convocado && !rescisao);
    auto dividirCarga = [&] {
      // Splits the daily load in the week's day/night proportion. With 1800 day minutes in a week
      // of 2400 and a load of 480, the day share is 0.75 * 480 = 360 and the night share 120.
      // Night is taken as the remainder so that rounding cannot change the total.
      s.HorasDiurnas = ArredondarMinutos(pl::Dividir(FTotalHorasDiurnasSemana, FTotalHorasSemana) * s.CargaDiaria);
      s.HorasNoturnas = s.CargaDiaria - s.HorasDiurnas;
    };

    // 2.
    if (DiaDaSemana(d) == 1) {
      // The loss flags last one week: they are raised during the days, used in step 9 and dropped
      // here, so an absence in one week does not cost the rest day of the next.
      FDomingo = Domingo(d);
      CarregarHorasSemana(d, c.FcurFuncEscala.get(), false);
      FPerdeDSRAfast = FPerdeDSRAFaltas = false;
    }
    // 3. Day counters and rest-day minutes.
    switch (s.TipoHorario) {
      case thNormal: ++FTotalDiaNormal; break;
      case thFolga: ++FTotalDiaNormal; ++FTotalDiaFolga; break;
      case thSabado: ++FTotalDiaNormal; ++FTotalDiaCompensado; break;
      case thFeriado:
        ++FTotalDiaDSR;
        ++FTotalDiaDSR2;
        ++FTotalDiaDSRFeriado2;
        // A separated holiday moves from FTotalDiaDSR to FTotalDiaDSRFeriado, while FTotalDiaDSR2
        // keeps counting it. Directors are not separated.
        if (!c.FDiretor && separaFeriado) {
          --FTotalDiaDSR;
          ++FTotalDiaDSRFeriado;
        }
        if (FPagaFeriadoDSR && FTotalHorasSemana != 0) dividirCarga();
        break;
      case thDomingo:
      case thFeriadoSFD:
        ++FTotalDiaDSR;
        ++FTotalDiaDSR2;
        if (FTotalHorasSemana != 0) dividirCarga();
        // Changed only after the counting, so the day is counted with the Sundays, yet from here
        // on its entries carry the holiday type.
        if (s.TipoHorario == thFeriadoSFD) s.TipoHorario = thFeriado;
        break;
      default: break;
    }
    // 4. Leave-row upkeep.
    if (Aberto(af) && !af->Eof() && !af->IsEmpty()) {
      // With the quantity cleared, step 6.3 finds 0 and works from the start and end times instead
      // of a number of minutes.
      const int sit = Int(af, colAf.CODIGOSIT);
      if ((sit == 2 && pl::DateOf(Data(af, colAf.DATATERMINO)) > fim) || (sit == 9 && pl::DateOf(Data(af, colAf.DATAAFAST)) < d))
        ZerarQtdeHoraFalta(af);
    }
    // 5. Start and end minute of the leave on this day.
    if (FDataAfast != 0 && pl::DateOf(FDataAfast) == d) {
      // FDataAfast is the leave's current day and moves forward, FDataAfastInicial stays. Until
      // step 6.3 the two fields hold clock minutes, 0 meaning no limit on that side. A leave from
      // day 3 at 14:00 to day 5 at 10:00 gives 840/0, then 0/0 for the full day, then 0/600.
      if (pl::DateOf(FDataAfast) != pl::DateOf(FDataAfastInicial)) {
        if (Int(af, colAf.CODIGOSIT) != 2) ZerarQtdeHoraFalta(af);
        FHorasAfastDiurna = 0;
        FHorasAfastNoturna = pl::DateOf(FDataAfast) == pl::DateOf(FDataAfastFinal) ? Minutos(af, colAf.HORATERMINO) : 0;
      } else {
        FHorasAfastDiurna = Minutos(af, colAf.HORAAFAST);
        FHorasAfastNoturna = pl::DateOf(FDataAfastFinal) == d ? Minutos(af, colAf.HORATERMINO) : 0;
      }
    }
    // 6. Leaves of the day.
    if (desconsiderar(d)) {
      // A disregarded day gets no leave entry, but the leave still has to move on, or its current
      // day would no longer match the walk tomorrow. The type is set to working, so step 7 treats
      // the day as a normal one.
      if (FDataAfast != 0 && pl::DateOf(FDataAfast) == d) {
        if (pl::DateOf(FDataAfastFinal) == d)
          limparAfastamento();
        else
          FDataAfast += 1;
      }
      FCodigoTipoSit = tntsTrabalhando;
    } else {
      // A second pass happens when step 6.9 loads a leave that starts and ends on this same day.
      // Otherwise the pass ends with FDataAfast at 0 or on another date.
      while (FDataAfast != 0 && pl::DateOf(FDataAfast) == d) {
        const int codigoSit = Int(af, colAf.CODIGOSIT);
        // 6.1
        if (FDiasLicenMedica >= d - pl::DateOf(FDataAfastInicial) + 1) {
          FSituacaoFunc = codigoSit;
          const int tipoSit = PegarTipoSit(codigoSit);
          if (tipoSit == tntsAuxilioDoencaCovid19 || tipoSit == tntsLicencaMedicaCovid19) {
            FSituacaoFunc = FCodigoSitLicencaMedCovid19;
            FCodigoTipoSit = static_cast<TnTipoSit>(PegarTipoSit(FSituacaoFunc));
          } else {
            FSituacaoFunc = FCodigoSitLicencaMed;
            // From the November 2020 period on, sickness benefit and work accident get a type of
            // their own for these first days, while the situation code remains that of the medical
            // licence.
            FCodigoTipoSit = c.FCompet >= pl::EncodeDate(2020, 11, 1) &&
                                     (tipoSit == tntsAuxilioDoenca || tipoSit == tntsAcidenteDeTrabalho)
                                 ? tntsLicencaMedicaConcessao
                                 : static_cast<TnTipoSit>(PegarTipoSit(FCodigoSitLicencaMed));
          }
        } else {
          // At 0 the test above fails for the remaining days of the leave, since the day number is
          // at least 1.
          FDiasLicenMedica = 0;
          FSituacaoFunc = codigoSit;
          FCodigoTipoSit = static_cast<TnTipoSit>(PegarTipoSit(codigoSit));
        }
        // Absences and suspensions are written as leaves only when CALCULOFALTAS is 1. Otherwise
        // the schedule minutes stay whole and step 7 records the day as worked.
        const bool semEntrada = EhFaltaOuSuspensao(FCodigoTipoSit) && calculoFaltas != 1;
        if (!semEntrada) {
          // 6.3 Leave minutes.
          std::int32_t afastD = 0, afastN = 0;
          const int q = Int(af, colAf.QTDEHORAFALTA);
          // No quantity given: the minutes come from the clock limits. No limit takes the whole
          // schedule day; an end only, a start only or both go to the helper that cuts the
          // schedule accordingly.
          if (q == 0) {
            const std::int32_t a = FHorasAfastDiurna, b = FHorasAfastNoturna;
            if (a < 1 && b < 1) {
              afastD = s.HorasDiurnas;
              afastN = s.HorasNoturnas;
            } else if (a < 1) {
              HorasAfastFinal(FDiaEscala, b, afastD, afastN);
            } else if (b < 1) {
              HorasAfastInicial(FDiaEscala, a, afastD, afastN);
            } else {
              HorasAfast(FDiaEscala, a, b, afastD, afastN);
            }
          } else if (s.HorasDiurnas < s.HorasNoturnas) {
            if (codigoSit == 2) {
              // Keeps what the leave does not cover of the load, split in the day's proportion,
              // for step 4 of CalcularTotaisHoras. With 120 day and 360 night minutes, a load of
              // 480 and a quantity of 300, 180 remain: 0.75 * 180 = 135 at night and 45 by day.
              // The values are replaced, not added up, on each such day.
              FLicRemColet = s.CargaDiaria - q;
              if (s.HorasDiurnas > 0) {
                FLicRemColetNoturno = std::min<std::int32_t>(
                    FLicRemColet, static_cast<std::int32_t>(pl::Round(pl::Dividir(s.HorasNoturnas, s.CargaDiaria) * FLicRemColet)));
                FLicRemColetDiurno = FLicRemColet - FLicRemColetNoturno;
              } else {
                FLicRemColetNoturno = FLicRemColet;
                FLicRemColetDiurno = 0;
              }
            }
            // The quantity is taken from the larger share first and the excess from the other, up
            // to its size. With 120 day and 360 night minutes, a quantity of 400 takes 360 at
            // night and 40 by day.
            if (q < s.HorasNoturnas) {
              afastD = 0;
              afastN = q;
            } else {
              afastN = s.HorasNoturnas;
              afastD = std::min(q - s.HorasNoturnas, s.HorasDiurnas);
            }
          } else {
            if (codigoSit == 2) {
              // Same split with the shares exchanged: day is the larger or equal one, so it is
              // rounded and night gets the remainder.
              FLicRemColet = s.CargaDiaria - q;
              if (s.HorasNoturnas > 0) {
                FLicRemColetDiurno = std::min<std::int32_t>(
                    FLicRemColet, static_cast<std::int32_t>(pl::Round(pl::Dividir(s.HorasDiurnas, s.CargaDiaria) * FLicRemColet)));
                FLicRemColetNoturno = FLicRemColet - FLicRemColetDiurno;
              } else {
                FLicRemColetDiurno = FLicRemColet;
                FLicRemColetNoturno = 0;
              }
            }
            if (q < s.HorasDiurnas) {
              afastD = q;
              afastN = 0;
            } else {
              afastD = s.HorasDiurnas;
              afastN = std::min(q - s.HorasDiurnas, s.HorasNoturnas);
            }
          }
          // From here the two fields hold the minutes of leave, no longer clock times; step 5
          // loads clock times again on the leave's next day.
          FHorasAfastDiurna = afastD;
          FHorasAfastNoturna = afastN;
          // 6.4 The leave leaves the schedule day.
          const std::int32_t r = s.HorasDiurnas - afastD;
          if (r < 0) {
            s.HorasNoturnas = std::max(r + s.HorasNoturnas - afastN, 0);
            s.HorasDiurnas = 0;
          } else if (s.HorasNoturnas - afastN < 0) {
            s.HorasDiurnas = std::max(r + s.HorasNoturnas - afastN, 0);
            s.HorasNoturnas = 0;
          } else {
            s.HorasDiurnas = r;
            s.HorasNoturnas -= afastN;
          }
          // 6.5-6.6 Leaves that do not follow the schedule.
          const int t = FCodigoTipoSit;
          // These types keep the minutes found above when the row gives a start time or a
          // quantity. The others, unless PorEscala accepts the situation, take the full daily load
          // in the week's proportion and leave nothing of the schedule day to be worked.
          const bool porHora = (t == 9 || t == 10 || t == 27 || t == 48 || t == 99 || (intermitente && t == 117)) &&
                               (Minutos(af, colAf.HORAAFAST) > 0 || q > 0);
          if (!porHora && !PorEscala(FSituacaoFunc)) {
            if (FTotalHorasSemana != 0) {
              afastD = ArredondarMinutos(pl::Dividir(FTotalHorasDiurnasSemana, FTotalHorasSemana) * s.CargaDiaria);
              afastN = s.CargaDiaria - afastD;
            } else {
              afastD = afastN = 0;
            }
            s.HorasDiurnas = s.HorasNoturnas = 0;
          } else if (s.TipoHorario == thFolga || s.TipoHorario == thSabado) {
            afastD = afastN = 0;
          }
          // 6.7
          if (s.TipoHorario != thNormal && s.TipoHorario != thFolga && s.TipoHorario != thSabado &&
              EhFaltaOuSuspensao(FCodigoTipoSit)) {
            const std::string interna = Erro("Falta em DSR na data %s!", {pl::DateToStr(d)});
            throw pl::Exception(Erro("Emp: %0:s Func: %1:s %2:s", {std::to_string(c.FCodigoEmpresa),
                                                                   std::to_string(c.FCodigoFuncContr), interna}));
          }
          // 6.8
          const bool perde = Int(af, colAf.PERDEDSR) != 0 && ((afastD == 0 && afastN == 0) || s.TipoHorario == thNormal);
          if (gravaAfastamento) {
            lista.push_back(std::make_unique<TDadosPreCalc>(d, FSituacaoFunc, FCodigoTipoSit, s.CodigoEscala,
                                                            s.CodigoHorario, static_cast<std::uint16_t>(lista.size() + 1),
                                                            s.TipoHorario, afastD, afastN, perde));
            // Once raised, the flag is kept by later leaves of the week, whatever they say; only
            // the Sunday reset drops it.
            if (!FPerdeDSRAfast) FPerdeDSRAfast = perde;
          }
        }
        // 6.9 The leave's last day: on to the employee's next leave.
        if (pl::DateOf(FDataAfast) == pl::DateOf(FDataAfastFinal)) {
          limparAfastamento();
          // The next row is accepted only for the same company and contract, so the cursor must be
          // in employee order. If it belongs to someone else, FDataAfast stays 0 and no further
          // leave is looked for.
          af->Next();
          if (!af->Eof() && Int(af, colAf.CODIGOEMPRESA) == c.FCodigoEmpresa &&
              Int(af, colAf.CODIGOFUNCCONTR) == c.FCodigoFuncContr) {
            if (Int(af, colAf.CODIGOSIT) == 9) FTemLicRemColet = true;
            FDataAfast = FDataAfastInicial = pl::DateOf(Data(af, colAf.DATAAFAST));
            FDataAfastFinal = pl::DateOf(Data(af, colAf.DATATERMINO));
            if (!semEntrada) {
              // Step 5 has already run today, so a one-day leave that starts today needs its clock
              // minutes here for the next pass. A leave that starts later gets them again in step
              // 5.
              FHorasAfastDiurna = Minutos(af, colAf.HORAAFAST);
              FHorasAfastNoturna = Minutos(af, colAf.HORATERMINO);
            }
            FDiasLicenMedica = Int(af, colAf.DIASLICMEDICA);
            // The entry carries no minutes. Its use is that CalcularTotaisHoras creates a record
            // for its type, because step 4 there looks up the paid-leave record without creating
            // it.
            if (FTemLicRemColet && Int(af, colAf.QTDEHORAFALTA) > 0 && gravaAfastamento) {
              const bool perde = Int(af, colAf.PERDEDSR) != 0;
              lista.push_back(std::make_unique<TDadosPreCalc>(
                  d, Int(af, colAf.CODIGOSIT), static_cast<TnTipoSit>(TextoInt(af, colAf.TIPOSIT)), s.CodigoEscala,
                  s.CodigoHorario, static_cast<std::uint16_t>(lista.size() + 1), s.TipoHorario, 0, 0, perde));
            }
          }
        }
        // 6.10
        if (FDataAfast != 0 && pl::DateOf(FDataAfast) != pl::DateOf(FDataAfastFinal) && pl::DateOf(FDataAfast) == d)
          FDataAfast += 1;
      }
    }
    // 7. Working entry; an intermittent worker outside the convocation
    // days is idle.
    if (intermitente && !convocado) {
      // Days off and compensated Saturdays get an idle entry even at 0 minutes; other days need
      // minutes. A holiday gets the separate idle type unless FSepararDSRMensFer is 1, 2, 5 or 7.
      if (s.HorasDiurnas != 0 || s.HorasNoturnas != 0 || s.TipoHorario == thFolga || s.TipoHorario == thSabado) {
        const bool feriadoSeparado = s.TipoHorario == thFeriado && FSepararDSRMensFer != 1 &&
                                     FSepararDSRMensFer != 2 && FSepararDSRMensFer != 5 && FSepararDSRMensFer != 7;
        lista.push_back(std::make_unique<TDadosPreCalc>(
            d, 0, feriadoSeparado ? tntsOciosoIntermitenteFeriado : tntsOciosoIntermitente, s.CodigoEscala,
            s.CodigoHorario, static_cast<std::uint16_t>(lista.size() + 1), s.TipoHorario, s.HorasDiurnas,
            s.HorasNoturnas, false));
      }
    } else {
      const bool temMinutos = s.HorasDiurnas != 0 || s.HorasNoturnas != 0 || s.TipoHorario == thFolga ||
                              s.TipoHorario == thFeriado || s.TipoHorario == thSabado;
      // Beside plain work, an absence or suspension also leaves a working entry with the remaining
      // schedule minutes, except with CALCULOFALTAS 1 when the contract is monthly or
      // FEscalaMensalHor is not 1. Other leave types write no working entry here.
      if (temMinutos && (FCodigoTipoSit == tntsTrabalhando ||
                         (EhFaltaOuSuspensao(FCodigoTipoSit) && !(calculoFaltas == 1 && (mensalista || FEscalaMensalHor != 1)))))
        lista.push_back(std::make_unique<TDadosPreCalc>(d, 1, tntsTrabalhando, s.CodigoEscala, s.CodigoHorario,
                                                        static_cast<std::uint16_t>(lista.size() + 1), s.TipoHorario,
                                                        s.HorasDiurnas, s.HorasNoturnas, false));
      // 8. Intra-day break.
      if ((s.HorasDiurnas != 0 || s.HorasNoturnas != 0) && FCodigoTipoSit == tntsTrabalhando &&
          s.HorasIntraJornadaDiurna + s.HorasIntraJornadaNoturna > 0)
        lista.push_back(std::make_unique<TDadosPreCalc>(d, 1, tntsHorasIntraJornada, s.CodigoEscala, s.CodigoHorario,
                                                        static_cast<std::uint16_t>(lista.size() + 1), s.TipoHorario,
                                                        s.HorasIntraJornadaDiurna, s.HorasIntraJornadaNoturna, false));
    }
    // 9. Week end.
    if (DiaDaSemana(d) == 7 || d == fim) {
      FTotalHorasFaltasDiurnas = FTotalHorasFaltasNoturnas = 0;
      bool perde = false;
      if (FPerdeDSRAfast || FPerdeDSRAFaltas) CalcularFaltas(FTotalHorasFaltasDiurnas, FTotalHorasFaltasNoturnas, perde);
      PerdeDSRFaltas(d, fim, FDia, FPerdeDSRAFaltas, FTotalHorasDiurnasSemana, FTotalHorasNoturnasSemana,
                     FTotalHorasFaltasDiurnas, FTotalHorasFaltasNoturnas);
      if (FPerdeDSRAfast && perde) CalcularPerdasFaltas(FTotalHorasFaltasDiurnas, FTotalHorasFaltasNoturnas);
    }
    // The worked day of a convocation, with the minutes of its last entry.
    if (convocado && diaNormal && FCodigoTipoSit == tntsTrabalhando && !lista.empty() &&
        FListaDiasTrabalhadosIntermitente)
      FListaDiasTrabalhadosIntermitente->push_back({d, lista.back()->GetTotalHoras()});
    // 10.
    ++FDiaEscala;
    // Step 6 sets the type only when there is a leave or a disregarded date; without this reset a
    // plain day would inherit yesterday's leave type.
    FCodigoTipoSit = tntsTrabalhando;
  }
}

// ---- Totals ------------------------------------------------------------------------------------------

namespace {
// Null when the record does not exist and creation was not asked for, so lookups with false need a
// test before use. A lookup with true leaves a record behind even if nothing is added to it.
TDadosSituacao* Reg(TCalculoContainer& c, TnTipoSit t, bool criar) {
  TDadosSituacao* r = nullptr;
  const bool achou = c.EncontrarTipoSit(r, t, criar);
  return achou || criar ? r : nullptr;
}
void Somar(TDadosSituacao& r, const TDadosPreCalc& e) {
  r.HorasDiurnas += e.HoraDiurna;
  r.HorasNoturnas += e.HoraNoturna;
}
void Diminuir(TDadosSituacao& r, const TDadosPreCalc& e) {
  r.HorasDiurnas -= e.HoraDiurna;
  r.HorasNoturnas -= e.HoraNoturna;
}
}  // namespace

void TmoxOPreCalculo::CalcularTotaisHoras() {
  TCalculoContainer& c = *FContainerObj;
  const bool mensalista = c.GetEhMensalista();
  pl::TnClientDataSet* cfg = CfgEmpresa(c);
  const int sepDSRMens = Int(cfg, "SEPDSRMENS");
  const bool intermitente = Int(c.FcurFuncionario, "CATEGESOCIAL") == 111;
  const bool separarAPT = pl::Trim(Texto(cfg, "SEPARARHORASAPT")) == "1";
  FCargaReal = 0;
  TnMoxOPrecalculoLcto lcto(FContainerObj);
  bool criou98 = false, criou100 = false;

  // Worked notice of the contract.
  pl::TDateTime inicioAPT = 0, fimAPT = 0;
  pl::TnClientDataSet* apt = c.FcurFuncAvPrevAPT.get();
  const bool temAPT = separarAPT && Aberto(apt) && Buscar(apt, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2) &&
                      Int(apt, 0) == c.FCodigoEmpresa && Int(apt, 1) == c.FCodigoFuncContr;
  if (temAPT) {
    // Column 5 equal to "2" moves the start of the worked notice one day on: a date of the 10th
    // then makes the 11th the first day. Both ends are included in noAviso.
    inicioAPT = pl::DateOf(Data(apt, 4)) + (pl::Trim(Texto(apt, 5)) == "2" ? 1 : 0);
    fimAPT = pl::DateOf(Data(apt, 3));
  }
  auto noAviso = [&](const TDadosPreCalc& e) {
    const pl::TDateTime d = pl::DateOf(e.DataEscala);
    return temAPT && d >= inicioAPT && d <= fimAPT;
  };
  auto retirar = [&](TnTipoSit t, const TDadosPreCalc& e) {
    if (TDadosSituacao* r = Reg(c, t, false)) {
      Diminuir(*r, e);
      // A record emptied by the withdrawal is deleted, so later tests for its existence fail as if
      // it had never been filled.
      if (r->GetTotalHoras() == 0) c.DeletarTipoSit(t);
    }
  };

  // 2.
  for (int i = 1; i <= MaxDiasPeriodo; ++i) {
    // AddAfastamentoDSRPerde is asked entry by entry until it first returns true for the day;
    // absences are not offered to it.
    bool flagDia = false;
    for (auto& pe : FDiaPeriodoCalculo[static_cast<std::size_t>(i)]) {
      TDadosPreCalc& e = *pe;
      if (e.TipoSit == tntsSemTipoSitDefinido) continue;
      const TnTipoSit tipo = e.TipoSit;
      // Creates the record even when the branches below send the minutes elsewhere.
      Reg(c, tipo, true);
      if (!flagDia && !EhFalta(tipo)) flagDia = AddAfastamentoDSRPerde(e.CodigoSit, e.TipoHorario);
      const bool contado = EhContado(tipo);
      const bool descanso = e.TipoHorario == thFeriado || e.TipoHorario == thDomingo;
      if (contado && e.TipoHorario == thNormal) {
        if (!c.FTemFerias) {
          Somar(*Reg(c, tipo, true), e);
          // Absence minutes go both to the absence and to the work record.
          // AcumularVariaveisdeHoras relies on this when it subtracts absences from the useful
          // hours.
          if (EhFalta(tipo)) Somar(*Reg(c, tntsTrabalhando, true), e);
          if (noAviso(e)) {
            // Within the notice the minutes leave the work record for the notice record. An
            // absence of 480 ends as 480 absence, +480 - 480 work and 480 notice, and the entry is
            // retagged. The vacation branch reaches the same sums without passing through work.
            retirar(tntsTrabalhando, e);
            e.TipoSit = tntsAvisoPrevioTrabalhado;
            Somar(*Reg(c, tntsAvisoPrevioTrabalhado, true), e);
          }
        } else if (noAviso(e)) {
          if (EhFalta(tipo)) Somar(*Reg(c, tipo, true), e);
          e.TipoSit = tntsAvisoPrevioTrabalhado;
          Somar(*Reg(c, tntsAvisoPrevioTrabalhado, true), e);
        } else {
          Somar(*Reg(c, tipo, true), e);
          if (EhFalta(tipo)) Somar(*Reg(c, tntsTrabalhando, true), e);
        }
      } else if (contado && descanso) {
        const TnTipoSit t = e.TipoHorario == thFeriado && !c.FDiretor && GerarTipoSit94() ? tntsDSRFeriado : tntsDSRNormal;
        Somar(*Reg(c, t, true), e);
        if (tipo == tntsFaltas || tipo == tntsFaltasInjustificadas || tipo == tntsFaltasPerdeAssiduidade) {
          // The existence test has to come before the line that creates the record. The flag tells
          // step 7 that the record came from this loop and not from earlier.
          criou98 = criou98 || Reg(c, tntsDSRFaltas, false) == nullptr;
          Somar(*Reg(c, tntsDSRFaltas, true), e);
        } else if (tipo == tntsSuspensao) {
          criou100 = criou100 || Reg(c, tntsDSRSuspensao, false) == nullptr;
          Somar(*Reg(c, tntsDSRSuspensao, true), e);
        }
        if (mensalista) {
          if (sepDSRMens == 1 || sepDSRMens == 3 || sepDSRMens == 4 || intermitente) {
            // Cancels the daily load added further down for counted entries, so that this rest day
            // has no net effect on the control.
            FHorasNormaisControle -= c.FCargaDiaria;
          } else if (noAviso(e)) {
            retirar(t, e);
            e.TipoSit = tntsAvisoPrevioTrabalhado;
            Somar(*Reg(c, tntsAvisoPrevioTrabalhado, true), e);
            Somar(*Reg(c, tntsDSRAvisoPrevio, true), e);
          }
        }
      } else if (!contado && descanso) {
        // Rest days inside leaves of these types count as work and not as rest of the leave.
        if (tipo == 16 || tipo == 17 || tipo == 19 || tipo == 20 || tipo == 21) {
          Somar(*Reg(c, tntsTrabalhando, true), e);
        } else {
          Somar(*Reg(c, tipo, true), e);
          Somar(*Reg(c, tntsDSRAfastamento, true), e);
          if (ConsiderarDSRAfastamento(e.CodigoSit)) Somar(*Reg(c, tntsDSRAfastamentoPerde, true), e);
        }
      } else if (!contado) {
        if (ConsiderarDSRAfastamento(e.CodigoSit) && tipo != tntsHorasIntraJornada)
          Somar(*Reg(c, tntsAfastamentoQuandoSituacaoPerdeDSR, true), e);
        Somar(*Reg(c, tipo, true), e);
        // Only the part of the daily load the leave does not cover counts: a load of 440 with 200
        // minutes of leave adds 240.
        if (tipo != tntsHorasIntraJornada) FHorasNormaisControle += c.FCargaDiaria - e.GetTotalHoras();
      }
      if (contado) {
        if (i == 1) FDiasNormaisInicioMes = true;
        FHorasNormaisControle += c.FCargaDiaria;
      }
      // Uses the type read at the start, so retagging to worked notice does not matter here.
      if (tipo != tntsHorasIntraJornada && tipo != tntsOciosoIntermitente) FCargaReal += e.GetTotalHoras();
    }
  }
  // 3.
  if (FuncionarioIniciouOUFinalizouAfastamentoLicencaMedicaPrimeiroDiadoMes()) FDiasNormaisInicioMes = true;
  // 4. Collective leave.
  if (FLicRemColet != 0) {
    if (TDadosSituacao* r = Reg(c, tntsFerias, false)) {
      // Moves the uncovered minutes kept by the day walk from vacation to paid leave. With both
      // records present FCargaReal is unchanged; without a paid-leave record, or without
      // FTemLicRemColet, it just falls.
      r->HorasDiurnas -= FLicRemColetDiurno;
      r->HorasNoturnas -= FLicRemColetNoturno;
      FCargaReal -= FLicRemColetDiurno + FLicRemColetNoturno;
    }
    if (FTemLicRemColet)
      if (TDadosSituacao* r = Reg(c, tntsLicencaRemunerada, false)) {
        r->HorasDiurnas += FLicRemColetDiurno;
        r->HorasNoturnas += FLicRemColetNoturno;
        FCargaReal += FLicRemColetDiurno + FLicRemColetNoturno;
      }
  }
  // 5.
  CalcularCargaHoraMensal();
  CalcularFerias();
  CalculaCargaHorariaMensalAbono();
  // 6. Night share of the weekly rest.
  if (!mensalista || intermitente || sepDSRMens == 1 || sepDSRMens == 3 || sepDSRMens == 4) {
    std::int32_t noturnas = 0;
    lcto.ChecarLancamento("01.01.02.01", 0, noturnas, 0);
    TDadosSituacao* w = Reg(c, tntsTrabalhando, false);
    if (noturnas > 0 && w != nullptr) {
      // The night minutes found by ChecarLancamento are spread over the rest in proportion to the
      // work base, with the rest total kept. With 1760 of rest, 1200 at night and a base of 13200,
      // 160 become night and 1600 stay day.
      const double base = w->GetTotalHoras() + FCargaIdeal - FCargaReal;
      for (TnTipoSit t : {tntsDSRNormal, tntsDSRFeriado})
        if (TDadosSituacao* r = Reg(c, t, false)) {
          const std::int32_t total = r->GetTotalHoras();
          const auto n = static_cast<std::int32_t>(pl::Round(pl::Dividir(static_cast<double>(total) * noturnas, base)));
          r->HorasDiurnas = total - n;
          r->HorasNoturnas = n;
          r->TemLctoNot = true;
        }
    }
  }
  // 7. Separations.
  const bool separa = mensalista && !intermitente;
  bool criou95 = false, criou101 = false, criou96 = false;
  TnTipoSit w = tntsTrabalhando;
  auto primeiraFalta = [&]() -> TDadosSituacao* {
    // The order matters: rest lost through absences is merged into the first of these records that
    // exists.
    for (TnTipoSit t : {tntsFaltas, tntsFaltasInjustificadas, tntsFaltasPerdeAssiduidade})
      if (TDadosSituacao* r = Reg(c, t, false)) return r;
    return nullptr;
  };
  if (separa && (sepDSRMens == 0 || sepDSRMens == 3)) {
    if (criou98 && Reg(c, tntsDSRFaltas, false) && primeiraFalta()) {
      // The lost rest is noted in the separated record and merged into the absence, which lets the
      // summary take it out again. Absence 480 and rest 440 become 920 with 440 separated; unless
      // adjusted, the summary yields 480 and 440.
      TDadosSituacao* r95 = Reg(c, tntsDSRFaltaSeparado, true);
      const TDadosSituacao r98 = *Reg(c, tntsDSRFaltas, false);
      r95->HorasDiurnas = r98.HorasDiurnas;
      r95->HorasNoturnas = r98.HorasNoturnas;
      primeiraFalta()->Somar(r98);
      c.DeletarTipoSit(tntsDSRFaltas);
      criou95 = true;
    }
    if (criou100 && Reg(c, tntsDSRSuspensao, false) && Reg(c, tntsSuspensao, false)) {
      // Same treatment for suspensions: noted apart, merged into the suspension record, and the
      // original deleted.
      TDadosSituacao* r101 = Reg(c, tntsDSRSuspensaoSeparado, true);
      const TDadosSituacao r100 = *Reg(c, tntsDSRSuspensao, false);
      r101->HorasDiurnas = r100.HorasDiurnas;
      r101->HorasNoturnas = r100.HorasNoturnas;
      Reg(c, tntsSuspensao, false)->Somar(r100);
      c.DeletarTipoSit(tntsDSRSuspensao);
      criou101 = true;
    }
  }
  if (Reg(c, tntsDSRNormal, false) && Reg(c, tntsTrabalhando, false)) {
    if (separa && (sepDSRMens == 3 || sepDSRMens == 4)) {
      // With SEPDSRMENS 3 or 4 only day minutes move into work; the night share stays in the rest
      // record. A rest of 1600 day and 160 night adds 1600 to work, notes 1600 as separated and
      // keeps 160.
      Reg(c, tntsDSRNormalSeparado, true)->HorasDiurnas = Reg(c, tntsDSRNormal, false)->HorasDiurnas;
      criou96 = true;
      TDadosSituacao* wr = Reg(c, tntsTrabalhando, false);
      // When no work minutes are left, the worked-notice record receives the rest instead. Its
      // type is kept in w so that step 10 compares with the record that was really used.
      if (wr->GetTotalHoras() <= 0)
        if (TDadosSituacao* apt72 = Reg(c, tntsAvisoPrevioTrabalhado, false)) wr = apt72;
      w = wr->TipoSit;
      TDadosSituacao* r97 = Reg(c, tntsDSRNormal, false);
      wr->HorasDiurnas += r97->HorasDiurnas;
      r97->HorasDiurnas = 0;
      r97->AjustavelDiurna = false;
      if (TDadosSituacao* r94 = Reg(c, tntsDSRFeriado, false)) {
        // The value is read before the separated record is created, and the holiday record is
        // looked up again afterwards rather than used through the earlier pointer.
        const std::int32_t dia94 = r94->HorasDiurnas;
        Reg(c, w, false)->HorasDiurnas += dia94;
        Reg(c, tntsDSRFeriadoSeparado, true)->HorasDiurnas += dia94;
        r94 = Reg(c, tntsDSRFeriado, false);
        r94->HorasDiurnas = 0;
        r94->AjustavelDiurna = false;
      }
    } else if ((separa && (sepDSRMens == 0 || sepDSRMens == 2)) || c.FDiretor) {
      // Here the whole rest, day and night, is merged into work and its record deleted. Holiday
      // minutes go to their separated record but are not added to work.
      const TDadosSituacao r97 = *Reg(c, tntsDSRNormal, false);
      TDadosSituacao* r96 = Reg(c, tntsDSRNormalSeparado, true);
      r96->HorasDiurnas = r97.HorasDiurnas;
      r96->HorasNoturnas = r97.HorasNoturnas;
      criou96 = true;
      Reg(c, tntsTrabalhando, false)->Somar(r97);
      c.DeletarTipoSit(tntsDSRNormal);
      // Taken before the next line creates the record, so an empty holiday record just made is not
      // moved.
      const bool existia94 = Reg(c, tntsDSRFeriado, false) != nullptr;
      Reg(c, tntsDSRFeriado, true);
      if (existia94) {
        const TDadosSituacao r94 = *Reg(c, tntsDSRFeriado, false);
        Reg(c, tntsDSRFeriadoSeparado, true)->Somar(r94);
        c.DeletarTipoSit(tntsDSRFeriado);
      }
    }
  }
  // 8.
  if (TDadosSituacao* r103 = Reg(c, tntsFaltasNaoPerdeFerias, false)) {
    // The minutes enter both the notice and the separated rest. The summary adds the first to
    // normal hours and subtracts the second, so they end up as rest only.
    const TDadosSituacao v = *r103;
    Reg(c, tntsAvisoPrevioTrabalhado, true)->Somar(v);
    Reg(c, tntsDSRNormalSeparado, true)->Somar(v);
    c.DeletarTipoSit(tntsFaltasNaoPerdeFerias);
  }
  // 9.
  {
    TnMoxOPrecalculoAjuste ajuste(FContainerObj);
    // Runs after the separations because it works on the merged records; the limits of step 10
    // follow because these adjustments can change the source records.
    ajuste.CalcularLancamentos(mensalista, FTemInicioFimAfastamento, FDiasNormaisInicioMes, FPagAfastMensalista,
                               FDiasCalculo, FHorasNormaisControle, FCargaHoraMensalReal, FCargaIdeal - FCargaReal, 0);
    ajuste.AjusteJornadaSabado(mensalista);
  }
  // 10. Separated records never above what they came from.
  auto limitar = [&](TnTipoSit t, TDadosSituacao* por) {
    // Day and night are limited one by one: 1600 separated against a source of 1500 becomes 1500.
    // With either record missing nothing changes.
    TDadosSituacao* r = Reg(c, t, false);
    if (r == nullptr || por == nullptr) return;
    r->HorasDiurnas = std::min(r->HorasDiurnas, por->HorasDiurnas);
    r->HorasNoturnas = std::min(r->HorasNoturnas, por->HorasNoturnas);
  };
  // Only separated records made in step 7 are limited; ones that existed for other reasons keep
  // their values.
  if (criou96) limitar(tntsDSRNormalSeparado, Reg(c, w, false));
  if (criou95) limitar(tntsDSRFaltaSeparado, primeiraFalta());
  if (criou101) limitar(tntsDSRSuspensaoSeparado, Reg(c, tntsSuspensao, false));
}

void TmoxOPreCalculo::AcumularVariaveisdeHoras() {
  TCalculoContainer& c = *FContainerObj;
  for (auto* r : {&c.FHorasNormais, &c.FHorasUteis, &c.FHorasFaltas, &c.FDSRFalta, &c.FHorasSuspensao,
                  &c.FDSRSuspensao, &c.FDSRNormal, &c.FDSRFeriados, &c.FHorasNoturnasLancadas}) {
    // Existing objects are cleared and kept rather than replaced, so a second call starts from
    // zero and does not add to the first.
    if (!*r) *r = std::make_unique<TDadosSituacao>();
    (*r)->Limpar();
  }
  // Returns a copy of the record, so the sums below cannot alter the situation records.
  auto h = [&](TnTipoSit t) { return *c.GetHorasPreCalc(t); };
  // Work contains the rest merged in step 7, so it is taken out here and given to FDSRNormal
  // below; each minute then appears in one summary only.
  c.FHorasNormais->Somar(h(tntsTrabalhando)).Somar(h(tntsAvisoPrevioTrabalhado)).Diminuir(h(tntsDSRNormalSeparado)).Diminuir(h(tntsFaltasNaoPerdeFerias));
  c.FHorasFaltas->Somar(h(tntsFaltas)).Diminuir(h(tntsDSRFaltaSeparado));
  c.FDSRFalta->Somar(h(tntsDSRFaltas)).Somar(h(tntsDSRFaltaSeparado));
  c.FHorasSuspensao->Somar(h(tntsSuspensao)).Diminuir(h(tntsDSRSuspensaoSeparado));
  c.FDSRSuspensao->Somar(h(tntsDSRSuspensao)).Diminuir(h(tntsDSRSuspensaoSeparado));
  c.FDSRNormal->Somar(h(tntsDSRNormal)).Somar(h(tntsDSRNormalSeparado)).Somar(h(tntsFaltasNaoPerdeFerias));
  c.FDSRFeriados->Somar(h(tntsDSRFeriado)).Somar(h(tntsDSRFeriadoSeparado));
  ConfiguraHorasUteis();
  // HoraUtil must be set by now, hence the call just before. Absences and suspensions are
  // subtracted because their minutes are also inside work: 9000 with 480 of absence gives 8520.
  for (const auto& r : c.FHoraPorSituacao)
    if (r->HoraUtil) {
      if (r->TipoSit == tntsSuspensao || r->TipoSit == tntsFaltas)
        c.FHorasUteis->Diminuir(*r);
      else
        c.FHorasUteis->Somar(*r);
    }
  // The separated rest is still inside the work record just added, so it comes off the useful
  // hours as well.
  c.FHorasUteis->Diminuir(h(tntsDSRNormalSeparado));
}

