// Integration of the employee's recorded terminations into the payroll being
// run: the termination's events join the calculated events (values add up,
// most bases take the larger), its net becomes the "97.08.01" (or, when
// negative, the "01.01.16.05") event, the vacation amounts it settled become
// vacation discounts of the month, and a company with processes records the
// employee twice, the second time without the amounts under process.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

using container_busca::Aberto;
using container_busca::Localizar;

namespace {

// Columns of the termination-event cursor.
enum ColunaRescisaoEvento : int {
  // These numbers are positions in the cursor's select list, so they must follow any change in its
  // column order. The gaps are columns this code doesn't read.
  reEmpresa = 0,
  reContrato = 1,
  reComplementar = 2,
  reEstrut = 3,
  reEvento = 4,
  reProced = 5,
  reBase = 6,
  reRefer = 7,
  reValor = 8,
  reDataPgto = 10,
  reOrdem = 11,
  reDataResc = 14,
  reTipoRescisao = 15,
  rePerCalculo = 16,
  reSindDissidio = 18,
};
// Columns of the per-class-type termination events (company, contract,
// complement, event, class type, amounts).
enum ColunaRescisaoProf : int { rpBase = 5, rpRefer = 6, rpValor = 7 };
// Columns of the apportioned termination events.
enum ColunaRescisaoRateio : int {
  rrEmpresa = 0,
  rrContrato = 1,
  rrComplementar = 2,
  rrEvento = 4,
  rrCentroCusto = 6,
  rrOutEmp = 7,
  rrBase = 8,
  rrRefer = 9,
  rrValor = 10,
  rrTipoAula = 11,
};
// Columns of the vacation events (plain and per class type).
enum ColunaFeriasEvento : int {
  feEvento = 3,
  feDataInicialFerias = 4,
  feSeqRecibo = 5,
  feDataInicial = 6,
  feBase = 9,
  feRefer = 10,
  feValor = 11,
  feTipoAula = 21,
};
// Columns of the vacation-receipt cursor.
enum ColunaReciboFerias : int { rfDataInicialFerias = 4, rfDataInicial = 5, rfTipoRecibo = 15 };
// Event register: signs of the event in the INSS composition events.
constexpr int kColunaSinal13990 = 27;  // 27..32: 13990 down to 13985
constexpr int kColunaSinal13984 = 33;

// A null field and a position past the last column both give 0, so a cursor with fewer columns
// reads as empty values instead of failing. Where null must be told from a stored zero, use Nulo.
int Int(const pl::TnClientDataSet& ds, int i) {
  const pl::TField* f = i < ds.FieldCount() ? ds.Fields(i) : nullptr;
  return f != nullptr && !f->IsNull() ? pl::VarToIntDef(f->AsVariant(), 0) : 0;
}
double Num(const pl::TnClientDataSet& ds, int i) {
  const pl::TField* f = i < ds.FieldCount() ? ds.Fields(i) : nullptr;
  return f != nullptr && !f->IsNull() ? f->AsFloat() : 0.0;
}
std::string Texto(const pl::TnClientDataSet& ds, int i) {
  const pl::TField* f = i < ds.FieldCount() ? ds.Fields(i) : nullptr;
  return f != nullptr && !f->IsNull() ? f->AsString() : std::string();
}
// The time of day is cut off, so results compare day by day with other DateOf values. Null gives
// 0, which falls before the start of a real period.
pl::TDateTime Data(const pl::TnClientDataSet& ds, int i) {
  const pl::TField* f = i < ds.FieldCount() ? ds.Fields(i) : nullptr;
  return f != nullptr && !f->IsNull() ? pl::DateOf(f->AsDateTime()) : 0.0;
}
bool Nulo(const pl::TnClientDataSet& ds, int i) { return i >= ds.FieldCount() || ds.Fields(i)->IsNull(); }

// One row of the termination-event cursor, read once.
struct TLinhaRescisao {
  int Complementar = 0;
  std::string Estrut;
  int Evento = 0;
  int Proced = 0;
  double Base = 0, Refer = 0, Valor = 0;
  pl::TDateTime DataPgto = 0, DataResc = 0;
  int Ordem = 0;
  int TipoRescisao = 0;
  // Kept beside PerCalculo because Int turns null into 0: the number alone could not tell a row
  // without a period from one that stores 0.
  bool SemPeriodo = true;
  int PerCalculo = 0;
  int SindDissidio = 0;
};

TLinhaRescisao LerLinha(const pl::TnClientDataSet& ds) {
  TLinhaRescisao r;
  r.Complementar = Int(ds, reComplementar);
  r.Estrut = Texto(ds, reEstrut);
  r.Evento = Int(ds, reEvento);
  r.Proced = Int(ds, reProced);
  r.Base = Num(ds, reBase);
  r.Refer = Num(ds, reRefer);
  r.Valor = Num(ds, reValor);
  r.DataPgto = Data(ds, reDataPgto);
  r.DataResc = Data(ds, reDataResc);
  r.Ordem = Int(ds, reOrdem);
  r.TipoRescisao = Int(ds, reTipoRescisao);
  r.SemPeriodo = Nulo(ds, rePerCalculo);
  r.PerCalculo = Int(ds, rePerCalculo);
  r.SindDissidio = Int(ds, reSindDissidio);
  return r;
}

// The employee's rows of the termination-event cursor, in cursor order.
std::vector<TLinhaRescisao> LinhasFuncionario(TCalculoContainer& c) {
  // The rows are copied out before anything is integrated, so the loops over them don't depend on
  // where later look-ups leave the cursor.
  std::vector<TLinhaRescisao> linhas;
  container_linhas::PercorrerFuncionario(c, c.curRescisaoEvento,
                                         [&](pl::TnClientDataSet& ds) { linhas.push_back(LerLinha(ds)); });
  return linhas;
}

// State of one integration: the complement numbers of the regular
// termination and of the other-amounts one (-1: none).
struct TEstadoIntegracao {
  int Complementar = -1;
  int ComplementarOutrasVerbas = -1;
};

// Integrates one employee's termination rows into the container's calculated events. It holds only
// references, so the calculation and the state must outlive it. The caller can build it first and
// fill the state afterwards through IntegraRescisao, but the state must be complete before
// ProcessaIntegracaoRescisao runs, because the base and INSS rules read it.
class TIntegracaoRescisao {
 public:
  TIntegracaoRescisao(TmoxOCalculo& calc, TEstadoIntegracao& estado)
      : calc_(calc), c_(calc.Container()), estado_(estado) {}

