#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/PluginLoader.h"

using namespace pl;
namespace fs = std::filesystem;

namespace {

int g_atualizacoes = 0;
std::string g_ultimoContexto;

class TnTesteDMLocal : public TnComponent {
 public:
  bool criado = false;
  void AfterConstruction() override { criado = true; }
  void Atualizar(std::string_view contexto, int empresa) override {
    ++g_atualizacoes;
    g_ultimoContexto = std::string(contexto) + "/" + std::to_string(empresa);
  }
};

class TnTesteDMFalha : public TnComponent {
 public:
  void AfterConstruction() override { throw Exception("falha ao configurar"); }
};

class TnTesteNaoComponente : public TPersistentObj {};

}  // namespace

PL_REGISTER_CLASS(TnTesteDMLocal);
PL_REGISTER_CLASS(TnTesteDMFalha);
PL_REGISTER_CLASS(TnTesteNaoComponente);

TEST(ClassRegistry, PluginClassesCountedThroughLoadUnloadAndReload) {
  const int antes = QuantidadeClasses();
  for (int volta = 0; volta < 2; ++volta) {
    TnModulo m = CarregarPlugin(pl::JuntoAoPrograma(PLCORE_TEST_PLUGIN));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(QuantidadeClasses(m), 2) << "volta " << volta;
    EXPECT_EQ(QuantidadeClasses(), antes + 2);
    // Case is ignored, as the procedure dispatch asks "T" + name.
    for (const char* nome : {"tmoxoproced012", "TMOXOPROCED012", "TmoxOProced012"}) {
      auto c = GetClass(nome);
      ASSERT_TRUE(c.has_value()) << nome;
      EXPECT_EQ(c->Nome, "TmoxOProced012");
      EXPECT_EQ(c->Modulo, m);
    }
    EXPECT_EQ(CriarObjeto("tmoxoproced012")->ClassName(), "TmoxOProced012");
    // An instance of a plug-in class is freed when the plug-in goes.
    CriarDM("TnTesteDPCalculo", nullptr, "SelecaoFiltro");
    EXPECT_EQ(QuantidadeInstancias("tntestedpcalculo"), 1);

    EXPECT_TRUE(DescarregarPlugin(m));
    EXPECT_EQ(QuantidadeClasses(m), 0);
    EXPECT_EQ(QuantidadeClasses(), antes);
    EXPECT_FALSE(GetClass("TmoxOProced012").has_value());
    EXPECT_EQ(QuantidadeInstancias("TnTesteDPCalculo"), 0);
    EXPECT_FALSE(DescarregarPlugin(m));
  }
}

// The loader may keep a library mapped after our unload (another reference):
// its registrars do not run again, yet its classes must come and go with it.
TEST(ClassRegistry, LibraryKeptMappedStillLosesAndRegainsItsClasses) {
  void* outra = dlopen(pl::JuntoAoPrograma(PLCORE_TEST_PLUGIN).c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(outra, nullptr);
  TnModulo m = CarregarPlugin(pl::JuntoAoPrograma(PLCORE_TEST_PLUGIN));
  EXPECT_EQ(QuantidadeClasses(m), 2);
  DescarregarPlugin(m);
  EXPECT_EQ(QuantidadeClasses(m), 0);
  EXPECT_THROW(CriarObjeto("TmoxOProced012"), EClassNotFound);
  EXPECT_EQ(CarregarPlugin(pl::JuntoAoPrograma(PLCORE_TEST_PLUGIN)), m);
  EXPECT_EQ(QuantidadeClasses(m), 2);
  DescarregarPlugin(m);
  dlclose(outra);  // now really unloaded: the registrars remove the classes
  EXPECT_EQ(QuantidadeClasses(m), 0);
  EXPECT_FALSE(GetClass("TnTesteDPCalculo").has_value());
}

TEST(ClassRegistry, UnknownClassRaisesClearError) {
  for (const char* nome : {"TnClasseQueNaoExiste", "", "moxOProced999"}) {
    try {
      CriarDM(nome);
      ADD_FAILURE() << "sem exceção para \"" << nome << "\"";
    } catch (const EClassNotFound& e) {
      EXPECT_EQ(e.Message(), "A classe \"" + std::string(nome) + "\" não está registrada.");
    }
  }
  EXPECT_THROW(CriarObjeto("TnClasseQueNaoExiste"), EClassNotFound);
  try {
    CarregarPlugin("/caminho/que/nao/existe.so");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("Não foi possível carregar o plug-in \"/caminho/que/nao/existe.so\""),
              std::string::npos);
  }
}

