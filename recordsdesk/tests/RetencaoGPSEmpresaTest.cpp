// The company GPS run's types with retention on both databases: providers
// and rural production (3), other companies (11), receipts (4); and the
// exclusion of the open debits an earlier run left.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "recordsdesk/taxdebits/gps/nmoxODadosCfgEstabMox.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace {

using pl::EncodeDate;
using pl::TDateTime;
using pl::Variant;
using pl::VarArrayOf;

// Opens single steps of the run to the tests, which put their own cursors in place and then call
// one processing step. The results are read from cdsTotal and cdsCompensacao in memory, or from
// the tables where a test writes or deletes.
class TTelaRetencao : public TnMoxDPGerarDebitoGPSEmpresa {
 public:
  // The two lifecycle hooks are called by hand because C++ has no automatic call for them. The
  // second runs in this destructor, while the base part of the object is still whole.
  TTelaRetencao() { AfterConstruction(); }
  ~TTelaRetencao() override { BeforeDestruction(); }
  using TnMoxDPGerarDebitoGPSEmpresa::AntesGeracao;
  using TnMoxDPGerarDebitoGPSEmpresa::ExcluirDebito;
  using TnMoxDPGerarDebitoGPSEmpresa::GravarOutros;
  // Must come before any processing step, since it fills in the parameters and then calls
  // AntesGeracao. The period is one whole month: 2025 and 6 give 1 to 30 June, with DateOf cutting
  // the time of day from the month's end. The type list is a comma-separated text such as "1,2".
  void Periodo(int ano, int mes, const std::string& tipos = "", bool compensacao = false) {
    Item("pCodigoEmpresa").SetAsInteger(1);
    Item("pCodigoEstab").SetAsInteger(1);
    Item("pDataInicial").SetAsDate(EncodeDate(ano, mes, 1));
    Item("pDataFinal").SetAsDate(pl::DateOf(pl::EndOfTheMonth(EncodeDate(ano, mes, 1))));
    Item("pTipoGPS1").SetAsString(tipos);
    Item("pCompensacaoGPS").SetAsString(compensacao ? "1" : "0");
    AntesGeracao();
  }
};

// Builds an empty in-memory dataset. The fields have to be added before CreateDataSet, and their
// order matters because the tests append records by position. Strings get a size of 15; the other
// types take no size.
std::unique_ptr<pl::TnClientDataSet> Cursor(std::initializer_list<std::pair<const char*, pl::TFieldType>> campos) {
  auto c = std::make_unique<pl::TnClientDataSet>("cur");
  for (const auto& [n, t] : campos) c->AddField(n, t, t == pl::ftString ? 15 : 0);
  c->CreateDataSet();
  return c;
}

// Flattens a dataset to one line so that a single comparison covers both the values and the number
// of rows: fields are parted by a space, rows by "; ", and a null shows as "-". No rows give an
// empty text. It walks the dataset, so the current record is lost. Decimals come out with a comma,
// as in "93,51".
std::string Totais(pl::TnClientDataSet& t, std::initializer_list<const char*> campos) {
  std::string r;
  for (t.First(); !t.Eof(); t.Next()) {
    if (!r.empty()) r += "; ";
    bool p = true;
    for (const char* c : campos) {
      r += (p ? "" : " ") + (t.FieldByName(c)->IsNull() ? std::string("-") : t.FieldByName(c)->AsString());
      p = false;
    }
  }
  return r;
}