  bool EhIntegracaoDissidio() const {
    return c_.FCodigoSindDissidioEmp > 0 && c_.FCodigoTipoCalc == tncfFolhaCompl && c_.FTipoDctoCompl == 3;
  }

  // Whether the row is integrated in the pass (other amounts: kind 4 only).
  bool IntegraRescisao(const TLinhaRescisao& r, bool outrasVerbas) const {
    const int tipo = c_.FCodigoTipoCalc;
    // A normal payroll takes only rows with no calculation period. A row that carries period 12 is
    // left to a run of the other kinds below, which takes it when its own period is 12 and no
    // agreement is set.
    if (tipo == tncfNormal && !r.SemPeriodo) return false;
    // This splits the rows between the two passes, so no row is integrated by both.
    if (outrasVerbas != (r.TipoRescisao == tntrComplementarOutrasVerbas)) return false;
    const bool dissidio = tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaDissidioColet ||
                          tipo == tncfFolhaCompl;
    if (!dissidio) {
      // Both ends are whole days and inclusive. The regular kinds go by termination date, other
      // amounts by payment date: with a March period, an other-amounts row terminated on 28
      // February and paid on 10 March is taken.
      const pl::TDateTime de = pl::DateOf(c_.FDataInicial), ate = pl::DateOf(c_.FDataFinal);
      if (r.TipoRescisao == tntrNormal || r.TipoRescisao == tntrComplementarMesmoMesRescisao)
        return r.DataResc >= de && r.DataResc <= ate;
      if (r.TipoRescisao == tntrComplementarOutrasVerbas) return r.DataPgto >= de && r.DataPgto <= ate;
      return true;
    }
    // With an agreement code the row must belong to that agreement, and the regular termination
    // stays out. Without one the period decides, and the null test keeps a missing period, read as
    // 0, from matching.
    if (c_.FCodigoSindDissidioEmp > 0)
      return r.SindDissidio == c_.FCodigoSindDissidioEmp && r.TipoRescisao != tntrNormal;
    return !r.SemPeriodo && r.PerCalculo == c_.FCodigoPerCalc;
  }

