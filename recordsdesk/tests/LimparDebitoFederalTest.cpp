// The federal clean-up screen on both databases: payment forms, the tax-code
// check, the linked credits removed with their debits inside the run, and
// the IRRF calculation's call that cleans only the IRRF debits.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "recordsdesk/taxdebits/cleanup/nMoxDPLimparDebitoFederal.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace {

using pl::VarArrayOf;
using pl::Variant;

// Lets a test run the screen class without its surroundings. AfterConstruction is called once the
// base is fully built, and BeforeDestruction while it is still whole, so a plain local variable
// goes through the complete life cycle.
class TLimpFedTeste : public TnMoxDPLimparDebitoFederal {
 public:
  TLimpFedTeste() { AfterConstruction(); }
  ~TLimpFedTeste() override { BeforeDestruction(); }
  // Fills in June 2025 and company 1 first and then applies v, so a test can replace these
  // defaults as well as add filters. Returns the text of the run's message tree; an exception from
  // Executar passes through to the caller.
  std::string Rodar(const std::map<std::string, std::string>& v) {
    Item("pDataInicial").SetAsString("01/06/2025");
    Item("pDataFinal").SetAsString("30/06/2025");
    Item("pCodigoEmpresa").SetAsString("1");
    for (const auto& [k, x] : v) Item(k).SetAsString(x);
    Executar();
    return MsgTreeProprio().ParaTexto();
  }
};

// Adds the company, its two establishments and three taxes to the shared database fixture, plus
// helpers that write debits and credits and read back the keys left. The tests judge a run mainly
// by those remaining keys.
class LimpFedBanco : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    // A skip inside the base SetUp only returns from that function. Without this check the inserts
    // below would still run after it.
    if (IsSkipped()) return;
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", VarArrayOf({1, "Empresa"}));
    for (int s : {1, 2})
      Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB", VarArrayOf({1, s, "Estab", "E"}));
    // 561 and 1082 are in groups the clean-up accepts as federal; 9999, in group 4.01, exists only
    // to be refused.
    for (auto [imp, grupo] : {std::pair{561, "1.02"}, {1082, "1.01"}, {9999, "4.01"}})
      Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO", VarArrayOf({imp, 1, grupo}));
  }
  // Defaults give a debit of June, inside the period Rodar uses, with status 1 (open). A null
  // origem stands for a debit that was typed in, which the clean-up keeps.
  static void Deb(int chave, int estab, int imposto, int forma, Variant origem, int situacao = 1, int mes = 6) {
    Inserir("DEBITOFEDERAL",
            "CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, FORMAPAGAMENTO, DATALCTOCTR, "
            "VALORDEBITO, DATAVENCIMENTO, SITUACAODEBITO, CHAVEORIGEM",
            VarArrayOf({1, chave, estab, imposto, 1, forma, D(2025, mes, 1), 10.0, D(2025, 7, 20), situacao, origem}));
  }
  // The credit is tied to its debit by chave. SEQ is fixed at 1, so this is meant for one credit
  // per debit.
  static void Cred(int chave, int estab) {
    Inserir("CREDITOFEDERAL", "CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, SEQ, VALORCREDITO",
            VarArrayOf({1, chave, estab, 1, 5.0}));
  }
  // Returns the keys in ascending order joined by commas, such as "1,3,4", or an empty text when
  // the table has no rows. Debits and credits share the key column, so one helper serves both
  // tables.
  static std::string Chaves(const char* tabela) {
    auto ds = pl::ExecutarSQL(std::string("SELECT CHAVEDEBITOFED FROM ") + tabela + " ORDER BY 1");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) r += (r.empty() ? "" : ",") + ds->Fields(0)->AsString();
    return r;
  }
};

// Option 2 removes only debit 2, the one with payment form 4. Option 3 then removes debits 1 and
// 3, with form 1, and keeps 4 because it has no origin key. Of the credits only that of debit 1
// goes, as its debit had status 2.
TEST_P(LimpFedBanco, LimpFedFormasDePagamentoECreditos) {
  Deb(1, 1, 1082, 1, "MOX-DCTFWEB", 2);
  Cred(1, 1);
  Deb(2, 1, 1082, 4, "MOX-DCTFWEB");
  Deb(3, 1, 1082, 1, "MOX-DCTFWEB");  // open: its credit stays (orphaned, as before)
  Cred(3, 1);
  Deb(4, 1, 1082, 1, Variant::Null(), 2);  // typed
  Cred(4, 1);
  {
    // The inner block destroys the first screen before the second one is created, so the two runs
    // share nothing but the database.
    TLimpFedTeste t;
    const std::string a = t.Rodar({{"pIndApuracao", "2"}});
    EXPECT_EQ(Chaves("DEBITOFEDERAL"), "1,3,4") << a;
  }
  TLimpFedTeste t;
  const std::string a = t.Rodar({{"pIndApuracao", "3"}});
  // Adds the run's messages to any failure reported from here on.
  SCOPED_TRACE(a);
  EXPECT_EQ(Chaves("DEBITOFEDERAL"), "4");
  EXPECT_EQ(Chaves("CREDITOFEDERAL"), "3,4");
  EXPECT_EQ(t.ControleBaixas().Itens().size(), 2u);
  for (const auto& i : t.ControleBaixas().Itens())
    EXPECT_EQ(i.Situacao, pl::TControleBaixasAutomaticas::TSituacao::Reaberto);
}

