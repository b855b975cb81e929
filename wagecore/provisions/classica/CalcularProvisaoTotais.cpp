// Classic provision: the month's categories of the calculated events, the
// employer INSS of the INSS event and the amounts paid.
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/provisions/classica/CalcularProvisao.h"
#include "wagecore/provisions/classica/CalcularProvisaoApoio.h"

using namespace provisao_classica;

namespace {

// Matches the text at any position, unlike ComecaCom below, which matches only at the start.
bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }
bool ComecaCom(const std::string& texto, const std::string& prefixo) { return texto.compare(0, prefixo.size(), prefixo) == 0; }

// Copies an event's memory lines (the line of the event and those under it)
// under a category line.
void CopiarMemoriaEvento(pl::TnDMMemoriaCalculo& m, int origem, int destino) {
  // Walks the tree from the given line downwards. The new line is added before its children
  // because its id is their parent; an unknown origin copies nothing.
  const pl::TnLinhaMemCalc* l = m.Linha(origem);
  if (l == nullptr) return;
  const int id = m.AddMemCalc(l->Codigo, l->Texto, l->Valor, l->Operacao, destino, l->TpVlr, 1, l->Vlr);
  for (int filho : m.Filhos(origem)) CopiarMemoriaEvento(m, filho, id);
}

}  // namespace

// ---- Totals of one event ---------------------------------------------------------------------