TEST(ClassRegistry, HostBuildsOneActionPerScreenClass) {
  TnModulo m = CarregarPlugin(pl::JuntoAoPrograma(PLCORE_TEST_PLUGIN));
  TnActionList lista;
  std::string executada;
  int n = GerarActions(lista, [&](TnAction& a) { executada = a.Name; });
  EXPECT_EQ(n, 1);  // the procedure class has no menu entry
  ASSERT_EQ(lista.Count(), 1u);
  TnAction* a = lista.FindAction("ACTTNTESTEDPCALCULO");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Name, "actTnTesteDPCalculo");
  EXPECT_EQ(a->NomeClasse, "TnTesteDPCalculo");
  EXPECT_EQ(a->Category, "04 Cálculo");
  EXPECT_EQ(a->Caption, "Cálculo de Teste");
  EXPECT_EQ(a->MenuIndex, 10);
  EXPECT_EQ(a->VerificaSelecao, "CodigoEmpresa;CodigoPerCalculo");
  EXPECT_EQ(a->ActionList, &lista);
  a->Execute();
  EXPECT_EQ(executada, "actTnTesteDPCalculo");
  EXPECT_EQ(TnActionList::GetHashComp("actX"), TnActionList::GetHashComp("ACTX"));
  EXPECT_NE(TnActionList::GetHashComp("actX"), TnActionList::GetHashComp("actY"));
  DescarregarPlugin(m);
}

TEST(ClassRegistry, CriarDMReusesInstanceUnderOwnerName) {
  TnComponent* a = CriarDM("tntestedmlocal", nullptr, "_FichaFin");
  TnComponent* b = CriarDM("TnTesteDMLocal", nullptr, "_fichafin");
  TnComponent* c = CriarDM("TnTesteDMLocal");
  TnComponent* d = CriarDMNovo("TnTesteDMLocal");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(c, d);
  EXPECT_EQ(a->Name, "_FichaFin");
  EXPECT_EQ(a->ClassName(), "TnTesteDMLocal");
  EXPECT_TRUE(static_cast<TnTesteDMLocal*>(a)->criado);
  EXPECT_EQ(QuantidadeInstancias("TnTesteDMLocal"), 3);

  g_atualizacoes = 0;
  AtualizarDM("TNTESTEDMLOCAL", "_FichaFin", 7);
  EXPECT_EQ(g_atualizacoes, 1);
  EXPECT_EQ(g_ultimoContexto, "_FichaFin/7");
  AtualizarDM("TnTesteDMLocal");
  EXPECT_EQ(g_atualizacoes, 4);
  // every open instance, whatever its owner; the default refresh is Atualizar's
  AtualizarDMRecord("tntestedmlocal", "CodigoEmpresa = 1");
  EXPECT_EQ(g_atualizacoes, 7);
  EXPECT_EQ(g_ultimoContexto, "/0");

  EXPECT_TRUE(DestruirDM("TnTesteDMLocal", "_FichaFin"));
  EXPECT_FALSE(DestruirDM("TnTesteDMLocal", "_FichaFin"));
  EXPECT_NE(CriarDM("TnTesteDMLocal", nullptr, "_FichaFin"), nullptr);
  EXPECT_TRUE(DestruirDM("TnTesteDMLocal", "_FichaFin"));
  DestruirDMDefinitivo(c);
  EXPECT_EQ(c, nullptr);
  EXPECT_TRUE(DestruirDM("TnTesteDMLocal"));
  EXPECT_EQ(QuantidadeInstancias("TnTesteDMLocal"), 0);

  auto* tipado = CriarDMTipo<TnTesteDMLocal>("TnTesteDMLocal");
  EXPECT_TRUE(tipado->criado);
  TnComponent* t = tipado;
  DestruirDMDefinitivo(t);
}

TEST(ClassRegistry, FailedCreationLeavesNothingBehind) {
  const int antes = QuantidadeInstancias();
  EXPECT_THROW(CriarDM("TnTesteDMFalha", nullptr, "X"), Exception);
  try {
    CriarDM("TnTesteNaoComponente");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "A classe \"TnTesteNaoComponente\" não é um módulo de dados.");
  }
  EXPECT_EQ(QuantidadeInstancias(), antes);
}

