/*
 * Averages the hours a base event had in earlier calculations and passes the total on for the
 * event being paid. CalcularTipo settles how many of the greatest months count.
 * CarregarVetorNormal then asks DecidirJanela for the window, has CarregarMeses fill FVetMedia
 * with one entry per month, and leaves the totals to ProcessaVetorMedia and SetarValorVetorMedia.
 * Rows are read from the start date up to, but not including, the end date. The steps share
 * FMesesMedia, FDivisorEncontrado and FCompetInicial, so the window has to be settled before the
 * months are read.
 */
#include "wagecore/averages/nmoxOProced024.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"

PL_REGISTER_CLASS(TmoxOProced024);

namespace {

// The sn values number the union parameters asked of Sindicato and SindicatoBool.
// kExcDetMaiorMedia is a column position in the exception's detail dataset and depends on its
// column order.
constexpr int snMedia13NoAno = 10;
constexpr int snPagaMediaAdto13 = 11;
constexpr int snRegraMediaProvisao = 69;
constexpr int snMaiorMediaHora = 8;
constexpr int kExcDetMaiorMedia = 3;

// A dataset that was never created, is closed or has no rows counts the same, so one test is
// enough before a field is touched.
bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

pl::TDateTime InicioMes(pl::TDateTime d) { return pl::StartOfTheMonth(d); }
pl::TDateTime FimMes(pl::TDateTime d) { return pl::EndOfTheMonth(d); }
pl::TDateTime Meses(pl::TDateTime d, int n) { return pl::IncMonth(d, n); }

bool Na(const std::string& e, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (e == x) return true;
  return false;
}

bool MediaHoraMensal(const std::string& e) { return Na(e, {"01.01.08.04", "01.01.09.04"}); }
bool MediaHoraLicMat(const std::string& e) {
  return Na(e, {"02.11.08.01", "02.11.09.01", "02.13.08.01", "02.13.09.01", "02.04.08.01", "02.04.09.01",
                "02.08.08.01", "02.08.09.01", "02.08.11.04"});
}
// The 04.01 codes stay apart in MediaHoraAdto13: a code in this list can bring in the current
// month, in DecidirJanela and again in CarregarMeses.
bool MediaHora13(const std::string& e) {
  return Na(e, {"04.02.08.01", "04.02.09.01", "04.02.11.04", "04.04.08.01", "04.04.09.01", "04.05.08.01",
                "04.05.09.01", "04.07.08.01", "04.07.09.01"});
}
bool MediaHoraAdto13(const std::string& e) { return Na(e, {"04.01.08.01", "04.01.09.01"}); }

// Gives 0 for an empty dataset, a missing column or a null date. As a lower limit, 0 lies before
// any real month and so cuts nothing from the window.
pl::TDateTime Data(const std::unique_ptr<pl::TnClientDataSet>& ds, const char* nome) {
  if (Vazio(ds)) return 0;
  pl::TField* f = ds->FindField(nome);
  return f && !f->IsNull() ? f->AsDateTime() : 0;
}

bool Complementar(int tipo) { return tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15; }
bool TipoMensal(int tipo) { return tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15; }

}  // namespace

TmoxOProced024::TmoxOProced024() = default;

// The exception's count of greatest months goes before the union's. An exception without a detail
// row leaves FMaior with the value it already had.
void TmoxOProced024::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) {
  TCalculoContainer& c = *Container;
  if (!TemExcecao())
    FMaior = static_cast<std::uint8_t>(Sindicato(snMaiorMediaHora));
  else if (!Vazio(c.FcurSindExcecaoMediaDet))
    FMaior = static_cast<std::uint8_t>(c.FcurSindExcecaoMediaDet->Fields(kExcDetMaiorMedia)->AsInteger());
  TmoxOProcedBaseMediaHora::CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ATipo, ASinal);
}

void TmoxOProced024::CarregarDadosMedia() {
  TmoxOProcedBaseMediaHora::CarregarDadosMedia();
  // Set after the base load, so that false is what stands whatever the load did.
  FDesconsMenorValor = false;
}

