// Posting one entry, the accounting-table look-ups and the finishing of a
// group, on hand-built cursors: keys, accounts, histories, split sides,
// sub-entries and their shares, provision netting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/accounting/run/ContabilizacaoSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

namespace {

using pl::Variant;

std::unique_ptr<pl::TnClientDataSet> Tabela(const std::vector<std::pair<const char*, pl::TFieldType>>& campos,
                                            const std::vector<std::vector<Variant>>& linhas,
                                            const char* indice) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (const auto& [nome, tipo] : campos) ds->AddField(nome, tipo, tipo == pl::ftString ? 100 : 0);
  ds->CreateDataSet();
  for (const auto& l : linhas) ds->AppendRecord(l);
  if (indice) ds->SetIndexFieldNames(indice);
  ds->First();
  return ds;
}

// Columns of the account tables after their key.
const std::vector<std::pair<const char*, pl::TFieldType>> kContas = {{"CONTADEB", pl::ftLargeint},
                                                                     {"CONTACRED", pl::ftLargeint},
                                                                     {"CODIGOHIST", pl::ftInteger},
                                                                     {"RATEIOGERENCIALDEB", pl::ftInteger},
                                                                     {"RATEIOGERENCIALCRE", pl::ftInteger}};

std::vector<std::pair<const char*, pl::TFieldType>> Com(
    std::vector<std::pair<const char*, pl::TFieldType>> chave) {
  chave.insert(chave.end(), kContas.begin(), kContas.end());
  return chave;
}

// A run of company 7, group 1, employee 12 "Ana" at location 3 and
// establishment 1, with table 42 (levels and kind per case) and the
// company and location accounts of table 42.
struct TRun : TmoxOContabilizacao {
  TRun(int tipoLcto, int nivelDeb, int nivelCred, int forma = 1, const char* complemento = "") {
    FCurTabelaCtb = Tabela({{"CODIGOTABCTB", pl::ftInteger},
                            {"CODIGOGRUPOTABELACONTABIL", pl::ftInteger},
                            {"FORMACTB", pl::ftInteger},
                            {"TIPOLCTO", pl::ftInteger},
                            {"NIVELLCTODEBITO", pl::ftInteger},
                            {"NIVELLCTOCREDITO", pl::ftInteger},
                            {"DESCRTABCTB", pl::ftString},
                            {"COMPLHIST", pl::ftString}},
                           {{42, 1, forma, tipoLcto, nivelDeb, nivelCred, "Salários", complemento},
                            {1501, 1, 1, 3, 2, 2, "", ""},
                            {1518, 1, 1, 3, 2, 2, "", ""}},
                           "CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL");
    FCurTabCtbEmp = Tabela(Com({{"CODIGOEMPRESA", pl::ftInteger},
                                {"CODIGOTABCTB", pl::ftInteger},
                                {"CODIGOGRUPOTABELACONTABIL", pl::ftInteger}}),
                           {{7, 42, 1, int64_t{3101}, int64_t{2101}, 11, 1, 1},
                            {7, 1501, 1, int64_t{3501}, int64_t{2501}, 15, 0, 0},
                            {7, 1518, 1, int64_t{2501}, int64_t{3501}, 15, 0, 0}},
                           "CODIGOEMPRESA;CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL");
    FCurTabCtbLocalCtb = Tabela(Com({{"CODIGOEMPRESA", pl::ftInteger},
                                     {"CODIGOLOCALCTB", pl::ftInteger},
                                     {"CODIGOTABCTB", pl::ftInteger},
                                     {"CODIGOGRUPOTABELACONTABIL", pl::ftInteger}}),
                                {{7, 3, 42, 1, int64_t{3103}, int64_t{2103}, 13, 0, 0}},
                                "CODIGOEMPRESA;CODIGOLOCALCTB;CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL");
    FCurPeriodoCalculo =
        Tabela({{"CODIGOEMPRESA", pl::ftInteger}, {"CODIGOTIPOCALC", pl::ftInteger}}, {{7, 1}}, nullptr);
    ixCodigoEmpresa = 0;
    ixCodigoTipoCalc = 1;
    FCtb = std::make_unique<TContabiliza>();
    FCodigoEmpresa = FCodigoEmpresaContabiliza = 7;
    FCodigoGrupoTabelaContabil = 1;
    FCodigoLocalCtb = 3;
    FCodigoEstabCtb = 1;
    FCodigoFuncContr = 12;
    FNome = "Ana";
    FCompet = "03/2024";
    FTipo = 1;
    FOrigemLctContabil = 1;
    FAgruparLocalContabil = true;
    FTipoCtb = tcPrevia;
    FCodigoTabCtb = 42;
  }
  std::vector<std::string> Chaves() const {
    std::vector<std::string> r;
    for (int i = 0; i < FCtb->Count(); ++i) r.push_back(FCtb->GetLctCtb(i).Chave);
    return r;
  }
  void Postar(double valor) {
    FValorLcto = valor;
    Contabiliza();
  }
};

