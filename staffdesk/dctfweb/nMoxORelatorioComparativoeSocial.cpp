/*
 * Builds the condition texts for the payroll against eSocial queries and completes the INSS result
 * rows. MontarFiltros composes the cursor filters from the parameters, so these must be set first.
 * ProcessarTotalizadores expects rows already filled with bases and values: it looks up the S-5011
 * indicators, sums the other-entities rates, passes both to TaxasESocial, and derives the employer
 * value, the differences and the flag decided by DentroDaTolerancia. Its lookups rely on the index
 * set by CriarCdsINSSPrincipal and on the order of the S-5011 cursors. ValorSegurado keeps a
 * running sum between calls, so its call order matters.
 */
#include "staffdesk/dctfweb/nMoxORelatorioComparativoeSocial.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

std::string TnMoxORelatorioComparativoeSocial::FiltroEmpresa(std::string_view prefixo) const {
  // It follows WHERE: an empty selection still gives a condition.
  std::string f = pl::FilterInterval(std::string(prefixo) + "CODIGOEMPRESA", pl::Trim(FParamCodigoEmpresa),
                                     pl::tiNumeric, 0, false);
  // The neutral condition lets the other fragments, which continue a condition, be appended
  // without checking whether a company was chosen.
  return f.empty() ? "1 = 1" : f;
}

std::string TnMoxORelatorioComparativoeSocial::FiltroEstab(std::string_view prefixo) const {
  // The last argument is true here and false in FiltroEmpresa, because this text continues a
  // condition instead of opening one.
  return pl::FilterInterval(std::string(prefixo) + "CODIGOESTAB", pl::Trim(FParamCodigoEstab), pl::tiNumeric, 0, true);
}

std::string TnMoxORelatorioComparativoeSocial::FiltroCPF(std::string_view prefixo) const {
  return pl::FilterInterval(std::string(prefixo) + "CPFFUNC", pl::Trim(FParamCPF), pl::tiString, 0, true);
}

// Covers the whole month of FParamCompet, whatever day it holds: 15 March gives 1 to 31 March,
// both ends included. The text opens with AND, so it must follow another condition.
std::string TnMoxORelatorioComparativoeSocial::FiltroCompetencia(std::string_view coluna) const {
  return " AND " + std::string(coluna) + " BETWEEN " +
         pl::ValorParaSQL(pl::Variant::FromDate(pl::StartOfTheMonth(FParamCompet)), pl::kTipoCampoData) + " AND " +
         pl::ValorParaSQL(pl::Variant::FromDate(pl::EndOfTheMonth(FParamCompet)), pl::kTipoCampoData);
}

std::string TnMoxORelatorioComparativoeSocial::FiltroIndApuracao(std::string_view prefixo) const {
  return " AND " + std::string(prefixo) + "INDAPURACAO = " +
         pl::ValorParaSQL(pl::Variant(FParamIndApuracao), pl::kTipoCampoInteiro) + " ";
}

double TnMoxORelatorioComparativoeSocial::TruncarValor(double valor, int decimais) {
  // Amounts are decimal: the binary noise of a difference (255.10 - 255 =
  // 0.0999...) is rounded away before cutting, so it stays 0.10.
  return pl::TruncateValor(pl::RoundValor(valor, 8), decimais);
}