void TmoxOProced024::CarregarVetorNormal(int ACodigoEventoRef, int ACodigoEventoUtil, int ATipo,
                                         std::int8_t ASinalEvento) {
  TmoxOBaseMedias::CarregarVetorNormal(ACodigoEventoRef, ACodigoEventoUtil, ATipo, ASinalEvento);
  AIdMemCalc = -1;
  // Cleared before the window is decided, so an early return does not leave the divisor of another
  // base event behind.
  FDivisorTmp = 0;
  pl::TDateTime inicio = 0, fim = 0;
  if (!DecidirJanela(inicio, fim)) return;
  CarregarMeses(ACodigoEventoUtil, ATipo, inicio, fim);
  ProcessaVetorMedia(pl::tnMCTpHora, ASinalEvento);
  SetarValorVetorMedia(ACodigoEventoRef, ACodigoEventoUtil, ATipo, FTotalMed);
}

// Starts from a general window of n months that ends at the current month; structure code,
// calculation type and union rules then move either limit. With n = 12 and June 2024 as current
// month, the start is 1 June 2023 and May 2024 is the last month read. When the result is false,
// neither the parameters nor FCompetInicial and FCompetFinal have been written.
bool TmoxOProced024::DecidirJanela(pl::TDateTime& AInicio, pl::TDateTime& AFim) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  const int tipo = c.FCodigoTipoCalc;
  const bool ferias = tipo == tncfFerias || tipo == tncfFeriasColet;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  const pl::TDateTime admissao = Data(c.FcurFuncionario, "DATAADM");
  const bool prof = c.FUtilCalcProfNovo;

  pl::TDateTime fim = c.FCompet;
  // A teacher's contract with STATUS 2 puts its own final date in place of the current month; the
  // branches below may still replace it.
  if (prof && !Vazio(c.FcurFuncContratoProf) && c.FcurFuncContratoProf->FieldByName("STATUS")->AsInteger() == 2)
    fim = Data(c.FcurFuncContratoProf, "DATAFINAL");
  pl::TDateTime inicio = 0;

  // Only raises the start, never lowers it. It has to run after inicio gets its value, because a
  // later assignment would undo the cut.
  auto cortar = [&] {
    if (InicioMes(admissao) > inicio) inicio = InicioMes(admissao);
    if (prof && GetCodigoProfTipoAula() > 0) {
      const pl::TDateTime avo = InicioMes(Data(c.FcurFuncContratoProf, "DATAINICIALPARAAVO"));
      if (avo > inicio) inicio = avo;
    }
  };

  const bool regraL = CalcMediaRescisaoUltMes();
  const bool regraA = CalcMediaRescisaoFeriasPerAquisHorExt();
  const bool regraP = c.FCalculandoProvisao && Sindicato(snRegraMediaProvisao) == 2;
  const bool regraD = pl::MonthOf(c.FCompet) == 12 && TipoMensal(tipo);

  if (MediaHoraMensal(e)) {
    inicio = Meses(c.FCompet, -FMesesMedia);
    cortar();
  } else if (MediaHoraLicMat(e)) {
    // Six months before the leave, with the union's divisor and greatest count.
    FMesesMedia = 6;
    // A leave that begins on 20 August gives 1 February to 1 August, so February to July are read.
    // FMesesMedia changes too, because CarregarMeses takes its month limit from it.
    fim = InicioMes(PegarDataInicioLicMat());
    inicio = Meses(fim, -6);
    cortar();
  } else {
    const int n = FMesesMedia;
    FEstrut78 = static_cast<std::uint8_t>(e.size() >= 8 ? (e[6] - '0') * 10 + (e[7] - '0') : 0);
    if (!(FEstrut12 >= 2 && FEstrut12 <= 5 && (FEstrut78 == 8 || FEstrut78 == 9 || FEstrut78 == 11))) return false;
    // The current month takes one of the n places here, so the start comes one month later. For a
    // 13th salary in December 2024 with n = 12 that is January 2024.
    if ((regraL && !regraA) || (MediaHora13(e) && (regraD || regraP)))
      inicio = Meses(c.FCompet, -(n - 1));
    else
      inicio = Meses(c.FCompet, -n);
    cortar();

    const bool feriasRescisao =
        FEstrut12 == 5 && (FEstrut45 == 10 || FEstrut45 == 11 || FEstrut45 == 19 || FEstrut45 == 20);
    // Lets the current month in and gives up the oldest in exchange. If n months back is not later
    // than the admission, the start stays as it was.
    auto deslocar = [&] {
      if (Meses(c.FCompet, -n) > admissao) inicio = Meses(c.FCompet, -(n - 1));
      fim = Meses(c.FCompet, 1);
    };
    const pl::TDateTime dataRescisao =
        Vazio(c.curRescisao) || c.curRescisao->FieldCount() <= 8 ? 0 : c.curRescisao->Fields(8)->AsDateTime();
    if (FEstrut12 == 3 || feriasRescisao) {
      if (TipoMediaHoraExt() == 1) {
        if (ferias) {
          const auto& r = c.curReciboFerias;
          const pl::TDateTime v = Data(r, "DataInicialFerias"), s = Data(r, "DataInicial"), f = Data(r, "DataFinal");
          const double dias = Vazio(r) ? 0 : r->FieldByName("DiasFerias")->AsFloat();
          // Vacation after the acquisition period ends the window with the period. For a period
          // from 1 March 2023 to 29 February 2024, vacation in June and n = 12, March 2023 to
          // February 2024 are read. A period that begins on day 1 fills its last month, so the end
          // moves one month on to include it; one that begins on the 15th stops before its last,
          // partial month.
          fim = f >= v ? FimMes(c.FCalculandoProvisao ? v + dias - 1 : v) : FimMes(f);
          inicio = InicioMes(Meses(f, -n));
          if (InicioMes(s) > inicio) inicio = InicioMes(s);
          if (pl::DayOf(s) == 1) fim = Meses(fim, 1);
          fim = InicioMes(fim);
        } else {
          if (FDadosFerias) {
            const pl::TDateTime g =
                FDadosFerias->DataFerias > 0 ? FDadosFerias->DataFerias : FDadosFerias->DataInicialFerias;
            const pl::TDateTime s = FDadosFerias->DataInicialPerAquis, f = FDadosFerias->DataFinalPerAquis;
            // A vacation date inside the acquisition period sets the end; otherwise the period's
            // own last month does.
            fim = s <= g && g <= f ? FimMes(g) : FimMes(f);
            const bool rescisaoFerias = feriasRescisao && rescisao;
            if (pl::DayOf(s) == 1) {
              inicio = InicioMes(Meses(f, -(n - 1)));
              if (InicioMes(s) > inicio) inicio = InicioMes(s);
              // Vacation paid on termination starts at the first month of the acquisition period
              // whatever n is, and its end is held at the termination date.
              if (rescisaoFerias) {
                inicio = InicioMes(s);
                fim = Meses(fim, 1);
                if (fim > dataRescisao) fim = dataRescisao;
              } else if (TipoMensal(tipo)) {
                fim = Meses(fim, 1);
              }
            } else {
              inicio = InicioMes(Meses(f, -n));
              if (InicioMes(s) > inicio) inicio = InicioMes(s);
              if (rescisaoFerias) {
                inicio = InicioMes(s);
                if (fim > dataRescisao) fim = dataRescisao;
              }
            }
          }
          // Back to the first of the month: the rows are compared with less-than, so an
          // end-of-month date would let that month in.
          fim = InicioMes(fim);
        }
      } else if (c.FTemFerias && FDadosFerias) {
        if (regraL || regraP) {
          deslocar();
        } else if (!(rescisao && FDadosFerias->TipoRecibo == 3)) {
          // The n months before the vacation: a start on 10 July 2024 with n = 12 gives July 2023
          // to June 2024. A termination with receipt type 3 keeps the general window.
          inicio = Meses(InicioMes(FDadosFerias->DataInicialFerias), -n);
          fim = InicioMes(FDadosFerias->DataInicialFerias);
        }
      } else if (regraL || regraP) {
        deslocar();
      }
    } else if (EstruturaEhMedia13Salario()) {
      // Holds the average to the current year: for November 2024, a start in November 2023 becomes
      // 1 January 2024.
      if (SindicatoBool(snMedia13NoAno) && c.FSimulado != tsCalXml && pl::YearOf(inicio) != pl::YearOf(c.FCompet))
        inicio = pl::EncodeDate(pl::YearOf(c.FCompet), 1, 1);
      if (MediaHoraAdto13(e)) {
        if (!SindicatoBool(snPagaMediaAdto13)) return false;
      } else if ((regraL && !regraA) || (MediaHora13(e) && (regraD || regraP))) {
        fim = Meses(c.FCompet, 1);
      }
    } else if (regraL && !regraA) {
      fim = Meses(c.FCompet, 1);
    }
  }
  // CarregarMeses compares the first entry of the list with FCompetInicial, so it must hold the
  // final start.
  FCompetInicial = AInicio = inicio;
  FCompetFinal = AFim = fim;
  return true;
}