class RetencaoGPSBanco : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    // A skip raised inside the base SetUp returns only from that function. Without this check
    // Porte would go on to run SQL for a test that is already skipped.
    if (IsSkipped()) return;
    Porte(1);
  }
  // The singletons outlive a single test, so they are released while the database is still there;
  // otherwise the next test could be answered from this one's rows.
  void TearDown() override {
    TnDadosOrganogramaSingleton::ReleaseInstance();
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
    TnDadosOutraEmpresaSingleton::ReleaseInstance();
    TnDadosGPSSingleton::ReleaseInstance();
    TnDadosCfgEstabMoxSingleton::ReleaseInstance();
    BancoRegras::TearDown();
  }
  // Leaves exactly one option row, dated 2000-01-01, so that it is in force for every period used
  // here, the earliest being March 2017. SetUp chooses 1, and the Simples test calls it again with
  // 2.
  static void Porte(int porte) {
    pl::ExecutarSQLDireto("DELETE FROM CFGEMPRESAMOXOPCAO");
    Inserir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS",
            VarArrayOf({1, D(2000, 1, 1), porte, 1}));
    // Drops the instance that may already have read the old row, so the next use reads the new
    // size.
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
  }
  // The type-3 sources: service lines (origin, service, INSS) and payments
  // (origin, base), all of tax code 2631/71.
  static void FontesTipo3(TTelaRetencao& t, std::initializer_list<std::tuple<int, int, double>> linhas,
                          std::initializer_list<std::pair<int, double>> pagamentos) {
    // Both cursors are replaced on each call, so a test may call this twice on the same object
    // without old lines remaining. The other company is left null in every record.
    t.curTercPgtoRetenServ = Cursor({{"GPSOrigem", pl::ftInteger}, {"CodigoOutEmp", pl::ftInteger},
                                     {"CodigoImpostoGPS", pl::ftInteger}, {"VariacaoImpostoGPS", pl::ftInteger},
                                     {"CodigoServico", pl::ftInteger}, {"ValorINSS", pl::ftFloat}});
    for (const auto& [o, s, v] : linhas) t.curTercPgtoRetenServ->AppendRecord({o, Variant::Null(), 2631, 71, s, v});
    t.curTercPgtoReten = Cursor({{"GPSOrigem", pl::ftInteger}, {"CodigoOutEmp", pl::ftInteger},
                                 {"CodigoImpostoGPS", pl::ftInteger}, {"VariacaoImpostoGPS", pl::ftInteger},
                                 {"BaseGPS", pl::ftFloat}, {"CodigoEmpresa", pl::ftInteger},
                                 {"CodigoEstab", pl::ftInteger}});
    for (const auto& [o, b] : pagamentos) t.curTercPgtoReten->AppendRecord({o, Variant::Null(), 2631, 71, b, 1, 1});
  }
  // Joins the first column of all rows with "; " in query order, so the SQL needs an ORDER BY when
  // more than one row can come back.
  static std::string Texto(const std::string& sql) {
    auto c = pl::ExecutarSQL(sql);
    std::string r;
    for (c->First(); !c->Eof(); c->Next()) r += (r.empty() ? "" : "; ") + c->Fields(0)->AsString();
    return r;
  }
  // Writes one debit of tax code 2100/71 with the origin text "MOX-GPS(EMP)" and no undue value.
  // The month sets both the entry date and the final date. The acum argument is the key, as text,
  // of the debit that gathered this one; null means it stands alone.
  static void Debito(int chave, int tipo, int situacao, double valor, const Variant& acum = Variant::Null(),
                     int mes = 6) {
    Inserir("DEBITOGPS",
            "CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, DATAFINAL, TIPOGPS, CODIGOIMPOSTO, "
            "VARIACAOIMPOSTO, VALORDEBITO, SITUACAODEBITO, FORMADEBITO, CHAVEORIGEM, CHAVEACUM, VALORINDEVIDO",
            VarArrayOf({chave, 1, 1, D(2025, mes, 1), pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(
                                                          EncodeDate(2025, mes, 1)))),
                        tipo, 2100, 71, valor, situacao, 0, "MOX-GPS(EMP)", acum, 0}));
  }
};

// The employer gets 20 + 5 = 25 and other entities get 10. Neither the 99 of service 9999 nor the
// 7 of origin 3 shows up in either figure.
TEST_P(RetencaoGPSBanco, RetencaoTipo3ServicosEOrigem3) {
  TTelaRetencao t;
  t.Periodo(2025, 6, "3");
  pl::TTransacao tr;
  // Origin 2: 9056 to other entities, 9054/9055 to the employer, others
  // nothing; origin 3 only for a Simples company.
  FontesTipo3(t, {{2, 9056, 10}, {2, 9054, 20}, {2, 9055, 5}, {2, 9999, 99}, {3, 0, 7}}, {});
  t.ProcessarDadosPgtoRetencaoTerceiro();
  EXPECT_EQ(Totais(*t.cdsTotal, {"TipoGPS", "CodigoImposto", "ValorEmpresa", "ValorTerceiro"}), "3 2631 25 10");
  // Clears the first result so the count that follows belongs to the second pass alone. That count
  // being zero shows that an ignored line opens no total at all, not even one with zero values.
  t.cdsTotal->EmptyDataSet();
  FontesTipo3(t, {{3, 0, 7}}, {});
  t.ProcessarDadosPgtoRetencaoTerceiro();
  EXPECT_EQ(t.cdsTotal->RecordCount(), 0);
}

