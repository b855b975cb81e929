// The DCTFWeb consultation's query objects: the comparison status, the S-5011
// header, groups and categories, the system's own values and the grouping.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "staffdesk/dctfweb/nmoxCodigoReceitaDCTFWeb.h"
#include "staffdesk/dctfweb/tests/FixtureConsultaDCTFWeb.h"

namespace {

using consultadctfweb::N;
using consultadctfweb::Sql;
using Q = TnmoxOConsultaDCTFWeb;

// The order of the checks shows in the zeros: both zero, then one side zero, then the difference.
// Signs are dropped, so -100 equals 100, and amounts count as cents, so 100.004 equals 100. A
// difference of 0.99 is still one of cents, while 1.00 is not.
TEST(ConsDCTFWebStatus, PegarStatusPorPar) {
  struct {
    double esocial, sistema;
    TnStatusDCTFWeb status;
  } casos[] = {{0, 0, sdwSemProcessamento},          {0, 5, sdwSemProcessamentoeSocial},
               {5, 0, sdwSemProcessamentoTovaris},   {-100.00, 100.00, sdwIgual},
               {100.00, 100.30, sdwDiferencaCentavos}, {100.00, 101.00, sdwDiferente},
               {100.00, 100.99, sdwDiferencaCentavos}, {100.004, 100.0, sdwIgual},
               {-50, 49.5, sdwDiferencaCentavos}};
  for (const auto& c : casos)
    EXPECT_EQ(Q::PegarStatus(c.esocial, c.sistema), c.status) << c.esocial << " x " << c.sistema;
}

// The first value is returned only when it exceeds the second by a fraction of more than 0.05, as
// 10.07 against 10.00 does. A difference of exactly 0.05, a whole 2.00 or a smaller first value
// gives 0.
TEST(ConsDCTFWebStatus, ValorCalculadoSoComFracaoAcimaDeCincoCentavos) {
  EXPECT_DOUBLE_EQ(Q::UtilizarValorINSSCaluladoVirtualmenteOuCalculadoNaTovaris(10.07, 10.00), 10.07);
  EXPECT_DOUBLE_EQ(Q::UtilizarValorINSSCaluladoVirtualmenteOuCalculadoNaTovaris(12.00, 10.00), 0);
  EXPECT_DOUBLE_EQ(Q::UtilizarValorINSSCaluladoVirtualmenteOuCalculadoNaTovaris(10.00, 10.07), 0);
  EXPECT_DOUBLE_EQ(Q::UtilizarValorINSSCaluladoVirtualmenteOuCalculadoNaTovaris(10.05, 10.00), 0);
}

// The scope is text that may hold several codes parted by semicolons. "0" counts for the CPP and
// for other entities alike, "1;4" for the FAP addition but not the RAT addition, and an empty text
// for no tax.
TEST(ConsDCTFWebStatus, AbrangenciaDoProcesso) {
  EXPECT_TRUE(Q::AbragenciaProcessoEhCPP("0"));
  EXPECT_TRUE(Q::AbragenciaProcessoEhOutraEntidade("0"));
  EXPECT_TRUE(Q::AbragenciaProcessoEhRAT("2"));
  EXPECT_FALSE(Q::AbragenciaProcessoEhCPP("2"));
  EXPECT_TRUE(Q::AbragenciaProcessoEhAcrescimoFAP("1;4"));
  EXPECT_FALSE(Q::AbragenciaProcessoEhAcrescimoRAT("1;4"));
  EXPECT_FALSE(Q::AbragenciaProcessoEhOutraEntidade(""));
}

// --- descriptions of the contribution codes ---------------------------------------------------

TEST(ConsDCTFWebDicionario, DescricaoDoCodigoDeReceita) {
  // The lookup needs the dictionary registered. Both dictionary tests do it themselves, so that
  // either can run alone, which means that registering twice in one program has to work.
  staffdesk::RegistrarDicionarioCodigoReceitaDCTFWeb();
  const struct {
    const char* codigo;
    const char* descricao;
  } casos[] = {
      {"108201", "1082-01 - CP Segurados - Empregado/Avulso"},
      {" 108221 ", "1082-21 - CP Segurados - Empregado/Avulso - 13º Salário"},
      {"109902", "1099-02 - CP Segurados - Contribuinte Individual - Entidade Beneficente Isenta"},
      {"113801", "1138-01 - CP Patronal - Empregado/Avulso"},
      {"164621", "1646-21 - CP Patronal - GILRAT - 13º Salário"},
      {"117001", "1170-01 - Salário-Educação"},
      {"121802", "1218-02 - SEST - Transportador Autônomo"},
      {"122521", "1225-21 - SESCOOP - 13º Salário"},
      {"999999", ""},
      {"", ""},
  };
  // Blanks around a code are ignored, as " 108221 " shows, while an unknown or empty code gives an
  // empty text rather than an error.
  for (const auto& c : casos) EXPECT_EQ(PegarValorDicionario(c.codigo, "CODIGORECEITADCTFWEB"), c.descricao) << c.codigo;
}

TEST(ConsDCTFWebDicionario, TodoCodigoDosGruposTemDescricao) {
  staffdesk::RegistrarDicionarioCodigoReceitaDCTFWeb();
  // The 67 codes of the three contribution groups.
  for (int codigo : {108201, 108202, 108203, 108204, 108221, 108222, 108223, 108224, 109901, 109902,
                     113801, 113802, 113803, 113804, 113805, 113806, 113807, 113808, 113821, 113822,
                     113823, 113827, 113828, 114101, 114102, 114121, 114122, 116201, 164601, 164602,
                     164609, 164621, 164622, 164629, 165601, 117001, 117021, 117601, 117602, 117621,
                     117622, 118101, 118121, 118401, 118421, 119101, 119121, 119601, 119621, 120001,
                     120002, 120021, 120022, 120501, 120521, 120901, 120921, 121306, 121323, 121801,
                     121802, 121821, 122101, 122102, 122121, 122501, 122521}) {
    const std::string d = PegarValorDicionario(std::to_string(codigo), "CODIGORECEITADCTFWEB");
    // The first four digits, a hyphen and the last two: 108201 becomes "1082-01 - ".
    const std::string prefixo = std::to_string(codigo).substr(0, 4) + "-" + std::to_string(codigo).substr(4) + " - ";
    // Searching backwards from position 0 can only match at the start, so this tests that the text
    // begins with the prefix. An unknown code gives an empty text and fails here.
    EXPECT_EQ(d.rfind(prefixo, 0), 0u) << codigo << ": " << d;
    // A text that is only the prefix would pass the check above, so something must follow it.
    EXPECT_GT(d.size(), prefixo.size()) << codigo;
  }
}

// --- grouping, over a hand-filled dataset ----------------------------------------------------

void LinhaCategoria(pl::TnClientDataSet& ds, int lotacao, const char* codigo, double original, double originalT,
                    const char* descr) {
  // The values below go into a new line that Post stores; a line left unposted would not be ready
  // for the grouping.
  ds.Append();
  ds.FieldByName("CodigoEmpresa")->SetAsInteger(1);
  // Larger than a 32-bit integer can hold, so a grouping that narrowed the transaction number
  // would be caught.
  ds.FieldByName("CodigoeSocialTransacao")->SetAsLargeInt(5000000000LL);
  ds.FieldByName("Compet")->SetAsDateTime(pl::EncodeDate(2025, 3, 1));
  ds.FieldByName("CodigoGrupo")->SetAsString("1");
  ds.FieldByName("CodigoEstab")->SetAsInteger(7);
  ds.FieldByName("CodigoLotacao")->SetAsInteger(lotacao);
  ds.FieldByName("CategeSocial")->SetAsString(codigo);
  ds.FieldByName("DescrCateg")->SetAsString(descr);
  // Takes the lotação's number so that the grouped line shows which of its source lines supplied
  // the value: 20 means the second.
  ds.FieldByName("FPAs")->SetAsInteger(lotacao);
  ds.FieldByName("VlrOriginal")->SetAsFloat(original);
  ds.FieldByName("VlrOriginalT")->SetAsFloat(originalT);
  // Each line carries 1 of family allowance on the system's side only, so two lines folded
  // together must take 2 off that side's balance.
  ds.FieldByName("VlrSalFamiliaT")->SetAsFloat(1);
  // Deliberately preset to different, so that a line which ends up equal proves that the grouping
  // worked the status out again.
  ds.FieldByName("Status")->SetAsInteger(sdwDiferente);
  ds.Post();
}

TEST(ConsDCTFWebAgrupar, LotacoesDeUmCodigoViramUmaLinha) {
  pl::TnClientDataSet ds;
  CriarCdsCategeSocial(ds);
  LinhaCategoria(ds, 10, "108201", 100, 60, "primeira");
  LinhaCategoria(ds, 20, "108201", 50, 91, "segunda");
  LinhaCategoria(ds, 10, "113801", 200, 201, "patronal");
  {
    // The query works on the dataset whose address it is given, so the result is read from ds
    // itself. The block ends the query's life before that reading starts.
    TnmoxOAgruparCategoriaeSocialDCTFWeb q({&ds});
    q.PreencherDados();
  }
  // The two lines of 108201 differ only in lotação and become one; 113801 keeps its own.
  ASSERT_EQ(ds.RecordCount(), 2);
  ds.First();
  ASSERT_TRUE(ds.Locate("CategeSocial", pl::Variant("108201")));
  // A grouped line stands for several places, so lotação and establishment are set to 0 instead of
  // keeping those of one source line.
  EXPECT_EQ(ds.FieldByName("CodigoLotacao")->AsInteger(), 0);
  EXPECT_EQ(ds.FieldByName("CodigoEstab")->AsInteger(), 0);
  EXPECT_EQ(ds.FieldByName("CodigoeSocialTransacao")->AsLargeInt(), 5000000000LL);
  EXPECT_DOUBLE_EQ(ds.FieldByName("VlrOriginal")->AsFloat(), 150);
  EXPECT_DOUBLE_EQ(ds.FieldByName("VlrOriginalT")->AsFloat(), 151);
  // 60 + 91 gives 151, less the family allowance of 1 + 1. The eSocial side has no allowance, so
  // its balance stays at 150.
  EXPECT_DOUBLE_EQ(ds.FieldByName("VlrSaldoPagarT")->AsFloat(), 149);
  EXPECT_DOUBLE_EQ(ds.FieldByName("VlrSaldoPagar")->AsFloat(), 150);
  EXPECT_EQ(ds.FieldByName("Status")->AsInteger(), sdwDiferente);  // 150 against 149
  // Descriptive columns of the last line folded in.
  EXPECT_EQ(ds.FieldByName("DescrCateg")->AsString(), "segunda");
  EXPECT_EQ(ds.FieldByName("FPAs")->AsInteger(), 20);
  ASSERT_TRUE(ds.Locate("CategeSocial", pl::Variant("113801")));
  // The status compares balances, not original amounts: 201 less 1 of family allowance is 200,
  // equal to the 200 of eSocial.
  EXPECT_EQ(ds.FieldByName("Status")->AsInteger(), sdwIgual);
}

TEST(ConsDCTFWebAgrupar, DatasetVazioFicaVazio) {
  pl::TnClientDataSet ds;
  CriarCdsCategeSocial(ds);
  TnmoxOAgruparCategoriaeSocialDCTFWeb q({&ds});
  q.PreencherDados();
  // With no line to fold, the grouping must neither fail nor add a line of zeros.
  EXPECT_TRUE(ds.IsEmpty());
}

// --- queries over a database ---------------------------------------------------------------

class ConsDCTFWebBanco : public consultadctfweb::TFixtureConsultaDCTFWeb {
 protected:
  // The return of March: 108201 reported twice per establishment, 113801
  // per establishment and again at company level, 164601 only at company
  // level, a code in no list; family allowance of the employees.
  static void RetornoMarco() {
    // The number 900 ties the amounts below to this return. The second argument of each amount is
    // its own sequence within the return.
    Retorno5011(900);
    ValorEstab(900, 1, "108201", 100);
    ValorEstab(900, 2, "108201", 50);
    // The last argument is the suspended amount, which comes back as VlrSuspensao.
    ValorEstab(900, 3, "113801", 200, 20);
    ValorEstab(900, 4, "999999", 7);
    // Far from the 200 of the establishments, so that taking the company level as well would show
    // at once in the sum.
    ValorEmpresa(900, 1, "113801", 999);
    ValorEmpresa(900, 2, "164601", 30);
    ValorEmpresa(900, 3, "108201", 150);
    BaseRemun(900, 1, 1, 101, 12.5, 0);
  }
};

TEST_P(ConsDCTFWebBanco, CabecalhoEGruposDoRetorno) {
  Empresa();
  RetornoMarco();
  pl::TnClientDataSet cab, grupos;
  CriarCdsCabecalho(cab);
  CriarCdsGrupoContr(grupos);
  // CriarCdsCabecalho has to come before this, since the query fills columns that already exist in
  // the dataset.
  Rodar<TnmoxOConsultaDadoEmpresaDCTFWeb>(cab, Parametros());
  ASSERT_EQ(cab.RecordCount(), 1);
  EXPECT_EQ(cab.FieldByName("CodigoeSocialTransacao")->AsLargeInt(), 900);
  EXPECT_EQ(cab.FieldByName("NomeEstab")->AsString(), "Matriz");
  EXPECT_EQ(cab.FieldByName("NumeroRecibo")->AsString(), "1.2.0000000000000000900");
  EXPECT_EQ(cab.FieldByName("IndenfApurDebito")->AsString(), "ID1123456780000002025040112000000001");
  EXPECT_EQ(cab.FieldByName("ClassTrib")->AsString(), "99");
  EXPECT_EQ(cab.FieldByName("Compet")->AsDateTime(), pl::EncodeDate(2025, 3, 1));

  Rodar<TnmoxOConsultaGrupoContrDCTFWeb>(grupos, Parametros());
  // 108201 -> 1, 113801 -> 2, 164601 -> 2, 999999 none: groups 1 and 2 once each.
  ASSERT_EQ(grupos.RecordCount(), 2);
  // Locate leaves the dataset on the line it finds, and the checks after it read that line.
  ASSERT_TRUE(grupos.Locate("CodigoGrupo", pl::Variant(1)));
  EXPECT_EQ(grupos.FieldByName("DescrGrupo")->AsString(), "Contribuição Previdenciária Segurados");
  EXPECT_EQ(grupos.FieldByName("CodigoLotacao")->AsInteger(), 10);
  ASSERT_TRUE(grupos.Locate("CodigoGrupo", pl::Variant(2)));
  EXPECT_EQ(grupos.FieldByName("DescrGrupo")->AsString(), "Contribuição Previdenciária Patronal");

  // The per-worker screen's header comes from the S-5001 returns.
  Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 950, "
      "'S-1200', 8)");
  // Tied to transaction 950 above by its number, and dated in March with monthly indicator 1 so
  // that it falls in the period of Parametros().
  Sql("INSERT INTO ESOCIALEVENTORETORNO5001 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, INDAPURACAO) "
      "VALUES (1, 950, 'S-5001', DATE '2025-03-01', 1)");
  TParamsDCTFweb p = Parametros();
  // Changes the source of the header from the S-5011 return to the S-5001 ones; the rest of the
  // parameters stay the same.
  p.EhSoTrabalhador = true;
  pl::TnClientDataSet cab5001;
  CriarCdsCabecalho(cab5001);
  Rodar<TnmoxOConsultaDadoEmpresaDCTFWeb>(cab5001, p);
  ASSERT_EQ(cab5001.RecordCount(), 1);
  // Return 900 is still stored, but a header built from workers' returns belongs to no single
  // transaction. Number, receipt and tax class therefore stay at 0 or empty.
  EXPECT_EQ(cab5001.FieldByName("CodigoeSocialTransacao")->AsLargeInt(), 0);
  EXPECT_EQ(cab5001.FieldByName("NumeroRecibo")->AsString(), "");
  EXPECT_EQ(cab5001.FieldByName("ClassTrib")->AsString(), "");
}