// Sums the stored rows of each month into one entry and then, under some rules, adds the hours of
// the calculation in progress. p is the row's hours and q the part already counted; q outlives the
// loop because the last step subtracts it.
void TmoxOProced024::CarregarMeses(int ACodigoEventoUtil, int ATipo, pl::TDateTime AInicio, pl::TDateTime AFim) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  const bool prof = c.FUtilCalcProfNovo;
  const int tipoAula = GetCodigoProfTipoAula();
  const int n = FMesesMedia;
  // Type 62 adds FValorCalculo1 as a percentage: 50 gives 1.5, so ten hours count as fifteen in
  // Valor and stay ten in Quantidade.
  const double fator = ATipo == 62 ? 1 + FValorCalculo1 / 100 : 1;
  auto horas = [this](double v) { return pl::FormatarTipoData(FTipoData, double(pl::Round(v))); };
  bool cabecalho = false;

  CalcularPerdaDeAvosReducaoSuspensao(AInicio, AFim);

  pl::TDateTime ultimoMes = -1;
  TDadosMedia* atual = nullptr;
  double p = 0, q = 0, resto = 0;
  int mesesEncontrados = 0;
  auto& ce = c.FcurCalculoEvento;
  const bool temLinhas = !Vazio(ce);
  // Without rows the column pointers are null; they are used only inside the temLinhas block.
  auto coluna = [&](const char* nome) { return temLinhas ? ce->FieldByName(nome) : nullptr; };
  pl::TField* const fEstrut = coluna("CodigoEstrut");
  pl::TField* const fEvento = coluna("CodigoEvento");
  pl::TField* const fCompet = coluna("Compet");
  pl::TField* const fPer = coluna("CodigoPerCalculo");
  pl::TField* const fRefer = coluna("ReferEvento");
  pl::TField* const fTipoCalc = coluna("CodigoTipoCalc");
  pl::TField* const fPerCompl = coluna("CodigoPerCalcCompl");
  pl::TField* const fSindDiss = coluna("CodigoSindDissidioEmp");
  // A teacher's hours come from the contract-hours dataset, once the event has been found for the
  // class type; otherwise they count as 0.
  auto referencia = [&]() -> double {
    if (!prof) return fRefer->AsFloat();
    if (!c.EncontrarEventoProfessor(tipoAula) || Vazio(c.FcurFuncContratoProfHoras)) return 0;
    return c.FcurFuncContratoProfHoras->Fields(4)->AsFloat();
  };
  auto ignorar = [&] {
    if (fPer->IsNull()) return true;
    if (prof && !c.EncontrarEventoProfessor(tipoAula)) return true;
    return fTipoCalc->AsInteger() == tncfFolhaDissidioColet;
  };
  const bool ultMesOuMaior = CalcMediaRescisaoUltMesOuMaior();
  // Removes the first entry only if it is the window's first month. The loop calls this before
  // adding a month and the final step after adding one, so their minimums count different states
  // of the list.
  auto removerPrimeiroMes = [&](int minimo) {
    if (ultMesOuMaior && FVetMedia->Count() >= minimo && (*FVetMedia)[0].Competencia == FCompetInicial) {
      FVetMedia->Delete(0);
      return true;
    }
    return false;
  };

  if (temLinhas) {
    // The jump, the FindKey below and the loop's stop at the first row of another event or beyond
    // the window all depend on this order.
    if (!pl::SameText(ce->GetIndexFieldNames(), "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo"))
      ce->SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
    if (!ce->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(FCodigoEstrut1), pl::Variant(ACodigoEventoUtil),
                                             pl::Variant::FromDate(AInicio)})) {
      ce->LimparBuffers();
    } else {
      for (; !ce->Eof() && fEvento->AsInteger() == ACodigoEventoUtil && fCompet->AsDateTime() < AFim; ce->Next()) {
        if (ignorar()) continue;
        const pl::TDateTime compet = fCompet->AsDateTime();
        if (MesPerdeuAvos(compet)) continue;
        const int tipoCalc = fTipoCalc->AsInteger();
        const int perCalc = fPer->AsInteger();
        // A month is opened and counted at its first accepted row, before its hours are read.
        // resto restarts because it gathers the corrections of a single month.
        if (compet != ultimoMes) {
          resto = 0;
          ultimoMes = compet;
          ++mesesEncontrados;
          // More months than the average takes: the window's first leaves.
          if (removerPrimeiroMes(n + 1)) --mesesEncontrados;
          atual = &FVetMedia->Add(std::make_unique<TDadosMedia>(compet, perCalc, 0, 0));
        }
        if (tipoCalc == tncfFolhaCompl && fSindDiss->AsInteger() > 0) continue;
        q = 0;
        const bool compl_ = Complementar(tipoCalc);
        if (compl_) {
          // FindKey moves the cursor to the calculation being complemented. Without restoring the
          // row number, p would be read from that row and the loop would go on from there.
          const int linha = ce->RecNo();
          if (ce->FindKey({fEstrut->AsVariant(), pl::Variant(ACodigoEventoUtil), pl::Variant::FromDate(compet),
                           fPerCompl->AsVariant()}))
            q = double(pl::Round(referencia()));
          ce->SetRecNo(linha);
        }
        if (compl_ && perCalc == c.FCodigoPerCalcCompl) continue;
        p = referencia();
        if (p == 0) continue;
        // Counts only what each complement adds. With 10 hours originally and complements of 14
        // and 17 to that same period, the first adds 4, the second takes q as 10 + 4 and adds 3,
        // and the month ends at 17.
        if (compl_) {
          q += resto;
          resto += p - q;
        }
        atual->Valor += double(pl::Round((p - q) * fator));
        atual->Quantidade += ATipo == 61 ? double(pl::Round(p - q)) : p - q;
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
        // Kept for the current month: if 20 hours are already stored and the calculation now has
        // 26, the final step adds 6.
        q = p;
      }
    }
  }

  // The divisor follows the months found.
  if (mesesEncontrados < FDivisorEncontrado) FDivisorEncontrado = mesesEncontrados;
  // The copy, its greatest count and its divisor are taken before the current month enters, so
  // they describe the average without it.
  if (CalcMediaRescisaoUltMesMaior()) ClonarVetorMedia();
  FMaiorTmp = GetMaior();
  FDivisorTmp = static_cast<std::uint8_t>(FDivisorEncontrado & 0xFF);

  const std::string e = GetEstruturaEvento();
  const int tc = c.FCodigoTipoCalc;
  const bool rescisao = tc == tncfRescisao || tc == tncfRescisaoCompl;
  const bool decimoTerceiro = tc == tncfDecTerSal || tc == tncfDecTerSalMesDif;
  const int perAtual = rescisao ? 0 : c.FCodigoPerCalc;
  if (!decimoTerceiro && !c.FCalculandoProvisao &&
      (MediaHora13(e) || (ultMesOuMaior && !CalcMediaRescisaoFeriasPerAquisHorExt()))) {
    p = GetReferEventoCompet(ACodigoEventoUtil);
    if (p > 0) {
      // With no entry for the current month yet, nothing of it has been counted and q returns to
      // 0. The divisor grows by one and shrinks again if the window's first month leaves, so a
      // full 12 stays 12.
      if (ultimoMes != c.FCompet) {
        q = 0;
        atual = &FVetMedia->Add(std::make_unique<TDadosMedia>(c.FCompet, perAtual, 0, 0));
        ++FDivisorEncontrado;
        if (removerPrimeiroMes(n)) --FDivisorEncontrado;
      }
      const double v = double(pl::Round((p - q) * fator));
      atual->Valor += v;
      atual->Quantidade += ATipo == 61 ? v : p - q;
      if (memoria) {
        if (tc == 5 || tc == 6 || tc == 7)
          AIdMemCalc = MCVlrPerCalcAtual(v, pl::tnMCTpHora, "Original: " + horas(p) + " - " + horas(q));
        else
          AIdMemCalc = MCVlrPerCalc(ATipo == 61 ? double(pl::Round(p)) : v, pl::tnMCTpHora, "Original: " + horas(p));
        if (AIdMemCalc >= 0) RegistrarIdMemCalcMes(atual->Competencia, AIdMemCalc);
      }
    }
  }
}