  void ProcessaIntegracaoRescisao() {
    // The order matters: the last row integrated leaves its complement in FRescisaoComplementar,
    // which the vacation discounts read later. When the second pass integrates something, its
    // complement is the one that stays.
    ProcessaIntegracao(false);
    ProcessaIntegracao(true);
  }

 private:
  void ProcessaIntegracao(bool outrasVerbas) {
    for (const TLinhaRescisao& r : LinhasFuncionario(c_)) {
      if (!IntegraRescisao(r, outrasVerbas)) continue;
      // Skipped before FRescisaoComplementar is set, so the row leaves no trace: no event, no
      // apportionment and no complement number.
      if (EhIntegracaoDissidio() && r.Estrut == "98.01.16") continue;
      c_.FRescisaoComplementar = static_cast<std::int16_t>(r.Complementar);
      if (r.Evento == 5020)
        IntegrarLiquido(r);
      else
        IntegrarEvento(r);
      IntegrarRateio(r);
    }
  }

  // Event of a structure from the register: order and code; false when the
  // register has none.
  bool EventoDaEstrutura(const std::string& estrut, int& ordem, int& codigo) {
    // The two cursors lay out their columns differently: here the code is column 1 and the order
    // column 2, in the clone the order is column 0 and the code column 1. When neither has the
    // structure, ordem and codigo stay untouched.
    if (Aberto(c_.FcurEventoEstrut) && Localizar(*c_.FcurEventoEstrut, {pl::Variant(estrut)})) {
      codigo = Int(*c_.FcurEventoEstrut, 1);
      ordem = Int(*c_.FcurEventoEstrut, 2);
      return true;
    }
    if (Aberto(c_.FCloneCurEventoEstrut) && Localizar(*c_.FCloneCurEventoEstrut, {pl::Variant(estrut)})) {
      ordem = Int(*c_.FCloneCurEventoEstrut, 0);
      codigo = Int(*c_.FCloneCurEventoEstrut, 1);
      return true;
    }
    return false;
  }

  // Found or inserted by order and code; by code alone when the register
  // cannot be positioned on the order.
  TDadosEvento* Evento(int ordem, int codigo) {
    TDadosEvento* e = nullptr;
    if (!c_.EncontrarEvento(ordem, codigo, e, true) || e == nullptr) c_.EncontrarEvento(codigo, e, true);
    return e;
  }
  TDadosEvento* Evento(int codigo) {
    TDadosEvento* e = nullptr;
    c_.EncontrarEvento(codigo, e, true);
    return e;
  }

  // The class-type row of the termination for (complement, event, class type).
  bool LinhaProfessor(int complementar, int evento, int tipoAula) {
    // A hit leaves the cursor on the row, and callers read the amounts straight from it, so they
    // must do so before the next look-up on this cursor.
    return Localizar(c_.FcurRescisaoEventoProf, {pl::Variant(c_.FCodigoEmpresa), pl::Variant(c_.FCodigoFuncContr),
                                                 pl::Variant(complementar), pl::Variant(evento),
                                                 pl::Variant(tipoAula)});
  }
  std::vector<int> TiposAula() const {
    std::vector<int> tipos;
    // An empty list turns the class-type loops of this class into no-ops when the teacher
    // calculation is off.
    if (!c_.FUtilCalcProfNovo) return tipos;
    for (const auto& [tipo, contrato] : c_.FContratosTipoAula) tipos.push_back(tipo);
    return tipos;
  }

  static void Somar(TDadosEvento& e, double valor) {
    e.Valor += valor;
    e.Gravar = true;
  }