TEST_P(ConsDCTFWebBanco, CategoriasDoRetornoPorCodigoELotacao) {
  Empresa();
  RetornoMarco();
  pl::TnClientDataSet cat;
  CriarCdsCategeSocial(cat);
  Rodar<TnmoxOConsultaCategoriaeSocialDCTFWeb>(cat, Parametros());
  // 108201 twice per establishment (company-level value ignored), 113801
  // from the establishment only, 164601 at company level, 999999.
  EXPECT_EQ(cat.RecordCount(), 4);
  ASSERT_TRUE(Linha(cat, "108201", 10));
  // 100 + 50 from the two establishment amounts. The 150 reported at company level would double it
  // if it were added.
  EXPECT_DOUBLE_EQ(V(cat, "VlrOriginal"), 150);
  EXPECT_DOUBLE_EQ(V(cat, "VlrSalFamilia"), 25);  // the employees' 12.50, once per input row
  // 150 less the family allowance of 25.
  EXPECT_DOUBLE_EQ(V(cat, "VlrSaldoPagar"), 125);
  EXPECT_EQ(cat.FieldByName("CodigoGrupo")->AsString(), "1");
  EXPECT_EQ(cat.FieldByName("FPAs")->AsInteger(), 515);
  // Only the return has been read so far, so the system's side is still 0 and the status says that
  // it was not processed there.
  EXPECT_EQ(cat.FieldByName("Status")->AsInteger(), sdwSemProcessamentoTovaris);
  ASSERT_TRUE(Linha(cat, "113801", 10));
  // Only the establishment's 200 counts; with the company level's 999 added it would be 1199.
  EXPECT_DOUBLE_EQ(V(cat, "VlrOriginal"), 200);
  EXPECT_DOUBLE_EQ(V(cat, "VlrSuspensao"), 20);
  EXPECT_DOUBLE_EQ(V(cat, "VlrSalFamilia"), 0);  // employer code: the other insured group
  EXPECT_EQ(cat.FieldByName("CodigoGrupo")->AsString(), "2");
  ASSERT_TRUE(Linha(cat, "164601", 10));
  EXPECT_DOUBLE_EQ(V(cat, "VlrOriginal"), 30);

  // Another lotação of the payroll and of the return: its own line.
  Sql("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, CODIGOTABGPS, DATAINICIAL) "
      "VALUES (1, 20, 1, DATE '2019-01-01')");
  // The lotação has to exist on both sides: the payroll row inserted above, and this one, which
  // gives the return's second lotação the same code 20.
  Lotacao5011(900, 2, "20");
  // A fresh dataset, so that lines of the first reading cannot be mistaken for those of the
  // second.
  pl::TnClientDataSet cat2;
  CriarCdsCategeSocial(cat2);
  Rodar<TnmoxOConsultaCategoriaeSocialDCTFWeb>(cat2, Parametros());
  EXPECT_TRUE(Linha(cat2, "108201", 20));
  // Company-level amounts go to the latest plain lotação only.
  EXPECT_FALSE(Linha(cat2, "164601", 20));
}

