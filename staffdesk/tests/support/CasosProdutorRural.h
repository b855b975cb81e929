#pragma once
// The rural-production import and the provider-service recalculation, run
// unchanged on Firebird and on PostgreSQL.
// Fixture (06/2025): companies 1 and 2 with organogram "01" in branch 1 and
// accounting location 10. Persons: 1 Ana (natural person, producer, tax
// option 1; provider 7 exists with bank settings to be reset), 2 a farm
// (legal entity with registration 123/4567890) linked to 3 Bento, whose CPF
// and registration providers 8 and 9 share; 4 Caio (producer without a tax
// option); 5 Duda (not a producer). Entries: Ana NF 100 (company 1, 1000),
// NF 101 (base 0), NF 102 (branch 2, no organogram), NF 300 (company 2,
// 500); the farm NF 200 (2000); Caio NF 400; Duda NF 500.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "wagebase/shared-rules/nmoxOTerceiroPgtoServico.h"

namespace teste_produtor {

using V = std::vector<std::pair<std::string, std::string>>;
using L = std::vector<std::string>;

class ProdutorRural : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    for (int e : {1, 2}) {
      const std::string s = std::to_string(e);
      Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + s + ", 'Empresa " + s + "')");
      for (int estab : {1, 2})
        Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (" + s + ", " +
            std::to_string(estab) + ", 1, '1234567800019" + s + "')");
      Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN) VALUES (" + s + ", 1, '01')");
      Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB) VALUES (" + s + ", 10)");
    }
    Sql("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (588, 1, '1.02')");
    Sql("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (3208, 1, '1.02')");
    Sql("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (2631, 1, '4.02')");
    const struct {
      int cod;
      const char *nome, *inscr, *prod, *produtor;
      int tipo;
    } pessoas[] = {{1, "Ana", "11111111111", nullptr, "1", 1},
                   {2, "Fazenda", "22222222000100", "123/4567890", "1", 2},
                   {3, "Bento", "33333333333", nullptr, "1", 1},
                   {4, "Caio", "44444444444", nullptr, "1", 1},
                   {5, "Duda", "55555555555", nullptr, "0", 1}};
    for (const auto& p : pessoas)
      Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, INSCRFEDERAL, INSCRPROD, PRODUTRURAL, TIPOINSCR) VALUES (" +
          std::to_string(p.cod) + ", '" + p.nome + "', '" + p.inscr + "', " +
          (p.prod ? "'" + std::string(p.prod) + "'" : std::string("NULL")) + ", '" + p.produtor + "', " +
          std::to_string(p.tipo) + ")");
    Sql("INSERT INTO PESSOAPRODUTORRURAL (CODIGOPESSOAJURIDICA, CODIGOPESSOA) VALUES (2, 3)");
    Sql("INSERT INTO PESSOATRIBPRODRURAL (CODIGOPESSOA, COMPETENCIAINICIAL, OPCAOTRIBUTACAOPRODRURAL) VALUES (1, "
        "DATE '2025-01-01', 1)");
    Sql("INSERT INTO PESSOATRIBPRODRURAL (CODIGOPESSOA, COMPETENCIAINICIAL, OPCAOTRIBUTACAOPRODRURAL) VALUES (2, "
        "DATE '2025-01-01', 1)");
    Sql("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, FORMACALCULOIRRF) VALUES (7, 'Ana', '11111111111', 1)");
    for (int t : {8, 9})
      Sql("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, INSCRPROD, FORMACALCULOIRRF) VALUES (" +
          std::to_string(t) + ", 'Bento', '33333333333', '123/4567890', 1)");
    Sql("INSERT INTO TERCEIROBANCO (CODIGOEMPRESA, CODIGOTERC, MODOPGTO, TIPOCONTA, AGENTENOCIVO, CALCULOMENSAL) "
        "VALUES (1, 7, 3, 2, '01', '0')");
    const struct {
      int emp, cod, estab, pessoa, nf;
      const char* data;
      int base;
    } lancamentos[] = {{1, 1, 1, 1, 100, "2025-06-10", 1000}, {1, 2, 1, 1, 101, "2025-06-20", 0},
                       {1, 3, 1, 2, 200, "2025-06-12", 2000}, {2, 1, 1, 1, 300, "2025-06-15", 500},
                       {1, 4, 2, 1, 102, "2025-06-11", 700},  {1, 5, 1, 4, 400, "2025-06-05", 100},
                       {1, 6, 1, 5, 500, "2025-06-06", 100},  {1, 7, 1, 1, 900, "2025-07-01", 100}};
    for (const auto& l : lancamentos)
      Sql("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOLCTOFIS, CODIGOESTAB, CODIGOPESSOA, DATALCTOFIS, "
          "DATAEMISSAO, NUMERONF, SERIENF, BASECALCULOFUNRURAL, ALIQFUNRURAL, VALORFUNRURAL) VALUES (" +
          std::to_string(l.emp) + ", " + std::to_string(l.cod) + ", " + std::to_string(l.estab) + ", " +
          std::to_string(l.pessoa) + ", DATE '" + l.data + "', DATE '" + l.data + "', " + std::to_string(l.nf) +
          ", '1', " + std::to_string(l.base) + ", 1.5, " + std::to_string(l.base * 0.015) + ")");
  }
  void TearDown() override {
    delete CalcularTerceiroPgtoServico();  // process-wide; each case starts from a new one
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  static int Contar(const std::string& tabela, const std::string& cond = "1=1") {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM " + tabela + " WHERE " + cond)->Fields(0)->AsInteger();
  }
  // Rows of a query as "a b c" texts.
  static L Linhas(const std::string& sql) {
    L r;
    auto ds = pl::ExecutarSQL(sql);
    for (; !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        if (i) l += " ";
        l += ds->Fields(i)->IsNull() ? std::string("-") : pl::VarToStr(ds->Fields(i)->AsVariant());
      }
      r.push_back(l);
    }
    return r;
  }
  static std::string Arvore(const pl::TnResultadoExecucao& r) {
    std::string t;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t;
  }
  static V Importar(const V& mais = {}) {
    V v = {{"pDataInicial", "01/06/2025"},   {"pDataFinal", "30/06/2025"},    {"pOrganograma", "01"},
           {"pCodigoImpostoIRRF", "588"},    {"pVariacaoImpostoIRRF", "1"},  {"pCodigoImpostoGPS", "2631"},
           {"pVariacaoImpostoGPS", "1"},     {"pTipoPagamento", "1"},        {"pNotificarLancamento", "1"},
           {"pCodigoLocalCtb", "10"},        {"pCargo", "3"},                {"pIndOpcCP1", "1;2"}};
    for (const auto& [a, x] : mais) {
      bool achou = false;
      for (auto& [b, y] : v)
        if (a == b) y = x, achou = true;
      if (!achou) v.emplace_back(a, x);
    }
    return v;
  }
  static pl::TnResultadoExecucao Rodar(const char* tela, const V& valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = valores;
    return pl::ExecutarTela(p);
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

const char* const kPagamentos =
    "SELECT CODIGOEMPRESA, CODIGOTERC, SEQ, CODIGOESTAB, NUMERO, CODIGOIMPOSTOIRRF, CODIGOIMPOSTOGPS, INDOPCCP, "
    "ORIGEMDADO, GPSORIGEM, VALORORIGEMGPS FROM TERCEIROPGTO ORDER BY CODIGOEMPRESA, CODIGOTERC, SEQ";

TEST_P(ProdutorRural, ImportThenASecondRunUpdates) {
  auto r = Rodar("TnMoxDPImportarProdutorRuralFis", Importar());
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  // Caio was registered by the fiscal side's provider import; Duda, who is
  // not a producer, was not.
  EXPECT_EQ(Linhas("SELECT CODIGOTERC, NOMETERC, CPFTERC, CODIGOCARGO FROM TERCEIRO WHERE CODIGOTERC > 9"),
            (L{"10 Caio 44444444444 3"}));
  // Every company gets the bank settings of its entries' producers; Ana's
  // row of company 1 is reset.
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOTERC, MODOPGTO, TIPOCONTA, AGENTENOCIVO, CALCULOMENSAL FROM "
                   "TERCEIROBANCO ORDER BY CODIGOEMPRESA, CODIGOTERC"),
            (L{"1 7 1 1 00 1", "1 8 1 1 00 1", "1 9 1 1 00 1", "2 7 1 1 00 1"}));
  // One payment per importable invoice: not the zero base, not branch 2
  // without the organogram, not the producers without a tax option or
  // provider; Bento's payment goes to the smaller of the two providers.
  EXPECT_EQ(Linhas(kPagamentos), (L{"1 7 1 1 100 588 2631 1 3 2 1000", "1 8 1 1 200 588 2631 1 3 2 2000",
                                    "2 7 1 1 300 588 2631 1 3 2 500"}));
  // The FUNRURAL base as the gross value of Ana's payments.
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOTERC, CODIGOSERVICO, VALOR FROM TERCEIROPGTOSERVICO WHERE "
                   "CODIGOSERVICO = 9001 AND CODIGOTERC = 7 ORDER BY 1"),
            (L{"1 7 9001 1000", "2 7 9001 500"}));
  const std::string arvore = Arvore(r);
  for (const char* t :
       {"Organograma Inválido para Estabelecimento Destino!",
        "Empresa: 1 Filial: 2 Inscr. Federal: 11111111111 Data Lançamento Fiscal: 11/06/2025",
        "Importação não realizada, possíveis causas: ", " Inscr. Federal: 55555555555 Terceiro: Duda",
        " Inscr. Federal: 44444444444 Terceiro: Caio", "Importação de Produção Rural do Fiscal Realizado Com Sucesso!",
        "Empresa: 1 Filial: 1 Data Lançamento Fiscal: 10/06/2025 Número NF: 100 Serie NF: 1 Competência: "
        "01/06/2025 Terceiro: 7-Ana Inscr. Federal: 11111111111"})
    EXPECT_NE(arvore.find(t), std::string::npos) << t << "\n" << arvore;
  EXPECT_EQ(arvore.find("Local Contábil Inválido"), std::string::npos) << arvore;

  // A typed line of Ana's payment, a new base and other tax codes: the run
  // updates the payments, sets the gross value to the new base and leaves
  // the typed line alone.
  Sql("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR, ORIGEMDADO) "
      "VALUES (1, 7, DATE '2025-06-01', 1, 9052, 50, 2)");
  Sql("UPDATE LCTOFISENT SET BASECALCULOFUNRURAL = 1200 WHERE CODIGOEMPRESA = 1 AND CODIGOLCTOFIS = 1");
  r = Rodar("TnMoxDPImportarProdutorRuralFis", Importar({{"pCodigoImpostoIRRF", "3208"}}));
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Linhas(kPagamentos), (L{"1 7 1 1 100 3208 2631 1 3 2 1200", "1 8 1 1 200 3208 2631 1 3 2 2000",
                                    "2 7 1 1 300 3208 2631 1 3 2 500"}));
  EXPECT_EQ(Linhas("SELECT CODIGOSERVICO, VALOR FROM TERCEIROPGTOSERVICO WHERE CODIGOEMPRESA = 1 AND CODIGOTERC = 7 "
                   "AND CODIGOSERVICO IN (9001, 9052) ORDER BY 1"),
            (L{"9001 1200", "9052 50"}));
}