  // The net of the termination: "01.01.16.05" and 5022 when negative,
  // "97.08.01" and 5023 when positive (not in an agreement integration);
  // 5020 keeps the larger base and reference.
  void IntegrarLiquido(const TLinhaRescisao& r) {
    // The factor makes a negative net a positive amount: with a value of -300 and a factor of -1,
    // both the structure's event and 5022 gain 300. If the register lacks the structure, only the
    // total event is posted.
    auto lancar = [&](const std::string& estrut, int total, double fator) {
      int ordem = 0, codigo = 0;
      const bool temEstrut = EventoDaEstrutura(estrut, ordem, codigo);
      if (temEstrut) Somar(*Evento(ordem, codigo), fator * r.Valor);
      Somar(*Evento(total), fator * r.Valor);
      for (int tipo : TiposAula()) {
        if (!LinhaProfessor(r.Complementar, 5020, tipo)) continue;
        // The sign comes from the whole net, not from the class row. A net of -300 made of -400
        // and 100 posts 400 and -100, which still add up to 300.
        const double valor = fator * Num(*c_.FcurRescisaoEventoProf, rpValor);
        TEventoTipoAula* p = nullptr;
        if (temEstrut) {
          c_.EncontrarEventoTipoAula(codigo, tipo, p, true);
          p->Valor += valor;
        }
        c_.EncontrarEventoTipoAula(total, tipo, p, true);
        p->Valor += valor;
      }
    };
    if (r.Valor < 0)
      lancar("01.01.16.05", 5022, -1);
    else if (r.Valor > 0 && !EhIntegracaoDissidio())
      lancar("97.08.01", 5023, 1);

    // This part runs for a zero net too. Event 5020 gets no amount here, only its base, its
    // reference and the mark in Gravar.
    TDadosEvento* liquido = Evento(5020);
    liquido->Base = std::max(liquido->Base, r.Base);
    liquido->Referencia = std::max(liquido->Referencia, r.Refer);
    liquido->Gravar = true;
    for (int tipo : TiposAula()) {
      if (!LinhaProfessor(r.Complementar, 5020, tipo)) continue;
      TEventoTipoAula* p = nullptr;
      c_.EncontrarEventoTipoAula(5020, tipo, p, true);
      p->Base = std::max(p->Base, Num(*c_.FcurRescisaoEventoProf, rpBase));
      p->Referencia = std::max(p->Referencia, Num(*c_.FcurRescisaoEventoProf, rpRefer));
    }
  }

  // Base of an integrated amount: FGTS (082) and PIS (083) add up, the INSS
  // of an other-amounts termination adds only for its own complement, the
  // others take the larger.
  void AplicarBase(TDadosEvento& alvo, const TLinhaRescisao& r, double base) const {
    // With bases of 1000 and then 1500, procedures 82 and 83 end at 2500, while the larger-value
    // rule ends at 1500.
    if (r.Proced == 82 || r.Proced == 83)
      alvo.Base += base;
    else if (r.Proced == 80 && r.TipoRescisao == tntrComplementarOutrasVerbas) {
      // For another complement the base stays as it is; the row does not fall back to the
      // larger-value rule.
      if (r.Complementar == estado_.ComplementarOutrasVerbas) alvo.Base += base;
    } else
      alvo.Base = std::max(alvo.Base, base);
  }
  // One rule serves plain events, class-type rows and apportioned parts, so the three stay
  // consistent. Amounts add while references take the larger: rows of 200 and 300 with references
  // 10 and 15 give 500 and 15.
  void Aplicar(TDadosEvento& alvo, const TLinhaRescisao& r, double base, double refer, double valor) const {
    AplicarBase(alvo, r, base);
    alvo.Referencia = std::max(alvo.Referencia, refer);
    alvo.Valor += valor;
  }

  void IntegrarEvento(const TLinhaRescisao& r) {
    TDadosEvento* t = Evento(r.Ordem, r.Evento);
    Aplicar(*t, r, r.Base, r.Refer, r.Valor);
    t->Gravar = true;
    // Procedure and structure are overwritten, not merged: when several rows share an event, the
    // last one integrated decides them.
    t->CodigoProced = r.Proced;
    t->CodigoEstrut = r.Estrut;
    // Codes from 5000 up do not enter the INSS accumulation. The vacation discounts below use the
    // same limit when they pick a receipt's events.
    if (r.Evento < 5000) calc_.AcumulaTabINSS(r.Ordem, r.Evento, r.Valor);
    for (int tipo : TiposAula()) {
      if (!LinhaProfessor(r.Complementar, r.Evento, tipo)) continue;
      const pl::TnClientDataSet& p = *c_.FcurRescisaoEventoProf;
      TEventoTipoAula* e = nullptr;
      c_.EncontrarEventoTipoAula(r.Evento, tipo, e, true);
      Aplicar(*e, r, Num(p, rpBase), Num(p, rpRefer), Num(p, rpValor));
    }
  }

