/*
 * Seeds a small set of accounting rows before each case and checks them at two levels: straight
 * through the look-up object, then in the text files the writer produces from them. Rows of
 * company 8 stand beside those of company 7, so a look-up that ignores the company gives a visible
 * wrong answer. The cases take the connection type as their parameter and run only where a source
 * file instantiates the suite.
 */
#pragma once
// The database look-ups of the older accounting text writers on Firebird and
// PostgreSQL: location, table, chart, cost-centre, history and registration
// look-ups, and files written with them.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>

#include "platform/core/Cp1252.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/legacy/nkivOGerarArqTxtCtb.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

using pl::VarArrayOf;

class ArquivosTextoCtbBanco : public BancoRegras {
 protected:
  // The base SetUp comes first and may skip the test. A skip inside it returns only from that
  // function, so without the IsSkipped check the inserts would still run.
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("LOCALCONTABIL", "CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB", VarArrayOf({7, 3, "Matriz"}));
    Inserir("LOCALCONTABIL", "CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB", VarArrayOf({7, 4, "Filial Sul"}));
    Inserir("LOCALCONTABIL", "CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB", VarArrayOf({8, 3, "Outra"}));
    Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP, CODIGOLOCALCTB", VarArrayOf({7, 9, 4}));
    // Group 2 goes in before group 1, so insertion order alone would give the wrong name; the
    // look-up is expected to return that of group 1.
    Inserir("TABELACONTABIL", "CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, DESCRTABCTB",
            VarArrayOf({42, 2, "Segundo grupo"}));
    Inserir("TABELACONTABIL", "CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, DESCRTABCTB",
            VarArrayOf({42, 1, "Salários e ordenados"}));
    Inserir("PLANOESPEC", "CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, NOMECONTA, APELIDOCONTA",
            VarArrayOf({7, 1101, "1.1.01", "Caixa geral", "Caixa"}));
    // Account 2101 exists only for company 8; for company 7 it is an account without a chart row.
    Inserir("PLANOESPEC", "CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, NOMECONTA, APELIDOCONTA",
            VarArrayOf({8, 2101, "2.1.01", "Outra", "Outra"}));
    Inserir("CENTROCUSTO", "CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO, CODIGOEMPRESA", VarArrayOf({10, "3.01", 7}));
    Inserir("CENTROCUSTO", "CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO, CODIGOEMPRESA", VarArrayOf({20, "3.02", 8}));
    Inserir("HISTORICOCTB", "CODIGOHISTCTB, DESCRHISTCTB", VarArrayOf({12, "Pgto [DICTEXTO]folha "}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL", VarArrayOf({7, 3, "12345678000190"}));
    // Ties establishment 3 to accounting establishment 1, which is how InscrEstabCtb(7, 1) reaches
    // the registration of establishment 3.
    Inserir("CFGESTABMOX", "CODIGOEMPRESA, CODIGOESTAB, CODIGOESTABCTB", VarArrayOf({7, 3, 1}));
  }
};

TEST_P(ArquivosTextoCtbBanco, Consultas) {
  auto c = CriarConsultasTxtCtbBanco();
  EXPECT_EQ(c->NomeLocalCtb(7, 3).value_or("<nenhum>"), "Matriz");
  EXPECT_EQ(c->NomeLocalCtb(7, 4).value_or("<nenhum>"), "Filial Sul");  // the query run again
  EXPECT_FALSE(c->NomeLocalCtb(7, 5).has_value());
  EXPECT_EQ(c->LocalCtbOutraEmp(7, 9), 4);
  // No row gives 0 here, while the name look-ups return an empty optional.
  EXPECT_EQ(c->LocalCtbOutraEmp(7, 10), 0);
  EXPECT_EQ(c->NomeTabelaCtb(42).value_or("<nenhum>"), "Salários e ordenados");  // the first group
  EXPECT_FALSE(c->NomeTabelaCtb(43).has_value());
  // The pair holds the classification and the short name from APELIDOCONTA, not NOMECONTA.
  EXPECT_EQ(c->ContaPlano(7, 1101), (std::optional<std::pair<std::string, std::string>>{{"1.1.01", "Caixa"}}));
  EXPECT_FALSE(c->ContaPlano(7, 2101).has_value());  // another company's
  EXPECT_EQ(c->ClassifCentroCusto(7, 10).value_or("<nenhum>"), "3.01");
  EXPECT_FALSE(c->ClassifCentroCusto(7, 20).has_value());
  EXPECT_EQ(c->DescrHistorico(12).value_or("<nenhum>"), "Pgto [DICTEXTO]folha ");
  EXPECT_FALSE(c->DescrHistorico(13).has_value());
  EXPECT_EQ(c->InscrEstabCtb(7, 1), "12345678000190");
  EXPECT_EQ(c->InscrEstabCtb(7, 2), "");
  // Centre 5 is inserted before centre 0, yet the list is expected with centre 0 first; the row of
  // company 8 must not appear.
  Inserir("RELACMOXLOGIX", "CODIGOEMPRESA, CONTACTB, CODIGOCENTROCUSTO, CODIGODESTINO", VarArrayOf({7, 1101, 5, "B"}));
  Inserir("RELACMOXLOGIX", "CODIGOEMPRESA, CONTACTB, CODIGOCENTROCUSTO, CODIGODESTINO", VarArrayOf({7, 1101, 0, "A"}));
  Inserir("RELACMOXLOGIX", "CODIGOEMPRESA, CONTACTB, CODIGOCENTROCUSTO, CODIGODESTINO", VarArrayOf({8, 1, 0, "X"}));
  const auto r = c->RelacaoLogix(7);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].CodigoDestino, "A");
  EXPECT_EQ(r[1].ContaCtb, 1101);
  EXPECT_EQ(r[1].CodigoCentroCusto, 5);
  EXPECT_EQ(r[1].CodigoDestino, "B");
  EXPECT_TRUE(c->RelacaoLogix(9).empty());
  Inserir("RELACMOXPLANOCONTAS", "CODIGOEMPRESA, CONTACTB, CONTADESTINO", VarArrayOf({7, 1101, 91101}));
  Inserir("RELACMOXPLANOCONTAS", "CODIGOEMPRESA, CONTACTB, CONTADESTINO", VarArrayOf({8, 1101, 1}));
  EXPECT_EQ(c->RelacaoPlanoContas(7), (std::map<std::int64_t, std::int64_t>{{1101, 91101}}));
  Inserir("CFGESTABMOX", "CODIGOEMPRESA, CODIGOESTAB, CODIGOESTABCTB", VarArrayOf({7, 4, 12}));
  // The key is the establishment and the value its accounting establishment: 3 to 1 from SetUp, 4
  // to 12 from the row just added.
  EXPECT_EQ(c->EstabCtb(7), (std::map<int, int>{{3, 1}, {4, 12}}));
  EXPECT_TRUE(c->EstabCtb(9).empty());
  // The chart of another company is read apart.
  EXPECT_EQ(c->ContaPlano(8, 2101).value_or(std::pair<std::string, std::string>{}).first, "2.1.01");
}

