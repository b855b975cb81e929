/*
 * Gathers the hours of a base event over the averaging window and turns them into the amount paid
 * for the average event. CalcularTipo sets the base event's structure and percentage and passes
 * the receipt rules on; CarregarVetorNormal fills FVetMedia by competence, weights the hours and
 * hands the vector to ProcessaVetorMedia; ExecutarInterno multiplies the accumulated value and
 * hour totals and applies the rule of the event's structure. The steps share FValorCalculo1,
 * FCodigoEstrut1, FDivisorEncontrado and the cursors of Container, so the percentage and the
 * window settings must be in place before a vector is loaded.
 */
#include "wagecore/averages/nmoxOProced092.h"

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/RegrasRecibosFerias.h"

PL_REGISTER_CLASS(TmoxOProced092);

namespace {

// Union cursor columns of value averages.
constexpr int snMesesMediaValor = 15;
// Here the larger-months setting comes before the divisor, the reverse of the hour-average columns
// 7 and 8 that the base class reads.
constexpr int snMaiorMediaValor = 16;
constexpr int snDivMediaValor = 17;

// A cursor that was never created or opened counts as empty, so this test must come before a field
// is touched.
bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

pl::TDateTime InicioMes(pl::TDateTime d) { return pl::StartOfTheMonth(d); }

int Numero(const std::string& e, std::size_t inicio) {
  if (e.size() < inicio + 2) return 0;
  const char a = e[inicio], b = e[inicio + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

// No row, a column past the end and a null all read as 0, so the caller cannot tell a blank
// setting from a zero.
int ColunaInt(const std::unique_ptr<pl::TnClientDataSet>& ds, int coluna) {
  if (Vazio(ds) || coluna >= ds->FieldCount() || ds->Fields(coluna)->IsNull()) return 0;
  return ds->Fields(coluna)->AsInteger();
}

// Outside provisions, these structures make CarregarVetorNormal add the hours of the competence in
// process to the vector.
bool Estrutura13(const std::string& e) {
  return e == "04.02.07.01" || e == "04.04.07.01" || e == "04.05.07.01" || e == "04.07.07.01";
}
// Rows of these types restate hours of the period they complement, so CarregarVetorNormal counts
// only the difference.
bool Complementar(int tipo) { return tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15; }
bool Rescisao(int tipo) { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; }

}  // namespace

TmoxOProced092::TmoxOProced092() {
  // The rule reads Container when it is called, not here, so the container can be attached after
  // construction.
  FReciboFeriasProporcionalInd = [this](const TDadosFerias& r) {
    return regras_proced::ReciboFeriasProporcionalInd(*Container, r);
  };
}

void TmoxOProced092::CalcularTipo(int E, int B, int T, std::int8_t S) {
  TCalculoContainer& c = *Container;
  const std::string estrutura = GetEstruturaEvento();
  // An event that is its own base takes the percentage from its own row, otherwise the base
  // event's row supplies both values. With an empty base cursor the two fields keep what an
  // earlier call left in them.
  if (E == B) {
    FCodigoEstrut1 = estrutura;
    FValorCalculo1 = Vazio(c.FcurEvento) ? 0 : c.FcurEvento->Fields(6)->AsFloat();
  } else if (!Vazio(c.FcurEventoBase)) {
    FCodigoEstrut1 = c.FcurEventoBase->Fields(4)->AsString();
    FValorCalculo1 = c.FcurEventoBase->Fields(5)->AsFloat();
  }
  // Only kinds 61 and 62 use the receipt choice below; the others go to the hour procedure, which
  // repeats the assignments above with the same result.
  if (T != 61 && T != 62) {
    TmoxOProcedBaseMediaHora::CalcularTipo(E, B, T, S);
    return;
  }
  FEstrut12 = static_cast<std::uint8_t>(Numero(estrutura, 0));
  FEstrut45 = static_cast<std::uint8_t>(Numero(estrutura, 3));
  EscolherRecibosMedia(E, B, T, S, FReciboFeriasVencido, FReciboFeriasInd, FReciboFeriasProporcionalInd);
  // Taken last, because loading the vectors can raise FDivisorEncontrado; only its low byte is
  // kept.
  FDivisor = static_cast<std::uint8_t>(FDivisorEncontrado & 0xFF);
}

void TmoxOProced092::CarregarDadosMedia() {
  // Must run first: it also loads the overtime average type and the lower-value flag, which stay
  // in force, while the three window settings are replaced below.
  TmoxOProcedBaseMediaHora::CarregarDadosMedia();
  // The hours are averaged on the value-average settings.
  if (!TemExcecao()) {
    FMesesMedia = static_cast<std::uint8_t>(Sindicato(snMesesMediaValor));
    FDivisorEncontrado = Sindicato(snDivMediaValor);
    FMaior = static_cast<std::uint8_t>(Sindicato(snMaiorMediaValor));
    return;
  }
  const auto& det = Container->FcurSindExcecaoMediaDet;
  FMesesMedia = static_cast<std::uint8_t>(ColunaInt(det, 2));
  FDivisorEncontrado = ColunaInt(det, 4);
  FMaior = static_cast<std::uint8_t>(ColunaInt(det, 3));
}

// Without an exception the current larger-months value is compared with the divisor: 12, 12 and 12
// give false, while 12 months, larger 6 and divisor 12 give true. With an exception the answer is
// true only when its columns are not all equal and FDivisorEncontrado has moved away from column
// 4.
bool TmoxOProced092::DesconsiderarMenorValorProporcional() {
  // The hour settings' answer is asked for and left aside.
  (void)TmoxOProcedBaseMediaHora::DesconsiderarMenorValorProporcional();
  if (!TemExcecao()) {
    const int meses = Sindicato(snMesesMediaValor);
    if (meses == GetMaior() && meses == FDivisorEncontrado) return false;
    return GetMaior() != FDivisorEncontrado;
  }
  const auto& det = Container->FcurSindExcecaoMediaDet;
  if (ColunaInt(det, 2) == ColunaInt(det, 3) && ColunaInt(det, 3) == ColunaInt(det, 4)) return false;
  return ColunaInt(det, 4) != FDivisorEncontrado;
}

// Compares by month, so an entry whose date was replaced by the dismissal day still matches its
// competence.
bool TmoxOProced092::ExisteNaListaVetMedia(pl::TDateTime ACompet) const {
  if (!FVetMedia) return false;
  for (int i = 0; i < FVetMedia->Count(); ++i)
    if (InicioMes((*FVetMedia)[i].Competencia) == InicioMes(ACompet)) return true;
  return false;
}

// Adds zero entries, so that a month with a calculation but no hours of the base event still has
// its place in the vector. It can run more than once over the same window, since a month already
// present is left alone.
void TmoxOProced092::MesesSemHoras(const TJanelaMedia& j) {
  TCalculoContainer& c = *Container;
  auto& ce = c.FcurCalculoEvento;
  if (Vazio(ce)) return;
  const bool prof = c.FUtilCalcProfNovo;
  const int tipoAula = GetCodigoProfTipoAula();
  pl::TField* const fCompet = ce->FieldByName("Compet");
  pl::TField* const fPer = ce->FieldByName("CodigoPerCalculo");
  pl::TField* const fTipoCalc = ce->FieldByName("CodigoTipoCalc");
  pl::TDateTime ultima = 0;
  ce->LimparBuffers();
  for (ce->First(); !ce->Eof(); ce->Next()) {
    const pl::TDateTime compet = pl::DateOf(fCompet->AsDateTime());
    if (compet < j.Inicio || compet >= j.Fim) break;
    if (fPer->IsNull() || (prof && !c.EncontrarEventoProfessor(tipoAula)) ||
        fTipoCalc->AsInteger() == tncfFolhaDissidioColet)
      continue;
    // Several rows share a competence; the first one accepted settles the month.
    if (compet == ultima) continue;
    ultima = compet;
    // The dismissal month and later ones are not filled in: with a dismissal on 15 March, February
    // can get a zero entry but March cannot. A zero date means no dismissal.
    if (!(c.FDataDemFunc == 0 || InicioMes(compet) < InicioMes(c.FDataDemFunc))) continue;
    if (!ExisteNaListaVetMedia(compet))
      FVetMedia->Add(std::make_unique<TDadosMedia>(compet, fPer->AsInteger(), 0, 0));
  }
}

// Builds the vector in three stages: the rows inside the window, then the hours of the competence
// in process where the structure asks for them, then the months without hours. Valor holds
// weighted hours and Quantidade plain ones. Nothing is loaded when no window can be decided.
void TmoxOProced092::CarregarVetorNormal(int ACodigoEvento, int ACodigoEventoUtil, int ATipo, std::int8_t ASinal) {
  TmoxOBaseMedias::CarregarVetorNormal(ACodigoEvento, ACodigoEventoUtil, ATipo, ASinal);
  TCalculoContainer& c = *Container;
  AIdMemCalc = -1;
  TJanelaMedia j;
  if (!DecidirJanelaMediaCotacao(j, true)) return;
  CalcularPerdaDeAvosReducaoSuspensao(j.Inicio, j.Fim);
  FCompetInicial = j.Inicio;
  FCompetFinal = j.Fim;

  const bool memoria = c.FUtilMemCalc;
  const bool prof = c.FUtilCalcProfNovo;
  const int tipoAula = GetCodigoProfTipoAula();
  // Kind 61 counts plain hours; for the other a base event of 50 percent gives a weight of 1.5, so
  // 600 becomes 900 in Valor and stays 600 in Quantidade.
  const double peso = ATipo == 61 ? 1 : 1 + FValorCalculo1 / 100;
  auto horas = [this](double v) { return pl::FormatarTipoData(FTipoData, double(pl::Round(v))); };
  bool cabecalho = false, achou = false;
  pl::TDateTime ultima = 0;
  TDadosMedia* atual = nullptr;
  double a = 0, resto = 0;  // hours already counted, complement carried in the month

  auto& ce = c.FcurCalculoEvento;
  const bool temLinhas = !Vazio(ce);
  // The fields are looked up once, outside the loop, and stay null without rows; they are used
  // only under temLinhas.
  auto coluna = [&](const char* nome) { return temLinhas ? ce->FieldByName(nome) : nullptr; };
  pl::TField* const fEstrut = coluna("CodigoEstrut");
  pl::TField* const fEvento = coluna("CodigoEvento");
  pl::TField* const fCompet = coluna("Compet");
  pl::TField* const fPer = coluna("CodigoPerCalculo");
  pl::TField* const fRefer = coluna("ReferEvento");
  pl::TField* const fTipoCalc = coluna("CodigoTipoCalc");
  pl::TField* const fPerCompl = coluna("CodigoPerCalcCompl");
  pl::TField* const fSindDiss = temLinhas ? ce->FindField("CodigoSindDissidioEmp") : nullptr;
  // Hours of the current row: the class type's share for teachers.
  auto horasLinha = [&]() -> double {
    if (!prof) return fRefer->AsFloat();
    if (!c.EncontrarEventoProfessor(tipoAula) || Vazio(c.FcurFuncContratoProfHoras)) return 0;
    return c.FcurFuncContratoProfHoras->Fields(4)->AsFloat();
  };

  if (temLinhas) {
    // Both the approximate search by start date and the four-part FindKey for complements rely on
    // this key order, which also keeps the rows of a month together.
    if (!pl::SameText(ce->GetIndexFieldNames(), "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo"))
      ce->SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
    if (!ce->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(FCodigoEstrut1), pl::Variant(ACodigoEventoUtil),
                                             pl::Variant::FromDate(j.Inicio)})) {
      ce->LimparBuffers();
    } else {
      // The window is half open: a row dated exactly j.Fim is already outside.
      for (; !ce->Eof() && fEvento->AsInteger() == ACodigoEventoUtil && fCompet->AsDateTime() < j.Fim; ce->Next()) {
        if (fPer->IsNull() || (prof && !c.EncontrarEventoProfessor(tipoAula))) continue;
        const int tipoCalc = fTipoCalc->AsInteger();
        if (tipoCalc == tncfFolhaDissidioColet) continue;
        const pl::TDateTime compet = pl::DateOf(fCompet->AsDateTime());
        if (MesPerdeuAvos(compet)) continue;
        // The entry is created before the hours are known, so a month whose rows all turn out to
        // be zero still exists and still sets achou.
        if (compet != ultima) {
          achou = true;
          resto = 0;
          ultima = compet;
          atual = &FVetMedia->Add(std::make_unique<TDadosMedia>(compet, fPer->AsInteger(), 0, 0));
        }
        a = 0;
        if (tipoCalc == tncfFolhaCompl && fSindDiss && fSindDiss->AsInteger() > 0) continue;
        const bool compl_ = Complementar(tipoCalc);
        if (compl_) {
          // The hours of the period complemented were counted already.
          const int linha = ce->RecNo();
          // FindKey moves the cursor that drives this loop, so the record number is saved and
          // restored; otherwise Next would go on from the complemented row. When that row is not
          // found, a stays 0 and the full hours count.
          if (ce->FindKey({fEstrut->AsVariant(), pl::Variant(ACodigoEventoUtil), pl::Variant::FromDate(compet),
                           fPerCompl->AsVariant()}))
            a = horasLinha();
          ce->SetRecNo(linha);
          if (fPer->AsInteger() == c.FCodigoPerCalcCompl) continue;
        }
        const double h = horasLinha();
        if (h == 0) continue;
        // Successive complements of a month count only what each one adds. With 100 originally, a
        // first complement of 110 adds 10 and leaves resto at 10; a second of 125 is measured
        // against 100 + 10, adds 15 and leaves 25. The month totals 125.
        if (compl_) {
          a += resto;
          resto += h - a;
        }
        atual->Valor += double(pl::Round((h - a) * peso));
        atual->Quantidade += double(pl::Round(h - a));
        if (memoria) {
          if (!cabecalho) {
            MCInfoInicial(ACodigoEventoUtil, ATipo, atual->Competencia);
            cabecalho = true;
          }
          int id;
          if (ATipo == 61)
            id = MCVlrPerCalc(double(pl::Round(h)), pl::tnMCTpHora);
          else
            id = MCVlrPerCalc(double(pl::Round((h - a) * peso)), pl::tnMCTpHora,
                              "Original: " + horas(h) + (compl_ ? " - " + horas(a) : std::string()));
          RegistrarIdMemCalcMes(atual->Competencia, id);
        }
        // The value outlives the loop: the step for the competence in process subtracts it when
        // that month already has an entry.
        a = h;
      }
    }
  }