TEST_P(ProdutorRural, SyntheticNoticesAndBadTaxCode) {
  auto r = Rodar("TnMoxDPImportarProdutorRuralFis", Importar({{"pCodigoImpostoGPS", "588"}}));
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Alias, "pCodigoImpostoGPS");
  EXPECT_NE(r.Mensagem.find("Imposto (código de recolhimento e variação) incorreto."), std::string::npos);
  r = Rodar("TnMoxDPImportarProdutorRuralFis", Importar({{"pVariacaoImpostoIRRF", "2"}}));
  EXPECT_EQ(r.Alias, "pCodigoImpostoIRRF");
  EXPECT_EQ(Contar("TERCEIROPGTO"), 0);

  r = Rodar("TnMoxDPImportarProdutorRuralFis", Importar({{"pNotificarLancamento", "2"}, {"pCodigoEmpresa", "1"}}));
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Contar("TERCEIROPGTO"), 2);
  const std::string arvore = Arvore(r);
  for (const char* t : {"Quantidade de registros não importados: 1",
                        "Empresa: 1 Filial: 1 Competência: 01/06/2025 Terceiro: 7-Ana Inscr. Federal: 11111111111",
                        "Empresa: 1 Filial: 1 Competência: 01/06/2025 Terceiro: 8-Bento Inscr. Federal: 33333333333"})
    EXPECT_NE(arvore.find(t), std::string::npos) << t << "\n" << arvore;
}

