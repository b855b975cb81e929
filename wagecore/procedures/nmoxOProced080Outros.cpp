// Procedure 080: INSS of earlier terminations, vacation, intermittent work,
// complementary payrolls, other contracts and multiple employment. Each
// answers its neutral value where its case is absent; the cases still to be
// built raise instead of answering a made-up value.
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/nmoxOProced080.h"

using namespace container_linhas;
using namespace campos_cursor;

namespace {
constexpr int kTcFlagFerias = 3;         // contract type: CALCULAINSS (no INSS, no vacation difference)
constexpr int kEventoINSSFerias = 11;    // event table: INSS on vacation
constexpr int kPerDissidioCodigo = 1;    // collective-agreement periods: period code
constexpr int kEventoCodigo = 1;         // event table: event code
constexpr int kEventoEstrut = 3;         // event table: structure
constexpr int kReciboInicio = 4;         // vacation receipt: its start date
// Codes looked up through GetEvento: the first supplies its base, the other two their amounts, in
// the two vacation calculations below.
constexpr int kBaseFerias = 13955, kDiferencasFerias = 13980, kDevolverDifFerias = 14003;

bool Um(int v, std::initializer_list<int> l) {
  for (int x : l)
    if (v == x) return true;
  return false;
}
bool Prefixo(const std::string& s, const std::string& p) { return !p.empty() && s.rfind(p, 0) == 0; }
}  // namespace

// ---- Earlier terminations -------------------------------------------------------

namespace {
// Termination events: positions of the columns read here.
constexpr int reEmpresa = 0, reContrato = 1, reComplementar = 2, reEstrut = 3, reBase = 6, reValor = 8,
              reTipoRescisao = 15;
constexpr int kRescTipoCodigo = 41;  // termination: its type code
constexpr int kFuncCpf = 47;         // employee: CPF
constexpr int kFuncCategESocial = 46;  // employee: eSocial category
// Integral 13th-salary INSS of the CPF: positions of the columns read here.
constexpr int diEmpresa = 0, diContrato = 1, diCpf = 2, diOrdem = 5, diCategoria = 6, diValor = 8,
              diEstrut = 9;

// Walks the termination rows of the employee (company and contract).
template <class F>
void PercorrerRescisaoFuncionario(TCalculoContainer& c, F&& f) {
  auto& re = c.curRescisaoEvento;
  // Localizar puts the cursor on the first row of the contract and the loop stops at the first row
  // of another one, so rows of one contract must lie together. The callbacks read this same cursor
  // and must not move it.
  if (!container_busca::Localizar(re, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) return;
  for (; !re->Eof() && Int(re, reEmpresa) == c.FCodigoEmpresa && Int(re, reContrato) == c.FCodigoFuncContr;
       re->Next())
    f(*re);
}
}  // namespace

// Sums base and amount of the 98.02.01 events of the contract. With no matching row, both stay
// zero.
TnValorCalc TmoxOProced080::GetINSSRescisao() {
  TCalculoContainer& c = *Container;
  TnValorCalc r{};
  PercorrerRescisaoFuncionario(c, [&](pl::TnClientDataSet&) {
    // Rows count when their complementary number is below the current one: while number 2 is
    // calculated, rows 0 and 1 are summed and row 2 is left out, so a calculation never sums its
    // own rows.
    if (Int(c.curRescisaoEvento, reComplementar) >= c.FRescisaoComplementar) return;
    if (!Prefixo(Texto(c.curRescisaoEvento, reEstrut), "98.02.01")) return;
    r.BaseCalculo += Num(c.curRescisaoEvento, reBase);
    r.Valor += Num(c.curRescisaoEvento, reValor);
  });
  return r;
}

// Looks for the same rows as GetINSSRescisao, but needs one with an amount above zero. Outside a
// complementary termination, or when the current termination has type code 4, the answer is false
// before any row is read.
bool TmoxOProced080::ExisteEventoINSSNaRescisaoAnterior() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfRescisaoCompl || Int(c.curRescisao, kRescTipoCodigo) == 4) return false;
  bool existe = false;
  PercorrerRescisaoFuncionario(c, [&](pl::TnClientDataSet&) {
    if (Int(c.curRescisaoEvento, reComplementar) < c.FRescisaoComplementar &&
        Prefixo(Texto(c.curRescisaoEvento, reEstrut), "98.02.01") && Num(c.curRescisaoEvento, reValor) > 0)
      existe = true;
  });
  return existe;
}

