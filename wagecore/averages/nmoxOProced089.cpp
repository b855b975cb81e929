/*
 * Averages the values a base event had in earlier months and turns the result into the amount due
 * for leaves, the 13th-salary advance, terminations and other structures. CarregarVetorNormal
 * fills FVetMedia from the stored rows, then the current month, then months without a value, and
 * passes on the total. ExecutarInterno applies the currency quotation to the accumulated base and
 * chooses the formula by structure code. It has to set FCodigoMoeda and FDiaConversao before
 * BaseMesAnterior, which reads both.
 */
#include "wagecore/averages/nmoxOProced089.h"

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"

PL_REGISTER_CLASS(TmoxOProced089);

namespace {

// Union parameters that supply the currency and the conversion day when the event has no
// exception.
constexpr int snCodigoMoeda = 18;
constexpr int snDiaConversao = 19;

bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

pl::TDateTime InicioMes(pl::TDateTime d) { return pl::StartOfTheMonth(d); }

bool Na(const std::string& e, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (e == x) return true;
  return false;
}

bool Estrutura13(const std::string& e) { return Na(e, {"04.02.07.01", "04.04.07.01", "04.05.07.01", "04.07.07.01"}); }
bool Complementar(int tipo) { return tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15; }
bool Rescisao(int tipo) { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; }

// Drops the time of day, and gives 0 for a missing column or a null.
pl::TDateTime Data(pl::TnClientDataSet& ds, const char* nome) {
  pl::TField* f = ds.FindField(nome);
  return f && !f->IsNull() ? pl::DateOf(f->AsDateTime()) : 0;
}

}  // namespace

void TmoxOProced089::CarregarDadosMedia() {
  TmoxOProcedBaseMediaValor::CarregarDadosMedia();
  // Without an exception for the event: the previous month alone.
  if (!TemExcecao()) {
    // These replace the counts of the base load, so they have to come after it.
    FMesesMedia = 1;
    FDivisorEncontrado = 1;
    FMaior = 1;
  }
}

