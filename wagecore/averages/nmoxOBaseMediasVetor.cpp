// Reduction of the month vector, currency correction and the months whose
// twelfths are lost, of the averages base.
#include <algorithm>
#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/averages/nmoxOBaseMedias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"

namespace {

constexpr int snDiasMinimoAvo = 82;

bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

bool ProcedSemMesZerado(int proced) { return proced == 24 || proced == 26 || proced == 49; }

// A flag column stored as "1"/"0" text or as a number.
bool Marcado(pl::TField* f) {
  if (!f || f->IsNull()) return false;
  if (f->DataType() == pl::ftString) return pl::Trim(f->AsString()) == "1";
  return f->AsInteger() != 0;
}

pl::TDateTime DataCampo(pl::TnClientDataSet& ds, const char* nome) {
  pl::TField* f = ds.FindField(nome);
  return f && !f->IsNull() ? pl::DateOf(f->AsDateTime()) : 0;
}

// Days of [de, ate] counted inclusively on whole days.
int DiasEntre(pl::TDateTime de, pl::TDateTime ate) { return int(pl::Round(double(ate - de))) + 1; }

}  // namespace

void TmoxOBaseMedias::ExcluirLinhasMes(pl::TDateTime ACompet) {
  if (!C().FUtilMemCalc) return;
  auto it = FIndiceMemCalcVetor.find(pl::StartOfTheMonth(ACompet));
  if (it == FIndiceMemCalcVetor.end()) return;
  for (int id : it->second) pl::MemCalc()->ExcluirID(id);
  it->second.clear();
}

void TmoxOBaseMedias::RegistrarIdMemCalcMes(pl::TDateTime ACompet, int AId) {
  if (AId >= 0) FIndiceMemCalcVetor[pl::StartOfTheMonth(ACompet)].push_back(AId);
}

// ---- Reduction ------------------------------------------------------------------------------

void TmoxOBaseMedias::ProcessaVetorMedia(pl::TnTipoMemCalculoTpVlr ATipoValor, std::int8_t ASinal) {
  TCalculoContainer& c = C();
  if (!FVetMedia) FVetMedia = std::make_unique<TnListaDadosMedia>();
  TnListaDadosMedia& v = *FVetMedia;
  FTotalMed = 0;

  if (ProcedSemMesZerado(ProcedEvento()))
    for (int i = v.Count() - 1; i >= 0; --i) {
      if (v[i].Valor != 0) continue;
      ExcluirLinhasMes(v[i].Competencia);
      v.Delete(i);
      --FDivisorEncontrado;
    }

  if (v.Count() > 0) {
    const int g = GetMaior();
    int inicio = 0;
    if (v.Count() >= g) {
      v.Sort();
      inicio = v.Count() - g;
    }
    for (int i = inicio; i < v.Count(); ++i) {
      v[i].Utilizado = true;
      FTotalMed += v[i].Valor;
    }
  }

  if (CalcMediaRescisaoUltMesMaior()) {
    double s = 0;
    if (FVetMediaTmp && FVetMediaTmp->Count() > 0) {
      TnListaDadosMedia& t = *FVetMediaTmp;
      int inicio = 0;
      if (t.Count() >= FMaiorTmp) {
        t.Sort();
        inicio = t.Count() - FMaiorTmp;
      }
      for (int i = inicio; i < t.Count(); ++i) {
        t[i].Utilizado = true;
        s += t[i].Valor;
      }
    }
    if (pl::Dividir(s, FDivisorTmp) >= pl::Dividir(FTotalMed, FDivisorEncontrado)) {
      // The months before the termination give the greater average.
      for (int i = 0; i < v.Count(); ++i) {
        v[i].Utilizado = false;
        if (!FVetMediaTmp) continue;
        for (int j = 0; j < FVetMediaTmp->Count(); ++j)
          if ((*FVetMediaTmp)[j].CodigoPerCalculo == v[i].CodigoPerCalculo) {
            v[i].Utilizado = (*FVetMediaTmp)[j].Utilizado;
            break;
          }
      }
      if ((c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl) &&
          (c.FSimulado == tsCalMedia || c.FSimulado == tsCalMediaComMemCalculo || c.FSimulado == tsRescisaoSimulada)) {
        DeletarCompetMesRescNaoUtilizado();
        AdicionarCompetExcluidaNoCalculoMasUtilizadoNaMedia();
      }
      if (c.FUtilMemCalc && AIdMemCalc >= 0) pl::MemCalc()->ExcluirMemCalculo(AIdMemCalc);
      FVetMediaTmp.reset();
      FTotalMed = s;
      FDivisorEncontrado = FDivisorTmp;
      FMaior = FDivisorTmp;
    }
  }

  DesconsiderarValores(FMaior, FTotalMed);

  if (FTotalMed > 0 && c.FUtilMemCalc) {
    MCTotalPerCalc(FTotalMed, ATipoValor);
    MCMediaPerCalc(FTotalMed, pl::Dividir(FTotalMed, FDivisorEncontrado) * ASinal, ASinal, ATipoValor);
  }
}