// A failure writing the bank settings ends the run with it: no payment is
// imported behind the clerk's back.
TEST_P(ProdutorRural, BankSettingsFailureEndsTheRun) {
  Sql("ALTER TABLE TERCEIROBANCO ADD CONSTRAINT CK_TB_TESTE CHECK (CODIGOTERC <> 8)");
  const auto r = Rodar("TnMoxDPImportarProdutorRuralFis", Importar());
  EXPECT_EQ(r.Codigo, pl::csFalha) << Arvore(r);
  EXPECT_EQ(Contar("TERCEIROPGTO"), 0);
  // The step was undone whole: Ana's old settings stay.
  EXPECT_EQ(Linhas("SELECT MODOPGTO, AGENTENOCIVO FROM TERCEIROBANCO WHERE CODIGOTERC = 7"), (L{"3 01"}));
}

// A payment that cannot be written (the last one) ends the run with the
// server's message and nothing of the run stays.
TEST_P(ProdutorRural, PaymentFailureEndsTheRun) {
  Sql("ALTER TABLE TERCEIROPGTO ADD CONSTRAINT CK_TP_TESTE CHECK (NUMERO <> '300')");
  const auto r = Rodar("TnMoxDPImportarProdutorRuralFis", Importar());
  EXPECT_EQ(r.Codigo, pl::csFalha) << Arvore(r);
  EXPECT_NE(pl::UpperCase(r.Mensagem).find("CK_TP_TESTE"), std::string::npos) << r.Mensagem;
  EXPECT_EQ(Contar("TERCEIROPGTO"), 0);
  EXPECT_EQ(Contar("TERCEIROPGTOSERVICO"), 0);
  EXPECT_EQ(Linhas("SELECT MODOPGTO, AGENTENOCIVO FROM TERCEIROBANCO WHERE CODIGOEMPRESA = 1 AND CODIGOTERC = 7"),
            (L{"3 01"}));
}