TEST_P(ConsDCTFWebBanco, RetornoRetificadoOuDeOutroPeriodoNaoConta) {
  Empresa();
  RetornoMarco();
  // Complete and in the right period by itself; only transaction 903 below, which names it as
  // rectified, takes it out.
  Retorno5011(901);
  ValorEstab(901, 1, "108201", 1000);
  // 901 is rectified by a processed transaction; 902 is an exclusion.
  Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
      "CODIGOESOCIALTRANSACAORETIF) VALUES (1, 903, 'S-1299', 15, 901)");
  Retorno5011(904, 3);  // rejected
  ValorEstab(904, 1, "108201", 1000);
  // Accepted like 900 but dated in April, so only the period can keep it out.
  Retorno5011(905, 8, "2025-04-01");
  ValorEstab(905, 1, "108201", 1000);
  pl::TnClientDataSet cat;
  CriarCdsCategeSocial(cat);
  Rodar<TnmoxOConsultaCategoriaeSocialDCTFWeb>(cat, Parametros());
  // This loop would pass on an empty dataset, so the Locate after it proves that return 900 was in
  // fact read.
  for (cat.First(); !cat.Eof(); cat.Next()) EXPECT_EQ(cat.FieldByName("CodigoeSocialTransacao")->AsLargeInt(), 900);
  ASSERT_TRUE(Linha(cat, "108201"));
  // Each of the three unwanted returns carries 1000, so letting in one of them would give at least
  // 1150.
  EXPECT_DOUBLE_EQ(V(cat, "VlrOriginal"), 150);

  // Another company selected: nothing.
  pl::TnClientDataSet outra;
  CriarCdsCategeSocial(outra);
  // Same period and indicator, but company 2 is selected while the returns belong to company 1.
  Rodar<TnmoxOConsultaCategoriaeSocialDCTFWeb>(outra, Parametros(1, "2"));
  EXPECT_TRUE(outra.IsEmpty());
}