  // Whether the event has an INSS incidence on the month, the 13th salary or
  // vacation.
  bool TemIncidenciaINSS(int codigo) {
    return c_.PegarOperacaoIncidencia(codigo, tiINSS, ticMensal, false) != 0 ||
           c_.PegarOperacaoIncidencia(codigo, tiINSS, tic13, false) != 0 ||
           c_.PegarOperacaoIncidencia(codigo, tiINSS, ticFerias, false) != 0;
  }

  void AcumularINSSRateio(TDadosRateio& parte, int ordem, int codigo) {
    std::array<int, 7> sinais{};  // 13990 .. 13984
    // The seven sign columns must stay adjacent: index 0 is the sign for 13990, index 5 for 13985
    // and index 6 for 13984. If the event is not in the register, the signs stay 0.
    if (Localizar(c_.FcurEvento, {pl::Variant(ordem), pl::Variant(codigo)}))
      for (int i = 0; i < 7; ++i) sinais[i] = Int(*c_.FcurEvento, kColunaSinal13990 + i);
    // The first six composition events depend on an INSS incidence; 13984 is accumulated whether
    // or not there is one.
    if (TemIncidenciaINSS(codigo))
      for (int i = 0; i < 6; ++i) calc_.AcumulaTabINSSRat(parte, 13990 - i, sinais[i]);
    calc_.AcumulaTabINSSRat(parte, 13984, sinais[6]);
  }

  void IntegrarRateio(const TLinhaRescisao& r) {
    if (!Aberto(c_.FcurRescisaoRateio) || c_.FcurRescisaoRateio->IsEmpty()) return;
    pl::TnClientDataSet& ds = *c_.FcurRescisaoRateio;
    if (!Localizar(ds, {pl::Variant(c_.FCodigoEmpresa), pl::Variant(c_.FCodigoFuncContr), pl::Variant(r.Complementar),
                        pl::Variant(r.Estrut), pl::Variant(r.Evento)}))
      return;
    // The look-up lands on the first matching row and the loop reads on while the keys hold, so
    // the cursor must be sorted with the rows of one complement and event together.
    for (; !ds.Eof() && Int(ds, rrEmpresa) == c_.FCodigoEmpresa && Int(ds, rrContrato) == c_.FCodigoFuncContr &&
           Int(ds, rrComplementar) == r.Complementar && Int(ds, rrEvento) == r.Evento;
         ds.Next()) {
      const double centroCusto = Num(ds, rrCentroCusto);
      const int outEmp = Int(ds, rrOutEmp);
      const int tipoAula = Int(ds, rrTipoAula);
      const double valor = Num(ds, rrValor);
      const int registro = ds.RecNo();  // the look-ups below may use other cursors only
      if (r.Evento == 5020) {
        auto lancar = [&](const std::string& estrut, int total, double v) {
          int ordem = 0, codigo = 0;
          if (EventoDaEstrutura(estrut, ordem, codigo)) c_.EncontrarRateio(codigo, centroCusto, outEmp, tipoAula)->Valor += v;
          c_.EncontrarRateio(total, centroCusto, outEmp, tipoAula)->Valor += v;
        };
        // The sign is that of the whole net, not of the share: a net of -300 split into -200 and
        // -100 posts 200 and 100 to the cost centres.
        if (r.Valor < 0)
          lancar("01.01.16.05", 5022, -valor);
        else
          lancar("97.08.01", 5023, valor);
      } else {
        TDadosRateio* parte = c_.EncontrarRateio(r.Evento, centroCusto, outEmp, tipoAula);
        Aplicar(*parte, r, Num(ds, rrBase), Num(ds, rrRefer), valor);
        // The parts of 5022 and 5023 also take the amount held in the apportionment base under the
        // same key, which is inserted if missing. INSS is accumulated for other events only, and
        // only for the regular termination's complement.
        if (r.Evento == 5022 || r.Evento == 5023) {
          TDadosRateioBase* base = nullptr;
          c_.EncontrarRateioBase(r.Evento, centroCusto, outEmp, tipoAula, base, true);
          parte->Valor += base->ValorEvento;
        } else if (r.Complementar == estado_.Complementar) {
          AcumularINSSRateio(*parte, r.Ordem, r.Evento);
        }
      }
      // If a look-up moved this cursor, it goes back to the row just handled; otherwise Next would
      // skip or repeat shares.
      if (ds.RecNo() != registro) ds.SetRecNo(registro);
    }
  }