// Ana's entries in many branches of company 1, one of them without the
// organogram: the same payments whether the branches are few or many.
TEST_P(ProdutorRural, BranchesWithoutTheOrganogramStayOutHoweverMany) {
  for (const int ramos : {3, 230}) {
    SCOPED_TRACE(ramos);
    Sql("DELETE FROM TERCEIROPGTOSERVICO");
    Sql("DELETE FROM TERCEIROPGTO");
    Sql("DELETE FROM LCTOFISENT WHERE CODIGOLCTOFIS >= 1000");
    Sql("DELETE FROM ORGANOGRAMA WHERE CODIGOESTAB >= 10");
    Sql("DELETE FROM ESTAB WHERE CODIGOESTAB >= 10");
    std::vector<std::vector<pl::Variant>> estabs, organogramas, lancamentos;
    for (int e = 10; e < 10 + ramos; ++e) {
      estabs.push_back({e});
      if (e != 11) organogramas.push_back({e});
      lancamentos.push_back({1000 + e, e, 1000 + e});
    }
    pl::ExecutarSQLLote("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, :E, 1, "
                        "'12345678000191')",
                        estabs);
    pl::ExecutarSQLLote("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN) VALUES (1, :E, '01')",
                        organogramas);
    pl::ExecutarSQLLote("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOLCTOFIS, CODIGOESTAB, CODIGOPESSOA, "
                        "DATALCTOFIS, DATAEMISSAO, NUMERONF, SERIENF, BASECALCULOFUNRURAL, ALIQFUNRURAL, "
                        "VALORFUNRURAL) VALUES (1, :L, :E, 1, DATE '2025-06-18', DATE '2025-06-18', :N, '1', 10, 1.5, "
                        "0.15)",
                        lancamentos);
    const auto r = Rodar("TnMoxDPImportarProdutorRuralFis", Importar());
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
    // The fixture's three, and every new branch but 11.
    EXPECT_EQ(Contar("TERCEIROPGTO"), 3 + ramos - 1);
    EXPECT_EQ(Contar("TERCEIROPGTO", "CODIGOESTAB IN (2, 11)"), 0);
    EXPECT_EQ(Contar("TERCEIROPGTO", "CODIGOESTAB = 10 AND NUMERO = '1010'"), 1);
    const std::string arvore = Arvore(r);
    EXPECT_NE(arvore.find("Empresa: 1 Filial: 11 Inscr. Federal: 11111111111 Data Lançamento Fiscal: 18/06/2025"),
              std::string::npos)
        << arvore;
  }
}

