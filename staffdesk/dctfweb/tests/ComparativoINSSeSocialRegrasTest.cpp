// Rules of the INSS comparison of the payroll against eSocial, on plain values.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "staffdesk/dctfweb/nMoxORelatorioComparativoeSocial.h"

using Cmp = TnMoxORelatorioComparativoINSSESocial;

namespace {

// base, inss and empresa hold differences between the two sides, not amounts, so a zero means both
// sides agree.
struct CasoTolerancia {
  double base, inss, empresa, tolerancia;
  bool dentro;
};

// Two conditions have to hold together: inss is exactly zero, and the absolute value of base +
// empresa does not exceed the tolerance. The sum is signed, so 100.00 and -100.00 give 0 and pass,
// while -0.30 and -0.21 give -0.51 and fail against 0.50. The limit itself is accepted.
TEST(CmpINSSeSocialRegras, ToleranciaPelaSomaDeBaseEEmpresa) {
  const CasoTolerancia casos[] = {
      {0.30, 0, 0.10, 0.50, true},         // 0.40
      {0.30, 0, 0.30, 0.50, false},        // 0.60
      {0, 0.01, 0, 0.50, false},           // employee difference always counts
      {0.30, 0.01, 0.10, 0.50, false},
      {100.00, 0, -100.00, 0.50, true},    // opposite differences cancel
      {0.30, 0, 0.20, 0.50, true},         // exactly the tolerance
      {-0.30, 0, -0.21, 0.50, false},
      {0, 0, 0, 0, true},
      {0.01, 0, 0, 0, false},
      {0.30, 0, 0.20, 0.509, true},        // the tolerance is cut to cents
  };
  for (const auto& c : casos)
    EXPECT_EQ(Cmp::DentroDaTolerancia(c.base, c.inss, c.empresa, c.tolerancia), c.dentro)
        << c.base << " " << c.inss << " " << c.empresa << " / " << c.tolerancia;
}

// s5011 is filled by position: whether an S-5011 row exists, incidence, RAT rate, substitution
// flag, reduction. Swapping two of the integers still compiles, so check the order when adding a
// case. An empty simples stands for a person without eSocial values, which differs from 0.
struct CasoTaxas {
  const char* nome;
  TnIndicadoresS5011 s5011;
  double terceiros;
  std::optional<int> simples;
  int categoria;
  double empresa, terc, rat;
};

// The reduction acts as the share that remains: 50 turns 20 into 10, and 100 leaves 20. Zero is
// read through the substitution flag: with substitution the employer rate is 0, without it the
// full 20. The cases for Simples and incidence 9 carry a reduction of 100, which would otherwise
// give 20, so their zeros come from those rules alone. Without an S-5011 row the employer rate
// falls back to 20 and RAT to 0, while the third-party rate still applies.
TEST(CmpINSSeSocialRegras, TaxasDoS5011) {
  const CasoTaxas casos[] = {
      {"substituicao sem reducao", {true, 1, 2.0, 1, 0}, 3.5, 0, 101, 0, 3.5, 2.0},
      {"sem substituicao nem reducao", {true, 1, 2.0, 0, 0}, 3.5, 0, 101, 20, 3.5, 2.0},
      {"reducao de 50", {true, 1, 2.0, 0, 50}, 3.5, 0, 101, 10, 3.5, 2.0},
      {"sem S-5011", {}, 3.5, std::nullopt, 101, 20, 3.5, 0},
      {"Simples", {true, 1, 2.0, 0, 100}, 3.5, 1, 101, 0, 0, 0},
      {"incidencia 9", {true, 9, 2.0, 0, 100}, 3.5, 0, 101, 0, 0, 0},
      {"incidencia 9 sem valores do eSocial", {true, 9, 2.0, 0, 100}, 3.5, std::nullopt, 101, 0, 0, 0},
      {"contribuinte individual", {true, 1, 2.0, 0, 100}, 3.5, 0, 701, 20, 0, 0},
      {"categoria 781", {true, 1, 2.0, 0, 100}, 3.5, 0, 781, 20, 0, 0},
      {"categoria 702 fora da lista", {true, 1, 2.0, 0, 100}, 3.5, 0, 702, 20, 3.5, 2.0},
  };
  for (const auto& c : casos) {
    const auto t = Cmp::TaxasESocial(c.s5011, c.terceiros, c.simples, c.categoria);
    // The three rates are checked apart because the rules hit them differently: category 701 keeps
    // the employer's 20 but loses third parties and RAT, whereas 702 keeps all three. The case
    // name in the message tells which row of the table failed.
    EXPECT_DOUBLE_EQ(t.Empresa, c.empresa) << c.nome;
    EXPECT_DOUBLE_EQ(t.Terceiros, c.terc) << c.nome;
    EXPECT_DOUBLE_EQ(t.Rat, c.rat) << c.nome;
  }
}

// Each revenue code yields only its own share, and the caller adds them up. One company may
// therefore need several codes to reach its rate, as 117001 and 118101 do for 3.5.
TEST(CmpINSSeSocialRegras, TerceirosPorCodigoDeReceita) {
  EXPECT_DOUBLE_EQ(Cmp::PercTerceirosDoCodigo(117001) + Cmp::PercTerceirosDoCodigo(118101), 3.5);
  EXPECT_DOUBLE_EQ(Cmp::PercTerceirosDoCodigo(117602), 2.7);
  EXPECT_DOUBLE_EQ(Cmp::PercTerceirosDoCodigo(122501), 2.5);
  // A code that carries no third-party share has to give 0 rather than raise, since it is simply
  // one more term in the sum.
  EXPECT_DOUBLE_EQ(Cmp::PercTerceirosDoCodigo(108201), 0);
}

// Incidence 9 drops the employer value, except when the first argument is 99. Category 901 drops
// it whatever the other two say, which the last case shows with 99 and incidence 1, a pair that
// would not drop it by itself.
TEST(CmpINSSeSocialRegras, ZerarEmpresaESocial) {
  EXPECT_TRUE(Cmp::ZerarEmpresaeSocial(80, 9, 101));
  EXPECT_TRUE(Cmp::ZerarEmpresaeSocial(1, 9, 101));
  EXPECT_FALSE(Cmp::ZerarEmpresaeSocial(80, 1, 101));
  EXPECT_FALSE(Cmp::ZerarEmpresaeSocial(99, 9, 101));
  EXPECT_TRUE(Cmp::ZerarEmpresaeSocial(99, 1, 901));
}

// Codes 11 to 18 all count fully towards the employer base, and some also bring a retirement
// addition: 12% for 12 and 16, 9% for 13 and 17, 6% for 14 and 18. On 1000 that is 120, 90 and 60.
// Codes 19 and 21 are valid but add to neither, so they must convert without an exception.
TEST(CmpINSSeSocialRegras, BasesEAdicionaisPorTipoDeValor) {
  struct {
    int codigo;
    double base, adicional;
  } casos[] = {{11, 1000, 0}, {12, 1000, 120}, {13, 1000, 90}, {14, 1000, 60}, {15, 1000, 0},
               {16, 1000, 120}, {17, 1000, 90}, {18, 1000, 60}, {19, 0, 0}, {21, 0, 0}};
  for (const auto& c : casos) {
    const TnTipoValor t = Cmp::TipoValorDoCodigo(c.codigo);
    EXPECT_DOUBLE_EQ(Cmp::BaseEmpresaDoTipo(t, 1000), c.base) << c.codigo;
    EXPECT_DOUBLE_EQ(Cmp::AdicionalAposentadoriaDoTipo(t, 1000), c.adicional) << c.codigo;
  }
  // An unknown code must raise, not fall back to a kind worth zero, or its amount would vanish
  // from the totals unnoticed. The catch block is there to check that the message names the code;
  // FAIL leaves the test if nothing is thrown.
  try {
    Cmp::TipoValorDoCodigo(20);
    FAIL() << "tpValor 20 accepted";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("20"), std::string::npos) << e.what();
  }
}

