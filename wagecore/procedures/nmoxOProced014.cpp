/*
 * Discounts vouchers, loan instalments and vacation advances from the employee's pay.
 * ExecutarInterno starts from the value already in the result, chooses a routine by event
 * structure and calculation type, and passes the value by reference for the routine to change; it
 * then sets, integrates and, where due, prorates it. The routines share the container's cursors,
 * which they reposition on the employee before walking. Monthly payroll also shares the map from
 * GetAcumularEvento, where vacation events note instalments that the ordinary event must not
 * discount again.
 */
#include "wagecore/procedures/nmoxOProced014.h"

#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {
// Vale cursor.
constexpr int kValeTipo = 2;  // 1 instalment, 2 vale of the month, 3 vale type 99, 4 vale type 98
constexpr int kValeCompet = 3;
constexpr int kValeEvento = 5;
constexpr int kValeEventoFerias = 6;
constexpr int kValeParcela = 7;
constexpr int kValeNumeroParcela = 12;
constexpr int kValeCompetInicial = 13;
constexpr int kValeDescontaRescisao = 14;
constexpr int kValeData = 15;
constexpr int kValeTotalParcelas = 20;
constexpr int kValeTpDesc = 22;
constexpr int kValeCompetInicioDesconto = 23;
// Vacation-receipt cursor.
constexpr int kRecDataInicial = 4;
constexpr int kRecSeq = 6;
constexpr int kRecDias = 13;
constexpr int kRecDataPgto = 14;
constexpr int kRecDescParVale = 24;
constexpr int kRecPercentual = 30;
// Vacation-advance cursor.
constexpr int kAdtoParcelaIRRF = 2;
constexpr int kAdtoValor = 3;
constexpr int kAdtoDataInicial = 5;
constexpr int kAdtoData = 6;

// Its calculated value is the base of the 30 and 35 percent limits in a termination. Being above
// 5000, it stays out of the worker-credit ceiling sums.
constexpr int kEventoProventos = 5021;

// Both ends are included and the time of day is dropped, so a date at 18:00 on the last day still
// falls inside.
bool Entre(pl::TDateTime d, pl::TDateTime de, pl::TDateTime ate) {
  return std::floor(d) >= std::floor(de) && std::floor(d) <= std::floor(ate);
}
bool MesmoDia(pl::TDateTime a, pl::TDateTime b) { return std::floor(a) == std::floor(b); }
int MesesEntre(pl::TDateTime de, pl::TDateTime ate) {
  return static_cast<int>(pl::TimeStampDiff(6, de, ate));
}

bool Rescisao(const TCalculoContainer& c) {
  return c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
}
bool Ferias(const TCalculoContainer& c) {
  return c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet;
}
// Calculation types that follow the monthly discount path in ExecutarInterno; a type absent here
// and from the vacation and termination tests gets no voucher discount.
bool Mensal(const TCalculoContainer& c) {
  switch (c.FCodigoTipoCalc) {
    case tncfNormal:
    case tncfFolhaApurDifSalRascunhoCalc:
    case tncfFolhaDissidioColet:
    case tncfFolhaCompl:
    case tncfAbonoSal:
      return true;
    default:
      return false;
  }
}

// Positions the cursor on the employee's first row (and row kind, when
// given).
bool LocalizarFuncionario(TCalculoContainer& c, const std::unique_ptr<pl::TnClientDataSet>& ds,
                          int tipo = 0) {
  // Callers must stop on false, since the cursor is then not on a row of this employee. With kind
  // 0 the search uses company and contract alone; otherwise the kind is the third key.
  if (!container_busca::Aberto(ds) || ds->IsEmpty()) return false;
  if (tipo == 0)
    return container_busca::Localizar(*ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)});
  return container_busca::Localizar(
      *ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(tipo)});
}