TEST_P(RetencaoGPSBanco, RetencaoTipo3Origem3NoSimples) {
  // Set before the run object exists, so that nothing is read under the size chosen in SetUp. The
  // same origin-3 line that gave nothing there now puts its 7 under other entities.
  Porte(2);
  TTelaRetencao t;
  t.Periodo(2025, 6, "3");
  pl::TTransacao tr;
  FontesTipo3(t, {{3, 0, 7}}, {});
  t.ProcessarDadosPgtoRetencaoTerceiro();
  EXPECT_EQ(Totais(*t.cdsTotal, {"ValorEmpresa", "ValorTerceiro"}), "0 7");
}

TEST_P(RetencaoGPSBanco, RetencaoTipo3CompensacaoProdutorRural) {
  // On a base of 1000 the credit is 8.00 in 2018, or 0.8 %, and 23.00 in 2017, or 2.3 %. The third
  // case switches compensation off, and its 0 means that no credit row is expected.
  struct Caso {
    int ano;
    bool flag;
    double esperado;
  } casos[] = {{2018, true, 8.00}, {2017, true, 23.00}, {2018, false, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ano);
    TTelaRetencao t;
    t.Periodo(c.ano, 3, "3", c.flag);
    pl::TTransacao tr;
    FontesTipo3(t, {{2, 9056, 10}}, {{2, 1000}});
    t.ProcessarDadosPgtoRetencaoTerceiro();
    EXPECT_EQ(Totais(*t.cdsTotal, {"BaseGPS"}), "1000");
    // The "0.##" pattern drops trailing zeros, turning 8.00 into "8" to match the dataset's text.
    // The 3 after it is the kind of the credit.
    EXPECT_EQ(Totais(*t.cdsCompensacao, {"ValorOrig", "CompensRealiz"}),
              c.esperado > 0 ? pl::FormatFloat("0.##", c.esperado) + " 3" : "");
  }
}

// Two receipts of type 3 are added once, however many payments post.
TEST_P(RetencaoGPSBanco, RetencaoTipo3RecebimentosUmaVez) {
  // The receipts carry 50 and 70, together 120. The three payments add up to a base of 600; adding
  // the receipts once per payment would give 360 instead of 120.
  for (int seq : {1, 2})
    Inserir("RECEBIMENTO",
            "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, TIPOGPS, GPSORIGEM, VALORRCTO, RETENCGPS, NOTAFISCAL",
            VarArrayOf({1, 1, D(2025, 6, 1), seq, 3, 1, 1000, seq == 1 ? 50 : 70, seq}));
  TTelaRetencao t;
  t.Periodo(2025, 6, "3");
  pl::TTransacao tr;
  FontesTipo3(t, {{2, 9056, 10}}, {{2, 100}, {2, 200}, {2, 300}});
  t.ProcessarDadosPgtoRetencaoTerceiro();
  EXPECT_EQ(Totais(*t.cdsTotal, {"ValorCompensacaoMObra", "BaseGPS"}), "120 600");
}

// Tax code 2615: all to other entities; two documents in one total.
TEST_P(RetencaoGPSBanco, RetencaoTipo11DocumentosE2615) {
  TTelaRetencao t;
  t.Periodo(2020, 5, "11");
  pl::TTransacao tr;
  t.curOutEmpPgto = Cursor({{"CodigoEmpresa", pl::ftInteger}, {"CodigoEstab", pl::ftInteger},
                            {"CodigoOutEmp", pl::ftInteger}, {"CodigoImpostoGPS", pl::ftInteger},
                            {"VariacaoImpostoGPS", pl::ftInteger}, {"NumeroDcto", pl::ftString},
                            {"GPSOrigem", pl::ftInteger}, {"GPSValor", pl::ftFloat}});
  // Different companies, documents and origins (4 and 7) still fall into one total: 60 + 40 = 100
  // under other entities and 0 for the employer, with the document numbers joined in the order
  // they were read.
  t.curOutEmpPgto->AppendRecord({1, 1, 9, 2615, 71, "10", 4, 60.0});
  t.curOutEmpPgto->AppendRecord({1, 1, 8, 2615, 71, "11", 7, 40.0});
  // Left without rows but still created with its full structure, because the step works with both
  // cursors.
  t.curOutEmpPgtoServ = Cursor({{"CodigoEmpresa", pl::ftInteger}, {"CodigoEstab", pl::ftInteger},
                                {"CodigoOutEmp", pl::ftInteger}, {"Compet", pl::ftDate},
                                {"NumeroDcto", pl::ftString}, {"GPSCOMPENSAR", pl::ftFloat}});
  t.ProcessarDadosPgtoRetencaoOutraEmpresa();
  // Rural production: one total without the other company.
  EXPECT_EQ(Totais(*t.cdsTotal, {"TipoGPS", "CodigoOutEmp", "ValorEmpresa", "ValorTerceiro", "Observacao"}),
            "11 0 0 100 10,11");
}

