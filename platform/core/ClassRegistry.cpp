/*
 * Keeps one process-wide table of classes by upper-cased name and one list of the instances
 * created from them. A registration enters through nRegisterClass; the CriarDM functions look it
 * up, build the object and hand its ownership to the list. The removal functions take instances
 * out of the list under the lock and destroy them after releasing it, so clean-up code can call
 * back into the registry. Names must pass through the same upper-casing on storing and on
 * searching, or they would not match. A separate cache with its own mutex maps addresses to the
 * modules that hold them.
 */
#include "platform/core/ClassRegistry.h"

#include "platform/core/TiposAcao.h"
#include "platform/core/PropriedadesPublicadas.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

namespace pl {

namespace {

// Changes ASCII letters only; the bytes of accented letters pass unchanged, so "á" and "Á" stay
// different in a key.
std::string Maiusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return r;
}

// Strips spaces and tabs at both ends; a text of nothing else gives "".
std::string Aparado(std::string_view s) {
  auto b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  auto e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}

// Last "::" outside template arguments.
std::string SemNamespace(const std::string& nome) {
  // For "pl::A<x::B>" the cut lands at 4, after the first "::"; the second is met with nivel 1 and
  // ignored, so the result is "A<x::B>".
  int nivel = 0;
  std::size_t corte = 0;
  for (std::size_t i = 0; i < nome.size(); ++i) {
    char c = nome[i];
    if (c == '<') ++nivel;
    else if (c == '>') --nivel;
    else if (c == ':' && nivel == 0 && i + 1 < nome.size() && nome[i + 1] == ':') {
      corte = i + 2;
      ++i;
    }
  }
  return nome.substr(corte);
}

// One registration of a name. Several can share a name; they sit in one vector, oldest first.
struct Registro {
  TnClassInfo info;
  bool oculta = false;  // module unloaded but still mapped
};

// An object the registry owns, with the keys it is searched by. classeId ties it to one
// registration and not to the name, so removing one of two classes of equal name frees only the
// instances of that one.
struct Instancia {
  std::unique_ptr<TnComponent> obj;
  std::uint64_t classeId = 0;
  TnModulo modulo = nullptr;
  std::string classe;  // upper case
  std::string owner;   // upper case, "" when none
};

// Every public method but Get takes the lock itself and expects class and owner names of instances
// already upper-cased. Instances that are removed are returned to the caller, so no destructor of
// theirs runs under the lock.
class Registry {
 public:
  // Built at the first call, so registrars running during static initialization find it ready
  // whatever the order of the units.
  static Registry& Get() {
    // Never destroyed: registrars of other modules may run after this unit's
    // static destructors at process end.
    static Registry* r = new Registry();
    return *r;
  }

  std::uint64_t Registrar(TnClassInfo info) {
    std::lock_guard lock(mu_);
    // Ids start at 1 and are not reused, which leaves 0 free to mean "none".
    info.Id = ++ultimoId_;
    // The key is built before info is moved from, while Nome still holds the text.
    auto chave = Maiusculas(info.Nome);
    porNome_[chave].push_back(Registro{std::move(info), false});
    return ultimoId_;
  }

  // Removes the registration; returns its instances for the caller to free
  // outside the lock.
  std::vector<Instancia> Remover(std::uint64_t id) {
    std::lock_guard lock(mu_);
    for (auto it = porNome_.begin(); it != porNome_.end(); ++it) {
      auto& v = it->second;
      auto p = std::find_if(v.begin(), v.end(), [&](const Registro& r) { return r.info.Id == id; });
      if (p != v.end()) {
        v.erase(p);
        // This erase invalidates `it` and `v`, so the method has to return without continuing the
        // loop.
        if (v.empty()) porNome_.erase(it);
        return ExtrairInstancias([&](const Instancia& i) { return i.classeId == id; });
      }
    }
    return {};
  }