// Walks the employee's rows from the current position.
template <class F>
void PercorrerDaqui(TCalculoContainer& c, pl::TnClientDataSet& ds, F&& f) {
  // The walk ends at the first row of someone else, so rows must be grouped by employee and the
  // cursor already placed. The row kind is not checked: callers that located one kind must still
  // filter it. A return inside the callback skips one row, not the walk.
  for (; !ds.Eof() && c.MesmoFuncionario(ds, 0, 1); ds.Next()) f();
}

// The receipt's discount-of-vale option: empty when not set.
std::string DescParVale(const std::unique_ptr<pl::TnClientDataSet>& rec) {
  return Texto(rec, kRecDescParVale);
}
}  // namespace

// The separators keep different code pairs apart: company 1, contract 20 and events 300 and 400
// give "1|20|300|400". The instalment is not part of the key, so instalments with the same pair of
// events share one total.
std::string TmoxOProced014::ChaveAcumulo(int ACodigoEvento, int ACodigoEventoFerias) const {
  return std::to_string(Container->FCodigoEmpresa) + "|" + std::to_string(Container->FCodigoFuncContr) + "|" +
         std::to_string(ACodigoEvento) + "|" + std::to_string(ACodigoEventoFerias);
}

void TmoxOProced014::LinhaMemoria(const std::string& ATexto, double AValor) {
  if (!Container->FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  m.AddMemCalc(0, ATexto, AValor, 1, m.IdValor, pl::tnMCTpValor, 1, 1);
}

void TmoxOProced014::AvisarTetoConsignado() {
  TCalculoContainer& c = *Container;
  if (c.FGerenteAviso == nullptr) return;
  c.FGerenteAviso->AddTituloMensagem(
      "O valor descontado referente ao empréstimo Crédito do Trabalhador excede o limite legal de 35% do "
      "salário "
      "líquido do funcionário. Verifique os valores e ajuste para evitar irregularidades.",
      pl::ntMsgConfirmacao);
  c.FGerenteAviso->AddInformacao("", c.FCodigoEmpresa, c.FCodigoFuncContr);
}

// Feeds the current reference back in, so the outcome may depend on whether an earlier row has
// already set it.
void TmoxOProced014::AtualizarReferencia() {
  SetResultadoReferencia(PegarReferencia(GetResultadoReferencia()));
}

// The general form is the month count, starting at 1, plus the instalment number as hundredths: an
// initial competence of January, a row of March and number 12 give 2 + 1 + 0.12 = 3.12. Once a
// reference above 0 exists, a further row turns it into 1. The two structures tested first ignore
// the earlier reference, so there the last row wins.
double TmoxOProced014::PegarReferencia(double AReferencia) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  const auto& v = c.FcurVale;
  if (e.starts_with("03.04.01.01")) return Num(v, kValeNumeroParcela);
  if (e.starts_with("97.05.03"))
    return MesesEntre(Data(v, kValeCompetInicioDesconto), Data(v, kValeCompet)) + 1 +
           Num(v, kValeTotalParcelas) / 100;
  if (AReferencia > 0) return 1;
  return MesesEntre(Data(v, kValeCompetInicial), Data(v, kValeCompet)) + 1 + Num(v, kValeNumeroParcela) / 100;
}

// Returns the base before the 35 percent is applied; the caller multiplies. It reads the events
// calculated so far, so those that affect the base must come before the loan event. An earning of
// 3000 with cp 11 and a discount of 300 with cp 21 give 2700, hence a ceiling of 945. The
// subtraction is tested first, so cp 31, ir 31 and 97.02.01 reduce the sum whatever the event
// type.
double TmoxOProced014::RetornaValorTetoEmprestimoConsignado() {
  double soma = 0;
  for (const auto& e : Container->FEventoCalculado) {
    if (e->CodigoEvento >= 5000) continue;
    const int cp = e->IncidEsocialCP, ir = e->IncidEsocialIRRF;
    const bool pensao = e->CodigoEstrut.starts_with("97.02.01");
    const bool considerado = cp == 11 || cp == 15 || cp == 21 || cp == 31 || cp == 91 || cp == 93 ||
                             cp == 95 || cp == 97 || ir == 31 || pensao;
    if (!considerado) continue;
    if (e->TipoEvento == 3 || cp == 31 || ir == 31 || pensao)
      soma -= e->Valor;
    else if (e->TipoEvento == 1)
      soma += e->Valor;
  }
  return soma;
}

