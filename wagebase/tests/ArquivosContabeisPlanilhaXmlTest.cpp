// The SAP Business One journal-entry workbook and the SiscontNet XML.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/files/tests/XlsxRead.h"
#include "wagebase/accounting/files/nMoxOGerarArqXMLCtbSiscontNet.h"
#include "wagebase/accounting/files/nMoxOGerarArqXlsCtbSapBusinessOne.h"

namespace {

namespace fs = std::filesystem;
using Linha = std::vector<std::string>;

// Temporary folder owned by one test, deleted with its contents by the destructor. Declare it
// before the generator that writes into it, so that it outlives the generator.
struct Pasta {
  fs::path p;
  Pasta() {
    std::string t = (fs::temp_directory_path() / "ctbxlsXXXXXX").string();
    p = mkdtemp(t.data());
  }
  ~Pasta() { fs::remove_all(p); }
  // Binary mode keeps each CR LF as written, which the XML comparison depends on; a file that does
  // not exist reads as an empty string.
  std::string Ler(const std::string& nome) const {
    std::ifstream f(p / nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

// Turns the outcome of a call into text, so one EXPECT_EQ covers both a wrong message and a
// missing exception: a call that throws nothing yields a marker that matches no expected message.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<sem erro>";
}

// An account of 0 means that side is absent, and tab is the table code SiscontNet looks up in its
// relation. The history holds an accent and a CR LF, which the workbook keeps and the XML
// converts.
TContabilizaLctCtb Lcto(const std::string& chave, double valor, std::int64_t deb, std::int64_t cre, int tab = 0) {
  TContabilizaLctCtb e;
  e.Chave = chave;
  e.ValorLcto = valor;
  e.ContaDebito = deb;
  e.ContaCredito = cre;
  e.CodigoEmpresa = 45;
  e.CodigoEstab = 3;
  e.CodigoTabCtb = tab;
  e.ComplHist = "Salário\r\nmês";
  return e;
}

// Adds one cost-centre share to entry i, which must exist already; natur 1 is debit, any other
// value credit. Nothing here compares the shares with the entry value, so the tests pick amounts
// that add up.
void Ger(TContabiliza& c, int i, int natur, double cc, double valor, const std::string& classif = "") {
  auto& e = c.GetLctCtb(i);
  int j = e.AddOrUpdate(natur, classif, cc, valor, false, false, false);
  e.GetLctGer(j).TipoConta = natur == 1 ? tcDebito : tcCredito;
}

// The chart knows only 1101 and 2101; an entry on another account, such as 9999, reaches the case
// of a code without a chart row.
std::unique_ptr<pl::TnClientDataSet> Plano() {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  ds->AddField("CONTACTB", pl::ftLargeint);
  ds->AddField("CLASSIFCONTA", pl::ftString, 30);
  ds->CreateDataSet();
  ds->AppendRecord({pl::Variant(1101LL), pl::Variant("1.1.01")});
  ds->AppendRecord({pl::Variant(2101LL), pl::Variant("2.1.01")});
  return ds;
}

const pl::TDateTime kData = pl::EncodeDate(2024, 3, 31);

// ---- SAP Business One ---------------------------------------------------------

TEST(SapBusinessOne, DuasPlanilhasLidasDeVolta) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", 150, 1101, 2101));
  // 60 characters against a column that takes 50, so the expected rows hold 50; the 80 of the
  // observation below are cut to 50 in the same way.
  c.GetLctCtb(0).ComplHist = std::string(60, 'h');
  c.AddOrUpdate(Lcto("B", 20, 0, 2101));       // credit only: one row
  c.AddOrUpdate(Lcto("C", 300, 1101, 9999));   // 9999 is not in the chart
  // The debit shares of 100 and 200 make up the 300 of entry C. Its credit side has no share and
  // stays one row of 300.
  Ger(c, 2, 1, 10, 100);
  Ger(c, 2, 1, 20, 200);
  // Centre of the entry itself: the credit row, having no share, shows this 5 under Dimensão 1,
  // while the debit rows show the 10 and 20 of their shares.
  c.GetLctCtb(2).CodigoCentroCusto = 5;
  c.AddOrUpdate(Lcto("D", 1, 1101, 2101));
  // An entry whose key is "Continua" gives no row, so D is absent from the expected sheet.
  c.SetChave(3, "Continua");
  auto plano = Plano();
  const std::string obs(80, 'o');
  TnMoxOGerarArqXlsCtbSapBusinessOne g(&c, kData, 45, d.p.string(), obs, plano.get());
  EXPECT_EQ(g.FileName(), "SapBusinessOne032024.xls");
  g.Executar();
  const auto book = xlsx_read::Read((d.p / "SapBusinessOne032024.xls").string());
  EXPECT_EQ(book.sheetNames, (std::vector<std::string>{"Cabeçalho", "Linhas"}));
  ASSERT_EQ(book.sheets.size(), 2u);
  const std::string dt = "31/03/2024";
  std::vector<Linha> cab, lin;
  // A row read back ends at its last filled cell, so expected rows are shorter than the headings:
  // 4 of 7 columns here, 7 or 8 of 12 on the second sheet.
  for (auto& [n, r] : book.sheets[0]) cab.push_back(r);
  for (auto& [n, r] : book.sheets[1]) lin.push_back(r);
  EXPECT_EQ(cab, (std::vector<Linha>{{"Data Lançamento", "Data Vencimento", "Data Documento", "Observações",
                                      "Indicador", "Projeto", "Código da Transação"},
                                     {dt, dt, dt, std::string(50, 'o')}}));
  const std::string h = "Salário_x000D_\nmês";  // the CR kept, in the workbook's escape
  EXPECT_EQ(lin, (std::vector<Linha>{
                     {"Conta Contábil/ Código PN", "Conta Controle", "Débito", "Crédito", "Data de Vencimento",
                      "Observações", "Código Filial", "Dimensão 1", "Dimensão 2", "Dimensão 3", "Dimensão 4",
                      "Dimensão 5"},
                     {"1.1.01", "1.1.01", "150,00", "", dt, std::string(50, 'h'), "3"},
                     {"2.1.01", "2.1.01", "", "150,00", dt, std::string(50, 'h'), "3"},
                     {"2.1.01", "2.1.01", "", "20,00", dt, h, "3"},
                     // debit side split over cost centres 10 and 20
                     {"1.1.01", "1.1.01", "100,00", "", dt, h, "3", "10"},
                     {"1.1.01", "1.1.01", "200,00", "", dt, h, "3", "20"},
                     // credit side: an account without a chart row, the row still written
                     {"", "", "", "300,00", dt, h, "3", "5"}}));
}

// A negative entry keeps its own accounts and its sign: the row of its
// debit account shows the negative amount.
TEST(SapBusinessOne, LancamentoNegativoNoLadoDaPropriaConta) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", -50, 1101, 0));
  auto plano = Plano();
  TnMoxOGerarArqXlsCtbSapBusinessOne g(&c, kData, 45, d.p.string(), "", plano.get());
  g.Executar();
  const auto book = xlsx_read::Read((d.p / g.FileName()).string());
  ASSERT_EQ(book.sheets.size(), 2u);
  // Heading plus one row, as the credit account is 0. Rows are keyed from 0, which makes at(1) the
  // first data row.
  ASSERT_EQ(book.sheets[1].size(), 2u);
  EXPECT_EQ(book.sheets[1].at(1), (Linha{"1.1.01", "1.1.01", "-50,00", "", "31/03/2024", "Salário_x000D_\nmês", "3"}));
}

TEST(SapBusinessOne, FalhaRelatadaComoProcessoConcluidoComFalha) {
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", 150, 1101, 2101));
  // a folder that cannot be created: its path goes through a file
  Pasta d;
  // The temporary stream closes at the end of this statement, so a regular file is in place before
  // the generator runs. No folder can be made below a file, whatever the user's permissions.
  std::ofstream(d.p / "arquivo") << "x";
  TnMoxOGerarArqXlsCtbSapBusinessOne g(&c, kData, 45, (d.p / "arquivo" / "sub").string(), "", nullptr);
  // rfind with start 0 can match only at the beginning, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(Mensagem([&] { g.Executar(); }).rfind("Processo concluído com falha: ", 0), 0u);
  TContabiliza vazio;
  EXPECT_EQ(Mensagem([&] { TnMoxOGerarArqXlsCtbSapBusinessOne x(&vazio, kData, 45, "/tmp", "", nullptr); }),
            "Não há dados a gerar!");
}

// ---- SiscontNet -------------------------------------------------------------

std::vector<TRelacSiscont> Relacao(int) {
  // Each row gives a table code, the debit block, the credit block and the CNPJ for the header.
  // Table 5 has no debit block, and the Z of table 7 yields nothing in the expected file.
  return {{5, "", "A", "12.345.678/0001-90"}, {6, "B", "A", "12.345.678/0001-90"}, {7, "Z", "E", ""}};
}

TEST(SiscontNet, DocumentoVerificado) {
  TContabiliza c;
  c.AddOrUpdate(Lcto("A", 12.5, 0, 2101, 5));
  const std::pair<const char*, const char*> casos[] = {
      {"SP", "UF e número de lote devem ser informado no campo 'Documento.'"},
      {"", "UF e número de lote devem ser informado no campo 'Documento.'"},
      {"SPX1", "Número de lote deve ser informado no campo 'Documento' somente com números após a UF"}};
  for (auto& [doc, msg] : casos)
    EXPECT_EQ(Mensagem([&] { TnMoxArquivoSiscontNet g(&c, kData, 45, "/tmp", doc, kData, nullptr, Relacao); }), msg)
        << doc;
  // "SP1" passes the document check, so the empty relation is what makes the constructor throw.
  EXPECT_EQ(Mensagem([&] {
              TnMoxArquivoSiscontNet g(&c, kData, 45, "/tmp", "SP1", kData, nullptr,
                                       [](int) { return std::vector<TRelacSiscont>{}; });
            }),
            "Não encontrada configuração de Relacionamento Tabela Contábil X SISCONT.NET");
}

TEST(SiscontNet, BlocosElementosETrailer) {
  Pasta d;
  TContabiliza c;
  c.AddOrUpdate(Lcto("E1", 12.5, 0, 2101, 5));   // credit side to block A
  c.AddOrUpdate(Lcto("E2", 40, 1101, 0, 5));     // debit only: no block
  c.AddOrUpdate(Lcto("E3", 100, 1101, 2101, 6)); // debit to B, credit to A, apportioned
  // The two shares differ in nature, yet both appear in both blocks: 6000 and 4000 in block A for
  // the credit side, and again in block B for the debit side.
  Ger(c, 2, 1, 10, 60, "1.01");
  Ger(c, 2, -1, 20, 40, "1.02");
  c.AddOrUpdate(Lcto("E4", -7, 2101, 1101, 7));  // negative: credit 2101 after the exchange, block E
  c.AddOrUpdate(Lcto("E5", 3, 1101, 2101, 99));  // no relation row
  auto plano = Plano();
  // The document splits into UF SP and lot 12, leading zeros dropped. The February date gives only
  // MesAno, while kData gives the credit date and the month in the file name.
  TnMoxArquivoSiscontNet g(&c, kData, 45, d.p.string(), "SP0012", pl::EncodeDate(2024, 2, 1), plano.get(), Relacao);
  EXPECT_EQ(g.FileName(), "implanta.net.folha.032024.SP.xml");
  EXPECT_EQ(g.PegarAtributosHeader(pl::EncodeDate(2024, 4, 2) + pl::EncodeTime(9, 5, 0)),
            "Header NumeroLote=\"12\" MesAno=\"022024\" DataCreditoContabil=\"31032024\" DataHoraGeracao=\"020420240905\" "
            "CNPJ=\"12345678000190\" UF=\"SP\" Versao=\"1.0\" TipoArquivo=\"FolhaPagamento\" "
            "SistemaOrigem=\"TOVARIS SISTEMAS\" SistemaDestino=\"SISCONT.NET\"");
  g.Executar();
  // Executar stamps the current time, so those digits are masked before comparing; the pattern
  // still demands exactly 12 of them.
  const std::string xml =
      std::regex_replace(d.Ler(g.FileName()), std::regex("DataHoraGeracao=\"[0-9]{12}\""), "DataHoraGeracao=\"*\"");
  const std::string hist = "\t\t\t<Historico>SALARIO||MES</Historico>\r\n";
  // Values are in cents, 12.5 becoming 1250. The trailer counts 3 blocks and 6 records: three in
  // A, two in B, one in E; E2 and E5 add none. E4's -7 comes out as 700 with its accounts
  // exchanged.
  const std::string esperado =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<Implanta Header NumeroLote=\"12\" MesAno=\"022024\" DataCreditoContabil=\"31032024\" DataHoraGeracao=\"*\" "
      "CNPJ=\"12345678000190\" UF=\"SP\" Versao=\"1.0\" TipoArquivo=\"FolhaPagamento\" "
      "SistemaOrigem=\"TOVARIS SISTEMAS\" SistemaDestino=\"SISCONT.NET\">\r\n"
      "\t<BlocoA>\r\n"
      "\t\t<Despesas>\r\n\t\t\t<Valor>1250</Valor>\r\n" + hist +
      "\t\t\t<CodigoConta>2.1.01</CodigoConta>\r\n"
      "\t\t\t<CodigoContaBaixaProvisao>2.1.01</CodigoContaBaixaProvisao>\r\n\t\t</Despesas>\r\n"
      "\t\t<Despesas>\r\n\t\t\t<Valor>6000</Valor>\r\n" + hist +
      "\t\t\t<CodigoConta>1.1.01</CodigoConta>\r\n\t\t\t<CodigoCentrocusto>1.01</CodigoCentrocusto>\r\n"
      "\t\t\t<CodigoContaBaixaProvisao>1.1.01</CodigoContaBaixaProvisao>\r\n\t\t</Despesas>\r\n"
      "\t\t<Despesas>\r\n\t\t\t<Valor>4000</Valor>\r\n" + hist +
      "\t\t\t<CodigoConta>1.1.01</CodigoConta>\r\n\t\t\t<CodigoCentrocusto>1.02</CodigoCentrocusto>\r\n"
      "\t\t\t<CodigoContaBaixaProvisao>1.1.01</CodigoContaBaixaProvisao>\r\n\t\t</Despesas>\r\n"
      "\t</BlocoA>\r\n"
      "\t<BlocoB>\r\n"
      "\t\t<Beneficio>\r\n\t\t\t<Valor>6000</Valor>\r\n" + hist +
      "\t\t\t<CodigoConta>1.1.01</CodigoConta>\r\n\t\t</Beneficio>\r\n"
      "\t\t<Beneficio>\r\n\t\t\t<Valor>4000</Valor>\r\n" + hist +
      "\t\t\t<CodigoConta>1.1.01</CodigoConta>\r\n\t\t</Beneficio>\r\n"
      "\t</BlocoB>\r\n"
      "\t<BlocoE>\r\n"
      "\t\t<Provisao>\r\n\t\t\t<Valor>700</Valor>\r\n" + hist +
      "\t\t\t<CodigoContaDebito>1.1.01</CodigoContaDebito>\r\n"
      "\t\t\t<CodigoContaCredito>2.1.01</CodigoContaCredito>\r\n\t\t</Provisao>\r\n"
      "\t</BlocoE>\r\n"
      "  <Trailer QuantidadeBlocos=\"3\" QuantidadeTotalRegistros=\"6\"/>\r\n"
      "</Implanta>\r\n";
  EXPECT_EQ(xml, esperado);
}

}  // namespace