TEST_P(ConsDCTFWebBanco, AnualLeOAnoEGravaACompetenciaInicial) {
  Empresa();
  // An accepted return with the annual indicator 2, dated on the first day of its year.
  Retorno5011(910, 8, "2025-01-01", 2);
  ValorEstab(910, 1, "108221", 80);
  pl::TnClientDataSet cat;
  CriarCdsCategeSocial(cat);
  TParamsDCTFweb p = Parametros(2);
  // The period asked for is December while the return is dated January: the annual reading has to
  // match by year, not by month.
  p.DataInicial = pl::EncodeDate(2025, 12, 1);
  p.DataFinal = pl::EndOfTheMonth(p.DataInicial);
  Rodar<TnmoxOConsultaCategoriaeSocialDCTFWeb>(cat, p);
  ASSERT_EQ(cat.RecordCount(), 1);
  // The line takes the start of the period asked for, 1 December, and not the 1 January of the
  // return.
  EXPECT_EQ(cat.FieldByName("Compet")->AsDateTime(), pl::EncodeDate(2025, 12, 1));
  // Monthly indicator: the annual return is not read.
  pl::TnClientDataSet mensal;
  CriarCdsCategeSocial(mensal);
  Rodar<TnmoxOConsultaCategoriaeSocialDCTFWeb>(mensal, Parametros(1));
  EXPECT_TRUE(mensal.IsEmpty());
}

