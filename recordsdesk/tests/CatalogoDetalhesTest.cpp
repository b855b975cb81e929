// The catalogue members around third parties and contracts against their
// tables, and the actions the registry builds for them: the parent link of
// the third parties' detail tabs and the rights of their placements.
#include <gtest/gtest.h>

#include "platform/core/ClassRegistry.h"
#include "recordsdesk/catalog/nMoxCatalogo.h"
#include "recordsdesk/tests/support/MembrosCatalogoDetalhes.h"

namespace {

// Besides the definition, each class must be known to the registry. The list it walks through is
// the same one whose size the other catalogue test adds to its total.
TEST(CatalogoDetalhesDefinicoes, EveryMemberAsTheTablesGiveIt) {
  for (const teste::MembroDetalhe& e : teste::MembrosCatalogoDetalhes()) {
    SCOPED_TRACE(e.classe);
    const pl::TnDefCadastro* d = recordsdesk::ProcurarMembro(e.classe);
    ASSERT_NE(d, nullptr) << "membro ausente do catálogo";
    EXPECT_EQ(d->Classe, e.classe);
    EXPECT_EQ(recordsdesk::PegarTipoObjeto(e.classe), e.tipo);
    // Being in the catalogue and being registered are checked apart, since the actions are built
    // from the registry's entry.
    EXPECT_TRUE(pl::GetClass(e.classe).has_value()) << "classe não registrada";
    // A named base selects the short check; caption, key, check and twin are compared only for
    // members that are not variants. The placements are compared for both.
    if (*e.varianteDe) {
      EXPECT_EQ(d->VarianteDe, e.varianteDe);
    } else {
      EXPECT_EQ(d->Caption, e.caption);
      if (e.chave) {
        EXPECT_FALSE(d->ChaveDaBase);
        EXPECT_EQ(d->Chave, e.chave);
      } else {
        EXPECT_TRUE(d->ChaveDaBase);
      }
      if (e.check) {
        EXPECT_FALSE(d->VerificaSelecaoDaBase);
        EXPECT_EQ(d->VerificaSelecao, e.check);
      } else {
        EXPECT_TRUE(d->VerificaSelecaoDaBase);
      }
      EXPECT_EQ(d->CadCons, e.cadCons);
    }
    ASSERT_EQ(d->Menus.size(), e.menus.size());
    for (std::size_t i = 0; i < e.menus.size(); ++i) {
      EXPECT_EQ(d->Menus[i].Categoria, e.menus[i].categoria) << "menu " << i;
      EXPECT_EQ(d->Menus[i].Caption, e.menus[i].caption) << "menu " << i;
      EXPECT_EQ(d->Menus[i].Ordem, e.menus[i].ordem) << "menu " << i;
      // Only the mark 'A' is told apart; any other value counts as not marked.
      EXPECT_EQ(d->Menus[i].Marca == 'A', e.menus[i].marcaA) << "menu " << i;
    }
  }
}

TEST(CatalogoDetalhesDefinicoes, DetailTabsLinkedToTheThirdPartiesScreen) {
  for (const char* classe : {"TnMoxDMTerceiroServico", "TnMoxDMTerceiroTribProdRural", "TnMoxDMTerceiroDependente"}) {
    SCOPED_TRACE(classe);
    const auto info = pl::GetClass(classe);
    ASSERT_TRUE(info.has_value());
    pl::TnActionList lista;
    // The generator is held by the registry entry and receives that same entry, then fills the
    // list with the class's actions.
    info->GerarPrincAction(*info, lista, {});
    // Without this, an empty list would skip the loop and pass with nothing checked.
    ASSERT_FALSE(lista.Actions().empty());
    for (const auto& a : lista.Actions()) {
      // The parent is kept as a hash of its action's name, so the expected value is computed with
      // the same function.
      EXPECT_EQ(a->Hash, pl::TnActionList::GetHashComp("actTnMoxDMTerceiro"));
      EXPECT_FALSE(a->CriarMenu);
      EXPECT_EQ(a->Name, std::string("act") + classe);
    }
  }
  // The look-ups' placements control no rights and create no menu item.
  const auto info = pl::GetClass("TnMoxDCServicoTerc");
  ASSERT_TRUE(info.has_value());
  pl::TnActionList lista;
  info->GerarPrincAction(*info, lista, {});
  // The exact count makes sure both placements produced an action before their flags are read.
  ASSERT_EQ(lista.Actions().size(), 2u);
  for (const auto& a : lista.Actions()) {
    EXPECT_FALSE(a->CriarMenu);
    EXPECT_FALSE(a->ControlaDireito);
  }
}

}  // namespace
