// Employee tax records (INSS, FGTS, PIS, employer bases) built event by event
// while an employee is recorded, the company's PIS correction, and the IRRF,
// union-contribution and payroll-debit accumulators of the recording.
#include <algorithm>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool Comeca(const std::string& s, const char* prefixo) { return s.rfind(prefixo, 0) == 0; }

template <class... T>
bool Um(const std::string& s, T... opcoes) {
  return ((s == opcoes) || ...);
}

// Column of the current row by name; null-safe readers.
const pl::TField* Campo(const pl::TnClientDataSet* ds, const char* nome) {
  // A dataset that is missing, closed, empty or past its last row gives no field, so the readers
  // below answer 0 or an empty text. Their callers cannot tell a stored zero from an absent value.
  if (ds == nullptr || !ds->Active() || ds->IsEmpty() || ds->Eof()) return nullptr;
  return ds->FindField(nome);
}
double Num(const pl::TnClientDataSet* ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
int Int(const pl::TnClientDataSet* ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f && !f->IsNull() ? pl::VarToIntDef(f->AsVariant(), 0) : 0;
}
std::string Texto(const pl::TnClientDataSet* ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f ? pl::Trim(f->AsString()) : std::string();
}

// The first calculated event of the structure (0 when none).
double ValorDaEstrutura(const TCalculoContainer& c, const std::string& estrutura) {
  for (const auto& e : c.FEventoCalculado)
    if (e->CodigoEstrut == estrutura) return e->Valor;
  return 0;
}

// The employee's termination row of the current complement, when loaded.
bool LocalizarRescisao(TCalculoContainer& c) {
  // A hit leaves the cursor on the matching row, which CalcularImpostoCalculo then reads; a miss
  // after the walk leaves it at the end.
  auto* r = c.curRescisao.get();
  if (r == nullptr || !r->Active() || r->IsEmpty()) return false;
  for (r->First(); !r->Eof(); r->Next()) {
    if (Int(r, "CodigoEmpresa") == c.FCodigoEmpresa && Int(r, "CodigoFuncContr") == c.FCodigoFuncContr &&
        Int(r, "Complementar") == c.FRescisaoComplementar)
      return true;
  }
  return false;
}

// GRFC issued by the termination, unless it is the original one of a
// termination of kind 5.
bool EmiteGRFC(const pl::TnClientDataSet* r) {
  // The flags are read as text and both 1 and T count as true. With both flags set, kind 5 gives
  // false and kind 4 gives true.
  const bool emite = Texto(r, "EmiteGRFC") == "1" || Texto(r, "EmiteGRFC") == "T";
  const bool original = Texto(r, "EmiteGRFCOriginal") == "1" || Texto(r, "EmiteGRFCOriginal") == "T";
  return emite && !(original && Int(r, "TipoRescisao") == 5);
}

// Monthly payroll and its salary-difference and complementary kinds.
bool MensalOuDiferenca(const TCalculoContainer& c) {
  const int t = c.FCodigoTipoCalc;
  return t == 1 || t == 5 || t == 6 || t == 7;
}

// Last day on which the additional FGTS rate applies. The comparison is inclusive, so a competence
// of 1 December 2006 still has it and one of 1 January 2007 does not.
const pl::TDateTime kFimAdicionalFGTS = pl::EncodeDate(2006, 12, 31);

}  // namespace

TDadosImpostoCalculo* TmoxOCalculo::EncontrarImpostoCalc(double codigoCentroCusto, int codigoOutEmp,
                                                          int codigoProfTipoAula) {
  return FContainer->EncontrarImpostoCalc(codigoCentroCusto, codigoOutEmp, codigoProfTipoAula);
}

bool TmoxOCalculo::EhEstruturaValidaPreencherDeducao(const std::string& estrutura) {
  return Comeca(estrutura, "02.08") || Comeca(estrutura, "04.05") || Comeca(estrutura, "05.15") ||
         Um(estrutura, "04.03.01.03", "02.09.01.08", "02.09.01.18", "01.01.01.18");
}