  TmoxOCalculo& calc_;
  TCalculoContainer& c_;
  TEstadoIntegracao& estado_;
};

// One entry of the vacation discounts of the month.
void AdicionarFeriasEvDcto(TCalculoContainer& c, const TDadosFerias& recibo, int evento, int tipoAula, double base,
                           double refer, double valor) {
  c.FFeriasEvDcto.push_back(
      std::make_unique<TDadosFeriasEvDcto>(recibo, c.FCodigoPerCalc, evento, tipoAula, base, refer, valor));
}

bool EhEstruturaFeriasRescisao(const std::string& e) {
  static const std::array<const char*, 8> lista = {"98.01.03", "98.01.12", "98.02.03",        "98.02.12",
                                                   "98.03.02", "98.03.05", "99.02.01.03.041", "99.02.01.03.004"};
  if (e.find("03.01.") != std::string::npos || e.find("03.02.") != std::string::npos) return true;
  return std::find(lista.begin(), lista.end(), e) != lista.end();
}

}  // namespace

// Runs the integration for the current employee and records the result. The amounts stay in the
// container for the simulations that return early and for a complementary agreement payroll,
// neither of which is recorded here.
void TmoxOCalculo::IntegrarRescisao() {
  TCalculoContainer& c = *FContainer;
  c.FGravarEv = true;
  TEstadoIntegracao estado;
  TIntegracaoRescisao integracao(*this, estado);
  // Fills the state before any amount is applied. If several rows qualify, the last one in cursor
  // order sets the complement number.
  for (const TLinhaRescisao& r : LinhasFuncionario(c)) {
    if (integracao.IntegraRescisao(r, true)) estado.ComplementarOutrasVerbas = r.Complementar;
    if (integracao.IntegraRescisao(r, false)) estado.Complementar = r.Complementar;
  }
  // The vacation discounts come second because they need the calculated events and the complement
  // number that the integration leaves behind.
  auto processar = [&] {
    integracao.ProcessaIntegracaoRescisao();
    IntegrarFeriasEvDctoRescisao();
  };
  processar();
  if (c.FSimulado != tsNenhum && c.FSimulado != tsIntermitente) return;  // a simulation records nothing

  const int tipo = c.FCodigoTipoCalc;
  const bool complementarDissidio = tipo == tncfFolhaCompl && c.FCodigoSindDissidioEmp > 0;
  if (c.FEmpresaTemProcessos && !complementarDissidio &&
      (tipo == tncfNormal || tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaDissidioColet ||
       tipo == tncfFolhaCompl)) {
    // The flag tells the two recordings apart: false for this first one, true for the last.
    c.FCalculoComProcessos = false;
    GravarCalculo(tiRescisao);
    // Must come before the second run: amounts are added, so integrating 500 over the first run's
    // figures would give 1000.
    c.LimparDadosParaReprocessar();
    processar();
    AjustarIntegracaoEventoComProcesso();
    AjustarIntegracaoEventoComProcessoProf();
  }
  if (!complementarDissidio) {
    c.FCalculoComProcessos = true;
    GravarCalculo(tiRescisao);
  }
}