void TmoxOBaseMedias::DesconsiderarValores(std::uint8_t& AMaior, double& ATotal) {
  if (TemExcecao() && C().FcurSindExcecaoMedia->FieldByName("CONSIDMEDIA")->AsInteger() == 2) {
    Considerar3Maiores3Menos(AMaior, ATotal);
  } else if (FDesconsMenorValor && FVetMedia && FVetMedia->Count() > 0 && DesconsiderarMenorValorProporcional()) {
    DesconsiderarMenorValor(AMaior, ATotal);
  }
}

void TmoxOBaseMedias::Considerar3Maiores3Menos(std::uint8_t&, double& ATotal) {
  TnListaDadosMedia& v = *FVetMedia;
  int contados = 0;
  for (int i = 0; i < v.Count(); ++i) contados += v[i].Utilizado ? 1 : 0;
  if (contados <= 6) return;
  v.Sort();
  int baixo = -1, alto = -1;
  for (int i = 0, n = 0; i < v.Count(); ++i)
    if (v[i].Utilizado && ++n == 3) {
      baixo = i;
      break;
    }
  for (int i = v.Count() - 1, n = 0; i >= 0; --i)
    if (v[i].Utilizado && ++n == 3) {
      alto = i;
      break;
    }
  for (int i = baixo + 1; i < alto; ++i) {
    if (!v[i].Utilizado) continue;
    v[i].Utilizado = false;
    ATotal -= v[i].Valor;
    ExcluirLinhasMes(v[i].Competencia);
  }
}

void TmoxOBaseMedias::DesconsiderarMenorValor(std::uint8_t& AMaior, double& ATotal) {
  TnListaDadosMedia& v = *FVetMedia;
  int contados = 0;
  for (int i = 0; i < v.Count(); ++i) contados += v[i].Utilizado ? 1 : 0;
  if (contados <= 1) return;
  v.Sort();
  int examinado = 0;
  if (!ProcedSemMesZerado(ProcedEvento()))
    while (examinado < v.Count() && !v[examinado].Utilizado) ++examinado;
  if (v[examinado].Utilizado) {
    v[examinado].Utilizado = false;
    ATotal -= v[examinado].Valor;
  }
  ExcluirLinhasMes(v[examinado].Competencia);
  --FDivisorEncontrado;
  --AMaior;
}

void TmoxOBaseMedias::DeletarCompetMesRescNaoUtilizado() {
  TnListaDadosMedia& v = *FVetMedia;
  const pl::TDateTime compet = pl::StartOfTheMonth(C().FCompet);
  for (int i = 0; i < v.Count(); ++i)
    if (pl::StartOfTheMonth(v[i].Competencia) == compet && v[i].CodigoPerCalculo == 0 && !v[i].Utilizado) {
      v.Delete(i);
      return;
    }
}

void TmoxOBaseMedias::AdicionarCompetExcluidaNoCalculoMasUtilizadoNaMedia() {
  if (!FVetMediaTmp || FVetMediaTmp->Count() == 0 || !(*FVetMediaTmp)[0].Utilizado) return;
  TnListaDadosMedia& v = *FVetMedia;
  for (int j = 0; j < FVetMediaTmp->Count(); ++j) {
    const TDadosMedia& t = (*FVetMediaTmp)[j];
    bool existe = false;
    for (int i = 0; i < v.Count() && !existe; ++i)
      existe = v[i].Competencia == t.Competencia && v[i].CodigoPerCalculo == t.CodigoPerCalculo;
    if (!existe) {
      v.Add(std::make_unique<TDadosMedia>(t));
      return;
    }
  }
}

