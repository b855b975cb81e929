// Apportionment of an event: where its shares come from (termination
// movement, launched or fixed values, the employee's exceptions, the
// vacation exceptions or the apportionment bases), the share of each cost
// centre, other company and class type, and the closing of what rounding
// leaves over so that the shares add up to the event.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SQLDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"

using container_busca::Aberto;
using container_busca::Localizar;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// Columns of the termination movement.
enum : int { rmValor = 5, rmReferencia = 6, rmOutEmp = 7, rmCentroCusto = 8, rmTipoAula = 10 };
// Columns of the launched variable values.
enum : int {
  lvEmpresa = 0,
  lvContrato = 1,
  lvEvento = 3,
  lvPerCalculo = 4,
  lvReferencia = 5,
  lvValor = 6,
  lvOutEmp = 7,
  lvCentroCusto = 8,
  lvTipoAula = 10,
};
// Columns of the employee's fixed events.
enum : int { efEvento = 3, efReferencia = 4, efValor = 5, efOutEmp = 6, efCentroCusto = 7, efTipoAula = 9 };
// Columns of the employee's apportionment exceptions.
enum : int {
  exEvento = 2,
  exOutEmp = 3,
  exCentroCusto = 4,
  exPercentual = 5,
  exTipoAula = 6,
  exCompetInicial = 7,
};
// Company configuration: the shares come from the launched and fixed values.
constexpr int cfRateioPelosLancamentos = 17;

// Both indexes lead with company and contract, so FindKey can search by those two plus the third
// field, and the rows of one employee lie together for the walk in PercorrerExcecoes.
constexpr const char* kIndiceExcecaoEvento = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOEVENTO";
constexpr const char* kIndiceExcecaoEstrut = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT";

// Structures of the normal-vacation events besides group "03.01".
const char* const kFeriasNormais[] = {
    "97.01.06", "97.01.07", "97.01.08", "97.01.09", "97.01.10", "97.02.02", "97.02.09", "97.02.10",
    "97.02.11", "97.05.04", "97.06.02", "97.09.04", "97.09.05", "97.09.06", "97.09.10", "97.09.11",
    "97.09.15", "97.10.02", "97.10.07", "97.10.12", "97.10.17", "97.10.22", "97.10.25", "97.10.28",
    "97.10.31", "98.01.03", "98.01.12", "98.02.03", "98.03.02", "98.02.09", "98.02.12", "98.03.04",
    "98.03.09", "98.04.02", "98.05.02", "98.06.03", "98.07.02", "99.02.01.03.004", "99.02.01.03.014",
    "99.02.01.03.041"};

// Average events whose shares split the base, keep the whole reference and
// turn the event into a tax-kind event.
const char* const kMediaComoImposto[] = {
    "04.02.07.01", "04.02.08.01", "04.02.09.01", "04.02.11.04", "04.01.07.01", "04.01.08.01", "04.01.09.01",
    "04.04.07.01", "04.04.08.01", "04.04.09.01", "04.05.07.01", "04.05.08.01", "04.05.09.01", "04.07.07.01",
    "04.07.08.01", "04.07.09.01", "05.12.07.01", "05.12.08.01", "05.12.09.01", "05.13.07.01", "05.13.08.01",
    "05.13.09.01", "05.14.07.01", "05.14.08.01", "05.14.09.01", "05.15.07.01", "05.15.08.01", "05.15.09.01",
    "05.21.07.01", "05.21.08.01", "05.21.09.01"};

template <std::size_t N>
bool Na(const char* const (&lista)[N], const std::string& s) {
  for (const char* x : lista)
    if (s == x) return true;
  return false;
}

// A complementary payroll of a collective agreement.
bool FolhaComplComDissidio(const TCalculoContainer& c) {
  // Two places depend on this test: CalcularFuncRateio then looks at launched and fixed rows even
  // without the company setting, and _AplicarPercRateio gives an hour event's share the full value
  // instead of a fraction.
  return c.FCodigoTipoCalc == tncfFolhaCompl && c.FCodigoSindDissidioEmp > 0;
}