void TmoxOProced089::CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) {
  TmoxOBaseMedias::CarregarVetorNormal(ACodigoEvento, ACodigoEventoUtil, ATipo, ASinal);
  TCalculoContainer& c = *Container;
  ATotalTipo = c.EncontrarTipo(ACodigoEvento, GetCodigoProfTipoAula(), ATipo);
  AIdMemCalc = -1;
  TJanelaMedia j;
  // Without a window the method ends here and passes no total on.
  if (!DecidirJanelaMediaCotacao(j, false)) return;
  CalcularPerdaDeAvosReducaoSuspensao(j.Inicio, j.Fim);

  const bool memoria = c.FUtilMemCalc;
  const bool prof = c.FUtilCalcProfNovo;
  const int tipoAula = GetCodigoProfTipoAula();
  const int tipo = c.FCodigoTipoCalc;
  bool cabecalho = false, achou = false, primeiroExcluido = false;
  pl::TDateTime ultimaCompet = 0;
  TDadosMedia* atual = nullptr;
  // Compared further down with the first entry, to tell whether the list still begins with the
  // window's first month.
  FCompetInicial = j.Inicio;
  FCompetFinal = j.Fim;

  auto& ce = c.FcurCalculoEvento;
  const bool temLinhas = !Vazio(ce);
  auto coluna = [&](const char* nome) { return temLinhas ? ce->FieldByName(nome) : nullptr; };
  pl::TField* const fEvento = coluna("CodigoEvento");
  pl::TField* const fCompet = coluna("Compet");
  pl::TField* const fPer = coluna("CodigoPerCalculo");
  pl::TField* const fValor = coluna("ValorEvento");
  pl::TField* const fTipoCalc = coluna("CodigoTipoCalc");
  pl::TField* const fSindDiss = temLinhas ? ce->FindField("CodigoSindDissidioEmp") : nullptr;
  auto semHorasProf = [&] { return prof && !c.EncontrarEventoProfessor(tipoAula); };

  if (temLinhas) {
    if (!pl::SameText(ce->GetIndexFieldNames(), "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo"))
      ce->SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
    if (!ce->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(FCodigoEstrut1), pl::Variant(ACodigoEventoUtil),
                                             pl::Variant::FromDate(j.Inicio)})) {
      ce->LimparBuffers();
    } else {
      // The index keeps the event's rows together in month order, so the first row that fails ends
      // the reading. The month of j.Fim itself is not read when that date is the first of a month.
      for (; !ce->Eof() && fEvento->AsInteger() == ACodigoEventoUtil && fCompet->AsDateTime() < j.Fim; ce->Next()) {
        if (fPer->IsNull() || semHorasProf()) continue;
        const int tipoCalc = fTipoCalc->AsInteger();
        if (tipoCalc == tncfFolhaDissidioColet) continue;
        if (tipoCalc == tncfFolhaCompl && fSindDiss && fSindDiss->AsInteger() > 0) continue;
        const pl::TDateTime compet = pl::DateOf(fCompet->AsDateTime());
        if (MesPerdeuAvos(compet)) continue;
        // The entry is opened before the checks below, so a month whose rows are then passed over
        // stays in the list with no value.
        if (compet != ultimaCompet) {
          achou = true;
          ultimaCompet = compet;
          atual = &FVetMedia->Add(std::make_unique<TDadosMedia>(compet, fPer->AsInteger(), 0, 0));
        }
        // The period this calculation complements is read from the calculation itself.
        if (Complementar(tipoCalc) && fPer->AsInteger() == c.FCodigoPerCalcCompl) continue;
        double valor = fValor->AsFloat();
        if (prof) {
          const auto& h = c.FcurFuncContratoProfHoras;
          if (Vazio(h)) continue;
          valor = h->Fields(5)->AsFloat();
        }
        SomarValorMes(*atual, valor, ACodigoEventoUtil, ATipo, cabecalho, TVariante::Proced025);
      }
    }
  }

  const bool ultMesMaior = CalcMediaRescisaoUltMesMaior();
  // Copied before the current month is added, so the copy holds the stored months alone; FMaiorTmp
  // and FDivisorTmp are saved at the same point for the same reason.
  if (ultMesMaior) ClonarVetorMedia();
  FMaiorTmp = GetMaior();
  FDivisorTmp = static_cast<std::uint8_t>(FDivisorEncontrado & 0xFF);

  const std::string e = GetEstruturaEvento();
  const bool rescisao = Rescisao(tipo);
  const int perAtual = rescisao ? 0 : c.FCodigoPerCalc;
  const bool ultMesOuMaior = CalcMediaRescisaoUltMesOuMaior();
  const bool mesDemissao = c.FDataDemFunc != 0 && c.FCompet == InicioMes(c.FDataDemFunc);
  if (!c.FCalculandoProvisao && (Estrutura13(e) || ultMesOuMaior)) {
    const double v = GetValorEventoCompet(ACodigoEventoUtil);
    double pv = 0, pq = 0;
    bool somar = false;
    // The current month is already in the list. Types 5, 6 and 7 add only the difference: 300
    // stored and 450 now adds 150. Other types add nothing, or the month would count twice.
    if (v > 0 && atual && ultimaCompet == c.FCompet) {
      if (tipo == 5 || tipo == 6 || tipo == 7) {
        somar = true;
        pv = atual->Valor;
        pq = atual->Quantidade;
      }
    } else if (v > 0) {
      somar = true;
      achou = true;
      atual = &FVetMedia->Add(std::make_unique<TDadosMedia>(c.FCompet, perAtual, 0, 0));
      // In a termination with a shortened window the new month wins back one place of the saved
      // divisor: 8 of 12 becomes 9, and one more greatest month is admitted. Otherwise it may push
      // out the window's first month.
      if (j.Encurtada && FDivisorEncontrado < j.DivisorSalvo && !CalcMediaRescisaoUltMes() && rescisao) {
        ++FDivisorEncontrado;
        FMaior = static_cast<std::uint8_t>(GetMaior() + 1);
      } else if (ultMesMaior && FVetMedia->Count() > 1 && (*FVetMedia)[0].Competencia == FCompetInicial) {
        FVetMedia->Delete(0);
        primeiroExcluido = true;
      }
    } else if (mesDemissao && achou) {
      // A dismissal month without a value still takes a place in the list, provided earlier months
      // were found.
      FVetMedia->Add(std::make_unique<TDadosMedia>(c.FCompet, perAtual, 0, 0));
    }
    if (somar) {
      if (FFazendoConsultaMedia && ultMesOuMaior) atual->Competencia = c.FDataDemFunc;
      atual->Valor += v - pv;
      atual->Quantidade += v - pq;
      if (memoria) {
        if (!cabecalho) MCInfoInicial(ACodigoEventoUtil, ATipo, atual->Competencia);
        AIdMemCalc = tipo == 5 || tipo == 6 || tipo == 7 ? MCVlrPerCalcAtual(v - pv, pl::tnMCTpValor)
                                                         : MCVlrPerCalc(v, pl::tnMCTpValor);
        RegistrarIdMemCalcMes(atual->Competencia, AIdMemCalc);
      }
    }
  }

  // Months with calculations of other events enter with no value.
  if (achou && temLinhas) {
    // Reset for the new pass; a month left over from the first one could be mistaken for a repeat.
    ultimaCompet = 0;
    ce->LimparBuffers();
    for (ce->First(); !ce->Eof(); ce->Next()) {
      const pl::TDateTime compet = pl::DateOf(fCompet->AsDateTime());
      if (compet < j.Inicio || compet >= j.Fim) break;
      if (fPer->IsNull() || semHorasProf() || fTipoCalc->AsInteger() == tncfFolhaDissidioColet) continue;
      if (compet == ultimaCompet) continue;
      ultimaCompet = compet;
      if (!(c.FDataDemFunc == 0 || InicioMes(compet) < InicioMes(c.FDataDemFunc))) continue;
      TDadosMedia novo(compet, fPer->AsInteger(), 0, 0);
      // The list and its copy are checked separately, because the current month may have changed
      // the list after the copy was made.
      if (!EhCalcRescisaoEQuantMesMediaMaiorConfNoSind(primeiroExcluido, compet) && !ExisteNaListaVetMedia(compet))
        FVetMedia->Add(std::make_unique<TDadosMedia>(novo));
      if (ultMesMaior && !ExisteNaListaVetMediaTmp(compet)) {
        if (!FVetMediaTmp) FVetMediaTmp = std::make_unique<TnListaDadosMedia>();
        FVetMediaTmp->Add(std::make_unique<TDadosMedia>(novo));
      }
    }
  }

  // Runs after the months without value have entered, since they take part in the list being
  // averaged.
  ProcessaVetorMedia(pl::tnMCTpValor, ASinal);
  SetarValorVetorMedia(ACodigoEvento, ACodigoEventoUtil, ATipo, FTotalMed);
}