// ValorSegurado keeps state in FSomaCompetAnteriores, so these calls form a sequence and cannot be
// reordered. Rows of earlier reference months return their own value and add it to the sum; the
// row of the competence then uses up the sum and resets it to 0.
TEST(CmpINSSeSocialRegras, ValorSeguradoDePeriodoComplementar) {
  Cmp c;
  // 10.00 for an earlier reference month, then VRCPSEG 110.00 of the competence.
  EXPECT_DOUBLE_EQ(c.ValorSegurado(ntvRecolhimentoPrevidenciaSocial, false, false, true, 10.00, 110.00), 10.00);
  // VRCPSEG covers the whole return, including what was already given to earlier months: 110.00
  // less the 10.00 held in the sum leaves 100.00. Without the subtraction those 10.00 would be
  // counted twice.
  EXPECT_DOUBLE_EQ(c.ValorSegurado(ntvRecolhimentoPrevidenciaSocial, false, true, true, 100.00, 110.00), 100.00);
  EXPECT_DOUBLE_EQ(c.FSomaCompetAnteriores, 0);
  // Other kinds give nothing; the 13th-salary row of the competence gives 0
  // and consumes the sum.
  EXPECT_DOUBLE_EQ(c.ValorSegurado(ntvBaseNormal, false, false, true, 5, 5), 0);
  EXPECT_DOUBLE_EQ(c.ValorSegurado(ntvRecolhimentoPrevidenciaSocial, false, false, true, 7, 50), 7);
  // The 7 stored by the previous call is cleared here although the result is 0; left in place, it
  // would reduce the next value computed on this object.
  EXPECT_DOUBLE_EQ(c.ValorSegurado(ntvRecolhimentoPrevidenciaSocial, false, true, false, 7, 50), 0);
  EXPECT_DOUBLE_EQ(c.FSomaCompetAnteriores, 0);
  // A payroll of the difference kind takes VRCPSEG and leaves the sum alone.
  c.FSomaCompetAnteriores = 3;
  EXPECT_DOUBLE_EQ(c.ValorSegurado(ntvRecolhimentoPrevidenciaSocial, true, false, true, 7, 50), 50);
  EXPECT_DOUBLE_EQ(c.FSomaCompetAnteriores, 3);
}

