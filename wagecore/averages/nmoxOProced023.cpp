/*
 * Builds the month-by-month vector of an event's hours and hands it to the base class to be
 * averaged. The window of months is decided first, from the event structure, the kind of run, the
 * admission date and the vacation or termination data; if the event gets no average, nothing is
 * loaded. The months are then filled in three steps: stored calculation rows, the current run's
 * own reference, and zero lines for months without the event. The window step may also lower the
 * shared divisor and FMaior, which the loading step reads and may raise again, so the two must run
 * in this order.
 */
#include "wagecore/averages/nmoxOProced023.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"

PL_REGISTER_CLASS(TmoxOProced023);

namespace {

// Setting numbers for Sindicato and SindicatoBool. The first two are read as yes or no, the third
// is compared with 2.
constexpr int snMedia13NoAno = 10;
constexpr int snPagaMediaAdto13 = 11;
constexpr int snRegraMediaProvisao = 69;

// A null, closed or empty dataset counts as the same thing; the null test comes first so that the
// others can dereference.
bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

pl::TDateTime InicioMes(pl::TDateTime d) { return pl::StartOfTheMonth(d); }
pl::TDateTime FimMes(pl::TDateTime d) { return pl::EndOfTheMonth(d); }
pl::TDateTime Meses(pl::TDateTime d, int n) { return pl::IncMonth(d, n); }
int MesesEntre(pl::TDateTime a, pl::TDateTime b) { return int(pl::TimeStampDiff(6, a, b)); }

bool Na(const std::string& e, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (e == x) return true;
  return false;
}

// The lists compare the whole structure text, not a prefix. This one gets the plainest window in
// DecidirJanela: the n months before the run's competence.
bool MediaHoraMensal(const std::string& e) { return Na(e, {"01.01.08.04", "01.01.09.04"}); }
bool MediaHoraLicMat(const std::string& e) {
  return Na(e, {"02.11.08.01", "02.11.09.01", "02.13.08.01", "02.13.09.01", "02.04.08.01", "02.04.09.01",
                "02.08.08.01", "02.08.09.01", "02.08.11.04"});
}
// Membership counts twice: it can move the window forward to include the run's month, and it lets
// CarregarMeses add the current run's own reference.
bool MediaHora13(const std::string& e) {
  return Na(e, {"04.02.08.01", "04.02.09.01", "04.02.11.04", "04.04.08.01", "04.04.09.01", "04.05.08.01",
                "04.05.09.01", "04.07.08.01", "04.07.09.01"});
}
bool MediaHoraAdto13(const std::string& e) { return Na(e, {"04.01.08.01", "04.01.09.01"}); }

// An empty dataset, a missing column and a null field all give 0. As a lower limit, 0 lies before
// any real window start, so a missing admission date cuts nothing.
pl::TDateTime Data(const std::unique_ptr<pl::TnClientDataSet>& ds, const char* nome) {
  if (Vazio(ds)) return 0;
  pl::TField* f = ds->FindField(nome);
  return f && !f->IsNull() ? f->AsDateTime() : 0;
}

bool Complementar(int tipo) { return tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15; }

}  // namespace

TmoxOProced023::TmoxOProced023() = default;

// The base version runs first. When DecidirJanela refuses the event, the months are not loaded and
// ProcessaVetorMedia is not called.
void TmoxOProced023::CarregarVetorNormal(int ACodigoEventoRef, int ACodigoEventoUtil, int ATipo,
                                         std::int8_t ASinalEvento) {
  TmoxOBaseMedias::CarregarVetorNormal(ACodigoEventoRef, ACodigoEventoUtil, ATipo, ASinalEvento);
  // -1 means no calculation-memory line yet; CarregarMeses registers this id only when it is 0 or
  // more.
  AIdMemCalc = -1;
  TJanela janela;
  if (!DecidirJanela(janela)) return;
  CarregarMeses(ACodigoEventoRef, ACodigoEventoUtil, ATipo, ASinalEvento, janela);
}