TEST_P(RetencaoGPSBanco, RetencaoTipo11UmPagamentoDe100) {
  // Each pair splits the same payment of 100 and adds up to exactly 100 after rounding to cents:
  // 93.51 + 6.49, 87.80 + 12.20, 95.41 + 4.59, 91.23 + 8.77. Both the origin and the year change
  // the split, so all four combinations are run.
  struct Caso {
    int ano, origem;
    const char* esperado;
  } casos[] = {{2020, 4, "93,51 6,49"}, {2019, 4, "87,8 12,2"}, {2020, 7, "95,41 4,59"}, {2019, 7, "91,23 8,77"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.ano) + "/" + std::to_string(c.origem));
    TTelaRetencao t;
    t.Periodo(c.ano, 5, "11");
    pl::TTransacao tr;
    t.curOutEmpPgto = Cursor({{"CodigoEmpresa", pl::ftInteger}, {"CodigoEstab", pl::ftInteger},
                              {"CodigoOutEmp", pl::ftInteger}, {"CodigoImpostoGPS", pl::ftInteger},
                              {"VariacaoImpostoGPS", pl::ftInteger}, {"NumeroDcto", pl::ftString},
                              {"GPSOrigem", pl::ftInteger}, {"GPSValor", pl::ftFloat}});
    t.curOutEmpPgto->AppendRecord({1, 1, 9, 2100, 71, "10", c.origem, 100.0});
    t.curOutEmpPgtoServ = Cursor({{"CodigoEmpresa", pl::ftInteger}, {"CodigoEstab", pl::ftInteger},
                                  {"CodigoOutEmp", pl::ftInteger}, {"Compet", pl::ftDate},
                                  {"NumeroDcto", pl::ftString}, {"GPSCOMPENSAR", pl::ftFloat}});
    // Repeats the company, establishment, other company, month and document of the payment it
    // belongs to. The row is present for origin 7 as well, where no credit may come of it.
    t.curOutEmpPgtoServ->AppendRecord({1, 1, 9, Variant::FromDate(EncodeDate(c.ano, 5, 1)), "10", 0.8});
    t.ProcessarDadosPgtoRetencaoOutraEmpresa();
    EXPECT_EQ(Totais(*t.cdsTotal, {"ValorEmpresa", "ValorTerceiro"}), c.esperado);
    // Origin 4 from 2018: the 0.8 % of the gross value as a kind-4 credit.
    EXPECT_EQ(Totais(*t.cdsCompensacao, {"ValorOrig", "CompensRealiz"}), c.origem == 4 ? "0,8 4" : "");
  }
}