// ---- Currency correction --------------------------------------------------------------------

namespace {

// Latest quotation of the currency at the date (rules 1-3).
bool CotacaoNaData(TCalculoContainer& c, int moeda, pl::TDateTime data, double& valor) {
  auto& q = c.FcurCotacao;
  if (Vazio(q)) return false;
  if (!pl::SameText(q->GetIndexFieldNames(), "CODIGOMOEDA;DATACOTACAO")) q->SetIndexFieldNames("CODIGOMOEDA;DATACOTACAO");
  if (!q->GotoKeyAproximado(pl::gkaMEIG, {pl::Variant(moeda), pl::Variant(data)})) return false;
  if (q->FieldByName("CODIGOMOEDA")->AsInteger() != moeda) return false;
  valor = q->FieldByName("VALORCOTACAO")->AsFloat();
  return true;
}

// Quotation of the currency in the month of the date (rules 4-6): a month
// without its own row is left out rather than taking a neighbour's.
bool CotacaoNoMes(TCalculoContainer& c, int moeda, pl::TDateTime mes, double& valor, pl::TDateTime& data) {
  auto& q = c.FcurCotacao;
  if (Vazio(q)) return false;
  if (!pl::SameText(q->GetIndexFieldNames(), "CODIGOMOEDA;DATACOTACAO")) q->SetIndexFieldNames("CODIGOMOEDA;DATACOTACAO");
  const pl::TDateTime inicio = pl::StartOfTheMonth(mes);
  if (!q->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(moeda), pl::Variant(inicio)})) return false;
  if (q->FieldByName("CODIGOMOEDA")->AsInteger() != moeda) return false;
  data = q->FieldByName("DATACOTACAO")->AsDateTime();
  if (pl::StartOfTheMonth(data) != inicio) return false;
  valor = q->FieldByName("VALORCOTACAO")->AsFloat();
  return true;
}

}  // namespace

bool TmoxOBaseMedias::CotacaoNaData(int ACodigoMoeda, pl::TDateTime AData, double& AValor,
                                    pl::TDateTime* ADataCotacao) {
  TCalculoContainer& c = C();
  if (!::CotacaoNaData(c, ACodigoMoeda, AData, AValor)) return false;
  if (ADataCotacao) *ADataCotacao = c.FcurCotacao->FieldByName("DATACOTACAO")->AsDateTime();
  return true;
}

void TmoxOBaseMedias::AbortarCotacaoZero(pl::TDateTime ADataCotacao) {
  TCalculoContainer& c = C();
  if (!c.FGerenteAviso) return;
  c.FGerenteAviso->SetAbortarComErro(
      "Período possui indexador de moeda com valor zero em (Cotações das Moedas/Indexadores).");
  c.FGerenteAviso->AddErro("Período " + pl::FormatDateTime("mm/yyyy", ADataCotacao), int(c.FCodigoEmpresa),
                           int(c.FCodigoFuncContr));
}

double TmoxOBaseMedias::ValorCotacao(int ACodigoMoeda) {
  if (ACodigoMoeda == 0) return 1;
  TCalculoContainer& c = C();
  const TDadosFerias* recibo = c.FTemFerias && !c.FDadosFeriasRecibo.empty() ? c.FDadosFeriasRecibo.back().get() : nullptr;
  pl::TDateTime data = 0;
  switch (FDiaConversao) {
    case 1:
      data = recibo ? recibo->DataInicialFerias : c.FDataInicial;
      break;
    case 2:
      data = recibo ? recibo->DataInicialFerias + recibo->DiasFerias + recibo->DiasAbono - 1 : c.FDataFinal;
      break;
    case 3:
      data = recibo ? recibo->DataPgto : c.FDataPgto;
      break;
    default:
      return 1;
  }
  double valor = 1;
  return ::CotacaoNaData(c, ACodigoMoeda, data, valor) ? valor : 1;
}