// Adjusts the current result and the base of FEventoINSSRescAnt in place, so a second call would
// apply the adjustments again. The return value says whether the current termination has type code
// 4, not whether something was deducted.
bool TmoxOProced080::DescontaRescisoesComplementares() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfRescisaoCompl || !GetRescComplMesDif()) return false;
  const bool tipo4 = Int(c.curRescisao, kRescTipoCodigo) == 4;
  auto& re = c.curRescisaoEvento;
  // With the cursor closed nothing is adjusted, but the caller still learns the type.
  if (!container_busca::Aberto(re)) return tipo4;
  const std::string estrut = GetEstruturaEvento();
  TDadosEvento* anterior = FEventoINSSRescAnt;
  double O = 0, B = 0;
  // This pass reads the whole table from the start and filters by contract itself, so it does not
  // depend on row order.
  for (re->First(); !re->Eof(); re->Next()) {
    if (Int(re, reEmpresa) != c.FCodigoEmpresa || Int(re, reContrato) != c.FCodigoFuncContr) continue;
    // Rows are excluded by equality with the current number, whereas GetINSSRescisao takes lower
    // numbers.
    if (Int(re, reComplementar) == c.FRescisaoComplementar) continue;
    const std::string s = Texto(re, reEstrut);
    const double valor = Num(re, reValor);
    const int tipoResc = Int(re, reTipoRescisao);
    // For a termination of type 4 the rows matched are those of FEstrutOutro, and their amounts,
    // not their bases, are gathered to reduce the result base.
    if (tipo4) {
      if (s != FEstrutOutro) continue;
      O += valor;
      // Amounts are subtracted from the earlier event's base, so it moves downwards as rows are
      // found. Rows of type 1 leave it untouched, and a null event simply skips this bookkeeping.
      if (tipoResc != 1 && anterior) anterior->Base -= valor;
    } else if (s == estrut) {
      // Under the event's own structure, a type 4 row takes its base out of the result, while a
      // row of another type adds its amount to the result.
      if (tipoResc == 4) {
        B += Num(re, reBase);
        if (anterior) anterior->Base -= valor;
      } else {
        SetResultadoValor(GetResultadoValor() + valor);
        if (tipoResc != 1 && anterior) anterior->Base -= valor;
      }
    }
  }
  // One of O and B is zero here, because tipo4 does not change during the loop. With a result base
  // of 3000 and type 4 rows whose bases total 500, the base becomes 2500.
  SetResultadoBase(GetResultadoBase() - O - B);
  // Rounding to two places first keeps a floating-point remainder such as 0.001 from producing a
  // memory line.
  if (c.FUtilMemCalc && anterior && pl::RoundValor(anterior->Base, 2) != 0) {
    auto& m = *pl::MemCalc();
    m.AddMemCalc(0, std::to_string(GetCodigoEvento()) + " - INSS Pago em Rescisões Complementares Anteriores",
                 anterior->Base, 2, FIDMemCalcINSSRescAnt, GetTpVlrBase(), 1, 1);
  }
  return tipo4;
}