// The recalculation takes the payments by competence or by payment date.
TEST_P(ProdutorRural, RecalculationByCompetenceOrPaymentDate) {
  Sql("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM, DATAPGTO, "
      "VALORORIGEMGPS, TIPOPAGAMENTO, ORIGEMDADO) VALUES (1, 7, DATE '2025-05-01', 1, 1, 2, DATE '2025-06-05', 300, "
      "1, 2)");
  Sql("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM, DATAPGTO, "
      "VALORORIGEMGPS, TIPOPAGAMENTO, ORIGEMDADO) VALUES (1, 7, DATE '2025-06-01', 1, 1, 2, DATE '2025-07-05', 400, "
      "1, 2)");
  const L gross = {};
  auto rodar = [&](const char* filtro) {
    Sql("DELETE FROM TERCEIROPGTOSERVICO");
    auto r = Rodar("TnmoxDPRecalcularTerceiroPgtoServico",
                   {{"pFiltrar", filtro}, {"pDataInicial", "01/06/2025"}, {"pDataFinal", "30/06/2025"}});
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_NE(Arvore(r).find("Cálculo concluído com sucesso."), std::string::npos) << Arvore(r);
    return Linhas("SELECT CODIGOSERVICO, VALOR FROM TERCEIROPGTOSERVICO WHERE CODIGOSERVICO = 9001 ORDER BY COMPET");
  };
  EXPECT_EQ(rodar("1"), (L{"9001 400"}));
  EXPECT_EQ(rodar("2"), (L{"9001 300"}));
}

// Invoices new to a competence that has payments take the next sequences,
// in the order of their entries.
TEST_P(ProdutorRural, NewInvoicesTakeTheNextSequence) {
  ASSERT_EQ(Rodar("TnMoxDPImportarProdutorRuralFis", Importar()).Codigo, pl::csConcluido);
  for (const char* l : {"(1, 11, 1, 1, DATE '2025-06-22', DATE '2025-06-22', 105, '1', 300, 1.5, 4.5)",
                        "(1, 12, 1, 1, DATE '2025-06-21', DATE '2025-06-21', 104, '1', 200, 1.5, 3)"})
    Sql(std::string("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOLCTOFIS, CODIGOESTAB, CODIGOPESSOA, DATALCTOFIS, "
                    "DATAEMISSAO, NUMERONF, SERIENF, BASECALCULOFUNRURAL, ALIQFUNRURAL, VALORFUNRURAL) VALUES ") +
        l);
  auto r = Rodar("TnMoxDPImportarProdutorRuralFis", Importar());
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Linhas("SELECT SEQ, NUMERO, VALORORIGEMGPS FROM TERCEIROPGTO WHERE CODIGOEMPRESA = 1 AND CODIGOTERC = 7 "
                   "ORDER BY SEQ"),
            (L{"1 100 1000", "2 104 200", "3 105 300"}));
}