// Takes the event's base from one month before and brings it to the current quotation. ABase comes
// back when there is no such row; the stored base comes back unconverted when there is no currency
// or a quotation is not found.
double TmoxOProced089::BaseMesAnterior(int ACodigoEvento, double ABase) {
  TCalculoContainer& c = *Container;
  auto& ce = c.FcurCalculoEvento;
  if (Vazio(ce)) return ABase;
  if (!pl::SameText(ce->GetIndexFieldNames(), "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo"))
    ce->SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
  // The key fills three of the four index columns, leaving the calculation period open.
  if (!ce->FindKey({pl::Variant(GetEstruturaEvento()), pl::Variant(ACodigoEvento),
                    pl::Variant::FromDate(pl::IncMonth(c.FCompet, -1))}))
    return ABase;
  const double b = ce->FieldByName("BaseEvento")->AsFloat();
  if (FCodigoMoeda == 0) return b;
  // Settings other than 1, 2 and 3 take the quotation at the row's Compet date.
  const char* campo = FDiaConversao == 1   ? "DataInicialFolha"
                      : FDiaConversao == 2 ? "DataFinalFolha"
                      : FDiaConversao == 3 ? "DataPgto"
                                           : "Compet";
  double q = 0;
  pl::TDateTime dataCotacao = 0;
  if (!CotacaoNaData(FCodigoMoeda, Data(*ce, campo), q, &dataCotacao)) return b;
  // Here the quotation works as a rate: a base of 1000 with 0.05 gives 1050.
  if (FDiaConversao == 4 || FDiaConversao == 5) return b * (1 + q);
  // A zero quotation stops the calculation instead of dividing by it.
  if (q == 0) {
    AbortarCotacaoZero(dataCotacao);
    return b;
  }
  // Converts into currency units at the old quotation and back at the current one: 1000 at 2.00 is
  // 500 units, which at 2.20 give 1100.
  double base = b / q;
  const pl::TDateTime hoje = FDiaConversao == 1 ? c.FDataInicial : FDiaConversao == 2 ? c.FDataFinal : c.FDataPgto;
  if (!CotacaoNaData(FCodigoMoeda, hoje, q)) return b;
  return base * q;
}