// rfind with position 0 matches only at the start of the text, so this fixes the prefix, separator
// included. The check stops before the third-party number, leaving the format of 3.5 open.
TEST(CmpINSSeSocialRegras, TextoDasTaxas) {
  const std::string t = Cmp::TextoTaxasESocial({20, 3.5, 2});
  EXPECT_EQ(t.rfind(" || Valor Empresa eSocial => % Empresa: 20 . % Terceiros: ", 0), 0u) << t;
  EXPECT_NE(t.find(" . % RAT/SAT: 2"), std::string::npos) << t;
}

// MontarFiltros turns the parameters into SQL conditions, each written with the table alias of its
// own cursor: E, FL, FP, ESD or S5011. A condition with the wrong alias would only fail once the
// query runs, hence the checks on the text. Empty parameters must leave no condition behind.
TEST(CmpINSSeSocialRegras, FiltrosDosCursores) {
  Cmp c;
  c.FParamCodigoEmpresa = "1..3";
  c.FParamCompet = pl::EncodeDate(2025, 6, 1);
  c.FParamIndApuracao = 1;
  c.MontarFiltros();
  EXPECT_EQ(c.FFiltroINSSTovarisMensal.find("E.CODIGOESTAB"), std::string::npos) << c.FFiltroINSSTovarisMensal;
  EXPECT_EQ(c.FFiltroPessoas.find("CPFFUNC"), std::string::npos);
  EXPECT_NE(c.FFiltroS5011.find("S5011.CODIGOEMPRESA"), std::string::npos) << c.FFiltroS5011;
  EXPECT_NE(c.FFiltroS5011.find("S5011.INDAPURACAO = 1"), std::string::npos) << c.FFiltroS5011;
  // The competence is given as the first day of a month but has to cover all of it, so both ends
  // appear: June 1 and June 30.
  EXPECT_NE(c.FFiltroS5011.find("2025-06-01"), std::string::npos) << c.FFiltroS5011;
  EXPECT_NE(c.FFiltroS5011.find("2025-06-30"), std::string::npos) << c.FFiltroS5011;
  EXPECT_EQ(c.FFiltroS5011, c.FFiltroS5011InfoCRContrib);

  // The same object is used again, so the filters have to follow the new parameters and not keep
  // the result of the first call.
  c.FParamCodigoEstab = "2";
  c.FParamCPF = "12345678909";
  c.MontarFiltros();
  EXPECT_NE(c.FFiltroINSSTovarisMensal.find(" AND (E.CODIGOESTAB = 2)"), std::string::npos) << c.FFiltroINSSTovarisMensal;
  EXPECT_NE(c.FFiltroINSSeSocialMensal.find(" AND (FL.CODIGOESTAB = 2)"), std::string::npos);
  EXPECT_NE(c.FFiltroINSSeSocialMensal.find("FP.CPFFUNC"), std::string::npos);
  EXPECT_NE(c.FFiltroTransacoes.find("ESD.CPFFUNC"), std::string::npos) << c.FFiltroTransacoes;
  // The S-5011 filter stays at company level even when an establishment is chosen; the index used
  // for those rows further down has no establishment column either.
  EXPECT_EQ(c.FFiltroS5011.find("CODIGOESTAB"), std::string::npos);

  // Parameters end up inside SQL text, so a value that is not a list or range of codes has to
  // raise instead of becoming part of a condition.
  c.FParamCodigoEmpresa = "1; DROP TABLE X";
  EXPECT_THROW(c.MontarFiltros(), std::exception);
}

// These three comparisons have to accept being built and run with default parameters and no
// cursors. The calls go through the base class, as a caller treating every comparison alike would
// make them.
TEST(CmpINSSeSocialRegras, ComparativosSemConteudo) {
  TnMoxORelatorioComparativoIRRFESocial irrf;
  TnMoxORelatorioComparativoFGTSESocial fgts;
  TnMoxORelatorioComparativoPISESocial pis;
  for (TnMoxORelatorioComparativoeSocial* c :
       std::initializer_list<TnMoxORelatorioComparativoeSocial*>{&irrf, &fgts, &pis}) {
    EXPECT_NO_THROW(c->MontarFiltros());
    EXPECT_NO_THROW(c->Executar());
  }
}

}  // namespace

#include "staffdesk/dctfweb/nMoxSQLRelatorioComparativoImpostosESocial.h"

