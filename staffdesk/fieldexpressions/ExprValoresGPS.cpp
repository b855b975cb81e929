// Amounts the payment forms suggest: INSS withheld on an invoice, the GPS
// value of a payment to an other company, the GPS base, the additional SAT
// and the split of a rural-production receipt.
#include "platform/brand/ControleEstab.h"
#include "platform/brand/RecebimentoValores.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/shared-rules/TributosTerceiro.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// Shared by the withholding rate, the payroll contribution test and the receipt split, so adding
// an origin here changes all three.
bool EhOrigemRural(int origem) { return origem == 4 || origem == 7 || origem == 8; }

double Arredondar(double v) { return pl::RoundOrTruncateValor(v, 2, 1); }

// value × factor − deduction; a percentage of 0 keeps the whole value.
Variant ValorComPercentual(const pl::TListaParametros& p) {
  // For 1000, 11 and a deduction of 10, the result is 1000 × 0.11 − 10 = 100; with a percentage of
  // 0 it is 1000 − 10 = 990. The result is not rounded.
  double fator = ArgNum(p, 2) / 100;
  if (fator == 0) fator = 1;
  return Variant(ArgNum(p, 1) * fator - ArgNum(p, 3));
}

// The GPS table of a payment to an other company: its own when it has one,
// else the establishment's (GPS split by establishment) or the organogram
// unit's (a unit centralised in another takes that one's); 0 when none.
int CodigoTabelaGPSOutraEmpresa(int empresa, int outraEmp, int estab, int classif) {
  auto link = pl::ExecutarSQL("OutraEmpEmp03", pl::VarArrayOf({empresa, outraEmp}));
  if (link->IsEmpty()) return 0;
  // Once the link says it has its own GPS table, that code is final: an empty one gives 0 and does
  // not fall back to the establishment or the unit.
  if (pl::StrToBoolDef(pl::Trim(link->FieldByName("POSSUIGPS")->AsString()), false))
    return pl::VarToIntDef(link->FieldByName("CODIGOTABGPS")->AsVariant(), 0);
  if (pl::PegarQuebraGPS(empresa, pl::EncodeDate(9999, 12, 31)) == 1) {
    auto cef = pl::ExecutarSQL("CfgEstabMox04", pl::VarArrayOf({empresa, estab}));
    return cef->IsEmpty() ? 0 : pl::VarToIntDef(cef->FieldByName("CEFCODIGOTABGPS")->AsVariant(), 0);
  }
  auto org = pl::ExecutarSQL("Organograma06", pl::VarArrayOf({empresa, estab, std::to_string(classif)}));
  if (org->IsEmpty()) return 0;
  // The redirection is followed one step: the central unit's own CENTRAL is not examined.
  if (pl::VarToIntDef(org->FieldByName("CENTRAL")->AsVariant(), 0) == 2) {
    // Copied before org is reassigned, because the next query replaces the data set this value is
    // read from.
    const Variant central = org->FieldByName("CLASSIFORGANCENTR")->AsVariant();
    org = pl::ExecutarSQL("Organograma06", pl::VarArrayOf({empresa, estab, central}));
    if (org->IsEmpty()) return 0;
  }
  return pl::VarToIntDef(org->FieldByName("CODIGOTABGPS")->AsVariant(), 0);
}

// The company pays its rural contribution on the payroll (INDOPCCP 2 in the
// configuration in force at the start of the receipt's year, from 2019 on).
bool ContribuiSobreFolha(int empresa, int origem, pl::TDateTime data) {
  // The origin and year tests come first, so receipts they exclude cost no query.
  if (!EhOrigemRural(origem) || pl::YearOf(data) < 2019) return false;
  // The reference is 1 January, not the receipt date. For a receipt of 15 August 2021, the
  // configuration in force on 1 January 2021 decides, and one that starts in March 2021 has no
  // effect until receipts of 2022.
  const std::string inicioAno = VData(pl::EncodeDate(pl::YearOf(data), 1, 1));
  const std::string e = VInt(empresa);
  const Variant v = ValorCampo("ESOCIALCFG", "INDOPCCP",
                               "CODIGOEMPRESA = " + e + " AND DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM ESOCIALCFG X "
                               "WHERE X.CODIGOEMPRESA = " + e + " AND X.DATAINICIAL <= " + inicioAno + ")");
  return pl::VarToIntDef(v, 0) == 2;
}

}  // namespace