// The kind-4 credit of a rural-production payment is recorded with its use
// even when "Compensação GPS" is off.
TEST_P(RetencaoGPSBanco, RetencaoCreditoAutomaticoGravadoComSeuUso) {
  TTelaRetencao t;
  t.Periodo(2020, 5, "11");
  pl::TTransacao tr;
  // This is the one test that calls GravarOutros, and so the one that prepares the debit
  // statements first. The others look at the datasets in memory or delete rows.
  t.PrepararSQLDebito();
  t.curOutEmpPgto = Cursor({{"CodigoEmpresa", pl::ftInteger}, {"CodigoEstab", pl::ftInteger},
                            {"CodigoOutEmp", pl::ftInteger}, {"CodigoImpostoGPS", pl::ftInteger},
                            {"VariacaoImpostoGPS", pl::ftInteger}, {"NumeroDcto", pl::ftString},
                            {"GPSOrigem", pl::ftInteger}, {"GPSValor", pl::ftFloat}});
  t.curOutEmpPgto->AppendRecord({1, 1, 9, 2100, 71, "10", 4, 100.0});
  t.curOutEmpPgtoServ = Cursor({{"CodigoEmpresa", pl::ftInteger}, {"CodigoEstab", pl::ftInteger},
                                {"CodigoOutEmp", pl::ftInteger}, {"Compet", pl::ftDate},
                                {"NumeroDcto", pl::ftString}, {"GPSCOMPENSAR", pl::ftFloat}});
  t.curOutEmpPgtoServ->AppendRecord({1, 1, 9, Variant::FromDate(EncodeDate(2020, 5, 1)), "10", 0.8});
  t.ProcessarDadosPgtoRetencaoOutraEmpresa();
  // Has to follow the processing step, which only fills the datasets; this call turns them into
  // table rows.
  t.GravarOutros();
  tr.Commit();
  auto c = pl::ExecutarSQL("SELECT CODIGOINSSCOMP, VALORORIG, COMPENSREALIZ FROM INSSCOMP");
  // Stops the test here unless there is exactly one credit, since the lines below read its fields
  // and use its key.
  ASSERT_EQ(c->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(c->FieldByName("VALORORIG")->AsFloat(), 0.8);
  EXPECT_EQ(c->FieldByName("COMPENSREALIZ")->AsInteger(), 4);
  // The use is tied to the credit by its key and takes the full 0.8, so nothing of the credit is
  // left over. It is recorded under type 11, the type of the payment that produced it.
  EXPECT_EQ(Contar("INSSCOMPDET", "CODIGOINSSCOMP = " + c->FieldByName("CODIGOINSSCOMP")->AsString() +
                                      " AND VALORCOMP = 0.8 AND VALORTOTAL = 0 AND TIPOGPS = 11"),
            1);
}

// A sponsorship opens a total without the other company, named in its
// observation.
TEST_P(RetencaoGPSBanco, RetencaoTipo11Patrocinio) {
  // The observation expected below is built from this code and name, as "9-Clube Atlético". The
  // second insert links that other company to company 1.
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", VarArrayOf({9, "Clube Atlético"}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP", VarArrayOf({1, 9}));
  TTelaRetencao t;
  t.Periodo(2025, 6, "11");
  pl::TTransacao tr;
  t.curOutEmpPgto = Cursor({{"CodigoEmpresa", pl::ftInteger}, {"CodigoEstab", pl::ftInteger},
                            {"CodigoOutEmp", pl::ftInteger}, {"CodigoImpostoGPS", pl::ftInteger},
                            {"VariacaoImpostoGPS", pl::ftInteger}, {"NumeroDcto", pl::ftString},
                            {"GPSOrigem", pl::ftInteger}, {"GPSValor", pl::ftFloat}});
  // Origin 5 marks the sponsorship here. The 50 goes whole to the employer, and the total keeps
  // tax code 2550 while its other company is 0.
  t.curOutEmpPgto->AppendRecord({1, 1, 9, 2550, 71, "", 5, 50.0});
  t.curOutEmpPgtoServ = Cursor({{"CodigoEmpresa", pl::ftInteger}, {"CodigoEstab", pl::ftInteger},
                                {"CodigoOutEmp", pl::ftInteger}, {"Compet", pl::ftDate},
                                {"NumeroDcto", pl::ftString}, {"GPSCOMPENSAR", pl::ftFloat}});
  t.ProcessarDadosPgtoRetencaoOutraEmpresa();
  EXPECT_EQ(Totais(*t.cdsTotal, {"TipoGPS", "CodigoOutEmp", "CodigoImposto", "ValorEmpresa", "Observacao"}),
            "11 0 2550 50 Patrocínio: 9-Clube Atlético");
}