namespace {
// With 1 as the second argument the header is limited to establishment 1, with 2 it is not. An
// establishment passed as text is added to that limit and does not replace it, so the third call
// must mention both 1 and 2.
TEST(CmpINSSeSocialRegras, FiltroDoCabecalho) {
  EXPECT_EQ(FiltroCabecalhoComparativo("1", 2, ""), "(E.CODIGOEMPRESA = 1)");
  const std::string porEmpresa = FiltroCabecalhoComparativo("1;2", 1, "");
  EXPECT_NE(porEmpresa.find(" AND (E.CODIGOESTAB = 1)"), std::string::npos) << porEmpresa;
  const std::string ambos = FiltroCabecalhoComparativo("1", 1, "2");
  EXPECT_NE(ambos.find("E.CODIGOESTAB = 1"), std::string::npos) << ambos;
  EXPECT_NE(ambos.find("E.CODIGOESTAB = 2"), std::string::npos) << ambos;
  // With nothing to filter, the result must still be a valid condition, because it fills the %s
  // after WHERE; an empty string there would break the statement.
  EXPECT_EQ(FiltroCabecalhoComparativo("", 2, ""), "1 = 1");
  EXPECT_NE(SQLCabecalho().find("WHERE %s ORDER BY 1, 2"), std::string::npos);
}
}  // namespace