// Finds the window, whose end is exclusive for the loading walk. With n = 12 and competence June
// 2024, the plain case runs from June 2023 to June 2024 and loads June 2023 through May 2024. A
// false result leaves j and the FCompetInicial and FCompetFinal fields unset by this call.
bool TmoxOProced023::DecidirJanela(TJanela& j) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  const int n = FMesesMedia;
  const int tipo = c.FCodigoTipoCalc;
  const bool ferias = tipo == tncfFerias || tipo == tncfFeriasColet;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  const pl::TDateTime admissao = Data(c.FcurFuncionario, "DATAADM");
  const bool prof = c.FUtilCalcProfNovo;
  bool fimNaRescisao = false, aquisDia1 = false;

  pl::TDateTime fim = c.FCompet;
  // A teacher contract with STATUS 2 ends the window at its own final date instead of the run's
  // competence, unless a branch below replaces the end.
  if (prof && !Vazio(c.FcurFuncContratoProf) && c.FcurFuncContratoProf->FieldByName("STATUS")->AsInteger() == 2)
    fim = Data(c.FcurFuncContratoProf, "DATAFINAL");
  pl::TDateTime inicio = 0;

  // Moves the start forward to the admission month, and for teachers with a class type also to the
  // month of DATAINICIALPARAAVO. It compares with inicio, so inicio must be set first. Cortada
  // records the cut for the divisor step at the end.
  auto cortar = [&] {
    if (InicioMes(admissao) > inicio) {
      inicio = InicioMes(admissao);
      j.Cortada = true;
    }
    if (prof && GetCodigoProfTipoAula() > 0) {
      const pl::TDateTime avo = InicioMes(Data(c.FcurFuncContratoProf, "DATAINICIALPARAAVO"));
      if (avo > inicio) {
        inicio = avo;
        j.Cortada = true;
      }
    }
  };

  // These rules mostly bring the run's own month into the window by moving start and end one month
  // forward. regraA cancels that effect of regraL in several branches, but not in all of them.
  const bool regraL = CalcMediaRescisaoUltMes();
  const bool regraA = CalcMediaRescisaoFeriasPerAquisHorExt();
  const bool regraP = c.FCalculandoProvisao && Sindicato(snRegraMediaProvisao) == 2;
  const bool regraD = pl::MonthOf(c.FCompet) == 12 && (tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15);

  if (MediaHoraMensal(e)) {
    inicio = Meses(c.FCompet, -n);
    cortar();
  } else if (MediaHoraLicMat(e)) {
    // This list ignores the configured number of months: window, divisor and FMaior are all fixed
    // at 6. A leave starting on 15 July 2024 gives January through June 2024.
    FMesesMedia = 6;
    FDivisorEncontrado = 6;
    FMaior = 6;
    fim = InicioMes(PegarDataInicioLicMat());
    inicio = Meses(fim, -6);
    cortar();
  } else {
    FEstrut78 = static_cast<std::uint8_t>(e.size() >= 8 ? (e[6] - '0') * 10 + (e[7] - '0') : 0);
    if (!(FEstrut12 >= 2 && FEstrut12 <= 5 && (FEstrut78 == 8 || FEstrut78 == 9 || FEstrut78 == 11))) return false;
    // Starting one month later pairs with an end moved one month past the competence further down.
    // For June 2024 and n = 12 that is July 2023 through June 2024, still twelve months.
    if (regraL && !regraA)
      inicio = Meses(c.FCompet, -(n - 1));
    else if (MediaHora13(e) && (regraD || regraP))
      inicio = Meses(c.FCompet, -(n - 1));
    else
      inicio = Meses(c.FCompet, -n);
    cortar();

    const bool feriasRescisao = FEstrut12 == 5 && (FEstrut45 == 10 || FEstrut45 == 11 || FEstrut45 == 19 || FEstrut45 == 20);
    // Takes the run's own month into the window. The start moves only if n months back is later
    // than the admission, so a start already cut to the admission month is kept.
    auto deslocar = [&] {
      if (Meses(c.FCompet, -n) > admissao) inicio = Meses(c.FCompet, -(n - 1));
      fim = Meses(c.FCompet, 1);
    };
    // Read by position: index 8 is the ninth column, so the column order of curRescisao matters.
    // The count test keeps the index in range.
    const pl::TDateTime dataRescisao =
        Vazio(c.curRescisao) || c.curRescisao->FieldCount() <= 8 ? 0 : c.curRescisao->Fields(8)->AsDateTime();
    if (FEstrut12 == 3 || feriasRescisao) {
      // Kind 1 follows the accrual period. A vacation run reads it from the receipt, other runs
      // from FDadosFerias when present.
      if (TipoMediaHoraExt() == 1) {
        if (ferias) {
          const auto& r = c.curReciboFerias;
          const pl::TDateTime v = Data(r, "DataInicialFerias"), s = Data(r, "DataInicial"), f = Data(r, "DataFinal");
          const double dias = Vazio(r) ? 0 : r->FieldByName("DiasFerias")->AsFloat();
          // The window ends with the month of the vacation start, or with the last month of the
          // accrual period if that closed earlier. A provision uses the last vacation day instead:
          // 30 days from 10 June end on 9 July, so the end falls in July.
          fim = f >= v ? FimMes(c.FCalculandoProvisao ? v + dias - 1 : v) : FimMes(f);
          // A period starting on day 1 covers whole calendar months, so the end is pushed on to
          // keep its last month. Accrual from 1 January to 31 December 2023, n = 12, vacation in
          // February 2024 and neither regraL nor regraP: start January 2023, exclusive end January
          // 2024.
          if (pl::DayOf(s) == 1) {
            aquisDia1 = true;
            fim = Meses(fim, regraL || regraP ? 2 : 1);
            if (InicioMes(s) > inicio) j.Cortada = true;
            inicio = InicioMes(Meses(f, -(n - 1)));
            if (InicioMes(s) > inicio) inicio = InicioMes(s);
            if (MesesEntre(inicio, InicioMes(fim)) > n - 1) fim = Meses(inicio, n);
          } else {
            if (InicioMes(s) > inicio) j.Cortada = true;
            inicio = InicioMes(Meses(f, -n));
            if (InicioMes(s) > inicio) inicio = InicioMes(s);
            // The limit is n months from the start. Under regraL or regraP it is one less, because
            // the rounding step below adds a month for regraP, or for regraL without regraA.
            if (MesesEntre(inicio, fim) > n - 1) fim = Meses(inicio, regraL || regraP ? n - 1 : n);
          }
        } else if (FDadosFerias) {
          const pl::TDateTime g =
              FDadosFerias->DataFerias > 0 ? FDadosFerias->DataFerias : FDadosFerias->DataInicialFerias;
          const pl::TDateTime s = FDadosFerias->DataInicialPerAquis, f = FDadosFerias->DataFinalPerAquis;
          // The vacation date sets the end only when it lies inside the accrual period, both
          // limits included; otherwise the period's last month does.
          fim = s <= g && g <= f ? FimMes(g) : FimMes(f);
          if (pl::DayOf(s) == 1) {
            inicio = InicioMes(Meses(f, -(n - 1)));
            if (s > inicio) inicio = s;
            // A termination takes the accrual period from its very start, not just the last n
            // months, and brings the end back to dataRescisao if it lies beyond it.
            if (feriasRescisao && rescisao) {
              inicio = s;
              fim = Meses(fim, 1);
              if (fim > dataRescisao) {
                fim = dataRescisao;
                fimNaRescisao = true;
              }
            } else if (tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15) {
              fim = Meses(fim, 1);
            }
          } else {
            inicio = InicioMes(Meses(f, -n));
            if (InicioMes(s) > inicio) inicio = InicioMes(s);
            if (feriasRescisao && rescisao) {
              inicio = InicioMes(s);
              if (fim > dataRescisao) {
                fim = dataRescisao;
                fimNaRescisao = true;
              }
            }
          }
          if (FEstrut12 == 5) j.Cortada = true;
        }
        if (!fimNaRescisao) fim = InicioMes(fim);
        // Receipts with accrual from day 1 had their extra month added above. The others get it
        // here, along with rounding to the first day of the month.
        if (!aquisDia1) {
          if ((regraL && !regraA) || regraP) {
            fim = InicioMes(Meses(fim, 1));
          } else {
            fim = InicioMes(fim);
            inicio = InicioMes(inicio);
          }
        }
      } else if (c.FTemFerias && FDadosFerias) {
        if (regraL || regraP) {
          deslocar();
        } else if (!(rescisao && FDadosFerias->TipoRecibo == 3)) {
          // For the other kinds the window is the n months before the vacation month: a start on
          // 20 August 2024 with n = 12 gives August 2023 through July 2024.
          inicio = Meses(InicioMes(FDadosFerias->DataInicialFerias), -n);
          fim = InicioMes(FDadosFerias->DataInicialFerias);
        }
      } else if (regraL || regraP) {
        deslocar();
      }
    } else if (EstruturaEhMedia13Salario()) {
      // Keeps the average inside the competence year. June 2024 with twelve months back would
      // start in June 2023 and is cut to 1 January 2024; a December run under regraD already
      // starts in January and is left alone.
      if (SindicatoBool(snMedia13NoAno) && c.FSimulado != tsCalXml && pl::YearOf(inicio) != pl::YearOf(c.FCompet)) {
        inicio = pl::EncodeDate(pl::YearOf(c.FCompet), 1, 1);
        j.Cortada = true;
      }
      if (MediaHoraAdto13(e)) {
        if (!SindicatoBool(snPagaMediaAdto13)) return false;
      } else if ((regraL && !regraA) || (MediaHora13(e) && (regraD || regraP))) {
        // Counterpart of the start at n - 1 months: the exclusive end moves past the run's month
        // so that this month is read.
        fim = Meses(c.FCompet, 1);
      }
    } else if (regraL && !regraA) {
      fim = Meses(c.FCompet, 1);
    }
  }

  if ((ferias || c.FTemFerias) && FEstrut12 == 3) {
    // m is the first day of the month after the one holding FDataInicial, and the window may not
    // go beyond it. An end falling in m itself goes back to FDataInicial, except under regraP. The
    // cut flag is set in either case, so the divisor is checked again.
    const pl::TDateTime m = Meses(InicioMes(c.FDataInicial), 1);
    if (InicioMes(fim) > m)
      fim = m;
    else if (InicioMes(fim) == m && !regraP)
      fim = c.FDataInicial;
    j.Cortada = true;
  }

  // Kept from before the reduction, so that CarregarMeses can tell whether a divisor month was
  // lost and give one back.
  j.DivisorAntes = FDivisorEncontrado;
  if (j.Cortada) {
    // The divisor and FMaior may not exceed the months really covered. Twelve months cut to
    // September 2023 through May 2024 leave k = 9, so a divisor of 12 becomes 9 plus
    // BuscarDivisorMedia13Integral; one of 6 stays.
    const int k = MesesEntre(inicio, fim);
    if (FDivisorEncontrado > k) FDivisorEncontrado = k + BuscarDivisorMedia13Integral();
    if (GetMaior() > k) FMaior = static_cast<std::uint8_t>(k + BuscarDivisorMedia13Integral());
  }
  if (fimNaRescisao) {
    inicio = InicioMes(inicio);
    fim = InicioMes(fim);
  }
  FCompetInicial = j.Inicio = inicio;
  FCompetFinal = j.Fim = fim;
  return true;
}

