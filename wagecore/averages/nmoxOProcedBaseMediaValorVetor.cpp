// Month vector of the value averages of procedures 025 and 026: the window
// of months read for the averaged event, the walk over the earlier
// calculations of the base event with the currency correction, the current
// month and the months without value.
#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/averages/nmoxOProcedBaseMediaValor.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace {

constexpr int snMedia13NoAno = 10;
constexpr int snPagaMediaAdto13 = 11;
constexpr int snRegraMediaProvisao = 69;

// A null pointer, a closed dataset and one without rows all count as empty, so callers can test
// once before they read a field.
bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

pl::TDateTime InicioMes(pl::TDateTime d) { return pl::StartOfTheMonth(d); }
pl::TDateTime FimMes(pl::TDateTime d) { return pl::DateOf(pl::EndOfTheMonth(d)); }
pl::TDateTime Meses(pl::TDateTime d, int n) { return pl::IncMonth(d, n); }
int MesesEntre(pl::TDateTime a, pl::TDateTime b) { return int(pl::TimeStampDiff(6, a, b)); }

// The whole code must match; a prefix does not count. Callers that want to match a prefix cut the
// string first.
bool Na(const std::string& e, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (e == x) return true;
  return false;
}

bool Estrutura13(const std::string& e) { return Na(e, {"04.02.07.01", "04.04.07.01", "04.05.07.01", "04.07.07.01"}); }

// Gives 0 for an empty dataset, an absent column or a null value, and drops the time of day
// otherwise. In the comparisons below a 0 sorts before real dates, so a missing admission date
// does not cut the window.
pl::TDateTime Data(const std::unique_ptr<pl::TnClientDataSet>& ds, const char* nome) {
  if (Vazio(ds)) return 0;
  pl::TField* f = ds->FindField(nome);
  return f && !f->IsNull() ? pl::DateOf(f->AsDateTime()) : 0;
}

bool Complementar(int tipo) { return tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15; }
bool Rescisao(int tipo) { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; }

}  // namespace