double TmoxOBaseMedias::CalcularCotacaoAcum() {
  TCalculoContainer& c = C();
  if (FDiaConversao < 4 || FDiaConversao > 6 || Vazio(c.FcurCalculoEvento)) return 1;
  const pl::TDateTime mesValor = pl::StartOfTheMonth(c.FcurCalculoEvento->FieldByName("Compet")->AsDateTime());
  double f = 1;
  auto aplicar = [&](pl::TDateTime d, const std::function<void(double)>& compor) {
    double q = 0;
    pl::TDateTime dataCotacao = 0;
    // Every row of the employee's months asks for the same months: each is
    // searched once while the quotations stay the same.
    const pl::TnClientDataSet* cursor = c.FcurCotacao.get();
    const int linhas = cursor ? cursor->RecordCount() : 0;
    if (cursor != FCotacoesCursor || linhas != FCotacoesLinhas) {
      FCotacoesMes.clear();
      FCotacoesCursor = cursor;
      FCotacoesLinhas = linhas;
    }
    auto& cache = FCotacoesMes[{FCodigoMoeda, d}];
    if (!cache.Buscada) {
      cache.Buscada = true;
      cache.Achou = CotacaoNoMes(c, FCodigoMoeda, d, cache.Valor, cache.Data);
    }
    if (!cache.Achou) return;
    q = cache.Valor;
    dataCotacao = cache.Data;
    if (q == 0) {
      AbortarCotacaoZero(dataCotacao);
      return;
    }
    compor(q);
    if (c.FUtilMemCalc) {
      pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
      m.AddMemCalc(0, "Cotação Período: " + pl::DateToStr(d), q, 0, m.IdCotacaoMes, pl::tnMCTpValor, 1, 1);
    }
  };
  if (FDiaConversao == 4 || FDiaConversao == 5) {
    const bool composto = FDiaConversao == 5;
    for (pl::TDateTime d = mesValor; d < FCompetFinal; d = pl::IncMonth(d))
      aplicar(d, [&](double q) { f = composto ? pl::RoundValor(f * (1 + q), 4) : f + q; });
    return f;
  }
  for (pl::TDateTime d = pl::IncMonth(pl::StartOfTheMonth(c.FCompet), -1); d >= mesValor; d = pl::IncMonth(d, -1)) {
    aplicar(d, [&](double q) { f *= 1 + q / 100; });
    if (d == mesValor && pl::RoundValor(f, 5) < 1) f = 1;
  }
  return pl::RoundValor(f, 5);
}

// ---- Months whose twelfths are lost ------------------------------------------------------------

const std::vector<pl::TDateTime>& TmoxOBaseMedias::CalcularPerdaDeAvosReducaoSuspensao(pl::TDateTime ACompetInicial,
                                                                                       pl::TDateTime ACompetFinal) {
  FListaPerdaDeAvosReducaoSuspensao.clear();
  CalcularPerdaDeAvosReducaoSuspensao13(ACompetInicial, ACompetFinal);
  CalcularPerdaDeAvosReducaoSuspensaoFerias(ACompetInicial, ACompetFinal);
  return FListaPerdaDeAvosReducaoSuspensao;
}