  // Searches from the newest registration back and, unlike Buscar, also finds hidden ones. 0 when
  // there is no match.
  std::uint64_t IdPorNome(std::string_view nome, TnModulo modulo) {
    std::lock_guard lock(mu_);
    auto it = porNome_.find(Maiusculas(nome));
    if (it == porNome_.end()) return 0;
    for (auto p = it->second.rbegin(); p != it->second.rend(); ++p) {
      if (!modulo || p->info.Modulo == modulo) return p->info.Id;
    }
    return 0;
  }

  // The newest visible registration wins: with ids 1 and 5 under one name the result is 5, and 1
  // comes back once 5 is removed or hidden. The result is a copy, usable after the lock is
  // released.
  std::optional<TnClassInfo> Buscar(std::string_view nome) {
    std::lock_guard lock(mu_);
    auto it = porNome_.find(Maiusculas(nome));
    if (it == porNome_.end()) return std::nullopt;
    for (auto p = it->second.rbegin(); p != it->second.rend(); ++p) {
      if (!p->oculta) return p->info;
    }
    return std::nullopt;
  }

  std::vector<TnClassInfo> Listar(TnModulo modulo) {
    std::lock_guard lock(mu_);
    std::vector<TnClassInfo> r;
    for (auto& [k, v] : porNome_) {
      for (auto& reg : v) {
        if (!reg.oculta && (!modulo || reg.info.Modulo == modulo)) r.push_back(reg.info);
      }
    }
    // The map has no useful order; ids grow with each registration, so sorting by them restores
    // registration order.
    std::sort(r.begin(), r.end(), [](const TnClassInfo& a, const TnClassInfo& b) { return a.Id < b.Id; });
    return r;
  }

  // Only flips the flag: the registrations keep their ids and the instances stay in the list.
  void Ocultar(TnModulo modulo, bool oculta) {
    std::lock_guard lock(mu_);
    for (auto& [k, v] : porNome_) {
      for (auto& reg : v) {
        if (reg.info.Modulo == modulo) reg.oculta = oculta;
      }
    }
  }

  // Returns the oldest match. The registry keeps ownership, so the pointer is good only until that
  // instance is extracted and freed.
  TnComponent* Procurar(const std::string& classe, const std::string& owner) {
    std::lock_guard lock(mu_);
    for (auto& i : instancias_) {
      if (i.classe == classe && i.owner == owner) return i.obj.get();
    }
    return nullptr;
  }

  void Guardar(Instancia i) {
    std::lock_guard lock(mu_);
    instancias_.push_back(std::move(i));
  }

  // Entry point for callers that don't hold the lock; ownership of the matches passes to them.
  template <class Pred>
  std::vector<Instancia> ExtrairInstanciasComLock(Pred pred) {
    std::lock_guard lock(mu_);
    return ExtrairInstancias(pred);
  }

  // The latest instance matching, taken out of the list.
  std::optional<Instancia> ExtrairUltima(const std::string& classe, const std::string& owner) {
    std::lock_guard lock(mu_);
    for (auto p = instancias_.rbegin(); p != instancias_.rend(); ++p) {
      if (p->classe == classe && p->owner == owner) {
        Instancia r = std::move(*p);
        // The base of a reverse iterator is one element further on: with p at index 1, p.base() is
        // index 2 and std::next(p).base() is index 1, the element to erase.
        instancias_.erase(std::next(p).base());
        return r;
      }
    }
    return std::nullopt;
  }

  // Copies the pointers under the lock so the caller can call the objects without holding it.
  // `owner` counts only when filtrarOwner is true.
  std::vector<TnComponent*> Abertas(const std::string& classe, const std::string& owner, bool filtrarOwner) {
    std::lock_guard lock(mu_);
    std::vector<TnComponent*> r;
    for (auto& i : instancias_) {
      if (i.classe == classe && (!filtrarOwner || i.owner == owner)) r.push_back(i.obj.get());
    }
    return r;
  }