void TmoxOCalculo::IntegrarFeriasEvDctoRescisao() {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfNormal) return;
  // Cleared on entry because a company with processes comes through here twice for the same
  // employee.
  c.FFeriasEvDcto.clear();
  c.ChecarFerias();

  // Rows of the termination being integrated.
  std::vector<TLinhaRescisao> rescisao;
  // Only the complement integrated last is kept, so the discounts below come from one termination.
  for (TLinhaRescisao& r : LinhasFuncionario(c))
    if (r.Complementar == c.FRescisaoComplementar) rescisao.push_back(std::move(r));
  // Returns the first row of the event, or null. The pointer stays valid because the vector is not
  // changed after this.
  auto linhaDoEvento = [&](int evento) -> const TLinhaRescisao* {
    for (const TLinhaRescisao& r : rescisao)
      if (r.Evento == evento) return &r;
    return nullptr;
  };
  auto calculado = [&](int evento) {
    TDadosEvento* e = nullptr;
    return c.GetEvento(evento, e);
  };
  std::vector<int> tiposAula;
  if (c.FUtilCalcProfNovo)
    for (const auto& [tipo, contrato] : c.FContratosTipoAula) tiposAula.push_back(tipo);
  // The class-type row of the termination, when its value is above 0.
  auto linhaProfessor = [&](int evento, int tipoAula) {
    // When true, the cursor is left on the row for the caller to read its amounts.
    return Localizar(c.FcurRescisaoEventoProf,
                     {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                      pl::Variant(int(c.FRescisaoComplementar)), pl::Variant(evento), pl::Variant(tipoAula)}) &&
           Num(*c.FcurRescisaoEventoProf, rpValor) > 0;
  };
  // An entry per termination row (per class type with teacher calculation)
  // with the row's amounts.
  auto lancarLinha = [&](const TDadosFerias& d, const TLinhaRescisao& r) {
    if (!calculado(r.Evento)) return;
    if (!c.FUtilCalcProfNovo) {
      if (r.Valor > 0) AdicionarFeriasEvDcto(c, d, r.Evento, 0, r.Base, r.Refer, r.Valor);
      return;
    }
    for (int tipo : tiposAula)
      if (linhaProfessor(r.Evento, tipo)) {
        const pl::TnClientDataSet& p = *c.FcurRescisaoEventoProf;
        AdicionarFeriasEvDcto(c, d, r.Evento, tipo, Num(p, rpBase), Num(p, rpRefer), Num(p, rpValor));
      }
  };

  for (const auto& recibo : c.FDadosFeriasRecibo) {
    const TDadosFerias& d = *recibo;
    // Situation 3 starts from the receipt's own events and is handled only for complement 1.
    // Situation 2 picks termination rows by their structure. Other situations produce no
    // discounts.
    if (d.SitPeriodo == 3) {
      if (c.FRescisaoComplementar != 1) continue;
      // The receipt's own vacation events that the termination also paid.
      auto& eventos = c.FUtilCalcProfNovo ? c.FcurFeriasEventoProf : c.FClonecurFeriasEvento;
      // The matches are collected first, so the look-ups run after the walk over the cursor has
      // ended. Codes and class types are small integers, so they survive the trip through double
      // exactly.
      std::vector<std::array<double, 5>> achados;  // event, class type, base, reference, value
      container_linhas::PercorrerFuncionario(c, eventos, [&](pl::TnClientDataSet& fe) {
        if (Data(fe, feDataInicial) != pl::DateOf(d.DataInicialPerAquis) ||
            Data(fe, feDataInicialFerias) != pl::DateOf(d.DataInicialFerias) ||
            Int(fe, feSeqRecibo) != d.SeqReciboFerias)
          return;
        const int evento = Int(fe, feEvento);
        if (evento >= 5000) return;
        const int tipo = c.FUtilCalcProfNovo ? Int(fe, feTipoAula) : 0;
        achados.push_back({double(evento), double(tipo), Num(fe, feBase), Num(fe, feRefer), Num(fe, feValor)});
      });
      for (const auto& a : achados) {
        const int evento = static_cast<int>(a[0]), tipo = static_cast<int>(a[1]);
        // In teacher mode this may be null without harm, since the amounts then come from the
        // class-type row. In the plain mode the next test discards a null before it is used.
        const TLinhaRescisao* r = linhaDoEvento(evento);
        const bool temLinha = c.FUtilCalcProfNovo ? linhaProfessor(evento, tipo) : r != nullptr;
        if (!temLinha || !calculado(evento)) continue;
        // Receipts of kind 3 are discounted by the receipt's own amounts, the others by what the
        // termination paid for the same event.
        if (d.TipoRecibo == 3)
          AdicionarFeriasEvDcto(c, d, evento, tipo, a[2], a[3], a[4]);
        else if (c.FUtilCalcProfNovo) {
          const pl::TnClientDataSet& p = *c.FcurRescisaoEventoProf;
          AdicionarFeriasEvDcto(c, d, evento, tipo, Num(p, rpBase), Num(p, rpRefer), Num(p, rpValor));
        } else
          AdicionarFeriasEvDcto(c, d, evento, 0, r->Base, r->Refer, r->Valor);
      }
      // Receipts of kind 1 of the same vacation: the termination's
      // vacation amounts of "98.01.12".
      int recibosTipo1 = 0;
      container_linhas::PercorrerFuncionario(c, c.ClonecurReciboFerias, [&](pl::TnClientDataSet& rf) {
        if (Data(rf, rfDataInicialFerias) == pl::DateOf(d.DataInicialFerias) &&
            Data(rf, rfDataInicial) == pl::DateOf(d.DataInicialPerAquis) && Int(rf, rfTipoRecibo) == 1)
          ++recibosTipo1;
      });
      // Entries are made per receipt: two receipts of kind 1 and one matching row give two
      // entries. The structure is matched as a substring here, unlike in
      // EhEstruturaFeriasRescisao.
      for (int i = 0; i < recibosTipo1; ++i)
        for (const TLinhaRescisao& r : rescisao)
          if (r.Estrut.find("98.01.12") != std::string::npos) lancarLinha(d, r);
    } else if (d.SitPeriodo == 2) {
      for (const TLinhaRescisao& r : rescisao)
        if (EhEstruturaFeriasRescisao(r.Estrut)) lancarLinha(d, r);
    }
  }
}