namespace {

const char* const kTiposSitPerdeAvo[] = {"02", "03", "04", "05", "06", "08", "09", "10", "11",
                                         "14", "19", "24", "26", "27", "47", "48", "99"};

bool TipoSitPerdeAvo(const std::string& t) {
  for (const char* x : kTiposSitPerdeAvo)
    if (t == x) return true;
  return false;
}

// Walks the employee's rows of a cursor ordered by company, contract, start.
template <class F>
void PercorrerDoFuncionario(TCalculoContainer& c, const std::unique_ptr<pl::TnClientDataSet>& ds, F&& fn) {
  if (Vazio(ds)) return;
  if (!container_busca::Localizar(*ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) {
    ds->LimparBuffers();
    return;
  }
  for (; !ds->Eof() && ds->Fields(0)->AsLargeInt() == c.FCodigoEmpresa &&
         ds->Fields(1)->AsLargeInt() == c.FCodigoFuncContr;
       ds->Next())
    fn(*ds);
  ds->LimparBuffers();
}

bool ConsideraReducao(TCalculoContainer& c) {
  auto& cfg = c.FcurCfgEmpresaMox;
  if (Vazio(cfg)) return false;
  pl::TField* emp = cfg->FindField("CODIGOEMPRESA");
  if (emp && emp->AsLargeInt() != c.FCodigoEmpresa) cfg->Locate("CODIGOEMPRESA", pl::Variant(c.FCodigoEmpresa));
  pl::TField* f = cfg->FindField("CONSIDERAREDUCAO13MEDIA");
  return f && !f->IsNull() && pl::Trim(f->AsString()) == "0";
}

}  // namespace

void TmoxOBaseMedias::CalcularPerdaDeAvosReducaoSuspensao13(pl::TDateTime ACompetInicial, pl::TDateTime ACompetFinal) {
  const int tipo = C().FCodigoTipoCalc;
  const bool de13 = tipo == 20 || tipo == 21 || tipo == 23;
  const bool aplica = de13 || tipo == 60 || tipo == 61 ||
                      ((tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7) && CompetenciaEhDezembro());
  if (!aplica || (de13 && !EhMediaEstruturas13Salario())) return;
  PercorrerPerdaDeAvos(ACompetInicial, ACompetFinal);
}

void TmoxOBaseMedias::PercorrerPerdaDeAvos(pl::TDateTime ACompetInicial, pl::TDateTime ACompetFinal) {
  int perdidos = 0;
  TCalculoContainer& c = C();
  const bool reducao = ConsideraReducao(c);
  const int minimo = Sindicato(snDiasMinimoAvo);
  for (pl::TDateTime d = pl::StartOfTheMonth(ACompetInicial); d < ACompetFinal; d = pl::IncMonth(d)) {
    const pl::TDateTime fim = pl::DateOf(pl::EndOfTheMonth(d));
    // The month's own days of work, as its twelfth counts them (a February
    // of 28 days with 14 days of leave keeps 14).
    int k = pl::DayOf(fim);
    const int k0 = k;
    // The days of a stretch inside the month, from its start to its end.
    auto descontar = [&](pl::TDateTime inicio, pl::TDateTime termino) {
      const pl::TDateTime de = inicio > d ? inicio : d;
      const pl::TDateTime ate = termino > 0 && termino <= fim ? termino : fim;
      k -= DiasEntre(de, ate);
    };
    PercorrerDoFuncionario(c, c.FcurAfastTempoServ, [&](pl::TnClientDataSet& a) {
      const pl::TDateTime s = DataCampo(a, "DATAAFAST") + a.FieldByName("DIASLICMEDICA")->AsInteger();
      const pl::TDateTime termino = DataCampo(a, "DATATERMINO");
      if (!Marcado(a.FindField("AVOSUP15DIAS13")) && TipoSitPerdeAvo(pl::Trim(a.FieldByName("TIPOSIT")->AsString())) &&
          Marcado(a.FindField("CONSIDERAAVO13MEDIA")) && fim >= s && (termino == 0 || termino >= d))
        descontar(s, termino);
    });
    if (k >= 15 || k == k0)
      PercorrerDoFuncionario(c, c.FcurMediasReducao, [&](pl::TnClientDataSet& r) {
        const pl::TDateTime s = DataCampo(r, "DATAINICIAL");
        const pl::TDateTime termino = DataCampo(r, "DATAFINAL");
        if (reducao && fim >= s && (termino == 0 || termino >= d)) descontar(s, termino);
      });
    if (k < minimo) {
      FListaPerdaDeAvosReducaoSuspensao.push_back(d);
      ++perdidos;
    }
  }
  if (perdidos > 0) {
    // Counts stop at zero: a byte that wrapped round would count every month again.
    FMesesMedia = static_cast<std::uint8_t>(std::max(0, FMesesMedia - perdidos));
    FDivisorEncontrado -= perdidos;
    FMaior = static_cast<std::uint8_t>(std::max(0, GetMaior() - perdidos));
  }
}

void TmoxOBaseMedias::CalcularPerdaDeAvosReducaoSuspensaoFerias(pl::TDateTime ACompetInicial,
                                                                pl::TDateTime ACompetFinal) {
  const int tipo = C().FCodigoTipoCalc;
  if (tipo != tncfFerias && tipo != tncfFeriasColet) return;
  PercorrerPerdaDeAvos(ACompetInicial, ACompetFinal);
}

bool TmoxOBaseMedias::MesPerdeuAvos(pl::TDateTime ACompet) const {
  const pl::TDateTime mes = pl::StartOfTheMonth(ACompet);
  for (pl::TDateTime d : FListaPerdaDeAvosReducaoSuspensao)
    if (pl::StartOfTheMonth(d) == mes) return true;
  return false;
}