// Differs from the monthly sum in accepting cp 12 earnings and in letting some structures count
// regardless of incidence: 98.02.01, 98.02.04 and 97.02.01 subtract, 96.01.01 and 96.01.03 add. An
// event that meets both tests is subtracted, because that test comes first.
double TmoxOProced014::RetornaValorTetoEmprestimoConsignadoRescisao() {
  double soma = 0;
  for (const auto& e : Container->FEventoCalculado) {
    if (e->CodigoEvento >= 5000) continue;
    const int cp = e->IncidEsocialCP, ir = e->IncidEsocialIRRF;
    const std::string& s = e->CodigoEstrut;
    const bool cpDesconto = cp == 11 || cp == 15 || cp == 21 || cp == 91 || cp == 93 || cp == 95 || cp == 97;
    if ((e->TipoEvento == 3 && cpDesconto) || cp == 31 || cp == 32 || s.starts_with("98.02.01") ||
        s.starts_with("98.02.04") || s.starts_with("97.02.01") || ir == 31)
      soma -= e->Valor;
    else if ((e->TipoEvento == 1 && (cpDesconto || cp == 12)) || s.starts_with("96.01.01") ||
             s.starts_with("96.01.03"))
      soma += e->Valor;
  }
  return soma;
}

bool TmoxOProced014::CalculandoFerias() {
  TCalculoContainer& c = *Container;
  if (Ferias(c)) return true;
  const std::string e = GetEstruturaEvento();
  // Takes the third group of the structure, "04" in "01.02.04". The size test keeps substr from
  // throwing on a short code.
  const std::string grupo = e.size() >= 8 ? e.substr(6, 2) : std::string();
  const bool estruturaDeFerias =
      grupo == "04" || grupo == "05" || grupo == "06" || grupo == "10" || grupo == "11" || grupo == "12";
  if (!estruturaDeFerias || !c.FRecalcPlanoSaude) return false;
  const auto& r = c.curReciboFerias;
  const pl::TDateTime inicio = Data(r, kRecDataInicial);
  // The start date is moved to the first of its month to compare with the competence: 17 May
  // becomes 1 May. A zero date means there is no start to compare.
  if (inicio != 0 && MesmoDia(pl::EncodeDate(pl::YearOf(inicio), pl::MonthOf(inicio), 1), c.FCompet))
    return true;
  return Entre(Data(r, kRecDataPgto), c.FDataInicial, c.FDataFinal) && Int(r, kRecSeq) > 1 &&
         Num(r, kRecPercentual) <= 0;
}

double TmoxOProced014::PegarDiasFeriasTotal() {
  TCalculoContainer& c = *Container;
  if (CalculandoFerias()) return Num(c.curReciboFerias, kRecDias);
  double dias = 0;
  for (const auto& r : c.FDadosFeriasRecibo) {
    if (r->SeqReciboFerias != 1) continue;
    const bool tocaPeriodo =
        r->TipoRecibo != 3 && (Entre(r->DataInicialFerias, c.FDataInicial, c.FDataFinal) ||
                               Entre(r->DataFinalFerias, c.FDataInicial, c.FDataFinal));
    // Catches a vacation that starts before the period and ends after it, where neither end falls
    // inside. A receipt that counts adds its full days: one from 20 May to 18 June adds 30 to May,
    // not 12.
    const bool cobrePeriodo = std::floor(r->DataInicialFerias) <= std::floor(c.FDataInicial) &&
                              std::floor(r->DataFinalFerias) >= std::floor(c.FDataFinal);
    if (tocaPeriodo || cobrePeriodo) dias += r->DiasFerias;
  }
  return dias;
}