void TmoxOProced023::CarregarMeses(int ACodigoEventoRef, int ACodigoEventoUtil, int ATipo, std::int8_t ASinalEvento,
                                   const TJanela& j) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  const bool prof = c.FUtilCalcProfNovo;
  const int tipoAula = GetCodigoProfTipoAula();
  // Type 62 raises the value by FValorCalculo1 percent: 50 gives a factor of 1.5.
  const double fator = ATipo == 62 ? 1 + FValorCalculo1 / 100 : 1;
  auto horas = [this](double v) { return pl::FormatarTipoData(FTipoData, double(pl::Round(v))); };
  bool cabecalho = false;

  // Comes before the walk, which drops the months for which MesPerdeuAvos is true.
  CalcularPerdaDeAvosReducaoSuspensao(j.Inicio, j.Fim);

  pl::TDateTime ultimoMes = -1;
  TDadosMedia* atual = nullptr;
  double p = 0, q = 0, resto = 0;
  bool tocado = false, primeiroRemovido = false;
  auto& ce = c.FcurCalculoEvento;
  const bool temLinhas = !Vazio(ce);
  // Columns looked up once: the walks read them on every row.
  auto coluna = [&](const char* nome) { return temLinhas ? ce->FieldByName(nome) : nullptr; };
  // These stay null when there are no rows, so the lambdas below may be called only under
  // temLinhas.
  pl::TField* const fEstrut = coluna("CodigoEstrut");
  pl::TField* const fEvento = coluna("CodigoEvento");
  pl::TField* const fCompet = coluna("Compet");
  pl::TField* const fPer = coluna("CodigoPerCalculo");
  pl::TField* const fRefer = coluna("ReferEvento");
  pl::TField* const fTipoCalc = coluna("CodigoTipoCalc");
  pl::TField* const fPerCompl = coluna("CodigoPerCalcCompl");
  pl::TField* const fSindDiss = coluna("CodigoSindDissidioEmp");
  // Reference of the current row: the class-type share for teachers.
  auto referencia = [&]() -> double {
    // For teachers the hours come from the contract's hours dataset once EncontrarEventoProfessor
    // has found the row. Not found means 0, which the walk treats as nothing to add.
    if (!prof) return fRefer->AsFloat();
    if (!c.EncontrarEventoProfessor(tipoAula) || Vazio(c.FcurFuncContratoProfHoras)) return 0;
    return c.FcurFuncContratoProfHoras->Fields(4)->AsFloat();
  };
  auto ignorar = [&] {
    if (fPer->IsNull()) return true;
    if (prof && !c.EncontrarEventoProfessor(tipoAula)) return true;
    return fTipoCalc->AsInteger() == tncfFolhaDissidioColet;
  };

  if (temLinhas) {
    // The searches pass their values in this column order, and the walk relies on it to stop at
    // the first row of another event.
    if (!pl::SameText(ce->GetIndexFieldNames(), "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo"))
      ce->SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
    // The loop tests only the event and the end of the window; its lower limit rests on this
    // search with j.Inicio.
    if (!ce->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(FCodigoEstrut1), pl::Variant(ACodigoEventoUtil),
                                             pl::Variant::FromDate(j.Inicio)})) {
      ce->LimparBuffers();
    } else {
      for (; !ce->Eof() && fEvento->AsInteger() == ACodigoEventoUtil && fCompet->AsDateTime() < j.Fim;
           ce->Next()) {
        if (ignorar()) continue;
        const pl::TDateTime compet = fCompet->AsDateTime();
        if (MesPerdeuAvos(compet)) continue;
        const int tipoCalc = fTipoCalc->AsInteger();
        const int perCalc = fPer->AsInteger();
        // One vector line per month: further rows of the same competence add to it. resto starts
        // again with each month.
        if (compet != ultimoMes) {
          resto = 0;
          ultimoMes = compet;
          atual = &FVetMedia->Add(std::make_unique<TDadosMedia>(compet, perCalc, 0, 0));
          tocado = true;
        }
        // Tested after the month is opened, so such a row adds no hours but its month still counts
        // with zero.
        if (tipoCalc == tncfFolhaCompl && fSindDiss->AsInteger() > 0) continue;
        q = 0;
        const bool compl_ = Complementar(tipoCalc);
        if (compl_) {
          // The search for the complemented row moves the cursor of the dataset being walked, so
          // the position is saved and restored; without that the loop would go on from the wrong
          // row.
          const int linha = ce->RecNo();
          if (ce->FindKey({fEstrut->AsVariant(), pl::Variant(ACodigoEventoUtil),
                           pl::Variant::FromDate(compet), fPerCompl->AsVariant()}))
            q = double(pl::Round(referencia()));
          ce->SetRecNo(linha);
        }
        if (compl_ && perCalc == c.FCodigoPerCalcCompl) continue;
        p = referencia();
        if (p == 0) continue;
        // Complementary rows hold the full new reference, so only the increase counts. resto holds
        // the increases already taken this month. With an original of 600, a first complement of
        // 660 adds 60; a second of 700 against the same original subtracts 600 + 60 and adds 40,
        // for a total of 700.
        if (compl_) {
          q += resto;
          resto += p - q;
        }
        // Only Valor carries the factor and the rounding; Quantidade keeps the plain difference.
        // An increase of 60 at a factor of 1.5 stores 90 and 60.
        atual->Valor += double(pl::Round((p - q) * fator));
        atual->Quantidade += p - q;
        if (memoria) {
          if (!cabecalho) {
            MCInfoInicial(ACodigoEventoUtil, ATipo, atual->Competencia);
            cabecalho = true;
          }
          int id;
          if (ATipo == 61)
            id = MCVlrPerCalc(double(pl::Round(p)), pl::tnMCTpHora);
          else if (compl_)
            id = MCVlrPerCalc(double(pl::Round((p - q) * fator)), pl::tnMCTpHora,
                              "Original: " + horas(p) + " - " + horas(q));
          else
            id = MCVlrPerCalc(double(pl::Round(p * fator)), pl::tnMCTpHora, "Original: " + horas(p));
          RegistrarIdMemCalcMes(atual->Competencia, id);
        }
        // Inside the loop q is reset before use. The value left here serves the step after it,
        // where the run's own reference subtracts what the same month already holds.
        q = p;
      }
    }
  }

  const bool ultMesMaior = CalcMediaRescisaoUltMesMaior();
  // The clone and the two Tmp limits are taken before the run's own month is added, since that
  // step can raise the divisor and FMaior and remove the first month.
  if (ultMesMaior) ClonarVetorMedia();
  FMaiorTmp = GetMaior();
  FDivisorTmp = static_cast<std::uint8_t>(FDivisorEncontrado & 0xFF);

  const std::string e = GetEstruturaEvento();
  const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
  const int perAtual = rescisao ? 0 : c.FCodigoPerCalc;
  if (!c.FCalculandoProvisao &&
      (MediaHora13(e) || (CalcMediaRescisaoUltMesOuMaior() && !CalcMediaRescisaoFeriasPerAquisHorExt()))) {
    p = GetReferEventoCompet(ACodigoEventoUtil);
    if (p > 0) {
      tocado = true;
      // If the walk did not end in the run's month, a new line is opened and nothing is
      // subtracted; otherwise the amount joins the existing line, less q.
      if (ultimoMes != c.FCompet) {
        q = 0;
        atual = &FVetMedia->Add(std::make_unique<TDadosMedia>(c.FCompet, perAtual, 0, 0));
        // The run's month lies outside the cut window, so on a termination it gives one month
        // back: a divisor cut from 12 to 9 becomes 10.
        if (j.Cortada && j.DivisorAntes > FDivisorEncontrado && !CalcMediaRescisaoUltMes() && rescisao) {
          ++FDivisorEncontrado;
          FMaior = static_cast<std::uint8_t>(GetMaior() + 1);
        } else if (ultMesMaior && FVetMedia->Count() > 1 && (*FVetMedia)[0].Competencia == FCompetInicial) {
          // The oldest month leaves to make room for the run's own. The flag stops the
          // zero-filling step from adding it again.
          FVetMedia->Delete(0);
          primeiroRemovido = true;
        }
      }
      if (memoria && !cabecalho) MCInfoInicial(ACodigoEventoUtil, ATipo, atual->Competencia);
      const double v = double(pl::Round((p - q) * fator));
      atual->Valor += v;
      atual->Quantidade += ATipo == 61 ? v : p - q;
      if (memoria) {
        const int tc = c.FCodigoTipoCalc;
        if (tc == 5 || tc == 6 || tc == 7)
          AIdMemCalc = MCVlrPerCalcAtual(v, pl::tnMCTpHora, "Original: " + horas(p) + " - " + horas(q));
        else
          AIdMemCalc = MCVlrPerCalc(ATipo == 61 ? double(pl::Round(p)) : v, pl::tnMCTpHora, "Original: " + horas(p));
      }
      // atual is the last line at this point, so deleting the last index removes the month that
      // yielded nothing, and its memory id is not registered.
      if (atual->Valor <= 0 && InicioMes(atual->Competencia) == InicioMes(c.FDataDemFunc)) {
        FVetMedia->Delete(FVetMedia->Count() - 1);
      } else if (memoria && AIdMemCalc >= 0) {
        RegistrarIdMemCalcMes(atual->Competencia, AIdMemCalc);
      }
    } else if (c.FCompet == InicioMes(c.FDataDemFunc) && tocado) {
      // The month of FDataDemFunc gets a zero line even without a reference, provided the walk
      // loaded some month.
      FVetMedia->Add(std::make_unique<TDadosMedia>(c.FCompet, perAtual, 0, 0));
    }
  }

  // Months that have calculation rows but none for this event enter with zero, so they weigh on
  // the average. If no month was loaded, none are added and the vector stays empty.
  if (tocado && temLinhas) {
    ultimoMes = -1;
    ce->LimparBuffers();
    for (ce->First(); !ce->Eof(); ce->Next()) {
      const pl::TDateTime compet = fCompet->AsDateTime();
      if (compet < j.Inicio || compet > j.Fim) break;
      if (ignorar() || compet == ultimoMes) continue;
      ultimoMes = compet;
      // Months from that of FDataDemFunc onward get no zero line; a date of 0 sets no such limit.
      if (!(InicioMes(compet) < InicioMes(c.FDataDemFunc) || c.FDataDemFunc == 0)) continue;
      if (EhCalcRescisaoEQuantMesMediaMaiorConfNoSind(primeiroRemovido, compet) || ExisteNaListaVetMedia(compet))
        continue;
      const TDadosMedia& novo =
          FVetMedia->Add(std::make_unique<TDadosMedia>(compet, fPer->AsInteger(), 0, 0));
      // The zero month goes into the second list too, as a copy, because that list may lack it and
      // owns its own entries.
      if (ultMesMaior && !ExisteNaListaVetMediaTmp(compet)) {
        if (!FVetMediaTmp) FVetMediaTmp = std::make_unique<TnListaDadosMedia>();
        FVetMediaTmp->Add(std::make_unique<TDadosMedia>(novo));
      }
    }
  }

  // FTotalMed is passed on as ProcessaVetorMedia leaves it, so these two calls cannot be swapped.
  ProcessaVetorMedia(pl::tnMCTpHora, ASinalEvento);
  SetarValorVetorMedia(ACodigoEventoRef, ACodigoEventoUtil, ATipo, FTotalMed);
}

// True just for the first month of the window after it was removed, which keeps the zero-filling
// step from restoring it.
bool TmoxOProced023::EhCalcRescisaoEQuantMesMediaMaiorConfNoSind(bool APrimeiroRemovido, pl::TDateTime ACompet) {
  return APrimeiroRemovido && CalcMediaRescisaoUltMesMaior() && FVetMedia && FVetMedia->Count() > 0 &&
         ACompet == FCompetInicial;
}

// Compares by month, so dates on different days of one month match. A list not yet created
// contains nothing.
bool TmoxOProced023::ExisteNaListaVetMedia(pl::TDateTime ACompet) const {
  if (!FVetMedia) return false;
  for (int i = 0; i < FVetMedia->Count(); ++i)
    if (InicioMes((*FVetMedia)[i].Competencia) == InicioMes(ACompet)) return true;
  return false;
}

bool TmoxOProced023::ExisteNaListaVetMediaTmp(pl::TDateTime ACompet) const {
  if (!FVetMediaTmp) return false;
  for (int i = 0; i < FVetMediaTmp->Count(); ++i)
    if (InicioMes((*FVetMediaTmp)[i].Competencia) == InicioMes(ACompet)) return true;
  return false;
}
