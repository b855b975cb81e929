/*
 * Calculates the FGTS events, the structures under 98.01. An execution picks the base by the first
 * eight characters of the structure, mostly from one of the six amounts of accumulator 13998, and
 * then applies the contract type's rates or calculates the fine. A stored complementary result may
 * replace what was calculated before the additions and vacation proportions run. FMulta and
 * FDeposito hold state for a single execution and are cleared at its start. The split by cost
 * centre is a separate path that chooses its source event from the same structure number.
 */
#include "wagecore/procedures/nmoxOProced082.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/nmoxOProced082Apoio.h"
#include "wagecore/services/nmoxValidacoesContratoVerdeAmarelo.h"

using namespace container_linhas;
using namespace proced082;
using namespace campos_cursor;

namespace {

// Contract type: kind, FGTS switch and rates.
constexpr int tcTipoContr = 1, tcCalculaFGTS = 5, tcPercFGTS = 6, tcPercAdicFGTS = 7;
constexpr int fnOptanteFgts = 19, fnCategESocial = 46;
constexpr int evValorCalculo = 6;

// Accumulator behind nearly all bases here. The other one, 13999, gives the base of 98.01.11 only
// when the employee's category has the anticipation agreement.
constexpr int kAcumFGTS = 13998;
constexpr int kAcumFGTS13Grupo0410 = 13999;

bool Um(int v, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }

}  // namespace

namespace proced082 {

// Copies the six amounts out of the event. When the event does not exist the default struct is
// returned, so callers need no null check.
TValoresAcumulador Acumulador(TCalculoContainer& c, int codigo) {
  TValoresAcumulador r;
  TDadosEvento* e = nullptr;
  if (!c.GetEvento(codigo, e)) return r;
  r.Base = e->Base;
  r.Referencia = e->Referencia;
  r.Valor = e->Valor;
  r.DifBase = e->DiferencaBase;
  r.DifReferencia = e->DiferencaReferencia;
  r.DifValor = e->DiferencaValor;
  return r;
}

// Finds the first event whose structure begins with the text given, or 0. It also leaves
// FCloneCurEventoEstrut on the row found, which Complemento13Dezembro relies on.
int EventoDaEstrutura(TCalculoContainer& c, const std::string& estrut) {
  auto& ds = c.FCloneCurEventoEstrut;
  if (!container_busca::Aberto(ds) || ds->IsEmpty()) return 0;
  if (!ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(estrut)}) || ds->Eof()) return 0;
  // The approximate search can stop on a neighbouring structure, so the prefix has to be confirmed
  // before the code is accepted.
  return CampoTextoLimpo(ds, "CODIGOESTRUT").starts_with(estrut) ? CampoInt(ds, "CODIGOEVENTO") : 0;
}

std::string LinhaEvento(TCalculoContainer& c, int codigo) {
  std::string descr;
  if (container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(codigo)}))
    descr = CampoTextoLimpo(c.FCloneCurEvento, "DESCREVENTO");
  return std::to_string(codigo) + " - " + descr;
}

// Hands the calculation lines of one accumulator amount over to the current event, so that its
// base shows where it came from.
void MoverMemoriaAcumulador(TCalculoContainer& c, int codigo, int tipo) {
  if (!c.FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int id = m.GetIDByCodigoPeloTipoValor(codigo, tipo);
  // Without a source or a target there is nothing to move. When both are the same record, going on
  // would delete the lines of the event itself.
  if (id == 0 || m.IdEvento == 0 || id == m.IdEvento) return;
  m.TransferirDados(id, m.IdEvento);
  m.ExcluirMemCalculo(id);
}

}  // namespace proced082

// ---- One execution ----------------------------------------------------------------------------------

bool TmoxOProced082::CalcularEvento(int ACodigoEvento) {
  // The base class is called first, so its work is done during a provision too; the provision flag
  // only turns a refusal into an acceptance.
  return TmoxOProcedBase::CalcularEvento(ACodigoEvento) || Container->FCalculandoProvisao;
}