// Whole number, an exact half going to the even neighbour.
double Inteiro(double v) { return std::nearbyint(v); }

// The event's base entries of the class type, in list order.
std::vector<TDadosRateioBase*> BasesDoEvento(TCalculoContainer& c, int evento, int tipoAula) {
  std::vector<TDadosRateioBase*> r;
  // Relies on the entries of one event being adjacent in FRateioBase, since the loop ends at the
  // first other code. A negative index would turn into a huge unsigned number and give an empty
  // list.
  for (std::size_t i = static_cast<std::size_t>(c.IndiceEventoRateioBase(evento));
       i < c.FRateioBase.size() && c.FRateioBase[i]->CodigoEvento == evento; ++i)
    if (c.FRateioBase[i]->CodigoProfTipoAula == tipoAula) r.push_back(c.FRateioBase[i].get());
  return r;
}

// Moves a difference onto the shares, one step per share in list order,
// pass after pass, until nothing is left or no share can take a step (a
// negative difference never takes a share below zero).
void FecharPorPassos(TmoxOProcedBasePack& p, int evento, bool positivo, double diferenca,
                     double TDadosEvento::*alvo, double passo) {
  // Shares are visited in the order of the base entries, so the earlier ones receive the odd
  // cents. A difference of 0.03 over two shares with step 0.01 gives 0.02 to the first and 0.01 to
  // the second.
  TCalculoContainer& c = *p.FContainer;
  double d = diferenca;
  auto continua = [&] { return positivo ? d > 0 : d < 0; };
  auto zerou = [&] { return positivo ? d <= 0 : d >= 0; };
  while (continua()) {
    bool andou = false;
    for (TDadosRateioBase* b : BasesDoEvento(c, evento, p.FCodigoProfTipoAula)) {
      TDadosRateio* parte = c.EncontrarRateio(evento, b->CodigoCentroCusto, b->CodigoOutEmp, b->CodigoProfTipoAula);
      if (positivo) {
        // Both the share and the remaining difference are rounded after each step. Without it the
        // binary error of 0.01 would pile up, d might miss zero, and an extra step would be taken.
        parte->*alvo = pl::RoundValor(parte->*alvo + passo, 2);
        d = pl::RoundValor(d - passo, 2);
        andou = true;
      } else if (pl::RoundValor(parte->*alvo, 2) > 0) {
        parte->*alvo = pl::RoundValor(parte->*alvo - passo, 2);
        d = pl::RoundValor(d + passo, 2);
        andou = true;
      }
      if (zerou()) return;
    }
    // Ends the loop when a whole pass changed nothing: the event has no base entries, or a
    // negative difference remains while the shares are already at zero. Without this exit the loop
    // would never finish.
    if (!andou) return;
  }
}

// One apportionment of one event.
class TRateioEvento {
 public:
  TRateioEvento(TmoxOProcedBasePack& p, int evento) : p_(p), c_(*p.FContainer), evento_(evento) {}

  bool Fechou() const { return fechou_; }

  // Chooses the source of the shares by payroll type. The row-based sources do not close the
  // rounding themselves, so Fechou() stays false unless one of them falls back to RatearEvento,
  // and _CalcularRateio does the closing afterwards.
  void CalcularFuncRateio() {
    if (!c_.FcurFuncRateio || !c_.FUtilRateio) return;
    // A separate working copy: the row walks overwrite its reference and value for each row, and
    // CalcularPercRateio reads them from here.
    copia_ = p_.MontaDadosEvento(evento_);
    p_.FDicValorRateio.clear();
    // Clears the dictionary on each way out, exceptions included, so keys noted for this event
    // cannot stop the clearing of shares in the next one.
    struct TLimpar {
      TmoxOProcedBasePack& p;
      ~TLimpar() { p.FDicValorRateio.clear(); }
    } limpar{p_};
    const std::uint8_t tipo = c_.FCodigoTipoCalc;
    if (tipo == tncfRescisao || tipo == tncfRescisaoCompl) {
      PelaMovimentacaoRescisao();
    } else if ((tipo == tncfFerias || tipo == tncfFeriasColet) && !c_.FCalculandoProvisao) {
      // Vacation outside the provisions is not apportioned here.
    } else if (container_linhas::Bool(c_.FcurCfgEmpresaMox, cfRateioPelosLancamentos) ||
               FolhaComplComDissidio(c_)) {
      // The order is a priority: fixed rows are looked at when no launched row was found, and the
      // general apportionment runs when neither exists.
      if (!PelosLancamentos() && !PelosFixos()) RatearEvento();
    } else {
      RatearEvento();
    }
  }