// An apportioned part answers through its getters and other events through their fields.
// CalcularImpostoCalculo uses the answer to choose between the tax fields and the INSS
// composition.
bool TmoxOCalculo::EhCalculoImpostoCalculo(const TDadosEvento& evento) const {
  if (const auto* parte = dynamic_cast<const TDadosRateio*>(&evento))
    return parte->GetGravar() && parte->GetGravarEvento();
  return evento.Gravar && evento.GravarEvento;
}

// Adds one event to r, which has to survive between the calls for one key. An unrecorded event
// feeds the INSS composition and stops; a recorded one passes the deduction, the employer bases
// and then the branch of its procedure. Amounts generally add up, but AcresSAT, ValorRetSest and
// ValorRetSenat keep the last event's value and BaseINSSFunc the largest base.
void TmoxOCalculo::CalcularImpostoCalculo(TDadosImpostoCalculo& r, TDadosEvento& e, TnIntegrando integrando,
                                          bool porte2) {
  TCalculoContainer& c = *FContainer;
  const std::string& est = e.CodigoEstrut;
  // Copies the event's key into the record. A part carries three codes, a class-type event just
  // its type, and a plain event leaves the record's codes as they were. The early returns call it
  // too, so a new return has to do the same.
  auto chave = [&] {
    if (const auto* parte = dynamic_cast<const TDadosRateio*>(&e)) {
      r.CodigoCentroCusto = parte->CodigoCentroCusto;
      r.CodigoOutEmp = parte->CodigoOutEmp;
      r.CodigoProfTipoAula = parte->CodigoProfTipoAula;
    } else if (const auto* aula = dynamic_cast<const TEventoTipoAula*>(&e)) {
      r.CodigoProfTipoAula = aula->CodigoProfTipoAula;
    }
  };
  // Unrecorded events count here for seven codes, 13990 down to 13984, which carry the salary
  // composition of the INSS. Other codes add nothing, yet the record still receives the key.
  if (!EhCalculoImpostoCalculo(e)) {
    switch (e.CodigoEvento) {
      case 13990: r.SalINSSFixo += e.Valor; break;
      case 13989: r.SalINSSContrib += e.Valor; break;
      case 13988: r.SalINSSAdic += e.Valor; break;
      case 13987: r.SalINSSComis += e.Valor; break;
      case 13986: r.SalINSSHoraExtra += e.Valor; break;
      case 13985: r.SalINSS1TercFerias += e.Valor; break;
      case 13984: r.Remuneracao += e.Valor; break;
      default: break;
    }
    chave();
    return;
  }
  const pl::TnClientDataSet* func = c.FcurFuncionario.get();
  // Deduction base, capped by the band of the contract type's INSS table
  // for category 06.
  if (!c.FDiretor && EhEstruturaValidaPreencherDeducao(est)) r.Deducao += e.Valor;
  if (Int(func, "Categoria") == 6) {
    const int tabela = Int(c.FcurTipoContrato.get(), "CodigoTabINSS");
    auto* faixas = c.FcurFaixaINSS.get();
    if (faixas != nullptr && faixas->Active()) {
      bool achou = false;
      double ate = 0;
      // The last row of the table whose LimiteDe is not above the deduction wins, so the rows need
      // to come in rising order. With bands 0 to 1000 and 1000.01 to 2000, a deduction of 1500
      // stays and one of 2600 is cut to 2000. With no matching band the deduction is left alone.
      for (faixas->First(); !faixas->Eof(); faixas->Next()) {
        if (Int(faixas, "CodigoTabINSS") != tabela || Num(faixas, "LimiteDe") > r.Deducao) continue;
        achou = true;
        ate = Num(faixas, "LimiteAte");
      }
      if (achou && ate < r.Deducao) r.Deducao = ate;
    }
  }
  // Employer bases.
  if (e.CodigoEvento == 5041 || e.CodigoEvento == 5042) r.BaseINSSEmp += e.Valor;
  if (e.CodigoEvento == 5043) r.BaseINSSEmp13 += e.Valor;
  // Assigned, not added: a second 5047 replaces the first, and with porte2 the field keeps its
  // former value.
  if (e.CodigoEvento == 5047 && !porte2) r.AcresSAT = e.Valor;

  if (e.CodigoProced == 18 || est == "02.14.01.01") {
    r.SalFamilia += e.Valor;
    chave();
    return;
  }
  switch (e.CodigoProced) {
    case 80:
      if (est == "98.02.04") {
        r.BaseINSS13Func += e.Base;
        r.ValorINSS13 += e.Valor;
      } else if (Um(est, "98.02.01", "98.02.03", "98.02.09")) {
        // Values add up while the base takes the larger: two events of base 3000 with values 200
        // and 50 give INSS of 250 on a base of 3000, not 6000.
        r.ValorINSS += e.Valor;
        r.BaseINSSFunc = std::max(r.BaseINSSFunc, e.Base);
      } else if (est == "96.01.01" || est == "96.01.06") {
        // A refund above the month's INSS goes negative only when an INSS
        // event of the month was calculated.
        double d = r.ValorINSS - e.Valor;
        // Example: INSS of 50 and a refund of 80 give -30, which is kept if the structures summed
        // here have a value and becomes 0 if they sum to zero. Structure 96.01.01 looks at four
        // INSS structures, 96.01.06 at 98.02.09 alone.
        if (d < 0) {
          const double s = est == "96.01.01"
                               ? ValorDaEstrutura(c, "98.02.01") + ValorDaEstrutura(c, "98.02.02") +
                                     ValorDaEstrutura(c, "98.02.03") + ValorDaEstrutura(c, "98.02.07")
                               : ValorDaEstrutura(c, "98.02.09");
          if (s == 0) d = 0;
        }
        r.ValorINSS = d;
      }
      break;
    case 83:
      CalculoImpostoEventoPis(r, e);
      break;
    case 82: {
      const pl::TnClientDataSet* tc = c.FcurTipoContrato.get();
      const double perc = Num(tc, "PercFGTS");
      const bool ate2006 = c.FCompet <= kFimAdicionalFGTS;
      const double percAdic = Num(tc, "PercAdicFGTS");
      const bool temRescisao = c.curRescisao && c.curRescisao->Active();
      // The search runs only for an employee with a dismissal date, and it is what positions
      // curRescisao. Without a hit resc stays null, which the readers turn into zero.
      const bool rescisaoAchada = temRescisao && c.FDataDemFunc > 0 && LocalizarRescisao(c);
      const pl::TnClientDataSet* resc = rescisaoAchada ? c.curRescisao.get() : nullptr;
      // Normal covers a missing termination cursor, dismissal date or matching row, a termination
      // that issues no GRFC, and a calculation with neither integration nor tax filter. The else
      // branch can therefore rely on a non-null resc.
      const bool normal = !temRescisao || c.FDataDemFunc == 0 ||
                          (integrando == tiNenhum && c.FOpcoesFiltroImpostos == 0) || !rescisaoAchada ||
                          !EmiteGRFC(resc);
      const bool filtro = c.FOpcoesFiltroImpostos != 0 && !pl::ModoTeste();
      // The FGTS of the contract type's rate inside a value that also holds
      // the additional rate.
      auto semAdicional = [&](bool comAdicional) {
        // Example: rates 8 and 0.5 with a value of 85.00 give 85 / 8.5 * 8 = 80.00. Without the
        // additional rate in the divisor the value comes back whole, cut to the cent.
        return pl::TruncateValor(pl::Dividir(e.Valor, perc + (comAdicional ? percAdic : 0)) * perc, 2);
      };
      if (normal) {
        // An event with its base: its own FGTS, the rate of the whole base
        // rounded once, as the payroll, the FGTS debit and the books show it
        // (8 % of each part cut to the cent would lose a cent per part).
        // Before 2007 the event also holds the additional rate: its part at
        // the contract's rate is cut out of it.
        double v = pl::TruncateValor(perc * e.Base / 100, 2);
        // Example with rate 8, base 1000 and value 85.00: up to 2006 v is 80.00 and the remaining
        // 5.00 goes to the additional field below; from 2007 v is the event's own value.
        if (!ate2006 && e.Base != 0) v = e.Valor;
        const bool treze = Um(est, "98.01.04", "98.01.05", "98.01.09", "98.01.11", "98.01.13", "98.01.14",
                              "98.01.17") ||
                           (est == "98.01.06" && !FGTSEhRecolhidoNaGRRF(est, integrando));
        // 98.01.02 counts as monthly FGTS only with a termination of kind 4. Without a row the
        // kind reads as 0, so the structure falls outside both groups and adds nothing.
        const bool mes = Um(est, "98.01.01", "98.01.03", "98.01.08", "98.01.10", "98.01.12") ||
                         (est == "98.01.02" && Int(resc, "TipoRescisao") == 4);
        if (treze) {
          if (MensalOuDiferenca(c) && pl::MonthOf(c.FCompet) == 12) r.BaseFGTS13Compl += e.Base;
          if (filtro) v = semAdicional(ate2006);
          r.ValorFGTS13 += v;
          // Both amounts are cut to the cent before the comparison, so 80.00 against 80.004 is not
          // taken for an additional part.
          if (ate2006 && pl::TruncateValor(v, 2) < pl::TruncateValor(e.Valor, 2)) r.ValorAdicFGTS13 += e.Valor - v;
          r.BaseFGTS13 += e.Base;
        } else if (mes) {
          // A monthly event may bring value and base, a value alone or a base alone. The cases are
          // kept apart so that a base without value still reaches BaseFGTSNorm.
          if (e.Valor != 0 && e.Base != 0) {
            if (filtro) v = semAdicional(ate2006);
            r.ValorFGTSNorm += v;
            if (ate2006 && pl::TruncateValor(v, 2) < pl::TruncateValor(e.Valor, 2))
              r.ValorAdicFGTSNorm += e.Valor - v;
            r.BaseFGTSNorm += e.Base;
          } else if (e.Valor != 0) {
            if (filtro) v = semAdicional(true);
            r.ValorFGTSNorm += v;
            if (ate2006 && pl::TruncateValor(v, 2) < pl::TruncateValor(e.Valor, 2))
              r.ValorAdicFGTSNorm += e.Valor - v;
          } else if (e.Base != 0) {
            r.BaseFGTSNorm += e.Base;
          }
        }
      } else {
        // FGTS of the GRRF: only the 13th-salary complement of a December
        // termination counts here.
        bool segue = Um(est, "98.01.04", "98.01.17", "98.01.05", "98.01.13");
        if (est == "98.01.11")
          segue = integrando == tiNenhum || integrando == tiResilicao ||
                  (integrando == tiRescisao && !EmiteGRFC(resc));
        if (segue && c.FCodigoTipoCalc == tncfNormal && pl::MonthOf(c.FCompet) == 12) {
          // FRescisao13 belongs to the container and is restarted here. The loop tests it before
          // each group, so the search ends once it no longer reads Proporc; the base counts if it
          // ends as Complem.
          c.FRescisao13 = "Proporc";
          for (const char* grupo : {"04.02", "04.04", "04.05", "04.06"})
            if (c.FRescisao13 == "Proporc") Procurar13Integral(grupo);
          if (c.FRescisao13 == "Complem") r.BaseFGTS13Compl += e.Base;
        }
      }
      break;
    }
    case 42:
      // The advance takes the event's value, not its base, as the FGTS base.
      if (integrando == tiNenhum && (c.FCodigoTipoCalc == 21 || c.FCodigoTipoCalc == 23)) r.BaseFGTS13Adto += e.Valor;
      break;
    case 77:
      if (est == "96.01.09") r.ValorRetSest = e.Valor;
      if (est == "96.01.10") r.ValorRetSenat = e.Valor;
      break;
    default:
      break;
  }
  chave();
}