// True only for a termination whose row has EMITEGRFC set; a missing field counts as not set.
bool TmoxOProced082::EhRescisaoEEmiteGRFC() {
  TCalculoContainer& c = *Container;
  const pl::TField* f = CampoLinha(c.curRescisao, "EMITEGRFC");
  return CalculandoRescisao() && f != nullptr && f->AsBoolean();
}

// Runs one event from base to vacation proportions. Leaving early still returns true: an employee
// outside FGTS, or a structure that is not due, is a normal outcome and not an error.
bool TmoxOProced082::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (!Bool(c.FcurTipoContrato, tcCalculaFGTS) || !Bool(c.FcurFuncionario, fnOptanteFgts)) return true;
  // Cleared before the base is chosen, so that a fine or deposit of the previous event cannot
  // steer this one.
  FMulta = false;
  FDeposito.reset();
  const std::string estrut = GetEstruturaEvento().substr(0, 8);
  if (!EscolherBase(ACodigoEvento, estrut)) return true;
  // These three structures get their value, if any, while the base is chosen. Applying the rates
  // to them would overwrite it.
  if (!FMulta && estrut != "98.01.16" && estrut != "98.01.18" && estrut != "98.01.19")
    AplicarAliquotas(ACodigoEvento, estrut);
  if (FMulta)
    CalcularMulta();
  else
    AcumularRescisao(ACodigoEvento, estrut);
  // Has to follow the calculation, because it replaces base, reference and value, and precede the
  // additions, so that they act on the value read back.
  LeituraComplementar(ACodigoEvento);
  IntegraValorAcrescentar(ACodigoEvento);
  // An event without a positive value must not report a base. It comes before the vacation
  // proportions so that they see the corrected base.
  if (GetResultadoValor() <= 0) SetResultadoBase(0);
  if (!c.FUtilCalcProfNovo) {
    CalcularPropFerias(ACodigoEvento);
  } else {
    DistribuirEventoTipoAula(ACodigoEvento, {kAcumFGTS});
    CalcularPropFeriasTipoAula(ACodigoEvento);
  }
  return true;
}

// The type number must match the amount passed, as it selects the calculation lines to move: 1
// Base, 2 Referencia, 3 Valor, 4 DifBase, 5 DifReferencia, 6 DifValor.
double TmoxOProced082::BaseDoAcumulador(double AValor, int AAcumulador, int ATipo) {
  const double base = pl::RoundValor(AValor, 2);
  SetResultadoBase(base);
  MoverMemoriaAcumulador(*Container, AAcumulador, ATipo);
  return base;
}