  if (achou) MesesSemHoras(j);

  if (CalcMediaRescisaoUltMesMaior()) ClonarVetorMedia();
  // Both copies are taken before the adjustment below can raise the two originals by one.
  FMaiorTmp = GetMaior();
  FDivisorTmp = static_cast<std::uint8_t>(FDivisorEncontrado & 0xFF);

  const std::string e = GetEstruturaEvento();
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = Rescisao(tipo);
  const int perAtual = rescisao ? 0 : c.FCodigoPerCalc;
  const bool mesDemissao = c.FDataDemFunc != 0 && c.FCompet == InicioMes(c.FDataDemFunc);
  if (!c.FCalculandoProvisao && (Estrutura13(e) || CalcMediaRescisaoUltMesOuMaior())) {
    const double h = GetReferEventoCompet(ACodigoEventoUtil);
    if (h > 0) {
      atual = nullptr;
      // Searches from the end, where the latest months were added, and stops at the first match.
      for (int i = FVetMedia->Count() - 1; i >= 0 && !atual; --i)
        if ((*FVetMedia)[i].Competencia == c.FCompet) atual = &(*FVetMedia)[i];
      if (!atual) {
        // A month new to the vector has nothing counted yet, so its hours enter in full.
        a = 0;
        atual = &FVetMedia->Add(std::make_unique<TDadosMedia>(c.FCompet, perAtual, 0, 0));
        // In a termination with a shortened window the extra month also widens the average: a
        // divisor of 5 against a saved 12 becomes 6, and the larger-months value rises with it.
        if (j.Encurtada && FDivisorEncontrado < j.DivisorSalvo && !CalcMediaRescisaoUltMes() && rescisao) {
          ++FDivisorEncontrado;
          FMaior = static_cast<std::uint8_t>(GetMaior() + 1);
        } else if (CalcMediaRescisaoUltMesMaior() && FVetMedia->Count() > 1 &&
                   (*FVetMedia)[0].Competencia == FCompetInicial) {
          // Here the new month takes the place of the window's first one, so the number of entries
          // does not grow. The count test keeps the entry just added from being the one removed.
          FVetMedia->Delete(0);
        }
      }
      if (FFazendoConsultaMedia && CalcMediaRescisaoUltMesOuMaior()) atual->Competencia = c.FDataDemFunc;
      const double valor = double(pl::Round((h - a) * peso));
      atual->Valor += valor;
      atual->Quantidade += ATipo == 61 ? double(pl::Round(h - a)) : h - a;
      if (memoria) {
        if (tipo == 5 || tipo == 6 || tipo == 7)
          AIdMemCalc = MCVlrPerCalcAtual(valor, pl::tnMCTpHora, "Original: " + horas(h) + " - " + horas(a));
        else
          AIdMemCalc = MCVlrPerCalc(ATipo == 61 ? double(pl::Round(h)) : valor, pl::tnMCTpHora,
                                    "Original: " + horas(h));
      }
      // A dismissal month left without hours does not count.
      if (atual->Valor <= 0 && c.FDataDemFunc != 0 && InicioMes(atual->Competencia) == InicioMes(c.FDataDemFunc))
        FVetMedia->Delete(FVetMedia->Count() - 1);
      else if (memoria)
        RegistrarIdMemCalcMes(atual->Competencia, AIdMemCalc);
    } else if (mesDemissao && achou) {
      // Without hours in the dismissal month a zero entry is added, but only when the window had
      // rows of the event.
      FVetMedia->Add(std::make_unique<TDadosMedia>(c.FCompet, perAtual, 0, 0));
    }
  }