// Before the last PIS event of the company, values are added cut to the cent. The last one takes 1
// % of the whole base less the PIS already accumulated, so that the rounding differences end up in
// it.
void TmoxOCalculo::CalculoImpostoEventoPis(TDadosImpostoCalculo& r, TDadosEvento& e) {
  const std::string& est = e.CodigoEstrut;
  const bool norm = est == "98.04.01" || est == "98.04.02";
  const bool treze = est == "98.04.03";
  if (!norm && !treze) return;
  if (!EhUltimoFuncionarioComPis(e.CodigoEvento)) {
    if (norm) {
      r.BasePISNorm += e.Base;
      r.ValorPISNorm += pl::TruncateValor(e.Valor, 2);
    } else {
      r.BasePIS13 += e.Base;
      r.ValorPIS13 += pl::TruncateValor(e.Valor, 2);
    }
    return;
  }
  const TDadoPIS& a = FacumuladorPis;
  if (norm) {
    r.BasePISNorm += e.Base;
    // Example: accumulated base 1050.60 and PIS 10.48, event base 500.00. 1 % of 1550.60 rounds to
    // 15.51, so this event gets 5.03 instead of 5.00. The event's base is added here, so an event
    // already in the accumulator would count twice.
    r.ValorPISNorm += pl::RoundValor(pl::RoundValor((a.ABasePISNorm + e.Base) * 0.01, 2) - a.AValorPISNorm, 2);
    return;
  }
  if (auto* parte = dynamic_cast<TDadosRateio*>(&e)) {
    TDadosRateioBase* base = nullptr;
    // A part of the 13th takes its base from the apportionment base, provided the four key fields
    // agree. The new base is written into the event itself, so the caller sees it too.
    FContainer->EncontrarRateioBase(parte->CodigoEvento, parte->CodigoCentroCusto, parte->CodigoOutEmp,
                                    parte->CodigoProfTipoAula, base, true);
    if (base != nullptr && base->CodigoEvento == parte->CodigoEvento &&
        base->CodigoCentroCusto == parte->CodigoCentroCusto && base->CodigoOutEmp == parte->CodigoOutEmp &&
        base->CodigoProfTipoAula == parte->CodigoProfTipoAula)
      e.Base = base->BaseEvento;
  }
  r.BasePIS13 += e.Base;
  r.ValorPIS13 += pl::RoundValor(pl::RoundValor((a.ABasePIS13 + e.Base) * 0.01, 2) - a.AValorPIS13, 2);
}

