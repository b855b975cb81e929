/*
 * Finds a reference and a calculation kind, checks that the month is marked, then values the award
 * by kind and holds it between the union's minimum and maximum. Reference and kind come from the
 * length-of-service bands if the union has them, otherwise from the union row itself. Kinds 1 to 4
 * mean a percentage, a number of days, a fixed amount, and a choice between two day counts. The
 * meaning of the minimum and maximum depends on that kind.
 */
#include "wagecore/procedures/nmoxOProced060.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;

namespace {
constexpr int kSindCodigo = 0;
constexpr int kSindMeses = 75;
constexpr int kSindTipo = 76;
constexpr int kSindReferencia = 77;
constexpr int kSindMinimo = 78;
constexpr int kSindMaximo = 79;
constexpr int kFuncAdmissao = 4;
constexpr int kSalTipoSalario = 2;
constexpr int kContribTempoServico = 6;
}  // namespace

bool TmoxOProced060::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  const pl::TDateTime admissao = Data(c.FcurFuncionario, kFuncAdmissao);
  // Whole days from the admission to the end of the period, compared with the band limits below.
  const double dias = std::trunc(c.FDataFinal - admissao);
  const double minimo = Num(c.curSindicato, kSindMinimo);
  const double maximo = Num(c.curSindicato, kSindMaximo);
  const std::string meses = container_linhas::Texto(c.curSindicato, kSindMeses);
  const int sindicato = Int(c.curSindicato, kSindCodigo);

  // Bands of the length-of-service contribution.
  double ref = 0;
  int tipo = 0;
  bool comFaixas = false;
  auto& contrib = c.FcurSindContrib;
  auto& faixas = c.FcurSindTempoTrab;
  if (container_busca::Aberto(contrib) && !contrib->IsEmpty() &&
      contrib->GotoKeyAproximado(pl::gkaIG, {pl::Variant(sindicato), pl::Variant(kContribTempoServico)}) &&
      container_busca::Localizar(faixas, {pl::Variant(sindicato), contrib->FieldByName("ContribSind")->AsVariant(),
                                          contrib->FieldByName("DataInicial")->AsVariant()})) {
    // Set as soon as bands are found, even if none fits. An employee outside every band thus gets
    // a reference of 0 and no award, instead of falling back to the union row.
    comFaixas = true;
    const int tipoContrib = contrib->FieldByName("TipoContrib")->AsInteger();
    const pl::TField* codigo = faixas->FieldByName("CodigoSind");
    const pl::TField* contribSind = faixas->FieldByName("ContribSind");
    for (; !faixas->Eof() && codigo->AsInteger() == sindicato && contribSind->AsInteger() == kContribTempoServico;
         faixas->Next()) {
      // Both limits are inclusive and the first fitting band wins: with bands of 0 to 365 and 366
      // to 730, 365 days belong to the first.
      if (faixas->FieldByName("DiasIni")->AsFloat() <= dias && dias <= faixas->FieldByName("DiasFin")->AsFloat()) {
        ref = faixas->FieldByName("AvosDireito")->AsFloat();
        // A band's type 4 is valued as days, like kind 2. Left as 4 it would enter the switch case
        // that takes its day count from the minimum and maximum.
        tipo = tipoContrib == 4 ? 2 : tipoContrib;
        break;
      }
    }
  }
  if (!comFaixas) {
    ref = Num(c.curSindicato, kSindReferencia);
    tipo = Int(c.curSindicato, kSindTipo);
  }
  // Leaves before the integration, so added amounts are not brought in either.
  if (ref == 0) {
    SetResultadoValor(0);
    SetResultadoBase(0);
    return true;
  }
  const bool decimo = c.FCodigoTipoCalc == tncfDecTerSal || c.FCodigoTipoCalc == tncfDecTerSalMesDif;
  const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  SetResultadoBase(base);
  SetResultadoReferencia(ref);
  if (memoria) {
    TipoFormulaValor(14);
    TipoCalculoValor(14);
    SetFormulaRefer("Prêmio adicional do Comerciário");
    SetCalculoRefer(container_linhas::Texto(c.curSindicato, kSindReferencia));
  }
  // Positions 1 to 12 are the months, and 13 stands for the thirteenth-salary calculations. In an
  // unmarked month the value is left as it was.
  if (pl::BitLigado(meses, decimo ? 13 : pl::MonthOf(c.FCompet))) {
    double valor = 0;
    const double diasPeriodo = c.FDataFinal - c.FDataInicial + 1;
    auto formula = [&](int k) {
      if (!memoria) return;
      TipoFormulaValor(static_cast<std::uint8_t>(k));
      TipoCalculoValor(static_cast<std::uint8_t>(k));
    };
    switch (tipo) {
      case 1:
        valor = base * ref / 100;
        formula(10);
        break;
      case 2:
        // Salary type 5 with scale form 2 divides by the real days of the period; the others use a
        // fixed month of 30, where a base of 3000 and 5 days give 500.
        if (Int(c.FcurFuncSalario, kSalTipoSalario) == 5 && c.PegarFormaEscalaHorista() == 2) {
          valor = pl::Dividir(base, diasPeriodo) * ref;
        } else {
          valor = base / 30 * ref;
          formula(11);
        }
        break;
      case 3:
        // An employee admitted during the period gets a share that counts the admission day: 300
        // in a 30-day period, admitted on day 16, gives 300 / 30 * 15 = 150.
        if (admissao > c.FDataInicial) {
          valor = ref / diasPeriodo * (c.FDataFinal - admissao + 1);
          formula(12);
        } else {
          valor = ref;
          formula(13);
        }
        // The amount does not derive from a base or a reference, so neither is reported.
        SetResultadoBase(0);
        SetResultadoReferencia(0);
        break;
      case 4:
        // Here the minimum and maximum are day counts. The larger entitlement applies once the
        // reference days are complete by the period's end, counting the admission day as the
        // first: for 90 days, admission + 89 must not pass the final date.
        SetResultadoReferencia(admissao + (std::trunc(ref) - 1) <= c.FDataFinal ? std::trunc(maximo)
                                                                                 : std::trunc(minimo));
        valor = base / 30 * GetResultadoReferencia();
        break;
      default:
        break;
    }
    // Under the union's kind 4 the two fields hold days, so comparing money with them would be
    // meaningless.
    if (Int(c.curSindicato, kSindTipo) != 4) {
      // The minimum also lifts a value of 0, while a maximum of 0 means no ceiling. When a limit
      // replaces the value, the reference goes back to the union row's own.
      if (valor < minimo) {
        valor = minimo;
        SetResultadoReferencia(Num(c.curSindicato, kSindReferencia));
      } else if (maximo != 0 && valor > maximo) {
        valor = maximo;
        SetResultadoReferencia(Num(c.curSindicato, kSindReferencia));
      }
    }
    SetResultadoValor(valor);
  }
  IntegraValorAcrescentar(ACodigoEvento);
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced060);