  // Apportions the whole event from the first source that has rows: vacation exceptions, then the
  // event's own exceptions, then the apportionment bases. It closes the rounding before returning.
  void RatearEvento() {
    atual_ = nullptr;
    // The totals restart so that the closing step compares the event with what this call
    // apportions, not with amounts added by rows handled earlier.
    p_.FTotalRatBase = p_.FTotalRatReferencia = p_.FTotalRatValor = 0;
    double nada = 0;
    if (!FeriasFuncExcecao(nada, true)) {
      // Exception rows hold percentages, while CalcularPercRateio takes a fraction: 40 becomes
      // 0.4.
      if (!PelasExcecoes([&] { CalcularPercRateio(Num(c_.FcurFuncExcecao, exPercentual) / 100); })) {
        // Must come before the entries are listed: preparing the fractions can also insert the
        // event's entries from the templates, as _GerarPercRateioBase does when there are none.
        if (!c_.FRateioBase.empty()) p_.FGerarPercRateioBase(evento_);
        for (TDadosRateioBase* b : BasesDoEvento(c_, evento_, p_.FCodigoProfTipoAula)) {
          const double percentual = b->Percentual;
          atual_ = c_.EncontrarRateio(evento_, b->CodigoCentroCusto, b->CodigoOutEmp, b->CodigoProfTipoAula);
          CalcularPercRateio(percentual);
        }
      }
    }
    FecharValorEventoRateio();
  }

  // Compares the event with the totals of its shares and spreads what is left over. It depends on
  // FTotalRatBase, FTotalRatReferencia and FTotalRatValor having been gathered by
  // CalcularPercRateio for this same event.
  void FecharValorEventoRateio() {
    fechou_ = true;
    double base = 0, referencia = 0, valor = 0;
    TTipoReferEvento refer = treNone;
    // With a class type selected, the shares must add up to the event's figures for that class
    // type, not to those of the whole event.
    if (p_.FCodigoProfTipoAula >= 1) {
      TEventoTipoAula* e = nullptr;
      c_.EncontrarEventoTipoAula(evento_, p_.FCodigoProfTipoAula, e, false);
      base = e->Base, referencia = e->Referencia, valor = e->Valor, refer = e->ReferEvento;
    } else {
      TDadosEvento* e = nullptr;
      c_.EncontrarEvento(evento_, e, false);
      base = e->Base, referencia = e->Referencia, valor = e->Valor, refer = e->ReferEvento;
    }
    // Differences are event minus shares, so a positive one is still to be handed out: 100.00
    // split in three shares of 33.33 totals 99.99 and leaves 0.01.
    const double db = pl::RoundValor(base - p_.FTotalRatBase, 2);
    const double dr = pl::RoundValor(referencia - p_.FTotalRatReferencia, 2);
    double dv = pl::RoundValor(valor - p_.FTotalRatValor, 2);
    if (FeriasFuncExcecao(dv, false)) return;
    // On the exceptions only the value is closed, on the first share that
    // stays non-negative.
    if (PelasExcecoes([&] {
          // Once a share has taken the difference, dv is zero and the remaining rows add nothing.
          // A share that would turn negative is passed over and the next one is tried.
          if (atual_->Valor + dv >= 0) {
            atual_->Valor = pl::RoundValor(atual_->Valor + dv, 2);
            dv = 0;
          }
        }))
      return;
    if (c_.FRateioBase.empty()) return;
    // A total of zero means no share received a base, so there is nothing to correct and the
    // difference is left alone. The reference and value below follow the same rule.
    if (db != 0 && p_.FTotalRatBase > 0) p_.AplicarDiferencaAteFecharValorBASE(evento_, db > 0, db);
    // Hour and average references are rounded to whole numbers per share, hence the step of 1: 220
    // over three equal shares gives 73 each, and the missing 1 makes the first share 74.
    if (dr != 0 && p_.FTotalRatReferencia > 0 && (refer == treHora || refer == treMedia))
      FecharPorPassos(p_, evento_, dr > 0, dr, &TDadosEvento::Referencia, 1);
    if (dv != 0 && p_.FTotalRatValor > 0) p_.AplicarDiferencaAteFecharValor(evento_, dv > 0, dv);
  }