TEST(ClassRegistry, LaterRegistrationHidesEarlierUntilRemoved) {
  auto fabrica = []() -> TPersistentObj* { return new TnTesteNaoComponente(); };
  TnModulo eu = ModuloDoEndereco(reinterpret_cast<const void*>(&g_atualizacoes));
  auto original = FindClass("TnTesteDMLocal");
  auto id = RegisterClass("TNTESTEDMLOCAL", fabrica, eu);
  EXPECT_EQ(FindClass("TnTesteDMLocal").Id, id);
  nUnRegisterClass(id);
  EXPECT_EQ(FindClass("TnTesteDMLocal").Id, original.Id);
  EXPECT_EQ(ClassesRegistradas(eu).size(), 3u);
}

// The module of an address, as the loader itself names it.
TnModulo ModuloPeloCarregador(const void* endereco) {
  Dl_info info{};
  return dladdr(endereco, &info) && info.dli_fbase ? info.dli_fbase : nullptr;
}

TEST(ClassRegistry, ModuleOfAddressAcrossModulesAndReloads) {
  struct TCaso {
    const char* nome;
    const void* endereco;
  };
  const TCaso casos[] = {
      {"variável do programa", &g_atualizacoes},
      {"função do programa", reinterpret_cast<const void*>(&ModuloPeloCarregador)},
      {"função da biblioteca do registro", reinterpret_cast<const void*>(&ClassesRegistradas)},
      {"função da libc", reinterpret_cast<const void*>(&std::strlen)},
  };
  // Asked twice: the second answer comes from what the first lookup kept.
  for (int volta = 0; volta < 2; ++volta)
    for (const TCaso& c : casos) {
      SCOPED_TRACE(std::string(c.nome) + ", volta " + std::to_string(volta));
      ASSERT_NE(ModuloPeloCarregador(c.endereco), nullptr);
      EXPECT_EQ(ModuloDoEndereco(c.endereco), ModuloPeloCarregador(c.endereco));
    }
  EXPECT_NE(ModuloDoEndereco(&g_atualizacoes), ModuloDoEndereco(reinterpret_cast<const void*>(&std::strlen)));
  EXPECT_EQ(ModuloDoEndereco(nullptr), nullptr);

  // A library loaded, unloaded and loaded again: each time its own module.
  const std::string caminho = pl::JuntoAoPrograma(PLCORE_TEST_PROCED);
  for (int carga = 0; carga < 2; ++carga) {
    SCOPED_TRACE("carga " + std::to_string(carga));
    void* h = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    link_map* lm = nullptr;
    ASSERT_EQ(dlinfo(h, RTLD_DI_LINKMAP, &lm), 0);
    const void* dinamica = lm->l_ld;
    EXPECT_EQ(ModuloDoEndereco(dinamica), ModuloPeloCarregador(dinamica));
    EXPECT_EQ(ModuloDoEndereco(dinamica), ModuloDoEndereco(dinamica));
    EXPECT_NE(ModuloDoEndereco(dinamica), ModuloDoEndereco(&g_atualizacoes));
    dlclose(h);
  }
}

TEST(ClassRegistry, CustomProcedureLibrariesFromFolder) {
  fs::path pasta = fs::temp_directory_path() / ("plcore_npd_" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta / "sub");
  fs::copy_file(pl::JuntoAoPrograma(PLCORE_TEST_PROCED), pasta / "proced.NPD");
  fs::copy_file(pl::JuntoAoPrograma(PLCORE_TEST_PROCED), pasta / "sub" / "outro.npd");
  std::ofstream(pasta / "a_quebrado.npd") << "não é uma biblioteca";
  std::ofstream(pasta / "leiame.txt") << "texto";

  {
    TnBibliotecasProcedimentos libs;
    libs.Abrir(pasta.string());
    ASSERT_EQ(libs.Modulos().size(), 2u);  // .txt and the subfolder are not looked at
    EXPECT_EQ(libs.Modulos()[0], nullptr);
    EXPECT_NE(libs.Modulos()[1], nullptr);
    EXPECT_EQ(libs.Falhas().size(), 1u);
    EXPECT_TRUE(ClasseRegistrada("tmoxoprocedpersoteste"));
    EXPECT_EQ(QuantidadeClasses(libs.Modulos()[1]), 1);
  }
  EXPECT_FALSE(ClasseRegistrada("TmoxOProcedPersoTeste"));

  TnBibliotecasProcedimentos vazia;
  vazia.Abrir((pasta / "nao_existe").string());
  EXPECT_TRUE(vazia.Modulos().empty());
  fs::remove_all(pasta);
}