// A tax outside the federal groups must stop the run before anything is deleted, which the
// unchanged keys "1,2" show. The accepted tax 561 then removes debit 2 alone, and a run without a
// tax filter removes the rest.
TEST_P(LimpFedBanco, LimpFedImpostoForaDosGruposFederais) {
  Deb(1, 1, 1082, 1, "MOX-DCTFWEB");
  Deb(2, 1, 561, 1, "MOX-IRRF(EMP)");
  TLimpFedTeste t;
  std::string alias;
  const std::string msg = teste_regras::MensagemDe([&] {
    // MensagemDe gives back only the message, so the parameter's alias is copied here and the
    // exception is thrown on. Any other exception type would leave alias empty and fail the check
    // on it.
    try {
      t.Rodar({{"pCodigoImposto", "9999"}, {"pVariacaoImposto", "1"}});
    } catch (const pl::EnParam& e) {
      alias = e.Alias();
      throw;
    }
  });
  EXPECT_EQ(msg, "Imposto (código de recolhimento e variação) incorreto.");
  EXPECT_EQ(alias, "pCodigoImposto");
  EXPECT_EQ(Chaves("DEBITOFEDERAL"), "1,2");
  // one federal tax, then all of them
  TLimpFedTeste t1;
  t1.Rodar({{"pCodigoImposto", "561"}, {"pVariacaoImposto", "1"}});
  EXPECT_EQ(Chaves("DEBITOFEDERAL"), "1");
  TLimpFedTeste t2;
  t2.Rodar({});
  EXPECT_EQ(Chaves("DEBITOFEDERAL"), "");
}

// A holder the checks refuse keeps its debits and their credits; so does a
// run that fails.
TEST_P(LimpFedBanco, LimpFedCreditosSoSaemComOsDebitos) {
  Deb(1, 1, 1082, 1, "MOX-DCTFWEB", 2);
  Cred(1, 1);
  Deb(2, 1, 1082, 1, "MOX-DCTFWEB", 1, 7);  // later: blocks establishment 1
  Deb(3, 2, 1082, 1, "MOX-DCTFWEB", 2);
  Cred(3, 2);
  TLimpFedTeste t;
  const std::string a = t.Rodar({});
  SCOPED_TRACE(a);
  EXPECT_TRUE(a.find("Existem débitos posteriores ao período de limpeza.") != std::string::npos);
  EXPECT_EQ(Chaves("DEBITOFEDERAL"), "1,2");
  EXPECT_EQ(Chaves("CREDITOFEDERAL"), "1");
  // a run that fails undoes the credits it removed
  pl::ExecutarSQLDireto("DELETE FROM DEBITOFEDERAL WHERE CHAVEDEBITOFED = 2");
  Inserir("PROTOCOLO", "CODIGOPROTOCOLO, CODIGOEMPRESA, CODIGOESTAB", VarArrayOf({9, 1, 1}));
  // Ties debit 1 to the protocol, which makes the run need the protocol items of the table dropped
  // next.
  pl::ExecutarSQLDireto("UPDATE DEBITOFEDERAL SET CODIGOPROTOCOLO = 9 WHERE CHAVEDEBITOFED = 1");
  // the protocol items cannot be read: the run fails
  pl::ExecutarSQLDireto("DROP TABLE PROTOCOLOITEM");
  TLimpFedTeste t2;
  EXPECT_FALSE(teste_regras::MensagemDe([&] { t2.Rodar({}); }).empty());
  // Debit and credit must both still be there: the removal of credits belongs to the same unit of
  // work as the removal of debits and is rolled back with it.
  EXPECT_EQ(Chaves("DEBITOFEDERAL"), "1");
  EXPECT_EQ(Chaves("CREDITOFEDERAL"), "1");
}

// The IRRF calculation's call: tax group 1.02 and the IRRF origin keys.
TEST_P(LimpFedBanco, LimpFedChamadaDoCalculoIRRF) {
  Deb(1, 1, 1082, 1, "MOX-DCTFWEB");
  Deb(2, 1, 561, 1, "MOX-IRRF(EMP)");
  Deb(3, 1, 561, 1, "MOX-IRRF(FER-FUNC)0000000123");
  Deb(4, 1, 561, 1, Variant::Null());
  TLimpFedTeste t;
  t.Rodar({{"pCodigoGrupoImposto", "1.02"},
           {"pChaveOrigem", "MOX-IRRF(FUNC);MOX-IRRF(EMP);MOX-IRRF(FER-FUNC)"}});
  EXPECT_EQ(Chaves("DEBITOFEDERAL"), "1,4");
}

// Every test of the fixture runs on both databases, the rollback case included, so transaction
// handling is checked on each of them.
INSTANTIATE_TEST_SUITE_P(Firebird, LimpFedBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LimpFedBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