 private:
  // Reference of a launched row for the working copy.
  double ReferenciaDaLinha(double referencia) const {
    // For these two procedures a positive ValorCalculo scales the row's reference: 2 with a
    // ValorCalculo of 1.5 becomes 3. Otherwise the reference is used as launched.
    if ((copia_->CodigoProced == 15 || copia_->CodigoProced == 16) && copia_->ValorCalculo > 0)
      return referencia * copia_->ValorCalculo;
    return referencia;
  }

  void PelaMovimentacaoRescisao() {
    auto& ds = c_.curRescisaoMovim;
    const std::string estrutura = p_.FEstruturaEvento;
    if (!Localizar(ds, {pl::Variant(c_.FCodigoEmpresa), pl::Variant(c_.FCodigoFuncContr), pl::Variant(estrutura),
                        pl::Variant(evento_)})) {
      RatearEvento();
      return;
    }
    // The walk starts at the row found by Localizar and stops at the first row of another
    // employee, structure or event, so it needs the rows of one key to be adjacent.
    for (; !ds->Eof() && c_.MesmoFuncionario(*ds, 0, 1) && Texto(ds, 2) == estrutura && Int(ds, 3) == evento_;
         ds->Next()) {
      const double cc = Num(ds, rmCentroCusto);
      const int outEmp = Int(ds, rmOutEmp);
      // A row naming neither a cost centre nor another company has no destination of its own, so
      // the event is apportioned by exceptions or bases instead.
      if (cc == 0 && outEmp == 0) {
        RatearEvento();
        continue;
      }
      atual_ = c_.EncontrarRateio(evento_, cc, outEmp, Int(ds, rmTipoAula));
      if (copia_->ReferEvento == treHora || copia_->ReferEvento == treMedia)
        copia_->Referencia = ReferenciaDaLinha(Num(ds, rmReferencia));
      copia_->Valor = Num(ds, rmValor);
      // The fraction is 1 because the row already carries the amounts of this one share.
      CalcularPercRateio(1);
    }
  }

  // False when the employee has no launched row of the event.
  bool PelosLancamentos() {
    auto& ds = c_.curEventoVariavel;
    // The structure is part of the search key, so RetornaEstrutura supplies it from the event
    // table when FEstruturaEvento is empty.
    if (!Localizar(ds, {pl::Variant(c_.FCodigoEmpresa), pl::Variant(c_.FCodigoFuncContr),
                        pl::Variant(RetornaEstrutura()), pl::Variant(evento_)}))
      return false;
    for (; !ds->Eof() && c_.MesmoFuncionario(*ds, lvEmpresa, lvContrato) && Int(ds, lvEvento) == evento_;
         ds->Next()) {
      const double cc = Num(ds, lvCentroCusto);
      const int outEmp = Int(ds, lvOutEmp);
      if (cc == 0 && outEmp == 0) {
        RatearEvento();
        continue;
      }
      atual_ = c_.EncontrarRateio(evento_, cc, outEmp, Int(ds, lvTipoAula));
      // Has to run before the value is read below, because the row's value is added to what the
      // share already holds.
      if (c_.FRescisaoComplementar > 0) ZerarValorDaRescisaoComplementarNoRateio();
      const TTipoReferEvento r = copia_->ReferEvento;
      if (r == treHora || r == treDia || r == treMedia) copia_->Referencia = ReferenciaDaLinha(Num(ds, lvReferencia));
      const double valor = Num(ds, lvValor);
      // For events calculated from their reference, with codes up to 5000, a launched value
      // replaces the calculated one when it is not zero. For the others, rows of the same share
      // accumulate.
      if (p_.ValidarSeEventoUsaReferenciaParaCalcular(*copia_) && evento_ <= 5000) {
        if (valor != 0) copia_->Valor = valor;
      } else {
        copia_->Valor = atual_->Valor + valor;
      }
      // The row's own value goes to the total because the share may already include earlier rows.
      // For a value event, rows of 100 and 50 on one empty share leave it at 150; adding the share
      // each time would total 250 instead of 150.
      CalcularPercRateio(1, &valor);
    }
    return true;
  }