bool TmoxOProced089::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  FHorasDiurnas = 0;
  FHorasNoturnas = 0;
  const double vcEvento = Vazio(c.FcurEvento) ? 0 : c.FcurEvento->Fields(6)->AsFloat();
  // The event's column is a percentage: 50 gives 0.5, and 0 or no event row gives the neutral
  // factor 1.
  FValorCalculo = vcEvento != 0 ? vcEvento / 100 : 1;
  if (TemExcecao()) {
    const auto& exc = c.FcurSindExcecaoMedia;
    FCodigoMoeda = exc->FieldByName("CODIGOMOEDA")->AsInteger();
    FDiaConversao = exc->FieldByName("DIACONVERSAO")->AsInteger();
  } else {
    FCodigoMoeda = Sindicato(snCodigoMoeda);
    FDiaConversao = Sindicato(snDiaConversao);
  }
  // The quotation multiplies the whole accumulated base, so the currency has to be chosen first.
  SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbMediasValor) * ValorCotacao(FCodigoMoeda));

  const std::string e = GetEstruturaEvento();
  if (e.compare(0, 2, "02") == 0) {
    // The medical leaves keep the average; the others take last month's base.
    if (!Na(e, {"02.05.07.01", "02.05.07.03", "02.05.08.01", "02.05.08.03", "02.05.09.01", "02.05.09.03",
                "02.05.09.02", "02.05.07.02", "02.05.08.02"}))
      SetResultadoBase(BaseMesAnterior(ACodigoEvento, GetResultadoBase()));
    const int situacao = SituacaoLicencaMedia(e, true);
    // A negative result means no situation applies to this code, so there are no hours to pay.
    if (situacao < 0) {
      SetResultadoValor(0);
    } else {
      const double h = HorasSituacaoMedia(situacao);
      SetResultadoReferencia(h);
      // Pays the hourly share of the base: 2200 over a monthly load of 220, for 30 hours and
      // factor 1, gives 300.
      SetResultadoValor(pl::Dividir(GetResultadoBase(), GetCargaMensal()) * h * FValorCalculo);
      MemoriaFormulasMedia(0, 4);
    }
  } else if (e == "04.01.07.01") {
    // On false the method returns at once, so the additions and the clearing of the base below do
    // not run.
    if (!CalcularAdto13Media(ACodigoEvento, FDescontarValoresJaPagos13)) return true;
  } else if (e == "05.10.07.01") {
    const double h = HorasSituacaoMedia(tntsFeriasVencidasRescisao);
    SetResultadoReferencia(h);
    // The number of receipts also divides: 2200 over 220 times 2 is 5 an hour, and 60 hours give
    // 300.
    SetResultadoValor(pl::Dividir(GetResultadoBase(), GetCargaMensal() * FRecibosRescisao) * h * FValorCalculo);
    MemoriaFormulasMedia(2, 5);
  } else {
    CalcularEstruturaMedia(ACodigoEvento, e);
  }

  IntegraValorAcrescentar(ACodigoEvento);
  BasePack().FCalcularPropFerias(ACodigoEvento);
  // Tested after the two calls above, so that it judges the final value; a base is not kept beside
  // a zero result.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  if (c.FUtilMemCalc && GetResultadoValor() > 0) {
    SetTpVlrBase(pl::tnMCTpValor);
    SetTpVlrValor(pl::tnMCTpValor);
  }
  return true;
}