// Files whose writers read the database: Tovaris 34 and 39, Strategya, Kugel
// with the standard history, NBS per branch.
TEST_P(ArquivosTextoCtbBanco, ArquivosComConsultas) {
  namespace fs = std::filesystem;
  std::string modelo = (fs::temp_directory_path() / "txtctbbdXXXXXX").string();
  const fs::path pasta = mkdtemp(modelo.data());
  // Removes the folder on every way out of the test, a failed assertion included.
  struct Apagar {
    fs::path p;
    ~Apagar() { fs::remove_all(p); }
  } apagar{pasta};
  // The files are in code page 1252; converting them to UTF-8 lets accented text such as
  // "Salários" match the literals here.
  auto ler = [&](const std::string& nome) {
    std::ifstream f(pasta / nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return pl::Cp1252ToUtf8(s.str());
  };

  TContabiliza c;
  TContabilizaLctCtb e;
  // The table code is carried by the key: 0042 leads to table 42, whose name type 7 writes.
  e.Chave = "C0042E0007";
  e.ValorLcto = 10;
  e.ContaDebito = 1101;
  e.ContaCredito = 2101;
  e.CodigoEstab = 1;
  e.CodigoHist = 12;
  e.ComplHist = "x";
  // Other company 9 leads to location 4, "Filial Sul", whose first three letters open the type 34
  // line.
  e.CodigoOutEmp = 9;
  c.AddOrUpdate(e);
  c.GetLctCtb(0).AddOrUpdate(1, "", 10, 10, false, false, false);

  TkivOGerarArqTxtCtb g;
  auto gerar = [&](int tipo, const std::string& nome, const std::string& docto = "") {
    g.Gerar(1, tipo, pl::EncodeDate(2024, 3, 7), docto, (pasta / nome).string(), &c, 7);
    return ler(nome);
  };
  EXPECT_EQ(gerar(34, "0007a.txt"), "Fil,07032024,      1101,      2101,         10.00,   12,\"x\"\r\n"
                                    "XX;D,        10,         10.00\r\n");
  // Debit account 1101 shows its classification and short name, while 2101 is not in the chart of
  // company 7 and leaves both columns blank.
  EXPECT_EQ(gerar(39, "0007b.txt"),
            " 1,07032024,      1101," + pl::PreencherDireita("1.1.01", 30) + "," + pl::PreencherDireita("Caixa", 30) +
                ",      2101," + pl::Space(30) + "," + pl::Space(30) + ",         10.00,   12,\"x\"\r\n" +
                "XX;D,        10," + pl::PreencherDireita("3.01", 30) + ",         10.00\r\n");
  EXPECT_EQ(gerar(7, "c.txt"), "001000042" + pl::PreencherDireita("Salários e ordenados", 30) + "00000001000\r\n");
  // Only the history column is compared: the marker is gone, the complement x follows the
  // description, and the text is padded to 120.
  EXPECT_EQ(gerar(19, "d.txt", "H").substr(67), pl::PreencherDireita("Pgto folha x", 120) + "\r\n");
  // The result is ignored because the writer adds the establishment number to the name, making
  // 0007nbs1.txt, and nothing exists under the name passed in.
  gerar(29, "0007nbs.txt");
  EXPECT_EQ(ler("0007nbs1.txt").substr(0, 17), "01234567800019036");
  EXPECT_FALSE(fs::exists(pasta / "0007nbs.txt"));
}

}  // namespace teste_regras