void TmoxOProced014::DescontarAdtoFerias(double& AValor) {
  TCalculoContainer& c = *Container;
  const auto& a = c.FcurAdtoFerias;
  if (!LocalizarFuncionario(c, a, 1)) return;
  // Stops at the first row whose third key column is no longer 1, so it depends on the rows being
  // sorted by that column within the employee.
  for (; !a->Eof() && c.MesmoFuncionario(*a, 0, 1) && Int(a, kAdtoParcelaIRRF) == 1; a->Next()) {
    AValor += Num(a, kAdtoValor);
    if (Container->FUtilMemCalc)
      LinhaMemoria("Per Aquis: " + Texto(a, kAdtoDataInicial) + ", Adto Férias: " + Texto(a, kAdtoData),
                   Num(a, kAdtoValor));
  }
}

void TmoxOProced014::DescontarRescisao(int ACodigoEvento, double& AValor) {
  TCalculoContainer& c = *Container;
  const auto& v = c.FcurVale;
  if (!LocalizarFuncionario(c, v)) return;
  TDadosEvento* proventos = nullptr;
  // Without the base event the value is 0, both limits are 0 and the instalments under options 4
  // and 5 discount nothing.
  const double l = c.GetEvento(kEventoProventos, proventos) ? proventos->Valor : 0;
  double s30 = 0, s35 = 0;
  const double c30 = l * 0.3;
  double c35 = l * 0.35;
  const bool consignado = GetEstruturaEvento().starts_with("97.05.03");
  bool cortado = false;
  PercorrerDaqui(c, *v, [&] {
    if (Int(v, kValeEvento) != ACodigoEvento) return;
    // When this flag is set, instalments of the current competence are left out of the
    // termination.
    if (c.FCompetRescIgualFechMes && MesmoDia(Data(v, kValeCompet), c.FCompet)) return;
    const double parcela = Num(v, kValeParcela);
    if (consignado) {
      // Every worker-credit instalment adds up to the ceiling.
      c35 = RetornaValorTetoEmprestimoConsignadoRescisao() * 0.35;
      s35 += parcela;
      if (s35 > c35) {
        s35 = c35;
        cortado = true;
      }
    } else if (Int(v, kValeTipo) == 1) {
      // Options 4 and 5 keep separate running sums, each held at its own limit. With a base of
      // 2000 the 30 percent limit is 600, so 400 and then 300 stop at 600. Other options go
      // straight into AValor with no limit.
      switch (Int(v, kValeDescontaRescisao)) {
        case 4:
          s30 = std::min(s30 + parcela, c30);
          if (Container->FUtilMemCalc)
            LinhaMemoria("Compet Vale Parcela Até 30%: " + Texto(v, kValeCompet), parcela);
          break;
        case 5:
          s35 = std::min(s35 + parcela, c35);
          if (Container->FUtilMemCalc)
            LinhaMemoria("Compet Vale Parcela Até 35%: " + Texto(v, kValeCompet), parcela);
          break;
        default:
          if (Container->FUtilMemCalc) LinhaMemoria("Compet Vale Parcela: " + Texto(v, kValeCompet), parcela);
          AValor += parcela;
      }
    }
    AtualizarReferencia();
  });
  // The sum was cut: one warning for the event.
  if (cortado) AvisarTetoConsignado();
  // The limited sums join the value only after the walk, because each row may still change them.
  AValor += s30 + s35;
}