// Sums column AColuna over the rows of the employee's CPF, which may belong to several contracts.
// AOutros set to true leaves out the contract being calculated, so the sum covers the others
// alone.
double TmoxOProced080::GetInformacaoDescimoTerceiroIntegral(int AColuna, bool AOutros) {
  TCalculoContainer& c = *Container;
  if (c.FCalculandoExcecaoMedia || c.FCodigoTipoCalc == 21) return 0;
  auto& ds = c.FcurMultVinculoINSSDecimoTerceiroSalIntegral;
  const std::string cpf = Texto(c.FcurFuncionario, kFuncCpf);
  if (!container_busca::Localizar(ds, {pl::Variant(cpf)})) return 0;
  const std::string categoria = Texto(c.FcurFuncionario, kFuncCategESocial);
  const std::string estrut = GetEstruturaEvento();
  // Without the cursor or the field the order is 0, and then rows with an order above 0 are not
  // counted.
  const int ordem = container_busca::Aberto(c.FcurFuncionario) && c.FcurFuncionario->FindField("ORDEMCALCULO")
                        ? CampoInt(*c.FcurFuncionario, "ORDEMCALCULO")
                        : 0;
  double r = 0;
  for (; !ds->Eof() && Texto(ds, diCpf) == cpf; ds->Next()) {
    // A row of another category or structure is passed over: later rows of
    // the CPF may still match, and missing them would withhold twice.
    if (Texto(ds, diCategoria) != categoria || Texto(ds, diEstrut) != estrut) continue;
    // With order 2, rows of order 1 and 2 count and a row of order 3 does not. The amount column
    // is tested even when AColuna asks for another one, so a row without a positive amount adds
    // nothing.
    if (Int(ds, diOrdem) > ordem || Num(ds, diValor) <= 0) continue;
    if (AOutros && Int(ds, diEmpresa) == c.FCodigoEmpresa && Int(ds, diContrato) == c.FCodigoFuncContr)
      continue;
    r += Num(ds, AColuna);
  }
  return r;
}

// Outside December the answer is 0 and the CPF rows are not read.
double TmoxOProced080::GetValoresINSSPagosDecimoTerceiroSalIntegral(bool AOutros) {
  return pl::MonthOf(FCompet) == 12 ? GetInformacaoDescimoTerceiroIntegral(diValor, AOutros) : 0;
}

// ---- Vacation ---------------------------------------------------------------------

double TmoxOProced080::GetValorINSSFerias() {
  // Works in two steps: find the event under structure 98.02.03, then add up that event's rows for
  // each receipt held in FDadosFeriasRecibo.
  TCalculoContainer& c = *Container;
  if (c.FDadosFeriasRecibo.empty()) return 0;
  auto& ev = c.FCloneCurEventoEstrut;
  if (!container_busca::Aberto(ev) || ev->IsEmpty()) return 0;
  // The search is approximate and may stop on a structure beyond the wanted branch, which is why
  // the prefix is checked again below before the row is used.
  if (!ev->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(std::string("98.02.03"))}) || ev->Eof()) return 0;
  const std::string estrut = Texto(ev, kEventoEstrut);
  if (!Prefixo(estrut, "98.02.03")) return 0;
  const int evento = Int(ev, kEventoCodigo);
  auto& fe = c.FcurFeriasEvento;
  double r = 0;
  for (const auto& recibo : c.FDadosFeriasRecibo) {
    const TDadosFerias& R = *recibo;
    // The key goes down to the receipt's start date and sequence. A receipt without such a row is
    // passed over and the remaining ones are still summed.
    if (!container_busca::Localizar(fe, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                         pl::Variant(estrut), pl::Variant(evento),
                                         pl::Variant::FromDate(R.DataInicialFerias), pl::Variant(R.SeqReciboFerias)}))
      continue;
    // The loop repeats the full key because Next can move on to another receipt or event, whose
    // amounts would otherwise be counted here.
    for (; !fe->Eof() && CampoInt(*fe, "CodigoEmpresa") == c.FCodigoEmpresa &&
           CampoInt(*fe, "CodigoFuncContr") == c.FCodigoFuncContr && CampoTexto(*fe, "CodigoEstrut") == estrut &&
           CampoInt(*fe, "CodigoEvento") == evento && CampoData(*fe, "DataInicialFerias") == R.DataInicialFerias &&
           CampoInt(*fe, "SeqReciboFerias") == R.SeqReciboFerias;
         fe->Next()) {
      // The original start date is not part of the search key, so rows that differ in it are
      // filtered out here.
      if (CampoData(*fe, "DataInicialFeriasORIG") != R.DataInicialFeriasOrig) continue;
      // For an amount of 300 on a receipt of 30 days with 10 in DiasMesFerias, the proportional
      // branch below adds 100; the other branch adds the full 300.
      const double valor = Campo(*fe, "ValorEvento");
      // A later parcel paid without a percentage counts whole; otherwise the
      // share of the receipt's vacation days inside the competence.
      if (R.SeqReciboFerias > 1 && R.PercentualReciboFerias <= 0)
        r += valor;
      else
        r += pl::Dividir(valor, R.DiasFerias) * R.DiasMesFerias;
    }
  }
  return r;
}