  // Repeated because the step above changes the vector.
  if (achou) MesesSemHoras(j);

  ProcessaVetorMedia(pl::tnMCTpValor, ASinal);
  SetarValorVetorMedia(ACodigoEvento, ACodigoEventoUtil, ATipo, FTotalMed);
}

// Outside terminations with overtime average type 1, the base is averaged over the receipts and
// the hours are split among them. With base 2200, monthly load 220, 2 receipts, 100 hours and
// factor 1.5, each gives 2200 / 440 * 50 * 1.5 = 375, and the total is 750. No receipts give a
// value of 0.
void TmoxOProced092::FeriasVencidas(int ACodigoEvento, double ABase, double ADivisorRefer) {
  TCalculoContainer& c = *Container;
  const double cm = GetCargaMensal();
  const double vc = FValorCalculo;
  const double horasSit = HorasSituacaoMedia(tntsFeriasVencidasRescisao);
  if (!(TipoMediaHoraExt() == 1 && Rescisao(c.FCodigoTipoCalc))) {
    SetResultadoReferencia(horasSit);
    double valor = 0;
    const double n = FRecibosRescisao;
    for (int i = 0; i < FRecibosRescisao; ++i)
      valor += pl::Dividir(ABase, cm * n) * pl::RoundValor(pl::Dividir(horasSit, n), 2) * vc;
    SetResultadoValor(valor);
    MemoriaFormulasMedia(2, 5);
    return;
  }
  SetResultadoBase(0);
  SetResultadoReferencia(0);
  SetResultadoValor(0);
  // The days of all the overdue receipts are summed first, because each receipt's share of the
  // hours needs the total. Both loops must use the same rule, or the shares would not add up to
  // horasSit.
  double totalDias = 0;
  for (const auto& r : c.FDadosFeriasRecibo)
    if (FReciboFeriasVencido(*r)) totalDias += r->DiasFerias;
  auto h = [this](double v) { return pl::FormatarTipoData(FTipoData, double(pl::Round(v))); };
  const bool memoria = c.FUtilMemCalc;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  int paiRefer = 0, paiValor = 0;
  if (memoria) {
    const bool porTipoAula = c.FUtilCalcProfNovo && BasePack().FEventoTipoAulaSeparado();
    auto pai = [&](int linha) {
      return porTipoAula ? m.AddMemCalc(0, GetDescrTipoAula(), 0, 0, linha, pl::tnMCTpValor, 1, 1) : linha;
    };
    paiRefer = pai(m.IdReferencia);
    m.AddMemCalc(0, "Fórmula: (Horas dos Períodos / Total Dias Ferias * Dias Ferias Período))", 0, 0, paiRefer,
                 pl::tnMCTpValor, 1, 1);
    paiValor = pai(m.IdValor);
    m.AddMemCalc(0, "Fórmula: (Base Vlr Hr / Carga Hr Mensal * Referencia * Valor Calculo)", 0, 0, paiValor,
                 pl::tnMCTpValor, 1, 1);
    TmoxOProcedBase::SetFormulaRefer(std::string());
    TmoxOProcedBase::SetFormulaValor(std::string());
  }
  double base = 0, refer = 0, valor = 0;
  for (const auto& r : c.FDadosFeriasRecibo) {
    if (!FReciboFeriasVencido(*r)) continue;
    const double bi = GetTotalTipoPerAquisBase(ACodigoEvento, tbValores, r->DataInicialPerAquis) *
                      GetTotalTipoPerAquisBase(ACodigoEvento, tbMediasHora, r->DataInicialPerAquis) / ADivisorRefer;
    // Receipts without vacation days share no hours (no division by zero).
    const double ri = pl::Dividir(horasSit, totalDias) * r->DiasFerias;
    const double vi = pl::Dividir(bi, cm) * ri * vc;
    base += bi;
    refer += ri;
    valor += vi;
    if (memoria) {
      m.AddMemCalc(0,
                   "Cálculo: (" + h(horasSit) + " / " + pl::FloatToStr(totalDias) + " * " +
                       pl::FloatToStr(r->DiasFerias) + ") ",
                   ri, 1, paiRefer, pl::tnMCTpHora, 1, 1);
      m.AddMemCalc(0,
                   "Cálculo: (" + pl::FloatToStr(bi) + " / " + h(cm) + " * " + h(ri) + " * " + pl::FloatToStr(vc) +
                       ")",
                   vi, 1, paiValor, pl::tnMCTpValor, 1, 1);
      TmoxOProcedBase::SetCalculoRefer(std::string());
      TmoxOProcedBase::SetCalculoValor(std::string());
    }
  }
  // The sum of the receipts' own bases replaces the joint base that ExecutarInterno had set.
  SetResultadoBase(base);
  SetResultadoReferencia(refer);
  SetResultadoValor(valor);
}