// Decides whether the structure is due in this calculation and sets its base. False means not due,
// and ExecutarInterno then stops before rates, additions and proportions.
bool TmoxOProced082::EscolherBase(int ACodigoEvento, const std::string& AEstrut) {
  TCalculoContainer& c = *Container;
  const TValoresAcumulador a = Acumulador(c, kAcumFGTS);
  TnValidacoesContratoVerdeAmarelo va;
  va.SetCategoriaEsocial(Int(c.FcurFuncionario, fnCategESocial));
  const bool acordoVA = va.EhCategoriaVerdeAmareloComAcordoAntecipacao();
  const bool grfc = EhRescisaoEEmiteGRFC();
  const bool rescisao = CalculandoRescisao();
  const bool anoDif = EhAnoDiferente();
  const bool intermitente = CalculandoIntermitente();
  // Base of the 13th salary. If the reference rounds to zero and a tax filter is active, the
  // difference amount takes its place, together with its own calculation lines.
  const auto decimoTerceiro = [&] {
    if (pl::RoundValor(a.Referencia, 2) == 0 && c.FOpcoesFiltroImpostos > 0)
      BaseDoAcumulador(a.DifReferencia, kAcumFGTS, 5);
    else
      BaseDoAcumulador(a.Referencia, kAcumFGTS, 2);
  };

  // Under a GRFC the termination's deposits of the month and of the 13th
  // salary are the events of their GRFC structures; an event list without
  // one keeps the deposit in its monthly structure, as it is still due with
  // the termination (Lei 8.036/1990 art. 18 par. 1) and the fine counts it.
  const auto semEventoGRFC = [&](const char* estrutGRFC) { return !grfc || EventoDaEstrutura(c, estrutGRFC) == 0; };

  if (AEstrut == "98.01.01") {
    if (!semEventoGRFC("98.01.10")) return false;
    BaseDoAcumulador(a.Base, kAcumFGTS, 1);
  } else if (AEstrut == "98.01.03") {
    BaseDoAcumulador(a.Valor, kAcumFGTS, 3);
  } else if (AEstrut == "98.01.04") {
    // In the same year this structure is due unless a GRFC is issued. In a different year only an
    // intermittent calculation gets it, with or without GRFC.
    if (!((!anoDif && !grfc) || (anoDif && intermitente))) return false;
    decimoTerceiro();
  } else if (AEstrut == "98.01.17") {
    // Needs a different year, and then either no GRFC or an intermittent calculation.
    if (!((anoDif && !grfc) || (anoDif && intermitente))) return false;
    decimoTerceiro();
  } else if (AEstrut == "98.01.02") {
    BaseDoAcumulador(a.DifBase, kAcumFGTS, 4);
  } else if (AEstrut == "98.01.05") {
    if (!semEventoGRFC("98.01.11")) return false;
    BaseDoAcumulador(a.DifReferencia, kAcumFGTS, 5);
  } else if (AEstrut == "98.01.06") {
    if (!semEventoGRFC("98.01.14")) return false;
    BaseDoAcumulador(a.DifValor, kAcumFGTS, 6);
  } else if (AEstrut == "98.01.07") {
    // The fine exists only in a termination, and the anticipation agreement excludes it here.
    if (!rescisao || acordoVA) return false;
    BaseMulta();
  } else if (AEstrut == "98.01.10") {
    if (!grfc) return false;
    BaseDoAcumulador(a.Base, kAcumFGTS, 1);
  } else if (AEstrut == "98.01.11") {
    if (!grfc) return false;
    BaseDoAcumulador(acordoVA ? Acumulador(c, kAcumFGTS13Grupo0410).Base : a.DifReferencia, kAcumFGTS, 5);
    // Adds to the base, so it must come after BaseDoAcumulador, which sets the base anew.
    Complemento13Dezembro();
  } else if (AEstrut == "98.01.14") {
    // Refused only in a termination without GRFC; outside terminations the structure stays open.
    if (rescisao && !grfc) return false;
    BaseDoAcumulador(a.DifValor, kAcumFGTS, 6);
  } else if (AEstrut == "98.01.16") {
    if (c.FCodigoTipoCalc == tncfRescisaoCompl) AcumularDissidios();
  } else if (AEstrut == "98.01.18" || AEstrut == "98.01.19") {
    // Without the agreement nothing is set here, yet the event counts as accepted and the later
    // steps still run.
    if (acordoVA) VerdeAmarelo(AEstrut);
  } else if (!Um(std::atoi(AEstrut.substr(6, 2).c_str()), {8, 9, 12, 13, 15}) || !AEstrut.starts_with("98.01.")) {
    return false;
  }
  return true;
}

// ---- Rates ------------------------------------------------------------------------------------------

// The structures whose FGTS is the deposit of the month's remuneration in
// one calculation: the salary's (98.01.01) and the vacation's (98.01.03).
bool TmoxOProced082::EhDepositoDoMes(const std::string& AEstrut) {
  return AEstrut == "98.01.01" || AEstrut == "98.01.03";
}