void TmoxOProced080::BuscarValorINSSFeriasParcUmTerco() {
  // Only a later parcel of a receipt has an earlier parcel's bonus to leave out.
  if (GetEstruturaEvento().substr(0, 8) != "98.02.03" || Container->FSeqReciboFerias <= 1) return;
  TCalculoContainer& c = *Container;
  const std::string estrut = "99.02.01.03.004";
  // The earlier parcel is recognised by having the same start date as the current receipt.
  const pl::TDateTime inicioRecibo = Data(c.curReciboFerias, kReciboInicio);
  auto& fe = c.FcurFeriasEvento;
  if (!container_busca::Localizar(fe, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                       pl::Variant(estrut)}))
    return;
  for (; !fe->Eof() && CampoInt(*fe, "CodigoEmpresa") == c.FCodigoEmpresa &&
         CampoInt(*fe, "CodigoFuncContr") == c.FCodigoFuncContr && CampoTexto(*fe, "CodigoEstrut") == estrut;
       fe->Next()) {
    const pl::TDateTime inicio = CampoData(*fe, "DataInicialFerias");
    if (!EhCompetencia(inicio) || inicio != inicioRecibo) continue;
    // The sequence must be exactly one lower: parcel 3 looks at parcel 2 and not at parcel 1.
    // Parcels with a percentage are left alone.
    if (Campo(*fe, "PercentualReciboFerias") > 0 || CampoInt(*fe, "SeqReciboFerias") != c.FSeqReciboFerias - 1)
      continue;
    // Works on the base already in the result, so that base has to be set beforehand. Each
    // matching row is subtracted, with no lower limit at zero.
    SetResultadoBase(GetResultadoBase() - Campo(*fe, "ValorEvento"));
  }
}

// Adds up the 98.02.01 amounts of the competence from the calculated events, scanning the whole
// table. A closed cursor gives 0.
double TmoxOProced080::GetValorINSSNormal() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurCalculoEvento;
  if (!container_busca::Aberto(ds)) return 0;
  // Calculation types 5 and 7 leave out rows of type 6; for other types those rows count.
  const bool complementar = Um(c.FCodigoTipoCalc, {5, 7});
  double r = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (!Prefixo(CampoTexto(*ds, "CodigoEstrut"), "98.02.01") || !EhCompetencia(CampoData(*ds, "Compet"))) continue;
    if (complementar && CampoInt(*ds, "CodigoTipoCalc") == 6) continue;
    r += Campo(*ds, "ValorEvento");
  }
  return r;
}

bool TmoxOProced080::EventoDiferencaFeriasIncideINSSFERIAS() {
  auto& ds = Container->FCloneCurEventoEstrut;
  if (!container_busca::Aberto(ds) || ds->IsEmpty()) return false;
  // As in GetValorINSSFerias, the approximate search needs the prefix check that follows. Both
  // methods move the same cloned cursor, and each searches afresh instead of relying on where it
  // was left.
  if (!ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(std::string("03.01.51.02"))}) || ds->Eof()) return false;
  if (!Prefixo(CampoTexto(*ds, "CODIGOESTRUT"), "03.01.51.02")) return false;
  // A null flag becomes 0 and so means no incidence; 1 is the single value accepted.
  return pl::VarToIntDef(ds->Fields(kEventoINSSFerias)->AsVariant(), 0) == 1;
}

namespace {
// An event that is not found counts as zero, so callers can add totals without checking for it
// first.
double TotalBase(TCalculoContainer& c, int codigo) {
  TDadosEvento* e = nullptr;
  return c.GetEvento(codigo, e) ? e->Base : 0;
}
double TotalValor(TCalculoContainer& c, int codigo) {
  TDadosEvento* e = nullptr;
  return c.GetEvento(codigo, e) ? e->Valor : 0;
}
}  // namespace