void TmoxOCalculo::AcumularEventoPis(const TDadosEvento& e) {
  if (e.CodigoProced != 83) return;
  // Two structures share the monthly totals and 98.04.03 has its own. The final correction is
  // computed from these totals, so an event left out or added twice shifts the PIS of the last
  // employee.
  if (e.CodigoEstrut == "98.04.01" || e.CodigoEstrut == "98.04.02") {
    FacumuladorPis.ABasePISNorm += e.Base;
    FacumuladorPis.AValorPISNorm += e.Valor;
  } else if (e.CodigoEstrut == "98.04.03") {
    FacumuladorPis.ABasePIS13 += e.Base;
    FacumuladorPis.AValorPIS13 += e.Valor;
  }
}

// Puts the rounding difference into the event itself. Example: a total base of 1550.60 gives
// 15.51; with 15.48 accumulated, the event rises by 0.03.
void TmoxOCalculo::CorrigirEventoPis(TDadosEvento& e) {
  if (e.CodigoProced != 83 || !EhUltimoFuncionarioComPis(e.CodigoEvento)) return;
  if (e.CodigoEstrut == "98.04.01" || e.CodigoEstrut == "98.04.02")
    e.Valor += pl::RoundValor(FacumuladorPis.ABasePISNorm * 0.01, 2) - FacumuladorPis.AValorPISNorm;
  else if (e.CodigoEstrut == "98.04.03")
    e.Valor += pl::RoundValor(FacumuladorPis.ABasePIS13 * 0.01, 2) - FacumuladorPis.AValorPIS13;
}