// Company size selects the arithmetic: sizes 2, 5, 6 and 8 cut to cents, the other listed sizes
// round. At 8%, a base of 1000.70 gives 80.056, so 80.05 when cut and 80.06 when rounded.
void TmoxOProced082::AplicarAliquotas(int ACodigoEvento, const std::string& AEstrut) {
  TCalculoContainer& c = *Container;
  const int porte = c.GetPorteEmpresa();
  const double perc = Num(c.FcurTipoContrato, tcPercFGTS);
  const double adic = Num(c.FcurTipoContrato, tcPercAdicFGTS);
  const double base = GetResultadoBase();
  const bool trunca = Um(porte, {2, 5, 6, 8});
  // The additional rate belongs to the rounding sizes only, and to periods up to the end of 2006.
  const bool comAdicional = !trunca && c.FCompet <= pl::EncodeDate(2006, 12, 31);
  // A size in neither list leaves reference and value as they are.
  if (!trunca && !Um(porte, {1, 3, 4, 7, 9, 10, 11})) return;
  // The deposit of a base, cut or rounded once as the company size says.
  const auto deposito = [&](double b) {
    if (trunca) return pl::TruncateValor(b * perc / 100, 2);
    double v = pl::RoundOrTruncateValor(perc * b / 100, 2, pl::taArredondarPadrao);
    // Rounded apart from the main rate, so the total is the sum of two amounts already in cents
    // and can differ from rounding once at the combined rate.
    if (comAdicional) v += pl::RoundOrTruncateValor(adic * b / 100, 2, pl::taArredondarPadrao);
    return v;
  };
  SetResultadoReferencia(perc + (comAdicional ? adic : 0));
  // The month's deposit is the rate on the month's whole remuneration
  // (Lei 8.036/1990 art. 15), rounded once: the salary's FGTS and the
  // vacation's FGTS of the same calculation share it, and the event
  // calculated last takes the rounding difference.
  double anteriores = 0, baseAnterior = 0;
  if (EhDepositoDoMes(AEstrut))
    for (const auto& e : c.FEventoCalculado) {
      // The event itself is skipped, so that calculating it again does not deduct its own earlier
      // value.
      if (!e || e->CodigoEvento == ACodigoEvento || e->CodigoProced != 82) continue;
      if (!EhDepositoDoMes(e->CodigoEstrut.substr(0, 8)) || (e->Valor == 0 && e->Base == 0)) continue;
      anteriores += e->Valor;
      baseAnterior += e->Base;
    }
  // With cutting at 8%, a salary base of 1000.07 gives 80.00 and a vacation base of 500.09 alone
  // gives 40.00. Together 1500.16 gives 120.01, so the second event becomes 120.01 - 80.00 =
  // 40.01.
  const double valor =
      anteriores == 0 && baseAnterior == 0 ? deposito(base)
                                           : pl::RoundValor(deposito(baseAnterior + base) - anteriores, 2);
  // If the earlier events already hold more than the joint deposit, the remainder is negative and
  // the value stops at zero.
  SetResultadoValor(std::max(0.0, valor));
  // Left empty when the additional rate applies, because the value then mixes two rates.
  if (!comAdicional) FDeposito = std::max(0.0, valor);
  // The extra line explains why the value differs from the plain formula written below; in the
  // 40.01 case it shows 0.01.
  if (c.FUtilMemCalc && valor != deposito(base)) {
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    m.AddMemCalc(ACodigoEvento, "Diferença de arredondamento do FGTS do mês", valor - deposito(base), 1,
                 m.IdValor != 0 ? m.IdValor : m.IdEvento);
  }
  if (!c.FUtilMemCalc) return;
  const std::string p = pl::FloatToStr(perc), a = pl::FloatToStr(adic), b = pl::FloatToStr(base);
  if (comAdicional) {
    SetFormulaRefer("Campo Tipo Contrato (% FGTS) + Campo Tipo Contrato (% Adicional FGTS)");
    SetCalculoRefer(pl::FloatToStr(perc + adic));
    SetFormulaValor("(Campo Tipo Contrato (% FGTS) * Bs Calc / 100) + (Campo Tipo Contrato (% Adicional FGTS) * Bs Calc / 100)");
    SetCalculoValor("(" + p + " * " + b + " / 100) + (" + a + " * " + b + " / 100)");
  } else {
    SetFormulaRefer("Campo Tipo Contrato (% FGTS)");
    SetCalculoRefer(p);
    SetFormulaValor("(Campo Tipo Contrato (% FGTS) * Bs Calc / 100)");
    SetCalculoValor("(" + p + " * " + b + " / 100)");
  }
}

// ---- Verde Amarelo anticipation -----------------------------------------------------------------------