// Fills j with a half-open window: CarregarMesesValor reads competences from Inicio up to, but not
// including, Fim. On false, Inicio and Fim are left unset, so the caller must not load months. It
// also changes FMaior, FMesesMedia and FDivisorEncontrado, which the loading step then uses.
bool TmoxOProcedBaseMediaValor::DecidirJanelaValor(TJanelaValor& j, TVariante AVariante) {
  TCalculoContainer& c = *Container;
  const bool v026 = AVariante == TVariante::Proced026;
  const std::string e = GetEstruturaEvento();
  const int tipo = c.FCodigoTipoCalc;
  const bool ferias = tipo == tncfFerias || tipo == tncfFeriasColet;
  const bool rescisao = Rescisao(tipo);
  const bool prof = c.FUtilCalcProfNovo;
  const pl::TDateTime admissao = Data(c.FcurFuncionario, "DATAADM");
  bool fimExato = false, inicioDia1 = false;
  j.Encurtada = false;

  // By default the window stops just before the current competence, whose value CarregarMesesValor
  // adds in a separate step. A class contract with STATUS 2 ends the window at its own final date
  // instead.
  pl::TDateTime fim = c.FCompet;
  if (prof && !Vazio(c.FcurFuncContratoProf) && c.FcurFuncContratoProf->FieldByName("STATUS")->AsInteger() == 2)
    fim = Data(c.FcurFuncContratoProf, "DATAFINAL");
  pl::TDateTime inicio = 0;

  // Leaves of maternity and paternity extension take six months.
  if (Na(e.substr(0, 8), {"02.04.07", "02.04.08", "02.04.09", "02.08.07", "02.08.08", "02.08.09", "02.11.07",
                          "02.11.08", "02.11.09", "02.13.07", "02.13.08", "02.13.09"}) &&
      !TemExcecao()) {
    FMaior = 6;
    FMesesMedia = 6;
    FDivisorEncontrado = 6;
  }
  // Copied after the six-month override above, because every window length below is computed from
  // n.
  const int n = FMesesMedia;

  // The admission (or the class type's start of twelfths) cuts the window.
  auto cortar = [&] {
    if (InicioMes(admissao) > inicio) {
      inicio = InicioMes(admissao);
      j.Encurtada = !v026;
    }
    if (prof && GetCodigoProfTipoAula() > 0) {
      const pl::TDateTime avo = InicioMes(Data(c.FcurFuncContratoProf, "DATAINICIALPARAAVO"));
      if (avo > inicio) {
        inicio = avo;
        j.Encurtada = !v026;
      }
    }
  };

  const bool regraL = CalcMediaRescisaoUltMes();
  const bool regraA = CalcMediaRescisaoFeriasPerAquisValVar();
  const bool regraP = c.FCalculandoProvisao && Sindicato(snRegraMediaProvisao) == 2;
  const bool mesesCheios = tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15;
  const bool regraD = pl::MonthOf(c.FCompet) == 12 && mesesCheios;
  const int grupo = FEstrut12 = static_cast<std::uint8_t>(e.size() >= 2 ? (e[0] - '0') * 10 + (e[1] - '0') : 0);

  if (Na(e, {"02.04.07.01", "02.08.07.01", "02.11.07.01", "02.13.07.01"})) {
    // During the leave the n months are counted back from the month in which it began, not from
    // the competence. Otherwise, with n = 6 and competence 2024-07-01, the window runs from
    // 2024-01-01 to 2024-07-01 and so reads January to June.
    if (EstaEmAfastamentoLicMat()) {
      fim = InicioMes(PegarDataInicioLicMat());
      inicio = Meses(fim, -n);
    } else {
      inicio = Meses(c.FCompet, -n);
    }
    cortar();
  } else {
    if (v026) FEstrut45 = static_cast<std::uint8_t>(e.size() >= 5 ? (e[3] - '0') * 10 + (e[4] - '0') : 0);
    // Only groups 2 to 5 with "07" as the third pair have a window here. The size test must come
    // before compare, which throws when the position lies past the end of the string.
    if (grupo < 2 || grupo > 5 || e.size() < 8 || e.compare(6, 2, "07") != 0) return false;
    // Starting at 1 - n leaves room for the current month when a branch below also moves fim to
    // the next month. With n = 12 and competence 2024-12-01 that gives 2024-01-01 to 2025-01-01,
    // still twelve months.
    if (regraL && !regraA)
      inicio = Meses(c.FCompet, 1 - n);
    else if (Estrutura13(e) && (regraD || regraP))
      inicio = Meses(c.FCompet, 1 - n);
    else
      inicio = Meses(c.FCompet, -n);
    cortar();

    const int segundo = e.size() >= 5 ? (e[3] - '0') * 10 + (e[4] - '0') : 0;
    const bool tipoFerias = grupo == 3 || (grupo == 5 && (segundo == 10 || segundo == 11 || segundo == 19 || segundo == 20));
    // The column is read by position, so the dataset needs at least nine fields; otherwise the
    // date is 0.
    const pl::TDateTime dataRescisao =
        Vazio(c.curRescisao) || c.curRescisao->FieldCount() <= 8 ? 0 : pl::DateOf(c.curRescisao->Fields(8)->AsDateTime());
    if (tipoFerias) {
      const bool tipo1 = TipoMediaValVar() == 1;
      // Takes the current month into the window. For someone admitted before the old start, the
      // start moves too and the length stays n. With n = 12, competence 2024-06-01 and admission
      // on 2023-10-15, the start stays at 2023-10-01 and only the end moves, to 2024-07-01.
      auto mesSeguinte = [&] {
        if (admissao < Meses(c.FCompet, -n)) inicio = Meses(c.FCompet, 1 - n);
        fim = Meses(c.FCompet, 1);
      };
      if (tipo1) {
        if (ferias) {
          const auto& r = c.curReciboFerias;
          const pl::TDateTime v = Data(r, "DataInicialFerias"), s = Data(r, "DataInicial"), f = Data(r, "DataFinal");
          const double dias = Vazio(r) ? 0 : r->FieldByName("DiasFerias")->AsFloat();
          // If the accrual period finished before the vacation starts, its last month sets the
          // end; otherwise the vacation's first day does, or its last day in a provision. Thirty
          // days from 2024-01-20 end on 2024-02-18, so a provision gets 2024-02-29.
          fim = f < v ? FimMes(f) : FimMes(c.FCalculandoProvisao ? v + dias - 1 : v);
          if (v026) {
            inicio = InicioMes(Meses(f, 1 - n));
            if (InicioMes(s) > inicio) inicio = InicioMes(s);
            // The end is cut back to the first of its month later, which would drop the last month
            // of a period that begins on day 1. For a period from 2023-01-01 to 2023-12-31 with a
            // later vacation, 2023-12-31 becomes 2024-01-31 and then 2024-01-01, so December is
            // read.
            if (pl::DayOf(s) == 1) fim = Meses(fim, 1);
          } else if (pl::DayOf(s) == 1) {
            inicioDia1 = true;
            fim = Meses(fim, regraL || regraP ? 2 : 1);
            // Compares with the start derived from the competence, so it has to run before inicio
            // is replaced on the next line.
            if (InicioMes(s) > inicio) j.Encurtada = true;
            inicio = InicioMes(Meses(f, 1 - n));
            if (InicioMes(s) > inicio) inicio = InicioMes(s);
            // Keeps the window to n months even when the end was moved forward by two.
            if (MesesEntre(inicio, InicioMes(fim)) > n - 1) fim = Meses(inicio, n);
          } else {
            if (InicioMes(s) > inicio) j.Encurtada = true;
            inicio = InicioMes(Meses(f, -n));
            if (InicioMes(s) > inicio) inicio = InicioMes(s);
            // Under regraP the end stops at n - 1 months because the closing step below adds one
            // more. For a period from 2023-01-15 to 2024-01-14 with n = 12 the start is
            // 2023-01-01, and both routes finish at 2024-01-01.
            if (MesesEntre(inicio, fim) > n - 1) fim = Meses(inicio, regraL || regraP ? n - 1 : n);
          }
        } else if (FDadosFerias) {
          const pl::TDateTime g =
              FDadosFerias->DataFerias > 0 ? FDadosFerias->DataFerias : FDadosFerias->DataInicialFerias;
          const pl::TDateTime s = FDadosFerias->DataInicialPerAquis, f = FDadosFerias->DataFinalPerAquis;
          // A vacation date inside the accrual period ends the window in its own month; one
          // outside it falls back to the last month of the period.
          fim = s <= g && g <= f ? FimMes(g) : FimMes(f);
          const bool rescisao05 = rescisao && grupo == 5;
          if (v026) {
            inicio = InicioMes(Meses(f, 1 - n));
            if (InicioMes(s) > inicio) inicio = InicioMes(s);
            if (pl::DayOf(s) == 1) {
              if (rescisao05) {
                inicio = InicioMes(s);
                fim = Meses(fim, 1);
              } else if (mesesCheios) {
                fim = Meses(fim, 1);
              }
            }
          } else {
            if (pl::DayOf(s) == 1) {
              inicio = InicioMes(Meses(f, 1 - n));
              if (InicioMes(s) > inicio) inicio = InicioMes(s);
              if (rescisao05) {
                inicio = s;
                fim = Meses(fim, 1);
                // A termination before the computed end replaces it with the exact day. fimExato
                // keeps that day through the rounding below, so that the divisor is counted from
                // it.
                if (dataRescisao < fim) {
                  fim = dataRescisao;
                  fimExato = true;
                }
              } else if (mesesCheios) {
                fim = Meses(fim, 1);
              }
            } else {
              inicio = InicioMes(Meses(f, -n));
              if (InicioMes(s) > inicio) inicio = InicioMes(s);
              if (rescisao05) {
                inicio = InicioMes(s);
                if (dataRescisao < fim) {
                  fim = dataRescisao;
                  fimExato = true;
                }
              }
            }
            if (grupo == 5) j.Encurtada = true;
          }
        }
        if (v026) {
          fim = InicioMes(fim);
        } else {
          if (!fimExato) fim = InicioMes(fim);
          // With inicioDia1 the extra month was already added in the vacation branch, so adding it
          // here would count it twice.
          if (!inicioDia1) {
            if ((regraL && !regraA) || regraP) {
              fim = InicioMes(Meses(fim, 1));
            } else {
              fim = InicioMes(fim);
              inicio = InicioMes(inicio);
            }
          }
        }
      } else if (c.FTemFerias && FDadosFerias) {
        if (regraL || regraP) {
          mesSeguinte();
        } else if (!(rescisao && FDadosFerias->TipoRecibo == 3)) {
          inicio = Meses(InicioMes(FDadosFerias->DataInicialFerias), -n);
          fim = InicioMes(FDadosFerias->DataInicialFerias);
        }
      } else if (regraL || regraP) {
        mesSeguinte();
      }
    } else if ((grupo == 2 || grupo == 5) && !Na(e, {"05.12.07.01", "05.13.07.01", "05.14.07.01", "05.21.07.01",
                                                     "05.15.07.01"})) {
      if (regraL && !regraA) fim = Meses(c.FCompet, 1);
    } else {
      // Keeps the average inside the year of the competence. With competence 2024-06-01 and n = 12
      // the start moves from 2023-06-01 to 2024-01-01. Simulations of kind tsCalXml are exempt.
      if (SindicatoBool(snMedia13NoAno) && c.FSimulado != tsCalXml && pl::YearOf(inicio) != pl::YearOf(c.FCompet)) {
        inicio = pl::EncodeDate(pl::YearOf(c.FCompet), 1, 1);
        j.Encurtada = !v026;
      }
      // This structure yields a window only when the union parameter allows it, and it does not
      // get the extra month of the branches below.
      if (e == "04.01.07.01") {
        if (!SindicatoBool(snPagaMediaAdto13)) return false;
      } else if (regraL && !regraA) {
        fim = Meses(c.FCompet, 1);
      } else if (Estrutura13(e) && (regraD || regraP)) {
        fim = Meses(c.FCompet, 1);
      }
    }
  }

  if (!v026) {
    // Vacation: the window ends at the month after the period's start.
    if (grupo == 3 && (ferias || c.FTemFerias)) {
      // For a vacation starting on 2024-05-10 the limit is 2024-06-01. A later end is cut to that
      // limit. An end equal to it becomes 2024-05-10 itself, which still admits a competence dated
      // 2024-05-01; a vacation starting on the 1st leaves that month out.
      const pl::TDateTime l = Meses(InicioMes(c.FDataInicial), 1);
      if (InicioMes(fim) > l)
        fim = l;
      else if (InicioMes(fim) == l && !regraP)
        fim = c.FDataInicial;
      j.Encurtada = true;
    }
    // Saved before the reduction below, so that CarregarMesesValor can tell how far the divisor
    // may grow again when the current month is added.
    j.DivisorSalvo = FDivisorEncontrado;
    if (j.Encurtada) {
      const int k = MesesEntre(inicio, fim);
      const int x = BuscarDivisorMedia13Integral();
      // The divisor and the maximum only shrink here: with 4 months in the window, x = 0 and a
      // divisor of 12, the divisor becomes 4.
      if (k < FDivisorEncontrado) FDivisorEncontrado = k + x;
      if (k < GetMaior()) FMaior = static_cast<std::uint8_t>(k + x);
    }
    // Rounding waits until the months have been counted, because the count uses the exact
    // termination day while the walk over the rows works with whole months.
    if (fimExato) {
      inicio = InicioMes(inicio);
      fim = InicioMes(fim);
    }
  }
  j.Inicio = inicio;
  j.Fim = fim;
  return true;
}