TEST_P(RetencaoGPSBanco, RetencaoTipo4ObservacaoDasNotas) {
  // The invoice numbers in the observation come from these table rows, since the cursor below has
  // a null invoice. They agree with its first record on company, establishment, month, other
  // company 5 and tax code 2631/71.
  for (int nf : {123, 124})
    Inserir("RECEBIMENTO",
            "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOOUTEMP, GPSORIGEM, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
            "NOTAFISCAL",
            VarArrayOf({1, 1, D(2025, 6, 1), nf, 5, 1, 2631, 71, nf}));
  TTelaRetencao t;
  t.Periodo(2025, 6, "4");
  pl::TTransacao tr;
  t.curReceb = Cursor({{"CodigoEmpresa", pl::ftInteger}, {"CodigoEstab", pl::ftInteger},
                       {"CodigoOutEmp", pl::ftInteger}, {"CodigoImposto", pl::ftInteger},
                       {"VariacaoImposto", pl::ftInteger}, {"NotaFiscal", pl::ftInteger}, {"Serie", pl::ftString},
                       {"DatarCto", pl::ftDate}, {"Senar", pl::ftFloat}, {"RetencGPS", pl::ftFloat},
                       {"VALORSAT", pl::ftFloat}});
  // The three amounts are Senar 2, retention 30 and SAT 1.5. Other entities get the 2, and the
  // employer gets 30 + 1.5 - 2 = 29.5.
  t.curReceb->AppendRecord({1, 1, 5, 2631, 71, Variant::Null(), Variant::Null(), Variant::Null(), 2.0, 30.0, 1.5});
  t.curReceb->AppendRecord({1, 1, 6, 2631, 71, Variant::Null(), Variant::Null(), Variant::Null(), 0.0, 0.0, 0.0});
  t.ProcessarDadosRecebimentoRetencao();
  // The empty receipt group is not posted.
  EXPECT_EQ(Totais(*t.cdsTotal, {"TipoGPS", "CodigoOutEmp", "ValorEmpresa", "ValorTerceiro", "Observacao"}),
            "4 5 29,5 2 NF: 123,124");
}

TEST_P(RetencaoGPSBanco, RetencaoExclusaoDosDebitosAbertos) {
  Debito(1, 1, 1, 500);
  Debito(2, 2, 1, 300);
  // Type 3 is outside the "1,2" of the first run, so this debit survives it and goes only in the
  // second run, which names no type.
  Debito(3, 3, 1, 40);
  Debito(4, 1, 2, 500);                   // paid: stays
  Debito(5, 1, 1, 5, Variant("1"), 5);   // May, gathered into debit 1: released
  Debito(6, 3, 1, 6, Variant("1"));      // June type 3 gathered into debit 1
  // Two May credits marked as used. Once the debit that used them is gone, the mark must return to
  // 0 while the credits themselves stay.
  for (int c : {7, 8})
    Inserir("INSSCOMP", "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOINSSCOMP, VALORORIG, COMPENSREALIZ",
            VarArrayOf({1, 1, D(2025, 5, 1), c, c, 100, 1}));
  // Credit 9 carries the key of debit 1 as its own origin: company, establishment, entry date,
  // type, tax code and variation. It came from that debit, so it is deleted with it, unlike
  // credits 7 and 8.
  Inserir("INSSCOMP", "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOINSSCOMP, VALORORIG, CHAVEORIGEM",
          VarArrayOf({1, 1, D(2025, 6, 1), 9, 9, 10, "1|1|01/06/2025|1|2100|71"}));
  // Each of these rows records that June's debit 1 used one of the May credits. They are removed
  // with the debit, which is what allows the credits to be freed.
  for (int c : {7, 8})
    Inserir("INSSCOMPDET", "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, ORDEM, CODIGOESTAB, TIPOGPS, CHAVEORIGEM",
            VarArrayOf({1, c, D(2025, 6, 1), 1, 1, 1, "1|1|01/06/2025|1|2100|71"}));
  {
    // The inner block ends the run object and its transaction before the rows are counted, and
    // before the second run builds its own.
    TTelaRetencao t;
    t.Periodo(2025, 6, "1,2");
    pl::TTransacao tr;
    t.ExcluirDebito();
    tr.Commit();
  }
  EXPECT_EQ(Contar("DEBITOGPS", "CHAVEDEBITOGPS IN (1, 2)"), 0);
  // Keys 3 and 6 are of type 3, 4 is paid and 5 belongs to May, so each one stays for a reason of
  // its own.
  EXPECT_EQ(Contar("DEBITOGPS", "CHAVEDEBITOGPS IN (3, 4, 5, 6)"), 4);
  EXPECT_EQ(Contar("INSSCOMPDET"), 0);
  EXPECT_EQ(Contar("INSSCOMP", "CODIGOINSSCOMP IN (7, 8) AND COMPENSREALIZ = 0"), 2);
  EXPECT_EQ(Contar("INSSCOMP", "CODIGOINSSCOMP = 9"), 0);
  // The earlier month's debit gathered into debit 1 is free again, and so
  // is June's small type-3 debit whose gathering debit is gone.
  EXPECT_EQ(Contar("DEBITOGPS", "CHAVEDEBITOGPS IN (5, 6) AND CHAVEACUM IS NULL"), 2);
  // Another origin is never touched.
  Debito(10, 1, 1, 500);
  // Debito has a fixed origin text, so the foreign origin is set afterwards. In month, type and
  // state this debit is otherwise one the run would delete.
  pl::ExecutarSQLDireto("UPDATE DEBITOGPS SET CHAVEORIGEM = 'OUTRO' WHERE CHAVEDEBITOGPS = 10");
  {
    // Now debits 3 and 6, both June and type 3, go as well. Debit 5 stays because the run covers
    // June alone, even though it is open and of the same origin.
    TTelaRetencao t;
    t.Periodo(2025, 6, "");
    pl::TTransacao tr;
    t.ExcluirDebito();
    tr.Commit();
  }
  // An empty type list takes every type of the origin; paid debit 4 and
  // the other origin's debit stay.
  EXPECT_EQ(Texto("SELECT CHAVEDEBITOGPS FROM DEBITOGPS ORDER BY 1"), "4; 5; 10");
}