void TmoxOProced082::VerdeAmarelo(const std::string& AEstrut) {
  TCalculoContainer& c = *Container;
  const double perc = Num(c.FcurTipoContrato, tcPercFGTS);
  // Each amount is rounded, multiplied and cut by itself before being added, so the sums below are
  // made of whole cents. The base of these events is thus an FGTS amount and not a remuneration.
  const auto fgts = [perc](double v) { return pl::TruncateValor(pl::RoundValor(v, 2) * perc / 100, 2); };
  const TValoresAcumulador a = Acumulador(c, kAcumFGTS);
  const bool grfc = EhRescisaoEEmiteGRFC();
  double base = 0;
  if (AEstrut == "98.01.18") {
    if (grfc) {
      TDadosEvento* ferias = nullptr;
      c.EncontrarEvento(13968, ferias, true);
      base = fgts(a.Base) + fgts(a.DifBase) + fgts(ferias->Base);
    } else {
      base = fgts(a.Base) + fgts(a.Valor);
    }
  } else {
    // Reads values already calculated for other events, so 98.01.14 and 98.01.11 have to be
    // calculated before 98.01.19. A missing event counts as zero.
    const auto valorDaEstrutura = [&](const char* estrut) {
      const int ev = EventoDaEstrutura(c, estrut);
      TDadosEvento* e = nullptr;
      return ev != 0 && c.GetEvento(ev, e) ? e->Valor : 0.0;
    };
    if (grfc)
      base = valorDaEstrutura("98.01.14") + valorDaEstrutura("98.01.11");
    else
      base = fgts(a.Referencia);
  }
  const double refer = Num(c.FcurEvento, evValorCalculo);
  SetResultadoBase(base);
  SetResultadoReferencia(refer);
  // The reference is a percentage of the FGTS amount: a base of 96.03 with a reference of 20 gives
  // 19.206, cut to 19.20.
  SetResultadoValor(pl::TruncateValor(base * refer / 100, 2));
}

// The 13th salary of the year paid before a complementary termination of
// a December paid in the next year.
void TmoxOProced082::Complemento13Dezembro() {
  TCalculoContainer& c = *Container;
  // Applies when a December period is paid in another year and the payment does not fall in the
  // termination's own period.
  if (c.FCodigoTipoCalc != tncfRescisaoCompl || pl::MonthOf(c.FCompet) != 12 || DataPgtoRescComplNaCompetDaResc() ||
      pl::YearOf(c.FCompet) == pl::YearOf(c.FDataPgto))
    return;
  const int evento = EventoDaEstrutura(c, "04.03.01.01");
  auto& ds = c.FcurCalculoEvento;
  if (evento == 0 || !container_busca::Aberto(ds) || ds->IsEmpty()) return;
  // Reads the row on which EventoDaEstrutura has just left the cursor. Moving that cursor in
  // between would give the key below the wrong structure.
  const std::string estrut = CampoTextoLimpo(c.FCloneCurEventoEstrut, "CODIGOESTRUT");
  const int ano = pl::YearOf(c.FCompet);
  // Starts at the first of January of the period's year. The loop then stops at the first row of
  // another event or year, which needs the cursor ordered by structure, event and date.
  if (!ds->GotoKeyAproximado(pl::gkaMAIG,
                             {pl::Variant(estrut), pl::Variant(evento), pl::Variant::FromDate(pl::EncodeDate(ano, 1, 1))}))
    return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  for (; !ds->Eof() && CampoInt(ds, "CODIGOEVENTO") == evento &&
         pl::YearOf(CampoData(ds, "COMPET")) == ano;
       ds->Next()) {
    const double v = Campo(ds, "VALOREVENTO");
    SetResultadoBase(GetResultadoBase() + v);
    if (c.FUtilMemCalc) m.AddMemCalc(evento, LinhaEvento(c, evento), v, 1, m.IdEvento);
  }
}

// ---- Collective agreement ----------------------------------------------------------------------------