void TmoxOCalculo::AjustarIntegracaoEventoComProcesso() {
  TCalculoContainer& c = *FContainer;
  if (!c.FEmpresaTemProcessos) return;
  static const std::array<std::pair<int, int>, 4> pares = {{{5080, 5041}, {5081, 5042}, {5082, 5043}, {5083, 5047}}};
  for (const auto& [processo, evento] : pares) {
    TDadosEvento* e = nullptr;
    if (!c.GetEvento(processo, e)) continue;
    // Copied before the next look-up, which reuses the same pointer. If 5080 holds 200 and 5041
    // holds 1000, 5041 becomes 800 and 5080 keeps its 200. A second call on the same figures would
    // subtract again, so it belongs once after each integration.
    const double valor = e->Valor;
    if (valor <= 0) continue;
    if (c.GetEvento(evento, e)) e->Valor -= valor;
  }
}

void TmoxOCalculo::AjustarIntegracaoEventoComProcessoProf() {
  TCalculoContainer& c = *FContainer;
  if (!c.FEmpresaTemProcessos || !c.FUtilCalcProfNovo) return;
  static const std::array<std::pair<int, int>, 4> pares = {{{5080, 5041}, {5081, 5042}, {5082, 5043}, {5083, 5047}}};
  for (const auto& [tipo, contrato] : c.FContratosTipoAula)
    for (const auto& [processo, evento] : pares) {
      TEventoTipoAula* e = nullptr;
      // The last argument is false here, unlike in the integration, so a class type without the
      // process event is passed over and no empty row is added.
      if (!c.EncontrarEventoTipoAula(processo, tipo, e, false)) continue;
      const double valor = e->Valor;
      if (valor <= 0) continue;
      if (c.EncontrarEventoTipoAula(evento, tipo, e, false)) e->Valor -= valor;
    }
}

void TmoxOCalculo::AjustarIntegracaoEventoComProcessoRateio() {
  TCalculoContainer& c = *FContainer;
  if (!c.FEmpresaTemProcessos) return;
  // The final 5047 stands for 5083 alone, because the loop discards codes outside 5080 to 5083
  // before calling this. The pairs must stay in step with the tables of the two methods above.
  auto par = [](int processo) { return processo == 5080 ? 5041 : processo == 5081 ? 5042 : processo == 5082 ? 5043 : 5047; };
  for (const auto& p : c.FRateioCalculado) {
    if (p->CodigoEvento < 5080 || p->CodigoEvento > 5083 || p->Valor <= 0) continue;
    const int evento = par(p->CodigoEvento);
    // The amount comes off the first share with the same cost centre, other company and class
    // type, and the search stops there. A process share without such a counterpart changes
    // nothing.
    for (const auto& q : c.FRateioCalculado)
      if (q->CodigoEvento == evento && q->CodigoCentroCusto == p->CodigoCentroCusto &&
          q->CodigoOutEmp == p->CodigoOutEmp && q->CodigoProfTipoAula == p->CodigoProfTipoAula) {
        q->Valor -= p->Valor;
        break;
      }
  }
}