// The order of the tests sets the priority: 11 is the default, DesoneraFolha lowers it to 3.5, and
// the origin then overrides both. With a value of 1000, origin 5 and a deduction of 0, the result
// is 50 even for a company with DesoneraFolha 1.
Variant TnMoxFieldExpressions::CALCULARRETENCGPS(const pl::TListaParametros& p) {
  const int origem = ArgInt(p, 4);
  double taxa = 11;
  if (pl::eSocialMox().PegarCFGEmpresa(ArgInt(p, 3), true).DesoneraFolha == 1) taxa = 3.5;
  if (EhOrigemRural(origem)) taxa = 2.85;
  else if (origem == 5) taxa = 5;
  return Variant(ArgNum(p, 1) * taxa / 100 - ArgNum(p, 2));
}

Variant TnMoxFieldExpressions::CALCULARVALORRCTO(const pl::TListaParametros& p) { return ValorComPercentual(p); }

Variant TnMoxFieldExpressions::CALCULARBASEGPS(const pl::TListaParametros& p) { return ValorComPercentual(p); }

// Rules are tried from the most specific: a percentage stored for this company pair, then the size
// of the other company, then the origin of the payment. Argument 11 is deducted at the end.
Variant TnMoxFieldExpressions::CALCULARGPSVALOR(const pl::TListaParametros& p) {
  const double base = ArgNum(p, 1);
  const int origem = ArgInt(p, 2), outraEmp = ArgInt(p, 3), empresa = ArgInt(p, 7);
  const pl::TDateTime compet = ArgData(p, 5);
  const double retencao = pl::VarToFloatDef(
      ValorCampo("OUTRAEMPEMP", "RETINSSPGTOOUTEMP",
                 "CODIGOEMPRESA = " + VInt(empresa) + " AND CODIGOOUTEMP = " + VInt(outraEmp)),
      0);
  // This return skips the final deduction as well as the rounding, so argument 11 has no effect
  // when a percentage is stored.
  if (retencao > 0) return Variant(base * retencao / 100);

  double valor = 0;
  const int porte = pl::VarToIntDef(ValorCampo("OUTRAEMPRESA", "PORTEEMP", "CODIGOOUTEMP = " + VInt(outraEmp)), 0);
  // Sizes 10 and 11 take 3.5% for whatever origin, which is why this test precedes the origin
  // branches.
  if (porte == 10 || porte == 11) {
    valor = base * 3.5 / 100;
  } else if (origem == 2) {
    // Argument 4 is the starting value and remains the answer unless all the lookups below succeed
    // and find a percentage other than zero.
    valor = ArgNum(p, 4);
    const int porteEmp = PegarPorteEmp(empresa, pl::EndOfTheMonth(compet));
    if (ArgNum(p, 8) > 0 && porteEmp != 2 && porteEmp != 6) {
      const int tabela = CodigoTabelaGPSOutraEmpresa(empresa, outraEmp, ArgInt(p, 9), ArgInt(p, 10));
      if (tabela != 0) {
        // GPS01 is queried with the month after the competence, as CALCULARVALORSAT does for its
        // own table.
        auto gps = pl::ExecutarSQL("GPS01", pl::VarArrayOf({empresa, tabela, Variant::FromDate(pl::IncMonth(compet))}));
        if (!gps->IsEmpty()) {
          const Variant perc = gps->FieldByName("PERCCOOPTRAB")->AsVariant();
          if (!perc.IsClear() && pl::VarToStr(perc) != "0")
            valor = Arredondar(base * pl::VarToFloatDef(perc, 0) / 100);
        }
      }
    }
  } else if (origem == 4 || origem == 7) {
    const int opcao = ArgInt(p, 6);
    // Origin 7 uses the rural producer percentage whatever argument 6 says. Origin 4 does so for
    // option 3 and has its own rate for option 6; with other options the value stays 0 before the
    // deduction.
    if (origem == 7 || opcao == 3) {
      valor = Arredondar(base * pl::ObterPencentualRetencaoINSSProdRural(compet, origem) / 100);
    } else if (origem == 4 && opcao == 6) {
      // Both limits are inclusive, and the upper one is the first day of June. A base of 100000
      // gives 125 for a competence of 1 May 2020 and 250 for 1 July 2020.
      const bool reduzida = compet >= pl::EncodeDate(2020, 4, 1) && compet <= pl::EncodeDate(2020, 6, 1);
      valor = Arredondar(base * (reduzida ? 0.125 : 0.25) / 100);
    }
  } else if (origem == 5) {
    valor = Arredondar(base * 5 / 100);
  } else {
    valor = Arredondar(base * 11 / 100);
  }
  // Origin 6 is calculated at 11% by the last branch above and keeps that amount whole.
  if (origem != 6) valor -= ArgNum(p, 11);
  return Variant(valor);
}