// The prefixes are the table aliases used inside the SQL builders (FC, E, FL, FP, S1200, S5001,
// S5011, ESD). Renaming an alias in a query means changing it here too, or the database will
// reject the column.
void TnMoxORelatorioComparativoINSSESocial::MontarFiltros() {
  const bool comEstab = !pl::Trim(FParamCodigoEstab).empty();
  const bool comCPF = !pl::Trim(FParamCPF).empty();
  // A blank parameter contributes no text at all, so the query is left unrestricted on that
  // column.
  auto estab = [&](std::string_view p) { return comEstab ? FiltroEstab(p) : std::string(); };
  auto cpf = [&](std::string_view p) { return comCPF ? FiltroCPF(p) : std::string(); };

  // No month appears in the payroll filter: those queries compare the period with the bound
  // COMPETINI and COMPETFIM parameters themselves.
  FFiltroINSSTovarisDissidio = FiltroEmpresa("FC.") + estab("E.") + cpf("FP.");
  FFiltroINSSTovarisMensal = FFiltroINSSTovarisDissidio;
  FFiltroINSSeSocialDissidio = FiltroEmpresa("FC.") + estab("FL.") + FiltroIndApuracao("S1200.") +
                               FiltroCompetencia("S5001.PERAPUR") + cpf("FP.");
  FFiltroINSSeSocialMensal = FFiltroINSSeSocialDissidio;
  // The S-5011 is read for the whole company, so the establishment and CPF parameters are left out
  // even when they are filled in.
  FFiltroS5011 = FiltroEmpresa("S5011.") + FiltroIndApuracao("S5011.") + FiltroCompetencia("S5011.PERAPUR");
  FFiltroS5011InfoCRContrib = FFiltroS5011;
  FFiltroTransacoes = FiltroEmpresa("ESD.") + cpf("ESD.");
  FFiltroPessoas = FiltroEmpresa("FC.") + cpf("FP.");
}

bool TnMoxORelatorioComparativoINSSESocial::DentroDaTolerancia(double baseDif, double valorINSSDif,
                                                              double valorEmpresaDif, double tolerancia) {
  const double tol = TruncarValor(tolerancia, 2);
  // The employee part gets no tolerance: a single cent marks the row. The exact comparison with 0
  // works because the caller passes a value already cut to cents.
  if (valorINSSDif != 0) return false;
  const double soma = TruncarValor(baseDif + valorEmpresaDif, 2);
  // Cents compared as whole numbers, so 0.30 + 0.20 is not read as 0.5000001.
  const long long somaC = static_cast<long long>(soma * 100 + (soma < 0 ? -0.5 : 0.5));
  // The cast cuts toward zero, so half a unit is added in the direction of the sign. 0.29 * 100 is
  // 28.999... in binary and would become 28; with the half it becomes 29.
  const long long tolC = static_cast<long long>(tol * 100 + (tol < 0 ? -0.5 : 0.5));
  return somaC >= -tolC && somaC <= tolC;
}

double TnMoxORelatorioComparativoINSSESocial::PercTerceirosDoCodigo(long long tpcr) {
  static constexpr std::array<std::pair<long long, double>, 15> kTaxas{{
      {117001, 2.5}, {117601, 0.2}, {117602, 2.7}, {118101, 1.0}, {118401, 1.5},
      {119101, 1.0}, {119601, 1.5}, {120001, 0.6}, {120002, 0.3}, {120501, 2.5},
      {120901, 2.5}, {121303, 2.5}, {121801, 1.5}, {122101, 1.0}, {122501, 2.5},
  }};
  for (const auto& [codigo, taxa] : kTaxas)
    if (codigo == tpcr) return taxa;
  // An unlisted code adds nothing to the sum made in PegarPercTerceiros, so codes of other
  // contributions can stay in the cursor.
  return 0;
}

namespace {
// Categories for which TaxasESocial keeps the employer rate but clears the other two. The search
// is linear, so the list needs no particular order.
bool CategoriaSemTerceirosNemRat(int categoria) {
  static constexpr std::array<int, 14> kCategorias{701, 711, 712, 721, 722, 723, 731,
                                                   734, 738, 741, 751, 761, 771, 781};
  return std::find(kCategorias.begin(), kCategorias.end(), categoria) != kCategorias.end();
}
}  // namespace