TEST_P(ConsDCTFWebBanco, ValoresDoSistemaPorCategoria) {
  Empresa();
  // Contract 1 (employee) in two cost centres; contract 2 (category 701)
  // with a judicial process on its CPP: 160 due, 200 without the process.
  Contrato(1, 101);
  Contrato(2, 701);
  // The last three numbers are the base, the employer's part at 20 % and the insured's part. Both
  // cost centres count for contract 1, so its insured part is 270 + 90 = 360.
  Imposto(1, 1, "1", 3000, 600, 270);
  Imposto(1, 2, "1", 1000, 200, 90);
  Imposto(2, 1, "1", 800, 160, 0);
  // The row marked "0" is the amount without the process and the one marked "1" the amount due.
  // They are two views of the same tax and must not be added up.
  Imposto(2, 2, "0", 1000, 200, 0);
  Retorno5011(900);
  ValorEstab(900, 1, "108201", 360);
  ValorEstab(900, 2, "113804", 160);
  ValorEstab(900, 3, "999999", 7);
  // The payroll's rows take the codes of the company's returns.
  ValorEmpresa(900, 1, "108201", 360);
  ValorEmpresa(900, 2, "113804", 160);
  pl::TnClientDataSet cat;
  CriarCdsCategeSocial(cat);
  Rodar<TnmoxOConsultaCategoriaeSocialDCTFWeb>(cat, Parametros());
  // Runs second and on the same dataset: it puts the system's amounts beside those of the return,
  // so that the status can compare both.
  Rodar<TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb>(cat, Parametros());

  ASSERT_TRUE(Linha(cat, "108201"));
  EXPECT_DOUBLE_EQ(V(cat, "VlrOriginalT"), 360);
  EXPECT_EQ(cat.FieldByName("Status")->AsInteger(), sdwIgual);

  ASSERT_TRUE(Linha(cat, "113804"));
  // The full tax without the process is 200 and 160 is due, so the 40 between them is the
  // suspended amount. The balance of 160 then meets the 160 returned.
  EXPECT_DOUBLE_EQ(V(cat, "VlrOriginalT"), 200);
  EXPECT_DOUBLE_EQ(V(cat, "VlrSuspensaoT"), 40);
  EXPECT_DOUBLE_EQ(V(cat, "VlrSaldoPagarT"), 160);
  EXPECT_EQ(cat.FieldByName("Status")->AsInteger(), sdwIgual);

  // A code in no list keeps the system's side at 0.
  ASSERT_TRUE(Linha(cat, "999999"));
  // The 7 of the return has no counterpart in the payroll, yet its line stays, so the user still
  // sees the amount.
  EXPECT_DOUBLE_EQ(V(cat, "VlrOriginalT"), 0);
  EXPECT_DOUBLE_EQ(V(cat, "VlrSaldoPagarT"), 0);
  EXPECT_EQ(cat.FieldByName("Status")->AsInteger(), sdwSemProcessamentoTovaris);

  // Grouping keeps the sums.
  Rodar<TnmoxOAgruparCategoriaeSocialDCTFWeb>(cat, Parametros(), false);
  // Grouped lines have lotação 0, so finding the code under 0 also proves that the grouping ran.
  ASSERT_TRUE(Linha(cat, "113804", 0));
  EXPECT_DOUBLE_EQ(V(cat, "VlrSaldoPagarT"), 160);
}