namespace {

struct TCursoresS5011 {
  pl::TnClientDataSet s5011, cr;
  TCursoresS5011() {
    s5011.AddField("CODIGOEMPRESA", pl::ftInteger, 0);
    s5011.AddField("PERAPUR", pl::ftDate, 0);
    s5011.AddField("INDAPURACAO", pl::ftInteger, 0);
    s5011.AddField("CODLOTACAO", pl::ftString, 30);
    s5011.AddField("CATESOCIAL", pl::ftString, 10);
    s5011.AddField("INDSUBSTPATR", pl::ftInteger, 0);
    s5011.AddField("PERCREDCONTRIB", pl::ftFloat, 0);
    s5011.AddField("ALIQRATAJUST", pl::ftFloat, 0);
    s5011.AddField("INDINCID", pl::ftInteger, 0);
    s5011.CreateDataSet();
    // Keyed searches compare values with the index columns by position, so changing this order
    // changes what a search finds.
    s5011.SetIndexFieldNames("CODIGOEMPRESA;PERAPUR;INDAPURACAO;CODLOTACAO;CATESOCIAL");
    cr.AddField("CODIGOEMPRESA", pl::ftInteger, 0);
    cr.AddField("PERAPUR", pl::ftDate, 0);
    cr.AddField("INDAPURACAO", pl::ftInteger, 0);
    cr.AddField("TPCR", pl::ftLargeint, 0);
    cr.CreateDataSet();
    cr.SetIndexFieldNames("CODIGOEMPRESA;PERAPUR;INDAPURACAO;TPCR");
    // Company 1 gets the two codes that make 3.5. Company 2's code, worth 2.7, is there to be
    // ignored: if the company were left out of the search, the rate would come out as 6.2.
    for (auto [e, c] : {std::pair{1, 117001LL}, {1, 118101LL}, {2, 117602LL}}) {
      cr.Append();
      cr.FieldByName("CODIGOEMPRESA")->SetAsInteger(e);
      cr.FieldByName("PERAPUR")->SetValue(pl::Variant::FromDate(pl::EncodeDate(2025, 6, 1)));
      cr.FieldByName("INDAPURACAO")->SetAsInteger(1);
      cr.FieldByName("TPCR")->SetAsLargeInt(c);
      cr.Post();
    }
  }
  // Company, month and apuração are fixed to 1, June 2025 and 1, so a test must set its parameters
  // to match or no row is found. Lotação and category are text here but integers in the result
  // rows.
  void Lotacao(const char* lot, const char* categ, int subst, double red, double rat, int incid) {
    s5011.Append();
    s5011.FieldByName("CODIGOEMPRESA")->SetAsInteger(1);
    s5011.FieldByName("PERAPUR")->SetValue(pl::Variant::FromDate(pl::EncodeDate(2025, 6, 1)));
    s5011.FieldByName("INDAPURACAO")->SetAsInteger(1);
    s5011.FieldByName("CODLOTACAO")->SetAsString(lot);
    s5011.FieldByName("CATESOCIAL")->SetAsString(categ);
    s5011.FieldByName("INDSUBSTPATR")->SetAsInteger(subst);
    s5011.FieldByName("PERCREDCONTRIB")->SetAsFloat(red);
    s5011.FieldByName("ALIQRATAJUST")->SetAsFloat(rat);
    s5011.FieldByName("INDINCID")->SetAsInteger(incid);
    s5011.Post();
  }
};

// Suffix T marks the Tovaris side and E the eSocial side. Mind the order: the T values run base,
// employer, employee, but the E values run base, employee, employer. empE is mostly left at 0
// because the totals step works that value out from the rates.
void Linha(pl::TnClientDataSet& r, const char* cpf, int ind13, int categ, int lot, double baseT, double empT,
           double inssT, double baseE, double inssE, double empE = 0) {
  r.Append();
  r.FieldByName("CODIGOEMPRESA")->SetAsInteger(1);
  r.FieldByName("CODIGOESTAB")->SetAsInteger(1);
  r.FieldByName("CPFFUNC")->SetAsString(cpf);
  r.FieldByName("COMPETREF")->SetValue(pl::Variant::FromDate(pl::EncodeDate(2025, 6, 1)));
  r.FieldByName("IND13")->SetAsInteger(ind13);
  r.FieldByName("CATEGESOCIAL")->SetAsInteger(categ);
  r.FieldByName("CODIGOLOTACAO")->SetAsInteger(lot);
  r.FieldByName("INDSIMPLES")->SetAsInteger(0);
  r.FieldByName("BASEEMPRESATOVARIS")->SetAsFloat(baseT);
  r.FieldByName("VALOREMPRESATOVARIS")->SetAsFloat(empT);
  r.FieldByName("VALORINSSTOVARIS")->SetAsFloat(inssT);
  r.FieldByName("BASEEMPRESAESOCIAL")->SetAsFloat(baseE);
  r.FieldByName("VALORINSSESOCIAL")->SetAsFloat(inssE);
  r.FieldByName("VALOREMPRESAESOCIAL")->SetAsFloat(empE);
  r.Post();
}

// Finding the row also moves the dataset to it, and some tests then read further fields straight
// from r. A missing key records a failure but does not stop the test, so the value returned after
// that means nothing.
double V(pl::TnClientDataSet& r, const char* cpf, int ind13, const char* campo) {
  EXPECT_TRUE(r.FindKey({pl::Variant(1), pl::Variant(1), pl::Variant(std::string(cpf)),
                         pl::Variant::FromDate(pl::EncodeDate(2025, 6, 1)), pl::Variant(ind13)}))
      << cpf << " " << ind13;
  return r.FieldByName(campo)->AsFloat();
}

TEST(CmpINSSeSocialTotais, TaxasValorEmpresaDiferencasETolerancia) {
  TCursoresS5011 c;
  c.Lotacao("10", "101", 0, 0, 2.0, 1);
  pl::TnClientDataSet r;
  CriarCdsINSSPrincipal(r);
  // 20 + 3.5 (117001 + 118101; company 2's code adds nothing) + RAT 2 on 1000.
  Linha(r, "00000000001", 0, 101, 10, 1000, 255.10, 90, 1000, 90);
  // Category 901: no base for the rates, the employer value dropped.
  Linha(r, "00000000002", 0, 901, 10, 0, 0, 50, 1000, 50, 120);
  // A 13th-salary part: the monthly row takes its base and employee value;
  // the monthly row's lotação 0 comes from the 13th-salary row.
  Linha(r, "00000000003", 0, 101, 0, 1500, 382.5, 130, 1000, 90);
  Linha(r, "00000000003", 1, 101, 10, 500, 0, 0, 500, 40);
  TnMoxORelatorioComparativoINSSESocial cmp;
  cmp.FParamCompet = pl::EncodeDate(2025, 6, 1);
  cmp.FParamIndApuracao = 1;
  cmp.FParamValorDesconsiderar = 0.50;
  cmp.ProcessarTotalizadores(r, c.s5011, c.cr, 99);

  EXPECT_DOUBLE_EQ(V(r, "00000000001", 0, "PERCENTUALEMPRESAESOCIAL"), 20);
  EXPECT_DOUBLE_EQ(V(r, "00000000001", 0, "PERCENTUALTERCEIROSESOCIAL"), 3.5);
  EXPECT_DOUBLE_EQ(V(r, "00000000001", 0, "VALOREMPRESAESOCIAL"), 255);
  // 255.10 less 255 leaves 0.10, and with equal bases and employee values the sum stays under the
  // 0.50 tolerance, so the row is not marked as different.
  EXPECT_DOUBLE_EQ(V(r, "00000000001", 0, "VALOREMPRESADIF"), 0.10);
  EXPECT_EQ(V(r, "00000000001", 0, "TEMDIFERENCA"), 0);
  // Reads the row that the V call just above left current.
  EXPECT_NE(r.FieldByName("DETALHAMENTOCALCULO")->AsString().find(" || Valor Empresa eSocial => % Empresa: 20"),
            std::string::npos);

  EXPECT_DOUBLE_EQ(V(r, "00000000002", 0, "VALOREMPRESAESOCIAL"), 0);
  // Only the employer value is dropped for category 901. The eSocial base stays in the comparison,
  // so 0 less 1000 gives -1000 and marks the row as different.
  EXPECT_DOUBLE_EQ(V(r, "00000000002", 0, "BASEEMPRESADIF"), -1000);
  EXPECT_EQ(V(r, "00000000002", 0, "TEMDIFERENCA"), 1);

  EXPECT_DOUBLE_EQ(V(r, "00000000003", 0, "VALORINSSESOCIAL"), 130);
  // Joining both parts gives a base of 1000 + 500 = 1500 and an employee value of 90 + 40 = 130.
  // At 20 + 3.5 + 2 = 25.5% the employer value is 382.50.
  EXPECT_DOUBLE_EQ(V(r, "00000000003", 0, "VALOREMPRESAESOCIAL"), 382.5);
  // RAT shows that the lotação was taken over: with lotação 0 no S-5011 row would match, RAT would
  // be 0 and the employer value only 352.50.
  EXPECT_DOUBLE_EQ(V(r, "00000000003", 0, "PERCENTUALSATESOCIAL"), 2);
  // What moved to the monthly row must be gone from the 13th-salary row, or it would be counted
  // twice.
  EXPECT_DOUBLE_EQ(V(r, "00000000003", 1, "VALORINSSESOCIAL"), 0);
  EXPECT_DOUBLE_EQ(V(r, "00000000003", 1, "VALOREMPRESAESOCIAL"), 0);
  EXPECT_DOUBLE_EQ(V(r, "00000000003", 1, "BASEEMPRESADIF"), 0);
}

TEST(CmpINSSeSocialTotais, SemS5011EmpresaVinteEDivergentesApenas) {
  TCursoresS5011 c;
  c.Lotacao("10", "101", 1, 0, 2.0, 1);  // substitution without reduction: 0
  pl::TnClientDataSet r;
  CriarCdsINSSPrincipal(r);
  Linha(r, "00000000001", 0, 101, 10, 1000, 55, 90, 1000, 90);   // 0 + 3.5 + 2
  Linha(r, "00000000002", 0, 101, 99, 1000, 200, 90, 0, 90);     // no S-5011 row: 20 on base 0
  TnMoxORelatorioComparativoINSSESocial cmp;
  cmp.FParamCompet = pl::EncodeDate(2025, 6, 1);
  cmp.FParamIndApuracao = 1;
  cmp.FParamValorDesconsiderar = 0.50;
  // With this flag the step also deletes rows from r. The first person goes: 5.5% of 1000 is 55,
  // equal to the Tovaris value. The second stays, with 200 against 20% of a base of 0.
  cmp.FListarApenasComDiferenca = true;
  cmp.ProcessarTotalizadores(r, c.s5011, c.cr, 99);
  // ASSERT, unlike EXPECT, ends the test here, so the reads below never run on an empty dataset.
  ASSERT_EQ(r.RecordCount(), 1);
  r.First();
  EXPECT_EQ(r.FieldByName("CPFFUNC")->AsString(), "00000000002");
  EXPECT_DOUBLE_EQ(r.FieldByName("PERCENTUALEMPRESAESOCIAL")->AsFloat(), 20);
  EXPECT_DOUBLE_EQ(r.FieldByName("VALOREMPRESADIF")->AsFloat(), 200);
}

}  // namespace