  // False when the employee has no fixed row of the event.
  bool PelosFixos() {
    auto& ds = c_.FcurEventoFixo;
    if (!Localizar(ds, {pl::Variant(c_.FCodigoEmpresa), pl::Variant(c_.FCodigoFuncContr),
                        pl::Variant(p_.FEstruturaEvento), pl::Variant(evento_)}))
      return false;
    for (; !ds->Eof() && c_.MesmoFuncionario(*ds, 0, 1) && Int(ds, efEvento) == evento_; ds->Next()) {
      const double cc = Num(ds, efCentroCusto);
      const int outEmp = Int(ds, efOutEmp);
      if (cc == 0 && outEmp == 0) {
        RatearEvento();
        continue;
      }
      atual_ = c_.EncontrarRateio(evento_, cc, outEmp, Int(ds, efTipoAula));
      if (copia_->ReferEvento == treHora || copia_->ReferEvento == treMedia)
        copia_->Referencia = ReferenciaDaLinha(Num(ds, efReferencia));
      // Unlike launched rows, a fixed row replaces the working value and does not add to what the
      // share holds.
      copia_->Valor = Num(ds, efValor);
      CalcularPercRateio(1);
    }
    return true;
  }

  std::string RetornaEstrutura() const {
    if (!p_.FEstruturaEvento.empty()) return p_.FEstruturaEvento;
    // The code is a number of the calculation, never outside text.
    return pl::VarToStrDef(pl::nDMSQLDataSet().PegarValorCampo("EVENTO", "CODIGOESTRUT",
                                                              "CODIGOEVENTO = " + std::to_string(evento_)),
                           "");
  }

  // The share of the current entry; `valorLancado` counts in the value total
  // instead of the share's value.
  void CalcularPercRateio(double fracao, const double* valorLancado = nullptr) {
    // Needs atual_ to point at the share being filled. The working copy exists when the call came
    // through CalcularFuncRateio; otherwise a temporary one is built, and propria keeps it alive
    // until the end of the method.
    TDadosEvento* dados = copia_ ? copia_.get() : nullptr;
    std::unique_ptr<TDadosEvento> propria;
    if (dados == nullptr) {
      propria = p_.MontaDadosEvento(evento_);
      dados = propria.get();
    }
    // When class types are calculated separately, the figures of the share's own class type take
    // the place of the working copy, if the event has them.
    if (c_.FUtilCalcProfNovo) {
      TEventoTipoAula* tipoAula = nullptr;
      if (c_.EncontrarEventoTipoAula(evento_, atual_->CodigoProfTipoAula, tipoAula, false)) dados = tipoAula;
    }
    p_.FAplicarPercRateio(*atual_, *dados, fracao);
    // The totals add the shares after _AplicarPercRateio has rounded them, which is why the later
    // comparison with the event reveals the rounding loss.
    p_.FTotalRatBase += atual_->Base;
    p_.FTotalRatReferencia += atual_->Referencia;
    p_.FTotalRatValor += valorLancado ? *valorLancado : atual_->Valor;
  }