TEST_P(ConsDCTFWebBanco, OutrasEntidadesPelaTabelaFPAS) {
  Empresa();
  Contrato(1, 101);
  Imposto(1, 1, "1", 3000, 600, 270, 174);  // other entities 5.8 %
  // The same amounts in a row marked "0". Were both rows counted, the other entities would double
  // and salário-educação would come to 150 instead of 75.
  Imposto(1, 1 + 1, "0", 3000, 600, 270, 174);
  Retorno5011(900);
  ValorEstab(900, 1, "108201", 270);
  ValorEstab(900, 2, "117001", 75);  // salário-educação 2.5 %
  ValorEstab(900, 3, "118101", 30);  // SENAI 1.0 %
  ValorEstab(900, 4, "121306", 9);   // SENAR: stored per entity
  ValorEmpresa(900, 1, "108201", 270);
  // The five rates add up to 5.8, the rate behind the 174 in the payroll. An entity's share is its
  // own rate over that total.
  Sql("INSERT INTO TABELAALIQUOTACODIGOFPAS (CODIGOFPAS, TIPOFPAS, DATAINICIAL, SALARIOEDUCACAO, INCRA, SENAI, SESI, "
      "SEBRAE) VALUES (515, 0, DATE '2020-01-01', 2.5, 0.2, 1.0, 1.5, 0.6)");
  // Kind 1 has other rates; the company does not use it.
  Sql("INSERT INTO TABELAALIQUOTACODIGOFPAS (CODIGOFPAS, TIPOFPAS, DATAINICIAL, SALARIOEDUCACAO, SENAI) "
      "VALUES (515, 1, DATE '2020-01-01', 5.8, 0)");
  pl::TnClientDataSet cat;
  CriarCdsCategeSocial(cat);
  Rodar<TnmoxOConsultaCategoriaeSocialDCTFWeb>(cat, Parametros());
  Rodar<TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb>(cat, Parametros());
  ASSERT_TRUE(Linha(cat, "117001"));
  EXPECT_DOUBLE_EQ(V(cat, "VlrOriginalT"), 75);  // 174 / 5.8 x 2.5
  ASSERT_TRUE(Linha(cat, "118101"));
  // 174 / 5.8 x 1.0, since SENAI has 1.0 of the 5.8.
  EXPECT_DOUBLE_EQ(V(cat, "VlrOriginalT"), 30);
  ASSERT_TRUE(Linha(cat, "121306"));
  EXPECT_DOUBLE_EQ(V(cat, "VlrOriginalT"), 0);  // no SENAR stored

  // The company now uses the rates of kind 1. Lines already read do not change, so a new dataset
  // is filled and both queries run again.
  Sql("UPDATE ESOCIALCFG SET UTILIZAFPASTIPO1 = 1");
  pl::TnClientDataSet tipo1;
  CriarCdsCategeSocial(tipo1);
  Rodar<TnmoxOConsultaCategoriaeSocialDCTFWeb>(tipo1, Parametros());
  Rodar<TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb>(tipo1, Parametros());
  ASSERT_TRUE(Linha(tipo1, "117001"));
  // In kind 1 salário-educação holds the whole 5.8, so it takes all of the 174.
  EXPECT_DOUBLE_EQ(V(tipo1, "VlrOriginalT"), 174);
  ASSERT_TRUE(Linha(tipo1, "118101"));
  EXPECT_DOUBLE_EQ(V(tipo1, "VlrOriginalT"), 0);  // SENAI 0 of 5.8
}