// Works in two stages: the rates are first taken from the S-5011, or set to an employer rate of 20
// and RAT 0 when it was not found. Then the first matching exemption clears some or all of them.
TnTaxasComparativoESocial TnMoxORelatorioComparativoINSSESocial::TaxasESocial(const TnIndicadoresS5011& s5011,
                                                                             double percTerceiros,
                                                                             std::optional<int> indSimples,
                                                                             int categoria) {
  TnTaxasComparativoESocial t;
  int incidencia = 0;
  int substituicao = 0;
  if (s5011.Encontrado) {
    incidencia = s5011.IndIncid;
    t.Rat = s5011.AliqRatAjust;
    substituicao = s5011.IndSubstPatr;
    // The reduction field scales the 20 percent: 100 gives 20, 50 gives 10 and 0 gives 0.
    t.Empresa = s5011.PercRedContrib * 20 / 100;
  } else {
    t.Empresa = 20;
  }
  t.Terceiros = percTerceiros;
  // A zero field with no substitution indicated is read as no reduction, so the full 20 comes
  // back. With a nonzero substituicao the employer rate stays 0.
  if (t.Empresa == 0 && substituicao == 0) t.Empresa = 20;
  // The order of the tests matters. Value 1 clears the rates whatever the incidence; an empty
  // indSimples counts as 0 in the next test; any other value skips the incidence test and can
  // still reach the category one.
  if (indSimples && *indSimples == 1) {
    t = {};
  } else if (indSimples.value_or(0) == 0 && incidencia == 9) {
    t = {};
  } else if (CategoriaSemTerceirosNemRat(categoria)) {
    t.Terceiros = 0;
    t.Rat = 0;
  }
  return t;
}

std::string TnMoxORelatorioComparativoINSSESocial::TextoTaxasESocial(const TnTaxasComparativoESocial& t) {
  return " || Valor Empresa eSocial => % Empresa: " + pl::FloatToStr(t.Empresa) +
         " . % Terceiros: " + pl::FloatToStr(t.Terceiros) + " . % RAT/SAT: " + pl::FloatToStr(t.Rat);
}

// Incidence 9 counts only together with one of the three classifications, while category 901 is
// enough by itself.
bool TnMoxORelatorioComparativoINSSESocial::ZerarEmpresaeSocial(int classTrib, int incidencia, int categoria) {
  return ((classTrib == 1 || classTrib == 70 || classTrib == 80) && incidencia == 9) || categoria == 901;
}

double TnMoxORelatorioComparativoINSSESocial::BaseEmpresaDoTipo(TnTipoValor tipo, double valor) {
  // The range test relies on the enumerators being consecutive: a kind inserted between these two
  // would become part of the employer base.
  return tipo >= ntvBaseNormal && tipo <= ntvBaseNormalApost25AnosContribExcluisiva ? valor : 0;
}

// The plain and the exclusive kinds share a rate. A value of 1000 gives 120, 90 or 60 for 15, 20
// or 25 years, and 0 for other kinds.
double TnMoxORelatorioComparativoINSSESocial::AdicionalAposentadoriaDoTipo(TnTipoValor tipo, double valor) {
  switch (tipo) {
    case ntvBaseNormalApost15AnosContrib:
    case ntvBaseNormalApost15AnosContribExcluisiva:
      return valor * 12 / 100;
    case ntvBaseNormalApost20AnosContrib:
    case ntvBaseNormalApost20AnosContribExcluisiva:
      return valor * 9 / 100;
    case ntvBaseNormalApost25AnosContrib:
    case ntvBaseNormalApost25AnosContribExcluisiva:
      return valor * 6 / 100;
    default:
      return 0;
  }
}

TnTipoValor TnMoxORelatorioComparativoINSSESocial::TipoValorDoCodigo(int tpValor) {
  return TnTipoValorEnum::ValueToEnum(tpValor);
}

// Values of earlier reference months must arrive before the one of the return's own month. If 100
// and 50 come first, they are returned as they are and the sum reaches 150; a vrCpSeg of 400 on
// the monthly row then yields 250. Rows with a payroll difference take vrCpSeg whole and leave the
// sum untouched.
double TnMoxORelatorioComparativoINSSESocial::ValorSegurado(TnTipoValor tipo, bool temFolhaDiferenca,
                                                           bool competDoRetorno, bool linhaMensal, double valor,
                                                           double vrCpSeg) {
  if (tipo != ntvRecolhimentoPrevidenciaSocial) return 0;
  if (temFolhaDiferenca) return vrCpSeg;
  if (!competDoRetorno) {
    FSomaCompetAnteriores += valor;
    return valor;
  }
  const double r = linhaMensal ? vrCpSeg - FSomaCompetAnteriores : 0;
  // The reset also happens when the row is not monthly, so that the next group of values starts
  // from 0.
  FSomaCompetAnteriores = 0;
  return r;
}