  // An empty class name counts all instances.
  int ContarInstancias(const std::string& classe) {
    std::lock_guard lock(mu_);
    if (classe.empty()) return static_cast<int>(instancias_.size());
    return static_cast<int>(std::count_if(instancias_.begin(), instancias_.end(),
                                          [&](const Instancia& i) { return i.classe == classe; }));
  }

 private:
  // The caller must hold mu_. The matches keep their order of creation, which Liberar relies on to
  // free the newest first.
  template <class Pred>
  std::vector<Instancia> ExtrairInstancias(Pred pred) {
    std::vector<Instancia> fora;
    for (auto it = instancias_.begin(); it != instancias_.end();) {
      if (pred(*it)) {
        fora.push_back(std::move(*it));
        it = instancias_.erase(it);
      } else {
        ++it;
      }
    }
    return fora;
  }

  // Guards the three members below. Being recursive, it lets a thread that already holds it lock
  // it again.
  std::recursive_mutex mu_;
  std::uint64_t ultimoId_ = 0;
  std::unordered_map<std::string, std::vector<Registro>> porNome_;
  std::vector<Instancia> instancias_;
};

// Frees instances newest first, each after its BeforeDestruction.
void Liberar(std::vector<Instancia> lista) {
  for (auto p = lista.rbegin(); p != lista.rend(); ++p) {
    if (p->obj) {
      try {
        p->obj->BeforeDestruction();
      } catch (...) {
        // A failing clean-up step must not keep the object alive.
      }
      // Destroyed before moving on to the next, so an older object still exists while newer ones
      // are being cleaned up.
      p->obj.reset();
    }
  }
}

[[noreturn]] void ClasseNaoRegistrada(std::string_view nome) {
  throw EClassNotFound("A classe \"" + std::string(nome) + "\" não está registrada.");
}

// Builds the object and runs its start-up, but does not store it; that is left to the caller.
std::unique_ptr<TnComponent> CriarComponente(const TnClassInfo& info, TnAction* action, std::string_view owner) {
  std::unique_ptr<TPersistentObj> obj = info.Criar();
  auto* comp = dynamic_cast<TnComponent*>(obj.get());
  if (!comp) throw Exception("A classe \"" + info.Nome + "\" não é um módulo de dados.");
  // Given up only after the cast succeeded: when the exception above is thrown, obj still owns the
  // object and frees it.
  obj.release();
  std::unique_ptr<TnComponent> r(comp);
  r->Name = std::string(owner);
  r->Action = action;
  // Name and Action are set by now, but the instance is not in the registry yet. If this throws, r
  // frees the object without BeforeDestruction and nothing is left in the list.
  r->AfterConstruction();
  return r;
}

}  // namespace

// ---------------------------------------------------------------- objects

TPersistentObj::~TPersistentObj() = default;

// typeid on *this gives the class of the actual object, in the ABI's encoded form: "N2pl3FooE" is
// decoded to "pl::Foo" and shortened to "Foo". When decoding fails the encoded name is used.
std::string TPersistentObj::ClassName() const {
  const char* bruto = typeid(*this).name();
  int status = 0;
  char* dem = abi::__cxa_demangle(bruto, nullptr, nullptr, &status);
  std::string nome = (status == 0 && dem) ? std::string(dem) : std::string(bruto);
  // __cxa_demangle allocates with malloc, so the text needs free; a null pointer is accepted too.
  std::free(dem);
  return SemNamespace(nome);
}

// ---------------------------------------------------------------- actions

TnAction& TnActionList::Add() {
  // Each action has its own allocation, so the reference returned stays valid when the vector
  // grows, until Clear or the end of the list.
  actions_.push_back(std::make_unique<TnAction>());
  actions_.back()->ActionList = this;
  return *actions_.back();
}

// Returns the first match in order of addition, or null; the list still owns it.
TnAction* TnActionList::FindAction(std::string_view nome) const {
  auto chave = Maiusculas(nome);
  for (auto& a : actions_) {
    if (Maiusculas(a->Name) == chave) return a.get();
  }
  return nullptr;
}