void TCalcularProvisao::CalcularTotal(TDadosEvento& e) {
  // Sends one calculated event to the category whose structure list contains it and adds its value
  // there. Apportioned entries go to CalcularTotalRateio instead.
  TCalculoContainer& c = FContainer;
  // The clone is made on first use and kept for later events. It has its own index, so the lookup
  // by event and procedure doesn't change the order of the container's data set.
  if (!FCloneEvBase && c.FcurEventoBase) {
    FCloneEvBase = pl::CloneCDS(*c.FcurEventoBase, true);
    FCloneEvBase->SetIndexFieldNames("CodigoEventoUtil;CodigoProcedRef");
  }
  // An event in the base of a procedure-090 event takes no part.
  if (FCloneEvBase && !FCloneEvBase->IsEmpty() && FCloneEvBase->FindKey({e.CodigoEvento, 90})) return;

  // An apportionment entry is also an event, so its dynamic type decides: its value goes to a
  // share and skips the employee's categories and calculation memory below.
  if (auto* rateio = dynamic_cast<TDadosRateio*>(&e)) {
    CalcularTotalRateio(*rateio);
    return;
  }

  TDadosProvisao& d = *FDadosProvisao;
  const std::string& s = e.CodigoEstrut;
  const bool provDesc = EhProventoDesconto(e.TipoEvento);
  // The first matching list wins, so a structure present in two lists counts once, in the earlier
  // branch. An event that matches but fails the type test is dropped and isn't offered to the
  // later lists.
  if (ChecarEstrutura(s, d.EstrutsAdicional)) {
    if (provDesc) {
      d.Adicional += e.Valor;
      AtualizarMemoriaCategoria(FIdMemAdicional, "Adicional", e, d.Adicional);
    }
  } else if (ChecarEstrutura(s, d.EstrutsFGTS)) {
    // FGTS and PIS go straight to the balance, without the event type test that the remuneration
    // categories apply.
    d.SaldoFGTS += e.Valor;
  } else if (ChecarEstrutura(s, d.EstrutsMediaHoraExtra)) {
    if (provDesc) {
      d.MediaHoraExtra += e.Valor;
      AtualizarMemoriaCategoria(FIdMemMediaHoraExtra, "Média Horas Extras", e, d.MediaHoraExtra);
    }
  } else if (ChecarEstrutura(s, d.EstrutsMediaValVar)) {
    if (provDesc) {
      d.MediaValorVar += e.Valor;
      AtualizarMemoriaCategoria(FIdMemMediaValorVar, "Média Valores Variáveis", e, d.MediaValorVar);
    }
  } else if (ChecarEstrutura(s, d.EstrutsPIS)) {
    d.SaldoPIS += e.Valor;
  } else if (ChecarEstrutura(s, d.EstrutsSalBase)) {
    if (provDesc) {
      d.SalBase += e.Valor;
      AtualizarMemoriaCategoria(FIdMemSalBase, "Salário Base", e, d.SalBase);
    }
  } else if (FCalculando == cpFerias && d.TemIntegracaoValorMensalPelaFeriasEvDcto && !FFuncRateado &&
             ChecarEstrutura(s, d.EstrutsBaseINSSEmpFerias)) {
    // Without a GPS row no INSS value is set for this event.
    if (FindGPS(0)) {
      // The charges of the month are those of the employee's GPS row.
      GetAliquotasInssPatronal();
      // The process part is kept apart from the normal base: with 5000 under the base structures
      // and 1200 under the process ones, 3800 goes in as base and 1200 as process value.
      double p = ValorPagoCompet(d.EstrutsBaseINSSEmpFeriasProcesso);
      double b = pl::RoundValor(ValorPagoCompet(d.EstrutsBaseINSSEmpFerias) - p, 2);
      d.MesINSS = CalcularINSSParteEmpresa(0, b, p, false, false).ValorMensal;

      const pl::TDateTime j = pl::StartOfTheYear(c.FCompet);
      // First range: from 1 January to one month before the end of the period, restricted to
      // calculation type 23. With a period ending on 31 December it ends on 30 November.
      const pl::TDateTime l = pl::IncMonth(c.FDataFinal, -1);
      b = CalcularTotalPagoCompet(s, j, l, 23, 3);
      p = CalcularTotalPagoCompet(d.EstrutsBaseINSSEmpFeriasProcesso, j, l, 23, 3);
      b = pl::RoundValor(b - p, 2);
      d.PagoINSSDifMes12 = CalcularINSSParteEmpresa(0, b, p, true, true).ValorMensal;

      // Second range: the period itself, with no restriction on calculation type. The amount paid
      // is the sum of the employer's parts of both ranges, so the first must be computed before
      // SetPagoINSS is called.
      b = CalcularTotalPagoCompet(s, c.FDataInicial, c.FDataFinal, 0, 0);
      p = CalcularTotalPagoCompet(d.EstrutsBaseINSSEmpFeriasProcesso, c.FDataInicial, c.FDataFinal, 0, 0);
      b = pl::RoundValor(b - p, 2);
      d.SetPagoINSS(CalcularINSSParteEmpresa(0, b, p, true, true).ValorMensal + d.PagoINSSDifMes12);

      TDadosEvento* inss = nullptr;
      // The balance comes from the INSS event of the calculation and not from the vacation event
      // being totalled, so it stays unchanged when that event is absent.
      if (c.EncontrarEvento(-1, GetCodigoEventoINSS(), inss, false)) {
        const double valorINSS = inss->Valor;
        const double valorProcesso = c.GetEvento(GetCodigoEventoINSSProcesso())->Valor;
        d.SaldoINSS = CalcularINSSParteEmpresa(0, valorINSS, valorProcesso, false, true).ValorAcum;
      }
    }
  } else if (!FFuncRateado && e.CodigoEvento == GetCodigoEventoINSS()) {
    TDadosEvento* r = nullptr;
    if (c.EncontrarEvento(-1, e.CodigoEvento, r, false)) {
      // With the eSocial rule on, an event without the incidence leaves the method here, which
      // also skips the memory update at the end.
      if (CalcularINSSeSocialCP() && !EhEventoComIncidenciaTribPrevSocial(*r)) return;
      if (FindGPS(0)) {
        GetAliquotasInssPatronal();
        // Used when no process event is found: the paid search for the process part then runs on
        // this structure and the process value of the month is 0.
        std::string estrutProcesso = "00.00.00.00";
        double valorProcesso = 0;
        TDadosEvento* proc = nullptr;
        if (c.FEmpresaTemProcessos && c.GetEvento(GetCodigoEventoINSSProcesso(), proc)) {
          estrutProcesso = proc->CodigoEstrut;
          valorProcesso = proc->Valor;
        }
        const std::string estrut = r->CodigoEstrut;
        // One call gives both results: the monthly part becomes the provision of the month and the
        // accumulated part becomes the balance.
        const TnINSSParteEmp mes = CalcularINSSParteEmpresa(0, r->Valor, valorProcesso, false, true);
        d.MesINSS = mes.ValorMensal;
        d.SaldoINSS = mes.ValorAcum;

        // The amounts paid are worked on apart: the INSS event of the
        // calculation keeps its own value.
        const pl::TDateTime j = pl::StartOfTheYear(c.FCompet);
        const pl::TDateTime l = pl::IncMonth(c.FDataFinal, -1);
        double valor = CalcularTotalPagoCompet(estrut, j, l, 23, 3);
        double p = CalcularTotalPagoCompet(estrutProcesso, j, l, 23, 3);
        // The process part is taken off the paid base and passed separately: 2000 paid with 500 of
        // process gives 1500 and 500.
        valor = pl::RoundValor(valor - p, 2);
        d.PagoINSSDifMes12 = CalcularINSSParteEmpresa(0, valor, p, true, true).ValorMensal;

        // The amount paid is replaced only in December, for an employee with a dismissal date or
        // in the vacation provision. In other months it keeps its earlier value, although
        // PagoINSSDifMes12 has been refreshed.
        if (pl::MonthOf(c.FDataInicial) == 12 || c.FDataDemFunc > 0 || FCalculando == cpFerias) {
          valor = CalcularTotalPagoCompet(estrut, c.FDataInicial, c.FDataFinal, 0, 0);
          p = CalcularTotalPagoCompet(estrutProcesso, c.FDataInicial, c.FDataFinal, 0, 0);
          valor = pl::RoundValor(valor - p, 2);
          d.SetPagoINSS(CalcularINSSParteEmpresa(0, valor, p, true, true).ValorMensal + d.PagoINSSDifMes12);
        }
      }
    }
  }

  if (c.FUtilMemCalc) {
    pl::TnDMMemoriaCalculo* m = pl::MemCalc();
    // The remuneration line shows the sum of the four categories so far and is rewritten after
    // each event that gets here, even one that matched no category.
    if (m->IdProvisaoRemuneracao > 0)
      m->AtualizarValor(m->IdProvisaoRemuneracao, d.SalBase + d.Adicional + d.MediaHoraExtra + d.MediaValorVar, false);
  }
}