// Looks ahead from the current employee to the first row of another company, so the rows of a
// company have to be contiguous. A later employee with CalculaPis 1 makes the answer false;
// without an open cursor it is true.
bool TmoxOCalculo::EhUltimoFuncionarioComPis(int codigoEvento) {
  TCalculoContainer& c = *FContainer;
  // Another PIS event of the employee with a higher code and a value takes
  // the difference instead.
  for (const auto& e : c.FEventoCalculado)
    if (e->CodigoProced == 83 && e->CodigoEvento > codigoEvento && e->Valor > 0) return false;
  auto* func = c.FcurFuncionario.get();
  if (func == nullptr || !func->Active() || func->IsEmpty()) return true;
  const pl::TBookmark marca = func->GetBookmark();
  const int empresa = Int(func, "CodigoEmpresa");
  bool outro = false;
  for (func->Next(); !func->Eof() && Int(func, "CodigoEmpresa") == empresa; func->Next()) {
    if (Texto(func, "CalculaPis") == "1") {
      outro = true;
      break;
    }
  }
  // The look-ahead moved the run's own employee cursor. Without this return the following reads
  // would take another employee's data.
  func->GotoBookmark(marca);
  return !outro;
}

// The totals outlive the employee, while the last-employee test stays within one company. Totals
// left over from another company would distort the next correction.
void TmoxOCalculo::ZerarAcumuladorPis() { FacumuladorPis = TDadoPIS{}; }