// Only amounts above 0.0009 (after rounding to 5 decimals) are posted.
TEST(ContabilizacaoLancamento, SoValoresAcimaDeNoveDecimosDeMilesimo) {
  struct TCaso {
    double valor;
    bool posta;
  };
  for (TCaso c :
       {TCaso{0.0009, false}, {0.000904, false}, {0.00091, true}, {0, false}, {-5, false}, {10, true}}) {
    TRun r(3, 2, 2);
    r.Postar(c.valor);
    EXPECT_EQ(r.FCtb->Count(), c.posta ? 1 : 0) << c.valor;
  }
}

// The numbers of a key are written as the pattern of zeros writes them,
// whole or not, negative, zero and past the width.
TEST(ContabilizacaoLancamento, NumerosDaChaveComoOPadraoDeZeros) {
  const double inteiros[] = {0, -0.0, 1, 42, -5, 9999, 10000, 123456, -123456, 999999999999999.0};
  const double outros[] = {0.4, 0.5, 1.5, 2.5, -2.5, 12345.6, -0.4, 1e15, -1e15, 123456789012345678.0};
  std::vector<double> valores(std::begin(inteiros), std::end(inteiros));
  valores.insert(valores.end(), std::begin(outros), std::end(outros));
  for (int largura : {4, 6, 16})
    for (double v : valores)
      EXPECT_EQ(contabilizacao::ComZeros(v, largura),
                pl::FormatFloat(std::string(static_cast<std::size_t>(largura), '0'), v))
          << v << " em " << largura;
  EXPECT_EQ(contabilizacao::ComZeros(42, 4), "0042");
  EXPECT_EQ(contabilizacao::ComZeros(-5, 4), "-0005");
}