// Builds the name of the percentage column from two arguments: argument 4 gives the years and
// argument 2 the suffix. VALORSAT20ANOS with type 3 reads PERC20ANOSTOM; with type 6 there is no
// suffix and it reads PERC20ANOS. An unknown name or type, or no table row, gives 0.
Variant TnMoxFieldExpressions::CALCULARVALORSAT(const pl::TListaParametros& p) {
  auto ds = pl::ExecutarSQL("AcrescimoSAT01", pl::VarArrayOf({Variant::FromDate(pl::IncMonth(ArgData(p, 3)))}));
  const std::string nome = pl::UpperCase(pl::Trim(Arg(p, 4)));
  std::string anos;
  if (nome == "VALORSAT15ANOS") anos = "15";
  else if (nome == "VALORSAT20ANOS") anos = "20";
  else if (nome == "VALORSAT25ANOS") anos = "25";
  if (anos.empty() || ds->IsEmpty()) return Variant(0.0);
  std::string sufixo;
  switch (ArgInt(p, 2)) {
    case 2: sufixo = "COOP"; break;
    case 3: sufixo = "TOM"; break;
    case 6: break;
    default: return Variant(0.0);
  }
  const double perc = pl::VarToFloatDef(ds->FieldByName("PERC" + anos + "ANOS" + sufixo)->AsVariant(), 0);
  return Variant(ArgNum(p, 1) * perc / 100);
}

Variant TnMoxFieldExpressions::CALCULARECEBIMENTOVALORES(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1), tipoComerc = ArgInt(p, 5), origem = ArgInt(p, 6);
  const pl::TDateTime data = ArgData(p, 2);
  // Rounding comes before the zero test, so an amount that rounds to zero is answered with empty
  // text.
  const double valor = pl::RoundValor(ArgNum(p, 3), 4);
  if (valor == 0 || tipoComerc == 7 || !EhOrigemRural(origem)) return Variant(std::string());
  // Only whether argument 4 is filled matters here, not its content: filled gives 1, empty gives
  // 2.
  const int adquirente = Arg(p, 4).empty() ? 2 : 1;
  pl::TnRecebimentoValoresHelper calc(data, valor, adquirente, tipoComerc,
                                      pl::eSocialMox().PegarCFGEmpresa(empresa, true).ClassifTrib, origem);
  // The amounts below are read from the helper after this call, and argument 7 chooses which one
  // is returned.
  calc.Calcular();
  const std::string nome = pl::UpperCase(pl::Trim(Arg(p, 7)));
  if (nome == "VALORSENAR") return Variant(calc.ValorSENAR());
  // A company that contributes on the payroll gets 0 for its own part and for RAT, while the SENAR
  // amount above is returned regardless of that choice.
  if (nome == "VALORPARTEEMPRESA")
    return ContribuiSobreFolha(empresa, origem, data) ? Variant(0) : Variant(calc.ValorParteEmpresa());
  if (nome == "VALORRAT") return ContribuiSobreFolha(empresa, origem, data) ? Variant(0) : Variant(calc.ValorRAT());
  return Variant(std::string());
}

}  // namespace staffdesk