// Persons of one CPF without a provider get one between them; a second run
// registers no one again.
TEST_P(ProdutorRural, PersonsSharingACpfGetOneProvider) {
  for (int p : {6, 7}) {
    const std::string s = std::to_string(p);
    Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, INSCRFEDERAL, PRODUTRURAL, TIPOINSCR) VALUES (" + s +
        ", 'Eva " + s + "', '66666666666', '1', 1)");
    Sql("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOLCTOFIS, CODIGOESTAB, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, "
        "NUMERONF, SERIENF, BASECALCULOFUNRURAL, ALIQFUNRURAL, VALORFUNRURAL) VALUES (1, 1" + s + ", 1, " + s +
        ", DATE '2025-06-08', DATE '2025-06-08', 6" + s + ", '1', 100, 1.5, 1.5)");
  }
  for (int vez = 1; vez <= 2; ++vez) {
    auto r = Rodar("TnMoxDPImportarProdutorRuralFis", Importar());
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
    EXPECT_EQ(Linhas("SELECT CODIGOTERC, CPFTERC, CODIGOCARGO FROM TERCEIRO WHERE CODIGOTERC > 9 ORDER BY 1"),
              (L{"10 44444444444 3", "11 66666666666 3"}))
        << vez;
  }
}

// A first import numbers each provider's invoices of a competence in the
// order its entries are taken: by the first digit of the person's CPF (the
// ranch linked to Bento, CPF 0..., before the farm, 2...), then by branch,
// date and entry. A second entry of an invoice number updates its payment.
TEST_P(ProdutorRural, FirstImportNumbersInvoicesInEntryOrder) {
  Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, INSCRFEDERAL, INSCRPROD, PRODUTRURAL, TIPOINSCR) "
      "VALUES (6, 'Sitio', '06666666000100', '123/4567890', '1', 2)");
  Sql("INSERT INTO PESSOAPRODUTORRURAL (CODIGOPESSOAJURIDICA, CODIGOPESSOA) VALUES (6, 3)");
  Sql("INSERT INTO PESSOATRIBPRODRURAL (CODIGOPESSOA, COMPETENCIAINICIAL, OPCAOTRIBUTACAOPRODRURAL) "
      "VALUES (6, DATE '2025-01-01', 1)");
  struct TLancamento {
    int lcto, pessoa;
    const char* data;
    int nf, base;
  };
  const struct {
    const char* caso;
    std::vector<TLancamento> lancamentos;
    L pagamentos;  // company 1: provider, sequence, invoice, base
  } casos[] = {
      {"several invoices",
       {{20, 1, "2025-06-25", 110, 300}, {21, 1, "2025-06-02", 105, 200}, {22, 6, "2025-06-20", 210, 800}},
       {"7 1 105 200", "7 2 100 1000", "7 3 110 300", "8 1 210 800", "8 2 200 2000"}},
      {"an invoice number twice", {{20, 1, "2025-06-28", 100, 1300}}, {"7 1 100 1300", "8 1 200 2000"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Sql("DELETE FROM TERCEIROPGTOSERVICO");
    Sql("DELETE FROM TERCEIROPGTO");
    Sql("DELETE FROM LCTOFISENT WHERE CODIGOLCTOFIS >= 20");
    for (const TLancamento& l : c.lancamentos)
      Sql("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOLCTOFIS, CODIGOESTAB, CODIGOPESSOA, DATALCTOFIS, "
          "DATAEMISSAO, NUMERONF, SERIENF, BASECALCULOFUNRURAL, ALIQFUNRURAL, VALORFUNRURAL) VALUES (1, " +
          std::to_string(l.lcto) + ", 1, " + std::to_string(l.pessoa) + ", DATE '" + l.data + "', DATE '" +
          l.data + "', " + std::to_string(l.nf) + ", '1', " + std::to_string(l.base) + ", 1.5, 1)");
    const auto r = Rodar("TnMoxDPImportarProdutorRuralFis", Importar());
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
    EXPECT_EQ(Linhas("SELECT CODIGOTERC, SEQ, NUMERO, VALORORIGEMGPS FROM TERCEIROPGTO WHERE CODIGOEMPRESA = 1 "
                     "ORDER BY 1, 2"),
              c.pagamentos);
    // Each payment has its gross value, the base of its entry.
    EXPECT_EQ(Contar("TERCEIROPGTOSERVICO", "CODIGOEMPRESA = 1 AND CODIGOSERVICO = 9001"),
              static_cast<int>(c.pagamentos.size()));
  }
}

}  // namespace teste_produtor