// Computes the INSS on the vacation total, takes off what vacation receipts and normal payroll
// already withheld, and keeps the rest as the result.
void TmoxOProced080::CalcularDiferencaINSSFerias() {
  if (GetEstruturaEvento().substr(0, 8) != "98.02.09") return;
  if (!Container->FTemFerias || !Bool(Container->FcurTipoContrato, kTcFlagFerias) ||
      !EventoDiferencaFeriasIncideINSSFERIAS())
    return;
  TCalculoContainer& c = *Container;
  // This call must come before PegarBaseCalculoINSS and PegarValorINSS, which read back the base
  // and the amount for the total passed here.
  CalcularFaixaEAliquotaINSS(TotalBase(c, kBaseFerias) + TotalValor(c, kDiferencasFerias), 0, 0);
  SetResultadoBase(PegarBaseCalculoINSS());
  const double inss = PegarValorINSS();
  const double ferias = GetValorINSSFerias();
  const double normal = GetValorINSSNormal();
  // With 500 due, 300 on vacation and 150 on normal payroll, 50 remains; with 400 due the value is
  // -50 and the result is cleared below. Truncation turns a difference such as -0.004 into zero,
  // which counts as not negative.
  const double valor = pl::TruncateValor(inss - (ferias + normal), 2);
  SetResultadoValor(valor);
  if (valor >= 0) return;
  // Nothing to withhold: the difference is only shown in the memory.
  if (c.FUtilMemCalc) {
    auto& m = *pl::MemCalc();
    m.AddMemCalc(0, "Vlr INSS ", inss, 1, m.IdValor, 1, 1, 1);
    m.AddMemCalc(0, "Vlr INSS Férias", ferias, 2, m.IdValor, 1, 1, 1);
    m.AddMemCalc(0, "Vlr INSS Normal Anterior", normal, 2, m.IdValor, 1, 1, 1);
    m.AddMemCalc(0, "Vlr INSS Férias", valor, 3, m.IdValor, 1, 1, 1);
  }
  // Base, amount and reference are cleared together, so the event does not keep a base or a rate
  // beside a zero amount.
  SetResultadoBase(0);
  SetResultadoValor(0);
  SetResultadoReferencia(0);
}

void TmoxOProced080::CalcularDevolucaoINSSFerias() {
  if (GetEstruturaEvento().substr(0, 8) != "96.01.06") return;
  if (!Container->FTemFerias || !Bool(Container->FcurTipoContrato, kTcFlagFerias) ||
      !EventoDiferencaFeriasIncideINSSFERIAS())
    return;
  TCalculoContainer& c = *Container;
  // The base is stored first because the bracket calculation on the next line reads it back from
  // the result.
  SetResultadoBase(TotalBase(c, kBaseFerias));
  CalcularFaixaEAliquotaINSS(GetResultadoBase(), 0, 0);
  // The amount is the total of event 14003, not one worked out from the bracket. Setting it last
  // makes it stand whatever the call above leaves in the result.
  SetResultadoValor(TotalValor(c, kDevolverDifFerias));
}

// ---- Intermittent work --------------------------------------------------------------

TnCalcInterm TmoxOProced080::ValorINSSIntermitente() {
  // Shared by the three methods below, which decide by calculation type, and in one case by
  // structure, whether it runs. When no row matches, base and amount are returned as zero.
  TCalculoContainer& c = *Container;
  TnCalcInterm r{};
  const std::string estrut = GetEstruturaEvento();
  auto& ie = c.FcurIntermitenteEvento;
  if (!container_busca::Localizar(ie, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                       pl::Variant(estrut)}))
    return r;
  for (; !ie->Eof() && CampoInt(*ie, "CodigoEmpresa") == c.FCodigoEmpresa &&
         CampoInt(*ie, "CodigoFuncContr") == c.FCodigoFuncContr && CampoTexto(*ie, "CodigoEstrut") == estrut;
       ie->Next()) {
    const pl::TDateTime compet = CampoData(*ie, "Compet");
    // Both dates are taken to the first of their month, so the day does not matter. A row with no
    // competence date is dropped.
    if (compet == 0 || pl::StartOfTheMonth(compet) != pl::StartOfTheMonth(c.FCompet)) continue;
    // Receipts paid before this one, or the same day under another convocation.
    const pl::TDateTime pgto = CampoData(*ie, "DataPgto");
    const int convocacao = CampoInt(*ie, "CodigoConvocacao");
    // Comparing the convocation on equal dates keeps the receipt being calculated from counting
    // itself as already paid.
    if (!(pgto < c.FDataPgto || (pgto == c.FDataPgto && convocacao != c.FcodigoConvocacao))) continue;
    const double base = Campo(*ie, "BaseEvento"), valor = Campo(*ie, "ValorEvento");
    // The base is replaced by each row while the amount accumulates: rows of 1000 with 80 and 1500
    // with 120 give a base of 1500 and an amount of 200.
    r.BaseCalculo = base;
    r.Valor += valor;
    if (c.FUtilMemCalc && valor > 0) {
      auto& m = *pl::MemCalc();
      m.AddMemCalc(0, std::to_string(CampoInt(*ie, "CodigoEvento")) +
                          " - INSS Pago, Cálculo Intermitente convocação = " + std::to_string(convocacao),
                   base, 1, m.IdBase, GetTpVlrBase(), 1, 1);
    }
  }
  return r;
}

