/*
 * Chooses which vacation receipts feed an hour average, loads their vectors, and dispatches the
 * event's structure code to a numbered calculation row. CarregarDadosMedia takes the window
 * settings from the union or from its exception; CalcularTipo points FDadosFerias at a receipt
 * before each CarregarVetor that depends on one; ExecutarInterno then finds the row through
 * LinhaEntrada and runs the closing steps. FDadosFerias, FRecibosRescisao and FDivisorEncontrado
 * carry the state between these steps. The receipt and discount rules are function members, set in
 * the constructor.
 */
#include "wagecore/averages/nmoxOProcedBaseMediaHora.h"

#include <cmath>
#include <map>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/RegrasRecibosFerias.h"

namespace {

constexpr int snRescisaoReciboAnterior = 5;
constexpr int snMesesMediaHora = 6;
// The union cursor has the divisor before the larger-months value, while the exception detail has
// them the other way round, in columns 4 and 3.
constexpr int snDivMediaHora = 7;
constexpr int snMaiorMediaHora = 8;
constexpr int snTipoMediaHoraExt = 9;
constexpr int snPagaMediaAdto13 = 11;
constexpr int snDiasMinimoPerAquisRescisao = 81;
constexpr int snDesconsMenorHora = 103;
constexpr int snTipoMediaAdicNoturno = 117;

bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

int Numero(const std::string& e, std::size_t inicio) {
  if (e.size() < inicio + 2) return 0;
  const char a = e[inicio], b = e[inicio + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

int ColunaInt(const std::unique_ptr<pl::TnClientDataSet>& ds, int coluna) {
  if (Vazio(ds) || coluna >= ds->FieldCount() || ds->Fields(coluna)->IsNull()) return 0;
  return ds->Fields(coluna)->AsInteger();
}

// Built once, on first use. Several codes may share a row; should a code be listed twice, emplace
// would keep the first row.
const std::map<std::string, int>& TabelaDespacho() {
  static const std::map<std::string, int> t = [] {
    std::map<std::string, int> m;
    const std::pair<int, std::vector<const char*>> linhas[] = {
        {1, {"02.01.11.04"}}, {2, {"02.02.11.04"}}, {3, {"02.04.11.04"}}, {4, {"02.05.11.04"}},
        {5, {"02.05.11.05"}}, {6, {"02.08.11.04"}}, {7, {"02.10.11.04"}}, {8, {"02.11.11.04", "02.13.11.04"}},
        {9, {"03.01.08.01", "03.01.09.01"}}, {10, {"03.01.11.04"}}, {11, {"03.02.11.04"}}, {12, {"03.03.11.04"}},
        {13, {"04.01.11.04"}}, {14, {"04.02.11.04"}}, {15, {"04.04.11.04"}}, {16, {"04.05.11.04"}},
        {17, {"04.07.11.04"}}, {18, {"05.02.11.04"}}, {19, {"05.03.11.04"}}, {20, {"05.08.11.04"}},
        {21, {"05.09.11.04"}}, {22, {"05.10.11.04"}}, {23, {"05.11.11.04"}}, {24, {"05.12.11.04"}},
        {25, {"05.13.11.04"}}, {26, {"05.14.11.04"}}, {27, {"05.15.11.04"}}, {28, {"05.17.11.04"}},
        {29, {"05.18.11.04"}}, {30, {"05.19.11.04"}}, {31, {"05.20.11.04"}}, {32, {"05.21.11.04"}},
        {33, {"03.02.08.01", "03.02.09.01"}}, {34, {"04.01.08.01", "04.01.09.01"}},
        {35, {"04.02.08.01", "04.02.09.01"}}, {36, {"04.05.08.01", "04.05.09.01"}},
        {37, {"04.07.08.01", "04.07.09.01"}}, {38, {"04.04.08.01", "04.04.09.01"}},
        {39, {"05.12.08.01", "05.12.09.01"}}, {40, {"05.13.08.01", "05.13.09.01"}},
        {41, {"05.15.08.01", "05.15.09.01"}}, {42, {"05.21.08.01", "05.21.09.01"}},
        {43, {"05.14.08.01", "05.14.09.01"}}, {44, {"05.02.08.01", "05.02.09.01"}},
        {45, {"05.03.08.01", "05.03.09.01"}}, {46, {"05.08.08.01", "05.08.08.02", "05.08.09.01", "05.08.09.02"}},
        {47, {"05.09.08.01", "05.09.09.01"}}, {48, {"05.10.08.01", "05.10.09.01"}},
        {49, {"05.11.08.01", "05.11.09.01"}}, {50, {"05.17.08.01", "05.17.09.01"}},
        {51, {"05.18.08.01", "05.18.09.01"}}, {52, {"05.19.08.01", "05.19.09.01"}},
        {53, {"05.20.08.01", "05.20.09.01"}}, {54, {"01.01.08.04", "01.01.09.04"}},
    };
    for (const auto& [n, codigos] : linhas)
      for (const char* c : codigos) m.emplace(c, n);
    return m;
  }();
  return t;
}

// Rows of the night-additional family.
bool LinhaNoturna(int linha) {
  return (linha >= 1 && linha <= 8) || (linha >= 10 && linha <= 32);
}

}  // namespace

TmoxOProcedBaseMediaHora::TmoxOProcedBaseMediaHora() {
  // The rules look up Container at call time, and a replacement assigned to a member takes effect
  // in the methods below.
  FReciboFeriasVencido = [this](const TDadosFerias& r) { return regras_proced::ReciboFeriasVencido(*Container, r); };
  FReciboFeriasInd = [this](const TDadosFerias& r) { return regras_proced::ReciboFeriasInd(*Container, r); };
  FHeBaseProced90 = [this](int e) { return regras_proced::HeBaseProced90(*Container, e); };
  FDescontarValoresJaPagos13 = [this](int e) { return DescontarValoresJaPagos13(e); };
}

bool TmoxOProcedBaseMediaHora::SindicatoPagaMediaAdto13() const { return Sindicato(snPagaMediaAdto13) == 1; }
bool TmoxOProcedBaseMediaHora::EhMediaTipoAdicNoturno() const { return Sindicato(snTipoMediaAdicNoturno) == 2; }

// An exception replaces the union's settings as a whole: a column left blank there reads as 0 and
// does not fall back to the union. The 13th salary rule is applied only on the union path.
void TmoxOProcedBaseMediaHora::CarregarDadosMedia() {
  TmoxOBaseMedias::CarregarDadosMedia();
  const TCalculoContainer& c = *Container;
  if (!TemExcecao()) {
    FMesesMedia = static_cast<std::uint8_t>(Sindicato(snMesesMediaHora));
    FDivisorEncontrado = Sindicato(snDivMediaHora);
    FMaior = static_cast<std::uint8_t>(Sindicato(snMaiorMediaHora));
    SetTipoMediaHoraExt(static_cast<std::uint8_t>(Sindicato(snTipoMediaHoraExt)));
    // Only the text "1" turns the flag on; blanks around it are ignored.
    FDesconsMenorValor = pl::Trim(SindicatoTexto(snDesconsMenorHora)) == "1";
    RegraMedia13SemSindicato();
    return;
  }
  const auto& det = c.FcurSindExcecaoMediaDet;
  const auto& exc = c.FcurSindExcecaoMedia;
  FMesesMedia = static_cast<std::uint8_t>(ColunaInt(det, 2));
  FDivisorEncontrado = ColunaInt(det, 4);
  FMaior = static_cast<std::uint8_t>(ColunaInt(det, 3));
  SetTipoMediaHoraExt(static_cast<std::uint8_t>(ColunaInt(exc, 5)));
  FDesconsMenorValor = !Vazio(exc) && pl::Trim(exc->Fields(6)->AsString()) == "1";
}

bool TmoxOProcedBaseMediaHora::DesconsiderarMenorValorProporcional() {
  const TCalculoContainer& c = *Container;
  int meses, maior, divisor;
  if (!TemExcecao()) {
    meses = Sindicato(snMesesMediaHora);
    maior = Sindicato(snMaiorMediaHora);
    divisor = Sindicato(snDivMediaHora);
  } else {
    meses = ColunaInt(c.FcurSindExcecaoMediaDet, 2);
    maior = ColunaInt(c.FcurSindExcecaoMediaDet, 3);
    divisor = ColunaInt(c.FcurSindExcecaoMediaDet, 4);
  }
  // With 12, 12 and 12 the answer is false whatever divisor was found. With 12, 6 and 12 it is
  // true once FDivisorEncontrado differs from 12, for example 8 after an adjustment.
  if (meses == maior && maior == divisor) return false;
  return divisor != FDivisorEncontrado;
}

void TmoxOProcedBaseMediaHora::CalcularTipo(int E, int B, int T, std::int8_t S) {
  TCalculoContainer& c = *Container;
  const std::string estrutura = GetEstruturaEvento();
  if (E == B) {
    FCodigoEstrut1 = estrutura;
    FValorCalculo1 = Vazio(c.FcurEvento) ? 0 : c.FcurEvento->Fields(6)->AsFloat();
  } else if (!Vazio(c.FcurEventoBase)) {
    FCodigoEstrut1 = c.FcurEventoBase->Fields(4)->AsString();
    FValorCalculo1 = c.FcurEventoBase->Fields(5)->AsFloat();
  }
  // Other kinds need no receipt choice, but the divisor must still be refreshed after the load.
  if (T != 61 && T != 62) {
    TmoxOProcedBase::CalcularTipo(E, B, T, S);
    FDivisor = static_cast<std::uint8_t>(FDivisorEncontrado & 0xFF);
    return;
  }
  FEstrut12 = static_cast<std::uint8_t>(Numero(estrutura, 0));
  FEstrut45 = static_cast<std::uint8_t>(Numero(estrutura, 3));
  FDadosFerias = nullptr;
  int escolhido = -1;
  FRecibosRescisao = 0;
  const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
  auto& recibos = c.FDadosFeriasRecibo;
  for (std::size_t i = 0; i < recibos.size(); ++i) {
    FDadosFerias = recibos[i].get();
    // There is no break, so the last receipt of type 1 or 2 wins; it is put back in FDadosFerias
    // after the loop.
    if (FEstrut12 == 3 && (FDadosFerias->TipoRecibo == 1 || FDadosFerias->TipoRecibo == 2)) escolhido = int(i);
    // Overdue vacation in a termination loads one vector per receipt, with FDadosFerias pointing
    // at it; the count is later used to share the result.
    if (FEstrut12 == 5 && FReciboFeriasVencido(*FDadosFerias) && rescisao && FEstrut45 == 10) {
      ++FRecibosRescisao;
      CarregarVetor(E, B, T, S);
    }
  }
  const bool feriasRescisao = FEstrut45 == 11 || FEstrut45 == 19 || FEstrut45 == 20;
  // FDadosFerias is the last receipt here and is null when there are none, so the empty test must
  // stay ahead of the type tests.
  if (FEstrut12 == 5 && !recibos.empty() &&
      (FDadosFerias->TipoRecibo == 3 || (FDadosFerias->TipoRecibo == 7 && c.FCalculandoResilicao)) && feriasRescisao &&
      rescisao) {
    escolhido = int(recibos.size()) - 1;
    FRecibosRescisao = 1;
    // An indemnified last receipt gives way to the one before it, if there is one.
    if (FReciboFeriasInd(*FDadosFerias) && escolhido > 0) {
      --escolhido;
      FDadosFerias = recibos[std::size_t(escolhido)].get();
    }
    const auto& r = c.curRescisao;
    pl::TDateTime limite = 0;
    int diasCol5 = 0;
    if (!Vazio(r)) {
      limite = pl::DateOf(r->Fields(9)->AsDateTime()) + r->Fields(43)->AsInteger() +
               (r->Fields(37)->AsInteger() == 2 ? 1 : 0);
      diasCol5 = r->Fields(5)->AsInteger();
    }
    // Without a termination row limite stays 0, so the distance runs to thousands of days and a
    // short minimum is not triggered.
    const int dias = int(std::fabs(limite - FDadosFerias->DataInicialPerAquis));
    if (recibos.size() > 1 &&
        (dias < Sindicato(snDiasMinimoPerAquisRescisao) ||
         (Sindicato(snRescisaoReciboAnterior) == 1 && diasCol5 > 0 && estrutura.compare(0, 5, "05.20") == 0 &&
          !GetGerouEventoPropor())))
      FDadosFerias = recibos[std::size_t(escolhido > 0 ? escolhido - 1 : 0)].get();
    CarregarVetor(E, B, T, S);
  }
  // The fallback served only the load; from here on the chosen receipt is current again.
  if (escolhido >= 0) FDadosFerias = recibos[std::size_t(escolhido)].get();
  // Structures 05 with 10, 11, 19 or 20 load only under the conditions above, so they are kept out
  // here to avoid counting twice.
  if (FEstrut12 != 5 || !(FEstrut45 == 10 || feriasRescisao)) CarregarVetor(E, B, T, S);
  FDivisor = static_cast<std::uint8_t>(FDivisorEncontrado & 0xFF);
}

// A code missing from the table gets row 55 if it starts with "02" and 0 otherwise.
int TmoxOProcedBaseMediaHora::LinhaDespacho(const std::string& AEstrutura) {
  const auto& t = TabelaDespacho();
  if (auto it = t.find(AEstrutura); it != t.end()) return it->second;
  return AEstrutura.compare(0, 2, "02") == 0 ? 55 : 0;
}

int TmoxOProcedBaseMediaHora::LinhaEntrada(const std::string& AEstrutura) const {
  const int linha = LinhaDespacho(AEstrutura);
  if (!LinhaNoturna(linha)) return linha;
  bool entra = EhMediaTipoAdicNoturno();
  if (linha == 13) entra = entra && SindicatoPagaMediaAdto13();
  if (entra) return linha;
  return linha <= 8 ? 55 : 0;
}

bool TmoxOProcedBaseMediaHora::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  BasePack().FPegarAvosCalculado();
  FHorasDiurnas = 0;
  FHorasNoturnas = 0;
  const double vc = Vazio(c.FcurEvento) ? 0 : c.FcurEvento->Fields(6)->AsFloat();
  FValorCalculo = vc != 0 ? vc / 100 : 1;
  // Set again for each event, before the row runs, because the test after CalcularLinha reads it.
  FDescontar13 = true;
  FUltimaLinha = LinhaEntrada(GetEstruturaEvento());
  // Row 0 calculates nothing, yet the closing steps below still run.
  if (FUltimaLinha > 0) CalcularLinha(FUltimaLinha, ACodigoEvento);
  // Rows 13 and 34 hold the 04.01 codes. When the discount of amounts already paid answers false,
  // the event ends without the added value or the proportional vacation.
  if ((FUltimaLinha == 13 || FUltimaLinha == 34) && FDescontar13 && !FDescontarValoresJaPagos13(ACodigoEvento))
    return true;
  IntegraValorAcrescentar(ACodigoEvento);
  if (!FHeBaseProced90(ACodigoEvento)) BasePack().FCalcularPropFerias(ACodigoEvento);
  // Comes after the steps that can still change the value, so a base is kept only beside an
  // amount.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  if (c.FUtilMemCalc && GetResultadoValor() > 0) SetTpVlrBase(pl::tnMCTpHora);
  return true;
}