// Makes the three named methods callable from the test and inherits the constructors, so the code
// under test is the class's own and nothing is overridden.
class ConsDCTFWebOpcao : public TnmoxOConsultaDCTFWeb {
 public:
  using TnmoxOConsultaDCTFWeb::TnmoxOConsultaDCTFWeb;
  using TnmoxOConsultaDCTFWeb::CalcularINSSPorOpcaoEmpresa;
  using TnmoxOConsultaDCTFWeb::PegarDataOpcaoPorteEmpresa;
  using TnmoxOConsultaDCTFWeb::PosicionarGPS;
};

TEST_P(ConsDCTFWebBanco, OpcaoPorteEGPSDaEmpresa) {
  Empresa();
  Sql("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, QUEBRAGPS, PORTEEMP) VALUES (1, DATE '2024-01-01', "
      "1, 3)");
  Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Outra')");
  // The only option of company 2 starts in 2026, so none is in force in March 2025 and the lookup
  // has to fail.
  Sql("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, QUEBRAGPS, PORTEEMP) VALUES (2, DATE '2026-01-01', "
      "1, 1)");
  // Dated on the last day of March with rates of 9, which would show clearly if this row were
  // picked.
  Sql("INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCPARTESAT, PERCACRESCFAP) "
      "VALUES (1, 1, DATE '2025-03-31', 9, 9)");
  pl::TnClientDataSet ds;
  CriarCdsCategeSocial(ds);
  ConsDCTFWebOpcao q({&ds});
  // Needed before PosicionarGPS, which is given no date and so has to take the competence from
  // these parameters.
  q.SetParamsDCTFweb(Parametros(1, "1-2"));
  EXPECT_EQ(q.PegarDataOpcaoPorteEmpresa(1, pl::EncodeDate(2025, 3, 1)), pl::EncodeDate(2024, 1, 1));
  // The option of 2024 is not yet in force in 2023, so the lookup falls back to the earlier one of
  // 2020 that Empresa() supplies.
  EXPECT_EQ(q.PegarDataOpcaoPorteEmpresa(1, pl::EncodeDate(2023, 3, 1)), pl::EncodeDate(2020, 1, 1));
  try {
    q.PegarDataOpcaoPorteEmpresa(2, pl::EncodeDate(2025, 3, 1));
    // Reached only when nothing was thrown, since otherwise control goes straight to the catch.
    ADD_FAILURE() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Problema com as configurações de Porte Empresa");
  }
  // With this option the amount comes back as it went in.
  EXPECT_DOUBLE_EQ(q.CalcularINSSPorOpcaoEmpresa(0, 1, 0, pl::EncodeDate(2025, 3, 1), "01", 123.45), 123.45);
  // The GPS row dated before the competence's last day, not on it.
  q.PosicionarGPS(1, 1);
  // 2 and 1 come from the fixture's earlier GPS row, which shows that the row of 31 March was
  // passed over.
  EXPECT_DOUBLE_EQ(q.PegarPercParteSat(), 2);
  EXPECT_DOUBLE_EQ(q.PegarPercAcrescFap(), 1);
}

// --- per worker (S-5001) ---------------------------------------------------------------------

// The line of a contract and contribution code.
bool LinhaFunc(pl::TnClientDataSet& ds, int contrato, int codigo) {
  // Stops on the line it finds and leaves the dataset there, so the caller can read its fields
  // next. Without a match the dataset is left at its end, so callers assert the result first.
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.FieldByName("CodigoFuncContr")->AsInteger() == contrato &&
        ds.FieldByName("CodigoReceitaContrib")->AsInteger() == codigo)
      return true;
  return false;
}