void TmoxOProced082::AcumularDissidios() {
  // Starts from zero and sums the agreement differences of the salary and 13th salary structures.
  // The result is final, as the rates are skipped for 98.01.16.
  TCalculoContainer& c = *Container;
  SetResultadoValor(0);
  SetResultadoBase(0);
  for (const char* estrut : {"98.01.01", "98.01.04", "98.01.17"}) {
    // The codes are collected before any accumulation, so the walk over the structure cursor is
    // finished when the other cursors start to move.
    std::vector<int> eventos;
    auto& ds = c.FCloneCurEventoEstrut;
    if (!container_busca::Aberto(ds) || ds->IsEmpty()) return;
    if (!ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(std::string(estrut))})) continue;
    for (; !ds->Eof() && CampoTextoLimpo(ds, "CODIGOESTRUT").find(estrut) != std::string::npos; ds->Next())
      eventos.push_back(CampoInt(ds, "CODIGOEVENTO"));
    for (int ev : eventos) {
      AcumularTipoIntegracao(2, ev);
      AcumularTipoIntegracao(3, ev);
    }
  }
}

void TmoxOProced082::AcumularTipoIntegracao(int ATipoIntegracao, int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  auto& ds = c.CurCalculoEventoDissidio;
  const std::vector<pl::Variant> chave = {pl::Variant(ATipoIntegracao), pl::Variant(c.FCodigoEmpresa),
                                          pl::Variant(c.FCodigoFuncContr), pl::Variant(ACodigoEvento)};
  // Places the cursor on the first row of the key; the loop goes on only while all four key fields
  // stay the same, so rows of another employee or event are not added.
  if (!container_busca::Localizar(ds, chave)) return;
  const pl::TDateTime mesRescisao = pl::StartOfTheMonth(CampoData(c.curRescisao, "DATARESC"));
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  for (; !ds->Eof() && CampoInt(ds, "TIPOINTEGRACAO") == ATipoIntegracao &&
         CampoInt(ds, "CODIGOEMPRESA") == c.FCodigoEmpresa && CampoInt(ds, "CODIGOFUNCCONTR") == c.FCodigoFuncContr &&
         CampoInt(ds, "CODIGOEVENTO") == ACodigoEvento;
       ds->Next()) {
    const pl::TDateTime compet = CampoData(ds, "COMPET");
    // The agreement's month of a complementary termination already calculated.
    if (c.FCodigoTipoCalc == tncfRescisaoCompl && c.FCodigoSindDissidioEmp > 0 && compet == mesRescisao) continue;
    const double valor = Campo(ds, "VALOREVENTO"), base = Campo(ds, "BASEEVENTO");
    SetResultadoValor(GetResultadoValor() + valor);
    SetResultadoBase(GetResultadoBase() + base);
    if (!c.FUtilMemCalc) continue;
    const std::string texto =
        LinhaEvento(c, ACodigoEvento) + " ( Compet: " + pl::FormatDateTime("mm/yyyy", compet) + " )";
    // The line is created with the absolute amount and then updated with the signed one, so a
    // negative difference keeps its sign in the calculation lines. It hangs under the value line,
    // or under the event if there is none yet.
    const int idValor = m.AddMemCalc(ACodigoEvento, texto, std::abs(valor), 1, m.IdValor != 0 ? m.IdValor : m.IdEvento);
    const int idBase = m.AddMemCalc(ACodigoEvento, texto, std::abs(base), 1, m.IdBase != 0 ? m.IdBase : m.IdEvento);
    m.AtualizarValor(idValor, valor, false);
    m.AtualizarValor(idBase, base, false);
    m.ValidarRegistroID(idValor);
    m.ValidarRegistroID(idBase);
  }
}

// ---- Read-back of a complementary calculation ----------------------------------------------------------

void TmoxOProced082::LeituraComplementar(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (!Um(c.FCodigoTipoCalc, {5, 6, 7, 15}) || c.FTipoDctoCompl != 2) return;
  auto& ds = c.FcurCalculoEvento;
  if (!container_busca::Localizar(ds, {pl::Variant(GetEstruturaEvento()), pl::Variant(ACodigoEvento),
                                       pl::Variant::FromDate(c.FCompet), pl::Variant(c.FCodigoPerCalcCompl)}))
    return;
  const double base = Campo(ds, "BASEEVENTO"), refer = Campo(ds, "REFEREVENTO"),
               valor = Campo(ds, "VALOREVENTO");
  SetResultadoBase(base);
  SetResultadoReferencia(refer);
  SetResultadoValor(valor);
  if (!c.FUtilMemCalc) return;
  const std::string prefixo =
      "Per Calc: " + std::to_string(c.FCodigoPerCalcCompl) + ", Ev: " + std::to_string(ACodigoEvento);
  SetFormulaBase(prefixo + ", Bs Calc");
  SetCalculoBase(pl::FloatToStr(base));
  SetFormulaRefer(prefixo + ", Referência");
  SetCalculoRefer(pl::FloatToStr(refer));
  SetFormulaValor(prefixo + ", Valor");
  SetCalculoValor(pl::FloatToStr(valor));
}

