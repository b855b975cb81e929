/*
 * Checks generator output against real tables rather than readers passed in by the test. SetUp
 * creates a temporary folder and inserts one company, 45, with its branches, people, accounts and
 * one user layout; Lcto builds an entry whose codes point at those rows. A generator test adds the
 * relation or configuration rows its layout needs, puts one entry in a TContabiliza, runs the
 * generator and compares the file that Ler reads back. Rows missing on purpose check the error
 * texts and the empty results.
 */
#pragma once
// What the accounting file layouts read from the database, on Firebird and
// PostgreSQL: the user layout's row and look-ups, the SiscontNet relation,
// the Linx holiday table and relation, the chart and the history texts.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Cp1252.h"
#include "wagebase/accounting/files/nMoxArquivoPerso.h"
#include "wagebase/accounting/files/nMoxArquivosLinx.h"
#include "wagebase/accounting/files/nMoxArquivosSAP2DovrellExactus.h"
#include "wagebase/accounting/files/nMoxOGerarArqXMLCtbSiscontNet.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_arquivos_contabeis {

using pl::VarArrayOf;
using pl::Variant;
namespace fs = std::filesystem;

class ArquivosContabeisBanco : public teste_regras::BancoRegras {
 protected:
  // A skip in the base SetUp only marks the test, so this method has to return by itself. pasta_
  // then stays empty and no row is inserted.
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    std::string t = (fs::temp_directory_path() / "ctbbancoXXXXXX").string();
    // mkdtemp writes the folder's name over the six X's in place, so it needs the writable buffer
    // of t and not a constant string.
    pasta_ = mkdtemp(t.data());
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", VarArrayOf({45, "Empresa SA"}));
    // Branch 1 holds the CNPJ expected in the SiscontNet header; branch 2 gives the name Filial
    // expected in the user layout, because Lcto books its entries there.
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEFANTASIA, INSCRFEDERAL",
            VarArrayOf({45, 1, "Matriz", "Fantasia", "12345678000190"}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL", VarArrayOf({45, 2, "Filial", "x"}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR", VarArrayOf({1, "01"}));
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC", VarArrayOf({8, "Ana", "12345678909"}));
    Inserir("FUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM",
            VarArrayOf({45, 3, 8, 1, D(2020, 1, 1)}));
    Inserir("TERCEIRO", "CODIGOTERC, NOMETERC, CODIGOTIPOCONTR", VarArrayOf({4, "Prestador", 1}));
    Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", VarArrayOf({6, "Outra"}));
    Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP", VarArrayOf({45, 6}));
    Inserir("EVENTO", "CODIGOEVENTO, DESCREVENTO, TIPOEVENTO", VarArrayOf({100, "Salário", 1}));
    Inserir("PLANOESPEC", "CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, NOMECONTA", VarArrayOf({45, 1101, "1.1.01", "Caixa"}));
    Inserir("PLANOESPEC", "CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, NOMECONTA", VarArrayOf({45, 2202, "3.1", "Salarios"}));
    Inserir("CENTROCUSTO", "CODIGOCENTROCUSTO, DESCRCENTROCUSTO", VarArrayOf({77, "Vendas"}));
    Inserir("HISTORICOCTB", "CODIGOHISTCTB, DESCRHISTCTB", VarArrayOf({12, "Folha [DICTEXTO]de "}));
    // The ten field names stand in LAYOUTTRAILLER, one "Campo=" a line, and their order is the
    // order of the values in the line written. With two accounts a line, debit and credit share
    // one line.
    Inserir("LAYOUTARQCONTABILIZACAO",
            "CODIGOLAYOUTCONTABILIZACAO, NOMEARQ, FORMATOARQUIVO, TIPOARQ, CARACTERDELIMITATOR, NATUREZALCTODEBITO, "
            "NATUREZALCTOCREDITO, NATUREZALCTOPARTIDADOBRADA, CONSIDERARRATEIO, PARTIDADOBRADA, GERARCABSEPARADOLANC, "
            "LAYOUTTRAILLER, QTDECONTASLINHA",
            VarArrayOf({9, "ctb{EMPRESA}", 0, 2, ";", "D", "C", "X", 1, 1, 0,
                        "Campo=ContaDebito\nCampo=ContaCredito\nCampo=NomeFuncionario\nCampo=cpfFuncionario;Formatado=1\n"
                        "Campo=NomeTerceiro\nCampo=RazaoSocialOutraEmpLcto\nCampo=DescricaoEvento\n"
                        "Campo=DescricaoContaDebito\nCampo=RazaoSocialEstab\nCampo=TipoEvento",
                        2}));
  }
  void TearDown() override {
    // An empty path means that SetUp was skipped before the folder was made, so there is nothing
    // to remove.
    if (!pasta_.empty()) fs::remove_all(pasta_);
    BancoRegras::TearDown();
  }
  // Binary mode keeps CR LF and the CP1252 bytes as written. A file that does not exist gives an
  // empty string, so it shows up as a failed comparison in the test.
  std::string Ler(const std::string& nome) const {
    std::ifstream f(pasta_ / nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Each code set here, except CodigoTabCtb, has its row in SetUp. Table 5 gets its row in the
  // SiscontNet test. Changing a code here means changing the inserted row too.
  static TContabilizaLctCtb Lcto(double valor, std::int64_t deb, std::int64_t cre) {
    TContabilizaLctCtb e;
    e.Chave = "A";
    e.ValorLcto = valor;
    e.ContaDebito = deb;
    e.ContaCredito = cre;
    e.CodigoEmpresa = 45;
    e.CodigoEstab = 2;
    e.CodigoHist = 12;
    e.CodigoFuncContr = 3;
    e.CodigoTerceiro = 4;
    e.CodigoOutraEmpLcto = 6;
    e.CodigoEvento = 100;
    e.CodigoTabCtb = 5;
    e.ComplHist = "x";
    return e;
  }
  fs::path pasta_;
};

// One file line proves the look-ups: person, third party, other company, event, account and branch
// names, each from its own table. The CPF comes out with its punctuation because its field says
// Formatado=1.
TEST_P(ArquivosContabeisBanco, LayoutPersonalizadoLidoDoBanco) {
  TContabiliza c;
  c.AddOrUpdate(Lcto(10, 1101, 2202));
  // By code, and by the company's configuration.
  for (int codigo : {9, 0}) {
    // Code 0 makes the reader take the layout from the company's configuration, so this row must
    // exist by the second pass. It must be absent in the first, which checks the result without
    // configuration.
    if (codigo == 0)
      Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, CODIGOLAYOUTCONTABILIZACAO, RATEIOGERENCIAL", VarArrayOf({45, 9, 0}));
    TDadosArquivoPerso d = LerDadosArquivoPerso(45, codigo);
    ASSERT_TRUE(d.Layout) << codigo;
    EXPECT_EQ(*d.Layout->NomeArq, "ctb{EMPRESA}");
    EXPECT_EQ(d.Layout->TipoArq, 2);
    EXPECT_TRUE(d.Layout->ConsiderarRateio);
    EXPECT_EQ(d.RateioGerencial, codigo != 0);  // no configuration row: allowed
  }
  TnMoxArquivoPerso g(&c, D(2024, 3, 1).AsDateTime(), D(2024, 3, 31).AsDateTime(), D(2024, 3, 31).AsDateTime(), 45, 7,
                      "", pasta_.string(), nullptr, 9);
  g.Executar();
  // {EMPRESA} becomes the company code in four digits, 45 to 0045, and the extension is added to
  // the name.
  EXPECT_EQ(g.FileName(), "ctb0045.txt");
  EXPECT_EQ(pl::Cp1252ToUtf8(Ler("ctb0045.txt")),
            "1101;2202;Ana;123.456.789-09;Prestador;Outra;Salário;Salarios;Filial;Provento\r\n");
  // A layout code without a row gives an empty Layout, not an exception.
  EXPECT_FALSE(LerDadosArquivoPerso(45, 99).Layout);
}

// Groups 3 and 4 both relate table 5, but to different blocks. The company belongs to group 3, so
// finding BlocoC would mean that the look-up ignored the group.
TEST_P(ArquivosContabeisBanco, SiscontNetRelacaoDoGrupoDaEmpresa) {
  Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, CODIGOGRUPOTABELACONTABIL", VarArrayOf({45, 3}));
  Inserir("RELACTABCONTABILSISCONT", "CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, BLOCODEBITO, BLOCOCREDITO",
          VarArrayOf({3, 5, "B", "A"}));
  Inserir("RELACTABCONTABILSISCONT", "CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, BLOCODEBITO, BLOCOCREDITO",
          VarArrayOf({4, 5, "C", "C"}));
  TContabiliza c;
  // Debit account 0 leaves only the credit side, which group 3 sends to block A. Hence one block
  // and one record in the totals.
  c.AddOrUpdate(Lcto(12.5, 0, 2202));
  TnMoxArquivoSiscontNet g(&c, D(2024, 3, 31).AsDateTime(), 45, pasta_.string(), "SP12", D(2024, 2, 1).AsDateTime(),
                           nullptr);
  EXPECT_NE(g.PegarAtributosHeader(0).find("CNPJ=\"12345678000190\""), std::string::npos);
  g.Executar();
  const std::string xml = Ler(g.FileName());
  EXPECT_NE(xml.find("<BlocoA>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("<BlocoC>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("QuantidadeBlocos=\"1\" QuantidadeTotalRegistros=\"1\""), std::string::npos) << xml;
  // Company 46 has no group configured, and the constructor itself refuses it, before any
  // Executar.
  Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", VarArrayOf({46, "Sem grupo"}));
  EXPECT_EQ(teste_regras::MensagemDe([&] {
              TnMoxArquivoSiscontNet x(&c, 0, 46, pasta_.string(), "SP12", 0, nullptr);
            }),
            "Não encontrada configuração de Relacionamento Tabela Contábil X SISCONT.NET");
}

TEST_P(ArquivosContabeisBanco, LinxTabelaDeFeriadosERelacao) {
  TContabiliza c;
  c.AddOrUpdate(Lcto(10, 1101, 2202));
  {
    TnMoxArquivoLinx g(&c, D(2024, 3, 31).AsDateTime(), 45, pasta_.string(), "12");
    // No branch configuration exists yet, so the holiday table cannot be found and the run stops
    // with this message.
    EXPECT_EQ(teste_regras::MensagemDe([&] { g.Executar(); }), "Filial 1 não encontrada.");
  }
  // The holiday counts only through the configuration of branch 1, which names table 2. The
  // relation row ties account 2202 to due type 2, day 5 of the next month.
  Inserir("FERIADO", "CODIGOTABFERIADO, DATAFERIADO", VarArrayOf({2, D(2024, 4, 5)}));
  Inserir("CFGESTABMOX", "CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA", VarArrayOf({45, 1, 2}));
  Inserir("RELACMOXTESSALY", "CODIGOEMPRESA, CONTACTB, TERCEIRO, DATAVENCIM, TIPODOCUM, CODIGOARREC, CODIGOIMP",
          VarArrayOf({45, 2202, "7", 2, "DARF", "0561", "IR"}));
  TnMoxArquivoLinx g(&c, D(2024, 3, 31).AsDateTime(), 45, pasta_.string(), "12");
  g.Executar();
  auto arq = Ler(g.FileName());
  // The credit line: the relation found, due on day 5 of April, a holiday
  // of the company's table, so the 4th.
  const auto credito = arq.substr(arq.find("\r\n") + 2);
  // Positions count from 0 within the credit line: third party at 84, type at 109, history at 112
  // and the relation's 30 characters at 370.
  EXPECT_EQ(credito.substr(84, 6), "000007");
  EXPECT_EQ(credito.substr(109, 3), "ITP");
  EXPECT_EQ(credito.substr(112, 9), "Folha de ");
  EXPECT_EQ(credito.substr(370, 30), "04042024DARF0561            IR");
}

// The chart comes as account code to classification. A company without accounts gives an empty
// map, not an error.
TEST_P(ArquivosContabeisBanco, PlanoDeContasDaEmpresa) {
  auto plano = LerPlanoEspecDoBanco(45);
  EXPECT_EQ(plano, (std::map<std::int64_t, std::string>{{1101, "1.1.01"}, {2202, "3.1"}}));
  EXPECT_TRUE(LerPlanoEspecDoBanco(46).empty());
}

}  // namespace teste_arquivos_contabeis