bool TmoxOProced092::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  FHorasDiurnas = 0;
  FHorasNoturnas = 0;
  const double vcEvento = Vazio(c.FcurEvento) ? 0 : c.FcurEvento->Fields(6)->AsFloat();
  // A percentage of 50 becomes 0.5; an absent or zero one means the full value, not nothing.
  FValorCalculo = vcEvento != 0 ? vcEvento / 100 : 1;
  // Hours are minutes: an hour reference takes the value per hour, a percentage per hundred.
  const TDadosEvento* ev = c.GetEvento(ACodigoEvento);
  const TTipoReferEvento refer = ev ? ev->ReferEvento : treNone;
  const double r = refer == treHora ? 60 : refer == trePercentual ? 100 : 1;
  // At 10 per hour and 600 minutes the base is 10 * 600 / 60 = 100.
  SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbValores) *
                   double(pl::Round(GetTotalTipoBase(ACodigoEvento, 0, tbMediasHora))) / r);

  const std::string e = GetEstruturaEvento();
  if (e.compare(0, 2, "02") == 0) {
    const int situacao = SituacaoLicencaMedia(e, false);
    if (situacao < 0) {
      SetResultadoValor(0);
    } else {
      const double h = HorasSituacaoMedia(situacao);
      SetResultadoValor(pl::Dividir(GetResultadoBase(), GetCargaMensal()) * h * FValorCalculo);
      MemoriaFormulasMedia(0, 4);
    }
  } else if (e == "04.01.07.01") {
    // A false answer ends the event here, so the added value and the proportional vacation below
    // are not applied.
    if (!CalcularAdto13Media(ACodigoEvento, FDescontarValoresJaPagos13)) return true;
  } else if (e == "05.10.07.01") {
    FeriasVencidas(ACodigoEvento, GetResultadoBase(), r);
  } else {
    CalcularEstruturaMedia(ACodigoEvento, e);
  }

  IntegraValorAcrescentar(ACodigoEvento);
  BasePack().FCalcularPropFerias(ACodigoEvento);
  // Tested only after the steps above, so that it sees the final value; an event that pays nothing
  // shows no base.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  if (c.FUtilMemCalc) {
    SetTpVlrBase(pl::tnMCTpValor);
    SetTpVlrValor(pl::tnMCTpValor);
  }
  return true;
}