std::uint32_t TnActionList::GetHashComp(std::string_view nome) {
  // FNV-1a over the upper-cased name.
  std::uint32_t h = 2166136261u;
  for (char c : Maiusculas(nome)) {
    // Without the cast, a byte of 0x80 or more could be sign-extended where char is signed, and
    // change the upper 24 bits of the hash.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

// ---------------------------------------------------------------- registry

std::unique_ptr<TPersistentObj> TnClassInfo::Criar() const {
  if (!Fabrica) throw Exception("A classe \"" + Nome + "\" não pode ser criada.");
  return std::unique_ptr<TPersistentObj>(Fabrica());
}

std::uint64_t nRegisterClass(TnClassInfo info) {
  // GetClass trims the name it looks up, so a name stored with outer blanks would never be found.
  info.Nome = Aparado(info.Nome);
  return Registry::Get().Registrar(std::move(info));
}

// Remover has released the lock by the time Liberar destroys the instances. An id of 0 or one
// already removed does nothing.
void nUnRegisterClass(std::uint64_t id) {
  if (id == 0) return;
  Liberar(Registry::Get().Remover(id));
}

bool nUnRegisterClass(std::string_view nome, TnModulo modulo) {
  auto id = Registry::Get().IdPorNome(nome, modulo);
  if (!id) return false;
  nUnRegisterClass(id);
  return true;
}

// Leaves GerarPrincAction null, which makes GerarActions skip the class.
std::uint64_t RegisterClass(std::string_view nome, TnFabricaClasse fabrica, TnModulo modulo) {
  TnClassInfo info;
  info.Nome = std::string(nome);
  info.Fabrica = fabrica;
  info.Modulo = modulo;
  return nRegisterClass(std::move(info));
}

std::optional<TnClassInfo> GetClass(std::string_view nome) { return Registry::Get().Buscar(Aparado(nome)); }

TnClassInfo FindClass(std::string_view nome) {
  auto r = GetClass(nome);
  if (!r) ClasseNaoRegistrada(nome);
  return *r;
}

bool ClasseRegistrada(std::string_view nome) { return GetClass(nome).has_value(); }

std::vector<TnClassInfo> ClassesRegistradas(TnModulo modulo) { return Registry::Get().Listar(modulo); }

int QuantidadeClasses(TnModulo modulo) { return static_cast<int>(ClassesRegistradas(modulo).size()); }

std::unique_ptr<TPersistentObj> CriarObjeto(std::string_view nome) { return FindClass(nome).Criar(); }

// With an owner name, an existing instance is returned as it is and `action` is ignored; without
// one, each call creates another. An owner " Folha1 " is searched as "FOLHA1", while the object's
// Name becomes "Folha1".
TnComponent* CriarDM(std::string_view classe, TnAction* action, std::string_view nomeOwner) {
  TnClassInfo info = FindClass(classe);
  auto chave = Maiusculas(info.Nome);
  auto owner = Maiusculas(Aparado(nomeOwner));
  auto& reg = Registry::Get();
  if (!owner.empty()) {
    if (TnComponent* existente = reg.Procurar(chave, owner)) return existente;
  }
  // No lock is held here, so the constructor and AfterConstruction can create other instances
  // through the registry.
  auto comp = CriarComponente(info, action, Aparado(nomeOwner));
  TnComponent* r = comp.get();
  reg.Guardar(Instancia{std::move(comp), info.Id, info.Modulo, chave, owner});
  return r;
}

// Stored with an empty owner, just as CriarDM does without an owner name, so DestruirDM without
// owner can pick this instance too.
TnComponent* CriarDMNovo(std::string_view classe, TnAction* action) {
  TnClassInfo info = FindClass(classe);
  auto comp = CriarComponente(info, action, {});
  TnComponent* r = comp.get();
  Registry::Get().Guardar(Instancia{std::move(comp), info.Id, info.Modulo, Maiusculas(info.Nome), ""});
  return r;
}

// Returns the oldest instance without owner name, including one made by CriarDMNovo, and creates
// one only when there is none.
TnComponent* CriarDMCompartilhado(std::string_view classe) {
  TnClassInfo info = FindClass(classe);
  if (TnComponent* existente = Registry::Get().Procurar(Maiusculas(info.Nome), "")) return existente;
  return CriarDM(classe);
}

// Searches the instances alone, so it works even when the class is hidden or another registration
// has taken its name.
bool DestruirDM(std::string_view classe, std::string_view nomeOwner) {
  auto inst = Registry::Get().ExtrairUltima(Maiusculas(Aparado(classe)), Maiusculas(Aparado(nomeOwner)));
  if (!inst) return false;
  std::vector<Instancia> v;
  v.push_back(std::move(*inst));
  Liberar(std::move(v));
  return true;
}

void DestruirDMDefinitivo(TnComponent*& dm) {
  if (!dm) return;
  TnComponent* alvo = dm;
  // Cleared before the clean-up runs: the caller's variable may be a member of the object being
  // freed, and writing to it afterwards would touch released memory.
  dm = nullptr;
  auto fora = Registry::Get().ExtrairInstanciasComLock([&](const Instancia& i) { return i.obj.get() == alvo; });
  if (fora.empty()) {
    // Not created through the registry: the caller handed over its object.
    try {
      alvo->BeforeDestruction();
    } catch (...) {
    }
    delete alvo;
    return;
  }
  Liberar(std::move(fora));
}

// `contexto` serves twice: trimmed and upper-cased it selects the owner, and as received it is
// passed to Atualizar. When it is empty or blank, every instance of the class is called.
void AtualizarDM(std::string_view classe, std::string_view contexto, int empresa) {
  auto owner = Maiusculas(Aparado(contexto));
  for (TnComponent* dm : Registry::Get().Abertas(Maiusculas(Aparado(classe)), owner, !owner.empty())) {
    dm->Atualizar(contexto, empresa);
  }
}

void AtualizarDMRecord(std::string_view classe, std::string_view filtro) {
  for (TnComponent* dm : Registry::Get().Abertas(Maiusculas(Aparado(classe)), {}, false)) dm->AtualizarRegistro(filtro);
}

int QuantidadeInstancias(std::string_view classe) {
  return Registry::Get().ContarInstancias(Maiusculas(Aparado(classe)));
}

TnAction& NovaAction(const TnClassInfo& classe, TnActionList& lista, const TnNotifyEvent& onExecute) {
  TnAction& a = lista.Add();
  a.Name = "act" + classe.Nome;
  a.NomeClasse = classe.Nome;
  a.OnExecute = onExecute;
  a.VerificaSelecao = classe.VerificaSelecao();
  return a;
}

int GerarActions(TnActionList& lista, const TnNotifyEvent& onExecute) {
  int n = 0;
  // Walks a copy of the registered classes, so a callback that registers or removes classes does
  // not disturb the loop. The count goes up once per class called, however many actions it adds.
  for (const TnClassInfo& info : ClassesRegistradas()) {
    if (!info.GerarPrincAction) continue;
    info.GerarPrincAction(info, lista, onExecute);
    ++n;
  }
  // Then the actions of saved definitions (their kind's class runs them).
  return n + GerarActionsDasFontes(lista, onExecute);
}

namespace {

// The loaded segments of the modules already looked up, each with the module
// dladdr named for it: a library registers hundreds of classes while it
// loads, and dladdr searches the module's symbol table at every call.
struct TFaixaModulo {
  // A half-open range: ini belongs to the segment, fim is the first address after it.
  std::uintptr_t ini, fim;
  TnModulo modulo;
};

// The ranges hold only for the unload count in descarregados; m guards both.
struct TFaixasModulos {
  std::mutex m;
  std::vector<TFaixaModulo> faixas;
  unsigned long long descarregados = 0;
};

TFaixasModulos& FaixasModulos() {
  static TFaixasModulos f;
  return f;
}

// How many objects the loader has unloaded so far (a segment seen before may
// now belong to another module).
unsigned long long ObjetosDescarregados() {
  unsigned long long n = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* i, std::size_t tamanho, void* dados) {
        // The loader passes the size of its own structure, and an older one may end before
        // dlpi_subs; n then stays 0.
        if (tamanho >= offsetof(dl_phdr_info, dlpi_subs) + sizeof(i->dlpi_subs))
          *static_cast<unsigned long long*>(dados) = i->dlpi_subs;
        // The counter is the same for every object, so a non-zero return ends the walk at the
        // first.
        return 1;
      },
      &n);
  return n;
}

// Carries the arguments of GuardarSegmentos through the void pointer of dl_iterate_phdr.
struct TBuscaSegmentos {
  std::uintptr_t endereco;
  TnModulo modulo;
  std::vector<TFaixaModulo>* faixas;
};

// The loaded segments of the object holding the address, into the list.
int GuardarSegmentos(dl_phdr_info* i, std::size_t, void* dados) {
  auto& b = *static_cast<TBuscaSegmentos*>(dados);
  bool contem = false;
  for (int k = 0; k < i->dlpi_phnum && !contem; ++k) {
    const auto& ph = i->dlpi_phdr[k];
    // Header addresses are relative to where the object was loaded: base 0x700000 with p_vaddr
    // 0x1000 and p_memsz 0x500 covers 0x701000 up to, not including, 0x701500.
    const std::uintptr_t ini = i->dlpi_addr + ph.p_vaddr;
    contem = ph.p_type == PT_LOAD && b.endereco >= ini && b.endereco < ini + ph.p_memsz;
  }
  // Zero makes dl_iterate_phdr go on to the next object; the 1 at the end stops it.
  if (!contem) return 0;
  // Stores all loadable segments and not just the one that matched, so a later address in the
  // module's code or data is found without dladdr.
  for (int k = 0; k < i->dlpi_phnum; ++k) {
    const auto& ph = i->dlpi_phdr[k];
    if (ph.p_type != PT_LOAD) continue;
    const std::uintptr_t ini = i->dlpi_addr + ph.p_vaddr;
    b.faixas->push_back({ini, ini + ph.p_memsz, b.modulo});
  }
  return 1;
}

}  // namespace