// Closing and clearing the definitions first lets the same dataset be rebuilt on a later run.
void CriarCdsINSSPrincipal(pl::TnClientDataSet& ds) {
  ds.Close();
  ds.FieldDefs().Clear();
  ds.AddField("CODIGOEMPRESA", pl::ftInteger, 0);
  ds.AddField("CODIGOESTAB", pl::ftInteger, 0);
  ds.AddField("CPFFUNC", pl::ftString, 14);
  ds.AddField("NOMEFUNC", pl::ftString, 70);
  ds.AddField("CATEGESOCIAL", pl::ftInteger, 0);
  ds.AddField("CODIGOLOTACAO", pl::ftInteger, 0);
  ds.AddField("INDAPURACAO", pl::ftInteger, 0);
  ds.AddField("CODIGOFUNCCONTR", pl::ftInteger, 0);
  for (const char* c : {"BASEEMPRESATOVARIS", "BASEEMPRESAESOCIAL", "BASEEMPRESADIF", "VALOREMPRESATOVARIS",
                        "VALOREMPRESAESOCIAL", "VALOREMPRESADIF", "VALORINSSTOVARIS", "VALORINSSESOCIAL",
                        "VALORINSSDIF"})
    ds.AddField(c, pl::ftFMTBcd, 4);
  ds.AddField("COMPETREF", pl::ftDate, 0);
  for (const char* c : {"IND13", "PROCESSADO", "TEMDIFERENCA", "INDRETIF", "INDSIMPLES"})
    ds.AddField(c, pl::ftSmallint, 0);
  // The payroll and eSocial detail texts are joined in this one column, so their combined length
  // has to fit.
  ds.AddField("DETALHAMENTOCALCULO", pl::ftString, 500);
  for (const char* c : {"INSSPARTEEMP", "INSSPARTETERC", "INSSPARTESAT", "ACRESSAT", "ACRESFAP", "ISENCAOFILANTROPICA",
                        "ISENCAOCONVENIOS", "PERCENTUALEMPRESAESOCIAL", "PERCENTUALSATESOCIAL",
                        "PERCENTUALTERCEIROSESOCIAL", "VALORREFPERCENTUALEMPRESAESOCIAL",
                        "VALORREFPERCENTUALSATESOCIAL", "VALORREFPERCENTUALTERCEIROSESOCIAL"})
    ds.AddField(c, pl::ftFMTBcd, 4);
  ds.AddField("TEMFOLHADIFERENCA", pl::ftInteger, 0);
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
  // ProcessarTotalizadores searches by these five fields in this order. IND13 comes last so that a
  // monthly row stands just before the 13th-salary row of the same key.
  ds.SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB;CPFFUNC;COMPETREF;IND13");
}


namespace {
double Valor(pl::TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsFloat(); }
void Por(pl::TnClientDataSet& ds, const char* campo, double v) { ds.FieldByName(campo)->SetAsFloat(v); }
}  // namespace

// Adds the rates of consecutive cursor rows sharing company, month and indicator, and stops at the
// first row that differs. The cursor must therefore be sorted by those three columns. Codes 117001
// and 120001 give 2.5 + 0.6 = 3.1; no matching row gives 0.
double TnMoxORelatorioComparativoINSSESocial::PegarPercTerceiros(pl::TnClientDataSet& cr, int empresa) {
  const pl::Variant compet = pl::Variant::FromDate(pl::StartOfTheMonth(FParamCompet));
  if (!cr.FindKey({pl::Variant(empresa), compet, pl::Variant(FParamIndApuracao)})) return 0;
  double soma = 0;
  for (; !cr.Eof(); cr.Next()) {
    if (cr.FieldByName("CODIGOEMPRESA")->AsInteger() != empresa ||
        pl::DateOf(cr.FieldByName("PERAPUR")->AsDateTime()) != pl::StartOfTheMonth(FParamCompet) ||
        cr.FieldByName("INDAPURACAO")->AsInteger() != FParamIndApuracao)
      break;
    soma += PercTerceirosDoCodigo(cr.FieldByName("TPCR")->AsLargeInt());
  }
  return soma;
}