// Keeps the memory line of one category. The id is passed by reference, so the line created for
// the first event is reused by the following ones.
void TCalcularProvisao::AtualizarMemoriaCategoria(int& idLinha, const char* titulo, const TDadosEvento& e,
                                                  double total) {
  if (!FContainer.FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo* m = pl::MemCalc();
  // A zero event neither creates the line nor copies its memory, so a category with only zero
  // events shows no line.
  if (e.Valor != 0) {
    if (idLinha == 0) idLinha = m->AddMemCalc(0, titulo, 0, 1, m->IdProvisaoRemuneracao, 1, 1, 1);
    const int idEvento = m->GetIDByCodigo(e.CodigoEvento);
    if (idEvento > 0) CopiarMemoriaEvento(*m, idEvento, idLinha);
  }
  // The accumulated total overwrites the line's value: events of 1000 and 200 leave 1200 on it.
  if (idLinha > 0) m->AtualizarValor(idLinha, total, false);
}

// ---- Totals of one apportionment entry --------------------------------------------------------

void TCalcularProvisao::CalcularTotalRateio(TDadosRateio& a) {
  // Adds one apportionment entry to its share. Remuneration, FGTS and PIS are accumulated as they
  // come and turned into monthly values by CalcularAjusteRateio when recorded; only the INSS event
  // goes on to the calculation further down.
  TCalculoContainer& c = FContainer;
  TDadosProvisao& d = *FDadosProvisao;
  const std::string& s = a.CodigoEstrut;
  const std::string remuneracao =
      d.EstrutsSalBase + ";" + d.EstrutsMediaValVar + ";" + d.EstrutsMediaHoraExtra + ";" + d.EstrutsAdicional;
  if (ChecarEstrutura(s, remuneracao)) {
    // The share is obtained before the type test, so an entry that adds nothing still opens a
    // share.
    TDadosProvisaoRateada& r = PegarDadosProvisaoRateada(a);
    if (EhProventoDesconto(a.TipoEvento)) r.Mes += a.Valor;
    return;
  }
  if (ChecarEstrutura(s, d.EstrutsFGTS)) {
    PegarDadosProvisaoRateada(a).MesFGTS += a.Valor;
    return;
  }
  if (ChecarEstrutura(s, d.EstrutsPIS)) {
    PegarDadosProvisaoRateada(a).MesPIS += a.Valor;
    return;
  }
  const int codigoINSS = GetCodigoEventoINSS();
  if (a.CodigoEvento != codigoINSS) return;
  if (CalcularINSSeSocialCP() && !EhEventoComIncidenciaTribPrevSocial(a)) return;

  const int codigoProcesso = GetCodigoEventoINSSProcesso();
  double v = 0;
  TDadosProvisaoRateada& r = PegarDadosProvisaoRateada(a);
  double acumulado = 0;
  // The entry's own value is the container's apportionment: the amount paid
  // is worked on apart.
  double valor = a.Valor;
  const pl::TDateTime j = pl::StartOfTheYear(c.FCompet);
  // The GPS row is that of the entry's other company, and the rates are loaded for this entry
  // before the employer's part is computed.
  if (FindGPS(a.CodigoOutEmp)) {
    GetAliquotasInssPatronalRateio(a);
    const double base = c.EncontrarRateio(codigoINSS, a.CodigoCentroCusto, a.CodigoOutEmp, a.CodigoProfTipoAula)->Valor;
    if (c.FEmpresaTemProcessos) {
      TDadosRateioBase* rb = nullptr;
      // A missing process entry counts as zero.
      v = c.EncontrarRateioBase(codigoProcesso, a.CodigoCentroCusto, a.CodigoOutEmp, a.CodigoProfTipoAula, rb, false)
              ? rb->ValorEvento
              : 0;
    }
    const TnINSSParteEmp parte = CalcularINSSParteEmpresa(a.CodigoOutEmp, base, v, false, true);
    acumulado = parte.ValorAcum;
    // The same monthly part goes to the employee and to the share, which builds the employee's
    // INSS as the sum over the entries.
    d.MesINSS += parte.ValorMensal;
    r.MesINSS += parte.ValorMensal;
    // Zero for both codes brings the employee's whole amount paid in the year, since the entry's
    // part is taken by percentage below. From here on the variable no longer holds the entry's own
    // value.
    valor = ValorPagoRateio(s, 0, 0, j, c.FCompet, 0);
    TDadosEvento* proc = nullptr;
    if (c.FEmpresaTemProcessos && c.GetEvento(codigoProcesso, proc)) {
      const std::string estrutProcesso = proc->CodigoEstrut;
      v = ValorPagoRateio(estrutProcesso, 0, 0, j, c.FCompet, 0);
    }
  }
  // The entry's share of the base.
  auto percentual = [&](int codigo) -> const TDadosRateioBase* {
    // Starts at the event's first index and follows the run of equal codes, so the base must be
    // grouped by event. A negative index becomes a huge unsigned number and ends the loop at once.
    for (std::size_t i = static_cast<std::size_t>(c.IndiceEventoRateioBase(codigo));
         i < c.FRateioBase.size() && c.FRateioBase[i]->CodigoEvento == codigo; ++i) {
      const TDadosRateioBase& b = *c.FRateioBase[i];
      if (b.CodigoCentroCusto == a.CodigoCentroCusto && b.CodigoOutEmp == a.CodigoOutEmp &&
          b.CodigoProfTipoAula == a.CodigoProfTipoAula)
        return &b;
    }
    return nullptr;
  };
  // Percentual is used as a factor: 12000 paid in the year at 0.25 gives 3000 for this entry. With
  // no matching base row the amount isn't reduced.
  if (const TDadosRateioBase* b = percentual(codigoINSS)) valor *= b->Percentual;
  d.SaldoINSS += acumulado;
  if (codigoProcesso > 0)
    if (const TDadosRateioBase* b = percentual(codigoProcesso)) v *= b->Percentual;

  if (FindGPS(a.CodigoOutEmp)) {
    GetAliquotasInssPatronalRateio(a);
    // The paid amount goes through the same employer calculation as the month's base, after both
    // parts have been reduced to the entry's percentage.
    valor = CalcularINSSParteEmpresa(a.CodigoOutEmp, valor, v, true, true).ValorMensal;
    if (pl::MonthOf(c.FDataInicial) == 12 || c.FDataDemFunc > 0 || FCalculando == cpFerias) {
      // The flag must be on only while SetPagoINSS runs; the destructor turns it off at the end of
      // the block, also on an exception.
      struct TProporc {
        TDadosProvisao& d;
        ~TProporc() { d.ProporcPagoINSSRat = false; }
      } proporc{d};
      d.ProporcPagoINSSRat = true;
      // The entry's part is added to what earlier entries left, so the employee's amount paid
      // grows entry by entry.
      d.SetPagoINSS(d.PagoINSS + valor);
    }
    if (pl::MonthOf(c.FDataInicial) == 12 || c.FDataDemFunc > 0 || FCalculando == cpFerias) r.PagoINSS += valor;
  }
}

// ---- Amounts paid -------------------------------------------------------------------------------

bool TCalcularProvisao::SomarPorTipo(pl::TDateTime data, int tipoCalcLinha, pl::TDateTime fim, int tipo) const {
  // Decides whether a row of structure 98.01.04 counts. Type 1 takes January to November except
  // calculation type 23: a March row of another type counts, a December row doesn't.
  const int mes = pl::MonthOf(data);
  const bool fimNaData = pl::DateOf(fim) == pl::DateOf(data);
  switch (tipo) {
    case 1:
      return mes <= 11 && tipoCalcLinha != 23;
    case 2:
      // December rows count, and so do rows dated on the last day of the range when the employee
      // is dismissed or the calculation type is 23.
      return mes == 12 || (FFuncDem && fimNaData) || (tipoCalcLinha == 23 && fimNaData);
    case 3:
      return tipoCalcLinha == 23;
    default:
      // Type 0, passed by most of the calls here, counts no such row.
      return false;
  }
}

bool TCalcularProvisao::TemEventoNaTabelaFeriasEvDcto(const std::string& estrutura) {
  // Tells whether the current acquisition period has a row under the given structure. The key used
  // has no structure, so the rows of the period are read one by one until a match or the next
  // period.
  pl::TnClientDataSet* ds = FCurFeriasEvDcto.get();
  const TCalculoContainer& c = FContainer;
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return false;
  if (!ds->GotoKeyAproximado(pl::gkaMAIG, {c.FCodigoEmpresa, c.FCodigoFuncContr,
                                           pl::Variant::FromDate(c.FDataInicioPerAquis)}))
    return false;
  for (; !ds->Eof(); ds->Next()) {
    if (Inteiro(*ds, "CodigoEmpresa") != c.FCodigoEmpresa || Inteiro(*ds, "CodigoFuncContr") != c.FCodigoFuncContr ||
        pl::DateOf(Data(*ds, "DataInicial")) != pl::DateOf(c.FDataInicioPerAquis))
      return false;
    if (ComecaCom(Texto(*ds, "CodigoEstrut"), estrutura)) return true;
  }
  return false;
}

bool TCalcularProvisao::AceitarLinhaRecibo(const pl::TnClientDataSet& ds, pl::TDateTime d1, pl::TDateTime d2,
                                           int tipoCalc) {
  // Accepts a vacation receipt row by one of three routes: the months of the vacation, the month
  // of payment or the termination.
  TCalculoContainer& c = FContainer;
  const int tr = Inteiro(ds, "CodigoTipoCalc");
  const pl::TDateTime iniFerias = pl::DateOf(Data(ds, "DataInicialFerias"));
  const pl::TDateTime fimFerias = pl::DateOf(Data(ds, "DataFinalFerias"));
  d1 = pl::DateOf(d1);
  d2 = pl::DateOf(d2);
  // The vacation is widened to whole months before the overlap test: one from 20 January to 8
  // February is accepted for a range of just 1 February. Calculation type 7 is left to the payment
  // date.
  if ((tipoCalc == 0 || tr == tipoCalc) && d2 >= pl::StartOfTheMonth(iniFerias) &&
      pl::DateOf(pl::EndOfTheMonth(fimFerias)) >= d1 && tr != 7)
    return true;
  const pl::TDateTime mesPgto = pl::StartOfTheMonth(Data(ds, "DataPgto"));
  // Once the payment month is inside the range this answer is final, so the termination tests
  // below are reached only for payments outside it. The requested calculation type isn't checked
  // here.
  if (mesPgto >= d1 && mesPgto <= d2) return tr == 7 || Inteiro(ds, "SeqReciboFerias") > 1;
  const pl::TDateTime dem = pl::DateOf(c.FDataDemFunc);
  if (dem > 0 && d2 >= pl::StartOfTheMonth(dem) && pl::DateOf(pl::EndOfTheMonth(dem)) >= d1) {
    // A vacation starting on the dismissal day belongs to the termination, provided the dismissal
    // month overlaps the range.
    if (iniFerias == dem) return true;
    // The termination's notice date moved on by its projection and notice days.
    if (container_busca::Localizar(c.curRescisao, {c.FCodigoEmpresa, c.FCodigoFuncContr})) {
      const pl::TnClientDataSet& r = *c.curRescisao;
      const pl::TDateTime aviso = pl::DateOf(Data(r, "DataAvisoPrevio"));
      const double dias = Numero(r, "DiasProjecaoAviso") + Numero(r, "DiasAvisoPrevio") + Numero(r, "DiasAvisoReavido");
      // Dates are day numbers, so adding moves the date: a notice on 1 March with 30 days in total
      // matches a vacation starting on 31 March.
      if (aviso > 0 && iniFerias == aviso + dias) return true;
    }
  }
  return false;
}

double TCalcularProvisao::CalcularTotalPagoCompet(const std::string& s, pl::TDateTime d1, pl::TDateTime d2,
                                                  int tipoCalc, int tipo) {
  // Sums what was paid under one structure from one of two sources: the vacation receipts when the
  // integration is on and the structure appears there, otherwise the calculated events.
  TCalculoContainer& c = FContainer;
  TDadosProvisao& d = *FDadosProvisao;
  double total = 0;
  if (d.TemIntegracaoValorMensalPelaFeriasEvDcto && TemEventoNaTabelaFeriasEvDcto(s)) {
    // The receipts are read only for these two calculation types; the others get zero and don't
    // fall back to the calculated events.
    if (c.FCodigoTipoCalc != 50 && c.FCodigoTipoCalc != 52) return 0;
    pl::TnClientDataSet* ds = c.FcurFeriasEvDctoProv.get();
    if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return 0;
    if (!ds->GotoKeyAproximado(pl::gkaMAIG, {c.FCodigoEmpresa, c.FCodigoFuncContr,
                                             pl::Variant::FromDate(c.FDataInicioPerAquis), s}))
      return 0;
    for (; !ds->Eof(); ds->Next()) {
      if (Inteiro(*ds, "CodigoEmpresa") != c.FCodigoEmpresa ||
          Inteiro(*ds, "CodigoFuncContr") != c.FCodigoFuncContr ||
          pl::DateOf(Data(*ds, "DataInicial")) != pl::DateOf(c.FDataInicioPerAquis))
        break;
      const std::string estrut = Texto(*ds, "CodigoEstrut");
      if (!Contem(estrut, s)) break;
      if (!AceitarLinhaRecibo(*ds, d1, d2, tipoCalc)) continue;
      const double valor = Numero(*ds, "ValorEvento");
      if (FSomenteProventos && Inteiro(*ds, "TipoEvento") != 1) continue;
      if (Contem(estrut, "98.01.04")) {
        // Receipt rows are dated by the start of the vacation, as this source is selected by
        // vacation and not by Compet.
        if (SomarPorTipo(Data(*ds, "DataInicialFerias"), Inteiro(*ds, "CodigoTipoCalc"), d2, tipo)) total += valor;
      } else if (Contem(estrut, "98.") || Contem(estrut, "99.02.01.03") ||
                 EhProventoDesconto(Inteiro(*ds, "TipoEvento"))) {
        total += valor;
      }
    }
    return total;
  }
  // Outside the 13th-salary provision, a structure present in the vacation table gives zero here
  // instead of being read from the calculated events.
  if (FCalculando != cp13Sal && TemEventoNaTabelaFeriasEvDcto(s)) return 0;

  pl::TnClientDataSet* ds = c.FcurCalculoEvento.get();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return 0;
  // The key is the structure alone and the loop checks neither company nor contract, so the data
  // set must hold just the current employee's rows, ordered by structure.
  if (!ds->GotoKeyAproximado(pl::gkaMAIG, {s})) return 0;
  d1 = pl::DateOf(d1);
  d2 = pl::DateOf(d2);
  for (; !ds->Eof() && ComecaCom(Texto(*ds, "CodigoEstrut"), s); ds->Next()) {
    const int tr = Inteiro(*ds, "CodigoTipoCalc");
    if (tipoCalc != 0 && tr != tipoCalc) continue;
    const pl::TDateTime compet = pl::DateOf(Data(*ds, "Compet"));
    const pl::TDateTime mesPgto = pl::StartOfTheMonth(Data(*ds, "DataPgto"));
    // Calculation type 7 counts by the month of payment and the others by Compet: a type 7 row of
    // December paid on 10 January belongs to January.
    const bool aceita = (compet >= d1 && compet <= d2 && tr != 7) || (tr == 7 && mesPgto >= d1 && mesPgto <= d2);
    if (!aceita) continue;
    const double valor = Numero(*ds, "ValorEvento");
    if (FSomenteProventos && Inteiro(*ds, "TipoEvento") != 1) continue;
    // The test is on the searched structure and not on the row's: a search for 98 takes the rows
    // of 98.01.04 without the check by month and type.
    if (s == "98.01.04") {
      if (SomarPorTipo(compet, tr, d2, tipo)) total += valor;
    } else if (ComecaCom(s, "98") || ComecaCom(s, "99.02.01.03") || ComecaCom(s, "99.04") ||
               EhProventoDesconto(Inteiro(*ds, "TipoEvento"))) {
      total += valor;
    }
  }
  return total;
}

double TCalcularProvisao::ValorPagoCompet(const std::string& estruturas) {
  // Start and end are the same date, so ordinary rows count only when their Compet falls on that
  // very day.
  return ValorPagoCompet(estruturas, FContainer.FCompet, FContainer.FCompet, 0, 0);
}

double TCalcularProvisao::ValorPagoCompet(const std::string& estruturas, pl::TDateTime inicio, pl::TDateTime fim,
                                          int tipoCalc, int tipo) {
  double total = 0;
  for (const std::string& s : ItensEstrutura(estruturas)) total += CalcularTotalPagoCompet(s, inicio, fim, tipoCalc, tipo);
  return total;
}

double TCalcularProvisao::ValorPagoCompet(const std::string& estruturas, pl::TDateTime inicio, pl::TDateTime fim,
                                          const std::vector<int>& tiposCalc) {
  // Adds one pass per calculation type. An empty list gives zero, a repeated type counts twice,
  // and a 0 in the list would take the rows of all types.
  double total = 0;
  for (int t : tiposCalc) total += ValorPagoCompet(estruturas, inicio, fim, t, 0);
  return total;
}

// ---- Divisors and incidence ----------------------------------------------------------------------

// `campoPorDia` names the contract type's flag of the proportion by day: the
// vacation provision gives its own, the 13th salary's is the default.
void TCalcularProvisao::PegarDivisores(int& diasDecorridos, int& diasMes, int& divisor,
                                       const std::string& campoPorDia) {
  TCalculoContainer& c = FContainer;
  // The three results start at zero and stay so when neither case below applies, so callers must
  // check the divisor before dividing.
  diasDecorridos = diasMes = divisor = 0;
  const pl::TnClientDataSet* tc = c.FcurTipoContrato.get();
  const std::string campo = campoPorDia.empty() ? std::string("ProporcCalculo13Dia") : campoPorDia;
  const pl::TField* porDia = TemLinha(tc) ? tc->FindField(campo) : nullptr;
  // A missing contract row or field counts as the flag being off, which leads to the proportion by
  // twelfths.
  if (porDia != nullptr && pl::Trim(porDia->AsString()) == "1") {
    diasMes = pl::DaysInMonth(c.FCompet);
    pl::TDateTime inicio = pl::StartOfTheYear(c.FCompet);
    const pl::TDateTime adm = DataAdmissao();
    if (adm > inicio) inicio = adm;
    // Subtracting from the first day of the next month counts both end days: admission on 11
    // February and a March Compet in a common year give 49 days.
    diasDecorridos = static_cast<int>(pl::IncMonth(pl::StartOfTheMonth(c.FCompet), 1) - inicio);
    divisor = 365;
  } else if (FCalculando == cp13Sal ||
             (FCalculando == cpFerias && (FTemDireitoAvoFerias || FTemReciboPagamentoUmTercoFerias))) {
    // Proportion by twelfths: the month is one unit of twelve and the elapsed days stay at zero.
    diasMes = 1;
    divisor = 12;
  }
}

bool TCalcularProvisao::EhEventoComIncidenciaTribPrevSocial(const TDadosEvento& e) {
  // Returns false for any event when the eSocial rule is off, which is why callers test the rule
  // first. Event 5043 passes whatever its incidence code.
  return CalcularINSSeSocialCP() && (e.IncidEsocialCP == 12 || e.IncidEsocialCP == 14 || e.CodigoEvento == 5043);
}