namespace {
// In binary, 255.10 - 255 is slightly below 0.10, and plain truncation would give 0.09. Real extra
// digits are still cut, not rounded: 10.079 gives 10.07. Negative values are cut towards zero, so
// -0.299 gives -0.29 and not -0.30.
TEST(CmpINSSeSocialRegras, TruncarValorSemRuidoBinario) {
  EXPECT_DOUBLE_EQ(TnMoxORelatorioComparativoeSocial::TruncarValor(255.10 - 255), 0.10);
  EXPECT_DOUBLE_EQ(TnMoxORelatorioComparativoeSocial::TruncarValor(10.079), 10.07);
  EXPECT_DOUBLE_EQ(TnMoxORelatorioComparativoeSocial::TruncarValor(-0.299), -0.29);
}
}  // namespace

namespace {

// Imitates the eSocial value cursor, with one row per value type. VRCPSEG belongs to the whole
// return and is repeated on each of its rows, so it must not be summed over them.
struct TCursorValoreseSocial {
  pl::TnClientDataSet ds;
  TCursorValoreseSocial() {
    ds.AddField("CODIGOEMPRESA", pl::ftInteger, 0);
    ds.AddField("CODIGOESTAB", pl::ftInteger, 0);
    ds.AddField("CPFFUNC", pl::ftString, 14);
    ds.AddField("COMPETREF", pl::ftDate, 0);
    ds.AddField("IND13", pl::ftSmallint, 0);
    ds.AddField("CODLOTACAO", pl::ftString, 30);
    ds.AddField("INDAPURACAO", pl::ftInteger, 0);
    ds.AddField("TPVALOR", pl::ftInteger, 0);
    ds.AddField("VALOR", pl::ftFloat, 0);
    ds.AddField("INDSIMPLES", pl::ftSmallint, 0);
    ds.AddField("INDRETIF", pl::ftSmallint, 0);
    ds.AddField("VRCPSEG", pl::ftFloat, 0);
    ds.CreateDataSet();
    // TPVALOR is not part of the index, so several rows share one key and stand together. Sorting
    // by COMPETREF puts May before June, which the subtraction from VRCPSEG depends on.
    ds.SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB;CPFFUNC;COMPETREF;IND13");
  }
  void Add(const char* cpf, int mes, int ind13, int tp, double valor, double vrcpseg, const char* lot = "10") {
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA")->SetAsInteger(1);
    ds.FieldByName("CODIGOESTAB")->SetAsInteger(1);
    ds.FieldByName("CPFFUNC")->SetAsString(cpf);
    ds.FieldByName("COMPETREF")->SetValue(pl::Variant::FromDate(pl::EncodeDate(2025, mes, 1)));
    ds.FieldByName("IND13")->SetAsInteger(ind13);
    ds.FieldByName("CODLOTACAO")->SetAsString(lot);
    ds.FieldByName("INDAPURACAO")->SetAsInteger(1);
    ds.FieldByName("TPVALOR")->SetAsInteger(tp);
    ds.FieldByName("VALOR")->SetAsFloat(valor);
    ds.FieldByName("INDSIMPLES")->SetAsInteger(0);
    ds.FieldByName("INDRETIF")->SetAsInteger(0);
    ds.FieldByName("VRCPSEG")->SetAsFloat(vrcpseg);
    ds.Post();
  }
};

// Like V, but with the reference month as an argument, because a complementary return also has
// rows for earlier months. It too leaves the dataset on the row found.
double Vm(pl::TnClientDataSet& r, const char* cpf, int mes, int ind13, const char* campo) {
  EXPECT_TRUE(r.FindKey({pl::Variant(1), pl::Variant(1), pl::Variant(std::string(cpf)),
                         pl::Variant::FromDate(pl::EncodeDate(2025, mes, 1)), pl::Variant(ind13)}))
      << cpf << " " << mes << " " << ind13;
  return r.FieldByName(campo)->AsFloat();
}

// Runs the complementary cursor and then the monthly one into the same result. Person 1 appears in
// both and must come from the first only; person 2 appears only in the second.
TEST(CmpINSSeSocialValores, ComplementarMensalContratoEProcessado) {
  TCursorValoreseSocial dissidio, mensal;
  // A complementary return: 10.00 for May, VRCPSEG 110.00 for June.
  dissidio.Add("00000000001", 5, 0, 21, 10, 110);
  dissidio.Add("00000000001", 6, 0, 11, 1000, 110);
  dissidio.Add("00000000001", 6, 0, 12, 100, 110);
  dissidio.Add("00000000001", 6, 0, 21, 100, 110);
  // Were this row not skipped, the June base of person 1 would be 6100 instead of 1100.
  mensal.Add("00000000001", 6, 0, 11, 5000, 999);  // taken by the complementary cursor
  mensal.Add("00000000002", 6, 0, 11, 1000, 90, "20");
  mensal.Add("00000000002", 6, 0, 21, 90, 90, "20");
  mensal.Add("00000000002", 6, 1, 11, 500, 90, "20");
  pl::TnClientDataSet transacoes, pessoas;
  transacoes.AddField("CODIGOEMPRESA", pl::ftInteger, 0);
  transacoes.AddField("CPFFUNC", pl::ftString, 14);
  transacoes.AddField("COMPET", pl::ftDate, 0);
  transacoes.AddField("INDAPURACAO", pl::ftInteger, 0);
  transacoes.AddField("ORIGEMDADO", pl::ftInteger, 0);
  transacoes.CreateDataSet();
  transacoes.SetIndexFieldNames("CODIGOEMPRESA;CPFFUNC;COMPET;INDAPURACAO");
  // Only person 2 gets a transaction and only person 1 gets a record in pessoas, so each lookup is
  // tested both with and without a match.
  transacoes.Append();
  transacoes.FieldByName("CODIGOEMPRESA")->SetAsInteger(1);
  transacoes.FieldByName("CPFFUNC")->SetAsString("00000000002");
  transacoes.FieldByName("COMPET")->SetValue(pl::Variant::FromDate(pl::EncodeDate(2025, 6, 1)));
  transacoes.FieldByName("INDAPURACAO")->SetAsInteger(1);
  transacoes.FieldByName("ORIGEMDADO")->SetAsInteger(4);
  transacoes.Post();
  pessoas.AddField("CODIGOEMPRESA", pl::ftInteger, 0);
  pessoas.AddField("CPFFUNC", pl::ftString, 14);
  pessoas.AddField("CODIGO", pl::ftInteger, 0);
  pessoas.AddField("NOME", pl::ftString, 70);
  pessoas.AddField("CATEGESOCIAL", pl::ftString, 10);
  pessoas.CreateDataSet();
  pessoas.SetIndexFieldNames("CODIGOEMPRESA;CPFFUNC");
  pessoas.Append();
  pessoas.FieldByName("CODIGOEMPRESA")->SetAsInteger(1);
  pessoas.FieldByName("CPFFUNC")->SetAsString("00000000001");
  pessoas.FieldByName("CODIGO")->SetAsInteger(7);
  pessoas.FieldByName("NOME")->SetAsString("Ana");
  pessoas.FieldByName("CATEGESOCIAL")->SetAsString("101");
  pessoas.Post();

  pl::TnClientDataSet r;
  CriarCdsINSSPrincipal(r);
  TnMoxORelatorioComparativoINSSESocial cmp;
  cmp.FParamCompet = pl::EncodeDate(2025, 6, 1);
  cmp.FParamIndApuracao = 1;
  // The complementary cursor is also handed over as a field, besides being an argument below, so
  // that the monthly step can tell who was already handled.
  cmp.FCursorINSSeSocialDissidio = &dissidio.ds;
  cmp.FCursorTransacoes = &transacoes;
  cmp.FCursorPessoas = &pessoas;
  cmp.ProcessareSocialDissidio(r, dissidio.ds);
  cmp.ProcessareSocialMensal(r, mensal.ds);

  // Two rows for person 1, May and June, and two for person 2, monthly and 13th salary. Rows that
  // differ only in value type were merged.
  EXPECT_EQ(r.RecordCount(), 4);
  EXPECT_DOUBLE_EQ(Vm(r, "00000000001", 5, 0, "VALORINSSESOCIAL"), 10);
  EXPECT_DOUBLE_EQ(Vm(r, "00000000001", 6, 0, "VALORINSSESOCIAL"), 100);
  // Types 11 and 12 both feed the base: 1000 + 100. Type 12 also adds 12% of its 100, which is the
  // 12 expected as employer value.
  EXPECT_DOUBLE_EQ(Vm(r, "00000000001", 6, 0, "BASEEMPRESAESOCIAL"), 1100);
  EXPECT_DOUBLE_EQ(Vm(r, "00000000001", 6, 0, "VALOREMPRESAESOCIAL"), 12);
  // The reads without a key, here and below, use the row chosen by the latest Vm call.
  EXPECT_EQ(r.FieldByName("CODIGOFUNCCONTR")->AsInteger(), 7);
  EXPECT_EQ(r.FieldByName("NOMEFUNC")->AsString(), "Ana");
  EXPECT_EQ(r.FieldByName("CATEGESOCIAL")->AsInteger(), 101);
  EXPECT_EQ(r.FieldByName("PROCESSADO")->AsInteger(), 0);
  EXPECT_EQ(r.FieldByName("CODIGOLOTACAO")->AsInteger(), 10);

  EXPECT_DOUBLE_EQ(Vm(r, "00000000002", 6, 0, "VALORINSSESOCIAL"), 90);  // once per row
  EXPECT_DOUBLE_EQ(Vm(r, "00000000002", 6, 0, "BASEEMPRESAESOCIAL"), 1000);
  // PROCESSADO comes from the transaction: origin 4 gives 2, while person 1, who has no
  // transaction, stays at 0.
  EXPECT_EQ(r.FieldByName("PROCESSADO")->AsInteger(), 2);
  // A person absent from pessoas is kept with an empty name and code 0, so the amounts still reach
  // the comparison.
  EXPECT_EQ(r.FieldByName("NOMEFUNC")->AsString(), "");
  EXPECT_EQ(r.FieldByName("CODIGOFUNCCONTR")->AsInteger(), 0);
  EXPECT_EQ(r.FieldByName("CODIGOLOTACAO")->AsInteger(), 20);
  EXPECT_DOUBLE_EQ(Vm(r, "00000000002", 6, 1, "BASEEMPRESAESOCIAL"), 500);
  // The 13th-salary part has only a type 11 row. Its VRCPSEG of 90 must not leak into the employee
  // value, which comes from type 21 rows.
  EXPECT_DOUBLE_EQ(Vm(r, "00000000002", 6, 1, "VALORINSSESOCIAL"), 0);
}

// Bad data has to end the run with a message quoting the value, not be skipped. The lotação must
// be numeric because the result stores it as an integer.
TEST(CmpINSSeSocialValores, LotacaoETipoInvalidosEncerram) {
  pl::TnClientDataSet r;
  CriarCdsINSSPrincipal(r);
  TnMoxORelatorioComparativoINSSESocial cmp;
  cmp.FParamCompet = pl::EncodeDate(2025, 6, 1);
  TCursorValoreseSocial lot;
  lot.Add("00000000001", 6, 0, 11, 1000, 90, "X1");
  try {
    cmp.ProcessareSocialMensal(r, lot.ds);
    FAIL() << "lotação X1 accepted";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("X1"), std::string::npos) << e.what();
  }
  TCursorValoreseSocial tp;
  tp.Add("00000000001", 6, 0, 77, 1000, 90);
  try {
    cmp.ProcessareSocialMensal(r, tp.ds);
    FAIL() << "tpValor 77 accepted";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("77"), std::string::npos) << e.what();
  }
  // r is shared by both attempts and not cleared between them, so this one count covers the two
  // failures.
  EXPECT_EQ(r.RecordCount(), 0);  // no half-written row
}

}  // namespace