void TnMoxORelatorioComparativoINSSESocial::ProcessarTotalizadores(pl::TnClientDataSet& res,
                                                                  pl::TnClientDataSet& s5011,
                                                                  pl::TnClientDataSet& cr, int classTrib) {
  // Applies one classification to the rows of every company by ignoring the company argument.
  ProcessarTotalizadores(res, s5011, cr, [classTrib](int) { return classTrib; });
}

void TnMoxORelatorioComparativoINSSESocial::ProcessarTotalizadores(pl::TnClientDataSet& res,
                                                                  pl::TnClientDataSet& s5011,
                                                                  pl::TnClientDataSet& cr,
                                                                  const std::function<int(int)>& classTrib) {
  // The clone has its own position, so searching it does not move the loop running over res.
  auto busca = pl::CloneCDS(res);
  const pl::TDateTime compet = pl::StartOfTheMonth(FParamCompet);
  for (res.First(); !res.Eof(); res.Next()) {
    const int empresa = res.FieldByName("CODIGOEMPRESA")->AsInteger();
    const bool mensal = res.FieldByName("IND13")->AsInteger() == 0;
    const int categoria = res.FieldByName("CATEGESOCIAL")->AsInteger();
    // The 13th-salary row of the key, read through the second cursor.
    bool tem13 = false;
    double base13 = 0, inss13 = 0;
    int lotacao13 = 0;
    if (busca->FindKey({res.FieldByName("CODIGOEMPRESA")->Value(), res.FieldByName("CODIGOESTAB")->Value(),
                        res.FieldByName("CPFFUNC")->Value(), res.FieldByName("COMPETREF")->Value(), pl::Variant(1)})) {
      tem13 = true;
      base13 = Valor(*busca, "BASEEMPRESAESOCIAL");
      inss13 = Valor(*busca, "VALORINSSESOCIAL");
      lotacao13 = busca->FieldByName("CODIGOLOTACAO")->AsInteger();
    }
    int lotacao = res.FieldByName("CODIGOLOTACAO")->AsInteger();
    // A monthly row without a lotação borrows the one of its 13th-salary row, since the S-5011
    // search below needs it.
    if (lotacao == 0 && mensal && tem13) lotacao = lotacao13;

    TnIndicadoresS5011 ind;
    // Lotação and category are searched as text because those cursor columns are text; the
    // argument order is that of the cursor's index.
    if (s5011.FindKey({pl::Variant(empresa), pl::Variant::FromDate(compet), pl::Variant(FParamIndApuracao),
                       pl::Variant(std::to_string(lotacao)), pl::Variant(std::to_string(categoria))})) {
      ind.Encontrado = true;
      ind.IndIncid = s5011.FieldByName("INDINCID")->AsInteger();
      ind.AliqRatAjust = Valor(s5011, "ALIQRATAJUST");
      ind.IndSubstPatr = s5011.FieldByName("INDSUBSTPATR")->AsInteger();
      ind.PercRedContrib = Valor(s5011, "PERCREDCONTRIB");
    }
    std::optional<int> simples;
    // Null is kept apart as an empty value instead of being read as an integer; TaxasESocial
    // decides what it means.
    if (!res.FieldByName("INDSIMPLES")->IsNull()) simples = res.FieldByName("INDSIMPLES")->AsInteger();
    const TnTaxasComparativoESocial t = TaxasESocial(ind, PegarPercTerceiros(cr, empresa), simples, categoria);
    if (mensal) FDetalhamentoCalculoeSocial = TextoTaxasESocial(t);

    // The 13th-salary base is charged on the monthly row, so the 13th row itself gets 0 and the
    // amount is not counted twice.
    const double base = (categoria == 901 || !mensal) ? 0 : Valor(res, "BASEEMPRESAESOCIAL") + base13;
    // The key fields are not changed between Edit and Post, so the row keeps its place in the
    // index and the loop neither skips nor repeats it.
    res.Edit();
    Por(res, "PERCENTUALEMPRESAESOCIAL", Valor(res, "PERCENTUALEMPRESAESOCIAL") + t.Empresa);
    Por(res, "PERCENTUALSATESOCIAL", Valor(res, "PERCENTUALSATESOCIAL") + t.Rat);
    Por(res, "PERCENTUALTERCEIROSESOCIAL", Valor(res, "PERCENTUALTERCEIROSESOCIAL") + t.Terceiros);
    // The amounts read back the percentages stored just above, so those must come first. A base of
    // 1500 with 20, 2 and 5 percent gives 300, 30 and 75. Rates and amounts are added to what the
    // row holds, so a second pass over the same rows would accumulate them again.
    Por(res, "VALORREFPERCENTUALEMPRESAESOCIAL",
        Valor(res, "VALORREFPERCENTUALEMPRESAESOCIAL") + base * Valor(res, "PERCENTUALEMPRESAESOCIAL") / 100);
    Por(res, "VALORREFPERCENTUALSATESOCIAL",
        Valor(res, "VALORREFPERCENTUALSATESOCIAL") + base * Valor(res, "PERCENTUALSATESOCIAL") / 100);
    Por(res, "VALORREFPERCENTUALTERCEIROSESOCIAL",
        Valor(res, "VALORREFPERCENTUALTERCEIROSESOCIAL") + base * Valor(res, "PERCENTUALTERCEIROSESOCIAL") / 100);
    // Drops what the row had accumulated so far. It must precede the sum below, which still adds
    // the amounts calculated from the rates.
    if (ZerarEmpresaeSocial(classTrib(empresa), ind.IndIncid, categoria)) Por(res, "VALOREMPRESAESOCIAL", 0);
    Por(res, "VALOREMPRESAESOCIAL",
        TruncarValor(Valor(res, "VALOREMPRESAESOCIAL") + Valor(res, "VALORREFPERCENTUALEMPRESAESOCIAL") +
                     Valor(res, "VALORREFPERCENTUALSATESOCIAL") + Valor(res, "VALORREFPERCENTUALTERCEIROSESOCIAL")));
    // The 13th amount moves to the monthly row and its own row is zeroed. This depends on the
    // monthly row coming first: otherwise inss13 would be read after it had been cleared.
    Por(res, "VALORINSSESOCIAL", mensal ? Valor(res, "VALORINSSESOCIAL") + inss13 : 0);
    res.FieldByName("DETALHAMENTOCALCULO")
        ->SetAsString(res.FieldByName("DETALHAMENTOCALCULO")->AsString() + FDetalhamentoCalculoeSocial);
    // Differences are payroll minus eSocial, so a positive one means the payroll has more. They
    // are taken after the eSocial values above are final.
    const double baseDif = TruncarValor(Valor(res, "BASEEMPRESATOVARIS") - Valor(res, "BASEEMPRESAESOCIAL"));
    const double inssDif = TruncarValor(Valor(res, "VALORINSSTOVARIS") - Valor(res, "VALORINSSESOCIAL"));
    const double empDif = TruncarValor(Valor(res, "VALOREMPRESATOVARIS") - Valor(res, "VALOREMPRESAESOCIAL"));
    Por(res, "BASEEMPRESADIF", baseDif);
    Por(res, "VALORINSSDIF", inssDif);
    Por(res, "VALOREMPRESADIF", empDif);
    res.FieldByName("TEMDIFERENCA")
        ->SetAsInteger(DentroDaTolerancia(baseDif, inssDif, empDif, FParamValorDesconsiderar) ? 0 : 1);
    res.Post();
  }
  if (FListarApenasComDiferenca) {
    res.First();
    while (!res.Eof()) {
      // Deleting already brings the following row under the cursor, so Next is called only when
      // the row is kept.
      if (res.FieldByName("TEMDIFERENCA")->AsInteger() == 0)
        res.Delete();
      else
        res.Next();
    }
  }
}