// Tries the stored ranges first, then asks dladdr and stores the module's segments for later
// calls. The load base returned is the module's identity. An address outside any loaded object
// gives null, and nothing is stored for it.
TnModulo ModuloDoEndereco(const void* endereco) {
  const auto a = reinterpret_cast<std::uintptr_t>(endereco);
  TFaixasModulos& f = FaixasModulos();
  std::lock_guard<std::mutex> trava(f.m);
  // After an unload the same addresses may be given to another library, so one changed count
  // discards all ranges.
  if (const unsigned long long n = ObjetosDescarregados(); n != f.descarregados) {
    f.faixas.clear();
    f.descarregados = n;
  }
  for (const TFaixaModulo& x : f.faixas)
    if (a >= x.ini && a < x.fim) return x.modulo;
  Dl_info info{};
  if (!dladdr(endereco, &info) || !info.dli_fbase) return nullptr;
  TBuscaSegmentos busca{a, info.dli_fbase, &f.faixas};
  dl_iterate_phdr(GuardarSegmentos, &busca);
  return info.dli_fbase;
}

// Lookups by class name stop finding the module's classes, but instances already created stay
// open.
void OcultarClassesDoModulo(TnModulo modulo) { Registry::Get().Ocultar(modulo, true); }

void ReativarClassesDoModulo(TnModulo modulo) { Registry::Get().Ocultar(modulo, false); }

// Uses the module saved in each instance, so the registrations stay. The objects' destructors may
// be in that module's code, so it must still be mapped when this runs.
void DestruirInstanciasDoModulo(TnModulo modulo) {
  Liberar(Registry::Get().ExtrairInstanciasComLock([&](const Instancia& i) { return i.modulo == modulo; }));
}

}  // namespace pl