// A debit that consumed undue credits of May releases them; one without
// undue value leaves the links.
TEST_P(RetencaoGPSBanco, RetencaoExclusaoCreditosIndevidos) {
  // The loop value serves as type, debit key and credit key at once. The two passes differ in the
  // undue value: 20 for debit 1, and the 0 written by Debito for debit 2.
  for (int tipo : {1, 2}) {
    SCOPED_TRACE(tipo);
    // The first pass leaves a credit with no debit key, which would be counted again in the second
    // pass, where 0 is expected.
    pl::ExecutarSQLDireto("DELETE FROM CREDITOINDEVGPS");
    Debito(tipo, tipo, 1, 100);
    if (tipo == 1) pl::ExecutarSQLDireto("UPDATE DEBITOGPS SET VALORINDEVIDO = 20 WHERE CHAVEDEBITOGPS = 1");
    // A May credit already tied to the June debit of this pass. Releasing it means that
    // CHAVEDEBITOGPS goes back to null while the credit row remains.
    Inserir("CREDITOINDEVGPS",
            "CHAVECREDINDEVGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
            "VALORCREDITO, CHAVEDEBITOGPS, CHAVEORIGEM",
            VarArrayOf({tipo, 1, 1, D(2025, 5, 1), 2100, 71, 20, tipo, "MOX-GPS(EMP)"}));
    TTelaRetencao t;
    t.Periodo(2025, 6, std::to_string(tipo));
    pl::TTransacao tr;
    t.ExcluirDebito();
    tr.Commit();
    EXPECT_EQ(Contar("CREDITOINDEVGPS", "CHAVEDEBITOGPS IS NULL"), tipo == 1 ? 1 : 0);
  }
}

// A debit that is itself gathered into another releases nothing.
TEST_P(RetencaoGPSBanco, RetencaoExclusaoDebitoAcumuladoNaoLibera) {
  // Debit 1 is gathered into 9, and May's debit 2 points to debit 1. That differs from the earlier
  // exclusion test, where debit 1 had no gathering key and its dependants were released.
  Debito(1, 1, 1, 5, Variant("9"));
  Debito(2, 1, 1, 4, Variant("1"), 5);
  {
    TTelaRetencao t;
    t.Periodo(2025, 6, "1");
    pl::TTransacao tr;
    t.ExcluirDebito();
    tr.Commit();
  }
  EXPECT_EQ(Contar("DEBITOGPS", "CHAVEDEBITOGPS = 1"), 0);
  // Debit 2 keeps its old key although debit 1 no longer exists. CHAVEACUM holds text, hence the
  // quotes around the 1.
  EXPECT_EQ(Contar("DEBITOGPS", "CHAVEDEBITOGPS = 2 AND CHAVEACUM = '1'"), 1);
}

// One instantiation per database gives each its own prefix in the test names, so either can be
// selected alone with a filter.
INSTANTIATE_TEST_SUITE_P(Firebird, RetencaoGPSBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RetencaoGPSBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