  // The first launched row of each key (period included) clears the share.
  void ZerarValorDaRescisaoComplementarNoRateio() {
    auto& ds = c_.curEventoVariavel;
    TRecChaveRateio chave;
    chave.CodigoEmpresa = Int(ds, lvEmpresa);
    chave.CodigoPerCalculo = Int(ds, lvPerCalculo);
    chave.CodigoFuncContr = Int(ds, lvContrato);
    chave.CodigoEvento = Int(ds, lvEvento);
    chave.CodigoCentroCusto = Int(ds, lvCentroCusto);
    chave.CodigoOutEmp = Int(ds, lvOutEmp);
    chave.CodigoProfTipoAula = Int(ds, lvTipoAula);
    // Later rows of a key must find the share as the first left it: with rows of 100 and 20, the
    // first clears the old amount, the second adds to 100, and the share ends at 120.
    if (p_.FDicValorRateio.contains(chave)) return;
    atual_->Valor = 0;
    atual_->Base = 0;
    // The stored number is not read here; the presence of the key is what marks the share as
    // cleared.
    p_.FDicValorRateio.emplace(chave, 0.0);
  }

  // Walks the exception rows of the current key that are in force; false
  // when the search finds none.
  template <class F>
  bool PercorrerExcecoes(const char* indice, const pl::Variant& chave, bool mesmaChave, F&& passo) {
    auto& ds = c_.FcurFuncExcecao;
    if (!Aberto(ds) || ds->IsEmpty()) return false;
    // The searches by event and by structure share this dataset, and either may have left its own
    // index active. FindKey matches its values against the current index, so the index must fit
    // the key first.
    if (!pl::SameText(ds->GetIndexFieldNames(), indice)) ds->SetIndexFieldNames(indice);
    if (!ds->FindKey({pl::Variant(c_.FCodigoEmpresa), pl::Variant(c_.FCodigoFuncContr), chave})) return false;
    // Dates are compared by whole day, ignoring any time part, and the walk ends at the first row
    // that starts after the calculation date.
    for (; !ds->Eof() && c_.MesmoFuncionario(*ds, 0, 1) && (!mesmaChave || Int(ds, exEvento) == evento_) &&
           std::floor(container_linhas::Data(ds, exCompetInicial)) <= std::floor(c_.FCompet);
         ds->Next()) {
      atual_ = c_.EncontrarRateio(evento_, Num(ds, exCentroCusto), Int(ds, exOutEmp), Int(ds, exTipoAula));
      passo();
    }
    // The result tells that the key exists, even if no row was in force, so callers do not move on
    // to the next source in that case.
    return true;
  }

  template <class F>
  bool PelasExcecoes(F&& passo) {
    return PercorrerExcecoes(kIndiceExcecaoEvento, pl::Variant(evento_), true, passo);
  }

  // Vacation events follow the exception rows of "97.07.01" (normal
  // vacation) or "97.07.02" (vacation bonus): applying them, or closing the
  // difference on the first share that stays non-negative.
  bool FeriasFuncExcecao(double& diferenca, bool aplicando) {
    // The first five characters give the group, so "03.01.05" counts as "03.01"; a shorter or
    // empty structure simply matches neither group.
    const std::string& s = p_.FEstruturaEvento;
    const std::string p5 = s.substr(0, 5);
    const char* estrutura = nullptr;
    if (p5 == "03.01" || Na(kFeriasNormais, s))
      estrutura = "97.07.01";
    else if (p5 == "03.02")
      estrutura = "97.07.02";
    else
      return false;
    bool pendente = true;
    return PercorrerExcecoes(kIndiceExcecaoEstrut, pl::Variant(std::string(estrutura)), false, [&] {
      if (aplicando) {
        CalcularPercRateio(Num(c_.FcurFuncExcecao, exPercentual) / 100);
      } else if (pendente && atual_->Valor + diferenca >= 0) {
        atual_->Valor = pl::RoundValor(atual_->Valor + diferenca, 2);
        pendente = false;
      }
    });
  }

  TmoxOProcedBasePack& p_;
  TCalculoContainer& c_;
  int evento_;
  std::unique_ptr<TDadosEvento> copia_;
  // Borrowed pointer to the share in hand, set by each walk before it applies or closes anything;
  // the closing lambdas read it too.
  TDadosRateio* atual_ = nullptr;
  bool fechou_ = false;
};

}  // namespace