// Handles instalments of kind 1 in monthly payroll. A vacation event with a receipt for the
// employee takes the instalments tied to it and notes them in the shared map; any other case
// discounts by the ordinary event and takes back what the map holds. The vacation event therefore
// has to run before the ordinary one, or the same instalment is discounted twice.
void TmoxOProced014::DescontarFolha(int ACodigoEvento, double& AValor) {
  TCalculoContainer& c = *Container;
  const auto& v = c.FcurVale;
  const auto& rec = c.curReciboFerias;
  if (!LocalizarFuncionario(c, v)) return;
  const std::string e = GetEstruturaEvento();
  const bool eventoFerias = e.starts_with("97.06.02") || e.starts_with("97.05.04");
  const bool consignado = e.starts_with("97.05.03");
  auto& acumulo = GetAcumularEvento();
  PercorrerDaqui(c, *v, [&] {
    if (Int(v, kValeTipo) != 1) return;
    const double parcela = Num(v, kValeParcela);
    // Locating again for every instalment is needed because the inner walk leaves the receipt
    // cursor past the employee's rows.
    if (eventoFerias && LocalizarFuncionario(c, rec)) {
      // Instalments discounted by this vacation event in a receipt of the month.
      PercorrerDaqui(c, *rec, [&] {
        if (DescParVale(rec) != "1") return;
        // A receipt counts if it starts in the period and is the sequence being calculated, or if
        // it was paid in the period as a later sequence with no percentage.
        const bool conta = (Entre(Data(rec, kRecDataInicial), c.FDataInicial, c.FDataFinal) &&
                            Int(rec, kRecSeq) == c.FSeqReciboFerias) ||
                           (Entre(Data(rec, kRecDataPgto), c.FDataInicial, c.FDataFinal) &&
                            Int(rec, kRecSeq) > 1 && Num(rec, kRecPercentual) <= 0);
        if (!conta || Data(v, kValeData) > Data(rec, kRecDataPgto) ||
            Int(v, kValeEventoFerias) != ACodigoEvento)
          return;
        AValor += parcela;
        AtualizarReferencia();
        if (Container->FUtilMemCalc) LinhaMemoria("Compet Vale Parcela: " + Texto(v, kValeCompet), parcela);
        // Keyed by the ordinary event as well as the vacation one, so that the ordinary event can
        // find the amount later.
        const std::string chave = ChaveAcumulo(Int(v, kValeEvento), Int(v, kValeEventoFerias));
        if (auto it = acumulo.find(chave); it != acumulo.end())
          it->second->Valor += parcela;
        else
          acumulo[chave] =
              std::make_unique<TDadosEventoAcum>(Int(v, kValeEvento), Int(v, kValeEventoFerias), parcela);
      });
      return;
    }
    if (Int(v, kValeEvento) != ACodigoEvento) return;
    AValor += parcela;
    AtualizarReferencia();
    if (Container->FUtilMemCalc) LinhaMemoria("Compet Vale Parcela: " + Texto(v, kValeCompet), parcela);
    if (consignado) {
      // The limit is applied to the running total after each row, not to the single instalment: a
      // base of 2000 allows 700, so 500 plus 300 is cut to 700.
      const double teto = RetornaValorTetoEmprestimoConsignado() * 0.35;
      // A net pay of 0 or below leaves nothing to discount.
      if (teto <= 0) {
        AValor = 0;
      } else if (AValor > teto) {
        AValor = teto;
        AvisarTetoConsignado();
      }
    } else if (auto it = acumulo.find(ChaveAcumulo(Int(v, kValeEvento), Int(v, kValeEventoFerias)));
               it != acumulo.end()) {
      // Already discounted in a vacation receipt of the month.
      AValor -= it->second->Valor;
      // Clearing the amount keeps a second row with the same key from taking it back again. If 200
      // was noted for two instalments of 100, the first row gives 100 - 200, the second adds 100,
      // and the total is 0.
      it->second->Valor = 0;
    }
  });
}

void TmoxOProced014::DescontarParcelasTipo4(int ACodigoEvento, double& AValor) {
  TCalculoContainer& c = *Container;
  const auto& v = c.FcurVale;
  if (!LocalizarFuncionario(c, v, 4)) return;
  PercorrerDaqui(c, *v, [&] {
    // The kind is tested again because the walk runs on into any later kinds of the same employee.
    if (Int(v, kValeTipo) != 4 || Int(v, kValeEvento) != ACodigoEvento) return;
    AValor += Num(v, kValeParcela);
    AtualizarReferencia();
    if (Container->FUtilMemCalc)
      LinhaMemoria("Compet Vale Parcela: " + Texto(v, kValeCompet), Num(v, kValeParcela));
  });
}