// ---- Apportionment ------------------------------------------------------------------------------------

void TmoxOProced082::CalcularRateio(int ACodigoEvento) {
  // The two digits after 98.01. choose the event whose split is followed: 98.01.05 gives group 5
  // and source 12010. Groups outside the chain, and the fine outside a termination, leave without
  // any split.
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento().substr(0, 8);
  const int grupo = e.starts_with("98.01.") ? std::atoi(e.substr(6, 2).c_str()) : 0;
  int fonte = 0;
  if (Um(grupo, {1, 8, 10, 16}))
    fonte = 12009;
  else if (Um(grupo, {3, 12}))
    fonte = 12013;
  else if (Um(grupo, {4, 9, 13, 15, 17}))
    fonte = 12012;
  else if (grupo == 2)
    fonte = 12008;
  else if (Um(grupo, {5, 11}))
    fonte = 12010;
  else if (Um(grupo, {6, 14}))
    fonte = 12011;
  else if (grupo == 7 && CalculandoRescisao()) {
    // The fine has no source event: its split is built here first, and -1 is passed on in place of
    // a code.
    MontarRateio(ACodigoEvento);
    fonte = -1;
  } else {
    return;
  }
  if (!c.FCalculouExcecaoMedia) GerarRateio(ACodigoEvento, fonte, false);
  TmoxOProcedBase::CalcularRateio(ACodigoEvento);
  // Comes last because it works after the split has been made, and only for a complementary
  // payroll under a collective agreement.
  if (c.FCodigoTipoCalc == tncfFolhaCompl && c.FCodigoSindDissidioEmp > 0) MontarBase(ACodigoEvento);
}

// Events of type 7 take their base from the matching base record instead of a share of the event's
// base; other types keep the base class rule.
void TmoxOProced082::AplicarPercRateio(TDadosRateio& ADadosRateio, TDadosEvento& ADadosEvento, double APercentual) {
  if (ADadosEvento.TipoEvento != 7) {
    TmoxOProcedBase::AplicarPercRateio(ADadosRateio, ADadosEvento, APercentual);
    return;
  }
  TCalculoContainer& c = *Container;
  TDadosRateioBase* b = nullptr;
  c.EncontrarRateioBase(ADadosEvento.CodigoEvento, ADadosRateio.CodigoCentroCusto, ADadosRateio.CodigoOutEmp,
                        ADadosRateio.CodigoProfTipoAula, b, true);
  // The record returned is used only if event, cost centre, outside company and class type all
  // agree; otherwise the base of this share is zero.
  const bool mesmaChave = b != nullptr && b->CodigoEvento == ADadosEvento.CodigoEvento &&
                          b->CodigoCentroCusto == ADadosRateio.CodigoCentroCusto &&
                          b->CodigoOutEmp == ADadosRateio.CodigoOutEmp &&
                          b->CodigoProfTipoAula == ADadosRateio.CodigoProfTipoAula;
  ADadosRateio.Base = mesmaChave ? b->ValorEvento : 0.0;
  // The reference is a rate and is repeated whole in each share, while the value is divided.
  ADadosRateio.Referencia = ADadosEvento.Referencia;
  // Cutting can leave cents undistributed: 100.00 in three equal shares gives 33.33 each, 99.99 in
  // all.
  ADadosRateio.Valor = pl::TruncateValor(ADadosEvento.Valor * APercentual, 2);
}

PL_REGISTER_CLASS(TmoxOProced082);