TEST_P(ConsDCTFWebBanco, PorTrabalhadorRetornoSistemaERegraAtual) {
  Empresa();
  // 1: employee returned and calculated alike; 2: employee without S-5001;
  // 3: category 107 (Verde e Amarelo base); 4: category 701.
  Contrato(1, 101);
  Contrato(2, 101);
  Contrato(3, 107);
  Contrato(4, 701);
  Imposto(1, 1, "1", 3000, 600, 270);
  Imposto(2, 1, "1", 2000, 400, 180);
  Imposto(3, 1, "1", 1500, 300, 120);
  // Well below the ordinary base of 1500, so the result tells which of the two bases was taken.
  Sql("UPDATE IMPOSTOCALCULO SET BASEINSSCVA = 500 WHERE CODIGOFUNCCONTR = 3");
  Imposto(4, 1, "1", 1000, 200, 110);
  Retorno5011(900);
  // The company's total for the three contracts under 108201: 270 + 180 + 120.
  ValorEmpresa(900, 1, "108201", 570);
  ValorEmpresa(900, 2, "109901", 110);
  // Transaction, contract, category, base, contribution code and amount. Contract 2 gets no such
  // return on purpose.
  Retorno5001(951, 1, 101, 3000, "108201", 270);
  Retorno5001(953, 3, 107, 500, "108201", 120);
  Retorno5001(954, 4, 701, 1000, "109901", 110);

  pl::TnClientDataSet ds;
  CriarCdsCategeSocialFunc(ds);
  Rodar<TnmoxOConsultaCategoriaeSocial5001DCTFWeb>(ds, Parametros());

  ASSERT_TRUE(LinhaFunc(ds, 1, 108201));
  EXPECT_EQ(ds.FieldByName("TipoCadastro")->AsString(), "Empregado");
  EXPECT_EQ(ds.FieldByName("CodigoeSocialTransacao")->AsLargeInt(), 951);
  EXPECT_DOUBLE_EQ(V(ds, "Base"), 3000);
  EXPECT_DOUBLE_EQ(V(ds, "BaseEmpT"), 3000);
  EXPECT_DOUBLE_EQ(V(ds, "VlrOriginal"), 270);
  EXPECT_DOUBLE_EQ(V(ds, "VlrOriginalT"), 270);
  EXPECT_EQ(ds.FieldByName("Status")->AsInteger(), sdwIgual);
  // The current rule of RAT (2 %) and FAP (1) on the employer base.
  EXPECT_DOUBLE_EQ(V(ds, "INSSParteSATCal"), 60);
  EXPECT_DOUBLE_EQ(V(ds, "ACRESFAPCAL"), 0);

  // Without S-5001: a line of code 0 with no eSocial values, and the
  // system's values on the line of its code.
  ASSERT_TRUE(LinhaFunc(ds, 2, 0));
  EXPECT_DOUBLE_EQ(V(ds, "Base"), 0);
  EXPECT_DOUBLE_EQ(V(ds, "VlrOriginal"), 0);
  ASSERT_TRUE(LinhaFunc(ds, 2, 108201));
  EXPECT_DOUBLE_EQ(V(ds, "VlrOriginalT"), 180);
  // eSocial has 0 and the system 180 on this line, so it reads as not processed at eSocial.
  EXPECT_EQ(ds.FieldByName("Status")->AsInteger(), sdwSemProcessamentoeSocial);

  // Category 107: the employer base is the Verde e Amarelo one.
  ASSERT_TRUE(LinhaFunc(ds, 3, 108201));
  // 500 rather than 1500, which also agrees with the base that the S-5001 of contract 3 reports.
  EXPECT_DOUBLE_EQ(V(ds, "BaseEmpT"), 500);
  EXPECT_EQ(ds.FieldByName("Status")->AsInteger(), sdwIgual);

  // Category 701: no display-time values of RAT, FAP and other entities.
  ASSERT_TRUE(LinhaFunc(ds, 4, 109901));
  EXPECT_DOUBLE_EQ(V(ds, "INSSParteSATCal"), 0);
  EXPECT_DOUBLE_EQ(V(ds, "ACRESFAPCAL"), 0);
  EXPECT_DOUBLE_EQ(V(ds, "INSSPARTETERCCAL"), 0);

  // "Bases" alone: the status compares Base with BaseEmpT.
  Sql("UPDATE ESOCIALRET5001INFOCPCALC SET VRCPSEG = 200 WHERE CODIGOESOCIALTRANSACAO = 951");
  // Both stored amounts of the worker's contribution drop from 270 to 200 while the base stays at
  // 3000, so bases agree and amounts do not.
  Sql("UPDATE ESOCIALRET5001INFOBASECS SET VALOR = 200 WHERE CODIGOESOCIALTRANSACAO = 951 AND TPVALOR = 21");
  // "1" shows the bases alone, 3000 against 3000, and gives equal. "1;2" brings in the amounts,
  // 200 against 270, and gives different.
  for (const char* modo : {"1", "1;2"}) {
    pl::TnClientDataSet b;
    CriarCdsCategeSocialFunc(b);
    TParamsDCTFweb p = Parametros();
    p.ModoExibicao = modo;
    Rodar<TnmoxOConsultaCategoriaeSocial5001DCTFWeb>(b, p);
    ASSERT_TRUE(LinhaFunc(b, 1, 108201));
    // The std::string is needed because == between two char pointers would compare addresses, not
    // the text.
    EXPECT_EQ(b.FieldByName("Status")->AsInteger(), std::string(modo) == "1" ? sdwIgual : sdwDiferente) << modo;
  }
}

// The database tests run once on each of the two databases, so the queries' SQL has to give the
// same results on both. The plain TEST cases above need no database and run once.
INSTANTIATE_TEST_SUITE_P(Firebird, ConsDCTFWebBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ConsDCTFWebBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