// Keys, accounts and side texts by level; summarised postings of two
// employees merge when grouped by location, and stay apart otherwise.
TEST(ContabilizacaoLancamento, ChavesPorNivelEAgrupamento) {
  struct TCaso {
    int tipoLcto, nivelDeb, nivelCred, tipoArq;
    std::vector<std::string> chaves;
  };
  const std::vector<TCaso> casos = {
      {3, 2, 2, 0, {"C0042E0007FL0001"}},      {3, 1, 1, 5, {"C0042L0003FL0001E0007"}},
      {3, 1, 1, 0, {"C0042L0003FL0001"}},      {3, 1, 2, 0, {"C0042L0003FL0001", "C0042E0007FL0001"}},
      {1, 1, 2, 7, {"C0042L0003FL0001E0007"}}, {2, 1, 2, 0, {"C0042E0007FL0001"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.chaves.front());
    TRun r(c.tipoLcto, c.nivelDeb, c.nivelCred);
    r.FTipoArqTexto = c.tipoArq;
    r.Postar(100);
    EXPECT_EQ(r.Chaves(), c.chaves);
  }
  // Debit at the location, credit at the company: a debit-only and a
  // credit-only entry.
  TRun r(3, 1, 2);
  r.Postar(100);
  ASSERT_EQ(r.FCtb->Count(), 2);
  const auto& deb = r.FCtb->GetLctCtb(0);
  const auto& cred = r.FCtb->GetLctCtb(1);
  EXPECT_EQ(deb.ContaDebito, 3103);
  EXPECT_EQ(deb.ContaCredito, 0);
  EXPECT_EQ(cred.ContaDebito, 0);
  EXPECT_EQ(cred.ContaCredito, 2101);
  EXPECT_EQ(deb.CodigoHist, 11);  // the credit source's history
  EXPECT_EQ(deb.TipoTabelaCtbDebito, "Local Contábil");
  EXPECT_EQ(deb.TipoTabelaCtbCredito, "Total");
  EXPECT_EQ(deb.NivelLctoConta, 1);
  EXPECT_EQ(deb.CodigoLocalCtb, 3);

  // Grouped by location: a second employee merges; not grouped: apart.
  for (bool agrupar : {true, false}) {
    TRun g(3, 2, 2, 1, "Folha|");
    g.FAgruparLocalContabil = agrupar;
    g.Postar(100);
    g.FCodigoFuncContr = 13;
    g.FNome = "Bia";
    g.Postar(50);
    if (agrupar) {
      ASSERT_EQ(g.FCtb->Count(), 1);
      EXPECT_DOUBLE_EQ(g.FCtb->GetLctCtb(0).ValorLcto, 150);
      EXPECT_EQ(g.FCtb->GetLctCtb(0).ComplHist, "Folha - 03/2024");  // "|" removed
    } else {
      EXPECT_EQ(g.Chaves(), (std::vector<std::string>{"C0042F000012E0007FL0001", "C0042F000013E0007FL0001"}));
    }
  }
  // Detailed: one entry per employee, history with the name.
  TRun d(3, 2, 2, 2);
  d.Postar(100);
  EXPECT_EQ(d.Chaves(), (std::vector<std::string>{"C0042F000012E0007FL0001"}));
  EXPECT_EQ(d.FCtb->GetLctCtb(0).ComplHist, "03/2024 - Ana");
}

// A table the group does not define, or a missing account, posts nothing;
// both sides with only one side's row post that side alone when its
// account is there, never an account of the other row.
TEST(ContabilizacaoLancamento, TabelaOuContaAusenteNaoPosta) {
  TRun semTabela(3, 2, 2);
  semTabela.FCodigoTabCtb = 43;
  semTabela.Postar(100);
  EXPECT_EQ(semTabela.FCtb->Count(), 0);
  EXPECT_EQ(semTabela.GetComplHist(43), "");

  TRun soEmpresa(3, 1, 2);
  soEmpresa.FCodigoLocalCtb = 9;  // no location row: the credit side alone
  soEmpresa.Postar(100);
  ASSERT_EQ(soEmpresa.FCtb->Count(), 1);
  EXPECT_EQ(soEmpresa.FCtb->GetLctCtb(0).ContaDebito, 0);
  EXPECT_EQ(soEmpresa.FCtb->GetLctCtb(0).ContaCredito, 2101);
  EXPECT_EQ(soEmpresa.Chaves(), (std::vector<std::string>{"C0042E0007FL0001"}));

  TRun semConta(1, 1, 1);
  semConta.FCurTabCtbLocalCtb->First();
  semConta.FCurTabCtbLocalCtb->Edit();
  semConta.FCurTabCtbLocalCtb->FieldByName("CONTADEB")->Clear();
  semConta.FCurTabCtbLocalCtb->Post();
  semConta.Postar(100);
  EXPECT_EQ(semConta.FCtb->Count(), 0);
}

// Event-type texts of the entries.
TEST(ContabilizacaoLancamento, TipoDoEvento) {
  TRun r(3, 2, 2);
  r.FValorLcto = 1;
  const std::vector<std::pair<int, std::string>> casos = {
      {2205, "Imposto"},  {2206, "Provento"}, {2106, "Outro"},    {1612, ""},         {1500, "Prov.Fer"},
      {1611, "Prov.Dec"}, {2000, "Imposto"},  {2203, "Desconto"}, {3000, "Desconto"}, {1000, ""}};
  for (const auto& [codigo, texto] : casos) EXPECT_EQ(r.BuscarTipoEvento(codigo), texto) << codigo;
  r.FValorLcto = 0;
  EXPECT_EQ(r.BuscarTipoEvento(2205), "");
}

// Net-pay table by calculation and contract type.
TEST(ContabilizacaoLancamento, TabelaDoLiquido) {
  TRun r(3, 2, 2);
  struct TCaso {
    int tipoCalc;
    const char* contrato;
    int tabela;
  };
  for (TCaso c : {TCaso{10, "01", 1005},
                  {10, "04", 1004},
                  {10, "08", 1004},
                  {10, "99", 1007},
                  {20, "01", 1012},
                  {20, "99", 1013},
                  {21, "99", 1008},
                  {15, "04", 1009},
                  {8, "01", 1010},
                  {8, "04", 1011},
                  {1, "04", 1001},
                  {1, "99", 1007},
                  {1, "01", 1000}}) {
    r.FCurFuncPerCalculo = Tabela({{"CODIGOFUNCCONTR", pl::ftInteger},
                                   {"NOMEFUNC", pl::ftString},
                                   {"CODIGOLOCALCTB", pl::ftInteger},
                                   {"LOCALCTBRATEIO", pl::ftInteger},
                                   {"TIPOCONTR", pl::ftString}},
                                  {{12, "Ana", 3, 1, c.contrato}}, nullptr);
    r.FCodigoTabCtb = 1000;
    r.VerifTabLiquido(c.tipoCalc);
    EXPECT_EQ(r.FCodigoTabCtb, c.tabela) << c.tipoCalc << " " << c.contrato;
  }
}

// Shares of sub-entries sum to 100 per side, the remainder on the last of
// equal largest shares; provision pairs net against each other.
TEST(ContabilizacaoLancamento, FinalizacaoDoGrupo) {
  TRun r(3, 2, 2);
  TContabilizaLctCtb e;
  e.Chave = "C0042E0007FL0001";
  e.ValorLcto = 300;
  TContabilizaLctCtb& a = r.FCtb->GetLctCtb(r.FCtb->AddOrUpdate(e));
  for (int cc : {1, 2, 3}) a.AddOrUpdate(1, "", cc, 100, true, false, true);
  e.Chave = "C0043E0007FL0001";
  e.TipoLctoGer = 3;
  TContabilizaLctCtb& b = r.FCtb->GetLctCtb(r.FCtb->AddOrUpdate(e));
  b.AddOrUpdate(1, "", 1, 100, true, true, true);
  b.AddOrUpdate(-1, "", 1, 100, true, true, true);
  b.AddOrUpdate(1, "", 2, 200, true, true, true);
  b.AddOrUpdate(-1, "", 2, 200, true, true, true);
  // Provisions: 1501/1518 equal under one key; 1200/1000 under another.
  for (auto [chave, valor] : {std::pair{"C1501E0007FL0001", 1000.0},
                              {"C1518E0007FL0001", 1000.0},
                              {"C1501E0007FL0002", 1200.0},
                              {"C1518E0007FL0002", 1000.0},
                              {"C1524E0007FL0001", 50.0},
                              {"DC1501E0007FL0001E0007FL0001", 10.0}}) {
    TContabilizaLctCtb p;
    p.Chave = chave;
    p.ValorLcto = valor;
    r.FCtb->AddOrUpdate(p);
  }
  r.CarregarPosicoes();
  r.FinalizarGrupo();
  std::vector<double> partes;
  for (int j = 0; j < a.GetLctGerCount(); ++j) partes.push_back(a.GetLctGer(j).PercentualCentroCusto);
  EXPECT_EQ(partes, (std::vector<double>{33.33, 33.33, 33.34}));
  std::vector<double> lados;
  for (int j = 0; j < b.GetLctGerCount(); ++j) lados.push_back(b.GetLctGer(j).PercentualCentroCusto);
  EXPECT_EQ(lados, (std::vector<double>{33.33, 33.33, 66.67, 66.67}));
  EXPECT_EQ(r.Chaves(), (std::vector<std::string>{"C0042E0007FL0001", "C0043E0007FL0001", "Continua",
                                                  "Continua", "C1501E0007FL0002", "Continua",
                                                  "C1524E0007FL0001", "DC1501E0007FL0001E0007FL0001"}));
  EXPECT_DOUBLE_EQ(r.FCtb->GetLctCtb(4).ValorLcto, 200);
}

// Management totals: entries with the same company, establishment,
// accounts, history and location; only with management apportionment.
TEST(ContabilizacaoLancamento, TotalGerencial) {
  TRun r(3, 2, 2);
  TContabilizaLctCtb e;
  e.Chave = "A";
  e.ValorLcto = 100;
  r.FCtb->AddOrUpdate(e);
  r.FCtb->GetLctCtb(0).AddOrUpdate(1, "", 1, 100, true, false, true);
  e.Chave = "B";
  e.ValorLcto = 50;
  r.FCtb->AddOrUpdate(e);
  r.TotalizarContaGerencial();
  EXPECT_EQ(r.FCtb->GetLctCtb(1).ValorTotalGerencial, 0);
  r.FRateioGerencial = true;
  r.TotalizarContaGerencial();
  EXPECT_EQ(r.FCtb->GetLctCtb(0).ValorTotalGerencial, 100);
  EXPECT_EQ(r.FCtb->GetLctCtb(1).ValorTotalGerencial, 100);
}

// Sub-entries only with management apportionment and a cost centre; with
// kind 1 an account qualifies through its classification or a group above.
TEST(ContabilizacaoLancamento, SubLancamentosGerenciais) {
  struct TCaso {
    bool rateio;
    double centro;
    int tipoCtb;
    const char* configurado;
    int subs;
  };
  for (TCaso c : {TCaso{false, 5, tcPrevia, "", 0},
                  {true, 0, tcPrevia, "", 0},
                  {true, 5, tcPrevia, "", 2},
                  {true, 5, tcContabilizar, "3", 1},
                  {true, 5, tcContabilizar, "3.1.01", 1},
                  {true, 5, tcContabilizar, "4", 0}}) {
    TRun r(3, 2, 2);
    r.FRateioGerencial = c.rateio;
    r.FCodigoCentroCusto = c.centro;
    r.FTipoCtb = c.tipoCtb;
    r.FCurPlanoEspec = Tabela({{"CONTACTB", pl::ftLargeint}, {"CLASSIFCONTA", pl::ftString}},
                              {{int64_t{2101}, "2.1.01"}, {int64_t{3101}, "3.1.01"}}, "CONTACTB");
    r.FCurPlEspecCenCus = Tabela({{"CLASSIFCONTA", pl::ftString}}, {{c.configurado}}, "CLASSIFCONTA");
    r.Postar(100);
    ASSERT_EQ(r.FCtb->Count(), 1);
    EXPECT_EQ(r.FCtb->GetLctCtb(0).GetLctGerCount(), c.subs) << c.configurado;
    EXPECT_EQ(r.FCtb->GetLctCtb(0).ClassifContaDebito, "3101");
  }
}

// An employee's own table: its accounts and key with the employee, the
// history with the name, and neither location nor table-side texts left
// over from an earlier general look-up.
TEST(ContabilizacaoLancamento, TabelaDoFuncionarioSemSobrasDaBuscaGeral) {
  TRun r(3, 1, 1, 1, "Folha");
  r.Postar(100);  // a general look-up at location level first
  ASSERT_EQ(r.FCtb->GetLctCtb(0).NivelLctoConta, 1);
  r.FCurFuncPerCalculo = Tabela({{"CODIGOFUNCCONTR", pl::ftInteger}}, {{13}}, nullptr);
  r.FCurTabCtbFunc = Tabela(Com({{"CODIGOEMPRESA", pl::ftInteger},
                                 {"CODIGOFUNCCONTR", pl::ftInteger},
                                 {"CODIGOTABCTB", pl::ftInteger},
                                 {"CODIGOGRUPOTABELACONTABIL", pl::ftInteger}}),
                            {{7, 13, 42, 1, int64_t{3913}, Variant::Null(), 19, 0, 0}},
                            "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL");
  r.FCodigoFuncContr = 13;
  r.FNome = "Bia";
  r.Postar(40);
  ASSERT_EQ(r.FCtb->Count(), 2);
  const auto& e = r.FCtb->GetLctCtb(1);
  EXPECT_TRUE(r.InTabCtbFunc);
  EXPECT_EQ(e.Chave, "C0042FL0001F000013");
  EXPECT_EQ(e.ContaDebito, 3913);
  EXPECT_EQ(e.ContaCredito, 0);  // an empty account is no reason to skip
  EXPECT_EQ(e.CodigoHist, 19);
  EXPECT_EQ(e.ComplHist, "Folha - 03/2024 - Bia");
  EXPECT_EQ(e.NivelLctoConta, 0);
  EXPECT_EQ(e.CodigoLocalCtb, 0);
  EXPECT_EQ(e.TipoTabelaCtbDebito, "");
  EXPECT_EQ(e.TipoTabelaCtbCredito, "");
}

}  // namespace