void TmoxOProcedBasePack::_CalcularRateio(int ACodigoEvento) {
  // The row-based sources add to these totals without resetting them, so they must start at zero
  // for each event.
  FTotalRatBase = FTotalRatReferencia = FTotalRatValor = 0;
  TRateioEvento rateio(*this, ACodigoEvento);
  rateio.CalcularFuncRateio();
  // Codes from 5000 up are closed when RatearEvento ran, and not here. The Fechou() test keeps an
  // event from being closed twice.
  if (ACodigoEvento < 5000 && !rateio.Fechou()) rateio.FecharValorEventoRateio();
}

// APositivo must agree with the sign of ADiferenca; if they disagree, the loop in FecharPorPassos
// ends before its first step and nothing changes.
void TmoxOProcedBasePack::AplicarDiferencaAteFecharValor(int ACodigoEvento, bool APositivo, double ADiferenca) {
  if (ADiferenca == 0) return;
  FecharPorPassos(*this, ACodigoEvento, APositivo, ADiferenca, &TDadosEvento::Valor, 0.01);
}

void TmoxOProcedBasePack::AplicarDiferencaAteFecharValorBASE(int ACodigoEvento, bool APositivo, double ADiferenca) {
  FecharPorPassos(*this, ACodigoEvento, APositivo, ADiferenca, &TDadosEvento::Base, 0.01);
}

void TmoxOProcedBasePack::_AplicarPercRateio(TDadosRateio& ADadosRateio, TDadosEvento& ADadosEvento,
                                             double APercentual) {
  TCalculoContainer& c = *FContainer;
  // The kind of reference comes from the container's event, while the amounts come from
  // ADadosEvento, which may be a working copy or the figures of one class type.
  TDadosEvento* evento = c.GetEvento(ADadosEvento.CodigoEvento);
  TDadosRateio& r = ADadosRateio;
  const TDadosEvento& e = ADadosEvento;
  const double p = APercentual;
  switch (evento->ReferEvento) {
    case treHora:
      r.Base = e.Base;
      // The share's reference is rounded but its value uses the unrounded one. A reference of 90
      // with base 20 and fraction 0.5 gives 90 * 0.5 * 20 / 60 = 15.
      r.Referencia = Inteiro(e.Referencia * p);
      if (FolhaComplComDissidio(c))
        r.Valor = e.Valor;
      else if (ValidarSeEventoUsaReferenciaParaCalcular(e))
        r.Valor = e.Valor * p;
      else
        r.Valor = e.Referencia * p * pl::Dividir(e.Base, 60);
      break;
    case treValor:
    case trePercentual:
      r.Base = 0;
      r.Referencia = e.Referencia;
      r.Valor = e.Valor * p;
      break;
    case treDia:
      r.Base = e.Base;
      // Days keep their fraction, while units are rounded to whole numbers: 5 at 0.3 stays 1.5
      // here.
      r.Referencia = e.Referencia * p;
      r.Valor = e.Valor * p;
      break;
    case treUnidade:
      r.Base = e.Base;
      r.Referencia = Inteiro(e.Referencia * p);
      r.Valor = e.Valor * p;
      break;
    case treMedia:
      if (Na(kMediaComoImposto, FEstruturaEvento)) {
        r.Base = e.Base * p;
        r.Referencia = e.Referencia;
        r.Valor = e.Valor * p;
        // Changes the container's event, not the copy. Further shares then take the treImposto
        // case, which uses the same formulas, and the rounding of the base after the switch
        // already applies to this share.
        evento->ReferEvento = treImposto;
      } else {
        r.Base = 0;
        r.Referencia = Inteiro(e.Referencia * p);
        r.Valor = e.Valor * p;
      }
      break;
    case treImposto:
      // The base is split along with the value, while the reference is repeated whole in each
      // share: a base of 1000 at 0.25 gives 250.
      r.Base = e.Base * p;
      r.Referencia = e.Referencia;
      r.Valor = e.Valor * p;
      break;
    default:
      break;
  }
  // Tax-kind events are the ones whose base is multiplied by a fraction; the other cases copy it
  // whole or set it to zero.
  if (evento->ReferEvento == treImposto) r.Base = pl::RoundValor(r.Base, 2);
  r.Valor = pl::RoundValor(r.Valor, 2);
}