TnCalcInterm TmoxOProced080::GetValorINSSIntermitente() {
  return Um(Container->FCodigoTipoCalc, {40, 41, 42}) ? ValorINSSIntermitente() : TnCalcInterm{};
}

// Same sum as GetValorINSSIntermitente, with the extra condition that the event lies under
// 98.02.04.
TnCalcInterm TmoxOProced080::GetValorINSSIntermitenteAcum() {
  if (GetEstruturaEvento().substr(0, 8) != "98.02.04" || !Um(Container->FCodigoTipoCalc, {40, 41, 42})) return {};
  return ValorINSSIntermitente();
}

TnCalcInterm TmoxOProced080::GetValorINSSIntermitenteRescisao() {
  return Container->FCodigoTipoCalc == tncfRescisao ? ValorINSSIntermitente() : TnCalcInterm{};
}

// ---- Complementary payroll behind a collective agreement ---------------------------

TrBaseValor TmoxOProced080::PegarDiferencaBaseNormalECompDissidioColet() {
  TrBaseValor r;
  TCalculoContainer& c = *Container;
  // Applies to calculation type 5; other types get the untouched initial value.
  if (c.FCodigoTipoCalc != 5 || !container_busca::Aberto(c.FcurCalculoEvento)) return r;
  auto& ds = *c.FcurCalculoEvento;
  const std::string estrut = GetEstruturaEvento();
  const int evento = GetCodigoEvento();
  // Tests the row the cursor is on at the moment of the call, so it ends each loop below as soon
  // as Next leaves the event and competence.
  auto mesmo = [&] {
    return CampoTexto(ds, "CodigoEstrut") == estrut && CampoInt(ds, "CodigoEvento") == evento &&
           CampoData(ds, "Compet") == FCompet;
  };
  // The first pass adds. The search key has no period, so the loop visits every period of the
  // event and picks the type 1 rows of FCodigoPerCalcCompl.
  if (container_busca::Localizar(ds, {pl::Variant(estrut), pl::Variant(evento), pl::Variant::FromDate(FCompet)}))
    for (; !ds.Eof() && mesmo(); ds.Next())
      if (CampoInt(ds, "CodigoPerCalculo") == c.FCodigoPerCalcCompl && CampoInt(ds, "CodigoTipoCalc") == 1) {
        r.Base += Campo(ds, "BaseEvento");
        r.Valor += Campo(ds, "ValorEvento");
      }
  auto& per = c.curPerCalculoDissidio;
  if (!container_busca::Aberto(per)) return r;
  // The second pass subtracts what each agreement period holds for the same event. With 2000 added
  // above and periods of 1500 and 300, a base of 200 is left.
  for (per->First(); !per->Eof(); per->Next()) {
    const int periodo = pl::VarToIntDef(per->Fields(kPerDissidioCodigo)->AsVariant(), 0);
    if (!container_busca::Localizar(ds, {pl::Variant(estrut), pl::Variant(evento), pl::Variant::FromDate(FCompet),
                                         pl::Variant(periodo)}))
      continue;
    // Here the period is part of the key and of the loop condition, and rows of any calculation
    // type are subtracted.
    for (; !ds.Eof() && mesmo() && CampoInt(ds, "CodigoPerCalculo") == periodo; ds.Next()) {
      r.Base -= Campo(ds, "BaseEvento");
      r.Valor -= Campo(ds, "ValorEvento");
    }
  }
  return r;
}