// A library another user could have placed or changed never runs: each case
// leaves one refusal naming the file, and its class unregistered.
TEST(ClassRegistry, CustomProcedureLibrariesOthersCouldChangeAreRefused) {
  const bool root = ::geteuid() == 0;
  const fs::path base = fs::temp_directory_path() / ("plcore_npd_acesso_" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base);
  fs::permissions(base, fs::perms(0755));
  struct Caso {
    const char* nome;
    bool precisaRoot;
    std::function<fs::path(const fs::path&)> montar;  // the folder; the library is proced.npd in it
    const char* mensagem;
  } casos[] = {
      {"pasta aberta", false, [](const fs::path& p) { fs::permissions(p, fs::perms(0777)); return p; },
       "pode ser alterada por outros usuários (modo 0777)"},
      {"arquivo aberto", false,
       [](const fs::path& p) {
         fs::permissions(p / "proced.npd", fs::perms(0666));
         return p;
       },
       "o arquivo pode ser alterado por outros usuários (modo 0666)"},
      {"link", false,
       [&](const fs::path& p) {
         fs::rename(p / "proced.npd", base / "fora.npd");
         fs::create_symlink(base / "fora.npd", p / "proced.npd");
         return p;
       },
       "o arquivo é um link simbólico"},
      {"pasta acima aberta", false,
       [](const fs::path& p) {
         fs::create_directory(p / "sub");
         fs::rename(p / "proced.npd", p / "sub" / "proced.npd");
         fs::permissions(p, fs::perms(0777));
         return p / "sub";
       },
       ", acima da pasta"},
      {"pasta que é um link", false,
       [&](const fs::path& p) {
         fs::create_directory_symlink(p, base / "atalho");
         return base / "atalho";
       },
       "é um link simbólico"},
      {"arquivo de outro usuário", true,
       [](const fs::path& p) {
         EXPECT_EQ(::chown((p / "proced.npd").c_str(), 65534, 65534), 0);
         return p;
       },
       "o arquivo pertence a outro usuário (uid 65534)"},
      {"pasta de outro usuário", true,
       [](const fs::path& p) {
         EXPECT_EQ(::chown(p.c_str(), 65534, 65534), 0);
         return p;
       },
       "pertence a outro usuário (uid 65534)"},
  };
  int n = 0;
  for (const Caso& c : casos) {
    if (c.precisaRoot && !root) continue;
    SCOPED_TRACE(c.nome);
    const fs::path pasta = base / ("caso" + std::to_string(++n));
    fs::create_directory(pasta);
    fs::permissions(pasta, fs::perms(0755));
    fs::copy_file(pl::JuntoAoPrograma(PLCORE_TEST_PROCED), pasta / "proced.npd");
    fs::permissions(pasta / "proced.npd", fs::perms(0755));
    const fs::path usada = c.montar(pasta);
    TnBibliotecasProcedimentos libs;
    libs.Abrir(usada.string());
    ASSERT_EQ(libs.Modulos().size(), 1u);
    EXPECT_EQ(libs.Modulos()[0], nullptr);
    ASSERT_EQ(libs.Falhas().size(), 1u);
    EXPECT_NE(libs.Falhas()[0].find((usada / "proced.npd").string()), std::string::npos) << libs.Falhas()[0];
    EXPECT_NE(libs.Falhas()[0].find(c.mensagem), std::string::npos) << libs.Falhas()[0];
    EXPECT_FALSE(ClasseRegistrada("TmoxOProcedPersoTeste"));
    fs::remove(base / "atalho");
  }
  // The same library in a sound folder loads.
  const fs::path boa = base / "boa";
  fs::create_directory(boa);
  fs::permissions(boa, fs::perms(0755));
  fs::copy_file(pl::JuntoAoPrograma(PLCORE_TEST_PROCED), boa / "proced.npd");
  {
    TnBibliotecasProcedimentos libs;
    libs.Abrir(boa.string());
    EXPECT_TRUE(libs.Falhas().empty()) << libs.Falhas()[0];
    EXPECT_TRUE(ClasseRegistrada("TmoxOProcedPersoTeste"));
  }
  fs::remove_all(base);
}
