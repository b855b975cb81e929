/*
 * Checks how a consultation's tables and links become one SELECT, and how a wizard moves between
 * its pages. The query tests fill a TnConsultaPersonalizada, give it to a builder and compare the
 * SQL text or expect an exception; the wizard test walks four pages and counts the change events.
 * The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/screens/ConstrutorConsulta.h"
#include "platform/screens/JvWizard.h"

using namespace pl;

namespace {

// Tables join following the links, whatever order the links come in; the
// hooks see each join and the WHERE.
TEST(ConstrutorConsulta, MontaJoinsPelasLigacoes) {
  class Construtor : public TnConstrutorConsultaPersonalizada {
   public:
    using TnConstrutorConsultaPersonalizada::TnConstrutorConsultaPersonalizada;
    std::string juncoes;

   protected:
    // The join text comes by reference, so what is appended here ends up inside that table's ON
    // clause, after the link condition.
    void OnIncluirFiltroAdicionalJoin(const TnDMConsulta& dm, const TnDMConsulta& outro, std::string& join) override {
      juncoes += dm.Alias() + "<" + outro.Alias() + ";";
      if (dm.Alias() == "C") join += " and C.ATIVO = 1";
    }
    void OnIncluirWhereAdicional(std::string_view tipo, std::string& where) override {
      where = " where A.X = '" + std::string(tipo) + "'";
    }
  };
  TnConsultaPersonalizada c;
  c.AddDM("TA", "A", kTipoDMCadastro, "TABA", {"K", "X"});
  // The last list narrows what is selected: B gives only B.J, while A, which has no such list,
  // gives K and X. K of B still serves the join.
  c.AddDM("TB", "B", kTipoDMCadastro, "TABB", {"K", "J"}, {"J"});
  c.AddDM("TC", "C", kTipoDMCadastro, "TABC", {"J", "ATIVO"}, {"ATIVO"});
  c.AddLigacao("TB", "TC", "J", "J");     // usable only once B is in
  // The piece after the trailing ";" is ignored, leaving the single pair K = K.
  c.AddLigacao("TA", "TB", "K;", "K");
  c.AddLigacao("TA", "TX", "K", "K");     // a module the consultation lacks
  Construtor b(c, nullptr);
  EXPECT_EQ(b.GerarSQL(),
            "SELECT A.K, A.X, B.J, C.ATIVO FROM TABA A LEFT JOIN TABB B ON B.K = A.K "
            "LEFT JOIN TABC C ON C.J = B.J and C.ATIVO = 1 where A.X = 'Cadastro'");
  EXPECT_EQ(b.juncoes, "B<A;C<B;");
}

TEST(ConstrutorConsulta, RecusaTabelaSemLigacaoENomesInvalidos) {
  TnConsultaPersonalizada c;
  c.AddDM("TA", "A", kTipoDMCadastro, "TABA", {"K"});
  c.AddDM("TB", "B", kTipoDMCadastro, "TABB", {"K"});
  TnConstrutorConsultaPersonalizada b(c, nullptr);
  EXPECT_THROW(b.GerarSQL(), Exception);
  EXPECT_THROW(c.AddDM("TC", "C; DROP", kTipoDMCadastro, "TABC", {"K"}), Exception);
  EXPECT_THROW(c.AddDM("TC", "C", kTipoDMCadastro, "TABC", {"K"}, {"NAOEXISTE"}), Exception);
  EXPECT_THROW(c.AddDM("TC", "A", kTipoDMCadastro, "TABC", {"K"}), Exception);  // repeated alias
  TnListaJoin j;
  // Key lists pair up by position, so two columns against one are refused.
  EXPECT_THROW(j.Add(&c.DM(0), &c.DM(1), "K;J", "K"), Exception);
  EXPECT_THROW(j.Add(&c.DM(0), &c.DM(1), "K", "K OR 1=1"), Exception);
  EXPECT_EQ(j.Count(), 0);
}

// Navigation passes over disabled pages; select calls report where they
// could not go.
TEST(JvWizard, NavegacaoPulaPaginasDesabilitadas) {
  TnJvWizard w;
  int trocas = 0;
  w.OnActivePageChanged = [&](TnJvWizard&) { ++trocas; };
  for (const char* c : {"A", "B", "C", "D"}) {
    auto p = std::make_unique<TJvWizardInteriorPage>();
    p->Caption = c;
    w.AdicionarPagina(std::move(p));
  }
  w.Pagina(0).Enabled = false;
  w.Pagina(2).Enabled = false;
  EXPECT_TRUE(w.SelectFirstPage());
  EXPECT_EQ(w.ActivePage()->Caption, "B");
  EXPECT_TRUE(w.SelectNextPage());
  EXPECT_EQ(w.ActivePage()->Caption, "D");
  EXPECT_FALSE(w.SelectNextPage());
  EXPECT_TRUE(w.SelectPriorPage());
  EXPECT_EQ(w.ActivePage()->Caption, "B");
  EXPECT_FALSE(w.SelectPriorPage());
  // The three moves that succeeded (B, D, B) each raise the event; the two that returned false
  // raise none.
  EXPECT_EQ(trocas, 3);
  // Disabled pages keep their index, so D is 3 and 4 is out of range.
  EXPECT_EQ(w.Pagina(3).PageIndex(), 3);
  EXPECT_THROW(w.Pagina(4), Exception);
}

}  // namespace