void TmoxOProced014::DescontarFerias(int ACodigoEvento, double& AValor) {
  TCalculoContainer& c = *Container;
  const auto& v = c.FcurVale;
  const pl::TDateTime pgto = Data(c.curReciboFerias, kRecDataPgto);
  const std::string e = GetEstruturaEvento();
  if (e.starts_with("97.06.02")) {
    if (!LocalizarFuncionario(c, v, 1)) return;
    PercorrerDaqui(c, *v, [&] {
      if (Int(v, kValeTipo) != 1 || Int(v, kValeEventoFerias) != ACodigoEvento || Data(v, kValeData) > pgto)
        return;
      AValor += Num(v, kValeParcela);
      AtualizarReferencia();
      if (Container->FUtilMemCalc)
        LinhaMemoria("Compet Vale Parcela: " + Texto(v, kValeCompet), Num(v, kValeParcela));
    });
  } else if (e.starts_with("97.05.04")) {
    if (!LocalizarFuncionario(c, v)) return;
    PercorrerDaqui(c, *v, [&] {
      const double parcela = Num(v, kValeParcela);
      if (Int(v, kValeEventoFerias) != ACodigoEvento || Data(v, kValeData) > pgto || parcela == 0 ||
          Int(v, kValeTpDesc) != 1)
        return;
      // An assignment, so the last qualifying row wins: an instalment of 300 with 20 vacation days
      // gives 300 / 30 * 20 = 200.
      AValor = parcela / 30 * PegarDiasFeriasTotal();
      if (Container->FUtilMemCalc) LinhaMemoria("Compet Vale Parcela: " + Texto(v, kValeCompet), parcela);
    });
  }
}

bool TmoxOProced014::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  double valor = GetResultadoValor();
  if (e.starts_with("03.01.51.05")) {
    if ((Ferias(c) || Rescisao(c)) && !c.FDctoAdtoFerias) DescontarAdtoFerias(valor);
  } else if (Ferias(c)) {
    const std::string desc = DescParVale(c.curReciboFerias);
    // An option other than "1" ends the procedure before the result is set or integrated; an unset
    // option lets the discount go ahead.
    if (!desc.empty() && desc != "1") return true;
    DescontarFerias(ACodigoEvento, valor);
  } else if (Rescisao(c) || Mensal(c)) {
    if (Rescisao(c))
      DescontarRescisao(ACodigoEvento, valor);
    else
      DescontarFolha(ACodigoEvento, valor);
    // Kind 4 instalments are added on top of what the termination or monthly routine left in the
    // value.
    DescontarParcelasTipo4(ACodigoEvento, valor);
  }
  SetResultadoValor(valor);

  IntegraValorAcrescentar(ACodigoEvento);
  // The exclusions override both reasons for skipping: 97.05.03 is still prorated when
  // FUtilCalcProfNovo is on. HeBaseProced90 can hold proration back for any structure.
  const bool semProporcao = (e.starts_with("03.01.51.05") || c.FUtilCalcProfNovo) &&
                            !e.starts_with("97.06") && !e.starts_with("97.05.03") &&
                            !e.starts_with("97.05.04");
  if (!semProporcao && !HeBaseProced90(ACodigoEvento)) CalcularPropFerias(ACodigoEvento);
  // Drops any reference the earlier steps left, so it must stay after them and before the split by
  // class type.
  if (e.starts_with("97.05.04")) SetResultadoReferencia(0);
  if (c.FUtilCalcProfNovo) {
    DistribuirEventoTipoAula(ACodigoEvento, {0});
    CalcularPropFeriasTipoAula(ACodigoEvento);
  }
  return true;
}

PL_REGISTER_CLASS(TmoxOProced014);