// ---- IRRF, union contributions and payroll debit ------------------------------------------------

bool TmoxOCalculo::CalcularIrrfFolhaNoCalculoConformeCategoriaESocial(const TDadosEvento&) {
  const TCalculoContainer& c = *FContainer;
  const bool categoria111 = Int(c.FcurFuncionario.get(), "CategeSocial") == 111;
  const bool intermitente = c.FCodigoTipoCalc >= 40 && c.FCodigoTipoCalc <= 42;
  return intermitente ? categoria111 : !categoria111;
}

void TmoxOCalculo::AcumularIRRF(const TDadosEvento& e, TDadoIRRF& irrf) {
  const bool ferias = FContainer->FTemFerias;
  const bool positivo = e.Valor > 0;
  // The flag stays set once a positive value was seen, and from then on zero and negative events
  // add too. Values 0, 50 and -10 give 40, and the base of the first event is not counted. With
  // soma false the flag can still be set while nothing is added.
  auto somar = [&](bool& flag, bool novo, double& base, double& valor, bool soma) {
    flag = flag || novo;
    if (flag && soma) {
      base += e.Base;
      valor += e.Valor;
    }
  };
  // FTemFerias splits the holiday tax: 98.03.02 adds up when it is false, 98.03.04 and 98.03.05
  // when it is true.
  const std::string& s = e.CodigoEstrut;
  if (s == "98.03.01")
    somar(irrf.AInsIRRFNorm, positivo && CalcularIrrfFolhaNoCalculoConformeCategoriaESocial(e), irrf.ABaseIRRFNormal,
          irrf.AValorIRRFNormal, true);
  else if (s == "98.03.02")
    somar(irrf.AInsIRRFFerias, positivo, irrf.ABaseIRRFFerias, irrf.AValorIRRFFerias, !ferias);
  else if (s == "98.03.03")
    somar(irrf.AInsIRRF13, positivo && CalcularIrrfFolhaNoCalculoConformeCategoriaESocial(e), irrf.ABaseIRRF13,
          irrf.AValorIRRF13, true);
  else if (s == "98.03.04")
    somar(irrf.AInsIRRFDif, positivo, irrf.ABaseIRRFDif, irrf.AValorIRRFDif, ferias);
  else if (s == "98.03.05")
    somar(irrf.AInsIRRFFerResc, positivo, irrf.ABaseIRRFFerResc, irrf.AValorIRRFFerResc, ferias);
  else if (s == "98.03.06")
    somar(irrf.AInsIRRFLucro, positivo, irrf.ABaseIRRFLucro, irrf.AValorIRRFLucro, true);
  else if (s == "98.03.08")
    somar(irrf.AInsIRRFPLR, positivo, irrf.ABaseIRRFPLR, irrf.AValorIRRFPLR, true);
}

void TmoxOCalculo::AcumularGRCS(const TDadosEvento& e, TDadoGRCS& grcs1, TDadoGRCS& grcs2, TDadoGRCS& grcs3,
                                TDadoGRCS& grcs4, TDadoGRCS& grcs5) {
  const int p = e.CodigoProced;
  const std::string& s = e.CodigoEstrut;
  TDadoGRCS* alvo = nullptr;
  if (p == 50 || s == "06.04.02.02")
    alvo = &grcs1;
  else if (p == 51 || s == "06.04.02.05")
    alvo = &grcs2;
  else if (p == 52 || s == "06.04.02.03")
    alvo = &grcs3;
  else if (p == 53 || s == "06.04.02.04")
    alvo = &grcs4;
  else if (p == 72 || s == "06.04.02.06")
    alvo = &grcs5;
  if (alvo == nullptr) return;
  alvo->TotalRem += e.Base;
  alvo->ValorContrib += e.Valor;
}

void TmoxOCalculo::AcumularDebitoFolha(const TDadosEvento& e, TDadoDebitoFolha& debito) {
  // The value is added with its sign, so a negative 5020 lowers the total.
  if (e.CodigoEvento == 5020) debito.Total += e.Valor;
}