// Adds one value to the month in one of three ways: unchanged when there is no currency,
// multiplied by an accumulated factor, or divided by the quotation of one date. Quantidade
// receives the uncorrected value in each of them, so the original sum stays available beside the
// corrected one.
void TmoxOProcedBaseMediaValor::SomarValorMes(TDadosMedia& AItem, double AValor, int ACodigoEventoUtil, int ATipo,
                                             bool& ACabecalho, TVariante AVariante) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  // ACabecalho belongs to the caller and is passed again for every row, so the header of the
  // calculation memory is written once per event, and not at all if nothing is added.
  auto cabecalho = [&] {
    if (!ACabecalho) {
      MCInfoInicial(ACodigoEventoUtil, ATipo, AItem.Competencia);
      ACabecalho = true;
    }
  };
  auto filho = [&](const std::string& texto, double valor, int pai) {
    m.AddMemCalc(0, texto, valor, 3, pai, pl::tnMCTpValor, 1, 1);
  };
  auto semCorrecao = [&] {
    AItem.Valor += AValor;
    AItem.Quantidade += AValor;
    if (!memoria) return;
    cabecalho();
    RegistrarIdMemCalcMes(AItem.Competencia, MCVlrPerCalc(AValor, pl::tnMCTpValor));
  };
  if (FCodigoMoeda == 0) {
    semCorrecao();
    return;
  }
  auto& ce = c.FcurCalculoEvento;
  if (FDiaConversao >= 4 && FDiaConversao <= 6) {
    int linha = -1;
    if (memoria) {
      cabecalho();
      // The line is opened with 0 because its id must exist before the factor is calculated and
      // the child lines are attached. AtualizarValor puts in the result at the end.
      linha = m.AddMemCalc(0, "Fórmula: (Valor Evento * Cotação)", 0, 1, m.IdCabecalhoMedia, pl::tnMCTpValor, 1, 1);
      m.IdCotacaoMes = linha;
      RegistrarIdMemCalcMes(AItem.Competencia, linha);
    }
    const double f = CalcularCotacaoAcum();
    AItem.FatorCotacao = f;
    const auto& q = c.FcurCotacao;
    AItem.DescrCotacao = !Vazio(q) && q->FieldCount() > 3 ? q->Fields(3)->AsString() : std::string();
    if (memoria) filho("Total Cotação", f, linha);
    // A value of 1000 with a factor of 1.05 adds 1050 to Valor and 1000 to Quantidade.
    AItem.Valor += AValor * f;
    AItem.Quantidade += AValor;
    if (memoria) {
      filho("Valor", AValor, linha);
      m.AtualizarValor(linha, AValor * f, false);
    }
    return;
  }
  const char* campo = FDiaConversao == 1 ? "DataInicialFolha" : FDiaConversao == 2 ? "DataFinalFolha" : "DataPgto";
  double cotacao = 0;
  pl::TDateTime dataCotacao = 0;
  // Without a quotation for the chosen date the value still enters, uncorrected, so the month is
  // not lost.
  if (!CotacaoNaData(FCodigoMoeda, Data(ce, campo), cotacao, &dataCotacao)) {
    semCorrecao();
    return;
  }
  // Leaves before the division and before anything is added or logged.
  if (cotacao == 0) {
    AbortarCotacaoZero(dataCotacao);
    return;
  }
  AItem.Valor += AValor / cotacao;
  AItem.Quantidade += AValor;
  if (!memoria) return;
  cabecalho();
  const bool prof = c.FUtilCalcProfNovo;
  const std::string texto = !prof ? "Fórmula: (Valor Evento / Cotação)"
                            : AVariante == TVariante::Proced026 ? "Fórmula: (Valor Evento Tipo Aula/ Cotação)"
                                                                 : "Fórmula: (Valor Evento Tipo Aula / Cotação)";
  const int linha = m.AddMemCalc(0, texto, AValor / cotacao, 1, m.IdCabecalhoMedia, pl::tnMCTpValor, 1, 1);
  RegistrarIdMemCalcMes(AItem.Competencia, linha);
  filho("Cotação", cotacao, linha);
  filho("Valor", AValor, linha);
}

// Expects a window from a successful DecidirJanelaValor call. The order matters: earlier months
// first, then the current month, then the months without value, and the totals last, once the
// vector is complete.
void TmoxOProcedBaseMediaValor::CarregarMesesValor(int ACodigoEvento, int ACodigoEventoUtil, int ATipo,
                                                   std::int8_t ASinal, const TJanelaValor& j, TVariante AVariante) {
  TCalculoContainer& c = *Container;
  const bool v026 = AVariante == TVariante::Proced026;
  const bool memoria = c.FUtilMemCalc;
  const bool prof = c.FUtilCalcProfNovo;
  const int tipoAula = GetCodigoProfTipoAula();
  const int tipo = c.FCodigoTipoCalc;
  bool cabecalho = false;

  CalcularPerdaDeAvosReducaoSuspensao(j.Inicio, j.Fim);

  pl::TDateTime ultimaCompet = 0;
  TDadosMedia* atual = nullptr;
  bool carregouMes = false, primeiroExcluido = false;
  int mesesEncontrados = 0;
  FCompetInicial = j.Inicio;
  FCompetFinal = j.Fim;
  auto& ce = c.FcurCalculoEvento;
  const bool temLinhas = !Vazio(ce);
  // Columns looked up once: the walks read them on every row.
  auto coluna = [&](const char* nome) { return temLinhas ? ce->FieldByName(nome) : nullptr; };
  pl::TField* const fEvento = coluna("CodigoEvento");
  pl::TField* const fCompet = coluna("Compet");
  pl::TField* const fPer = coluna("CodigoPerCalculo");
  pl::TField* const fValor = coluna("ValorEvento");
  pl::TField* const fTipoCalc = coluna("CodigoTipoCalc");
  pl::TField* const fSindDiss = temLinhas ? ce->FindField("CodigoSindDissidioEmp") : nullptr;
  auto semHorasProf = [&] { return prof && !c.EncontrarEventoProfessor(tipoAula); };

  if (temLinhas) {
    // The search and the early stop both rely on this order: rows of one event lie together,
    // sorted by competence.
    if (!pl::SameText(ce->GetIndexFieldNames(), "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo"))
      ce->SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
    // Positions on the first row at or after the start, so the first month of the window does not
    // need a calculation of its own.
    if (!ce->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(FCodigoEstrut1), pl::Variant(ACodigoEventoUtil),
                                             pl::Variant::FromDate(j.Inicio)})) {
      ce->LimparBuffers();
    } else {
      for (; !ce->Eof() && fEvento->AsInteger() == ACodigoEventoUtil && fCompet->AsDateTime() < j.Fim; ce->Next()) {
        if (fPer->IsNull() || semHorasProf()) continue;
        const int tipoCalc = fTipoCalc->AsInteger();
        if (tipoCalc == tncfFolhaDissidioColet) continue;
        if (tipoCalc == tncfFolhaCompl && fSindDiss && fSindDiss->AsInteger() > 0) continue;
        const pl::TDateTime compet = pl::DateOf(fCompet->AsDateTime());
        if (MesPerdeuAvos(compet)) continue;
        // Rows of one month share a single item, which works because they arrive in competence
        // order. Two rows for March and one for April give two items and mesesEncontrados = 2.
        if (compet != ultimaCompet) {
          carregouMes = true;
          ultimaCompet = compet;
          atual = &FVetMedia->Add(std::make_unique<TDadosMedia>(compet, fPer->AsInteger(), 0, 0));
          ++mesesEncontrados;
        }
        // Leaves out the value of the complementary calculation now being made. The test comes
        // after the item is created, so the month itself still counts.
        if (Complementar(tipoCalc) && fPer->AsInteger() == c.FCodigoPerCalcCompl) continue;
        double valor = fValor->AsFloat();
        if (prof) {
          const auto& h = c.FcurFuncContratoProfHoras;
          if (Vazio(h)) continue;
          // With class contracts the value comes from the hours row, not from ValorEvento, and a
          // month without hours rows stays in the vector with no value added.
          valor = h->Fields(5)->AsFloat();
        }
        SomarValorMes(*atual, valor, ACodigoEventoUtil, ATipo, cabecalho, AVariante);
      }
    }
  }

  // Variant 026 divides by the months actually found: a divisor of 12 with 9 months becomes 9.
  // Variant 025 keeps the divisor that came from the window.
  if (v026 && mesesEncontrados < FDivisorEncontrado) FDivisorEncontrado = mesesEncontrados;
  const bool ultMesMaior = CalcMediaRescisaoUltMesMaior();
  // The copy and the two values after it record the state before the current month is added, since
  // the steps below may change the divisor and remove the oldest month.
  if (ultMesMaior) ClonarVetorMedia();
  FMaiorTmp = GetMaior();
  FDivisorTmp = static_cast<std::uint8_t>(FDivisorEncontrado & 0xFF);

  const std::string e = GetEstruturaEvento();
  const bool rescisao = Rescisao(tipo);
  const int perAtual = rescisao ? 0 : c.FCodigoPerCalc;
  const bool ultMesOuMaior = CalcMediaRescisaoUltMesOuMaior();
  const bool mesAtual = !c.FCalculandoProvisao && (Estrutura13(e) || (ultMesOuMaior && !CalcMediaRescisaoFeriasPerAquisValVar())) &&
                        !(v026 && (tipo == tncfDecTerSal || tipo == 23));
  if (mesAtual) {
    const double atualValor = GetValorEventoCompet(ACodigoEventoUtil);
    double p = 0, po = 0;
    bool somar = false;
    // The walk already loaded this month. Types 5, 6 and 7 replace its value through the
    // difference: 800 in the item and 950 now adds 150. Other types leave it alone.
    if (atualValor > 0 && ultimaCompet == c.FCompet) {
      if (tipo == 5 || tipo == 6 || tipo == 7) {
        somar = true;
        p = atual->Valor;
        po = atual->Quantidade;
      }
    } else if (atualValor > 0) {
      somar = true;
      atual = &FVetMedia->Add(std::make_unique<TDadosMedia>(c.FCompet, perAtual, 0, 0));
      carregouMes = true;
      if (v026) {
        ++FDivisorEncontrado;
        // The new month pushes out the oldest one when the vector is full. Twelve loaded months
        // plus the current one make 13, so the first is deleted and the divisor goes from 13 back
        // to 12.
        if (ultMesOuMaior && FVetMedia->Count() > 1 && FVetMedia->Count() >= FMesesMedia &&
            (*FVetMedia)[0].Competencia == FCompetInicial) {
          FVetMedia->Delete(0);
          --FDivisorEncontrado;
        }
      } else if (j.Encurtada && FDivisorEncontrado < j.DivisorSalvo && !CalcMediaRescisaoUltMes() && rescisao) {
        ++FDivisorEncontrado;
        FMaior = static_cast<std::uint8_t>(GetMaior() + 1);
      } else if (ultMesMaior && FVetMedia->Count() > 1 && (*FVetMedia)[0].Competencia == FCompetInicial) {
        FVetMedia->Delete(0);
        // Remembered for the walk over months without value, which passes it to the check that
        // decides whether a month may enter.
        primeiroExcluido = true;
      }
    } else if (!v026 && c.FCompet == InicioMes(c.FDataDemFunc) && carregouMes) {
      FVetMedia->Add(std::make_unique<TDadosMedia>(c.FCompet, perAtual, 0, 0));
    }
    if (somar) {
      if (FFazendoConsultaMedia && ultMesOuMaior) atual->Competencia = c.FDataDemFunc;
      atual->Valor += atualValor - p;
      atual->Quantidade += atualValor - po;
      if (memoria) {
        if (!cabecalho) MCInfoInicial(ACodigoEventoUtil, ATipo, atual->Competencia);
        AIdMemCalc = tipo == 5 || tipo == 6 || tipo == 7 ? MCVlrPerCalcAtual(atualValor - p, pl::tnMCTpValor)
                                                         : MCVlrPerCalc(atualValor, pl::tnMCTpValor);
        RegistrarIdMemCalcMes(atual->Competencia, AIdMemCalc);
      }
    }
  }

  // Months with calculations of other events enter with no value.
  if (!v026 && carregouMes && temLinhas) {
    ultimaCompet = 0;
    ce->LimparBuffers();
    for (ce->First(); !ce->Eof(); ce->Next()) {
      const pl::TDateTime compet = pl::DateOf(fCompet->AsDateTime());
      if (compet < j.Inicio || compet >= j.Fim) break;
      if (fPer->IsNull() || semHorasProf() || fTipoCalc->AsInteger() == tncfFolhaDissidioColet) continue;
      if (compet == ultimaCompet) continue;
      ultimaCompet = compet;
      // Once there is a dismissal date, only months before the dismissal month may enter; a date
      // of 0 means no limit.
      if (!(c.FDataDemFunc == 0 || InicioMes(compet) < InicioMes(c.FDataDemFunc))) continue;
      TDadosMedia novo(compet, fPer->AsInteger(), 0, 0);
      // Months that already have an item are skipped, so a zero entry does not duplicate a month
      // with value. Each list gets its own copy because each owns its items.
      if (!EhCalcRescisaoEQuantMesMediaMaiorConfNoSind(primeiroExcluido, compet) && !ExisteNaListaVetMedia(compet))
        FVetMedia->Add(std::make_unique<TDadosMedia>(novo));
      if (ultMesMaior && !ExisteNaListaVetMediaTmp(compet)) {
        if (!FVetMediaTmp) FVetMediaTmp = std::make_unique<TnListaDadosMedia>();
        FVetMediaTmp->Add(std::make_unique<TDadosMedia>(novo));
      }
    }
  }

  ProcessaVetorMedia(pl::tnMCTpValor, ASinal);
  // FTotalMed is passed on only after ProcessaVetorMedia has gone over the finished vector.
  SetarValorVetorMedia(ACodigoEvento, ACodigoEventoUtil, ATipo, FTotalMed);
}
